// The application query window's ZUF pages: the menu of queries about the
// current taxpayer (page 4) and the imported notices with their instalments
// (page 29).

#include "queries/TFrConsultaApl.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "db/query/TFrDlgMesAnoFis2.h"
#include "common/JanelaSobDemanda.h"
#include "common/TFrInicialControles.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Opens queries about one taxpayer (page 4) and about imported notices (page 29) in result grids.
// On page 4 the kZuf table drives both the building of the widgets and the clicks: button i fills
// grid i on sub-page i + 1, index 0 being the menu. On page 29 the entry fills the lists of all
// notices, a double click opens one notice on a tab hidden until then, and a button there goes on
// to its instalments. Lists reach the grids through Liga, and each entry has a local guard that
// gives them back when the modal call ends.
Tdmarquivosapl& Modulo() {
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não criado"));
    return *dmarquivosapl;
}

// Gives null unless the grid is bound to an active query; a query that is active but has no rows
// is still returned.
fb::Query* Lista(ui::DBGrid* grade) {
    ui::DataSource* ds = grade->dataSource();
    fb::Query* q = ds ? ds->DataSet() : nullptr;
    return q && q->Active() ? q : nullptr;
}

// The registration the ZUF queries are about: the current establishment's.
QString InscricaoAtual() { return servico.Estab.INSCRICAOESTADUAL.trimmed(); }

// One query of the menu: its button, the heading of its result sub-page and
// its list for a registration.
struct DefinicaoZuf {
    const char* botao;
    const char* titulo;
    // A plain function pointer is enough because the lambdas capture nothing. Null marks a query
    // that ConsultaZufClick must not run.
    ui::DataSource* (*lista)(Tdmarquivosapl&, const QString& inscricao);
    // The column-width limit handed to Liga.
    int largura;
};

// Indexed by ConsultaZuf, so the rows must keep the order of that enum: the same index picks the
// button, the grid, the title and the sub-page.
const DefinicaoZuf kZuf[TFrConsultaApl::NumeroConsultasZuf] = {
    {"GRUPO RECEITA CONTRIBUINTES", "ZUF - GRUPO RECEITA CONTRIBUINTES",
     [](Tdmarquivosapl& m, const QString& i) { return m.Zuf_GrupoRecContrib(i, QString()); }, 150},
    // Group 0 only.
    {"RECEITA CONTRIBUINTE", "RECEITA CONTRIBUINTE",
     [](Tdmarquivosapl& m, const QString& i) { return m.Zuf_ReceitaContrib(i, QStringLiteral("0"), QString()); }, 150},
    {"ARRECADAÇÃO CONTRIBUINTE PGM", "ARRECADAÇÃO CONTRIBUINTE PGM",
     [](Tdmarquivosapl& m, const QString& i) { return m.Zuf_ArrecContribPgm(i, QString(), QString()); }, 150},
    {"TABELA DAE HISTORICO", "TABELA DAE HISTORICO",
     [](Tdmarquivosapl& m, const QString& i) { return m.Zuf_DaeHistorico(i, QString(), QString()); }, 150},
    {"Consulta Daes Contribuintes", "Consulta Daes Contribuintes",
     [](Tdmarquivosapl& m, const QString& i) { return m.Zuf_DaesContrib(i, QString(), QString()); }, 150},
    // Filled by its own routine, for the year asked.
    {"DAES DE ANTECIPAÇÃO PARCIAL", "DAES DE ANTECIPAÇÃO PARCIAL", nullptr, 150},
    {"Consulta ECF´s Contribuintes", "CONSULTA ECF´s DO CONTRIBUINTE",
     [](Tdmarquivosapl& m, const QString& i) { return m.Zuf_EcfContrib(i, QString()); }, 250},
};

// The literals hold accented letters in UTF-8, which a Latin-1 conversion would garble.
QString U(const char* s) { return QString::fromUtf8(s); }

// The owner may be null, as for the grids that become tab pages themselves and are taken over by
// the page control.
ui::DBGrid* NovaGrade(QWidget* dono, const QString& nome) {
    auto* g = new ui::DBGrid(dono);
    g->setObjectName(nome);
    return g;
}

