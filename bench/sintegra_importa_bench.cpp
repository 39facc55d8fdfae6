// A generated SINTEGRA file of 100,000 lines (notes with their items, ECF
// days with their totals, product codes) read into the store of a new audit
// database: (a) by the import itself (record 10's checks, dispatch, layout
// split, joins, keys in blocks, bound INSERTs, one transaction); (b) the
// limit, in the same run: the same layouts splitting the same lines and the
// same rows inserted through one prepared INSERT per table in one
// transaction, keys counted in memory. The import should keep at least half
// the limit's pace.
#include "AuditoriaBench.h"
#include "fb/BoundCommand.h"
#include "imports/sintegra/ImportacaoSintegra.h"
#include "imports/sintegra/TIbTabGeraSinte.h"
#include "imports/sintegra/TSintegraReg50.h"
#include "imports/sintegra/TSintegraRegOutros.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

constexpr int kLinhas = 100000;

QString B(int n) { return QString(n, u' '); }
QString N(qint64 v, int w) { return QString::number(v).rightJustified(w, u'0'); }

const QString kCnpj = QStringLiteral("70220389000166");

QString Registro10(int dia) {
    return QStringLiteral("10") + kCnpj + QStringLiteral("019466846     ") + QStringLiteral("EMPRESA").leftJustified(35) +
           QStringLiteral("SAO JOSE").leftJustified(30) + QStringLiteral("PE") + QStringLiteral("8136211058") +
           QStringLiteral("20110101") + QStringLiteral("201112") + N(dia, 2) + QStringLiteral("331");
}

QStringList Linhas() {
    QStringList l{Registro10(31),
                  QStringLiteral("11") + QStringLiteral("RUA").leftJustified(34) + QStringLiteral("00001") + B(22) +
                      QStringLiteral("CENTRO").leftJustified(15) + QStringLiteral("55819220") +
                      QStringLiteral("CONTATO").leftJustified(28) + QStringLiteral("008136211058")};
    int i = 0;
    while (l.size() < kLinhas - 1) {
        const QString nota = N(i + 1, 6);
        l << QStringLiteral("50") + QStringLiteral("00034419039434") + QStringLiteral("0").leftJustified(14) +
                 QStringLiteral("20110315PE011  ") + nota + QStringLiteral("5102P") + N(26500, 13) + N(26500, 13) +
                 N(4770, 13) + N(0, 13) + N(0, 13) + N(1800, 4) + QStringLiteral("N");
        for (int k = 1; k <= 3; ++k)
            l << QStringLiteral("54") + QStringLiteral("00034419039434") + QStringLiteral("551  ") + nota +
                     QStringLiteral("5102000") + N(k, 3) + QStringLiteral("PROD").leftJustified(14) + N(1000, 11) +
                     N(8833, 12) + N(0, 12) + N(8833, 12) + N(0, 12) + N(0, 12) + N(1800, 4);
        const QString dia = QStringLiteral("2011") + N(1 + i % 12, 2) + N(1 + (i / 12) % 28, 2);
        const QString serie = (QStringLiteral("ECF") + N(i, 8)).leftJustified(20);
        l << QStringLiteral("60M") + dia + serie + QStringLiteral("0012D") + N(1, 6) + N(200, 6) + N(i, 6) +
                 QStringLiteral("000") + N(100000, 16) + N(500000, 16) + B(37);
        l << QStringLiteral("60A") + dia + serie + QStringLiteral("1700") + N(162, 12) + B(79);
        l << QStringLiteral("75") + QStringLiteral("2011010120111231") + (QStringLiteral("P") + N(i, 6)).leftJustified(14) +
                 QStringLiteral("12345678") + QStringLiteral("PRODUTO").leftJustified(53) + QStringLiteral("UN    ") +
                 QStringLiteral("000") + QStringLiteral("00") + N(170000, 6) + N(0, 4) + N(0, 12);
        ++i;
    }
    l = l.mid(0, kLinhas - 1);
    l << QStringLiteral("90") + kCnpj + QStringLiteral("019466846     ") + QStringLiteral("99") + N(kLinhas, 8) + B(85) +
             QStringLiteral("1");
    return l;
}

