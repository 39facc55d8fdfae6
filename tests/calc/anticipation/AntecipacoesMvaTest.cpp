// The MVA tasks of the anticipation window on a small audit: the NCM
// grouping table (filling, codes, distribution), the association with the
// NCMs to anticipate (rebuild keeping codes, a rebuild failing half-way, an
// NCM with a leading zero) and the items whose MVA is already given.
//
// Establishment 1, sender 10 from SP, notes of 2024 (confirmed 12/03/2024):
//   item 1  NCM 01012100  rate 7   no code
//   item 2  NCM 22021000  rate 12  code 5
//   item 3  NCM 22021000  rate 12  code 6
//   item 4  NCM 22021000  rate 12  no code
//   item 6  NCM 30049099  no rate  code 9 (given elsewhere)
// so the NCM/UF/rate/year groups are 01012100 (1 item), 22021000 (3 items
// under three codes) and 30049099 (1 item).

#include "AntecipacoesTeste.h"
#include "ItensEntradaTeste.h"
#include "MvaEmpresaTeste.h"

#include "calc/anticipation/TFrConsultas2.h"
#include "db/audit/RegistroObjetosAud.h"
#include "editors/TFrEditaNotaEnt.h"
#include "ui/DBGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QTemporaryDir>

// Fixture for the MVA tests: two databases are seeded, "aud" with the notes and items and "apl"
// with the period and the register rows. The helpers read "aud" back directly, so a test compares
// what was stored and not just what a grid shows.
class MvaJanela : public ComJanelaAntec<ItensEntrada> {
protected:
    void SetUp() override {
        ComJanelaAntec<ItensEntrada>::SetUp();
        // The establishment code lives in the service data, outside the notes, so the old value is
        // kept here and put back in TearDown. The tests run as establishment 1, the one that note
        // 1 belongs to.
        estab = servico.Estab.CODIGO;
        servico.Estab.CODIGO = QStringLiteral("1");
        Sql(apl, QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL, DESCRICAO) "
                                "VALUES (1, 1, '01/01/2024', '12/31/2024', 'EX 2024')"));
        Remetente(10, "SP");
        Nota(1, 1, 10, QStringLiteral("DATAENT_CONFIRM"), QStringLiteral("'2024-03-12'"));
        // One column list serves the five items. The code column differs on purpose: items 2, 3
        // and 4 agree in NCM, state, rate and year but carry 5, 6 and NULL, which is what the
        // grouping and distribution tests work on.
        const QString c = QStringLiteral("NCM, EMIT_UF, ALIQCRED_ADMITIDA, COD_MVA, DATAENT_CONFIRM");
        Item(1, 1, c, QStringLiteral("'01012100', 'SP', 7, NULL, '2024-03-12'"));
        Item(2, 1, c, QStringLiteral("'22021000', 'SP', 12, 5, '2024-03-12'"));
        Item(3, 1, c, QStringLiteral("'22021000', 'SP', 12, 6, '2024-03-12'"));
        Item(4, 1, c, QStringLiteral("'22021000', 'SP', 12, NULL, '2024-03-12'"));
        Item(6, 1, c, QStringLiteral("'30049099', 'SP', NULL, 9, '2024-03-12'"));
        // Gives code 502 a subitem row, so tests can type it as an existing code. The codes 5, 6
        // and 9 on the items get no such row here, so they serve as values to be kept or
        // overwritten.
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (502, 1, 'RACOES', 50)"));
    }
    void TearDown() override {
        servico.Estab.CODIGO = estab;
        ComJanelaAntec<ItensEntrada>::TearDown();
    }
    // COD_MVA of the items, in the order of their codes ("-" for NULL).
    QString Codigos(const QString& itens) {
        // The result follows the item codes, not the order of the list passed in, and an item that
        // does not exist shortens the string instead of leaving a mark. The cast is needed because
        // the column is a number and "-" is text.
        QStringList r;
        for (const QString& l : Consulta(QStringLiteral("SELECT COALESCE(CAST(COD_MVA AS VARCHAR(10)), '-') FROM "
                                                        "AUD_ENT001_ITENS WHERE CODIGO IN (%1) ORDER BY CODIGO")
                                             .arg(itens)))
            r << l;
        return r.join(QLatin1Char(' '));
    }
    // Gives one string per row with its fields joined by "|". A NULL comes out as an empty field:
    // item 6's missing rate makes "30049099|SP||1|2024". A one-column row that is NULL is still an
    // element of the list, so joining two such rows gives "|".
    QStringList Consulta(const QString& sql) {
        QStringList r;
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i) campos << q.Fields(i).AsString();
            r << campos.join(QLatin1Char('|'));
        }
        q.Close();
        return r;
    }
    // Writes a grouping row directly, without running the window's own filling. The rate and the
    // code go in unquoted, so the text "NULL" stores a real NULL. The quantity is fixed at 1
    // whatever the number of matching items, so tests of the count must use the filling instead.
    void Grupo(int codigo, const char* ncm, const char* aliq, const char* codMva) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT100_AGRU_NCM (CODIGO, NCM, EMIT_UF, ALIQCRED_ADMITIDA, QTE, ANO, COD_MVA) "
                           "VALUES (%1, '%2', 'SP', %3, 1, 2024, %4)")
                .arg(codigo)
                .arg(QLatin1String(ncm), QLatin1String(aliq), QLatin1String(codMva)));
    }
    // Adds a row to the register of NCMs to anticipate, in "apl". The NCM may be a mere prefix:
    // "2202" takes in 22021000, and "30" takes in 30049099. The code is used twice, so row 2 also
    // gets the annex item "IT2".
    void Registro(int codigo, const char* ncm) {
        Sql(apl, QStringLiteral("INSERT INTO AA0380_NCMS_ANTECIPA (CODIGO, NCM_ANTECIPAR, ITEM_ANEXO1, INICIO_VIGENCIA) "
                                "VALUES (%1, '%2', 'IT%1', '2020-01-01')")
                     .arg(codigo)
                     .arg(QLatin1String(ncm)));
    }
    // The grouping page opened from the workbench, then the year chosen.
    void AbreGrupos(const QString& ano) {
        // The page must be opened before the year is chosen, because the grid has no data source
        // until then. Opening puts up the message asking for a year, so the dialogs are cleared
        // last and the caller counts its own messages only.
        janela->AtribuiMvaPorGrupoNcm();
        EscolheAno(janela->ComboBox2, ano);
        // A failed ASSERT returns from this helper, not from the test that called it, and the
        // dialogs are then left uncleared.
        ASSERT_NE(janela->DBGrid10->dataSource(), nullptr);
        dialogos.clear();
    }
    // A year missing from the box makes findText give -1, which leaves the box with no choice.
    // Choosing the entry that is already current emits no change signal, so a repeated choice does
    // not reload through it.
    void EscolheAno(QComboBox* combo, const QString& ano) { combo->setCurrentIndex(combo->findText(ano)); }
    // Moves the cursor of the grid's query without marking the row, which is what the double
    // clicks and lookups work on. The grid must already have a query open.
    static void Posiciona(ui::DBGrid* g, const char* campo, const QString& valor) {
        ASSERT_TRUE(g->DataSet()->Locate(QLatin1String(campo), valor)) << campo;
    }
    // Moves the cursor and also marks the row, for the buttons that act on marked rows. A test
    // that needs exactly one row marked calls ClearSelectedRows first.
    static void Seleciona(ui::DBGrid* g, const char* campo, const QString& valor) {
        ASSERT_TRUE(g->DataSet()->Locate(QLatin1String(campo), valor)) << campo;
        g->setCurrentRowSelected(true);
    }
    QString estab;
};

