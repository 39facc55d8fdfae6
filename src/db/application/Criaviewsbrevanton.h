#pragma once

#include <QStringList>

// Creation texts of the views an administrator installs by hand from the
// application database's maintenance window.

// Puts the CREATE VIEW REUNE_NCM text into lista (emptied first), one line
// per item, and saves the same lines as REUNE_NCM.txt in the export folder,
// replacing an older file. Runs nothing. The view lays the chapter,
// position, sub-position, item and sub-item levels of the NCM tree side by
// side (UNION ALL), each row tagged with its level's number and name.
void TextoViewReuneNcm(QStringList& lista);
// The same lines, neither saved nor run (the application database's
// adaptation creates the view from them where it is missing).
QStringList LinhasViewReuneNcm();