// Binds the list (the grid's previous one given back first) and limits its
// column widths.
void Liga(ui::DBGrid* grade, ui::DataSource* ds, int largura) {
    // The new list was already built as an argument when this line runs. Callers that want the old
    // one back in the pool before the new query is taken must release the grid themselves first.
    Modulo().LiberaGrade(grade);
    grade->setDataSource(ds);
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, largura);
}

}  // namespace

// ---------------------------------------------------------------- page 4

void TFrConsultaApl::ConstroiZuf(QVBoxLayout* menu) {
    // PageControl4 must already hold the menu page at index 0; the sub-pages added below then
    // start at 1.
    QWidget* dono = PageControl4->Pages(0);
    auto* grade = new QGridLayout;
    for (int i = 0; i < NumeroConsultasZuf; ++i) {
        BotoesZuf[i] = inicial::Botao(dono, QStringLiteral("BtZuf%1").arg(i + 1), U(kZuf[i].botao));
        // Filled downwards, four to a column: i = 5 goes to row 1, column 1. The seven buttons end
        // at row 2 of column 1, which leaves row 3 there for the extra button.
        grade->addWidget(BotoesZuf[i], i % 4, i / 4);
        connect(BotoesZuf[i], &QPushButton::clicked, this, [this, i] {
            // The partial-anticipation query has no list function in kZuf, so its button goes to
            // the routine that asks for the year. The index is captured by value because the loop
            // variable is gone when the click comes.
            janela::Protege([this, i] { i == ZufDaesParcial ? DaesAntecParcialClick() : ConsultaZufClick(i); });
        });
    }
    // What the total-anticipation DAE list should show is not settled.
    BtDaesAntecTotal = inicial::Botao(dono, QStringLiteral("BtZufDaesAntecTotal"), U("Daes de Antecipação TOTAL"));
    inicial::Indisponivel(BtDaesAntecTotal);
    grade->addWidget(BtDaesAntecTotal, 3, 1);
    menu->addLayout(grade);
    menu->addStretch(1);

    for (int i = 0; i < NumeroConsultasZuf; ++i) {
        auto* sub = new QWidget;
        sub->setObjectName(QStringLiteral("TabSheet4_%1").arg(i + 1));
        PageControl4->addPage(sub, U(kZuf[i].titulo));
        auto* l = new QVBoxLayout(sub);
        TitulosZuf[i] = inicial::Titulo(sub, U(kZuf[i].titulo));
        l->addWidget(TitulosZuf[i]);
        GradesZuf[i] = NovaGrade(sub, QStringLiteral("DBGridZuf%1").arg(i + 1));
        l->addWidget(GradesZuf[i], 1);
        auto* botoes = new QHBoxLayout;
        if (i == ZufDaesParcial) {
            LabelTotalDaesParcial = inicial::Rotulo(sub, QStringLiteral("LabelTotalDaesParcial"), U("Totais:"));
            // Position 2 is just below the title (0) and the grid (1); the button row, added
            // later, ends up under the total.
            l->insertWidget(2, LabelTotalDaesParcial);
        }
        // The two DAE lists share one handler, and the captured index tells it which grid to read.
        if (i == ZufDaes || i == ZufDaesParcial) {
            QPushButton* t = inicial::Botao(sub, QStringLiteral("BtTransportaDaes%1").arg(i + 1),
                                            U("Transporta do ZUF para a Empresa"));
            (i == ZufDaes ? BtTransportaDaes : BtTransportaDaesParcial) = t;
            botoes->addWidget(t);
            connect(t, &QPushButton::clicked, this,
                    [this, i] { janela::Protege([this, i] { TransportaDaesClick(i); }); });
        }
        RetornasZuf[i] = inicial::Botao(sub, QStringLiteral("BtRetornaZuf%1").arg(i + 1), U("&Retorna"));
        botoes->addWidget(RetornasZuf[i]);
        botoes->addStretch(1);
        l->addLayout(botoes);
        connect(RetornasZuf[i], &QPushButton::clicked, this,
                [this, i] { janela::Protege([this, i] { RetornaZufClick(i); }); });
    }
}

