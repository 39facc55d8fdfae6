// Tabs 5_9 to 5_11 of the audit register window's company MVA tables: the
// items of one validity and the subitems of one of them, the NCM rows of a
// validity's items (added and deleted after the query module's question)
// and every NCM row of every validity.

#include "registers/TFrCadastros.h"
#include "registers/TFrCadastrosMvaComum.h"

#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using registros::ErroCadastro;

namespace {

// Lets the handlers call the query module in a single expression: a null pointer becomes an
// ErroCadastro here.
Tdmarquivos& Modulo() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& rotulo) {
    auto* b = new QPushButton(rotulo, pai);
    b->setObjectName(QLatin1String(nome));
    // With auto-default off, Enter typed in the NCM edit of tab 5_10 clicks none of these buttons.
    b->setAutoDefault(false);
    return b;
}

ui::DBGrid* Grade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    return g;
}

// Gives the grid's query only when it stands on a row. Null covers no grid, no data source, a
// closed or empty list and a cursor past the last row, so callers need a single test.
fb::Query* Dados(ui::DBGrid* g) {
    fb::Query* q = g && g->dataSource() ? g->DataSet() : nullptr;
    return q && q->Active() && !q->IsEmpty() && !q->Eof() ? q : nullptr;
}

// Returns an empty text both when there is no current row and when the field itself is empty. The
// handlers refuse on isEmpty(), which covers the two cases together.
QString Campo(ui::DBGrid* g, const char* campo) {
    fb::Query* q = Dados(g);
    return q ? std::as_const(*q).FieldByName(QLatin1String(campo)).AsString() : QString();
}

// Binds a grid to a new list, on its first row, columns narrowed.
void Liga(ui::DBGrid* g, ui::DataSource* ds, int largura) {
    // The former list is released before the new one is bound. The caller has already built ds by
    // then, since arguments are evaluated before the call, so an error while building it leaves
    // the grid as it was.
    Modulo().LiberaGrade(g);
    g->setDataSource(ds);
    if (fb::Query* q = g->DataSet(); q && q->Active()) q->First();
    Rotinasgerais::LimitaLarguraColsDBGrid(g, largura);
}

// Reopens a grid's list and comes back to the same row, found by its key
// (the row now at its position, or the last, when it is gone), and to the
// same column.
void Reabre(ui::DBGrid* g, const char* chave, const std::function<void()>& abre) {
    // Column, position and key are all read before abre runs, because abre binds a new list and
    // moves to its first row.
    const int coluna = g->SelectedIndex();
    fb::Query* antes = Dados(g);
    // Zero stands for no row before, and the test on posicao below then leaves the cursor on the
    // first row.
    const int posicao = antes ? antes->RecNo() : 0;
    const QString valor = antes ? std::as_const(*antes).FieldByName(QLatin1String(chave)).AsString() : QString();
    abre();
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    // Locate does the moving when the key is found, and the whole condition is then false. Only a
    // missing or empty key leads to the fallback by position.
    if (q && q->Active() && !q->IsEmpty() && posicao > 0 &&
        !(!valor.isEmpty() && q->Locate(QLatin1String(chave), QVariant(valor))))
        q->setRecNo(std::min(posicao, q->RecordCount()));
    g->setSelectedIndex(coluna);
}

}  // namespace

