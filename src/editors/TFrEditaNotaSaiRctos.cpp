// How an output note was paid: its cash receipts and its installments, each
// with its grid, total and edit panel on the note page, and the cash marks
// of the notes selected in the list.

#include "editors/TFrEditaNotaSai.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadastros.h"
#include "registers/TFrCadastros2.h"
#include "common/Rotinasfirebird.h"
#include "common/TFrInicialControles.h"
#include "registers/TFrCadProdComum.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFormLayout>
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

// Used by both payment panels when an alteration or exclusion finds no current row, or a row
// without CODIGO.
const QString kVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");
// Indexed by the mode, from 1 to 3. The word shown in the panel is also the one GravaPagamento
// puts into its question.
const char* const kOperacoes[] = {"", "INCLUSÃO", "ALTERACÃO", "EXCLUSÃO"};

// Describes one box of a payment panel. The label is the caption the user sees, not the column
// name, and the number of decimal places stays at the default of Campo.
editornota::Campo C(QLineEdit* e, const char* coluna, Literal l, const char* rotulo, bool obrigatorio = false) {
    editornota::Campo k;
    k.caixa = e;
    k.coluna = QLatin1String(coluna);
    k.literal = l;
    k.rotulo = QString::fromUtf8(rotulo);
    k.obrigatorio = obrigatorio;
    return k;
}

}  // namespace