// ========================================================= grouping table

// "<<<" beside each code box: the subitem picked in the company's MVA tables;
// Esc leaves the box as it was.
TEST_F(MvaJanela, TheArrowsPutThePickedSubitemsCodeIntoTheirBoxes) {
    mvaempresateste::Semeia([this](const QString& s) { Sql(s); });
    // Three buttons on different pages share one behaviour, so one loop covers the pairs. The box
    // starts with 7, a value neither empty nor the 21 picked later, so a cancelled pick that
    // cleared the box would show.
    for (auto [botao, caixa] : {std::pair{janela->Button9, janela->Edit1}, std::pair{janela->Button13, janela->Edit2},
                                std::pair{janela->Button19, janela->Edit3}}) {
        SCOPED_TRACE(botao->objectName().toStdString());
        caixa->setText(QStringLiteral("7"));
        ASSERT_TRUE(botao->isEnabled());
        mvaempresateste::Roteiro(0);
        botao->click();
        EXPECT_EQ(caixa->text(), QStringLiteral("7"));
        mvaempresateste::Roteiro(21);
        botao->click();
        EXPECT_EQ(caixa->text(), QStringLiteral("21"));
    }
    delete FrCadastros;
}

// The page is checked from "acao", which runs while the window is up. The expectations below come
// after the entry method has returned, so they read what it recorded.
TEST_F(MvaJanela, TheFirstOpeningAsksForAYearAndTheChosenYearFillsTheGroups) {
    bool vista = false;
    acao = [&] { vista = EmVista(janela->TabSheet2_4_1); };
    janela->AtribuiMvaPorGrupoNcm();
    EXPECT_TRUE(vista);
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("SELECIONE O ANO")});
    EXPECT_EQ(janela->DBGrid10->dataSource(), nullptr);
    EXPECT_EQ(janela->ComboBox2->itemText(0), QStringLiteral("SELECIONE O ANO"));
    EXPECT_EQ(janela->ComboBox2->itemText(janela->ComboBox2->count() - 1), QStringLiteral("TODOS OS ANOS"));

    vista = false;
    acao = [&] { vista = EmVista(janela->TabSheet2_5_1); };
    dialogos.clear();
    // The list of attributed codes has its own year box and asks in the same way. The flag is
    // reset and the dialogs cleared first, or the results of the first entry would satisfy these
    // checks.
    janela->ExibeMvaJaAtribuida();
    EXPECT_TRUE(vista);
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("SELECIONE O ANO")});
}

// The code is no part of the group's key. Items 2, 3 and 4 carry 5, 6 and NULL but share 22021000,
// SP, 12 and 2024, so they make one row with quantity 3, not three rows with quantity 1.
TEST_F(MvaJanela, AGroupWhoseItemsCarrySeveralCodesBecomesOneRowCountingAllItsItems) {
    janela->CsItensAgrupNcmAno(QString());
    EXPECT_TRUE(EmVista(janela->TabSheet2_4_2));
    janela->Button18->click();
    EXPECT_TRUE(EmVista(janela->TabSheet2_4_1));
    EXPECT_EQ(Consulta(QStringLiteral("SELECT NCM, EMIT_UF, ALIQCRED_ADMITIDA, QTE, ANO FROM AUD_ENT100_AGRU_NCM "
                                      "ORDER BY NCM")),
              (QStringList{QStringLiteral("01012100|SP|7|1|2024"), QStringLiteral("22021000|SP|12|3|2024"),
                           QStringLiteral("30049099|SP||1|2024")}));
    // A second run adds nothing and stays on the grouped items.
    janela->CsItensAgrupNcmAno(QString());
    // The groups are in the table by now, so this click inserts nothing. The page in view tells
    // the two outcomes apart: the first run returned to the grouping table, this one stays on the
    // item list.
    janela->Button18->click();
    EXPECT_TRUE(EmVista(janela->TabSheet2_4_2));
    EXPECT_EQ(Consulta(QStringLiteral("SELECT COUNT(*) FROM AUD_ENT100_AGRU_NCM")), QStringList{QStringLiteral("3")});
}

