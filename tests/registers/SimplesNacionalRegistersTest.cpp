// The Simples Nacional tables of the register window on a temporary
// application database: going down the four levels and editing each, the
// rates typed as percentages, the grade view of a table, and the TXT, CSV
// and grade transfers.

#include "GravacaoQueFalha.h"
#include "RegisterFixture.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadastrosApl.h"
#include "text/Cp1252.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <functional>
#include <memory>

using registros::CadastroPagina;

namespace {

// Reads raw bytes, so comparisons cover line ends and encoding too. A file that cannot be opened
// gives a marker text, which keeps a missing file from being taken for an empty one.
QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// Writes the text in code page 1252 and without Qt's text mode, so "\n" and "\r\n" reach the disk
// exactly as the test wrote them. The file is closed on return, before the window reads it.
void Grava(const QString& caminho, const QString& texto) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text::Cp1252::encode(texto));
}

// Takes column before row, the reverse of QTableWidget::item. A cell that was never given an item
// counts as empty text.
QString Texto(const QTableWidget* g, int coluna, int linha) {
    const QTableWidgetItem* i = g->item(linha, coluna);
    return i ? i->text() : QString();
}

QStringList LinhaDaGrade(const QTableWidget* g, int linha) {
    QStringList r;
    for (int c = 0; c < g->columnCount(); ++c) r << Texto(g, c, linha);
    return r;
}

// The question asked before an added row is saved. The test compares the whole text, so it must
// match the window's wording exactly.
const char* const kConfirmaInclusao = "você está propondo uma ADICIONA DADOS. Confirma esta operação?";

// Fixture that owns the window and drives it through its click handlers. The helpers seed the four
// tables, walk down the levels and read the stored rows back as text, so that one comparison
// covers a whole tree.
class SimplesNacionalRegisters : public RegisterTest {
protected:
    // The window is created after the base SetUp and destroyed before the base TearDown, so it
    // never outlives the database the base provides.
    void SetUp() override {
        RegisterTest::SetUp();
        w = std::make_unique<TFrCadastrosApl>();
    }
    void TearDown() override {
        w.reset();
        RegisterTest::TearDown();
    }
    // Sets the last value used by the four generators, not the next one. After Geradores(2, 40,
    // 60, 80) the next table gets key 41, the next band 61 and the next rate 81.
    void Geradores(int vig, int tab, int faixa, int aliq) {
        Sql("SET GENERATOR GEN_AA010_SN_VIGENCIAS TO " + QString::number(vig));
        Sql("SET GENERATOR GEN_AA011_SN_VIGTABELAS TO " + QString::number(tab));
        Sql("SET GENERATOR GEN_AA012_SN_FAIXAS TO " + QString::number(faixa));
        Sql("SET GENERATOR GEN_AA013_SN_ALIQUOTAS TO " + QString::number(aliq));
    }
    // Validity 3 with table 5 (band 9: ALIQ_SN 0.04, ALIQ_ICMS 0.0136).
    void Vigencia3() {
        // DATAFIM and the CONTROLE columns stay NULL to cover optional fields. LEGISLACAO contains
        // a semicolon, which is also the separator of the transfer files, so an export has to
        // quote it.
        Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO, DATAINICIO, DATAFIM, LEGISLACAO, CONTROLE) "
            "VALUES (3, 'ANEXOS 2018', '2018-01-01', NULL, 'LC 155/2016; Res. CGSN 140', NULL)");
        Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO, OBS, CONTROLE) "
            "VALUES (5, 3, 'ANEXO I', 'COMERCIO', NULL)");
        Sql("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL, CONTROLE) "
            "VALUES (9, 5, 0, 180000, NULL)");
        Sql("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA, CONTROLE) "
            "VALUES (21, 9, 'ALIQ_SN', 0.04, NULL)");
        Sql("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA, CONTROLE) "
            "VALUES (22, 9, 'ALIQ_ICMS', 0.0136, NULL)");
    }
    // Goes down to the rows given (1-based positions in each grid); 0 stops.
    void Desce(int vigencia, int tabela = 0, int faixa = 0) {
        // The double-click handlers act on the current row of the level above, so setRecNo has to
        // come before the handler. Desce(1, 1) therefore ends on the bands of the first table of
        // the first validity.
        w->PreparaTelaSnVigencias(QString());
        w->PaginaSnVigencias->Dados()->setRecNo(vigencia);
        w->DBGrid43DblClick();
        if (!tabela) return;
        w->PaginaSnVigTabelas->Dados()->setRecNo(tabela);
        w->DBGrid44DblClick();
        if (!faixa) return;
        w->PaginaSnFaixas->Dados()->setRecNo(faixa);
        w->DBGrid45DblClick();
    }
    // A validity and everything under it, as "V|...", "T|...", "F|...",
    // "A|..." lines (rates in ten-thousandths, NULL as "-").
    QStringList Arvore(int vigencia) {
        const QString v = QString::number(vigencia);
        // In SQL, joining text with NULL gives NULL, so each optional column is replaced by "-"
        // first. The validity's DESCRICAO has no such replacement and must be filled in the rows
        // read here.
        QStringList r = Coluna("SELECT 'V|' || DESCRICAO || '|' || COALESCE(CAST(DATAINICIO AS VARCHAR(10)), '-') || '|' || "
                               "COALESCE(CAST(DATAFIM AS VARCHAR(10)), '-') || '|' || COALESCE(LEGISLACAO, '-') || '|' || "
                               "COALESCE(CAST(CONTROLE AS VARCHAR(10)), '-') L FROM AA010_SN_VIGENCIAS WHERE CODIGO = " + v,
                               "L");
        // Children are followed by their parent's key and listed in key order, so the result has a
        // fixed order and shows whether rows hang under the right parent. The keys themselves are
        // left out, which lets an original and its import compare equal.
        for (const QString& t : Coluna("SELECT CODIGO FROM AA011_SN_VIGTABELAS WHERE COD_VIGENCIA = " + v + " ORDER BY CODIGO",
                                       "CODIGO")) {
            r << Valor("SELECT 'T|' || COALESCE(DESCRICAO, '-') || '|' || COALESCE(OBS, '-') || '|' || "
                       "COALESCE(CAST(CONTROLE AS VARCHAR(10)), '-') L FROM AA011_SN_VIGTABELAS WHERE CODIGO = " + t,
                       "L");
            for (const QString& f : Coluna("SELECT CODIGO FROM AA012_SN_FAIXAS WHERE COD_VIGTABELA = " + t + " ORDER BY CODIGO",
                                           "CODIGO")) {
                r << Valor("SELECT 'F|' || CAST(LIMITE_INICIAL AS VARCHAR(20)) || '|' || CAST(LIMITE_FINAL AS VARCHAR(20)) "
                           "|| '|' || COALESCE(CAST(CONTROLE AS VARCHAR(10)), '-') L FROM AA012_SN_FAIXAS WHERE CODIGO = " + f,
                           "L");
                // Multiplying by 10,000 turns a rate with four decimals into a whole number,
                // 0.0136 into 136, so the comparison does not depend on how decimals are printed.
                r << Coluna("SELECT 'A|' || DESCRICAO || '|' || COALESCE(CAST(CAST(ALIQUOTA * 10000 AS INTEGER) AS VARCHAR(10)), "
                            "'-') || '|' || COALESCE(CAST(CONTROLE AS VARCHAR(10)), '-') L FROM AA013_SN_ALIQUOTAS "
                            "WHERE COD_FAIXA = " + f + " ORDER BY CODIGO",
                            "L");
            }
        }
        return r;
    }
    // Rows in the four tables together. In a test that seeds nothing, 0 proves that a refused
    // import left nothing at any level.
    int Linhas() {
        return Conta("AA010_SN_VIGENCIAS") + Conta("AA011_SN_VIGTABELAS") + Conta("AA012_SN_FAIXAS") +
               Conta("AA013_SN_ALIQUOTAS");
    }
    std::unique_ptr<TFrCadastrosApl> w;
};

