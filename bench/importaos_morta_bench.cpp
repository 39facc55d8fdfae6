// A service-order file imported after a program died in the middle of
// importing it.
//
// A new application database (with the unique keys the program adds when
// it opens one) and a generated file of ORDENS service orders (eight lines
// each, as the import's other benchmark writes them: about 640 bytes an
// order). It measures, one after the other:
// - the import of the file on a copy of the new database (a fresh import);
// - on a second copy, this program started again as the importer, running
//   the main import and killed (SIGKILL) at 40 % of the file's lines; at
//   once after the kill, the first count of every table the import writes
//   (the read that cleans up what the dead run left: whoever reads those
//   rows first does it), then the import;
// - on the database itself, the importer killed the same way, then at once
//   the import alone, as the program runs it (which finds the mark the dead
//   run left of its hold and makes that read first, said in its log).
// The last should take no longer than the cleanup read and the fresh import
// together. Through a server, "at once" includes the time the server takes
// to undo the dead program's transaction.
// Run: importaos_morta_bench [ORDENS] (default 60,000: about 38 MB), on the
// embedded engine or, with BREVANTON_TEST_FB_SERVER and
// BREVANTON_TEST_FB_PASSWORD set, through that server.
#include "AplicacaoBench.h"
#include "common/ProgramaMorto.h"
#include "imports/os/ArquivoOs.h"
#include "imports/os/ImportacaoOs.h"
#include "db/schema/Adaptacao.h"
#include "fb/Query.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

QByteArray Arquivo(int ordens) {
    QByteArray b = "\"1000\",\"VERSAO 2.1\",\"V2\",\"15/03/2012 10:20:30\",\"" + QByteArray::number(ordens * 8) + "\"\r\n";
    for (int i = 0; i < ordens; ++i) {
        const QByteArray os = QByteArray::number(100000 + i);
        const QByteArray ie = QByteArray::number(290000000 + i);
        b += "\"2032\"," + os + ",\"2012-03-15\",\"2011-01-01\",\"2011-12-31\",1,0\r\n";
        b += "\"2042\"," + os + ",3,\"2012-03-15\",\"2011-01-01\",\"2011-12-31\"\r\n";
        b += "\"2162\"," + ie + ",11222333,1,81,\"EMPRESA " + os +
             " LTDA\",1,1721000,\"RUA\",\"DAS FLORES, QUADRA 2\",\"10\",\"CENTRO\",\"77000000\",\"E1\",\"TO\",\"63\","
             "\"32150000\",5,\"C2\",\"empresa@x.com\",6,7\r\n";
        b += "\"2172\"," + ie + "," + os +
             ",\"11222333000181\",\"EMPRESA LTDA\",\"RUA\",\"DAS FLORES\",\"10\",\"CENTRO\",\"77000000\",\"E1\","
             "\"TO\",\"63\",\"32150000\",\"K1\",2,\"K3\",\"K4\",\"FANTASIA\",5,6,\"e@x.com\",\"COMERCIO VAREJISTA\","
             "\"63\",\"32150001\",\"SALA 1\",\"K7\"\r\n";
        b += "\"2252\"," + os + ",301\r\n";
        b += "\"2272\"," + os + "," + ie + ",1,2,3\r\n";
        b += "\"2282\"," + os + "," + ie + ",\"A1\",10,\"X\",1,2,3\r\n";
        b += "\"2352\",\"TO\"," + QByteArray::number(1700000 + i) + ",\"MUNICIPIO D'OESTE\"\r\n";
    }
    return b;
}

// The main import of the file; the seconds it took.
double Importa(const QString& banco, const QString& arquivo, const char* rotulo) {
    QElapsedTimer t;
    t.start();
    ImportacaoOs imp(bench::ParametrosMorto(banco), arquivo, ImportacaoOsTipo::Principal, {});
    imp.Executa();
    const double s = bench::Segundos(t);
    std::printf("%-44s %s, %d lines in %.2f s\n", rotulo, imp.Resumo.Gravada() ? "stored" : "NOT STORED",
                imp.Resumo.linhasLidas, s);
    if (!imp.Resumo.Gravada()) std::printf("  %s\n", imp.Resumo.Linhas().join(QStringLiteral(" / ")).toUtf8().constData());
    for (const QString& l : imp.Resumo.log)
        if (l.startsWith(QStringLiteral("importação interrompida antes"))) std::printf("  %s\n", l.toUtf8().constData());
    std::fflush(stdout);
    return s;
}

