// The inventory pages of the stock window: the register of inventories and
// the items of one inventory, each a grid with an edit panel.
//
// A panel remembers the key of the row it was opened for and its save acts
// on that key only. Every typed value is checked before any SQL is built;
// each save is one unit of work (an inventory goes with its items).

#include "calc/stock/TFrEstoques.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "common/TFrMensBrevanton2.h"
#include "calc/stock/TFrEstoquesComum.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "registers/TFrCadProdComum.h"
#include "records/TInfServico.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using cadprod::Faixa;
using cadprod::NumeroSql;
using estoques::Campo;
using estoques::Dm;
using estoques::LinhaAtual;
using inicial::Botao;
using inicial::Titulo;
using Rotinasgerais::TrataStringFirebird;

namespace {

// Shown when a panel is asked for without a row to work on: alter and exclude in either grid, and
// also adding an item while DBGrid1 stands on no inventory.
const QString kVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");

// The codes 1, 2 and 3 stand for insert, update and delete throughout. The buttons pass them to
// AbrePainelInventario and AbrePainelItem, which store them in OperacaoInventario and
// OperacaoItem, and the save methods branch on them. Any other number gives an empty text.
QString RotuloOperacao(int op) {
    switch (op) {
        case 1: return QStringLiteral("INCLUSÃO");
        case 2: return QStringLiteral("ALTERACÃO");
        case 3: return QStringLiteral("EXCLUSÃO");
        default: return QString();
    }
}

// With op 2 the text reads "você está propondo uma ALTERACÃO. Confirma esta operação". A code
// outside 1 to 3 would leave the name blank, but both save handlers return before they get here
// with one.
QString PerguntaOperacao(int op) {
    return QStringLiteral("você está propondo uma ") + RotuloOperacao(op) + QStringLiteral(". Confirma esta operação");
}

// A date the inventory cannot do without: blank or unfilled is refused, a
// text that is no date too, each naming the field.
QString DataObrigatoriaSql(const QString& rotulo, const QString& texto) {
    // A masked box that nobody filled still returns the slashes of its mask, so a plain isEmpty()
    // would not recognise it as blank. SemData decides that first, and DataSql then only has to
    // judge text with something in it.
    if (cadprod::SemData(texto))
        throw Rotinasgerais::Erro(QStringLiteral("DATA INVÁLIDA no campo ") + rotulo + QStringLiteral(": vazia"));
    return cadprod::DataSql(rotulo, texto);
}

// The inventory type: at most one character.
QString TipoSql(const QString& texto) {
    // The length is taken as typed, without trimming, so "A " counts as two characters and is
    // refused. An empty text passes and goes on to TrataStringFirebird like any other.
    if (texto.size() > 1)
        throw Rotinasgerais::Erro(QStringLiteral("VALOR INVÁLIDO no campo tipo: '") + texto +
                                  QStringLiteral("' (um só caractere)"));
    return TrataStringFirebird(texto);
}

// A code that must be there.
QString CodigoObrigatorioSql(const QString& rotulo, const QString& texto) {
    // Trimming serves the test only, so a box holding just spaces counts as empty; NumeroSql still
    // gets the text as typed. GravaItem uses this for the inventory code, without which an item
    // would belong to no inventory.
    if (texto.trimmed().isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("VALOR INVÁLIDO no campo ") + rotulo + QStringLiteral(": vazio"));
    return NumeroSql(rotulo, texto, Faixa::Codigo);
}

// Hands back two things: the group box as the result and its column layout through coluna, which
// the caller goes on filling. Both belong to the Qt parent chain, so nobody deletes them by hand.
// The panel starts hidden and is shown only by the methods that open it for an operation.
QGroupBox* Painel(QWidget* pai, const char* nome, QVBoxLayout*& coluna) {
    auto* p = new QGroupBox(QStringLiteral("  EDITA DADOS  "), pai);
    p->setObjectName(QLatin1String(nome));
    coluna = new QVBoxLayout(p);
    p->hide();
    return p;
}

// The boxes bound to the register's text columns take the widths of the
// grid's columns (a column widened on the database too), before any value
// goes in through ui::PoeTextoEditavel: a stored value is never cut to them.
void LimitaAsColunas(ui::DBGrid* grade, std::initializer_list<std::pair<QLineEdit*, const char*>> caixas) {
    // The widths come from the open query, so without a data source or with a closed query the
    // boxes keep whatever limit they had. The data source is tested before DataSet() is asked for.
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    for (const auto& [caixa, coluna] : caixas) ui::LimitaAColuna(caixa, *q, QLatin1String(coluna));
}

// Runs a save the way the register pattern reports it: a failure comes back
// as "ERRO ROTINA <rotina>: " and the cause, the panel left open.
void Salvando(const char* rotina, const std::function<void()>& acao) {
    // The throw leaves the calling click handler too, so its lines after the save, the reload and
    // the hide, do not run. That is what keeps the panel and the typed values on the screen. Only
    // exceptions derived from std::exception get the prefix; others pass through unchanged.
    try {
        acao();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA ") + QLatin1String(rotina) + QStringLiteral(": ") +
                                  consulta::TextoDoErro(e));
    }
}

}  // namespace

