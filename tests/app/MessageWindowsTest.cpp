/*
 * Builds the message windows directly, outside the running program, and reads their widgets back
 * after a Prepara call or a modal showing. Execute, MostraErroLista and exec block until the
 * window closes, so a zero-delay timer queued beforehand has to send the Esc or the reject that
 * ends them. VarDbMontaSql is global state that outlives a window, so the test that changes it
 * also clears it. The scrolling test runs one set of checks over a table of windows.
 */
#include "common/TFrMensOutros.h"
#include "common/TVarDb.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// One entry per row, top to bottom. A cell without an item reads as an empty string, the same as
// an item with empty text, so the result's length always equals the row count.
QStringList Linhas(QTableWidget* g, int coluna) {
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i) r << (g->item(i, coluna) ? g->item(i, coluna)->text() : QString());
    return r;
}

TEST(MessageWindows, NumberTheLinesFromZeroOrOneAndShowTheNumberedPage) {
    const QStringList lista{"SELECT *", "FROM X", "WHERE 1 = 2"};
    TFrMensEcf ecf;
    ecf.Prepara("falhou", lista);
    EXPECT_EQ(Linhas(ecf.StringGrid1, 0), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(Linhas(ecf.StringGrid1, 1), lista);
    EXPECT_EQ(ecf.Memo1->toPlainText(), "falhou");
    EXPECT_EQ(ecf.PageControl1->ActivePage(), ecf.TabSheet2);
    EXPECT_TRUE(ecf.PageControl1->TabsVisible());
    EXPECT_EQ(ecf.Memo2->toPlainText(), "Memo2");
    // Nothing to save: "Fecha&r" alone, the way out by the mouse.
    EXPECT_FALSE(ecf.Button1->isVisibleTo(&ecf));
    // The window is never shown here, so isVisible would be false for each button; isVisibleTo
    // tells whether it would appear once the window did.
    EXPECT_TRUE(ecf.BitBtn1->isVisibleTo(&ecf));

    TFrXmlExibeErro2 xml;
    xml.Prepara("falhou", lista);
    EXPECT_EQ(Linhas(xml.StringGrid1, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(xml.StringGrid1->columnWidth(1), 1000);
    EXPECT_FALSE(xml.PageControl1->TabsVisible());
    EXPECT_FALSE(xml.Button1->isVisibleTo(&xml));  // nothing to save
    EXPECT_TRUE(xml.BitBtn1->isVisibleTo(&xml));

    TFrMensMontaSql sql;
    sql.Prepara("falhou", lista);
    EXPECT_EQ(Linhas(sql.StringGrid1, 0), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(sql.Panel2->isVisibleTo(&sql));

    // A new showing replaces everything; an empty list leaves one empty row.
    sql.Prepara("outra", {});
    // The row count is checked by itself because the text of column 1 does not tell an empty item
    // from none.
    EXPECT_EQ(sql.StringGrid1->rowCount(), 1);
    EXPECT_EQ(Linhas(sql.StringGrid1, 1), QStringList{""});
    EXPECT_EQ(sql.Memo1->toPlainText(), "outra");
}

TEST(MessageWindows, TheQueryBuildersWindowTakesItsTitleAtEachShowing) {
    TFrMensMontaSql w;
    // Set after the window was built, so a title taken only in the constructor would fail the
    // check below.
    VarDbMontaSql.titulo = "CONSULTAS DA EMPRESA";
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(w.StringGrid1, Qt::Key_Escape); });
    w.Execute("m", {"a"});
    EXPECT_EQ(w.windowTitle(), "CONSULTAS DA EMPRESA");
    VarDbMontaSql.titulo = "OUTRO TITULO";
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(w.Memo1, Qt::Key_Escape); });  // Esc from any control
    w.Execute("m", {"a"});
    EXPECT_EQ(w.windowTitle(), "OUTRO TITULO");
    // Other tests in the same process would otherwise start with this title.
    VarDbMontaSql.titulo.clear();
}

