// The items of one MVA vigency across its groups and subgroups (page 5_9 of
// the second application register window): sub-page 9_1 lists them, under a
// condition on one of the list's columns, and sub-page 9_3 the subitems of
// the current one.

#include "registers/TFrCadastrosApl2.h"
#include "registers/TFrCadastrosApl2Paginas.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "records/TFiltroItemMva1.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QHash>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace cadastrosapl2;
using T = TFrCadastrosApl2;

namespace {

// A null grid, a grid without a data source, a closed query and an empty result all give an empty
// string, so a caller cannot tell a missing row from a blank column and need not. The tests are
// ordered so that each pointer is checked before it is used.
QString CampoDaLinha(ui::DBGrid* g, const char* campo) {
    fb::Query* q = g && g->dataSource() ? g->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return QString();
    return std::as_const(*q).FieldByName(QLatin1String(campo)).AsString();
}

// Builds two columns, legend at the left and value label at the right, and hands the labels back
// through rotulos. The caller's array must hold at least as many pointers as there are legends,
// four in the calls below. Object names count from 1: index 0 under the prefix LabelVigenciaItens
// is LabelVigenciaItens1.
QGroupBox* Caixa(QWidget* pai, const QString& titulo, const QStringList& legendas, QLabel** rotulos,
                 const QString& prefixo) {
    auto* g = new QGroupBox(titulo, pai);
    auto* grade = new QGridLayout(g);
    for (int i = 0; i < legendas.size(); ++i) {
        grade->addWidget(new QLabel(legendas[i], g), i, 0);
        rotulos[i] = new QLabel(g);
        rotulos[i]->setObjectName(prefixo + QString::number(i + 1));
        grade->addWidget(rotulos[i], i, 1);
    }
    return g;
}

// The QVBoxLayout constructor installs itself on the sheet, which is why the page builders can
// fetch it back with a qobject_cast of layout() and use the result without a null test. Replacing
// the layout type here would break those casts.
QWidget* Folha(ui::PageControl* controle, const char* nome) {
    auto* f = new QWidget;
    f->setObjectName(QLatin1String(nome));
    new QVBoxLayout(f);
    controle->addPage(f, QLatin1String(nome));
    return f;
}

// Legend i stands beside column i of the campos array in MostraVigencia, so the two lists must
// keep the same order and length.
const QStringList& LegendasVigencia() {
    static const QStringList l{QStringLiteral("CÓDIGO:"), QStringLiteral("DESCRIÇÃO:"), QStringLiteral("DATA INICIAL:"),
                               QStringLiteral("DATA FINAL:")};
    return l;
}

// The values come from the current row of the vigency list, DBGrid44, not from the list on the
// page being shown; without such a row the four labels go blank. Taking the array by reference
// fixes its length at four when compiling, which the loop relies on.
void MostraVigencia(T& w, QLabel* const (&rotulos)[4]) {
    const char* campos[4] = {"CODIGO", "DESCRICAO", "DATA_INICIO", "DATA_FIM"};
    for (int i = 0; i < 4; ++i) rotulos[i]->setText(text::TextoParaJanela(CampoDaLinha(w.DBGrid44, campos[i])));
}

}  // namespace

