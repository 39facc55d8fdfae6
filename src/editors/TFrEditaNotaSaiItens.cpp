// The note page of the output-note editor: its header, the items with their
// totals and edit panel, the product pick, the totals check on leaving and
// the apportionment of a surcharge or discount over the items.

#include "editors/TFrEditaNotaSai.h"

#include "records/Geralbrevanton.h"
#include "common/TFrInicialControles.h"
#include "registers/TFrCadProdComum.h"
#include "reports/RelatoriosComum.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using cadprod::Dm;
using cadprod::Linha;
using cadprod::LinhaAtual;
using editornota::Literal;
using inicial::Botao;
using namespace Geralbrevanton;

namespace {

// Shown when an alteration or exclusion is asked for and the items grid has no current row, or its
// row carries no CODIGO.
const QString kVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");

// The operation mode is the index: 1 insertion, 2 alteration, 3 exclusion, with an empty entry
// filling place 0. The word goes to LabelOperacaoItem and GravaItem reads it back for its
// question, so mode 1 asks "você está propondo uma INCLUSÃO. Confirma esta operação".
const char* const kOperacoes[] = {"", "INCLUSÃO", "ALTERACÃO", "EXCLUSÃO"};

}  // namespace

// ============================================================ construction

void TFrEditaNotaSai::ConstroiNota() {
    // The order of construction counts: the tabs of PageControl2 must exist before the buttons,
    // grids and panels that take them as parent, and ConstroiPagamentos comes last because it
    // fills two of those tabs.
    auto* l = cadprod::Pagina(PageControl1, TabSheet2, "TabSheet2", QStringLiteral("Nota"));
    BitBtn3 = Botao(TabSheet2, QStringLiteral("BitBtn3"), QStringLiteral("&Retornar"));
    AoClicar(BitBtn3, &TFrEditaNotaSai::BitBtn3Click);
    Linha(l, {BitBtn3});
    auto* cab = new QGroupBox(QStringLiteral(" NOTA "), TabSheet2);
    cab->setObjectName(QStringLiteral("GroupBoxCabecalho"));
    auto* grade = new QGridLayout(cab);
    // Each entry pairs the caption the user reads with the column that AbreDetalhesNota reads from
    // the note query. The two can differ, as in "BASE DE CÁLCULO" over TOTBCICMS, so a new entry
    // needs a column that the query really returns.
    const struct {
        const char* legenda;
        const char* coluna;
    } campos[] = {{"DATAEMISSAO", "DATAEMISSAO"},   {"DATASAIDA", "DATASAIDA"},       {"DESTINATARIO", "DESTINATARIO"},
                  {"CODDOCTOFISCAL", "CODDOCTOFISCAL"}, {"NUMEROINI", "NUMEROINI"},    {"NUMEROFIM", "NUMEROFIM"},
                  {"VLR. TOTAL NOTA", "VLRTOTNOTA"}, {"CÓDIGO", "CODIGO"},             {"CÓDIGO ESTAB", "CODIGOESTAB"},
                  {"BASE DE CÁLCULO", "TOTBCICMS"}, {"ICMS", "TOTICMS"},               {"ISENTAS", "TOTISENTAS"},
                  {"OUTRAS", "TOTOUTRAS"}};
    int i = 0;
    // The counter i is the grid column: the caption goes in row 0 and its value right below in row
    // 1. The thirteen entries take columns 0 to 12.
    for (const auto& c : campos) {
        auto* valor = new QLabel(cab);
        valor->setObjectName(QStringLiteral("Cab") + QLatin1String(c.coluna));
        auto* r = new QLabel(QString::fromUtf8(c.legenda), cab);
        r->setBuddy(valor);
        grade->addWidget(r, 0, i);
        grade->addWidget(valor, 1, i);
        // The column name is kept as a bare pointer. That holds after this method returns because
        // it points to a string literal, which lives as long as the program, and not into the
        // local array.
        CabecalhoNota.push_back({valor, c.coluna});
        // The departure date label is remembered on its own because Button16Click reads the date
        // back from it to look up the product's taxation.
        if (QLatin1String(c.coluna) == QLatin1String("DATASAIDA")) LabelDataSaida = valor;
        ++i;
    }
    l->addWidget(cab);
    PageControl2 = new ui::PageControl(TabSheet2);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    l->addWidget(PageControl2, 1);
    // Creates one tab of PageControl2, stores it in the member passed by reference and returns the
    // vertical layout already installed on it.
    const auto sub = [this](QWidget*& pagina, const char* nome, const QString& legenda) {
        pagina = new QWidget;
        pagina->setObjectName(QLatin1String(nome));
        PageControl2->addPage(pagina, legenda);
        return new QVBoxLayout(pagina);
    };
    // The layouts of the two payment tabs are not kept here. ConstroiPagamentos gets them back
    // from the widgets and casts them to QVBoxLayout, so the helper above must go on installing
    // that type.
    auto* li = sub(TabItens, "TabItens", QStringLiteral("        PRODUTOS DA NOTA              "));
    sub(TabAVista, "TabAVista", QStringLiteral("             A VISTA                "));
    sub(TabAPrazo, "TabAPrazo", QStringLiteral("              A PRAZO              "));
    auto* lc = sub(TabContabilidade, "TabContabilidade", QStringLiteral("       CONTABILIDADE       "));

    Button6 = Botao(TabItens, QStringLiteral("Button6"), QStringLiteral("&Adiciona"));
    Button7 = Botao(TabItens, QStringLiteral("Button7"), QStringLiteral("Altera"));
    Button8 = Botao(TabItens, QStringLiteral("Button8"), QStringLiteral("Exclui"));
    Button17 = Botao(TabItens, QStringLiteral("Button17"), QStringLiteral("RATEIO"));
    Linha(li, {Button6, Button7, Button8, Button17});
    AoClicar(Button6, &TFrEditaNotaSai::Button6Click);
    AoClicar(Button7, &TFrEditaNotaSai::Button7Click);
    AoClicar(Button8, &TFrEditaNotaSai::Button8Click);
    AoClicar(Button17, &TFrEditaNotaSai::Button17Click);
    // The seven labels are created through these addresses. AbreItensNota hands them to SomaItens
    // in this same order, so a total added or moved here must be added or moved there too.
    auto* totais = CaixaTotais(TabItens, "Tot",
                               {&TotValorContabil, &TotBaseCalculo, &TotIcms, &TotIsentas, &TotOutras, &TotIcmsRetido,
                                &TotDiferenca});
    totais->setObjectName(QStringLiteral("GroupBoxTotais"));
    li->addWidget(totais);
    DBGrid3 = new ui::DBGrid(TabItens);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    li->addWidget(DBGrid3, 1);

    PanelItem = new QGroupBox(QStringLiteral(" EDITA DADOS "), TabItens);
    PanelItem->setObjectName(QStringLiteral("PanelItem"));
    auto* pv = new QVBoxLayout(PanelItem);
    cadprod::CabecaPainel(PanelItem, pv, LabelOperacaoItem, "LabelOperacaoItem", QStringLiteral("operação"));
    auto* colunas = new QHBoxLayout;
    pv->addLayout(colunas);
    // Three forms side by side make up the panel; the column number of each box in the table below
    // is an index into this array.
    QFormLayout* forms[3];
    for (QFormLayout*& f : forms) {
        f = new QFormLayout;
        colunas->addLayout(f);
    }
    using cadprod::Caixa;
    // The table holds the address of each member pointer, so the loop after it can store the new
    // box in the member. The column must be 0, 1 or 2: ItemMva, with 1, lands in the middle form.
    const struct {
        QLineEdit** caixa;
        const char* nome;
        const char* rotulo;
        int coluna;
    } caixas[] = {
        {&ItemCodigo, "ItemCodigo", "CODIGO ÍTEM", 0},
        {&ItemCodigoNota, "ItemCodigoNota", "CODIGO NOTA", 0},
        {&ItemTipo, "ItemTipo", "TIPO", 0},
        {&ItemCfop, "ItemCfop", "CFOP", 0},
        {&ItemCst, "ItemCst", "CST", 0},
        {&ItemNcm, "ItemNcm", "NCM", 0},
        {&ItemClassFiscal, "ItemClassFiscal", "CLASSFISCAL", 0},
        {&ItemNumOrdem, "ItemNumOrdem", "NUMORDEMITEM", 0},
        {&ItemQuantidade, "ItemQuantidade", "QUANTIDADE", 1},
        {&ItemValorProduto, "ItemValorProduto", "VALORPRODUTO", 1},
        {&ItemRedBc, "ItemRedBc", "REDBCICMS", 1},
        {&ItemBcIcms, "ItemBcIcms", "BCICMS", 1},
        {&ItemAliquota, "ItemAliquota", "ALIQUOTAICMS", 1},
        {&ItemIcms, "ItemIcms", "ICMS", 1},
        {&ItemMva, "ItemMva", "MVA", 1},
        {&ItemBcIcmsSt, "ItemBcIcmsSt", "BCICMSST", 2},
        {&ItemIcmsSt, "ItemIcmsSt", "ICMSST", 2},
        {&ItemIpi, "ItemIpi", "IPI", 2},
        {&ItemDepto, "ItemDepto", "DEPTO", 2},
        {&ItemIsentas, "ItemIsentas", "ISENTAS", 2},
        {&ItemOutras, "ItemOutras", "OUTRAS", 2},
    };
    for (const auto& c : caixas) *c.caixa = Caixa(PanelItem, c.nome, QString::fromUtf8(c.rotulo), forms[c.coluna]);
    // Neither key is typed by the user: on an insertion GravaItem takes CODIGO from the generator,
    // and AbrePainelItem fills CODIGONOTA with the current note.
    ItemCodigo->setReadOnly(true);
    ItemCodigoNota->setReadOnly(true);
    auto* produto = new QGroupBox(QStringLiteral(" PRODUTO "), PanelItem);
    produto->setObjectName(QStringLiteral("GroupBoxProduto"));
    auto* pl = new QHBoxLayout(produto);
    ItemProduto = Caixa(produto, "ItemProduto", QStringLiteral("CODIGO"), pl, true);
    Button16 = Botao(produto, QStringLiteral("Button16"), QStringLiteral("<<<"));
    pl->addWidget(Button16);
    AoClicar(Button16, &TFrEditaNotaSai::Button16Click);
    ItemCodProdTrib = Caixa(produto, "ItemCodProdTrib", QStringLiteral("COD_PROD_TRIB"), pl, true);
    // Description and unit are for display and are not in CamposItem, so they are not saved with
    // the item. AbrePainelItem and Button16Click fill them from the product's record.
    ItemDescricao = new QLabel(produto);
    ItemDescricao->setObjectName(QStringLiteral("ItemDescricao"));
    ItemUnidade = new QLabel(produto);
    ItemUnidade->setObjectName(QStringLiteral("ItemUnidade"));
    pl->addWidget(ItemDescricao, 1);
    pl->addWidget(ItemUnidade);
    pv->addWidget(produto);
    BitBtn6 = Botao(PanelItem, QStringLiteral("BitBtn6"), QStringLiteral("&Salva"));
    BitBtn7 = Botao(PanelItem, QStringLiteral("BitBtn7"), QStringLiteral("&Desiste"));
    Linha(pv, {BitBtn6, BitBtn7});
    AoClicar(BitBtn6, &TFrEditaNotaSai::BitBtn6Click);
    AoClicar(BitBtn7, &TFrEditaNotaSai::BitBtn7Click);
    li->addWidget(PanelItem);
    // The panel stays hidden until AbrePainelItem has filled it and set the mode that BitBtn6Click
    // will act on.
    PanelItem->hide();

    // The accounting page: a grid and three buttons that nothing drives yet.
    auto* b1 = Botao(TabContabilidade, QStringLiteral("ButtonContabil1"), QStringLiteral("&Adiciona"));
    auto* b2 = Botao(TabContabilidade, QStringLiteral("ButtonContabil2"), QStringLiteral("Altera"));
    auto* b3 = Botao(TabContabilidade, QStringLiteral("ButtonContabil3"), QStringLiteral("Exclui"));
    for (QPushButton* b : {b1, b2, b3}) b->setEnabled(false);
    Linha(lc, {b1, b2, b3});
    DBGrid7 = new ui::DBGrid(TabContabilidade);
    DBGrid7->setObjectName(QStringLiteral("DBGrid7"));
    lc->addWidget(DBGrid7, 1);
    ConstroiPagamentos();
}

