// The pages of the audit selection window and the choice they make: the
// main path (companies, establishments, exercises, confirmation) and the
// service-order path (order, company, establishment, exercise, OK). Every
// grid shows a pooled query of the application query module and gives it
// back before it is bound again and when its page is left backwards or the
// run ends.

#include "audit/TFrSelServico.h"
#include "audit/TFrSelServicoComum.h"

#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/RotuloCaminho.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "registers/Triagemcadastrosapl.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

using selservico::Botao;
using selservico::Grade;
using selservico::Pagina;
using selservico::Texto;
using selservico::CampoAtual;
using selservico::Protege;

namespace {

// A group of captioned values; each value label is the caption's buddy.
// A long value (a company's name, an address) goes on as many lines as it
// needs, whole, so that it never widens the page past the screen.
QGroupBox* Grupo(QWidget* pai, const QString& titulo, std::initializer_list<std::pair<QString, QLabel**>> campos) {
    auto* g = new QGroupBox(titulo, pai);
    auto* f = new QFormLayout(g);
    // The second half of each pair is the address of one of the window's label members. The loop
    // writes the new label through it, so the member is usable once Grupo has returned, and a
    // handler can later call setText on it. Both labels are children of the group box and are
    // deleted with it, so the members must not be deleted by hand.
    for (const auto& [rotulo, valor] : campos) {
        *valor = new QLabel(g);
        (*valor)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        (*valor)->setWordWrap(true);
        auto* r = new QLabel(rotulo, g);
        r->setBuddy(*valor);
        f->addRow(r, *valor);
    }
    return g;
}

// The grid's current row, refused with "nenhum registro selecionado" when
// it has none or its key column is null.
fb::Query& LinhaEscolhida(ui::DBGrid* grade, const QString& chave) {
    // The tests run from left to right and stop at the first that holds. FieldByName is therefore
    // reached only with an open query that has a current row, and the order of the conditions must
    // be kept.
    fb::Query* q = grade->dataSource() ? grade->dataSource()->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty() || q->FieldByName(chave).IsNull())
        throw Rotinasgerais::Erro(QStringLiteral("nenhum registro selecionado"));
    // This is the grid's own query, not a copy of the row. A handler may release and bind the grid
    // of the next page while it reads from here, but it must not release the grid it was called
    // for until it has finished with the reference.
    return *q;
}

}  // namespace

