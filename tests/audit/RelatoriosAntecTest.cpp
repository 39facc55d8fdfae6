// The workbench's anticipation report lists and bundle printing on the
// model audit database: what each list holds and which lines stay disabled,
// the messages of the consultation lists, the dividers as pdftotext reads
// them, what the bundle asks, prints and lists as printed (also when a report
// fails or its options are cancelled), and the pool after many runs.

#include "BancadaTeste.h"

#include "records/Geralbrevanton.h"
#include "audit/TFrAuditoriasPlanilhas.h"
#include "audit/TFrConsultas.h"
#include "audit/TFrAuditoriasRelatAntec.h"
#include "db/query/TListaResAntTotal.h"
#include "report/Preview.h"
#include "records/TInfUsuario.h"
#include "reports/RelatoriosComum.h"
#include "db/application/TListRelatorios.h"
#include "ui/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <vector>

namespace {

using bancadateste::Bancada;
using Relat = TFrAuditorias::RelatoriosAntec;

// Decodes a literal as UTF-8 explicitly, so that accented titles such as ANTECIPAÇÃO compare equal
// to the window's text whatever the locale.
QString U(const char* s) { return QString::fromUtf8(s); }

// Returns the texts in row order and ignores selection and enabled state, so one comparison checks
// content, order and count together.
QStringList Linhas(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// Reads the codes through CodigoDaLinha, the same function the tests use to find a line, so the
// check covers the code each item yields and not only its caption.
QList<int> Codigos(const QListWidget* l) {
    QList<int> r;
    for (int i = 0; i < l->count(); ++i) r << Relat::CodigoDaLinha(l->item(i));
    return r;
}

// Gives the first line whose code matches, or nullptr when the list has none; SelecionaLote turns
// that nullptr into a test failure that names the code.
QListWidgetItem* LinhaDoCodigo(QListWidget* l, int codigo) {
    for (int i = 0; i < l->count(); ++i)
        if (Relat::CodigoDaLinha(l->item(i)) == codigo) return l->item(i);
    return nullptr;
}

// Adds to the bench what these reports need: recorded previews, signature rows for the acting
// user, and options answered by counters and flags. The globals it changes are saved in SetUp and
// put back in TearDown, because they outlive a single test.
class RelatoriosAntec : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so this check stops the
        // rest from running on a half-built bench.
        if (HasFatalFailure()) return;
        escopoPreviews = std::make_unique<report::PreviewsScope>(previews);
        // The flag is saved before it is overwritten. It starts false here so that the reports
        // print with the same titles setting in every test.
        semTitulosAntes = SemTitulosRelatorios;
        SemTitulosRelatorios = false;
        MontaCatalogoRelatorios();
        // The reports read the acting user's signatures.
        usuarioAntes = UsuarioAtual;
        // User 1 is the CODUSUARIO of the rows inserted below, which ties the signatures to the
        // acting user.
        UsuarioAtual.CODIGO = QStringLiteral("1");
        // One row per number from 20 to 47. The single arg() call fills both %1 marks, so 31 gives
        // CODIGO 31 and PREFIXO '31'. The range also covers 22 to 29, which no list shows.
        for (int numero = 20; numero <= 47; ++numero)
            apl.ExecuteImmediate(
                QStringLiteral("INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, "
                               "PATH_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, STRETCH_ASSINA) "
                               "VALUES (%1, 1, 'R', 1, '%1', 'C:\\ASSINA\\assina.png', 120, 40, 1)")
                    .arg(numero));
        // Commits the rows so that other transactions can see them, while the default transaction
        // keeps its context for further use.
        apl.DefaultTransaction().CommitRetaining();
        ASSERT_TRUE(QDir(pasta.path()).mkpath("Imagens"));
        // A small plain image is enough. It carries the file name that ends PATH_ASSINA, but is
        // saved in the Imagens folder of the test's own directory.
        QImage figura(60, 20, QImage::Format_RGB32);
        figura.fill(Qt::blue);
        ASSERT_TRUE(figura.save(pasta.file("Imagens/assina.png")));
        // A borrowed pointer: the object belongs to the workbench window, so the fixture never
        // deletes it.
        r = w->RelatAntec;
        ASSERT_TRUE(r);
        // The options windows answer from the test.
        r->PedeOpcoesTotal = [this] {
            // Counts the request before answering, so a cancelled one counts too. The flag is read
            // at each call through this, which lets a test change the answer between two runs.
            ++pedidosTotal;
            TBaseOpcRelAnt o;
            o.Confirmado = confirmaTotal;
            return o;
        };
        r->PedeOpcoesParcial = [this] {
            ++pedidosParcial;
            TBaseOpcRelAnt o;
            o.Confirmado = confirmaParcial;
            return o;
        };
    }
    // Restores the globals and ends the preview scope before the base class takes the bench down,
    // in the reverse of the SetUp order.
    void TearDown() override {
        SemTitulosRelatorios = semTitulosAntes;
        UsuarioAtual = usuarioAntes;
        escopoPreviews.reset();
        Bancada::TearDown();
    }
    // The bundle list filled as its menu entry fills it, with the lines of
    // the codes selected.
    void SelecionaLote(std::initializer_list<int> codigos) {
        ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("RelatoriosUnificadosTodososAnos1Click")));
        for (int c : codigos) {
            QListWidgetItem* l = LinhaDoCodigo(r->ListBox5, c);
            ASSERT_TRUE(l) << c;
            l->setSelected(true);
        }
    }
    // Keeps the questions alone, so that plain messages shown in the same run do not disturb the
    // expected texts and counts.
    QStringList Perguntas() const {
        QStringList p;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Question) p << s.text;
        return p;
    }
    // documento is a zero-based index in printing order and must already exist. A document without
    // pages gives an empty list, so the comparison fails instead of reading out of range.
    QStringList PrimeirasLinhas(int documento, int quantas) const {
        return testsupport::PdfPages(previews.pdfs().at(documento)).value(0).mid(0, quantas);
    }

    // Must stay declared before previews, whose initializer takes its path: members are built in
    // declaration order.
    testsupport::TempFolder saida;
    report::RecordingPreviews previews{saida.path()};
    // Held by pointer so that the scope can begin in SetUp and end in TearDown, not with the
    // fixture's own construction and destruction.
    std::unique_ptr<report::PreviewsScope> escopoPreviews;
    Relat* r = nullptr;
    // Both option windows are confirmed unless a test says otherwise, so only the cancelling tests
    // touch these flags.
    bool confirmaTotal = true, confirmaParcial = true;
    int pedidosTotal = 0, pedidosParcial = 0;
    bool semTitulosAntes = false;
    TInfUsuario usuarioAntes;
};

