// Texts longer than their columns in the registers of the audit selection
// window: the company panel and the company file refuse them naming the
// field and the column's width, before anything is written; a text of the
// width itself is stored whole.

#include "SelecaoFixture.h"

#include "text/Cp1252.h"
#include "ui/CaixaEditavel.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using selecaoteste::Selecao;

class Larguras : public Selecao {};

// AUD_01_EMPRESA keeps up to 1000 characters of a name or trade name.
TEST_F(Larguras, TheCompanyPanelRefusesANameLongerThanItsColumnNamingTheFieldAndTheWidth) {
    w->IniciaSelecao();
    const QString empresas = Conta("AUD_01_EMPRESA");
    struct Caso {
        const char* porque;
        int nome, fantasia;  // characters typed
        const char* erro;    // empty: stored whole
    };
    const Caso casos[] = {
        {"the width itself", 1000, 1000, ""},
        {"a name one longer", 1001, 0, "<outra> o campo NOME tem 1001 caracteres, a coluna guarda até 1000: "},
        {"a trade name one longer", 10, 1001, "<outra> o campo FANTASIA tem 1001 caracteres, a coluna guarda até 1000: "},
        // The box keeps what a line edit holds of a name of 5 MB.
        {"a name of 5 MB", 5 * 1024 * 1024, 0, "<outra> o campo NOME tem 32767 caracteres, a coluna guarda até 1000: "},
    };
    int incluidas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        dialogos.clear();
        w->Button21Click();
        const QString nome(c.nome, QLatin1Char('N')), fantasia(c.fantasia, QLatin1Char('F'));
        w->Edit2->setText(nome);
        w->Edit3->setText(fantasia);
        dialogos.answerYes();
        const QString erro = Erro([&] { w->BitBtn1Click(); });
        if (*c.erro) {
            EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.erro))) << erro.left(200).toStdString();
            EXPECT_LT(erro.size(), 400) << "the text quoted whole";
            EXPECT_TRUE(dialogos.questions().isEmpty());
            EXPECT_FALSE(w->Panel1->isHidden());
        } else {
            EXPECT_EQ(erro, QStringLiteral("<nada lançado>"));
            ++incluidas;
            EXPECT_EQ(Valor(QStringLiteral("SELECT CHAR_LENGTH(NOME) || '|' || CHAR_LENGTH(FANTASIA) FROM AUD_01_EMPRESA "
                                           "WHERE NOME = '") + nome + QLatin1Char('\'')),
                      QStringLiteral("1000|1000"));
        }
        EXPECT_EQ(Conta("AUD_01_EMPRESA"), QString::number(empresas.toInt() + incluidas));
    }
}

// An establishment's stored values longer than their boxes edit (a name of
// the column's width put in by a file, a registration of 16 digits) are
// shown whole, read-only, the box's tip naming it; the change of another box
// writes them back whole.
TEST_F(Larguras, AnEstablishmentsStoredValueLongerThanItsBoxIsShownWholeAndWrittenBackWhole) {
    const QString nome = QString(999, QLatin1Char('n')) + QLatin1Char('N');
    Sql(QStringLiteral("UPDATE AUD_02_ESTAB SET NOME = '%1', INSCRICAO = 1234567890123456 WHERE CODIGO = 101")
            .arg(nome)
            .toUtf8()
            .constData());
    w->IniciaSelecao();
    Linha(w->DBGrid1, "CODIGO", QStringLiteral("11222333000181"));
    w->DBGrid1DblClick();
    Linha(w->DBGrid2, "CODIGO", QStringLiteral("101"));
    w->Button25Click();
    struct Caso {
        QLineEdit* caixa;
        QString guardado;
        int maximo;
    } const casos[] = {{w->Edit6, nome, 200}, {w->Edit5, QStringLiteral("1234567890123456"), 14}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString());
        EXPECT_EQ(c.caixa->text(), c.guardado);
        EXPECT_TRUE(c.caixa->isReadOnly());
        EXPECT_EQ(c.caixa->toolTip(), ui::MotivoValorNaoEditavel(c.guardado.size(), c.maximo, true));
    }
    w->Edit10->setText(QStringLiteral("99"));
    dialogos.answerYes();
    EXPECT_EQ(Erro([&] { w->BitBtn5Click(); }), QStringLiteral("<nada lançado>"));
    EXPECT_EQ(Valor("SELECT NOME || '|' || INSCRICAO || '|' || END_NUMERO FROM AUD_02_ESTAB WHERE CODIGO = 101"),
              nome + QStringLiteral("|1234567890123456|99"));

    // A value that fits finds the box editable again, at its own width.
    Linha(w->DBGrid2, "CODIGO", QStringLiteral("102"));
    w->Button25Click();
    EXPECT_EQ(w->Edit6->text(), QStringLiteral("ALFA FILIAL"));
    EXPECT_FALSE(w->Edit6->isReadOnly());
    EXPECT_EQ(w->Edit6->maxLength(), 200);
}

