#pragma once

// The control window: the one window in which the user works on the NF-e XML
// register of the selected company, establishment and period. Its pages are
// switched by code from the buttons of the first page; each page but the
// first has a "&Retornar" that leads back. It opens the control database
// when it starts and closes it when it ends.
//
// Built so far: the first page, the import pages (a folder tree of XML
// files stored in A3_TEXTOXML, each stored file renamed "imp_<name>"), the
// pages of the tax authority's keys, totals and spreadsheets
// (PaginasSefazMiraduto.h) and the file surveys (versions, open test, files
// that are no registrable note).
//
// The typed panels of its pages (a month's quantity, the month and year the
// taken keys move to) ask before their typing is dropped: at the page's
// "&Retornar", Esc, the close box and the main window's close.

#include "common/CadastroPagina.h"
#include "common/TFrDlgDiretorio.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
namespace fb {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}

namespace miraduto {

class PaginaBaixaXmlsMes;
class PaginaConsultasDiversas;
class PaginaDesempenho;
class PaginaChavesPegas;
class PaginaChavesSefaz;
class PaginaPlanilhasSefaz;
class PaginaTotaisSefaz;
class PaginaXmlsRegistrados;
class ImportacaoXmlMiraduto;
class PesquisaXmlMiraduto;
class Tdmmiraduto;

class TFrMiraduto : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrMiraduto(QWidget* parent = nullptr);
    ~TFrMiraduto() override;

    // Caption, title, grid, the control database opened, page 1 shown
    // modally; the database closed when the window closes.
    void Execute();
    void MostraPaginaInicial();
    void FormShow();
    void BitBtn2Click();  // "&Retornar" of page 1
    // Closes the window, or cancels the run going on.
    void reject() override;

    // ------------------------------------------------- the month of page 1
    // The month combo's item (0: none chosen, 1..12 the month).
    int MesSelecionado() const;
    // The selected period's year.
    int AnoSelecionado() const;
    // "mm/yyyy" of the two above.
    QString TextoMesAno() const;
    // The rows of the dataset, which is left on its first row.
    static int QuantidadeRegistros(fb::Query& dataset);

    void Button1Click();    // "ENTRADAS" of " Tabelas  Resumidas "
    void Button5Click();    // "SAÍDAS" of " Tabelas  Resumidas "
    void Button26Click();   // "ENTRADAS" of " Planilhas da Sefaz "
    void Button25Click();   // "SAÍDAS" of " Planilhas da Sefaz "
    void BitBtn17Click();   // "Totais mensais chaves SEFAZ"
    void BitBtn3Click();    // "consultar" of " Consulta Chaves Pegas "
    void BitBtn10Click();   // "Consulta Desempenho do trabalho"
    void Button6Click();    // "Chaves SEFAZ sem XML's"
    void Button7Click();    // "XML's sem chaves SEFAZ"
    void Button3Click();    // "Arquivos Xml's registrados"
    void Button10Click();   // "BAIXAR" of " BAIXAR XML's"

    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button25 = nullptr;
    QPushButton* Button26 = nullptr;
    QPushButton* BitBtn17 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QCheckBox* CheckBox16 = nullptr;  // "Emitidas" of " Consulta Chaves Pegas "
    QPushButton* BitBtn10 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button10 = nullptr;
    QComboBox* ComboBox2 = nullptr;   // the month of " BAIXAR XML's"
    QCheckBox* CheckBox15 = nullptr;  // "Emitidas" of " BAIXAR XML's": the notes received

    PaginaChavesSefaz* Chaves = nullptr;        // TabSheet2
    PaginaChavesPegas* ChavesPegas = nullptr;   // TabSheet3
    PaginaTotaisSefaz* Totais = nullptr;        // TabSheet8
    PaginaPlanilhasSefaz* Planilhas = nullptr;  // TabSheet11
    PaginaXmlsRegistrados* Registrados = nullptr;  // TabSheet6
    PaginaBaixaXmlsMes* BaixaMes = nullptr;        // TabSheet10
    PaginaDesempenho* Desempenho = nullptr;        // TabSheet4
    PaginaConsultasDiversas* Consultas = nullptr;  // TabSheet9

