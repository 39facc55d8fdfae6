/*
 * Builds the titles of the opened MVA levels from the row a query stands on. Three loaders share
 * TituloNivel, while the validity title has its own layout with order and dates.
 */
#include "records/TEstrutTitMva.h"

#include "common/Rotinasgerais.h"

namespace {

QString Texto(const fb::Query& q, const char* coluna) {
    return q.FieldByName(QString::fromLatin1(coluna)).AsString();
}

const QString Sep = QStringLiteral(" / ");

// Code 12, description "Bebidas " and annex item 3 give "12 / Bebidas / 3".
QString TituloNivel(const fb::Query& q) {
    return Texto(q, "CODIGO") + Sep + Rotinasgerais::Trim(Texto(q, "DESCRICAO")) + Sep + Texto(q, "ITEM_ANEXO1");
}

}  // namespace

void TEstrutTitMva::CarregaTituloVigencia(const fb::Query& q) {
    TituloVigencia = Texto(q, "CODIGO") + Sep + Texto(q, "NORDEM") + Sep + Texto(q, "DATA_INICIO") + Sep +
                     Texto(q, "DATA_FIM") + Sep + Rotinasgerais::Trim(Texto(q, "DESCRICAO"));
}

void TEstrutTitMva::CarregaTituloGrupo(const fb::Query& q) { TituloGrupo = TituloNivel(q); }

void TEstrutTitMva::CarregaTituloSubgrupo(const fb::Query& q) { TituloSubgrupo = TituloNivel(q); }

void TEstrutTitMva::CarregaTituloItem(const fb::Query& q) { TituloItem = TituloNivel(q); }
