#pragma once

// Access databases (Jet 3 and Jet 4 .mdb, later .accdb) read through
// libmdb. Files are only ever read: the library cannot write rows safely, so
// the file is opened read-only and nothing here writes to it; no saved query,
// form or macro of the file runs, and no user or password is checked.
//
// Kinds follow the client kinds of the desktop tables: Text 1 with its size,
// Integer 2, Long Integer 3, Byte 4, Yes/No 5, Single and Double 6,
// Currency 7, Decimal 8, Date/Time 11, Binary 12 with its size,
// AutoNumber 14, OLE object 15, Memo 16, Replication ID 1; complex columns
// (attachments, multi-valued fields) come out as 0 without values.

#include "desktop/Definitions.h"
#include "desktop/Table.h"
#include "fb/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace msaccess {

using Erro = desktop::Erro;

// An empty text when the bytes begin like a Jet database file (.mdb or
// .accdb), otherwise why not. Runs before the library sees a file.
QString ChecaCabecalho(const QByteArray& inicio);

// A Currency or Decimal value as the reading library writes it ("-12.3400")
// at the column's scale (4 for Currency), its sign kept; digits beyond the
// scale are dropped. False when the text is not such a number.
bool DecimalDoTexto(const QString& texto, int casas, fb::Decimal& d);

// The value of one parameter of a connection text (name=value pairs
// separated by ';', names compared without regard to case), without the
// double quotes around it; empty when absent.
QString ParametroConexao(const QString& texto, const QString& nome);

// What a table holds: its fields, its indexes (fields separated by ';';
// options of desktop::OpcaoIndice) and its rows.
struct ConteudoTabela {
    QString nome;
    std::vector<desktop::DefCampo> campos;
    std::vector<desktop::DefIndice> indices;
    std::vector<std::vector<fb::Value>> linhas;
};

// The reading library trusts the offsets and counts a file gives: a damaged
// file can make it read outside its pages, loop or crash. A reading is first
// run in a child process; true when the child ended normally within the
// time given (a reading that raised Erro counts as ended: it raises the same
// here). Without a child process (fork refused) the answer is true.
bool LeituraSobrevive(const std::function<void()>& leitura, int segundos);

class Banco {
public:
    Banco();
    ~Banco();
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    // Opens the file read-only, closing what was open; raises Erro when it
    // is missing, unreadable or not an Access database.
    void Abre(const QString& caminho);
    // The same over bytes held in memory (kept by the object).
    void AbreMemoria(const QByteArray& bytes);
    void Fecha();
    bool Aberto() const { return mdb_ != nullptr; }
    const QString& Caminho() const { return caminho_; }

    // The user tables (system tables left out), in the file's order.
    QStringList Tabelas() const;
    // A table whole; raises Erro for a name the file lacks.
    ConteudoTabela LeTabela(const QString& nome, bool comLinhas = true) const;

private:
    void requerAberto() const;
    void LeCatalogo();
    // Opens the catalogue, first in a child process.
    void LeCatalogoProvado();
    ConteudoTabela LeTabelaAqui(const QString& nome, bool comLinhas) const;
    struct Catalogo;
    void* mdb_ = nullptr;  // MdbHandle
    std::unique_ptr<Catalogo> catalogo_;
    QByteArray memoria_;
    QString caminho_;
};

}  // namespace msaccess
