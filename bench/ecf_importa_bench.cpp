// A generated ECF memory dump of 100,000 lines (reductions Z with their
// partial and non-fiscal totalizers and payment means, coupons with their
// items and payments) read into a store by the import itself (the taxpayer
// check, dispatch, the record classes, the searches for reductions and
// documents already imported, the links, keys in blocks, bound INSERTs, one
// transaction), beside a yardstick measured in the same iteration on a
// store of its own, which shares no code with the product (TrenaEcf.h).
// Each iteration's dump is of a new ECF, so that its reductions and coupons
// are new to both stores. After each pair, both stores must hold the same
// rows, column by column, with each detail linked to its own parent.
// "ratio" is the import's speed over the yardstick's.
#include "DumpEcf.h"
#include "TrenaEcf.h"
#include "fb/BoundCommand.h"
#include "imports/ecf/ImportacaoEcf.h"
#include "imports/ecf/Tdmecf.h"
#include "common/TVarDb.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

constexpr int kLinhas = 100000;
using benchecf::kCnpj;

QByteArray Dump(int serie) { return benchecf::Dump(serie, kLinhas); }

// The import's store and the yardstick's, made by the store's own module.
struct Lojas {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::ConnectParams importacao, trena;
    int serie = 0;
    Lojas() {
        importacao = Cria(QStringLiteral("ECF.FDB"));
        trena = Cria(QStringLiteral("TRENA.FDB"));
    }
    fb::ConnectParams Cria(const QString& nome) {
        VarDbImpEcf.Limpa();
        VarDbImpEcf.diretorio = dir.path();
        VarDbImpEcf.arquivo = nome;
        VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
        VarDbImpEcf.senha = QStringLiteral("masterkey");
        VarDbImpEcf.cnpj = kCnpj;
        Tdmecf dm;
        dm.AbreBancoDeDados();
        const fb::ConnectParams p = dm.ParametrosConexao();
        dm.FechaBancoDeDados();
        return p;
    }
};

Lojas& lojas() {
    return bench::Unico<Lojas>();
}

// Each table's rows by their values (keys aside) and the details whose link
// points at the parent of their own counter: the same on both stores.
QString Retrato(const fb::ConnectParams& params) {
    fb::Database db(params);
    db.Open();
    fb::Transaction tr(db);
    tr.StartTransaction();
    QString r;
    const auto primeira = [&](const std::string& sql) {
        fb::BoundCommand c(db, tr, QString::fromStdString(sql));
        QStringList v;
        for (const fb::Value& x : c.FirstRow({})) v << (x.isNull() ? QStringLiteral("-") : QString::number(x.toInt64()));
        return v.join(u'/');
    };
    for (const trenaecf::Tabela& t : trenaecf::Tabelas()) {
        std::string linha;
        for (const trenaecf::Campo& c : t.campos)
            linha += std::string(linha.empty() ? "" : " || '|' || ") + "COALESCE(CAST(" + c.coluna +
                     " AS VARCHAR(200)), '~')";
        r += QStringLiteral("%1 %2\n").arg(QLatin1String(t.nome),
                                            primeira("SELECT COUNT(*), SUM(MOD(HASH(" + linha + "), 1000000007)) FROM " +
                                                     t.nome));
    }
    const char* ligacoes[] = {
        "A113_REGE13 D JOIN A112_REGE12 P ON P.CODIGO = D.CODREDZ AND P.NUMFAB = D.NUMFAB AND P.CRZ = D.CRZ",
        "A117_REGE17 D JOIN A112_REGE12 P ON P.CODIGO = D.CODREDZ AND P.NUMFAB = D.NUMFAB AND P.CRZ = D.CRZ",
        "A118_REGE18 D JOIN A112_REGE12 P ON P.CODIGO = D.CODREDZ AND P.NUMFAB = D.NUMFAB AND P.CRZ = D.CRZ",
        "A115_REGE15 D JOIN A114_REGE14 P ON P.CODIGO = D.CODCUPOM AND P.NUMFAB = D.NUMFAB AND P.COO = D.COO",
        "A121_REGE21 D JOIN A114_REGE14 P ON P.CODIGO = D.CODCUPOM AND P.NUMFAB = D.NUMFAB AND P.COO = D.COO",
    };
    for (const char* l : ligacoes)
        r += QStringLiteral("%1 ligadas %2\n").arg(QLatin1String(l).left(11), primeira(std::string("SELECT COUNT(*) FROM ") + l));
    tr.Commit();
    db.Close();
    return r;
}

void ImportaEcfBench(benchmark::State& state) {
    Lojas& b = lojas();
    double somaImp = 0, somaTrena = 0;
    int64_t linhas = 0, linhasTrena = 0;
    for (auto _ : state) {
        const int serie = ++b.serie;
        const QByteArray dump = Dump(serie);
        const QString arquivo = benchecf::GravaDump(b.dir, serie, dump);
        if (arquivo.isEmpty()) {
            state.SkipWithError("the dump cannot be written");
            return;
        }
        QElapsedTimer t;
        t.start();
        ImportacaoEcf imp(b.importacao, {arquivo}, kCnpj);
        imp.Executa();
        const double tImp = double(t.nsecsElapsed()) / 1e9;
        const ecf::ResultadoEcf& r = imp.Resultados.value(0);
        if (r.situacao != ecf::SituacaoEcf::Importado || r.falhas || r.semPai || !r.duplicadas.isEmpty()) {
            state.SkipWithError(imp.Log.join(u'\n').left(2000).toUtf8().constData());
            return;
        }
        int gravadas = 0;
        for (int n : r.linhasPorTabela) gravadas += n;

        trenaecf::Resultado rt;
        t.restart();
        try {
            rt = trenaecf::Trena(b.trena.databaseName.toStdString(), b.trena.user.toStdString(),
                                 b.trena.password.toStdString(), dump, arquivo.toStdString());
        } catch (const std::exception& e) {
            state.SkipWithError((std::string("the yardstick failed: ") + e.what()).c_str());
            return;
        }
        const double tTrena = double(t.nsecsElapsed()) / 1e9;
        int escritas = 0;
        for (const auto& [tabela, n] : rt.linhasPorTabela) escritas += n;

        state.SetIterationTime(tImp);
        // Over every iteration so far, not the last one alone.
        somaImp += tImp;
        somaTrena += tTrena;
        linhas += r.linhas;
        linhasTrena += rt.linhas;
        state.counters["lines/s"] = double(linhas) / somaImp;
        state.counters["yard lines/s"] = double(linhasTrena) / somaTrena;
        state.counters["ratio"] = (double(linhas) / somaImp) / (double(linhasTrena) / somaTrena);
        state.counters["rows"] = double(gravadas);
        state.counters["yard rows"] = double(escritas);
        const QString a = Retrato(b.importacao), y = Retrato(b.trena);
        if (gravadas != escritas || a != y)
            state.SkipWithError(("the stores differ:\nimport\n" + a + "yardstick\n" + y).toStdString().c_str());
    }
}

}  // namespace

BENCHMARK(ImportaEcfBench)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
