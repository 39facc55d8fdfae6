// The gatherer's panels of typed boxes with a save of their own, found from
// the window's widgets, and its two lists: typed into or changed, then left
// by each way out ("Sai&r", Esc, the window's close) under each answer,
// asked first whether to save them into the list file, then whether to
// leave without them.

#include "GatherFixture.h"
#include "SaidasComDigitacao.h"
#include "common/CadastroPagina.h"
#include "tools/gather/ArquivoLista.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

namespace {

using namespace gathertest;
using registros::PainelDigitado;
using saidasdigitadas::kSalva;
using saidasdigitadas::kSemSalvar;

// Both tests cross these three ways out with the four answers below and build a new Janela for
// each of the twelve pairs, so no case inherits the dialogs or lists of another.
enum class Saida { Sair, Esc, Fecha };
// Each value stands for two scripted dialog answers: the reply to the save question, then either
// the file chooser's result or the reply to the question about leaving without saving. The window
// should close for SalvaNoArquivo and Descarta, and stay for the other two.
enum class Resposta { SalvaNoArquivo, SalvaCancelado, Descarta, Fica };

// The label goes into the failure trace, which is how a failing pair is told from the others in
// the nested loops.
const char* Nome(Saida s) {
    switch (s) {
    case Saida::Sair: return "Sai&r";
    case Saida::Esc: return "Esc";
    case Saida::Fecha: return "the window's close";
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new enumerator lacks its case.
    return "";
}

const char* Nome(Resposta r) {
    switch (r) {
    case Resposta::SalvaNoArquivo: return "Sim, a file chosen";
    case Resposta::SalvaCancelado: return "Sim, the chooser cancelled";
    case Resposta::Descarta: return "Não, then Sim";
    case Resposta::Fica: return "Não, then Não";
    }
    return "";
}

// Shows the window with a list file of two origins and a destination
// opened (a list with something to save).
void Mostra(Janela& j) {
    // The origins must exist on disk and lie apart from the destination, whose path carries a
    // slash at its end, as the list file holds it.
    const QString pasta = Em(j.dados.path(), QStringLiteral("o"));
    const QString destino = Em(j.dados.path(), QStringLiteral("d")) + QLatin1Char('/');
    QDir().mkpath(pasta);
    QDir().mkpath(destino);
    for (const char* nome : {"a.txt", "b.txt"}) Cria(Em(pasta, QLatin1String(nome)));
    const QString lista = Em(j.dados.path(), QStringLiteral("aberta.txt"));
    sorvanela::GravaLista(lista, {Em(j.dados.path(), QStringLiteral("d")), QString(),
                                  {Em(pasta, QStringLiteral("a.txt")), Em(pasta, QStringLiteral("b.txt"))}, {destino}});
    // The answer is queued before the click because the chooser takes it while the handler runs.
    j.dialogos.answerOpenFiles({lista});
    j.w->BtAbrirClick();
    j.w->show();
    QApplication::processEvents();
    // An ASSERT in a helper leaves only the helper: the failure is recorded, but the calling test
    // goes on. It also requires the helper to return void.
    ASSERT_EQ(j.w->CheckListBox1->count(), 2) << j.dialogos.messages().join(" | ").toStdString();
    // Drops the record of the opening, so that the questions counted later belong to the way out
    // alone.
    j.dialogos.clear();
}

// Boxes that are not line edits are skipped, so the result may be shorter than caixas and its
// positions need not match. It serves to compare one panel with itself before and after.
QStringList Textos(const saidasdigitadas::PainelAchado& a) {
    QStringList t;
    for (QWidget* c : a.caixas)
        if (auto* e = qobject_cast<QLineEdit*>(c)) t << e->text();
    return t;
}

TEST(GatherTypedPanels, EveryWayOutOfEveryTypedPanelAsksAndEachAnswerDoesWhatItSays) {
    // Counts the panels found, because the loop would pass without checking anything if the search
    // returned none.
    int paineis = 0;
    {
        Janela j;
        for (const saidasdigitadas::PainelAchado& a : saidasdigitadas::Paineis(*j.w)) {
            ++paineis;
            EXPECT_TRUE(PainelDigitado::De(a.painel))
                << a.painel->objectName().toStdString() << ": a panel whose typing is dropped unasked";
        }
    }
    ASSERT_GE(paineis, 1);

    // Nothing typed since the list was opened, the pages turned: the window
    // closes unasked.
    {
        Janela j;
        Mostra(j);
        // Turning the pages must not count as a change, though it shows and hides the widgets on
        // them.
        for (QWidget* pagina : {j.w->TabSheet3, j.w->TabSheet1}) {
            j.w->PageControl1->setCurrentWidget(pagina);
            QApplication::processEvents();
        }
        j.dialogos.clear();
        j.w->close();
        EXPECT_FALSE(j.w->isVisible());
        EXPECT_TRUE(j.dialogos.questions().isEmpty()) << j.dialogos.questions().join(" | ").toStdString();
    }

    for (Saida s : {Saida::Sair, Saida::Esc, Saida::Fecha}) {
        for (Resposta r : {Resposta::SalvaNoArquivo, Resposta::SalvaCancelado, Resposta::Descarta, Resposta::Fica}) {
            SCOPED_TRACE(std::string(Nome(s)) + ", " + Nome(r));
            Janela j;
            Mostra(j);
            const QList<saidasdigitadas::PainelAchado> achados = saidasdigitadas::Paineis(*j.w);
            ASSERT_FALSE(achados.isEmpty());
            for (const saidasdigitadas::PainelAchado& a : achados) {
                SCOPED_TRACE(a.painel->objectName().toStdString());
                PainelDigitado* guarda = PainelDigitado::De(a.painel);
                ASSERT_TRUE(guarda);
                // Every box of the panel gets the text, so the guard has typing to report
                // whichever boxes it watches.
                for (QWidget* c : a.caixas) QTest::keyClicks(c, QStringLiteral("DIGITADO"));
                ASSERT_TRUE(guarda->TemDigitacao());
                // Taken after the typing and before the way out, to be compared with what a
                // refused exit leaves in the boxes.
                const QStringList digitado = Textos(a);
                const QString arquivo = Em(j.dados.path(), QStringLiteral("lista.txt"));
                j.dialogos.clear();
                switch (r) {
                case Resposta::SalvaNoArquivo: j.dialogos.answerYes().answerSaveFile(arquivo); break;
                // An empty file name is the chooser's cancel: the save was wanted but did not
                // happen, so the window has to stay.
                case Resposta::SalvaCancelado: j.dialogos.answerYes().answerSaveFile(QString()); break;
                case Resposta::Descarta: j.dialogos.answerNo().answerYes(); break;
                case Resposta::Fica: j.dialogos.answerNo().answerNo(); break;
                }
                switch (s) {
                case Saida::Sair: j.w->BtSair->click(); break;
                // Sent to a box inside the window, so Esc has to work while the user is still in a
                // typed field.
                case Saida::Esc: QTest::keyClick(j.w->Edit1, Qt::Key_Escape); break;
                case Saida::Fecha: j.w->close(); break;
                }
                const QStringList perguntas = j.dialogos.questions();
                ASSERT_FALSE(perguntas.isEmpty()) << "left without a question";
                EXPECT_EQ(perguntas.first(), kSalva);
                // Whether the window should be gone: after a finished save or an agreed loss. A
                // cancelled chooser must not count as consent to lose the typing, and no second
                // question follows it.
                const bool sai = r == Resposta::SalvaNoArquivo || r == Resposta::Descarta;
                EXPECT_EQ(!j.w->isVisible(), sai);
                if (r == Resposta::Descarta || r == Resposta::Fica)
                    EXPECT_EQ(perguntas, QStringList({kSalva, kSemSalvar}));
                else EXPECT_EQ(perguntas, QStringList({kSalva}));
                // Only the save writes the list file, with what was typed.
                EXPECT_EQ(QFile::exists(arquivo), r == Resposta::SalvaNoArquivo);
                if (r == Resposta::SalvaNoArquivo) {
                    sorvanela::ConteudoLista lido;
                    ASSERT_TRUE(sorvanela::LeLista(arquivo, lido));
                    EXPECT_EQ(lido.Edit1, j.w->Edit1->text());
                    // The equality above would also hold if the keys had never reached Edit1; this
                    // shows that typed text, not the opened value, went into the file.
                    EXPECT_TRUE(lido.Edit1.contains(QStringLiteral("DIGITADO")));
                    // A save must also clear the pending state, or the next way out would ask
                    // about text already stored.
                    EXPECT_FALSE(guarda->TemDigitacao());
                }
                // Typing kept stays on show as it was typed.
                if (!sai) {
                    EXPECT_TRUE(guarda->TemDigitacao());
                    EXPECT_EQ(Textos(a), digitado);
                }
                // Settles the typing that a case may have left pending, so that the close below
                // does not ask questions for which no answers are queued.
                guarda->Preenchido();
                j.w->close();
            }
        }
    }
}

// Clicks the mark of the list's line as the user does, on its box.
void ClicaMarca(QListWidget* lista, int linha) {
    // The style works out where the check box lies from an option describing the line, so the
    // click lands on the box under whatever style is running.
    QStyleOptionViewItem opcao;
    opcao.initFrom(lista->viewport());
    // The rectangle is in viewport coordinates, which is why the click goes to the viewport and
    // not to the list widget.
    opcao.rect = lista->visualItemRect(lista->item(linha));
    // Without this feature the style is not told that the line has a check box, and the rectangle
    // would not locate one.
    opcao.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect caixa = lista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, lista);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, caixa.center());
}

