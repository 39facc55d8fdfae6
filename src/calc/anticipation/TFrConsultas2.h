#pragma once

// The audit's second query window: one page control of 28 pages with hidden
// tabs, each page answering one question over the audit database. Other
// windows never open the window as a whole: an entry operation fills one
// page, makes it active and shows the window modally.
//
// Rules the window keeps:
// - every fill gives the grid's previous pooled query back first, so a grid
//   holds at most one; "back" buttons and the releasing closes give it back
//   at once, the entries of the "show and release" kind when the window
//   closes;
// - a grid with no row never sends an empty year, month or key to the
//   database: a double click there does nothing;
// - the behaviours that recur on many pages (close, back, sort by a column
//   title, year combo, export, print, signature type, column widths) are
//   each written once and attached to their buttons and grids in tables.
//
// Pages that have no entry operation (4 and 7) keep an empty page; their
// tabs are hidden like every other.

#include "records/TBaseOpcRelAnt.h"
#include "db/query/TListaResAntParc.h"
#include "records/TTabAssocNcmMva.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class AtribuicaoMvaAgrupada;
class AssociacaoNcmMva;
class TesteAgrupamentoNcm;
class AssociacaoNcmEntradas;
class DefinicaoAntecipacao;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QWidget;
namespace fb {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrConsultas2 : public QDialog {
    Q_OBJECT
public:
    explicit TFrConsultas2(QWidget* parent = nullptr);
    ~TFrConsultas2() override;

    // ------------------------------------------------------------ entries
    // Grouped entry and exit items; the entries grid is given back at close.
    int MostraItensAgrupCfopCst();
    int MostraTotaisPorCfop() { return MostraItensAgrupCfopCst(); }
    // Anticipation per note; the year is selected when the combo holds it.
    int MostraAntParcPorNota(const QString& ano);
    int MostraAntTotalPorNota(const QString& ano);
    int MostraTotaisNotaAntParcial(const QString& ano) { return MostraAntParcPorNota(ano); }
    int MostraTotaisNotaAntTotal(const QString& ano) { return MostraAntTotalPorNota(ano); }
    // Products without a sub-sub-group.
    int MostraProdutosSemGrupos();
    // Payments of entry notes.
    int MostraPgtosAvistaNotEnt();
    int MostraParcelamentosNotEnt();
    int MostraPgtosParcelasNotEnt();
    int MostraPgtoAvistaNotEnt() { return MostraPgtosAvistaNotEnt(); }
    int MostraParcelNotEnt() { return MostraParcelamentosNotEnt(); }
    int MostraPgtoPrincParcelNotEnt() { return MostraPgtosParcelasNotEnt(); }
    // Texts about the audit in hand.
    int MostraDadosEmpresa();
    int MostraTextoDadosEmpresa() { return MostraDadosEmpresa(); }
    // The current service, the unit-conversion history, DAEs per revenue.
    int MostraServicoAtual();
    int MostraIdentificaServico() { return MostraServicoAtual(); }
    int MostraHistConvUnidades();
    int MostraHistConvAtacadoVarejo() { return MostraHistConvUnidades(); }
    int MostraDaesPorReceita();
    // Note totals per year, with the drill-down to months, days and notes.
    int MostraTotaisNotasAno();
    int ExecutaTotaisNotas() { return MostraTotaisNotasAno(); }
    // The payments behind the principal of the summaries (1 partial, 2
    // total, any other value both); every debit statement; the other
    // abatements of one year (empty: every year). The first two give the
    // CODIGO of the row confirmed, else 0.
    int MostraDetVlrPrincResAnt(int tipo);
    int MostraTodosDemonstDebito(int, int);
    void MostraOutrosAbatAntTotal(const QString& ano);
    void MostraOutrosAbatAntParcial(const QString& ano);
    // Pickers: the CODIGO of the row confirmed by a double click, else 0.
    int SelecionaItemMvaTodos();
    int SelecionaNcmItensMva(const QString& ncm);
    int SelecionaItemNaoAntecipa();
    int MostraItensNaoAntecipar() { return SelecionaItemNaoAntecipa(); }
    // Entry items with a base reduction; the grid is given back at close.
    void MostraItensComRedBc();
    // What makes up one month of the anticipation summaries (year and month
    // texts, empty for no restriction): the items' calculation, the
    // retained at source (partial: the month's limit rows), the payments,
    // the assessments and the denunciations. Each gives the code of the row
    // confirmed by a double click (V_CODIGO on the calculation pages), else
    // 0. The partial calculation is listed in the calculation form of the
    // summary it explains ("1" difference of rates, any other debit against
    // credit).
    int MostraCalcAntTotalMes(const QString& ano, const QString& mes);
    int MostraRetidosAntTotalMes(const QString& ano, const QString& mes);
    int MostraDaesAntTotalMes(const QString& ano, const QString& mes);
    int MostraAutosNotifAntTotal(const QString& ano, const QString& mes);
    int MostraDenunExpAntTotal(const QString& ano, const QString& mes);
    int MostraCalcAntParcMes(const QString& ano, const QString& mes, const QString& forma);
    int MostraRetidosAntParcMes(const QString& ano, const QString& mes);
    int MostraDaesAntParcMes(const QString& ano, const QString& mes);
    int MostraAutosNotifAntParcial(const QString& ano, const QString& mes);
    int MostraDenunExpAntParcial(const QString& ano, const QString& mes);
    // The monthly summaries over the whole period, after the options window.
    int MostraResAntParcTodoPeriodo();
    int MostraResAntTotalTodoPeriodo();
    int MostraResumoAntParcialAnos() { return MostraResAntParcTodoPeriodo(); }
    int MostraResumoAntTotalAnos() { return MostraResAntTotalTodoPeriodo(); }

