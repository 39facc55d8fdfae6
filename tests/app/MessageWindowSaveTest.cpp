// "Salvar" of the error and SQL message window: what the file holds, the
// extension it gets, the overwrite question, and a file that cannot be written.

#include "SaidasComDigitacao.h"
#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "common/TFrMensOutros.h"
#include "text/Cp1252.h"
#include "text/TextoNaJanela.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

QByteArray Conteudo(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return "<sem arquivo>";
    return f.readAll();
}

const QByteArray kSeparador = "\r\n\r\n-----------------------------------\r\n\r\n";

}  // namespace

TEST(MessageWindowSave, WritesTheMessageASeparatorAndTheNumberedLinesUnderATxtName) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    TFrMensBrevanton2 w;
    QStringList linhas;
    for (int i = 1; i <= 12; ++i) linhas << QString("linha %1").arg(i);
    linhas[1] = QString::fromUtf8("INSERT INTO X VALUES ('AÇÃO')");
    w.PreparaExecute(QString::fromUtf8("ERRO ROTINA Teste: falhou"), linhas);

    dialogs.answerSaveFile(pasta.file("relatorio.sql"));
    w.Button1Click();
    EXPECT_FALSE(QFile::exists(pasta.file("relatorio.sql")));
    QByteArray esperado = "ERRO ROTINA Teste: falhou\r\n" + kSeparador + "0001 linha 1\r\n" +
                          "0002 INSERT INTO X VALUES ('A\xC7\xC3O')\r\n";
    for (int i = 3; i <= 12; ++i) esperado += QString("%1 linha %2\r\n").arg(i, 4, 10, QChar('0')).arg(i).toLatin1();
    EXPECT_EQ(Conteudo(pasta.file("relatorio.txt")), esperado);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "a save that worked says nothing";

    // The detail page: the message and the detail text; no extension gets .txt.
    w.PreparaMensagemDetalhe("OPERAÇÃO CONCLUÍDA", "detalhe 1\ndetalhe 2");
    dialogs.answerSaveFile(pasta.file("detalhe"));
    w.Button1Click();
    EXPECT_EQ(Conteudo(pasta.file("detalhe.txt")),
              "OPERA\xC7\xC3O CONCLU\xCD" "DA\r\n" + kSeparador + "detalhe 1\r\ndetalhe 2\r\n");
}

TEST(MessageWindowSave, AnExistingFileIsKeptUnlessTheUserAgreesToReplaceIt) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    TFrMensBrevanton2 w;
    w.PreparaMensagem("nova");
    const QString arquivo = pasta.file("r.txt");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    dialogs.answerSaveFile(arquivo).answerNo();
    w.Button1Click();
    EXPECT_EQ(Conteudo(arquivo), "antigo");
    EXPECT_EQ(dialogs.questions(), QStringList{"arquivo [" + arquivo + "] já existe. Sobreescreve sobre ele?"});

    dialogs.answerSaveFile(arquivo).answerYes();
    w.Button1Click();
    EXPECT_EQ(Conteudo(arquivo), "nova\r\n" + kSeparador + "\r\n");

    // Cancelling the chooser writes nothing and asks nothing.
    dialogs.clear();
    dialogs.answerSaveFile(QString());
    w.Button1Click();
    EXPECT_EQ(dialogs.shown().size(), 1);
}

TEST(MessageWindowSave, AFileThatCannotBeWrittenIsReported) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    TFrMensBrevanton2 w;
    w.PreparaMensagem("mensagem");
    ASSERT_TRUE(QDir(pasta.path()).mkdir("pasta.txt"));  // a folder where the file would go
    struct Caso {
        const char* nome;
        QString escolhido;
        QString gravado;
    };
    const Caso casos[] = {
        {"missing folder", pasta.file("falta/r.txt"), pasta.file("falta/r.txt")},
        {"a folder of that name", pasta.file("pasta.sql"), pasta.file("pasta.txt")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        dialogs.answerSaveFile(c.escolhido);
        if (QFileInfo::exists(c.gravado)) dialogs.answerYes();  // the overwrite question
        w.Button1Click();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages()[0].startsWith("Não foi possível gravar o arquivo " + c.gravado + ": "))
            << dialogs.messages()[0].toStdString();
        EXPECT_FALSE(QFileInfo(c.gravado).isFile());
    }
}

