// Two programs importing SINTEGRA files into one audit database at once:
// real processes (this test program started again, running only the other
// program's body below) on the tests' Firebird server.

#include "GravacaoAberta.h"
#include "OutrosProgramas.h"
#include "SintegraImportFixture.h"
#include "common/TFrAguarde.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using testsupport::OutrosProgramas;

QString S(const char* t) { return QString::fromUtf8(t); }

// A file of CNPJ 70220389000166; the period of record 10 given.
QStringList Arquivo(const QString& inicio, const QString& fim) {
    const QString l10 = S("1070220389000166019466846     CELESTE DISTRIBUIDORA DE ALIMENTOS SAO JOSE                      "
                          "PE8136211058") + inicio + fim + S("331");
    const QString l50 = S("50000344190394340             20111108PE011  0374895102P0000000002650000000000000000000000000"
                          "00000000000000000000000000000000N");
    const QString l54 = S("5400034419039434551  0374895102040001000000000000010000000100000000000265000000000000000000000"
                          "00000000000000000000000000000000");
    const QString l90 = S("9070220389000166019466846     5000000001                                                       "
                          "                              5");
    // The note dated on the period's first day.
    QStringList l{l10};
    for (int i = 0; i < 40; ++i) l << QString(l50).replace(30, 8, inicio) << l54;
    return l << l90;
}

void Grava(const QString& arquivo, const QStringList& linhas) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(linhas.join(S("\r\n")).toLatin1() + "\r\n");
}

const char* kCorpo = "SintegraOutroPrograma.DISABLED_ImportaUmArquivo";

}  // namespace

// Not a test of its own: the other program. It imports the file named in
// its environment through the import's own run, stopping at the line given.
TEST(SintegraOutroPrograma, DISABLED_ImportaUmArquivo) {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = testsupport::OutroSenha();
    ASSERT_FALSE(p.databaseName.isEmpty());
    ImportacaoSintegra run(p, testsupport::OutroArquivo());
    run.Cnpj = S("70220389000166");
    run.Exercicio = S("2011");
    const int pausa = testsupport::OutroPausa();
    run.AoLerLinha = [pausa](int linha) {
        if (linha == pausa) testsupport::OutroPara();
    };
    run.Executa();
    testsupport::OutroRelata({S("SITUACAO ") + run.Resultado.TextoSituacao(), S("MOTIVO ") + run.Resultado.motivo});
}

// While one program imports a file, a second program's import of it is
// refused naming the running one; then two programs started together on
// another file store it once, whichever comes first.
TEST(SintegraPrograms, TwoProgramsOnOneStoreStoreAFileOnce) {
    OutrosProgramas d{S(kCorpo)};
    PRECISA_DO_SERVIDOR(d);
    LojaSintegra loja;
    QFile::setPermissions(loja.pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const QString banco = d.NoServidor(loja.params.databaseName);
    const QString julho = d.Arquivo(S("JULHO.TXT"));
    Grava(julho, Arquivo(S("20110701"), S("20110731")));

    QProcess& a = d.Inicia(S("primeiro"), banco, julho, 3);
    ASSERT_TRUE(d.Parado(S("primeiro")));
    QProcess& b = d.Inicia(S("segundo"), banco, julho);
    ASSERT_TRUE(b.waitForFinished(120000)) << b.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("segundo"), S("SITUACAO")), S("ERRO"));
    const QString recusa = d.Valor(S("segundo"), S("MOTIVO"));
    EXPECT_TRUE(recusa.startsWith(
        S("outra importação está em andamento neste banco de dados (arquivo JULHO.TXT, iniciada em ")))
        << recusa.toStdString();
    EXPECT_TRUE(recusa.endsWith(S("; tente de novo quando ela terminar"))) << recusa.toStdString();
    d.Continua(S("primeiro"));
    ASSERT_TRUE(a.waitForFinished(120000)) << a.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("primeiro"), S("SITUACAO")), S("IMPORTADO")) << d.Valor(S("primeiro"), S("MOTIVO"));
    EXPECT_EQ(loja.Coluna(S("SELECT COUNT(*) FROM TIPO10")), QStringList{S("1")});
    EXPECT_EQ(loja.Coluna(S("SELECT COUNT(*) FROM TIPO50")), QStringList{S("40")}) << loja.Contagens().join(S(" "));

    const QString agosto = d.Arquivo(S("AGOSTO.TXT"));
    Grava(agosto, Arquivo(S("20110801"), S("20110831")));
    QProcess& c = d.Inicia(S("terceiro"), banco, agosto);
    QProcess& e = d.Inicia(S("quarto"), banco, agosto);
    ASSERT_TRUE(c.waitForFinished(120000)) << c.readAll().toStdString();
    ASSERT_TRUE(e.waitForFinished(120000)) << e.readAll().toStdString();
    QStringList situacoes{d.Valor(S("terceiro"), S("SITUACAO")), d.Valor(S("quarto"), S("SITUACAO"))};
    situacoes.sort();
    EXPECT_EQ(situacoes.count(S("IMPORTADO")), 1) << situacoes.join(S(", ")).toStdString();
    for (const char* programa : {"terceiro", "quarto"}) {
        if (d.Valor(S(programa), S("SITUACAO")) == S("IMPORTADO")) continue;
        const QString motivo = d.Valor(S(programa), S("MOTIVO"));
        EXPECT_TRUE(motivo.contains(S("outra importação está em andamento")) ||
                    motivo == S("arquivo já importado (mesmo CNPJ e período)"))
            << motivo.toStdString();
    }
    EXPECT_EQ(loja.Coluna(S("SELECT COUNT(*) FROM TIPO10")), QStringList{S("2")});
    EXPECT_EQ(loja.Coluna(S("SELECT COUNT(*) FROM TIPO50")), QStringList{S("80")});
    // Nothing of the holds stays behind.
    EXPECT_EQ(loja.Coluna(S("SELECT COUNT(*) FROM LOTES_ATIVOS")), QStringList{S("0")});
}

