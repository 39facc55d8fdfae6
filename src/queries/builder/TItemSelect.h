#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

// One column of the SELECT list that the query builder composes: the column
// text written into the query and its alias (empty for none).
class TItemSelect {
public:
    QString Campo;
    QString Apelido;

    void Limpa();
    // Campo, or Campo, a blank and Apelido when there is an alias.
    QString Texto() const;
};

// The SELECT list: its own copies of the items, in the order they were added.
class TCamposSelect {
public:
    void Limpa();
    int Quantidade() const;
    // The item at position i (from 0); any other position raises
    // std::out_of_range "item select fora dos limites na classe".
    TItemSelect& Item(int i);
    const TItemSelect& Item(int i) const;
    void AdicionaCopia(const TItemSelect& item);
    // The first item whose Campo equals the text exactly, or nullptr.
    TItemSelect* Localiza(const QString& campo);
    // Lines "column=alias": each line whose column names an item sets that
    // item's alias to the value the lines hold for that name (the first line
    // of that name, names compared without regard to case). Lines of no item
    // are ignored; items no line names keep their alias.
    void AtribuiApelidos(const QStringList& linhas);
    // Appends one line "Campo=Apelido" per item, in list order.
    void GravaApelidos(QStringList& linhas) const;
    // Appends "SELECT " and one line per item (Texto, with a comma on every
    // line but the last); nothing for an empty list.
    void TextoSelect(QStringList& linhas) const;

private:
    std::vector<TItemSelect> itens;
};
