// When the waiting window is painted and hears the user: at once for a show
// and the offer of "Cancela", and for the first line, position or maximum
// after another change; for lines, positions and maximums in a row, once
// its interval has passed since the last paint. The window's clock is the
// test's own, so that no step depends on how fast the machine runs.
#include "common/TFrAguarde.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

namespace {

// The window's clock in the test's hands for as long as this lives.
class RelogioDoTeste {
public:
    RelogioDoTeste() : anterior_(TFrAguarde::Relogio) {
        TFrAguarde::Relogio = [this] { return agora; };
    }
    ~RelogioDoTeste() { TFrAguarde::Relogio = anterior_; }
    RelogioDoTeste(const RelogioDoTeste&) = delete;
    RelogioDoTeste& operator=(const RelogioDoTeste&) = delete;

    qint64 agora = 1000;

private:
    std::function<qint64()> anterior_;
};

// Whether the events pending were handled during passo: a call posted
// before it is delivered only then.
bool Ouviu(TFrAguarde& w, const std::function<void()>& passo) {
    bool ouviu = false;
    QMetaObject::invokeMethod(&w, [&ouviu] { ouviu = true; }, Qt::QueuedConnection);
    passo();
    const bool durante = ouviu;
    // What the window left pending is handled before the next step.
    QApplication::processEvents();
    return durante;
}

}  // namespace

TEST(WaitWindowPaint, LinesAndPositionsInARowArePaintedOnceTheIntervalPassedAnythingElseAtOnce) {
    constexpr int k = TFrAguarde::kIntervaloPintura;
    RelogioDoTeste relogio;
    TFrAguarde w;
    int linhas = 0;
    const auto linha = [&] { w.AcrescentaMensagem(QStringLiteral("nota %1").arg(++linhas)); };
    const struct {
        const char* passo;
        qint64 depois;  // ms after the previous step
        std::function<void()> faz;
        bool ouve;
    } passos[] = {
        {"shown with its bar", 0, [&] { w.MostraProgresso(QStringLiteral("importando"), 100); }, true},
        {"the first line after the show", 0, linha, true},
        {"a line right after it", 1, linha, false},
        {"a position", 1, [&] { w.Incrementa(); }, false},
        {"a line just before the interval", k - 3, linha, false},
        {"the line the interval ends at", 1, linha, true},
        {"a position right after it", 0,
         [&] {
             w.Posiciona(5);
             EXPECT_EQ(w.ProgressBar1->value(), 5) << "the bar waits for the paint";
         },
         false},
        {"a maximum", 1,
         [&] {
             w.DefineMaximo(200);
             EXPECT_EQ(w.ProgressBar1->maximum(), 200) << "the bar waits for the paint";
         },
         false},
        {"a maximum once the interval passed", k, [&] { w.DefineMaximo(300); }, true},
        {"the offer of Cancela", 1, [&] { w.OfereceCancela([] {}); }, true},
        {"the first line after the offer", 0, linha, true},
        {"a line after it", 0, linha, false},
        {"the offer taken away", 0, [&] { w.OfereceCancela({}); }, true},
        {"the first position after that", 0, [&] { w.Incrementa(); }, true},
        {"the box started again", 0, [&] { w.Reinicia(false); }, false},
        {"the first line after it", 0, linha, true},
        {"a line after it", 0, linha, false},
        {"the box kept", 0, [&] { w.Reinicia(true); }, false},
        {"a line after the box kept", 0, linha, false},
        {"shown again by Mostra", 0, [&] { w.Mostra(QStringLiteral("outra etapa")); }, true},
        {"a line after it", 1, linha, true},
        {"taken down and put up by the caller", 0, [&] { w.hide(); w.show(); }, false},
        {"the first line after the show", 0, linha, true},
        {"a line after it", 0, linha, false},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.passo);
        relogio.agora += p.depois;
        const int antes = linhas;
        EXPECT_EQ(Ouviu(w, p.faz), p.ouve);
        // Painted or not, the box has every line told.
        if (linhas != antes)
            EXPECT_EQ(w.Memo1->document()->lastBlock().text(), QStringLiteral("nota %1").arg(linhas));
    }
}

