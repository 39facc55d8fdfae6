// The behaviours of the second query window that recur on many pages, each
// over every control it is attached to: a column title sorts its grid's
// query by that column, an export writes the grid it names, a back button
// gives its grids back and returns to its sub-page, and the revenue-code
// buttons open the company settings.

#include "Consultas2Teste.h"
#include "EscolhaAssinatura.h"
#include "queries/TFrConsultaApl.h"

#include "calc/anticipation/TFrConsultas2_AtribuiMva.h"
#include "calc/anticipation/TFrConsultas2_AssocNcmMva.h"
#include "calc/anticipation/TFrConsultas2_AssocDetalhe.h"
#include "calc/anticipation/TFrConsultas2_DefineAntec.h"
#include "mva/TFrConsultas4.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QPushButton>

#include "common/TFrLocalizaColDBGrid.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "reports/TFrRelatorios.h"
#include "reports/TFrRelatorios2.h"
#include "reports/TFrRelatorios3.h"
#include "db/application/TListRelatorios.h"

#include <map>
#include <memory>

namespace {

// Prepares the notes and one item from which the window's grids can be filled without going
// through its modal entries. The tests walk the window's own tables of sortings, exports and back
// buttons, look up in Preenchimentos how to fill the grid concerned, then fire the control and
// inspect the result. A grid newly added to the sorting or export table thus needs a filling here,
// or its test fails.
class Familias : public Consultas2 {
protected:
    void SetUp() override {
        Consultas2::SetUp();
        NotasAntecipacao();
        // The NCM starts with 2106, the value the filling of DBGrid3 searches for, so item 30 can
        // appear there.
        Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 30, '2106.90.10')");
        Item(30, 201, QStringLiteral("NAO_ANTECIPAR, PREDBC"), QStringLiteral("'S', 10"));
    }
    // One open group in the NCM-to-MVA association table.
    void AssociacaoDeUmaLinha() {
        // Several fillings insert this same row, and one test may run them all in turn. Emptying
        // the table first keeps it at exactly one row however often they are called.
        Sql(QStringLiteral("DELETE FROM AUD_ENT105_AGRU_NCM2"));
        Sql(QStringLiteral("INSERT INTO AUD_ENT105_AGRU_NCM2 (CODIGO, NCM, ANO, CFOP, CST, QUANT) "
                           "VALUES (1, '01012100', 2024, '6102', '060', 2)"));
    }
    // How each grid of the families is filled, on the fixture's notes.
    std::map<ui::DBGrid*, std::function<void()>> Preenchimentos() {
        // The returned functions outlive this call, so they may hold the window by reference but
        // no local of this method. That is why anoTotal is copied into the ones that use it.
        TFrConsultas2& j = *janela;
        const auto anoTotal = [&j, this] {
            // The combo must have its items before the year is looked up, since findText gives -1
            // for a missing text. Selecting 2024 is also what opens DBGrid7: its filling does
            // nothing else.
            dm.PreencheComboAnos(j.ComboBox3, false);
            j.ComboBox3->setCurrentIndex(j.ComboBox3->findText(QStringLiteral("2024")));
        };
        return {
            {j.DBGrid4, [&j] { j.AbreAntParcPorNota(QString()); }},
            {j.DBGrid5,
             [&j] {
                 j.AbreAntParcPorNota(QString());
                 // The detail grid shows the items of the note its master stands on, so the master
                 // is opened and moved to note 200 before the detail query runs.
                 Posiciona(j.DBGrid4, "CODIGO_NOTA", QStringLiteral("200"));
                 j.AbreAntParcDetermNota(QString());
             }},
            {j.DBGrid7, [anoTotal] { anoTotal(); }},
            {j.DBGrid8,
             [&j, anoTotal] {
                 anoTotal();
                 Posiciona(j.DBGrid7, "CODIGO_NOTA", QStringLiteral("200"));
                 j.AbreAntTotalDetermNota(QString());
             }},
            {j.DBGrid14, [&j] { j.AbreProdutosSemGrupos(QString()); }},
            {j.DBGrid21, [&j] { j.AbreDaesPorReceita(QString()); }},
            {j.DBGrid3,
             [&j] {
                 // The search value travels through this field of the window and not as an
                 // argument, so it has to be set before the query is opened.
                 j.NcmItensMva = QStringLiteral("2106");
                 j.ExibeNcmItensMva(QString());
             }},
            {j.DBGrid57, [&j] { j.ExibeItensComRedBc(QString()); }},
            {j.AtribuiMva->DBGrid12, [&j] { j.AtribuiMva->CsAgrupNcmMvaDireto(QString()); }},
            {j.DefineAntec->DBGrid48, [&j] { j.DefineAntec->ExibeDefineAntecEntradas(QString()); }},
            {j.AssocMva->DBGrid40,
             [this, &j] {
                 AssociacaoDeUmaLinha();
                 j.AssocMva->CsTabAssocNcmMva(QString());
             }},
            {j.AssocMva->DBGrid54,
             [this, &j] {
                 AssociacaoDeUmaLinha();
                 j.AssocMva->CsAssocAindaNaoDefinidos(QString());
             }},
            {j.AssocMva->Detalhe->DBGrid41,
             [this, &j] {
                 AssociacaoDeUmaLinha();
                 j.AssocMva->CsTabAssocNcmMva(QString());
                 // Calls the double-click handler directly in place of a mouse event. It works
                 // from the row DBGrid40 stands on, so the association query comes first.
                 j.AssocMva->Detalhe->DBGrid40DblClick();
             }},
            {j.AtribuiMva->DBGrid13,
             [&j] {
                 // DBGrid13 is the detail reached by double-clicking DBGrid12, so the grouping
                 // query has to be open before the handler is called.
                 j.AtribuiMva->CsAgrupNcmCodMva(QString());
                 j.AtribuiMva->DBGrid12DblClick();
             }},
            {j.DBGrid28,
             [&j] {
                 j.AnoMes = QStringLiteral("2024");
                 j.MesMes = QStringLiteral("3");
                 j.ExibeCalcAntTotalMes(QString());
             }},
            {j.DBGrid29,
             [&j] {
                 j.AnoMes = QStringLiteral("2024");
                 // The month is emptied on purpose: the window is shared by all fillings, and the
                 // one for DBGrid28 leaves a 3 in this field.
                 j.MesMes = QString();
                 j.ExibeRetidosAntTotalMes(QString());
             }},
            {j.DBGrid28x,
             [&j] {
                 j.AnoMes = QStringLiteral("2024");
                 j.MesMes = QStringLiteral("3");
                 j.ExibeCalcAntParcMes(QString());
             }},
        };
    }
};

