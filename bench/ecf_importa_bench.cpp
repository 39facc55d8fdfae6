// A generated ECF memory dump of 100,000 lines (reductions Z with their
// partial and non-fiscal totalizers and payment means, coupons with their
// items and payments) read into a store by the import itself (the taxpayer
// check, dispatch, the record classes, the searches for reductions and
// documents already imported, the links, keys in blocks, bound INSERTs, one
// transaction), beside a yardstick measured in the same iteration on a
// store of its own, which shares no code with the product (TrenaEcf.h).
// Each iteration's dump is of a new ECF, so that its reductions and coupons
// are new to both stores. After each pair, both stores must hold the same
// rows, column by column, with each detail linked to its own parent.
// "ratio" is the import's speed over the yardstick's.
#include "TrenaEcf.h"
#include "fb/BoundCommand.h"
#include "imports/ecf/ImportacaoEcf.h"
#include "imports/ecf/Tdmecf.h"
#include "common/TVarDb.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

constexpr int kLinhas = 100000;
const QString kCnpj = QStringLiteral("18219329000103");

QString N(qint64 v, int w) { return QString::number(v).rightJustified(w, u'0'); }

// The lines of one ECF whose serial ends in `serie`, so that each run's
// reductions and coupons are new to the store.
QByteArray Dump(int serie) {
    const QString fab = (QStringLiteral("BE0507756007000") + N(serie, 5)).leftJustified(20) + QStringLiteral(" ") +
                        QStringLiteral("MP-2100 TH FI").leftJustified(20);
    QStringList l;
    l << QStringLiteral("E01") + fab.left(21) +
             QStringLiteral("ECF-IF BEMATECH            MP-2100 TH FI       01.01.01  2010113008591900318219329000103"
                            "TDM002017002036201504012015043000.09.16AC1704 01.00.00");
    // The whole E02 layout: a shorter line is not stored.
    l << (QStringLiteral("E02") + fab + kCnpj + QStringLiteral("0621400540037 ") +
          QStringLiteral("EMPRESA DE TESTE DE DESENV LTDA").leftJustified(40))
             .leftJustified(272);
    int crz = 0, coo = 0, ccf = 0;
    while (l.size() < kLinhas) {
        ++crz;
        const QString dia = QStringLiteral("2015") + N(1 + (crz / 28) % 12, 2) + N(1 + crz % 28, 2);
        l << QStringLiteral("E12") + fab + QStringLiteral("01") + N(crz, 6) + N(++coo, 6) + QStringLiteral("000003") + dia +
                 dia + QStringLiteral("190256") + N(861482, 14) + QStringLiteral("S");
        for (const char* tot : {"DT     ", "01T1800"})
            l << QStringLiteral("E13") + fab + QStringLiteral("01") + N(crz, 6) + QLatin1String(tot) + N(13450, 13);
        for (const char* tot : {"Sangria        ", "Suprimento     "})
            l << QStringLiteral("E17") + fab + QStringLiteral("01") + N(crz, 6) + QLatin1String(tot) + N(0, 13);
        for (const char* meio : {"Dinheiro       ", "CHEQUE A VISTA ", "CARTAO         "})
            l << QStringLiteral("E18") + fab + QStringLiteral("01") + N(crz, 6) + QLatin1String(meio) + N(130000, 13);
        for (int c = 0; c < 20; ++c) {
            const QString docto = N(++ccf, 6), cupom = N(++coo, 6);
            l << QStringLiteral("E14") + fab + QStringLiteral("01") + docto + cupom + dia + N(121600, 14) + N(0, 13) +
                     QStringLiteral("V") + N(0, 13) + QStringLiteral("V") + N(121600, 14) + QStringLiteral("N") +
                     N(0, 13) + QString(41, u' ') + N(0, 14);
            for (int i = 1; i <= 3; ++i)
                l << QStringLiteral("E15") + fab + QStringLiteral("01") + cupom + docto + N(i, 3) +
                         QStringLiteral("0202423009008 ") + QStringLiteral("Anel de Ouro").leftJustified(100) +
                         QStringLiteral("0002100GR ") + N(26799, 8) + N(0, 8) + N(0, 8) + N(40533, 14) +
                         QStringLiteral("01T1800N") + N(0, 7) + N(0, 13) + N(0, 13) + QStringLiteral("T32");
            l << QStringLiteral("E21") + fab + QStringLiteral("01") + cupom + docto + N(0, 6) +
                     QStringLiteral("Dinheiro       ") + N(121600, 13) + QStringLiteral("N") + N(0, 13);
        }
    }
    l = l.mid(0, kLinhas);
    return l.join(QStringLiteral("\n")).toLatin1() + "\n";
}

// The import's store and the yardstick's, made by the store's own module.
struct Lojas {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::ConnectParams importacao, trena;
    int serie = 0;
    Lojas() {
        importacao = Cria(QStringLiteral("ECF.FDB"));
        trena = Cria(QStringLiteral("TRENA.FDB"));
    }
    fb::ConnectParams Cria(const QString& nome) {
        VarDbImpEcf.Limpa();
        VarDbImpEcf.diretorio = dir.path();
        VarDbImpEcf.arquivo = nome;
        VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
        VarDbImpEcf.senha = QStringLiteral("masterkey");
        VarDbImpEcf.cnpj = kCnpj;
        Tdmecf dm;
        dm.AbreBancoDeDados();
        const fb::ConnectParams p = dm.ParametrosConexao();
        dm.FechaBancoDeDados();
        return p;
    }
};

