#pragma once

// The NF-e XML import window: reads whole folders of XML files into the
// store of the current audit as named import batches, and leads to the pages
// over what was imported. One page control with hidden tabs; every page is
// reached by a button and left by its "&Retornar", which Esc presses.
//
// Other files add their pages to this window through the small public frame
// below: AdicionaPagina puts a page (tab hidden) into the page control,
// LigaBotaoPrincipal enables a main-page button and connects it, and
// DefineRetornar makes a button the Esc button of the page it sits on. The
// main-page buttons whose pages are not part of this file stay disabled
// until another file connects them.

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "imports/nfe/ImportacaoPastasXml.h"

class QGroupBox;
class RotuloCaminho;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QPlainTextEdit;
class QStatusBar;
class QTableWidget;
namespace fb {
class Query;
}
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

// "leiauteNFe_v2.00.xml", the NF-e layout in the program folder.
QString NomeArquivoSchemaNfe();
// One value of the store's settings file "DllXmlNfeIni.txt".
QString LeIniXml(const QString& secao, const QString& chave, const QString& padrao);
void GravaIniXml(const QString& secao, const QString& chave, const QString& valor);
// Appends to the list every folder it does not hold yet (letter case
// ignored), in order.
void AcrescentaPastas(QListWidget* lista, const QStringList& pastas);

class TFrIniDllXmlNfe2 : public QDialog {
    Q_OBJECT
public:
    explicit TFrIniDllXmlNfe2(QWidget* parent = nullptr);
    ~TFrIniDllXmlNfe2() override;

    // Refuses while the store's connection settings are incomplete ("ERRO
    // ROTINA TFrIniDllXmlNfe2::Execute" ...). Opens the store; when it does
    // not open (the store has shown why) the window is not shown. Otherwise
    // shows the window modally on the main page and closes the store when
    // it returns.
    void Execute();
    // What Execute does before the modal show: heading, caption, status bar
    // and main page. False when the store did not open.
    bool Prepara();

    // ------------------------------------------------ frame for other pages
    ui::PageControl* Paginas() const { return PageControl1; }
    // Adds a page with its tab hidden; returns its position.
    int AdicionaPagina(QWidget* pagina, const QString& titulo);
    // Shows a page of the page control (tabs stay hidden).
    void MostraPagina(QWidget* pagina);
    void MostraPaginaPrincipal();
    // The main-page button of that object name ("Button10"); nullptr when
    // the page has none.
    QPushButton* BotaoPrincipal(const QString& nome) const;
    // Enables the main-page button and makes acao its handler.
    void LigaBotaoPrincipal(const QString& nome, std::function<void()> acao);
    // The button becomes the Esc button of the page it sits on: Esc presses
    // the "&Retornar" of the page shown (of the innermost sub-page shown).
    void DefineRetornar(QPushButton* botao);
    // Esc: presses the visible "&Retornar" of the page shown; nothing when it
    // is hidden (during a run).
    void FormKeyPress(QChar tecla);

    // ------------------------------------------------------------ main page
    void Button3Click();    // "Importa XML´s (pasta)"
    void Button5Click();    // "Importa XML´s (um)"
    void Button2Click();    // "Monta campos xml icms"
    // "ver schema NF'e": asks, then opens the layout file of the program
    // folder; a missing file is named in a message.
    void MostraSchemaNfe();
    void BitBtn20Click();   // "&Retornar": closes the window

    // ----------------------------------------------------------- import page
    // "SELECIONA E PASTA": the folder chosen and every readable subfolder
    // below it become the list of folders to import, in place of what an
    // earlier choice listed; the folder is kept in the settings file.
    void Button1Click();
    // "IMPORTAR ...": checks description and folders, asks, runs, and ends
    // on the summary page.
    void Button8Click();
    // "Cancela": the run stops before its next file.
    void Button7Click();
    void ImportaXmls();
    // The run over the folders, in a thread of its own; the window follows
    // it and ends on the summary page, however the run ended.
    void ImportaPastas(const QStringList& pastas);
    // "Resultados" under the program folder, created when missing.
    QString PreparaPastaResultados();
    // Whether a run is going on.
    bool Importando() const { return importacao_ != nullptr; }

    bool Interrompe = false;
    int TotalArquivos = 0;
    qint64 InicioImportacao = 0;
    qint64 UltimaLeitura = 0;
    double SegundosDecorridos = 0;
    double SegundosPorArquivo = 0;
    double SegundosRestantes = 0;
    QStringList ListaPastas;
    // The last run's summary and its results file.
    ResumoImportacaoXml Resumo;
    QString ArquivoResultado;
    // Called with each run before it starts (tests reach into the run).
    std::function<void(ImportacaoPastasXml&)> AoIniciarImportacao;