// Of the two rows only row 7 holds a code, so the question must say 1 and not 2. The keys 7 and 8
// are chosen high so that a restart shows: after the refill the rows are 1, 2 and 3, where a
// running key would go on from a higher number.
TEST_F(MvaJanela, RenewingAsksWithTheRowsThatHoldCodesAndRestartsTheKeys) {
    Grupo(7, "22021000", "12", "502");
    Grupo(8, "01012100", "7", "NULL");
    dialogos.answerNo();
    janela->Button22->click();
    EXPECT_EQ(dialogos.questions().size(), 1);
    EXPECT_TRUE(dialogos.questions().first().contains(QStringLiteral("1 linha(s) com código de MVA")));
    EXPECT_EQ(Consulta(QStringLiteral("SELECT COUNT(*) FROM AUD_ENT100_AGRU_NCM")), QStringList{QStringLiteral("2")});

    dialogos.answerYes();
    // Yes only empties the table and shows the grouped items. The rows come back with the separate
    // click on Button18, which is why the count is 0 in between.
    janela->Button22->click();
    EXPECT_EQ(Consulta(QStringLiteral("SELECT COUNT(*) FROM AUD_ENT100_AGRU_NCM")), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(EmVista(janela->TabSheet2_4_2));
    janela->Button18->click();
    EXPECT_EQ(Consulta(QStringLiteral("SELECT CODIGO FROM AUD_ENT100_AGRU_NCM ORDER BY CODIGO")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

// The last field of a case is the code of group 1 and group 2 joined by "|": "|" means both are
// NULL, "|502" that group 2 alone was written. Group 1 is not marked in any case and must stay
// empty throughout.
TEST_F(MvaJanela, OnlyACodeOfTheCompanyMvaSubItemsOrNoMvaIsGivenToTheSelectedRows) {
    Grupo(1, "01012100", "7", "NULL");
    Grupo(2, "22021000", "12", "NULL");
    AbreGrupos(QStringLiteral("2024"));
    struct Caso {
        QPushButton* botao;
        const char* codigo;
        const char* mensagem;  // empty: written
        const char* depois;
    };
    // The cases run in order on the same rows. The three refusals must come before 502 is written,
    // or "|" would no longer hold. Button31 ignores the empty box that Button20 refuses and writes
    // 0, the stored form of "no MVA", over the 502.
    const std::vector<Caso> casos = {
        {janela->Button20, "", "Informe um código de NCM válido", "|"},
        {janela->Button20, "abc", "código de MVA [abc] não existe", "|"},
        {janela->Button20, "777", "código de MVA [777] não existe", "|"},
        {janela->Button20, "502", "", "|502"},
        {janela->Button31, "", "", "|0"},
    };
    for (const Caso& c : casos) {
        dialogos.clear();
        // The marks of the previous case are dropped before the row is marked again, so each case
        // acts on group 2 alone.
        janela->DBGrid10->ClearSelectedRows();
        Seleciona(janela->DBGrid10, "CODIGO", QStringLiteral("2"));
        janela->Edit3->setText(QLatin1String(c.codigo));
        c.botao->click();
        if (*c.mensagem) {
            ASSERT_EQ(dialogos.messages().size(), 1) << c.codigo;
            EXPECT_TRUE(dialogos.messages().first().startsWith(QString::fromUtf8(c.mensagem))) << c.codigo;
        } else {
            EXPECT_TRUE(dialogos.messages().isEmpty()) << c.codigo;
        }
        EXPECT_EQ(Consulta(QStringLiteral("SELECT COD_MVA FROM AUD_ENT100_AGRU_NCM ORDER BY CODIGO")).join(QLatin1Char('|')),
                  QLatin1String(c.depois))
            << c.codigo;
    }
    // Without a selected row nothing is written.
    dialogos.clear();
    janela->DBGrid10->ClearSelectedRows();
    // The code is a valid one, so the missing selection is the only reason left for the message.
    janela->Edit3->setText(QStringLiteral("502"));
    janela->Button20->click();
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("Selecione uma ou mais (CTRL+BOTÃO ESQUERDO) linhas abaixo")});
}

TEST_F(MvaJanela, DistributionLeavesUndecidedGroupsAndOtherEstablishmentsAlone) {
    // Item 5 agrees with group 1 in NCM, state, rate and year. Only the establishment of its note
    // sets it apart, so it would take the 502 if that condition were dropped.
    Nota(2, 2, 10, QStringLiteral("DATAENT_CONFIRM"), QStringLiteral("'2024-03-12'"));
    Item(5, 2, QStringLiteral("NCM, EMIT_UF, ALIQCRED_ADMITIDA, DATAENT_CONFIRM"),
         QStringLiteral("'22021000', 'SP', 12, '2024-03-12'"));
    Grupo(1, "22021000", "12", "502");
    Grupo(2, "30049099", "NULL", "NULL");  // undecided
    Grupo(3, "01012100", "7", "0");        // decided: no MVA
    AbreGrupos(QStringLiteral("2024"));
    struct Caso {
        QRadioButton* escolha;
        const char* itens;  // items 1 to 6
    };
    // "Somente para os Vazios": only item 4 (no code) of the first group.
    // "Distribui para Todos": every item of the decided groups; item 6 keeps
    // the 9 given elsewhere, item 5 of establishment 2 stays without code.
    const std::vector<Caso> casos = {
        {janela->RadioVazios, "0 5 6 502 - 9"},
        {janela->RadioTodos, "0 502 502 502 - 9"},
    };
    for (const Caso& c : casos) {
        c.escolha->setChecked(true);
        dialogos.clear();
        janela->Button21->click();
        EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("OPERAÇÃO CONCLUÍDA")});
        EXPECT_EQ(Codigos(QStringLiteral("1, 2, 3, 4, 5, 6")), QLatin1String(c.itens));
    }
}

// ====================================================== annex association

class AssociacaoJanela : public MvaJanela {
protected:
    // The register rows go in before the page is opened, because its lists are read at opening; a
    // row added later needs CsNcmAntecipar to be seen. "0101" and "2202" match two of the three
    // item groups, and 30049099 stays without a match.
    void SetUp() override {
        MvaJanela::SetUp();
        Registro(1, "0101");
        Registro(2, "2202");
        janela->AssociaItensNcmAnexo1();
    }
    QStringList Associacoes() {
        return Consulta(QStringLiteral("SELECT CODIGO, NCM_ITEM_ENT, UF_ITEM_ENT, ALIQ_ITEM_ENT, COD_TAB_NCM_ANTECIPA, "
                                       "X_NCM_ANTECIPAR, COD_MVA FROM AUD047_IT_ANTECIPAR2 ORDER BY CODIGO"));
    }
};