// ================================================================ building

void TFrEstoques::MontaInventarios() {
    // Has to run before MontaItens, because the page TabSheet2_2 which that method fills is
    // created here. TabSheet2 itself must already exist.
    auto* l = new QVBoxLayout(TabSheet2);
    PageControl2 = estoques::Paginas(TabSheet2, "PageControl2");
    l->addWidget(PageControl2);
    TabSheet2_1 = estoques::Pagina(PageControl2, "TabSheet2_1");
    TabSheet2_2 = estoques::Pagina(PageControl2, "TabSheet2_2");
    TabSheet2_3 = estoques::Pagina(PageControl2, "TabSheet2_3");

    auto* p = new QVBoxLayout(TabSheet2_1);
    p->addWidget(Titulo(TabSheet2_1, QStringLiteral("CADASTRO DE INVENTÁRIOS DE PRODUTOS")));
    BitBtn2 = Botao(TabSheet2_1, QStringLiteral("BitBtn2"), QStringLiteral("&Retornar"));
    Button124 = Botao(TabSheet2_1, QStringLiteral("Button124"), QStringLiteral("&Adiciona"));
    Button125 = Botao(TabSheet2_1, QStringLiteral("Button125"), QStringLiteral("Altera"));
    Button126 = Botao(TabSheet2_1, QStringLiteral("Button126"), QStringLiteral("Exclui"));
    estoques::Linha(p, {BitBtn2, Button124, Button125, Button126});

    auto* corpo = new QHBoxLayout;
    // The grid is added with stretch 1 and the panel with none, so the grid takes the whole width
    // while the panel is hidden and gives way when it is shown.
    DBGrid1 = estoques::Grade(TabSheet2_1, "DBGrid1", false);
    corpo->addWidget(DBGrid1, 1);
    QVBoxLayout* coluna = nullptr;
    PanelInventario = Painel(TabSheet2_1, "PanelInventario", coluna);
    LabelOpInventario = Titulo(PanelInventario, QString());
    LabelOpInventario->setObjectName(QStringLiteral("LabelOpInventario"));
    coluna->addWidget(LabelOpInventario);
    auto* form = new QFormLayout;
    coluna->addLayout(form);
    // Display only. The save never reads the key from this box: an update or delete uses
    // chaveInventario_, and an insert draws a new number.
    EditInvCodigo = estoques::Caixa(PanelInventario, "EditInvCodigo", QStringLiteral("Código:"), form, true);
    EditInvEstab = estoques::Caixa(PanelInventario, "EditInvEstab", QStringLiteral("Código do Estab.:"), form);
    // The box is prefilled when the panel opens, so Tab passes over it; a click still lets the
    // user change it.
    EditInvEstab->setFocusPolicy(Qt::ClickFocus);
    EditInvData = estoques::Caixa(PanelInventario, "EditInvData", QStringLiteral("Data:"), form);
    // The mask holds the slashes in place and lets in digits only, but text() also returns a half
    // filled date, or digits that form no date. The check in GravaInventario is therefore still
    // needed.
    EditInvData->setInputMask(QStringLiteral("99/99/9999;_"));
    EditInvDescricao = estoques::Caixa(PanelInventario, "EditInvDescricao", QStringLiteral("Descrição:"), form);
    EditInvTipo = estoques::Caixa(PanelInventario, "EditInvTipo", QStringLiteral("tipo:"), form);
    // Read-only and disabled, yet its text matters: an update writes it back to CONTROLE, so the
    // value loaded from the row has to stay in the box.
    EditInvControle = estoques::Caixa(PanelInventario, "EditInvControle", QStringLiteral("Controle"), form, true);
    EditInvControle->setEnabled(false);
    BitBtn4 = Botao(PanelInventario, QStringLiteral("BitBtn4"), QStringLiteral("&Salva"));
    BitBtn5 = Botao(PanelInventario, QStringLiteral("BitBtn5"), QStringLiteral("&Desiste"));
    estoques::Linha(coluna, {BitBtn4, BitBtn5});
    coluna->addStretch(1);
    corpo->addWidget(PanelInventario);
    p->addLayout(corpo, 1);

    AoClicar(BitBtn2, &TFrEstoques::BitBtn2Click);
    AoClicar(Button124, &TFrEstoques::Button124Click);
    AoClicar(Button125, &TFrEstoques::Button125Click);
    AoClicar(Button126, &TFrEstoques::Button126Click);
    AoClicar(BitBtn4, &TFrEstoques::BitBtn4Click);
    AoClicar(BitBtn5, &TFrEstoques::BitBtn5Click);
    // The clicked index is dropped, since DBGrid1DblClick works from the grid's current row.
    // Passing this as context object ends the connection together with the window.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            [this] { janela::Protege([this] { DBGrid1DblClick(); }); });
}