// Fills the two payment tabs that ConstroiNota has already created. Both follow the same pattern
// of buttons, total, grid and hidden edit panel.
void TFrEditaNotaSai::ConstroiPagamentos() {
    using cadprod::Caixa;
    // Cash receipts.
    auto* lv = static_cast<QVBoxLayout*>(TabAVista->layout());
    // The cast rests on ConstroiNota having installed a QVBoxLayout on this tab; static_cast does
    // not check the type, so the two places must change together.
    Button9 = Botao(TabAVista, QStringLiteral("Button9"), QStringLiteral("&Adiciona"));
    Button11 = Botao(TabAVista, QStringLiteral("Button11"), QStringLiteral("Altera"));
    Button12 = Botao(TabAVista, QStringLiteral("Button12"), QStringLiteral("Exclui"));
    Button20 = Botao(TabAVista, QStringLiteral("Button20"), QStringLiteral("RATEIO"));
    Button20->setEnabled(false);  // no action on this page
    TotRctos = new QLabel(QStringLiteral("0,00"), TabAVista);
    TotRctos->setObjectName(QStringLiteral("TotRctos"));
    auto* rt = new QLabel(QStringLiteral("TOTAL"), TabAVista);
    rt->setBuddy(TotRctos);
    Linha(lv, {Button9, Button11, Button12, Button20, rt, TotRctos});
    AoClicar(Button9, &TFrEditaNotaSai::Button9Click);
    AoClicar(Button11, &TFrEditaNotaSai::Button11Click);
    AoClicar(Button12, &TFrEditaNotaSai::Button12Click);
    DBGrid4 = new ui::DBGrid(TabAVista);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    lv->addWidget(DBGrid4, 1);
    PanelRcto = new QGroupBox(QStringLiteral(" EDITA DADOS DA FORMA DE PAGAMENTO "), TabAVista);
    PanelRcto->setObjectName(QStringLiteral("PanelRcto"));
    auto* pv = new QVBoxLayout(PanelRcto);
    QFormLayout* f = cadprod::CabecaPainel(PanelRcto, pv, LabelOperacaoRcto, "LabelOperacaoRcto", QStringLiteral("operação"));
    RctoCodigo = Caixa(PanelRcto, "RctoCodigo", QStringLiteral("CÓDIGO"), f, true);
    RctoCodigoNota = Caixa(PanelRcto, "RctoCodigoNota", QStringLiteral("CÓDIGO DA NOTA"), f, true);
    RctoForma = Caixa(PanelRcto, "RctoForma", QStringLiteral("CÓDIGO FORMA"), f);
    // The form's code is typed, or picked in the receipt-form register.
    Button37 = Botao(PanelRcto, QStringLiteral("Button37"), QStringLiteral("<<<"));
    AoClicar(Button37, &TFrEditaNotaSai::Button37Click);
    RctoFormaDescricao = new QLabel(PanelRcto);
    RctoFormaDescricao->setObjectName(QStringLiteral("RctoFormaDescricao"));
    auto* fl = new QHBoxLayout;
    fl->addWidget(Button37);
    fl->addWidget(RctoFormaDescricao, 1);
    f->addRow(QString(), fl);
    RctoValor = Caixa(PanelRcto, "RctoValor", QStringLiteral("VALOR RECEBIDO"), f);
    RctoObs = Caixa(PanelRcto, "RctoObs", QStringLiteral("OBSERVAÇÕES"), f);
    // Limits the remarks to 200 characters while they are typed, before the text reaches the OBS
    // column.
    ui::DefineMaximo(RctoObs, 200);
    BitBtn19 = Botao(PanelRcto, QStringLiteral("BitBtn19"), QStringLiteral("&Salva"));
    BitBtn20 = Botao(PanelRcto, QStringLiteral("BitBtn20"), QStringLiteral("&Desiste"));
    Linha(pv, {BitBtn19, BitBtn20});
    AoClicar(BitBtn19, &TFrEditaNotaSai::BitBtn19Click);
    AoClicar(BitBtn20, &TFrEditaNotaSai::BitBtn20Click);
    lv->addWidget(PanelRcto);
    // Hidden until one of the three buttons above opens it through AbrePainelRcto.
    PanelRcto->hide();

    // Installments.
    auto* lp = static_cast<QVBoxLayout*>(TabAPrazo->layout());
    Button13 = Botao(TabAPrazo, QStringLiteral("Button13"), QStringLiteral("&Adiciona"));
    Button14 = Botao(TabAPrazo, QStringLiteral("Button14"), QStringLiteral("Altera"));
    Button15 = Botao(TabAPrazo, QStringLiteral("Button15"), QStringLiteral("Exclui"));
    TotParcelas = new QLabel(QStringLiteral("0,00"), TabAPrazo);
    TotParcelas->setObjectName(QStringLiteral("TotParcelas"));
    auto* rp = new QLabel(QStringLiteral("TOTAL"), TabAPrazo);
    rp->setBuddy(TotParcelas);
    Linha(lp, {Button13, Button14, Button15, rp, TotParcelas});
    AoClicar(Button13, &TFrEditaNotaSai::Button13Click);
    AoClicar(Button14, &TFrEditaNotaSai::Button14Click);
    AoClicar(Button15, &TFrEditaNotaSai::Button15Click);
    DBGrid5 = new ui::DBGrid(TabAPrazo);
    DBGrid5->setObjectName(QStringLiteral("DBGrid5"));
    lp->addWidget(DBGrid5, 1);
    PanelParcela = new QGroupBox(QStringLiteral(" EDITA DADOS DA FORMA DE PAGAMENTO "), TabAPrazo);
    PanelParcela->setObjectName(QStringLiteral("PanelParcela"));
    auto* pp = new QVBoxLayout(PanelParcela);
    QFormLayout* g =
        cadprod::CabecaPainel(PanelParcela, pp, LabelOperacaoParcela, "LabelOperacaoParcela", QStringLiteral("operação"));
    ParcCodigo = Caixa(PanelParcela, "ParcCodigo", QStringLiteral("CÓDIGO"), g, true);
    ParcCodigoNota = Caixa(PanelParcela, "ParcCodigoNota", QStringLiteral("CÓDIGO DA NOTA"), g, true);
    ParcTipoDocto = Caixa(PanelParcela, "ParcTipoDocto", QStringLiteral("TIPO DE DOCTO"), g);
    Button21 = Botao(PanelParcela, QStringLiteral("Button21"), QStringLiteral("<<<"));
    // The document type chosen in the audit register window.
    AoClicar(Button21, &TFrEditaNotaSai::Button21Click);
    g->addRow(QString(), Button21);
    ParcValor = Caixa(PanelParcela, "ParcValor", QStringLiteral("VALOR"), g);
    ParcVencimento = Caixa(PanelParcela, "ParcVencimento", QStringLiteral("VENCIMENTO"), g);
    // Day and month digits are required by the mask, while those of the year are optional. In Qt
    // the slashes belong to the text, so a box with no digits reads as "//" and not as an empty
    // string.
    ParcVencimento->setInputMask(QStringLiteral("99/99/0000;_"));
    BitBtn9 = Botao(PanelParcela, QStringLiteral("BitBtn9"), QStringLiteral("&Salva"));
    BitBtn10 = Botao(PanelParcela, QStringLiteral("BitBtn10"), QStringLiteral("&Desiste"));
    Linha(pp, {BitBtn9, BitBtn10});
    AoClicar(BitBtn9, &TFrEditaNotaSai::BitBtn9Click);
    AoClicar(BitBtn10, &TFrEditaNotaSai::BitBtn10Click);
    lp->addWidget(PanelParcela);
    PanelParcela->hide();
}

