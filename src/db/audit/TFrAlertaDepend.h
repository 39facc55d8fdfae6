#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;
class Tdmarquivos;

// Tells the auditor that one data dependency of the open audit database is
// stale and what to do about it: one row of AA_014_DEPEND with its code,
// state, title, description and solution; the row can be exported as an
// HTML page.
class TFrAlertaDepend : public QDialog {
    Q_OBJECT
public:
    // The query module that reads the row (the global dmarquivos when none).
    explicit TFrAlertaDepend(QWidget* parent = nullptr, Tdmarquivos* modulo = nullptr);

    // Fills the window for dependency codigo and shows it modally.
    int Execute(int codigo);
    // What Execute does before the modal show.
    void Preenche(int codigo);

    void FormKeyPress(QChar key);
    void BitBtn1Click();
    // Writes the HTML page of the row on display to the file the user
    // chooses (folder PastaExportaHtml(), "SincrinismoBrevanton2.html").
    void Button1Click();
    // The lines of that page.
    QStringList LinhasHtml() const;

    QString Codigo;
    QString Estado;
    // Whether the menu entry of a handler can be used in this build; unset,
    // every entry can. Where the entry that a solution names cannot, the
    // solution shown says what is missing instead of sending the user there.
    std::function<bool(const QString& handler)> EntradaDisponivel;
    // The handler of the menu entry the solution of a dependency names;
    // empty for none.
    static QString HandlerDaSolucao(int codigo);
    // The solution shown in place of one that names an entry this build
    // lacks: that the entry is not available yet, and the missing rows.
    static QString SolucaoSemEntrada(int codigo, const QStringList& faltas);

    QFrame* Panel1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Tdmarquivos* Modulo() const;
    Tdmarquivos* modulo_;
};

// The program's one alert window, created by the program with its other
// windows at start-up.
extern TFrAlertaDepend* FrAlertaDepend;
