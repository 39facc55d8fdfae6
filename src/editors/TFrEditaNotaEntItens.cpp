// The item edit page of the entry-note editor: adding, altering and deleting
// one item of the note on the detail page, the product pick and the three
// credit arrows.
//
// The page writes what its boxes hold after every box passed its check; the
// taxation box is never filled with a code that belongs to another product,
// and the credits are computed exactly.

#include "editors/TFrEditaNotaEnt.h"

#include "records/Geralbrevanton.h"
#include "common/TFrInicialControles.h"
#include "common/TFrMensBrevanton2.h"
#include "common/ProtegeJanela.h"
#include "registers/Triagemcadastrosemp.h"
#include "records/Aberturas.h"
#include "editors/TFrEditaNotaEntComum.h"
#include "text/BrFormat.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using editanotaent::Campo;
using editanotaent::Dm;
using editanotaent::LinhaAtual;
using editornota::Literal;
using inicial::Botao;
using inicial::Indisponivel;
using inicial::Titulo;
using namespace Geralbrevanton;

// Builds the item page, fills it from the grid row, and turns its boxes into one insert, update or
// delete. ConstroiItem creates the widgets and must run first, because every other method works
// through those member pointers. AbreItem stores the operation number in OperacaoItem and has
// PreparaEdicaoItem fill or clear the boxes; BitBtn16Click later branches on that same number.
// CamposItem ties boxes to columns for clearing, loading and saving alike. The pick buttons and
// credit arrows change only boxes and labels, so nothing reaches the database before the save.
// Labels also carry data here: Label240 gives the entry date and Label179 the note's code.
void TFrEditaNotaEnt::ConstroiItem() {
    auto* l = cadprod::Pagina(PageControlTab11, TabSheet11_2, "TabSheet11_2", QStringLiteral("ÍTEM"));
    Label207 = Titulo(TabSheet11_2, QString());
    Label207->setObjectName(QStringLiteral("Label207"));
    Label198 = new QLabel(QStringLiteral("CÓDIGO DO ÍTEM: "), TabSheet11_2);
    Label198->setObjectName(QStringLiteral("Label198"));
    Label199 = new QLabel(QStringLiteral("CÓDIGO DA NOTA: "), TabSheet11_2);
    Label199->setObjectName(QStringLiteral("Label199"));
    Label209 = new QLabel(TabSheet11_2);
    Label209->setObjectName(QStringLiteral("Label209"));
    cadprod::Linha(l, {Label207, Label198, Label199, Label209});

    auto* produto = new QGroupBox(QStringLiteral(" PRODUTO "), TabSheet11_2);
    auto* fp = new QFormLayout(produto);
    Edit157 = cadprod::Caixa(produto, "Edit157", QStringLiteral("CODPRODSERV"), fp);
    Button112 = Botao(produto, QStringLiteral("Button112"), QStringLiteral("<<<"));
    AoClicar(Button112, &TFrEditaNotaEnt::Button112Click);
    fp->addRow(QString(), Button112);
    Edit158 = cadprod::Caixa(produto, "Edit158", QStringLiteral("DESCRIÇÃO"), fp, true);
    Edit159 = cadprod::Caixa(produto, "Edit159", QStringLiteral("UNIDADE"), fp, true);
    Edit171 = cadprod::Caixa(produto, "Edit171", QStringLiteral("COD.TRIB.PROD.:"), fp);
    l->addWidget(produto);

    auto* valores = new QGroupBox(QStringLiteral(" VALORES "), TabSheet11_2);
    auto* g = new QGridLayout(valores);
    auto* f1 = new QFormLayout;
    auto* f2 = new QFormLayout;
    g->addLayout(f1, 0, 0);
    g->addLayout(f2, 0, 1);
    Edit160 = cadprod::Caixa(valores, "Edit160", QStringLiteral("CFOP:"), f1);
    Edit161 = cadprod::Caixa(valores, "Edit161", QStringLiteral("QUANTIDADE"), f1);
    Edit162 = cadprod::Caixa(valores, "Edit162", QStringLiteral("VALOR TOTAL:"), f1);
    Edit163 = cadprod::Caixa(valores, "Edit163", QStringLiteral("B.CÁLCULO"), f1);
    Edit167 = cadprod::Caixa(valores, "Edit167", QStringLiteral("ISENTAS"), f1);
    Edit168 = cadprod::Caixa(valores, "Edit168", QStringLiteral("OUTRAS"), f1);
    Edit169 = cadprod::Caixa(valores, "Edit169", QStringLiteral("VLR.ICMS ST RET "), f1);
    Edit170 = cadprod::Caixa(valores, "Edit170", QStringLiteral("VLR. ICMS ST RET.ADMITIDO"), f1);
    // Each rate with its arrow and the amount it computes.
    const auto credito = [&](QLineEdit*& aliquota, const char* nAliq, const char* rAliq, QPushButton*& seta,
                             const char* nSeta, void (TFrEditaNotaEnt::*acao)(), QLineEdit*& valor, const char* nValor,
                             const char* rValor) {
        // The box and button arguments are references to the member pointers, so these assignments
        // set the members themselves. CreditoItem depends on that, since it tells the rates apart
        // by comparing pointers.
        aliquota = cadprod::Caixa(valores, nAliq, QString::fromUtf8(rAliq), f2);
        seta = Botao(valores, QLatin1String(nSeta), QStringLiteral("->"));
        AoClicar(seta, acao);
        f2->addRow(QString(), seta);
        valor = cadprod::Caixa(valores, nValor, QString::fromUtf8(rValor), f2);
    };
    credito(Edit164, "Edit164", "ALÍQUOTA CRÉDITO", Button52, "Button52", &TFrEditaNotaEnt::Button52Click, Edit165,
            "Edit165", "ICMS CRÉDITO");
    // The numbering does not follow the pairs: rate Edit184 computes into Edit166, and rate
    // Edit186 into Edit185. Button53Click and Button54Click must keep the same pairs as the rows
    // laid out here.
    credito(Edit184, "Edit184", "ALÍQUOTA CRÉDITO ADMITIDA", Button53, "Button53", &TFrEditaNotaEnt::Button53Click,
            Edit166, "Edit166", "CRÉDITO ADMITIDO");
    credito(Edit186, "Edit186", "ALÍQUOTA CRÉDITO PRESUMIDO", Button54, "Button54", &TFrEditaNotaEnt::Button54Click,
            Edit185, "Edit185", "CRÉDITO PRESUMIDO");
    CheckBox4 = new QCheckBox(QStringLiteral("ICMS ST QUITADO NA FONTE"), valores);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    CheckBox5 = new QCheckBox(QStringLiteral("NÃO ANTECIPAR"), valores);
    CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
    f1->addRow(CheckBox4);
    f1->addRow(CheckBox5);
    l->addWidget(valores);

    auto* mva = new QGroupBox(QStringLiteral(" Dados do MVA "), TabSheet11_2);
    auto* vm = new QVBoxLayout(mva);
    auto* fm = new QFormLayout;
    vm->addLayout(fm);
    Edit187 = cadprod::Caixa(mva, "Edit187", QStringLiteral("CÓDIGO MVA:"), fm);
    // "<< 1" picks by entry date, "<<2" in the company MVA tables.
    Button55 = Botao(mva, QStringLiteral("Button55"), QStringLiteral("<< 1"));
    Button56 = Botao(mva, QStringLiteral("Button56"), QStringLiteral("<<2"));
    connect(Button55, &QPushButton::clicked, this, [this] { janela::Protege([this] { Button55Click(); }); });
    AoClicar(Button56, &TFrEditaNotaEnt::Button56Click);
    cadprod::Linha(vm, {Button55, Button56});
    // The loop holds the addresses of the four label members, so each new label lands in its own
    // member. The methods that show the MVA levels write to these labels, and they are not saved
    // with the item.
    for (auto [rotulo, nome] : {std::pair{&Label290, "Label290"}, std::pair{&Label291, "Label291"},
                                std::pair{&Label292, "Label292"}, std::pair{&Label293, "Label293"}}) {
        *rotulo = new QLabel(mva);
        (*rotulo)->setObjectName(QLatin1String(nome));
        vm->addWidget(*rotulo);
    }
    l->addWidget(mva);
    BitBtn16 = Botao(TabSheet11_2, QStringLiteral("BitBtn16"), QStringLiteral("&Salva"));
    BitBtn16->setDefault(true);
    BitBtn17 = Botao(TabSheet11_2, QStringLiteral("BitBtn17"), QStringLiteral("&Desiste"));
    AoClicar(BitBtn16, &TFrEditaNotaEnt::BitBtn16Click);
    AoClicar(BitBtn17, &TFrEditaNotaEnt::BitBtn17Click);
    cadprod::Linha(l, {BitBtn16, BitBtn17});
    l->addStretch(1);
}

