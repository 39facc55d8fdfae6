#pragma once

// The revenue codes of the application's DAEs carried into the audit
// database's revenue-code register, one rule for both audit register
// windows: every listed row (CODRECEITA, DESC_RECEITA) is checked first, then
// the new codes are written together in one transaction, or none.
//
// A row is left out, and named in the answer, when it has no code, a code
// the register's whole-number key cannot take, a code already registered
// (or listed before under another description), no description, or a
// description longer than the register's column.

#include <QStringList>

class Tdmarquivos;
namespace fb {
class Query;
}

namespace registros {

// Reads the listing from its first row; answers the lines naming the rows
// left out (empty when every row went in). A failure of the write leaves
// the register as it was.
QStringList TransfereReceitasZuf(Tdmarquivos& dm, fb::Query& origem);

}  // namespace registros
