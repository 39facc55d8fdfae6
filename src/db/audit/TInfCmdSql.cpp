/*
 * Fixes a command record's names at construction, while its text is joined from Comando anew at
 * each call, so later list edits show.
 */
#include "db/audit/TInfCmdSql.h"

// An empty list gives an empty text; "A", "B" gives "A\nB\n".
QString JuntaLinhasComando(const QStringList& linhas) {
    QString texto;
    for (const QString& l : linhas) {
        texto += l;
        texto += QLatin1Char('\n');
    }
    return texto;
}

TInfCmdSqlProced::TInfCmdSqlProced(const QString& versao, const QString& nome)
    : Versao(versao), Nome(nome), NomeParam(QStringLiteral("VERSAO_") + nome) {}

QString TInfCmdSqlProced::TextoComando() const { return JuntaLinhasComando(Comando); }

// The names use the parameter because the member Tabela, declared after them, is not yet
// initialised.
TInfCmdSqlTrigger::TInfCmdSqlTrigger(const QString& versao, const QString& tabela)
    : Versao(versao),
      NomeTrigger(QStringLiteral("TR_") + tabela),
      NomeParam(QStringLiteral("VERSAO_TR_") + tabela),
      Tabela(tabela) {}

QString TInfCmdSqlTrigger::TextoComando() const { return JuntaLinhasComando(Comando); }
