#pragma once

// The expected-table list of a fiscal bookkeeping database (its
// construction alone), and the list of every plain secondary index of an
// open database (one that backs no constraint), its fields gathered into
// one record per index and shown in one message box.

#include "fb/Database.h"
#include "fb/Query.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace pranchelo {

class TIbTabelas {
public:
    TIbTabelas();
    QStringList TabEncontradas;
    QStringList TabEsperadas;
};
// Built at start; nothing reads it.
extern TIbTabelas IbTabelas;

struct TCmdIndiceSecundario {
    QString NomeTab;
    QString NomeIndice;
    QString Campos;  // ", " between the fields, in key position order
};

class TIndicesSecundarios {
public:
    // Replaces the list with the database's plain secondary indexes once the
    // query has opened (a failed load keeps the previous list), then shows
    // it.
    void CarregaIndicesSecundarios(fb::Database& db);
    // The first record of that name (exact comparison), or nullptr.
    TCmdIndiceSecundario* LocalizaIndice(const QString& nome);
    // One numbered line a record, a line break after each, in one message
    // box.
    void ExibeIndices() const;
    QString TextoIndices() const;

    std::unique_ptr<fb::Query> qr;
    std::vector<TCmdIndiceSecundario> Lista;
    TCmdIndiceSecundario* Atual = nullptr;
};

}  // namespace pranchelo
