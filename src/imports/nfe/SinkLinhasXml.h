#pragma once

// Where the NF-e reader's rows go. The writers hand every row to a sink: the
// store sink writes it into the store inside the transaction (and the
// savepoint) that the import driver holds, with one INSERT prepared per table
// and connection; the memory sink keeps the rows for tests and for reading a
// document without a database. A sink also hands out the keys that the rows
// carry (the key routines of the tables and the note codes).

#include "fb/Catalog.h"
#include "fb/Query.h"
#include "fb/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <exception>
#include <map>
#include <memory>
#include <vector>

class Tdmxmlfb2;
class ContextoImportacaoXml;

// The text of a caught failure (the database's message, a module's message,
// or the exception's own text).
QString MensagemDaFalhaXml(const std::exception& e);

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
    // The next value of a table's key routine.
    virtual qint64 ProximoCodigo(const QString& tabela) = 0;
    // The next note code (generator GEN_X001_IDE).
    virtual qint64 ProximoCodigoNota() = 0;
    // Raises the key generator of a table to the highest CODIGO stored in it;
    // never lowers it.
    virtual void AcertaGerador(const QString& tabela) = 0;
    // What names the store this sink writes to (empty for none): two imports
    // into one store at once are refused.
    virtual QString Identidade() const { return {}; }

    // The reader state whose note Id the records write and whose log
    // receives the warnings.
    void AtribuiContexto(ContextoImportacaoXml* contexto) { contexto_ = contexto; }
    QString IdNotaAtual() const;
    void Avisa(const QStringList& avisos);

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

    void GravaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos,
                    const std::vector<fb::Value>& valores, QStringList& avisos) override;
    qint64 ProximoCodigo(const QString& tabela) override;
    qint64 ProximoCodigoNota() override { return ++CodigoNota; }
    void AcertaGerador(const QString& tabela) override;

    // The rows of one table, in order.
    std::vector<const Linha*> DaTabela(const QString& tabela) const;

    std::vector<Linha> Linhas;
    // Current value of each table's key generator, and of the note codes.
    std::map<QString, qint64> Geradores;
    qint64 CodigoNota = 0;
};

// Rows written into the store of a store module, on its connection and
// transaction. Each table's INSERT is prepared once and its values bound;
// a text longer than its column is cut to the column's width (and named in
// the warnings). Nothing is committed here.
class SinkArmazemXml : public SinkLinhasXml {
public:
    explicit SinkArmazemXml(Tdmxmlfb2& modulo);
    ~SinkArmazemXml() override;

    void GravaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos,
                    const std::vector<fb::Value>& valores, QStringList& avisos) override;
    qint64 ProximoCodigo(const QString& tabela) override;
    qint64 ProximoCodigoNota() override;
    void AcertaGerador(const QString& tabela) override;
    QString Identidade() const override;

    // Forgets the prepared statements (the connection was closed or the
    // layout changed).
    void Descarta();

private:
    struct Comando {
        std::unique_ptr<fb::Query> query;
        std::vector<int> larguras;  // characters of each text column, 0 for others
    };
    Comando& Prepara(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos);
    qint64 Valor(const QString& sql);
    // A one-value query kept prepared under its text.
    qint64 ValorPreparado(const QString& sql);

    Tdmxmlfb2& modulo_;
    std::map<QString, Comando> comandos_;
    std::map<QString, std::unique_ptr<fb::Query>> valores_;
};
