// The text windows of the operations page: the table-copy window's
// remembered values, the SQL text turned into source lines, the numbered
// text files of a folder, and the launchers that open them.

#include "PrancheloFixture.h"

#include "ini/IniFile.h"
#include "tools/structure/access/TFrDlgMsaccess.h"
#include "tools/structure/pdxdbase/TFrPdxDbase.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/shell/JanelasPranchelo.h"
#include "tools/structure/shell/TFrInicial.h"
#include "tools/structure/shell/TFrTextos.h"
#include "ui/CaixaEditavel.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace pranchelo;

namespace {

TEST(TextWindows, TheTableCopyWindowShowsItsDefaultsAndKeepsWhatWasTyped) {
    pranchelotest::Ambiente a;
    TFrCopiaTextoTabs w;
    QStringList vistos;
    w.MostraModal = [&] {
        vistos = {w.EdOrigem->text(), w.EdNomeOrigem->text(), w.EdDestino->text(), w.EdNomeDestino->text()};
        w.EdOrigem->setText("/dados/origem.db");
        w.EdNomeOrigem->setText("tbClientes");
        w.EdDestino->setText("/dados/novo/destino.dbf");
        w.EdNomeDestino->setText("tbNovos");
        return 0;
    };
    w.Execute();
    EXPECT_EQ(vistos, (QStringList{a.programa.path(), "tborig", a.programa.path(), "tbdest"}));
    EXPECT_TRUE(w.BitBtn1->isEnabled()) << "it goes on to the table copy window";
    ini::IniFile cfg(CaminhoArquivosCfg());
    EXPECT_EQ(cfg.ReadString("ARQUIVOS", "dirorigem", "?"), "/dados/origem.db");
    EXPECT_EQ(cfg.ReadString("ARQUIVOS", "nomedestino", "?"), "tbNovos");

    // A new window (the next start) shows them again.
    TFrCopiaTextoTabs outra;
    outra.MostraModal = [&] {
        vistos = {outra.EdOrigem->text(), outra.EdNomeOrigem->text(), outra.EdDestino->text(),
                  outra.EdNomeDestino->text()};
        return 0;
    };
    outra.Execute();
    EXPECT_EQ(vistos, (QStringList{"/dados/origem.db", "tbClientes", "/dados/novo/destino.dbf", "tbNovos"}));

    // The destination's chooser starts in the destination's folder and
    // leaves the origin alone.
    a.dialogos.answerOpenFile("/outros/tab.db");
    outra.BtDestinoClick();
    EXPECT_EQ(a.dialogos.shown().last().folder, "/dados/novo");
    EXPECT_EQ(outra.EdDestino->text(), "/outros/tab.db");
    EXPECT_EQ(outra.EdOrigem->text(), "/dados/origem.db");
}

TEST(TextWindows, SqlLinesBecomeSourceLinesIndentedAtLeastOneBlank) {
    pranchelotest::Ambiente a;
    TFrTextos w;
    PaginaPreparaTexto* p = w.TabSheet1;
    EXPECT_EQ(p->EdRecuo->text(), "4");
    p->MemoOrigem->setPlainText("SELECT *\nFROM T");
    p->EdRecuo->setText("0");
    p->RbSt->setChecked(true);
    p->PreparaTextoClick();
    EXPECT_EQ(p->MemoPreparado->toPlainText(), " st->Add( \"SELECT *\" );\n st->Add( \"FROM T\" );");
    p->RbQqq->setChecked(true);
    p->EdRecuo->setText("2");
    p->PreparaTextoClick();
    EXPECT_EQ(p->MemoPreparado->toPlainText().split('\n').size(), 6);
    // A number that is none leaves the prepared text.
    const QString antes = p->MemoPreparado->toPlainText();
    p->EdRecuo->setText("x");
    p->PreparaTextoClick();
    EXPECT_EQ(p->MemoPreparado->toPlainText(), antes);
    EXPECT_EQ(a.dialogos.messages().size(), 1);

    // "Le Texto" cancelled changes nothing, the filter included.
    w.OpenDialog1.Filter = "antes (*.x)";
    a.dialogos.answerOpenFile(QString());
    p->LeTextoClick();
    EXPECT_EQ(p->MemoOrigem->toPlainText(), "SELECT *\nFROM T");
    EXPECT_EQ(w.OpenDialog1.Filter, "antes (*.x)");
    // Read: the origin replaced, the prepared box emptied, the path shown.
    testsupport::TempFolder pasta;
    pranchelotest::Grava(pasta.file("c.sql"), "SELECT A\r\nFROM B\r\n");
    a.dialogos.answerOpenFile(pasta.file("c.sql"));
    p->LeTextoClick();
    EXPECT_EQ(p->MemoOrigem->toPlainText(), "SELECT A\nFROM B");
    EXPECT_TRUE(p->MemoPreparado->toPlainText().isEmpty());
    EXPECT_EQ(p->LabelArquivo->text(), pasta.file("c.sql"));

    w.TabSheet1->BtSelecTudo->click();
    EXPECT_EQ(a.dialogos.messages().last(), "ainda não sei como fazer isso");
}

// A file with a line wider than the box holds is shown in part and
// prepared whole, as read, each of its lines; once the box is changed
// nothing is prepared and the prepared text stays as it was.
TEST(TextWindows, AFileShownInPartIsPreparedWholeAndRefusedOnceChanged) {
    pranchelotest::Ambiente a;
    TFrTextos w;
    PaginaPreparaTexto* p = w.TabSheet1;
    testsupport::TempFolder pasta;
    const QString longa = "SELECT '" + QString(70000, 'l') + "'";
    pranchelotest::Grava(pasta.file("longa.sql"), longa.toLatin1() + "\r\nFROM B\r\n");
    a.dialogos.answerOpenFile(pasta.file("longa.sql"));
    p->LeTextoClick();
    ASSERT_FALSE(ui::TextoInteiro(p->MemoOrigem));
    p->EdRecuo->setText("0");
    p->RbSt->setChecked(true);
    a.dialogos.clear();
    p->PreparaTextoClick();
    EXPECT_TRUE(a.dialogos.messages().isEmpty()) << a.dialogos.messages().join('|').left(200).toStdString();
    const QStringList preparado = p->MemoPreparado->toPlainText().split('\n');
    ASSERT_EQ(preparado.size(), 2);
    EXPECT_EQ(preparado[1], " st->Add( \"FROM B\" );");
    EXPECT_TRUE(preparado[0].startsWith(" st->Add( \"SELECT 'lll")) << preparado[0].left(40).toStdString();

    p->MemoPreparado->setPlainText("anterior");
    p->MemoOrigem->appendPlainText("WHERE 1 = 1");
    p->PreparaTextoClick();
    EXPECT_EQ(a.dialogos.messages(), QStringList{ui::RecusaTextoCortado("preparado")});
    EXPECT_EQ(p->MemoPreparado->toPlainText(), "anterior");
}

TEST(TextWindows, ANumberedFileIsShownAfterTwoYes) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    pranchelotest::Grava(pasta.file("QV005.TXT"), "Primeira linha\r\nsegunda\r\n");
    TFrPreparaTextos w;
    w.BtConverteDiretorioClick();
    EXPECT_EQ(w.LabelDiretorio->text(), a.programa.path());
    w.LabelDiretorio->setText(QDir::toNativeSeparators(pasta.path()));

