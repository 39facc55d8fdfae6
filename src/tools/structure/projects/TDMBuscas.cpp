/*
 * Answers lookups in two ways: the foreign-key question keeps one table open between calls, while
 * the field search runs the joined query anew each time and remembers the last field found.
 */
#include "tools/structure/projects/TDMBuscas.h"

#include "tools/structure/projects/ConsultasProjetos.h"
#include "tools/structure/projects/TabelasProjetos.h"

#include <QHash>

namespace pranchelo {

std::vector<CampoComTabela> CamposComTabela() {
    desktop::Resultado r;
    ConsultaCamposComTabela(r);
    std::vector<CampoComTabela> out;
    // An empty result is tested apart from Eof, so the loop body never reads a row that is not
    // there.
    for (r.First(); !r.IsEmpty() && !r.Eof(); r.Next())
        out.push_back(CampoComTabela{int(r.Valor(QStringLiteral("CodigoCampo")).toInt64()),
                                     r.Texto(QStringLiteral("NomeCampo")), r.Texto(QStringLiteral("NomeTabela"))});
    return out;
}

TDMBuscas::TDMBuscas() = default;
TDMBuscas::~TDMBuscas() = default;

bool TDMBuscas::CampoEhChaveEstrangeira(int codigo) {
    if (!associacoes_) {
        PastaProjetos();
        associacoes_ = std::make_unique<desktop::Table>();
        associacoes_->setDatabaseName(kAliasPranchelo);
        associacoes_->setTableName(QStringLiteral("associacoes.DB"));
    }
    // Later calls refresh the open table, so associations saved meanwhile through another table
    // object can be found.
    if (!associacoes_->Active())
        associacoes_->Open();
    else
        associacoes_->Refresh();
    return associacoes_->Locate(QStringLiteral("CodigoCampo1"), codigo);
}

bool TDMBuscas::LocalizaCampo(int codigo) {
    for (const CampoComTabela& c : CamposComTabela())
        if (c.Codigo == codigo) {
            codigo_ = c.Codigo;
            nomeCampo_ = c.NomeCampo;
            nomeTabela_ = c.NomeTabela;
            return true;
        }
    return false;
}

TDMBuscas& DMBuscas() {
    // Built on the first call and shared by all callers, including the last field found.
    static TDMBuscas modulo;
    return modulo;
}

}  // namespace pranchelo
