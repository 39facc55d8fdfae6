// The note detail page of the entry-note editor: header, products with their
// totals, cash payments, installments, other data, the anticipation mark of
// the selected items, the apportionment and the totals check on leaving.
//
// Amounts are summed and apportioned exactly. An apportionment is refused
// before the question when it cannot give a sound result, and its updates
// run as one unit: a failing item leaves every item as it was.

#include "editors/TFrEditaNotaEnt.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadastros.h"
#include "registers/TFrCadastros2.h"
#include "common/Rotinasfirebird.h"
#include "common/TFrInicialControles.h"
#include "common/TFrMensBrevanton2.h"
#include "records/Aberturas.h"
#include "editors/TFrEditaNotaEntComum.h"
#include "report/Generator.h"
#include "text/BrFormat.h"
#include "text/ValueText.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using editanotaent::Campo;
using editanotaent::Dm;
using editanotaent::LinhaAtual;
using editanotaent::Protege;
using editornota::Literal;
using inicial::Botao;
using inicial::Titulo;
using namespace Geralbrevanton;

namespace editanotaent {

// Builds and runs the detail page of one entry note. ExibeDetalhesNota fills it from a list row
// and leaves the note's code in Label179, which later reloads, inserts and checks read back. A
// payment or installment passes through three steps: Abre sets the operation (1 insert, 2 change,
// 3 delete), Prepara fills the panel, and Grava asks, writes and reloads the grid with its total.
// The anticipation mark and the apportionment also end by reloading the items, so the totals
// follow the stored rows. BitBtn11Click checks the totals and releases the grids.
fb::Decimal Soma(fb::Decimal a, fb::Decimal b) { return report::AddExact(a, b); }

// The unscaled integer and its scale go to the formatter as they are, without passing through a
// double. Decimal{123456, -2} stands for 1234.56 and comes out grouped by thousands with two
// decimals.
QString FormataExato(fb::Decimal d) {
    return text::FormatFloat(QStringLiteral("#,###,###,###,##0.00"), d.value, d.scale);
}

fb::Decimal SomaColuna(fb::Query& q, const QString& coluna) {
    // Starting at scale -2 makes an empty query give 0.00. Rows with 10.50, NULL and 2.25 give
    // 1050 + 225 = 1275 at scale -2, which is 12.75.
    fb::Decimal s{0, -2};
    for (q.First(); !q.Eof(); q.Next()) {
        const fb::Field f = q.FieldByName(coluna);
        if (!f.IsNull()) s = Soma(s, f.AsDecimal());
    }
    // Without this rewind the query would stay at Eof, and code that reads the current row
    // afterwards, such as Button61Click, would find no row.
    q.First();
    return s;
}

}  // namespace editanotaent

namespace {

constexpr int kLarguraDetalhe = 250;

// Adds a caption and value row to the form and returns the value label, which the caller keeps to
// fill later. The name is read as Latin-1, so it should be plain ASCII; the caption arrives as a
// QString and may hold accents.
QLabel* Valor(QWidget* pai, const char* nome, const QString& rotulo, QFormLayout* form) {
    auto* v = new QLabel(pai);
    v->setObjectName(QLatin1String(nome));
    form->addRow(rotulo, v);
    return v;
}

// Multiple selection is off unless asked for; DBGrid12 asks for it because Button59Click works on
// several rows at once.
ui::DBGrid* Grade(QWidget* pai, const char* nome, bool multi = false) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    g->setMultiSelect(multi);
    return g;
}

}  // namespace

// ============================================================ construction

