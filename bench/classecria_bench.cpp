// "Criar Firebird" over a new audit database made by the audit schema
// builder: its domains and every table read from the catalogue and written
// as the header and source of the table-creating class, with the catalogue
// queries one press sends.
#include "db/audit/TIbTabFiscal.h"
#include "fb/Catalog.h"
#include "tools/structure/metadata/EstruturaTabela.h"
#include "tools/structure/workbench/TextoClasseCria.h"
#include "ui/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

void BM_CriarFirebirdBancoAuditoria(benchmark::State& state) {
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    QTemporaryDir pasta;
    fb::Database db;
    TIbTabFiscal fiscal;
    fiscal.AtribuiDb(&db);
    fiscal.AtribuiTr(&db.DefaultTransaction());
    fiscal.AtribuiHost(QStringLiteral("LOCALHOST"));
    fiscal.AtribuiDirBancoDeDados(pasta.path());
    fiscal.AtribuiNomeBancoDeDados(QStringLiteral("AUD.GDB"));
    fiscal.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
    fiscal.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
    fiscal.AbreBancoDeDados();
    const QStringList tabelas = fb::catalog::TableNames(db);
    pranchelo::OpcoesClasseCria op;
    op.classe = QStringLiteral("TIbTabelas");
    op.objeto = QStringLiteral("IbTabelas");
    op.arquivoDb = pasta.path() + QStringLiteral("/AUD.GDB");
    qsizetype linhas = 0;
    quint64 consultas = 0;
    for (auto _ : state) {
        const quint64 antes = db.StatementsRun();
        QString trace;
        QTextStream saida(&trace);
        QStringList fonte, cabecalho;
        pranchelo::TDomains domains;
        domains.CarregaDomains(db);
        pranchelo::TextoClasseCria(db, domains, tabelas, op, saida, fonte, cabecalho);
        linhas = fonte.size() + cabecalho.size();
        consultas = db.StatementsRun() - antes;
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["tables"] = double(tabelas.size());
    state.counters["lines"] = double(linhas);
    // Every statement of a press reads the catalogue.
    state.counters["catalog_queries"] = double(consultas);
    state.counters["queries_per_table"] = tabelas.isEmpty() ? 0.0 : double(consultas) / double(tabelas.size());
    if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
    db.Close();
}
BENCHMARK(BM_CriarFirebirdBancoAuditoria)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