// The service passed in feeds the heading only. The queries take their registration from the
// global servico through InscricaoAtual, at the time of each click.
int TFrConsultaApl::ConsultaZufContribuinte(const TInfServico& s) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    LabelCabecalho->setText(text::TextoParaJanela(s.TextoServico()));
    PageControl1->setActivePage(TabSheet(4));
    PageControl4->setActivePageIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Resets the result, so that an OK from an earlier showing does not linger.
    setResult(QDialog::Rejected);
    struct Libera {
        TFrConsultaApl* j;
        ~Libera() { j->LiberaGradesZuf(); }
    } libera{this};
    return MostraModal();
}

// Called from a destructor, so it tests the pointer instead of using Modulo(), whose exception
// would end the program if it left the destructor.
void TFrConsultaApl::LiberaGradesZuf() {
    if (!dmarquivosapl) return;
    for (ui::DBGrid* g : GradesZuf) dmarquivosapl->LiberaGrade(g);
}

// An index out of range, or an entry without a list function, is ignored silently; ZufDaesParcial
// is such an entry and has its own routine.
void TFrConsultaApl::ConsultaZufClick(int consulta) {
    if (consulta < 0 || consulta >= NumeroConsultasZuf || !kZuf[consulta].lista) return;
    Tdmarquivosapl& m = Modulo();
    // Released here as well as in Liga, because the new list is built before Liga gets to its own
    // release.
    m.LiberaGrade(GradesZuf[consulta]);
    Liga(GradesZuf[consulta], kZuf[consulta].lista(m, InscricaoAtual()), kZuf[consulta].largura);
    PageControl4->setActivePageIndex(consulta + 1);
}

void TFrConsultaApl::DaesAntecParcialClick() {
    // No month preset; the month chosen is not used.
    int mes = 0, ano = 0;
    // Cancelling leaves the grid, the total and the current sub-page as they were.
    if (!JanelaSobDemanda(FrDlgMesAnoFis2).Execute(mes, ano)) return;
    Tdmarquivosapl& m = Modulo();
    ui::DBGrid* grade = GradesZuf[ZufDaesParcial];
    m.LiberaGrade(grade);
    Liga(grade, m.Zuf_DaesAntecParcial(InscricaoAtual(), QString::number(ano), QString()),
         kZuf[ZufDaesParcial].largura);
    // The principal summed exactly, at four decimals.
    int64_t total = 0;
    // Each value is brought to four decimals and added as an integer: 12.5 counts as 125000 and
    // 0.25 as 2500, giving 127500, shown as 12.75. Adding doubles could gather rounding errors
    // over many rows.
    if (fb::Query* q = Lista(grade))
        for (q->First(); !q->Eof(); q->Next())
            total += q->FieldByName(QStringLiteral("VALOR_PRINC")).AsDecimal().rescaled(-4).value;
    // The conversion to double happens once, for display, after the exact sum. With no rows the
    // total shown is zero.
    LabelTotalDaesParcial->setText(QStringLiteral("Total do valor principal: ") +
                                   Rotinasgerais::FormataValor(fb::Decimal{total, -4}.toDouble()));
    PageControl4->setActivePageIndex(ZufDaesParcial + 1);
}

// The list is given back on leaving, so opening the same sub-page again runs its query afresh.
void TFrConsultaApl::RetornaZufClick(int consulta) {
    Modulo().LiberaGrade(GradesZuf[consulta]);
    PageControl4->setActivePageIndex(0);
}

// The list is tested before the audit module: with nothing listed the click does nothing, even
// when that module does not exist. The open query itself is handed over, not a copy of its rows.
void TFrConsultaApl::TransportaDaesClick(int consulta) {
    fb::Query* q = Lista(GradesZuf[consulta]);
    if (!q) return;
    if (!dmarquivos) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da auditoria não criado"));
    dmarquivos->PassaDaesParaEmpresa(*q);
}

// --------------------------------------------------------------- page 29

