// The SINTEGRA import window driven as a user drives it, offscreen, on a
// program folder and an audit database of its own (CNPJ 70220389000166,
// 2011): the window is opened through Execute (which opens the store), files
// are imported through its buttons, and the lists, the stock tab and the
// exports are read afterwards from the store those imports wrote.

#include "GravacaoAberta.h"
#include "SintegraImportFixture.h"
#include "common/JanelaSobDemanda.h"
#include "common/ReservaImportacao.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "common/TFrDlgDiretorio.h"
#include "fb/Query.h"
#include "imports/sintegra/TFrIniImportaSintegra.h"
#include "imports/sintegra/TIbTabGeraSinte.h"
#include "imports/sintegra/TVarDbImpSinte.h"
#include "imports/sintegra/Tdmdbsint.h"
#include "ini/IniFile.h"
#include "queries/builder/TFrMontaSql.h"
#include "common/TVarDb.h"
#include "text/Cp1252.h"
#include "ui/CloseRequest.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

using Kind = ui::ScriptedDialogs::Kind;

// Two different windows must show this text: Label44 of the import window puts four spaces before
// it, and Label8 of the query builder shows it as it stands. The accent and the ampersand make
// both checks stricter than plain text would.
const QString kTitulo = QStringLiteral("CELESTE DISTRIBUIDORA & CIA - EXERCÍCIO 2011");

// Record 10 of corpus 03 for another period of the same company.
QString Registro10(const QString& inicio, const QString& fim) {
    // The two dates are eight digits each, year first, and take up positions 107 to 122 of a 126
    // character line. The store tells files apart by CNPJ and period, so another pair of dates is
    // what lets a file go in beside corpus 03 and not be refused as already imported.
    return QStringLiteral(
               "1070220389000166019466846     CELESTE DISTRIBUIDORA DE ALIMENTOS SAO JOSE                      PE8136211058") +
           inicio + fim + QStringLiteral("331");
}
// Tests overwrite parts of this line by position: the street starts at 2 and the five digit number
// at 36. A change in the spacing moves those offsets and makes the replacements hit other fields.
const QString L11 = QStringLiteral(
    "11AV.CONGRESSO E.INTERNACIONAL      01179                      SAO JOSE       55819220HERIBERTO ANDRADE L COUTINHO008136211058");
// After the 30 characters that identify the company comes a pair of type and total, here type 50
// with 1 line. The December file holds no record 50 and is still listed as imported, so the
// declared totals do not decide the outcome.
const QString L90 = QStringLiteral(
    "9070220389000166019466846     5000000001                                                                                     5");

// The helper returns void because a fatal gtest assertion needs that. A failed ASSERT here leaves
// this function and not the test that called it, so the test goes on without the file.
void Grava(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
// December 2011 of the audited company: records 10, 11 and 90.
void GravaDezembro(const QString& caminho) {
    // With the CRLF at the end the file has three complete lines, which is the maximum the
    // progress bar is expected to show. The records hold ASCII text, so Latin-1 loses nothing.
    Grava(caminho, (QStringList{Registro10("20111201", "20111231"), L11, L90}.join("\r\n") + "\r\n").toLatin1());
}
void Copia(const QString& corpus, const QString& destino) {
    // QFile::copy does not overwrite, so a destination that exists fails here.
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(corpus), destino)) << destino.toStdString();
    // The copy takes over the permissions of its source. Setting them again gives a writable file
    // even where the corpus is read-only.
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
}
QString Le(const QString& caminho) {
    QFile f(caminho);
    // A fatal assertion cannot be used in a function that returns a value, so a file that does not
    // open gives a text holding its path. Two absent files still compare as different, because
    // their paths differ.
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<sem arquivo ") + caminho + QLatin1Char('>');
    const QByteArray b = f.readAll();
    // The bytes are read as Windows-1252. That suits the exports, their fixtures and a log whose
    // text fits the code page, but not a log written in UTF-8, which has to be read from its raw
    // bytes.
    return text::Cp1252::decode(b.constData(), b.size());
}
QStringList Itens(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}
// The named columns of every row the grid shows, joined by "|"; the grid's
// query goes back to its first row.
QStringList Linhas(ui::DBGrid* g, const QStringList& colunas) {
    QStringList r;
    fb::Query* q = g->DataSet();
    // A grid without an open query gives this marker, while an open query without rows gives an
    // empty list. A check against an empty list therefore also proves that the query was opened.
    if (!q || !q->Active()) return {QStringLiteral("<sem dados>")};
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList v;
        // Values are trimmed, so padding does not count in a comparison. A test that cares about
        // the stored length has to read the field itself.
        for (const QString& c : colunas) v << q->FieldByName(c).AsString().trimmed();
        r << v.join(u'|');
    }
    // The double-click handlers open the current row. Without this step the query would stay at
    // its end, and a double-click after a check would not start from the first row.
    q->First();
    return r;
}

// Each test gets its own folders, store, dialog script and window, but the connection record and
// the module behind dmdbsint() are global. SetUp fills the record before the window is built, and
// TearDown has to hand the module back without hooks, open queries, transaction or connection.
class JanelaSintegra : public ::testing::Test {
protected:
    void SetUp() override {
        loja.ApontaModulo();
        // The settings' default SENHA_DB: empty, which the embedded engine
        // does not ask for.
        VarDbImpSinte.Senha.clear();
        VarDbImpSinte.TextoServico = kTitulo;
        w = std::make_unique<TFrIniImportaSintegra>();
    }
    void TearDown() override {
        // The window goes first because its grids may still be tied to queries of the module,
        // which are closed further down.
        w.reset();
        Tdmdbsint& m = dmdbsint();
        // Tests set hooks that capture their own locals by reference. The module outlives those
        // locals, so a hook left here would reach into a finished test.
        m.AoIniciarImportacao = nullptr;
        // The pool counts its queries from 1 to Quantidade(), both included.
        for (int i = 1; i <= m.pool().Quantidade(); ++i) m.FechaQueryGenerico(m.pool().ds(i));
        // The transaction ends after its queries are closed and before the connection is, and only
        // if one is open.
        if (m.tr.InTransaction()) m.tr.Commit();
        m.db.Close();
    }
    // Execute with the steps run while the window is shown.
    void Abre(const std::function<void()>& passos) {
        // MostraModal takes the place of the modal loop: Execute opens the store, calls it, and
        // the steps run inside that call. The lambda refers to passos, which is valid only until
        // Abre returns, so code that calls Execute directly must set MostraModal again first.
        w->MostraModal = [&] {
            passos();
            return 0;
        };
        w->Execute();
    }
    QString Arquivo03() {
        const QString destino = loja.pasta.file(QStringLiteral("03_sintegra.txt"));
        // The test of existence lets a test ask for the path more than once, since a second copy
        // onto the same file would fail.
        if (!QFile::exists(destino)) Copia(QStringLiteral("sintegra/03_sintegra.txt"), destino);
        return destino;
    }
    // "IMPORTA arquivo" on the file: Yes to the import, No to the clearing.
    void ImportaArquivo(const QString& arquivo) {
        w->Edit1->setText(arquivo);
        // The answers must be queued before the click, in the order of the questions, because
        // Button2Click returns only when the import is over. A file already in the store raises a
        // third question, which this helper does not answer.
        script.answerYes().answerNo();
        w->Button2Click();
    }
    // Members are built in this order and destroyed in reverse, so the program folder is there
    // before the store and is still there when the store goes.
    testsupport::ProgramFolder programa;
    LojaSintegra loja{QStringLiteral("70220389000166"), QStringLiteral("2011"), false};
    ui::ScriptedDialogs script;
    // Declared after the script it refers to, so that the scope ends while the script still
    // exists.
    ui::DialogsScope escopo{script};
    std::unique_ptr<TFrIniImportaSintegra> w;
};