// Builds the page where an amount is spread over the items. It has no data of its own: Rateia
// works on the rows of DBGrid3 and on the columns ticked here.
void TFrEditaNotaSai::ConstroiRateio() {
    auto* l = cadprod::Pagina(PageControl1, TabSheet4, "TabSheet4", QStringLiteral("Rateio"));
    auto* grupo = new QGroupBox(QStringLiteral(" DADOS DO RATEIO "), TabSheet4);
    grupo->setObjectName(QStringLiteral("GroupBoxRateio"));
    auto* gl = new QVBoxLayout(grupo);
    // The amount is kept as text and starts at 100; Rateia passes it on exactly as typed, together
    // with the label "valor".
    Edit37 = new QLineEdit(QStringLiteral("100"), grupo);
    Edit37->setObjectName(QStringLiteral("Edit37"));
    auto* rv = new QLabel(QStringLiteral("valor:"), grupo);
    rv->setBuddy(Edit37);
    Button18 = Botao(grupo, QStringLiteral("Button18"), QStringLiteral("Acréscimo"));
    Button19 = Botao(grupo, QStringLiteral("Button19"), QStringLiteral("Desconto"));
    BitBtn8 = Botao(grupo, QStringLiteral("BitBtn8"), QStringLiteral("&Desiste"));
    Linha(gl, {rv, Edit37, Button18, Button19, BitBtn8});
    AoClicar(Button18, &TFrEditaNotaSai::Button18Click);
    AoClicar(Button19, &TFrEditaNotaSai::Button19Click);
    AoClicar(BitBtn8, &TFrEditaNotaSai::BitBtn8Click);
    // Each check box has its counterpart in the column table of Rateia, so a box added here has no
    // effect until it is paired with a column there. All six start ticked.
    const struct {
        QCheckBox** caixa;
        const char* nome;
        const char* legenda;
    } marcas[] = {{&CheckBoxValorProduto, "CheckBoxValorProduto", "Valor Produto"},
                  {&CheckBoxBase, "CheckBoxBase", "Base de Cálculo"},
                  {&CheckBoxIcms, "CheckBoxIcms", "ICMS"},
                  {&CheckBoxIsentas, "CheckBoxIsentas", "Isentas"},
                  {&CheckBoxOutras, "CheckBoxOutras", "Outras"},
                  {&CheckBoxIcmsRetido, "CheckBoxIcmsRetido", "ICMS Retido"}};
    auto* ml = new QHBoxLayout;
    for (const auto& m : marcas) {
        *m.caixa = new QCheckBox(QString::fromUtf8(m.legenda), grupo);
        (*m.caixa)->setObjectName(QLatin1String(m.nome));
        (*m.caixa)->setChecked(true);
        ml->addWidget(*m.caixa);
    }
    ml->addStretch(1);
    gl->addLayout(ml);
    l->addWidget(grupo);
    l->addStretch(1);
}