void TFrConsultaApl::ConstroiAutos(QVBoxLayout* l, QWidget* pagina) {
    PageControl29 = new ui::PageControl(pagina);
    PageControl29->setObjectName(QStringLiteral("PageControl29"));
    l->addWidget(PageControl29, 1);
    // Tabs are numbered in the order they are added, and the handlers select them by AbaAutos, so
    // the calls to this lambda must follow the order of that enum.
    auto pagina29 = [this](const char* nome, const char* legenda) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(nome));
        PageControl29->addPage(w, U(legenda));
        return w;
    };
    // The same order holds for GradesAutos, which is why AbaHistoricos to AbaOcorrencias serve
    // both as tab numbers and as grid indexes.
    const char* abas[][2] = {{"TabSheet29_1", "   HISTORICOS   "},
                             {"TabSheet29_2", "   CADASTRO CONTROLE   "},
                             {"TabSheet29_3", "   AUTOS / DENUNCIAS   "},
                             {"TabSheet29_4", "   OCORRÊNCIAS   "}};
    for (int i = 0; i < 4; ++i) {
        QWidget* w = pagina29(abas[i][0], abas[i][1]);
        auto* lw = new QVBoxLayout(w);
        GradesAutos[i] = NovaGrade(w, QStringLiteral("DBGridAutos%1").arg(i + 1));
        lw->addWidget(GradesAutos[i]);
    }
    // Only the grouped histories react to a double click; the other three lists are just read.
    connect(GradesAutos[0], &QAbstractItemView::doubleClicked, this,
            [this] { janela::Protege([this] { AbreAvisoClick(); }); });

    // One notice.
    QWidget* processo = pagina29("TabSheet29_5", "   DETERMINADO PROCESSO   ");
    {
        auto* lp = new QVBoxLayout(processo);
        auto* botoes = new QHBoxLayout;
        BtRetornaAviso = inicial::Botao(processo, QStringLiteral("BtRetornaAviso"), U("&Retorna"));
        BtParcelamento = inicial::Botao(processo, QStringLiteral("BtParcelamento"), U("Parcelamento"));
        botoes->addWidget(BtRetornaAviso);
        botoes->addWidget(BtParcelamento);
        botoes->addStretch(1);
        lp->addLayout(botoes);
        for (int i = 0; i < 4; ++i) {
            GradesProcesso[i] = NovaGrade(processo, QStringLiteral("DBGridProcesso%1").arg(i + 1));
            lp->addWidget(GradesProcesso[i], 1);
        }
        connect(BtRetornaAviso, &QPushButton::clicked, this,
                [this] { janela::Protege([this] { RetornaAvisoClick(); }); });
        connect(BtParcelamento, &QPushButton::clicked, this,
                [this] { janela::Protege([this] { ParcelamentoClick(); }); });
    }

    // One notice's instalments.
    QWidget* parcelamento = pagina29("TabSheet29_6", "   PARCELAMENTO   ");
    {
        auto* lp = new QVBoxLayout(parcelamento);
        BtRetornaParcelamento = inicial::Botao(parcelamento, QStringLiteral("BtRetornaParcelamento"), U("&Retorna"));
        lp->addWidget(BtRetornaParcelamento, 0, Qt::AlignLeft);
        PageControl29Parcelamento = new ui::PageControl(parcelamento);
        PageControl29Parcelamento->setObjectName(QStringLiteral("PageControl29Parcelamento"));
        lp->addWidget(PageControl29Parcelamento, 1);
        auto* acordos = new QWidget;
        acordos->setObjectName(QStringLiteral("TabSheet29_6_1"));
        PageControl29Parcelamento->addPage(acordos, U("   PARCELAMENTOS   "));
        auto* la = new QVBoxLayout(acordos);
        la->addWidget(inicial::Titulo(acordos, U("parcelamentos")));
        BtRetornaParcelamentos = inicial::Botao(acordos, QStringLiteral("BtRetornaParcelamentos"), U("&Retorna"));
        la->addWidget(BtRetornaParcelamentos, 0, Qt::AlignLeft);
        auto* parcelas = new QWidget;
        parcelas->setObjectName(QStringLiteral("TabSheet29_6_2"));
        PageControl29Parcelamento->addPage(parcelas, U("   PARCELAS   "));
        auto* lc = new QVBoxLayout(parcelas);
        // Grids 0 and 1 belong to the agreements sub-page, 2 to 4 to the instalments one.
        // RetornaParcelamentosClick relies on this split when it releases the first two.
        for (int i = 0; i < 5; ++i) {
            QWidget* dono = i < 2 ? acordos : parcelas;
            GradesParcelamento[i] = NovaGrade(dono, QStringLiteral("DBGridParcelamento%1").arg(i + 1));
            (i < 2 ? la : lc)->addWidget(GradesParcelamento[i], 1);
        }
        // The two return buttons lead to different places: this one to the notice's tab, the one
        // inside the agreements sub-page to the grouped histories.
        connect(BtRetornaParcelamento, &QPushButton::clicked, this,
                [this] { janela::Protege([this] { RetornaParcelamentoClick(); }); });
        connect(BtRetornaParcelamentos, &QPushButton::clicked, this,
                [this] { janela::Protege([this] { RetornaParcelamentosClick(); }); });
    }

    // Every notice's instalments.
    QWidget* todos = pagina29("TabSheet29_7", "   PARCELAMENTOSO   ");
    {
        auto* lt = new QVBoxLayout(todos);
        PageControl29Todos = new ui::PageControl(todos);
        PageControl29Todos->setObjectName(QStringLiteral("PageControl29Todos"));
        lt->addWidget(PageControl29Todos);
        const char* legendas[] = {"PARCELAMENTOS", "PARCELAS", "PARCELAS - PAGTOS"};
        for (int i = 0; i < 3; ++i) {
            // Made without a parent because the grid itself is the tab page, with no widget around
            // it.
            GradesParcelamentosTodos[i] = NovaGrade(nullptr, QStringLiteral("DBGridParcelamentosTodos%1").arg(i + 1));
            PageControl29Todos->addPage(GradesParcelamentosTodos[i], U(legendas[i]));
        }
    }
}

