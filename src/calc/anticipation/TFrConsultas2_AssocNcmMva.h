#pragma once

// Page 5 of the second query window, right half of its first sub-page: the
// table that associates the groups of entry items (NCM, year, CFOP, CST and
// MVA code) whose NCM the company's MVA register covers, and the list of the
// groups not dealt with yet.
//
// "Criar" builds the table from the detailed code grouping, whatever the
// grouped grid shows, asks before discarding the decisions already taken and
// rebuilds it in one unit of work: a failure leaves the former table. A
// decision on a row writes its items and its association rows in one unit.

#include <QObject>
#include <QString>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QWidget;
class TFrConsultas2;
class AtribuicaoMvaAgrupada;
namespace ui {
class DBGrid;
}  // namespace ui

class AssociacaoNcmMva : public QObject {
    Q_OBJECT
public:
    // Builds the right half beside the grouped grid and the list sub-page.
    AssociacaoNcmMva(TFrConsultas2* janela, AtribuicaoMvaAgrupada* agrupada, QHBoxLayout* metades);

    void CsTabAssocNcmMva(const QString& ordem);
    void AtualizaTabAssocNcmMva(const QString& ordem);
    void CsAssocAindaNaoDefinidos(const QString& ordem);
    void Button43Click();
    // The rebuild of "Criar", also "Monta Tabela Compara" of page 22: the
    // register must hold MVA sub-items, decisions already taken are
    // discarded only after the question, the groups are those of the
    // detailed code grouping with every column, and the table is rebuilt in
    // one unit. False when nothing was rebuilt.
    static bool CriaTabelaAssociacao();
    // "Sem COD_MVA": after the question, the group of the current row has no
    // MVA code: its items (the same items the grouped row counts: the
    // establishment, senders of other states, the NCM, year of the confirmed
    // entry, CFOP and CST, whatever code they had) and its association rows
    // lose their code and get PASSOU 3, in one unit of work; both grids are
    // filled again.
    void SemCodMvaAssociacao();

    TFrConsultas2* Janela;
    AtribuicaoMvaAgrupada* Agrupada;
    QWidget* Panel57 = nullptr;
    QPushButton *Button42 = nullptr, *Button43 = nullptr, *Button65 = nullptr, *Button81 = nullptr,
                *Button88 = nullptr;
    QCheckBox *CheckBox20 = nullptr, *CheckBox13 = nullptr, *CheckBox15 = nullptr;
    QPushButton *Button44 = nullptr, *Button60 = nullptr;
    QPushButton *Button49 = nullptr, *Button53 = nullptr, *Button52 = nullptr, *Button57 = nullptr,
                *Button58 = nullptr, *Button96 = nullptr;
    ui::DBGrid* DBGrid40 = nullptr;

    QWidget* TabSheet5_7 = nullptr;
    QPushButton* BitBtn103 = nullptr;
    ui::DBGrid* DBGrid54 = nullptr;
};
