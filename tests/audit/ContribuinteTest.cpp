// The workbench's taxpayer query pages on real databases: the anticipation
// worksheets of the imported items, the fiscal documents and collections of
// the taxpayer in the ZUF data, its service orders, its ZUF ECFs and the
// free views of the ZUF ECF tables, and the XML file viewer. Each page shows the rows of its fixture and gives every pooled
// query back when left.

#include "BancadaTeste.h"

#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using bancadateste::Bancada;

// A column of every row of a grid's data set, joined by '|'.
QString Coluna(ui::DBGrid* g, const char* campo) {
    QStringList r;
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    // An unbound grid or a closed query gives this marker, while an open query without rows gives
    // an empty string, so a caller can tell a grid that lost its data from one showing an empty
    // table.
    if (!q || !q->Active()) return QStringLiteral("<solta>");
    for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(QLatin1String(campo)).AsString();
    // Reading moves the data set's own cursor, so it is put back on the first row; a test that
    // needs another current row must move there after calling this.
    q->First();
    return r.join(QLatin1Char('|'));
}

// Chooses by the button's visible text and through click(), so the page's handlers run as they
// would for a user. When no button carries the text nothing is clicked and nothing fails here; the
// checks that follow have to catch it.
void Escolhe(QGroupBox* grupo, const QString& item) {
    for (QRadioButton* b : grupo->findChildren<QRadioButton*>())
        if (b->text() == item) b->click();
}

// The values of a column over the whole data set, sorted.
QString Ordenada(ui::DBGrid* g, const char* campo) {
    // Empty values are dropped and the rest are sorted as text, so "10" would come before "9". Use
    // it where the order of the rows is not part of what is tested, and Coluna where it is. The
    // marker of an unbound grid passes through unchanged.
    QStringList r = Coluna(g, campo).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    r.sort();
    return r.join(QLatin1Char('|'));
}

// Fixture of both anticipation worksheets. Products M1 and M2 are linked to a register entry with
// an MVA and belong to the total worksheet; N1 to N3 are linked to one without and belong to the
// partial worksheet.
class Planilhas : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the inserts would go on after a failed start.
        if (HasFatalFailure()) return;
        // MATCHING on SIGLA makes this work whether or not the state is already there, and in both
        // cases leaves its interstate rate at 7, which the sums worked out below rely on.
        Sql(QStringLiteral("UPDATE OR INSERT INTO AA_009CAD_UF (SIGLA, NOME, ALIQUOTA_INTER) VALUES ('SP', 'SAO PAULO', 7) "
                           "MATCHING (SIGLA)"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (1, 1, 'MVA TESTE', 40)"));
        // COD_MVA is what separates the two register entries: this one points at the 40 % row
        // above, the next one has NULL. Both have the same rate of 18.
        Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, ALIQUOTA, COD_MVA) VALUES (1, 'COM MVA', 18, 1)"));
        Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, ALIQUOTA, COD_MVA) VALUES (2, 'SEM MVA', 18, NULL)"));
        // The counter runs on through both loops, so the five links get CODIGO 1 to 5 without a
        // clash.
        int v = 0;
        for (const char* cprod : {"M1", "M2"})
            Sql(QStringLiteral("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (%1, 1, "
                               "44555666000177, '%2')").arg(++v).arg(QLatin1String(cprod)));
        for (const char* cprod : {"N1", "N2", "N3"})
            Sql(QStringLiteral("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (%1, 2, "
                               "44555666000177, '%2')").arg(++v).arg(QLatin1String(cprod)));
        // A note of the exercise and one of the next year, both from SP.
        const char* const notas[][2] = {{"1", "2010-03-10"}, {"2", "2011-02-01"}};
        // CODIGONFE, ID and NNF all come from the same number, so note 2 is NFe2. Its date in 2011
        // keeps it out of the worksheets.
        for (const auto& n : notas) {
            Sql(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, TPNF, DEMI, NNF) VALUES (%1, 1, "
                               "'NFe%1', '1', '%2', '%1')").arg(QLatin1String(n[0]), QLatin1String(n[1])));
            Sql(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME, UF) VALUES (%1, '44555666000177', "
                               "'FORNECEDOR', 'SP')").arg(QLatin1String(n[0])));
        }
        // Worked by hand (MVA 40 %, internal rate 18 %, interstate 7 %):
        // total worksheet  M1 100,00 -> 140,00 x 18 % - 7,00 = 18,20
        //                  M2  50,00 ->  70,00 x 18 % - 3,50 =  9,10   sum 27,30
        // partial worksheet N1 10,00 x 11 % = 1,10; N2 25,00 -> 2,75;
        //                   N3 0,10 -> 0,011, 0,01 to the cent   sum 3,86
        const char* const itens[][3] = {{"1", "M1", "100.00"}, {"1", "M2", "50.00"}, {"1", "N1", "10.00"},
                                        {"1", "N2", "25.00"},  {"1", "N3", "0.10"},  {"2", "M1", "1000.00"},
                                        {"2", "N1", "1000.00"}};
        // Items are numbered 1 to 7 across both notes. The two of note 2 are worth 1000,00 each,
        // so a worksheet that let the next year in would be far off: M1 alone would add 252,00 -
        // 70,00 = 182,00 to the total one, and N1 would add 110,00 to the partial one.
        int i = 0;
        for (const auto& it : itens)
            Sql(QStringLiteral("INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, CPROD, XPROD, NCM, VPROD, VFRETE, "
                               "VDESC) VALUES (%1, %2, 0, '%3', 'ITEM %3', '1000', %4, 0, 0)")
                    .arg(++i)
                    .arg(QLatin1String(it[0]), QLatin1String(it[1]), QLatin1String(it[2])));
    }
    // Name of the page showing inside TabSheet9, which PaginaAtual does not tell: both worksheets
    // report TabSheet9 there and differ only here.
    QString SubPagina9() {
        return w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab9"))->ActivePage()->objectName();
    }
};