// Runs from the guard's destructor, so a missing module ends it quietly instead of throwing. It
// covers the grids of one notice too, as the window may be closed while those tabs are open.
void TFrConsultaApl::LiberaGradesAutos() {
    if (!dmarquivosapl) return;
    for (ui::DBGrid* g : GradesAutos) dmarquivosapl->LiberaGrade(g);
    for (ui::DBGrid* g : GradesParcelamentosTodos) dmarquivosapl->LiberaGrade(g);
    for (ui::DBGrid* g : GradesProcesso) dmarquivosapl->LiberaGrade(g);
    for (ui::DBGrid* g : GradesParcelamento) dmarquivosapl->LiberaGrade(g);
}

void TFrConsultaApl::ConsultaAutosDenuncias() {
    // Closing the window with a notice or its instalments open leaves those tabs visible, so they
    // are hidden again at each entry.
    PageControl29->setTabVisible(AbaProcesso, false);
    PageControl29->setTabVisible(AbaParcelamento, false);
    {
        // Every list given back when the window closes, also after a failed
        // fill.
        struct Libera {
            // Declared before the first fill: if the third list fails, the two already bound are
            // still given back.
            TFrConsultaApl* j;
            ~Libera() { j->LiberaGradesAutos(); }
        } libera{this};
        Tdmarquivosapl& m = Modulo();
        const QString todos;
        Liga(GradesAutos[AbaControle], m.CsZufAiDe_Cntrl(todos, QString()), 250);
        Liga(GradesAutos[AbaAutos], m.CsZufAiDe_Hist(todos, QString()), 250);
        Liga(GradesAutos[AbaHistoricos], m.CsZufAiDe_HistAgrup(todos, QString()), 100);
        Liga(GradesAutos[AbaOcorrencias], m.CsZufAiDe_OcorrAgrup(todos, QString()), 100);
        Liga(GradesParcelamentosTodos[0], m.CsZufAiDe_Parcelam(todos, QString()), 100);
        Liga(GradesParcelamentosTodos[1], m.AutoParcelmParcela(todos, QString()), 100);
        Liga(GradesParcelamentosTodos[2], m.CsZufAiDe_ParcelamParcPg(todos, QString()), 100);
        PageControl1->setActivePage(TabSheet(29));
        PageControl29->setActivePageIndex(AbaHistoricos);
        setWindowState(windowState() | Qt::WindowMaximized);
        setResult(QDialog::Rejected);
        // The modal result is dropped, since this entry only shows data and hands nothing back.
        MostraModal();
    }
}

