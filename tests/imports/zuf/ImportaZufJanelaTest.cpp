// The ZUF import window's first page, offscreen, with scripted dialogs and
// a temporary application database: the path a user takes (choose a file,
// watch the listing, read the summary, try the same file again), a cancel
// from the window while the run's thread reads, the open dialog cancelled,
// and Esc.
#include "AplicacaoTeste.h"
#include "GravacaoQueFalha.h"
#include "imports/zuf/TFrImportaZufApl.h"
#include "ini/IniFile.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"
#include "ui/CaixaEditavel.h"
#include "text/TextoNaJanela.h"
#include "fb/Query.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using Kind = ui::ScriptedDialogs::Kind;

// Every test here gets a window of its own, a settings file and a private copy of the extract. The
// window reaches the database through two hooks and the global application object through
// dmarquivosapl, so SetUp and TearDown must set and undo these in matching order.
class JanelaZuf : public Aplicacao {
protected:
    void SetUp() override {
        Aplicacao::SetUp();
        // An ASSERT that fails inside the base SetUp returns from that function alone. Without
        // this check the window would be built over an application that was not fully set up.
        if (HasFatalFailure()) return;
        // The global is borrowed for the length of the test: the earlier pointer is kept so
        // TearDown can put it back for whatever runs next in the same process.
        aplAnterior = dmarquivosapl;
        dmarquivosapl = &dm;
        // The settings file of the test's own program folder.
        ini = std::make_unique<ini::IniFile>(programa.file(QStringLiteral("brevanton.ini")));
        // dm receives a plain pointer while the fixture keeps the ownership, which is why TearDown
        // takes it back before the fixture's members are destroyed.
        dm.AtribuiIni(ini.get());
        janela = std::make_unique<TFrImportaZufApl>();
        janela->ParametrosBanco = [this] { return apl.params(); };
        // The return type is spelled out because a lambda would otherwise deduce a value and try
        // to copy the database. The window has to work on the fixture's own connection.
        janela->Banco = [this]() -> fb::Database& { return apl; };
        // The extract is copied into the temporary folder, so the folder the open dialog remembers
        // after an import is one the tests can predict, as the second import of the first test
        // checks.
        arquivo = pasta.file(QStringLiteral("extrato.txt"));
        ASSERT_TRUE(QFile::copy(testsupport::fixturePath(QStringLiteral("zuf/importacao_extrato.txt")), arquivo));
    }
    void TearDown() override {
        // The window goes first, while the objects its hooks refer to still exist. Left to the
        // destructor it would outlive the settings file, because members are destroyed in reverse
        // order of declaration and janela is declared before ini.
        janela.reset();
        dm.AtribuiIni(nullptr);
        dmarquivosapl = aplAnterior;
        Aplicacao::TearDown();
    }
    // Ends the current transaction and opens another, so the next reads see what was committed
    // elsewhere in the meantime; a transaction with a stable view would go on showing the old
    // rows. Anything pending on this connection is committed, not dropped.
    void Renova() {
        apl.DefaultTransaction().Commit();
        apl.DefaultTransaction().StartTransaction();
    }
    // Counts the rows of one table in a fresh transaction, so a test can call it straight after a
    // run of the window. The name goes into the SQL text as it is, hence the literals passed by
    // the callers.
    int Conta(const char* tabela) {
        Renova();
        return Valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela)).toInt();
    }
    QStringList Lista() const {
        QStringList r;
        for (int i = 0; i < janela->ListBox1->count(); ++i) r << janela->ListBox1->item(i)->text();
        return r;
    }
    // The transcript of dialogs keeps growing until it is cleared, so a test notes its size before
    // an action and reads from there. Entries of every kind are returned, file dialogs included:
    // with 3 entries before, a new open dialog is entry 3 and the messages after it start at 4.
    QStringList MostradosDesde(int inicio) const {
        QStringList r;
        const auto& s = dialogos.shown();
        for (int i = inicio; i < s.size(); ++i) r << s[i].text;
        return r;
    }

    // One text per row of a grid: the given fields joined by '|'.
    static QStringList Linhas(ui::DBGrid* g, const QStringList& campos) {
        QStringList r;
        // A grid without a query gives the same empty list as a query without rows. Tests that
        // care about the difference check dataSource() as well.
        if (!g->dataSource()) return r;
        fb::Query& q = *g->dataSource()->DataSet();
        // This walks the grid's own query and leaves its cursor at the end. A test that opens a
        // row afterwards has to place the cursor again with First, Next or Last.
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            for (const QString& c : campos) v << q.FieldByName(c).AsString();
            r << v.join(QLatin1Char('|'));
        }
        return r;
    }
    // Chooses an entry as a double click would. The name must match the text shown, in full and
    // once, so an entry the list shows cut cannot be chosen by its whole text. A failed ASSERT
    // leaves this helper but not the calling test.
    static void Escolhe(QListWidget* l, const QString& nome) {
        const auto achados = l->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << nome.toStdString();
        // The entry is made current before the signal goes out, so a handler finds it whether it
        // reads the signal's argument or the list's current item.
        l->setCurrentItem(achados.first());
        emit l->itemDoubleClicked(achados.first());
    }
    // Gives the position of a field among the grid's columns, or -1 when no column shows it.
    // Callers assert that it is not negative before they emit a title click with it.
    static int ColunaDe(ui::DBGrid* g, const char* campo) {
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Column(i).FieldName() == QLatin1String(campo)) return i;
        return -1;
    }
    // Imports the fixture, then a second file of one 2072 line, through the
    // window's button.
    void DoisLotes() {
        dialogos.answerOpenFile(arquivo);
        janela->Button1->click();
        // A failure here ends only this helper, and the test that called it runs on, so later
        // failures in that test may be mere consequences of this one.
        ASSERT_TRUE(janela->Resumo.gravada) << janela->Resumo.falha.toStdString();
        const QString outro = pasta.file(QStringLiteral("outro.txt"));
        QFile f(outro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The header carries ZUF-0002 because a file whose identity is already in the database is
        // refused, and the fixture's is ZUF-0001. It has the same 20 fields as the fixture's
        // header: the code, two texts, A1 to A9 and B1 to B8.
        f.write("\"1000\",\"OUTRO\",\"ZUF-0002\",\"A1\",\"A2\",\"A3\",\"A4\",\"A5\",\"A6\",\"A7\",\"A8\",\"A9\","
                "\"B1\",\"B2\",\"B3\",\"B4\",\"B5\",\"B6\",\"B7\",\"B8\"\r\n"
                "\"2072\",\"201\",\"ED-9\",\"2026-02-01\",\"OUTRO LOTE\"\r\n");
        f.close();
        dialogos.answerOpenFile(outro);
        janela->Button1->click();
        ASSERT_TRUE(janela->Resumo.gravada) << janela->Resumo.falha.toStdString();
        // Tests built on this helper write the batch codes 1 and 2 straight into their SQL and
        // expectations, so the numbering is made certain here.
        ASSERT_EQ(janela->Resumo.lote, 2);
        Renova();
        // The dialogs of the two imports are dropped, so the tests can count theirs from zero.
        dialogos.clear();
    }

    std::unique_ptr<TFrImportaZufApl> janela;
    // Not owned: it is the value dmarquivosapl had before SetUp, null included.
    Tdmarquivosapl* aplAnterior = nullptr;
    std::unique_ptr<ini::IniFile> ini;
    QString arquivo;
};