// Fills the page that MontaInventarios created, in the same shape: title, buttons, then the grid
// beside its edit panel. Controls that share a row are created in the order in which Tab should
// visit them.
void TFrEstoques::MontaItens() {
    auto* p = new QVBoxLayout(TabSheet2_2);
    p->addWidget(Titulo(TabSheet2_2, QStringLiteral("ÍTENS DE INVENTÁRIO DE PRODUTOS")));
    GroupBoxDadosEstoque = new QGroupBox(QStringLiteral(" DADOS DO ESTOQUE "), TabSheet2_2);
    GroupBoxDadosEstoque->setObjectName(QStringLiteral("GroupBoxDadosEstoque"));
    auto* gl = new QHBoxLayout(GroupBoxDadosEstoque);
    // Both labels stay empty until DBGrid1DblClick copies the date and description of the chosen
    // inventory into them.
    LabelDataEstoque = new QLabel(GroupBoxDadosEstoque);
    LabelDataEstoque->setObjectName(QStringLiteral("LabelDataEstoque"));
    LabelDescricaoEstoque = new QLabel(GroupBoxDadosEstoque);
    LabelDescricaoEstoque->setObjectName(QStringLiteral("LabelDescricaoEstoque"));
    gl->addWidget(LabelDataEstoque);
    gl->addWidget(LabelDescricaoEstoque, 1);
    p->addWidget(GroupBoxDadosEstoque);

    BitBtn3 = Botao(TabSheet2_2, QStringLiteral("BitBtn3"), QStringLiteral("&Retornar"));
    Button106 = Botao(TabSheet2_2, QStringLiteral("Button106"), QStringLiteral("&Adiciona"));
    Button107 = Botao(TabSheet2_2, QStringLiteral("Button107"), QStringLiteral("Altera"));
    Button108 = Botao(TabSheet2_2, QStringLiteral("Button108"), QStringLiteral("Exclui"));
    Button2 = Botao(TabSheet2_2, QStringLiteral("Button2"), QStringLiteral("Exporta TXT"));
    Button3 = Botao(TabSheet2_2, QStringLiteral("Button3"), QStringLiteral("IMPORTA TXT"));
    Button4 = Botao(TabSheet2_2, QStringLiteral("Button4"), QStringLiteral("Em Importação"));
    Button40 = Botao(TabSheet2_2, QStringLiteral("Button40"), QStringLiteral("Importa Lista TAB"));
    estoques::Linha(p, {BitBtn3, Button106, Button107, Button108, Button2, Button3, Button4, Button40});

    auto* corpo = new QHBoxLayout;
    DBGrid2 = estoques::Grade(TabSheet2_2, "DBGrid2", false);
    corpo->addWidget(DBGrid2, 1);
    QVBoxLayout* coluna = nullptr;
    PanelItem = Painel(TabSheet2_2, "PanelItem", coluna);
    LabelOpItem = Titulo(PanelItem, QString());
    LabelOpItem->setObjectName(QStringLiteral("LabelOpItem"));
    coluna->addWidget(LabelOpItem);
    auto* form = new QFormLayout;
    coluna->addLayout(form);
    EditItemCodigo = estoques::Caixa(PanelItem, "EditItemCodigo", QStringLiteral("Código:"), form, true);
    EditItemCodEstoque = estoques::Caixa(PanelItem, "EditItemCodEstoque", QStringLiteral("COD.ESTOQUE:"), form, true);
    EditItemCodEstab = estoques::Caixa(PanelItem, "EditItemCodEstab", QStringLiteral("COD.ESTAB:"), form, true);
    EditItemControle = estoques::Caixa(PanelItem, "EditItemControle", QStringLiteral("CONTROLE:"), form, true);
    // Disabled boxes still return their text, and GravaItem reads the inventory and establishment
    // codes from two of these. They are not mere decoration: whatever AbrePainelItem puts there is
    // what gets saved.
    for (QLineEdit* e : {EditItemCodigo, EditItemCodEstoque, EditItemCodEstab, EditItemControle}) e->setEnabled(false);
    auto* produto = new QGroupBox(QStringLiteral(" PRODUTO "), PanelItem);
    produto->setObjectName(QStringLiteral("GroupBoxProduto"));
    auto* pf = new QFormLayout(produto);
    // The product code with its "<<<" beside it.
    EditItemProduto = new QLineEdit(produto);
    EditItemProduto->setObjectName(QStringLiteral("EditItemProduto"));
    Button112 = Botao(produto, QStringLiteral("Button112"), QStringLiteral("<<<"));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in an edit could
    // then press it. Here that would open the product selection while the user is only typing a
    // code.
    Button112->setAutoDefault(false);
    auto* codigoProduto = new QHBoxLayout;
    codigoProduto->addWidget(EditItemProduto, 1);
    codigoProduto->addWidget(Button112);
    // The label is made by hand because the row holds a layout, not a single edit. QFormLayout
    // sets a buddy by itself only when the field is a widget.
    auto* rotuloProduto = new QLabel(QStringLiteral("CODPRODSERV"), produto);
    rotuloProduto->setBuddy(EditItemProduto);
    pf->addRow(rotuloProduto, codigoProduto);
    EditItemDescricao = estoques::Caixa(produto, "EditItemDescricao", QStringLiteral("Descrição:"), pf, true);
    EditItemUnidade = estoques::Caixa(produto, "EditItemUnidade", QStringLiteral("Unidade:"), pf, true);
    coluna->addWidget(produto);
    // The item's numbers two by two, so that the panel fits the window.
    auto* numeros = new QGridLayout;
    coluna->addLayout(numeros);
    int posicao = 0;
    // Places each label and edit pair by a running count, two pairs to a row. ICMS comes fourth,
    // so posicao is 3: row 3 / 2 = 1, label in column (3 % 2) * 2 = 2, edit in column 3. COFINS,
    // with posicao 6, starts row 3 alone. The order of the calls below is thus the order on the
    // screen.
    auto numero = [&](const char* nome, const QString& rotulo) {
        auto* e = new QLineEdit(PanelItem);
        e->setObjectName(QLatin1String(nome));
        auto* r = new QLabel(rotulo, PanelItem);
        r->setBuddy(e);
        numeros->addWidget(r, posicao / 2, (posicao % 2) * 2);
        numeros->addWidget(e, posicao / 2, (posicao % 2) * 2 + 1);
        ++posicao;
        return e;
    };
    EditItemDepto = numero("EditItemDepto", QStringLiteral("DEPTO"));
    EditItemQuantidade = numero("EditItemQuantidade", QStringLiteral("QUANTIDADE"));
    EditItemValor = numero("EditItemValor", QStringLiteral("VALOR"));
    EditItemIcms = numero("EditItemIcms", QStringLiteral("ICMS"));
    EditItemIpi = numero("EditItemIpi", QStringLiteral("IPI"));
    EditItemPis = numero("EditItemPis", QStringLiteral("PIS"));
    EditItemCofins = numero("EditItemCofins", QStringLiteral("COFINS"));
    auto* form2 = new QFormLayout;
    coluna->addLayout(form2);
    EditItemObs = estoques::Caixa(PanelItem, "EditItemObs", QStringLiteral("OBS"), form2);
    BitBtn6 = Botao(PanelItem, QStringLiteral("BitBtn6"), QStringLiteral("&Salva"));
    BitBtn7 = Botao(PanelItem, QStringLiteral("BitBtn7"), QStringLiteral("&Desiste"));
    estoques::Linha(coluna, {BitBtn6, BitBtn7});
    coluna->addStretch(1);
    corpo->addWidget(PanelItem);
    p->addLayout(corpo, 1);

    AoClicar(BitBtn3, &TFrEstoques::BitBtn3Click);
    AoClicar(Button106, &TFrEstoques::Button106Click);
    AoClicar(Button107, &TFrEstoques::Button107Click);
    AoClicar(Button108, &TFrEstoques::Button108Click);
    AoClicar(Button112, &TFrEstoques::Button112Click);
    AoClicar(BitBtn6, &TFrEstoques::BitBtn6Click);
    AoClicar(BitBtn7, &TFrEstoques::BitBtn7Click);
}

