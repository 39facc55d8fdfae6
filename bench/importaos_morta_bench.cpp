// A service-order file imported after a program died in the middle of
// importing it.
//
// A new application database (with the unique keys the program adds when
// it opens one) and a generated file of ORDENS service orders (eight lines
// each, as the import's other benchmark writes them: about 640 bytes an
// order). Two stores: the new database, and one that already holds a year
// (an earlier file of as many orders, of other numbers, imported first).
// For each store, a kill at 30 % and one at 60 % of the file's lines, and
// each of four neighbours of the import, it measures one after the other:
// - on a copy of its own of the store: this program started again
//   as the importer, running the main import and killed (SIGKILL) there;
//   the index nodes of the orders table the dead run left; at once after
//   the kill the import, as the program runs it (which finds the mark the
//   dead run left of its hold and cleans the tables first, said in its
//   log), with the neighbour beside it, and started at the same moment,
//   each in a process of its own, the import of the file on a fresh copy
//   of the new database with a neighbour of the same kind beside it, so
//   that both meet the same load of the machine; the nodes after; the time
//   of the import after the kill over the fresh one's, judged against 1.3
//   for the import alone and 2 beside another program or a second copy.
// The neighbours: none; a second copy of the import of the same file,
// started half a second after the first and waiting for its hold; another
// program attached to the database and idle; another program with a
// window open on the orders (a look-up kept prepared); another program's
// write on the batch table kept open with a retaining commit.
// With a window open on the orders no index of them may be altered, nor may
// the batch table be read beside the write kept open, and the import passes
// over the dead rows there instead of cleaning them: for those two, a copy of the store the dead run left is
// read once more on the engine's client API alone, every table whole on an
// attachment that passes the dead rows over, with the same neighbour
// beside, and the fresh import plus that read is printed as the floor of
// the case on the new store. On the store that holds a year the floor of
// every case is the job itself done on the client API alone: the rows the
// fresh import stored, inserted again on a copy of the store the dead run
// left, on an attachment that passes the dead rows over, with the
// neighbour beside (a second copy, which would wait for a hold, is not),
// each row checked by the table's keys only; the import after the kill over
// that floor is judged against 1.2.
// After each import after a kill, another program's first read of every
// table, on an ordinary attachment, is timed: what a window meets next.
// Through a server, "at once" includes the time the server takes to undo
// the dead program's transaction.
// Run: importaos_morta_bench [ORDENS [CASE...]] (default 100,000: 800,001
// lines, about 64 MB; the full size is importaos_morta_bench 800000, about
// 510 MB; cases: vazia, cheia, 30, 60, alone, copia, conectado, janela, gravacao,
// each kind that is named limiting the runs to those named), on
// the embedded engine or, with BREVANTON_TEST_FB_SERVER and
// BREVANTON_TEST_FB_PASSWORD set, through that server.
#include "AplicacaoBench.h"
#include "common/ProgramaMorto.h"
#include "imports/os/ArquivoOs.h"
#include "imports/os/ImportacaoOs.h"
#include "common/ReservaImportacao.h"
#include "db/schema/Adaptacao.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include "common/ArquivoDeOrdens.h"
#include "common/Meta.h"
#include "common/Pares.h"