TEST_F(Familias, AColumnTitleSortsItsGridByThatColumn) {
    auto preenche = Preenchimentos();
    // Iterating over the window's own table covers each sorting it declares, without a second list
    // to keep in step.
    for (const TFrConsultas2::Ordenacao& o : janela->Ordenacoes) {
        const std::string nome = o.grade->objectName().toStdString();
        SCOPED_TRACE(nome);
        // Needed before the lookup below: operator[] would add an empty function for an unknown
        // grid, and calling that throws.
        ASSERT_TRUE(preenche.count(o.grade)) << "no filling for the grid";
        preenche[o.grade]();
        ASSERT_NE(o.grade->dataSource(), nullptr);
        // The last column is taken as the sample. Its field name is saved before the click,
        // because sorting opens the query again.
        const int coluna = o.grade->ColumnCount() - 1;
        const QString campo = o.grade->Column(coluna).FieldName();
        emit o.grade->titleClicked(coluna);
        ASSERT_NE(o.grade->dataSource(), nullptr);
        // The statement orders by the column's position in its result.
        const QString texto = std::as_const(*o.grade->DataSet()).SQL().join(QLatin1Char(' ')).trimmed();
        // FieldIndex counts from 0 while ORDER BY positions count from 1, so a field at index 4
        // must give "ORDER BY 5". The field is looked up by name since a grid column need not
        // stand at the same place in the result.
        const int posicao = o.grade->DataSet()->FieldIndex(campo) + 1;
        // Matching the end of the statement, words included, keeps position 5 from being mistaken
        // for 15 and demands that nothing follows the number.
        EXPECT_TRUE(texto.endsWith(QStringLiteral("ORDER BY ") + QString::number(posicao)))
            << campo.toStdString() << ": " << texto.right(80).toStdString();
        EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
    }
}

