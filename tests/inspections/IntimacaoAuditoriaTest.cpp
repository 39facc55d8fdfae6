// The intimation for audit: the establishment taken into the boxes, the
// Simples Nacional pattern, the numbered lines in two columns going on over
// the pages, and the intimation and the collection term printing the boxes
// as they stand.

#include "RegisterFixture.h"

#include "queries/TFrConsultaApl.h"
#include "inspections/TFrIntima.h"
#include "report/Document.h"
#include "report/Preview.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Drives the audit intimation window from the choice of an establishment to the printed paper. The
// fixture stores two companies with one establishment each and opens their list. A test picks a
// row, which fills the boxes, then ticks boxes or types lines and prints. The result is read in
// two ways: the recorded document gives the position of each numbered line, and the PDF gives the
// running text. Both readers look at the last paper, so they must be called before the next one is
// printed.
class IntimacaoAuditoria : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        // The recorder and its scope come before the window, so that they are in place when a test
        // prints.
        previas = std::make_unique<report::RecordingPreviews>(programa->path());
        escopo = std::make_unique<report::PreviewsScope>(*previas);
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA) VALUES (1, 'ALFA COMERCIO LTDA', 'ALFA')");
        // Number 12 and no district; a second establishment of another company.
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ, INSCRICAO, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
            "END_NUMERO, END_MUNICIPIO, END_UF) VALUES (101, 1, 'MATRIZ', '11222333000181', '161501112', ' RUA ', "
            "'X ', ' 12 ', 'SOUSA', 'PB')");
        // This company has no FANTASIA, which lets a test see that box emptied when the choice
        // moves on from the first company.
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME) VALUES (2, 'BETA LTDA')");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, END_LOGRAD_TIPO, END_LOGRAD_NOME, END_BAIRRO) "
            "VALUES (201, 2, 'LOJA', 'AV', 'BRASIL', 'CENTRO')");
        w = std::make_unique<TFrIntima>();
        // The list is opened after the rows are stored, since Escolhe searches the data set behind
        // the grid.
        w->MostraEstabelecimentos("NOME_EMPRESA");
    }
    // The window goes first, while the preview scope and the database are still there. The query
    // window is deleted if one was created, and its pointer is cleared so that the next test does
    // not find a dangling one.
    void TearDown() override {
        w.reset();
        delete FrConsultaApl;
        FrConsultaApl = nullptr;
        escopo.reset();
        RegisterTest::TearDown();
    }
    // The double click acts on the current row, so Locate has to move there first. A failed
    // assertion here leaves this helper but not the test that called it.
    void Escolhe(const char* codigo) {
        fb::Query* q = w->DBGrid1->DataSet();
        ASSERT_TRUE(q && q->Active());
        ASSERT_TRUE(q->Locate("CODIGO", QString::fromLatin1(codigo)));
        w->DBGrid1DblClick();
    }
    // The numbers start at 1 and the array at 0: number 12 is CheckBox[11]. Boxes ticked earlier
    // stay ticked.
    void Marca(std::initializer_list<int> numeros) {
        for (int n : numeros) w->CheckBox[size_t(n - 1)]->setChecked(true);
    }
    // The numbered lines of the last paper, by page and column.
    struct Pagina {
        QStringList esquerda, direita;
    };
    // Gives one entry for each page, even if the page has no numbered line, so the size of the
    // list is the page count. A line belongs to the left column when it starts before the middle
    // of the content width.
    QList<Pagina> Paginas() {
        QList<Pagina> r;
        const report::Document& d = previas->last();
        const double meio = d.setup.content().width() / 2;
        for (const report::Page& p : d.pages) {
            Pagina pg;
            // A numbered line starts with two digits and has " - " further on. The minimum of five
            // characters lets in "05 - ", a number with no text, while a registration number such
            // as 161501112 is left out for want of the dash.
            for (const report::Item& it : p.items)
                if (it.kind == report::Item::Kind::Text && it.text.size() >= 5 && it.text.at(0).isDigit() &&
                    it.text.at(1).isDigit() && it.text.indexOf(QLatin1String(" - ")) > 0)
                    (it.rect.left() < meio ? pg.esquerda : pg.direita) << it.text;
            r << pg;
        }
        return r;
    }
    QString TextoPdf() {
        QStringList r;
        for (const QStringList& p : testsupport::PdfPages(previas->pdfs().last())) r << p;
        // Lines are joined with a space, so a sentence that wraps on the paper can still be found
        // as a whole.
        return r.join(' ');
    }
    // Both ends are included and numbers have two digits: 1 to 3 gives 01, 02, 03.
    static QStringList Numeros(int de, int ate) {
        QStringList r;
        for (int i = de; i <= ate; ++i) r << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        return r;
    }
    static QStringList NumerosDe(const QStringList& linhas) {
        QStringList r;
        for (const QString& l : linhas) r << l.left(l.indexOf(QLatin1String(" - ")));
        return r;
    }

    // Members are destroyed in reverse order, so the recorder outlives both the scope that refers
    // to it and the window.
    std::unique_ptr<report::RecordingPreviews> previas;
    std::unique_ptr<report::PreviewsScope> escopo;
    std::unique_ptr<TFrIntima> w;
};

