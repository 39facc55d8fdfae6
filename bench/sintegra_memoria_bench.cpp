// A year's SINTEGRA file read a line at a time: generated files of one and
// of four million lines (notes of 997 suppliers, one in ten under two CFOPs,
// with about five items each; two ECFs a day with their 60M and three 60A;
// the 75 of every product the items name; the record 90 of the counts) each
// imported into a new audit database by the import itself (ImportacaoSintegra:
// the count of the lines, then the file read a line at a time into the
// store), every import in a process of its own, which reports its time and
// the peak of its resident memory (VmHWM).
//
// Goals, each judged on the median of the rounds, with its quartiles:
// - peak memory: the four-million-line file's peak within 1.5 times the
//   one-million-line file's;
// - time per line: the import's time per line of the one-million-line file
//   within 1.1 times that of its floor, paired with it round by round (the
//   side that goes first changes each round). The floor is the reading the
//   import had before: the whole file read into memory and every line of it
//   decoded into a list, held while the same lines are read into the store
//   through the same reader and the same statements (prepared once per
//   table, keys in blocks of 50, one transaction); the floor's reading of the
//   lines for the store is from the bytes in memory, without the count.
//
// BREVANTON_BENCH_SINTEGRA_LINHAS gives the two sizes ("1000000,4000000" by
// default), BREVANTON_BENCH_SINTEGRA_RODADAS the rounds (3).
#include "AuditoriaBench.h"
#include "Rodadas.h"
#include "common/Encerramento.h"
#include "common/FilhoDeSi.h"
#include "common/Meta.h"
#include "common/Pares.h"
#include "fb/BoundCommand.h"
#include "imports/sintegra/ImportacaoSintegra.h"
#include "imports/sintegra/LeituraSintegra.h"
#include "../tests/common/LojaSintegraNoBanco.h"
#include "text/Cp1252.h"
#include "ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

const QString kCnpj = QStringLiteral("70220389000166");

QByteArray B(int n) { return QByteArray(n, ' '); }
QByteArray N(qint64 v, int w) { return QByteArray::number(v).rightJustified(w, '0'); }

// The bench's folder, which the processes of the runs are told.
QString Raiz() {
    if (qEnvironmentVariableIsSet("BREVANTON_SINTEGRA_MEMORIA_RAIZ"))
        return qEnvironmentVariable("BREVANTON_SINTEGRA_MEMORIA_RAIZ");
    static QTemporaryDir d(QDir::tempPath() + QStringLiteral("/brevanton-bench-sintegra-XXXXXX"));
    return d.path();
}

QList<int> Tamanhos() {
    QList<int> t;
    for (const QString& v : qEnvironmentVariable("BREVANTON_BENCH_SINTEGRA_LINHAS", QStringLiteral("1000000,4000000"))
                                .split(QLatin1Char(','), Qt::SkipEmptyParts))
        t << v.trimmed().toInt();
    if (t.size() != 2 || t[0] < 10000 || t[1] < t[0])
        throw std::runtime_error("BREVANTON_BENCH_SINTEGRA_LINHAS: two sizes, the smaller first, each of 10000 lines or more");
    return t;
}

int Rodadas() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("BREVANTON_BENCH_SINTEGRA_RODADAS", &ok);
    return ok && n > 0 ? n : 3;
}

