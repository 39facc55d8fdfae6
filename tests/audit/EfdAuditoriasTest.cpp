// The EFD ICMS/IPI page of the workbench: the generated text against files
// written by hand, the month's last day, the saved file read back, and the
// refusal of a "|" typed in a box.

#include "BancadaTeste.h"
#include "GravacaoQueFalha.h"

#include "audit/TFrAuditoriasEfd.h"
#include "ui/CaixaEditavel.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using bancadateste::Bancada;

QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<sem arquivo> ") + caminho.toUtf8();
    return f.readAll();
}

class Efd : public Bancada {
protected:
    TFrAuditorias::Efd* E() { return w->ArquivoEfd; }
    void Abre() { ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("EFDICMSIPI1Click"))); }
    void Periodo(int ano, int mes) {
        const int i = E()->ComboBox10->findText(QString::number(ano));
        ASSERT_GE(i, 0) << ano;
        E()->ComboBox10->setCurrentIndex(i);
        E()->ComboBox11->setCurrentIndex(mes - 1);
    }
    void Contribuinte() {
        E()->Edit139->setText(QStringLiteral("EMPRESA TESTE LTDA"));
        E()->Edit140->setText(QStringLiteral("11222333000181"));
        E()->Edit143->setText(QStringLiteral("TO"));
        E()->Edit144->setText(QStringLiteral("290000001"));
        E()->Edit145->setText(QStringLiteral("1721000"));
    }
    QString Gera() {
        E()->Button244->click();
        return E()->Memo7->toPlainText();
    }
};

TEST_F(Efd, TheBoxesStartEmptyAndThePeriodAtTheExercisesWhenItsYearIsListed) {
    servico.Exerc.DATAINICIO = QStringLiteral("01/04/2016");
    Abre();
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet20"));
    EXPECT_EQ(E()->ComboBox10->currentText(), QStringLiteral("2016"));
    EXPECT_EQ(E()->ComboBox11->currentText(), QStringLiteral("4"));
    EXPECT_EQ(E()->ComboBox10->itemText(0), QStringLiteral("2013"));
    EXPECT_EQ(E()->ComboBox10->itemText(E()->ComboBox10->count() - 1), QString::number(QDate::currentDate().year()));
    for (QLineEdit* e : {E()->Edit139, E()->Edit140, E()->Edit141, E()->Edit143, E()->Edit144, E()->Edit145,
                         E()->Edit146, E()->Edit147})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(E()->Edit150->text(), QStringLiteral("008"));
    EXPECT_EQ(E()->Edit148->text(), QStringLiteral("B"));
}

// The text of a month with and without block K, as written by hand; a
// second generation gives the same text; the file saved is that text with
// CR LF line ends, under the default name made of the typed CNPJ.
TEST_F(Efd, TheTextOfAMonthIsTheHandWrittenFileAndIsSavedAsShown) {
    struct Caso {
        int ano, mes;
        const char *arquivo, *periodo, *nome;
    };
    const Caso casos[] = {
        {2016, 3, "audit/efd_2016_03.txt", "periodo de 01032016 a 31032016",
         "arquivo EFD ICMS-IPI 11222333000181 2016_03.txt"},
        {2014, 4, "audit/efd_2014_04.txt", "periodo de 01042014 a 30042014",
         "arquivo EFD ICMS-IPI 11222333000181 2014_04.txt"},
    };
    Abre();
    Contribuinte();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        dialogos.clear();
        Periodo(c.ano, c.mes);
        const QByteArray esperado = Conteudo(testsupport::fixturePath(QString::fromLatin1(c.arquivo)));
        const QString texto = Gera();
        EXPECT_EQ(texto + QLatin1Char('\n'), QString::fromLatin1(esperado));
        EXPECT_EQ(Gera(), texto);
        EXPECT_EQ(E()->Label361->text(), QString::fromLatin1(c.periodo));
        EXPECT_EQ(E()->Paginas->ActivePageIndex(), 1);

        const QString destino = pasta.file(QStringLiteral("efd.txt"));
        dialogos.answerSaveFile(destino).answerYes();
        E()->Button247->click();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        QByteArray crlf = esperado;
        crlf.replace("\n", "\r\n");
        EXPECT_EQ(Conteudo(destino), crlf);
        QString sugerido;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::SaveFile) sugerido = s.defaultName;
        EXPECT_TRUE(sugerido.endsWith(QString::fromLatin1(c.nome))) << sugerido.toStdString();
        EXPECT_EQ(Mensagens(), QStringList({QStringLiteral("arquivo ") + destino + QStringLiteral(" gravado")}));
        QFile::remove(destino);
    }
}

// The last day of February in a leap year and in a common one.
TEST_F(Efd, TheEndOfFebruaryFollowsTheLeapYear) {
    struct Caso {
        int ano;
        const char *e100, *h005;
    };
    const Caso casos[] = {
        {2016, "|E100|01022016|29022016|", "|H005|29022016|0|01|"},
        {2015, "|E100|01022015|28022015|", "|H005|28022015|0|01|"},
    };
    Abre();
    for (const Caso& c : casos) {
        Periodo(c.ano, 2);
        const QStringList linhas = Gera().split(QLatin1Char('\n'));
        EXPECT_TRUE(linhas.contains(QString::fromLatin1(c.e100))) << c.ano;
        EXPECT_TRUE(linhas.contains(QString::fromLatin1(c.h005))) << c.ano;
    }
}

