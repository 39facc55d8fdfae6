/*
 * Describes fiscal actions and their documents as lines of text and composes the body of the
 * start-of-audit term. The dumps nest: a document's Descreve appends that of its action, which in
 * turn appends that of its taxpayer. In each class here, a false ok flag gives empty output.
 */
#include "records/TInfAcoesFiscais.h"

#include "common/Rotinasgerais.h"

const records::Colunas<TInfCadAcoesFiscais>& TInfCadAcoesFiscais::Colunas() {
    using T = TInfCadAcoesFiscais;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},           {"CODCONTRIB", &T::CODCONTRIB}, {"DESCRICAO", &T::DESCRICAO},
        {"OBSERVACOES", &T::OBSERVACOES}, {"CONTROLE", &T::CONTROLE},
    };
    return c;
}

bool TInfCadAcoesFiscais::Descreve(QStringList& linhas) const {
    linhas.clear();
    if (!ok) return false;
    records::DescreveColunas(*this, linhas, Colunas());
    QStringList contrib;
    // The taxpayer's lines are added only if it reports any; otherwise the action's own lines
    // stand alone.
    if (Contrib.Descreve(contrib)) linhas << contrib;
    return !linhas.isEmpty();
}

const records::Colunas<TInfCadAiNfTe>& TInfCadAiNfTe::Colunas() {
    using T = TInfCadAiNfTe;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},
        {"COD_ACAOFISCAL", &T::COD_ACAOFISCAL},
        {"GR_ACAOFISCAL", &T::GR_ACAOFISCAL},
        {"DATA_LAVRATURA", &T::DATA_LAVRATURA},
        {"TIPO", &T::TIPO},
        {"NUMERO", &T::NUMERO},
        {"CONTROLE", &T::CONTROLE},
    };
    return c;
}

QString TInfCadAiNfTe::TextoTipo() const {
    switch (TIPO) {
        case 1: return QStringLiteral("NOTIFICAÇÃO FISCAL");
        case 2: return QStringLiteral("AUTO DE INFRAÇÃO");
        case 3: return QStringLiteral("TERMO DE ENCERRAMENTO");
        // Also covers 0, the value of a record that was never loaded.
        default: return QStringLiteral("TIPO NÃO PREVISTO");
    }
}

QString TInfCadAiNfTe::TextoIdentificacao() const {
    return TextoTipo() + QLatin1Char(' ') + NUMERO + QStringLiteral(", lavrado em ") + DATA_LAVRATURA;
}

bool TInfCadAiNfTe::Descreve(QStringList& linhas) const {
    linhas.clear();
    if (!ok) return false;
    records::DescreveColunas(*this, linhas, Colunas());
    // The heading is written even when the action below turns out not to be loaded.
    linhas << QString() << QStringLiteral("AÇÃO FISCAL:") << QString();
    // A separate list is needed because Descreve clears its argument; passing linhas would erase
    // the document's lines.
    QStringList acao;
    if (AcaoFiscal.Descreve(acao)) linhas << acao;
    return !linhas.isEmpty();
}

QString TParTermoIniFiscaliz::TextoTermo() const {
    // Tested before TextoLivre, so even a given free text is held back until the caller sets ok.
    if (!ok) return QString();
    // The free text replaces the whole standard body, date and order number included. Only an
    // empty string counts as not given; a single blank would be printed as the body.
    if (!TextoLivre.isEmpty()) return TextoLivre;
    return QStringLiteral("AOS ") + Rotinasgerais::TextoDataPorExtenso(DataTermo) +
           QStringLiteral(", atendendo à Ordem de Serviço número ") + NumeroOs +
           QStringLiteral(" iniciamos a fiscalização do contribuinte acima, coletando exclusivamente as "
                          "informações eletrônicas da mesma junto aos Sistemas Sefaz.");
}
