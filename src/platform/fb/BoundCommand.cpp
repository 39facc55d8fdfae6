/*
 * Runs one SQL statement in a given transaction: the text is prepared once, and each run writes
 * its values into a message buffer laid out as the engine described it. The constructor prepares,
 * and each running method calls prepare() again, which returns at once while the connection is
 * still the same one. Execute, FirstRow and EachRow then bind and run inside
 * runAgainOnChangedIndex, so a refused run can be repeated against a fresh statement. Rows come
 * back through a second buffer, from which ColumnValue builds the values. Engine exceptions are
 * turned into Error before they leave a run, and the retry relies on that.
 */
#include "fb/BoundCommand.h"

#include "fb/Api.h"
#include "fb/Unencodable.h"
#include "text/Cp1252.h"

#include <cstring>
#include <limits>

namespace fb {

using namespace Firebird;
using detail::Ref;
using detail::Status;

namespace {

constexpr unsigned kCharsetUtf8 = 4;

// An exact number as the engine writes a scaled integer as text: every
// decimal of its scale, a point, a minus sign in front.
QByteArray NumberText(int64_t value, int scale) {
    // Worked example: value -5 with scale -2 gives the digits "5", padded to "005", pointed to
    // "0.05" and signed to "-0.05".
    const bool negative = value < 0;
    // The magnitude as unsigned, so that the smallest int64 has one too.
    uint64_t m = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    QByteArray digits = QByteArray::number(static_cast<qulonglong>(m));
    const int decimals = -std::min(scale, 0);
    if (decimals > 0) {
        // Pads until one digit stands before the point: with 2 decimals a single digit gets 2 - 1
        // + 1 = 2 zeros. Without it the insert position below would be zero or negative.
        if (digits.size() <= decimals) digits.prepend(QByteArray(decimals - digits.size() + 1, '0'));
        digits.insert(digits.size() - decimals, '.');
    }
    if (negative) digits.prepend('-');
    return digits;
}

}  // namespace

// State shared by the public methods. All that prepare() fills (statement, metadata, parameter and
// column layouts, both buffers) describes one preparation and is replaced together, so no layout
// or buffer pointer may be kept across a call to prepare().
struct BoundCommand::Impl {
    Database& db;
    Transaction& tr;
    QString sql;
    // The connection the statement was prepared on: its handle and its
    // ordinal among the database's connections.
    IAttachment* preparedOn = nullptr;
    quint64 preparedOnNumber = 0;
    // The pointer alone proves nothing, since a new attachment may be allocated at the address of
    // a released one; the ordinal tells the two apart. A null stmt also counts as not prepared,
    // which is how a reset forces a new preparation.
    bool PreparedHere() const { return stmt && preparedOn == db.attachment() && preparedOnNumber == db.Attachments(); }
    Ref<IStatement> stmt;
    Ref<IMessageMetadata> meta;
    // Stays null for a statement without output columns; FirstRow and EachRow test this to refuse
    // such a statement.
    Ref<IMessageMetadata> outMeta;
    unsigned type = 0;
    // Where one output column lies in outBuffer: offset leads to its data, nullOffset to its
    // two-byte null flag. The type is kept without its nullable bit, so it compares directly with
    // the SQL_ constants.
    struct Column {
        unsigned type, length, offset, nullOffset;
        int scale;
    };
    std::vector<Column> columns;
    std::vector<unsigned char> outBuffer;
    struct Param {
        unsigned type, length, offset, nullOffset;
        int scale;
    };
    std::vector<Param> params;
    // The input message, reused by every run: bind() rewrites each null flag and each value that
    // isn't null.
    std::vector<unsigned char> buffer;
    bool utf8 = false;
    bool replace = false;
    // What each parameter fills or is compared with, as its refusal names it.
    std::vector<TextPlace> places;
    // The status of every run of the statement, cleared by each call.
    Status status;

    Impl(Database& d, Transaction& t, const QString& s) : db(d), tr(t), sql(s), places(ParameterPlaces(s)) {}

