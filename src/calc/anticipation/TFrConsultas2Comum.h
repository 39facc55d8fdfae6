#pragma once

// Small builders shared by the files of the second query window.

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
namespace fb {
class Query;
}
namespace ui {
class PageControl;
}

namespace consultas2 {

ui::PageControl* NovasPaginas(QWidget* pai, const char* nome);
QWidget* NovaPagina(ui::PageControl* paginas, const char* nome, const QString& legenda);
// A page control on the page, filling it, with its sub-pages.
ui::PageControl* SubPaginas(QWidget* pagina, const char* nome);
// A radio group of the items, the item `marcado` checked; its buttons go to
// `botoes`.
QGroupBox* GrupoRadio(QWidget* pai, const char* nome, const QString& titulo, const QStringList& itens, int marcado,
                      std::vector<QRadioButton*>& botoes);
// The index of the checked button, -1 when none.
int ItemMarcado(const std::vector<QRadioButton*>& botoes);
// The widgets side by side, then a stretch.
QHBoxLayout* Linha(std::initializer_list<QWidget*> ws);
// A check box of that name, ticked or not.
QCheckBox* Caixa(QWidget* pai, const char* nome, const QString& texto, bool marcada);
// A titled box holding the controls side by side (they are moved into it).
QGroupBox* Grupo(QWidget* pai, const QString& titulo, const std::vector<QWidget*>& controles);
QLabel* NovoRotulo(QWidget* pai, const QString& nome, const QString& texto = QString());
// The exact sum of a column over every row ("#,###,###,###,##0.00"); the
// query is left on its first row.
QString SomaFormatada(fb::Query& q, const QString& coluna);
// A colour of the program's settings (red in the low byte) as a panel's
// background.
void PintaPainel(QWidget* painel, int cor);
// "<<- Procura" of a signature-type box: the report of the signature profile
// chosen in the application registers goes into the box; a cancelled pick
// leaves it as it was.
void ProcuraTipoAssinatura(QLineEdit* caixa);

}  // namespace consultas2
