/*
 * Holds twenty fixed table names in memory, from TIPO10 to TIPOSREG, without touching a database.
 */
#include "imports/sintegra/TIbTabelas.h"

TIbTabelas* IbTabelas = nullptr;

// The list is filled once and handed out by const reference, so its order stays the same for the
// object's life.
TIbTabelas::TIbTabelas()
    : tabelas_{QStringLiteral("TIPO10"),  QStringLiteral("TIPO11"),  QStringLiteral("TIPO50"),  QStringLiteral("TIPO51"),
               QStringLiteral("TIPO53"),  QStringLiteral("TIPO54"),  QStringLiteral("TIPO55"),  QStringLiteral("TIPO56"),
               QStringLiteral("TIPO60A"), QStringLiteral("TIPO60M"), QStringLiteral("TIPO60R"), QStringLiteral("TIPO61"),
               QStringLiteral("TIPO70"),  QStringLiteral("TIPO71"),  QStringLiteral("TIPO74"),  QStringLiteral("TIPO75"),
               QStringLiteral("TIPO76"),  QStringLiteral("TIPO77"),  QStringLiteral("TIPO90"),  QStringLiteral("TIPOSREG")} {}