// ======================================================= inventory register

void TFrEstoques::BitBtn2Click() {
    // Leaving the page drops an edit in progress without asking: the panel is hidden and nothing
    // is written. The stored operation and key remain, but the next opening of the panel sets them
    // anew.
    Dm().LiberaGrade(DBGrid1);
    PanelInventario->hide();
    PageControl1->setActivePage(TabSheet1);
}

// The three buttons differ only in the code they pass. None of them touches the database; the work
// is done when BitBtn4 saves the panel.
void TFrEstoques::Button124Click() { AbrePainelInventario(1); }
void TFrEstoques::Button125Click() { AbrePainelInventario(2); }
void TFrEstoques::Button126Click() { AbrePainelInventario(3); }

// Fills the panel from the current row, or blank for an insert, and records what the save is to
// do. The operation is stored only after the row has been found, so a refused request leaves the
// key and operation of a panel that is already open as they were.
void TFrEstoques::AbrePainelInventario(int op) {
    QString estab = servico.Estab.CODIGO;
    LimitaAsColunas(DBGrid1, {{EditInvDescricao, "DESCRICAO"}, {EditInvTipo, "TIPO"}});
    if (op == 1) {
        // An insert has no key yet; GravaInventario draws one from the generator. Clearing the old
        // key keeps that of an earlier row from lingering.
        chaveInventario_.clear();
        for (QLineEdit* e : {EditInvCodigo, EditInvData, EditInvControle}) e->clear();
        for (QLineEdit* e : {EditInvDescricao, EditInvTipo}) ui::PoeTextoEditavel(e, QString());
        EditInvEstab->setText(estab);
    } else {
        if (Campo(DBGrid1, "CODIGO").isEmpty()) {
            Rotinasgerais::Aviso(kVazia);
            return;
        }
        chaveInventario_ = Campo(DBGrid1, "CODIGO");
        EditInvCodigo->setText(chaveInventario_);
        const QString doRegistro = Campo(DBGrid1, "CODESTAB");
        // Only an update fills a missing establishment with the current one. For a row without
        // CODESTAB, op 2 shows the code from servico.Estab, while op 3 shows the box empty, as the
        // register has it.
        EditInvEstab->setText(op == 2 && doRegistro.isEmpty() ? estab : doRegistro);
        EditInvData->setText(Campo(DBGrid1, "DATA"));
        ui::PoeTextoEditavel(EditInvDescricao, Campo(DBGrid1, "DESCRICAO"));
        ui::PoeTextoEditavel(EditInvTipo, Campo(DBGrid1, "TIPO"));
        EditInvControle->setText(Campo(DBGrid1, "CONTROLE"));
    }
    OperacaoInventario = op;
    LabelOpInventario->setText(text::TextoParaJanela(RotuloOperacao(op)));
    PanelInventario->show();
    EditInvData->setFocus();
}

