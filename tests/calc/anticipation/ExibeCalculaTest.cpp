// The row-detail window of the anticipation grids on a real audit database
// with the anticipation procedures installed: the field list of the row, and
// the two calculation memories of hand-worked items, which must end on the
// amount the procedure gives for that item and form. Also the reduction
// percentage record. The home state is "QZ".

#include "JanelasAntecTeste.h"

#include "records/TCadReduAntParc.h"
#include "calc/anticipation/TFrExibeCalcula.h"
#include "db/audit/RegistroObjetosAud.h"
#include "records/TInfFiltro.h"
#include "text/BrFormat.h"

#include <QTableWidget>
#include <QTest>

namespace {

// Sender 10 in SP. Taxation rows: 1 at 18 % without MVA, 2 at 17 % with MVA
// code 502 (50 %). One note of establishment 1, emitted 10/03/2024.
//
// Item 1, partial: product 1000, freight 50, discount 30, other costs 20,
// IPI 100; base reduction of the item 10 %, admitted credit rate 7 % and
// value 80, amount due reduced by 50 %.
//   goods 1000 + 50 - 30 + 20 + 100 = 1140; no MVA; reduced base
//   1140 x 0.90 = 1026.
//   debit minus credit: debit 1026 x 18 % = 184.68, less 80 = 104.68,
//   halved = 52.34.
//   rate difference: 18 - 7 = 11 %, debit 1026 x 11 % = 112.86, halved
//   = 56.43.
// Item 2, total (MVA 50 % through its taxation row): product 200, freight
// 10, IPI 20, admitted credit 12.
//   goods 230, with MVA 345, debit 345 x 17 % = 58.65, less 12 = 46.65.
// Item 3: marked not to anticipate, in neither calculation.
class ExibeCalcula : public JanelaAntec {
protected:
    // The base fixture comes first because Sql runs on the audit database that it opens. Sql
    // commits after each statement, so the two anticipation scripts and the rows below are in
    // place before any test opens a query.
    void SetUp() override {
        JanelaAntec::SetUp();
        PreencheDadosAntecTotal();
        Sql(CmdSqlAntecTotal.TextoComando());
        PreencheDadosAntecParcial();
        Sql(CmdSqlAntecParcial.TextoComando());
        // The sender's state differs from the home state. The window names a sender of the home
        // state as one reason to leave an item out, so moving this row to QZ would take items 1
        // and 2 out of both calculations.
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (10, 1, 'FORN SP', 11222333000181, 'SP')");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (502, 1, 'RACOES', 50)");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (1, 'RACAO', 'KG')");
        // The two taxation rows decide the kind of item. Row 1 has no MVA code, so item 1 is
        // partial and gets both memories. Row 2 points to MVA 502, so item 2 is total and gets
        // only debit minus credit.
        Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA) VALUES (1, 1, 0, 18)");
        Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA, COD_MVA) VALUES (2, 1, 0, 17, 502)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
            "VALUES (1, 1, 10, '2024-03-10', '2024-03-12')");
        // VSEG and VACRES_ITEM are left out on purpose to be seen as such: the memory still has a
        // line for each, with 0,00, and the sum of the goods is not disturbed by the empty
        // columns.
        Item(1, "COD_PROD_TRIB, VALORPRODUTO, VFRETE, VDESC_ITEM, VOUTRO, IPI, ANT_REDBC_ITEM, ALIQCRED_ADMITIDA, "
                "VLRCRED_ADMITIDO, ANT_PRED_VLRDEV",
             "1, 1000, 50, 30, 20, 100, 10, 7, 80, 50");
        Item(2, "COD_PROD_TRIB, VALORPRODUTO, VFRETE, IPI, VLRCRED_ADMITIDO", "2, 200, 10, 20, 12");
        // Item 3 has a value, a note and the same taxation row as item 1, so the 'S' mark is what
        // keeps it out of the calculation.
        Item(3, "COD_PROD_TRIB, VALORPRODUTO, NAO_ANTECIPAR", "1, 100, 'S'");
        janela = std::make_unique<TFrExibeCalcula>();
        // Stands in for the modal loop, which would otherwise wait for a user. It returns at once
        // and counts the call, so a test can tell whether MostraCalculos got as far as showing the
        // window.
        janela->MostraModal = [this] {
            ++mostrada;
            return int(QDialog::Rejected);
        };
    }
    // The window goes before the base fixture restores the global query modules and closes the
    // databases, so it never outlives what it was built on.
    void TearDown() override {
        janela.reset();
        JanelaAntec::TearDown();
    }
    // Inserts an item of note 1. The two texts are parallel lists pasted into the statement as
    // they stand: they need the same number of entries in the same order, with text values already
    // quoted. The four leading columns are filled here and must not be repeated by the caller.
    void Item(int codigo, const char* colunas, const char* valores) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, EMIT_CNPJ_CPF, %1) "
                           "VALUES (%2, 1, 1, 1, %3)")
                .arg(QLatin1String(colunas))
                .arg(codigo)
                .arg(QLatin1String(valores)));
    }
    // "caption=value" of every line of a memory grid.
    static QStringList Memoria(QTableWidget* g) {
        QStringList r;
        // A line without a cell in the second column yields its caption alone, with no "=". The
        // one-line messages for items without a calculation are compared in that form. The caption
        // cell itself must exist in every line.
        for (int i = 0; i < g->rowCount(); ++i)
            r << g->item(i, 0)->text() + (g->item(i, 1) ? "=" + g->item(i, 1)->text() : QString());
        return r;
    }
    // Opens the window on the item's row of the workbench's indication grid.
    void MostraItem(int codigo) {
        ui::DataSource* grade = dm.NovaGradeIndicaAntec(0, false, QString(), QString(), TInfFiltro(), QString());
        ASSERT_TRUE(grade->DataSet()->Locate("CODIGO", codigo));
        janela->MostraCalculos(*grade->DataSet());
        // The query can be released here because the grids keep their own texts. The tests read
        // the memories after this point and also check that no query of the pool is still in use.
        dm.FechaQueryGenerico(grade);
    }
    std::unique_ptr<TFrExibeCalcula> janela;
    int mostrada = 0;
};

