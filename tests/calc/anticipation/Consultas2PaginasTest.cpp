// The second query window's frame and its single-grid pages: every entry
// opens its page with its grid, the recurring behaviours on each of their
// buttons, grouped items by CFOP and CST, products without group, DAEs per
// revenue code over the exercise years, and the texts about the audit.

#include "Consultas2Teste.h"

#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadastros.h"

#include "records/TInfOrgao.h"
#include "db/application/TListRelatorios.h"
#include "records/TInfUsuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStatusBar>

namespace {

// Fixture that adds one thing to its base: copies of the globals servico, OrgaoAtual and
// UsuarioAtual around each test. The tests below write straight into their fields, so without the
// copies a company or user name set in one test would still be there in the next.
class Consultas2Paginas : public Consultas2 {
protected:
    // The base goes first, so the copies hold whatever state its set-up leaves in the globals.
    void SetUp() override {
        Consultas2::SetUp();
        servicoAnterior = servico;
        orgaoAnterior = OrgaoAtual;
        usuarioAnterior = UsuarioAtual;
    }
    // Undoes SetUp in reverse: the globals are put back before the base tears down, so the base
    // finds them as its own set-up left them.
    void TearDown() override {
        servico = servicoAnterior;
        OrgaoAtual = orgaoAnterior;
        UsuarioAtual = usuarioAnterior;
        Consultas2::TearDown();
    }
    // Entry items and exit items with their CFOP, CST and value.
    void ItensCfopCst() {
        // The values are spread so that each way of grouping gives other sums. On the entry side
        // 1102 occurs with two CSTs and 000 with two CFOPs: by CFOP 1102 adds up to 20 + 10 = 30,
        // by CST 000 adds up to 20 + 45 = 65.
        Remetente(10, "SP");
        Nota(1, 1, 10);
        const QString c = QStringLiteral("CFOP, CST, VALORPRODUTO");
        Item(1, 1, c, QStringLiteral("'1102', '000', 20"));
        Item(2, 1, c, QStringLiteral("'1102', '060', 10"));
        Item(3, 1, c, QStringLiteral("'2102', '000', 45"));
        // Neither CFOP nor CST, so this item has to appear as a group of its own instead of being
        // dropped from the totals.
        Item(4, 1, c, QStringLiteral("NULL, NULL, 5"));
        // The exits overlap in the same way: 5102 totals 100 + 50 = 150 by CFOP, while 060 totals
        // 50 + 7 = 57 by CST. Changing a value here means changing the sums expected from the
        // grouped items.
        const char* saidas[][4] = {{"1", "5102", "000", "100"}, {"2", "5102", "060", "50"}, {"3", "5405", "060", "7"}};
        for (const auto& s : saidas)
            Sql(QStringLiteral("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CFOP, CST, VALORPRODUTO) "
                               "VALUES (%1, 1, 0, '%2', '%3', %4)")
                    .arg(QLatin1String(s[0]), QLatin1String(s[1]), QLatin1String(s[2]), QLatin1String(s[3])));
    }

