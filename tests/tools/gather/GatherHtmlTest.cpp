// The page of links, against bytes written out by hand: its fixed lines,
// one numbered link per ticked origin, names kept whole whatever they hold,
// and the code page chosen by the names.

#include "GatherFixture.h"
#include "common/Rotinasgerais.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

using namespace gathertest;

// The line ends are mixed, LF in the head and CR LF from the body on. The tests compare whole
// pages byte for byte, so these must not be made uniform.
const QByteArray kInicio = "<html>\n<head>\n<title>titulo1</title>\n</head>\n<body>\r\n<h2>titulo2</h2>\r\n";
const QByteArray kFim = "<P>&nbsp;</P>\r\n<a href=\"../index.php\">voltar</a>\r\n</body>\n</html>\r\n";

class GatherHtml : public ::testing::Test {
protected:
    void SetUp() override {
        // The opener is shared by the whole program and this one captures the fixture. TearDown
        // has to put the earlier one back, or a later call would reach a destroyed object. While
        // it is set, the page is only recorded and no viewer starts.
        anterior_ = Rotinasgerais::DefineAbridorArquivo([this](const QString& c) { abertos << c; });
    }
    void TearDown() override { Rotinasgerais::DefineAbridorArquivo(anterior_); }
    void Origem(const QString& nome, Qt::CheckState marca = Qt::Checked) {
        // The line goes straight into the list, which then owns it. The folder "/pasta/" need not
        // exist, as the expected links hold only the file name.
        auto* item = new QListWidgetItem("/pasta/" + nome);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate);
        item->setCheckState(marca);
        j.w->CheckListBox1->addItem(item);
    }
    // Runs the button with Yes and the page saved as the name typed; the
    // bytes of the file written under the name it got.
    QByteArray Gera(const QString& digitado = "pagina.html", const QString& gravado = "pagina.html") {
        // The answers are queued in the order the button asks: first the question, then the save
        // dialog.
        j.dialogos.answerYes().answerSaveFile(j.dados.file(digitado));
        j.w->Button3->click();
        return Le(j.dados.file(gravado));
    }
    Janela j;
    QStringList abertos;

private:
    Rotinasgerais::AbridorArquivo anterior_;
};

TEST_F(GatherHtml, TheTickedOriginsAreNumberedInListOrderAndThePageIsOpened) {
    Origem("a.txt");
    Origem("b.txt", Qt::Unchecked);
    Origem("c.txt");
    Origem("d.txt", Qt::PartiallyChecked);
    // Saved without an extension: the dialog's own "txt" is added.
    const QByteArray bytes = Gera("pagina", "pagina.txt");
    // Numbers count the links and not the lines of the list: c.txt is third in the list but gets
    // 02. The grayed d.txt gets no link.
    EXPECT_EQ(bytes, kInicio + "<br><a href=\"a.txt\">01 - a.txt</a>\r\n<br><a href=\"c.txt\">02 - c.txt</a>\r\n" + kFim);
    EXPECT_EQ(j.dialogos.questions(), QStringList{"gera html com links para os arquivos?"});
    EXPECT_EQ(abertos, QStringList{j.dados.file("pagina.txt")});
    EXPECT_TRUE(j.w->LbProgress->isHidden() && j.w->ProgressBar1->isHidden());
    // The progress text counts each line visited, ticked or not, so it ends at 4 although the page
    // has two links.
    EXPECT_EQ(j.w->LbProgress->text(), "gerando (4) d.txt");
}

// The target is percent-encoded from the UTF-8 bytes whatever the page's own encoding: "ç" is
// %C3%A7 in the link and the single byte E7 in the text. One name outside the code page, such as
// the one with the omega, turns the whole page to UTF-8 with the mark in front. Quotes are encoded
// in the target but stay as they are in the text.
TEST_F(GatherHtml, NamesAreEscapedAsTextAndPercentEncodedAsTargets) {
    struct Caso {
        const char* porque;
        QString nome;
        QByteArray linha;  // the link line, without its CR LF
        bool utf8;
    } casos[] = {
        {"markup characters", "R&D <1> \"q\".txt",
         "<br><a href=\"R%26D%20%3C1%3E%20%22q%22.txt\">01 - R&amp;D &lt;1&gt; \"q\".txt</a>", false},
        {"a name the code page holds", QString::fromUtf8("ação.txt"),
         "<br><a href=\"a%C3%A7%C3%A3o.txt\">01 - a\xE7\xE3o.txt</a>", false},
        {"a name beyond the code page", QString::fromUtf8("Ωmega.txt"),
         "<br><a href=\"%CE%A9mega.txt\">01 - \xCE\xA9mega.txt</a>", true},
    };
    for (const Caso& c : casos) {
        j.w->CheckListBox1->clear();
        j.dialogos.clear();
        Origem(c.nome);
        const QByteArray esperado = (c.utf8 ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + kInicio + c.linha + "\r\n" + kFim;
        EXPECT_EQ(Gera(), esperado) << c.porque;
    }
}

TEST_F(GatherHtml, APageThatCannotBeWrittenGoesToTheErrorBoxAndIsNotOpened) {
    Origem("a.txt");
    j.dialogos.answerYes().answerSaveFile(j.dados.file("falta/pagina.html"));
    j.w->Button3->click();
    ASSERT_EQ(j.dialogos.messages().size(), 1);
    EXPECT_EQ(j.dialogos.shown().last().icon, ui::Dialogs::Icon::Error);
    // The folder "falta" does not exist, and the failed save must not have made it.
    EXPECT_FALSE(QFileInfo::exists(j.dados.file("falta/pagina.html")));
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(j.w->LbProgress->isHidden() && j.w->ProgressBar1->isHidden());
}

// Two digits are a minimum width, not a limit: 9 becomes "09", while 100 keeps its three digits.
TEST_F(GatherHtml, TheHundredthLinkIsNumbered100) {
    for (int i = 1; i <= 100; ++i) Origem("f" + QString::number(i));
    const QByteArray bytes = Gera();
    EXPECT_TRUE(bytes.contains("<br><a href=\"f9\">09 - f9</a>\r\n"));
    EXPECT_TRUE(bytes.contains("<br><a href=\"f99\">99 - f99</a>\r\n"));
    EXPECT_TRUE(bytes.endsWith("<br><a href=\"f100\">100 - f100</a>\r\n" + kFim));
}

TEST_F(GatherHtml, NoOriginShowsNoDialogAndNoIsRefused) {
    j.dialogos.answerYes();
    j.w->Button3->click();
    EXPECT_EQ(j.dialogos.shown().size(), 1) << "the question only";
    EXPECT_TRUE(abertos.isEmpty());

    Origem("a.txt");
    j.dialogos.clear();
    j.dialogos.answerNo();
    j.w->Button3->click();
    EXPECT_EQ(j.dialogos.messages(), QStringList{"operação não pode ser realizada"});
    EXPECT_TRUE(abertos.isEmpty());

    // None ticked: the fixed lines alone; a cancelled dialog writes nothing.
    j.w->CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
    j.dialogos.clear();
    EXPECT_EQ(Gera(), kInicio + kFim);
    j.dialogos.clear();
    j.dialogos.answerYes().answerSaveFile(QString());
    j.w->Button3->click();
    // The one page recorded is the one Gera made above; the cancelled dialog added none.
    EXPECT_EQ(abertos.size(), 1);
}

}  // namespace