TEST_F(Planilhas, CalculaSumsEachWorksheetExactlyInCentsAndLeavesTheFirstRowCurrent) {
    const struct {
        const char* handler;
        ui::DBGrid* grade;
        QPushButton* calcula;
        QLineEdit* total;
        const char* pagina;
        const char* itens;
        const char* soma;
    } casos[] = {
        {"PlanilhaAntecipaoTributria1Click", w->DBGrid14, w->Button42, w->Edit19, "TabSheet9_2", "M1|M2", "27,30"},
        {"PlanilhaAntecipacaoParcial1Click", w->DBGrid15, w->Button40, w->Edit18, "TabSheet9_3", "N1|N2|N3", "3,86"},
    };
    // The first worksheet is not left before the second is opened, so its query stays taken; the
    // count of two after the loop depends on that.
    for (const auto& c : casos) {
        ASSERT_TRUE(w->ExecutaHandler(QString::fromLatin1(c.handler))) << c.handler;
        EXPECT_EQ(PaginaAtual(), "TabSheet9");
        EXPECT_EQ(SubPagina9(), c.pagina);
        EXPECT_EQ(Ordenada(c.grade, "CPROD"), c.itens) << c.handler;
        // Ordenada has just put the cursor on the first row, so it is moved to the last one here.
        // Otherwise the check that RecNo is 1 after the calculation would hold even if the button
        // never moved the cursor back.
        c.grade->DataSet()->Last();
        c.calcula->click();
        EXPECT_EQ(c.total->text(), c.soma) << c.handler;
        EXPECT_EQ(c.grade->DataSet()->RecNo(), 1) << c.handler;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 2);
    // Each worksheet has its own return button, and each gives back one query: the count goes from
    // 2 to 1 and then to 0.
    w->BitBtn12->click();
    EXPECT_EQ(dm.pool().Ocupados(), 1);
    w->BitBtn13->click();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_EQ(PaginaAtual(), "TabSheet6");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(Planilhas, ExportaHtmlWritesTheWorksheetWithItsTitleAndCancelWritesNothing) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("PlanilhaAntecipaoTributria1Click")));
    const QString arquivo = pasta.file(QStringLiteral("planilha.html"));
    // An empty name stands for a cancelled save dialog, after which no file may exist.
    dialogos.answerSaveFile(QString());
    w->Button41->click();
    EXPECT_FALSE(QFile::exists(arquivo));
    // Two answers are queued because the export asks twice: first for the file name, then a
    // question that is answered with No.
    dialogos.answerSaveFile(arquivo).answerNo();  // not shown afterwards
    w->Button41->click();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray html = f.readAll();
    EXPECT_TRUE(html.contains("Tabela exportada"));
    // The text is cut right after "em", so the check does not depend on what the export writes
    // there.
    EXPECT_TRUE(html.contains(" de 11222333000181 exportada em ")) << html.constData();
    EXPECT_TRUE(html.contains("M1"));
    EXPECT_TRUE(html.contains("M2"));
    // N1 has an item in the same note, but belongs to the partial worksheet and must not leak into
    // this export.
    EXPECT_FALSE(html.contains("N1"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Adds no links or items to the base fixture, so the worksheet opens without rows.
class PlanilhaVazia : public Bancada {};

// With no rows to add up, the total must still be written as a formatted zero instead of leaving
// the box blank.
TEST_F(PlanilhaVazia, CalculaOnAnEmptyWorksheetWritesZero) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("PlanilhaAntecipacaoParcial1Click")));
    w->Button40->click();
    EXPECT_EQ(w->Edit18->text(), "0,00");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Fixture of the documents and collections pages. Nearly every table gets a row of the
