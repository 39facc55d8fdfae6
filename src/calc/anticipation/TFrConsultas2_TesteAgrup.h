#pragma once

// Page 5 of the second query window, sub-page TabSheet5_6: the groups of the
// establishment's entry items from other states computed straight from the
// items (NCM, year of the anticipation base date, CFOP, CST, MVA code and
// decision), the association table beside them for comparison, the items of
// one group, and the MVA decision for one group written into its items.
//
// Every step of a decision works on the grouping's own date, the base date
// DATABASE_ANTEC: the grouping, the detail and the writing of the new code
// over the old one. A command reaches the grouping's own
// scope (the establishment, senders outside the home state) and the row's
// own items: its NCM, year, CFOP, CST, COD_MVA and PASSOU, an empty value
// matching the items without one, so a sibling row decided otherwise keeps
// its decision. Both grids are filled again after every write.

#include "records/TInfMva.h"
#include "records/TParAgruNcmMva.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QPushButton;
class QWidget;
class TFrConsultas2;
class AtribuicaoMvaAgrupada;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TesteAgrupamentoNcm : public QObject {
    Q_OBJECT
public:
    TesteAgrupamentoNcm(TFrConsultas2* janela, AtribuicaoMvaAgrupada* agrupada);

    // The groups of DBGrid55. Items without a base date that have an
    // emission date get it first (DATABASE_ANTEC = DATAEMI), once, with a
    // message that says so; items with neither stay in a group without year.
    void NovoCsAgrupNcm(const QString& ordem);
    void NovoAtualizaAgrupNcm(const QString& ordem);
    // The association table, every row, in DBGrid51.
    void NovoCsTabAssocNcmMva(const QString& ordem);
    // The association rows not dealt with yet (PASSOU empty) in DBGrid51.
    void CsTabAssocAindaNaoDefinidos();
    // The items of the current group of DBGrid55, in DBGrid56.
    void NovoCsDetalheAgrupNcm(const QString& ordem);
    // "NOVO" of the first sub-page: both grids, empty orders.
    void Button90Click();

    // The MVA decision for the current group of the grid: the lookup by NCM
    // (with the date 01/01/<year> when incluiData) answers with a sub-item
    // (the row's items get its code, PASSOU 1), with no code (PASSOU 2,
    // no code), with "Marca" or "Desmarca" (the row's items are marked
    // not to anticipate, or the mark is taken off; no code is written) or
    // not at all (nothing is written).
    void NovoBuscaMva(ui::DBGrid* grade, bool incluiData, bool exibeResumo);
    // The commands of a decision, as they run, over the items of the row g
    // (or linha) as it was chosen.
    QStringList ComandoSemCodMva(const TNovoAssocNcmMva& g) const;
    QStringList ComandoGravaMva(const TNovoAssocNcmMva& linha, const QString& codMva, int marca) const;
    QStringList ComandoMarcaNaoAntecipar(const TNovoAssocNcmMva& g, bool marca) const;
    void NovoMarcaNaoAntecipar(TNovoAssocNcmMva g, bool marca);
    void NovoSemCodMvaAgrupamento(TNovoAssocNcmMva g);
    // Writes the code and mark into the row's items (with "Somente aos
    // Vazios", those without a code), in place of what they held, in one
    // command.
    void NovoGravaMvaAgrupamento(TNovoAssocNcmMva linha, const QString& codMva, int marca);

    // The MVA lookup for a group (its date text and the group): the lookup
    // window's entry for the newer grouping, which gives no mark answers.
    std::function<TInfMva(const QString& data, TNovoAssocNcmMva grupo)> SelecionaMvaPeloNcmNovo;

    TNovoAssocNcmMva NovoAssoc1;  // the group last searched, with its decision
    TNovoAssocNcmMva NovoAssoc2;  // the group whose items are shown

    TFrConsultas2* Janela;
    AtribuicaoMvaAgrupada* Agrupada;
    QWidget* TabSheet5_6 = nullptr;
    ui::PageControl* PageControlTab5_6 = nullptr;
    QWidget *TabSheet5_6_1 = nullptr, *TabSheet5_6_2 = nullptr;
    QPushButton *BitBtn95 = nullptr, *Button91 = nullptr, *Button92 = nullptr, *Button93 = nullptr,
                *BitBtn105 = nullptr;
    // "Somente aos Vazios": the writing leaves the items that have a code.
    QCheckBox *CheckBox25 = nullptr, *CheckBox26 = nullptr, *CheckBox27 = nullptr;
    ui::DBGrid *DBGrid51 = nullptr, *DBGrid55 = nullptr, *DBGrid56 = nullptr;

private:
    void Agrupa(const QString& ordem, bool corrige);
    // The lines that pick the group's items: NCM, CFOP, CST, base-date year
    // and the grouping's scope.
    QStringList ChaveDoGrupo(const TNovoAssocNcmMva& g) const;
};
