#pragma once

// The service-order file as the program reads it: its lines split into
// fields, the record codes and their captions, and the record writers as
// one table (record code, method, table, imports, skip field, and per column
// the field and its conversion) run by one routine. Nothing here knows a
// window or a connection: the writers hand their typed values to a sink,
// which stores them (an INSERT prepared once per table, in the import's
// transaction) or keeps them in memory.

#include "fb/Value.h"

#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace fb {
class BoundCommand;
class Database;
class Transaction;
}  // namespace fb
namespace Rotinasgerais {
class TrocasCaracteres;
}

// A line that a writer cannot turn into a row, or a file that cannot be
// read. what() carries the message as UTF-8.
class ErroArquivoOs : public std::runtime_error {
public:
    explicit ErroArquivoOs(const QString& mensagem, int campo = -1)
        : std::runtime_error(mensagem.toStdString()), Campo(campo) {}
    QString message() const { return QString::fromUtf8(what()); }
    // The field of the line that failed (item number of the split line), -1
    // when the failure is not one field's.
    int Campo;
    // The engine's code when the database refused the row (0: none).
    long CodigoBanco = 0;
};

// ------------------------------------------------------------------ lines

// Splits one line into fields: blanks and control characters before a field
// are skipped; a field opening with a double quote runs to its closing quote
// (two quotes inside stand for one); any other field ends at a comma, a blank
// or a control character; after a field blanks are skipped and one comma is
// taken, and a comma that ends the line leaves one empty field after it. A
// NUL character ends the line. A line without text gives no field at all.
// aspaAberta (when given) says whether the line ended inside a quoted field
// (a line cut short; a NUL byte's cut does not count).
QStringList SeparaCamposOs(const QString& linha, bool* aspaAberta = nullptr);
// The fields joined again with commas, a field holding a blank, a control
// character, a comma or a double quote written between double quotes (its
// quotes doubled), the whole between braces: the progress line of a header.
QString TextoCabecalhoOs(const QStringList& campos);
// The record code of a raw line as the examination reads it: characters 2 to
// 5 (behind the opening quote).
QString CodigoDaLinhaOs(const QString& linha);

// Reads a file whole line by line (CR LF, LF or CR, in any mix), each line
// whole whatever its length, in the Windows code page.
class LeitorArquivoOs {
public:
    explicit LeitorArquivoOs(const QString& caminho);
    ~LeitorArquivoOs();
    LeitorArquivoOs(const LeitorArquivoOs&) = delete;
    LeitorArquivoOs& operator=(const LeitorArquivoOs&) = delete;
    bool Aberto() const;
    // The next line (without its end); false at the end of the file.
    bool Proxima(QString& linha);
    // The same, but a line whose bytes nowhere hold trecho (ASCII) comes
    // back empty, without being decoded (nor taken as a line in UTF-8): it
    // cannot read trecho in either code.
    bool Proxima(QString& linha, QByteArrayView trecho);
    // Number of the line last read, from 1.
    int NumeroLinha() const { return numero_; }
    // Whether the line last read had a line end after it (only the file's
    // last line may have none: a file that may have been cut).
    bool FimDeLinha() const;
    // The NUL byte of the line last read ("byte NUL na posição N", empty
    // when it holds none); the lines read so far that hold one, each named
    // with its line and byte and that the text after it is not read; and the
    // first line read as UTF-8: a line whose bytes above 127 are valid UTF-8
    // is decoded as UTF-8 (0: none).
    const QString& NulDaLinha() const { return nul_; }
    const QStringList& LinhasComNulo() const { return nulos_; }
    int PrimeiraLinhaUtf8() const { return primeiraUtf8_; }

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    int numero_ = 0;
    QString nul_;
    QStringList nulos_;
    int primeiraUtf8_ = 0;
};

// ------------------------------------------------------------ record codes

// "1000" and, for n from 202 to 240, n*10+1, n*10+2 and n*10+9: 118 codes.
const QStringList& CodigosAceitosOs();
// "1000" and 2NN1, 2NN2, 2NN9 of the 38 source tables (NN 02 to 39).
const QStringList& CodigosRegistrosOs();
// The 38 heading codes 2021 to 2391.
const QStringList& CodigosCabecalhosOs();
// The 38 captions "2021 - tipo_acao_fiscal" ... "2391 - roteiro_cargo".
const QStringList& TitulosRegistrosOs();
// The caption of the source table of a record code (its first three
// characters and "1"); empty for a code without one (2401).
QString TituloRegistroOs(const QString& codigo);
bool CodigoAceitoOs(const QString& codigo);

