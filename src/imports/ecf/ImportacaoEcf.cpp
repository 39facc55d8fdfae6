#include "imports/ecf/ImportacaoEcf.h"

#include "fb/BoundCommand.h"

#include <QFile>

#include <map>
#include <memory>

namespace ecf {

namespace {

// The store's rows through statements prepared once per table; keys from
// each table's generator in blocks; the searches of earlier files prepared
// once.
class SinkBancoEcf : public SinkEcf {
public:
    SinkBancoEcf(fb::Database& db, fb::Transaction& tr) : db_(db), tr_(tr) {}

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

    Anterior Busca(Procura qual, const QString& numFab, const fb::Value& numero, qint64 codigoImportacao) override {
        auto& c = buscas_[int(qual)];
        if (!c) c = std::make_unique<fb::BoundCommand>(db_, tr_, TextoBusca(qual));
        const std::vector<fb::Value> linha =
            c->FirstRow({fb::Value(numFab), numero, fb::Value(int64_t(codigoImportacao))});
        Anterior a;
        if (linha.empty()) return a;
        a.codigo = linha.at(0).toInt64();
        a.arquivo = linha.at(1).toString();
        return a;
    }

private:
    static QString TextoBusca(Procura qual) {
        const char* tabela = "A112_REGE12";
        const char* contador = "CRZ";
        switch (qual) {
        case Procura::ReducaoZ: break;
        case Procura::CupomCoo: tabela = "A114_REGE14", contador = "COO"; break;
        case Procura::CupomDocto: tabela = "A114_REGE14", contador = "NUMDOCTO"; break;
        case Procura::Documento: tabela = "A116_REGE16", contador = "COO"; break;
        case Procura::NaoFiscal: tabela = "A119_REGE19", contador = "COO"; break;
        }
        // The newest row of another import.
        return QStringLiteral("SELECT FIRST 1 A.CODIGO, I.ARQUIVO FROM %1 A "
                              "LEFT JOIN A100_CADIMPORTA I ON I.CODIGO = A.CODIGOIMP "
                              "WHERE A.NUMFAB = ? AND A.%2 = ? AND A.CODIGOIMP <> ? ORDER BY A.CODIGO DESC")
            .arg(QLatin1String(tabela), QLatin1String(contador));
    }

    static constexpr int TamanhoBloco = 100;
    struct Bloco {
        std::unique_ptr<fb::BoundCommand> gerador;
        qint64 proxima = 1;
        qint64 ultima = 0;
    };
    fb::Database& db_;
    fb::Transaction& tr_;
    std::map<QString, Bloco> blocos_;
    std::map<QString, std::unique_ptr<fb::BoundCommand>> comandos_;
    std::map<int, std::unique_ptr<fb::BoundCommand>> buscas_;
};

QString Texto(const std::exception& e) {
    if (const auto* x = dynamic_cast<const fb::Error*>(&e)) return x->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

ResultadoEcf ImportaArquivoEcf(fb::Database& db, fb::Transaction& tr, const QString& arquivo,
                               const ParametrosEcf& p, bool retem) {
    ResultadoEcf r;
    r.arquivo = arquivo;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        r.situacao = SituacaoEcf::Erro;
        r.motivo = QStringLiteral("arquivo \n[") + arquivo + QStringLiteral("]\n\n\no arquivo não pode ser aberto");
        return r;
    }
    ParametrosEcf q = p;
    q.arquivo = arquivo;
    try {
        {
            SinkBancoEcf sink(db, tr);
            LeArquivoEcf(f, q, sink, r);
        }
        if (r.situacao == SituacaoEcf::Importado) {
            if (retem)
                tr.CommitRetaining();
            else
                tr.Commit();
            return r;
        }
    } catch (const std::exception& e) {
        r.situacao = SituacaoEcf::Erro;
        r.motivo = Texto(e);
        r.linhaFalha = r.linhas;
    }
    try {
        if (tr.InTransaction()) {
            if (retem)
                tr.RollbackRetaining();
            else
                tr.Rollback();
        }
    } catch (const std::exception& e) {
        r.situacao = SituacaoEcf::Erro;
        r.motivo += QStringLiteral("\n") + Texto(e);
    }
    return r;
}

QStringList ResumoImportacoesEcf(const QList<ResultadoEcf>& resultados, bool interrompida) {
    int importados = 0, recusados = 0, comErro = 0, linhas = 0, gravadas = 0, duplicadas = 0, falhas = 0;
    for (const ResultadoEcf& r : resultados) {
        switch (r.situacao) {
        case SituacaoEcf::Importado:
            ++importados;
            for (int n : r.linhasPorTabela) gravadas += n;
            for (int n : r.duplicadas) duplicadas += n;
            falhas += r.falhas;
            break;
        case SituacaoEcf::Recusado: ++recusados; break;
        case SituacaoEcf::Interrompido:
        case SituacaoEcf::Erro: ++comErro; break;
        }
        linhas += r.linhas;
    }
    QStringList l{QStringLiteral("RESUMO DA IMPORTAÇÃO"),
                  QStringLiteral("arquivos lidos: %1").arg(resultados.size()),
                  QStringLiteral("arquivos importados: %1").arg(importados),
                  QStringLiteral("arquivos recusados (outro contribuinte): %1").arg(recusados),
                  QStringLiteral("arquivos não gravados (erro ou interrupção): %1").arg(comErro),
                  QStringLiteral("linhas lidas: %1").arg(linhas),
                  QStringLiteral("linhas gravadas: %1").arg(gravadas),
                  QStringLiteral("linhas já importadas, ignoradas: %1").arg(duplicadas),
                  QStringLiteral("linhas não gravadas por erro: %1").arg(falhas)};
    if (interrompida)
        l << QStringLiteral("importação interrompida: os arquivos anteriores ficaram gravados inteiros, "
                            "nada do arquivo em leitura foi gravado");
    return l;
}

}  // namespace ecf

ImportacaoEcf::ImportacaoEcf(const fb::ConnectParams& destino, const QStringList& arquivos, const QString& cnpj)
    : destino_(destino), arquivos_(arquivos), cnpj_(cnpj) {}

void ImportacaoEcf::Executa() {
    fb::Database db(destino_);
    try {
        db.Open();
        fb::Transaction tr(db);
        for (int i = 0; i < arquivos_.size(); ++i) {
            if (Interrompe.load()) {
                Interrompida = true;
                break;
            }
            const int ordinal = i + 1;
            ecf::ParametrosEcf p;
            p.cnpj = cnpj_;
            p.interrompe = &Interrompe;
            p.progresso = [this, ordinal](int n) {
                LinhaAtual.store(n);
                if (Progresso) Progresso(ordinal, n);
            };
            if (AoLerLinha) p.aoLerLinha = [this, ordinal](int n) { AoLerLinha(ordinal, n); };
            tr.StartTransaction();
            Resultados << ecf::ImportaArquivoEcf(db, tr, arquivos_.at(i), p, false);
            Log << Resultados.back().Log() << QString();
            if (Resultados.back().situacao == ecf::SituacaoEcf::Interrompido) {
                Interrompida = true;
                break;
            }
        }
    } catch (const std::exception& e) {
        Falha = QString::fromUtf8(e.what());
        Log << Falha;
    }
    try {
        if (db.Connected()) db.Close();
    } catch (...) {
    }
    Log << ecf::ResumoImportacoesEcf(Resultados, Interrompida);
}