    // Does nothing while the statement still belongs to the current connection. Otherwise it drops
    // the old state and rebuilds it, recording the connection last, so a failed preparation leaves
    // no statement and the next call starts over.
    void prepare() {
        if (!db.Connected()) throw Error(QStringLiteral("Banco de dados não conectado"), 0, sql);
        if (PreparedHere()) return;
        stmt.reset();  // the statement of a connection that went away
        meta.reset();
        outMeta.reset();
        params.clear();
        columns.clear();
        // Decides the encoding in both directions: UTF-8 for such a connection, Windows-1252 for
        // the others when column text is decoded. It must be set before the statement text is
        // converted just below.
        utf8 = db.params().connectionCharset.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
        // Passes false rather than the replace setting: replacing characters the connection can't
        // hold applies to parameter values, not to the statement's own text.
        const QByteArray text = ConnectionText(sql, utf8, false, StatementPlace(sql), sql);
        Status st;
        try {
            stmt.reset(db.attachment()->prepare(&st, tr.handle(), unsigned(text.size()), text.constData(),
                                                unsigned(db.params().dialect), 0));
            Ref<IMessageMetadata> in(stmt->getInputMetadata(&st));
            const unsigned n = in->getCount(&st);
            if (n > 0) {
                // Every parameter nullable, in its own type.
                Ref<IMetadataBuilder> b(in->getBuilder(&st));
                // The low bit of an SQL type marks it nullable: SQL_LONG is 496 and becomes 497.
                // Without the bit a parameter the engine describes as not null could not be sent
                // as null.
                for (unsigned i = 0; i < n; ++i) b->setType(&st, i, in->getType(&st, i) | 1u);
                // Offsets are read from the rebuilt metadata, not from the original, because this
                // is the layout passed to the engine along with the buffer.
                meta.reset(b->getMetadata(&st));
                for (unsigned i = 0; i < n; ++i)
                    params.push_back({meta->getType(&st, i) & ~1u, meta->getLength(&st, i), meta->getOffset(&st, i),
                                      meta->getNullOffset(&st, i), meta->getScale(&st, i)});
                buffer.assign(meta->getMessageLength(&st), 0);
            }
            type = stmt->getType(&st);
            Ref<IMessageMetadata> out(stmt->getOutputMetadata(&st));
            const unsigned m = out->getCount(&st);
            if (m > 0) {
                // Ownership moves to the member only when there are columns; otherwise the local
                // reference is released and outMeta remains null.
                outMeta = std::move(out);
                for (unsigned i = 0; i < m; ++i)
                    columns.push_back({outMeta->getType(&st, i) & ~1u, outMeta->getLength(&st, i),
                                       outMeta->getOffset(&st, i), outMeta->getNullOffset(&st, i),
                                       outMeta->getScale(&st, i)});
                outBuffer.assign(outMeta->getMessageLength(&st), 0);
            }
        } catch (const FbException& e) {
            // Drops a statement whose metadata could not be read in full, so that PreparedHere()
            // is false and the half-filled lists are cleared by the next prepare().
            stmt.reset();
            detail::rethrow(e, sql);
        }
        preparedOn = db.attachment();
        preparedOnNumber = db.Attachments();
    }

    // Converts a text to the connection's bytes, passing along the place to name if a character
    // can't be encoded: the column it is tied to, or else its position counted from 1. The size
    // checks allow for places holding fewer entries than the statement has parameters.
    QByteArray paramText(const QString& s, int i) const {
        if (size_t(i) < places.size() && places[size_t(i)].kind == TextPlace::Kind::Column)
            return ConnectionText(s, utf8, replace, places[size_t(i)], sql);
        // A parameter the text ties to no field: by its place.
        TextPlace p{TextPlace::Kind::Parameter, QString::number(i + 1),
                    size_t(i) < places.size() ? places[size_t(i)].use : TextPlace::Use::Sent};
        return ConnectionText(s, utf8, replace, p, sql);
    }

