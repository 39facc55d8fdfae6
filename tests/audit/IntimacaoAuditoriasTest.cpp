// The workbench's intimation wizard and its four papers on real databases:
// the establishment chosen from the company's, the exercise years as the
// period, the numbered item lines in two columns, each paper saved as PDF
// and read back with pdftotext.

#include "BancadaTeste.h"

#include "audit/TFrAuditoriasIntimacao.h"
#include "report/Preview.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <set>

namespace {

using bancadateste::Bancada;

// Drives the wizard through its own buttons and checks what comes out at two levels: the items of
// the recorded report document, and the text read back from the PDF saved for it. The fixture adds
// a third exercise to the database and holds the preview scope open for the length of a test, so a
// print lands in previas instead of on screen. A test usually goes Escolhe, then Button8 for the
// years, then ticks and memo lines, then a print button, and last Colunas and TextoPdf, which both
// read the latest paper. The closing test needs no window: it checks the record that carries a
// paper's texts.
class Intimacao : public Bancada {
protected:
    // A fatal failure in the base set-up only returns from that function, so it is tested here
    // before the database is used. The new exercise has code 1003 but starts in 2009: years listed
    // by code would put it last, years listed by start date put it first.
    void SetUp() override {
        Bancada::SetUp();
        if (HasFatalFailure()) return;
        // An exercise stored after the others but starting before them.
        SqlApl("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
               "VALUES (1003, 101, 'EXERCICIO 2009', '2009-01-01', '2009-12-31')");
        escopoPrevias = std::make_unique<report::PreviewsScope>(previas);
    }
    // Undoes SetUp in reverse: the preview scope ends while the workbench still exists. After a
    // set-up that stopped early the pointer is empty and reset does nothing.
    void TearDown() override {
        escopoPrevias.reset();
        Bancada::TearDown();
    }
    TFrAuditorias::Intimacao& I() { return *w->Intima; }
    // Leaves the wizard on its second page with the taxpayer's fields filled from the grid's
    // current row. The assertion only ends this helper, not the test that called it.
    void Escolhe() {
        ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("Button1Click")));
        I().DBGrid5DblClick();
    }
    // Takes box numbers counted from 1, while the CheckBox array counts from 0: box 28 is
    // CheckBox[27], and 0 would read before the array. Clearing first makes the result independent
    // of earlier ticks.
    void Marca(std::initializer_list<int> caixas) {
        I().LimpaOpcoesIntimacao();
        for (int n : caixas) I().CheckBox[n - 1]->setChecked(true);
    }
    // Here n is a count, not a box number: 20 ticks CheckBox[0] to CheckBox[19], which are boxes 1
    // to 20.
    void MarcaPrimeiras(int n) {
        I().LimpaOpcoesIntimacao();
        for (int i = 0; i < n; ++i) I().CheckBox[i]->setChecked(true);
    }
    // The numbered item lines of the last paper by column, as "NN - text".
    std::pair<QStringList, QStringList> Colunas() {
        QStringList esquerda, direita;
        // Needs at least one paper already printed. Pages are walked in order, so a column that
        // runs over several pages comes back as one list.
        const report::Document& d = previas.last();
        // An item belongs to the left column when its left edge lies before half the content
        // width; one starting exactly on the middle counts as right.
        const double meio = d.setup.content().width() / 2;
        // The length test comes first so that the character reads stay in range. "25 - " with
        // nothing after it still matches, which keeps a blank memo line in the list, whereas "100
        // - x" would not, because only two-digit numbers are recognised.
        for (const report::Page& p : d.pages)
            for (const report::Item& it : p.items)
                if (it.kind == report::Item::Kind::Text && it.text.size() >= 4 && it.text.at(0).isDigit() &&
                    it.text.at(1).isDigit() && it.text.mid(2, 3) == QLatin1String(" - "))
                    (it.rect.left() < meio ? esquerda : direita) << it.text;
        return {esquerda, direita};
    }
    QStringList Numeros(const QStringList& linhas) {
        QStringList r;
        for (const QString& l : linhas) r << l.left(2);
        return r;
    }
    // The text of the last PDF as pdftotext reads it, lines joined by a blank.
    QString TextoPdf() {
        // Joining the lines with a blank lets a test look for a phrase that the paper wraps from
        // one line to the next.
        QStringList r;
        for (const QStringList& pagina : testsupport::PdfPages(previas.pdfs().last())) r << pagina;
        return r.join(QLatin1Char(' '));
    }
    // Both ends are included and numbers are padded to two digits: De(1, 23) runs from "01" to
    // "23". With a greater than b the list is empty.
    static QStringList De(int a, int b) {
        QStringList r;
        for (int i = a; i <= b; ++i) r << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        return r;
    }

    // The order of these three members matters: previas takes its path from saida, and the scope
    // refers to previas. They are destroyed in reverse, so the directory goes last.
    QTemporaryDir saida;
    report::RecordingPreviews previas{saida.path()};
    std::unique_ptr<report::PreviewsScope> escopoPrevias;
};

