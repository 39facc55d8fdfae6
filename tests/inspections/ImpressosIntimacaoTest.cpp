// The printouts of an intimation through the report layer's recording
// double, read back from their PDF files: titles, identification, the
// reviewed text, the agents, the item lines in the grid's order, the
// office's two lines read at printing, and a long text with many items
// printed whole over the pages it needs.

#include "IntimacaoJanela.h"

#include "records/TInfOrgao.h"
#include "report/Preview.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

namespace {

// Checks the number printed before an item and the five printouts of the intimation window. The
// fixture stores one intimation with three items, puts a recorder in place of the preview and sets
// the office's lines. A test opens the items page, clicks a print button to reach the text page,
// may replace the text in its memo, and clicks that page's confirm button, which adds a PDF to the
// recorder. The PDF is then read back as lines and compared.
TEST(NumeroItem, TheCodeTruncatedWithZerosUpToThreeDigits) {
    const std::pair<const char*, const char*> casos[] = {
        {"7", "007"}, {"45", "045"}, {"99", "099"}, {"1000", "1000"}, {"1234", "1234"}, {"", "000"}};
    for (const auto& [codigo, numero] : casos) EXPECT_EQ(aaintima::NumeroItem(codigo), numero) << codigo;
}

class ImpressosIntimacao : public IntimacaoJanela {
protected:
    // The base fixture runs first, because the recorder takes its folder from programa and the
    // rows need the database. OrgaoAtual is saved before its two lines are changed, so that
    // TearDown can put it back.
    void SetUp() override {
        IntimacaoJanela::SetUp();
        gravados = std::make_unique<report::RecordingPreviews>(programa->path());
        escopo = std::make_unique<report::PreviewsScope>(*gravados);
        orgaoAnterior = OrgaoAtual;
        OrgaoAtual.QUZ_ABREV = "DIRETORIA REGIONAL 1";
        OrgaoAtual.REPART_INTIMA = "INSPETORIA X";
        // Agent 2 has a staff number but no name: his row prints empty.
        Intimacao(3,
                  "DESCRICAO, NOME, INSCRICAO, CNPJ, MUNICIPIO, UF, ENDERECO, PREPOSTONOME1, PREPOSTOMATRI1, "
                  "PREPOSTOMATRI2",
                  "'rotina', 'BETA COMERCIO LTDA', '161501112', '11222333000181', 'PATOS', 'PB', 'AV BRASIL, 100', "
                  "'MARIA SOUZA', '4711', '9876'");
        // Codes 3, 99 and 1000; the document of 1000 is not in the register.
        Item(3, 3, "3", "1", "'de 2019'");
        // Document 8 is "Livro Diário" and no complement is given, so that column is NULL. The
        // line prints as "099 Livro Diário" with nothing after the name.
        Item(99, 3, "8", "2");
        Item(1000, 3, "555", "3", "'avulso'");
    }
    // The scope refers to the recorder, so it ends first; gravados itself lives until the fixture
    // is destroyed.
    void TearDown() override {
        OrgaoAtual = orgaoAnterior;
        escopo.reset();
        IntimacaoJanela::TearDown();
    }
    // Every page's lines joined, page after page.
    QString Texto(const QString& pdf) {
        QStringList r;
        for (const QStringList& pagina : testsupport::PdfPages(pdf)) r << pagina.join('\n');
        // The page mark stands on a line of its own, so the first line of a page can still be
        // found by its beginning.
        return r.join("\n<página>\n");
    }
    std::unique_ptr<report::RecordingPreviews> gravados;
    std::unique_ptr<report::PreviewsScope> escopo;
    TInfOrgao orgaoAnterior;
};

TEST_F(ImpressosIntimacao, EachPrintoutCarriesItsTitleTheIdentificationTheTextTheAgentsAndTheItems) {
    AbreItens(3);
    // Each row pairs the button that opens a text page with the button that prints it, the memo
    // between them and what sets the paper apart. The index of attachments is the one without the
    // taxpayer's signature.
    struct Caso {
        const char* nome;
        void (TFrAaIntima::*imprime)();
        void (TFrAaIntima::*confirma)();
        QPlainTextEdit* TFrAaIntima::*memo;
        const char* titulo;
        bool assinaturaContribuinte;
    } const casos[] = {
        {"intimação", &TFrAaIntima::Button8Click, &TFrAaIntima::BitBtn14Click, &TFrAaIntima::Memo1, "TERMO DE INTIMAÇÃO", true},
        {"arrecadação", &TFrAaIntima::Button19Click, &TFrAaIntima::BitBtn16Click, &TFrAaIntima::Memo2, "TERMO DE ARRECADAÇÃO", true},
        {"devolução", &TFrAaIntima::Button9Click, &TFrAaIntima::BitBtn18Click, &TFrAaIntima::Memo3, "TERMO DE DEVOLUÇÃO", true},
        {"entrega", &TFrAaIntima::Button20Click, &TFrAaIntima::BitBtn20Click, &TFrAaIntima::Memo4, "TERMO DE ENTREGA", true},
        {"índice", &TFrAaIntima::Button32Click, &TFrAaIntima::BitBtn33Click, &TFrAaIntima::Memo5, "INDICE DE ANEXOS AO AUTO/NOTIFICAÇÃO", false},
    };
    TFrAaIntima& j = *w;
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        (j.*(c.imprime))();
        // The reviewed text is what prints.
        QWidget* pagina = j.PageControl2->ActivePage();
        QPlainTextEdit* memo = j.*(c.memo);
        // The memo must lie on the page just opened; otherwise the text below would go into
        // another printout's memo.
        ASSERT_TRUE(pagina->isAncestorOf(memo));
        memo->setPlainText(QStringLiteral("Texto revisto do %1.").arg(QString::fromUtf8(c.nome)));
        (j.*(c.confirma))();
        // One confirmation gives one PDF. The test stops here if none was added, since back()
        // would then read the previous paper.
        ASSERT_EQ(gravados->count(), ++n);
        // Confirming leaves the window on the text page.
        EXPECT_EQ(j.PageControl2->ActivePage(), pagina);
        const QString t = Texto(gravados->pdfs().back());
        for (const QString& esperado :
             {QString::fromUtf8(c.titulo), QStringLiteral("GOVERNO DO ESTADO"), QStringLiteral("DIRETORIA REGIONAL 1"),
              QStringLiteral("INSPETORIA X"), QStringLiteral("IDENTIFICAÇÃO DO CONTRIBUINTE"),
              QStringLiteral("BETA COMERCIO LTDA"), QStringLiteral("161501112"), QStringLiteral("11222333000181"),
              QStringLiteral("PATOS"), QStringLiteral("AV BRASIL, 100"),
              QStringLiteral("Texto revisto do %1.").arg(QString::fromUtf8(c.nome)),
              QStringLiteral("IDENTIFICAÇÃO DOS PREPOSTOS FISCAIS"), QStringLiteral("MARIA SOUZA"), QStringLiteral("4711")})
            EXPECT_TRUE(t.contains(esperado)) << esperado.toStdString() << "\n" << t.toStdString();
        // 9876 is the staff number of agent 2; without a name his number must stay off the paper
        // too.
        EXPECT_FALSE(t.contains("9876")) << t.toStdString();
        EXPECT_EQ(t.contains("ASSINATURA DO CONTRIBUINTE"), c.assinaturaContribuinte) << t.toStdString();
        // Item lines: the number, the document, the complement; a document
        // missing from the register leaves the number and the complement.
        const QStringList linhas = t.split('\n');
        // Gives the first line with this beginning, or a null string when there is none, which
        // then differs from the expected line. The space is part of the search, so "099 " cannot
        // match a longer number.
        const auto linha = [&](const QString& inicio) {
            for (const QString& l : linhas)
                if (l.startsWith(inicio)) return l;
            return QString();
        };
        EXPECT_EQ(linha("003 "), "003 Registro de Prestação de Serviços de 2019");
        EXPECT_EQ(linha("099 "), "099 Livro Diário");
        EXPECT_EQ(linha("1000 "), "1000 avulso");
        EXPECT_LT(t.indexOf("003 Registro"), t.indexOf("099 Livro"));
        EXPECT_LT(t.indexOf("099 Livro"), t.indexOf("1000 avulso"));
    }
}

