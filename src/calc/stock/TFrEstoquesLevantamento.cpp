// The stock survey by total of the stock window: the parameter page, the
// five groupings, the display option, sorting with the row kept, the
// drill-downs to the movement of a product and to the items of a
// sub-subgroup, and the TXT and CSV exports of the result grids.
//
// Rules these pages keep: every view is a fresh query of the audit query
// module bound to its grid (the grid's former query given back first); the
// period is kept in the settings before the query runs; a click that needs a
// result or a row where there is none says so and does nothing else; a
// period whose start is after its end is refused with a message; a survey
// runs off the window's thread under the waiting window, which counts the
// records it reads and offers "Cancela" (a cancelled survey shows nothing).

#include "calc/stock/TFrEstoques.h"

#include "common/LeituraEmEspera.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "calc/stock/TFrEstoquesComum.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrEditaNotaEnt.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


using estoques::Campo;
using estoques::Dm;
using estoques::TextoDaData;
using inicial::Botao;
using inicial::Titulo;

namespace {

// Shown by the title clicks and by both exports when the grid has no open query. Keeping it in one
// place makes the same refusal read the same everywhere.
const QString kSemResultado = QStringLiteral("nenhum resultado exibido nesta grade");

// A radio group: its buttons in a group box, ids from 0, the first checked.
QButtonGroup* Radios(QWidget* pai, const char* nome, const QString& titulo, const QStringList& itens, int colunas,
                     QGroupBox*& caixa) {
    // The box goes back to the caller through the reference, since only the caller knows which
    // layout it belongs in. The button group is a child of the box, so both are destroyed
    // together.
    caixa = new QGroupBox(titulo, pai);
    caixa->setObjectName(QLatin1String(nome));
    auto* l = new QGridLayout(caixa);
    auto* g = new QButtonGroup(caixa);
    g->setObjectName(QLatin1String(nome));
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], caixa);
        // Each button gets the group's name plus its id, so the second button of RadioGroup1 is
        // found as "RadioGroup1_1".
        r->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(i));
        g->addButton(r, i);
        // Fills the grid row by row. With two columns, item 3 falls on row 1, column 1 and item 4
        // on row 2, column 0.
        l->addWidget(r, i / colunas, i % colunas);
    }
    // The list must hold at least one item, since button(0) is null in an empty group. Starting
    // with one checked means checkedId() gives a real id even if the user never touches the group.
    g->button(0)->setChecked(true);
    return g;
}

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto) {
    QLabel* l = Titulo(pai, texto);
    l->setObjectName(QLatin1String(nome));
    return l;
}

// The field name of a grid's column; empty when there is none.
QString CampoDaColuna(ui::DBGrid* grade, int coluna) {
    // The order of the tests matters: the data source is checked before the data set is asked for,
    // and the query must be open before its columns are counted. The column number comes from a
    // click, so both ends of the range are tested.
    if (!grade->dataSource() || !grade->DataSet() || !grade->DataSet()->Active() || coluna < 0 ||
        coluna >= grade->ColumnCount())
        return QString();
    return grade->Column(coluna).FieldName();
}

// Asks only whether a query is open, not whether it has rows. A survey that ran and found nothing
// therefore still counts as a result and can be exported.
bool TemResultado(ui::DBGrid* grade) {
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    return q && q->Active();
}

}  // namespace

// ================================================================ building

