// 2,000 small files (authorised notes of one item) imported through the
// NF-e import window, offscreen (its page, the run in a thread of its own,
// the progress labels, the summary and the results file), beside the driver
// alone reading the same files into another fresh store. Counters: files/s
// of each and the time the window adds, in percent; goal: under 10 %.
#include "ArmazemBench.h"
#include "NotaXmlBench.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/TFrIniDllXmlNfe2.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/ScriptedDialogs.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

constexpr int kArquivos = 2000;

void JanelaContraDriver(benchmark::State& state) {
    QTemporaryDir pasta(QDir::tempPath() + "/brevanton-bench-xml-XXXXXX");
    QStringList arquivos;
    for (int n = 1; n <= kArquivos; ++n) {
        const QString nome = QStringLiteral("nota%1.xml").arg(n, 5, 10, QLatin1Char('0'));
        QFile f(pasta.filePath(nome));
        f.open(QIODevice::WriteOnly);
        const std::string texto = NfeProcBench(n, 1);
        f.write(texto.data(), qint64(texto.size()));
        arquivos << nome;
    }
    double tDriver = 0, tJanela = 0;
    for (auto _ : state) {
        {
            ArmazemBench a;
            if (!a.xml->BancoConectado()) {
                state.SkipWithError("store did not open");
                return;
            }
            QElapsedTimer t;
            t.start();
            ContextoImportacaoXml& ctx = a.xml->Importacao();
            ctx.InicializaImportaXmlNfe(QString(), QStringLiteral("driver"));
            for (const QString& nome : arquivos) {
                ctx.AtribuiArquivoAtualXml(pasta.path(), nome);
                ctx.Nfe().Limpa();
                ctx.ImportaArquivoXml();
            }
            ctx.ZeraImportacaoAtual();
            tDriver += double(t.nsecsElapsed()) / 1e9;
        }
        {
            ArmazemBench b;
            dmxmlfb2 = b.xml.get();
            ui::ScriptedDialogs dialogos;
            ui::DialogsScope escopo(dialogos);
            TFrIniDllXmlNfe2 w;
            w.Prepara();
            w.Button3Click();
            w.Edit1->setText(QStringLiteral("janela"));
            w.ListBox1->addItem(QDir::toNativeSeparators(pasta.path()));
            dialogos.answerYes().answerYes();
            QElapsedTimer t;
            t.start();
            w.Button8Click();
            tJanela += double(t.nsecsElapsed()) / 1e9;
            if (w.Resumo.lidos != kArquivos) state.SkipWithError("the window did not read every file");
            dmxmlfb2 = nullptr;
        }
    }
    const double n = double(state.iterations()) * kArquivos;
    state.counters["driver_files_s"] = n / tDriver;
    state.counters["window_files_s"] = n / tJanela;
    state.counters["window_adds_pct"] = (tJanela / tDriver - 1.0) * 100.0;
    bench::Meta("JanelaContraDriver/window_adds_pct", "percent", (tJanela / tDriver - 1.0) * 100.0, bench::Sentido::NoMaximo,
                10.0);
}

}  // namespace

BENCHMARK(JanelaContraDriver)->Iterations(3)->Unit(benchmark::kSecond);