TEST(MessageWindows, EntryOperationsShowModallyWithTheVersionCaption) {
    TFrXmlExibeErro2 xml;
    bool visivel = false;
    QTimer::singleShot(0, &xml, [&] {
        // Read inside the modal loop, since the window is hidden again once the call returns.
        visivel = xml.isVisible();
        QTest::keyClick(xml.StringGrid1, Qt::Key_Escape);
    });
    xml.MostraErroLista("erro", {"x"});
    EXPECT_TRUE(visivel);
    EXPECT_FALSE(xml.isVisible());
    EXPECT_FALSE(xml.windowTitle().isEmpty());

    TFrMensEcf ecf;
    QTimer::singleShot(0, &ecf, [&] {
        visivel = ecf.isVisible();
        ecf.reject();  // its own close button
    });
    ecf.Execute("erro", {"x"});
    EXPECT_TRUE(visivel);
    // Compared with the other window's caption, so no caption text has to be kept up to date here.
    EXPECT_EQ(ecf.windowTitle(), xml.windowTitle());

    TFrLibMensagem lib;
    EXPECT_EQ(lib.windowTitle(), QStringLiteral("Brevanton2 - mensagem"));
    QTimer::singleShot(0, &lib, [&] { QTest::keyClick(&lib, Qt::Key_Escape); });
    EXPECT_EQ(lib.exec(), QDialog::Rejected);
}

}  // namespace

// A message whose last line runs past the window (an import's closing
// message naming a long folder): every window opens its text boxes at the
// first line, from its start, so no line's start is scrolled out of sight.
TEST(MessageWindows, AMessageWithALongLastLineOpensAtItsStart) {
    // A single line of 435 characters (145 three times), with no break in it.
    const QString longa = QStringLiteral("importação da pasta /auditorias/2019/contribuinte 11222333000181/xml "
                                         "recebidos do contador/entradas e saídas, iniciada em 12/03/2019 às 10:20:30 ")
                              .repeated(3);
    const QString texto = QStringLiteral("OPERAÇÃO CONCLUÍDA\n12 arquivos lidos\n") + longa;
    const QStringList lista{QStringLiteral("a.xml"), longa};
    // Each row pairs the function that creates a window with the one that fills it. The downcasts
    // in prepara are valid only because cria in the same row made that very type, so change both
    // together.
    const struct {
        const char* janela;
        std::function<void(TFrMensBrevanton2&)> prepara;
        std::function<TFrMensBrevanton2*()> cria;
    } casos[] = {
        {"message and lines", [&](TFrMensBrevanton2& w) { w.PreparaExecute(texto, lista); }, [] { return new TFrMensBrevanton2; }},
        {"message alone", [&](TFrMensBrevanton2& w) { w.PreparaMensagem(texto); }, [] { return new TFrMensBrevanton2; }},
        {"message and detail", [&](TFrMensBrevanton2& w) { w.PreparaMensagemDetalhe(texto, texto); },
         [] { return new TFrMensBrevanton2; }},
        {"ECF", [&](TFrMensBrevanton2& w) { static_cast<TFrMensEcf&>(w).Prepara(texto, lista); },
         [] { return static_cast<TFrMensBrevanton2*>(new TFrMensEcf); }},
        {"SINTEGRA", [&](TFrMensBrevanton2& w) { static_cast<TFrExbeMensSintegra&>(w).Prepara(texto, lista); },
         [] { return static_cast<TFrMensBrevanton2*>(new TFrExbeMensSintegra); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.janela);
        std::unique_ptr<TFrMensBrevanton2> w(c.cria());
        c.prepara(*w);
        w->show();
        // Lets the pending show and layout events run, so that the scroll bars and positions read
        // below are those of the window as displayed.
        QApplication::processEvents();
        for (QPlainTextEdit* memo : {w->Memo1, w->Memo2}) {
            // Not every case uses both boxes; a hidden or empty one has no scrolling to check.
            if (!memo->isVisible() || memo->toPlainText().isEmpty()) continue;
            SCOPED_TRACE(memo->objectName().toStdString());
            EXPECT_EQ(memo->horizontalScrollBar()->value(), 0) << "scrolled to the right";
            EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
            // The text position nearest the box's top left corner. In texto the blocks are 0, 1
            // and 2, so a box scrolled down to the long line would give 2 here, and one scrolled
            // sideways a position above 0.
            const QTextCursor topo = memo->cursorForPosition(QPoint(1, 1));
            EXPECT_EQ(topo.blockNumber(), 0) << "the first line on top";
            EXPECT_EQ(topo.positionInBlock(), 0) << "the first line from its start";
        }
        w->hide();
    }
}