TEST_F(ImpressosIntimacao, TheItemsPrintInTheGridsOrderAndTheOfficeIsReadAtPrinting) {
    AbreItens(3);
    // The title click takes a column index, so the column is looked up by its field name; -1 means
    // the grid does not have it.
    int coluna = -1;
    for (int i = 0; i < w->DBGrid2->ColumnCount(); ++i)
        if (w->DBGrid2->Column(i).FieldName() == "COMPLEMENTO") coluna = i;
    ASSERT_GE(coluna, 0);
    w->DBGrid2TitleClick(coluna);  // NULL, "avulso", "de 2019"
    w->Button8Click();
    // The office changes after the text page is open and before the confirmation, so the old name
    // in the PDF would mean it was read too early.
    OrgaoAtual.QUZ_ABREV = "DIRETORIA REGIONAL 2";
    OrgaoAtual.REPART_INTIMA = "RECEBEDORIA Y";
    w->BitBtn14Click();
    const QString t = Texto(gravados->pdfs().back());
    EXPECT_LT(t.indexOf("099 Livro"), t.indexOf("1000 avulso")) << t.toStdString();
    EXPECT_LT(t.indexOf("1000 avulso"), t.indexOf("003 Registro")) << t.toStdString();
    EXPECT_TRUE(t.contains("DIRETORIA REGIONAL 2"));
    EXPECT_TRUE(t.contains("RECEBEDORIA Y"));
    EXPECT_FALSE(t.contains("DIRETORIA REGIONAL 1"));
}

