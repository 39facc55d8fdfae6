/*
 * Reads a text file into a list of values, one a line, and reports a refusal or an empty file
 * through the result rather than through the return value. Only a failed read returns false, so a
 * caller must also look at recusa and vazio.
 */
#include "text/ArquivoDeValores.h"

#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

namespace text {

bool LeArquivoDeValores(const QString& arquivo, int maximoLinha, ValoresDoArquivo& valores, QString* erro) {
    valores = ValoresDoArquivo();
    TextoLido lido;
    if (!LeArquivoTexto(arquivo, lido, erro)) return false;
    const RelatorioLeitura& r = lido.Relatorio;
    const int ultimaSemFim = r.UltimaSemFim();
    valores.aviso = ultimaSemFim > 0 ? AvisoUltimaLinhaSemFim(ultimaSemFim) : QString();
    // A line holding a NUL refuses the file below.
    for (const QString& a : r.Avisos())
        if (a != valores.aviso && !a.contains(QLatin1String("byte NUL")) && !r.Utf16()) valores.avisos << a;
    if (r.Utf16()) {
        valores.recusa = r.RecusaNul();
        return true;
    }
    // Stays on the first line with a NUL. Since recusa is set only while empty, the earliest bad
    // line is the one named, and on the same line the NUL comes before the length.
    QList<RelatorioLeitura::LinhaNul>::const_iterator nul = r.LinhasComNul().cbegin();
    for (qsizetype n = 0; n < lido.Linhas.size(); ++n) {
        const int numero = int(n + 1);
        const QByteArray& b = lido.Linhas.at(n);
        const QString l = Cp1252::decode(b);
        if (valores.recusa.isEmpty() && nul != r.LinhasComNul().cend() && nul->linha == numero)
            valores.recusa = AvisoLinhaComNul(numero, nul->posicao);
        if (valores.recusa.isEmpty() && l.size() > maximoLinha)
            valores.recusa = QStringLiteral("linha %1 com %2 caracteres, cabem %3").arg(numero).arg(l.size()).arg(maximoLinha);
        valores.linhas << l;
    }
    valores.vazio = r.LinhasEmBranco() == r.Linhas();
    // A refused file gives no lines, not even those before the bad one.
    if (!valores.recusa.isEmpty() || valores.vazio) valores.linhas.clear();
    return true;
}

}  // namespace text
