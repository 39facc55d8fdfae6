// Pages 22 and 24 of the second query window: entry items grouped by NCM
// beside the association table and the company's MVA register.

#include "calc/anticipation/TFrConsultas2_AgrupNcmEnt.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "registers/Triagemcadastrosemp.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "calc/anticipation/TFrConsultas2_AssocNcmMva.h"
#include "calc/anticipation/TFrConsultas2_AtribuiMva.h"
#include "calc/anticipation/TFrConsultas2_DefineAntec.h"
#include "calc/anticipation/TFrConsultas2_TesteAgrup.h"
#include "calc/anticipation/TFrConsultas3.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "mva/JanelasMvaComum.h"
#include "registers/Triagemcadastrosapl.h"
#include "records/TInfServico.h"
#include "records/TParAgruNcmMva.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadNcm.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;

namespace {

// A caption and its value label side by side.
QLabel* Valor(QWidget* pai, QHBoxLayout* linha, const QString& legenda, const char* nome) {
    // The value label is created before its caption so that the caption can take it as buddy, then
    // laid out after it. The caller gets back the value label and not the caption, because the
    // value is the text that changes later.
    QLabel* v = NovoRotulo(pai, QLatin1String(nome));
    auto* c = new QLabel(legenda, pai);
    c->setBuddy(v);
    linha->addWidget(c);
    linha->addWidget(v);
    return v;
}

}  // namespace

