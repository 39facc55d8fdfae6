#pragma once

// Where the ZUF record writers' rows go. The store sink writes them into the
// application database on the run's connection and transaction, one INSERT
// prepared per table and column list, its values bound in the columns' own
// types; the memory sink keeps them for tests and for reading a file without
// a database. A sink also draws the keys of the keyed tables.

#include "common/TrocaCaracteres.h"
#include "fb/BoundCommand.h"
#include "fb/Value.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace fb {
class Database;
class Transaction;
}  // namespace fb

// How a field reaches its column: as text, or as a number.
enum class TipoCampoZuf { Texto, Numero };

class SinkLinhasZuf {
public:
    virtual ~SinkLinhasZuf() = default;
    // Stores one row: one value per column (null, a text, a whole number or
    // an exact number), tipos telling how each was read. A row that cannot be
    // stored raises and leaves nothing.
    virtual void GravaLinha(const QString& tabela, const QStringList& colunas, const std::vector<TipoCampoZuf>& tipos,
                            const std::vector<fb::Value>& valores) = 0;
    // The next value of a table's key procedure (PROC_GEN_<table>); a value
    // drawn is never given back.
    virtual qint64 ProximoCodigo(const QString& tabela) = 0;
};

// Rows kept in memory, in the order written; no column is checked.
class SinkMemoriaZuf : public SinkLinhasZuf {
public:
    struct Linha {
        QString tabela;
        QStringList colunas;
        std::vector<fb::Value> valores;
        // The value of a column; null when the row has no such column.
        fb::Value Valor(const QString& coluna) const;
    };
    void GravaLinha(const QString& tabela, const QStringList& colunas, const std::vector<TipoCampoZuf>& tipos,
                    const std::vector<fb::Value>& valores) override;
    qint64 ProximoCodigo(const QString& tabela) override;

    std::vector<Linha> Linhas;
    // The last key drawn per table.
    std::map<QString, qint64> Geradores;
};

// Rows written into the application database. A character of a text that
// the database's code page cannot hold is stored as "?" and, once the row is
// written, noted in Trocas under Onde and the table's column. A text longer
// than its column, or a number beyond its column's range, is refused before
// the statement runs, with a message naming the column; a text read for a
// column of another type goes to the engine as text, which converts it as it
// converts a literal. Nothing is committed here.
class SinkArmazemZuf : public SinkLinhasZuf {
public:
    SinkArmazemZuf(fb::Database& db, fb::Transaction& tr);
    ~SinkArmazemZuf() override;

    void GravaLinha(const QString& tabela, const QStringList& colunas, const std::vector<TipoCampoZuf>& tipos,
                    const std::vector<fb::Value>& valores) override;
    qint64 ProximoCodigo(const QString& tabela) override;

    // Where the replaced characters are noted (none: not noted), and the
    // place of the rows being written ("linha 12").
    Rotinasgerais::TrocasCaracteres* Trocas = nullptr;
    QString Onde;

private:
    struct Coluna {
        QString nome;
        QString tipo;      // the catalogue's type name: VARCHAR, INTEGER, ...
        int largura = 0;   // characters of a text column
        int escala = 0;
    };
    struct Comando {
        std::unique_ptr<fb::BoundCommand> comando;
        QString tabela;
        QStringList colunas;
        std::vector<Coluna> alvo;
    };
    Comando& Prepara(const QString& tabela, const QStringList& colunas, const std::vector<TipoCampoZuf>& tipos);
    void Confere(const Comando& c, const std::vector<fb::Value>& valores) const;

    fb::Database& db_;
    fb::Transaction& tr_;
    std::map<QString, Comando> comandos_;
    std::map<QString, std::unique_ptr<fb::BoundCommand>> chaves_;
};
