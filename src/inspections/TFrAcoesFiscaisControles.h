#pragma once

// Controls shared by the pages of the fiscal-actions window: each made with
// its designer name, so tests and assistive tools find it.

#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace acoesfiscais::controles {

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

inline ui::PageControl* Paginas(QWidget* pai, const char* nome) {
    auto* p = new ui::PageControl(pai);
    p->setObjectName(QLatin1String(nome));
    if (pai->layout()) pai->layout()->addWidget(p);
    return p;
}

// The grid's current row, or null when the list is empty or the row has no key.
inline const fb::Query* LinhaAtual(ui::DBGrid* grade) {
    fb::Query* q = grade->DataSet();
    if (!q || !q->Active() || q->IsEmpty() || q->Eof()) return nullptr;
    const fb::Query& linha = *q;
    if (linha.FieldByName(QStringLiteral("CODIGO")).IsNull()) return nullptr;
    return &linha;
}

}  // namespace acoesfiscais::controles
