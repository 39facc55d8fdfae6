// The application maintenance window's page of inspections from another
// database: a second copy of the model application database made by the test
// holds processes and tables of its own, and everything the page lists must
// come from it, not from the application database.

#include "LinhasTeste.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "audit/TFrAjustaDbBancos.h"
#include "db/application/TdmArqOutrosDbs.h"
#include "db/application/Tdmdbapl.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/Tdmoutrodb.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

using linhasteste::Executa;
using linhasteste::Erro;
using linhasteste::Insere;

namespace {

class Vistorias : public ::testing::Test {
protected:
    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("OUTRO.GDB")));
        fb::ConnectParams p = apl.db.params();
        p.databaseName = pasta.file(QStringLiteral("APL.GDB"));
        apl.db.setParams(p);
        apl.db.Open();
        apl.tr.StartTransaction();
        consultas.AtribuiModuloApl(&apl);
        outroArquivo = pasta.file(QStringLiteral("OUTRO.GDB"));
        fb::Database outra;
        {
            fb::ConnectParams po = outra.params();
            po.databaseName = outroArquivo;
            outra.setParams(po);
            outra.Open();
        }
        // The application database has a process of its own, which the page
        // must never show.
        Processo(apl.db, 900, -1);
        // The other database: two open processes and a concluded one, a
        // table of its own, one whose name is kept in mixed case, a view.
        Processo(outra, 12, -1);
        Processo(outra, 11, 1);
        Processo(outra, 10, -1);
        Executa(outra, QStringLiteral("CREATE TABLE EXTRA_OUTRO (CODIGO INTEGER)"));
        Executa(outra, QStringLiteral("CREATE TABLE \"VIST_Misto\" (CODIGO INTEGER, NOME VARCHAR(10))"));
        Executa(outra, QStringLiteral("INSERT INTO \"VIST_Misto\" VALUES (1, 'UM')"));
        Executa(outra, QStringLiteral("INSERT INTO \"VIST_Misto\" VALUES (2, 'DOIS')"));
        Executa(outra, QStringLiteral("CREATE VIEW VIST_VISAO AS SELECT CODIGO FROM \"VIST_Misto\""));
        outra.Close();
        w = std::make_unique<TFrAjustaDbApl>();
        w->AtribuiModulos(&apl, &consultas);
        w->AtribuiOutroDb(&outro);
    }
    void TearDown() override {
        w.reset();
        consultas.AtribuiDb(nullptr, nullptr);
        escopo.reset();
    }
    // A process numbered numero; controle < 0 leaves CONTROLE empty.
    static void Processo(fb::Database& db, int numero, int controle) {
        Insere(db, QStringLiteral("VIST_PROC_CAD2"), numero);
        if (controle >= 0)
            Executa(db, QStringLiteral("UPDATE VIST_PROC_CAD2 SET CONTROLE = %1 WHERE NUMERO_TALPO = '%2'")
                            .arg(controle)
                            .arg(numero));
    }
    void Abre() {
        dialogos.answerYes().answerOpenFile(outroArquivo);
        w->ButtonImportaVistClick();
    }
    static QStringList Coluna(ui::DBGrid* g, const QString& campo) {
        QStringList r;
        if (!g->dataSource()) return r;
        fb::Query& q = *g->dataSource()->DataSet();
        for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(campo).AsString().trimmed();
        return r;
    }
    static QStringList Itens(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    int Livres() {
        int n = 0;
        for (int i = 1; i <= TdmArqOutrosDbs::NumeroPares; ++i) n += w->ArqOutroDb().Qr(i).Active() ? 0 : 1;
        return n;
    }

    testsupport::ProgramFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    Tdmdbapl apl;
    Tdmarquivosapl consultas;
    Tdmoutrodb outro;
    QString outroArquivo;
    std::unique_ptr<TFrAjustaDbApl> w;
};

TEST_F(Vistorias, ListsTheOtherDatabasesProcessesUnderTheFilter) {
    Abre();
    EXPECT_EQ(w->Label7->text(),
              QStringLiteral("IMPORTA DE ") + QDir::toNativeSeparators(pasta.path() + QLatin1Char('/')) +
                  QStringLiteral("OUTRO.GDB"));
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabImporta);
    EXPECT_EQ(w->PageControl7->ActivePage(), w->TabProcessos);
    struct Caso {
        int filtro;
        QStringList processos;  // by process number
    };
    const Caso casos[] = {
        {0, {"10", "12"}},        // not concluded: CONTROLE empty
        {1, {"11"}},              // concluded
        {2, {"10", "11", "12"}},  // all
        {0, {"10", "12"}},
    };
    for (const Caso& c : casos) {
        w->FiltroProcessos->button(c.filtro)->click();
        EXPECT_EQ(Coluna(w->DBGrid3, QStringLiteral("NUMERO_TALPO")), c.processos) << c.filtro;
    }
}

