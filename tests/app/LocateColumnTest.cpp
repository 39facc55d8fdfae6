#include "SaidasComDigitacao.h"
#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "common/TFrLocalizaColDBGrid.h"
#include "fb/Query.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>

namespace {

class LocateColumn : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = folder.file("t.fdb");
        db.setParams(p);
        db.Create();
        db.ExecuteImmediate("CREATE TABLE NOTA (CODIGO INTEGER, NUMERO_NOTA INTEGER, VALOR_TOTAL NUMERIC(16,2), "
                            "NOME_EMITENTE VARCHAR(40), DATA_EMISSAO DATE)");
        db.DefaultTransaction().CommitRetaining();
        db.ExecuteImmediate(QString::fromUtf8(
            "INSERT INTO NOTA VALUES (7, 123, 12.50, 'Ação Ltda', '2024-02-29')"));
        q = std::make_unique<fb::Query>(db);
        q->setSql("SELECT * FROM NOTA");
        q->Open();
        source.setDataSet(q.get());
        grid.setDataSource(&source);
        // The grid shows its columns in an order of its own.
        grid.ClearColumns();
        for (const char* f : {"VALOR_TOTAL", "CODIGO", "NOME_EMITENTE", "DATA_EMISSAO", "NUMERO_NOTA"})
            grid.AddColumn(f);
    }
    testsupport::ProgramFolder folder;
    fb::Database db;
    std::unique_ptr<fb::Query> q;
    ui::DataSource source;
    ui::DBGrid grid;
    ui::ScriptedDialogs script;
    ui::DialogsScope scope{script};
    TFrLocalizaColDBGrid w;
};

int rowOf(QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) return i;
    return -1;
}

}  // namespace

TEST_F(LocateColumn, ListsTheGridsColumnsWithTheirOwnValuesAndReturnsGridPositions) {
    w.Prepara(&grid);
    EXPECT_EQ(w.Label1->text(), "5 campos");
    EXPECT_EQ(w.ListBox1->item(0)->text(), "VALOR_TOTAL");
    EXPECT_EQ(w.Memo1->toPlainText(),
              QString::fromUtf8("VALOR_TOTAL=12,5\nCODIGO=7\nNOME_EMITENTE=Ação Ltda\nDATA_EMISSAO=29/02/2024\n"
                                "NUMERO_NOTA=123"));
    EXPECT_FALSE(w.PageControl1->TabsVisible());

    // Alphabetical order: the first name listed is CODIGO, grid position 1.
    w.CheckBox1->setChecked(true);
    w.CheckBox1Click();
    EXPECT_EQ(w.ListBox1->item(0)->text(), "CODIGO");
    w.ListBox1->setCurrentRow(0);
    EXPECT_EQ(w.ColunaEscolhida(), 1);

    QTimer::singleShot(0, &w, [&] {
        w.ListBox1->setCurrentRow(rowOf(w.ListBox1, "NUMERO_NOTA"));
        w.ListBox1DblClick();
    });
    EXPECT_EQ(w.LocalizaColuna(&grid), 4);
    EXPECT_EQ(grid.SelectedIndex(), 4);

    grid.setSelectedIndex(2);
    QTimer::singleShot(0, &w, [&] { w.FormKeyPress(QChar(27)); });
    EXPECT_EQ(w.LocalizaColuna(&grid), -1);
    EXPECT_EQ(grid.SelectedIndex(), 2);
    w.CheckBox1->setChecked(false);
}

