#pragma once

// Three small records of the application database's reference tables: one
// infraction code of the state's register, one CEST row of an MVA item, and
// which levels of the structured NCM tree hold no row.

#include "common/RecordBase.h"

#include <QString>
#include <QStringList>

// One row of AA031_INFRACOES_SEFAZ.
class TCadInfracaoSefaz : public records::Registro<TCadInfracaoSefaz> {
public:
    int CODIGO = 0;
    int CODGRUPO = 0;
    int CODSUBGRUPO = 0;
    int CODITEM = 0;
    QString NOME;
    QString DESCRICAO;
    int CONTROLE = 0;

    // Group, subgroup and item zero-padded to 2, 2 and 3 digits and joined by
    // dots (1, 2, 15 give "01.02.015"); a wider number is written whole.
    QString CodigoEstruturado() const;
    // Empties the list; when loaded, one line per field and the structured
    // code last. True when it wrote lines.
    bool DescreveEmLista(QStringList& linhas) const;
    QString TextoDados() const;
    void MostraDados() const;

    static const records::Colunas<TCadInfracaoSefaz>& Colunas();
};

// One CEST row of an MVA item (CODIGO, CODITEM, CEST, OBS, CONTROLE). A
// cleared record holds "0" in CEST and OBS.
class TCadCest : public records::Registro<TCadCest> {
public:
    int CODIGO = 0;
    int CODITEM = 0;
    QString CEST = QStringLiteral("0");
    QString OBS = QStringLiteral("0");
    int CONTROLE = 0;

    bool DescreveEmLista(QStringList& linhas) const;
    QString TextoDados() const;
    void MostraDados() const;

    static const records::Colunas<TCadCest>& Colunas();
};

// Which tables of the structured NCM tree are empty: each flag 1 when its
// table has no row, 0 otherwise. The loaded flag is never set by its filler.
class TInfTabNcmVazia : public records::Registro<TInfTabNcmVazia, records::OpOk> {
public:
    int SubItens = 0;      // AA0125NCM_SUBITENS
    int Itens = 0;         // AA0124NCM_ITENS
    int SubPosicoes = 0;   // the sub-position tables
    int Posicoes = 0;      // AA0122NCM_POSICOES
    int Capitulos = 0;     // AA0121NCM_CAPITULOS
    int Secoes = 0;        // AA0120NCM_SECOES

    // True when sub-items, items, sub-positions, positions and sections are
    // all empty; the chapters are not looked at, so a tree holding only
    // chapters counts as empty.
    bool EstruturaVazia() const;
};
