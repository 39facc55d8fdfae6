#pragma once

// The monthly statement of partial anticipation that the windows show and
// the printed summary walks: the rows of the monthly summary
// (Tdmarquivos::AntecParcResumo_3, read by the names of
// ColunasResumoAntParc.h) walked month by month with the holder's switches.
//
// The walk keeps the one rule of the summary for every month: cap at the
// month's limit when it is above 0, the reduction percentage (0 to 100 %)
// to the cent, then payments, DE and AI/NF (each by its switch), the
// previous month's negative balance (by its switch), the other abatements
// (always). With payments and DE/AI/NF on, no carry and no zeroing, the
// final amount of a month (Arecolher5) is the summary's A_RECOLHER_2.
// Amounts are exact (cents); nothing passes through floating point.
//
// Loading checks every column first: a summary that lacks one is refused
// with the names it lacks and the list stays as it was.

#include "fb/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;
class QTableWidget;
namespace fb {
class Query;
}

// One month, or one year's subtotal (month 90), or the grand total (year
// 9999, month 99). Amounts at two places, PercentReduc at four.
class TItemResAntParc {
public:
    TItemResAntParc() = default;

    bool Ok = false;
    int Ano = 0;
    int Mes = 0;
    fb::Decimal AntDevida{0, -2};
    fb::Decimal LimiteMensal{0, -2};
    fb::Decimal AntDevida2{0, -2};        // after the limit
    fb::Decimal PercentReduc{0, -4};
    fb::Decimal AntRecolher{0, -2};       // after the reduction
    fb::Decimal ValorPrinc{0, -2};        // principal paid
    fb::Decimal Arecolher2{0, -2};        // after payments
    fb::Decimal VlrDenExp{0, -2};         // spontaneous denunciations
    fb::Decimal VlrAiNf{0, -2};           // assessments and notifications
    fb::Decimal Arecolher3{0, -2};        // after AI/NF and DE
    fb::Decimal SdoAntNeg{0, -2};         // negative balance of the previous month
    fb::Decimal Arecolher4{0, -2};        // after the previous balance
    fb::Decimal VlrRedOutros{0, -2};      // other abatements
    fb::Decimal Arecolher5{0, -2};        // final amount to pay
    fb::Decimal Juros{0, -2};
    fb::Decimal AcresMoratorios{0, -2};
    fb::Decimal Multa{0, -2};
    fb::Decimal ValorTotalRecolhido{0, -2};

    // Every field 0, Ok false.
    void Limpa() { *this = TItemResAntParc(); }
    // Reads the current row of a summary (the names of ColunasResumoAntParc.h;
    // NULL is 0), computed fields 0; Ok true.
    void CarregaDoDataSet(const fb::Query& dataset);
    // Adds src into this row (the year of src; month and Ok kept): every
    // amount adds, except Arecolher3, SdoAntNeg, Arecolher4 and Arecolher5,
    // which add only when positive.
    void Acumula(const TItemResAntParc& src);
    // Row numero of the grid: the year, the month as two digits, the 18
    // values in the order of the headings; raises the row count when needed.
    void ExibeNaGrade(QTableWidget* grade, int numero) const;
    // "yyyy/mm", four spaces, then two spaces and each value.
    void TextoLinha(QStringList& lista) const;
    // The year, the month as two digits and the 18 values, each followed by
    // ";", then a line break.
    QString LinhaCsv() const;

    // The 18 values in the order of the grid and the CSV.
    std::vector<fb::Decimal> Valores() const;
};

class TListaResAntParc {
public:
    TListaResAntParc() = default;

    // Every row of the three lists gone; title mode, initial balance and the
    // five switches 0.
    void Limpa();
    // Replaces the rows by those of the dataset, from its first row to its
    // end (left at its end), then walks them (CalculaSaldos). The switches,
    // the title mode and the initial balance stay. A dataset without one of
    // the summary's columns is refused with their names, before anything of
    // the list changes. Returns the loaded flag (1).
    int CarregaDoDataSet(fb::Query& dataset);
    // Sets the balance carried into the first month and walks again; returns
    // the loaded flag.
    int AtribuiSaldoInicial(fb::Decimal saldo);
    // The walk over the month rows, then the year subtotals rebuilt.
    void CalculaSaldos();
    // The display list: each year's months followed by the year's subtotal,
    // then the grand total (9999/99).
    void MontaListaComTotais();

    int Quantidade() const { return int(Itens.size()); }
    // Index from 0; outside the list raises "indice de elemento (<i>) fora do
    // limite <n>".
    const TItemResAntParc& Item(int indice) const;
    int QuantidadeListaTotais() const { return int(ListaExibicao.size()); }
    const TItemResAntParc& ItemListaTotais(int indice) const;
    void Adiciona(const TItemResAntParc& item) { Itens.push_back(item); }
    // The year's subtotal row, created (month 90, values 0) when missing.
    TItemResAntParc& TotalDoAno(int ano);
    void AcumulaTotalAnual(const TItemResAntParc& item) { TotalDoAno(item.Ano).Acumula(item); }
    // The first month's year as text.
    QString AnoInicial() const;

    // The month rows with each year's subtotal after its last month (a year
    // 0 subtotal when there is no month), no grand total.
    void ExibeNaGrade(QTableWidget* grade) const;
    // The display list, one grid row each.
    void ExibeListaTotaisNaGrade(QTableWidget* grade) const;
    void ListaEmTexto(QStringList& lista) const;
    QString CabecalhoCsv() const;
    // The heading, then the line of every month row, in cp1252; false when
    // the device does not take the text whole.
    bool GravaCsv(QIODevice& arquivo) const;
    // One message box per subtotal row, with the lines gathered so far:
    // year, " - ", month, " - ", the due amount truncated to a whole number,
    // a tab.
    void MostraTotaisAnuais(const std::vector<TItemResAntParc>& totais) const;

    // The column headings of the grid and of the CSV, in order.
    static const QStringList& TitulosGrade();
    static const QStringList& TitulosCsv();
    // The summary columns the loader reads.
    static QStringList ColunasLidas();

    std::vector<TItemResAntParc> ListaTotaisAno;
    std::vector<TItemResAntParc> ListaExibicao;
    int Carregado = 0;
    // -1 no compensation title, 0 "SEM compensação", other "COM compensação".
    int TituloCompensa = 0;
    fb::Decimal SaldoInicial{0, -2};
    int ZeraSaldosNegativos = 0;
    int ZeraArecolherNegativo = 0;
    int CompensaPagtos = 0;
    int CompensaAiNfDe = 0;
    int CompensaSdoNegativo = 0;
    std::vector<TItemResAntParc> Itens;

private:
    void RecalculaTotaisAnuais();
    // A copy of the year's subtotal, or an empty one (month 90).
    TItemResAntParc SubtotalDe(int ano) const;
    void PreparaGrade(QTableWidget* grade) const;
};