void TFrEstoques::MontaLevantamento() {
    // Builds the four outer pages, then the inner pages of each kind of result: a list page first,
    // then the pages its drill-downs open. The signal connections come last.
    auto* l = new QVBoxLayout(TabSheet3);
    PageControl3 = estoques::Paginas(TabSheet3, "PageControl3");
    l->addWidget(PageControl3);
    TabSheet3_1 = estoques::Pagina(PageControl3, "TabSheet3_1");
    TabSheet3_2 = estoques::Pagina(PageControl3, "TabSheet3_2");
    TabSheet3_4 = estoques::Pagina(PageControl3, "TabSheet3_4");
    // This method only creates the page and puts nothing on it.
    TabSheet3_7 = estoques::Pagina(PageControl3, "TabSheet3_7");

    // Parameters.
    auto* p = new QVBoxLayout(TabSheet3_1);
    p->addWidget(Titulo(TabSheet3_1, QStringLiteral("LEVANTAMENTO ESTOQUE POR TOTAL")));
    auto* dados = new QGroupBox(QStringLiteral(" DADOS DO LEVANTAMENTO "), TabSheet3_1);
    dados->setObjectName(QStringLiteral("GroupBoxDadosLevantamento"));
    auto* dl = new QVBoxLayout(dados);
    auto* periodo = new QGroupBox(QStringLiteral(" PERÍODO "), dados);
    periodo->setObjectName(QStringLiteral("GroupBoxPeriodo"));
    auto* pf = new QFormLayout(periodo);
    DataInicial = estoques::Seletor(periodo, "DataInicial");
    DataFinal = estoques::Seletor(periodo, "DataFinal");
    pf->addRow(QStringLiteral("DATA INICIAL:"), DataInicial);
    pf->addRow(QStringLiteral("DATA FINAL"), DataFinal);
    dl->addWidget(periodo);
    // One pointer serves all the Radios calls below, and each call overwrites it. The box must
    // therefore be added to its layout before the next group is built, or the earlier box would be
    // left out of the layout.
    QGroupBox* caixa = nullptr;
    // The position of each text is its id, and Button9Click switches on that id: 0 items, 1
    // categories, 2 sub-subgroups, 3 subgroups, 4 groups. Reordering or inserting a text means
    // changing the switch and the AgrupamentoItens values as well.
    RadioGroup1 = Radios(dados, "RadioGroup1", QStringLiteral(" AGRUPAMENTO "),
                         {QStringLiteral("Por ítem"), QStringLiteral("Por Categoria"), QStringLiteral("Por Sub-subgrupo"),
                          QStringLiteral("Por Subgrupo"), QStringLiteral("Por Grupo")},
                         2, caixa);
    dl->addWidget(caixa);
    // The checked id is handed to the item survey as its opening stock mode. The category,
    // subgroup and sub-subgroup surveys take no such argument, so this choice has no effect on
    // their queries.
    RadioGroup2 = Radios(dados, "RadioGroup2", QStringLiteral("Modalidade do Estoque Inicial"),
                         {QStringLiteral("Data de Início do Exercício"), QStringLiteral("Data Início do Período acima"),
                          QStringLiteral("Data do Estoque Final do mes Anterior")},
                         1, caixa);
    dl->addWidget(caixa);
    RadioGroup3 = Radios(dados, "RadioGroup3", QStringLiteral(" Método de Cálculo de CMV "),
                         {QStringLiteral("Preço Médio Ponderado"),
                          QStringLiteral("Primeiro que Entra é o Primeiro que Sai - PEPS (FIFO)")},
                         1, caixa);
    // Every cost of the survey is the weighted average: the other method is
    // shown, not offered.
    RadioGroup3->button(1)->setEnabled(false);
    RadioGroup3->button(1)->setToolTip(QStringLiteral("indisponível: o custo é sempre o preço médio ponderado"));
    dl->addWidget(caixa);
    p->addWidget(dados);
    Button9 = Botao(TabSheet3_1, QStringLiteral("Button9"), QStringLiteral("AVANÇAR >>>"));
    BitBtn9 = Botao(TabSheet3_1, QStringLiteral("BitBtn9"), QStringLiteral("&Retornar"));
    estoques::Linha(p, {BitBtn9, Button9});
    p->addStretch(1);

    // Results by product.
    auto* r = new QVBoxLayout(TabSheet3_2);
    PageControl3_2 = estoques::Paginas(TabSheet3_2, "PageControl3_2");
    r->addWidget(PageControl3_2);
    TabSheet3_2_1 = estoques::Pagina(PageControl3_2, "TabSheet3_2_1");
    TabSheet3_2_2 = estoques::Pagina(PageControl3_2, "TabSheet3_2_2");
    TabSheet3_2_3 = estoques::Pagina(PageControl3_2, "TabSheet3_2_3");
    TabSheet3_2_4 = estoques::Pagina(PageControl3_2, "TabSheet3_2_4");

    auto* i1 = new QVBoxLayout(TabSheet3_2_1);
    Label11 = Rotulo(TabSheet3_2_1, "Label11", QStringLiteral("ESTOQUE NO PERÍODO DE X"));
    Label28 = Rotulo(TabSheet3_2_1, "Label28", QStringLiteral("TOTALIZADO POR ÍTENS"));
    estoques::Linha(i1, {Label11, Label28});
    auto* opcoes = new QGroupBox(QStringLiteral(" OPÇÕES DE EXIBIÇÃO "), TabSheet3_2_1);
    opcoes->setObjectName(QStringLiteral("GroupBoxOpcoesExibicao"));
    auto* ol = new QHBoxLayout(opcoes);
    ComboBox1 = new QComboBox(opcoes);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The index of the chosen text goes to the queries as the display option, so the order here is
    // part of their contract. The sub-subgroup views read this same box although it sits on the
    // item page, so a choice made here also applies to them.
    ComboBox1->addItems({QStringLiteral("Todos"), QStringLiteral("Omissão de Entradas - mercadorias em estoque"),
                         QStringLiteral("Omissão de Entradas - mercadorias saíram"), QStringLiteral("Omissão de Saídas")});
    ol->addWidget(ComboBox1);
    BitBtn10 = Botao(TabSheet3_2_1, QStringLiteral("BitBtn10"), QStringLiteral("&Retornar"));
    Button28 = Botao(TabSheet3_2_1, QStringLiteral("Button28"), QStringLiteral("Detalhe todos"));
    Button37 = Botao(TabSheet3_2_1, QStringLiteral("Button37"), QStringLiteral("Omissões"));
    Button18 = Botao(TabSheet3_2_1, QStringLiteral("Button18"), QStringLiteral("Exporta TXT"));
    Button38 = Botao(TabSheet3_2_1, QStringLiteral("Button38"), QStringLiteral("Exporta EXCEL"));
    estoques::Linha(i1, {BitBtn10, opcoes, Button28, Button37, Button18, Button38});
    DBGrid4 = estoques::Grade(TabSheet3_2_1, "DBGrid4", true);
    i1->addWidget(DBGrid4, 1);

    auto* i2 = new QVBoxLayout(TabSheet3_2_2);
    Label12 = Rotulo(TabSheet3_2_2, "Label12", QStringLiteral("MOVIMENTO DO PRODUTO NO PERÍODO"));
    Label13 = Rotulo(TabSheet3_2_2, "Label13", QString());
    BitBtn11 = Botao(TabSheet3_2_2, QStringLiteral("BitBtn11"), QStringLiteral("&Retornar"));
    Button20 = Botao(TabSheet3_2_2, QStringLiteral("Button20"), QStringLiteral("EXPORTA TXT"));
    estoques::Linha(i2, {BitBtn11, Label12, Label13, Button20});
    DBGrid5 = estoques::Grade(TabSheet3_2_2, "DBGrid5", false);
    i2->addWidget(DBGrid5, 1);

    auto* i3 = new QVBoxLayout(TabSheet3_2_3);
    Label40 = Rotulo(TabSheet3_2_3, "Label40", QStringLiteral("MOVIMENTO DETALHADO DO PRODUTO"));
    Label41 = Rotulo(TabSheet3_2_3, "Label41", QString());
    BitBtn23 = Botao(TabSheet3_2_3, QStringLiteral("BitBtn23"), QStringLiteral("&Retornar"));
    estoques::Linha(i3, {BitBtn23, Label40, Label41});
    DBGrid18 = estoques::Grade(TabSheet3_2_3, "DBGrid18", false);
    i3->addWidget(DBGrid18, 1);

    // The omission reports page.
    auto* i4 = new QVBoxLayout(TabSheet3_2_4);
    Label49 = Rotulo(TabSheet3_2_4, "Label49", QStringLiteral("tipo relatorio proposto"));
    BitBtnRetornaOmissoes = Botao(TabSheet3_2_4, QStringLiteral("BitBtnRetornaOmissoes"), QStringLiteral("&Retornar"));
    estoques::Linha(i4, {BitBtnRetornaOmissoes, Label49});
    auto* relatorios = new QGroupBox(QStringLiteral(" Relatórios de Omissões Baseadas no Estoque "), TabSheet3_2_4);
    relatorios->setObjectName(QStringLiteral("GroupBoxRelatoriosOmissoes"));
    auto* rl = new QVBoxLayout(relatorios);
    RadioGroup4 = Radios(relatorios, "RadioGroup4", QStringLiteral(" TIPO DE RELATÓRIO"),
                         {QStringLiteral("TODAS as omissões"), QStringLiteral("Omissões de Entradas 1"),
                          QStringLiteral("Omissões de Entradas 2"), QStringLiteral("Omissões de Saídas")},
                         1, caixa);
    rl->addWidget(caixa);
    Button21 = Botao(relatorios, QStringLiteral("Button21"), QStringLiteral("Imprime Omissões"));
    // Aligned to the left so that the button keeps its own width; without it the layout would
    // stretch it across the whole box.
    rl->addWidget(Button21, 0, Qt::AlignLeft);
    i4->addWidget(relatorios);
    i4->addStretch(1);

    // Results by sub-subgroup.
    auto* s = new QVBoxLayout(TabSheet3_4);
    // Same arrangement as the results by product: the totals on the first inner page, the lines
    // behind a total on the second.
    PageControl3_4 = estoques::Paginas(TabSheet3_4, "PageControl3_4");
    s->addWidget(PageControl3_4);
    TabSheet3_4_1 = estoques::Pagina(PageControl3_4, "TabSheet3_4_1");
    TabSheet3_4_2 = estoques::Pagina(PageControl3_4, "TabSheet3_4_2");
    auto* s1 = new QVBoxLayout(TabSheet3_4_1);
    Label14 = Rotulo(TabSheet3_4_1, "Label14", QStringLiteral("ESTOQUE NO PERÍODO DE X"));
    Label32 = Rotulo(TabSheet3_4_1, "Label32", QStringLiteral("TOTALIZADO POR SUB-SUBGRUPO"));
    BitBtn12 = Botao(TabSheet3_4_1, QStringLiteral("BitBtn12"), QStringLiteral("&Retornar"));
    Button27 = Botao(TabSheet3_4_1, QStringLiteral("Button27"), QStringLiteral("Detalhado todos"));
    Button24 = Botao(TabSheet3_4_1, QStringLiteral("Button24"), QStringLiteral("Exporta TXT"));
    Button39 = Botao(TabSheet3_4_1, QStringLiteral("Button39"), QStringLiteral("Exporta EXCEL"));
    estoques::Linha(s1, {BitBtn12, Label14, Label32, Button27, Button24, Button39});
    DBGrid6 = estoques::Grade(TabSheet3_4_1, "DBGrid6", false);
    s1->addWidget(DBGrid6, 1);
    auto* s2 = new QVBoxLayout(TabSheet3_4_2);
    Label37 = Rotulo(TabSheet3_4_2, "Label37", QString());
    Label36 = Rotulo(TabSheet3_4_2, "Label36", QStringLiteral("ÍTENS DO SUB-SUBGRUPO"));
    BitBtn19 = Botao(TabSheet3_4_2, QStringLiteral("BitBtn19"), QStringLiteral("&Retornar"));
    Button25 = Botao(TabSheet3_4_2, QStringLiteral("Button25"), QStringLiteral("Exporta TXT"));
    Button36 = Botao(TabSheet3_4_2, QStringLiteral("Button36"), QStringLiteral("Ver Nota Fiscal"));
    estoques::Linha(s2, {BitBtn19, Label37, Label36, Button25, Button36});
    DBGrid15 = estoques::Grade(TabSheet3_4_2, "DBGrid15", false);
    s2->addWidget(DBGrid15, 1);

    // The wiring stands after all the widgets of this method are made, because a connection needs
    // a sender that exists. A new button must be created above this point before it is wired here.
    AoClicar(Button9, &TFrEstoques::Button9Click);
    AoClicar(BitBtn9, &TFrEstoques::BitBtn9Click);
    AoClicar(BitBtn10, &TFrEstoques::BitBtn10Click);
    AoClicar(Button28, &TFrEstoques::Button28Click);
    AoClicar(Button37, &TFrEstoques::Button37Click);
    // The omissions page returns to the list it was opened from. OrigemOmissoes is read at the
    // moment of the click, not when the connection is made; 2 leads to the sub-subgroup totals and
    // any other value to the item totals.
    connect(BitBtnRetornaOmissoes, &QAbstractButton::clicked, this,
            [this] { MostraPagina(OrigemOmissoes == 2 ? TabSheet3_4_1 : TabSheet3_2_1); });
    AoClicar(BitBtn11, &TFrEstoques::BitBtn11Click);
    AoClicar(BitBtn23, &TFrEstoques::BitBtn23Click);
    AoClicar(Button27, &TFrEstoques::Button27Click);
    AoClicar(BitBtn12, &TFrEstoques::BitBtn12Click);
    AoClicar(BitBtn19, &TFrEstoques::BitBtn19Click);
    AoClicar(Button18, &TFrEstoques::Button18Click);
    AoClicar(Button20, &TFrEstoques::Button20Click);
    AoClicar(Button24, &TFrEstoques::Button24Click);
    AoClicar(Button25, &TFrEstoques::Button25Click);
    AoClicar(Button38, &TFrEstoques::Button38Click);
    AoClicar(Button39, &TFrEstoques::Button39Click);
    AoClicar(Button36, &TFrEstoques::Button36Click);
    // The activated signal fires only when the user picks an entry, so setting the index from code
    // starts no survey. It also fires when the same entry is picked again, which runs the survey
    // once more.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this,
            [this](int) { janela::Protege([this] { ComboBox1Change(); }); });
    // The clicked index is dropped: the handlers work on the grid's current row. The method
    // pointer is captured by value because the connection outlives this local helper.
    auto duplo = [this](ui::DBGrid* g, void (TFrEstoques::*acao)()) {
        connect(g, &QAbstractItemView::doubleClicked, this, [this, acao] { janela::Protege([this, acao] { (this->*acao)(); }); });
    };
    // Unlike a double click, a title click must pass its column number on, because the handler
    // looks up the field to sort by from it.
    auto titulo = [this](ui::DBGrid* g, void (TFrEstoques::*acao)(int)) {
        connect(g, &ui::DBGrid::titleClicked, this,
                [this, acao](int c) { janela::Protege([this, acao, c] { (this->*acao)(c); }); });
    };
    duplo(DBGrid4, &TFrEstoques::DBGrid4DblClick);
    titulo(DBGrid4, &TFrEstoques::DBGrid4TitleClick);
    duplo(DBGrid5, &TFrEstoques::DBGrid5DblClick);
    titulo(DBGrid5, &TFrEstoques::DBGrid5TitleClick);
    duplo(DBGrid6, &TFrEstoques::DBGrid6DblClick);
    // A double click on an item line does the same as the button "Ver Nota Fiscal", with the same
    // checks on the row and on its type.
    duplo(DBGrid15, &TFrEstoques::Button36Click);
    titulo(DBGrid6, &TFrEstoques::DBGrid6TitleClick);
}

