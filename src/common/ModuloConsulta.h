#pragma once

#include "common/QueryPool.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "ui/DataSource.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace consulta {

// How an operation reports a failure of its protected part.
enum class Variante {
    R,       // raise prefix + message
    M,       // show prefix + message with the SQL lines, then raise
             // (raised prefix + message; the shown prefix when none is given)
    U,       // unprotected: the failure passes on with its own text
    Modulo,  // show prefix + the whole SQL text + a line break + message
             // (text alone), then raise the message alone
    MSo,     // show prefix + message with the SQL lines, then raise the
             // message alone
};

// The working folder an operation keeps its SQL text in.
enum class Pasta { TextosSql, Tmp, ExportaTxt };

// Saving of the SQL text: the file name (none: nothing is saved), the
// folder and whether it is written before the query opens (so it stays on
// disk when the open fails) or only once it opened.
struct Salvamento {
    QString arquivo;
    Pasta pasta = Pasta::TextosSql;
    bool antes = false;
};

// One query operation's failure form and SQL saving.
struct Operacao {
    QString prefixo;
    Variante variante = Variante::R;
    QString prefixoLancado;  // M: the raised prefix when it differs
    Salvamento salva;
    // R and M: text put after the message, then (comSql) the statement's
    // lines joined by line breaks, in the shown and the raised text alike.
    QString sufixo;
    bool comSql = false;
};

Operacao OperacaoR(const QString& prefixo);
Operacao OperacaoM(const QString& prefixo, const QString& prefixoLancado = QString());
Operacao OperacaoU();
Operacao OperacaoModulo(const QString& prefixo);
Operacao OperacaoMSo(const QString& prefixo);

// What the query modules of both databases share: the pool of generic
// query/data-source pairs, the module's own command (ibsql) and key
// procedure (proc) on the connection it is given, and the frame every query
// operation runs in.
//
// The frame keeps one rule on every path: when an operation fails after it
// took a pair (while building its SQL, opening, reading, or saving its SQL
// text after the open), the pair is given back before the failure is
// reported. An exhausted pool raises TextoPoolEsgotado() before any pair is
// touched, without prefix or message window.
class ModuloConsulta {
public:
    using Monta = std::function<void(QStringList&)>;
    using Le = std::function<void(fb::Query&)>;
    // Gives the parameters of the finished text (":NAME") their values.
    using Vincula = std::function<void(fb::Query&)>;

    // nome names the module in the error raised when no connection was given;
    // banco says which database that is ("da aplicação", "da auditoria");
    // numeroPares is the size of its pool.
    ModuloConsulta(QString nome, QString banco, int numeroPares = QueryPool::NumeroPares);
    virtual ~ModuloConsulta();
    ModuloConsulta(const ModuloConsulta&) = delete;
    ModuloConsulta& operator=(const ModuloConsulta&) = delete;

    fb::Database* db() const { return db_; }
    fb::Transaction* tr() const { return tr_; }
    fb::Query& ibsql();
    fb::StoredProc& proc();
    QueryPool& pool() { return pool_; }

    ui::DataSource* PegaQueryGenericoVazio() { return pool_.PegaQueryGenericoVazio(); }
    void FechaQueryGenerico(ui::DataSource* ds) { QueryPool::FechaQueryGenerico(ds); }
    void FechaQueryGenerico(fb::Query* dataset) { QueryPool::FechaQueryGenerico(dataset); }

    // Runs the list's lines joined by line breaks as one command.
    virtual void EnviaComandoDb(const QStringList& lista) = 0;