// One list serves LimpaCampos, CarregaCampos, Literais and the column names, so a box added here
// takes part in all four. Position matters: BitBtn16Click inserts the two flags at fixed indexes
// and, for an insert, takes the last entry off as COD_PROD_TRIB. A new entry therefore needs those
// indexes checked, and COD_PROD_TRIB has to stay last.
std::vector<editornota::Campo> TFrEditaNotaEnt::CamposItem() const {
    // In the order of the UPDATE; the two flags and COD_PROD_TRIB apart.
    return {
        {Edit157, "CODPRODSERV", Literal::Inteiro, "CODPRODSERV"},
        {Edit160, "CFOP", Literal::Inteiro, "CFOP"},
        {Edit161, "QUANTIDADE", Literal::Valor, "QUANTIDADE", 6},
        {Edit162, "VALORPRODUTO", Literal::Valor, "VALOR TOTAL"},
        {Edit163, "CREDICMS_BC", Literal::Valor, "B.CÁLCULO"},
        {Edit164, "CREDICMS_PERC", Literal::Valor, "ALÍQUOTA CRÉDITO"},
        {Edit165, "CREDICMS_VLR", Literal::Valor, "ICMS CRÉDITO"},
        {Edit184, "ALIQCRED_ADMITIDA", Literal::Valor, "ALÍQUOTA CRÉDITO ADMITIDA", 4},
        {Edit166, "VLRCRED_ADMITIDO", Literal::Valor, "CRÉDITO ADMITIDO"},
        {Edit186, "ALIQCRED_PRESUM", Literal::Valor, "ALÍQUOTA CRÉDITO PRESUMIDO", 4},
        {Edit185, "VLRCRED_PRESUM", Literal::Valor, "CRÉDITO PRESUMIDO"},
        {Edit167, "ISENTAS", Literal::Valor, "ISENTAS"},
        {Edit168, "OUTRAS", Literal::Valor, "OUTRAS"},
        {Edit187, "COD_MVA", Literal::Inteiro, "CÓDIGO MVA"},
        {Edit169, "ICMSST_REM_VLR", Literal::Valor, "VLR.ICMS ST RET"},
        {Edit170, "VRET_ADMITIDA", Literal::Valor, "VLR. ICMS ST RET.ADMITIDO"},
        {Edit171, "COD_PROD_TRIB", Literal::Inteiro, "COD.TRIB.PROD.", 2, true},
    };
}

