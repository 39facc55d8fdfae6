/*
 * Builds a full-size municipality list in memory and writes it to disk in one go. A single pass
 * over the line numbers merges a table of fixed rows with generated filler, so a test can ask for
 * a known row by its line. The result is false when the file cannot be opened or fewer bytes than
 * built were written.
 */
#include "ListaMunicipiosSintetica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace listasintetica {

bool Grava(const QString& caminho) {
    struct Fixa {
        int linha;
        int codigo;
        const char* nome;  // Windows-1252 bytes
        int codSefaz;
        const char* uf;
    };
    // Must stay sorted by linha: the loop compares only the next unused row, so one out of order
    // would never match and would hold back those after it. A \x escape also swallows any hex
    // digits that follow, so the character after one must not be 0-9 or A-F.
    const Fixa fixas[] = {
        {1, 1, "ABADIA DE GOIAS", 50, "GO"},
        {2, 2, "ABADIA DOS DOURADOS", 104, "MG"},
        {3, 3, "ABADIANIA", 100, "GO"},
        {4, 4, "ABAETE", 203, "MG"},
        {5, 5, "ABAETETUBA", 107, "PA"},
        {47, 48, "AGUA BOA", 1040, "MG"},
        {48, 47, "AGUA BOA", 3180, "MT"},
        {LinhaTamandare, LinhaTamandare, "ALMIRANTE TAMANDAR\xC9 DO SUL", 15016, "RS"},
        {LinhaCurvelandia, LinhaCurvelandia, "Curvel\xE2ndia", 343, "MT"},
        {LinhaSaoPedro, LinhaSaoPedro, "S\xC3O PEDRO DAS MISSOES", 15520, "RS"},
        {5572, 5572, "XIQUE-XIQUE", 33605, "BA"},
        {5573, 5573, "ZABELE", 17407, "PB"},
        {5574, 5574, "ZACARIAS", 57154, "SP"},
        {5575, 5575, "ZE DOCA", 14007, "MA"},
        {5576, 5576, "ZORTEA", 19853, "SC"},
    };
    static const char* const ufs[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                      "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    QByteArray conteudo;
    size_t proxima = 0;
    for (int k = 1; k <= Linhas; ++k) {
        if (proxima < std::size(fixas) && fixas[proxima].linha == k) {
            const Fixa& f = fixas[proxima++];
            conteudo += QByteArray::number(f.codigo) + ';' + f.nome + ';' + QByteArray::number(f.codSefaz) + ';' + f.uf;
        } else {
            conteudo += QByteArray::number(k) + ";MUNICIPIO " + QByteArray::number(k) + ';' +
                        QByteArray::number(10000 + k) + ';' + ufs[k % 27];
        }
        conteudo += "\r\n";
    }
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(conteudo) == conteudo.size();
}

}  // namespace listasintetica