// ================================================================ the page

void TFrEditaNotaSai::AbreDetalhesNota(fb::Query& nota) {
    // The labels are filled by column name from the pairs that ConstroiNota stored, so that method
    // must have run before a note is opened.
    for (const auto& [rotulo, coluna] : CabecalhoNota)
        rotulo->setText(text::TextoParaJanela(nota.FieldByName(QLatin1String(coluna)).AsString()));
    const QString codigo = nota.FieldByName(QStringLiteral("CODIGO")).AsString();
    AbreItensNota(codigo, QString());
    AbreRctosNota(codigo, QString());
    AbreParcelasNota(codigo, QString());
    PageControl1->setActivePage(TabSheet2);
    PageControl2->setActivePage(TabItens);
}

// Reloads the items grid and its totals together, so the labels follow the rows. It runs when a
// note is opened, after an item is saved and after an apportionment; the last case starts on the
// apportionment page, which is why both page controls are set here.
void TFrEditaNotaSai::AbreItensNota(const QString& codigoNota, const QString& ordem) {
    Liga(DBGrid3, Dm().AbreCsProdsNotaSai(codigoNota, ordem), 300);
    SomaItens(DBGrid3, {TotValorContabil, TotBaseCalculo, TotIcms, TotIsentas, TotOutras, TotIcmsRetido, TotDiferenca});
    PageControl1->setActivePage(TabSheet2);
    PageControl2->setActivePage(TabItens);
}

