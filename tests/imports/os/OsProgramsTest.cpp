// Two programs importing one service-order file into one application
// database at once: real processes (this test program started again,
// running only the other program's body below) on the tests' Firebird
// server; and a run whose orders another run stored after the window asked.

#include "OsFixture.h"
#include "GravacaoAberta.h"
#include "OutrosProgramas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <atomic>
#include <chrono>
#include <future>

namespace {

using testsupport::OutrosProgramas;
using namespace osteste;

QString S(const char* t) { return QString::fromUtf8(t); }
const char* kCorpo = "OsOutroPrograma.DISABLED_ImportaUmArquivo";

}  // namespace

// Not a test of its own: the other program.
TEST(OsOutroPrograma, DISABLED_ImportaUmArquivo) {
    ASSERT_FALSE(testsupport::OutroBanco().isEmpty());
    ImportaComoOutroPrograma();
}

// Not a test of its own: another program keeping a write open.
TEST(OsOutroPrograma, DISABLED_GravaSemTerminar) { testsupport::GravaSemTerminarComoOutroPrograma(); }

// After a run killed while holding the store, a write kept open with a
// retaining commit on the batch table, on a connection of this program or
// in another program, never holds the next import up: it ends, stores the
// file, says in its log that the table was left unread and in its summary
// that the cleanup is left owed, which the next import, once the write has
// ended, does and says. Meanwhile the import writes on an attachment that
// passes the killed run's rows over instead of cleaning them.
TEST(OsPrograms, TheImportEndsAfterAKilledRunWhileAWriteIsKeptOpen) {
    for (const testsupport::Escritor& escritor : testsupport::kEscritores) {
        SCOPED_TRACE(escritor.nome);
        testsupport::ProgramFolder programa;
        testsupport::TempFolder pasta;
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), S("APL.GDB")));
        testsupport::GravacaoAberta gravacao(Parametros(pasta.file(S("APL.GDB"))), escritor.outroPrograma,
                                             S("OsOutroPrograma.DISABLED_GravaSemTerminar"));
        const fb::ConnectParams p = gravacao.Params();
        const testsupport::ColetaDaGravacao coleta(p, S("OS_ORDEM_DE_SERVICO_1"));
        testsupport::MarcaImportacaoMorta(p, S("OS"));
        ASSERT_TRUE(gravacao.Abre(S("EXECUTE BLOCK AS BEGIN INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO) VALUES (-1, 'digitada'); "
                                      "DELETE FROM OS_CADIMPORTA WHERE CODIGO = -1; END")));
        ResumoImportacaoOs r;
        EXPECT_TRUE(testsupport::TerminaSemEsperarAGravacao(
            [&] {
                ImportacaoOs imp(p, testsupport::fixturePath(S("os/ordens_principais.OS")), ImportacaoOsTipo::Principal,
                                 {});
                imp.Executa();
                r = imp.Resumo;
            },
            gravacao))
            << "the import waits on the open write";
        // The orders went in on one attachment, one that passes dead rows over.
        EXPECT_EQ(coleta.Vistas(), QStringList{coleta.Vista(S("0"))}) << coleta.Vistas().join(u' ').toStdString();
        gravacao.Termina();
        EXPECT_TRUE(r.Gravada()) << r.falha.toStdString();
        EXPECT_TRUE(r.interrompidaAntes.startsWith(S("arquivo MORTO.TXT"))) << r.interrompidaAntes.toStdString();
        EXPECT_TRUE(r.log.join('\n').contains(S("OS_CADIMPORTA: outra gravação aberta nesta tabela")))
            << r.log.join('\n').toStdString();
        // The cleanup's seconds with a decimal comma.
        EXPECT_TRUE(r.log.join('\n').contains(QRegularExpression(S("limpeza parcial em \\d+,\\d s;"))))
            << r.log.join('\n').toStdString();
        EXPECT_EQ(testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM LOTES_EM_CURSO")), S("0"));
        EXPECT_EQ(testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1")),
                  S("0"));
        const auto linhaDaAnterior = [](const ResumoImportacaoOs& resumo) {
            for (const QString& l : resumo.Linhas())
                if (l.startsWith(S("a importação anterior (arquivo MORTO.TXT"))) return l;
            return QString();
        };
        const QString dita = linhaDaAnterior(r);
        EXPECT_TRUE(dita.contains(S("não foi todo limpo e fica para a próxima importação")) &&
                    dita.contains(S("OS_CADIMPORTA")))
            << dita.toStdString();

        ImportacaoOs seguinte(p, testsupport::fixturePath(S("os/ordens_principais.OS")), ImportacaoOsTipo::Principal, {});
        seguinte.Executa();
        EXPECT_TRUE(linhaDaAnterior(seguinte.Resumo).endsWith(S("foi interrompida: o que ela deixou foi limpo antes desta")))
            << seguinte.Resumo.Linhas().join('\n').toStdString();
    }
}