// Kept apart from MontaLevantamento, which does not create DBGrid19. Call it once, after that grid
// exists: a second call would connect the handlers again and run them twice for each click.
void TFrEstoques::LigaConsultaInventarios() {
    // The inventories consultation's clicks act on the survey's item grid.
    connect(DBGrid19, &QAbstractItemView::doubleClicked, this,
            [this] { janela::Protege([this] { DBGrid4DblClick(); }); });
    connect(DBGrid19, &ui::DBGrid::titleClicked, this,
            [this](int c) { janela::Protege([this, c] { DBGrid4TitleClick(c); }); });
}

// ================================================================== entry

QDate TFrEstoques::DataLevantamento(const QString& chave, const QString& padrao) {
    // The default serves twice: as the value for a key not yet stored, and again below when the
    // stored text cannot be read as a date. If the default is no date either, the result is an
    // invalid QDate.
    const QDate guardada = estoques::DataDoTexto(Dm().LeIni(QStringLiteral("ESTOQUE"), chave, padrao));
    // A stored text that is no date gives the exercise's date.
    return guardada.isValid() ? guardada : estoques::DataDoTexto(padrao);
}

// Opens the parameter page with the period of the last survey, which Levantamento stored under
// DATAINI and DATAFIM, or with the exercise's dates when nothing usable is stored.
void TFrEstoques::Button8Click() {
    // The exercise's dates are required (a missing one stops here).
    const QString inicio = servico.Exerc.DataInicio();
    // Both dates are fetched before either selector is touched, so stopping here leaves the
    // selectors and the page as they were.
    const QString fim = servico.Exerc.DataFim();
    DataInicial->setDate(DataLevantamento(QStringLiteral("DATAINI"), inicio));
    DataFinal->setDate(DataLevantamento(QStringLiteral("DATAFIM"), fim));
    MostraPagina(TabSheet3_1);
}

