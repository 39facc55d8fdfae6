// Windows open at least at the size their layouts ask for.

#include "common/TamanhoJanelas.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(WindowSize, AWindowMadeSmallerThanItsLayoutOpensAtTheLayoutsSizeWithinTheScreen) {
    std::unique_ptr<QObject> filtro(GaranteTamanhoJanelas(*qApp));
    QDialog janela;
    auto* l = new QHBoxLayout(&janela);
    for (const char* t : {"Importa MVA", "Edita ICMS", "Transfere Notas de Entradas"}) l->addWidget(new QPushButton(QString::fromLatin1(t)));
    // A text box asks for more room than it needs at least.
    l->addWidget(new QPlainTextEdit);
    janela.resize(120, 40);
    janela.show();
    const QSize tela = janela.screen()->availableGeometry().size();
    const QSize esperado = janela.sizeHint().boundedTo(tela);
    EXPECT_GE(janela.width(), esperado.width());
    EXPECT_GE(janela.height(), esperado.height());
    // Every button shows its whole caption.
    for (QPushButton* b : janela.findChildren<QPushButton*>())
        EXPECT_GE(b->width(), std::min(b->sizeHint().width(), tela.width() / 3)) << b->text().toStdString();
    janela.hide();

    // A window larger than its layout keeps its size.
    janela.resize(esperado.width() + 50, esperado.height() + 20);
    const QSize maior = janela.size();
    janela.show();
    EXPECT_EQ(janela.size(), maior);
    janela.hide();

    // Without the filter the small window stays small: the filter is what opens it whole.
    filtro.reset();
    janela.resize(120, 40);
    janela.show();
    EXPECT_LT(janela.width(), esperado.width());
}

}  // namespace