// While one program imports a file, a second program's import of it is
// refused naming the running one; two programs started together on it
// store each order once, the later finding nothing to import.
TEST(OsPrograms, TwoProgramsOnOneDatabaseStoreEachOrderOnce) {
    OutrosProgramas d{S(kCorpo)};
    PRECISA_DO_SERVIDOR(d);
    const QString arquivo = d.Arquivo(S("ordens.OS"));
    ASSERT_TRUE(QFile::copy(testsupport::fixturePath(S("os/ordens_principais.OS")), arquivo));
    ASSERT_TRUE(CopiaAplicacaoModelo(d.Pasta(), S("APL.GDB")));
    const QString local = d.Arquivo(S("APL.GDB"));
    const QString banco = d.NoServidor(local);

    QProcess& a = d.Inicia(S("primeiro"), banco, arquivo, 5);
    ASSERT_TRUE(d.Parado(S("primeiro")));
    QProcess& b = d.Inicia(S("segundo"), banco, arquivo);
    ASSERT_TRUE(b.waitForFinished(120000)) << b.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("segundo"), S("GRAVADA")), S("não"));
    const QString recusa = d.Valor(S("segundo"), S("FALHA"));
    EXPECT_TRUE(recusa.startsWith(
        S("outra importação está em andamento neste banco de dados (arquivo ordens.OS, iniciada em ")))
        << recusa.toStdString();
    d.Continua(S("primeiro"));
    ASSERT_TRUE(a.waitForFinished(120000)) << a.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("primeiro"), S("GRAVADA")), S("sim")) << d.Valor(S("primeiro"), S("FALHA")).toStdString();
    const QStringList umaVez = TabelasComLinhas(local);
    EXPECT_TRUE(umaVez.contains(S("OS_ORDEM_DE_SERVICO_1=2"))) << umaVez.join(S(" ")).toStdString();

    ASSERT_TRUE(CopiaAplicacaoModelo(d.Pasta(), S("APL2.GDB")));
    const QString outro = d.Arquivo(S("APL2.GDB"));
    const QString banco2 = d.NoServidor(outro);
    QProcess& c = d.Inicia(S("terceiro"), banco2, arquivo);
    QProcess& e = d.Inicia(S("quarto"), banco2, arquivo);
    ASSERT_TRUE(c.waitForFinished(120000)) << c.readAll().toStdString();
    ASSERT_TRUE(e.waitForFinished(120000)) << e.readAll().toStdString();
    int gravadas = 0;
    for (const char* programa : {"terceiro", "quarto"}) {
        if (d.Valor(S(programa), S("GRAVADA")) == S("sim")) {
            ++gravadas;
            continue;
        }
        EXPECT_TRUE(d.Valor(S(programa), S("FALHA")).contains(S("outra importação está em andamento")) ||
                    d.Valor(S(programa), S("NADA")) == S("sim"))
            << d.Valor(S(programa), S("FALHA")).toStdString();
    }
    EXPECT_EQ(gravadas, 1);
    EXPECT_EQ(TabelasComLinhas(outro), umaVez);
}

// The window asked before another run stored the file's orders: the run
// looks again under its hold and finds nothing to import.
TEST(OsPrograms, ARunFindsTheOrdersStoredSinceTheWindowAsked) {
    testsupport::TempFolder pasta;
    ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), S("APL.GDB")));
    const QString banco = pasta.file(S("APL.GDB"));
    const QString arquivo = testsupport::fixturePath(S("os/ordens_principais.OS"));
    ASSERT_TRUE(Importa(banco, arquivo, ImportacaoOsTipo::Principal).Gravada());
    const QStringList umaVez = TabelasComLinhas(banco);

    // Asked before: no order was imported then.
    const ResumoImportacaoOs r = Importa(banco, arquivo, ImportacaoOsTipo::Principal, {});
    EXPECT_FALSE(r.Gravada());
    EXPECT_TRUE(r.nadaAImportar) << r.falha.toStdString();
    EXPECT_EQ(TabelasComLinhas(banco), umaVez);
}

// Not a test of its own: another program keeping a write not committed.
TEST(OsOutroPrograma, DISABLED_GravaSemConfirmar) { testsupport::GravaSemConfirmarComoOutroPrograma(); }

namespace {

// Another program's order 5002 (the file's second), stored and not
// committed, with a batch row of its own.
const char* kOrdemDoOutro =
    "EXECUTE BLOCK AS BEGIN INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO) VALUES (-1, 'digitada'); "
    "INSERT INTO OS_ORDEM_DE_SERVICO_1 (CODIGOIMP, NUMERO) VALUES (-1, 5002); END";

// How the holder is named: its program, its process and its user.
QString NomeDoDetentor(const testsupport::GravacaoPorConfirmar& g) {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName() + S(", processo ") +
           QString::number(g.Processo()) + S(", usuário SYSDBA, nesta máquina");
}

}  // namespace