TEST_F(AssociacaoJanela, ARebuildAsksFirstAndKeepsTheCodeOfARowThatComesBack) {
    dialogos.answerYes();
    janela->Button7->click();
    // The association keeps the NCM as a number, so 01012100 is stored as 1012100. The last field
    // is empty because neither row has a code yet.
    EXPECT_EQ(Associacoes(), (QStringList{QStringLiteral("1|1012100|SP|7|1|0101|"),
                                          QStringLiteral("2|22021000|SP|12|2|2202|")}));
    // The code is written behind the window's back, so the list of associations is reopened to
    // bring it up to date before the next rebuild.
    Sql(QStringLiteral("UPDATE AUD047_IT_ANTECIPAR2 SET COD_MVA = 502 WHERE NCM_ITEM_ENT = 22021000"));
    janela->CsNcmAssociados(QString());

    // No: nothing changes.
    dialogos.answerNo();
    janela->Button7->click();
    EXPECT_EQ(Associacoes().value(1), QStringLiteral("2|22021000|SP|12|2|2202|502"));

    // A register row added meanwhile: the rows are rewritten, the code stays
    // with its group and register row.
    Registro(3, "30");
    janela->CsNcmAntecipar(QString());
    dialogos.answerYes();
    janela->Button7->click();
    // The new register row "30" now takes in 30049099, whose rate is NULL, hence the empty fourth
    // field. Row 2 has been rewritten and still carries 502: the code was carried over by group
    // and register row.
    EXPECT_EQ(Associacoes(), (QStringList{QStringLiteral("1|1012100|SP|7|1|0101|"),
                                          QStringLiteral("2|22021000|SP|12|2|2202|502"),
                                          QStringLiteral("3|30049099|SP||3|30|")}));
}

TEST_F(AssociacaoJanela, ARebuildThatFailsHalfWayLeavesThePreviousTable) {
    dialogos.answerYes();
    janela->Button7->click();
    // The code makes the comparison stricter: a rebuild that was undone only in part, or that
    // wrote the same rows again without their codes, would differ from the saved list.
    Sql(QStringLiteral("UPDATE AUD047_IT_ANTECIPAR2 SET COD_MVA = 502 WHERE CODIGO = 2"));
    const QStringList antes = Associacoes();
    // An NCM of twelve digits, below heading 2202, does not fit the
    // association's number: its row fails after the first two are written.
    Item(8, 1, QStringLiteral("NCM, EMIT_UF, ALIQCRED_ADMITIDA, DATAENT_CONFIRM"),
         QStringLiteral("'220210009999', 'SP', 12, '2024-03-12'"));
    // The item list is read again so that the rebuild meets the new item. Without this the rebuild
    // would work from the groups read before it.
    janela->CsItensAgrupNcm(QString());
    dialogos.clear();
    dialogos.answerYes();
    janela->Button7->click();
    EXPECT_FALSE(dialogos.messages().isEmpty());
    EXPECT_EQ(Associacoes(), antes);
}

TEST_F(AssociacaoJanela, DistributingReachesTheItemsOfAnNcmWithALeadingZero) {
    dialogos.answerYes();
    janela->Button7->click();
    // The two rows get different decisions, 502 and 0, so the items' codes show which row's
    // command reached them. Item 3's old 6 and item 4's NULL would not tell that by themselves.
    Sql(QStringLiteral("UPDATE AUD047_IT_ANTECIPAR2 SET COD_MVA = 502 WHERE CODIGO = 1"));
    Sql(QStringLiteral("UPDATE AUD047_IT_ANTECIPAR2 SET COD_MVA = 0 WHERE CODIGO = 2"));
    janela->Button10->click();
    EXPECT_TRUE(EmVista(janela->TabSheet2_3_3));
    // The first question, then one per row: the first row's command is
    // confirmed, the second's declined.
    dialogos.clear();
    // The answers are used in the order they are queued, one per question. With no row marked both
    // association rows are gone through, which makes three questions in all.
    dialogos.answerYes().answerYes().answerNo();
    janela->DBGrid9->ClearSelectedRows();
    // Rows in their default order: item 1's group (01012100) comes first.
    janela->Button11->click();
    ASSERT_EQ(dialogos.questions().size(), 3);
    // The association holds the number 1012100 while the items hold the text '01012100', so the
    // command must put the zero back. Without it the condition would match no item and item 1
    // would stay at "-".
    EXPECT_TRUE(dialogos.questions().at(1).contains(QStringLiteral("WHERE NCM = '01012100'")));
    EXPECT_EQ(Codigos(QStringLiteral("1, 2, 3, 4")), QStringLiteral("502 5 6 -"));

    // All confirmed: the second group's items get 0.
    dialogos.clear();
    dialogos.answerYes().answerYes().answerYes();
    janela->Button11->click();
    // This distribution overwrites codes already present: items 2, 3 and 4 go from 5, 6 and NULL
    // to 0. Item 1 is written again with the same 502.
    EXPECT_EQ(Codigos(QStringLiteral("1, 2, 3, 4")), QStringLiteral("502 0 0 0"));
}

// ================================================ MVA already attributed

TEST_F(MvaJanela, TheDetailOfAGroupWithoutCodeListsThatGroupsItemsOnly) {
    janela->ExibeMvaJaAtribuida();
    EscolheAno(janela->ComboBox1, QStringLiteral("2024"));
    ASSERT_NE(janela->DBGrid13->dataSource(), nullptr);
    fb::Query& q = *janela->DBGrid13->DataSet();
    bool achou = false;
    // The NCM alone does not identify the row, since 22021000 is listed once per code: 5, 6 and
    // none. The walk stops on the one without a code and leaves the cursor there for the double
    // click.
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("NCM")).AsString() == QStringLiteral("22021000") &&
            q.FieldByName(QStringLiteral("COD_MVA")).IsNull()) {
            achou = true;
            break;
        }
    ASSERT_TRUE(achou);
    // The index passed is empty, so the row opened is the one under the query's cursor. A NULL
    // code has to be matched as NULL in the detail: the answer is item 4 alone, without items 2
    // and 3 of the same NCM.
    emit janela->DBGrid13->doubleClicked(QModelIndex());
    EXPECT_TRUE(EmVista(janela->TabSheet2_5_2));
    QStringList itens;
    fb::Query& d = *janela->DBGrid14->DataSet();
    for (d.First(); !d.Eof(); d.Next()) itens << d.FieldByName(QStringLiteral("CODIGO")).AsString();
    EXPECT_EQ(itens, QStringList{QStringLiteral("4")});
}

