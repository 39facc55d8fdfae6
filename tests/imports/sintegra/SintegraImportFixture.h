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
    // The module's settings cleared and pointed at this store, of the CNPJ
    // and year given, as SYSDBA with the model's password.
    void ApontaModulo(const QString& cnpj = QStringLiteral("70220389000166"),
                      const QString& ano = QStringLiteral("2011")) const;

    // Runs one statement and commits it.
    void Sql(const QString& sql);
    // The first column of every row, as text ("<null>" for NULL).
    QStringList Coluna(const QString& sql);
    QString Valor(const QString& sql);
    int Conta(const QString& tabela);
    // "TABLE=count" for every store table that holds rows, sorted.
    QStringList Contagens();

    // Imports the lines through a run of its own in this thread: written
    // as a file, each line ended by CR LF, in the code page or, a line
    // holding a character the code page lacks, in UTF-8.
    ResultadoSintegra Importa(const QStringList& linhas, const QString& cnpj = QStringLiteral("70220389000166"),
                              const QString& ano = QStringLiteral("2011"), bool limpa = false, bool substitui = false,
                              const std::function<void(ImportacaoSintegra&)>& ajusta = {});
    // The same with the file's bytes as given.
    ResultadoSintegra ImportaBytes(const QByteArray& bytes, const QString& cnpj = QStringLiteral("70220389000166"),
                                   const QString& ano = QStringLiteral("2011"), bool limpa = false, bool substitui = false,
                                   const std::function<void(ImportacaoSintegra&)>& ajusta = {});
    // The same with a file of the caller's.
    ResultadoSintegra ImportaArquivo(const QString& caminho, const QString& cnpj = QStringLiteral("70220389000166"),
                                     const QString& ano = QStringLiteral("2011"), bool limpa = false,
                                     bool substitui = false, const std::function<void(ImportacaoSintegra&)>& ajusta = {});
};

// The lines as Importa writes them.
QByteArray BytesSintegra(const QStringList& linhas);
// The lines of the bytes as the import reads them.
QStringList LinhasDosBytes(const QByteArray& bytes);
// The first reading of the bytes as the window makes it.
ExameSintegra ExameDosBytes(const QByteArray& bytes);

// The store's tables the import writes, and the view.
extern const QStringList kTabelasImportadas;
