#pragma once

// "Cria Base de Dados" of the project register for a database of kind
// interbase: a new Firebird database file, made as SYSDBA with the
// administrator password of the settings, with the tables of the current
// database the developer confirms one by one, their keys, and for a table
// with auto-increment fields one generator with its key procedure.

#include "tools/structure/projects/ConjuntosProjeto.h"

#include <QString>
#include <QStringList>

namespace fb {
class Database;
}

namespace pranchelo {

class CriaBaseFirebird {
public:
    explicit CriaBaseFirebird(ConjuntosProjeto& c) : c_(c) {}

    // The whole operation on the spare connection: the save dialog, the
    // wait window, the creation, one question per table and the closing
    // message with the tables made, passed over and refused. The wait
    // window closes and the connection closes on every path.
    void CriaBaseDadosFirebird(fb::Database& db);

    // The statements of the current table, each one text: CREATE TABLE, the
    // key, and once for a table with auto-increment fields the generator,
    // its start and its procedure. Empty for a table without fields.
    QStringList ComandosTabela();
    // Runs them in one transaction of db, undone whole when one fails.
    void CriaTabelaFirebird(fb::Database& db);

private:
    ConjuntosProjeto& c_;
};

}  // namespace pranchelo
