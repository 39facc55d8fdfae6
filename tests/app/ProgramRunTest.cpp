// The program as a user runs it: the real executable ended by a signal,
// the seed files it finds, and the build's installation of its resources.

#include "ImportWindowFixture.h"
#include "ScriptedProgram.h"
#include "TestSupport.h"
#include "TravaDeOutroPrograma.h"
#include "records/TInfOrgao.h"
#include "records/TInfServico.h"
#include "text/Cp1252.h"
#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/application/Tdmdbapl.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "ui/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

void Grava(const QString& caminho, const QByteArray& conteudo) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    f.write(conteudo);
}

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// The values of PARAMETROS by name ("GRUPO/NOME=VALOR"), read from the file.
QStringList Parametros(const QString& arquivo) {
    fb::Database db;
    fb::ConnectParams p = db.params();
    p.databaseName = arquivo;
    db.setParams(p);
    db.Open();
    fb::Query q(db, &db.DefaultTransaction());
    q.SQL() << "SELECT GRUPO, NOME, VALOR FROM PARAMETROS ORDER BY GRUPO, NOME";
    q.Open();
    QStringList l;
    for (q.First(); !q.Eof(); q.Next())
        l << q.Fields(0).AsString() + "/" + q.Fields(1).AsString() + "=" + q.Fields(2).AsString();
    q.Close();
    db.DefaultTransaction().Commit();
    db.Close();
    return l;
}

void Executa(const QString& arquivo, const QString& sql) {
    fb::Database db;
    fb::ConnectParams p = db.params();
    p.databaseName = arquivo;
    db.setParams(p);
    db.Open();
    db.ExecuteImmediate(sql);
    db.DefaultTransaction().Commit();
    db.Close();
}

// Polls until the condition holds or the time runs out.
template <typename F>
bool Espera(F condicao, int ms) {
    QElapsedTimer t;
    t.start();
    while (!condicao()) {
        if (t.elapsed() > ms) return false;
        QThread::msleep(100);
    }
    return true;
}

}  // namespace

// A started program that gets SIGTERM, SIGINT or SIGHUP after ENTRAR closes
// its main window the normal way: the parameters are written back (the row
// that only the close writes is there again), the databases are closed and
// the process ends on its own with 0. Before, the database engine shut down
// under the running program and the close failed with "connection shutdown".
TEST(ProgramEndedBySignal, ClosesThroughTheNormalStepsAndWritesTheParameters) {
    const struct {
        int sinal;
        const char* nome;
    } casos[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::ProgramFolder pasta;
        QString arquivo;
        {
            // The database exists already (its creation shows a message box),
            // without the row VERSAO_EMP: ENTRAR puts it into the parameter
            // list in memory, and only the close writes it.
            ui::ScriptedDialogs dialogos;
            ui::DialogsScope escopo(dialogos);
            Tdmdbapl apl;
            apl.AbreBancoDeDados();
            ASSERT_TRUE(apl.db.Connected()) << dialogos.messages().join(" | ").toStdString();
            arquivo = apl.CaminhoBancoDeDados();
            apl.FechaBancoDeDados();
        }
        Executa(arquivo, "DELETE FROM PARAMETROS WHERE NOME = 'VERSAO_EMP'");
        ASSERT_FALSE(Parametros(arquivo).contains("2/VERSAO_EMP=1.0.0"));

        QProcess programa;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("BREVANTON_PASTA_APLICACAO", pasta.path());
        env.insert("BREVANTON_ENTRAR_AO_INICIAR", "1");
        programa.setProcessEnvironment(env);
        programa.setProcessChannelMode(QProcess::MergedChannels);
        programa.start(testsupport::binPath("Brevanton2"), {});
        ASSERT_TRUE(programa.waitForStarted(10000));

        // ENTRAR records the server in the settings file near its end.
        const QString cfg = pasta.file("Brevanton2.cfg");
        const bool entrou =
            Espera([&] { return ini::IniFile(cfg).ReadString("SERVIDOR", "IXHOST", "") == "LOCALHOST"; }, 60000);
        if (!entrou) programa.kill();
        ASSERT_TRUE(entrou) << programa.readAll().toStdString();

        ::kill(pid_t(programa.processId()), c.sinal);
        const bool terminou = programa.waitForFinished(60000);
        if (!terminou) programa.kill();
        ASSERT_TRUE(terminou) << "the program did not end";
        EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit) << programa.readAll().toStdString();
        EXPECT_EQ(programa.exitCode(), 0);

        const QStringList p = Parametros(arquivo);
        EXPECT_TRUE(p.contains("2/VERSAO_EMP=1.0.0")) << p.join(" ").toStdString();
        EXPECT_TRUE(p.contains("1/VERSAO_APL=1.0.1")) << p.join(" ").toStdString();
        EXPECT_TRUE(p.contains("1/DataIniAPDataEmissao=01/01/2016")) << p.join(" ").toStdString();
    }
}

