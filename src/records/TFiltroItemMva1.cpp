/*
 * Turns a chosen grid column and a typed text into an SQL LIKE condition. TextoFiltroItemMva
 * refreshes Expressao itself, so setting Coluna and Texto is enough.
 */
#include "records/TFiltroItemMva1.h"

void TFiltroItemMva1::DefineExpressao() {
    if (Coluna == QLatin1String("ITEM"))
        Expressao = QStringLiteral("A.DESCRICAO");
    else if (Coluna == QLatin1String("SUB_GRUPO"))
        Expressao = QStringLiteral("B.DESCRICAO");
    else if (Coluna == QLatin1String("GRUPO"))
        Expressao = QStringLiteral("C.DESCRICAO");
    else if (Coluna == QLatin1String("VIGENCIA"))
        Expressao = QStringLiteral("D.DESCRICAO");
    else if (Coluna == QLatin1String("CODIGO_ITEM"))
        Expressao = QStringLiteral("A.CODIGO");
    else
        Expressao = Coluna;
}

QString TFiltroItemMva1::TextoFiltroItemMva() {
    if (Coluna.isEmpty()) return QString();
    DefineExpressao();
    QString t = Texto;
    // Doubled because the text sits inside an SQL literal, where a single apostrophe would end it:
    // D'AGUA becomes D''AGUA.
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("UPPER( ") + Expressao + QStringLiteral(" ) LIKE '%") + t + QStringLiteral("%'");
}

QString TFiltroItemMva1::TextoFiltroItemMva2() { return TextoFiltroItemMva(); }
