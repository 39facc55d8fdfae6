#pragma once

// The SINTEGRA import window: imports one chosen file or every file of the
// chosen folders into the SINTEGRA store, shows a file's text, lists the
// imported files by company, year and month with one grid per record type,
// shows the stock movement of records 54, 60R and 74, exports grids to CSV,
// TXT and HTML, empties the store and opens the query builder on its
// database.
//
// Every import runs in the data module's worker thread on an attachment of
// its own (Tdmdbsint::ImportaTxtSintegra); the progress bars and labels are
// fed from queued calls while the window's event loop runs, and "Cancela"
// stops the run before its next line (the file is rolled back) and a folder
// import before its next file. Each file of a folder import is one unit: a
// refused or failed file is listed with its reason and the next one is read.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class Tdmdbsint;
struct ResultadoSintegra;
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrIniImportaSintegra : public QDialog {
    Q_OBJECT
public:
    explicit TFrIniImportaSintegra(QWidget* parent = nullptr);
    ~TFrIniImportaSintegra() override;

    // Refuses while VarDbImpSinte is not ready, opens the store it names,
    // shows the menu and the window modally; returns the modal result.
    int Execute();
    // How Execute shows the window: exec() unless a test puts another
    // showing in its place.
    std::function<int()> MostraModal;

    // Binds every record grid to its list for the file of that key (after
    // giving back what they held) and shows the records page on "reg 10".
    void ExibeRegistrosArquivo(const QString& chave, int origem);
    // The grid of the active record page, and of the active record-60 page;
    // a page without one raises "erro rotina
    // TFrIniImportaSintegra::ObtemGridReg60:\n..." with its index.
    ui::DBGrid* ObtemGridRegistro();
    ui::DBGrid* ObtemGridReg60();

    // The exercise the entry notes are listed for (dd/mm/yyyy): the current
    // service's exercise, or the whole year of VarDbImpSinte when no
    // service is defined.
    static void DatasExercicio(QString& inicio, QString& fim);

    // One line of ListBox2 and of the folder log for an imported file.
    static QString LinhaResultado(const QString& caminho, const ResultadoSintegra& r);
    // The message that ends a single-file import.
    static QString TextoResultado(const ResultadoSintegra& r);

    // ---- handlers (the designer's names) -------------------------------------
    void BitBtn11Click();  // "IMPORTAR DETERMINADO ARQUIVO"
    void BitBtn16Click();  // "IMPORTAR TODOS OS ARQUIVOS DAS PASTAS"
    void BitBtn17Click();  // "CONSULTAS"
    void BitBtn19Click();  // "&Retornar" of the menu: closes
    void Button1Click();   // "<<---"
    void Button2Click();   // "IMPORTA arquivo"
    void Button3Click();   // "VER O TEXTO"
    void BitBtn18Click();  // "&Retornar" of the one-file page
    void BitBtn1Click();   // "&Retornar" of the text page
    void Button5Click();   // "MONTA SQL"
    void Button8Click();   // "SELECIONA EMPRESA / EXERCÍCIO"
    void BitBtn2Click();   // "&Retornar" of the consultations menu
    void DBGrid1DblClick();
    void BitBtn3Click();  // "&Retornar" of the companies
    void DBGrid2DblClick();
    void BitBtn4Click();    // "&Retornar" of the months
    void BitBtn5Click();    // "&Retornar" of the records
    void Button18Click();   // "Exporta Planilha"
    void Button15Click();   // "APURA ESTOQUE"
    void DBGrid10DblClick();
    void BitBtn6Click();    // "&Retornar" of the stock per product
    void BitBtn7Click();    // "&Retornar" of the stock of one product
    void Button4Click();    // "Exporta HTML"
    void Button16Click();   // "Exporta TXT"
    void Button17Click();   // "NOTAS DE ENTRADAS"
    void BitBtn21Click();   // "&Retornar" of the entry notes
    void Button6Click();    // "DEFINE DIRETORIOS DE ORIGEM"
    void Button7Click();    // "Importa pastas"
    void Button9Click();    // "Apaga Dados Atuais"
    void BitBtn20Click();   // "&Retornar" of the folders page
    void ButtonCancelaClick();

    // 1 when the records page was opened from the month list, 0 before.
    int OrigemRegistros = 0;
    // The log file the last folder import wrote.
    QString UltimoLogPastas;

    // ---- widgets -------------------------------------------------------------
    QLabel* Label44 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QPushButton* BitBtn11 = nullptr;
    QPushButton* BitBtn16 = nullptr;
    QPushButton* BitBtn17 = nullptr;
    QPushButton* BitBtn19 = nullptr;

    ui::PageControl* PageControlTab2 = nullptr;
    QWidget* TabSheet2_1 = nullptr;
    QWidget* TabSheet2_2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* BitBtn18 = nullptr;
    QPushButton* ButtonCancela2 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QLabel* Label43 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    QLabel* Panel3 = nullptr;
    ui::PageControl* PageControlTab3 = nullptr;
    QWidget* TabSheet3_1 = nullptr;
    QWidget* TabSheet3_2 = nullptr;
    QWidget* TabSheet3_3 = nullptr;
    QWidget* TabSheet3_4 = nullptr;
    QWidget* TabSheet3_5 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    ui::PageControl* PageControlTab3_2 = nullptr;
    QWidget* TabSheet3_2_1 = nullptr;
    QWidget* TabSheet3_2_2 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;

    QPushButton* BitBtn5 = nullptr;
    QPushButton* Button18 = nullptr;
    ui::PageControl* PageControlTab3_3 = nullptr;
    ui::PageControl* PageControlReg60 = nullptr;
    ui::DBGrid* DBGridTipo10 = nullptr;
    ui::DBGrid* DBGridTipo11 = nullptr;
    ui::DBGrid* DBGridTipo50 = nullptr;
    ui::DBGrid* DBGridTipo51 = nullptr;
    ui::DBGrid* DBGridTipo53 = nullptr;
    ui::DBGrid* DBGridTipo54 = nullptr;
    ui::DBGrid* DBGridTipo55 = nullptr;
    ui::DBGrid* DBGridTipo56 = nullptr;
    ui::DBGrid* DBGridTipo57 = nullptr;
    ui::DBGrid* DBGridTipo60m = nullptr;
    ui::DBGrid* DBGridTipo60a = nullptr;
    ui::DBGrid* DBGridTipo60r = nullptr;
    ui::DBGrid* DBGrid27 = nullptr;
    ui::DBGrid* DBGridTipo61 = nullptr;
    ui::DBGrid* DBGridTipo70 = nullptr;
    ui::DBGrid* DBGridTipo71 = nullptr;
    ui::DBGrid* DBGridTipo74 = nullptr;
    ui::DBGrid* DBGridTipo75 = nullptr;
    ui::DBGrid* DBGridTipo76 = nullptr;
    ui::DBGrid* DBGridTipo77 = nullptr;
    ui::DBGrid* DBGridTipo85 = nullptr;
    ui::DBGrid* DBGridTipo86 = nullptr;
    ui::DBGrid* DBGridTipo90 = nullptr;
    // The consultations that nothing computes yet, visibly disabled.
    std::vector<QPushButton*> BotoesConsultasTeste;

    ui::PageControl* PageControlTab3_4 = nullptr;
    QWidget* TabSheet3_4_1 = nullptr;
    QWidget* TabSheet3_4_2 = nullptr;
    ui::DBGrid* DBGrid10 = nullptr;
    ui::DBGrid* DBGrid11 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button16 = nullptr;

    ui::DBGrid* DBGrid12 = nullptr;
    QPushButton* BitBtn21 = nullptr;

    QGroupBox* GroupBox1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* BitBtn20 = nullptr;
    QPushButton* ButtonCancela = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;

    // One record page: its grid, its panel text and its list (a list of the
    // store's record tables, or the file's raw lines of one type).
    struct PaginaRegistro {
        int indice;
        QString legenda;
        ui::DBGrid* grade;
        QString painel;
        ui::DataSource* (Tdmdbsint::*lista)(const QString&, const QString&);
        const char* tipoBruto;
    };
    const std::vector<PaginaRegistro>& PaginasRegistros() const { return paginas_; }
    const std::vector<PaginaRegistro>& PaginasReg60() const { return paginas60_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void MontaMenu();
    void MontaArquivo();
    void MontaConsultas();
    void MontaRegistros(QWidget* pagina);
    void MontaEstoque(QWidget* pagina);
    void MontaPastas();
    QWidget* CriaPaginaRegistro(const PaginaRegistro& p, QWidget* pai);
    // Every grid bound to a list of the store.
    std::vector<ui::DBGrid*> GradesRegistros() const;
    void LiberaGradesRegistros();
    void Liga(ui::DBGrid* grade, ui::DataSource* fonte);
    // While an import runs, only "Cancela" of its page answers.
    void Importando(bool sim);
    void AtualizaExportaPlanilha();

    std::vector<PaginaRegistro> paginas_;
    std::vector<PaginaRegistro> paginas60_;
    bool importando_ = false;
    QList<QPushButton*> desativados_;
    // While the wait window offers its "Cancela" (a cleanup before the
    // file), the page's own is hidden.
    QMetaObject::Connection cancelaDaEspera_;
    bool cancelaPastas_ = false;
    int linhasLidas_ = 0;
};

// The program's one SINTEGRA import window, made on first use.
extern TFrIniImportaSintegra* FrIniImportaSintegra;