// The counts add up to the 13 lines of corpus 03: 11 in tables of their own (six single records
// and five of type 90) and 2 kept raw. These are the same 11 and 2 that the folder list reports
// for the file.
const QStringList kContagens03 = {"TIPO10=1", "TIPO11=1", "TIPO50=1", "TIPO54=1", "TIPO60A=1",
                                  "TIPO75=1", "TIPO90=5", "TIPONAOPREV=2"};
// The last line compares totals: the file declares 10 and holds 12, which is its 13 lines without
// the signature. The difference is reported and the outcome is still IMPORTADO.
const QString kResultado03 = QStringLiteral(
    "operação concluída\n\nIMPORTADO\nTIPO10: 1 linhas\nTIPO11: 1 linhas\nTIPO50: 1 linhas\nTIPO54: 1 linhas\n"
    "TIPO60A: 1 linhas\nTIPO75: 1 linhas\nTIPO90: 5 linhas\nlinhas guardadas sem tabela própria: 2\nlinhas em branco: 0\n"
    // The file ends in its signature line, without a line end.
    "linha 13: última linha sem fim de linha: o arquivo pode estar cortado\n"
    "registro 90: o tipo 99 declara 10 registros, o arquivo tem 12");

// Execute runs three times here: with the steps in place of the modal loop, with the real loop
// closed by Esc, and with a connection record that it must refuse.
TEST_F(JanelaSintegra, ExecuteOpensTheStoreShowsTheMenuWithHiddenTabsAndEscCloses) {
    // QDialog::Rejected is 0, so a start value of -1 cannot pass for the result of Esc.
    int resultado = -1;
    Abre([&] {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("IMPORTA SINTEGRA - VERSÃO 2"));
        EXPECT_EQ(w->Label44->text(), QStringLiteral("    ") + kTitulo);
        EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet1);
        // These pages are changed by the window's buttons, so their tabs stay hidden. The two
        // controls checked after the loop keep their tabs, because there the user picks the record
        // type directly.
        for (ui::PageControl* p : {w->PageControl1, w->PageControlTab2, w->PageControlTab3, w->PageControlTab3_2,
                                   w->PageControlTab3_4})
            EXPECT_FALSE(p->TabsVisible()) << p->objectName().toStdString();
        EXPECT_TRUE(w->PageControlTab3_3->TabsVisible());
        EXPECT_TRUE(w->PageControlReg60->TabsVisible());
        // The store's tables were added to the audit database, empty.
        EXPECT_EQ(loja.Conta(QStringLiteral("TIPO10")), 0);
        w->BitBtn17Click();
        EXPECT_EQ(w->PageControlTab3->ActivePage(), w->TabSheet3_1);
        w->BitBtn2Click();
        w->BitBtn16Click();
        EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet4);
        w->BitBtn20Click();
        EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet1);
    });
    // Esc closes the window shown.
    w->MostraModal = nullptr;
    // The event is queued before Execute blocks and is delivered by the modal loop, so the key
    // arrives when the window is already up. Sent directly before the call, it would reach a
    // window not yet shown.
    QTimer::singleShot(0, w.get(), [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &esc);
    });
    resultado = w->Execute();
    EXPECT_EQ(resultado, int(QDialog::Rejected));
    EXPECT_FALSE(w->isVisible());

    // A record not filled refuses before anything is shown.
    VarDbImpSinte.Arquivo.clear();
    try {
        w->Execute();
        // Reached only when Execute does not throw. Without this line the test would pass in
        // silence in that case.
        ADD_FAILURE() << "Execute accepted an empty connection record";
    } catch (const std::exception& e) {
        // The exception carries its text as UTF-8 bytes, so it is decoded before the accented
        // letters are compared.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("ERRO ROTINA Tdmdbsint::AbreBancoDados: \n\nVariáveis VarDbImpSinte não foram preenchidas"));
    }
}

// The steps share one window and one store and build on each other: corpus 03 goes in once and
// must then survive a refused repeat, a missing file and a cancelled run. script.clear() between
// steps keeps the questions and messages of one out of the checks of the next.
TEST_F(JanelaSintegra, OneFileEmptyFieldNoAnswerImportReplaceQuestionMissingFileAndCancel) {
    const QString a03 = Arquivo03();
    Abre([&] {
        w->BitBtn11Click();
        EXPECT_EQ(w->PageControlTab2->ActivePage(), w->TabSheet2_1);
        w->Edit1->clear();
        // The empty field is caught before the first question, which is why the script holds no
        // answer here.
        w->Button2Click();
        EXPECT_EQ(script.messages(), QStringList{"indique o nome do arquivo sintegra no campo acima"});
        EXPECT_TRUE(script.questions().isEmpty());

        script.clear();
        w->Edit1->setText(a03);
        script.answerNo();
        w->Button2Click();
        EXPECT_EQ(script.questions(), QStringList{QStringLiteral("IMPORTAR SINTEGRA NO ARQUIVO <") + a03 + QStringLiteral(">?")});
        EXPECT_TRUE(script.messages().isEmpty());
        // Contagens gives an empty list for a store without rows, so No to the first question is
        // shown to write nothing.
        EXPECT_EQ(loja.Contagens(), QStringList());

        script.clear();
        ImportaArquivo(a03);
        EXPECT_EQ(script.messages(), QStringList{kResultado03});
        // isHidden reads the widget's own state. isVisible would also be false when just the
        // parent window is off screen, and would prove nothing about the bar.
        EXPECT_TRUE(w->ProgressBar2->isHidden());
        EXPECT_TRUE(w->Button2->isEnabled());
        EXPECT_EQ(loja.Contagens(), kContagens03);

        // Again: the replace question, and No keeps one copy.
        script.clear();
        w->Edit1->setText(a03);
        // Three answers for three questions: Yes to the import, No to the clearing, No to the
        // replacement. That none is left pending shows that all three were asked.
        script.answerYes().answerNo().answerNo();
        w->Button2Click();
        EXPECT_EQ(script.pendingAnswers(), 0);
        EXPECT_EQ(script.questions().last(),
                  QStringLiteral("este arquivo (mesmo CNPJ e período) já foi importado.\n\nsubstitui os dados importados antes?"));
        EXPECT_EQ(script.messages().last(),
                  QStringLiteral("operação não concluída: nada foi importado\n\nRECUSADO\narquivo já importado (mesmo CNPJ e período)"));
        EXPECT_EQ(loja.Contagens(), kContagens03);

        // A missing file: the module's message, then the outcome; the bar is hidden.
        script.clear();
        const QString falta = loja.pasta.file(QStringLiteral("nao_existe.txt"));
        w->Edit1->setText(falta);
        // One answer is enough, because a file that does not exist ends the run without going on
        // to the clearing question.
        script.answerYes();
        w->Button2Click();
        const QString motivo = QStringLiteral("rotina Tdmdbsint::ImportaTxtSintegra( AnsiString, TProgressBar* ):\n\narquivo [") +
                               falta + QStringLiteral("] não encontrado");
        // The reason appears twice on purpose: first alone, as the module's own message, then
        // again below the outcome ERRO.
        EXPECT_EQ(script.messages(), (QStringList{motivo, QStringLiteral("operação não concluída: nada foi importado\n\nERRO\n") + motivo}));
        EXPECT_TRUE(w->ProgressBar2->isHidden());

        // "Cancela" during the run stops it before the next line: nothing of
        // the file stays.
        script.clear();
        const QString dez = loja.pasta.file(QStringLiteral("dez.txt"));
        // December is another period than that of corpus 03, already stored, so the file is not
        // refused as a repeat and the run reaches its lines.
        GravaDezembro(dez);
        // The hook receives the run before its lines are read, which is the moment to check the
        // buttons and to attach a callback to the lines.
        dmdbsint().AoIniciarImportacao = [&](ImportacaoSintegra& imp) {
            EXPECT_TRUE(w->ButtonCancela2->isEnabled());
            EXPECT_FALSE(w->ProgressBar2->isHidden());
            EXPECT_FALSE(w->BitBtn18->isEnabled());
            imp.AoLerLinha = [&](int linha) {
                if (linha == 2)
                    QMetaObject::invokeMethod(
                        w.get(),
                        [&] {
                            // Line 1's progress arrived through the window's loop before this.
                            EXPECT_EQ(w->ProgressBar2->maximum(), 3);
                            EXPECT_EQ(w->ProgressBar2->value(), 1);
                            w->ButtonCancela2->click();
                        },
                        Qt::BlockingQueuedConnection);
            };
        };
        ImportaArquivo(dez);
        EXPECT_EQ(script.messages(), QStringList{QStringLiteral("operação não concluída: nada foi importado\n\nCANCELADA\ncancelada pelo usuário")});
        EXPECT_EQ(loja.Contagens(), kContagens03);
        EXPECT_FALSE(w->ButtonCancela2->isEnabled());
        EXPECT_TRUE(w->BitBtn18->isEnabled());
    });
    // Importing alone does not remember the file.
    EXPECT_EQ(ini::IniFile(programa.file("ini_sintegra.txt")).ReadString("ARQUIVOS", "ARQ_SINTEGRA", "<nada>"), "<nada>");
}