void TFrEstoques::BitBtn9Click() { PageControl1->setActivePageIndex(0); }

// The text is made from the selector at each call and kept nowhere. A sort, a change of option or
// a drill-down therefore uses the dates the selectors hold at that moment, not a copy saved with
// the survey.
QString TFrEstoques::DataInicialLevantamento() const { return TextoDaData(DataInicial->date()); }
QString TFrEstoques::DataFinalLevantamento() const { return TextoDaData(DataFinal->date()); }

// Joins prefix, start, link word and end without adding spaces, so the callers must put them in
// their texts, as in "ESTOQUE NO PERÍODO DE " and " a ".
QString TFrEstoques::TituloPeriodo(const QString& prefixo, const QString& e) const {
    return prefixo + DataInicialLevantamento() + e + DataFinalLevantamento();
}

bool TFrEstoques::PeriodoValido() {
    // Compares the dates themselves, not their texts. Equal dates pass, giving a period of one
    // day.
    if (DataInicial->date() <= DataFinal->date()) return true;
    Rotinasgerais::Aviso(QStringLiteral("a data inicial (") + DataInicialLevantamento() +
                         QStringLiteral(") é posterior à data final (") + DataFinalLevantamento() + QStringLiteral(")"));
    // The message has already been shown, so a caller only has to return.
    return false;
}

