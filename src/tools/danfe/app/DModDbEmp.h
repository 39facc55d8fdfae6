#pragma once

// The audit-database module of the DANFE printer: opens the audit file of a
// company and fiscal year on demand (one connection, opened again on another
// file when another company or year is chosen) and lists the NF-e XML texts
// stored in it, the files the main program imported, or any of its tables.
// Like the application module it never writes: one read-only, read
// committed transaction.
//
// The stored-text list keeps TEXTO_XML by reference (the grid shows
// "(MEMO)"); one row's text is read, as the bytes stored, when it is asked for.

#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DataSource.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

namespace lumarquete {

class Tdmdbemp {
public:
    Tdmdbemp();
    ~Tdmdbemp();
    Tdmdbemp(const Tdmdbemp&) = delete;
    Tdmdbemp& operator=(const Tdmdbemp&) = delete;

    // The audit file of that company and year, open afterwards or not; every
    // failure is shown in a box.
    bool AbreBancoDeDados(const QString& cnpj, const QString& dtaini);
    // Opens the audit file of the current service, then lists the stored
    // texts (qr6). Failures reach the caller.
    ui::DataSource* AudTabTextosXmls(const QString& ordem);
    // Every row of a table of the file (qr5), ordered by one of its columns
    // when ordem names one. Failures reach the caller.
    ui::DataSource* AbreTabela(const QString& nome, const QString& ordem = QString());
    // Every row of X000_ARQXML, the main program's record of imported files,
    // on a query of its own (qrArquivos).
    ui::DataSource* AudTabArquivosXmls();
    // The names of the file's own tables (no views, no system tables); a box
    // "banco de cados não conectado" when no file is open.
    void ObtemNomesTabelas(QStringList& lista);
    void FechaTabela(ui::DataSource* ds);
    void FechaConsulta(ui::DataSource* ds);
    // TEXTO_XML of the current stored-text row, as stored (Windows-1252).
    QByteArray TextoXmlAtual() const;
    // Whether X380_EVENTOS of the open audit file holds an accepted
    // cancellation of the key (event 110111 with CSTAT 101, 135, 136, 151
    // or 155). No file open, or a file without that table: none.
    bool CancelamentoGravado(const QString& chave);

    // The path the connection is open on (empty when none).
    QString ArquivoAberto() const;

    fb::Database db;
    fb::Transaction& tr;
    std::unique_ptr<fb::Query> qr5, qr6, qrArquivos;
    ui::DataSource ds5, ds6, dsArquivos;

private:
    QString aberto_;
};

extern Tdmdbemp* dmdbemp;

}  // namespace lumarquete
