#pragma once

// "Sistema de Arquivos", the desktop-table tool: the user gathers Paradox
// (.db) and dBase (.dbf) files in a list; one at a time is the open table,
// held alone (exclusive), whose data, structure, indexes and CriaArquivo
// text the window shows. Around it: the record copy from a second table
// into the open one, the tool's alias list and its project file, the source
// and structure texts, the copies and text exports of listed tables, the
// project made from the list and the migration into Firebird (whose
// connection the window keeps). The window is made once and keeps
// everything from one opening to the next; the file dialogs remember one
// folder per kind of use in [PATH] of the program's settings.

#include "desktop/Table.h"
#include "fb/Database.h"
#include "ui/DataSource.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace ui {
class DBGrid;
class DBNavigator;
}

namespace pranchelo {

class CopiaRegistros;

// A file dialog as the tool prepares it: the filter in the form "text|
// patterns|text|patterns", the first filter chosen, a default extension
// added to a typed name without one, several files chosen at once when
// opening. Runs through the dialog service.
struct DialogoArquivos {
    bool salvar = false;
    QString Title, InitialDir, Filter, DefaultExt, FileName;
    int FilterIndex = 1;
    QStringList Files;
    // The filter in the dialog service's form.
    QString FiltroQt() const;
    bool Execute();
};

class TFrPdxDbase : public QDialog {
    Q_OBJECT
public:
    explicit TFrPdxDbase(QWidget* parent = nullptr);
    ~TFrPdxDbase() override;

    // Brings the "  Tabelas  " page to the front and shows the window
    // modally.
    void Execute();
    std::function<int()> MostraModal;

    // Dialog kinds 0 to 6 and their remembered folders.
    void PreparaDialogoAbrir(int tipo);
    void PreparaDialogoSalvar(int tipo);
    QString LeDiretorioPadrao(int tipo) const;
    void GravaDiretorioPadrao(const QString& caminho, int tipo);

    void LimpaJanela(bool mantemLista);
    void SelecionaArquivos(bool mantem);
    // Makes the file the open table: its index text, CriaArquivo text and
    // structure grid, read before the table opens, then the exclusive open.
    // A failure shows the layer's error and leaves no table open.
    void AbreArquivoTabela(const QString& caminho);
    void AbreArquivoDaLista(const QString& caminho);
    void MostraEstrutura();
    void MostraIndices();
    void CriaTextoCriaArquivo();
    void RetiraArquivosSelecionados();
    void PreparaCopiaRegistros();
    // Saves a .cpp text and a .h text as a source pair named in the save
    // dialog: the include of the header goes into the .cpp text and the
    // guard lines into the .h text, both in the shown texts themselves.
    void SalvaTextoCppH(QPlainTextEdit* cpp, QPlainTextEdit* h);
    // The tool project file.
    void GravaProjeto(const QString& arquivo);
    bool LeProjeto(const QString& arquivo);
    int CompactaGradeAliases();

    // Handlers.
    void FormShow();
    void BtSairClick();
    void BbFecharArquivoClick() { LimpaJanela(false); }
    void BtAbreArquivoClick();
    void BbAbreSelecaoClick();
    void LBoxArquivosDblClick() { BbAbreSelecaoClick(); }
    void BitBtn2Click();
    void BbExcluiSelecionadoClick() { RetiraArquivosSelecionados(); }
    void RGroupSelecionarIndiceClick(int item);
    void BtAbreOrigemClick();
    void BbJoinClick();
    void BtCopiaClick();
    void BtAdicionaClick();
    void BtRecomecaClick() { PreparaCopiaRegistros(); }
    // "Cria Texto" of the CPP files: the TTabelasApp texts of the listed
    // tables and their record classes.
    void CriaTextoTabelasApp();
    void BbSalvaFuncoesClick();
    void BbSalvaTextoCriaClick();
    void BbSalvaTextoClick();
    void BtLembretesClick();
    // The class, creation and structure texts, the copies, the exports and
    // the hand-offs to other windows.
    void BbCriaClasseClick();
    void BbSalvaClasseClick();
    void BitBtn6Click();
    void BtCriaTextoExtruturaClick();
    void BtSalvaTextoExtruturaClick();
    void copiar1Click();
    void BitBtn7Click();
    void BtExportaTxtClick();
    void BbExpTxtClick();
    void BbExportaCriaClasseClick();
    void BitBtn3Click();
    void Button4Click();
    // The migration into Firebird and its command text.
    void BtInterMetaDadosClick();
    void BtGravaTextoCmdInterbClick();
    void BtCriaTabInterbClick();
    void BtCriaBcoDadosInterbClick();
    void BbMigraDadosInterbaseClick();
    void BbSalvaProjetoClick();
    void BbLeProjetoClick();
    void BbAcresAliasClick();
    void BbSubstAliasClick();
    void StringGridAliasesClick();
    void BbExcluiAliasClick();

    desktop::Table Table1;
    desktop::Table TbOrigem;
    ui::DataSource DataSource1{&Table1};
    DialogoArquivos OpenDialog1;
    DialogoArquivos SaveDialog1;
    // The Firebird database the migration works on; it stays connected
    // between operations.
    fb::Database IBDatabase1;
    // Sees each record-copy run before it starts (tests set its hooks).
    std::function<void(CopiaRegistros&)> AoIniciarCopia;

