// The workbench's SPED page, offscreen with scripted dialogs: the ten texts
// of the default table list against copies written by hand, an empty list,
// and a list read from a file with a blank line and a short name.

#include "PrancheloFixture.h"

#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "tools/structure/workbench/TFrInterbase.h"

#include "ui/DBGrid.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

using namespace pranchelo;

namespace {

// The hand-written texts, by memo name.
std::map<QString, QStringList> Copias() {
    QString t = QString::fromUtf8(pranchelotest::Le(testsupport::fixturePath("structure_register/sped_padrao.txt")));
    if (t.endsWith('\n')) t.chop(1);
    std::map<QString, QStringList> m;
    QString atual;
    for (const QString& l : t.split('\n')) {
        if (l.startsWith("### ")) atual = l.mid(4);
        else m[atual] << l;
    }
    return m;
}

QStringList Linhas(const QPlainTextEdit* m) {
    const QString t = m->toPlainText();
    return t.isEmpty() ? QStringList() : t.split('\n');
}

struct Sped : pranchelotest::Ambiente {
    QList<QPlainTextEdit*> Memos() const {
        return {w.Memo35, w.Memo36, w.Memo37, w.Memo38, w.Memo39, w.Memo40, w.Memo41, w.Memo42, w.Memo43, w.Memo44};
    }
    TFrInterbase w;
};

TEST(SpedTexts, TheDefaultListGivesTheHandWrittenTexts) {
    Sped s;
    ASSERT_EQ(s.w.ListBox2->count(), 8);
    EXPECT_EQ(s.w.ListBox2->item(0)->text(), "EFD_ICMS_0000\t");
    s.w.Button23->click();
    const auto copias = Copias();
    ASSERT_EQ(copias.size(), 10u);
    for (QPlainTextEdit* m : s.Memos()) {
        const QStringList esperado = copias.at(m->objectName());
        const QStringList feito = Linhas(m);
        if (m == s.w.Memo35 || m == s.w.Memo41) {
            // One function a table: the first one whole, then seven more alike.
            ASSERT_EQ(feito.size(), 8 * esperado.size()) << m->objectName();
            EXPECT_EQ(feito.mid(0, esperado.size()), esperado) << m->objectName();
            EXPECT_EQ(feito[esperado.size() + 1], m == s.w.Memo35
                                                       ? "void TFrInterbase::CriaTabelaEFD_ICMS_0001( int ix )"
                                                       : "void __fastcall TFrInterbase::Importa_EFD_ICMS_0001( void )");
            EXPECT_EQ(feito.first().size(), 77);
        } else {
            EXPECT_EQ(feito, esperado) << m->objectName();
        }
    }
    // A second run rebuilds every memo: nothing doubles.
    s.w.Button23->click();
    EXPECT_EQ(Linhas(s.w.Memo36), copias.at("Memo36"));
    EXPECT_EQ(s.w.RecuoSped, "    ");
}

TEST(SpedTexts, AnEmptyListLeavesOnlyTheNamespaceBlock) {
    Sped s;
    s.w.Memo35->setPlainText("antigo");
    s.w.ListBox2->clear();
    s.w.Edit44->setText("Vazio");
    s.w.Button23->click();
    for (QPlainTextEdit* m : s.Memos())
        if (m != s.w.Memo44) EXPECT_TRUE(m->toPlainText().isEmpty()) << m->objectName();
    EXPECT_EQ(Linhas(s.w.Memo44), (QStringList{"namespace Vazio", "{", "}"}));
}

TEST(SpedTexts, AListReadFromAFileKeepsItsLinesAndShortNamesAreTheirOwnCode) {
    Sped s;
    const QString arquivo = s.programa.file("tabelas.txt");
    const QString programa = Rotinasgerais::DiretorioAplicacao();
    // The same lines whatever ends them.
    for (const char* fim : {"\r\n", "\n", "\r"}) {
        QByteArray texto = "EFD_ICMS_C100 \r\n\r\nABC\r\n";
        texto.replace("\r\n", fim);
        pranchelotest::Grava(arquivo, texto);
        s.dialogos.answerOpenFile(arquivo);
        s.w.Button24->click();
        EXPECT_EQ(s.dialogos.shown().last().folder, programa);
        QStringList itens;
        for (int i = 0; i < s.w.ListBox2->count(); ++i) itens << s.w.ListBox2->item(i)->text();
        EXPECT_EQ(itens, (QStringList{"EFD_ICMS_C100 ", "", "ABC"})) << QByteArray(fim).toPercentEncoding().toStdString();
    }

    s.w.Button23->click();
    EXPECT_EQ(Linhas(s.w.Memo43), (QStringList{"AnsiString NomeTabEFD_ICMS::regC100 = \"EFD_ICMS_C100\";",
                                               "AnsiString NomeTabEFD_ICMS::reg = \"\";",
                                               "AnsiString NomeTabEFD_ICMS::regABC = \"ABC\";"}));
    EXPECT_EQ(Linhas(s.w.Memo40), (QStringList{"        if( st2->Strings[1] == \"C100\" ) Importa_EFD_ICMS_C100();",
                                               "        else if( st2->Strings[1] == \"\" ) Importa_();",
                                               "        else if( st2->Strings[1] == \"ABC\" ) Importa_ABC();"}));
    EXPECT_EQ(Linhas(s.w.Memo36)[1], "    TabEsperadas->Add( \"\" );");

    // "Nova Pasta" is proposed once it is there; a cancelled choice keeps the list.
    QDir().mkpath(programa + "/Nova Pasta");
    s.dialogos.answerOpenFile(QString());
    s.w.Button24->click();
    EXPECT_EQ(s.dialogos.shown().last().folder, programa + QDir::separator() + "Nova Pasta");
    EXPECT_EQ(s.w.ListBox2->count(), 3);
}

// A list with a NUL in a table name is refused naming the line, the list as
// it was; a last name without its line end is taken and named.
TEST(SpedTexts, AListWithANulIsRefusedAndACutLastNameIsNamed) {
    Sped s;
    const QString arquivo = s.programa.file("tabelas.txt");
    pranchelotest::Grava(arquivo, "EFD_ICMS_C100\r\nEFD_ICMS_C1");
    s.dialogos.answerOpenFile(arquivo);
    s.w.Button24->click();
    EXPECT_EQ(s.w.ListBox2->count(), 2);
    EXPECT_EQ(s.dialogos.messages(),
              QStringList{"arquivo " + arquivo + ":\nlinha 2: última linha sem fim de linha: o arquivo pode estar cortado"});

    pranchelotest::Grava(arquivo, QByteArray("EFD_ICMS_C100\r\nEFD_#ICMS_C170\r\n").replace('#', '\0'));
    s.dialogos.clear();
    s.dialogos.answerOpenFile(arquivo);
    s.w.Button24->click();
    ASSERT_EQ(s.dialogos.messages().size(), 1);
    EXPECT_TRUE(s.dialogos.messages()[0].contains("arquivo " + arquivo + " não foi lido: linha 2: byte NUL na posição 5"))
        << s.dialogos.messages()[0].toStdString();
    QStringList itens;
    for (int i = 0; i < s.w.ListBox2->count(); ++i) itens << s.w.ListBox2->item(i)->text();
    EXPECT_EQ(itens, (QStringList{"EFD_ICMS_C100", "EFD_ICMS_C1"}));
}

// A list written in UTF-8, with its mark or without, is listed in its
// characters and the reading said; one in the code page says nothing.
TEST(SpedTexts, AListWrittenInUtf8IsListedInItsCharactersAndSaysSo) {
    Sped s;
    const QString arquivo = s.programa.file("tabelas.txt");
    const QString texto = QString::fromUtf8("EFD_ICMS_C100\r\nJOSÉ DA CONCEIÇÃO\r\n");
    const QString utf8 = QString::fromUtf8("o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas "
                                           "como UTF-8");
    const struct {
        const char* caso;
        QByteArray bytes;
        QStringList mensagens;
    } casos[] = {
        {"UTF-8", texto.toUtf8(), {"arquivo " + arquivo + ":\nlinha 2: " + utf8}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + texto.toUtf8(), {"arquivo " + arquivo + ":\nlinha 1: " + utf8}},
        {"the code page", text::Cp1252::encode(texto), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        pranchelotest::Grava(arquivo, c.bytes);
        s.dialogos.clear();
        s.dialogos.answerOpenFile(arquivo);
        s.w.Button24->click();
        QStringList itens;
        for (int i = 0; i < s.w.ListBox2->count(); ++i) itens << s.w.ListBox2->item(i)->text();
        EXPECT_EQ(itens, (QStringList{"EFD_ICMS_C100", QString::fromUtf8("JOSÉ DA CONCEIÇÃO")}));
        EXPECT_EQ(s.dialogos.messages(), c.mensagens);
    }
}

// A table name of 5 MB is listed cut to a window's line with its length,
// and the texts made from the list stay within what a window lays out.
TEST(SpedTexts, ANameOfMegabytesIsListedCutWithItsLength) {
    Sped s;
    const QString arquivo = s.programa.file("tabelas.txt");
    pranchelotest::Grava(arquivo, "EFD_ICMS_C100\r\n" + QByteArray(5 * 1024 * 1024, 'T') + "\r\n");
    s.dialogos.answerOpenFile(arquivo);
    s.w.Button24->click();
    ASSERT_EQ(s.w.ListBox2->count(), 2);
    EXPECT_EQ(s.w.ListBox2->item(0)->text(), "EFD_ICMS_C100");
    EXPECT_EQ(s.w.ListBox2->item(1)->text(), QString(2000, 'T') + QString::fromUtf8("… (5242880 caracteres)"));
    s.w.Button23->click();
    for (const QPlainTextEdit* m : s.Memos()) {
        SCOPED_TRACE(m->objectName().toStdString());
        const QString t = m->toPlainText();
        EXPECT_LE(t.size(), 110000);
        for (const QString& l : t.split('\n')) ASSERT_LE(l.size(), 2100);
    }
}

// Every field of the record-editing page (its five sub-pages) and of the
// SPED page has its label.
TEST(SpedTexts, EveryFieldOfTheGeneratorPagesHasItsLabel) {
    Sped s;
    for (const char* nome : {"TabSheet3_8", "TabSheet3_9"}) {
        QWidget* p = s.w.findChild<QWidget*>(nome);
        ASSERT_NE(p, nullptr) << nome;
        QList<QWidget*> rotulados;
        for (QLabel* l : p->findChildren<QLabel*>())
            if (l->buddy()) rotulados << l->buddy();
        QList<QWidget*> campos;
        for (auto* c : p->findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(c->parentWidget())) campos << c;
        for (auto* c : p->findChildren<QComboBox*>()) campos << c;
        for (auto* c : p->findChildren<QListWidget*>()) campos << c;
        for (auto* c : p->findChildren<ui::DBGrid*>()) campos << c;
        campos << s.w.Memo29 << s.w.Memo45;
        for (QWidget* c : campos)
            if (p->isAncestorOf(c)) EXPECT_TRUE(rotulados.contains(c)) << nome << " " << c->objectName().toStdString();
    }
}

}  // namespace