TEST_F(JanelaZuf, AFileImportsWithItsListingAndTheSameFileAgainIsRefusedNamingItsIdentity) {
    dialogos.answerOpenFile(arquivo);
    janela->Button1->click();
    ASSERT_TRUE(janela->Resumo.gravada) << janela->Resumo.falha.toStdString();
    // The three are the file chooser, the summary and the closing message, in that order. An extra
    // or missing dialog would shift the indexes used below.
    ASSERT_EQ(dialogos.shown().size(), 3);
    EXPECT_EQ(dialogos.shown()[0].kind, Kind::OpenFile);
    // Nothing has been imported with this settings file yet, so no folder is proposed. The second
    // attempt further down shows the folder that the first one left behind.
    EXPECT_EQ(dialogos.shown()[0].folder, QString());
    EXPECT_TRUE(dialogos.shown()[1].text.startsWith(QStringLiteral("arquivo: ") + arquivo + QLatin1Char('\n')));
    EXPECT_TRUE(dialogos.shown()[1].text.contains(QStringLiteral("\nresumo gravado em ")));
    EXPECT_EQ(dialogos.shown()[2].text, QStringLiteral("operação concluída"));

    // Nine entries: the header line and eight begin lines. The header's text goes back between
    // quotes because it holds a blank, while ZUF-0001 and the other fields stand bare; the memo
    // checked next shows the same text without quotes.
    EXPECT_EQ(Lista(), QStringList({"1000,\"ARQUIVO TESTE\",ZUF-0001,A1,A2,A3,A4,A5,A6,A7,A8,A9,B1,B2,B3,B4,B5,B6,B7,B8",
                                    "2021,CONTADORES", "2071,EDITAIS", "2091,HABILITACAO --> não proc",
                                    "2061,ESPECIAIS --> não proc", "2721,DAE", "2101,TITULARES --> não proc",
                                    "2011,CONTRIBUINTES", "2481,PAGAMENTOS --> não proc"}));
    EXPECT_EQ(janela->Memo1->toPlainText().split(QLatin1Char('\n')).first(), QStringLiteral("1000,ARQUIVO TESTE"));
    EXPECT_EQ(janela->Memo1->toPlainText().split(QLatin1Char('\n')).size(), 9);
    EXPECT_EQ(janela->LabelLinhas->text(), QStringLiteral("40"));
    EXPECT_EQ(janela->Label1->text(), QDir::toNativeSeparators(arquivo));
    EXPECT_EQ(janela->CodigoImp, QString::number(janela->Resumo.lote));
    EXPECT_FALSE(janela->BtCancela->isVisible());
    EXPECT_EQ(Conta("ZUF_EDITALCONTRIB"), 4);

    // Again: the dialog starts in the file's folder, one message names the
    // identity, and nothing more is written.
    const int antes = int(dialogos.shown().size());
    dialogos.answerOpenFile(arquivo);
    janela->Button1->click();
    EXPECT_EQ(dialogos.shown()[antes].folder, QDir::toNativeSeparators(pasta.path()) + QDir::separator());
    EXPECT_EQ(MostradosDesde(antes + 1),
              QStringList({QStringLiteral("arquivo zuf \n(") + arquivo + QStringLiteral(")\n já foi importado\n\nZUF-0001"),
                           QStringLiteral("operação cancelada")}));
    // The refusal must come before anything is stored: still one batch row, the one from the first
    // import.
    EXPECT_EQ(Conta("ZUF00_CADIMPORTA"), 1);
    EXPECT_EQ(Lista().size(), 9);
}

TEST_F(JanelaZuf, CancelWhileTheThreadReadsLeavesNothingAndNoClosingMessage) {
    // The hook runs for the lines read and receives their number. Cancelling at 20 of the file's
    // 40 lines hits the run midway, when there is already work to be undone.
    janela->AoLerLinha = [this](ImportacaoZuf&, int n) {
        if (n == 20) janela->CancelaClick();
    };
    dialogos.answerOpenFile(arquivo);
    janela->Button1->click();
    EXPECT_TRUE(janela->Resumo.interrompida);
    // Batch row, raw lines and header are counted apart, since a run stopped midway could leave
    // rows in one of them while the others look untouched.
    EXPECT_EQ(Conta("ZUF00_CADIMPORTA"), 0);
    EXPECT_EQ(Conta("ZUF_XX999_NAOIMP"), 0);
    EXPECT_EQ(Conta("ZUF01_ID_ARQ_ZUF"), 0);
    // messages() leaves the file chooser out, so one entry means the interruption notice came
    // alone, with neither "operação concluída" nor "operação cancelada" after it.
    const QStringList m = dialogos.messages();
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].contains(QStringLiteral("importação interrompida: nada foi gravado")));
    EXPECT_TRUE(janela->CodigoImp.isEmpty());
    // After a cancelled run the user must be able to start another from the same window.
    EXPECT_TRUE(janela->Button1->isEnabled());
}

TEST_F(JanelaZuf, TheRawLinesOfEveryBatchAreShownByBatchAndKeyAndTheirQueryGivenBack) {
    dialogos.answerOpenFile(arquivo);
    janela->Button1->click();
    ASSERT_TRUE(janela->Resumo.gravada);
    // A second batch: a file of one raw line.
    const QString outro = pasta.file(QStringLiteral("outro.txt"));
    QFile f(outro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A file without a header line, holding one record that goes to the raw lines. It still
    // becomes a batch, which gives the grid a second group to order.
    f.write("\"2732\",\"OUTRO\"\r\n");
    f.close();
    dialogos.answerOpenFile(outro);
    janela->Button1->click();
    ASSERT_TRUE(janela->Resumo.gravada);
    // The earlier batch is taken as the one numbered just below the latest, which holds because
    // the two imports follow each other with nothing in between.
    const QString a = QString::number(janela->Resumo.lote - 1), b = QString::number(janela->Resumo.lote);
    Renova();

    janela->BitBtn40->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet5);
    ASSERT_NE(janela->DBGrid17->dataSource(), nullptr);
    // The reference is good only while the grid keeps this data source; BitBtn41 below takes it
    // away, and q is not used after that.
    fb::Query& q = *janela->DBGrid17->dataSource()->DataSet();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName(QStringLiteral("CODIGOIMP")).AsString() + QLatin1Char('|') +
                      q.FieldByName(QStringLiteral("TEXTO")).AsString().left(8);
    // Batch by batch, each in key order: the file's line order.
    QStringList esperadas;
    // Texts are compared by their first 8 characters. Short records show their line break within
    // that length: "2732,X" and the break make 7 characters, whereas "2092,A,B" fills all 8. The
    // thirteen entries are the raw lines of the fixture.
    for (const char* t : {"2092,A,B", "2092,C D", "2731,DME", "2732,X\n", "2732,Y\n", "2739\n", "2062,Z1\n",
                          "2722,NAO", "2102,AAA", "21241,T1", "21242,Q\n", "21249\n", "2999,FIM"})
        esperadas << a + QLatin1Char('|') + QString::fromUtf8(t);
    esperadas << b + QStringLiteral("|2732,OUT");
    EXPECT_EQ(linhas, esperadas);
    // The 6,000-character line would make TEXTO far wider than the limit.
    ASSERT_EQ(janela->DBGrid17->ColumnCount(), 3);
    // A negative width means that none was set on the column, so the grid's default for it counts.
    // Whichever of the two applies must come out at the limit of 700.
    const int w = janela->DBGrid17->Column(2).Width();
    EXPECT_EQ(w < 0 ? janela->DBGrid17->DefaultColumnWidth(2) : w, 700);

    janela->BitBtn41->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
    EXPECT_EQ(janela->DBGrid17->dataSource(), nullptr);
    // Closing the window with the page filled gives the query back too.
    janela->BitBtn40->click();
    ASSERT_NE(janela->DBGrid17->dataSource(), nullptr);
    // reject() closes the window without destroying it, so the grid can still be looked at
    // afterwards.
    janela->reject();
    EXPECT_EQ(janela->DBGrid17->dataSource(), nullptr);
}