// Builds the widgets of both pages and connects their buttons; the grids are filled later, by the
// Exibe and Localiza methods. BitBtn82, BitBtn83 and BitBtn74 get no handler here:
// FamiliasAgrupamentosNcm lists them in Fechamentos and Retornos, so a new return button has to be
// added there too. The window is the QObject parent and therefore deletes this object.
AssociacaoNcmEntradas::AssociacaoNcmEntradas(TFrConsultas2* janela, QWidget* pagina22, QWidget* pagina24)
    : QObject(janela), Janela(janela) {
    // ------------------------------------------------------------ page 22
    PageControlTab22 = SubPaginas(pagina22, "PageControlTab22");
    TabSheet22_1 = NovaPagina(PageControlTab22, "TabSheet22_1", QStringLiteral("Agrupamento"));
    TabSheet22_2 = NovaPagina(PageControlTab22, "TabSheet22_2", QStringLiteral("MVAs do NCM"));
    auto* l = new QVBoxLayout(TabSheet22_1);
    l->addWidget(Titulo(TabSheet22_1, QStringLiteral("ASSOCIA NCMs DAS ENTRADAS COM CAD. MVAs")));
    Panel51 = new QWidget(TabSheet22_1);
    Panel51->setObjectName(QStringLiteral("Panel51"));
    auto* lp = new QHBoxLayout(Panel51);
    BitBtn82 = Botao(Panel51, "BitBtn82", QStringLiteral("&Retorna"));
    Button35 = Botao(Panel51, "Button35", QStringLiteral("Monta Tabela Compara"));
    lp->addWidget(BitBtn82);
    lp->addWidget(Button35);
    lp->addStretch(1);
    l->addWidget(Panel51);
    auto* divisor = new QSplitter(Qt::Horizontal, TabSheet22_1);
    divisor->setObjectName(QStringLiteral("Splitter22"));
    divisor->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: red; }"));
    divisor->setHandleWidth(4);
    {
        auto* w = new QWidget(divisor);
        auto* wl = new QVBoxLayout(w);
        wl->addWidget(Titulo(w, QStringLiteral("Consulta agrupada por NCM para definir antecipação")));
        Button38 = Botao(w, "Button38", QStringLiteral("Localiza 1"));
        // Starts unticked, so Button38 first searches with an empty date. The box shares a group
        // with Button38 because that handler reads it; Button40 goes through LocalizaMva, which
        // takes its date from the row's year whatever the box says.
        CheckBox11 = Caixa(w, "CheckBox11", QStringLiteral("Inclui data na localização"), false);
        Button40 = Botao(w, "Button40", QStringLiteral("Localiza"));
        auto* linha = new QHBoxLayout;
        linha->addWidget(Grupo(w, QStringLiteral(" LOCALIZA "), {Button38, CheckBox11}));
        linha->addWidget(Button40);
        linha->addStretch(1);
        wl->addLayout(linha);
        DBGrid37 = Grade(w, "DBGrid37");
        wl->addWidget(DBGrid37, 1);
        divisor->addWidget(w);
    }
    {
        auto* w = new QWidget(divisor);
        auto* wl = new QVBoxLayout(w);
        wl->addWidget(Titulo(w, QStringLiteral("Tabela Especial de Associação NCM com MVA")));
        Button36 = Botao(w, "Button36", QStringLiteral("Abre"));
        Button39 = Botao(w, "Button39", QStringLiteral("Localiza 1"));
        // Counterpart of CheckBox11 for the association grid: Button39 reads it, Button41 does
        // not.
        CheckBox12 = Caixa(w, "CheckBox12", QStringLiteral("Inclui data na localização"), false);
        Button41 = Botao(w, "Button41", QStringLiteral("Localiza"));
        auto* linha = new QHBoxLayout;
        linha->addWidget(Button36);
        linha->addWidget(Grupo(w, QStringLiteral(" LOCALIZA "), {Button39, CheckBox12}));
        linha->addWidget(Button41);
        linha->addStretch(1);
        wl->addLayout(linha);
        DBGrid38 = Grade(w, "DBGrid38");
        wl->addWidget(DBGrid38, 1);
        divisor->addWidget(w);
    }
    l->addWidget(divisor, 1);

    auto* l2 = new QVBoxLayout(TabSheet22_2);
    l2->addWidget(Titulo(TabSheet22_2, QStringLiteral("MVAs Correspondentes ao NCM selecionado (dados acima)")));
    auto* dados = new QHBoxLayout;
    BitBtn83 = Botao(TabSheet22_2, "BitBtn83", QStringLiteral("&Retorna"));
    dados->addWidget(BitBtn83);
    // These six labels hold the data of the row that the search started from. LocalizaMvaDoNcm
    // fills them together with DBGrid39, so the caption data and the list below belong to the same
    // row.
    Label259 = Valor(TabSheet22_2, dados, QStringLiteral("NCM:"), "Label259");
    Label260 = Valor(TabSheet22_2, dados, QStringLiteral("ANO:"), "Label260");
    Label261 = Valor(TabSheet22_2, dados, QStringLiteral("CFOP:"), "Label261");
    Label262 = Valor(TabSheet22_2, dados, QStringLiteral("CST:"), "Label262");
    Label263 = Valor(TabSheet22_2, dados, QStringLiteral("COD. MVA:"), "Label263");
    Label264 = Valor(TabSheet22_2, dados, QStringLiteral("QUANT.:"), "Label264");
    dados->addStretch(1);
    l2->addLayout(dados);
    DBGrid39 = Grade(TabSheet22_2, "DBGrid39");
    l2->addWidget(DBGrid39, 1);

    // The lookup sits in a replaceable member, and this default opens it through Consultas3() and
    // ignores the third argument. The association is passed by value, so the lookup works on its
    // own copy and not on the window's AssocNcmMvaAtual.
    SelecionaMvaPeloNcm = [](const QString& data, TTabAssocNcmMva assoc, fb::Query*) {
        return Consultas3().SelecionaMvaPeloNcm(data, assoc);
    };
    AoClicar(this, Button36, [this] { ExibeTabAssocNcmMva(); });
    AoClicar(this, Button35, [this] { Button35Click(); });
    AoClicar(this, Button40, [this] { LocalizaMva(DBGrid37); });
    AoClicar(this, Button41, [this] { LocalizaMva(DBGrid38); });
    // The box is read when the button is clicked, not when the connection is made, so a change of
    // the tick applies to the next search.
    AoClicar(this, Button38, [this] { LocalizaMvaDoNcm(DBGrid37, CheckBox11->isChecked()); });
    AoClicar(this, Button39, [this] { LocalizaMvaDoNcm(DBGrid38, CheckBox12->isChecked()); });

    // ------------------------------------------------------------ page 24
    PageControlTab24 = SubPaginas(pagina24, "PageControlTab24");
    TabSheet24_1 = NovaPagina(PageControlTab24, "TabSheet24_1", QStringLiteral("Agrupamento"));
    auto* l4 = new QVBoxLayout(TabSheet24_1);
    l4->addWidget(Titulo(TabSheet24_1, QStringLiteral("CONSULTA AGRUPADA DE NCM,CFOP,CST e MVA")));
    auto* topo = new QHBoxLayout;
    BitBtn74 = Botao(TabSheet24_1, "BitBtn74", QStringLiteral("&Retorna"));
    Button66 = Botao(TabSheet24_1, "Button66", QStringLiteral("Atividades da Empresa"));
    Button67 = Botao(TabSheet24_1, "Button67", QStringLiteral("NCMs Aplicação"));
    Button68 = Botao(TabSheet24_1, "Button68", QStringLiteral("MVAs Empresa"));
    topo->addWidget(BitBtn74);
    topo->addWidget(Button66);
    topo->addWidget(Grupo(TabSheet24_1, QStringLiteral(" CADASTROS "), {Button67, Button68}));
    topo->addStretch(1);
    l4->addLayout(topo);
    auto* lados = new QHBoxLayout;
    {
        auto* w = new QWidget(TabSheet24_1);
        auto* wl = new QVBoxLayout(w);
        wl->addWidget(Titulo(w, QStringLiteral("TODAS AS ENTRADAS")));
        // The four boxes start ticked, which gives the same grouping as page 22. They are read in
        // ExibeAgrupNcmCfopCstMva and no slot is connected to them here, so a changed tick shows
        // when that method runs again.
        CheckBox22 = Caixa(w, "CheckBox22", QStringLiteral("INCLUI CFOP"), true);
        CheckBox23 = Caixa(w, "CheckBox23", QStringLiteral("INCLUI CST"), true);
        CheckBox24 = Caixa(w, "CheckBox24", QStringLiteral("Inclui Cod. MVA"), true);
        CheckBox21 = Caixa(w, "CheckBox21", QStringLiteral("Inclui ANO"), true);
        wl->addWidget(Grupo(w, QStringLiteral("Abrangência da Consulta "), {CheckBox22, CheckBox23, CheckBox24, CheckBox21}));
        DBGrid46 = Grade(w, "DBGrid46");
        wl->addWidget(DBGrid46, 1);
        lados->addWidget(w, 1);
    }
    {
        auto* w = new QWidget(TabSheet24_1);
        auto* wl = new QVBoxLayout(w);
        wl->addWidget(Titulo(w, QStringLiteral("SOMENTE AS ENTRADAS QUE ESTÃO NO ANEXO i")));
        DBGrid47 = Grade(w, "DBGrid47");
        wl->addWidget(DBGrid47, 1);
        lados->addWidget(w, 1);
    }
    l4->addLayout(lados, 1);
    // The company's MVA register; the MVA it returns is not used.
    AoClicar(this, Button68, [] { SelecionaMvaItem(); });
    // The current company's activities; the choice is not used.
    AoClicar(this, Button66, [] { SelecionaAtividadeEmpresa(servico.Empresa.codigo); });
    // The application's NCM register, opened as a register.
    connect(Button67, &QPushButton::clicked, this,
            [] { janela::Protege([] { JanelaSobDemanda(FrCadNcm).Execute(); }); });
    // A double click on a group lists the register's entries covering its
    // NCM, every validity.
    connect(DBGrid46, &QAbstractItemView::doubleClicked, this, [this] {
        janela::Protege([this] {
            // Without a current row the double click does nothing, so the list in DBGrid47 stays
            // as it was.
            if (LinhaAtual(DBGrid46)) ExibeEntradasNoAnexoI(Campo(DBGrid46, "NCM"), QString());
        });
    });
}

