#pragma once

// Where the NF-e reader's rows go. The writers hand every row to a sink: the
// store sink writes it into the store inside the transaction (and the
// savepoint) that the import driver holds, with one INSERT prepared per table
// and connection; the memory sink keeps the rows for tests and for reading a
// document without a database. A sink also hands out the keys that the rows
// carry (the key routines of the tables and the note codes).

#include "fb/BoundCommand.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "fb/Value.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Tdmxmlfb2;
class ContextoImportacaoXml;

// The text of a caught failure (the database's message, a module's message,
// or the exception's own text).
QString MensagemDaFalhaXml(const std::exception& e);
// Whether the engine refused a value that a unique index or constraint
// already holds.
bool ValorRepetidoXml(const fb::Error& e);

class SinkLinhasXml {
public:
    virtual ~SinkLinhasXml() = default;

    // Stores one row. tipos gives each column's kind (TipoCampoXml); values
    // are null, a text or an exact number, as TXmlBaseTxt2::ValoresGravados
    // gives them; warnings about the row (a
    // text cut to its column) are added to avisos. A row that cannot be
    // stored raises.
    virtual void GravaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos,
                            const std::vector<fb::Value>& valores, QStringList& avisos) = 0;
    // The same for values the caller gives away: a sink that keeps its rows
    // takes them as they are instead of copying them. By default GravaLinha.
    virtual void EntregaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos,
                              std::vector<fb::Value>&& valores, QStringList& avisos) {
        GravaLinha(tabela, colunas, tipos, valores, avisos);
    }
    // The next value of a table's key routine.
    virtual qint64 ProximoCodigo(const QString& tabela) = 0;
    // A block of quantos values of a table's key generator at once (the
    // values ProximoCodigo would give in a row): the first of them.
    virtual qint64 ReservaCodigos(const QString& tabela, int quantos) = 0;
    // The next note code (generator GEN_X001_IDE). The store sink draws note
    // and product codes in blocks while a batch holds the store.
    virtual qint64 ProximoCodigoNota() = 0;
    // Raises the key generator of a table to the highest CODIGO stored in it;
    // never lowers it.
    virtual void AcertaGerador(const QString& tabela) = 0;
    // What names the store this sink writes to (empty for none): two imports
    // into one store at once are refused.
    virtual QString Identidade() const { return {}; }

    // The batch's hold on the store, taken once its row is durable and kept
    // until its end: while one batch holds a store, a batch of any other
    // program is refused (ErroImportacaoXml naming the batch that holds
    // it), after its own row was taken away again. Nothing for a sink
    // without a store.
    virtual void ReservaLote(qint64 /*codigo*/) {}
    // The hold let go and the batch's end time written, marked as
    // interrupted unless it ran to its end (concluida); the rows written
    // must be durable already. Nothing when the batch holds nothing.
    virtual void TerminaLote(qint64 /*codigo*/, bool /*concluida*/) {}
    // What identifies the connection in the batch row; 0 for none.
    virtual qint64 Conexao() { return 0; }

    // One note as one unit: its rows after MarcaNota are kept by ConfirmaNota
    // or all undone by DesfazNota (codes already taken stay spent).
    virtual void MarcaNota() = 0;
    virtual void ConfirmaNota() = 0;
    virtual void DesfazNota() = 0;
    // Makes what was written so far durable.
    virtual void Confirma() = 0;
    // Whether a note of this access key (INFNFE_ID) is stored; the batch and
    // the file that brought it.
    virtual bool NotaGravada(const QString& id, QString& lote, QString& arquivo) = 0;
    // Whether this event of this key is stored.
    virtual bool EventoGravado(const QString& chave, const QString& tipo, const QString& sequencia) = 0;
    // Whether an accepted cancellation of this key is stored.
    virtual bool CancelamentoGravado(const QString& chave) = 0;

    // The reader state whose note Id the records write and whose log
    // receives the warnings.
    void AtribuiContexto(ContextoImportacaoXml* contexto) { contexto_ = contexto; }
    QString IdNotaAtual() const;
    void Avisa(const QStringList& avisos);
    // The warning for a column of a row of `tabela` whose text lost these
    // characters to "?", naming the place the reader is at (the batch, the
    // note, its item, an event), in the words of every import, added to
    // avisos unless the file's log has it already (the folder of every
    // unexpected-node row of a note is named once).
    void AvisaTroca(const QString& tabela, const QString& coluna, const QString& caracteres, QStringList& avisos);

