/*
 * Cuts a script into statements in one pass over its characters, then runs them in order on a
 * single transaction. Split gathers text in cur until it meets the current terminator; its flush
 * step then either emits that text or, for a SET TERM, changes the terminator the rest of the scan
 * looks for. Execute walks the resulting list, turns COMMIT and ROLLBACK into calls on the
 * transaction and sends the other statements to the database.
 */
#include "fb/Script.h"

#include <QRegularExpression>

namespace fb {

QStringList Script::Split(const QString& src) {
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    auto flush = [&]() {
        QString s = cur.trimmed();
        cur.clear();
        if (s.isEmpty()) return;
        // With ";" current, "SET TERM ^ ;" arrives as "SET TERM ^" and makes "^" the terminator; a
        // later "SET TERM ; ^" puts ";" back.
        auto m = setTerm.match(s);
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        out << s;
    };
    qsizetype i = 0;
    const qsizetype n = src.size();
    while (i < n) {
        QChar c = src[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (src[j] == c) {
                    // A doubled quote stays inside the text, so 'a'';b' is one piece and its ";"
                    // ends nothing.
                    if (j + 1 < n && src[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            cur += src.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && src[i + 1] == QLatin1Char('-')) {
            qsizetype j = src.indexOf(QLatin1Char('\n'), i);
            if (j < 0) j = n;
            // The line break stays for the main loop, so the words around the comment remain
            // apart.
            if (!cur.trimmed().isEmpty()) cur += src.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && src[i + 1] == QLatin1Char('*')) {
            qsizetype j = src.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            if (!cur.trimmed().isEmpty()) cur += src.mid(i, j - i);
            i = j;
            continue;
        }
        if (src.mid(i, term.size()) == term) {
            flush();
            i += term.size();
            continue;
        }
        cur += c;
        ++i;
    }
    // The last statement may lack a terminator.
    flush();
    return out;
}

int Script::Execute(Database& db, const QString& script, Transaction* tr) {
    Transaction& t = tr ? *tr : db.DefaultTransaction();
    static const QRegularExpression commit(QStringLiteral("^COMMIT(\\s+WORK)?$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rollback(QStringLiteral("^ROLLBACK(\\s+WORK)?$"), QRegularExpression::CaseInsensitiveOption);
    int count = 0;
    for (const QString& stmt : Split(script)) {
        if (commit.match(stmt).hasMatch()) {
            t.CommitRetaining();
            continue;
        }
        if (rollback.match(stmt).hasMatch()) {
            t.RollbackRetaining();
            continue;
        }
        db.ExecuteImmediate(stmt, &t);
        t.CommitRetaining();
        ++count;
    }
    return count;
}

}  // namespace fb
