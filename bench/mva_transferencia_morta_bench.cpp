// The MVA transfer file after a program died in the middle of writing it.
//
// An application database built by its schema builder and a generated
// transfer file of ITENS items (each with four subitems, three NCM rows and
// one CEST row: 9 lines an item). This program starts itself again as the
// writer: it reads and checks the file and writes its rows as "Obtem TXT"
// does, in one transaction, and is killed (SIGKILL) once it has written half
// of them. Then, on a new attachment, it measures:
// - the first count of every MVA table (the rows the dead writer left behind
//   are cleaned up by whoever reads them first);
// - the same counts again;
// - a whole import of the file, against the same import on a copy of the
//   database taken before the kill.
// Run: mva_transferencia_morta_bench [ITENS] (default 100,000: about 900,000
// lines, 40 MB), on the embedded engine or, with BREVANTON_TEST_FB_SERVER
// and BREVANTON_TEST_FB_PASSWORD set, through that server.
#include "AplicacaoBench.h"
#include "common/ProgramaMorto.h"
#include "registers/ArquivoTransfereMva.h"
#include "fb/Query.h"
#include "text/Cp1252.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <memory>
#include "common/Pares.h"

namespace {

const char* const kTabelas[] = {"AA0140MVA_VIGENCIA", "AA0141MVA_GR",       "AA0142MVA_SUBGR",  "AA0143MVA_ITENS",
                                "AA0144MVA_SUBITENS", "AA0145MVA_IT_NCM",   "AA0146MVA_IT_CEST"};

QByteArray Arquivo(int itens) {
    QByteArray conteudo;
    auto poe = [&conteudo](const QString& l) { conteudo += text::Cp1252::encode(l) + "\r\n"; };
    poe(QStringLiteral("0001|1|1|01/01/2020||TABELA GERADA"));
    int item = 0, subitem = 0, ncm = 0, subgrupo = 0;
    const int porSubgrupo = 20, subgrupos = 10;
    const int grupos = qMax(1, itens / (porSubgrupo * subgrupos));
    for (int g = 1; g <= grupos; ++g) {
        poe(QStringLiteral("0002|%1|1|GRUPO %1|%1").arg(g));
        for (int s = 1; s <= subgrupos; ++s) {
            ++subgrupo;
            poe(QStringLiteral("0003|%1|%2|SUBGRUPO %1|%2.%3").arg(subgrupo).arg(g).arg(s));
            for (int i = 1; i <= porSubgrupo; ++i) {
                ++item;
                poe(QStringLiteral("0004|%1|%2|ITEM %1 DE DESCRIÇÃO MAIS LONGA|%3.%4.%5|2201 2202 2203")
                        .arg(item).arg(subgrupo).arg(g).arg(s).arg(i));
                for (const char* mva : {"40,5", "35,25", "30", "71,78"})
                    poe(QStringLiteral("0005|%1|%2|Com Alíquota de x%|%3.%4.%5|%6")
                            .arg(++subitem).arg(item).arg(g).arg(s).arg(i).arg(QLatin1String(mva)));
                for (int n = 0; n < 3; ++n) poe(QStringLiteral("0006|%1|%2|2201.%3||").arg(++ncm).arg(item).arg(n));
                poe(QStringLiteral("0007|%1|%2|0300100|OBS|1").arg(item).arg(item));
            }
        }
    }
    return conteudo;
}

// Reads the file and writes it in one transaction; commits when commita.
// Gives the rows written.
int Importa(const QString& banco, const QByteArray& conteudo, bool commita, const std::function<bool(int)>& aCada = {}) {
    const TransfereMva::Leitura leitura = TransfereMva::Le(conteudo);
    if (!leitura.ok()) throw std::runtime_error(leitura.erros.first().toStdString());
    fb::Database db(bench::ParametrosMorto(banco));
    db.Open();
    fb::Transaction tr(db);
    tr.StartTransaction();
    const TransfereMva::Gravacao g = TransfereMva::Grava(db, tr, 1, leitura, aCada);
    if (commita) tr.Commit();
    db.Close();
    return g.total;
}

// The counts of the seven tables on an attachment of its own; the seconds.
double Conta(const QString& banco, const char* rotulo) {
    QStringList tabelas;
    for (const char* t : kTabelas) tabelas << QLatin1String(t);
    return bench::ContaTabelas(banco, rotulo, tabelas, 7);
}

// The writer: killed by its parent once it signalled half of the rows.
int Escritor(const QString& banco, const QString& arquivo, const QString& sinal) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return 2;
    const QByteArray conteudo = f.readAll();
    const int metade = int(conteudo.count('\n') / 2);
    Importa(banco, conteudo, false, [&](int n) {
        if (n == metade) {
            QFile s(sinal);
            if (s.open(QIODevice::WriteOnly)) s.close();
            for (;;) QThread::sleep(1);  // the parent kills it here
        }
        return true;
    });
    return 3;  // never reached
}

}  // namespace

