#pragma once

// The ECF import window: the store of the audit in hand opened for as long
// as the window is shown, and its queries: yearly totals of the audited
// taxpayer, reductions Z with their details, fiscal coupons with their items
// and payments, and the SINTEGRA 60M, 60A and 60R rows of a period. Pages
// are chosen by buttons (tabs hidden); Esc closes the window. "VER DB" opens
// the query builder on the store; the button of the non-fiscal documents,
// whose page is still to come, stays disabled.
//
// The import page reads one chosen file or every file of the origin folders
// into the store in a worker thread on an attachment of its own
// (Tdmecf::ImportacaoSeparada); its four labels are fed from queued calls
// while the window's event loop runs, and "Cancela" stops the run before the
// next line: the file being read leaves nothing, the files before it stay.
// Each run ends on the summary page with the per-file log, which is also
// saved as text under the program folder.

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class ImportacaoEcf;
class QPushButton;
class TIniImportaEcf;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrIniImportaECF : public QDialog {
    Q_OBJECT
public:
    explicit TFrIniImportaECF(QWidget* parent = nullptr);
    ~TFrIniImportaECF() override;

    // Refuses while VarDbImpEcf is not ready ("ERRO ROTINA
    // TFrIniImportaECF::Execute: ..."), showing nothing; otherwise prepares,
    // shows the window modally and closes the store when it returns.
    void Execute();
    // What Execute does before the modal show: heading, store opened, main
    // page, pickers from the settings file.
    void Prepara();
    // The pickers set from [DATAS] of the settings file (today when absent
    // or no date); done whenever the window is shown.
    void CarregaDatas();

    // ---- main page
    void AbreDbClick();       // "AbreDb"
    void ConsultasClick();    // "Consultas"
    // "VER DB": the query builder on the store, titled with the audit in hand.
    void VerDbClick();
    // " ROTINAS DE ALTO RISCO ": the maintenance access code, four
    // questions, then every store table dropped ("Exclui Todas as Tabelas
    // TDM", refused while any holds rows) or emptied ("Esvazia Tabelas TDM").
    // A wrong code stops without a word.
    void RotinaAltoRisco(bool excluiTabelas);
    // ---- import page
    void ImportaTdmClick();     // "Importa TDM": the import page, both folder lists cleared
    // "Diretorios origens": the chosen folder and every folder below it
    // added to the origin list; those already there named in one message.
    void DiretoriosClick();
    void ImportaPastaClick();   // "Importa da Pasta"
    void ImportaArquivoClick(); // "Importa Arquivo"
    void ApagaDadosClick();     // "Apaga Dados Atuais"
    void CancelaClick();        // "Cancela"
    // The file box's filters: text, memory-dump and all files, whatever the
    // case of the extension.
    static const QString FiltroArquivos;
    // Called in the user-interface thread with the run just before its
    // worker starts (tests act on it there).
    std::function<void(ImportacaoEcf&)> AoIniciarImportacao;
    // The log file the last run wrote.
    QString UltimoLog;

    // ---- queries menu
    void TotaisClick();       // "TOTAIS": the audited taxpayer's years
    void ReducoesClick();     // "Reduções Z"
    void CuponsClick();       // "Cupons Fiscais"
    void TodasTabelasClick(); // "Todas as Tabelas": the record-type list
    void Button8Click();      // "60 M"
    void Button9Click();      // "60 A"
    void MontaReg60A();       // "60 A" and "Fora zerados"
    void Button10Click();     // "60 R"
    void GravaDatasReg60();
    // ---- details
    void ReducaoEscolhida();  // double click on the reduction list
    void CupomEscolhido();    // double click on the coupon list
    // Double click on the record-type list: the rows of that type's table.
    void TabelaEscolhida();
    // "Exclui Tabela": after a question naming the table and its row count,
    // every grid released, the table dropped with its generator and key
    // procedure (Tdmecf::ExcluiTabela); the store is opened again by the next
    // query, which creates the table again, empty.
    void ExcluiTabelaClick();
    // "&Close" of a SINTEGRA 60 page: its grid released, back to the menu.
    void FechaReg60(ui::DBGrid* grade);
    // "Exporta HTML" and "Exporta TXT" of a SINTEGRA 60 page ('M', 'A' or
    // 'R'): the grid's rows to the file chosen in the store's save box,
    // starting at ExpTdmRegSint60<r>.html or .txt in the export folder.
    void ExportaReg60Html(ui::DBGrid* grade, char registro);
    void ExportaReg60Txt(ui::DBGrid* grade, char registro);

