/*
 * Opens an Access database through mdbtools, from a path or from bytes in memory, and turns its
 * tables into field definitions, index definitions and rows of typed values. Opening closes what
 * was open, checks the header bytes, gets the library handle, sets its text formats and reads the
 * catalogue; a table is later found in that catalogue by its name. Catalogue and table readings
 * run first in a forked child, so that a damaged file crashes or hangs the child and not the
 * program, and are then repeated here for their result. The handle, the catalogue and the memory
 * buffer depend on each other and are released together by Fecha. Failures reach the caller as
 * Erro.
 */
#include "access/Banco.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

extern "C" {
#include <mdbtools.h>
}

namespace msaccess {

namespace {

MdbHandle* H(void* p) { return static_cast<MdbHandle*>(p); }

// The page sizes of the formats: Jet 3 pages are 2 KiB, later ones 4 KiB.
constexpr int kVersaoJet3 = 0;
// Highest version byte ChecaCabecalho lets through; a file with a greater one is refused before
// the library opens it.
constexpr int kUltimaVersao = 6;
// Access keeps at most 32 indexes on a table, those behind relationships
// included; a definition claiming far more is damaged.
constexpr unsigned kMaxIndices = 256;
// How long the trial reading of a catalogue or a table may take.
constexpr int kSegundosProva = 300;


// kUnknown has a consequence in LeTabelaAqui: such a column is listed among the fields but never
// bound, and its value is empty in each row.
int TipoCliente(const MdbColumn* c) {
    switch (c->col_type) {
        case MDB_TEXT: return desktop::kString;
        case MDB_INT: return desktop::kSmallint;
        case MDB_LONGINT: return c->is_long_auto ? desktop::kAutoInc : desktop::kInteger;
        case MDB_BYTE: return desktop::kWord;
        case MDB_BOOL: return desktop::kBoolean;
        case MDB_FLOAT:
        case MDB_DOUBLE: return desktop::kFloat;
        case MDB_MONEY: return desktop::kCurrency;
        case MDB_NUMERIC: return desktop::kBCD;
        case MDB_DATETIME: return desktop::kDateTime;
        case MDB_BINARY: return desktop::kBytes;
        case MDB_OLE: return desktop::kBlob;
        case MDB_MEMO: return desktop::kMemo;
        case MDB_REPID: return desktop::kString;
        default: return desktop::kUnknown;  // complex columns and anything newer
    }
}

// Characters of a text column; Jet 4 and later keep two bytes a character.
int TamanhoCliente(const MdbHandle* mdb, const MdbColumn* c) {
    // A col_size of 100 means 100 characters in a Jet 3 file and 50 in a later one. Kinds other
    // than text and binary report 0.
    if (c->col_type == MDB_TEXT) return mdb->f->jet_version == kVersaoJet3 ? c->col_size : c->col_size / 2;
    if (c->col_type == MDB_BINARY) return c->col_size;
    return 0;
}

// Turns the text the library wrote for a bound column into a typed value. Booleans come before the
// length test, so they are never empty: a leading '1' is true, anything else false. For the other
// kinds a length of 0 gives an empty value, text included.
fb::Value Valor(MdbHandle* mdb, MdbColumn* c, const char* texto, int tamanho) {
    if (c->col_type == MDB_BOOL) return fb::Value(fb::Value::Storage(texto[0] == '1'));
    if (tamanho == 0) return {};
    const QString s = QString::fromUtf8(texto);
    switch (c->col_type) {
        case MDB_TEXT:
        case MDB_MEMO:
        case MDB_REPID: return fb::Value(fb::Value::Storage(s));
        case MDB_BYTE:
        case MDB_INT:
        case MDB_LONGINT: {
            bool ok = false;
            const qlonglong v = s.toLongLong(&ok);
            if (ok) return fb::Value(fb::Value::Storage(int64_t(v)));
            break;
        }
        case MDB_FLOAT:
        case MDB_DOUBLE: {
            bool ok = false;
            // The C locale reads the point as decimal separator whatever the user's locale is.
            const double v = QLocale::c().toDouble(s.trimmed(), &ok);
            if (ok) return fb::Value(fb::Value::Storage(v));
            break;
        }
        case MDB_MONEY:
        case MDB_NUMERIC: {
            fb::Decimal d;
            // Money is kept with four decimals. A numeric scale is held within 0 to 18, because
            // all the digits together must fit a 64-bit integer.
            if (DecimalDoTexto(s, c->col_type == MDB_MONEY ? 4 : std::clamp(c->col_scale, 0, 18), d))
                return fb::Value(fb::Value::Storage(d));
            break;
        }
        case MDB_DATETIME: {
            // This pattern must stay equal to the one Prepara gives the library; if they differ,
            // dates fall through to the end and come out as plain text.
            const QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (dt.isValid()) return fb::Value(fb::Value::Storage(dt));
            break;
        }
        case MDB_BINARY: {
            // Binary values are taken from the library's page buffer, not from the bound text, so
            // this must run before the next row is fetched. The signs are tested before the casts,
            // and the sum is made in size_t, so a damaged offset or length cannot pass the range
            // test by wrapping.
            const int inicio = c->cur_value_start, n = c->cur_value_len;
            if (inicio >= 0 && n >= 0 && size_t(inicio) + size_t(n) <= sizeof mdb->pg_buf)
                return fb::Value(fb::Value::Storage(
                    QByteArray(reinterpret_cast<const char*>(mdb->pg_buf) + inicio, n)));
            return {};
        }
        case MDB_OLE: {
            size_t n = 0;
            void* bytes = mdb_ole_read_full(mdb, c, &n);
            if (!bytes) return {};
            // QByteArray copies the bytes, so the library's buffer can be freed at once.
            QByteArray b(static_cast<const char*>(bytes), qsizetype(n));
            g_free(bytes);
            return fb::Value(fb::Value::Storage(b));
        }
        default: return {};
    }
    // A value the kind's reading does not take stays as the library wrote it.
    return fb::Value(fb::Value::Storage(s));
}

// Sets the text forms Valor parses, so it must run before any row is read. Both date formats are
// the same, so a date matches Valor's pattern whichever of them the library applies; booleans are
// written as numbers for the test on '1'.
void Prepara(MdbHandle* mdb) {
    mdb_set_date_fmt(mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_shortdate_fmt(mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_boolean_fmt_numbers(mdb);
}

// Frees the table definition on every way out of the scope, exceptions included.
struct TabelaLida {
    MdbTableDef* t = nullptr;
    ~TabelaLida() {
        if (t) mdb_free_tabledef(t);
    }
};

}  // namespace

// The user tables of the file, read from MSysObjects without the objects'
// property blobs (LvProp): the library's reader of those blobs loops
// without end on some damaged files, and the tables need none of them.
struct Banco::Catalogo {
    // Owns its property array. Entries are held by pointer and not copied: a copy would free the
    // same array twice, and the address of e stays fixed while the list grows.
    struct Entrada {
        MdbCatalogEntry e{};
        ~Entrada() {
            if (e.props) g_ptr_array_free(e.props, TRUE);
        }
    };
    std::vector<std::unique_ptr<Entrada>> tabelas;
};

// Builds the table list anew from the rows of MSysObjects, reached through a catalogue entry made
// by hand. If it throws, the list may be incomplete; Abre and AbreMemoria then close everything.
void Banco::LeCatalogo() {
    MdbHandle* mdb = H(mdb_);
    catalogo_ = std::make_unique<Catalogo>();
    // MSysObjects is described on page 2 in every version of the format.
    Catalogo::Entrada sistema;
    sistema.e.mdb = mdb;
    std::strcpy(sistema.e.object_name, "MSysObjects");
    sistema.e.object_type = MDB_TABLE;
    sistema.e.table_pg = 2;
    sistema.e.props = g_ptr_array_new();
    // Declared after sistema so that it is destroyed first: the table definition was read from
    // that entry.
    TabelaLida lida;
    lida.t = mdb_read_table(&sistema.e);
    // A damaged file can leave the table without its page map, which the
    // library's row reader follows without checking.
    if (!lida.t || !lida.t->usage_map || !lida.t->map_sz || !mdb_read_columns(lida.t))
        throw Erro(QStringLiteral("o catálogo do banco de dados Access não pode ser lido"));
    const size_t tamanho = mdb->bind_size ? mdb->bind_size : MDB_BIND_SIZE;
    struct Coluna {
        const char* nome;
        std::unique_ptr<char[]> texto;
        int comprimento = 0;
    } colunas[] = {{"Id", nullptr}, {"Name", nullptr}, {"Type", nullptr}, {"Flags", nullptr}};
    for (Coluna& c : colunas) {
        // One byte more than the library's bind size, for the terminator set after each fetch. The
        // library writes here on each fetch, so the buffers must live until the loop ends.
        c.texto.reset(new char[tamanho + 1]());
        if (mdb_bind_column_by_name(lida.t, const_cast<gchar*>(c.nome), c.texto.get(), &c.comprimento) < 0)
            throw Erro(QStringLiteral("o catálogo do banco de dados Access não pode ser lido"));
    }
    mdb_rewind_table(lida.t);
    int linhas = 0;
    while (mdb_fetch_row(lida.t)) {
        ++linhas;
        for (Coluna& c : colunas) c.texto[tamanho] = 0;
        bool ok[3] = {};
        const long id = QByteArray(colunas[0].texto.get()).toLong(&ok[0]);
        const int tipo = QByteArray(colunas[2].texto.get()).toInt(&ok[1]);
        const long bandeiras = QByteArray(colunas[3].texto.get()).toLong(&ok[2]);
        const QByteArray nome(colunas[1].texto.get());
        // Type 1: a table of the file itself; system tables are flagged.
        if (!ok[0] || !ok[1] || tipo != 1 || nome.isEmpty() || nome.size() > MDB_MAX_OBJ_NAME) continue;
        // Flags that are not a number do not exclude a table; the name prefix still does. Negative
        // flags are caught too: -2147483648 has bit 31 set and so matches the mask.
        if ((ok[2] && (bandeiras & 0x80000002L)) || nome.startsWith("MSys")) continue;
        auto entrada = std::make_unique<Catalogo::Entrada>();
        entrada->e.mdb = mdb;
        // No terminator is copied: the entry starts zeroed and longer names were skipped above, so
        // the name stays terminated.
        std::memcpy(entrada->e.object_name, nome.constData(), size_t(nome.size()));
        entrada->e.object_type = MDB_TABLE;
        // The low 24 bits of Id are the page of the table's definition: 0x0100002A gives page
        // 0x2A, that is 42.
        entrada->e.table_pg = static_cast<unsigned long>(id) & 0x00FFFFFFUL;
        entrada->e.flags = int(bandeiras);
        entrada->e.props = g_ptr_array_new();
        catalogo_->tabelas.push_back(std::move(entrada));
    }
    // Every Access file lists its own system objects: a catalogue without a
    // row is one whose pages were not there to read (a file cut short).
    if (linhas == 0) throw Erro(QStringLiteral("o catálogo do banco de dados Access não pode ser lido"));
}

// Returns an empty string for an acceptable header, else the message to show. The first test
// guarantees the 32 bytes that the later ones index into.
QString ChecaCabecalho(const QByteArray& inicio) {
    if (inicio.size() < 0x20) return QStringLiteral("arquivo pequeno demais para um banco de dados Access");
    static const char jet[] = "Standard Jet DB";
    static const char ace[] = "Standard ACE DB";
    if (!(inicio.at(0) == 0 && inicio.at(1) == 1 && inicio.at(2) == 0 && inicio.at(3) == 0) ||
        (std::memcmp(inicio.constData() + 4, jet, sizeof jet - 1) != 0 &&
         std::memcmp(inicio.constData() + 4, ace, sizeof ace - 1) != 0))
        return QStringLiteral("o arquivo não é um banco de dados Access");
    // Read as unsigned, so that a byte above 127 is a large version and not a negative one that
    // would pass the next test.
    const int versao = static_cast<unsigned char>(inicio.at(0x14));
    if (versao > kUltimaVersao) return QStringLiteral("versão de banco de dados Access desconhecida (%1)").arg(versao);
    // Two whole pages must be present: 4096 bytes for Jet 3, 8192 for the others, which is as much
    // as Abre reads.
    const int pagina = versao == kVersaoJet3 ? 2048 : 4096;
    if (inicio.size() < 2 * pagina) return QStringLiteral("banco de dados Access incompleto");
    return {};
}

// Reads a decimal text into an integer and a negative scale, without going through floating point.
// With casas 4, "-12.5" has its fraction padded to "5000" and gives value -125000, scale -4;
// "1.23456" is cut, not rounded, to 12345. Text without a digit, or too large for 64 bits, returns
// false and leaves d untouched.
bool DecimalDoTexto(const QString& texto, int casas, fb::Decimal& d) {
    static const QRegularExpression forma(QStringLiteral("^\\s*(-?)(\\d*)(?:\\.(\\d*))?\\s*$"));
    const auto m = forma.match(texto);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return false;
    QString fracao = m.captured(3);
    if (fracao.size() > casas) fracao.truncate(casas);
    fracao = fracao.leftJustified(casas, QLatin1Char('0'));
    bool ok = false;
    const qlonglong v = (m.captured(2) + fracao).toLongLong(&ok);
    // With casas 0, ".5" leaves no digits at all; that counts as zero and not as a failure.
    if (!ok && !(m.captured(2) + fracao).isEmpty()) return false;
    d.value = m.captured(1).isEmpty() ? v : -v;
    d.scale = -casas;
    return true;
}

// Finds a name=value pair in a text separated by semicolons. Names are compared without regard to
// case, the first match wins, and one pair of surrounding double quotes is removed: Mode = "Read"
// gives Read. A name that is absent gives a null string.
QString ParametroConexao(const QString& texto, const QString& nome) {
    for (const QString& par : texto.split(QLatin1Char(';'))) {
        // Splits at the first equals sign, so the value may contain others.
        const int igual = par.indexOf(QLatin1Char('='));
        if (igual < 0 || par.left(igual).trimmed().compare(nome, Qt::CaseInsensitive) != 0) continue;
        QString v = par.mid(igual + 1).trimmed();
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) v = v.mid(1, v.size() - 2);
        return v;
    }
    return {};
}

// Runs the reading in a forked child and tells whether it ended normally within the limit. An
// exception counts as survival, since the caller repeats the reading and gets the exception
// itself. If no child can be created the answer is also true, and the reading goes ahead without a
// trial.
bool LeituraSobrevive(const std::function<void()>& leitura, int segundos) {
    // Emptied before the fork, so that the child inherits no pending output it could write a
    // second time.
    std::fflush(nullptr);
    const pid_t filho = ::fork();
    if (filho < 0) return true;
    // The child works on a copy of the memory, so nothing it reads reaches the parent. It leaves
    // by _exit, which skips the exit handlers and static destructors inherited from the parent.
    if (filho == 0) {
        try {
            leitura();
        } catch (...) {
        }
        ::_exit(0);
    }
    int estado = 0;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
    for (;;) {
        // Polled without blocking, so that the time limit can be checked between calls. An
        // interrupted call is tried again; any other error counts as failure. Past the limit the
        // child is killed and then waited for, which leaves no zombie.
        const pid_t r = ::waitpid(filho, &estado, WNOHANG);
        if (r == filho) break;
        if (r < 0 && errno != EINTR) return false;
        if (std::chrono::steady_clock::now() > limite) {
            ::kill(filho, SIGKILL);
            ::waitpid(filho, &estado, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

// The trial's result is lost with the child, so a successful opening reads the catalogue twice.
void Banco::LeCatalogoProvado() {
    if (!LeituraSobrevive([this] { LeCatalogo(); }, kSegundosProva))
        throw Erro(QStringLiteral("o catálogo do banco de dados Access não pode ser lido"));
    LeCatalogo();
}

Banco::Banco() = default;
Banco::~Banco() { Fecha(); }

// The order matters: the catalogue entries point to the handle, and a handle opened from memory
// reads from memoria_, so the buffer goes last. Calling it with nothing open is harmless.
void Banco::Fecha() {
    catalogo_.reset();
    if (mdb_) mdb_close(H(mdb_));
    mdb_ = nullptr;
    memoria_.clear();
    caminho_.clear();
}

void Banco::Abre(const QString& caminho) {
    Fecha();
    QFile f(caminho);
    // leitura [QFile]: the header pages of an Access database, binary
    if (caminho.isEmpty() || !f.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("arquivo %1 não pode ser aberto").arg(caminho));
    // The whole header, two pages of the larger size.
    const QString falha = ChecaCabecalho(f.read(8192));
    f.close();
    if (!falha.isEmpty()) throw Erro(caminho + QStringLiteral(": ") + falha);
    MdbHandle* mdb = mdb_open(QFile::encodeName(caminho).constData(), MDB_NOFLAGS);
    if (!mdb) throw Erro(QStringLiteral("%1: o banco de dados Access não pode ser lido").arg(caminho));
    // Stored before the catalogue is read, so that Fecha in the handler below can release the
    // handle.
    mdb_ = mdb;
    caminho_ = caminho;
    Prepara(mdb);
    try {
        LeCatalogoProvado();
    } catch (const Erro& e) {
        Fecha();
        throw Erro(caminho + QStringLiteral(": ") + e.message());
    }
}

void Banco::AbreMemoria(const QByteArray& bytes) {
    Fecha();
    const QString falha = ChecaCabecalho(bytes);
    if (!falha.isEmpty()) throw Erro(falha);
    memoria_ = bytes;
    // The library gets a writable pointer and uses it as long as the handle is open, so the buffer
    // must be this object's own and stay unchanged until Fecha.
    memoria_.detach();
    MdbHandle* mdb = mdb_open_buffer(memoria_.data(), size_t(memoria_.size()), MDB_NOFLAGS);
    if (!mdb) {
        memoria_.clear();
        throw Erro(QStringLiteral("o banco de dados Access não pode ser lido"));
    }
    mdb_ = mdb;
    Prepara(mdb);
    try {
        LeCatalogoProvado();
    } catch (const Erro&) {
        Fecha();
        throw;
    }
}

void Banco::requerAberto() const {
    if (!mdb_) throw Erro(QStringLiteral("banco de dados Access fechado"));
}

QStringList Banco::Tabelas() const {
    requerAberto();
    QStringList nomes;
    for (const auto& t : catalogo_->tabelas) nomes << QString::fromUtf8(t->e.object_name);
    return nomes;
}

// An unknown table name throws inside the child, which counts as survival; the second reading then
// reports it as not found, and not as damage.
ConteudoTabela Banco::LeTabela(const QString& nome, bool comLinhas) const {
    requerAberto();
    if (!LeituraSobrevive([&] { LeTabelaAqui(nome, comLinhas); }, kSegundosProva))
        throw Erro(QStringLiteral("tabela %1: o arquivo está danificado e a tabela não pode ser lida").arg(nome));
    return LeTabelaAqui(nome, comLinhas);
}

// Does the reading itself, without protection. The name must match exactly, case included, and the
// first entry of that name is used. Without comLinhas the result has fields and indexes but no
// rows.
ConteudoTabela Banco::LeTabelaAqui(const QString& nome, bool comLinhas) const {
    MdbHandle* mdb = H(mdb_);
    MdbCatalogEntry* entrada = nullptr;
    for (const auto& t : catalogo_->tabelas)
        if (QString::fromUtf8(t->e.object_name) == nome) {
            entrada = &t->e;
            break;
        }
    if (!entrada) throw Erro(QStringLiteral("tabela %1 não encontrada no banco de dados Access").arg(nome));
    TabelaLida lida;
    lida.t = mdb_read_table(entrada);
    if (!lida.t || !lida.t->usage_map || !lida.t->map_sz || !mdb_read_columns(lida.t))
        throw Erro(QStringLiteral("tabela %1: a estrutura não pode ser lida").arg(nome));
    MdbTableDef* t = lida.t;

    ConteudoTabela r;
    r.nome = nome;
    // Position i means the same column here, in r.campos, in the buffers and in each row, so no
    // column may be left out of one of them.
    std::vector<MdbColumn*> colunas;
    for (guint i = 0; i < t->columns->len; ++i) {
        auto* c = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
        colunas.push_back(c);
        desktop::DefCampo d;
        d.Name = QString::fromUtf8(c->name);
        d.DataType = TipoCliente(c);
        d.Size = TamanhoCliente(mdb, c);
        if (c->col_type == MDB_NUMERIC) d.Precision = c->col_scale;
        const char* requerido = mdb_col_get_prop(c, "Required");
        d.Required = requerido && (QByteArray(requerido) == "yes" || QByteArray(requerido) == "1");
        r.campos.push_back(d);
    }

    // The library allocates each index the definition claims before reading
    // any: a damaged count would take all the memory there is.
    if (t->num_idxs > kMaxIndices || t->num_real_idxs > kMaxIndices)
        throw Erro(QStringLiteral("tabela %1: a estrutura não pode ser lida").arg(nome));
    if (mdb_read_indices(t) && t->indices) {
        for (guint i = 0; i < t->indices->len; ++i) {
            auto* x = static_cast<MdbIndex*>(g_ptr_array_index(t->indices, i));
            // Type 2: the hidden indexes behind relationships.
            if (x->index_type == 2) continue;
            desktop::DefIndice d;
            d.Name = QString::fromUtf8(x->name);
            QStringList campos;
            for (unsigned k = 0; k < x->num_keys && k < MDB_MAX_IDX_COLS; ++k) {
                // Key columns are numbered from 1: number 3 is colunas[2]. Numbers outside the
                // table's columns are dropped from the field list.
                const int n = x->key_col_num[k] - 1;
                if (n >= 0 && size_t(n) < colunas.size()) campos << QString::fromUtf8(colunas[size_t(n)]->name);
            }
            d.Fields = campos.join(QLatin1Char(';'));
            if (x->index_type == 1) d.Options |= desktop::ixPrimary;
            if (x->flags & MDB_IDX_UNIQUE) d.Options |= desktop::ixUnique;
            r.indices.push_back(d);
        }
    }

    if (!comLinhas) return r;
    const size_t tamanho = mdb->bind_size ? mdb->bind_size : MDB_BIND_SIZE;
    std::vector<std::unique_ptr<char[]>> buffers;
    // Sized in full beforehand, because the library keeps the addresses of these elements and a
    // growing vector would move them. The text buffers are separate allocations and stay where
    // they are.
    std::vector<int> comprimentos(colunas.size(), 0);
    for (size_t i = 0; i < colunas.size(); ++i) {
        buffers.emplace_back(new char[tamanho + 1]());
        if (r.campos[i].DataType != desktop::kUnknown) mdb_bind_column(t, int(i) + 1, buffers[i].get(), &comprimentos[i]);
    }
    mdb_rewind_table(t);
    while (mdb_fetch_row(t)) {
        std::vector<fb::Value> linha;
        linha.reserve(colunas.size());
        for (size_t i = 0; i < colunas.size(); ++i) {
            if (r.campos[i].DataType == desktop::kUnknown) {
                linha.emplace_back();
                continue;
            }
            buffers[i][tamanho] = 0;
            // Converted before the next fetch, which overwrites the bound buffers and may load
            // another page.
            linha.push_back(Valor(mdb, colunas[i], buffers[i].get(), comprimentos[i]));
        }
        r.linhas.push_back(std::move(linha));
    }
    return r;
}

}  // namespace msaccess
