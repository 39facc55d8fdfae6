#pragma once

// "Cria Tabelas" of the project register: the Paradox tables of a project's
// databases made in their folders from the register's fields, keys and
// secondary indexes, and the databases' aliases registered.

#include "tools/structure/projects/ConjuntosProjeto.h"

#include <QString>
#include <QStringList>

namespace pranchelo {

class CriaTabelasProjeto {
public:
    explicit CriaTabelasProjeto(ConjuntosProjeto& c) : c_(c) {}

    // Every database of kind 0 ("paradox") of the current project, one run
    // of CriaTabelasParadox each; the others are passed over.
    void CriaTabelasDoProjeto();
    // The tables of the current database. A table without fields is passed
    // over and named at the end; a table file that holds records is
    // replaced only on Yes to the question naming it. Ends with "operacao
    // concluida".
    void CriaTabelasParadox();
    // Defines the alias for the folder and keeps it in the settings.
    static void AdicionaAliasParadox(const QString& alias, const QString& pasta);
    // DiretorioRaiz + "\" + Diretorio of the current database, as a path of
    // this system.
    QString PastaBanco() const;

private:
    ConjuntosProjeto& c_;
};

}  // namespace pranchelo