    // Runs run (a binding of the values and a run of the statement); when
    // the engine refuses the statement for an index another connection
    // changed since it was prepared, and nothing of the run reached the
    // caller, prepares it again and runs it once more (the engine undid what
    // the refused run wrote).
    template <class F>
    auto runAgainOnChangedIndex(F run, const bool* handedOut = nullptr) {
        // run must do its own binding, because prepare() replaces the buffer and its layout, and
        // blobs made for the refused run are made anew. It must also throw Error, not FbException,
        // or the refusal is not caught here.
        try {
            return run();
        } catch (const Error& e) {
            if (!PreparedOnChangedIndex(e) || (handedOut && *handedOut)) throw;
            // Without this reset prepare() would see a statement of the current connection and
            // return without doing anything. The second run stands outside the try, so its failure
            // goes to the caller and there is no third.
            stmt.reset();
            prepare();
            return run();
        }
    }

    [[noreturn]] void refuse(int i, const QString& why) const {
        throw Error(QStringLiteral("Parâmetro %1: %2").arg(i + 1).arg(why), 0, sql);
    }

    // Stores a number as an integer of type T counted in units of the parameter's scale. 12.5 held
    // as {125, -1} for scale -2 is multiplied once by ten and stored as 1250. A double is refused,
    // as are texts and the other types.
    template <typename T>
    void putInteger(int i, unsigned char* p, const Value& v, int scale) {
        Decimal r;
        if (auto d = std::get_if<Decimal>(&v.storage())) r = *d;
        else if (auto n = std::get_if<int64_t>(&v.storage())) r = Decimal{*n, 0};
        else refuse(i, QStringLiteral("um número era esperado"));
        if (r.scale > scale) {
            for (int k = r.scale; k > scale; --k) {
                // Checked before multiplying, since signed overflow is undefined behaviour in C++.
                if (r.value > std::numeric_limits<int64_t>::max() / 10 || r.value < std::numeric_limits<int64_t>::min() / 10)
                    refuse(i, QStringLiteral("número fora do alcance"));
                r.value *= 10;
            }
        } else if (r.scale < scale) {
            r = r.rescaled(scale);
        }
        // The range is tested after scaling: 400 for a 16-bit parameter of scale -2 becomes 40000,
        // above 32767, and is refused.
        if (r.value < int64_t(std::numeric_limits<T>::min()) || r.value > int64_t(std::numeric_limits<T>::max()))
            refuse(i, QStringLiteral("número fora do alcance"));
        const T t = T(r.value);
        std::memcpy(p, &t, sizeof t);
    }

