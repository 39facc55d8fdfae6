// Queries of the audit query module over the imported NF-e notes against the
// same joins with the notes' CNPJ compared bare (no safe numeric form), in
// the same run and on the same audit database with the NF-e store: 20,000
// notes of 2,000 suppliers from two states in two years, 10 items each
// (200,000 items), 20,000 supplier links to 1,000 products (half of them
// with an MVA sub-item), found by the links' CNPJ index.
// - the divergence listings (one description under several codes, one code
//   for several descriptions, every code and description group, the item
//   rows of one supplier's code) and the supplier products with their links
//   over every item;
// - both anticipation worksheets over the 100,000 items of one year.
// Each result is read to its last row.
#include "AuditoriaBench.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace {

const QString kEstab = QStringLiteral("99999999000199");

struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::vector<std::function<ui::DataSource*()>> operacoes;
    std::vector<QStringList> textos;

    void Sql(const QString& s) {
        db.ExecuteImmediate(s);
        db.DefaultTransaction().CommitRetaining();
    }
    Base() {
        CriaAuditoriaBench(db, dir.path());
        db.DefaultTransaction().Commit();
        db.Close();
        // The store adds its tables and views to the audit file.
        VarDbImpXML2.Diretorio = dir.path();
        VarDbImpXML2.NomeArquivo = QStringLiteral("BENCH.GDB");
        VarDbImpXML2.Usuario = QStringLiteral("SYSDBA");
        VarDbImpXML2.Senha = QStringLiteral("masterkey");
        {
            Tdmxmlfb2 xml;
            if (!xml.AbreBancoDeDados()) throw std::runtime_error("armazém de NF-e não aberto");
            xml.FechaBancoDeDados();
        }
        VarDbImpXML2.Limpa();
        db.Open();
        db.DefaultTransaction().StartTransaction();
        Sql("INSERT INTO AA_009CAD_UF (SIGLA, NOME, ALIQUOTA_INTER) VALUES ('SP', 'SAO PAULO', 7)");
        Sql("INSERT INTO AA_009CAD_UF (SIGLA, NOME, ALIQUOTA_INTER) VALUES ('QZ', 'SEDE', 12)");
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 1000) DO BEGIN "
            "IF (I <= 100) THEN INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) "
            "VALUES (:I, 1, 'SUBITEM ' || :I, 40); "
            "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, ALIQUOTA, COD_MVA) "
            "VALUES (:I, 'PRODUTO ' || :I, 18, IIF(MOD(:I, 2) = 0, MOD(:I, 100) + 1, NULL)); I = I + 1; END END");
        // Supplier s (1 to 2,000) has CNPJ 10000000000000 + s; its codes
        // C1 to C10, linked for every supplier.
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 20000) DO BEGIN "
            "INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) "
            "VALUES (:I, MOD(:I, 997) + 1, 10000000000000 + MOD(:I, 2000) + 1, 'C' || (MOD(:I / 2000, 10) + 1)); "
            "I = I + 1; END END");
        // The index the audit module's preparation gives every audit
        // database.
        Sql("CREATE INDEX IX_AUD_12_VINC_PROD_CNPJ ON AUD_12_VINC_PROD (CNPJ)");
        // Note n: supplier MOD(n, 2000) + 1, from SP (one supplier in ten
        // from the home state), 2023 for odd notes and 2022 for even ones.
        Sql("EXECUTE BLOCK AS DECLARE N INTEGER = 1; DECLARE S INTEGER; DECLARE K INTEGER; BEGIN "
            "WHILE (N <= 20000) DO BEGIN S = MOD(N, 2000) + 1; "
            "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, TPNF, DEMI, NNF) "
            "VALUES (:N, 1, 'NFe' || :N, '1', IIF(MOD(:N, 2) = 1, '2023-', '2022-') || "
            "LPAD(MOD(:N, 12) + 1, 2, '0') || '-10', :N); "
            "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME, UF) "
            "VALUES (:N, 10000000000000 + :S, 'FORNECEDOR ' || :S, IIF(MOD(:S, 10) = 0, 'QZ', 'SP')); "
            "K = 1; WHILE (K <= 10) DO BEGIN "
            "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, CPROD, XPROD, NCM, VPROD, VFRETE, VDESC) "
            "VALUES ((:N - 1) * 10 + :K, :N, 0, 'C' || :K, 'PRODUTO ' || MOD(:K + :N, 12), '2202', 100, 10, 5); "
            "K = K + 1; END N = N + 1; END END");
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        operacoes = {
            [this] { return dm.Xml_EmitMesmoProdDivCodigo1(); },
            [this] { return dm.Xml_EmitDivProdsMesmoCodigo1(); },
            [this] { return dm.Xml_EmitDivProdsMesmoCodigo2(); },
            [this] { return dm.Xml_EmitDivProdsMesmoCodigoDet("10000000000001", "C1"); },
            [this] { return dm.Xml_ProdsSemVinculo(false); },
            [this] { return dm.CsNotasEntradas(kEstab, "2023"); },
            [this] { return dm.CsAntecipTribut(kEstab, "2023"); },
        };
        // The statements each operation runs, kept for their bare runs with
        // the notes' CNPJ compared as it stands.
        static const QRegularExpression seguro(
            QStringLiteral("CASE WHEN TRIM\\(([A-Z0-9_.]+)\\) SIMILAR TO '\\[0-9\\]\\{1,18\\}' THEN CAST\\(TRIM\\(\\1\\) AS "
                           "BIGINT\\) END"));
        for (const auto& op : operacoes) {
            ui::DataSource* ds = op();
            QStringList sql = std::as_const(*ds->DataSet()).SQL();
            for (QString& linha : sql) linha.replace(seguro, QStringLiteral("\\1"));
            textos.push_back(sql);
            dm.FechaQueryGenerico(ds);
        }
    }
};

Base& base() {
    static Base b;
    return b;
}

// One operation (range 0) through the query module (range 1 = 0) or its
// statement run bare (range 1 = 1). The two forms of one operation run one
// after the other, so a busy machine weighs on both alike.
void Consulta(benchmark::State& state) {
    Base& b = base();
    const size_t op = size_t(state.range(0));
    const bool bare = state.range(1) != 0;
    int linhas = 0;
    for (auto _ : state) {
        if (bare) {
            fb::Query q(b.db, &b.db.DefaultTransaction());
            q.SQL() = b.textos.at(op);
            q.Open();
            linhas = LeTudo(q);
        } else {
            ui::DataSource* ds = b.operacoes.at(op)();
            linhas = LeTudo(*ds->DataSet());
            b.dm.FechaQueryGenerico(ds);
        }
    }
    state.counters["linhas"] = linhas;
}

// op: 0 Xml_EmitMesmoProdDivCodigo1, 1 Xml_EmitDivProdsMesmoCodigo1,
// 2 Xml_EmitDivProdsMesmoCodigo2, 3 Xml_EmitDivProdsMesmoCodigoDet,
// 4 Xml_ProdsSemVinculo, 5 CsNotasEntradas, 6 CsAntecipTribut.
void Casos(benchmark::internal::Benchmark* b) {
    b->ArgNames({"op", "bare"});
    for (int i = 0; i < 7; ++i) {
        b->Args({i, 0});
        b->Args({i, 1});
    }
    b->Unit(benchmark::kMillisecond)->Iterations(3);
}

}  // namespace

BENCHMARK(Consulta)->Apply(Casos);
