#pragma once

// The aliases through which a generated TTabelasApp text finds its tables,
// and the InicializaAliases function written from them. Each entry keeps
// its four texts as given; the generator writes them unchanged (a root
// folder is a source expression of the generated program).

#include <QString>

#include <vector>

class QTableWidget;

namespace pranchelo {

class TPassaPar;

// One alias: its name, its folder's name, the base kind ("1": the
// application's folder; anything else: the root folder) and the root
// folder.
struct TDadosAlias {
    QString NomeAlias;
    QString Diretorio;
    QString BasePath;
    QString DiretorioRaiz;
};

// The aliases in insertion order. An index outside the list raises
// std::out_of_range.
class TListAlias {
public:
    void Adiciona(const QString& nome, const QString& diretorio, const QString& base, const QString& raiz);
    // Every row from 1 (row 0 holds the titles) whose first cell is not
    // empty, cells 0 to 3; a row with an empty first cell is passed over and
    // the rows after it still count.
    void PreencheDaGrade(const QTableWidget& grade);

    int Count() const { return int(itens_.size()); }
    const QString& Nome(int indice) const { return item(indice).NomeAlias; }
    const QString& Diretorio(int indice) const { return item(indice).Diretorio; }
    const QString& TipoBase(int indice) const { return item(indice).BasePath; }
    const QString& DiretorioRaiz(int indice) const { return item(indice).DiretorioRaiz; }

private:
    const TDadosAlias& item(int indice) const;
    std::vector<TDadosAlias> itens_;
};

// Appends InicializaAliases (with the block's suffix) to FuncaoAliases: in
// data-folder mode a body that only makes the data folder, otherwise one
// AddAlias line per alias of the list.
void CriaTextoInicializaAliases(TPassaPar& p);

}  // namespace pranchelo
