// The ECF data module's connection on real database files: the record's
// readiness, the first opening and an opening on the file already open,
// the move to another audit's file, and the pool of 45 query pairs.

#include "TestSupport.h"
#include "fb/Catalog.h"
#include "fb/Query.h"
#include "imports/ecf/TIbTabImpTdm.h"
#include "imports/ecf/Tdmecf.h"
#include "records/TVarDb.h"
#include "ui/DataSource.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <vector>

namespace {

template <typename F>
QString Falha(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nothing raised>");
}

void Aponta(const QString& pasta, const QString& arquivo) {
    VarDbImpEcf.Limpa();
    VarDbImpEcf.diretorio = pasta;
    VarDbImpEcf.arquivo = arquivo;
    VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
}

int TabelasDoArmazem(fb::Database& db) {
    int n = 0;
    for (const QString& t : IbTabImpTdm().TabEsperadas) n += fb::catalog::TableExists(db, t) ? 1 : 0;
    return n;
}

}  // namespace

TEST(EcfDataModule, OpensOnTheNamedFileOnceAndMovesToAnotherAuditsFile) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    Tdmecf dm;

    // Not ready: no user. Nothing is opened or created.
    Aponta(pasta.path(), QStringLiteral("UM.FDB"));
    VarDbImpEcf.usuario.clear();
    EXPECT_EQ(Falha([&] { dm.AbreBancoDeDados(); }),
              QStringLiteral("ERRO ROTINA (2) Tdmecf::AbreBancoDeDados\n\n"
                             "ERRO ROTINA Tdmecf::AbreBancoDeDados\n\nVariáveis do objeto VarDbImpEcf estão vazias"));
    EXPECT_FALSE(dm.BancoConectado());
    EXPECT_FALSE(QFileInfo::exists(pasta.file(QStringLiteral("UM.FDB"))));

    // Ready with an empty server and password: the store file is made with
    // its 22 tables; a second call on the same file opens nothing.
    Aponta(pasta.path(), QStringLiteral("UM.FDB"));
    EXPECT_TRUE(dm.AbreBancoDeDados());
    ASSERT_TRUE(dm.BancoConectado());
    EXPECT_EQ(TabelasDoArmazem(dm.db), 22);
    EXPECT_FALSE(dm.AbreBancoDeDados());
    EXPECT_TRUE(dm.BancoConectado());

    // Pointed at another file while open: closed there, opened here.
    Aponta(pasta.path(), QStringLiteral("DOIS.FDB"));
    EXPECT_TRUE(dm.AbreBancoDeDados());
    EXPECT_TRUE(dm.db.params().databaseName.endsWith(QStringLiteral("DOIS.FDB"))) << dm.db.params().databaseName.toStdString();
    EXPECT_EQ(TabelasDoArmazem(dm.db), 22);

    // A record no longer ready leaves the store closed.
    VarDbImpEcf.arquivo.clear();
    EXPECT_NE(Falha([&] { dm.AbreBancoDeDados(); }), QStringLiteral("<nothing raised>"));
    EXPECT_FALSE(dm.BancoConectado());

    dm.FechaBancoDeDados();
    EXPECT_FALSE(dm.BancoConectado());
}

TEST(EcfDataModule, ThePoolLendsFortyFivePairsAndTheFortySixthBorrowerGetsNone) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    Tdmecf dm;
    Aponta(pasta.path(), QStringLiteral("POOL.FDB"));
    ASSERT_TRUE(dm.AbreBancoDeDados());
    std::vector<ui::DataSource*> pares;
    for (int i = 0; i < 45; ++i) {
        ui::DataSource* ds = dm.PegaQueryGenericoVazio();
        ASSERT_NE(ds, nullptr) << i;
        ds->DataSet()->setSql(QStringLiteral("SELECT CODIGO FROM A112_REGE12"));
        ds->DataSet()->Open();
        pares.push_back(ds);
    }
    EXPECT_EQ(dm.PegaQueryGenericoVazio(), nullptr);
    dm.FechaQueryGenerico(pares[20]);
    EXPECT_EQ(dm.PegaQueryGenericoVazio(), pares[20]);
    for (ui::DataSource* ds : pares) dm.FechaQueryGenerico(ds);
}
