#pragma once

// A program folder for the DANFE printer: the application file made by its
// schema builder with two companies, three establishments and their fiscal
// years, and three audit files made by the audit builder with the NF-e XML
// store, each holding a few stored texts that tell it apart.
//
//   company 1 "ZETA COMERCIO LTDA"    establishments 10 "ZETA MATRIZ"
//                                      (CNPJ 12345678000195: years 2019, 2020)
//                                      and 11 "ZETA FILIAL" (12345678000276: none)
//   company 2 "ALFA DISTRIBUIDORA SA"  establishment 20 "ALFA UNICA"
//                                      (CNPJ 1234567000195, a leading zero
//                                      the number column drops: year 2020)
//
//   AUD12345678000195_2019.GDB: text 1901
//   AUD12345678000195_2020.GDB: texts 2001, 2002; imported file row 2001
//   AUD01234567000195_2020.GDB: text 7001 (Windows-1252 bytes: "€" and "é")

#include "fb/Database.h"

#include "TestSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

class LumarqueteFixture {
public:
    LumarqueteFixture();
    bool Pronto() const { return pronto_; }
    QString Pasta() const { return programa_.path(); }
    QString ArquivoAplicacao() const;
    QString ArquivoAuditoria(const QString& cnpj14, int ano) const;
    // Rows of every table and value of every generator of a file, to show
    // that nothing changed.
    static std::map<QString, qint64> Retrato(const QString& arquivo);
    // A read-write connection of the test's own.
    static void Executa(const QString& arquivo, const QStringList& comandos);

    static const QByteArray kTexto7001;

private:
    testsupport::ProgramFolder programa_;
    bool pronto_ = false;
};