TEST_F(MvaJanela, NcmLookupsOfTheGridRowsDescribeTheLevelsFromTheNcmTables) {
    // Levels keyed by generator numbers below the position; no item or
    // sub-item rows.
    Sql(apl, QStringLiteral("INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) "
                            "VALUES (22, 4, '22', 'BEBIDAS')"));
    Sql(apl, QStringLiteral("INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) "
                            "VALUES (2202, 22, '2202', 'AGUAS ADOCADAS')"));
    Sql(apl, QStringLiteral("INSERT INTO AA0123NCM_SUBPOSICOES (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) "
                            "VALUES (1, 2202, '220210', 'COM ACUCAR')"));
    // The levels are prefixes of 22021000 with 2, 4, 6, 7 and 8 digits. The last two have no row
    // in the tables, so they must be reported as not found without hiding the levels above them.
    const QStringList niveis{"CodCapitulo: 22 - BEBIDAS", "CodPosicao: 2202 - AGUAS ADOCADAS",
                             "CodSubPosicao: 220210 - COM ACUCAR", "CodItem: 2202100 - Item não localizado",
                             "CodSubItem: 22021000 - Sub Item não localizado"};
    // Checks one lookup button against the five levels. The dialogs are cleared first, so the
    // single message counted is the one this click produced.
    const auto confere = [&](QPushButton* botao) {
        dialogos.clear();
        ASSERT_TRUE(botao->isEnabled()) << botao->objectName().toStdString();
        botao->click();
        ASSERT_EQ(dialogos.messages().size(), 1) << botao->objectName().toStdString();
        for (const QString& n : niveis)
            EXPECT_TRUE(dialogos.messages().first().contains(n)) << botao->objectName().toStdString() << ": "
                                                                 << n.toStdString();
    };
    // The grouping table and one group's items.
    Grupo(1, "22021000", "12", "NULL");
    AbreGrupos(QStringLiteral("2024"));
    Posiciona(janela->DBGrid10, "NCM", QStringLiteral("22021000"));
    confere(janela->Button34);
    // The double click asks a question on its way. Answering No still fills the grid of the
    // group's items, as the next check shows.
    dialogos.answerNo();
    emit janela->DBGrid10->doubleClicked(QModelIndex());
    ASSERT_NE(janela->DBGrid12->dataSource(), nullptr);
    janela->DBGrid12->DataSet()->First();
    confere(janela->Button36);
    // The attributed codes and the detail of one of them.
    janela->ExibeMvaJaAtribuida();
    EscolheAno(janela->ComboBox1, QStringLiteral("2024"));
    // Several rows have this NCM, one per code. Whichever the cursor stops on will do, because the
    // texts depend on the NCM alone.
    Posiciona(janela->DBGrid13, "NCM", QStringLiteral("22021000"));
    confere(janela->Button35);
    emit janela->DBGrid13->doubleClicked(QModelIndex());
    ASSERT_NE(janela->DBGrid14->dataSource(), nullptr);
    janela->DBGrid14->DataSet()->First();
    confere(janela->Button37);
}

TEST_F(MvaJanela, ADoubleClickOnAnItemOfTheDetailOpensItsEntryNoteInTheEditor) {
    // The editor reads the note through the audit's notes procedure.
    MontaAudNotasEntradas();
    // MontaAudNotasEntradas prepares the command's text and this line runs it in the audit
    // database. It has to come before the double click, as the editor reads through what it
    // creates.
    Sql(CmdSqlAudNotasEntradas.TextoComando());
    janela->ExibeMvaJaAtribuida();
    EscolheAno(janela->ComboBox1, QStringLiteral("2024"));
    ASSERT_NE(janela->DBGrid13->dataSource(), nullptr);
    ASSERT_TRUE(janela->DBGrid13->DataSet()->Locate(QStringLiteral("COD_MVA"), QStringLiteral("5")));
    emit janela->DBGrid13->doubleClicked(QModelIndex());
    ASSERT_NE(janela->DBGrid14->dataSource(), nullptr);
    ASSERT_EQ(janela->DBGrid14->DataSet()->FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("2"));
    // Item 2 is on note 1: the editor opens on that note (any other code
    // stops with "nota codigo ... não encontrada").
    int aberturas = 0;
    // Replaces the editor's modal display, which would otherwise wait for a user, and counts the
    // openings. The dialogs are checked as well, because an opening alone does not prove that the
    // note was found.
    FrEditaNotaEntJanela().MostraModal = [&aberturas] {
        ++aberturas;
        return 0;
    };
    dialogos.clear();
    emit janela->DBGrid14->doubleClicked(QModelIndex());
    EXPECT_EQ(aberturas, 1);
    QStringList avisos;
    for (const auto& d : dialogos.shown()) avisos << d.text;
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    delete FrEditaNotaEnt;
}

// ========================================================= group detail

class DetalheGrupoJanela : public AssociacaoJanela {
protected:
    // Completes what the detail page needs: the procedure that lists the items, and the names
    // above subitem 502, which leads to item 1, subgroup 20 and group 10. The association is built
    // last, giving rows 1 and 2 without codes, and its dialogs are cleared.
    void SetUp() override {
        AssociacaoJanela::SetUp();
        MontaAudItensEntradas();
        Sql(CmdSqlAudItensEntradas.TextoComando());
        Sql(QStringLiteral("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (10, 1, 'BEBIDAS')"));
        Sql(QStringLiteral("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (20, 10, 'AGUAS')"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (1, 20, 'AGUA MINERAL')"));
        dialogos.answerYes();
        janela->Button7->click();
        dialogos.clear();
    }
    QString Rotulo(const char* nome) { return janela->findChild<QLabel*>(QLatin1String(nome))->text(); }
};

TEST_F(DetalheGrupoJanela, ARowWithoutCodeSaysSoAndACodedRowShowsItsMvaAndItems) {
    // Row 2 has no code yet, so the double click ends in a message with empty brackets and the
    // first page stays in view. The same row opens the detail once it is coded and the list has
    // been reopened.
    Posiciona(janela->DBGrid8, "CODIGO", QStringLiteral("2"));
    emit janela->DBGrid8->doubleClicked(QModelIndex());
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("Codigo de MVA () não localizado na tabela de MVAs")});
    EXPECT_TRUE(EmVista(janela->TabSheet2_3_1));

