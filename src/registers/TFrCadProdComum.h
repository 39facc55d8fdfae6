#pragma once

// What the source files of the product register window share: the audit
// query module, the fields of a grid's current row, the typed-value checks
// and the small builders of its controls.

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "ui/DBGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <functional>
#include <initializer_list>

class QBoxLayout;
class QFormLayout;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace ui {
class PageControl;
}  // namespace ui

namespace cadprod {

inline Tdmarquivos& Dm() {
    if (!dmarquivos) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da auditoria não criado"));
    return *dmarquivos;
}

// The grid's query when it stands on a row; nullptr otherwise.
inline fb::Query* LinhaAtual(ui::DBGrid* grade) {
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    return q && q->Active() && !q->IsEmpty() && !q->Eof() ? q : nullptr;
}

// A field of the grid's current row as text; empty without a row.
inline QString Campo(ui::DBGrid* grade, const char* campo) {
    fb::Query* q = LinhaAtual(grade);
    return q ? q->FieldByName(QLatin1String(campo)).AsString() : QString();
}

using janela::Protege;

// How a typed number is bounded.
enum class Faixa {
    Livre,        // any amount
    NaoNegativo,  // a rate: 0 or more
    Percentual,   // a reduction: from 0 to 100
    Codigo,       // a code: a whole number, 0 or more
};

// The typed text as an SQL number literal: NULL when blank; otherwise the
// strict amount check (Rotinasgerais::ValidaValorDigitado) and the bound of
// the kind. A refused value raises Rotinasgerais::Erro naming the caption.
QString NumeroSql(const QString& rotulo, const QString& texto, Faixa faixa);

// A date typed dd/mm/yyyy: NULL when blank or an unfilled mask; otherwise the
// date literal. A text that is no date raises Erro naming the caption.
QString DataSql(const QString& rotulo, const QString& texto);
// Whether a date text is empty: blank, or a mask with no digit typed.
bool SemData(const QString& texto);

// The key filter of the boxes that take digits only: other keys show
// "digite apenas números" and do not reach the box, and a paste that holds
// anything but digits is refused whole.
void SoDigitos(QLineEdit* edit);

// Three captioned values in a row: code, description and unit of a product,
// named prefixo + "Codigo", "Descricao" and "Unidade".
void CabecalhoProduto(QWidget* pai, QBoxLayout* layout, const char* prefixo, QLabel*& codigo, QLabel*& descricao,
                      QLabel*& unidade);

// A new page of the page control, named nome, under its caption; returns
// the page's column layout.
QVBoxLayout* Pagina(ui::PageControl* paginas, QWidget*& pagina, const char* nome, const QString& legenda);

// The controls side by side, then a stretch, as a row at the end of layout.
QHBoxLayout* Linha(QBoxLayout* layout, std::initializer_list<QWidget*> controles);

// The top of an edit panel in its column: the operation caption (named
// nome, showing texto) and below it the form that takes the panel's boxes.
QFormLayout* CabecaPainel(QWidget* painel, QBoxLayout* coluna, QLabel*& operacao, const char* nome,
                          const QString& texto);

// A caption with its edit as buddy, in a row.
QLineEdit* Caixa(QWidget* pai, const char* nome, const QString& rotulo, QLayout* layout, bool somenteLeitura = false);

}  // namespace cadprod
