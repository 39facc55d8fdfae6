#pragma once

// Desktop tables (Paradox or dBase) into a Firebird database: each table
// with its columns (key fields NOT NULL), its secondary indexes and the
// generator, procedure and before-insert trigger that fill its
// auto-increment field, and, when asked, its records.
//
// One table is one unit: its statements run in one transaction, so a
// statement the engine refuses leaves nothing of that table behind; the
// records go in after it, in a transaction of their own, through one insert
// prepared once, and the generator is raised past the highest copied key
// before they are committed, so a run killed anywhere leaves the table
// without records or with all of them and its generator level. A table the
// database already holds in the source's columns is brought level by a
// retry: the records go into it when it has none (a run killed before its
// records were committed), and its generator is raised to its highest key
// when it is behind (a table left by an older run killed before that), each
// said in its line; a table that holds as many records as its source is
// reported whole; otherwise, and a table in other columns, it is reported
// and left as it is. Whatever a table does, the run goes on with the next
// one; the end summary names every table that did not pass, with the
// engine's message.

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

class QWidget;

namespace desktop {
class Table;
}
namespace fb {
class Database;
}
namespace ui {
class FileDialog;
}

namespace pranchelo {

// Makes the database file: the open transaction is committed and the
// connection closed first; SYSDBA with the given password, page size 4096,
// dialect 3. Raises fb::Error when the file exists or cannot be made.
void CriaBancoInterbase(fb::Database& db, const QString& arquivo, const QString& senha);
// Connects to the file as SYSDBA (after committing and closing what was open)
// and starts the default transaction.
void ConectaBancoInterbase(fb::Database& db, const QString& arquivo, const QString& senha);

// The DDL statements of an open table, in the order they run: the table,
// its secondary indexes, then (with an auto-increment field) the generator,
// the procedure and one trigger per auto-increment field.
QStringList ComandosMigracaoTabela(desktop::Table& tabela);

struct TabelaMigrada {
    enum class Situacao { Criada, JaExistia, Completada, Inteira, Recusada, RegistrosRecusados, Cancelada };
    QString arquivo;  // the file-list entry
    QString tabela;   // the Firebird table's name
    Situacao situacao = Situacao::Criada;
    int registros = 0;  // records copied (those it holds, for a table found whole)
    QString mensagem;   // why it did not pass
    QString notaIndices;  // the index files of the table that were not read
    QString completada;   // what a retry did to a table already there
};

struct ResumoMigracao {
    std::vector<TabelaMigrada> tabelas;
    bool cancelada = false;
    // Every table created, or already there and brought level (with its
    // records when they were asked for) or whole.
    bool Completa() const;
    // One line per table: its name and what happened to it.
    QStringList Linhas() const;
};

// What an existing database holds of the listed tables, against what a run
// cut short leaves: each table it made holds its source's columns and all
// the source's records or none (they go in in one transaction), and the
// tables after it are not there yet. Such a half-made migration holds no
// table that is not a listed one (none at all when the run was killed
// before its first table was committed), each listed one there in its
// source's columns with all its records or none, and has something left to
// do: a table without the records its source has, or a listed table not
// made yet (but one whose source cannot be read or whose name the catalogue
// cannot hold, which no run makes).
struct MigracaoIncompleta {
    QStringList semRegistros;  // made, their source's records not in yet
    QStringList naoCriadas;    // listed, not made yet
    QStringList inteiras;      // made, with all their records
    bool alheia = false;       // a database that is no such migration
    bool Incompleta() const;
    // What is left to do, for the question: "sem os registros: A, B; não
    // criadas: C".
    QString Descricao() const;
};
// Reads the connected database (a Firebird error raises fb::Error, a
// source that cannot be read while its table is there desktop::Erro).
MigracaoIncompleta LeMigracaoIncompleta(fb::Database& db, const QStringList& arquivos);

// The run itself, in whatever thread calls Executa; nothing here touches a
// window. Relata gets each progress line (from that thread).
class MigracaoInterbase {
public:
    MigracaoInterbase(fb::Database& db, QStringList arquivos, bool comRegistros);

    std::function<void(const QString&)> Relata;
    // Asked from any thread: the run stops before the next table (a table
    // whose records are being copied has them rolled back).
    void Cancela() { cancela_ = true; }
    void Executa();
    const ResumoMigracao& Resumo() const { return resumo_; }

private:
    void MigraTabela(const QString& arquivo);
    bool Existe(const QString& tabela);
    void CopiaRegistros(desktop::Table& origem, TabelaMigrada& r);
    // A table already there: brought level when it has the source's
    // columns (see the file's comment). Says what it did in r.completada;
    // false when it left the table as it was.
    bool CompletaExistente(desktop::Table& origem, TabelaMigrada& r);
    void relata(const QString& linha) {
        if (Relata) Relata(linha);
    }

    fb::Database& db_;
    QStringList arquivos_;
    bool comRegistros_;
    std::atomic<bool> cancela_{false};
    ResumoMigracao resumo_;
};

// The database a run goes into, for the title of its summary.
enum class BancoDaMigracao { Criado, Existente, Incompleto };

// Every listed table into the connected database, off the interface thread,
// with the wait window ("Criando tabelas Interbase", a line per table, the
// engine's message of a refused one, "Cancela"), then the end summary in the
// message window, whose title says whether the database was created, already
// there, or a half-made migration the run completed. Returns the summary.
ResumoMigracao CriaTabelasInterbase(fb::Database& db, const QStringList& arquivos, bool comRegistros,
                                    QWidget* pai = nullptr, BancoDaMigracao banco = BancoDaMigracao::Criado);

// "Cria tabela Interbase": the data page's table, created alone (no key, no
// index) in a database chosen in the open dialog, after the user has read its
// statement.
void CriaTabelaInterbase(fb::Database& db, desktop::Table& tabela, ui::FileDialog& abrir, const QString& senha);
// "Cria Banco de Dados Interbase": asks whether the records go too, picks a
// new file in a save dialog, creates and connects it and migrates every
// listed table. A file that exists is refused, but a half-made migration of
// these tables (read on a copy, so that a refused file is not opened): the
// user is offered to complete it, and on Yes the run goes over it with the
// records; and a file that is no database the engine reads (of 0 bytes, cut
// short, inconsistent: what a run killed as it created the file leaves) or
// a database of no table: the user is offered to replace it, and on Yes it
// is removed and the database created again.
void CriaBancoDadosInterbase(fb::Database& db, const QStringList& arquivos, const QString& pasta, const QString& senha,
                             QWidget* pai = nullptr);
// "Migra Dados p/Interbase": a database chosen in a save dialog, so a new
// name may be typed (created when missing), then every listed table,
// without records; an existing database that is a half-made migration of
// these tables is offered to be completed, with the records, and an
// existing file the engine reads as no database is offered to be replaced
// by a new one.
void MigraDadosInterbase(fb::Database& db, const QStringList& arquivos, ui::FileDialog& salvar, const QString& senha,
                         QWidget* pai = nullptr);

}  // namespace pranchelo