    Sql(QStringLiteral("UPDATE AUD047_IT_ANTECIPAR2 SET COD_MVA = 502 WHERE CODIGO = 2"));
    janela->CsNcmAssociados(QString());
    Posiciona(janela->DBGrid8, "CODIGO", QStringLiteral("2"));
    emit janela->DBGrid8->doubleClicked(QModelIndex());
    EXPECT_TRUE(EmVista(janela->TabSheet2_3_2));
    const std::vector<std::pair<const char*, const char*>> rotulos = {
        {"Label36", "ncm:  22021000"},          {"Label43", "MVA GRUPO:  BEBIDAS"},
        {"Label44", "MVA SUB GRUPO:  AGUAS"},   {"Label45", "MVA ITEM:   AGUA MINERAL"},
        {"Label46", "MVA SUB ITEM: RACOES"},    {"Label47", "CODIGO MVA: 502"}};
    for (const auto& r : rotulos) EXPECT_EQ(Rotulo(r.first), QString::fromUtf8(r.second)) << r.first;
    QStringList itens;
    fb::Query& q = *janela->DBGrid1->DataSet();
    for (q.First(); !q.Eof(); q.Next()) itens << q.FieldByName(QStringLiteral("V_CODIGO")).AsString();
    // Sorted here because the test is about which items are listed, not in what order the page
    // shows them.
    itens.sort();
    EXPECT_EQ(itens, (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));

    // The group's code to the selected line only.
    Seleciona(janela->DBGrid1, "V_CODIGO", QStringLiteral("4"));
    dialogos.answerYes();
    janela->Button8->click();
    EXPECT_EQ(dialogos.questions().last(), QStringLiteral("Atribui código MVA [502] aos registros abaixo?"));
    EXPECT_EQ(Codigos(QStringLiteral("2, 3, 4")), QStringLiteral("5 6 502"));
    // No line selected and "Só aos nulos": nothing is left without code, so
    // 5 and 6 stay.
    janela->DBGrid1->ClearSelectedRows();
    // The choice between empty items and all items comes into play when no line is marked; with
    // item 4 marked above, the mark decided. The three steps build on one another: item 4 must be
    // coded first for this one to find nothing to write.
    janela->RadioSoNulos->setChecked(true);
    dialogos.answerYes();
    janela->Button8->click();
    EXPECT_EQ(Codigos(QStringLiteral("2, 3, 4")), QStringLiteral("5 6 502"));
    // " a todos": every item of the group.
    janela->RadioATodos->setChecked(true);
    dialogos.answerYes();
    janela->Button8->click();
    EXPECT_EQ(Codigos(QStringLiteral("2, 3, 4")), QStringLiteral("502 502 502"));
}

TEST_F(DetalheGrupoJanela, ATitleClickOnTheConfirmationGridSortsThatGrid) {
    janela->Button10->click();
    ui::DBGrid* g = janela->DBGrid9;
    int coluna = -1;
    for (int c = 0; c < g->ColumnCount(); ++c)
        if (g->Column(c).FieldName() == QStringLiteral("ALIQ_ITEM_ENT")) coluna = c;
    ASSERT_GE(coluna, 0);
    // Changes the rate of row 1 from 7 to 20 after the grid was opened. By rate the order is then
    // 2 (12) and 1 (20), the reverse of the order by code, and it shows only if the click reads
    // the rows again instead of sorting the old ones.
    Sql(QStringLiteral("UPDATE AUD047_IT_ANTECIPAR2 SET ALIQ_ITEM_ENT = 20 WHERE CODIGO = 1"));
    emit g->titleClicked(coluna);
    EXPECT_TRUE(dialogos.messages().isEmpty());
    QStringList ordem;
    fb::Query& q = *g->DataSet();
    for (q.First(); !q.Eof(); q.Next()) ordem << q.FieldByName(QStringLiteral("CODIGO")).AsString();
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
}

// ========================================================= return buttons

TEST_F(DetalheGrupoJanela, EachReturnButtonGivesBackItsGridsAndGoesWhereItSays) {
    // Every grid filled first.
    janela->AssociaItensNcmAnexo1();
    // Both rows are coded so that the double click on the confirmation grid opens the detail. A
    // row without a code would end in a message and leave DBGrid1 without data.
    Sql(QStringLiteral("UPDATE AUD047_IT_ANTECIPAR2 SET COD_MVA = 502"));
    janela->CsGruposNcmUfAliq(QString());
    Posiciona(janela->DBGrid9, "CODIGO", QStringLiteral("2"));
    emit janela->DBGrid9->doubleClicked(QModelIndex());
    ASSERT_NE(janela->DBGrid1->dataSource(), nullptr);
    Grupo(1, "22021000", "12", "502");
    AbreGrupos(QStringLiteral("2024"));
    dialogos.answerNo();
    emit janela->DBGrid10->doubleClicked(QModelIndex());
    janela->CsItensAgrupNcmAno(QString());
    janela->ExibeMvaJaAtribuida();
    EscolheAno(janela->ComboBox1, QStringLiteral("2024"));
    janela->CsMvaJaAtribuidaDet(QString());

    struct Caso {
        QPushButton* botao;
        std::vector<ui::DBGrid*> devolve;
        QWidget* mostra;  // nullptr: the window ends
        int resultado;
    };
    auto* j = janela.get();
    // The steps run in order on one window. A grid has to be filled when its case begins, so a
    // button that also released another case's grid would fail there. The result is compared only
    // where no page is named, so the 0 in the other cases is a filler.
    const std::vector<Caso> casos = {
        // The detail opened from the confirmation grid goes back there.
        {j->BitBtn3, {j->DBGrid1}, j->TabSheet2_3_3, 0},
        {j->BitBtn5, {j->DBGrid9}, j->TabSheet2_3_1, 0},
        {j->BitBtn68, {j->DBGrid6, j->DBGrid8, j->DBGrid7}, nullptr, QDialog::Accepted},
        {j->BitBtn22, {j->DBGrid12}, j->TabSheet2_4_1, 0},
        {j->BitBtn7, {j->DBGrid11}, j->TabSheet2_4_1, 0},
        {j->BitBtn6, {}, nullptr, QDialog::Rejected},
        {j->BitBtn24, {j->DBGrid14}, j->TabSheet2_5_1, 0},
        {j->BitBtn23, {j->DBGrid13}, nullptr, QDialog::Rejected},
        {j->BitBtn1, {}, nullptr, QDialog::Rejected},
        {j->BitBtn2, {}, nullptr, QDialog::Rejected},
    };
    for (const Caso& c : casos) {
        for (ui::DBGrid* g : c.devolve) ASSERT_NE(g->dataSource(), nullptr) << c.botao->objectName().toStdString();
        // QDialog's Rejected is 0 and Accepted is 1, so -1 stands for neither. Without the reset,
        // the Rejected left by one button would let the next one pass even if it did nothing.
        j->setResult(-1);
        c.botao->click();
        for (ui::DBGrid* g : c.devolve) EXPECT_EQ(g->dataSource(), nullptr) << c.botao->objectName().toStdString();
        if (c.mostra)
            EXPECT_TRUE(EmVista(c.mostra)) << c.botao->objectName().toStdString();
        else
            EXPECT_EQ(j->result(), c.resultado) << c.botao->objectName().toStdString();
    }
    // The grouping grid's query stays borrowed after closing and is given
    // back by the next fill.
    EXPECT_NE(j->DBGrid10->dataSource(), nullptr);
}

