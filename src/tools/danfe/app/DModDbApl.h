#pragma once

// The application-database module of the DANFE printer: opens the main
// program's application file and lists companies, their establishments and
// the establishments' fiscal years. It never writes: its one transaction is
// read-only and read committed, so the engine refuses any write and an open
// list holds back none of the main program's work.
//
// Each list rebuilds its query's SQL text line by line, opens it and hands
// back the query's data source; a failure is reported (the text and the
// numbered SQL lines, then a box) and the list is left closed.

#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DataSource.h"

#include <QStringList>

#include <memory>

namespace lumarquete {

class Tdmdbapl {
public:
    Tdmdbapl();
    ~Tdmdbapl();
    Tdmdbapl(const Tdmdbapl&) = delete;
    Tdmdbapl& operator=(const Tdmdbapl&) = delete;

    // Opens the application file when it exists and is not open yet; every
    // failure is shown in a box.
    void AbreBancoDeDados();
    // Companies, ordered by CODIGO or by the column named in ordem.
    ui::DataSource* AudCadEmpresas(const QString& ordem);
    // Establishments of the company whose CODIGO is codemp.
    ui::DataSource* AudCadEstab(const QString& codemp, const QString& ordem);
    // Fiscal years of the establishment whose CODIGO is codestab.
    ui::DataSource* AudCadExerc(const QString& codestab, const QString& ordem);
    // Every row of a table of the file; no report of its own.
    ui::DataSource* AbreTabela(const QString& nome);
    // The names of the file's own tables (no views, no system tables).
    void ObtemNomesTabelas(QStringList& lista);
    void FechaConsulta(ui::DataSource* ds);

    // [PARAMETROS] SENHA_DB of the main program's settings file
    // (Brevanton2.cfg in the program folder); read only, never shown.
    static QString Senha();
    // How both modules connect to a file: the embedded engine for a local
    // path, or "host:path" when the main program's settings name a server
    // ([SERVIDOR] IXHOST other than the local machine); SYSDBA with Senha,
    // WIN1252. The file is never created.
    static fb::ConnectParams Parametros(const QString& arquivo);
    // Whether ordem may follow "order by": a plain column name.
    static bool OrdemAceita(const QString& ordem);

    fb::Database db;
    fb::Transaction& tr;
    std::unique_ptr<fb::Query> qr1, qr2, qr3;
    ui::DataSource ds1, ds2, ds3;

private:
    ui::DataSource* Lista(fb::Query& qr, ui::DataSource& ds, const QString& rotina, const QStringList& linhas,
                          const QString& chave, const QString& padrao, const QString& ordem);
};

extern Tdmdbapl* dmdbapl;

}  // namespace lumarquete
