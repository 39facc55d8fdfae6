// Two programs on one store, and a program that dies in the middle of its
// batch: real processes (this test program started again, running only the
// body of the second program below) importing one folder through the
// import window's run, on the tests' Firebird server as two installations
// would.

#include "ImportWindowFixture.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "imports/nfe/ImportacaoPastasXml.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <memory>

using namespace xmlteste;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

const char* kBanco = "BREVANTON_OUTRO_XML_BANCO";
const char* kSenha = "BREVANTON_OUTRO_XML_SENHA";
const char* kPasta = "BREVANTON_OUTRO_XML_PASTA";
const char* kDescricao = "BREVANTON_OUTRO_XML_DESCRICAO";
const char* kPausa = "BREVANTON_OUTRO_XML_PAUSA";
const char* kSinais = "BREVANTON_OUTRO_XML_SINAIS";
const char* kSaida = "BREVANTON_OUTRO_XML_SAIDA";

void Escreve(const QString& arquivo, const QStringList& linhas) {
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(linhas.join(QLatin1Char('\n')).toUtf8());
}

QStringList LeLinhas(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

}  // namespace

// Not a test of its own: the second program. Started by the tests below
// with its store, folder and description in the environment; it may stop
// before a given file (telling so through a file) until told to go on.
TEST(OutroProgramaXml, DISABLED_ImportaUmaPasta) {
    fb::ConnectParams p;
    p.databaseName = qEnvironmentVariable(kBanco);
    p.password = qEnvironmentVariable(kSenha);
    ASSERT_FALSE(p.databaseName.isEmpty());
    ImportacaoPastasXml run(p, {qEnvironmentVariable(kPasta)}, qEnvironmentVariable(kDescricao));
    const int pausa = qEnvironmentVariableIntValue(kPausa);
    const QDir sinais(qEnvironmentVariable(kSinais));
    if (pausa > 0)
        run.AoIniciarArquivo = [&](int ordinal) {
            if (ordinal != pausa) return;
            Escreve(sinais.filePath(S("parado")), {});
            while (!QFile::exists(sinais.filePath(S("continua")))) QThread::msleep(20);
        };
    run.Executa();
    const ResumoImportacaoXml& r = run.Resumo;
    Escreve(qEnvironmentVariable(kSaida),
            {S("LOTE ") + QString::number(r.codigoLote), S("FALHALOTE ") + r.falhaLote, S("FALHA ") + r.falha,
             S("NOTA ") + QString::number(r.contagens.value(S("NOTA"))),
             S("DUPLICADA ") + QString::number(r.contagens.value(S("DUPLICADA")))});
}

namespace {

// A store on the tests' server with a folder of generated notes, and the
// second programs started on it.
class DoisProgramas {
public:
    DoisProgramas() {
        servidor_ = testsupport::serverAddress();
        if (servidor_.isEmpty()) return;
        // The server runs under an account of its own: let it into the folder.
        QFile::setPermissions(t.armazem.pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                          QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                                          QFileDevice::ReadOther | QFileDevice::WriteOther |
                                                          QFileDevice::ExeOther);
        // From here on the file is reached only through the server.
        VarDbImpXML2.Servidor = servidor_;
        VarDbImpXML2.Senha = testsupport::serverPassword();
        parametros.databaseName = servidor_ + QLatin1Char(':') + t.armazem.Caminho();
        parametros.password = testsupport::serverPassword();
    }
    ~DoisProgramas() {
        for (auto& p : programas_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
        }
    }
    bool TemServidor() const { return !servidor_.isEmpty(); }