    // The entry items grouped by NCM with the attribution of MVA codes
    // (code mode) or of direct MVA percentages (direct mode).
    int ExecutaAtribuiCodMva();
    int ExecutaAtribuiMvaDireto();
    int IndicacaoPorGrupoNcmCodMva() { return ExecutaAtribuiCodMva(); }
    int IndicacaoPorGrupoNcmMvaDireto() { return ExecutaAtribuiMvaDireto(); }
    // The entry items grouped by NCM beside the association table (page
    // 22), the grouping with its chosen columns beside the MVA register
    // (page 24), and the items seen from the company's MVA tables (page 25).
    int MostraAssocNcmEntMva();
    int MostraAgrupaNcmEnt() { return MostraAssocNcmEntMva(); }
    int MostraAgrupNcmCfopCstMva();
    int NovoAgrupNcm() { return MostraAgrupNcmCfopCstMva(); }
    int MostraNovoDefineAntecipa();

    // How the entries show the window: exec() unless a test puts another
    // showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    // ---------------------------------------------------- fill operations
    void AbreItensEntTotaisPorCfop(const QString& ordem);
    void AbreItensSaiTotaisPorCfop(const QString& ordem);
    void AbreAntParcPorNota(const QString& ordem);
    void AbreAntTotalPorNota(const QString& ordem);
    void AbreAntParcDetermNota(const QString& ordem);
    void AbreAntTotalDetermNota(const QString& ordem);
    void AbreProdutosSemGrupos(const QString& ordem);
    // "Agrupar Produtos": the selected products join the sub-subgroup picked
    // in the audit register window, in one unit of work.
    void BitBtn38Click();
    void AbrePgtosAvistaNotEnt(const QString& ordem);
    void AbreParcelamentosNotEnt(const QString& ordem);
    void AbrePgtosParcelasNotEnt(const QString& ordem);
    void AbreHistConvUnidades(const QString& ordem);
    void AbreDaesPorReceita(const QString& ordem);
    void AbreTotaisNotasAno(const QString& ordem);
    void AbreTotaisNotasMes(const QString& ordem);
    void AbreTotaisNotasDia(const QString& ordem);
    void AbreNotasDoDia(const QString& ordem);
    void AbreEntradasDoDia(const QString& ordem);
    void AbreSaidasDoDia(const QString& ordem);
    void AbreEcfsDoDia(const QString& ordem);
    void AbreCaixaAno(const QString& ordem);
    void ExibeDetVlrPrincResAnt(const QString& ordem);
    void ExibeTodosDemonstDebito(const QString& ordem);
    void ExibeOutrosAbatAntTotal(const QString& ordem);
    void ExibeOutrosAbatAntParcial(const QString& ordem);
    void ExibeItensMvaTodos(const QString& ordem);
    void ExibeNcmItensMva(const QString& ordem);
    void ReordenaNcmItensMva(const QString& ordem);
    void ExibeItensComRedBc(const QString& ordem);
    void ExibeCalcAntTotalMes(const QString& ordem);
    void ExibeRetidosAntTotalMes(const QString& ordem);
    void ExibeDaesAntTotalMes(const QString& ordem);
    void ExibeAutosNotifAntTotal(const QString& ordem);
    void ExibeDenunExpAntTotal(const QString& ordem);
    void ExibeCalcAntParcMes(const QString& ordem);
    void ExibeRetidosAntParcMes(const QString& ordem);
    void ExibeDaesAntParcMes(const QString& ordem);
    void ExibeAutosNotifAntParcial(const QString& ordem);
    void ExibeDenunExpAntParcial(const QString& ordem);
    void ExibeResAntParcTodoPeriodo(const QString& ordem);
    void ExibeResAntTotalTodoPeriodo(const QString& ordem);
    void TextoDadosGerais();
    void TextoCartaIntima();
    void TextoNomesArqRelatorios();