// Giving up only hides the panel. The typed text may stay in the boxes, since each opening for an
// operation fills them again.
void TFrEstoques::BitBtn5Click() { PanelInventario->hide(); }

// The save ends in one of three ways. A yes that went through reloads the grid and closes the
// panel; a no, or a refused delete, closes it without a reload; an exception leaves it open with
// the typed values.
void TFrEstoques::BitBtn4Click() {
    const int op = OperacaoInventario;
    // Guards against a value that no button sets, so GravaInventario can treat anything that is
    // neither 3 nor 1 as an update.
    if (op < 1 || op > 3) return;
    bool gravou = false;
    Salvando("TFrEstoques::BitBtn4Click", [&] { gravou = GravaInventario(); });
    if (!gravou) {
        PanelInventario->hide();
        return;
    }
    ExibeInventarios(QString());
    PanelInventario->hide();
}

// Returns true only after the unit of work has run, and false when the user declines or the delete
// is not allowed; bad values raise. It works from the boxes and chaveInventario_, not from the
// grid, so moving to another row while the panel is open does not change which record is saved.
bool TFrEstoques::GravaInventario() {
    Tdmarquivos& dm = Dm();
    const int op = OperacaoInventario;
    // The list is a member and outlives the call. Emptying it first means that a refused or failed
    // check does not leave the statement of an earlier save in it.
    listaSql_.clear();
    if (op == 3) {
        const QString chave = consulta::InteiroSql(chaveInventario_);
        int itens = 0;
        // The count serves only to word the question, so that the user learns how much goes with
        // the inventory. The delete below selects by CODIGOESTQ and does not depend on this
        // number.
        dm.Leitura(
            consulta::OperacaoU(),
            [&](QStringList& l) {
                l << QStringLiteral("SELECT COUNT(*) FROM ") + Geralbrevanton::AUD021_ESTQITENS +
                         QStringLiteral(" WHERE CODIGOESTQ = ") + chave;
            },
            [&itens](fb::Query& q) { itens = q.Fields(0).AsInteger(); });
        // Without items the general question is enough. With 1 the text says "de seus 1 ítem",
        // with 3 "de seus 3 ítens".
        const QString pergunta =
            itens == 0 ? PerguntaOperacao(op)
                       : QStringLiteral("você está propondo uma EXCLUSÃO do inventário e de seus ") +
                             QString::number(itens) + (itens == 1 ? QStringLiteral(" ítem") : QStringLiteral(" ítens")) +
                             QStringLiteral(". Confirma esta operação");
        if (!Rotinasgerais::Pergunta(pergunta)) return false;
        // Zero means that nothing stands in the way. Any other number is shown to the user as the
        // reason, and the method returns false before a statement is built.
        if (const int motivo = dm.MotivoNaoExcluirEstoque(chaveInventario_)) {
            Rotinasgerais::Aviso(QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo));
            return false;
        }
        // Items go first and their inventory last; the other way round, items would for a moment
        // point to an inventory that is gone, which a foreign key would refuse. Both statements
        // must stay in the same unit, or a failure of the second would leave an inventory stripped
        // of its items.
        dm.Unidade([&] {
            listaSql_ = QStringList{QStringLiteral("DELETE FROM ") + Geralbrevanton::AUD021_ESTQITENS,
                                    QStringLiteral("WHERE CODIGOESTQ = ") + chave};
            dm.ComandoNaUnidade(listaSql_);
            listaSql_ = QStringList{QStringLiteral("DELETE FROM ") + Geralbrevanton::AUD020_ESTQCAD,
                                    QStringLiteral("WHERE CODIGO = ") + chave};
            dm.ComandoNaUnidade(listaSql_);
        });
        return true;
    }
    // Every typed value is checked before the question and before any SQL.
    const QString estab = NumeroSql(QStringLiteral("Código do Estab."), EditInvEstab->text(), Faixa::Codigo);
    // The checks run from the top of the panel down and the first bad value raises, so the user
    // hears of one field at a time. The date is the only one here that may not be blank.
    const QString data = DataObrigatoriaSql(QStringLiteral("Data"), EditInvData->text());
    const QString descricao = TrataStringFirebird(EditInvDescricao->text());
    const QString tipo = TipoSql(EditInvTipo->text());
    // A blank box becomes the SQL word NULL. Only the update uses this value; the insert writes
    // NULL itself, in line with the box that was cleared when the panel opened.
    const QString controle = EditInvControle->text().trimmed().isEmpty()
                                 ? QStringLiteral("NULL")
                                 : NumeroSql(QStringLiteral("Controle"), EditInvControle->text(), Faixa::Codigo);
    if (!Rotinasgerais::Pergunta(PerguntaOperacao(op))) return false;
    dm.Unidade([&] {
        if (op == 1) {
            // The number is drawn only after the user has said yes, so a declined insert uses up
            // none.
            const QString chave = QString::number(dm.PegaGenProcedure(Geralbrevanton::AUD020_ESTQCAD));
            // The values follow the order of the column list, and each brings its own comma except
            // the final NULL, which is CONTROLE. A new column has to be added at the same place in
            // both.
            listaSql_ = QStringList{
                QStringLiteral("INSERT INTO ") + Geralbrevanton::AUD020_ESTQCAD,
                QStringLiteral("( CODIGO, CODESTAB, DATA, DESCRICAO, TIPO, CONTROLE )"), QStringLiteral("VALUES ("),
                chave + QLatin1Char(','), estab + QLatin1Char(','), data + QLatin1Char(','),
                descricao + QLatin1Char(','), tipo + QLatin1Char(','), QStringLiteral("NULL )")};
        } else {
            // Every editable column is written, changed or not. The WHERE uses the key remembered
            // when the panel opened, and CODIGO itself is never changed.
            listaSql_ = QStringList{QStringLiteral("UPDATE ") + Geralbrevanton::AUD020_ESTQCAD,
                                    QStringLiteral("SET CODESTAB = ") + estab + QLatin1Char(','),
                                    QStringLiteral("DATA = ") + data + QLatin1Char(','),
                                    QStringLiteral("DESCRICAO = ") + descricao + QLatin1Char(','),
                                    QStringLiteral("TIPO = ") + tipo + QLatin1Char(','),
                                    QStringLiteral("CONTROLE = ") + controle,
                                    QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(chaveInventario_)};
        }
        dm.ComandoNaUnidade(listaSql_);
    });
    return true;
}