TEST_F(IntimacaoAuditoria, TheEstablishmentFillsTheBoxesWithItsAddressAndAnEmptyPeriodWithItsYears) {
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL) VALUES (1, 101, '2019-01-01', "
        "'2019-12-31')");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL) VALUES (2, 101, '2020-01-01', "
        "'2020-12-31')");
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet1);
    EXPECT_EQ(w->Edit3->text(), "");
    Escolhe("101");
    EXPECT_EQ(w->Edit3->text(), "2019, 2020");
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet2);
    const QStringList esperados = {"ALFA", "ALFA COMERCIO LTDA", "11222333000181", "161501112", "RUA X, 12", "SOUSA", "PB"};
    // Same order as the expected texts above; the two lists are compared by index. The spaces
    // stored around " RUA ", "X " and " 12 " are gone in "RUA X, 12".
    const QList<QLineEdit*> caixas = {w->Edit88, w->Edit8, w->Edit9, w->Edit10, w->Edit11, w->Edit12, w->Edit13};
    for (int i = 0; i < caixas.size(); ++i) EXPECT_EQ(caixas[i]->text(), esperados[i]) << i;
    // Without a number the address goes from the street to the district.
    // A period already there stays.
    w->Edit3->setText("2018");
    Escolhe("201");
    EXPECT_EQ(w->Edit3->text(), "2018");
    EXPECT_EQ(w->Edit11->text(), "AV BRASIL, CENTRO");
    // The box held "ALFA" from the first choice, so a missing FANTASIA must clear it and not leave
    // the old text.
    EXPECT_EQ(w->Edit88->text(), "");
    EXPECT_EQ(w->Edit1->text(), "48");
    EXPECT_EQ(w->Edit2->text(), "horas");
    EXPECT_EQ(w->Edit4->text(), "");
}

TEST_F(IntimacaoAuditoria, ThePatternTicksFifteenBoxesListedInTheLeftColumn) {
    Escolhe("101");
    // Two boxes are ticked beforehand to show that the pattern still ends with fifteen lines.
    Marca({2, 3});
    w->Button1Click();
    w->Button5Click();
    const QList<Pagina> p = Paginas();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(NumerosDe(p[0].esquerda), Numeros(1, 15));
    EXPECT_TRUE(p[0].direita.isEmpty());
    // value() gives an empty string when the index is out of range, so a short list fails the
    // comparison and does not stop the program.
    EXPECT_EQ(p[0].esquerda.value(1), "02 - Registro de Inventário");
    EXPECT_EQ(p[0].esquerda.value(14), "15 - Livro Caixa ou Diário e Razão");
    // "Apaga Opções" unticks every box.
    w->Button2Click();
    for (QCheckBox* c : w->CheckBox) EXPECT_FALSE(c->isChecked());
}