void TFrEstoques::Button9Click() {
    // Checked before the grouping is looked at, so a refused period neither overwrites the stored
    // one nor empties a grid.
    if (!PeriodoValido()) return;
    switch (RadioGroup1->checkedId()) {
        // The empty text asks for no particular sort column; a title click later runs the survey
        // again with a field name in its place.
        case 0: ExibeLevantamentoItens(QString()); break;
        case 1: ExibeLevantamentoCategorias(QString()); break;
        case 2: ExibeLevantamentoSubSubGrupos(QString()); break;
        case 3: ExibeLevantamentoSubGrupos(QString()); break;
        case 4: ExibeLevantamentoGrupos(QString()); break;
        // Reached when no button is checked, where checkedId() gives -1, or when a grouping is
        // added to RadioGroup1 without a case here. The number in the message tells the two apart.
        default:
            throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrEstoques::Button9Click:\n Tipo de agrupamento não previsto (") +
                                      QString::number(RadioGroup1->checkedId()) + QStringLiteral(")"));
    }
}

// ============================================================== the views

ui::DataSource* TFrEstoques::LevantaEmEspera(const std::function<ui::DataSource*()>& consulta) {
    // The waiting window says the step and the records the survey has read
    // so far, with its "Cancela".
    ui::DataSource* ds = nullptr;
    // The query's result comes out through the captured ds, while the return value only tells
    // whether the reading ran to its end. The two must be judged together: ds may already be set
    // when the user cancels.
    const bool lido = LeEmEspera(Dm().db(), QStringLiteral("levantando o estoque do período ..."), [&] {
        ds = consulta();
        // An optional hook, run inside the wait and after the query, so its time is also spent
        // under the waiting window.
        if (AoLevantar) AoLevantar();
    }, true);
    if (lido) return ds;
    // After a cancel the query may already be open with nobody to own it, so it is given back
    // here. The null returned is what Levantamento takes as an interrupted survey.
    Dm().FechaQueryGenerico(ds);
    return nullptr;
}

void TFrEstoques::Levantamento(ui::DBGrid* grade, QLabel* titulo, QWidget* pagina,
                               const std::function<ui::DataSource*(const QString&, const QString&)>& consulta) {
    // The common course of all the total surveys: store the period, free the grid, run the query,
    // bind the result, set the title, show the page. The callers supply only the grid, the label,
    // the page and the query.
    Tdmarquivos& dm = Dm();
    // Taken once, so the stored period and the one given to the query are the same texts.
    const QString ini = DataInicialLevantamento();
    const QString fim = DataFinalLevantamento();
    // The period is kept before the query runs.
    dm.GravaIni(QStringLiteral("ESTOQUE"), QStringLiteral("DATAINI"), ini);
    // Stored before the outcome is known, so a cancelled survey also leaves its period behind, and
    // Button8Click will offer it next time.
    dm.GravaIni(QStringLiteral("ESTOQUE"), QStringLiteral("DATAFIM"), fim);
    // The old query is given back before the new one starts. This is why a cancelled survey leaves
    // the grid empty instead of showing the former result under new parameters.
    dm.LiberaGrade(grade);
    ui::DataSource* resultado = LevantaEmEspera([&] { return consulta(ini, fim); });
    // Returning here leaves the title and the current page unchanged; a user who came from the
    // parameter page stays on it and can try again.
    if (!resultado) {
        ui::dialogs().Message(QStringLiteral("levantamento interrompido: nenhum resultado exibido"));
        return;
    }
    // The query has already run under the waiting window, so the function given to Liga merely
    // hands over the finished result. The drill-downs below differ: their functions run the query
    // themselves.
    Liga(grade, [resultado] { return resultado; }, 300);
    titulo->setText(
        text::TextoParaJanela(TituloPeriodo(QStringLiteral("ESTOQUE NO PERÍODO DE "), QStringLiteral(" a "))));
    MostraPagina(pagina);
}