// Opens the items of the current inventory; without a row it does nothing, not even a notice. The
// item panel is hidden first because it may still hold an item of the inventory shown before.
void TFrEstoques::DBGrid1DblClick() {
    const QString codigo = Campo(DBGrid1, "CODIGO");
    if (codigo.isEmpty()) return;
    LabelDataEstoque->setText(text::TextoParaJanela(Campo(DBGrid1, "DATA")));
    LabelDescricaoEstoque->setText(text::TextoParaJanela(Campo(DBGrid1, "DESCRICAO")));
    PanelItem->hide();
    ExibeItensInventario(codigo, QString());
}

// ========================================================== inventory items

void TFrEstoques::BitBtn3Click() {
    // Only the items grid is released. DBGrid1 is left alone here, as the user is going back to
    // it.
    Dm().LiberaGrade(DBGrid2);
    PanelItem->hide();
    MostraPagina(TabSheet2_1);
}

void TFrEstoques::Button106Click() { AbrePainelItem(1); }
void TFrEstoques::Button107Click() { AbrePainelItem(2); }
void TFrEstoques::Button108Click() { AbrePainelItem(3); }

// An insert depends on the current row of DBGrid1, the inventory, while alter and exclude depend
// on that of DBGrid2, the item. DBGrid1 therefore has to keep its query open and its row while the
// items page is in use.
void TFrEstoques::AbrePainelItem(int op) {
    // EditItemObs is left out of this list on purpose: its text goes in through
    // ui::PoeTextoEditavel, so it is set separately in both branches.
    QLineEdit* dados[] = {EditItemCodigo, EditItemCodEstoque, EditItemCodEstab, EditItemControle,
                          EditItemProduto, EditItemDescricao, EditItemUnidade, EditItemDepto,
                          EditItemQuantidade, EditItemValor, EditItemIcms, EditItemIpi,
                          EditItemPis, EditItemCofins};
    LimitaAsColunas(DBGrid2, {{EditItemObs, "OBS"}});
    if (op == 1) {
        if (Campo(DBGrid1, "CODIGO").isEmpty()) {
            Rotinasgerais::Aviso(kVazia);
            return;
        }
        chaveItem_.clear();
        for (QLineEdit* e : dados) e->clear();
        ui::PoeTextoEditavel(EditItemObs, QString());
        // The new item takes the code and establishment of its inventory from the grid. The user
        // cannot edit either box, and GravaItem reads both back.
        EditItemCodEstoque->setText(Campo(DBGrid1, "CODIGO"));
        EditItemCodEstab->setText(Campo(DBGrid1, "CODESTAB"));
    } else {
        if (Campo(DBGrid2, "CODIGO").isEmpty()) {
            Rotinasgerais::Aviso(kVazia);
            return;
        }
        const QString produto = Campo(DBGrid2, "CODPRODSERV");
        TInfCadProd cadastro;
        // Only an update looks the product up, so a delete shows the code without description or
        // unit. The lookup comes before the boxes are cleared and the key is replaced; if it
        // raises, the panel still matches the operation it was opened for.
        if (op == 2) cadastro = Dm().PegaDadosDoProduto(produto);
        for (QLineEdit* e : dados) e->clear();
        chaveItem_ = Campo(DBGrid2, "CODIGO");
        EditItemCodigo->setText(chaveItem_);
        EditItemCodEstoque->setText(Campo(DBGrid2, "CODIGOESTQ"));
        EditItemCodEstab->setText(Campo(DBGrid2, "CODESTAB"));
        EditItemDepto->setText(Campo(DBGrid2, "DEPTO"));
        EditItemProduto->setText(produto);
        EditItemQuantidade->setText(Campo(DBGrid2, "QUANTIDADE"));
        EditItemValor->setText(Campo(DBGrid2, "VALOR"));
        EditItemIcms->setText(Campo(DBGrid2, "ICMS"));
        EditItemIpi->setText(Campo(DBGrid2, "IPI"));
        EditItemPis->setText(Campo(DBGrid2, "PIS"));
        EditItemCofins->setText(Campo(DBGrid2, "COFINS"));
        ui::PoeTextoEditavel(EditItemObs, Campo(DBGrid2, "OBS"));
        // Without product data the two boxes stay empty from the clearing above, instead of
        // showing the description of an earlier product.
        if (cadastro.Pronto()) {
            EditItemDescricao->setText(cadastro.DESCRICAO);
            EditItemUnidade->setText(cadastro.UNIDADE);
        }
    }
    OperacaoItem = op;
    LabelOpItem->setText(text::TextoParaJanela(RotuloOperacao(op)));
    PanelItem->show();
    EditItemProduto->setFocus();
}

