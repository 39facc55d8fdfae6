/*
 * Gives the small registers their column lists, tests whether a date falls within a period, and
 * collects the count lines of a SPED closing block. Each register's list is a static built on
 * first use, which the loaders and other record operations share.
 */
#include "records/TInfCadastros.h"

#include "text/BrFormat.h"

const records::Colunas<TInfCadUf>& TInfCadUf::Colunas() {
    using T = TInfCadUf;
    static const records::Colunas<T> c{
        {"SIGLA", &T::SIGLA}, {"NOME", &T::NOME}, {"CAPITAL", &T::CAPITAL}, {"ALIQUOTA_INTER", &T::ALIQUOTA_INTER}};
    return c;
}

const records::Colunas<TCadRecEstadQzEmp>& TCadRecEstadQzEmp::Colunas() {
    using T = TCadRecEstadQzEmp;
    static const records::Colunas<T> c{{"CODIGO", &T::CODIGO}, {"DESCRICAO", &T::DESCRICAO}, {"CONTROLE", &T::CONTROLE}};
    return c;
}

const records::Colunas<TInfMotCancel>& TInfMotCancel::Colunas() {
    using T = TInfMotCancel;
    static const records::Colunas<T> c{{"CODIGO", &T::CODIGO},
                                       {"DESCRICAO", &T::DESCRICAO},
                                       {"TEXTO_LEGAL", &T::TEXTO_LEGAL},
                                       {"TEXTO_PARECER", &T::TEXTO_PARECER}};
    return c;
}

const records::Colunas<TInfMotIndefer>& TInfMotIndefer::Colunas() {
    using T = TInfMotIndefer;
    static const records::Colunas<T> c{{"CODIGO", &T::CODIGO},
                                       {"DESCRICAO", &T::DESCRICAO},
                                       {"TEXTO_LEGAL", &T::TEXTO_LEGAL},
                                       {"TEXTO_PARECER", &T::TEXTO_PARECER}};
    return c;
}

const records::Colunas<TInfFormaPgto>& TInfFormaPgto::Colunas() {
    using T = TInfFormaPgto;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO}, {"DESCRICAO", &T::DESCRICAO}, {"CONTACREDORA", &T::CONTACREDORA},
        {"CAIXA", &T::CAIXA},   {"CONTROLE", &T::CONTROLE},
    };
    return c;
}

const records::Colunas<TInfFormaRcto>& TInfFormaRcto::Colunas() {
    using T = TInfFormaRcto;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO}, {"DESCRICAO", &T::DESCRICAO}, {"CONTADEVEDORA", &T::CONTADEVEDORA},
        {"CAIXA", &T::CAIXA},   {"CONTROLE", &T::CONTROLE},
    };
    return c;
}

// The texts become QDate values first because dd/mm/yyyy does not sort as text: 31/01/2020 lies
// between 15/01/2020 and 10/02/2020, yet its text sorts after "10/02/2020". A period whose start
// is later than its end contains no date.
bool TDataPeriodo::Contem(const QString& data) const {
    QDate inicio, fim, d;
    // One failed conversion ends the test at once, so the comparison below runs only on three
    // converted dates.
    if (!text::TryStrToDate(DataInicio, inicio) || !text::TryStrToDate(DataFinal, fim) ||
        !text::TryStrToDate(data, d))
        return false;
    return inicio <= d && d <= fim;
}

void TListaSpedEcfIcmsR9900::Limpa() {
    // The entries and the flag are reset together, so that ok stays true only while something has
    // been added since.
    itens_.clear();
    ok = false;
}

// Appends without looking for an earlier entry of the same register: adding "0000" twice gives two
// lines, and their quantities are not summed.
void TListaSpedEcfIcmsR9900::Adiciona(const QString& registro, int quantidade) {
    TSpedEcfIcmsR9900 item;
    item.registro = registro;
    item.quantidade = quantidade;
    itens_.append(item);
    ok = true;
}
