// The fiscal-actions window's generated case texts: the letter asking the
// office to serve an intimation by registered mail (AR), its wordings, its
// generation into the page's memo and its printing.

#include "inspections/TFrAcoesFiscais.h"

#include "app/ProtegeJanela.h"
#include "app/Rotinasgerais.h"
#include "app/Triagemrelatorios2.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "reports/TListRelatorios.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using janela::Protege;

namespace {

QString CodigoDaLinha(ui::DBGrid* grade) {
    fb::Query* q = grade->DataSet();
    if (!q || !q->Active() || q->IsEmpty() || q->Eof()) return QString();
    return std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsString();
}

}  // namespace

QString TFrAcoesFiscais::TextoParteAiNf(int tipo) {
    switch (tipo) {
        case 1: return QStringLiteral("notificado");
        case 2: return QStringLiteral("autuado");
        default: return QString();
    }
}

QStringList TFrAcoesFiscais::LinhasOficioAr(const TInfCadAiNfTe& aiNfTe, int modelo) {
    const TInfCadContrib& c = aiNfTe.AcaoFiscal.Contrib;
    const QString parte = TextoParteAiNf(aiNfTe.TIPO);
    QString abertura;
    switch (modelo) {
        case 0:
            abertura = QStringLiteral("    Tendo em vista não ter encontrado, em reiteradas tentativas,  o responsável pela empresa ");
            break;
        case 1:
            abertura = QStringLiteral("    Tendo em vista o confinamento social para combate à disseminação do coronavirus, "
                                      "considerando os riscos da intimação pessoal, em relação ao contribuinte ");
            break;
        case 2:
            abertura = QStringLiteral("    Considerando que o contribuinte não tem DTE cadastrado, tendo em vista o confinamento "
                                      "social para combate à disseminação do coronavirus, considerando os riscos da "
                                      "intimação pessoal, em relação ao contribuinte ");
            break;
        default:
            abertura = QStringLiteral("    Tendo em vista as dificuldades em obter a ciência do ") + parte + QLatin1Char(' ');
            break;
    }
    // The stored number has lost its leading zeros: the letter prints all 14.
    const QString cnpj = Rotinasgerais::SoDigitos(c.CNPJ).rightJustified(14, QLatin1Char('0'));
    QStringList l;
    l << QStringLiteral("ILMO. SR. ") + OrgaoAtual.TITULAR_FUNCAO;
    for (int i = 0; i < 10; ++i) l << QString();
    l << QStringLiteral("REF.: Intimação - ") + aiNfTe.TextoTipo() + QLatin1Char(' ') + aiNfTe.NUMERO;
    l << QString() << QString();
    l << abertura + c.NOME + QStringLiteral(", CNPJ ") + cnpj + QStringLiteral(", estabelecida à ") +
             c.TextoEnderecoCompleto() + QStringLiteral(", venho solicitar que se digne obter a ciencia do ") + parte +
             QStringLiteral(", no presente processo, por intimação desta inspetoria, via Aviso de Recebimento dos "
                            "Correios ou outra forma que parecer adequado a V.Sa.");
    l << QString() << QStringLiteral("Nestes Termos") << QStringLiteral("Pede Deferimento") << QString();
    l << OrgaoAtual.CIDADE + QLatin1Char('-') + OrgaoAtual.UF + QStringLiteral(", ") +
             Rotinasgerais::TextoDataPorExtenso(aiNfTe.DATA_LAVRATURA);
    for (int i = 0; i < 4; ++i) l << QString();
    l << UsuarioAtual.NOME;
    l << UsuarioAtual.FUNCAO + QStringLiteral(", cadastro ") + UsuarioAtual.CODIGO;
    return l;
}