// Checks texts where the wording matters and codes everywhere else. Each list is one category: 20
// and 21 for both, 30 to 39 for total, 40 to 47 for partial.
TEST_F(RelatoriosAntec, ConsultationListsHoldTheCatalogueLinesWithTheirCodesAndTheYears) {
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("N2NovaTelaRelatoriosAntecipacoes1Click")));
    EXPECT_EQ(PaginaAtual(), "TabSheet22");
    EXPECT_EQ(r->PageControlTab22->ActivePage(), r->TabSheet22_1);
    EXPECT_EQ(Linhas(r->ListBox1), (QStringList{U("(20) ANTECIPAÇÃO AMBAS - Divisoria Antecipação Ambas"),
                                               U("(21) ANTECIPAÇÃO AMBAS - Relatório Notas Oriundas de outras UFs")}));
    EXPECT_EQ(Codigos(r->ListBox1), (QList<int>{20, 21}));
    EXPECT_EQ(Codigos(r->ListBox2), (QList<int>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39}));
    EXPECT_EQ(Codigos(r->ListBox3), (QList<int>{40, 41, 42, 43, 44, 45, 46, 47}));
    EXPECT_EQ(r->ListBox2->item(1)->text(), U("(31) ANTECIPAÇÃO TOTAL - Resumo Mensal"));
    EXPECT_EQ(r->ListBox3->item(7)->text(), U("(47) ANTECIPAÇÃO PARCIAL - Valores Outros Abatimentos"));
    // Row 0 is the prompt, so row 1 is 2010 and row 2 is 2011. The later tests rely on this when
    // they choose row 2.
    EXPECT_EQ(Linhas(r->ListBox4), (QStringList{"SELECIONE O ANO", "2010", "2011"}));
    EXPECT_TRUE(r->ListasRelatAntecPreenchidas());

    // Every line has its consultation window.
    for (QListWidget* lista : {r->ListBox1, r->ListBox2, r->ListBox3})
        for (int i = 0; i < lista->count(); ++i)
            EXPECT_TRUE(lista->item(i)->flags() & Qt::ItemIsEnabled) << lista->item(i)->text().toStdString();

    // A second opening keeps the lists as they are.
    r->ListBox4->setCurrentRow(2);
    // A refill that appended would leave 20 lines in ListBox2, and one that cleared first would
    // lose the chosen year; the two checks below tell these cases apart.
    r->MostraTelaRelatoriosAntecip();
    EXPECT_EQ(r->ListBox2->count(), 10);
    EXPECT_EQ(r->ListBox4->currentRow(), 2);
}

