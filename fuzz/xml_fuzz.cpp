// Any bytes as the file of an NF-e import: parse, recognition, the group
// readers and the protocol and events, into the memory sink. Nothing may
// crash, leak or do anything undefined.
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    ctx.InicializaImportaXmlNfe(QString(), QStringLiteral("fuzz"));
    ctx.AtribuiArquivoAtualXml(QStringLiteral("/fuzz"), QStringLiteral("nota.xml"));
    nfe.Limpa();
    ctx.ImportaDocumentoXml(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    ctx.ZeraImportacaoAtual();
    return 0;
}