    // The store made and adapted by the window's own opening, then closed.
    bool PreparaArmazem() {
        if (!t.janela->Prepara()) return false;
        t.armazem.xml->FechaBancoDeDados();
        return true;
    }
    // Notes primeira..ultima, one file each.
    QString Pasta(const QString& nome, int primeira, int ultima) {
        const QString pasta = t.armazem.pasta.file(nome);
        for (int n = primeira; n <= ultima; ++n)
            GravaArquivo(pasta + QStringLiteral("/n%1.xml").arg(n, 4, 10, QLatin1Char('0')), NotaAutorizada(n));
        return pasta;
    }
    // A second program on the folder; with pausa it stops before that file.
    QProcess& Inicia(const QString& nome, const QString& pasta, int pausa = 0) {
        const QString sinais = t.armazem.pasta.file(nome);
        QDir().mkpath(sinais);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(S(kBanco), parametros.databaseName);
        env.insert(S(kSenha), parametros.password);
        env.insert(S(kPasta), pasta);
        env.insert(S(kDescricao), nome);
        env.insert(S(kPausa), QString::number(pausa));
        env.insert(S(kSinais), sinais);
        env.insert(S(kSaida), sinais + S("/saida.txt"));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {S("--gtest_also_run_disabled_tests"), S("--gtest_filter=OutroProgramaXml.DISABLED_ImportaUmaPasta")});
        programas_.push_back(std::move(p));
        return *programas_.back();
    }
    // Waits for the program named to stop before its file.
    bool Parado(const QString& nome, int segundos = 60) {
        QElapsedTimer relogio;
        relogio.start();
        while (!QFile::exists(t.armazem.pasta.file(nome + S("/parado")))) {
            if (relogio.elapsed() > segundos * 1000) return false;
            QThread::msleep(20);
        }
        return true;
    }
    // Waits until the connection that ran the batch is gone from the server.
    bool Desligado(const QString& lote, int segundos = 60) {
        const QString sql = S("SELECT COUNT(*) FROM MON$ATTACHMENTS M JOIN X000_0_IMPXML I ON I.CONEXAO = "
                              "M.MON$ATTACHMENT_ID WHERE I.CODIGO = ") + lote;
        QElapsedTimer relogio;
        relogio.start();
        while (Linhas(sql) != QStringList{S("0")}) {
            if (relogio.elapsed() > segundos * 1000) return false;
            QThread::msleep(50);
        }
        return true;
    }
    void Continua(const QString& nome) { Escreve(t.armazem.pasta.file(nome + S("/continua")), {}); }
    // What the program named reported at its end ("NOTA 600", ...).
    QStringList Saida(const QString& nome) const { return LeLinhas(t.armazem.pasta.file(nome + S("/saida.txt"))); }
    QString Valor(const QString& nome, const QString& chave) const {
        for (const QString& l : Saida(nome))
            if (l.startsWith(chave + QLatin1Char(' '))) return l.mid(chave.size() + 1);
        return {};
    }
    QStringList Linhas(const QString& sql) const { return xmlteste::Linhas(parametros, sql); }
    // The batch list as the window shows it: code, description, situation.
    QStringList Lotes() {
        Tdmxmlfb2& x = *t.armazem.xml;
        EXPECT_TRUE(x.AbreBancoSeFechado()) << x.MensagemFalha;
        ui::DataSource* ds = x.CsImportacoes();
        QStringList r;
        fb::Query* q = ds->DataSet();
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName(S("CODIGO")).AsString() + QLatin1Char('|') + q->FieldByName(S("DESCRICAO")).AsString() +
                     QLatin1Char('|') + q->FieldByName(S("SITUACAO")).AsString();
        x.FechaDataSet(q);
        x.FechaBancoDeDados();
        r.sort();
        return r;
    }

    JanelaImportacao t;
    fb::ConnectParams parametros;

private:
    QString servidor_;
    std::vector<std::unique_ptr<QProcess>> programas_;
};

#define PRECISA_DO_SERVIDOR(d)                                                                                     \
    if (!(d).TemServidor()) {                                                                                      \
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "CI needs the private Firebird server";                     \
        GTEST_SKIP() << "no Firebird server configured (BREVANTON_TEST_FB_SERVER)";                               \
    }

}  // namespace