// Loads the grouping first and turns to page 22 afterwards, so an exception that leaves Carrega
// also leaves the user on the page they were on. DBGrid38 and DBGrid39 are not refilled here.
void AssociacaoNcmEntradas::ExibeAgrupNcmEnt(const QString& ordem) {
    TParAgruNcmMva e;
    e.CodEstab = servico.Estab.CODIGO;
    // Page 22 works with the most detailed grouping, so all four columns split the groups: items
    // of one NCM with CFOP 2101 and 2102 give two rows, even if year, CST and MVA code agree.
    // LocalizaMva relies on these columns when it copies a grouped row.
    e.IncluiAno = e.IncluiCfop = e.IncluiCst = e.IncluiMva = true;
    e.Ordem = ordem;
    // The lambda holds e by reference, so it must run before this method returns; it cannot be
    // kept for a later reload.
    Carrega(DBGrid37, 300, [&] { return Dm().AudAgrupaNcmEnt2(e); });
    Janela->PageControl1->setActivePage(Janela->TabSheet(22));
    PageControlTab22->setActivePage(TabSheet22_1);
}

// Serves both Button36 and the end of Button35Click. It reads the stored association table again
// and leaves the grouping in DBGrid37 untouched, so the two sides can be refreshed separately.
void AssociacaoNcmEntradas::ExibeTabAssocNcmMva() {
    Carrega(DBGrid38, 300, [] { return Dm().CadReuneAgrupEntNcmMva(QString(), 0); });
    Janela->PageControl1->setActivePage(Janela->TabSheet(22));
    PageControlTab22->setActivePage(TabSheet22_1);
}