// What the window shows stays bounded; "Salvar" writes the whole of what it
// was given: a million lines, a message and a detail of a million lines, and
// an error quoting a statement of 5 MB, which says that statement's length
// in the window and in the file.
TEST(MessageWindowSave, WritesTheWholeTextGivenWhateverTheWindowShowsOfIt) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    QStringList milhao;
    milhao.reserve(1000000);
    for (int i = 1; i <= 1000000; ++i) milhao << QString::number(i);
    const QString milhaoDeLinhas = milhao.join(QLatin1Char('\n'));
    QByteArray milhaoNoArquivo = milhao.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    QByteArray milhaoNumerado;
    for (int i = 1; i <= 1000000; ++i) milhaoNumerado += QString("%1 %2\r\n").arg(i, 4, 10, QChar('0')).arg(i).toLatin1();
    const QString erroDoScript = QStringLiteral("erro na linha 1 do script: ") +
                                 text::CitaComando(QString(5242943, QLatin1Char('c'))) +
                                 QStringLiteral("\nnenhuma linha do script ficou gravada");

    const QString linhaDoTamanhoDoCorte(2019, QLatin1Char('m'));
    ASSERT_EQ(text::TextoParaJanela(linhaDoTamanhoDoCorte).size(), linhaDoTamanhoDoCorte.size());

    TFrMensBrevanton2 w;
    TFrMensMontaSql montaSql;
    struct Caso {
        const char* nome;
        TFrMensBrevanton2* janela;
        std::function<void()> prepara;
        QByteArray esperado;
        QString mostradoContem;  // in Memo1
    };
    const Caso casos[] = {
        {"a list of a million lines", &w, [&] { w.PreparaExecute("falhou", milhao); }, "falhou\r\n" + kSeparador + milhaoNumerado,
         "falhou"},
        {"the query builder's list", &montaSql, [&] { montaSql.Prepara("falhou", milhao); },
         "falhou\r\n" + kSeparador + milhaoNumerado, "falhou"},
        {"a message and a detail of a million lines", &w, [&] { w.PreparaMensagemDetalhe(milhaoDeLinhas, milhaoDeLinhas); },
         milhaoNoArquivo + kSeparador + milhaoNoArquivo,
         text::TextoDasLinhasOmitidas(1000000 - text::kLinhasNaJanela) + QLatin1Char('\n')},
        // Cut, it is as long as it was: the box holds another text all the same.
        {"one line as long as its cut form", &w, [&] { w.PreparaMensagem(linhaDoTamanhoDoCorte); },
         QByteArray(2019, 'm') + "\r\n" + kSeparador + "\r\n", QStringLiteral("… (2019 caracteres)")},
        {"a statement of 5 MB quoted", &w, [&] { w.PreparaMensagem(erroDoScript); },
         text::Cp1252::encode(QString(erroDoScript).replace("\n", "\r\n") + "\r\n") + kSeparador + "\r\n",
         "… (5242943 caracteres)\nnenhuma linha"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        const QString mostrado = c.janela->Memo1->toPlainText();
        EXPECT_TRUE(mostrado.contains(c.mostradoContem)) << mostrado.right(200).toStdString();
        EXPECT_LE(mostrado.size(), text::kCaracteresNaJanela + text::kLarguraDaLinhaNaJanela + 40);
        EXPECT_LE(c.janela->StringGrid1->rowCount(), text::kLinhasNaJanela + 1);
        const QString arquivo = pasta.file(QStringLiteral("salvo.txt"));
        QFile::remove(arquivo);
        dialogs.answerSaveFile(arquivo);
        c.janela->Button1Click();
        const QByteArray gravado = Conteudo(arquivo);
        EXPECT_EQ(gravado.size(), c.esperado.size());
        EXPECT_TRUE(gravado == c.esperado) << gravado.left(200).toStdString();
    }
}

// A text the window shows cut cannot be edited: "Salvar" writes it whole as
// it was given, so nothing typed in the part shown is taken as saved. A whole
// text given after it is editable again, and a box read-only of its own
// stays so.
TEST(MessageWindowSave, ATextShownCutIsNotEditedAndSalvarWritesItWhole) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    QStringList linhas;
    for (int i = 1; i <= text::kLinhasNaJanela + 50; ++i) linhas << QString("linha %1").arg(i);
    const QString longo = linhas.join(QLatin1Char('\n'));
    const QByteArray longoNoArquivo = linhas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    TFrMensBrevanton2 w;
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QPlainTextEdit* caixa;
        QByteArray esperado;
    };
    const Caso casos[] = {
        {"the message", [&] { w.PreparaMensagem(longo); }, w.Memo1, longoNoArquivo + kSeparador + "\r\n"},
        {"the detail", [&] { w.PreparaMensagemDetalhe("falhou", longo); }, w.Memo2,
         "falhou\r\n" + kSeparador + longoNoArquivo},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        c.prepara();
        w.show();
        const QString mostrado = c.caixa->toPlainText();
        ASSERT_NE(mostrado, longo);
        EXPECT_TRUE(c.caixa->isReadOnly());
        QTest::keyClicks(c.caixa, QStringLiteral("editada"));
        EXPECT_EQ(c.caixa->toPlainText(), mostrado);
        const QString arquivo = pasta.file(QStringLiteral("cortado%1.txt").arg(++n));
        dialogs.answerSaveFile(arquivo);
        w.Button1Click();
        EXPECT_TRUE(Conteudo(arquivo) == c.esperado) << Conteudo(arquivo).left(200).toStdString();
        w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(dialogs.questions().isEmpty()) << dialogs.questions().join(" | ").toStdString();

        // A whole text: editable again, and an edit is typing asked for.
        dialogs.clear();
        w.PreparaMensagemDetalhe("curta", "curto");
        w.show();
        EXPECT_FALSE(c.caixa->isReadOnly());
        QTest::keyClicks(c.caixa, QStringLiteral("editada"));
        dialogs.answerNo().answerYes();
        w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(dialogs.questions().size(), 2);
    }

    TFrExbeMensSintegra sintegra;
    sintegra.PreparaMensagem(longo);
    sintegra.PreparaMensagem("curta");
    EXPECT_TRUE(sintegra.Memo1->isReadOnly()) << "a box read-only of its own made editable";
}