TEST_F(IntimacaoAuditoria, TickedBoxesThenTypedLinesAreNumberedInOrderOverBothColumnsAndPages) {
    Escolhe("101");
    // The preparations are kept as functions and run inside the loop, after the window has been
    // cleared for their case.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QStringList esquerda1, direita1, esquerda2, direita2;  // numbers on pages 1 and 2
        QStringList linhas;  // lines expected somewhere
    } const casos[] = {
        {"caixas e linhas",
         [&] {
             Marca({1, 12, 25});
             // The line break at the end leaves an empty second line, which is numbered too. Three
             // boxes and two lines make five, the last one being "05 - ".
             w->Memo2->setPlainText("Balancete\n");
         },
         Numeros(1, 5), {}, {}, {},
         {"01 - Registro de Entradas de Mercadorias", "02 - Sintegra", "03 - Livro Diário", "04 - Balancete",
          "05 - "}},
        {"vinte e quatro",
         [&] {
             QStringList l;
             for (int i = 1; i <= 24; ++i) l << QStringLiteral("livro %1").arg(i);
             w->Memo1->setPlainText(l.join('\n'));
         },
         Numeros(1, 23), {"24"}, {}, {}, {"24 - livro 24"}},
        {"cinquenta",
         [&] {
             QStringList l;
             // The first page holds 23 and 23 lines, up to 46. The last four are expected in the
             // right column of page 2, with its left column empty.
             for (int i = 1; i <= 50; ++i) l << QStringLiteral("livro %1").arg(i);
             w->Memo1->setPlainText(l.join('\n'));
         },
         Numeros(1, 23), Numeros(24, 46), {}, Numeros(47, 50), {"50 - livro 50"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The window is shared by the cases. Without clearing boxes and memos, the second case
        // would start with three boxes and "Balancete" and its numbers would shift.
        w->Button2Click();
        for (QPlainTextEdit* m : {w->Memo1, w->Memo2, w->Memo3}) m->clear();
        c.prepara();
        w->Button5Click();
        const QList<Pagina> p = Paginas();
        // The page count follows from the expected lists: one page when both lists of page 2 are
        // empty, otherwise two. The assertion also protects the indexes used below.
        ASSERT_EQ(p.size(), c.esquerda2.isEmpty() && c.direita2.isEmpty() ? 1 : 2);
        EXPECT_EQ(NumerosDe(p[0].esquerda), c.esquerda1);
        EXPECT_EQ(NumerosDe(p[0].direita), c.direita1);
        if (p.size() > 1) {
            EXPECT_EQ(NumerosDe(p[1].esquerda), c.esquerda2);
            EXPECT_EQ(NumerosDe(p[1].direita), c.direita2);
        }
        QStringList todas;
        for (const Pagina& pg : p) todas << pg.esquerda << pg.direita;
        for (const QString& l : c.linhas) EXPECT_TRUE(todas.contains(l)) << l.toStdString();
    }
}

TEST_F(IntimacaoAuditoria, BothPapersPrintTheBoxesAsEditedAndTheCollectionTermNumbersFromOne) {
    Escolhe("101");
    // Boxes 1 and 28 must print as 01 and 02: the number is the place in the list, not the number
    // of the box.
    Marca({1, 28});
    w->Edit8->setText("ALFA COMERCIO E SERVICOS LTDA");
    w->Edit3->setText("2019 a 2020");
    w->Edit4->setText("MARIA SOUZA");
    w->Edit5->setText("4711");
    w->Button5Click();
    QString t = TextoPdf();
    for (const char* e : {"TERMO DE INTIMAÇÃO", "ALFA COMERCIO E SERVICOS LTDA", "RUA X, 12",
                          "no prazo máximo de 48 horas, a contar do recebimento desta",
                          "relativa ao período 2019 a 2020, sob pena multa", "MARIA SOUZA", "4711"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.toStdString();
    EXPECT_EQ(NumerosDe(Paginas()[0].esquerda), Numeros(1, 2));
    // The taxpayer's signed receipt, from which the deadline runs.
    const qsizetype ciencia = t.indexOf(QStringLiteral("CIÊNCIA DO CONTRIBUINTE"));
    ASSERT_GE(ciencia, 0) << t.toStdString();
    // The search starts at the heading of the receipt, because a label such as "Nome:" may also
    // stand higher up. A missing label gives -1 and fails, as ciencia is at least 0.
    for (const char* campo : {"Nome:", "Cargo:", "Data:", "Hora:", "Assinatura:"})
        EXPECT_GT(t.indexOf(QLatin1String(campo), ciencia), ciencia) << campo << "\n" << t.toStdString();

    // Nothing is typed between the two papers, so the second must show the same edited boxes and
    // start its own numbering at 01.
    w->Button50Click();
    t = TextoPdf();
    for (const char* e : {"TERMO DE ARRECADAÇÃO DE LIVROS E DOCUMENTOS", "ALFA COMERCIO E SERVICOS LTDA",
                          "relativa a0(s) período(s) 2019 a 2020", "ASSINATURA DO CONTRIBUINTE",
                          "01 - Registro de Entradas de Mercadorias", "02 - Livro Caixa ou Diário e Razão"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.toStdString();
    EXPECT_EQ(previas->count(), 2);
    EXPECT_EQ(dm->pool().Ocupados(), 1);  // the establishments
}

}  // namespace