    // ---- controls
    // Import page: file count, current file, lines of all files, lines of
    // the current file; origin folders and folders worked through.
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QPushButton *BotaoDiretorios = nullptr, *BotaoImportaPasta = nullptr, *BotaoImportaArquivo = nullptr,
                *BotaoApagaDados = nullptr, *BotaoRetornaImporta = nullptr, *BotaoCancela = nullptr;
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr;
    // Summary page of the last run.
    QWidget* TabSheet3 = nullptr;
    QLabel* LabelResumo = nullptr;
    QPlainTextEdit* MemoLog = nullptr;
    QPushButton* BotaoRetornaResumo = nullptr;
    QLabel* LabelTitulo = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet4 = nullptr;
    QPushButton *BotaoAbreDb = nullptr, *BotaoImportaTdm = nullptr, *BotaoVerDb = nullptr, *BotaoConsultas = nullptr,
                *BotaoLegenda = nullptr, *BotaoExcluiTodas = nullptr, *BotaoEsvazia = nullptr;
    ui::PageControl* PageControlTab4 = nullptr;
    QWidget *TabSheet4_0 = nullptr, *TabSheet4_1 = nullptr, *TabSheet4_2 = nullptr, *TabSheet4_3 = nullptr,
            *TabSheet4_4 = nullptr, *TabSheet4_5 = nullptr, *TabSheet4_6 = nullptr, *TabSheet4_7 = nullptr;
    QPushButton *BotaoTotais = nullptr, *BotaoReducoes = nullptr, *BotaoCupons = nullptr, *BotaoTodasTabelas = nullptr,
                *BotaoNaoFiscais = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr;
    QDateEdit *DateTimePicker1 = nullptr, *DateTimePicker2 = nullptr;
    ui::DBGrid* GradeTotais = nullptr;
    // SINTEGRA 60 pages.
    ui::PageControl* PageControlTab4_3 = nullptr;
    QWidget *TabSheet4_3_1 = nullptr, *TabSheet4_3_2 = nullptr, *TabSheet4_3_3 = nullptr;
    ui::DBGrid *DBGrid3 = nullptr, *DBGrid4 = nullptr, *DBGrid5 = nullptr;
    QPushButton *BitBtn8 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr;
    QPushButton *Button19 = nullptr, *Button20 = nullptr, *Button21 = nullptr, *Button22 = nullptr, *Button23 = nullptr,
                *Button24 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    // Reductions Z: list and details.
    ui::PageControl* PaginasReducoes = nullptr;
    ui::DBGrid* GradeReducoes = nullptr;
    QLabel *LabelChaveReducao = nullptr, *LabelVendaBruta = nullptr;
    ui::PageControl* PaginasDetalheReducao = nullptr;
    ui::DBGrid* GradesDetalheReducao[4] = {};
    QLabel* TotaisDetalheReducao[3] = {};
    // All tables.
    ui::PageControl* PaginasTabelas = nullptr;
    QListWidget* ListaTipos = nullptr;
    QLabel *LabelTipo = nullptr, *LabelTabela = nullptr;
    QPushButton* BotaoExcluiTabela = nullptr;
    ui::DBGrid* GradeTabela = nullptr;
    // Coupons: list and details.
    ui::PageControl* PaginasCupons = nullptr;
    ui::DBGrid *GradeCupons = nullptr, *GradeItens = nullptr, *GradePagamentos = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    void showEvent(QShowEvent* e) override;

private:
    void MontaPaginaPrincipal();
    void MontaConsultas();
    void MontaImportacao();
    // The files in a worker thread, the labels fed as it goes; then the
    // summary page and the saved log. pastas: the folder of each file and
    // origens the origin folders, for the list of folders worked through
    // (both empty for a single file). registroDaCarga: the key of the run's
    // own A100_CADIMPORTA row, deleted when no file was imported.
    void Importa(const QStringList& arquivos, const QStringList& pastas, const QStringList& origens,
                 qint64 registroDaCarga);
    // While a run goes on only "Cancela" answers.
    void Importando(bool sim);
    ImportacaoEcf* importacao_ = nullptr;
    QList<QPushButton*> desativados_;
    // While the wait window offers its "Cancela", the page's own is hidden.
    QMetaObject::Connection cancelaDaEspera_;
    void MostraConsulta(QWidget* pagina);
    // Every grid of the window given back to the store's pool.
    void LiberaGrades();
    std::unique_ptr<TIniImportaEcf> ini_;
};