TEST_F(JanelaZuf, ACancelledDialogDoesNothingAndEscClosesTheWindow) {
    // An entry planted beforehand shows whether the cancelled dialog clears the list: the listing
    // of an earlier run has to survive it.
    janela->ListBox1->addItem(QStringLiteral("da corrida anterior"));
    // An empty name is the scripted form of a cancelled file chooser.
    dialogos.answerOpenFile(QString());
    janela->Button1->click();
    EXPECT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(Lista(), QStringList({"da corrida anterior"}));
    // The fallback text comes back only when the key is absent, so this shows that a cancelled
    // choice does not write a folder into the settings.
    EXPECT_EQ(dm.LeIni(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTA_ZUF"), QStringLiteral("<nada>")),
              QStringLiteral("<nada>"));
    EXPECT_EQ(Conta("ZUF00_CADIMPORTA"), 0);

    // Page 2 and back; Esc rejects the window.
    janela->BitBtn1->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet2);
    janela->BitBtn2->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
    // A new QDialog already has the result Rejected. Without presetting Accepted the last check
    // would pass even if Esc did nothing.
    janela->setResult(QDialog::Accepted);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key to the window at once, with no need for focus or a running event
    // loop, so the result can be read on the next line.
    QCoreApplication::sendEvent(janela.get(), &esc);
    EXPECT_EQ(janela->result(), QDialog::Rejected);
}

// The heading names what is imported, with no word left out between "do"
// and "geradas".
TEST_F(JanelaZuf, TheHeadingNamesTheRegisterItImports) {
    auto* titulo = janela->findChild<QLabel*>(QStringLiteral("LabelTitulo"));
    ASSERT_TRUE(titulo);
    EXPECT_EQ(titulo->text(), QStringLiteral("Importa informações do cadastro geradas pelo ZUF para o DB da APL"));
    // Two blanks in a row are the trace a dropped word would leave in the heading.
    EXPECT_FALSE(titulo->text().contains(QStringLiteral("  ")));
}

// A line taken apart and edited, kept at the question of Esc: the window
// stays, with the text and its grids; let go, the window closes and gives
// the grids' queries back.
TEST_F(JanelaZuf, AnEditedLineKeptAtEscKeepsTheWindowAndItsGridsAndLetGoClosesIt) {
    // The raw lines are opened first so that a grid holds a query throughout the test. Its data
    // source then tells whether the window released its queries or kept them.
    janela->BitBtn40->click();
    ASSERT_NE(janela->DBGrid17->dataSource(), nullptr);
    // The window has to be shown here: the checks below read isVisible(), which is false for a
    // window never shown, whatever Esc does.
    janela->show();
    janela->BitBtn28->click();
    janela->PageControl5->setActivePage(janela->TabSheet4_3);
    // The text is typed through key events, as a user would enter it, and not set by the program,
    // because it is an edit by hand that the question protects.
    QTest::keyClicks(janela->Memo3, QStringLiteral("EDITADO"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);

    dialogos.clear();
    // The first No declines saving and the second declines leaving, so Esc has to be ignored. In
    // the second round the same first answer is followed by Yes, and the window closes.
    dialogos.answerNo().answerNo();
    QCoreApplication::sendEvent(janela.get(), &esc);
    EXPECT_EQ(dialogos.questions().size(), 2);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->Memo3->toPlainText(), QStringLiteral("EDITADO"));
    EXPECT_NE(janela->DBGrid17->dataSource(), nullptr);

    dialogos.clear();
    dialogos.answerNo().answerYes();
    QCoreApplication::sendEvent(janela.get(), &esc);
    EXPECT_EQ(dialogos.questions().size(), 2);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->DBGrid17->dataSource(), nullptr);
}

// Sobe and Desce from a line taken apart and edited ask first: Sim writes
// the text as edited to the file chosen and moves on (the chooser cancelled
// stays with the edit); Não then Sim moves on, the edit dropped; Não then
// Não stays on the line with the edit. A line as it was taken apart moves
// unasked.
TEST_F(JanelaZuf, MovingFromAnEditedLineAsksFirstAndEachAnswerMovesOrKeepsTheEdit) {
    // Shown because tomaNomeA checks that the memo is really visible, which requires its window
    // and the pages around it to be visible too.
    janela->show();
    janela->BitBtn28->click();
    janela->Button4->click();
    dialogos.answerOpenFile(testsupport::fixturePath(QStringLiteral("zuf/exame_extrato.txt")));
    janela->Button5->click();
    janela->Edit1->setText(QStringLiteral("tabela 1"));
    janela->Button6->click();
    Escolhe(janela->ListBox5, QStringLiteral("\"2011\",\"TABELA 1 CONTRIBUINTES\""));
    ASSERT_EQ(janela->ListBox6->count(), 8);
    // This line sits at row 4 of the eight: rows 0 to 2 hold the codes 2011, 2012 and 2019, and
    // row 3 the begin line. So one step up leads to row 3 and one step down to row 5.
    const QString nomeA = QStringLiteral("002012 -> \"2012\",\"111\",\"NOME A\"");
    // Takes the line apart afresh, which resets both the row and the memo, so each case below
    // starts from the same place whatever the previous one left. Its ASSERTs leave the lambda, not
    // the test.
    const auto tomaNomeA = [&] {
        Escolhe(janela->ListBox6, nomeA);
        // Lets pending events be handled before the memo's visibility is read.
        QApplication::processEvents();
        ASSERT_TRUE(janela->Memo3->isVisible());
        ASSERT_TRUE(janela->Memo3->toPlainText().startsWith(nomeA));
    };

    tomaNomeA();
    // Control case, with no edit made: the step down goes straight from row 4 to row 5 without a
    // question. It gives meaning to the questions demanded in the loop.
    dialogos.clear();
    janela->BitBtn33->click();
    EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();
    EXPECT_EQ(janela->ListBox6->currentRow(), 5);

    enum class Resposta { Salva, Cancelada, Descarta, Fica };
    int caso = 0;
    // Two buttons with four answers each, eight cases. The trace names the button and the answer's
    // number, since the checks are the same lines for all of them.
    for (QPushButton* botao : {janela->BitBtn32, janela->BitBtn33})
    for (Resposta r : {Resposta::Salva, Resposta::Cancelada, Resposta::Descarta, Resposta::Fica}) {
        SCOPED_TRACE(botao->text().toStdString() + ", answer " + std::to_string(int(r)));
        tomaNomeA();
        // The typing must land after the last field, because the saved file is expected to end
        // with the edited text.
        janela->Memo3->moveCursor(QTextCursor::End);
        QTest::keyClicks(janela->Memo3, QStringLiteral(" EDITADO"));
        // Read before the button is pressed; the cases that stay on the line must show exactly
        // this text afterwards.
        const QString editado = janela->Memo3->toPlainText();
        // A new name for each case, linha1.txt to linha8.txt, so a file saved in one case cannot
        // pass for the result of a later one.
        const QString arquivo = pasta.file(QStringLiteral("linha%1.txt").arg(++caso));
        dialogos.clear();
        // Yes leads to the file chooser, where an empty name cancels; No leads to a second
        // question. Each case therefore scripts two answers.
        switch (r) {
        case Resposta::Salva: dialogos.answerYes().answerSaveFile(arquivo); break;
        case Resposta::Cancelada: dialogos.answerYes().answerSaveFile(QString()); break;
        case Resposta::Descarta: dialogos.answerNo().answerYes(); break;
        case Resposta::Fica: dialogos.answerNo().answerNo(); break;
        }
        botao->click();
        // Nothing left over means that both scripted steps took place. One question too few would
        // leave an answer waiting here.
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        ASSERT_FALSE(dialogos.questions().isEmpty()) << "moved without a question";
        EXPECT_EQ(dialogos.questions().first(),
                  QStringLiteral("os dados digitados não foram salvos. Salva antes de retornar?"));
        const bool move = r == Resposta::Salva || r == Resposta::Descarta;
        const int vizinha = botao == janela->BitBtn32 ? 3 : 5;
        if (move) {
            EXPECT_EQ(janela->ListBox6->currentRow(), vizinha);
            // The first ten characters are the six-digit code and the arrow, as in "002011 -> ".
            // Which row was reached is told by currentRow above, and the next check shows the edit
            // gone.
            EXPECT_TRUE(janela->Memo3->toPlainText().startsWith(
                janela->ListBox6->item(vizinha)->text().left(10)));
            EXPECT_FALSE(janela->Memo3->toPlainText().contains(QStringLiteral("EDITADO")));
        } else {
            EXPECT_EQ(janela->ListBox6->currentRow(), 4);
            EXPECT_EQ(janela->Memo3->toPlainText(), editado);
        }
        QFile f(arquivo);
        // A file may exist only when the user chose to save and named one. Cancelling the chooser
        // and dropping the edit must both leave nothing on disk.
        EXPECT_EQ(f.exists(), r == Resposta::Salva);
        if (r == Resposta::Salva) {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll().endsWith("\"NOME A\" EDITADO\r\n"));
        }
    }
}