// While another program keeps an order of the file stored and not
// committed, the import's row waits for it a second at a time: the wait
// names the holder, a cancel is heard in the try under way or at its end
// (no try is told after the one it came in), and nothing of the import is
// stored, the other program's write left as it was.
TEST(OsPrograms, ACancelWhileARowWaitsForAnotherProgramsOpenWriteIsHeardAtTheTryUnderWayNamingTheHolder) {
    for (const testsupport::Escritor& escritor : testsupport::kEscritores) {
        SCOPED_TRACE(escritor.nome);
        testsupport::ProgramFolder programa;
        testsupport::TempFolder pasta;
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), S("APL.GDB")));
        const QString banco = pasta.file(S("APL.GDB"));
        CriaChavesDoPrograma(banco);
        testsupport::GravacaoPorConfirmar gravacao(Parametros(banco), escritor.outroPrograma,
                                                   S("OsOutroPrograma.DISABLED_GravaSemConfirmar"));
        ASSERT_TRUE(gravacao.Abre(S(kOrdemDoOutro)));

        ImportacaoOs imp(Parametros(banco), testsupport::fixturePath(S("os/ordens_principais.OS")),
                         ImportacaoOsTipo::Principal, {});
        QStringList avisos;
        QStringList perguntas;
        // The tries told so far, and those told before the cancel.
        std::atomic<int> tentativas{0};
        std::atomic<int> antesDaParada{-1};
        std::future<void> cancela;
        imp.EsperaOutroPrograma.Aviso = [&](const QString& t) {
            avisos << t;
            if (!t.isEmpty()) ++tentativas;
            // The cancel comes from the window's thread while the row waits.
            if (!t.isEmpty() && !cancela.valid())
                cancela = std::async(std::launch::async, [&] {
                    QThread::msleep(1500);
                    antesDaParada = tentativas.load();
                    imp.Interrompe = true;
                });
        };
        imp.EsperaOutroPrograma.Pergunta = [&](const QString& t) {
            perguntas << t;
            return true;
        };
        auto fim = std::async(std::launch::async, [&] { imp.Executa(); });
        const bool terminou = fim.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        if (!terminou) gravacao.Termina(false);
        fim.get();
        if (cancela.valid()) cancela.get();
        ASSERT_TRUE(terminou) << "the import waits on the other program's open write";
        ASSERT_GE(antesDaParada.load(), 1) << "no wait was said: " << imp.Resumo.Linhas().join('\n').toStdString();
        // The cancel came during a try, or between the end of one and the
        // start of the next: at most that next one is told.
        EXPECT_LE(tentativas.load() - antesDaParada.load(), 1);
        const ResumoImportacaoOs& r = imp.Resumo;
        EXPECT_TRUE(r.interrompida) << r.Linhas().join('\n').toStdString();
        EXPECT_TRUE(r.falha.isEmpty()) << r.falha.toStdString();
        EXPECT_FALSE(r.Gravada());
        EXPECT_EQ(r.Linhas().value(0), S("importação cancelada: nada foi gravado"));
        ASSERT_FALSE(avisos.isEmpty());
        EXPECT_EQ(avisos.first(), S("aguardando: outro programa gravou em OS_ORDEM_DE_SERVICO_1 e ainda não terminou: ") +
                                      NomeDoDetentor(gravacao));
        // The wait window is taken down.
        EXPECT_EQ(avisos.last(), QString());
        EXPECT_TRUE(perguntas.isEmpty()) << perguntas.join('\n').toStdString();
        // The line that waited is the one of order 5002, and it is named in the log.
        EXPECT_EQ(r.linhasLidas, 7);
        EXPECT_TRUE(r.log.contains(S("linha 7: erro em TFrImportaOs::AtribuiOrdemDeServico1 --> gravação cancelada "
                                     "enquanto esperava: outro programa gravou em OS_ORDEM_DE_SERVICO_1 e ainda não "
                                     "terminou: ") +
                                   NomeDoDetentor(gravacao)))
            << r.log.join('\n').toStdString();
        // Nothing of the import is there, while the other program holds its
        // write and after it is undone.
        EXPECT_EQ(TabelasComLinhas(banco), QStringList());
        gravacao.Termina(false);
        EXPECT_EQ(TabelasComLinhas(banco), QStringList());
        EXPECT_EQ(Valor(banco, S("SELECT COUNT(*) FROM LOTES_EM_CURSO")), S("0"));
    }
}

