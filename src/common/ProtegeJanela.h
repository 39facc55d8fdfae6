#pragma once

// The windows' handlers run through Protege: a failure goes to the standard
// error box and the window stays on its page.

#include "common/QueryPool.h"
#include "ui/Dialogs.h"

#include <QString>

#include <exception>
#include <functional>

namespace janela {

inline void Protege(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const std::exception& e) {
        ui::dialogs().Message(consulta::TextoDoErro(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
    }
}

}  // namespace janela