namespace {

// The notice number of the grouped histories' current row, empty without one.
QString NumeroAviso(ui::DBGrid* historicos) {
    // The row is looked up at each call, so the number follows the cursor of the grid passed in.
    fb::Query* q = Lista(historicos);
    return q && !q->IsEmpty() ? q->FieldByName(QStringLiteral("NUMERO")).AsString() : QString();
}

}  // namespace

void TFrConsultaApl::AbreAvisoClick() {
    fb::Query* q = Lista(GradesAutos[AbaHistoricos]);
    if (!q || q->IsEmpty()) return;
    const QString numero = NumeroAviso(GradesAutos[AbaHistoricos]);
    Tdmarquivosapl& m = Modulo();
    // All four are released before the first new query is built, so two notices never have lists
    // open here at once.
    for (ui::DBGrid* g : GradesProcesso) m.LiberaGrade(g);
    // The four lists use the same queries and the same order as GradesAutos, narrowed to the one
    // number.
    Liga(GradesProcesso[0], m.CsZufAiDe_HistAgrup(numero, QString()), 100);
    Liga(GradesProcesso[1], m.CsZufAiDe_Cntrl(numero, QString()), 250);
    Liga(GradesProcesso[2], m.CsZufAiDe_Hist(numero, QString()), 250);
    Liga(GradesProcesso[3], m.CsZufAiDe_OcorrAgrup(numero, QString()), 100);
    // Made visible first and then current; RetornaAvisoClick goes the other way round, choosing
    // the next tab before it hides this one.
    PageControl29->setTabVisible(AbaProcesso, true);
    PageControl29->setActivePageIndex(AbaProcesso);
}

// The histories list of all notices was never released, so it comes back without a new query.
void TFrConsultaApl::RetornaAvisoClick() {
    for (ui::DBGrid* g : GradesProcesso) Modulo().LiberaGrade(g);
    PageControl29->setActivePageIndex(AbaHistoricos);
    PageControl29->setTabVisible(AbaProcesso, false);
}

// The number is read again from the grouped histories' current row, not kept from AbreAvisoClick,
// so a move of that cursor in between changes the notice shown.
void TFrConsultaApl::ParcelamentoClick() {
    const QString numero = NumeroAviso(GradesAutos[AbaHistoricos]);
    Tdmarquivosapl& m = Modulo();
    for (ui::DBGrid* g : GradesParcelamento) m.LiberaGrade(g);
    Liga(GradesParcelamento[0], m.CsZufAiDe_Cntrl(numero, QString()), 250);
    Liga(GradesParcelamento[1], m.CsZufAiDe_Parcelam(numero, QString()), 250);
    Liga(GradesParcelamento[2], m.AutoParcelmParcela(numero, QString()), 250);
    Liga(GradesParcelamento[3], m.CsZufAiDe_ParcelamParcPg(numero, QString()), 250);
    // The control rows are queried a second time so that this grid has a list of its own: giving
    // back grid 0 must not empty this one.
    Liga(GradesParcelamento[4], m.CsZufAiDe_Cntrl(numero, QString()), 250);
    PageControl29->setTabVisible(AbaParcelamento, true);
    PageControl29->setActivePageIndex(AbaParcelamento);
    // The inner control remembers its last sub-page, so it is put back on the agreements for each
    // notice.
    PageControl29Parcelamento->setActivePageIndex(0);
}

// Goes back one level: the notice's own lists were left bound and its tab visible, so nothing has
// to be filled again.
void TFrConsultaApl::RetornaParcelamentoClick() {
    for (ui::DBGrid* g : GradesParcelamento) Modulo().LiberaGrade(g);
    PageControl29->setActivePageIndex(AbaProcesso);
    PageControl29->setTabVisible(AbaParcelamento, false);
}

// Skips the notice's tab, which stays visible with its lists. Grids 2 to 4 keep theirs until
// ParcelamentoClick runs again or the window closes.
void TFrConsultaApl::RetornaParcelamentosClick() {
    for (int i = 0; i < 2; ++i) Modulo().LiberaGrade(GradesParcelamento[i]);
    PageControl29->setActivePageIndex(AbaHistoricos);
    PageControl29->setTabVisible(AbaParcelamento, false);
}
