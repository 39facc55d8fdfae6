#pragma once

// The viewer's start window and its two small modules: the file chooser
// module and the database module, which holds no connection the program
// uses and opens nothing. Handlers run to their end on the user-interface
// thread; tests call them as the buttons do.

#include <QMainWindow>
#include <QString>

class QLabel;
class QPushButton;

namespace quindaral {

// Holds nothing the program uses; it never connects to a database.
class Tdmdbemp {};

// The file choosers' state between uses. Filter is written
// "description|masks|description|masks".
struct DialogoArquivo {
    QString Filter;
    QString DefaultExt;
    QString InitialDir;
    QString FileName;
    // Shows the chooser as set, through the dialog service; false on cancel.
    bool Execute();
};

class Tdmarquivos {
public:
    DialogoArquivo OpenDialog1;
    // Used by no operation.
    DialogoArquivo SaveDialog1;
};

extern Tdmdbemp* dmdbemp;
extern Tdmarquivos* dmarquivos;

class TFrIniQuindaral : public QMainWindow {
    Q_OBJECT
public:
    // Binds the settings file; reads nothing from it.
    explicit TFrIniQuindaral(QWidget* parent = nullptr);
    ~TFrIniQuindaral() override;

    // Chooses an XML file, from the folder of the one chosen last, and
    // reads it into the note. Failures raise to the caller.
    void Button1Click();
    // The report of the note; disabled until the report exists.
    void Button2Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormActivate();
};

extern TFrIniQuindaral* FrIniQuindaral;

}  // namespace quindaral