// establishment, 290000001, beside one of another taxpayer, 290000002, so a missing filter shows
// up as an extra value.
class DocumentosArrecadacao : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        if (HasFatalFailure()) return;
        SqlApl("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO) VALUES ('A-1', 290000001)");
        SqlApl("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO) VALUES ('A-2', 290000002)");
        // The document rows are inserted without a registration, so they can be tied to a taxpayer
        // only through NUM_AIDF: series U belongs to the establishment because A-1 does. The
        // history pair below works the same way, with X reached through H-1.
        SqlApl("INSERT INTO ZUF_AIDF_DOC (NUM_AIDF, SERIE) VALUES ('A-1', 'U')");
        SqlApl("INSERT INTO ZUF_AIDF_DOC (NUM_AIDF, SERIE) VALUES ('A-2', 'D')");
        SqlApl("INSERT INTO ZUF_AIDF_HIST (NUM_AIDF, INSCRICAO) VALUES ('H-1', 290000001)");
        SqlApl("INSERT INTO ZUF_AIDF_HIST (NUM_AIDF, INSCRICAO) VALUES ('H-2', 290000002)");
        SqlApl("INSERT INTO ZUF_AIDF_DOC_HIST (NUM_AIDF, SERIE) VALUES ('H-1', 'X')");
        SqlApl("INSERT INTO ZUF_AIDF_DOC_HIST (NUM_AIDF, SERIE) VALUES ('H-2', 'Y')");
        // The same table is also filled in the other database, with B numbers instead of A, so the
        // value in a grid tells which of the two it was read from.
        Sql(QStringLiteral("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO) VALUES ('B-1', 290000001)"));
        Sql(QStringLiteral("INSERT INTO ZUF_AIDF (NUMERO_AIDF, INSCRICAO) VALUES ('B-2', 290000002)"));
        // DATA1 is given as day/month/year. DAEs 1 and 2 are the same taxpayer's and differ by
        // year, which lets the current year option be checked apart from the taxpayer filter.
        SqlApl("INSERT INTO ZUF_DAE (CODDAE, INSCRICAO, DATA1, VALOR_PRINC) VALUES (1, 290000001, '15/03/2010', 10)");
        SqlApl("INSERT INTO ZUF_DAE (CODDAE, INSCRICAO, DATA1, VALOR_PRINC) VALUES (2, 290000001, '15/03/2011', 20)");
        // Belongs to the other taxpayer and is expected in none of the cases, not even with every
        // taxpayer chosen.
        SqlApl("INSERT INTO ZUF_DAE (CODDAE, INSCRICAO, DATA1, VALOR_PRINC) VALUES (3, 290000002, '10/01/2010', 30)");
        SqlApl("INSERT INTO ZUF_CONTRIB_GR_REC (CODGRUPO, INSCRICAO) VALUES (5, 290000001)");
        SqlApl("INSERT INTO ZUF_CONTRIB_GR_REC (CODGRUPO, INSCRICAO) VALUES (6, 290000002)");
        SqlApl("INSERT INTO ZUF_CONTRIB_REC (CODGRUPO, INSCRICAO, CODRECEITA) VALUES (5, 290000001, 1145)");
        SqlApl("INSERT INTO ZUF_CONTRIB_REC (CODGRUPO, INSCRICAO, CODRECEITA) VALUES (6, 290000002, 1146)");
        // Only the establishment has a row here, so this grid reads "5" in every case of the
        // collections test.
        SqlApl("INSERT INTO ZUF_ARREC_CONTRIB_PGM (CODGRUPO, INSCRICAO) VALUES (5, 290000001)");
        SqlApl("INSERT INTO ZUF_DAE_HISTORICO (CODDAE, INSCRICAO, DATA1) VALUES (41, 290000001, '01/02/2010')");
        SqlApl("INSERT INTO ZUF_DAE_HISTORICO (CODDAE, INSCRICAO, DATA1) VALUES (42, 290000001, '01/02/2011')");
        // Another taxpayer's row dated 2010: it appears once every taxpayer is chosen and, unlike
        // 42, stays when the current year is chosen too.
        SqlApl("INSERT INTO ZUF_DAE_HISTORICO (CODDAE, INSCRICAO, DATA1) VALUES (43, 290000002, '05/05/2010')");
        // These rows carry a year and no registration, so only the year option changes what their
        // grid shows.
        SqlApl("INSERT INTO ZUF_ARR_P_INSP_SUBSEG (ANO) VALUES (2010)");
        SqlApl("INSERT INTO ZUF_ARR_P_INSP_SUBSEG (ANO) VALUES (2011)");
    }
};

