// The audit register window as other windows use it: every entry operation
// shows its own page (also right after another one), Esc goes back one page
// on an inner page and cancels on an outer one, every pooled query is free
// once an entry has returned (also when reading the chosen MVA fails), and
// the pickers of CFOP, document types and MVA and the route opener return
// what the user chose.

#include "CadastrosAuditoriaTeste.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "registers/Triagemcadastrosemp.h"
#include "common/TFrAguarde.h"
#include "records/TCadGnre.h"
#include "records/TCadReduAntParc.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Fills small, known sets of document types, CFOPs and MVA levels, and redirects two values that
// outlive a test: the establishment's INSCRICAOESTADUAL and the pointer to the CFOP conversion
// list. SetUp saves both and TearDown puts them back.
class EntradasAuditoria : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        // Document types: two groups, the first with a sub-group of two items.
        for (const char* t : {"AA002_TPDOC_ITEM", "AA001_TPDOC_SUBGR", "AA000_TPDOC_GRUPO"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // The code's length tells the level: one digit for a group, two for a sub-group, three for
        // an item. A picker that returned the code of the wrong level would show at once.
        Sql("INSERT INTO AA000_TPDOC_GRUPO (CODIGO, DESCRICAO) VALUES (1, 'DUPLICATA')");
        Sql("INSERT INTO AA000_TPDOC_GRUPO (CODIGO, DESCRICAO) VALUES (2, 'CHEQUE')");
        Sql("INSERT INTO AA001_TPDOC_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (10, 1, 'MERCANTIL')");
        // Belongs to group 2, so it has no place in the list reached through group 1.
        Sql("INSERT INTO AA001_TPDOC_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (20, 2, 'NOMINAL')");
        Sql("INSERT INTO AA002_TPDOC_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (100, 10, 'A PRAZO')");
        Sql("INSERT INTO AA002_TPDOC_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (101, 10, 'A VISTA')");
        // CFOPs: two group headings, descriptions holding "venda" in three
        // letter cases and inside a word, and one without it.
        Sql("DELETE FROM AUD_15_CONVERTE_CFOP");
        Sql("DELETE FROM AUD_14_CAD_CFOP");
        // Holds no "venda", so the filter has to drop it. It also serves as the destination of the
        // conversion pair 5102=1102.
        Sql(QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (1102, 'EN', 'Compra para comercialização')"));
        Sql(QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (5100, 'GR', 'VENDAS')"));
        Sql(QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (5101, 'SS', 'Venda de produção')"));
        // The one CFOP here with an EXPLICACAO, so the picker test can tell that all four fields
        // of the chosen row are read.
        Sql(QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO, EXPLICACAO) "
                           "VALUES (5102, 'SS', 'venda de mercadoria adquirida', 'REVENDA')"));
        // A group heading without "venda": the filter has to drop it by its text, as it does not
        // treat headings apart (5100, also a heading, stays in).
        Sql(QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (5150, 'GR', 'TRANSFERÊNCIAS')"));
        // Matches only if the search ignores letter case and looks inside words, since "venda"
        // occurs here just as the tail of "REVENDA".
        Sql(QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (5405, 'SS', 'Mercadoria para REVENDA com ST')"));
        // One MVA path: validity 1, group 10, subgroup 20, item 30, sub-item 501.
        Sql("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
            "VALUES (1, 1, '2009-01-01', '2012-12-31', 'TABELA')");
        Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (10, 1, 'GRAOS', '1')");
        Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (20, 10, 'CEREAIS', '1.A')");
        // The blanks around the name are deliberate data: the title of the sub-item page is
        // expected as "30 / ARROZ / 1.1", without them.
        Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (30, 20, ' ARROZ ', '1.1')");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (501, 30, 'A', 40)");
        // Dependency 1 (the entry dates derived from the routes).
        Sql("DELETE FROM AA_014_DEPEND WHERE CODIGO = 1");
        // State 1 means the dependency is met, so opening the routes recomputes nothing unless a
        // test sets it to 0.
        Sql("INSERT INTO AA_014_DEPEND (CODIGO, TITULO, DESCRICAO, SOLUCAO, ESTADO) VALUES (1, 'ROTAS', 'D', 'S', 1)");
        // Has to be read before the next line overwrites it, as TearDown restores from this copy.
        ieAnterior = servico.Estab.INSCRICAOESTADUAL;
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123456789");
        listaAnterior = Geralbrevanton::ListaConverteCfop;
        // The program's list pointer now leads to the fixture's own member, so a test can put a
        // marker in it and see whether the list was reloaded.
        Geralbrevanton::ListaConverteCfop = &lista;
    }
    // Google Test destroys the fixture after each test, so the pointer must stop leading to its
    // member here, before that happens. Both values go back while the base fixture is still set
    // up.
    void TearDown() override {
        Geralbrevanton::ListaConverteCfop = listaAnterior;
        servico.Estab.INSCRICAOESTADUAL = ieAnterior;
        CadastrosAuditoria::TearDown();
    }
    QStringList lista;
    QStringList* listaAnterior = nullptr;
    QString ieAnterior;
};

// Runs each entry with a script that notes the page and the grid's binding and then presses Esc.
// Each entry is thus checked for its start page, its value on cancel and the return of its queries
// to the pool.
TEST_F(EntradasAuditoria, EachEntryShowsItsOwnPageAndGivesEveryQueryBack) {
    struct Caso {
        const char* nome;
        // Calls the entry and checks what it gives on a cancel: 0, an empty text or a record not
        // loaded. The monthly limits differ and give 2, the same number the window has as its
        // result after a closing Esc.
        std::function<void(TFrCadastros&)> entrada;
        const char* pagina;   // the page on show while the window is open
        const char* grade;    // bound while it is open
    };
    const Caso casos[] = {
        {"GNRE", [](TFrCadastros& w) { EXPECT_FALSE(w.SelecionaGnre().Encontrado()); }, "TabSheet18_1", "DBGrid91"},
        {"reduções", [](TFrCadastros& w) { EXPECT_FALSE(w.SelecionaReduAntParc().Ok); }, "TabSheet17", "DBGrid90"},
        {"denúncias", [](TFrCadastros& w) { EXPECT_EQ(w.SelecionaDenunciaEspontanea(), 0); }, "TabSheet16_1", "DBGrid82"},
        {"autos", [](TFrCadastros& w) { EXPECT_EQ(w.MostraAutosNotificacoes(), 0); }, "TabSheet15_1", "DBGrid80"},
        {"ECFs", [](TFrCadastros& w) { EXPECT_EQ(w.MostraCadastroEcfs(), 0); }, "TabSheet14_1_1", "DBGrid69"},
        {"limites", [](TFrCadastros& w) { EXPECT_EQ(w.MostraLimitesMensais(), 2); }, "TabSheet10_10", "DBGrid67"},
        {"categorias", [](TFrCadastros& w) { EXPECT_FALSE(w.SelecionaCatApuIcms().Ok()); }, "TabSheet10_8", "DBGrid65"},
        {"tipos de documento", [](TFrCadastros& w) { EXPECT_EQ(w.SelecionaTipoDocto(), 0); }, "TabSheet10_7_1", "DBGrid61"},
        {"vendas", [](TFrCadastros& w) { EXPECT_EQ(w.MostraVendasMensais(), 0); }, "TabSheet10_4", "DBGrid58"},
        {"emitentes", [](TFrCadastros& w) { EXPECT_EQ(w.SelecionaEmitDestin(), QString()); }, "TabSheet7_1", "DBGrid27"},
        {"conversões", [](TFrCadastros& w) { EXPECT_EQ(w.MostraConverteCfop(), 0); }, "TabSheet19", "DBGrid94"},
        {"CFOP", [](TFrCadastros& w) { EXPECT_FALSE(w.SelecionaCfop().Ok()); }, "TabSheet10_1_1", "DBGrid47"},
        {"receitas", [](TFrCadastros& w) { EXPECT_EQ(w.SelecionaReceitaEstadual(), 0); }, "TabSheet12_1", "DBGrid40"},
        {"MVA", [](TFrCadastros& w) { EXPECT_FALSE(w.MostraCadastroMva().Ok()); }, "TabSheet5_1", "DBGrid44"},
        {"UFs", [](TFrCadastros& w) { EXPECT_EQ(w.MostraCadastroUf(), QString()); }, "TabSheet4_1", "DBGrid20"},
        {"distâncias", [](TFrCadastros& w) { EXPECT_EQ(w.MostraDistancias(), 0); }, "TabSheet9_2_1", "DBGrid45"},
        {"agentes", [](TFrCadastros& w) { EXPECT_EQ(w.MostraAgentesArrecadadores(), 0); }, "TabSheet13_1", "DBGrid42"},
        {"DAEs", [](TFrCadastros& w) { EXPECT_EQ(w.MostraCadastroDaes(), 0); }, "TabSheet11_1", "DBGrid38"},
        {"grupos de produtos", [](TFrCadastros& w) { EXPECT_EQ(w.MostraGruposProdutos(), 0); }, "TabSheet8_1", "DBGrid34"},
        {"municípios", [](TFrCadastros& w) { EXPECT_EQ(w.MostraCadastroMunicipios(), 0); }, "TabSheet9_1_1", "DBGrid29"},
    };
    // Taken before the first entry, so it is the level the free count has to come back to after
    // each one; a query kept by one entry shows under that entry's trace.
    const int livres = Livres();
    // Twice in a row, so each entry also follows every other one.
    for (int volta = 0; volta < 2; ++volta)
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // The empty page and the false binding stay as they are if the entry never shows the
            // window, so such an entry fails both checks below.
            QString pagina;
            bool ligada = false;
            // Takes the place of the modal loop: it runs while the entry counts the window as
            // open, and what it returns is what the entry receives as the modal result.
            janela->MostraModal = [&] {
                pagina = Pagina();
                auto* g = janela->findChild<ui::DBGrid*>(QLatin1String(c.grade));
                // Read before Esc, because the binding is expected to last just while the window
                // is open. A grid name that does not exist counts as not bound.
                ligada = g && g->dataSource();
                Esc();
                return janela->result();
            };
            c.entrada(*janela);
            EXPECT_EQ(pagina, QLatin1String(c.pagina));
            EXPECT_TRUE(ligada);
            EXPECT_EQ(Livres(), livres);
        }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The DAE register opens on every year.
    EXPECT_EQ(janela->ComboBox2->currentText(), QStringLiteral("SELECIONE O ANO"));
}

// Starts three levels deep and presses Esc three times: from 10_7_3 to 10_7_2, then to 10_7_1, and
// the third press closes the window with the page unchanged.
TEST_F(EntradasAuditoria, EscGoesBackOnePageOnAnInnerPageAndClosesOnAnOuterOne) {
    // The document types, walked down to the items; Esc climbs back.
    QStringList paginas;
    QList<int> resultados;
    janela->MostraModal = [&] {
        // The double click opens the level below the current row, so the row has to be chosen
        // first. Group 1 leads to sub-group 10, and that one to the items.
        Linha(janela->DBGrid61, 1);
        DuploClique(janela->DBGrid61);
        Linha(janela->DBGrid63, 10);
        DuploClique(janela->DBGrid63);
        paginas << Pagina();
        for (int i = 0; i < 3; ++i) {
            Esc();
            // Page and result are noted after each press, so paginas has four entries, counting
            // the one before the first Esc, and resultados three. A result of 0 means the window
            // is still open.
            paginas << Pagina();
            resultados << janela->result();
        }
        // Checked inside the script, before the entry regains control, so the inner grids must
        // have been released by the Esc presses themselves and not by the entry's final tidying.
        EXPECT_EQ(janela->DBGrid64->dataSource(), nullptr);
        EXPECT_EQ(janela->DBGrid63->dataSource(), nullptr);
        return janela->result();
    };
    EXPECT_EQ(janela->SelecionaTipoDocto(), 0);
    EXPECT_EQ(paginas, (QStringList{"TabSheet10_7_3", "TabSheet10_7_2", "TabSheet10_7_1", "TabSheet10_7_1"}));
    // Only the last Esc closes the window, as a cancel.
    EXPECT_EQ(resultados, (QList<int>{0, 0, 2}));

    // The UF page's close button is no cancel button: Esc still closes.
    janela->MostraModal = [&] {
        // UFs open on an outer page, so a single press has to close the window with result 2.
        Esc();
        return janela->result();
    };
    EXPECT_EQ(janela->MostraCadastroUf(), QString());
    EXPECT_EQ(janela->result(), 2);
}

// The walk goes down to the items and double-clicks one; the entry must return that item's code,
// not the group's or the sub-group's. Item 101 is the second row, so returning the first one would
// not pass.
TEST_F(EntradasAuditoria, DocumentTypePickerReturnsTheThirdLevelsCode) {
    janela->MostraModal = [&] {
        Linha(janela->DBGrid61, 1);
        DuploClique(janela->DBGrid61);
        Linha(janela->DBGrid63, 10);
        DuploClique(janela->DBGrid63);
        // Also shows that the third level is limited to the sub-group opened, here the two items
        // of sub-group 10.
        EXPECT_EQ(consultateste::Linhas(janela->DBGrid64->dataSource(), {"CODIGO"}), (QStringList{"100", "101"}));
        Linha(janela->DBGrid64, 101);
        DuploClique(janela->DBGrid64);
        return janela->result();
    };
    EXPECT_EQ(janela->SelecionaTipoDocto(), 101);
    // Compares the free queries with the pool's whole size: once the entry has returned, not one
    // may be in use.
    EXPECT_EQ(Livres(), dm.pool().Quantidade());

    // A second opening starts again on the groups, whatever page was left.
    QString pagina;
    // Only looks at the page and returns a cancel. The window was left on the items page by the
    // pick above, so finding the groups page proves that opening resets it.
    janela->MostraModal = [&] {
        pagina = Pagina();
        return 2;
    };
    EXPECT_EQ(janela->SelecionaTipoDocto(), 0);
    EXPECT_EQ(pagina, QStringLiteral("TabSheet10_7_1"));
}

// Follows one opening through the filter, a refused heading and an accepted row, then opens the
// picker again to see that nothing of the first use is left.
TEST_F(EntradasAuditoria, CfopPickerFiltersRefusesGroupRowsAndReturnsTheChosenRow) {
    QStringList filtradas;
    QString campo;
    janela->MostraModal = [&] {
        campo = janela->ComboBox4->currentText();
        janela->Edit185->setText(QStringLiteral("venda"));
        // Setting the text does not make a QLineEdit emit returnPressed, so the signal that runs
        // the filter is raised by hand.
        emit janela->Edit185->returnPressed();
        filtradas = consultateste::Linhas(janela->DBGrid47->dataSource(), {"CODIGO"});
        // A group heading is refused and the window stays open.
        Linha(janela->DBGrid47, 5100);
        DuploClique(janela->DBGrid47);
        // A result still at 0 is the sign that the double click on the heading did not close the
        // window; 5102 can then be picked in the same opening.
        EXPECT_EQ(janela->result(), 0);
        Linha(janela->DBGrid47, 5102);
        DuploClique(janela->DBGrid47);
        return janela->result();
    };
    const TInfCfop cfop = janela->SelecionaCfop();
    EXPECT_EQ(campo, QStringLiteral("DESCRICAO"));
    // "venda" in any letter case, also inside "REVENDA"; not "Compra".
    EXPECT_EQ(filtradas, (QStringList{"5100", "5101", "5102", "5405"}));
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("este cfop corresponde a um grupo e não pode ser selecionado")});
    ASSERT_TRUE(cfop.Ok());
    // Compares all four fields, so a record that carried the code alone would fail.
    EXPECT_EQ((QStringList{cfop.CODIGO, cfop.TIPO, cfop.DESCRICAO, cfop.EXPLICACAO}),
              (QStringList{"5102", "SS", "venda de mercadoria adquirida", "REVENDA"}));
    EXPECT_EQ(Livres(), dm.pool().Quantidade());

    // The next opening starts cleared: Esc gives a record not loaded and an
    // empty filter box.
    QString filtro = QStringLiteral("x");
    // filtro starts as "x", so an opening that never ran this script could not pass for an empty
    // filter box.
    janela->MostraModal = [&] {
        filtro = janela->Edit185->text();
        Esc();
        return janela->result();
    };
    EXPECT_FALSE(janela->SelecionaCfop().Ok());
    EXPECT_EQ(filtro, QString());
}

