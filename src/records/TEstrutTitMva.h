#pragma once

#include "common/RecordBase.h"

#include <QString>

// The titles of the path opened in the MVA structure (validity, group,
// subgroup, item), shown above the grids of the MVA register as the user
// goes down the levels.
class TEstrutTitMva : public records::Registro<TEstrutTitMva, 0> {
public:
    QString TituloVigencia;
    QString TituloGrupo;
    QString TituloSubgrupo;
    QString TituloItem;
    QString TituloNivel5;  // cleared by Limpa, set by nothing here

    // Each loader reads the row the query stands on and overwrites only its
    // own title; the loaded flag is left as it is.
    // CODIGO / NORDEM / DATA_INICIO / DATA_FIM / trimmed DESCRICAO
    void CarregaTituloVigencia(const fb::Query& q);
    // CODIGO / trimmed DESCRICAO / ITEM_ANEXO1
    void CarregaTituloGrupo(const fb::Query& q);
    void CarregaTituloSubgrupo(const fb::Query& q);
    void CarregaTituloItem(const fb::Query& q);
};
