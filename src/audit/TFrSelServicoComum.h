#pragma once

// What the source files of the audit selection window share: its buttons
// and the way a handler's failure reaches the user.

#include "db/query/QueryPool.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QPushButton>

#include <functional>

namespace selservico {

inline QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// The text of a field of the grid's current row; empty without a row.
inline QString CampoAtual(ui::DBGrid* grade, const QString& campo) {
    fb::Query* q = grade->dataSource() ? grade->dataSource()->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return QString();
    return q->FieldByName(campo).AsString();
}

// The typed text between apostrophes, untrimmed, every apostrophe doubled;
// the empty text stays the empty text (never NULL).
inline QString TextoLiteral(const QString& texto) {
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Runs a handler; a failure goes to the error box and the page stays.
inline void Protege(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const std::exception& e) {
        ui::dialogs().Message(consulta::TextoDoErro(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
    }
}

}  // namespace selservico
