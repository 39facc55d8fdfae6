#pragma once

// Page 25 of the second query window, "NOVO DEFINE ANTECIPA": the entry items
// seen from the company's MVA tables. An item whose NCM begins with an NCM
// of those tables falls under total anticipation, any other under partial;
// the items are listed one line per covering entry, grouped, and a group's
// items shown. Nothing on the page writes to the database.

#include "records/TInfMva.h"
#include "records/TParAgruNcmMva.h"
#include "records/TTabAssocNcmMva.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TFrConsultas2;
namespace fb {
class Query;
}
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class DefinicaoAntecipacao : public QObject {
    Q_OBJECT
public:
    DefinicaoAntecipacao(TFrConsultas2* janela, QWidget* pagina);

    // The menu sub-page.
    void Mostra();
    // The anticipation type of a radio group: 0 every item, 1 "Somente
    // TOTAL", 2 "Somente Parcial".
    static int Tipo(const std::vector<QRadioButton*>& radios);
    void ExibeDefineAntecEntradas(const QString& ordem);
    void ExibeDefineAntecAgrup(const QString& ordem);
    void ExibeDefineAntecDetalhe(const QString& ordem, const TParAgruNcmMva_x& grupo);
    // "Busca MV&A" over the current group of DBGrid49: the answer of the
    // lookup is shown, nothing is written.
    void Button80Click();
    void AvisaSemCodigoMva();
    // The window's current association from the grouped row: NCM from
    // NCM_ITEM, ANO, CFOP, CST, COD_MVA and QUANT; the columns the grouping
    // does not have stay empty.
    void CarregaAssociacao(const fb::Query& q);

    // The MVA lookup for an association (date text, association, the grid's
    // rows): the lookup window's entry for the association table.
    std::function<TInfMva(const QString& data, TTabAssocNcmMva assoc, fb::Query* dados)> SelecionaMvaPeloNcm;

    TFrConsultas2* Janela;
    ui::PageControl* PageControlTab25 = nullptr;
    QWidget *TabSheet25_1 = nullptr, *TabSheet25_2 = nullptr, *TabSheet25_3 = nullptr, *TabSheet25_4 = nullptr;
    QPushButton *BitBtn92 = nullptr, *Button72 = nullptr, *Button73 = nullptr;
    QPushButton *BitBtn91 = nullptr, *Button70 = nullptr, *Button71 = nullptr, *Button69 = nullptr;
    QPushButton *BitBtn93 = nullptr, *Button74 = nullptr, *Button75 = nullptr, *Button76 = nullptr, *Button80 = nullptr;
    QPushButton *BitBtn94 = nullptr, *Button77 = nullptr, *Button78 = nullptr, *Button79 = nullptr;
    QGroupBox *RadioGroup9 = nullptr, *RadioGroup10 = nullptr, *RadioGroup11 = nullptr;
    std::vector<QRadioButton*> Radios9, Radios10, Radios11;
    QCheckBox *CheckBox18 = nullptr, *CheckBox19 = nullptr;
    ui::DBGrid *DBGrid48 = nullptr, *DBGrid49 = nullptr, *DBGrid50 = nullptr;
    std::vector<QLabel*> DadosOrigem;  // Label276 .. Label283
};