// Builds all the pages first and connects the signals last, because each connect needs the button
// or grid it names to exist already. No query is bound here: the entry methods fill the first grid
// before a run, and each double click fills the grid of the page that follows.
TFrSelServico::TFrSelServico(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrSelServico"));
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The stretch of 1 gives the pages all the spare height; the status bar, added below without
    // one, keeps its natural height.
    raiz->addWidget(PageControl1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // The server, and the database's path, elided when long.
    auto* servidor = new QLabel(StatusBar1);
    servidor->setObjectName(QStringLiteral("Painel0"));
    StatusBar1->addWidget(servidor, 1);
    // Must be created after the server label. FormActivate doesn't look the labels up by name but
    // takes them by position among the bar's children, the first for the server and the second for
    // the database.
    auto* caminho = new RotuloCaminho(StatusBar1);
    caminho->setObjectName(QStringLiteral("Painel1"));
    StatusBar1->addWidget(caminho, 2);
    raiz->addWidget(StatusBar1);

    // Page 1: the companies.
    TabSheet1 = Pagina(PageControl1, "TabSheet1", QStringLiteral("Empresas"));
    {
        auto* l = new QVBoxLayout(TabSheet1);
        l->addWidget(Texto(TabSheet1, QStringLiteral("TELA DE EMPRESAS"), true));
        l->addWidget(Texto(TabSheet1, QStringLiteral("Duplo clique na linha para selecionar a empresa correspondente")));
        DBGrid1 = Grade(TabSheet1, "DBGrid1");
        l->addWidget(DBGrid1, 1);
        auto* b = new QHBoxLayout;
        Button17 = Botao(TabSheet1, "Button17", QStringLiteral("<<< Voltar"));
        Button2 = Botao(TabSheet1, "Button2", QStringLiteral("Consulta OS"));
        Button36 = Botao(TabSheet1, "Button36", QStringLiteral("Atividades da Empresa"));
        for (QPushButton* x : {Button17, Button2, Button36}) b->addWidget(x);
        b->addStretch(1);
        l->addLayout(b);
    }
    // Page 2: the establishments of the chosen company.
    TabSheet2 = Pagina(PageControl1, "TabSheet2", QStringLiteral("Estabelecimentos"));
    {
        auto* l = new QVBoxLayout(TabSheet2);
        l->addWidget(Texto(TabSheet2, QStringLiteral("TELA DE ESTABELECIMENTOS"), true));
        // These three labels are written by DBGrid1DblClick just before it brings this page to the
        // front, so they show the company whose establishments are listed.
        l->addWidget(Grupo(TabSheet2, QStringLiteral(" DADOS DA EMPRESA SELECIONADA "),
                           {{QStringLiteral("CÓDIGO:"), &LabelEmpCodigo2},
                            {QStringLiteral("NOME:"), &LabelEmpNome2},
                            {QStringLiteral("FANTASIA:"), &LabelEmpFantasia2}}));
        l->addWidget(
            Texto(TabSheet2, QStringLiteral("Duplo clique na linha para selecionar o estabelecimento correspondente")));
        DBGrid2 = Grade(TabSheet2, "DBGrid2");
        l->addWidget(DBGrid2, 1);
        Button16 = Botao(TabSheet2, "Button16", QStringLiteral("<<< Voltar"));
        l->addWidget(Button16, 0, Qt::AlignLeft);
    }
    // Page 3: the exercises of the chosen establishment.
    TabSheet3 = Pagina(PageControl1, "TabSheet3", QStringLiteral("Exercícios"));
    {
        auto* l = new QVBoxLayout(TabSheet3);
        l->addWidget(Texto(TabSheet3, QStringLiteral("TELA DE EXERCÍCIOS"), true));
        auto* h = new QHBoxLayout;
        // The two groups stand side by side in a row of their own, which leaves the height of the
        // page to the grid below.
        h->addWidget(Grupo(TabSheet3, QStringLiteral(" EMPRESA "),
                           {{QStringLiteral("CÓDIGO:"), &LabelEmpCodigo3},
                            {QStringLiteral("NOME:"), &LabelEmpNome3},
                            {QStringLiteral("FANTASIA:"), &LabelEmpFantasia3}}));
        h->addWidget(Grupo(TabSheet3, QStringLiteral(" ESTABELECIMENTO "),
                           {{QStringLiteral("CÓDIGO:"), &LabelEstCodigo3},
                            {QStringLiteral("DESCRIÇÃO:"), &LabelEstNome3},
                            {QStringLiteral("ENDEREÇO:"), &LabelEstEndereco3},
                            {QStringLiteral("CNPJ:"), &LabelEstCnpj3},
                            {QStringLiteral("INSCRIÇÃO ESTADUAL:"), &LabelEstInscricao3}}));
        l->addLayout(h);
        l->addWidget(Texto(TabSheet3, QStringLiteral("duplo clique na linha para selecionar o exercício a ser "
                                                     "fiscalizado (escolha sempre o primeiro exercício)")));
        DBGrid3 = Grade(TabSheet3, "DBGrid3");
        l->addWidget(DBGrid3, 1);
        Button15 = Botao(TabSheet3, "Button15", QStringLiteral("<<< Voltar"));
        l->addWidget(Button15, 0, Qt::AlignLeft);
    }
    // Page 4: the choice to confirm.
    TabSheet4 = Pagina(PageControl1, "TabSheet4", QStringLiteral("Confirmação"));
    {
        auto* l = new QVBoxLayout(TabSheet4);
        l->addWidget(Texto(TabSheet4, QStringLiteral("CONFIRA AS OPÇÕES ESCOLHIDAS"), true));
        // The labels of this page are filled by DBGrid3DblClick from ServicoEscolhido, not from
        // the grids, so the user confirms the very values that BitBtn6Click will hand over.
        l->addWidget(Grupo(TabSheet4, QStringLiteral(" EMPRESA "),
                           {{QStringLiteral("CÓDIGO:"), &LabelEmpCodigo4},
                            {QStringLiteral("NOME:"), &LabelEmpNome4},
                            {QStringLiteral("FANTASIA:"), &LabelEmpFantasia4}}));
        l->addWidget(Grupo(TabSheet4, QStringLiteral(" ESTABELECIMENTO "),
                           {{QStringLiteral("CÓDIGO:"), &LabelEstCodigo4},
                            {QStringLiteral("DESCRIÇÃO:"), &LabelEstNome4},
                            {QStringLiteral("ENDEREÇO:"), &LabelEstEndereco4},
                            {QStringLiteral("CNPJ:"), &LabelEstCnpj4},
                            {QStringLiteral("INSCRIÇÃO ESTADUAL:"), &LabelEstInscricao4}}));
        l->addWidget(Grupo(TabSheet4, QStringLiteral(" EXERCÍCIO "),
                           {{QStringLiteral("CÓDIGO:"), &LabelExeCodigo4},
                            {QStringLiteral("DESCRIÇÃO:"), &LabelExeDescricao4},
                            {QStringLiteral("DATA INICIAL:"), &LabelExeInicio4},
                            {QStringLiteral("DATA FINAL:"), &LabelExeFim4}}));
        // There is no grid on this page to take up the spare height, so the stretch does it and
        // keeps the groups at the top and the buttons at the bottom.
        l->addStretch(1);
        auto* b = new QHBoxLayout;
        Button19 = Botao(TabSheet4, "Button19", QStringLiteral("<<< Voltar"));
        BitBtn6 = Botao(TabSheet4, "BitBtn6", QStringLiteral("&Confirma Opções escolhidas"));
        b->addWidget(Button19);
        b->addStretch(1);
        b->addWidget(BitBtn6);
        l->addLayout(b);
    }
    // Page 8: the choice through an imported service order.
    TabSheet8 = Pagina(PageControl1, "TabSheet8", QStringLiteral("Via OS"));
    {
        auto* l = new QVBoxLayout(TabSheet8);
        // The service-order path has its own page control inside TabSheet8. Its handlers move
        // between the inner pages while PageControl1 stays on TabSheet8, so the two paths never
        // share a page position.
        PageControlTab8 = new ui::PageControl(TabSheet8);
        PageControlTab8->setObjectName(QStringLiteral("PageControlTab8"));
        l->addWidget(PageControlTab8);

        TabSheet8_1 = Pagina(PageControlTab8, "TabSheet8_1", QStringLiteral("Ordem de serviço"));
        auto* l1 = new QVBoxLayout(TabSheet8_1);
        l1->addWidget(Texto(TabSheet8_1, QStringLiteral("Seleciona a ordem de serviço"), true));
        DBGrid7 = Grade(TabSheet8_1, "DBGrid7");
        l1->addWidget(DBGrid7, 1);
        BitBtn9 = Botao(TabSheet8_1, "BitBtn9", QStringLiteral("&Retornar"));
        l1->addWidget(BitBtn9, 0, Qt::AlignLeft);

        TabSheet8_2 = Pagina(PageControlTab8, "TabSheet8_2", QStringLiteral("Empresa"));
        auto* l2 = new QVBoxLayout(TabSheet8_2);
        l2->addWidget(Texto(TabSheet8_2, QStringLiteral("Seleciona uma empresa"), true));
        l2->addWidget(Grupo(TabSheet8_2, QString(),
                            {{QStringLiteral("Codigo Importação:"), &LabelOsCodigoImp},
                             {QStringLiteral("Data:"), &LabelOsData},
                             {QStringLiteral("Número:"), &LabelOsNumero},
                             {QStringLiteral("Início Período:"), &LabelOsInicio},
                             {QStringLiteral("Fim Período:"), &LabelOsFim},
                             {QStringLiteral("Campo 1:"), &LabelOsCampo1},
                             {QStringLiteral("Campo 2:"), &LabelOsCampo2}}));
        // A third level of pages, inside the company step: the three lists that belong to one
        // service order.
        PageControlTab8_2 = new ui::PageControl(TabSheet8_2);
        PageControlTab8_2->setObjectName(QStringLiteral("PageControlTab8_2"));
        const std::pair<const char*, QString> abas[] = {{"DBGrid8", QStringLiteral("EMPRESAS")},
                                                        {"DBGrid12", QStringLiteral("ROTEIROS SUGERIDOS")},
                                                        {"DBGrid13", QStringLiteral("AUDITORES")}};
        // Each turn makes a page with one grid, and the last statement stores the grid in its
        // member by comparing nome as text. Any name other than DBGrid8 and DBGrid12 ends up in
        // DBGrid13, so a fourth entry in abas would overwrite that member unless the expression is
        // extended. The order counts too: DBGrid7DblClick brings index 0 to the front and relies
        // on it being the companies.
        for (const auto& [nome, titulo] : abas) {
            auto* folha = new QWidget;
            auto* lf = new QVBoxLayout(folha);
            ui::DBGrid* g = Grade(folha, nome);
            lf->addWidget(g);
            PageControlTab8_2->addPage(folha, titulo);
            (nome == QLatin1String("DBGrid8") ? DBGrid8 : nome == QLatin1String("DBGrid12") ? DBGrid12 : DBGrid13) = g;
        }
        l2->addWidget(PageControlTab8_2, 1);
        BitBtn12 = Botao(TabSheet8_2, "BitBtn12", QStringLiteral("&Retornar"));
        l2->addWidget(BitBtn12, 0, Qt::AlignLeft);

        TabSheet8_3 = Pagina(PageControlTab8, "TabSheet8_3", QStringLiteral("Estabelecimento"));
        auto* l3 = new QVBoxLayout(TabSheet8_3);
        l3->addWidget(Texto(TabSheet8_3, QStringLiteral("Seleciona um estabelecimento da empresa"), true));
        DBGrid9 = Grade(TabSheet8_3, "DBGrid9");
        l3->addWidget(DBGrid9, 1);
        BitBtn13 = Botao(TabSheet8_3, "BitBtn13", QStringLiteral("&Retornar"));
        l3->addWidget(BitBtn13, 0, Qt::AlignLeft);

        TabSheet8_4 = Pagina(PageControlTab8, "TabSheet8_4", QStringLiteral("Exercício"));
        auto* l4 = new QVBoxLayout(TabSheet8_4);
        l4->addWidget(Texto(TabSheet8_4, QStringLiteral("Seleciona um exercício"), true));
        DBGrid10 = Grade(TabSheet8_4, "DBGrid10");
        l4->addWidget(DBGrid10, 1);
        BitBtn14 = Botao(TabSheet8_4, "BitBtn14", QStringLiteral("&Retornar"));
        l4->addWidget(BitBtn14, 0, Qt::AlignLeft);

        TabSheet8_5 = Pagina(PageControlTab8, "TabSheet8_5", QStringLiteral("Confirmação"));
        auto* l5 = new QVBoxLayout(TabSheet8_5);
        // A plain table without a data source. ServicoEscolhido.MostraEmGrade fills it, so it
        // holds no pooled query and has no place in the calls to Libera.
        StringGrid3 = new QTableWidget(TabSheet8_5);
        StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
        l5->addWidget(StringGrid3, 1);
        auto* b5 = new QHBoxLayout;
        BitBtn16 = Botao(TabSheet8_5, "BitBtn16", QStringLiteral("&Retornar"));
        BitBtn15 = Botao(TabSheet8_5, "BitBtn15", QStringLiteral("OK"));
        b5->addWidget(BitBtn16);
        b5->addStretch(1);
        b5->addWidget(BitBtn15);
        l5->addLayout(b5);
    }
    // These three calls come before the loop below because it goes through PageControlTab5,
    // PageControlTab6 and PageControlTab9, which are not built in the lines above.
    ConstroiPaineis();
    ConstroiTransportes();
    ConstroiGrupos();
    // In these page controls the handlers choose the page with setActivePage. PageControlTab8_2 is
    // not in the list: its roteiros and auditors pages are brought to the front by no handler
    // here, so the user needs its tabs.
    for (ui::PageControl* p : {PageControl1, PageControlTab5, PageControlTab6, PageControlTab8, PageControlTab9})
        Rotinasgerais::EscondeAbas(p);
    // The edit panels ask before their typing is dropped: at the window's
    // close and at every way out of their page ("<<< Voltar", the grid's
    // double click that goes on to the next page).
    registros::PoeNaPergunta(this);

    // Connects a button to a handler of the window. The pointer to the method is captured by
    // value, so the connection outlives this local helper, and passing the window as the context
    // object ends the connection when the window is destroyed. Every call goes through Protege, so
    // a handler may simply throw.
    auto liga = [this](QPushButton* b, void (TFrSelServico::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { Protege([this, h] { (this->*h)(); }); });
    };
    // Like liga, but for a control that leaves a page which may hold unsaved typing. The page is
    // the control's parent widget: for Button16 it is TabSheet2. When PaginasPodemSair answers
    // false the handler isn't called at all, so no grid is released and the page stays. The
    // returned function holds its own copies of the three values, so it can be used after the
    // constructor has ended.
    const auto saida = [this](QWidget* controle, void (TFrSelServico::*h)()) {
        return [this, controle, h] {
            if (!registros::PaginasPodemSair(controle->parentWidget())) return;
            Protege([this, h] { (this->*h)(); });
        };
    };
    connect(Button17, &QPushButton::clicked, this, saida(Button17, &TFrSelServico::Button17Click));
    // The imported service orders, for reading: the choice is not used.
    connect(Button2, &QPushButton::clicked, this,
            [] { Protege([] { FrConsultaAplJanela().SelecionaOsImportada(); }); });
    // The activities of the companies grid's current company; the choice is
    // not used.
    connect(Button36, &QPushButton::clicked, this, [this] {
        // The code is read at the moment of the click, from whatever row is then current. With no
        // row CampoAtual gives the empty text, and the call is still made with it.
        Protege([this] { SelecionaAtividadeEmpresa(CampoAtual(DBGrid1, QStringLiteral("CODIGO"))); });
    });
    connect(Button16, &QPushButton::clicked, this, saida(Button16, &TFrSelServico::Button16Click));
    connect(Button15, &QPushButton::clicked, this, saida(Button15, &TFrSelServico::Button15Click));
    // From here on the buttons are connected without the question about unsaved typing; a button
    // placed on a page with an edit panel needs saida instead.
    liga(Button19, &TFrSelServico::Button19Click);
    liga(BitBtn6, &TFrSelServico::BitBtn6Click);
    liga(BitBtn9, &TFrSelServico::BitBtn9Click);
    liga(BitBtn12, &TFrSelServico::BitBtn12Click);
    liga(BitBtn13, &TFrSelServico::BitBtn13Click);
    liga(BitBtn14, &TFrSelServico::BitBtn14Click);
    liga(BitBtn15, &TFrSelServico::BitBtn15Click);
    liga(BitBtn16, &TFrSelServico::BitBtn16Click);
    auto duplo = [this](ui::DBGrid* g, void (TFrSelServico::*h)()) {
        connect(g, &QAbstractItemView::doubleClicked, this, [this, h] { Protege([this, h] { (this->*h)(); }); });
    };
    // The double clicks of the first three grids leave their page just as its back button does, so
    // they ask the same question. saida copies the grid and the method out of the pair, which
    // lives no longer than this loop.
    for (const auto& [g, h] : {std::pair{DBGrid1, &TFrSelServico::DBGrid1DblClick},
                               std::pair{DBGrid2, &TFrSelServico::DBGrid2DblClick},
                               std::pair{DBGrid3, &TFrSelServico::DBGrid3DblClick}})
        connect(g, &QAbstractItemView::doubleClicked, this, saida(g, h));
    duplo(DBGrid7, &TFrSelServico::DBGrid7DblClick);
    duplo(DBGrid8, &TFrSelServico::DBGrid8DblClick);
    duplo(DBGrid9, &TFrSelServico::DBGrid9DblClick);
    duplo(DBGrid10, &TFrSelServico::DBGrid10DblClick);
    connect(DBGrid1, &ui::DBGrid::titleClicked, this,
            [this](int coluna) { Protege([this, coluna] { DBGrid1TitleClick(coluna); }); });
    // Mostra runs the window through this member, so the modal run can be replaced. Whatever is
    // put here must return a QDialog result code, because the entry methods compare it with
    // QDialog::Accepted.
    MostraModal = [this] { return exec(); };
}

// Covers the queries that Mostra had no chance to give back, such as the one bound by
// MostraEmpresas when something throws before the run begins. The grids are children of the window
// and are deleted by the base class destructor, after this body, so the pointers are still valid
// here.
TFrSelServico::~TFrSelServico() {
    Libera({DBGrid1, DBGrid2, DBGrid3, DBGrid5, DBGrid6, DBGrid7, DBGrid8, DBGrid9, DBGrid10, DBGrid11, DBGrid12,
            DBGrid13, DBGrid14, DBGrid15});
}

// Runs at every show event, not just the first, so the status bar is written again each time the
// window appears. Protege keeps a failed query from escaping into the event loop, and the window
// still opens.
void TFrSelServico::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Protege([this] { FormActivate(); });
}

