#pragma once

// The query model of the query builder: the tables chosen, how each table
// after the first joins the ones before it, the SELECT columns with their
// aliases, the WHERE conditions and the ORDER BY columns; and the writers
// that turn it into the lines of a SELECT command.
//
// Rules every operation keeps:
// - Lists own their items by value; items are added as copies.
// - A failure raises std::exception with the message the window shows, and
//   leaves the model as it was (a list being written keeps the lines already
//   added to it).
// - The writers only read the model and write lines; nothing is read from a
//   database. TInfTabela::AdicionaCamposTabela alone asks the database, for
//   the columns of a table.
// - A table or column name goes into a command by TInfConsulta::NomeSql:
//   bare when Firebird reads it bare as the same name, else between double
//   quotes.

#include "queries/builder/TItemSelect.h"
#include "queries/builder/TInfOrderBy.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace fb {
class Database;
class Transaction;
}  // namespace fb

// One WHERE condition, as chosen on the conditions page.
class TItemWhere {
public:
    bool Ok = false;
    QString NomeCampo;  // column reference, such as A.CODIGO
    QString OpCompara;  // "=", ">", ..., "IS NULL", "IS NOT NULL", "LIKE", "BETWEEN"
    QString Valor;      // written exactly as typed (the user types a text's apostrophes)
    bool ValorTexto = false;
    bool OpAnd = true;  // connective to the previous condition: true AND, false OR

    void Limpa();
    // Four blanks, then (with connective) "AND " or "OR ", (with parentheses)
    // "( ", the column, a blank, the operator, then a blank and the value for
    // every operator but IS NULL and IS NOT NULL, and (with parentheses) " )".
    QString MontaLinhaWhere(bool parenteses, bool conectivo) const;
    // Column, operator, value, OpAnd and ValorTexto separated by blanks, the
    // flags as "True" or "False".
    QString ObtemResumo() const;

    bool operator==(const TItemWhere&) const = default;
};

// The WHERE clause: its conditions in the order added.
class TCondWhere {
public:
    bool Ok = false;
    std::vector<TItemWhere> Itens;

    TCondWhere() = default;
    TCondWhere(const TCondWhere&) = delete;
    TCondWhere& operator=(const TCondWhere&) = delete;

    void Limpa();
    int Quantidade() const { return int(Itens.size()); }
    void AdicionaItem(const TItemWhere& item);
    // Raises "item where fora dos limites na classe" outside 0 .. count-1.
    void ExcluiItem(int k);
    // Condition k becomes a copy of item; the same error as ExcluiItem.
    void SubstituiItem(int k, const TItemWhere& item);
    // Clears the list, then one summary line per condition.
    void ListaItens(QStringList& lista) const;
    // Nothing without conditions; else "WHERE ( ", one line per condition
    // (the connective from the second on) and " ) ".
    void MontaSqlWhere(QStringList& lista) const;
    // The same with the first line "WHERE (".
    void MontaSqlWherePhp(QStringList& lista) const;

    bool operator==(const TCondWhere&) const = default;
};

// One column of a chosen table, as the database describes it.
class TCampo {
public:
    bool Ok = false;
    QString NomeCampo;
    QString TipoCampo;     // the column's data type in the dataset layer (fb::FieldType), decimal
    QString TamanhoCampo;  // its size: characters for text, bytes otherwise, decimal

    void Limpa();

    bool operator==(const TCampo&) const = default;
};

// One ON condition between a column of a table before and a column of the
// joined table.
class TItemJoin {
public:
    bool Ok = false;
    QString NomeTab1;
    QString NomeCpo1;
    QString OpCompara;
    QString NomeTab2;  // empty when the operator takes no right side
    QString NomeCpo2;
    bool OpAnd = false;  // connective to the previous condition: true AND, false OR
    int LEFT = -1;       // side chosen with the condition: 0 LEFT, 1 RIGHT, 2 none
    int OUTER = -1;      // kind chosen with the condition: 0 OUTER, 1 INNER, 2 none
    QString Apelido1;    // alias letter of the left table
    QString Apelido2;    // alias letter of the right table

    void Limpa();
    // (with connective) "AND " or "OR ", the left column, the operator between
    // blanks, and the right column when the operator has fewer than three
    // characters; each column behind its table's letter (usaApelidos) or its
    // table's name. With parentheses, "( " before and " )" after.
    QString MontaCondicao(bool parenteses, bool conectivo, bool usaApelidos) const;
    // Every field on its own line, "NomeTab1: " ... "OUTER: ".
    QString TextoDados() const;
    // TextoDados in an information box.
    void MostraDados() const;