int main(int argc, char** argv) {
    bench::InstalaInterrupcao();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("BREVANTON_MVA_ESCRITOR"))
        return Escritor(qEnvironmentVariable("BREVANTON_MVA_BANCO"), qEnvironmentVariable("BREVANTON_MVA_ARQUIVO"),
                        qEnvironmentVariable("BREVANTON_MVA_SINAL"));
    // The size is the first argument that is no flag (the bench target
    // passes Google Benchmark's flags to every program).
    int itens = 100000;
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-') {
            itens = std::atoi(argv[i]);
            break;
        }
    int rc = 0;
    {
        auto base = std::make_unique<AplicacaoBench>();
        const QString banco = base->db.params().databaseName;
        base->db.DefaultTransaction().Commit();
        base->db.Close();
        const QDir dir(base->dir.path());
        const QString copia = dir.filePath(QStringLiteral("COPIA.GDB"));
        const QString arquivo = dir.filePath(QStringLiteral("ExportaCadMvaApl.TXT"));
        const QString sinal = dir.filePath(QStringLiteral("metade"));
        const QByteArray conteudo = Arquivo(itens);
        {
            QFile f(arquivo);
            f.open(QIODevice::WriteOnly);
            f.write(conteudo);
        }
        QFile::copy(banco, copia);
        bench::AbreAoServidor(dir, {banco, copia});
        std::printf("engine: %s\n", qEnvironmentVariableIsSet("BREVANTON_TEST_FB_SERVER") ? "server" : "embedded");
        std::printf("file: %lld lines, %.1f MB\n", static_cast<long long>(conteudo.count('\n')), conteudo.size() / 1e6);

        QProcess escritor;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BREVANTON_MVA_ESCRITOR"), QStringLiteral("1"));
        env.insert(QStringLiteral("BREVANTON_MVA_BANCO"), banco);
        env.insert(QStringLiteral("BREVANTON_MVA_ARQUIVO"), arquivo);
        env.insert(QStringLiteral("BREVANTON_MVA_SINAL"), sinal);
        escritor.setProcessEnvironment(env);
        escritor.setProcessChannelMode(QProcess::ForwardedChannels);
        QElapsedTimer t;
        t.start();
        escritor.start(QCoreApplication::applicationFilePath(), {});
        const bench::FilhoAnotado anotado(escritor.processId());
        while (!QFile::exists(sinal) && escritor.state() != QProcess::NotRunning) escritor.waitForFinished(50);
        if (!QFile::exists(sinal)) {
            std::printf("the writer ended before half of the rows (exit %d)\n", escritor.exitCode());
            return 1;
        }
        std::printf("writer killed after %.1f s, half of the rows written\n", bench::Segundos(t));
        escritor.kill();
        escritor.waitForFinished();

        Conta(banco, "first count after the kill:");
        Conta(banco, "second count:");
        t.restart();
        const int n = Importa(copia, conteudo, true);
        std::printf("import on the copy taken before:   %d rows in %.2f s\n", n, bench::Segundos(t));
        t.restart();
        const int m = Importa(banco, conteudo, true);
        std::printf("import on the database after kill: %d rows in %.2f s\n", m, bench::Segundos(t));
        Conta(banco, "count after that import:");
    }
    return rc;
}
