#pragma once

// The company, establishment and period selection of Miraduto: a wizard over
// three grids (companies, the establishments of the chosen company, the
// periods of the chosen establishment) and a summary page whose "OK" makes
// the choice the current service, which is then stored in the settings
// file. The first three pages are register pages of their tables (add, alter
// and delete under the period overlap check and the delete guards); the
// first also imports companies, establishments and periods from the company
// export file and lists the CNPJ and CPF numbers of the imported notes.
//
// The pages are switched by code only (their tabs are hidden); every grid is
// a pooled query of the query module, given back when its page is left.

#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "fb/Value.h"
#include "tools/xmlcontrol/TFrInicialMiraduto.h"

#include "common/CadastroPagina.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
namespace registros {
class CadastroPagina;
}
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}

namespace miraduto {

class TFrSelServico : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrSelServico(QWidget* parent = nullptr);
    ~TFrSelServico() override;

    // Puts the window's two entries in the main window's activities.
    static void Liga(TFrInicialMiraduto::Ligacoes& l);

    // The NF-e store on the control file: opened when closed, its list of
    // CNPJ and CPF numbers of the imported notes, and the release of a grid
    // bound to it. Set by the program, which links the store.
    std::function<void()> AbreArmazem;
    std::function<ui::DataSource*()> CsCnpjCpfEmitDest;
    std::function<void(ui::DBGrid*)> LiberaGradeArmazem;

    // Shows the window modally; true when it closed with OK (the current
    // service kept or replaced, and stored in the settings file).
    bool Execute();
    // Reloads the current service from the settings file and the three
    // tables; true when the company, the establishment and the period were
    // all found. The period is looked up by its establishment and its dates.
    bool RestauraObjetoServico();
    bool ServicoDefinido() const;
    void IniciaSelecao();
    void PreencheEmpresas(const QString& texto);
    void PreencheEstabs();
    void PreencheExercicios(const QString& codEstab, const QString& ordem);

    // Handlers (the control each serves is named beside it).
    void Button17Click();   // page 1 "<<< Voltar"
    void DBGrid1DblClick();  // company grid
    void DBGrid2DblClick();  // establishment grid
    void DBGrid3DblClick();  // period grid
    void Button16Click();   // page 2 "<<< Voltar"
    void Button15Click();   // page 3 "<<< Voltar"
    void Button19Click();   // page 4 "<<< Voltar"
    void BitBtn6Click();    // page 4 "OK"
    void BitBtn10Click();   // page 6 "MANTÉM"
    void BitBtn11Click();   // page 6 "ALTERA"
    void BitBtn4Click();    // page 6 "&Retorna"
    void Button1Click();    // page 1 "Pega nos XMLs importados"
    void BitBtn3Click();    // page 5 "&Retornar"
    // The key check of the digits-only boxes: "digite apenas números".
    static void Edit4KeyPress(QChar tecla);

    // ------------------------------------------------------ company import
    // "Importa TXT brevanton": every line is read and checked first (a bad
    // one is named with its number and nothing is written); then each
    // statement is shown for confirmation; then the confirmed rows are
    // written in one unit, and the key generators raised to the highest
    // codes imported.
    void Button3Click();

    // Shows the window; replaced by tests.
    std::function<int()> MostraModal;

    TInfServico ServicoEscolhido;
    QStringList ComandoSql;
    int OperacaoExercicio = 0;
    int OperacaoEstab = 0;
    int OperacaoEmpresa = 0;

    ui::PageControl* PageControl1 = nullptr;
    registros::CadastroPagina* TabSheet1 = nullptr;  // companies
    registros::CadastroPagina* TabSheet2 = nullptr;  // establishments
    registros::CadastroPagina* TabSheet3 = nullptr;  // periods
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet6 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;
    ui::DBGrid* DBGrid3 = nullptr;
    ui::DBGrid* DBGrid4 = nullptr;  // page 5: CNPJ and CPF numbers of the notes
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QLineEdit* EditEmpresaCnpj2 = nullptr;  // company boxes of pages 2 and 3
    QLineEdit* EditEmpresaNome2 = nullptr;
    QLineEdit* EditEmpresaCnpj3 = nullptr;
    QLineEdit* EditEmpresaNome3 = nullptr;
    QLineEdit* EditEstab3 = nullptr;  // "estabelecimento selecionado"
    QPushButton* Button19 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QTableWidget* StringGrid1 = nullptr;  // page 4: the selection being made
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn10 = nullptr;
    QPushButton* BitBtn11 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QTableWidget* StringGrid2 = nullptr;  // page 6: the current service

protected:
    // A double-click on a selection grid, also where it shows no row.
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    QWidget* caixaEmpresa(QWidget* pai, QLineEdit*& cnpj, QLineEdit*& nome);
    void mostraEmpresaEscolhida();
    // The establishment whose periods the period grid shows.
    QString codEstabExercicios_;
};

extern TFrSelServico* FrSelServico;

}  // namespace miraduto
