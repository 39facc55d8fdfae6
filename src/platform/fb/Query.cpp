/*
 * Runs SQL through the engine's client interface and offers the result as rows read on demand,
 * navigated, filtered and edited in memory. Text with :NAME parameters is parsed into text with ?
 * marks, prepared, then bound and run; fetchRows brings the rows into store_. Two numberings run
 * through it all: a buffer row is a row's place in the order read, while visible_ lists the buffer
 * rows that pass the filter and cur_ is a place in that list. Edits lie over store_ in changed_,
 * patched_, extra_ and removed_. A forward-only query keeps just its current row.
 */
#include "fb/Query.h"

#include "fb/Api.h"
#include "fb/ColumnNames.h"
#include "fb/ReadOnly.h"
#include "fb/RowStore.h"
#include "fb/Unencodable.h"
#include "text/Cp1252.h"
#include "text/ValueText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>
#include <unordered_map>

using namespace Firebird;

namespace fb {

using detail::Ref;
using detail::Status;

namespace {

constexpr unsigned kCharsetNone = 0;
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;

// The engine stores exact decimals as scaled integers, so the scale tells the two apart: SQL_LONG
// with scale -2 is Numeric, with scale 0 Integer. Text in the OCTETS character set is raw bytes,
// and a BLOB is text only with subtype 1.
FieldType mapType(unsigned sqlType, int subType, int scale, unsigned charset) {
    switch (sqlType) {
        case SQL_TEXT:
        case SQL_VARYING:
            return charset == kCharsetOctets ? FieldType::Bytes : FieldType::String;
        case SQL_SHORT:
            return scale < 0 ? FieldType::Numeric : FieldType::Smallint;
        case SQL_LONG:
            return scale < 0 ? FieldType::Numeric : FieldType::Integer;
        case SQL_INT64:
            return scale < 0 ? FieldType::Numeric : FieldType::BigInt;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return FieldType::Float;
        case SQL_TYPE_DATE:
            return FieldType::Date;
        case SQL_TYPE_TIME:
            return FieldType::Time;
        case SQL_TIMESTAMP:
            return FieldType::Timestamp;
        case SQL_BLOB:
            return subType == 1 ? FieldType::Memo : FieldType::Blob;
        case SQL_BOOLEAN:
            return FieldType::Boolean;
        default:
            return FieldType::Unknown;
    }
}

bool startsWithDdl(const QString& sql) {
    static const QRegularExpression re(
        QStringLiteral("\\G(CREATE|ALTER|RECREATE|DROP|SET\\s+TERM|COMMENT|GRANT|REVOKE|DECLARE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // \G ties the match to the offset StatementStart gives, so a CREATE or DROP further along in
    // the text does not count.
    return re.match(sql, StatementStart(sql)).hasMatch();
}

QString decodeText(const char* p, qsizetype n, bool utf8) {
    if (utf8) return QString::fromUtf8(p, n);
    return text::Cp1252::decode(p, n);
}

QByteArray encodeText(const QString& s, bool utf8, bool replace, const TextPlace& where, const QString& sql) {
    return ConnectionText(s, utf8, replace, where, sql);
}

// What a refusal of a parameter's text calls it: the field the statement's
// text has it fill or be compared with, else its name, else its place.
TextPlace paramPlace(const std::vector<TextPlace>& places, const Param& p, unsigned pos) {
    // Only a place known to be a column is used as it stands. An unnamed parameter at position 2
    // with no column is called "3", as users count from one; its use is kept when the statement's
    // text told it.
    if (pos < places.size() && places[pos].kind == TextPlace::Kind::Column) return places[pos];
    return {TextPlace::Kind::Parameter, p.name.isEmpty() ? QString::number(pos + 1) : p.name,
            pos < places.size() ? places[pos].use : TextPlace::Use::Sent};
}

// Reads a whole BLOB into memory. The identity has meaning only to this attachment, and the
// transaction given must be active. Engine exceptions pass through, for the caller to turn into
// Error.
QByteArray readBlob(IAttachment* att, ITransaction* tra, const unsigned char* idBytes) {
    Status st;
    ISC_QUAD id;
    std::memcpy(&id, idBytes, sizeof id);
    Ref<IBlob> blob(att->openBlob(&st, tra, &id, 0, nullptr));
    QByteArray data;
    char chunk[32768];
    for (;;) {
        unsigned got = 0;
        const int rc = blob->getSegment(&st, sizeof chunk, chunk, &got);
        // RESULT_SEGMENT means the segment did not fit in the chunk and the rest follows in the
        // next call, so both results carry data to append. Any other result ends the reading.
        if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT) data.append(chunk, got);
        else break;
    }
    // A close that succeeds has already released the interface; forget drops the pointer so that
    // the Ref does not release it again.
    blob->close(&st);
    blob.forget();
    return data;
}

// The queries that read BLOBs on demand, each with the reader of its kept
// BLOB identities (set when it opens).
using BlobReaderFn = std::function<QByteArray(int bufferRow, int column)>;
std::mutex onDemandLock;
// Being in this map is what makes a query read its BLOBs on demand; an empty function means that
// the mode is on but the query has not run yet. The map is shared by the queries of all threads,
// so it is touched only with onDemandLock held.
std::unordered_map<const Query*, BlobReaderFn>& onDemandQueries() {
    static std::unordered_map<const Query*, BlobReaderFn> m;
    return m;
}
void registerBlobReader(const Query* q, BlobReaderFn fn) {
    const std::lock_guard<std::mutex> guard(onDemandLock);
    onDemandQueries()[q] = std::move(fn);
}
// The key is an address: an entry left behind by a destroyed query would apply to the next one
// created at the same place, and its reader would use a dead object.
void forgetOnDemand(const Query* q) {
    const std::lock_guard<std::mutex> guard(onDemandLock);
    onDemandQueries().erase(q);
}

// Rows a move forward fetches at once when it runs past the fetched rows;
// grids are told of them in one step.
constexpr int kFetchStep = 64;

}  // namespace

// Everything tied to one prepared statement.
struct Query::Stmt {
    Ref<IStatement> stmt;
    Ref<IMessageMetadata> inMeta;    // as the statement describes its inputs
    Ref<IMessageMetadata> outMeta;
    Ref<IMessageMetadata> boundMeta; // inputs as we send them
    // Type, length, character set and scale of each parameter, four numbers apiece, that boundMeta
    // was built for. While they repeat, the metadata and the input buffer serve the next run too.
    std::vector<int64_t> boundSignature;
    // One message each way, reused by every run and every fetch: what a fetch leaves in outBuf is
    // overwritten by the next, so store_ has to take it in before that.
    std::vector<unsigned char> inBuf, outBuf;
    unsigned type = 0;
    Ref<IResultSet> rs;              // the open cursor; released before the statement
    std::vector<TextPlace> places;   // of each parameter, as its refusal names it
};

// ---------------------------------------------------------------- Field

const QString& Field::FieldName() const { return Def().name; }
// Raises when the field has no column (index -1, as FindField returns for an unknown name), unlike
// value and IsNull, which take such a field for null.
const FieldDef& Field::Def() const { return q_->defs_.at(size_t(index_)); }

// A field holds no data, only its query, column and buffer row, so the value is looked up at each
// call. With no current row the buffer row is -1 and the value is null.
Value Field::value() const {
    if (row_ < 0 || index_ < 0) return Value();
    return q_->valueAt(row_, index_);
}

bool Field::IsNull() const { return row_ < 0 || index_ < 0 || q_->nullAt(row_, index_); }
QString Field::AsString() const { return value().toString(); }
// Narrowed from 64 bits to int; a BIGINT that may pass the range of int has to be read with
// AsInt64.
int Field::AsInteger() const { return int(value().toInt64()); }
int64_t Field::AsInt64() const { return value().toInt64(); }
double Field::AsFloat() const { return value().toDouble(); }
// A stored Decimal is returned with its own scale. Other values are converted: to the column's
// scale when it is Numeric, to no decimals otherwise, and a double to four decimals, since its
// column declares no scale.
Decimal Field::AsDecimal() const {
    int scale = Def().type == FieldType::Numeric ? Def().scale : 0;
    const Value v = value();
    if (auto d = std::get_if<Decimal>(&v.storage())) return *d;
    if (std::holds_alternative<double>(v.storage())) scale = -4;
    return v.toDecimal(scale);
}
QDate Field::AsDate() const { return value().toDate(); }
QTime Field::AsTime() const { return value().toTime(); }
QDateTime Field::AsDateTime() const { return value().toDateTime(); }
QByteArray Field::AsBytes() const { return value().toBytes(); }

bool Field::AsBoolean() const { return value().toBool(); }

// Numeric goes out as a double, so a caller that needs the exact decimal takes AsDecimal. Null is
// an invalid QVariant whatever the column's type, which is also what Locate compares with null.
QVariant Field::AsVariant() const {
    const Value v = value();
    if (v.isNull()) return {};
    switch (Def().type) {
        case FieldType::Smallint:
        case FieldType::Integer:
        case FieldType::BigInt:
            return QVariant::fromValue<qlonglong>(v.toInt64());
        case FieldType::Numeric:
        case FieldType::Float:
            return v.toDouble();
        case FieldType::Date:
            return v.toDate();
        case FieldType::Time:
            return v.toTime();
        case FieldType::Timestamp:
            return v.toDateTime();
        case FieldType::Blob:
        case FieldType::Bytes:
            return v.toBytes();
        case FieldType::Boolean:
            return v.toBool();
        default:
            return v.toString();
    }
}

// ---------------------------------------------------------------- Query

Query::Query(Database& db, Transaction* tr, QObject* parent)
    : DataSet(parent), db_(&db), tr_(tr ? tr : &db.DefaultTransaction()), store_(std::make_unique<detail::RowStore>()) {
    // The database keeps a pointer to the query from here until the destructor, unless
    // databaseGone comes first and leaves db_ null.
    db_->registerQuery(this);
}

Query::~Query() {
    // Done first: the registered reader captures this query and uses its store, so it must be out
    // of reach before anything of the query is taken down.
    forgetOnDemand(this);
    SetReplaceUnencodable(*this, false);
    releaseStatement();
    if (db_) db_->unregisterQuery(this);
}

// Closes first because an open cursor belongs to the transaction it was opened in. A null argument
// means the database's default transaction.
void Query::setTransaction(Transaction* tr) {
    Close();
    tr_ = tr ? tr : &db_->DefaultTransaction();
}

QStringList& Query::SQL() {
    // Callers edit the lines in place; the text is compared at the next run.
    if (active_) Close();
    // The flags are set before the caller edits, as the edit itself is not seen. Lines changed
    // through a reference kept from before the last parse or prepare go unnoticed: SQL() has to be
    // called again for each round of edits.
    paramsParsed_ = false;
    stmtDirty_ = true;
    return sql_;
}

void Query::setSql(const QString& sql) {
    Close();
    sql_ = sql.split(QLatin1Char('\n'));
    paramsParsed_ = false;
    stmtDirty_ = true;
}

// Leaves the query without a database: the rows already read can still be looked at, while Prepare
// refuses to run anything more.
void Query::databaseGone() {
    releaseStatement();
    db_ = nullptr;
}

void Query::releaseStatement() {
    // The cursor belongs to the statement, so it goes first.
    closeCursor();
    if (stmt_) {
        // Statements are freed by releasing their last reference; a failure to
        // free on a closing connection is of no interest.
        stmt_.reset();
    }
    // With no prepared text on record, the next Prepare cannot mistake the statement for one still
    // at hand.
    sqlPrepared_.clear();
}

// Turns the text into what the server takes. Each :NAME becomes a ?, params_ holds one entry per
// distinct name, and paramSlots_ says which entry each ? takes. For "A = :X OR B = :x" the server
// gets "A = ? OR B = ?", with one parameter and the slots 0 and 0.
void Query::parseParams() {
    // SQL() hands out the lines for editing and marks them dirty; until then
    // the parsed form stands.
    if (paramsParsed_) return;
    const QString src = sqlText();
    // Lines handed out but left as they were: the parsed form and the values given so far stand.
    if (sqlParsed_ == src && !sqlParsed_.isEmpty()) {
        paramsParsed_ = true;
        return;
    }
    std::vector<Param> old = std::move(params_);
    params_.clear();
    paramSlots_.clear();
    QString out;
    out.reserve(src.size());
    // DDL is copied through untouched, because the :NAMEs in the body of a procedure or trigger
    // are its own variables.
    const bool scan = ParamCheck && !startsWithDdl(src);
    // In an EXECUTE BLOCK only the header (up to its AS) takes parameters; a
    // :NAME in the body is one of the block's own variables.
    static const QRegularExpression blockStart(QStringLiteral("\\GEXECUTE\\s+BLOCK\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    const bool block = scan && blockStart.match(src, StatementStart(src)).hasMatch();
    bool blockBody = false;
    int depth = 0;
    auto findParam = [&](const QString& name) -> int {
        for (size_t i = 0; i < params_.size(); ++i)
            if (!name.isEmpty() && params_[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
        return -1;
    };
    for (qsizetype i = 0; i < src.size();) {
        QChar c = src[i];
        if (!scan) {
            out += c;
            ++i;
            continue;
        }
        // Quoted text is copied whole, so a colon or question mark in it is no parameter. A
        // doubled quote stays inside: in 'it''s :X' the literal ends at the last quote. One never
        // closed runs to the end of the text.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < src.size()) {
                if (src[j] == c) {
                    if (j + 1 < src.size() && src[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += src.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < src.size() && src[i + 1] == QLatin1Char('-')) {
            // Copied up to the line break, which the next turn of the loop copies, so that the
            // comment still ends where it did.
            qsizetype j = src.indexOf(QLatin1Char('\n'), i);
            if (j < 0) j = src.size();
            out += src.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < src.size() && src[i + 1] == QLatin1Char('*')) {
            qsizetype j = src.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? src.size() : j + 2;
            out += src.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('?')) {
            // Each ? is a parameter of its own, without a name: it is reached through Params(i),
            // and findParam never matches it with another.
            params_.push_back(Param{});
            paramSlots_.push_back(int(params_.size()) - 1);
            out += c;
            ++i;
        } else if (block && !blockBody && (c.isLetter() || c == QLatin1Char('_'))) {
            // Words of the header are taken whole, so an AS inside a longer name is not seen. Only
            // an AS outside parentheses ends the header: in "(A INTEGER = :P) RETURNS (B INTEGER)
            // AS BEGIN B = :A; END", P is a parameter and :A is left as it is.
            qsizetype j = i;
            while (j < src.size() && (src[j].isLetterOrNumber() || src[j] == QLatin1Char('_') || src[j] == QLatin1Char('$')))
                ++j;
            const QString word = src.mid(i, j - i);
            if (depth == 0 && word.compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0) blockBody = true;
            out += word;
            i = j;
        } else if (block && !blockBody && (c == QLatin1Char('(') || c == QLatin1Char(')'))) {
            depth += c == QLatin1Char('(') ? 1 : -1;
            out += c;
            ++i;
        } else if (!blockBody && c == QLatin1Char(':') && i + 1 < src.size() &&
                   (src[i + 1].isLetter() || src[i + 1] == QLatin1Char('_'))) {
            qsizetype j = i + 1;
            while (j < src.size() && (src[j].isLetterOrNumber() || src[j] == QLatin1Char('_') || src[j] == QLatin1Char('$')))
                ++j;
            QString name = src.mid(i + 1, j - i - 1);
            // Names match without regard to case; a repeated one adds a slot but no new parameter,
            // so setting it once fills each of its places.
            int idx = findParam(name);
            if (idx < 0) {
                Param p;
                p.name = name;
                params_.push_back(p);
                idx = int(params_.size()) - 1;
            }
            paramSlots_.push_back(idx);
            out += QLatin1Char('?');
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    // Values already given to parameters of the same name survive a re-parse.
    for (auto& p : params_)
        for (auto& o : old)
            if (!p.name.isEmpty() && p.name.compare(o.name, Qt::CaseInsensitive) == 0) p.value = o.value;
    // Two texts are kept: the converted one for the server and the source, which later calls
    // compare with to tell whether anything changed.
    sqlForServer_ = out;
    sqlParsed_ = src;
    paramsParsed_ = true;
}

// The reference points into params_, and a parse of changed text builds that list anew, so it must
// not be kept across a change of the SQL.
Param& Query::ParamByName(const QString& name) {
    parseParams();
    for (auto& p : params_)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return p;
    throw Error(QStringLiteral("Parâmetro não encontrado: ") + name, 0, sqlText());
}

// The server classifies the statement, so this needs a connection and may raise the statement's
// own errors, but runs nothing.
bool Query::IsDdl() {
    Prepare();
    return stmt_->type == isc_info_sql_stmt_ddl;
}

QString Query::Plan() {
    Prepare();
    Status st;
    try {
        const char* plano = stmt_->stmt->getPlan(&st, false);
        return plano ? QString::fromUtf8(plano).trimmed() : QString();
    } catch (const FbException& e) {
        detail::rethrow(e, sqlText());
    }
}

bool Query::HasParam(const QString& name) {
    parseParams();
    for (auto& p : params_)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Counts distinct parameters, not marks in the text: with :X used twice and then :Y, Y is number
// 1.
Param& Query::Params(int i) {
    parseParams();
    if (i < 0 || size_t(i) >= params_.size())
        throw Error(QStringLiteral("Parâmetro fora da faixa: %1").arg(i), 0, sqlText());
    return params_[size_t(i)];
}

int Query::ParamCount() {
    parseParams();
    return int(params_.size());
}

// Makes stmt_, defs_ and the parameters match the text. An untouched statement returns at once,
// one whose lines were handed out but read the same is kept, and only a changed text costs a trip
// to the server.
void Query::Prepare() {
    if (!db_ || !db_->Connected())
        throw Error(QStringLiteral("Banco de dados não conectado"), 0, sqlText());
    if (stmt_ && !stmtDirty_) return;
    const QString text = sqlText();
    if (stmt_ && sqlPrepared_ == text) {
        parseParams();
        stmtDirty_ = false;
        return;
    }
    releaseStatement();
    parseParams();
    const bool utf8 = db_->params().connectionCharset.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
    // The server's text is what gets encoded, while errors quote the text as the caller wrote it.
    const QByteArray bytes = encodeText(sqlForServer_, utf8, ReplaceUnencodable(*this), StatementPlace(sqlForServer_), text);
    Status st;
    // Built aside and moved into stmt_ only when all of it succeeded, so a failed prepare leaves
    // no half-described statement behind.
    auto s = std::make_unique<Stmt>();
    s->places = ParameterPlaces(sqlForServer_);
    try {
        s->stmt.reset(db_->attachment()->prepare(&st, tr_->handle(), unsigned(bytes.size()), bytes.constData(),
                                                 unsigned(db_->params().dialect),
                                                 IStatement::PREPARE_PREFETCH_METADATA));
        s->type = s->stmt->getType(&st);
        s->inMeta.reset(s->stmt->getInputMetadata(&st));
        s->outMeta.reset(s->stmt->getOutputMetadata(&st));
        s->outBuf.resize(s->outMeta->getMessageLength(&st));
        defs_.clear();
        // The name index is rebuilt when the number of fields changes; a new statement may have as
        // many as the old, so it is made stale here outright.
        namesFor_ = size_t(-1);
        const unsigned n = s->outMeta->getCount(&st);
        for (unsigned i = 0; i < n; ++i) {
            FieldDef d;
            d.name = QString::fromUtf8(s->outMeta->getAlias(&st, i));
            d.relation = QString::fromUtf8(s->outMeta->getRelation(&st, i));
            d.origin = QString::fromUtf8(s->outMeta->getField(&st, i));
            // The lowest bit of the engine's type code is the nullable flag; without it the code
            // compares equal to the SQL_ constants.
            d.sqlType = int(s->outMeta->getType(&st, i) & ~1u);
            d.subType = s->outMeta->getSubType(&st, i);
            d.scale = s->outMeta->getScale(&st, i);
            d.charset = int(s->outMeta->getCharSet(&st, i));
            d.nullable = s->outMeta->isNullable(&st, i);
            d.type = mapType(unsigned(d.sqlType), d.subType, d.scale, unsigned(d.charset));
            unsigned len = s->outMeta->getLength(&st, i);
            // The engine gives lengths in bytes, and a UTF8 character takes up to four of them:
            // VARCHAR(10) comes as 40 and is recorded as 10.
            if (d.sqlType == SQL_VARYING || d.sqlType == SQL_TEXT)
                d.size = int((d.charset == kCharsetUtf8) ? len / 4 : len);
            else
                d.size = int(len);
            defs_.push_back(d);
        }
        nameRepeatedColumns(defs_);
        // Marks where the statement's columns end. Fields added later by addBufferField come after
        // it, and their values are kept apart in extra_.
        statementFields_ = defs_.size();
    } catch (const FbException& e) {
        detail::rethrow(e, text);
    }
    stmt_ = std::move(s);
    sqlPrepared_ = text;
    stmtDirty_ = false;
}

// Prepares, binds the parameters, runs the statement and empties the buffer for the new result. A
// SELECT is left with its cursor open and no row read; any other statement is executed to its end,
// and the row it returns, if any, is already in store_.
void Query::bindAndRun(bool wantCursor) {
    Prepare();
    Stmt& s = *stmt_;
    Status st;
    const bool utf8 = db_->params().connectionCharset.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
    IAttachment* att = db_->attachment();
    ITransaction* tra = tr_->handle();
    try {
        // ---- inputs
        const unsigned nIn = s.inMeta->getCount(&st);
        // The server counts the marks it found and the parser those it wrote; were they to differ,
        // values would go to the wrong places, so nothing is sent.
        if (nIn != paramSlots_.size())
            throw Error(QStringLiteral("Número de parâmetros não confere com o comando"), 0, sqlText());
        IMessageMetadata* sendMeta = nullptr;
        std::vector<Value> vals;
        // Texts typed the Brazilian way ("31/12/2024", "12,5") are read here;
        // the server would take dd/mm as mm/dd or refuse the comma.
        auto forTarget = [this](const Value& v, unsigned ttype, int tscale, unsigned pos) -> Value {
            auto str = std::get_if<QString>(&v.storage());
            if (!str) return v;
            const QString t = str->trimmed();
            auto fail = [&](const QString& what) {
                return Error(QStringLiteral("'%1' não é %2 (parâmetro %3)").arg(*str, what).arg(pos + 1), 0, sqlText());
            };
            switch (ttype) {
                // A blank text in a date, time or timestamp field counts as no value and is sent
                // as null.
                case SQL_TYPE_DATE:
                    if (t.isEmpty()) return Value();
                    try {
                        return Value(v.toDate());
                    } catch (const Error&) {
                        throw fail(QStringLiteral("uma data válida"));
                    }
                case SQL_TYPE_TIME:
                    if (t.isEmpty()) return Value();
                    try {
                        return Value(v.toTime());
                    } catch (const Error&) {
                        throw fail(QStringLiteral("uma hora válida"));
                    }
                case SQL_TIMESTAMP:
                    if (t.isEmpty()) return Value();
                    try {
                        return Value(v.toDateTime());
                    } catch (const Error&) {
                        throw fail(QStringLiteral("uma data e hora válida"));
                    }
                case SQL_SHORT:
                case SQL_LONG:
                case SQL_INT64: {
                    int64_t scaled = 0;
                    // The text is read at the target's scale: "12,5" for a NUMERIC(9,2) becomes
                    // 1250 with scale -2. The min keeps a positive scale from being used.
                    if (!text::ParseDecimal(t, std::min(tscale, 0), scaled)) throw fail(QStringLiteral("um número válido"));
                    return Value(Decimal{scaled, std::min(tscale, 0)});
                }
                default:
                    return v;
            }
        };
        if (nIn > 0) {
            struct Slot {
                unsigned type, len, charset;
                int scale;
                QByteArray bytes;
            };
            // First pass: how each value will travel. Most go in the type they have in memory, not
            // the column's, and the server converts them; the lengths found here settle the layout
            // of the message before anything is written into it.
            std::vector<Slot> slotv(nIn);
            const bool troca = ReplaceUnencodable(*this);
            vals.assign(nIn, Value());
            std::vector<int64_t> sig;
            sig.reserve(size_t(nIn) * 4);
            for (unsigned i = 0; i < nIn; ++i) {
                unsigned ttype = s.inMeta->getType(&st, i) & ~1u;
                vals[i] = forTarget(params_[size_t(paramSlots_[i])].value, ttype, s.inMeta->getScale(&st, i), i);
                const Value& v = vals[i];
                unsigned tlen = s.inMeta->getLength(&st, i);
                unsigned tcs = s.inMeta->getCharSet(&st, i);
                Slot& sl = slotv[i];
                sl = {ttype, tlen, tcs, s.inMeta->getScale(&st, i), {}};
                const bool targetText = ttype == SQL_TEXT || ttype == SQL_VARYING;
                // A null keeps the type the statement describes. A BLOB takes bytes as they are
                // and any other value as encoded text, whose length has no part in the message's
                // layout.
                if (v.isNull() || ttype == SQL_BLOB) {
                    if (ttype == SQL_BLOB && !v.isNull()) {
                        if (auto b = std::get_if<QByteArray>(&v.storage())) sl.bytes = *b;
                        else
                            sl.bytes = encodeText(v.toString(), utf8, troca,
                                                  paramPlace(s.places, params_[size_t(paramSlots_[i])], i), sqlText());
                    }
                } else if (auto str = std::get_if<QString>(&v.storage())) {
                    sl.bytes = encodeText(*str, utf8, troca, paramPlace(s.places, params_[size_t(paramSlots_[i])], i),
                                          sqlText());
                    sl.type = SQL_VARYING;
                    sl.scale = 0;
                    // The slot grows to hold the text, so a value too long for its column reaches
                    // the server whole and is judged there, not cut here. For targets that are not
                    // text, the least of 64 bytes lets short texts of varying length share one
                    // layout.
                    sl.len = targetText ? std::max<unsigned>(tlen, unsigned(sl.bytes.size()))
                                        : std::max<unsigned>(64, unsigned(sl.bytes.size()));
                    sl.charset = targetText ? tcs : (utf8 ? kCharsetUtf8 : kCharsetNone);
                } else if (auto i64 = std::get_if<int64_t>(&v.storage())) {
                    (void)i64;
                    // Whole numbers travel as 64 bits even to a narrower column, which leaves the
                    // range check to the server.
                    sl = {SQL_INT64, 8, 0, 0, {}};
                } else if (auto d = std::get_if<Decimal>(&v.storage())) {
                    sl = {SQL_INT64, 8, 0, d->scale, {}};
                } else if (std::holds_alternative<double>(v.storage())) {
                    sl = {SQL_DOUBLE, 8, 0, 0, {}};
                } else if (std::holds_alternative<QDate>(v.storage())) {
                    sl = {SQL_TYPE_DATE, sizeof(ISC_DATE), 0, 0, {}};
                } else if (std::holds_alternative<QTime>(v.storage())) {
                    sl = {SQL_TYPE_TIME, sizeof(ISC_TIME), 0, 0, {}};
                } else if (std::holds_alternative<QDateTime>(v.storage())) {
                    sl = {SQL_TIMESTAMP, sizeof(ISC_TIMESTAMP), 0, 0, {}};
                } else if (auto b = std::get_if<QByteArray>(&v.storage())) {
                    sl.bytes = *b;
                    sl.type = SQL_VARYING;
                    sl.len = std::max<unsigned>(tlen, unsigned(b->size()));
                    sl.charset = kCharsetOctets;
                    sl.scale = 0;
                } else if (std::holds_alternative<bool>(v.storage())) {
                    sl = {SQL_BOOLEAN, 1, 0, 0, {}};
                }
                // Past the largest length a VARCHAR may have. The limit also keeps the length
                // within the two bytes written before the text.
                if (sl.type == SQL_VARYING && sl.len > 32765)
                    throw Error(QStringLiteral("Texto longo demais para o parâmetro %1").arg(i + 1), 0, sqlText());
                sig.insert(sig.end(), {int64_t(sl.type), int64_t(sl.len), int64_t(sl.charset), int64_t(sl.scale)});
            }
            // Building metadata costs calls to the engine, so it is done again only when some
            // type, length, character set or scale differs from the run before, as in a loop of
            // inserts it seldom does.
            if (!s.boundMeta || s.boundSignature != sig) {
                Ref<IMetadataBuilder> b(s.inMeta->getBuilder(&st));
                for (unsigned i = 0; i < nIn; ++i) {
                    const Slot& sl = slotv[i];
                    // The nullable flag is set even where the column is NOT NULL, so that the null
                    // indicator counts and the server itself refuses the null.
                    b->setType(&st, i, sl.type | 1u);
                    if (sl.type != SQL_BLOB) b->setLength(&st, i, sl.len);
                    if (sl.type == SQL_VARYING || sl.type == SQL_TEXT) b->setCharSet(&st, i, sl.charset);
                    if (sl.type == SQL_INT64 || sl.type == SQL_LONG || sl.type == SQL_SHORT)
                        b->setScale(&st, i, sl.scale);
                }
                s.boundMeta.reset(b->getMetadata(&st));
                s.boundSignature = sig;
                s.inBuf.assign(s.boundMeta->getMessageLength(&st), 0);
            }
            sendMeta = s.boundMeta.get();
            // The buffer still holds the values of the previous run; zeroing it keeps them out of
            // the bytes that this run does not write.
            std::fill(s.inBuf.begin(), s.inBuf.end(), 0);
            for (unsigned i = 0; i < nIn; ++i) {
                const Value& v = vals[i];
                const Slot& sl = slotv[i];
                unsigned char* p = s.inBuf.data() + sendMeta->getOffset(&st, i);
                // The engine reads -1 as null and 0 as a value present. For a null the value's own
                // bytes stay zero.
                int16_t nullFlag = v.isNull() ? -1 : 0;
                std::memcpy(s.inBuf.data() + sendMeta->getNullOffset(&st, i), &nullFlag, 2);
                if (v.isNull()) continue;
                switch (sl.type) {
                    case SQL_VARYING: {
                        // A VARCHAR in a message is a two-byte length followed by the bytes.
                        uint16_t n = uint16_t(sl.bytes.size());
                        std::memcpy(p, &n, 2);
                        std::memcpy(p + 2, sl.bytes.constData(), n);
                        break;
                    }
                    case SQL_TEXT: {
                        std::memset(p, ' ', sl.len);
                        std::memcpy(p, sl.bytes.constData(), std::min<size_t>(sl.len, size_t(sl.bytes.size())));
                        break;
                    }
                    case SQL_INT64: {
                        int64_t x = 0;
                        if (auto d = std::get_if<Decimal>(&v.storage())) x = d->value;
                        else x = v.toInt64();
                        std::memcpy(p, &x, 8);
                        break;
                    }
                    case SQL_LONG: {
                        int32_t x = int32_t(v.toInt64());
                        std::memcpy(p, &x, 4);
                        break;
                    }
                    case SQL_SHORT: {
                        int16_t x = int16_t(v.toInt64());
                        std::memcpy(p, &x, 2);
                        break;
                    }
                    case SQL_DOUBLE: {
                        double x = v.toDouble();
                        std::memcpy(p, &x, 8);
                        break;
                    }
                    case SQL_FLOAT: {
                        float x = float(v.toDouble());
                        std::memcpy(p, &x, 4);
                        break;
                    }
                    case SQL_TYPE_DATE: {
                        QDate d = v.toDate();
                        ISC_DATE x = detail::util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
                        std::memcpy(p, &x, sizeof x);
                        break;
                    }
                    case SQL_TYPE_TIME: {
                        QTime t = v.toTime();
                        // The engine counts fractions of a second in ten-thousandths: 250 ms
                        // becomes 2500.
                        ISC_TIME x = detail::util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()),
                                                                unsigned(t.second()), unsigned(t.msec() * 10));
                        std::memcpy(p, &x, sizeof x);
                        break;
                    }
                    case SQL_TIMESTAMP: {
                        QDateTime dt = v.toDateTime();
                        ISC_TIMESTAMP x;
                        QDate d = dt.date();
                        QTime t = dt.time();
                        x.timestamp_date =
                            detail::util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
                        x.timestamp_time = detail::util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()),
                                                                      unsigned(t.second()), unsigned(t.msec() * 10));
                        std::memcpy(p, &x, sizeof x);
                        break;
                    }
                    case SQL_BOOLEAN: {
                        unsigned char x = v.toBool() ? 1 : 0;
                        *p = x;
                        break;
                    }
                    case SQL_BLOB: {
                        // The content is written first, in the transaction that runs the
                        // statement, and the message carries only the identity createBlob gave.
                        ISC_QUAD id{};
                        Ref<IBlob> blob(att->createBlob(&st, tra, &id, 0, nullptr));
                        const char* data = sl.bytes.constData();
                        qsizetype left = sl.bytes.size();
                        while (left > 0) {
                            // Sent in segments of up to 32768 bytes: 70000 bytes go as 32768,
                            // 32768 and 4464. An empty value creates a BLOB with no segment, which
                            // is not the same as null.
                            unsigned chunk = unsigned(std::min<qsizetype>(left, 32768));
                            blob->putSegment(&st, chunk, data);
                            data += chunk;
                            left -= chunk;
                        }
                        blob->close(&st);
                        blob.forget();
                        std::memcpy(p, &id, sizeof id);
                        break;
                    }
                    default:
                        throw Error(QStringLiteral("Tipo de parâmetro não suportado (%1)").arg(sl.type), 0, sqlText());
                }
            }
        }

        // ---- run
        clearRows();
        // Fields a dataset added to the previous open are not the statement's.
        if (defs_.size() > statementFields_) defs_.resize(statementFields_);
        const unsigned nOut = s.outMeta->getCount(&st);
        const bool onDemand = BlobsOnDemand(*this);
        if (onDemand) {
            // How a kept BLOB identity of this query is read, for StoredBlob.
            registerBlobReader(this, [this](int bufferRow, int column) -> QByteArray {
                const int row = storeRow(bufferRow);
                unsigned char id[sizeof(ISC_QUAD)];
                if (!store_->blobId(row, column, id)) return store_->value(row, column).toBytes();
                try {
                    return readBlob(db_->attachment(), tr_->handle(), id);
                } catch (const FbException& e) {
                    detail::rethrow(e, sqlText());
                }
            });
        }
        std::vector<detail::RowStore::Column> cols(nOut);
        for (unsigned i = 0; i < nOut; ++i) {
            detail::RowStore::Column& c = cols[i];
            c.sqlType = unsigned(defs_[i].sqlType);
            c.type = defs_[i].type;
            c.scale = defs_[i].scale;
            c.offset = s.outMeta->getOffset(&st, i);
            c.nullOffset = s.outMeta->getNullOffset(&st, i);
            c.length = s.outMeta->getLength(&st, i);
            c.utf8 = utf8;
            c.blobRef = onDemand && c.sqlType == SQL_BLOB;
        }
        // The columns copy the offsets of the output message, so store_ can take rows straight out
        // of outBuf. They must be set before the first row is appended.
        store_->setColumns(std::move(cols));

        const bool isSelect = s.type == isc_info_sql_stmt_select || s.type == isc_info_sql_stmt_select_for_upd;
        ++db_->statementsRun_;
        if (isSelect) {
            // A SELECT run as a command is opened too.
            s.rs.reset(s.stmt->openCursor(&st, tra, sendMeta, sendMeta ? s.inBuf.data() : nullptr, s.outMeta.get(), 0));
            rowsAffected_ = 0;
        } else {
            tr_->RunWaiting([&] {
                // The engine's exception becomes an Error inside the call, so that RunWaiting
                // deals with the same type as the rest of the code.
                try {
                    s.stmt->execute(&st, tra, sendMeta, sendMeta ? s.inBuf.data() : nullptr,
                                    nOut ? s.outMeta.get() : nullptr, nOut ? s.outBuf.data() : nullptr);
                } catch (const FbException& e) {
                    detail::rethrow(e, sqlText());
                }
            });
            if (nOut) {
                // What a statement that is not a SELECT returns, such as an INSERT with RETURNING,
                // comes in the output message of the execution and becomes the only row.
                store_->append(s.outBuf.data(), [&](const unsigned char* id) { return readBlob(att, tra, id); });
                read_ = 1;
            }
            // A savepoint or a change of the schema touches no row: the
            // engine is not asked to count them.
            rowsAffected_ = s.type == isc_info_sql_stmt_savepoint || s.type == isc_info_sql_stmt_ddl
                                ? 0
                                : int(s.stmt->getAffectedRecords(&st));
        }
    } catch (const FbException& e) {
        closeCursor();
        detail::rethrow(e, sqlText());
    }
    (void)wantCursor;
}

void Query::runAgainOnChangedIndex(const std::function<void()>& run) {
    // Nothing of the refused run reached the caller, and the engine undid
    // whatever it wrote: it runs once more, on the statement prepared anew.
    try {
        run();
    } catch (const Error& e) {
        // Only an error that PreparedOnChangedIndex recognises is worth a second run; one raised
        // by that second run goes to the caller.
        if (!PreparedOnChangedIndex(e)) throw;
        clearRows();
        releaseStatement();
        Prepare();
        run();
    }
}

// Runs the statement and reads just enough to stand on the first row; the others come as
// navigation asks for them.
void Query::Open() {
    if (active_) Close();
    // A statement that gives no columns is refused before it runs: opening
    // must never change data and then report a failure.
    Prepare();
    if (defs_.empty()) {
        clearRows();
        throw Error(QStringLiteral("O comando não devolve linhas"), 0, sqlText());
    }
    // The first fetch belongs to the part that may be repeated, as the engine can report an error
    // only when it is asked for a row.
    runAgainOnChangedIndex([this] {
        bindAndRun(true);
        fetchRows(1, 1);
    });
    rowsFetched();
    // Set after the first fetch: fetchRows announces appended rows only on an active query, so
    // listeners hear of the opening before they hear of any row.
    active_ = true;
    rebuildVisible();
    emit opened();
    First();
}

// For statements run for their effect. If rows came back, the query is left open on the first of
// them, just as after Open; otherwise it stays closed. Returns the rows affected, which is 0 for a
// SELECT.
int Query::ExecSQL() {
    if (active_) Close();
    runAgainOnChangedIndex([this] {
        bindAndRun(false);
        if (stmt_->rs) fetchRows(1, 1);
    });
    if (!defs_.empty() && store_->size() > 0) {
        active_ = true;
        rebuildVisible();
        emit opened();
        First();
    } else {
        closeCursor();
    }
    return rowsAffected_;
}

// Lets go of the cursor and the rows but keeps the prepared statement, so opening again with the
// same text skips the prepare. The signal is sent only when the query was open.
void Query::Close() {
    closeCursor();
    if (!active_) {
        clearRows();
        return;
    }
    active_ = false;
    clearRows();
    cur_ = -1;
    eof_ = bof_ = true;
    emit closed();
}

void Query::setUniDirectional(bool on) {
    if (on == uniDirectional_) return;
    if (active_) throw Error(QStringLiteral("O modo só de avanço (UniDirectional) só muda com a consulta fechada"), 0, sqlText());
    uniDirectional_ = on;
}

// A closed copy with the same text, parameter values, filter and transaction, to read the result
// again without buffering it. Edits made to this query's rows are not carried over: the copy reads
// what the database gives.
std::unique_ptr<Query> Query::ForwardOnlyCopy() const {
    auto copy = std::make_unique<Query>(*db_, tr_);
    copy->ParamCheck = ParamCheck;
    if (ReplaceUnencodable(*this)) SetReplaceUnencodable(*copy, true);
    copy->sql_ = sql_;
    // ParamCount parses before params_ is read, so the index fits; the copy parses the same text
    // and numbers its parameters alike.
    auto* self = const_cast<Query*>(this);  // parsing the parameters changes nothing seen
    for (int i = 0; i < self->ParamCount(); ++i) copy->Params(i).value = params_[size_t(i)].value;
    copy->filter_ = filter_;
    copy->filtered_ = filtered_;
    copy->uniDirectional_ = true;
    if (BlobsOnDemand(*this)) SetBlobsOnDemand(*copy, true);
    return copy;
}

size_t Query::SetRowsInMemory(size_t bytes) { return detail::RowStore::SetResidentLimit(bytes); }

size_t Query::RowBytesInFile() const { return store_->bytesSpilled(); }
size_t Query::RowBytesInMemory() const { return store_->bytesReserved() + visible_.bytes(); }

// Calls row for each row and returns how many there were. The callback must read from the query it
// is handed, which may be a separate reader and not the one the caller passed.
int ForEachRow(Query& query, const std::function<void(const Query&)>& row) {
    if (!query.Active()) return 0;
    int n = 0;
    // With rows still to come, walking the query itself would pull them all into its buffer. A
    // forward-only copy runs the statement again instead, and the original keeps its place.
    if (query.CanFetchMore() && !query.Filtered()) {
        std::unique_ptr<Query> reader = query.ForwardOnlyCopy();
        reader->Open();
        for (; !reader->Eof(); reader->Next(), ++n) row(*reader);
        return n;
    }
    if (query.UniDirectional()) {
        // Already a one-pass reader: it goes on from where it stands.
        for (; !query.Eof(); query.Next(), ++n) row(query);
        return n;
    }
    // The query goes back to its row also when `row` raises.
    struct Volta {
        Query& q;
        int at;
        ~Volta() {
            try {
                // The destructor may run while an exception from row is on its way out; a second
                // one leaving it would end the program.
                if (at > 0) q.setRecNo(at);
            } catch (...) {
            }
        }
    } volta{query, query.RecNo()};
    for (query.First(); !query.Eof(); query.Next(), ++n) row(query);
    return n;
}

// All of these are keyed by buffer row or count rows, so they are emptied together: an edit left
// behind would show up on a row of the next result.
void Query::clearRows() {
    store_->clear();
    changed_.clear();
    patched_.clear();
    extra_.clear();
    visible_.clear();
    removed_.clear();
    base_ = read_ = seen_ = 0;
    cursorLost_.clear();
}

void Query::closeCursor() {
    // Having no open cursor is how the rest of the code knows that there is nothing left to fetch,
    // so this is also called at the last row and after a failed fetch.
    if (!stmt_ || !stmt_->rs) return;
    Status st;
    try {
        stmt_->rs->close(&st);
        stmt_->rs.forget();  // a successful close releases the cursor
    } catch (const FbException&) {
        // A close that failed did not release the cursor, so the reference is released here.
        stmt_->rs.reset();
    }
}

// The cursor does not outlive its transaction. A buffered query reads the rest of its rows now and
// goes on working from memory; a forward-only one cannot keep them, so it closes and records why.
void Query::transactionEnding(const Transaction* tr) {
    if (tr != tr_ || !stmt_ || !stmt_->rs) return;
    if (uniDirectional_) {
        closeCursor();
        cursorLost_ = QStringLiteral(
            "A consulta só de avanço (UniDirectional) foi fechada pelo fim da sua transação antes da última linha");
        return;
    }
    try {
        FetchAll();
    } catch (const Error& e) {
        closeCursor();
        // Kept so that a later fetch raises this message again; without it the rows read so far
        // would pass for the whole result.
        cursorLost_ = e.message();
        throw;
    }
}

// ---- fetching

bool Query::fetchOne() {
    // No cursor means the normal end of the rows unless cursorLost_ says it went early, and that
    // must not look like an end.
    if (!stmt_ || !stmt_->rs) {
        if (!cursorLost_.isEmpty()) throw Error(cursorLost_, 0, sqlText());
        return false;
    }
    Stmt& s = *stmt_;
    Status st;
    try {
        if (s.rs->fetchNext(&st, s.outBuf.data()) != IStatus::RESULT_OK) {
            // Closed as soon as the last row is passed, which makes CanFetchMore false without
            // another attempt at the server.
            closeCursor();
            return false;
        }
        IAttachment* att = db_->attachment();
        ITransaction* tra = tr_->handle();
        store_->append(s.outBuf.data(), [&](const unsigned char* id) { return readBlob(att, tra, id); });
    } catch (const FbException& e) {
        closeCursor();
        detail::rethrow(e, sqlText());
    }
    ++read_;
    return true;
}

// A removed row never shows, filter or not. The filter gets the buffer row, so it can test a row
// that is not the current one.
bool Query::passes(int bufferRow) const {
    if (size_t(bufferRow) < removed_.size() && removed_[size_t(bufferRow)]) return false;
    return !filtered_ || !filter_ || filter_(*this, bufferRow);
}

// Reads until at least that many visible rows were added and that many rows read, or the result
// ends: fetchRows(1, 64) reads 64 rows, and goes on past them if none has passed the filter.
// Returns the visible rows added.
int Query::fetchRows(int visible, int rows) {
    int added = 0, got = 0;
    const int first = int(visible_.size());
    while (added < visible || got < rows) {
        if (!fetchOne()) break;
        ++got;
        if (uniDirectional_) {
            // The row just read sits after the current one until it passes
            // the filter; then it is the only row kept.
            if (passes(read_ - 1)) {
                // Until this point the store holds the current row and the candidate. The
                // candidate passed, so it takes the place of the other, and base_ records its
                // number.
                store_->keepOnlyLast();
                base_ = read_ - 1;
                ++seen_;
                ++added;
                break;
            }
            // Refused by the filter: dropped, so the current row stays readable while the search
            // goes on.
            store_->popBack();
            continue;
        }
        const int row = store_->size() - 1;
        if (passes(row)) {
            visible_.push_back(row);
            ++added;
        }
    }
    // The range is in visible rows: with 10 there and 5 added it is 10 to 14. Nothing is sent when
    // all the rows read were filtered out.
    if (!uniDirectional_ && added > 0 && active_) emit rowsAppended(first, first + added - 1);
    return added;
}

bool Query::ensureVisible(int count) const {
    // Reads at least kFetchStep rows at a time, so that a grid asking for one row more does not
    // cause a fetch for each. False means that the result ended first.
    auto* self = const_cast<Query*>(this);  // fetching changes no value seen so far
    while (int(visible_.size()) < count && CanFetchMore())
        self->fetchRows(count - int(visible_.size()), kFetchStep);
    return int(visible_.size()) >= count;
}

bool Query::CanFetchMore() const { return !uniDirectional_ && stmt_ && stmt_->rs; }

void Query::FetchMore(int rows) {
    // Asks for rows read, not rows shown: under a filter it may add none. Zero or less counts as
    // one.
    if (CanFetchMore()) fetchRows(0, std::max(rows, 1));
}

void Query::FetchAll() {
    requireBuffered("ler todas as linhas");
    while (CanFetchMore()) fetchRows(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
}

int Query::FetchedCount() const { return uniDirectional_ ? 0 : int(visible_.size()); }

void Query::requireBuffered(const char* what) const {
    if (uniDirectional_)
        throw Error(QStringLiteral("Consulta só de avanço (UniDirectional): não é possível %1").arg(QString::fromUtf8(what)),
                    0, sqlText());
}

int Query::storeRow(int bufferRow) const {
    if (uniDirectional_) {
        // The current row, and while it is being read the row after it.
        if (store_->size() > 0 && bufferRow == read_ - 1) return store_->size() - 1;
        if (store_->size() > 0 && bufferRow == base_) return 0;
        throw Error(QStringLiteral("Consulta só de avanço (UniDirectional): a linha %1 já não está disponível").arg(bufferRow + 1),
                    0, sqlText());
    }
    if (bufferRow < 0 || bufferRow >= store_->size())
        throw Error(QStringLiteral("Linha %1 fora do resultado").arg(bufferRow + 1), 0, sqlText());
    return bufferRow;
}

int Query::bufferRowCount() const { return uniDirectional_ ? read_ : store_->size(); }

// ---- rows a dataset edits

void Query::rebuildVisible() {
    if (uniDirectional_) return;
    visible_.clear();
    for (int i = 0; i < store_->size(); ++i)
        if (passes(i)) visible_.push_back(i);
}

// Adds a column the statement does not have. Its values start out null in every row, and the next
// run of the statement drops the column again.
int Query::addBufferField(const FieldDef& def) {
    defs_.push_back(def);
    return int(defs_.size()) - 1;
}

Value Query::valueAt(int bufferRow, int column) const {
    if (column < 0 || size_t(column) >= defs_.size())
        throw Error(QStringLiteral("Campo fora da faixa: %1").arg(column), 0, sqlText());
    if (size_t(column) >= statementFields_) {
        // Called only for its check: a row out of range raises for an added field as it does for
        // the others.
        storeRow(bufferRow);  // checks the row
        const size_t e = size_t(column) - statementFields_;
        if (size_t(bufferRow) < extra_.size() && e < extra_[size_t(bufferRow)].size()) return extra_[size_t(bufferRow)][e];
        return Value();
    }
    // The newest layer wins: a row replaced whole, then a patched column, then what the server
    // sent. changed_ holds full rows, so a row found there needs no look at the patches.
    if (!changed_.empty()) {
        auto it = changed_.find(bufferRow);
        if (it != changed_.end()) return it->second[size_t(column)];
    }
    if (!patched_.empty()) {
        auto it = patched_.find(bufferRow);
        if (it != patched_.end())
            for (const auto& [c, v] : it->second)
                if (c == column) return v;
    }
    return store_->value(storeRow(bufferRow), column);
}

bool Query::nullAt(int bufferRow, int column) const {
    // With nothing edited the store answers without building a value, which keeps grids quick;
    // once any row is edited, valueAt has to go through the layers.
    if (column >= 0 && size_t(column) < statementFields_ && changed_.empty() && patched_.empty())
        return store_->isNull(storeRow(bufferRow), column);
    return valueAt(bufferRow, column).isNull();
}

std::vector<Value> Query::bufferRowValues(int bufferRow) const {
    std::vector<Value> out(defs_.size());
    for (size_t c = 0; c < defs_.size(); ++c) out[c] = valueAt(bufferRow, int(c));
    return out;
}

void Query::setBufferValue(int bufferRow, int column, const Value& value) {
    // Copies the whole row as it now reads, earlier edits and patches included, because
    // replaceBufferRow puts a full row in place of all of them.
    std::vector<Value> values = bufferRowValues(bufferRow);
    values.at(size_t(column)) = value;
    replaceBufferRow(bufferRow, std::move(values));
}

void Query::replaceBufferRow(int bufferRow, std::vector<Value> values) {
    requireBuffered("alterar linhas");
    storeRow(bufferRow);
    // A short list is filled up with nulls. With 5 statement columns and 2 added ones, the first 5
    // values go to changed_ and the last 2 to extra_, which is why the tail is taken before the
    // second resize.
    values.resize(defs_.size());
    if (defs_.size() > statementFields_) {
        if (extra_.size() <= size_t(bufferRow)) extra_.resize(size_t(bufferRow) + 1);
        extra_[size_t(bufferRow)].assign(values.begin() + qsizetype(statementFields_), values.end());
    }
    values.resize(statementFields_);
    changed_[bufferRow] = std::move(values);
    // Patches would be hidden under the replaced row, so they go.
    patched_.erase(bufferRow);
}

// Puts new values into rows already fetched, found by the text of their key, and returns the keys
// it did not find. It fetches nothing, so a key further on in the result is among those. The
// unknown fields are refused before any row is touched.
QStringList Query::PatchFetchedRows(const QString& keyField, const QStringList& fields, const std::vector<RowValues>& rows) {
    requireBuffered("atualizar linhas");
    const int chave = FieldIndex(keyField);
    if (chave < 0) throw Error(QStringLiteral("Campo não encontrado: ") + keyField, 0, sqlText());
    std::vector<int> colunas;
    colunas.reserve(size_t(fields.size()));
    for (const QString& f : fields) {
        const int c = FieldIndex(f);
        if (c < 0) throw Error(QStringLiteral("Campo não encontrado: ") + f, 0, sqlText());
        colunas.push_back(c);
    }
    QStringList faltam;
    if (rows.empty()) return faltam;
    // The fetched rows by key, read once.
    QHash<QString, int> linhas;
    const int n = store_->size();
    linhas.reserve(n);
    for (int r = 0; r < n; ++r)
        if (size_t(r) >= removed_.size() || !removed_[size_t(r)]) linhas.insert(valueAt(r, chave).toString(), r);
    bool mudou = false;
    for (const RowValues& l : rows) {
        auto it = linhas.constFind(l.key);
        if (it == linhas.constEnd()) {
            faltam << l.key;
            continue;
        }
        const int r = it.value();
        auto editada = changed_.find(r);
        // Values go with fields by position, up to the shorter of the two lists.
        for (size_t i = 0; i < colunas.size() && i < l.values.size(); ++i) {
            const size_t c = size_t(colunas[i]);
            if (c >= statementFields_) {
                if (extra_.size() <= size_t(r)) extra_.resize(size_t(r) + 1);
                std::vector<Value>& e = extra_[size_t(r)];
                if (e.size() <= c - statementFields_) e.resize(c - statementFields_ + 1);
                // Each value goes into the layer valueAt will read it from: added fields in
                // extra_, rows already replaced in changed_, the rest as single columns in
                // patched_, which spares a copy of the whole row.
                e[c - statementFields_] = l.values[i];
            } else if (editada != changed_.end()) {
                editada->second[c] = l.values[i];
            } else {
                std::vector<std::pair<int, Value>>& p = patched_[r];
                auto j = std::find_if(p.begin(), p.end(), [c](const auto& x) { return x.first == int(c); });
                if (j != p.end()) j->second = l.values[i];
                else p.emplace_back(int(c), l.values[i]);
            }
        }
        mudou = true;
    }
    // One signal for the whole batch. The filter is not applied again, so a patched row stays in
    // view even if it would no longer pass.
    if (mudou) emit rowsChanged();
    return faltam;
}

int Query::appendBufferRow(std::vector<Value> values) {
    // The whole result is read first: rows fetched later would otherwise land after the new one
    // and break the order of reading. On a forward-only query this raises.
    FetchAll();
    store_->appendNull();
    const int row = store_->size() - 1;
    if (!values.empty()) replaceBufferRow(row, std::move(values));
    // Added to the view without asking the filter, so the user does not lose sight of a row just
    // inserted. Its number is the highest, which keeps visible_ in ascending order.
    visible_.push_back(row);
    eof_ = bof_ = false;
    moveTo(int(visible_.size()) - 1);
    return row;
}

void Query::removeBufferRow(int bufferRow) {
    requireBuffered("excluir linhas");
    if (bufferRow < 0 || bufferRow >= store_->size()) return;
    if (removed_.size() < size_t(store_->size())) removed_.resize(size_t(store_->size()), false);
    // The row is only marked; it stays in the store so that the buffer rows after it, and the
    // bookmarks and edits keyed by them, keep their numbers.
    removed_[size_t(bufferRow)] = true;
    // visible_ is in ascending order, so a binary search will do. A row the filter hides is not
    // there, and the current position is left as it is.
    const size_t it = visible_.lowerBound(bufferRow);
    if (it == visible_.size() || visible_[it] != bufferRow) return;
    const int at = int(it);
    const bool wasCurrent = at == cur_;
    visible_.erase(it);
    if (visible_.empty() && !ensureVisible(1)) {
        eof_ = bof_ = true;
        moveTo(-1);
    } else if (wasCurrent) {
        eof_ = bof_ = false;
        // The row after the removed one moves into its place and becomes current, fetched if need
        // be. If the last row was removed, the one before it does: place 3 of 4 rows becomes 2.
        ensureVisible(at + 1);
        moveTo(std::min(at, int(visible_.size()) - 1));
    } else if (at < cur_) {
        // A row above the current one went away: the place drops by one and the same row stays
        // current.
        moveTo(cur_ - 1);
    }
}

// ---- navigation

void Query::moveTo(int idx) {
    // Sent even when the place is the same, as the row standing there may be another.
    cur_ = idx;
    emit currentChanged(RecNo());
}

int Query::currentBufferRow() const {
    if (cur_ < 0) return -1;
    return uniDirectional_ ? base_ : visible_.at(size_t(cur_));
}

int Query::bufferRow(int visibleRow) const {
    if (uniDirectional_) {
        if (visibleRow != cur_ || cur_ < 0)
            throw Error(QStringLiteral("Consulta só de avanço (UniDirectional): só a linha atual está disponível"), 0,
                        sqlText());
        return base_;
    }
    // Reads on until the row asked for is there, so a grid may ask for rows beyond those fetched.
    ensureVisible(visibleRow + 1);
    return visible_.at(size_t(visibleRow));
}

bool Query::IsEmpty() const {
    // Counts the rows that passed, not those held, so it stays false after a forward-only query
    // has read its last row.
    if (uniDirectional_) return seen_ == 0;
    return !ensureVisible(1);
}

int Query::RecordCount() const {
    requireBuffered("contar as linhas");
    // Reads the whole result to count it, which may be costly; FetchedCount gives the rows at hand
    // without fetching.
    const_cast<Query*>(this)->FetchAll();
    return int(visible_.size());
}

void Query::First() {
    if (uniDirectional_) {
        // Only the first row is still held while no second one has been reached; after that, going
        // back is refused.
        if (seen_ > 1) requireBuffered("voltar à primeira linha");
        bof_ = true;
        eof_ = seen_ == 0;
        moveTo(seen_ - 1);
        return;
    }
    ensureVisible(1);
    bof_ = true;
    eof_ = visible_.empty();
    moveTo(visible_.empty() ? -1 : 0);
}

void Query::Last() {
    if (uniDirectional_) {
        // Each pass drops the row before it, and rows the filter refuses are dropped too, so the
        // last one that passed is what remains.
        while (fetchRows(1, 0) > 0) {
        }
        eof_ = true;
        bof_ = seen_ == 0;
        moveTo(seen_ - 1);
        return;
    }
    FetchAll();
    eof_ = true;
    bof_ = visible_.empty();
    moveTo(visible_.empty() ? -1 : int(visible_.size()) - 1);
}

void Query::Next() {
    if (uniDirectional_) {
        // Opening already read the first row: if that found none, there is no point in asking for
        // another.
        if (seen_ > 0 && fetchRows(1, 0) > 0) {
            bof_ = false;
            moveTo(seen_ - 1);
        } else {
            eof_ = true;
        }
        return;
    }
    // Asks for one visible row but reads ahead in steps of kFetchStep, and only when the move
    // would run past the rows at hand.
    if (cur_ + 1 >= int(visible_.size()) && CanFetchMore()) fetchRows(1, kFetchStep);
    if (visible_.empty()) {
        eof_ = true;
        return;
    }
    if (cur_ + 1 < int(visible_.size())) {
        bof_ = false;
        moveTo(cur_ + 1);
    } else {
        // Past the end the current row stays the last one and only the flag changes, so its fields
        // can still be read.
        eof_ = true;
    }
}

void Query::Prior() {
    requireBuffered("voltar à linha anterior (Prior)");
    if (visible_.empty()) {
        bof_ = true;
        return;
    }
    if (cur_ > 0) {
        eof_ = false;
        moveTo(cur_ - 1);
    } else {
        bof_ = true;
    }
}

void Query::setRecNo(int recNo) {
    if (uniDirectional_) {
        // Moving forward goes row by row and stops at the last one if the result is shorter.
        if (recNo < RecNo()) requireBuffered("voltar a uma linha anterior");
        while (RecNo() < recNo && !eof_) Next();
        return;
    }
    // Numbers count visible rows from one. A number out of range is ignored and the current row
    // stays.
    if (recNo < 1 || !ensureVisible(recNo)) return;
    eof_ = bof_ = false;
    moveTo(recNo - 1);
}

// ---- fields

int Query::FieldIndex(const QString& name) const {
    // Loops ask for the same names row after row: the names as the
    // statement spells them are looked up first.
    if (namesFor_ != defs_.size()) {
        names_.clear();
        // Inserted from last to first, so that of two fields with one name the first keeps the
        // entry, the same one the search below would find.
        for (size_t i = defs_.size(); i-- > 0;) names_.insert(defs_[i].name, int(i));
        namesFor_ = defs_.size();
    }
    const auto it = names_.constFind(name);
    if (it != names_.constEnd()) return *it;
    // Other spellings are searched for without regard to case; -1 means that there is no such
    // field.
    for (size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

Field Query::FieldByName(const QString& name) const {
    int i = FieldIndex(name);
    if (i < 0) throw Error(QStringLiteral("Campo não encontrado: ") + name, 0, sqlText());
    return Field(this, i, currentBufferRow());
}

Field Query::FindField(const QString& name, bool* found) const {
    int i = FieldIndex(name);
    if (found) *found = i >= 0;
    // For an unknown name the field returned has neither column nor row, and reads as null where
    // FieldByName would raise.
    return Field(this, i, i < 0 ? -1 : currentBufferRow());
}

Field Query::Fields(int i) const {
    if (i < 0 || i >= FieldCount()) throw Error(QStringLiteral("Campo fora da faixa: %1").arg(i), 0, sqlText());
    return Field(this, i, currentBufferRow());
}

Field Query::FieldAt(int visibleRow, int column) const { return Field(this, column, bufferRow(visibleRow)); }

// Reads a field of a marked row without moving to it. The bookmark is itself the buffer row, so no
// search is needed.
Field Query::FieldOfBookmark(int bookmark, const QString& name) const {
    int i = FieldIndex(name);
    if (i < 0) throw Error(QStringLiteral("Campo não encontrado: ") + name, 0, sqlText());
    if (!BookmarkValid(bookmark)) throw Error(QStringLiteral("Marcador inválido"), 0, sqlText());
    return Field(this, i, bookmark);
}

QStringList Query::FieldNames() const {
    QStringList out;
    for (const auto& d : defs_) out << d.name;
    return out;
}

// ---- locate, bookmarks, filter

bool Query::Locate(const QString& fieldNames, const QVariantList& values, int options) {
    requireBuffered("localizar linhas (Locate)");
    const QStringList names = fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.size() != values.size())
        throw Error(QStringLiteral("Locate: número de campos e valores não confere"), 0, sqlText());
    std::vector<int> cols;
    for (const QString& n : names) {
        int c = FieldIndex(n.trimmed());
        if (c < 0) throw Error(QStringLiteral("Campo não encontrado: ") + n, 0, sqlText());
        cols.push_back(c);
    }
    const Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Looks at visible rows from the first, whatever the current one, and fetches as it goes, so a
    // value that is absent costs reading the whole result. The current row changes only on a
    // match.
    for (int r = 0; ensureVisible(r + 1); ++r) {
        bool all = true;
        for (size_t k = 0; k < cols.size() && all; ++k) {
            const Value v = valueAt(visible_[size_t(r)], cols[k]);
            const QVariant& want = values[qsizetype(k)];
            // A null sought matches only null; an empty text in the field does not count.
            if (want.isNull()) {
                all = v.isNull();
                continue;
            }
            if (v.isNull()) {
                all = false;
                continue;
            }
            const auto t = want.typeId();
            if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double ||
                t == QMetaType::UInt || t == QMetaType::ULongLong) {
                try {
                    // Numbers are compared as doubles, so 10 finds a NUMERIC 10.00. A text that is
                    // no number does not match, and raises nothing.
                    all = v.toDouble() == want.toDouble();
                } catch (const Error&) {
                    all = false;
                }
            } else if (t == QMetaType::QDate) {
                try {
                    all = v.toDate() == want.toDate();
                } catch (const Error&) {
                    all = false;
                }
            } else {
                const QString have = v.toString();
                const QString w = want.toString();
                // The other types are compared by their text, and loPartialKey and
                // loCaseInsensitive have effect only here.
                all = (options & loPartialKey) ? have.startsWith(w, cs) : have.compare(w, cs) == 0;
            }
        }
        if (all) {
            eof_ = bof_ = false;
            moveTo(r);
            return true;
        }
    }
    return false;
}

Query::Bookmark Query::GetBookmark() const {
    requireBuffered("marcar linhas (bookmark)");
    // A buffer row keeps its number while the query stays open, whatever the filter does, which is
    // what makes it fit for a bookmark. With no current row it is -1, which BookmarkValid refuses.
    return currentBufferRow();
}

bool Query::BookmarkValid(Bookmark b) const {
    if (uniDirectional_ || b < 0) return false;
    while (b >= store_->size() && CanFetchMore()) const_cast<Query*>(this)->fetchRows(0, b - store_->size() + 1);
    // Says that the row exists and was not removed; a filter may still hide it, and then
    // GotoBookmark raises.
    return b < store_->size() && !(size_t(b) < removed_.size() && removed_[size_t(b)]);
}

void Query::GotoBookmark(Bookmark b) {
    requireBuffered("ir a uma linha marcada (bookmark)");
    if (BookmarkValid(b)) {
        const size_t it = visible_.lowerBound(b);
        if (it != visible_.size() && visible_[it] == b) {
            eof_ = bof_ = false;
            moveTo(int(it));
            return;
        }
    }
    throw Error(QStringLiteral("Registro marcado não encontrado"));
}

void Query::setFilter(std::function<bool(const Query&, int)> pred) {
    if (filtered_ && active_ && uniDirectional_) requireBuffered("trocar o filtro de uma consulta aberta");
    filter_ = std::move(pred);
    if (filtered_ && active_) {
        // The rows fetched so far are tested again and those still to come as they are read, so
        // changing the filter does not run the statement again. The current row becomes the first
        // one.
        rebuildVisible();
        emit rowsChanged();
        First();
    }
}

void Query::setFiltered(bool on) {
    if (filtered_ == on) return;
    // A forward-only query no longer has the rows it would need to test again, so the filter is
    // settled before it opens.
    if (active_ && uniDirectional_) requireBuffered("ligar ou desligar o filtro de uma consulta aberta");
    filtered_ = on;
    if (active_) {
        rebuildVisible();
        emit rowsChanged();
        First();
    }
}

}  // namespace fb

namespace fb {

// Has the server prepare the text and asks for its type, without running it. Only a SELECT counts:
// a procedure that returns values gives false. The text goes as it stands, so :NAMEs are not
// turned into marks.
bool IsQuery(Database& db, Transaction& tr, const QString& sql) {
    if (!db.Connected()) throw Error(QStringLiteral("Banco de dados não conectado"), 0, sql);
    const bool utf8 = db.params().connectionCharset.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
    const QByteArray bytes = encodeText(sql, utf8, false, StatementPlace(sql), sql);
    Status st;
    try {
        Ref<IStatement> stmt(db.attachment()->prepare(&st, tr.handle(), unsigned(bytes.size()), bytes.constData(),
                                                      unsigned(db.params().dialect), 0));
        const unsigned type = stmt->getType(&st);
        return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
    } catch (const FbException& e) {
        detail::rethrow(e, sql);
    }
}

void SetBlobsOnDemand(Query& q, bool on) {
    // BlobsOnDemand takes onDemandLock too, and the mutex is not recursive, so this test has to
    // come before the guard.
    if (on == BlobsOnDemand(q)) return;
    if (q.Active()) throw Error(QStringLiteral("A leitura de BLOBs sob demanda só muda com a consulta fechada"), 0, q.sqlText());
    const std::lock_guard<std::mutex> guard(onDemandLock);
    if (on) onDemandQueries()[&q] = BlobReaderFn();
    else onDemandQueries().erase(&q);
}

bool BlobsOnDemand(const Query& q) {
    const std::lock_guard<std::mutex> guard(onDemandLock);
    return onDemandQueries().count(&q) > 0;
}

// Returns a BLOB's bytes whether the row holds them or only an identity, so callers need not know
// the query's mode. Null and empty both give an empty array.
QByteArray StoredBlob(const Query& q, int bufferRow, int column) {
    if (column < 0 || column >= q.FieldCount())
        throw Error(QStringLiteral("Campo fora da faixa: %1").arg(column), 0, q.sqlText());
    if (q.nullAt(bufferRow, column)) return QByteArray();
    // The reader is copied under the lock and called after it is released, so a long read holds up
    // no other query and may use these functions itself.
    BlobReaderFn reader;
    {
        const std::lock_guard<std::mutex> guard(onDemandLock);
        auto it = onDemandQueries().find(&q);
        if (it != onDemandQueries().end()) reader = it->second;
    }
    // No entry, or one from before the first run: the row's value is the content itself.
    if (!reader) return q.valueAt(bufferRow, column).toBytes();
    return reader(bufferRow, column);
}

QByteArray StoredBlob(const Query& q, const QString& fieldName) {
    const int row = q.currentBufferRow();
    if (!q.Active() || row < 0) return QByteArray();
    return StoredBlob(q, row, q.FieldByName(fieldName).Index());
}

}  // namespace fb
