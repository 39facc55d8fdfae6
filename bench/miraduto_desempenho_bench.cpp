// The work-performance comparison and its lists on a control database of
// 100,000 stored notes (about 10 KB of text each) and 100,000 entries keys
// over 20 CNPJs, each beside the same statements' rows read bare to the last
// row in the same run (fb::ForEachRow on a query of its own).
//
// - comparison: CsResumoXmlRegs with both boxes clear, walked to its end;
// - drill-down: the seven lists of one CNPJ and month, each walked and
//   counted as the detail page does;
// - keys without file: CsChavesSemXml of one CNPJ and year.
// "ratio" is the bare reading's time over the lists' (goal: at least 1/3).
#include "fb/Query.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/TIbTabMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "ui/DataSource.h"
#include "ui/ScriptedDialogs.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kNotas = 100000;
constexpr int kChaves = 100000;
constexpr int kCnpjs = 20;

QString Cnpj(int i) { return QString::number(11222333000100LL + 1000 * i); }
QString Chave(int i) { return QStringLiteral("29190311222333000181550010%1").arg(i, 18, 10, QLatin1Char('0')); }

struct Controle {
    QTemporaryDir programa{QDir::tempPath() + "/brevanton-bench-mird-XXXXXX"};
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
        miraduto::ServicoAtual.Estab.CNPJ = Cnpj(0);
        miraduto::ServicoAtual.Exerc.DATAINICIO = QStringLiteral("01/01/2019");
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
    void Preenche() {
        QByteArray texto(10 * 1024, 'x');
        fb::Query nota(db->db, &db->tr);
        nota.setSql(QStringLiteral("INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, "
                                   "MES_EMISSAO, TEXTO, CHAVE2) VALUES (:CHAVE, :EMIT, :DEST, :DATA, 2019, :MES, :TEXTO, "
                                   ":CHAVE2)"));
        for (int i = 0; i < kNotas; ++i) {
            const QDate d(2019, 1 + i % 12, 1 + i % 28);
            texto.replace(0, 10, QByteArray::number(1000000000 + i));
            nota.ParamByName("CHAVE").setAsString(Chave(i));
            nota.ParamByName("EMIT").setAsInteger(Cnpj(i % kCnpjs).toLongLong());
            nota.ParamByName("DEST").setAsInteger(Cnpj((i / kCnpjs) % kCnpjs).toLongLong());
            nota.ParamByName("DATA").setAsDate(d);
            nota.ParamByName("MES").setAsInteger(d.month());
            nota.ParamByName("TEXTO").setAsBlob(texto);
            nota.ParamByName("CHAVE2").setAsString("NFe" + Chave(i));
            nota.ExecSQL();
            if (i % 5000 == 4999) db->CommitRetaining();
        }
        fb::Query chave(db->db, &db->tr);
        chave.setSql(QStringLiteral("INSERT INTO A1_CHAVESXML_1 (CHAVE, CNPJ, ANO, MES) VALUES (:CHAVE, :CNPJ, 2019, :MES)"));
        for (int i = 0; i < kChaves; ++i) {
            // Half the keys have a stored note.
            chave.ParamByName("CHAVE").setAsString(Chave(i + kNotas / 2));
            chave.ParamByName("CNPJ").setAsInteger(Cnpj(i % kCnpjs).toLongLong());
            chave.ParamByName("MES").setAsInteger(1 + i % 12);
            chave.ExecSQL();
        }
        db->CommitRetaining();
    }
};

// Walks a list as a grid and its count do, then gives it back; the
// statement's text is kept for the bare reading.
int Percorre(ui::DataSource* ds, QStringList& textos) {
    fb::Query* q = ds->DataSet();
    int n = 0;
    for (q->First(); !q->Eof(); q->Next()) ++n;
    q->First();
    textos << q->SQL().join(QLatin1Char('\n'));
    miraduto::dmarquivos->FechaQueryGenerico(q);
    return n;
}

int Bare(Controle& c, const QStringList& textos) {
    int n = 0;
    for (const QString& t : textos) {
        fb::Query q(c.db->db, &c.db->tr);
        q.setSql(t);
        q.Open();
        n += fb::ForEachRow(q, [](const fb::Query&) {});
        q.Close();
    }
    return n;
}

void Mede(benchmark::State& state, const char* nome, Controle& c, const std::function<int(QStringList&)>& lista) {
    QStringList textos;
    QElapsedTimer t;
    t.start();
    const int linhas = lista(textos);
    const double tLista = double(t.nsecsElapsed()) / 1e9;
    t.restart();
    const int nus = Bare(c, textos);
    const double tBare = double(t.nsecsElapsed()) / 1e9;
    state.counters[std::string(nome) + " rows"] = linhas;
    state.counters[std::string(nome) + " bare rows"] = nus;
    state.counters[std::string(nome) + " ms"] = tLista * 1000;
    state.counters[std::string(nome) + " bare ms"] = tBare * 1000;
    state.counters[std::string(nome) + " ratio"] = tBare / tLista;
    bench::Meta(std::string("DesempenhoBench/") + nome, "ratio", tBare / tLista, bench::Sentido::AoMenos, 1.0 / 3);
}

void DesempenhoBench(benchmark::State& state) {
    Controle c;
    c.Preenche();
    const QString cnpj = Cnpj(0);
    for (auto _ : state) {
        QElapsedTimer total;
        total.start();
        Mede(state, "comparison", c, [&](QStringList& t) { return Percorre(c.m->CsResumoXmlRegs(QString(), QString()), t); });
        Mede(state, "drilldown", c, [&](QStringList& t) {
            miraduto::Tdmarquivos& m = *c.m;
            const QString ano = QStringLiteral("2019"), mes = QStringLiteral("3");
            return Percorre(m.CsChavesSemXml(cnpj, ano, QString(), QString(), QString()), t) +
                   Percorre(m.CsXmlsSemChavesSefaz(cnpj, ano, QString()), t) +
                   Percorre(m.CsRegXmlEmit(cnpj, ano, mes, QString()), t) + Percorre(m.CsRegXmlDest(cnpj, ano, mes, QString()), t) +
                   Percorre(m.CsRegChavesSefaz(cnpj, ano, mes, QString()), t) +
                   Percorre(m.CsPlanSefazENTSemArqXml(cnpj, ano, mes, false, QString()), t) +
                   Percorre(m.CsPlanSefazSAISemArqXml(cnpj, ano, mes, false, QString()), t);
        });
        Mede(state, "keys without file", c, [&](QStringList& t) {
            return Percorre(c.m->CsChavesSemXml(cnpj, QStringLiteral("2019"), QString(), QString(), QString()), t);
        });
        state.SetIterationTime(double(total.nsecsElapsed()) / 1e9);
    }
}

BENCHMARK(DesempenhoBench)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
