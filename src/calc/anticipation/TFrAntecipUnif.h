#pragma once

// The unified anticipation window: the auditor's work on the unified
// database once the entries of several audit databases were copied into it.
// It lists every unified entry item (view 1), groups them by NCM, emitter
// state, admitted credit rate and year (view 2) with the items of one group
// (view 3), writes MVA codes into them (the three " ATRIBUI COD.MVA "
// boxes), shows the note and the company behind an item, lists the origin
// databases (with the correction of an origin's establishment from the
// application's register) and returns the codes to the origins.
//
// The pages are states: every tab but the two of the company page is
// hidden, and the user moves through the buttons; every "&Retornar" is its
// page's cancel button (Esc). The unified database is open exactly while
// Execute shows the window.

#include "calc/anticipation/AtribuiMvaUnif.h"
#include "calc/anticipation/TDevolveMvaOrigens.h"
#include "records/TInfMva.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableWidget;
class QVBoxLayout;
class TInfEstab_2;
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAntecipUnif : public QDialog {
    Q_OBJECT
public:
    explicit TFrAntecipUnif(QWidget* parent = nullptr);
    ~TFrAntecipUnif() override;

    // Opens the unified database, shows the window modally on its menu page
    // and closes the database (writing the application parameters into it)
    // once the window is closed. Returns the modal result.
    int Execute();
    // How Execute shows the window: exec() unless a test puts another
    // showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    // ------------------------------------------------------- operations
    void ExibeItensUnificados(const QString& ordem);
    void AtualizaItensUnificados(const QString& ordem);
    void ExibeGruposNcm(const QString& ordem);
    void AtualizaGruposNcm(const QString& ordem);
    void ExibeItensDoGrupo(const QString& ordem);
    void AtualizaItensDoGrupo(const QString& ordem);
    void ExibeNotaFiscal(const QString& codigoNota, const QString& codBdOrigem, int volta);
    void ExibeItensNotaFiscal(const QString& codigoNota, const QString& codBdOrigem, const QString& ordem);
    void ExibeEmpresa(const QString& codigoNota, const QString& codBdOrigem, int volta);
    void ExibeBancosOrigem(const QString& ordem);
    void AtualizaBancosOrigem(const QString& ordem);
    void ExibeRegistrosOrigem(const QString& ordem);
    // The MVA of a code of the application's register; for 0, an empty code
    // or a negative one, a message and an empty record.
    TInfMva ObtemDadosMva(const QString& codigo);
    void LimpaAtribuiItens();
    void LimpaAtribuiGrupos();
    void LimpaAtribuiItensGrupo();
    // Opens the origin database of a key of AB0001_BD_ORIGENS on the second
    // audit-database connection, its file shown in the status line.
    void AbreDbEmp_2(int codigo);
    // The year the group list is limited to: empty for every year.
    QString AnoEscolhido() const;

    // --------------------------------------------------------- handlers
    // Menu.
    void Button1Click();  // Define Operações de Antecipação
    void Button2Click();  // Atribui MVA por grupo de NCM ítens entradas - Tabela
    void Button3Click();  // Atribui MVA por grupo de NCM ítens entradas - Consulta
    void Button6Click();  // Devolve Registros para Origens
    void Button7Click();  // Ver Bancos de Dados Origens
    // View 1.
    void DBGrid1TitleClick(int coluna);
    void Button8Click();  // Ver Nota Fiscal
    void Button9Click();  // Ver Empresa
    void BitBtn2Click();
    // View 2.
    void ComboBox1Change();
    void DBGrid5TitleClick(int coluna);
    void DBGrid5DblClick();
    void Button11Click();  // Consulta MVA
    void BitBtn3Click();
    // View 3.
    void Button16Click();  // Consulta MVA
    void Button18Click();  // Ver Nota Fiscal
    void Button19Click();  // Ver Empresa
    void BitBtn4Click();
    // Note and company pages.
    void BitBtn12Click();
    void BitBtn13Click();
    // Return page.
    void Button36Click();  // Atualiza Registros Origens
    void Button37Click();  // Ver Empresa 1
    void Button38Click();  // Ver Empresa 2
    void BitBtn14Click();
    // Origins page.
    void Button39Click();  // Ver Empresa 1
    void Button40Click();  // Ver Empresa 2, with the offer to correct the row
    void BitBtn15Click();
    // The " ATRIBUI COD.MVA " boxes: "<<<" (an MVA picked from the
    // application's MVA register: its code in the edit box, its levels in the
    // seven lines; nothing written), "Atribui", "Sem MVA", "Anula MVA".
    void Button27Click();
    void Button23Click();
    void Button32Click();
    void Button4Click();  // "Cadastro de MVAs": the MVA picked is shown
    void Button28Click();
    void Button29Click();
    void Button30Click();
    void Button24Click();
    void Button25Click();
    void Button26Click();
    void Button33Click();
    void Button34Click();
    void Button35Click();

    // ------------------------------------------------------------ state
    QString OrdemItens;       // sort of view 1
    QString OrdemGrupos;      // sort of view 2
    QString OrdemItensGrupo;  // sort of view 3 (always empty)
    int VoltaExibeNotaFiscal = 0;
    int VoltaExibeEmpresa = 0;
    bool GrupoAlterado = false;
    QStringList Lista;  // the statement of the origin-row correction

    // --------------------------------------------------------- controls
    ui::PageControl* PageControl1 = nullptr;
    ui::PageControl* PageControl2 = nullptr;  // the company page's text and grid
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr, *TabSheet8 = nullptr;
    QWidget *TabSheet6_1 = nullptr, *TabSheet6_2 = nullptr;
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid5 = nullptr, *DBGrid6 = nullptr, *DBGrid7 = nullptr, *DBGrid8 = nullptr,
               *DBGrid9 = nullptr, *DBGrid10 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
                *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr,
                *Button11 = nullptr, *Button12 = nullptr, *Button13 = nullptr, *Button14 = nullptr,
                *Button15 = nullptr, *Button16 = nullptr, *Button17 = nullptr, *Button18 = nullptr,
                *Button19 = nullptr, *Button36 = nullptr, *Button37 = nullptr, *Button38 = nullptr,
                *Button39 = nullptr, *Button40 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn12 = nullptr,
                *BitBtn13 = nullptr, *BitBtn14 = nullptr, *BitBtn15 = nullptr;
    // The attribution boxes of views 1, 2 and 3.
    QGroupBox *GroupBox4 = nullptr, *GroupBox6 = nullptr, *GroupBox8 = nullptr;
    QLineEdit *Edit4 = nullptr, *Edit3 = nullptr, *Edit5 = nullptr;
    std::array<QLabel*, 7> LinhasItens{}, LinhasGrupos{}, LinhasItensGrupo{};
    QPushButton *Button27 = nullptr, *Button28 = nullptr, *Button29 = nullptr, *Button30 = nullptr;
    QPushButton *Button23 = nullptr, *Button24 = nullptr, *Button25 = nullptr, *Button26 = nullptr;
    QPushButton *Button32 = nullptr, *Button33 = nullptr, *Button34 = nullptr, *Button35 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    // " TOTAIS " of view 3 and of the note page.
    QLabel *LabelQuantGrupo = nullptr, *LabelTotalGrupo = nullptr, *LabelQuantNota = nullptr,
           *LabelTotalNota = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QRadioButton *RadioApagaTodos = nullptr, *RadioSoNulos = nullptr, *RadioNulosZerados = nullptr;
    QLabel* LabelOrigem = nullptr;  // status line of the return page
    QStatusBar* StatusBar1 = nullptr;
    QLabel *PainelServidor = nullptr, *PainelCaminho = nullptr;

public slots:
    // Esc: the "&Retornar" of the page shown; on the menu page, the close.
    void reject() override;

private:
    struct Caixa;
    void ConstroiMenu();
    void ConstroiVisoes();
    void ConstroiNotaEmpresa();
    void ConstroiDevolucaoOrigens();
    QGroupBox* ConstroiCaixa(QWidget* pagina, QVBoxLayout* layout, const char* box, const char* edit,
                             std::array<QLabel*, 7>& linhas, const QStringList& nomesLinhas,
                             std::array<QPushButton**, 4> botoes, std::array<const char*, 4> nomesBotoes);
    void Mostra(QWidget* pagina);
    // Gives the grid's pooled query back and binds the data source to it,
    // its columns narrowed to the limit.
    void Liga(ui::DBGrid* grade, ui::DataSource* ds, int limite);
    // Runs abre and puts the cursor back on the same row number and column.
    void Reabre(ui::DBGrid* grade, const std::function<void()>& abre);
    // Count and sum of VALORPRODUTO of the grid's rows into the labels.
    void Totaliza(ui::DBGrid* grade, QLabel* quantidade, QLabel* total);
    // A run of an attribution box over the rows selected in its view.
    enum class Acao { Atribui, SemMva, AnulaMva };
    void Atribui(int visao, Acao acao);
    void EscolheMva(int visao);
    void LimpaCaixa(QLineEdit* edit, std::array<QLabel*, 7>& linhas);
    void ConsultaMva(ui::DBGrid* grade);
    // Shows the establishment when found; "estabelecimento não localizado"
    // otherwise. Returns whether it was found.
    bool MostraEstab(const TInfEstab_2& estab);
    TInfEstab_2 EstabDoCodigo(ui::DBGrid* grade);
    TInfEstab_2 EstabDoArquivo(ui::DBGrid* grade);
    QPushButton* RetornarDaPagina() const;
    // The return's openings show the origin's file in the status line.
    void MostraOrigemAberta(TDevolveMvaOrigens& devolve);
};

// Created with the other windows when the program starts.
extern TFrAntecipUnif* FrAntecipUnif;