    // The form of the partial calculation: "1" difference of rates, "0"
    // debit against credit.
    QString FormaCalculo() const;

    // ------------------------------------------------------ handler tables
    // Each family of behaviours with the controls it is attached to, so that
    // every instance can be reached (and tested) from one place.
    struct Fechamento {
        QPushButton* botao;
        ui::DBGrid* grade;  // released before closing, or nullptr
    };
    struct Retorno {
        QPushButton* botao;
        std::vector<ui::DBGrid*> grades;
        ui::PageControl* paginas;
        QWidget* subPagina;
    };
    struct Exportacao {
        QPushButton* botao;
        ui::DBGrid* grade;
        QString arquivo;
        bool pastaTmp;  // else the ExportaEXCEL folder
        QString filtro = QStringLiteral("arquivos CSV (*.csv);;todos os arquivos (*.*)");
    };
    struct Ordenacao {
        ui::DBGrid* grade;
        std::function<void(const QString&)> abre;
    };
    std::vector<Fechamento> Fechamentos;
    std::vector<Retorno> Retornos;
    std::vector<Exportacao> Exportacoes;
    std::vector<Ordenacao> Ordenacoes;
    // Pages 2 and 3: the buttons of the column-width list and their grids.
    std::vector<std::pair<QPushButton*, ui::DBGrid*>> LargurasCols;

    // ------------------------------------------------------------ controls
    ui::PageControl* PageControl1 = nullptr;
    std::vector<QWidget*> TabSheets;  // TabSheet1 .. TabSheet28
    QWidget* TabSheet(int n) const { return TabSheets.at(n - 1); }
    QStatusBar* StatusBar1 = nullptr;
    QLabel* PainelServidor = nullptr;
    QLabel* PainelBanco = nullptr;

    // Page 1.
    ui::PageControl* PageControlTab1 = nullptr;
    QWidget* TabSheet1_1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    std::vector<QRadioButton*> Radios1, Radios2;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // Page 2 (partial per note).
    ui::PageControl* PageControlTab2 = nullptr;
    QWidget* TabSheet2_1 = nullptr;
    QWidget* TabSheet2_2 = nullptr;
    ui::DBGrid* DBGrid4 = nullptr;
    ui::DBGrid* DBGrid5 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* Label127 = nullptr;
    QLabel* Label9 = nullptr;
    QGroupBox* RadioGroup3 = nullptr;
    std::vector<QRadioButton*> Radios3;
    QGroupBox* RadioGroup5 = nullptr;
    std::vector<QRadioButton*> Radios5;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton *BitBtn4 = nullptr, *BitBtn9 = nullptr, *BitBtn8 = nullptr;
    QPushButton *BitBtn5 = nullptr, *Button1 = nullptr, *BitBtn6 = nullptr, *BitBtn7 = nullptr;
    QWidget *Panel8 = nullptr, *Panel9 = nullptr;
    std::vector<QLabel*> NomesTotaisParc;    // Label12 .. Label18
    std::vector<QLabel*> ValoresTotaisParc;  // Label19 .. Label25

