#pragma once

// The text of two data-module methods in the house style, from a SELECT:
// one opens the SELECT on a free query of the module's pool and lets the
// caller replace its order, the other reads the row of a table with a given
// CODIGO into a record class; and their two declarations. Source lines in,
// target lines out; nothing is compiled or run.
//
// Everything put inside a generated C++ string literal (the source lines,
// the table, module and method names) gets a backslash before each
// backslash and double quote, so that a name the naming rule quoted
// ("Clientes") still gives C++ that compiles.

#include <QString>
#include <QStringList>

class TParamsPrepTextoCpp {
public:
    TParamsPrepTextoCpp();
    TParamsPrepTextoCpp(const TParamsPrepTextoCpp&) = delete;
    TParamsPrepTextoCpp& operator=(const TParamsPrepTextoCpp&) = delete;

    QString NomeFrMens;
    QString NomeModArquivos;
    QString NomeFuncao;
    QString NomeCad;
    QString NomeTabela;
    // The caller's lists.
    QStringList* TextoOrigem = nullptr;
    QStringList* TextoCpp = nullptr;

    // The five texts emptied, and the lists where they are set.
    void Limpa();
    // Checks the members (warnings that go on, then the record class and
    // the table, which stop), then replaces TextoCpp with both methods and
    // the two declarations.
    void PreparaTexto();
    // Replaces TextoCpp with the query-opening method; its declaration.
    QString TextoAbreTabela();
    // Appends the reading method; its declaration.
    QString TextoObtemDados();

    // A text inside a generated C++ string literal.
    static QString EscapaCpp(const QString& texto);
};
