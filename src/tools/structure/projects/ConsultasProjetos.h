#pragma once

// The register's joins, in place of the local SQL its windows ran over the
// table files: each fills a result with the columns, names and order that
// the statement gave.

#include "desktop/Resultado.h"

namespace pranchelo {

// Every field with its table: NomeCampo, NomeTabela, CodigoCampo; campos.DB
// left-joined to tabelas.DB by CodigoTabela, in field key order.
void ConsultaCamposComTabela(desktop::Resultado& r);

// Associations with the names of both fields and their tables: NomeTabela
// and NomeCampo of the field referred to (CodigoCampo2), NomeTabela_1 and
// NomeCampo_1 of the foreign key (CodigoCampo1), Codigo, CodigoProjeto,
// TipoAssociacao, Integridade; ordered by the first two (empty ones first).
// Those of one project, or those whose foreign key is one field.
void ConsultaAssociacoesDoProjeto(desktop::Resultado& r, int codigoProjeto);
void ConsultaAssociacoesDoCampo(desktop::Resultado& r, int codigoCampo);

}  // namespace pranchelo