TEST_F(Vistorias, ListsTheOtherDatabasesTablesWithAndWithoutTheTick) {
    Abre();
    w->Button21Click();
    EXPECT_EQ(w->PageControl7->ActivePage(), w->TabTabelasOutroDb);
    const QStringList soVistorias = Itens(w->ListBox4);
    ASSERT_FALSE(soVistorias.isEmpty());
    for (const QString& t : soVistorias) EXPECT_TRUE(t.contains(QLatin1String("VIST_"))) << t.toStdString();
    EXPECT_TRUE(soVistorias.contains(QStringLiteral("VIST_Misto")));
    EXPECT_TRUE(soVistorias.contains(QStringLiteral("VIST_PROC_CAD2")));
    // A view is no table.
    EXPECT_FALSE(soVistorias.contains(QStringLiteral("VIST_VISAO")));

    w->CheckBox1->click();
    const QStringList todas = Itens(w->ListBox4);
    EXPECT_TRUE(todas.contains(QStringLiteral("EXTRA_OUTRO")));
    EXPECT_TRUE(todas.contains(QStringLiteral("ZUF_DAE")));
    EXPECT_FALSE(todas.contains(QStringLiteral("VIST_VISAO")));
    QStringList ordenadas = todas;
    ordenadas.sort();
    EXPECT_EQ(todas, ordenadas);
    EXPECT_EQ(todas, w->ListaTabelasOutroDb);
    // The page stays where it is.
    EXPECT_EQ(w->PageControl7->ActivePage(), w->TabTabelasOutroDb);
}

TEST_F(Vistorias, ADoubleClickShowsTheOtherDatabasesRowsAndReturnGivesTheQueriesBack) {
    Abre();
    // The process list holds one query.
    EXPECT_EQ(Livres(), TdmArqOutrosDbs::NumeroPares - 1);
    w->Button21Click();
    // Nothing chosen: nothing happens.
    w->ListBox4->setCurrentRow(-1);
    w->ListBox4DblClick();
    EXPECT_TRUE(w->Label6->text().isEmpty());

    for (const char* nome : {"VIST_Misto", "EXTRA_OUTRO", "VIST_Misto"}) {
        if (w->ListBox4->findItems(QLatin1String(nome), Qt::MatchExactly).isEmpty()) w->CheckBox1->click();
        w->ListBox4->setCurrentItem(w->ListBox4->findItems(QLatin1String(nome), Qt::MatchExactly).first());
        w->ListBox4DblClick();
        EXPECT_EQ(w->Label6->text(), QLatin1String(nome));
    }
    // Rows of the other database's table, which the application database
    // does not have.
    EXPECT_EQ(Coluna(w->DBGrid13, QStringLiteral("NOME")), (QStringList{"UM", "DOIS"}));
    // One query for the processes, one for the rows: no more.
    EXPECT_EQ(Livres(), TdmArqOutrosDbs::NumeroPares - 2);

    // Back on the first page every query is free again, the rows' too.
    w->BitBtn16Click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabPrincipal);
    EXPECT_EQ(Livres(), TdmArqOutrosDbs::NumeroPares);
    EXPECT_EQ(w->DBGrid13->dataSource(), nullptr);
}

TEST_F(Vistorias, TheImportStepAsksAndStops) {
    Abre();
    w->FiltroProcessos->button(2)->click();
    w->DBGrid3->selectAll();
    const QString antes = linhasteste::Valor(apl.db, QStringLiteral("SELECT COUNT(*) FROM VIST_PROC_CAD2"));
    dialogos.answerNo();
    w->Button20Click();
    EXPECT_TRUE(dialogos.messages().isEmpty());
    dialogos.answerYes();
    w->Button20Click();
    EXPECT_EQ(dialogos.questions().last(), QStringLiteral("importa os registros abaixo selecionados?"));
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("prosseguir daqui")});
    EXPECT_EQ(linhasteste::Valor(apl.db, QStringLiteral("SELECT COUNT(*) FROM VIST_PROC_CAD2")), antes);
}

TEST_F(Vistorias, AMissingFileOrANoLeavesThePageUnopened) {
    // No: not even the file dialog.
    dialogos.answerNo();
    w->ButtonImportaVistClick();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_EQ(dialogos.shown().size(), 1);
    // Cancelled dialog.
    dialogos.answerYes().answerOpenFile(QString());
    w->ButtonImportaVistClick();
    // A file typed into the dialog that is not there.
    dialogos.answerYes().answerOpenFile(pasta.file(QStringLiteral("NAOHA.GDB")));
    const QString erro = Erro([&] { w->ButtonImportaVistClick(); });
    EXPECT_TRUE(erro.contains(QStringLiteral("não encontrado"))) << erro.toStdString();
    EXPECT_EQ(w->Label7->text(), QStringLiteral("IMPORTA vistorias de outro DB"));
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabPrincipal);
    EXPECT_EQ(w->DBGrid3->dataSource(), nullptr);
}

}  // namespace