void TFrEditaNotaEnt::ConstroiDetalhe() {
    // Pagina creates the page and stores it in the member given, so a page's contents can be built
    // only after its own call.
    auto* l = cadprod::Pagina(PageControl1, TabSheet11, "TabSheet11", QStringLiteral("DETALHES"));
    GroupBox6 = new QGroupBox(QStringLiteral(" DADOS DA NOTA "), TabSheet11);
    GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
    auto* g = new QGridLayout(GroupBox6);
    auto* f1 = new QFormLayout;
    auto* f2 = new QFormLayout;
    auto* f3 = new QFormLayout;
    g->addLayout(f1, 0, 0);
    g->addLayout(f2, 0, 1);
    g->addLayout(f3, 0, 2);
    // These labels stay blank until ExibeDetalhesNota fills them from the note's row.
    Label179 = Valor(GroupBox6, "Label179", QStringLiteral("CÓDIGO:"), f1);
    LabelSerie = Valor(GroupBox6, "LabelSerie", QStringLiteral("SÉRIE:"), f1);
    LabelNumero = Valor(GroupBox6, "LabelNumero", QStringLiteral("NÚMERO:"), f1);
    LabelValorTotal = Valor(GroupBox6, "LabelValorTotal", QStringLiteral("VALOR TOTAL:"), f1);
    LabelFornecedor = Valor(GroupBox6, "LabelFornecedor", QStringLiteral("FORNECEDOR:"), f2);
    LabelCnpj = Valor(GroupBox6, "LabelCnpj", QStringLiteral("CNPJ:"), f2);
    LabelUf = Valor(GroupBox6, "LabelUf", QStringLiteral("UF:"), f2);
    LabelChave = Valor(GroupBox6, "LabelChave", QStringLiteral("CHAVE NFE"), f2);
    LabelEmissao = Valor(GroupBox6, "LabelEmissao", QStringLiteral("DATA EMISSÃO:"), f3);
    LabelEstimada = Valor(GroupBox6, "LabelEstimada", QStringLiteral("DATA ENTRADA ESTIMADA"), f3);
    Label240 = Valor(GroupBox6, "Label240", QStringLiteral("DATA ENTRADA CONFIRMADA"), f3);
    BitBtn11 = Botao(TabSheet11, QStringLiteral("BitBtn11"), QStringLiteral("&Retornar"));
    // As an auto-default button of the dialog it could take Enter from an edit box and leave the
    // page in the middle of an entry.
    BitBtn11->setAutoDefault(false);
    AoClicar(BitBtn11, &TFrEditaNotaEnt::BitBtn11Click);
    cadprod::Linha(l, {BitBtn11, GroupBox6});

    PageControlTab11 = new ui::PageControl(TabSheet11);
    PageControlTab11->setObjectName(QStringLiteral("PageControlTab11"));
    l->addWidget(PageControlTab11, 1);
    auto* l1 = cadprod::Pagina(PageControlTab11, TabSheet11_1, "TabSheet11_1", QStringLiteral("NOTA"));
    PageControlTab12 = new ui::PageControl(TabSheet11_1);
    PageControlTab12->setObjectName(QStringLiteral("PageControlTab12"));
    l1->addWidget(PageControlTab12);
    QVBoxLayout* lp = cadprod::Pagina(PageControlTab12, TabSheet11_1_1, "TabSheet11_1_1", QStringLiteral("PRODUTOS"));
    Q_UNUSED(lp);
    // The builders receive the page alone and fetch its layout from it, so Pagina must have run
    // first; the layout pointer it returns is not needed here.
    ConstroiProdutos(TabSheet11_1_1);
    cadprod::Pagina(PageControlTab12, TabSheet11_1_2, "TabSheet11_1_2", QStringLiteral("A VISTA"));
    ConstroiPagamentos(TabSheet11_1_2);
    cadprod::Pagina(PageControlTab12, TabSheet11_1_3, "TabSheet11_1_3", QStringLiteral("A PRAZO"));
    ConstroiParcelas(TabSheet11_1_3);
    // The accounting tab carries the header group's values that have no box
    // of their own, read-only.
    auto* l4 = cadprod::Pagina(PageControlTab12, TabSheet11_1_4, "TabSheet11_1_4", QStringLiteral("CONTÁBIL"));
    auto* f4 = new QFormLayout;
    l4->addLayout(f4);
    // The last argument makes the box read-only, as it also does for the code boxes of the payment
    // and installment panels.
    Edit3 = cadprod::Caixa(TabSheet11_1_4, "Edit3", QStringLiteral("CODPEDIDO"), f4, true);
    Edit4 = cadprod::Caixa(TabSheet11_1_4, "Edit4", QStringLiteral("CODIGOLOTE"), f4, true);
    Edit5 = cadprod::Caixa(TabSheet11_1_4, "Edit5", QStringLiteral("DESCONTO"), f4, true);
    Edit33 = cadprod::Caixa(TabSheet11_1_4, "Edit33", QStringLiteral("SINTEGRA"), f4, true);
    Edit34 = cadprod::Caixa(TabSheet11_1_4, "Edit34", QStringLiteral("EFD"), f4, true);
    Edit35 = cadprod::Caixa(TabSheet11_1_4, "Edit35", QStringLiteral("TIPO_EMITENTE"), f4, true);
    Edit36 = cadprod::Caixa(TabSheet11_1_4, "Edit36", QStringLiteral("CHAVE_NFE"), f4, true);
    l4->addStretch(1);
    auto* l5 = cadprod::Pagina(PageControlTab12, TabSheet11_1_5, "TabSheet11_1_5",
                               QStringLiteral("  DEMAIS DADOS DA NOTA  "));
    Button72 = Botao(TabSheet11_1_5, QStringLiteral("Button72"), QStringLiteral("Localiza Coluna"));
    AoClicar(Button72, &TFrEditaNotaEnt::Button72Click);
    cadprod::Linha(l5, {Button72});
    DBGrid21 = Grade(TabSheet11_1_5, "DBGrid21");
    l5->addWidget(DBGrid21, 1);

    ConstroiItem();
    // Adds its page to PageControlTab11, so it has to run after that control was created above.
    ConstroiRateio();
    ConstroiLote();
}

void TFrEditaNotaEnt::ConstroiProdutos(QWidget* pagina) {
    // The page must carry a QVBoxLayout, as the pages made by Pagina do; with another kind of
    // layout the cast gives null and the additions below would have nothing to work on. The
    // payment and installment builders rely on the same thing.
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    // One button of the row: the address of the member to fill, object name, caption and click
    // handler.
    struct Item {
        QPushButton** botao;
        const char* nome;
        const char* legenda;
        void (TFrEditaNotaEnt::*acao)();
    };
    const Item itens[] = {
        {&Button28, "Button28", "Adiciona", &TFrEditaNotaEnt::Button28Click},
        {&Button29, "Button29", "Altera", &TFrEditaNotaEnt::Button29Click},
        {&Button30, "Button30", "Exclui", &TFrEditaNotaEnt::Button30Click},
        {&Button32, "Button32", "Rateio", &TFrEditaNotaEnt::Button32Click},
        {&Button61, "Button61", "Converte para Unid Varejo", &TFrEditaNotaEnt::Button61Click},
        {&Button63, "Button63", "Importa SQL", &TFrEditaNotaEnt::Button63Click},
        {&Button67, "Button67", "Importa TXT", &TFrEditaNotaEnt::Button67Click},
        {&Button71, "Button71", "Exporta Txt", &TFrEditaNotaEnt::Button71Click},
    };
    auto* h = new QHBoxLayout;
    for (const Item& i : itens) {
        *i.botao = Botao(pagina, QLatin1String(i.nome), QString::fromUtf8(i.legenda));
        h->addWidget(*i.botao);
        // An entry with a null handler would give a button that does nothing when clicked; the
        // eight entries above all have one.
        if (i.acao) AoClicar(*i.botao, i.acao);
    }
    auto* antecipar = new QGroupBox(QStringLiteral(" Antecipar "), pagina);
    antecipar->setObjectName(QStringLiteral("GroupBoxAntecipar"));
    auto* ha = new QHBoxLayout(antecipar);
    RadioButton1 = new QRadioButton(QStringLiteral("sim"), antecipar);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // The two radio buttons share a parent and so exclude each other. With one checked from the
    // start, Button59Click can test RadioButton1 alone and take unchecked as "não".
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("não"), antecipar);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    Button59 = Botao(antecipar, QStringLiteral("Button59"), QStringLiteral("altera"));
    AoClicar(Button59, &TFrEditaNotaEnt::Button59Click);
    ha->addWidget(RadioButton1);
    ha->addWidget(RadioButton2);
    ha->addWidget(Button59);
    h->addWidget(antecipar);
    h->addStretch(1);
    l->addLayout(h);
    DBGrid12 = Grade(pagina, "DBGrid12", true);
    // The signal carries a column index, which the lambda passes on through Protege. The form is
    // the connection's context, so the link ends together with it.
    connect(DBGrid12, &ui::DBGrid::titleClicked, this, [this](int c) { Protege([this, c] { DBGrid12TitleClick(c); }); });
    l->addWidget(DBGrid12, 1);
    auto* totais = new QGroupBox(QStringLiteral(" TOTAIS "), pagina);
    totais->setObjectName(QStringLiteral("GroupBoxTotais"));
    auto* ft = new QHBoxLayout(totais);
    // Takes the member pointer by reference, so the label created here is stored in the form's own
    // field for CarregaItensTotais to fill. Each total has a form of its own, which places the
    // caption-value pairs side by side.
    const auto total = [&](QLabel*& rotulo, const char* nome, const char* legenda) {
        auto* f = new QFormLayout;
        rotulo = new QLabel(totais);
        rotulo->setObjectName(QLatin1String(nome));
        f->addRow(QString::fromUtf8(legenda), rotulo);
        ft->addLayout(f);
    };
    total(LabelTotContabil, "LabelTotContabil", "Valor Contábil");
    total(LabelTotBase, "LabelTotBase", "Base Cálculo");
    total(LabelTotIcms, "LabelTotIcms", "ICMS");
    total(LabelTotIsentas, "LabelTotIsentas", "Isentas");
    total(LabelTotOutras, "LabelTotOutras", "Outras");
    total(LabelTotCredAdm, "LabelTotCredAdm", "Cred.Admitido");
    total(LabelTotStAdm, "LabelTotStAdm", "ICMS ST admitido");
    total(LabelTotDiferenca, "LabelTotDiferenca", "Diferença nos totais");
    l->addWidget(totais);
}

