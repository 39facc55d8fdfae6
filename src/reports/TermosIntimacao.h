#pragma once

// The intimation for audit and its collection term, printed alike by the
// workbench's intimation page and by the intimation-for-audit window: the
// heading of the [TERMOS] settings, the identification of the intimated
// taxpayer, the text, the requested items numbered in two columns, the
// agents and, where asked, the taxpayer's block.
//
// Nothing is cut: the text box grows with its text, and the two columns go
// on over the following pages, so many lines of a column stand on each page
// and the rest follow on the next.

#include "records/TParRelIntima.h"

#include <QString>
#include <QStringList>

namespace relatorios {

// The numbered lines of a paper: the first 23 in the left column, every
// later one in the right column; the numbers run on across both.
struct ListaTermo {
    static constexpr int kLinhasPrimeiraColuna = 23;
    // Lines a column shows on one page before it goes on to the next.
    static constexpr int kLinhasPorPagina = 23;

    QStringList primeira, segunda;
    int NumeroItem = 1;
    int LinhasColuna1 = 0;
    int LinhasColuna2 = 0;

    // Empty columns, numbering from primeiroNumero.
    void Inicia(int primeiroNumero = 1);
    // "NN - " + texto (the number with two digits at least) in its column.
    void AcrescentaLinha(const QString& texto);
};

// "Pela presente, ... INTIMADO a apresentar, no prazo máximo de <quantity>
// <unit>, ... relativa ao período <period>, sob pena ..." with every part
// always present.
QString TextoIntimacaoAuditoria(const TParRelIntima& par);

// "Em atendimento a intimação, ... relativa a0(s) período(s) <period>", the
// opening text of the collection term.
QString TextoArrecadacaoAuditoria(const QString& periodo);

// Fills a paper and shows its preview; returns when the preview closes.
// bloco names the taxpayer's block of the footer ("ASSINATURA DO
// CONTRIBUINTE", "CIÊNCIA DO CONTRIBUINTE"); empty leaves it out.
void ImprimeTermoIntimacao(const QString& titulo, const QString& corpo, const ListaTermo& lista,
                           const TParRelIntima& par, const QString& bloco);

}  // namespace relatorios