// ================================================================ entries

int TFrSelServico::Mostra() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    // The flag is added to the current state, so the other state flags are kept.
    setWindowState(windowState() | Qt::WindowMaximized);
    const int resultado = MostraModal ? MostraModal() : exec();
    // However the run ended (the frame's close included), no grid keeps its
    // pooled query.
    Libera({DBGrid1, DBGrid2, DBGrid3, DBGrid5, DBGrid6, DBGrid7, DBGrid8, DBGrid9, DBGrid10, DBGrid11, DBGrid12,
            DBGrid13, DBGrid14, DBGrid15});
    return resultado;
}

// Runs the main path and saves the result. With ModoSelecao false, BitBtn6Click has already made
// the folders and copied the choice into servico by the time it accepts, so what is written to the
// ini here is the new service. Any other ending returns false and writes nothing.
bool TFrSelServico::Execute() {
    ModoSelecao = false;
    setWindowTitle(Rotinasgerais::TextoVersao());
    // The companies are bound before the window is shown, so a failing query reaches the caller as
    // an exception and no empty window opens.
    IniciaSelecao();
    if (Mostra() != QDialog::Accepted) return false;
    servico.SalvaIniServico(IniAplicacao);
    return true;
}

// Runs the service-order path. ModoSelecao is set to false here as well, and the choice is copied
// into servico by BitBtn15Click before the run ends as accepted.
bool TFrSelServico::ExecutaViaOs() {
    ModoSelecao = false;
    setWindowTitle(Rotinasgerais::TextoVersao());
    // The width of 0 tells Liga to leave the columns of this grid as they are.
    Liga(DBGrid7, consultas().CsOsImportOs(QString()), 0);
    PageControl1->setActivePage(TabSheet8);
    // The inner page has to be set as well as the outer one, because a previous run may have ended
    // on a later step, such as the confirmation.
    PageControlTab8->setActivePage(TabSheet8_1);
    if (Mostra() != QDialog::Accepted) return false;
    servico.SalvaIniServico(IniAplicacao);
    return true;
}

