#pragma once

#include "common/RecordBase.h"

#include <QString>

// One row of the grouping of entry items by NCM and MVA match (NCM_ITEM,
// year, CFOP, CST, MVA code, matched NCM, mark not to anticipate), used as
// the filter of that group's items. Inactive until filled from a row. The
// grouping choice it may carry (establishment, switches, order) is cleared
// by a load: a row stands for itself.
class TParAgruNcmMva_x {
public:
    bool Ativo = false;
    QString CodEstab;
    bool IncluiAno = false;
    bool IncluiCfop = false;
    bool IncluiCst = false;
    bool IncluiMva = false;
    QString Ordem;
    QString NCM_ITEM;
    QString ANO;
    QString CFOP;
    QString CST;
    QString COD_MVA;
    QString NCM_MVA;
    QString NAO_ANTECIPAR;
    int QUANT = 0;

    bool Ok() const { return Ativo; }
    // Inactive, every text empty, the switches off, the count 0.
    void Limpa();
    // Reads the fields of those names from the row the query stands on and
    // becomes active; the grouping choice is cleared.
    void CarregaDados(const fb::Query& q);
    // " NCM_ITEM = '<ncm>'" and, for ANO, CFOP, CST, COD_MVA, NCM_MVA and
    // NAO_ANTECIPAR in this order, " AND <column> = <literal>" (ANO and
    // COD_MVA as numbers, the others as texts); an empty value or one of
    // blanks, the NCM and the year included, gives "<column> IS NULL".
    QString TextoWhere() const;
    QString TextoCondicao() const { return TextoWhere(); }
};

// One row of the grouping of an establishment's entry items (NCM, year of
// the anticipation base date, CFOP, CST, MVA code, decision), with the
// establishment the window sets.
class TNovoAssocNcmMva {
public:
    bool Ok = false;
    QString NCM;
    QString ANO;
    QString CFOP;
    QString CST;
    QString COD_MVA;
    int PASSOU = 0;  // 0 while the group is undecided (NULL)
    int SegundaMarca = 0;  // the PASSOU a decision gives the group's items
    int QUANT = 0;
    QString CodEstab;
    // Codes of chosen entry items, comma-separated; when not empty the MVA
    // lookup and the decisions reach exactly these items, else the whole
    // group. Set by the caller, never loaded.
    QString ListaItens;

    // Not loaded, every text empty, the three numbers 0.
    void Limpa();
    // Reads NCM, ANO, CFOP, CST, COD_MVA, QUANT and PASSOU from the row the
    // query stands on, the second mark back at 0; the item list and the
    // establishment are left as they were.
    bool CarregaDados(const fb::Query& q);
};

// The choice of a grouping of the entry items by NCM: the establishment it
// is restricted to, which optional columns join the NCM and in which order
// the groups come. The grouping queries of the audit query module take it by
// value.
class TParAgruNcmMva : public records::Registro<TParAgruNcmMva, records::OpOk> {
public:
    QString CodEstab;        // the establishment's CODIGO
    bool IncluiAno = false;  // group also by year
    bool IncluiCfop = false;
    bool IncluiCst = false;
    bool IncluiMva = false;  // COD_MVA (the MVA percentage in the MVA-item grouping)
    QString Ordem;           // columns after "ORDER BY "; empty: the grouping columns
};