protected:
    ContextoImportacaoXml* contexto_ = nullptr;
};

// Rows kept in memory, in the order written.
class SinkMemoriaXml : public SinkLinhasXml {
public:
    struct Linha {
        QString tabela;
        QStringList colunas;
        std::vector<fb::Value> valores;
        // The value of a column (letter case ignored); null when absent.
        fb::Value Valor(const QString& coluna) const;
    };

    // Every row comes to EntregaLinha (a copy of the values given here): a
    // memory sink that treats rows its own way overrides that one.
    void GravaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos,
                    const std::vector<fb::Value>& valores, QStringList& avisos) final;
    void EntregaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos,
                      std::vector<fb::Value>&& valores, QStringList& avisos) override;
    qint64 ProximoCodigo(const QString& tabela) override;
    qint64 ReservaCodigos(const QString& tabela, int quantos) override;
    qint64 ProximoCodigoNota() override { return ++CodigoNota; }
    void AcertaGerador(const QString& tabela) override;

    void MarcaNota() override { marca_ = Linhas.size(); }
    void ConfirmaNota() override {}
    void DesfazNota() override { Linhas.resize(marca_); }
    void Confirma() override {}
    bool NotaGravada(const QString& id, QString& lote, QString& arquivo) override;
    bool EventoGravado(const QString& chave, const QString& tipo, const QString& sequencia) override;
    bool CancelamentoGravado(const QString& chave) override;

    // The rows of one table, in order.
    std::vector<const Linha*> DaTabela(const QString& tabela) const;

    std::vector<Linha> Linhas;
    // Current value of each table's key generator, and of the note codes.
    std::map<QString, qint64> Geradores;
    qint64 CodigoNota = 0;

private:
    size_t marca_ = 0;
};

// Rows written into the store of a store module, on its connection and
// transaction. Each table's INSERT (for the columns a row names) is prepared
// once and its values bound straight in the columns' types; a text longer
// than its column is cut to the column's width, a character the store's
// code page cannot hold becomes "?" (both named in the warnings).
// Nothing is committed here.
// The codes of the batches of the store running now (in any connection),
// the latest first.
std::vector<qint64> LotesXmlEmAndamento(fb::Database& db);

class SinkArmazemXml : public SinkLinhasXml {
public:
    explicit SinkArmazemXml(Tdmxmlfb2& modulo);
    // Rows written on a connection of their own (an import run beside the
    // module's connection).
    SinkArmazemXml(fb::Database& db, fb::Transaction& tr);
    ~SinkArmazemXml() override;

    void GravaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos,
                    const std::vector<fb::Value>& valores, QStringList& avisos) override;
    qint64 ProximoCodigo(const QString& tabela) override;
    qint64 ReservaCodigos(const QString& tabela, int quantos) override;
    qint64 ProximoCodigoNota() override;
    void AcertaGerador(const QString& tabela) override;
    QString Identidade() const override;
    void ReservaLote(qint64 codigo) override;
    void TerminaLote(qint64 codigo, bool concluida) override;
    qint64 Conexao() override;
    // Seconds a batch waits for another program's batch to let the store go
    // before it is refused.
    int SegundosEsperaLote = 2;
    void MarcaNota() override;
    void ConfirmaNota() override;
    void DesfazNota() override;
    void Confirma() override;
    bool NotaGravada(const QString& id, QString& lote, QString& arquivo) override;
    bool EventoGravado(const QString& chave, const QString& tipo, const QString& sequencia) override;
    bool CancelamentoGravado(const QString& chave) override;

    // Forgets the prepared statements (the connection was closed or the
    // layout changed) and lets go, without end mark, of a batch's hold.
    void Descarta();
    // The latest batch still running (see LotesXmlEmAndamento), as "lote N
    // - description, iniciado em date às time"; empty when none is found.
    QString LoteDeOutraConexao();

