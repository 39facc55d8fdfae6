/*
 * Finds where a text enters an SQL statement and refuses, with a Portuguese message, characters
 * that code page 1252 cannot hold. Tokens splits the statement, and Places reads those tokens to
 * give each ? marker a TextPlace: the column or bare parameter it belongs to, and whether it is
 * written, searched or just sent. StatementPlace does the same for the statement's own text,
 * judging by its first word. ConnectionText turns a text into bytes and, where replacement is not
 * allowed, throws an Error worded by UnencodableRefusal from the place it was given. Apart from
 * this, a mutex-guarded set remembers which queries accept replacement; ConnectionText does not
 * read it but takes the choice as an argument.
 */
#include "fb/Unencodable.h"

#include "fb/Error.h"
#include "text/Cp1252.h"

#include <QList>
#include <QSet>

#include <mutex>
#include <set>

namespace fb {

namespace {

// Guards the set below. SetReplaceUnencodable and ReplaceUnencodable both hold it for their whole
// body, so queries may be used from several threads.
std::mutex trava;

// Call with trava held: the reference returned has no lock of its own. The set owns nothing and
// uses the addresses as mere keys, without reading the queries behind them; an entry stays until
// SetReplaceUnencodable is called with false for that address.
std::set<const Query*>& queriesQueTrocam() {
    static std::set<const Query*> s;
    return s;
}

// ---- the statement's text, as far as a refusal needs it: words, quoted
// names, literals, parameter markers and signs, comments left out.

struct Token {
    enum Kind { Word, Quoted, Literal, Marker, Sign };
    Kind kind;
    QString text;  // a word upper case, a quoted name as it stands
};

// Single pass over the text, where each branch must move i forward or the loop would not end.
// Because comments are dropped and quoted text becomes one token, a ? inside either is not taken
// for a parameter, which keeps the markers in step with the real parameters.
std::vector<Token> Tokens(const QString& sql) {
    std::vector<Token> out;
    const qsizetype n = sql.size();
    // Reads quoted text from the opening quote at i and returns the position after the closing
    // one, with the content. A doubled quote stands for one: 'D''A' gives D'A. If the quote is not
    // closed, the content runs to the end and the position returned is n + 1, which ends the outer
    // loop.
    const auto closing = [&](qsizetype i, QChar q) {
        qsizetype j = i + 1;
        QString inner;
        while (j < n) {
            if (sql[j] == q) {
                if (j + 1 < n && sql[j + 1] == q) {
                    inner += q;
                    j += 2;
                    continue;
                }
                break;
            }
            inner += sql[j++];
        }
        return std::make_pair(j + 1, inner);
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            // A line comment without a line break, or a block comment without its end, swallows
            // the rest of the statement.
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end + 1;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            auto [fim, dentro] = closing(i, c);
            out.push_back({c == QLatin1Char('"') ? Token::Quoted : Token::Literal, dentro});
            i = fim;
        } else if (c == QLatin1Char('?')) {
            out.push_back({Token::Marker, QStringLiteral("?")});
            ++i;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            // The $ is accepted after the first character, so a system name such as RDB$DB_KEY
            // stays one word.
            qsizetype j = i;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_') || sql[j] == QLatin1Char('$'))) ++j;
            out.push_back({Token::Word, sql.mid(i, j - i).toUpper()});
            i = j;
        } else if (c.isDigit()) {
            qsizetype j = i;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('.'))) ++j;
            out.push_back({Token::Literal, sql.mid(i, j - i)});
            i = j;
        } else {
            // Two-character signs are tried before single ones. Otherwise <= would come out as <
            // and =, and || as two signs that Arithmetic does not recognise. At the last character
            // mid gives just one, which matches no pair.
            static const QStringList pares{QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("^="),
                                           QStringLiteral("~="), QStringLiteral("<="), QStringLiteral(">="),
                                           QStringLiteral("!<"), QStringLiteral("!>"), QStringLiteral("||")};
            const QString dois = sql.mid(i, 2);
            if (pares.contains(dois)) {
                out.push_back({Token::Sign, dois});
                i += 2;
            } else {
                out.push_back({Token::Sign, QString(c)});
                ++i;
            }
        }
    }
    return out;
}