// ================================================================= grids

void TFrEditaNotaSai::AbreRctosNota(const QString& codigoNota, const QString& ordem) {
    // Grid and total are renewed together, so TotRctos matches the rows on display. Unlike
    // AbreItensNota, this does not switch pages, and a save leaves the user on the receipts tab.
    Liga(DBGrid4, Dm().AudNotasSaiRctos(codigoNota, ordem), 250);
    SomaValor(DBGrid4, TotRctos);
}

void TFrEditaNotaSai::AbreParcelasNota(const QString& codigoNota, const QString& ordem) {
    Liga(DBGrid5, Dm().AudNotaSaiParcel(codigoNota, ordem), 250);
    SomaValor(DBGrid5, TotParcelas);
}

// ========================================================= cash receipts

std::vector<editornota::Campo> TFrEditaNotaSai::CamposRcto() const {
    // CODIGO must stay first: GravaPagamento writes the generated key over the first value on an
    // insertion and drops the first entry on an alteration.
    return {C(RctoCodigo, "CODIGO", Literal::Inteiro, "CÓDIGO"),
            C(RctoCodigoNota, "CODIGONOTA", Literal::Inteiro, "CÓDIGO DA NOTA", true),
            C(RctoForma, "CODIGOFORMA", Literal::Inteiro, "CÓDIGO FORMA", true),
            C(RctoValor, "VALOR", Literal::Valor, "VALOR RECEBIDO"),
            C(RctoObs, "OBS", Literal::Texto, "OBSERVAÇÕES")};
}

// Relies on OperacaoRcto, which the button handlers set through DefineOperacao just before calling
// this. Called alone, it would open the panel in the mode of the last click.
void TFrEditaNotaSai::AbrePainelRcto() {
    fb::Query* q = LinhaAtual(DBGrid4);
    // An insertion works on an empty grid; for the other modes this check is what makes it valid
    // to dereference q below.
    if (OperacaoRcto != 1 && (!q || q->FieldByName(QStringLiteral("CODIGO")).AsString().isEmpty())) {
        ui::ShowMessage(kVazia);
        return;
    }
    // The description belongs to no column of the receipt, so LimpaCampos and CarregaCampos do not
    // touch it and it is cleared apart.
    RctoFormaDescricao->clear();
    if (OperacaoRcto == 1) {
        editornota::LimpaCampos(CamposRcto());
        RctoCodigoNota->setText(QString::number(CodNotaAtual));
    } else {
        editornota::CarregaCampos(CamposRcto(), *q);
        // The row holds the code of the form alone, and the lookup brings its description for
        // display. With no code or no match, the label stays blank.
        if (!RctoForma->text().trimmed().isEmpty()) {
            const TInfFormaRcto forma = Dm().Aud_ObtemFormaRecto(RctoForma->text().trimmed());
            if (forma.ok) RctoFormaDescricao->setText(text::TextoParaJanela(forma.DESCRICAO));
        }
    }
    PanelRcto->show();
    if (OperacaoRcto != 3) RctoForma->setFocus();
}