    // Held by value, not by reference, so that edits made in place to the globals don't reach the
    // saved state.
    TInfServico servicoAnterior;
    TInfOrgao orgaoAnterior;
    TInfUsuario usuarioAnterior;
};

TEST_F(Consultas2Paginas, EveryEntryOpensItsPageWithItsGrid) {
    // One row per entry method: how to open it and what must then be in front. A null sub or grade
    // means there is no inner page or grid to check; sub and subPagina are filled in together.
    struct Caso {
        const char* entrada;
        std::function<int()> abre;
        QWidget* pagina;
        ui::PageControl* sub;
        QWidget* subPagina;
        ui::DBGrid* grade;
        QStringList campos;  // the first columns of the grid
        bool liberada;       // given back when the window closes
    };
    TFrConsultas2& j = *janela;
    // The widget pointers are read while this table is built, so the window must already have its
    // pages. The lambdas keep a reference to j and run later, in both loops below.
    const Caso casos[] = {
        {"MostraTotaisPorCfop", [&] { return j.MostraTotaisPorCfop(); }, j.TabSheet(1), j.PageControlTab1,
         j.TabSheet1_1, j.DBGrid1, {"CFOP", "TOT_PROD"}, true},
        {"MostraProdutosSemGrupos", [&] { return j.MostraProdutosSemGrupos(); }, j.TabSheet(6), nullptr, nullptr,
         j.DBGrid14, {"CODIGO", "DESCRICAO", "UNIDADE", "NCM", "SUB_SUB_GRUPO", "SUB_GRUPO", "GRUPO", "COD_SUBGRUPO"},
         false},
        {"MostraPgtoAvistaNotEnt", [&] { return j.MostraPgtoAvistaNotEnt(); }, j.TabSheet(8), j.PageControlTab8,
         j.TabSheet8_1, j.DBGrid16, {"DATAENT_CONFIRM"}, false},
        {"MostraParcelNotEnt", [&] { return j.MostraParcelNotEnt(); }, j.TabSheet(8), j.PageControlTab8,
         j.TabSheet8_2, j.DBGrid17, {"CODIGO", "CODIGONOTA", "CODIGODOCTO", "NUMERO_DOC", "VALOR", "VENCIMENTO"}, false},
        {"MostraPgtoPrincParcelNotEnt", [&] { return j.MostraPgtoPrincParcelNotEnt(); }, j.TabSheet(8),
         j.PageControlTab8, j.TabSheet8_3, j.DBGrid18,
         {"CODIGO_PGTO", "DATAPAGTO", "DESCRICAO", "VALOR", "TOTAL_ACRESC", "TOTAL_DESC", "TOTAL_FORMA_PGTO",
          "CODIGO_TPDOC"},
         false},
        {"MostraHistConvAtacadoVarejo", [&] { return j.MostraHistConvAtacadoVarejo(); }, j.TabSheet(10), nullptr,
         nullptr, j.DBGrid20, {"CODIGO"}, false},
        {"MostraDaesPorReceita", [&] { return j.MostraDaesPorReceita(); }, j.TabSheet(11), j.PageControlTab11,
         j.TabSheet11_1, j.DBGrid21,
         {"ANO", "CODRECEITA", "DESCRICAO", "VALOR_PRINC", "JUROS", "ACRESC", "MULTA", "TOTAL", "QTE"}, false},
        {"MostraTextoDadosEmpresa", [&] { return j.MostraTextoDadosEmpresa(); }, j.TabSheet(8), j.PageControlTab8,
         j.TabSheet8_4, nullptr, {}, false},
        {"ExecutaTotaisNotas", [&] { return j.ExecutaTotaisNotas(); }, j.TabSheet(12), j.PageControlTab12,
         j.TabSheet12_1, j.DBGrid19, {"ANO", "TOTENTRADAS", "TOTSAIDAS", "TOTECF", "DIFERENCA"}, false},
        {"MostraIdentificaServico", [&] { return j.MostraIdentificaServico(); }, j.TabSheet(9), nullptr, nullptr,
         nullptr, {}, false},
    };
    servico.Empresa.nome = QStringLiteral("EMPRESA TESTE LTDA");
    for (const Caso& c : casos) {
        QStringList campos;
        // These steps are only handed over here; they run while the window opened by c.abre()
        // further down is showing. What they collect goes into campos, declared outside, because a
        // released grid has no columns left to read after closing.
        Mostrando([&] {
            EXPECT_EQ(Ativa(), c.pagina) << c.entrada;
            if (c.sub) EXPECT_EQ(Ativa(c.sub), c.subPagina) << c.entrada;
            if (c.grade) {
                // Inside the lambda a failed ASSERT leaves the lambda, not the test. campos then
                // stays empty and the comparison after the closing fails as well.
                ASSERT_NE(c.grade->dataSource(), nullptr) << c.entrada;
                // Cut to the number of expected names, so a grid may have further columns to the
                // right without failing.
                campos = Campos(c.grade).mid(0, c.campos.size());
            }
            EXPECT_EQ(j.windowTitle(), servico.TextoServico()) << c.entrada;
            EXPECT_EQ(j.PainelBanco->text(), dm.NomeBancoDeDados()) << c.entrada;
            // Esc goes directly to the window instead of to the focused widget, and sendEvent
            // delivers it before returning.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&j, &esc);
        });
        // Set to the opposite of the expected result, so that Rejected must come from this opening
        // and can't be left over from the previous case.
        j.setResult(QDialog::Accepted);
        EXPECT_EQ(c.abre(), QDialog::Rejected) << c.entrada;
        if (c.grade) {
            EXPECT_EQ(campos, c.campos) << c.entrada;
            // Both directions are checked: the grid marked liberada must have lost its data
            // source, and the others must still have theirs after Esc.
            EXPECT_EQ(c.grade->dataSource() == nullptr, c.liberada) << c.entrada;
        }
    }
    EXPECT_TRUE(j.windowTitle().contains(QStringLiteral("EMPRESA TESTE LTDA"))) << j.windowTitle().toStdString();
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
    // Every grid left bound by Esc is given back at its next fill: a second
    // round needs no more pooled queries than the first left taken.
    const int ocupados = dm.pool().Ocupados();
    for (const Caso& c : casos) {
        // No steps this time: the opening alone has to refill the grid and hand back the query it
        // still held from the first round.
        Mostrando([] {});
        c.abre();
    }
    EXPECT_EQ(dm.pool().Ocupados(), ocupados);
}

TEST_F(Consultas2Paginas, CloseButtonsEndTheLoopAndTheReleasingOnesGiveTheGridBack) {
    TFrConsultas2& j = *janela;
    // Walks the window's own table of close buttons, so a button added there is covered without
    // touching this test. An entry without a grade just closes.
    for (const TFrConsultas2::Fechamento& f : j.Fechamentos) {
        // These two grids are filled beforehand, so the null source expected after the click shows
        // a release and not a grid that was never bound.
        if (f.grade == j.DBGrid14) j.AbreProdutosSemGrupos(QString());
        if (f.grade == j.DBGrid20) j.AbreHistConvUnidades(QString());
        // Starts from Accepted, so it is the click that has to turn the result into Rejected.
        j.setResult(QDialog::Accepted);
        f.botao->click();
        EXPECT_EQ(j.result(), QDialog::Rejected) << f.botao->objectName().toStdString();
        EXPECT_EQ(f.botao->text(), QStringLiteral("&Retorna"));
        if (f.grade) EXPECT_EQ(f.grade->dataSource(), nullptr) << f.botao->objectName().toStdString();
    }
    // A grid losing its source is not enough: the queries behind it must also be back in the pool,
    // or repeated openings would use it up.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Consultas2Paginas, BackButtonsGiveTheCalculationBackAndReturnToTheList) {
    NotasAntecipacao();
    TFrConsultas2& j = *janela;
    for (const TFrConsultas2::Retorno& r : j.Retornos) {
        // Those of the note totals are tested with their drill-down.
        if (r.paginas != j.PageControlTab2 && r.paginas != j.PageControlTab3) continue;
        // The two page controls kept by the filter run the same steps on different lists:
        // PageControlTab3 goes with DBGrid7 and the total anticipation, PageControlTab2 with
        // DBGrid4 and the partial one.
        const bool total = r.paginas == j.PageControlTab3;
        ui::DBGrid* lista = total ? j.DBGrid7 : j.DBGrid4;
        Mostrando([&] {
            Posiciona(lista, "CODIGO_NOTA", QStringLiteral("200"));
            DuploClique(lista);
            // Proves that the double click on note 200 really opened the calculation; otherwise
            // the null sources expected after the back button would say nothing.
            ASSERT_NE(r.grades.front()->dataSource(), nullptr);
            r.botao->click();
            EXPECT_EQ(Ativa(r.paginas), r.subPagina) << r.botao->objectName().toStdString();
            for (ui::DBGrid* g : r.grades) EXPECT_EQ(g->dataSource(), nullptr);
            // Going back gives up the calculation's grids but not the list, which must still be
            // filled for the user to pick another note.
            EXPECT_NE(lista->dataSource(), nullptr);
        });
        // The entry opened must match the list chosen above, since the pending steps look for note
        // 200 in that list.
        if (total) j.MostraAntTotalPorNota(QStringLiteral("2024"));
        else j.MostraAntParcPorNota(QStringLiteral("2024"));
        EXPECT_EQ(j.result(), QDialog::Rejected) << "back does not close";
    }
}

TEST_F(Consultas2Paginas, ColumnWidthsListEachColumnWithItsWidth) {
    NotasAntecipacao();
    Mostrando([&] {
        // The widths listed are those of the calculation, so a note has to be opened by double
        // click before the button is pressed.
        Posiciona(janela->DBGrid4, "CODIGO_NOTA", QStringLiteral("200"));
        DuploClique(janela->DBGrid4);
        janela->Button1->click();
    });
    janela->MostraAntParcPorNota(QStringLiteral("2024"));
    const QStringList m = Mensagens(false);
    // Must stop here when there is no message, because m[0] is read next.
    ASSERT_EQ(m.size(), 1);
    // Each width is right-aligned in five characters, so 60 gets three leading spaces and 105 gets
    // two. Only the start of the text is compared, which leaves the columns after DESCRICAO open.
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("   60 --> COD_NOTA\n   60 --> COD_ITEM\n   60 --> NUM_NOTA\n"
                                               "  105 --> CODPRODSERV\n  300 --> DESCRICAO\n")))
        << m[0].toStdString();
}