TEST(GatherTypedPanels, AListChangedSinceItWasOpenedIsAskedForAtEveryWayOutAndEachAnswerDoesWhatItSays) {
    // A change is a function taking the window because it is applied afresh to a new Janela in
    // each case.
    struct Mudanca {
        const char* nome;
        std::function<void(Janela&)> faz;
        // The save refuses the list as the change leaves it (no origin).
        bool salvaRecusa = false;
    };
    const QList<Mudanca> mudancas{
        {"an origin added (A&dicionar)",
         [](Janela& j) {
             const QString nova = Em(j.dados.path(), QStringLiteral("nova.txt"));
             Cria(nova);
             // Every change that opens a dialog queues its answer itself, before calling the
             // handler.
             j.dialogos.answerOpenFiles({nova});
             j.w->BtAdicionarClick();
         }},
        {"a folder added (Adicionar Pasta)",
         [](Janela& j) {
             const QString pasta = Em(j.dados.path(), QStringLiteral("mais"));
             QDir().mkpath(pasta);
             for (const char* nome : {"x.txt", "y.txt", "z.txt"}) Cria(Em(pasta, QLatin1String(nome)));
             // One file is chosen, yet its whole folder is added; the other two exist so that the
             // folder holds more than the chosen file.
             j.dialogos.answerOpenFiles({Em(pasta, QStringLiteral("x.txt"))});
             j.w->Button1Click();
         }},
        {"Limpar lista", [](Janela& j) { j.w->Button4Click(); }, true},
        {"a line excluded",
         [](Janela& j) {
             // The line to exclude is made current first, and the Yes queued next answers the
             // exclusion's own question, which is not one of those counted at the way out.
             j.w->CheckListBox1->setCurrentRow(0);
             j.dialogos.answerYes();
             j.w->BtExcluirClick();
         }},
        {"a mark clicked",
         [](Janela& j) {
             // The list's page must be in front and laid out before the click, since the position
             // of the mark is computed from the line's place on screen.
             j.w->PageControl1->setCurrentWidget(j.w->TabSheet1);
             QApplication::processEvents();
             const QString antes = Marcas(j.w->CheckListBox1);
             ClicaMarca(j.w->CheckListBox1, 1);
             // This ASSERT leaves only the lambda; the check after the call to faz, in the test's
             // own body, is what stops the test.
             ASSERT_NE(Marcas(j.w->CheckListBox1), antes) << "the click reached no mark";
         }},
        {"a destination added (Adicionar Diretorio)",
         [](Janela& j) {
             const QString outro = Em(j.dados.path(), QStringLiteral("outro"));
             QDir().mkpath(outro);
             j.RespondeOk(outro);
             j.w->Button8Click();
         }},
    };

    // Six changes, three ways out and four answers make 72 windows.
    for (const Mudanca& m : mudancas) {
        for (Saida s : {Saida::Sair, Saida::Esc, Saida::Fecha}) {
            for (Resposta r :
                 {Resposta::SalvaNoArquivo, Resposta::SalvaCancelado, Resposta::Descarta, Resposta::Fica}) {
                SCOPED_TRACE(std::string(m.nome) + ", " + Nome(s) + ", " + Nome(r));
                Janela j;
                Mostra(j);
                // Taken before the change, to prove that it took effect; the values read after it
                // are what a save must write and a refused exit must keep.
                const QStringList origensAntes = Itens(j.w->CheckListBox1), destinosAntes = Itens(j.w->CheckListBox2);
                const QString marcasAntes = Marcas(j.w->CheckListBox1);
                m.faz(j);
                const QStringList origens = Itens(j.w->CheckListBox1), destinos = Itens(j.w->CheckListBox2);
                const QString marcas = Marcas(j.w->CheckListBox1) + QLatin1Char('|') + Marcas(j.w->CheckListBox2);
                // Without a real difference the questions asked later would prove nothing. Marks
                // are compared too, because clicking one leaves the items of both lists as they
                // were.
                ASSERT_TRUE(origens != origensAntes || destinos != destinosAntes ||
                            Marcas(j.w->CheckListBox1) != marcasAntes)
                    << "the change changed nothing";
                const QString arquivo = Em(j.dados.path(), QStringLiteral("lista.txt"));
                // Some changes show dialogs of their own, such as the exclusion's question, and
                // these must not be counted with those of the way out.
                j.dialogos.clear();
                switch (r) {
                case Resposta::SalvaNoArquivo: j.dialogos.answerYes().answerSaveFile(arquivo); break;
                case Resposta::SalvaCancelado: j.dialogos.answerYes().answerSaveFile(QString()); break;
                case Resposta::Descarta: j.dialogos.answerNo().answerYes(); break;
                case Resposta::Fica: j.dialogos.answerNo().answerNo(); break;
                }
                switch (s) {
                case Saida::Sair: j.w->BtSair->click(); break;
                case Saida::Esc:
                    // The key reaches the window in front, as the user's (the
                    // picker gone).
                    j.w->activateWindow();
                    QApplication::processEvents();
                    QTest::keyClick(j.w->CheckListBox1, Qt::Key_Escape);
                    break;
                case Saida::Fecha: j.w->close(); break;
                }
                const QStringList perguntas = j.dialogos.questions();
                ASSERT_FALSE(perguntas.isEmpty()) << "left without a question";
                // A chosen file is not enough when the save refuses the list. For "Limpar lista"
                // with SalvaNoArquivo, salva and then sai are false: the window stays, no file
                // appears, and only the save question was asked.
                const bool salva = r == Resposta::SalvaNoArquivo && !m.salvaRecusa;
                const bool sai = salva || r == Resposta::Descarta;
                EXPECT_EQ(!j.w->isVisible(), sai);
                if (r == Resposta::Descarta || r == Resposta::Fica)
                    EXPECT_EQ(perguntas, QStringList({kSalva, kSemSalvar}));
                else EXPECT_EQ(perguntas, QStringList({kSalva}));
                // Only the save writes the list file, with the lists as changed.
                EXPECT_EQ(QFile::exists(arquivo), salva);
                if (salva) {
                    sorvanela::ConteudoLista lido;
                    ASSERT_TRUE(sorvanela::LeLista(arquivo, lido));
                    // Compared with the lists as read after the change, not with the file opened
                    // at the start, so a save of the old content would fail here.
                    EXPECT_EQ(lido.Origens, origens);
                    EXPECT_EQ(lido.Destinos, destinos);
                }
                if (r == Resposta::SalvaNoArquivo && m.salvaRecusa)
                    EXPECT_EQ(j.dialogos.messages(),
                              QStringList{QStringLiteral("A lista de arquivos abaixo está vazia. Não há o que salvar")});
                // A list kept stays on show as it was changed, and is asked
                // for again at the next way out.
                if (!sai) {
                    EXPECT_EQ(Itens(j.w->CheckListBox1), origens);
                    EXPECT_EQ(Itens(j.w->CheckListBox2), destinos);
                    EXPECT_EQ(Marcas(j.w->CheckListBox1) + QLatin1Char('|') + Marcas(j.w->CheckListBox2), marcas);
                    // The second attempt starts from an empty record, so exactly two questions are
                    // expected. It shows that refusing once does not use up the pending change.
                    j.dialogos.clear();
                    j.dialogos.answerNo().answerNo();
                    j.w->close();
                    EXPECT_TRUE(j.w->isVisible());
                    EXPECT_EQ(j.dialogos.questions(), QStringList({kSalva, kSemSalvar}));
                }
                // The guard is looked up on the central widget, and the lookup may find none;
                // Preenchido settles the change so that the last close does not ask again.
                if (auto* guarda = PainelDigitado::De(j.w->centralWidget())) guarda->Preenchido();
                j.w->close();
            }
        }
    }

    // Changed and then saved: the list file holds what is shown, and the
    // window closes unasked.
    {
        Janela j;
        Mostra(j);
        // Empties the origins first and then adds one, so the saved list differs from the opened
        // one and still has an origin, without which the save would be refused.
        j.w->Button4Click();
        const QString nova = Em(j.dados.path(), QStringLiteral("nova.txt"));
        Cria(nova);
        j.dialogos.answerOpenFiles({nova});
        j.w->BtAdicionarClick();
        j.dialogos.answerSaveFile(Em(j.dados.path(), QStringLiteral("salva.txt")));
        j.w->BtSalvarClick();
        ASSERT_TRUE(j.dialogos.messages().isEmpty()) << j.dialogos.messages().join(" | ").toStdString();
        j.dialogos.clear();
        // No question is expected. These answers are queued so that one asked by mistake would
        // keep the window open and show up in both checks below.
        j.dialogos.answerNo().answerNo();
        j.w->close();
        EXPECT_FALSE(j.w->isVisible());
        EXPECT_TRUE(j.dialogos.questions().isEmpty()) << j.dialogos.questions().join(" | ").toStdString();
    }
}

}  // namespace