// A killed run's cleanup before the file: the wait window offers the one
// "Cancela" (the page's own hidden meanwhile); pressed, the run stops, the
// box says it was cancelled, not an error, and the page's "Cancela" is back.
TEST_F(JanelaSintegra, DuringTheCleanupTheWaitWindowsCancelaIsTheOnlyOneAndEndsTheRunWithoutError) {
    Abre([&] {
        // Leaves the mark of a dead run in LOTES_EM_CURSO, so that the next import has something
        // to clean up before it reads its file.
        testsupport::MarcaImportacaoMorta(loja.params, QStringLiteral("SINTEGRA"));
        TFrAguarde aguarde;
        TFrAguarde* anterior = FrAguarde;
        // The global pointer is set to a local window for this run. It must be put back before the
        // block ends, or it would point to a destroyed window.
        FrAguarde = &aguarde;
        // Three values tell three cases apart: -1 if the wait window never offered its button, 0
        // if the page's own button was hidden at that moment, 1 if both were on offer.
        int propria = -1;
        QTimer botao;
        // An interval of 0 fires on each pass of the event loop, so the button is found as soon as
        // it is visible. It works only because the import keeps events running while it cleans up.
        botao.setInterval(0);
        QObject::connect(&botao, &QTimer::timeout, [&] {
            if (!aguarde.ButtonCancela->isVisible()) return;
            // Stopped before the click, so that the button is pressed once even if events run
            // inside the click.
            botao.stop();
            propria = !w->ButtonCancela2->isHidden();
            aguarde.ButtonCancela->click();
        });
        botao.start();
        const QString dez = loja.pasta.file(QStringLiteral("dez.txt"));
        GravaDezembro(dez);
        ImportaArquivo(dez);
        // Needed for the case in which the button never showed and the timer is still running.
        botao.stop();
        FrAguarde = anterior;
        EXPECT_EQ(propria, 0) << "two Cancela at once, or none offered by the wait window";
        EXPECT_EQ(script.messages(), QStringList{QStringLiteral("operação não concluída: nada foi importado\n\nCANCELADA\n") +
                                                 ReservaImportacao::TextoLimpezaCancelada()});
        EXPECT_FALSE(w->ButtonCancela2->isHidden());
        EXPECT_FALSE(w->ButtonCancela2->isEnabled());
        // The cancelled cleanup leaves the dead run's mark where it was, and the new file adds no
        // mark of its own.
        EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT DESCRICAO FROM LOTES_EM_CURSO")),
                  QStringList{QStringLiteral("arquivo MORTO.TXT")});
    });
}

// The program asked to close while a file is read (a signal): the run stops
// at its next line as "Cancela" stops it, nothing of the file stays, the
// outcome goes to the close log.
TEST_F(JanelaSintegra, ACloseOfTheProgramDuringAnImportStopsItAndNothingOfTheFileStays) {
    QStringList notas;
    // The sink writes to a local list, so the earlier sink is kept and put back at the end of the
    // test.
    const ui::CloseLogSink anterior = ui::SetCloseLogSink([&notas](const QString& l) { notas << l; });
    Abre([&] {
        const QString dez = loja.pasta.file(QStringLiteral("dez.txt"));
        GravaDezembro(dez);
        bool interrompida = false;
        dmdbsint().AoIniciarImportacao = [&](ImportacaoSintegra& imp) {
            imp.AoLerLinha = [&](int linha) {
                if (linha != 2) return;
                ui::RequestClose();
                // Nothing but the close request reaches the run.
                QElapsedTimer t;
                t.start();
                while (!imp.Interrompe.load() && t.elapsed() < 10000) QThread::msleep(10);
                interrompida = imp.Interrompe.load();
            };
        };
        ImportaArquivo(dez);
        // The hook refers to interrompida, which is gone when this lambda returns, earlier than
        // TearDown.
        dmdbsint().AoIniciarImportacao = nullptr;
        EXPECT_TRUE(interrompida);
        // A program that is closing must not wait for an answer, so the outcome goes to the log
        // and no box is shown.
        EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(" | ").toStdString();
        // In the log each line break of the message becomes " / ", so the blank line after
        // "importado" shows as two of them in a row.
        EXPECT_TRUE(notas.join(QLatin1Char('\n')).contains(
            QStringLiteral("operação não concluída: nada foi importado /  / CANCELADA / cancelada pelo usuário")))
            << notas.join(" | ").toStdString();
        EXPECT_EQ(loja.Contagens(), QStringList());
        // The request stays set until it is cleared, and would otherwise reach the code that runs
        // after this test.
        ui::ClearCloseRequest();
    });
    ui::SetCloseLogSink(anterior);
}

