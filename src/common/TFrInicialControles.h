#pragma once

// Small builders of the main window's controls, shared by the files that
// build its pages.

#include "common/RotuloCabecalho.h"
#include "text/TextoNaJanela.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace inicial {

inline QPushButton* Botao(QWidget* parent, const QString& nome, const QString& texto) {
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(nome);
    b->setMinimumHeight(30);
    return b;
}

inline QLabel* Rotulo(QWidget* parent, const QString& nome, const QString& texto = QString()) {
    auto* l = new QLabel(texto, parent);
    if (!nome.isEmpty()) l->setObjectName(nome);
    return l;
}

// A title in bold, larger type: long (the audit's heading), it never widens
// its window (RotuloCabecalho).
inline QLabel* Titulo(QWidget* parent, const QString& texto) {
    auto* l = new RotuloCabecalho(texto, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    l->setFont(f);
    return l;
}

// What a control whose window or action is not part of the program yet
// says of itself.
inline QString TextoIndisponivel() { return QStringLiteral("indisponível nesta versão"); }

// A launcher whose window is not part of the program yet: shown, disabled,
// and saying why.
inline void Indisponivel(QWidget* b) {
    b->setEnabled(false);
    b->setToolTip(text::TextoParaJanela(TextoIndisponivel()));
}
inline void Indisponivel(QAction* a) {
    a->setEnabled(false);
    a->setToolTip(text::TextoParaJanela(TextoIndisponivel()));
}

}  // namespace inicial