TEST_F(Intimacao, ChoosingTheEstablishmentFillsTheTaxpayerAndAdvancingTheExerciseYearsInOrder) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("Button1Click")));
    EXPECT_EQ(PaginaAtual(), "TabSheet3");
    EXPECT_EQ(I().PageControlTab3->ActivePage(), I().TabSheet3_1);
    // No person's data and no fixed period before the auditor types them.
    for (QLineEdit* e : {I().Edit3, I().Edit4, I().Edit5, I().Edit6, I().Edit7})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(I().Edit1->text(), "48");
    EXPECT_EQ(I().Edit2->text(), "horas");

    // Stands for a double click on the current row of the establishments' grid.
    I().DBGrid5DblClick();
    EXPECT_EQ(I().PageControlTab3->ActivePage(), I().TabSheet3_2);
    EXPECT_EQ(I().Edit88->text(), "ALFA COMERCIO LTDA");
    EXPECT_EQ(I().Edit8->text(), "ALFA MATRIZ");
    EXPECT_EQ(I().Edit9->text(), "101");
    EXPECT_EQ(I().Edit10->text(), "290000001");
    EXPECT_EQ(I().Edit11->text(), "RUA DAS FLORES, 10, CENTRO");
    EXPECT_EQ(I().Edit12->text(), "PALMAS");
    EXPECT_EQ(I().Edit13->text(), "TO");

    // Typed text is there to be replaced: advancing overwrites it with the years of the stored
    // exercises, 2009 first although it was inserted last.
    I().Edit3->setText(QStringLiteral("2009 a 2011"));
    I().Button8->click();
    EXPECT_EQ(I().Edit3->text(), "2009, 2010, 2011");
    EXPECT_EQ(I().PageControlTab3->ActivePage(), I().TabSheet3_3);
    EXPECT_EQ(dmApl.pool().Ocupados(), 1);  // only the establishments' grid

    I().Button9->click();
    EXPECT_EQ(I().PageControlTab3->ActivePage(), I().TabSheet3_2);
    I().Button12->click();
    EXPECT_EQ(I().PageControlTab3->ActivePage(), I().TabSheet3_1);
    // Leaving the wizard must also give back the query behind the establishments' grid, so both
    // pools end with nothing occupied.
    I().BitBtn2->click();
    EXPECT_EQ(PaginaAtual(), "TabSheet6");
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Button8 needs a free pooled query to read the exercises. With none left it must report that once
// and change neither the typed period nor the page, and it must work again as soon as queries are
// returned.
TEST_F(Intimacao, AdvanceWithEveryPooledQueryTakenReportsAndLeavesThePageAsItWas) {
    Escolhe();
    I().Edit3->setText(QStringLiteral("digitado"));
    std::vector<ui::DataSource*> tomadas;
    // Takes and opens queries until the pool answers null. RDB$DATABASE is Firebird's one-row
    // system table, so the statement opens on any database.
    while (ui::DataSource* ds = dmApl.PegaQueryGenericoVazio()) {
        ds->DataSet()->SQL() = QStringList{QStringLiteral("SELECT 1 FROM RDB$DATABASE")};
        ds->DataSet()->Open();
        tomadas.push_back(ds);
    }
    I().Button8->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros().first().contains(QStringLiteral("DESOCUPADO"))) << Erros().first().toStdString();
    EXPECT_EQ(I().Edit3->text(), "digitado");
    EXPECT_EQ(I().PageControlTab3->ActivePage(), I().TabSheet3_2);
    for (ui::DataSource* ds : tomadas) dmApl.FechaQueryGenerico(ds);
    // Drops the expected error, so that the last check sees only what the second press reports.
    dialogos.clear();
    I().Button8->click();
    EXPECT_EQ(I().Edit3->text(), "2009, 2010, 2011");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(Intimacao, SimplesNacionalTicksItsFifteenBoxesAndEraseClearsThem) {
    Escolhe();
    // Boxes 2 and 3 are outside the expected set, so the check also proves that Button3 replaces
    // earlier ticks instead of adding to them.
    Marca({2, 3});
    I().Button3->click();
    std::set<int> marcadas;
    for (int i = 0; i < 28; ++i)
        if (I().CheckBox[i]->isChecked()) marcadas.insert(i + 1);
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators of macro arguments.
    EXPECT_EQ(marcadas, (std::set<int>{1, 5, 6, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 28}));
    I().Button4->click();
    for (QCheckBox* c : I().CheckBox) EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    // Nothing of the wizard is stored.
    EXPECT_FALSE(I().Button6->isEnabled());
    EXPECT_FALSE(I().Button7->isEnabled());
    EXPECT_FALSE(I().Button224->isEnabled());
}

