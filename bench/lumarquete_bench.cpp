// The DANFE printer's stored-text list over an audit file of 20,000 stored
// NF-e texts of about 10 KB: opening the list and going to its last row,
// beside a plain SELECT of the codes alone. The list keeps TEXTO_XML by
// reference, so it should stay within a small factor of the codes' query,
// and the process should not grow with the texts (rss_growth_MB); a list
// that keeps the texts whole is measured too, for the contrast.
#include "fb/Database.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "tools/danfe/app/DModDbEmp.h"
#include "tools/danfe/app/GeralLumarquete.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kTextos = 20000;
constexpr int kTamanho = 10 * 1024;

double rssMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

struct Arquivo {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    QString caminho;
    Arquivo() {
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toLocal8Bit());
        const QString pasta = dir.filePath("DADOS2/CNPJ2_012345678");
        QDir().mkpath(pasta);
        caminho = pasta + "/AUD12345678000195_2020.GDB";
        {
            fb::ConnectParams p;
            p.databaseName = caminho;
            p.defaultCollation = QStringLiteral("WIN_PTBR");
            p.forcedWrites = 0;
            fb::Database db(p);
            db.Create();
            db.Close();
        }
        // The store's tables, as the main program adds them to an audit file.
        VarDbImpXML2.Diretorio = pasta;
        VarDbImpXML2.NomeArquivo = "AUD12345678000195_2020.GDB";
        VarDbImpXML2.Usuario = "SYSDBA";
        {
            Tdmxmlfb2 xml;
            xml.AbreBancoDeDados();
        }
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database db(p);
        db.Open();
        fb::Query ins(db);
        ins.setSql("INSERT INTO X000_ARQXML_2 (CODIGONFE, INFNFE_ID, TEXTO_XML, CODIGOIMP) VALUES (:C, :ID, :T, 1)");
        QByteArray texto(kTamanho, 'x');
        for (int i = 1; i <= kTextos; ++i) {
            const QByteArray n = QByteArray::number(i);
            std::memcpy(texto.data(), n.constData(), size_t(n.size()));
            ins.ParamByName("C").setAsInteger(i);
            ins.ParamByName("ID").setAsString(QStringLiteral("NFe%1").arg(i));
            ins.ParamByName("T").setAsBlob(texto);
            ins.ExecSQL();
        }
        db.DefaultTransaction().Commit();
        db.Close();
    }
};

Arquivo& arquivo() {
    static Arquivo a;
    return a;
}

void BM_ListaDeTextosAteAUltimaLinha(benchmark::State& state) {
    arquivo();
    lumarquete::TInfServico::InicializaTInfServico("12345678000195", "01/01/2020");
    lumarquete::Tdmdbemp emp;
    const double antes = rssMb();
    for (auto _ : state) {
        emp.AudTabTextosXmls(QString());
        emp.qr6->Last();
        benchmark::DoNotOptimize(emp.qr6->RecNo());
    }
    state.counters["rss_growth_MB"] = rssMb() - antes;
    state.counters["rows"] = emp.qr6->RecNo();
}
BENCHMARK(BM_ListaDeTextosAteAUltimaLinha)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SelectDosCodigos(benchmark::State& state) {
    fb::ConnectParams p;
    p.databaseName = arquivo().caminho;
    fb::Database db(p);
    db.Open();
    fb::Query q(db);
    q.setSql("SELECT CODIGONFE FROM X000_ARQXML_2");
    const double antes = rssMb();
    for (auto _ : state) {
        q.Open();
        q.Last();
        benchmark::DoNotOptimize(q.RecNo());
    }
    state.counters["rss_growth_MB"] = rssMb() - antes;
    state.counters["rows"] = q.RecNo();
}
BENCHMARK(BM_SelectDosCodigos)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same list with the texts kept whole, as a query keeps them by default.
void BM_ListaComTextosInteiros(benchmark::State& state) {
    fb::ConnectParams p;
    p.databaseName = arquivo().caminho;
    fb::Database db(p);
    db.Open();
    fb::Query q(db);
    q.setSql("SELECT CODIGONFE, INFNFE_ID, TEXTO_XML, NFE_XMLNS, INFNFE_VERSAO, CODIGOIMP, CONTROLE FROM X000_ARQXML_2 "
             "order by CODIGONFE");
    const double antes = rssMb();
    for (auto _ : state) {
        q.Open();
        q.Last();
        benchmark::DoNotOptimize(q.RecNo());
    }
    state.counters["rss_growth_MB"] = rssMb() - antes;
}
BENCHMARK(BM_ListaComTextosInteiros)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
