#pragma once

// Failures put into a database file by the engine itself, standing for a
// program killed at an exact statement: a DDL trigger that refuses the n-th
// DDL statement run after it is installed (on any connection that attaches
// afterwards), and a row trigger that refuses the n-th row inserted into a
// table. The refused statement's transaction is rolled back by whoever ran
// it, as the engine does for a killed program's; what was committed before
// it stays, as after a kill. Counted from 1: a failure at 1 refuses the very
// first statement.

#include "OutrosProgramas.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <QString>
#include <QStringList>

namespace falhainjetada {

// Runs each statement on a connection of its own, each committed.
inline void Executa(const fb::ConnectParams& p, const QStringList& comandos) {
    fb::Database db(p);
    db.Open();
    for (const QString& c : comandos) {
        fb::Transaction tr(db);
        tr.StartTransaction();
        db.ExecuteImmediate(c, &tr);
        tr.Commit();
    }
    db.Close();
}

// The DDL statement n (after this call) is refused with "falha injetada".
// With objetos, only statements on those objects (a table, its generator,
// its procedure) are counted; statements on the failure's own objects never
// are.
inline void FalhaNoComandoDdl(const fb::ConnectParams& p, int n, const QStringList& objetos = {}) {
    QString condicao = QStringLiteral(
        "RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_NAME') NOT IN\n"
        "      ('TESTE_FALHA', 'TESTE_CONTA_DDL', 'TESTE_FALHA_DDL', 'TESTE_CONTA_LINHAS', 'TESTE_FALHA_LINHA')");
    if (!objetos.isEmpty())
        condicao = QStringLiteral("RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_NAME') IN ('") +
                   objetos.join(QStringLiteral("', '")) + QStringLiteral("')");
    Executa(p, {QStringLiteral("CREATE EXCEPTION TESTE_FALHA 'falha injetada'"),
                QStringLiteral("CREATE SEQUENCE TESTE_CONTA_DDL"),
                QStringLiteral("CREATE TRIGGER TESTE_FALHA_DDL BEFORE ANY DDL STATEMENT AS\n"
                               "BEGIN\n"
                               "  IF (%1) THEN\n"
                               "    IF (GEN_ID(TESTE_CONTA_DDL, 1) = %2) THEN EXCEPTION TESTE_FALHA;\n"
                               "END")
                    .arg(condicao)
                    .arg(n)});
}

// How many statements the DDL failure counted so far: at least its n once
// it refused one. The count is a sequence, so a rollback keeps it.
inline qint64 ComandosDdlContados(const fb::ConnectParams& p) {
    return testsupport::ValorDoArquivo(p, QStringLiteral("SELECT GEN_ID(TESTE_CONTA_DDL, 0) FROM RDB$DATABASE"))
        .toLongLong();
}

// The n-th row inserted into the table (after this call) is refused with
// "falha injetada".
inline void FalhaNaLinha(const fb::ConnectParams& p, const QString& tabela, int n) {
    Executa(p, {QStringLiteral("CREATE EXCEPTION TESTE_FALHA 'falha injetada'"),
                QStringLiteral("CREATE SEQUENCE TESTE_CONTA_LINHAS"),
                QStringLiteral("CREATE TRIGGER TESTE_FALHA_LINHA FOR %1 BEFORE INSERT AS\n"
                               "BEGIN\n"
                               "  IF (GEN_ID(TESTE_CONTA_LINHAS, 1) = %2) THEN EXCEPTION TESTE_FALHA;\n"
                               "END")
                    .arg(tabela)
                    .arg(n)});
}

// Takes the failure's objects away again, whichever were installed.
inline void RetiraFalhas(const fb::ConnectParams& p) {
    fb::Database db(p);
    db.Open();
    const auto existe = [&](const char* sql, const char* nome) {
        fb::Query q(db);
        q.setSql(QString::fromLatin1(sql));
        q.ParamByName(QStringLiteral("N")).setAsString(QString::fromLatin1(nome));
        q.Open();
        const bool ha = !q.Eof();
        q.Close();
        return ha;
    };
    QStringList comandos;
    for (const char* t : {"TESTE_FALHA_DDL", "TESTE_FALHA_LINHA"})
        if (existe("SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :N", t))
            comandos << QStringLiteral("DROP TRIGGER ") + QString::fromLatin1(t);
    for (const char* g : {"TESTE_CONTA_DDL", "TESTE_CONTA_LINHAS"})
        if (existe("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :N", g))
            comandos << QStringLiteral("DROP SEQUENCE ") + QString::fromLatin1(g);
    if (existe("SELECT 1 FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = :N", "TESTE_FALHA"))
        comandos << QStringLiteral("DROP EXCEPTION TESTE_FALHA");
    if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
    db.Close();
    Executa(p, comandos);
}

}  // namespace falhainjetada
