// The memory the import of the tax authority's entries spreadsheet holds: a
// generated file of 400,000 lines (about 60 MB) imported into a fresh control
// database of Miraduto as the window imports it (the file opened by the one
// reading, read a record at a time by the record reading while the rows are
// written), each run in a process of its own, which reports the peak of its
// resident memory (VmHWM) and the rows it stored.
//
// Goal: the peak under 320 MB, judged on the median of the runs
// (BREVANTON_BENCH_PLANILHA_RODADAS, 3 by default; BREVANTON_BENCH_PLANILHA_LINHAS
// gives the lines, 400000).
#include "Rodadas.h"
#include "common/Encerramento.h"
#include "common/FilhoDeSi.h"
#include "common/Meta.h"
#include "common/Pares.h"
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "tools/xmlcontrol/ImportaCsvSefaz.h"
#include "tools/xmlcontrol/TIbTabMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

const QString kCnpj = QStringLiteral("11222333000181");

int Linhas() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("BREVANTON_BENCH_PLANILHA_LINHAS", &ok);
    return ok && n > 0 ? n : 400000;
}

int Rodadas() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("BREVANTON_BENCH_PLANILHA_RODADAS", &ok);
    return ok && n > 0 ? n : 3;
}

// The spreadsheet's lines as the tax authority writes them: a heading, then
// a note a line, each of its own key, a supplier's name of about 60
// characters (one in ten with an accent, in the Windows code page).
void GeraArquivo(const QString& caminho, int linhas) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("the file could not be written");
    QByteArray bloco = "NUMERO;CNPJ;NOME;DATA;VALOR;CHAVE;UF;SITUACAO;TIPO\r\n";
    for (int i = 0; i < linhas; ++i) {
        bloco += QByteArray::number(1000 + i) + ";12.345.678/0001-95;FORNECEDOR " + QByteArray::number(i % 300) +
                 (i % 10 == 0 ? " COMERCIO DE ALIMENTOS E BEBIDAS S\xc3O JO\xc3O LTDA;" : " COMERCIO DE ALIMENTOS E BEBIDAS DO NORTE LTDA;") +
                 QDate(2019, 1 + i % 12, 1 + i % 28).toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ";" +
                 QByteArray::number(1 + i % 999) + "." + QByteArray::number(100 + i % 900) + ",5" +
                 QByteArray::number(i % 10) + ";" +
                 QStringLiteral("29190311222333000181550010%1").arg(i, 18, 10, QLatin1Char('0')).toLatin1() +
                 ";BA;Autorizada;Compra\r\n";
        if (bloco.size() > (1 << 20)) {
            if (f.write(bloco) != bloco.size()) throw std::runtime_error("the file could not be written");
            bloco.clear();
        }
    }
    if (f.write(bloco) != bloco.size() || !f.flush()) throw std::runtime_error("the file could not be written");
}