// Returns true when the totals diverge, after showing the divergence to the user. The figures are
// worked out by the data module from the key of the current note, not from the labels on the page.
bool TFrEditaNotaSai::VerificaTotaisNota() {
    const TInfTotNota t = Dm().ApuraDiferencasNotaSai(QString::number(CodNotaAtual));
    if (!t.TotaisDivergem()) return false;
    t.MostraDivergencia();
    return true;
}

void TFrEditaNotaSai::BitBtn3Click() {
    // The item, payment and installment panels are let go first.
    if (!registros::PaginasPodemSair(TabSheet2)) return;
    // The way back is checked before anything is released, so an unexpected value raises the error
    // with the page and its grids still as they were.
    if (VoltaExibeNota != 1 && VoltaExibeNota != 2)
        throw Rotinasgerais::Erro(
            QStringLiteral("ERRO ROTINA TFrEditaNotaSai::BitBtn3Click: variável VoltaExibeNota com conteúdo não previsto"));
    // The result is not used: a divergence is shown to the user but does not keep them on the
    // page.
    VerificaTotaisNota();
    // The grids of items, receipts and installments are released before the page changes;
    // AbreDetalhesNota links them to fresh queries when a note is opened again.
    for (ui::DBGrid* g : {DBGrid3, DBGrid4, DBGrid5}) Dm().LiberaGrade(g);
    // VoltaExibeNota says where the user goes back to: 1 is the first page, and 2, the other value
    // that passed the check above, is the view of the note.
    if (VoltaExibeNota == 1) {
        PageControl1->setActivePage(TabSheet1);
    } else {
        // The view shows what the note page changed.
        ExibeNota();
    }
}

