// The audit query window's list pages: what each one shows, its re-sorts,
// its drill-downs, its exports and its printout.

#include "ConsultasAuditoriaTeste.h"
#include "EscolhaAssinatura.h"

#include "common/Rotinasgerais.h"
#include "report/Preview.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace consultasteste;

namespace {

// Decodes the literals as UTF-8, because the window's texts carry accented letters that a Latin-1
// reading would split into two characters each.
QString U(const char* t) { return QString::fromUtf8(t); }

// A file that cannot be opened gives a marker text and not empty bytes, so a failed comparison
// shows a missing export apart from an empty one.
QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// The widest column of the grid as it is laid out.
int Largura(ui::DBGrid* g) {
    int r = 0;
    for (int i = 0; i < g->ColumnCount(); ++i) {
        const int w = g->Column(i).Width();
        // A negative width marks a column without a width of its own, so the grid's default for
        // that column counts instead. Without this fallback such a column would drop out of the
        // maximum. A grid with no columns gives 0.
        r = qMax(r, w < 0 ? g->DefaultColumnWidth(i) : w);
    }
    return r;
}

}  // namespace

// Takes every row of the table through the same steps: the entry opens its page, the checks run
// while the page is up, and the return button must leave the grid without a data source. The cap
// is an upper bound there, which narrow columns meet as well, so the two runs after the loop ask
// for the exact cap on pages whose texts are long enough to reach it.
TEST_F(ConsultasAuditoria, EachListPageShowsItsHeadingItsFirstColumnsAndItsCap) {
    Itens();
    OrdensServico();
    using P = TFrConsultas;
    const struct {
        const char* nome;
        std::function<void()> entrada;
        P::Pagina pagina;
        const char* titulo;
        QStringList primeiras;
        int cap;
    } casos[] = {
        {"ConsultaItensEntradaProdTrib", [this] { janela->ConsultaItensEntradaProdTrib(); }, P::ItensEntradaProdTrib,
         "ÍTENS DE ENTRADAS - TODOS DE TODAS AS NOTAS CADASTRADAS", {"DATAENT_CONFIRM", "NUMERO", "COD_PROD_TRIB"}, 300},
        {"ConsultaItensEntTodos", [this] { janela->ConsultaItensEntTodos(); }, P::ItensEntTodos,
         "ÍTENS DE ENTRADAS - TODOS", {}, 200},
        {"ConsultaItensEntAgrupados", [this] { janela->ConsultaItensEntAgrupados(); }, P::ItensEntAgrupados,
         "ÍTENS DE ENTRADAS - AGRUPADOS", {"CODPRODSERV", "DESCRICAO", "UNIDADE", "TOT_QUANT"}, 300},
        {"ExibeItensEntMva", [this] { janela->ExibeItensEntMva(); }, P::ItensEntMva, "Itens de entrada com mva",
         {"CODPRODSERV", "DATAENT_CONFIRM", "DESCRICAO"}, 300},
        {"ConsultaNotasEntrada", [this] { janela->ConsultaNotasEntrada(); }, P::NotasEntrada,
         "NOTAS FISCAIS DE ENTRADA - AUDITORIA", {}, 200},
        {"ConsultaVinculosProdutos", [this] { janela->ConsultaVinculosProdutos(); }, P::Vinculos,
         "Cadastro de produtos com respectivos vínculos a produtos de fornecedores", {"CODPROD", "CNPJ", "CNPJ_CODPROD"},
         300},
        {"ConsultaGruposProdutos", [this] { janela->ConsultaGruposProdutos(); }, P::GruposProdutos,
         "Consulta Cadastro de grupos de produtos", {"CODIGO", "CODSUBGRUPO", "SUB_SUB_GRUPO"}, 200},
        {"ConsultaOs", [this] { janela->ConsultaOs(); }, P::Os, "Consulta Ordens de Serviços",
         {"CODIGOIMP", "NUMERO", "DATA"}, 200},
    };
    for (const auto& c : casos) {
        // Mostrando takes the checks but does not run them yet; that happens when c.entrada()
        // below shows the window. The captures by reference hold because this falls within the
        // same turn of the loop.
        Mostrando([&] {
            EXPECT_EQ(Pagina(), janela->TabSheet(c.pagina)) << c.nome;
            EXPECT_EQ(janela->Cabecalho(c.pagina)->text(), U(c.titulo)) << c.nome;
            ui::DBGrid* g = janela->Grade(c.pagina);
            // An ASSERT inside a lambda leaves the lambda and not the test, so a failure here
            // skips the column checks and the return click, while the code after the lambda still
            // runs.
            ASSERT_NE(g->dataSource(), nullptr) << c.nome;
            // The expected list sets how many fields are compared: four for the grouped items,
            // none for the two pages given {}, where mid(0, 0) is empty as well.
            EXPECT_EQ(Campos(g).mid(0, int(c.primeiras.size())), c.primeiras) << c.nome;
            EXPECT_LE(Largura(g), c.cap) << c.nome;
            janela->Retorna(c.pagina)->click();
            EXPECT_EQ(g->dataSource(), nullptr) << c.nome;
        });
        // Cleared for each entry, since a true left by the page before would hide an entry that
        // did not show its own.
        mostrou = false;
        c.entrada();
        EXPECT_TRUE(mostrou) << c.nome;
        EXPECT_EQ(janela->result(), QDialog::Rejected) << c.nome;
    }
    // Eight pages have been opened and left by now; one that kept its query would hold the count
    // above zero.
    EXPECT_EQ(Ocupados(), 0);
    // Wide text columns are cut to the page's cap.
    Mostrando([this] { EXPECT_EQ(Largura(janela->Grade(TFrConsultas::ItensEntradaProdTrib)), 300); });
    janela->ConsultaItensEntradaProdTrib();
    Mostrando([this] { EXPECT_EQ(Largura(janela->Grade(TFrConsultas::GruposProdutos)), 200); });
    janela->ConsultaGruposProdutos();
}

