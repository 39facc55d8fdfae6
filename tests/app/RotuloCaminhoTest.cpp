// A label that shows a path: a deep path never widens its window; where the
// label is narrower than the path, the middle of the path is elided and the
// whole path is in the tooltip.

#include "common/RotuloCaminho.h"

#include <QApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QStatusBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A folder 162 characters deep and the audit database in it.
const QString kFundo = QStringLiteral("/home/auditor/") + QString(QStringLiteral("pasta_do_programa_")).repeated(8) +
                       QStringLiteral("/AUD11222333000181_2021.GDB");

// A window with a caption and a status bar whose panel shows the path.
struct Janela {
    QDialog janela;
    RotuloCaminho* caminho;
    explicit Janela(const QString& texto) {
        auto* l = new QVBoxLayout(&janela);
        l->addWidget(new QLabel(QStringLiteral("Estabelecimento")));
        auto* barra = new QStatusBar(&janela);
        barra->addWidget(new QLabel(QStringLiteral("LOCALHOST")));
        caminho = new RotuloCaminho(barra);
        barra->addWidget(caminho, 1);
        l->addWidget(barra);
        caminho->setText(texto);
    }
};

TEST(RotuloCaminho, ADeepPathNeverWidensItsWindowAndShowsElidedInTheMiddleWholeInTheTooltip) {
    ASSERT_GT(kFundo.size(), 160);
    Janela curto(QStringLiteral("/tmp/AUD.GDB"));
    Janela fundo(kFundo);
    for (Janela* j : {&curto, &fundo}) {
        j->janela.resize(500, 100);
        j->janela.show();
    }
    QApplication::processEvents();
    // A deep path asks no more room of its window than a short one, and
    // the window keeps the size it was given.
    EXPECT_LE(fundo.janela.minimumSizeHint().width(), std::max(curto.janela.minimumSizeHint().width(), 200));
    EXPECT_LT(fundo.janela.sizeHint().width(), fundo.caminho->fontMetrics().horizontalAdvance(kFundo));
    EXPECT_EQ(fundo.janela.width(), 500);
    EXPECT_EQ(fundo.caminho->text(), kFundo);
    const QString visto = fundo.caminho->TextoVisivel();
    EXPECT_LE(fundo.caminho->fontMetrics().horizontalAdvance(visto), fundo.caminho->contentsRect().width());
    // The start of the path and the file's name show, the middle is elided.
    EXPECT_TRUE(visto.startsWith(QStringLiteral("/home/"))) << visto.toStdString();
    EXPECT_TRUE(visto.endsWith(QStringLiteral("_2021.GDB"))) << visto.toStdString();
    EXPECT_TRUE(visto.contains(QChar(0x2026))) << visto.toStdString();

    const auto dica = [](RotuloCaminho* r) {
        QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), r->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(r, &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // A path that fits shows whole, with no tooltip; the deep one has the
    // whole path in its tooltip.
    EXPECT_EQ(curto.caminho->TextoVisivel(), QStringLiteral("/tmp/AUD.GDB"));
    EXPECT_EQ(dica(curto.caminho), QString());
    EXPECT_EQ(dica(fundo.caminho), kFundo);
    QToolTip::hideText();
}

}  // namespace
