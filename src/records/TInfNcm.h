#pragma once

// NCM (Mercosur goods classification) records: one row of each level table,
// one row of the view REUNE_NCM, and an NCM code split into its levels by the
// mask 9999.99.9.9.

#include "common/RecordBase.h"

// A section (AA0120NCM_SECOES).
class TInfNcmSecao : public records::Registro<TInfNcmSecao> {
public:
    int CODIGO = 0;
    QString ABREVIADO;
    QString DESCRICAO;
    int CAPITULO_INI = 0;
    int CAPITULO_FIM = 0;

    static const records::Colunas<TInfNcmSecao>& Colunas();
};

// A chapter (AA0121NCM_CAPITULOS).
class TInfNcmCapitulo : public records::Registro<TInfNcmCapitulo> {
public:
    int CODIGO = 0;
    int COD_SECAO = 0;
    QString COD_NCM;
    QString DESCRICAO;

    static const records::Colunas<TInfNcmCapitulo>& Colunas();
};

// A position (AA0122NCM_POSICOES).
class TInfNcmPosicao : public records::Registro<TInfNcmPosicao> {
public:
    int CODIGO = 0;
    int COD_CAPITULO = 0;
    QString COD_NCM;
    QString DESCRICAO;

    static const records::Colunas<TInfNcmPosicao>& Colunas();
};

// An item (AA0124NCM_ITENS).
class TInfNcmItem : public records::Registro<TInfNcmItem> {
public:
    int CODIGO = 0;
    int COD_SUBPOSIC_6 = 0;
    QString COD_NCM;
    QString DESCRICAO;

    static const records::Colunas<TInfNcmItem>& Colunas();
};

// A sub-item (AA0125NCM_SUBITENS).
class TInfNcmSubItem : public records::Registro<TInfNcmSubItem> {
public:
    int CODIGO = 0;
    int COD_ITEM = 0;
    QString COD_NCM;
    QString DESCRICAO;

    static const records::Colunas<TInfNcmSubItem>& Colunas();
};

// A 5-digit sub-position (AA0123NCM_SUBPOSIC_5).
class TCadNcmSubPosic_5 : public records::Registro<TCadNcmSubPosic_5> {
public:
    int CODIGO = 0;
    int COD_POSICAO = 0;
    QString COD_NCM;
    QString DESCRICAO;

    // Reads the two keys as texts and converts them: a key that is no whole
    // number raises the conversion error.
    bool CarregaDados(const fb::Query& q);
    bool CarregaDados(const fb::Query* q) { return CarregaDados(*q); }

    static const records::Colunas<TCadNcmSubPosic_5>& Colunas();
};

// A 6-digit sub-position (AA0123NCM_SUBPOSIC_6).
class TCadNcmSubPosic_6 : public records::Registro<TCadNcmSubPosic_6> {
public:
    int CODIGO = 0;
    int COD_SUBPOSIC_5 = 0;
    QString COD_NCM;
    QString DESCRICAO;

    static const records::Colunas<TCadNcmSubPosic_6>& Colunas();
};

// Held by the full NCM record; nothing fills it.
class TRetCodigoNcm : public records::Registro<TRetCodigoNcm, records::OpOk> {
public:
    QString CodNcm;
    QString Descricao;
    int Nivel = 0;
};

// One row of the view REUNE_NCM, every column as text.
class TInfRegReuneNcm : public records::Registro<TInfRegReuneNcm, records::ComDump> {
public:
    QString COD_TABELA;  // "1" chapter ... "5" sub-item
    QString NOME_TABELA;
    QString CODIGO_NA_TAB;
    QString COD_FK;
    QString COD_NCM;
    QString DESCRICAO;

    static const records::Colunas<TInfRegReuneNcm>& Colunas();
};

// An NCM code as written by a user or a note, split by position into chapter
// (2 digits), position (2), sub-position (2), item (1) and sub-item (1).
class TInfNcmCodigo : public records::Registro<TInfNcmCodigo, records::OpOk> {
public:
    QString CodNcmRecebido;   // as received
    QString CodNcmSemFormat;  // its digits only
    int Capitulo = 0;
    int Posicao = 0;
    int SubPosicao = 0;
    int Item = 0;
    int SubItem = 0;
    QString strCapitulo;
    QString strPosicao;
    QString strSubPosicao;
    QString strItem;
    QString strSubItem;
    // The parts from the first up to each level, joined.
    QString CodCapitulo;
    QString CodPosicao;
    QString CodSubPosicao;
    QString CodItem;
    QString CodSubItem;
    // Descriptions from the NCM tables, filled by the NCM lookups.
    QString DescCapitulo;
    QString DescPosicao;
    QString DescSubPosicao;
    QString DescItem;
    QString DescSubItem;

    TInfNcmCodigo() = default;
    // Splits the code; the record is then loaded, whatever the text held.
    explicit TInfNcmCodigo(const QString& codigo);

    // The code in the mask: chapter and position, then "." before each of
    // sub-position, item and sub-item that is present ("8471.30.1.2").
    QString CodigoEstruturado() const;
    // Every member in one message box, loaded or not.
    void MostraDados() const;

private:
    QString textoMembros() const;
};

// An NCM code with every level of the application's NCM tree that leads to
// it, section down to sub-item, each held by value. The lookup that fills it
// marks it found; a level the lookup did not find keeps its empty values.
class TInfNcm {
public:
    QString CodNcm;  // the code consulted, as the caller gave it
    TInfNcmSecao Secao;
    TInfNcmCapitulo Capitulo;
    TInfNcmPosicao Posicao;
    TCadNcmSubPosic_5 SubPosic_5;
    TCadNcmSubPosic_6 SubPosic_6;
    TInfNcmItem Item;
    TInfNcmSubItem SubItem;
    TRetCodigoNcm RetCodigo;
    bool Encontrado = false;

    void Limpa() { *this = TInfNcm(); }
    bool Localizado() const { return Encontrado; }
    // Empties the list; when found, the eight structure lines ("-> NCM
    // Consultado: ...", section, chapter, position, both sub-positions, item,
    // sub-item). True when the list holds a line.
    bool DescreveEstrutura(QStringList& linhas) const;
    bool DescreveEstrutura(QStringList* linhas) const { return DescreveEstrutura(*linhas); }
    // The structure lines in one message box (empty when not found).
    void ExibeEstrutura() const;
};