    // ---------------------------------------------------------- the import
    // Fills the stored-notes grid (narrowed by the two boxes) and shows the
    // import pages at their first sub-page.
    void AbreXmlsImportados(const QString& chave);
    void Button11Click();  // "Seleciona para IMPORTAR"
    void Button13Click();  // "Seleciona para EXAMINAR"
    void Button12Click();  // "avancar >>>"
    void Button2Click();   // "Importar"
    void BitBtn6Click();   // "&Retornar" of the first import sub-page
    void BitBtn25Click();  // "&Retornar" of the second import sub-page
    // The import run over the folder list, in a thread and on a connection
    // of its own; "Cancela" stops it before its next file.
    void ImportaXmlsDasPastas();
    // Called with each run before it starts (tests act on it from there).
    std::function<void(ImportacaoXmlMiraduto&)> AoIniciarImportacao;

    // ---------------------------------------------------------- surveys
    // Over the folder list, in a thread of their own, "Cancela" stopping
    // them before the next file; a file that fails is a line of the output.
    void Button9Click();   // "examina versões": Memo1 and Memo3
    void Button21Click();  // "Identirfica versões": ListBox3 on the third sub-page
    void Button14Click();  // "Doc bem formados": Memo1 and Memo3
    void BitBtn8Click();   // "Arquivos XML's de má fornação": Memo2 on its page
    void Memo2DblClick();
    // True when the reader does not accept the file as an NF-e; failures
    // pass on under this routine's name.
    static bool XmlMaFormacao(Tdmmiraduto& leitor, const QString& caminho);
    // The folder last chosen in the folder dialog.
    QString PastaDialogo;
    std::function<void(PesquisaXmlMiraduto&)> AoIniciarPesquisa;
    bool PesquisaInterrompida = false;
    // "<path>: <reason>" of each file that failed in the last run.
    QStringList Falhas;
    // The closing message's line of each file not stored or not renamed.
    QStringList Detalhes;

    // The folder chooser (the folder dialog in the program; tests answer it).
    std::function<bool(const QString& inicio, QString& escolhida)> EscolhePasta;
    // The modal showing (tests put a script in its place).
    std::function<void()> MostraModal;

    int QuantidadeSelecionada = 0;
    QString PastaAtual;
    int Lidos = 0;
    int Processados = 0;

    QLabel* Panel12 = nullptr;  // the service's title
    ui::PageControl* PageControl1 = nullptr;
    ui::PageControl* PageControlTab5 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn11 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn25 = nullptr;
    QPushButton* BtnCancela = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button21 = nullptr;
    QPushButton* BitBtn28 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QPushButton* BitBtn9 = nullptr;
    QPushButton* BtnCancela7 = nullptr;  // "Cancela" of the malformed-files page
    QPlainTextEdit* Memo2 = nullptr;
    QProgressBar* ProgressBar3 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox20 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    ui::DBGrid* DBGrid4 = nullptr;
    QLabel* Panel0 = nullptr;
    QLabel* Panel1 = nullptr;

    // Memo1's and Memo3's double click: the file of the line, after a
    // question, opened with its program.
    void ExibeArquivoDaLinha(QPlainTextEdit* memo);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    QWidget* Pagina(const char* nome);
    void constroiPaginaInicial(QWidget* p);
    void constroiImportacao(QWidget* p);

    ImportacaoXmlMiraduto* importacao_ = nullptr;
    PesquisaXmlMiraduto* pesquisa_ = nullptr;
    // The folders of the survey when not those of the list.
    QStringList ListaPastasPesquisa;
    void constroiMaFormacao(QWidget* p);
    void Pesquisa(QProgressBar* barra, const std::function<void(const QString&)>& inicio,
                  const std::function<void(Tdmmiraduto&, const QString&, const QString&)>& passo,
                  const std::function<void(const QString&)>& falha);
};

extern TFrMiraduto* FrMiraduto;

// The folder dialog of the tool's folder choices, its title naming the tool.
class TFrDlgDiretorioMiraduto : public TFrDlgDiretorio {
public:
    explicit TFrDlgDiretorioMiraduto(QWidget* parent = nullptr);
    bool Execute(const QString& pasta) { return Executa(pasta); }
    QString Diretorio() const { return PastaMostrada(); }
};

extern TFrDlgDiretorioMiraduto* FrDlgDiretorioMiraduto;

}  // namespace miraduto