TEST_F(JanelaSintegra, TheTextOfAFileIsShownAndItsPathRememberedForTheNextExecute) {
    const QString a03 = Arquivo03();
    Abre([&] {
        w->BitBtn11Click();
        const QString falta = loja.pasta.file(QStringLiteral("nao_existe.txt"));
        w->Edit1->setText(falta);
        try {
            w->Button3Click();
            ADD_FAILURE() << "a missing file was shown";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("ERRO ROTINA: FrIniImportaSintegra::Button3Click:\n\narquivo [") +
                                                       falta + QStringLiteral(" não encontrado"));
        }
        // The error came before the page change, so the user is still at the field that holds the
        // wrong path.
        EXPECT_EQ(w->PageControlTab2->ActivePage(), w->TabSheet2_1);

        w->Edit1->setText(a03);
        w->Button3Click();
        EXPECT_EQ(w->PageControlTab2->ActivePage(), w->TabSheet2_2);
        EXPECT_EQ(w->Label43->text(), a03);
        const QStringList linhas = w->Memo1->toPlainText().split(u'\n');
        // The last line has no line end, so splitting gives exactly 13 parts, without an empty one
        // after it. The assertion is fatal because the checks below index into the list.
        ASSERT_EQ(linhas.size(), 13);
        EXPECT_TRUE(linhas.first().startsWith("1070220389000166019466846     CELESTE"));
        EXPECT_EQ(linhas.at(4).size(), 137);  // the 60M line, whole
        EXPECT_TRUE(linhas.last().startsWith("EAD9D50A"));
        EXPECT_TRUE(w->Memo1->isReadOnly());
        // Leaving the text page also empties the memo, so the next file does not start with the
        // text of the last one.
        w->BitBtn1Click();
        EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());
        EXPECT_EQ(w->PageControlTab2->ActivePage(), w->TabSheet2_1);
        // The field is changed after the file was shown. The settings must still hold the path
        // that was shown, not whatever the field held at closing.
        w->Edit1->setText(QStringLiteral("outro"));
    });
    EXPECT_EQ(ini::IniFile(programa.file("ini_sintegra.txt")).ReadString("ARQUIVOS", "ARQ_SINTEGRA", QString()), a03);

    // "<<---" opens in the field's folder when it exists; a cancel keeps the field.
    struct Caso {
        // One case: the text in the field, the folder the dialog must start in, the file picked
        // (empty for a cancel) and the text in the field afterwards.
        QString campo;
        QString pastaEsperada;
        QString escolhido;
        QString campoDepois;
    };
    const QString outro = loja.pasta.file(QStringLiteral("outro.txt"));
    const Caso casos[] = {
        {a03, loja.pasta.path(), outro, outro},
        {QStringLiteral("/nao/existe/x.txt"), QString(), QString(), QStringLiteral("/nao/existe/x.txt")},
        {QString(), QString(), outro, outro},
    };
    // A path whose folder exists gives that folder. A path in a folder that does not exist and an
    // empty field both give an empty start folder. The picked file is never created, since only
    // its path is put into the field.
    for (const Caso& c : casos) {
        script.clear();
        w->Edit1->setText(c.campo);
        script.answerOpenFile(c.escolhido);
        w->Button1Click();
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.shown().first().folder, c.pastaEsperada) << c.campo.toStdString();
        EXPECT_EQ(script.shown().first().filter, QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)"));
        EXPECT_EQ(w->Edit1->text(), c.campoDepois);
    }
    script.clear();
    QString visto;
    // The loop left another path in the field, so finding corpus 03 here shows that Execute reads
    // the remembered path again.
    Abre([&] { visto = w->Edit1->text(); });
    EXPECT_EQ(visto, a03);
    EXPECT_TRUE(script.messages().isEmpty());
}

// A folder with corpus 03, a copy of corpus 01 (another CNPJ), an EFD file,
// an empty file and a subfolder with December 2011 of the audited company.
struct PastaOrigem {
    explicit PastaOrigem(const QString& raiz) : a(raiz + QStringLiteral("/origem")), sub(a + QStringLiteral("/sub")) {
        // mkpath creates the missing parents too, so this one call makes both folders.
        QDir().mkpath(sub);
        Copia(QStringLiteral("sintegra/03_sintegra.txt"), a + QStringLiteral("/03_sintegra.txt"));
        Copia(QStringLiteral("sintegra/01_SINTEGRA.TXT"), a + QStringLiteral("/01_SINTEGRA.TXT"));
        Copia(QStringLiteral("efd/01_sped-icms-ipi-modelo.efd"), a + QStringLiteral("/efd.txt"));
        Grava(a + QStringLiteral("/vazio.txt"), QByteArray());
        GravaDezembro(sub + QStringLiteral("/dez2011.txt"));
    }
    // The order matters: a is initialised before sub, and sub is built from it.
    QString a, sub;
};

// One run over five files of different kinds: two go in and three are refused, each for its own
// reason. A refusal must neither stop the run nor raise a question.
TEST_F(JanelaSintegra, FoldersAreChosenOnceEachAndEveryFileIsOneUnitListedWithItsOutcome) {
    PastaOrigem origem(loja.pasta.path());
    Abre([&] {
        w->BitBtn16Click();
        w->Button7Click();
        EXPECT_EQ(script.messages(), QStringList{"antes, selecione o diretório (pasta)"});
        script.clear();

        TFrDlgDirSintegra& dlg = JanelaSobDemanda(FrDlgDirSintegra);
        QStringList inicios;
        // The choice is queued first because Button6Click blocks in the dialog, and the queued
        // code runs inside the dialog's own loop. The start folder is noted before it is changed,
        // as that is what the later check needs.
        const auto escolhe = [&] {
            QTimer::singleShot(0, &dlg, [&] {
                inicios << dlg.PastaMostrada();
                dlg.MostraPasta(origem.a);
                dlg.BitBtn1->click();
            });
            w->Button6Click();
        };
        escolhe();
        // Choosing one folder also adds its subfolder as an entry of its own.
        EXPECT_EQ(Itens(w->ListBox1), (QStringList{origem.a, origem.sub}));
        EXPECT_TRUE(script.messages().isEmpty());
        escolhe();
        EXPECT_EQ(Itens(w->ListBox1), (QStringList{origem.a, origem.sub}));
        // The repeat is judged folder by folder, so choosing the same one again gives a message
        // for the folder and another for its subfolder.
        EXPECT_EQ(script.messages(), (QStringList{QStringLiteral("Diretorio já foi incluído:\n\n") + origem.a,
                                                  QStringLiteral("Diretorio já foi incluído:\n\n") + origem.sub}));
        // The first choice started in the program folder, the second where the first ended.
        EXPECT_EQ(inicios, (QStringList{QDir(programa.path()).absolutePath(), origem.a}));
        EXPECT_EQ(ini::IniFile(programa.file("ini_sintegra.txt")).ReadString("DIRETORIOS", "DIR_IMPORTA_ECF", QString()),
                  origem.a);

        script.clear();
        QStringList rotulos;
        dmdbsint().AoIniciarImportacao = [&](ImportacaoSintegra&) {
            rotulos << w->Label1->text();
            EXPECT_FALSE(w->Label2->isHidden());
        };
        w->Button7Click();
        // The total of 5 is known before the first file starts and covers both folders. Files that
        // end up refused count as well, including the empty one.
        EXPECT_EQ(rotulos, (QStringList{"5 / 1", "5 / 2", "5 / 3", "5 / 4", "5 / 5"}));
        // The list gives a folder, then its files by name, then the next folder with its own. Each
        // file shows outcome, rows stored, lines kept raw and, if it did not go in, the reason.
        const QStringList esperado = {
            origem.a,
            origem.a + "/01_SINTEGRA.TXT | RECUSADO | linhas gravadas: 0 | linhas brutas: 0 | "
                       "arquivo não corresponde a este CNPJ (70220389000166) != (00000000000000)",
            origem.a + "/03_sintegra.txt | IMPORTADO | linhas gravadas: 11 | linhas brutas: 2",
            origem.a + "/efd.txt | RECUSADO | linhas gravadas: 0 | linhas brutas: 0 | "
                       "não é arquivo SINTEGRA: a primeira linha não é o registro 10",
            origem.a + "/vazio.txt | RECUSADO | linhas gravadas: 0 | linhas brutas: 0 | não é arquivo SINTEGRA: arquivo vazio",
            origem.sub,
            origem.sub + "/dez2011.txt | IMPORTADO | linhas gravadas: 3 | linhas brutas: 0",
        };
        EXPECT_EQ(Itens(w->ListBox2), esperado);
        EXPECT_EQ(script.messages(),
                  QStringList{QStringLiteral("2 de 5 arquivo(s) importado(s): veja na lista o motivo de cada um dos outros")});
        EXPECT_TRUE(script.questions().isEmpty());
        EXPECT_TRUE(w->Label2->isHidden());
        EXPECT_FALSE(w->Label1->isHidden());
        EXPECT_TRUE(QFileInfo(w->UltimoLogPastas).absolutePath().startsWith(QDir(programa.path()).absolutePath()));
        // The log holds the same lines as the list, in Windows-1252, because none of its text
        // falls outside that code page.
        EXPECT_EQ(Le(w->UltimoLogPastas), esperado.join("\r\n") + "\r\n");
        // Two files went in, so there are two records 10. The six records 90 are five of corpus 03
        // and one of December, and both raw lines come from corpus 03.
        EXPECT_EQ(loja.Conta("TIPO10"), 2);
        EXPECT_EQ(loja.Conta("TIPO90"), 6);
        EXPECT_EQ(loja.Conta("TIPONAOPREV"), 2);

        // The same folders again: the files already in the store are skipped and listed.
        script.clear();
        w->Button7Click();
        // Index 2 is corpus 03: the folder is at 0 and the file of the other company at 1.
        EXPECT_EQ(Itens(w->ListBox2).at(2),
                  origem.a + "/03_sintegra.txt | RECUSADO | linhas gravadas: 0 | linhas brutas: 0 | "
                             "arquivo já importado (mesmo CNPJ e período)");
        EXPECT_EQ(loja.Conta("TIPO10"), 2);
        // Every file refused: the end says that none went in.
        EXPECT_EQ(script.messages(), QStringList{QStringLiteral(
                                         "nenhum arquivo foi importado (5 arquivo(s) lido(s)): veja na lista o motivo de cada um")});
    });
}