TEST_F(JanelaZuf, TheConsultationsMenuListsTheZufAndAssessmentTablesOnly) {
    janela->BitBtn3->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet3);
    EXPECT_EQ(janela->PageControl2->ActivePage(), janela->TabSheet3_1);
    QStringList lista;
    for (int i = 0; i < janela->ListBox2->count(); ++i) lista << janela->ListBox2->item(i)->text();
    // Checks the whole list against the rule, while the next loop names tables that must be
    // present. Either check alone would miss half: an empty list would pass this one.
    for (const QString& t : lista)
        EXPECT_TRUE(t.startsWith(QLatin1String("ZUF")) || t.startsWith(QLatin1Char('I'))) << t.toStdString();
    for (const char* t : {"ZUF00_CADIMPORTA", "ZUF01_ID_ARQ_ZUF", "ZUF_XX999_NAOIMP", "ZUF_EDITALCONTRIB",
                          "ZUF100_SERVIDORES", "I00_AUTO_CADCTRL", "I17_RECURSO_AI_DISTRIB"})
        EXPECT_TRUE(lista.contains(QLatin1String(t))) << t;
    // The application database holds other tables, which stay out.
    EXPECT_GT(Valor(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL "
                                   "AND RDB$RELATION_NAME NOT STARTING WITH 'ZUF' AND RDB$RELATION_NAME NOT STARTING WITH 'I'"))
                  .toInt(),
              0);

    // The three routines not adapted say so and change nothing.
    for (QPushButton* b : {janela->BitBtn11, janela->BitBtn12, janela->BitBtn14}) {
        // Cleared in every round, so each button has to give its own message and cannot pass on
        // the previous one's.
        dialogos.clear();
        b->click();
        EXPECT_EQ(dialogos.messages(), QStringList({QStringLiteral("rotina a adaptar")}));
        EXPECT_EQ(janela->PageControl2->ActivePage(), janela->TabSheet3_1);
    }
    janela->BitBtn4->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
}

TEST_F(JanelaZuf, ATableOfTheListShowsEveryRowAndExportsToTheProposedCsv) {
    dialogos.answerOpenFile(arquivo);
    janela->Button1->click();
    ASSERT_TRUE(janela->Resumo.gravada);
    ASSERT_EQ(janela->Resumo.lote, 1);
    Renova();
    janela->BitBtn3->click();
    janela->BitBtn6->click();
    EXPECT_EQ(janela->PageControl2->ActivePage(), janela->TabSheet3_2);
    // Nothing chosen: the grid stays empty.
    emit janela->ListBox2->itemDoubleClicked(nullptr);
    EXPECT_EQ(janela->DBGrid1->dataSource(), nullptr);
    Escolhe(janela->ListBox2, QStringLiteral("ZUF_EDITALCONTRIB"));
    EXPECT_EQ(janela->LabelTabela->text(), QStringLiteral("tabela ZUF_EDITALCONTRIB"));
    EXPECT_EQ(Linhas(janela->DBGrid1, {"INSCRICAO", "EDITAL"}),
              QStringList({"101|ED-1", "102|ED-2", "103|ED-3", "104|ED-4"}));

    // Yes to the question, the proposed name taken, No to opening it.
    dialogos.clear();
    const QString destino = pasta.file(QStringLiteral("editais.csv"));
    // The answers are used up in the order the dialogs come: the question, the file chooser, the
    // offer to open the file.
    dialogos.answerYes().answerSaveFile(destino).answerNo();
    janela->Button12->click();
    ASSERT_EQ(dialogos.shown().size(), 3);
    EXPECT_EQ(dialogos.shown()[0].text, QStringLiteral("exporta ZUF_EDITALCONTRIB.csv?"));
    EXPECT_EQ(dialogos.shown()[1].kind, Kind::SaveFile);
    EXPECT_EQ(dialogos.shown()[1].defaultName, QStringLiteral("ZUF_EDITALCONTRIB.csv"));
    // Compared as QDir and not as text, so a different way of writing the same folder, such as a
    // final separator, does not fail the test.
    EXPECT_EQ(QDir(dialogos.shown()[1].folder), QDir(programa.path() + QStringLiteral("/ExportaEXCEL")))
        << dialogos.shown()[1].folder.toStdString();
    QFile gravado(destino), esperado(testsupport::fixturePath(QStringLiteral("zuf/editais_exportados.csv")));
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    // The whole file is compared byte by byte, so separators, quoting, encoding and line ends all
    // count as part of the export's format.
    EXPECT_EQ(gravado.readAll(), esperado.readAll());

    // No to the question writes nothing.
    dialogos.clear();
    const QString outro = pasta.file(QStringLiteral("nao.csv"));
    dialogos.answerNo();
    janela->Button12->click();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_FALSE(QFile::exists(outro));

    janela->BitBtn5->click();
    EXPECT_EQ(janela->PageControl2->ActivePage(), janela->TabSheet3_1);
    EXPECT_EQ(janela->DBGrid1->dataSource(), nullptr);
}