namespace {
// Sets the mode and both captions in one step, so the panel's title and its save button agree:
// mode 3 gives "EXCLUSÃO" and "EXCLUI". The mode indexes both tables without a check, so it must
// be from 1 to 3.
void DefineOperacao(int& operacao, int modo, QLabel* rotulo, QPushButton* salva) {
    static const char* const botoes[] = {"", "INCLUI", "ALTERA", "EXCLUI"};
    operacao = modo;
    rotulo->setText(text::TextoParaJanela(QString::fromUtf8(kOperacoes[modo])));
    salva->setText(text::TextoParaJanela(QLatin1String(botoes[modo])));
}
}  // namespace

// The mode is set before the panel opens because AbrePainelRcto takes it from OperacaoRcto and not
// from an argument.
void TFrEditaNotaSai::Button9Click() {
    DefineOperacao(OperacaoRcto, 1, LabelOperacaoRcto, BitBtn19);
    AbrePainelRcto();
}
void TFrEditaNotaSai::Button11Click() {
    DefineOperacao(OperacaoRcto, 2, LabelOperacaoRcto, BitBtn19);
    AbrePainelRcto();
}
void TFrEditaNotaSai::Button12Click() {
    DefineOperacao(OperacaoRcto, 3, LabelOperacaoRcto, BitBtn19);
    AbrePainelRcto();
}
void TFrEditaNotaSai::BitBtn20Click() { PanelRcto->hide(); }

namespace {

// One save of a payment panel: every box checked, the question, then the
// command of the mode. False when the user answered No.
bool GravaPagamento(Tdmarquivos& dm, QStringList& lista, int modo, const QString& tabela,
                    const std::vector<editornota::Campo>& campos, QLineEdit* codigo, QLabel* operacao,
                    const std::function<int(const QString&)>& motivo) {
    QStringList valores, colunas;
    // Literals are made before the question, so the user is not asked to confirm values that
    // cannot be turned into a command. An exclusion skips this and goes by the key alone.
    if (modo != 3) {
        valores = editornota::Literais(campos);
        for (const editornota::Campo& c : campos) colunas << c.coluna;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + operacao->text() +
                                 QStringLiteral(". Confirma esta operação")))
        return false;
    // The list belongs to the caller and may hold the last command. It is cleared after the
    // question, so an answer of No leaves it untouched.
    lista.clear();
    if (modo == 1) {
        // Key and insertion run in the same unit of work. The value at 0 came from the blank
        // CODIGO box and is replaced here, which is why CODIGO has to be the first field of the
        // list.
        dm.Unidade([&] {
            valores[0] = QString::number(dm.PegaGenProcedure(tabela));
            editornota::MontaInsert(lista, tabela, colunas, valores);
            dm.ComandoNaUnidade(lista);
        });
        return true;
    }
    // From here on the record already exists, so its key is taken from the read-in code box and
    // checked as an integer before it goes into the command.
    const QString chave = editornota::ChaveInteira(QStringLiteral("CÓDIGO"), codigo->text());
    if (modo == 2) {
        // The key identifies the row and is not rewritten. Column and value are removed as a pair,
        // otherwise every column would receive its neighbour's value.
        colunas.removeFirst();
        valores.removeFirst();
        editornota::MontaUpdate(lista, tabela, colunas, valores, 0, chave);
        dm.EnviaComandoDb(lista);
        return true;
    }
    // This part is reached by any mode other than 1 and 2, so callers must refuse invalid modes
    // beforehand. The function returns 0 when the record may go, or else the number of the reason.
    if (const int m = motivo(chave)) {
        ui::ShowMessage(QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(m));
        // A refused exclusion also returns true: the answer was Yes, so the caller reloads the
        // grid and closes the panel as after a save.
        return true;
    }
    editornota::MontaDelete(lista, tabela, chave);
    dm.EnviaComandoDb(lista);
    return true;
}

}  // namespace