// Words of the language that never name a field.
bool Keyword(const QString& w) {
    static const QSet<QString> palavras{
        "SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "NULL", "IS", "IN", "LIKE", "CONTAINING", "STARTING",
        "WITH", "SIMILAR", "TO", "BETWEEN", "AS", "CASE", "WHEN", "THEN", "ELSE", "END", "DISTINCT", "ALL",
        "ANY", "SOME", "EXISTS", "SET", "VALUES", "INTO", "UPDATE", "INSERT", "DELETE", "MATCHING", "RETURNING",
        "ORDER", "BY", "GROUP", "HAVING", "PLAN", "ROWS", "FIRST", "SKIP", "UNION", "JOIN", "LEFT", "RIGHT",
        "INNER", "OUTER", "FULL", "ON", "USING", "BOTH", "LEADING", "TRAILING", "FOR", "COLLATE", "CHARACTER",
        "CHAR", "VARCHAR", "INTEGER", "INT", "SMALLINT", "BIGINT", "NUMERIC", "DECIMAL", "DATE", "TIME",
        "TIMESTAMP", "BLOB", "DOUBLE", "PRECISION", "FLOAT", "TRUE", "FALSE", "UNKNOWN", "CURRENT_DATE",
        "CURRENT_TIME", "CURRENT_TIMESTAMP", "ESCAPE", "SUB_TYPE"};
    return palavras.contains(w);
}

// Works out the place of each marker of one statement. It is built for one text and asked once
// through Find; markers_, places_ and done_ run in parallel, one entry per marker in the order
// they appear in the statement.
class Places {
public:
    explicit Places(const QString& sql) : t_(Tokens(sql)) {
        for (size_t k = 0; k < t_.size(); ++k)
            if (t_[k].kind == Token::Marker) markers_.push_back(k);
        // The answer for a marker that no rule below recognises: a parameter without a name,
        // merely sent. Callers that want a name in the message have to supply it.
        places_.assign(markers_.size(), TextPlace{TextPlace::Kind::Parameter, QString(), TextPlace::Use::Sent});
        done_.assign(markers_.size(), false);
    }

    std::vector<TextPlace> Find() {
        // UPDATE OR INSERT has to be tested before plain UPDATE, since it carries a column list
        // and VALUES instead of SET. The written markers are also settled before Compared runs: in
        // SET A = ? the sign looks like a comparison, and done_ is what keeps A from being
        // reported as searched.
        if (IsWord(0, "INSERT")) Values(1);
        else if (IsWord(0, "UPDATE") && IsWord(1, "OR") && IsWord(2, "INSERT")) Values(3);
        else if (IsWord(0, "UPDATE")) Sets();
        for (size_t m = 0; m < markers_.size(); ++m)
            if (!done_[m]) Compared(m);
        return places_;
    }

private:
    std::vector<Token> t_;
    std::vector<size_t> markers_;
    std::vector<TextPlace> places_;
    std::vector<bool> done_;

    // The bound check comes first, so callers may look past the end. They may also pass o - 1 with
    // o at 0: it wraps to the largest size_t and the answer is false.
    bool IsWord(size_t k, const char* w) const {
        return k < t_.size() && t_[k].kind == Token::Word && t_[k].text == QLatin1String(w);
    }
    bool IsSign(size_t k, const char* s) const {
        return k < t_.size() && t_[k].kind == Token::Sign && t_[k].text == QLatin1String(s);
    }
    // A quoted token counts as a name even when it spells a keyword: "DATE" is a name, bare DATE
    // is not.
    bool IsName(size_t k) const {
        return k < t_.size() && (t_[k].kind == Token::Quoted || (t_[k].kind == Token::Word && !Keyword(t_[k].text)));
    }
    // Takes the index of a token, not of a marker, and records the place of the marker standing
    // there. An empty column keeps the kind Parameter but still records the use, so the message
    // can say written or searched without naming a field.
    void Fill(size_t token, const QString& column, TextPlace::Use use) {
        for (size_t m = 0; m < markers_.size(); ++m) {
            if (markers_[m] != token) continue;
            places_[m] = column.isEmpty() ? TextPlace{TextPlace::Kind::Parameter, QString(), use}
                                          : TextPlace{TextPlace::Kind::Column, column, use};
            done_[m] = true;
        }
    }

