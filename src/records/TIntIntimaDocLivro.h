#pragma once

// The rows of the catalogue of documents and books an intimation asks for,
// carried between the windows and the query module: a group, a subgroup of
// a group, an item of a subgroup, and one chosen item with its subgroup and
// group. Plain values, copied whole (the loaded flag included).

#include <QString>

namespace fb {
class Query;
}

class TInfIntimaDocLivGr {
public:
    void Limpa() { *this = TInfIntimaDocLivGr(); }
    // Reads CODIGO and DESCRICAO of the query's current row (a null code
    // reads 0); sets and returns the loaded flag.
    bool CarregaDados(const fb::Query& q);
    bool Pronto() const { return pronto_; }

    int CODIGO = 0;
    QString DESCRICAO;

private:
    bool pronto_ = false;
};

class TInfIntimaDocLivSubGr {
public:
    void Limpa() { *this = TInfIntimaDocLivSubGr(); }
    // CODIGO, CODIGO_GRUPO and DESCRICAO of the current row.
    bool CarregaDados(const fb::Query& q);
    bool Pronto() const { return pronto_; }

    int CODIGO = 0;
    int CODIGO_GRUPO = 0;
    QString DESCRICAO;

private:
    bool pronto_ = false;
};

class TInfIntimaDocLivItem {
public:
    void Limpa() { *this = TInfIntimaDocLivItem(); }
    // CODIGO, CODIGO_SUBGRUPO and DESCRICAO of the current row.
    bool CarregaDados(const fb::Query& q);
    bool Pronto() const { return pronto_; }

    int CODIGO = 0;
    int CODIGO_SUBGRUPO = 0;
    QString DESCRICAO;

private:
    bool pronto_ = false;
};

// One chosen catalogue item with its subgroup and group. Its users set the
// flag once the item is loaded.
class TIntIntimaDocLivro {
public:
    void Limpa() { *this = TIntIntimaDocLivro(); }
    bool Pronto() const { return pronto_; }
    void DefinePronto(bool pronto) { pronto_ = pronto; }

    TInfIntimaDocLivGr Grupo;
    TInfIntimaDocLivSubGr SubGrupo;
    TInfIntimaDocLivItem Item;

private:
    bool pronto_ = false;
};
