// A generated ECF memory dump of 100,000 lines (reductions Z with their
// partial and non-fiscal totalizers and payment means, coupons with their
// items and payments) read into a new store: (a) by the import itself (the
// taxpayer check, dispatch, the record classes, the searches for reductions
// and documents already imported, the links, keys in blocks, bound INSERTs,
// one transaction); (b) the limit, in the same run: the same lines cut by the
// record classes and the same rows inserted through one prepared INSERT per
// table in one transaction, keys and links counted in memory. The import
// should keep at least half the limit's pace.
#include "fb/BoundCommand.h"
#include "imports/ecf/ImportacaoEcf.h"
#include "imports/ecf/LeituraEcf.h"
#include "imports/ecf/RegistrosEcf.h"
#include "imports/ecf/Tdmecf.h"
#include "common/TVarDb.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>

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

struct Loja {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    Tdmecf dm;
    fb::ConnectParams params;
    int serie = 0;
    Loja() {
        VarDbImpEcf.Limpa();
        VarDbImpEcf.diretorio = dir.path();
        VarDbImpEcf.arquivo = QStringLiteral("ECF.FDB");
        VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
        VarDbImpEcf.senha = QStringLiteral("masterkey");
        VarDbImpEcf.cnpj = kCnpj;
        dm.AbreBancoDeDados();
        params = dm.ParametrosConexao();
        dm.FechaBancoDeDados();
    }
    QString Arquivo() {
        const QString nome = dir.filePath(QStringLiteral("dump%1.tdm").arg(++serie));
        QFile f(nome);
        if (f.open(QIODevice::WriteOnly)) f.write(Dump(serie));
        return nome;
    }
};

Loja& loja() {
    return bench::Unico<Loja>();
}

void Importacao(benchmark::State& state) {
    Loja& b = loja();
    int64_t linhas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString arquivo = b.Arquivo();
        state.ResumeTiming();
        ImportacaoEcf imp(b.params, {arquivo}, kCnpj);
        imp.Executa();
        const ecf::ResultadoEcf& r = imp.Resultados.value(0);
        if (r.situacao != ecf::SituacaoEcf::Importado || r.falhas || r.semPai || !r.duplicadas.isEmpty())
            state.SkipWithError(imp.Log.join(u'\n').left(2000).toUtf8().constData());
        linhas += r.linhas;
    }
    state.counters["linhas/s"] = benchmark::Counter(double(linhas), benchmark::Counter::kIsRate);
}

void Limite(benchmark::State& state) {
    Loja& b = loja();
    int64_t linhas = 0;
    qint64 chave = 10000000;
    for (auto _ : state) {
        state.PauseTiming();
        const QString arquivo = b.Arquivo();
        state.ResumeTiming();
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        fb::Database db(b.params);
        db.Open();
        fb::Transaction tr(db);
        tr.StartTransaction();
        {
            ecf::RegistrosTdm regs;
            std::map<int, std::unique_ptr<fb::BoundCommand>> comandos;
            qint64 reducao = 0, cupom = 0;
            while (!f.atEnd()) {
                const QString linha = ecf::LinhaArquivoTdm(f.readLine());
                const int tipo = regs.Corta(linha);
                ++linhas;
                if (tipo == 0) continue;
                const ecf::TabelaEcf& t = ecf::TabelaDoTipo(tipo);
                auto& c = comandos[tipo];
                if (!c) c = std::make_unique<fb::BoundCommand>(db, tr, ecf::ComandoInsercao(t));
                void* reg = nullptr;
                switch (tipo) {
                case 1: reg = &regs.e01; break;
                case 2: reg = &regs.e02; break;
                case 12: reg = &regs.e12; break;
                case 13: reg = &regs.e13; break;
                case 14: reg = &regs.e14; break;
                case 15: reg = &regs.e15; break;
                case 17: reg = &regs.e17; break;
                case 18: reg = &regs.e18; break;
                case 21: reg = &regs.e21; break;
                default: continue;
                }
                const qint64 codigo = ++chave;
                if (tipo == 12) reducao = codigo;
                if (tipo == 14) cupom = codigo;
                const qint64 ligacao = t.pai == ecf::Pai::ReducaoZ ? reducao : t.pai == ecf::Pai::Cupom ? cupom : 0;
                c->Execute(ecf::ValoresLinha(t, reg, linha, codigo, 1, ligacao));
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