// ============================================================ item panel

std::vector<editornota::Campo> TFrEditaNotaSai::CamposItem() const {
    using editornota::Campo;
    // Shortens the table below. The column name doubles as the label of the field, and a value has
    // two decimal places unless told otherwise: QUANTIDADE asks for 6, and the rates and MVA for
    // 4.
    const auto c = [](QLineEdit* e, const char* coluna, Literal l, int casas = 2, bool obrigatorio = false) {
        Campo k;
        k.caixa = e;
        k.coluna = QLatin1String(coluna);
        k.literal = l;
        k.rotulo = k.coluna;
        k.casas = casas;
        k.obrigatorio = obrigatorio;
        return k;
    };
    // In the order of the columns of the insertion.
    return {c(ItemCodigo, "CODIGO", Literal::Inteiro),
            c(ItemCodigoNota, "CODIGONOTA", Literal::Inteiro, 0, true),
            c(ItemTipo, "TIPO", Literal::Texto),
            c(ItemCfop, "CFOP", Literal::Texto),
            c(ItemCst, "CST", Literal::Texto),
            c(ItemNcm, "NCM", Literal::Texto),
            c(ItemClassFiscal, "CLASSFISCAL", Literal::Texto),
            c(ItemNumOrdem, "NUMORDEMITEM", Literal::Inteiro),
            c(ItemProduto, "CODPRODSERV", Literal::Inteiro),
            c(ItemQuantidade, "QUANTIDADE", Literal::Valor, 6),
            c(ItemValorProduto, "VALORPRODUTO", Literal::Valor),
            c(ItemRedBc, "REDBCICMS", Literal::Valor, 4),
            c(ItemBcIcms, "BCICMS", Literal::Valor),
            c(ItemAliquota, "ALIQUOTAICMS", Literal::Valor, 4),
            c(ItemIcms, "ICMS", Literal::Valor),
            c(ItemMva, "MVA", Literal::Valor, 4),
            c(ItemBcIcmsSt, "BCICMSST", Literal::Valor),
            c(ItemIcmsSt, "ICMSST", Literal::Valor),
            c(ItemIpi, "IPI", Literal::Valor),
            c(ItemDepto, "DEPTO", Literal::Inteiro),
            c(ItemIsentas, "ISENTAS", Literal::Valor),
            c(ItemOutras, "OUTRAS", Literal::Valor),
            c(ItemCodProdTrib, "COD_PROD_TRIB", Literal::Inteiro, 0, true)};
}

