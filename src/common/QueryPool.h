#pragma once

// The fixed pool of generic query and data-source pairs that a query module
// lends to windows. A pair is busy exactly while its query is open: there is
// no other bookkeeping. Windows give a pair back by its data source, its
// dataset or the grid that shows it.

#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DataSource.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace ui {
class DBGrid;
}

namespace consulta {

// A failure raised by a query module: what() carries the text as UTF-8,
// message() gives it back as text.
class ErroConsulta : public std::runtime_error {
public:
    explicit ErroConsulta(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), msg_(mensagem) {}
    const QString& message() const { return msg_; }

private:
    QString msg_;
};

// "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"
QString TextoPoolEsgotado();

// The text of any caught failure: the database's message, the message of a
// module or routine error, or the exception's own text.
QString TextoDoErro(const std::exception& e);

// Accepts a whole number written in decimal (an optional minus sign and
// digits, blanks around it ignored) and gives it back as an SQL integer
// literal; anything else raises ErroConsulta naming the value. Keys and
// codes enter SQL only through it.
QString InteiroSql(const QString& valor);

// Writes the lines of an SQL text, whole, to <pasta>/<arquivo>, replacing an
// older file of that name (cp1252, CR LF after every line). A file that
// cannot be written raises ErroConsulta and leaves the older one as it was.
void SalvaTextoSql(const QStringList& linhas, const QString& pasta, const QString& arquivo);

class QueryPool {
public:
    static constexpr int NumeroPares = 45;

    // A pool of the given number of pairs (45 for the query modules).
    explicit QueryPool(int numeroPares = NumeroPares) : numeroPares_(numeroPares) {}
    ~QueryPool();
    QueryPool(const QueryPool&) = delete;
    QueryPool& operator=(const QueryPool&) = delete;

    // Builds the pairs on the connection and transaction of the module that
    // owns them. Called again, it drops the old pairs (closing them) and
    // builds new ones.
    void AtribuiDb(fb::Database* db, fb::Transaction* tr);
    bool Pronto() const { return !pares_.empty(); }
    // Whether handing out a pair attaches a closed connection again (its
    // transaction then starts with the first statement); off by default.
    void DefineReconexao(bool ligada) { reconecta_ = ligada; }

    // The data source of the first pair, in the order 1 to Quantidade(),
    // whose query is not open; nullptr when all are open (or no connection
    // was given). With DefineReconexao on, a closed connection is attached
    // again first.
    ui::DataSource* PegaQueryGenericoVazio();
    // The same, raising ErroConsulta with TextoPoolEsgotado() when none is
    // free.
    ui::DataSource* PegaQueryLivre();

    // Gives a pair back: closes the dataset, switches its filtering off and
    // removes its record filter. nullptr is ignored; any dataset, pooled or
    // not, may be given back.
    static void FechaQueryGenerico(ui::DataSource* ds);
    static void FechaQueryGenerico(fb::Query* dataset);
    // Gives back the dataset the grid shows and detaches the grid; a grid
    // without a data source is left as it is.
    static void LiberaGrade(ui::DBGrid* grade);

    int Quantidade() const { return numeroPares_; }
    // Pair n, from 1 to Quantidade().
    fb::Query* qr(int n) const;
    ui::DataSource* ds(int n) const;
    // Number of busy pairs.
    int Ocupados() const;

private:
    struct Par {
        std::unique_ptr<fb::Query> query;
        std::unique_ptr<ui::DataSource> fonte;
    };
    int numeroPares_;
    fb::Database* db_ = nullptr;
    bool reconecta_ = false;
    std::vector<Par> pares_;
};

// A borrowed pair given back when it leaves scope, also when what was done
// with it failed.
class ParEmprestado {
public:
    explicit ParEmprestado(ui::DataSource* ds) : ds_(ds) {}
    ~ParEmprestado() { QueryPool::FechaQueryGenerico(ds_); }
    ParEmprestado(const ParEmprestado&) = delete;
    ParEmprestado& operator=(const ParEmprestado&) = delete;
    // The pair's query; nullptr when no pair was lent.
    fb::Query* q() const { return ds_ ? ds_->DataSet() : nullptr; }

private:
    ui::DataSource* ds_;
};

}  // namespace consulta
