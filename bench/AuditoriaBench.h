#pragma once

// A new audit database for a benchmark: built by the audit schema builder as
// BENCH.GDB in the given folder, left open with its transaction started; and
// the reading of a result to its last row.
#include "db/audit/TIbTabFiscal.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <memory>

inline void CriaAuditoriaBench(fb::Database& db, const QString& pasta) {
    TIbTabFiscal fiscal;
    fiscal.AtribuiDb(&db);
    fiscal.AtribuiTr(&db.DefaultTransaction());
    fiscal.AtribuiDirBancoDeDados(pasta);
    fiscal.AtribuiNomeBancoDeDados("BENCH.GDB");
    fiscal.AtribuiUsuarioSenha("masterkey");
    fiscal.AbreBancoDeDados();
    if (!db.DefaultTransaction().InTransaction()) db.DefaultTransaction().StartTransaction();
}

// A benchmark's audit database in a folder of its own, with scripted
// dialogs in place; LigaModulo commits what was filled and gives the
// database to the audit query module.
struct BaseAuditoriaBench {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    BaseAuditoriaBench() : escopo(std::make_unique<ui::DialogsScope>(dialogos)) { CriaAuditoriaBench(db, dir.path()); }
    void LigaModulo() {
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        dmarquivos = &dm;
    }
};

// Goes through every row of an open query; returns how many there were.
inline int LeTudo(fb::Query& q) {
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) ++n;
    return n;
}
