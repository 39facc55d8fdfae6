// The MVA tables and anticipation comparison window: the sub-item and item
// picks, the sub-item filter at the right level of the tree, one item's
// branch with its NCMs or sub-items, and the comparisons of the two
// anticipations with the hand-worked figures of a small audit.

#include "JanelasMvaTeste.h"

#include "inspections/Triagemoutros.h"
#include "db/audit/RegistroObjetosAud.h"
#include "mva/TFrConsultas4.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// Each test gets its own window, built over the tables that JanelasMva inserts. The showing of the
// window is replaced through MostraModal, so a test acts as the user inside the entry method and
// the entry's return value can be checked.
class Consultas4 : public JanelasMva {
protected:
    // The base must run first: it saves servico before the dates below change it, and it points
    // dmarquivos at dm. The window is built last, when both are in place.
    void SetUp() override {
        JanelasMva::SetUp();
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2024");
        servico.Exerc.DATAFIM = QStringLiteral("31/12/2024");
        janela = std::make_unique<TFrConsultas4>();
    }
    // Undoes SetUp in reverse. The window goes while dmarquivos still points at dm, then the note
    // opener that was there before the test comes back, and the base restores servico and
    // dmarquivos last.
    void TearDown() override {
        janela.reset();
        DefineAbreDetermNotaEnt(abridorAnterior);
        JanelasMva::TearDown();
    }
    // The entry runs with a showing that does acao and returns its result.
    void Mostrando(std::function<int()> acao) { janela->MostraModal = std::move(acao); }
    // Chooses the field of the filter by its name (its first occurrence).
    void Filtra(const char* campo, const QString& texto) {
        // findText matches the whole text and its case by default, so "ITEM" does not stop at
        // "SUB_ITEM". It gives -1 when the field is missing.
        const int i = janela->ComboBox1->findText(QLatin1String(campo));
        // A failed ASSERT leaves this helper but not the test that called it. The caller goes on
        // with the filter unapplied, so its later failures may only be consequences of this one.
        ASSERT_GE(i, 0) << campo;
        // Field and text have to be set again for each search, because a load puts the combo back
        // on its first entry and empties the edit.
        janela->ComboBox1->setCurrentIndex(i);
        janela->Edit1->setText(texto);
        janela->Button6->click();
    }
    // The header labels as one list, so that a page's whole branch is compared at once: validity
    // code, description, start and end, then group, subgroup, item and annex number.
    QStringList Cabecalho(const TFrConsultas4::Cabecalho& c) {
        return {c.codigo->text(), c.descricao->text(), c.inicio->text(), c.fim->text(),
                c.grupo->text(),  c.subGrupo->text(),  c.item->text(),   c.itemAnexo->text()};
    }

    std::unique_ptr<TFrConsultas4> janela;
    // The initializer runs when the fixture is constructed, before SetUp. It installs a null
    // opener and keeps the one it replaced, so a test starts with no entry-note window until it
    // defines one itself.
    AbridorNotaEnt abridorAnterior = DefineAbreDetermNotaEnt(nullptr);
};

