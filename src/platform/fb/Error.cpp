/*
 * Turns the client library's failures into Error exceptions and tells apart the refusals that
 * callers react to. detail::rethrow reads the status vector for the code, the SQLSTATE and the
 * text, and counts cancels for the calling thread. The predicates then judge an Error by its code
 * and, where that is gds::random, by the opening words of its message.
 */
#include "fb/Error.h"

#include "fb/Api.h"
#include "text/Cp1252.h"

#include <QStringDecoder>

namespace fb {

Error::Error(const QString& message, long gdsCode, const QString& sql, const QString& sqlState)
    : std::runtime_error(message.toStdString()), message_(message), gdsCode_(gdsCode), sql_(sql), sqlState_(sqlState) {}

bool PreparedOnChangedIndex(const Error& e) {
    // The code gds::random alone proves nothing, so the text decides. rethrow appends its context
    // after the engine's words, which keeps a test on the start of the message valid.
    return e.gdsCode() == gds::obsolete_metadata ||
           (e.gdsCode() == gds::random && e.message().startsWith(QLatin1String("index unexpectedly deleted")));
}

bool HeldByAnother(const Error& e) {
    const long g = e.gdsCode();
    return g == gds::lock_conflict || g == gds::deadlock || g == gds::unique_key_violation ||
           g == gds::duplicate_in_unique_index;
}

bool ErasedWhileWaiting(const Error& e) {
    return e.gdsCode() == gds::random && e.message().startsWith(QLatin1String("cannot update erased record"));
}

namespace {
thread_local unsigned long long cancelledStatements = 0;
}  // namespace

unsigned long long CancelledOnThisThread() { return cancelledStatements; }

namespace detail {

Firebird::IMaster* master() {
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil* util() { return master()->getUtilInterface(); }

QString statusText(const Firebird::IStatus* st) {
    char buf[4096];
    util()->formatStatus(buf, sizeof buf, const_cast<Firebird::IStatus*>(st));
    QByteArray bytes(buf);
    // Messages are ASCII, but values quoted in them come in the connection's
    // code page.
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString utf = decoder(bytes);
    if (!decoder.hasError()) return utf;
    // A Windows-1252 byte such as 0xE3 followed by a plain letter is not valid UTF-8, so the
    // decoder reports an error and the untouched bytes are decoded again here.
    return text::Cp1252::decode(bytes);
}

void rethrow(const Firebird::FbException& e, const QString& sql, const QString& context) {
    const Firebird::IStatus* st = e.getStatus();
    long code = 0;
    const intptr_t* v = st->getErrors();
    // A vector that does not open with isc_arg_gds leaves the code 0.
    if (v && v[0] == isc_arg_gds) code = long(v[1]);
    if (code == gds::cancelled) ++cancelledStatements;
    char state[6] = {0};
    fb_sqlstate(state, v);
    QString msg = statusText(st);
    if (!context.isEmpty()) msg += QStringLiteral("\n") + context;
    throw Error(msg, code, sql, QString::fromLatin1(state));
}

}  // namespace detail
}  // namespace fb