TEST_F(JanelaZuf, BatchesAndTheirRowsListAndReSortByTheClickedTitle) {
    DoisLotes();
    // The first batch's note sorts after the second's.
    Sql("UPDATE ZUF00_CADIMPORTA SET OBS = 'B' WHERE CODIGO = 1");
    Sql("UPDATE ZUF00_CADIMPORTA SET OBS = 'A' WHERE CODIGO = 2");
    janela->BitBtn3->click();
    janela->BitBtn22->click();
    EXPECT_EQ(janela->PageControl2->ActivePage(), janela->TabSheet3_7);
    EXPECT_EQ(janela->PageControl3->ActivePage(), janela->TabSheet3_7_1);
    EXPECT_EQ(Linhas(janela->DBGrid9, {"CODIGO", "OBS"}), QStringList({"1|B", "2|A"}));
    const int obs = ColunaDe(janela->DBGrid9, "OBS");
    ASSERT_GE(obs, 0);
    emit janela->DBGrid9->titleClicked(obs);
    EXPECT_EQ(Linhas(janela->DBGrid9, {"CODIGO", "OBS"}), QStringList({"2|A", "1|B"}));

    // The first batch (now the second row) opened: its labels and its tables.
    fb::Query& lotes = *janela->DBGrid9->dataSource()->DataSet();
    // Linhas left the cursor at the end. It is moved to the second row by hand, to agree with the
    // model row 1 that the double click names.
    lotes.First();
    lotes.Next();
    emit janela->DBGrid9->doubleClicked(janela->DBGrid9->model()->index(1, 0));
    EXPECT_EQ(janela->PageControl3->ActivePage(), janela->TabSheet3_7_2);
    EXPECT_EQ(janela->LabelCodigo->text(), QStringLiteral("1"));
    EXPECT_EQ(janela->LabelDescricao->text(), QStringLiteral("descrição a ser implementada"));
    EXPECT_EQ(janela->ListBox3->count(), janela->ListBox2->count());

    // No table chosen: the message, no grid.
    dialogos.clear();
    emit janela->ListBox3->itemDoubleClicked(nullptr);
    EXPECT_EQ(dialogos.messages(), QStringList({QStringLiteral("nenhum nome de tabela presente nesta lista")}));
    EXPECT_EQ(janela->DBGrid10->dataSource(), nullptr);

    // Only batch 1's notices, by key; then by MOTIVO.
    Escolhe(janela->ListBox3, QStringLiteral("ZUF_EDITALCONTRIB"));
    EXPECT_EQ(Linhas(janela->DBGrid10, {"INSCRICAO", "MOTIVO"}),
              QStringList({"101|MOTIVO A", "102|O BRIEN", "103|MOTIVO C", "104|MOTIVO D"}));
    const int motivo = ColunaDe(janela->DBGrid10, "MOTIVO");
    ASSERT_GE(motivo, 0);
    emit janela->DBGrid10->titleClicked(motivo);
    // Ordered by MOTIVO, the text "O BRIEN" falls behind the three that begin with M, so row 102
    // goes from second place to last. By key it would stay second.
    EXPECT_EQ(Linhas(janela->DBGrid10, {"INSCRICAO", "MOTIVO"}),
              QStringList({"101|MOTIVO A", "103|MOTIVO C", "104|MOTIVO D", "102|O BRIEN"}));
    // The batch table shows the batch row itself.
    Escolhe(janela->ListBox3, QStringLiteral("ZUF00_CADIMPORTA"));
    EXPECT_EQ(Linhas(janela->DBGrid10, {"CODIGO"}), QStringList({"1"}));

    janela->BitBtn24->click();
    EXPECT_EQ(janela->PageControl3->ActivePage(), janela->TabSheet3_7_1);
    EXPECT_EQ(janela->DBGrid10->dataSource(), nullptr);
    janela->BitBtn23->click();
    EXPECT_EQ(janela->PageControl2->ActivePage(), janela->TabSheet3_1);
    EXPECT_EQ(janela->DBGrid9->dataSource(), nullptr);
}

TEST_F(JanelaZuf, DeletingABatchAsksTwiceTakesItFromEveryTableAndLetsTheFileInAgain) {
    DoisLotes();
    // The batch's own table is added to the list of dependent ones, so the count covers each place
    // where a batch leaves rows.
    const QStringList tabelas = QStringList(TabelasDoLoteZuf()) << QStringLiteral("ZUF00_CADIMPORTA");
    // Adds up the rows of one batch over all these tables, in a fresh transaction. One number
    // tells whether the batch is whole (20 or 3), gone (0) or partly deleted (anything between).
    auto porLote = [&](int lote) {
        Renova();
        int n = 0;
        for (const QString& t : tabelas) {
            const char* coluna = t == QLatin1String("ZUF00_CADIMPORTA") ? "CODIGO" : "CODIGOIMP";
            n += Valor(QStringLiteral("SELECT COUNT(*) FROM ") + t + QStringLiteral(" WHERE ") + QLatin1String(coluna) +
                       QStringLiteral(" = ") + QString::number(lote))
                     .toInt();
        }
        return n;
    };
    // Batch 1: its batch row, header, one accountant, 4 notices and 13 raw
    // lines; batch 2: batch row, header and one notice.
    ASSERT_EQ(porLote(1), 20);
    ASSERT_EQ(porLote(2), 3);

    janela->BitBtn3->click();
    janela->BitBtn22->click();
    janela->DBGrid9->dataSource()->DataSet()->First();
    emit janela->DBGrid9->doubleClicked(janela->DBGrid9->model()->index(0, 0));
    ASSERT_EQ(janela->LabelCodigo->text(), QStringLiteral("1"));

    // No at the first, then at the second question: nothing goes.
    for (int sims = 0; sims < 2; ++sims) {
        dialogos.clear();
        if (sims) dialogos.answerYes();
        dialogos.answerNo();
        janela->Button2->click();
        EXPECT_EQ(dialogos.questions().size(), sims + 1);
        EXPECT_TRUE(dialogos.messages().isEmpty());
        EXPECT_EQ(porLote(1), 20);
    }

    dialogos.clear();
    dialogos.answerYes().answerYes();
    janela->Button2->click();
    EXPECT_EQ(dialogos.questions(), QStringList({QStringLiteral("exclui esta importação?"),
                                                 QStringLiteral("Vou perguntar novamente: Exclui esta importação de ZUF?")}));
    EXPECT_EQ(dialogos.messages(), QStringList({QStringLiteral("Feito. Impostação excluída")}));
    EXPECT_EQ(porLote(1), 0);
    // The other batch must come through untouched, which shows that the deletes are limited by
    // batch number.
    EXPECT_EQ(porLote(2), 3);
    // Back on the batch list, which holds batch 2 only.
    EXPECT_EQ(janela->PageControl3->ActivePage(), janela->TabSheet3_7_1);
    EXPECT_EQ(Linhas(janela->DBGrid9, {"CODIGO"}), QStringList({"2"}));

    // A failure in the last delete (the batch row) leaves batch 2 whole and
    // ends in the error box.
    Sql("CREATE EXCEPTION E_TESTE_LOTE 'lote preso'");
    // The trigger refuses the delete of the batch row itself. The dependent rows are deleted
    // before it, so batch 2 can only be whole afterwards if those deletes were undone.
    Sql("CREATE TRIGGER T_TESTE_LOTE FOR ZUF00_CADIMPORTA BEFORE DELETE AS BEGIN EXCEPTION E_TESTE_LOTE; END");
    // The deletion refilled the list, so the data set is asked for again and placed on its single
    // row.
    janela->DBGrid9->dataSource()->DataSet()->First();
    emit janela->DBGrid9->doubleClicked(janela->DBGrid9->model()->index(0, 0));
    ASSERT_EQ(janela->LabelCodigo->text(), QStringLiteral("2"));
    dialogos.clear();
    dialogos.answerYes().answerYes();
    janela->Button2->click();
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages()[0].contains(QStringLiteral("lote preso"))) << dialogos.messages()[0].toStdString();
    EXPECT_EQ(porLote(2), 3);
    Sql("DROP TRIGGER T_TESTE_LOTE");

    // The same file imports again.
    janela->BitBtn24->click();
    janela->BitBtn23->click();
    janela->BitBtn4->click();
    dialogos.clear();
    dialogos.answerOpenFile(arquivo);
    janela->Button1->click();
    EXPECT_TRUE(janela->Resumo.gravada);
    // Five notices: the one of batch 2, which survived the failed deletion, and four from the file
    // imported again.
    EXPECT_EQ(Conta("ZUF_EDITALCONTRIB"), 5);
}