// Lets the user choose a service without making it the current one. ModoSelecao makes BitBtn6Click
// skip the folders and the copy into servico, and the choice is handed back by value. A cancelled
// run gives a default-built TInfServico, so the caller must be ready for one without a company.
TInfServico TFrSelServico::SelecionaServico() {
    ModoSelecao = true;
    setWindowTitle(Rotinasgerais::TextoVersao());
    int resultado = QDialog::Rejected;
    // The flag must not stay set after a failure: a later confirmation would then close the window
    // as accepted without changing servico. The exception itself goes on to the caller.
    try {
        MostraEmpresas(QString());
        PageControl1->setActivePage(TabSheet1);
        resultado = Mostra();
    } catch (...) {
        ModoSelecao = false;
        throw;
    }
    ModoSelecao = false;
    if (resultado == QDialog::Accepted) return ServicoEscolhido;
    return TInfServico();
}

// ====================================================== window operations

void TFrSelServico::Libera(std::initializer_list<ui::DBGrid*> grades) {
    // Null pointers are skipped, so the full list of grids can be passed whether or not each one
    // was built. A grid may come here twice in one run: BitBtn6Click releases DBGrid1 and Mostra
    // releases it again after the window has closed.
    for (ui::DBGrid* g : grades)
        if (g) consulta::QueryPool::LiberaGrade(g);
}