// The picker itself is cancelled in both cases. What decides about the reload is whether a pair
// was stored on the sub-page, not whether a CFOP was chosen.
TEST_F(EntradasAuditoria, AChangeOnTheConversionSubPageReloadsTheConversionList) {
    struct Caso {
        const char* nome;
        bool muda;
        QStringList lista;  // the conversion list after the picker closed
    };
    // The conversion table starts empty, so a needless reload in the first case would wipe the
    // marker "antes"; its survival shows that no reload took place. The second case replaces the
    // marker with the stored pair, origin=destination.
    const Caso casos[] = {
        {"sem mudança", false, {"antes"}},
        {"par incluído", true, {"5102=1102"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts the marker back for each case, since the reload writes into this same member
        // through the program's pointer.
        lista = QStringList{"antes"};
        dialogos.clear();
        janela->MostraModal = [&] {
            // Calls the click handler directly to move from the CFOP list to the conversion
            // sub-page within the same opening.
            janela->Button117Click();
            EXPECT_EQ(Pagina(), QStringLiteral("TabSheet10_1_2"));
            if (c.muda) {
                registros::CadastroPagina* p = janela->PaginaConverteCfopFiltro;
                p->BotaoAdiciona->click();
                p->EditChave->setText(QStringLiteral("5102"));
                Digita(p, "CFOP_DESTINO", "1102");
                // The yes has to be waiting before BotaoOk is clicked, as the click asks for
                // confirmation and stores the pair before it returns.
                dialogos.answerYes();
                p->BotaoOk->click();
            }
            // "&Retorna" of the sub-page goes back to the CFOP list.
            Clica("BitBtn104");
            EXPECT_EQ(Pagina(), QStringLiteral("TabSheet10_1_1"));
            Esc();
            return janela->result();
        };
        janela->SelecionaCfop();
        // Read after the picker has returned, because that is when the list is expected to be up
        // to date.
        EXPECT_EQ(lista, c.lista);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    }
}

// Covers both ways of opening the MVA register: with a current item, whose data are described on a
// line, and without one, where that line must be empty.
TEST_F(EntradasAuditoria, MvaOpenerDescribesTheItemAndReturnsTheSubItemReadFromTheDatabase) {
    // RDB$DATABASE has exactly one row, so the query yields one made-up item with the four fields
    // the opener describes, without any product table. The object outlives the call that is given
    // its address.
    fb::Query item(aud, &aud.DefaultTransaction());
    item.setSql(QStringLiteral("SELECT CAST('2020-03-15' AS DATE) AS DATAENT_CONFIRM, 'SP' AS END_UF, "
                               "'AGUA' AS DESCRICAO, 77 AS CODPRODSERV FROM RDB$DATABASE"));
    item.Open();
    QString contexto, titulos, pagina;
    janela->MostraModal = [&] {
        contexto = janela->Label265->text();
        // No row is chosen on the way down because SetUp stored a single row per level; each
        // double click opens the next one.
        DuploClique(janela->DBGrid44);
        DuploClique(janela->DBGrid21);
        DuploClique(janela->DBGrid22);
        DuploClique(janela->DBGrid23);
        // Page and titles have to be taken before the last double click, which picks the sub-item
        // and ends the opening.
        pagina = Pagina();
        titulos = QStringList{janela->Label158->text(), janela->Label32->text(), janela->Label34->text(),
                              janela->Label35->text()}
                      .join(QLatin1Char('|'));
        DuploClique(janela->DBGrid24);
        return janela->result();
    };
    const TInfMva mva = janela->MostraCadastroMva(&item);
    EXPECT_EQ(contexto, QStringLiteral("data de entrada confirmada: 15/03/2020  /  UF: SP  /  NOME produto: AGUA  /  "
                                       "CÓDIGO produto: 77"));
    EXPECT_EQ(pagina, QStringLiteral("TabSheet5_5"));
    // The validity's title is code, order, start, end and description; the lower levels show code,
    // description and annex item, as in "20 / CEREAIS / 1.A".
    EXPECT_EQ(titulos, QStringLiteral("1 / 1 / 01/01/2009 / 31/12/2012 / TABELA|10 / GRAOS / 1|20 / CEREAIS / 1.A|"
                                      "30 / ARROZ / 1.1"));
    ASSERT_TRUE(mva.Ok());
    EXPECT_EQ(mva.SubItem.CODIGO, 501);
    // The record brings the whole path above the sub-item, not just its code, so each parent level
    // is checked by one field.
    EXPECT_EQ((QStringList{mva.Item2.CODIGO, mva.SubGrupo.DESCRICAO, mva.Grupo.DESCRICAO, mva.Vigencia.DESCRICAO}),
              (QStringList{"30", "CEREAIS", "GRAOS", "TABELA"}));
    EXPECT_EQ(Livres(), dm.pool().Quantidade());

    // Without an item the line is empty; the rate boxes start empty too.
    janela->Edit194->setText(QStringLiteral("9"));
    janela->MostraModal = [&] {
        // Line and rate box are joined into one text, so a single comparison with the empty text
        // covers both; a leftover "9" would show.
        contexto = janela->Label265->text() + janela->Edit194->text();
        pagina = Pagina();
        return 2;
    };
    EXPECT_FALSE(janela->MostraCadastroMva().Ok());
    EXPECT_EQ(contexto, QString());
    EXPECT_EQ(pagina, QStringLiteral("TabSheet5_1"));
}

// The choice is made on screen, but the record is read from the database afterwards. Removing the
// validity in between makes that read fail, and the entry has to release its queries on the way
// out of the exception too.
TEST_F(EntradasAuditoria, AFailingMvaReadStillGivesEveryQueryBack) {
    janela->MostraModal = [&] {
        DuploClique(janela->DBGrid44);
        DuploClique(janela->DBGrid21);
        DuploClique(janela->DBGrid22);
        DuploClique(janela->DBGrid23);
        // The validity goes while the sub-item is on show.
        Sql("DELETE FROM AUD_100MVA_VIGENCIA");
        DuploClique(janela->DBGrid24);
        return janela->result();
    };
    // Stays empty if nothing is thrown, and then the text check below fails, so no separate check
    // for a missing exception is needed.
    QString erro;
    try {
        janela->MostraCadastroMva();
    } catch (const std::exception& e) {
        erro = registros::TextoFalha(e);
    }
    EXPECT_TRUE(erro.contains(QStringLiteral("Vigência mva não encontrado"))) << erro.toStdString();
    EXPECT_EQ(Livres(), dm.pool().Quantidade());
    // All five levels were opened, so all five grids were bound; each must have been released
    // although the entry did not return normally.
    for (ui::DBGrid* g : {janela->DBGrid44, janela->DBGrid21, janela->DBGrid22, janela->DBGrid23, janela->DBGrid24})
        EXPECT_EQ(g->dataSource(), nullptr) << g->objectName().toStdString();
}

// The routes feed the confirmed entry dates, and dependency 1 records whether those are up to
// date. State 1 must open without recomputing, state 0 must recompute, announce it and set the
// state to 1.
TEST_F(EntradasAuditoria, RoutesRecomputeTheConfirmedDatesOnlyWhenTheirDependencyIsPending) {
    TFrAguarde aguarde;
    TFrAguarde* anterior = FrAguarde;
    // The program's waiting window is replaced by a local one. The checks up to the restoring line
    // are all of the kind that lets the test go on, so a failed one cannot skip the restoring and
    // leave the pointer on a dead object.
    FrAguarde = &aguarde;
    struct Caso {
        int estado;          // of dependency 1 before the opening
        bool recalcula;
    };
    for (const Caso c : {Caso{1, false}, Caso{0, true}}) {
        SCOPED_TRACE(c.estado);
        Sql(QStringLiteral("UPDATE AA_014_DEPEND SET ESTADO = %1 WHERE CODIGO = 1").arg(c.estado));
        dialogos.clear();
        janela->MostraModal = [&] { return 2; };
        EXPECT_EQ(janela->MostraDistancias(), 0);
        // Compares presence with the expected flag, so the case with state 1 also proves that the
        // message is absent.
        EXPECT_EQ(Mensagens().contains(QStringLiteral(
                      "ok, Data_de_entrada_confirmada atualizada com base na data_de_entrada_estimada")),
                  c.recalcula);
        // Holds in both cases: with 1 the state was left alone, with 0 the recomputation has
        // marked the dependency as met.
        EXPECT_EQ(dm.VerificaSeDependenciaOk(1), 1);
        // The waiting window must be gone again once the opener has returned, whether or not it
        // was shown.
        EXPECT_FALSE(aguarde.isVisible());
        EXPECT_EQ(janela->DBGrid45->dataSource(), nullptr);
    }
    FrAguarde = anterior;
}

// Opens each register twice, first picking a row and then leaving by its return button. The second
// opening must give 0 and not the code still remembered from the first.
TEST_F(EntradasAuditoria, OpenersReturnTheCodeOfTheDoubleClickedRowAndZeroAfterRetornar) {
    Sql("INSERT INTO AA021_AGENTE_ARREC_QZ (CODIGO, DESCRICAO) VALUES (4, 'BANCO')");
    Sql("INSERT INTO AA021_AGENTE_ARREC_QZ (CODIGO, DESCRICAO) VALUES (5, 'CAIXA')");
    Sql("DELETE FROM AA_010CAD_MUNIC");
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, UF) VALUES (8, 'ILHEUS', 'BA')");
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, UF) VALUES (9, 'ITABUNA', 'BA')");
    // Product groups: group 1, its subgroups 11 and 12, 12's sub-subgroups 121 and 122.
    Sql("INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (1, 'ALIMENTOS')");
    Sql("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (11, 1, 'BEBIDAS')");
    Sql("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (12, 1, 'GRAOS')");
    Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (121, 12, 'ARROZ')");
    Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (122, 12, 'FEIJAO')");
    struct Caso {
        const char* nome;
        std::function<int()> entrada;
        std::function<void()> escolhe;  // walks to the row and double-clicks it
        const char* retornar;
        int codigo;
        // For the product groups these are three grids, one per level walked through, as each of
        // them had its own binding.
        QList<ui::DBGrid*> grades;      // free afterwards
    };
    TFrCadastros& w = *janela;
    const Caso casos[] = {
        {"agentes", [&] { return w.MostraAgentesArrecadadores(); },
         [&] { Linha(w.DBGrid42, 5); DuploClique(w.DBGrid42); }, "BitBtnRetAgentes", 5, {w.DBGrid42}},
        {"municípios", [&] { return w.MostraCadastroMunicipios(); },
         [&] { Linha(w.DBGrid29, 9); DuploClique(w.DBGrid29); }, "BitBtn36", 9, {w.DBGrid29}},
        {"grupos de produtos", [&] { return w.MostraGruposProdutos(); },
         [&] {
             // Group 1 is the one group stored, so no row needs choosing. At the next two levels
             // the second row is chosen, 12 and then 122, which a picker stuck on the first row
             // would get wrong.
             DuploClique(w.DBGrid34);
             EXPECT_EQ(Pagina(), QStringLiteral("TabSheet8_2"));
             Linha(w.DBGrid35, 12);
             DuploClique(w.DBGrid35);
             EXPECT_EQ(Pagina(), QStringLiteral("TabSheet8_3"));
             Linha(w.DBGrid36, 122);
             // The pick asks "selecionar este sub sub grupo" first.
             dialogos.answerYes();
             DuploClique(w.DBGrid36);
         },
         "BitBtn48", 122, {w.DBGrid34, w.DBGrid35, w.DBGrid36}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janela->MostraModal = [&] {
            c.escolhe();
            return janela->result();
        };
        EXPECT_EQ(c.entrada(), c.codigo);
        // Replaces the script for the second opening; the entry is run again on the same window
        // with the previous choice still behind it.
        janela->MostraModal = [&] {
            Clica(c.retornar);
            return janela->result();
        };
        EXPECT_EQ(c.entrada(), 0);
        for (ui::DBGrid* g : c.grades) EXPECT_EQ(g->dataSource(), nullptr) << g->objectName().toStdString();
        EXPECT_EQ(Livres(), dm.pool().Quantidade());
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// Reaches the window through the free functions other windows call, so it works on the program's
// own FrCadastros instead of the fixture's window.
TEST_F(EntradasAuditoria, TheFacadesOpenTheProgramsWindowAndGiveBackItsChoice) {
    // Creates the window if there is none yet. The script set on it takes effect in the functions
    // below because they open this same window.
    TFrCadastros& w = JanelaSobDemanda(FrCadastros);
    w.MostraModal = [&w] {
        // The five signals follow one another through the validity, group, sub-group, item and
        // sub-item grids, one row in each, and the last picks 501.
        emit w.DBGrid44->doubleClicked(w.DBGrid44->currentIndex());
        emit w.DBGrid21->doubleClicked(w.DBGrid21->currentIndex());
        emit w.DBGrid22->doubleClicked(w.DBGrid22->currentIndex());
        emit w.DBGrid23->doubleClicked(w.DBGrid23->currentIndex());
        emit w.DBGrid24->doubleClicked(w.DBGrid24->currentIndex());
        return w.result();
    };
    const TInfMva mva = SelecionaMvaItem();
    EXPECT_TRUE(mva.Ok());
    EXPECT_EQ(mva.SubItem.CODIGO, 501);
    // No product group: the window closes as cancelled and gives 0.
    w.MostraModal = [&w] {
        // The same return button the product groups use elsewhere, found by its object name.
        w.findChild<QPushButton*>(QStringLiteral("BitBtn48"))->click();
        return w.result();
    };
    EXPECT_EQ(MostraGruposProdutosCad(), 0);
    // The test does not clear the pointer itself: the next check shows that destroying the window
    // resets FrCadastros, so a later use can create a new one.
    delete FrCadastros;
    EXPECT_EQ(FrCadastros, nullptr);
}

// First with no category at all, then with one: a double click confirms when there is a row under
// it and must do nothing otherwise.
TEST_F(EntradasAuditoria, PickersConfirmOnlyOnARowAndAnEmptyGridDoesNotClose) {
    Sql("DELETE FROM AUD031_APUICMS_CAT");
    // Starts at a value the window is not expected to have, so a script that did not run cannot
    // look like the 0 of a window still open.
    int depois = -1;
    janela->MostraModal = [&] {
        DuploClique(janela->DBGrid65);
        depois = janela->result();
        // The double click left the window open, so the script has to close it itself to end the
        // opening as a cancel.
        Esc();
        return janela->result();
    };
    EXPECT_FALSE(janela->SelecionaCatApuIcms().Ok());
    EXPECT_EQ(depois, 0);

    Sql("INSERT INTO AUD031_APUICMS_CAT (CODIGO, DESCRICAO, DC) VALUES (7, 'ESTORNO', 'X')");
    janela->MostraModal = [&] {
        DuploClique(janela->DBGrid65);
        return janela->result();
    };
    const TInfCatApuIcms c = janela->SelecionaCatApuIcms();
    // Stops here if no category was loaded, as comparing its fields would then say nothing.
    ASSERT_TRUE(c.Ok());
    EXPECT_EQ((QStringList{c.CODIGO, c.DESCRICAO, c.DC}), (QStringList{"7", "ESTORNO", "X"}));
}

}  // namespace