namespace {

// A program folder as a user leaves it after a day's work: the application
// database with one audited company (establishment 101, exercise 2010), an
// office and a user chosen, that audit selected in the settings file.
void PreparaAuditoria(const testsupport::ProgramFolder& pasta) {
    // The installation's municipality list, of two rows: the audit opens
    // leaving no table out, with no window to say so.
    {
        QDir().mkpath(pasta.file(QStringLiteral("PreencheTabelas")));
        QFile lista(pasta.file(QStringLiteral("PreencheTabelas/AA_010CAD_MUNIC.txt")));
        ASSERT_TRUE(lista.open(QIODevice::WriteOnly));
        lista.write("1;ABADIA DE GOIAS;50;GO\r\n2;ABADIA DOS DOURADOS;104;MG\r\n");
    }
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    Tdmdbapl apl;
    apl.AbreBancoDeDados();
    ASSERT_TRUE(apl.db.Connected()) << dialogos.messages().join(" | ").toStdString();
    const char* linhas[] = {
        "INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) "
        "VALUES (11222333000181, 'ALFA COMERCIO LTDA', 'ALFA', 290000001)",
        "INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
        "END_NUMERO, END_BAIRRO, END_MUNICIPIO, END_UF) VALUES (101, 11222333000181, 'ALFA MATRIZ', 290000001, "
        "11222333000181, 'RUA', 'DAS FLORES', '10', 'CENTRO', 'PALMAS', 'TO')",
        "INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
        "VALUES (1001, 101, 'EXERCICIO 2010', '2010-01-01', '2010-12-31')",
        "INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO, CADASTRO) "
        "VALUES (903, 'MARIA AUDITORA', 'AUDITORA FISCAL', 30099)",
    };
    for (const char* l : linhas) {
        apl.db.ExecuteImmediate(QString::fromUtf8(l));
        apl.db.DefaultTransaction().CommitRetaining();
    }
    TInfServico escolhido;
    auto le = [&apl](const char* sql, const std::function<void(const fb::Query&)>& carrega) {
        fb::Query q(apl.db, &apl.db.DefaultTransaction());
        q.setSql(QString::fromUtf8(sql));
        q.Open();
        ASSERT_FALSE(q.Eof()) << sql;
        carrega(q);
    };
    le("SELECT * FROM AUD_01_EMPRESA WHERE CODIGO = 11222333000181", [&](const fb::Query& q) { escolhido.CarregaEmpresa(q); });
    le("SELECT * FROM AUD_02_ESTAB WHERE CODIGO = 101", [&](const fb::Query& q) { escolhido.CarregaEstab(q); });
    le("SELECT * FROM AUD_03_PERIODO WHERE CODIGO = 1001", [&](const fb::Query& q) { escolhido.CarregaExercicio(q); });
    apl.FechaBancoDeDados();
    ASSERT_TRUE(escolhido.ServicoValido());

    ini::IniFile cfg(pasta.file("Brevanton2.cfg"));
    escolhido.SalvaIniServico(&cfg);
    TInfOrgao orgao;
    orgao.QUZ = "SECRETARIA DA FAZENDA";
    orgao.QUZ_ABREV = "SEFAZ";
    orgao.MURZA = "INSPETORIA DE FISCALIZACAO";
    orgao.MURZA_ABREV = "INFIS";
    orgao.RESUMIDO = "INFIS/SEFAZ";
    orgao.REPART_INTIMA = "INFIS - SALA 2";
    orgao.SalvaIni(cfg);
    cfg.WriteString("USUARIO", "CODIGO", "903");
}

// The road from the start page to the audit workbench, as a script of the
// real program (see ui/ExternalScript.h); the company settings window that
// a new audit opens is cancelled.
const char* kAteABancada =
    "clica TFrInicial/Button21\n"
    "clica TFrInicial/Button47\n"
    "clica TFrInicial/Button48\n"
    "clica TFrInicial/ButtonAuditorias\n"
    "clica TFrInicial/Button27\n"
    "sempre-rejeita TFrConfigEmp\n";

// The audit database of the folder (the one file with ".GDB" that is not
// the application database).
QString ArquivoAuditoria(const testsupport::ProgramFolder& pasta) {
    QDirIterator it(pasta.path(), {"*.GDB"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (QFileInfo(f).fileName().compare("BREVANTON2.GDB", Qt::CaseInsensitive) != 0) return f;
    }
    return QString();
}

// The rows of a select on a database file the running program has open,
// read through a connection of its own; empty while the file cannot be
// read yet.
QStringList Linhas(const QString& arquivo, const QString& sql) {
    try {
        return xmlteste::Linhas(arquivo, sql);
    } catch (const std::exception&) {
        return {};
    }
}

struct ProgramaRoteirizado {
    QProcess programa;
    void Inicia(const testsupport::ProgramFolder& pasta, const QString& roteiro) {
        Grava(pasta.file("roteiro.txt"), roteiro.toUtf8());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("BREVANTON_PASTA_APLICACAO", pasta.path());
        env.insert("BREVANTON_ROTEIRO", pasta.file("roteiro.txt"));
        programa.setProcessEnvironment(env);
        programa.setProcessChannelMode(QProcess::MergedChannels);
        programa.start(testsupport::binPath("Brevanton2"), {});
    }
    ~ProgramaRoteirizado() {
        if (programa.state() != QProcess::NotRunning) {
            programa.kill();
            programa.waitForFinished(10000);
        }
    }
    QString Saida() { return QString::fromLocal8Bit(programa.readAll()); }
};

}  // namespace

// A handler of a window opened over the main window fails (the service
// orders import's file chooser, which the script leaves unanswered, raises):
// the failure is told in the error box, the window stays open on its page,
// and the program goes on, to end normally.
TEST(ProgramHandlerFails, TheFailureIsToldAndTheWindowStaysOpen) {
    testsupport::ProgramFolder pasta;
    PreparaAuditoria(pasta);
    if (::testing::Test::HasFatalFailure()) return;
    const QString marca = pasta.file("depois_da_falha");
    ProgramaRoteirizado p;
    p.Inicia(pasta, "clica TFrInicial/Button21\n"
                    "clica TFrInicial/Button47\n"
                    "clica TFrInicial/Button48\n"
                    "clica TFrInicial/ButtonOrdensServico\n"
                    "clica TFrImportaOs/Button46\n"
                    "espera TFrImportaOs/Button46\n"
                    "marca " + marca + "\n");
    ASSERT_TRUE(p.programa.waitForStarted(10000));
    const bool depois = Espera([&] { return QFile::exists(marca) || p.programa.state() == QProcess::NotRunning; }, 120000);
    QThread::msleep(300);
    ASSERT_TRUE(depois && QFile::exists(marca)) << "the window was not seen after the failure\n" << p.Saida().toStdString();
    EXPECT_EQ(p.programa.state(), QProcess::Running) << p.Saida().toStdString();
    p.programa.terminate();
    ASSERT_TRUE(p.programa.waitForFinished(60000)) << p.Saida().toStdString();
    EXPECT_EQ(p.programa.exitCode(), 0);
    const QString saida = p.Saida();
    EXPECT_TRUE(saida.contains(QString::fromUtf8("mensagem: diálogo sem resposta no roteiro"))) << saida.toStdString();
}

// Every program, started on a folder of its own: a failure raised from the
// event loop, as a failing handler raises it, is told in the error box and
// the program goes on with its main window, to end normally when asked.
TEST(ProgramHandlerFails, EveryProgramTellsTheFailureAndKeepsItsWindow) {
    const struct {
        const char* programa;
        const char* janela;  // the main window's name
    } programas[] = {
        {"Brevanton2", "TFrInicial"},        {"Pranchelo", "FrInicial"},           {"Lumarquete", "FrLumarqueteIni"},
        {"Sorvanela", "FrInicial"},          {"Quindaral", "FrIniQuindaral"},      {"Zelmonte", "FrInicialZelmonte"},
        {"Miraduto", "FrInicialMiraduto"},
    };
    for (const auto& c : programas) {
        SCOPED_TRACE(c.programa);
        testsupport::TempFolder pasta;
        const QString marca = pasta.file("depois_da_falha");
        testsupport::ScriptedProgram p(c.programa, pasta.path(),
                                       QStringLiteral("espera %1\nfalha um tratador falhou\nespera %1\nmarca %2\n")
                                           .arg(QString::fromUtf8(c.janela), marca));
        const bool viu = p.WaitForFile(marca, 60000);
        QThread::msleep(300);
        EXPECT_TRUE(viu && p.Running()) << "ended or lost its window after the failure\n" << p.Output().toStdString();
        if (!viu) continue;
        EXPECT_TRUE(p.Terminate(30000)) << p.Output().toStdString();
        EXPECT_EQ(p.ExitCode(), 0) << p.Output().toStdString();
        EXPECT_TRUE(p.Output().contains("roteiro: mensagem: um tratador falhou")) << p.Output().toStdString();
    }
}

// SIGINT in the middle of an import of 3000 notes (enough that the run is
// still going when the first group of notes is committed and seen), the windows of the import
// open in the real program: the run stops as "Cancela" stops it and the
// program ends within seconds, with the batch's results file written and
// only whole notes stored (each generated note has one item); the note
// that was being read is finished, none after it begun.
TEST(ProgramEndedBySignal, DuringAnImportTheRunStopsWithWholeNotesAndItsSummaryAndTheProgramEnds) {
    testsupport::ProgramFolder pasta;
    PreparaAuditoria(pasta);
    if (::testing::Test::HasFatalFailure()) return;
    const QString xmls = pasta.file("xmls");
    const int total = 3000;
    for (int n = 1; n <= total; ++n)
        Grava(xmls + QStringLiteral("/nota%1.xml").arg(n, 4, 10, QLatin1Char('0')), xmlteste::NotaAutorizada(n));
    ProgramaRoteirizado p;
    p.Inicia(pasta, QString::fromUtf8(kAteABancada) +
                        "aciona ImportaXMLs1\n"
                        "clica TFrIniDllXmlNfe2/Button3\n"
                        "texto TFrIniDllXmlNfe2/Edit1 LOTE INTERROMPIDO\n"
                        "item TFrIniDllXmlNfe2/ListBox1 " + QDir::toNativeSeparators(xmls) + "\n"
                        "sim\nsim\n"
                        "clica TFrIniDllXmlNfe2/Button8\n");
    ASSERT_TRUE(p.programa.waitForStarted(10000));

    // Some notes stored: the run is going on.
    QString auditoria;
    const bool importando = Espera(
        [&] {
            auditoria = ArquivoAuditoria(pasta);
            return !auditoria.isEmpty() &&
                   Linhas(auditoria, "SELECT COUNT(*) FROM X001_IDE").value(0, "0").toInt() >= 20;
        },
        120000);
    ASSERT_TRUE(importando) << p.Saida().toStdString();
    QElapsedTimer relogio;
    relogio.start();
    ::kill(pid_t(p.programa.processId()), SIGINT);
    const bool terminou = p.programa.waitForFinished(60000);
    const qint64 ms = relogio.elapsed();
    const QString saida = p.Saida();
    ASSERT_TRUE(terminou) << "the program did not end\n" << saida.toStdString();
    EXPECT_LT(ms, 15000) << "the program took " << ms << " ms to end";
    EXPECT_EQ(p.programa.exitStatus(), QProcess::NormalExit) << saida.toStdString();
    EXPECT_EQ(p.programa.exitCode(), 0);
    EXPECT_TRUE(saida.contains("SIGINT recebido: o programa fecha sem perguntar nada")) << saida.toStdString();

    const QStringList notas = Linhas(auditoria, "SELECT COUNT(*), COUNT(DISTINCT I.ID) FROM X001_IDE I");
    const QStringList semItemCerto =
        Linhas(auditoria, "SELECT I.ID FROM X001_IDE I LEFT JOIN X111_PROD P ON P.CODIGONFE = I.CODIGONFE "
                          "GROUP BY I.ID HAVING COUNT(P.CODIGO) <> 1");
    ASSERT_EQ(notas.size(), 1);
    const int guardadas = notas.first().section('|', 0, 0).toInt();
    EXPECT_GE(guardadas, 20);
    EXPECT_LT(guardadas, total) << "the import ran to its end";
    EXPECT_EQ(notas.first().section('|', 1, 1).toInt(), guardadas);
    EXPECT_TRUE(semItemCerto.isEmpty()) << semItemCerto.join(" ").toStdString();
    EXPECT_EQ(Linhas(auditoria, "SELECT COUNT(*) FROM X111_PROD"), QStringList{QString::number(guardadas)});
    EXPECT_EQ(Linhas(auditoria, "SELECT COUNT(*) FROM X000_ARQXML"), QStringList{QString::number(guardadas)});

    // The batch's results file: its heading and as many files read as notes stored.
    QFile resultado(pasta.file("Resultados/IMPORTACAO_1.txt"));
    ASSERT_TRUE(resultado.open(QIODevice::ReadOnly)) << saida.toStdString();
    // Written in UTF-8 after its byte-order mark.
    const QByteArray bytes = resultado.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList linhas = QString::fromUtf8(bytes.mid(3)).split("\r\n");
    EXPECT_EQ(linhas.value(0), QString::fromUtf8("IMPORTAÇÃO 1 - LOTE INTERROMPIDO"));
    EXPECT_TRUE(linhas.contains("LIDOS: " + QString::number(guardadas))) << linhas.join("\n").toStdString();
}

// SIGTERM with the entry-note editor open on the detail page of a note
// whose total (200,50) has no item behind it: leaving that page would show
// "TOTAL DA NOTA ... diverge" and wait for an OK. The program ends all the
// same, within seconds, and its log names the message it did not show.
TEST(ProgramEndedBySignal, WithTheNoteEditorOpenOnDivergingTotalsTheProgramEnds) {
    testsupport::ProgramFolder pasta;
    PreparaAuditoria(pasta);
    if (::testing::Test::HasFatalFailure()) return;
    const QString naBancada = pasta.file("na_bancada");
    const QString notaGravada = pasta.file("nota_gravada");
    const QString noDetalhe = pasta.file("no_detalhe");
    ProgramaRoteirizado p;
    p.Inicia(pasta, QString::fromUtf8(kAteABancada) +
                        "espera TFrAuditorias\n"
                        "marca " + naBancada + "\n"
                        "aguarda " + notaGravada + "\n"
                        "aciona NotasdeEntradas3\n"
                        "duplo TFrEditaNotaEnt/DBGrid1\n"
                        "espera TFrEditaNotaEnt/TabSheet11\n"
                        "marca " + noDetalhe + "\n");
    ASSERT_TRUE(p.programa.waitForStarted(10000));
    const bool bancada = Espera([&] { return QFile::exists(naBancada); }, 120000);
    ASSERT_TRUE(bancada) << p.Saida().toStdString();
    const QString auditoria = ArquivoAuditoria(pasta);
    ASSERT_FALSE(auditoria.isEmpty());
    Executa(auditoria, "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF, END_MUNICIPIO) "
                       "VALUES (1, 11, 'FORN A', 99888777000166, 'SP', 'SANTOS')");
    Executa(auditoria, "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, "
                       "DATAENT_CONFIRM, VLRTOTNOTA) VALUES (2, 101, 1, 102, '2010-02-10', '2010-02-15', 200.5)");
    Grava(notaGravada, "");
    const bool detalhe = Espera([&] { return QFile::exists(noDetalhe); }, 60000);
    ASSERT_TRUE(detalhe) << p.Saida().toStdString();
    QThread::msleep(300);

    QElapsedTimer relogio;
    relogio.start();
    ::kill(pid_t(p.programa.processId()), SIGTERM);
    const bool terminou = p.programa.waitForFinished(60000);
    const qint64 ms = relogio.elapsed();
    const QString saida = p.Saida();
    ASSERT_TRUE(terminou) << "the program did not end\n" << saida.toStdString();
    EXPECT_LT(ms, 15000) << "the program took " << ms << " ms to end";
    EXPECT_EQ(p.programa.exitStatus(), QProcess::NormalExit) << saida.toStdString();
    EXPECT_EQ(p.programa.exitCode(), 0);
    EXPECT_TRUE(saida.contains(QString::fromUtf8("fechando: mensagem não mostrada: TOTAL DA NOTA (R$200,50) diverge do "
                                                 "TOTAL DOS PRODUTOS (R$0,00)")))
        << saida.toStdString();
    // What was saved stays saved: the note as it was written.
    EXPECT_EQ(Linhas(auditoria, "SELECT VLRTOTNOTA FROM AUD_ENT000_NOTAS WHERE CODIGO = 2"), QStringList{"200,5"});
}

// SIGTERM in the middle of a SINTEGRA import of 600 000 lines in the real
// program: the run stops at its next line as "Cancela" stops it, nothing of
// the file stays (a file is one unit), the outcome is noted in the close log
// and the program ends within seconds, not when the file would have ended.
TEST(ProgramEndedBySignal, DuringASintegraImportTheRunStopsWithNothingOfTheFileAndTheProgramEnds) {
    testsupport::ProgramFolder pasta;
    PreparaAuditoria(pasta);
    if (::testing::Test::HasFatalFailure()) return;
    // January 2010 of the audited company (CNPJ 11222333000181): records 10,
    // 11, the entry notes and 90.
    const int notas = 600000;
    QByteArray conteudo;
    conteudo.reserve(notas * 130);
    conteudo += "1011222333000181019466846     CELESTE DISTRIBUIDORA DE ALIMENTOS SAO JOSE                      PE8136211058"
                "2010010120100131331\r\n";
    conteudo += "11AV.CONGRESSO E.INTERNACIONAL      01179                      SAO JOSE       55819220HERIBERTO ANDRADE L "
                "COUTINHO008136211058\r\n";
    const QByteArray nota =
        "50000344190394340             20100105PE011  0374895102P000000000265000000000000000000000000000000000000000000000000000000000N";
    for (int n = 0; n < notas; ++n) {
        QByteArray l = nota;
        l.replace(45, 6, QByteArray::number(n % 1000000).rightJustified(6, '0'));
        conteudo += l + "\r\n";
    }
    conteudo += "9011222333000181019466846     5000000001                                                                        "
                "             5\r\n";
    const QString arquivo = pasta.file("sintegra_jan2010.txt");
    Grava(arquivo, conteudo);
    const QString importando = pasta.file("importando");
    ProgramaRoteirizado p;
    p.Inicia(pasta, QString::fromUtf8(kAteABancada) +
                        "aciona ImportaSintegra1\n"
                        "clica TFrAuditorias/Button32\n"
                        "clica TFrIniImportaSintegra/BitBtn11\n"
                        "texto TFrIniImportaSintegra/Edit1 " + arquivo + "\n"
                        "sim\nnao\n"
                        "clica TFrIniImportaSintegra/Button2\n"
                        "espera TFrIniImportaSintegra/ButtonCancela2\n"
                        "marca " + importando + "\n");
    ASSERT_TRUE(p.programa.waitForStarted(10000));
    const bool iniciou = Espera([&] { return QFile::exists(importando); }, 120000);
    ASSERT_TRUE(iniciou) << p.Saida().toStdString();
    QThread::msleep(500);

    QElapsedTimer relogio;
    relogio.start();
    ::kill(pid_t(p.programa.processId()), SIGTERM);
    const bool terminou = p.programa.waitForFinished(120000);
    const qint64 ms = relogio.elapsed();
    const QString saida = p.Saida();
    ASSERT_TRUE(terminou) << "the program did not end\n" << saida.toStdString();
    EXPECT_LT(ms, 15000) << "the program took " << ms << " ms to end";
    EXPECT_EQ(p.programa.exitStatus(), QProcess::NormalExit) << saida.toStdString();
    EXPECT_EQ(p.programa.exitCode(), 0);
    EXPECT_TRUE(saida.contains("SIGTERM recebido: o programa fecha sem perguntar nada")) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QString::fromUtf8("cancelada pelo usuário"))) << saida.toStdString();
    const QString auditoria = ArquivoAuditoria(pasta);
    ASSERT_FALSE(auditoria.isEmpty());
    EXPECT_EQ(Linhas(auditoria, "SELECT COUNT(*) FROM TIPO50"), QStringList{"0"});
    EXPECT_EQ(Linhas(auditoria, "SELECT COUNT(*) FROM TIPO10"), QStringList{"0"});
}

