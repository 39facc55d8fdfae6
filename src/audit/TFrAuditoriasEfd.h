#pragma once

// The EFD ICMS/IPI page of the workbench (TabSheet20): a minimal monthly
// bookkeeping file in the pipe-delimited layout, opening record from what
// the auditor types, every block opened and closed, a zero apportionment
// and inventory, the block 9 counts. The text is shown in an editable memo
// and saved from there. Records 0005 and 0100 are written with their fields
// empty, to be completed in the memo before saving.

#include "audit/TFrAuditorias.h"
#include "records/TInfCadastros.h"

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace ui {
class PageControl;
}

class TFrAuditorias::Efd : public QObject {
public:
    explicit Efd(TFrAuditorias* janela);

    // The menu entry: inputs page, year and month of the exercise's start
    // when the year is in the list.
    void Mostra();
    // ddmmyyyy of the first and last day of the chosen month.
    QString DataIniEfd() const;
    QString DataFimEfd() const;
    // "Gera Arquivo" of the inputs: the text in the memo; a "|" typed in a
    // box is refused, naming the box, and the memo is left as it was.
    void Button244Click();
    // "Gera Arquivo" of the memo page: saves the memo's text.
    void Button247Click();
    void BitBtn132Click();
    void BitBtn134Click();

    TListaSpedEcfIcmsR9900 Contagem;

    ui::PageControl* Paginas = nullptr;  // PageControlTab20
    QComboBox *ComboBox10 = nullptr, *ComboBox11 = nullptr;
    QLineEdit *Edit150 = nullptr, *Edit151 = nullptr, *Edit139 = nullptr, *Edit140 = nullptr, *Edit141 = nullptr,
              *Edit143 = nullptr, *Edit144 = nullptr, *Edit145 = nullptr, *Edit146 = nullptr, *Edit147 = nullptr,
              *Edit148 = nullptr, *Edit149 = nullptr;
    QPlainTextEdit* Memo7 = nullptr;
    QLabel* Label361 = nullptr;
    QPushButton *Button244 = nullptr, *BitBtn132 = nullptr, *Button247 = nullptr, *BitBtn134 = nullptr;

private:
    int Ano() const;
    int Mes() const;
    TFrAuditorias* janela_;
};