// Builds the three tabs and keeps their controls in members, then connects everything at the end.
// It must run before any of the opening methods, which use those grids and labels untested.
void TFrCadastros::MontaNcmsVigenciaMva() {
    ui::PageControl* pc5 = Controle(QStringLiteral("PageControlTab5"));
    // Filled tab by tab and connected in one loop further down; a button that is not entered here
    // needs its own connect, as b10 has.
    std::vector<std::pair<QPushButton*, void (TFrCadastros::*)()>> acoes;

    // Tab 5_9: the items of the validity and the subitems of one item.
    TabSheet5_9 = new QWidget;
    TabSheet5_9->setObjectName(QStringLiteral("TabSheet5_9"));
    auto* l9 = new QVBoxLayout(TabSheet5_9);
    auto* pc9 = new ui::PageControl(TabSheet5_9);
    pc9->setObjectName(QStringLiteral("PageControlTab5_9"));
    l9->addWidget(pc9, 1);
    TabSheet5_9_1 = new QWidget;
    TabSheet5_9_1->setObjectName(QStringLiteral("TabSheet5_9_1"));
    auto* l91 = new QVBoxLayout(TabSheet5_9_1);
    l91->addWidget(new QLabel(QString::fromUtf8("ÍTENS DA VIGÊNCIA ATUAL"), TabSheet5_9_1));
    auto* b91 = new QHBoxLayout;
    QPushButton* b158 = Botao(TabSheet5_9_1, "BitBtn158", QStringLiteral("&Retornar"));
    QPushButton* b82 = Botao(TabSheet5_9_1, "Button82", QString::fromUtf8("Ver Sub ítens"));
    b91->addWidget(b158);
    b91->addWidget(b82);
    b91->addStretch();
    l91->addLayout(b91);
    DBGrid85 = Grade(TabSheet5_9_1, "DBGrid85");
    l91->addWidget(DBGrid85, 1);
    pc9->addPage(TabSheet5_9_1, QStringLiteral("TabSheet5_9_1"));
    TabSheet5_9_2 = new QWidget;
    TabSheet5_9_2->setObjectName(QStringLiteral("TabSheet5_9_2"));
    auto* l92 = new QVBoxLayout(TabSheet5_9_2);
    l92->addWidget(new QLabel(QString::fromUtf8("SUBÍTENS DO ÍTEM ATUALMENTE SELECIONADO"), TabSheet5_9_2));
    // The prefix ends in an underscore because CaixaVigencia appends 1 to 4 directly: the names
    // read LabelVigenciaSubitens92_1 and so on, not 921.
    l92->addWidget(
        cadastrosmva::CaixaVigencia(TabSheet5_9_2, VigenciaSubitens92, QStringLiteral("LabelVigenciaSubitens92_")));
    QPushButton* b10 = Botao(TabSheet5_9_2, "BitBtn10", QStringLiteral("&Retornar"));
    l92->addWidget(b10, 0, Qt::AlignLeft);
    DBGrid87 = Grade(TabSheet5_9_2, "DBGrid87");
    l92->addWidget(DBGrid87, 1);
    pc9->addPage(TabSheet5_9_2, QStringLiteral("TabSheet5_9_2"));
    pc5->addPage(TabSheet5_9, QStringLiteral("TabSheet5_9"));
    acoes.insert(acoes.end(), {{b158, &TFrCadastros::BitBtn158Click}, {b82, &TFrCadastros::Button82Click}});
    // The window's general return.
    connect(b10, &QPushButton::clicked, this, [this] { done(2); });

    // Tab 5_10: the NCM rows of the validity's items.
    TabSheet5_10 = new QWidget;
    TabSheet5_10->setObjectName(QStringLiteral("TabSheet5_10"));
    auto* l10 = new QVBoxLayout(TabSheet5_10);
    l10->addWidget(new QLabel(QStringLiteral("NCM's DA VIGÊNCIA ATUAL"), TabSheet5_10));
    // The labels land in VigenciaNcms, which AbreNcmsVigenciaMva fills from the validity row at
    // each opening.
    l10->addWidget(cadastrosmva::CaixaVigencia(TabSheet5_10, VigenciaNcms, QStringLiteral("LabelVigenciaNcms10_")));
    auto* caixa = new QGroupBox(QString::fromUtf8(" NCM do Ítem Atual  "), TabSheet5_10);
    auto* lc = new QHBoxLayout(caixa);
    EditNcmVigenciaMva = new QLineEdit(caixa);
    EditNcmVigenciaMva->setObjectName(QStringLiteral("EditNcmVigenciaMva"));
    lc->addWidget(EditNcmVigenciaMva, 1);
    QPushButton* b274 = Botao(caixa, "Button274", QStringLiteral("&Adiciona"));
    QPushButton* b275 = Botao(caixa, "Button275", QStringLiteral("Altera"));
    b275->setEnabled(false);  // no action
    QPushButton* b276 = Botao(caixa, "Button276", QStringLiteral("Apaga"));
    QPushButton* b234 = Botao(caixa, "Button234", QStringLiteral("Consulta NCM"));
    for (QPushButton* b : {b274, b275, b276, b234}) lc->addWidget(b);
    l10->addWidget(caixa);
    QPushButton* b161 = Botao(TabSheet5_10, "BitBtn161", QStringLiteral("&Retornar"));
    l10->addWidget(b161, 0, Qt::AlignLeft);
    DBGrid88 = Grade(TabSheet5_10, "DBGrid88");
    l10->addWidget(DBGrid88, 1);
    pc5->addPage(TabSheet5_10, QStringLiteral("TabSheet5_10"));
    acoes.insert(acoes.end(), {{b274, &TFrCadastros::Button274Click},
                               {b276, &TFrCadastros::Button276Click},
                               {b234, &TFrCadastros::Button234Click},
                               {b161, &TFrCadastros::BitBtn161Click}});

    // Tab 5_11: every NCM row.
    TabSheet5_11 = new QWidget;
    TabSheet5_11->setObjectName(QStringLiteral("TabSheet5_11"));
    auto* l11 = new QVBoxLayout(TabSheet5_11);
    l11->addWidget(new QLabel(QStringLiteral("NCM's DE TODAS AS VIGÊNCIAS"), TabSheet5_11));
    auto* b11 = new QHBoxLayout;
    QPushButton* b162 = Botao(TabSheet5_11, "BitBtn162", QStringLiteral("&Retornar"));
    QPushButton* b235 = Botao(TabSheet5_11, "Button235", QStringLiteral("Consulta NCM"));
    b11->addWidget(b162);
    b11->addWidget(b235);
    b11->addStretch();
    l11->addLayout(b11);
    DBGrid89 = Grade(TabSheet5_11, "DBGrid89");
    l11->addWidget(DBGrid89, 1);
    pc5->addPage(TabSheet5_11, QStringLiteral("TabSheet5_11"));
    acoes.insert(acoes.end(), {{b162, &TFrCadastros::BitBtn162Click}, {b235, &TFrCadastros::Button235Click}});

    for (const auto& [b, acao] : acoes) {
        // Copied out of the structured binding, which a lambda cannot capture portably before
        // C++20. A reference would also dangle, as the vector is gone once this method returns.
        const auto a = acao;
        // A refusal is thrown as ErroCadastro, and exceptions must not leave a Qt slot, hence the
        // wrapper around each handler.
        connect(b, &QPushButton::clicked, this, [this, a] { registros::ExecutaTratando([this, a] { (this->*a)(); }); });
    }
    // Title handlers take the clicked column's index and therefore need a table of their own type.
    const std::pair<ui::DBGrid*, void (TFrCadastros::*)(int)> titulos[] = {
        {DBGrid85, &TFrCadastros::DBGrid85TitleClick},
        {DBGrid88, &TFrCadastros::DBGrid88TitleClick},
        {DBGrid89, &TFrCadastros::DBGrid89TitleClick}};
    for (const auto& [g, acao] : titulos) {
        const auto a = acao;
        connect(g, &ui::DBGrid::titleClicked, this,
                [this, a](int c) { registros::ExecutaTratando([this, a, c] { (this->*a)(c); }); });
    }
    // The signal's model index is dropped: DBGrid85DblClick works on the current row of the query,
    // whichever cell was hit.
    connect(DBGrid85, &QAbstractItemView::doubleClicked, this,
            [this] { registros::ExecutaTratando([this] { DBGrid85DblClick(); }); });
}

