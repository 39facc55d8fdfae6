#pragma once

// Texts the connection's code page cannot hold. Every text a statement sends
// (its SQL and its text parameters) goes through ConnectionText: a character
// Windows-1252 has no byte for is refused there, named with what holds it,
// before anything runs, so that no path stores "?" in its place without a
// word. A caller that means the replacement (and tells its user) says so.

#include <QByteArray>
#include <QString>

namespace fb {

class Query;

// A text as the connection takes it: UTF-8 on a UTF8 connection, else the
// Windows code page. A character that code page cannot hold raises an Error
// (UnencodableRefusal's words, with the statement's text) unless `replace`
// is set: then it goes as "?". `where` says what holds the text ("do
// parâmetro NOME", "do comando SQL").
QByteArray ConnectionText(const QString& text, bool utf8, bool replace, const QString& where, const QString& sql);

// "o banco de dados não guarda o caractere "Ω" do parâmetro NOME (seria
// gravado como "?")" (the characters each once, in order, between double
// quotes), for a caller that checks before it writes; empty when the code
// page holds every character.
QString UnencodableRefusal(const QString& text, const QString& where);

// A query whose SQL text and text parameters may carry characters the code
// page cannot hold, sent as "?"; off unless set. A forward-only copy of the
// query keeps the setting.
void SetReplaceUnencodable(Query& q, bool on);
bool ReplaceUnencodable(const Query& q);

}  // namespace fb