    // INSERT INTO T (A, B) VALUES (?, ?): each value's column, from k (INTO).
    void Values(size_t k) {
        if (!IsWord(k, "INTO") || !IsName(k + 1)) return;
        k += 2;
        QStringList colunas;
        if (IsSign(k, "(")) {
            for (++k; k < t_.size() && !IsSign(k, ")"); ++k)
                if (IsName(k)) colunas << t_[k].text;
            ++k;
        }
        if (!IsWord(k, "VALUES") || !IsSign(k + 1, "(")) return;
        // fundo is the parenthesis depth, 1 inside the VALUES list itself, and only a comma at
        // that depth moves to the next column. With (A, B) VALUES (COALESCE(?, 0), ?), the first
        // marker is at depth 2 and belongs to A; the comma before 0 is ignored, the next one moves
        // to B. Without a column list the markers are written but unnamed.
        int fundo = 0;
        int coluna = 0;
        for (k += 1; k < t_.size(); ++k) {
            if (IsSign(k, "(") && IsWord(k + 1, "SELECT")) k = Closing(k);  // its markers are searched
            else if (IsSign(k, "(")) ++fundo;
            else if (IsSign(k, ")") && --fundo == 0) return;
            else if (fundo == 1 && IsSign(k, ",")) ++coluna;
            else if (t_[k].kind == Token::Marker)
                Fill(k, coluna < colunas.size() ? colunas[coluna] : QString(), TextPlace::Use::Written);
        }
    }

    // UPDATE T SET A = ?, B = ? WHERE ...: each value's column.
    void Sets() {
        // For UPDATE T SET A = ?, B = (SELECT C FROM U WHERE D = ?) WHERE ID = ?, the first marker
        // is written to A. The subquery is jumped over and WHERE ends the scan, so the other two
        // are left to Compared, which finds them searched in D and ID. If there is no SET, k ends
        // past the tokens and nothing is filled.
        size_t k = 1;
        while (k < t_.size() && !IsWord(k, "SET")) ++k;
        ++k;
        while (k < t_.size()) {
            // A column, perhaps under the table's alias.
            if (IsName(k) && IsSign(k + 1, ".")) k += 2;
            if (!IsName(k) || !IsSign(k + 1, "=")) return;
            const QString coluna = t_[k].text;
            int fundo = 0;
            for (k += 2; k < t_.size(); ++k) {
                if (IsSign(k, "(") && IsWord(k + 1, "SELECT")) k = Closing(k);  // its markers are searched
                else if (IsSign(k, "(")) ++fundo;
                else if (IsSign(k, ")")) --fundo;
                else if (fundo == 0 && IsSign(k, ",")) break;
                else if (fundo == 0 && (IsWord(k, "WHERE") || IsWord(k, "RETURNING") || IsWord(k, "ROWS") ||
                                        IsWord(k, "PLAN") || IsWord(k, "ORDER")))
                    return;
                else if (t_[k].kind == Token::Marker)
                    Fill(k, coluna, TextPlace::Use::Written);
            }
            ++k;
        }
    }

