/*
 * Gives each test a database inside its own program folder and reads it back as plain strings.
 * Creation and direct connections both take their path from ArquivoBanco(), so they reach the same
 * file, while the module under test is reached through a global pointer. The readers flatten
 * columns, rows and grid cells into string lists that a test can compare whole.
 */
#include "NcmFixture.h"

#include "fb/Catalog.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"

#include <QDir>

namespace ncmteste {

NcmFixture::NcmFixture() = default;

// A derived test's members are destroyed before this body runs, so a module held there is already
// gone and the global would dangle.
NcmFixture::~NcmFixture() { zelmonte::dmdb = nullptr; }

QString NcmFixture::ArquivoBanco() const { return QDir(programa.path()).filePath("dados/NCM.GDB"); }

std::unique_ptr<zelmonte::Tdmdb> NcmFixture::NovoModulo() {
    auto m = std::make_unique<zelmonte::Tdmdb>();
    // The global only borrows the module; the caller must keep the returned pointer alive while
    // windows use it.
    zelmonte::dmdb = m.get();
    return m;
}

std::unique_ptr<fb::Database> NcmFixture::ConexaoDireta() const {
    fb::ConnectParams p;
    p.databaseName = ArquivoBanco();
    p.password = "quillbond";
    auto db = std::make_unique<fb::Database>(p);
    db->Open();
    return db;
}

void NcmFixture::CriaBancoAntigo(const QStringList& comandos) const {
    QDir().mkpath(QDir(programa.path()).filePath("dados"));
    fb::ConnectParams p;
    p.databaseName = ArquivoBanco();
    p.password = "quillbond";
    // The files of the older builds have no default character set.
    p.defaultCharset = "NONE";
    fb::Database db(p);
    db.Create();
    for (const QString& c : comandos) {
        db.ExecuteImmediate(c);
        // Committing each statement lets the next one use a table just created.
        db.DefaultTransaction().Commit();
    }
    db.Close();
}

QStringList NcmFixture::Colunas(fb::Database& db, const QString& tabela) {
    QStringList r;
    for (const fb::ColumnInfo& c : fb::catalog::Columns(db, tabela))
        r << c.name + ' ' + (c.domain.isEmpty() ? c.sqlType() : c.domain) + (c.nullable ? "" : " NOT NULL");
    return r;
}

QStringList NcmFixture::Linhas(fb::Database& db, const QString& sql) {
    QStringList r;
    fb::Query q(db);
    q.setSql(sql);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        QStringList campos;
        for (int i = 0; i < q.FieldCount(); ++i) campos << q.Fields(i).AsString();
        // An unset middle field stays as an empty slot: "RJ||12".
        r << campos.join('|');
    }
    q.Close();
    return r;
}

QStringList NcmFixture::Mostrado(ui::DBGrid* grade, const QString& campo) {
    QStringList r;
    int coluna = -1;
    for (int i = 0; i < grade->ColumnCount(); ++i)
        if (grade->Column(i).FieldName().compare(campo, Qt::CaseInsensitive) == 0) coluna = i;
    QAbstractItemModel* m = grade->model();
    if (coluna < 0 || !m) return r;
    while (m->canFetchMore(QModelIndex())) m->fetchMore(QModelIndex());
    // rowCount() covers only fetched rows, hence the fetching loop first.
    for (int l = 0; l < m->rowCount(); ++l) r << m->data(m->index(l, coluna), Qt::DisplayRole).toString();
    return r;
}

}  // namespace ncmteste