// ------------------------------------------------------ items of a validity

void TFrCadastros::Button226Click() { AbreItensMvaDaVigencia(1, QString()); }
void TFrCadastros::Button225Click() { AbreNcmsVigenciaMva(1, QString()); }
// Needs no validity row, unlike the two handlers above it, since this list spans all validities.
void TFrCadastros::Button227Click() { AbreNcmsTodos(1, QString()); }

// Lists the items of the validity current in DBGrid44. That row is read again at every opening,
// reopening after a sort included, so DBGrid44 has to keep its list while this tab is in use.
void TFrCadastros::AbreItensMvaDaVigencia(int modo, const QString& ordem) {
    const QString vigencia = CodigoAtual(DBGrid44);
    if (vigencia.isEmpty()) throw ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    // Set only after the row check, so a refused opening leaves the former mode in place.
    // AbreNcmsVigenciaMva writes the same member.
    ModoNcmsVigencia = modo;
    Liga(DBGrid85, Modulo().CsItensMvaDaVigencia(vigencia, ordem), 150);
    PageControl1->setActivePage(PageControl1->pageByName(QStringLiteral("TabSheet5")));
    Controle(QStringLiteral("PageControlTab5"))->setActivePage(TabSheet5_9);
    // An earlier visit may have left the inner control on the subitems page, so the items page is
    // chosen explicitly.
    Controle(QStringLiteral("PageControlTab5_9"))->setActivePage(TabSheet5_9_1);
}