// A text edited in the window is typing: every way out asks, "Sim" runs
// "Salvar" and leaves once the file holds the edited text, in each form the
// window saves in.
TEST(MessageWindowSave, EveryWayOutOfAnEditedTextAsksAndSimWritesWhatWasTyped) {
    for (const auto forma : {TFrMensBrevanton2::FormaSalvar::UmArquivo, TFrMensBrevanton2::FormaSalvar::DoisArquivos}) {
        SCOPED_TRACE(forma == TFrMensBrevanton2::FormaSalvar::UmArquivo ? "one file" : "two files");
        testsupport::TempFolder pasta;
        TFrMensBrevanton2 w;
        w.DefineFormaSalvar(forma);
        w.PreparaMensagemDetalhe(QStringLiteral("falhou"), QStringLiteral("detalhe"));
        const QList<saidasdigitadas::PainelAchado> paineis = saidasdigitadas::Paineis(w);
        ASSERT_EQ(paineis.size(), 1);
        EXPECT_EQ(paineis.first().salva, w.Button1);
        saidasdigitadas::VerificaPainelDeArquivo(w, nullptr, paineis.first(), pasta.path(), true);
    }
}

// The window given a new text after an edit was dropped shows it, and
// closes unasked; so does one whose edit was saved.
TEST(MessageWindowSave, ANewTextAfterAnEditDroppedOrSavedIsShownAndClosesUnasked) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    TFrMensBrevanton2 w;
    const struct {
        const char* nome;
        std::function<void()> sai;
    } casos[] = {
        {"dropped", [&] { dialogs.answerNo().answerYes(); QTest::keyClick(&w, Qt::Key_Escape); }},
        {"saved", [&] { dialogs.answerSaveFile(pasta.file("salvo")); w.Button1->click(); w.close(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        w.PreparaMensagem(QStringLiteral("primeira"));
        w.show();
        QTest::keyClicks(w.Memo1, QStringLiteral("editada"));
        c.sai();
        EXPECT_FALSE(w.isVisible());
        dialogs.clear();
        w.PreparaMensagem(QStringLiteral("segunda"));
        w.show();
        EXPECT_TRUE(w.Memo1->isVisible());
        EXPECT_EQ(w.Memo1->toPlainText(), QStringLiteral("segunda"));
        w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(dialogs.questions().isEmpty()) << dialogs.questions().join(" | ").toStdString();
        dialogs.clear();
    }
}

// The windows of its kind that fill their texts themselves close unasked.
TEST(MessageWindowSave, AWindowThatFillsItsOwnTextsClosesUnasked) {
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    TFrMensEcf ecf;
    TFrExbeMensSintegra sintegra;
    const struct {
        const char* nome;
        TFrMensBrevanton2* janela;
        std::function<void(const QString&)> prepara;
    } casos[] = {
        {"the ECF window", &ecf, [&](const QString& m) { ecf.Prepara(m, {m}); }},
        {"the SINTEGRA window", &sintegra, [&](const QString& m) { sintegra.Prepara(m, {m}); }},
    };
    for (const auto& c : casos)
    for (const char* vez : {"first show", "shown again"}) {
        SCOPED_TRACE(std::string(c.nome) + ", " + vez);
        c.prepara(QString::fromLatin1(vez));
        c.janela->show();
        c.janela->close();
        EXPECT_FALSE(c.janela->isVisible());
        EXPECT_TRUE(dialogs.questions().isEmpty()) << dialogs.questions().join(" | ").toStdString();
        dialogs.clear();
    }
}