// The three buttons differ only in the number they pass: 1 inserts, 2 updates and 3 deletes.
void TFrEditaNotaEnt::Button28Click() { AbreItem(1); }
void TFrEditaNotaEnt::Button29Click() { AbreItem(2); }
void TFrEditaNotaEnt::Button30Click() { AbreItem(3); }

void TFrEditaNotaEnt::AbreItem(int operacao) {
    // Altering and deleting need a current row with a CODIGO, because that value becomes the key
    // of the command and PreparaEdicaoItem dereferences the query. Adding skips the test, so the
    // first item can be entered while the grid is empty.
    if (operacao != 1) {
        fb::Query* q = LinhaAtual(DBGrid12);
        if (!q || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
            ui::ShowMessage(editanotaent::kTabelaVazia);
            return;
        }
    }
    // Set before PreparaEdicaoItem, which reads it to choose between clearing and loading.
    // Label207 gets the matching word, and BitBtn16Click reuses that label's text in its
    // confirmation question.
    OperacaoItem = operacao;
    Label207->setText(text::TextoParaJanela(editanotaent::PalavraOperacao(operacao)));
    Label209->setText(text::TextoParaJanela(
        operacao == 2 ? QStringLiteral("DATA ENTRADA CONFIRMADA: ") + Label240->text() : Label240->text()));
    PreparaEdicaoItem();
}