TEST_F(LocateColumn, SearchesAndFiltersByPartOfTheNameInAnyCase) {
    w.Prepara(&grid);
    w.Edit1->setText("nota");
    w.Edit1KeyPress(QChar(13));
    EXPECT_EQ(w.ListBox1->currentItem()->text(), "NUMERO_NOTA");
    w.Edit1->setText("o");
    w.ListBox1->setCurrentRow(0);
    w.BitBtn3Click();  // next match after VALOR_TOTAL
    EXPECT_EQ(w.ListBox1->currentItem()->text(), "CODIGO");
    w.BitBtn2Click();
    EXPECT_EQ(w.ListBox1->currentItem()->text(), "VALOR_TOTAL");
    w.BitBtn2Click();
    EXPECT_EQ(script.messages().last(), QString::fromUtf8("não localizado anterior"));
    w.ListBox1->setCurrentRow(4);
    w.BitBtn3Click();
    EXPECT_EQ(script.messages().last(), QString::fromUtf8("não localizado POSTERIOR"));
    w.Edit1->setText("xyz");
    w.Edit1KeyPress(QChar(13));
    EXPECT_EQ(script.messages().last(), QString::fromUtf8("não localizado"));

    w.Edit1->setText("data");
    w.BitBtn4Click();
    ASSERT_EQ(w.ListBox1->count(), 1);
    w.ListBox1->setCurrentRow(0);
    EXPECT_EQ(w.ColunaEscolhida(), 3);
    w.Edit1->setText("xyz");
    w.BitBtn4Click();
    EXPECT_EQ(w.ListBox1->count(), 0);
    EXPECT_EQ(w.Label1->text(), "5 campos");
    w.BitBtn5Click();
    EXPECT_EQ(w.ListBox1->count(), 5);
}

TEST_F(LocateColumn, ShowsTheRowAsListAndTableAndSavesItsText) {
    w.Prepara(&grid);
    w.Edit1->setText("nome");
    w.BitBtn4Click();
    w.Button1Click();
    EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet3);
    ASSERT_EQ(w.ListBox2->count(), 1);
    EXPECT_EQ(w.ListBox2->item(0)->text(), QString::fromUtf8("NOME_EMITENTE = Ação Ltda"));
    w.BitBtn5Click();
    w.Button2Click();
    EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet4);
    ASSERT_EQ(w.StringGrid1->rowCount(), 6);
    EXPECT_EQ(w.StringGrid1->item(0, 0)->text(), "NOME DO CAMPO");
    EXPECT_EQ(w.StringGrid1->item(2, 1)->text(), "7");
    w.BitBtn8Click();
    EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet1);

    const QString arquivo = folder.file("tmp/ConteudoRegistroGrade.txt");
    script.answerSaveFile(arquivo).answerNo();
    w.Button3Click();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].defaultName, "ConteudoRegistroGrade.txt");
    EXPECT_EQ(script.shown()[0].folder, Rotinasgerais::PastaTmp());
    EXPECT_EQ(script.shown()[1].text, QString::fromUtf8("Texto gravado. Quer vê-lo?"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("VALOR_TOTAL=12,5\r\nCODIGO=7\r\nNOME_EMITENTE=A\xe7\xe3o Ltda\r\n"));
}

// A row shown in part (a value with a line wider than the box edits) is not
// saved as shown: refused before a file is asked for.
TEST_F(LocateColumn, ARowShownInPartIsNotSaved) {
    w.Prepara(&grid);
    ui::PoeTextoEditavel(w.Memo1, "NOME_EMITENTE=" + QString(70000, 'x'));
    ASSERT_FALSE(ui::TextoInteiro(w.Memo1));
    const QString arquivo = folder.file("tmp/ConteudoRegistroGrade.txt");
    script.answerSaveFile(arquivo).answerNo();
    w.Button3Click();
    EXPECT_EQ(script.messages(), QStringList{ui::RecusaTextoCortado(QStringLiteral("gravado"))});
    EXPECT_EQ(script.shown().size(), 1) << "no file asked for";
    EXPECT_FALSE(QFile::exists(arquivo));
}

namespace {

// The record's text edited on its page is typing: every way out asks, "Sim"
// runs "Salva Texto" and leaves once the file holds the edited text.
TEST_F(LocateColumn, EveryWayOutOfTheRecordsEditedTextAsksAndSimWritesWhatWasTyped) {
    w.Prepara(&grid);
    const QList<saidasdigitadas::PainelAchado> paineis = saidasdigitadas::Paineis(w);
    ASSERT_EQ(paineis.size(), 1);
    EXPECT_EQ(paineis.first().salva, w.Button3);
    EXPECT_TRUE(paineis.first().caixas.contains(w.Memo1));
    testsupport::TempFolder pasta;
    saidasdigitadas::VerificaPainelDeArquivo(w, nullptr, paineis.first(), pasta.path(), true);
}

}  // namespace