// The numbering runs on from the boxes through the three memos: 20 boxes give 01 to 20, Memo1 21
// to 23, Memo2 24 to 26 and Memo3 27 to 30. The left column ends after 23, so here the break falls
// exactly between Memo1 and Memo2.
TEST_F(Intimacao, TwentyBoxesAndTenMemoLinesGiveItemsOneToTwentyThreeLeftAndTheRestRight) {
    Escolhe();
    I().Button8->click();
    MarcaPrimeiras(20);
    I().Memo1->setPlainText(QStringLiteral("Livro A\nLivro B\nLivro C"));
    I().Memo2->setPlainText(QStringLiteral("Doc A\n\nDoc C"));  // a blank line in the middle
    I().Memo3->setPlainText(QStringLiteral("Arq A\nArq B\nArq C\nArq D"));
    I().Edit4->setText(QStringLiteral("MARIA DA SILVA"));
    I().Edit5->setText(QStringLiteral("12345"));
    I().Button5->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    ASSERT_EQ(previas.count(), 1);
    ASSERT_EQ(previas.pdfs().size(), 1);

    const auto [esquerda, direita] = Colunas();
    EXPECT_EQ(Numeros(esquerda), De(1, 23));
    EXPECT_EQ(Numeros(direita), De(24, 30));
    EXPECT_EQ(esquerda.first(), "01 - Registro de Entradas de Mercadorias");
    // Index and number differ by one: at(19) is item 20, the last box, and at(20) is the first
    // memo line.
    EXPECT_EQ(esquerda.at(19), "20 - Extratos bancários");
    EXPECT_EQ(esquerda.at(20), "21 - Livro A");
    EXPECT_EQ(esquerda.at(22), "23 - Livro C");
    EXPECT_EQ(direita, (QStringList{"24 - Doc A", "25 - ", "26 - Doc C", "27 - Arq A", "28 - Arq B", "29 - Arq C",
                                    "30 - Arq D"}));

    const QString pdf = TextoPdf();
    // The 48 and "horas" are the values the wizard opens with in Edit1 and Edit2; this test never
    // sets them.
    EXPECT_TRUE(pdf.contains(QStringLiteral("no prazo máximo de 48 horas, "))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("relativa ao período 2009, 2010, 2011, "))) << pdf.toStdString();
    for (const char* t : {"TERMO DE INTIMAÇÃO", "ALFA COMERCIO LTDA", "01 - Registro de Entradas de Mercadorias",
                          "30 - Arq D", "26 - Doc C", "IDENTIFICAÇÃO DOS PREPOSTOS FISCAIS", "MARIA DA SILVA", "12345"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t;
    // Looked for without the blank that follows the dash, so the check does not depend on how
    // trailing blanks come through the PDF.
    EXPECT_TRUE(pdf.contains(QStringLiteral("25 -"))) << "the blank memo line keeps its number";
    // Every text fits its place on the paper.
    EXPECT_TRUE(previas.last().diagnostics.isEmpty()) << previas.last().diagnostics.join('\n').toStdString();
    EXPECT_FALSE(testsupport::RenderFirstPage(previas.pdfs().last(), QStringLiteral("workbench_intimation")).isEmpty());
}

// Items are numbered by their place among those printed, not by box: boxes 1, 22 and 28 become 01,
// 02 and 03, and the three memos follow as 04 to 06.
TEST_F(Intimacao, TheCollectionTermNumbersFromOneAndListsTheFurtherBooksDocumentsAndFiles) {
    Escolhe();
    I().Button8->click();
    Marca({1, 22, 28});
    I().Memo1->setPlainText(QStringLiteral("Livro X"));
    I().Memo2->setPlainText(QStringLiteral("Doc Y"));
    I().Memo3->setPlainText(QStringLiteral("Arq Z"));
    // Twice: each print starts again at 01.
    for (int vez = 0; vez < 2; ++vez) {
        // A counter kept from the first print would make the second one start at 07.
        I().Button50->click();
        const auto [esquerda, direita] = Colunas();
        EXPECT_EQ(esquerda, (QStringList{"01 - Registro de Entradas de Mercadorias", "02 - a definir",
                                         "03 - Livro Caixa ou Diário e Razão", "04 - Livro X", "05 - Doc Y",
                                         "06 - Arq Z"}))
            << vez;
        EXPECT_TRUE(direita.isEmpty());
    }
    const QString pdf = TextoPdf();
    for (const char* t : {"TERMO DE ARRECADAÇÃO DE LIVROS E DOCUMENTOS", "01 - Registro de Entradas de Mercadorias",
                          "06 - Arq Z", "relativa a0(s) período(s) 2009, 2010, 2011", "ASSINATURA DO CONTRIBUINTE",
                          "Cargo:"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("02 - Registro")));
}

// These two papers leave the memos out, so 25 ticked boxes give exactly 25 items: 23 on the left
// and 24 and 25 on the right.
TEST_F(Intimacao, ReturnAndDispensationTermsListTheBoxesOnlyTwentyThreeInTheFirstColumn) {
    Escolhe();
    I().Button8->click();
    MarcaPrimeiras(25);
    I().Memo1->setPlainText(QStringLiteral("nao entra"));
    I().Button129->click();
    {
        const auto [esquerda, direita] = Colunas();
        EXPECT_EQ(Numeros(esquerda), De(1, 23));
        EXPECT_EQ(direita, (QStringList{"24 - a definir", "25 - Livro Diário"}));
        const QString pdf = TextoPdf();
        EXPECT_TRUE(pdf.contains(QStringLiteral("TERMO DE DEVOLUÇÃO DE LIVROS E DOCUMENTOS")));
        EXPECT_TRUE(pdf.contains(QStringLiteral("01 - Registro de Entradas de Mercadorias")));
        EXPECT_TRUE(pdf.contains(QStringLiteral("25 - Livro Diário")));
        EXPECT_FALSE(pdf.contains(QStringLiteral("nao entra")));
    }

    // The dispensation: the pressed variant's text, then edited by hand.
    I().SpeedButton9->click();
    // Opens the dispensation page with the text of the variant pressed just before.
    I().Button223->click();
    EXPECT_EQ(I().PageControlTab3->ActivePage(), I().TabSheet3_9);
    EXPECT_TRUE(I().Memo5->toPlainText().contains(QStringLiteral("impossibilidade material")));
    I().SpeedButton8->click();
    // The two blanks after "documentos" belong to the text the wizard inserts; joining them into
    // one here would make the check fail.
    EXPECT_TRUE(I().Memo5->toPlainText().contains(QStringLiteral("documentos  abaixo elencados")));
    // Must come after the variant buttons, since pressing one rewrites Memo5. The print then has
    // to carry the typed lines.
    I().Memo5->setPlainText(QStringLiteral("Primeira linha da dispensa.\nSegunda linha da dispensa."));
    I().BitBtn123->click();
    const auto [esquerda, direita] = Colunas();
    EXPECT_EQ(Numeros(esquerda), De(1, 23));
    EXPECT_EQ(Numeros(direita), De(24, 25));
    const QString pdf = TextoPdf();
    for (const char* t : {"TERMO DE DISPENSA DE ENTREGA DE LIVROS E DOCUMENTOS", "Primeira linha da dispensa.",
                          "Segunda linha da dispensa."})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(Intimacao, NoBoxTickedPrintsTheTextWithoutItemLinesUnderTheTaxpayersNameCaption) {
    Escolhe();
    I().Button4->click();
    // The buttons are clicked straight from the second page: click() acts on an enabled button
    // even when its page is not in front.
    for (QPushButton* b : {I().Button5, I().Button50, I().Button129}) {
        b->click();
        const auto [esquerda, direita] = Colunas();
        EXPECT_TRUE(esquerda.isEmpty()) << b->text().toStdString();
        EXPECT_TRUE(direita.isEmpty()) << b->text().toStdString();
        // The identification box names its first line for a person or a company.
        const QString pdf = TextoPdf();
        EXPECT_TRUE(pdf.contains(QStringLiteral("Nome / Razão Social ALFA COMERCIO LTDA"))) << pdf.toStdString();
        EXPECT_TRUE(previas.last().diagnostics.isEmpty()) << previas.last().diagnostics.join('\n').toStdString();
    }
    // One PDF for each of the three buttons, with none left over from elsewhere in the test.
    EXPECT_EQ(previas.pdfs().size(), 3);
}

// The unset case has to run first, because the setting written for the second case stays in the
// settings file. The same window prints both times, so the heading is taken from the settings at
// each print.
TEST_F(Intimacao, TheHeadingLinesComeFromTheSettingsAndAreNeutralUntilSet) {
    Escolhe();
    const struct {
        const char* linha1;  // nullptr: not set
        const char* esperada;
        const char* ausente;
    } casos[] = {
        {nullptr, "GOVERNO DO ESTADO", "ESTADO DE TESTE"},
        {"ESTADO DE TESTE", "ESTADO DE TESTE", "GOVERNO DO ESTADO"},
    };
    for (const auto& c : casos) {
        if (c.linha1) ini->WriteString(QStringLiteral("TERMOS"), QStringLiteral("CABECALHO1"), QString::fromUtf8(c.linha1));
        I().Button129->click();
        const QString pdf = TextoPdf();
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(c.esperada))) << pdf.toStdString();
        EXPECT_FALSE(pdf.contains(QString::fromUtf8(c.ausente))) << pdf.toStdString();
        // Setting only the first heading line must leave this one as it was.
        EXPECT_TRUE(pdf.contains(QStringLiteral("SECRETARIA DA FAZENDA")));
    }
}

