#pragma once

// "EXIBE CAIXA" of the workbench's cash tab: the establishment's cash as the
// database computes it under one of three cash models, from the yearly
// totals down to the movement of one day, with the monthly balance sheet,
// the HTML and spreadsheet exports and the two printouts. Under models 1 and
// 2 every level below the yearly totals names the entry notes it leaves out
// and those of other periods it counts, and both printouts list them.

#include "audit/TFrAuditorias.h"
#include "db/query/NotasDeixadas.h"
#include "fb/Value.h"
#include "records/TInfCaixaTotAno.h"

#include <QObject>
#include <QString>

#include <functional>


class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
namespace ui {
class DBGrid;
class DataSource;
class PageControl;
}  // namespace ui
namespace relatorios {
class PainelNotasDeixadas;
}  // namespace relatorios

class TFrAuditorias::ExibeCaixa : public QObject {
public:
    explicit ExibeCaixa(TFrAuditorias* janela);

    // 1, 2 or 3 after the item of RadioGroup4.
    int Modelo() const;
    // The yearly totals of the chosen model (also on every model click).
    void MostraCaixaTotaisAnuais();
    // The chosen model's (or the given model's) balance carried into the
    // year; the same whatever year was opened before.
    fb::Decimal SaldoAnteriorCaixa(const QString& ano);
    fb::Decimal SaldoAnteriorCaixa(int modelo, const QString& ano);
    // Double click on the yearly grid: the months of its year, the previous
    // balance and the sheet.
    void MostraCaixaTotaisMensais();
    void MostraCaixaTotaisDiarios();
    void MostraMovimentoCaixaDia();
    void MostraMovimentoCaixaAno();
    void MostraMovimentoCaixaMes();
    // "Exporta HTML" of a grid: title and default file name.
    void ExportaHtmlGrade(ui::DBGrid* grade, const QString& titulo, const QString& nomePadrao);
    void Button226Click();  // HTML page of the sheet
    void Button228Click();  // spreadsheet file of the sheet
    void Button229Click();  // spreadsheet file of the year's movement
    void Button139Click();  // summary printout
    void Button142Click();  // movement printout
    // Shows the grid's money fields (by name, across opens) as the other
    // amounts of the window are shown: "219.800.000,00", every cent kept.
    static void MostraValores(ui::DBGrid* grade, const QStringList& campos);

    fb::Decimal SaldoAnterior{0, -2};
    TInfCaixaTotAno Planilha;

    ui::PageControl* Paginas = nullptr;  // PageControlTab18_4
    QGroupBox* RadioGroup4 = nullptr;
    QButtonGroup* Modelos = nullptr;
    ui::DBGrid *DBGrid78 = nullptr, *DBGrid79 = nullptr, *DBGrid80 = nullptr, *DBGrid81 = nullptr, *DBGrid82 = nullptr,
               *DBGrid83 = nullptr;
    QTableWidget* StringGrid4 = nullptr;
    QLineEdit* Edit138 = nullptr;
    // The entry notes models 1 and 2 leave out of the months, the month, the
    // day, the year's and the month's movement shown (hidden under model 3).
    relatorios::PainelNotasDeixadas *NotasForaMensal = nullptr, *NotasForaDiario = nullptr, *NotasForaDia = nullptr,
                                    *NotasForaMovAno = nullptr, *NotasForaMovMes = nullptr;
    // Run on the reading's thread once a level's figure and notes are read
    // (unset: nothing).
    std::function<void()> AoLer;

private:
    // Shows cash page 3 and its page of the given index.
    void MostraPagina(int indice);
    QString AnoAtual(ui::DBGrid* grade) const;
    QString Campo(ui::DBGrid* grade, const QString& campo) const;
    // Reads a level under the chosen model off the window's thread, under
    // the waiting window with its "Cancela": the figure's rows (figura, for
    // the model), the entry notes the year, month or day given leaves out,
    // read with them (none without a panel), and what mais reads besides. Shows the rows on the
    // grid (its former query given back first) and the notes on the panel;
    // a reading cancelled shows nothing, gives back what it opened, says so
    // and returns false.
    bool LeNivel(ui::DBGrid* grade, const std::function<ui::DataSource*(int)>& figura,
                 relatorios::PainelNotasDeixadas* painel, const QString& ano, const QString& mes,
                 const QString& dia = QString(), const std::function<void(int)>& mais = {});
    // The title lines of the spreadsheet files.
    QStringList TitulosPlanilha() const;
    TFrAuditorias* janela_;
    int paginaAnterior_ = 0;
};