// Must run after MontaPaginasMva, which creates both PageControlTab5, where the sheet is added,
// and PaginaMvaVigencia, whose button bar receives Button82.
void TFrCadastrosApl2::MontaPaginaItensVigencia() {
    TabSheet5_9 = new QWidget;
    TabSheet5_9->setObjectName(QStringLiteral("TabSheet5_9"));
    auto* l = new QVBoxLayout(TabSheet5_9);
    PageControlTab5->addPage(TabSheet5_9, QStringLiteral("TabSheet5_9"));
    PageControlTab5_9 = new ui::PageControl(TabSheet5_9);
    PageControlTab5_9->setObjectName(QStringLiteral("PageControlTab5_9"));
    l->addWidget(PageControlTab5_9, 1);
    TabSheet9_1 = Folha(PageControlTab5_9, "TabSheet9_1");
    TabSheet9_3 = Folha(PageControlTab5_9, "TabSheet9_3");

    {
        auto* lf = qobject_cast<QVBoxLayout*>(TabSheet9_1->layout());
        lf->addWidget(Titulo(TabSheet9_1, QStringLiteral("ÍTENS DA VIGÊNCIA ATUAL")));
        lf->addWidget(Caixa(TabSheet9_1, QStringLiteral(" DADOS DA VIGÊNCIA CONSULTADA "), LegendasVigencia(),
                            VigenciaItens, QStringLiteral("LabelVigenciaItens")));
        auto* g = new QGroupBox(QStringLiteral(" LOCALIZA ÍTEM "), TabSheet9_1);
        auto* h = new QHBoxLayout(g);
        h->addWidget(new QLabel(QStringLiteral("COLUNA:"), g));
        ComboColunaItens = new QComboBox(g);
        ComboColunaItens->setObjectName(QStringLiteral("ComboColunaItens"));
        h->addWidget(ComboColunaItens);
        h->addWidget(new QLabel(QStringLiteral("CONTEÚDO:"), g));
        EditConteudoItens = new QLineEdit(g);
        EditConteudoItens->setObjectName(QStringLiteral("EditConteudoItens"));
        h->addWidget(EditConteudoItens, 1);
        Button140 = Botao(g, "Button140", QStringLiteral("Filtra"));
        Button141 = Botao(g, "Button141", QStringLiteral("Sem filtro"));
        h->addWidget(Button140);
        h->addWidget(Button141);
        lf->addWidget(g);
        auto* b = new QHBoxLayout;
        BitBtn8 = Botao(TabSheet9_1, "BitBtn8", QStringLiteral("&Retornar"));
        Button10 = Botao(TabSheet9_1, "Button10", QStringLiteral("Ver Sub ítens"));
        b->addWidget(BitBtn8);
        b->addWidget(Button10);
        b->addStretch(1);
        lf->addLayout(b);
        DBGrid4 = new ui::DBGrid(TabSheet9_1);
        DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
        lf->addWidget(DBGrid4, 1);
    }
    {
        auto* lf = qobject_cast<QVBoxLayout*>(TabSheet9_3->layout());
        lf->addWidget(Titulo(TabSheet9_3, QStringLiteral("SUBÍTENS DO ÍTEM ATUALMENTE SELECIONADO")));
        auto* h = new QHBoxLayout;
        h->addWidget(Caixa(TabSheet9_3, QStringLiteral(" DADOS DA VIGÊNCIA CONSULTADA "), LegendasVigencia(),
                           VigenciaSubItens, QStringLiteral("LabelVigenciaSubItens")));
        h->addWidget(Caixa(TabSheet9_3, QStringLiteral(" DADOS DO ÍTEM SELECIONADO "),
                           {QStringLiteral("GRUPO:"), QStringLiteral("SUB GRUPO:"), QStringLiteral("ITEM:"),
                            QStringLiteral("ITEM DO ANEXO")},
                           ItemSubItens, QStringLiteral("LabelItemSubItens")));
        lf->addLayout(h);
        BitBtn10 = Botao(TabSheet9_3, "BitBtn10", QStringLiteral("&Retornar"));
        lf->addWidget(BitBtn10, 0, Qt::AlignLeft);
        DBGrid6 = new ui::DBGrid(TabSheet9_3);
        DBGrid6->setObjectName(QStringLiteral("DBGrid6"));
        lf->addWidget(DBGrid6, 1);
    }

    Button82 = Botao(PaginaMvaVigencia, "Button82", QStringLiteral("&Consulta ítens (9)"));
    // Inserting at count() - 1 puts the button just before the last entry of the bar: with five
    // entries it takes index 4 and the old last one moves to 5, so that entry stays at the end.
    PaginaMvaVigencia->BarraBotoes->insertWidget(PaginaMvaVigencia->BarraBotoes->count() - 1, Button82);
    const std::pair<QPushButton*, void (T::*)()> acoes[] = {
        {Button82, &T::Button82Click}, {Button140, &T::Button140Click}, {Button141, &T::Button141Click},
        {Button10, &T::Button10Click}, {BitBtn8, &T::BitBtn8Click},     {BitBtn10, &T::BitBtn10Click}};
    for (const auto& [b, acao] : acoes) {
        // A structured binding cannot be captured by a lambda in C++17, and the table is a local
        // that is gone when a click arrives. The copy a solves both, since the lambda keeps its
        // own member pointer.
        const auto a = acao;
        connect(b, &QPushButton::clicked, this, [this, a] { registros::ExecutaTratando([this, a] { (this->*a)(); }); });
    }
    connect(DBGrid4, &QAbstractItemView::doubleClicked, this,
            [this] { registros::ExecutaTratando([this] { DBGrid4DblClick(); }); });
    connect(DBGrid4, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid4TitleClick(c); }); });
}

