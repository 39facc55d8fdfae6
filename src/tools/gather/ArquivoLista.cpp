#include "tools/gather/ArquivoLista.h"

#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

#include <QFile>

namespace sorvanela {

namespace {
const QByteArray kMarcaUtf8("\xEF\xBB\xBF");
}

QStringList LinhasLista(const ConteudoLista& c) {
    QStringList linhas{c.Edit1, c.Edit2};
    for (const QString& o : c.Origens) linhas << QStringLiteral("001") + o;
    for (const QString& d : c.Destinos) linhas << QStringLiteral("002") + d;
    return linhas;
}

void GravaLista(const QString& arquivo, const ConteudoLista& c) {
    const QStringList linhas = LinhasLista(c);
    bool cabe = true;
    for (const QString& l : linhas) cabe = cabe && text::Cp1252::canEncode(l);
    if (cabe) Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    else Rotinasgerais::GravaLinhasTextoUtf8(arquivo, linhas);
}

ConteudoLista LeBytesLista(const QByteArray& bytes) {
    const bool utf8 = bytes.startsWith(kMarcaUtf8);
    // A final line end ends the last line; it opens no empty one.
    // A list with the mark is read as UTF-8 whole; one without it has its
    // lines written in UTF-8 handed out in the code page.
    const text::EntregaUtf8 entrega = utf8 ? text::EntregaUtf8::ComoEstao : text::EntregaUtf8::EmCp1252;
    // The reading takes the mark off the first line itself.
    const text::TextoLido lido = text::SeparaLinhas(bytes, entrega);
    const QList<QByteArray>& linhas = lido.Linhas;
    ConteudoLista c;
    // A NUL would end a path where the file does not.
    for (int i = 0; i < linhas.size(); ++i)
        if (const QString nul = Rotinasgerais::LinhaComNul(i + 1, linhas[i]); !nul.isEmpty()) {
            c.Recusa = nul;
            return c;
        }
    // What else the reading found: a last line without its end, lines
    // written in UTF-8 in a list without the mark (a list with it is in
    // the program's own UTF-8 and says nothing of it).
    c.Aviso = lido.Relatorio.Aviso();
    for (int i = 0; i < linhas.size(); ++i) {
        const QString l = utf8 ? QString::fromUtf8(linhas[i]) : text::Cp1252::decode(linhas[i]);
        if (i == 0) c.Edit1 = l;
        else if (i == 1) c.Edit2 = l;
        else if (l.startsWith(QStringLiteral("002"))) c.Destinos << l.mid(3);
        else c.Origens << l.mid(3);
    }
    return c;
}

bool LeLista(const QString& arquivo, ConteudoLista& c) {
    const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(arquivo);
    if (!bytesLidos) return false;
    c = LeBytesLista(*bytesLidos);
    return true;
}

}  // namespace sorvanela
