#pragma once

// The buttons of Pranchelo's windows and pages, made and named one way, so
// tests and assistive tools find each by its name and caption.

#include <QPushButton>
#include <QString>

namespace pranchelo {

inline QPushButton* Botao(QWidget* pai, const char* nome, const QString& legenda, bool ativo = true) {
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(QLatin1String(nome));
    b->setEnabled(ativo);
    return b;
}

inline QPushButton* Botao(QWidget* pai, const char* nome, const char* legenda, bool ativo = true) {
    return Botao(pai, nome, QString::fromUtf8(legenda), ativo);
}

}  // namespace pranchelo