// A file of a folder whose name, its own name and its record 11 hold
// characters the store cannot hold: imported, and listed with the line,
// field and characters stored as "?"; the list's log keeps them.
TEST_F(JanelaSintegra, AFolderFileWithCharactersTheStoreCannotHoldIsImportedAndListedWithLineFieldAndCharacters) {
    const QString pasta = loja.pasta.file(QStringLiteral("dezembro Ω"));
    QDir().mkpath(pasta);
    QString l11 = L11;
    // The emoji takes two UTF-16 units but is one character, so four characters replace four and
    // the fields behind the street keep their places when counted in characters. The letter C is
    // overwritten, which is why the stored street reads "AV.?ONGRESSO".
    l11.replace(2, 4, QStringLiteral("AV.\U0001F600"));
    Grava(pasta + QStringLiteral("/dez Ω.txt"),
          (QStringList{Registro10("20111201", "20111231"), l11, L90}.join("\r\n") + "\r\n").toUtf8());
    Abre([&] {
        w->BitBtn16Click();
        TFrDlgDirSintegra& dlg = JanelaSobDemanda(FrDlgDirSintegra);
        QTimer::singleShot(0, &dlg, [&] {
            dlg.MostraPasta(pasta);
            dlg.BitBtn1->click();
        });
        w->Button6Click();
        script.clear();
        w->Button7Click();
        const QStringList esperado = {
            pasta,
            pasta + "/dez Ω.txt | IMPORTADO | linhas gravadas: 3 | linhas brutas: 0",
            QStringLiteral("  linha 2, campo logradouro: \"\U0001F600\" gravado como \"?\""),
        };
        EXPECT_EQ(Itens(w->ListBox2), esperado);
        EXPECT_EQ(script.messages(), QStringList{QStringLiteral("ok, 1 arquivo(s) importado(s)")});
        // The log is read raw here because the omega and the emoji do not fit Windows-1252. It is
        // then written in UTF-8 with a mark of three bytes at the start, which the comparison
        // skips.
        QFile log(w->UltimoLogPastas);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QByteArray bytes = log.readAll();
        ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), esperado.join("\r\n") + "\r\n");
        EXPECT_EQ(loja.Conta("TIPO10"), 1);
        // A single "?" stands for the whole emoji, not one for each of its units or bytes.
        EXPECT_EQ(loja.Valor("SELECT LOGRADOURO FROM TIPO11"), QStringLiteral("AV.?ONGRESSO E.INTERNACIONAL"));
    });
}

TEST_F(JanelaSintegra, CancelDuringTheSecondFileKeepsTheFirstWholeAndReadsNoFurtherFile) {
    const QString pasta = loja.pasta.file(QStringLiteral("tres"));
    QDir().mkpath(pasta);
    // The prefixes a, b and c fix the order of reading, so the second run is known to be the
    // December file.
    Copia(QStringLiteral("sintegra/03_sintegra.txt"), pasta + QStringLiteral("/a_03.txt"));
    GravaDezembro(pasta + QStringLiteral("/b_dez.txt"));
    Copia(QStringLiteral("sintegra/01_SINTEGRA.TXT"), pasta + QStringLiteral("/c_01.txt"));
    Abre([&] {
        w->BitBtn16Click();
        TFrDlgDirSintegra& dlg = JanelaSobDemanda(FrDlgDirSintegra);
        QTimer::singleShot(0, &dlg, [&] {
            dlg.MostraPasta(pasta);
            dlg.BitBtn1->click();
        });
        w->Button6Click();
        int corrida = 0;
        dmdbsint().AoIniciarImportacao = [&](ImportacaoSintegra& imp) {
            // Only the second run gets a line callback; the first is left alone so that it can
            // finish.
            if (++corrida != 2) return;
            imp.AoLerLinha = [&](int linha) {
                if (linha == 2)
                    QMetaObject::invokeMethod(
                        w.get(),
                        [&] {
                            // The total runs on across files while the count below it starts again
                            // with each file. The bar follows the current file.
                            EXPECT_EQ(w->Label3->text(), "Total de registros lidos: 14");  // 13 of a_03, then 1
                            EXPECT_EQ(w->Label4->text(), "Registros arquivos atual: 1");
                            EXPECT_EQ(w->ProgressBar1->value(), 1);
                            w->ButtonCancela->click();
                        },
                        Qt::BlockingQueuedConnection);
            };
        };
        w->Button7Click();
        // The hook is called once for each file started, so a count of 2 shows that the third was
        // never begun.
        EXPECT_EQ(corrida, 2);
        // The cancelled file has its own line, a closing line tells of the cancel, and the third
        // file does not appear.
        EXPECT_EQ(Itens(w->ListBox2),
                  (QStringList{pasta, pasta + "/a_03.txt | IMPORTADO | linhas gravadas: 11 | linhas brutas: 2",
                               pasta + "/b_dez.txt | CANCELADA | linhas gravadas: 0 | linhas brutas: 0 | cancelada pelo usuário",
                               "importação cancelada pelo usuário"}));
        EXPECT_EQ(loja.Contagens(), kContagens03);
        EXPECT_FALSE(w->ButtonCancela->isEnabled());
        EXPECT_TRUE(w->Button7->isEnabled());
    });
}

TEST_F(JanelaSintegra, AFileTheDatabaseRefusesIsRolledBackListedWithTheReasonAndTheNextFileFollows) {
    const QString pasta = loja.pasta.file(QStringLiteral("falha"));
    QDir().mkpath(pasta);
    // December 2011 whose record 11 the database refuses (number 99999).
    Grava(pasta + QStringLiteral("/a_dez.txt"),
          QStringList{Registro10("20111201", "20111231"), QString(L11).replace(36, 5, QStringLiteral("99999")), L90}
              .join("\r\n")
              .toLatin1());
    Copia(QStringLiteral("sintegra/03_sintegra.txt"), pasta + QStringLiteral("/b_03.txt"));
    Abre([&] {
        // The trigger can be created only now, inside the steps, because it needs the table
        // TIPO11, which Execute adds to the database when it opens the store.
        loja.Sql(QStringLiteral("CREATE EXCEPTION FALHA_FORCADA 'falha forcada no registro 11'"));
        // The condition on the number makes the trigger fail for the prepared file alone, so
        // corpus 03 passes through the same trigger and goes in.
        loja.Sql(QStringLiteral("CREATE TRIGGER TIPO11_FALHA FOR TIPO11 BEFORE INSERT AS BEGIN "
                                "IF (NEW.NUMERO = '99999') THEN EXCEPTION FALHA_FORCADA; END"));
        w->BitBtn16Click();
        TFrDlgDirSintegra& dlg = JanelaSobDemanda(FrDlgDirSintegra);
        QTimer::singleShot(0, &dlg, [&] {
            dlg.MostraPasta(pasta);
            dlg.BitBtn1->click();
        });
        w->Button6Click();
        w->Button7Click();
        const QStringList itens = Itens(w->ListBox2);
        ASSERT_EQ(itens.size(), 3);
        // The database adds its own words to the reason, so the line is checked by its beginning
        // and by the text of the exception, not as a whole.
        EXPECT_TRUE(itens.at(1).startsWith(pasta + "/a_dez.txt | ERRO | linhas gravadas: 0 | linhas brutas: 0 | "))
            << itens.at(1).toStdString();
        EXPECT_TRUE(itens.at(1).contains("falha forcada no registro 11")) << itens.at(1).toStdString();
        EXPECT_EQ(itens.at(2), pasta + "/b_03.txt | IMPORTADO | linhas gravadas: 11 | linhas brutas: 2");
        EXPECT_EQ(script.messages(),
                  QStringList{QStringLiteral("1 de 2 arquivo(s) importado(s): veja na lista o motivo de cada um dos outros")});
        // The failure comes at record 11, after record 10 of the same file. A single TIPO10 row,
        // that of corpus 03, shows that the earlier record was rolled back too.
        EXPECT_EQ(loja.Contagens(), kContagens03);
    });
}