TEST_F(Consultas2Paginas, GroupedItemsFollowTheTypeOfQueryOfEachSide) {
    ItensCfopCst();
    // tipo is the index of the radio button in both groups: 0 groups by CFOP, 1 by CST, 2 by the
    // pair. campos names the columns to read, since the key columns change with the type.
    struct Caso {
        int tipo;
        QStringList campos;
        QStringList entradas;
        QStringList saidas;
    };
    const Caso casos[] = {
        // The items without CFOP or CST form one group with an empty key,
        // first in ascending order.
        {0, {"CFOP", "TOT_PROD"}, {"|5", "1102|30", "2102|45"}, {"5102|150", "5405|7"}},
        {1, {"CST", "TOT_PROD"}, {"|5", "000|65", "060|10"}, {"000|100", "060|57"}},
        {2,
         {"CFOP", "CST", "TOT_PROD"},
         {"||5", "1102|000|20", "1102|060|10", "2102|000|45"},
         {"5102|000|100", "5102|060|50", "5405|060|7"}},
    };
    for (const Caso& c : casos) {
        QStringList entradas, saidas;
        Mostrando([&] {
            // Each side has its own radio group and grid, so both must be clicked. The grids are
            // read straight after, which requires the click itself to run the query again.
            janela->Radios1[c.tipo]->click();
            janela->Radios2[c.tipo]->click();
            entradas = Grade(janela->DBGrid1, c.campos);
            saidas = Grade(janela->DBGrid2, c.campos);
        });
        janela->MostraItensAgrupCfopCst();
        EXPECT_EQ(entradas, c.entradas) << c.tipo;
        EXPECT_EQ(saidas, c.saidas) << c.tipo;
    }
}

