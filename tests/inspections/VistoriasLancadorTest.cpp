// The inspection window reached from the main window's "VISTORIAS": it
// opens the application database, shows the open processes on its list
// page, closes the database when it closes and is destroyed; the facade
// attaches the connection again, so the intimation window opened next from
// the main window lists its intimations.

#include "ModelosBanco.h"
#include "TestSupport.h"

#include "app/TFrInicial.h"
#include "common/TFrMensBrevanton2.h"
#include "inspections/Triagemoutros.h"
#include "db/application/Tdmdbapl.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "inspections/TFrAaIntima.h"
#include "inspections/TFrVistorias2.h"
#include "common/Geralbrevanton_4.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Fixture for the way in from the main window. It works on the program's real database modules
// over a copied model database, hangs them on the global pointers the windows use, and collects
// reported messages in relatos. Each global it changes gets its former value or null back in
// TearDown.
class VistoriasLancador : public ::testing::Test {
protected:
    void SetUp() override {
        dadosAnterior = DadosNaPastaAplicacao;
        DadosNaPastaAplicacao = true;
        // DefineRelator hands back the former reporter, which TearDown restores. The new one
        // captures this and must not stay installed after the fixture is gone.
        relatorAnterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList&, const QString&) { relatos << m; });
        apl = std::make_unique<Tdmdbapl>();
        dmdbapl = apl.get();
        apl->MostraErro = [this](const QString& m) { relatos << m; };
        // A request to end the application is only counted, so a test can state that none was
        // made.
        apl->EncerraAplicacao = [this] { ++encerramentos; };
        const QFileInfo arquivo(apl->CaminhoBancoDeDados());
        // The folder must exist before the model database is copied into it.
        QDir().mkpath(arquivo.absolutePath());
        ASSERT_TRUE(CopiaAplicacaoModelo(arquivo.absolutePath(), arquivo.fileName()));
        arq = std::make_unique<Tdmarquivosapl>();
        arq->AtribuiModuloApl(apl.get());
        dmarquivosapl = arq.get();
        // Open, as after ENTRAR.
        apl->AbreBancoDeDados();
        ASSERT_TRUE(apl->db.Connected()) << relatos.join(" | ").toStdString();
        // Process 400 has CONTROLE 1, is concluded and must stay off the list. 300 is entered
        // before 100, and intimation 8 before 2, so that the expected order cannot come from the
        // order of entry.
        for (const char* s :
             {"INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
              "COD_SITUACAO) VALUES ('300', 1, 1, 1, 1, 1, 1, 1)",
              "INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
              "COD_SITUACAO, CONTROLE) VALUES ('400', 1, 1, 1, 1, 1, 1, 1, 1)",
              "INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
              "COD_SITUACAO) VALUES ('100', 1, 1, 1, 1, 1, 1, 1)",
              "INSERT INTO AA_INTIMA_CAD10_CAD (CODIGO) VALUES (8)", "INSERT INTO AA_INTIMA_CAD10_CAD (CODIGO) VALUES (2)"})
            apl->EnviaComando(QString::fromUtf8(s));
    }
    void TearDown() override {
        // Deleting a null pointer does nothing, so this also serves the tests that end with the
        // window already destroyed. The windows go first, while the modules behind their queries
        // still exist.
        delete FrVistorias2;
        delete FrAaIntima;
        // Each global is cleared before its module is destroyed, and arq goes before apl, the
        // module it was given in SetUp.
        dmarquivosapl = nullptr;
        arq.reset();
        // One test leaves the database closed, so it is closed here only when still attached.
        if (apl->db.Connected()) apl->FechaBancoDeDados();
        dmdbapl = nullptr;
        apl.reset();
        TFrMensBrevanton2::DefineRelator(relatorAnterior);
        DadosNaPastaAplicacao = dadosAnterior;
    }
    // Reads one column by running through the grid's own query, which leaves the cursor past the
    // last row. A grid without a query, or with one that is not active, gives an empty list.
    static QStringList Coluna(ui::DBGrid* g, const char* coluna) {
        QStringList r;
        fb::Query* q = g->DataSet();
        if (q && q->Active())
            for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(QLatin1String(coluna)).AsString().trimmed();
        return r;
    }

    // Members are destroyed in reverse order: pasta outlives the modules, and escopo ends before
    // the dialogos it was built on.
    testsupport::ProgramFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QStringList relatos;
    TFrMensBrevanton2::Relator relatorAnterior;
    std::unique_ptr<Tdmdbapl> apl;
    std::unique_ptr<Tdmarquivosapl> arq;
    int encerramentos = 0;
    bool dadosAnterior = false;
};

