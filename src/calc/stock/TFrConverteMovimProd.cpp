/*
 * Runs one wholesale-to-retail pairing at a time as a modal dialog. Execute loads the wholesale
 * product, turns it down if its rate is refused, and shows the window, whose buttons fill
 * CadProdVarejo. The confirm button only checks both records and closes the dialog; the pair is
 * built in Execute once the modal result is Accepted. Both records are members shared by Execute
 * and the button handlers, so Execute empties the retail one before each showing.
 */
#include "calc/stock/TFrConverteMovimProd.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "calc/stock/TFrEstoquesComum.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "records/TInfServico.h"
#include "records/Aberturas.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFrConverteMovimProd* FrConverteMovimProd = nullptr;
// Callers get the window through this function, as a reference, rather than through the global
// pointer, which starts out null.
TFrConverteMovimProd& FrConverteMovimProdJanela() { return JanelaSobDemanda(FrConverteMovimProd); }

// The conversion the entry-note editor calls (records/Aberturas.h), put in
// place when this library loads.
namespace {
// The constant's value means nothing: its initialisation is what makes Define run. The window is
// asked for inside the inner function, so loading the library creates no widget. The caller learns
// only whether the returned record is ready, not which products were paired.
const bool kAberturaConverteMovimProd = [] {
    AberturaConverteMovimProd().Define([](const QString& produto, const QString& texto2, const QString& item) {
        return FrConverteMovimProdJanela().Execute(produto, texto2, item).Pronto();
    });
    return true;
}();
}  // namespace

using estoques::Dm;
using inicial::Botao;

namespace {

// Labels fill the grid row by row: with 2 columns, label 5 goes to row 5 / 2 = 2, column 5 % 2 =
// 1, under the object name "GroupBoxAtacado_5". They are appended to lista in the same order, and
// Exibe and Execute address them by that index.
QGroupBox* Grupo(QWidget* pai, const char* nome, const QString& titulo, int rotulos, QList<QLabel*>& lista,
                 int colunas) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QLatin1String(nome));
    auto* l = new QGridLayout(g);
    for (int i = 0; i < rotulos; ++i) {
        auto* r = new QLabel(g);
        r->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(i));
        r->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->addWidget(r, i / colunas, i % colunas);
        lista << r;
    }
    return g;
}

}  // namespace

