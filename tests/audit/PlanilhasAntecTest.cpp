// The anticipation sheets of the workbench on a prepared audit database with
// the anticipation procedures installed and a few hand-made notes, items and
// payments: which rows each sheet lists, the exports, the payment comparison
// with its month details, and the note viewers of the grids.
//
// Establishment 101 (inscrição 290000001, CNPJ 11222333000181), exercise
// 2010. Sender 10 is in SP. Taxation rows: 2 (product 1) at 17 % with the
// MVA sub-item 502 of 50 %, so its items are total anticipation; 1 (product
// 2) at 18 % without MVA, so its items are partial.
//   note 1: emitted 10/03/2010, key K1;  note 2: emitted 20/04/2010, no key
//   item 1  note 1  product 1  2.000,00, credit 10,00: 3.000 x 17 % = 510 - 10 = 500,00
//   item 2  note 2  product 1    100,00: 150 x 17 % = 25,50
//   item 3  note 1  product 1     40,00, base date 03/05/2010: 60 x 17 % = 10,20
//   item 4  note 2  product 2    100,00: 18 % = 18,00 (both forms)
//   item 5  note 1  product 2     50,00: 18 % = 9,00 (both forms)
// Payments: DAE total 1372, 2010/03, 300,00; DAE partial 2175, 2010/04, 18,00
// and 2011/04, 7,00; all accepted.

#include "BancadaTeste.h"
#include "EscolhaAssinatura.h"

#include "common/Rotinasgerais.h"
#include "audit/TFrAuditoriasIndicacao.h"
#include "audit/TFrAuditoriasPlanilhas.h"
#include "db/audit/RegistroObjetosAud.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "ui/DBGrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <set>

namespace {

using bancadateste::Bancada;

// The accented texts of the tests are UTF-8 bytes in the source. A conversion from Latin-1 would
// turn each accented letter into two characters and break the comparisons with messages and
// captions.
QString U(const char* t) { return QString::fromUtf8(t); }

// Carried by note 1 alone. The viewers hand it on as text, so the tests find it again, letter for
// letter, in what vistas records.
const char* const kChave1 = "29100311222333000181550010000000011000000017";

// Fixture of all the tests here: it installs the three calculation procedures, inserts the rows
// that the tests count on and replaces the viewers by recorders. The expected amounts throughout
// are worked out from these rows, so a changed row has to be followed through each test.
class Planilhas : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        // A failed ASSERT in the base returns from the base's SetUp only. Without this test the
        // lines below would go on with a workbench that may not exist.
        if (HasFatalFailure()) return;
        // For each of the three procedures the global command object is filled first, and its text
        // is then run to create the procedure.
        PreencheDadosAntecTotal();
        Sql(CmdSqlAntecTotal.TextoComando());
        PreencheDadosAntecParcial();
        Sql(CmdSqlAntecParcial.TextoComando());
        PreencheDadosAntecParcial_2();
        Sql(CmdSqlAntecParcial2.TextoComando());
        Sql(U("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) "
              "VALUES (10, 1, 'FORN SP', 44555666000199, 'SP')"));
        // The 50 of this row turns a product value of 100 into a base of 150. It reaches product 1
        // through COD_MVA 502 in the taxation row.
        Sql(U("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (502, 1, 'RACOES', 50)"));
        // The semicolon in the description is the separator of the CSV export, which a later test
        // reads back.
        Sql(U("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (1, 'RACAO; CAES', 'KG')"));
        Sql(U("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (2, 'COLEIRA', 'UN')"));
        // Codes and products are crossed: row 2 belongs to product 1 and row 1 to product 2. A
        // join on the wrong column would therefore show at once, with 18 % in the place of 17 %.
        Sql(U("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA, COD_MVA) VALUES (2, 1, 0, 17, 502)"));
        Sql(U("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA) VALUES (1, 2, 0, 18)"));
        Sql(U("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM, "
              "CHAVE_NFE) VALUES (1, 101, 10, 5001, '2010-03-10', '2010-03-12', '%1')")
                .arg(QLatin1String(kChave1)));
        // CHAVE_NFE is not listed and stays null, which makes this the note typed by hand that the
        // viewers have to turn down.
        Sql(U("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM) "
              "VALUES (2, 101, 10, 5002, '2010-04-20', '2010-04-22')"));
        // One column list for the five items. The values below follow its order: product, taxation
        // row, quantity, value, credit, confirmed entry, base date.
        const QString c = U("CODPRODSERV, COD_PROD_TRIB, QUANTIDADE, VALORPRODUTO, CREDICMS_VLR, DATAENT_CONFIRM, "
                            "DATABASE_ANTEC");
        Item(1, 1, c, U("1, 2, 10, 2000, 10, '2010-03-12', '2010-03-10'"));
        Item(2, 2, c, U("1, 2, 1, 100, NULL, '2010-04-22', '2010-04-20'"));
        // The one item whose base date lies in a later month than its note and its entry. It is
        // what separates the sheets that go by base date from those that go by emission.
        Item(3, 1, c, U("1, 2, 2, 40, NULL, '2010-03-12', '2010-05-03'"));
        Item(4, 2, c, U("2, 1, 4, 100, NULL, '2010-04-22', '2010-04-20'"));
        Item(5, 1, c, U("2, 1, 5, 50, NULL, '2010-03-12', '2010-03-10'"));
        // These two codes decide which payments belong to which sheet, so they have to agree with
        // the codes of the DAEs inserted below.
        Geralbrevanton::ReceitasAntecTotal = U("1372");
        Geralbrevanton::ReceitasAntecParcial = U("2175");
        Dae(1, 1372, "2010/03", "300", "2010-04-09");
        Dae(2, 2175, "2010/04", "18", "2010-05-10");
        Dae(3, 2175, "2011/04", "7", "2011-05-10");
        // The years have to be set before PreencheAnos, which fills the year combos from them.
        // Each combo keeps its prompt at index 0.
        servico.PeriodoAnos = U("2010, 2011");
        w->Planilhas->PreencheAnos();
        // The five viewers write a word and their argument to vistas instead of opening a window,
        // so a test can compare both which one was called and in what order.
        P()->AbreNotaAuditoria = [this](const QString& k) { vistas << U("auditoria ") + k; };
        P()->AbreNotaXml = [this](const QString& k) { vistas << U("xml ") + k; };
        P()->AbreArquivoXml = [this](const QString& k) { vistas << U("arquivo ") + k; };
        P()->EditaNota = [this](int n) { vistas << U("editor ") + QString::number(n); };
        P()->FichaProduto = [this](const QString& p) { vistas << U("produto ") + p; };
    }
    // arg replaces the lowest marker still left, so the columns go in first and the values last.
    // The sender's CNPJ is fixed, as all notes come from sender 10.
    void Item(int codigo, int nota, const QString& colunas, const QString& valores) {
        Sql(U("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, EMIT_CNPJ_CPF, %1) VALUES (%2, %3, 44555666000199, %4)")
                .arg(colunas)
                .arg(codigo)
                .arg(nota)
                .arg(valores));
    }
    // %1 and %5 each stand twice in the text, and arg fills both places: the code serves as CODIGO
    // and CODDAE, the value as principal and total. With interest, surcharge and fine at 0 the two
    // amounts stay equal.
    void Dae(int codigo, int receita, const char* competencia, const char* valor, const char* data) {
        Sql(U("INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, TIPO_DAE, COMPETENCIA, DATA, CODRECEITA, VALOR_PRINC, "
              "JUROS, ACRESC, MULTA, TOTAL, ACATADO) VALUES (%1, %1, 290000001, '1', '%2', '%3', %4, %5, 0, 0, 0, %5, 1)")
                .arg(codigo)
                .arg(QLatin1String(competencia), QLatin1String(data))
                .arg(receita)
                .arg(QLatin1String(valor)));
    }
    TFrAuditorias::PlanilhasAntec* P() { return w->Planilhas; }
    // The rows of a grid as "a|b|..." texts of the columns asked for.
    static QStringList Linhas(ui::DBGrid* g, const QStringList& campos) {
        QStringList r;
        // A released grid has no source, and this gives an empty list for it just as for a query
        // without rows. Tests that must tell the two apart check dataSource() themselves.
        fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
        if (!q || !q->Active() || q->IsEmpty()) return r;
        // Walks the grid's own query and thus moves its cursor, which ends on the first row. A
        // test that needs a certain row has to locate it after this call.
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList l;
            for (const QString& c : campos) l << q->FieldByName(c).AsString();
            r << l.join(QLatin1Char('|'));
        }
        q->First();
        return r;
    }
    static QString TextoSql(ui::DBGrid* g) { return std::as_const(*g->DataSet()).SQL().join(QLatin1Char(' ')); }
    // A set, because most checks ask which items are listed and not in what order. Those about
    // sorting compare the list of Linhas instead.
    static std::set<QString> Itens(ui::DBGrid* g) {
        const QStringList l = Linhas(g, {U("V_CODIGO")});
        return {l.begin(), l.end()};
    }
    // Index 0 is the prompt and -1 means not found, so a valid year needs an index above 0. The
    // tests then call the change handler or the method that shows the sheet.
    void Ano(QComboBox* c, const char* ano) {
        const int i = c->findText(QLatin1String(ano));
        ASSERT_GT(i, 0) << ano;
        c->setCurrentIndex(i);
    }
    // Opened without text mode, so the line breaks arrive as they were written. A file that cannot
    // be opened is reported and read as an empty text.
    QString Le(const QString& arquivo) {
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        return QString::fromLatin1(f.readAll());  // the exports write windows-1252
    }
    QStringList vistas;
};