// The current item is followed by its key and not by its row number: item 3 is record 3 in
// description order and record 1 after the sort by quantity.
TEST_F(ConsultasAuditoria, TheItemsPageReSortsOnTheSameItemAndColumn) {
    Itens();
    Mostrando([this] {
        ui::DBGrid* g = janela->Grade(TFrConsultas::ItensEntradaProdTrib);
        // Description order: ARROZ, ARROZ, CAFE, FEIJAO; CAFE is item 3.
        Vai(g, "CODIGO", "3");
        EXPECT_EQ(g->DataSet()->RecNo(), 3);
        const int valor = Posicao(g, "VALORPRODUTO");
        // The selected column is not the one clicked next, so a sort that moved the selection to
        // the clicked title would show up below.
        g->setSelectedIndex(valor);
        // The order has to be numeric. The quantities 1, 2, 3, 10 belong to items 3, 4, 1, 2;
        // sorted as text, 10 would follow 1 and give 3, 2, 4, 1.
        emit g->titleClicked(Posicao(g, "QUANTIDADE"));
        // Quantities 1, 2, 3, 10: item 3 comes first.
        EXPECT_EQ(Coluna(g, "CODIGO"), (QStringList{"3", "4", "1", "2"}));
        EXPECT_EQ(g->DataSet()->FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("3"));
        EXPECT_EQ(g->DataSet()->RecNo(), 1);
        EXPECT_EQ(g->SelectedIndex(), valor);
        janela->reject();
    });
    janela->ConsultaItensEntradaProdTrib();
    EXPECT_TRUE(mostrou);
}