long long PicoKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The process of one run: a control database made in a program folder of
// its own, the file imported into it as the window does; its seconds, peak
// and rows written to the output file, or what failed.
int Filho() {
    const QString arquivo = qEnvironmentVariable("BREVANTON_PLANILHA_MEMORIA_ARQUIVO");
    QString falha;
    miraduto::ResultadoCsvSefaz r;
    QElapsedTimer t;
    t.start();
    try {
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo{dialogos};
        miraduto::TIbTabMiraduto ibTab;
        miraduto::IbTabMiraduto = &ibTab;
        miraduto::Tdmdb db;
        miraduto::dmdb = &db;
        db.AbreBancoDeDados();
        {
            miraduto::Tdmarquivos m(db);
            miraduto::dmarquivos = &m;
            const std::unique_ptr<QFileDevice> f = text::AbreLeitura(arquivo);
            if (!f->isOpen()) throw std::runtime_error("the file could not be opened");
            text::LeitorRegistros leitor(miraduto::LeiauteCsvSefaz(miraduto::CsvSefaz::PlanilhaEntradas), *f);
            r = miraduto::ImportaCsvSefaz(m, miraduto::CsvSefaz::PlanilhaEntradas, leitor, kCnpj);
            if (!r.recusadas.isEmpty()) falha = r.recusadas.first();
            miraduto::dmarquivos = nullptr;
        }
        db.FechaBancoDeDados();
        miraduto::dmdb = nullptr;
        miraduto::IbTabMiraduto = nullptr;
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    QFile s(qEnvironmentVariable("BREVANTON_PLANILHA_MEMORIA_SAIDA"));
    if (!s.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    s.write(QStringLiteral("%1 %2 %3\n%4")
                .arg(double(t.nsecsElapsed()) / 1e9, 0, 'f', 3)
                .arg(PicoKb())
                .arg(r.importados)
                .arg(falha)
                .toUtf8());
    return 0;
}

struct Medida {
    double segundos = 0;
    double picoMb = 0;
    int importados = 0;
};

Medida Roda(const QString& raiz, const QString& arquivo, int i) {
    const QString programa = raiz + QStringLiteral("/programa%1").arg(i);
    const QString saida = raiz + QStringLiteral("/saida");
    QDir().mkpath(programa);
    QFile::remove(saida);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BREVANTON_PASTA_APLICACAO"), programa);
    env.insert(QStringLiteral("BREVANTON_PLANILHA_MEMORIA_ARQUIVO"), arquivo);
    env.insert(QStringLiteral("BREVANTON_PLANILHA_MEMORIA_SAIDA"), saida);
    bench::RodaASiMesmo(p, env, QProcess::ForwardedChannels);
    QDir(programa).removeRecursively();
    QFile s(saida);
    if (!s.open(QIODevice::ReadOnly))
        throw std::runtime_error("the run ended (exit " + std::to_string(p.exitCode()) + ") without its figures");
    const QString texto = QString::fromUtf8(s.readAll());
    const QString falha = texto.section(QLatin1Char('\n'), 1);
    if (!falha.isEmpty()) throw std::runtime_error(falha.toStdString());
    const QStringList c = texto.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
    return {c.value(0).toDouble(), c.value(1).toDouble() / 1024.0, c.value(2).toInt()};
}

void PicoDaImportacao(benchmark::State& state) {
    QTemporaryDir raiz(QDir::tempPath() + QStringLiteral("/brevanton-bench-planilha-XXXXXX"));
    const QString arquivo = raiz.path() + QStringLiteral("/PLANILHA.CSV");
    const int linhas = Linhas();
    bench::Rodadas pico;
    try {
        GeraArquivo(arquivo, linhas);
        std::printf("file of %d lines: %.0f MB\n", linhas, double(QFile(arquivo).size()) / 1048576.0);
        for (auto _ : state) {
            for (int i = 0; i < Rodadas() && !bench::Interrompido(); ++i) {
                const Medida m = Roda(raiz.path(), arquivo, i);
                if (m.importados != linhas)
                    throw std::runtime_error("the run stored " + std::to_string(m.importados) + " rows");
                std::printf("round %d: %d rows in %.1f s, peak %.0f MB\n", i + 1, m.importados, m.segundos, m.picoMb);
                std::fflush(stdout);
                pico.Anota(m.picoMb);
            }
            if (bench::Interrompido()) {
                pico.Interrompe();
                state.SkipWithError("stopped by a signal");
            }
        }
    } catch (const std::exception& e) {
        if (bench::Interrompido()) pico.Interrompe();
        state.SkipWithError(e.what());
    }
    state.counters["pico MB"] = pico.Mediana();
    pico.Meta("ImportaPlanilhaSefaz/PicoMemoria", "peak MB", bench::Sentido::NoMaximo, 320.0,
              std::to_string(linhas) + " lines");
}
BENCHMARK(PicoDaImportacao)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsSet("BREVANTON_PLANILHA_MEMORIA_ARQUIVO")) {
        QApplication app(argc, argv);
        return Filho();
    }
    bench::InstalaInterrupcao();
    QApplication app(argc, argv);
    return bench::RodaOPrograma(&argc, argv);
}
