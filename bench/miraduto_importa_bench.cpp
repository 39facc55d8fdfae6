// Miraduto's import of a folder tree of 2,000 generated nfeProc files of
// about 10 KB (ten folders of 200), beside a yardstick measured in the same
// run on a control database of its own.
//
// The import: the folder import as its page runs it (each file read, parsed
// and looked up, its row bound onto the one prepared INSERT, a commit every
// batch and at the end, each stored file renamed "imp_" + name).
//
// The yardstick: the same files read and parsed with pugixml, then the same
// rows bound onto one INSERT prepared once, in one transaction.
//
// "files/s" is each one's speed; "ratio" the import's over the yardstick's
// (goal: at least 0.5).
#include "NotasMiraduto.h"
#include "common/Rotinasgerais.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Rotinasimportaxml.h"
#include "tools/xmlcontrol/TIbTabMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"
#include "ui/ScriptedDialogs.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

using benchmiraduto::Gera;
using benchmiraduto::kPastas;
using benchmiraduto::kPorPasta;

// A program folder with its control database, the query module and the
// reader, as the program makes them.
struct Ambiente {
    Ambiente() {
        qputenv("BREVANTON_PASTA_APLICACAO", programa.path().toLocal8Bit());
        miraduto::IbTabMiraduto = &ibTab;
        db = std::make_unique<miraduto::Tdmdb>();
        miraduto::dmdb = db.get();
        db->AbreBancoDeDados();
        m = std::make_unique<miraduto::Tdmarquivos>(*db);
        miraduto::dmarquivos = m.get();
        miraduto::dmmiraduto = &leitor;
    }
    ~Ambiente() {
        miraduto::dmmiraduto = nullptr;
        m.reset();
        miraduto::dmarquivos = nullptr;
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
    std::unique_ptr<miraduto::Tdmarquivos> m;
    miraduto::Tdmmiraduto leitor;
};

double Importacao(const QStringList& pastas) {
    Ambiente a;
    a.dialogos.answerYes();
    fb::Query q(a.db->db, &a.db->tr);
    miraduto::ImportaXmlDaPasta::Inicializa(q);
    QStringList lidas, ma, ja;
    miraduto::ImportaXmlDaPasta::TotalArquivos = kPastas * kPorPasta;
    QElapsedTimer t;
    t.start();
    miraduto::ImportaXmlDaPasta::ImportaXml(pastas, lidas, ma, ja, nullptr);
    const double s = t.nsecsElapsed() / 1e9;
    if (miraduto::ImportaXmlDaPasta::ArquivosProcessados != kPastas * kPorPasta)
        throw std::runtime_error("a importação não gravou todos os arquivos");
    return s;
}

double Trena(const QStringList& pastas) {
    Ambiente a;
    fb::Query q(a.db->db, &a.db->tr);
    q.setSql(QStringLiteral("INSERT INTO A3_TEXTOXML (CHAVE, CHAVE2, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, "
                            "MES_EMISSAO, TEXTO) VALUES (:A, :B, :C, :D, :E, :F, :G, :H)"));
    QElapsedTimer t;
    t.start();
    for (const QString& pasta : pastas) {
        const QStringList nomes = QDir(pasta).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
        for (const QString& nome : nomes) {
            QFile f(pasta + QLatin1Char('/') + nome);
            f.open(QIODevice::ReadOnly);
            const QByteArray bytes = f.readAll();
            pugi::xml_document doc;
            doc.load_buffer(bytes.constData(), size_t(bytes.size()));
            const QString id = QString::fromUtf8(
                doc.child("nfeProc").child("NFe").child("infNFe").attribute("Id").value());
            q.Params(0).setAsString(id.mid(3));
            q.Params(1).setAsString(id);
            q.Params(2).setAsInteger(11111111000111);
            q.Params(3).setAsInteger(22222222000122);
            q.Params(4).setAsDate(QDate(2019, 4, 5));
            q.Params(5).setAsInteger(2019);
            q.Params(6).setAsInteger(4);
            q.Params(7).setAsBlob(bytes);
            q.ExecSQL();
        }
    }
    a.db->tr.Commit();
    return t.nsecsElapsed() / 1e9;
}

void ImportaPastasMiraduto(benchmark::State& state) {
    const int arquivos = kPastas * kPorPasta;
    double importa = 0, trena = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir arvore;
        const QStringList pastas = Gera(arvore.path());
        state.ResumeTiming();
        const double ti = Importacao(pastas);
        state.PauseTiming();
        QTemporaryDir outra;
        const double tt = Trena(Gera(outra.path()));
        state.ResumeTiming();
        importa += ti;
        trena += tt;
        state.SetIterationTime(ti);
    }
    const double n = double(state.iterations());
    state.counters["files/s"] = arquivos / (importa / n);
    state.counters["yardstick files/s"] = arquivos / (trena / n);
    state.counters["ratio"] = trena / importa;
    bench::Meta("ImportaPastasMiraduto", "ratio", trena / importa, bench::Sentido::AoMenos, 0.5);
}

BENCHMARK(ImportaPastasMiraduto)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