TEST_F(JanelaZuf, TheRegisterConsultationsFillTheirGridsAndRevenueShowsGroupZeroOnly) {
    DoisLotes();
    Sql("INSERT INTO ZUF_CONTRIB_REC (CODGRUPO, INSCRICAO, CODRECEITA, DESCRICAO, CODIGOIMP) VALUES (0, 11, 1011, 'ZERO A', 1)");
    // The row of group 3 is the one that must not appear. The two of group 0 belong to different
    // batches, so the page is seen to filter by group and not by batch.
    Sql("INSERT INTO ZUF_CONTRIB_REC (CODGRUPO, INSCRICAO, CODRECEITA, DESCRICAO, CODIGOIMP) VALUES (3, 12, 1012, 'TRES', 1)");
    Sql("INSERT INTO ZUF_CONTRIB_REC (CODGRUPO, INSCRICAO, CODRECEITA, DESCRICAO, CODIGOIMP) VALUES (0, 13, 1013, 'ZERO B', 2)");
    janela->BitBtn3->click();
    janela->BitBtn10->click();
    EXPECT_EQ(janela->PageControl2->ActivePage(), janela->TabSheet3_5);
    QStringList receitas = Linhas(janela->DBGrid4, {"INSCRICAO", "CODGRUPO"});
    // The order of this page is not under test, so the rows are sorted before they are compared.
    receitas.sort();
    EXPECT_EQ(receitas, QStringList({"11|0", "13|0"}));
    janela->BitBtn15->click();
    EXPECT_EQ(janela->DBGrid4->dataSource(), nullptr);

    // Each of the other consultations shows its page with its grid's query.
    struct Caso {
        QPushButton* botao;
        QWidget* pagina;
        ui::DBGrid* grade;
        QPushButton* retorna;
    };
    for (const Caso& c : {Caso{janela->BitBtn7, janela->TabSheet3_3, janela->DBGrid2, janela->BitBtn8},
                          Caso{janela->BitBtn9, janela->TabSheet3_4, janela->DBGrid3, janela->BitBtn13},
                          Caso{janela->BitBtn19, janela->TabSheet3_6, janela->DBGrid8, janela->BitBtn20},
                          Caso{janela->BitBtn25, janela->TabSheet3_8, janela->DBGrid11, janela->BitBtn26},
                          Caso{janela->BitBtn34, janela->TabSheet3_9, janela->DBGrid13, janela->BitBtn36},
                          Caso{janela->BitBtn35, janela->TabSheet3_10, janela->DBGrid15, janela->BitBtn38}}) {
        dialogos.clear();
        c.botao->click();
        // A failing query would show up as a message box, so silence is checked before the page
        // and the grid are.
        EXPECT_TRUE(dialogos.messages().isEmpty()) << c.botao->text().toStdString() << dialogos.messages().join('|').toStdString();
        EXPECT_EQ(janela->PageControl2->ActivePage(), c.pagina) << c.botao->text().toStdString();
        ASSERT_NE(c.grade->dataSource(), nullptr) << c.botao->text().toStdString();
        EXPECT_TRUE(c.grade->dataSource()->DataSet()->Active());
        c.retorna->click();
        EXPECT_EQ(c.grade->dataSource(), nullptr);
        EXPECT_EQ(janela->PageControl2->ActivePage(), janela->TabSheet3_1);
    }
    // Closing the window gives back a grid left filled.
    janela->BitBtn9->click();
    janela->reject();
    EXPECT_EQ(janela->DBGrid3->dataSource(), nullptr);
}

// Both functions are static and need neither window nor database, hence a plain TEST without the
// fixture.
TEST(ExameZuf, BeginLinesAndRecordCodesAreToldByTheirFirstCharacters) {
    struct Caso {
        const char* linha;
        bool inicio;
        const char* codigo;
    };
    // A quoted code ending in 1 marks a begin line, with four digits or five. A record code is
    // given for four digits only: "21241" is a begin line and still yields no code. Without
    // quotes, or on an empty line, both answers are empty.
    const Caso casos[] = {
        {"\"2011\",\"TABELA 1\"", true, "2011"},    {"\"2012\",\"111\"", false, "2012"},
        {"\"2019\",\"FIM\"", false, "2019"},        {"\"1000\",\"CAB\"", false, "1000"},
        {"\"21241\",\"T124\"", true, ""},           {"\"21242\",\"Q\"", false, ""},
        {"2011,SEM ASPAS", false, ""},              {"", false, ""},
    };
    for (const Caso& c : casos) {
        const QString l = QString::fromUtf8(c.linha);
        // The function answers with the line itself when it begins a block and with an empty text
        // otherwise, so the expected value depends on the flag.
        EXPECT_EQ(TFrImportaZufApl::LinhaInicioBloco(l), c.inicio ? l : QString()) << c.linha;
        EXPECT_EQ(TFrImportaZufApl::CodigoDaLinha(l), QString::fromUtf8(c.codigo)) << c.linha;
    }
}

TEST_F(JanelaZuf, TheHeaderListingShowsTheHeaderFieldsAndTheBeginLines) {
    // This entry must be gone afterwards: a new listing replaces the old one, in contrast to a
    // cancelled dialog, which leaves it.
    janela->ListBox1->addItem(QStringLiteral("de antes"));
    dialogos.answerOpenFile(testsupport::fixturePath(QStringLiteral("zuf/exame_extrato.txt")));
    janela->Button3->click();
    // Fields with blanks go back between quotes, as in the import's listing.
    EXPECT_EQ(Lista(), QStringList({"1000", "CAB", "ZUF-9", "2011,\"TABELA 1 CONTRIBUINTES\" --> não proc",
                                    "2021,\"TABELA 2\" --> não proc", "21001,\"TABELA 100\" --> não proc"}));
    EXPECT_EQ(janela->Memo1->toPlainText(),
              QStringLiteral("2011,TABELA 1 CONTRIBUINTES\n2021,TABELA 2\n21001,TABELA 100"));
    // Listing the header reads the file without importing it, so no batch may appear.
    EXPECT_EQ(Conta("ZUF00_CADIMPORTA"), 0);
}