    // The field named in the tokens from..to (an operand: a column, or a
    // function of one, UPPER(NOME)): the first name that is neither a
    // function nor an alias.
    QString FieldIn(size_t from, size_t to) const {
        // A name before ( is a function and one before . an alias, so UPPER(T.NOME) gives NOME.
        for (size_t k = from; k <= to && k < t_.size(); ++k)
            if (IsName(k) && !IsSign(k + 1, "(") && !IsSign(k + 1, ".")) return t_[k].text;
        return {};
    }
    // The token opening the parenthesis that closes at k.
    size_t Opening(size_t k) const {
        int fundo = 0;
        // Counts down with j-- in the condition because size_t has no negative values; token 0 is
        // still examined.
        for (size_t j = k + 1; j-- > 0;) {
            if (IsSign(j, ")")) ++fundo;
            else if (IsSign(j, "(") && --fundo == 0) return j;
        }
        return 0;
    }
    // The token closing the parenthesis that opens at k.
    size_t Closing(size_t k) const {
        int fundo = 0;
        for (size_t j = k; j < t_.size(); ++j) {
            if (IsSign(j, "(")) ++fundo;
            else if (IsSign(j, ")") && --fundo == 0) return j;
        }
        // Without a matching parenthesis the result is past the last token, so the callers' loops
        // stop there.
        return t_.size();
    }
    // A sign that makes a field part of an expression ('x' || ID): no
    // field is then compared.
    bool Arithmetic(size_t k) const {
        return IsSign(k, "||") || IsSign(k, "+") || IsSign(k, "-") || IsSign(k, "*") || IsSign(k, "/");
    }
    // The operand that ends at k, read backwards: its field.
    QString OperandBefore(size_t k) const {
        QString campo;
        // inicio moves back to the first token of the operand, over the function's name or the
        // alias, so that the sign before the whole operand can be checked. In 'x' || UPPER(NOME) =
        // ?, it ends on UPPER, the || before it is seen, and no field is named.
        size_t inicio = k;
        if (IsSign(k, ")")) {
            inicio = Opening(k);
            campo = FieldIn(inicio, k);
            if (inicio > 0 && t_[inicio - 1].kind == Token::Word) --inicio;  // the function's name
        } else if (IsName(k)) {
            campo = t_[k].text;
            if (k >= 2 && IsSign(k - 1, ".") && IsName(k - 2)) inicio = k - 2;
        }
        return inicio > 0 && Arithmetic(inicio - 1) ? QString() : campo;
    }
    // The operand that starts at k: its field.
    QString OperandAfter(size_t k) const {
        // Mirror of OperandBefore: fim is the operand's last token, and an arithmetic sign after
        // it leaves the field empty, as in ? = NOME || 'x'.
        if (IsName(k) && IsSign(k + 1, ".")) k += 2;
        QString campo;
        size_t fim = k;
        if (IsName(k) && IsSign(k + 1, "(")) {
            fim = Closing(k + 1);
            campo = FieldIn(k + 1, fim);
        } else if (IsName(k)) {
            campo = t_[k].text;
        }
        return Arithmetic(fim + 1) ? QString() : campo;
    }
    static bool Comparison(const QString& s) {
        static const QSet<QString> sinais{"=", "<>", "!=", "^=", "~=", "<", ">", "<=", ">=", "!<", "!>"};
        return sinais.contains(s);
    }

