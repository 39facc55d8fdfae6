// The page of ICMS retained at source (AUD130_CAD_AT_RET) of the deduction
// register window: amounts the suppliers retained as tax substitutes,
// registered month by month, each with the auditor's decision on it.
//
// The decision is one of D1, D2 (disregarded), A1 (accepted, abated from the
// amount computed) or Q1 (accepted, settled by the retention), chosen from
// the kind list; its first line and "APAGAR CAMPO" are no decision and are
// refused. The total-anticipation summary counts the rows of kind A1. The
// table has no establishment: every row is listed.

#include "calc/anticipation/TFrCadastros3.h"
#include "calc/anticipation/TFrCadastros3Comum.h"

#include "records/Geralbrevanton.h"
#include "db/query/Tdmarquivos.h"
#include "ui/Dialogs.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using registros::CadastroPagina;

namespace {

// The lines of the kind list that are a decision: D1, D2, A1 and Q1.
bool LinhaDeDecisao(int indice) { return indice >= 1 && indice <= 4; }

}  // namespace

void TFrCadastros3::MontaAtRetFonte() {
    using namespace deducoes;
    registros::Definicao d =
        Definicao(QStringLiteral("CADASTRO DE ICMS RETIDOS NAS FONTES"), Geralbrevanton::AUD130_CAD_AT_RET,
                  {"TabSheet8_1", "DBGrid8", "GroupBox8", "Button29", "Button30", "Button31", "Button32", "BitBtn23",
                   "BitBtn24", "BitBtn22", "EditaDados_OpAtRetFonte"});
    d.colunas = {Texto("DESCRICAO", "DESCRICAO:"), Numero("ANO", "ANO"),           Numero("MES", "MES"),
                 Numero("VALOR", "VALOR"),         Fixo(Texto("TIPO_RET", "TIPO_RET")), Numero("CONTROLE", "CÓDIGO:")};
    d.focoAdiciona = QStringLiteral("DESCRICAO");
    PaginaAtRetFonte = new CadastroPagina(d);
    CadastroPagina* p = PaginaAtRetFonte;
    EscondeCampo(p, QStringLiteral("TIPO_RET"));

    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("TIPO_RET"), p->Painel);
    ComboTipoRet = new QComboBox(p->Painel);
    ComboTipoRet->setObjectName(QStringLiteral("ComboBoxTipoRet"));
    ComboTipoRet->setEditable(false);
    rotulo->setBuddy(ComboTipoRet);
    linha->addWidget(rotulo);
    linha->addWidget(ComboTipoRet, 1);
    p->AreaExtra->addLayout(linha);

    Instala(p, TabSheet8, nullptr, nullptr);
    QComboBox* combo = ComboTipoRet;
    p->DepoisDePreencher = [p, combo](int op) {
        // The stored kind selects its line; a row without a decision shows
        // the first line, so that a kind must be chosen before saving.
        const QString codigo = p->Edit(QStringLiteral("TIPO_RET"))->text().trimmed().toUpper();
        int indice = 0;
        if (op != 1)
            for (int i = 1; i < combo->count(); ++i)
                if (LinhaDeDecisao(i) && combo->itemText(i).startsWith(codigo + QLatin1Char(')')) && !codigo.isEmpty())
                    indice = i;
        combo->setCurrentIndex(indice);
        combo->setEnabled(op != 4);
    };
    p->Consistencia = [this] { return ConsisteDados_OpAtRetFonte(); };
    auto motivo = [](const QString& chave) { return dmarquivos ? dmarquivos->MotivoNaoExcluirGenerico(chave) : 0; };
    p->MotivoNaoExcluirAoAbrir = motivo;
    p->MotivoNaoExcluir = motivo;
    connect(p, &CadastroPagina::retorna, this, [this] { done(2); });
}

void TFrCadastros3::AbreCadAtRetFonte(const QString& ordem) {
    // The kind list is filled at every opening.
    QStringList linhas;
    Geralbrevanton::PreencheOpcoesDecisaoAntec(linhas);
    ComboTipoRet->clear();
    ComboTipoRet->addItems(text::ItensParaJanela(linhas));
    PaginaAtRetFonte->PreparaTela(ordem);
}

void TFrCadastros3::ReabreCadAtRetFonte(const QString& ordem) { PaginaAtRetFonte->AtualizaTela(ordem); }

void TFrCadastros3::EditaDados_OpAtRetFonte() { PaginaAtRetFonte->EditaDados(); }

bool TFrCadastros3::ConsisteDados_OpAtRetFonte() {
    using namespace deducoes;
    CadastroPagina* p = PaginaAtRetFonte;
    auto e = [p](const char* nome) { return p->Edit(QString::fromLatin1(nome)); };
    if (!Preenchido(e("DESCRICAO"), QStringLiteral("DESCRICAO")) || !MesValido(e("MES"), QStringLiteral("MES")) ||
        !AnoValido(e("ANO"), QStringLiteral("ANO")) || !ValorValido(e("VALOR"), QStringLiteral("VALOR")))
        return false;
    if (!LinhaDeDecisao(ComboTipoRet->currentIndex())) {
        ui::dialogs().Message(QStringLiteral("escolha no campo TIPO_RET uma das opções D1, D2, A1 ou Q1"));
        return false;
    }
    e("TIPO_RET")->setText(text::TextoParaJanela(ComboTipoRet->currentText().left(2)));
    return InteiroOpcional(e("CONTROLE"), QStringLiteral("CONTROLE"));
}