namespace {

QByteArray Arquivo(int ordens) { return bench::ArquivoDeOrdens(ordens); }

// The main import of the file; the seconds it took.
double Importa(const QString& banco, const QString& arquivo, const char* rotulo, bool* gravada = nullptr) {
    QElapsedTimer t;
    t.start();
    ImportacaoOs imp(bench::ParametrosMorto(banco), arquivo, ImportacaoOsTipo::Principal, {});
    imp.Executa();
    const double s = bench::Segundos(t);
    if (gravada) *gravada = imp.Resumo.Gravada();
    std::printf("%-44s %s, %d lines in %.2f s\n", rotulo, imp.Resumo.Gravada() ? "stored" : "NOT STORED",
                imp.Resumo.linhasLidas, s);
    if (!imp.Resumo.Gravada()) std::printf("  %s\n", imp.Resumo.Linhas().join(QStringLiteral(" / ")).toUtf8().constData());
    for (const QString& l : imp.Resumo.log)
        if (l.startsWith(QStringLiteral("importação interrompida antes")) ||
            l.contains(QStringLiteral("leitura pelos índices parada")))
            std::printf("  %s\n", l.toUtf8().constData());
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

// A timed import, this program started again beside another: its seconds
// written to the file tempo once the file is stored.
int Cronometrada(const QString& banco, const QString& arquivo, const QString& rotulo, const QString& tempo) {
    bool gravada = false;
    const double s = Importa(banco, arquivo, rotulo.toUtf8().constData(), &gravada);
    if (!gravada) return 2;
    QFile f(tempo);
    if (!f.open(QIODevice::WriteOnly)) return 2;
    f.write(QByteArray::number(s, 'f', 3));
    return 0;
}

// The distinct keys each index of the orders table holds, from statistics
// taken now (which walk the nodes, whether or not their rows exist).
void Nos(const QString& banco, const char* rotulo) {
    fb::Database db(bench::ParametrosMorto(banco));
    db.Open();
    std::printf("%-44s", rotulo);
    QStringList indices;
    {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = "
                                "'OS_ORDEM_DE_SERVICO_1' ORDER BY 1"));
        q.Open();
        for (; !q.Eof(); q.Next()) indices << q.Fields(0).AsString();
        q.Close();
    }
    db.DefaultTransaction().Commit();
    for (const QString& i : indices) {
        db.DefaultTransaction().StartTransaction();
        db.ExecuteImmediate(QStringLiteral("SET STATISTICS INDEX ") + i);
        db.DefaultTransaction().Commit();
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = '") + i +
                 QStringLiteral("'"));
        q.Open();
        const double s = q.Fields(0).AsFloat();
        q.Close();
        db.DefaultTransaction().Commit();
        std::printf(" %s=%lld", i.toUtf8().constData(), s > 0 ? std::llround(1.0 / s) : 0LL);
    }
    db.Close();
    std::printf("\n");
    std::fflush(stdout);
}

// A neighbour of the timed import, this program started again: "conectado"
// attaches and waits; "janela" keeps a look-up of an order by its number
// prepared, as a window open on the orders does, and waits; "gravacao" writes the batch table, commits with
// retain and waits; "copia" imports the same file (it waits for the hold).
int Vizinho(const QString& tipo, const QString& banco, const QString& arquivo) {
    if (tipo == QLatin1String("copia")) {
        ImportacaoOs imp(bench::ParametrosMorto(banco), arquivo, ImportacaoOsTipo::Principal, {});
        imp.SegundosEsperaReserva = 3600;
        imp.Executa();
        return 0;
    }
    fb::Database db(bench::ParametrosMorto(banco));
    db.Open();
    fb::Query janela(db, &db.DefaultTransaction());
    if (tipo == QLatin1String("janela")) {
        janela.setSql(QStringLiteral("SELECT * FROM OS_ORDEM_DE_SERVICO_1 WHERE NUMERO = ?"));
        janela.Prepare();
        db.DefaultTransaction().Commit();
    }
    if (tipo == QLatin1String("gravacao")) {
        db.ExecuteImmediate(QStringLiteral("EXECUTE BLOCK AS BEGIN INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO) "
                                           "VALUES (-1, 'digitada'); DELETE FROM OS_CADIMPORTA WHERE CODIGO = -1; END"));
        db.DefaultTransaction().CommitRetaining();
    }
    std::printf("neighbour %s attached\n", tipo.toUtf8().constData());
    std::fflush(stdout);
    for (;;) QThread::sleep(1);  // the parent kills it
}

struct Vizinhanca {
    const char* tipo;  // nullptr: none
    const char* nome;
    // Another program on the database: no index of its tables may be made
    // inactive or rebuilt, and the dead rows stay.
    bool semAlterarIndices;
    // The most the import after the kill may take over the fresh one.
    double meta;
};