// Opens the edit panel for mode 1, 2 or 3 and records the mode, which GravaItem reads later to
// choose its command. Nothing is written to the database here.
void TFrEditaNotaSai::AbrePainelItem(int modo) {
    OperacaoItem = modo;
    fb::Query* q = LinhaAtual(DBGrid3);
    // An insertion needs no row, so the pointer may be null in mode 1. The other modes stop here
    // without one, which makes it valid to dereference q further down.
    if (modo != 1 && (!q || q->FieldByName(QStringLiteral("CODIGO")).AsString().isEmpty())) {
        ui::ShowMessage(kVazia);
        return;
    }
    if (modo >= 1 && modo <= 3) LabelOperacaoItem->setText(text::TextoParaJanela(QString::fromUtf8(kOperacoes[modo])));
    // Cleared in every mode, so that the previous item's description and unit do not remain when
    // the new item has no product or its product is not found.
    ItemDescricao->clear();
    ItemUnidade->clear();
    // A new item starts with blank boxes, but it must belong to the open note, so CODIGONOTA is
    // filled after the clearing; done in the other order, it would be wiped.
    if (modo == 1) {
        editornota::LimpaCampos(CamposItem());
        ItemCodigoNota->setText(QString::number(CodNotaAtual));
    } else {
        editornota::CarregaCampos(CamposItem(), *q);
        const QString produto = ItemProduto->text().trimmed();
        if (produto.isEmpty()) {
            ui::ShowMessage(QStringLiteral("este ítem não tem produto: escolha-o com <<<"));
        } else {
            // The row supplies the product's code and this lookup supplies its description and
            // unit. If the product is not ready, the labels stay blank and the panel still opens.
            const TInfCadProd p = Dm().PegaDadosDoProduto(produto);
            if (p.Pronto()) {
                ItemDescricao->setText(text::TextoParaJanela(p.DESCRICAO));
                ItemUnidade->setText(text::TextoParaJanela(p.UNIDADE));
            }
        }
    }
    PanelItem->show();
    // An exclusion has nothing to type, so the focus stays where it is.
    if (modo != 3) ItemTipo->setFocus();
}

