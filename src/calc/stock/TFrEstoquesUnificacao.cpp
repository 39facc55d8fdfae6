// The unification tab of the stock window: stage 1 collects the origin
// products and the destination from the product register, stage 2 shows
// every row that still carries an origin code and runs the merge, whose
// statements the check page's memo lists.

#include "calc/stock/TFrEstoques.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "calc/stock/TFrEstoquesComum.h"
#include "calc/stock/TFrUnificarProdutos.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using estoques::Dm;
using inicial::Botao;

// Builds the three pages of the tab and then wires their buttons. TabSheet4 and Button10 are used
// here but not created here, so both must exist before this runs.
void TFrEstoques::MontaUnificacao() {
    auto* raiz = new QVBoxLayout(TabSheet4);
    raiz->addWidget(inicial::Titulo(TabSheet4, QStringLiteral("UNIFICAÇÃO DE PRODUTOS")));
    PageControl4 = estoques::Paginas(TabSheet4, "PageControl4");
    raiz->addWidget(PageControl4, 1);
    TabSheet4_1 = estoques::Pagina(PageControl4, "TabSheet4_1");
    TabSheet4_2 = estoques::Pagina(PageControl4, "TabSheet4_2");
    TabSheet4_3 = estoques::Pagina(PageControl4, "TabSheet4_3");

    // Stage 1.
    auto* l1 = new QVBoxLayout(TabSheet4_1);
    auto* origem = new QGroupBox(QStringLiteral("PRODUTOS ORIGEM"), TabSheet4_1);
    origem->setObjectName(QStringLiteral("GroupBoxOrigem"));
    auto* lo = new QVBoxLayout(origem);
    Button11 = Botao(origem, QStringLiteral("Button11"), QStringLiteral("Pega Produtos"));
    CheckBoxAdiciona = new QCheckBox(QStringLiteral("Adiciona"), origem);
    CheckBoxAdiciona->setObjectName(QStringLiteral("CheckBoxAdiciona"));
    Button12 = Botao(origem, QStringLiteral("Button12"), QStringLiteral("Apaga registros"));
    estoques::Linha(lo, {Button11, CheckBoxAdiciona, Button12});
    // Starts with three columns and no rows; the headings and widths come from the
    // LimpaProdutosOrigem call near the end of this method.
    StringGrid1 = new QTableWidget(0, 3, origem);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lo->addWidget(StringGrid1, 1);
    l1->addWidget(origem, 1);
    auto* destino = new QGroupBox(QStringLiteral(" DADOS DO PRODUTO DESTINO "), TabSheet4_1);
    destino->setObjectName(QStringLiteral("GroupBoxDestino"));
    auto* fd = new QFormLayout(destino);
    Label22 = inicial::Rotulo(destino, QStringLiteral("Label22"));
    Label23 = inicial::Rotulo(destino, QStringLiteral("Label23"));
    // A long description wraps rather than widen the window.
    Label23->setWordWrap(true);
    Label24 = inicial::Rotulo(destino, QStringLiteral("Label24"));
    fd->addRow(QStringLiteral("CÓDIGO:"), Label22);
    fd->addRow(QStringLiteral("DESCRIÇÃO:"), Label23);
    fd->addRow(QStringLiteral("UNIDADE:"), Label24);
    Button13 = Botao(destino, QStringLiteral("Button13"), QStringLiteral("Pega Produto"));
    Button14 = Botao(destino, QStringLiteral("Button14"), QStringLiteral("Apaga registros"));
    auto* bd = new QHBoxLayout;
    bd->addWidget(Button13);
    bd->addWidget(Button14);
    bd->addStretch(1);
    fd->addRow(bd);
    l1->addWidget(destino);
    BitBtn13 = Botao(TabSheet4_1, QStringLiteral("BitBtn13"), QStringLiteral("&Retornar"));
    Button16 = Botao(TabSheet4_1, QStringLiteral("Button16"), QStringLiteral("Ver Vínculos"));
    Button15 = Botao(TabSheet4_1, QStringLiteral("Button15"), QStringLiteral("AVANÇAR"));
    estoques::Linha(l1, {BitBtn13, Button16, Button15});

    // Stage 2.
    auto* l2 = new QVBoxLayout(TabSheet4_2);
    l2->addWidget(inicial::Titulo(TabSheet4_2, QStringLiteral("ETAPA 2 DA UNIFICAÇÃO")));
    Label35 = inicial::Rotulo(TabSheet4_2, QStringLiteral("Label35"));
    l2->addWidget(Label35);
    Button22 = Botao(TabSheet4_2, QStringLiteral("Button22"), QStringLiteral("<<< Recuar"));
    BitBtn14 = Botao(TabSheet4_2, QStringLiteral("BitBtn14"), QStringLiteral("&Retornar"));
    Button23 = Botao(TabSheet4_2, QStringLiteral("Button23"), QStringLiteral("Avançar >>>"));
    estoques::Linha(l2, {Button22, BitBtn14, Button23});
    auto* abas = new QTabWidget(TabSheet4_2);
    abas->setObjectName(QStringLiteral("PageControlEtapa2"));
    // The table holds the addresses of the grid members, because the grids do not exist yet; the
    // loop creates each one and stores it through its address.
    const std::pair<ui::DBGrid**, const char*> grades[] = {{&DBGrid11, "VÍNCULOS"}, {&DBGrid12, "ESTOQUES"},
                                                            {&DBGrid13, "ENTRADAS"}, {&DBGrid14, "SAÍDAS"},
                                                            {&DBGrid17, "ECF -  TDM"}};
    // The counter names the first four grids DBGrid11 to DBGrid14, in table order. The fifth is
    // recognised by its address and gets 17, without touching the counter. A grid inserted in the
    // middle of the table would shift the object names of those after it.
    int n = 11;
    for (const auto& [g, titulo] : grades) {
        const QByteArray nome = "DBGrid" + QByteArray::number(g == &DBGrid17 ? 17 : n++);
        *g = estoques::Grade(abas, nome.constData(), false);
        abas->addTab(*g, QString::fromUtf8(titulo));
    }
    l2->addWidget(abas, 1);

    // Check page.
    auto* l3 = new QVBoxLayout(TabSheet4_3);
    l3->addWidget(inicial::Titulo(TabSheet4_3, QStringLiteral("VERIFICA CONSULTAS PARA UNIFICAR PRODUTOS")));
    Label27 = inicial::Rotulo(TabSheet4_3, QStringLiteral("Label27"), QStringLiteral("NOME CONSULTA"));
    BitBtn15 = Botao(TabSheet4_3, QStringLiteral("BitBtn15"), QStringLiteral("&Retornar"));
    estoques::Linha(l3, {BitBtn15, Label27});
    auto* lado = new QHBoxLayout;
    Memo1 = new QPlainTextEdit(TabSheet4_3);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    DBGrid7 = estoques::Grade(TabSheet4_3, "DBGrid7", false);
    lado->addWidget(Memo1, 1);
    lado->addWidget(DBGrid7, 2);
    l3->addLayout(lado, 1);

    // Gives the still empty origin grid its headings and widths, so it has to come after
    // StringGrid1 is created.
    LimpaProdutosOrigem();
    // The table copies the button pointers as they are now, so every button named in it must
    // already have been created.
    const std::pair<QPushButton*, void (TFrEstoques::*)()> acoes[] = {
        {Button10, &TFrEstoques::Button10Click}, {Button11, &TFrEstoques::Button11Click},
        {Button12, &TFrEstoques::Button12Click}, {Button13, &TFrEstoques::Button13Click},
        {Button14, &TFrEstoques::Button14Click}, {Button15, &TFrEstoques::Button15Click},
        {Button16, &TFrEstoques::Button16Click}, {BitBtn13, &TFrEstoques::BitBtn13Click},
        {Button22, &TFrEstoques::Button22Click}, {BitBtn14, &TFrEstoques::BitBtn14Click},
        {Button23, &TFrEstoques::Button23Click}, {BitBtn15, &TFrEstoques::BitBtn15Click}};
    for (const auto& [b, acao] : acoes) AoClicar(b, acao);
}