    // A marker compared with a field (NOME = ?, UPPER(NOME) LIKE UPPER(?),
    // NOME IN (?, ?), NOME STARTING WITH ?, ? = NOME): searched in it.
    void Compared(size_t m) {
        const size_t k = markers_[m];
        // Out of the lists and function calls that hold the marker.
        size_t s = k;
        bool lista = false;
        // Each turn steps out of one enclosing parenthesis, moving s to the function's name, so
        // nested calls are peeled off one by one. For UPPER(NOME) LIKE UPPER(?), s goes from the
        // marker to the second UPPER, and the token before it is LIKE. In an IN list s stops at
        // the parenthesis.
        while (s > 0 && (IsSign(s - 1, "(") || IsSign(s - 1, ","))) {
            size_t abre = s - 1;
            int fundo = 0;
            // Walks back to the parenthesis that holds the marker. fundo counts those closed on
            // the way, so in F(G(A), ? the pair of G is passed over and the one of F is found.
            for (; abre > 0; --abre) {
                if (IsSign(abre, ")")) ++fundo;
                else if (IsSign(abre, "(") && fundo-- == 0) break;
            }
            if (!IsSign(abre, "(") || abre == 0) break;
            if (IsWord(abre - 1, "IN")) {
                s = abre;
                lista = true;
                break;
            }
            if (t_[abre - 1].kind != Token::Word) break;
            s = abre - 1;
        }
        // The sign or the word before the operand.
        if (s > 0) {
            // o starts at the token before the operand and is moved back to the first token of the
            // comparison, so that o - 1 is the last token of the operand on the left.
            size_t o = s - 1;
            bool compara = false;
            if (t_[o].kind == Token::Sign && Comparison(t_[o].text)) {
                compara = true;
            } else if (lista || IsWord(o, "LIKE") || IsWord(o, "CONTAINING") || IsWord(o, "BETWEEN")) {
                compara = true;
            } else if ((IsWord(o, "WITH") && IsWord(o - 1, "STARTING")) || (IsWord(o, "TO") && IsWord(o - 1, "SIMILAR"))) {
                compara = true;
                --o;
            } else if (IsWord(o, "AND") && o >= 2 && IsWord(o - 2, "BETWEEN")) {
                // The second bound of NOME BETWEEN ? AND ?.
                compara = true;
                // Recognised when the first bound is a single token: in NOME BETWEEN ? AND ?, o
                // goes from AND back to BETWEEN, with NOME just before it.
                o -= 2;
            } else if (IsWord(o, "FROM") && IsWord(o - 1, "DISTINCT")) {
                // IS [NOT] DISTINCT FROM ?.
                compara = true;
                --o;
                // For NOME IS NOT DISTINCT FROM ?, o goes back over DISTINCT, NOT and IS in turn,
                // leaving NOME just before it.
                if (IsWord(o - 1, "NOT")) --o;
                if (IsWord(o - 1, "IS")) --o;
            }
            if (compara) {
                // Covers NOT LIKE, NOT IN, NOT BETWEEN and the like, where NOT stands between the
                // field and the operator.
                if (o > 0 && IsWord(o - 1, "NOT")) --o;
                Fill(k, o > 0 ? OperandBefore(o - 1) : QString(), TextPlace::Use::Searched);
                return;
            }
        }
        // The marker first: ? = NOME.
        if (s == k && k + 1 < t_.size() && t_[k + 1].kind == Token::Sign && Comparison(t_[k + 1].text))
            Fill(k, OperandAfter(k + 2), TextPlace::Use::Searched);
    }
};

}  // namespace

// Each turn skips blanks and then one comment, so any mix of the two before the first word is
// passed. Gives the size of the text when nothing else is in it.
qsizetype StatementStart(const QString& sql) {
    qsizetype i = 0;
    for (;;) {
        while (i < sql.size() && sql[i].isSpace()) ++i;
        if (sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? sql.size() : end + 1;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? sql.size() : end + 2;
        } else {
            return i;
        }
    }
}

TextPlace StatementPlace(const QString& sql) {
    // Its first word.
    const qsizetype i = StatementStart(sql);
    qsizetype j = i;
    while (j < sql.size() && sql[j].isLetter()) ++j;
    const QStringView palavra = QStringView(sql).mid(i, j - i);
    // SELECT, WITH and DELETE are treated as sent; any other first word, or none, counts as
    // written, which adds to the message how the characters would be stored.
    const bool le = palavra.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0 ||
                    palavra.compare(QLatin1String("WITH"), Qt::CaseInsensitive) == 0 ||
                    palavra.compare(QLatin1String("DELETE"), Qt::CaseInsensitive) == 0;
    return {TextPlace::Kind::Statement, QString(), le ? TextPlace::Use::Sent : TextPlace::Use::Written};
}