// The lines of the audit query window's year pages open their page on the
// chosen year, under the report's heading.
TEST_F(RelatoriosAntec, TheYearPageLinesOpenTheirPageForTheChosenYear) {
    Geralbrevanton::ReceitasAntecTotal = QStringLiteral("1372");
    Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175");
    servico.PeriodoAnos = QStringLiteral("2010, 2011");
    TFrConsultas consultas;
    // The global pointer is aimed at a local window for this test and must be put back before that
    // window goes out of scope.
    TFrConsultas* anterior = FrConsultas;
    FrConsultas = &consultas;
    QString visto;
    // Stands in for the modal loop: it notes the year and heading at the moment the window would
    // be shown, joined as "2011|title", and returns at once so the test does not block.
    consultas.MostraModal = [&] {
        visto = consultas.ComboAnos->currentText() + QLatin1Char('|') +
                consultas.Cabecalho(TFrConsultas::AnoAntecipacao)->text();
        return 0;
    };
    r->MostraTelaRelatoriosAntecip();
    r->ListBox4->setCurrentRow(2);
    const struct {
        QListWidget* lista;
        int codigo;
        TFrConsultas::PaginaAno pagina;
    } casos[] = {{r->ListBox1, 21, TFrConsultas::PaginaAno::EntradasOutrasUfs},
                 {r->ListBox2, 34, TFrConsultas::PaginaAno::DaesTotal},
                 {r->ListBox2, 35, TFrConsultas::PaginaAno::ItensRetencao},
                 {r->ListBox2, 38, TFrConsultas::PaginaAno::MvasAplicadas},
                 {r->ListBox3, 44, TFrConsultas::PaginaAno::DaesParcial}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Without this, a line that opened nothing would pass on the text left by the previous
        // case.
        visto.clear();
        // The double-click handlers take no argument and work on the current line, so it has to be
        // set first.
        c.lista->setCurrentItem(LinhaDoCodigo(c.lista, c.codigo));
        if (c.lista == r->ListBox1) r->ListBox1DblClick();
        else if (c.lista == r->ListBox2) r->ListBox2DblClick();
        else r->ListBox3DblClick();
        EXPECT_EQ(consultas.PaginaAnoAtual(), c.pagina);
        EXPECT_EQ(visto, QStringLiteral("2011|") + ListaRelatorios.TituloRelatorio(c.codigo));
    }
    FrConsultas = anterior;
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // These lines only open a window; none of them may print.
    EXPECT_EQ(previews.count(), 0);
}