    w.EdNumero->setText("5");
    a.dialogos.answerYes().answerYes();
    w.BtExibeLetraClick();
    EXPECT_EQ(a.dialogos.questions(),
              (QStringList{"QV005.TXT?", QDir::toNativeSeparators(pasta.file("QV005.TXT")) + "?"}));
    EXPECT_EQ(w.MemoLetra->toPlainText(), "Primeira linha\nsegunda");

    const struct {
        const char* numero;
        const char* mensagem;
    } casos[] = {{"", "indique o numero do hino ao lado"},
                 {"610", "erro: indice da lista (610)excede seu limite"},
                 {"abc", "erro: 'abc' is not a valid integer value"}};
    for (const auto& c : casos) {
        a.dialogos.clear();
        w.EdNumero->setText(c.numero);
        w.BtExibeLetraClick();
        EXPECT_EQ(a.dialogos.messages(), QStringList{c.mensagem}) << c.numero;
        EXPECT_TRUE(a.dialogos.questions().isEmpty()) << c.numero;
    }
    // The file's number with fewer than three digits is padded; more is kept.
    EXPECT_EQ(NomeArquivoNumerado(123), "QV123.TXT");
    EXPECT_EQ(NomeArquivoNumerado(7), "QV007.TXT");

    // Opening goes back to the start page.
    w.MostraModal = [] { return 0; };
    w.Execute();
    EXPECT_EQ(w.PageControl1->ActivePage(), w.TabInicio);
}

TEST(TextWindows, EveryLauncherIsLiveAndOpensItsWindow) {
    pranchelotest::Ambiente a;
    JanelasPranchelo janelas;
    FrInicial->setAttribute(Qt::WA_QuitOnClose, false);
    QStringList abertas;
    FrCopiaTextoTabs->MostraModal = [&] { abertas << "FrCopiaTextoTabs"; return 0; };
    FrPreparaTextos->MostraModal = [&] { abertas << "FrPreparaTextos"; return 0; };
    FrTextos->MostraModal = [&] { abertas << "FrTextos"; return 0; };
    Janela(FrPdxDbase)->MostraModal = [&] { abertas << "FrPdxDbase"; return 0; };
    FrDlgMsaccess->MostraModal = [&] {
        // Opened with an empty file name: the file box shows the default.
        abertas << "FrDlgMsaccess " + FrDlgMsaccess->Edit1->text();
        return 0;
    };
    for (const char* b : {"Button1", "Button2", "Button3", "BitBtn3", "BitBtn1"}) {
        QPushButton* botao = FrInicial->Botao(b);
        ASSERT_NE(botao, nullptr) << b;
        EXPECT_TRUE(botao->isEnabled()) << b;
        botao->click();
    }
    EXPECT_EQ(abertas, (QStringList{"FrCopiaTextoTabs", "FrPreparaTextos", "FrTextos", "FrDlgMsaccess C:\\", "FrPdxDbase"}));
    EXPECT_EQ(FrInicial->Botao("Button2")->text(), "Janela Prepara Textos");
    // The Firebird workbench, the MySQL dialog and the project register are too.
    for (const char* b : {"BitBtn2", "BitBtn4", "BitBtn5"}) EXPECT_TRUE(FrInicial->Botao(b)->isEnabled()) << b;
    EXPECT_EQ(FrInicial->Botao("BitBtn1")->text(), "Paradox e D&base");
}

}  // namespace