    // Top and bottom bars.
    QPushButton* BtSair = nullptr;
    QPushButton* BbFecharArquivo = nullptr;
    QPushButton* BtAbreArquivo = nullptr;
    QPushButton* BtLembretes = nullptr;
    QPushButton* BbLeProjeto = nullptr;
    QPushButton* BbSalvaProjeto = nullptr;
    QLabel* LabelArquivo = nullptr;
    QLabel* LabelRodape = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TsTabelas = nullptr;
    QWidget* TbDados = nullptr;
    QWidget* TbEstrutura = nullptr;
    QWidget* PgIndices = nullptr;
    QWidget* PgTexto = nullptr;
    QWidget* TsOutros = nullptr;

    // "  Tabelas  ".
    QListWidget* LBoxArquivos = nullptr;
    QRadioButton* RbIrDados = nullptr;
    QRadioButton* RbIrEstrutura = nullptr;
    QPushButton* BbAbreSelecao = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BbExcluiSelecionado = nullptr;
    QPushButton* BbMigraDados = nullptr;
    QPushButton* BbExportaProjeto = nullptr;
    QPushButton* BbExportaClasse = nullptr;
    QPushButton* BbExportaTxt = nullptr;
    QAction* copiar1 = nullptr;
    QProgressBar* ProgressBar3 = nullptr;

    // "TbDados", "TbEstrutura", "PgIndices".
    ui::DBNavigator* DBNavigator1 = nullptr;
    QLineEdit* EdRegistros = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QListWidget* LBoxIndices = nullptr;
    QGroupBox* RGroupSelecionarIndice = nullptr;
    std::vector<QRadioButton*> ItensIndice;

    // "PgTexto".
    QTabWidget* PageControl2 = nullptr;
    QListWidget* LbInf = nullptr;
    QListWidget* LbInfH = nullptr;
    QCheckBox* CheckBox2 = nullptr;  // "Todas as Tabelas"
    QCheckBox* CheckBox1 = nullptr;  // "Adicionar Texto"
    QPushButton* BbCriaClasse = nullptr;
    QPushButton* BbSalvaClasse = nullptr;
    QPlainTextEdit* MemoFuncoes = nullptr;
    QPlainTextEdit* MemoHeader = nullptr;
    QPushButton* BbTextosTodos = nullptr;
    QPushButton* BbSalvaFuncoes = nullptr;
    QPlainTextEdit* MmCriaTabCpp = nullptr;
    QPlainTextEdit* MmCriaTabH = nullptr;
    QPushButton* BbCriaTextoCria = nullptr;
    QPushButton* BbSalvaTextoCria = nullptr;
    QListWidget* ListBox1 = nullptr;  // the CriaArquivo text
    QPushButton* BbSalvaTexto = nullptr;
    QListWidget* LbEstrutura = nullptr;
    QPushButton* BbCriaEstrutura = nullptr;
    QPushButton* BbSalvaEstrutura = nullptr;

    // "  Outros  ": the record copy.
    QLabel* LabelOrigem = nullptr;
    QLabel* LabelDestino = nullptr;
    QListWidget* LbOrigem = nullptr;
    QListWidget* LbDestino = nullptr;
    QPushButton* BbJoin = nullptr;
    QListWidget* LbCampoOrigem = nullptr;
    QListWidget* LbCampoDestino = nullptr;
    QLabel* LabelOperacao = nullptr;
    QProgressBar* ProgressBarCopia = nullptr;
    QPushButton* BtAbreOrigem = nullptr;
    QPushButton* BtCopia = nullptr;
    QPushButton* BtAdiciona = nullptr;
    QPushButton* BtRecomeca = nullptr;
    QPushButton* BtCancelaCopia = nullptr;
    QPushButton* Button4 = nullptr;
    // The aliases.
    QTableWidget* StringGridAliases = nullptr;
    QLineEdit* EdAliasNome = nullptr;
    QLineEdit* EdAliasPath = nullptr;
    QLineEdit* EdDirBase = nullptr;
    QRadioButton* RbBaseRaiz = nullptr;
    QRadioButton* RbBaseAplicacao = nullptr;
    QPushButton* BbAcresAlias = nullptr;
    QPushButton* BbSubstAlias = nullptr;
    QPushButton* BbExcluiAlias = nullptr;
    // "  Interbase  ".
    QCheckBox* CheckBox3 = nullptr;  // "Aspas Nome Tabela"
    QCheckBox* CheckBox4 = nullptr;  // "Comandos Cria Tabela"
    QCheckBox* CheckBox5 = nullptr;  // "Retira aspas simples dados"
    QPushButton* BtInterMetaDados = nullptr;
    QPushButton* BtGravaTextoCmdInterb = nullptr;
    QPushButton* BtCriaTabInterb = nullptr;
    QPushButton* BtCriaBcoDadosInterb = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    // "       Exporta      ".
    QLineEdit* Edit2 = nullptr;  // "Destino"
    QPushButton* BitBtn7 = nullptr;
    QPushButton* BtExportaTxt = nullptr;
    QProgressBar* ProgressBar2 = nullptr;

    // Every way the window closes: its typed pages are asked first, and
    // one that keeps its typing keeps the window open.
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Copia(bool adiciona);
    void MostraArquivoAberto(const QString& caminho);
    void AcrescentaArquivo(const QString& caminho);
    int BasePath() const;
    void DefineLinhaAlias(int linha);
    // The data page holds its table alone: while a routine opens listed
    // files itself, the hold is let go when that table is among them, and the
    // table opens again afterwards.
    void SemExclusividade(const QStringList& arquivos, const std::function<void()>& acao);
    void ReabreTabela();
};

extern TFrPdxDbase* FrPdxDbase;

}  // namespace pranchelo
