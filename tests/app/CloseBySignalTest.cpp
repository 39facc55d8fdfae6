// The end of a program asked for from outside (a signal): its main window
// closes and the event loop ends, also when a step already under way shows
// a window after the main one closed, and when the close came before the
// loop ran.

#include "common/EncerraPorSinal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Principal : public QWidget {
public:
    int fechamentos = 0;

protected:
    void closeEvent(QCloseEvent* e) override {
        ++fechamentos;
        QWidget::closeEvent(e);
    }
};

TEST(CloseBySignal, TheLoopEndsAlsoWhenAWindowShowsAfterTheMainOneClosedAndWhenAskedBeforeTheLoopRan) {
    const struct {
        const char* caso;
        bool antesDoLaco;
    } casos[] = {
        {"a wait window shown after the main window closed", false},
        {"the close asked for before the loop ran", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Principal principal;
        principal.show();
        std::unique_ptr<QDialog> aguarde;
        if (c.antesDoLaco) {
            FechaJanelaPrincipal(&principal);
        } else {
            QTimer::singleShot(0, [&] {
                FechaJanelaPrincipal(&principal);
                // As the deferred open of a start shows its waiting window.
                aguarde = std::make_unique<QDialog>(&principal);
                aguarde->show();
            });
        }
        // A loop that is not ended runs into this bound, which fails the test.
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        limite.start(20000);
        EXPECT_EQ(QApplication::exec(), 0);
        limite.stop();
        EXPECT_EQ(principal.fechamentos, 1);
        EXPECT_FALSE(principal.isVisible());
    }
}

}  // namespace
