#include "common/TFrAguarde.h"

#include "CliqueNoX.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <future>

TEST(WaitWindow, ShowStartsAfreshWithOneLineAndAnEmptyBar) {
    TFrAguarde w;
    w.MostraProgresso("importando", 10);
    w.Posiciona(7);
    w.AcrescentaMensagem("linha antiga");
    w.hide();

    w.Mostra("Abrindo banco de dados");
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Processando Informações"));
    EXPECT_EQ(w.Memo1->toPlainText(), "Abrindo banco de dados");
    EXPECT_EQ(w.ProgressBar1->value(), 0);
    EXPECT_EQ(w.ProgressBar1->maximum(), 100);
    EXPECT_EQ(w.Label1->text(), "AGUARDE UM MOMENTO, POR FAVOR ...");
}

// What the box lays out of what a run tells it: a line of megabytes cut
// with its length, and of a hundred thousand lines the last ones, under a
// first line that counts those before; a text the run put in the box itself
// is not taken for that count.
TEST(WaitWindow, TheBoxLaysOutALongLineCutAndTheLastLinesOfAManyLinedRun) {
    const auto cortada = [](qsizetype n) {
        return QString(2000, QLatin1Char('m')) + QStringLiteral("… (%1 caracteres)").arg(n);
    };
    struct Caso {
        const char* nome;
        std::function<void(TFrAguarde&)> diz;
        QString esperado;
    };
    const Caso casos[] = {
        {"a line of 1,000,000 characters", [](TFrAguarde& w) { w.Mostra(QString(1000000, QLatin1Char('m'))); },
         cortada(1000000)},
        {"a progress text of 5,000,000", [](TFrAguarde& w) { w.MostraProgresso(QString(5000000, QLatin1Char('m')), 3); },
         cortada(5000000)},
        {"a line of 5,000,000 added",
         [](TFrAguarde& w) {
             w.Mostra("lendo");
             w.AcrescentaMensagem(QString(5000000, QLatin1Char('m')));
         },
         "lendo\n" + cortada(5000000)},
        {"the box's own count line before the lines it keeps",
         [](TFrAguarde& w) {
             for (int i = 1; i <= TFrAguarde::kLinhasNoQuadro + 1; ++i) w.AcrescentaMensagem(QString::number(i));
         },
         [] {
             QStringList l{QString::fromUtf8("… (1 linha anterior)")};
             for (int i = 2; i <= TFrAguarde::kLinhasNoQuadro + 1; ++i) l << QString::number(i);
             return l.join('\n');
         }()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFrAguarde w;
        c.diz(w);
        EXPECT_EQ(w.Memo1->toPlainText(), c.esperado);
    }

    // A hundred thousand lines told one at a time (the window not shown:
    // what is laid out is the same).
    TFrAguarde w;
    for (int i = 1; i <= 100000; ++i) w.AcrescentaMensagem(QStringLiteral("registro %1").arg(i));
    const QStringList linhas = w.Memo1->toPlainText().split('\n');
    ASSERT_EQ(linhas.size(), TFrAguarde::kLinhasNoQuadro + 1);
    EXPECT_EQ(linhas.first(), QString::fromUtf8("… (%1 linhas anteriores)").arg(100000 - TFrAguarde::kLinhasNoQuadro));
    EXPECT_EQ(linhas.at(1), QStringLiteral("registro %1").arg(100000 - TFrAguarde::kLinhasNoQuadro + 1));
    EXPECT_EQ(linhas.last(), "registro 100000");
    EXPECT_FALSE(w.Memo1->document()->isUndoAvailable());

    // The run's own text in the box: the count starts again from it.
    w.Memo1->setPlainText(QString::fromUtf8("… (99000 linhas anteriores)\nregistros lidos: 10"));
    for (int i = 1; i < TFrAguarde::kLinhasNoQuadro; ++i) w.AcrescentaMensagem(QStringLiteral("mais %1").arg(i));
    const QStringList depois = w.Memo1->toPlainText().split('\n');
    ASSERT_EQ(depois.size(), TFrAguarde::kLinhasNoQuadro + 1);
    EXPECT_EQ(depois.first(), QString::fromUtf8("… (1 linha anterior)"));
    EXPECT_EQ(depois.at(1), "registros lidos: 10");
    EXPECT_EQ(depois.last(), QStringLiteral("mais %1").arg(TFrAguarde::kLinhasNoQuadro - 1));
}

TEST(WaitWindow, ProgressFillsTheBarAndNeverPassesItsLimits) {
    TFrAguarde w;
    w.MostraProgresso("processando notas", 250);
    EXPECT_EQ(w.Memo1->toPlainText(), "processando notas");
    for (int i = 0; i < 250; ++i) w.Incrementa();
    EXPECT_EQ(w.ProgressBar1->value(), 250);
    w.Incrementa();
    EXPECT_EQ(w.ProgressBar1->value(), 250);
    w.Posiciona(1000);
    EXPECT_EQ(w.ProgressBar1->value(), 250);
    w.DefineMaximo(40);
    EXPECT_EQ(w.ProgressBar1->value(), 0);
    EXPECT_EQ(w.ProgressBar1->maximum(), 40);
}

TEST(WaitWindow, EscHidesItAndLaterLinesDoNotShowItAgain) {
    TFrAguarde w;
    w.Mostra("importando arquivo 1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    w.AcrescentaMensagem("importando arquivo 2");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Memo1->toPlainText(), "importando arquivo 1\nimportando arquivo 2");
}

// Esc takes the window down while a run that offered "Cancela" goes on; the
// window comes back with it at the next thing the run tells it, and the
// click stops the run. A window the caller took down meanwhile (the run
// ended), or whose offer was taken away, stays down.
TEST(WaitWindow, AfterEscTheRunsNextStepBringsItBackWithItsCancela) {
    enum class Passo { Linha, Posicao, Maximo, TextoNoQuadro };
    enum class Entao { Nada, CallerEsconde, OfertaRetirada };
    const struct {
        const char* caso;
        Passo passo;
        Entao entao;
        bool volta;
    } casos[] = {
        {"a line", Passo::Linha, Entao::Nada, true},
        {"a position", Passo::Posicao, Entao::Nada, true},
        {"a maximum", Passo::Maximo, Entao::Nada, true},
        {"a count written into its text box", Passo::TextoNoQuadro, Entao::Nada, true},
        {"a line once the caller took it down", Passo::Linha, Entao::CallerEsconde, false},
        {"a position once the offer was taken away", Passo::Posicao, Entao::OfertaRetirada, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFrAguarde w;
        w.MostraProgresso(QStringLiteral("processando"), 10);
        int cancelamentos = 0;
        w.OfereceCancela([&] { ++cancelamentos; });
        QList<bool> ofertas;
        QObject::connect(&w, &TFrAguarde::CancelaOferecida, [&](bool o) { ofertas << o; });
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(ofertas, QList<bool>{false}) << "a window of its own shows its own Cancela meanwhile";
        if (c.entao == Entao::CallerEsconde) w.hide();
        if (c.entao == Entao::OfertaRetirada) w.OfereceCancela({});
        switch (c.passo) {
            case Passo::Linha: w.AcrescentaMensagem(QStringLiteral("nota 2")); break;
            case Passo::Posicao: w.Posiciona(2); break;
            case Passo::Maximo: w.DefineMaximo(20); break;
            case Passo::TextoNoQuadro: w.Memo1->setPlainText(QStringLiteral("registros lidos: 10")); break;
        }
        EXPECT_EQ(w.isVisible(), c.volta);
        if (!c.volta) {
            EXPECT_TRUE(w.ButtonCancela->isHidden());
            continue;
        }
        EXPECT_EQ(ofertas, (QList<bool>{false, true}));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(w.ButtonCancela->isVisible());
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.ButtonCancela->mapTo(&w, w.ButtonCancela->rect().center()));
        EXPECT_EQ(cancelamentos, 1);
    }
}

// A wait for another program's write tells its text again at each try:
// while the window shows it, nothing changes; after its Esc, the window
// comes back with the run's "Cancela", for the run's own words (the NF-e
// and service-order windows, whose page stop stays hidden meanwhile) as for
// the program's waiting words.
TEST(WaitWindow, TheWaitsTextToldAgainBringsTheWindowBackWithItsCancelaAfterEsc) {
    for (const bool daEtapa : {true, false}) {
        SCOPED_TRACE(daEtapa ? "a run's step" : "the program's waiting words");
        TFrAguarde w;
        TFrAguarde* anterior = FrAguarde;
        FrAguarde = &w;
        QPushButton pagina(QStringLiteral("Cancela da página"));
        pagina.show();
        int cancelamentos = 0;
        QStringList dito;
        std::function<void(const QString&)> diz;
        std::function<bool()> continua;
        if (daEtapa) {
            diz = EtapaNaJanelaAguarde(&pagina, [] { return true; }, [&] { ++cancelamentos; });
        } else {
            diz = AvisoNaJanelaAguarde(dito);
            continua = ContinuaNaJanelaAguarde(&w);
        }
        const QString texto = QStringLiteral("aguardando: outro programa gravou em T e ainda não terminou: P");
        diz(texto);
        if (continua) continua();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(w.ButtonCancela->isVisible());
        EXPECT_EQ(pagina.isVisible(), !daEtapa);
        diz(texto);
        EXPECT_EQ(w.Memo1->toPlainText(), texto) << "said again while shown";
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        diz(texto);
        EXPECT_TRUE(w.isVisible()) << "no stop on the screen after Esc";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(w.ButtonCancela->isVisible());
        EXPECT_EQ(w.Memo1->toPlainText(), texto);
        EXPECT_EQ(pagina.isVisible(), !daEtapa);
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.ButtonCancela->mapTo(&w, w.ButtonCancela->rect().center()));
        if (daEtapa) EXPECT_EQ(cancelamentos, 1);
        else EXPECT_FALSE(continua());
        if (!daEtapa) EXPECT_EQ(dito, QStringList{texto});
        diz(QString());
        EXPECT_FALSE(w.isVisible());
        FrAguarde = anterior;
    }
}

// A run that tells nothing after the Esc (a write waiting for another
// program's, between two tries) still has its stop on the screen within a
// second: the window comes back by itself with its "Cancela", each Esc on
// its own clock, and not once the run is over.
TEST(WaitWindow, AfterEscARunThatTellsNothingHasItsStopBackWithinASecond) {
    TFrAguarde w;
    int cancelamentos = 0;
    w.Mostra(QStringLiteral("aguardando: outro programa gravou em T e ainda não terminou: P"));
    w.OfereceCancela([&] { ++cancelamentos; });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QElapsedTimer relogio;
    relogio.start();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isVisible(); }, 1000)) << "no stop on the screen a second after Esc";
    EXPECT_GE(relogio.elapsed(), TFrAguarde::kVoltaAposEsc - 50);
    ASSERT_TRUE(w.ButtonCancela->isVisible());
    // Brought back by the run's next word, then taken down again: the first
    // Esc's clock, running out meanwhile, does not take the second's place.
    relogio.start();
    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::qWait(TFrAguarde::kVoltaAposEsc / 2);
    w.VoltaComCancela();
    ASSERT_TRUE(w.isVisible());
    const qint64 segundo = relogio.elapsed();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isVisible(); }, 1500)) << "no stop on the screen after the second Esc";
    EXPECT_GE(relogio.elapsed() - segundo, TFrAguarde::kVoltaAposEsc - 50) << "brought back by the first Esc's clock";
    ASSERT_TRUE(w.ButtonCancela->isVisible());
    w.ButtonCancela->click();
    EXPECT_EQ(cancelamentos, 1);
    // Esc, then the run ends before the clock does: the window stays down.
    w.OfereceCancela([&] { ++cancelamentos; });
    QTest::keyClick(&w, Qt::Key_Escape);
    w.OfereceCancela({});
    w.hide();
    QTest::qWait(TFrAguarde::kVoltaAposEsc + 300);
    EXPECT_FALSE(w.isVisible()) << "brought back after its run ended";
}

