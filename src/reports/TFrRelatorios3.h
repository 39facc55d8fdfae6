#pragma once

// The third report window: never shown itself, it holds its layouts, binds
// each to the data its caller hands over and opens the preview. Created at
// start-up and kept until the program ends. Here: the grouped entry items for
// MVA, the UFs with their interstate rates, the CD/DVD label and cover.

#include "records/TBaseOpcRelAnt.h"
#include "fb/Query.h"
#include "records/TPaaramEtqCdDvdGener.h"
#include "report/Layout.h"

#include <QWidget>

class TFrRelatorios3 : public QWidget {
    Q_OBJECT
public:
    explicit TFrRelatorios3(QWidget* parent = nullptr);

    double TotaisA[15] = {};
    double TotaisB[15] = {};

    // The layouts, all A4 with 10 mm margins.
    report::Layout QuickRep1;  // entry items grouped by NCM, CFOP, CST and MVA code
    report::Layout QuickRep6;  // UFs, capitals and interstate rates
    report::Layout QuickRep7;  // CD/DVD label
    report::Layout QuickRep8;  // CD/DVD cover
    report::Layout QuickRep2;  // other deductions of total anticipation (report 39)
    report::Layout QuickRep3;  // other deductions of partial anticipation (report 47)
    report::Layout QuickRep4;  // yearly partial-anticipation summary (report 41)
    report::Layout QuickRep5;  // yearly total-anticipation summary (report 31)

    // The options of the last yearly summaries printed, and the partial
    // summary's amount to collect and carried negative amount.
    TBaseOpcRelAnt OpcResParcial;
    TBaseOpcRelAnt OpcResTotal;
    double ARecolherAtual = 0;
    double SaldoNegAnterior = 0;

    // Each prints the caller's rows in the caller's order and returns when
    // the preview closes; the dataset stays open at its row.
    void ImprimeItensAgrupadosMva(fb::Query* dados);
    void ImprimeUfsAliquotas(fb::Query* dados);
    void ImprimeEtiquetaCdDvd(TPaaramEtqCdDvdGener p);
    void ImprimeCapaCdDvd(TPaaramEtqCdDvdGener p);

    // The register of other deductions of total (39) and partial (47)
    // anticipation with the running total of their amounts in every page
    // footer; the total report shows the year of each row as well.
    void ImprimeOutrosAbatAntTotal(fb::Query* dados, const QString& ano);
    void ImprimeOutrosAbatAntParcial(fb::Query* dados, const QString& ano);
    // One line per month of the monthly summary, grouped by year, with year
    // and report totals. The partial summary carries a negative amount to
    // collect into the following months (across years) when the options
    // compensate the previous negative balance; its year and report totals
    // of the amounts to collect add positive amounts only, and its report
    // totals print on the last page. The total summary shows the last
    // amount to collect as zero when negative if the options say so.
    void ImprimeResumoAnualAntParcial(fb::Query* dados, TBaseOpcRelAnt opcoes);
    void ImprimeResumoAnualAntTotal(fb::Query* dados, TBaseOpcRelAnt opcoes);

    void ZeraTotais();

private:
    void montaItensAgrupadosMva();
    void montaUfsAliquotas();
    static void montaCdDvd(report::Layout& l, const QString& nome, const double caixas[4][3]);
    void imprimeCdDvd(report::Layout& l, const TPaaramEtqCdDvdGener& p);
};

// The one instance, created with the other windows at start-up.
extern TFrRelatorios3* FrRelatorios3;
