/*
 * Runs a modal window with two pages, groups and the items of one group, and returns the item the
 * user picks. SelecionaItemVariaveis drives it: it fills the groups page, shows the window, reads
 * the chosen row and then releases both pages' data. A double click on a group loads its items
 * into DBGrid2, and one on an item accepts the dialog. The register page gets its database,
 * transaction, key numbering and deletion guard as callbacks that go to the global dmdbPranchelo.
 * The items query stays attached to DBGrid2 until the user goes back, another group is opened or
 * the window ends.
 */
#include "tools/structure/tooldb/TFrCadastros.h"

#include "common/QueryPool.h"
#include "common/Rotinasgerais.h"
#include "common/CadastroPagina.h"
#include "tools/structure/tooldb/TdmdbPranchelo.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

namespace pranchelo {

// Starts null, and the constructor does not set it; whoever creates the window assigns it.
TFrCadastros* FrCadastros = nullptr;

namespace {

// Shared by the groups page's definition and by AbreItensVariaveis, so both refuse a missing row
// with the same words.
const QString kSemLinha = QStringLiteral("tabela vazia ou nenhum registro selecionado");

// Describes the groups page to the general register page: table, column, captions, object names
// and query. The entries of cabecalhos, rotulosOk and rotulosDesiste run in the same order (add,
// alter, delete, view), so a change to one list must keep its place in the others.
registros::Definicao DefinicaoGrupos() {
    registros::Definicao d;
    d.titulo = QStringLiteral("CONTEÚDO DE VARIAVEIS PRESERVADAS - GRUPOS");
    d.tabela = QStringLiteral("A_01VARIAVEIS_GR");
    d.colunas = {registros::Coluna{QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO:")}};
    d.forma = registros::Forma::C;
    d.comVer = true;
    // Any description is accepted, an empty one included.
    d.consistencia = false;
    d.larguraMaxima = 600;
    d.duploCliqueSoComLinhas = false;
    d.rotuloRetorna = QStringLiteral("&Retornar");
    d.cabecalhos = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA DADOS"), QStringLiteral("EXCLUI DADOS"),
                    QStringLiteral("CONSULTA DADOS")};
    d.rotulosOk = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA"), QStringLiteral("EXCLUI"),
                   QStringLiteral("CONSULTA")};
    d.rotulosDesiste = {QStringLiteral("Desiste"), QStringLiteral("Desiste"), QStringLiteral("Desiste"),
                        QStringLiteral("Volta")};
    d.textoSemLinha = kSemLinha;
    d.nomePagina = QStringLiteral("TabSheet1_1");
    d.nomeGrade = QStringLiteral("DBGrid1");
    d.nomePainel = QStringLiteral("GroupBox1");
    d.nomeRetorna = QStringLiteral("BitBtn1");
    d.nomeAdiciona = QStringLiteral("Button1");
    d.nomeAltera = QStringLiteral("Button2");
    d.nomeExclui = QStringLiteral("Button3");
    d.nomeVer = QStringLiteral("Button4");
    d.nomeOk = QStringLiteral("BitBtn2");
    d.nomeDesiste = QStringLiteral("BitBtn3");
    d.textoErroPainel = QStringLiteral(
        "ERRO void __fastcall TFrCadastros::EditaDados_OpContVarGrupo( void ): valor do parâmetro operação (");
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA FrCadastros::BitBtn2Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadastros::BitBtn2: ");
    // The global is read when the query is run, not when the definition is built, so it must be
    // set by the time the page loads its rows.
    d.consulta = [](const QString& ordem) { return dmdbPranchelo->CsVariavPreserv_Gr(ordem); };
    return d;
}

}  // namespace

TFrCadastros::TFrCadastros(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrCadastros"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* l1 = new QVBoxLayout(TabSheet1);
    auto* titulo = new QLabel(QStringLiteral("CONTE3ÚDO DE VARIÁVEIS PRESERVADAS"), TabSheet1);
    titulo->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold;"));
    l1->addWidget(titulo);
    PageControlTab1 = new ui::PageControl(TabSheet1);
    PageControlTab1->setObjectName(QStringLiteral("PageControlTab1"));
    l1->addWidget(PageControlTab1, 1);
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));

    TabSheet1_1 = new registros::CadastroPagina(DefinicaoGrupos());
    TabSheet1_1->BotaoAdiciona->setText(QStringLiteral("Novo"));
    TabSheet1_1->BotaoAltera->setText(QStringLiteral("Altera"));
    TabSheet1_1->BotaoExclui->setText(QStringLiteral("Exclui"));
    if (TabSheet1_1->BotaoVer) TabSheet1_1->BotaoVer->setText(QStringLiteral("Ver"));
    // These callbacks look up dmdbPranchelo at each call, so the window can be built before the
    // data module exists. The database and transaction then come back null, while ProximoCodigo
    // and the guard below use the module without a test and need it present.
    TabSheet1_1->BancoDeDados = [] { return dmdbPranchelo ? &dmdbPranchelo->db : nullptr; };
    TabSheet1_1->Transacao = [] { return dmdbPranchelo ? &dmdbPranchelo->tr : nullptr; };
    TabSheet1_1->ProximoCodigo = [](const QString& tabela) { return dmdbPranchelo->ProximoCodigo(tabela); };
    // Gives 1 when the group still has subordinate records and 0 when it has none. The same test
    // serves both hooks, so the answer when the delete box opens and the later one follow one
    // rule.
    const auto guarda = [](const QString& chave) {
        return dmdbPranchelo->A_01VARIAVEIS_GR_TemRegSubord(chave) ? 1 : 0;
    };
    TabSheet1_1->MotivoNaoExcluirAoAbrir = guarda;
    TabSheet1_1->MotivoNaoExcluir = guarda;
    // Both levels are set, since the groups page lies in a page control that is itself a page of
    // another.
    TabSheet1_1->AtivaPagina = [this] {
        PageControl1->setActivePage(TabSheet1);
        PageControlTab1->setActivePageIndex(0);
    };
    PageControlTab1->addPage(TabSheet1_1, QStringLiteral("TabSheet1_1"));

    TabSheet41_2 = new QWidget;
    TabSheet41_2->setObjectName(QStringLiteral("TabSheet41_2"));
    auto* l2 = new QVBoxLayout(TabSheet41_2);
    auto* barra = new QHBoxLayout;
    BitBtn4 = new QPushButton(QStringLiteral("&Retornar"), TabSheet41_2);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->setAutoDefault(false);
    auto* rotuloItens = new QLabel(QStringLiteral("&Itens do grupo"), TabSheet41_2);
    barra->addWidget(BitBtn4);
    barra->addStretch();
    barra->addWidget(rotuloItens);
    DBGrid2 = new ui::DBGrid(TabSheet41_2);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    rotuloItens->setBuddy(DBGrid2);
    l2->addLayout(barra);
    l2->addWidget(DBGrid2, 1);
    // The order of addPage fixes the indexes used below: 0 is the groups page and 1 the items
    // page.
    PageControlTab1->addPage(TabSheet41_2, QStringLiteral("TabSheet41_2"));
    Rotinasgerais::EscondeAbas(PageControl1);
    Rotinasgerais::EscondeAbas(PageControlTab1);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    // The first panel takes the database path and the second the program folder; FormShow fills
    // them.
    const int larguras[] = {200, 1200};
    for (int i = 0; i < 2; ++i) {
        Panels[i] = new QLabel(status);
        Panels[i]->setFixedWidth(larguras[i]);
        status->addWidget(Panels[i]);
    }
    layout->addWidget(status);

    // An operation refused for want of a row leaves no box of an earlier
    // "Novo" open behind it.
    for (QPushButton* b : {TabSheet1_1->BotaoAltera, TabSheet1_1->BotaoExclui, TabSheet1_1->BotaoVer})
        if (b)
            connect(b, &QPushButton::clicked, this, [this] {
                if (TabSheet1_1->ChaveAtual().isEmpty()) TabSheet1_1->Painel->hide();
            });
    connect(TabSheet1_1, &registros::CadastroPagina::retorna, this, &QDialog::reject);
    connect(TabSheet1_1, &registros::CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { AbreItensVariaveis(QString()); }); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    // Accepts only with an open query that has rows, because Accepted makes SelecionaItemVariaveis
    // read the current item. A double click on an empty grid leaves the window open.
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] {
        fb::Query* q = DBGrid2->DataSet();
        if (q && q->Active() && !q->IsEmpty()) accept();
    });
    // Esc before any control: the groups page closes the window, the items
    // page goes back to the groups.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, [this] {
        if (PageControlTab1->ActivePage() == TabSheet41_2) BitBtn4Click();
        else reject();
    });
    // SelecionaItemVariaveis calls this instead of exec(), so a replacement must return
    // QDialog::Accepted for a choice to be read.
    MostraModal = [this] { return exec(); };
}