// A seed file is the program folder's own copy when it has one (found
// without regard to case), else the one installed beside the executable;
// with neither, the program folder's path names where it belongs.
TEST(OutroPrograma, DISABLED_SeguraATrava) { testsupport::SeguraTravaComoOutroPrograma(); }

// ENTRAR on a first start while another live program holds the creation
// lock of the application database (it builds it and hangs, say): the
// waiting window offers "Cancela", which ends the start with the holder
// named (the program ends, as on any failed open of that database), and a
// SIGTERM during the wait ends the program with 0. Before, ENTRAR waited for
// as long as the holder lived, the window frozen and deaf to the signal.
// The same with a lock the program cannot read (another user's, mode 0600):
// the wait names the file and how to free it.
TEST(ProgramBesideAHeldCreationLock, EnterEndsOnCancelaNamingTheHolderAndOnSigterm) {
    const struct {
        const char* caso;
        bool cancela;
        bool ilegivel;
    } casos[] = {{"SIGTERM", false, false},
                 {"Cancela", true, false},
                 {"SIGTERM, a lock that cannot be read", false, true},
                 {"Cancela, a lock that cannot be read", true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        testsupport::TempFolder pasta;
        const QString arquivo = pasta.file("DADOS2/BREVANTON2.GDB");
        ASSERT_TRUE(QDir().mkpath(pasta.file("DADOS2")));
        const QString ilegivel = QStringLiteral("\x01");
        testsupport::TravaDeOutroPrograma outro(arquivo + ".trava", "OutroPrograma.DISABLED_SeguraATrava",
                                                c.ilegivel ? &ilegivel : nullptr);
        ASSERT_TRUE(outro.Segura()) << outro.Saida().toStdString();
        const QString quem = c.ilegivel ? "a trava " + arquivo + ".trava do usuário " +
                                              QFileInfo(arquivo + ".trava").owner() +
                                              ", permissões 0600, não pode ser lida: pode ser de um programa de "
                                              "outro usuário que está criando o banco de dados " +
                                              arquivo + "; se nenhum programa estiver criando o banco de dados " +
                                              arquivo + ", remova o arquivo " + arquivo + ".trava para liberar a criação"
                                        : outro.Quem(arquivo);
        const QString marca = pasta.file("esperando");
        testsupport::ScriptedProgram p("Brevanton2", pasta.path(),
                                       "clica TFrInicial/Button21\n" +
                                           QString(c.cancela ? "clica" : "espera") + " FrAguarde/ButtonCancela\nmarca " +
                                           marca + "\n");
        ASSERT_TRUE(p.WaitForFile(marca, 60000)) << p.Output().toStdString();
        // Bounds for a failure, not measures: the end takes about a second.
        if (c.cancela) {
            ASSERT_TRUE(p.WaitForEnd(30000)) << "the program did not end: " << p.Output().toStdString();
            EXPECT_TRUE(p.Output().contains(quem + ", e a espera foi cancelada")) << p.Output().toStdString();
        } else {
            ASSERT_TRUE(p.Terminate(30000)) << "the program did not end: " << p.Output().toStdString();
            EXPECT_TRUE(p.Output().contains("SIGTERM recebido")) << p.Output().toStdString();
        }
        EXPECT_EQ(p.ExitCode(), 0) << p.Output().toStdString();
        EXPECT_FALSE(QFileInfo::exists(arquivo));
        EXPECT_TRUE(outro.Segura()) << "the holder's lock was left to it";
    }
}

TEST(SeedFiles, TheProgramFoldersOwnCopyWinsOverTheOneBesideTheExecutable) {
    testsupport::ProgramFolder pasta;
    Grava(pasta.file("PreencheTabelas/TabProcTipo.txt"), "PROPRIO\r\n");
    Grava(pasta.file("novo_ncm_tabelas_completo.txt"), "PROPRIO\r\n");
    const QString exe = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    const QString prog = QDir::toNativeSeparators(pasta.path());
    const struct {
        const char* subpasta;
        const char* nome;
        QString esperado;
    } casos[] = {
        {"PreencheTabelas", "TabProcTipo.txt", prog + "/PreencheTabelas/TabProcTipo.txt"},
        {"", "NOVO_NCM_TABELAS_COMPLETO.TXT", prog + "/novo_ncm_tabelas_completo.txt"},
        {"PreencheTabelas", "TabProcCateg.txt", exe + "/PreencheTabelas/TabProcCateg.txt"},
        {"", "DocExigItens.txt", exe + "/DocExigItens.txt"},
        {"PreencheTabelas", "NaoExiste.txt", prog + "/PreencheTabelas/NaoExiste.txt"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geralbrevanton::ArquivoSemente(c.subpasta, c.nome), QDir::toNativeSeparators(c.esperado))
            << c.subpasta << "/" << c.nome;
}

// The build puts the sample resources beside the executables only where a
// file is missing: a table a user put there stays as it is.
TEST(ResourceInstallation, CopiesOnlyMissingFilesAndNeverOverwritesOne) {
    testsupport::TempFolder origem;
    testsupport::TempFolder destino;
    Grava(origem.file("NOVO_NCM_TABELAS_COMPLETO.TXT"), "amostra ncm");
    Grava(origem.file("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT"), "amostra mva");
    Grava(origem.file("PreencheTabelas/TabProcTipo.txt"), "amostra tipos");
    Grava(destino.file("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT"), "tabela completa do usuario");
    auto instala = [&] {
        QProcess cmake;
        cmake.setWorkingDirectory(destino.path());
        cmake.start(BREVANTON_CMAKE_COMMAND, {"-DSRC=" + origem.path(), "-DDST=" + destino.path(), "-P",
                                              BREVANTON_COPY_RESOURCES_SCRIPT});
        ASSERT_TRUE(cmake.waitForFinished(60000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
    };
    instala();
    EXPECT_EQ(Le(destino.file("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT")), "tabela completa do usuario");
    EXPECT_EQ(Le(destino.file("NOVO_NCM_TABELAS_COMPLETO.TXT")), "amostra ncm");
    EXPECT_EQ(Le(destino.file("PreencheTabelas/TabProcTipo.txt")), "amostra tipos");
    // The next build, with a sample changed meanwhile, leaves the installed
    // file as it is too.
    Grava(origem.file("NOVO_NCM_TABELAS_COMPLETO.TXT"), "amostra nova");
    instala();
    EXPECT_EQ(Le(destino.file("NOVO_NCM_TABELAS_COMPLETO.TXT")), "amostra ncm");
    EXPECT_EQ(Le(destino.file("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT")), "tabela completa do usuario");
}
