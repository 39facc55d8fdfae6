/*
 * Checks a progress window that a long task updates without going back to the event loop, so each
 * step has to be painted inside the call itself; a paint counter on the label proves it. Esc hides
 * the window, and later steps still change the text without bringing it back.
 */
#include "ui/WaitWindow.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QTest>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // False lets the event go on to the label, so counting does not stop the painting it
        // counts.
        return false;
    }
};

}  // namespace

TEST(WaitWindow, PaintsEachStepBeforeTheCallReturns) {
    ui::WaitWindow w;
    w.Show("Processando Informações");
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Processando Informações"));
    EXPECT_EQ(w.StepText(), "");

    auto* label = w.findChild<QLabel*>("stepLabel");
    ASSERT_NE(label, nullptr);
    PaintCounter counter;
    label->installEventFilter(&counter);
    for (const char* step : {"adapta banco de dados", "Preenche Tabelas"}) {
        // A step may paint more than once, so only growth is checked.
        const int before = counter.paints;
        w.Step(step);  // no event loop runs between the steps
        EXPECT_EQ(w.StepText(), step);
        EXPECT_EQ(label->text(), step);
        EXPECT_GT(counter.paints, before) << "step painted at once: " << step;
    }

    w.Show("Outra tarefa");
    EXPECT_EQ(w.StepText(), "") << "a new showing starts without the old step";
    w.Hide();
    EXPECT_FALSE(w.isVisible());
}

TEST(WaitWindow, EscHidesItAndLaterStepsDoNotShowItAgain) {
    ui::WaitWindow w;
    w.Show("Importando");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    w.Step("arquivo 2 de 10");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.StepText(), "arquivo 2 de 10");
}
