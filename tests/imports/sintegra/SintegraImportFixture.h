#pragma once

// An audit database in a temporary folder with the SINTEGRA store opened on
// it, and small helpers that read the store back.

#include "TestSupport.h"
#include "fb/Database.h"
#include "imports/sintegra/ImportacaoSintegra.h"

#include <QString>
#include <QStringList>

#include <ostream>

std::ostream& operator<<(std::ostream& os, const QString& s);
void PrintTo(const QString& s, std::ostream* os);
void PrintTo(const QStringList& l, std::ostream* os);

struct LojaSintegra {
    testsupport::TempFolder pasta;
    QString arquivo;
    fb::ConnectParams params;

    // A copy of the audit model named after the CNPJ and year, the store
    // opened on it once by the schema builder.
    explicit LojaSintegra(const QString& cnpj = QStringLiteral("70220389000166"), const QString& ano = QStringLiteral("2011"),
                          bool abre = true);
    void AbreLoja();

    // Runs one statement and commits it.
    void Sql(const QString& sql);
    // The first column of every row, as text ("<null>" for NULL).
    QStringList Coluna(const QString& sql);
    QString Valor(const QString& sql);
    int Conta(const QString& tabela);
    // "TABLE=count" for every store table that holds rows, sorted.
    QStringList Contagens();

    // Imports the lines through a run of its own in this thread.
    ResultadoSintegra Importa(const QStringList& linhas, const QString& cnpj = QStringLiteral("70220389000166"),
                              const QString& ano = QStringLiteral("2011"), bool limpa = false, bool substitui = false,
                              const std::function<void(ImportacaoSintegra&)>& ajusta = {});
};

// The store's tables the import writes, and the view.
extern const QStringList kTabelasImportadas;