// The importer: killed by its parent once it reached the line given.
int Importador(const QString& banco, const QString& arquivo, const QString& sinal, int linha) {
    ImportacaoOs imp(bench::ParametrosMorto(banco), arquivo, ImportacaoOsTipo::Principal, {});
    imp.AoLerLinha = [&](int n) {
        if (n != linha) return;
        QFile s(sinal);
        if (s.open(QIODevice::WriteOnly)) s.close();
        for (;;) QThread::sleep(1);  // the parent kills it here
    };
    imp.Executa();
    return 3;  // never reached
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("BREVANTON_OS_IMPORTADOR"))
        return Importador(qEnvironmentVariable("BREVANTON_OS_BANCO"), qEnvironmentVariable("BREVANTON_OS_ARQUIVO"),
                          qEnvironmentVariable("BREVANTON_OS_SINAL"),
                          qEnvironmentVariableIntValue("BREVANTON_OS_LINHA"));
    const int ordens = argc > 1 ? std::atoi(argv[1]) : 60000;
    {
        auto base = std::make_unique<AplicacaoBench>();
        const QString banco = base->db.params().databaseName;
        {
            // The unique keys the program adds when it opens the database.
            fb::Query cmd(base->db, &base->db.DefaultTransaction());
            fb::Query qr(base->db, &base->db.DefaultTransaction());
            adaptacao::Alvo a{base->db, base->db.DefaultTransaction(), cmd, qr};
            for (const QString& r : adaptacao::CriaChavesDasImportacoes(a)) std::printf("%s\n", r.toUtf8().constData());
        }
        if (!base->db.DefaultTransaction().InTransaction()) base->db.DefaultTransaction().StartTransaction();
        base->db.DefaultTransaction().Commit();
        base->db.Close();
        const QDir dir(base->dir.path());
        const QString nova = dir.filePath(QStringLiteral("NOVA.GDB"));
        const QString limpa = dir.filePath(QStringLiteral("LIMPA.GDB"));
        const QString arquivo = dir.filePath(QStringLiteral("ordens.OS"));
        const QString sinal = dir.filePath(QStringLiteral("parou"));
        const QByteArray conteudo = Arquivo(ordens);
        {
            QFile f(arquivo);
            f.open(QIODevice::WriteOnly);
            f.write(conteudo);
        }
        QFile::copy(banco, nova);
        const int linhas = int(conteudo.count('\n'));
        std::printf("engine: %s\n", qEnvironmentVariableIsSet("BREVANTON_TEST_FB_SERVER") ? "server" : "embedded");
        std::printf("file: %d lines, %.1f MB\n", linhas, conteudo.size() / 1e6);

        bench::AbreAoServidor(dir, {banco, nova, limpa});
        // The importer on a database, killed at 40 % of the lines.
        const auto mata = [&](const QString& alvo) {
            QFile::remove(sinal);
            QProcess importador;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("BREVANTON_OS_IMPORTADOR"), QStringLiteral("1"));
            env.insert(QStringLiteral("BREVANTON_OS_BANCO"), alvo);
            env.insert(QStringLiteral("BREVANTON_OS_ARQUIVO"), arquivo);
            env.insert(QStringLiteral("BREVANTON_OS_SINAL"), sinal);
            env.insert(QStringLiteral("BREVANTON_OS_LINHA"), QString::number(linhas * 2 / 5));
            importador.setProcessEnvironment(env);
            importador.setProcessChannelMode(QProcess::ForwardedChannels);
            QElapsedTimer t;
            t.start();
            importador.start(QCoreApplication::applicationFilePath(), {});
            while (!QFile::exists(sinal) && importador.state() != QProcess::NotRunning) QThread::msleep(50);
            if (!QFile::exists(sinal)) {
                std::printf("the importer ended before 40 %% of the lines (exit %d)\n", importador.exitCode());
                return false;
            }
            importador.kill();
            importador.waitForFinished();
            std::printf("importer killed after %.1f s, at 40 %% of the lines\n", bench::Segundos(t));
            std::fflush(stdout);
            return true;
        };

        const double fresca = Importa(nova, arquivo, "fresh import (a copy of the new database):");
        QFile::copy(banco, limpa);
        bench::AbreAoServidor(dir, {limpa});
        if (!mata(limpa)) return 1;
        const double limpeza = bench::ContaTabelas(limpa, "cleanup read at once after the kill:", ImportacaoOs::TabelasOs(), 3);
        Importa(limpa, arquivo, "import after that read:");
        if (!mata(banco)) return 1;
        const double depois = Importa(banco, arquivo, "import at once after the kill:");
        std::printf("import after the kill over cleanup read + fresh import: %.2f\n", depois / (limpeza + fresca));
    }
    return 0;
}
