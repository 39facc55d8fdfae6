#pragma once

// A new application database for a benchmark: a program folder of its own,
// BENCH.GDB built by the application schema builder in a temporary folder,
// left open with its transaction started, and the application query module
// beside it. Dialogs are scripted, so nothing waits for a person.
#include "db/application/TIbTabFiscalApl.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Database.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QTemporaryDir>

struct AplicacaoBench {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    QTemporaryDir programa{QDir::tempPath() + "/brevanton-bench-prog-XXXXXX"};
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    fb::Database db;
    Tdmarquivosapl dm;

    AplicacaoBench() {
        qputenv("BREVANTON_PASTA_APLICACAO", programa.path().toLocal8Bit());
        TIbTabFiscalApl b;
        b.AtribuiDb(&db);
        b.AtribuiTr(&db.DefaultTransaction());
        b.AtribuiUsuarioSenha("masterkey");
        b.AtribuiDirBancoDeDados(dir.path());
        b.AtribuiNomeBancoDeDados("BENCH.GDB");
        b.AbreBancoDeDados();
        if (!db.DefaultTransaction().InTransaction()) db.DefaultTransaction().StartTransaction();
    }
};
