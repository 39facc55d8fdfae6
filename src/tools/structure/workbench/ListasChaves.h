#pragma once

// Snapshots of two kinds of constraint of an open database, read from its
// catalogue: the fields under a NOT NULL constraint and the primary-key
// fields, one "TABLE=FIELD" line each, in table order. Each object owns its
// query; a load replaces the whole list.

#include "fb/Database.h"
#include "fb/Query.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace pranchelo {

class TCamposNulos {
public:
    TCamposNulos();
    TCamposNulos(const TCamposNulos&) = delete;
    TCamposNulos& operator=(const TCamposNulos&) = delete;

    void CarregaCamposNulos(fb::Database& db);
    // True when a line holds that table and that field, both compared
    // exactly (case and blanks count).
    bool TemCampo(const QString& tabela, const QString& campo) const;

    std::unique_ptr<fb::Query> qr;
    QStringList Lista;

protected:
    void carrega(fb::Database& db, const QStringList& sql, const char* campo);
};

class TCamposChavePrimaria : public TCamposNulos {
public:
    void CarregaCamposChavePrimaria(fb::Database& db);
};

}  // namespace pranchelo
