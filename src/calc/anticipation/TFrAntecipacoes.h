#pragma once

// The anticipation window: four tasks of the auditor on one tree of page
// controls with hidden tabs, each opened by an entry operation that fills its
// branch, makes it the visible page and shows the window modally:
// - the yearly summaries of partial and of total anticipation with their
//   calculation sheets, drill-downs and CSV exports;
// - the association of the entry items' NCM/UF/rate groups with the NCMs to
//   anticipate, and the MVA codes given through it;
// - the NCM grouping table, its codes and their distribution to the items;
// - the entry items whose MVA code is already given.
//
// The window holds no connection: every grid borrows a pooled query of the
// audit query module (the NCM register, of the application module). Every
// write of a button runs as one unit of work: all its commands stay or none.

#include "db/query/TListaResAntParc.h"
#include "db/query/TListaResAntTotal.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableWidget;
class QWidget;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAntecipacoes : public QDialog {
    Q_OBJECT
public:
    explicit TFrAntecipacoes(QWidget* parent = nullptr);
    ~TFrAntecipacoes() override;

    // ------------------------------------------------------------ entries
    int ExibeMvaJaAtribuida();
    int AtribuiMvaPorGrupoNcm();
    int AssociaItensNcmAnexo1();
    // The year as text; "0" or empty: every year.
    int ExibeResumoAntParcial(const QString& ano);
    int ExibeResumoAntTotal(const QString& ano);
    // The names the workbench's menu uses.
    int ExibeMvaAtribuidaGrupoNcm() { return ExibeMvaJaAtribuida(); }
    int AtribuiMvaGrupoNcm() { return AtribuiMvaPorGrupoNcm(); }
    int AssociaItensNcmAnexo1_2() { return AssociaItensNcmAnexo1(); }
    int MostraResumoAntParcial(const QString& ano) { return ExibeResumoAntParcial(ano); }
    int MostraResumoAntTotal(const QString& ano) { return ExibeResumoAntTotal(ano); }

    // How the entries show the window: exec() unless a test puts another
    // showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    // The monthly statements of the query window a sheet line opens: the
    // statement's entry name (such as "MostraDaesAntTotalMes"), the year and
    // the month. Set by the program once the query window offers them.
    std::function<void(const QString& entrada, const QString& ano, const QString& mes)> AbreDemonstrativo;

    // ------------------------------------------------------ summary pages
    void CsResumoAntParcial();
    void CalculaResumoAntParcial();
    void MarcaPaginasAntTotal();
    void CsResumoAntTotal();
    void CalculaResumoAntTotal();
    // A double click on cell (linha, coluna) of a sheet.
    void DetalhaLinhaResumo(QTableWidget* grade, int linha, int coluna);
    // What the column of a sheet opens: the name asked about and the entry
    // of the query window; an empty entry when the column opens nothing.
    struct Detalhe {
        QString nome;
        QString entrada;
    };
    static Detalhe DetalheDaColuna(bool total, const QString& titulo);
    // 1: "ResAntParc_<CNPJ>.csv"; 2: "ResAntParc_<CNPJ>_<year>.csv"; 3:
    // "ResAntTot_<CNPJ>_<year>.csv".
    void ExportaResumo(int forma);
    // What the printed summaries take once they are in the program (their
    // buttons stay disabled until then): the list with its display rows
    // (months, the year subtotals 90 and the grand total 9999/99 of the
    // partial list; the months and the grand total 0/0 of the total list),
    // the year text, the title mode and the signature type of the page. A
    // signature type that is no whole number stops with its message.
    struct ImpressaoResumoParcial {
        const TListaResAntParc* lista = nullptr;
        QString ano;
        int tituloCompensa = 0;
        int assinatura = 0;
    };
    struct ImpressaoResumoTotal {
        const TListaResAntTotal* lista = nullptr;
        QString ano;
        int tituloCompensa = 0;
        int assinatura = 0;
    };
    ImpressaoResumoParcial DadosImpressaoParcial();
    ImpressaoResumoTotal DadosImpressaoTotal();
    // The form of calculation of the partial summary: "1" difference of
    // rates, "0" debit against credit.
    QString FormaCalculo() const;

