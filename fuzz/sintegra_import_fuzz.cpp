// Any bytes as a whole SINTEGRA file through the import's reader: the
// checks of record 10 (against the CNPJ and year the input itself names, so
// that the reader goes past them), the dispatch of every later line, the
// layouts and the joins, into a sink that keeps the rows in memory. Each
// statement must bring one value per parameter, and an imported file must
// account for every line as a row (an INSERT), a raw line or a blank line.
#include "imports/sintegra/LeituraSintegra.h"
#include "ui/Dialogs.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class SemJanelas : public ui::Dialogs {
public:
    void Message(const QString&, const QString&, Icon) override {}
    bool Question(const QString&, const QString&) override { return false; }
    bool InputText(const QString&, const QString&, QString&) override { return false; }
    bool InputPassword(const QString&, const QString&, QString&) override { return false; }
    QString OpenFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QStringList OpenFiles(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFile(const QString&, const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString ChooseFolder(const QString&, const QString&) override { return {}; }
    bool ChooseColor(const QString&, QColor&) override { return false; }
};

class SinkMemoria : public SinkSintegra {
public:
    QString Inicia(const CabecalhoSintegra&, QStringList&) override { return {}; }
    qint64 Chave(const QString& tabela) override { return ++chaves_[tabela]; }
    void Grava(const QString&, const QString& comando, const std::vector<fb::Value>& valores) override {
        if (size_t(comando.count(u'?')) != valores.size()) std::abort();
        // A later UPDATE of a row written (a note taking its items' CFOP)
        // is no line of the file.
        if (comando.startsWith(QLatin1String("INSERT"))) ++linhas;
    }
    int linhas = 0;

private:
    QHash<QString, qint64> chaves_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SemJanelas semJanelas;
    static ui::DialogsScope escopo(semJanelas);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString primeira;
    int total = 0;
    {
        LinhasSintegra contagem(bytes);
        if (contagem.Proxima(primeira)) {
            QString linha;
            while (contagem.Proxima(linha)) {
            }
        }
        total = contagem.Numero();
    }
    ParametrosSintegra p;
    if (total > 0) {
        p.cnpj = primeira.mid(2, 14);
        p.exercicio = primeira.mid(107, 4);
    }
    SinkMemoria sink;
    ResultadoSintegra r;
    LinhasSintegra linhas(bytes);
    LeLinhasSintegra(linhas, total, p, sink, r);
    if (r.situacao == SituacaoSintegra::Importado) {
        int n = r.linhasBrutas + r.linhasEmBranco;
        for (int v : r.linhasPorTabela) n += v;
        if (n != total || sink.linhas != n - r.linhasEmBranco) std::abort();
    }
    return 0;
}
