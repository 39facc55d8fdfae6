#pragma once

// Records 10 (the file's master record: the taxpayer, the period and the
// structure code) and 11 (the taxpayer's address and contact).

#include "imports/sintegra/TBaseSintegraReg.h"

class TSintegraReg10 : public TBaseSintegraReg {
public:
    TSintegraReg10();

    void Limpa();
    void DefineCampos() override;
    void PreencheDoDataSet(const fb::Query& dataset) override;
    QString MontaRegistro() { return montaTexto(); }

    // Whether the record's CNPJ and the text are the same number: leading
    // zeros and surrounding blanks count on neither side; a side that is
    // empty or holds anything but digits is no match.
    bool VerificaCnpj(const QString& texto) const;
    bool ConfereCnpj(const QString& texto) const { return VerificaCnpj(texto); }
    // Whether the year of the start date is the given one; an empty or
    // unreadable start date raises the integer reader's error.
    bool VerificaAno(int ano) const;
    bool ConfereAno(int ano) const { return VerificaAno(ano); }

    // The INSERT text of the record into lista (emptied first); codigo is
    // the key of the new TIPO10 row. Failures reach the caller as they are.
    void PassaParaTabela(QStringList& lista, int codigo);
    // The same row as one value per column of ColunasParaTabela.
    std::vector<fb::Value> ValoresParaTabela(int codigo) const;
};

class TSintegraReg11 : public TBaseSintegraReg {
public:
    TSintegraReg11();

    void Limpa();
    void DefineCampos() override;
    void PreencheDoDataSet(const fb::Query& dataset) override;
    QString MontaRegistro() { return montaTexto(); }

    // The INSERT text of the record into lista (emptied first), keyed by the
    // member codigo, with the key of the file's TIPO10 row. A failure is
    // raised again as "erro comando na tabela TIPO11" with the text so far.
    void PassaParaTabela(const QString& codTipo10, QStringList& lista);
    // The same row as one value per column of ColunasParaTabela.
    std::vector<fb::Value> ValoresParaTabela(const QString& codTipo10) const;
};
