// The message windows with a text of megabytes: a message, a detail and a
// statement's lines of a million characters on one line or of a million
// lines are laid out cut, what was left out said, and come up at once.

#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "common/TFrMensOutros.h"
#include "text/Cp1252.h"
#include "text/TextoNaJanela.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>

#include <functional>
#include <memory>

namespace {

using text::kCaracteresNaJanela;
using text::kLarguraDaLinhaNaJanela;
using text::kLinhasNaJanela;

// What a memo lays out is within the bounds and ends as expected: a line cut
// says its length, a text of too many lines keeps its last ones.
void EsperaMemoLimitado(const QPlainTextEdit* memo, const QString& fim) {
    SCOPED_TRACE(memo->objectName().toStdString());
    const QString texto = memo->toPlainText();
    EXPECT_LE(texto.size(), kCaracteresNaJanela + kLarguraDaLinhaNaJanela + 40);
    EXPECT_LE(memo->document()->blockCount(), kLinhasNaJanela + 1);
    EXPECT_TRUE(texto.endsWith(fim)) << texto.right(60).toStdString();
}

// The grid of the statement's lines: its rows within the bound, each cell
// within a line's width, the last row the one expected.
void EsperaGradeLimitada(const QTableWidget* g, const QString& ultima, bool numerada) {
    EXPECT_LE(g->rowCount(), kLinhasNaJanela + 1);
    for (int r = 0; r < g->rowCount(); ++r) {
        const QTableWidgetItem* t = g->item(r, 1);
        ASSERT_TRUE(t) << "row " << r;
        ASSERT_LE(t->text().size(), kLarguraDaLinhaNaJanela + 30) << "row " << r;
    }
    const int fim = g->rowCount() - 1;
    EXPECT_TRUE(g->item(fim, 1)->text().endsWith(ultima)) << g->item(fim, 1)->text().right(60).toStdString();
    EXPECT_EQ(g->item(fim, 0) != nullptr, numerada) << "the row of the lines left out has no number";
}

TEST(MessageWindowBounds, UmMilhaoDeCaracteresNumaLinhaOuUmMilhaoDeLinhasSaemCortados) {
    const QString umaLinha = QStringLiteral("ERRO ROTINA X: ") + QString(1000000, QLatin1Char('x'));
    const QString umaLinhaFim = QStringLiteral("… (1000015 caracteres)");
    QStringList milhao;
    milhao.reserve(1000000);
    for (int i = 1; i <= 1000000; ++i) milhao << QStringLiteral("linha %1 recusada").arg(i);
    const QString milLinhas = milhao.join(QLatin1Char('\n'));
    const QString milLinhasFim = QStringLiteral("\nlinha 999999 recusada\nlinha 1000000 recusada");
    // The first lines kept, the count of those left out, the last 500 kept.
    const QRegularExpression milLinhasOmitidas(
        QStringLiteral("\nlinha (\\d+) recusada\n… \\(mais (\\d+) linhas\\)\nlinha 999501 recusada\n"));
    const QStringList comandoEnorme{QStringLiteral("INSERT INTO EMPRESAS (NOME) VALUES ("),
                                    QLatin1Char('\'') + QString(1000000, QLatin1Char('n')) + QLatin1Char('\''),
                                    QStringLiteral(")")};

    using Prepara = std::function<void(TFrMensBrevanton2&, const QString&, const QStringList&)>;
    struct Janela {
        const char* nome;
        std::function<TFrMensBrevanton2*()> cria;
        Prepara prepara;
        bool grade;    // the lines go to the grid (else to Memo2)
        bool detalhe;  // the text goes to Memo2 as well
    };
    const Janela janelas[] = {
        {"message alone", [] { return new TFrMensBrevanton2; },
         [](TFrMensBrevanton2& w, const QString& m, const QStringList&) { w.PreparaMensagem(m); }, false, false},
        {"message and detail", [] { return new TFrMensBrevanton2; },
         [](TFrMensBrevanton2& w, const QString& m, const QStringList&) { w.PreparaMensagemDetalhe(m, m); }, false, true},
        {"message and lines", [] { return new TFrMensBrevanton2; },
         [](TFrMensBrevanton2& w, const QString& m, const QStringList& l) { w.PreparaExecute(m, l); }, true, false},
        {"ECF", [] { return new TFrMensEcf; },
         [](TFrMensBrevanton2& w, const QString& m, const QStringList& l) { static_cast<TFrMensEcf&>(w).Prepara(m, l); },
         true, false},
        {"NF-e reader", [] { return new TFrXmlExibeErro2; },
         [](TFrMensBrevanton2& w, const QString& m, const QStringList& l) { static_cast<TFrXmlExibeErro2&>(w).Prepara(m, l); },
         true, false},
        {"query builder", [] { return new TFrMensMontaSql; },
         [](TFrMensBrevanton2& w, const QString& m, const QStringList& l) { static_cast<TFrMensMontaSql&>(w).Prepara(m, l); },
         true, false},
        {"SINTEGRA", [] { return new TFrExbeMensSintegra; },
         [](TFrMensBrevanton2& w, const QString& m, const QStringList& l) {
             static_cast<TFrExbeMensSintegra&>(w).Prepara(m, l);
         },
         false, false},
    };
    struct Texto {
        const char* nome;
        QString mensagem;
        QString fimMensagem;
        QStringList lista;
        QString fimLista;     // the last line of the lines shown
        bool ultimaNumerada;  // whether that last line is one of the statement's
    };
    const Texto textos[] = {
        {"one line of a million", umaLinha, umaLinhaFim, comandoEnorme, QStringLiteral(")"), true},
        {"a million lines", milLinhas, milLinhasFim, milhao, QStringLiteral("linha 1000000 recusada"), true},
    };
    for (const Janela& j : janelas) {
        for (const Texto& t : textos) {
            SCOPED_TRACE(std::string(j.nome) + ", " + t.nome);
            std::unique_ptr<TFrMensBrevanton2> w(j.cria());
            j.prepara(*w, t.mensagem, t.lista);
            EsperaMemoLimitado(w->Memo1, t.fimMensagem);
            if (t.mensagem == milLinhas) {
                const QRegularExpressionMatch m = milLinhasOmitidas.match(w->Memo1->toPlainText());
                ASSERT_TRUE(m.hasMatch()) << "the lines left out said between the ends";
                EXPECT_EQ(m.captured(1).toInt() + m.captured(2).toInt() + 500, 1000000);
            }
            if (j.detalhe) EsperaMemoLimitado(w->Memo2, t.fimMensagem);
            if (j.grade) {
                EsperaGradeLimitada(w->StringGrid1, t.fimLista, t.ultimaNumerada);
                if (t.lista == comandoEnorme)
                    EXPECT_TRUE(w->StringGrid1->item(1, 1)->text().endsWith(QStringLiteral("… (1000002 caracteres)")));
            } else if (j.nome == std::string("SINTEGRA")) {
                EsperaMemoLimitado(w->Memo2, t.fimLista);
            }
            // Shown and laid out: the sanity bound of the test runner is
            // the only clock.
            w->show();
            QApplication::processEvents();
            w->hide();
        }
    }
}

// A list within the bounds is shown whole, each line numbered; "Salvar"
// of a list shown cut writes every line of it, numbered.
TEST(MessageWindowBounds, UmaListaCurtaInteiraASalvaDeUmaCortadaDizOQueFicouDeFora) {
    TFrMensBrevanton2 w;
    const QStringList curta{QStringLiteral("SELECT *"), QStringLiteral("FROM X")};
    w.PreparaExecute(QStringLiteral("falhou"), curta);
    ASSERT_EQ(w.StringGrid1->rowCount(), 2);
    EXPECT_EQ(w.StringGrid1->item(1, 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(w.StringGrid1->item(1, 1)->text(), QStringLiteral("FROM X"));
    EXPECT_EQ(w.StringGrid1->columnWidth(1), 1000) << "the statement lines shown in a wide column";
    EXPECT_EQ(w.Memo1->toPlainText(), QStringLiteral("falhou"));

    QStringList longa;
    for (int i = 1; i <= kLinhasNaJanela + 3; ++i) longa << QStringLiteral("L%1").arg(i);
    w.PreparaExecute(QStringLiteral("falhou"), longa);
    ASSERT_EQ(w.StringGrid1->rowCount(), kLinhasNaJanela + 1);
    // The first lines and the last keep their numbers; the row between
    // them, without one, says how many were left out.
    const int omissao = kLinhasNaJanela - text::kLinhasDoFimNaJanela;
    EXPECT_EQ(w.StringGrid1->item(omissao - 1, 0)->text(), QString::number(omissao));
    EXPECT_EQ(w.StringGrid1->item(omissao, 0), nullptr);
    EXPECT_EQ(w.StringGrid1->item(omissao, 1)->text(), QStringLiteral("… (mais 3 linhas)"));
    EXPECT_EQ(w.StringGrid1->item(omissao + 1, 0)->text(), QString::number(omissao + 4));
    EXPECT_EQ(w.StringGrid1->item(kLinhasNaJanela, 0)->text(), QString::number(kLinhasNaJanela + 3));
    EXPECT_EQ(w.StringGrid1->item(kLinhasNaJanela, 1)->text(), QStringLiteral("L%1").arg(kLinhasNaJanela + 3));

    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    dialogs.answerSaveFile(pasta.file("linhas.txt"));
    w.Button1Click();
    QFile f(pasta.file("linhas.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray salvo = f.readAll();
    EXPECT_TRUE(salvo.endsWith(QStringLiteral("%1 L%1\r\n%2 L%2\r\n").arg(kLinhasNaJanela + 2).arg(kLinhasNaJanela + 3).toLatin1()))
        << salvo.right(60).toStdString();
    EXPECT_FALSE(salvo.contains("mais")) << "no line left out";
}

}  // namespace
