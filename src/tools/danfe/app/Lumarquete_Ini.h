#pragma once

// The DANFE printer's main window: from a company to an establishment to a
// fiscal year of the main program's application file, then the audit file
// of that year (its stored NF-e texts, its tables, the files the main
// program imported). The pages' tabs are hidden; buttons and double clicks
// walk the pages, and each page's "&Retornar" walks back (Esc presses the
// one shown; on the start page Esc closes the window and ends the program).
//
// The window reaches the databases only through dmdbapl and dmdbemp and
// takes every name from the general routines. A failure a handler does not
// report itself is shown in a box and the window stays usable.

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

namespace lumarquete {

class TLmqNFe;
class TLmqNFeDANFCeFortes;
class TLmqNFeDANFeRL;

class TFrLumarqueteIni : public QMainWindow {
    Q_OBJECT
public:
    // pastaExecutavel: where the main program's executable is looked for
    // (empty: this program's own folder).
    explicit TFrLumarqueteIni(QWidget* parent = nullptr, const QString& pastaExecutavel = QString());
    ~TFrLumarqueteIni() override;

    // ---- handlers (the controls call them; tests call them too) ----------
    void FormShow();
    // Esc: the visible "&Retornar", or closing the window on the start page.
    void EscPressionado();
    void Button1Click();
    void DBGrid1TitleClick(int coluna);
    void DBGrid1DblClick();
    void DBGrid2DblClick();
    void DBGrid3DblClick();
    void Button6Click();
    void Button4Click();
    void Button2Click();
    void ListBox2DblClick();
    void DBGrid4TitleClick(int coluna);
    void Button7Click();
    void BitBtn7Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn8Click();
    // A file chosen on disk printed as the radio choice says.
    void Button5Click();
    // The stored text of the current row printed by its note's model.
    void Button3Click();
    // The imported file of the current row (its folder and name joined,
    // found whatever the letter case), shown in Label18 and printed.
    void DBGrid6DblClick();

    // Text of a status panel (0 or 1).
    QString TextoPainel(int painel) const;

    QFrame* Panel8 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr;
    ui::PageControl* PageControlTab5 = nullptr;
    QWidget *TabSheet5_1 = nullptr, *TabSheet5_2 = nullptr, *TabSheet5_3 = nullptr, *TabSheet5_4 = nullptr,
            *TabSheet5_5 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
                *Button6 = nullptr, *Button7 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr, *DBGrid5 = nullptr,
               *DBGrid6 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label14 = nullptr,
           *Label15 = nullptr, *Label18 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // The document set and its two renderers, the receipt's bound.
    std::unique_ptr<TLmqNFe> LmqNFe1;
    std::unique_ptr<TLmqNFeDANFeRL> LmqNFeDANFeRL1;
    std::unique_ptr<TLmqNFeDANFCeFortes> LmqNFeDANFCeFortes1;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AbreTabelaEmpresas(const QString& ordem);
    void AbreCadEstab(const QString& ordem);
    void AbreCadExerc(const QString& ordem);
    void AbreTabelaTextosXmls(const QString& ordem);
    void MostraPagina(int pagina, int interna = -1);
    // The audit file did not open: a box, and the data folder on the
    // diagnostics page.
    void FalhaAberturaDbEmp();
    // Runs a handler; what it raises is shown in a box.
    void Protegido(const std::function<void()>& acao);
    // After a load: the set holds a note, else what the text held instead
    // is raised.
    void ExigeNota() const;
    // Binds the renderer of the first note's model and prints the set; with
    // doArmazem the notes whose cancellation the open audit file stores
    // print as cancelled. A cancelled NFC-e prints the cancelled receipt.
    void ImprimeConjunto(bool doArmazem = false);
    // After a print, in the message window as numbered lines: each note's
    // warnings with what the DANFE's boxes could not hold of it, and those
    // the document set gave since avisosAntes.
    void MostraAvisos(qsizetype avisosAntes);

    QString pastaExecutavel_;
    QLabel* painel0_ = nullptr;
    QLabel* painel1_ = nullptr;
};

extern TFrLumarqueteIni* FrLumarqueteIni;

}  // namespace lumarquete