    // Page 3 (total per note).
    ui::PageControl* PageControlTab3 = nullptr;
    QWidget* TabSheet3_1 = nullptr;
    QWidget* TabSheet3_3 = nullptr;
    ui::DBGrid* DBGrid7 = nullptr;
    ui::DBGrid* DBGrid8 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLabel* Label128 = nullptr;
    QLabel* Label26 = nullptr;
    QGroupBox* RadioGroup4 = nullptr;
    std::vector<QRadioButton*> Radios4;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton *Button7 = nullptr, *Button8 = nullptr;
    QPushButton *BitBtn10 = nullptr, *BitBtn12 = nullptr, *BitBtn13 = nullptr;
    QPushButton *BitBtn14 = nullptr, *Button2 = nullptr, *BitBtn15 = nullptr, *BitBtn16 = nullptr;
    QWidget *Panel11 = nullptr, *Panel12 = nullptr;
    std::vector<QLabel*> NomesTotaisTot;    // Label28 .. Label34
    std::vector<QLabel*> ValoresTotaisTot;  // Label35 .. Label41

    // Page 6.
    ui::DBGrid* DBGrid14 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QPushButton *BitBtn32 = nullptr, *BitBtn38 = nullptr, *BitBtn33 = nullptr, *BitBtn34 = nullptr;
    QString OrdemProdutosSemGrupos;  // the last column clicked on page 6

    // Page 8.
    ui::PageControl* PageControlTab8 = nullptr;
    QWidget *TabSheet8_1 = nullptr, *TabSheet8_2 = nullptr, *TabSheet8_3 = nullptr, *TabSheet8_4 = nullptr;
    ui::DBGrid *DBGrid16 = nullptr, *DBGrid17 = nullptr, *DBGrid18 = nullptr;
    QPushButton *BitBtn39 = nullptr, *BitBtn42 = nullptr, *BitBtn45 = nullptr, *BitBtn48 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPushButton *Button3 = nullptr, *Button4 = nullptr, *Button9 = nullptr, *Button20 = nullptr;

    // Pages 9, 10 and 11.
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn51 = nullptr;
    ui::DBGrid* DBGrid20 = nullptr;
    QPushButton* BitBtn52 = nullptr;
    ui::PageControl* PageControlTab11 = nullptr;
    QWidget* TabSheet11_1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    ui::DBGrid* DBGrid21 = nullptr;
    QPushButton *BitBtn53 = nullptr, *BitBtn54 = nullptr, *BitBtn55 = nullptr;

    // Page 12.
    ui::PageControl* PageControlTab12 = nullptr;
    QWidget *TabSheet12_1 = nullptr, *TabSheet12_2 = nullptr, *TabSheet12_3 = nullptr, *TabSheet12_4 = nullptr,
            *TabSheet12_5 = nullptr;
    ui::PageControl* PageControlTab12_4 = nullptr;
    ui::DBGrid *DBGrid19 = nullptr, *DBGrid22 = nullptr, *DBGrid23 = nullptr, *DBGrid24 = nullptr,
               *DBGrid25 = nullptr, *DBGrid26 = nullptr, *DBGrid27 = nullptr;
    QPushButton *BitBtn56 = nullptr, *BitBtn57 = nullptr, *BitBtn58 = nullptr, *BitBtn59 = nullptr,
                *BitBtn60 = nullptr;
    QPushButton *Butto5 = nullptr, *Button6 = nullptr, *Button14 = nullptr, *Button18 = nullptr;
    std::vector<QLabel*> TotaisAno;          // Label62 .. Label65
    std::vector<QLabel*> TotaisMes;          // Label73 .. Label78
    std::vector<QLabel*> TotaisDia;          // Label83 .. Label88
    std::vector<QLabel*> TotaisEntradasDia;  // Label98 .. Label103
    std::vector<QLabel*> TotaisSaidasDia;    // Label109 .. Label114
    std::vector<QLabel*> TotaisEcfDia;       // Label121 .. Label126