namespace {

// Shared by the opening of an item and the product pick, so both explain an empty taxation box in
// the same words.
QString SemTributacao(int produto, const QString& data) {
    return QStringLiteral("o produto ") + Rotinasgerais::Str(produto) + QStringLiteral(" não tem tributação em vigor em ") +
           data + QStringLiteral(": cadastre-a no cadastro de produtos ou informe o código da tributação");
}

}  // namespace

// Looks the taxation up by product and by the date in Label240, and returns an empty text when
// there is none. Both callers put the result straight into Edit171, so a failed lookup empties the
// box. They also test the date with DataVazia before calling.
QString TFrEditaNotaEnt::TribEmVigor(int produto) {
    const TInfProdTrib trib = Dm().PegaDadosTribProduto(Rotinasgerais::Str(produto), Label240->text());
    return trib.Ok() ? Rotinasgerais::Str(trib.CODIGO) : QString();
}

void TFrEditaNotaEnt::PreparaEdicaoItem() {
    const QString confirmada = Label240->text();
    fb::Query* q = LinhaAtual(DBGrid12);
    // Tolerates a null query, since an insert may arrive here with no current row; each column
    // then reads as an empty text.
    const auto texto = [q](const char* c) { return q ? q->FieldByName(QLatin1String(c)).AsString() : QString(); };
    Label198->setText(text::TextoParaJanela(QStringLiteral("CÓDIGO DO ÍTEM: ") + texto("CODIGO")));
    Label199->setText(text::TextoParaJanela(QStringLiteral("CÓDIGO DA NOTA: ") + texto("CODIGONOTA")));
    // The key is kept from the moment the item opens, so the update or delete acts on this row
    // even if the grid's current row changes before the save.
    ChaveItem = texto("CODIGO");
    const auto campos = CamposItem();
    if (OperacaoItem == 1) {
        editornota::LimpaCampos(campos);
        // The description and unit boxes are not in CamposItem, so LimpaCampos leaves them alone
        // and they are cleared by hand. They only display the product and are never written to the
        // item.
        Edit158->clear();
        Edit159->clear();
        CheckBox4->setChecked(false);
        CheckBox5->setChecked(false);
        for (QLabel* r : {Label290, Label291, Label292, Label293}) r->clear();
        PageControlTab11->setActivePage(TabSheet11_2);
        return;
    }
    // The row's own values first; the product's data and the taxation in
    // force replace what they can.
    editornota::CarregaCampos(campos, *q);
    // Either case of the letter counts as set. Any other content, an empty text included, shows as
    // unchecked, and an alter then writes 'N' for it.
    CheckBox4->setChecked(texto("ST_PAGO_NA_FONTE").toUpper() == QLatin1String("S"));
    CheckBox5->setChecked(texto("NAO_ANTECIPAR").toUpper() == QLatin1String("S"));
    Edit158->clear();
    Edit159->clear();
    // Notices are gathered and shown together at the end, after the page is already in front, so
    // the user reads them over the filled boxes.
    QStringList avisos;
    const QString produto = texto("CODPRODSERV");
    if (produto.trimmed().isEmpty()) {
        avisos << QStringLiteral("ítem sem produto: abre com os valores gravados");
    } else {
        const TInfCadProd p = Dm().PegaDadosDoProduto(produto);
        if (p.Pronto()) {
            Edit157->setText(Rotinasgerais::Str(p.CODIGO));
            Edit158->setText(p.DESCRICAO);
            Edit159->setText(p.UNIDADE);
            // Without a date there is no way to tell which taxation applies, so the stored code
            // stays. With a date the code in force replaces it: an item stored with code 10 whose
            // product now has code 12 opens showing 12, and saving an alter writes 12.
            if (editornota::DataVazia(confirmada)) {
                avisos << QStringLiteral("nota sem data de entrada confirmada: a tributação do ítem fica como gravada");
            } else {
                Edit171->setText(TribEmVigor(p.CODIGO));
                if (Edit171->text().isEmpty()) avisos << SemTributacao(p.CODIGO, confirmada);
            }
        } else {
            // The product's data could not be had, so the stored taxation code cannot be confirmed
            // for it and is dropped. Edit157 still shows the product code as recorded.
            Edit171->clear();
        }
    }
    for (QLabel* r : {Label290, Label291, Label292, Label293}) r->clear();
    const QString mva = texto("COD_MVA").trimmed();
    // Both an empty code and "0" mean the item has no MVA, so no lookup is made and the four
    // labels stay blank.
    if (!mva.isEmpty() && mva != QLatin1String("0")) {
        const TInfMva m = Dm().Aud_PegaDadosMva(mva);
        if (m.Ok()) {
            Label290->setText(text::TextoParaJanela(m.Grupo.DESCRICAO));
            Label291->setText(text::TextoParaJanela(m.SubGrupo.DESCRICAO));
            Label292->setText(text::TextoParaJanela(m.SubSubGrupo.DESCRICAO));
            Label293->setText(text::TextoParaJanela(m.Item.DESCRICAO.trimmed() + QStringLiteral(" (") +
                              Rotinasgerais::Str(int64_t(m.SubItem.MVA)) + QLatin1Char(')')));
        }
    }
    PageControlTab11->setActivePage(TabSheet11_2);
    if (!avisos.isEmpty()) ui::ShowMessage(avisos.join(QLatin1Char('\n')));
}