TEST_F(Consultas2Paginas, ProductsWithoutGroupKeepTheLastSortAndTheBoxWidensTheList) {
    // Three levels, each row pointing to the one above: ARROZ (3) belongs to GRAOS (2), which
    // belongs to ALIMENTOS (1). A product refers to the lowest level.
    Sql("INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (1, 'ALIMENTOS')");
    Sql("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (2, 1, 'GRAOS')");
    Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (3, 2, 'ARROZ')");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO) VALUES (10, 'BETA', 'UN', NULL)");
    // Sub-subgroup 99 does not exist. Such a product counts as ungrouped just like the one with
    // NULL, so the list can't rely on a NULL test of the column alone.
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO) VALUES (11, 'ALFA', 'KG', 99)");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO) VALUES (12, 'ARROZ T1', 'KG', 3)");
    const QStringList campos{"CODIGO", "SUB_SUB_GRUPO", "GRUPO"};
    QStringList primeira, porCodigo, reaberta, todos;
    Mostrando([&] {
        primeira = Grade(janela->DBGrid14, campos);
        // Stands for a click on the title of the first column, CODIGO. The order changes from
        // ALFA, BETA (11, 10) to 10, 11.
        emit janela->DBGrid14->titleClicked(0);
        porCodigo = Grade(janela->DBGrid14, campos);
    });
    janela->MostraProdutosSemGrupos();
    Mostrando([&] {
        // Read before the box is touched, so it shows the order kept from the previous opening by
        // itself.
        reaberta = Grade(janela->DBGrid14, campos);
        // The box starts ticked; this click unticks it and the list takes in product 12, which has
        // a valid group. The order by code stays.
        janela->CheckBox4->click();
        todos = Grade(janela->DBGrid14, campos);
    });
    janela->MostraProdutosSemGrupos();
    EXPECT_EQ(primeira, (QStringList{"11||", "10||"})) << "by description";
    EXPECT_EQ(porCodigo, (QStringList{"10||", "11||"}));
    EXPECT_EQ(reaberta, porCodigo) << "the clicked column survives the closing";
    EXPECT_EQ(todos, (QStringList{"10||", "11||", "12|ARROZ|ALIMENTOS"})) << "unticked: every product";
    EXPECT_TRUE(janela->BitBtn38->isEnabled());
}

