#pragma once

// The mechanics shared by the adaptations of the application and the audit
// databases: each change of a layout made as units that either happen whole
// or not at all, each unit found again by its own test of the catalogue, so
// that an adaptation cut short anywhere is taken up where it stopped at the
// next open. Data is copied into a table of its own (ANT_<table>) before a
// table or a column holding it is dropped.

#include "fb/Database.h"
#include "fb/Query.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace adaptacao {

// The connection an adaptation works on: its database, the transaction its
// units commit on (with a retaining commit), the command that runs the
// statements and the catalogue tests, and the query of the column tests.
struct Alvo {
    fb::Database& db;
    fb::Transaction& tr;
    fb::Query& cmd;
    fb::Query& qr;
};

// Runs the statements as one unit: committed together, or rolled back
// together and the error raised.
void ExecutaUnidade(Alvo& a, const QStringList& comandos);

// A single integer read by a statement of its own, released at once so that
// the table it reads is not held by a prepared statement (0 without a row).
qint64 ValorInteiro(Alvo& a, const QString& sql);

// Whether the table has a row (meeting the condition, when one is given).
bool TemLinhas(Alvo& a, const QString& tabela, const QString& condicao = QString());

// Copies the rows of a table into ANT_<table> (created with the table's
// columns, all nullable) before the table or one of its columns is dropped.
// Nothing is done for a table without rows. The copy table is made in one
// unit, its rows in another, and a copy that holds rows is not written twice.
void CopiaAntesDeDescartar(Alvo& a, const QString& tabela);

// Drops a column, its table copied first when the column holds a value.
// Nothing when the column is absent.
void DescartaColuna(Alvo& a, const QString& tabela, const QString& coluna);

// Adds the primary key on the column, every transaction of the connection
// ended first so that no older version of a row stands in its way.
void AdicionaChavePrimaria(Alvo& a, const QString& tabela, const QString& coluna);

// How the rows of a table get a value in a column that was added.
enum class Preenche {
    Nada,
    Valor,  // an expression (a constant, or over the row) where the column is NULL
    Chave,  // the next keys of the table's generator (made when missing), where NULL
};

// A column that a step brings into a table.
struct Coluna {
    QString tabela;
    QString coluna;
    QString tipo;         // as added, without NOT NULL
    int posicao = 0;      // 0: stays where the add puts it
    bool notNull = false;  // ends NOT NULL
    Preenche preenche = Preenche::Nada;
    QString valor;                      // the expression of Preenche::Valor
    bool chavePrimaria = false;         // the column becomes the table's key when it has none
    bool preencheSoAoAdicionar = false;  // a nullable column's fill runs only with its add
};

// Brings the column to its end state, doing only what is missing: the add
// and its move as one unit; then, each stage committed on its own, the fill
// of the rows where the column is NULL (for a NOT NULL column that is not NOT
// NULL yet, or a nullable column with a fill that still has NULL rows), NOT
// NULL, and the key. True when the column was added by this call.
bool CompletaColuna(Alvo& a, const Coluna& c);

// Widens a column in place, its rows kept: tipo "BIGINT" turns a SMALLINT or
// INTEGER column into BIGINT, tipo "VARCHAR(n)" lengthens a shorter VARCHAR
// or CHAR. Nothing when the table or the column is absent or the column is
// as wide already. True when the column was changed.
bool AlargaColuna(Alvo& a, const QString& tabela, const QString& coluna, const QString& tipo);

// The columns that hold a state registration, widened to hold the longest
// one (14 digits) in the tables of them that the database has: databases
// made before kept some of them in INTEGER or VARCHAR(10) columns. A column
// the database refuses to widen stays as it was and the others go on: the
// refusals come back, one line each, for the caller to report.
QStringList AlargaInscricoes(Alvo& a);

// A unique key over what identifies an imported file or one of its units,
// so that the store itself refuses a second copy of it. expressao is a
// column or, with calculada, the expression of a COMPUTED BY index (a NULL
// key, such as an empty identification, is never refused).
struct ChaveUnica {
    QString nome;
    QString tabela;
    QString expressao;
    bool calculada = false;
};

// The keys of the imports whose stores hold one row per file or unit: the
// header of a ZUF extract by its identification, a service order by its
// number, an audit-management report's item line by its ID, page, date,
// document and item number.
const std::vector<ChaveUnica>& ChavesDasImportacoes();

// Makes the unique index when the table's rows allow it, and makes it
// active again when it is there but inactive (a killed cleanup of an import
// can leave it so), without waiting on a transaction that has written the
// table and not ended (the opening's own is committed first). Nothing when
// the table is not there or the index is active. When rows of the table
// share a key the index is not made or made active and no row is touched:
// the text returned names the table and each repeated key with its number
// of rows (empty otherwise); it also says an index left inactive because
// another transaction writes the table.
QString CriaChaveUnica(Alvo& a, const ChaveUnica& c);

// CriaChaveUnica over every key of ChavesDasImportacoes whose table the
// database has: the refusals come back, one line each, for the caller to
// report.
QStringList CriaChavesDasImportacoes(Alvo& a);

// Makes a plain index over the column of the table when the table has none
// over it alone (active or not, by any name), without waiting on a
// transaction that has written the table and not ended (the opening's own
// is committed first): false when such a transaction kept it from being
// made, which leaves it to a later opening.
bool CriaIndice(Alvo& a, const QString& nome, const QString& tabela, const QString& coluna);

}  // namespace adaptacao
