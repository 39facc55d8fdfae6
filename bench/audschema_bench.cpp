// Opening the audit of an establishment whose audit database does not exist
// yet: the file created with its domains and tables, the NF-e XML store's
// tables added, the default rows filled and every versioned procedure and
// trigger installed, until the file is handed out with forced writes on.
#include "db/audit/Tdmdbemp.h"
#include "fb/Catalog.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"
#include "ui/ScriptedDialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_CriaBancoDeDadosAuditoria(benchmark::State& state) {
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    servico.Limpa();
    servico.Empresa.nome = QStringLiteral("COMERCIO ALFA");
    servico.Estab.CNPJ = QStringLiteral("12345678000195");
    servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123456789");
    servico.Exerc.DATAINICIO = QStringLiteral("01/01/2020");
    DadosNaPastaAplicacao = true;
    int tabelas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir programa;
        qputenv("BREVANTON_PASTA_APLICACAO", programa.path().toLocal8Bit());
        auto modulo = std::make_unique<Tdmdbemp>();
        modulo->MensagemAguarde = [](const QString&) {};
        modulo->Aviso = [](const QString&) {};
        state.ResumeTiming();

        const bool pronto = modulo->PreparaBancoDeDados();

        state.PauseTiming();
        if (!pronto) {
            state.SkipWithError(modulo->MensagemFalha.toStdString().c_str());
            break;
        }
        tabelas = int(fb::catalog::TableNames(modulo->db).size());
        modulo->FechaBancoDeDados();
        modulo.reset();
        state.ResumeTiming();
    }
    state.counters["tables"] = tabelas;
}
BENCHMARK(BM_CriaBancoDeDadosAuditoria)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