// Covers each missing choice on its own: first a line without a year, then a year without a line.
// Only then come the dividers, which need both.
TEST_F(RelatoriosAntec, ConsultationListsAskForTheYearAndALineAndPrintDividersOfTheChosenYear) {
    r->MostraTelaRelatoriosAntecip();
    // No year, or the prompt line, counts as no year.
    for (int ano : {-1, 0}) {
        // Row -1 means nothing selected and row 0 is the prompt. Each pass gives one message,
        // hence the repeated text expected below.
        r->ListBox4->setCurrentRow(ano);
        r->ListBox2->setCurrentRow(0);
        r->ListBox2DblClick();
    }
    r->ListBox4->setCurrentRow(2);
    r->ListBox3->setCurrentRow(-1);
    r->ListBox3DblClick();
    EXPECT_EQ(Mensagens(), (QStringList{"Antes, selecione o ano", "Antes, selecione o ano", "nenhuma linha selecionada"}));
    EXPECT_EQ(previews.count(), 0);

    struct C {
        QListWidget* lista;
        // A row in its list, not a report code: row 0 of ListBox2 is report 30.
        int linha;
        bool retrato;
        const char* titulo;
        const char* tamanho;
    };
    // The orientation changes from landscape to portrait and back, so the page sizes show that the
    // radio buttons are read at each print. The sizes are A4 in points.
    const C casos[] = {{r->ListBox2, 0, false, "ANTECIPAÇÃO TOTAL", "842 x 595 pts"},
                       {r->ListBox3, 0, true, "ANTECIPAÇÃO PARCIAL", "595 x 842 pts"},
                       {r->ListBox1, 0, false, "ANTECIPAÇÃO AMBAS", "842 x 595 pts"}};
    for (const C& c : casos) {
        SCOPED_TRACE(c.titulo);
        (c.retrato ? r->RadioGroup9Retrato : r->RadioGroup9Paisagem)->setChecked(true);
        c.lista->setCurrentRow(c.linha);
        if (c.lista == r->ListBox1) r->ListBox1DblClick();
        else if (c.lista == r->ListBox2) r->ListBox2DblClick();
        else r->ListBox3DblClick();
        // The other category lists lose their selection.
        for (QListWidget* outra : {r->ListBox1, r->ListBox2, r->ListBox3})
            if (outra != c.lista) EXPECT_EQ(outra->currentRow(), -1);
        // last() is the document of this pass; the final count of three confirms that each pass
        // printed exactly one.
        const QStringList pagina = testsupport::PdfPages(previews.pdfs().last()).value(0);
        EXPECT_EQ(pagina.mid(0, 2), (QStringList{U(c.titulo), U("EXERCÍCIO: 2011")}));
        EXPECT_TRUE(pagina.contains(U("NOME: ALFA COMERCIO LTDA"))) << pagina.join('\n').toStdString();
        EXPECT_EQ(testsupport::PdfPageSize(previews.pdfs().last()), c.tamanho);
    }
    EXPECT_EQ(previews.count(), 3);
}

// Goes through three behaviours behind the same double click: a query window, a summary that asks
// for options first, and an audit window. The preview count tells printing from opening.
TEST_F(RelatoriosAntec, ConsultationLinesOpenTheirWindowForTheYearOrPrintTheYearsSummary) {
    servico.AtribuiPeriodoAnos(QStringLiteral("2010, 2011"));
    Receitas(QStringLiteral("1145,2183,1187"), QStringLiteral("2175"));
    r->MostraTelaRelatoriosAntecip();
    r->ListBox4->setCurrentRow(2);
    FechaJanelasModais(true);
    // Report 33: the per-note totals window of the second query window.
    r->ListBox2->setCurrentRow(3);
    r->ListBox2DblClick();
    // Row 3 of ListBox2 is report 33, and only its window may have opened.
    EXPECT_EQ(abertas, QStringList{"FrConsultas2"});
    FechaJanelasModais(false);
    // That window keeps its own list until it is opened again.
    const int ocupadas = dm.pool().Ocupados();

    // Report 41: the yearly partial summary, printed only once its options are confirmed.
    confirmaParcial = false;
    r->ListBox3->setCurrentRow(1);
    r->ListBox3DblClick();
    EXPECT_EQ(pedidosParcial, 1);
    // The options were asked for but refused, so nothing is printed.
    EXPECT_EQ(previews.count(), 0);
    confirmaParcial = true;
    r->ListBox3DblClick();
    // The counter runs on across both double clicks: one cancelled request plus one confirmed.
    EXPECT_EQ(pedidosParcial, 2);
    EXPECT_EQ(previews.count(), 1);
    // Compared with the count taken after report 33 and not with zero, because that window still
    // holds its list. The summary must add nothing, whether cancelled or printed.
    EXPECT_EQ(dm.pool().Ocupados(), ocupadas);

    // Report 21: the entries from other UFs of the audit query window.
    abertas.clear();
    FechaJanelasModais(true);
    r->ListBox1->setCurrentRow(1);
    r->ListBox1DblClick();
    FechaJanelasModais(false);
    EXPECT_EQ(abertas, QStringList{"FrConsultas"});
    // Still the one summary from before: report 21 opens its window here and prints nothing.
    EXPECT_EQ(previews.count(), 1);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();

    // "&Retornar" of both pages: the operations page.
    for (const char* botao : {"BitBtn143", "BitBtn144"}) {
        // The page is opened again for each button, since the previous return has left it.
        r->MostraTelaRelatoriosAntecip();
        // Clicks the real button instead of calling a handler, so its connection is tested too.
        w->findChild<QPushButton*>(QString::fromLatin1(botao))->click();
        EXPECT_EQ(PaginaAtual(), "TabSheet6") << botao;
    }
}