// The data source comes first, because the limit applies to the columns the grid has once it is
// bound. A larguraMaxima of 0 or less means no limit. The grid's former query is not given back
// here; the caller does that with Libera beforehand.
void TFrSelServico::Liga(ui::DBGrid* grade, ui::DataSource* ds, int larguraMaxima) {
    grade->setDataSource(ds);
    if (larguraMaxima > 0) Rotinasgerais::LimitaLarguraColsDBGrid(grade, larguraMaxima);
}

void TFrSelServico::IniciaSelecao() {
    MostraEmpresas(QString());
    PageControl1->setActivePage(TabSheet1);
}

// Also serves the sort by a column: ordem is then the name of a field, and it is empty when a run
// starts. The old query goes back to the pool before the new one is asked for, so the grid never
// holds two.
void TFrSelServico::MostraEmpresas(const QString& ordem) {
    Libera({DBGrid1});
    Liga(DBGrid1, consultas().CsAuditEmpresas(ordem), 200);
}

// Same order as in MostraEmpresas: release first, then bind. Choosing a second company after going
// back therefore replaces the list of the first.
void TFrSelServico::MostraEstabelecimentos(const QString& codEmpresa) {
    Libera({DBGrid2});
    Liga(DBGrid2, consultas().CsAuditEstabEmpresa(codEmpresa, QString()), 200);
}