// Supplies what is particular to receipts: table, fields, mode and the test for exclusion. The
// lambda may hold dm by reference because it is used only during this call.
bool TFrEditaNotaSai::GravaRcto() {
    Tdmarquivos& dm = Dm();
    return GravaPagamento(dm, ListaSql, OperacaoRcto, AUD_SAI003_RCTOS, CamposRcto(), RctoCodigo, LabelOperacaoRcto,
                   [&dm](const QString& c) { return dm.MotivoNaoExcluirRctoSai(c); });
}

void TFrEditaNotaSai::BitBtn19Click() {
    // Needed because GravaPagamento treats anything but 1 and 2 as an exclusion; a mode of 0 would
    // otherwise end in a delete command.
    if (OperacaoRcto < 1 || OperacaoRcto > 3)
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrEditaNotaSai::BitBtn19Click: conteúdo da variável da "
                                                 "operação inválida: (") +
                                  QString::number(OperacaoRcto) + QLatin1Char(')'));
    try {
        // False means the user answered No: the panel closes, and the grid is not reloaded because
        // nothing was sent.
        if (!GravaRcto()) {
            PanelRcto->hide();
            return;
        }
    } catch (const Rotinasgerais::Erro&) {
        // Already a message for the user, so it passes unchanged instead of getting the routine's
        // name in front.
        throw;
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrEditaNotaSai::BitBtn19Click: ") + consulta::TextoDoErro(e));
    }
    // Reached after a command or a refused exclusion. When the save throws, this is skipped and
    // the panel stays open with the typed values.
    AbreRctosNota(QString::number(CodNotaAtual), QString());
    PanelRcto->hide();
}

// ========================================================== installments

std::vector<editornota::Campo> TFrEditaNotaSai::CamposParcela() const {
    // As with receipts, CODIGO has to come first. The four other fields are required here, the
    // value included, while a receipt's VALOR is not marked so.
    return {C(ParcCodigo, "CODIGO", Literal::Inteiro, "CÓDIGO"),
            C(ParcCodigoNota, "CODIGONOTA", Literal::Inteiro, "CÓDIGO DA NOTA", true),
            C(ParcTipoDocto, "CODIGODOCTO", Literal::Inteiro, "TIPO DE DOCTO", true),
            C(ParcValor, "VALOR", Literal::Valor, "VALOR", true),
            C(ParcVencimento, "VENCIMENTO", Literal::Data, "VENCIMENTO", true)};
}

// Takes the mode as an argument and sets the caption itself; the save button keeps the text
// "&Salva" in all modes, unlike that of the receipts.
void TFrEditaNotaSai::AbrePainelParcela(int modo) {
    fb::Query* q = LinhaAtual(DBGrid5);
    if (modo != 1 && (!q || q->FieldByName(QStringLiteral("CODIGO")).AsString().isEmpty())) {
        ui::ShowMessage(kVazia);
        return;
    }
    // The mode is stored after the check, so a refused opening leaves the mode and caption of a
    // panel that is already open as they were.
    OperacaoParcela = modo;
    LabelOperacaoParcela->setText(text::TextoParaJanela(QString::fromUtf8(kOperacoes[modo])));
    if (modo == 1) {
        editornota::LimpaCampos(CamposParcela());
        // Filled after the boxes are cleared, so that the new installment is tied to the note that
        // is open.
        ParcCodigoNota->setText(QString::number(CodNotaAtual));
    } else {
        editornota::CarregaCampos(CamposParcela(), *q);
    }
    PanelParcela->show();
    if (modo != 3) ParcTipoDocto->setFocus();
}

void TFrEditaNotaSai::Button13Click() { AbrePainelParcela(1); }
void TFrEditaNotaSai::Button14Click() { AbrePainelParcela(2); }
void TFrEditaNotaSai::Button15Click() { AbrePainelParcela(3); }

// Puts code and description in together, so the label matches the code in the box. Leaving the
// window without a choice keeps both as they were.
void TFrEditaNotaSai::Button37Click() {
    const TInfFormaRcto forma = JanelaSobDemanda(FrCadastros2).SelecionaFormaRcto();
    if (!forma.Ok()) return;
    RctoForma->setText(forma.CODIGO);
    RctoFormaDescricao->setText(text::TextoParaJanela(forma.DESCRICAO));
}

