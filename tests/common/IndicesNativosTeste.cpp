#include "IndicesNativosTeste.h"

namespace indicesnativos {

namespace {

void put16(QByteArray& b, int at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
void put32(QByteArray& b, int at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = char((v >> (8 * k)) & 0xFF);
}

// A Paradox header of version 5 (id 0Bh): field descriptions from 78h, the
// table-name pointer, a pointer per field, the 79-byte table name, then the
// names, each ended by a NUL.
QByteArray CabecalhoParadox(int tipoArquivo, const QStringList& nomes, int chaves) {
    const int cabecalho = 2048;
    QByteArray a(cabecalho, '\0');
    const int n = int(nomes.size());
    put16(a, 0x00, 10 * n);        // record size: an Alpha 10 per field
    put16(a, 0x02, cabecalho);     // header size
    a[0x04] = char(tipoArquivo);
    a[0x05] = 2;                   // 2 KB blocks
    put32(a, 0x06, 0);             // no records
    put16(a, 0x21, n);
    put16(a, 0x23, chaves);
    a[0x39] = 0x0B;
    int at = 0x78;
    for (int i = 0; i < n; ++i) {
        a[at++] = 1;   // Alpha
        a[at++] = 10;  // of 10
    }
    at += 4 + 4 * n;
    const QByteArray tabela = "INDICE";
    for (int i = 0; i < tabela.size(); ++i) a[at + i] = tabela[i];
    at += 79;
    for (const QString& nome : nomes) {
        const QByteArray b = nome.toLatin1();
        for (int i = 0; i < b.size(); ++i) a[at + i] = b[i];
        at += int(b.size()) + 1;
    }
    return a;
}

}  // namespace

QByteArray IndiceParadox(const QStringList& camposIndice, const QStringList& chaveTabela, int tipoArquivo) {
    const QStringList nomes = camposIndice + chaveTabela + QStringList{QStringLiteral("Hint")};
    return CabecalhoParadox(tipoArquivo, nomes, int(camposIndice.size() + chaveTabela.size()));
}

QByteArray IndiceDoIndiceParadox() { return CabecalhoParadox(4, {QStringLiteral("Chave")}, 1); }

QByteArray Mdx(const QString& tabela, const std::vector<Tag>& tags) {
    const int pagina = 512, primeiroTag = 4;
    const int paginas = primeiroTag + int(tags.size());
    QByteArray a(paginas * pagina, '\0');
    a[0] = 2;
    a[1] = 124;
    a[2] = 5;
    a[3] = 17;
    const QByteArray nome = tabela.toLatin1().left(16);
    for (int i = 0; i < nome.size(); ++i) a[4 + i] = nome[i];
    put16(a, 20, 1);       // pages per block
    put16(a, 22, pagina);  // block size
    a[24] = 1;             // production index
    a[25] = 48;            // entries of the tag table
    a[26] = 32;            // bytes per entry
    put16(a, 28, int(tags.size()));
    put32(a, 32, uint32_t(paginas));
    for (size_t i = 0; i < tags.size(); ++i) {
        const int e = 544 + int(i) * 32;
        const int pg = primeiroTag + int(i);
        put32(a, e, uint32_t(pg));
        const QByteArray n = tags[i].nome.toLatin1().left(10);
        for (int k = 0; k < n.size(); ++k) a[e + 4 + k] = n[k];
        a[e + 15] = 0x10;
        a[e + 19] = 0x02;
        a[e + 20] = 'C';
        const int h = pg * pagina;
        put32(a, h, uint32_t(pg));
        put32(a, h + 4, 1);
        a[h + 8] = char((tags[i].descendente ? 0x08 : 0) | (tags[i].unico ? 0x40 : 0) | 0x10);
        a[h + 9] = 'C';
        put16(a, h + 12, 10);
        a[h + 23] = tags[i].unico ? 0x40 : 0;
        const QByteArray x = tags[i].expressao.toLatin1();
        for (int k = 0; k < x.size(); ++k) a[h + 24 + k] = x[k];
    }
    return a;
}

}  // namespace indicesnativos
