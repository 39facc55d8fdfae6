#pragma once

#include "db/schema/SchemaBuilder.h"
#include "db/schema/TableDef.h"

#include <QString>
#include <QStringList>

#include <vector>

// Definitions of the SINTEGRA store: one table per record type it keeps, the
// raw-line table TIPONAOPREV and the record-type list TIPOSREG (22 working
// tables), then their TIPOTMP_ twins with the same columns (22 more), each
// keyed by CODIGO with its generator and key procedure; the two domains; and
// the product view.
namespace sintegraschema {

// The 44 tables in creation order: the working tables, then the twins.
const std::vector<schema::TableDef>& Tabelas();
QStringList NomesTabelas();

const std::vector<schema::DomainDef>& DomainsInicializa();
const std::vector<schema::DomainDef>& DomainsVerifica();

// The view of product codes read from TIPO75.
extern const char* const TextoViewCadProdutos;

// The columns of TIPO75 (and its twin) that older stores made INTEGER and
// that hold decimals: name and the type they are brought to.
struct ColunaAlargada {
    const char* coluna;
    const char* tipo;
    int precisao;
    int escala;  // as the catalogue gives it: negative
};
const std::vector<ColunaAlargada>& ColunasAlargadas75();

}  // namespace sintegraschema
