/*
 * Creates the named Qt controls of the window's pages and does a few small jobs on controls that
 * already exist. No state is kept here: parents passed in own the new widgets, and results go back
 * as pointers or through the caller's vector. A page control comes first, then its pages, then the
 * groups and labels placed on them. Object names come from the caller, so findChild can reach the
 * controls that receive one.
 */
#include "calc/anticipation/TFrConsultas2Comum.h"

#include "editors/TFrEditaNotaEntComum.h"
#include "fb/Query.h"
#include "registers/Triagemcadastrosapl.h"
#include "ui/PageControl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

namespace consultas2 {

ui::PageControl* NovasPaginas(QWidget* pai, const char* nome) {
    auto* p = new ui::PageControl(pai);
    p->setObjectName(QLatin1String(nome));
    return p;
}

QWidget* NovaPagina(ui::PageControl* paginas, const char* nome, const QString& legenda) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    // The page is created without a parent and is handed to the page control here.
    paginas->addPage(p, legenda);
    return p;
}

QHBoxLayout* Linha(std::initializer_list<QWidget*> ws) {
    // The layout has no parent yet; the caller must add it to another layout or set it on a
    // widget.
    auto* l = new QHBoxLayout;
    for (QWidget* w : ws) l->addWidget(w);
    l->addStretch(1);
    return l;
}

QCheckBox* Caixa(QWidget* pai, const char* nome, const QString& texto, bool marcada) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(marcada);
    return c;
}

QGroupBox* Grupo(QWidget* pai, const QString& titulo, const std::vector<QWidget*>& controles) {
    auto* g = new QGroupBox(titulo, pai);
    auto* l = new QHBoxLayout(g);
    for (QWidget* w : controles) {
        w->setParent(g);
        l->addWidget(w);
    }
    return g;
}

ui::PageControl* SubPaginas(QWidget* pagina, const char* nome) {
    // The page must not have a layout yet, because Qt refuses to install a second one.
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    ui::PageControl* p = NovasPaginas(pagina, nome);
    l->addWidget(p);
    return p;
}

QGroupBox* GrupoRadio(QWidget* pai, const char* nome, const QString& titulo, const QStringList& itens, int marcado,
                      std::vector<QRadioButton*>& botoes) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QLatin1String(nome));
    auto* l = new QVBoxLayout(g);
    auto* grupo = new QButtonGroup(g);
    // Emptied first so that position, button id and item index agree; ItemMarcado returns that
    // position.
    botoes.clear();
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], g);
        grupo->addButton(r, i);
        // A value outside the list, such as -1, leaves every button unchecked.
        r->setChecked(i == marcado);
        l->addWidget(r);
        botoes.push_back(r);
    }
    return g;
}

int ItemMarcado(const std::vector<QRadioButton*>& botoes) {
    for (int i = 0; i < int(botoes.size()); ++i)
        if (botoes[i]->isChecked()) return i;
    return -1;
}

QLabel* NovoRotulo(QWidget* pai, const QString& nome, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

QString SomaFormatada(fb::Query& q, const QString& coluna) {
    return editanotaent::FormataExato(editanotaent::SomaColuna(q, coluna));
}

void PintaPainel(QWidget* painel, int cor) {
    QPalette p = painel->palette();
    // For example, 0xFF8040 gives red 64, green 128 and blue 255; bits above the third byte are
    // dropped.
    p.setColor(QPalette::Window, QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF));
    painel->setPalette(p);
    // Without this a plain child widget would not paint the new background colour.
    painel->setAutoFillBackground(true);
}

void ProcuraTipoAssinatura(QLineEdit* caixa) {
    const TInfUsuarioAssinatura a = SelecionaAssinaturaApl();
    if (a.Ok()) caixa->setText(QString::number(a.CODRELATORIO));
}

}  // namespace consultas2
