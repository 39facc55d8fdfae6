#pragma once

// The second report window: a container of report layouts, shown as a
// window only for the process-cover tab; its reports come with their own
// issues. Created on demand by the report facades and kept in FrRelatorios2
// until the program ends.

#include "fb/Query.h"
#include "records/TInfAcoesFiscais.h"
#include "records/TInfAnexos.h"
#include "report/Layout.h"
#include "reports/TListRelatorios.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QStatusBar;

class TFrRelatorios2 : public QDialog {
    Q_OBJECT
public:
    explicit TFrRelatorios2(QWidget* parent = nullptr);

    QStringList TextoCarta;
    double TotaisA[15] = {};
    double TotaisB[15] = {};
    double TotaisC[15] = {};
    double TotaisD[15] = {};
    int NumeroOrdem = 1;
    TInfCadAiNfTe AiNfTeCapa;

    QPushButton* BitBtn1 = nullptr;  // "&Retornar"
    QStatusBar* StatusBar1 = nullptr;
    // Panels 0 and 1 of the status bar: server and database of the audit.
    QLabel* Painel0 = nullptr;
    QLabel* Painel1 = nullptr;

    // Layouts of the case documents, rebuilt by each call that prints them.
    report::Layout QuickRep8;   // receipt list of issued documents
    report::Layout QuickRep21;  // intimation letter
    report::Layout QuickRep24;  // start-of-audit term

    // Numbered receipt list of issued assessments, notifications and
    // closing terms with the running total of the principal debit. The
    // year of a service-order date that is empty or no date prints empty
    // and is listed in the document's diagnostics.
    void ImprimeRelatAiNfLavrados(fb::Query* dados);
    // Asks for the model of the opening ("modelo 1?") and previews the
    // letter asking the head of the office to have the taxpayer notified.
    void ImprimeCartaIntimacao(TInfCadAiNfTe aiNfTe);
    void ImprimeTermoInicio(const TParTermoIniFiscaliz& termo);

    // All 60 running totals back to 0 and the row number back to 1.
    void ZeraTotais();
    void PosicionaAssinatura(int numero, report::Element& imagem);

    // Caption: the current service's text; status panels: the audit
    // database's server and name.
    void FormShow();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TFrRelatorios2* FrRelatorios2;