// A modal window lets no input through to a window not its own: the waiting
// window, shown while one runs (or shown again then, already up from
// before), hears a click on its "Cancela" that comes through the window
// system, as a user's does, and is taken down by Esc the same way.
TEST(WaitWindow, WhileAWindowRunsModalItHearsTheMouseAndEsc) {
    enum class Como { Mostra, MostraProgresso };
    enum class Gesto { Clique, Esc };
    const struct {
        const char* caso;
        Como como;
        bool jaAberta;
        Gesto gesto;
    } casos[] = {
        {"shown by Mostra, clicked", Como::Mostra, false, Gesto::Clique},
        {"shown again by Mostra, clicked", Como::Mostra, true, Gesto::Clique},
        {"shown again by MostraProgresso, clicked", Como::MostraProgresso, true, Gesto::Clique},
        {"shown by MostraProgresso, Esc", Como::MostraProgresso, false, Gesto::Esc},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFrAguarde w;
        if (c.jaAberta) w.Mostra(QStringLiteral("preparando"));
        QDialog modal;
        modal.resize(200, 100);
        bool cancelada = false, bloqueada = true;
        QTimer::singleShot(0, &modal, [&] {
            if (c.como == Como::Mostra) w.Mostra(QStringLiteral("processando"));
            else w.MostraProgresso(QStringLiteral("processando"), 10);
            w.OfereceCancela([&] { cancelada = true; });
            bloqueada = QApplication::activeModalWidget() != &modal;
            if (c.gesto == Gesto::Clique)
                QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.ButtonCancela->mapTo(&w, w.ButtonCancela->rect().center()));
            else
                QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
            modal.done(QDialog::Rejected);
        });
        modal.exec();
        EXPECT_FALSE(bloqueada) << "the window did not run modal";
        EXPECT_EQ(cancelada, c.gesto == Gesto::Clique);
        EXPECT_FALSE(w.isVisible() && c.gesto == Gesto::Esc) << "Esc did not reach it";
        EXPECT_TRUE(w.ButtonCancela->isHidden()) << "Cancela stays up once heard";
    }
}