// The tree Vigencia3 inserts, as Arvore prints it. The ALIQ_ICMS line must stay last, because the
// test of the cut file uses the first four lines as its expected result.
const QStringList kArvore3{"V|ANEXOS 2018|2018-01-01|-|LC 155/2016; Res. CGSN 140|-", "T|ANEXO I|COMERCIO|-",
                           "F|0.00|180000.00|-", "A|ALIQ_SN|400|-", "A|ALIQ_ICMS|136|-"};

// ============================================================ the levels

TEST_F(SimplesNacionalRegisters, WalkingDownEachAddTakesItsParentAndParentsWithChildrenStay) {
    Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO, DATAINICIO, DATAFIM, LEGISLACAO, CONTROLE) "
        "VALUES (1, 'ANEXOS 2012', '2012-01-01', '2017-12-31', NULL, 7)");
    Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO, DATAINICIO, DATAFIM, LEGISLACAO, CONTROLE) "
        "VALUES (2, 'ANEXOS 2018', '2018-01-01', NULL, 'LC 155/2016', NULL)");
    // The first value matches the highest validity key already inserted. The other three are far
    // apart, so a key taken from the wrong generator would show.
    Geradores(2, 40, 60, 80);

    Desce(2);
    EXPECT_EQ(w->LabelVigTab1->text(), "(2) ANEXOS 2018");
    // The validity has no end date, so the label stops after "a " and shows no date there.
    EXPECT_EQ(w->LabelVigTab2->text(), "de 01/01/2018 a ");
    w->Button81Click();
    CadastroPagina* tabelas = w->PaginaSnVigTabelas;
    EXPECT_EQ(tabelas->Edit("COD_VIGENCIA")->text(), "2");
    // The parent's key is filled in from the validity that was walked into, and the field is
    // disabled, so a new table cannot be moved under another validity from here.
    EXPECT_FALSE(tabelas->Edit("COD_VIGENCIA")->isEnabled());
    tabelas->Edit("DESCRICAO")->setText("ANEXO I");
    tabelas->Edit("OBS")->setText("COMERCIO");
    dialogs.answerYes();
    w->BitBtn88Click();
    EXPECT_EQ(dialogs.questions(), QStringList{kConfirmaInclusao});
    EXPECT_EQ(Valor("SELECT COD_VIGENCIA || '|' || DESCRICAO || '|' || OBS L FROM AA011_SN_VIGTABELAS WHERE CODIGO = 41", "L"),
              "2|ANEXO I|COMERCIO");

    w->DBGrid44DblClick();
    EXPECT_EQ(w->LabelTabFx1->text(), "(41) ANEXO I");
    EXPECT_EQ(w->LabelTabFx2->text(), "COMERCIO");
    w->Button84Click();
    CadastroPagina* faixas = w->PaginaSnFaixas;
    EXPECT_EQ(faixas->Edit("COD_VIGTABELA")->text(), "41");
    faixas->Edit("LIMITE_INICIAL")->setText("0");
    // Typed in the Brazilian form, with a point for thousands and a comma for decimals. It must be
    // stored as 180000.00.
    faixas->Edit("LIMITE_FINAL")->setText("180.000,00");
    dialogs.answerYes();
    w->BitBtn91Click();
    EXPECT_EQ(Valor("SELECT COD_VIGTABELA || '|' || LIMITE_FINAL L FROM AA012_SN_FAIXAS WHERE CODIGO = 61", "L"),
              "41|180000.00");

    // The band just saved is the one row of this grid, so it is also the current row the handler
    // goes into.
    w->DBGrid45DblClick();
    EXPECT_EQ(w->LabelFaixaAl->text(), "FAIXA de 0 a 180000");
    CadastroPagina* aliquotas = w->PaginaSnAliquotas;
    // Two rates are added so that one can be deleted next while the band still keeps a child for
    // the refusals further down.
    for (const char* nome : {"ALIQ_SN", "ALIQ_IPI"}) {
        w->Button87Click();
        EXPECT_EQ(aliquotas->Edit("COD_FAIXA")->text(), "61");
        aliquotas->Edit("DESCRICAO")->setText(nome);
        aliquotas->Edit("ALIQUOTA")->setText("4");
        dialogs.answerYes();
        w->BitBtn94Click();
    }
    EXPECT_EQ(Coluna("SELECT COD_FAIXA || '|' || DESCRICAO L FROM AA013_SN_ALIQUOTAS ORDER BY CODIGO", "L"),
              (QStringList{"61|ALIQ_SN", "61|ALIQ_IPI"}));
    // A rate always goes.
    aliquotas->Dados()->setRecNo(2);
    // The second rate, key 82, is deleted, which leaves key 81. A rate has no level below it, so
    // no child can hold it back.
    w->Button89Click();
    dialogs.answerYes();
    w->BitBtn94Click();
    EXPECT_EQ(Coluna("SELECT CODIGO FROM AA013_SN_ALIQUOTAS", "CODIGO"), QStringList{"81"});

    // Going back up, each parent that still has a child is refused with motive 1.
    struct Recusa {
        // One level's way back up and its delete and save handlers, held as member pointers so
        // that the same steps run for bands, tables and validities.
        void (TFrCadastrosApl::*retorna)();
        void (TFrCadastrosApl::*exclui)();
        void (TFrCadastrosApl::*salva)();
        const char* tabela;
    };
    // The order matters: it goes from the deepest level up, because each way back starts on the
    // page the previous entry reached. Starting with the validities would call handlers for pages
    // not yet returned to.
    const Recusa recusas[] = {
        {&TFrCadastrosApl::BitBtn93Click, &TFrCadastrosApl::Button86Click, &TFrCadastrosApl::BitBtn91Click, "AA012_SN_FAIXAS"},
        {&TFrCadastrosApl::BitBtn90Click, &TFrCadastrosApl::Button83Click, &TFrCadastrosApl::BitBtn88Click,
         "AA011_SN_VIGTABELAS"},
        {&TFrCadastrosApl::BitBtn87Click, &TFrCadastrosApl::Button80Click, &TFrCadastrosApl::BitBtn85Click,
         "AA010_SN_VIGENCIAS"},
    };
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.tabela);
        const int antes = Conta(r.tabela);
        (w.get()->*r.retorna)();
        // Forgets the earlier dialogs, so the message list compared below holds what this level's
        // refusal said and nothing from the level before.
        dialogs.clear();
        (w.get()->*r.exclui)();
        dialogs.answerYes();
        (w.get()->*r.salva)();
        EXPECT_EQ(dialogs.messages(), QStringList{"registro não pode ser excluido por motivo 1"});
        // The count is compared with the one taken before the attempt, because a message alone
        // would not prove that the row is still there.
        EXPECT_EQ(Conta(r.tabela), antes);
    }
}

