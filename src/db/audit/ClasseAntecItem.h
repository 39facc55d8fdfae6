#pragma once

#include <QString>

// Which anticipation an entry item falls under. The procedures that compute
// the anticipation, the queries that list their items and the screens that
// show an item's situation all decide it here, in C++ or through the SQL
// condition below, so that an item is counted in exactly one place.
//
// The rules, in order:
//  1. the sender's state, upper-cased, must be known and differ from the home
//     state; otherwise the item is out of the anticipation;
//  2. ST_PAGO_NA_FONTE 'S' (any case; NULL or blank as 'N'): tax paid at source;
//  3. NAO_ANTECIPAR 'S' (same reading): marked not to be anticipated;
//  4. an MVA code above 0 on the item or on its taxation row, or an MVA
//     percentage above 0 on the item: total anticipation;
//  5. none of them: partial anticipation.

enum class SituacaoAntecItem {
    ForaDaAntecipacao,  // sender from the home state, or no sender / state known
    PagoNaFonte,
    NaoAntecipar,
    Total,
    Parcial,
};

// An item's values as read from the database. A null QString stands for
// NULL; NULL codes and percentages are passed as 0.
struct DadosClasseAntecItem {
    QString ufRemetente;
    QString stPagoNaFonte;
    QString naoAntecipar;
    double codMvaItem = 0;
    double codMvaTributacao = 0;
    double mvaItem = 0;
};

SituacaoAntecItem ClassificaItemAntec(const DadosClasseAntecItem& item);

// The column expressions of one statement that hold the values above: the
// sender's state, the two marks, the item's MVA code, the taxation row's MVA
// code (a column of an outer-joined row, so it may be NULL) and the item's MVA
// percentage.
struct ColunasClasseAntec {
    QString ufRemetente;
    QString stPagoNaFonte;
    QString naoAntecipar;
    QString codMvaItem;
    QString codMvaTributacao;
    QString mvaItem;

    // The item's own columns under alias `item`, the taxation row's under
    // `tributacao` and the sender's under `remetente`
    // (item.ST_PAGO_NA_FONTE, item.NAO_ANTECIPAR, item.COD_MVA, item.MVA,
    // tributacao.COD_MVA, remetente.END_UF).
    static ColunasClasseAntec Tabelas(const QString& item, const QString& tributacao, const QString& remetente);
};

// The SQL condition, in parentheses, that holds exactly for the items of the
// given situation; with ForaDaAntecipacao it holds for the items none of the
// other four conditions takes (a row whose sender's state is NULL included).
QString CondicaoSqlSituacaoAntec(SituacaoAntecItem situacao, const ColunasClasseAntec& colunas);
