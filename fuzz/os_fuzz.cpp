// Any bytes as a service-order file: every line split, the code looked up
// and the line handed to the writer of either import, into the memory sink;
// the header's progress line and the writers' statement text as the log
// would show them. A refused line is a failure the import reports, never a
// crash, a leak or anything undefined.
#include "imports/os/ArquivoOs.h"
#include "text/Cp1252.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QSet<QString> ja = {QStringLiteral("5001")};
    for (const QByteArray& bruta : bytes.split('\n')) {
        QByteArray b = bruta;
        if (b.endsWith('\r')) b.chop(1);
        const QString linha = text::Cp1252::decode(b);
        const QStringList campos = SeparaCamposOs(linha);
        (void)CodigoDaLinhaOs(linha);
        if (campos.isEmpty() || !CodigoAceitoOs(campos.at(0))) continue;
        (void)TextoCabecalhoOs(campos);
        (void)TituloRegistroOs(campos.at(0));
        for (ImportacaoOsTipo tipo : {ImportacaoOsTipo::Principal, ImportacaoOsTipo::Completa}) {
            const GravadorOs* g = GravadorOsDoCodigo(campos.at(0), tipo);
            if (!g) continue;
            SinkMemoriaOs sink;
            QStringList avisos;
            try {
                EscreveRegistroOs(*g, campos, 1, ja, sink, &avisos);
            } catch (const ErroArquivoOs&) {
            }
            (void)TextoComandoOs(*g, campos, 1);
        }
    }
    return 0;
}