// Only the order is an argument of ExecutaLista, so the condition is stored in
// CondicaoItensVigencia before that call. The combo is filled afterwards because its entries are
// the field names of the query just opened.
void TFrCadastrosApl2::MostraItensMvaVigencia(const QString& condicao, const QString& ordem) {
    CondicaoItensVigencia = condicao;
    ExecutaLista(QStringLiteral("MostraItensMvaVigencia"), ordem);
    MostraVigencia(*this, VigenciaItens);
    ComboColunaItens->clear();
    if (fb::Query* q = DBGrid4->DataSet(); q && q->Active())
        ComboColunaItens->addItems(text::ItensParaJanela(q->FieldNames()));
    // If the query is not active the combo stays empty and its current index is -1, which
    // TextoFiltroItensVigencia reads as no filter.
    if (ComboColunaItens->count() > 0) ComboColunaItens->setCurrentIndex(0);
    EditConteudoItens->clear();
}

// An empty result means no condition, the same value Button141Click passes to show the whole list.
// It is returned when no column is chosen or no content is typed.
QString TFrCadastrosApl2::TextoFiltroItensVigencia() {
    if (ComboColunaItens->currentIndex() < 0 || EditConteudoItens->text().isEmpty()) return QString();
    TFiltroItemMva1 filtro;
    // The list's own columns that the filter record passes on as they are
    // go to it with the table they come from.
    static const QHash<QString, QString> kFontes = {{QStringLiteral("ITEM_ANEXO1"), QStringLiteral("A.ITEM_ANEXO1")},
                                                    {QStringLiteral("DATA_INICIO"), QStringLiteral("D.DATA_INICIO")},
                                                    {QStringLiteral("DATA_FIM"), QStringLiteral("D.DATA_FIM")}};
    // ITEM_ANEXO1 becomes A.ITEM_ANEXO1; a column outside the table, such as CODIGO_ITEM, is not
    // found and the second argument of value() returns it unchanged. The prefixes must agree with
    // the table aliases of the list's SQL.
    filtro.Coluna = kFontes.value(ComboColunaItens->currentText(), ComboColunaItens->currentText());
    filtro.DefineExpressao();
    // Typed text is compared in upper case: disco goes to the filter as DISCO.
    filtro.Texto = EditConteudoItens->text().toUpper();
    return filtro.TextoFiltroItemMva();
}

// A blank CODIGO stands for no current vigency. Throwing here keeps the item list and its header,
// both of which depend on that row, from being loaded without one.
void TFrCadastrosApl2::Button82Click() {
    if (CampoDaLinha(DBGrid44, "CODIGO").isEmpty())
        throw registros::ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    MostraItensMvaVigencia(QString(), QString());
}

// The filter text is an argument, so it is worked out before MostraItensMvaVigencia starts; that
// method clears the combo and the edit the text is read from.
void TFrCadastrosApl2::Button140Click() { MostraItensMvaVigencia(TextoFiltroItensVigencia(), QString()); }
void TFrCadastrosApl2::Button141Click() { MostraItensMvaVigencia(QString(), QString()); }

