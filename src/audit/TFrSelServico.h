#pragma once

#include "records/TInfServico.h"

#include "common/CadastroPagina.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class Tdmarquivosapl;
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}

// The audit selection window: the choice of company, establishment and
// exercise that becomes the current service, either from the list of audited
// companies (pages 1 to 4) or from an imported service order (pages 8_1 to
// 8_5), and the restore of the last selection from the settings file.
//
// The pages are states: the user moves only through double-clicks and the
// page buttons (every tab is hidden). The current service changes only when
// a choice is confirmed outside a SelecionaServico run, and only once the
// choice's folders exist; the settings file is written by the entry
// operations after a confirmation.
class TFrSelServico : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrSelServico(QWidget* parent = nullptr);
    ~TFrSelServico() override;

    // ------------------------------------------------------------ entries
    // The choice from the list of companies; true when confirmed (the current
    // service holds it and the settings file has been written).
    bool Execute();
    // The same choice starting from an imported service order.
    bool ExecutaViaOs();
    // A copy of the confirmed choice; a freshly constructed record (not
    // valid) when the window was left otherwise. The current service, its
    // folders and the settings file stay as they are.
    TInfServico SelecionaServico();

    // How the window is shown modally by the entries: exec() unless a test
    // puts another showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    // Rebuilds the current service from [EMPRESA], [ESTABELECIMENTO] and
    // [EXERCICIO] of the settings file and the registers AUD_01_EMPRESA,
    // AUD_02_ESTAB and AUD_03_PERIODO of the application database; true when
    // all of it was found. A database failure is raised as
    // "ERRO TFrSelServico::RestauraObjetoServico\n" + message.
    bool RestauraObjetoServico();
    bool RestauraEmpresa();
    bool RestauraEstab();
    bool RestauraExercicio();

    // The query module the window reads through (dmarquivosapl unless set).
    void AtribuiModuloConsultas(Tdmarquivosapl* modulo) { consultas_ = modulo; }

    // ------------------------------------------------- window operations
    void IniciaSelecao();
    void MostraEmpresas(const QString& ordem);
    void MostraEstabelecimentos(const QString& codEmpresa);
    void MostraExercicios(const QString& codEstab, const QString& ordem);
    // Taxpayers of the imported service orders (all of them for an empty
    // number) on page 5.
    void MostraContribOs(const QString& numOs, const QString& ordem);
    // The ZUF taxpayers whose registration is in the comma-separated list,
    // on page 6_2.
    void MostraZufSelecionados(const QString& inscricoes, const QString& ordem);
    void MostraGruposAuditorias(const QString& ordem);
    // Members of the group opened on page 9_2, with the companies of the
    // audited-company register or of the newer company register.
    void MostraEmpresasGrupo(const QString& ordem);
    void MostraEmpresasGrupoApl(const QString& ordem);

    // ------------------------------------------------------------ handlers
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int coluna);
    void DBGrid2DblClick();
    void DBGrid3DblClick();
    void BitBtn6Click();
    void Button17Click();
    void Button16Click();
    void Button15Click();
    void Button19Click();
    void DBGrid7DblClick();
    void DBGrid8DblClick();
    void DBGrid9DblClick();
    void DBGrid10DblClick();
    void BitBtn9Click();
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn14Click();
    void BitBtn15Click();
    void BitBtn16Click();
    void FormActivate();

    // Edit panels of the three registers (companies, establishments,
    // exercises): "&Adiciona", "Altera", "Exclui", "&Salva", "&Desiste".
    void Button21Click();
    void Button22Click();
    void Button23Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void Button24Click();
    void Button25Click();
    void Button26Click();
    void BitBtn5Click();
    void BitBtn7Click();
    void Button27Click();
    void Button28Click();
    void Button29Click();
    void BitBtn25Click();
    void BitBtn26Click();
    // The company's state-registration field: digits and the editing keys
    // pass; any other key is dropped (tecla cleared) with "digite apenas
    // números".
    void Edit4KeyPress(QChar& tecla);

    // Companies taken over from imported service orders (page 5) and from
    // the ZUF taxpayer register (pages 6_1 and 6_2). Every selected
    // taxpayer is checked before anything is written; then all of them are
    // written in one unit of work. A company already there, or a taxpayer
    // selected twice, is counted and skipped; a company with the same key
    // and another registration is named and skipped.
    void Button10Click();
    void DBGrid6DblClick();
    void DBGrid6TitleClick(int coluna);
    void Button3Click();
    void BitBtn3Click();
    void Button11Click();
    void Button1Click();
    void BitBtn28Click();
    void BitBtn8Click();
    void Button38Click();
    void TransportaEmpresasZuf(int anoInicial, int anoFinal);
    // Add the commands of the exercises of one establishment to the
    // takeover in hand: one per year of the period, or of one year.
    void IncluiExerciciosPeriodoOs(const QString& codEstab, const QString& inicio, const QString& fim);
    void IncluiExercicioAno(const QString& codEstab, const QString& ano);

    // The company file (one company with its establishments and exercises)
    // and the list exports.
    void Button8Click();
    void ExportaEmpresaTxt(const QString& codigo);
    void Button9Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button35Click();

    // Audit groups (page 9_1) and the companies of a group (page 9_2).
    void Button12Click();
    void BitBtn18Click();
    void Button13Click();
    void Button14Click();
    void Button18Click();
    void Button20Click();
    void EditaDados_OpGrAudit();
    void BitBtn22Click();
    void BitBtn23Click();
    void DBGrid11DblClick();
    void BitBtn17Click();
    void Button30Click();
    void Button31Click();
    void Button32Click();
    void Button33Click();
    // "<<<": the audited-company picker; a code chosen goes into "CODIGO EMPRESA AUDITAR".
    void Button34Click();
    void EditaDados_OpGrAudEmp();
    void BitBtn24Click();
    void BitBtn27Click();
    void DBGrid14DblClick();
    // What the two panels need before a write: a description for a group, a
    // group and a company for a membership (raise naming the field).
    void ConsisteDados_OpGrAudit();
    void ConsisteDados_OpGrAudEmp();

    // ------------------------------------------------------------- state
    TInfServico ServicoEscolhido;
    bool ModoSelecao = false;
    // Pending operations of the company, establishment and exercise panels.
    int OpEmpresa = 0;
    int OpEstab = 0;
    int OpExercicio = 0;
    // Pending operations of the group and membership panels.
    int OpGrAudit = 0;
    int OpGrAudEmp = 0;
    // Working lists of the takeovers: the commands in hand (Lista1), the
    // taxpayer each one comes from (Lista2) and the taxpayer in hand (Lista3).
    QStringList Lista1, Lista2, Lista3;

    // ---------------------------------------------------------- controls
    ui::PageControl* PageControl1 = nullptr;
    ui::PageControl* PageControlTab8 = nullptr;
    ui::PageControl* PageControlTab8_2 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    QWidget *TabSheet8 = nullptr, *TabSheet8_1 = nullptr, *TabSheet8_2 = nullptr, *TabSheet8_3 = nullptr,
            *TabSheet8_4 = nullptr, *TabSheet8_5 = nullptr;
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr;
    ui::DBGrid *DBGrid7 = nullptr, *DBGrid8 = nullptr, *DBGrid9 = nullptr, *DBGrid10 = nullptr, *DBGrid12 = nullptr,
               *DBGrid13 = nullptr;
    QPushButton *Button17 = nullptr, *Button16 = nullptr, *Button15 = nullptr, *Button19 = nullptr;
    QPushButton *BitBtn6 = nullptr, *Button2 = nullptr, *Button36 = nullptr;
    QPushButton *BitBtn9 = nullptr, *BitBtn12 = nullptr, *BitBtn13 = nullptr, *BitBtn14 = nullptr,
                *BitBtn15 = nullptr, *BitBtn16 = nullptr;
    // Page 2: the chosen company.
    QLabel *LabelEmpCodigo2 = nullptr, *LabelEmpNome2 = nullptr, *LabelEmpFantasia2 = nullptr;
    // Page 3: the chosen company and establishment.
    QLabel *LabelEmpCodigo3 = nullptr, *LabelEmpNome3 = nullptr, *LabelEmpFantasia3 = nullptr;
    QLabel *LabelEstCodigo3 = nullptr, *LabelEstNome3 = nullptr, *LabelEstEndereco3 = nullptr,
           *LabelEstCnpj3 = nullptr, *LabelEstInscricao3 = nullptr;
    // Page 4: the whole choice.
    QLabel *LabelEmpCodigo4 = nullptr, *LabelEmpNome4 = nullptr, *LabelEmpFantasia4 = nullptr;
    QLabel *LabelEstCodigo4 = nullptr, *LabelEstNome4 = nullptr, *LabelEstEndereco4 = nullptr,
           *LabelEstCnpj4 = nullptr, *LabelEstInscricao4 = nullptr;
    QLabel *LabelExeCodigo4 = nullptr, *LabelExeDescricao4 = nullptr, *LabelExeInicio4 = nullptr,
           *LabelExeFim4 = nullptr;
    // Page 8_2: the chosen service order.
    QLabel *LabelOsCodigoImp = nullptr, *LabelOsData = nullptr, *LabelOsNumero = nullptr, *LabelOsInicio = nullptr,
           *LabelOsFim = nullptr, *LabelOsCampo1 = nullptr, *LabelOsCampo2 = nullptr;
    QTableWidget* StringGrid3 = nullptr;
    // The edit panels.
    QGroupBox *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
    QLabel *LabelOpEmpresa = nullptr, *LabelOpEstab = nullptr, *LabelOpExercicio = nullptr, *Label26 = nullptr;
    QPushButton *Button21 = nullptr, *Button22 = nullptr, *Button23 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    QPushButton *Button24 = nullptr, *Button25 = nullptr, *Button26 = nullptr, *BitBtn5 = nullptr, *BitBtn7 = nullptr;
    QPushButton *Button27 = nullptr, *Button28 = nullptr, *Button29 = nullptr, *BitBtn25 = nullptr,
                *BitBtn26 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QLineEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr,
              *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit17 = nullptr,
              *Edit18 = nullptr;
    QLineEdit *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // Company page: takeovers, company file, list exports, groups.
    QPushButton *Button10 = nullptr, *Button11 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button4 = nullptr,
                *Button35 = nullptr, *Button12 = nullptr, *Button5 = nullptr, *Button6 = nullptr;
    // Pages 5 and 6.
    ui::PageControl *PageControlTab5 = nullptr, *PageControlTab6 = nullptr, *PageControlTab9 = nullptr;
    QWidget *TabSheet5 = nullptr, *TabSheet5_1 = nullptr, *TabSheet6 = nullptr, *TabSheet6_1 = nullptr,
            *TabSheet6_2 = nullptr;
    ui::DBGrid *DBGrid6 = nullptr, *DBGrid5 = nullptr, *DBGrid15 = nullptr;
    QPushButton *BitBtn3 = nullptr, *Button3 = nullptr, *BitBtn8 = nullptr, *Button1 = nullptr, *Button38 = nullptr,
                *BitBtn28 = nullptr;
    QLineEdit *Edit35 = nullptr, *Edit36 = nullptr;
    // Page 9.
    QWidget *TabSheet9 = nullptr, *TabSheet9_1 = nullptr, *TabSheet9_2 = nullptr;
    ui::DBGrid *DBGrid11 = nullptr, *DBGrid14 = nullptr;
    QPushButton *BitBtn18 = nullptr, *Button13 = nullptr, *Button14 = nullptr, *Button18 = nullptr,
                *Button20 = nullptr, *BitBtn22 = nullptr, *BitBtn23 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QGroupBox *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    QLabel *Label48 = nullptr, *Label53 = nullptr;
    QLineEdit *Edit26 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr;
    QLabel *LabelGrCodigo = nullptr, *LabelGrDescricao = nullptr, *LabelGrObs = nullptr;
    QPushButton *BitBtn17 = nullptr, *Button30 = nullptr, *Button31 = nullptr, *Button32 = nullptr,
                *Button33 = nullptr, *Button34 = nullptr, *BitBtn24 = nullptr, *BitBtn27 = nullptr;
    QLineEdit *Edit30 = nullptr, *Edit31 = nullptr, *Edit32 = nullptr, *Edit33 = nullptr, *Edit34 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Tdmarquivosapl& consultas() const;
    // Gives the grid's pooled query back and binds it to the listing.
    void Liga(ui::DBGrid* grade, ui::DataSource* ds, int larguraMaxima);
    void Libera(std::initializer_list<ui::DBGrid*> grades);
    int Mostra();
    void ConstroiPaineis();
    void ConstroiTransportes();
    void ConstroiGrupos();
    // Writes the takeover in hand (Lista1, with the taxpayers in Lista2) in
    // one unit of work, shows the summary and goes back to the companies.
    void ConcluiTransporte(int jaTransportadas, int transportadas, const QStringList& ignoradas);
    // The list export of a grid through a save dialog.
    void ExportaLista(ui::DBGrid* grade, const QString& pasta, const QString& nome, const QString& filtro, bool csv);
    QGroupBox* NovoPainel(QWidget* pagina, const char* nome, QLabel*& titulo, QPushButton*& salva,
                          const char* nomeSalva, QPushButton*& desiste, const char* nomeDesiste, QGridLayout*& campos);
    void AbreEmpresa(int op);
    void AbreEstab(int op);
    void AbreExercicio(int op);
    // The key a panel was opened with as an SQL integer; "nenhum registro
    // selecionado" when there was no row.
    QString ChaveAberta(const QString& chave) const;

    // Keys taken when a panel opens: the row it alters or deletes, and the
    // company or establishment a new row belongs to.
    QString chaveEmpresa_, chaveEstab_, chaveExercicio_, empresaDoEstab_, estabDoExercicio_;

    Tdmarquivosapl* consultas_ = nullptr;
};

// Created with the other windows at start-up.
extern TFrSelServico* FrSelServico;
