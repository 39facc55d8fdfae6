#include "tools/structure/projects/TDMBuscas.h"

#include "tools/structure/projects/TabelasProjetos.h"

#include <QHash>

namespace pranchelo {

std::vector<CampoComTabela> CamposComTabela() {
    PastaProjetos();
    desktop::Table tabelas, campos;
    tabelas.setDatabaseName(kAliasPranchelo);
    tabelas.setTableName(QStringLiteral("tabelas.DB"));
    campos.setDatabaseName(kAliasPranchelo);
    campos.setTableName(QStringLiteral("campos.DB"));
    tabelas.Open();
    campos.Open();
    QHash<int, QString> nomes;
    for (bool ok = tabelas.FindFirst(); ok; ok = tabelas.FindNext())
        nomes.insert(tabelas.FieldByName(QStringLiteral("Codigo")).AsInteger(),
                     tabelas.FieldByName(QStringLiteral("NomeTabela")).AsString());
    std::vector<CampoComTabela> out;
    for (bool ok = campos.FindFirst(); ok; ok = campos.FindNext())
        out.push_back(CampoComTabela{campos.FieldByName(QStringLiteral("Codigo")).AsInteger(),
                                     campos.FieldByName(QStringLiteral("NomeCampo")).AsString(),
                                     nomes.value(campos.FieldByName(QStringLiteral("CodigoTabela")).AsInteger())});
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
    static TDMBuscas modulo;
    return modulo;
}

}  // namespace pranchelo