// While one program's batch runs, a second program's batch on the same
// store is refused, naming the batch that holds the store, and leaves no
// batch row; then two programs started together on one folder of 600
// notes store each note once.
TEST(ImportWindowPrograms, TwoProgramsOnOneStoreStoreEveryNoteOnce) {
    DoisProgramas d;
    PRECISA_DO_SERVIDOR(d);
    ASSERT_TRUE(d.PreparaArmazem()) << d.t.armazem.xml->MensagemFalha;
    const QString pasta = d.Pasta(S("notas"), 1, 600);

    QProcess& a = d.Inicia(S("primeiro"), pasta, 2);
    ASSERT_TRUE(d.Parado(S("primeiro")));
    QProcess& b = d.Inicia(S("segundo"), pasta);
    ASSERT_TRUE(b.waitForFinished(120000)) << b.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("segundo"), S("LOTE")), S("0"));
    const QString recusa = d.Valor(S("segundo"), S("FALHALOTE"));
    EXPECT_TRUE(recusa.startsWith(S("a importação não pôde ser registrada no banco de dados: outra importação está em "
                                    "andamento neste banco de dados (lote 1 - primeiro, iniciado em ")))
        << recusa.toStdString();
    EXPECT_TRUE(recusa.endsWith(S("; tente de novo quando ela terminar"))) << recusa.toStdString();
    EXPECT_EQ(d.Valor(S("segundo"), S("NOTA")), S("0"));
    EXPECT_EQ(d.Linhas(S("SELECT CODIGO, DESCRICAO FROM X000_0_IMPXML")), QStringList{S("1|primeiro")});
    d.Continua(S("primeiro"));
    ASSERT_TRUE(a.waitForFinished(300000)) << a.readAll().toStdString();
    EXPECT_EQ(d.Saida(S("primeiro")).mid(0, 5), (QStringList{S("LOTE 1"), S("FALHALOTE "), S("FALHA "), S("NOTA 600"),
                                                             S("DUPLICADA 0")}));

    // Together on the next 600 notes: whichever order the engine gives
    // them, every note once.
    const QString outras = d.Pasta(S("outras"), 601, 1200);
    QProcess& c = d.Inicia(S("terceiro"), outras);
    QProcess& e = d.Inicia(S("quarto"), outras);
    ASSERT_TRUE(c.waitForFinished(300000)) << c.readAll().toStdString();
    ASSERT_TRUE(e.waitForFinished(300000)) << e.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("terceiro"), S("NOTA")).toInt() + d.Valor(S("quarto"), S("NOTA")).toInt(), 600)
        << d.Saida(S("terceiro")).join(S(" / ")).toStdString() << " -- " << d.Saida(S("quarto")).join(S(" / ")).toStdString();
    for (const char* programa : {"terceiro", "quarto"}) {
        const QString falha = d.Valor(S(programa), S("FALHALOTE"));
        EXPECT_TRUE(falha.isEmpty() || falha.contains(S("outra importação está em andamento"))) << falha.toStdString();
        EXPECT_EQ(d.Valor(S(programa), S("FALHA")), QString()) << programa;
    }
    EXPECT_EQ(d.Linhas(S("SELECT COUNT(*), COUNT(DISTINCT INFNFE_ID) FROM X000_ARQXML")), QStringList{S("1200|1200")});
    EXPECT_EQ(d.Linhas(S("SELECT COUNT(*), COUNT(DISTINCT ID) FROM X001_IDE")), QStringList{S("1200|1200")});
}

// A program killed in the middle of its batch: what it had made durable
// stays, its batch is listed as interrupted, and the folder imported again
// holds every note once, in a batch listed as ended.
TEST(ImportWindowPrograms, ABatchKilledHalfWayIsListedInterruptedAndImportingAgainCompletesIt) {
    DoisProgramas d;
    PRECISA_DO_SERVIDOR(d);
    ASSERT_TRUE(d.PreparaArmazem()) << d.t.armazem.xml->MensagemFalha;
    const QString pasta = d.Pasta(S("notas"), 1, 600);

    QProcess& a = d.Inicia(S("morto"), pasta, 401);
    ASSERT_TRUE(d.Parado(S("morto")));
    a.kill();
    ASSERT_TRUE(a.waitForFinished(30000));
    ASSERT_TRUE(d.Desligado(S("1"))) << "the server still holds the dead program's connection";
    // The run makes its notes durable at least every 300 notes.
    const int guardadas = d.Linhas(S("SELECT COUNT(*) FROM X000_ARQXML")).value(0).toInt();
    EXPECT_GT(guardadas, 0);
    EXPECT_LE(guardadas, 400);
    EXPECT_EQ(d.Lotes(), QStringList{S("1|morto|INTERROMPIDA")});

    ImportacaoPastasXml run(d.parametros, {pasta}, S("de novo"));
    run.Executa();
    EXPECT_EQ(run.Resumo.falhaLote, QString());
    EXPECT_EQ(run.Resumo.falha, QString());
    EXPECT_EQ(run.Resumo.contagens.value(S("DUPLICADA")), guardadas);
    EXPECT_EQ(run.Resumo.contagens.value(S("NOTA")), 600 - guardadas);
    EXPECT_EQ(d.Linhas(S("SELECT COUNT(*), COUNT(DISTINCT INFNFE_ID) FROM X000_ARQXML")), QStringList{S("600|600")});
    EXPECT_EQ(d.Lotes(), (QStringList{S("1|morto|INTERROMPIDA"), S("2|de novo|CONCLUIDA")}));
}
