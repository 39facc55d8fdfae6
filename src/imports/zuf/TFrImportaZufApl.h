#pragma once

// The ZUF import window. Its first page starts the import run
// (ImportacaoZuf.h) on a thread of its own and shows the run's listing as it
// arrives; its second page is the grid that shows the last stored record.
// It holds the batch code of the current run and the record writers, one
// method per data record code, each storing one data line through the writer
// table (GravadoresZuf.h) into the sink the run gives it. A writer never
// shows anything: it gives back the row it stored or its failure, which the
// run logs.

#include "common/CadastroPagina.h"
#include "fb/Database.h"
#include "imports/zuf/GravadoresZuf.h"
#include "imports/zuf/ImportacaoZuf.h"

#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class SinkLinhasZuf;
namespace ui {
class DBGrid;
class DataSource;
class PageControl;
}

class TFrImportaZufApl : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrImportaZufApl(QWidget* parent = nullptr);
    ~TFrImportaZufApl() override;

    // Opens the application database, shows the window modally on its first
    // page, and closes the database when it closes.
    void Execute();
    // Shows the window modally; tests replace it with what the user does.
    std::function<int()> MostraModal;
    // The connection the run attaches with: the application database's.
    std::function<fb::ConnectParams()> ParametrosBanco;
    // The application database the consultations list and a batch is
    // deleted from.
    std::function<fb::Database&()> Banco;
    // Called in the run's thread before each line, for tests.
    std::function<void(ImportacaoZuf&, int numeroLinha)> AoLerLinha;

    // The run: file choice and the already-imported check here, then the
    // lines on the run's thread.
    void ImportaZufApl();
    void Button1Click() { ImportaZufApl(); }
    // "Cancela": read by the run before its next line.
    void CancelaClick();
    // The summary of the last run.
    ResumoImportacaoZuf Resumo;

    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* BitBtn21 = nullptr;
    QPushButton* BtCancela = nullptr;
    QLabel* Label1 = nullptr;        // the file of the last run
    QLabel* LabelLinhas = nullptr;   // lines read by the run
    QListWidget* ListBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    // Page 5: the lines kept raw, of every batch.
    QPushButton* BitBtn40 = nullptr;
    QWidget* TabSheet5 = nullptr;
    ui::DBGrid* DBGrid17 = nullptr;
    QPushButton* BitBtn41 = nullptr;
    void MostraNaoImportados(const QString& ordem);

    // Page 3: what the imports stored, batch by batch and table by table.
    QPushButton* BitBtn3 = nullptr;  // page 1: to the consultations
    QWidget* TabSheet3 = nullptr;
    ui::PageControl* PageControl2 = nullptr;
    QWidget* TabSheet3_1 = nullptr;  // the menu
    QWidget* TabSheet3_2 = nullptr;  // the tables
    QWidget* TabSheet3_3 = nullptr;
    QWidget* TabSheet3_4 = nullptr;
    QWidget* TabSheet3_5 = nullptr;
    QWidget* TabSheet3_6 = nullptr;
    QWidget* TabSheet3_7 = nullptr;  // the batches
    QWidget* TabSheet3_8 = nullptr;  // the AIDFs
    QWidget* TabSheet3_9 = nullptr;
    QWidget* TabSheet3_10 = nullptr;
    ui::PageControl* PageControl3 = nullptr;  // batches / one batch
    QWidget* TabSheet3_7_1 = nullptr;
    QWidget* TabSheet3_7_2 = nullptr;
    ui::PageControl* PageControl4 = nullptr;  // AIDFs / one AIDF's documents
    QWidget* TabSheet3_8_1 = nullptr;
    QWidget* TabSheet3_8_2 = nullptr;
    QPushButton *BitBtn4 = nullptr, *BitBtn5 = nullptr, *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr,
                *BitBtn9 = nullptr, *BitBtn10 = nullptr, *BitBtn11 = nullptr, *BitBtn12 = nullptr,
                *BitBtn13 = nullptr, *BitBtn14 = nullptr, *BitBtn15 = nullptr, *BitBtn19 = nullptr,
                *BitBtn20 = nullptr, *BitBtn22 = nullptr, *BitBtn23 = nullptr, *BitBtn24 = nullptr,
                *BitBtn25 = nullptr, *BitBtn26 = nullptr, *BitBtn27 = nullptr, *BitBtn34 = nullptr,
                *BitBtn35 = nullptr, *BitBtn36 = nullptr, *BitBtn38 = nullptr, *Button2 = nullptr,
                *Button12 = nullptr;
    QLabel* LabelTabela = nullptr;  // page 3.2's title
    QLabel *LabelCodigo = nullptr, *LabelDescricao = nullptr, *LabelData = nullptr, *LabelHora = nullptr;
    QLabel* LabelDicaAidf = nullptr;
    QLabel* LabelAidf = nullptr;
    QListWidget* ListBox2 = nullptr;
    QListWidget* ListBox3 = nullptr;
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr, *DBGrid8 = nullptr,
               *DBGrid9 = nullptr, *DBGrid10 = nullptr, *DBGrid11 = nullptr, *DBGrid12 = nullptr,
               *DBGrid13 = nullptr, *DBGrid15 = nullptr;

    void BitBtn3Click();
    void PreencheListaTabelasZuf(QListWidget* lista);
    void ListBox2DblClick();
    void Button12Click();
    void MostraImportacoes(const QString& ordem);
    void DBGrid9DblClick();
    void MostraTabelaDaImportacao(const QString& ordem);
    void MostraContadoresContrib(const QString& ordem);
    void MostraResponsaveisContrib(const QString& ordem);
    void DBGrid11DblClick();
    // The batch under DBGrid9's cursor, after two questions.
    void Button2Click();
    // Gives back the query of every grid of the window.
    void LiberaGrades();

    // Page 4: looking into an extract file without importing it.
    QPushButton *Button3 = nullptr, *BitBtn28 = nullptr;  // page 1
    QWidget* TabSheet4 = nullptr;
    ui::PageControl* PageControl5 = nullptr;
    QWidget *TabSheet4_1 = nullptr, *TabSheet4_2 = nullptr, *TabSheet4_3 = nullptr;
    QPushButton *Button4 = nullptr, *BitBtn30 = nullptr, *BitBtn29 = nullptr, *Button5 = nullptr,
                *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr,
                *BitBtn31 = nullptr, *BitBtn32 = nullptr, *BitBtn33 = nullptr, *Button10 = nullptr;
    QLabel* LabelArquivoZuf = nullptr;
    QLabel* LabelInicioBloco = nullptr;
    QLineEdit* Edit1 = nullptr;
    QListWidget *ListBox4 = nullptr, *ListBox5 = nullptr, *ListBox6 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    // The whole file examined, one line per item.
    QStringList LinhasArquivo;

    static QString LinhaInicioBloco(const QString& linha);
    static QString LinhaComCodigo(const QString& linha);
    static QString CodigoDaLinha(const QString& linha);
    void ListaCamposCabecalho(const QString& linha);
    void Button3Click();
    void Button5Click();
    void Button6Click();
    void ListBox5DblClick();
    void ListBox6DblClick();
    // "Sobe" and "Desce": a line taken apart edited and not saved is asked
    // for before the next one takes its place; kept, the line stays.
    void BitBtn32Click();
    void BitBtn33Click();
    bool LinhaPodeSair();
    void DesmontaLinha(const QString& item);
    void SalvaLista(QListWidget* lista, const QString& nome);
    void Button10Click();

    // The decimal text of the current batch's CODIGO, written into
    // CODIGOIMP of every row; empty until a batch is registered.
    QString CodigoImp;
    // Where the writers store (the run's sink); without one they fail.
    void AtribuiDestino(SinkLinhasZuf* destino) { destino_ = destino; }
    SinkLinhasZuf* Destino() const { return destino_; }

    // The record writers. Seven of them store nothing (2062, 2082, 2162,
    // 2172, 2212, 2272, 2532).
    GravacaoZuf AtribuiContribInscrito(const QStringList& campos);  // 2012
    GravacaoZuf AtribuiContador(const QStringList& campos);  // 2022
    GravacaoZuf AtribuiContadorEmp(const QStringList& campos);  // 2032
    GravacaoZuf AtribuiResponsavel(const QStringList& campos);  // 2042
    GravacaoZuf AtribuiRespOutrasEmp(const QStringList& campos);  // 2052
    GravacaoZuf AtribuiEstabEspecial(const QStringList& campos);  // 2062
    GravacaoZuf AtribuiEditalContrib(const QStringList& campos);  // 2072
    GravacaoZuf AtribuiAudipDocto(const QStringList& campos);  // 2082
    GravacaoZuf AtribuiAidf(const QStringList& campos);  // 2122
    GravacaoZuf AtribuiAidfDocto(const QStringList& campos);  // 2132
    GravacaoZuf AtribuiAidfHist(const QStringList& campos);  // 2142
    GravacaoZuf AtribuiAidfDoctoHist(const QStringList& campos);  // 2152
    GravacaoZuf AtribuiCpt(const QStringList& campos);  // 2162
    GravacaoZuf EcfContribCredenciado(const QStringList& campos);  // 2172
    GravacaoZuf EcfEquip(const QStringList& campos);  // 2182
    GravacaoZuf EcfEquipContrib(const QStringList& campos);  // 2192
    GravacaoZuf EcfAtestInterv(const QStringList& campos);  // 2202
    GravacaoZuf AtribuiAtendEquipEcf(const QStringList& campos);  // 2212
    GravacaoZuf AtribuiClasseEquipEcf(const QStringList& campos);  // 2222
    GravacaoZuf AtribuiMarcaEquipEcf(const QStringList& campos);  // 2232
    GravacaoZuf AtribuiVersaoTipoEquipEcf(const QStringList& campos);  // 2242
    GravacaoZuf AtribuiModeloEquipEcf(const QStringList& campos);  // 2252
    GravacaoZuf ArrecPorteInspetSubseg(const QStringList& campos);  // 2262
    GravacaoZuf AtribuiAutoInfracao(const QStringList& campos);  // 2272
    GravacaoZuf AiDeParcelamento(const QStringList& campos);  // 2312
    GravacaoZuf AtribuiServidor(const QStringList& campos);  // 2322
    GravacaoZuf AiDeOcorrParcelam(const QStringList& campos);  // 2422
    GravacaoZuf MotivoSuspExigib(const QStringList& campos);  // 2432
    GravacaoZuf Parcelamentos(const QStringList& campos);  // 2472
    GravacaoZuf ParcelamParcelasPgtos(const QStringList& campos);  // 2482
    GravacaoZuf ParcelamParcelas(const QStringList& campos);  // 2492
    GravacaoZuf RecursoAutoDistrib(const QStringList& campos);  // 2532
    GravacaoZuf ZufCadSituacaoAuto(const QStringList& campos);  // 2542
    GravacaoZuf ContribGrupoReceita(const QStringList& campos);  // 2682
    GravacaoZuf ContribReceita(const QStringList& campos);  // 2692
    GravacaoZuf ArrecContribPgm(const QStringList& campos);  // 2702
    GravacaoZuf DaeHistorico(const QStringList& campos);  // 2712
    GravacaoZuf AtribuiDae(const QStringList& campos);  // 2722
    GravacaoZuf AtribuiIcmsNormal(const QStringList& campos);  // 21142
    GravacaoZuf AtribuiIcmsAntecip(const QStringList& campos);  // 21152

public:
    // A running import keeps the window open: it ends first (by "Cancela",
    // or by itself when the program is asked to close). A text of a line
    // taken apart edited and not saved is asked for first at every way out.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void MontaJanela();
    void MontaConsultas();
    void MontaExame();
    void Preenche(ui::DBGrid* grade, ui::DataSource* ds, int largura);
    GravacaoZuf Grava(const char* codigo, const QStringList& campos);

    SinkLinhasZuf* destino_ = nullptr;
    ImportacaoZuf* importacao_ = nullptr;
};

extern TFrImportaZufApl* FrImportaZufApl;
TFrImportaZufApl& FrImportaZufAplJanela();