void TFrEditaNotaEnt::ConstroiPagamentos(QWidget* pagina) {
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    Button33 = Botao(pagina, QStringLiteral("Button33"), QStringLiteral("Adiciona"));
    Button34 = Botao(pagina, QStringLiteral("Button34"), QStringLiteral("Altera"));
    Button35 = Botao(pagina, QStringLiteral("Button35"), QStringLiteral("Exclui"));
    AoClicar(Button33, &TFrEditaNotaEnt::Button33Click);
    AoClicar(Button34, &TFrEditaNotaEnt::Button34Click);
    AoClicar(Button35, &TFrEditaNotaEnt::Button35Click);
    LabelTotAVista = new QLabel(pagina);
    LabelTotAVista->setObjectName(QStringLiteral("LabelTotAVista"));
    auto* rt = new QLabel(QStringLiteral("TOTAL:"), pagina);
    cadprod::Linha(l, {Button33, Button34, Button35, rt, LabelTotAVista});
    auto* corpo = new QHBoxLayout;
    DBGrid13 = Grade(pagina, "DBGrid13");
    corpo->addWidget(DBGrid13, 1);
    GroupBoxPgto = new QGroupBox(QStringLiteral(" EDITA DADOS DA FORMA DE PAGAMENTO "), pagina);
    GroupBoxPgto->setObjectName(QStringLiteral("GroupBoxPgto"));
    auto* v = new QVBoxLayout(GroupBoxPgto);
    QFormLayout* form = cadprod::CabecaPainel(GroupBoxPgto, v, LabelOperacaoPgto, "LabelOperacaoPgto",
                                              QStringLiteral("operação"));
    // Read-only because neither value is the user's to choose: the code is generated on insert or
    // taken from the row, and the note's code comes from the page or the row.
    EditPgtoCodigo = cadprod::Caixa(GroupBoxPgto, "EditPgtoCodigo", QStringLiteral("CÓDIGO"), form, true);
    EditPgtoNota = cadprod::Caixa(GroupBoxPgto, "EditPgtoNota", QStringLiteral("CÓDIGO DA NOTA"), form, true);
    // The form's code is typed, or picked in the payment-form register.
    EditPgtoForma = cadprod::Caixa(GroupBoxPgto, "EditPgtoForma", QStringLiteral("CÓDIGO FORMA"), form);
    Button36 = Botao(GroupBoxPgto, QStringLiteral("Button36"), QStringLiteral("<<<"));
    AoClicar(Button36, &TFrEditaNotaEnt::Button36Click);
    LabelFormaPgto = new QLabel(GroupBoxPgto);
    LabelFormaPgto->setObjectName(QStringLiteral("LabelFormaPgto"));
    auto* hf = new QHBoxLayout;
    hf->addWidget(Button36);
    hf->addWidget(LabelFormaPgto, 1);
    form->addRow(QString(), hf);
    EditPgtoValor = cadprod::Caixa(GroupBoxPgto, "EditPgtoValor", QStringLiteral("VALOR PAGO"), form);
    EditPgtoObs = cadprod::Caixa(GroupBoxPgto, "EditPgtoObs", QStringLiteral("OBSERVAÇÕES"), form);
    // Limits typing to 200 characters; a longer text already stored is dealt with by
    // PoeTextoEditavel when the panel is filled.
    ui::DefineMaximo(EditPgtoObs, 200);
    BitBtn19 = Botao(GroupBoxPgto, QStringLiteral("BitBtn19"), QStringLiteral("&Salva"));
    BitBtn19->setDefault(true);
    BitBtn20 = Botao(GroupBoxPgto, QStringLiteral("BitBtn20"), QStringLiteral("&Desiste"));
    cadprod::Linha(v, {BitBtn19, BitBtn20});
    AoClicar(BitBtn19, &TFrEditaNotaEnt::BitBtn19Click);
    AoClicar(BitBtn20, &TFrEditaNotaEnt::BitBtn20Click);
    corpo->addWidget(GroupBoxPgto);
    // The panel sits beside the grid and stays hidden until PreparaEdicaoPgto has something to
    // show in it.
    GroupBoxPgto->hide();
    l->addLayout(corpo, 1);
}

