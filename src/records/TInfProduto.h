#pragma once

// Products of the audited company, their taxations over time, and the four
// totals of one note.

#include "common/RecordBase.h"

#include <QList>

// One taxation of a product over a period (a row of AUD_11_CADPRODTRIB).
class TInfProdTrib : public records::Registro<TInfProdTrib, records::OpOk> {
public:
    int CODIGO = 0;
    int CODPRODSERV = 0;
    QString DATA_INI_VIG;  // dd/mm/yyyy
    QString DATA_FIM_VIG;  // empty when open-ended
    double RED_BC = 0;
    double ALIQUOTA = 0;
    int COD_MVA = 0;
    int COD_CATEGORIA = 0;
    QString NCM;
    int COD_SUBGRUPO = 0;

    // Clears the record first, so a failed read leaves it not loaded; the
    // flag is set after the last column.
    bool CarregaDados(const fb::Query& q);

    static const records::Colunas<TInfProdTrib>& Colunas();
};

// One product of AUD_11_CADPROD with, optionally, its taxations. The
// taxation list belongs to the record and is neither copied nor cleared by
// Copia and Limpa: a copy-built record starts with an empty list, an assigned
// one keeps its own.
class TInfCadProd : public records::Registro<TInfCadProd, 0> {
public:
    QList<TInfProdTrib> Tributacoes;
    int CODIGO = 0;
    QString DESCRICAO;
    QString UNIDADE;
    int COD_CATEGORIA = 0;
    double RED_BC = 0;
    int COD_MVA = 0;
    double ALIQUOTA = 0;
    QString NCM;
    int COD_SUBGRUPO = 0;
    QString ESTOQUE;  // "S" takes part in the stock audit, "N" not
    double TX_CONV_UNID = 0;
    int CONTROLE = 0;

    TInfCadProd() = default;
    TInfCadProd(const TInfCadProd& o) { Copia(o); }
    // A record moved out of a lookup's result takes its taxations along.
    TInfCadProd(TInfCadProd&& o) noexcept : Tributacoes(std::move(o.Tributacoes)) { Copia(o); }
    TInfCadProd& operator=(const TInfCadProd& o) { return Copia(o); }

    bool Pronto() const { return ok; }
    TInfCadProd& Copia(const TInfCadProd& o);
    void Limpa();
    // The loader over the twelve columns; the list is not touched.
    bool PreencheDoDataSet(const fb::Query& q) { return carregaColunas(q); }
    // Replaces the list with one taxation per row of the query, from its
    // first row to its end; returns how many there are.
    int CarregaTributacoes(fb::Query& q);

    // Heading, the twelve columns as "NAME = value", then the taxations,
    // whether or not the record is loaded.
    bool Descreve(QStringList& linhas) const;
    void MostraDados() const;

    static const records::Colunas<TInfCadProd>& Colunas();
};

// The four totals of one note and whether they agree.
class TInfTotNota : public records::Registro<TInfTotNota, 0> {
public:
    double TotalNota = 0;
    double TotalProdutos = 0;
    double TotalAVista = 0;
    double TotalAPrazo = 0;

    // True when the note total differs from the products total, or the cash
    // plus term payments differ from the note total. Amounts are compared in
    // whole cents, as they are written.
    bool TotaisDivergem() const;
    // One sentence per disagreement, joined by a line feed; empty when none.
    QString TextoDivergencia() const;
    void MostraDivergencia() const;
};