// Not a test of its own: another program keeping a write open.
TEST(SintegraOutroPrograma, DISABLED_GravaSemTerminar) { testsupport::GravaSemTerminarComoOutroPrograma(); }

namespace {

// The waiting window of the program while a test runs.
struct JanelaAguarde {
    TFrAguarde janela;
    TFrAguarde* anterior = FrAguarde;
    JanelaAguarde() { FrAguarde = &janela; }
    ~JanelaAguarde() { FrAguarde = anterior; }
};

}  // namespace

// After a run killed while holding the store, a write kept open with a
// retaining commit on the files' table, on a connection of this program or
// in another program, never holds the next import up: it ends, stores the
// file, and the waiting window says the table was left unread. Its notes
// then go in on an attachment that passes the killed run's rows over
// instead of cleaning them.
TEST(SintegraPrograms, TheImportEndsAfterAKilledRunWhileAWriteIsKeptOpen) {
    for (const testsupport::Escritor& escritor : testsupport::kEscritores) {
        SCOPED_TRACE(escritor.nome);
        LojaSintegra loja;
        testsupport::GravacaoAberta gravacao(loja.params, escritor.outroPrograma,
                                             S("SintegraOutroPrograma.DISABLED_GravaSemTerminar"));
        const fb::ConnectParams p = gravacao.Params();
        const testsupport::ColetaDaGravacao coleta(p, S("TIPO50"));
        testsupport::MarcaImportacaoMorta(p, S("SINTEGRA"));
        ASSERT_TRUE(gravacao.Abre(S("EXECUTE BLOCK AS BEGIN INSERT INTO TIPO10 (CODIGO) VALUES (-1); "
                                      "DELETE FROM TIPO10 WHERE CODIGO = -1; END")));
        JanelaAguarde aguarde;
        ResultadoSintegra r;
        const QString julho = loja.pasta.file(S("julho.txt"));
        Grava(julho, Arquivo(S("20110701"), S("20110731")));
        EXPECT_TRUE(testsupport::TerminaSemEsperarAGravacao(
            [&] {
                ImportacaoSintegra run(p, julho);
                run.Cnpj = S("70220389000166");
                run.Exercicio = S("2011");
                run.Executa();
                r = run.Resultado;
            },
            gravacao))
            << "the import waits on the open write";
        gravacao.Termina();
        QCoreApplication::processEvents();
        EXPECT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo;
        const QString dito = aguarde.janela.Memo1->toPlainText();
        EXPECT_TRUE(dito.contains(S("arquivo MORTO.TXT"))) << dito;
        EXPECT_TRUE(dito.contains(S("TIPO10: outra gravação aberta nesta tabela"))) << dito;
        EXPECT_FALSE(aguarde.janela.isVisible());
        // And it stays in the run's summary and log once the window is gone.
        const QString avisos = r.avisos.join('\n');
        EXPECT_TRUE(avisos.contains(S("arquivo MORTO.TXT"))) << avisos;
        EXPECT_TRUE(avisos.contains(S("TIPO10: outra gravação aberta nesta tabela"))) << avisos;
        EXPECT_EQ(testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM TIPO50")), S("40"));
        // The notes went in on one attachment, one that passes dead rows over.
        EXPECT_EQ(coleta.Vistas(), QStringList{coleta.Vista(S("0"))}) << coleta.Vistas().join(u' ').toStdString();
        EXPECT_EQ(testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM LOTES_EM_CURSO")), S("0"));
        EXPECT_EQ(testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1")),
                  S("0"));
    }
}

// The run's own "Cancela" (Interrompe) reaches the cleanup a killed run left
// owed, with or without a waiting window: nothing is cleaned or stored, the
// run says it was cancelled, not failed, and the dead run's mark stays.
TEST(SintegraPrograms, TheRunsOwnCancelStopsTheCleanupAndIsNoError) {
    for (const bool comJanela : {false, true}) {
        SCOPED_TRACE(comJanela ? "with a waiting window" : "without one");
        LojaSintegra loja;
        testsupport::MarcaImportacaoMorta(loja.params, S("SINTEGRA"));
        std::unique_ptr<JanelaAguarde> aguarde;
        if (comJanela) aguarde = std::make_unique<JanelaAguarde>();
        const ResultadoSintegra r =
            loja.Importa(Arquivo(S("20110701"), S("20110731")), S("70220389000166"), S("2011"), false, false,
                         [](ImportacaoSintegra& imp) { imp.Interrompe.store(true); });
        EXPECT_EQ(r.motivo, ReservaImportacao::TextoLimpezaCancelada());
        EXPECT_TRUE(r.interrompida);
        EXPECT_EQ(r.TextoSituacao(), S("CANCELADA"));
        EXPECT_EQ(loja.Coluna(S("SELECT COUNT(*) FROM TIPO10")), QStringList{S("0")});
        EXPECT_EQ(loja.Coluna(S("SELECT DESCRICAO FROM LOTES_EM_CURSO")), QStringList{S("arquivo MORTO.TXT")});
    }
}

// "Cancela" of the waiting window stops the cleanup a killed run left owed:
// the import stores nothing and says why, the window takes the button away,
// and the dead run's mark stays for the next import, which cleans up and
// stores the file.
TEST(SintegraPrograms, TheCleanupIsCancelledFromTheWaitingWindowAndStaysOwed) {
    LojaSintegra loja;
    testsupport::MarcaImportacaoMorta(loja.params, S("SINTEGRA"));
    bool pressionado = false;
    ResultadoSintegra r;
    {
        JanelaAguarde aguarde;
        QTimer botao;
        botao.setInterval(0);
        QObject::connect(&botao, &QTimer::timeout, [&] {
            if (!aguarde.janela.ButtonCancela->isVisible()) return;
            pressionado = true;
            aguarde.janela.ButtonCancela->click();
        });
        botao.start();
        r = loja.Importa(Arquivo(S("20110701"), S("20110731")));
        botao.stop();
        EXPECT_FALSE(aguarde.janela.ButtonCancela->isVisible());
        EXPECT_FALSE(aguarde.janela.isVisible());
    }
    ASSERT_TRUE(pressionado) << "the waiting window offered no Cancela";
    EXPECT_EQ(r.situacao, SituacaoSintegra::Erro);
    EXPECT_EQ(r.motivo, ReservaImportacao::TextoLimpezaCancelada());
    EXPECT_EQ(r.TextoSituacao(), S("CANCELADA"));
    EXPECT_EQ(loja.Coluna(S("SELECT COUNT(*) FROM TIPO10")), QStringList{S("0")});
    EXPECT_EQ(loja.Coluna(S("SELECT DESCRICAO FROM LOTES_EM_CURSO")), QStringList{S("arquivo MORTO.TXT")});

    const ResultadoSintegra depois = loja.Importa(Arquivo(S("20110701"), S("20110731")));
    EXPECT_EQ(depois.situacao, SituacaoSintegra::Importado) << depois.motivo;
    EXPECT_EQ(loja.Coluna(S("SELECT COUNT(*) FROM TIPO50")), QStringList{S("40")});
    EXPECT_EQ(loja.Coluna(S("SELECT COUNT(*) FROM LOTES_EM_CURSO")), QStringList{S("0")});
}