void TFrCadastros::ReabreItensMvaDaVigencia(const QString& ordem) {
    // This list carries its row key in CODIGO_ITEM, while the lists of tabs 5_10 and 5_11 are
    // searched by CODIGO.
    Reabre(DBGrid85, "CODIGO_ITEM", [&] { AbreItensMvaDaVigencia(ModoNcmsVigencia, ordem); });
}

// The clicked column's field name becomes the order of the new list. Going through Reabre keeps
// the same item current, though its position may change with the sorting.
void TFrCadastros::DBGrid85TitleClick(int c) { ReabreItensMvaDaVigencia(DBGrid85->Column(c).FieldName()); }

void TFrCadastros::DBGrid85DblClick() {
    const QString item = Campo(DBGrid85, "CODIGO_ITEM");
    if (item.isEmpty()) throw ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    // Return mode 2 makes the Retornar button of tab 5_12 come back to this list instead of the
    // items page.
    AbreNcmsItemMva(2, item, QString());
}

void TFrCadastros::Button82Click() { AbreSubitensItemVigencia(QString()); }

// Works on the current row of DBGrid85, which stays bound meanwhile, so going back to the items
// page finds the list as it was.
void TFrCadastros::AbreSubitensItemVigencia(const QString& ordem) {
    const QString item = Campo(DBGrid85, "CODIGO_ITEM");
    if (item.isEmpty()) throw ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    Liga(DBGrid87, Modulo().CsSubitensMva(item, ordem), 500);
    // The validity of the list, as tab 5_10 shows it.
    cadastrosmva::MostraVigencia(VigenciaSubitens92, DBGrid44);
    // Only the inner control is switched, because the button that leads here sits on tab 5_9
    // itself.
    Controle(QStringLiteral("PageControlTab5_9"))->setActivePage(TabSheet5_9_2);
}

// Leaves DBGrid85 without its list; the items are read anew when the tab is next opened through
// AbreItensMvaDaVigencia.
void TFrCadastros::BitBtn158Click() {
    Modulo().LiberaGrade(DBGrid85);
    MostraPagina(PaginaVigenciasMva);
}

// ----------------------------------------------- NCM rows of a validity

void TFrCadastros::AbreNcmsVigenciaMva(int modo, const QString& ordem) {
    // CodigoAtual gives the validity's key, and an empty one is refused before the mode, the grid
    // or the visible tab changes.
    const QString vigencia = CodigoAtual(DBGrid44);
    if (vigencia.isEmpty()) throw ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    ModoNcmsVigencia = modo;
    Liga(DBGrid88, Modulo().CsNcmsItemMva(vigencia, ordem), 150);
    // Filled from the same DBGrid44 row that supplied the key, so box and list show the same
    // validity.
    cadastrosmva::MostraVigencia(VigenciaNcms, DBGrid44);
    PageControl1->setActivePage(PageControl1->pageByName(QStringLiteral("TabSheet5")));
    Controle(QStringLiteral("PageControlTab5"))->setActivePage(TabSheet5_10);
}

