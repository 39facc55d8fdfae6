#pragma once

// A new audit database for a benchmark: built by the audit schema builder as
// BENCH.GDB in the given folder, left open with its transaction started; and
// the reading of a result to its last row.
#include "db/audit/TIbTabFiscal.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <QString>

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

// Goes through every row of an open query; returns how many there were.
inline int LeTudo(fb::Query& q) {
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) ++n;
    return n;
}
