#pragma once

// Page 5 of the second query window, sub-page of the detail of one row of
// the NCM-to-MVA association table: the entry items of the row's group,
// marked or unmarked not to be anticipated, given the MVA code chosen in the
// lookup by NCM, or left without code, item by item.
//
// Rules the page keeps:
// - every button writes in one unit of work: the items' command and the
//   association row's command of one decision are committed together or
//   not at all, whatever the number of items;
// - after any write the grouped grid, the association table and the detail
//   are filled again at the same rows (the association row found again by
//   its key), and the detail stays in view;
// - the lookup's answers act on the selected items only: a sub-item gives
//   its code (the group's rows 999999 / PASSOU 99), "Marca" and "Desmarca"
//   mark and unmark them (a mark gives the row PASSOU 2), "&Sem Codigo Mva"
//   removes their code after the question; none of the marks writes a code.

#include <QObject>
#include <QString>
#include <QStringList>

class QCheckBox;
class QPushButton;
class QWidget;
class TFrConsultas2;
class AtribuicaoMvaAgrupada;
class AssociacaoNcmMva;
namespace ui {
class DBGrid;
}  // namespace ui

class DetalheAssocNcmMva : public QObject {
    Q_OBJECT
public:
    DetalheAssocNcmMva(TFrConsultas2* janela, AtribuicaoMvaAgrupada* agrupada, AssociacaoNcmMva* assoc);

    void CsDetalheAssocNcmMva(const QString& ordem);
    void AtualizaDetalheAssocNcmMva(const QString& ordem);
    void DBGrid40DblClick();
    void Button55Click();  // "Mar&ca"
    void Button45Click();  // "Desmarca"
    void Button63Click();  // "Busca MVA"
    void Button64Click();  // "Sem COD_MVA"
    void BitBtn85Click();
    // The command lines that give the association rows of the current
    // association's group the code of items given one by one.
    QStringList MontaAssocMvaDiversos() const;

    TFrConsultas2* Janela;
    AtribuicaoMvaAgrupada* Agrupada;
    AssociacaoNcmMva* Assoc;
    QWidget* TabSheet5_4 = nullptr;
    QWidget* Panel60 = nullptr;
    QPushButton *BitBtn85 = nullptr, *Button55 = nullptr, *Button45 = nullptr, *Button63 = nullptr,
                *Button64 = nullptr;
    QCheckBox *CheckBox16 = nullptr, *CheckBox17 = nullptr;
    ui::DBGrid* DBGrid41 = nullptr;

private:
    // The keys of the selected items; of every item listed when todos.
    QStringList Chaves(bool todos) const;
    // Marks (or unmarks) the items of the keys; a mark gives the current
    // association row PASSOU 2 in the same unit.
    void MarcaItens(const QStringList& chaves, bool marca);
    // Removes the code of the selected items after the question showing
    // the command.
    void SemCodigoSelecionados();
    // Fills the three grids again after a write and keeps the detail shown.
    void AposGravar();
};
