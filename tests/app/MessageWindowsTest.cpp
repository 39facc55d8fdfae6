#include "common/TFrMensOutros.h"
#include "common/TVarDb.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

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
    EXPECT_FALSE(ecf.Panel2->isVisibleTo(&ecf));

    TFrXmlExibeErro2 xml;
    xml.Prepara("falhou", lista);
    EXPECT_EQ(Linhas(xml.StringGrid1, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(xml.StringGrid1->columnWidth(1), 1000);
    EXPECT_FALSE(xml.PageControl1->TabsVisible());
    EXPECT_FALSE(xml.Panel2->isVisibleTo(&xml));  // nothing to save

    TFrMensMontaSql sql;
    sql.Prepara("falhou", lista);
    EXPECT_EQ(Linhas(sql.StringGrid1, 0), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(sql.Panel2->isVisibleTo(&sql));

    // A new showing replaces everything; an empty list leaves one empty row.
    sql.Prepara("outra", {});
    EXPECT_EQ(sql.StringGrid1->rowCount(), 1);
    EXPECT_EQ(Linhas(sql.StringGrid1, 1), QStringList{""});
    EXPECT_EQ(sql.Memo1->toPlainText(), "outra");
}

TEST(MessageWindows, TheQueryBuildersWindowTakesItsTitleAtEachShowing) {
    TFrMensMontaSql w;
    VarDbMontaSql.titulo = "CONSULTAS DA EMPRESA";
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(w.StringGrid1, Qt::Key_Escape); });
    w.Execute("m", {"a"});
    EXPECT_EQ(w.windowTitle(), "CONSULTAS DA EMPRESA");
    VarDbMontaSql.titulo = "OUTRO TITULO";
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(w.Memo1, Qt::Key_Escape); });  // Esc from any control
    w.Execute("m", {"a"});
    EXPECT_EQ(w.windowTitle(), "OUTRO TITULO");
    VarDbMontaSql.titulo.clear();
}

TEST(MessageWindows, EntryOperationsShowModallyWithTheVersionCaption) {
    TFrXmlExibeErro2 xml;
    bool visivel = false;
    QTimer::singleShot(0, &xml, [&] {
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
    EXPECT_EQ(ecf.windowTitle(), xml.windowTitle());

    TFrLibMensagem lib;
    EXPECT_EQ(lib.windowTitle(), QStringLiteral("Brevanton2 - mensagem"));
    QTimer::singleShot(0, &lib, [&] { QTest::keyClick(&lib, Qt::Key_Escape); });
    EXPECT_EQ(lib.exec(), QDialog::Rejected);
}

}  // namespace