void TFrEditaNotaEnt::ConstroiParcelas(QWidget* pagina) {
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    Button37 = Botao(pagina, QStringLiteral("Button37"), QStringLiteral("Adiciona"));
    Button38 = Botao(pagina, QStringLiteral("Button38"), QStringLiteral("Altera"));
    Button39 = Botao(pagina, QStringLiteral("Button39"), QStringLiteral("Exclui"));
    AoClicar(Button37, &TFrEditaNotaEnt::Button37Click);
    AoClicar(Button38, &TFrEditaNotaEnt::Button38Click);
    AoClicar(Button39, &TFrEditaNotaEnt::Button39Click);
    LabelTotAPrazo = new QLabel(pagina);
    LabelTotAPrazo->setObjectName(QStringLiteral("LabelTotAPrazo"));
    auto* rt = new QLabel(QStringLiteral("TOTAL:"), pagina);
    cadprod::Linha(l, {Button37, Button38, Button39, rt, LabelTotAPrazo});
    auto* corpo = new QHBoxLayout;
    DBGrid14 = Grade(pagina, "DBGrid14");
    corpo->addWidget(DBGrid14, 1);
    GroupBoxParcela = new QGroupBox(QStringLiteral(" EDITA DADOS DA FORMA DE PAGAMENTO "), pagina);
    GroupBoxParcela->setObjectName(QStringLiteral("GroupBoxParcela"));
    auto* v = new QVBoxLayout(GroupBoxParcela);
    QFormLayout* form = cadprod::CabecaPainel(GroupBoxParcela, v, LabelOperacaoParcela, "LabelOperacaoParcela",
                                              QStringLiteral("operação"));
    EditParcCodigo = cadprod::Caixa(GroupBoxParcela, "EditParcCodigo", QStringLiteral("CÓDIGO"), form, true);
    EditParcNota = cadprod::Caixa(GroupBoxParcela, "EditParcNota", QStringLiteral("CÓDIGO DA NOTA"), form, true);
    EditParcTipo = cadprod::Caixa(GroupBoxParcela, "EditParcTipo", QStringLiteral("TIPO DE DOCTO"), form);
    // The document type chosen in the audit register window.
    Button40 = Botao(GroupBoxParcela, QStringLiteral("Button40"), QStringLiteral("<<<"));
    AoClicar(Button40, &TFrEditaNotaEnt::Button40Click);
    form->addRow(QString(), Button40);
    EditParcValor = cadprod::Caixa(GroupBoxParcela, "EditParcValor", QStringLiteral("VALOR"), form);
    EditParcNumero = cadprod::Caixa(GroupBoxParcela, "EditParcNumero", QStringLiteral("NUMERO DOCTO"), form);
    // Same arrangement as the payment's remarks: typing stops at 30 characters, and
    // PreparaEdicaoParcela loads the stored text through PoeTextoEditavel.
    ui::DefineMaximo(EditParcNumero, 30);
    EditParcVencimento = cadprod::Caixa(GroupBoxParcela, "EditParcVencimento", QStringLiteral("VENCIMENTO"), form);
    // Accepts digits as two, two and four. With a mask, QLineEdit keeps the separators when
    // cleared, so text() of a blank date is "//" and not an empty string; code that tests for a
    // missing date has to allow for that.
    EditParcVencimento->setInputMask(QStringLiteral("99/99/9999;_"));
    BitBtn21 = Botao(GroupBoxParcela, QStringLiteral("BitBtn21"), QStringLiteral("&Salva"));
    BitBtn21->setDefault(true);
    BitBtn22 = Botao(GroupBoxParcela, QStringLiteral("BitBtn22"), QStringLiteral("&Desiste"));
    cadprod::Linha(v, {BitBtn21, BitBtn22});
    AoClicar(BitBtn21, &TFrEditaNotaEnt::BitBtn21Click);
    AoClicar(BitBtn22, &TFrEditaNotaEnt::BitBtn22Click);
    corpo->addWidget(GroupBoxParcela);
    GroupBoxParcela->hide();
    l->addLayout(corpo, 1);
}

void TFrEditaNotaEnt::ConstroiRateio() {
    auto* l = cadprod::Pagina(PageControlTab11, TabSheet11_3, "TabSheet11_3", QStringLiteral(" DADOS PARA RATEIO "));
    l->addWidget(Titulo(TabSheet11_3, QStringLiteral(" DADOS PARA RATEIO ")));
    auto* valor = new QGroupBox(QStringLiteral(" VALOR A DISTRIBUIR "), TabSheet11_3);
    auto* hv = new QHBoxLayout(valor);
    Edit172 = new QLineEdit(valor);
    Edit172->setObjectName(QStringLiteral("Edit172"));
    auto* rv = new QLabel(QStringLiteral("Valor:"), valor);
    rv->setBuddy(Edit172);
    hv->addWidget(rv);
    hv->addWidget(Edit172);
    l->addWidget(valor);
    auto* campos = new QGroupBox(QStringLiteral(" CAMPOS AFETADOS "), TabSheet11_3);
    auto* vc = new QVBoxLayout(campos);
    // Creates a box that starts checked and stores it through the reference. The marks are read
    // when Rateia runs, and nothing resets them in between, so the user's last choice stays for
    // the next apportionment.
    const auto marca = [&](QCheckBox*& c, const char* nome, const char* legenda) {
        c = new QCheckBox(QString::fromUtf8(legenda), campos);
        c->setObjectName(QLatin1String(nome));
        c->setChecked(true);
        vc->addWidget(c);
    };
    // These six boxes correspond to the column pairs listed in Rateia; a new box has no effect
    // until it is added there too.
    marca(CheckBoxValorProduto, "CheckBoxValorProduto", "VALOR PRODUTO");
    marca(CheckBoxBase, "CheckBoxBase", "Base de Cálculo");
    marca(CheckBoxCredito, "CheckBoxCredito", "Crédito ICMS");
    marca(CheckBoxIsentas, "CheckBoxIsentas", "Isentas");
    marca(CheckBoxOutras, "CheckBoxOutras", "Outras");
    marca(CheckBoxCredAdmitido, "CheckBoxCredAdmitido", "Crédito ICMS admitido");
    l->addWidget(campos);
    Button27 = Botao(TabSheet11_3, QStringLiteral("Button27"), QStringLiteral("Acréscimos"));
    Button31 = Botao(TabSheet11_3, QStringLiteral("Button31"), QStringLiteral("Descontos"));
    BitBtn18 = Botao(TabSheet11_3, QStringLiteral("BitBtn18"), QStringLiteral("&Desiste"));
    // Both buttons lead to the same Rateia method and differ in the direction of the change and in
    // the routine name used in error texts.
    AoClicar(Button27, &TFrEditaNotaEnt::Button27Click);
    AoClicar(Button31, &TFrEditaNotaEnt::Button31Click);
    AoClicar(BitBtn18, &TFrEditaNotaEnt::BitBtn18Click);
    cadprod::Linha(l, {Button27, Button31, BitBtn18});
    l->addStretch(1);
}

// =============================================================== the page