void TFrSelServico::MostraExercicios(const QString& codEstab, const QString& ordem) {
    Libera({DBGrid3});
    Liga(DBGrid3, consultas().CsExerciciosEstab(codEstab, ordem), 200);
}

// Writes the server and the database path into the status bar, asking the query module anew each
// time.
void TFrSelServico::FormActivate() {
    // The search stops at direct children, so a label nested inside another widget of the bar
    // can't shift the two positions used below.
    auto paineis = StatusBar1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // With fewer than two labels the bar is left as it is, instead of indexing past the end of the
    // list.
    if (paineis.size() < 2) return;
    paineis[0]->setText(text::TextoParaJanela(consultas().ServidorBancoApl()));
    paineis[1]->setText(text::TextoParaJanela(consultas().NomeBancoApl()));
}

// ============================================================== main path

void TFrSelServico::DBGrid1DblClick() {
    fb::Query& q = LinhaEscolhida(DBGrid1, QStringLiteral("CODIGO"));
    // Clearing comes after the row has been checked and before the company is loaded. A double
    // click without a row thus leaves the earlier choice alone, while a new company never keeps
    // the establishment or exercise of the one before it.
    ServicoEscolhido.Limpa();
    ServicoEscolhido.CarregaEmpresa(q);
    const QString codigo = q.FieldByName(QStringLiteral("CODIGO")).AsString();
    LabelEmpCodigo2->setText(text::TextoParaJanela(codigo));
    LabelEmpNome2->setText(text::TextoParaJanela(q.FieldByName(QStringLiteral("NOME")).AsString()));
    LabelEmpFantasia2->setText(text::TextoParaJanela(q.FieldByName(QStringLiteral("FANTASIA")).AsString()));
    // The list is bound before the page changes. If the query fails, the exception leaves the user
    // on the companies page.
    MostraEstabelecimentos(codigo);
    PageControl1->setActivePage(TabSheet2);
}

// Sorts the companies by the field of the clicked column. Columns count from 0: with three columns
// 0 to 2 are accepted, and 3 or a negative number is ignored, as is a click on a grid without a
// data source.
void TFrSelServico::DBGrid1TitleClick(int coluna) {
    if (!DBGrid1->dataSource() || coluna < 0 || coluna >= DBGrid1->ColumnCount()) return;
    MostraEmpresas(DBGrid1->Column(coluna).FieldName());
}

void TFrSelServico::DBGrid2DblClick() {
    fb::Query& q = LinhaEscolhida(DBGrid2, QStringLiteral("CODIGO"));
    // There is no clearing here, since that would drop the company loaded on the page before.
    // Another choice after going back loads the new establishment over the old one.
    ServicoEscolhido.CarregaEstab(q);
    // The company's values come from the current row of DBGrid1, which stays bound while the later
    // pages are open. Releasing it when page 2 opens would leave these three labels empty, because
    // CampoAtual returns an empty text for a grid without a query.
    LabelEmpCodigo3->setText(text::TextoParaJanela(CampoAtual(DBGrid1, QStringLiteral("CODIGO"))));
    LabelEmpNome3->setText(text::TextoParaJanela(CampoAtual(DBGrid1, QStringLiteral("NOME"))));
    LabelEmpFantasia3->setText(text::TextoParaJanela(CampoAtual(DBGrid1, QStringLiteral("FANTASIA"))));
    LabelEstCodigo3->setText(text::TextoParaJanela(q.FieldByName(QStringLiteral("CODIGO")).AsString()));
    LabelEstNome3->setText(text::TextoParaJanela(q.FieldByName(QStringLiteral("NOME")).AsString()));
    // The address is put together by ServicoEscolhido, not read from the row, so CarregaEstab must
    // already have run.
    LabelEstEndereco3->setText(text::TextoParaJanela(ServicoEscolhido.TextoEnderecoEstab()));
    LabelEstCnpj3->setText(
        text::TextoParaJanela(Rotinasgerais::FormataCnpj(q.FieldByName(QStringLiteral("CNPJ")).AsString())));
    LabelEstInscricao3->setText(text::TextoParaJanela(q.FieldByName(QStringLiteral("INSCRICAO")).AsString()));
    MostraExercicios(q.FieldByName(QStringLiteral("CODIGO")).AsString(), QString());
    PageControl1->setActivePage(TabSheet3);
}