// The click brings a column index, and the column's field name serves as the order. The stored
// condition is emptied before the refresh is asked for.
void TFrCadastrosApl2::DBGrid4TitleClick(int c) {
    CondicaoItensVigencia.clear();
    AtualizaItensMvaVigencia(DBGrid4->Column(c).FieldName());
}

// The two header boxes read different lists: the vigency comes from DBGrid44 and the item from
// DBGrid4. Both must still be open on their rows when this runs, so neither may be released on the
// way to the subitems.
void TFrCadastrosApl2::MostraNcmsItemVigencia_2(const QString& ordem) {
    ExecutaLista(QStringLiteral("MostraNcmsItemVigencia_2"), ordem);
    MostraVigencia(*this, VigenciaSubItens);
    const char* campos[4] = {"GRUPO", "SUB_GRUPO", "ITEM", "ITEM_ANEXO1"};
    for (int i = 0; i < 4; ++i) ItemSubItens[i]->setText(text::TextoParaJanela(CampoDaLinha(DBGrid4, campos[i])));
}

// Without a current item this returns silently, unlike Button82Click, which throws. The list's key
// column is CODIGO_ITEM here, not CODIGO.
void TFrCadastrosApl2::Button10Click() {
    if (CampoDaLinha(DBGrid4, "CODIGO_ITEM").isEmpty()) return;
    MostraNcmsItemVigencia_2(QString());
}

void TFrCadastrosApl2::BitBtn8Click() {
    Modulo().LiberaGrade(DBGrid4);
    PageControlTab5->setActivePage(TabSheet5_1);
}

// Only the inner page control goes back. DBGrid4 is not touched, so the items reappear as they
// were left, filter included, without a new query.
void TFrCadastrosApl2::BitBtn10Click() {
    Modulo().LiberaGrade(DBGrid6);
    PageControlTab5_9->setActivePage(TabSheet9_1);
}

// ------------------------------------------------ NCM rows of every vigency

void TFrCadastrosApl2::MontaPaginaTodosNcms() {
    // Like the item pages, this needs PageControlTab5 and PaginaMvaVigencia to exist already.
    TabSheet5_11 = Folha(PageControlTab5, "TabSheet5_11");
    auto* l = qobject_cast<QVBoxLayout*>(TabSheet5_11->layout());
    l->addWidget(Titulo(TabSheet5_11, QStringLiteral("NCM's DE TODAS AS VIGÊNCIAS")));
    auto* h = new QHBoxLayout;
    BitBtn12 = Botao(TabSheet5_11, "BitBtn12", QStringLiteral("&Retornar"));
    QPushButton* ver = Botao(TabSheet5_11, "Button151", QStringLiteral("Ver Dados"));
    QPushButton* oculta = Botao(TabSheet5_11, "Button160", QStringLiteral("Oculta Dados"));
    for (QPushButton* b : {BitBtn12, ver, oculta}) h->addWidget(b);
    h->addStretch(1);
    l->addLayout(h);
    GroupBoxVerDados = new QGroupBox(QStringLiteral(" VER DADOS "), TabSheet5_11);
    GroupBoxVerDados->setObjectName(QStringLiteral("GroupBoxVerDados"));
    auto* grade = new QGridLayout(GroupBoxVerDados);
    // Each created widget is stored in the window through a pointer to member. The row counter
    // linha is shared with the next loop: the three memos take rows 0 to 2 and the two line edits
    // rows 3 and 4.
    const std::pair<const char*, QPlainTextEdit* T::*> memos[] = {
        {"GRUPO:", &T::MemoGrupoNcm}, {"SUB GRUPO:", &T::MemoSubGrupoNcm}, {"ITEM:", &T::MemoItemNcm}};
    int linha = 0;
    for (const auto& [legenda, membro] : memos) {
        grade->addWidget(new QLabel(QString::fromUtf8(legenda), GroupBoxVerDados), linha, 0);
        auto* m = new QPlainTextEdit(GroupBoxVerDados);
        m->setReadOnly(true);
        grade->addWidget(m, linha++, 1);
        this->*membro = m;
    }
    const std::pair<const char*, QLineEdit* T::*> linhas[] = {{"NCM:", &T::EditNcmTodos},
                                                              {"VIGÊNCIA:", &T::EditVigenciaTodos}};
    for (const auto& [legenda, membro] : linhas) {
        grade->addWidget(new QLabel(QString::fromUtf8(legenda), GroupBoxVerDados), linha, 0);
        auto* e = new QLineEdit(GroupBoxVerDados);
        e->setReadOnly(true);
        grade->addWidget(e, linha++, 1);
        this->*membro = e;
    }
    GroupBoxVerDados->setVisible(false);
    l->addWidget(GroupBoxVerDados);
    DBGrid8 = new ui::DBGrid(TabSheet5_11);
    DBGrid8->setObjectName(QStringLiteral("DBGrid8"));
    l->addWidget(DBGrid8, 1);

    Button15 = Botao(PaginaMvaVigencia, "Button15", QStringLiteral("&Consulta NCMs"));
    PaginaMvaVigencia->BarraBotoes->insertWidget(PaginaMvaVigencia->BarraBotoes->count() - 1, Button15);
    const std::pair<QPushButton*, void (T::*)()> acoes[] = {
        {Button15, &T::Button15Click}, {ver, &T::Button151Click}, {oculta, &T::Button160Click}, {BitBtn12, &T::BitBtn12Click}};
    for (const auto& [b, acao] : acoes) {
        const auto a = acao;
        connect(b, &QPushButton::clicked, this, [this, a] { registros::ExecutaTratando([this, a] { (this->*a)(); }); });
    }
    connect(DBGrid8, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid8TitleClick(c); }); });
    // The shown texts follow the cursor.
    connect(DBGrid8->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // The flag test matters because MostraDadosNcmMva(true) also makes the box visible:
        // without it, moving the cursor would reopen the box after Button160Click had hidden it.
        if (DadosNcmVisiveis) MostraDadosNcmMva(true);
    });
}

