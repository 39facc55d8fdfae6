// Any bytes as each of the NCM files (the NCM tables text file, the older
// CSV layout, the complete CSV layout, the list of sections, the unified
// table's file), read and checked without a database. Nothing may crash or
// do anything undefined; every line is accounted for once (a row, a named
// error, an empty or a skipped line, the header); every row carries its
// record's columns within their kinds; and a row of the text file written
// back by the export's value rule reads back as the same values.
#include "LinhasDosBytes.h"
#include "db/application/NcmArquivos.h"
#include "text/Cp1252.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

int ContaLinhas(const QByteArray& b) { return int(LinhasDosBytes(b).size()); }

// A first line of blanks and control characters only: where a layout has
// its header, such a line is counted as the blank line it is.
bool PrimeiraEmBranco(const QByteArray& b) {
    const QList<QByteArray> linhas = LinhasDosBytes(b);
    if (linhas.isEmpty()) return false;
    // A mark opening a line in UTF-8 is no part of it, as the reading hands it out.
    for (const char c : SemMarcaNaLinhaUtf8(linhas.front()))
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

void Confere(const NcmArquivos::Leiaute& l, const QByteArray& bytes) {
    const NcmArquivos::Leitura r = NcmArquivos::Le(l, bytes);
    const int linhas = ContaLinhas(bytes);
    // A file in UTF-16 is refused whole, by its mark, in one error.
    if (r.linhas.empty() && r.erros.size() == 1 && r.erros.front().contains(QLatin1String("codificado em UTF-16")))
        return;
    if (r.cabecalhos > 1 || (l.cabecalho && linhas > 0 && r.cabecalhos != (PrimeiraEmBranco(bytes) ? 0 : 1)))
        std::abort();
    // Every line is a row, a refusal, blank, skipped or heading, but for a
    // last line without its end left out (named apart).
    if (int(r.linhas.size()) + int(r.erros.size()) + r.vazias + r.ignoradas + r.cabecalhos + (r.deixada.isEmpty() ? 0 : 1) !=
        linhas)
        std::abort();
    int anterior = 0;
    for (const NcmArquivos::Linha& x : r.linhas) {
        if (x.numero <= anterior || x.numero > linhas) std::abort();
        anterior = x.numero;
        const NcmArquivos::Registro& reg = l.registros.at(size_t(x.registro));
        if (x.valores.size() != reg.colunas.size()) std::abort();
        for (size_t c = 0; c < reg.colunas.size(); ++c) {
            const NcmArquivos::Coluna& col = reg.colunas[c];
            const fb::Value& v = x.valores[c];
            if (v.isNull()) {
                if (col.exigido) std::abort();
                continue;
            }
            if (col.tipo == NcmArquivos::Tipo::Inteiro) {
                const int64_t n = v.toInt64();
                if (n < INT32_MIN || n > INT32_MAX) std::abort();
            } else if (col.largura > 0 && v.toString().size() > col.largura) {
                std::abort();
            }
        }
    }
    if (&l != &NcmArquivos::TabelasTexto()) return;
    // The export's rule, read back.
    for (const NcmArquivos::Linha& x : r.linhas) {
        const NcmArquivos::Registro& reg = l.registros.at(size_t(x.registro));
        QString linha = QLatin1String(reg.codigo);
        int alterados = 0;
        for (const fb::Value& v : x.valores)
            linha += QLatin1Char('|') + NcmArquivos::ValorGravado(v.isNull() ? QString() : v.toString(), true, alterados);
        int trocados = 0;
        const QByteArray escrita = text::Cp1252::encode(linha, &trocados) + "\r\n";
        // A text the code page cannot hold, or one whose bytes in it spell
        // UTF-8, does not come back as it was.
        if (trocados > 0 || LinhaEmUtf8(escrita)) continue;
        const NcmArquivos::Leitura de = NcmArquivos::Le(l, escrita);
        if (de.linhas.size() != 1 || de.linhas[0].registro != x.registro) std::abort();
        for (size_t c = 0; c < x.valores.size(); ++c) {
            const fb::Value& a = x.valores[c];
            const fb::Value& b = de.linhas[0].valores[c];
            if (a.isNull() != b.isNull()) std::abort();
            if (a.isNull()) continue;
            // Texts come back trimmed and with "|" and line breaks replaced.
            int k = 0;
            if (NcmArquivos::ValorGravado(a.toString(), true, k) != b.toString()) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const NcmArquivos::Leiaute* l : {&NcmArquivos::TabelasTexto(), &NcmArquivos::CsvAntigo(),
                                          &NcmArquivos::CsvCompleto(), &NcmArquivos::ListaSecoes(),
                                          &NcmArquivos::TabelaUnica()})
        Confere(*l, bytes);
    return 0;
}
