/*
 * Turns the editor's boxes and a row key into SQL text for VIST_PROC_CAD2 and VIST_PROC_CADPADRAO;
 * nothing here checks a box or runs a statement. Commands aimed at an existing process end in the
 * clause built by Onde, so they find the row in the same way. The list results hold one line per
 * element with no separator of their own, so the lines must be joined with a break or a blank.
 */
#include "inspections/Vistoria2Comandos.h"

#include "common/Rotinasgerais.h"

using Rotinasgerais::TrataNumeroFirebird;
using Rotinasgerais::TrataStringFirebird;

namespace vistoria2 {

namespace {

// The key goes in as given, without NumeroArmazenado, so it must be spelled as the row holds it.
QString Onde(const QString& numeroLinha) {
    return QStringLiteral("WHERE NUMERO_TALPO = ") + TrataStringFirebird(numeroLinha);
}

}  // namespace

// The values follow the order of the column list, so a column added to one must be added at the
// same place in the other. N_ORDEM comes last and carries no comma. It is trimmed so that a box of
// blanks counts as empty, just as RecusaGravacao treats it.
QStringList LinhasInclusao(const Caixas& c) {
    return {
        QStringLiteral("INSERT INTO VIST_PROC_CAD2"),
        QStringLiteral("(NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, COD_SITUACAO, N_ORDEM)"),
        QStringLiteral("VALUES ("),
        TrataStringFirebird(NumeroArmazenado(c.numero)) + QLatin1Char(','),
        TrataNumeroFirebird(c.servidor) + QLatin1Char(','),
        TrataNumeroFirebird(c.categoria) + QLatin1Char(','),
        TrataNumeroFirebird(c.tipo) + QLatin1Char(','),
        TrataNumeroFirebird(c.formato) + QLatin1Char(','),
        TrataNumeroFirebird(c.os) + QLatin1Char(','),
        TrataNumeroFirebird(c.contribuinte) + QLatin1Char(','),
        TrataNumeroFirebird(c.situacao) + QLatin1Char(','),
        TrataNumeroFirebird(c.nOrdem.trimmed()),
        QStringLiteral(")"),
    };
}

// The row is found through numeroLinha, not through c.numero, which only feeds the SET part.
QStringList LinhasAlteracao(const Caixas& c, const QString& numeroLinha) {
    return {
        QStringLiteral("UPDATE VIST_PROC_CAD2"),
        QStringLiteral("SET NUMERO_TALPO = ") + TrataStringFirebird(c.numero.trimmed()) + QLatin1Char(','),
        QStringLiteral("SERVIDOR = ") + TrataNumeroFirebird(c.servidor) + QLatin1Char(','),
        QStringLiteral("CATEGORIA = ") + TrataNumeroFirebird(c.categoria) + QLatin1Char(','),
        QStringLiteral("TIPO = ") + TrataNumeroFirebird(c.tipo) + QLatin1Char(','),
        QStringLiteral("FORMATO = ") + TrataNumeroFirebird(c.formato) + QLatin1Char(','),
        QStringLiteral("OS = ") + TrataNumeroFirebird(c.os) + QLatin1Char(','),
        QStringLiteral("COD_SITUACAO = ") + TrataNumeroFirebird(c.situacao) + QLatin1Char(','),
        QStringLiteral("N_ORDEM = ") + TrataNumeroFirebird(c.nOrdem.trimmed()) + QLatin1Char(','),
        QStringLiteral("CONTRIBUINTE = ") + TrataNumeroFirebird(c.contribuinte),
        Onde(numeroLinha),
    };
}

// Taxpayer, process number and order number are left out; the six boxes written are the ones
// RecusaPadrao requires.
QStringList LinhasPadrao(int codigo, const Caixas& c) {
    return {
        QStringLiteral("INSERT INTO VIST_PROC_CADPADRAO"),
        QStringLiteral("(CODIGO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, COD_SITUACAO)"),
        QStringLiteral("VALUES ("),
        QString::number(codigo) + QLatin1Char(','),
        TrataNumeroFirebird(c.servidor) + QLatin1Char(','),
        TrataNumeroFirebird(c.categoria) + QLatin1Char(','),
        TrataNumeroFirebird(c.tipo) + QLatin1Char(','),
        TrataNumeroFirebird(c.formato) + QLatin1Char(','),
        TrataNumeroFirebird(c.os) + QLatin1Char(','),
        TrataNumeroFirebird(c.situacao),
        QStringLiteral(")"),
    };
}

QString ComandoExclusao(const QString& numeroLinha) {
    return QStringLiteral("DELETE FROM VIST_PROC_CAD2 ") + Onde(numeroLinha);
}

// The blank after 1 or NULL separates the value from WHERE, since this command is a single string.
QString ComandoConcluido(const QString& numeroLinha, bool concluido) {
    return QStringLiteral("UPDATE VIST_PROC_CAD2 SET CONTROLE = ") +
           (concluido ? QStringLiteral("1 ") : QStringLiteral("NULL ")) + Onde(numeroLinha);
}

// An int is always written, so this cannot clear the column; LinhasAlteracao with an empty order
// box can.
QStringList LinhasNumeroOrdem(const QString& numeroLinha, int nOrdem) {
    return {
        QStringLiteral("UPDATE VIST_PROC_CAD2"),
        QStringLiteral("SET N_ORDEM = ") + QString::number(nOrdem),
        Onde(numeroLinha),
    };
}

}  // namespace vistoria2