// An attachment as the import's after a dead run whose cleanup is owed:
// the hold's page cache, the dead rows passed over.
fb::ConnectParams SemLimpar(const QString& banco) {
    fb::ConnectParams p = bench::ParametrosMorto(banco);
    p.pageBuffers = ReservaImportacao::PaginasDoCache;
    p.noGarbageCollect = true;
    return p;
}

// The least any import pays for what the dead run left when no index may be
// altered: every table the import writes read once whole, on one attachment
// with the hold's page cache that steps over the dead rows without cleaning
// them. The seconds it took.
double LeituraSemLimpar(const QString& banco) {
    fb::Database db(SemLimpar(banco));
    db.Open();
    QElapsedTimer t;
    t.start();
    for (const QString& tabela : ImportacaoOs::TabelasOs()) {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
        q.Open();
        q.Close();
    }
    db.DefaultTransaction().Commit();
    const double s = bench::Segundos(t);
    db.Close();
    return s;
}

// What a window of another program pays for an order: a thousand look-ups
// of an order by its number, spread over the file's numbers, on an
// ordinary attachment; the seconds they took.
double Consultas(const QString& banco, int primeira, int ordens) {
    fb::Database db(bench::ParametrosMorto(banco));
    db.Open();
    fb::BoundCommand q(db, db.DefaultTransaction(),
                       QStringLiteral("SELECT COUNT(*) FROM OS_ORDEM_DE_SERVICO_1 WHERE NUMERO = ?"));
    QElapsedTimer t;
    t.start();
    qint64 achadas = 0;
    for (int i = 0; i < 1000; ++i) {
        const qint64 numero = primeira + qint64(ordens) * i / 1000;
        q.EachRow({fb::Value(fb::Value::Storage(numero))},
                  [&](const std::vector<fb::Value>& linha) { achadas += linha.at(0).toInt64(); });
    }
    const double s = bench::Segundos(t);
    db.DefaultTransaction().Commit();
    db.Close();
    if (achadas != 1000) std::printf("  %lld of the 1000 orders looked up found\n", static_cast<long long>(achadas));
    return s;
}

// The rows one batch wrote in every table the import writes, with their
// columns, read off a store where that batch was imported.
struct LinhasDoLote {
    QString tabela;
    QStringList colunas;
    std::vector<std::vector<fb::Value>> linhas;
};

std::vector<LinhasDoLote> LeLote(const QString& banco) {
    fb::Database db(bench::ParametrosMorto(banco));
    db.Open();
    qint64 lote = 0;
    {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT MAX(CODIGO) FROM OS_CADIMPORTA"));
        q.Open();
        lote = q.Fields(0).AsInt64();
        q.Close();
    }
    std::vector<LinhasDoLote> r;
    for (const QString& tabela : ImportacaoOs::TabelasOs()) {
        LinhasDoLote l;
        l.tabela = tabela;
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT * FROM ") + tabela +
                 (tabela == QLatin1String("OS_CADIMPORTA") ? QStringLiteral(" WHERE CODIGO = ")
                                                           : QStringLiteral(" WHERE CODIGOIMP = ")) +
                 QString::number(lote));
        q.Open();
        for (int i = 0; i < q.FieldCount(); ++i) l.colunas << q.FieldDefs(i).name;
        for (; !q.Eof(); q.Next()) {
            std::vector<fb::Value> v;
            for (int i = 0; i < q.FieldCount(); ++i) v.push_back(q.Fields(i).value());
            l.linhas.push_back(std::move(v));
        }
        q.Close();
        r.push_back(std::move(l));
    }
    db.DefaultTransaction().Commit();
    db.Close();
    return r;
}