// "Agrupar Produtos": the selected products join the sub-subgroup picked in
// the audit register window and leave the list; without a selection, with
// no pick or with No, nothing changes.
TEST_F(Consultas2Paginas, GroupingTheSelectedProductsTakesThemOutOfTheList) {
    // The pick goes down through group, subgroup and sub-subgroup, so each level needs a row to
    // choose.
    Sql("INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (1, 'ALIMENTOS')");
    Sql("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (2, 1, 'GRAOS')");
    Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (3, 2, 'ARROZ')");
    // COD_SUBGRUPO is left out, so all three products start in the list of those without group.
    for (const char* p : {"10, 'BETA'", "11, 'ALFA'", "13, 'GAMA'"})
        Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (%1)").arg(QLatin1String(p)));
    TFrCadastros& grupos = JanelaSobDemanda(FrCadastros);
    bool escolhe = false;
    // Replaces the modal run of the register window, so no nested event loop waits for a user.
    // With escolhe false it is rejected at once; with true the three grids are double-clicked from
    // group to sub-subgroup, each current row being read only when its turn comes.
    grupos.MostraModal = [&] {
        if (!escolhe) {
            grupos.reject();
            return grupos.result();
        }
        emit grupos.DBGrid34->doubleClicked(grupos.DBGrid34->currentIndex());
        emit grupos.DBGrid35->doubleClicked(grupos.DBGrid35->currentIndex());
        emit grupos.DBGrid36->doubleClicked(grupos.DBGrid36->currentIndex());
        return grupos.result();
    };
    // Makes an exact selection: clears the old one, then moves the cursor to each code and marks
    // the row it lands on. It is called again before each attempt, so no attempt depends on what
    // the previous one left selected.
    const auto seleciona = [this](std::initializer_list<int> codigos) {
        janela->DBGrid14->ClearSelectedRows();
        for (int c : codigos) {
            ASSERT_TRUE(janela->DBGrid14->DataSet()->Locate(QStringLiteral("CODIGO"), c));
            janela->DBGrid14->setCurrentRowSelected(true);
        }
    };
    // Reads the members of sub-subgroup 3 from the database, so the outcome is checked
    // independently of what the grid shows.
    const auto agrupados = [this] { return Le(dm.Aud_CsProdsDoGrupo(QStringLiteral("3"), QString()), {"CODIGO"}); };
    QStringList mensagens, depois;
    Mostrando([&] {
        janela->BitBtn38->click();
        // Copied right after the click without a selection, before the later attempts can add
        // messages.
        mensagens = Mensagens(false);
        seleciona({10, 13});
        janela->BitBtn38->click();  // the pick left without a choice
        escolhe = true;
        seleciona({10, 13});
        // Answers are used up in the order they are queued. The first lets the pick go through and
        // the second refuses the assignment, so the database must still show no member afterwards.
        dialogos.answerYes().answerNo();  // the pick's question, then No
        janela->BitBtn38->click();
        EXPECT_TRUE(agrupados().isEmpty());
        seleciona({10, 13});
        // Yes to both questions, the one path in this test that writes. Products 10 and 13 get the
        // group and 11 is left in the list.
        dialogos.answerYes().answerYes();
        janela->BitBtn38->click();
        depois = Grade(janela->DBGrid14, {"CODIGO"});
    });
    janela->MostraProdutosSemGrupos();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("selecione uma ou mais linhas abaixo")});
    // Index 1 is the second question asked, the assignment that was refused; index 0 belongs to
    // the pick. value() gives an empty string when there are fewer questions, so a missing one
    // fails the comparison instead of crashing.
    EXPECT_EQ(dialogos.questions().value(1), QStringLiteral("atribui o sub sub grupo (3) aos produtos códigos 10, 13?"));
    EXPECT_EQ(agrupados(), (QStringList{"10", "13"}));
    EXPECT_EQ(depois, QStringList{"11"});
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join(" | ").toStdString();
    // Four answers were queued, two per attempt; none left over means each question was really
    // asked.
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    // The replaced MostraModal refers to locals of this test, so the window must not live on after
    // it.
    delete FrCadastros;
}