TEST_F(DocumentosArrecadacao, FiscalDocumentsShowTheTaxpayersRowsAndReturnGivesBackAllSixQueries) {
    // The second round runs the menu entry with the page already open. The counts must stay at 1
    // and 5, which shows that the queries are used again and not taken anew on top of the first
    // six.
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ConsultasECFs1Click")));
        EXPECT_EQ(PaginaAtual(), "TabSheet9");
        EXPECT_EQ(dm.pool().Ocupados(), 1) << vez;
        EXPECT_EQ(dmApl.pool().Ocupados(), 5) << vez;
    }
    // Only the establishment's rows, in each of the six grids.
    const struct {
        int grade;
        const char* campo;
        const char* valores;
    } casos[] = {{0, "NUMERO_AIDF", "B-1"}, {1, "NUMERO_AIDF", "A-1"}, {2, "SERIE", "U"},
                 {3, "NUM_AIDF", "H-1"},    {4, "SERIE", "X"},         {5, "SERIE", "U"}};
    // Each grid holds a single expected row, so the unsorted Coluna is enough, and another
    // taxpayer's row would appear as a second value after '|'.
    for (const auto& c : casos)
        EXPECT_EQ(Coluna(w->GradesDocumentos[c.grade], c.campo), c.valores) << c.grade;
    QStringList rotulos;
    for (const char* n : {"Label80", "Label98", "Label99", "Label100", "Label101", "Label102"})
        rotulos << w->findChild<QLabel*>(QString::fromLatin1(n))->text();
    EXPECT_EQ(rotulos, (QStringList{"AIDF CONTRIBUINTE", "AIDFs", "AIDFs DOC.", "AIDFs HIST.", "AIDFS HIST. DOC.",
                                    "AIDFS DOC. formato 2"}));
    EXPECT_TRUE(w->Label29->text().contains(QStringLiteral("ALFA")));
    // One button has to give back the queries of both pools: the one of dm and the five of dmApl.
    w->BitBtn16->click();
    EXPECT_EQ(PaginaAtual(), "TabSheet6");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(DocumentosArrecadacao, CollectionsFollowTodosAndAnoAtualAndReturnGivesBackAllSixQueries) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ArrecadacaoContribAtual1Click")));
    EXPECT_EQ(PaginaAtual(), "TabSheet9");
    // Expected values per combination of the two boxes, one column for each grid in the order of
    // GradesArrecadacao. The current year here is 2010, so the history "41|42" shrinks to "41",
    // and with every taxpayer "41|42|43" becomes "41|43".
    const struct {
        bool todos, ano;
        const char* grupos;    // DBGrid21
        const char* receitas;  // DBGrid22
        const char* pgm;       // DBGrid23
        const char* historico; // DBGrid24
        const char* daes;      // DBGrid25
        const char* porte;     // DBGrid26
    } casos[] = {
        {false, false, "5", "1145", "5", "41|42", "1|2", "2010|2011"},
        {false, true, "5", "1145", "5", "41", "1", "2010"},
        // Every taxpayer; the DAEs fall back to the company's registration.
        {true, false, "5|6", "1145|1146", "5", "41|42|43", "1|2", "2010|2011"},
        {true, true, "5|6", "1145|1146", "5", "41|43", "1", "2010"},
    };
    for (const auto& c : casos) {
        // A click toggles the box and runs its handler, so it is made only when the state differs
        // from the wanted one. Going from the second case to the third therefore clicks both
        // boxes.
        if (w->CheckBox36->isChecked() != c.todos) w->CheckBox36->click();
        if (w->CheckBox38->isChecked() != c.ano) w->CheckBox38->click();
        const auto& g = w->GradesArrecadacao;
        const QStringList obtidos{Ordenada(g[0], "CODGRUPO"), Ordenada(g[1], "CODRECEITA"), Ordenada(g[2], "CODGRUPO"),
                                  Ordenada(g[3], "CODDAE"),   Ordenada(g[4], "CODDAE"),     Ordenada(g[5], "ANO")};
        EXPECT_EQ(obtidos, (QStringList{c.grupos, c.receitas, c.pgm, c.historico, c.daes, c.porte}))
            << c.todos << c.ano;
        // Changing the filters must run the same six queries again, so the count is checked after
        // every combination.
        EXPECT_EQ(dmApl.pool().Ocupados(), 6);
    }
    w->BitBtn17->click();
    EXPECT_EQ(PaginaAtual(), "TabSheet6");
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Fixture of the service orders page: two orders of the establishment with different scripts, and
// one of another taxpayer.
class OrdensServico : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        if (HasFatalFailure()) return;
        for (const char* os : {"71", "72"})
            Sql(QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (%1, 290000001, 1)")
                    .arg(QLatin1String(os)));
        // Must never show up in the grid, which is expected to hold just 71 and 72.
        Sql(QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (73, 290000002, 1)"));
        // Order 71 gets two scripts and 72 one, with no code in common, so scripts left over from
        // the order opened before would be noticed.
        const char* const roteiros[][2] = {{"71", "101"}, {"71", "102"}, {"72", "201"}};
        for (const auto& r : roteiros)
            Sql(QStringLiteral("INSERT INTO OS_CONTRIB_OS_ROT_SUGERIDO (OS, INSCRICAO, COD_GRUPO_ROTEIRO, COD_ROTEIRO, "
                               "CODIGOIMP) VALUES (%1, 290000001, 'G', %2, 1)")
                    .arg(QLatin1String(r[0]), QLatin1String(r[1])));
    }
    // Name of the page showing inside TabSheet4: TabSheet4_1 has the orders, TabSheet4_2 the
    // scripts of one order.
    QString Sub4() { return w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab4"))->ActivePage()->objectName(); }
};

