#pragma once

// What the anticipation reports of both report windows share: their column
// tables (heading, column, how the value prints and which totals it feeds),
// the rows of totals under those columns, the taxpayer block with the
// address, the note read for a group header, and dates and amounts read
// from a row without stopping the report on an empty value.

#include "report/Generator.h"
#include "report/Layout.h"

#include <QString>
#include <QStringList>

#include <vector>

class TInfCadNotaEnt;

namespace relatorios::antecipacao {

// How a column prints its value.
enum class Regra {
    Simples,  // the value's own text
    Soma,     // FormataValor, and added to the column's index of every total set
    Formata,  // FormataValor only
};

struct ColunaAnt {
    QString titulo;
    QString campo;         // empty when calcula gives the value
    double esquerda = 0;   // mm
    double largura = 0;    // mm
    report::Align alinhamento = report::Align::Left;
    Regra regra = Regra::Simples;
    int indice = -1;       // Soma: the index in each total set
    report::ValueHandler calcula;  // the value, computed from the row
    report::TextHandler texto;     // the printed text, when it is not the value's
};

// Total name of one index of a set ("A", "B", ...): "A3".
QString NomeTotal(const QString& conjunto, int indice);

// Headings (wrapped inside their width) in the column header, under an
// optional caption band already there; fields in the detail band. A Soma
// column adds its value to its index of every set in conjuntos.
void MontaColunasAnt(report::Layout& l, const std::vector<ColunaAnt>& colunas, const QStringList& conjuntos,
                     double topoTitulos, const report::FontSpec& fonteTitulo, const report::FontSpec& fonteDados,
                     double alturaDetalhe);
// Declares the totals of one set for every Soma column.
void DeclaraTotais(report::Layout& l, const std::vector<ColunaAnt>& colunas, const QString& conjunto,
                   report::Scope escopo, int nivel = 0);
// The totals of one set under their Soma columns, formatted; printIf, when
// given, decides at every print whether they show.
void LinhaTotais(report::Band& b, const std::vector<ColunaAnt>& colunas, const QString& conjunto, double topo,
                 const report::FontSpec& fonte, report::BandCondition printIf = {});

// "NOME:", "INSC.EST.:", "CNPJ:" and, when asked, "ENDEREÇO:" of the current
// service, from x on. Returns the height used (mm).
double BlocoContribuinteAnt(report::Band& b, double x, double topo, double largura, bool comEndereco);

// An amount of the row: an empty value is 0; a text that is no number stops
// the report (report::Error).
fb::Decimal ValorExato(const report::PrintContext& c, const QString& coluna);
fb::Decimal Subtrai(fb::Decimal a, fb::Decimal b);
fb::Value ValorDe(fb::Decimal d);
// The decimal at two places, rounded half away from zero.
fb::Decimal DuasCasas(fb::Decimal d);
// FormataValor of an exact amount.
QString Formata(fb::Decimal d);

// Year of a date text; a text that is no date gives -1 and is listed in the
// report's diagnostics instead of stopping it.
int AnoDaDataRel(const report::PrintContext& c, const QString& data);
// "mm/yyyy" of a date text, by the same rules.
QString MesAnoRel(const report::PrintContext& c, const QString& data);

// Reads the note of the row's V_CODIGONOTA into nota through the audit
// query module; a note that is not there leaves an empty record.
void LeNotaDaLinha(const report::PrintContext& c, TInfCadNotaEnt& nota);

// The text between double quotes, as the footnotes quote report titles.
QString Aspas(const QString& texto);

}  // namespace relatorios::antecipacao