TEST_F(Consultas2Paginas, DaesAreTotalledOverTheExerciseYearsOrTheChosenOne) {
    // Only 2175 is registered. 1145, used by one DAE below, has no description and must still be
    // listed, with that column empty.
    Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (2175, 'ANTECIPACAO PARCIAL')");
    // The exercises are 2023 and 2024, so the DAEs of 2022/12 and 2025/01 lie just outside and
    // must not count. For 2023 the code 2175 adds up to 100 + 50.5 = 150.5 over two DAEs.
    const char* daes[][4] = {
        {"1", "2022/12", "2175", "500"}, {"2", "2023/03", "2175", "100"}, {"3", "2023/07", "2175", "50,5"},
        {"4", "2024/01", "2175", "30"},  {"5", "2024/02", "1145", "12"},  {"6", "2025/01", "2175", "9"},
    };
    // The code serves as CODDAE too, and the decimal comma becomes a point because in SQL a comma
    // would split the value in two.
    for (const auto& d : daes)
        Sql(QStringLiteral("INSERT INTO AUD000_DAE (CODIGO, CODDAE, COMPETENCIA, CODRECEITA, VALOR_PRINC) "
                           "VALUES (%1, %1, '%2', %3, %4)")
                .arg(QLatin1String(d[0]), QLatin1String(d[1]), QLatin1String(d[2]),
                     QString::fromLatin1(d[3]).replace(',', '.')));
    const QStringList campos{"ANO", "CODRECEITA", "DESCRICAO", "VALOR_PRINC", "QTE"};
    QStringList todos, ano2024;
    Mostrando([&] {
        todos = Grade(janela->DBGrid21, campos);
        // Chosen by text, so the position of the year in the box doesn't matter. The grid is read
        // right after, so the change of index alone must apply the filter.
        janela->ComboBox1->setCurrentIndex(janela->ComboBox1->findText(QStringLiteral("2024")));
        ano2024 = Grade(janela->DBGrid21, campos);
        janela->BitBtn54->click();
    });
    janela->MostraDaesPorReceita();
    EXPECT_EQ(todos, (QStringList{"2023|2175|ANTECIPACAO PARCIAL|150,5|2", "2024|1145||12|1",
                                  "2024|2175|ANTECIPACAO PARCIAL|30|1"}));
    EXPECT_EQ(ano2024, (QStringList{"2024|1145||12|1", "2024|2175|ANTECIPACAO PARCIAL|30|1"}));
    EXPECT_EQ(Mensagens(false), QStringList{"rotina em elaboração"});
}

