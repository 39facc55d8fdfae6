// The fiscal-actions window's DTE message of a notice: the letter that
// notifies the taxpayer of the notice and summons to payment, the name of
// its file, and the settings the letter reads.

#include "inspections/TFrAcoesFiscais.h"

#include "app/IniAplicacao.h"
#include "app/Rotinasgerais.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"

namespace {

// A [PARAMETROS] text of the settings file; padrao when unset or blank.
QString Parametro(const char* chave, const QString& padrao) {
    if (!IniAplicacao) return padrao;
    const QString valor =
        IniAplicacao->ReadString(QStringLiteral("PARAMETROS"), QLatin1String(chave), QString()).trimmed();
    return valor.isEmpty() ? padrao : valor;
}

}  // namespace

QString TFrAcoesFiscais::NomeEstadoMensagem() {
    return Parametro("NOME_ESTADO", QStringLiteral("GOVERNO DO ESTADO"));
}

QString TFrAcoesFiscais::NomeSecretariaMensagem() {
    return Parametro("NOME_SECRETARIA", QStringLiteral("SECRETARIA DA FAZENDA"));
}

QString TFrAcoesFiscais::EnderecoReparticaoMensagem() { return Parametro("ENDERECO_REPARTICAO", QString()); }

QString TFrAcoesFiscais::ParteNomeArquivo(const QString& parte) {
    QString p = parte;
    for (QChar ch : QStringLiteral("/\\:*?\"<>|")) p.replace(ch, QLatin1Char('_'));
    return p;
}

QString TFrAcoesFiscais::NomeArqMensagemPaf(const TInfCadAiNfTe& aiNfTe) const {
    // A number such as "123/2021" would otherwise split the name into folders.
    return QStringLiteral("MensPAF_") + ParteNomeArquivo(aiNfTe.NUMERO) + QLatin1Char('-') +
           ParteNomeArquivo(Rotinasgerais::RetiraOcorrencias(aiNfTe.AcaoFiscal.Contrib.NOME, QStringLiteral("."))) +
           QStringLiteral(".TXT");
}

void TFrAcoesFiscais::TextoNotificaLavratura(QStringList& linhas, const TInfCadAiNfTe& aiNfTe) const {
    const TInfCadContrib& c = aiNfTe.AcaoFiscal.Contrib;
    const QString identificacao = aiNfTe.TextoIdentificacao();
    const bool notificacao = aiNfTe.TextoTipo().contains(QStringLiteral("NOTIFICA"));
    const QString artigo = notificacao ? QStringLiteral("da") : QStringLiteral("do");
    const QString referencia =
        notificacao ? QStringLiteral("referida notificação fiscal") : QStringLiteral("referido auto de infração");
    // The stored number has lost its leading zeros: the letter prints all 14.
    const QString cnpj = Rotinasgerais::SoDigitos(c.CNPJ).rightJustified(14, QLatin1Char('0'));
    linhas.clear();
    linhas << NomeEstadoMensagem();
    linhas << NomeSecretariaMensagem();
    linhas << OrgaoAtual.MURZA;
    linhas << QString();
    linhas << QStringLiteral("PAF: ") + identificacao;
    linhas << QString();
    linhas << QStringLiteral("CONTRIBUINTE: ") + c.NOME;
    linhas << QStringLiteral("INCRIÇÃO ESTADUAL: ") + QString::number(c.INSCRICAO);
    linhas << QStringLiteral("CNPJ: ") + cnpj;
    linhas << QString() << QString();
    linhas << QStringLiteral("Ref.: NOTIFICAÇÃO E INTIMAÇÃO");
    linhas << QString() << QString();
    linhas << QStringLiteral("Prezado Contribuinte");
    linhas << QString();
    linhas << QStringLiteral("    Vimos Notificá-lo da lavratura ") + artigo + QLatin1Char(' ') + identificacao +
                  QStringLiteral(", contra V.Sa., que vai anexado ao presente, para exigência de pagamento de crédito "
                                 "tributário constituído, nos termos dos anexos, relativo ao Processo Administrativo "
                                 "Fiscal (PAF) acima referenciado.");
    linhas << QString();
    linhas << QStringLiteral("    Fica V.Sa. intimado, nos termos do presente, para pagamento do referido crédito "
                             "tributário, ou apresentação de defesa no prazo regulamentar, prazo este constante ") +
                  artigo + QLatin1Char(' ') + referencia +
                  QStringLiteral(", e, para que exerça seu direito de defesa em devido processo legal, segue anexo à "
                                 "presente, além ") +
                  artigo + QLatin1Char(' ') + referencia +
                  QStringLiteral(" e correspondente Demonstrativo de Débito, os relatórios e documentos que "
                                 "demonstram o fato gerador e as bases e formas de cálculos adotados para a referida "
                                 "constituição de crédito tributário.");
    linhas << QString();
    linhas << QStringLiteral("    Para esclarecimentos adicionais ou acesso ao PAF e a documentos correspondentes, "
                             "estamos à disposição de V.Sa. na ") +
                  OrgaoAtual.MURZA + QStringLiteral(", sito à ") + EnderecoReparticaoMensagem() +
                  QLatin1Char('.');
    linhas << QString();
    linhas << QStringLiteral("Atenciosamente,");
    linhas << QString() << QString() << QString();
    linhas << UsuarioAtual.NOME;
    linhas << UsuarioAtual.FUNCAO;
}
