#pragma once

// The first report window: a container of report layouts that is never
// shown. Its reports come with their own issues; here are the members and
// operations every one of them shares. Created on demand by the report
// facades, kept in FrRelatorios.

#include "fb/Query.h"
#include "records/TInfAcoesFiscais.h"
#include "records/TInfNotas.h"
#include "report/Generator.h"
#include "report/Layout.h"

#include <QWidget>

namespace fb {
class Query;
}

class TFrRelatorios : public QWidget {
    Q_OBJECT
public:
    explicit TFrRelatorios(QWidget* parent = nullptr);

    double TotaisA[15] = {};
    double TotaisB[15] = {};
    double TotaisC[15] = {};
    double TotaisD[15] = {};
    double RetidoLinha = 0;
    TInfCadNotaEnt NotaEnt;

    report::Layout QuickRep15;  // process cover
    report::Layout QuickRep2;   // total anticipation, item by item
    report::Layout QuickRep16;  // partial anticipation, item by item
    // The audit reports' layouts, rebuilt by each report method.
    report::Layout QuickRep1;   // daily card sales against fiscal documents
    report::Layout QuickRep4;   // partial anticipation due, paid and to pay per month
    report::Layout QuickRep5;   // total anticipation due, paid and to pay per month
    report::Layout QuickRep6;   // entry notes from other UFs
    report::Layout QuickRep7;   // DAEs paid and accepted, total anticipation
    report::Layout QuickRep8;   // DAEs paid and accepted, partial anticipation
    report::Layout QuickRep9;   // MVA percentages applied
    report::Layout QuickRep12;  // items with ICMS-ST retained at origin
    report::Layout QuickRep13;  // entry-note items with the placed signature

    // Each prints the caller's rows in the caller's order and returns when
    // the preview closes; the dataset stays open at its row. Amount columns
    // print "#,###,###,###,##0.00" and add into their group and page totals;
    // an empty or null amount adds nothing and prints empty. Reports that
    // carry the acting user's default signature for their number stop
    // before the preview when it is missing.
    void ImprimeComparativoTefEcfNf(fb::Query* dados);
    // The number is not used.
    void ImprimeApagarDaesAntParcial(fb::Query* dados, int numero);
    void ImprimeApagarDaesAntTotal(fb::Query* dados, int numero);
    void ImprimeNotasOutrasUfs(fb::Query* dados, const QString& ano, int numero);
    void ImprimeDaesAcatadosAntTotal(fb::Query* dados, const QString& ano, int numero);
    void ImprimeDaesAcatadosAntParcial(fb::Query* dados, const QString& ano, int numero);
    void ImprimeMvasAplicadasAntTotal(const QString& ano, fb::Query* dados, int numero);
    // A dataset without one of the retention columns stops before the
    // preview with a message naming the column.
    void ImprimeRetidosOrigemAntTotal(fb::Query* dados, const QString& ano, int numero);
    // The signature is placed by the user's own settings (0 or less) or by
    // the user's coordinates of that number.
    void ImprimeItensEntrada(fb::Query* dados, int numero);

    // The cover of the paper process of a notification, assessment or
    // closing term: origin, unit, taxpayer and subject over two empty
    // routing tables. One page; no totals, no signature.
    void ImprimeCapaProcesso(TInfCadAiNfTe aiNfTe);

    // How the total (report 32) and the partial (report 42) anticipation of
    // the audit's entry notes was computed, item by item, with totals per
    // note, month and year and running totals per page. The rows are those
    // of the anticipation procedures, in the dataset's own order; a note
    // group is one note code. The partial report places the acting user's
    // default signature for numero, which must exist.
    void ImprimeCalculosItensAntTotal(fb::Query* dados, const QString& ano);
    void ImprimeCalculosItensAntParcial(fb::Query* dados, const QString& ano, int numero);

    // All 60 running totals back to 0.
    void ZeraTotais();
    // Loads and places the acting user's signature picture (number 0 or
    // less: the user's own settings; otherwise the user's coordinates for
    // that report, which must exist).
    void PosicionaAssinatura(int numero, report::Element& imagem);
    // The retired printed list of report 37: only the notice, nothing printed.
    void AvisaNovaRotina(int numero);

    // Header texts of the current service, shared by the taxpayer blocks of
    // the layouts: company name, establishment INSCRICAO, CNPJ and address.
    static QString QRLabel254Print(const report::PrintContext&);
    static QString QRLabel255Print(const report::PrintContext&);
    static QString QRLabel256Print(const report::PrintContext&);
    static QString QRLabel343Print(const report::PrintContext&);
};

extern TFrRelatorios* FrRelatorios;
