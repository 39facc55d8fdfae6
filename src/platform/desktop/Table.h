#pragma once

// Desktop tables: Paradox (.db, with its .mb blob file) and dBase III/IV
// (.dbf, with its .dbt memo file) as editable datasets.
//
// A table is addressed by a file path (empty DatabaseName), or by an alias
// (or a folder) and a table name; file names compare without regard to
// case. Open reads the whole file into memory (these are small registers);
// every Post and Delete writes the file again, aside first and then put in
// place whole, so a failed write leaves the old file as it was.
//
// Field values are typed (fb::Value): texts QString (cp1252 on disk),
// integers int64, logicals bool, floats and money double, BCD fb::Decimal,
// dates QDate, times QTime, timestamps QDateTime, memos QString, binary
// fields QByteArray.

#include "desktop/Definitions.h"
#include "fb/DataSet.h"
#include "fb/Query.h"
#include "fb/Value.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace desktop {

class Table;

// A failure of the layer, with its message in Portuguese.
class Erro : public std::runtime_error {
public:
    explicit Erro(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
    const QString& message() const { return texto_; }

private:
    QString texto_;
};

enum class DataSetState { Inactive, Browse, Insert, Edit };

// A field of the current row (or of the row a filter is looking at).
class Field {
public:
    Field(Table* table, int index) : table_(table), index_(index) {}

    const QString& FieldName() const;
    int DataType() const;  // client kind, 0 to 22
    bool IsNull() const;
    fb::Value value() const;
    // Text form: dates dd/mm/yyyy, numbers with a decimal comma, logicals
    // "True"/"False", NULL "".
    QString AsString() const;
    int AsInteger() const;  // NULL -> 0
    double AsFloat() const;
    bool AsBoolean() const;  // NULL -> false
    QDate AsDate() const;
    QDateTime AsDateTime() const;

    // Writes while the table inserts or edits a row. An empty text gives
    // NULL; a text is read in the field's kind and refused when it does not
    // fit it. A text or memo is refused, naming the field and the
    // characters, when it holds one that cp1252 cannot hold.
    void setAsString(const QString& v);
    void setAsInteger(int64_t v);
    void setAsFloat(double v);
    void setAsBoolean(bool v);
    void setAsDate(const QDate& v);
    void setAsDateTime(const QDateTime& v);
    void setValue(const fb::Value& v);
    void Clear();

private:
    Table* table_;
    int index_;
};

class Table : public fb::DataSet {
    Q_OBJECT
public:
    using Event = std::function<void(Table&)>;
    using Bookmark = int;

    explicit Table(QObject* parent = nullptr);
    ~Table() override;

    // Empty: TableName is a path. Otherwise an alias (see Aliases.h) or a
    // folder.
    void setDatabaseName(const QString& name);
    const QString& DatabaseName() const { return databaseName_; }
    void setTableName(const QString& name);
    const QString& TableName() const { return tableName_; }
    // The kind of file: by the extension of the name (.dbf dBase, anything
    // else Paradox) unless given.
    void setTableType(TipoTabela tipo) { tipo_ = tipo; }
    TipoTabela TableType() const;
    // dBase level of a table created here: 3 or 4.
    void setNivelDBase(int nivel) { nivelDBase_ = nivel; }
    int NivelDBase() const { return nivelDBase_; }
    // A table loaded from another keeps the other's last auto-increment key
    // given, so that no key is given twice. Call once the table is open.
    void setLastAutoInc(int64_t ultima) { autoinc_ = std::max(autoinc_, ultima); }
    // The file the names lead to (found without regard to case when it
    // exists).
    QString FilePath() const;

    // Definitions: read from the file before it opens (ReadDefinitions), or
    // given by the program for CreateTable.
    std::vector<DefCampo>& FieldDefinitions() { return campos_; }
    const std::vector<DefCampo>& FieldDefinitions() const { return campos_; }
    std::vector<DefIndice>& IndexDefinitions() { return indices_; }
    const std::vector<DefIndice>& IndexDefinitions() const { return indices_; }
    // Empty when every index was read; otherwise names the index files that
    // could not be read and what is listed without them.
    const QString& IndexNote() const { return notaIndices_; }
    void ReadDefinitions();
    // Writes a new empty table (and its side file of index definitions)
    // from the definitions, replacing any table of that name.
    void CreateTable();
    bool Exists() const;
    // The primary key's fields, in key order.
    QStringList KeyFields() const;
    // The position in IndexDefinitions() of the index the table's key comes
    // from, or -1 for a table without a key: its primary index, else its
    // first index. The tags of a dBase production index are the exception:
    // the key is the first tag marked unique none of whose fields is blank
    // in any record the file held when its definitions were read, and the
    // other tags are plain indexes.
    int KeyIndexNo() const;

    void setExclusive(bool on) { exclusive_ = on; }
    bool Exclusive() const { return exclusive_; }
    void Open();
    void Close();
    // Reads the file again (another table may have written it), staying on
    // the same row where it is still there; a pending edit is posted first.
    void Refresh();
    bool Active() const override { return state_ != DataSetState::Inactive; }
    DataSetState State() const { return state_; }

    // Navigation over the visible rows (the master's details, those the
    // filter keeps).
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return visible_.empty(); }
    int RecordCount() const { return int(visible_.size()); }
    int RecNo() const override { return cur_ < 0 ? 0 : cur_ + 1; }
    void setRecNo(int recNo) override;
    // First and next row the filter callback accepts, whether or not the
    // filter is on; false (and the position kept) when there is none.
    bool FindFirst();
    bool FindNext();
    // First visible row whose fields (names separated by ';') equal the
    // values; keeps the position when none does.
    bool Locate(const QString& fieldNames, const QVariantList& values, int options = 0);
    bool Locate(const QString& fieldName, const QVariant& value, int options = 0) {
        return Locate(fieldName, QVariantList{value}, options);
    }
    Bookmark GetBookmark() const;
    bool BookmarkValid(Bookmark b) const;
    void GotoBookmark(Bookmark b);

