#pragma once

#include <QString>
#include <QStringList>

// A stored procedure whose creation text belongs to the program. The audit
// databases record, in group 1 of PARAMETROS under NomeParam, the version of
// the procedure they hold; the opening check recreates the procedure when it
// is missing or when that recorded text differs from Versao (compared as
// text: "8" differs from "08").
//
// The records are neither copied nor assigned; builders and checks read and
// write the fields and lists directly.
class TInfCmdSqlProced {
public:
    TInfCmdSqlProced(const QString& versao, const QString& nome);
    TInfCmdSqlProced(const TInfCmdSqlProced&) = delete;
    TInfCmdSqlProced& operator=(const TInfCmdSqlProced&) = delete;

    // Unused by the builders; kept at 0.
    int Aux0 = 0;
    // The version the program carries.
    const QString Versao;
    // The procedure's name in the database.
    const QString Nome;
    // "VERSAO_" + Nome.
    const QString NomeParam;
    // The lines of the creation command ("CREATE OR ALTER PROCEDURE ...").
    QStringList Comando;
    // Work lists of the builders.
    QStringList Aux1;
    QStringList Aux2;
    QStringList Aux3;

    // The command as one text: every line followed by a line break.
    QString TextoComando() const;
};

// A trigger whose creation text belongs to the program: trigger "TR_" +
// table, recorded under "VERSAO_TR_" + table.
class TInfCmdSqlTrigger {
public:
    TInfCmdSqlTrigger(const QString& versao, const QString& tabela);
    TInfCmdSqlTrigger(const TInfCmdSqlTrigger&) = delete;
    TInfCmdSqlTrigger& operator=(const TInfCmdSqlTrigger&) = delete;

    const QString Versao;
    // "TR_" + Tabela.
    const QString NomeTrigger;
    // "VERSAO_" + NomeTrigger.
    const QString NomeParam;
    const QString Tabela;
    // The lines of the creation command ("CREATE OR ALTER TRIGGER ...").
    QStringList Comando;
    // Not used by any builder.
    QStringList Aux1;

    // The command as one text: every line followed by a line break.
    QString TextoComando() const;
};

// Joins command lines into one text, every line followed by a line break.
QString JuntaLinhasComando(const QStringList& linhas);
