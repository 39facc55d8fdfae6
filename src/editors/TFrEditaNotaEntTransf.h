#pragma once

// The transfer page of the entry-note editor: the imported entry notes of
// the current establishment not yet in the audit, the items of one of them,
// the run that transfers them (see TransfereXmlNotaEnt) and the summary the
// run ends on.
//
// The page lives in the editor's page control; what it needs of the editor
// (showing this page or the editor's first page, reloading the note list,
// opening a note's stored XML file) comes in through the hooks below. The
// handlers raise their failures; the page's own buttons show them in the
// standard error box.
//
// During a run only "Interromper" answers: it stops the run after the note
// being written, and the steps that follow a run still run.

#include "editors/TransfereXmlNotaEnt.h"

#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class Tdmarquivos;
class Tdmxmlfb2;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TPagTransfXmlNotaEnt : public QWidget {
    Q_OBJECT
public:
    // consultas: the audit query module; armazem: the NF-e XML store module;
    // the program's dmarquivos and dmxmlfb2 when null.
    explicit TPagTransfXmlNotaEnt(Tdmarquivos* consultas = nullptr, Tdmxmlfb2* armazem = nullptr,
                                  QWidget* parent = nullptr);
    ~TPagTransfXmlNotaEnt() override;

    // ------------------------------------------------ what the editor gives
    // Shows this page in the editor's page control.
    std::function<void()> MostraPagina;
    // Shows the editor's first page (its note list).
    std::function<void()> MostraPrimeiraPagina;
    // Reloads the editor's note list with the current year choice.
    std::function<void(const QString& ordem)> CarregaListaNotas;
    // Opens the stored XML file of an access key (an empty key is refused by
    // the editor with its message).
    std::function<void(const QString& chave)> AbreArquivoXmlNfe;
    // Told after each row of a run with its ordinal (from 1).
    std::function<void(int ordinal)> AposLinha;

    // ------------------------------------------------------------ handlers
    // "Transfere notas dos XML´s importados" of the editor's first page: asks,
    // then lists.
    void Button1Click();
    // Fills the list of imported entry notes not yet transferred, and apart
    // the notes of the same selection that are not authorised, and shows it.
    void ListaXmlNaoTransferidos(const QString& ordem);
    // "ANO atual" ticked or unticked: lists again, without a question.
    void CheckBox2Click();
    // Double click on either grid: the items of the list's current note.
    void DBGrid2DblClick();
    // "&Retornar" of the items: back to the list.
    void BitBtn10Click();
    // "Ver XML": the stored XML file of the list's current note.
    void Button36Click();
    // "&Retornar" of the list: gives the list back, shows the editor's first page.
    void BitBtn2Click();
    // "Efetuar a transferencia para auditoria": the run, then the completion
    // of every entry item (also when the question was answered No; not when
    // the run failed).
    void Button2Click();
    // The run: question, the listed notes, the steps that follow, the summary.
    void TransfereXmlParaAuditoria();
    // "TRANSFERE NOTAS DOS XML´s IMPORTADOS- FORMA 2" and "- FORMA 3" of the
    // editor's first page.
    void Button41Click();
    void Button47Click();
    // "Interromper" during a run.
    void ButtonInterrompeClick();
    // "&Retornar" of the summary: the editor's first page.
    void BitBtn11Click();

    // The summary of the last run.
    const ResumoTransfXml& UltimoResumo() const { return resumo_; }
    bool Executando() const { return executando_; }

    // --------------------------------------------------------------- widgets
    ui::PageControl* PageControl1;  // list, items and summary sub-pages
    QWidget* TabSheetLista;
    QWidget* TabSheetItens;
    QWidget* TabSheetResumo;
    QLabel* LabelTitulo;
    QLabel* LabelDuploClique;
    QCheckBox* CheckBox2;
    ui::DBGrid* DBGrid2;  // the notes to transfer
    QLabel* LabelNaoAutorizadas;
    ui::DBGrid* DBGridNaoAutorizadas;  // the notes left out for their situation
    QPushButton* Button2;
    QPushButton* Button36;
    QPushButton* BitBtn2;
    QPushButton* ButtonInterrompe;
    QLabel* LabelStatus;
    QLabel* LabelInicio;
    QLabel* LabelFim;
    QLabel* LabelDuracao;
    QLabel* LabelOrdinal;
    QLabel* LabelJaTransferidas;
    QProgressBar* ProgressBar1;
    QLabel* LabelItens;
    ui::DBGrid* DBGrid3;  // the items of one note
    QPushButton* BitBtn10;
    QLabel* LabelResumo;
    QPlainTextEdit* MemoResumo;
    QPushButton* BitBtn11;

private:
    Tdmarquivos& Dm() const;
    Tdmxmlfb2& Xml() const;
    void Trava(bool executando);

    Tdmarquivos* consultas_;
    Tdmxmlfb2* armazem_;
    ResumoTransfXml resumo_;
    bool executando_ = false;
    bool interromper_ = false;
};