// A waiting window given to a window stays that window's when no window runs
// modal, after a run beside a modal one too.
TEST(WaitWindow, GivenToAWindowItStaysItsOwnOnceNoWindowRunsModal) {
    QWidget dona;
    dona.show();
    TFrAguarde w(&dona);
    QDialog modal;
    QTimer::singleShot(0, &modal, [&] {
        w.Mostra(QStringLiteral("processando"));
        EXPECT_EQ(w.windowHandle()->transientParent(), modal.windowHandle());
        w.hide();
        modal.done(QDialog::Rejected);
    });
    modal.exec();
    w.Mostra(QStringLiteral("processando"));
    EXPECT_EQ(w.windowHandle()->transientParent(), dona.windowHandle());
}

// A wait off the main thread, in a program without a waiting window, builds
// none and has nowhere to put its words: it goes on waiting, whatever it is
// told, until a close is asked for.
TEST(WaitWindow, AWaitOffTheMainThreadWithoutAWindowGoesOnWithoutOne) {
    auto fora = std::async(std::launch::async, [] {
        EsperaNaJanelaAguarde espera(nullptr);
        return espera(QStringLiteral("o arquivo está com outro programa")) && espera(QString()) &&
               espera(QStringLiteral("o arquivo está com outro programa"));
    });
    bool continua = false;
    EXPECT_NO_THROW(continua = fora.get());
    EXPECT_TRUE(continua);
    const QWidgetList janelas = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(janelas.begin(), janelas.end(), [](QWidget* w) { return qobject_cast<TFrAguarde*>(w); }))
        << "no window built";
}

