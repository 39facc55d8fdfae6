// The import of the tax authority's entries spreadsheet, 20,000 lines, into
// a fresh control database of Miraduto, without the window, beside a
// yardstick measured in the same run on a fresh database of its own.
//
// The run: the file's lines decoded and split, each line checked, looked up
// by its key, written under a savepoint of its own through the prepared
// INSERT, committed in chunks and at the end.
//
// The yardstick: the same lines read and split the same way, then the same
// rows (taken beforehand in memory) bound onto the same INSERT prepared
// once, one transaction. "ratio" is the run's speed over the yardstick's
// (goal: at least 0.5).
#include "common/Rotinasgerais.h"
#include "fb/BoundCommand.h"
#include "tools/xmlcontrol/ImportaCsvSefaz.h"
#include "tools/xmlcontrol/TIbTabMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "ui/ScriptedDialogs.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int kLinhas = 20000;
const QString kCnpj = QStringLiteral("11222333000181");

QString Chave(int i) { return QStringLiteral("29190311222333000181550010%1").arg(i, 18, 10, QLatin1Char('0')); }

QByteArray Planilha() {
    QByteArray a = "NUMERO;CNPJ;NOME;DATA;VALOR;CHAVE;UF;SITUACAO;TIPO\r\n";
    for (int i = 0; i < kLinhas; ++i)
        a += QByteArray::number(1000 + i) + ";12.345.678/0001-95;FORNECEDOR " + QByteArray::number(i % 300) + " LTDA;" +
             QDate(2019, 1 + i % 12, 1 + i % 28).toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ";" +
             QByteArray::number(1 + i % 999) + "." + QByteArray::number(100 + i % 900) + ",5" + QByteArray::number(i % 10) +
             ";" + Chave(i).toLatin1() + ";BA;Autorizada;Compra\r\n";
    return a;
}

// A control database made in a program folder of its own.
struct Controle {
    QTemporaryDir programa{QDir::tempPath() + "/brevanton-bench-mir-XXXXXX"};
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<miraduto::TIbTabMiraduto> ibTab;
    std::unique_ptr<miraduto::Tdmdb> db;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    Controle() {
        qputenv("BREVANTON_PASTA_APLICACAO", programa.path().toLocal8Bit());
        ibTab = std::make_unique<miraduto::TIbTabMiraduto>();
        miraduto::IbTabMiraduto = ibTab.get();
        db = std::make_unique<miraduto::Tdmdb>();
        miraduto::dmdb = db.get();
        db->AbreBancoDeDados();
        m = std::make_unique<miraduto::Tdmarquivos>(*db);
        miraduto::dmarquivos = m.get();
    }
    ~Controle() {
        m.reset();
        miraduto::dmarquivos = nullptr;
        db->FechaBancoDeDados();
        db.reset();
        miraduto::dmdb = nullptr;
        ibTab.reset();
        miraduto::IbTabMiraduto = nullptr;
    }
};

void ImportaPlanilhaSefazBench(benchmark::State& state) {
    const QByteArray arquivo = Planilha();
    // The yardstick's rows, in the table's column order.
    std::vector<std::vector<fb::Value>> linhas;
    for (const QString& l : miraduto::LinhasCsvSefaz(arquivo).mid(1)) {
        QStringList c;
        Rotinasgerais::SeparaTexto(c, l, QLatin1Char(';'));
        const QDate d = QDate::fromString(c[3], QStringLiteral("dd/MM/yyyy"));
        linhas.push_back({fb::Value::Storage(Rotinasgerais::SoDigitos(c[5])), fb::Value::Storage(int64_t(kCnpj.toLongLong())),
                          fb::Value::Storage(int64_t(c[0].toLongLong())),
                          fb::Value::Storage(int64_t(Rotinasgerais::SoDigitos(c[1]).toLongLong())),
                          fb::Value::Storage(c[2]), fb::Value::Storage(c[6]), fb::Value::Storage(d),
                          fb::Value::Storage(Rotinasgerais::ValidaValorDigitado(QStringLiteral("VALOR"), c[4], 2)),
                          fb::Value::Storage(c[7]), fb::Value::Storage(c[8]), fb::Value::Storage(int64_t(d.year())),
                          fb::Value::Storage(int64_t(d.month()))});
    }
    for (auto _ : state) {
        double tRun = 0, tTrena = 0;
        miraduto::ResultadoCsvSefaz r;
        {
            Controle c;
            QElapsedTimer t;
            t.start();
            r = miraduto::ImportaCsvSefaz(*c.m, miraduto::CsvSefaz::PlanilhaEntradas, miraduto::LinhasCsvSefaz(arquivo), kCnpj);
            tRun = double(t.nsecsElapsed()) / 1e9;
        }
        if (r.importados != kLinhas) {
            state.SkipWithError(("the run stored " + std::to_string(r.importados) + " rows; " +
                                 (r.recusadas.isEmpty() ? std::string() : r.recusadas.first().toStdString()))
                                    .c_str());
            return;
        }
        {
            Controle c;
            fb::Transaction& tr = c.db->tr;
            QElapsedTimer t;
            t.start();
            fb::BoundCommand insere(c.db->db, tr,
                                    QStringLiteral("INSERT INTO A131_PLAN_SEFAZ_ENT (CHAVE, CNPJ, NUMERO_NF, CNPJ_EMIT, "
                                                   "NOME_EMIT, UF_EMIT, DATA_EMISSAO, VALOR, SITUACAO, TIPO_OPERACAO, ANO, "
                                                   "MES, CONTROLE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)"));
            size_t i = 0;
            QStringList campos;
            for (const QString& l : miraduto::LinhasCsvSefaz(arquivo).mid(1)) {
                Rotinasgerais::SeparaTexto(campos, l, QLatin1Char(';'));
                insere.Execute(linhas[i++]);
            }
            tr.Commit();
            tTrena = double(t.nsecsElapsed()) / 1e9;
        }
        state.SetIterationTime(tRun);
        state.counters["lines/s"] = double(kLinhas) / tRun;
        state.counters["yard lines/s"] = double(kLinhas) / tTrena;
        state.counters["ratio"] = tTrena / tRun;
        bench::Meta("ImportaPlanilhaSefazBench", "ratio", tTrena / tRun, bench::Sentido::AoMenos, 0.5);
    }
}

BENCHMARK(ImportaPlanilhaSefazBench)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