    // Pages 20, 21 and 23.
    QComboBox* ComboBox8 = nullptr;
    QLabel* Label266 = nullptr;
    QPushButton* BitBtn80 = nullptr;
    ui::DBGrid* DBGrid35 = nullptr;
    int TipoDetVlrPrinc = 0;
    QComboBox* ComboBox9 = nullptr;
    QComboBox* ComboBox10 = nullptr;
    QPushButton* BitBtn81 = nullptr;
    ui::DBGrid* DBGrid36 = nullptr;
    ui::PageControl* PageControlTab23 = nullptr;
    QWidget *TabSheet23_1 = nullptr, *TabSheet23_2 = nullptr;
    QWidget *Painel23_1 = nullptr, *Painel23_2 = nullptr;
    QLabel *Label299 = nullptr, *Label300 = nullptr;
    QPushButton *BitBtn86 = nullptr, *BitBtn87 = nullptr, *BitBtn88 = nullptr, *BitBtn89 = nullptr;
    QLineEdit *Edit11 = nullptr, *Edit12 = nullptr;
    ui::DBGrid *DBGrid42 = nullptr, *DBGrid43 = nullptr;
    QString AnoOutrosAbat;  // the year of page 23

    // Pages 15, 17, 18 and 28.
    ui::DBGrid *DBGrid34 = nullptr, *DBGrid3 = nullptr, *DBGrid6 = nullptr, *DBGrid57 = nullptr;
    QPushButton *BitBtn72 = nullptr, *BitBtn3 = nullptr, *BitBtn11 = nullptr, *BitBtn106 = nullptr;
    QPushButton *Button21 = nullptr, *Button89 = nullptr, *Button95 = nullptr;
    ui::PageControl* PageControlTab18 = nullptr;
    QWidget* TabSheet18_1 = nullptr;
    QString NcmItensMva;  // the NCM text of page 17

    // Pages 13 and 14: one month of total and of partial anticipation, five
    // sub-pages each (calculation, retained or limits, payments,
    // assessments, denunciations).
    struct SubMes {
        QWidget* pagina = nullptr;
        QWidget* cabecalho = nullptr;
        QLabel* titulo = nullptr;
        QPushButton* retorna = nullptr;
        ui::DBGrid* grade = nullptr;
        std::vector<QLabel*> totais;  // value labels of " TOTAIS ", left to right
        QComboBox* anos = nullptr;    // assessments and denunciations only
        QPushButton* imprime = nullptr;
        QPushButton* receitas = nullptr;
    };
    struct PaginaMes {
        ui::PageControl* paginas = nullptr;
        QLabel* topo = nullptr;
        SubMes sub[5];
        std::vector<QRadioButton*> duploClique;  // "Abre Nota", "Retorna Ítem"
        QGroupBox* grupoDuploClique = nullptr;
        QPushButton* exporta = nullptr;
    };
    PaginaMes Pagina13, Pagina14;
    QString AnoMes, MesMes;       // the year and month last asked for
    QString FormaCalcParcMes = QStringLiteral("1");  // of the partial summary explained
    // Grid names as the pages know them.
    ui::DBGrid *DBGrid28 = nullptr, *DBGrid29 = nullptr, *DBGrid30 = nullptr, *DBGrid31 = nullptr,
               *DBGrid32 = nullptr;
    ui::DBGrid *DBGrid28x = nullptr, *DBGrid29x = nullptr, *DBGrid30x = nullptr, *DBGrid31x = nullptr,
               *DBGrid32x = nullptr;
    QComboBox *ComboBox4 = nullptr, *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox7 = nullptr;
    QPushButton *Button83 = nullptr, *Button84 = nullptr;
    QPushButton *Button10 = nullptr, *Button11 = nullptr, *Button12 = nullptr, *Button13 = nullptr;
    QPushButton *Button16 = nullptr, *Button17 = nullptr, *Button19 = nullptr, *Button15 = nullptr;
    // Opens the entry-note editor on a note code (a test puts its own).
    std::function<void(int)> AbreNotaEnt;
    // The report of the assessments (36 total, 45 partial) or denunciations
    // (37, 46) with the year of its page (a test puts its own).
    std::function<void(int relatorio, fb::Query* dados, const QString& ano)> ImprimeDebitos;
    // The company settings window of the revenue codes (a test puts its own).
    std::function<void()> ConfiguraReceitas;

