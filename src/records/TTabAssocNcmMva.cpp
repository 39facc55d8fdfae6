/*
 * Maps each column of the association table to a member through one table of columns, which drives
 * both loading and the text dump. Descreve walks that same table, so a field added there appears
 * in both unless its flags exclude it.
 */
#include "records/TTabAssocNcmMva.h"

using records::NaoCarrega;
using records::NaoDescreve;
using T = TTabAssocNcmMva;

const records::Colunas<T>& TTabAssocNcmMva::Colunas() {
    static const records::Colunas<T> colunas{
        {"CODIGO", &T::CODIGO},
        {"NCM", &T::NCM},
        {"EMIT_UF", &T::EMIT_UF},
        {"ALIQCRED_ADMITIDA", &T::ALIQCRED_ADMITIDA},
        {"ANO", &T::ANO},
        {"CFOP", &T::CFOP},
        {"CST", &T::CST},
        {"COD_MVA", &T::COD_MVA},
        {"QUANT", &T::QUANT},
        {"CONTROLE", &T::CONTROLE},
        {"FILTRO_IN", &T::FILTRO_IN, NaoCarrega | NaoDescreve},
        {"PASSOU", &T::PASSOU},
        {"NOVO_PASSOU", &T::NOVO_PASSOU, NaoCarrega},
    };
    return colunas;
}

bool TTabAssocNcmMva::CarregaDados(const fb::Query& q) {
    carregaColunas(q);
    // Cleared on each load, so the marker of an earlier row does not carry over.
    NOVO_PASSOU = 0;
    return ok;
}

bool TTabAssocNcmMva::Descreve(QStringList& linhas) const {
    linhas.clear();
    if (!ok) return false;
    for (const auto& c : Colunas()) {
        // Written here without the usual ": ", so a filter of "(1,2)" gives "FILTRO IN(1,2)".
        if (c.membro == records::Campo<T>::Membro(&T::FILTRO_IN)) {
            linhas << QStringLiteral("FILTRO IN") + FILTRO_IN;
            continue;
        }
        linhas << QString::fromLatin1(c.coluna) + QStringLiteral(": ") + records::TextoCampo(*this, c);
    }
    return !linhas.isEmpty();
}
