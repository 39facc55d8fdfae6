// A generated Paradox table of 20,000 records and ten fields (texts,
// integers, a NUMERIC, a date, a memo) copied into a new database: (a) by
// the workbench's import, as "&Importar" runs it once the file is chosen
// (the origin opened, the CREATE TABLE confirmed, the records copied on the
// copy's own connection and thread); (b) the limit, in the same run: the
// same records read through the desktop-table layer and inserted through
// one prepared, parameter-bound INSERT in one transaction into the same
// table. The import should keep at least half the limit's pace.
#include "desktop/Definitions.h"
#include "desktop/Table.h"
#include "fb/BoundCommand.h"
#include "tools/structure/workbench/ImportaTabela.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "ui/ScriptedDialogs.h"
#include "common/Meta.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRegistros = 20000;

struct Origem {
    Origem() {
        arquivo = pasta.filePath(QStringLiteral("CLIENTES.DB"));
        campos = {{"Codigo", desktop::kInteger, 0}, {"Nome", desktop::kString, 40},
                  {"Endereco", desktop::kString, 60}, {"Cidade", desktop::kString, 30},
                  {"Uf", desktop::kString, 2},        {"Quantidade", desktop::kInteger, 0},
                  {"Parcelas", desktop::kSmallint, 0}, {"Valor", desktop::kBCD, 2},
                  {"Nascimento", desktop::kDate, 0},  {"Obs", desktop::kMemo, 10}};
        std::vector<std::vector<fb::Value>> linhas;
        linhas.reserve(kRegistros);
        for (int i = 1; i <= kRegistros; ++i)
            linhas.push_back({fb::Value(int64_t(i)), fb::Value(QStringLiteral("CLIENTE %1 D'ÁVILA").arg(i)),
                              fb::Value(QStringLiteral("RUA %1, NÚMERO %2").arg(i % 700).arg(i % 90)),
                              fb::Value(QStringLiteral("CIDADE %1").arg(i % 300)), fb::Value(QStringLiteral("AC")),
                              fb::Value(int64_t(i * 3)), fb::Value(int64_t(i % 12)),
                              fb::Value(fb::Decimal{int64_t(i) * 137, -2}),
                              fb::Value(QDate(1950, 1, 1).addDays(i % 20000)),
                              fb::Value(QStringLiteral("observação %1, com vírgula e 'aspas'").arg(i))});
        desktop::GravaParadox(arquivo, campos, 1, linhas);
    }
    // A new empty database for each run.
    QString NovoBanco() {
        const QString nome = pasta.filePath(QStringLiteral("DESTINO%1.GDB").arg(++bancos));
        fb::ConnectParams p;
        p.databaseName = nome;
        fb::Database db(p);
        db.Create();
        db.Close();
        return nome;
    }
    QTemporaryDir pasta;
    QString arquivo;
    std::vector<desktop::DefCampo> campos;
    int bancos = 0;
};

Origem& origem() {
    static Origem o;
    return o;
}

void Importacao(benchmark::State& state) {
    Origem& o = origem();
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    pranchelo::TFrInterbase w;
    int64_t registros = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.Edit1->clear();
        w.Edit2->setText(o.NovoBanco());
        w.AbreBancoDeDados(w.Edit2->text());
        dialogos.clear();
        dialogos.answerYes().answerYes();
        state.ResumeTiming();
        w.ImportaTabelaParadox(o.arquivo);
        state.PauseTiming();
        if (!dialogos.messages().contains(QStringLiteral("Ok. Tabela Importada")))
            state.SkipWithError(dialogos.messages().join(u'\n').left(2000).toUtf8().constData());
        w.FechaBancoDeDados();
        state.ResumeTiming();
        registros += kRegistros;
    }
    state.counters["registros/s"] = benchmark::Counter(double(registros), benchmark::Counter::kIsRate);
}

void Limite(benchmark::State& state) {
    Origem& o = origem();
    int64_t registros = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fb::ConnectParams p;
        p.databaseName = o.NovoBanco();
        fb::Database db(p);
        db.Open();
        db.ExecuteImmediate(pranchelo::TextoCriaTabelaDaOrigem(QStringLiteral("CLIENTES"), o.campos, {}, -1).join(u' '));
        db.DefaultTransaction().Commit();
        state.ResumeTiming();
        desktop::Table t;
        t.setTableName(o.arquivo);
        t.Open();
        fb::Transaction& tr = db.DefaultTransaction();
        tr.StartTransaction();
        QStringList colunas, marcas;
        for (const desktop::DefCampo& c : o.campos) {
            colunas << pranchelo::NomeCampoImportado(c.Name);
            marcas << QStringLiteral("?");
        }
        fb::BoundCommand insere(db, tr, QStringLiteral("INSERT INTO CLIENTES ( ") + colunas.join(u',') +
                                            QStringLiteral(" ) VALUES ( ") + marcas.join(u',') + QStringLiteral(" )"));
        std::vector<fb::Value> valores(o.campos.size());
        for (t.First(); !t.Eof(); t.Next()) {
            for (int i = 0; i < int(o.campos.size()); ++i) valores[size_t(i)] = desktop::Field(&t, i).value();
            insere.Execute(valores);
            ++registros;
        }
        tr.Commit();
        t.Close();
        db.Close();
    }
    state.counters["registros/s"] = benchmark::Counter(double(registros), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(Importacao)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Limite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

namespace {
// The goal of the header, from the times of the table (both copy the same
// records): the import's pace over the limit's.
const bool metas = bench::MetaAoFim([] {
    bench::Meta("Importacao/Limite", "ratio", bench::Segundos("Limite") / bench::Segundos("Importacao"),
                bench::Sentido::AoMenos, 0.5);
});
}  // namespace