// The grid and the page are child widgets, deleted only later by the base class destructor, so
// both are still alive here and can give up their queries first.
TFrCadastros::~TFrCadastros() {
    consulta::QueryPool::LiberaGrade(DBGrid2);
    if (TabSheet1_1) TabSheet1_1->Libera();
}

// QDialog rejects on Esc by itself, which would close the window even from the items page. The key
// is swallowed here so that only the shortcut set in the constructor decides what Esc does.
void TFrCadastros::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void TFrCadastros::FormShow() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    // Without the data module the first panel keeps the text it had.
    if (dmdbPranchelo) Panels[0]->setText(text::TextoParaJanela(dmdbPranchelo->CaminhoBancoDeDados()));
    Panels[1]->setText(text::TextoParaJanela(Rotinasgerais::DiretorioAplicacao()));
}

void TFrCadastros::AbreGruposVariaveis(const QString& ordem) {
    // The box left open by an unfinished operation goes with the old rows.
    TabSheet1_1->Painel->hide();
    TabSheet1_1->PreparaTela(ordem);
}

void TFrCadastros::AbreItensVariaveis(const QString& ordem) {
    const QString codigo = TabSheet1_1->ChaveAtual();
    if (codigo.isEmpty()) {
        ui::dialogs().Message(kSemLinha);
        return;
    }
    // The previous group's query is released before the grid is given a new one. The page is
    // switched last, so if the query throws, the groups page stays in front.
    consulta::QueryPool::LiberaGrade(DBGrid2);
    DBGrid2->setDataSource(dmdbPranchelo->CsVariavPreserv_Itens(codigo, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid2, 150);
    PageControl1->setActivePage(TabSheet1);
    PageControlTab1->setActivePageIndex(1);
}

void TFrCadastros::BitBtn4Click() {
    consulta::QueryPool::LiberaGrade(DBGrid2);
    PageControl1->setActivePage(TabSheet1);
    PageControlTab1->setActivePageIndex(0);
}

// Builds the record from the items grid and, for the one-content layout, from the groups page as
// well. Without an open query or without rows it returns the record as constructed.
TCadPreservaVarItens TFrCadastros::ItemEscolhido() const {
    TCadPreservaVarItens item;
    fb::Query* q = DBGrid2->DataSet();
    if (!q || !q->Active() || q->IsEmpty()) return item;
    // A row of the thirty-content layout is read as it is.
    if (q->FieldIndex(QStringLiteral("CONTEUDO_VAR_01")) >= 0) {
        item.CarregaDados(*q);
        return item;
    }
    // Gathering the contents moves the query through all its rows, and that query is the one
    // behind the grid. The row is noted first and restored after, because CarregaDoGrupo reads the
    // chosen item from the current row. With three items and the second chosen, conteudos gets
    // three texts and the query returns to the second.
    const int linha = q->RecNo();
    QStringList conteudos;
    for (q->First(); !q->Eof(); q->Next()) conteudos << q->FieldByName(QStringLiteral("CONTEUDO_VAR")).AsString();
    q->setRecNo(linha);
    TCadPreservaVarGr grupo;
    // ok is set only when a group row was really read; otherwise the group goes on as constructed.
    if (fb::Query* g = TabSheet1_1->Dados(); g && g->Active() && !g->IsEmpty()) {
        grupo.CODIGO = g->FieldByName(QStringLiteral("CODIGO")).AsInteger();
        grupo.DESCRICAO = g->FieldByName(QStringLiteral("DESCRICAO")).AsString();
        grupo.ok = true;
    }
    item.CarregaDoGrupo(*q, conteudos, grupo);
    return item;
}

TCadPreservaVarItens TFrCadastros::SelecionaItemVariaveis() {
    TCadPreservaVarItens item;
    FormShow();
    AbreGruposVariaveis(QString());
    // The item must be read before the two releases below, since it comes from the grid's open
    // query. The releases run whether or not something was chosen.
    if (MostraModal() == QDialog::Accepted) item = ItemEscolhido();
    consulta::QueryPool::LiberaGrade(DBGrid2);
    TabSheet1_1->Libera();
    return item;
}

}  // namespace pranchelo
