// The NCM tool's "Importa SVC": a "CODIGO|DESCRICAO" file of 13,000 codes
// replacing the unified NCM table of a database the tool builds itself,
// beside its yardstick in the same run: the same lines read and split, and
// the same rows written by one prepared insert in one transaction.
// Goal: the import at least half as fast as the yardstick.
#include "fb/BoundCommand.h"
#include "text/Cp1252.h"
#include "tools/ncm/Dmoddb.h"
#include "ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int kCodigos = 13000;

struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/zelmonte-bench-XXXXXX"};
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<zelmonte::Tdmdb> m;
    QByteArray arquivo;

    Base() {
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toUtf8());
        m = std::make_unique<zelmonte::Tdmdb>();
        m->AbreBancoDeDados();
        QString texto = QStringLiteral("CODIGO|DESCRICAO\r\n");
        for (int i = 0; i < kCodigos; ++i)
            texto += QStringLiteral("%1|Descrição do código número %2 da tabela unificada\r\n")
                         .arg(1010000 + i * 7, 8, 10, QLatin1Char('0'))
                         .arg(i);
        arquivo = text::Cp1252::encode(texto);
    }
};

Base& base() {
    static Base b;
    return b;
}

void Importa(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) benchmark::DoNotOptimize(b.m->ImportaNcmUnificado(b.arquivo, QStringLiteral("bench")));
    state.SetItemsProcessed(state.iterations() * kCodigos);
}

// The yardstick: split the same lines and insert the same rows.
void Referencia(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        const QStringList linhas = text::Cp1252::decode(b.arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        b.m->Unidade([&] {
            b.m->ComandoNaUnidade({QStringLiteral("DELETE FROM A999_CAD_NCM_UNIF")});
            fb::BoundCommand insere(b.m->db, b.m->tr,
                                    QStringLiteral("INSERT INTO A999_CAD_NCM_UNIF (CODIGO, COD_NCM, DESCRICAO) VALUES (?, ?, ?)"));
            for (int i = 1; i < linhas.size(); ++i) {
                const QStringList campos = linhas[i].split(QLatin1Char('|'));
                insere.Execute({fb::Value(fb::Value::Storage(int64_t(i))),
                                fb::Value(fb::Value::Storage(int64_t(campos[0].toLongLong()))),
                                fb::Value(fb::Value::Storage(campos[1]))});
            }
        });
    }
    state.SetItemsProcessed(state.iterations() * kCodigos);
}

}  // namespace

BENCHMARK(Importa)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Referencia)->Unit(benchmark::kMillisecond)->MinTime(1.0);
