#pragma once

// What the NCM tool's tests share: a program folder of the test's own (the
// database goes to its "dados"), the dialog service's script, the data
// module as the program makes it, and small readers of the catalogue.

#include "TestSupport.h"
#include "fb/Database.h"
#include "tools/ncm/Dmoddb.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ui {
class DBGrid;
}

namespace ncmteste {

class NcmFixture : public ::testing::Test {
protected:
    NcmFixture();
    ~NcmFixture() override;

    // <program>/dados/NCM.GDB
    QString ArquivoBanco() const;
    // A data module of its own, put in the global the windows read.
    std::unique_ptr<zelmonte::Tdmdb> NovoModulo();
    // Opens the file through a connection of the test's own (no tool code).
    std::unique_ptr<fb::Database> ConexaoDireta() const;
    // Builds a database file at ArquivoBanco() with the statements, by the
    // test's own connection: an older layout, before the tool ever sees it.
    void CriaBancoAntigo(const QStringList& comandos) const;
public:
    // "<COLUMN> <type>[ NOT NULL]" per column, in position order; a column
    // of a domain shows the domain's name as its type.
    static QStringList Colunas(fb::Database& db, const QString& tabela);
    static QStringList Linhas(fb::Database& db, const QString& sql);
    // What a grid shows in the column of a field, row by row (every row
    // fetched); empty when the grid has no such column.
    static QStringList Mostrado(ui::DBGrid* grade, const QString& campo);

protected:

    testsupport::ProgramFolder programa;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
};

}  // namespace ncmteste
