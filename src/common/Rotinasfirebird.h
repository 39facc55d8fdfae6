#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

class QPlainTextEdit;

#include "fb/Query.h"
#include "fb/StoredProc.h"

class QTableWidget;
namespace ui {
class DBGrid;
}

// Firebird routines shared by every data module: key generators and their
// procedures, catalogue look-ups, batches of statements.
namespace Rotinasfirebird {

QString NomeGenerator(const QString& tabela);
QString NomeProcedure(const QString& nome);
QString NomeProcedureGenerator(const QString& tabela);

// Creates the generator GEN_<tabela> (at 0) and its key procedure
// PROC_GEN_<tabela>, committing after each statement and starting the
// statement's transaction again. Objects that already exist are left as they
// are, so a table dropped alone can be created again. A key procedure hands
// its keys out as INTEGER, or as BIGINT with chave64 (tables whose codes, a
// CNPJ for one, pass 2^31).
bool CriaGenerator_Procedure2(fb::Query& ibsql, const QString& tabela, bool chave64 = false);
bool CriaGenerator(fb::Query& ibsql, const QString& generator);
bool CriaProcedureGenerator(fb::Query& ibsql, const QString& generator, bool chave64 = false);
// The CREATE PROCEDURE text of the key procedure of a generator, run by
// nothing here.
QString TextoProcedureGenerator(const QString& generator, bool chave64 = false);
// Makes an existing key procedure of a generator hand its keys out as
// BIGINT; one that already does, or none at all, is left alone. Commits
// and starts the statement's transaction again when it changes anything;
// returns whether it did.
bool AlargaProcedureGenerator(fb::Query& ibsql, const QString& generator);

// The next key of a table, from its key procedure, whatever the width of
// the procedure's result.
qint64 ProximoCodigo(fb::StoredProc& sp, const QString& tabela);
qint64 ProximoCodigoGen(fb::StoredProc& sp, const QString& generator);

// Sets the generator of a table to n (the next key is n + 1) and commits
// retaining; returns n.
qint64 AcertaGenerator(fb::Query& ibsql, const QString& tabela, qint64 n);
// Sets the generator of a table to its largest CODIGO (0 when empty), read
// through query, which is left open; returns that value.
qint64 AcertaGeneratorMaxCodigo(fb::Query& ibsql, fb::Query& query, const QString& tabela);
// Sets GEN_<tabela> of every table to the table's highest CODIGO (0 for an
// empty table), all in tr: every highest key is read first, in tr (rows tr
// wrote count), then the generators are set in the list's order. Nothing is
// committed here, so the caller's commit makes every setting permanent and
// its rollback leaves every generator as it was. A missing table or
// generator raises the database's error; comandoFalho, when given, receives
// the statement that failed.
void AcertaGeneratorsMaxCodigo(fb::Transaction& tr, const QStringList& tabelas, QString* comandoFalho = nullptr);
// The same, but a generator is only ever raised: one already at or above its
// table's highest CODIGO keeps its value (keys it handed out stay spent).
void ElevaGeneratorsAoMaxCodigo(fb::Transaction& tr, const QStringList& tabelas, QString* comandoFalho = nullptr);
// The engine's monitoring tables (MON$...) refuse every query on a database
// whose file's path passes 255 characters: their column of the name is no
// longer. True for that refusal; TextoSemMonitoramento says it to a user.
bool MonitoramentoRecusado(const std::exception& e);
QString TextoSemMonitoramento();
// The other programs of this machine attached to the database's local file,
// told without the monitoring tables: the engine locks the file of a
// database for each program attached to it, and the system lists every
// lock with the process holding it. Each by its program's name and its
// process ("Zelmonte, processo 4321"), this program left out. None (an
// empty optional) when it cannot be told: a database on a server, the file
// or the system's list unread, or this program's own lock on the file not
// in that list.
std::optional<QStringList> OutrosProgramasNoArquivo(fb::Database& db);
// Runs corpo in a transaction of its own on db and commits it; a failure
// rolls back everything corpo did and passes on.
void EmTransacaoPropria(fb::Database& db, const std::function<void(fb::Transaction&)>& corpo);
// Runs one statement in tr, its text as it stands: no parameter is looked for
// in it, so the variables of an EXECUTE BLOCK pass.
void Executa(fb::Database& db, fb::Transaction& tr, const QString& sql);
// The first column of the first row a select gives in tr, as a whole number;
// 0 when it gives no row.
qint64 ValorInteiro(fb::Database& db, fb::Transaction& tr, const QString& sql);
// Runs the statements in order in a transaction of its own on db, which waits
// up to esperaSegundos for a lock, and commits it: all or none. A refusal
// rolls back every statement and passes the engine's error on. antes, when
// given, is told each statement before it runs.
void ExecutaEmTransacaoUnica(fb::Database& db, const QStringList& comandos, int esperaSegundos,
                             const std::function<void(const QString&)>& antes = {});
// Drops the key procedure, the generator and the table, each only when it
// exists. Commits nothing.
void ApagaObjetoDb(fb::Query& ibsql, const QString& tabela);

// Catalogue look-ups. Names are passed as parameters of the statement, in
// capital letters as the catalogue keeps them.
bool ExisteTabela(fb::Query& ibsql, const QString& tabela);
bool ExisteGenerator(fb::Query& ibsql, const QString& nome);
bool ExisteProcedure(fb::Query& ibsql, const QString& nome);
bool ExisteView(fb::Query& ibsql, const QString& nome);
bool ExisteTrigger(fb::Query& ibsql, const QString& nome);
bool ExisteDomain(fb::Query& ibsql, const QString& nome);
bool ExisteCampoIbSql(fb::Query& ibsql, const QString& tabela, const QString& campo);
bool ExisteCampo(fb::Query& query, const QString& tabela, const QString& campo);
// True when the field was declared NOT NULL; false for a missing field.
bool CampoNotNull(fb::Query& query, const QString& tabela, const QString& campo);
// Opens the structure of one field; true (query left open on its row) when
// the field exists.
bool AbreEstruturaTabela(fb::Query& query, const QString& tabela, const QString& campo);
// Lists the fields of a table in a string grid: header row NOME, TIPO,
// TAMANHO, POSICAO, CODTIPO, then one row per field.
void PreencheGradeCamposTabela(fb::Query& query, const QString& tabela, QTableWidget* grade);

// Runs each line as one statement; stops at the first failure. Reports by
// message box, raises nothing.
void ExecutaComandoEmLote(fb::Query& ibsql, const QStringList& comandos);

// Runs SQL the user wrote, on purpose, one statement per line: the rule of
// every place that runs the auditor's own script.
// - Blank lines are skipped; every other line runs unchanged, in order.
// - The statements run in ibsql's transaction as one unit of work, committed
//   (retaining) at the end; what was pending in it before is committed first.
// - A statement the engine prepares as DDL commits the work before it and is
//   committed itself, since a table created in a transaction cannot be used
//   before that transaction commits.
// - A failing line rolls back what ran since the last commit and raises
//   Rotinasgerais::Erro naming the line (counted from 1), its text (quoted by
//   its start and length, text::CitaComando), the database's message and up
//   to which line the work stays committed.
// progresso, when given, is told the position (from 0) of each line done.
// Returns the number of statements run.
int ExecutaScriptSql(fb::Query& ibsql, const QStringList& linhas, const std::function<void(int)>& progresso = {});

// Who a run of a script is, for the record of how far it got: the identity
// of its lines (their count and SHA-256: the same lines are the same
// script, whatever file or box they came from) and the name the words of
// the run give it (the file's, or the page's).
struct ScriptIdentificado {
    QString nome;
    QString identidade;
};
ScriptIdentificado IdentificaScript(const QString& nome, const QStringList& linhas);

// ExecutaScriptSql keeping in the database (the table
// kTabelaExecucaoScript, where the database has it) how far the run
// got: every commit inside the run (before and after a change of
// structure) writes, in the work it commits, the last line it holds; a run
// that ends whole takes the row away with its last commit. So a run killed
// or failed after such a commit leaves the row, and the next run of the
// same lines asks first "<nome>: N linhas já gravadas por uma execução
// interrompida em <quando> (a linha M muda a estrutura do banco e grava as
// anteriores); recomeçar da linha N+1?": Sim runs from that line on (the
// lines counted from 1 as in the file), Não (the answer at Esc) runs
// nothing, says "<nome>: nenhum comando foi executado" and returns -1.
int ExecutaScriptRetomavel(fb::Query& ibsql, const ScriptIdentificado& script, const QStringList& linhas,
                           const std::function<void(int)>& progresso = {});

// The statements of a file, one a line: the rule of every file of
// statements the programs read to run, straight or through a box the user
// runs. A statement cannot be told whole by its form (an UPDATE cut before
// its WHERE is still an UPDATE), so a file that may have been cut runs
// nothing. recusa names the file, and linhas is empty, when
// - the file cannot be read: "arquivo X não pode ser lido: <the system's
//   reason>";
// - a line holds a NUL byte, or its last line holds text and has no line
//   end: "arquivo X recusado, <nada>: linha N: ..." naming the first such
//   line;
// - it holds no statement, only blank lines (vazio): "arquivo X sem
//   comandos, <nada>" read to run, "arquivo X vazio: <nada>" into a box;
// where <nada> is "nenhum comando foi executado", or "nada foi lido" for a
// file read into a box. Otherwise linhas holds every line, decoded (in the
// Windows code page, or in UTF-8 when utf8), and aviso what else the
// reading found (lines written in UTF-8), or is empty.
enum class UsoComandos { Executa, Quadro };
struct ComandosDoArquivo {
    QStringList linhas;
    QString recusa;
    bool vazio = false;
    QString aviso;
};
ComandosDoArquivo LeArquivoComandosSql(const QString& arquivo, UsoComandos uso = UsoComandos::Executa,
                                       bool utf8 = false);

// The file's statements read by LeArquivoComandosSql into a box the user
// edits and runs (ui::PoeLinhasLidas: one too large for it shown in part,
// read-only, its lines kept whole with the box); what else the reading
// found is said, and so is a file without a statement. A file refused
// raises Rotinasgerais::Erro with its recusa. Either way the box keeps what
// it held.
void LeArquivoComandosNoQuadro(const QString& arquivo, QPlainTextEdit* quadro, bool utf8 = false);

// The lines a box of statements gives to run or save (ui::LinhasDaCaixa):
// its own, or the whole file read into it and shown in part while the box
// holds what it showed. A box shown in part whose text changed since
// raises Rotinasgerais::Erro(ui::RecusaTextoCortado(feito)), nothing done.
QStringList LinhasDoQuadro(const QPlainTextEdit* quadro, const QString& feito = QStringLiteral("feito"));


// Bulk changes over a list of keys, run as the statement with the keys listed
// in place of MarcaChaves would be:
//   "UPDATE T SET X = :X WHERE CODIGO IN (<CHAVES>)".
// The statement is prepared once with ChavesLigadasPorBloco bound keys
// (CAST(:LISTA_CHAVE_n AS BIGINT), names the caller must not use) and run
// once per block of keys. parametros, when given, fills the statement's own parameters before each
// block. Everything runs in ibsql's transaction, which is started when needed
// and never committed here; all blocks or none: a failing block undoes the
// blocks before it and raises the failure. A key listed twice counts once; no
// key, nothing runs. Returns the rows the blocks affected.
inline const QString MarcaChaves = QStringLiteral("<CHAVES>");
constexpr int MaximoChavesPorBloco = 1500;
// Keys bound to one run of the prepared statement (porBloco, when smaller,
// makes the blocks smaller still). The server tests every row it reaches
// against the whole list, so short lists are cheaper: 5,000 keys in blocks
// of 20 are written about as fast as one UPDATE of the same rows by a key
// range, in blocks of 100 a third slower, of 500 three times slower.
constexpr int ChavesLigadasPorBloco = 20;
int AplicaListaChavesEmBlocos(fb::Query& ibsql, const QString& comando, const QList<int64_t>& chaves,
                              const std::function<void(fb::Query&)>& parametros = {},
                              int porBloco = MaximoChavesPorBloco);
// Keys as texts (a grid's values, see MontaFiltroLinhasGrid): each must be a
// whole number, blanks at both ends aside; any other text raises
// Rotinasgerais::Erro naming it before anything runs.
int AplicaListaChavesEmBlocos(fb::Query& ibsql, const QString& comando, const QStringList& chaves,
                              const std::function<void(fb::Query&)>& parametros = {},
                              int porBloco = MaximoChavesPorBloco);

// The rows of a select over a list of keys, as the statement with the
// condition "campo IN (<the keys>)" in place of MarcaChaves would give them:
//   "SELECT CODIGO, X FROM T WHERE <CHAVES>", campo "CODIGO".
// A run of at least ChavesLigadasPorBloco consecutive whole numbers is read
// as one range (campo BETWEEN its first and last), the other keys in blocks
// of bound keys (as above); in the query's transaction, each statement
// prepared once. linha is called with the query on each row read, in no
// particular order. The keys as texts follow the rule above; a key listed
// twice is read once. Returns the rows read.
int LeListaChavesEmBlocos(fb::Query& consulta, const QString& comando, const QString& campo, const QStringList& chaves,
                          const std::function<void(const fb::Query&)>& linha);

// The field's values of the grid's selected rows joined by ", ".
QString MontaFiltroLinhasGrid(ui::DBGrid* grade, const QString& campo, QStringList& lista);
QString FiltroLinhasGrid(ui::DBGrid* grade, const QString& campo);
QString JuntaListaVirgula(const QStringList& lista);

bool ServidorLocal(const QString& servidor);
QString EnderecoLocal();
// Decimal text of n with zeros in front up to the width; a negative number
// keeps its sign in front of the zeros (-5 with width 3 gives -05).
QString IntComZeros(int64_t n, int largura);

}  // namespace Rotinasfirebird