    // ---------------------------------------------- NCM annex association
    void CsItensAgrupNcm(const QString& ordem);
    void CsNcmAntecipar(const QString& ordem);
    void CsNcmAssociados(const QString& ordem);
    void CsItensNcmUfAliq(const QString& ncm, const QString& uf, const QString& ordem, const QString& aliq);
    void RefazCsItensNcmUfAliq(const QString& ncm, const QString& uf, const QString& ordem, const QString& aliq);
    void CsGruposNcmUfAliq(const QString& ordem);
    void BuscaTodos();
    void MostraGrupoNcmUfAliq(ui::DBGrid* origem);
    void AtribuiCodGrupoAosItens();
    void AtribuiCodEdit1AosItens();
    void DefineAntecipar(int sim);
    void PodeAtribuir();
    void AtribuiCodEdit2AosGrupos();

    // ----------------------------------------------- NCM grouping table
    void CsGruposNcm(const QString& ordem);
    void RefazCsGruposNcm(const QString& ordem);
    void CsItensAgrupNcmAno(const QString& ordem);
    void CsItensGrupoNcm(const QString& ordem);
    void LimpaMvaEscolhida();
    void Avanca();
    void RenovaPreencheTab();
    void AtribuiCodGrupos(const QString& codigo);
    void Distribui();
    void ExportaGruposNcm();

    // ------------------------------------------ MVA already attributed
    void CsMvaJaAtribuida(const QString& ordem);
    void RefazCsMvaJaAtribuida(const QString& ordem);
    void CsMvaJaAtribuidaDet(const QString& ordem);

    // ------------------------------------------------------------ controls
    QLabel* Label3 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *PainelServidor = nullptr, *PainelBanco = nullptr;

    ui::PageControl *PageControlTab1 = nullptr, *PageControlTab1_2 = nullptr, *PageControlTab1_2_3 = nullptr;
    QWidget *TabSheet1_1 = nullptr, *TabSheet1_2 = nullptr, *TabSheet1_3 = nullptr, *TabSheet1_4 = nullptr;
    QWidget *TabSheet1_2_1 = nullptr, *TabSheet1_2_2 = nullptr, *TabSheet1_2_3 = nullptr, *TabSheet1_2_4 = nullptr;
    QWidget *TabSheet1_2_3_1 = nullptr, *TabSheet1_2_3_2 = nullptr;
    ui::PageControl *PageControlTab2 = nullptr, *PageControlTab2_2 = nullptr, *PageControlTab2_2_2 = nullptr;
    ui::PageControl *PageControlTab2_3 = nullptr, *PageControlTab2_4 = nullptr, *PageControlTab2_5 = nullptr;
    QWidget *TabSheet2_1 = nullptr, *TabSheet2_2 = nullptr, *TabSheet2_3 = nullptr, *TabSheet2_4 = nullptr,
            *TabSheet2_5 = nullptr;
    QWidget *TabSheet2_2_1 = nullptr, *TabSheet2_2_2 = nullptr, *TabSheet2_2_2_1 = nullptr, *TabSheet2_2_2_2 = nullptr;
    QWidget *TabSheet2_3_1 = nullptr, *TabSheet2_3_2 = nullptr, *TabSheet2_3_3 = nullptr;
    QWidget *TabSheet2_4_1 = nullptr, *TabSheet2_4_2 = nullptr, *TabSheet2_4_3 = nullptr;
    QWidget *TabSheet2_5_1 = nullptr, *TabSheet2_5_2 = nullptr;

    // Frame pages 1_1 and 2_1.
    QPushButton *BitBtn1 = nullptr, *Button1 = nullptr, *BitBtn2 = nullptr, *Button3 = nullptr, *Button5 = nullptr,
                *Button6 = nullptr;

    // Partial summary.
    ui::DBGrid *DBGrid2 = nullptr, *DBGrid3 = nullptr;
    QLabel *Label6 = nullptr, *Label32 = nullptr, *Label7 = nullptr, *Label16 = nullptr;
    QLabel *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
           *Label13 = nullptr, *Label17 = nullptr;
    QWidget *Panel13 = nullptr, *Panel7 = nullptr, *Panel8 = nullptr, *Panel9 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    std::vector<QRadioButton*> Radios2;
    QLineEdit *Edit6 = nullptr, *Edit5 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr,
              *CheckBox11 = nullptr, *CheckBox13 = nullptr;
    QPushButton *BitBtn4 = nullptr, *BitBtn8 = nullptr, *BitBtn12 = nullptr, *Button2 = nullptr, *Button24 = nullptr,
                *Button39 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr, *BitBtn11 = nullptr, *BitBtn13 = nullptr,
                *BitBtn14 = nullptr, *BitBtn15 = nullptr, *Button25 = nullptr, *Button26 = nullptr,
                *Button27 = nullptr, *Button28 = nullptr, *Button29 = nullptr, *Button45 = nullptr;

