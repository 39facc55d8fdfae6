// Pranchelo's migration of a Paradox table into Firebird with its records:
// a generated table of 20,000 records and ten fields, into a new database,
// beside a yardstick measured in the same run.
//
// The migration: the table opened through the desktop-table layer, its
// Firebird table, index, generator, procedure and trigger created in one
// transaction, then its records through one INSERT prepared once, in one
// transaction.
//
// The yardstick: the same records read through the desktop-table layer and
// bound onto one INSERT prepared once, in one transaction, into the same
// table made beforehand in another new database.
//
// "records/s" is each one's speed; "ratio" the migration's over the
// yardstick's (goal: at least 0.5).

#include "desktop/Table.h"
#include "fb/BoundCommand.h"
#include "fb/Database.h"
#include "tools/structure/pdxdbase/MigracaoInterbase.h"
#include "tools/structure/pdxdbase/TextosInterbase.h"
#include "ui/ScriptedDialogs.h"
#include "common/Meta.h"

#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kRegistros = 20000;

QString Gera(const QString& pasta) {
    using desktop::DefCampo;
    const std::vector<DefCampo> campos = {
        DefCampo{QStringLiteral("Codigo"), desktop::kAutoInc},   DefCampo{QStringLiteral("Nome"), desktop::kString, 40},
        DefCampo{QStringLiteral("Cidade"), desktop::kString, 30}, DefCampo{QStringLiteral("Valor"), desktop::kCurrency},
        DefCampo{QStringLiteral("Qtd"), desktop::kInteger},       DefCampo{QStringLiteral("Peso"), desktop::kFloat},
        DefCampo{QStringLiteral("Data"), desktop::kDate},         DefCampo{QStringLiteral("Hora"), desktop::kTime},
        DefCampo{QStringLiteral("Ativo"), desktop::kBoolean},     DefCampo{QStringLiteral("Obs"), desktop::kString, 60},
    };
    std::vector<std::vector<fb::Value>> linhas;
    linhas.reserve(kRegistros);
    for (int i = 1; i <= kRegistros; ++i)
        linhas.push_back({fb::Value(int64_t(i)), fb::Value(QStringLiteral("CLIENTE NUMERO %1").arg(i)),
                          fb::Value(QStringLiteral("SALVADOR")), fb::Value(i * 1.25), fb::Value(int64_t(i % 1000)),
                          fb::Value(i / 7.0), fb::Value(QDate(2020, 1, 1).addDays(i % 3000)),
                          fb::Value(QTime(0, 0).addSecs(i % 86400)), fb::Value(i % 2 == 0),
                          fb::Value(QStringLiteral("observação %1").arg(i))});
    const QString caminho = pasta + QStringLiteral("/CLIENTES.DB");
    desktop::GravaParadox(caminho, campos, 1, linhas, kRegistros);
    return caminho;
}

fb::Database* NovoBanco(const QString& arquivo) {
    auto* db = new fb::Database;
    pranchelo::CriaBancoInterbase(*db, arquivo, QStringLiteral("x"));
    pranchelo::ConectaBancoInterbase(*db, arquivo, QStringLiteral("x"));
    return db;
}

// The yardstick: read and insert, nothing else.
double Limite(const QString& tabela, const QString& arquivo) {
    std::unique_ptr<fb::Database> db(NovoBanco(arquivo));
    desktop::Table t;
    t.setTableName(tabela);
    t.Open();
    {
        fb::Transaction ddl(*db);
        ddl.StartTransaction();
        for (const QString& c : pranchelo::ComandosMigracaoTabela(t)) db->ExecuteImmediate(c, &ddl);
        ddl.Commit();
    }
    QElapsedTimer relogio;
    relogio.start();
    desktop::Table origem;
    origem.setTableName(tabela);
    origem.Open();
    const auto& campos = origem.FieldDefinitions();
    QStringList colunas, marcas;
    for (const auto& c : campos) {
        colunas << pranchelo::Aspas(c.Name.toUpper());
        marcas << QStringLiteral("?");
    }
    fb::Transaction tr(*db);
    tr.StartTransaction();
    fb::BoundCommand insere(*db, tr,
                            QStringLiteral("INSERT INTO \"CLIENTES\" (") + colunas.join(',') + QStringLiteral(") VALUES (") +
                                marcas.join(',') + QLatin1Char(')'));
    std::vector<fb::Value> v(campos.size());
    for (origem.First(); !origem.Eof(); origem.Next()) {
        for (size_t i = 0; i < campos.size(); ++i) {
            fb::Value x = desktop::Field(&origem, int(i)).value();
            if (campos[i].DataType == desktop::kBoolean && !x.isNull())
                x = fb::Value(x.toBool() ? QStringLiteral("T") : QStringLiteral("F"));
            else if (campos[i].DataType == desktop::kCurrency && !x.isNull())
                x = fb::Value(fb::Decimal{int64_t(std::llround(x.toDouble() * 10000.0)), -4});
            v[i] = x;
        }
        insere.Execute(v);
    }
    tr.Commit();
    const double s = relogio.nsecsElapsed() / 1e9;
    db->Close();
    return s;
}

void BM_MigracaoParadoxComRegistros(benchmark::State& state) {
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    QTemporaryDir pasta;
    const QString tabela = Gera(pasta.path());
    double migracao = 0, limite = 0;
    int vez = 0;
    for (auto _ : state) {
        const QString n = QString::number(vez++);
        std::unique_ptr<fb::Database> db(NovoBanco(pasta.path() + QStringLiteral("/migra") + n + QStringLiteral(".fdb")));
        QElapsedTimer relogio;
        relogio.start();
        pranchelo::MigracaoInterbase m(*db, {tabela}, true);
        m.Executa();
        migracao += relogio.nsecsElapsed() / 1e9;
        if (m.Resumo().tabelas.empty() || m.Resumo().tabelas[0].registros != kRegistros)
            state.SkipWithError("the migration did not copy every record");
        db->Close();
        limite += Limite(tabela, pasta.path() + QStringLiteral("/limite") + n + QStringLiteral(".fdb"));
    }
    const double mps = vez * kRegistros / migracao, lps = vez * kRegistros / limite;
    state.counters["records/s"] = mps;
    state.counters["yardstick records/s"] = lps;
    state.counters["ratio"] = mps / lps;
    bench::Meta("BM_MigracaoParadoxComRegistros", "ratio", mps / lps, bench::Sentido::AoMenos, 0.5);
}
BENCHMARK(BM_MigracaoParadoxComRegistros)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