TEST_F(SimplesNacionalRegisters, ClearedDatesAreNullAndEmptyGridsOpenNoPanel) {
    Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO, DATAINICIO, DATAFIM, LEGISLACAO, CONTROLE) "
        "VALUES (1, 'ANEXOS 2012', '2012-01-01', '2017-12-31', NULL, 7)");
    w->PreparaTelaSnVigencias(QString());
    w->Button79Click();
    CadastroPagina* vig = w->PaginaSnVigencias;
    EXPECT_EQ(vig->Edit("DATAINICIO")->text(), "01/01/2012");
    // An emptied date box has to be stored as NULL, not refused and not kept at its old value.
    vig->Edit("DATAINICIO")->clear();
    vig->Edit("DATAFIM")->clear();
    dialogs.answerYes();
    w->BitBtn85Click();
    // All conditions sit in the WHERE, so the answer "1" means that both dates are NULL and
    // CONTROLE kept its 7 through the save. Any miss gives "0".
    EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA010_SN_VIGENCIAS WHERE CODIGO = 1 AND DATAINICIO IS NULL AND DATAFIM IS "
                    "NULL AND CONTROLE = 7",
                    "N"),
              "1");

    // The validity has no tables: "Consulta" opens nothing, a double-click
    // does nothing at all.
    Desce(1);
    dialogs.clear();
    w->Button120Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
    EXPECT_TRUE(w->PaginaSnVigTabelas->Painel->isHidden());
    dialogs.clear();
    w->DBGrid44DblClick();
    // Nothing at all may be shown: neither a message nor a question. The band page still has no
    // data set afterwards, which shows that the handler stopped before preparing it.
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(relatos.isEmpty());
    EXPECT_EQ(w->PaginaSnFaixas->Dados(), nullptr);
}

// ================================================================ rates

TEST_F(SimplesNacionalRegisters, RatesAreTypedAndShownAsPercentagesAndStoredAsFractions) {
    Vigencia3();
    Geradores(3, 5, 9, 30);
    Desce(1, 1, 1);
    CadastroPagina* p = w->PaginaSnAliquotas;
    // What is typed, what must be stored and what must be shown again. An empty second field marks
    // a value that has to be refused.
    struct Caso {
        const char* digitado;
        const char* dezMilesimos;  // stored rate times 10,000; empty: refused
        const char* exibido;
    };
    // The typed percentage is divided by 100, and the column keeps four decimals. "1,36" becomes
    // 0.0136 and fits. "12,345" would need 0.12345, five decimals, so it is refused rather than
    // rounded.
    const Caso casos[] = {
        {"4", "400", "4"},       {"1,36", "136", "1,36"}, {"4,5", "450", "4,5"},
        {"12,345", "", ""},      {"0,045", "", ""},  // 0.00045 needs five decimals
    };
    // Follows the rate generator, which starts at 30. It goes up for accepted values alone, so "4"
    // is looked up under 31, "1,36" under 32 and "4,5" under 33.
    int codigo = 30;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        dialogs.clear();
        w->Button87Click();
        p->Edit("DESCRICAO")->setText("ALIQ_SN");
        p->Edit("ALIQUOTA")->setText(c.digitado);
        if (!*c.dezMilesimos) {
            const int antes = Conta("AA013_SN_ALIQUOTAS");
            EXPECT_TRUE(TextoDaExcecao([&] { w->BitBtn94Click(); })
                            .startsWith(QStringLiteral("ERRO ROTINA FrCadastrosApl::BitBtn94: VALOR INVÁLIDO no campo "
                                                       "ALÍQUOTA: '") + c.digitado + "'"));
            // No question was asked, so the value is checked before the user is asked to confirm,
            // and the count below shows that no row was added.
            EXPECT_TRUE(dialogs.questions().isEmpty());
            EXPECT_EQ(Conta("AA013_SN_ALIQUOTAS"), antes);
            // Leaves the edit that the refused save kept open, so the next value starts from a new
            // add.
            w->BitBtn95Click();
            continue;
        }
        dialogs.answerYes();
        w->BitBtn94Click();
        ++codigo;
        const QString chave = QString::number(codigo);
        EXPECT_EQ(Valor("SELECT CAST(ALIQUOTA * 10000 AS INTEGER) N FROM AA013_SN_ALIQUOTAS WHERE CODIGO = " + chave, "N"),
                  c.dezMilesimos);
        // The new rate has the highest key and is expected in the last row, so the record count
        // gives its position.
        p->Dados()->setRecNo(p->Dados()->RecordCount());
        // The data set itself already gives the percentage text, 4 for a stored 0.04. as_const
        // selects the const form of FieldByName, since the field is just read.
        EXPECT_EQ(std::as_const(*p->Dados()).FieldByName("ALIQUOTA").AsString(), c.exibido);
        w->Button88Click();
        EXPECT_EQ(p->Edit("ALIQUOTA")->text(), c.exibido);
        w->BitBtn95Click();
    }

    // Altering the description of a rate of 0.0136 keeps the rate.
    Sql("UPDATE AA013_SN_ALIQUOTAS SET CONTROLE = 5 WHERE CODIGO = 22");
    // The page is prepared again because CONTROLE was changed directly in the database. Row 2 of
    // band 9 is rate 22, the ALIQ_ICMS of 0.0136.
    w->PreparaTelaSnAliquotas("9", QString());
    p->Dados()->setRecNo(2);
    w->Button88Click();
    EXPECT_EQ(w->EditControleAliq->text(), "5");
    p->Edit("DESCRICAO")->setText("ALIQ_ICMS_SP");
    dialogs.answerYes();
    w->BitBtn94Click();
    // The rate goes through the edit box as 1,36 and must come back as 0.0136. If one of the two
    // conversions were left out, an untouched rate would change by a factor of 100.
    EXPECT_EQ(Valor("SELECT DESCRICAO || '|' || CAST(ALIQUOTA * 10000 AS INTEGER) || '|' || CONTROLE L FROM "
                    "AA013_SN_ALIQUOTAS WHERE CODIGO = 22",
                    "L"),
              "ALIQ_ICMS_SP|136|5");
}

