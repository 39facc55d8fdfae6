#pragma once

// A copy of a new application database per test, opened with the
// application query module on it (the program's global), a temporary
// program folder, scripted dialogs and a recorder of the message window.

#include "TestSupport.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Database.h"
#include "common/CadastroPagina.h"
#include "ui/ScriptedDialogs.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class RegisterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement and commits it.
    void Sql(const QString& s);
    // The values of one column of every row of a query, in order.
    QStringList Coluna(const QString& select, const QString& campo);
    // One value of the first row of a query ("" when there is no row).
    QString Valor(const QString& select, const QString& campo);
    int Conta(const QString& tabela);
    // The current value of a table's key generator.
    int Generator(const QString& tabela);

    std::unique_ptr<testsupport::ProgramFolder> programa;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<ui::DialogsScope> scope;
    fb::Database db;
    std::unique_ptr<Tdmarquivosapl> dm;
    QStringList relatos;  // texts shown in the message window
};

// Runs f, expecting an exception; returns its text ("<nada lançado>" when none).
template <class F>
QString TextoDaExcecao(F f) {
    try {
        f();
    } catch (const std::exception& e) {
        return registros::TextoFalha(e);
    }
    return QStringLiteral("<nada lançado>");
}
