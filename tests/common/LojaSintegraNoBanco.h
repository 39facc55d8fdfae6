#pragma once

// The SINTEGRA store made on an audit database file as the schema builder
// makes it when the module opens the file: through db, which the builder
// opens on it; what it did committed, db left open for its owner to close.

#include "fb/Database.h"
#include "imports/sintegra/TIbTabGeraSinte.h"

#include <QString>

namespace testsupport {

inline void CriaLojaSintegra(fb::Database& db, const QString& pasta, const QString& arquivo) {
    TIbTabGeraSinte g;
    g.AtribuiDb(&db);
    g.AtribuiTr(&db.DefaultTransaction());
    g.AtribuiDirBancoDeDados(pasta);
    g.AtribuiNomeBancoDeDados(arquivo);
    g.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
    g.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
    g.AbreBancoDeDados();
    g.AtribuiDb(nullptr);
    g.AtribuiTr(nullptr);
    if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
}

}  // namespace testsupport
