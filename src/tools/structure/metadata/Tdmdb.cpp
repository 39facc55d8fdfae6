#include "tools/structure/metadata/Tdmdb.h"

#include "tools/structure/shell/IniArquivos.h"

namespace pranchelo {

Tdmdb* dmdb = nullptr;
TDM1* DM1 = nullptr;
TDmCriaInterb* DmCriaInterb = nullptr;

namespace {

QStringList LinhasLogin(const char* usuario, const char* senha) {
    return {QString::fromLatin1(usuario) + QStringLiteral("=SYSDBA"),
            QString::fromLatin1(senha) + QLatin1Char('=') + SenhaAdministrador()};
}

}  // namespace

void AplicaParametros(fb::Database& db, const QString& nome, const QStringList& linhas) {
    fb::ConnectParams p = db.params();
    p.databaseName = nome;
    p.user.clear();
    p.password.clear();
    p.dialect = 3;
    for (const QString& linha : linhas) {
        const int igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0) continue;
        const QString chave = linha.left(igual).trimmed().toUpper();
        const QString valor = linha.mid(igual + 1);
        if (chave == QLatin1String("USER_NAME")) p.user = valor;
        else if (chave == QLatin1String("PASSWORD")) p.password = valor;
    }
    db.setParams(p);
}

// ------------------------------------------------------------------ Tdmdb

Tdmdb::Tdmdb() {
    qr.setObjectName(QStringLiteral("qr"));
    ibsql.setObjectName(QStringLiteral("ibsql"));
}

Tdmdb::~Tdmdb() = default;

void Tdmdb::AbreBancoDeDados() {
    if (db.Connected()) {
        CommitRetaining();
        if (tr.InTransaction()) tr.Commit();
        db.Close();
    }
    Parametros = LinhasLogin("USER_NAME", "PASSWORD");
    AplicaParametros(db, CaminhoDb, Parametros);
    db.Open();
    tr.StartTransaction();
}

void Tdmdb::AbreSeFechado() {
    if (!db.Connected()) AbreBancoDeDados();
}

void Tdmdb::CommitRetaining() {
    if (tr.InTransaction()) tr.CommitRetaining();
}

void Tdmdb::FechaBancoDeDados() {
    CommitRetaining();
    // The retained context holds nothing uncommitted any more.
    if (tr.InTransaction()) tr.Rollback();
    db.Close();
}

// ------------------------------------------------------------------- TDM1

TDM1::TDM1() : ParametrosDb1(LinhasLogin("user_name", "password")) {
    AplicaParametros(db1, QString(), ParametrosDb1);
}

// ---------------------------------------------------------- TDmCriaInterb

TDmCriaInterb::TDmCriaInterb() = default;

}  // namespace pranchelo