// Follows the whole round trip for reports 32 and 42: from the line to the sheet's inner page,
// with the year carried over and the grid bound, and back through that page's own return button.
TEST_F(RelatoriosAntec, PerItemLinesOpenTheSheetOfTheYearAndItsReturnComesBackHere) {
    w->Planilhas->PreencheAnos();  // as the workbench's entry does
    r->MostraTelaRelatoriosAntecip();
    r->ListBox4->setCurrentRow(2);
    struct C {
        QListWidget* lista;
        int codigo;
        const char* pagina;
        const char* retornar;
        QComboBox* ano;
        ui::DBGrid* grade;
    };
    const C casos[] = {{r->ListBox2, 32, "TabSheet13_2", "BitBtn22", w->ComboBox5, w->Planilhas->DBGrid11},
                       {r->ListBox3, 42, "TabSheet13_3", "BitBtn25", w->ComboBox6, w->Planilhas->DBGrid16}};
    for (const C& c : casos) {
        SCOPED_TRACE(c.codigo);
        c.lista->setCurrentItem(LinhaDoCodigo(c.lista, c.codigo));
        if (c.lista == r->ListBox2) r->ListBox2DblClick();
        else r->ListBox3DblClick();
        EXPECT_EQ(PaginaAtual(), "TabSheet13");
        EXPECT_EQ(w->PageControlTab13->ActivePage()->objectName(), QLatin1String(c.pagina));
        EXPECT_EQ(c.ano->currentText(), U("2011"));
        EXPECT_TRUE(c.grade->dataSource());
        w->findChild<QPushButton*>(QString::fromLatin1(c.retornar))->click();
        EXPECT_EQ(PaginaAtual(), "TabSheet22");
    }
    // Both grids had a data source while open, so zero here means that the way back released their
    // queries.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(RelatoriosAntec, TheTitlesBoxSetsTheReportsFlag) {
    for (bool marcada : {true, false}) {
        r->CheckBox40->setChecked(marcada);
        // setChecked does not emit clicked, so the handler is called directly to copy the state
        // into the flag.
        r->CheckBox40Click();
        EXPECT_EQ(SemTitulosRelatorios, marcada);
    }
}