// Showing and hiding share one path. With mostra false the lambda returns an empty string for
// every column, so the texts of the last row are wiped as the box disappears, and DadosNcmVisiveis
// tells the cursor handler to stay quiet.
void TFrCadastrosApl2::MostraDadosNcmMva(bool mostra) {
    DadosNcmVisiveis = mostra;
    const auto campo = [this, mostra](const char* c) { return mostra ? CampoDaLinha(DBGrid8, c) : QString(); };
    MemoGrupoNcm->setPlainText(text::TextoParaJanela(campo("GRUPO")));
    MemoSubGrupoNcm->setPlainText(text::TextoParaJanela(campo("SUB_GRUPO")));
    MemoItemNcm->setPlainText(text::TextoParaJanela(campo("ITEM")));
    EditNcmTodos->setText(campo("NCM"));
    EditVigenciaTodos->setText(campo("VIGENCIA"));
    GroupBoxVerDados->setVisible(mostra);
}

void TFrCadastrosApl2::MostraTodosNcmsMva(const QString& ordem) {
    // Hiding comes before the list is loaded, so cursor changes during loading find the flag false
    // and do not refill the box.
    MostraDadosNcmMva(false);
    ExecutaLista(QStringLiteral("MostraTodosNcmsMva"), ordem);
}

void TFrCadastrosApl2::Button15Click() { MostraTodosNcmsMva(QString()); }
void TFrCadastrosApl2::Button151Click() { MostraDadosNcmMva(true); }
void TFrCadastrosApl2::Button160Click() { MostraDadosNcmMva(false); }
void TFrCadastrosApl2::DBGrid8TitleClick(int c) { AtualizaTodosNcmsMva(DBGrid8->Column(c).FieldName()); }

// The box is cleared while the grid still has its list; releasing first could move the cursor with
// the flag still on.
void TFrCadastrosApl2::BitBtn12Click() {
    MostraDadosNcmMva(false);
    Modulo().LiberaGrade(DBGrid8);
    PageControlTab5->setActivePage(TabSheet5_1);
}
