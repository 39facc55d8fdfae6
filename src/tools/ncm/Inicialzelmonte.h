#pragma once

// The NCM tool's main window: the heading, the groups of buttons that open
// the tool's windows, and the show that opens (or creates) NCM.GDB and fills
// the query builder's connection record. The window keeps no state between
// clicks.

#include "ini/IniFile.h"

#include <QMainWindow>

#include <atomic>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class PageControl;
}

namespace zelmonte {

class TFrInicialZelmonte : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrInicialZelmonte(QWidget* parent = nullptr);
    ~TFrInicialZelmonte() override;

    // Caption, first page, the query builder's record from the data
    // module's five connection values, then the data module's open; a
    // database that is not there yet is first built under the waiting
    // window, and "banco de dados <file> criado" is shown once it is open.
    // Nothing is caught: the first show runs it from the event loop and
    // hands a failure to the standard display.
    void FormShow();
    // Builds the missing database on a worker while the waiting window is
    // up: the file's name when this run built it, empty when another copy
    // did meanwhile. A failure is raised as "o banco de dados <file> não
    // foi criado:" and its reason.
    QString ConstroiBanco();
    // The buttons whose windows use the database: off from the first show
    // until the open has succeeded.
    void HabilitaBotoesDoBanco(bool habilita);
    // Esc closes the window (which ends the program).
    void FormKeyPress(QChar key);
    // "MONTA SQL": the query builder on the tool's own database.
    void Button1Click();
    // "Encerra&r a Aplicação"
    void BitBtn9Click();
    // The anticipation window on its product register, its state register
    // and its batches.
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn8Click();
    // "Edita Tabelas Ncm": the NCM table editor.
    void BitBtn4Click();
    // "Consulta NCM estruturado": the structured NCM list.
    void BitBtn11Click();
    // "Ajusta Banco de Dados": the maintenance window, behind its code.
    void BitBtn3Click();
    // "Consulta tabela", "Consulta codigo", "Abre Tabela NCM Unificado": the
    // lookup window in its three uses.
    void BitBtn1Click();
    void BitBtn2Click();
    void Button2Click();

    // Shows a failure that leaves the first show (the program's standard
    // display of an uncaught error).
    static void MostraErro(const QString& texto);

    QFrame* Panel1 = nullptr;
    QLabel* LabelSombra = nullptr;
    QLabel* LabelTitulo = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // " NCM "
    QGroupBox* GroupBox2 = nullptr;  // " CALCULA ANTECIPAÇÃO "
    QPushButton* BitBtn1 = nullptr;   // "Consulta tabela"
    QPushButton* BitBtn2 = nullptr;   // "Consulta codigo"
    QPushButton* BitBtn4 = nullptr;   // "Edita Tabelas Ncm"
    QPushButton* BitBtn3 = nullptr;   // "Ajusta Banco de Dados"
    QPushButton* BitBtn11 = nullptr;  // "Consulta NCM estruturado"
    QPushButton* Button2 = nullptr;   // "Abre Tabela NCM Unificado"
    QPushButton* BitBtn5 = nullptr;   // "Cadastro de Produtos Ant Total"
    QPushButton* BitBtn6 = nullptr;   // "Cadastro de UF's"
    QPushButton* BitBtn8 = nullptr;   // "Calcula Antecipações"
    QPushButton* BitBtn7 = nullptr;   // "outros"
    QPushButton* BitBtn10 = nullptr;  // "Calcula Notificações"
    QPushButton* Button1 = nullptr;   // "MONTA SQL"
    QPushButton* BitBtn9 = nullptr;   // "Encerra&r a Aplicação"

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mostrada_ = false;
    // Closed by the user: a build waiting for another program's lock gives
    // the wait up (read by the build's thread).
    std::atomic<bool> fechada_{false};
    std::unique_ptr<ini::IniFile> ini_;
};

// The program's main window (created first at start-up).
extern TFrInicialZelmonte* FrInicialZelmonte;

}  // namespace zelmonte
