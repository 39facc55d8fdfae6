// Pages 26 and 27 of the second query window: the monthly summaries of
// partial and of total anticipation over the whole audited period, after the
// auditor's options; on page 26 the partial summary list walks the rows shown
// (as a sheet, as text lines, with its yearly subtotals) and prints them.
// Nothing prints when the options window was cancelled.

#include "calc/anticipation/TFrConsultas2.h"

#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "reports/Triagemrelatorios2.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "calc/anticipation/TFrTelaOpcoesResAntec.h"
#include "mva/JanelasMvaComum.h"
#include "records/TInfServico.h"
#include "reports/TFrRelatorios3.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;

namespace {

// The summary rows the page shows; none bound (the first options were
// cancelled) is said plainly.
fb::Query& Resumo(ui::DBGrid* grade) {
    if (!grade->dataSource())
        throw Rotinasgerais::Erro(QStringLiteral("nenhum resumo aberto: confirme as opções do resumo antes"));
    // This is the grid's own query, not a copy, so a caller that walks the rows moves the cursor
    // the grid stands on.
    return *grade->DataSet();
}

}  // namespace

// Builds the widgets first and wires the buttons last, because AoClicar is given the button
// pointers as they are at that moment. The option windows and reports are reached through function
// members, which the handlers read at the click, so a function put there later is the one that
// runs.
void TFrConsultas2::ConstroiTodoPeriodo() {
    PageControlTab26 = SubPaginas(TabSheet(26), "PageControlTab26");
    TabSheet26_1 = NovaPagina(PageControlTab26, "TabSheet26_1", QStringLiteral("RESUMO"));
    TabSheet26_2 = NovaPagina(PageControlTab26, "TabSheet26_2", QStringLiteral("TESTE CLASSE"));
    TabSheet26_3 = NovaPagina(PageControlTab26, "TabSheet26_3", QStringLiteral("TEXTO"));
    {
        QWidget* p = TabSheet26_1;
        auto* l = new QVBoxLayout(p);
        l->addWidget(Titulo(p, QStringLiteral("TESTE RESUMO ANTECIPAÇÃO PARCIAL TODO O PERÍODO")));
        BitBtn96 = Botao(p, "BitBtn96", QStringLiteral("&Retorna"));
        Button82 = Botao(p, "Button82", QStringLiteral("Exporta como Planilha"));
        Button85 = Botao(p, "Button85", QStringLiteral("Teste da classe Resumo"));
        BitBtn98 = Botao(p, "BitBtn98", QStringLiteral("Imprime"));
        BitBtn101 = Botao(p, "BitBtn101", QStringLiteral("Imprime 2"));
        l->addLayout(Linha({BitBtn96, Button82, Button85, BitBtn98, BitBtn101}));
        DBGrid52 = Grade(p, "DBGrid52");
        l->addWidget(DBGrid52, 1);
    }
    {
        QWidget* p = TabSheet26_2;
        auto* l = new QVBoxLayout(p);
        l->addWidget(Titulo(p, QStringLiteral("TESTE CLASSE - RESUMO ANTECIPAÇÃO PARCIAL TODO O PERÍODO")));
        BitBtn97 = Botao(p, "BitBtn97", QStringLiteral("&Retorna"));
        Button86 = Botao(p, "Button86", QStringLiteral("TOTAIS"));
        BitBtn99 = Botao(p, "BitBtn99", QStringLiteral("prepara imprimir"));
        BitBtn100 = Botao(p, "BitBtn100", QStringLiteral("IMPRIME"));
        l->addLayout(Linha({BitBtn97, Button86, BitBtn99, BitBtn100}));
        StringGrid1 = new QTableWidget(p);
        StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
        StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->addWidget(StringGrid1, 1);
    }
    {
        auto* l = new QVBoxLayout(TabSheet26_3);
        ListBox1 = new QListWidget(TabSheet26_3);
        ListBox1->setObjectName(QStringLiteral("ListBox1"));
        l->addWidget(ListBox1, 1);
    }
    {
        QWidget* p = TabSheet(27);
        auto* l = new QVBoxLayout(p);
        Panel79 = new QWidget(p);
        Panel79->setObjectName(QStringLiteral("Panel79"));
        auto* pl = new QHBoxLayout(Panel79);
        pl->addWidget(Titulo(Panel79, QStringLiteral("TESTE RESUMO ANTECIPAÇÃO TOTAL TODO O PERÍODO")));
        pl->addStretch(1);
        l->addWidget(Panel79);
        BitBtn102 = Botao(p, "BitBtn102", QStringLiteral("&Retorna"));
        BitBtn104 = Botao(p, "BitBtn104", QStringLiteral("Imprime 2"));
        Button87 = Botao(p, "Button87", QStringLiteral("Exporta como Planilha"));
        SemAcao(Button87);
        l->addLayout(Linha({BitBtn102, BitBtn104, Button87}));
        DBGrid53 = Grade(p, "DBGrid53");
        l->addWidget(DBGrid53, 1);
    }

    // The window is looked up inside the function, at each request, so building this page does not
    // need the options window to exist.
    PedeOpcoesParcial = [] { return JanelaSobDemanda(FrTelaOpcoesResAntec).OpcoesAntecParcial(); };
    PedeOpcoesTotal = [] { return JanelaSobDemanda(FrTelaOpcoesResAntec).OpcoesAntecTotal(); };
    // The options travel by value and the rows by pointer: the report reads the very query the
    // grid shows. The flag picks the report, true for partial and false for total anticipation.
    ImprimeResumoAnual = [](fb::Query* dados, TBaseOpcRelAnt opcoes, bool parcial) {
        TFrRelatorios3& r = JanelaSobDemanda(FrRelatorios3);
        if (parcial)
            r.ImprimeResumoAnualAntParcial(dados, opcoes);
        else
            r.ImprimeResumoAnualAntTotal(dados, opcoes);
    };
    ImprimeListaResumoParcial = [](const TListaResAntParc& lista) {
        JanelaRelatorios2().ImprimeResumoAntParcialAno(lista, QString(), 0);
    };

    // The order matters: the text lines are taken from the list as loaded, before CalculaSaldos
    // works on it, while the sheet is filled after it and so shows the computed balances.
    AoClicar(this, Button85, [this] {
        CarregaResumoParcial();
        QStringList linhas;
        ResumoParcial.ListaEmTexto(linhas);
        ListBox1->addItems(text::ItensParaJanela(linhas));
        ResumoParcial.CalculaSaldos();
        ResumoParcial.ExibeNaGrade(StringGrid1);
        PageControlTab26->setActivePage(TabSheet26_2);
    });
    // Reloads the list from the grid before printing, so the printout does not depend on which
    // other button was used before. The balances come before MontaListaComTotais, which builds its
    // list from the rows as they then stand.
    AoClicar(this, BitBtn98, [this] {
        CarregaResumoParcial();
        ResumoParcial.CalculaSaldos();
        ResumoParcial.MontaListaComTotais();
        ImprimeListaResumoParcial(ResumoParcial);
    });
    // The options asked again for the report; cancelled, nothing prints.
    AoClicar(this, BitBtn101, [this] {
        // The rows are fetched before the options are asked, so with no summary open the error
        // comes at once and no options window appears.
        fb::Query& dados = Resumo(DBGrid52);
        const TBaseOpcRelAnt opcoes = PedeOpcoesParcial();
        if (opcoes.Confirmado) ImprimeResumoAnual(&dados, opcoes, true);
    });
    AoClicar(this, BitBtn104, [this] {
        // Same steps as BitBtn101, on the total summary's own grid and options, with the flag
        // false.
        fb::Query& dados = Resumo(DBGrid53);
        const TBaseOpcRelAnt opcoes = PedeOpcoesTotal();
        if (opcoes.Confirmado) ImprimeResumoAnual(&dados, opcoes, false);
    });
    // Loads nothing: it shows the yearly totals ResumoParcial holds from the last button that
    // prepared them.
    AoClicar(this, Button86, [this] { ResumoParcial.MostraTotaisAnuais(ResumoParcial.ListaTotaisAno); });
    // Both displays go to StringGrid1. The list with totals has to be built before it can be
    // shown, so it is written second, after the plain rows.
    AoClicar(this, BitBtn99, [this] {
        CarregaResumoParcial();
        ResumoParcial.CalculaSaldos();
        ResumoParcial.ExibeNaGrade(StringGrid1);
        PageControlTab26->setActivePage(TabSheet26_2);
        ResumoParcial.MontaListaComTotais();
        ResumoParcial.ExibeListaTotaisNaGrade(StringGrid1);
    });
    // "IMPRIME" of the sheet prepares the display list only.
    AoClicar(this, BitBtn100, [this] {
        CarregaResumoParcial();
        ResumoParcial.CalculaSaldos();
        ResumoParcial.MontaListaComTotais();
    });
}