// Uses no fixture, since the record needs neither window nor database.
TEST(RegistroIntimacao, ACopyIsWholeAndIndependentAndClearingEmptiesEveryText) {
    TParRelIntima a;
    EXPECT_FALSE(a.Pronto);
    EXPECT_TRUE(a.Nome.isEmpty() && a.Preposto2Matricula.isEmpty());
    // Every text gets a different value, so a copy that mixes up two fields fails as surely as one
    // that forgets a field.
    a.Pronto = true;
    a.Nome = QStringLiteral("ALFA");
    a.Fantasia = QStringLiteral("A");
    a.Cnpj = QStringLiteral("1");
    a.Inscricao = QStringLiteral("2");
    a.Endereco = QStringLiteral("RUA");
    a.Municipio = QStringLiteral("PALMAS");
    a.Uf = QStringLiteral("TO");
    a.PrazoQuant = QStringLiteral("5");
    a.PrazoUnidade = QStringLiteral("dias");
    a.Periodo = QStringLiteral("2010");
    a.Preposto1Nome = QStringLiteral("P1");
    a.Preposto1Matricula = QStringLiteral("M1");
    a.Preposto2Nome = QStringLiteral("P2");
    a.Preposto2Matricula = QStringLiteral("M2");
    // Copied before the original is cleared: b must keep all its values after a.Limpa(), which
    // shows that the two share nothing.
    TParRelIntima b(a);
    a.Limpa();
    EXPECT_FALSE(a.Pronto);
    const QStringList vaziosA{a.Nome, a.Fantasia, a.Cnpj, a.Inscricao, a.Endereco, a.Municipio, a.Uf,
                              a.PrazoQuant, a.PrazoUnidade, a.Periodo, a.Preposto1Nome, a.Preposto1Matricula,
                              a.Preposto2Nome, a.Preposto2Matricula};
    for (const QString& s : vaziosA) EXPECT_TRUE(s.isEmpty());
    EXPECT_TRUE(b.Pronto);
    // Compares the fields in the order they were assigned above; a new field of the record has to
    // be added to the assignments, to vaziosA and to both lists here.
    EXPECT_EQ((QStringList{b.Nome, b.Fantasia, b.Cnpj, b.Inscricao, b.Endereco, b.Municipio, b.Uf, b.PrazoQuant,
                           b.PrazoUnidade, b.Periodo, b.Preposto1Nome, b.Preposto1Matricula, b.Preposto2Nome,
                           b.Preposto2Matricula}),
              (QStringList{"ALFA", "A", "1", "2", "RUA", "PALMAS", "TO", "5", "dias", "2010", "P1", "M1", "P2", "M2"}));
}

}  // namespace
