/*
 * Opens, empties, drops and closes the EFD store over one connection, one transaction and one
 * reused query. The open lends that connection and transaction to the schema builder, so its work
 * and the module's statements share tr. EnviaComandoDb leaves the commit to its caller, and the
 * two whole-store operations put their loops inside EmUmaUnidade, which commits or rolls back
 * around them.
 */
#include "imports/sintegra/Tdmdbefd.h"

#include "common/Rotinasfirebird.h"
#include "fb/Error.h"
#include "common/TVarDb.h"
#include "imports/sintegra/TIbTabelasEfd.h"

#include <functional>

Tdmdbefd::Tdmdbefd() : tr(db.DefaultTransaction()) {
    fb::ConnectParams p = db.params();
    p.databaseName.clear();
    p.dialect = 3;
    db.setParams(p);
    ibsql_ = std::make_unique<fb::Query>(db, &tr);
    ibsql_->ParamCheck = false;
}

Tdmdbefd::~Tdmdbefd() {
    // An exception must not leave a destructor, so a commit or close that fails here ends without
    // a report.
    try {
        ibsql_.reset();
        if (db.Connected()) {
            if (tr.InTransaction()) tr.Commit();
            db.Close();
        }
    } catch (...) {
    }
}

void Tdmdbefd::AbreBancoDados() {
    if (!VarDbImpEfd.Pronta())
        throw fb::Error(QStringLiteral("ERRO ROTINA Tdmdbefd::AbreBancoDados: \n\nVariáveis VarDbImpEfd não foram preenchidas"));
    ibsql_->Close();
    TIbTabelasEfd& g = IbTabelasEfd();
    g.AtribuiDb(&db);
    g.AtribuiTr(&tr);
    g.AtribuiDirBancoDeDados(VarDbImpEfd.diretorio);
    g.AtribuiNomeBancoDeDados(VarDbImpEfd.arquivo);
    g.AtribuiHost(VarDbImpEfd.servidor);
    g.AtribuiUsuarioNome(VarDbImpEfd.usuario);
    g.AtribuiUsuarioSenha(VarDbImpEfd.senha);
    g.AbreBancoDeDados();
}

void Tdmdbefd::AtualizaBancoDados() {
    if (tr.InTransaction()) tr.CommitRetaining();
}

void Tdmdbefd::FechaBancoDados() {
    ibsql_->Close();
    if (!db.Connected()) return;
    AtualizaBancoDados();
    if (tr.InTransaction()) tr.Commit();
    db.Close();
}

void Tdmdbefd::EnviaComandoDb(const QString& sql) {
    fb::Query& q = ibsql();
    q.Close();
    q.ParamCheck = false;
    q.SQL().clear();
    q.SQL() << sql;
    q.ExecSQL();
    q.Close();
}

void Tdmdbefd::ApagaDadosTabela(const QString& tabela) {
    EnviaComandoDb(QStringLiteral("delete from ") + tabela);
    const QString gen = Rotinasfirebird::NomeGenerator(tabela);
    // The test borrows the same query, which is free because EnviaComandoDb closes it after its
    // statement.
    if (Rotinasfirebird::ExisteGenerator(ibsql(), gen))
        EnviaComandoDb(QStringLiteral("set generator ") + gen + QStringLiteral(" to 0"));
}

void Tdmdbefd::ApagaTabela(const QString& tabela) { Rotinasfirebird::ApagaObjetoDb(ibsql(), tabela); }

void Tdmdbefd::EmUmaUnidade(const char* operacao, const std::function<void()>& corpo) {
    try {
        // What tr held before is not part of this unit.
        AtualizaBancoDados();
        tr.EnsureStarted();
        try {
            corpo();
            ibsql_->Close();
            tr.Commit();
            // Both ways out start a new transaction, so tr is running again whether corpo passed
            // or failed.
            tr.StartTransaction();
        } catch (...) {
            ibsql_->Close();
            if (tr.InTransaction()) tr.Rollback();
            tr.StartTransaction();
            throw;
        }
    } catch (const std::exception& e) {
        // The operation's name goes in front, as in "ERRO ROTINA Tdmdbefd::ApagaTodasTabelas: "
        // followed by the text of the first error.
        throw fb::Error(QStringLiteral("ERRO ROTINA Tdmdbefd::") + QString::fromLatin1(operacao) + QStringLiteral(": ") +
                        QString::fromUtf8(e.what()));
    }
}

void Tdmdbefd::ApagaDadosAtuais() {
    EmUmaUnidade("ApagaDadosAtuais", [this] {
        for (const QString& t : IbTabelasEfd().TabEsperadas) ApagaDadosTabela(t);
    });
}

void Tdmdbefd::ApagaTodasTabelas() {
    EmUmaUnidade("ApagaTodasTabelas", [this] {
        // No statement of this connection may still hold a table it drops.
        db.ReleaseIdleStatements();
        for (const QString& t : IbTabelasEfd().TabEsperadas) ApagaTabela(t);
    });
}

Tdmdbefd& dmdbefd() {
    // Built at the first call and destroyed at program end, where the destructor commits and
    // closes.
    static Tdmdbefd instancia;
    return instancia;
}
