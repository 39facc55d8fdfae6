/*
 * Maps the taxpayer's columns to members and writes the address in three forms. The full form
 * extends the short one, while the trimmed form is built separately and ends in municipality and
 * state without the postal code. All three read only the record's own fields and change nothing.
 */
#include "records/TInfCadContrib.h"

const records::Colunas<TInfCadContrib>& TInfCadContrib::Colunas() {
    using T = TInfCadContrib;
    // The dump labels are the register's own, spacing included.
    static const records::Colunas<T> c{
        {"INSCRICAO", &T::INSCRICAO, records::Padrao, "INSCRICAO: "},
        {"CNPJ", &T::CNPJ, records::Padrao, "CNPJ : "},
        {"NOME", &T::NOME, records::Padrao, "NOME : "},
        {"END_LOGRAD_TIPO", &T::END_LOGRAD_TIPO, records::Padrao, "END_LOGRAD_TIPO : "},
        {"END_LOGRAD_NOME", &T::END_LOGRAD_NOME, records::Padrao, "END_LOGRAD_NOME : "},
        {"END_NUMERO", &T::END_NUMERO, records::Padrao, "END_NUMERO : "},
        {"END_COMPLEM", &T::END_COMPLEM},
        {"END_BAIRRO", &T::END_BAIRRO},
        {"END_MUNICIPIO", &T::END_MUNICIPIO},
        {"END_CEP", &T::END_CEP},
        {"END_CODIGO", &T::END_CODIGO},
        {"END_UF", &T::END_UF},
        {"DDD", &T::DDD},
        {"FONES", &T::FONES},
        {"NOME_FANTASIA", &T::NOME_FANTASIA},
        {"EMAIL", &T::EMAIL, records::Padrao, "EMAIL : "},
    };
    return c;
}

QString TInfCadContrib::TextoEndereco() const {
    QString t = END_LOGRAD_TIPO + QLatin1Char(' ') + END_LOGRAD_NOME;
    if (!END_NUMERO.isEmpty()) t += QStringLiteral(", ") + END_NUMERO;
    if (!END_COMPLEM.isEmpty()) t += QStringLiteral(", ") + END_COMPLEM;
    if (!END_BAIRRO.isEmpty()) t += QStringLiteral(", ") + END_BAIRRO;
    return t;
}

QString TInfCadContrib::TextoEnderecoCompleto() const {
    // Starts from the short form, so a change there shows here too: "RUA", "DAS FLORES", number
    // "10", municipality "RECIFE" and state "PE" give "RUA DAS FLORES, 10, RECIFE, PE".
    QString t = TextoEndereco();
    if (!END_MUNICIPIO.isEmpty()) t += QStringLiteral(", ") + END_MUNICIPIO;
    if (!END_UF.isEmpty()) t += QStringLiteral(", ") + END_UF;
    if (!END_CEP.isEmpty()) t += QStringLiteral(", CEP ") + END_CEP;
    return t;
}

QString TInfCadContrib::TextoEnderecoAparado() const {
    QString t = END_LOGRAD_TIPO.trimmed() + QLatin1Char(' ') + END_LOGRAD_NOME.trimmed();
    // Emptiness is tested before trimming, so a field holding only blanks still adds its ", ".
    for (const QString* campo : {&END_NUMERO, &END_COMPLEM, &END_BAIRRO})
        if (!campo->isEmpty()) t += QStringLiteral(", ") + campo->trimmed();
    if (!END_MUNICIPIO.isEmpty()) {
        t += QStringLiteral(", ") + END_MUNICIPIO.trimmed();
        // Nested because " - " ties the state to the municipality before it, as in "RECIFE - PE".
        if (!END_UF.isEmpty()) t += QStringLiteral(" - ") + END_UF.trimmed();
    }
    return t;
}