TEST_F(Consultas2Paginas, TheTextsDescribeTheAuditInHand) {
    servico.Empresa.codigo = QStringLiteral("7");
    servico.Empresa.nome = QStringLiteral("COMERCIAL SOL LTDA");
    servico.Empresa.cnpj_matriz = QStringLiteral("12345678000190");
    servico.Estab.LOGRADOURO = QStringLiteral("RUA DAS FLORES");
    servico.Estab.NUMERO = QStringLiteral("10");
    servico.Estab.BAIRRO = QStringLiteral("CENTRO");
    servico.Estab.MUNICIPIO = QStringLiteral("PALMAS");
    servico.Estab.UF = QStringLiteral("TO");
    OrgaoAtual.TITULAR_FUNCAO = QStringLiteral("Delegado");
    OrgaoAtual.REPART_INTIMA = QStringLiteral("Delegacia Regional de Palmas");
    OrgaoAtual.CIDADE = QStringLiteral("Palmas");
    UsuarioAtual.NOME = QStringLiteral("JOANA SILVA");
    UsuarioAtual.CADASTRO = QStringLiteral("123456");

    // Fills the global list that the file names are taken from. The fixture doesn't restore it, so
    // it is emptied by hand near the end of the test.
    PreencheListaRelatorios();
    QString geral, carta, arquivos, paf;
    Mostrando([&] {
        // Read before any button is pressed: opening the page already writes the general data.
        geral = janela->Memo2->toPlainText();
        // Overwrites the memo, so the full comparison of the letter also shows that the button
        // replaces the content instead of adding to it.
        janela->Memo2->setPlainText(QStringLiteral("editado"));
        janela->Button4->click();
        carta = janela->Memo2->toPlainText();
        janela->Button9->click();
        arquivos = janela->Memo2->toPlainText();
        janela->Button20->click();
        paf = janela->Memo2->toPlainText();
    });
    janela->MostraDadosEmpresa();

    // The whole texts against the ones written for this fixture; the
    // letter is dated today.
    const auto golden = [](const char* nome) {
        // An unreadable file gives a marker text, so the comparison fails with a visible reason
        // instead of against an empty string.
        QFile f(testsupport::fixturePath(QStringLiteral("consultas2/") + QLatin1String(nome)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<sem arquivo>");
    };
    EXPECT_EQ(geral, golden("texto_dados_gerais.txt"));
    const char* meses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                           "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    const QDate hoje = QDate::currentDate();
    // The file holds {DATA} where the date goes. Months count from 1 and the array from 0, so
    // March takes meses[2]; the name is decoded as UTF-8 for the ç. The day has no leading zero,
    // as in "5 de março de 2024".
    EXPECT_EQ(carta, golden("carta_intima.txt")
                         .replace(QStringLiteral("{DATA}"), QStringLiteral("%1 de %2 de %3")
                                                                .arg(hoje.day())
                                                                .arg(QString::fromUtf8(meses[hoje.month() - 1]))
                                                                .arg(hoje.year())));
    const QStringList g = geral.split('\n');
    EXPECT_EQ(g.mid(0, 3), (QStringList{"------------ DADOS DA EMPRESA --------------------", "codigo      = 7",
                                        "nome        = COMERCIAL SOL LTDA"}));
    EXPECT_TRUE(g.contains(QStringLiteral("ENDEREÇO COMPLETO: RUA DAS FLORES, 10, CENTRO, PALMAS - TO")));
    const int ex = g.indexOf(QStringLiteral("------------ DADOS DOS EXERCÍCIOS ----------------"));
    // Stops if the heading is missing, since the positions checked next are counted from it.
    ASSERT_GE(ex, 0);
    EXPECT_EQ(g.mid(ex + 1, 3),
              (QStringList{"Ano: 2023 --> Descrição :EX 2023 --> Inicio: 01/01/2023 --> Final: 31/12/2023",
                           "Ano: 2024 --> Descrição :EX 2024 --> Inicio: 01/01/2024 --> Final: 31/12/2024", ""}));
    // Four lines after the heading: two exercises, an empty line, then this next heading. A third
    // exercise in the fixture would shift it.
    EXPECT_EQ(g.value(ex + 4),
              QStringLiteral("---------------- EXERCICIO DE ABERTURA DO BANCO DE DADOS  -----------------"));

    const QStringList c = carta.split('\n');
    // The checks below use fixed line numbers up to 22, so a letter of another length must stop
    // here.
    ASSERT_EQ(c.size(), 23);
    // Title and office come from OrgaoAtual, where they are in mixed case; the letter puts them in
    // capitals.
    EXPECT_EQ(c[0], QStringLiteral("ILMO(A). SR(A). DELEGADO DA DELEGACIA REGIONAL DE PALMAS"));
    EXPECT_EQ(c[7], QStringLiteral("REF.: Intimação Auto de Infração / Notificação Fiscal"));
    EXPECT_EQ(c[12],
              QStringLiteral("Tendo em vista não ter encontrado, em reiteradas tentativas,  o responsável pela empresa "
                             "COMERCIAL SOL LTDA, CNPJ 12345678000190, estabelecida à RUA DAS FLORES, 10, CENTRO, "
                             "PALMAS - TO, venho anexar ao presente processo a solicitação de que o ciencia do "
                             "procedimento fiscal relativo ao presente processo seja feita por intimação desta "
                             "inspetoria, via Aviso de Recebimento dos Correios ou por intimação pessoal."));
    EXPECT_EQ(c.mid(13, 4), (QStringList{"", "NESTES TERMOS,", "PEDE DEFERIMENTO.", ""}));
    // Here the city keeps its own case. The full date was compared above, so the two ends of the
    // line are enough.
    EXPECT_TRUE(c[17].startsWith(QStringLiteral("Palmas, "))) << c[17].toStdString();
    EXPECT_TRUE(c[17].endsWith(QString::number(QDate::currentDate().year())));
    EXPECT_EQ(c.mid(20, 3), (QStringList{QString(44, '_'), "JOANA SILVA", "Cadastro: 123456"}));

    ListaRelatorios.Limpa();
    // Per year the 2 common, 10 total and 8 partial anticipation reports,
    // then an empty line; "SELECIONE O ANO" gives no names.
    const QStringList nomes = arquivos.split(QRegularExpression(QStringLiteral("\r?\n")));
    // 2 + 10 + 8 = 20 names for each year, found by the year contained in the name.
    EXPECT_EQ(nomes.filter(QStringLiteral("2023")).size(), 20) << arquivos.toStdString();
    EXPECT_EQ(nomes.filter(QStringLiteral("2024")).size(), 20);
    // Leaving out the empty lines, exactly the 2 × 20 names remain, so nothing else was written
    // between them.
    EXPECT_EQ(nomes.size() - nomes.count(QString()), 40);
    EXPECT_FALSE(arquivos.contains(QStringLiteral("SELECIONE")));
    EXPECT_EQ(paf, QStringLiteral("TEXTO PARA PAF\n\nrotina a concluir"));
}

}  // namespace