TEST_F(ImpressosIntimacao, ALongTextAndSixtyItemsPrintWholeOverTheFollowingPages) {
    // The fixture's items go first; otherwise code 3 would be used twice.
    Sql("DELETE FROM AA_INTIMA_CAD11_ITENS");
    // The document codes run from 1 to 41 and start again: item 40 takes 41, item 41 takes 1 and
    // item 60 takes 20. The complement, such as item-07, is what tells the rows apart.
    for (int i = 1; i <= 60; ++i)
        Item(i, 3, QString::number(1 + i % 41), QString::number(i), QStringLiteral("'item-%1'").arg(i, 2, 10, QLatin1Char('0')));
    // 500 words of six characters: 3,000 characters.
    QStringList palavras;
    for (int i = 1; i <= 500; ++i) palavras << QStringLiteral("p%1").arg(i, 4, 10, QLatin1Char('0'));
    // join puts 499 spaces between 500 words of five characters, 2,999 in all; the added space
    // makes 3,000.
    const QString texto = palavras.join(' ') + ' ';
    ASSERT_EQ(texto.size(), 3000);
    AbreItens(3);
    w->Button8Click();
    w->Memo1->setPlainText(texto);
    w->BitBtn14Click();
    const QString pdf = gravados->pdfs().back();
    const QList<QStringList> paginas = testsupport::PdfPages(pdf);
    ASSERT_GE(paginas.size(), 2);
    const QString t = Texto(pdf);
    // A word broken over two lines would not be found, so this also checks that the text wraps
    // between words.
    for (const QString& p : palavras) ASSERT_TRUE(t.contains(p)) << p.toStdString();
    for (int i = 1; i <= 60; ++i) {
        const QString numero = QStringLiteral("%1 ").arg(i, 3, 10, QLatin1Char('0'));
        const QString fim = QStringLiteral(" item-%1").arg(i, 2, 10, QLatin1Char('0'));
        bool achou = false;
        // Number and complement must stand on the same line: item 7 needs one that starts with
        // "007 " and ends with " item-07". The document name between them is not compared.
        for (const QString& l : t.split('\n')) achou = achou || (l.startsWith(numero) && l.endsWith(fim));
        EXPECT_TRUE(achou) << numero.toStdString();
    }
    // Heading and agents on every page.
    for (const QStringList& p : paginas) {
        EXPECT_TRUE(p.join('\n').contains("TERMO DE INTIMAÇÃO"));
        EXPECT_TRUE(p.join('\n').contains("IDENTIFICAÇÃO DOS PREPOSTOS FISCAIS"));
    }
    // The items go on after the text: the last one on the last page.
    EXPECT_TRUE(paginas.last().join('\n').contains("item-60"));
}

}  // namespace