TEST_F(OrdensServico, TheScriptsFollowTheOrderDoubleClickedAndBothReturnsGiveTheirQueriesBack) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ConsultaOSrelativaaestecontribuinte1Click")));
    EXPECT_EQ(PaginaAtual(), "TabSheet4");
    EXPECT_EQ(Sub4(), "TabSheet4_1");
    EXPECT_EQ(Ordenada(w->DBGrid6, "OS"), "71|72");
    EXPECT_TRUE(w->Label7->text().contains(QStringLiteral("ALFA")));

    const struct {
        const char* os;
        const char* roteiros;
    } casos[] = {{"71", "101|102"}, {"72", "201"}};
    for (const auto& c : casos) {
        fb::Query* q = w->DBGrid6->DataSet();
        // Makes the wanted order the current row, which is what the double click goes by; Ordenada
        // above left the cursor on the first row.
        ASSERT_TRUE(q->Locate(QStringLiteral("OS"), QVariant(QString::fromLatin1(c.os))));
        w->DBGrid6DblClick();
        EXPECT_EQ(Sub4(), "TabSheet4_2");
        EXPECT_EQ(Ordenada(w->DBGrid4, "COD_ROTEIRO"), c.roteiros) << c.os;
        EXPECT_EQ(dm.pool().Ocupados(), 2);
        // This return gives back only the query of the scripts. The one of the orders stays open,
        // because the next round needs it to locate its row.
        w->BitBtn4->click();
        EXPECT_EQ(Sub4(), "TabSheet4_1");
        EXPECT_EQ(dm.pool().Ocupados(), 1);
    }
    w->BitBtn3->click();
    EXPECT_EQ(PaginaAtual(), "TabSheet6");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

class Esc : public Bancada {};