void TFrEditaNotaEnt::ExibeDetalhesNota(fb::Query& linha) {
    // The header is read from the row as the list holds it and not queried again, so linha must
    // stand on the wanted note.
    const auto texto = [&linha](const char* c) { return linha.FieldByName(QLatin1String(c)).AsString(); };
    const QString codigo = texto("CODIGO");
    Label179->setText(text::TextoParaJanela(codigo));
    LabelSerie->setText(text::TextoParaJanela(texto("SERIE")));
    LabelNumero->setText(text::TextoParaJanela(texto("NUMERO")));
    LabelValorTotal->setText(text::TextoParaJanela(texto("VLRTOTNOTA")));
    LabelFornecedor->setText(text::TextoParaJanela(texto("NOME")));
    LabelCnpj->setText(text::TextoParaJanela(texto("CNPJ")));
    LabelUf->setText(text::TextoParaJanela(texto("UF")));
    LabelEmissao->setText(text::TextoParaJanela(texto("DATAEMISSAO")));
    LabelEstimada->setText(text::TextoParaJanela(texto("DATAENT_ESTIM")));
    Label240->setText(text::TextoParaJanela(texto("DATAENT_CONFIRM")));
    LabelChave->setText(text::TextoParaJanela(texto("CHAVE_NFE")));
    // The four loads go by the code copied above, not by linha, and each links its own grid again
    // for the new note.
    CarregaItensTotais(codigo, QString());
    CarregaPgtosAVista(codigo, QString());
    CarregaParcelas(codigo, QString());
    CarregaDemaisDados(codigo);
    // A panel left open would still hold the codes of the note shown before, so both are closed
    // before the page appears.
    GroupBoxPgto->hide();
    GroupBoxParcela->hide();
    MostraPagina(TabSheet11);
    // Both levels of tabs go back to the products, whatever page was open for the previous note.
    PageControlTab11->setActivePage(TabSheet11_1);
    PageControlTab12->setActivePage(TabSheet11_1_1);
}

// Links the item grid and then sums seven columns, one full pass over the query for each. The
// passes depend on SomaColuna rewinding before and after its loop.
void TFrEditaNotaEnt::CarregaItensTotais(const QString& codigoNota, const QString& ordem) {
    // A title click orders the items by that column; every other load keeps
    // the item-key order.
    Liga(DBGrid12, Dm().AbreCsProdsNotaEnt(codigoNota, ordem), kLarguraDetalhe);
    // Must come after Liga: the reference is to the query that was just linked, and a later load
    // may put another one in its place.
    fb::Query& q = *DBGrid12->DataSet();
    using editanotaent::FormataExato;
    using editanotaent::SomaColuna;
    // Contábil, base, isentas and outras are kept in variables because the difference below needs
    // them again; the other three sums go straight to their labels.
    const fb::Decimal contabil = SomaColuna(q, QStringLiteral("VALORPRODUTO"));
    const fb::Decimal base = SomaColuna(q, QStringLiteral("CREDICMS_BC"));
    const fb::Decimal isentas = SomaColuna(q, QStringLiteral("ISENTAS"));
    const fb::Decimal outras = SomaColuna(q, QStringLiteral("OUTRAS"));
    LabelTotContabil->setText(text::TextoParaJanela(FormataExato(contabil)));
    LabelTotBase->setText(text::TextoParaJanela(FormataExato(base)));
    LabelTotIcms->setText(text::TextoParaJanela(FormataExato(SomaColuna(q, QStringLiteral("CREDICMS_VLR")))));
    LabelTotIsentas->setText(text::TextoParaJanela(FormataExato(isentas)));
    LabelTotOutras->setText(text::TextoParaJanela(FormataExato(outras)));
    LabelTotCredAdm->setText(text::TextoParaJanela(FormataExato(SomaColuna(q, QStringLiteral("VLRCRED_ADMITIDO")))));
    LabelTotStAdm->setText(text::TextoParaJanela(FormataExato(SomaColuna(q, QStringLiteral("VRET_ADMITIDA")))));
    fb::Decimal diferenca = contabil;
    // Subtracts by adding the negated integer at an unchanged scale, so the result stays exact.
    // With 1000.00 contábil, 700.00 base, 200.00 isentas and 50.00 outras, the steps give 300.00,
    // 100.00 and 50.00. Zero means that the three parts account for the whole value; a negative
    // result means that they exceed it.
    for (fb::Decimal d : {base, isentas, outras}) diferenca = editanotaent::Soma(diferenca, fb::Decimal{-d.value, d.scale});
    LabelTotDiferenca->setText(text::TextoParaJanela(FormataExato(diferenca)));
}

// The total is summed from the query just linked to the grid, so it agrees with the rows on
// screen.
void TFrEditaNotaEnt::CarregaPgtosAVista(const QString& codigoNota, const QString&) {
    Liga(DBGrid13, Dm().AudNotasEntPgtos(codigoNota, QString()), kLarguraDetalhe);
    LabelTotAVista->setText(text::TextoParaJanela(
        editanotaent::FormataExato(editanotaent::SomaColuna(*DBGrid13->DataSet(), QStringLiteral("VALOR")))));
}

// Works like the payments load, over the installments; GravaParcela calls it after a write so that
// the total follows.
void TFrEditaNotaEnt::CarregaParcelas(const QString& codigoNota, const QString&) {
    Liga(DBGrid14, Dm().AudNotaEntParcel(codigoNota, QString()), kLarguraDetalhe);
    LabelTotAPrazo->setText(text::TextoParaJanela(
        editanotaent::FormataExato(editanotaent::SomaColuna(*DBGrid14->DataSet(), QStringLiteral("VALOR")))));
}

// Shows the columns of the note's own record; there is nothing to add up here.
void TFrEditaNotaEnt::CarregaDemaisDados(const QString& codigoNota) {
    Liga(DBGrid21, Dm().CsNotasEntTodosDados(codigoNota), kLarguraDetalhe);
}

void TFrEditaNotaEnt::DBGrid12TitleClick(int coluna) {
    // A click is ignored when no query is linked or when the index is not that of an existing
    // column, which covers a negative index as well.
    if (!DBGrid12->dataSource() || coluna < 0 || coluna >= DBGrid12->ColumnCount()) return;
    // Runs the query again, ordered by the clicked column's field, and so sums the totals again
    // too.
    CarregaItensTotais(Label179->text(), DBGrid12->Column(coluna).FieldName());
}

// Returns true when the totals diverge, after showing the divergence, and false when they agree.
bool TFrEditaNotaEnt::ConfereTotaisNota(const QString& codigoNota) {
    const TInfTotNota t = Dm().ApuraDiferencasNotaEnt(codigoNota);
    if (!t.TotaisDivergem()) return false;
    t.MostraDivergencia();
    return true;
}

