/*
 * Turns infraction and CEST rows into text, and tells whether the NCM tree is empty. In both row
 * records a static table ties column names to members, DescreveEmLista builds the lines of a
 * loaded record, and TextoDados joins them for MostraDados to display. A record whose ok flag is
 * false yields no lines. The NCM check works on its flags alone.
 */
#include "records/RegistrosReferencia.h"

#include "common/Rotinasfirebird.h"

using records::Str;

// ================================================================ infractions

const records::Colunas<TCadInfracaoSefaz>& TCadInfracaoSefaz::Colunas() {
    using T = TCadInfracaoSefaz;
    // Built once, on the first call, and returned by reference. Each name must stay beside its own
    // member: two swapped pointers of the same type would still compile.
    static const records::Colunas<T> c{{"CODIGO", &T::CODIGO},     {"CODGRUPO", &T::CODGRUPO},
                                       {"CODSUBGRUPO", &T::CODSUBGRUPO}, {"CODITEM", &T::CODITEM},
                                       {"NOME", &T::NOME},         {"DESCRICAO", &T::DESCRICAO},
                                       {"CONTROLE", &T::CONTROLE}};
    return c;
}

QString TCadInfracaoSefaz::CodigoEstruturado() const {
    // Group 3, subgroup 12 and item 7 give "03.12.007".
    return Rotinasfirebird::IntComZeros(CODGRUPO, 2) + QLatin1Char('.') + Rotinasfirebird::IntComZeros(CODSUBGRUPO, 2) +
           QLatin1Char('.') + Rotinasfirebird::IntComZeros(CODITEM, 3);
}

bool TCadInfracaoSefaz::DescreveEmLista(QStringList& linhas) const {
    // Cleared before the ok check, so a reused list keeps no lines of an earlier record.
    linhas.clear();
    if (!ok) return false;
    linhas << QStringLiteral("CODIGO: ") + Str(CODIGO) << QStringLiteral("CODGRUPO: ") + Str(CODGRUPO)
           << QStringLiteral("CODSUBGRUPO: ") + Str(CODSUBGRUPO) << QStringLiteral("CODITEM: ") + Str(CODITEM)
           << QStringLiteral("NOME: ") + NOME << QStringLiteral("DESCRICAO: ") + DESCRICAO
           << QStringLiteral("CONTROLE: ") + Str(CONTROLE)
           << QStringLiteral("CODIGO ESTRUTURAD: ") + CodigoEstruturado();
    return true;
}

QString TCadInfracaoSefaz::TextoDados() const {
    QStringList l;
    // The result can be ignored: a record that is not loaded leaves l empty.
    DescreveEmLista(l);
    return records::TextoDasLinhas(l);
}

void TCadInfracaoSefaz::MostraDados() const { records::MostraTexto(TextoDados()); }

// ====================================================================== CEST

const records::Colunas<TCadCest>& TCadCest::Colunas() {
    using T = TCadCest;
    static const records::Colunas<T> c{{"CODIGO", &T::CODIGO}, {"CODITEM", &T::CODITEM}, {"CEST", &T::CEST},
                                       {"OBS", &T::OBS},       {"CONTROLE", &T::CONTROLE}};
    return c;
}

bool TCadCest::DescreveEmLista(QStringList& linhas) const {
    linhas.clear();
    if (!ok) return false;
    linhas << QStringLiteral("CODIGO: ") + Str(CODIGO) << QStringLiteral("CODITEM: ") + Str(CODITEM)
           << QStringLiteral("CEST: ") + CEST << QStringLiteral("OBS: ") + OBS << QStringLiteral("CONTROLE: ") + Str(CONTROLE);
    return true;
}

QString TCadCest::TextoDados() const {
    QStringList l;
    DescreveEmLista(l);
    return records::TextoDasLinhas(l);
}

void TCadCest::MostraDados() const { records::MostraTexto(TextoDados()); }

// ================================================================= NCM tree

bool TInfTabNcmVazia::EstruturaVazia() const {
    // One filled table among these five, its flag 0, is enough for false. A new record, with every
    // flag 0, therefore also answers false.
    return SubItens > 0 && Itens > 0 && SubPosicoes > 0 && Posicoes > 0 && Secoes > 0;
}