// The company file: a name of 5 MB is refused naming its line, its column
// and the width; one of the width is imported whole.
TEST_F(Larguras, TheCompanyFileRefusesATextLongerThanItsColumnNamingTheLineTheColumnAndTheWidth) {
    w->IniciaSelecao();
    const QString empresas = Conta("AUD_01_EMPRESA"), estabs = Conta("AUD_02_ESTAB");
    const QString estab = QStringLiteral("02->1;77;LOJA;;;;;;;;;;;\r\n");
    struct Caso {
        const char* porque;
        QString conteudo;
        const char* erro;
    };
    const Caso casos[] = {
        {"a name of 5 MB", QStringLiteral("01->77;") + QString(5 * 1024 * 1024, QLatin1Char('N')) + QStringLiteral(";;\r\n"),
         "linha 1: campo 2 (NOME): texto de 5242880 caracteres, a coluna guarda até 1000: "},
        {"a trade name one longer", QStringLiteral("01->77;SETE;") + QString(1001, QLatin1Char('F')) + QStringLiteral(";\r\n"),
         "linha 1: campo 3 (FANTASIA): texto de 1001 caracteres, a coluna guarda até 1000: "},
        {"an establishment's UF", QStringLiteral("01->77;SETE;;\r\n02->1;77;LOJA;;;;;;;;;;;TOO\r\n"),
         // A state is a word of its list of two letters.
         "linha 2: campo 14 (END_UF): 'TOO' não é um de: AC, AL"},
        {"an exercise's description", QStringLiteral("01->77;SETE;;\r\n") + estab + QStringLiteral("03->1;1;") +
                                          QString(1001, QLatin1Char('X')) + QStringLiteral(";01/01/2015;\r\n"),
         "linha 3: campo 3 (DESCRICAO): texto de 1001 caracteres, a coluna guarda até 1000: "},
    };
    const QString arquivo = pasta.file(QStringLiteral("largo.txt"));
    const auto grava = [&arquivo](const QString& conteudo) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text::Cp1252::encode(conteudo));
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        grava(c.conteudo);
        dialogos.answerOpenFile(arquivo);
        const QString erro = Erro([&] { w->Button9Click(); });
        EXPECT_TRUE(erro.startsWith(QStringLiteral("<outra> ") + QString::fromUtf8(c.erro))) << erro.left(300).toStdString();
        // The file's name aside, whatever the length of its folder.
        EXPECT_LT(QString(erro).remove(arquivo).size(), 400) << "the text quoted whole";
        EXPECT_EQ(Conta("AUD_01_EMPRESA"), empresas);
        EXPECT_EQ(Conta("AUD_02_ESTAB"), estabs);
    }
    const QString nome(1000, QLatin1Char('N'));
    grava(QStringLiteral("01->77;") + nome + QStringLiteral(";;\r\n"));
    dialogos.answerOpenFile(arquivo);
    EXPECT_EQ(Erro([&] { w->Button9Click(); }), QStringLiteral("<nada lançado>"));
    EXPECT_EQ(Valor("SELECT NOME FROM AUD_01_EMPRESA WHERE CODIGO = 77"), nome);
}

}  // namespace
