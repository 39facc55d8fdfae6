#pragma once

// Helpers of the fiscal-actions window's pages, beside the common controls of
// inspections/ControlesJanela.h.

#include "fb/Query.h"
#include "inspections/ControlesJanela.h"
#include "inspections/TFrAcoesFiscais.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QBoxLayout>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

namespace acoesfiscais::controles {

using inspecoes::controles::Botao;
using inspecoes::controles::BotaoIndisponivel;
using inspecoes::controles::Grade;
using inspecoes::controles::Pagina;
using inspecoes::controles::Titulo;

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

// A box of captioned values under its title, the value labels named
// prefixo + 1, 2, ...; quebraLinha lets long values wrap.
inline QList<QLabel*> Valores(QWidget* pai, QBoxLayout* l, const QString& titulo, const QStringList& rotulos,
                              const QString& prefixo, bool quebraLinha = false) {
    auto* g = new QGroupBox(titulo, pai);
    auto* f = new QFormLayout(g);
    QList<QLabel*> r;
    for (int i = 0; i < rotulos.size(); ++i) {
        auto* v = new QLabel(g);
        v->setObjectName(prefixo + QString::number(i + 1));
        if (quebraLinha) v->setWordWrap(true);
        f->addRow(rotulos.at(i), v);
        r << v;
    }
    l->addWidget(g);
    return r;
}

// The hidden " EDITA DADOS " panel of a page: the operation's caption, the
// boxes of its table and its save and give-up buttons.
inline QGroupBox* Painel(QWidget* pagina, const char* nome, QLabel*& operacao, QList<QWidget*>& edits,
                  const QList<Caixa>& caixas, QPushButton*& salva, QPushButton*& desiste, const char* nomeSalva,
                  const char* nomeDesiste) {
    auto* g = new QGroupBox(QStringLiteral(" EDITA DADOS "), pagina);
    g->setObjectName(QLatin1String(nome));
    auto* l = new QVBoxLayout(g);
    operacao = Titulo(g, QString());
    l->addWidget(operacao);
    auto* grade = new QGridLayout;
    edits = acoesfiscais::MontaCaixas(g, grade, caixas);
    l->addLayout(grade);
    auto* botoes = new QHBoxLayout;
    salva = Botao(g, nomeSalva, QStringLiteral("&Salva"));
    salva->setDefault(true);
    desiste = Botao(g, nomeDesiste, QStringLiteral("&Desiste"));
    botoes->addWidget(salva);
    botoes->addWidget(desiste);
    botoes->addStretch(1);
    l->addLayout(botoes);
    g->hide();
    return g;
}

// The caption of the save button and of the panel for an operation
// (1 add, 2 alter, 3 delete, 4 view).
inline void Operacao(QPushButton* salva, QLabel* rotulo, int op) {
    static const char* const kOperacao[] = {"", "ADICIONA", "ALTERA", "EXCLUI", "CONSULTA"};
    salva->setText(text::TextoParaJanela(QLatin1String(kOperacao[op])));
    rotulo->setText(text::TextoParaJanela(QLatin1String(kOperacao[op]) + QStringLiteral(" DADOS")));
}

}  // namespace acoesfiscais::controles
