#include "db/audit/AudTabelas.h"

#include "db/schema/TabelaExecucaoScript.h"


namespace audschema {


const std::vector<schema::TableDef>& Tabelas() {
    static const std::vector<schema::TableDef> todas = [] {
        std::vector<schema::TableDef> v;
        for (const auto* grupo : {&TabelasReferencia(), &TabelasAuditoria(), &TabelasEmpresa(), &TabelasNotas(),
                                  &TabelasZufOs(), &TabelasVistoria()})
            v.insert(v.end(), grupo->begin(), grupo->end());
        // How far the user's scripts got, as in the application database.
        v.push_back(schema::TabelaExecucaoScript());
        return v;
    }();
    return todas;
}

const schema::TableDef* Tabela(const QString& nome) {
    for (const auto& t : Tabelas())
        if (nome.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

const std::vector<schema::DomainDef>& DomainsInicializa() {
    static const std::vector<schema::DomainDef> domains = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2)"},
        {"CAMPOVALOR2", "CREATE DOMAIN CAMPOVALOR2 AS NUMERIC(16,6)"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC(8,4)"},
    };
    return domains;
}

const std::vector<schema::DomainDef>& DomainsVerifica() {
    static const std::vector<schema::DomainDef> domains = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC( 16, 2 );"},
        {"CAMPOVALOR2", "CREATE DOMAIN CAMPOVALOR2 AS NUMERIC( 16, 6 );"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC( 8, 4 );"},
    };
    return domains;
}

}  // namespace audschema