    bool operator==(const TItemJoin&) const = default;
};

// How one table is attached to the tables before it.
class TInfJoin {
public:
    bool Ok = false;  // a condition was added
    std::vector<TItemJoin> Itens;
    int LEFT = -1;    // 0 LEFT, 1 RIGHT, any other value: no side word
    int OUTER = -1;   // 0 OUTER, 1 INNER, any other value: no kind word
    QString NomeTabela;  // the owning table's name

    void Limpa();
    int Quantidade() const { return int(Itens.size()); }
    // Both raise "erro indice TItemJoin em TInfJoin" outside 0 .. count-1.
    const TItemJoin& ObtemItem(int k) const;
    void ExcluiItem(int k);
    // Appends a copy, sets Ok and shows the condition (TItemJoin::MostraDados).
    void AdicionaItem(const TItemJoin& item);
    // Condition k becomes a copy of item; the same error as ObtemItem.
    void SubstituiItem(int k, const TItemJoin& item);
    // Both LEFT and OUTER are 0 or more.
    bool TemTipoJoin() const;
    // The JOIN line (with " " + letra when letra is not empty), then one line
    // per condition, the first after "    ON ( ", the others after four blanks
    // with their connective, the last ending in " )". The conditions name the
    // tables by their letters when usaApelidos, else by their names.
    void MontaSqlJoin(QStringList& lista, const QString& letra, bool usaApelidos = true) const;
    // Clears the list; for a join with conditions, the JOIN line without a
    // letter, then each condition after four blanks with its own connective:
    // line k + 1 is condition k.
    void ListaJoin(QStringList& lista) const;
    // " " + prefixo when prefixo is not empty, then the listing line of
    // condition k; the same error as ObtemItem.
    QString TextoItem(int k, const QString& prefixo) const;

    bool operator==(const TInfJoin&) const = default;

private:
    QString LinhaJoin(const QString& letra) const;
};

// One table of the query. A copy takes Ok, the name, the letter and the
// columns; its join starts cleared.
class TInfTabela {
public:
    bool Ok = false;
    QString NomeTabela;
    QString Apelido;
    std::vector<TCampo> Campos;
    TInfJoin Join;

    TInfTabela() = default;
    TInfTabela(const TInfTabela& o);
    TInfTabela& operator=(const TInfTabela& o);
    // Moving keeps the join: the list of tables moves its items when it grows.
    TInfTabela(TInfTabela&&) noexcept = default;
    TInfTabela& operator=(TInfTabela&&) noexcept = default;

    // Ok false, no columns, name and letter empty; the join is kept.
    void Limpa();
    // Appends the columns of the named table in their order, from the field
    // descriptions of "select * from" the name, prepared on the connection
    // and transaction and never run. An empty name raises "erro classe
    // TInfTabela: nome da tabela vazio em AdicionaCamposTabela"; the
    // database's own error (no such table, no rights) passes unchanged.
    void AdicionaCamposTabela(const QString& nomeTabela, fb::Database& db, fb::Transaction* tr);
    void AdicionaCampo(const TCampo& campo);
    int QuantidadeCampos() const { return int(Campos.size()); }
    // Raises "indice campotab (" + i + ")fora do limite" outside 0 .. count-1.
    const TCampo& ObtemCampo(int i) const;

    bool operator==(const TInfTabela&) const = default;
};

// The query.
class TInfConsulta {
public:
    // Alias letters run from A to Z: a query holds at most this many tables.
    static constexpr int MaximoTabelas = 26;

    bool Ok = false;
    TCondWhere CondWhere;
    TCamposSelect CamposSelect;
    QStringList CamposConsulta;  // read by three listings; nothing adds to it
    std::vector<TInfOrderBy> OrderBy;
    std::vector<TInfTabela> Tabelas;

    TInfConsulta() = default;
    TInfConsulta(const TInfConsulta&) = delete;
    TInfConsulta& operator=(const TInfConsulta&) = delete;

    // Ok false; conditions, CamposConsulta, ORDER BY items and tables
    // emptied. CamposSelect is left as it is.
    void Limpa();

