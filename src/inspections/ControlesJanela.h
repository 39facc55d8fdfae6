#pragma once

// Controls the inspection, intimation and fiscal-action windows build their
// pages with: each made with its designer name, so tests and assistive tools
// find it.

#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <utility>

namespace inspecoes::controles {

inline QPushButton* Botao(QWidget* pai, const char* nome, const QString& legenda) {
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// A button of a later part of the window: shown, disabled and saying why.
inline QPushButton* BotaoIndisponivel(QWidget* pai, const char* nome, const QString& legenda) {
    QPushButton* b = Botao(pai, nome, legenda);
    b->setEnabled(false);
    b->setToolTip(QStringLiteral("indisponível nesta versão"));
    return b;
}

inline QLabel* Titulo(QWidget* pai, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

inline ui::DBGrid* Grade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    return g;
}

inline QWidget* Pagina(ui::PageControl* paginas, const char* nome) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    paginas->addPage(p, QLatin1String(nome));
    return p;
}

// A group of caption lines: each caption on the left, beside a new label put
// into the member it names, which the page fills later.
inline QGroupBox* GrupoLegendas(QWidget* pai, const QString& titulo,
                                std::initializer_list<std::pair<const char*, QLabel**>> linhas) {
    auto* grupo = new QGroupBox(titulo, pai);
    auto* l = new QGridLayout(grupo);
    int n = 0;
    for (const auto& [rotulo, alvo] : linhas) {
        l->addWidget(new QLabel(QString::fromUtf8(rotulo), grupo), n, 0);
        *alvo = new QLabel(grupo);
        l->addWidget(*alvo, n++, 1);
    }
    return grupo;
}

}  // namespace inspecoes::controles
