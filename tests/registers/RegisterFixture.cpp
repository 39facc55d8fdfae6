/*
 * Gives each test its own copy of the application database in a temporary folder, opened with a
 * transaction already started. The query module is published through the global dmarquivosapl, and
 * the texts for the message window are collected in relatos. Sql commits but keeps the
 * transaction, so Coluna, and the readers built on it, can go on at once. TearDown undoes the
 * steps of SetUp in reverse order.
 */
#include "RegisterFixture.h"

#include "ModelosBanco.h"
#include "common/TFrMensBrevanton2.h"
#include "db/application/TIbTabFiscalApl.h"
#include "fb/Query.h"

#include <QFile>

namespace {

const QString kSenha = QStringLiteral("masterkey");

TFrMensBrevanton2::Relator relatorAnterior;

}  // namespace

void RegisterTest::SetUp() {
    programa = std::make_unique<testsupport::ProgramFolder>();
    scope = std::make_unique<ui::DialogsScope>(dialogs);
    const QString arquivo = programa->file(QStringLiteral("APL.GDB"));
    ASSERT_TRUE(CopiaAplicacaoModelo(programa->path(), QStringLiteral("APL.GDB")));
    fb::ConnectParams p;
    p.databaseName = arquivo;
    p.password = kSenha;
    db.setParams(p);
    db.Open();
    db.DefaultTransaction().StartTransaction();
    dm = std::make_unique<Tdmarquivosapl>();
    dm->AtribuiDb(&db, &db.DefaultTransaction());
    dmarquivosapl = dm.get();
    relatorAnterior = TFrMensBrevanton2::DefineRelator(
        [this](const QString& m, const QStringList&, const QString&) { relatos << m; });
}

void RegisterTest::TearDown() {
    // The recorder holds this fixture's pointer, so it must be replaced before the fixture goes
    // away.
    TFrMensBrevanton2::DefineRelator(relatorAnterior);
    dmarquivosapl = nullptr;
    dm.reset();
    if (db.Connected()) {
        // The transaction is ended before its connection closes.
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        db.Close();
    }
    scope.reset();
    programa.reset();
}

void RegisterTest::Sql(const QString& s) {
    db.ExecuteImmediate(s);
    db.DefaultTransaction().CommitRetaining();
}

QStringList RegisterTest::Coluna(const QString& select, const QString& campo) {
    fb::Query q(db, &db.DefaultTransaction());
    q.setSql(select);
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(campo).AsString();
    q.Close();
    return r;
}

QString RegisterTest::Valor(const QString& select, const QString& campo) {
    const QStringList v = Coluna(select, campo);
    return v.isEmpty() ? QString() : v.first();
}

int RegisterTest::Conta(const QString& tabela) {
    return Valor(QStringLiteral("SELECT COUNT(*) N FROM ") + tabela, QStringLiteral("N")).toInt();
}

int RegisterTest::Generator(const QString& tabela) {
    // A step of 0 reads the generator without advancing it.
    return Valor(QStringLiteral("SELECT GEN_ID(GEN_") + tabela + QStringLiteral(", 0) G FROM RDB$DATABASE"),
                 QStringLiteral("G"))
        .toInt();
}