void TFrEditaNotaEnt::BitBtn11Click() {
    // The payment and installment panels and the item page are let go first.
    if (!registros::PaginasPodemSair(TabSheet11)) return;
    // The result is not used: a divergence is reported to the user but does not keep them on the
    // page.
    ConfereTotaisNota(Label179->text());
    Tdmarquivos& dm = Dm();
    // Comes after the check that may refuse to leave, since a page that stays open still needs its
    // grids linked.
    for (ui::DBGrid* g : {DBGrid12, DBGrid13, DBGrid14, DBGrid21}) dm.LiberaGrade(g);
    // Mode 1 means that the page was reached from the list, which is shown again; otherwise the
    // window was opened for this note alone and closes as Rejected.
    if (ModoAbertura == 1)
        MostraPagina(TabSheet1);
    else
        done(QDialog::Rejected);
}

// ===================================================== anticipation mark

void TFrEditaNotaEnt::Button59Click() {
    // The choice, the note and the keys are taken before the question, so the update applies to
    // exactly what the question names.
    const bool sim = RadioButton1->isChecked();
    const QString nota = Label179->text();
    const QStringList chaves = editanotaent::ChavesSelecionadas(DBGrid12, QStringLiteral("CODIGO"));
    if (chaves.isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione uma ou mais linhas abaixo"));
        return;
    }
    const QString pergunta = sim ? QStringLiteral("antecipar os produtos cujas linhas foram selecionadas abaixo (")
                                 : QStringLiteral("NÃO antecipar os produtos cujas linhas foram selecionadas abaixo (");
    // The question lists the item codes: rows 12 and 15 appear as "(12, 15)". A refusal changes
    // nothing and keeps the selection.
    if (!Rotinasgerais::Pergunta(pergunta + chaves.join(QStringLiteral(", ")) + QLatin1Char(')'))) return;
    try {
        Tdmarquivos& dm = Dm();
        ListaSql.clear();
        // The column records the negative: "sim" clears it to NULL and "não" writes 'S'.
        // MarcaChaves holds the place of the key list, which AplicaListaChavesEmBlocos fills in
        // block by block.
        ListaSql << QStringLiteral("UPDATE ") + AUD_ENT001_ITENS + QStringLiteral(" SET")
                 << (sim ? QStringLiteral("NAO_ANTECIPAR = NULL") : QStringLiteral("NAO_ANTECIPAR = 'S'"))
                 << QStringLiteral("WHERE CODIGO IN ( ") + Rotinasfirebird::MarcaChaves + QStringLiteral(" )");
        const QString comando = ListaSql.join(QLatin1Char('\n'));
        // The blocks run inside a single Unidade call, so splitting a long selection into several
        // commands does not split the operation.
        dm.Unidade([&] { Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), comando, chaves); });
        // Inside the try, so a failure while reloading is also reported under this routine's name.
        CarregaItensTotais(nota, QString());
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(editanotaent::TextoErro(QStringLiteral("Button59Click"), QStringLiteral(": \n"), e));
    }
}

// ======================================================== cash payments

std::vector<editornota::Campo> TFrEditaNotaEnt::CamposPagamento() const {
    // The order matters: GravaPagamento takes the literals made from this table and pairs them by
    // position with its own column list, so both must name CODIGONOTA, CODIGOFORMA, VALOR and OBS
    // in that sequence.
    return {
        {EditPgtoNota, "CODIGONOTA", Literal::Inteiro, "CÓDIGO DA NOTA", 2, true},
        {EditPgtoForma, "CODIGOFORMA", Literal::Inteiro, "CÓDIGO FORMA", 2, true},
        {EditPgtoValor, "VALOR", Literal::Valor, "VALOR PAGO"},
        {EditPgtoObs, "OBS", Literal::Texto, "OBSERVAÇÕES"},
    };
}

std::vector<editornota::Campo> TFrEditaNotaEnt::CamposParcela() const {
    // GravaParcela takes its column names from this same table, so columns and values stay in step
    // when a field is added or moved here.
    return {
        {EditParcNota, "CODIGONOTA", Literal::Inteiro, "CÓDIGO DA NOTA", 2, true},
        {EditParcTipo, "CODIGODOCTO", Literal::Inteiro, "TIPO DE DOCTO", 2, true},
        {EditParcNumero, "NUMERO_DOC", Literal::Texto, "NUMERO DOCTO"},
        {EditParcValor, "VALOR", Literal::Valor, "VALOR", 2, true},
        {EditParcVencimento, "VENCIMENTO", Literal::Data, "VENCIMENTO", 2, true},
    };
}

void TFrEditaNotaEnt::Button33Click() { AbrePagamento(1); }
void TFrEditaNotaEnt::Button34Click() { AbrePagamento(2); }
void TFrEditaNotaEnt::Button35Click() { AbrePagamento(3); }
void TFrEditaNotaEnt::BitBtn20Click() { GroupBoxPgto->hide(); }

// Valid for operations 1 to 3, which are what the three buttons pass. The operation is stored
// first because PreparaEdicaoPgto and GravaPagamento decide by it.
void TFrEditaNotaEnt::AbrePagamento(int operacao) {
    OperacaoPgto = operacao;
    LabelOperacaoPgto->setText(text::TextoParaJanela(editanotaent::PalavraOperacao(operacao)));
    // The empty first entry lets the operation number be used directly as the index: 2 gives
    // "ALTERA".
    static const char* legendas[] = {"", "INCLUI", "ALTERA", "EXCLUI"};
    BitBtn19->setText(text::TextoParaJanela(QLatin1String(legendas[operacao])));
    PreparaEdicaoPgto();
}