void TFrSelServico::DBGrid3DblClick() {
    fb::Query& q = LinhaEscolhida(DBGrid3, QStringLiteral("CODIGO"));
    ServicoEscolhido.CarregaExercicio(q);
    // A reference into ServicoEscolhido, not a copy: the queries and labels below see the
    // establishment exactly as the choice holds it.
    const TInfEstab& estab = ServicoEscolhido.Estab;
    ServicoEscolhido.AtribuiPeriodoAnos(consultas().StringPeriodoAnos(estab.CODIGO));
    // An establishment without a registration number has no service order.
    const bool temOrdens = Geralbrevanton::InscricaoNumerica(estab.INSCRICAOESTADUAL);
    // Both orders are assigned in either case. If the user goes back from an establishment that
    // had orders and picks one without a numeric registration, the default-built values replace
    // the orders of the first.
    ServicoEscolhido.OrdServ1 = temOrdens ? consultas().ObtemOrdemServico(estab.INSCRICAOESTADUAL) : TInfOrdServ1();
    ServicoEscolhido.OrdServ2 = temOrdens ? consultas().ObtemOrdemServico_2(estab.INSCRICAOESTADUAL) : TInfOrdServ2();

    const TInfEmpresa& emp = ServicoEscolhido.Empresa;
    LabelEmpCodigo4->setText(text::TextoParaJanela(emp.codigo));
    LabelEmpNome4->setText(text::TextoParaJanela(emp.nome));
    LabelEmpFantasia4->setText(text::TextoParaJanela(emp.fantasia));
    LabelEstCodigo4->setText(text::TextoParaJanela(estab.CODIGO));
    LabelEstNome4->setText(text::TextoParaJanela(estab.NOME));
    LabelEstEndereco4->setText(text::TextoParaJanela(estab.TextoEndereco()));
    LabelEstCnpj4->setText(text::TextoParaJanela(Rotinasgerais::FormataCnpj(estab.CNPJ)));
    LabelEstInscricao4->setText(text::TextoParaJanela(estab.INSCRICAOESTADUAL));
    const TInfExerc& exerc = ServicoEscolhido.Exerc;
    LabelExeCodigo4->setText(QString::number(exerc.CODIGO));
    LabelExeDescricao4->setText(text::TextoParaJanela(exerc.DESCRICAO));
    LabelExeInicio4->setText(text::TextoParaJanela(exerc.DATAINICIO));
    LabelExeFim4->setText(text::TextoParaJanela(exerc.DATAFIM));
    // The page changes last, after every query above has succeeded, so the confirmation never
    // appears half filled.
    PageControl1->setActivePage(TabSheet4);
}

// Confirms the main path. Any exception before the final done leaves the window open on this page,
// so the user can go back and choose again.
void TFrSelServico::BitBtn6Click() {
    if (!ModoSelecao) {
        // The folders are worked out and made from the choice first: an
        // exercise without a start date fails here and the current service
        // stays as it was.
        const QString pastaEmpresa = ServicoEscolhido.PastaEmpresa();
        // Both paths are worked out before either folder is made, so a choice that has no valid
        // exercise folder doesn't leave a new company folder behind.
        const QString pastaExercicio = ServicoEscolhido.PastaExercicio();
        // The company's folder comes first, then the exercise's. One that exists is accepted as it
        // is; if the second can't be made, the first stays on disk, but servico is not touched.
        for (const QString& pasta : {pastaEmpresa, pastaExercicio})
            if (!Rotinasgerais::ExisteDiretorio(pasta) && !Rotinasgerais::CriaDiretorio(pasta))
                throw Rotinasgerais::Erro(QStringLiteral("não foi possível criar a pasta ") + pasta);
        servico.Copia(ServicoEscolhido);
    }
    // The grids can be let go now because the choice lives in ServicoEscolhido and no longer
    // depends on their rows.
    Libera({DBGrid1, DBGrid2, DBGrid3});
    done(QDialog::Accepted);
}

// Going back from the first page leaves the window: the run ends as rejected, and the entry method
// saves nothing.
void TFrSelServico::Button17Click() {
    Libera({DBGrid1});
    done(QDialog::Rejected);
}

// Gives back just the query of the page being left. DBGrid1 is still bound, so the companies
// reappear without a new query.
void TFrSelServico::Button16Click() {
    Libera({DBGrid2});
    PageControl1->setActivePage(TabSheet1);
}

void TFrSelServico::Button15Click() {
    Libera({DBGrid3});
    PageControl1->setActivePage(TabSheet2);
}

// Nothing is released, because the confirmation page has no query of its own. DBGrid3 is still
// bound, and another exercise can be chosen at once.
void TFrSelServico::Button19Click() { PageControl1->setActivePage(TabSheet3); }

// ================================================== service-order path