QStringList TFrAcoesFiscais::LinhasIndiceProcesso(const TInfCadAiNfTe& aiNfTe, const QString& endereco,
                                                  const QString& exercicios, bool parcial, bool total, int modelo) {
    const TInfCadContrib& c = aiNfTe.AcaoFiscal.Contrib;
    const QString tres(3, QLatin1Char(' '));
    int n = 1;
    QStringList l;
    l << aiNfTe.TextoTipo() + QLatin1Char(' ') + aiNfTe.NUMERO;
    l << QString();
    l << QStringLiteral("CONTRIBUINTE ") + c.NOME;
    l << QStringLiteral("INSCRIÇÃO ") + QString::number(c.INSCRICAO);
    // The stored number has lost its leading zeros.
    l << QStringLiteral("CNPJ ") + Rotinasgerais::FormataCnpj14(c.CNPJ);
    l << QStringLiteral("ENDEREÇO: ") + endereco;
    l << QString();
    l << QStringLiteral("Exercicios fiscalizados: ") + exercicios;
    l << QString() << QString() << QStringLiteral("ÍNDICE DE RELATÓRIOS ANEXOS A ESTE PROCESSO");
    l << QString() << QString() << QString();
    const QString conjunto = QStringLiteral(". CONJUNTO DE ANEXOS para CADA EXERCÍCIO FISCALIZADO");
    if (parcial) {
        l << QStringLiteral("ANTECIPAÇÃO PARCIAL") << QString() << tres + QString::number(n) + conjunto << QString();
        ListaAnexosAntParcial(l, 2, n);
        l << QString() << QString();
        ++n;
    }
    l << QString();
    if (total) {
        l << QStringLiteral("ANTECIPAÇÃO TRIBUTÁRIA TOTAL") << QString() << tres + QString::number(n) + conjunto
          << QString();
        ListaAnexosAntTotal(l, 2, n);
        l << QString() << QString();
        ++n;
        if (modelo == 2) {
            l << tres + QString::number(n) +
                     QStringLiteral(". RELATÓRIOS DE ANTECIPAÇÃO TOTAL PARA TODO O PERÍODO FISCALIZADO");
            l << QString();
            l << QString(6, QLatin1Char(' ')) + QString::number(n) +
                     QStringLiteral(".1 - Relatório de MVA's Adotadas nos Cálculos");
            l << QString();
        }
    }
    l << QString() << QString() << QString();
    l << OrgaoAtual.CIDADE + QStringLiteral(", ") + Rotinasgerais::TextoDataPorExtenso(aiNfTe.DATA_LAVRATURA);
    l << QString() << QString() << QString(59, QLatin1Char('_'));
    l << UsuarioAtual.NOME;
    l << UsuarioAtual.FUNCAO + QStringLiteral(", cadastro ") + UsuarioAtual.CODIGO;
    return l;
}

void TFrAcoesFiscais::ConstroiTextos() {
    // " TIPO DE TEXTO " of the AR letter page, none chosen at start.
    auto* g = new QGroupBox(QStringLiteral(" TIPO DE TEXTO "), TabSheet5_13);
    g->setObjectName(QStringLiteral("RadioGroup5"));
    auto* gl = new QVBoxLayout(g);
    RadioGroup5 = new QButtonGroup(g);
    const QStringList itens = {"Modelo 1", "Modelo 2", "Modelo 3", "Personalizado"};
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens.at(i), g);
        RadioGroup5->addButton(r, i);
        gl->addWidget(r);
    }
    if (auto* la = qobject_cast<QVBoxLayout*>(TabSheet5_13->layout())) la->insertWidget(la->indexOf(Memo12), g);
    connect(BotaoGeraTextoAr, &QPushButton::clicked, this, [this] { Protege([this] { Button100Click(); }); });
    connect(BotaoImprimeAr, &QPushButton::clicked, this, [this] { Protege([this] { Button101Click(); }); });
}

void TFrAcoesFiscais::Button100Click() {
    const int modelo = RadioGroup5->checkedId();
    if (modelo < 0) {
        ui::dialogs().Message(QStringLiteral("selecione uma das opções de texto, ao lado"));
        return;
    }
    if (!VerificaAcaoFiscalTemProcedimento(AcaoFiscalAtual.CODIGO)) {
        ui::dialogs().Message(QStringLiteral("não tem PAF cadastrado para esta ação fiscal"));
        return;
    }
    // Built whole before the memo is touched: a failing query leaves it as it was.
    const TInfCadAiNfTe aiNfTe = Modulo().ObtemDadosAiNfTe(CodigoDaLinha(DBGrid10));
    const QStringList linhas = LinhasOficioAr(aiNfTe, modelo);
    Memo12->clear();
    Memo12->setPlainText(linhas.join(QLatin1Char('\n')));
}

void TFrAcoesFiscais::Button101Click() {
    const QString texto = Memo12->toPlainText();
    if (texto.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("falta gerar o texto"));
        return;
    }
    ImprimeTextoLivre(texto.split(QLatin1Char('\n')));
}
