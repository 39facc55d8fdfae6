#pragma once

// What the source files of the audit selection window share: its buttons
// and the way a handler's failure reaches the user.

#include "common/ProtegeJanela.h"
#include "common/QueryPool.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/PageControl.h"

#include <algorithm>
#include <functional>

namespace selservico {

inline QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// A caption; a heading is bold and larger.
inline QLabel* Texto(QWidget* pai, const QString& texto, bool destaque = false) {
    auto* l = new QLabel(texto, pai);
    if (destaque) {
        QFont f = l->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 3);
        l->setFont(f);
    }
    return l;
}

inline ui::DBGrid* Grade(QWidget* pai, const char* nome, bool multiSelecao = false) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    g->setMultiSelect(multiSelecao);
    return g;
}

// A new page of a page control.
inline QWidget* Pagina(ui::PageControl* controle, const char* nome, const QString& titulo) {
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(nome));
    controle->addPage(w, titulo);
    return w;
}

// An edit on a new row of a panel's grid, its caption as the buddy label.
// maximo limits what is typed; a value put in with PoeTexto is never cut.
inline QLineEdit* Campo(QWidget* painel, QGridLayout* g, const char* nome, const QString& rotulo, int maximo = 0) {
    auto* e = new QLineEdit(painel);
    e->setObjectName(QLatin1String(nome));
    if (maximo > 0) ui::DefineMaximo(e, maximo);
    auto* r = new QLabel(rotulo, painel);
    r->setBuddy(e);
    const int linha = g->rowCount();
    g->addWidget(r, linha, 0);
    g->addWidget(e, linha, 1);
    return e;
}

// Puts a stored value into an edit whole: one longer than the edit's typing
// limit is shown whole, read-only, the edit's tip naming it
// (ui::PoeTextoEditavel); the next shorter value finds the edit as it was.
inline void PoeTexto(QLineEdit* e, const QString& texto) { ui::PoeTextoEditavel(e, texto); }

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

using janela::Protege;

}  // namespace selservico