    static ISC_TIME Time(const QTime& t) {
        // The engine keeps ten-thousandths of a second.
        return detail::util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()),
                                          unsigned(t.msec() * 10));
    }

    // A new blob of the statement's transaction holding the bytes; it
    // belongs to the row only when the statement runs.
    ISC_QUAD putBlob(const QByteArray& bytes) {
        // Filled in by createBlob; these are the bytes that bind() puts in the message in place of
        // the content.
        ISC_QUAD id{};
        Status st;
        try {
            Ref<IBlob> blob(db.attachment()->createBlob(&st, tr.handle(), &id, 0, nullptr));
            const char* data = bytes.constData();
            qsizetype left = bytes.size();
            // Writes the content in segments, since one segment can't hold more than 65535 bytes:
            // 70000 bytes go as 32768, 32768 and 4464. Empty input writes none and gives an empty
            // blob, which is not the same as null.
            while (left > 0) {
                const unsigned chunk = unsigned(std::min<qsizetype>(left, 32768));
                blob->putSegment(&st, chunk, data);
                data += chunk;
                left -= chunk;
            }
            blob->close(&st);
            // A successful close has already given up the reference, so the Ref must not release
            // it again. If close throws, this line is skipped and the Ref releases the blob.
            blob.forget();
        } catch (const FbException& e) {
            detail::rethrow(e, sql);
        }
        return id;
    }

    // The values, one per parameter, the k-th given by valueAt(k).
    template <typename ValueAt>
    void bind(size_t count, ValueAt valueAt) {
        // Comes before any access, as both params[k] and valueAt(k) rely on the count being right.
        if (count != params.size())
            throw Error(QStringLiteral("Número de parâmetros não confere com o comando"), 0, sql);
        for (size_t k = 0; k < params.size(); ++k) {
            const int i = int(k);
            const Param& pr = params[k];
            const Value& v = valueAt(k);
            unsigned char* p = buffer.data() + pr.offset;
            // The engine's null flag is a 16-bit integer: -1 for null, 0 for a value. For a null
            // the data bytes are left as the previous run wrote them.
            const int16_t flag = v.isNull() ? -1 : 0;
            std::memcpy(buffer.data() + pr.nullOffset, &flag, 2);
            if (v.isNull()) continue;
            switch (pr.type) {
                // A varying text is a two-byte length followed by its bytes; a fixed text fills
                // its whole declared length, padded with blanks.
                case SQL_VARYING:
                case SQL_TEXT: {
                    // A text of ASCII characters alone is its own bytes in
                    // either character set: written straight into the message.
                    if (auto s = std::get_if<QString>(&v.storage()); s && unsigned(s->size()) <= pr.length) {
                        unsigned char* destino = pr.type == SQL_VARYING ? p + 2 : p;
                        const char16_t* c = reinterpret_cast<const char16_t*>(s->constData());
                        const qsizetype n = s->size();
                        qsizetype k = 0;
                        for (; k < n && c[k] < 0x80; ++k) destino[k] = static_cast<unsigned char>(c[k]);
                        // True only if the loop met no character beyond ASCII. For "José" it stops
                        // at k = 3, and the general path below writes the whole value again over
                        // those three bytes.
                        if (k == n) {
                            if (pr.type == SQL_VARYING) {
                                const uint16_t tamanho = uint16_t(n);
                                std::memcpy(p, &tamanho, 2);
                            } else {
                                std::memset(p + n, ' ', pr.length - unsigned(n));
                            }
                            break;
                        }
                    }
                    QByteArray bytes;
                    if (auto s = std::get_if<QString>(&v.storage())) bytes = paramText(*s, i);
                    else if (auto d = std::get_if<Decimal>(&v.storage())) bytes = NumberText(d->value, d->scale);
                    else if (auto n = std::get_if<int64_t>(&v.storage())) bytes = NumberText(*n, 0);
                    else if (auto b = std::get_if<QByteArray>(&v.storage())) bytes = *b;
                    else refuse(i, QStringLiteral("um texto era esperado"));
                    // The limit is in bytes after encoding: on a UTF-8 connection "é" counts as
                    // two.
                    if (unsigned(bytes.size()) > pr.length) refuse(i, QStringLiteral("texto longo demais"));
                    if (pr.type == SQL_VARYING) {
                        const uint16_t n = uint16_t(bytes.size());
                        std::memcpy(p, &n, 2);
                        std::memcpy(p + 2, bytes.constData(), n);
                    } else {
                        std::memset(p, ' ', pr.length);
                        std::memcpy(p, bytes.constData(), size_t(bytes.size()));
                    }
                    break;
                }
                case SQL_SHORT: putInteger<int16_t>(i, p, v, pr.scale); break;
                case SQL_LONG: putInteger<int32_t>(i, p, v, pr.scale); break;
                case SQL_INT64: putInteger<int64_t>(i, p, v, pr.scale); break;
                case SQL_DOUBLE:
                case SQL_FLOAT: {
                    // The floating parameter types are the ones that accept a double value; the
                    // integer and text cases refuse it.
                    double x = 0;
                    if (auto d = std::get_if<Decimal>(&v.storage())) x = d->toDouble();
                    else if (auto n = std::get_if<int64_t>(&v.storage())) x = double(*n);
                    else if (auto f = std::get_if<double>(&v.storage())) x = *f;
                    else refuse(i, QStringLiteral("um número era esperado"));
                    if (pr.type == SQL_DOUBLE) {
                        std::memcpy(p, &x, 8);
                    } else {
                        const float f = float(x);
                        std::memcpy(p, &f, 4);
                    }
                    break;
                }
                case SQL_TYPE_DATE: {
                    auto d = std::get_if<QDate>(&v.storage());
                    // get_if gives null for a value of another type, so a wrong type and an
                    // invalid date end in the same refusal.
                    if (!d || !d->isValid()) refuse(i, QStringLiteral("uma data era esperada"));
                    const ISC_DATE x =
                        detail::util()->encodeDate(unsigned(d->year()), unsigned(d->month()), unsigned(d->day()));
                    std::memcpy(p, &x, sizeof x);
                    break;
                }
                case SQL_TYPE_TIME: {
                    auto t = std::get_if<QTime>(&v.storage());
                    if (!t || !t->isValid()) refuse(i, QStringLiteral("uma hora era esperada"));
                    const ISC_TIME x = Time(*t);
                    std::memcpy(p, &x, sizeof x);
                    break;
                }
                case SQL_TIMESTAMP: {
                    // A date alone is its midnight.
                    QDateTime dt;
                    if (auto m = std::get_if<QDateTime>(&v.storage())) dt = *m;
                    else if (auto d = std::get_if<QDate>(&v.storage())) dt = QDateTime(*d, QTime(0, 0));
                    // dt starts out invalid and stays so when the value is neither a date-time nor
                    // a date, so this one test also refuses wrong types.
                    if (!dt.isValid()) refuse(i, QStringLiteral("uma data e hora era esperada"));
                    ISC_TIMESTAMP x;
                    const QDate d = dt.date();
                    x.timestamp_date =
                        detail::util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
                    x.timestamp_time = Time(dt.time());
                    std::memcpy(p, &x, sizeof x);
                    break;
                }
                case SQL_BLOB: {
                    // A text is converted to the connection's character set first, while a byte
                    // array is stored exactly as given.
                    QByteArray bytes;
                    if (auto s = std::get_if<QString>(&v.storage())) bytes = paramText(*s, i);
                    else if (auto b = std::get_if<QByteArray>(&v.storage())) bytes = *b;
                    else refuse(i, QStringLiteral("um texto ou bytes eram esperados"));
                    const ISC_QUAD id = putBlob(bytes);
                    std::memcpy(p, &id, sizeof id);
                    break;
                }
                default: refuse(i, QStringLiteral("tipo de parâmetro não suportado (%1)").arg(pr.type));
            }
        }
    }

    void bind(const std::vector<Value>& values) {
        bind(values.size(), [&values](size_t k) -> const Value& { return values[k]; });
    }

    void execute() {
        // The message must already be bound. The exception is translated inside the lambda, so
        // RunWaiting sees an Error rather than the engine's own exception. The count is raised in
        // here too, once for each time the lambda is called.
        tr.RunWaiting([this] {
            ++db.statementsRun_;
            try {
                // Outputs of an EXECUTE PROCEDURE are read and let go.
                stmt->execute(&status, tr.handle(), meta.get(), params.empty() ? nullptr : buffer.data(), outMeta.get(),
                              outMeta ? outBuffer.data() : nullptr);
            } catch (const FbException& e) {
                detail::rethrow(e, sql);
            }
        });
    }
};