// Asked after its wait, the user waits again, and the import ends whole
// once the other program ends its write: stored when that write is undone,
// refused naming the order when it is committed; answered no, the import
// stops naming the holder. Nothing of a refused import is stored.
TEST(OsPrograms, AnsweringWaitAgainLetsTheImportEndWholeOnceTheOtherProgramEndsItsWrite) {
    struct Caso {
        const char* nome;
        bool esperaMais;
        bool confirma;  // how the other program ends its write
        bool gravada;
        const char* falha;  // the beginning of the failure, with the holder after it when it ends in ": "
    };
    const Caso casos[] = {
        {"undone", true, false, true, ""},
        {"committed", true, true, false,
         "erro em TFrImportaOs::AtribuiOrdemDeServico1 --> a ordem de serviço 5002 da linha 7 já está gravada"},
        {"answered no", false, false, false,
         "erro em TFrImportaOs::AtribuiOrdemDeServico1 --> gravação interrompida: outro programa gravou em "
         "OS_ORDEM_DE_SERVICO_1 e ainda não terminou: "},
    };
    const QString arquivo = testsupport::fixturePath(S("os/ordens_principais.OS"));
    QStringList inteira;
    {
        testsupport::TempFolder pasta;
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), S("APL.GDB")));
        ASSERT_TRUE(Importa(pasta.file(S("APL.GDB")), arquivo, ImportacaoOsTipo::Principal).Gravada());
        inteira = TabelasComLinhas(pasta.file(S("APL.GDB")));
    }
    for (const testsupport::Escritor& escritor : testsupport::kEscritores)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(escritor.nome) + ", " + c.nome);
            testsupport::ProgramFolder programa;
            testsupport::TempFolder pasta;
            ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), S("APL.GDB")));
            const QString banco = pasta.file(S("APL.GDB"));
            CriaChavesDoPrograma(banco);
            testsupport::GravacaoPorConfirmar gravacao(Parametros(banco), escritor.outroPrograma,
                                                       S("OsOutroPrograma.DISABLED_GravaSemConfirmar"));
            ASSERT_TRUE(gravacao.Abre(S(kOrdemDoOutro)));
            ImportacaoOs imp(Parametros(banco), arquivo, ImportacaoOsTipo::Principal, {});
            imp.EsperaOutroPrograma.SegundosAtePergunta = 1;
            QStringList perguntas;
            imp.EsperaOutroPrograma.Pergunta = [&](const QString& t) {
                perguntas << t;
                // The other program ends its write while the user answers.
                if (c.esperaMais && perguntas.size() == 1) gravacao.Libera(c.confirma);
                return c.esperaMais;
            };
            auto fim = std::async(std::launch::async, [&] { imp.Executa(); });
            const bool terminou = fim.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
            if (!terminou) gravacao.Termina(false);
            fim.get();
            ASSERT_TRUE(terminou) << "the import waits on the other program's open write";
            const ResumoImportacaoOs& r = imp.Resumo;
            ASSERT_FALSE(perguntas.isEmpty());
            // Asked again only while the other program ends.
            EXPECT_LE(perguntas.size(), c.esperaMais ? 3 : 1) << perguntas.join('\n').toStdString();
            // Asked at the first try ending a second or more after the wait
            // began: a try's second ends on the engine's own tick, later on a
            // busy machine.
            const QRegularExpressionMatch segundos =
                QRegularExpression(
                    QRegularExpression::escape(S("outro programa gravou em OS_ORDEM_DE_SERVICO_1 e ainda não terminou: ") +
                                               NomeDoDetentor(gravacao)) +
                    S("\n\na gravação espera por ele há (\\d+) s; não: ela é interrompida sem gravar nada.\n\nespera mais"))
                    .match(perguntas.first());
            ASSERT_TRUE(segundos.hasMatch()) << perguntas.first().toStdString();
            EXPECT_GE(segundos.captured(1).toInt(), 1) << perguntas.first().toStdString();
            EXPECT_LE(segundos.captured(1).toInt(), 3) << perguntas.first().toStdString();
            EXPECT_EQ(r.Gravada(), c.gravada) << r.Linhas().join('\n').toStdString();
            EXPECT_FALSE(r.interrompida);
            const QString falha = S(c.falha);
            if (falha.endsWith(S(": ")))
                EXPECT_EQ(r.falha, falha + NomeDoDetentor(gravacao));
            else
                EXPECT_EQ(r.falha, falha);
            gravacao.Termina(false);
            if (c.gravada) {
                EXPECT_EQ(TabelasComLinhas(banco), inteira);
            } else {
                // Only the other program's rows, when it committed them.
                EXPECT_EQ(TabelasComLinhas(banco), c.confirma ? QStringList({S("OS_CADIMPORTA=1"), S("OS_ORDEM_DE_SERVICO_1=1")})
                                                              : QStringList());
                EXPECT_EQ(Valor(banco, S("SELECT COUNT(*) FROM OS_ORDEM_DE_SERVICO_1 WHERE CODIGOIMP <> -1")), S("0"));
            }
        }
}
