#include "fb/Unencodable.h"

#include "fb/Error.h"
#include "text/Cp1252.h"

#include <QList>

#include <mutex>
#include <set>

namespace fb {

namespace {

std::mutex trava;

std::set<const Query*>& queriesQueTrocam() {
    static std::set<const Query*> s;
    return s;
}

}  // namespace

QString UnencodableRefusal(const QString& text, const QString& where) {
    const QString fora = text::Cp1252::unencodable(text);
    if (fora.isEmpty()) return {};
    const bool um = fora.toUcs4().size() == 1;
    return (um ? QStringLiteral("o banco de dados não guarda o caractere ")
               : QStringLiteral("o banco de dados não guarda os caracteres ")) +
           text::Cp1252::unencodableQuoted(fora) + QLatin1Char(' ') + where +
           (um ? QStringLiteral(" (seria gravado como \"?\")") : QStringLiteral(" (seriam gravados como \"?\")"));
}

QByteArray ConnectionText(const QString& text, bool utf8, bool replace, const QString& where, const QString& sql) {
    if (utf8) return text.toUtf8();
    int trocados = 0;
    QByteArray bytes = text::Cp1252::encode(text, &trocados);
    if (trocados == 0 || replace) return bytes;
    throw Error(UnencodableRefusal(text, where), 0, sql);
}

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