void TFrEditaNotaEnt::PreparaEdicaoPgto() {
    // The boxes keep what the last edit left in them, so an insert blanks them and takes the
    // note's code from the page.
    if (OperacaoPgto == 1) {
        EditPgtoCodigo->clear();
        EditPgtoNota->setText(Label179->text());
        EditPgtoForma->clear();
        EditPgtoValor->clear();
        ui::PoeTextoEditavel(EditPgtoObs, QString());
        LabelFormaPgto->clear();
        GroupBoxPgto->show();
        EditPgtoForma->setFocus();
        return;
    }
    fb::Query* q = LinhaAtual(DBGrid13);
    // A row without a key could be neither updated nor deleted, so it is treated like an empty
    // grid.
    if (!q || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
        ui::ShowMessage(editanotaent::kTabelaVazia);
        return;
    }
    const auto texto = [q](const char* c) { return q->FieldByName(QLatin1String(c)).AsString(); };
    // The payment row supplies the form's code; the description shown beside it is looked up with
    // that code.
    const TInfFormaPgto forma = Dm().Aud_ObtemFormaPagto(texto("CODIGOFORMA"));
    // The boxes receive the stored text without TextoParaJanela because a change writes them back;
    // the description below goes only to a label and is converted for display.
    EditPgtoCodigo->setText(texto("CODIGO"));
    EditPgtoNota->setText(texto("CODIGONOTA"));
    EditPgtoForma->setText(texto("CODIGOFORMA"));
    EditPgtoValor->setText(texto("VALOR"));
    // A stored text wider than its box is shown whole, read-only, and
    // written back as it is.
    ui::PoeTextoEditavel(EditPgtoObs, texto("OBS"));
    LabelFormaPgto->setText(text::TextoParaJanela(forma.DESCRICAO));
    GroupBoxPgto->show();
}

void TFrEditaNotaEnt::BitBtn19Click() { GravaPagamento(); }

void TFrEditaNotaEnt::GravaPagamento() {
    // Checked before anything is asked; a delete writes no box.
    QStringList valores;
    // Outside the try: an exception raised while turning the boxes into literals leaves before the
    // question, with the panel still open and without the routine prefix that the catch adds.
    if (OperacaoPgto != 3) valores = editornota::Literais(CamposPagamento());
    // The operation's word completes the sentence, as in "uma INCLUSÃO". Answering no closes the
    // panel and drops what was typed.
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + LabelOperacaoPgto->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        GroupBoxPgto->hide();
        return;
    }
    Tdmarquivos& dm = Dm();
    try {
        ListaSql.clear();
        ListaValores.clear();
        // Same order as CamposPagamento, since names and values are joined by position.
        const QStringList colunas{QStringLiteral("CODIGONOTA"), QStringLiteral("CODIGOFORMA"), QStringLiteral("VALOR"),
                                  QStringLiteral("OBS")};
        if (OperacaoPgto == 1) {
            // The key is generated only after the confirmation, so a refusal uses none. It goes in
            // front of the values just as CODIGO goes in front of the columns: key 57 for note 12
            // and form 3 gives 57, 12, 3 and then the value and remarks.
            ListaValores << Rotinasgerais::Str(dm.PegaGenProcedure(AUD_ENT003_PGTOS)) << valores;
            editornota::MontaInsert(ListaSql, AUD_ENT003_PGTOS, QStringList{QStringLiteral("CODIGO")} + colunas,
                                    ListaValores);
            dm.EnviaComandoDb(ListaSql);
        } else {
            // Change and delete both find the record by the read-only code box, which was filled
            // from the grid's row when the panel opened.
            const QString chave = editornota::ChaveInteira(QStringLiteral("CÓDIGO"), EditPgtoCodigo->text());
            if (OperacaoPgto == 2) {
                editornota::MontaUpdate(ListaSql, AUD_ENT003_PGTOS, colunas, valores, 12, chave);
                dm.EnviaComandoDb(ListaSql);
            } else if (const int motivo = dm.MotivoNaoExcluirPgtoEnt(chave); motivo != 0) {
                // A reason other than 0 forbids the delete. Its number is shown, no command is
                // sent, and the method still goes on to reload the grid and close the panel.
                ui::ShowMessage(QStringLiteral("registro não pode ser excluido por motivo ") + Rotinasgerais::Str(motivo));
            } else {
                editornota::MontaDelete(ListaSql, AUD_ENT003_PGTOS, chave);
                dm.EnviaComandoDb(ListaSql);
            }
        }
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(editanotaent::TextoErro(QStringLiteral("BitBtn19Click"), QStringLiteral(": "), e));
    }
    // Reads the rows back from the database instead of patching the grid, so the total is renewed
    // as well.
    CarregaPgtosAVista(Label179->text(), QString());
    GroupBoxPgto->hide();
}

// ========================================================= installments

void TFrEditaNotaEnt::Button37Click() { AbreParcela(1); }
void TFrEditaNotaEnt::Button38Click() { AbreParcela(2); }
void TFrEditaNotaEnt::Button39Click() { AbreParcela(3); }

void TFrEditaNotaEnt::Button36Click() {
    const TInfFormaPgto forma = JanelaSobDemanda(FrCadastros2).SelecionaFormaPgto();
    // Leaving the register without a choice keeps the code and description already in the panel.
    if (!forma.Ok()) return;
    EditPgtoForma->setText(forma.CODIGO);
    LabelFormaPgto->setText(text::TextoParaJanela(forma.DESCRICAO));
}

void TFrEditaNotaEnt::Button40Click() {
    const int codigo = JanelaSobDemanda(FrCadastros).SelecionaTipoDocto();
    // Zero stands for no choice, in which case a type already typed is kept.
    if (codigo != 0) EditParcTipo->setText(QString::number(codigo));
}
void TFrEditaNotaEnt::BitBtn22Click() { GroupBoxParcela->hide(); }

// Same scheme as AbrePagamento, with an operation variable of its own, so a payment panel and an
// installment panel can be open at once without mixing their operations.
void TFrEditaNotaEnt::AbreParcela(int operacao) {
    OperacaoParcela = operacao;
    LabelOperacaoParcela->setText(text::TextoParaJanela(editanotaent::PalavraOperacao(operacao)));
    PreparaEdicaoParcela();
}

void TFrEditaNotaEnt::PreparaEdicaoParcela() {
    // An insert starts from blank boxes with the note's code filled in, and the cursor goes to the
    // document type, the first box the user can type in.
    if (OperacaoParcela == 1) {
        EditParcCodigo->clear();
        EditParcNota->setText(Label179->text());
        EditParcTipo->clear();
        EditParcValor->clear();
        EditParcVencimento->clear();
        ui::PoeTextoEditavel(EditParcNumero, QString());
        GroupBoxParcela->show();
        EditParcTipo->setFocus();
        return;
    }
    fb::Query* q = LinhaAtual(DBGrid14);
    // Also covers a grid with no current row, where LinhaAtual gives null; the panel is not opened
    // for it.
    if (!q || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
        ui::ShowMessage(editanotaent::kTabelaVazia);
        return;
    }
    const auto texto = [q](const char* c) { return q->FieldByName(QLatin1String(c)).AsString(); };
    EditParcCodigo->setText(texto("CODIGO"));
    EditParcNota->setText(texto("CODIGONOTA"));
    EditParcTipo->setText(texto("CODIGODOCTO"));
    EditParcValor->setText(texto("VALOR"));
    // The box has a date mask, so the text must come as day, month and year digits in the mask's
    // layout to fill it properly.
    EditParcVencimento->setText(texto("VENCIMENTO"));
    ui::PoeTextoEditavel(EditParcNumero, texto("NUMERO_DOC"));
    GroupBoxParcela->show();
    // In a delete the boxes are there to be looked at, so the cursor is not sent to them.
    if (OperacaoParcela == 2) EditParcTipo->setFocus();
}