// Hands the stored mode back in and returns to the former row by CODIGO, or by position when that
// row is gone.
void TFrCadastros::ReabreNcmsVigenciaMva(const QString& ordem) {
    Reabre(DBGrid88, "CODIGO", [&] { AbreNcmsVigenciaMva(ModoNcmsVigencia, ordem); });
}

void TFrCadastros::DBGrid88TitleClick(int c) { AbreNcmsVigenciaMva(1, DBGrid88->Column(c).FieldName()); }

void TFrCadastros::Button274Click() {
    // The new NCM joins the item that owns the current row, so CODITEM is read here and not the
    // row's own CODIGO.
    const QString item = Campo(DBGrid88, "CODITEM");
    if (item.isEmpty()) throw ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    // Checked before the query module is called, so a blank or overlong code never gets as far as
    // its question.
    const QString ncm = cadastrosmva::CodigoDigitado("NCM", EditNcmVigenciaMva->text());
    // A false result leaves list, row and typed text untouched. After a true one the reopened list
    // returns to the former row, not to the added one.
    if (Modulo().AdicionaNcmItemMva(item, ncm)) ReabreNcmsVigenciaMva(QString());
}

void TFrCadastros::Button276Click() {
    const QString codigo = Campo(DBGrid88, "CODIGO");
    if (codigo.isEmpty()) throw ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    // Both values are read from the row before it is deleted. Afterwards its key is missing from
    // the list and Reabre falls back to the position: deleting row 4 of 9 leaves the cursor on the
    // new row 4.
    if (Modulo().ExcluiNcmItemMva(codigo, Campo(DBGrid88, "NCM"))) ReabreNcmsVigenciaMva(QString());
}

void TFrCadastros::Button234Click() { cadastrosmva::ConsultaNcm(DBGrid88); }

// Releases the NCM list and goes back to the validities page, where another validity can be chosen
// for the next opening.
void TFrCadastros::BitBtn161Click() {
    Modulo().LiberaGrade(DBGrid88);
    MostraPagina(PaginaVigenciasMva);
}

// --------------------------------------------------------- every NCM row

void TFrCadastros::AbreNcmsTodos(int modo, const QString& ordem) {
    // This list has a mode member of its own, so opening it leaves ModoNcmsVigencia, used by tabs
    // 5_9 and 5_10, unchanged.
    ModoNcmsTodos = modo;
    // The order is the only argument: no validity filters this list, and so no row check comes
    // before it.
    Liga(DBGrid89, Modulo().CsTodosNcmsMva(ordem), 150);
    PageControl1->setActivePage(PageControl1->pageByName(QStringLiteral("TabSheet5")));
    Controle(QStringLiteral("PageControlTab5"))->setActivePage(TabSheet5_11);
}

void TFrCadastros::ReabreNcmsTodos(const QString& ordem) {
    // Row and column survive the new reading, with CODIGO as the key to search by.
    Reabre(DBGrid89, "CODIGO", [&] { AbreNcmsTodos(ModoNcmsTodos, ordem); });
}

// Sorts by the clicked column and stays on the same NCM row, wherever the new order puts it.
void TFrCadastros::DBGrid89TitleClick(int c) { ReabreNcmsTodos(DBGrid89->Column(c).FieldName()); }
void TFrCadastros::Button235Click() { cadastrosmva::ConsultaNcm(DBGrid89); }

// Drops the full list on leaving, so the next opening through AbreNcmsTodos reads it again.
void TFrCadastros::BitBtn162Click() {
    Modulo().LiberaGrade(DBGrid89);
    MostraPagina(PaginaVigenciasMva);
}
