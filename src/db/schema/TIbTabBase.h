#pragma once

#include "db/schema/SchemaBuilder.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// What the schema builders of every kind of database share: the connection
// and transaction they are given, their own command and query on them, the
// location settings (host, user, password, folder, file name) and the small
// operations over those.
class TIbTabBase {
public:
    TIbTabBase() = default;
    virtual ~TIbTabBase();
    TIbTabBase(const TIbTabBase&) = delete;
    TIbTabBase& operator=(const TIbTabBase&) = delete;

    // Connection and transaction to work on; neither is owned. The builder's
    // own command and query are bound to them anew at every call.
    void AtribuiDb(fb::Database* d);
    void AtribuiTr(fb::Transaction* t);
    void AtribuiHost(const QString& h) { host = h; }
    void AtribuiUsuarioNome(const QString& u) { user = u; }
    void AtribuiUsuarioSenha(const QString& p) { pass = p; }
    void AtribuiDirBancoDeDados(const QString& d) { DirDb = d; }
    void AtribuiNomeBancoDeDados(const QString& n) { NomeTabDb = n; }

    const QString& Host() const { return host; }
    const QString& UsuarioNome() const { return user; }
    const QString& UsuarioSenha() const { return pass; }

    // True for an empty text, "LOCALHOST" in any case, or "127.0.0.1".
    static bool IndicaLocalHost(const QString& h);
    bool LocalHost() const { return IndicaLocalHost(host); }

    // Runs one statement and commits it with retention.
    void EnviaComandoDb(const QString& sql);
    // Commit with retention when the transaction is running.
    void AtualizaBancoDeDados();
    bool ExisteDomain(const QString& nome);

protected:
    // Creates the domains of the list that the open database lacks.
    void VerificaDomains(const std::vector<schema::DomainDef>& domains);
    // Reads the names of the open database's tables into `encontradas`,
    // then runs cria(k) for each table k of `esperadas` that is not among
    // them (names compared without regard to case), in list order; each
    // table that is there is completed first with what its definicao(k)
    // gives beyond its columns (its key, generator and key procedure, see
    // schema::SchemaBuilder::CompleteTables), so that a table whose creation
    // was cut short by an older program is whole again, and its generator is
    // raised to its highest key when it is behind it. What was completed or
    // raised is kept in TabCompletadas and shown in the waiting window; a
    // table that cannot be completed raises, naming it and what it lacks.
    void CriaTabelasQueFaltam(const QStringList& esperadas, QStringList& encontradas,
                              const std::function<void(int)>& cria,
                              const std::function<const schema::TableDef*(int)>& definicao);

public:
    // The lines of the tables the last check completed or whose generator it
    // raised (empty when every table was whole).
    QStringList TabCompletadas;

protected:
    // Creates the file the parameters name and builds its tables through
    // criaTabelas with forced writes off (turned on again once built); on a
    // failure the transaction is rolled back and the connection closed, and
    // the failure goes on to the caller.
    void ConstroiBancoNovo(const fb::ConnectParams& params, const std::function<void()>& criaTabelas);
    // A file this program builds with forced writes off and whose building
    // or preparation was cut short (the program killed before it put them
    // back on) is found with them off: they are put on and db, just
    // connected to the file (nothing run on it yet), is connected again.
    // Nothing when they are on.
    void LigaGravacaoForcadaSeDesligada();
    // The path with "host:" before it when the builder works through a server.
    QString ComHost(const QString& caminho) const { return LocalHost() ? caminho : host + QLatin1Char(':') + caminho; }
    // The lent connection's parameters on the named file, with the builder's
    // user and password, dialect 3; a builder adds what its file needs.
    fb::ConnectParams ParametrosDoArquivo(const QString& nome) const;

    fb::Database* db = nullptr;
    fb::Transaction* tr = nullptr;
    std::unique_ptr<fb::Query> ibsql;
    std::unique_ptr<fb::Query> qr;
    QString host;
    QString user = QStringLiteral("SYSDBA");
    QString pass;
    QString NomeTabDb;
    QString DirDb;
};
