// Any bytes as an ECF memory dump through the import's reader: the taxpayer
// check (against the number of the input's own first E02, so that the reader
// goes past it), the dispatch of every line to its record class, the
// searches of earlier files (answered from the input's own counters, so that
// both the skipped and the stored paths run) and the values of every row,
// into a sink that keeps the rows in memory. Each row must bring one value
// per parameter of its statement, and every line must end as a row, a line
// of no record type, a skipped line or a failed one.
#include "imports/ecf/LeituraEcf.h"
#include "imports/ecf/RegistrosEcf.h"
#include "ui/ScriptedDialogs.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace {

class SinkMemoria : public ecf::SinkEcf {
public:
    qint64 Chave(const QString& tabela) override { return ++chaves_[tabela]; }
    void Grava(const QString& tabela, const QString& comando, const std::vector<fb::Value>& valores) override {
        if (size_t(comando.count(u'?')) != valores.size()) std::abort();
        if (tabela != QLatin1String("A100_CADIMPORTA")) ++linhas;
    }
    ecf::Anterior Busca(ecf::Procura, const QString& numFab, const fb::Value& numero, qint64) override {
        ecf::Anterior a;
        // Counters ending in 7 were "imported before".
        if (numero.toString().endsWith(u'7')) {
            a.codigo = 1;
            a.arquivo = numFab;
        }
        return a;
    }
    // No other import holds an equal row; nothing is replaced.
    ecf::Anterior Igual(const ecf::TabelaEcf&, const std::vector<fb::Value>&, qint64) override { return {}; }
    ecf::Anterior ComAmbos(const ecf::TabelaEcf&, const std::vector<fb::Value>&, const ecf::TabelaEcf&,
                           const std::vector<fb::Value>&) override {
        return {};
    }
    void ApagaImportacao(qint64) override {}
    int ReligaDetalhes(QStringList&) override { return 0; }
    int linhas = 0;

private:
    std::map<QString, qint64> chaves_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ecf::ParametrosEcf p;
    p.cnpj = ecf::CortaCampo(ecf::PrimeiraLinhaE02(buffer), 45, 14);
    p.arquivo = QStringLiteral("fuzz.tdm");
    SinkMemoria sink;
    ecf::ResultadoEcf r;
    ecf::LeArquivoEcf(buffer, p, sink, r);
    if (r.situacao == ecf::SituacaoEcf::Importado) {
        int n = r.semTipo + r.falhas;
        for (int v : r.duplicadas) n += v;
        int gravadas = 0;
        for (int v : r.linhasPorTabela) gravadas += v;
        if (gravadas != sink.linhas || n + gravadas != r.linhas) std::abort();
        (void)r.Log();
    }
    return 0;
}
