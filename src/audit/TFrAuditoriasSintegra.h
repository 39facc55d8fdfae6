#pragma once

// "OPERAÇÕES SOBRE REGISTROS SINTEGRA IMPORTADOS" of the workbench
// (TabSheet14) and the launchers of the two stores kept in the audit
// database: the SINTEGRA launcher points the SINTEGRA store at the audit in
// hand, opens it and shows this page; the EFD launcher points the EFD store
// at it and opens the EFD window. The page lists the imported notes, the
// coupon outputs, the record-60 totals, the stock reckoning with its exports
// and the cash estimate, each grid bound to a pooled query of the SINTEGRA
// store and given back by its "&Retornar".

#include "audit/TFrAuditorias.h"

#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAuditorias::Sintegra : public QObject {
public:
    explicit Sintegra(TFrAuditorias* janela);

    // "Importa Sintegra" and "Examina Sintegras": VarDbImpSinte filled from
    // the audit in hand, the store opened (a failure leaves the workbench
    // where it was), this page shown on its menu.
    void ImportaSintegra1Click();
    // "Examina EFD": VarDbImpEfd filled from the audit in hand, the EFD
    // window shown.
    void Button25Click();
    void Button32Click();   // "VAI PARA JANELA DO INISINTEGRA"
    void BitBtn46Click();   // "&Retornar" of the menu: the home page
    // "Notas de Entradas" and "Notas de Saídas": the notes of the exercise,
    // and under the heading those of it without CFOP (in neither list).
    void Button33Click();
    void Button35Click();
    void Button36Click();   // "Saídas por Cupons Fiscais"
    void Button38Click();   // "Confere totais registro 60"
    void BitBtn47Click();   // "&Retornar" of the records
    void Button39Click();   // "Apura estoque"
    void DBGrid48DblClick();
    void Button46Click();   // "Exporta HTML"
    void Button47Click();   // "Exporta TXT"
    void BitBtn48Click();   // "&Retornar" of the stock per product
    void BitBtn50Click();   // "&Retornar" of the stock of one product
    void Button45Click();   // "Estimativa caixa"
    void BitBtn49Click();   // "&Retornar" of the cash estimate

    // The page's heading, the records' heading and, under it, the notes
    // without CFOP (shown only with a note list that leaves some out).
    QLabel *Label140 = nullptr, *Label141 = nullptr, *Label142 = nullptr;
    ui::PageControl *PageControlTab14 = nullptr, *PageControlTab14_3 = nullptr;
    QWidget *TabSheet14_1 = nullptr, *TabSheet14_2 = nullptr, *TabSheet14_3 = nullptr, *TabSheet14_4 = nullptr,
            *TabSheet14_3_1 = nullptr, *TabSheet14_3_2 = nullptr;
    QPushButton *BitBtn46 = nullptr, *Button32 = nullptr, *Button33 = nullptr, *Button35 = nullptr, *Button36 = nullptr,
                *Button38 = nullptr, *Button39 = nullptr, *Button45 = nullptr, *BitBtn47 = nullptr, *BitBtn48 = nullptr,
                *Button46 = nullptr, *Button47 = nullptr, *BitBtn50 = nullptr, *BitBtn49 = nullptr;
    // Records, stock per product, stock of one product, cash estimate.
    ui::DBGrid *DBGrid47 = nullptr, *DBGrid48 = nullptr, *DBGrid49 = nullptr, *DBGrid50 = nullptr;

private:
    // The records sub-page with its heading, the note under it (hidden when
    // empty) and the grid bound to fonte.
    void MostraRegistros(const QString& titulo, const std::function<ui::DataSource*()>& fonte,
                         const QString& aviso = QString());
    // The text of the exercise's notes without CFOP; empty when none.
    static QString AvisoSemCfop();
    TFrAuditorias* janela_;
};
