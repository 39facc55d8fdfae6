#pragma once

// The main window of Miraduto: it owns the program's settings file
// (Miraduto.cfg), lets the user choose the database host and open the
// control database, shows the company, establishment and period selected and
// leads to every activity. Its pages are switched by code only: the host
// page first, then the activities page and the tool pages reached from it.
//
// The windows an activity leads to register themselves here when the
// program starts (see Ligacoes); a button whose window is not registered is
// shown disabled.

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
namespace fb {
class Query;
}
namespace ini {
class IniFile;
}
namespace ui {
class DBGrid;
class PageControl;
}

namespace miraduto {

class Tdmdb;

// "Miraduto.cfg" in the program folder.
QString NomeArquivoIniMiraduto();

class TFrInicialMiraduto : public QMainWindow {
    Q_OBJECT
public:
    // What the activities reach beyond this window; each is set by the
    // module that provides it when the program starts, and an empty one
    // leaves its button disabled.
    struct Ligacoes {
        // Points the NF-e XML store at the control database just opened.
        std::function<void(Tdmdb&)> ApontaArmazem;
        // Restores the last selection from the settings; true when whole.
        std::function<bool()> RestauraObjetoServico;
        // The selection window; true when the user confirmed a selection
        // (which it saves to the settings).
        std::function<bool()> SelecionaServico;
        // Shows the current selection in the grid.
        std::function<void(QTableWidget*)> MostraEmGrade;
        // Whether the current selection has a company.
        std::function<bool()> TemEmpresa;
        // The control window's entry (reopens the database, shows the window
        // modally, closes the database when it returns).
        std::function<void()> ControlaXmls;
        // The maintenance window's entry.
        std::function<void()> AjustaDb;
        // The consultations page; the folder import page; the download page;
        // the XML type survey page; the prefix-removal page.
        std::function<void()> Consultas;
        std::function<void()> BaixaTodosXmls;
        std::function<void()> TiposArquivosXmls;
    };

    explicit TFrInicialMiraduto(QWidget* parent = nullptr);
    ~TFrInicialMiraduto() override;

    // Sets what the activities reach and enables their buttons.
    void Liga(const Ligacoes& l);
    Ligacoes& ligacoes() { return ligacoes_; }

    // Handlers (the button each serves is named beside it).
    void FormShow();
    void FormKeyPress(QChar key);
    void Button4Click();   // "Abre"
    void Button12Click();  // "Define Contribuinte"
    void Button6Click();   // "Controla XMLs"
    void Button1Click();   // "Ajusta db"
    void Button2Click();   // "Tipos arquivos XMLs"
    void BitBtn1Click();   // "&Retornar" of the XML type survey and download pages
    void BitBtn3Click();   // "&Retornar" of the folder import and prefix-removal pages
    void Button15Click();  // "Retira "imp_" do nome do arq"
    void Button11Click();  // "Importa XML´s da pasta"
    void BitBtn5Click();   // "Seleciona Pastas Origens" of the folder import page
    void BitBtn4Click();   // "avança >>"
    void Button13Click();  // "Importar"
    void BitBtn25Click();  // "&Retornar" of the folder import's second sub-page
    void Button14Click();  // "Abre consulta"
    void BitBtn8Click();   // "Seleciona Pastas Origens" of the prefix-removal page
    void BitBtn7Click();   // "Renomeia"

    // The folder dialog at inicio; the chosen folder and, depth first, every
    // folder below it added to lista; the number of "*.xml" files of the
    // tree (0 when the dialog is cancelled). The caller empties the list.
    int SelecionaPastas(const QString& inicio, QListWidget* lista);
    // The folder chooser (the folder dialog in the program; tests answer it).
    std::function<bool(const QString& inicio, QString& escolhida)> EscolhePasta;
    // The folder last chosen in the folder dialog.
    QString PastaEscolhida;
    void FormClose();

    // The query of the folder import, on the control database's connection.
    fb::Query& qr();
    // The work lists of the XML type survey.
    QStringList Lista1, Lista2;

    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet6 = nullptr;
    QWidget* TabSheet7 = nullptr;
    ui::PageControl* PageControlTab5 = nullptr;
    ui::PageControl* PageControlTab7 = nullptr;
    ui::PageControl* PageControlTab7_2 = nullptr;

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button4 = nullptr;

    QGroupBox* GroupBox2 = nullptr;
    QPushButton* Button16 = nullptr;  // "Consultas ao Banco de Dados"
    QPushButton* Button6 = nullptr;   // "Controla XMLs"
    QPushButton* Button11 = nullptr;  // "Importa XML´s da pasta"
    QPushButton* Button9 = nullptr;   // "Baixa todos os xmls"
    QPushButton* Button2 = nullptr;   // "Tipos arquivos XMLs"
    QPushButton* Button15 = nullptr;  // "Retira "imp_" do nome do arq"
    QPushButton* Button1 = nullptr;   // "Ajusta db"
    QGroupBox* GroupBox3 = nullptr;
    QTableWidget* StringGrid2 = nullptr;
    QPushButton* Button12 = nullptr;  // "Define Contribuinte"

    // The folder import page: the chosen tree and the folders the last run
    // went through; the counts, progress, the two views.
    int QuantidadeCalculada = 0;
    QPushButton* BitBtn3 = nullptr;   // "&Retornar"
    QPushButton* BitBtn5 = nullptr;   // "Seleciona Pastas Origens"
    QPushButton* BitBtn4 = nullptr;   // "avança >>"
    QPushButton* Button13 = nullptr;  // "Importar"
    QPushButton* BitBtn25 = nullptr;  // "&Retornar"
    QPushButton* BtnCancela = nullptr;  // "Cancela", shown while the import runs
    QListWidget* ListBox2 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label23 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPushButton* Button14 = nullptr;  // "Abre consulta"
    ui::DBGrid* DBGrid3 = nullptr;    // every stored text, on demand

    // The prefix-removal page: the chosen tree, the files of its root.
    QPushButton* BitBtn6 = nullptr;  // "&Retornar"
    QPushButton* BitBtn8 = nullptr;  // "Seleciona Pastas Origens"
    QPushButton* BitBtn7 = nullptr;  // "Renomeia"
    QListWidget* ListBox4 = nullptr;
    QListWidget* ListBox5 = nullptr;

    QLabel* Panel0 = nullptr;  // status bar: host
    QLabel* Panel1 = nullptr;  // status bar: database path

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void constroiPaginaHost();
    void constroiPaginaAtividades();
    void constroiPaginaRetiraImp();
    void constroiPaginaImportacao();
    void atualizaBotoes();
    void protege(const std::function<void()>& handler);

    std::unique_ptr<ini::IniFile> ini_;
    std::unique_ptr<fb::Query> qr_;
    Ligacoes ligacoes_;
};

extern TFrInicialMiraduto* FrInicialMiraduto;

}  // namespace miraduto