TEST_F(JanelaSintegra, CompaniesMonthsPerFileAndTheRecordsOfOneFileAfterRealImports) {
    const QString a03 = Arquivo03();
    const QString dez = loja.pasta.file(QStringLiteral("dez.txt"));
    GravaDezembro(dez);
    Abre([&] {
        w->BitBtn11Click();
        ImportaArquivo(a03);
        ImportaArquivo(dez);
        ASSERT_EQ(loja.Conta("TIPO10"), 2);
        w->BitBtn18Click();
        w->BitBtn17Click();
        w->Button8Click();
        EXPECT_EQ(w->PageControlTab3_2->ActivePage(), w->TabSheet3_2_1);
        // Both files belong to one company and one year, so they make a single row here and split
        // into two, one for each file, in the next list.
        EXPECT_EQ(Linhas(w->DBGrid1, {"CNPJ", "ANO", "INSCRICAO"}), QStringList{"70220389000166|2011|019466846"});
        w->DBGrid1DblClick();
        EXPECT_EQ(w->PageControlTab3_2->ActivePage(), w->TabSheet3_2_2);
        EXPECT_EQ(Linhas(w->DBGrid2, {"ANO", "MES", "DATAINICIAL"}),
                  (QStringList{"2011|11|07/11/2011", "2011|12|01/12/2011"}));

        // Opening a file's records takes queries from a pool of fixed size. Ten rounds of opening
        // and leaving must give back as many as they took, or the free count would drop and a long
        // session would run out.
        const int livres = dmdbsint().pool().Quantidade() - dmdbsint().pool().Ocupados();
        // Corpus 03 starts on the 7th: its own row opens it, and only it.
        for (int vez = 0; vez < 10; ++vez) {
            w->DBGrid2->DataSet()->First();
            w->DBGrid2DblClick();
            EXPECT_EQ(w->PageControlTab3->ActivePage(), w->TabSheet3_3);
            w->BitBtn5Click();
            EXPECT_EQ(w->PageControlTab3->ActivePage(), w->TabSheet3_2);
        }
        EXPECT_EQ(dmdbsint().pool().Quantidade() - dmdbsint().pool().Ocupados(), livres);

        w->DBGrid2->DataSet()->First();
        w->DBGrid2DblClick();
        EXPECT_EQ(w->PageControlTab3_3->ActivePageIndex(), 0);
        EXPECT_EQ(w->PageControlTab3_3->tabText(0).trimmed(), "reg 10");
        EXPECT_EQ(Linhas(w->DBGridTipo10, {"DATAINICIAL", "NOME"}),
                  QStringList{"07/11/2011|CELESTE DISTRIBUIDORA DE ALIMENTOS"});
        EXPECT_EQ(Linhas(w->DBGridTipo50, {"NUMERO", "CFOP", "VALORTOTAL"}), QStringList{"37489|5102|26,5"});
        EXPECT_EQ(Linhas(w->DBGridTipo54, {"NUMERO", "CODPRODSERV", "VALORPRODUTO"}),
                  QStringList{"37489|00000000000001|26,5"});
        EXPECT_EQ(Linhas(w->DBGridTipo90, {"TIPO"}).size(), 5);  // the December file's 90 stays out
        EXPECT_EQ(Linhas(w->DBGridTipo60a, {"VALORACUMULADOTOTPARCI"}), QStringList{"1,62"});
        // The file's 60M line has 137 characters instead of 126, so it was kept raw and its own
        // table stays empty.
        EXPECT_EQ(Linhas(w->DBGridTipo60m, {"CODIGO"}), QStringList());
        // The raw 60M line of 137 characters is on the fourth record-60 page.
        const QStringList brutas = Linhas(w->DBGrid27, {"CODTIPO", "TEXTOREG"});
        ASSERT_EQ(brutas.size(), 1);
        EXPECT_TRUE(brutas.first().startsWith("60|60M20111108BE0911101000112     01MP-4000 TH FI")) << brutas.first().toStdString();
        // Read from the field itself because Linhas trims its values, and the length with its
        // blanks is what matters here.
        EXPECT_EQ(w->DBGrid27->DataSet()->FieldByName("TEXTOREG").AsString().size(), 137);
        w->PageControlTab3_3->setActivePageIndex(9);
        w->PageControlReg60->setActivePageIndex(3);
        // With the record 60 tab active the grid is decided by the inner pages, so both indexes
        // have to be set before the call.
        EXPECT_EQ(w->ObtemGridRegistro(), w->DBGrid27);
        // These grids show raw lines as well. An empty list, and not the marker, means that each
        // has its query open and found no line of its type.
        for (ui::DBGrid* g : {w->DBGridTipo55, w->DBGridTipo61, w->DBGridTipo70, w->DBGridTipo56})
            EXPECT_EQ(Linhas(g, {"TEXTOREG"}), QStringList()) << g->objectName().toStdString();
        // "CONSULTAS TESTE": nothing to export, nothing to run.
        w->PageControlTab3_3->setActivePageIndex(20);
        // This page has no record grid behind it. The button is therefore off, and asking for the
        // grid directly must throw, not return some other page's grid.
        EXPECT_FALSE(w->Button18->isEnabled());
        for (QPushButton* b : w->BotoesConsultasTeste) EXPECT_FALSE(b->isEnabled());
        try {
            w->ObtemGridRegistro();
            ADD_FAILURE() << "no page error";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      "erro rotina TFrIniImportaSintegra::ObtemGridReg60:\nPageControlReg60->ActivePageIndex não previsto (20)");
        }
        w->PageControlTab3_3->setActivePageIndex(0);
        EXPECT_TRUE(w->Button18->isEnabled());

        // "Exporta Planilha" on "reg 10".
        const QString csv = loja.pasta.file("reg10.csv");
        script.clear();
        // The first answer is for the question, the second for the save dialog, in the order in
        // which they appear.
        script.answerYes().answerSaveFile(csv);
        w->Button18Click();
        EXPECT_EQ(script.questions(), QStringList{"exporta reg 10?"});
        ASSERT_EQ(script.shown().last().kind, Kind::SaveFile);
        EXPECT_EQ(script.shown().last().defaultName, "ExportaRegSintegra_reg 10.csv");
        EXPECT_EQ(script.shown().last().folder, Rotinasgerais::PastaExportaExcel());
        EXPECT_EQ(Le(csv), Le(testsupport::fixturePath("sintegra_janela/reg10_03.csv")));

        // Leaving gives every record grid back and shows the month list again.
        w->BitBtn5Click();
        EXPECT_EQ(w->DBGridTipo10->dataSource(), nullptr);
        EXPECT_EQ(w->PageControlTab3_2->ActivePage(), w->TabSheet3_2_2);
        // The way back goes one level at a time, from the months to the companies and then to the
        // menu, and each level gives back its queries. The pool must be unused at the end.
        w->BitBtn4Click();
        w->BitBtn3Click();
        EXPECT_EQ(w->PageControlTab3->ActivePage(), w->TabSheet3_1);
        EXPECT_EQ(dmdbsint().pool().Ocupados(), 0);
    });
}

