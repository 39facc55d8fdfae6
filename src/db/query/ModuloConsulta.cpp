/*
 * Binds a query module to a connection and gives its listings one way to open and to fail.
 * LigaConexao must run with a database before ibsql or proc is used; until then both raise
 * ErroConsulta. Listagem takes its queries from the pool bound there.
 */
#include "db/query/ModuloConsulta.h"

#include "app/TFrMensBrevanton2.h"

namespace consulta {

ModuloConsulta::ModuloConsulta(QString nome, QString banco) : nome_(std::move(nome)), banco_(std::move(banco)) {}

ModuloConsulta::~ModuloConsulta() = default;

// The old command and procedure are dropped before the pool moves to the new connection. Without
// db, tr is ignored and everything stays detached.
void ModuloConsulta::LigaConexao(fb::Database* db, fb::Transaction* tr) {
    ibsql_.reset();
    proc_.reset();
    db_ = db;
    tr_ = db ? (tr ? tr : &db->DefaultTransaction()) : nullptr;
    pool_.AtribuiDb(db_, tr_);
    if (db_) {
        ibsql_ = std::make_unique<fb::Query>(*db_, tr_);
        ibsql_->setObjectName(QStringLiteral("ibsql"));
        proc_ = std::make_unique<fb::StoredProc>(*db_, tr_);
    }
}

fb::Query& ModuloConsulta::ibsql() {
    if (!ibsql_) throw ErroConsulta(nome_ + QStringLiteral(": banco de dados ") + banco_ + QStringLiteral(" não atribuído"));
    return *ibsql_;
}

fb::StoredProc& ModuloConsulta::proc() {
    if (!proc_) throw ErroConsulta(nome_ + QStringLiteral(": banco de dados ") + banco_ + QStringLiteral(" não atribuído"));
    return *proc_;
}

void ModuloConsulta::Falha(const QString& texto, Trata trata, const QStringList& linhas) {
    if (trata == Trata::S) TFrMensBrevanton2::Relata(texto, linhas);
    throw ErroConsulta(texto);
}

// On success the caller receives the pair open and gives it back with FechaQueryGenerico.
ui::DataSource* ModuloConsulta::Listagem(const QString& prefixo, Trata trata,
                                         const std::function<void(QStringList&)>& monta) {
    ui::DataSource* ds = pool_.PegaQueryLivre();
    fb::Query* q = ds->DataSet();
    try {
        q->Close();
        q->SQL().clear();
        monta(q->SQL());
        q->Open();
    } catch (const std::exception& e) {
        // Copied before the query is given back, because Falha may still show these lines.
        const QStringList linhas = std::as_const(*q).SQL();
        QueryPool::FechaQueryGenerico(q);
        Falha(prefixo + TextoDoErro(e), trata, linhas);
    }
    return ds;
}

}  // namespace consulta
