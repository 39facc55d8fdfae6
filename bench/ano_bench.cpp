// A wholesaler's year (AnoAtacadista.h: kNotasPadrao NF-e of 10 items by
// default, BREVANTON_BENCH_NOTAS_ANO to change it) generated as files and
// taken through the program in the auditor's order (PercursoAno.h): the
// company and its audit, the NF-e import, both transfers, the stock survey
// and the ICMS apportionment. Each step prints its time, the peak of
// resident memory, the bytes written to the disk, the peak of the engine's
// temporary files and the audit database's size after it; then the year's
// totals as the program gives them beside the same totals summed from the
// files by code of their own, each marked "=" when equal. Beside the bytes
// written (write_bytes) each step prints the bytes it handed to write calls
// (wchar): the disk gets no more file data than the smaller of the two, and
// on a kernel whose page cache keeps files in large folios write_bytes
// counts a whole folio for each page written into a clean one
// (PercursoAno.h), so the year's bound is also given from the smaller of
// each step's two figures. A figure the
// program computes without some notes says which: the entry notes from a
// state with no route into the home state have no confirmed entry date, and
// the notes that arrive after 31 December fall in the next year. Goals: no
// figure unequal, and the year's bytes written at most five times its
// audit database.
#include "common/AnoAtacadista.h"
#include "common/Meta.h"
#include "common/PercursoAno.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

using anoatacadista::Reais;

QTemporaryDir& Raiz() {
    static QTemporaryDir d(QDir::tempPath() + QStringLiteral("/brevanton-bench-ano-XXXXXX"));
    return d;
}

// The engine's temporary files go to a folder of the bench's own, set
// before the engine first starts.
const bool kTemporarios = [] {
    qputenv("FIREBIRD_TMP", (Raiz().path() + QStringLiteral("/tmp")).toLocal8Bit());
    QDir().mkpath(Raiz().path() + QStringLiteral("/tmp"));
    return true;
}();

int Notas() {
    const QByteArray v = qgetenv("BREVANTON_BENCH_NOTAS_ANO");
    return v.isEmpty() ? anoatacadista::kNotasPadrao : std::max(10, v.toInt());
}

