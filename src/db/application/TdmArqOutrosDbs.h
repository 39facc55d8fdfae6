#pragma once

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "fb/Table.h"
#include "ui/DataSource.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class Tdmdbapl;
namespace ui {
class DBGrid;
}

// The inspection and process registers of the application database, the
// intimation-document registers and the audited companies: a pool of
// generic queries for the maintenance pages that import inspections, and
// editable tables over those registers. It has no connection of its own:
// everything runs on the application database module's connection and
// transaction, and its commands go through that module.
class TdmArqOutrosDbs {
public:
    static constexpr int NumeroPares = 45;

    // On the application database module's db, tr and proc; commands through
    // its EnviaComando.
    explicit TdmArqOutrosDbs(Tdmdbapl& apl);
    // On a connection, its transaction and key-procedure component; commands
    // go to enviaComando (executed on db and tr and committed retaining when
    // none is given).
    TdmArqOutrosDbs(fb::Database& db, fb::Transaction& tr, fb::StoredProc& proc,
                    std::function<void(const QString&)> enviaComando = {});
    ~TdmArqOutrosDbs();
    TdmArqOutrosDbs(const TdmArqOutrosDbs&) = delete;
    TdmArqOutrosDbs& operator=(const TdmArqOutrosDbs&) = delete;

    // ---- generic pool: qr1/ds1 .. qr45/ds45; a pair is free while its query
    // is not open.
    fb::Query& Qr(int n);
    ui::DataSource& Ds(int n);
    ui::DataSource* PegaQueryGenericoVazio();

    // The inspection processes of VIST_PROC_CAD2 with their registers joined;
    // filtro 0: not concluded (CONTROLE empty), 1: concluded (CONTROLE = 1),
    // any other: all. An empty ordering orders by process number; any other
    // must be a list of column names, each optionally qualified and followed
    // by ASC or DESC.
    ui::DataSource* CsProcessosVistoria(const QString& ordenacao, int filtro);
    // All rows of a table of the database. The name must be one of the
    // database's tables and the ordering a list of its columns (each
    // optionally followed by ASC or DESC).
    ui::DataSource* AbreTabela(const QString& tabela, const QString& ordenacao);
    // Gives back the query a grid shows: closes it, switches its filter off,
    // drops its record filter and detaches the grid. A grid without a data
    // source is left alone.
    static void LiberaGrade(ui::DBGrid* grade);
    // One statement on the application database, committed retaining.
    void EnviaComando(const QString& sql);

    // ---- editable tables, each with its data source Ds<name> -------------
    fb::Table TbVistProcCad, TbVistProcCateg, TbVistProcFormat, TbVistProcTipo, TbVistServidor, TbVistContrib,
        TbVistOs, TbVistOsContrib, TbVistParecerTipo, TbVistParecPadrao, TbDocGr, TbDocSubgr, TbDocItem,
        TbVistIntimaCad, TbVistIntimaItens, TbAutoridades, TbAnexos, TbAnexosParec, TbAudEmp, TbAudEstab;
    ui::DataSource DsTbVistProcCad, DsTbVistProcCateg, DsTbVistProcFormat, DsTbVistProcTipo, DsTbVistServidor,
        DsTbVistContrib, DsTbVistOs, DsTbVistOsContrib, DsTbVistParecerTipo, DsTbVistParecPadrao, DsTbDocGr,
        DsTbDocSubgr, DsTbDocItem, DsTbVistIntimaCad, DsTbVistIntimaItens, DsTbAutoridades, DsTbAnexos,
        DsTbAnexosParec, DsTbAudEmp, DsTbAudEstab;
    // Sources of lookup fields.
    fb::Query QrLkOsContrib, QrLkAnexos;

    // ---- events ----------------------------------------------------------
    // A row without CODIGO gets the next key of its table's key procedure.
    void TbVistProcCadBeforePost(fb::Table& t);  // and the required columns
    void TbVistProcCategBeforePost(fb::Table& t);
    void TbVistProcFormatBeforePost(fb::Table& t);
    void TbVistProcTipoBeforePost(fb::Table& t);
    void TbVistParecerTipoBeforePost(fb::Table& t);
    void TbVistParecPadraoBeforePost(fb::Table& t);
    void TbDocGrBeforePost(fb::Table& t);
    void TbDocSubgrBeforePost(fb::Table& t);
    void TbDocItemBeforePost(fb::Table& t);
    void TbVistIntimaCadBeforePost(fb::Table& t);
    void TbVistIntimaItensBeforePost(fb::Table& t);
    void TbVistContribBeforePost(fb::Table& t);
    void TbAutoridadesBeforePost(fb::Table& t);
    void TbAnexosBeforePost(fb::Table& t);
    void TbAnexosParecBeforePost(fb::Table& t);
    // Both key columns must be given.
    void TbVistOsContribBeforePost(fb::Table& t);
    // Deletes the company's establishments in the transaction of the
    // company's own deletion, so that both happen or neither.
    void TbAudEmpBeforeDelete(fb::Table& t);

private:
    void Monta();
    void ChaveNova(fb::Table& t);
    ui::DataSource* PegaQueryLivre();

    fb::Database& db;
    fb::Transaction& tr;
    fb::StoredProc& proc;
    std::function<void(const QString&)> enviaComando_;
    std::unique_ptr<fb::Query> ibsql_;
    std::vector<std::unique_ptr<fb::Query>> qrs_;
    std::vector<std::unique_ptr<ui::DataSource>> dss_;
};

// The program's one inspection tables module (set by the program's entry).
extern TdmArqOutrosDbs* dmArqOutrosDbs;
