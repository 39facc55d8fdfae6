#pragma once

// The register window of the application database: one page per register,
// reached only through its openers and pickers. Each page follows the
// register protocol of CadastroPagina (operation buttons, edit panel,
// consistency, confirmation, key, write, refresh).

#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "registers/CadastroPagina.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class TListaColGrid;
namespace ui {
class DBGrid;
class PageControl;
}

class TFrCadastrosApl : public QDialog {
    Q_OBJECT
public:
    explicit TFrCadastrosApl(QWidget* parent = nullptr);
    ~TFrCadastrosApl() override;

    // ------------------------------------------------ openers and pickers
    // The office chosen by a double-click on the offices grid; a cleared
    // record (not loaded) when the window closed otherwise.
    TInfOrgao SelecionaOrgao();
    // The user chosen by a double-click on the users grid; a cleared record
    // (not loaded) otherwise.
    TInfUsuario SelecionaUsuario();

    // How the window is shown modally by the openers: exec() unless a test
    // puts another showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    // ------------------------------------------------------------- pages
    // Puts a register page into the window: under the page aba of
    // PageControl1 and, when subControle is not empty, under the page
    // subAba of that page's own page control (both made when missing, their
    // tabs hidden). The page is made active along that path whenever it is
    // prepared, and its "&Retorna" and double-click close the window.
    void AdicionaPagina(registros::CadastroPagina* pagina, const QString& aba, const QString& subControle,
                        const QString& subAba);
    void PreparaTelaOrgaos(const QString& ordem);
    void AtualizaTelaOrgaos(const QString& ordem);
    void PreparaTelaUsuarios(const QString& ordem);
    void AtualizaTelaUsuarios(const QString& ordem);

    // Users: the planned-report rows of the user that are missing, one per
    // catalogued report, with the user's own signature settings.
    void InsereRelatoriosPrevistos(const QString& codUsuario);
    void InsereRelatorioPrevisto(const QString& codUsuario, const QString& codRelatorio);
    // The picture of the users page stored in FOTO_ASSINA of the user.
    void GravaFotoAssinaUsuario(const QString& codUsuario);
    // Shows the signature picture named by the users grid's current row.
    void ExibeAssinaturaUsuario();

    // ------------------------------------------------------------ handlers
    void FormShow();
    void FormKeyPress(QChar tecla);

    // Offices page.
    void Button128Click();  // repeat the current row
    void Button129Click();  // fill from ORGAOS.txt
    void Button145Click();  // export CSV
    void Button146Click();  // import CSV
    void Button155Click();  // import comma-separated TXT
    // Users page.
    void Button52Click();   // load a signature picture
    void Button190Click();  // clear the signature picture
    void CheckBox1Click();  // the picture area stretches its picture
    void CheckBox5Click();  // STRETCH ASSINA follows "ATRIBUI STRETCH"
    void Button214Click();  // standard signature settings

    // ------------------------------------------------------------ widgets
    ui::PageControl* PageControl1 = nullptr;
    ui::PageControl* PageControlTab9 = nullptr;
    ui::PageControl* PageControlTab16 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    registros::CadastroPagina* PaginaOrgaos = nullptr;    // TabSheet9_2
    registros::CadastroPagina* PaginaUsuarios = nullptr;  // TabSheet16_1

    ui::DBGrid* DBGrid10 = nullptr;  // offices
    ui::DBGrid* DBGrid11 = nullptr;  // users

    // Users page: the signature picture area and its controls.
    QLabel* ImageAssina = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Strech"
    QCheckBox* CheckBox5 = nullptr;  // "ATRIBUI STRETCH"

    // The window's work lists.
    QStringList ListaAux, ListaValores, ListaComando, ListaAux2;
    TListaColGrid* ListaColGrid = nullptr;

    // The operation in progress of each register (1 add, 2 alter, 3 delete,
    // 4 view), kept by its page.
    int& OpOrgao() { return PaginaOrgaos->Op; }
    int& OpUsuarios() { return PaginaUsuarios->Op; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void MontaPaginaOrgaos();
    void MontaPaginaUsuarios();
    int Mostra();
    void ImportaOrgaos(const QString& arquivoProposto, QChar separador, bool txt);
    void InsereOrgaoParcial(const TInfOrgao& o);
    void MostraFoto(const QImage& foto);

    QImage foto_;  // the picture the users page shows
};

// The one register window, created while the program starts.
extern TFrCadastrosApl* FrCadastrosApl;