    // ------------------------------------------------------------ the frame
    // Kind Q: a pooled query filled by monta, ordered, opened; the caller
    // owns the pair from then on. A non-empty order text must be a list of
    // column names (see ClausulaOrdem) and replaces the default order line
    // ordemPadrao (a whole line such as "ORDER BY NOME", or empty for none).
    ui::DataSource* Consulta(const Operacao& op, const Monta& monta, const QString& ordem = QString(),
                             const QString& ordemPadrao = QString());
    // The same with bound values: vincula runs once the text, order line
    // included, is complete and before the query opens.
    ui::DataSource* Consulta(const Operacao& op, const Monta& monta, const Vincula& vincula, const QString& ordem,
                             const QString& ordemPadrao);
    // Kinds V and L: the same, opened forward only, then le reads the query
    // once from its first row; the pair is given back on success and on
    // failure.
    void Leitura(const Operacao& op, const Monta& monta, const Le& le);
    void Leitura(const Operacao& op, const Monta& monta, const Vincula& vincula, const Le& le);
    // Truth-value form of Leitura: whether the query has a first row.
    bool Existe(const Operacao& op, const Monta& monta);
    bool Existe(const Operacao& op, const Monta& monta, const Vincula& vincula);
    // Kind C: clears lista, puts the command's lines in it and sends it
    // through EnviaComandoDb.
    void Comando(QStringList& lista, const QStringList& linhas);

    // Runs corpo as one unit of work on the module's transaction: what it
    // runs through ComandoNaUnidade (and the keys it takes) is committed
    // together at the end or, when anything in corpo fails, undone, and the
    // failure passes on unchanged. Queries open on the transaction stay open.
    // With confirma false the unit's work stays pending in the transaction
    // (still undone whole on failure) for the caller to commit with others.
    void Unidade(const std::function<void()>& corpo, bool confirma = true);
    // Unidade for a writing beside which another program may keep a write
    // open: the module's transaction is started anew under a bounded wait
    // said on the program's waiting window (GravaComEspera), what it held
    // committed first (queries open on it keep their rows), and the unit
    // committed at its end. A wait stopped raises GravacaoRecusada opened by
    // recusa, nothing of the unit stored. Inside another unit, whose
    // transaction cannot start anew, it is a part of that unit, as Unidade.
    void UnidadeComEspera(const QString& recusa, const std::function<void()>& corpo);
    // One statement inside Unidade, never committed on its own; returns the
    // rows it touched.
    int ComandoNaUnidade(const QStringList& linhas);

protected:
    // R: raise only; S: show in the message window, then raise.
    enum class Trata { R, S };

    // Builds the pool, ibsql and proc on the connection (nullptr detaches);
    // without a transaction the connection's default one is used.
    void LigaConexao(fb::Database* db, fb::Transaction* tr);
    [[noreturn]] void Falha(const QString& texto, Trata trata, const QStringList& linhas);
    ui::DataSource* Listagem(const QString& prefixo, Trata trata, const Monta& monta,
                             const QString& ordem = QString(), const QString& ordemPadrao = QString());
    void Leitura(const QString& prefixo, Trata trata, const Monta& monta, const Le& le);

    QueryPool pool_;
    fb::Database* db_ = nullptr;
    fb::Transaction* tr_ = nullptr;
    std::unique_ptr<fb::Query> ibsql_;
    std::unique_ptr<fb::StoredProc> proc_;

private:
    // Fills the pair's query (SQL of monta, then the order line), saves the
    // SQL text before or after the open as op says, and opens it, forward
    // only when umaPassada.
    void AbreConsulta(const Operacao& op, fb::Query& q, const Monta& monta, const Vincula& vincula,
                      const QString& ordem, const QString& ordemPadrao, bool umaPassada);
    // The output column names of a SQL text, as the result will name them.
    QStringList ColunasDoResultado(const QStringList& linhas);
    [[noreturn]] void Reporta(const Operacao& op, const std::exception& e, const QStringList& linhas);

    // Prepares texts whose output columns an order text is matched against.
    std::unique_ptr<fb::Query> sonda_;
    // The savepoint statements of a unit of work (set, undo to, release),
    // prepared once: a run of many small units pays no preparation for them.
    enum PontoUnidade { Marca, Desfaz, Libera };
    void PontoDaUnidade(PontoUnidade qual);
    std::unique_ptr<fb::Query> pontos_[3];
    QString nome_;
    QString banco_;
};

}  // namespace consulta
