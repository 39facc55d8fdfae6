#pragma once

#include "records/TInfFiltro.h"
#include "common/TVarDb.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "ui/DataSource.h"

#include <QStringList>

#include <array>
#include <memory>

namespace ui {
class DBGrid;
}

// Opens any company's audit database beside the current one and answers a
// fixed set of queries over its tables, from a pool of fifteen queries.
class Tdmdbemp_2 {
public:
    Tdmdbemp_2(const Tdmdbemp_2&) = delete;
    Tdmdbemp_2& operator=(const Tdmdbemp_2&) = delete;
    static constexpr int TamanhoPool = 15;

    Tdmdbemp_2();
    ~Tdmdbemp_2();

    // Closes the database it had and opens the one described; failures pass
    // out with the database layer's text.
    bool AbreBancoDeDados(TVarDbEmp var);
    bool BancoAberto() const;
    void CommitRetaining();
    void FechaBancoDeDados();
    // Runs the lines as one command and commits; a failure is reported with
    // the lines and raised again.
    void EnviaComandoDb(const QStringList& linhas);

    ui::DataSource* PegaQueryGenericoVazio();
    void LiberaGrade(ui::DBGrid* grade);
    void FechaQueryGenerico(ui::DataSource* ds);
    // Rows of a table of the open database.
    int ContaRegistros(const QString& tabela);

    // The ordering texts come from windows: each term must be a column of the
    // table. The grid filter is accepted and not applied.
    ui::DataSource* AudCadEmitenDestin(const QString& ordem, TInfFiltro filtro);
    ui::DataSource* AudCadProdutos(const QString& ordem, TInfFiltro filtro);
    ui::DataSource* AudNotasFiscaisEntradas(const QString& ordem, TInfFiltro filtro);
    ui::DataSource* AudNotasFiscaisSaidas(const QString& ordem, TInfFiltro filtro);
    ui::DataSource* AudItensEntradasEmp(const QString& ordem, TInfFiltro filtro);
    ui::DataSource* AudItensSaidasEmp(const QString& ordem, TInfFiltro filtro);
    ui::DataSource* AudCsItensEntEmp(const QString& ordem);
    ui::DataSource* CadProdutos(const QString& ordem);
    ui::DataSource* CadEmitDestin(const QString& ordem);

    const TVarDbEmp& VarDb() const { return var_; }

    fb::Database db;
    fb::Transaction& tr;
    std::unique_ptr<fb::StoredProc> proc;
    std::unique_ptr<fb::Query> ibsql;
    std::unique_ptr<fb::Query> qr;
    std::array<std::unique_ptr<fb::Query>, TamanhoPool> qrs;        // qr1 ... qr15
    std::array<std::unique_ptr<ui::DataSource>, TamanhoPool> dss;  // ds1 ... ds15

private:
    ui::DataSource* pegaPar();
    ui::DataSource* consultaTabela(const QString& tabela, const QString& ordem, const QString& ordemPadrao,
                                   const QString& rotulo, bool formaCad);

    TVarDbEmp var_;
};

extern Tdmdbemp_2* dmdbemp_2;
