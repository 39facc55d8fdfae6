// The product register window: a product's taxation over time and the
// sheet's per-item taxation.
//
// A product's taxation rows never overlap and at most one of them is open;
// each save keeps that, and a done dependency of the items' taxation codes
// stays done after the page's own writes.

#include "records/Geralbrevanton.h"
#include "common/TFrInicialControles.h"
#include "registers/Triagemcadastrosemp.h"
#include "editors/TFrCadProd.h"
#include "registers/TFrCadProdComum.h"
#include "records/TInfMva.h"
#include "text/BrFormat.h"
#include "text/Citacao.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <optional>

using cadprod::Campo;
using cadprod::DataSql;
using cadprod::Dm;
using cadprod::Faixa;
using cadprod::LinhaAtual;
using cadprod::NumeroSql;
using inicial::Botao;
using inicial::Indisponivel;
using inicial::Titulo;
using namespace Geralbrevanton;

namespace {

// The date picker's value that stands for "no date".
const QDate kSemData(1753, 1, 1);

QString TextoData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// A dd/mm/yyyy text (or an unfilled mask) as a date; invalid when empty.
QDate DataDoTexto(const QString& texto) {
    if (cadprod::SemData(texto)) return QDate();
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

void TFrCadProd::ConstroiTributacao() {
    auto* l =
        cadprod::Pagina(PageControl1, TabTributacao, "TabTributacao",
                        QStringLiteral("TRIBUTAÇÃO DO PRODUTO AO LONGO DO TEMPO"));
    cadprod::CabecalhoProduto(TabTributacao, l, "Trib", TribCodigo, TribDescricao, TribUnidade);
    BitBtn13 = Botao(TabTributacao, QStringLiteral("BitBtn13"), QStringLiteral("&Retornar"));
    Button20 = Botao(TabTributacao, QStringLiteral("Button20"), QStringLiteral("&Adiciona"));
    Button21 = Botao(TabTributacao, QStringLiteral("Button21"), QStringLiteral("Altera"));
    Button22 = Botao(TabTributacao, QStringLiteral("Button22"), QStringLiteral("Exclui"));
    cadprod::Linha(l, {BitBtn13, Button20, Button21, Button22});
    AoClicar(BitBtn13, &TFrCadProd::BitBtn13Click);
    AoClicar(Button20, &TFrCadProd::Button20Click);
    AoClicar(Button21, &TFrCadProd::Button21Click);
    AoClicar(Button22, &TFrCadProd::Button22Click);
    l->addWidget(Titulo(TabTributacao, QStringLiteral("TRIBUTAÇÃO DO PRODUTO AO LONGO DO TEMPO")));
    DBGridTributacao = new ui::DBGrid(TabTributacao);
    DBGridTributacao->setObjectName(QStringLiteral("DBGridTributacao"));
    l->addWidget(DBGridTributacao, 1);

    PanelTributacao = new QGroupBox(QStringLiteral(" EDITA TRIBUTAÇÃO DO PRODUTO "), TabTributacao);
    PanelTributacao->setObjectName(QStringLiteral("PanelTributacao"));
    auto* pv = new QHBoxLayout(PanelTributacao);
    auto* esq = new QVBoxLayout;
    auto* form =
        cadprod::CabecaPainel(PanelTributacao, esq, LabelOperacaoTrib, "LabelOperacaoTrib", QStringLiteral("operação"));
    using cadprod::Caixa;
    TribEditCodigo = Caixa(PanelTributacao, "TribEditCodigo", QStringLiteral("Código:"), form, true);
    TribEditProduto = Caixa(PanelTributacao, "TribEditProduto", QStringLiteral("Código Produto"), form, true);
    TribDataIni = new QDateEdit(PanelTributacao);
    TribDataIni->setObjectName(QStringLiteral("TribDataIni"));
    TribDataIni->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    TribDataIni->setCalendarPopup(true);
    TribDataIni->setMinimumDate(kSemData);
    TribDataIni->setSpecialValueText(QStringLiteral("  /  /    "));
    auto* rIni = new QLabel(QStringLiteral("Data Inicio Vigência"), PanelTributacao);
    rIni->setBuddy(TribDataIni);
    form->addRow(rIni, TribDataIni);
    TribEditFim = Caixa(PanelTributacao, "TribEditFim", QStringLiteral("Data Fim Vigência"), form);
    TribEditFim->setInputMask(QStringLiteral("99/99/9999;_"));
    TribEditRedBc = Caixa(PanelTributacao, "TribEditRedBc", QStringLiteral("Redução B.C."), form);
    TribEditAliquota = Caixa(PanelTributacao, "TribEditAliquota", QStringLiteral("Alíquota:"), form);
    TribEditCodMva = Caixa(PanelTributacao, "TribEditCodMva", QStringLiteral("Codigo MVA:"), form);
    TribEditCategoria = Caixa(PanelTributacao, "TribEditCategoria", QStringLiteral("Categoria:"), form);
    TribEditNcm = Caixa(PanelTributacao, "TribEditNcm", QStringLiteral("NCM:"), form);
    TribEditSubgrupo = Caixa(PanelTributacao, "TribEditSubgrupo", QStringLiteral("Código Subgrupo:"), form);
    Button23 = Botao(PanelTributacao, QStringLiteral("Button23"), QStringLiteral("<<-----"));
    Button26 = Botao(PanelTributacao, QStringLiteral("Button26"), QStringLiteral("<<-----"));
    Button24 = Botao(PanelTributacao, QStringLiteral("Button24"), QStringLiteral("<<-----"));
    // Category and NCM have no picker.
    Button23->setEnabled(false);
    Button26->setEnabled(false);
    AoClicar(Button24, &TFrCadProd::Button24Click);
    auto* setas = new QHBoxLayout;
    for (QPushButton* b : {Button23, Button26, Button24}) setas->addWidget(b);
    esq->addLayout(setas);
    SalvaDesiste(PanelTributacao, esq, BitBtn15, "BitBtn15", &TFrCadProd::BitBtn15Click, BitBtn16, "BitBtn16",
                 &TFrCadProd::BitBtn16Click);
    pv->addLayout(esq);
    auto* mva = new QGroupBox(QStringLiteral(" MVA "), PanelTributacao);
    auto* mv = new QVBoxLayout(mva);
    auto* rd = new QLabel(QStringLiteral("Descrição"), mva);
    TribMvaDescricao = new QLabel(mva);
    TribMvaDescricao->setObjectName(QStringLiteral("TribMvaDescricao"));
    rd->setBuddy(TribMvaDescricao);
    auto* rp = new QLabel(QStringLiteral("MVA %"), mva);
    TribMvaPercentual = new QLabel(mva);
    TribMvaPercentual->setObjectName(QStringLiteral("TribMvaPercentual"));
    rp->setBuddy(TribMvaPercentual);
    TribMvaMemo = new QPlainTextEdit(mva);
    TribMvaMemo->setObjectName(QStringLiteral("TribMvaMemo"));
    TribMvaMemo->setReadOnly(true);
    Button25 = Botao(mva, QStringLiteral("Button25"), QStringLiteral("Atribui código MVA"));
    AoClicar(Button25, &TFrCadProd::Button25Click);
    for (QWidget* w : {static_cast<QWidget*>(rd), static_cast<QWidget*>(TribMvaDescricao), static_cast<QWidget*>(rp),
                       static_cast<QWidget*>(TribMvaPercentual), static_cast<QWidget*>(TribMvaMemo),
                       static_cast<QWidget*>(Button25)})
        mv->addWidget(w);
    pv->addWidget(mva, 1);
    l->addWidget(PanelTributacao);
    PanelTributacao->hide();
}

// ================================================================ the page

void TFrCadProd::MostraTributacaoProduto(const QString& codigo, int volta) {
    if (codigo.isEmpty()) {
        ui::ShowMessage(QStringLiteral("codigo do produto vazio"));
        return;
    }
    VoltaTributacao = volta;
    const TInfCadProd p = Dm().PegaDadosDoProduto(codigo);
    TribCodigo->setText(text::TextoParaJanela(codigo));
    TribDescricao->setText(text::TextoParaJanela(p.DESCRICAO));
    TribUnidade->setText(text::TextoParaJanela(p.UNIDADE));
    Dm().LiberaGrade(DBGridTributacao);
    Liga(DBGridTributacao, Dm().AbreProdsTributacao(codigo, QString()), 250);
    Mostra(TabTributacao);
}

void TFrCadProd::Button19Click() { MostraTributacaoProduto(Campo(DBGrid1, "CODIGO"), 1); }

void TFrCadProd::MostraMva(const QString& codigo) {
    TribMvaMemo->clear();
    if (codigo.trimmed().isEmpty() || !Dm().SubItemMvaCadastrado(codigo)) {
        TribMvaDescricao->clear();
        TribMvaPercentual->clear();
        return;
    }
    const TInfMvaSubItem subItem = Dm().Aud_ObtemDadosSubItemMva(codigo);
    TribMvaDescricao->setText(text::TextoParaJanela(subItem.DESCRICAO));
    TribMvaPercentual->setText(text::FormatFloat(QStringLiteral("0.00"), subItem.MVA));
    // The whole path up to the validity period when the register holds it;
    // the sub-item's own line otherwise.
    QStringList linhas;
    try {
        Dm().Aud_PegaDadosMva(codigo).DescreveEmLista(linhas);
    } catch (const std::exception&) {
        linhas.clear();
        subItem.DescreveLinha(linhas);
    }
    TribMvaMemo->setPlainText(text::TextoParaJanela(linhas));
}

void TFrCadProd::AbrePainelTributacao(int operacao) {
    if (operacao == 1) {
        // A product without rows takes its code from the page's header.
        QString produto = Campo(DBGridTributacao, "CODPRODSERV");
        if (produto.isEmpty()) produto = TribCodigo->text();
        if (Dm().ProdTribComVigenciaAberta(produto)) {
            ui::ShowMessage(QStringLiteral("tem vigencia aberta. Não pode cadastrar nova vigência"));
            return;
        }
        OperacaoTributacao = 1;
        LabelOperacaoTrib->setText(QStringLiteral("INCLUSÃO"));
        TribEditCodigo->clear();
        TribEditProduto->setText(produto);
        TribDataIni->setDate(QDate::fromString(Rotinasgerais::DataAtualTexto(), QStringLiteral("dd/MM/yyyy")));
        for (QLineEdit* e : {TribEditFim, TribEditRedBc, TribEditAliquota, TribEditCodMva, TribEditCategoria,
                             TribEditNcm, TribEditSubgrupo})
            e->clear();
        MostraMva(QString());
        PanelTributacao->show();
        registros::PainelDigitado::De(PanelTributacao)->Preenchido();
        TribDataIni->setFocus();
        return;
    }
    fb::Query* q = LinhaAtual(DBGridTributacao);
    if (!q || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
        ui::ShowMessage(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    OperacaoTributacao = operacao;
    LabelOperacaoTrib->setText(operacao == 2 ? QStringLiteral("ALTERACÃO") : QStringLiteral("EXCLUSÃO"));
    const auto texto = [q](const char* campo) { return q->FieldByName(QLatin1String(campo)).AsString(); };
    TribEditCodigo->setText(texto("CODIGO"));
    TribEditProduto->setText(texto("CODPRODSERV"));
    // A row without a start date opens with the picker empty.
    const QDate ini = q->FieldByName(QStringLiteral("DATA_INI_VIG")).AsDate();
    TribDataIni->setDate(ini.isValid() ? ini : kSemData);
    TribEditFim->setText(texto("DATA_FIM_VIG"));
    TribEditRedBc->setText(texto("RED_BC"));
    TribEditAliquota->setText(texto("ALIQUOTA"));
    TribEditCodMva->setText(texto("COD_MVA"));
    TribEditCategoria->setText(texto("COD_CATEGORIA"));
    TribEditNcm->setText(texto("NCM"));
    TribEditSubgrupo->setText(texto("COD_SUBGRUPO"));
    MostraMva(texto("COD_MVA"));
    PanelTributacao->show();
    registros::PainelDigitado::De(PanelTributacao)->Preenchido();
    if (operacao == 2) TribDataIni->setFocus();
}

void TFrCadProd::Button20Click() { AbrePainelTributacao(1); }
void TFrCadProd::Button21Click() { AbrePainelTributacao(2); }
void TFrCadProd::Button22Click() { AbrePainelTributacao(3); }
void TFrCadProd::BitBtn16Click() { PanelTributacao->hide(); }

void TFrCadProd::BitBtn13Click() {
    if (!registros::PaginasPodemSair(TabTributacao)) return;
    Dm().LiberaGrade(DBGridTributacao);
    if (VoltaTributacao == 2) {
        MostraFichaProduto(TribCodigo->text(), QString(), ModoFicha);
        Mostra(TabFicha);
    } else {
        Mostra(TabLista);
    }
}

void TFrCadProd::BitBtn15Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("Você está propondo uma ") + LabelOperacaoTrib->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        PanelTributacao->hide();
        return;
    }
    try {
        GravaTributacao();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrCadProd::BitBtn15Click: ") + consulta::TextoDoErro(e));
    }
    MostraTributacaoProduto(TribCodigo->text(), VoltaTributacao);
    PanelTributacao->hide();
}

void TFrCadProd::ConfereVigencia(const QString& produto, const QString& codigo, const QString& inicio,
                                 const QString& fim) {
    const QDate ini = DataDoTexto(inicio);
    const QDate ate = DataDoTexto(fim);
    if (!ini.isValid()) throw Rotinasgerais::Erro(QStringLiteral("Data Inicio Vigência não informada"));
    if (ate.isValid() && ate < ini)
        throw Rotinasgerais::Erro(QStringLiteral("a data final de vigência (") + fim +
                                  QStringLiteral(") é anterior à data inicial (") + inicio + QLatin1Char(')'));
    ui::DataSource* ds = Dm().AbreProdsTributacao(produto, QString());
    fb::Query& q = *ds->DataSet();
    QString conflito;
    for (q.First(); !q.Eof() && conflito.isEmpty(); q.Next()) {
        const QString outro = q.FieldByName(QStringLiteral("CODIGO")).AsString();
        if (outro == codigo) continue;
        const QDate oIni = q.FieldByName(QStringLiteral("DATA_INI_VIG")).AsDate();
        const QDate oFim = q.FieldByName(QStringLiteral("DATA_FIM_VIG")).AsDate();
        if (!ate.isValid() && !oFim.isValid()) {
            conflito = QStringLiteral("o produto já tem vigência aberta (CODIGO ") + outro + QLatin1Char(')');
            break;
        }
        // Periods without an end run on; a row without a start ran from always.
        const bool antes = ate.isValid() && oIni.isValid() && ate < oIni;
        const bool depois = oFim.isValid() && oFim < ini;
        if (!antes && !depois)
            conflito = QStringLiteral("o período sobrepõe a vigência CODIGO ") + outro + QStringLiteral(" (") +
                       TextoData(oIni) + QStringLiteral(" a ") +
                       (oFim.isValid() ? TextoData(oFim) : QStringLiteral("aberta")) + QLatin1Char(')');
    }
    Dm().FechaQueryGenerico(ds);
    if (!conflito.isEmpty()) throw Rotinasgerais::Erro(conflito);
}

void TFrCadProd::GravaTributacao() {
    using Rotinasgerais::TrataStringFirebird;
    Tdmarquivos& dm = Dm();
    const bool dependenciaOk = dm.VerificaSeDependenciaOk(3) == 1;
    const QString produto = TribEditProduto->text().trimmed();
    const QString codigo = TribEditCodigo->text().trimmed();
    ListaSql.clear();
    if (OperacaoTributacao == 1 || OperacaoTributacao == 2) {
        const QString inicio = TribDataIni->date() == kSemData ? QString() : TextoData(TribDataIni->date());
        const QString fimTexto = TribEditFim->text();
        const QString fim = DataSql(QStringLiteral("Data Fim Vigência"), fimTexto);
        const QString redBc = NumeroSql(QStringLiteral("Redução B.C."), TribEditRedBc->text(), Faixa::Percentual);
        const QString aliquota = NumeroSql(QStringLiteral("Alíquota"), TribEditAliquota->text(), Faixa::NaoNegativo);
        const QString mva = NumeroSql(QStringLiteral("Codigo MVA"), TribEditCodMva->text(), Faixa::Codigo);
        const QString categoria = NumeroSql(QStringLiteral("Categoria"), TribEditCategoria->text(), Faixa::Codigo);
        const QString subgrupo = NumeroSql(QStringLiteral("Código Subgrupo"), TribEditSubgrupo->text(), Faixa::Codigo);
        if (!TribEditNcm->text().isEmpty() && Rotinasgerais::SoDigitos(TribEditNcm->text()) != TribEditNcm->text())
            throw Rotinasgerais::Erro(QStringLiteral("VALOR INVÁLIDO no campo NCM: '") + text::Cita(TribEditNcm->text()) +
                                      QStringLiteral("' (apenas números)"));
        ConfereVigencia(produto, codigo, inicio, cadprod::SemData(fimTexto) ? QString() : fimTexto);
        const QStringList valores{TrataStringFirebird(produto),  Rotinasgerais::TrataDataFirebird(inicio),
                                  fim,
                                  redBc,
                                  aliquota,
                                  mva,
                                  categoria,
                                  TrataStringFirebird(TribEditNcm->text()),
                                  subgrupo};
        if (OperacaoTributacao == 1) {
            const QString chave = QString::number(dm.PegaGenProcedure(AUD_11_CADPRODTRIB));
            ListaSql << QStringLiteral("INSERT INTO ") + AUD_11_CADPRODTRIB
                     << QStringLiteral("( CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, ALIQUOTA, COD_MVA, "
                                       "COD_CATEGORIA, NCM, COD_SUBGRUPO )")
                     << QStringLiteral("VALUES ( ") + chave + QStringLiteral(", ") + valores.join(QStringLiteral(", ")) +
                            QStringLiteral(" )");
        } else {
            const char* colunas[] = {"CODPRODSERV", "DATA_INI_VIG", "DATA_FIM_VIG",  "RED_BC",      "ALIQUOTA",
                                     "COD_MVA",     "COD_CATEGORIA", "NCM",          "COD_SUBGRUPO"};
            ListaSql << QStringLiteral("UPDATE ") + AUD_11_CADPRODTRIB << QStringLiteral("SET");
            for (int i = 0; i < valores.size(); ++i)
                ListaSql << QLatin1String(colunas[i]) + QStringLiteral(" = ") + valores.at(i) +
                                (i + 1 < valores.size() ? QStringLiteral(",") : QString());
            ListaSql << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(codigo);
        }
        dm.EnviaComandoDb(ListaSql);
        Alterou = 1;
    } else if (OperacaoTributacao == 3) {
        if (const int motivo = dm.MotivoNaoExcluirProdTrib(codigo)) {
            ui::ShowMessage(QStringLiteral("registro não pode ser excluido por motivo ") + Rotinasgerais::Str(motivo));
            return;
        }
        // Entry items point to the row: it stays while they do.
        if (const int itens = dm.ContaItensDaTributacao(codigo)) {
            ui::ShowMessage(QStringLiteral("registro não pode ser excluido: ") + QString::number(itens) +
                            QStringLiteral(" ítens de entradas apontam para esta tributação"));
            return;
        }
        bool reabriu = false;
        dm.Unidade([&] {
            ListaSql << QStringLiteral("DELETE FROM ") + AUD_11_CADPRODTRIB
                     << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(codigo);
            dm.ComandoNaUnidade(ListaSql);
            // The product keeps an open row: its latest row is reopened.
            if (dm.ProdTribComVigenciaAberta(produto)) return;
            ui::DataSource* ds = dm.UltimaVigTribProd(produto);
            const QString ultima =
                ds->DataSet()->IsEmpty() ? QString() : ds->DataSet()->FieldByName(QStringLiteral("CODIGO")).AsString();
            dm.FechaQueryGenerico(ds);
            if (ultima.isEmpty()) return;
            ListaSql.clear();
            ListaSql << QStringLiteral("UPDATE ") + AUD_11_CADPRODTRIB << QStringLiteral("SET DATA_FIM_VIG = NULL")
                     << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(ultima);
            dm.ComandoNaUnidade(ListaSql);
            reabriu = true;
        });
        Alterou = 1;
        if (reabriu)
            ui::ShowMessage(QStringLiteral(
                "SÓ tem tributação com vigência encerrada. Será excluída o fim da vigência do último registro"));
    } else {
        throw Rotinasgerais::Erro(QStringLiteral("conteúdo da variável da operação inválida: (") +
                                  QString::number(OperacaoTributacao) + QLatin1Char(')'));
    }
    if (dependenciaOk && dm.VerificaSeDependenciaOk(3) != 1) {
        dm.RegistraDependenciaOk(3);
        dm.tr()->CommitRetaining();
    }
}

// ===================================================== item taxation (sheet)

void TFrCadProd::AtribuiItens(const QString& pergunta, const QString& atribuicao, bool comCodigos) {
    const QStringList codigos = ChavesSelecionadas(DBGridFichaEntradas, QStringLiteral("CODIGO"));
    if (codigos.isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione uma ou mais linhas abaixo"));
        return;
    }
    const QString lista = codigos.join(QStringLiteral(", "));
    if (!Rotinasgerais::Pergunta(comCodigos ? pergunta + lista : pergunta)) return;
    if (Rotinasgerais::Pergunta(QStringLiteral("altera os ítens ") + lista))
        AplicaNasChaves(QStringLiteral("UPDATE ") + AUD_ENT001_ITENS + QStringLiteral("\nSET ") + atribuicao +
                            QStringLiteral("\nWHERE CODIGO IN ( ") + Rotinasfirebird::MarcaChaves + QStringLiteral(" )"),
                        codigos);
    Alterou = 1;
    AtualizaEntradasFicha(QString());
}

void TFrCadProd::Button30Click() {
    Rotinasgerais::ValidaValorDigitado(QStringLiteral("alíquota"), EditAliqItem->text());
    const QString valor = NumeroSql(QStringLiteral("alíquota"), EditAliqItem->text(), Faixa::NaoNegativo);
    AtribuiItens(QStringLiteral("edita os registros "), QStringLiteral("ANT_ALIQ_ITEM = ") + valor);
}

void TFrCadProd::Button31Click() {
    Rotinasgerais::ValidaValorDigitado(QStringLiteral("Redução BC."), EditRedBcItem->text());
    const QString valor = NumeroSql(QStringLiteral("Redução BC."), EditRedBcItem->text(), Faixa::Percentual);
    AtribuiItens(QStringLiteral("edita os registros "), QStringLiteral("ANT_REDBC_ITEM = ") + valor);
}

void TFrCadProd::Button42Click() {
    const QString t = EditMvaItem->text();
    if (!t.isEmpty() && t != QLatin1String("0"))
        Geralbrevanton::RotinaEmElaboracao();
    else
        ui::ShowMessage(QStringLiteral("CODIGO DE MVA (") + t + QStringLiteral(") inválido"));
}

// ================================================ the company MVA picker

void TFrCadProd::Button25Click() {
    const TInfMva m = SelecionaMvaItem();
    if (m.Ok()) {
        TribEditCodMva->setText(QString::number(m.SubItem.CODIGO));
        MostraMva(TribEditCodMva->text());
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("Retira codigo MVA desta tributação"))) return;
    TribEditCodMva->clear();
    MostraMva(QString());
}

void TFrCadProd::Button41Click() {
    const TInfMva m = SelecionaMvaItem();
    if (m.Ok()) EditMvaItem->setText(QString::number(m.SubItem.CODIGO));
}

void TFrCadProd::Button32Click() {
    const TInfMva m = SelecionaMvaItem();
    if (!m.Ok()) return;
    const QString codigo = QString::number(m.SubItem.CODIGO);
    AtribuiItens(QStringLiteral("Atribui o codigo mva ") + codigo +
                     QStringLiteral(" aos ítens de entradas abaixo selecionados"),
                 QStringLiteral("COD_MVA = ") + codigo, false);
}

// "<<-----" of the subgroup: the sub-subgroup picked in the product groups
// register; none picked leaves the box as it was.
void TFrCadProd::Button24Click() {
    const int codigo = MostraGruposProdutosCad();
    if (codigo != 0) TribEditSubgrupo->setText(QString::number(codigo));
}