// Common first step of the sheet, text and print buttons. Resumo throws when the grid has no rows
// bound, so nothing after this call runs on a list that was not loaded.
void TFrConsultas2::CarregaResumoParcial() { ResumoParcial.CarregaDoDataSet(Resumo(DBGrid52)); }

// ================================================================= entries

int TFrConsultas2::MostraResAntParcTodoPeriodo() {
    // The fill is handed over as a function instead of being run here, so Exibe decides when it
    // runs and its result is what the entry returns.
    return Exibe([this] { ExibeResAntParcTodoPeriodo(QString()); });
}

int TFrConsultas2::MostraResAntTotalTodoPeriodo() {
    PintaPainel(Panel79, 0x00FFFF);  // yellow
    return Exibe([this] { ExibeResAntTotalTodoPeriodo(QString()); });
}

// ========================================================= fill operations

void TFrConsultas2::ExibeResAntParcTodoPeriodo(const QString&) {
    // The establishment is read from the current service at each call and overrides whatever the
    // options window answered.
    const QString inscricao = servico.Estab.INSCRICAOESTADUAL, estab = servico.Estab.CODIGO;
    TBaseOpcRelAnt opcoes = PedeOpcoesParcial();
    opcoes.Inscricao = inscricao;
    opcoes.CodEstab = estab;
    // An empty year is what makes the summary cover the whole period, so a year chosen in the
    // options window has no effect here.
    opcoes.Ano.clear();
    opcoes.MantemNegativos = 1;
    if (opcoes.Confirmado) {
        // The calculation form is fixed for this page, whatever was answered; it is set only on
        // the confirmed path, where the query uses it.
        opcoes.FormaCalculo = QStringLiteral("1");
        Carrega(DBGrid52, 300, [&] { return Dm().AntecParcResumo_3(opcoes); });
    }
    // Outside the test on purpose of the flow: a cancelled options window still brings the page
    // up, with the grid as it was. When it was never filled, Resumo later refuses the print and
    // list buttons.
    Mostra(TabSheet(26), TabSheet26_1);
}

// Follows the partial version step by step, with the total options, DBGrid53 and page 27, which
// has no sub-pages to choose.
void TFrConsultas2::ExibeResAntTotalTodoPeriodo(const QString&) {
    const QString inscricao = servico.Estab.INSCRICAOESTADUAL, estab = servico.Estab.CODIGO;
    TBaseOpcRelAnt opcoes = PedeOpcoesTotal();
    opcoes.Inscricao = inscricao;
    opcoes.CodEstab = estab;
    opcoes.Ano.clear();
    opcoes.MantemNegativos = 1;
    if (opcoes.Confirmado) {
        opcoes.FormaCalculo = QStringLiteral("1");
        TOpcRelAntTotal total;
        // The query takes the derived options type, while the window answers with the base type.
        // Assigning through the base reference copies the common fields and leaves those that
        // TOpcRelAntTotal adds as its constructor set them.
        static_cast<TBaseOpcRelAnt&>(total) = opcoes;
        Carrega(DBGrid53, 300, [&] { return Dm().AntecTotalResumo_2(total); });
    }
    Mostra(TabSheet(27));
}
