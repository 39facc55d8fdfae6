#pragma once

// Small builders of the tool's controls, shared by the files that build its
// windows and pages.

#include "common/ProtegeJanela.h"

#include <QFont>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace miraduto::controles {

inline QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

inline QLabel* Titulo(QWidget* pai, const QString& texto) {
    auto* t = new QLabel(texto, pai);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    return t;
}

// A press runs the object's handler with its failure shown.
template <class Objeto>
void Liga(QPushButton* b, Objeto* o, void (Objeto::*acao)()) {
    QObject::connect(b, &QPushButton::clicked, o, [o, acao] { janela::Protege([&] { (o->*acao)(); }); });
}

}  // namespace miraduto::controles