struct Loja {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QTemporaryDir dir;
    QStringList linhas = Linhas();
    fb::ConnectParams params;
    Loja() {
        fb::Database db;
        CriaAuditoriaBench(db, dir.path());
        TIbTabGeraSinte g;
        g.AtribuiDb(&db);
        g.AtribuiTr(&db.DefaultTransaction());
        g.AtribuiDirBancoDeDados(dir.path());
        g.AtribuiNomeBancoDeDados(QStringLiteral("BENCH.GDB"));
        g.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        g.AbreBancoDeDados();
        g.AtribuiDb(nullptr);
        g.AtribuiTr(nullptr);
        db.DefaultTransaction().Commit();
        db.Close();
        params.databaseName = dir.filePath(QStringLiteral("BENCH.GDB"));
        params.password = QStringLiteral("masterkey");
    }
};

Loja& loja() {
    return bench::Unico<Loja>();
}

void Importacao(benchmark::State& state) {
    Loja& b = loja();
    int64_t linhas = 0;
    int dia = 30;
    for (auto _ : state) {
        // Each run another period, kept beside the earlier runs' files,
        // whose periods it overlaps.
        QStringList l = b.linhas;
        l[0] = Registro10(dia--);
        ImportacaoSintegra imp(b.params, l);
        imp.Cnpj = kCnpj;
        imp.Exercicio = QStringLiteral("2011");
        imp.MantemAmbos = true;
        imp.Executa();
        if (imp.Resultado.situacao != SituacaoSintegra::Importado || imp.Resultado.linhasBrutas != 0)
            state.SkipWithError(imp.Resultado.motivo.toUtf8().constData());
        linhas += l.size();
    }
    state.counters["linhas/s"] = benchmark::Counter(double(linhas), benchmark::Counter::kIsRate);
}

void Limite(benchmark::State& state) {
    Loja& b = loja();
    int64_t linhas = 0;
    qint64 chave = 10000000;
    for (auto _ : state) {
        fb::Database db(b.params);
        db.Open();
        fb::Transaction tr(db);
        tr.StartTransaction();
        {
            TSintegraReg50_3 r50;
            TSintegraReg54 r54;
            TSintegraReg60M r60m;
            TSintegraReg60A r60a;
            TSintegraReg75 r75;
            std::map<QString, std::unique_ptr<fb::BoundCommand>> comandos;
            const auto grava = [&](const QString& tabela, const QString& sql, const std::vector<fb::Value>& v) {
                auto& c = comandos[tabela];
                if (!c) c = std::make_unique<fb::BoundCommand>(db, tr, sql);
                c->Execute(v);
            };
            for (int i = 2; i < b.linhas.size() - 1; ++i) {
                const QString& l = b.linhas.at(i);
                const QString id = QString::number(++chave);
                if (l.startsWith(QLatin1String("50"))) {
                    r50.desmontaTexto(l);
                    r50.codigo = id;
                    grava(QStringLiteral("TIPO50"), r50.ComandoParaTabela(), r50.ValoresParaTabela(1));
                } else if (l.startsWith(QLatin1String("54"))) {
                    r54.desmontaTexto(l);
                    r54.codigo = id;
                    grava(QStringLiteral("TIPO54"), r54.ComandoParaTabela(), r54.ValoresParaTabela(1, QStringLiteral("1")));
                } else if (l.startsWith(QLatin1String("60M"))) {
                    r60m.desmontaTexto(l);
                    r60m.codigo = id;
                    grava(QStringLiteral("TIPO60M"), r60m.ComandoParaTabela(), r60m.ValoresParaTabela(1));
                } else if (l.startsWith(QLatin1String("60A"))) {
                    r60a.desmontaTexto(l);
                    r60a.codigo = id;
                    grava(QStringLiteral("TIPO60A"), r60a.ComandoParaTabela(), r60a.ValoresParaTabela(1, QStringLiteral("1")));
                } else {
                    r75.desmontaTexto(l);
                    r75.codigo = id;
                    grava(QStringLiteral("TIPO75"), r75.ComandoParaTabela(), r75.ValoresParaTabela(1));
                }
                ++linhas;
            }
        }
        tr.Commit();
        db.Close();
    }
    state.counters["linhas/s"] = benchmark::Counter(double(linhas), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(Importacao)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Limite)->Unit(benchmark::kMillisecond)->Iterations(3);