// A false result from CriaTabelaAssociacao ends the handler with both grids as they were. After a
// rebuild DBGrid38 still shows rows read before it, which is why the table is loaded again as the
// last step.
void AssociacaoNcmEntradas::Button35Click() {
    if (!AssociacaoNcmMva::CriaTabelaAssociacao()) return;
    // The grouping is not queried again, its cursor just goes back to the first row. The pointer
    // is null when the grid has no current row.
    if (fb::Query* q = LinhaAtual(DBGrid37)) q->First();
    ExibeTabAssocNcmMva();
}

// Works for either grid of page 22, because both queries supply NCM, ANO, CFOP, CST, COD_MVA and
// QUANT. A query change that drops or renames one of these columns breaks the search from that
// grid.
void AssociacaoNcmEntradas::LocalizaMvaDoNcm(ui::DBGrid* origem, bool comData) {
    fb::Query* q = LinhaAtual(origem);
    if (!q) return;
    const auto texto = [q](const char* c) { return q->FieldByName(QLatin1String(c)).AsString(); };
    const QString ano = texto("ANO");
    // With the box ticked and ANO 2019 the date is "01/01/2019". An unticked box or a row without
    // year gives an empty date, which lifts the limit on validity instead of producing the
    // incomplete text "01/01/".
    const QString data = comData && !ano.isEmpty() ? QStringLiteral("01/01/") + ano : QString();
    const QString ncm = texto("NCM");
    // The labels get the text converted for display, while the query below gets ncm as the row
    // holds it. Passing the converted text to the query could change the value searched for.
    Label259->setText(text::TextoParaJanela(ncm));
    Label260->setText(text::TextoParaJanela(ano));
    Label261->setText(text::TextoParaJanela(texto("CFOP")));
    Label262->setText(text::TextoParaJanela(texto("CST")));
    Label263->setText(text::TextoParaJanela(texto("COD_MVA")));
    Label264->setText(text::TextoParaJanela(texto("QUANT")));
    Carrega(DBGrid39, 400, [&] { return Dm().LocalizaMvaPeloNcm(ncm, data, QString()); });
    PageControlTab22->setActivePage(TabSheet22_2);
}

