#pragma once

// Writing of MVA codes into the unified entry items (COD_MVA of
// AB_ENT3_IT_NF): to chosen items by their keys, or to every item of chosen
// group rows. A run is one unit: all of its rows are written, or none when
// a statement fails (the failure is shown with its statement and raised).

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Tdmdbunif;
class Tdmarquivosapl;

namespace antecipunif {

// What a run writes: an MVA code, 0 (the items have no MVA) or, when empty,
// NULL (no code).
using ValorMva = std::optional<int>;

// A row of the grouping of unified items, as the grid shows it: empty texts
// for NULL.
struct GrupoNcm {
    QString ncm;
    QString uf;
    QString aliquota;
    QString ano;
};

// The items of the keys (whole numbers) get the value; returns the rows
// changed.
int GravaMvaItens(Tdmdbunif& dm, const QStringList& codigos, ValorMva valor);
// Every item that each group row counts gets the value; returns the rows
// changed (an item reached by two rows counts twice).
int GravaMvaGrupos(Tdmdbunif& dm, const QList<GrupoNcm>& grupos, ValorMva valor);

// The code typed for "Atribui": blanks at both ends are ignored; it must be a
// whole number that names a sub-item of the application's MVA register.
// Returns the code, or an empty value with the text to show in motivo.
std::optional<int> CodigoMvaDigitado(Tdmarquivosapl& apl, const QString& texto, QString& motivo);

}  // namespace antecipunif