double Mb(int64_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

// Figures of the last run that differ from the files'.
int diferencas = 0;

void Linha(const char* nome, int64_t programa, int64_t arquivos, bool reais, const char* nota = "") {
    if (programa != arquivos) ++diferencas;
    const std::string p = reais ? Reais(programa) : std::to_string(programa);
    const std::string a = reais ? Reais(arquivos) : std::to_string(arquivos);
    std::printf("  %-46s %18s %s %18s %s\n", nome, p.c_str(), programa == arquivos ? "=" : "!", a.c_str(), nota);
}

void Ano(benchmark::State& state) {
    const int notas = Notas();
    for (auto _ : state) {
        diferencas = 0;
        try {
            const std::string pastaXml = (Raiz().path() + QStringLiteral("/xml")).toStdString();
            QElapsedTimer relogio;
            relogio.start();
            const std::vector<std::string> arquivos = anoatacadista::GeraAno(pastaXml, notas);
            std::printf("\n%d notes generated in %.1f s\n", notas, double(relogio.elapsed()) / 1000.0);
            relogio.restart();
            const anoatacadista::Totais t = anoatacadista::SomaArquivos(arquivos);
            const std::string sintegra = anoatacadista::GeraSintegra(pastaXml, notas);
            const anoatacadista::Sintegra ts = anoatacadista::SomaSintegra(sintegra);
            std::printf("files summed apart in %.1f s\n\n", double(relogio.elapsed()) / 1000.0);

            percursoano::Percurso percurso(Raiz().path() + QStringLiteral("/ano"), Raiz().path() + QStringLiteral("/tmp"));
            std::printf("  %-28s %10s %12s %12s %12s %12s %12s\n", "step", "seconds", "peak MB", "written MB",
                        "handed MB", "temp MB", "audit MB");
            percurso.Executa({QString::fromStdString(pastaXml + "/" + anoatacadista::kPastaEntradas),
                              QString::fromStdString(pastaXml + "/" + anoatacadista::kPastaSaidas)},
                             QString::fromStdString(sintegra), [](const percursoano::Medida& m) {
                                 std::printf("  %-28s %10.2f %12.1f %12.1f %12.1f %12.1f %12.1f\n",
                                             m.passo.toStdString().c_str(), m.segundos, double(m.picoMemoriaKb) / 1024.0,
                                             Mb(m.bytesEscritos), Mb(m.bytesEntregues), Mb(m.picoTemporarios),
                                             Mb(m.tamanhoBanco));
                                 std::fflush(stdout);
                             });
            double total = 0;
            int64_t escritos = 0, entregues = 0, limite = 0;
            for (const percursoano::Medida& m : percurso.medidas) {
                total += m.segundos;
                escritos += m.bytesEscritos;
                entregues += m.bytesEntregues;
                limite += std::min(m.bytesEscritos, m.bytesEntregues);
            }
            const int64_t banco = percurso.medidas.empty() ? 0 : percurso.medidas.back().tamanhoBanco;
            const auto vezes = [banco](int64_t b) { return banco ? double(b) / double(banco) : NAN; };
            std::printf("  %-28s %10.2f %12s %12.1f %12.1f %12s %12.1f\n", "year", total, "", Mb(escritos),
                        Mb(entregues), "", Mb(banco));
            std::printf("  written %.2f times the audit, handed to write calls %.2f times; the disk got at most "
                        "%.1f MB of file data (the smaller figure of each step), %.2f times the audit\n",
                        vezes(escritos), vezes(entregues), Mb(limite), vezes(limite));

            const percursoano::Figuras& f = percurso.figuras;
            const anoatacadista::Soma noAno = t.EntradasNoAno();
            anoatacadista::Soma comRota = t.entradas;
            comRota -= t.semRota;
            std::printf("\n  %-46s %18s   %18s\n", "figure", "program", "files");
            Linha("files imported", f.importadas, t.arquivos, false);
            Linha("texts stored", f.textosGravados, t.arquivos, false);
            Linha("SINTEGRA lines", f.sintegraLinhas, ts.linhas, false);
            Linha("SINTEGRA records 50", f.sintegra50, ts.registros50, false);
            Linha("SINTEGRA records 54", f.sintegra54, ts.registros54, false);
            Linha("SINTEGRA records 75", f.sintegra75, ts.registros75, false);
            Linha("SINTEGRA records 50: value", f.sintegraValor50, ts.valor50, true);
            Linha("SINTEGRA records 50: ICMS", f.sintegraIcms50, ts.icms50, true);
            Linha("SINTEGRA records 54: value", f.sintegraValor54, ts.valor54, true);
            Linha("entry notes transferred", f.entNotas, t.entradas.notas, false);
            Linha("entry items transferred", f.entItens, t.entradas.itens, false);
            Linha("entry notes without a confirmed date", f.entSemData, t.semRota.notas, false,
                  "(files: the notes from AC)");
            Linha("output notes transferred", f.saiNotas, t.saidas.notas, false);
            Linha("survey: quantity in", f.estoqueQtdEntradas, noAno.qtd, false,
                  "(files: without AC and the late notes)");
            Linha("survey: quantity out", f.estoqueQtdSaidas, t.saidas.qtd, false);
            Linha("partial anticipation, form 1, every year", f.antParcial1, t.antParcialDiferenca, true,
                  "(files: every entry from another state)");
            Linha("partial anticipation, form 2, every year", f.antParcial2, t.antParcialDebitoMenosCredito, true,
                  "(files: every entry from another state)");
            Linha("partial anticipation, form 1, the year", f.antParcial1Ano, t.antParcialDiferenca, true,
                  "(files: every entry from another state)");
            Linha("apportionment: entries' value", f.apuVcEntradas, noAno.vprod, true,
                  "(files: without AC and the late notes)");
            Linha("apportionment: credits", f.apuCreditos, noAno.vicms, true,
                  "(files: without AC and the late notes)");
            Linha("apportionment: entry notes it says lack a date", f.apuEntSemData, t.semRota.notas, false,
                  "(files: the notes from AC)");
            Linha("apportionment: exits' value", f.apuVcSaidas, t.saidas.vprod, true);
            Linha("apportionment: debits", f.apuDebitos, t.saidas.vicms, true);
            std::printf("  entries in the files: %lld notes, %s of goods, %s of ICMS; from AC: %lld notes, %s of ICMS; "
                        "arriving after the year: %lld notes, %s of ICMS\n",
                        static_cast<long long>(t.entradas.notas), Reais(t.entradas.vprod).c_str(),
                        Reais(t.entradas.vicms).c_str(), static_cast<long long>(t.semRota.notas),
                        Reais(t.semRota.vicms).c_str(), static_cast<long long>(t.aposAno.notas),
                        Reais(t.aposAno.vicms).c_str());
            for (const QString& a : f.avisos) std::printf("  shown: %s\n", a.left(400).toStdString().c_str());
            for (const QString& erro : f.erros.mid(0, 5)) std::printf("  error: %s\n", erro.toStdString().c_str());
            std::printf("  SINTEGRA: %s\n", f.sintegraSituacao.toStdString().c_str());
            if (!f.falhaImportacao.isEmpty()) std::printf("  import: %s\n", f.falhaImportacao.toStdString().c_str());
            // Goals: every figure the files' own; the year written at most
            // five times its audit database.
            bench::Meta("Ano/totais", "figures unequal", double(diferencas), bench::Sentido::NoMaximo, 0);
            bench::Meta("Ano/escrita", "written / audit", vezes(escritos), bench::Sentido::NoMaximo, 5.0);
            bench::Meta("Ano/escrita_limite", "at most written / audit", vezes(limite), bench::Sentido::NoMaximo, 5.0);
            state.counters["notas"] = double(notas);
            state.counters["segundos"] = total;
            state.counters["escrito_por_banco"] = banco ? double(escritos) / double(banco) : 0.0;
            state.counters["limite_por_banco"] = banco ? double(limite) / double(banco) : 0.0;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}

}  // namespace

BENCHMARK(Ano)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