TEST_F(AssociacaoJanela, TheAssociationEntryShowsItsFirstPageWithTheThreeLists) {
    bool vista = false;
    acao = [&] { vista = EmVista(janela->TabSheet2_3_1); };
    janela->AssociaItensNcmAnexo1();
    EXPECT_TRUE(vista);
    for (ui::DBGrid* g : {janela->DBGrid6, janela->DBGrid7, janela->DBGrid8})
        EXPECT_NE(g->dataSource(), nullptr) << g->objectName().toStdString();
    // The three item groups and the two register rows are there at once. The third list is open
    // but not counted, since no rebuild has run in this test and the association has no rows yet.
    EXPECT_EQ(janela->DBGrid6->DataSet()->RecordCount(), 3);
    EXPECT_EQ(janela->DBGrid7->DataSet()->RecordCount(), 2);
}

TEST_F(DetalheGrupoJanela, MarksAndTypedCodesReachOnlyTheSelectedItems) {
    Sql(QStringLiteral("UPDATE AUD047_IT_ANTECIPAR2 SET COD_MVA = 502 WHERE CODIGO = 2"));
    janela->CsNcmAssociados(QString());
    Posiciona(janela->DBGrid8, "CODIGO", QStringLiteral("2"));
    emit janela->DBGrid8->doubleClicked(QModelIndex());
    // Reads the marks of items 2, 3 and 4 in that order, "-" for NULL, so "- - S" means that item
    // 4 alone is marked.
    auto marcas = [this] {
        return Consulta(QStringLiteral("SELECT COALESCE(NAO_ANTECIPAR, '-') FROM AUD_ENT001_ITENS WHERE CODIGO IN "
                                       "(2, 3, 4) ORDER BY CODIGO"))
            .join(QLatin1Char(' '));
    };
    struct Caso {
        QPushButton* botao;
        bool segunda;  // the answer to the command's own question
        const char* marcas;
    };
    // The cases build on each other: Button16 sets the mark, the declined Button15 must leave it,
    // and the confirmed one removes it. In another order the declined case would have no mark to
    // keep.
    const std::vector<Caso> casos = {
        {janela->Button16, true, "- - S"},
        {janela->Button15, false, "- - S"},  // declined: nothing changes
        {janela->Button15, true, "- - -"},
    };
    for (const Caso& c : casos) {
        janela->DBGrid1->ClearSelectedRows();
        Seleciona(janela->DBGrid1, "V_CODIGO", QStringLiteral("4"));
        dialogos.clear();
        // Two questions come up per click: the first is answered Yes, and the second, which shows
        // the command, gets the case's answer. The closing message is the same whether the command
        // was confirmed or declined, so the marks are what tells the outcome.
        dialogos.answerYes().answerQuestion(c.segunda);
        c.botao->click();
        EXPECT_EQ(marcas(), QLatin1String(c.marcas)) << c.botao->objectName().toStdString();
        ASSERT_EQ(dialogos.questions().size(), 2);
        EXPECT_TRUE(dialogos.questions().at(1).endsWith(QStringLiteral("WHERE CODIGO IN (4)?")));
        EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("operação realizada. Reabra a consulta")});
    }
    // Nothing selected: the message, no question.
    janela->DBGrid1->ClearSelectedRows();
    dialogos.clear();
    janela->Button16->click();
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("selecione uma ou mais linhas abaixo")});

    // A typed code to the selected item only.
    janela->DBGrid1->ClearSelectedRows();
    // Item 3 is chosen because its neighbours differ, 5 on item 2 and nothing on item 4, so a
    // write beyond the marked line would show on either side.
    Seleciona(janela->DBGrid1, "V_CODIGO", QStringLiteral("3"));
    janela->Edit1->setText(QStringLiteral("502"));
    dialogos.clear();
    dialogos.answerYes();
    janela->Button14->click();
    EXPECT_EQ(Codigos(QStringLiteral("2, 3, 4")), QStringLiteral("5 502 -"));
}

TEST_F(DetalheGrupoJanela, ATypedCodeGoesToTheSelectedAssociationRowsOrToAll) {
    janela->Button10->click();
    // The codes of the association rows 1 and 2 in that order: "- 502" means that only the marked
    // row 2 was written.
    auto codigos = [this] {
        return Consulta(QStringLiteral("SELECT COALESCE(CAST(COD_MVA AS VARCHAR(10)), '-') FROM AUD047_IT_ANTECIPAR2 "
                                       "ORDER BY CODIGO"))
            .join(QLatin1Char(' '));
    };
    Seleciona(janela->DBGrid9, "CODIGO", QStringLiteral("2"));
    janela->Edit2->setText(QStringLiteral("502"));
    dialogos.answerYes().answerYes();
    janela->Button12->click();
    EXPECT_EQ(codigos(), QStringLiteral("- 502"));
    // With no row marked the same button asks whether to write to all of them. The typed 0 is
    // accepted as a code and replaces the 502 of row 2 as well as the NULL of row 1.
    janela->DBGrid9->ClearSelectedRows();
    janela->Edit2->setText(QStringLiteral("0"));
    dialogos.clear();
    dialogos.answerYes().answerYes();
    janela->Button12->click();
    EXPECT_EQ(dialogos.questions().first(), QStringLiteral("Passa o codigo de MVA para todos os ítens de entrada?"));
    EXPECT_EQ(codigos(), QStringLiteral("0 0"));
}

