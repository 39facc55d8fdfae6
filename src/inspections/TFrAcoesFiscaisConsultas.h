#pragma once

// The walks of the fiscal-actions window over its list of notices drawn up:
// one case folder or DTE folder per notice. Every row is tried; what could
// not be done is gathered and told once at the end, never row by row.

#include <QList>
#include <QString>
#include <QStringList>

namespace fb {
class Query;
}

namespace acoesfiscais {

// What the walks read of a row of the list.
struct LinhaAviso {
    QString codigo, numero, nome;
};

// The rows of the list from its first; the list is left on its first row.
QList<LinhaAviso> LinhasAvisos(fb::Query& lista);

// The folder rules of the walks: the case folder (DADOS_PN) through the
// shell's routine or through the report catalogue's, and the DTE folder
// (DTE_PARA_ENVIAR).
enum class RegraPasta { Contribuinte, Resultados, Dte };

// What a walk did: its rows, those done and one line per row that failed,
// naming the row and why.
struct ResultadoLaco {
    int linhas = 0;
    int feitas = 0;
    QStringList falhas;
    // The closing message: titulo, the counts and the rows that failed.
    QString Mensagem(const QString& titulo) const;
};

// The row as the closing messages name it: its number and taxpayer.
QString IdentificaLinha(const LinhaAviso& linha);

// The folder of a row by the rule, created level by level when missing; the
// levels that could not be created are appended to falhas (and a path that
// is not a folder at the end).
QString PastaDaLinha(RegraPasta regra, const LinhaAviso& linha, QStringList& falhas);

// The folder of every row by the rule.
ResultadoLaco CriaPastasAvisos(RegraPasta regra, const QList<LinhaAviso>& linhas);

}  // namespace acoesfiscais