// Empties the origin list and sets up its columns. Column 0 must stay the product code, since
// ListaCodigosOrigem reads the codes back from there and Button11Click writes them there.
void TFrEstoques::LimpaProdutosOrigem() {
    StringGrid1->setRowCount(0);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO"), QStringLiteral("UNIDADE")});
    StringGrid1->setColumnWidth(0, 150);
    StringGrid1->setColumnWidth(1, 450);
    StringGrid1->setColumnWidth(2, 150);
}

// Turns column 0 of the origin grid into the comma-separated code list that the queries and the
// merge take. Rows 20, 100 and 20 give " 100, 20": the repeat is dropped, the rest is sorted and
// each code gets a leading space. An empty grid gives an empty list.
QString TFrEstoques::ListaCodigosOrigem() const {
    QStringList codigos;
    for (int i = 0; i < StringGrid1->rowCount(); ++i)
        if (QTableWidgetItem* it = StringGrid1->item(i, 0)) codigos << it->text();
    // The same product can stand in several rows, because Button11Click appends without looking at
    // the rows already there.
    codigos.removeDuplicates();
    // The codes are strings, so the order is that of text and not of numbers: 100 comes before 20.
    // The same set of products gives the same list whatever order they were picked in.
    codigos.sort();
    QStringList partes;
    for (const QString& c : codigos) partes << QLatin1Char(' ') + c;
    return partes.join(QLatin1Char(','));
}

// Opens stage 1 with the destination cleared. The origin rows are left as they were, so an earlier
// selection is still there.
void TFrEstoques::Button10Click() {
    Button14Click();
    PageControl4->setActivePage(TabSheet4_1);
    MostraPagina(TabSheet4_1);
}