void TFrEditaNotaSai::Button6Click() { AbrePainelItem(1); }
void TFrEditaNotaSai::Button7Click() { AbrePainelItem(2); }
void TFrEditaNotaSai::Button8Click() { AbrePainelItem(3); }
void TFrEditaNotaSai::BitBtn7Click() { PanelItem->hide(); }

// Picks a product and then looks for its taxation in force on the note's departure date. Leaving
// the choice without a product changes nothing in the panel.
void TFrEditaNotaSai::Button16Click() {
    const TInfCadProd p = EscolheProduto();
    if (!p.Pronto()) return;
    ItemProduto->setText(QString::number(p.CODIGO));
    ItemDescricao->setText(text::TextoParaJanela(p.DESCRICAO));
    ItemUnidade->setText(text::TextoParaJanela(p.UNIDADE));
    // The date is the text shown in the note's header, so a change in how that label is written
    // also changes what PegaDadosTribProduto receives.
    const QString saida = LabelDataSaida->text().trimmed();
    if (saida.isEmpty()) {
        // The product code has already been replaced, so a taxation code left over from the
        // previous product must not stay beside it. COD_PROD_TRIB is marked as required in
        // CamposItem.
        ItemCodProdTrib->clear();
        ui::ShowMessage(QStringLiteral("a nota não tem data de saída: não há como achar a tributação do produto em vigor. "
                                       "Informe a data de saída da nota."));
    } else {
        const TInfProdTrib t = Dm().PegaDadosTribProduto(QString::number(p.CODIGO), saida);
        if (t.ok) {
            ItemCodProdTrib->setText(QString::number(t.CODIGO));
        } else {
            // Same rule as for the missing date: the product stays chosen, but without a taxation
            // code, and the message tells the user which product and date had none.
            ItemCodProdTrib->clear();
            ui::ShowMessage(QStringLiteral("o produto ") + QString::number(p.CODIGO) +
                            QStringLiteral(" não tem tributação em vigor em ") + saida +
                            QStringLiteral(": cadastre-a no cadastro de produtos antes de gravar o ítem"));
        }
    }
    ItemTipo->setFocus();
}

void TFrEditaNotaSai::BitBtn6Click() {
    try {
        GravaItem();
    } catch (const Rotinasgerais::Erro&) {
        // An error of this type already carries its own message and goes up unchanged; other
        // exceptions get the routine's name in front.
        throw;
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrEditaNotaSai::BitBtn6Click: ") + consulta::TextoDoErro(e));
    }
}