void TFrEditaNotaSai::Button21Click() {
    const int codigo = JanelaSobDemanda(FrCadastros).SelecionaTipoDocto();
    // Zero means that no type was chosen, and the code already in the box is kept.
    if (codigo != 0) ParcTipoDocto->setText(QString::number(codigo));
}
void TFrEditaNotaSai::BitBtn10Click() { PanelParcela->hide(); }

// The same save as for receipts, on the installments table and with its own test for exclusion;
// the lambda's reference to dm lasts no longer than the call.
bool TFrEditaNotaSai::GravaParcela() {
    Tdmarquivos& dm = Dm();
    return GravaPagamento(dm, ListaSql, OperacaoParcela, AUD_SAI004_PARCEL, CamposParcela(), ParcCodigo, LabelOperacaoParcela,
                   [&dm](const QString& c) { return dm.MotivoNaoExcluirParcelaSai(c); });
}

void TFrEditaNotaSai::BitBtn9Click() {
    // The same guard as for receipts: an unset mode must stop here, before GravaPagamento could
    // take it for an exclusion.
    if (OperacaoParcela < 1 || OperacaoParcela > 3)
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrEditaNotaSai::BitBtn9Click: conteúdo da variável da "
                                                 "operação inválida: (") +
                                  QString::number(OperacaoParcela) + QLatin1Char(')'));
    try {
        if (!GravaParcela()) {
            PanelParcela->hide();
            return;
        }
    } catch (const Rotinasgerais::Erro&) {
        throw;
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrEditaNotaSai::BitBtn9Click: ") + consulta::TextoDoErro(e));
    }
    // Reloads the installments along with their total, so TotParcelas takes in the row just saved
    // or removed.
    AbreParcelasNota(QString::number(CodNotaAtual), QString());
    PanelParcela->hide();
}

// ============================================================ cash marks

void TFrEditaNotaSai::ReverteCaixaSaida(bool sim) {
    // The keys of the rows selected in the notes list are collected first. A list that has no data
    // source or dataset yet leaves chaves empty and ends in the message asking for a selection.
    QStringList chaves;
    if (DBGrid1->dataSource() && DBGrid1->DataSet()) Rotinasfirebird::MontaFiltroLinhasGrid(DBGrid1, QStringLiteral("CODIGO"), chaves);
    if (chaves.isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione um ou mais registros abaixo"));
        return;
    }
    // The question names the keys, so with notes 12 and 15 selected the user reads "Reverte Caixa
    // dos registros (12, 15)" before anything changes.
    if (!Rotinasgerais::Pergunta(QStringLiteral("Reverte Caixa dos registros (") + chaves.join(QStringLiteral(", ")) +
                                 QLatin1Char(')')))
        return;
    // True writes NULL into CAIXA and false writes 'N'. The IN list holds the marker MarcaChaves
    // instead of keys; the text and the keys go separately to AplicaListaChavesEmBlocos, so the
    // marker must stay in the command.
    const QString comando = QStringLiteral("UPDATE ") + AUD_SAI000_NOTAS + QStringLiteral(" SET\n") +
                            (sim ? QStringLiteral("CAIXA = NULL") : QStringLiteral("CAIXA = 'N'")) +
                            QStringLiteral("\nWHERE CODIGO IN ( ") + Rotinasfirebird::MarcaChaves + QStringLiteral(" )");
    Tdmarquivos& dm = Dm();
    try {
        // Every selected note or none.
        dm.Unidade([&] { Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), comando, chaves); });
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrEditaNotaSai::ReverteCaixaSaida: \n") +
                                  consulta::TextoDoErro(e));
    }
    // The list is reopened after the unit has ended, so it shows the new marks; an error leaves by
    // the exception above and does not get here.
    ReabreListaNotas();
}

// This button clears the mark to NULL, and the next one sets it to 'N'.
void TFrEditaNotaSai::Button26Click() { ReverteCaixaSaida(true); }
void TFrEditaNotaSai::Button27Click() { ReverteCaixaSaida(false); }
