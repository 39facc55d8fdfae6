/*
 * Keeps one query for commands and one for reads bound to the same connection and transaction, and
 * uses them to give a database the domains and tables it lacks. Missing domains are run as single
 * commands; missing tables go by index to the caller's function, while tables already present go
 * to SchemaBuilder for completion. Building a new file and switching forced writes both close and
 * reopen the connection. The queries are made when a connection is bound, so that must come before
 * any command.
 */
#include "db/schema/TIbTabBase.h"

#include "db/schema/CriacaoExclusiva.h"

#include "common/TFrAguarde.h"
#include "fb/Catalog.h"
#include "fb/ForcedWrites.h"

#include <QSet>

TIbTabBase::~TIbTabBase() = default;

void TIbTabBase::AtribuiDb(fb::Database* d) {
    // Always bound anew: a database object at the address of a freed one is
    // another connection.
    db = d;
    ibsql.reset();
    qr.reset();
    if (!db) return;
    // A transaction of another connection stays in tr but is not given to the queries. AtribuiTr
    // makes the same check, so connection and transaction can be bound in either order.
    fb::Transaction* t = tr && &tr->database() == db ? tr : nullptr;
    ibsql = std::make_unique<fb::Query>(*db, t);
    qr = std::make_unique<fb::Query>(*db, t);
}

void TIbTabBase::AtribuiTr(fb::Transaction* t) {
    tr = t;
    if (tr && ibsql && &tr->database() == db) {
        ibsql->setTransaction(tr);
        qr->setTransaction(tr);
    }
}

bool TIbTabBase::IndicaLocalHost(const QString& h) {
    return h.isEmpty() || h.toUpper() == QLatin1String("LOCALHOST") || h == QLatin1String("127.0.0.1");
}

void TIbTabBase::EnviaComandoDb(const QString& sql) {
    ibsql->Close();
    ibsql->ParamCheck = false;
    ibsql->SQL().clear();
    ibsql->SQL() << sql;
    ibsql->ExecSQL();
    ibsql->Close();
    AtualizaBancoDeDados();
}

void TIbTabBase::AtualizaBancoDeDados() {
    // Firebird carries out DDL at commit, so each command is committed before the next may depend
    // on it; retaining leaves the transaction running.
    if (tr && tr->InTransaction()) tr->CommitRetaining();
}

bool TIbTabBase::ExisteDomain(const QString& nome) {
    qr->Close();
    qr->setSql(QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$FIELDS WHERE RDB$FIELD_NAME = :NOME"));
    // The comparison is case-sensitive: an unquoted domain is stored in upper case and must be
    // asked for that way.
    qr->ParamByName(QStringLiteral("NOME")).setAsString(nome);
    qr->Open();
    const bool existe = !qr->Eof();
    qr->Close();
    return existe;
}

void TIbTabBase::VerificaDomains(const std::vector<schema::DomainDef>& domains) {
    for (const schema::DomainDef& d : domains)
        if (!ExisteDomain(QString::fromLatin1(d.name))) EnviaComandoDb(QString::fromLatin1(d.sql));
}

void TIbTabBase::CriaTabelasQueFaltam(const QStringList& esperadas, QStringList& encontradas,
                                      const std::function<void(int)>& cria,
                                      const std::function<const schema::TableDef*(int)>& definicao) {
    encontradas = fb::catalog::TableNames(*db);
    QSet<QString> nomes;
    for (const QString& t : encontradas) nomes.insert(t.trimmed().toUpper());
    std::vector<const schema::TableDef*> presentes;
    std::vector<int> faltam;
    // Positions are kept, not names: with A, B, C expected and only B found, cria gets 0 and then
    // 2. A table found but without a definition is passed over.
    for (int k = 0; k < esperadas.size(); ++k) {
        if (!nomes.contains(esperadas[k].toUpper())) {
            faltam.push_back(k);
        } else if (const schema::TableDef* def = definicao(k)) {
            presentes.push_back(def);
        }
    }
    // New tables on a local file only with room for them: a disk that fills
    // under the engine ends the program.
    const QString arquivo = db->params().databaseName;
    if (!faltam.empty() && !fb::Database::IsRemoteName(arquivo)) schema::ExigeEspacoParaConstruir(arquivo);
    TabCompletadas = schema::SchemaBuilder(*db, *tr).CompleteTables(presentes);
    for (const QString& linha : TabCompletadas)
        if (FrAguarde) FrAguarde->AcrescentaMensagem(linha);
    for (int k : faltam) cria(k);
}

void TIbTabBase::ConstroiBancoNovo(const fb::ConnectParams& params, const std::function<void()>& criaTabelas) {
    db->Close();
    db->setParams(params);
    db->Create();
    try {
        schema::SetForcedWrites(db->params(), false);
        db->Close();
        db->Open();
        tr->StartTransaction();
        criaTabelas();
        if (tr->InTransaction()) tr->Commit();
        if (ibsql) ibsql->Close();
        if (qr) qr->Close();
        db->Close();
    } catch (...) {
        // A failure while cleaning up is swallowed so that the build's own error reaches the
        // caller.
        try {
            if (tr->InTransaction()) tr->Rollback();
            db->Close();
        } catch (...) {
        }
        throw;
    }
    // The connection is already closed here and stays closed on return; the caller opens it.
    schema::SetForcedWrites(db->params(), true);
}

void TIbTabBase::LigaGravacaoForcadaSeDesligada() {
    if (fb::ForcedWrites(*db)) return;
    if (ibsql) ibsql->Close();
    if (qr) qr->Close();
    db->Close();
    schema::SetForcedWrites(db->params(), true);
    // The connection works in the mode it was opened with.
    db->Open();
}

fb::ConnectParams TIbTabBase::ParametrosDoArquivo(const QString& nome) const {
    fb::ConnectParams p = db->params();
    p.databaseName = nome;
    p.user = user;
    p.password = pass;
    p.dialect = 3;
    return p;
}