// ============================================================ grade view

TEST_F(SimplesNacionalRegisters, TheGradeShowsOneRowPerBandAndTheFirstBandsRatesAsColumns) {
    Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO) VALUES (1, 'V')");
    Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO) VALUES (5, 1, 'ANEXO I')");
    // ANEXO II has no bands on purpose. It is used at the end to check a grade with nothing to
    // show.
    Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO) VALUES (6, 1, 'ANEXO II')");
    Sql("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL) VALUES (9, 5, 0, 180000)");
    Sql("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL) VALUES (10, 5, 180000.01, 360000)");
    // Both bands carry the same three descriptions in the same order. The column titles come from
    // the first band, so the second band's rates have to line up under them.
    const char* aliquotas[] = {"(1, 9, 'ALIQ_SN', 0.04)",    "(2, 9, 'ALIQ_ICMS', 0.0136)",  "(3, 9, 'ALIQ_IPI', 0)",
                               "(4, 10, 'ALIQ_SN', 0.073)", "(5, 10, 'ALIQ_ICMS', 0.0225)", "(6, 10, 'ALIQ_IPI', 0)"};
    for (const char* a : aliquotas)
        Sql(QStringLiteral("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA) VALUES ") + a);
    Desce(1, 1);
    w->Button90Click();
    const QTableWidget* g = w->StringGrid1;
    // One column for the upper limit plus three rates, and one title row plus two bands.
    EXPECT_EQ(g->columnCount(), 4);
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(LinhaDaGrade(g, 0), (QStringList{"Limite Máximo", "ALIQ_SN", "ALIQ_ICMS", "ALIQ_IPI"}));
    // Limits are shown as amounts with separators and rates as percentages, so 0.0136 appears as
    // 1,36. A rate of zero shows "0" and not an empty cell.
    EXPECT_EQ(LinhaDaGrade(g, 1), (QStringList{"180.000,00", "4", "1,36", "0"}));
    EXPECT_EQ(LinhaDaGrade(g, 2), (QStringList{"360.000,00", "7,3", "2,25", "0"}));

    // A table without bands: the title row alone.
    w->BitBtn96Click();
    // Goes on from the bands page to the tables, where row 2 is ANEXO II.
    w->BitBtn90Click();
    w->PaginaSnVigTabelas->Dados()->setRecNo(2);
    w->DBGrid44DblClick();
    w->Button90Click();
    EXPECT_EQ(g->rowCount(), 1);
    EXPECT_EQ(LinhaDaGrade(g, 0), QStringList{"Limite Máximo"});
}

// ============================================================= transfers

TEST_F(SimplesNacionalRegisters, TheTxtExportIsTheHandWrittenFileAndReadsBackUnderNewKeys) {
    Vigencia3();
    // Set far above the keys 3, 5, 9, 21 and 22 already in the tables, so imported rows are easy
    // to tell from the exported ones: the first of each kind gets 101, 201, 301 and 401.
    Geradores(100, 200, 300, 400);
    w->PreparaTelaSnVigencias(QString());
    const QString arquivo = programa->file("ExportaTabsSN.TXT");
    // The queued No declines the offer to view the exported file.
    dialogs.answerSaveFile(arquivo).answerNo();
    w->Button118Click();
    EXPECT_EQ(dialogs.shown().value(0).defaultName, "ExportaTabsSN.TXT");
    EXPECT_EQ(dialogs.shown().value(0).folder, Geralbrevanton::PastaPreencheTabelas());
    EXPECT_EQ(dialogs.questions(), QStringList{"registros exportados. Quer vê-los?"});
    // Compared byte for byte with a stored file, so a change in field order, quoting, line ends or
    // encoding fails here even if the import could still read the result.
    EXPECT_EQ(Le(arquivo), Le(testsupport::fixturePath("registers/ExportaTabsSN.TXT")));

    dialogs.clear();
    dialogs.answerOpenFile(arquivo);
    w->Button119Click();
    EXPECT_EQ(Arvore(101), kArvore3);
    // The keys in the file only link its lines to each other. The file says table 5 under validity
    // 3; the stored table 201 must point to 101, the key drawn for the imported validity, and not
    // to the original 3.
    EXPECT_EQ(Valor("SELECT COD_VIGENCIA FROM AA011_SN_VIGTABELAS WHERE CODIGO = 201", "COD_VIGENCIA"), "101");
    EXPECT_EQ(Valor("SELECT COD_VIGTABELA FROM AA012_SN_FAIXAS WHERE CODIGO = 301", "COD_VIGTABELA"), "201");
    EXPECT_EQ(Coluna("SELECT CODIGO || '>' || COD_FAIXA L FROM AA013_SN_ALIQUOTAS WHERE CODIGO > 400 ORDER BY CODIGO", "L"),
              (QStringList{"401>301", "402>301"}));
    // A second import gives a second validity.
    dialogs.answerOpenFile(arquivo);
    w->Button119Click();
    // Importing does not look for an equal validity and replace it: the same file gives another
    // full tree under key 102.
    EXPECT_EQ(Arvore(102), kArvore3);
}