std::vector<TextPlace> ParameterPlaces(const QString& sql) { return Places(sql).Find(); }

QString UnencodableRefusal(const QString& text, const TextPlace& place) {
    const QString fora = text::Cp1252::unencodable(text);
    if (fora.isEmpty()) return {};
    // Counted in code points, not QChars: a character outside the basic plane takes two QChars but
    // must still get the singular wording.
    const bool um = fora.toUcs4().size() == 1;
    const QString quais = text::Cp1252::unencodableQuoted(fora);
    if (place.use == TextPlace::Use::Searched) {
        QString onde;
        switch (place.kind) {
            case TextPlace::Kind::Column: onde = QStringLiteral("no campo ") + place.name; break;
            case TextPlace::Kind::Parameter: onde = QStringLiteral("pelo parâmetro ") + place.name; break;
            case TextPlace::Kind::Statement: onde = QStringLiteral("pelo comando SQL"); break;
        }
        return (um ? QStringLiteral("o caractere ") : QStringLiteral("os caracteres ")) + quais +
               (um ? QStringLiteral(" não pode ser buscado ") : QStringLiteral(" não podem ser buscados ")) + onde +
               (um ? QStringLiteral(": o banco de dados não o guarda") : QStringLiteral(": o banco de dados não os guarda"));
    }
    QString de;
    switch (place.kind) {
        case TextPlace::Kind::Column: de = QStringLiteral("do campo ") + place.name; break;
        case TextPlace::Kind::Parameter: de = QStringLiteral("do parâmetro ") + place.name; break;
        case TextPlace::Kind::Statement: de = QStringLiteral("do comando SQL"); break;
    }
    // The written case shares its wording with the overload below, which expects the place already
    // with its preposition, such as "do campo NOME".
    if (place.use == TextPlace::Use::Written) return UnencodableRefusal(text, de);
    return (um ? QStringLiteral("o banco de dados não guarda o caractere ")
               : QStringLiteral("o banco de dados não guarda os caracteres ")) +
           quais + QLatin1Char(' ') + de;
}

QString UnencodableRefusal(const QString& text, const QString& where) {
    const QString fora = text::Cp1252::unencodable(text);
    if (fora.isEmpty()) return {};
    const bool um = fora.toUcs4().size() == 1;
    return (um ? QStringLiteral("o banco de dados não guarda o caractere ")
               : QStringLiteral("o banco de dados não guarda os caracteres ")) +
           text::Cp1252::unencodableQuoted(fora) + QLatin1Char(' ') + where +
           (um ? QStringLiteral(" (seria gravado como \"?\")") : QStringLiteral(" (seriam gravados como \"?\")"));
}

// A UTF-8 connection takes the text as it is, without refusal. Otherwise encode counts the
// characters it had to replace, and a count above zero is accepted only with replace set; if not,
// the Error carries the message for the place along with the statement.
QByteArray ConnectionText(const QString& text, bool utf8, bool replace, const TextPlace& place, const QString& sql) {
    if (utf8) return text.toUtf8();
    int trocados = 0;
    QByteArray bytes = text::Cp1252::encode(text, &trocados);
    if (trocados == 0 || replace) return bytes;
    throw Error(UnencodableRefusal(text, place), 0, sql);
}

// This is a switch, not a counter: turning it on twice and off once leaves it off. Turning off a
// query that was not in the set does nothing.
void SetReplaceUnencodable(Query& q, bool on) {
    const std::lock_guard<std::mutex> g(trava);
    if (on) queriesQueTrocam().insert(&q);
    else queriesQueTrocam().erase(&q);
}

bool ReplaceUnencodable(const Query& q) {
    const std::lock_guard<std::mutex> g(trava);
    return queriesQueTrocam().count(&q) > 0;
}

}  // namespace fb
