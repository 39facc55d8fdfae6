#pragma once

// Pages 22 and 24 of the second query window: the establishment's entry
// items from other states grouped by NCM (and year of the confirmed entry,
// CFOP, CST and MVA code) beside the company's MVA register.
//
// Page 22 puts the grouping beside the association table, rebuilds that
// table ("Monta Tabela Compara", the same rebuild as "Criar" of page 5: from
// the detailed grouping whatever the grid shows, after the question when
// decisions would be lost, in one unit) and lists the register's entries
// covering one group's NCM. Page 24 groups by the columns its boxes choose
// and lists the register's entries covering the NCM of the group chosen.

#include "records/TInfMva.h"
#include "records/TTabAssocNcmMva.h"

#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class TFrConsultas2;
namespace fb {
class Query;
}
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class AssociacaoNcmEntradas : public QObject {
    Q_OBJECT
public:
    AssociacaoNcmEntradas(TFrConsultas2* janela, QWidget* pagina22, QWidget* pagina24);

    // Page 22.
    void ExibeAgrupNcmEnt(const QString& ordem);
    void ExibeTabAssocNcmMva();
    void Button35Click();
    // The register's entries covering the NCM of the grid's current row,
    // valid on 1 January of its year when comData, on the second sub-page.
    void LocalizaMvaDoNcm(ui::DBGrid* origem, bool comData);
    // "Localiza": the window's current association from the grid's row (a
    // grouped row has no key, state or rate: they stay empty) and the MVA
    // lookup for 1 January of its year; the MVA chosen is shown.
    void LocalizaMva(ui::DBGrid* origem);
    // The MVA lookup for an association (date text, association, the grid's
    // rows): the lookup window's entry for the association table.
    std::function<TInfMva(const QString& data, TTabAssocNcmMva assoc, fb::Query* dados)> SelecionaMvaPeloNcm;
    // Page 24.
    void ExibeAgrupNcmCfopCstMva();
    // The register's entries covering the NCM given (every validity for an
    // empty date).
    void ExibeEntradasNoAnexoI(const QString& ncm, const QString& data);

    TFrConsultas2* Janela;
    ui::PageControl* PageControlTab22 = nullptr;
    QWidget *TabSheet22_1 = nullptr, *TabSheet22_2 = nullptr;
    QWidget* Panel51 = nullptr;
    QPushButton *BitBtn82 = nullptr, *Button35 = nullptr, *Button38 = nullptr, *Button40 = nullptr,
                *Button36 = nullptr, *Button39 = nullptr, *Button41 = nullptr, *BitBtn83 = nullptr;
    QCheckBox *CheckBox11 = nullptr, *CheckBox12 = nullptr;
    ui::DBGrid *DBGrid37 = nullptr, *DBGrid38 = nullptr, *DBGrid39 = nullptr;
    QLabel *Label259 = nullptr, *Label260 = nullptr, *Label261 = nullptr, *Label262 = nullptr, *Label263 = nullptr,
           *Label264 = nullptr;

    ui::PageControl* PageControlTab24 = nullptr;
    QWidget* TabSheet24_1 = nullptr;
    QPushButton *BitBtn74 = nullptr, *Button66 = nullptr, *Button67 = nullptr, *Button68 = nullptr;
    QCheckBox *CheckBox22 = nullptr, *CheckBox23 = nullptr, *CheckBox24 = nullptr, *CheckBox21 = nullptr;
    ui::DBGrid *DBGrid46 = nullptr, *DBGrid47 = nullptr;
};