TEST_F(SimplesNacionalRegisters, ABadLineIsNamedAndNothingIsWritten) {
    // One valid line per record type: the type, its own key, its parent's key where there is one,
    // then the data. The closing semicolon stands for an empty CONTROLE, and the legislation is
    // quoted because it contains a semicolon.
    const QString v = "0001;3;ANEXOS 2018;01/01/2018;;\"LC 155/2016; Res. CGSN 140\";\r\n";
    const QString t = "0002;5;3;ANEXO I;COMERCIO;\r\n";
    const QString f = "0003;9;5;0;180000;\r\n";
    const QString a = "0004;21;9;ALIQ_SN;0,04;\r\n";
    struct Caso {
        const char* nome;
        QString texto;
        const char* linha;
    };
    const Caso casos[] = {
        {"a limit that is no amount", v + t + f + "0003;9;5;abc;180000;\r\n" + a,
         "linha 4: campo 4 (LIMITE_INICIAL): 'abc' não é um número"},
        {"a rate with a point", v + t + f + "0004;21;9;ALIQ_SN;0.04;\r\n", "linha 4: campo 5 (ALIQUOTA): '0.04' não é um número"},
        {"no such date", "0001;3;X;31/02/2018;;;\r\n", "linha 1: campo 4 (DATAINICIO): '31/02/2018' não é uma data"},
        {"a table before any validity", t + v, "linha 1: registro 0002 sem o registro do nível acima antes dele"},
        {"a rate right under a table", v + t + a, "linha 3: registro 0004 sem o registro do nível acima antes dele"},
        {"an unknown record type", v + "0009;1;2;3;4;\r\n", "linha 2: campo 1 (TIPO): tipo de registro (0009) não previsto"},
        {"a missing field", v + t + f + "0004;21;9;ALIQ_SN\r\n", "linha 4: 4 campo(s), o leiaute pede 6"},
        // The quote ends at its line: the good lines after it are not taken
        // into its field.
        {"a quote left open", v + "0002;5;3;\"ANEXO I;COMERCIO;\r\n" + t + f + a + t + f + a,
         "linha 2: campo 4 (DESCRICAO): aspas sem fechamento"},
        {"a CONTROLE beyond an INTEGER", v + t + "0003;9;5;0;180000;2147483648\r\n",
         "linha 3: campo 6 (CONTROLE): '2147483648' não cabe numa coluna de número inteiro"},
        {"a validity description of control characters", "0001;3;\x01\x02;;;;\r\n", "linha 1: campo 3 (DESCRICAO): vazio"},
        {"a rate description of control characters", v + t + f + "0004;21;9;\x01;0,04;\r\n",
         "linha 4: campo 4 (DESCRICAO): vazio"},
        {"a description longer than its column", "0001;3;" + QString(61, 'X') + ";;;;\r\n",
         "linha 1: campo 3 (DESCRICAO): texto de 61 caracteres, a coluna guarda até 60"},
    };
    // None of the four tables has a row at this point, so after each case the total must still be
    // 0.
    Geradores(100, 200, 300, 400);
    const QString arquivo = programa->file("ruim.txt");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Grava(arquivo, c.texto);
        dialogs.answerOpenFile(arquivo);
        // Runs the import and gives back the text of what it threw, so the wording can be checked
        // without ending the test.
        const QString erro = TextoDaExcecao([&] { w->Button119Click(); });
        EXPECT_TRUE(erro.startsWith("o arquivo " + arquivo + " não foi importado, nada foi gravado:\n")) << erro.toStdString();
        // The expected texts are UTF-8 literals with accents, so they are decoded explicitly.
        // contains is used because a file may have more than one complaint.
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.linha))) << erro.toStdString();
        // A refused line is no parent missed by the lines after it.
        if (!QByteArray(c.nome).startsWith("a table before") && !QByteArray(c.nome).startsWith("a rate right"))
            EXPECT_FALSE(erro.contains("nível acima")) << erro.toStdString();
        EXPECT_EQ(Linhas(), 0);
    }
}

// A last line without its end (LF or CR LF ends before it) whose form cannot
// tell it whole (its control empty) is left out and named in the closing
// word, the lines before it stored; a NUL in a line refuses the file, naming
// the line, with nothing stored.
TEST_F(SimplesNacionalRegisters, ACutLastLineIsStoredAndNamedAndANulRefusesTheFile) {
    const QString v = "0001;3;ANEXOS 2018;01/01/2018;;\"LC 155/2016; Res. CGSN 140\";";
    // Four whole lines, one for each level. The cases add a fifth line, which is why the messages
    // below name linha 5.
    const QString corpo = v + "\r\n0002;5;3;ANEXO I;COMERCIO;\r\n0003;9;5;0;180000;\r\n0004;21;9;ALIQ_SN;0,04;\r\n";
    // The fifth line has its six fields, but the last one, CONTROLE, is empty. A line cut just
    // before a control number would look the same, so the importer cannot take it as whole.
    const QString cortado = "linha 5: campo 6 (CONTROLE): vazio, último da linha: a linha pode estar incompleta\n"
                            "linha 5: última linha sem fim de linha: o arquivo pode estar cortado; a linha ficou de "
                            "fora, as anteriores foram lidas";
    struct Caso {
        const char* nome;
        QString texto;
        QStringList mensagens;  // empty: refused
        QString recusa;
    };
    // The first two cases differ only in their line ends. In the third, "0004;22;9;ALIQ_" is 15
    // characters long, so the NUL stands at position 16, counted from 1.
    const Caso casos[] = {
        {"LF ends, the last left out", QString(corpo).replace("\r\n", "\n") + "0004;22;9;ALIQ_ICMS;0,0136;",
         {"concluído\n" + cortado}, {}},
        {"CR LF ends, the last left out", corpo + "0004;22;9;ALIQ_ICMS;0,0136;", {"concluído\n" + cortado}, {}},
        {"a NUL in a description", corpo + QString("0004;22;9;ALIQ_") + QChar(0) + "ICMS;0,0136;\r\n", {},
         "o arquivo %1 não foi importado, nada foi gravado:\nlinha 5: byte NUL na posição 16"},
    };
    Geradores(100, 200, 300, 400);
    const QString arquivo = programa->file("cortado.txt");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Accepted cases leave rows behind, so the tables are emptied before each file, from the
        // rates up to the validities. Otherwise the count of one validity and the total of 0 would
        // fail.
        Sql("DELETE FROM AA013_SN_ALIQUOTAS");
        Sql("DELETE FROM AA012_SN_FAIXAS");
        Sql("DELETE FROM AA011_SN_VIGTABELAS");
        Sql("DELETE FROM AA010_SN_VIGENCIAS");
        Grava(arquivo, c.texto);
        dialogs.clear();
        dialogs.answerOpenFile(arquivo);
        const QString erro = TextoDaExcecao([&] { w->Button119Click(); });
        if (c.recusa.isEmpty()) {
            EXPECT_EQ(erro, "<nada lançado>");
            EXPECT_EQ(dialogs.messages(), c.mensagens);
            // The generators are not set back between cases, so the key of the imported validity
            // is looked up instead of assumed. The ASSERT makes sure there is exactly one to look
            // up.
            ASSERT_EQ(Coluna("SELECT CODIGO FROM AA010_SN_VIGENCIAS", "CODIGO").size(), 1);
            // The expected tree is the usual one without its last line, since ALIQ_ICMS was on the
            // line left out.
            EXPECT_EQ(Arvore(Coluna("SELECT CODIGO FROM AA010_SN_VIGENCIAS", "CODIGO").value(0).toInt()),
                      kArvore3.first(4));
        } else {
            EXPECT_EQ(erro.toStdString(), c.recusa.arg(arquivo).toStdString());
            EXPECT_EQ(Linhas(), 0);
        }
    }
}