void TFrSelServico::DBGrid7DblClick() {
    fb::Query& q = LinhaEscolhida(DBGrid7, QStringLiteral("NUMERO"));
    // The import code and the order number are passed together to the three queries below, which
    // list the companies, roteiros and auditors of this order. Both are copied out of the row
    // first.
    const QString lote = q.FieldByName(QStringLiteral("CODIGOIMP")).AsString();
    const QString numero = q.FieldByName(QStringLiteral("NUMERO")).AsString();
    LabelOsCodigoImp->setText(text::TextoParaJanela(lote));
    LabelOsData->setText(text::TextoParaJanela(q.FieldByName(QStringLiteral("DATA")).AsString()));
    LabelOsNumero->setText(text::TextoParaJanela(numero));
    LabelOsInicio->setText(text::TextoParaJanela(q.FieldByName(QStringLiteral("PERIODO_INI")).AsString()));
    LabelOsFim->setText(text::TextoParaJanela(q.FieldByName(QStringLiteral("PERIODO_FIM")).AsString()));
    LabelOsCampo1->setText(text::TextoParaJanela(q.FieldByName(QStringLiteral("CAMPO1")).AsString()));
    LabelOsCampo2->setText(text::TextoParaJanela(q.FieldByName(QStringLiteral("CAMPO2")).AsString()));
    // The three lists depend on the same order, so they are released and bound together; leaving
    // one out would show the rows of the previous order beside the new ones.
    Libera({DBGrid8, DBGrid12, DBGrid13});
    Liga(DBGrid8, consultas().CsOsImportOsEmpresas(lote, numero, QString()), 300);
    Liga(DBGrid12, consultas().CsOsImportRoteirosSugeridos(lote, numero, QString()), 250);
    Liga(DBGrid13, consultas().CsOsImportAuditoresOs(lote, numero, QString()), 250);
    // The user may have left the auditors in front on an earlier visit. The companies are brought
    // back because the next step is a double click on DBGrid8.
    PageControlTab8_2->setActivePageIndex(0);
    PageControlTab8->setActivePage(TabSheet8_2);
}

void TFrSelServico::DBGrid8DblClick() {
    fb::Query& q = LinhaEscolhida(DBGrid8, QStringLiteral("OS"));
    // ServicoEscolhido is shared with the main path, so it is cleared here as in DBGrid1DblClick:
    // whatever an earlier choice left in it must not mix with this company.
    ServicoEscolhido.Limpa();
    ServicoEscolhido.CarregaEmpresaPorCnpj(q);
    Libera({DBGrid9});
    Liga(DBGrid9, consultas().CsAuditEstabEmpresa(q.FieldByName(QStringLiteral("CNPJ")).AsString(), QString()), 300);
    PageControlTab8->setActivePage(TabSheet8_3);
}

void TFrSelServico::DBGrid9DblClick() {
    fb::Query& q = LinhaEscolhida(DBGrid9, QStringLiteral("CODIGO"));
    // Adds the establishment to the company already loaded by DBGrid8DblClick, so the steps of
    // this path have to run in page order.
    ServicoEscolhido.CarregaEstab(q);
    Libera({DBGrid10});
    Liga(DBGrid10, consultas().CsExerciciosEstab(q.FieldByName(QStringLiteral("CODIGO")).AsString(), QString()), 200);
    PageControlTab8->setActivePage(TabSheet8_4);
}

void TFrSelServico::DBGrid10DblClick() {
    fb::Query& q = LinhaEscolhida(DBGrid10, QStringLiteral("CODIGO"));
    ServicoEscolhido.CarregaExercicio(q);
    // Must follow CarregaExercicio: the table is filled from ServicoEscolhido, so the exercise has
    // to be in it before the user is asked to confirm.
    ServicoEscolhido.MostraEmGrade(StringGrid3);
    PageControlTab8->setActivePage(TabSheet8_5);
}

// Confirms the service-order path. ModoSelecao isn't tested here: ExecutaViaOs, which opens this
// page, sets it to false, while SelecionaServico starts on the companies page.
void TFrSelServico::BitBtn15Click() {
    // The company folder first: the current service changes only once it exists.
    const QString pastaEmpresa = ServicoEscolhido.PastaEmpresa();
    if (!Rotinasgerais::ExisteDiretorio(pastaEmpresa) && !Rotinasgerais::CriaDiretorio(pastaEmpresa))
        throw Rotinasgerais::Erro(QStringLiteral("não foi possível criar a pasta ") + pastaEmpresa);
    servico.Copia(ServicoEscolhido);
    // All six grids of this path are released together, since each earlier step kept its query
    // open for the way back.
    Libera({DBGrid10, DBGrid9, DBGrid8, DBGrid12, DBGrid13, DBGrid7});
    done(QDialog::Accepted);
}

// The first step of this path, so returning from it ends the run as rejected, as Button17Click
// does on the main path.
void TFrSelServico::BitBtn9Click() {
    Libera({DBGrid7});
    done(QDialog::Rejected);
}

// Gives back the three lists of the chosen order. DBGrid7 keeps its query, so the orders are still
// there to choose from.
void TFrSelServico::BitBtn12Click() {
    Libera({DBGrid8, DBGrid12, DBGrid13});
    PageControlTab8->setActivePage(TabSheet8_1);
}

void TFrSelServico::BitBtn13Click() {
    Libera({DBGrid9});
    PageControlTab8->setActivePage(TabSheet8_2);
}

// The establishments in DBGrid9 stay bound. The exercise list is made anew by the next double
// click there, because it depends on the establishment.
void TFrSelServico::BitBtn14Click() {
    Libera({DBGrid10});
    PageControlTab8->setActivePage(TabSheet8_3);
}

// StringGrid3 needs no release, and DBGrid10 still shows its exercises; a new double click there
// fills the table again.
void TFrSelServico::BitBtn16Click() { PageControlTab8->setActivePage(TabSheet8_4); }