    // ---------------------------------------------------------- stored texts
    // "IMPORTA TEXTOS dos XMLs importados": every imported file listed.
    void MostraArquivosImportados();
    // "Executa Importação": the bytes of every listed file stored, unchanged,
    // in X000_ARQXML_2. A note whose text is stored already is passed over;
    // a file that is gone or cannot be stored is named on the page and the
    // pass goes on; commits come every TextosPorConfirmacao texts and at
    // the end. The waiting window follows the notes and offers "Cancela",
    // which stops the pass between two notes with what it stored committed.
    void GravaTextosDosXmls();
    enum class TextoXml { Gravado, Ausente };
    // Stores the text of the file of one X000_ARQXML row through the
    // command, the file as LocalizaArquivoNotaXml found it. Ausente when
    // none was found; a failure raises "Erro rotina
    // TFrIniDllXmlNfe2::GravaTextoDoXmlImportado\n" and the error.
    TextoXml GravaTextoDoXmlImportado(fb::Query& linha, fb::Query& comando, const QString& arquivo);
    int TextosPorConfirmacao = 200;

    // ------------------------------------------------------ store maintenance
    // The store's table names in the order the store declares them.
    int ObtemTabelasXml(QStringList& lista);
    // "Exvazia tabelas xmls": every X table emptied in one transaction,
    // after the question and the maintenance access code.
    void Button12Click();
    // "Exclui Tabelas Xmls": the store's views, then every X table with its
    // key procedure and generator (the note codes' generator is kept, so
    // no code an audit note holds is handed out again), dropped in one
    // transaction after three
    // questions and the access code; the store is then opened again, which
    // brings the tables back empty.
    void Button23Click();
    // "ver tabelas xmls": the store's tables; a double click shows the rows
    // of one.
    void Button24Click();
    void ListBox4DblClick();
    void BitBtn12Click();

    // ------------------------------------- batches and files behind them
    // "Exclui Importação": the batch of the current row of DBGrid1.
    void Button63Click();
    // After two questions, under the wait window; refused by the store when
    // notes of the batch were carried into the audit.
    void ExcluiImportacao(const QString& codigo);
    // "Exclui Registros": the files of the rows of DBGrid21 deleted from
    // disk; the log of the deletions goes under the grid.
    void Button47Click();
    // A file row of the store: its folder, name and note's Id as stored.
    struct LinhaArquivoXml {
        QString pasta, nome, id;
    };
    // One confirmation by the number typed back, naming how many files and
    // the first; No deletes nothing. Each row's file is found as
    // LocalizaArquivoNotaXml finds it and goes only when it holds the row's
    // note (read here for a stored path without "?" too): a file that holds
    // another is named and kept. Returns one line per file (deleted, not
    // found, not the row's, not deleted) and the line of a stop.
    QStringList ExcluiArquivosSemChave(const QList<LinhaArquivoXml>& linhas);
    // "Corrige Diretórios": the folder of the current row of DBGrid24.
    void Button52Click();
    // Replaces, after the questions and the folder chooser, a folder
    // recorded in X000_ARQXML by another; the file-names page is refilled
    // through MostraNomesArquivos however it ended.
    void CorrigeDiretorio(const QString& antigo);
    // Refills the file-names page (set by the file that builds that page).
    std::function<void()> MostraNomesArquivos;
    // The search page: folders chosen ("SELECIONA E PASTA"), the search
    // ("EFETUA A BUSCA"), which asks once and records every folder and file
    // found in X901_COMP_XML_ENCONT, and its tabs: files found, already
    // imported (by folder and name, or by key), not yet imported, summary.
    void Button86Click();
    void Button88Click();
    void GravaXmlEncontrado(const QString& pasta, const QString& texto);
    QStringList ListaComando;
    QStringList ListaColunas;
    QStringList ListaValores;
    QStringList ListaPastasBusca;

    // ----------------------------------------------------------- controls
    QLabel* LabelTitulo = nullptr;  // heading above the pages
    ui::PageControl* PageControl1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    RotuloCaminho* PainelBanco = nullptr;  // the store's path, elided when long

    QWidget* TabSheet1 = nullptr;  // main page
    QGroupBox* GroupBox1 = nullptr;  // " Operações básicas "
    QPushButton* Button3 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button34 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn20 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button23 = nullptr;
    QPushButton* Button24 = nullptr;
    QPushButton* Button27 = nullptr;
    QPushButton* Button58 = nullptr;
    QPushButton* Button85 = nullptr;
    QPushButton* Button72 = nullptr;