// The grade file: a whole last line without its end is shown as a band and
// named, a cut one left out and named; a NUL in a line shows no grade.
TEST_F(SimplesNacionalRegisters, AGradeFileWithACutLastLineIsNamedAndOneWithANulIsRefused) {
    Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO) VALUES (1, 'V')");
    Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO) VALUES (6, 1, 'ANEXO II')");
    Desce(1, 1);
    // The first two titles are the limits, and each further title is the description of a rate.
    // The title line also fixes how many fields a band line must have, here three.
    const QString titulo = "LIMITE_INICIAL;LIMITE_FINAL;ALIQ_SN";
    struct Caso {
        const char* nome;
        QString texto;
        // An empty list means the file is loaded without a word. The number after it counts the
        // grid's rows with the title row included, so 3 means two bands and 0 means the file was
        // refused.
        QStringList mensagens;
        int linhasDaGrade;
    };
    const QString arquivo = programa->file("grade.csv");
    // A last line without its end is kept if its rate has all four decimals: "0,0700" cannot have
    // lost a digit. "0,07" could be the start of a longer rate, so that band is dropped and 2 rows
    // remain. In the NUL case the two limit titles take 28 characters with their separators and
    // ALIQ four more, which puts the NUL at 33.
    const Caso casos[] = {
        {"LF ends, the last whole", titulo + "\n0;180000;0,04\n180000,01;360000;0,0700",
         {"linha 3: última linha sem fim de linha: o arquivo pode estar cortado"}, 3},
        {"CR LF ends, the last whole", titulo + "\r\n0;180000;0,04\r\n180000,01;360000;0,0700",
         {"linha 3: última linha sem fim de linha: o arquivo pode estar cortado"}, 3},
        // A rate short of its places closing a line without its end may be cut.
        {"the last cut in a rate", titulo + "\r\n0;180000;0,04\r\n180000,01;360000;0,07",
         {"linha 3: campo 3 (ALIQ_SN): '0,07', último da linha, sem as 4 casas decimais: pode estar incompleto\nlinha "
          "3: última linha sem fim de linha: o arquivo pode estar cortado; a linha ficou de fora, as anteriores foram "
          "lidas"},
         2},
        {"a band short of a rate", titulo + "\r\n0;180000\r\n", {arquivo + " recusado: linha 2: 2 campo(s), o leiaute pede 3"}, 0},
        {"a title longer than a description", "LIMITE_INICIAL;LIMITE_FINAL;" + QString(61, 'A') + "\r\n0;180000;0,04\r\n",
         {arquivo + " recusado: linha 1: campo 3 (TITULO): texto de 61 caracteres, a coluna guarda até 60: '" +
          QString(61, 'A') + "'"},
         0},
        {"every line ended", titulo + "\r\n0;180000;0,04\r\n", {}, 2},
        {"a NUL in the titles", QString("LIMITE_INICIAL;LIMITE_FINAL;ALIQ") + QChar(0) + "SN\r\n0;180000;0,04\r\n",
         {arquivo + " recusado: linha 1: byte NUL na posição 33"}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Grava(arquivo, c.texto);
        // Empties the grid left by the case before, so the row count checked below comes from this
        // file and not from an earlier one.
        w->StringGrid2->setRowCount(0);
        dialogs.clear();
        dialogs.answerOpenFile(arquivo);
        w->Button151Click();
        // Joined into one string so that a failure prints the full texts. An expected empty list
        // becomes an empty string.
        EXPECT_EQ(dialogs.messages().join("|").toStdString(), c.mensagens.join("|").toStdString());
        EXPECT_EQ(w->StringGrid2->rowCount(), c.linhasDaGrade);
    }
}

