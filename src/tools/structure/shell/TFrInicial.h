#pragma once

// The structure workbench's main window: a launcher. It comes up on a start
// page offering only the reminders and the opening of the tool database;
// once that database is open it turns to the operations page for the rest of
// the run. It owns the settings object IniArquivos, made before any other
// window and freed after every other one.

#include <QMainWindow>

#include <array>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class PageControl;
}

namespace pranchelo {

class TFrInicial : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrInicial(QWidget* parent = nullptr);
    ~TFrInicial() override;

    // The first showing: the reminders window (the main window goes on once
    // it is closed), then the caption and the status panels.
    void FormShow();
    // "Abrir Lembretes".
    void BitBtn7Click();
    // "ABRE BANCO DE DADOS DA APLICAÇÃO": opens the tool database; once it is
    // open, shows its server and path and turns to the operations page.
    void Button4Click();
    // "Encerra&r": closes the window, which ends the program.
    void BitBtn6Click();

    QString Painel(int i) const;

    // One launcher of the operations page: its button, caption and the
    // window it opens; a launcher whose tool is not built yet has no entry
    // and is shown disabled.
    struct Lancador {
        const char* botao;
        const char* legenda;
        std::function<void()> abre;
    };
    static const std::vector<Lancador>& Lancadores();
    QPushButton* Botao(const QString& nome) const;

    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // start page
    QWidget* TabSheet2 = nullptr;  // operations page
    QPushButton* BitBtn7 = nullptr;
    QPushButton* Button4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // " Operações "
    QPushButton* BitBtn6 = nullptr;
    std::array<QLabel*, 2> Panels{};

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A register window on show with typing not saved is asked first.
    void closeEvent(QCloseEvent* event) override;

private:
    bool mostrada_ = false;
};

extern TFrInicial* FrInicial;

}  // namespace pranchelo
