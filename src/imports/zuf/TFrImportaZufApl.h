#pragma once

// The ZUF import window. Its first page starts the import run
// (ImportacaoZuf.h) on a thread of its own and shows the run's listing as it
// arrives; its second page is the grid that shows the last stored record.
// It holds the batch code of the current run and the record writers, one
// method per data record code, each storing one data line through the writer
// table (GravadoresZuf.h) into the sink the run gives it. A writer never
// shows anything: it gives back the row it stored or its failure, which the
// run logs.

#include "fb/Database.h"
#include "imports/zuf/GravadoresZuf.h"
#include "imports/zuf/ImportacaoZuf.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class SinkLinhasZuf;
namespace ui {
class DBGrid;
class PageControl;
}

class TFrImportaZufApl : public QDialog {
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
    // Gives back the query of every grid of the window.
    void LiberaGrades();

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

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void MontaJanela();
    GravacaoZuf Grava(const char* codigo, const QStringList& campos);

    SinkLinhasZuf* destino_ = nullptr;
    ImportacaoZuf* importacao_ = nullptr;
};

extern TFrImportaZufApl* FrImportaZufApl;
TFrImportaZufApl& FrImportaZufAplJanela();