TEST_F(SimplesNacionalRegisters, AFileThatCannotBeCreatedOrOpenedIsNamed) {
    Vigencia3();
    // Moves to the tables of validity 3, because the CSV export needs a current table and the CSV
    // import a current validity.
    Desce(1);
    // The folder does not exist, so the same path fails both for writing and for reading.
    const QString semPasta = programa->file("nao/existe/arquivo.txt");
    // salva says whether the action asks for a file to write or to read, and so which dialog gets
    // an answer and which message is expected.
    struct Caso {
        const char* nome;
        void (TFrCadastrosApl::*acao)();
        bool salva;
        int perguntas;  // asked before the dialog
    };
    const Caso casos[] = {
        {"TXT export", &TFrCadastrosApl::Button118Click, true, 0},
        {"TXT import", &TFrCadastrosApl::Button119Click, false, 0},
        {"CSV export", &TFrCadastrosApl::Button147Click, true, 0},
        {"CSV import", &TFrCadastrosApl::Button148Click, false, 1},
        {"grade file", &TFrCadastrosApl::Button151Click, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        // The CSV import asks its question before it opens the file dialog, so the Yes is queued
        // ahead of the path.
        if (c.perguntas) dialogs.answerYes();
        if (c.salva) dialogs.answerSaveFile(semPasta);
        else dialogs.answerOpenFile(semPasta);
        (w.get()->*c.acao)();
        EXPECT_EQ(dialogs.messages(),
                  QStringList{c.salva ? "Não foi possível gravar o arquivo " + semPasta +
                                            ": o arquivo ou a pasta dele não existe"
                                      : semPasta + " não pode ser aberto"});
        // Also shows that a failed TXT export does not go on to ask whether the exported records
        // should be viewed.
        EXPECT_EQ(dialogs.questions().size(), c.perguntas);
    }
    // The two exports on a full disk and in a folder that refuses: said,
    // the earlier file whole.
    QDir().mkpath(programa->file("saida"));
    const QString arquivo = programa->file("saida/arquivo.txt");
    // Both exports go through the same check. The lambda performs one export and returns
    // everything the window said, messages and questions together.
    for (void (TFrCadastrosApl::*exporta)() : {&TFrCadastrosApl::Button118Click, &TFrCadastrosApl::Button147Click})
        gravacaoquefalha::FalhaDitaEArquivoInteiro(arquivo, [&] {
            // Cleared inside the lambda, so a run returns its own texts alone and its answer is
            // the one in the queue.
            dialogs.clear();
            dialogs.answerSaveFile(arquivo);
            (w.get()->*exporta)();
            return dialogs.messages() + dialogs.questions();
        });
    // The five rows of Vigencia3: one validity, one table, one band and two rates. The failed
    // imports above added none and the exports removed none.
    EXPECT_EQ(Linhas(), 5);
}

// Both transfers from rows of hard values (";", quotes, accents and
// apostrophes in the texts, empty optional fields, the largest amounts and
// rates the columns hold, the year's end dates): what the export writes, its
// import gives back, every row the same but for the keys it draws.
TEST_F(SimplesNacionalRegisters, EachTransferWrittenFromHardValuesComesBackEveryRowTheSame) {
    // Contains the field separator, the quote that protects it, the apostrophe and accented
    // capitals in one text. At 26 characters it also fits the 60-character descriptions uncut.
    const QString duro = QString::fromUtf8("D'ÁVILA; \"REVENDA\" À VISTA");
    // Makes an SQL literal by doubling the apostrophes. The text is taken by value because replace
    // changes it in place.
    const auto sq = [](QString t) { return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
    Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO, DATAINICIO, DATAFIM, LEGISLACAO, CONTROLE) VALUES (3, " + sq(duro.left(60)) +
        ", '2018-12-31', '2099-12-31', " + sq(duro) + ", 2147483647)");
    // Has no tables of its own. It serves as the empty target of the CSV import further down.
    Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO) VALUES (4, 'VAZIA')");
    Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO, OBS, CONTROLE) VALUES (5, 3, " + sq(duro) + ", NULL, NULL)");
    // A missing description, a single quote mark as the whole OBS and a negative CONTROLE. This
    // table travels in the TXT file but not in the CSV one.
    Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO, OBS, CONTROLE) VALUES (6, 3, NULL, '\"', -1)");
    Sql("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL, CONTROLE) "
        "VALUES (9, 5, 0.01, 99999999999999.99, NULL)");
    Sql("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL, CONTROLE) "
        "VALUES (10, 5, -99999999999999.99, 0, 7)");
    // The largest rate here. Arvore turns it into 99999999, which still fits the INTEGER it casts
    // to.
    Sql("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA, CONTROLE) VALUES (21, 9, " +
        sq(duro.left(60)) + ", 9999.9999, NULL)");
    Sql("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA, CONTROLE) VALUES (22, 9, 'ALIQ_ICMS', 0.0001, 3)");
    // A NULL rate has to come back as NULL, which Arvore prints as "-", and not as 0.
    Sql("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA, CONTROLE) VALUES (23, 10, 'SEM', NULL, NULL)");
    Geradores(100, 200, 300, 400);
    const QStringList antes = Arvore(3);
    // The validity, table 5 with two bands and three rates, and table 6 make eight lines. The
    // slice taken for the CSV case depends on this count and order.
    ASSERT_EQ(antes.size(), 8);
    // A transfer as three steps: write the file, read it in, and collect the rows that came back
    // in the form of Arvore.
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> exporta;
        std::function<void(const QString&)> importa;
        std::function<QStringList()> volta;  // the rows the import gave
    };
    // The order of the cases counts. The TXT import must run first, with the validity generator
    // still at 100, for validity 3 to come back as 101.
    const Caso casos[] = {
        {"TXT",
         [&](const QString& a) {
             w->PreparaTelaSnVigencias(QString());
             dialogs.answerSaveFile(a).answerNo();
             w->Button118Click();
         },
         [&](const QString& a) {
             dialogs.answerOpenFile(a);
             w->Button119Click();
         },
         [&] { return Arvore(101); }},
        {"CSV de uma tabela",
         [&](const QString& a) {
             // By now the TXT import has added more validities. The rows are chosen by position,
             // and this case counts on validities 3 and 4 still being rows 1 and 2.
             Desce(1);
             w->PaginaSnVigTabelas->Dados()->setRecNo(1);
             dialogs.answerSaveFile(a);
             w->Button147Click();
         },
         [&](const QString& a) {
             Desce(2);
             dialogs.answerYes().answerOpenFile(a);
             w->Button148Click();
         },
         [&] {
             // The table of validity 3 under validity 4.
             QStringList r = Arvore(4).mid(1);
             // mid(1) dropped validity 4's own line, which does not travel in the file. Putting
             // validity 3's line in its place lets the result be compared with the start of antes.
             r.prepend(antes.first());
             return r;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // c refers to an element of casos, so subtracting the array gives its index, and each case
        // gets a file of its own.
        const QString arquivo = programa->file(QStringLiteral("sn_%1.txt").arg(&c - casos));
        dialogs.clear();
        EXPECT_EQ(TextoDaExcecao([&] { c.exporta(arquivo); }).toStdString(), "<nada lançado>");
        dialogs.clear();
        EXPECT_EQ(TextoDaExcecao([&] { c.importa(arquivo); }).toStdString(), "<nada lançado>");
        QStringList esperado = antes;
        // One table of the two travels in a CSV file.
        if (QLatin1String(c.nome) != QLatin1String("TXT")) esperado = antes.mid(0, 7);
        EXPECT_EQ(c.volta().join(QLatin1Char('\n')).toStdString(), esperado.join(QLatin1Char('\n')).toStdString());
    }
}

TEST_F(SimplesNacionalRegisters, ACsvTableGoesUnderTheCurrentValidityWhateverItsFileSays) {
    Vigencia3();
    // The semicolon forces quotes around OBS in the file, and CONTROLE 2 checks that a filled
    // control number travels as well.
    Sql("UPDATE AA011_SN_VIGTABELAS SET OBS = 'COMERCIO; REVENDA', CONTROLE = 2 WHERE CODIGO = 5");
    Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO) VALUES (4, 'ANEXOS 2020')");
    Geradores(100, 200, 300, 400);
    Desce(1);
    const QString arquivo = programa->file("ExportaTabelaVigSN000005.csv");
    dialogs.answerSaveFile(arquivo);
    w->Button147Click();
    // The suggested name carries the key of the exported table padded to six digits: table 5 gives
    // 000005.
    EXPECT_EQ(dialogs.shown().value(0).defaultName, "ExportaTabelaVigSN000005.csv");
    EXPECT_EQ(dialogs.shown().value(0).folder, Rotinasgerais::PastaExportaTxt());
    EXPECT_EQ(dialogs.messages(), QStringList{"tabela exportada para " + arquivo});
    // The record types here are one lower than in the TXT file, because there is no validity line:
    // table 0001, band 0002, rate 0003. Rates are written as fractions with a decimal comma. The 3
    // in the first line is the old validity, which the import below has to ignore.
    EXPECT_EQ(Le(arquivo), QByteArray("0001;5;3;ANEXO I;\"COMERCIO; REVENDA\";2\r\n0002;9;5;0;180000;\r\n"
                                      "0003;21;9;ALIQ_SN;0,04;\r\n0003;22;9;ALIQ_ICMS;0,0136;\r\n"));

    Desce(2);  // validity 4
    dialogs.clear();
    dialogs.answerYes().answerOpenFile(arquivo);
    w->Button148Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"concluído"});
    // The table now hangs under validity 4 although its file names 3, and the quoted OBS came back
    // whole.
    EXPECT_EQ(Arvore(4), (QStringList{"V|ANEXOS 2020|-|-|-|-", "T|ANEXO I|COMERCIO; REVENDA|2", "F|0.00|180000.00|-",
                                      "A|ALIQ_SN|400|-", "A|ALIQ_ICMS|136|-"}));
    // The table grid was read again after the import: validity 4 had no tables before and now
    // shows one.
    EXPECT_EQ(w->PaginaSnVigTabelas->Dados()->RecordCount(), 1);
}