// While the waiting window is painted only it hears the user: a click on
// another window's button is dropped (no other action starts mid-run),
// one on its own "Cancela" is heard, and so is one on a window that the
// events of the paint run modal (a question asked from a timer).
TEST(WaitWindow, WhilePaintedOnlyItAndAWindowRunModalMeanwhileHearTheMouse) {
    enum class Onde { OutraJanela, Cancela, ModalAberta };
    const struct {
        const char* caso;
        Onde onde;
    } casos[] = {
        {"another window's button", Onde::OutraJanela},
        {"its own Cancela", Onde::Cancela},
        {"a window run modal meanwhile", Onde::ModalAberta},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFrAguarde w;
        w.Mostra(QStringLiteral("preparando"));
        bool cancelada = false;
        w.OfereceCancela([&] { cancelada = true; });
        QWidget outra;
        auto* botao = new QPushButton(QStringLiteral("Importar"), &outra);
        outra.show();
        bool clicado = false;
        QObject::connect(botao, &QPushButton::clicked, [&] { clicado = true; });
        bool respondida = false;
        // Posted before the paint: delivered in it.
        QTimer::singleShot(0, &w, [&] {
            switch (c.onde) {
                case Onde::OutraJanela:
                    QTest::mouseClick(botao, Qt::LeftButton);
                    break;
                case Onde::Cancela:
                    QTest::mouseClick(w.ButtonCancela, Qt::LeftButton);
                    break;
                case Onde::ModalAberta: {
                    QDialog pergunta;
                    auto* sim = new QPushButton(QStringLiteral("Sim"), &pergunta);
                    QObject::connect(sim, &QPushButton::clicked, &pergunta, &QDialog::accept);
                    QTimer::singleShot(0, sim, [sim] { QTest::mouseClick(sim, Qt::LeftButton); });
                    // Unheard, the question is taken down after a while.
                    QTimer::singleShot(3000, &pergunta, &QDialog::reject);
                    respondida = pergunta.exec() == QDialog::Accepted;
                    break;
                }
            }
        });
        w.Posiciona(1);
        EXPECT_FALSE(clicado) << "a click elsewhere started another action";
        EXPECT_EQ(cancelada, c.onde == Onde::Cancela);
        EXPECT_EQ(respondida, c.onde == Onde::ModalAberta);
        // What was dropped stays dropped: the loop, free again, gets none of it.
        QApplication::processEvents();
        EXPECT_FALSE(clicado);
    }
}