// "<<2": the subitem picked in the company MVA tables, its code in the box
// and its levels beside it.
void TFrEditaNotaEnt::Button56Click() {
    const TInfMva m = SelecionaMvaItem();
    if (!m.Ok()) return;
    // This selection returns its code in SubItem, while the one in Button55Click returns it in
    // Item. The two results fill TInfMva differently, so the lines that copy them are not
    // interchangeable.
    Edit187->setText(QString::number(m.SubItem.CODIGO));
    Label290->setText(text::TextoParaJanela(m.Grupo.DESCRICAO));
    Label291->setText(text::TextoParaJanela(m.SubGrupo.DESCRICAO));
    Label292->setText(text::TextoParaJanela(m.Item2.DESCRICAO));
    Label293->setText(text::TextoParaJanela(m.SubItem.DESCRICAO.trimmed() + QStringLiteral(" (") +
                                            Rotinasgerais::Str(int64_t(m.SubItem.MVA)) + QLatin1Char(')')));
}

void TFrEditaNotaEnt::Button55Click() {
    const TInfMva m = SelecionaMvaDataEntrada(QString());
    // A selection that brings nothing back leaves the code and the four labels as they were.
    if (!m.Ok()) return;
    Edit187->setText(m.Item.CODIGO);
    Label290->setText(text::TextoParaJanela(m.Grupo.DESCRICAO));
    Label291->setText(text::TextoParaJanela(m.SubGrupo.DESCRICAO));
    Label292->setText(text::TextoParaJanela(m.SubSubGrupo.DESCRICAO));
    // The lines as the item shows them when it is opened again with that code.
    Label293->setText(text::TextoParaJanela(m.DescMva.trimmed() + QStringLiteral(" (") +
                                            Rotinasgerais::Str(int64_t(m.SubItem.MVA)) + QLatin1Char(')')));
}

