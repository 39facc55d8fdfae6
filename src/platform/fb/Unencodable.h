#pragma once

// Texts the connection's code page cannot hold. Every text a statement sends
// (its SQL and its text parameters) goes through ConnectionText: a character
// Windows-1252 has no byte for is refused there, named with what holds it,
// before anything runs, so that no path stores "?" in its place without a
// word. A caller that means the replacement (and tells its user) says so.
//
// A refusal names the field a text fills or is searched in, as the
// statement's own text says it (an INSERT's column list, an UPDATE's SET, a
// comparison of a WHERE); a parameter the text does not tie to a field by
// its name; and it says "seria gravado" only of a text the statement writes.

#include <QByteArray>
#include <QString>

#include <vector>

namespace fb {

class Query;

// What holds a text a statement sends, and what the statement does with it.
struct TextPlace {
    enum class Kind { Statement, Column, Parameter };
    enum class Use {
        Written,   // stored: an INSERT's or an UPDATE's value, the text of a statement that writes
        Searched,  // compared with what is stored: a WHERE's value
        Sent,      // anything else (a function's argument, the text of a SELECT)
    };
    Kind kind = Kind::Statement;
    // The field's or the parameter's name (a parameter's place, 1 on, when
    // it has none).
    QString name;
    Use use = Use::Written;
};

// Where the statement itself begins: past the blanks and comments (-- to
// the end of the line, /* ... */) that come before it.
qsizetype StatementStart(const QString& sql);
// The text of a statement as a whole: written for a statement that writes,
// sent for a SELECT or a DELETE.
TextPlace StatementPlace(const QString& sql);
// One place per parameter marker ("?") of the statement, in order: the
// field it fills or is compared with, as a column place, and its use; a
// marker the text ties to no field is a parameter place without a name,
// for the caller to name.
std::vector<TextPlace> ParameterPlaces(const QString& sql);

// A text as the connection takes it: UTF-8 on a UTF8 connection, else the
// Windows code page. A character that code page cannot hold raises an Error
// (UnencodableRefusal's words, with the statement's text) unless `replace`
// is set: then it goes as "?".
QByteArray ConnectionText(const QString& text, bool utf8, bool replace, const TextPlace& place, const QString& sql);

// The refusal of the characters of text the code page cannot hold (each
// once, in order, between double quotes), empty when it holds them all:
//   written:  o banco de dados não guarda o caractere "Ω" do campo NOME (seria gravado como "?")
//   searched: o caractere "Ω" não pode ser buscado no campo NOME: o banco de dados não o guarda
//   sent:     o banco de dados não guarda o caractere "Ω" do parâmetro VALOR
QString UnencodableRefusal(const QString& text, const TextPlace& place);
// The written refusal for a caller that checks before it writes and names
// the place itself (`where`: "do nome da pasta X").
QString UnencodableRefusal(const QString& text, const QString& where);

// A query whose SQL text and text parameters may carry characters the code
// page cannot hold, sent as "?"; off unless set. A forward-only copy of the
// query keeps the setting.
void SetReplaceUnencodable(Query& q, bool on);
bool ReplaceUnencodable(const Query& q);

}  // namespace fb