// The memo is the file: what the auditor completes there is saved; a No to
// the question, or a cancelled dialog, writes nothing.
TEST_F(Efd, TheMemoAsEditedIsSavedAndANoWritesNothing) {
    Abre();
    Periodo(2014, 4);
    Gera();
    const QString destino = pasta.file(QStringLiteral("efd.txt"));
    dialogos.answerSaveFile(destino).answerNo();
    E()->Button247->click();
    EXPECT_FALSE(QFile::exists(destino));
    E()->Memo7->setPlainText(QStringLiteral("|0005|ALFA|77000000|RUA A|10||CENTRO||||"));
    dialogos.answerSaveFile(destino).answerYes();
    E()->Button247->click();
    EXPECT_EQ(Conteudo(destino), QByteArray("|0005|ALFA|77000000|RUA A|10||CENTRO||||\r\n"));
}

// A text shown in part (a line wider than the box holds) is never written
// as shown: refused before the file is chosen, nothing written.
TEST_F(Efd, AMemoShownInPartIsNotWritten) {
    Abre();
    Periodo(2014, 4);
    Gera();
    ui::PoeTextoEditavel(E()->Memo7, QStringLiteral("|0000|\n") + QString(70000, QLatin1Char('x')));
    ASSERT_FALSE(ui::TextoInteiro(E()->Memo7));
    dialogos.clear();
    E()->Button247->click();
    EXPECT_EQ(dialogos.messages(), QStringList{ui::RecusaTextoCortado(QStringLiteral("gravado"))});
    EXPECT_EQ(dialogos.shown().size(), 1) << "no file chosen, no question";
    EXPECT_TRUE(QDir(pasta.path()).entryList({QStringLiteral("*.txt")}, QDir::Files).isEmpty());
}

// A file that cannot take the text: a full disk (the file a link to
// /dev/full), a folder that refuses, a character the code page cannot hold
// typed in the memo. Each is said naming the file, nothing is called
// "gravado", and the earlier file is whole.
TEST_F(Efd, ASaveThatFailsIsSaidAndTheEarlierFileStays) {
    struct Caso {
        const char* nome;
        QString memo;
        // What the failure says after the file's name.
        QString motivo;
    };
    const Caso casos[] = {
        {"disco cheio", QStringLiteral("|0000|ALFA|"), QStringLiteral("o disco está cheio")},
        {"pasta que recusa", QStringLiteral("|0000|ALFA|"), QString()},
        {"caractere fora da página de código", QStringLiteral("|0000|ALFA|\n|0005|ŁÓDŹ|"),
         QStringLiteral("linha 2: o caractere \"Ł\" não cabe na página de código do Windows (Windows-1252) em que o "
                        "arquivo é gravado")},
    };
    Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.clear();
        const QString destino = pasta.file(QStringLiteral("efd.txt"));
        QFile::remove(destino);
        const bool cheio = QByteArray(c.nome) == "disco cheio";
        if (cheio) {
            ASSERT_TRUE(gravacaoquefalha::LigaAoDiscoCheio(destino));
        } else {
            QFile f(destino);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("anterior\r\n");
        }
        E()->Memo7->setPlainText(c.memo);
        dialogos.answerSaveFile(destino).answerYes();
        {
            std::unique_ptr<gravacaoquefalha::PastaQueRecusa> recusa;
            if (c.motivo.isEmpty()) recusa = std::make_unique<gravacaoquefalha::PastaQueRecusa>(pasta.path());
            E()->Button247->click();
        }
        ASSERT_EQ(Erros().size(), 1) << Erros().join(" | ").toStdString();
        const QString inicio = QStringLiteral("Não foi possível gravar o arquivo ") + destino + QStringLiteral(": ");
        EXPECT_TRUE(Erros().first().contains(inicio + c.motivo)) << Erros().first().toStdString();
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
        if (cheio)
            EXPECT_TRUE(gravacaoquefalha::AindaLigadoAoDiscoCheio(destino));
        else
            EXPECT_EQ(Conteudo(destino), QByteArray("anterior\r\n"));
    }
}

// A "|" typed into a box would shift every later field: refused, naming the
// box, and the memo keeps the text it had.
TEST_F(Efd, APipeTypedInABoxIsRefusedByName) {
    Abre();
    Periodo(2014, 4);
    const QString antes = Gera();
    struct Caso {
        QLineEdit* TFrAuditorias::Efd::*edit;
        const char* campo;
    };
    const Caso casos[] = {{&TFrAuditorias::Efd::Edit139, "NOME"},
                          {&TFrAuditorias::Efd::Edit145, "COD_MUN"},
                          {&TFrAuditorias::Efd::Edit149, "IND_ATIV"}};
    for (const Caso& c : casos) {
        dialogos.clear();
        QLineEdit* e = E()->*c.edit;
        const QString anterior = e->text();
        e->setText(QStringLiteral("A|B"));
        E()->Button244->click();
        ASSERT_EQ(Erros().size(), 1) << c.campo;
        EXPECT_TRUE(Erros().first().contains(QStringLiteral("campo ") + QString::fromLatin1(c.campo) +
                                             QStringLiteral(": 'A|B'")))
            << Erros().first().toStdString();
        EXPECT_EQ(E()->Memo7->toPlainText(), antes);
        e->setText(anterior);
    }
}

}  // namespace