// Runs on the base fixture without extra rows, since only the way out of each page matters here.
TEST_F(Esc, EscOnEachQueryPageGoesHomeAndGivesItsQueriesBack) {
    for (const char* handler : {"PlanilhaAntecipaoTributria1Click", "PlanilhaAntecipacaoParcial1Click",
                                "ConsultasECFs1Click", "ArrecadacaoContribAtual1Click",
                                "ConsultaOSrelativaaestecontribuinte1Click", "ECFsdoContribuinteAtual1Click",
                                "CadastrodeECFs1Click", "Button1Click"}) {
        ASSERT_TRUE(w->ExecutaHandler(QString::fromLatin1(handler))) << handler;
        // Makes sure the handler really left the home page; if it had not, the check after Esc
        // would pass without Esc having done anything.
        EXPECT_NE(PaginaAtual(), "TabSheet6") << handler;
        w->TeclaEsc();
        EXPECT_EQ(PaginaAtual(), "TabSheet6") << handler;
        // Both pools are checked after every page, so a query that was kept is blamed on the
        // handler that took it.
        EXPECT_EQ(dm.pool().Ocupados(), 0) << handler;
        EXPECT_EQ(dmApl.pool().Ocupados(), 0) << handler;
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Fixture of the ECF page. The brands differ between the two databases, so the text in a grid
// shows which one it came from.
class PaginaEcfs : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        if (HasFatalFailure()) return;
        // The establishment (IE 290000001) has two ECFs, another taxpayer one.
        SqlApl("INSERT INTO ZUF_ECF_MARCA_EQUIP (CODIGO, DESCRICAO) VALUES (7, 'BEMATECH')");
        SqlApl("INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO, COD_MARCA) VALUES (1, 'BE0001', 7)");
        SqlApl("INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO, COD_MARCA) VALUES (2, 'BE0002', 7)");
        // The other taxpayer's ECF, with no brand at all.
        SqlApl("INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO, COD_MARCA) VALUES (3, 'XX0003', NULL)");
        // Order number 2 is inserted before number 1 on purpose for the test of the order: rows
        // shown as they were inserted would read "2|1".
        SqlApl("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM) VALUES (290000001, 2, 2)");
        SqlApl("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM) VALUES (290000001, 1, 1)");
        SqlApl("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM) VALUES (290000002, 3, 1)");
        // The audit database's own copies, read by the free views.
        Sql(QStringLiteral("INSERT INTO ZUF_ECF_MARCA_EQUIP (CODIGO, DESCRICAO) VALUES (5, 'DARUMA')"));
        Sql(QStringLiteral("INSERT INTO ZUF_ECF_MARCA_EQUIP (CODIGO, DESCRICAO) VALUES (6, 'EPSON')"));
        Sql(QStringLiteral("INSERT INTO ZUF_ECF_CLASSE_EQUIP (CODIGO, DESCRICAO) VALUES (9, 'ECF-IF')"));
    }
    int OcupadosApl() { return dmApl.pool().Ocupados(); }
    int OcupadosAud() { return dm.pool().Ocupados(); }
    // Joins the names of the outer and the inner page, as in TabSheet9/TabSheet9_5_1 style with
    // '/' between them, so one comparison covers both levels.
    QString SubPagina() {
        auto* c = w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab9"));
        auto* c5 = w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab9_5"));
        return c->ActivePage()->objectName() + QLatin1Char('/') + c5->ActivePage()->objectName();
    }
};

TEST_F(PaginaEcfs, MenuEntryShowsTheEcfsOfTheEstablishmentInOrderAndReturnGivesEveryQueryBack) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ECFsdoContribuinteAtual1Click")));
    EXPECT_EQ(PaginaAtual(), "TabSheet9");
    EXPECT_EQ(SubPagina(), "TabSheet9_5/TabSheet9_5_1");
    // Only the establishment's two, by order number, each with its brand.
    EXPECT_EQ(Coluna(w->DBGrid17, "NUM_ORDEM"), "1|2");
    EXPECT_EQ(Coluna(w->DBGrid17, "NUMERO"), "BE0001|BE0002");
    EXPECT_EQ(Coluna(w->DBGrid17, "MARCA"), "BEMATECH|BEMATECH");
    EXPECT_EQ(OcupadosApl(), 1);

    // Running the entry again rebinds the grid instead of taking a second query.
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ECFsdoContribuinteAtual1Click")));
    EXPECT_EQ(OcupadosApl(), 1);

    // The grid of the taxpayer's ECFs uses the dmApl pool, while each free view takes a query from
    // dm, hence two there after both choices.
    Escolhe(w->RadioGroup1, QStringLiteral("ZUF_ECF_MARCA_EQUIP"));
    Escolhe(w->RadioGroup2, QStringLiteral("ZUF_ECF_CLASSE_EQUIP"));
    EXPECT_EQ(OcupadosAud(), 2);
    w->BitBtn15->click();
    EXPECT_EQ(PaginaAtual(), "TabSheet6");
    EXPECT_EQ(OcupadosApl(), 0);
    EXPECT_EQ(OcupadosAud(), 0);
    // Besides giving the query back, the return has to unbind the grid, which would otherwise keep
    // pointing at a query that the pool may hand to someone else.
    EXPECT_EQ(w->DBGrid17->dataSource(), nullptr);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(PaginaEcfs, RadioGroupsShowTheChosenTableOfTheAuditDatabase) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ECFsdoContribuinteAtual1Click")));
    const struct {
        QGroupBox* grupo;
        ui::DBGrid* grade;
        const char* tabela;
        const char* descricoes;
    } casos[] = {
        {w->RadioGroup1, w->DBGrid18, "ZUF_ECF_MARCA_EQUIP", "DARUMA|EPSON"},
        {w->RadioGroup2, w->DBGrid19, "ZUF_ECF_CLASSE_EQUIP", "ECF-IF"},
        {w->RadioGroup1, w->DBGrid18, "ZUF_ECF_MODELO_EQUIP", ""},  // an empty table: an empty grid
    };
    for (const auto& c : casos) {
        Escolhe(c.grupo, QString::fromLatin1(c.tabela));
        // For the empty table the expected text is "", not the marker of an unbound grid, so this
        // also proves that the grid is bound to an open query.
        EXPECT_EQ(Coluna(c.grade, "DESCRICAO"), QString::fromLatin1(c.descricoes)) << c.tabela;
    }
    // One query per grid, however often the choice changes.
    EXPECT_EQ(OcupadosAud(), 2);
    // Both groups offer the seven tables in the same order.
    QStringList itens1, itens2;
    // findChildren returns the buttons in the order of the child list, so the comparison covers
    // the order of the tables as well as their names.
    for (QRadioButton* b : w->RadioGroup1->findChildren<QRadioButton*>()) itens1 << b->text();
    for (QRadioButton* b : w->RadioGroup2->findChildren<QRadioButton*>()) itens2 << b->text();
    EXPECT_EQ(itens1, (QStringList{"ZUF_ECF_EQUIP", "ZUF_ECF_CONTRIB_EQUIP", "ZUF_ECF_ATEST_INTERV",
                                   "ZUF_ECF_CLASSE_EQUIP", "ZUF_ECF_MARCA_EQUIP", "ZUF_ECF_VER_TIPO_EQUIP",
                                   "ZUF_ECF_MODELO_EQUIP"}));
    EXPECT_EQ(itens2, itens1);
}