TEST_F(RelatoriosAntec, BundleListsEveryReportInCodeOrderAndTheDividerKindIsChecked) {
    SelecionaLote({});
    // The three consultation lists joined in ascending order; the numbering jumps from 21 to 30.
    const QList<int> esperados = {20, 21, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};
    EXPECT_EQ(Codigos(r->ListBox5), esperados);
    EXPECT_EQ(r->PageControlTab22->ActivePage(), r->TabSheet22_2);
    // Every bundle line can be chosen: each has its query and print.
    for (int i = 0; i < r->ListBox5->count(); ++i) EXPECT_TRUE(r->ListBox5->item(i)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(w->findChild<QPushButton*>("Button258")->isEnabled());

    try {
        r->DivRelsAnexoAntecip(4, QString(), 2);
        // FAIL returns from the test instead of throwing, so the catch below cannot mistake it for
        // the expected error.
        FAIL() << "kind 4 accepted";
    } catch (const std::exception& e) {
        // The whole message is compared, including the two spaces after int and the rejected value
        // in brackets.
        EXPECT_EQ(QString::fromUtf8(e.what()), U("ERRO ROTINA TFrAuditorias::DivRelsAnexoAntecip( int  ): Conteúdo do "
                                                 "parâmetro TipoDivis não previsto (4)"));
    }
    EXPECT_EQ(previews.count(), 0);
}

// The lines are confirmed one by one, but 31 is then cancelled in its options. That skips only
// this report: 40 is still asked about and printed.
TEST_F(RelatoriosAntec, BundleOfBothDividersAroundACancelledSummaryPrintsTwoDividersAndListsOnlyThem) {
    SelecionaLote({20, 31, 40});
    confirmaTotal = false;
    // One yes for each selected line. The refusal comes from confirmaTotal, not from these
    // questions.
    dialogos.answerYes().answerYes().answerYes();
    r->Button256Click();
    EXPECT_EQ(pedidosTotal, 1);
    // Fatal on purpose, because the next lines read documents 0 and 1 by index.
    ASSERT_EQ(previews.count(), 2);
    EXPECT_EQ(PrimeirasLinhas(0, 2), (QStringList{U("ANTECIPAÇÃO AMBAS"), U("EXERCÍCIO: todos")}));
    EXPECT_EQ(PrimeirasLinhas(1, 2), (QStringList{U("ANTECIPAÇÃO PARCIAL"), U("EXERCÍCIO: todos")}));
    // RadioGroup7 starts on landscape.
    EXPECT_EQ(testsupport::PdfPageSize(previews.pdfs().at(0)), "842 x 595 pts");
    EXPECT_EQ(Perguntas(), (QStringList{U("imprime relatório \n(20) ANTECIPAÇÃO AMBAS - Divisoria Antecipação Ambas\nANO ?"),
                                        U("imprime relatório \n(31) ANTECIPAÇÃO TOTAL - Resumo Mensal\nANO ?"),
                                        U("imprime relatório \n(40) ANTECIPAÇÃO PARCIAL - Div Ant Parcial\nANO ?")}));
    EXPECT_EQ(Linhas(r->ListBox7), (QStringList{U("(20) ANTECIPAÇÃO AMBAS - Divisoria Antecipação Ambas"),
                                               U("(40) ANTECIPAÇÃO PARCIAL - Div Ant Parcial")}));

    // The printed list grows across runs until "Limpar".
    r->RadioGroup7Retrato->setChecked(true);
    // Otherwise 20, 31 and 40 would still be selected and the second run would ask about them
    // again, with a single answer scripted.
    r->ListBox5->clearSelection();
    LinhaDoCodigo(r->ListBox5, 30)->setSelected(true);
    dialogos.answerYes();
    r->Button256Click();
    EXPECT_EQ(PrimeirasLinhas(2, 2), (QStringList{U("ANTECIPAÇÃO TOTAL"), U("EXERCÍCIO: todos")}));
    EXPECT_EQ(testsupport::PdfPageSize(previews.pdfs().at(2)), "595 x 842 pts");
    // Two lines from the first run plus report 30 from the second.
    EXPECT_EQ(r->ListBox7->count(), 3);
    r->Button257Click();
    EXPECT_EQ(r->ListBox7->count(), 0);
}

TEST_F(RelatoriosAntec, BundleStopsAtTheFirstNoAndAsksNothingWithoutASelection) {
    SelecionaLote({});
    r->Button256Click();
    EXPECT_TRUE(Perguntas().isEmpty());
    EXPECT_EQ(previews.count(), 0);

    SelecionaLote({20, 30, 40});
    // Three lines are selected but only two answers are needed: 20 is printed, the no at 30 ends
    // the run, and 40 is never asked about.
    dialogos.answerYes().answerNo();
    r->Button256Click();
    EXPECT_EQ(Perguntas().size(), 2);
    EXPECT_EQ(previews.count(), 1);
    EXPECT_EQ(Linhas(r->ListBox7), QStringList{U("(20) ANTECIPAÇÃO AMBAS - Divisoria Antecipação Ambas")});
}

// Exhausts the pool to make a report fail midway, then checks that the work done before the
// failure stays listed and that the error reaches the caller.
TEST_F(RelatoriosAntec, AReportThatFailsIsNotListedAsPrintedAndEndsTheRun) {
    // Every query of the audit pool busy: report 21 cannot borrow one.
    std::vector<ui::DataSource*> ocupadas;
    // The size is taken from the pool itself, so the test still fills it if that number changes.
    for (int i = 0; i < dm.pool().Quantidade(); ++i) {
        ui::DataSource* ds = dm.PegaQueryGenericoVazio();
        ASSERT_TRUE(ds);
        // RDB$DATABASE is Firebird's one-row system table, so the query opens whatever the model
        // database holds.
        ds->DataSet()->setSql(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        ds->DataSet()->Open();
        ocupadas.push_back(ds);
    }
    SelecionaLote({20, 21, 30});
    // Answers for 20 and 21 only, as the run must end before it asks about 30.
    dialogos.answerYes().answerYes();
    try {
        r->Button256Click();
        FAIL() << "the run went on";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"))
            << e.what();
    }
    // The divider, report 20, prints even with the pool full, which puts the failure at report 21.
    EXPECT_EQ(previews.count(), 1);
    EXPECT_EQ(Linhas(r->ListBox7), QStringList{U("(20) ANTECIPAÇÃO AMBAS - Divisoria Antecipação Ambas")});
    EXPECT_EQ(Perguntas().size(), 2);
    // The test returns each source it took, so zero afterwards also shows that the failed run kept
    // none.
    for (ui::DataSource* ds : ocupadas) dm.FechaQueryGenerico(ds);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Runs all twenty lines in one go, so a query kept by any single report would show in the pool
// counts at the end.
TEST_F(RelatoriosAntec, EveryReportOfTheBundleGivesItsQueryBackToThePool) {
    servico.AtribuiPeriodoAnos(QStringLiteral("2010, 2011"));
    SelecionaLote({20, 21, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47});
    for (int i = 0; i < 20; ++i) dialogos.answerYes();
    r->Button256Click();
    // Each options window is asked for once in the whole bundle, although many lines belong to the
    // total and partial categories.
    EXPECT_EQ(pedidosTotal, 1);
    EXPECT_EQ(pedidosParcial, 1);
    EXPECT_EQ(r->ListBox7->count(), 20);
    // The printed list must equal the bundle list line by line, which also proves the printing
    // order.
    EXPECT_EQ(Linhas(r->ListBox7), Linhas(r->ListBox5));
    EXPECT_EQ(previews.count(), 20);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // The application's data module has its own pool, checked separately from the audit one.
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Each test page holds one query while it is open, so the counts of one and zero show when it is
// taken and when it is released.
TEST_F(RelatoriosAntec, TestPagesBindTheirQueriesAndGiveThemBack) {
    servico.AtribuiPeriodoAnos(QStringLiteral("2010, 2011"));
    r->TestaResumoAntTotal(servico.Estab.INSCRICAOESTADUAL, servico.Estab.CODIGO);
    EXPECT_EQ(r->PageControlTab22->ActivePage(), r->TabSheet22_4);
    EXPECT_EQ(r->PageControlTab22_4->ActivePage(), r->TabSheet22_4_1);
    EXPECT_TRUE(r->DBGrid115->dataSource());
    EXPECT_EQ(dm.pool().Ocupados(), 1);
    // Leaving the page must free its query; otherwise the first count in the loop below would be
    // two.
    r->BitBtn145Click();
    EXPECT_EQ(r->PageControlTab22->ActivePage(), r->TabSheet22_2);
    // The two buttons are pressed in a row with no return between them. The count stays at one, so
    // the second does not pile its query on top of the first.
    for (auto clique : {&Relat::Button285Click, &Relat::Button286Click}) {
        (r->*clique)();
        EXPECT_EQ(r->PageControlTab22->ActivePage(), r->TabSheet22_5);
        EXPECT_EQ(dm.pool().Ocupados(), 1);
    }
    r->BitBtn147Click();
    EXPECT_EQ(r->PageControlTab22->ActivePage(), r->TabSheet22_2);
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // "calcula" loads the list with the options asked and shows its grid;
    // "Imprime" prints it as report 31.
    int pedidos = 0;
    // Replaced only here, as no other test asks for these options. Ok set to true plays the user
    // confirming the window.
    r->PedeOpcoesLista = [&pedidos] {
        ++pedidos;
        TListaResAntTotal l;
        l.Ok = true;
        return l;
    };
    r->TestaResumoAntTotal(servico.Estab.INSCRICAOESTADUAL, servico.Estab.CODIGO);
    r->Button277Click();
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(r->PageControlTab22_4->ActivePage(), r->TabSheet22_4_2);
    EXPECT_GT(r->StringGrid6->columnCount(), 0);
    r->Button278Click();
    EXPECT_EQ(previews.count(), 1);
    // Goes back from the grid to the first inner page only; the next button leaves the test page,
    // after which the pool must be empty.
    r->BitBtn146Click();
    EXPECT_EQ(r->PageControlTab22_4->ActivePage(), r->TabSheet22_4_1);
    r->BitBtn145Click();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

}  // namespace
