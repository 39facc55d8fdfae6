#pragma once

// Records 51 (a note's IPI totals), 53 (a note's ICMS substitution), 54 (one
// item of a note), 60M, 60A and 60R (the sales of fiscal cash registers: the
// day's master line, the day's value per tax situation, the month's totals
// per product), 74 (one inventory line), 75 (one product code of the file)
// and 90 (the closing counts).
//
// Each record is data: its fields in record order, the dataset columns it
// is read back from, and its table's columns with the SQL literal each
// takes (S text, N number, D date, or one of the keys). One routine builds
// the INSERT text of all nine, line by line, with each record's own column
// and value punctuation; one gives the same row as typed values for a
// prepared statement, straight from the fields. Both forms write an empty
// value as NULL and convert every value by the same rule, so both store the
// same row.

#include "imports/sintegra/TBaseSintegraReg.h"

// The literal a column of these records takes.
enum class LiteralSint {
    Codigo,          // the row's key, written as it is
    CodTipo10,       // the key of the file's TIPO10 row
    ChaveVinculo,    // the key of the note (54) or of the 60M row (60A); NULL when empty
    S,               // text literal, apostrophes doubled; NULL when blank
    STrocaApostrofo, // the same after every apostrophe became a blank
    N,               // numeric literal with a decimal point; NULL when blank
    D,               // 'mm/dd/yyyy'; NULL when blank
};

struct ColunaLiteralDef {
    const char* linha;  // the column line exactly as the INSERT text writes it
    LiteralSint literal;
    int campo;  // index of the field; -1 for the keys
    // A text literal of a numeric field that lands in an INTEGER column
    // (NUMERO): the typed form binds the integer.
    bool inteiro;
};

struct RegistroLiteralDef {
    // Fields, table and record type; its own column list stays empty.
    RegistroSintDef registro;
    std::vector<ColunaLiteralDef> colunas;
    const char* legenda;  // nullptr keeps the base's text
    // Record 54 keeps its table name in nomeTabela; the others in `tabela`.
    bool usaNomeTabela;
    // What follows the last value line: nothing, or a blank (60R and 90).
    const char* fimUltimoValor;
    // A failure names the value lines built so far (60R) instead of the
    // statement list.
    bool falhaMostraValores;
    // The three record-60 layouts check at construction that they add up
    // to 126.
    bool verificaTamanho;
    // The value of a field that has no dataset column (60M's model).
    const char* valorSemColuna;
};

// The machinery the nine records share.
class TSintegraRegLiteral : public TBaseSintegraReg {
public:
    void Limpa();
    void DefineCampos() override;
    void PreencheDoDataSet(const fb::Query& dataset) override;
    QString MontaRegistro() { return montaTexto(); }
    // The table the record's INSERT writes into.
    const QString& TabelaInsert() const;

    // The table of records 51, 53, 60M, 60A, 60R, 74, 75 and 90, set by Limpa.
    QString tabela;

protected:
    explicit TSintegraRegLiteral(const RegistroLiteralDef& def);
    // The INSERT text into lista (emptied first): head and column lines in
    // lista, value lines in `valores`, joined (CR LF after each) as lista's
    // last item. A failure is raised again as "erro comando na tabela " +
    // table, the text so far and the message.
    void MontaInsertLiteral(int codTipo10, const QString& vinculo, QStringList& lista);
    // The same row, one typed value per column of ColunasParaTabela.
    std::vector<fb::Value> ValoresLiteral(int codTipo10, const QString& vinculo) const;

private:
    const RegistroLiteralDef& def_;
    std::vector<QByteArray> nomesColunas_;  // the bare column names, for the key messages
};

class TSintegraReg51 : public TSintegraRegLiteral {
public:
    TSintegraReg51();
    void PassaParaTabela(int codTipo10, QStringList& lista);
    std::vector<fb::Value> ValoresParaTabela(int codTipo10) const;
};

class TSintegraReg53 : public TSintegraRegLiteral {
public:
    TSintegraReg53();
    // Stores the record into TIPO53 like record 51 stores its own.
    void PassaParaTabela(int codTipo10, QStringList& lista);
    std::vector<fb::Value> ValoresParaTabela(int codTipo10) const;
};

class TSintegraReg54 : public TSintegraRegLiteral {
public:
    TSintegraReg54();
    // codigoNota: the key of the note's TIPO50 row; empty writes NULL.
    void PassaParaTabela(int codTipo10, const QString& codigoNota, QStringList& lista);
    std::vector<fb::Value> ValoresParaTabela(int codTipo10, const QString& codigoNota) const;
};

class TSintegraReg60M : public TSintegraRegLiteral {
public:
    TSintegraReg60M();
    void PassaParaTabela(int codTipo10, QStringList& lista);
    std::vector<fb::Value> ValoresParaTabela(int codTipo10) const;
};

class TSintegraReg60A : public TSintegraRegLiteral {
public:
    TSintegraReg60A();
    // codRedZ: the key of the file's last stored 60M row; empty writes NULL.
    void PassaParaTabela(int codTipo10, const QString& codRedZ, QStringList& lista);
    std::vector<fb::Value> ValoresParaTabela(int codTipo10, const QString& codRedZ) const;
};

class TSintegraReg60R : public TSintegraRegLiteral {
public:
    TSintegraReg60R();
    void PassaParaTabela(int codTipo10, QStringList& lista);
    std::vector<fb::Value> ValoresParaTabela(int codTipo10) const;
};

class TSintegraReg74 : public TSintegraRegLiteral {
public:
    TSintegraReg74();
    void PassaParaTabela(int codTipo10, QStringList& lista);
    std::vector<fb::Value> ValoresParaTabela(int codTipo10) const;
};

class TSintegraReg75 : public TSintegraRegLiteral {
public:
    TSintegraReg75();
    void PassaParaTabela(int codTipo10, QStringList& lista);
    std::vector<fb::Value> ValoresParaTabela(int codTipo10) const;
};

class TSintegraReg90 : public TSintegraRegLiteral {
public:
    TSintegraReg90();
    void PassaParaTabela(int codTipo10, QStringList& lista);
    std::vector<fb::Value> ValoresParaTabela(int codTipo10) const;
};
