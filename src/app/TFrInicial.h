#pragma once

#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class Tdmdbemp_2;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTableWidget;
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}

// Settings of [PARAMETROS], read when the main window is first shown and
// written back by the settings page.
extern QString DriveBancoDados;     // DRIVE
// PermiteAtribuirTodos (PERM_ATRIB_TODOS): audit/TFrAuditoriasIndicacao.h.
extern QString VersaoDb;            // VERSAO_DB
// (DirDadosApp lives in DadosNaPastaAplicacao, records/Geralbrevanton_4.h.)

// SemTitulosRelatorios (reports/RelatoriosComum.h) is set from the audit
// page's "Sem títulos nos relatórios" at each AUDITAR.

// The main window of Brevanton2: one page control whose pages (tabs hidden)
// lead the user from the start page through entering the application, the
// choice of office and acting user, to the menu page and from there to the
// audit page, the settings page and the utility pages.
class TFrInicial : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrInicial(QWidget* parent = nullptr);
    ~TFrInicial() override;

    QStatusBar* StatusBar1() const;
    // Text of status panel 0 (server) or 1 (path).
    QString TextoPainelStatus(int painel) const;

    // ---- operations -----------------------------------------------------------
    void FormShow();
    void FormKeyPress(QChar key);
    // Writes back what ENTRAR loaded; never keeps the program from closing.
    void FormClose();
    void LimpaBarraStatus();
    void Label9Click();

    // Settings page and [PARAMETROS].
    void LeConfiguracoesIni();
    void MostraConfiguracoes();
    void ObtemConfiguracoes();
    void GravaConfiguracoesIni();
    // [SERVIDOR].
    void CarregaServidoresIni();
    void GravaServidorIni();
    const QStringList& Servidores() const { return servidores_; }
    QString ServidorSelecionado() const;

    // Start page.
    void Button21Click();  // ENTRAR
    void Button41Click();  // salvar NOTAS
    void ConfigurarClick();
    void BitBtn8Click();  // &Salva
    void BitBtn9Click();  // &Desiste
    // Office page.
    void Button45Click();  // DEFINIR Órgão
    void Button47Click();  // CONTINUAR
    void BitBtn14Click();  // &Retornar
    // User page.
    void Button46Click();  // DEFINIR USUÁRIO
    void Button48Click();  // CONTINUAR
    void BitBtn12Click();  // &Retornar
    // Menu page.
    void BitBtn11Click();  // &Retornar
    void AuditoriasClick();
    void ManifestacaoClick();
    void Button68Click();  // Etiqueta de CD/DVD
    void Button69Click();  // IMPRIME ETIQUETA
    void Button70Click();  // IMPRIMIR CAPA
    // Other tables page.
    void Button95Click();  // Cadastro de Usuários e Definições de Relatórios
    void Button71Click();  // Calculos Antecipações - Método Unificado: the company databases
    // Company-database pages.
    void Button76Click();  // Abre DB Origem Abaixo para Texte
    void BitBtn17Click();  // &Retornar of the tables page
    // Opens the company database of the path on the second audit connection
    // (through VarDbEmp) and names it on the tables page; an empty path only
    // asks for a line.
    void AbreDbEmpresa(const QString& caminho);
    // Unification pages: the transfer of the existing company databases
    // into the unified database, its tables and views, the test of the
    // origins and the erasing of the gathered data.
    void Button77Click();  // Reune Tabelas para Definição de AT/AP
    void Button78Click();  // Transfere Dados
    void BitBtn18Click();  // &Retornar of the transfer page
    void Button79Click();  // Tabelas no Destino
    void ListBox4DblClick();
    void BitBtn19Click();  // &Retornar of the destination tables page
    void Button84Click();  // Texta DbOrigem
    void BitBtn20Click();  // &Retornar of the origin test page
    void Button87Click();  // Consultas no Transferidos
    void Button86Click();  // NotasEnt
    void Button88Click();  // ItensEnt
    void BitBtn21Click();  // &Retornar of the unified data page
    void Button89Click();  // Apaga Destino
    void Button91Click();  // Calcula Antecipações Unificadas
    // Opens (or reopens) the unified database; false when it could not be
    // opened (the module has reported it).
    bool AbreDbUnif();
    // Opens an origin on the second audit connection (see AbreDbEmpresa).
    void AbreDbOrigem(const QString& caminho);
    // Shows the table chosen in ListBox4 in DBGrid3; nothing without a choice.
    void AbreTabelaDestino(const QString& ordem);
    // Audit page.
    void Button67Click();  // Passa Resumos
    // Fills the three groups of value texts and the grid from the current service.
    void MostraServicoAtual();
    // "DEFINIR empresa / estabelecimento / exercício" and "DEFINIR via OS".
    void Button26Click();
    void Button40Click();
    // AUDITAR: the audit database of the current service opened and
    // prepared (twice, the stores between), the CFOP conversion pairs
    // loaded, the workbench shown; the database closed when it returns. On
    // any failure the wait window goes and the database is closed before the
    // error is raised.
    void Button27Click();
    // "ENTRA em Auditorias": the audit database opened, the workbench's
    // settings entry, the database closed; a failure closes it as AUDITAR's.
    void ButtonEntraAuditoriasClick();
    void LimpaServicoAtual();

    // The page of PageControlTab8 shown now (its object name), or
    // PageControl1's when another page of it is shown.
    QString PaginaAtual() const;
    QString NomeArquivoNotas() const { return arquivoNotas_; }

    // ---- what the office and user pages pick from -------------------------------
    // The office register as a picker (returns an office that is not Ok when
    // the user cancels) and the user register as a picker; by default the
    // pickers of the application register window (FrCadastrosApl). Without
    // them "DEFINIR Órgão", "DEFINIR USUÁRIO" and the user register of the
    // other-tables page are disabled.
    void DefineSeletores(std::function<TInfOrgao()> orgao, std::function<TInfUsuario()> usuario);
    // Ends the program without the closing steps (answering No to the
    // version question); in the program, quits the message loop.
    std::function<void()> EncerraAplicacao;
    // True once ENTRAR loaded the parameter lists of the current service:
    // only then does closing write them back.
    bool ParametrosCarregados() const { return parametrosCarregados_; }

    // ---- controls (the designer's names) ---------------------------------------
    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet8 = nullptr;
    ui::PageControl* PageControlTab8 = nullptr;
    QWidget *TabSheet8_1 = nullptr, *TabSheet8_2 = nullptr, *TabSheet8_3 = nullptr, *TabSheet8_4 = nullptr,
            *TabSheet8_5 = nullptr, *TabSheet8_6 = nullptr, *TabSheet8_7 = nullptr, *TabSheet8_8 = nullptr;
    QLabel* Label9 = nullptr;   // site
    QLabel* Label31 = nullptr;  // version
    // Start page.
    QPlainTextEdit* Memo2 = nullptr;
    QWidget* PainelNotas = nullptr;  // the notes pad, its caption and "salvar NOTAS"
    QPushButton *Button21 = nullptr, *Button41 = nullptr, *ButtonConfigurar = nullptr, *ButtonSair = nullptr;
    // Office page.
    QTableWidget* StringGrid4 = nullptr;
    QPushButton *Button45 = nullptr, *Button47 = nullptr, *BitBtn14 = nullptr;
    // User page.
    QTableWidget* StringGrid5 = nullptr;
    QPushButton *Button46 = nullptr, *Button48 = nullptr, *BitBtn12 = nullptr;
    // Menu page: the office and the user chosen.
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label18 = nullptr,
           *Label19 = nullptr, *Label20 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr;
    QPushButton *ButtonVistorias = nullptr, *ButtonOrdensServico = nullptr, *ButtonGerencia = nullptr,
                *ButtonAuditorias = nullptr, *ButtonIntimacoes = nullptr, *ButtonOutrasTabelas = nullptr,
                *Button18 = nullptr, *ButtonManifestacao = nullptr, *ButtonDespacho = nullptr,
                *ButtonAcoesFiscais = nullptr, *ButtonConfigApl = nullptr, *Button71 = nullptr,
                *ButtonMontaSql = nullptr, *Button68 = nullptr, *BitBtn11 = nullptr;
    // "INTIMAÇÕES 2": the intimation for audit.
    QPushButton* ButtonIntimacoes2 = nullptr;
    // Audit page.
    QLabel *LabelEmpCodigo = nullptr, *LabelEmpNome = nullptr, *LabelEmpFantasia = nullptr;
    QLabel *LabelEstCodigo = nullptr, *LabelEstDescricao = nullptr, *LabelEstEndereco = nullptr,
           *LabelEstCnpj = nullptr, *LabelEstInscricao = nullptr;
    QLabel *LabelExeCodigo = nullptr, *LabelExeDescricao = nullptr, *LabelExeInicio = nullptr,
           *LabelExeFim = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton *Button26 = nullptr, *Button40 = nullptr, *Button27 = nullptr, *Button67 = nullptr,
                *BitBtn10 = nullptr, *ButtonEntraAuditorias = nullptr;
    // The audit database's maintenance window.
    QPushButton* ButtonGerenciaEmp = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    // Settings page.
    QLineEdit* Edit2 = nullptr;
    QCheckBox *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QPushButton *BitBtn8 = nullptr, *BitBtn9 = nullptr;
    // Other tables page.
    QList<QPushButton*> LancadoresOutrasTabelas;
    QPushButton *Button95 = nullptr, *BitBtnRetornarOutras = nullptr;
    // CD/DVD label page.
    QLineEdit *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;
    QPushButton *Button69 = nullptr, *Button70 = nullptr, *BitBtn22 = nullptr;
    // Company-database pages (TabSheet7 of PageControl1).
    QWidget* TabSheet7 = nullptr;
    ui::PageControl* PageControlTab7 = nullptr;
    QWidget *TabSheet7_1 = nullptr, *TabSheet7_2 = nullptr;
    ui::PageControl* PageControl7_1 = nullptr;
    QWidget *TabSheet7_1_1 = nullptr, *TabSheet7_1_2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton *Button76 = nullptr, *Button77 = nullptr, *BitBtn16 = nullptr;
    QLabel *Label22 = nullptr, *Label25 = nullptr;
    QList<QPushButton*> BotoesTabelasEmpresa;  // Notas Entradas ... Cad.Emit-Dest
    ui::DBGrid* DBGrid2 = nullptr;
    QPushButton* BitBtn17 = nullptr;
    // Calcula Antecipações Unificadas (on TabSheet7_1_2).
    QPushButton* Button91 = nullptr;
    // Transfer page.
    QWidget *TabSheet7_3 = nullptr, *TabSheet7_4 = nullptr, *TabSheet7_5 = nullptr, *TabSheet7_6 = nullptr;
    QListWidget *ListBox2 = nullptr, *ListBox3 = nullptr;
    QProgressBar *ProgressBar1 = nullptr, *ProgressBar2 = nullptr;
    QPushButton *Button78 = nullptr, *Button79 = nullptr, *Button84 = nullptr, *Button87 = nullptr,
                *Button89 = nullptr, *BitBtn18 = nullptr;
    // Destination tables page.
    QListWidget* ListBox4 = nullptr;
    ui::DBGrid* DBGrid3 = nullptr;
    QPushButton* BitBtn19 = nullptr;
    // Origin test page: the origin files and the buttons NotasEnt ... Dados Empresa.
    QListWidget* ListBox5 = nullptr;
    QList<QPushButton*> BotoesTesteOrigem;
    ui::DBGrid* DBGrid4 = nullptr;
    QPushButton* BitBtn20 = nullptr;
    // Unified data page.
    QPushButton *Button86 = nullptr, *Button88 = nullptr, *BitBtn21 = nullptr;
    ui::DBGrid* DBGrid5 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void constroiPaginaInicial();
    void constroiPaginaOrgao();
    void constroiPaginaUsuario();
    void constroiPaginaMenu();
    void constroiPaginaAuditoria();
    void constroiPaginaConfiguracoes();
    void constroiPaginaOutrasTabelas();
    void constroiPaginaEtiqueta();
    void constroiPaginasBancosEmpresas();
    void constroiPaginasUnificacao();
    void MostraTabelaOrigem(const std::function<ui::DataSource*(Tdmdbemp_2&)>& consulta);
    void MostraDadosUnificados(const std::function<ui::DataSource*()>& consulta);
    void registraTransferencia(const QString& linha);
    void mostraPaginaBancos(QWidget* pagina);
    void MostraTabelaEmpresa(const QString& titulo, const std::function<ui::DataSource*(Tdmdbemp_2&)>& consulta);
    void mostraPagina(QWidget* pagina, QWidget* foco);
    // Runs a handler of a button; a failure goes to the standard error box.
    void protege(const std::function<void()>& handler);
    void atualizaSeletores();
    void carregaParametrosServico();
    void verificaVersao();
    // The notes file into the pad: whole and editable, or shown in part,
    // read-only, with motivoNotas_ saying why, and never written back.
    void LeNotas();

    QLabel* painel0_ = nullptr;
    QLabel* painel1_ = nullptr;
    QStringList lista1_, lista2_, lista3_;
    QString arquivoNotas_;
    QString motivoNotas_;
    // How the notes file was written, for "salvar NOTAS" to write it back
    // the same way: its encoding, its line end, and whether its last line
    // had one. A new file is in the Windows code page, in CR LF.
    int codificacaoNotas_ = 0;
    QString fimLinhaNotas_ = QStringLiteral("\r\n");
    bool ultimaComFimNotas_ = true;
    QStringList servidores_;
    int servidorAtual_ = -1;
    bool donoIni_ = false;
    bool mostrada_ = false;
    bool parametrosCarregados_ = false;
    bool encerrarSemGravar_ = false;
    std::function<TInfOrgao()> selecionaOrgao_;
    std::function<TInfUsuario()> selecionaUsuario_;
};

// The one main window of the program.
extern TFrInicial* FrInicial;
