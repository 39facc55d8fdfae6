/*
 * Joins the register's tables in memory: each query loads the field and table names, builds its
 * rows and hands them to a desktop::Resultado with matching column definitions. The two
 * association queries share one routine and differ only in the column they filter by. The files
 * are opened in local tables on each call, so the cursors of the windows do not move and the
 * result is a snapshot.
 */
#include "tools/structure/projects/ConsultasProjetos.h"

#include "desktop/Table.h"
#include "tools/structure/projects/TabelasProjetos.h"

#include <QHash>

#include <algorithm>

namespace pranchelo {

namespace {

fb::FieldDef coluna(const char* nome, fb::FieldType tipo, int tamanho = 0) {
    fb::FieldDef d;
    d.name = QLatin1String(nome);
    d.type = tipo;
    d.size = tamanho;
    return d;
}

void abre(desktop::Table& t, const char* arquivo) {
    PastaProjetos();
    t.setDatabaseName(kAliasPranchelo);
    t.setTableName(QLatin1String(arquivo));
    t.Open();
}

struct Campo {
    fb::Value nome;
    int tabela = 0;
};

// The field and table names of the register, by key.
struct Nomes {
    // A QHash has no defined order, so the listing of all fields walks this vector, while lookups
    // by code use the hashes.
    std::vector<std::pair<int, Campo>> campos;  // in key order
    QHash<int, Campo> campoDe;
    QHash<int, fb::Value> tabelaDe;
    Nomes() {
        desktop::Table tabelas, tcampos;
        abre(tabelas, "tabelas.DB");
        abre(tcampos, "campos.DB");
        for (bool ok = tabelas.FindFirst(); ok; ok = tabelas.FindNext())
            tabelaDe.insert(tabelas.FieldByName(QStringLiteral("Codigo")).AsInteger(),
                            tabelas.FieldByName(QStringLiteral("NomeTabela")).value());
        for (bool ok = tcampos.FindFirst(); ok; ok = tcampos.FindNext()) {
            const Campo c{tcampos.FieldByName(QStringLiteral("NomeCampo")).value(),
                          tcampos.FieldByName(QStringLiteral("CodigoTabela")).AsInteger()};
            const int codigo = tcampos.FieldByName(QStringLiteral("Codigo")).AsInteger();
            campos.emplace_back(codigo, c);
            campoDe.insert(codigo, c);
        }
    }
    fb::Value nomeCampo(int codigo) const { return campoDe.contains(codigo) ? campoDe[codigo].nome : fb::Value(); }
    // Goes from field code to table code, then from table code to name. If either is not found the
    // result is a default fb::Value, so the caller keeps its row, as in a left join.
    fb::Value nomeTabelaDoCampo(int codigo) const {
        if (!campoDe.contains(codigo)) return {};
        return tabelaDe.value(campoDe[codigo].tabela);
    }
};

void associacoes(desktop::Resultado& r, const char* filtro, int valor) {
    const Nomes n;
    desktop::Table assoc;
    abre(assoc, "associacoes.DB");
    std::vector<std::vector<fb::Value>> linhas;
    for (bool ok = assoc.FindFirst(); ok; ok = assoc.FindNext()) {
        // A null in the filter column matches nothing, not even a valor of 0, as with = in SQL.
        if (assoc.FieldByName(QLatin1String(filtro)).IsNull() || assoc.FieldByName(QLatin1String(filtro)).AsInteger() != valor)
            continue;
        const int c1 = assoc.FieldByName(QStringLiteral("CodigoCampo1")).AsInteger();
        const int c2 = assoc.FieldByName(QStringLiteral("CodigoCampo2")).AsInteger();
        // A null code skips the lookup, so it cannot be taken for a field that has the number
        // AsInteger gives for a null.
        const bool tem1 = !assoc.FieldByName(QStringLiteral("CodigoCampo1")).IsNull();
        const bool tem2 = !assoc.FieldByName(QStringLiteral("CodigoCampo2")).IsNull();
        // The values follow the order of the columns passed to Abre below. The field referred to
        // comes first, and the sort counts on its table and field names being at positions 0 and
        // 1.
        linhas.push_back({tem2 ? n.nomeTabelaDoCampo(c2) : fb::Value(), tem2 ? n.nomeCampo(c2) : fb::Value(),
                          tem1 ? n.nomeTabelaDoCampo(c1) : fb::Value(), tem1 ? n.nomeCampo(c1) : fb::Value(),
                          assoc.FieldByName(QStringLiteral("Codigo")).value(),
                          assoc.FieldByName(QStringLiteral("CodigoProjeto")).value(),
                          assoc.FieldByName(QStringLiteral("TipoAssociacao")).value(),
                          assoc.FieldByName(QStringLiteral("Integridade")).value()});
    }
    // The table name decides, and the field name only on a tie: (A, Z) comes before (B, C), and
    // (B, C) before (B, D). Case counts, and rows equal in both keep the order in which they were
    // read.
    std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) {
        for (int k : {0, 1}) {
            const int c = a[size_t(k)].toString().compare(b[size_t(k)].toString());
            if (c != 0) return c < 0;
        }
        return false;
    });
    r.Abre({coluna("NomeTabela", fb::FieldType::String, 60), coluna("NomeCampo", fb::FieldType::String, 60),
            coluna("NomeTabela_1", fb::FieldType::String, 60), coluna("NomeCampo_1", fb::FieldType::String, 60),
            coluna("Codigo", fb::FieldType::Integer), coluna("CodigoProjeto", fb::FieldType::Integer),
            coluna("TipoAssociacao", fb::FieldType::Smallint), coluna("Integridade", fb::FieldType::Boolean)},
           std::move(linhas));
}

}  // namespace

void ConsultaCamposComTabela(desktop::Resultado& r) {
    const Nomes n;
    std::vector<std::vector<fb::Value>> linhas;
    // A field whose table code is not in tabelas.DB still gives a row, with a default value as its
    // table name.
    for (const auto& [codigo, c] : n.campos) linhas.push_back({c.nome, n.tabelaDe.value(c.tabela), fb::Value(int64_t(codigo))});
    r.Abre({coluna("NomeCampo", fb::FieldType::String, 60), coluna("NomeTabela", fb::FieldType::String, 60),
            coluna("CodigoCampo", fb::FieldType::Integer)},
           std::move(linhas));
}

void ConsultaAssociacoesDoProjeto(desktop::Resultado& r, int codigoProjeto) { associacoes(r, "CodigoProjeto", codigoProjeto); }

void ConsultaAssociacoesDoCampo(desktop::Resultado& r, int codigoCampo) { associacoes(r, "CodigoCampo1", codigoCampo); }

}  // namespace pranchelo