// The fifteen lines that both memories of item 1 share. With MVA 0 the increased value stays at
// the 1.140,00 of the goods, and with no list-price base the reduced 1.026,00 is the base of the
// anticipation.
const QStringList kBaseItem1 = {
    "VALOR PRODUTO=1.000,00", "FRETE=50,00", "SEGURO=0,00", "DESCONTO=30,00", "ACRÉSCIMOS=0,00",
    "OUTRAS DESPESAS=20,00", "IPI=100,00", "TOTAL DA MERCADORIA=1.140,00", "Margem de Valor Agregado (MVA) %=0,00",
    "VALOR ACRESCIDO DO AGREGADO=1.140,00", "REDUÇÃO DA BASE DE CÁLCULO %=10,00", "BASE DE CÁLCULO REDUZIDA=1.026,00",
    "BASE DE CÁLCULO DE PAUTA=0,00", "BASE DE CÁLCULO DA ANTECIPAÇÃO=1.026,00", "ALÍQUOTA INTERNA %=18,00"};

TEST_F(ExibeCalcula, PartialItemMemoriesCarryEveryCostAndReductionToTheProceduresAmount) {
    MostraItem(1);
    EXPECT_EQ(mostrada, 1);
    EXPECT_EQ(Memoria(janela->StringGrid2),
              (kBaseItem1 + QStringList{"Valor do Débito=184,68", "Valor do Crédito=80,00",
                                        "VALOR ANTECIPAÇÃO DEVIDA=104,68", "REDUÇÃO DO VALOR DEVIDO %=50,00",
                                        "VALOR ANTECIPAÇÃO CALCULADA=52,34"}));
    // The credit value of 80 has no line in this form. The credit enters only through its admitted
    // rate, 18 - 7 = 11 %, so nothing is subtracted between the debit and the amount due.
    EXPECT_EQ(Memoria(janela->StringGrid3),
              (kBaseItem1 + QStringList{"ALÍQUOTA ADMITIDA DO CRÉDITO %=7,00", "DIFERENÇA DAS ALÍQUOTAS %=11,00",
                                        "Valor do Débito=112,86", "VALOR ANTECIPAÇÃO DEVIDA=112,86",
                                        "REDUÇÃO DO VALOR DEVIDO %=50,00", "VALOR ANTECIPAÇÃO CALCULADA=56,43"}));
    // The last line of each memory is the amount the per-item lists of the
    // same form give for the item.
    for (int forma : {1, 2}) {
        // The numbering of lists and grids is crossed: form 1 is the rate difference, shown in
        // StringGrid3 and ending on 56,43, while form 2 is debit minus credit, shown in
        // StringGrid2 and ending on 52,34.
        ui::DataSource* lista = forma == 1 ? dm.AuditCsAntecipTribParcial_1("", "", "")
                                           : dm.AuditCsAntecipTribParcial_2("", "", "");
        ASSERT_TRUE(lista->DataSet()->Locate("V_CODIGO", 1));
        // The amount is brought to the text form of the grid, two decimals with a comma, so that
        // both sides are compared as they are displayed.
        const QString recolher = text::FormatFloat("#,###,###,###,##0.00", lista->DataSet()->FieldByName("C_ANT_RECOLHER").AsFloat());
        dm.FechaQueryGenerico(lista);
        QTableWidget* g = forma == 1 ? janela->StringGrid3 : janela->StringGrid2;
        EXPECT_EQ(g->item(g->rowCount() - 1, 1)->text(), recolher) << forma;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ExibeCalcula, TotalItemMemoryIsDebitMinusCreditWithItsMva) {
    MostraItem(2);
    EXPECT_EQ(Memoria(janela->StringGrid2),
              (QStringList{"VALOR PRODUTO=200,00", "FRETE=10,00", "SEGURO=0,00", "DESCONTO=0,00", "ACRÉSCIMOS=0,00",
                           "OUTRAS DESPESAS=0,00", "IPI=20,00", "TOTAL DA MERCADORIA=230,00",
                           "Margem de Valor Agregado (MVA) %=50,00", "VALOR ACRESCIDO DO AGREGADO=345,00",
                           "REDUÇÃO DA BASE DE CÁLCULO %=0,00", "BASE DE CÁLCULO REDUZIDA=345,00",
                           "BASE DE CÁLCULO DE PAUTA=0,00", "BASE DE CÁLCULO DA ANTECIPAÇÃO=345,00",
                           "ALÍQUOTA INTERNA %=17,00", "Valor do Débito=58,65", "Valor do Crédito=12,00",
                           "VALOR ANTECIPAÇÃO DEVIDA=46,65", "REDUÇÃO DO VALOR DEVIDO %=0,00",
                           "VALOR ANTECIPAÇÃO CALCULADA=46,65"}));
    // The rate difference does not apply to a total item, so its grid holds this single line,
    // without a value cell.
    EXPECT_EQ(Memoria(janela->StringGrid3),
              QStringList{"ítem de antecipação total: calculado somente por débito menos crédito"});
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ExibeCalcula, AnItemOutsideTheAnticipationSaysSoInBothMemories) {
    MostraItem(3);
    // The two literals join into one text, so each grid must hold exactly one line. It lists every
    // possible reason; item 3 meets the one about not anticipating.
    const QStringList fora = {"ítem fora do cálculo da antecipação (remetente da própria UF, não antecipar, ST paga na "
                              "fonte ou sem nota)"};
    EXPECT_EQ(Memoria(janela->StringGrid2), fora);
    EXPECT_EQ(Memoria(janela->StringGrid3), fora);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ExibeCalcula, FieldListHasOneLinePerColumnOfTheRowInItsOrder) {
    fb::Query q(aud, &aud.DefaultTransaction());
    // The order of the columns here is what the grid must follow, and their number is the 12 lines
    // expected below. Most of them are empty for item 3, which shows that empty fields are listed
    // too.
    q.setSql("SELECT CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO, VFRETE, VSEG, VDESC_ITEM, VACRES_ITEM, VOUTRO, "
             "IPI, NAO_ANTECIPAR, ANT_PRED_VLRDEV FROM AUD_ENT001_ITENS WHERE CODIGO = 3");
    q.Open();
    janela->MostraCalculos(q);
    QTableWidget* g = janela->StringGrid1;
    // Fatal on failure, since the checks below take cells by row and would reach for lines that do
    // not exist.
    ASSERT_EQ(g->rowCount(), 12);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "N.ORDEM");
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), "Nome do Campo");
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), "Conteúdo do Campo");
    // Each text is order number, field name and content. The order number also gives the grid row,
    // less one: "11|NAO_ANTECIPAR|S" is looked up in row 10. The last entry ends in an empty
    // content because item 3 has no value in that column.
    const QStringList esperado = {"1|CODIGO|3", "2|CODIGONOTA|1", "4|VALORPRODUTO|100", "11|NAO_ANTECIPAR|S",
                                  "12|ANT_PRED_VLRDEV|"};
    for (const QString& e : esperado) {
        const QStringList p = e.split('|');
        const int r = p[0].toInt() - 1;
        EXPECT_EQ(g->item(r, 0)->text() + "|" + g->item(r, 1)->text() + "|" + g->item(r, 2)->text(), e);
    }
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
}