// The floor of an import after a kill on a store another program is
// attached to: the same rows inserted again, on the engine's client API
// alone, on the store the dead run left, on an attachment that passes the
// dead rows over with the import's page cache, each row checked by the
// table's keys only, in one transaction. The seconds from the first
// insert to the commit.
double Reinsere(const QString& banco, const std::vector<LinhasDoLote>& lote) {
    fb::Database db(SemLimpar(banco));
    db.Open();
    QElapsedTimer t;
    t.start();
    fb::Transaction& tr = db.DefaultTransaction();
    if (!tr.InTransaction()) tr.StartTransaction();
    for (const LinhasDoLote& l : lote) {
        if (l.linhas.empty()) continue;
        QElapsedTimer u;
        u.start();
        QStringList marcas;
        for (int i = 0; i < l.colunas.size(); ++i) marcas << QStringLiteral("?");
        fb::BoundCommand ins(db, tr,
                             QStringLiteral("INSERT INTO ") + l.tabela + QStringLiteral(" (") +
                                 l.colunas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                                 marcas.join(QLatin1Char(',')) + QStringLiteral(")"));
        for (const std::vector<fb::Value>& v : l.linhas) ins.Execute(v);
        std::printf("  %s: %zu rows in %.2f s\n", l.tabela.toUtf8().constData(), l.linhas.size(), bench::Segundos(u));
    }
    tr.Commit();
    const double s = bench::Segundos(t);
    db.Close();
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    bench::InstalaInterrupcao();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("BREVANTON_OS_IMPORTADOR"))
        return Importador(qEnvironmentVariable("BREVANTON_OS_BANCO"), qEnvironmentVariable("BREVANTON_OS_ARQUIVO"),
                          qEnvironmentVariable("BREVANTON_OS_SINAL"),
                          qEnvironmentVariableIntValue("BREVANTON_OS_LINHA"));
    if (qEnvironmentVariableIsSet("BREVANTON_OS_CRONOMETRADA"))
        return Cronometrada(qEnvironmentVariable("BREVANTON_OS_BANCO"), qEnvironmentVariable("BREVANTON_OS_ARQUIVO"),
                            qEnvironmentVariable("BREVANTON_OS_ROTULO"), qEnvironmentVariable("BREVANTON_OS_CRONOMETRADA"));
    if (qEnvironmentVariableIsSet("BREVANTON_OS_VIZINHO"))
        return Vizinho(qEnvironmentVariable("BREVANTON_OS_VIZINHO"), qEnvironmentVariable("BREVANTON_OS_BANCO"),
                       qEnvironmentVariable("BREVANTON_OS_ARQUIVO"));
    // The size is the first argument that is no flag (the bench target
    // passes Google Benchmark's flags to every program).
    // Further ones pick the cases: a share of the lines ("30", "60") and
    // a neighbour ("alone", "copia", "conectado", "janela", "gravacao");
    // none, all.
    int ordens = 100000;
    QStringList casos;
    bool primeiro = true;
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-') {
            if (primeiro) ordens = std::atoi(argv[i]);
            else casos << QString::fromUtf8(argv[i]);
            primeiro = false;
        }
    // A case is run when its kind is named, or when no case of that kind is.
    const auto escolhido = [&](const QString& valor, const QStringList& daMesmaSorte) {
        return casos.contains(valor) || std::none_of(daMesmaSorte.begin(), daMesmaSorte.end(),
                                                     [&](const QString& v) { return casos.contains(v); });
    };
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
        const QString arquivo = dir.filePath(QStringLiteral("ordens.OS"));
        const QString sinal = dir.filePath(QStringLiteral("parou"));
        int linhas = 0;
        {
            const QByteArray conteudo = Arquivo(ordens);
            QFile f(arquivo);
            f.open(QIODevice::WriteOnly);
            f.write(conteudo);
            linhas = int(conteudo.count('\n'));
            std::printf("engine: %s\n", qEnvironmentVariableIsSet("BREVANTON_TEST_FB_SERVER") ? "server" : "embedded");
            std::printf("file: %d orders, %d lines, %.1f MB\n", ordens, linhas, conteudo.size() / 1e6);
        }
        QFile::copy(banco, nova);
        // The store that already holds a year: an earlier file of as many
        // orders of other numbers, imported before.
        const QString cheio = dir.filePath(QStringLiteral("CHEIO.GDB"));
        const bool comCheio = escolhido(QStringLiteral("cheia"), {QStringLiteral("vazia"), QStringLiteral("cheia")});
        bench::AbreAoServidor(dir, {banco, nova});
        if (comCheio) {
            const QString anterior = dir.filePath(QStringLiteral("anterior.OS"));
            QFile f(anterior);
            f.open(QIODevice::WriteOnly);
            f.write(bench::ArquivoDeOrdens(ordens, 100000 + ordens));
            f.close();
            QFile::copy(banco, cheio);
            bench::AbreAoServidor(dir, {cheio});
            bool gravada = false;
            Importa(cheio, anterior, "the earlier file into the store:", &gravada);
            QFile::remove(anterior);
            if (!gravada) return 1;
        }
        // The importer on a database, killed at a share of the lines.
        const auto mata = [&](const QString& alvo, int porCento) {
            QFile::remove(sinal);
            QProcess importador;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("BREVANTON_OS_IMPORTADOR"), QStringLiteral("1"));
            env.insert(QStringLiteral("BREVANTON_OS_BANCO"), alvo);
            env.insert(QStringLiteral("BREVANTON_OS_ARQUIVO"), arquivo);
            env.insert(QStringLiteral("BREVANTON_OS_SINAL"), sinal);
            env.insert(QStringLiteral("BREVANTON_OS_LINHA"), QString::number(qint64(linhas) * porCento / 100));
            importador.setProcessEnvironment(env);
            importador.setProcessChannelMode(QProcess::ForwardedChannels);
            QElapsedTimer t;
            t.start();
            importador.start(QCoreApplication::applicationFilePath(), {});
            const bench::FilhoAnotado anotado(importador.processId());
            while (!QFile::exists(sinal) && importador.state() != QProcess::NotRunning) importador.waitForFinished(50);
            if (!QFile::exists(sinal)) {
                std::printf("the importer ended before %d %% of the lines (exit %d)\n", porCento,
                            importador.exitCode());
                return false;
            }
            importador.kill();
            importador.waitForFinished();
            std::printf("importer killed after %.1f s, at %d %% of the lines\n", bench::Segundos(t), porCento);
            std::fflush(stdout);
            return true;
        };

        // This program started again in one of its modes.
        struct Filho {
            std::unique_ptr<QProcess> p;
            std::unique_ptr<bench::FilhoAnotado> anotado;
        };
        const auto iniciaFilho = [&](const std::vector<std::pair<const char*, QString>>& variaveis) {
            Filho f{std::make_unique<QProcess>(), nullptr};
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const auto& [nome, valor] : variaveis) env.insert(QString::fromUtf8(nome), valor);
            f.p->setProcessEnvironment(env);
            f.p->setProcessChannelMode(QProcess::ForwardedChannels);
            f.p->start(QCoreApplication::applicationFilePath(), {});
            f.anotado = std::make_unique<bench::FilhoAnotado>(f.p->processId());
            return f;
        };
        // The import after the kill and the fresh import started together,
        // each on its own store with its own neighbour, so that both meet
        // the same load of the machine; the seconds of each, negative for
        // one that did not store the file.
        const auto importaJuntas = [&](const QString& depois, const QString& fresca, const Vizinhanca& v) {
            const QString alvos[2] = {depois, fresca};
            const char* rotulos[2] = {"import at once after the kill:", "fresh import, started with it:"};
            QString tempos[2];
            std::vector<Filho> vizinhos, importacoes;
            const bool copia = v.tipo && QByteArray(v.tipo) == "copia";
            const auto vizinhoDe = [&](const QString& alvo) {
                vizinhos.push_back(iniciaFilho({{"BREVANTON_OS_VIZINHO", QString::fromUtf8(v.tipo)},
                                                {"BREVANTON_OS_BANCO", alvo},
                                                {"BREVANTON_OS_ARQUIVO", arquivo}}));
            };
            if (v.tipo && !copia) {
                for (const QString& alvo : alvos) vizinhoDe(alvo);
                QThread::sleep(3);  // attached (and written) by then
            }
            for (int i = 0; i < 2; ++i) {
                tempos[i] = dir.filePath(QStringLiteral("tempo%1").arg(i));
                QFile::remove(tempos[i]);
                importacoes.push_back(iniciaFilho({{"BREVANTON_OS_CRONOMETRADA", tempos[i]},
                                                   {"BREVANTON_OS_BANCO", alvos[i]},
                                                   {"BREVANTON_OS_ARQUIVO", arquivo},
                                                   {"BREVANTON_OS_ROTULO", QString::fromUtf8(rotulos[i])}}));
            }
            if (copia) {
                // The copy half a second after the first, which holds by then.
                QThread::msleep(500);
                for (const QString& alvo : alvos) vizinhoDe(alvo);
            }
            for (Filho& f : importacoes) f.p->waitForFinished(-1);
            for (Filho& f : vizinhos) {
                f.p->kill();
                f.p->waitForFinished();
            }
            double s[2] = {-1, -1};
            for (int i = 0; i < 2; ++i) {
                QFile f(tempos[i]);
                if (importacoes[size_t(i)].p->exitCode() == 0 && f.open(QIODevice::ReadOnly)) s[i] = f.readAll().toDouble();
                f.close();
                QFile::remove(tempos[i]);
            }
            return std::make_pair(s[0], s[1]);
        };
        // faz on a database with a neighbour beside it.
        const auto comVizinho = [&](const QString& alvo, const Vizinhanca& v, const std::function<void()>& faz) {
            Filho vizinho = iniciaFilho({{"BREVANTON_OS_VIZINHO", QString::fromUtf8(v.tipo)},
                                         {"BREVANTON_OS_BANCO", alvo},
                                         {"BREVANTON_OS_ARQUIVO", arquivo}});
            QThread::sleep(3);  // attached (and written) by then
            faz();
            vizinho.p->kill();
            vizinho.p->waitForFinished();
        };
        const Vizinhanca vizinhancas[] = {{nullptr, "alone", false, 1.3},
                                          {"copia", "a second copy waiting for the hold", false, 2.0},
                                          {"conectado", "another program attached and idle", false, 2.0},
                                          {"janela", "another program's window open on the orders", true, 2.0},
                                          {"gravacao", "another program's write kept open", true, 2.0}};
        int fora = 0;
        int feitos = 0;
        for (const bool cheia : {false, true}) {
        if (cheia ? !comCheio : !escolhido(QStringLiteral("vazia"), {QStringLiteral("vazia"), QStringLiteral("cheia")}))
            continue;
        const QString base = cheia ? cheio : banco;
        const char* loja = cheia ? "a store holding an earlier file" : "a new store";
        for (const int porCento : {30, 60}) {
            if (!escolhido(QString::number(porCento), {QStringLiteral("30"), QStringLiteral("60")})) continue;
            for (const Vizinhanca& v : vizinhancas) {
                if (!escolhido(QString::fromUtf8(v.tipo ? v.tipo : "alone"),
                               {QStringLiteral("alone"), QStringLiteral("copia"), QStringLiteral("conectado"),
                                QStringLiteral("janela"),
                                QStringLiteral("gravacao")}))
                    continue;
                ++feitos;
                std::printf("--- %s, killed at %d %%, %s\n", loja, porCento, v.nome);
                const QString alvo = dir.filePath(QStringLiteral("MORTA%1.GDB").arg(porCento));
                QFile::remove(alvo);
                QFile::copy(base, alvo);
                bench::AbreAoServidor(dir, {alvo});
                if (!mata(alvo, porCento)) return 1;
                const QString piso = dir.filePath(QStringLiteral("PISO%1.GDB").arg(porCento));
                QFile::remove(piso);
                if (v.semAlterarIndices || cheia) QFile::copy(alvo, piso);
                Nos(alvo, "left by the dead run, nodes:");
                QFile::remove(nova);
                QFile::copy(base, nova);
                bench::AbreAoServidor(dir, {nova});
                const auto [depois, fresca] = importaJuntas(alvo, nova, v);
                if (depois < 0 || fresca < 0) {
                    std::printf("an import did not store the file\n");
                    return 1;
                }
                Nos(alvo, "after that import, nodes:");
                // What a window of another program meets next: its first
                // read of every table, on an ordinary attachment.
                bench::ContaTabelas(alvo, "another program's first read after it:", ImportacaoOs::TabelasOs(), 3);
                {
                    const double depoisDaMorta = Consultas(alvo, 100000, ordens);
                    const double naFresca = Consultas(nova, 100000, ordens);
                    std::printf("a window's 1000 look-ups of an order by its number: %.3f s after the kill, %.3f s "
                                "on the fresh import's store\n",
                                depoisDaMorta, naFresca);
                }
                QFile::remove(alvo);
                const double razao = depois / fresca;
                if (razao > v.meta) ++fora;
                std::printf("%s, killed at %d %%, %s: import after the kill over the fresh import: %.2f (%s %.1f)\n",
                            loja, porCento, v.nome, razao, razao > v.meta ? "OVER" : "within", v.meta);
                const QString nomeMeta = QStringLiteral("ImportaOsMorta/%1%2/%3")
                                             .arg(cheia ? QStringLiteral("cheia/") : QString())
                                             .arg(porCento)
                                             .arg(QString::fromUtf8(v.tipo ? v.tipo : "alone"));
                bench::Meta(nomeMeta.toStdString(), "after the kill / fresh", razao, bench::Sentido::NoMaximo, v.meta);
                if (cheia) {
                    // The floor of this case: the fresh import's rows
                    // inserted again on the client API alone, on a copy of
                    // the store the dead run left, the neighbour beside.
                    const std::vector<LinhasDoLote> lote = LeLote(nova);
                    bench::AbreAoServidor(dir, {piso});
                    double reinsercao = 0;
                    if (v.tipo && QByteArray(v.tipo) != "copia")
                        comVizinho(piso, v, [&] { reinsercao = Reinsere(piso, lote); });
                    else
                        reinsercao = Reinsere(piso, lote);
                    QFile::remove(piso);
                    std::printf("floor: the same rows inserted again on the client API%s: %.2f s "
                                "(%.2f of the fresh import); the import after the kill over that floor: %.2f (goal 1.2)\n",
                                v.tipo && QByteArray(v.tipo) != "copia" ? ", the neighbour beside" : ", alone",
                                reinsercao, reinsercao / fresca, depois / reinsercao);
                    bench::Meta((nomeMeta + QStringLiteral("/piso")).toStdString(), "after the kill / floor",
                                depois / reinsercao, bench::Sentido::NoMaximo, 1.2);
                } else if (v.semAlterarIndices) {
                    // The floor of this case: the fresh import plus the
                    // engine's own read of every table over the dead rows,
                    // on a copy of the store the dead run left.
                    bench::AbreAoServidor(dir, {piso});
                    double leitura = 0;
                    comVizinho(piso, v, [&] { leitura = LeituraSemLimpar(piso); });
                    QFile::remove(piso);
                    std::printf("floor: every table read over the dead rows, the neighbour beside: %.2f s; the "
                                "fresh import plus that read over the fresh import: %.2f; the import after the kill "
                                "over that floor: %.2f\n",
                                leitura, (fresca + leitura) / fresca, depois / (fresca + leitura));
                }
                std::fflush(stdout);
            }
        }
        }
        std::printf("ratios over their goal: %d of %d\n", fora, feitos);
    }
    bench::ImprimeMetas(argv[0]);
    return 0;
}
