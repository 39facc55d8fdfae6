// Two programs importing one ZUF extract into one application database at
// once: real processes (this test program started again, running only the
// other program's body below) on the tests' Firebird server.

#include "ModelosBanco.h"
#include "OutrosProgramas.h"
#include "fb/Query.h"
#include "imports/zuf/ImportacaoZuf.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using testsupport::OutrosProgramas;
using testsupport::ValorDoArquivo;

QString S(const char* t) { return QString::fromUtf8(t); }
const char* kCorpo = "ZufOutroPrograma.DISABLED_ImportaUmArquivo";

}  // namespace

// Not a test of its own: the other program. It imports the extract named in
// its environment through the window's run, stopping at the line given.
TEST(ZufOutroPrograma, DISABLED_ImportaUmArquivo) {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = testsupport::OutroSenha();
    ASSERT_FALSE(p.databaseName.isEmpty());
    ImportacaoZuf run(p, testsupport::OutroArquivo());
    const int pausa = testsupport::OutroPausa();
    run.AoLerLinha = [pausa](int linha) {
        if (linha == pausa) testsupport::OutroPara();
    };
    run.Executa();
    testsupport::OutroRelata({S("GRAVADA ") + (run.Resumo.gravada ? S("sim") : S("não")), S("FALHA ") + run.Resumo.falha});
}

// While one program imports an extract, a second program's import of it is
// refused naming the running one; two programs started together on it
// store it once, whichever comes first.
TEST(ZufPrograms, TwoProgramsOnOneDatabaseStoreAnExtractOnce) {
    OutrosProgramas d{S(kCorpo)};
    PRECISA_DO_SERVIDOR(d);
    const QString extrato = d.Arquivo(S("extrato.txt"));
    ASSERT_TRUE(QFile::copy(testsupport::fixturePath(S("zuf/importacao_extrato.txt")), extrato));
    ASSERT_TRUE(CopiaAplicacaoModelo(d.Pasta(), S("APL.GDB")));
    const QString local = d.Arquivo(S("APL.GDB"));
    const QString banco = d.NoServidor(local);

    QProcess& a = d.Inicia(S("primeiro"), banco, extrato, 5);
    ASSERT_TRUE(d.Parado(S("primeiro")));
    QProcess& b = d.Inicia(S("segundo"), banco, extrato);
    ASSERT_TRUE(b.waitForFinished(120000)) << b.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("segundo"), S("GRAVADA")), S("não"));
    const QString recusa = d.Valor(S("segundo"), S("FALHA"));
    EXPECT_TRUE(recusa.startsWith(
        S("outra importação está em andamento neste banco de dados (arquivo extrato.txt, iniciada em ")))
        << recusa.toStdString();
    d.Continua(S("primeiro"));
    ASSERT_TRUE(a.waitForFinished(120000)) << a.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("primeiro"), S("GRAVADA")), S("sim")) << d.Valor(S("primeiro"), S("FALHA")).toStdString();
    EXPECT_EQ(ValorDoArquivo(local, S("SELECT COUNT(*) FROM ZUF00_CADIMPORTA")), S("1"));
    const QString editais = ValorDoArquivo(local, S("SELECT COUNT(*) FROM ZUF_EDITALCONTRIB"));

    ASSERT_TRUE(CopiaAplicacaoModelo(d.Pasta(), S("APL2.GDB")));
    const QString outro = d.Arquivo(S("APL2.GDB"));
    const QString banco2 = d.NoServidor(outro);
    QProcess& c = d.Inicia(S("terceiro"), banco2, extrato);
    QProcess& e = d.Inicia(S("quarto"), banco2, extrato);
    ASSERT_TRUE(c.waitForFinished(120000)) << c.readAll().toStdString();
    ASSERT_TRUE(e.waitForFinished(120000)) << e.readAll().toStdString();
    int gravadas = 0;
    for (const char* programa : {"terceiro", "quarto"}) {
        if (d.Valor(S(programa), S("GRAVADA")) == S("sim")) {
            ++gravadas;
            continue;
        }
        const QString falha = d.Valor(S(programa), S("FALHA"));
        EXPECT_TRUE(falha.contains(S("outra importação está em andamento")) ||
                    falha.startsWith(S("arquivo já importado: ")))
            << falha.toStdString();
    }
    EXPECT_EQ(gravadas, 1);
    EXPECT_EQ(ValorDoArquivo(outro, S("SELECT COUNT(*) FROM ZUF00_CADIMPORTA")), S("1"));
    EXPECT_EQ(ValorDoArquivo(outro, S("SELECT COUNT(*) FROM ZUF_EDITALCONTRIB")), editais);
}