TEST_F(SimplesNacionalRegisters, AGradeFileBecomesBandsAndRatesOfTheCurrentTable) {
    Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO) VALUES (1, 'V')");
    Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO) VALUES (6, 1, 'ANEXO II')");
    Geradores(1, 6, 50, 70);
    Desce(1, 1);
    const QString ruim = programa->file("ponto.csv");
    // The rate has a decimal point where the file format wants a comma. It has to be refused
    // rather than read as some other number.
    Grava(ruim, "LIMITE_INICIAL;LIMITE_FINAL;ALIQ_SN\r\n0;180000;0.04\r\n");
    w->Button149Click();
    dialogs.answerOpenFile(ruim).answerYes();
    w->Button151Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{ruim + " recusado: linha 2: campo 3 (ALIQ_SN): '0.04' não é um número de até 4 casas decimais"});
    EXPECT_EQ(Conta("AA012_SN_FAIXAS") + Conta("AA013_SN_ALIQUOTAS"), 0);

    const QString arquivo = programa->file("grade.csv");
    // Rates stand in this file as fractions, 0,0136 for 1,36 percent. The extra line end at the
    // close adds an empty line, which must not become a band.
    Grava(arquivo, "LIMITE_INICIAL;LIMITE_FINAL;ALIQ_SN;ALIQ_ICMS\r\n0;180000;0,04;0,0136\r\n"
                   "180000,01;360000;0,073;0,0225\r\n\r\n");
    dialogs.clear();
    dialogs.answerOpenFile(arquivo);
    w->Button151Click();
    EXPECT_EQ(w->LabelAnexoImporta->text(), "(6) ANEXO II");
    EXPECT_EQ(w->StringGrid2->rowCount(), 3);
    // The preview keeps the file's own text: 0,073 is not turned into 7,3 and 180000,01 gets no
    // thousands separator.
    EXPECT_EQ(LinhaDaGrade(w->StringGrid2, 2), (QStringList{"180000,01", "360000", "0,073", "0,0225"}));
    dialogs.answerYes();
    // Loading the file only fills the preview. The bands and rates are stored by this second
    // handler, after its question is answered Yes.
    w->Button150Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"importa a grade abaixo para a tabela código 6?"});
    EXPECT_EQ(dialogs.messages(), QStringList{"operação concluída"});
    EXPECT_EQ(Coluna("SELECT COD_VIGTABELA || '|' || LIMITE_INICIAL || '|' || LIMITE_FINAL L FROM AA012_SN_FAIXAS "
                     "ORDER BY CODIGO",
                     "L"),
              (QStringList{"6|0.00|180000.00", "6|180000.01|360000.00"}));
    // Stored as fractions and read back through the page as percentages, so 0,073 from the file
    // becomes 7,3. These lists follow the column order of the file.
    const QStringList esperadas[] = {{"ALIQ_SN=4", "ALIQ_ICMS=1,36"}, {"ALIQ_SN=7,3", "ALIQ_ICMS=2,25"}};
    for (int faixa = 1; faixa <= 2; ++faixa) {
        w->PaginaSnFaixas->Dados()->setRecNo(faixa);
        w->DBGrid45DblClick();
        QStringList vistas;
        // Fetched after the double-click, which prepares the rates of the band just chosen. A
        // pointer kept from the band before might not show them.
        fb::Query* q = w->PaginaSnAliquotas->Dados();
        for (q->First(); !q->Eof(); q->Next())
            vistas << std::as_const(*q).FieldByName("DESCRICAO").AsString() + "=" +
                          std::as_const(*q).FieldByName("ALIQUOTA").AsString();
        EXPECT_EQ(vistas, esperadas[faixa - 1]);
        // Returns to the bands, so the next pass can choose its row there.
        w->BitBtn93Click();
    }
}

}  // namespace
