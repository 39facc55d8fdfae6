#pragma once

// The DANFE-like report of the note in memory: A4 portrait, the header with
// every box of the note, 24 item rows a page (items from the 25th on further
// pages, "Folha n/m" counting them) and the additional data at the foot.
// The form itself is never shown; its preview is.

#include "report/Layout.h"

#include <QHash>
#include <QString>

namespace quindaral {

class TNfeMem;
class TXmlNfeDet;

class TFrRelXmls {
public:
    // nota: the note the report prints (NfeMem in the program).
    explicit TFrRelXmls(TNfeMem& nota);

    // Fills the header from the note, builds the item rows and shows the
    // preview; returns when the preview closes. Usable before any file was
    // read: the fixed texts print with empty values.
    void PreencheRelatorio();

    // The note's item count, the index of the row printing and its item.
    int QtdeItens = 0;
    int IndiceItem = 0;
    const TXmlNfeDet* ItemAtual = nullptr;

    // The layout as the last fill left it.
    report::Layout QRepDanfe;

private:
    void MontaLayout();

    TNfeMem& nota_;
    QHash<QString, QString> textos_;
};

extern TFrRelXmls* FrRelXmls;

}  // namespace quindaral