    // --- tables
    // Empty when a query of that many tables can be written, else the
    // message with which AdicionaTabela refuses the table after the last
    // letter; the wizard asks before it adds tables.
    static QString RecusaTabelas(int quantidade);
    // Appends a copy; the copy's join takes the table's name. Refuses a
    // table beyond MaximoTabelas (RecusaTabelas).
    void AdicionaTabela(const TInfTabela& tabela);
    int QuantidadeTabelas() const { return int(Tabelas.size()); }
    // Raises "indice da tabela na consulta (" + i + ")fora dos limites"
    // outside 0 .. count-1.
    const TInfTabela& ObtemTabela(int i) const;
    QString NomeTabela(int i) const;
    QString NomeTabelaPrincipal() const;
    // First table of that exact name; -1 when none.
    int IndiceTabela(const QString& nome) const;
    // The character of code 65 + IndiceTabela ("@" when the name is absent).
    QString LetraApelidoTabela(const QString& nome) const;
    // Apelido of the first table of that name; the name itself when none.
    QString ApelidoTabela(const QString& nome) const;
    void ListaTabelas(QStringList& lista, bool limpar) const;
    // The names of the tables that can be joined (1 .. count-1).
    void ListaTabelasJoin(QStringList& lista) const;
    // One line per column of table i: its letter, ".", the column by NomeSql.
    void ListaCamposTabela(int i, QStringList& lista) const;
    // Clears the list, then ListaCamposTabela of every table in order.
    void ListaCamposTabelas(QStringList& lista) const;
    // A name as it goes into a command: bare when it is made of upper-case
    // letters A-Z, digits, "_" and "$" and starts with a letter; else
    // between double quotes, an embedded double quote doubled.
    static QString NomeSql(const QString& nome);
    // Table i gets the letter of code 65 + i.
    void AtribuiApelidos();

    // --- joins (i: the table, 1 or more; k: its condition)
    bool TemTipoJoin(int i) const;
    void DefineTipoJoin(int i, int lado, int tipo);
    void AdicionaItemJoin(int i, const TItemJoin& item);
    void SubstituiItemJoin(int i, int k, const TItemJoin& item);
    void ExcluiItemJoin(int i, int k);
    void ListaJoinTabela(int i, QStringList& lista) const;
    // The JOIN blocks of tables 1 .. count-1, with the tables' letters when
    // usaApelidos, else by the tables' names.
    void MontaSqlJoins(QStringList& lista, bool usaApelidos);

    // --- WHERE
    void MontaSqlWhere(QStringList& lista) const;
    void MontaSqlWherePhp(QStringList& lista) const;

    // --- ORDER BY
    void AdicionaOrderBy(const QString& campo);
    // Removes the first item whose Campo equals the text exactly.
    void ExcluiOrderBy(const QString& campo);
    void LimpaOrderBy();
    void ListaOrderBy(QStringList& lista, bool limpar) const;
    // Raises "item pretendido está além do limite" outside 0 .. count-1.
    const TInfOrderBy& ObtemOrderBy(int i) const;
    // Campo of item i; empty outside the list.
    QString ObtemTextoOrderBy(int i) const;
    // "ORDER BY " and the items joined by ", "; nothing without items.
    void MontaSqlOrderBy(QStringList& lista) const;
    // "ORDER BY " and the items joined by ", ", the table part of each item
    // replaced by that table's letter; "ORDER BY " alone without items.
    QString TextoOrderBy() const;

    // --- the whole command
    // Letters assigned, the list cleared, then the SELECT columns, FROM, the
    // JOIN blocks, WHERE and (comOrderBy) ORDER BY. With usaApelidos false no
    // letter is written: every reference is qualified by its table's name,
    // and a query holding one table twice is refused before anything is
    // written. Without tables the error of ObtemTabela(0) is raised after the
    // SELECT lines.
    void MontaSql(QStringList& lista, bool comOrderBy, bool usaApelidos);

    // --- CamposConsulta
    // Every text, without its part up to the first "." when manterTabela is
    // false.
    void ListaCampos(QStringList& lista, bool manterTabela) const;
    void MontaSqlSelectCampos(QStringList& lista) const;
    void ListaCamposPesquisa(QStringList& lista) const;

private:
    TInfTabela& TabelaJoin(int i);
    const TInfTabela& TabelaJoin(int i) const;
    // A reference "<letter>.<column>" with the letter of one of the tables
    // becomes "<table name by NomeSql>.<column>"; any other text is kept.
    QString QualificaPorNome(const QString& referencia) const;
};