// The three cases share one window and run in sequence, so they also check that a pick leaves
// nothing behind for the next call: the last case comes after two successful picks and must still
// give an empty record.
TEST_F(Consultas4, TheSubItemPickReturnsTheDoubleClickedRowAndNothingWhenLeft) {
    const struct {
        const char* caso;
        const char* subitem;  // row double clicked; empty: left with "&Retorna"
        bool ok;
        const char* esperado;  // CodMva|sub-item description|item|subgroup|group|validity
    } casos[] = {
        {"sub-item 303", "303", true, "303|COM CREDITO DE 12%|30|20|10|1"},
        {"sub-item 321", "321", true, "321|A|32|20|10|1"},
        {"left with the return button", "", false, "|||||0"},
    };
    for (const auto& c : casos) {
        // The lambda holds c by reference and is called from inside SelecionaMva below, while c is
        // alive. It stays stored in the window afterwards, so each turn has to install its own
        // before calling the entry.
        Mostrando([&] {
            EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
            if (!*c.subitem) {
                janela->BitBtn1->click();
                return janela->result();
            }
            Posiciona(janela->DBGrid1, "CODIGO", QLatin1String(c.subitem));
            // The signal carries an invalid index. The row picked is therefore the one Posiciona
            // made current in the dataset, not one read from the index.
            emit janela->DBGrid1->doubleClicked(QModelIndex());
            return janela->result();
        });
        // A dialog keeps its last result, so the Accepted of one case is cleared before the next
        // and cannot pass for that case's own answer.
        janela->setResult(QDialog::Rejected);
        const TInfMva r = janela->SelecionaMva();
        EXPECT_EQ(r.Ok(), c.ok) << c.caso;
        // The whole branch is checked, not just the key: 303 belongs to item 30, subgroup 20,
        // group 10 and validity 1. An empty record gives five empty texts and the number 0, hence
        // "|||||0".
        EXPECT_EQ(QStringList({r.CodMva, r.SubItem.DESCRICAO, r.Item2.CODIGO, r.SubGrupo.CODIGO, r.Grupo.CODIGO,
                               QString::number(r.Vigencia.CODIGO)})
                      .join(QLatin1Char('|')),
                  QLatin1String(c.esperado))
            << c.caso;
        // Checked in each case because the queries must go back to the pool on both ways out, the
        // pick and the return button.
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.caso;
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
}

// The filter button shows the condition it built as a message, which lets the test compare the SQL
// text as well as the rows. The prefixes tell the levels apart: A sub-item, B item, C subgroup, D
// group.
TEST_F(Consultas4, TheFilterSearchesTheChosenFieldAtItsOwnLevelOfTheTree) {
    janela->AbreSubitensMvaTodos(QString(), QString());
    EXPECT_EQ(janela->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(janela->ComboBox1->currentText(), QStringLiteral("VIGENCIA"));
    // The texts are typed in mixed case and expected in capitals, since both sides of the LIKE are
    // upper case. "credito de 12" finds 303 under item 30 and 334 under item 33, so the search
    // crosses items.
    const struct {
        const char* campo;
        const char* texto;
        const char* condicao;
        QStringList subitens;
    } casos[] = {
        // The item's description (B), not the sub-item's (A).
        {"ITEM", "seca", "UPPER( B.DESCRICAO ) LIKE '%SECA%'", {"301", "302", "303"}},
        // The sub-item's own description.
        {"SUB_ITEM", "credito de 12", "UPPER( A.DESCRICAO ) LIKE '%CREDITO DE 12%'", {"303", "334"}},
        {"GRUPO", "RAC", "UPPER( D.DESCRICAO ) LIKE '%RAC%'", {"301", "302", "303", "321", "322", "331", "332", "333", "334"}},
        {"SUB_GRUPO", "animais", "UPPER( C.DESCRICAO ) LIKE '%ANIMAIS%'", {"301", "302", "303", "321", "322", "331", "332", "333", "334"}},
        // CODIGO is the sub-item's key, not the item's.
        {"CODIGO", "33", "UPPER( A.CODIGO ) LIKE '%33%'", {"331", "332", "333", "334"}},
        // An apostrophe stays inside the literal.
        {"ITEM", "D'AGUA", "UPPER( B.DESCRICAO ) LIKE '%D''AGUA%'", {}},
    };
    for (const auto& c : casos) {
        // Drops the messages of the previous turn, so that exactly one condition is expected below
        // and an error is reported under the field that caused it.
        dialogos.clear();
        Filtra(c.campo, QString::fromUtf8(c.texto));
        EXPECT_TRUE(Erros().isEmpty()) << c.campo << ": " << Erros().join('\n');
        EXPECT_EQ(dialogos.messages(), QStringList{QLatin1String(c.condicao)}) << c.campo;
        // The order counts too. The fixture inserts 322 before 321 and 334 before 331, so rows in
        // order of insertion would fail here.
        EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO"}), c.subitens) << c.campo;
        // After every load the combo is back on its first field and the text is gone.
        EXPECT_EQ(janela->ComboBox1->currentIndex(), 0) << c.campo;
        EXPECT_TRUE(janela->Edit1->text().isEmpty()) << c.campo;
    }
    // No text: an empty condition and the whole list; "NÃO Filtra" likewise.
    dialogos.clear();
    janela->Button6->click();
    // One message with an empty text, not an empty list of messages: the condition is shown even
    // when there is nothing to filter.
    EXPECT_EQ(dialogos.messages(), QStringList{QString()});
    // Nine is the full tree: three sub-items of item 30, none of item 31, two of item 32 and four
    // of item 33.
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO"}).size(), 9);
    // Narrows the list to the three sub-items of item 30 first. Otherwise the nine rows after
    // Button7 would prove nothing.
    Filtra("ITEM", QStringLiteral("SECA"));
    janela->Button7->click();
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO"}).size(), 9);
}

// Goes through the list, the NCM page, the sub-items page and the final pick within a single
// showing, then makes a second call that is abandoned halfway.
TEST_F(Consultas4, TheItemListPicksAnItemAndShowsItsBranchWithItsNcmsOrItsSubItems) {
    Sql(QStringLiteral("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 30, '2309.10.00')"));
    Sql(QStringLiteral("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (2, 30, '2309.90')"));
    // This NCM belongs to another item. It would turn up on the page of item 30 if that list were
    // not limited to the chosen item.
    Sql(QStringLiteral("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (3, 32, '0511')"));
    Mostrando([&] {
        // The expected rows run by description, OSSOS to RACAO UMIDA, which differs from both the
        // order of the codes and that of the annex numbers.
        EXPECT_EQ(janela->PageControlTab6->ActivePage(), janela->TabSheet6_1);
        // Only the items of the validity periods of the audit's year (2024).
        EXPECT_EQ(Grade(janela->DBGrid6, {"CODIGO", "ITEM", "REG_ITEM"}),
                  (QStringList{"33|OSSOS|10.4", "32|PETISCOS|10.3", "30|RACAO SECA|10.1", "31|RACAO UMIDA|10.2"}));
        Posiciona(janela->DBGrid6, "CODIGO", QStringLiteral("30"));
        janela->Button10->click();
        EXPECT_EQ(janela->PageControlTab6->ActivePage(), janela->TabSheet6_2);
        EXPECT_EQ(Cabecalho(janela->CabecalhoNcms),
                  (QStringList{"1", "2024 TABELA 1", "01/01/2024", "31/12/2024", "10 - RACOES", "20 - RACAO PARA ANIMAIS",
                               "30 - RACAO SECA", "10.1"}));
        EXPECT_EQ(Grade(janela->DBGrid7, {"NCM"}), (QStringList{"2309.10.00", "2309.90"}));
        janela->BitBtn7->click();
        // The sub-items page lists the item's sub-items, not its NCMs.
        Posiciona(janela->DBGrid6, "CODIGO", QStringLiteral("32"));
        janela->Button11->click();
        EXPECT_EQ(janela->PageControlTab6->ActivePage(), janela->TabSheet6_3);
        EXPECT_EQ(Cabecalho(janela->CabecalhoSubitens),
                  (QStringList{"1", "2024 TABELA 1", "01/01/2024", "31/12/2024", "10 - RACOES", "20 - RACAO PARA ANIMAIS",
                               "32 - PETISCOS", "10.3"}));
        // The fixture inserts 322 before 321, so this also checks the order of the page.
        EXPECT_EQ(Grade(janela->DBGrid8, {"CODIGO", "DESCRICAO", "MVA"}), (QStringList{"321|A|30", "322|B|40"}));
        janela->BitBtn8->click();
        // Item 31 has no sub-items, which shows that an item can be picked without one. The record
        // returned then has sub-item code 0.
        Posiciona(janela->DBGrid6, "CODIGO", QStringLiteral("31"));
        emit janela->DBGrid6->doubleClicked(QModelIndex());
        return janela->result();
    });
    janela->setResult(QDialog::Rejected);
    const TInfMva r = janela->MostraItensMvaTodos();
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(QStringList({r.Item2.CODIGO, r.Item2.DESCRICAO, r.SubGrupo.CODIGO, r.Grupo.CODIGO,
                           QString::number(r.Vigencia.CODIGO), QString::number(r.SubItem.CODIGO)}),
              (QStringList{"31", "RACAO UMIDA", "20", "10", "1", "0"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');

    // Left with Esc from the NCM page: an empty record, every query back.
    Mostrando([&] {
        Posiciona(janela->DBGrid6, "CODIGO", QStringLiteral("30"));
        janela->Button10->click();
        // The lambda returns the result itself and clicks no closing button, so the entry has to
        // clean up with the NCM page still open.
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(janela->MostraItensMvaTodos().Ok());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A small audit whose two anticipations were worked out by hand (the same
// data the query module's comparison is checked with): product 1 CAFE 110.00
// partial against 18.20 total, product 2 ACUCAR 62.09 against 0, product 3
// RACAO 0 against 42.30; note 100 110.00 against 18.20, note 101 62.09
// against 42.30.
class Comparacoes : public Consultas4 {
protected:
    // The company code set here matches CODIGOESTAB of the three notes. Each Preenche call comes
    // before its command's text is read and executed, and the rows are inserted after both
    // statements.
    void SetUp() override {
        Consultas4::SetUp();
        servico.Estab.CODIGO = QStringLiteral("1");
        PreencheDadosAntecTotal();
        Sql(CmdSqlAntecTotal.TextoComando());
        PreencheDadosAntecParcial();
        Sql(CmdSqlAntecParcial.TextoComando());
        // Supplier 11 has its state in small letters, as item 6 below has its 's'. The expected
        // figures therefore also depend on these marks being compared without regard to case.
        const char* linhas[] = {
            "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (10, 1, 'FORNECEDOR SP', 55, 'SP')",
            "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (11, 2, 'FORNECEDOR LOCAL', 'qz')",
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM, NUMERO, CHAVE_NFE) "
            "VALUES (100, 1, 10, '2024-03-10', '2024-03-12', 4711, '35240300000000000055550010000047111000000001')",
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM, NUMERO, CHAVE_NFE) "
            "VALUES (101, 1, 10, '2024-04-10', '2024-04-12', 4712, '35240400000000000055550010000047121000000002')",
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM, NUMERO) "
            "VALUES (102, 1, 11, '2024-04-10', '2024-04-12', 9)",
            "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (1, 'CAFE', 'KG')",
            "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (2, 'ACUCAR', 'KG')",
            "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (3, 'RACAO', 'SC')",
            // A taxation row with an MVA code (17.5 %) and 18 %.
            "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (502, 1, 'RACOES', 17.5)",
            "INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, ALIQUOTA, COD_MVA) VALUES (1, 3, 18, 502)",
        };
        for (const char* l : linhas) Sql(QString::fromUtf8(l));
        // 1: partial, 1000 x 18 % = 180 less the admitted 70: 110.
        Item(1, 100, 1, "0, 1000, 18, 70, NULL, NULL, NULL, NULL, NULL");
        // 2: total, MVA 40 %: 140 x 18 % = 25.20 less 7: 18.20.
        Item(2, 100, 1, "0, 100, 18, 7, 40, NULL, NULL, NULL, NULL");
        // 3: partial, 180 less a credit of 200: nothing to collect.
        Item(3, 100, 2, "0, 1000, 18, 200, NULL, NULL, NULL, NULL, NULL");
        // 4: partial, 500 x 18 % = 90 less 20 = 70, half of it reduced: 35.
        Item(4, 101, 2, "0, 500, 18, 20, NULL, NULL, NULL, NULL, 50");
        // 5: total through its taxation row: 200 x 117.5 % = 235 x 18 % = 42.30.
        Item(5, 101, 3, "1, 200, 0, 0, NULL, NULL, NULL, NULL, NULL");
        // 6: paid at source; 7: marked not to anticipate; 8: from the home state.
        Item(6, 101, 1, "0, 60, 18, 0, 40, 'S', 's', NULL, NULL");
        Item(7, 101, 1, "0, 30, 18, 0, NULL, 'S', NULL, NULL, NULL");
        Item(8, 102, 1, "0, 999, 18, 0, NULL, NULL, NULL, NULL, NULL");
        // 9: partial, every charge but the IPI: 150.50 x 18 % = 27.09.
        Sql(QStringLiteral(
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, EMIT_CNPJ_CPF, COD_PROD_TRIB, VALORPRODUTO, "
            "VFRETE, VSEG, VDESC_ITEM, VACRES_ITEM, VOUTRO, IPI, ANT_ALIQ_ITEM, VLRCRED_ADMITIDO) "
            "VALUES (9, 101, 2, 1, 0, 100, 10.5, 5, 20, 3, 2, 50, 18, 0)"));
    }
    // valores is pasted into the statement as it stands and must hold nine values, in the order of
    // the columns from COD_PROD_TRIB to ANT_PRED_VLRDEV, with NULL written out. It is substituted
    // last, so the earlier arg calls never scan it.
    void Item(int codigo, int nota, int produto, const char* valores) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, EMIT_CNPJ_CPF, COD_PROD_TRIB, "
                           "VALORPRODUTO, ANT_ALIQ_ITEM, VLRCRED_ADMITIDO, MVA, NAO_ANTECIPAR, ST_PAGO_NA_FONTE, COD_MVA, "
                           "ANT_PRED_VLRDEV) VALUES (%1, %2, %3, 1, %4)")
                .arg(codigo)
                .arg(nota)
                .arg(produto)
                .arg(QLatin1String(valores)));
    }
    // Title clicks and the selected column work by position, so the tests look the position up by
    // field name and do not depend on the order of the columns.
    int Coluna(ui::DBGrid* g, const char* campo) {
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Column(i).FieldName() == QLatin1String(campo)) return i;
        // ASSERT macros cannot be used in a function that returns a value. This records the
        // failure and lets the test go on with -1.
        ADD_FAILURE() << campo;
        return -1;
    }
};

TEST_F(Comparacoes, ThePagesShowPartialAgainstTotalPerProductAndPerNote) {
    Mostrando([&] {
        EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet3);
        // Values read with a decimal comma and without trailing zeros, so 18.20 is "18,2". Items
        // 6, 7 and 8 are also of product 1 and must add nothing to its row.
        EXPECT_EQ(Grade(janela->DBGrid3, {"V_CODPRODSERV", "DESCRICAO", "PARCIAL", "TOTAL"}),
                  (QStringList{"1|CAFE|110|18,2", "2|ACUCAR|62,09|0", "3|RACAO|0|42,3"}));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(janela->ComparacaoPorItens(), QDialog::Rejected);
    Mostrando([&] {
        EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet4);
        EXPECT_EQ(janela->PageControlTab4->ActivePage(), janela->TabSheet4_1);
        // The same items grouped by note: 101 has 35 + 27.09 = 62.09 partial and 42.30 total. Note
        // 102 is absent because its one item does not anticipate.
        EXPECT_EQ(Grade(janela->DBGrid4, {"CODIGO_NOTA", "PARCIAL", "TOTAL", "NUMERO", "NOME"}),
                  (QStringList{"100|110|18,2|4711|FORNECEDOR SP", "101|62,09|42,3|4712|FORNECEDOR SP"}));
        return int(QDialog::Rejected);
    });
    janela->ComparacaoPorNotas();
    // Each item's value in the column of its situation; closed without a
    // confirmed row the entry gives 0.
    Mostrando([&] {
        EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet2);
        // These are item values, not tax: item 3 shows 1000 though it collects nothing, and item 4
        // shows 500 before its reduction. Item 9 shows 100 + 10.50 + 5 - 20 + 3 + 2 = 100.50 here,
        // while its tax of 27.09 is 18 % of 150.50, with the IPI of 50 added.
        EXPECT_EQ(Grade(janela->DBGrid2, {"CODIGO", "ANTECIP_FONTE", "NAO_ANTECIPAR", "ANTEC_TOTAL", "ANTEC_PARCIAL"}),
                  (QStringList{"1||||1000", "2|||100|", "3||||1000", "4||||500", "5|||200|", "6|60|||", "7||30||",
                               "9||||100,5"}));
        // Puts the list on a real row before closing, so the 0 expected from the entry comes from
        // the way it was closed and not from an empty list.
        Posiciona(janela->DBGrid2, "CODIGO", QStringLiteral("5"));
        janela->BitBtn2->click();
        return janela->result();
    });
    EXPECT_EQ(janela->ComparativoSituacaoAntecip(), 0);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
}

TEST_F(Comparacoes, ATitleClickReordersAndKeepsTheRowAndTheColumn) {
    janela->AbreConfereAntItens(QString());
    Posiciona(janela->DBGrid3, "V_CODPRODSERV", QStringLiteral("2"));
    // The selected column is deliberately not the one whose title is clicked, so a reorder that
    // moved the selection to the clicked column would be noticed.
    janela->DBGrid3->setSelectedIndex(Coluna(janela->DBGrid3, "DESCRICAO"));
    emit janela->DBGrid3->titleClicked(Coluna(janela->DBGrid3, "TOTAL"));
    // Product 2 moves from second to first place with the new order. Keeping the row's position
    // and not its key would leave the grid on product 1.
    EXPECT_EQ(Atual(janela->DBGrid3, "V_CODPRODSERV"), QStringLiteral("2"));
    EXPECT_EQ(janela->DBGrid3->SelectedIndex(), Coluna(janela->DBGrid3, "DESCRICAO"));
    // By TOTAL: 0 (ACUCAR), 18.20 (CAFE), 42.30 (RACAO).
    EXPECT_EQ(Grade(janela->DBGrid3, {"V_CODPRODSERV"}), (QStringList{"2", "1", "3"}));

    janela->AbreConfereAntNotas(QString());
    Posiciona(janela->DBGrid4, "CODIGO_NOTA", QStringLiteral("101"));
    janela->DBGrid4->setSelectedIndex(Coluna(janela->DBGrid4, "NOME"));
    emit janela->DBGrid4->titleClicked(Coluna(janela->DBGrid4, "PARCIAL"));
    // Note 101 likewise moves from second to first, so the current row has to be found again by
    // its key.
    EXPECT_EQ(Atual(janela->DBGrid4, "CODIGO_NOTA"), QStringLiteral("101"));
    EXPECT_EQ(janela->DBGrid4->SelectedIndex(), Coluna(janela->DBGrid4, "NOME"));
    // By PARCIAL: 62.09 (101) before 110 (100).
    EXPECT_EQ(Grade(janela->DBGrid4, {"CODIGO_NOTA"}), (QStringList{"101", "100"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    Fotografa(janela.get(), QStringLiteral("TFrConsultas4_notas"));
}

// The launcher buttons are enabled or disabled when a page is opened, according to whether an
// opener is defined at that moment. This is why the product page is opened twice.
TEST_F(Comparacoes, VerNotaOpensTheEntryNoteOfTheRowsKeyAndWaitsForTheNoteWindow) {
    // Without the entry-note window in the program the launchers stay off.
    janela->AbreConfereAntItens(QString());
    EXPECT_FALSE(janela->Button5->isEnabled());
    QStringList abertas;
    // The opener keeps a reference to the local list, so it must not be called once the test body
    // ends. TearDown destroys the window and puts the previous opener back.
    DefineAbreDetermNotaEnt([&abertas](const QString& chave) {
        abertas << chave;
        return true;
    });
    janela->AbreConfereAntItens(QString());
    EXPECT_TRUE(janela->Button5->isEnabled());
    // Product 3's row names note 101.
    Posiciona(janela->DBGrid3, "V_CODPRODSERV", QStringLiteral("3"));
    janela->Button5->click();
    janela->AbreConfereAntNotas(QString());
    EXPECT_TRUE(janela->Button4->isEnabled());
    Posiciona(janela->DBGrid4, "CODIGO_NOTA", QStringLiteral("100"));
    janela->Button4->click();
    // The keys come in the order of the clicks: note 101 from the product page, then note 100 from
    // the notes page.
    EXPECT_EQ(abertas, (QStringList{"35240400000000000055550010000047121000000002",
                                    "35240300000000000055550010000047111000000001"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
}

TEST_F(Comparacoes, TheSituationListIsExportedAsCsvToTheChosenFile) {
    janela->AbreSituacaoAntecipaPorItem(QString());
    const QString arquivo = pasta.file(QStringLiteral("situacao.csv"));
    // The answer must be queued before the click, because the scripted dialog replies while the
    // click is being handled.
    dialogos.answerSaveFile(arquivo);
    janela->Button1->click();
    // Stops the test here if no dialog was shown, since the next lines read the first entry.
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].defaultName, QStringLiteral("ItensEntSituacaoAntecipa.csv"));
    EXPECT_TRUE(dialogos.shown()[0].folder.endsWith(QStringLiteral("ExportaEXCEL"))) << dialogos.shown()[0].folder;
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is read as Latin-1 with CRLF line ends. Skipping empty parts drops the piece after
    // the last line end, which would otherwise count as a tenth line.
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 9);  // header and eight items
    // The header names are written bare while the values are quoted, even the numeric key.
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("CODIGO;"))) << linhas[0];
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("\"1\";"))) << linhas[1];
    // Cancelled: nothing written, nothing asked.
    QFile::remove(arquivo);
    // An empty file name stands for the cancelled dialog. The exported file was removed just
    // before, so finding none afterwards shows that the second click wrote nothing.
    dialogos.answerSaveFile(QString());
    janela->Button1->click();
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
}

