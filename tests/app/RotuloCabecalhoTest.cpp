// A heading of one line: however long, it never makes its window wider than
// a short one does; a window narrower than the text shows its end elided and
// the whole text in the tooltip. Set to wrap, it shows whole on its lines.

#include "common/RotuloCabecalho.h"

#include <QApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The heading of an audit whose office and taxpayer names are 40
// characters long.
const QString kLongo = QStringLiteral("AUDITORIA 12/2026 - ") + QString(QStringLiteral("MERCADO BOM ")).repeated(4) +
                       QStringLiteral("LTDA - CNPJ 11.222.333/0001-81 - ") +
                       QString(QStringLiteral("DELEGACIA REGIONAL ")).repeated(3);

// A window with the heading over a button.
struct Janela {
    QDialog janela;
    RotuloCabecalho* cabecalho;
    Janela(const QString& texto, bool quebra) {
        auto* l = new QVBoxLayout(&janela);
        cabecalho = new RotuloCabecalho(texto);
        cabecalho->setWordWrap(quebra);
        l->addWidget(cabecalho);
        l->addWidget(new QLabel(QStringLiteral("Estabelecimento")));
    }
};

QString Dica(RotuloCabecalho* r) {
    QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), r->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(r, &e);
    const QString texto = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return texto;
}

TEST(RotuloCabecalho, ALongHeadingNeverWidensItsWindowAndShowsItsEndElidedWholeInTheTooltip) {
    Janela curto(QStringLiteral("AUDITORIA 12/2026"), false);
    Janela longo(kLongo, false);
    ASSERT_GT(longo.cabecalho->fontMetrics().horizontalAdvance(kLongo), 600);
    for (Janela* j : {&curto, &longo}) {
        j->janela.show();
        QApplication::processEvents();
        // Made narrower by the user.
        j->janela.resize(400, 120);
    }
    QApplication::processEvents();
    // No more least room than a short heading asks for; the window opens
    // wide enough to show it whole where it can.
    EXPECT_LE(longo.janela.minimumSizeHint().width(), std::max(curto.janela.minimumSizeHint().width(), 150));
    EXPECT_GE(longo.cabecalho->sizeHint().width(), longo.cabecalho->fontMetrics().horizontalAdvance(kLongo));
    EXPECT_EQ(longo.janela.width(), 400);
    EXPECT_EQ(longo.cabecalho->text(), kLongo);
    const QString visto = longo.cabecalho->TextoVisivel();
    EXPECT_LE(longo.cabecalho->fontMetrics().horizontalAdvance(visto), longo.cabecalho->contentsRect().width());
    EXPECT_TRUE(visto.startsWith(QStringLiteral("AUDITORIA 12/2026 - MERCADO"))) << visto.toStdString();
    EXPECT_TRUE(visto.endsWith(QChar(0x2026))) << visto.toStdString();
    // A heading that fits shows whole, with no tooltip.
    EXPECT_EQ(curto.cabecalho->TextoVisivel(), QStringLiteral("AUDITORIA 12/2026"));
    EXPECT_EQ(Dica(curto.cabecalho), QString());
    EXPECT_EQ(Dica(longo.cabecalho), kLongo);
}

TEST(RotuloCabecalho, SetToWrapItShowsWholeOnItsLines) {
    Janela j(kLongo, true);
    j.janela.show();
    QApplication::processEvents();
    j.janela.resize(400, 200);
    QApplication::processEvents();
    EXPECT_EQ(j.cabecalho->TextoVisivel(), kLongo);
    EXPECT_EQ(j.cabecalho->minimumSizeHint(), static_cast<QLabel*>(j.cabecalho)->QLabel::minimumSizeHint());
    // On more than one line.
    EXPECT_GT(j.cabecalho->heightForWidth(j.cabecalho->width()), 2 * j.cabecalho->fontMetrics().height());
    EXPECT_EQ(Dica(j.cabecalho), QString());
    // Painted on its lines: ink on the first and on the third.
    const QImage imagem = j.cabecalho->grab().toImage();
    const QRgb fundo = imagem.pixel(imagem.width() - 1, imagem.height() - 1);
    const int linha = j.cabecalho->fontMetrics().lineSpacing();
    const auto tinta = [&](int de, int ate) {
        for (int y = std::max(0, de); y < std::min(ate, imagem.height()); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                if (imagem.pixel(x, y) != fundo) return true;
        return false;
    };
    const int topo = j.cabecalho->contentsRect().top() +
                     (j.cabecalho->contentsRect().height() - j.cabecalho->heightForWidth(j.cabecalho->width())) / 2;
    EXPECT_TRUE(tinta(topo, topo + linha)) << "nothing on the first line";
    EXPECT_TRUE(tinta(topo + 2 * linha, topo + 3 * linha)) << "nothing on the third line";
}

}  // namespace