TEST_F(MvaJanela, ConsultaMvaOfAGroupWithoutCodeSaysThereIsNoMva) {
    Grupo(1, "22021000", "12", "NULL");
    Grupo(2, "01012100", "7", "0");
    AbreGrupos(QStringLiteral("2024"));
    // An undecided row and one decided as "no MVA" get the same message and differ in the brackets
    // alone: "()" for NULL and "(0)" for 0.
    for (const char* codigo : {"1", "2"}) {
        Posiciona(janela->DBGrid10, "CODIGO", QLatin1String(codigo));
        const QString cod = janela->DBGrid10->DataSet()->FieldByName(QStringLiteral("COD_MVA")).AsString();
        dialogos.clear();
        janela->Button32->click();
        EXPECT_EQ(dialogos.messages(),
                  QStringList{QStringLiteral("código de MVA significa inexistência de MVA para este registro. código "
                                             "atribuido: (") + cod + QStringLiteral(")")});
    }
}

TEST_F(MvaJanela, ConsultaNcmsDoMvaOpensTheMvaItemsWhoseNcmBeginsWithTheGroupsNcm) {
    // The MVA items' NCMs, dotted as registered: the group's NCM without its
    // trailing zeros is the prefix.
    const char* ncms[][3] = {{"1", "30", "2202.10"}, {"2", "31", "2202.90"}, {"3", "32", "0101.21.00"}};
    for (const auto& n : ncms)
        Sql(QStringLiteral("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (%1, %2, '%3')")
                .arg(QLatin1String(n[0]), QLatin1String(n[1]), QLatin1String(n[2])));
    Grupo(1, "22021000", "12", "NULL");
    Grupo(2, "01012100", "7", "NULL");
    AbreGrupos(QStringLiteral("2024"));
    TFrConsultas2& consultas = JanelaConsultas2();
    QWidget* pagina = nullptr;
    QStringList listados;
    // The list is read while the query window is up, since its grid has been given back by the
    // time the click returns, as the last check of the loop confirms.
    consultas.MostraModal = [&] {
        pagina = consultas.PageControl1->ActivePage();
        fb::Query& q = *consultas.DBGrid3->DataSet();
        for (q.First(); !q.Eof(); q.Next()) listados << q.FieldByName(QStringLiteral("NCM")).AsString();
        return int(QDialog::Rejected);
    };
    struct Caso {
        const char* grupo;
        bool sim;
        const char* pergunta;
        QStringList listados;  // empty: the query window stays closed
    };
    // The trailing zeros are cut before the search: 22021000 becomes 22021, which begins 2202.10
    // once the dot is ignored, but not 2202.90. Likewise 01012100 becomes 010121 and finds
    // 0101.21.00.
    const Caso casos[] = {
        {"1", true, "localica NCM 22021 na tabela de NCMs dos Ítens de MVAs?", {"2202.10"}},
        // The leading zero is part of the prefix.
        {"2", true, "localica NCM 010121 na tabela de NCMs dos Ítens de MVAs?", {"0101.21.00"}},
        {"1", false, "localica NCM 22021 na tabela de NCMs dos Ítens de MVAs?", {}},
    };
    for (const Caso& c : casos) {
        Posiciona(janela->DBGrid10, "CODIGO", QLatin1String(c.grupo));
        // Cleared for each case, or the declined one would still hold the page and the list of an
        // earlier case and seem to have opened the window.
        pagina = nullptr;
        listados.clear();
        dialogos.clear();
        if (c.sim) dialogos.answerYes(); else dialogos.answerNo();
        janela->Button23->click();
        EXPECT_EQ(dialogos.questions(), QStringList{QString::fromUtf8(c.pergunta)}) << c.grupo;
        EXPECT_EQ(pagina, c.sim ? consultas.TabSheet(17) : nullptr) << c.grupo;
        EXPECT_EQ(listados, c.listados) << c.grupo;
        EXPECT_EQ(consultas.DBGrid3->dataSource(), nullptr) << "the list is given back";
    }
    // The window holds a function that refers to this test's local variables, so it is deleted
    // before they go out of scope.
    delete FrConsultas2;
}

TEST_F(MvaJanela, TheGroupTableExportProposesItsNameAndWritesTheRowsUnquoted) {
    Grupo(1, "22021000", "12", "502");
    AbreGrupos(QStringLiteral("2024"));
    // The whole service data is copied, as two of its parts are changed below. It is put back
    // before the first check, so a failing ASSERT cannot leave the changed values to later tests.
    const TInfServico anterior = servico;
    servico.Estab.CNPJ = QStringLiteral("11222333000181");
    servico.Exerc.DATAINICIO = QStringLiteral("01/01/2024");
    QTemporaryDir saida;
    const QString arquivo = saida.filePath(QStringLiteral("grupos.csv"));
    dialogos.answerSaveFile(arquivo);
    janela->Button30->click();
    // The list of dialogs is tested first because taking the first element of an empty one is not
    // allowed. If no save dialog came up, the name is empty and the comparison below fails in the
    // normal way.
    const QString proposto = dialogos.shown().isEmpty() ? QString() : dialogos.shown().first().defaultName;
    servico = anterior;
    // The name is made of the first eight of the CNPJ's fourteen digits and the year of the
    // period's start: 11222333000181 and 01/01/2024 give "11222333_2024".
    EXPECT_EQ(proposto, QStringLiteral("NCM_AGRUPADO11222333_2024.CSV"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    // Ensures that there is a second element before it is read: the heading is at 0 and the one
    // group row at 1. The split may also leave an empty element after the last line break, so the
    // size is not compared exactly.
    ASSERT_GE(linhas.size(), 2);
    EXPECT_TRUE(linhas.at(0).startsWith("CODIGO;")) << linhas.at(0).toStdString();
    EXPECT_TRUE(linhas.at(1).contains(";22021000;SP;")) << linhas.at(1).toStdString();
    EXPECT_FALSE(linhas.at(1).contains('"'));
}