TEST_F(VistoriasLancador, VistoriasOpensTheListAndClosingItClosesTheDatabaseThatIntimacoesAttachesAgain) {
    QString pagina, painel2;
    QStringList numeros;
    bool conectado = false;
    // Created here and put in the global beforehand, so that the main window's button shows this
    // window with the hook set below.
    FrVistorias2 = new TFrVistorias2;
    // Takes the place of the modal loop: it looks at the window while it counts as shown, presses
    // the closing button and returns the result. The findings go into locals because the window no
    // longer exists when click() returns.
    FrVistorias2->MostraModal = [&] {
        pagina = FrVistorias2->PageControl1->ActivePage()->objectName();
        numeros = Coluna(FrVistorias2->DBGrid1, "NUMERO_TALPO");
        painel2 = FrVistorias2->findChild<QLabel*>("StatusPanel2")->text();
        conectado = apl->db.Connected();
        FrVistorias2->BitBtn1Click();
        return FrVistorias2->result();
    };
    TFrInicial inicial;
    ASSERT_TRUE(inicial.ButtonVistorias->isEnabled());
    inicial.ButtonVistorias->click();
    EXPECT_EQ(pagina, "TabSheet1");
    EXPECT_EQ(numeros, (QStringList{"100", "300"}));
    EXPECT_TRUE(conectado);
    EXPECT_EQ(painel2, apl->CaminhoBancoDeDados());
    // Destroyed; the database it closed is attached again for the others.
    EXPECT_EQ(FrVistorias2, nullptr);
    EXPECT_TRUE(apl->db.Connected());
    // No query is still taken from the pool, so the window gave back those it had used.
    EXPECT_EQ(arq->pool().Ocupados(), 0);

    // The second window is the proof that the new connection works: its list could not be filled
    // from a closed database.
    FrAaIntima = new TFrAaIntima;
    QStringList intimacoes;
    FrAaIntima->MostraModal = [&] {
        intimacoes = Coluna(FrAaIntima->DBGrid1, "CODIGO");
        FrAaIntima->reject();
        return FrAaIntima->result();
    };
    inicial.ButtonIntimacoes->click();
    EXPECT_EQ(intimacoes, (QStringList{"2", "8"}));
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join(" | ").toStdString();
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join(" | ").toStdString();
    EXPECT_EQ(encerramentos, 0);
}

TEST_F(VistoriasLancador, TheWindowClosesTheApplicationDatabaseWhenItCloses) {
    // Run directly with Execute(), not through the main window or AbreVistorias2(). The database
    // therefore stays closed afterwards, which shows that attaching it again is not the window's
    // own doing.
    TFrVistorias2 w;
    bool conectado = false;
    w.MostraModal = [&] {
        conectado = apl->db.Connected();
        w.reject();
        return w.result();
    };
    w.Execute();
    EXPECT_TRUE(conectado);
    EXPECT_FALSE(apl->db.Connected());
    EXPECT_EQ(w.DBGrid1->dataSource(), nullptr);
}

TEST_F(VistoriasLancador, AFailureWhileTheWindowIsShownStillDestroysItAndGivesTheConnectionBack) {
    FrVistorias2 = new TFrVistorias2;
    // The return type is written out because a lambda that only throws would be deduced as void
    // and would not fit a hook that returns int.
    FrVistorias2->MostraModal = []() -> int { throw std::runtime_error("falha na janela"); };
    try {
        AbreVistorias2();
        // Reached only when nothing was thrown; the caller must see the original exception, not
        // have it swallowed by the clean-up.
        ADD_FAILURE() << "nada lançado";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "falha na janela");
    }
    EXPECT_EQ(FrVistorias2, nullptr);
    EXPECT_TRUE(apl->db.Connected());
    EXPECT_EQ(arq->pool().Ocupados(), 0);
}

}  // namespace