void TFrEstoques::ExibeLevantamentoItens(const QString& ordem) {
    // Records which grouping DBGrid4 holds, with the same numbers as the ids of RadioGroup1. The
    // grid, its label and its page are shared by items, categories and subgroups, so the grid
    // alone does not tell them apart.
    AgrupamentoItens = 0;
    // Option and mode are read from the controls here, before the survey leaves the window's
    // thread. Widgets may only be used from the window's thread, so the query function must
    // receive plain values.
    const int opcao = ComboBox1->currentIndex();
    const int modalidade = RadioGroup2->checkedId();
    Levantamento(DBGrid4, Label11, TabSheet3_2_1, [&](const QString& ini, const QString& fim) {
        return Dm().AudEstoqueTotaisItens(true, ini, fim, opcao, modalidade, ordem);
    });
    MostraNotasFora(DBGrid4, VistaEstoque::Itens, modalidade);
}

void TFrEstoques::ExibeLevantamentoCategorias(const QString& ordem) {
    AgrupamentoItens = 1;
    const int opcao = ComboBox1->currentIndex();
    Levantamento(DBGrid4, Label11, TabSheet3_2_1, [&](const QString& ini, const QString& fim) {
        return Dm().AudEstoqueTotaisCategorias(ini, fim, opcao, ordem);
    });
    MostraNotasFora(DBGrid4, VistaEstoque::Curtos);
}

void TFrEstoques::ExibeLevantamentoSubGrupos(const QString& ordem) {
    AgrupamentoItens = 3;
    const int opcao = ComboBox1->currentIndex();
    Levantamento(DBGrid4, Label11, TabSheet3_2_1, [&](const QString& ini, const QString& fim) {
        return Dm().AudEstoqueTotaisSubGrupos(ini, fim, opcao, ordem);
    });
    MostraNotasFora(DBGrid4, VistaEstoque::Curtos);
}

void TFrEstoques::ExibeLevantamentoGrupos(const QString& ordem) {
    ExibeLevantamentoSubGrupos(ordem);
    // Set after the call, because ExibeLevantamentoSubGrupos writes 3 into the same field; the
    // other way round the 4 would be lost.
    AgrupamentoItens = 4;
}

void TFrEstoques::ExibeLevantamentoSubSubGrupos(const QString& ordem) {
    // Has its own grid, label and page, so AgrupamentoItens, which speaks of DBGrid4, is left
    // alone.
    const int opcao = ComboBox1->currentIndex();
    Levantamento(DBGrid6, Label14, TabSheet3_4_1, [&](const QString& ini, const QString& fim) {
        return Dm().AudEstqTotSubSubGrupos(ini, fim, opcao, ordem);
    });
    MostraNotasFora(DBGrid6, VistaEstoque::SubSubGrupos);
}

void TFrEstoques::AtualizaLevantamentoItens(const QString& ordem) {
    fb::Query* q = estoques::LinhaAtual(DBGrid4);
    // Row and column must be noted before the survey, which gives back the grid's query and its
    // position with it. Zero stands for no current row.
    const int linha = q ? q->RecNo() : 0;
    const int coluna = DBGrid4->SelectedIndex();
    ExibeLevantamentoItens(ordem);
    // The position is restored by row number, not by product. After a new sort, someone who was on
    // row 12 is on row 12 again, which may be another product.
    estoques::VaiParaLinha(DBGrid4, linha);
    DBGrid4->setSelectedIndex(coluna);
}

void TFrEstoques::ComboBox1Change() {
    if (!PeriodoValido()) return;
    // The empty order means that a sort chosen by a title click is not carried over when the
    // option changes.
    AtualizaLevantamentoItens(QString());
}

void TFrEstoques::DBGrid4TitleClick(int coluna) {
    const QString campo = CampoDaColuna(DBGrid4, coluna);
    if (campo.isEmpty()) {
        Rotinasgerais::Aviso(kSemResultado);
        return;
    }
    // Answering no means descending. For the column CODPRODSERV the order text is "CODPRODSERV"
    // after a yes and "CODPRODSERV DESC" after a no.
    const QString ordem = Rotinasgerais::Pergunta(QStringLiteral("ordem ascendente")) ? campo : campo + QStringLiteral(" DESC");
    AtualizaLevantamentoItens(ordem);
}

void TFrEstoques::DBGrid4DblClick() {
    const QString codigo = Campo(DBGrid4, "CODPRODSERV");
    // An empty code must not go further: AudEstoqueMovProdPeriodo is also called with an empty
    // code to list the movement of all products, so the user would get every product instead of
    // one.
    if (codigo.isEmpty()) {
        Rotinasgerais::Aviso(QStringLiteral("nenhum codigo selecionao"));
        return;
    }
    Tdmarquivos& dm = Dm();
    const TInfCadProd produto = dm.PegaDadosDoProduto(codigo);
    const QString ini = DataInicialLevantamento(), fim = DataFinalLevantamento();
    // The function captures local variables by reference, so Liga has to call it before returning
    // and must not keep it for later.
    Liga(DBGrid5, [&] { return dm.AudEstoqueMovProdPeriodo(codigo, ini, fim, QString()); }, 300);
    MostraNotasFora(DBGrid5, VistaEstoque::Movimento, 1, codigo);
    Label12->setText(
        text::TextoParaJanela(TituloPeriodo(QStringLiteral("PRODUTO NO PERÍODO DE "), QStringLiteral(" a "))));
    Label13->setText(text::TextoParaJanela(codigo + QStringLiteral(" - ") + produto.DESCRICAO.trimmed() +
                                           QStringLiteral(" - ") + produto.UNIDADE));
    MostraPagina(TabSheet3_2_2);
}