// Turns the current row of either grid into the window's association, then asks the lookup for an
// MVA. It stops before touching that association when there is no row or when SelecionaMvaPeloNcm
// has been left empty.
void AssociacaoNcmEntradas::LocalizaMva(ui::DBGrid* origem) {
    fb::Query* q = LinhaAtual(origem);
    if (!q || !SelecionaMvaPeloNcm) return;
    const auto texto = [q](const char* c) { return q->FieldByName(QLatin1String(c)).AsString(); };
    // This is a reference to the window's shared record, so the association set here stays current
    // after the method ends, even if the lookup returns no MVA.
    TTabAssocNcmMva& a = Janela->AssocNcmMvaAtual;
    // The presence of a CODIGO column tells the two row kinds apart: a row of the association
    // table has its own key and can load the whole record, while a grouped row has none and is
    // copied field by field below.
    if (q->FieldIndex(QStringLiteral("CODIGO")) >= 0) {
        a.CarregaDados(*q);
    } else {
        // Clearing comes first because a grouped row fills just some of the fields. Without it the
        // key, state or rate of the association used before would stay and be passed to the lookup
        // with the new NCM.
        a.Limpa();
        a.NCM = texto("NCM");
        a.ANO = texto("ANO");
        a.CFOP = texto("CFOP");
        a.CST = texto("CST");
        a.COD_MVA = texto("COD_MVA");
        a.QUANT = q->FieldByName(QStringLiteral("QUANT")).AsInteger();
        a.PASSOU = q->FieldByName(QStringLiteral("PASSOU")).AsInteger();
        // CarregaDados is not called on this path, so the record has to be flagged as filled by
        // hand.
        a.ok = true;
    }
    const QString ano = texto("ANO");
    // Neither date box is consulted here: a row of 2021 is looked up for "01/01/2021", and a row
    // without year with an empty date. The query goes along as third argument for a replacement
    // lookup that needs the grid's rows.
    const TInfMva mva = SelecionaMvaPeloNcm(ano.isEmpty() ? QString() : QStringLiteral("01/01/") + ano, a, q);
    // This page writes nothing: the marks and the no-code answer carry no
    // MVA to show.
    if (!mva.Vazio() && mva.SubItem.Ok() && mva.SubItem.CODIGO > 0) mva.MostraDados();
}

// The boxes decide how fine the groups are. With CheckBox22 unticked, items that differ in nothing
// but CFOP fall into one row, and ticking it again splits them. DBGrid47 is not refilled here, so
// a caller that wants both lists in step must call ExibeEntradasNoAnexoI next.
void AssociacaoNcmEntradas::ExibeAgrupNcmCfopCstMva() {
    TParAgruNcmMva e;
    e.CodEstab = servico.Estab.CODIGO;
    e.IncluiAno = CheckBox21->isChecked();
    e.IncluiCfop = CheckBox22->isChecked();
    e.IncluiCst = CheckBox23->isChecked();
    e.IncluiMva = CheckBox24->isChecked();
    Carrega(DBGrid46, 300, [&] { return Dm().AudAgrupaNcmEnt2(e); });
    Janela->PageControl1->setActivePage(Janela->TabSheet(24));
    PageControlTab24->setActivePage(TabSheet24_1);
}

// Fills the right side of page 24 without changing the page, since both callers in this file run
// with page 24 already chosen.
void AssociacaoNcmEntradas::ExibeEntradasNoAnexoI(const QString& ncm, const QString& data) {
    Carrega(DBGrid47, 300, [&] { return Dm().LocalizaMvaPeloNcm_2(ncm, data, QString()); });
}