TEST_F(ExibeCalcula, ARowWithoutTheItemKeyIsRefusedBeforeTheWindowShows) {
    fb::Query q(aud, &aud.DefaultTransaction());
    // The row has neither CODIGO nor V_CODIGO, so there is no key to find the item by. The error
    // must come before MostraModal, which leaves the counter at 0.
    q.setSql("SELECT VALORPRODUTO, IPI FROM AUD_ENT001_ITENS WHERE CODIGO = 1");
    q.Open();
    const QString erro = consultateste::Erro([&] { janela->MostraCalculos(q); });
    EXPECT_TRUE(erro.contains("ERRO ROTINA TFrExibeCalcula::MostraCalculos")) << erro;
    EXPECT_EQ(mostrada, 0);
    // The procedures' own lists carry the key as V_CODIGO.
    ui::DataSource* lista = dm.AuditCsAntecipTribParcial_2("", "", "");
    ASSERT_TRUE(lista->DataSet()->Locate("V_CODIGO", 1));
    // The same window is used again after the refusal, so an error must not leave it unable to
    // show the next row.
    janela->MostraCalculos(*lista->DataSet());
    dm.FechaQueryGenerico(lista);
    EXPECT_EQ(mostrada, 1);
    EXPECT_EQ(janela->StringGrid2->item(janela->StringGrid2->rowCount() - 1, 1)->text(), "52,34");
}

