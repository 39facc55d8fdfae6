#pragma once

// The DANFE printer's message window: a failure text above its numbered
// lines (the SQL text that failed), on the main program's message window.

#include "common/TFrMensBrevanton2.h"

namespace lumarquete {

class TFrMensLumarquete : public TFrMensBrevanton2 {
    Q_OBJECT
public:
    explicit TFrMensLumarquete(QWidget* parent = nullptr);

    // Shows the window modally as it stands.
    void Execute();
    // The text in the message memo and the lines numbered from 1 on the grid
    // page, then one modal show.
    void Execute(const QString& tit, const QStringList& texto);
};

// The one instance of the program (created at start-up).
extern TFrMensLumarquete* FrMensLumarquete;

}  // namespace lumarquete