TEST_F(PaginaEcfs, RadioGroupWithNothingChosenAsksForAChoiceAndLeavesItsGridAlone) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ECFsdoContribuinteAtual1Click")));
    // The handlers are called directly because clicking a button would itself make a choice. Each
    // must then give its message, take no query and bind nothing.
    w->RadioGroup1Click();
    w->RadioGroup2Click();
    EXPECT_EQ(Mensagens(), (QStringList{"seleciona uma das opções disponibilizadas",
                                        "seleciona uma das opções disponibilizadas"}));
    EXPECT_EQ(w->DBGrid18->dataSource(), nullptr);
    EXPECT_EQ(w->DBGrid19->dataSource(), nullptr);
    EXPECT_EQ(OcupadosAud(), 0);
}

class VisorXml : public Bancada {};

TEST_F(VisorXml, OpensAFileIntoTheMemoAndReturnGoesToTheImportedNotesPageThenHome) {
    const QString arquivo = pasta.file(QStringLiteral("nota.xml"));
    {
        // The inner block ends the life of the file object, which closes it and puts its contents
        // on disk before the viewer reads it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?>\r\n<nfeProc>\r\n  <xNome>AÇÚCAR</xNome>\r\n</nfeProc>\r\n");
    }
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ExaminaXmlRequisitados1Click")));
    EXPECT_EQ(PaginaAtual(), "TabSheet5");

    dialogos.answerOpenFile(arquivo);
    w->Button14->click();
    EXPECT_EQ(w->Label11->text(), arquivo);
    // The memo's text has a plain LF where the file has CR LF, and the line end that closes the
    // file adds no empty line at the bottom.
    EXPECT_EQ(w->Memo4->toPlainText(),
              QStringLiteral("<?xml version=\"1.0\"?>\n<nfeProc>\n  <xNome>AÇÚCAR</xNome>\n</nfeProc>"));

    // Cancelling the dialog keeps what is shown.
    dialogos.answerOpenFile(QString());
    // The empty answer queued above stands for a cancelled dialog; the name and the text of the
    // previous file must both stay.
    w->Button14->click();
    EXPECT_EQ(w->Label11->text(), arquivo);
    EXPECT_TRUE(w->Memo4->toPlainText().contains(QStringLiteral("AÇÚCAR")));

    // The way home has two steps: this button leads to TabSheet1, and only the button there goes
    // back to TabSheet6.
    w->BitBtn5->click();
    EXPECT_EQ(PaginaAtual(), "TabSheet1");
    w->BitBtn1->click();
    EXPECT_EQ(PaginaAtual(), "TabSheet6");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Files that are not whole XML texts: a NUL (a PNG among them) is refused
// naming its line and what is shown stays; a file of nothing or of CRs says
// so; LF CR ends one line; a last line without its end and a line wider
// than a window's are shown whole, a line of megabytes in part, saying so.
// The viewer stays read-only.
TEST_F(VisorXml, AFileWithANulIsRefusedNamingTheLineAndAnyOtherTextIsShownWhole) {
    // Text put into the viewer before each case; finding it afterwards means that the file
    // replaced nothing.
    const QString antes = QStringLiteral("<anterior/>");
    const QString arquivo = pasta.file(QStringLiteral("caso.xml"));
    const QString linhaLonga = QStringLiteral("<a>") + QString(5000000, QLatin1Char('x')) + QStringLiteral("</a>");
    const QString linhaLarga = QStringLiteral("<a>") + QString(60000, QLatin1Char('x')) + QStringLiteral("</a>");
    // What a box the user reads shows of a line it cannot hold.
    QPlainTextEdit emParte;
    ui::PoeTextoEditavel(&emParte, linhaLonga);
    // The case of 5 MB compares the viewer with what this box shows, so it says something only if
    // the box really holds the line in part.
    ASSERT_FALSE(ui::TextoInteiro(&emParte));
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString erro;      // the refusal, when there is one
        QString mensagem;  // what is said otherwise
        QString mostrado;  // the viewer's text after it
    };
    const Caso casos[] = {
        {"NUL", QByteArray("<nfe>\r\n<x>1#2</x>\r\n</nfe>").replace('#', '\0'),
         QStringLiteral("arquivo ") + arquivo + QStringLiteral(" recusado, não é um texto xml: linha 2: byte NUL na posição 5"),
         QString(), antes},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n###\rIHDR##\x01#").replace('#', '\0'),
         QStringLiteral("arquivo ") + arquivo + QStringLiteral(" recusado, não é um texto xml: linha 3: byte NUL na posição 1"),
         QString(), antes},
        {"empty", QByteArray(), QString(), QStringLiteral("arquivo ") + arquivo + QStringLiteral(" vazio: nada a mostrar"), antes},
        {"3000 CRs", QByteArray(3000, '\r'), QString(),
         QStringLiteral("arquivo ") + arquivo + QStringLiteral(" vazio: nada a mostrar"), antes},
        {"LF CR", "\xEF\xBB\xBF<nfe>\n\r<v>1234,56</v>\n\r</nfe>\n\r", QString(), QString(),
         QStringLiteral("<nfe>\n<v>1234,56</v>\n</nfe>")},
        {"last line without its end", "<nfe>\r\n<v>1234,5", QString(), QString(), QStringLiteral("<nfe>\n<v>1234,5")},
        {"a line of 60000 characters", linhaLarga.toUtf8(), QString(), QString(), linhaLarga},
        {"a line of 5 MB", linhaLonga.toUtf8(), QString(), QString(), emParte.toPlainText()},
    };
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ExaminaXmlRequisitados1Click")));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case starts from the same text and an empty name, so nothing shown by the case
        // before can pass for this one's result.
        w->Memo4->setPlainText(antes);
        w->Label11->clear();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        // Closed before the click, so that the viewer finds all the bytes on disk.
        f.close();
        // Drops the errors and messages of the previous case, since the lists below must match
        // exactly; the answer for the dialog is queued only after that.
        dialogos.clear();
        dialogos.answerOpenFile(arquivo);
        w->Button14->click();
        EXPECT_EQ(Erros(), c.erro.isEmpty() ? QStringList() : QStringList{c.erro});
        EXPECT_EQ(Mensagens(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        // Compared inside EXPECT_TRUE so that a failure prints at most 200 characters; EXPECT_EQ
        // would print both texts, which run to megabytes in the last case.
        EXPECT_TRUE(w->Memo4->toPlainText() == c.mostrado) << w->Memo4->toPlainText().left(200).toStdString();
        EXPECT_TRUE(w->Memo4->isReadOnly());
        // The name is shown only together with the file's text: after a refused or empty file the
        // label stays blank.
        EXPECT_EQ(w->Label11->text(), c.mostrado == antes ? QString() : arquivo);
    }
}

TEST_F(VisorXml, AFileThatCannotBeReadIsReportedAndChangesNothing) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ExaminaXmlRequisitados1Click")));
    // The folder is there but this file was never created, so opening it fails. Exactly one error
    // is expected, and the page stays open with its label and memo still empty.
    dialogos.answerOpenFile(pasta.file(QStringLiteral("nao_existe.xml")));
    w->Button14->click();
    EXPECT_EQ(Erros().size(), 1);
    EXPECT_TRUE(w->Label11->text().isEmpty());
    EXPECT_TRUE(w->Memo4->toPlainText().isEmpty());
    EXPECT_EQ(PaginaAtual(), "TabSheet5");
}

}  // namespace