Lojas& lojas() {
    return bench::Unico<Lojas>();
}

// Each table's rows by their values (keys aside) and the details whose link
// points at the parent of their own counter: the same on both stores.
QString Retrato(const fb::ConnectParams& params) {
    fb::Database db(params);
    db.Open();
    fb::Transaction tr(db);
    tr.StartTransaction();
    QString r;
    const auto primeira = [&](const std::string& sql) {
        fb::BoundCommand c(db, tr, QString::fromStdString(sql));
        QStringList v;
        for (const fb::Value& x : c.FirstRow({})) v << (x.isNull() ? QStringLiteral("-") : QString::number(x.toInt64()));
        return v.join(u'/');
    };
    for (const trenaecf::Tabela& t : trenaecf::Tabelas()) {
        std::string linha;
        for (const trenaecf::Campo& c : t.campos)
            linha += std::string(linha.empty() ? "" : " || '|' || ") + "COALESCE(CAST(" + c.coluna +
                     " AS VARCHAR(200)), '~')";
        r += QStringLiteral("%1 %2\n").arg(QLatin1String(t.nome),
                                            primeira("SELECT COUNT(*), SUM(MOD(HASH(" + linha + "), 1000000007)) FROM " +
                                                     t.nome));
    }
    const char* ligacoes[] = {
        "A113_REGE13 D JOIN A112_REGE12 P ON P.CODIGO = D.CODREDZ AND P.NUMFAB = D.NUMFAB AND P.CRZ = D.CRZ",
        "A117_REGE17 D JOIN A112_REGE12 P ON P.CODIGO = D.CODREDZ AND P.NUMFAB = D.NUMFAB AND P.CRZ = D.CRZ",
        "A118_REGE18 D JOIN A112_REGE12 P ON P.CODIGO = D.CODREDZ AND P.NUMFAB = D.NUMFAB AND P.CRZ = D.CRZ",
        "A115_REGE15 D JOIN A114_REGE14 P ON P.CODIGO = D.CODCUPOM AND P.NUMFAB = D.NUMFAB AND P.COO = D.COO",
        "A121_REGE21 D JOIN A114_REGE14 P ON P.CODIGO = D.CODCUPOM AND P.NUMFAB = D.NUMFAB AND P.COO = D.COO",
    };
    for (const char* l : ligacoes)
        r += QStringLiteral("%1 ligadas %2\n").arg(QLatin1String(l).left(11), primeira(std::string("SELECT COUNT(*) FROM ") + l));
    tr.Commit();
    db.Close();
    return r;
}

void ImportaEcfBench(benchmark::State& state) {
    Lojas& b = lojas();
    double somaImp = 0, somaTrena = 0;
    int64_t linhas = 0, linhasTrena = 0;
    for (auto _ : state) {
        const int serie = ++b.serie;
        const QByteArray dump = Dump(serie);
        const QString arquivo = b.dir.filePath(QStringLiteral("dump%1.tdm").arg(serie));
        {
            QFile f(arquivo);
            if (!f.open(QIODevice::WriteOnly) || f.write(dump) != dump.size()) {
                state.SkipWithError("the dump cannot be written");
                return;
            }
        }
        QElapsedTimer t;
        t.start();
        ImportacaoEcf imp(b.importacao, {arquivo}, kCnpj);
        imp.Executa();
        const double tImp = double(t.nsecsElapsed()) / 1e9;
        const ecf::ResultadoEcf& r = imp.Resultados.value(0);
        if (r.situacao != ecf::SituacaoEcf::Importado || r.falhas || r.semPai || !r.duplicadas.isEmpty()) {
            state.SkipWithError(imp.Log.join(u'\n').left(2000).toUtf8().constData());
            return;
        }
        int gravadas = 0;
        for (int n : r.linhasPorTabela) gravadas += n;

        trenaecf::Resultado rt;
        t.restart();
        try {
            rt = trenaecf::Trena(b.trena.databaseName.toStdString(), b.trena.user.toStdString(),
                                 b.trena.password.toStdString(), dump, arquivo.toStdString());
        } catch (const std::exception& e) {
            state.SkipWithError((std::string("the yardstick failed: ") + e.what()).c_str());
            return;
        }
        const double tTrena = double(t.nsecsElapsed()) / 1e9;
        int escritas = 0;
        for (const auto& [tabela, n] : rt.linhasPorTabela) escritas += n;

        state.SetIterationTime(tImp);
        // Over every iteration so far, not the last one alone.
        somaImp += tImp;
        somaTrena += tTrena;
        linhas += r.linhas;
        linhasTrena += rt.linhas;
        state.counters["lines/s"] = double(linhas) / somaImp;
        state.counters["yard lines/s"] = double(linhasTrena) / somaTrena;
        state.counters["ratio"] = (double(linhas) / somaImp) / (double(linhasTrena) / somaTrena);
        state.counters["rows"] = double(gravadas);
        state.counters["yard rows"] = double(escritas);
        const QString a = Retrato(b.importacao), y = Retrato(b.trena);
        if (gravadas != escritas || a != y)
            state.SkipWithError(("the stores differ:\nimport\n" + a + "yardstick\n" + y).toStdString().c_str());
    }
}

}  // namespace

BENCHMARK(ImportaEcfBench)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