    QWidget* TabSheet2 = nullptr;  // import page
    QLineEdit* Edit1 = nullptr;     // batch description
    QListWidget* ListBox1 = nullptr;  // folders to import
    QLabel* Label13 = nullptr;        // the folder chosen last
    QListWidget* ListBox2 = nullptr;  // "IMPORTANDO XML´s DA PASTA:"
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label4 = nullptr;   // "A IMPORTAR:" value
    QLabel* Label6 = nullptr;   // "LIDOS:" value
    QLabel* Label8 = nullptr;   // "Início:" value
    QLabel* Label10 = nullptr;  // "Fim:" value
    QLabel* Label15 = nullptr;  // "Decorrido(min):" value
    QLabel* Label17 = nullptr;  // "Falta(min):" value
    QLabel* Label19 = nullptr;  // "Destino da Importação:" value
    QLabel* Label20 = nullptr;  // "AGUARDE ..."
    QPushButton* BitBtn1 = nullptr;  // "&Retornar"
    QPushButton* Button1 = nullptr;  // "SELECIONA E PASTA"
    QPushButton* Button8 = nullptr;  // "IMPORTAR ..."
    QPushButton* Button7 = nullptr;  // "Cancela"

    QWidget* TabSheet12 = nullptr;  // summary of the last run
    QLabel* Label21 = nullptr;      // how the run ended
    QLabel* Label22 = nullptr;      // the results file
    QTableWidget* StringGrid1 = nullptr;  // files per outcome
    QTableWidget* StringGrid2 = nullptr;  // one line per file
    // The first lines of StringGrid2, those its columns are sized from.
    int LinhasMedidasDoLog = 100;
    QPushButton* BitBtn5 = nullptr;       // "&Retornar"

    QWidget* TabSheet9 = nullptr;  // stored texts
    ui::PageControl* PageControl9 = nullptr;
    QWidget* TabSheet9_1 = nullptr;
    ui::DBGrid* DBGrid30 = nullptr;
    QPlainTextEdit* Memo9 = nullptr;
    QPushButton* Button73 = nullptr;  // "Executa Importação"
    QPushButton* BitBtn30 = nullptr;  // "&Retornar"

    QWidget* TabSheet7 = nullptr;  // the store's tables
    ui::PageControl* PageControl7 = nullptr;
    QWidget* TabSheet7_1 = nullptr;  // "TABELAS"
    QLabel* Label23 = nullptr;       // the store's file name
    QLabel* Label24 = nullptr;       // the store's user
    QListWidget* ListBox4 = nullptr;
    QPushButton* BitBtn12 = nullptr;
    QWidget* TabSheet7_2 = nullptr;  // "DADOS"
    QLabel* Label25 = nullptr;       // the table shown
    ui::DBGrid* DBGrid31 = nullptr;
    QPushButton* BitBtn13 = nullptr;

    QWidget* TabSheet11 = nullptr;  // "DETECTA XML´s NÃO IMPORTADOS"
    ui::PageControl* PageControlTab11 = nullptr;
    ui::PageControl* PageControlTab11_2 = nullptr;
    QListWidget* ListBox5 = nullptr;   // folders to search
    QListWidget* ListBox6 = nullptr;   // already imported
    QListWidget* ListBox7 = nullptr;   // not imported: names
    QListWidget* ListBox8 = nullptr;   // not imported: their folders
    QListWidget* ListBox9 = nullptr;   // found: folder lines
    QListWidget* ListBox10 = nullptr;  // found: file lines
    QTableWidget* DBGrid36 = nullptr;  // summary per folder
    QLabel* Label71 = nullptr;         // files counted
    QPushButton* Button86 = nullptr;
    QPushButton* Button87 = nullptr;
    QPushButton* Button88 = nullptr;
    QPushButton* BitBtn45 = nullptr;

    QWidget* TabSheet3 = nullptr;  // ICMS tag page
    QListWidget* ListBox3 = nullptr;
    QPushButton* BitBtn3 = nullptr;  // "&Retorna"

    QWidget* TabSheet4 = nullptr;  // single-note page
    QPushButton* BitBtn4 = nullptr;  // "&Retornar"

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The window does not close while a run is going on.
    void closeEvent(QCloseEvent* event) override;

private:
    void MontaPaginaPrincipal();
    void MontaPaginaImportacao();
    void MontaPaginaTagsIcms();
    void MontaPaginaNota();
    void MontaPaginaResumo();
    void MontaPaginaTextos();
    void MontaPaginaTabelas();
    void MontaPaginaBusca();
    void ArquivoLido(int lidos);
    void TerminaImportacao(const QString& inicio);
    void MostraResumo();
    QPushButton* NovoBotao(QWidget* pai, const QString& nome, const QString& texto);

    QHash<QString, QPushButton*> botoesPrincipais_;
    QList<QPushButton*> retornos_;
    ImportacaoPastasXml* importacao_ = nullptr;
};
