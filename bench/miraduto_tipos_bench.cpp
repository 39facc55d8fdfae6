// Miraduto's "Examina Tipos" over a folder tree of 2,000 generated nfeProc
// files of about 10 KB (ten folders of 200), beside a yardstick measured in
// the same run on a control database of its own.
//
// The survey: as its page runs it (its own connection, each file read and
// parsed by the tool's reader, its first two top-level node names and its
// path bound onto the one prepared INSERT, the table's rows replaced in one
// transaction).
//
// The yardstick: the same files read and parsed with pugixml, then the same
// rows bound onto one INSERT prepared once, in one transaction.
//
// "files/s" is each one's speed; "ratio" the survey's over the yardstick's
// (goal: at least 0.5).
#include "NotasMiraduto.h"
#include "fb/BoundCommand.h"
#include "fb/Database.h"
#include "tools/xmlcontrol/PesquisaTiposXmls.h"
#include "tools/xmlcontrol/TIbTabMiraduto.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "ui/ScriptedDialogs.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

using benchmiraduto::Gera;
using benchmiraduto::kPastas;
using benchmiraduto::kPorPasta;

// A program folder with its control database, as the program makes it.
struct Ambiente {
    Ambiente() {
        qputenv("BREVANTON_PASTA_APLICACAO", programa.path().toLocal8Bit());
        miraduto::IbTabMiraduto = &ibTab;
        db = std::make_unique<miraduto::Tdmdb>();
        miraduto::dmdb = db.get();
        db->AbreBancoDeDados();
    }
    ~Ambiente() {
        db->FechaBancoDeDados();
        db.reset();
        miraduto::dmdb = nullptr;
        miraduto::IbTabMiraduto = nullptr;
        qunsetenv("BREVANTON_PASTA_APLICACAO");
    }
    // Every message answered by script (creating the database tells so).
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QTemporaryDir programa;
    miraduto::TIbTabMiraduto ibTab;
    std::unique_ptr<miraduto::Tdmdb> db;
};

double Pesquisa(const QStringList& pastas) {
    Ambiente a;
    const fb::ConnectParams params = a.db->db.params();
    a.db->FechaBancoDeDados();
    miraduto::PesquisaTiposXmls p(params, pastas, miraduto::PesquisaTiposXmls::Tipo::Todos);
    QElapsedTimer t;
    t.start();
    p.Executa();
    const double s = t.nsecsElapsed() / 1e9;
    if (!p.Falha.isEmpty() || p.Gravados != kPastas * kPorPasta)
        throw std::runtime_error(("a pesquisa não gravou todos os arquivos: " + p.Falha).toStdString());
    return s;
}

QString NomeDoNo(const pugi::xml_node& n) {
    return n.type() == pugi::node_declaration ? QStringLiteral("xml") : QString::fromUtf8(n.name());
}

double Trena(const QStringList& pastas) {
    Ambiente a;
    fb::Database& db = a.db->db;
    fb::Transaction& tr = a.db->tr;
    QElapsedTimer t;
    t.start();
    fb::BoundCommand(db, tr, QStringLiteral("DELETE FROM A101_TIPOS_XMLS")).Execute({});
    fb::BoundCommand insere(db, tr, QStringLiteral("INSERT INTO A101_TIPOS_XMLS (ORDEM, NODE0, NODE1, NOMEARQ) VALUES (?, ?, ?, ?)"));
    int64_t ordem = 0;
    for (const QString& pasta : pastas) {
        const QStringList nomes = QDir(pasta).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
        for (const QString& nome : nomes) {
            const QString caminho = pasta + QLatin1Char('/') + nome;
            QFile f(caminho);
            f.open(QIODevice::ReadOnly);
            const QByteArray bytes = f.readAll();
            pugi::xml_document doc;
            doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_declaration);
            const pugi::xml_node n0 = doc.first_child();
            const pugi::xml_node n1 = n0.next_sibling() ? n0.next_sibling() : n0;
            insere.Execute({fb::Value(fb::Value::Storage(++ordem)), fb::Value(fb::Value::Storage(NomeDoNo(n0))),
                            fb::Value(fb::Value::Storage(NomeDoNo(n1))), fb::Value(fb::Value::Storage(caminho))});
        }
    }
    tr.Commit();
    return t.nsecsElapsed() / 1e9;
}

void ExaminaTiposMiraduto(benchmark::State& state) {
    const int arquivos = kPastas * kPorPasta;
    double pesquisa = 0, trena = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir arvore;
        const QStringList pastas = Gera(arvore.path());
        state.ResumeTiming();
        const double tp = Pesquisa(pastas);
        state.PauseTiming();
        const double tt = Trena(pastas);
        state.ResumeTiming();
        pesquisa += tp;
        trena += tt;
        state.SetIterationTime(tp);
    }
    const double n = double(state.iterations());
    state.counters["files/s"] = arquivos / (pesquisa / n);
    state.counters["yardstick files/s"] = arquivos / (trena / n);
    state.counters["ratio"] = trena / pesquisa;
    bench::Meta("ExaminaTiposMiraduto", "ratio", trena / pesquisa, bench::Sentido::AoMenos, 0.5);
}

BENCHMARK(ExaminaTiposMiraduto)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