TEST_F(JanelaSintegra, StockPerProductAndOfOneProductWithItsHtmlAndTxtExports) {
    const QString a03 = Arquivo03();
    Abre([&] {
        w->BitBtn11Click();
        ImportaArquivo(a03);
        w->BitBtn18Click();
        w->BitBtn17Click();
        w->Button15Click();
        EXPECT_EQ(w->PageControlTab3->ActivePage(), w->TabSheet3_4);
        EXPECT_EQ(w->PageControlTab3_4->ActivePage(), w->TabSheet3_4_1);
        // The file holds one output of one unit at 26,5 and no entry. The differences are entries
        // less outputs: 0 - 1 = -1 and 0 - 26,5 = -26,5.
        EXPECT_EQ(Linhas(w->DBGrid10, {"CODPRODSERV", "DESCRICAO", "UNIDADE", "QTE_SAIDAS", "VLR_SAIDAS", "DIFERENCA_QTE",
                                       "DIFERENCA_VLR"}),
                  QStringList{"00000000000001|PRODUTO 1|UN|1|26,5|-1|-26,5"});
        for (int c = 0; c < w->DBGrid10->model()->columnCount(); ++c) EXPECT_LE(w->DBGrid10->columnWidth(c), 250);

        const QString html = loja.pasta.file("estoque.html");
        script.clear();
        // The last No declines to view the file, so nothing is opened on the machine that runs the
        // test.
        script.answerYes().answerSaveFile(html).answerNo();
        w->Button4Click();
        EXPECT_EQ(script.questions(), (QStringList{"exporta os dados abaixo para arquivo no formato HTML?",
                                                   "exportado para " + html + ". Quer vê-lo?"}));
        // Entry 0 is the question and entry 1 the save dialog, which must start in the folder
        // meant for this kind of export.
        EXPECT_EQ(script.shown().at(1).folder, Rotinasgerais::PastaExportaHtml());
        EXPECT_EQ(Le(html), Le(testsupport::fixturePath("sintegra_janela/estoque_03.html")));

        const QString txt = loja.pasta.file("estoque.txt");
        script.clear();
        script.answerYes().answerSaveFile(txt);
        w->Button16Click();
        EXPECT_EQ(script.questions(), QStringList{"exporta os dados para TXT?"});
        EXPECT_EQ(script.shown().at(1).folder, Rotinasgerais::PastaExportaTxt());
        EXPECT_EQ(Le(txt), Le(testsupport::fixturePath("sintegra_janela/estoque_03.txt")));

        w->DBGrid10DblClick();
        EXPECT_EQ(w->PageControlTab3_4->ActivePage(), w->TabSheet3_4_2);
        EXPECT_EQ(Linhas(w->DBGrid11, {"CODPRODSERV", "QTE_SAIDAS", "VLR_SAIDAS", "DIFERENCA_QTE"}),
                  QStringList{"00000000000001|1|26,5|-1"});
        w->BitBtn7Click();
        EXPECT_EQ(w->DBGrid11->dataSource(), nullptr);
        w->BitBtn6Click();
        // Leaving the page must detach the grid, so that it does not stay tied to a query that has
        // gone back to the pool.
        EXPECT_EQ(w->DBGrid10->dataSource(), nullptr);
        EXPECT_EQ(w->PageControlTab3->ActivePage(), w->TabSheet3_1);
    });
}

TEST_F(JanelaSintegra, EntryNotesOfTheExerciseClearingAfterTwoYesAndTheQueryBuilderOnTheStore) {
    const QString arquivo = loja.pasta.file("entradas.txt");
    // An entry note of 2011 and one of 2010 (left out), beside an output.
    const QString L50 = QStringLiteral(
        "50000344190394340             20111108PE011  0374895102P000000000265000000000000000000000000000000000000000000000000000000000N");
    auto nota = [&](const char* data, const char* numero, const char* cfop) {
        // Each note is a copy of the model line with the date at 30, the number at 45 and the CFOP
        // at 51. The new values are as long as the old ones, so the line keeps its width.
        return QString(L50).replace(30, 8, data).replace(45, 6, numero).replace(51, 4, cfop);
    };
    Grava(arquivo, QStringList{Registro10("20111101", "20111130"), L11, nota("20111105", "000011", "1102"),
                               nota("20101231", "000012", "2102"), nota("20111106", "000013", "5102"), L90}
                       .join("\r\n")
                       .toLatin1());
    Abre([&] {
        w->BitBtn11Click();
        ImportaArquivo(arquivo);
        // All three notes are stored. The year and the direction are applied by the list, not by
        // the import.
        ASSERT_EQ(loja.Conta("TIPO50"), 3);
        w->BitBtn18Click();
        w->BitBtn17Click();
        w->Button17Click();
        EXPECT_EQ(w->PageControlTab3->ActivePage(), w->TabSheet3_5);
        // Note 000012 falls out by its date in 2010 and 000013 by its CFOP starting with 5, an
        // output. The number is shown without its leading zeros.
        EXPECT_EQ(Linhas(w->DBGrid12, {"NUMERO", "CFOP"}), QStringList{"11|1102"});
        w->BitBtn21Click();
        EXPECT_EQ(w->DBGrid12->dataSource(), nullptr);
        EXPECT_EQ(w->PageControlTab3->ActivePage(), w->TabSheet3_1);

        // "MONTA SQL" opens the store's database even after another one was
        // browsed, with the empty password of a local store.
        VarDbMontaSql.Limpa();
        // Values of another database are planted in the shared record. Any of them still there
        // after the click would show up in the checks below.
        VarDbMontaSql.diretorio = QStringLiteral("/outro");
        VarDbMontaSql.arquivo = QStringLiteral("OUTRO.GDB");
        VarDbMontaSql.usuario = QStringLiteral("SYSDBA");
        TFrMontaSql& builder = JanelaSobDemanda(FrMontaSql);
        QString caminho, titulo;
        // The labels are read while the builder is on screen, inside its replaced modal call, and
        // kept for the checks after it has closed.
        builder.MostraModal = [&] {
            caminho = builder.StatusPainel1->text();
            titulo = builder.Label8->text();
            return 0;
        };
        w->Button5Click();
        EXPECT_EQ(caminho, loja.pasta.file(loja.arquivo));
        EXPECT_EQ(titulo, kTitulo);
        EXPECT_EQ(VarDbMontaSql.servidor, "LOCALHOST");
        EXPECT_EQ(VarDbMontaSql.senha, QString());
        // The builder was created on demand and its hook refers to locals of this block, so it is
        // deleted here. The reference to it must not be used after this line.
        delete FrMontaSql;

        // The clearing: No to either question keeps everything.
        w->BitBtn2Click();
        w->BitBtn16Click();
        script.clear();
        // Yes to the first question and No to the second is the harder case: one Yes must not be
        // enough to clear the store.
        script.answerYes().answerNo();
        w->Button9Click();
        EXPECT_EQ(loja.Conta("TIPO50"), 3);
        script.answerYes().answerYes();
        w->Button9Click();
        // The script is not cleared between the two rounds, so both pairs of questions are listed,
        // while the single message belongs to the second round.
        EXPECT_EQ(script.questions(),
                  (QStringList{"apagar todos os dados das importações de sintegra realizados até agora?", "tem certeza disso?",
                               "apagar todos os dados das importações de sintegra realizados até agora?", "tem certeza disso?"}));
        EXPECT_EQ(script.messages(), QStringList{"ok, operação concluída"});
        EXPECT_EQ(loja.Contagens(), QStringList());
    });
}

