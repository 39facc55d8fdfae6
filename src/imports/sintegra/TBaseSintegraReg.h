#pragma once

// The base of every SINTEGRA record class: the record's typed fixed-width
// fields, the split of a record line into field values, the record line
// built back from them, and the row the record stores in its table.
//
// A record class is data: one RegistroSintDef gives its fields (name, type
// letter, length, decimals, dataset column), its table and the columns of
// its INSERT with the kind of value each takes. One routine here splits,
// one formats, one builds the INSERT text and one gives the same row as
// typed values for a prepared statement; both forms convert every value
// through the same routine, so both store the same row.
//
// Failures raise Rotinasgerais::Erro (or the date reader's
// text::ConvertError) with their text; only montaTexto catches its own.

#include "fb/Value.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTableWidget;

namespace fb {
class Query;
}

// One field of a record.
class TCampoSint {
public:
    TCampoSint(int tamanho, QChar tipo, const QString& nome);

    void Limpa();
    void AtribuiDecimais(int n) { decimais = n; }
    void AtribuiValor(const QString& texto) {
        valor = texto;
        formatado = texto;
    }
    const QString& Valor() const { return valor; }
    // The field's text in the record line, by its type; raises what the
    // formatting routine raises.
    QString TextoFormatado();

    int tamanho = 0;
    int decimais = 0;
    QChar tipo = QLatin1Char(' ');  // 'N', 'X' or 'D'
    QString nome;
    QString valor;  // internal form: 123,45 / trimmed text / dd/mm/yyyy
    QString formatado;
};

// How a column of a record's table takes its value.
enum class ValorColunaSint {
    Codigo,             // the row's key
    CodTipo10,          // the key of the file's TIPO10 row
    Texto,              // the field's value between apostrophes, apostrophes doubled
    TextoSemApostrofo,  // the same with every apostrophe replaced by a blank
    NumeroTexto,        // a numeric field's value as a text; NULL when empty
    Data,               // a date field as 'mm/dd/yyyy'; NULL when empty
    // Through the SQL literal routines, NULL for a blank value:
    TextoOuNulo,     // the text between apostrophes, apostrophes doubled
    Numero,          // a number with a decimal point; bound as an exact number
    InteiroEmTexto,  // an integer column given its digits as a text literal; bound as an integer
};

struct CampoSintDef {
    const char* nome;
    char tipo;  // 'N', 'X' or 'D'
    int tamanho;
    int decimais;
    const char* colunaDataSet;  // the dataset column PreencheDoDataSet reads
    bool apenasDigitos;         // the dataset's text reduced to its digits
};

struct ColunaSintDef {
    const char* coluna;  // as the INSERT text writes it
    ValorColunaSint valor;
    int campo;  // index of the field; -1 for the keys
};

enum class FormaInsertSint {
    // Every value line goes to the statement list, after " ) " and " VALUES ( ".
    ValoresNaLista,
    // The value lines are gathered in `valores` and join the list, after
    // ") VALUES ( ", as one line.
    ValoresNumaLinha,
    // Column by column: the column line ("codigo,", the last one bare) to the
    // statement list and the value line to `valores`, so a failing value
    // leaves the list ending at its column; then " ) " and the value lines,
    // opened by " values ( " and closed by ");", as one line.
    ColunaAColuna,
};

struct RegistroSintDef {
    const char* tipoRegistro;  // "10": names the record in the split's failures
    const char* tabela;
    std::vector<CampoSintDef> campos;
    std::vector<ColunaSintDef> colunas;
    FormaInsertSint forma;
    // Failures of the INSERT raised again as "erro comando na tabela ...".
    bool envolveFalhas;
};

// The keys a record's row takes, as decimal texts.
struct ChavesSint {
    QString codigo;
    QString codTipo10;
};

class TBaseSintegraReg {
public:
    TBaseSintegraReg();
    virtual ~TBaseSintegraReg();
    TBaseSintegraReg(const TBaseSintegraReg&) = delete;
    TBaseSintegraReg& operator=(const TBaseSintegraReg&) = delete;

    // Declares the record's fields in record order.
    virtual void DefineCampos() = 0;
    // Every field's value from the dataset's current row, column by column.
    virtual void PreencheDoDataSet(const fb::Query& dataset) = 0;

    void AdicionaCampo(int tamanho, QChar tipo, const QString& nome);
    void AdicionaCampoDec(int tamanho, int decimais, QChar tipo, const QString& nome);
    void AdicionaCampoNumerico(const QString& nome, int tamanho, int decimais);
    void AdicionaCampoTexto(const QString& nome, int tamanho);
    void AdicionaCampoData(const QString& nome);

    void Limpa() {}
    int QtdeCampos() const { return int(campos.size()); }
    int SomaTamanhos() const;
    int TamanhoRegistro() const { return tamanhoRegistro; }
    bool VerificaTamanho() const;
    TCampoSint& Campo(int indice) const {
        if (indice < 0 || indice >= QtdeCampos()) CampoForaDoLimite();
        return *campos[size_t(indice)];
    }
    void AtribuiValorCampo(int indice, const QString& texto);

    // Splits a record line (without its line end) into the field values. A
    // line of another length changes nothing; a field that cannot be read
    // stops the split, naming record type, field, position and text.
    void desmontaTexto(const QString& linha);
    // The values from column 2 of a grid with a title row and one row per
    // field.
    void desmontaStrings(const QTableWidget& grade);
    // The record line, also when a field could not be formatted (shown) or
    // the length is wrong (asked whether to show the details).
    QString montaTexto();
    void ExibeDetalhes();
    void ExibeValores();

    // The row as typed values for a prepared statement: the columns in
    // INSERT order, and (by the record class) one value per column.
    const QStringList& ColunasParaTabela() const;
    // "INSERT INTO <table> (<columns>) VALUES (?, ...)" for those values.
    QString ComandoParaTabela() const;

    std::vector<std::unique_ptr<TCampoSint>> campos;
    QString legenda;
    int tamanhoRegistro = 126;
    QString nomeTabela;
    QString codigo;
    QStringList valores;

protected:
    // DefineCampos and PreencheDoDataSet of a record class, from its table.
    void DeclaraCampos(const RegistroSintDef& def);
    void PreencheDoDataSetDef(const RegistroSintDef& def, const fb::Query& dataset);
    // The INSERT text into lista (emptied first), line by line.
    void MontaInsert(const ChavesSint& chaves, QStringList& lista);
    // The same row, one typed value per column of ColunasParaTabela.
    std::vector<fb::Value> ValoresInsert(const ChavesSint& chaves) const;
    // For records that build their INSERT themselves: the bound columns
    // (after DeclaraCampos), and a key as the INSERT writes it (its decimal
    // integer; empty when empty; anything else raises Erro naming the column).
    void DefineColunasParaTabela(const QStringList& colunas) { colunas_ = colunas; }
    static QString TextoChave(const QString& chave, const char* coluna);

private:
    [[noreturn]] static void CampoForaDoLimite();
    const RegistroSintDef& def() const;
    // The value of one column as the INSERT text writes it.
    QString LiteralColuna(const ColunaSintDef& coluna, const ChavesSint& chaves) const;
    void MontaInsertColunaAColuna(const ChavesSint& chaves, QStringList& lista);
    const RegistroSintDef* def_ = nullptr;
    QStringList colunas_;
};
