#pragma once

// The built-in Annex I tables of the Simples Nacional that the calculator
// uses: for a date and the revenue of the last twelve months, the band that
// applies, and for the month's revenue the six taxes of that band.
//
// Amounts and rates are exact decimals (fb::Decimal): limits and tax values
// in cents, rates as fractions with four decimals. Each tax is the month's
// revenue times its rate, rounded half away from zero to cents; nothing
// passes through floating point. The tables are built from the band width of
// each period and the one list of rates that also seeds the application
// database's rate register.

#include "fb/Value.h"

#include <QString>

#include <deque>

class QTableWidget;

// One band of Annex I: its revenue limits (both inclusive), its total rate,
// the rate of each of the six taxes (which add up to the total) and the value
// of each tax that CalculaValores last computed (0 until then).
class TItemAnexo1 {
public:
    TItemAnexo1() = default;
    // Every field back to 0.
    void Limpa();

    // Stores month revenue x rate of each tax, rounded half away from zero
    // to cents, in the VLR fields (IRPJ, CSLL, COFINS, PIS/PASEP, CPP, ICMS)
    // and returns their sum. The total rate takes no part.
    fb::Decimal CalculaValores(fb::Decimal faturamentoMes);

    // Writes the band into the grid: 2 columns (200 and 400 pixels wide), 16
    // rows; labels in column 0, values in column 1: the limits and the tax
    // values as amounts ("540.000,01"), the rates times 100 with four
    // decimals and "%" ("7,5400%").
    void ExibeNaGrade(QTableWidget* grade) const;
    // The same, under the name the calculator page uses.
    void PreencheGrade(QTableWidget* grade) const { ExibeNaGrade(grade); }

    fb::Decimal Limite1;
    fb::Decimal Limite2;
    fb::Decimal Aliquota;
    fb::Decimal ALIQ_IRPJ;
    fb::Decimal ALIQ_CSLL;
    fb::Decimal ALIQ_COFINS;
    fb::Decimal ALIQ_PISPASEP;
    fb::Decimal ALIQ_CPP;
    fb::Decimal ALIQ_ICMS;
    fb::Decimal VLR_IRPJ;
    fb::Decimal VLR_CSLL;
    fb::Decimal VLR_COFINS;
    fb::Decimal VLR_PISPASEP;
    fb::Decimal VLR_CPP;
    fb::Decimal VLR_ICMS;
};

// One built-in table: its first and last day of validity ("dd/mm/yyyy",
// empty when open) and its bands in order. The table holds copies of the
// bands it is given; a band it hands out stays where it is while bands are
// added.
class TTabelaSN {
public:
    TTabelaSN() = default;
    // Both dates empty, no band.
    void Limpa();
    // Appends a copy of the band.
    void Adiciona(const TItemAnexo1& faixa);
    int Quantidade() const { return int(faixas_.size()); }
    // True when 0 <= n < Quantidade(); otherwise raises Rotinasgerais::Erro
    // "indice de elemento (<n>) fora do limite <Quantidade()>".
    bool IndiceValido(int n) const;
    // The band at index n, held by the table (not a copy), once IndiceValido
    // accepted n.
    TItemAnexo1& Item(int n);
    const TItemAnexo1& Item(int n) const;

    QString DataInicio;
    QString DataFim;

private:
    std::deque<TItemAnexo1> faixas_;
};

// The two built-in tables of Annex I, 20 bands each, with the same rates band
// by band: Tabela2014, valid up to 31/12/2011, bands 120,000.00 wide; and
// Tabela2015, valid from 01/01/2012, bands 180,000.00 wide. (The names are
// the ones the calculator knows; the dates are those of the validity periods
// the application database is seeded with.)
class TTabelasSimplesNac {
public:
    // Builds both tables.
    TTabelasSimplesNac();
    // Empties both tables.
    void Limpa();

    // The band, held by its table, for a date "dd/mm/yyyy" and the revenue of
    // the last twelve months: the table in force at the date (Tabela2015 from
    // 01/01/2012 on), then its first band whose upper limit is at least the
    // revenue. None (nullptr) for a negative revenue or one above the last
    // band. A date text that is no date raises text::ConvertError; the
    // machine's locale plays no part.
    TItemAnexo1* ObtemFaixa(const QString& data, fb::Decimal faturamento12Meses);

    TTabelaSN Tabela2014;
    TTabelaSN Tabela2015;
};

// The program's one instance, built while the program starts (before any
// window) and never changed afterwards but for the tax values that the
// calculator has a band compute.
extern TTabelasSimplesNac TabelasSimplesNac;
