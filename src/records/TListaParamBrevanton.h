#pragma once

#include "fb/Query.h"

#include <QString>

#include <memory>
#include <vector>

// One row of a database's PARAMETROS table (GRUPO, NOME, VALOR as texts).
class TInfParametro {
public:
    bool ok = false;
    QString GRUPO;
    QString NOME;
    QString VALOR;

    TInfParametro() = default;
    TInfParametro(const TInfParametro&) = default;
    TInfParametro& operator=(const TInfParametro&) = default;

    void Limpa() {
        ok = false;
        GRUPO.clear();
        NOME.clear();
        VALOR.clear();
    }
};

// The PARAMETROS table of a database in memory: items in the order they were
// added; group and name compare exactly (letter case counts).
class TListaParamBrevanton {
public:
    TListaParamBrevanton() = default;
    TListaParamBrevanton(const TListaParamBrevanton&) = delete;
    TListaParamBrevanton& operator=(const TListaParamBrevanton&) = delete;

    // Result of the last ExisteNome.
    bool Achou = false;

    void AdicionaCopia(const TInfParametro& p);
    TInfParametro* AdicionaItem(const QString& grupo, const QString& nome, const QString& vlr);
    // The item at a position from 0; raises "indice de elemento (i) fora do limite n".
    TInfParametro& Item(int indice);
    const TInfParametro& Item(int indice) const;
    int Quantidade() const { return int(itens_.size()); }
    void Limpa();
    bool ExisteNome(const QString& nome);
    TInfParametro* ProcuraItem(const QString& grupo, const QString& nome);
    QString Valor(const QString& grupo, const QString& nome) const;
    void AtribuiValor(const QString& grupo, const QString& nome, const QString& valor);

    // Replaces the list with the rows of PARAMETROS ordered by GRUPO, NOME, read
    // through a query on the database and transaction of qr, and remembers
    // them as the stored state.
    void CarregaDaTabela(fb::Query& qr);
    // Writes the list back to PARAMETROS through the command's database and
    // transaction, in one unit of work: every group and name whose values in
    // the list differ from the stored state (all of them when the list was not
    // read by CarregaDaTabela) has its rows replaced by the list's items, in
    // list order; rows of any other name are left alone, so what another
    // connection wrote meanwhile survives. An empty value is stored as the
    // empty text. On failure everything is rolled back and the error raised
    // again; the stored state is then unchanged.
    void GravaNaTabela(fb::Query& cmd);

private:
    std::vector<std::unique_ptr<TInfParametro>> itens_;
    // The rows as last read from or written to the table.
    std::vector<TInfParametro> gravados_;
    bool temGravados_ = false;
};
