#pragma once

// Annex divider pages of case files and the keys of one NCM group.

#include "common/RecordBase.h"
#include "records/TInfAcoesFiscais.h"

// One row of the register of annex divider pages (AA_021DIV_ANEXOS).
class TInfCadDivisoriaAnexos : public records::Registro<TInfCadDivisoriaAnexos> {
public:
    int CODIGO = 0;
    QString TITULO;
    QString DESCRICAO;
    int TIPO_PAGINA = 0;  // 2 landscape, any other value portrait
    int CONTROLE = 0;

    static const records::Colunas<TInfCadDivisoriaAnexos>& Colunas();
};

// The divider page that opens the annexes of an anticipation case. Filled
// field by field by its caller.
class TInfAnexoProc : public records::Registro<TInfAnexoProc, records::OpOk> {
public:
    QString Titulo1;      // "ANTECIPAÇÃO " + kind
    QString Titulo2;      // "EXERCÍCIO " + year
    int Orientacao = 0;   // 1 portrait, 2 landscape
    TInfCadAiNfTe AiNfTe;  // the notice, with its fiscal action and taxpayer
};

// TInfAnexoProc plus the kind of anticipation and whether the MVA
// demonstration is among the annexes.
class TInfAnexoProcAntec : public TInfAnexoProc {
public:
    int IncluiDemonstMva = 0;  // 1 included, 2 not
    int TipoAntecipacao = 0;   // 1 total, 2 partial, 3 both

    TInfAnexoProcAntec& Copia(const TInfAnexoProcAntec& o) {
        TInfAnexoProc::Copia(o);
        IncluiDemonstMva = o.IncluiDemonstMva;
        TipoAntecipacao = o.TipoAntecipacao;
        return *this;
    }
    void Limpa() {
        TInfAnexoProc::Limpa();
        IncluiDemonstMva = 0;
        TipoAntecipacao = 0;
    }
};

// Keys of one group of the entry items grouped by NCM with MVA assigned; an
// empty key means no condition on it in the detail query.
class TParamCsAgrupNcmDet : public records::Registro<TParamCsAgrupNcmDet, records::OpOk> {
public:
    QString NCM;
    QString EMIT_UF;
    QString ALIQCRED_ADMITIDA;
    QString ANO;
    QString COD_MVA;
};