void TFrEstoques::ExibeMovimentoTodosProdutos(const QString& ordem) {
    Tdmarquivos& dm = Dm();
    const QString ini = DataInicialLevantamento(), fim = DataFinalLevantamento();
    // The empty product code is what asks for all products. Grid, labels and page are the same as
    // for a single product, so both texts are set anew each time to say which of the two is shown.
    Liga(DBGrid5, [&] { return dm.AudEstoqueMovProdPeriodo(QString(), ini, fim, ordem); }, 300);
    MostraNotasFora(DBGrid5, VistaEstoque::Movimento);
    Label12->setText(
        text::TextoParaJanela(TituloPeriodo(QStringLiteral("PRODUTOS NO PERÍODO DE "), QStringLiteral(" a "))));
    Label13->setText(QStringLiteral("TODOS OS PRODUTOS "));
    MostraPagina(TabSheet3_2_2);
}

void TFrEstoques::Button28Click() { ExibeMovimentoTodosProdutos(QString()); }

void TFrEstoques::DBGrid5TitleClick(int coluna) {
    const QString campo = CampoDaColuna(DBGrid5, coluna);
    if (campo.isEmpty()) {
        Rotinasgerais::Aviso(kSemResultado);
        return;
    }
    ExibeMovimentoTodosProdutos(campo);
}

void TFrEstoques::DBGrid5DblClick() {
    // The detail is of the product of the survey's row.
    const QString codigo = Campo(DBGrid4, "CODPRODSERV");
    // Two grids must have something: the survey's row supplies the product code, and the movement
    // grid must have a current row for the double click to mean anything.
    if (codigo.isEmpty() || !estoques::LinhaAtual(DBGrid5)) {
        Rotinasgerais::Aviso(QStringLiteral("nenhum codigo selecionao"));
        return;
    }
    Tdmarquivos& dm = Dm();
    // The heading is copied from the movement page, so it repeats whatever product text that page
    // shows.
    Label41->setText(text::TextoParaJanela(Label13->text()));
    const QString ini = DataInicialLevantamento(), fim = DataFinalLevantamento();
    Liga(DBGrid18, [&] { return dm.AudEstqMovimProd(codigo, ini, fim); }, 200);
    MostraNotasFora(DBGrid18, VistaEstoque::Ficha, 1, codigo);
    MostraPagina(TabSheet3_2_3);
}

void TFrEstoques::Button37Click() {
    // Tells the omissions page's return button to go back to the item totals.
    OrigemOmissoes = 1;
    QAbstractButton* agrupamento = RadioGroup1->checkedButton();
    // The page shows the grouping chosen on the parameter page. With no button checked the label
    // is left empty instead of following a null pointer.
    Label49->setText(text::TextoParaJanela(agrupamento ? agrupamento->text() : QString()));
    MostraPagina(TabSheet3_2_4);
}

void TFrEstoques::BitBtn10Click() {
    // Each return button frees only the grid of the page being left. The grid of the page returned
    // to keeps its query, so its result appears again without a new survey; from here, going back
    // to the parameters drops the survey itself.
    Dm().LiberaGrade(DBGrid4);
    MostraPagina(TabSheet3_1);
}
void TFrEstoques::BitBtn11Click() {
    Dm().LiberaGrade(DBGrid5);
    MostraPagina(TabSheet3_2_1);
}
void TFrEstoques::BitBtn23Click() {
    Dm().LiberaGrade(DBGrid18);
    MostraPagina(TabSheet3_2_2);
}
void TFrEstoques::BitBtn12Click() {
    Dm().LiberaGrade(DBGrid6);
    MostraPagina(TabSheet3_1);
}
void TFrEstoques::BitBtn19Click() {
    Dm().LiberaGrade(DBGrid15);
    MostraPagina(TabSheet3_4_1);
}

void TFrEstoques::DBGrid6TitleClick(int coluna) {
    const QString campo = CampoDaColuna(DBGrid6, coluna);
    if (campo.isEmpty()) {
        Rotinasgerais::Aviso(kSemResultado);
        return;
    }
    // Sorts without asking for a direction and without restoring the row, unlike the title click
    // of DBGrid4. The whole survey runs again with the field as its order.
    ExibeLevantamentoSubSubGrupos(campo);
}

void TFrEstoques::DBGrid6DblClick() { ExibeItensSubSubGrupo(QString()); }

void TFrEstoques::ExibeItensSubSubGrupo(const QString& ordem) {
    // The test is on the row, not on its code, so a row with an empty code still opens its items.
    if (!estoques::LinhaAtual(DBGrid6)) {
        Rotinasgerais::Aviso(QStringLiteral("nenhum sub-subgrupo selecionado"));
        return;
    }
    const QString codigo = Campo(DBGrid6, "COD_SUBGRUPO");
    const QString descricao = Campo(DBGrid6, "DESCRICAO");
    Tdmarquivos& dm = Dm();
    const QString ini = DataInicialLevantamento(), fim = DataFinalLevantamento();
    const int opcao = ComboBox1->currentIndex();
    // The display option is passed here as it was to the totals, so the lines are chosen by the
    // same rule as the total they explain, as long as the box has not been changed in between.
    Liga(DBGrid15, [&] { return dm.AudEstqTotSubSubGrupos_Det(codigo, ini, fim, opcao, ordem); }, 300);
    MostraNotasFora(DBGrid15, VistaEstoque::LinhasSubSub, 1, codigo);
    Label37->setText(text::TextoParaJanela(
        TituloPeriodo(QStringLiteral("ÍTENS DO SUB-SUBGRUPO DE PRODUTOS NO PERÍODO DE "), QStringLiteral(" A "))));
    Label36->setText(
        text::TextoParaJanela(QStringLiteral("SUB-SUBGRUPO: ") + codigo + QStringLiteral(" - ") + descricao));
    MostraPagina(TabSheet3_4_2);
}