// Order of a save: literals, question, command, reload, hide. An exception on the way skips the
// last two steps, so the panel stays open with what was typed.
void TFrEditaNotaSai::GravaItem() {
    Tdmarquivos& dm = Dm();
    // The list is a member shared with the other saves of this editor, so it starts empty and
    // holds no lines from an earlier command.
    ListaSql.clear();
    if (OperacaoItem < 1 || OperacaoItem > 3)
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrEditaNotaSai::BitBtn6Click: conteúdo da variável da operação "
                                                 "inválida: (") +
                                  QString::number(OperacaoItem) + QLatin1Char(')'));
    const std::vector<editornota::Campo> campos = CamposItem();
    QStringList valores, colunas;
    // An exclusion needs just the key, so the boxes are not turned into literals and their content
    // cannot hold it back.
    if (OperacaoItem != 3) {
        valores = editornota::Literais(campos);
        for (const editornota::Campo& c : campos) colunas << c.coluna;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + LabelOperacaoItem->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        // On a No, the panel closes without a command and without reloading the grid.
        PanelItem->hide();
        return;
    }
    if (OperacaoItem == 1) {
        // The new key and the insertion share one unit of work. Index 0 is CODIGO because
        // CamposItem lists it first; the literal made from the blank box is replaced by the
        // generated key before the command is built.
        dm.Unidade([&] {
            valores[0] = QString::number(dm.PegaGenProcedure(AUD_SAI001_ITENS));
            editornota::MontaInsert(ListaSql, AUD_SAI001_ITENS, colunas, valores);
            dm.ComandoNaUnidade(ListaSql);
        });
    } else if (OperacaoItem == 2) {
        const QString chave = editornota::ChaveInteira(QStringLiteral("CODIGO ÍTEM"), ItemCodigo->text());
        // CODIGO goes into the condition through the key and must not be among the columns being
        // set. Both lists drop their first entry so that each column still faces its own value;
        // this relies on CODIGO being first in CamposItem.
        colunas.removeFirst();
        valores.removeFirst();
        editornota::MontaUpdate(ListaSql, AUD_SAI001_ITENS, colunas, valores, 0, chave);
        dm.EnviaComandoDb(ListaSql);
    } else {
        const QString chave = editornota::ChaveInteira(QStringLiteral("CODIGO ÍTEM"), ItemCodigo->text());
        // Zero means the item may be excluded. Any other number is the reason shown to the user,
        // and no command is sent.
        if (const int motivo = dm.MotivoNaoExcluirItemSai(chave)) {
            ui::ShowMessage(QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo));
        } else {
            editornota::MontaDelete(ListaSql, AUD_SAI001_ITENS, chave);
            dm.EnviaComandoDb(ListaSql);
        }
    }
    // Also runs after a refused exclusion, so the grid shows the current rows and the panel closes
    // in that case too.
    AbreItensNota(QString::number(CodNotaAtual), QString());
    PanelItem->hide();
}

// ============================================================ apportionment

void TFrEditaNotaSai::Button17Click() { PageControl1->setActivePage(TabSheet4); }

// Goes back to the items without applying anything; the amount and the ticks stay as the user left
// them.
void TFrEditaNotaSai::BitBtn8Click() {
    PageControl1->setActivePage(TabSheet2);
    PageControl2->setActivePage(TabItens);
}

void TFrEditaNotaSai::Button18Click() { Rateia(true); }
void TFrEditaNotaSai::Button19Click() { Rateia(false); }

// Gathers the ticked columns and leaves the calculation and the writing to editornota::Rateia.
// True applies a surcharge and false a discount.
void TFrEditaNotaSai::Rateia(bool acrescimo) {
    const struct {
        QCheckBox* marca;
        const char* coluna;
    } colunas[] = {{CheckBoxValorProduto, "VALORPRODUTO"}, {CheckBoxBase, "BCICMS"},  {CheckBoxIcms, "ICMS"},
                   {CheckBoxIsentas, "ISENTAS"},         {CheckBoxOutras, "OUTRAS"}, {CheckBoxIcmsRetido, "ICMSST"}};
    // The list is a member, so without this a second run would add its columns to those of the
    // first.
    ListaValores.clear();
    // With "Base de Cálculo" and "ICMS" unticked, the list becomes VALORPRODUTO, ISENTAS, OUTRAS,
    // ICMSST. Note that "ICMS Retido" stands for the column ICMSST.
    for (const auto& c : colunas)
        if (c.marca->isChecked()) ListaValores << QLatin1String(c.coluna);
    // The rows come from the items grid, so the apportionment covers the note that is open there.
    // On true the items are reloaded and shown again; on false the user stays on the apportionment
    // page.
    if (editornota::Rateia(Dm(), DBGrid3->DataSet(),
                           {QStringLiteral("valor"), Edit37->text(), acrescimo, ListaValores, AUD_SAI001_ITENS,
                            acrescimo ? QStringLiteral("TFrEditaNotaSai::Button18Click")
                                      : QStringLiteral("TFrEditaNotaSai::Button19Click")}))
        AbreItensNota(QString::number(CodNotaAtual), QString());
}
