#pragma once

// MVA (added-value margin) records: one node of each level of the MVA trees
// (validity, group, subgroup, item, sub-item), the composite TInfMva that
// carries one chosen MVA with its path, the older TInfMva_2, and one row of
// the grouping of entry items by NCM.

#include "common/RecordBase.h"

// A validity period of the MVA table.
class TInfMvaVigencia : public records::Registro<TInfMvaVigencia> {
public:
    int CODIGO = 0;
    QString DATA_INICIO;
    QString DATA_FIM;  // empty while open
    QString DESCRICAO;

    // Appends "VIGENCIA: CODIGO - DATA_INICIO - DATA_FIM - DESCRICAO", the
    // prefix in front, loaded or not.
    void DescreveLinha(QStringList& linhas, const QString& prefixo = QString()) const;

    static const records::Colunas<TInfMvaVigencia>& Colunas();
};

class TInfMvaGrupo : public records::Registro<TInfMvaGrupo> {
public:
    QString CODIGO;
    QString CODVIGENCIA;
    QString DESCRICAO;

    void DescreveLinha(QStringList& linhas, const QString& prefixo = QString()) const;
    // Three lines "CODIGO: ", "CODVIGENCIA: ", "DESCRICAO: ", loaded or not.
    void MostraDados() const;

    static const records::Colunas<TInfMvaGrupo>& Colunas();
};

class TInfMvaSubGr : public records::Registro<TInfMvaSubGr> {
public:
    QString CODIGO;
    QString CODGRUPO;
    QString DESCRICAO;

    void DescreveLinha(QStringList& linhas, const QString& prefixo = QString()) const;

    static const records::Colunas<TInfMvaSubGr>& Colunas();
};

// The level between a subgroup and an item.
class TInfMvaSubSubGr : public records::Registro<TInfMvaSubSubGr> {
public:
    QString CODIGO;
    QString CODSUBGRUPO;
    QString DESCRICAO;

    static const records::Colunas<TInfMvaSubSubGr>& Colunas();
};

// An item without its subgroup key. CodPai is not a column: the loader leaves
// it alone and TInfMva::CarregaDaConsulta sets it.
class TInfMvaItem : public records::Registro<TInfMvaItem> {
public:
    QString CODIGO;
    QString CodPai;
    QString DESCRICAO;
    QString ITEM_ANEXO1;
    QString NCM_ANEXO1;

    void DescreveLinha(QStringList& linhas, const QString& prefixo = QString()) const;

    static const records::Colunas<TInfMvaItem>& Colunas();
};

// An item with its subgroup key.
class TInfMvaItem_2 : public records::Registro<TInfMvaItem_2> {
public:
    QString CODIGO;
    QString CODSUBGRUPO;
    QString DESCRICAO;
    QString ITEM_ANEXO1;
    QString NCM_ANEXO1;

    void DescreveLinha(QStringList& linhas, const QString& prefixo = QString()) const;

    static const records::Colunas<TInfMvaItem_2>& Colunas();
};

// A sub-item: the MVA code proper, with the margin in percent.
class TInfMvaSubItem : public records::Registro<TInfMvaSubItem, records::ComDump> {
public:
    int CODIGO = 0;
    int CODITEM = 0;
    QString DESCRICAO;
    QString ITEM_ANEXO1;
    double MVA = 0;

    // Ends in the margin with two decimals ("40,50").
    void DescreveLinha(QStringList& linhas, const QString& prefixo = QString()) const;

    static const records::Colunas<TInfMvaSubItem>& Colunas();
};

// One chosen MVA with the path that leads to it, as the MVA pickers return it
// and the MVA lookups fill it.
class TInfMva : public records::Registro<TInfMva, records::OpOk> {
public:
    QString CodMva;
    QString DescMva;
    TInfMvaGrupo Grupo;
    TInfMvaSubGr SubGrupo;
    TInfMvaSubSubGr SubSubGrupo;
    TInfMvaItem Item;
    TInfMvaItem_2 Item2;
    TInfMvaSubItem SubItem;
    TInfMvaVigencia Vigencia;
    int SemCodMva = -1;       // -1 not decided; 1 the user chose no MVA code
    int MarcaAntecipar = -1;  // -1 not decided; 1 mark for anticipation; 0 do not

    bool Vazio() const { return !ok; }
    QString CodigoMva() const { return CodMva; }
    // Item.CODIGO as a number, 0 when empty; text::ConvertError when it is
    // not a whole number.
    int NumeroItem() const;
    bool SemCodigoMva() const { return SemCodMva == 1; }
    bool Antecipa() const { return MarcaAntecipar == 1; }

    // Each loads one level from the row the query stands on and returns that
    // level's flag; the composite's own flag is not touched.
    bool CarregaVigencia(const fb::Query& q) { return Vigencia.CarregaDados(q); }
    bool CarregaGrupo(const fb::Query& q) { return Grupo.CarregaDados(q); }
    bool CarregaSubGrupo(const fb::Query& q) { return SubGrupo.CarregaDados(q); }
    bool CarregaSubSubGrupo(const fb::Query& q) { return SubSubGrupo.CarregaDados(q); }
    bool CarregaSubItem(const fb::Query& q) { return SubItem.CarregaDados(q); }
    // Item and Item2 from the same row; returns Item2's flag.
    bool CarregaItem(const fb::Query& q);
    // Fills the company path from one row of the company-MVA picker.
    bool CarregaDaConsulta(const fb::Query& q);
    // The same from one row of the audit's MVA list (Tdmarquivos::CsMva),
    // on a cleared record: CodMva, Item and SubItem hold the sub-item's
    // code. Marks the record loaded whatever the row holds.
    bool CarregaDoCsMva(const fb::Query& q);

    // Appends the full dump (twelve lines) without clearing the list.
    void DescreveEmLista(QStringList& linhas) const;
    void MostraDados() const;
    // "DADOS DO ANEXO I", an empty line and the six level lines after "-> ".
    void MostraResumo() const;
};

// The older composite without the sub-item level and the marks.
class TInfMva_2 : public records::Registro<TInfMva_2, 0> {
public:
    QString CodMva;
    QString DescMva;
    TInfMvaGrupo Grupo;
    TInfMvaSubGr SubGrupo;
    TInfMvaSubSubGr SubSubGrupo;
    TInfMvaItem Item;
    TInfMvaItem_2 Item2;
    TInfMvaVigencia Vigencia;

    // True when Vigencia, Grupo, SubGrupo and Item2 are all loaded; the
    // record's own flag is not consulted.
    bool Ok() const { return Vigencia.Ok() && Grupo.Ok() && SubGrupo.Ok() && Item2.Ok(); }
    void MostraDados() const;
};

// One row of AUD_ENT100_AGRU_NCM: entry items grouped by NCM, emitter state
// and year.
class TInfCadAgrupNcm : public records::Registro<TInfCadAgrupNcm> {
public:
    int CODIGO = 0;
    QString NCM;
    QString EMIT_UF;
    double ALIQCRED_ADMITIDA = 0;
    int ANO = 0;
    int COD_MVA = 0;
    int CONTROLE = 0;

    static const records::Colunas<TInfCadAgrupNcm>& Colunas();
};
