#pragma once

// The second report window: a container of report layouts, shown as a
// window only for the process-cover tab; its reports come with their own
// issues. Created on demand by the report facades and kept in FrRelatorios2
// until the program ends.

#include "fb/Query.h"
#include "records/TInfAcoesFiscais.h"
#include "records/TInfAnexos.h"
#include "report/Layout.h"
#include "db/application/TListRelatorios.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class TListaResAntParc;
class TListaResAntTotal;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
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

    // The process-cover tab, the only page ever shown.
    QGroupBox* GroupBox1 = nullptr;   // " DADOS PARA CAPA DE PROCESSO "
    QLineEdit* EditOrgao = nullptr;   // "ÓRGÃO / ENTIDADE DE ORIGEM"
    QLineEdit* EditInteressado = nullptr;  // "INTERESSADO"
    QLineEdit* EditInscricao = nullptr;
    QLineEdit* EditProcesso = nullptr;     // "NÚMERO DO PROCESSO"
    QComboBox* ComboTipo = nullptr;        // "TIPO DE PROCESSO"
    QPlainTextEdit* MemoJuntada = nullptr; // joining text of the media joining term
    QPushButton* BitBtnCapa = nullptr;     // "Capa Processo", tag 1
    QPushButton* BitBtnMidia = nullptr;    // "Capa de Mídia", tag 2
    QPushButton* BitBtnJuntada = nullptr;  // "Termo de Juntada de Mídia", tag 3
    QPushButton* BitBtn1 = nullptr;  // "&Retornar"
    QStatusBar* StatusBar1 = nullptr;
    // Panels 0 and 1 of the status bar: server and database of the audit.
    QLabel* Painel0 = nullptr;
    QLabel* Painel1 = nullptr;

    // Layouts of the case documents, rebuilt by each call that prints them.
    report::Layout QuickRep8;   // receipt list of issued documents
    report::Layout QuickRep21;  // intimation letter
    report::Layout QuickRep24;  // start-of-audit term
    report::Layout QuickRep1;   // annex divider of an anticipation case or of the report bundle
    report::Layout QuickRep7;   // divider of case-file annexes
    report::Layout QuickRep19;  // taxpayer's copy, single copy
    report::Layout QuickRep10;  // establishment without DTE
    report::Layout QuickRep18;  // free text
    report::Layout QuickRep25;  // card sales against declared Simples Nacional sales
    report::Layout QuickRep11;  // all service orders
    report::Layout QuickRep12;  // companies of the service orders
    report::Layout QuickRep26;  // media cover
    report::Layout QuickRep20;  // disc label
    report::Layout QuickRep22;  // media joining term
    report::Layout QuickRep14, QuickRep15, QuickRep16, QuickRep17;  // statements 36, 37, 45, 46
    report::Layout QuickRep13, QuickRep5;  // anticipation totalled per note, total and partial
    report::Layout QuickRep23, QuickRep6;  // one note's anticipation item by item, total and partial
    report::Layout QuickRep4;  // monthly summary of partial anticipation
    report::Layout QuickRep3;  // monthly summary of total anticipation
    // The lists the summaries last printed (the caller keeps them).
    const TListaResAntParc* ListaResParcImpressa = nullptr;
    const TListaResAntTotal* ListaResTotalImpressa = nullptr;
    // Report 33: a printed note whose balance to collect disagrees with the
    // one recomputed from its parts.
    bool HaDiferencaSaldo = false;
    double SaldoRecolherCalculado = 0;

    // Numbered receipt list of issued assessments, notifications and
    // closing terms with the running total of the principal debit. The
    // year of a service-order date that is empty or no date prints empty
    // and is listed in the document's diagnostics.
    void ImprimeRelatAiNfLavrados(fb::Query* dados);
    // Asks for the model of the opening ("modelo 1?") and previews the
    // letter asking the head of the office to have the taxpayer notified.
    void ImprimeCartaIntimacao(TInfCadAiNfTe aiNfTe);
    void ImprimeTermoInicio(const TParTermoIniFiscaliz& termo);

    // Keeps the document, fills the tab and shows the window modally.
    void MostraDadosCapaProcesso(TInfCadAiNfTe aiNfTe);
    // The tab's print buttons: the kind list and the process number must be
    // filled; the document printed is always the one kept.
    void BitBtn2Click(int tag);
    void ImprimeCapaMidia(TInfCadAiNfTe aiNfTe);
    void ImprimeEtiquetaMidia(TInfCadAiNfTe aiNfTe);
    // The body is the joining text as the tab last left it.
    void ImprimeTermoJuntadaMidia(TInfCadAiNfTe aiNfTe);

    // Declared Simples Nacional sales against card sales, month by month,
    // one "TOTAIS" line per year; a failure while it is prepared comes back
    // as "ERRO ROTINA TFrRelatorios2::PrnBatTefSnDetermAno: " and the cause.
    void PrnBatTefSnDetermAno(fb::Query* dados);
    // Assessments and notifications already issued and spontaneous
    // denunciations already filed in a year, for total and partial
    // anticipation; each prints its own catalogue title and the acting
    // user's default signature for numero, which must exist.
    void ImprimeAutosNotifAntTotal(fb::Query* dados, const QString& ano, int numero);
    void ImprimeDenunciasEspAntTotal(fb::Query* dados, const QString& ano, int numero);
    void ImprimeAutosNotifAntParcial(fb::Query* dados, const QString& ano, int numero);
    void ImprimeDenunciasEspAntParcial(fb::Query* dados, const QString& ano, int numero);
    // The imported service orders, and the companies of the service orders.
    void ImprimeRelatOrdensServico(fb::Query* dados);
    void ImprimeRelatOsContribuintes(fb::Query* dados);

    // Divider pages and case-file sheets; orientation code 2 gives a
    // landscape page, any other a portrait one.
    void ImprimeDivisoriaAnexoAntec(TInfAnexoProcAntec anexo);
    void ImprimeDivisoriaAnexo(TInfDivAnexoRels divisoria);
    void ImprimeDivisoriaAnexosProcesso(TInfCadDivisoriaAnexos divisoria, TInfCadAiNfTe aiNfTe);
    void ImprimeViaContribuinte(TInfCadAiNfTe aiNfTe);
    // One line per document in list order, the taxpayer of the last one; an
    // empty list is refused with a message and prints nothing.
    void ImprimeCopiaUnicaAutos(const QList<TInfCadAiNfTe>& lista);
    // The establishment of the CNPJ with its company; when no establishment
    // has it, a message says so and nothing is previewed.
    void ImprimeDteNaoCadastrado(const QString& cnpj);
    // The lines as one rich text that flows over as many pages as it needs.
    void ImprimeTextoLivre(const QStringList& linhas);

    // The audit's entry notes one per row with their anticipation summed
    // over the items, month totals and report totals: total (33, which also
    // marks a balance to collect that disagrees with its parts) and partial
    // (43, with year totals). Each places the acting user's default
    // signature for numero, which must exist.
    void ImprimeNotasAntTotalAno(fb::Query* dados, const QString& ano, int numero);
    void ImprimeNotasAntParcialAno(fb::Query* dados, const QString& ano, int numero);
    // The partial statement month by month (report 41): its display list,
    // each year with its subtotal on pages of its own, the grand total last,
    // then the footnote of other reductions, the signature of report 41 and
    // the auditor line. numero is not used.
    void ImprimeResumoAntParcialAno(const TListaResAntParc& lista, const QString& ano, int numero);
    // The total statement month by month (report 31): one row per month,
    // every year on a page of its own, the grand-total row left out; each
    // page footer sums the rows of its page, with the auditor line and the
    // default signature of report 31. numero is not used.
    void ImprimeResumoAntTotalAno(const TListaResAntTotal& lista, const QString& ano, int numero);
    // One note's anticipation item by item, the note in the page header:
    // total (32, money columns totalled, the signature placed by the user's
    // coordinates for numero) and partial (42, whether a pauta base was
    // used, the user's default signature for numero).
    void ImprimeCalculoNotaAntTotal(fb::Query* dados, int numero);
    void ImprimeCalculoNotaAntParcial(fb::Query* dados, int numero);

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