private:
    // A text bound to a column of another type is cast by the engine from a
    // VARCHAR: of kLarguraConvertida characters in the statement every row
    // takes whose texts fit it, of kLarguraConvertidaMaxima in the one
    // prepared for a row with a longer one. The engine reads the same text
    // either way; the narrow one keeps the statement's message small.
    static constexpr int kLarguraConvertida = 64;
    static constexpr int kLarguraConvertidaMaxima = 8000;
    struct Comando {
        std::unique_ptr<fb::BoundCommand> comando;
        // The same with the widest casts, prepared for the first row that
        // needs it.
        std::unique_ptr<fb::BoundCommand> largo;
        QString sqlLargo;
        std::vector<int> convertidas;  // the parameters cast from a text
        std::vector<int> larguras;  // characters of each text column, 0 for others
        // The table and columns it was prepared for: the list's data, kept
        // alive here, finds it again without building its key.
        QString tabela;
        QStringList colunas;
    };
    Comando& Prepara(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos);
    // A statement without parameters kept prepared, run.
    void Executa(const QString& sql);
    qint64 Valor(const QString& sql);
    // A one-value query kept prepared under its text.
    qint64 ValorPreparado(const QString& sql);
    // A statement kept prepared under its text.
    fb::BoundCommand& Simples(const QString& sql);
    // A query with parameters kept prepared under its text, opened with the
    // values given.
    fb::Query& Consulta(const QString& sql, const QStringList& valores);

    void SoltaLote();

    // Codes drawn from a generator ahead of the rows that take them: while a
    // batch holds the store, a draw takes a block of CodigosPorBloco (or
    // more, when a note asks for more) and the next draws are answered from
    // it; what the batch leaves unused when it ends stays spent.
    struct BlocoCodigos {
        qint64 proximo = 0, ultimo = -1;
        QString gerador;  // its generator's name, once known
    };
    static constexpr int CodigosPorBloco = 100;
    qint64 AvancaGerador(const QString& gerador, int quantos);
    qint64 DoBloco(BlocoCodigos& bloco, const QString& gerador, int quantos);
    // Forgets what the batch kept: the blocks and the cancellations read.
    void EsqueceDoLote();
    // Keeps the key of an accepted cancellation the batch writes.
    void Anota(const QStringList& colunas, const std::vector<fb::Value>& valores);

    fb::Database& db_;
    fb::Transaction& tr_;
    // The transaction that holds the store for the running batch.
    std::unique_ptr<fb::Transaction> lote_;
    std::map<QString, Comando> comandos_;
    // The catalogue's columns of each table a new statement is prepared for,
    // read through one statement.
    std::unique_ptr<fb::catalog::ColumnShapeReader> catalogo_;
    QHash<const void*, Comando*> porLista_;
    std::map<QString, std::unique_ptr<fb::Query>> valores_;
    std::map<QString, std::unique_ptr<fb::BoundCommand>> simples_;
    // The statements of every note, found once among simples_.
    fb::BoundCommand* marca_ = nullptr;
    fb::BoundCommand* solta_ = nullptr;
    fb::BoundCommand* gravada_ = nullptr;
    BlocoCodigos blocoNotas_;
    std::map<QString, BlocoCodigos> blocos_;
    QString nomeGeradorNotas_;
    // The keys of the accepted cancellations in the store, while the batch
    // holds it (read at the first look-up).
    std::optional<QSet<QString>> canceladas_;
};