TEST_F(ConsultasAuditoria, TheGroupedItemsDrillDownToTheProductAndSortItsDetailAsAnswered) {
    Itens();
    Mostrando([this] {
        ui::DBGrid* g = janela->Grade(TFrConsultas::ItensEntAgrupados);
        // Product 1 adds 10 and 2 units to 12, and 22,5 and 5 to 27,5; its two items lie in two
        // different notes, hence the 2 in QTE_NOTAS. The other two products have one item each.
        EXPECT_EQ(Coluna(g, "TOT_QUANT"), (QStringList{"12", "3", "1"}));
        EXPECT_EQ(Coluna(g, "TOT_VALOR"), (QStringList{"27,5", "13,5", "2"}));
        EXPECT_EQ(Coluna(g, "QTE_NOTAS"), (QStringList{"2", "1", "1"}));
        Vai(g, "CODPRODSERV", "1");
        // The signal carries an empty index, so the drill-down has to take its product from the
        // row that Vai made current, not from the click.
        emit g->doubleClicked({});
        ui::DBGrid* d = janela->GradeDetalheAgrupado;
        EXPECT_EQ(janela->PageControlAgrupados->ActivePageIndex(), 1);
        EXPECT_EQ(janela->PageControlAgrupados->ActivePage()->findChild<QLabel*>()->text(),
                  U("ÍTENS DE ENTRADAS -PRODUTO SELECIONADO"));
        // Items 2 and 4: 10 and 2 units.
        EXPECT_EQ(Coluna(d, "QUANTIDADE").size(), 2);
        const int quantidade = Posicao(d, "QUANTIDADE");
        // The answer has to be queued before the click, because the question is asked while the
        // signal is being handled. No means descending: 10, 2.
        dialogos.answerNo();
        emit d->titleClicked(quantidade);
        EXPECT_EQ(Coluna(d, "QUANTIDADE"), (QStringList{"10", "2"}));
        // Two clicks with the same answer keep the ascending order: the direction comes from the
        // answer, and a second click on the same title does not reverse it.
        dialogos.answerYes().answerYes();
        emit d->titleClicked(quantidade);
        EXPECT_EQ(Coluna(d, "QUANTIDADE"), (QStringList{"2", "10"}));
        emit d->titleClicked(quantidade);
        EXPECT_EQ(Coluna(d, "QUANTIDADE"), (QStringList{"2", "10"}));
        // Three clicks, three questions: the detail asks again even when the column is already
        // sorted.
        EXPECT_EQ(dialogos.questions(), QStringList(3, U("ordem crescente?")));
        // Counted while the list and its detail both hold a query. The return button gives back
        // the detail's query alone and the grouped list stays filled behind it, hence one less and
        // not zero.
        const int ocupados = Ocupados();
        janela->BtRetornaDetalheAgrupado->click();
        EXPECT_EQ(d->dataSource(), nullptr);
        EXPECT_EQ(Ocupados(), ocupados - 1);
        EXPECT_EQ(janela->PageControlAgrupados->ActivePageIndex(), 0);
        janela->reject();
    });
    janela->ConsultaItensEntAgrupados();
    EXPECT_TRUE(mostrou);
}

// The groups go one level down, the orders two: taxpayers, then details. The returns climb back
// one sheet at a time, so the sheet index runs 0, 1, 2, 1, 0 for order 500 and 0, 1, 0 for order
// 600, which has no taxpayers.
TEST_F(ConsultasAuditoria, TheProductGroupsAndTheServiceOrdersDrillDownAndComeBack) {
    Itens();
    OrdensServico();
    Mostrando([this] {
        ui::DBGrid* g = janela->Grade(TFrConsultas::GruposProdutos);
        Vai(g, "CODIGO", "111");
        janela->BtProdutosDoGrupo->click();
        EXPECT_EQ(janela->PageControlGrupos->ActivePageIndex(), 1);
        QStringList campos;
        for (QLineEdit* e : janela->CamposGrupo) campos << e->text();
        // The boxes hold the three codes from group down to sub-subgroup, then the three names in
        // the same order. Comparing them as one list also catches two boxes that were swapped.
        EXPECT_EQ(campos, (QStringList{"1", "11", "111", "ALIMENTOS", "GRAOS", "TIPO ARROZ"}));
        EXPECT_EQ(Coluna(janela->GradeProdutosDoGrupo, "DESCRICAO"), (QStringList{"ARROZ"}));
        janela->BtRetornaProdutosDoGrupo->click();
        EXPECT_EQ(janela->PageControlGrupos->ActivePageIndex(), 0);
        EXPECT_EQ(janela->GradeProdutosDoGrupo->dataSource(), nullptr);
        // This ends the show without the page's return button, so the groups grid is still
        // attached when the test ends.
        janela->reject();
    });
    janela->ConsultaGruposProdutos();
    Mostrando([this] {
        ui::DBGrid* g = janela->Grade(TFrConsultas::Os);
        Vai(g, "NUMERO", "500");
        emit g->doubleClicked({});
        EXPECT_EQ(janela->PageControlOs->ActivePageIndex(), 1);
        QStringList dados;
        for (QLabel* l : janela->DadosOs) dados << l->text();
        EXPECT_EQ(dados, (QStringList{"500", "1", "01/02/2010", U("PERÍODO de 01/01/2009 a 31/12/2009"), "4", "5"}));
        EXPECT_EQ(Coluna(janela->GradeContribuintesOs, "INSCRICAO"), (QStringList{"290000001"}));
        emit janela->GradeContribuintesOs->doubleClicked({});
        EXPECT_EQ(janela->PageControlOs->ActivePageIndex(), 2);
        EXPECT_EQ(Coluna(janela->GradeDetalhesOs, "COD_ROTEIRO"), (QStringList{"77"}));
        janela->BtRetornaDetalhesOs->click();
        EXPECT_EQ(janela->PageControlOs->ActivePageIndex(), 1);
        janela->BtRetornaContribuintes->click();
        EXPECT_EQ(janela->PageControlOs->ActivePageIndex(), 0);
        // An order without taxpayers: an empty page whose return still works.
        Vai(g, "NUMERO", "600");
        emit g->doubleClicked({});
        EXPECT_EQ(janela->PageControlOs->ActivePageIndex(), 1);
        // The empty list also shows that the taxpayer of order 500 is gone from the grid, which
        // both orders share.
        EXPECT_TRUE(Coluna(janela->GradeContribuintesOs, "INSCRICAO").isEmpty());
        emit janela->GradeContribuintesOs->doubleClicked({});
        EXPECT_EQ(janela->PageControlOs->ActivePageIndex(), 1) << "no taxpayer: no details";
        janela->BtRetornaContribuintes->click();
        EXPECT_EQ(janela->PageControlOs->ActivePageIndex(), 0);
        janela->Retorna(TFrConsultas::Os)->click();
    });
    janela->ConsultaOs();
    // The three levels are looked at after the entry has returned, the details grid included,
    // although order 600 did not get that far.
    for (ui::DBGrid* g : {janela->GradeContribuintesOs, janela->GradeDetalhesOs, janela->Grade(TFrConsultas::Os)})
        EXPECT_EQ(g->dataSource(), nullptr);
    // The groups page, left by Esc, keeps its query until it is filled again.
    EXPECT_EQ(Ocupados(), 1);
    EXPECT_NE(janela->Grade(TFrConsultas::GruposProdutos)->dataSource(), nullptr);
}