TEST_F(ExibeCalcula, EscapeClosesTheWindowWithCancel) {
    janela->show();
    // A new dialog's result is already Rejected, so it is set to Accepted first; otherwise the
    // last check would pass even if Escape did not touch the result.
    janela->setResult(QDialog::Accepted);
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->result(), QDialog::Rejected);
}

TEST_F(ExibeCalcula, ReductionRecordLoadsItsRowAndShowsThePercentageWithItsDecimals) {
    Sql("INSERT INTO AUD067_REDU_ANTPARC (CODIGO, CODESTAB, DESCRICAO, PER_APU_ANO, PER_APU_MES, PERCENT_REDU, CONTROLE) "
        "VALUES (4, 1, 'REDUCAO MARCO', 2024, 3, 12.5, 7)");
    // CONTROLE is left out of this row to show that an empty column is loaded as 0. The whole
    // percentage must read 30, without the decimals that 12,5 needs.
    Sql("INSERT INTO AUD067_REDU_ANTPARC (CODIGO, CODESTAB, DESCRICAO, PER_APU_ANO, PER_APU_MES, PERCENT_REDU) "
        "VALUES (5, 1, 'REDUCAO ABRIL', 2024, 4, 30)");
    struct C {
        int codigo;
        QStringList linhas;
    };
    const C casos[] = {
        {4, {"CODIGO: 4", "CODESTAB: 1", "DESCRICAO: REDUCAO MARCO", "PER_APU_ANO: 2024", "PER_APU_MES: 3",
             "PERCENT_REDU: 12,5", "CONTROLE: 7"}},
        {5, {"CODIGO: 5", "CODESTAB: 1", "DESCRICAO: REDUCAO ABRIL", "PER_APU_ANO: 2024", "PER_APU_MES: 4",
             "PERCENT_REDU: 30", "CONTROLE: 0"}},
    };
    for (const C& c : casos) {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT * FROM AUD067_REDU_ANTPARC WHERE CODIGO = %1").arg(c.codigo));
        q.Open();
        TCadReduAntParc r;
        EXPECT_FALSE(r.Ok);
        EXPECT_TRUE(r.CarregaDoDataSet(q));
        QStringList linhas;
        EXPECT_TRUE(r.LinhasTexto(linhas));
        EXPECT_EQ(linhas, c.linhas);
        // The text and the message box are taken from a const copy, so copying must carry the
        // loaded fields and neither call may change the record.
        const TCadReduAntParc copia = r;
        EXPECT_EQ(copia.Texto(), c.linhas.join('\n'));
        // Drops the box of the previous pass; otherwise the second record would find two messages
        // instead of its own.
        dialogos.clear();
        copia.Mostra();
        EXPECT_EQ(Mensagens(), QStringList{c.linhas.join('\n')});
    }
    TCadReduAntParc r;
    fb::Query q(aud, &aud.DefaultTransaction());
    q.setSql("SELECT * FROM AUD067_REDU_ANTPARC WHERE CODIGO = 4");
    q.Open();
    // The record is loaded before it is cleared, so the zero percentage and the empty description
    // below are the work of Limpa and not the initial values.
    r.CarregaDoDataSet(q);
    r.Limpa();
    // Starts with a leftover line to show that LinhasTexto empties the list it receives even when
    // it returns false.
    QStringList linhas{"resto"};
    EXPECT_FALSE(r.LinhasTexto(linhas));
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_TRUE(r.Texto().isEmpty());
    EXPECT_EQ(r.PercentRedu, 0.0);
    EXPECT_TRUE(r.Descricao.isEmpty());
}

TEST_F(ExibeCalcula, ScreenshotForReview) {
    MostraItem(1);
    // MostraItem leaves the window on the field list, so the page is changed afterwards. The test
    // compares no pixels; it fails only if the picture cannot be saved.
    janela->PageControl1->setActivePage(janela->TabSheet2);
    janela->resize(1400, 620);
    ASSERT_TRUE(janela->grab().save(testsupport::pagesForReview() + "/TFrExibeCalcula.png"));
}

}  // namespace