// The table taken apart saved on a full disk (the file a link to /dev/full)
// and into a folder that refuses: the failure named with the file, the
// earlier file whole.
TEST_F(JanelaZuf, ASaveThatFailsIsSaidAndTheEarlierFileStays) {
    ui::PoeTextoEditavel(janela->Memo3, QStringLiteral("2011,TABELA 1\n\nTABELA 1"));
    // The two rounds fail in different ways: the first lets the file be opened and has no room for
    // the data, the second has a folder that refuses the write.
    for (const bool cheio : {true, false}) {
        SCOPED_TRACE(cheio ? "disco cheio" : "pasta que recusa");
        dialogos.clear();
        const QString destino = pasta.file(QStringLiteral("tabela.txt"));
        // The previous round's file has to go before a link or a new file can take its name.
        QFile::remove(destino);
        if (cheio)
            ASSERT_TRUE(gravacaoquefalha::LigaAoDiscoCheio(destino));
        else
            ASSERT_TRUE(gravacaoquefalha::Poe(destino, "anterior\r\n"));
        dialogos.answerSaveFile(destino);
        {
            // The refusing folder lives only inside this block. It is released before the checks
            // read the file and before the temporary folder is used again.
            std::unique_ptr<gravacaoquefalha::PastaQueRecusa> recusa;
            if (!cheio) recusa = std::make_unique<gravacaoquefalha::PastaQueRecusa>(pasta.path());
            janela->Button10->click();
        }
        const QStringList m = dialogos.messages();
        ASSERT_EQ(m.size(), 1) << m.join('|').toStdString();
        EXPECT_TRUE(m.first().contains(QStringLiteral("Não foi possível gravar o arquivo ") + destino + ": "))
            << m.first().toStdString();
        if (cheio) EXPECT_TRUE(m.first().contains(QStringLiteral("o disco está cheio")));
        // On the full disk the name must still be the link, not replaced by another file. In the
        // refused folder the earlier content must be there unchanged.
        if (cheio)
            EXPECT_TRUE(gravacaoquefalha::AindaLigadoAoDiscoCheio(destino));
        else
            EXPECT_EQ(gravacaoquefalha::Conteudo(destino), QByteArray("anterior\r\n"));
    }
}

// A table taken apart shown in part (a line wider than the box edits) is not
// saved as shown: refused before a file is asked for.
TEST_F(JanelaZuf, ATableShownInPartIsNotSaved) {
    ui::PoeTextoEditavel(janela->Memo3, QStringLiteral("2011,TABELA 1\n") + QString(70000, QLatin1Char('t')));
    // Confirms the premise: the line of 70000 characters really is cut in the box. If the limit
    // grew beyond that, the test would stop here instead of proving nothing.
    ASSERT_FALSE(ui::TextoInteiro(janela->Memo3));
    const QString destino = pasta.file(QStringLiteral("tabela.txt"));
    dialogos.clear();
    // This answer is meant to stay unused. Finding it still pending at the end proves that the
    // refusal came before the file chooser.
    dialogos.answerSaveFile(destino);
    janela->Button10->click();
    EXPECT_EQ(dialogos.messages(), QStringList{ui::RecusaTextoCortado(QStringLiteral("gravado"))});
    EXPECT_EQ(dialogos.pendingAnswers(), 1) << "no file asked for";
    EXPECT_FALSE(QFile::exists(destino));
}

TEST_F(JanelaZuf, TheExaminationPageListsBeginLinesFindsThemAndTakesATableApart) {
    const QString extrato = testsupport::fixturePath(QStringLiteral("zuf/exame_extrato.txt"));
    janela->BitBtn28->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet4);
    EXPECT_EQ(janela->PageControl5->ActivePage(), janela->TabSheet4_1);
    janela->Button4->click();
    EXPECT_EQ(janela->PageControl5->ActivePage(), janela->TabSheet4_2);
    dialogos.answerOpenFile(extrato);
    janela->Button5->click();
    EXPECT_EQ(janela->LabelArquivoZuf->text(), extrato);
    auto itens = [](QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    };
    EXPECT_EQ(itens(janela->ListBox4), QStringList({"\"2011\",\"TABELA 1 CONTRIBUINTES\"", "\"2021\",\"TABELA 2\"",
                                                    "\"21001\",\"TABELA 100\""}));
    // An empty search finds nothing; "tabela 1" finds tables 1 and 100.
    janela->Button6->click();
    EXPECT_EQ(janela->ListBox5->count(), 0);
    // The search ignores case and matches any part of the line, so "tabela 1" also finds "TABELA
    // 100" but not "TABELA 2".
    janela->Edit1->setText(QStringLiteral("tabela 1"));
    janela->Button6->click();
    EXPECT_EQ(itens(janela->ListBox5),
              QStringList({"\"2011\",\"TABELA 1 CONTRIBUINTES\"", "\"21001\",\"TABELA 100\""}));

    // Table 100's five-digit codes are never found.
    Escolhe(janela->ListBox5, QStringLiteral("\"21001\",\"TABELA 100\""));
    // The list opens with the block's three codes (begin, record, end) and closes with the end
    // code again; the lines found stand between. With none found, 3 + 1 makes four entries.
    EXPECT_EQ(itens(janela->ListBox6), QStringList({"21001", "21002", "21009", "21009"}));
    // Table 1: the first line of the file is never looked at.
    Escolhe(janela->ListBox5, QStringLiteral("\"2011\",\"TABELA 1 CONTRIBUINTES\""));
    // Same layout with four lines found: 3 + 4 + 1 makes eight entries. Each line found carries
    // its code filled with zeros to six digits, then an arrow and the line as it is in the file.
    EXPECT_EQ(itens(janela->ListBox6),
              QStringList({"2011", "2012", "2019", "002011 -> \"2011\",\"TABELA 1 CONTRIBUINTES\"",
                           "002012 -> \"2012\",\"111\",\"NOME A\"", "002012 -> \"2012\",\"222\",\"NOME B\"",
                           "002019 -> \"2019\",\"FIM DA TABELA 1\"", "2019"}));

    // The saved list, byte for byte; No to opening it.
    const QString salvo = pasta.file(QStringLiteral("tabela1.txt"));
    dialogos.clear();
    dialogos.answerSaveFile(salvo).answerNo();
    janela->Button9->click();
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown()[0].defaultName, QStringLiteral("TipoRegistroZUF_3.txt"));
    EXPECT_EQ(QDir(dialogos.shown()[0].folder), QDir(programa.path() + QStringLiteral("/ExportaTxt")));
    EXPECT_EQ(dialogos.shown()[1].text, QStringLiteral("conteudo salvo. Quer Vvê-lo?"));
    QFile gravado(salvo), esperado(testsupport::fixturePath(QStringLiteral("zuf/exame_linhas_tabela1.txt")));
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(gravado.readAll(), esperado.readAll());

    // The line view, and moving up and down the list.
    Escolhe(janela->ListBox6, QStringLiteral("002012 -> \"2012\",\"111\",\"NOME A\""));
    EXPECT_EQ(janela->PageControl5->ActivePage(), janela->TabSheet4_3);
    EXPECT_EQ(janela->LabelInicioBloco->text(), QStringLiteral("\"2011\",\"TABELA 1 CONTRIBUINTES\""));
    // The memo has three parts separated by blank lines: the entry as listed, the line of the
    // file, and its fields one to a row with their quotes kept.
    EXPECT_EQ(janela->Memo3->toPlainText(),
              QStringLiteral("002012 -> \"2012\",\"111\",\"NOME A\"\n\n\"2012\",\"111\",\"NOME A\"\n\n\"2012\"\n\"111\"\n\"NOME A\""));
    janela->BitBtn32->click();
    EXPECT_TRUE(janela->Memo3->toPlainText().startsWith(QStringLiteral("002011 -> ")));
    // The step up went from row 4 to row 3, so two steps down are needed to reach row 5, the line
    // of NOME B.
    janela->BitBtn33->click();
    janela->BitBtn33->click();
    EXPECT_TRUE(janela->Memo3->toPlainText().startsWith(QStringLiteral("002012 -> \"2012\",\"222\"")));
    // The memo is saved as it stands, with no question.
    const QString memo = pasta.file(QStringLiteral("memo.txt"));
    dialogos.clear();
    dialogos.answerSaveFile(memo);
    janela->Button10->click();
    EXPECT_EQ(dialogos.shown().size(), 1);
    QFile m(memo);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    // The box separates its rows with a bare line feed; the file must have carriage return and
    // line feed, also after the last row.
    EXPECT_EQ(m.readAll(), QByteArray("002012 -> \"2012\",\"222\",\"NOME B\"\r\n\r\n\"2012\",\"222\",\"NOME B\"\r\n\r\n"
                                      "\"2012\"\r\n\"222\"\r\n\"NOME B\"\r\n"));

    janela->BitBtn31->click();
    EXPECT_EQ(janela->PageControl5->ActivePage(), janela->TabSheet4_2);
    // The other two lists propose their own names.
    for (const auto& [botao, nome] : {std::pair{janela->Button7, "TipoRegistroZUF.txt"},
                                      std::pair{janela->Button8, "TipoRegistroZUF_2.txt"}}) {
        dialogos.clear();
        dialogos.answerSaveFile(QString());
        botao->click();
        ASSERT_EQ(dialogos.shown().size(), 1);
        EXPECT_EQ(dialogos.shown()[0].defaultName, QLatin1String(nome));
    }
    janela->BitBtn29->click();
    janela->BitBtn30->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
}

