#pragma once

#include "db/audit/ClasseAntecItem.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Pieces shared by the builders of the audit procedure texts.
namespace proctextos {

// One declared output column: its name and its type text.
struct Coluna {
    const char* nome;
    const char* tipo;
};

// Appends "RETURNS", "(", one declaration per column (commas between) and ")".
void AdicionaRetornos(QStringList& texto, const std::vector<Coluna>& colunas);

// One selected expression and the output column that receives it.
struct Selecao {
    QString expressao;
    QString alvo;
};

// Appends the selected expressions, one a line with commas between, and adds
// each target to `into` in the same order.
void AdicionaSelecao(QStringList& texto, QStringList& into, const std::vector<Selecao>& selecao);

// Appends "INTO" and the targets, one a line with commas between.
void AdicionaInto(QStringList& texto, const QStringList& into);

// Writes the lines to PastaTmp() + "/" + arquivo in the Windows code page,
// each ended by CR LF, replacing an existing file. Raises on failure.
void SalvaTexto(const QStringList& linhas, const QString& arquivo);

// A text as an SQL string literal: between apostrophes, every apostrophe
// inside it doubled.
QString LiteralSql(const QString& texto);

// The row source of the per-item anticipation procedures, from "FROM" to the
// joins of the product (B) and of the taxation row (H): a derived table A of
// the items with their note, sender and route, NULL amounts read 0,
// NAO_ANTECIPAR and DEFINIDO_ANTEC upper-cased with 'N' for NULL, COD_MVA as
// CODMVA_ITEM, the estimated entry date and the base date DATABASE_ANTEC (the
// item's, else the emission date). `marcaFonte` is the expression that A
// gives as ST_PAGO_NA_FONTE.
void AdicionaFonteItensAntec(QStringList& texto, const QString& marcaFonte);
// The columns of that row source that the item classification reads.
ColunasClasseAntec ColunasClasseFonteAntec();

}  // namespace proctextos