// The user's click on "Cancela" during lines told in a row is heard at the
// first line the interval ends at, and stops the run there; after an Esc,
// the line that brings the window back shows its "Cancela" at once.
TEST(WaitWindowPaint, ACancelaClickedBetweenPaintsIsHeardOnceTheIntervalPassedAndAfterEscTheWindowComesBackAtOnce) {
    constexpr int k = TFrAguarde::kIntervaloPintura;
    RelogioDoTeste relogio;
    TFrAguarde w;
    w.MostraProgresso(QStringLiteral("importando"), 100);
    int cancelamentos = 0;
    w.OfereceCancela([&] { ++cancelamentos; });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.AcrescentaMensagem(QStringLiteral("nota 1"));
    QMetaObject::invokeMethod(
        &w, [&w] { QTest::mouseClick(w.ButtonCancela, Qt::LeftButton); }, Qt::QueuedConnection);
    const qint64 pintada = relogio.agora;
    for (const qint64 desde : {1, k / 2, k - 1}) {
        relogio.agora = pintada + desde;
        w.Incrementa();
        EXPECT_EQ(cancelamentos, 0) << "heard " << desde << " ms after the last paint";
    }
    relogio.agora = pintada + k;
    w.Incrementa();
    EXPECT_EQ(cancelamentos, 1);
    EXPECT_EQ(w.Memo1->document()->lastBlock().text(), QStringLiteral("cancelando ..."));

    // Esc during lines in a row: the next line brings it back with its
    // "Cancela" and lets it hear the click at once.
    w.OfereceCancela([&] { ++cancelamentos; });
    w.AcrescentaMensagem(QStringLiteral("nota 2"));
    QTest::keyClick(&w, Qt::Key_Escape);
    ASSERT_FALSE(w.isVisible());
    relogio.agora += 1;
    bool ouviu = false;
    QMetaObject::invokeMethod(&w, [&ouviu] { ouviu = true; }, Qt::QueuedConnection);
    w.AcrescentaMensagem(QStringLiteral("nota 3"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.ButtonCancela->isVisible());
    EXPECT_TRUE(ouviu) << "brought back without a paint";
}

// Lines a run told between two paints are not lost to the screen when the
// run lets the events be handled otherwise (its question whether to go on):
// the box is painted then, where they are too.
TEST(WaitWindowPaint, LinesLeftUnpaintedArePaintedWhenTheRunsQuestionHandlesTheEvents) {
    RelogioDoTeste relogio;
    TFrAguarde w;
    w.MostraProgresso(QStringLiteral("importando"), 100);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const std::function<bool()> continua = ContinuaNaJanelaAguarde(&w);
    ASSERT_TRUE(continua());
    struct Pinturas : QObject {
        QRegion pintado;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) pintado += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } pinturas;
    w.Memo1->viewport()->installEventFilter(&pinturas);
    w.AcrescentaMensagem(QStringLiteral("nota 1"));
    ASSERT_FALSE(pinturas.pintado.isEmpty()) << "the first line was not painted";
    pinturas.pintado = QRegion();
    // Fewer lines than the box holds: none of them scrolls it.
    for (int i = 2; i <= 5; ++i) w.AcrescentaMensagem(QStringLiteral("nota %1").arg(i));
    EXPECT_TRUE(pinturas.pintado.isEmpty()) << "painted within the interval";
    ASSERT_TRUE(continua());
    QTextCursor ultima(w.Memo1->document()->lastBlock());
    EXPECT_EQ(ultima.block().text(), QStringLiteral("nota 5"));
    EXPECT_TRUE(pinturas.pintado.contains(w.Memo1->cursorRect(ultima).center()))
        << "the last line told was not painted";
}