void TFrEstoques::ExibeItensTodosSubSubGrupos(const QString& ordem) {
    Tdmarquivos& dm = Dm();
    const QString ini = DataInicialLevantamento(), fim = DataFinalLevantamento();
    const int opcao = ComboBox1->currentIndex();
    // Uses a query of its own that takes no code, so no row of DBGrid6 is needed. The result goes
    // to the same grid and page as the items of a single sub-subgroup.
    Liga(DBGrid15, [&] { return dm.AudEstqTotSubSubGrupos_Det_2(ini, fim, opcao, ordem); }, 300);
    MostraNotasFora(DBGrid15, VistaEstoque::LinhasSubSub, 1, QStringLiteral("#*+"));
    Label37->setText(text::TextoParaJanela(
        TituloPeriodo(QStringLiteral("ÍTENS DOS SUB-SUBGRUPOS DE PRODUTOS NO PERÍODO DE "), QStringLiteral(" A "))));
    Label36->setText(QStringLiteral("TOTOS OS ITENS"));
    MostraPagina(TabSheet3_4_2);
}

void TFrEstoques::Button27Click() { ExibeItensTodosSubSubGrupos(QString()); }

void TFrEstoques::Button36Click() {
    if (!estoques::LinhaAtual(DBGrid15)) {
        Rotinasgerais::Aviso(QStringLiteral("nenhuma linha selecionada"));
        return;
    }
    // Only an entry line names an entry note: the code of the other lines
    // is an inventory's, an exit note's or a coupon's.
    const QString tipo = Campo(DBGrid15, "TIPOMOV");
    // The text must match exactly, capitals included. The refusal shows the type found, so the
    // user sees why this line has no entry note to open.
    if (tipo != QLatin1String("ENTRADAS")) {
        Rotinasgerais::Aviso(QStringLiteral("a linha não é de nota fiscal de entrada (") + tipo + QStringLiteral(")"));
        return;
    }
    ExecutaEditaNotaEnt(consulta::InteiroSql(Campo(DBGrid15, "CODIGONOTA")).toInt());
}

// ================================================================ exports

void TFrEstoques::ExportaTxt(ui::DBGrid* grade, const QString& nome) {
    if (!TemResultado(grade)) {
        Rotinasgerais::Aviso(kSemResultado);
        return;
    }
    Tdmarquivos& dm = Dm();
    const QString pasta = QDir(servico.PastaEmpresa()).filePath(QStringLiteral("ExportaTxt"));
    // Created before the dialog opens, so that the dialog can start in it. The folder therefore
    // remains even if the user then cancels.
    if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta);
    dm.SaveDialog1.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    dm.SaveDialog1.InitialDir = pasta;
    // FileName works in both directions: the proposed name goes in here, and after Execute the
    // chosen file is read from the same field.
    dm.SaveDialog1.FileName = nome;
    if (!dm.SaveDialog1.Execute()) return;
    // The data set can be dereferenced because TemResultado has already found it present and open.
    Rotinasgerais::ExportaDataSetTxt(dm.SaveDialog1.FileName, *grade->DataSet(), false);
}

void TFrEstoques::ExportaExcel(ui::DBGrid* grade, const QString& nome) {
    if (!TemResultado(grade)) {
        Rotinasgerais::Aviso(kSemResultado);
        return;
    }
    Tdmarquivos& dm = Dm();
    dm.SaveDialog1.Filter = QStringLiteral("arquivos CSV (*.csv);;todos os arquivos (*.*)");
    // Starts in the temporary folder, where the TXT export uses the company's own folder and
    // creates it when needed. Otherwise the steps are the same, and a cancelled dialog writes
    // nothing.
    dm.SaveDialog1.InitialDir = Rotinasgerais::PastaTmp();
    dm.SaveDialog1.FileName = nome;
    if (!dm.SaveDialog1.Execute()) return;
    Rotinasgerais::ExportaCsv(dm.SaveDialog1.FileName, *grade->DataSet(), false);
}

// The exports write the query bound to the grid at that moment, so the display option and the sort
// in force carry over to the file. The names are only proposals that the dialog lets the user
// change.
void TFrEstoques::Button18Click() { ExportaTxt(DBGrid4, QStringLiteral("ResumoEstoquePorItens.txt")); }
void TFrEstoques::Button20Click() { ExportaTxt(DBGrid5, QStringLiteral("EstqMovimPorItensDet.txt")); }
void TFrEstoques::Button24Click() { ExportaTxt(DBGrid6, QStringLiteral("EstoqueSubSubGrupos.txt")); }
void TFrEstoques::Button25Click() { ExportaTxt(DBGrid15, QStringLiteral("EstoqueSubSubGruposDet.txt")); }
void TFrEstoques::Button38Click() { ExportaExcel(DBGrid4, QStringLiteral("ResumoEstoqueItens.csv")); }
void TFrEstoques::Button39Click() { ExportaExcel(DBGrid6, QStringLiteral("ResumoEstoqueSubSubgr.csv")); }
