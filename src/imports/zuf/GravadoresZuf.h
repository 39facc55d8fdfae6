#pragma once

// The ZUF record writers as one table and one routine. Each writer takes
// the field list of one data line of its record code and stores at most one
// row: which field feeds which column, and whether as text or as a number,
// is its entry in the table. The routine never opens a window and never
// raises: it gives back the row it stored, or a failure with the writer's
// own wording and the text of the INSERT it could not run (rendered only for
// the failure). Values are bound straight into a statement prepared once per
// table on the sink's connection.
//
// Value rules, for every field: blanks and control characters at both ends
// are dropped, then every '#'; what is then empty, or exactly NULL, is NULL.
// A text keeps the rest with every apostrophe turned into a blank. A number
// is read by SqlValor and stored as a whole number, or as an exact number
// when it has decimals; a text that is no number fails the line.

#include "imports/zuf/SinkLinhasZuf.h"

#include "fb/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

// The wording of a writer's failure.
enum class FraseErroZuf {
    // "ERRO EM ...": the writer of the inscribed taxpayers.
    A,
    // "ERRO ROTINA ...", the statement behind the raised text: the
    // accountants' writers.
    B,
    // "erro rotina ...", the statement and the message only in the shown text.
    C,
    // "erro rotina ...", the message in both texts: the keyed writers.
    D,
};

struct ColunaZuf {
    const char* nome;
    int campo;  // position in the field list, from 1
    TipoCampoZuf tipo;
};

struct GravadorZuf {
    const char* codigo;  // the data line's record code
    const char* metodo;  // the writer's method of TFrImportaZufApl
    const char* tabela;  // null: the writer stores nothing
    // Keyed: the row's ID is drawn from PROC_GEN_<table> before the row is
    // built, and goes first; CODIGOIMP goes last in every row.
    bool chaveada = false;
    FraseErroZuf frase = FraseErroZuf::C;
    std::vector<ColunaZuf> colunas;
    // The statement closes with a semicolon.
    bool pontoEVirgula = false;
    // A line whose field 1 is empty (no character at all) is skipped.
    bool pulaCampo1Vazio = false;
    // Blanks of the wording: after the method name (C) or before the
    // message and the statement (B).
    const char* brancos = "";

    // The columns of the row as stored: ID (keyed), the data columns, CODIGOIMP.
    QStringList NomesColunas;
    std::vector<TipoCampoZuf> Tipos;
    // The number of the last field read.
    int UltimoCampo = 0;
    bool GravaAlgo() const { return tabela != nullptr; }
};

// Every writer, in record-code order.
const std::vector<GravadorZuf>& GravadoresZuf();
// The writer of a data record code; null for none.
const GravadorZuf* GravadorZufDoCodigo(QStringView codigo);

struct GravacaoZuf {
    enum class Situacao {
        Gravada,      // one row stored
        NadaGravado,  // a writer that stores nothing
        Pulada,       // a line the writer skips as it is written to (2052 without field 1)
        Falhou,       // nothing stored; the texts below tell why
    };
    Situacao situacao = Situacao::Falhou;
    const GravadorZuf* gravador = nullptr;
    // The row stored, one value per column of gravador->NomesColunas.
    std::vector<fb::Value> valores;
    // The failure: its own message, the text the writer shows with the
    // statement lines, the text of the error it raises, and those lines.
    QString mensagem;
    QString textoMostrado;
    QString textoErro;
    QStringList linhasComando;

    bool Falhou() const { return situacao == Situacao::Falhou; }
    // The statement lines as one text.
    QString TextoComando() const { return linhasComando.join(QLatin1Char('\n')); }
};

// Stores one data line by its writer into sink, with the batch code lote
// (decimal text) in CODIGOIMP.
GravacaoZuf GravaLinhaZuf(const GravadorZuf& gravador, const QStringList& campos, const QString& lote,
                          SinkLinhasZuf& sink);

// The value a field gives to a column of kind text: null, or the text.
fb::Value ValorTextoZuf(const QString& campo);
// The value a field gives to a column of kind number: null, a whole number
// or an exact number. Raises Rotinasgerais::Erro for a text that is no
// number.
fb::Value ValorNumeroZuf(const QString& campo);
