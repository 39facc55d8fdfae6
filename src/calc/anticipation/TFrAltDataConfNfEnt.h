#pragma once

// The window where the auditor corrects the confirmed entry date of entry
// notes: fixes one date on every selected note, clears it, or moves each
// selected note's own date forward or back by a number of days.
//
// Every change is shown as its command and asked before it runs; a typed
// date that is no real date and a day count that is no whole number are
// refused with a message before any command is built; the change over the
// selected notes runs in one transaction through the chunked key-list
// routine (every selected note changes or none).

#include "common/CadastroPagina.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAltDataConfNfEnt : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrAltDataConfNfEnt(QWidget* parent = nullptr);

    // Counter back to 0, caption, heading, the list of every entry note,
    // then the window modally; returns how it was closed.
    int Execute();
    // Binds the entry-note list with the given order (empty: by confirmed
    // date), columns at most 200 pixels wide.
    void MostraNotas(const QString& ordem);
    // The same, back on the note that was under the cursor.
    void ReabreNotas(const QString& ordem);
    // One more day shift since the window opened.
    void ContaAlteracao();
    int Alteracoes() const { return contador_; }

    // Keys F (fix a date) and D (shift by days) in the grid; true when the
    // key was taken.
    bool DBGrid1KeyPress(QChar key);
    void FormKeyPress(QChar key);
    void BitBtn1Click();  // &Retornar
    void Button1Click();  // Apaga Nova Data
    void BitBtn3Click();  // &Salva
    void BitBtn4Click();  // &Desiste (fix page)
    void BitBtn5Click();  // &Avança qte dias
    void BitBtn6Click();  // &Desiste (shift page)
    void BitBtn7Click();  // &Recua qte dias

    // How the window is shown modally (exec() in the program).
    std::function<int()> MostraModal;

    ui::PageControl *PageControl1 = nullptr, *PageControlTab1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet1_1 = nullptr, *TabSheet1_2 = nullptr;
    QLabel *Label1 = nullptr, *Label6 = nullptr, *Label8 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit *Edit1 = nullptr, *MaskEdit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QPushButton *Button1 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;
    QPushButton *BitBtn5 = nullptr, *BitBtn6 = nullptr, *BitBtn7 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The CODIGO of the selected rows; empty (after the message) when none.
    QStringList NotasSelecionadas();
    // Shows the command, asks, and on Yes runs it over the keys in one unit;
    // false when the command was declined.
    bool ConfirmaEAplica(const QString& atribuicao, const QStringList& chaves);
    void DesviaDias(bool avanca);
    void MostraEdicao(QWidget* pagina, QLineEdit* atual, QWidget* foco);

    int contador_ = 0;
};

extern TFrAltDataConfNfEnt* FrAltDataConfNfEnt;
