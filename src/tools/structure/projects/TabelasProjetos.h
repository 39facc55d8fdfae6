#pragma once

// The project register: ten Paradox tables in one folder, reached through
// the alias Pranchelo. Their definitions live here, once; the folder and any
// missing table are made on first use, and the alias is kept in the
// settings file ([ALIASES] Pranchelo), by default the folder PROJETOS under
// the program folder.

#include "desktop/Definitions.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pranchelo {

// The alias of the register and the section of Arquivos.cfg that keeps the
// aliases.
inline const QString kAliasPranchelo = QStringLiteral("Pranchelo");
inline const QString kSecaoAliases = QStringLiteral("ALIASES");

// One table of the register: file name, fields in order (the key Codigo
// first) and its secondary indexes.
struct DefTabelaProjeto {
    QString arquivo;
    std::vector<desktop::DefCampo> campos;
    std::vector<desktop::DefIndice> indices;  // the primary index first
};

const std::vector<DefTabelaProjeto>& TabelasProjetos();
const DefTabelaProjeto* TabelaProjeto(const QString& arquivo);

// The folder the alias names (defined from the settings on the first call,
// with the default when the settings have none).
QString PastaProjetos();
// Defines the alias, creates the folder when missing and every table that
// is not there; existing tables stay as they are. Returns the folder.
QString GaranteRegistroProjetos();

}  // namespace pranchelo
