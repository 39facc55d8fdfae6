/*
 * Connects to one database at a time from a TParamDb, and offers a stored procedure and two
 * queries that share its default transaction. AbreBancoDeDados must succeed before they are used;
 * it leaves a transaction started.
 */
#include "records/Tdmoutrodb.h"

#include "fb/Error.h"
#include "common/Rotinasfirebird.h"
#include "common/Geralbrevanton_4.h"

#include <QFileInfo>

#include <stdexcept>

Tdmoutrodb* dmoutrodb = nullptr;

namespace {
// The text of a caught failure: the server's message for a database error.
QString textoDe(const std::exception& e) {
    if (auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    return QString::fromUtf8(e.what());
}
}  // namespace

Tdmoutrodb::Tdmoutrodb()
    : tr(db.DefaultTransaction()),
      proc(std::make_unique<fb::StoredProc>(db, &tr)),
      ibsql(std::make_unique<fb::Query>(db, &tr)),
      qr(std::make_unique<fb::Query>(db, &tr)) {
}

Tdmoutrodb::~Tdmoutrodb() {
    // The commands are built on db and tr, so they are released before the connection closes.
    qr.reset();
    ibsql.reset();
    proc.reset();
    if (db.Connected()) db.Close();
}

QString Tdmoutrodb::PathCompletoBanco() const { return LocalizaCaminho(param_.diretorio, param_.arquivo); }

bool Tdmoutrodb::AbreBancoDeDados(const TParamDb& param) {
    try {
        // Stored first because PathCompletoBanco builds the path from param_; after a failure the
        // getters therefore describe the database that did not open.
        param_ = param;
        if (db.Connected()) db.Close();
        const QString nome = PathCompletoBanco();
        // Only a local server's file can be looked up on this machine; for a remote one the path
        // belongs to the server, and Open decides.
        if (Rotinasfirebird::ServidorLocal(param_.servidor) && !QFileInfo(nome).isFile())
            throw std::runtime_error(
                (QStringLiteral("banco de dados\n") + nome + QStringLiteral("\nnão encontrado")).toStdString());
        fb::ConnectParams p;
        p.databaseName = nome;
        p.user = param_.usuario;
        p.password = param_.senha;
        db.setParams(p);
        db.Open();
        tr.StartTransaction();
    } catch (const std::exception& e) {
        throw std::runtime_error(
            (QStringLiteral("ERRO ROTINA Tdmdb::AbreBancoDeDados: \n") + textoDe(e))
                .toStdString());
    }
    return db.Connected();
}