void TFrEditaNotaEnt::Button112Click() {
    const TInfCadProd p = SelecionaProduto();
    if (!p.Pronto()) return;
    Edit157->setText(Rotinasgerais::Str(p.CODIGO));
    Edit158->setText(p.DESCRICAO);
    Edit159->setText(p.UNIDADE);
    // Emptied before either way out below, so the code of the product previously in the box cannot
    // remain beside the new one. With no confirmed date the user has to type the code.
    Edit171->clear();
    if (editornota::DataVazia(Label240->text())) {
        ui::ShowMessage(QStringLiteral("nota sem data de entrada confirmada: informe o código da tributação do produto"));
        return;
    }
    const QString trib = TribEmVigor(p.CODIGO);
    Edit171->setText(trib);
    // Another product's taxation row would be the wrong one: the box stays
    // empty and says why.
    if (trib.isEmpty()) ui::ShowMessage(SemTributacao(p.CODIGO, Label240->text()));
}

// Leaves without writing. The typed values need no undoing, because PreparaEdicaoItem clears or
// reloads the boxes the next time an item is opened.
void TFrEditaNotaEnt::BitBtn17Click() { PageControlTab11->setActivePage(TabSheet11_1); }

void TFrEditaNotaEnt::BitBtn16Click() {
    const QString nota = Label179->text();
    // Checked before the question; a delete writes no box.
    QStringList valores;
    // A box with bad content stops the save here, before the question and outside the try, so the
    // error is not reported as a failed command. For a delete the list stays empty, which is why
    // comFlags is called only in the insert and update branches.
    if (OperacaoItem != 3) valores = editornota::Literais(CamposItem());
    if (!Rotinasgerais::Pergunta(QStringLiteral("Confirma a ") + Label207->text())) {
        PageControlTab11->setActivePage(TabSheet11_1);
        return;
    }
    Tdmarquivos& dm = Dm();
    const QString st = CheckBox4->isChecked() ? QStringLiteral("'S'") : QStringLiteral("'N'");
    const QString naoAntecipar = CheckBox5->isChecked() ? QStringLiteral("'S'") : QStringLiteral("'N'");
    try {
        ListaSql.clear();
        ListaValores.clear();
        QStringList colunas;
        // Names and literals both come from CamposItem, so the entry at a given index in one list
        // belongs to the same index in the other.
        for (const auto& c : CamposItem()) colunas << c.coluna;
        // The flags take their places in the command's column order.
        const auto comFlags = [&](QStringList c, QStringList v) {
            // The lists start with 17 entries, COD_MVA at 13 and COD_PROD_TRIB at 16. The first
            // flag goes in at 14, right after COD_MVA, and pushes COD_PROD_TRIB to 17. The second
            // flag then goes in at 17, just before it, giving 19 entries. Index 17 is right only
            // once the first flag is in place, so the order of the inserts matters.
            c.insert(14, QStringLiteral("ST_PAGO_NA_FONTE"));
            v.insert(14, st);
            c.insert(17, QStringLiteral("NAO_ANTECIPAR"));
            v.insert(17, naoAntecipar);
            return std::pair{c, v};
        };
        if (OperacaoItem == 1) {
            auto [c, v] = comFlags(colunas, valores);
            // The insert wants COD_PROD_TRIB at the very end, so its value and its name are both
            // taken off here, leaving 18 of each. With two keys in front and four entries behind,
            // names and values both come to 24; a change to one side must be made to the other.
            const QString trib = v.takeLast();
            c.removeLast();
            c = QStringList{QStringLiteral("CODIGO"), QStringLiteral("CODIGONOTA")} + c +
                QStringList{QStringLiteral("IDDET"), QStringLiteral("COD_NO_FORNEC"), QStringLiteral("EMIT_CNPJ_CPF"),
                            QStringLiteral("COD_PROD_TRIB")};
            ListaValores << Rotinasgerais::Str(dm.PegaGenProcedure(AUD_ENT001_ITENS))
                         << editornota::ChaveInteira(QStringLiteral("CÓDIGO DA NOTA"), nota) << v
                         << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), trib};
            editornota::MontaInsert(ListaSql, AUD_ENT001_ITENS, c, ListaValores);
            dm.EnviaComandoDb(ListaSql);
        } else {
            const QString chave = editornota::ChaveInteira(QStringLiteral("CÓDIGO DO ÍTEM"), ChaveItem);
            if (OperacaoItem == 2) {
                auto [c, v] = comFlags(colunas, valores);
                editornota::MontaUpdate(ListaSql, AUD_ENT001_ITENS, c, v, 28, chave);
                // A motive of 0 lets the delete go ahead; any other number is shown to the user
                // and no command is sent. The check runs at save time, after the user has
                // confirmed.
                dm.EnviaComandoDb(ListaSql);
            } else if (const int motivo = dm.MotivoNaoExcluirItemEnt(chave); motivo != 0) {
                ui::ShowMessage(QStringLiteral("registro não pode ser excluido por motivo ") + Rotinasgerais::Str(motivo));
            } else {
                editornota::MontaDelete(ListaSql, AUD_ENT001_ITENS, chave);
                dm.EnviaComandoDb(ListaSql);
            }
        }
        // Runs after every branch, a refused delete included, so the list and totals are read
        // again before the user returns to them.
        CarregaItensTotais(nota, QString());
    } catch (const std::exception& e) {
        const QString texto = consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(QStringLiteral("ERRO ROTINA TFrEditaNotaEnt::BitBtn16Click\n ") + texto, ListaSql);
        // Throwing again skips the page change below, so the item page stays open with the typed
        // values. ListaSql was cleared at the start of the try, so the report carries no command
        // left from an earlier save.
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrEditaNotaEnt::BitBtn16Click: ") + texto);
    }
    PageControlTab11->setActivePage(TabSheet11_1);
}