    // The filter: rows for which it answers false are hidden while Filtered
    // is on. While it runs, FieldByName reads the row it looks at.
    void setOnFilterRecord(std::function<bool(Table&)> filter);
    void setFiltered(bool on);
    bool Filtered() const { return filtered_; }

    // Master-detail: the table shows the rows whose DetailFields equal the
    // master's MasterFields (names separated by ';'), in key order, follows
    // the master as it moves, and a new row takes the master's values.
    // IndexName picks the detail fields from an index definition when
    // DetailFields is not given.
    void setMasterSource(Table* master);
    Table* MasterSource() const { return master_; }
    void setMasterFields(const QString& names);
    void setDetailFields(const QString& names);
    // Without a master, a table whose IndexName names one of its index
    // definitions shows its rows in that index's order (its fields in turn,
    // descending or without regard to case as the index says; rows of equal
    // fields in key order); the empty name gives the key order.
    void setIndexName(const QString& name);
    const QString& IndexName() const { return indexName_; }

    // Editing. Insert and Append start a new row after the visible ones;
    // Post writes it (an auto-increment field left empty gets the next key,
    // readable after Post) and the file.
    void Insert();
    void Append() { Insert(); }
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    bool Editing() const { return state_ == DataSetState::Insert || state_ == DataSetState::Edit; }
    // While writes are held, Post and Delete make the same checks and change
    // the rows in memory only, new rows staying after the others; WriteHeld
    // writes the file once, in key order. Closing drops what was not written.
    // For loading many rows into a table made for them.
    void setHoldWrites(bool on) { segura_ = on; }
    void WriteHeld();

    Field FieldByName(const QString& name);
    // Raises for a name the table lacks.
    int FieldNo(const QString& name) const;
    QStringList FieldNames() const;

    Event BeforeDelete;
    Event AfterPost;
    Event OnNewRecord;
    Event AfterScroll;

    // The dataset interface (grids).
    int FieldCount() const override { return int(defs_.size()); }
    const fb::FieldDef& FieldDefs(int i) const override { return defs_.at(size_t(i)); }
    int FieldIndex(const QString& name) const override;
    QString TextAt(int visibleRow, int column) const override;
    int FetchedCount() const override { return RecordCount(); }
    bool CanFetchMore() const override { return false; }
    void FetchMore(int) override {}
    int bufferRow(int visibleRow) const override;
    QString CurrentText(int column) const override;
    bool CanModify() const override { return Active(); }
    bool EditingRow() const override { return Editing(); }
    // Edit, or Insert on a table without visible rows.
    void EditRow() override;
    void InsertRow() override { Insert(); }
    void SetCurrentText(int column, const QString& text) override;
    void PostRow() override { Post(); }
    void CancelRow() override { Cancel(); }
    void DeleteRow() override { Delete(); }
    void CloseRows() override { Close(); }

private:
    friend class Field;
    void requireActive(const char* what) const;
    void requireEditing(const char* what) const;
    void rebuildVisible(int keepRow = -1);
    void ordenaPeloIndice();
    bool passa(int row);
    void moveTo(int visibleIndex, bool notify = true);
    void masterChanged();
    std::vector<fb::Value> masterValues() const;
    const std::vector<fb::Value>& rowOf(int index) const;
    std::vector<fb::Value>& editRow();
    void setFieldValue(int index, const fb::Value& v);
    fb::Value converted(int index, const fb::Value& v) const;
    void writeFile();
    void sortRows();
    bool lessByKey(const std::vector<fb::Value>& a, const std::vector<fb::Value>& b) const;
    void releaseLock();
    // The file as this table last read or wrote it; when another table has
    // written it since, its rows are read again before a change goes in, so
    // no table's change is lost.
    int64_t carimbo() const;
    void sincroniza();

    QString databaseName_, tableName_;
    std::optional<TipoTabela> tipo_;
    int nivelDBase_ = 3;
    std::vector<DefCampo> campos_;
    std::vector<DefIndice> indices_;
    QString notaIndices_;
    std::vector<fb::FieldDef> defs_;
    int chaves_ = 0;  // leading fields of the primary key (by position)
    QStringList camposEmBranco_;  // fields blank in some record of the file
    bool tagsDBase_ = false;      // the indexes are the tags of a dBase production index
    int64_t autoinc_ = 0;  // the last key given
    int64_t carimbo_ = 0;
    std::vector<int> keyColumns_;

    bool exclusive_ = false;
    bool segura_ = false, pendente_ = false;
    QString lockPath_;
    DataSetState state_ = DataSetState::Inactive;
    std::vector<std::vector<fb::Value>> rows_;
    std::vector<bool> removed_;
    std::vector<int> visible_;
    int cur_ = -1;
    bool eof_ = true, bof_ = true;
    std::vector<fb::Value> edit_;
    int editRow_ = -1;     // row edited, or -1 while inserting
    int filterRow_ = -1;   // row a filter looks at
    Bookmark beforeInsert_ = -1;

    std::function<bool(Table&)> filter_;
    bool filtered_ = false;

    QPointer<Table> master_;
    QMetaObject::Connection masterConnection_[3];
    QString masterFields_, detailFields_, indexName_;
};

}  // namespace desktop