// ------------------------------------------------------------ the sheets

TEST_F(Planilhas, TheTotalSheetListsTheItemsOfTheYearAndMonthByBaseDateOrWithTheMemoryByEmission) {
    struct Caso {
        const char* ano;  // "" for the prompt
        int mes;          // index of the month combo: 0 prompt, 13 every month
        std::set<QString> semMemoria, comMemoria;
    };
    // Item 3 was emitted in March with its base date in May.
    const Caso casos[] = {
        {"2010", 3, {"1"}, {"1", "3"}},
        {"2010", 5, {"3"}, {}},
        {"2010", 4, {"2"}, {"2"}},
        {"2010", 13, {"1", "2", "3"}, {"1", "2", "3"}},
        {"", 0, {"1", "2", "3"}, {"1", "2", "3"}},
        {"", 3, {"1"}, {"1", "3"}},
        {"2011", 0, {}, {}},
    };
    // Seven cases, each with and without the memory, give 14 runs on the same workbench. Each run
    // sets year, month and memory again, so none depends on the one before.
    for (const Caso& c : casos) {
        for (bool memoria : {false, true}) {
            SCOPED_TRACE(std::string(c.ano) + "/" + std::to_string(c.mes) + (memoria ? " com memória" : ""));
            if (*c.ano) Ano(w->ComboBox5, c.ano);
            else w->ComboBox5->setCurrentIndex(0);
            P()->ComboBox1->setCurrentIndex(c.mes);
            P()->CheckBox37->setChecked(memoria);
            // Called once the combos and the check box are all set, so that the sheet is judged on
            // the full combination.
            P()->ComboBox1Change();
            ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
            // In March the base date leaves item 1 alone, while the emission brings item 3 in as
            // well. In May it is the other way round: item 3 by base date, nothing by emission.
            EXPECT_EQ(Itens(P()->DBGrid11), memoria ? c.comMemoria : c.semMemoria);
            // The memory is every column of the procedure, the flags too.
            EXPECT_EQ(P()->DBGrid11->DataSet()->FieldIndex(U("V_NAO_ANTECIPAR")) >= 0, memoria);
            // Mode 2 stands for the total sheet; the partial one is checked for 3 in its own test.
            EXPECT_EQ(P()->ModoPlanilha, 2);
            EXPECT_EQ(w->PageControlTab13->ActivePage(), P()->TabSheet13_2);
            EXPECT_EQ(PaginaAtual(), U("TabSheet13"));
        }
    }
    // A column title orders the sheet by that column (2.000, 100 and 40 of
    // product value), staying on the sheet's year and month.
    P()->ComboBox1->setCurrentIndex(13);
    P()->CheckBox37->setChecked(false);
    Ano(w->ComboBox5, "2010");
    P()->ComboBox1Change();
    // The order before the click, so that the reversed list afterwards can be put down to the
    // sort.
    EXPECT_EQ(Linhas(P()->DBGrid11, {U("V_CODIGO")}), (QStringList{U("1"), U("2"), U("3")}));
    // The column is looked up by field name because the title handler wants a position. It stays
    // -1 when the field is absent, and the ASSERT below stops the test before that value is used.
    int coluna = -1;
    for (int i = 0; i < P()->DBGrid11->ColumnCount(); ++i)
        if (P()->DBGrid11->Column(i).FieldName() == U("V_VALORPRODUTO")) coluna = i;
    ASSERT_GE(coluna, 0);
    P()->DBGrid11TitleClick(coluna);
    // Ascending by value: 40 of item 3, 100 of item 2, 2.000 of item 1.
    EXPECT_EQ(Linhas(P()->DBGrid11, {U("V_CODIGO")}), (QStringList{U("3"), U("2"), U("1")}));
    // One sheet's query at a time; "&Retornar" gives it back.
    EXPECT_EQ(dm.pool().Ocupados(), 1);
    P()->BitBtn22Click();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Planilhas, TheYearArgumentSelectsOnlyAYearOfTheComboAndRetornarGoesBackWhereTheSheetCameFrom) {
    // Begins on 2010, so that the jump to 2011 by the argument can be seen.
    Ano(w->ComboBox5, "2010");
    P()->MostraPlanilhaAntecTotal(U("2011"), QString(), 2);
    EXPECT_EQ(w->ComboBox5->currentText(), U("2011"));
    // 1999 is not in the combo, so the year shown stays as it was instead of falling back to the
    // prompt.
    P()->MostraPlanilhaAntecTotal(U("1999"), QString(), 2);
    EXPECT_EQ(w->ComboBox5->currentText(), U("2011"));
    EXPECT_EQ(w->Edit152->text(), U("0"));
    // The prompt of the year combo changes nothing.
    w->ComboBox5->setCurrentIndex(0);
    P()->ComboBox5Change();
    // The 2 was handed over by the calls above and is kept by the handler. It decides where
    // leaving the sheet leads: 2 back to the reports page, 1 to the indication page.
    EXPECT_EQ(P()->OrigemPlanilhaTotal, 2);
    EXPECT_TRUE(P()->AnoPlanilhaAntec.isEmpty());
    // From the reports page (or the main menu) back to the reports page, by
    // Esc as by the button.
    w->TeclaEsc();
    EXPECT_EQ(PaginaAtual(), U("TabSheet22"));
    // Leaving the sheet also releases the query, so Esc has to do the same work as the button.
    EXPECT_EQ(P()->DBGrid11->dataSource(), nullptr);
    // From the indication page's "Planilha antecipação TOTAL" back to it.
    w->findChild<QPushButton*>(U("Button26"))->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(P()->OrigemPlanilhaTotal, 1);
    P()->BitBtn22Click();
    EXPECT_EQ(PaginaAtual(), U("TabSheet13"));
    EXPECT_EQ(w->PageControlTab13->ActivePage(), w->TabSheet13_1);
    // A product without a taxation row blocks both buttons.
    Sql(U("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (3, 'SEM TRIBUTACAO')"));
    // Emptied by hand first, so that a source found there afterwards could come only from one of
    // the two buttons.
    P()->DBGrid11->setDataSource(nullptr);
    w->findChild<QPushButton*>(U("Button26"))->click();
    w->findChild<QPushButton*>(U("Button27"))->click();
    // One message per button, both with the same wording.
    EXPECT_EQ(Mensagens(), QStringList(2, U("existem produtos sem registro de tributação correspondente")));
    EXPECT_EQ(P()->DBGrid11->dataSource(), nullptr);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Planilhas, ThePartialSheetNeedsAYearAndFollowsTheCalculationForm) {
    // No year: only the message, the grid as it was.
    P()->MostraPlanilhaAntecParcial(QString(), QString(), 1);
    EXPECT_EQ(Mensagens(), QStringList{U("selecione o ano")});
    EXPECT_EQ(P()->DBGrid16->dataSource(), nullptr);
    // The page comes to the front even though no query was opened, so the user sees the year combo
    // that the message speaks of.
    EXPECT_EQ(w->PageControlTab13->ActivePage(), P()->TabSheet13_3);
    P()->CheckBox39->click();
    // The check box asks for the sheet again, and without a year that brings the same message a
    // second time.
    EXPECT_EQ(Mensagens().size(), 2);

    // forma is the button's id in the group, 0 or 1. The procedure reports it one higher in
    // R_FORMA_CALC, so button 1 has to show up as "2".
    struct Caso {
        int forma, mes;
        std::set<QString> itens;
    };
    // Item 4 falls in April and item 5 in March. Month 0 is the prompt and month 13 the entry for
    // all months, and both list the two items.
    const Caso casos[] = {{1, 0, {"4", "5"}}, {0, 0, {"4", "5"}}, {1, 4, {"4"}}, {0, 3, {"5"}}, {1, 13, {"4", "5"}}};
    Ano(w->ComboBox6, "2010");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.forma) + "/" + std::to_string(c.mes));
        // setChecked does not emit clicked, so the sheet is brought up to date by the handler call
        // below and not by the button.
        P()->Formas->button(c.forma)->setChecked(true);
        P()->ComboBox2->setCurrentIndex(c.mes);
        P()->ComboBox2Change();
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(Itens(P()->DBGrid16), c.itens);
        // value(0) gives an empty text when there is no row, so an empty sheet fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(Linhas(P()->DBGrid16, {U("R_FORMA_CALC")}).value(0), QString::number(c.forma + 1));
        EXPECT_EQ(P()->ModoPlanilha, 3);
    }
    // A year chosen in the combo is the anticipation year, from the indication
    // page's side; a column title sorts from the reports page's side.
    Ano(w->ComboBox6, "2010");
    P()->ComboBox6Change();
    EXPECT_EQ(P()->AnoPlanilhaAntec, U("2010"));
    EXPECT_EQ(P()->OrigemPlanilhaParcial, 1);
    P()->DBGrid16TitleClick(0);
    // The title click moves the origin from 1 to 2, which changes the page that leaving the sheet
    // goes back to.
    EXPECT_EQ(P()->OrigemPlanilhaParcial, 2);
    // Another form keeps the row and the column.
    P()->ComboBox2->setCurrentIndex(0);
    P()->ComboBox2Change();
    ASSERT_TRUE(P()->DBGrid16->DataSet()->Locate(U("V_CODIGO"), 5));
    P()->DBGrid16->setSelectedIndex(3);
    // click() emits clicked as a user's press does, unlike the setChecked calls of the loop above.
    P()->Formas->button(0)->click();
    EXPECT_EQ(Linhas(P()->DBGrid16, {U("R_FORMA_CALC")}).value(0), U("1"));
    EXPECT_EQ(P()->DBGrid16->DataSet()->FieldByName(U("V_CODIGO")).AsString(), U("5"));
    EXPECT_EQ(P()->DBGrid16->SelectedIndex(), 3);
    EXPECT_EQ(P()->OrigemPlanilhaParcial, 2);
    // The same sheet over the procedure by confirmed entry year, and back.
    P()->MostraPlanilhaAntecParcial2(QString(), QString(), 2);
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Itens(P()->DBGrid16), (std::set<QString>{U("4"), U("5")}));
    // Both procedures list the same items for these rows, so the procedure's name in the SQL is
    // what tells them apart.
    EXPECT_TRUE(TextoSql(P()->DBGrid16).contains(CmdSqlAntecParcial2.Nome));
    P()->Formas->button(1)->click();
    // Another form must not fall back to the first procedure: the sheet remembers which one it was
    // opened on.
    EXPECT_TRUE(TextoSql(P()->DBGrid16).contains(CmdSqlAntecParcial2.Nome));
    P()->MostraPlanilhaAntecParcial(QString(), QString(), 2);
    EXPECT_FALSE(TextoSql(P()->DBGrid16).contains(CmdSqlAntecParcial2.Nome));
    P()->BitBtn25Click();
    EXPECT_EQ(PaginaAtual(), U("TabSheet22"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Planilhas, LocalizaColunaOpensTheColumnLocatorOnTheSheetsGrid) {
    // Without a query there is nothing to locate.
    FechaJanelasModais(true);
    w->findChild<QPushButton*>(U("Button110"))->click();
    // The helper notes in abertas the windows that open while it is on; without a query the button
    // must open none.
    EXPECT_TRUE(abertas.isEmpty());
    Ano(w->ComboBox5, "2010");
    P()->MostraPlanilhaAntecTotal(QString(), QString(), 1);
    // A column other than the first, so that a reset to 0 would be noticed.
    P()->DBGrid11->setSelectedIndex(4);
    w->findChild<QPushButton*>(U("Button110"))->click();
    FechaJanelasModais(false);
    EXPECT_EQ(abertas.size(), 1);
    // Closed without a choice: the column stays.
    EXPECT_EQ(P()->DBGrid11->SelectedIndex(), 4);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(Planilhas, DoubleClicksAndVerNotaOpenTheNoteOrProductOfTheRow) {
    Ano(w->ComboBox5, "2010");
    P()->MostraPlanilhaAntecTotal(QString(), QString(), 1);
    // Item 2 lies on note 2, so a double click on the total sheet has to give "editor 2".
    ASSERT_TRUE(P()->DBGrid11->DataSet()->Locate(U("V_CODIGO"), 2));
    P()->DBGrid11DblClick();
    Ano(w->ComboBox6, "2010");
    P()->MostraPlanilhaAntecParcial(QString(), QString(), 1);
    // Item 5 has product 2. On the partial sheet the double click leads to the product and not to
    // the note.
    ASSERT_TRUE(P()->DBGrid16->DataSet()->Locate(U("V_CODIGO"), 5));
    P()->DBGrid16DblClick();
    // The button is pressed twice, with No and then Yes. The refused question leaves nothing in
    // vistas, which therefore holds "editor 1" once at the end.
    dialogos.answerNo().answerYes();
    P()->Button275Click();
    P()->Button275Click();
    EXPECT_EQ(vistas, (QStringList{U("editor 2"), U("produto 2"), U("editor 1")}));
    QStringList perguntas;
    for (const auto& s : dialogos.shown())
        if (s.kind == ui::ScriptedDialogs::Kind::Question) perguntas << s.text;
    // Both questions name note 1, the note of item 5, where the partial sheet still stands.
    EXPECT_EQ(perguntas, QStringList(2, U("exibe nota fiscal código 1?")));
}

// ------------------------------------------------------------ exports and prints

class Exportacoes : public Planilhas {
protected:
    void SetUp() override {
        Planilhas::SetUp();
        if (HasFatalFailure()) return;
        // These headings come from the ini and are part of the exported text, so they have to
        // match what the fixture files hold.
        ini->WriteString(U("PLANILHAS"), U("CABECALHO1"), U("GOVERNO DO ESTADO DE OSTRENA"));
        ini->WriteString(U("PLANILHAS"), U("CABECALHO2"), U("SECRETARIA DA FAZENDA"));
        ini->WriteString(U("PLANILHAS"), U("CABECALHO3"), U("SUPERINTENDÊNCIA DE ADMINISTRAÇÃO TRIBUTÁRIA"));
        // A program-wide object is changed here. Its former content is kept and put back in
        // TearDown, so that other tests do not inherit these names.
        orgaoAnterior = OrgaoAtual;
        OrgaoAtual.QUZ_ABREV = U("DRF-PALMAS");
        OrgaoAtual.MURZA = U("DELEGACIA REGIONAL DE PALMAS");
        // The total sheet of March 2010 without memory: item 1 alone.
        Ano(w->ComboBox5, "2010");
        P()->ComboBox1->setCurrentIndex(3);
        P()->ComboBox1Change();
        // The stored files were made for a sheet with item 1 alone. Checking the rows first
        // separates a wrong selection from a wrong export.
        ASSERT_EQ(Itens(P()->DBGrid11), (std::set<QString>{U("1")}));
    }
    void TearDown() override {
        OrgaoAtual = orgaoAnterior;
        Planilhas::TearDown();
    }
    // Read through Le like the exported file. Latin-1 gives each byte a character of its own, so
    // equal texts mean equal bytes, line breaks included.
    QString Fixture(const char* nome) { return Le(testsupport::fixturePath(U("audit/planilhas/") + QLatin1String(nome))); }
    TInfOrgao orgaoAnterior;
};

TEST_F(Exportacoes, TheTotalSheetExportsAsHtmlTxtAndCsvUnderTheProposedNames) {
    struct Caso {
        const char* botao;
        const char* nome;     // proposed
        const char* pasta;    // under the program folder
        const char* fixture;
    };
    const Caso casos[] = {
        {"Button73", "PlanAntecipTotal_11222333000181.html", "ExportaHtml", "PlanAntecipTotal.html"},
        {"Button74", "PlanAntecipTotal_11222333000181.txt", "ExportaTxt", "PlanAntecipTotal.txt"},
        {"Button106", "PlanAntTotal_11222333000181.csv", "ExportaTxt", "PlanAntTotal.csv"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        // Saved under the name of the fixture in the test's own folder. The name the program
        // proposes is checked apart, on the recorded dialog.
        const QString arquivo = pasta.file(QLatin1String(c.fixture));
        // The record of dialogs grows over the three exports, so the length before the click is
        // the index of the save dialog that the click brings up.
        const int antes = int(dialogos.shown().size());
        // The path for the save dialog, then No to the question whether to open the file, which
        // keeps an outside program from starting.
        dialogos.answerSaveFile(arquivo).answerNo();
        w->findChild<QPushButton*>(QLatin1String(c.botao))->click();
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        ASSERT_GT(int(dialogos.shown().size()), antes);
        const auto& salvar = dialogos.shown()[antes];
        EXPECT_EQ(salvar.kind, ui::ScriptedDialogs::Kind::SaveFile);
        EXPECT_TRUE(salvar.defaultName.endsWith(QLatin1String(c.nome))) << salvar.defaultName.toStdString();
        // Both sides go through cleanPath, so a doubled or trailing separator does not count as a
        // different folder.
        EXPECT_EQ(QDir::cleanPath(salvar.folder), QDir::cleanPath(pasta.file(QLatin1String(c.pasta))));
        EXPECT_EQ(Le(arquivo), Fixture(c.fixture));
    }
    // Each export asks whether to open its file; the CSV in its own words.
    QStringList perguntas;
    for (const auto& s : dialogos.shown())
        if (s.kind == ui::ScriptedDialogs::Kind::Question) perguntas << s.text;
    ASSERT_EQ(perguntas.size(), 3);
    // The third question is that of the CSV export, as the buttons are pressed in the order of the
    // cases.
    EXPECT_EQ(perguntas[2], U("Exportado para [") + pasta.file(U("PlanAntTotal.csv")) + U("]. Quer vê-lo?"));
}

TEST_F(Exportacoes, ACancelledDialogWritesNothingAndAnEmptyPartialSheetWritesTheHeadingLines) {
    struct Caso {
        const char *botao, *nome, *pasta;
    };
    // The last three belong to the partial sheet, which is not open yet at this point; they still
    // have to ask for a file name. The partial CSV proposes a folder of its own, ExportaEXCEL.
    const Caso casos[] = {
        {"Button73", "PlanAntecipTotal_11222333000181.html", "ExportaHtml"},
        {"Button74", "PlanAntecipTotal_11222333000181.txt", "ExportaTxt"},
        {"Button106", "PlanAntTotal_11222333000181.csv", "ExportaTxt"},
        {"Button75", "PlanAntecipParcial_11222333000181.html", "ExportaHtml"},
        {"Button76", "PlanAntecipParcial_11222333000181.txt", "ExportaTxt"},
        {"Button105", "PlanAntParc_11222333000181.csv", "ExportaEXCEL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        // Emptied for each button, so that exactly one entry proves two things: the dialog was
        // shown, and no question or error came after it.
        dialogos.clear();
        // An empty path stands for the user cancelling the save dialog.
        dialogos.answerSaveFile(QString());
        w->findChild<QPushButton*>(QLatin1String(c.botao))->click();
        ASSERT_EQ(dialogos.shown().size(), 1);
        EXPECT_TRUE(dialogos.shown()[0].defaultName.endsWith(QLatin1String(c.nome)))
            << dialogos.shown()[0].defaultName.toStdString();
        EXPECT_EQ(QDir::cleanPath(dialogos.shown()[0].folder), QDir::cleanPath(pasta.file(QLatin1String(c.pasta))));
    }
    // entryList is empty for a folder without files and also for one that does not exist, so the
    // program is free to create these folders or not.
    EXPECT_TRUE(QDir(pasta.file(U("ExportaTxt"))).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(pasta.file(U("ExportaHtml"))).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(pasta.file(U("ExportaEXCEL"))).entryList(QDir::Files).isEmpty());
    // The partial sheet of a month without items.
    Ano(w->ComboBox6, "2011");
    P()->MostraPlanilhaAntecParcial(QString(), QString(), 1);
    // The year 2011 has a payment but no item, which gives an open query without rows.
    ASSERT_TRUE(Itens(P()->DBGrid16).empty());
    const QString arquivo = pasta.file(U("vazia.csv"));
    dialogos.clear();
    dialogos.answerSaveFile(arquivo).answerNo();
    w->findChild<QPushButton*>(U("Button105"))->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Even with no rows the file is written, and the question whether to open it is still asked.
    EXPECT_EQ(Le(arquivo), Fixture("PlanAntParcVazia.csv"));
    EXPECT_EQ(dialogos.shown().back().text, U("Exportado para [") + arquivo + U("]. Quer vê-lo?"));
}

TEST_F(Exportacoes, TheCsvReadsBackIntoItsColumnsAcrossASeparatorInAValue) {
    const QString arquivo = pasta.file(U("ida.csv"));
    dialogos.answerSaveFile(arquivo).answerNo();
    w->findChild<QPushButton*>(U("Button106"))->click();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(U("\r\n"));
    // Index 6 holds the column names and index 7 the first row, so at least eight pieces are
    // needed before either is read.
    ASSERT_GE(linhas.size(), 8);
    QStringList nomes, valores;
    ASSERT_TRUE(Rotinasgerais::SeparaCamposCsv(nomes, linhas[6], QLatin1Char(';')));
    ASSERT_TRUE(Rotinasgerais::SeparaCamposCsv(valores, linhas[7], QLatin1Char(';')));
    // Names and values have to split into the same 75 fields. If the semicolon in the product
    // description counted as a separator, the row would have 76.
    ASSERT_EQ(nomes.size(), 75);
    ASSERT_EQ(valores.size(), 75);
    EXPECT_EQ(valores[nomes.indexOf(U("V_DESCRICAO"))], U("RACAO; CAES"));
    EXPECT_EQ(valores[nomes.indexOf(U("V_UNIDADE"))], U("KG"));
    // Item 1 worked through: 2.000 plus 50 % is 3.000, of which 17 % is 510, less the credit of
    // 10.
    EXPECT_EQ(valores[nomes.indexOf(U("C_ICMS_APAGAR2"))], U("500"));
}

class Impressoes : public Planilhas {
protected:
    void SetUp() override {
        Planilhas::SetUp();
        if (HasFatalFailure()) return;
        previas = std::make_unique<report::RecordingPreviews>(pasta.path());
        // Holds previas as the current preview while it lives. TearDown therefore resets this
        // scope before the recorder it refers to.
        escopoPrevias = std::make_unique<report::PreviewsScope>(*previas);
        // The reports sign for the user of the session.
        usuarioAntes = UsuarioAtual;
        // The same code as CODUSUARIO in the signature row below, which is how the row belongs to
        // this user.
        UsuarioAtual.CODIGO = U("1");
        UsuarioAtual.NOME = U("ZULMIRA");
        UsuarioAtual.FUNCAO = U("AUDITORA");
        ASSERT_TRUE(QDir(pasta.path()).mkpath(U("Imagens")));
        // A plain picture of 120 by 40, the width and height that the signature row asks for.
        QImage figura(120, 40, QImage::Format_RGB32);
        figura.fill(Qt::blue);
        ASSERT_TRUE(figura.save(pasta.file(U("Imagens/zulmira.png"))));
        // PATH_ASSINA holds a full Windows path, whose file name is that of the picture saved
        // under Imagens above.
        SqlApl("INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, PATH_ASSINA, "
               "POS_ESQ_ASSINA, POS_TOPO_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, STRETCH_ASSINA) "
               "VALUES (42, 1, 'R', 1, '42', 'C:\\ASSINA\\zulmira.png', 300, 0, 120, 40, 1)");
    }
    // The user is put back and the previews are released before the base takes the workbench down.
    void TearDown() override {
        UsuarioAtual = usuarioAntes;
        escopoPrevias.reset();
        previas.reset();
        Planilhas::TearDown();
    }
    std::unique_ptr<report::RecordingPreviews> previas;
    std::unique_ptr<report::PreviewsScope> escopoPrevias;
    TInfUsuario usuarioAntes;
};

TEST_F(Impressoes, ASignatureProfileThatIsNoWholeNumberIsRefusedAndNothingPrints) {
    Ano(w->ComboBox5, "2010");
    P()->MostraPlanilhaAntecTotal(QString(), QString(), 1);
    Ano(w->ComboBox6, "2010");
    P()->MostraPlanilhaAntecParcial(QString(), QString(), 1);
    struct Caso {
        const char* texto;
        bool aceito;
        int perfil;
    };
    // The order matters, because a refused text leaves the last good profile in place: the three
    // refused ones expect the 12 that " 12 " set, blanks around a number being accepted.
    const Caso casos[] = {{"7", true, 7}, {" 12 ", true, 12}, {"12a", false, 12}, {"", false, 12}, {"1,5", false, 12}};
    int impressos = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // Each text is tried on both sheets, which keep their profiles apart, so the two fields
        // are compared separately.
        for (bool total : {true, false}) {
            dialogos.clear();
            (total ? w->Edit152 : w->Edit153)->setText(QLatin1String(c.texto));
            w->findChild<QPushButton*>(total ? U("Button78") : U("Button80"))->click();
            if (c.aceito) ++impressos;
            // The running total must rise by one for an accepted text and stand still for a
            // refused one. After the loop it is 4, from two good texts on two sheets.
            EXPECT_EQ(previas->count(), impressos) << Erros().join(" | ").toStdString() << Mensagens().join(" | ").toStdString();
            EXPECT_EQ(total ? w->PerfilAssinatura : w->PerfilAssinaturaParcial, c.perfil);
            EXPECT_EQ(Mensagens().size(), c.aceito ? 0 : 1);
            if (!c.aceito)
                EXPECT_TRUE(Mensagens().value(0).startsWith(U("perfil de assinatura inválido"))) << Mensagens().value(0).toStdString();
        }
    }
    // The partial sheet prints only with a year chosen; the total one prints every year.
    w->ComboBox6->setCurrentIndex(0);
    // A valid profile, so that the year is the one thing left to refuse.
    w->Edit153->setText(U("3"));
    dialogos.clear();
    P()->Button80Click();
    EXPECT_EQ(Mensagens(), QStringList{U("selecione um ano")});
    EXPECT_EQ(previas->count(), impressos);
    w->ComboBox5->setCurrentIndex(0);
    w->Edit152->setText(U("0"));
    P()->MostraPlanilhaAntecTotal(QString(), QString(), 1);
    P()->Button78Click();
    // With the year combo on its prompt the total sheet still prints, which brings the count to
    // one more than before.
    EXPECT_EQ(previas->count(), impressos + 1);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(Planilhas, SelelcionaTakesTheReportOfTheChosenSignatureProfileAndTheTotalSheetDropsItsProfileFirst) {
    const escolhaassinatura::Guarda guarda;
    // Each statement is committed before the next one runs. CommitRetaining keeps the transaction
    // open, so the loop needs no new start.
    for (const QString& s : escolhaassinatura::PerfisSql()) {
        apl.ExecuteImmediate(s);
        apl.DefaultTransaction().CommitRetaining();
    }
    // Profile 8 belongs to user 3 and signs report 6; 0 is a cancelled pick.
    struct Caso {
        bool total;
        int perfil;
        int guardado;
        const char* caixa;
    };
    // The two sheets differ when the pick is cancelled: the total one is left with 0 though its
    // box still shows 5, while the partial one keeps its 5. A pick of profile 8 stores 6 in both.
    const Caso casos[] = {{true, 8, 6, "6"}, {true, 0, 0, "5"}, {false, 8, 6, "6"}, {false, 0, 5, "5"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.total ? "total " : "parcial ") + std::to_string(c.perfil));
        // Both fields and both boxes go back to 5 for each case, a value that no pick produces, so
        // a change can be told from what was there.
        w->PerfilAssinatura = 5;
        w->PerfilAssinaturaParcial = 5;
        w->Edit152->setText(U("5"));
        w->Edit153->setText(U("5"));
        int vezes = 0;
        escolhaassinatura::Escolhe(c.perfil, vezes);
        QPushButton* b = w->findChild<QPushButton*>(c.total ? U("Button253") : U("Button254"));
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isEnabled());
        b->click();
        // The picker has to open once per click; a second opening would ask the user twice.
        EXPECT_EQ(vezes, 1);
        EXPECT_EQ(c.total ? w->PerfilAssinatura : w->PerfilAssinaturaParcial, c.guardado);
        EXPECT_EQ((c.total ? w->Edit152 : w->Edit153)->text(), U(c.caixa));
        // The other sheet's profile is untouched.
        EXPECT_EQ(c.total ? w->PerfilAssinaturaParcial : w->PerfilAssinatura, 5);
        // The query behind the pick must be returned after a cancelled pick as well, hence the
        // check inside the loop.
        EXPECT_EQ(dmApl.pool().Ocupados(), 0);
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
}

TEST_F(Impressoes, TheMonthlyComparisonPrintsWithEveryColumnItsReportReads) {
    for (bool total : {true, false}) {
        SCOPED_TRACE(total ? "total" : "parcial");
        const int antes = previas->count();
        // The comparison is set up first and then printed: Button82 and Button90 for the total
        // one, Button83 and Button89 for the partial one. No sheet was opened before, so the
        // comparison has to work without one.
        total ? P()->Button82Click() : P()->Button83Click();
        total ? P()->Button90Click() : P()->Button89Click();
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        ASSERT_EQ(previas->count(), antes + 1);
        // The report notes each column that it asks for and its query lacks as "coluna ausente".
        // The print itself would go through, so these notes are the evidence looked at.
        EXPECT_TRUE(previas->last().diagnostics.filter(U("coluna ausente")).isEmpty())
            << previas->last().diagnostics.join('\n').toStdString();
    }
}

// ------------------------------------------------------------ payment comparison

TEST_F(Planilhas, ApuraSetsTheMonthsDueAgainstTheirDaesAndTheMonthDetailListsBothSides) {
    Ano(w->ComboBox5, "2010");
    P()->MostraPlanilhaAntecTotal(QString(), QString(), 1);
    // Pressed through the window instead of calling the handler, which also proves that the button
    // is connected.
    w->findChild<QPushButton*>(U("Button82"))->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(w->PageControlTab13->ActivePage(), P()->TabSheet13_4);
    const QStringList campos = {U("INSCRICAO"), U("ANO"), U("MES"), U("ICMS_ANTEC_APAGAR"), U("DAES_PAGOS"), U("DIFERENCA")};
    // March: 500,00 due, 300,00 paid; April and May: due, nothing paid.
    EXPECT_EQ(Linhas(P()->DBGrid43, campos),
              (QStringList{U("290000001|2010|3|500|300|200"), U("290000001|2010|4|25,5|0|25,5"),
                           U("290000001|2010|5|10,2|0|10,2")}));
    // Due: 500,00 + 25,50 + 10,20 = 535,70. Paid: the 300,00 of revenue 1372 alone, since the
    // other two payments carry the partial code. That leaves 235,70.
    EXPECT_EQ(P()->Edit60->text(), U("535,70"));
    EXPECT_EQ(P()->Edit61->text(), U("300,00"));
    EXPECT_EQ(P()->Edit62->text(), U("235,70"));
    // The year of the emissions against the DAEs paid in the exercise's year.
    EXPECT_EQ(Linhas(P()->DBGrid38, {U("ANO"), U("APAGAR"), U("PAGO"), U("DIFERENCA")}),
              QStringList{U("2010|535,7|300|235,7")});

    // The month detail of March, before any year was chosen: the exercise's.
    ASSERT_TRUE(P()->DBGrid43->DataSet()->Locate(U("MES"), 3));
    P()->DBGrid43DblClick();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(w->PageControlTab13->ActivePage(), P()->TabSheet13_6);
    // No year had been chosen, so the double click settles on that of the exercise and stores it
    // for the next details.
    EXPECT_EQ(P()->AnoPlanilhaAntec, U("2010"));
    EXPECT_EQ(Linhas(P()->DBGrid44, {U("COMPETENCIA"), U("CODRECEITA"), U("VALOR_PRINC")}),
              QStringList{U("2010/03|1372|300")});
    // The detail goes by base date like the sheet without memory: item 3, emitted in March,
    // belongs to May and is not listed.
    EXPECT_EQ(Itens(P()->DBGrid45), std::set<QString>{U("1")});
    EXPECT_EQ(P()->Edit66->text(), U("300,00"));
    EXPECT_EQ(P()->Edit67->text(), U("500,00"));
    // Back: the detail's grids, then the comparison's, are given back.
    P()->BitBtn43Click();
    EXPECT_EQ(w->PageControlTab13->ActivePage(), P()->TabSheet13_4);
    // A year chosen in a sheet is the year of the next month details.
    Ano(w->ComboBox5, "2011");
    P()->ComboBox5Change();
    EXPECT_EQ(P()->AnoPlanilhaAntec, U("2011"));
    // The comparison still has its March row of 2010. The detail however uses the stored year, now
    // 2011, so both of its grids come out empty and the total is 0,00.
    P()->Button82Click();
    ASSERT_TRUE(P()->DBGrid43->DataSet()->Locate(U("MES"), 3));
    P()->DBGrid43DblClick();
    EXPECT_TRUE(Linhas(P()->DBGrid44, {U("VALOR_PRINC")}).isEmpty());
    EXPECT_TRUE(Itens(P()->DBGrid45).empty());
    EXPECT_EQ(P()->Edit67->text(), U("0,00"));
    P()->BitBtn43Click();
    // "DAES": the DAEs of the taxpayer extract on the detail's payments grid.
    P()->Button85Click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(w->PageControlTab13->ActivePage(), P()->TabSheet13_6);
    ASSERT_TRUE(P()->DBGrid44->dataSource());
    P()->BitBtn43Click();
    // The pages are left one at a time, each giving back its own queries: the detail, the
    // comparison, then the sheet. The pool shows at the end whether one was forgotten.
    P()->BitBtn26Click();
    EXPECT_EQ(w->PageControlTab13->ActivePage(), P()->TabSheet13_2);
    P()->BitBtn22Click();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Planilhas, ThePartialMonthDetailTakesTheYearAskedOnBothSides) {
    Ano(w->ComboBox6, "2010");
    P()->MostraPlanilhaAntecParcial(QString(), QString(), 1);
    P()->Button83Click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(w->PageControlTab13->ActivePage(), P()->TabSheet13_5);
    // March has the 9,00 of item 5 and no payment. April 2010 balances at 18,00. April 2011 has a
    // payment with nothing due, which still gets a row, with a negative difference.
    EXPECT_EQ(Linhas(P()->DBGrid42, {U("ANO"), U("MES"), U("ICMS_ANTEC_APAGAR"), U("DAES_PAGOS"), U("DIFERENCA")}),
              (QStringList{U("2010|3|9|0|9"), U("2010|4|18|18|0"), U("2011|4|0|7|-7")}));
    // Due 9,00 + 18,00 = 27,00, paid 18,00 + 7,00 = 25,00, difference 2,00.
    EXPECT_EQ(P()->Edit63->text(), U("27,00"));
    EXPECT_EQ(P()->Edit64->text(), U("25,00"));
    EXPECT_EQ(P()->Edit65->text(), U("2,00"));
    struct Caso {
        const char* ano;  // answered in the year dialog; "" cancelled
        QStringList pagamentos;
        std::set<QString> itens;
        const char *totalPagos, *totalItens;
    };
    // The month is April throughout and the answer picks the year. A cancelled question does not
    // stop the detail but drops the limit: both payments, 18,00 + 7,00 = 25,00, against the single
    // item of 18,00.
    const Caso casos[] = {
        {"2010", {U("2010/04|18")}, {U("4")}, "18,00", "18,00"},
        {"2011", {U("2011/04|7")}, {}, "7,00", "0,00"},
        {"", {U("2010/04|18"), U("2011/04|7")}, {U("4")}, "25,00", "18,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        // Stands in for the year dialog. It refers to the case of the current round, so it has to
        // be set anew in each.
        P()->PerguntaAno = [&c] { return QString::fromLatin1(c.ano); };
        // The row of 2010 is looked for first, and any row of April will do otherwise, since the
        // year comes from the answer and not from the row.
        ASSERT_TRUE(P()->DBGrid42->DataSet()->Locate(U("ANO;MES"), QVariantList{2010, 4}) ||
                    P()->DBGrid42->DataSet()->Locate(U("MES"), 4));
        P()->DBGrid42DblClick();
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(w->PageControlTab13->ActivePage(), P()->TabSheet13_7);
        EXPECT_EQ(Linhas(P()->DBGrid46, {U("COMPETENCIA"), U("VALOR_PRINC")}), c.pagamentos);
        EXPECT_EQ(Itens(P()->DBGrid47), c.itens);
        EXPECT_EQ(P()->Edit68->text(), QLatin1String(c.totalPagos));
        EXPECT_EQ(P()->Edit69->text(), QLatin1String(c.totalItens));
        // Goes back to the comparison, because the next round double-clicks on its grid.
        P()->BitBtn45Click();
        EXPECT_EQ(w->PageControlTab13->ActivePage(), P()->TabSheet13_5);
    }
    P()->BitBtn27Click();
    P()->BitBtn25Click();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ------------------------------------------------------------ viewers

TEST_F(Planilhas, EachPopupEntryOpensTheRowOfTheGridItWasUsedOn) {
    Ano(w->ComboBox5, "2010");
    P()->MostraPlanilhaAntecTotal(QString(), QString(), 1);
    Ano(w->ComboBox6, "2010");
    P()->MostraPlanilhaAntecParcial(QString(), QString(), 1);
    P()->Button82Click();
    const QString k = QLatin1String(kChave1);
    struct Caso {
        const char* menu;
        ui::DBGrid* grade;
        // Item 1 on the total sheet and item 5 on the partial one both lie on note 1, so either
        // menu has to hand on the same key.
        int item;  // the grid's row
        QStringList vistas;
    };
    // The total sheet stays on item 2 (a note without key) unless the menu
    // opens on it: the partial sheet's menu reads the partial sheet's row.
    const Caso casos[] = {
        {"PopupMenu3", P()->DBGrid11, 1, {U("auditoria ") + k, U("xml ") + k, U("arquivo ") + k}},
        {"PopupMenu1", P()->DBGrid16, 5, {U("auditoria ") + k, U("xml ") + k, U("arquivo ") + k}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.menu);
        // For the first menu the next Locate moves this same grid on to item 1. For the second it
        // stays on item 2, so a menu that read the total sheet would find no key.
        ASSERT_TRUE(P()->DBGrid11->DataSet()->Locate(U("V_CODIGO"), 2));
        ASSERT_TRUE(c.grade->DataSet()->Locate(U("V_CODIGO"), c.item));
        QMenu* m = w->findChild<QMenu*>(QLatin1String(c.menu));
        ASSERT_TRUE(m);
        // The menu serves more than one grid, so it has to be told which one it was opened on
        // before its entries are used.
        P()->PreparaPopup(m, c.grade);
        vistas.clear();
        // The disabled entries are passed over. The comparison with three calls per menu also
        // fails if an entry were wrongly enabled or disabled.
        for (QAction* a : m->actions())
            if (a->isEnabled()) a->trigger();
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(vistas, c.vistas);
    }
    // The entries without an action stay disabled.
    for (const char* n : {"AlterarValoresdeCalculoAntecipacao1", "MemoriadeCalculodaAntecipacao1"}) {
        QAction* a = P()->PopupMenu1->findChild<QAction*>(QLatin1String(n));
        ASSERT_TRUE(a) << n;
        EXPECT_FALSE(a->isEnabled()) << n;
    }
    // The yearly comparison grids hold no access key, and a released sheet
    // holds no query: nothing to open there.
    P()->BitBtn25Click();
    // Tried on two comparison grids and on the partial sheet just released. The same menu had
    // enabled entries before, so PreparaPopup has to switch them off again.
    for (ui::DBGrid* g : {P()->DBGrid38, P()->DBGrid39, P()->DBGrid16}) {
        P()->PreparaPopup(P()->PopupMenu3, g);
        for (QAction* a : P()->PopupMenu3->actions()) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    }
}

TEST_F(Planilhas, ARowWithoutAccessKeySaysItIsNoImportedNoteOnEveryEntry) {
    Ano(w->ComboBox5, "2010");
    P()->MostraPlanilhaAntecTotal(QString(), QString(), 1);
    Ano(w->ComboBox6, "2010");
    P()->MostraPlanilhaAntecParcial(QString(), QString(), 1);
    // Items 2 and 4 belong to note 2, typed without a key.
    ASSERT_TRUE(P()->DBGrid11->DataSet()->Locate(U("V_CODIGO"), 2));
    ASSERT_TRUE(P()->DBGrid16->DataSet()->Locate(U("V_CODIGO"), 4));
    // Counts the entries really triggered, because a menu with all of them disabled would show no
    // message and prove nothing.
    int entradas = 0;
    for (auto [menu, grade] : {std::pair{P()->PopupMenu3, P()->DBGrid11}, std::pair{P()->PopupMenu1, P()->DBGrid16}}) {
        P()->PreparaPopup(menu, grade);
        for (QAction* a : menu->actions())
            if (a->isEnabled()) {
                a->trigger();
                ++entradas;
            }
    }
    // Three entries on each of the two menus, and one message for each entry.
    EXPECT_EQ(entradas, 6);
    EXPECT_TRUE(vistas.isEmpty()) << vistas.join(" | ").toStdString();
    EXPECT_EQ(Mensagens(), QStringList(6, U("esta não é uma NFe importada")));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(Planilhas, TheIndicationGridsPopupOpensItsRowByKeyOrByNoteCode) {
    // Year and month are set before the grid is opened, which reads them to choose its rows.
    w->AnoIndicaAntec = U("2010");
    w->MesIndicaAntec = U("3");
    w->Indicacao->MostraIndicacaoAntecItens();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Item 3 is found under March although its base date is in May. The field is plain CODIGO
    // here, without the V_ that the sheets' procedures put before it.
    ASSERT_TRUE(w->DBGrid34->DataSet()->Locate(U("CODIGO"), 3));
    // The actions are looked up by handler name. The last one goes by note code and the first
    // three by access key, which is why the expected list ends with "editor 1".
    for (const char* h : {"Ver1Click", "VerNotaXmlImportada2Click", "VerArquivoXml2Click", "EditaNotaFiscal1Click"}) {
        QAction* a = w->AcaoMenu(QLatin1String(h));
        ASSERT_TRUE(a) << h;
        ASSERT_TRUE(a->isEnabled()) << h;
        a->trigger();
    }
    const QString k = QLatin1String(kChave1);
    EXPECT_EQ(vistas, (QStringList{U("auditoria ") + k, U("xml ") + k, U("arquivo ") + k, U("editor 1")}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

}  // namespace