// Without a row there is no key to drill down with. The trigger must then leave the first sheet in
// front and the detail grid unattached. This differs from an order without taxpayers, which does
// have a row and so opens an empty second sheet.
TEST_F(ConsultasAuditoria, ADrillDownOnAnEmptyGridDoesNothing) {
    // No items, no groups, no orders.
    Mostrando([this] {
        emit janela->Grade(TFrConsultas::ItensEntAgrupados)->doubleClicked({});
        EXPECT_EQ(janela->PageControlAgrupados->ActivePageIndex(), 0);
        EXPECT_EQ(janela->GradeDetalheAgrupado->dataSource(), nullptr);
        janela->reject();
    });
    janela->ConsultaItensEntAgrupados();
    Mostrando([this] {
        janela->BtProdutosDoGrupo->click();
        EXPECT_EQ(janela->PageControlGrupos->ActivePageIndex(), 0);
        EXPECT_EQ(janela->GradeProdutosDoGrupo->dataSource(), nullptr);
        janela->reject();
    });
    janela->ConsultaGruposProdutos();
    Mostrando([this] {
        emit janela->Grade(TFrConsultas::Os)->doubleClicked({});
        EXPECT_EQ(janela->PageControlOs->ActivePageIndex(), 0);
        EXPECT_EQ(janela->GradeContribuintesOs->dataSource(), nullptr);
        janela->reject();
    });
    janela->ConsultaOs();
    // One look at the end covers the three windows: a drill-down that ran a query without a key
    // could report an error although its sheet stayed where it was.
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// The linked and the unlinked products share one sheet and one grid. The two entries that open it
// differ in the heading, the columns and whether the box is shown.
TEST_F(ConsultasAuditoria, TheUnlinkedProductsPageFollowsItsCheckBox) {
    Itens();
    Mostrando([this] {
        EXPECT_EQ(janela->Cabecalho(TFrConsultas::Vinculos)->text(),
                  U("produtos de fornecedores não vinculado a produto deste aplicativo"));
        // isVisibleTo asks whether the box would show along with the window, so the answer does
        // not depend on the window being on screen.
        EXPECT_TRUE(janela->CheckSomenteSemVinculos->isVisibleTo(janela.get()));
        EXPECT_TRUE(janela->CheckSomenteSemVinculos->isChecked());
        ui::DBGrid* g = janela->Grade(TFrConsultas::Vinculos);
        EXPECT_EQ(Campos(g).mid(0, 5), (QStringList{"EMIT_CNPJ", "DEST_CNPJ", "DEMI", "CPROD", "CODPROD"}));
        // The click refills the grid at once. The query of the checked state has to go back to the
        // pool, or the count below would be 2.
        janela->CheckSomenteSemVinculos->click();
        EXPECT_FALSE(janela->CheckSomenteSemVinculos->isChecked());
        EXPECT_NE(g->dataSource(), nullptr);
        EXPECT_EQ(Ocupados(), 1) << "the earlier query was given back";
        janela->Retorna(TFrConsultas::Vinculos)->click();
    });
    janela->ConsultaVinculosNaoAtribuidos();
    EXPECT_TRUE(mostrou);
    // The links page hides the box.
    Mostrando([this] {
        EXPECT_FALSE(janela->CheckSomenteSemVinculos->isVisibleTo(janela.get()));
        janela->reject();
    });
    janela->ConsultaVinculosProdutos();
}

// ------------------------------------------------------------ exports

TEST_F(ConsultasAuditoria, TheItemsPagesExportTheirRowsToTheFilesTheyPropose) {
    Itens();
    testsupport::TempFolder saida;
    const QString txt = saida.file(QStringLiteral("ItensEntradasTodasNotas.txt"));
    const QString csv = saida.file(QStringLiteral("ItensEntradasTodasNotas.csv"));
    const QString mva = saida.file(QStringLiteral("ItensEntradasComMva.csv"));
    Mostrando([&] {
        ui::DBGrid* g = janela->Grade(TFrConsultas::ItensEntradaProdTrib);
        // Description order leaves the two ARROZ items in no fixed order, while the exported files
        // are compared byte for byte. The sort by CODIGO settles the row order before anything is
        // written.
        emit g->titleClicked(Posicao(g, "CODIGO"));
        // Answers are used up in the order they are queued. Each export takes a file name and then
        // a No to the question that follows; the text file comes first because its button is
        // clicked first.
        dialogos.answerSaveFile(txt).answerNo().answerSaveFile(csv).answerNo();
        janela->BtExportaTxt->click();
        janela->BtExportaPlanilha->click();
        janela->reject();
    });
    janela->ConsultaItensEntradaProdTrib();
    Mostrando([&] {
        dialogos.answerSaveFile(mva).answerNo();
        janela->BtExportaMva->click();
        janela->reject();
    });
    janela->ExibeItensEntMva();
    EXPECT_EQ(Erros(), QStringList());
    const auto golden = [](const char* nome) {
        // The raw bytes are compared, so the encoding and the line ends of the exports count too.
        return Conteudo(testsupport::fixturePath(QStringLiteral("exports/consultas_auditoria/") + QLatin1String(nome)));
    };
    EXPECT_EQ(Conteudo(txt), golden("ItensEntradasTodasNotas.txt"));
    EXPECT_EQ(Conteudo(csv), golden("ItensEntradasTodasNotas.csv"));
    EXPECT_EQ(Conteudo(mva), golden("ItensEntradasComMva.csv"));
    // The save dialogs: folder, proposed name and filter of each.
    QStringList salvos;
    // Dialogs of other kinds are passed over, and the save dialogs stay in the order they were
    // shown. The text file proposes the folder for text exports, the two csv files the one for
    // spreadsheets.
    for (const auto& s : dialogos.shown())
        if (s.kind == ui::ScriptedDialogs::Kind::SaveFile) salvos << s.folder + QLatin1Char('|') + s.defaultName + QLatin1Char('|') + s.filter;
    EXPECT_EQ(salvos, (QStringList{
                          Rotinasgerais::PastaExportaTxt() + U("|ItensEntradasTodasNotas.txt|arquivos TXT|*.txt|todos os arquivos|*.*"),
                          Rotinasgerais::PastaExportaExcel() + U("|ItensEntradasTodasNotas.csv|arquivos CSV|*.csv|todos os arquivos|*.*"),
                          Rotinasgerais::PastaExportaExcel() + U("|ItensEntradasComMva.csv|arquivos CSV|*.csv|todos os arquivos|*.*"),
                      }));
}

TEST_F(ConsultasAuditoria, TheItemsPagePrintsItsRowsWithTheSignatureCode) {
    Itens();
    testsupport::TempFolder saida;
    report::RecordingPreviews previews{saida.path()};
    // Has to be in place before the print button is clicked, so that the preview goes to the
    // recorder. As the last of the three objects declared it is destroyed first, before the
    // recorder and the folder it writes to.
    report::PreviewsScope escopo(previews);
    Mostrando([this] {
        janela->EditAssinaturaItens->setText(QStringLiteral("0"));
        janela->BtImprime->click();
        janela->reject();
    });
    janela->ConsultaItensEntradaProdTrib();
    EXPECT_EQ(Erros(), QStringList());
    // last() below needs at least one PDF, so the test stops here when nothing was printed.
    ASSERT_EQ(previews.count(), 1);
    // value(0) gives an empty page when the PDF has none, so the text checks fail instead of
    // reading out of range.
    const QString texto = testsupport::PdfPages(previews.pdfs().last()).value(0).join('\n');
    EXPECT_TRUE(texto.contains(U("ÍTENS DE PRODUTOS NAS NOTAS DE ENTRADAS"))) << texto.toStdString();
    // One line per item in the page's order (description; the two ARROZ
    // items in either order): note, date, product, description, unit,
    // quantity, unit value, value.
    const QStringList linhas = texto.split('\n');
    // indexOf on a list matches whole lines, so every column of a row has to agree, as in 10 x
    // 2,25 = 22,5. A row that is not found gives -1.
    const qsizetype primeira = linhas.indexOf(QStringLiteral("10 12/03/2010 1 ARROZ KG 10 2,25 22,5")),
                    segunda = linhas.indexOf(QStringLiteral("11 02/04/2010 1 ARROZ KG 2 2,5 5")),
                    cafe = linhas.indexOf(QStringLiteral("11 02/04/2010 3 CAFE PC 1 2 2")),
                    feijao = linhas.indexOf(QStringLiteral("10 12/03/2010 2 FEIJAO SC 3 4,5 13,5"));
    // This also rules out -1 for the four rows: both ARROZ rows must lie above 0, CAFE after the
    // later of them, and FEIJAO directly below CAFE.
    EXPECT_TRUE(primeira > 0 && segunda > 0 && qMax(primeira, segunda) < cafe && cafe + 1 == feijao)
        << texto.toStdString();
    EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("Página 1"))) << texto.toStdString();
}