TEST_F(JanelaSintegra, ALineWrittenInUtf8AmongCodePageLinesIsStoredAsWrittenAndNamedInTheResult) {
    const QString arquivo = loja.pasta.file(QStringLiteral("misto.txt"));
    // Two products: the first written in the code page, the second in UTF-8
    // (three letters of two bytes each: 129 bytes).
    const QString l75 = QStringLiteral(
        "7520111101201111300000000000000111111111CAFÉ PURO                                            UN    000000000000000000000000000");
    // The code at 18 and the description at 40 are replaced by texts of equal length, 14 and 9
    // characters, so the line stays 126 characters wide before it is encoded.
    const QString l75b = QString(l75).replace(18, 14, QStringLiteral("00000000000002")).replace(40, 9, QStringLiteral("AÇÚCAR Ú "));
    const QString l90 = QStringLiteral("9070220389000166019466846     7500000002") + QString(85, u' ') + QStringLiteral("1");
    // These widths are checked first because a prepared line of the wrong length would fail for a
    // reason that has nothing to do with the encoding.
    ASSERT_EQ(l75.size(), 126);
    ASSERT_EQ(l75b.size(), 126);
    ASSERT_EQ(l90.size(), 126);
    // The encodings are joined as bytes: the first three lines in Windows-1252, the fourth in
    // UTF-8. A single encoding for the whole text could not give such a file.
    const QByteArray bytes = text::Cp1252::encode(QStringList{Registro10("20111101", "20111130"), L11, l75}.join("\r\n")) +
                             "\r\n" + l75b.toUtf8() + "\r\n" + l90.toLatin1() + "\r\n";
    ASSERT_EQ(l75b.toUtf8().size(), 129);
    Grava(arquivo, bytes);
    Abre([&] {
        w->BitBtn11Click();
        script.clear();
        ImportaArquivo(arquivo);
        EXPECT_EQ(script.messages(),
                  QStringList{QStringLiteral("operação concluída\n\nIMPORTADO\nTIPO10: 1 linhas\nTIPO11: 1 linhas\nTIPO75: 2 linhas\n"
                                             "TIPO90: 1 linhas\nlinhas guardadas sem tabela própria: 0\nlinhas em branco: 0\n"
                                             "linha 4: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 "
                                             "lidas como UTF-8")});
        EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT TRIM(DESCRICAO) FROM TIPO75 ORDER BY CODIGO")),
                  (QStringList{QStringLiteral("CAFÉ PURO"), QStringLiteral("AÇÚCAR Ú")}));
        // The fourth line has 129 bytes but 126 characters. That nothing was kept raw shows that
        // its width is judged after decoding, not in bytes.
        EXPECT_EQ(loja.Conta(QStringLiteral("TIPONAOPREV")), 0);
    });
}

// Three notes cover three cases: no CFOP and no item to take it from, no CFOP but an item that has
// one, and a complete note. The result must name the first two separately, as only the first stays
// out of the lists.
TEST_F(JanelaSintegra, NotesWithoutCfopAreNamedInTheResultApartFromThoseThatTookTheCfopOfTheirItems) {
    const QString arquivo = loja.pasta.file(QStringLiteral("semcfop.txt"));
    const QString L50 = QStringLiteral(
        "50000344190394340             20111108PE011  0374895102P000000000265000000000000000000000000000000000000000000000000000000000N");
    const QString L54 = QStringLiteral(
        "5400034419039434551  037489510204000100000000000001000000010000000000026500000000000000000000000000000000000000000000000000000");
    // 000011 without CFOP and without items, 000012 without CFOP with one
    // item of 1102, 000013 a whole note.
    const QString l90 = QStringLiteral("9070220389000166019466846     50000000035400000001") + QString(75, u' ') +
                        QStringLiteral("1");
    ASSERT_EQ(l90.size(), 126);
    // The ten characters from position 45 are the number and the CFOP together, so four blanks at
    // the end leave the CFOP empty without moving the rest of the line.
    Grava(arquivo, QStringList{Registro10("20111101", "20111130"), L11, QString(L50).replace(45, 10, QStringLiteral("000011    ")),
                               QString(L50).replace(45, 10, QStringLiteral("000012    ")),
                               QString(L50).replace(45, 10, QStringLiteral("0000131102")),
                               QString(L54).replace(21, 10, QStringLiteral("0000121102")), l90}
                           .join("\r\n")
                           .toLatin1() +
                       "\r\n");
    Abre([&] {
        w->BitBtn11Click();
        script.clear();
        ImportaArquivo(arquivo);
        EXPECT_EQ(script.messages(),
                  QStringList{QStringLiteral(
                      "operação concluída\n\nIMPORTADO\nTIPO10: 1 linhas\nTIPO11: 1 linhas\nTIPO50: 3 linhas\nTIPO54: 1 linhas\n"
                      "TIPO90: 1 linhas\nlinhas guardadas sem tabela própria: 0\nlinhas em branco: 0\n"
                      "1 nota(s) sem CFOP: fora das listas de entradas e saídas e da estimativa de caixa (número(s) 11); "
                      "1 nota(s) sem CFOP gravada(s) com o CFOP de todos os seus itens (registro 54): 12 (1102)")});
        // COALESCE turns a null CFOP into "-". Without it the joined text would be null as a whole
        // and the number would be lost.
        EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT NUMERO || ':' || COALESCE(CFOP, '-') FROM TIPO50 ORDER BY CODIGO")),
                  (QStringList{"11:-", "12:1102", "13:1102"}));
        // The note that took its items' CFOP is an entry note now.
        w->BitBtn18Click();
        w->BitBtn17Click();
        w->Button17Click();
        QStringList entradas = Linhas(w->DBGrid12, {"NUMERO", "CFOP"});
        // Sorted because the test is about which notes are listed, not about their order.
        entradas.sort();
        EXPECT_EQ(entradas, (QStringList{"12|1102", "13|1102"}));
        w->BitBtn21Click();
    });
}

TEST_F(JanelaSintegra, PicturesOfTheMenuFolderRecordsAndStockPages) {
    const QString a03 = Arquivo03();
    PastaOrigem origem(loja.pasta.path());
    const QString pasta = testsupport::pagesForReview();
    // A fixed size keeps the pictures alike from run to run. Events are processed before the grab
    // so that the pending layout and painting are done.
    auto foto = [&](const char* nome) {
        w->resize(1280, 800);
        w->show();
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(pasta + "/sintegra_janela_" + nome + ".png"));
    };
    Abre([&] {
        foto("menu");
        w->BitBtn16Click();
        TFrDlgDirSintegra& dlg = JanelaSobDemanda(FrDlgDirSintegra);
        QTimer::singleShot(0, &dlg, [&] {
            dlg.MostraPasta(origem.a);
            dlg.BitBtn1->click();
        });
        w->Button6Click();
        w->Button7Click();
        foto("pastas");
        w->BitBtn20Click();
        w->BitBtn17Click();
        w->Button8Click();
        w->DBGrid1DblClick();
        // The first row is November, the file with the records worth showing; the December one has
        // little beyond its header.
        w->DBGrid2->DataSet()->First();
        w->DBGrid2DblClick();
        w->PageControlTab3_3->setActivePageIndex(2);
        foto("registros");
        w->BitBtn5Click();
        w->BitBtn4Click();
        w->BitBtn3Click();
        w->Button15Click();
        foto("estoque");
        w->BitBtn6Click();
        // The pictures made the window visible by hand, so it is hidden again before Execute gets
        // control back.
        w->hide();
    });
}

}  // namespace