TEST_F(Familias, EachExportWritesItsGridUnderItsNameAndFolder) {
    auto preenche = Preenchimentos();
    int n = 0;
    for (const TFrConsultas2::Exportacao& e : janela->Exportacoes) {
        const std::string nome = e.arquivo.toStdString();
        SCOPED_TRACE(nome);
        if (e.grade == janela->DBGrid52) continue;  // the whole-period summary: its own fixture
        const QString arquivo = pasta.file(QStringLiteral("familia%1.csv").arg(++n));
        // The answer is queued before the click, because the save dialog is asked for while the
        // click is being handled.
        dialogos.answerSaveFile(arquivo);
        QStringList campos;
        // Starts at -1 so that a callback that never ran cannot match: the line count less the
        // header is at least 0.
        int linhasGrade = -1;
        // Shared by both ways of reaching a grid. Field names and row count are taken straight
        // after the click, while the query is still open; after a modal entry returns they could
        // no longer be read.
        const auto exporta = [&] {
            e.botao->click();
            for (int i = 0; i < e.grade->DataSet()->FieldCount(); ++i) campos << e.grade->DataSet()->FieldDefs(i).name;
            linhasGrade = e.grade->DataSet()->RecordCount();
        };
        if (e.grade == janela->DBGrid6) {
            // The picker's grid lives only while its entry shows the window.
            Mostrando(exporta);
            janela->SelecionaItemNaoAntecipa();
        } else {
            ASSERT_TRUE(preenche.count(e.grade)) << "no filling for the grid";
            preenche[e.grade]();
            exporta();
        }
        // The newest request is the one this export made, and it is compared with the name, filter
        // and folder declared in the window's table.
        const auto& pedido = dialogos.shown().back();
        EXPECT_EQ(pedido.defaultName, e.arquivo);
        EXPECT_EQ(pedido.filter, e.filtro);
        EXPECT_EQ(QDir(pedido.folder).dirName(), e.pastaTmp ? QStringLiteral("tmp") : QStringLiteral("ExportaEXCEL"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Lines end in CRLF, so splitting leaves an empty part after the last one, which is
        // skipped. A header and two rows give three parts, and 3 - 1 = 2 matches the grid.
        const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_FALSE(linhas.isEmpty());
        // The header lists the fields of the query in their order in the result, not the columns
        // or captions of the grid.
        EXPECT_EQ(linhas[0], campos.join(QLatin1Char(';')));
        EXPECT_EQ(linhas.size() - 1, linhasGrade);
    }
}

TEST_F(Familias, BackButtonsGiveTheirGridsBackAndShowTheirSubPage) {
    auto preenche = Preenchimentos();
    for (const TFrConsultas2::Retorno& r : janela->Retornos) {
        SCOPED_TRACE(r.botao->objectName().toStdString());
        // Only grids with a known filling are opened first; the others are still checked for
        // having no data afterwards.
        for (ui::DBGrid* g : r.grades)
            if (preenche.count(g)) preenche[g]();
        // Moves to the last page, or to the first when the last is already the target. Without
        // this the click could pass by leaving the page where it was.
        r.paginas->setActivePage(r.paginas->Pages(r.paginas->PageCount() - 1));
        if (r.paginas->ActivePage() == r.subPagina) r.paginas->setActivePage(r.paginas->Pages(0));
        // A marker: closing the dialog through reject would replace it with Rejected, so finding
        // it unchanged after the click shows the window was not dismissed that way.
        janela->setResult(QDialog::Accepted);
        r.botao->click();
        EXPECT_EQ(r.paginas->ActivePage(), r.subPagina);
        for (ui::DBGrid* g : r.grades) EXPECT_EQ(g->dataSource(), nullptr) << g->objectName().toStdString();
        EXPECT_EQ(janela->result(), QDialog::Accepted) << "back does not close";
    }
}

TEST_F(Familias, TheRevenueButtonsOpenTheCompanySettings) {
    int aberturas = 0;
    // The window opens the settings through this replaceable function, so the test counts calls
    // and shows no real window. Four buttons clicked once each must give 4.
    janela->ConfiguraReceitas = [&] { ++aberturas; };
    for (QPushButton* b : {janela->Button16, janela->Button17, janela->Button19, janela->Button15}) {
        EXPECT_EQ(b->text(), QStringLiteral("Config. Receitas"));
        b->click();
    }
    EXPECT_EQ(aberturas, 4);
}

}  // namespace

namespace {

// "MVAs Empresa" and "MVAs Empresa 2" of the association table open the
// company MVA tables window, the first on its sub-items, the second on its
// items; closed without a choice, nothing more is shown.
TEST_F(Consultas2, TheCompanyMvaButtonsOfTheAssociationTableOpenTheMvaTablesWindow) {
    // The items' list is of the audit's year.
    const TInfExerc exercicio = servico.Exerc;
    // Changes data that belongs to the shared service object, so the saved copy is put back at the
    // end.
    servico.Exerc.DATAINICIO = QStringLiteral("01/01/2023");
    TFrConsultas4 tabelas;
    TFrConsultas4* anterior = FrConsultas4;
    // The buttons reach the tables window through this global pointer. It is aimed at a local
    // object and must be given back before that object goes out of scope.
    FrConsultas4 = &tabelas;
    QStringList vistas;
    // Replaces the modal loop: it notes which of the two grids hold data at the moment the window
    // would be shown, then answers as if the user had closed it without choosing.
    tabelas.MostraModal = [&] {
        for (ui::DBGrid* g : {tabelas.DBGrid1, tabelas.DBGrid6})
            if (g->dataSource()) vistas << g->objectName();
        return int(QDialog::Rejected);
    };
    const struct {
        QPushButton* botao;
        const char* legenda;
        const char* grade;
    } casos[] = {{janela->AssocMva->Button58, "MVAs Empresa", "DBGrid1"},
                 {janela->AssocMva->Button96, "MVAs Empresa 2", "DBGrid6"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.legenda);
        vistas.clear();
        dialogos.clear();
        EXPECT_EQ(c.botao->text(), QString::fromUtf8(c.legenda));
        ASSERT_TRUE(c.botao->isEnabled());
        c.botao->click();
        // Exactly one name is expected, so opening the right grid together with the other one
        // fails as well.
        EXPECT_EQ(vistas, QStringList{QLatin1String(c.grade)});
        EXPECT_TRUE(dialogos.shown().isEmpty());
        // The window gives its grid back when it closes.
        EXPECT_EQ(tabelas.DBGrid1->dataSource(), nullptr);
        // Also keeps the cases apart: a grid left open by the first button would be recorded again
        // under the second.
        EXPECT_EQ(tabelas.DBGrid6->dataSource(), nullptr);
    }
    FrConsultas4 = anterior;
    servico.Exerc = exercicio;
}

// "NCMs Aplicação" of the association table: the application's NCM list for
// a choice; the chosen sub-item's levels are shown, nothing when the list is
// left without one.
TEST_F(Consultas2, TheApplicationNcmsButtonShowsTheChosenNcmsStructure) {
    // Builds one branch from section down to sub-item, parents first, as each row refers to its
    // parent's CODIGO. Record codes and NCM codes differ on purpose: sub-item 22011000 has CODIGO
    // 3 and belongs to the item with CODIGO 2.
    for (const char* s : {
             "INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) "
             "VALUES (4, 'IV', 'BEBIDAS', 16, 24)",
             "INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) VALUES (22, 4, '22', 'BEBIDAS')",
             "INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) VALUES (2201, 22, '2201', 'AGUAS')",
             "INSERT INTO AA0123NCM_SUBPOSIC_5 (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) VALUES (1, 2201, '22011', "
             "'MINERAIS')",
             "INSERT INTO AA0123NCM_SUBPOSIC_6 (CODIGO, COD_SUBPOSIC_5, COD_NCM, DESCRICAO) VALUES (1, 1, '220110', "
             "'MINERAIS')",
             "INSERT INTO AA0124NCM_ITENS (CODIGO, COD_SUBPOSIC_6, COD_NCM, DESCRICAO) VALUES (2, 1, '2201100', "
             "'GASEIFICADAS')",
             "INSERT INTO AA0125NCM_SUBITENS (CODIGO, COD_ITEM, COD_NCM, DESCRICAO) VALUES (3, 2, '22011000', "
             "'COM GAS')",
         })
        Sql(apl, QString::fromUtf8(s));
    Tdmarquivosapl* moduloAnterior = dmarquivosapl;
    // The list window and the application module are both reached through globals, which are
    // redirected here and restored in reverse order after the loop.
    dmarquivosapl = &dmApl;
    TFrConsultaApl consulta;
    TFrConsultaApl* anterior = FrConsultaApl;
    FrConsultaApl = &consulta;
    QStringList titulos;
    // The same list window serves both rounds: the first makes a choice by double click, the
    // second leaves without one and must show no message.
    for (bool escolhe : {true, false}) {
        consulta.MostraModal = [&] {
            // Titles are numbered from 1 and page indexes from 0, hence the + 1.
            titulos << consulta.Titulo(consulta.PageControl1->ActivePageIndex() + 1)->text();
            if (escolhe) consulta.DuploClique(25);
            return consulta.result();
        };
        dialogos.clear();
        ASSERT_TRUE(janela->AssocMva->Button57->isEnabled());
        janela->AssocMva->Button57->click();
        const QString texto = dialogos.messages().join(QLatin1Char('\n'));
        if (escolhe) {
            // The number in brackets is the record's CODIGO: 22 for the chapter, where it equals
            // the NCM code, but 3 for the sub-item, which shows the two are not mixed up.
            for (const char* n : {"-> NCM Consultado: 22011000", "-> Capitulo: 22 - BEBIDAS - [22]",
                                  "-> SubItem: 22011000 - COM GAS - [3]"})
                EXPECT_TRUE(texto.contains(QString::fromUtf8(n))) << n << "\n" << texto.toStdString();
        } else {
            EXPECT_TRUE(texto.isEmpty()) << texto.toStdString();
        }
    }
    FrConsultaApl = anterior;
    dmarquivosapl = moduloAnterior;
    // Two equal titles mean that the list was opened once in each round, on the same page.
    EXPECT_EQ(titulos, QStringList(2, QString::fromUtf8("CONSULTA NCM´s CADASTRADOS TODOS")));
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
}

TEST_F(Consultas2, TheCompanyMvaItemsAreShownAndGivenBack) {
    QStringList campos;
    // An ASSERT in here leaves only this callback and not the test, so the checks after the entry
    // still run. The field names are copied before the button is clicked, while the grid has its
    // data.
    Mostrando([&] {
        EXPECT_EQ(Ativa(), janela->TabSheet(15));
        ASSERT_NE(janela->DBGrid34->dataSource(), nullptr);
        campos = Campos(janela->DBGrid34);
        janela->BitBtn72->click();
    });
    // The page offers no way to confirm a row.
    EXPECT_EQ(janela->SelecionaItemMvaTodos(), 0);
    // The comparison covers the order of the fields as well as their names.
    EXPECT_EQ(campos, (QStringList{"DATA_INICIO", "DATA_FIM", "VIGENCIA", "GRUPO", "SUB_GRUPO", "ITEM", "ITEM_ANEXO1",
                                   "NCM_ANEXO1", "CODSUBGRUPO", "COD_EM_VIGENCIA", "COD_EM_GRUPO", "COD_EM_SUBGR",
                                   "COD_EM_ITEM"}));
    EXPECT_EQ(janela->DBGrid34->dataSource(), nullptr);
}

}  // namespace

namespace {

// Every year combo holds the establishment's exercises after "SELECIONE O
// ANO", and a year picked in it runs the page's query again for that year.
TEST_F(Familias, EachYearComboListsTheExercisesAndRunsItsPageForTheYearPicked) {
    TFrConsultas2& j = *janela;
    const QString inscricao = servico.Estab.INSCRICAOESTADUAL;
    // The year combos are filled for this registration, so it is set before any page opens and put
    // back after the last case.
    servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123");
    struct Caso {
        QComboBox* combo;
        ui::DBGrid* grade;
        std::function<void()> abre;
    };
    // Pairs each combo with the grid it governs and the entry that shows them. The total page is
    // opened for 2024, so the 2023 picked below differs from its starting year.
    const Caso casos[] = {
        {j.ComboBox2, j.DBGrid4, [&] { j.MostraAntParcPorNota(QString()); }},
        {j.ComboBox3, j.DBGrid7, [&] { j.MostraAntTotalPorNota(QStringLiteral("2024")); }},
        {j.ComboBox1, j.DBGrid21, [&] { j.MostraDaesPorReceita(); }},
        {j.ComboBox4, j.DBGrid31, [&] { j.MostraAutosNotifAntTotal(QString(), QString()); }},
        {j.ComboBox5, j.DBGrid32, [&] { j.MostraDenunExpAntTotal(QString(), QString()); }},
        {j.ComboBox6, j.DBGrid31x, [&] { j.MostraAutosNotifAntParcial(QString(), QString()); }},
        {j.ComboBox7, j.DBGrid32x, [&] { j.MostraDenunExpAntParcial(QString(), QString()); }},
        {j.ComboBox8, j.DBGrid35, [&] { j.MostraDetVlrPrincResAnt(1); }},
        {j.ComboBox9, j.DBGrid36, [&] { j.MostraTodosDemonstDebito(0, 0); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.combo->objectName().toStdString());
        QStringList itens;
        QString antes, depois;
        // The statement's text with the values of its parameters.
        const auto texto = [&c] {
            fb::Query& q = *c.grade->DataSet();
            QString t = std::as_const(q).SQL().join(QLatin1Char(' '));
            // A page may pass the year as a parameter and leave its SQL text unchanged. With the
            // values appended, a change made either way shows in the string.
            for (int i = 0; i < q.ParamCount(); ++i) t += QLatin1Char(' ') + q.Params(i).value.toString();
            return t;
        };
        Mostrando([&] {
            for (int i = 0; i < c.combo->count(); ++i) itens << c.combo->itemText(i);
            ASSERT_NE(c.grade->dataSource(), nullptr);
            antes = texto();
            // The pick alone must run the query again; nothing else is called between the two
            // readings.
            c.combo->setCurrentIndex(c.combo->findText(QStringLiteral("2023")));
            ASSERT_NE(c.grade->dataSource(), nullptr);
            depois = texto();
        });
        c.abre();
        EXPECT_EQ(itens, (QStringList{"SELECIONE O ANO", "2023", "2024"}));
        // Both checks are needed: the difference shows that the page reacted to the pick, and the
        // one below that the year it used is the picked one.
        EXPECT_NE(depois, antes);
        EXPECT_TRUE(depois.contains(QStringLiteral("2023"))) << depois.right(200).toStdString();
        EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
    }
    servico.Estab.INSCRICAOESTADUAL = inscricao;
}

}  // namespace

namespace {

// Every print button of the built pages hands its grid to its report, which
// reaches the preview once.
TEST_F(Familias, EachPrintButtonPreviewsItsReport) {
    TFrConsultas2& j = *janela;
    testsupport::TempFolder saida;
    // Stands in for the real previews while the scope object lives; its count is how the test
    // knows that a report got there.
    report::RecordingPreviews previews{saida.path()};
    report::PreviewsScope escopoPrevia(previews);
    MontaCatalogoRelatorios();
    auto relatorios3 = std::make_unique<TFrRelatorios3>();
    TFrRelatorios3* anterior3 = FrRelatorios3;
    // The pointer owns this report window, while the program finds it through the global, which is
    // restored at the end before the owner destroys it.
    FrRelatorios3 = relatorios3.get();
    const QString inscricao = servico.Estab.INSCRICAOESTADUAL, anos = servico.PeriodoAnos;
    servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123");
    servico.AtribuiPeriodoAnos(QStringLiteral("2023, 2024"));
    // The reports read the signatures through the application module.
    Tdmarquivosapl* aplAnterior = dmarquivosapl;
    dmarquivosapl = &dmApl;
    const TInfUsuario usuario = UsuarioAtual;
    // Matches the CODUSUARIO 1 of the signature rows inserted below; with another user those rows
    // would not apply.
    UsuarioAtual.CODIGO = QStringLiteral("1");
    // A default signature and a signature position of the user for every
    // catalogued report, with its picture in the program's Imagens folder.
    for (int numero = 1; numero <= 60; ++numero) {
        // The loop number is both key and PREFIXO: for 7 the row starts (7, 1, 'R', 1, '7'. The
        // next insert uses it as CODRELATORIO, so each number has a signature of its own.
        Sql(apl, QStringLiteral("INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, "
                                "PATH_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, STRETCH_ASSINA) "
                                "VALUES (%1, 1, 'R', 1, '%1', 'C:\\ASSINA\\assina.png', 120, 40, 1)")
                     .arg(numero));
        Sql(apl, QStringLiteral("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA, "
                                "LARGURA_ASSINA) VALUES (%1, 1, %1, 'C:\\ASSINA\\assina.png', 120)")
                     .arg(numero));
    }
    // Saving an image does not create missing folders, so the folder has to exist first.
    ASSERT_TRUE(QDir(programa.path()).mkpath(QStringLiteral("Imagens")));
    QImage figura(60, 20, QImage::Format_RGB32);
    figura.fill(Qt::blue);
    ASSERT_TRUE(figura.save(programa.file(QStringLiteral("Imagens/assina.png"))));
    ASSERT_TRUE(figura.save(programa.file(QStringLiteral("Imagens/brasao.png"))));
    // Replaces the options dialog with default options marked as confirmed, so that a print goes
    // ahead without waiting for a user. The total pages get the same answer.
    j.PedeOpcoesParcial = [] {
        TBaseOpcRelAnt o;
        o.Confirmado = true;
        return o;
    };
    j.PedeOpcoesTotal = j.PedeOpcoesParcial;
    auto preenche = Preenchimentos();
    struct Caso {
        QPushButton* botao;
        std::function<void(const std::function<void()>&)> mostra;  // shows the page, runs the click
    };
    // For grids that can be filled without a modal page: fill, then click. The grid pointer is
    // captured by value, because the parameter is gone when the inner function runs.
    const auto direto = [&](ui::DBGrid* g) {
        return [&preenche, g](const std::function<void()>& clica) {
            preenche[g]();
            clica();
        };
    };
    // For pages shown by a modal entry: the click is handed to Mostrando first and runs while the
    // entry has the page up. Clicking after the entry returned would find its grid without data.
    const auto entrada = [&](std::function<void()> abre) {
        return [this, abre](const std::function<void()>& clica) {
            Mostrando(clica);
            abre();
        };
    };
    const Caso casos[] = {
        {j.BitBtn8, direto(j.DBGrid4)},
        {j.BitBtn6, direto(j.DBGrid5)},
        {j.BitBtn13, direto(j.DBGrid7)},
        {j.BitBtn15, direto(j.DBGrid8)},
        {j.BitBtn88, entrada([&] { j.MostraOutrosAbatAntTotal(QStringLiteral("2024")); })},
        {j.BitBtn89, entrada([&] { j.MostraOutrosAbatAntParcial(QStringLiteral("2024")); })},
        {j.Button10, entrada([&] { j.MostraAutosNotifAntTotal(QStringLiteral("2024"), QString()); })},
        {j.Button11, entrada([&] { j.MostraDenunExpAntTotal(QStringLiteral("2024"), QString()); })},
        {j.Button12, entrada([&] { j.MostraAutosNotifAntParcial(QStringLiteral("2024"), QString()); })},
        {j.Button13, entrada([&] { j.MostraDenunExpAntParcial(QStringLiteral("2024"), QString()); })},
        {j.BitBtn98, entrada([&] { j.MostraResAntParcTodoPeriodo(); })},
        {j.BitBtn101, entrada([&] { j.MostraResAntParcTodoPeriodo(); })},
        {j.BitBtn104, entrada([&] { j.MostraResAntTotalTodoPeriodo(); })},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao->objectName().toStdString());
        // Counting from here makes each case independent of the earlier ones, and exactly one more
        // preview is accepted: neither none nor a double print.
        const int antes = previews.count();
        c.mostra([&] { c.botao->click(); });
        EXPECT_EQ(previews.count(), antes + 1);
        EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
        dialogos.clear();
    }
    servico.Estab.INSCRICAOESTADUAL = inscricao;
    servico.PeriodoAnos = anos;
    dmarquivosapl = aplAnterior;
    UsuarioAtual = usuario;
    FrRelatorios3 = anterior3;
    // Deleting a null pointer does nothing, so these two lines hold even if no report needed those
    // windows.
    delete FrRelatorios2;
    delete FrRelatorios;
}

}  // namespace

namespace {

// "Localiza Coluna" opens the column locator on the list of items not to
// anticipate, with the list's columns.
TEST_F(Familias, LocateColumnOpensTheLocatorOnItsGrid) {
    TFrLocalizaColDBGrid localizador;
    TFrLocalizaColDBGrid* anterior = FrLocalizaColDBGrid;
    FrLocalizaColDBGrid = &localizador;
    QStringList colunas, listadas;
    Mostrando([&] {
        colunas = Campos(janela->DBGrid6);
        // The click below blocks while the locator is open, so its reader is queued beforehand.
        // The timer fires in the locator's own event loop, copies the list and closes it, which
        // lets the click return.
        QTimer::singleShot(0, [&] {
            for (int i = 0; i < localizador.ListBox1->count(); ++i) listadas << localizador.ListBox1->item(i)->text();
            localizador.reject();
        });
        janela->Button21->click();
    });
    janela->SelecionaItemNaoAntecipa();
    FrLocalizaColDBGrid = anterior;
    // Without this check two empty lists would count as equal and the test would pass having
    // compared nothing.
    ASSERT_FALSE(colunas.isEmpty());
    EXPECT_EQ(listadas, colunas);
}

}  // namespace

namespace {

// The signature picker of the application registers is not in the program:
// every "<<- Procura" stays visibly disabled and its box keeps "0", the
// signature type the prints read.
TEST_F(Familias, SignatureTypeBoxesHoldZeroUntilTheirProcuraWritesTheReportOfTheChosenProfile) {
    // The register window works on the program's application query module;
    // it goes, and the module is given back, however the test ends.
    struct Restaura {
        Tdmarquivosapl* antes;
        // Runs on every way out of the test, a failed ASSERT included. The register window is
        // closed before the module is given back, since it works on that module.
        ~Restaura() {
            escolhaassinatura::Fecha();
            dmarquivosapl = antes;
        }
    } restaura{dmarquivosapl};
    dmarquivosapl = &dmApl;
    for (const QString& s : escolhaassinatura::PerfisSql()) Sql(apl, s);
    struct Caso {
        const char* botao;
        QLineEdit* caixa;
    };
    const Caso casos[] = {{"Button5", janela->Edit1},   {"Button7", janela->Edit2},   {"Button8", janela->Edit3},
                          {"Button50", janela->Edit11}, {"Button51", janela->Edit12}};
    // All boxes are checked before the first click, so a starting value cannot be confused with
    // one written by a button.
    for (const Caso& c : casos) EXPECT_EQ(c.caixa->text(), QStringLiteral("0")) << c.botao;
    // Profile 8 of user 3 signs report 6, profile 7 report 2; 0 is a
    // cancelled pick, which leaves the box as it was.
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.botao);
        // The buttons are found by object name at run time, so a renamed one yields null and has
        // to stop the test before it is used.
        auto* b = janela->findChild<QPushButton*>(QLatin1String(c.botao));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QStringLiteral("<<- Procura"));
        EXPECT_TRUE(b->isEnabled());
        // The order matters: 8 writes 6, the cancelled pick must keep that 6, and 7 then replaces
        // it with 2. Each button so ends at 2: after the second one, the first two boxes hold 2
        // and the other three still 0.
        for (const auto& [perfil, texto] : {std::pair{8, "6"}, std::pair{0, "6"}, std::pair{7, "2"}}) {
            SCOPED_TRACE(perfil);
            int vezes = 0;
            // Prepares the pick before the click that asks for it. The counter is new for each
            // pick and must end at 1, so a button that never opens the register is noticed even
            // when the box is meant to stay unchanged.
            escolhaassinatura::Escolhe(perfil, vezes);
            b->click();
            EXPECT_EQ(vezes, 1);
            EXPECT_EQ(c.caixa->text(), QLatin1String(texto));
            EXPECT_EQ(dmApl.pool().Ocupados(), 0);
        }
        // Each button writes its own box only: the boxes of the buttons not
        // yet clicked still hold 0.
        for (size_t k = 0; k < std::size(casos); ++k)
            EXPECT_EQ(casos[k].caixa->text(), k <= i ? QStringLiteral("2") : QStringLiteral("0")) << casos[k].botao;
    }
}

}  // namespace