// A window already running modal when the paint begins (the window the
// run started from) hears nothing during the paint: only one that the
// paint's own events run modal does.
TEST(WaitWindow, WhilePaintedAWindowAlreadyModalBeforeTheRunHearsNothing) {
    TFrAguarde w;
    QDialog janela;
    auto* botao = new QPushButton(QStringLiteral("Importar"), &janela);
    bool clicado = false;
    QObject::connect(botao, &QPushButton::clicked, [&] { clicado = true; });
    bool clicadoNaPintura = true;
    bool pintou = false;
    QTimer::singleShot(0, &janela, [&] {
        // The run, started from the window running modal.
        w.Mostra(QStringLiteral("preparando"));
        w.OfereceCancela([] {});
        // Posted before the paint: delivered in it.
        QTimer::singleShot(0, &w, [&] { QTest::mouseClick(botao, Qt::LeftButton); });
        w.Posiciona(1);
        pintou = true;
        clicadoNaPintura = clicado;
        janela.reject();
    });
    janela.exec();
    ASSERT_TRUE(pintou);
    EXPECT_FALSE(clicadoNaPintura) << "a click on the window the run started from was heard mid-run";
}

// ============================================================ on an X screen

// Tests run again by RodaNoX over an X server of their own, where a click
// comes as a user's does: through the X connection.
class WaitWindowNoX : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::TelaDoTeste().isValid()) GTEST_SKIP() << "run on an X screen by WaitWindow's own tests";
        const QString sem = testsupport::SemCliqueNoX();
        ASSERT_TRUE(sem.isEmpty()) << sem.toStdString();
    }
};

// A run that paints the waiting window right before each question whether
// to go on: the click on "Cancela", made meanwhile, stops it at once.
TEST_F(WaitWindowNoX, AClickOnCancelaStopsARunThatPaintsEachUnit) {
    TFrAguarde janela;
    janela.MostraProgresso(QStringLiteral("processando"), 1000000);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.windowHandle(), 5000));
    const std::function<bool()> continua = ContinuaNaJanelaAguarde(&janela);
    std::future<bool> clique;
    QElapsedTimer desdeOClique, relogio;
    relogio.start();
    bool parou = false;
    for (int unidade = 1; relogio.elapsed() < 15000; ++unidade) {
        QThread::msleep(2);  // the unit's own work
        janela.Posiciona(unidade);
        if (!continua()) {
            parou = true;
            break;
        }
        // Once "Cancela" is up and laid out where the click lands.
        const QPoint centro = janela.ButtonCancela->mapToGlobal(janela.ButtonCancela->rect().center());
        if (!clique.valid() && janela.ButtonCancela->isVisible() && QApplication::widgetAt(centro) == janela.ButtonCancela) {
            desdeOClique.start();
            clique = testsupport::CliqueNoX(centro);
        }
    }
    ASSERT_TRUE(clique.valid()) << "Cancela never came where a click reaches it";
    EXPECT_TRUE(clique.get()) << "xdotool made no click";
    ASSERT_TRUE(parou) << "the click was not heard in " << relogio.elapsed() << " ms";
    EXPECT_LT(desdeOClique.elapsed(), 2000);
}

TEST(WaitWindow, OnAnXScreenAClickOnCancelaStopsARunThatPaintsEachUnit) {
    const QString falha =
        testsupport::FalhaNoX(QSize(1024, 768), QStringLiteral("WaitWindowNoX.AClickOnCancelaStopsARunThatPaintsEachUnit"));
    EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();
}