void TFrEditaNotaEnt::BitBtn21Click() { GravaParcela(); }

void TFrEditaNotaEnt::GravaParcela() {
    QStringList valores;
    // A delete needs only the key, so its boxes are neither checked nor turned into literals.
    if (OperacaoParcela != 3) valores = editornota::Literais(CamposParcela());
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + LabelOperacaoParcela->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        GroupBoxParcela->hide();
        return;
    }
    Tdmarquivos& dm = Dm();
    try {
        ListaSql.clear();
        ListaValores.clear();
        QStringList colunas;
        // Names come from the table that produced the literals, so the two lists match in length
        // and order; the key is put in front of both for an insert.
        for (const auto& c : CamposParcela()) colunas << c.coluna;
        if (OperacaoParcela == 1) {
            ListaValores << Rotinasgerais::Str(dm.PegaGenProcedure(AUD_ENT004_PARCEL)) << valores;
            editornota::MontaInsert(ListaSql, AUD_ENT004_PARCEL, QStringList{QStringLiteral("CODIGO")} + colunas,
                                    ListaValores);
            dm.EnviaComandoDb(ListaSql);
        } else {
            // The key comes from the code box and not from the grid's current row, so moving to
            // another row while the panel is open does not change which installment is written.
            const QString chave = editornota::ChaveInteira(QStringLiteral("CÓDIGO"), EditParcCodigo->text());
            if (OperacaoParcela == 2) {
                editornota::MontaUpdate(ListaSql, AUD_ENT004_PARCEL, colunas, valores, 12, chave);
                dm.EnviaComandoDb(ListaSql);
            } else if (const int motivo = dm.MotivoNaoExcluirParcelaEnt(chave); motivo != 0) {
                // As with payments, the reason's number is shown, nothing is deleted and the list
                // is reloaded all the same.
                ui::ShowMessage(QStringLiteral("registro não pode ser excluido por motivo ") + Rotinasgerais::Str(motivo));
            } else {
                editornota::MontaDelete(ListaSql, AUD_ENT004_PARCEL, chave);
                dm.EnviaComandoDb(ListaSql);
            }
        }
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(editanotaent::TextoErro(QStringLiteral("BitBtn21Click"), QStringLiteral(": "), e));
    }
    // Reached after a write and after a blocked delete; an exception skips it and leaves the panel
    // open with what was typed.
    CarregaParcelas(Label179->text(), QString());
    GroupBoxParcela->hide();
}

// ======================================================== apportionment

void TFrEditaNotaEnt::Button32Click() {
    // The amount goes back to 100 each time the page is opened, replacing whatever was typed
    // before.
    Edit172->setText(QStringLiteral("100"));
    PageControlTab11->setActivePage(TabSheet11_3);
}

// Goes back to the note without touching the items; the marks and the amount stay in their boxes.
void TFrEditaNotaEnt::BitBtn18Click() { PageControlTab11->setActivePage(TabSheet11_1); }

void TFrEditaNotaEnt::Button27Click() { Rateia(true, QStringLiteral("Button27Click")); }
void TFrEditaNotaEnt::Button31Click() { Rateia(false, QStringLiteral("Button31Click")); }

// Collects the choices and hands them to editornota::Rateia, which does the distribution. The sign
// is carried by acrescimo, so the same amount serves for additions and for discounts.
void TFrEditaNotaEnt::Rateia(bool acrescimo, const QString& rotina) {
    // This list is a member and keeps its contents between calls; without the clear, columns from
    // an earlier run would be changed again.
    ListaCampos.clear();
    // With just Base de Cálculo and Outras checked, the list becomes CREDICMS_BC, OUTRAS, and the
    // other amounts are not among the columns handed over.
    const std::pair<QCheckBox*, const char*> marcas[] = {
        {CheckBoxValorProduto, "VALORPRODUTO"}, {CheckBoxBase, "CREDICMS_BC"},        {CheckBoxCredito, "CREDICMS_VLR"},
        {CheckBoxIsentas, "ISENTAS"},           {CheckBoxOutras, "OUTRAS"},           {CheckBoxCredAdmitido, "VLRCRED_ADMITIDO"}};
    for (const auto& m : marcas)
        if (m.first->isChecked()) ListaCampos << QLatin1String(m.second);
    // DataSet is asked for only when a source is linked; otherwise a null query is passed on.
    fb::Query* q = DBGrid12->dataSource() ? DBGrid12->DataSet() : nullptr;
    // Runs over the query behind the item grid. The items and their totals are read again only
    // when it returns true, so after a false result the grid keeps its rows and selection.
    if (editornota::Rateia(Dm(), q,
                           {QStringLiteral("VALOR A DISTRIBUIR"), Edit172->text(), acrescimo, ListaCampos, AUD_ENT001_ITENS,
                            QStringLiteral("TFrEditaNotaEnt::") + rotina}))
        CarregaItensTotais(Label179->text(), QString());
}

void TFrEditaNotaEnt::Button61Click() {
    fb::Query* q = DBGrid12->dataSource() ? DBGrid12->DataSet() : nullptr;
    // The tests go from the pointer to the row, in an order that lets each one rely on those
    // before it; the fields below can then be read from a current row.
    if (!q || !q->Active() || q->IsEmpty() || q->Eof()) {
        ui::ShowMessage(QStringLiteral("nenhuma linha selecionada"));
        return;
    }
    // Both codes are copied out before the conversion window opens, so they do not depend on the
    // query while it runs.
    const QString produto = q->FieldByName(QStringLiteral("CODPRODSERV")).AsString();
    const QString item = q->FieldByName(QStringLiteral("CODIGO")).AsString();
    if (AberturaConverteMovimProd()(produto, QStringLiteral("1"), item))
        ui::ShowMessage(QStringLiteral("reabrir a consulta"));
}
