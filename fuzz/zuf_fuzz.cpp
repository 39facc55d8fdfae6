// Any bytes as a ZUF extract file: every line read, split, joined back and
// split again, its code tested and looked up, and its fields handed to the
// writer of its code and to one more writer, into the memory sink. Nothing
// may crash, leak or do anything undefined; a joined line must split back
// into its fields, and a writer must never raise.
#include "imports/zuf/GravadoresZuf.h"
#include "imports/zuf/LinhasZuf.h"
#include "imports/zuf/SinkLinhasZuf.h"
#include "imports/zuf/TabelasOrigemZuf.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer arquivo(&bytes);
    if (!arquivo.open(QIODevice::ReadOnly)) return 0;
    LeitorLinhasZuf leitor(arquivo);
    SinkMemoriaZuf sink;
    const std::vector<GravadorZuf>& gravadores = GravadoresZuf();
    QString linha;
    while (leitor.Proxima(linha)) {
        const QStringList campos = SeparaCamposZuf(linha);
        // A joined list splits back, but for a last empty value among
        // others (a trailing comma adds no field).
        if (!campos.isEmpty() && !(campos.size() > 1 && campos.last().isEmpty()) &&
            SeparaCamposZuf(JuntaCamposZuf(campos)) != campos)
            std::abort();
        if (campos.isEmpty()) continue;
        const AcaoCodigoZuf acao = AcaoDoCodigoZuf(campos[0]);
        if ((acao.acao == AcaoLinhaZuf::Recusada) == CodigoZufAceito(campos[0])) std::abort();
        if (acao.gravador) GravaLinhaZuf(*acao.gravador, campos, QStringLiteral("1"), sink);
        const GravadorZuf& outro = gravadores[size_t(leitor.NumeroLinha()) % gravadores.size()];
        const GravacaoZuf r = GravaLinhaZuf(outro, campos, QString::number(leitor.NumeroLinha()), sink);
        if (r.Falhou() && r.textoErro.isEmpty()) std::abort();
    }
    return 0;
}