TEST_F(Consultas4, ButtonsWithoutBehaviourAreShownDisabledAndThePagesArePhotographed) {
    // The element type is spelled out because the list mixes buttons, group boxes and tab pages,
    // whose pointer types differ and would not be deduced as one.
    for (QWidget* w : std::initializer_list<QWidget*>{janela->Button2, janela->Button3, janela->GroupBoxFiltroItens,
                                                      janela->GroupBoxNcm, janela->TabSheet5, janela->TabSheet4_2})
        EXPECT_FALSE(w->isEnabled()) << w->objectName();
    // With their tabs hidden, the pages of these two controls are chosen by the entry that is
    // called. The item list keeps its tabs, so its pages can also be changed by hand.
    EXPECT_FALSE(janela->PageControl1->TabsVisible());
    EXPECT_FALSE(janela->PageControlTab4->TabsVisible());
    EXPECT_TRUE(janela->PageControlTab6->TabsVisible());
    janela->AbreSubitensMvaTodos(QString(), QString());
    Fotografa(janela.get(), QStringLiteral("TFrConsultas4_subitens"));
    janela->AbreItensMvaTodos(QString(), QString());
    // Item 30 has three sub-items, so the page photographed below has rows to show.
    Posiciona(janela->DBGrid6, "CODIGO", QStringLiteral("30"));
    janela->Button11->click();
    Fotografa(janela.get(), QStringLiteral("TFrConsultas4_subitens_do_item"));
}

}  // namespace
