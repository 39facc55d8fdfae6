/*
 * Builds the widgets of the workbench's pages and reads the current grid row for them. A widget
 * created with a parent is owned by it, so callers keep plain pointers and must not delete them
 * separately. Pagina gives a new page the vertical layout that Cabecalho and Menu later cast to,
 * and TemLinha guards the field access in TextoAtual.
 */
#include "audit/PaginasBancada.h"

#include "common/JanelaSobDemanda.h"
#include "common/TFrLocalizaColDBGrid.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bancada {

QPushButton* Botao(QWidget* pai, QLayout* l, const char* nome, const QString& legenda) {
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Without a layout the button has only its parent, and the caller must place it.
    if (l) l->addWidget(b);
    return b;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& legenda) { return Botao(pai, nullptr, nome, legenda); }

QLineEdit* Edit(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QLabel* Rotulo(QWidget* pai, const QString& texto, QWidget* parceiro) {
    auto* l = new QLabel(texto, pai);
    l->setBuddy(parceiro);
    return l;
}

// The label comes back through operacao and belongs to the panel, so it must not be used after the
// panel is gone. Nothing here hides the panel; that is left to the caller.
QGroupBox* PainelEdicao(QWidget* pai, const char* nome, const char* nomeOperacao, QLabel*& operacao) {
    auto* painel = new QGroupBox(QStringLiteral(" EDITA DADOS "), pai);
    painel->setObjectName(QString::fromLatin1(nome));
    auto* l = new QVBoxLayout(painel);
    operacao = new QLabel(painel);
    operacao->setObjectName(QString::fromLatin1(nomeOperacao));
    l->addWidget(operacao);
    return painel;
}

QWidget* Pagina(ui::PageControl* controle, const QString& nome, int indice) {
    // The name is the page's key as well as its tab caption: a second call with the same name
    // returns the existing page and ignores the index.
    if (QWidget* p = controle->pageByName(nome)) return p;
    auto* p = new QWidget;
    p->setObjectName(nome);
    new QVBoxLayout(p);
    controle->insertTab(indice, p, nome);
    return p;
}

QLabel* Titulo(QWidget* pai, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel* Cabecalho(QWidget* pagina, const char* nome, const QString& texto) {
    QLabel* l = Titulo(pagina, texto);
    l->setObjectName(QString::fromLatin1(nome));
    // Index 0 puts the heading above widgets added earlier. The cast is unchecked, so the page's
    // layout must be a QVBoxLayout.
    static_cast<QVBoxLayout*>(pagina->layout())->insertWidget(0, l);
    return l;
}

void Menu(QWidget* pagina, std::initializer_list<QPushButton*> opcoes, QPushButton* retorna) {
    auto* l = static_cast<QVBoxLayout*>(pagina->layout());
    // The way back under the heading, where it stays in view however tall
    // the workbench's other pages make this one.
    l->addWidget(retorna, 0, Qt::AlignLeft);
    for (QPushButton* b : opcoes) {
        b->setMinimumSize(320, 32);
        l->addWidget(b, 0, Qt::AlignHCenter);
    }
    // The stretch takes the spare height and keeps the buttons together at the top; a widget added
    // later lands below it.
    l->addStretch(1);
}

bool TemLinha(ui::DBGrid* grade) {
    // The data source is tested first because a grid may have none, in which case the dataset is
    // not asked for.
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    return q && q->Active() && !q->IsEmpty();
}

QString TextoAtual(ui::DBGrid* grade, const QString& coluna) {
    if (!TemLinha(grade)) return QString();
    const fb::Field f = grade->DataSet()->FieldByName(coluna);
    return f.IsNull() ? QString() : f.AsString();
}

void LocalizaColunaGrade(ui::DBGrid* grade) {
    if (!grade->dataSource()) return;
    const int coluna = JanelaSobDemanda(FrLocalizaColDBGrid).Execute(grade);
    // A negative index means no column was chosen, so the grid keeps its selection and focus.
    if (coluna < 0) return;
    grade->setSelectedIndex(coluna);
    grade->setFocus();
}

}  // namespace bancada
