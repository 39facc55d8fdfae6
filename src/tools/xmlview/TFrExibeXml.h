#pragma once

// The windows that show one XML file: the display window, filled from the
// file and the note read from it, and a plain window with one memo that no
// operation fills. Both are made at start and reused for every file.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace quindaral {

class TFrExibeXml : public QDialog {
    Q_OBJECT
public:
    explicit TFrExibeXml(QWidget* parent = nullptr);

    // Has the reader load and read the file into its note, fills the window
    // from both and shows it modally. Errors the reading raises reach the
    // caller before the window is shown.
    void ExibeXml(const QString& fileName);

    void BitBtn1Click();
    // The report of the note read; returns when its preview closes.
    void Button1Click();
    // Asks, then opens the file with the desktop's program for it.
    void BitBtn2Click();

    // How the window is shown modally: exec() unless a test puts another
    // showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    QString ArquivoXml;

    QFrame* Panel1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel* Label1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label2 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QPlainTextEdit* Memo4 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QTabWidget* PageControTab3 = nullptr;
    QWidget* TabSheet3_1 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel5 = nullptr;
    QPlainTextEdit* Memo5 = nullptr;
    QPlainTextEdit* Memo7 = nullptr;
    QPlainTextEdit* Memo8 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class TFrExibeDados : public QDialog {
    Q_OBJECT
public:
    explicit TFrExibeDados(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

extern TFrExibeXml* FrExibeXml;
extern TFrExibeDados* FrExibeDados;

}  // namespace quindaral
