#pragma once

// The copy of a desktop table (Paradox or dBase) into a Firebird database:
// the CREATE TABLE text of the new table, the value each origin field
// gives its column, and the record copy itself.
//
// The copy runs on a connection of its own and in a thread of its own,
// while the workbench stays responsive; the window learns of it through
// queued signals and cancels it through a flag read before each record.
// Every record goes in through one INSERT prepared once, its values bound in
// their own kinds, and all of them in one transaction: the records are
// copied whole or not at all (a refused record or a cancel leaves the table
// empty).

#include "desktop/Definitions.h"
#include "fb/Database.h"
#include "fb/Value.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace pranchelo {

// The column type of an origin field: the Firebird type of its client kind;
// the kinds held as text of a length give it as " ( n )"; a dBase number the
// exact type of the desktop-table tool's migration (TipoColunaFirebird).
QString TipoColunaImportada(const desktop::DefCampo& campo);
// A name as it goes into the statements: the origin's name in capitals
// between double quotes (an embedded quote doubled).
QString NomeCampoImportado(const QString& nome);

// The lines of the CREATE TABLE of the table `nome` with the origin's
// fields: the first line, one line per field (its quoted name, its type,
// " NOT NULL " when the field's name lies within the fields of the index
// `chave` of the origin, the one its key comes from (Table::KeyIndexNo; -1
// for none), ", " after every field but the last), ")" and an empty line.
QStringList TextoCriaTabelaDaOrigem(const QString& nome, const std::vector<desktop::DefCampo>& campos,
                                    const std::vector<desktop::DefIndice>& indices, int chave);

// The value an origin field's value gives its column: texts as texts (an
// empty one ''), numbers exact (an empty one 0; a dBase number digit for
// digit, as the migration writes it), money at four decimals,
// logicals "T" or "F", dates, times and timestamps as such (an empty one
// NULL), memos as text blobs (an empty one ''), other binary contents as
// blobs (an empty one NULL). A number the column cannot hold is refused
// with its field's name.
fb::Value ValorImportado(const desktop::DefCampo& campo, const fb::Value& valor);

struct ResumoCopia {
    int total = 0;      // records of the origin
    int gravados = 0;   // records committed (all of them or none)
    int alcancado = 0;  // the record the copy had reached when it ended
    bool interrompida = false;
    // What ended the copy early (empty when it ran through): the engine's
    // or the layer's text; `registro` is the record it refused (0 when the
    // failure was not a record's).
    QString falha;
    int registro = 0;
};

class CopiaRegistrosFirebird : public QObject {
    Q_OBJECT
public:
    // The copy will read the origin file and write its records into the
    // table of the database at destino.
    CopiaRegistrosFirebird(const fb::ConnectParams& destino, const QString& origem, desktop::TipoTabela tipo,
                   const QString& tabela, QObject* parent = nullptr);

    // The copy itself; called in the copy's thread. Never raises.
    void Executa();

    // Set from any thread; read before each record.
    std::atomic<bool> Interrompe{false};
    // Milliseconds between two reports of progress (the first record is
    // reported at once, the last one in the summary).
    int IntervaloAvisosMs = 40;
    // Called in the copy's thread as a record is about to be copied, with
    // its number (1 for the first). For tests that must act at that moment.
    std::function<void(int registro)> AoIniciarRegistro;

    // Complete once Executa has returned.
    ResumoCopia Resumo;

signals:
    // The number of the record just copied.
    void RegistroCopiado(int registro);

private:
    fb::ConnectParams destino_;
    QString origem_;
    desktop::TipoTabela tipo_;
    QString tabela_;
};

}  // namespace pranchelo