// When no product comes back from the selection, the boxes keep what they had. Of the three values
// only the code is saved with the item; description and unit are there for the user to recognise
// the product.
void TFrEstoques::Button112Click() {
    const TInfCadProd produto = FrCadProdJanela().SelecionaProduto();
    if (!produto.Pronto()) return;
    EditItemProduto->setText(QString::number(produto.CODIGO));
    EditItemDescricao->setText(produto.DESCRICAO);
    EditItemUnidade->setText(produto.UNIDADE);
}

void TFrEstoques::BitBtn7Click() { PanelItem->hide(); }

// Follows the same three endings as BitBtn4Click, with GravaItem doing the work and the items grid
// being the one reloaded.
void TFrEstoques::BitBtn6Click() {
    const int op = OperacaoItem;
    if (op < 1 || op > 3) return;
    bool gravou = false;
    Salvando("TFrEstoques::BitBtn6Click", [&] { gravou = GravaItem(); });
    if (!gravou) {
        PanelItem->hide();
        return;
    }
    AtualizaItensInventario(QString());
    PanelItem->hide();
}

// Has the same contract as GravaInventario: true after the write, false when declined or not
// allowed, an exception for a bad value. An update or delete acts on chaveItem_, whatever row the
// grid has moved to since.
bool TFrEstoques::GravaItem() {
    Tdmarquivos& dm = Dm();
    const int op = OperacaoItem;
    listaSql_.clear();
    if (op == 3) {
        if (!Rotinasgerais::Pergunta(PerguntaOperacao(op))) return false;
        if (const int motivo = dm.MotivoNaoExcluirItemEstoque(chaveItem_)) {
            Rotinasgerais::Aviso(QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo));
            return false;
        }
        dm.Unidade([&] {
            listaSql_ = QStringList{QStringLiteral("DELETE FROM ") + Geralbrevanton::AUD021_ESTQITENS,
                                    QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(chaveItem_)};
            dm.ComandoNaUnidade(listaSql_);
        });
        return true;
    }
    // The only item field that must be filled. On an insert it came from the inventory in DBGrid1,
    // on an update from the item's own CODIGOESTQ.
    const QString estoque = CodigoObrigatorioSql(QStringLiteral("COD.ESTOQUE"), EditItemCodEstoque->text());
    const QString estab = NumeroSql(QStringLiteral("COD.ESTAB"), EditItemCodEstab->text(), Faixa::Codigo);
    const QString depto = NumeroSql(QStringLiteral("DEPTO"), EditItemDepto->text(), Faixa::Codigo);
    const QString produto = NumeroSql(QStringLiteral("CODPRODSERV"), EditItemProduto->text(), Faixa::Codigo);
    // From here on the numbers are quantities and amounts, checked with Faixa::Livre; the codes
    // above use Faixa::Codigo.
    const QString quantidade = NumeroSql(QStringLiteral("QUANTIDADE"), EditItemQuantidade->text(), Faixa::Livre);
    const QString valor = NumeroSql(QStringLiteral("VALOR"), EditItemValor->text(), Faixa::Livre);
    const QString icms = NumeroSql(QStringLiteral("ICMS"), EditItemIcms->text(), Faixa::Livre);
    const QString ipi = NumeroSql(QStringLiteral("IPI"), EditItemIpi->text(), Faixa::Livre);
    const QString pis = NumeroSql(QStringLiteral("PIS"), EditItemPis->text(), Faixa::Livre);
    const QString cofins = NumeroSql(QStringLiteral("COFINS"), EditItemCofins->text(), Faixa::Livre);
    const QString obs = TrataStringFirebird(EditItemObs->text());
    if (!Rotinasgerais::Pergunta(PerguntaOperacao(op))) return false;
    dm.Unidade([&] {
        if (op == 1) {
            const QString chave = QString::number(dm.PegaGenProcedure(Geralbrevanton::AUD021_ESTQITENS));
            // Twelve columns and twelve values, matched by position alone. Swapping two of the
            // numbers, say IPI and PIS, would still be valid SQL and store them in the wrong
            // columns, so both lists have to change together.
            listaSql_ = QStringList{
                QStringLiteral("INSERT INTO ") + Geralbrevanton::AUD021_ESTQITENS,
                QStringLiteral("( CODIGO, CODIGOESTQ, CODESTAB, DEPTO, CODPRODSERV, QUANTIDADE, VALOR, ICMS, IPI, PIS, "
                               "COFINS, OBS )"),
                QStringLiteral("VALUES ("),
                QStringList{chave, estoque, estab, depto, produto, quantidade, valor, icms, ipi, pis, cofins, obs}.join(
                    QStringLiteral(", ")) +
                    QStringLiteral(" )")};
        } else {
            // CODIGOESTQ is written back from its box, so the item stays with the inventory it was
            // loaded with. As in the insert, all the values were turned into SQL text before the
            // question was asked.
            listaSql_ = QStringList{QStringLiteral("UPDATE ") + Geralbrevanton::AUD021_ESTQITENS,
                                    QStringLiteral("SET CODIGOESTQ = ") + estoque + QLatin1Char(','),
                                    QStringLiteral("CODESTAB = ") + estab + QLatin1Char(','),
                                    QStringLiteral("DEPTO = ") + depto + QLatin1Char(','),
                                    QStringLiteral("CODPRODSERV = ") + produto + QLatin1Char(','),
                                    QStringLiteral("QUANTIDADE = ") + quantidade + QLatin1Char(','),
                                    QStringLiteral("VALOR = ") + valor + QLatin1Char(','),
                                    QStringLiteral("ICMS = ") + icms + QLatin1Char(','),
                                    QStringLiteral("IPI = ") + ipi + QLatin1Char(','),
                                    QStringLiteral("PIS = ") + pis + QLatin1Char(','),
                                    QStringLiteral("COFINS = ") + cofins + QLatin1Char(','),
                                    QStringLiteral("OBS = ") + obs,
                                    QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(chaveItem_)};
        }
        // Either branch leaves exactly one statement in the list, which runs here inside the unit.
        // If it raises, the method does not return true and the grid is not reloaded.
        dm.ComandoNaUnidade(listaSql_);
    });
    return true;
}
