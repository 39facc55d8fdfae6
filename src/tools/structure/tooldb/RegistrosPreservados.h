#pragma once

// The records of the preserved variables of the tool database: a group, an
// item in the thirty-content layout with its group, and an item row in the
// items table's layout. Plain values: copies are independent.

#include "fb/Query.h"

#include <QString>
#include <QStringList>

#include <array>

namespace pranchelo {

class TCadPreservaVarGr {
public:
    TCadPreservaVarGr() { Limpa(); }
    void Limpa();
    TCadPreservaVarGr& Copia(const TCadPreservaVarGr& o) { return *this = o; }

    bool ok = false;
    int CODIGO = 0;
    QString DESCRICAO;
};

class TCadPreservaVarItens {
public:
    static constexpr int NumeroConteudos = 30;

    TCadPreservaVarItens() { Limpa(); }
    // Keys 0, the description and the thirty contents "0", the group
    // cleared.
    void Limpa();
    TCadPreservaVarItens& Copia(const TCadPreservaVarItens& o) { return *this = o; }
    bool Valido() const { return ok; }
    // The current row's CODIGO, COD_GR, DESCRICAO and CONTEUDO_VAR_01 to
    // CONTEUDO_VAR_30; a column the row lacks raises, the fields before it
    // kept.
    bool CarregaDados(const fb::Query& dataset);
    // The item row of the items table: its keys and description; the
    // contents are those of the group's items in key order (itens, at most
    // thirty), and the group its row.
    void CarregaDoGrupo(const fb::Query& item, const QStringList& conteudosDoGrupo, const TCadPreservaVarGr& grupo);
    // 37 lines, or none while not filled.
    bool Descreve(QStringList& lista) const;
    QString TextoDescricao() const;
    void MostraDados() const;

    QString& CONTEUDO_VAR(int k) { return conteudos_.at(size_t(k - 1)); }
    const QString& CONTEUDO_VAR(int k) const { return conteudos_.at(size_t(k - 1)); }

    bool ok = false;
    int CODIGO = 0;
    int COD_GR = 0;
    QString DESCRICAO;
    TCadPreservaVarGr Grupo;

private:
    std::array<QString, NumeroConteudos> conteudos_;
};

class TPrancheloPresVarItens {
public:
    TPrancheloPresVarItens() { Limpa(); }
    void Limpa();
    TPrancheloPresVarItens& Copia(const TPrancheloPresVarItens& o) { return *this = o; }

    bool ok = false;
    int CODIGO = 0;
    QString COD_GR;
    QString DESCRICAO;
    QString NOME_VAR;
    QString CONTEUDO_VAR;
};

}  // namespace pranchelo