namespace {

// A column of the fetched row into v, in place: a value of the type v
// already holds takes the new one without building another (the row of
// EachRow is overwritten column by column, row after row).
void ColumnValue(Value& v, const unsigned char* buffer, unsigned type, unsigned length, unsigned offset,
                 unsigned nullOffset, int scale, bool utf8, const QString& sql, int i) {
    Value::Storage& s = v.storage();
    int16_t flag = 0;
    std::memcpy(&flag, buffer + nullOffset, 2);
    if (flag) {
        s = std::monostate();
        return;
    }
    const unsigned char* p = buffer + offset;
    // Assigns into the string already held, if there is one; otherwise the storage changes its
    // alternative to a string.
    const auto texto = [&s](QString t) {
        if (QString* q = std::get_if<QString>(&s))
            *q = std::move(t);
        else
            s = std::move(t);
    };
    // A column with decimals becomes a Decimal with the raw integer and its scale, so 19.99
    // arrives as 1999 with scale -2; without decimals it stays a plain int64.
    const auto number = [&s, scale](int64_t x) {
        if (scale < 0)
            s = Decimal{x, scale};
        else
            s = x;
    };
    switch (type) {
        case SQL_VARYING: {
            uint16_t n = 0;
            std::memcpy(&n, p, 2);
            const char* t = reinterpret_cast<const char*>(p + 2);
            texto(utf8 ? QString::fromUtf8(t, n) : text::Cp1252::decode(t, n));
            return;
        }
        case SQL_TEXT: {
            // Fixed text arrives padded to its declared length, so trailing blanks are cut before
            // decoding. Blanks that were part of the value go as well, and a value of blanks alone
            // becomes an empty string.
            const char* t = reinterpret_cast<const char*>(p);
            qsizetype n = qsizetype(length);
            while (n > 0 && t[n - 1] == ' ') --n;
            texto(utf8 ? QString::fromUtf8(t, n) : text::Cp1252::decode(t, n));
            return;
        }
        case SQL_SHORT: {
            int16_t x;
            std::memcpy(&x, p, 2);
            number(x);
            return;
        }
        case SQL_LONG: {
            int32_t x;
            std::memcpy(&x, p, 4);
            number(x);
            return;
        }
        case SQL_INT64: {
            int64_t x;
            std::memcpy(&x, p, 8);
            number(x);
            return;
        }
        default: throw Error(QStringLiteral("Coluna %1: tipo não suportado (%2)").arg(i + 1).arg(type), 0, sql);
    }
}

}  // namespace

