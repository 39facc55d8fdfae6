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

#include "records/TInfMva.h"
#include "records/TTabAssocNcmMva.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QWidget;
class TFrConsultas2;
class AtribuicaoMvaAgrupada;
class DetalheAssocNcmMva;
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

    // "Busca MVA" on the current row of the grid: the lookup by NCM (on the
    // first day of the row's year when incluiData) and its answer: a
    // sub-item gives its code and PASSOU 1 to the group's items and
    // association rows; "&Sem Codigo Mva" is SemCodMvaAssociacao; "Marca"
    // marks the group's items not to anticipate and its rows PASSOU 2;
    // "Desmarca" clears the mark of the items and of rows marked so. None of
    // the marks writes a code. Items and rows change in one unit of work.
    void BuscaMva(ui::DBGrid* grade, bool incluiData, bool exibeResumo);
    void GravaMvaAssociacao();
    void MarcaGrupoNaoAntecipar(bool marca);
    // "Busca MVA 2": the lookup on the first day of the row's year; the
    // answer is not used.
    void Button52Click();
    // The commands of one decision over the current association's group,
    // run inside the caller's unit of work. The items are those the grouped
    // row counts: the establishment, senders of other states, the NCM, year
    // of the confirmed entry, CFOP and CST (empty as IS NULL), whatever
    // code they had; the rows are those of the same NCM, year, CFOP and CST.
    void AtualizaItensPelaAssociacao(const TTabAssocNcmMva& assoc);
    void AtualizaAssociacao(const TTabAssocNcmMva& assoc);
    void LimpaMvaAssociacao(const TTabAssocNcmMva& assoc);
    void LimpaMvaItensAssociacao(const TTabAssocNcmMva& assoc);
    // Saves the lines in the ExportaTxt folder under that name, then runs
    // them in the caller's unit of work.
    static void RodaSalvando(const QStringList& linhas, const char* arquivo);
    static QStringList ComandoItensDoGrupo(const TTabAssocNcmMva& assoc, const QStringList& atribuicoes);
    static QStringList ComandoLinhasDoGrupo(const TTabAssocNcmMva& assoc, const QStringList& atribuicoes,
                                            const QString& condicaoExtra = QString());
    // The summary box of "Exibe Resumo": the chosen MVA, the association
    // (before its new code) and the NCM's structure.
    static void MostraResumoBusca(const TInfMva& mva, const TTabAssocNcmMva& assoc, const QString& ncm);
    // The structure of the NCM in the application's NCM tree.
    static void MostraEstruturaNcm(const QString& ncm);
    // True (after the two messages) when entry items lack their confirmed
    // entry date, which the item commands need.
    static bool FaltaDataEntConfirm();

    TTabAssocNcmMva Atual;  // the association last loaded from a row
    DetalheAssocNcmMva* Detalhe = nullptr;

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