// A line longer than a list lays out: the list shows it cut, and keeps it
// whole for what is done with it: the list saved, the line taken apart into
// a box the user edits, and that box saved.
TEST_F(JanelaZuf, ALineLongerThanTheListShowsIsSavedAndTakenApartWhole) {
    // Long enough for the list to cut it, short enough for the edit box to take it whole; the
    // checks on the item and on TextoInteiro confirm both.
    const QString nome = QString(5000, QLatin1Char('N'));
    const QString longa = QStringLiteral("\"2012\",\"111\",\"") + nome + QLatin1Char('"');
    const QString extrato = pasta.file(QStringLiteral("longa.txt"));
    {
        QFile f(extrato);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The PRIMEIRA line is there to be skipped, since the search for a table's lines passes
        // over the first line of the file. Without it the begin line would be lost and the rows
        // below would shift.
        f.write(("\"2012\",\"PRIMEIRA\"\r\n\"2011\",\"TABELA 1 LONGA\"\r\n" + longa.toLatin1() +
                 "\r\n\"2019\",\"FIM DA TABELA 1\"\r\n"));
    }
    janela->BitBtn28->click();
    janela->Button4->click();
    dialogos.answerOpenFile(extrato);
    janela->Button5->click();
    janela->Edit1->setText(QStringLiteral("tabela 1"));
    janela->Button6->click();
    Escolhe(janela->ListBox5, QStringLiteral("\"2011\",\"TABELA 1 LONGA\""));
    const QString item = QStringLiteral("002012 -> ") + longa;
    // Three codes, three lines found and the end code make seven. Row 3 is the begin line, so the
    // long one is at row 4.
    ASSERT_EQ(janela->ListBox6->count(), 7);
    QListWidgetItem* mostrado = janela->ListBox6->item(4);
    EXPECT_EQ(mostrado->text(), text::TextoParaJanela(item)) << "the list lays the line out cut";
    ASSERT_NE(mostrado->text(), item);

    const QString salvo = pasta.file(QStringLiteral("tabela1.txt"));
    dialogos.clear();
    dialogos.answerSaveFile(salvo).answerNo();
    janela->Button9->click();
    QFile gravado(salvo);
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    // Rows of the list and lines of the file correspond, so index 4 is the long line again.
    // Splitting at the line feed leaves the carriage return at its end.
    EXPECT_EQ(gravado.readAll().split('\n').value(4), item.toLatin1() + '\r');

    // The item is chosen through its pointer: its visible text is cut, so a search for the whole
    // text would not match it.
    janela->ListBox6->setCurrentItem(mostrado);
    emit janela->ListBox6->itemDoubleClicked(mostrado);
    EXPECT_EQ(janela->Memo3->toPlainText().section(QLatin1Char('\n'), 0, 0), item);
    EXPECT_TRUE(janela->Memo3->toPlainText().endsWith(QLatin1Char('"') + nome + QLatin1Char('"')));
    EXPECT_TRUE(ui::TextoInteiro(janela->Memo3));
    const QString memo = pasta.file(QStringLiteral("memo.txt"));
    dialogos.clear();
    dialogos.answerSaveFile(memo);
    janela->Button10->click();
    QFile m(memo);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    // Nothing may be lost on the way from list to box to file: the name of 5000 characters is
    // expected whole in all three parts.
    EXPECT_EQ(m.readAll(), item.toLatin1() + "\r\n\r\n" + longa.toLatin1() + "\r\n\r\n\"2012\"\r\n\"111\"\r\n\"" +
                               nome.toLatin1() + "\"\r\n");
}

TEST_F(JanelaZuf, AnAidfOfTheListOpensItsOwnDocumentsBySeries) {
    // The rows go in out of order, A-2 before A-1 and series B before A, so the sorted lists
    // expected below cannot come from the order of insertion.
    Sql("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO, USO) VALUES ('A-2', 12, 'SEGUNDA')");
    Sql("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO, USO) VALUES ('A-1', 11, 'PRIMEIRA')");
    Sql("INSERT INTO ZUF_AIDF_DOC (NUM_AIDF, SERIE, NUM_INICIAL) VALUES ('A-1', 'B', 1)");
    Sql("INSERT INTO ZUF_AIDF_DOC (NUM_AIDF, SERIE, NUM_INICIAL) VALUES ('A-2', 'C', 5)");
    Sql("INSERT INTO ZUF_AIDF_DOC (NUM_AIDF, SERIE, NUM_INICIAL) VALUES ('A-1', 'A', 9)");
    janela->BitBtn3->click();
    janela->BitBtn25->click();
    EXPECT_EQ(janela->PageControl2->ActivePage(), janela->TabSheet3_8);
    EXPECT_EQ(janela->PageControl4->ActivePage(), janela->TabSheet3_8_1);
    EXPECT_TRUE(janela->LabelDicaAidf->text().startsWith(QStringLiteral("para AIDF de determinado contribuinte")));
    EXPECT_EQ(Linhas(janela->DBGrid11, {"NUMERO_AIDF", "INSCRICAO"}), QStringList({"A-1|11", "A-2|12"}));

    // The list keeps its query while the documents are open and after the return, so this
    // reference also serves for the second one opened below.
    fb::Query& aidfs = *janela->DBGrid11->dataSource()->DataSet();
    // Linhas left the cursor at the end; it goes back to the first row to agree with the model row
    // the double click names.
    aidfs.First();
    emit janela->DBGrid11->doubleClicked(janela->DBGrid11->model()->index(0, 0));
    EXPECT_EQ(janela->PageControl4->ActivePage(), janela->TabSheet3_8_2);
    EXPECT_EQ(janela->LabelAidf->text(), QStringLiteral("A-1 - 11"));
    EXPECT_EQ(Linhas(janela->DBGrid12, {"SERIE", "NUM_INICIAL"}), QStringList({"A|9", "B|1"}));
    janela->BitBtn27->click();
    EXPECT_EQ(janela->PageControl4->ActivePage(), janela->TabSheet3_8_1);
    EXPECT_EQ(janela->DBGrid12->dataSource(), nullptr);

    // The second number has a single document. Seeing just that one shows that the documents of
    // A-1 did not linger from the first opening.
    aidfs.Last();
    emit janela->DBGrid11->doubleClicked(janela->DBGrid11->model()->index(1, 0));
    EXPECT_EQ(janela->LabelAidf->text(), QStringLiteral("A-2 - 12"));
    EXPECT_EQ(Linhas(janela->DBGrid12, {"SERIE", "NUM_INICIAL"}), QStringList({"C|5"}));
}

}  // namespace