// Returns the first row, or an empty vector when the query finds none; further rows are not
// fetched. A statement that has outputs but is not a select, such as EXECUTE PROCEDURE, is
// executed without a cursor and its output message is taken as the row.
std::vector<Value> BoundCommand::FirstRow(const std::vector<Value>& values) {
    d_->prepare();
    Impl& d = *d_;
    if (!d.outMeta) throw Error(QStringLiteral("O comando não devolve linhas"), 0, d.sql);
    Status& st = d.status;
    bool got = false;
    d.runAgainOnChangedIndex([&] {
        d.bind(values);
        ++d.db.statementsRun_;
        try {
            unsigned char* in = d.params.empty() ? nullptr : d.buffer.data();
            if (d.type == isc_info_sql_stmt_select || d.type == isc_info_sql_stmt_select_for_upd) {
                Ref<IResultSet> rs(d.stmt->openCursor(&st, d.tr.handle(), d.meta.get(), in, d.outMeta.get(), 0));
                got = rs->fetchNext(&st, d.outBuffer.data()) == IStatus::RESULT_OK;
                rs->close(&st);
                // The successful close consumed the cursor's reference, as with a blob; releasing
                // it once more would be one release too many.
                rs.forget();
            } else {
                d.stmt->execute(&st, d.tr.handle(), d.meta.get(), in, d.outMeta.get(), d.outBuffer.data());
                got = true;
            }
        } catch (const FbException& e) {
            detail::rethrow(e, d.sql);
        }
    });
    std::vector<Value> row;
    if (!got) return row;
    // Decoded after the retry wrapper, so the columns and the buffer are those of the preparation
    // that succeeded.
    row.resize(d.columns.size());
    for (size_t i = 0; i < d.columns.size(); ++i) {
        const Impl::Column& c = d.columns[i];
        ColumnValue(row[i], d.outBuffer.data(), c.type, c.length, c.offset, c.nullOffset, c.scale, d.utf8, d.sql, int(i));
    }
    return row;
}

