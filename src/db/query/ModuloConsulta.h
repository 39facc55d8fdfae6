#pragma once

#include "db/query/QueryPool.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "ui/DataSource.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace consulta {

// What the query modules of both databases share: the pool of generic
// query/data-source pairs, the module's own command (ibsql) and key
// procedure (proc) on the connection it is given, and the failure form of
// its operations (prefix + message, shown with the SQL lines in the message
// window when the operation's form says so, then raised as ErroConsulta).
class ModuloConsulta {
public:
    // nome names the module in the error raised when no connection was given;
    // banco says which database that is ("da aplicação", "da auditoria").
    ModuloConsulta(QString nome, QString banco);
    virtual ~ModuloConsulta();
    ModuloConsulta(const ModuloConsulta&) = delete;
    ModuloConsulta& operator=(const ModuloConsulta&) = delete;

    fb::Database* db() const { return db_; }
    fb::Transaction* tr() const { return tr_; }
    fb::Query& ibsql();
    fb::StoredProc& proc();
    QueryPool& pool() { return pool_; }

    ui::DataSource* PegaQueryGenericoVazio() { return pool_.PegaQueryGenericoVazio(); }
    void FechaQueryGenerico(ui::DataSource* ds) { QueryPool::FechaQueryGenerico(ds); }
    void FechaQueryGenerico(fb::Query* dataset) { QueryPool::FechaQueryGenerico(dataset); }

protected:
    // R: raise only; S: show in the message window, then raise.
    enum class Trata { R, S };

    // Builds the pool, ibsql and proc on the connection (nullptr detaches);
    // without a transaction the connection's default one is used.
    void LigaConexao(fb::Database* db, fb::Transaction* tr);
    [[noreturn]] void Falha(const QString& texto, Trata trata, const QStringList& linhas);
    // A pooled query filled by monta and opened; on failure the pair is given
    // back and the failure raised with prefixo.
    ui::DataSource* Listagem(const QString& prefixo, Trata trata, const std::function<void(QStringList&)>& monta);

    QueryPool pool_;
    fb::Database* db_ = nullptr;
    fb::Transaction* tr_ = nullptr;
    std::unique_ptr<fb::Query> ibsql_;
    std::unique_ptr<fb::StoredProc> proc_;

private:
    QString nome_;
    QString banco_;
};

}  // namespace consulta
