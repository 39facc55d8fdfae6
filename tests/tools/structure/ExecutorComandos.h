#pragma once

// For the tests only: runs generated C++ statement lines on a database as
// the generated code would. A line "nomecpo = "X";" names the column; an
// "if( !ExisteCampoIb( ... ) )" line makes the block that follows (up to its
// closing "    }") run only when the column is missing, an
// "if( !ExisteRestricao( "X" ) )" line the block up to the brace of its own
// indentation only when no constraint X exists; CriaGenerator_Procedure2
// runs the real routine for the table; the string literals
// of an EnviaComandoDb call, or of the sq->SQL->Add / qr->SQL->Add lines up
// to the next ExecQuery or Open, are joined with the table and column in
// place of nometab and nomecpo, and sent.

#include "fb/Database.h"

#include <QString>
#include <QStringList>

namespace pranchelotest {

class ExecutorComandos {
public:
    ExecutorComandos(fb::Database& db, const QString& tabela) : db_(db), tabela_(tabela) {}
    void Executa(const QStringList& linhas);
    // The statements sent, in order.
    QStringList enviados;

    // The SQL text of one call's argument: literals and the two names.
    QString Expressao(const QString& argumento) const;

private:
    bool ExisteRestricao(const QString& nome);
    void envia(const QString& sql);
    fb::Database& db_;
    QString tabela_;
    QString campo_;
};

}  // namespace pranchelotest
