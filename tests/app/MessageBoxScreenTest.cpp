// The message boxes and questions of the programs on laptop screens
// (1024x768, 1366x768), as the programs show them (with the window-size
// filter they install) and without it: a line wider than the screen and a
// long enumeration each show whole, wrapped to the box, the enumeration one
// item a line, the box within the screen with room for its title bar, and
// its buttons inside it.

#include "JanelaNaTela.h"
#include "common/TamanhoJanelas.h"
#include "ui/Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <memory>

namespace {

// The title bar and borders a window system adds around a box.
constexpr int kMoldura = 30;

struct Vista {
    bool vista = false;
    QRect caixa, tela;
    QStringList botoesFora;   // buttons outside the box or the screen
    QStringList botoes;
    bool temTexto = false;    // a text view holds the text
    QString texto;
    int rolagemHorizontal = -1;
    int rolagemVertical = -1;
};

// Shows the box through the service the programs use and reads it once it
// is on the screen; it is then closed with its first button.
Vista Mostra(const QString& texto, bool pergunta) {
    Vista v;
    QTimer::singleShot(50, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        v.vista = true;
        v.caixa = dlg->frameGeometry();
        v.tela = dlg->screen()->availableGeometry();
        const QRect interior(dlg->mapToGlobal(QPoint(0, 0)), dlg->size());
        QPushButton* primeiro = nullptr;
        for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
            if (!b->isVisible()) continue;
            if (!primeiro) primeiro = b;
            v.botoes << b->text();
            const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
            if (!interior.contains(r) || !v.tela.contains(r)) v.botoesFora << b->text();
        }
        if (auto* t = dlg->findChild<QPlainTextEdit*>(); t && t->isVisible()) {
            v.temTexto = true;
            v.texto = t->toPlainText();
            v.rolagemHorizontal = t->horizontalScrollBar()->maximum();
            v.rolagemVertical = t->verticalScrollBar()->maximum();
        }
        if (primeiro) primeiro->click();
        else dlg->reject();
    });
    QTimer::singleShot(5000, [] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->reject();
    });
    if (pergunta) ui::QtDialogs().Question(texto, QStringLiteral("CONFIRMA"));
    else ui::QtDialogs().Message(texto, QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
    return v;
}

TEST(MessageBoxOnTheScreen, AWideLineAndALongEnumerationShowWholeWrappedWithTheirButtonsInTheBox) {
    if (!testsupport::TelaDoTeste().isValid()) GTEST_SKIP() << "run on a screen of a set size by MessageBoxScreens";
    const QFontMetrics fm(QApplication::font("QMessageBox"));
    // The warning of the first audit, its first line of about 1,600 px.
    const QString aviso = QStringLiteral(
        "CFOP de origem com mais de um CFOP de destino na tabela de conversão (vale o primeiro destino). A tabela é "
        "alterada no cadastro \"CADASTRO DE CONVERSÃO DE CFOPs\" (menu Cadastros > CFOP da tela de auditoria); este "
        "aviso não se repete neste banco de dados:\n5102=1102\n5102=1403");
    ASSERT_GE(fm.horizontalAdvance(aviso.section('\n', 0, 0)), 1400) << "the line is wider than the screen";
    // A deep program folder's path, with no blank to break it at.
    const QString pasta = QStringLiteral("/home/auditor/") + QStringLiteral("pasta-do-programa-da-auditoria/").repeated(5) +
                          QStringLiteral("DADOS2/APLICACAO.GDB");
    const QString semBanco = QStringLiteral("banco de dados [") + pasta +
                             QStringLiteral("] não foi encontrado. Observe se \"Lumarquete.exe\" está na mesma parta");
    ASSERT_GE(fm.horizontalAdvance(pasta), 1000);
    // Two hundred pairs in one line.
    QStringList pares;
    for (int i = 0; i < 200; ++i) pares << QStringLiteral("7949=%1").arg(3651 + i);
    const QString enumeracao = QStringLiteral("CFOPs sem destino: ") + pares.join(QStringLiteral(", "));

    struct Caso {
        const char* nome;
        QString texto;
        bool pergunta;
        bool inteiraSemRolar;  // the text shows whole without scrolling
        QStringList linhas;    // the lines the view shows (empty: as the text's)
    };
    QStringList umPorLinha = pares;
    for (int i = 0; i + 1 < umPorLinha.size(); ++i) umPorLinha[i] += QLatin1Char(',');
    umPorLinha[0].prepend(QStringLiteral("CFOPs sem destino: "));
    const Caso casos[] = {
        {"the warning of 1,600 px", aviso, false, true, {}},
        {"a path wider than the screen", semBanco, false, true, {}},
        {"a question with a path wider than the screen", semBanco + QStringLiteral("; cria?"), true, true, {}},
        {"an enumeration of 200 pairs in one line", enumeracao, false, false, umPorLinha},
    };
    for (const bool comFiltro : {true, false}) {
        // The programs install the filter that bounds every window.
        std::unique_ptr<QObject> filtro(comFiltro ? GaranteTamanhoJanelas(*qApp) : nullptr);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (comFiltro ? ", with the window filter" : ", without it"));
            const Vista v = Mostra(c.texto, c.pergunta);
            ASSERT_TRUE(v.vista);
            EXPECT_TRUE(v.tela.contains(v.caixa)) << "box " << v.caixa.width() << "x" << v.caixa.height() << " at "
                                                  << v.caixa.x() << "," << v.caixa.y();
            EXPECT_LE(v.caixa.height() + kMoldura, v.tela.height()) << "room for a title bar";
            EXPECT_EQ(v.botoes, c.pergunta ? QStringList({"&Sim", "&Não"}) : QStringList({"OK"}));
            EXPECT_TRUE(v.botoesFora.isEmpty()) << v.botoesFora.join(' ').toStdString() << " outside the box";
            ASSERT_TRUE(v.temTexto) << "the text shows in a view that wraps it";
            EXPECT_EQ(v.rolagemHorizontal, 0) << "wrapped: nothing to scroll to the side";
            if (c.inteiraSemRolar) EXPECT_EQ(v.rolagemVertical, 0) << "the whole text in sight";
            if (c.linhas.isEmpty()) EXPECT_TRUE(v.texto == c.texto) << v.texto.toStdString();
            else EXPECT_EQ(v.texto.split('\n'), c.linhas);
        }
    }
}

TEST(MessageBoxOnTheScreen, MessageBoxScreens) {
    const QStringList falhas = testsupport::FalhasNasTelas(
        QStringLiteral("MessageBoxOnTheScreen.AWideLineAndALongEnumerationShowWholeWrappedWithTheirButtonsInTheBox"),
        {QSize(1024, 768), QSize(1366, 768)});
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("\n")).toStdString();
}

}  // namespace
