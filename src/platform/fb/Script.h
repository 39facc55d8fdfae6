#pragma once

#include "fb/Database.h"

#include <QString>
#include <QStringList>

namespace fb {

// Runs SQL scripts in isql form: statements end with the current terminator
// (";" until a "SET TERM" changes it), comments and quoted text are kept
// whole, COMMIT and ROLLBACK act on the transaction.
class Script {
public:
    // The statements of a script, without terminators, comments outside
    // statements and SET TERM lines.
    static QStringList Split(const QString& script);

    // Executes every statement in order, committing (retaining) after each so
    // that objects created earlier are usable by later statements. The first
    // failure raises an Error with the failing statement as its SQL; what ran
    // before it stays committed. Returns how many statements ran.
    static int Execute(Database& db, const QString& script, Transaction* tr = nullptr);
};

}  // namespace fb