    // Pages 26 and 27: the summaries over the whole period.
    ui::PageControl* PageControlTab26 = nullptr;
    QWidget *TabSheet26_1 = nullptr, *TabSheet26_2 = nullptr, *TabSheet26_3 = nullptr;
    ui::DBGrid *DBGrid52 = nullptr, *DBGrid53 = nullptr;
    QPushButton *BitBtn96 = nullptr, *Button82 = nullptr, *Button85 = nullptr, *BitBtn98 = nullptr,
                *BitBtn101 = nullptr;
    QPushButton *BitBtn97 = nullptr, *Button86 = nullptr, *BitBtn99 = nullptr, *BitBtn100 = nullptr;
    QPushButton *BitBtn102 = nullptr, *BitBtn104 = nullptr, *Button87 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QWidget* Panel79 = nullptr;
    TListaResAntParc ResumoParcial;  // the list the buttons of page 26 walk
    // The options window of the summaries (a test puts its own answers).
    std::function<TBaseOpcRelAnt()> PedeOpcoesParcial;
    std::function<TBaseOpcRelAnt()> PedeOpcoesTotal;
    // The yearly summary report of the dataset (partial when true), and the
    // partial summary list's report (a test puts its own).
    std::function<void(fb::Query*, TBaseOpcRelAnt, bool parcial)> ImprimeResumoAnual;
    std::function<void(const TListaResAntParc&)> ImprimeListaResumoParcial;

    // Page 5.
    AtribuicaoMvaAgrupada* AtribuiMva = nullptr;
    AssociacaoNcmMva* AssocMva = nullptr;
    TesteAgrupamentoNcm* TesteAgrup = nullptr;
    // Pages 22, 24 and 25.
    AssociacaoNcmEntradas* AssocNcmEnt = nullptr;
    DefinicaoAntecipacao* DefineAntec = nullptr;
    // The association the MVA pages loaded last, kept across them.
    TTabAssocNcmMva AssocNcmMvaAtual;

    // Working lists of the texts page.
    QStringList Lista1, Lista2, Lista3;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ConstroiItensAgrupados();
    void ConstroiPorNota();
    void ConstroiProdutos();
    void ConstroiPagamentosTextos();
    void ConstroiServicoDaes();
    void ConstroiTotaisNotas();
    void ConstroiDemonstrativos();
    void ConstroiListas();
    void ConstroiMensais();
    void ConstroiTodoPeriodo();
    void ConstroiAtribuiMva();
    void FamiliasAtribuiMva();
    void ConstroiAgrupamentosNcm();
    void FamiliasAgrupamentosNcm();
    int MostraMes(PaginaMes& p, int sub, const QString& ano, const QString& mes, const char* coluna);
    void ExibeValoresMes(PaginaMes& p, int sub, const QStringList& colunas, bool formatado,
                         const std::function<ui::DataSource*(const QString& ano, const QString& mes)>& abre);
    void ExibeDebitosMes(PaginaMes& p, int sub, bool total, int relatorio,
                         const std::function<ui::DataSource*(const QString& ano, const QString& mes)>& abre);
    void DuploCliqueCalculo(PaginaMes& p);
    void CarregaResumoParcial();
    int Seleciona(ui::DBGrid* grade, const std::function<void()>& preenche);
    void LigaFamilias();

    // Makes the page, and the sub-page when given, active.
    void Mostra(QWidget* pagina, QWidget* subPagina = nullptr);
    // Fills, shows modally and gives the grids back when the loop ends.
    int Exibe(const std::function<void()>& preenche, const std::vector<ui::DBGrid*>& libera = {});
    // The combo's years; the year text selected when the combo holds it.
    void PreencheAnos(QComboBox* combo, const QString& ano);
    void Exporta(const Exportacao& e);
    void MostraLargurasCols(ui::DBGrid* grade);
    void PreencheTotais(ui::DBGrid* grade, const QStringList& nomes, const QStringList& colunas,
                        const std::vector<QLabel*>& rotulos, const std::vector<QLabel*>& valores);
    void ImprimeParcPorNota();
    void ImprimeParcDetermNota();
    void ImprimeTotalPorNota();
    void ImprimeTotalDetermNota();
    void AgrupaProdutos();
};

extern TFrConsultas2* FrConsultas2;

// The window, created on first use.
TFrConsultas2& JanelaConsultas2();
