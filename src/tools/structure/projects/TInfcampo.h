#pragma once

// A field row of the register's campos.DB held in memory (TInfcampo), an
// owning list of them (TEstruCampos), and one row of tabelas.DB with its
// fields (TInftabelas). The register moves, copies and pastes fields and
// tables through them.

#include "desktop/Table.h"

#include <QString>

#include <memory>
#include <vector>

namespace pranchelo {

class TInfcampo {
public:
    TInfcampo() { Clear(); }

    int Codigo;
    int CodigoTabela;
    QString LegendaCampo;
    QString NomeCampo;
    QString Tipo;  // the code in decimal digits; empty for NULL
    int Tamanho;
    bool Requerido;
    bool ChavePrimaria;
    bool Exibivel;
    bool Editavel;
    QString Finalidade;
    QString Objetivo;
    QString Obs;
    bool ok;

    // Every member back to 0, empty or false (Exibivel and Editavel too).
    void Clear();
    // Loads every member from the current row; ok becomes true. A missing
    // column stops it with the table's error, ok as it was.
    void ObtemDaTabela(desktop::Table& tb);
    // Writes every member but Codigo into the row being edited or inserted;
    // does not post.
    void PassaParaTabela(desktop::Table& tb) const;
    void AtribuiCodigoTabela(int codigo) { CodigoTabela = codigo; }
};

class TEstruCampos {
public:
    void Clear() { campos_.clear(); }
    int Quantidade() const { return int(campos_.size()); }
    // Null when i is not a position of the list.
    TInfcampo* Campo(int i) const;
    void Acrescenta(std::unique_ptr<TInfcampo> campo) { campos_.push_back(std::move(campo)); }
    // Appends one row per record, in order; the last row is left being
    // inserted for the caller to post.
    void PassaParaTabela(desktop::Table& tb) const;
    void AtribuiCodigoTabela(int codigo);

private:
    std::vector<std::unique_ptr<TInfcampo>> campos_;
};

class TInftabelas {
public:
    TInftabelas() { Clear(); }

    TEstruCampos Campos;
    int Codigo;
    int CodigoBancoDeDados;
    QString NomeTabela;
    QString Finalidade;
    QString Objetivo;
    bool ok;

    void Clear();
    // The table row's columns; Campos stays as it was.
    void ObtemDaTabela(desktop::Table& tb);
    // CodigoBancoDeDados, NomeTabela, Finalidade and Objetivo into the row
    // being edited or inserted.
    void PassaParaTabela(desktop::Table& tb) const;
    // Every row the dataset shows, first to last, as field records; the
    // dataset is left on its last row.
    void ObtemCamposDaTabela(desktop::Table& tb);
};

}  // namespace pranchelo
