// Table maintenance on the audit database: emptying a table with its key
// generator and bringing the company MVA generators up to the keys in use.
// Each operation is one unit of work, in the caller's transaction when one
// is given: a failure half-way leaves no table emptied without its
// generator, and no generator of a group moved while another stayed.

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/TFrMensBrevanton2.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Catalog.h"
#include "ui/Dialogs.h"

#include <QRegularExpression>

using consulta::ErroConsulta;
using consulta::TextoDoErro;
using namespace Geralbrevanton;

namespace {

// Runs corpo in tr when given, otherwise in a transaction of its own on db.
void NaUnidade(fb::Database& db, fb::Transaction* tr, const std::function<void(fb::Transaction&)>& corpo) {
    if (tr) {
        tr->EnsureStarted();
        corpo(*tr);
    } else {
        Rotinasfirebird::EmTransacaoPropria(db, corpo);
    }
}

}  // namespace

const QStringList& Tdmarquivos::TabelasMvaEmpresa() {
    static const QStringList t{AUD_100MVA_VIGENCIA, AUD_101MVA_GR,       AUD_102MVA_SUBGR,      AUD_103MVA_ITENS,
                               AUD_103MVA_SUBITENS, AUD_1031MVA_IT_NCM, AUD_1032MVA_IT_CEST, AUD_106MVA_CONJUNTO};
    return t;
}

void Tdmarquivos::ApagaRegistrosTabela(const QString& tabela, fb::Transaction* tr) {
    try {
        if (!db_) throw ErroConsulta(QStringLiteral("módulo de consultas da auditoria sem conexão"));
        fb::Database& db = tr ? tr->database() : *db_;
        const QString nome = tabela.trimmed().toUpper();
        static const QRegularExpression valido(QStringLiteral("^[A-Z_][A-Z0-9_$]*$"));
        if (!valido.match(nome).hasMatch() || !fb::catalog::TableExists(db, nome))
            throw ErroConsulta(QStringLiteral("tabela inexistente: ") + tabela);
        NaUnidade(db, tr, [&](fb::Transaction& t) {
            fb::Query q(db, &t);
            q.setSql(QStringLiteral("DELETE FROM ") + nome);
            q.ExecSQL();
            q.Close();
            const QString gen = Rotinasfirebird::NomeGenerator(nome);
            if (Rotinasfirebird::ExisteGenerator(q, gen)) {
                q.Close();
                q.setSql(QStringLiteral("SET GENERATOR ") + gen + QStringLiteral(" TO 0"));
                q.ExecSQL();
            }
            q.Close();
        });
    } catch (const std::exception& e) {
        throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivos::ApagaRegistrosTabela:\n ") + TextoDoErro(e));
    }
}

void Tdmarquivos::AcertaGeneratorsMvaEmpresa(fb::Transaction* tr) {
    QString falho;
    try {
        if (!db_) throw ErroConsulta(QStringLiteral("módulo de consultas da auditoria sem conexão"));
        fb::Database& db = tr ? tr->database() : *db_;
        NaUnidade(db, tr, [&](fb::Transaction& t) { Rotinasfirebird::AcertaGeneratorsMaxCodigo(t, TabelasMvaEmpresa(), &falho); });
    } catch (const std::exception& e) {
        Falha(QStringLiteral("ERRO ROTINA Tdmarquivos::AcertaGeneratorsMvaEmpresa: ") + TextoDoErro(e), Trata::S,
              falho.isEmpty() ? QStringList() : QStringList{falho});
    }
    ui::ShowMessage(QStringLiteral("operação bem sucedida"));
}
