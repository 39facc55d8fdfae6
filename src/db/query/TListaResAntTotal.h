#pragma once

// The monthly statement of total anticipation on the client: the monthly
// rows of the total summary (Tdmarquivos::AntecTotalResumo) walked month by
// month - retained ICMS always subtracted, payments, assessments and
// denunciations and other abatements by switch, a negative balance carried
// into the next month by switch, negative balances shown as zero by switch -
// with one grand-total row after the months. Amounts are exact (cents);
// nothing is rounded.
//
// The walk computes every step from the unzeroed values of the steps before
// it and shows a negative balance as zero only afterwards, so that with the
// payments, assessments and other abatements switched on and no carry,
// VlrDevido2, VlrDevido3 and Arecolher4 are the summary's VALOR_A_RECOLHER,
// A_RECOLHER_2 and A_RECOLHER_3 with negatives kept.

#include "fb/Query.h"
#include "fb/Value.h"

#include <QString>

#include <vector>

class QIODevice;
class QTableWidget;

// One month, or the grand-total row (year and month 0).
class TItemResAntTotal {
public:
    TItemResAntTotal() = default;
    void Limpa() { *this = TItemResAntTotal(); }

    // Reads the current row's ANO, MES and amounts (NULL as 0); the computed
    // fields are 0 and Ok is set.
    void CarregaDoDataSet(const fb::Query& ds);
    // Adds the row into this one (Algorithms of the grand total): every
    // amount with its sign except SdoNegAnter and SdoNegAtual; the year and
    // month stay.
    void Acumula(const TItemResAntTotal& outro);
    // Writes the row into grid row linha: year, month with two digits, the
    // 17 amounts "#,###,###,###,##0.00" in the grid's column order; the row
    // count grows to linha + 1 when it is smaller.
    void ExibeNaGrade(QTableWidget* grade, int linha) const;
    // The 17 amounts, each followed by ";", then a line break.
    QString LinhaCsv() const;

    bool Ok = false;
    int Ano = 0;
    int Mes = 0;
    fb::Decimal AntCalculada{0, -2};
    fb::Decimal IcmsRetido{0, -2};
    fb::Decimal VlrDevido1{0, -2};
    fb::Decimal ValorPrinc{0, -2};
    fb::Decimal VlrDevido2{0, -2};
    fb::Decimal VlrAiNf{0, -2};
    fb::Decimal VlrDenExp{0, -2};
    fb::Decimal VlrDevido3{0, -2};
    fb::Decimal VlrRedOutros{0, -2};
    fb::Decimal Arecolher4{0, -2};
    fb::Decimal SdoNegAnter{0, -2};
    fb::Decimal Arecolher5{0, -2};
    fb::Decimal Juros{0, -2};
    fb::Decimal AcresMoratorios{0, -2};
    fb::Decimal Multa{0, -2};
    fb::Decimal ValorTotalRecolhido{0, -2};
    fb::Decimal SdoNegAtual{0, -2};
};

class TListaResAntTotal {
public:
    TListaResAntTotal() = default;

    // Not loaded, every option 0, no rows, the grand total emptied.
    void Limpa() { *this = TListaResAntTotal(); }

    // Replaces the rows with those of the dataset, from its first row to its
    // end (the options stay), sets Ok and walks them (CalculaSaldos). A
    // dataset without one of the columns read raises
    // "resumo da antecipação total sem a coluna <NAME>" before anything is
    // read, and the list stays as it was.
    void CarregaDoDataSet(fb::Query& ds);
    // The walk over the month rows, then the grand total appended as the
    // last row (a grand total of an earlier walk is replaced).
    void CalculaSaldos();

    // Rows, the grand total included once the walk ran.
    int Quantidade() const { return int(Itens.size()); }
    // The row at indice (from 0); outside the list raises
    // "indice de elemento (<indice>) fora do limite <quantidade>".
    const TItemResAntTotal& Item(int indice) const;
    // Appends a copy of the row to the month rows.
    void Adiciona(const TItemResAntTotal& item);
    // The first row's year as text (the index error on an empty list).
    QString AnoInicial() const;

    // 19 columns, heading in row 0, one grid row per list row from row 1.
    void ExibeNaGrade(QTableWidget* grade) const;
    // Writes LinhaCsv of every row, the grand total included; false as soon
    // as the device does not take a line whole.
    bool GravaCsv(QIODevice& arquivo) const;

    bool Ok = false;
    // Title of the printed report: -1 none, 0 "SEM compensação", other "COM compensação".
    int TituloCompensa = 0;
    int ZeraSaldosNegativos = 0;
    int ZeraArecolherNegativo = 0;
    int CompensaPagtos = 0;
    int CompensaAiNfDe = 0;
    int CompensaSdoNegativo = 0;
    int CompensaOutrasReduc = 0;
    char SuprimeTituloCompensa = 0;
    TItemResAntTotal TotalGeral;
    std::vector<TItemResAntTotal> Itens;

private:
    bool temTotal_ = false;  // the last row of Itens is the grand total
};