// Fills the origin grid from the product register. An empty selection returns before anything is
// cleared, so giving up the choice keeps the present rows.
void TFrEstoques::Button11Click() {
    QList<TInfCadProd> escolhidos;
    FrCadProdJanela().SelecionaProdutos(escolhidos);
    if (escolhidos.isEmpty()) return;
    // With CheckBoxAdiciona checked the chosen products go below the present rows; unchecked, they
    // replace them.
    if (!CheckBoxAdiciona->isChecked()) LimpaProdutosOrigem();
    for (const TInfCadProd& p : escolhidos) {
        // The row count before the insertion is the index of the new last row: with 3 rows
        // present, the product goes into row 3.
        const int r = StringGrid1->rowCount();
        StringGrid1->insertRow(r);
        StringGrid1->setItem(r, 0, new QTableWidgetItem(QString::number(p.CODIGO)));
        StringGrid1->setItem(r, 1, new QTableWidgetItem(text::TextoParaJanela(p.DESCRICAO)));
        StringGrid1->setItem(r, 2, new QTableWidgetItem(text::TextoParaJanela(p.UNIDADE)));
    }
}

void TFrEstoques::Button12Click() { LimpaProdutosOrigem(); }

// Picks the single destination product. If none comes back ready, the labels keep the previous
// one. Label22 is more than display: Button23Click passes its text to the merge as the destination
// code.
void TFrEstoques::Button13Click() {
    const TInfCadProd p = FrCadProdJanela().SelecionaProduto();
    if (!p.Pronto()) return;
    Label22->setText(QString::number(p.CODIGO));
    Label23->setText(text::TextoParaJanela(p.DESCRICAO));
    Label24->setText(text::TextoParaJanela(p.UNIDADE));
}

void TFrEstoques::Button14Click() {
    Label22->clear();
    Label23->clear();
    Label24->clear();
}

// Lists the links of the origin products on the check page without going through stage 2. Label27
// is set here because Button23Click shows the same page for another purpose.
void TFrEstoques::Button16Click() {
    const QString lista = ListaCodigosOrigem();
    Label27->setText(QStringLiteral("EXAMINA VÍNCULOS"));
    Liga(DBGrid7, [&] { return Dm().AudUnifProd_Vinculos(lista, QString()); }, 250);
    MostraPagina(TabSheet4_3);
    Rotinasgerais::Aviso(lista);
}

// Loads the five grids of stage 2 from one reading of the origin list, so all of them speak of the
// same products.
void TFrEstoques::Button15Click() {
    const QString lista = ListaCodigosOrigem();
    Tdmarquivos& dm = Dm();
    Liga(DBGrid11, [&] { return dm.AudUnifProd_Vinculos(lista, QString()); }, 250);
    Liga(DBGrid12, [&] { return dm.AudUnifProd_EstIni(lista); }, 250);
    Liga(DBGrid13, [&] { return dm.AudUnifProd_Ent(lista); }, 250);
    Liga(DBGrid14, [&] { return dm.AudUnifProd_Sai(lista); }, 250);
    Liga(DBGrid17, [&] { return dm.AudUnifProd_Ecf(lista); }, 250);
    // Label35 carries the list on to Button23Click, which merges the codes written here and does
    // not read the origin grid again. A change made to the origin rows afterwards reaches the
    // merge only when this method runs again.
    Label35->setText(text::TextoParaJanela(lista));
    MostraPagina(TabSheet4_2);
}

void TFrEstoques::BitBtn13Click() { PageControl1->setActivePage(TabSheet1); }

void TFrEstoques::Button22Click() {
    Dm().LiberaGrade(DBGrid11);
    MostraPagina(TabSheet4_1);
}

void TFrEstoques::BitBtn14Click() { MostraPagina(TabSheet4_1); }

// Runs the merge from the texts of Label22 and Label35, then shows the check page. The memo is
// emptied first, so statements from an earlier run are not taken for those of this one.
void TFrEstoques::Button23Click() {
    // The destination is checked first; then the five statements are asked
    // and the confirmed ones run together, and the memo lists every one.
    Memo1->clear();
    // The memo is filled only through this callback. If the merge ends in an exception, the page
    // change below is skipped and stage 2 stays in front.
    UnificaProdutos(Label22->text(), Label35->text(), [this](const QStringList& perguntados) {
        // The extra line break leaves a blank line after each statement, which keeps statements of
        // several lines apart.
        for (const QString& p : perguntados) Memo1->appendPlainText(text::TextoParaJanela(p + QStringLiteral("\n")));
    });
    MostraPagina(TabSheet4_3);
}

// Releases the grid of the check page on the way out; Button16Click fills it again when the links
// are next asked for.
void TFrEstoques::BitBtn15Click() {
    Dm().LiberaGrade(DBGrid7);
    MostraPagina(TabSheet4_2);
}
