#pragma once

#include "fb/Database.h"
#include "fb/Value.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace fb {

// A statement (an INSERT, a savepoint, a one-row look-up) prepared once and
// run many times, its values written straight into the engine's message in the
// statement's own parameter types: no parameter parsing, no metadata built
// per run, no text of the statement built again. For loops that write many
// rows of one shape.
//
// Values by parameter type: a text parameter takes a text (in the
// connection's code page) or an exact number (written as the engine writes
// it, 12.50 as "12.50"); an integer or NUMERIC parameter takes an exact
// number or an integer, rescaled to the parameter's scale (rounded half away
// from zero); DOUBLE takes any number; DATE a date; TIME a time; TIMESTAMP a
// date and time (or a date: its midnight); a BLOB a text (text blobs, in the
// connection's code page) or bytes. A text parameter also takes bytes as
// they are (OCTETS columns). Any other pairing, a
// text longer than its parameter or a number beyond its parameter's range
// raises an Error before the statement runs; so does a character of a text
// (or of the statement) that the connection's code page cannot hold, named
// with its parameter, unless the caller sets ReplaceUnencodable.
class BoundCommand {
public:
    BoundCommand(Database& db, Transaction& tr, const QString& sql);
    ~BoundCommand();
    BoundCommand(const BoundCommand&) = delete;
    BoundCommand& operator=(const BoundCommand&) = delete;

    int ParamCount() const;
    // Characters of text parameters that the connection's code page cannot
    // hold go in as "?", for a caller that means it and says so.
    void setReplaceUnencodable(bool on);
    // The characters a text parameter holds; 0 for a parameter of another
    // type.
    int TextWidth(int i) const;
    // Runs the statement with one value per parameter.
    void Execute(const std::vector<Value>& values);
    // The same with the values where they already are: count pointers, one
    // per parameter, none of them null.
    void Execute(const Value* const* values, size_t count);
    // Runs a statement that gives rows (a SELECT, or EXECUTE PROCEDURE with
    // outputs) and returns the values of its first row, none when it gave
    // none. Integers come back as integers, NUMERIC as exact numbers, texts
    // as texts (CHAR without its padding); columns of other types raise.
    std::vector<Value> FirstRow(const std::vector<Value>& values);
    // Runs a SELECT and hands each of its rows to row as it is fetched, the
    // values as FirstRow gives them, in one vector the next row overwrites:
    // no row is kept. A statement without rows raises; so does a failure of
    // row, which closes the cursor first.
    void EachRow(const std::vector<Value>& values, const std::function<void(const std::vector<Value>&)>& row);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace fb