// ============================================ the window's side of the pages

void TFrConsultas2::ConstroiAgrupamentosNcm() {
    // AtribuiMva must exist before this call, because the grouping test is built on it. These
    // three pointers must in turn be set before FamiliasAgrupamentosNcm, which reads their buttons
    // and grids.
    TesteAgrup = new TesteAgrupamentoNcm(this, AtribuiMva);
    AssocNcmEnt = new AssociacaoNcmEntradas(this, TabSheet(22), TabSheet(24));
    DefineAntec = new DefinicaoAntecipacao(this, TabSheet(25));
}

void TFrConsultas2::FamiliasAgrupamentosNcm() {
    TesteAgrupamentoNcm* t = TesteAgrup;
    // A Retornos entry joins a return button to the grids of its sub-page, the page control and
    // the sub-page to go back to. Here the button belongs to TesteAgrup but the target is the
    // first sub-page of AtribuiMva.
    Retornos.push_back({t->BitBtn95, {t->DBGrid51, t->DBGrid55}, AtribuiMva->PageControlTab5, AtribuiMva->TabSheet5_1});
    AssociacaoNcmEntradas* a = AssocNcmEnt;
    // A Fechamentos entry has no target sub-page, just the button and one grid or null. BitBtn82
    // names no grid, although page 22 has three.
    Fechamentos.push_back({a->BitBtn82, nullptr});
    Fechamentos.push_back({a->BitBtn74, a->DBGrid46});
    Retornos.push_back({a->BitBtn83, {a->DBGrid39}, a->PageControlTab22, a->TabSheet22_1});
    DefinicaoAntecipacao* d = DefineAntec;
    Fechamentos.push_back({d->BitBtn92, nullptr});
    Retornos.push_back({d->BitBtn91, {d->DBGrid48}, d->PageControlTab25, d->TabSheet25_1});
    Retornos.push_back({d->BitBtn93, {d->DBGrid49}, d->PageControlTab25, d->TabSheet25_1});
    // This one goes back to TabSheet25_3 and not to the first sub-page as the two entries above
    // do.
    Retornos.push_back({d->BitBtn94, {d->DBGrid50}, d->PageControlTab25, d->TabSheet25_3});
    // The entry queries take an order they do not use: a title click runs
    // the query again.
    Ordenacoes.push_back({d->DBGrid48, [d](const QString& o) { d->ExibeDefineAntecEntradas(o); }});
}

int TFrConsultas2::MostraAssocNcmEntMva() {
    AssociacaoNcmEntradas* a = AssocNcmEnt;
    // The action loads just DBGrid37, but the list names all three grids of page 22, so a grid
    // added to the page belongs in this list as well.
    return Exibe([a] { a->ExibeAgrupNcmEnt(QString()); }, {a->DBGrid37, a->DBGrid38, a->DBGrid39});
}

int TFrConsultas2::MostraAgrupNcmCfopCstMva() {
    AssociacaoNcmEntradas* a = AssocNcmEnt;
    return Exibe(
        [a] {
            // The groups must be loaded first: the next call takes the NCM from the current row of
            // DBGrid46, which is the first group right after loading. In the opposite order it
            // would read the rows of the previous run.
            a->ExibeAgrupNcmCfopCstMva();
            // The entries covering the first group's NCM, every validity.
            a->ExibeEntradasNoAnexoI(Campo(a->DBGrid46, "NCM"), QString());
        },
        {a->DBGrid46, a->DBGrid47});
}

int TFrConsultas2::MostraNovoDefineAntecipa() {
    // Loading is left to the page object's Mostra; this side adds the list of the grids that
    // belong to the page.
    return Exibe([this] { DefineAntec->Mostra(); },
                 {DefineAntec->DBGrid48, DefineAntec->DBGrid49, DefineAntec->DBGrid50});
}