// ------------------------------------------------------------ signature

// "<<- Procura" of the print pages: the report code of the profile picked
// in the application registers goes into the page's own box; a cancelled
// pick leaves it. Profile 8 signs report 6, profile 7 report 2.
TEST_F(ConsultasAuditoria, TheSignatureSearchWritesTheChosenReportCodeIntoItsPagesBoxOnly) {
    escolhaassinatura::Guarda guarda;
    // The profiles must be in the application registers before a button is clicked, since the
    // search picks from them.
    for (const QString& s : escolhaassinatura::PerfisSql()) SqlApl(s.toUtf8().constData());
    const struct {
        const char* botao;
        QLineEdit* caixa;
        QLineEdit* outra;
    } casos[] = {
        {"BtProcuraAssinaturaItens", janela->EditAssinaturaItens, janela->EditAssinaturaDemonst},
        {"BtProcuraAssinaturaDemonst", janela->EditAssinaturaDemonst, janela->EditAssinaturaItens},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        // Puts a known value into the other page's box. The second case depends on it, because
        // that box still holds the 2 written by the first.
        c.outra->setText(QStringLiteral("0"));
        // Looked up by object name, so a renamed button fails the assertion below.
        auto* b = janela->findChild<QPushButton*>(QLatin1String(c.botao));
        ASSERT_TRUE(b && b->isEnabled());
        EXPECT_EQ(b->text(), QStringLiteral("<<- Procura"));
        // Profile 0 is the cancelled pick. It comes while the box holds 6, so leaving the box
        // alone can be told from clearing it; profile 7 then shows that an old code is replaced.
        for (const auto& [perfil, texto] : {std::pair{8, "6"}, std::pair{0, "6"}, std::pair{7, "2"}}) {
            int vezes = 0;
            // The choice is armed before the click. The count starts at 0 for each pick, so 1
            // means that the click asked for a profile exactly once.
            escolhaassinatura::Escolhe(perfil, vezes);
            b->click();
            EXPECT_EQ(vezes, 1) << perfil;
            EXPECT_EQ(c.caixa->text(), QLatin1String(texto)) << perfil;
        }
        EXPECT_EQ(c.outra->text(), QStringLiteral("0"));
        // The code can also be typed.
        EXPECT_FALSE(c.caixa->isReadOnly());
    }
}
