/*
 * Loads a whole Paradox or dBase file into memory and serves it as an editable dataset, rewriting
 * the file when rows change. rows_ holds the rows, removed_ flags the deleted ones, visible_ lists
 * the row numbers that pass the master link and the filter, and cur_ is a position in visible_.
 * Edits gather in edit_ until Post checks and stores them; the write follows at once or, while
 * held, at WriteHeld. Open comes before the rest and registers the file in a process-wide map of
 * uses, which Close or the destructor gives back. A master's signals make its detail rebuild
 * visible_.
 */
#include "desktop/Table.h"

#include "desktop/Aliases.h"
#include "fb/Error.h"
#include "fb/HeldRefusals.h"
#include "text/ValueText.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace desktop {

namespace {

// Tables open in this process, by file: how many share it and whether one
// holds it alone.
struct Uso {
    int compartilhado = 0;
    bool exclusivo = false;
};
// Callers hold mutexUsos for as long as they use the map or a reference into it, since an
// insertion or removal in another thread may move the entries.
QHash<QString, Uso>& usos() {
    static QHash<QString, Uso> u;
    return u;
}
// Tables may open and close in more than one thread (a copy run writes its
// table in a thread of its own).
QMutex& mutexUsos() {
    static QMutex m;
    return m;
}

// "A; B;" gives "A" and "B". Empty parts are dropped before the trimming, so a part made of blanks
// alone stays in the list as an empty name.
QStringList separa(const QString& nomes) {
    QStringList out;
    for (const QString& n : nomes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) out << n.trimmed();
    return out;
}

// Negative, zero or positive as a sorts before, with or after b. Nulls sort first and equal each
// other: null against 5 gives 0 - 1 = -1. Two integers, two texts and exact numbers are compared
// in their own form; other mixes go through double and, when that conversion throws, through text.
int compara(const fb::Value& a, const fb::Value& b) {
    if (a.isNull() || b.isNull()) return int(!a.isNull()) - int(!b.isNull());
    const auto& sa = a.storage();
    const auto& sb = b.storage();
    if (std::holds_alternative<int64_t>(sa) && std::holds_alternative<int64_t>(sb)) {
        const auto x = std::get<int64_t>(sa), y = std::get<int64_t>(sb);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (std::holds_alternative<QString>(sa) && std::holds_alternative<QString>(sb))
        return std::get<QString>(sa).compare(std::get<QString>(sb));
    // Exact numbers compare exactly: two 18-digit values one apart are two.
    const auto exato = [](const fb::Value::Storage& s, fb::Decimal& d) {
        if (const auto* x = std::get_if<fb::Decimal>(&s)) d = *x;
        else if (const auto* i = std::get_if<int64_t>(&s)) d = fb::Decimal{*i, 0};
        else return false;
        return true;
    };
    // Both numbers are brought to the finer scale: 1.5 held as 15 at scale -1 against 1.50 held as
    // 150 at scale -2 multiplies the first by 10 once, and 150 equals 150. The scaling is done in
    // 128 bits because it could overflow 64.
    if (fb::Decimal x, y; exato(sa, x) && exato(sb, y)) {
        __int128 u = x.value, v = y.value;
        for (int e = x.scale; e > y.scale; --e) u *= 10;
        for (int e = y.scale; e > x.scale; --e) v *= 10;
        return u < v ? -1 : u > v ? 1 : 0;
    }
    try {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    } catch (const fb::Error&) {
        return a.toString().compare(b.toString());
    }
}

}  // namespace

// ---- Field ---------------------------------------------------------------

const QString& Field::FieldName() const { return table_->campos_.at(size_t(index_)).Name; }
int Field::DataType() const { return table_->campos_.at(size_t(index_)).DataType; }

// The source depends on the table's state, in this order: the row a running filter looks at, the
// edit buffer, the current row. The filter has to come first because sincroniza rebuilds the
// visible rows while an edit is still open, and the filter must then read the row under test and
// not the buffer. With no current row the value is null.
fb::Value Field::value() const {
    const Table& t = *table_;
    if (t.filterRow_ >= 0) return t.rows_.at(size_t(t.filterRow_)).at(size_t(index_));
    if (t.Editing()) return t.edit_.at(size_t(index_));
    if (t.cur_ < 0) return {};
    return t.rows_.at(size_t(t.visible_.at(size_t(t.cur_)))).at(size_t(index_));
}

bool Field::IsNull() const { return value().isNull(); }
QString Field::AsString() const { return value().toString(); }
int Field::AsInteger() const { return int(value().toInt64()); }
double Field::AsFloat() const { return value().toDouble(); }
bool Field::AsBoolean() const { return value().toBool(); }
QDate Field::AsDate() const { return value().toDate(); }
QDateTime Field::AsDateTime() const { return value().toDateTime(); }

void Field::setValue(const fb::Value& v) { table_->setFieldValue(index_, v); }
// Empty text stores null, as an invalid date does in setAsDate and setAsDateTime.
void Field::setAsString(const QString& v) { setValue(v.isEmpty() ? fb::Value() : fb::Value(v)); }
void Field::setAsInteger(int64_t v) { setValue(fb::Value(v)); }
void Field::setAsFloat(double v) { setValue(fb::Value(v)); }
void Field::setAsBoolean(bool v) { setValue(fb::Value(v)); }
void Field::setAsDate(const QDate& v) { setValue(v.isValid() ? fb::Value(v) : fb::Value()); }
void Field::setAsDateTime(const QDateTime& v) { setValue(v.isValid() ? fb::Value(v) : fb::Value()); }
void Field::Clear() { setValue(fb::Value()); }

// ---- Table ---------------------------------------------------------------

Table::Table(QObject* parent) : fb::DataSet(parent) {}

// Gives the file back without the closed signal that Close sends. After a Close, or with no Open
// at all, releaseLock finds an empty path and does nothing.
Table::~Table() {
    fb::ForgetRefusals(static_cast<const fb::DataSet*>(this));
    releaseLock();
}

// Open works the path out once and keeps it in lockPath_, where later writes go. A name changed
// while open would no longer tell which file is in use, so this and setTableName refuse it.
void Table::setDatabaseName(const QString& name) {
    if (Active()) throw Erro(QStringLiteral("tabela aberta: o banco de dados não pode mudar"));
    databaseName_ = name;
}

void Table::setTableName(const QString& name) {
    if (Active()) throw Erro(QStringLiteral("tabela aberta: o nome não pode mudar"));
    tableName_ = name;
}

// A type set on the table wins. Otherwise the extension decides: "dbf" in any case means dBase,
// and anything else, no extension included, means Paradox.
TipoTabela Table::TableType() const {
    if (tipo_) return *tipo_;
    return QFileInfo(tableName_).suffix().compare(QStringLiteral("dbf"), Qt::CaseInsensitive) == 0 ? TipoTabela::DBase
                                                                                                 : TipoTabela::Paradox;
}

// The database name is looked up as an alias first and taken as a folder only when no alias
// answers, so an alias hides a folder of the same name. A table name without extension gets the
// one of its type: "pedidos" becomes "pedidos.DB" for Paradox.
QString Table::FilePath() const {
    QString nome = tableName_;
    if (QFileInfo(nome).suffix().isEmpty())
        nome += TableType() == TipoTabela::DBase ? QStringLiteral(".DBF") : QStringLiteral(".DB");
    QString pasta;
    if (!databaseName_.isEmpty()) {
        pasta = Aliases::Pasta(databaseName_);
        if (pasta.isEmpty()) {
            if (!QFileInfo(databaseName_).isDir())
                throw Erro(QStringLiteral("alias ") + databaseName_ + QStringLiteral(" não definido"));
            pasta = databaseName_;
        }
    }
    QString caminho = pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
    const QFileInfo fi(caminho);
    if (fi.exists()) return fi.absoluteFilePath();
    // File names compare without regard to case.
    const QDir dir = fi.absoluteDir();
    // Where the file system tells case apart, PEDIDOS.DB still finds pedidos.db; among names
    // differing only in case the first one listed wins. With no match the path comes back as
    // built, which is what CreateTable needs for a new file.
    for (const QString& n : dir.entryList(QDir::Files))
        if (n.compare(fi.fileName(), Qt::CaseInsensitive) == 0) return dir.filePath(n);
    return fi.absoluteFilePath();
}

bool Table::Exists() const { return QFileInfo::exists(FilePath()); }

// Fills the fields, the key count, the indexes and the note on unread index files, and keeps no
// rows. Index definitions come from the side file when LeArquivoIndices returns one, otherwise
// from the format's own index files. It works on a closed table, and Open calls it before loading
// the rows.
void Table::ReadDefinitions() {
    const QString caminho = FilePath();
    if (!QFileInfo::exists(caminho)) throw Erro(QStringLiteral("tabela ") + caminho + QStringLiteral(" não encontrada"));
    Conteudo c = TableType() == TipoTabela::DBase ? LeDBase(caminho) : LeParadox(caminho);
    campos_ = c.campos;
    chaves_ = c.chaves;
    if (TableType() == TipoTabela::DBase) nivelDBase_ = c.nivelDBase;
    // Collects the fields that are null in at least one row; KeyIndexNo does not accept a unique
    // dBase index on such a field as the key.
    camposEmBranco_.clear();
    for (size_t i = 0; i < campos_.size(); ++i)
        for (const auto& linha : c.linhas)
            if (i < linha.size() && linha[i].isNull()) {
                camposEmBranco_ << campos_[i].Name;
                break;
            }
    indices_.clear();
    notaIndices_.clear();
    tagsDBase_ = false;
    // The key is the first chaves_ fields, so a count of 2 over ID, ITEM, QTD lists "ID;ITEM" as
    // the primary index, under an empty name.
    if (chaves_ > 0) {
        QStringList nomes;
        for (int i = 0; i < chaves_ && i < int(campos_.size()); ++i) nomes << campos_[size_t(i)].Name;
        indices_.push_back(DefIndice{QString(), nomes.join(QLatin1Char(';')), ixPrimary | ixUnique, QString(), QString()});
    }
    if (auto lidos = LeArquivoIndices(caminho)) {
        for (const DefIndice& d : *lidos) {
            if (d.Options & ixPrimary) {
                if (chaves_ == 0) {  // dBase: the primary index lives in the side file
                    indices_.insert(indices_.begin(), d);
                    // Only the count is kept. KeyFields takes that many leading fields, which
                    // relies on the key's fields coming first, the order CreateTable insists on.
                    chaves_ = int(separa(d.Fields).size());
                }
                continue;
            }
            indices_.push_back(d);
        }
        // A side file settles the list, so the native index files are not read and the note stays
        // empty.
        return;
    }
    // Index files of the formats themselves: their definitions, and the
    // files that could not be read named in the note.
    IndicesNativos nativos = LeIndicesNativos(caminho, TableType(), campos_, chaves_);
    const bool algum = !nativos.indices.empty();
    indices_.insert(indices_.end(), nativos.indices.begin(), nativos.indices.end());
    // Tells KeyIndexNo to look for a fitting unique index among these instead of settling for
    // entry 0.
    tagsDBase_ = TableType() == TipoTabela::DBase && algum;
    if (nativos.naoLidos.isEmpty()) return;
    // The dBase formats have no primary index of their own to list.
    const QString fim = algum ? QStringLiteral("só os demais índices são listados")
                        : chaves_ > 0 ? QStringLiteral("só o índice primário é listado")
                                      : QStringLiteral("nenhum índice é listado");
    notaIndices_ = (TableType() == TipoTabela::DBase ? QStringLiteral("índices não lidos (")
                                                     : QStringLiteral("índices secundários não lidos (")) +
                   nativos.naoLidos.join(QStringLiteral(", ")) + QStringLiteral("): ") + fim;
}

QStringList Table::KeyFields() const {
    QStringList out;
    for (int i = 0; i < chaves_ && i < int(campos_.size()); ++i) out << campos_[size_t(i)].Name;
    return out;
}

// Picks the index that identifies a row: the one marked primary, else entry 0, unless the list
// came from native dBase index files. For those it takes the first unique index whose fields had
// no nulls when the definitions were read, since rows with a null there cannot be told apart by
// it. -1 means that no index serves.
int Table::KeyIndexNo() const {
    if (indices_.empty()) return -1;
    for (size_t i = 0; i < indices_.size(); ++i)
        if (indices_[i].Options & ixPrimary) return int(i);
    if (!tagsDBase_) return 0;
    for (size_t i = 0; i < indices_.size(); ++i) {
        const DefIndice& d = indices_[i];
        if (!(d.Options & ixUnique) || d.Fields.isEmpty()) continue;
        bool cheio = true;
        for (const QString& f : separa(d.Fields)) cheio = cheio && !camposEmBranco_.contains(f, Qt::CaseInsensitive);
        if (cheio) return int(i);
    }
    return -1;
}

// Writes an empty table from campos_ and indices_, which have to be filled beforehand. The checks
// come before the folder is made and before a file is written, so a refused definition leaves the
// disk as it was.
void Table::CreateTable() {
    if (Active()) throw Erro(QStringLiteral("tabela aberta não pode ser criada"));
    if (campos_.empty()) throw Erro(QStringLiteral("tabela sem campos não pode ser criada"));
    const QString caminho = FilePath();
    // The primary key's fields lead the field list (as Paradox keeps them).
    int chaves = 0;
    for (const DefIndice& d : indices_)
        if (d.Options & ixPrimary) {
            const QStringList nomes = separa(d.Fields);
            // Names are matched position by position: a key "ID;ITEM" needs campos_[0] to be ID
            // and campos_[1] to be ITEM. The order matters because the Paradox writer is given
            // only the number of key fields.
            for (int i = 0; i < nomes.size(); ++i)
                if (i >= int(campos_.size()) || campos_[size_t(i)].Name.compare(nomes[i], Qt::CaseInsensitive) != 0)
                    throw Erro(QStringLiteral("os campos da chave primária devem ser os primeiros da tabela"));
            chaves = int(nomes.size());
        }
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    if (TableType() == TipoTabela::DBase)
        GravaDBase(caminho, campos_, {}, nivelDBase_);
    else
        GravaParadox(caminho, campos_, chaves, {});
    GravaArquivoIndices(caminho, indices_);
    chaves_ = chaves;
    camposEmBranco_.clear();
    tagsDBase_ = false;
}

// Takes back what Open registered and drops the entry once nobody uses the file. exclusive_ says
// which of the two marks to undo, so it has to keep its value between Open and here. An empty
// lockPath_ means nothing is held, which makes a second call harmless to the counts.
void Table::releaseLock() {
    if (lockPath_.isEmpty()) return;
    QMutexLocker trava(&mutexUsos());
    Uso& u = usos()[lockPath_];
    if (exclusive_)
        u.exclusivo = false;
    else
        --u.compartilhado;
    if (!u.exclusivo && u.compartilhado <= 0) usos().remove(lockPath_);
    lockPath_.clear();
}

// The use of the file is registered first, then definitions and rows are loaded, then the view is
// built, and the signals go out last, when the table can already be read. A load that throws gives
// the registration back and leaves the table closed. On an open table the call does nothing.
void Table::Open() {
    if (Active()) return;
    const QString caminho = FilePath();
    if (!QFileInfo::exists(caminho)) throw Erro(QStringLiteral("tabela ") + caminho + QStringLiteral(" não encontrada"));
    {
        QMutexLocker trava(&mutexUsos());
        Uso& u = usos()[caminho];
        // A file held alone admits nobody else, and a table that wants it alone needs zero
        // sharers. With 2 shared uses an exclusive Open throws, while another shared one brings
        // the count to 3.
        if (u.exclusivo || (exclusive_ && u.compartilhado > 0)) {
            if (!u.exclusivo && u.compartilhado <= 0) usos().remove(caminho);
            throw Erro(QStringLiteral("tabela ") + caminho + QStringLiteral(" em uso"));
        }
        if (exclusive_)
            u.exclusivo = true;
        else
            ++u.compartilhado;
        // Set only once the use is counted, because releaseLock takes a non-empty path as proof
        // that there is something to undo.
        lockPath_ = caminho;
    }
    try {
        ReadDefinitions();
        Conteudo c = TableType() == TipoTabela::DBase ? LeDBase(caminho) : LeParadox(caminho);
        rows_ = std::move(c.linhas);
        autoinc_ = c.autoinc;
        // Stamp of the file as loaded. sincroniza compares it with a fresh one to notice that the
        // file was changed from elsewhere.
        carimbo_ = carimbo();
    } catch (...) {
        releaseLock();
        throw;
    }
    pendente_ = false;
    defs_.clear();
    for (const DefCampo& d : campos_) defs_.push_back(DefinicaoGrade(d));
    keyColumns_.clear();
    for (const QString& k : KeyFields()) keyColumns_.push_back(FieldNo(k));
    // sortRows reads keyColumns_ and carries removed_ along with the rows, so the key columns must
    // be known and the flags must match rows_ in length before it runs.
    removed_.assign(rows_.size(), false);
    sortRows();
    state_ = DataSetState::Browse;
    rebuildVisible();
    moveTo(visible_.empty() ? -1 : 0, false);
    emit opened();
    emit currentChanged(RecNo());
}

// Loads the rows again and tries to stay on the same one. It is looked up by its whole contents,
// because row numbers may have shifted; a row that was changed or deleted elsewhere is not found,
// and the cursor goes to the first visible row.
void Table::Refresh() {
    requireActive("Refresh");
    if (Editing()) Post();
    const std::vector<fb::Value> atual = cur_ >= 0 ? rows_[size_t(visible_[size_t(cur_)])] : std::vector<fb::Value>{};
    Conteudo c = TableType() == TipoTabela::DBase ? LeDBase(lockPath_) : LeParadox(lockPath_);
    rows_ = std::move(c.linhas);
    // Taking the larger value keeps numbers this table has already given out from being given
    // again when the file reports a lower one.
    autoinc_ = std::max(autoinc_, c.autoinc);
    carimbo_ = carimbo();
    removed_.assign(rows_.size(), false);
    sortRows();
    int linha = -1;
    for (size_t r = 0; r < rows_.size() && linha < 0; ++r)
        if (!atual.empty() && rows_[r] == atual) linha = int(r);
    rebuildVisible(linha);
    if (cur_ < 0) moveTo(0, false);
    emit rowsChanged();
    emit currentChanged(RecNo());
}

// Values not yet posted, and held changes that WriteHeld has not written, are dropped here. State
// and rows are cleared before closed goes out, so a detail table that reacts to it finds its
// master inactive and shows no rows.
void Table::Close() {
    if (!Active()) return;
    releaseLock();
    state_ = DataSetState::Inactive;
    rows_.clear();
    removed_.clear();
    visible_.clear();
    edit_.clear();
    cur_ = -1;
    eof_ = bof_ = true;
    emit closed();
}

void Table::requireActive(const char* what) const {
    if (!Active()) throw Erro(QStringLiteral("%1: tabela %2 fechada").arg(QLatin1String(what), tableName_));
}

void Table::requireEditing(const char* what) const {
    if (!Editing())
        throw Erro(QStringLiteral("%1: tabela %2 não está em edição nem inserção").arg(QLatin1String(what), tableName_));
}

// The first key field that differs decides: (1, 9) comes before (2, 1). Equal keys give false, as
// the strict ordering std::stable_sort needs requires.
bool Table::lessByKey(const std::vector<fb::Value>& a, const std::vector<fb::Value>& b) const {
    for (int k : keyColumns_) {
        const int c = compara(a[size_t(k)], b[size_t(k)]);
        if (c != 0) return c < 0;
    }
    return false;
}

// Sorts row numbers rather than the rows, so that removed_ can follow in the same order: keys 30,
// 10, 20 turn ordem into 1, 2, 0, and both vectors are rebuilt from it. Row numbers change here,
// so one kept from before (editRow_, visible_, a bookmark) has to be found again afterwards.
// Without a key the file's order stays.
void Table::sortRows() {
    if (keyColumns_.empty()) return;
    std::vector<size_t> ordem(rows_.size());
    for (size_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(), [this](size_t x, size_t y) { return lessByKey(rows_[x], rows_[y]); });
    std::vector<std::vector<fb::Value>> novas;
    std::vector<bool> rem;
    for (size_t i : ordem) {
        novas.push_back(std::move(rows_[i]));
        rem.push_back(removed_[i]);
    }
    rows_ = std::move(novas);
    removed_ = std::move(rem);
}

// Gives the master's link values in the order of masterFields_, or nulls when it has no current
// row. Reading through Field and not from rows_ also picks up a value still being edited in the
// master. A name the master lacks throws.
std::vector<fb::Value> Table::masterValues() const {
    std::vector<fb::Value> out;
    if (!master_) return out;
    for (const QString& n : separa(masterFields_)) {
        const int i = master_->FieldNo(n);
        out.push_back(master_->RecNo() > 0 ? const_cast<Table*>(master_.data())->FieldByName(master_->campos_[size_t(i)].Name).value()
                                           : fb::Value());
    }
    return out;
}

// Fills visible_ again: removed rows go first, then those outside the master link, then those the
// filter turns down. keepRow is a row number and not a position; if that row still shows, cur_
// lands on it, otherwise cur_ is -1 and the caller chooses a place. No signal is sent, so callers
// announce the change once they are done.
void Table::rebuildVisible(int keepRow) {
    visible_.clear();
    std::vector<int> link;
    QStringList detalhe = separa(detailFields_);
    if (master_ && detalhe.isEmpty() && !indexName_.isEmpty())
        for (const DefIndice& d : indices_)
            if (d.Name.compare(indexName_, Qt::CaseInsensitive) == 0) detalhe = separa(d.Fields);
    std::vector<fb::Value> mestre;
    if (master_ && !detalhe.isEmpty()) {
        for (const QString& n : detalhe) link.push_back(FieldNo(n));
        mestre = masterValues();
        // A closed or empty master yields nulls, which match nothing below, so the detail shows no
        // rows instead of all of them.
        if (!master_->Active() || master_->RecNo() == 0) mestre.assign(link.size(), fb::Value());
    }
    for (int r = 0; r < int(rows_.size()); ++r) {
        if (removed_[size_t(r)]) continue;
        if (!link.empty()) {
            bool igual = true;
            for (size_t k = 0; k < link.size() && igual; ++k) {
                // Tested apart from compara, which calls two nulls equal: a missing or null master
                // value must not pick up detail rows whose own link field is null.
                if (k >= mestre.size() || mestre[k].isNull()) {
                    igual = false;
                    break;
                }
                igual = compara(rows_[size_t(r)][size_t(link[k])], mestre[k]) == 0;
            }
            if (!igual) continue;
        }
        if (filtered_ && !passa(r)) continue;
        visible_.push_back(r);
    }
    // With a master, the index name serves only to find the link fields, and the rows stay in the
    // order of rows_.
    if (!master_ && !indexName_.isEmpty()) ordenaPeloIndice();
    cur_ = -1;
    if (keepRow >= 0) {
        auto it = std::find(visible_.begin(), visible_.end(), keepRow);
        if (it != visible_.end()) cur_ = int(it - visible_.begin());
    }
    eof_ = bof_ = visible_.empty();
}

// Orders the view by the chosen index and leaves rows_ in place, so bookmarks keep pointing at the
// same rows. An unknown index name leaves the order alone, and index fields the table lacks are
// passed over.
void Table::ordenaPeloIndice() {
    const DefIndice* indice = nullptr;
    for (const DefIndice& d : indices_)
        if (d.Name.compare(indexName_, Qt::CaseInsensitive) == 0) indice = &d;
    if (!indice) return;
    std::vector<int> colunas;
    for (const QString& n : separa(indice->Fields)) {
        const int i = FieldIndex(n);
        if (i >= 0) colunas.push_back(i);
    }
    const bool desce = indice->Options & ixDescending;
    const bool semCaixa = indice->Options & ixCaseInsensitive;
    // Lower-cased copies are for the comparison only; the stored text keeps its case.
    const auto valor = [semCaixa](const fb::Value& v) {
        if (semCaixa && std::holds_alternative<QString>(v.storage())) return fb::Value(v.toString().toLower());
        return v;
    };
    // Descending turns each comparison around and not the finished list, so rows with equal keys
    // keep their earlier order in both directions.
    std::stable_sort(visible_.begin(), visible_.end(), [&](int a, int b) {
        for (int c : colunas) {
            const int r = compara(valor(rows_[size_t(a)][size_t(c)]), valor(rows_[size_t(b)][size_t(c)]));
            if (r != 0) return desce ? r > 0 : r < 0;
        }
        return false;
    });
}

// Clamps to the visible rows: with 5 of them, 9 becomes 4 and -1 becomes 0. It sets the end flags
// only for an empty view; otherwise they are the caller's to set. Callers that send their own
// signals after further work pass false for notify.
void Table::moveTo(int visibleIndex, bool notify) {
    if (visible_.empty()) {
        cur_ = -1;
        eof_ = bof_ = true;
    } else {
        cur_ = std::clamp(visibleIndex, 0, int(visible_.size()) - 1);
    }
    if (notify) {
        emit currentChanged(RecNo());
        if (AfterScroll) AfterScroll(*this);
    }
}

// Like the other moves, it posts an open edit first, and a Post that throws keeps the move from
// happening. The flags are set after moveTo, which does not touch them while there are rows.
void Table::First() {
    requireActive("First");
    if (Editing()) Post();
    moveTo(0);
    bof_ = true;
    eof_ = visible_.empty();
}

void Table::Last() {
    requireActive("Last");
    if (Editing()) Post();
    moveTo(int(visible_.size()) - 1);
    eof_ = true;
    bof_ = visible_.empty();
}

// At the last row only eof_ rises and the cursor stays, so a loop on Eof ends with that row still
// current. Post has to run before the test on cur_, because it can reorder the rows and move the
// cursor.
void Table::Next() {
    requireActive("Next");
    if (Editing()) Post();
    if (cur_ + 1 >= int(visible_.size())) {
        eof_ = true;
        return;
    }
    moveTo(cur_ + 1);
    bof_ = false;
    eof_ = false;
}

void Table::Prior() {
    requireActive("Prior");
    if (Editing()) Post();
    if (cur_ <= 0) {
        bof_ = true;
        return;
    }
    moveTo(cur_ - 1);
    bof_ = false;
    eof_ = false;
}

// Record numbers are 1-based positions in the view. Numbers out of range and the current one are
// turned away before Post, so choosing the current row again does not end an edit.
void Table::setRecNo(int recNo) {
    requireActive("RecNo");
    if (recNo < 1 || recNo > int(visible_.size()) || recNo == RecNo()) return;
    if (Editing()) Post();
    moveTo(recNo - 1);
    bof_ = eof_ = false;
}

// Runs the filter on one row by pointing filterRow_ at it, which Field::value looks at before
// anything else. With no function set the row passes, and FindFirst and FindNext then simply step
// through the view.
bool Table::passa(int row) {
    if (!filter_) return true;
    // While the filter runs, fields read the row it looks at, whatever it
    // throws.
    struct Olhando {
        int& linha;
        ~Olhando() { linha = -1; }
    } olhando{filterRow_};
    filterRow_ = row;
    return filter_(*this);
}

// Applies the filter function whether or not filtered_ is on, so it can serve as a search while
// the rows it turns down still show.
bool Table::FindFirst() {
    requireActive("FindFirst");
    if (Editing()) Post();
    for (int i = 0; i < int(visible_.size()); ++i) {
        if (passa(visible_[size_t(i)])) {
            moveTo(i);
            bof_ = eof_ = false;
            return true;
        }
    }
    return false;
}

// Starts after the current row. A miss raises eof_ and does not move the cursor, so a loop of
// FindFirst and FindNext ends on the last hit.
bool Table::FindNext() {
    requireActive("FindNext");
    if (Editing()) Post();
    for (int i = cur_ + 1; i < int(visible_.size()); ++i) {
        if (passa(visible_[size_t(i)])) {
            moveTo(i);
            bof_ = eof_ = false;
            return true;
        }
    }
    eof_ = true;
    return false;
}

// Looks through the visible rows from the top for the first whose fields all match, compared as
// text. Values pair with names by position, and a null or missing value asks for a null field. An
// edit is posted only on a hit, so a search that finds nothing leaves it open.
bool Table::Locate(const QString& fieldNames, const QVariantList& values, int options) {
    requireActive("Locate");
    const QStringList nomes = separa(fieldNames);
    std::vector<int> cols;
    for (const QString& n : nomes) cols.push_back(FieldNo(n));
    const Qt::CaseSensitivity cs = (options & fb::loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int i = 0; i < int(visible_.size()); ++i) {
        const auto& row = rows_[size_t(visible_[size_t(i)])];
        bool igual = true;
        for (size_t k = 0; k < cols.size() && igual; ++k) {
            const QString texto = row[size_t(cols[k])].toString();
            const QVariant& alvo = k < size_t(values.size()) ? values[int(k)] : QVariant();
            if (alvo.isNull()) {
                igual = row[size_t(cols[k])].isNull();
                continue;
            }
            QString procurado = alvo.toString();
            // QVariant's own text would not do for these types: it puts a date year first and a
            // logical value in lower case, where the search needs day/month/year and "True" or
            // "False".
            if (alvo.typeId() == QMetaType::Double) procurado = text::FloatToStr(alvo.toDouble());
            if (alvo.typeId() == QMetaType::QDate) procurado = alvo.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            if (alvo.typeId() == QMetaType::Bool) procurado = alvo.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            // With loPartialKey the value is a prefix, for each field searched: "Mar" finds
            // "Maria".
            igual = (options & fb::loPartialKey) ? texto.startsWith(procurado, cs) : texto.compare(procurado, cs) == 0;
        }
        if (igual) {
            if (Editing()) Post();
            moveTo(i);
            bof_ = eof_ = false;
            return true;
        }
    }
    return false;
}

// A bookmark is an index into rows_ and not into visible_. It outlives a change of filter or
// index, but a sort by key or a reload may give its number to another row.
Table::Bookmark Table::GetBookmark() const { return cur_ < 0 ? -1 : visible_[size_t(cur_)]; }

// Also true for a row that the filter or the master link hides, which GotoBookmark still refuses
// because it looks only in the view.
bool Table::BookmarkValid(Bookmark b) const { return Active() && b >= 0 && b < int(rows_.size()) && !removed_[size_t(b)]; }

void Table::GotoBookmark(Bookmark b) {
    requireActive("GotoBookmark");
    auto it = std::find(visible_.begin(), visible_.end(), b);
    if (it == visible_.end()) throw Erro(QStringLiteral("marcador inválido"));
    if (Editing()) Post();
    moveTo(int(it - visible_.begin()));
    bof_ = eof_ = false;
}

void Table::setOnFilterRecord(std::function<bool(Table&)> filter) {
    filter_ = std::move(filter);
    if (Active() && filtered_) {
        // GetBookmark is evaluated before rebuildVisible empties visible_. The current row
        // therefore stays current if the new filter lets it through; if not, the cursor goes to
        // the first visible row.
        rebuildVisible(GetBookmark());
        if (cur_ < 0) moveTo(0, false);
        emit rowsChanged();
        emit currentChanged(RecNo());
    }
}

void Table::setFiltered(bool on) {
    if (filtered_ == on) return;
    filtered_ = on;
    if (!Active()) return;
    if (Editing()) Post();
    rebuildVisible(GetBookmark());
    if (cur_ < 0) moveTo(0, false);
    emit rowsChanged();
    emit currentChanged(RecNo());
}

// Drops the earlier connections, so a former master no longer drives this table. Opening a master
// needs no connection of its own, because Open also emits currentChanged. A null master removes
// the link, and only the filter then limits the rows.
void Table::setMasterSource(Table* master) {
    for (auto& c : masterConnection_) disconnect(c);
    master_ = master;
    if (master) {
        masterConnection_[0] = connect(master, &fb::DataSet::currentChanged, this, [this] { masterChanged(); });
        masterConnection_[1] = connect(master, &fb::DataSet::rowsChanged, this, [this] { masterChanged(); });
        masterConnection_[2] = connect(master, &fb::DataSet::closed, this, [this] { masterChanged(); });
    }
    masterChanged();
}

void Table::setMasterFields(const QString& names) {
    masterFields_ = names;
    masterChanged();
}

void Table::setDetailFields(const QString& names) {
    detailFields_ = names;
    masterChanged();
}

void Table::setIndexName(const QString& name) {
    indexName_ = name;
    masterChanged();
}

// Shared by the master's signals and by the setters of the link and the index. It posts an open
// edit, rebuilds the view and starts at its first row, since another master row means other detail
// rows. The signals sent here reach tables linked to this one, so a chain of links updates step by
// step. On a closed table nothing happens; Open applies the settings.
void Table::masterChanged() {
    if (!Active()) return;
    if (Editing()) Post();
    rebuildVisible();
    moveTo(0, false);
    emit rowsChanged();
    emit currentChanged(RecNo());
    if (AfterScroll) AfterScroll(*this);
}

int Table::FieldIndex(const QString& name) const {
    for (int i = 0; i < int(campos_.size()); ++i)
        if (campos_[size_t(i)].Name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// For callers that cannot go on without the field; FieldIndex answers -1 instead of throwing.
int Table::FieldNo(const QString& name) const {
    const int i = FieldIndex(name);
    if (i < 0) throw Erro(tableName_ + QStringLiteral(": campo '") + name + QStringLiteral("' não encontrado"));
    return i;
}

QStringList Table::FieldNames() const {
    QStringList out;
    for (const DefCampo& d : campos_) out << d.Name;
    return out;
}

Field Table::FieldByName(const QString& name) { return Field(this, FieldNo(name)); }

// While the current row is being edited its text comes from edit_, so a grid shows new values
// before Post.
QString Table::TextAt(int visibleRow, int column) const {
    if (Editing() && visibleRow == cur_) return edit_.at(size_t(column)).toString();
    return rows_.at(size_t(visible_.at(size_t(visibleRow)))).at(size_t(column)).toString();
}

int Table::bufferRow(int visibleRow) const { return visible_.at(size_t(visibleRow)); }

// Unlike TextAt, it gives empty text for a column out of range or when there is no current row.
QString Table::CurrentText(int column) const {
    if (column < 0 || column >= int(campos_.size())) return {};
    if (Editing()) return edit_.at(size_t(column)).toString();
    if (cur_ < 0) return {};
    return rows_.at(size_t(visible_.at(size_t(cur_)))).at(size_t(column)).toString();
}

// An empty view has no row to edit, so there a new one is started.
void Table::EditRow() {
    if (Editing()) return;
    if (visible_.empty())
        Insert();
    else
        Edit();
}

void Table::SetCurrentText(int column, const QString& text) {
    setFieldValue(column, text.isEmpty() ? fb::Value() : fb::Value(text));
}

// Gives a value the storage its field type uses, which lets compara match like with like, and
// throws when it cannot. Null passes for each type, as Required is checked only in Post. Values
// set by callers and link values copied by Insert both come through here.
fb::Value Table::converted(int index, const fb::Value& v) const {
    if (v.isNull()) return v;
    const DefCampo& d = campos_[size_t(index)];
    const auto& s = v.storage();
    switch (d.DataType) {
        case kString:
        case kMemo:
        case kFmtMemo: {
            const QString t = v.toString();
            // Refused here, where the row and the field are known, rather
            // than when the file is written: a character the file's code
            // page cannot hold (it would be written as "?"), and a text
            // longer than its field.
            if (!RecusaCaracteres(d.Name, t).isEmpty())
                throw Erro(RecusaCaracteres(fb::ShownName(*this, index, d.Name), t));
            // The length is counted in QString units: a field of size 10 takes a text of 10 and
            // refuses one of 11. Memo fields have no such limit here.
            if (d.DataType == kString && d.Size > 0 && t.size() > d.Size)
                throw Erro(QStringLiteral("texto longo demais para o campo ") + fb::ShownName(*this, index, d.Name));
            // Empty text becomes null, so a Required field refuses it in Post.
            return t.isEmpty() ? fb::Value() : fb::Value(t);
        }
        case kSmallint:
        case kInteger:
        case kWord:
        case kAutoInc:
        case kLargeint:
            return fb::Value(v.toInt64());
        case kBoolean:
            // Text passes only as true or false, in any case and with blanks around it: " TRUE "
            // is accepted and "1" throws.
            if (std::holds_alternative<QString>(s)) {
                const QString t = std::get<QString>(s).trimmed();
                if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return fb::Value(true);
                if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return fb::Value(false);
                throw Erro(QStringLiteral("'") + t + QStringLiteral("' não é um valor lógico válido"));
            }
            return fb::Value(v.toBool());
        case kFloat:
            // A dBase number is decimal text of its width: kept exact at the
            // field's decimals, as the file is read.
            if (TableType() == TipoTabela::DBase && d.Size > 0 && !std::holds_alternative<double>(s))
                return fb::Value(v.toDecimal(-std::max(0, d.Precision)));
            return fb::Value(v.toDouble());
        case kCurrency:
            return fb::Value(v.toDouble());
        case kBCD:
            // BCD fields keep their number of decimals in Size, where the dBase number above uses
            // Precision. The scale is its negative: Size 2 asks for scale -2, hundredths, in which
            // 1.5 is 150.
            return fb::Value(v.toDecimal(-std::max(0, d.Size)));
        case kDate: {
            const QDate x = v.toDate();
            if (!x.isValid()) throw Erro(QStringLiteral("'") + v.toString() + QStringLiteral("' não é uma data válida"));
            return fb::Value(x);
        }
        case kTime: {
            const QTime x = v.toTime();
            if (!x.isValid()) throw Erro(QStringLiteral("'") + v.toString() + QStringLiteral("' não é uma hora válida"));
            return fb::Value(x);
        }
        case kDateTime: {
            const QDateTime x = v.toDateTime();
            if (!x.isValid())
                throw Erro(QStringLiteral("'") + v.toString() + QStringLiteral("' não é uma data e hora válida"));
            return fb::Value(x);
        }
        default:
            // A text on a binary field goes as its code page bytes: refused,
            // like a text field's, for a character the code page lacks.
            if (auto t = std::get_if<QString>(&s); t && !RecusaCaracteres(d.Name, *t).isEmpty())
                throw Erro(RecusaCaracteres(fb::ShownName(*this, index, d.Name), *t));
            return fb::Value(v.toBytes());
    }
}

// Changes edit_ and not rows_, which is why Cancel can drop the change. A refused value leaves the
// buffer's old one in place, and the fb::Error of the conversion goes on as Erro with the same
// text.
void Table::setFieldValue(int index, const fb::Value& v) {
    requireEditing("gravação de campo");
    try {
        edit_[size_t(index)] = converted(index, v);
    } catch (const fb::Error& e) {
        throw Erro(QString::fromUtf8(e.what()));
    }
    emit rowsChanged();
}

// The new row lives in edit_ alone: rows_, visible_ and cur_ stay as they are until Post. editRow_
// at -1 tells Post to append.
void Table::Insert() {
    requireActive("Insert");
    if (Editing()) Post();
    // Read after the Post above, which can renumber the rows. Cancel uses it to return to this
    // row.
    beforeInsert_ = GetBookmark();
    edit_.assign(campos_.size(), fb::Value());
    editRow_ = -1;
    state_ = DataSetState::Insert;
    // The new row shows after the visible ones.
    if (master_) {
        QStringList detalhe = separa(detailFields_);
        if (detalhe.isEmpty() && !indexName_.isEmpty())
            for (const DefIndice& d : indices_)
                if (d.Name.compare(indexName_, Qt::CaseInsensitive) == 0) detalhe = separa(d.Fields);
        // Copies the master's link values into the detail fields, so the new row belongs to the
        // master's current row and passes the link after Post. OnNewRecord runs later and may
        // still change them.
        const auto mestre = masterValues();
        for (int k = 0; k < detalhe.size() && k < int(mestre.size()); ++k)
            edit_[size_t(FieldNo(detalhe[k]))] = converted(FieldNo(detalhe[k]), mestre[size_t(k)]);
    }
    if (OnNewRecord) OnNewRecord(*this);
    emit rowsChanged();
}

// Works on a copy of the row, so rows_ stays untouched until Post. editRow_ holds the row number,
// because the position in cur_ loses its meaning when the view is rebuilt.
void Table::Edit() {
    requireActive("Edit");
    if (Editing()) return;
    if (cur_ < 0) throw Erro(QStringLiteral("nenhum registro para editar"));
    editRow_ = visible_[size_t(cur_)];
    edit_ = rows_[size_t(editRow_)];
    state_ = DataSetState::Edit;
}

// Mixes the modification time with the size, shifted up 40 bits, so that two writes within one
// tick of the file clock still differ when the size does. The error-code overloads keep a file
// that is gone from throwing; the stamp is then 0.
int64_t Table::carimbo() const {
    std::error_code erro;
    const std::filesystem::path p(lockPath_.toStdString());
    const auto quando = std::filesystem::last_write_time(p, erro);
    const auto tamanho = std::filesystem::file_size(p, erro);
    if (erro) return 0;
    return int64_t(quando.time_since_epoch().count()) ^ (int64_t(tamanho) << 40);
}

// Post and Delete call it before changing rows_. If the stamp differs from the kept one, the rows
// are loaded again, so the coming write builds on what others wrote. Rows are then matched by key,
// since their numbers may have shifted; a table without key fields has nothing to match by, so it
// throws. The values in edit_ are not reloaded.
void Table::sincroniza() {
    if (carimbo() == carimbo_) return;
    if (keyColumns_.empty())
        throw Erro(QStringLiteral("tabela ") + tableName_ + QStringLiteral(" alterada por outra janela: abra-a de novo"));
    auto chaveDe = [this](const std::vector<fb::Value>& r) {
        std::vector<fb::Value> k;
        for (int c : keyColumns_) k.push_back(r[size_t(c)]);
        return k;
    };
    // The keys are copied out before rows_ is replaced, because the old row numbers say nothing
    // about the new rows.
    const std::vector<fb::Value> editada = editRow_ >= 0 ? chaveDe(rows_[size_t(editRow_)]) : std::vector<fb::Value>{};
    const std::vector<fb::Value> atual = cur_ >= 0 ? chaveDe(rows_[size_t(visible_[size_t(cur_)])]) : std::vector<fb::Value>{};
    Conteudo c = TableType() == TipoTabela::DBase ? LeDBase(lockPath_) : LeParadox(lockPath_);
    rows_ = std::move(c.linhas);
    autoinc_ = std::max(autoinc_, c.autoinc);
    carimbo_ = carimbo();
    removed_.assign(rows_.size(), false);
    sortRows();
    auto acha = [&](const std::vector<fb::Value>& k) {
        for (size_t r = 0; r < rows_.size(); ++r)
            if (chaveDe(rows_[r]) == k) return int(r);
        return -1;
    };
    // An edit goes on against the row with the same key, under its new number. If that row is gone
    // the edit is dropped and the caller learns it from the exception. An insert has no stored row
    // to look for.
    if (state_ == DataSetState::Edit) {
        editRow_ = acha(editada);
        if (editRow_ < 0) {
            state_ = DataSetState::Browse;
            edit_.clear();
            rebuildVisible();
            moveTo(0, false);
            emit rowsChanged();
            throw Erro(QStringLiteral("registro de ") + tableName_ + QStringLiteral(" excluído por outra janela"));
        }
    }
    // The current row stays current; when it is gone there is none (a
    // deletion then deletes nothing).
    rebuildVisible(atual.empty() ? -1 : acha(atual));
}

// Works in a fixed order: held refusals, the file's present state, required fields, automatic
// numbers, duplicate keys, and only then storing and writing. A refused value throws with edit_
// and the state unchanged, so it can be corrected and posted again.
void Table::Post() {
    if (!Editing()) return;
    // A text a control keeps after the field refused it is not in the row:
    // the row does not go without it.
    if (const QString recusa = fb::HeldRefusal(*this); !recusa.isEmpty()) throw Erro(recusa);
    // Comes before the checks because it may replace rows_ and editRow_, and the duplicate test
    // has to see keys that others have added.
    sincroniza();
    for (size_t i = 0; i < campos_.size(); ++i)
        if (campos_[i].Required && edit_[i].isNull() && campos_[i].DataType != kAutoInc)
            throw Erro(QStringLiteral("campo ") + campos_[i].Name + QStringLiteral(" requer um valor"));
    for (size_t i = 0; i < campos_.size(); ++i)
        if (campos_[i].DataType == kAutoInc && edit_[i].isNull()) {
            // The new number is one above the highest known: autoinc_ at 7 and a row holding 9
            // give 10. Rows flagged as removed count too, so their numbers are not given out
            // again. This runs before the key test, as the field may be part of the key.
            int64_t maior = autoinc_;
            for (size_t r = 0; r < rows_.size(); ++r)
                if (!rows_[r][i].isNull()) maior = std::max(maior, rows_[r][i].toInt64());
            edit_[i] = fb::Value(maior + 1);
        }
    if (!keyColumns_.empty()) {
        for (size_t r = 0; r < rows_.size(); ++r) {
            // An edited row would clash with itself, so it is left out; in an insert editRow_ is
            // -1 and leaves out none. Two null key fields count as equal here.
            if (removed_[r] || int(r) == editRow_) continue;
            bool igual = true;
            for (int k : keyColumns_) igual = igual && compara(rows_[r][size_t(k)], edit_[size_t(k)]) == 0;
            if (igual) throw Erro(QStringLiteral("chave duplicada em ") + tableName_);
        }
    }
    int linha;
    if (segura_) {
        if (editRow_ >= 0) {
            rows_[size_t(editRow_)] = edit_;
            linha = editRow_;
        } else {
            rows_.push_back(edit_);
            removed_.push_back(false);
            linha = int(rows_.size()) - 1;
        }
        // While held, nothing is written; this flag tells WriteHeld that there is something to
        // write.
        pendente_ = true;
    } else {
        // writeFile writes what rows_ holds, so the change has to go in first. The copies undo it
        // when the write throws, and as the state has not changed yet, the edit stays open with
        // its values.
        auto antigas = rows_;
        auto antigosRem = removed_;
        if (editRow_ >= 0) {
            rows_[size_t(editRow_)] = edit_;
            linha = editRow_;
        } else {
            rows_.push_back(edit_);
            removed_.push_back(false);
            linha = int(rows_.size()) - 1;
        }
        try {
            writeFile();
        } catch (...) {
            rows_ = std::move(antigas);
            removed_ = std::move(antigosRem);
            throw;
        }
    }
    // Rows keep key order; bookmarks are rows of that order. Held rows are
    // put in order when they are written.
    if (!keyColumns_.empty() && !segura_) {
        // Sorting gives the row another number, so it is found again by its contents; the key test
        // above has let no other live row share its key.
        std::vector<fb::Value> marca = rows_[size_t(linha)];
        sortRows();
        for (size_t r = 0; r < rows_.size(); ++r)
            if (!removed_[r] && rows_[r] == marca) linha = int(r);
    }
    state_ = DataSetState::Browse;
    edit_.clear();
    editRow_ = -1;
    beforeInsert_ = -1;
    rebuildVisible(linha);
    // A posted row that the filter or the master link hides is not in the view, and the cursor
    // then goes to the last visible row.
    if (cur_ < 0) moveTo(int(visible_.size()) - 1, false);
    eof_ = bof_ = false;
    if (visible_.empty()) eof_ = bof_ = true;
    emit rowsChanged();
    emit currentChanged(RecNo());
    if (AfterPost) AfterPost(*this);
}

// Dropping the buffer is enough to undo an edit, as rows_ was not touched. After an insert the
// cursor goes back to the row kept in beforeInsert_, if that row still shows.
void Table::Cancel() {
    if (!Editing()) return;
    const bool inserindo = state_ == DataSetState::Insert;
    state_ = DataSetState::Browse;
    edit_.clear();
    editRow_ = -1;
    if (inserindo && beforeInsert_ >= 0) {
        auto it = std::find(visible_.begin(), visible_.end(), beforeInsert_);
        if (it != visible_.end()) cur_ = int(it - visible_.begin());
    }
    beforeInsert_ = -1;
    emit rowsChanged();
    emit currentChanged(RecNo());
}

void Table::Delete() {
    requireActive("Delete");
    // A row being inserted is not in rows_ yet, so cancelling it is all there is to do. An edit is
    // cancelled too, but its stored row is then deleted.
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (Editing()) Cancel();
    if (cur_ < 0) throw Erro(QStringLiteral("nenhum registro para excluir"));
    if (BeforeDelete) BeforeDelete(*this);
    sincroniza();
    // sincroniza leaves no current row when the one to delete is gone from the file. Stopping here
    // keeps another row from being deleted in its place.
    if (cur_ < 0) {
        emit rowsChanged();
        return;
    }
    const int linha = visible_[size_t(cur_)];
    // The row is flagged and not erased: erasing would shift the numbers that visible_ and
    // bookmarks rely on, and writeFile still reads the automatic numbers of removed rows.
    removed_[size_t(linha)] = true;
    if (segura_) {
        pendente_ = true;
    } else {
        try {
            writeFile();
        } catch (...) {
            removed_[size_t(linha)] = false;
            throw;
        }
    }
    const int pos = cur_;
    rebuildVisible();
    // Keeping the position makes the following row current: deleting position 2 of 5 leaves the
    // cursor at 2, while deleting the last, 4, gives min(4, 3) = 3. In an emptied view moveTo sets
    // -1.
    moveTo(std::min(pos, int(visible_.size()) - 1), false);
    emit rowsChanged();
    emit currentChanged(RecNo());
}

// Writes in one go what Post and Delete kept in memory. pendente_ falls only after writeFile has
// returned, so a write that throws can be tried again.
void Table::WriteHeld() {
    requireActive("WriteHeld");
    if (Editing()) Post();
    if (!pendente_) return;
    writeFile();
    pendente_ = false;
    const std::vector<fb::Value> atual = cur_ >= 0 ? rows_[size_t(visible_[size_t(cur_)])] : std::vector<fb::Value>{};
    // Held rows were appended without sorting and take their place by key now. The current row was
    // copied beforehand because its number changes, and it is found again by its contents.
    sortRows();
    int linha = -1;
    for (size_t r = 0; r < rows_.size() && linha < 0; ++r)
        if (!removed_[r] && !atual.empty() && rows_[r] == atual) linha = int(r);
    rebuildVisible(linha);
    emit rowsChanged();
}

// Rewrites the whole file from the rows not flagged as removed. autoinc_ and the stamp change only
// after the writer returns, so a failed write leaves both as they were. The new stamp keeps
// sincroniza from taking this table's own write for one made elsewhere.
void Table::writeFile() {
    std::vector<std::vector<fb::Value>> linhas;
    for (size_t r = 0; r < rows_.size(); ++r)
        if (!removed_[r]) linhas.push_back(rows_[r]);
    // Newly posted rows sit at the end of rows_. Only this copy is sorted, so the row numbers in
    // use stay valid during the write.
    if (!keyColumns_.empty())
        std::stable_sort(linhas.begin(), linhas.end(),
                         [this](const auto& a, const auto& b) { return lessByKey(a, b); });
    // With autoinc_ at 5 and rows holding 3 and a deleted 8, the Paradox writer is given 8 as the
    // last number.
    int64_t ultima = autoinc_;
    for (size_t i = 0; i < campos_.size(); ++i)
        if (campos_[i].DataType == kAutoInc)
            for (const auto& r : rows_)  // deleted rows too: their keys stay given
                if (!r[i].isNull()) ultima = std::max(ultima, r[i].toInt64());
    if (TableType() == TipoTabela::DBase)
        GravaDBase(lockPath_, campos_, linhas, nivelDBase_);
    else
        GravaParadox(lockPath_, campos_, chaves_, linhas, ultima);
    autoinc_ = ultima;
    carimbo_ = carimbo();
}

}  // namespace desktop