// Calls row for each row as it is fetched, without collecting them. The vector passed is the same
// one every time and is overwritten by the next row, so a callback that needs the values later
// must copy them. Statements that open no cursor are refused.
void BoundCommand::EachRow(const std::vector<Value>& values,
                           const std::function<void(const std::vector<Value>&)>& row) {
    d_->prepare();
    Impl& d = *d_;
    if (!d.outMeta || (d.type != isc_info_sql_stmt_select && d.type != isc_info_sql_stmt_select_for_upd))
        throw Error(QStringLiteral("O comando não devolve linhas"), 0, d.sql);
    Status& st = d.status;
    bool handedOut = false;
    d.runAgainOnChangedIndex([&] {
        d.bind(values);
        ++d.db.statementsRun_;
        std::vector<Value> linha(d.columns.size());
        Ref<IResultSet> rs;
        try {
            rs.reset(d.stmt->openCursor(&st, d.tr.handle(), d.meta.get(), d.params.empty() ? nullptr : d.buffer.data(),
                                        d.outMeta.get(), 0));
            while (rs->fetchNext(&st, d.outBuffer.data()) == IStatus::RESULT_OK) {
                for (size_t i = 0; i < d.columns.size(); ++i) {
                    const Impl::Column& c = d.columns[i];
                    ColumnValue(linha[i], d.outBuffer.data(), c.type, c.length, c.offset, c.nullOffset, c.scale, d.utf8,
                                d.sql, int(i));
                }
                // Set before the call, so that even an Error thrown by the callback on the first
                // row rules out a second run, which would deliver that row twice.
                handedOut = true;
                row(linha);
            }
            rs->close(&st);
            rs.forget();
        } catch (const FbException& e) {
            detail::rethrow(e, d.sql);
        }
    }, &handedOut);
}

BoundCommand::BoundCommand(Database& db, Transaction& tr, const QString& sql)
    : d_(std::make_unique<Impl>(db, tr, sql)) {
    d_->prepare();
}

BoundCommand::~BoundCommand() {
    // A statement whose connection is still the one it was prepared on is
    // freed there; otherwise only its reference goes.
    if (d_->db.Connected() && d_->PreparedHere()) {
        // Nothing may escape a destructor, so a failure to free is swallowed. In that case
        // forget() has not run, and the Ref still releases the statement when d_ is destroyed.
        try {
            Status st;
            d_->stmt->free(&st);
            d_->stmt.forget();
        } catch (const FbException&) {
        }
    }
}

int BoundCommand::ParamCount() const { return int(d_->params.size()); }

// Read at each conversion, so it takes effect from the next binding without a new preparation.
void BoundCommand::setReplaceUnencodable(bool on) { d_->replace = on; }

// Width in characters, or 0 for a parameter that isn't text. The engine reserves four bytes for
// each UTF-8 character, so a VARCHAR(10) reports 40 bytes and yields 10. An index out of range
// throws std::out_of_range.
int BoundCommand::TextWidth(int i) const {
    const Impl::Param& p = d_->params.at(size_t(i));
    if (p.type != SQL_VARYING && p.type != SQL_TEXT) return 0;
    return int(d_->utf8 ? p.length / 4 : p.length);
}

void BoundCommand::Execute(const std::vector<Value>& values) {
    d_->prepare();
    d_->runAgainOnChangedIndex([&] {
        d_->bind(values);
        d_->execute();
    });
}

// Takes pointers to values that live elsewhere and reads them without copying. They must be
// non-null and stay valid until the call returns, since a repeated run reads them again.
void BoundCommand::Execute(const Value* const* values, size_t count) {
    d_->prepare();
    d_->runAgainOnChangedIndex([&] {
        d_->bind(count, [values](size_t k) -> const Value& { return *values[k]; });
        d_->execute();
    });
}

}  // namespace fb