TFrConverteMovimProd::TFrConverteMovimProd(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrConverteMovimProd"));
    auto* raiz = new QVBoxLayout(this);
    LabelServico = inicial::Titulo(this, QString());
    raiz->addWidget(LabelServico);
    raiz->addWidget(new QLabel(QStringLiteral("Converte unidade de atacado em unidade de varejo na movimentação do produto"), this));

    QGroupBox* atacado = Grupo(this, "GroupBoxAtacado", QStringLiteral(" PRODUTO ATACADO "), 8, LabelsAtacado, 2);
    BitBtn4 = Botao(atacado, QStringLiteral("BitBtn4"), QStringLiteral("Edita Produto"));
    // Eight labels in two columns take rows 0 to 3, so row 4 is the first free one. With more
    // labels in the group the buttons here and in the retail group have to move down.
    qobject_cast<QGridLayout*>(atacado->layout())->addWidget(BitBtn4, 4, 0, Qt::AlignLeft);
    raiz->addWidget(atacado);

    QGroupBox* varejo = Grupo(this, "GroupBoxVarejo", QStringLiteral(" PRODUTO VAREJO "), 8, LabelsVarejo, 2);
    BitBtn3 = Botao(varejo, QStringLiteral("BitBtn3"), QStringLiteral("Seleciona Produto Varejo Correspondente"));
    BitBtn5 = Botao(varejo, QStringLiteral("BitBtn5"), QStringLiteral("Cria Produto Varejo"));
    auto* gv = qobject_cast<QGridLayout*>(varejo->layout());
    gv->addWidget(BitBtn3, 4, 0, Qt::AlignLeft);
    gv->addWidget(BitBtn5, 4, 1, Qt::AlignLeft);
    raiz->addWidget(varejo);

    raiz->addWidget(Grupo(this, "GroupBoxMovimento", QStringLiteral(" PRODUTO DADOS DO MOVIMENTO  "), 3, LabelsMovimento, 3));
    raiz->addWidget(Grupo(this, "GroupBoxMovimento2", QStringLiteral(" PRODUTO DADOS DO MOVIMENTO  "), 3, LabelsMovimento2, 3));

    BitBtn1 = Botao(this, QStringLiteral("BitBtn1"), QStringLiteral("&Confirma"));
    BitBtn2 = Botao(this, QStringLiteral("BitBtn2"), QStringLiteral("Cancel"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    botoes->addStretch(1);
    raiz->addLayout(botoes);
    raiz->addStretch(1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    raiz->addWidget(StatusBar1);

    const std::pair<QPushButton*, void (TFrConverteMovimProd::*)()> acoes[] = {
        {BitBtn1, &TFrConverteMovimProd::BitBtn1Click}, {BitBtn2, &TFrConverteMovimProd::BitBtn2Click},
        {BitBtn3, &TFrConverteMovimProd::BitBtn3Click}, {BitBtn4, &TFrConverteMovimProd::BitBtn4Click},
        {BitBtn5, &TFrConverteMovimProd::BitBtn5Click}};
    for (const auto& [b, acao] : acoes) {
        // A lambda could not capture a structured binding before C++20, hence the plain copy. It
        // is captured by value because the table is gone by the time a button is clicked.
        auto a = acao;
        connect(b, &QAbstractButton::clicked, this, [this, a] { janela::Protege([this, a] { (this->*a)(); }); });
    }
    MostraModal = [this] { return exec(); };
}

// The texts are set at each showing, not in the constructor, since one window object can serve
// many conversions while the service shown changes.
void TFrConverteMovimProd::showEvent(QShowEvent* e) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    LabelServico->setText(text::TextoParaJanela(servico.TextoServico()));
    StatusBar1->showMessage(text::TextoParaJanela(Dm().NomeServidor() + QStringLiteral("  |  ") + Dm().NomeBancoDeDados()));
    QDialog::showEvent(e);
}

// Escape takes the same path as the Cancel button, so anything added to BitBtn2Click holds for
// both.
void TFrConverteMovimProd::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        BitBtn2Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The returned record starts empty and is filled in one place only, after an Accepted result, so
// every early return hands back an unconfirmed record. The three movement texts are set before the
// product is looked up and take no part in the checks.
TInfConvUnitAtacVarej TFrConverteMovimProd::Execute(const QString& codigo, const QString& texto2,
                                                   const QString& texto3) {
    TInfConvUnitAtacVarej r;
    LimpaTela();
    LabelsMovimento[0]->setText(text::TextoParaJanela(codigo));
    LabelsMovimento[1]->setText(text::TextoParaJanela(texto2));
    LabelsMovimento[2]->setText(text::TextoParaJanela(texto3));
    CadProdAtacado = Dm().PegaDadosDoProduto(codigo);
    if (!CadProdAtacado.Pronto()) {
        Rotinasgerais::Aviso(QStringLiteral("TFrConverteMovimProd::Execute: produto ") + codigo +
                             QStringLiteral(" não encontrado na tabela de produtos"));
        return r;
    }
    if (!VerificaUnidadeAtacado()) return r;
    ExibeTelaProdAtacado();
    // A retail product left from an earlier call would still be ready, and the confirm button
    // would accept it although its labels have been cleared.
    CadProdVarejo.Limpa();
    // An earlier confirmation leaves the dialog's result at Accepted. Resetting it matters to a
    // MostraModal replacement that returns result() without closing the dialog first.
    setResult(QDialog::Rejected);
    if (MostraModal() == QDialog::Accepted) r.Confirma(CadProdAtacado, CadProdVarejo);
    return r;
}

// An empty reason means the rate is accepted. Otherwise the product's data is shown with one of
// two alerts: a refused rate above 1, such as 2.5, shows the reason itself, while a rate of 1 or
// less is reported as not being a wholesale product.
bool TFrConverteMovimProd::VerificaUnidadeAtacado() {
    const QString motivo = conversao::MotivoTaxaInvalida(CadProdAtacado.TX_CONV_UNID);
    if (motivo.isEmpty()) return true;
    const TInfCadProd& p = CadProdAtacado;
    lista_ = QStringList{QStringLiteral("DADOS DO PRODUTO CUJA UNIDADE SERÁ CONVERTIDA PARA VAREJO"),
                         QString(),
                         QStringLiteral("CODIGO: ") + QString::number(p.CODIGO),
                         QStringLiteral("DESCRICAO: ") + p.DESCRICAO,
                         QStringLiteral("UNIDADE: ") + p.UNIDADE,
                         QStringLiteral("COD_CATEGORIA: ") + QString::number(p.COD_CATEGORIA),
                         QStringLiteral("NCM: ") + p.NCM,
                         QStringLiteral("COD_SUBGRUPO: ") + QString::number(p.COD_SUBGRUPO),
                         QStringLiteral("ESTOQUE: ") + p.ESTOQUE,
                         QStringLiteral("TX_CONV_UNID: ") + conversao::TextoTaxa(p.TX_CONV_UNID),
                         QString(),
                         QStringLiteral("ALERTA:"),
                         p.TX_CONV_UNID > 1.0
                             ? motivo
                             : QStringLiteral("este produto não é de atacado, pois a taxa de conversao da unidade é ") +
                                   conversao::TextoTaxa(p.TX_CONV_UNID)};
    Rotinasgerais::Aviso(lista_.join(QLatin1Char('\n')));
    return false;
}

// LabelsMovimento is left out because Execute overwrites all three of its labels right after this
// call.
void TFrConverteMovimProd::LimpaTela() {
    for (const QList<QLabel*>* g : {&LabelsAtacado, &LabelsVarejo, &LabelsMovimento2})
        for (QLabel* l : *g) l->clear();
}

// Needs a list of at least eight labels in the order Grupo created them; the wholesale and retail
// groups both have exactly eight.
void TFrConverteMovimProd::Exibe(const QList<QLabel*>& r, const TInfCadProd& p) {
    r[0]->setText(QStringLiteral("CODIGO: ") + QString::number(p.CODIGO));
    r[1]->setText(text::TextoParaJanela(QStringLiteral("DESCRICAO: ") + p.DESCRICAO));
    r[2]->setText(text::TextoParaJanela(QStringLiteral("UNIDADE: ") + p.UNIDADE));
    r[3]->setText(QStringLiteral("COD_CATEGORIA: ") + QString::number(p.COD_CATEGORIA));
    r[4]->setText(text::TextoParaJanela(QStringLiteral("NCM: ") + p.NCM));
    r[5]->setText(QStringLiteral("COD_SUBGRUPO: ") + QString::number(p.COD_SUBGRUPO));
    r[6]->setText(text::TextoParaJanela(QStringLiteral("ESTOQUE: ") + p.ESTOQUE));
    r[7]->setText(text::TextoParaJanela(QStringLiteral("TX_CONV_UNID: ") + conversao::TextoTaxa(p.TX_CONV_UNID)));
}

void TFrConverteMovimProd::ExibeTelaProdAtacado() { Exibe(LabelsAtacado, CadProdAtacado); }

void TFrConverteMovimProd::ExibeTelaProdVarejo() {
    // A caller that can legitimately end up without a product has to test Pronto first, as
    // BitBtn3Click does. BitBtn5Click does not, so a created product that cannot be read back ends
    // in this error.
    if (!CadProdVarejo.Pronto())
        throw Rotinasgerais::Erro(
            QStringLiteral("ERRO ROTINA TFrConverteMovimProd::ExibeTelaProdVarejo: objeto CadProdVarejo não pronto"));
    Exibe(LabelsVarejo, CadProdVarejo);
}

void TFrConverteMovimProd::BitBtn3Click() {
    // Written as a negated comparison so that a rate that is not a number is refused too, which a
    // test for <= 1.0 would let through.
    if (!(CadProdAtacado.TX_CONV_UNID > 1.0)) {
        Rotinasgerais::Aviso(QStringLiteral("esta não é uma unidade de atacado, pois a taxa de conversao é ") +
                             conversao::TextoTaxa(CadProdAtacado.TX_CONV_UNID));
        return;
    }
    // The result replaces the earlier choice even when nothing was selected. The labels are
    // cleared for the same reason: record and screen must agree, and confirming is then refused
    // until a product is chosen.
    CadProdVarejo = FrCadProdJanela().SelecionaProduto();
    for (QLabel* l : LabelsVarejo) l->clear();
    if (CadProdVarejo.Pronto()) ExibeTelaProdVarejo();
}

void TFrConverteMovimProd::BitBtn4Click() {
    FrCadProdJanela().SelecionaCodigoProduto(QString::number(CadProdAtacado.CODIGO));
}

// The new product copies NCM, subgroup, stock text and category from the wholesale one. It differs
// in its code, in the description ("ARROZ" becomes "ARROZ - (varejo)"), in the unit 'UND' and in a
// rate of 0, which is not above 1 and so marks no wholesale unit.
void TFrConverteMovimProd::BitBtn5Click() {
    const QString descricao = CadProdAtacado.DESCRICAO + QStringLiteral(" - (varejo)");
    if (!Rotinasgerais::Pergunta(QStringLiteral("cria o produto ") + descricao)) return;
    Tdmarquivos& dm = Dm();
    // The code is obtained before the insert because it is needed twice: in the command and to
    // read the new row back.
    const int codigo = dm.PegaGenProcedure(Geralbrevanton::AUD_11_CADPROD);
    // The values are matched to the column list by position alone, so a column added to the list
    // needs its value at the same place.
    lista_ = QStringList{QStringLiteral("INSERT INTO ") + Geralbrevanton::AUD_11_CADPROD,
                         QStringLiteral("("),
                         QStringLiteral("CODIGO, DESCRICAO, UNIDADE, NCM, COD_SUBGRUPO, TX_CONV_UNID, ESTOQUE, COD_CATEGORIA )"),
                         QStringLiteral("VALUES ("),
                         QString::number(codigo) + QLatin1Char(','),
                         Rotinasgerais::TrataStringFirebird(descricao) + QLatin1Char(','),
                         QStringLiteral("'UND',"),
                         Rotinasgerais::TrataStringFirebird(CadProdAtacado.NCM) + QLatin1Char(','),
                         Rotinasgerais::TrataNumeroFirebird(QString::number(CadProdAtacado.COD_SUBGRUPO)) + QLatin1Char(','),
                         QStringLiteral("0,"),
                         Rotinasgerais::TrataStringFirebird(CadProdAtacado.ESTOQUE) + QLatin1Char(','),
                         Rotinasgerais::TrataNumeroFirebird(QString::number(CadProdAtacado.COD_CATEGORIA)),
                         QStringLiteral(")")};
    dm.EnviaComandoDb(lista_);
    // The row is read back instead of being filled in from the values sent, so the window shows
    // and returns what the table holds. Cancelling afterwards does not remove the product.
    CadProdVarejo = dm.PegaDadosDoProduto(QString::number(codigo));
    ExibeTelaProdVarejo();
}

void TFrConverteMovimProd::BitBtn1Click() {
    // Both records must be ready before their codes are compared, since an empty record's code
    // identifies no product.
    if (!CadProdVarejo.Pronto() || !CadProdAtacado.Pronto()) {
        Rotinasgerais::Aviso(QStringLiteral("dados do produto VAREJO ou produto atacado não foram definidos"));
        return;
    }
    // Restating a product in itself would multiply its own quantities.
    if (CadProdVarejo.CODIGO == CadProdAtacado.CODIGO) {
        Rotinasgerais::Aviso(QStringLiteral("o produto VAREJO (") + QString::number(CadProdVarejo.CODIGO) +
                             QStringLiteral(") é o próprio produto atacado: escolha outro produto varejo"));
        return;
    }
    // Only closes the dialog with Accepted; Execute then builds the pair from the two records,
    // which must not change in between.
    accept();
}

void TFrConverteMovimProd::BitBtn2Click() { reject(); }