// ========================================================= credit arrows

void TFrEditaNotaEnt::CreditoItem(QLineEdit* aliquota, QLineEdit* valor) {
    // Base times rate over 100, exact, at two places with halves away from
    // zero; a box that holds no amount is named and the value box keeps its
    // text.
    const fb::Decimal base = Rotinasgerais::ValidaValorDigitado(QStringLiteral("B.CÁLCULO"), Edit163->text());
    // The rate box is recognised by its pointer, only to name it in error messages. Any box other
    // than Edit164 and Edit184 gets the last label, so a fourth rate would need its own case.
    const QString rotulo = aliquota == Edit164   ? QStringLiteral("ALÍQUOTA CRÉDITO")
                           : aliquota == Edit184 ? QStringLiteral("ALÍQUOTA CRÉDITO ADMITIDA")
                                                 : QStringLiteral("ALÍQUOTA CRÉDITO PRESUMIDO");
    const fb::Decimal taxa = Rotinasgerais::ValidaValorDigitado(rotulo, aliquota->text());
    // Two 64-bit values can overflow when multiplied, so the product is formed in 128 bits and
    // refused if it does not fit back into 64. With two decimals on each side, that limits base
    // times rate to roughly 92 with thirteen zeros.
    const __int128 produto = __int128(base.value) * taxa.value;
    if (produto > INT64_MAX || produto < INT64_MIN)
        throw Rotinasgerais::Erro(QStringLiteral("VALOR INVÁLIDO no campo ") + rotulo + QStringLiteral(": '") +
                                  aliquota->text() + QLatin1Char('\''));
    // Scales are negative powers of ten, so the extra -2 is the division by 100, done without
    // losing digits. For a base of 10.50 and a rate of 5.00, 1050 times 500 gives 525000 at scale
    // -6, which is 0.525 and rounds to 0.53.
    const fb::Decimal credito = fb::Decimal{int64_t(produto), base.scale + taxa.scale - 2}.rescaled(-2);
    valor->setText(text::FormatFloat(QStringLiteral("0.00"), credito.value, credito.scale));
}

// Each arrow overwrites only its own amount box. The save writes whatever that box holds and does
// not compute the credit again, so after a change to the base or the rate the arrow has to be
// pressed once more.
void TFrEditaNotaEnt::Button52Click() { CreditoItem(Edit164, Edit165); }
void TFrEditaNotaEnt::Button53Click() { CreditoItem(Edit184, Edit166); }
void TFrEditaNotaEnt::Button54Click() { CreditoItem(Edit186, Edit185); }