    // Total summary.
    ui::DBGrid *DBGrid4 = nullptr, *DBGrid5 = nullptr;
    QLabel *Label29 = nullptr, *Label33 = nullptr, *Label31 = nullptr, *Label34 = nullptr, *Label18 = nullptr;
    QLabel *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr,
           *Label25 = nullptr, *Label27 = nullptr;
    QWidget *Panel21 = nullptr, *Panel6 = nullptr, *Panel12 = nullptr, *Panel10 = nullptr, *Panel11 = nullptr;
    QTableWidget* StringGrid2 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QCheckBox *CheckBox7 = nullptr, *CheckBox8 = nullptr, *CheckBox9 = nullptr, *CheckBox10 = nullptr,
              *CheckBox12 = nullptr, *CheckBox2 = nullptr;
    QPushButton *BitBtn16 = nullptr, *BitBtn17 = nullptr, *BitBtn18 = nullptr, *Button4 = nullptr, *Button38 = nullptr,
                *BitBtn19 = nullptr, *BitBtn20 = nullptr, *BitBtn21 = nullptr, *Button41 = nullptr,
                *Button42 = nullptr, *Button43 = nullptr, *Button44 = nullptr;

    // NCM annex association.
    ui::DBGrid *DBGrid6 = nullptr, *DBGrid7 = nullptr, *DBGrid8 = nullptr, *DBGrid1 = nullptr, *DBGrid9 = nullptr;
    QPushButton *BitBtn68 = nullptr, *BitBtn3 = nullptr, *BitBtn5 = nullptr, *Button7 = nullptr, *Button10 = nullptr,
                *Button8 = nullptr, *Button9 = nullptr, *Button14 = nullptr, *Button15 = nullptr,
                *Button16 = nullptr, *Button11 = nullptr, *Button13 = nullptr, *Button12 = nullptr;
    QRadioButton *RadioATodos = nullptr, *RadioSoNulos = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    std::vector<QLabel*> RotulosGrupo;  // Label36 .. Label47 (no Label42)

    // NCM grouping table.
    ui::DBGrid *DBGrid10 = nullptr, *DBGrid11 = nullptr, *DBGrid12 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    std::vector<QLabel*> RotulosMva;          // Label53 .. Label57, Label75
    std::vector<QLabel*> ValoresAgrupado;     // Label64 .. Label70
    QPushButton *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn22 = nullptr, *Button17 = nullptr,
                *Button18 = nullptr, *Button22 = nullptr, *Button19 = nullptr, *Button20 = nullptr,
                *Button31 = nullptr, *Button21 = nullptr, *Button30 = nullptr, *Button32 = nullptr,
                *Button34 = nullptr, *Button36 = nullptr, *Button23 = nullptr;
    QRadioButton *RadioTodos = nullptr, *RadioVazios = nullptr;

    // MVA already attributed.
    ui::DBGrid *DBGrid13 = nullptr, *DBGrid14 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton *BitBtn23 = nullptr, *BitBtn24 = nullptr, *Button33 = nullptr, *Button35 = nullptr,
                *Button37 = nullptr, *Button40 = nullptr;

    // ------------------------------------------------------ private state
    QStringList ListaComando;
    QStringList ListaValores;
    QString MesLinha, AnoLinha;
    TListaResAntParc ListaParc;
    TListaResAntTotal ListaTotal;
    int ContadorAssoc = 0;
    int OrigemDetalheGrupo = 0;  // 1 association list, 2 group list
    int LayoutDetalheGrupo = 0;  // 2 with product data, 0 without
    QString OrdemGruposNcm;
    QString AnoResumoParc;
    QString AnoResumoTotal;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ConstroiResumoParcial(QWidget* pagina);
    void ConstroiResumoTotal(QWidget* pagina);
    void ConstroiAssociacao();
    void ConstroiGrupos();
    void ConstroiJaAtribuidos();
    // Shows the page and every page above it.
    void Mostra(QWidget* pagina);
    int Exibe(const std::function<void()>& preenche);
    // The return buttons: what each gives back and then does.
    void LigaRetornos();
    void LocalizaNcmItensMva(const QString& ncm);
    void ConsultaMva(const QString& codigo);
};

extern TFrAntecipacoes* FrAntecipacoes;

// The window, created on first use.
TFrAntecipacoes& JanelaAntecipacoes();