// Writes a valid file of exactly `linhas` lines, CR LF ended.
void GeraArquivo(const QString& caminho, int linhas) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("the file could not be written");
    QByteArray bloco;
    const auto linha = [&](const QByteArray& l) {
        if (l.size() != 126) throw std::runtime_error("generated line of " + std::to_string(l.size()) + " characters");
        bloco += l;
        bloco += "\r\n";
        if (bloco.size() > (4 << 20)) {
            f.write(bloco);
            bloco.clear();
        }
    };
    constexpr int kProdutos = 5000, kEcfs = 2, kDias = 365, kFornecedores = 997;
    const int ecf = kEcfs * kDias * 4;
    const int resto = linhas - 2 - ecf - kProdutos - 1;
    if (resto < 100) throw std::runtime_error("too few lines for a year");
    linha("10" + kCnpj.toLatin1() + "019466846     " + QByteArray("EMPRESA DO ANO").leftJustified(35) +
          QByteArray("SAO JOSE").leftJustified(30) + "PE" + "8136211058" + "20110101" + "20111231" + "331");
    linha("11" + QByteArray("RUA").leftJustified(34) + "00001" + B(22) + QByteArray("CENTRO").leftJustified(15) +
          "55819220" + QByteArray("CONTATO").leftJustified(28) + "008136211058");
    qint64 n50 = 0, n54 = 0;
    int feitas = 0;
    for (int nota = 0; feitas < resto; ++nota) {
        const QByteArray cnpj = N(10000000000000LL + (nota % kFornecedores) * 1013, 14);
        const QByteArray numero = N(nota / kFornecedores + 1, 6);
        const QByteArray data = "2011" + N(1 + nota % 12, 2) + N(1 + (nota / 12) % 28, 2);
        const bool duas = nota % 10 == 0;
        const int itens = 3 + nota % 5;
        const int cabe = resto - feitas;
        const int notas = duas && cabe >= 4 ? 2 : 1;
        const int comItens = std::min(itens, cabe - notas);
        for (int k = 0; k < notas; ++k) {
            linha("50" + cnpj + QByteArray("0").leftJustified(14) + data + "PE" + "01" + "1  " + numero +
                  (k ? "5405" : "5102") + "P" + N(26500, 13) + N(26500, 13) + N(4770, 13) + N(0, 13) + N(0, 13) +
                  N(1800, 4) + "N");
            ++n50;
        }
        for (int k = 1; k <= comItens; ++k) {
            const QByteArray cfop = notas == 2 && k % 2 == 0 ? "5405" : "5102";
            linha("54" + cnpj + "01" + "1  " + numero + cfop + "000" + N(k, 3) +
                  ("P" + N((nota * 7 + k) % kProdutos, 6)).leftJustified(14) + N(1000, 11) + N(8833, 12) + N(0, 12) +
                  N(8833, 12) + N(0, 12) + N(0, 12) + N(1800, 4));
            ++n54;
        }
        feitas += notas + std::max(comItens, 0);
    }
    for (int d = 0; d < kDias; ++d) {
        const QByteArray dia = QDate(2011, 1, 1).addDays(d).toString(QStringLiteral("yyyyMMdd")).toLatin1();
        for (int e = 0; e < kEcfs; ++e) {
            const QByteArray serie = ("ECF" + N(e, 8)).leftJustified(20);
            linha("60M" + dia + serie + "0012D" + N(1, 6) + N(200, 6) + N(d + 1, 6) + "000" + N(100000, 16) +
                  N(500000, 16) + B(37));
            for (const char* aliquota : {"1700", "F   ", "I   "})
                linha("60A" + dia + serie + aliquota + N(162, 12) + B(79));
        }
    }
    for (int p = 0; p < kProdutos; ++p)
        linha("75" + QByteArray("2011010120111231") + ("P" + N(p, 6)).leftJustified(14) + "12345678" +
              ("PRODUTO " + QByteArray::number(p)).leftJustified(53) + "UN    " + "000" + "00" + N(170000, 6) +
              N(0, 4) + N(0, 12));
    linha("90" + kCnpj.toLatin1() + "019466846     " + "50" + N(n50, 8) + "54" + N(n54, 8) + "60" + N(ecf, 8) + "75" +
          N(kProdutos, 8) + "99" + N(linhas, 8) + B(45) + "1");
    f.write(bloco);
    if (!f.flush()) throw std::runtime_error("the file could not be written");
}

// The store's rows as the import writes them: each statement prepared once,
// keys drawn from each table's generator in blocks of 50.
class SinkPiso : public SinkSintegra {
public:
    SinkPiso(fb::Database& db, fb::Transaction& tr) : db_(db), tr_(tr) {}
    QString Inicia(const CabecalhoSintegra&, QStringList&) override { return {}; }
    qint64 Chave(const QString& tabela) override {
        Bloco& b = blocos_[tabela];
        if (b.proxima > b.ultima) {
            if (!b.gerador)
                b.gerador = std::make_unique<fb::BoundCommand>(
                    db_, tr_, QStringLiteral("SELECT GEN_ID(GEN_%1, 50) FROM RDB$DATABASE").arg(tabela));
            b.ultima = b.gerador->FirstRow({}).at(0).toInt64();
            b.proxima = b.ultima - 49;
        }
        return b.proxima++;
    }
    void Grava(const QString&, const QString& comando, const std::vector<fb::Value>& valores) override {
        auto& c = comandos_[comando];
        if (!c) c = std::make_unique<fb::BoundCommand>(db_, tr_, comando);
        c->Execute(valores);
    }

private:
    struct Bloco {
        std::unique_ptr<fb::BoundCommand> gerador;
        qint64 proxima = 1, ultima = 0;
    };
    fb::Database& db_;
    fb::Transaction& tr_;
    std::map<QString, Bloco> blocos_;
    std::map<QString, std::unique_ptr<fb::BoundCommand>> comandos_;
};

