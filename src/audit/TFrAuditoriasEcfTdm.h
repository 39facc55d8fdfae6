#pragma once

// "OPERAÇÕES SOBRE REGISTROS ECF-TDM IMPORTADOS" of the workbench
// (TabSheet15): the ECF memory-dump store kept in the audit database. The
// launcher points the store at the audit in hand, opens it and shows the
// menu, from which the auditor opens the ECF import window or walks the
// imported sales down: years, months of a year, days of a month, the
// reductions Z of a day, one reduction Z with its totalizers, payment means
// and coupons, and the items of one coupon. Every grid holds a pooled query
// of the ECF store until its "&Retornar" or its next load gives it back.
//
// The menu sits on TabSheet15_1 of PageControlTab15; the six walking
// sub-pages on TabSheet15_2, in PageControlTab15_2 (both without tabs). The
// reduction Z sub-page keeps the tabs of its four inner pages.

#include "audit/TFrAuditorias.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAuditorias::EcfTdm : public QObject {
public:
    explicit EcfTdm(TFrAuditorias* janela);

    // "ECF - TDM" and "Examina ECF-TDM": VarDbImpEcf filled from the audit in
    // hand, the store opened (a failure leaves the workbench where it was),
    // this page shown on its menu.
    void ECFTDM1Click();
    void BitBtn51Click();  // "&Retornar" of the menu: the home page
    // "JANELA INICIAL DO ECF-TDM": the import window; the page stays on its
    // menu.
    void Button49Click();
    void Button53Click();  // "TOTAIS ECF-TDM": the years
    void DBGrid51DblClick();  // a year: its months
    void DBGrid52DblClick();  // a month: its days
    void DBGrid53DblClick();  // a day: its reductions Z
    void DBGrid54DblClick();  // a reduction Z: its details
    void DBGrid58DblClick() { MostraItensCupomTdm(); }
    // The items of the current coupon of DBGrid58, on the coupon sub-page.
    void MostraItensCupomTdm();
    void BitBtn52Click();  // "&Retornar" of the years: the menu
    void BitBtn53Click();  // of the months: the years
    void BitBtn54Click();  // of the days: the months
    void BitBtn55Click();  // of the day: the days
    void BitBtn56Click();  // of the reduction Z: the day
    void BitBtn57Click();  // of the coupon: the reduction Z on its coupons tab

    // The sub-page in front: TabSheet15_1 (menu) or one of PageControlTab15_2.
    QWidget* SubPagina() const;

    QLabel* Label142 = nullptr;  // the page's heading
    ui::PageControl *PageControlTab15 = nullptr, *PageControlTab15_2 = nullptr, *PageControlTab15_2_5 = nullptr;
    QWidget *TabSheet15_1 = nullptr, *TabSheet15_2 = nullptr;
    // Years, months, days, day, reduction Z, coupon.
    QWidget *TabSheet15_2_1 = nullptr, *TabSheet15_2_2 = nullptr, *TabSheet15_2_3 = nullptr, *TabSheet15_2_4 = nullptr,
            *TabSheet15_2_5 = nullptr, *TabSheet15_2_6 = nullptr;
    // The reduction Z's inner tabs: partial totalizers, non-fiscal
    // totalizers, payment means, coupons.
    std::array<QWidget*, 4> AbasReducao{};
    QPushButton *BitBtn51 = nullptr, *Button49 = nullptr, *Button53 = nullptr, *BitBtn52 = nullptr,
                *BitBtn53 = nullptr, *BitBtn54 = nullptr, *BitBtn55 = nullptr, *BitBtn56 = nullptr,
                *BitBtn57 = nullptr;
    // Years, months, days, reductions of the day; the reduction's partial
    // and non-fiscal totalizers, payment means and coupons; coupon items.
    ui::DBGrid *DBGrid51 = nullptr, *DBGrid52 = nullptr, *DBGrid53 = nullptr, *DBGrid54 = nullptr,
               *DBGrid55 = nullptr, *DBGrid56 = nullptr, *DBGrid57 = nullptr, *DBGrid58 = nullptr,
               *DBGrid59 = nullptr;
    // The total of each grid, in the order of the grids above.
    QLabel *TotalAnos = nullptr, *TotalMeses = nullptr, *TotalDias = nullptr, *TotalDia = nullptr,
           *TotalItens = nullptr;
    std::array<QLabel*, 4> TotaisReducao{};
    // " DADOS DO LEITURA Z " and its fourteen lines, in the order of
    // ColunasReducao.
    QGroupBox* GroupBoxReducao = nullptr;
    std::array<QLabel*, 14> DadosReducao{};
    static const QStringList& ColunasReducao();

private:
    // One step down to a sub-page whose grid lists one query; see the table
    // in the source.
    struct Passo;
    static const Passo& PassoDe(int indice);
    void Desce(int indice);
    // The store open on the record the launcher filled (opening an open
    // store changes nothing).
    static void GaranteBanco();
    void MostraSub(QWidget* pagina);
    ui::DBGrid* GradeDo(int indice) const;
    QLabel* TotalDo(int indice) const;
    QWidget* PaginaDo(int indice) const;
    TFrAuditorias* janela_;
};
