#include "imports/sintegra/ImportacaoSintegra.h"

#include "common/Rotinasgerais.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <map>
#include <memory>

namespace {

QString Texto(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The store's rows through statements prepared once per file; keys drawn
// from each table's generator in blocks.
class SinkBancoSintegra : public SinkSintegra {
public:
    SinkBancoSintegra(fb::Database& db, fb::Transaction& tr, bool limpa, bool substitui)
        : db_(db), tr_(tr), limpa_(limpa), substitui_(substitui) {}

    bool Inicia(const CabecalhoSintegra& c) override {
        if (limpa_)
            for (const QString& t : ImportacaoSintegra::TabelasLimpas()) db_.ExecuteImmediate(QStringLiteral("DELETE FROM ") + t, &tr_);
        fb::BoundCommand busca(db_, tr_,
                               QStringLiteral("SELECT FIRST 1 CODIGO FROM TIPO10 WHERE CNPJ = ? AND DATAINICIAL = ? AND DATAFINAL = ?"));
        for (;;) {
            const std::vector<fb::Value> linha = busca.FirstRow(std::vector<fb::Value>{c.cnpj, c.dataInicial, c.dataFinal});
            if (linha.empty()) return true;
            if (!substitui_) return false;
            const QString chave = QString::number(linha.at(0).toInt64());
            for (const QString& t : ImportacaoSintegra::TabelasLimpas())
                if (t != QLatin1String("TIPO10"))
                    db_.ExecuteImmediate(QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE CODTIPO10 = ") + chave, &tr_);
            db_.ExecuteImmediate(QStringLiteral("DELETE FROM TIPO10 WHERE CODIGO = ") + chave, &tr_);
        }
    }

    qint64 Chave(const QString& tabela) override {
        Bloco& b = blocos_[tabela];
        if (b.proxima > b.ultima) {
            if (!b.gerador)
                b.gerador = std::make_unique<fb::BoundCommand>(
                    db_, tr_, QStringLiteral("SELECT GEN_ID(GEN_%1, %2) FROM RDB$DATABASE").arg(tabela).arg(TamanhoBloco));
            b.ultima = b.gerador->FirstRow({}).at(0).toInt64();
            b.proxima = b.ultima - TamanhoBloco + 1;
        }
        return b.proxima++;
    }

    void Grava(const QString& tabela, const QString& comando, const std::vector<fb::Value>& valores) override {
        auto& c = comandos_[tabela];
        if (!c) c = std::make_unique<fb::BoundCommand>(db_, tr_, comando);
        c->Execute(valores);
    }

private:
    static constexpr int TamanhoBloco = 50;
    struct Bloco {
        std::unique_ptr<fb::BoundCommand> gerador;
        qint64 proxima = 1;
        qint64 ultima = 0;
    };
    fb::Database& db_;
    fb::Transaction& tr_;
    bool limpa_;
    bool substitui_;
    std::map<QString, Bloco> blocos_;
    std::map<QString, std::unique_ptr<fb::BoundCommand>> comandos_;
};

}  // namespace

const QStringList& ImportacaoSintegra::TabelasLimpas() {
    static const QStringList t = {
        QStringLiteral("TIPO10"),  QStringLiteral("TIPO11"),  QStringLiteral("TIPO50"),  QStringLiteral("TIPO51"),
        QStringLiteral("TIPO53"),  QStringLiteral("TIPO54"),  QStringLiteral("TIPO55"),  QStringLiteral("TIPO60M"),
        QStringLiteral("TIPO60A"), QStringLiteral("TIPO60R"), QStringLiteral("TIPO74"),  QStringLiteral("TIPO75"),
        QStringLiteral("TIPO90"),  QStringLiteral("TIPONAOPREV")};
    return t;
}

ImportacaoSintegra::ImportacaoSintegra(const fb::ConnectParams& destino, const QStringList& linhas, const QString& arquivo)
    : destino_(destino), linhas_(linhas), arquivo_(arquivo) {}

bool ImportacaoSintegra::JaImportado(fb::Database& db, fb::Transaction& tr, const QStringList& linhas) {
    if (linhas.isEmpty()) return false;
    CabecalhoSintegra c;
    if (!LeCabecalhoSintegra(linhas.at(0), c)) return false;
    fb::BoundCommand busca(db, tr,
                           QStringLiteral("SELECT FIRST 1 CODIGO FROM TIPO10 WHERE CNPJ = ? AND DATAINICIAL = ? AND DATAFINAL = ?"));
    return !busca.FirstRow(std::vector<fb::Value>{c.cnpj, c.dataInicial, c.dataFinal}).empty();
}

void ImportacaoSintegra::Executa() {
    const auto agora = [] { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); };
    Log << QStringLiteral("arquivo: ") + QDir::toNativeSeparators(arquivo_)
        << QStringLiteral("banco de dados: ") + destino_.databaseName << QStringLiteral("início: ") + agora();
    ParametrosSintegra p;
    p.cnpj = Cnpj;
    p.exercicio = Exercicio;
    p.interrompe = &Interrompe;
    p.progresso = [this](int atual, int) {
        LinhaAtual.store(atual);
        if (AoProgredir) AoProgredir(atual);
    };
    p.aoLerLinha = AoLerLinha;
    fb::Database db(destino_);
    fb::Transaction tr(db);
    try {
        db.Open();
        tr.StartTransaction();
        {
            SinkBancoSintegra sink(db, tr, Limpa, Substitui);
            try {
                LeLinhasSintegra(linhas_, p, sink, Resultado);
            } catch (const std::exception& e) {
                Resultado.situacao = SituacaoSintegra::Erro;
                Resultado.motivo = Texto(e);
            }
        }
        if (Resultado.situacao == SituacaoSintegra::Importado)
            tr.Commit();
        else
            tr.Rollback();
    } catch (const std::exception& e) {
        Resultado.situacao = SituacaoSintegra::Erro;
        if (Resultado.motivo.isEmpty()) Resultado.motivo = Texto(e);
        try {
            if (tr.InTransaction()) tr.Rollback();
        } catch (...) {
        }
    }
    try {
        if (db.Connected()) db.Close();
    } catch (...) {
    }
    const ResultadoSintegra& r = Resultado;
    Log << r.avisos;
    Log << r.brutas;
    if (r.situacao == SituacaoSintegra::Importado) {
        for (auto it = r.linhasPorTabela.cbegin(); it != r.linhasPorTabela.cend(); ++it)
            Log << QStringLiteral("%1: %2 linhas").arg(it.key()).arg(it.value());
        Log << QStringLiteral("linhas guardadas sem tabela própria: %1").arg(r.linhasBrutas)
            << QStringLiteral("linhas em branco: %1").arg(r.linhasEmBranco);
    } else {
        if (r.linhaFalha > 0 && r.situacao == SituacaoSintegra::Erro)
            Log << QStringLiteral("linha %1").arg(r.linhaFalha);
        Log << r.motivo;
        if (r.situacao == SituacaoSintegra::Erro) Log << QStringLiteral("nada foi gravado");
    }
    Log << r.TextoSituacao() << QStringLiteral("fim: ") + agora();
    GravaLog();
}

void ImportacaoSintegra::GravaLog() {
    if (PastaLog.isEmpty()) return;
    try {
        QDir().mkpath(PastaLog);
        const QString base = arquivo_.isEmpty() ? QStringLiteral("sintegra") : QFileInfo(arquivo_).completeBaseName();
        ArquivoLog = QDir(PastaLog).filePath(base + QStringLiteral("_") +
                                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")) +
                                             QStringLiteral(".txt"));
        Rotinasgerais::GravaLinhasTexto(ArquivoLog, Log);
    } catch (const std::exception& e) {
        ArquivoLog.clear();
        Log << QStringLiteral("o log não pôde ser gravado: ") + Texto(e);
    }
}