long long PicoKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The process of one run: imports the file into the database, by the
// import (lado "importacao") or by the floor ("piso"), and writes its
// seconds, its peak and its lines to the output file.
int Filho() {
    const QString lado = qEnvironmentVariable("BREVANTON_SINTEGRA_MEMORIA_LADO");
    const QString arquivo = qEnvironmentVariable("BREVANTON_SINTEGRA_MEMORIA_ARQUIVO");
    fb::ConnectParams params;
    params.databaseName = qEnvironmentVariable("BREVANTON_SINTEGRA_MEMORIA_BANCO");
    params.password = QStringLiteral("masterkey");
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QString falha;
    ResultadoSintegra r;
    QElapsedTimer t;
    t.start();
    try {
        if (lado == QLatin1String("importacao")) {
            ImportacaoSintegra imp(params, arquivo);
            imp.Cnpj = kCnpj;
            imp.Exercicio = QStringLiteral("2011");
            imp.Executa();
            r = imp.Resultado;
        } else {
            // The reading the import had: the whole file, every line decoded.
            QFile f(arquivo);
            if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("the file could not be read");
            const QByteArray bytes = f.readAll();
            QStringList todas;
            {
                LinhasSintegra l(bytes);
                QString linha;
                while (l.Proxima(linha)) todas << linha;
            }
            fb::Database db(params);
            db.Open();
            fb::Transaction tr(db);
            tr.StartTransaction();
            {
                SinkPiso sink(db, tr);
                ParametrosSintegra p;
                p.cnpj = kCnpj;
                p.exercicio = QStringLiteral("2011");
                LinhasSintegra linhas(bytes);
                LeLinhasSintegra(linhas, int(todas.size()), p, sink, r);
            }
            tr.Commit();
            db.Close();
        }
        if (r.situacao != SituacaoSintegra::Importado) falha = r.motivo;
        else if (r.linhasBrutas != 0) falha = r.brutas.value(0);
        else if (!r.avisos.isEmpty()) falha = r.avisos.join(QStringLiteral("; "));
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    const double segundos = double(t.nsecsElapsed()) / 1e9;
    QFile s(qEnvironmentVariable("BREVANTON_SINTEGRA_MEMORIA_SAIDA"));
    if (!s.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    s.write(QStringLiteral("%1 %2 %3\n%4").arg(segundos, 0, 'f', 3).arg(PicoKb()).arg(r.linhas).arg(falha).toUtf8());
    return 0;
}

struct Medida {
    double segundos = 0;
    double picoMb = 0;
    int linhas = 0;
};

// The new audit database every run starts from.
QString Modelo() {
    static const QString modelo = [] {
        const QString pasta = Raiz() + QStringLiteral("/modelo");
        QDir().mkpath(pasta);
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo{dialogos};
        fb::Database db;
        CriaAuditoriaBench(db, pasta);
        testsupport::CriaLojaSintegra(db, pasta, QStringLiteral("BENCH.GDB"));
        db.Close();
        return pasta + QStringLiteral("/BENCH.GDB");
    }();
    return modelo;
}

// One run in a process of its own, on a copy of the new database.
Medida Roda(const char* lado, const QString& arquivo) {
    const QString banco = Raiz() + QStringLiteral("/RODADA.GDB");
    const QString saida = Raiz() + QStringLiteral("/saida");
    QFile::remove(banco);
    QFile::remove(saida);
    if (!QFile::copy(Modelo(), banco)) throw std::runtime_error("the database could not be copied");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BREVANTON_SINTEGRA_MEMORIA_RAIZ"), Raiz());
    env.insert(QStringLiteral("BREVANTON_SINTEGRA_MEMORIA_LADO"), QString::fromLatin1(lado));
    env.insert(QStringLiteral("BREVANTON_SINTEGRA_MEMORIA_ARQUIVO"), arquivo);
    env.insert(QStringLiteral("BREVANTON_SINTEGRA_MEMORIA_BANCO"), banco);
    env.insert(QStringLiteral("BREVANTON_SINTEGRA_MEMORIA_SAIDA"), saida);
    bench::RodaASiMesmo(p, env, QProcess::ForwardedChannels);
    QFile::remove(banco);
    QFile s(saida);
    if (!s.open(QIODevice::ReadOnly))
        throw std::runtime_error("the run ended (exit " + std::to_string(p.exitCode()) + ") without its figures");
    const QString texto = QString::fromUtf8(s.readAll());
    const QString primeira = texto.section(QLatin1Char('\n'), 0, 0);
    const QString falha = texto.section(QLatin1Char('\n'), 1);
    if (!falha.isEmpty()) throw std::runtime_error(std::string(lado) + ": " + falha.toStdString());
    const QStringList c = primeira.split(QLatin1Char(' '));
    return {c.value(0).toDouble(), c.value(1).toDouble() / 1024.0, c.value(2).toInt()};
}

void LinhaALinha(benchmark::State& state) {
    const QList<int> tamanhos = Tamanhos();
    const QString menor = Raiz() + QStringLiteral("/MENOR.TXT"), maior = Raiz() + QStringLiteral("/MAIOR.TXT");
    bench::Rodadas memoria, tempo;
    try {
        GeraArquivo(menor, tamanhos[0]);
        GeraArquivo(maior, tamanhos[1]);
        std::printf("files of %d and %d lines: %.0f MB and %.0f MB\n", tamanhos[0], tamanhos[1],
                    double(QFile(menor).size()) / 1048576.0, double(QFile(maior).size()) / 1048576.0);
        Modelo();
        const int rodadas = Rodadas();
        for (auto _ : state) {
            for (int i = 0; i < rodadas && !bench::Interrompido(); ++i) {
                Medida piso, um, quatro;
                if (i % 2 == 0) {
                    um = Roda("importacao", menor);
                    piso = Roda("piso", menor);
                } else {
                    piso = Roda("piso", menor);
                    um = Roda("importacao", menor);
                }
                quatro = Roda("importacao", maior);
                if (um.linhas != tamanhos[0] || piso.linhas != tamanhos[0] || quatro.linhas != tamanhos[1])
                    throw std::runtime_error("a run read another number of lines");
                std::printf("round %d: import of %d lines %.1f s (%.2f us a line), peak %.0f MB; floor %.1f s (%.2f us a "
                            "line), peak %.0f MB; import of %d lines %.1f s (%.2f us a line), peak %.0f MB\n",
                            i + 1, um.linhas, um.segundos, um.segundos / um.linhas * 1e6, um.picoMb, piso.segundos,
                            piso.segundos / piso.linhas * 1e6, piso.picoMb, quatro.linhas, quatro.segundos,
                            quatro.segundos / quatro.linhas * 1e6, quatro.picoMb);
                std::fflush(stdout);
                memoria.Anota(quatro.picoMb / um.picoMb);
                tempo.Anota((um.segundos / um.linhas) / (piso.segundos / piso.linhas));
            }
            if (bench::Interrompido()) {
                memoria.Interrompe();
                tempo.Interrompe();
                state.SkipWithError("stopped by a signal");
            }
        }
    } catch (const std::exception& e) {
        if (bench::Interrompido()) {
            memoria.Interrompe();
            tempo.Interrompe();
        }
        state.SkipWithError(e.what());
    }
    QFile::remove(menor);
    QFile::remove(maior);
    const std::string nota = std::to_string(tamanhos[1]) + " lines / " + std::to_string(tamanhos[0]) + " lines";
    memoria.Meta("SintegraLinhaALinha/PicoMemoria", "peak memory x", bench::Sentido::NoMaximo, 1.5, nota);
    tempo.Meta("SintegraLinhaALinha/TempoPorLinha", "time per line x", bench::Sentido::NoMaximo, 1.1,
               "import / whole-file reading, pairs");
}
BENCHMARK(LinhaALinha)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsSet("BREVANTON_SINTEGRA_MEMORIA_LADO")) {
        QApplication app(argc, argv);
        return Filho();
    }
    bench::InstalaInterrupcao();
    QApplication app(argc, argv);
    return bench::RodaOPrograma(&argc, argv);
}