// Which import takes a code.
enum class ImportacaoOsTipo { Principal, Completa };
// Whether the import adds a heading code to its progress list.
bool CabecalhoListadoOs(ImportacaoOsTipo tipo, const QString& codigo);

// ------------------------------------------------------------------ writers

// How a field becomes a value: N a number by SqlValor's rule, T a text
// (apostrophes become blanks), D a date written yyyy-mm-dd, Q the field as
// it stands (an empty one is '' and not NULL).
struct ColunaOs {
    const char* coluna;
    int campo;
    char conversao;
    // A field read instead when the line ends before campo (0: none).
    int campoAlternativo = 0;
};

enum ImportacoesOs : unsigned { SoPrincipal = 1, SoCompleta = 2, Ambas = 3 };

struct GravadorOs {
    const char* codigo;
    // The writer's method of TFrImportaOs, as the failure texts name it.
    const char* metodo;
    const char* tabela;
    unsigned importacoes;
    // The field holding the service-order number tested against the orders
    // already imported (0: no test).
    int campoSalto;
    std::vector<ColunaOs> colunas;
};

// Every writer, in record-code order.
const std::vector<GravadorOs>& GravadoresOs();
// The writer of a data code for that import; nullptr when the import writes
// no row of it.
const GravadorOs* GravadorOsDoCodigo(const QString& codigo, ImportacaoOsTipo tipo);
// The writer of a method name (either import's); nullptr when none.
const GravadorOs* GravadorOsDoMetodo(const QString& metodo);

// The typed value of one field by its conversion letter; null for an empty
// field (or one reading exactly NULL) except under Q. Raises ErroArquivoOs
// for a value the conversion refuses.
fb::Value ValorCampoOs(char conversao, const QString& campo);
// The same field as an SQL literal of the statement text the writer stands
// for (SqlValor, SqlTextoSemApostrofo, SqlDataAccess, or the quoted field).
QString LiteralCampoOs(char conversao, const QString& campo);
// The INSERT of a line as its text, every value a literal: shown only in the
// log of a failure. A value that cannot be written shows as <...>.
QString TextoComandoOs(const GravadorOs& g, const QStringList& campos, qint64 codigoImportacao);

// Where the writers' rows go.
class SinkRegistrosOs {
public:
    virtual ~SinkRegistrosOs() = default;
    // One row of the writer's table: CODIGOIMP, then its columns in order.
    virtual void Grava(const GravadorOs& g, const std::vector<fb::Value>& valores) = 0;
};

// Rows kept in memory: for reading a file without a database.
class SinkMemoriaOs : public SinkRegistrosOs {
public:
    struct Linha {
        QString tabela;
        std::vector<fb::Value> valores;
    };
    void Grava(const GravadorOs& g, const std::vector<fb::Value>& valores) override;
    std::vector<Linha> linhas;
};

// Rows stored through one INSERT per table, prepared on its first row and
// run with the row's values bound, in the given transaction.
class SinkBancoOs : public SinkRegistrosOs {
public:
    SinkBancoOs(fb::Database& db, fb::Transaction& tr);
    ~SinkBancoOs() override;
    void Grava(const GravadorOs& g, const std::vector<fb::Value>& valores) override;

private:
    fb::Database& db_;
    fb::Transaction& tr_;
    QHash<QString, std::shared_ptr<fb::BoundCommand>> comandos_;
    // The command of each writer once it has run, the one of its table.
    std::unordered_map<const GravadorOs*, fb::BoundCommand*> porGravador_;
};

// The one routine of every writer. Skips the line (false) when the writer
// tests a field against the orders already imported and finds it there
// (compared as it stands, the numbers as SqlValor gives them); otherwise converts the fields and stores one row
// (true). Notes about the line (a field read in place of a missing one) go to
// avisos. With trocas, a text (T, Q) holding characters the store's code
// page lacks is stored with "?" for each, the change noted there under onde
// (the line) and the column's name once the row is stored; without it the
// text goes to the sink as read. Any failure is raised as ErroArquivoOs
// "erro em TFrImportaOs::" + method + " --> " + message, naming the field
// where one failed.
bool EscreveRegistroOs(const GravadorOs& g, const QStringList& campos, qint64 codigoImportacao,
                       const QSet<QString>& jaImportadas, SinkRegistrosOs& sink, QStringList* avisos = nullptr,
                       Rotinasgerais::TrocasCaracteres* trocas = nullptr, const QString& onde = QString());

// ------------------------------------------------------------- examination

// The summary and the detail of a file as the verification shows them.
// Returns an empty text when the file was read, otherwise the message that
// stopped it (the lists then hold what was read before).
QString VerificaArquivoOs(const QString& caminho, QStringList& resumo, QStringList& detalhe);
