// Two programs importing one audit-system item report into one application
// database at once: real processes (this test program started again,
// running only the other program's body below) on the tests' Firebird
// server.

#include "ModelosBanco.h"
#include "OutrosProgramas.h"
#include "fb/Query.h"
#include "imports/vorn/ImportacaoItensVorn.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using testsupport::OutrosProgramas;
using testsupport::ValorDoArquivo;

QString S(const char* t) { return QString::fromUtf8(t); }
const char* kCorpo = "VornOutroPrograma.DISABLED_ImportaUmArquivo";

}  // namespace

// Not a test of its own: the other program. It imports the aligned report
// named in its environment, stopping before the line given is written.
TEST(VornOutroPrograma, DISABLED_ImportaUmArquivo) {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = testsupport::OutroSenha();
    ASSERT_FALSE(p.databaseName.isEmpty());
    vorn::ImportacaoItensVorn run(p, testsupport::OutroArquivo());
    const int pausa = testsupport::OutroPausa();
    run.AoGravarLinha = [pausa](int linha) {
        if (linha == pausa) testsupport::OutroPara();
    };
    run.Executa();
    testsupport::OutroRelata({S("IMPORTADAS ") + QString::number(run.Resumo.importadas),
                              S("REPETIDAS ") + QString::number(run.Resumo.repetidas), S("FALHA ") + run.Resumo.falha});
}

// While one program imports a report, a second program's import of it is
// refused naming the running one; two programs started together on it
// store its items once, the later finding them already stored.
TEST(VornPrograms, TwoProgramsOnOneDatabaseStoreAReportOnce) {
    OutrosProgramas d{S(kCorpo)};
    PRECISA_DO_SERVIDOR(d);
    const QString relatorio = d.Arquivo(S("alinhado.txt"));
    ASSERT_TRUE(QFile::copy(testsupport::fixturePath(S("vorn/alinhado.txt")), relatorio));
    ASSERT_TRUE(CopiaAplicacaoModelo(d.Pasta(), S("APL.GDB")));
    const QString local = d.Arquivo(S("APL.GDB"));
    const QString banco = d.NoServidor(local);

    QProcess& a = d.Inicia(S("primeiro"), banco, relatorio, 2);
    ASSERT_TRUE(d.Parado(S("primeiro")));
    QProcess& b = d.Inicia(S("segundo"), banco, relatorio);
    ASSERT_TRUE(b.waitForFinished(120000)) << b.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("segundo"), S("IMPORTADAS")), S("0"));
    const QString recusa = d.Valor(S("segundo"), S("FALHA"));
    EXPECT_TRUE(recusa.startsWith(
        S("outra importação está em andamento neste banco de dados (arquivo alinhado.txt, iniciada em ")))
        << recusa.toStdString();
    d.Continua(S("primeiro"));
    ASSERT_TRUE(a.waitForFinished(120000)) << a.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("primeiro"), S("IMPORTADAS")), S("2")) << d.Valor(S("primeiro"), S("FALHA")).toStdString();
    EXPECT_EQ(ValorDoArquivo(local, S("SELECT COUNT(*) FROM AX001_ITEMS_MOV")), S("2"));

    ASSERT_TRUE(CopiaAplicacaoModelo(d.Pasta(), S("APL2.GDB")));
    const QString outro = d.Arquivo(S("APL2.GDB"));
    const QString banco2 = d.NoServidor(outro);
    QProcess& c = d.Inicia(S("terceiro"), banco2, relatorio);
    QProcess& e = d.Inicia(S("quarto"), banco2, relatorio);
    ASSERT_TRUE(c.waitForFinished(120000)) << c.readAll().toStdString();
    ASSERT_TRUE(e.waitForFinished(120000)) << e.readAll().toStdString();
    int gravadas = 0;
    for (const char* programa : {"terceiro", "quarto"}) {
        if (d.Valor(S(programa), S("IMPORTADAS")) == S("2")) {
            ++gravadas;
            continue;
        }
        EXPECT_TRUE(d.Valor(S(programa), S("FALHA")).contains(S("outra importação está em andamento")) ||
                    d.Valor(S(programa), S("REPETIDAS")) == S("2"))
            << d.Valor(S(programa), S("FALHA")).toStdString();
    }
    EXPECT_EQ(gravadas, 1);
    EXPECT_EQ(ValorDoArquivo(outro, S("SELECT COUNT(*) FROM AX001_ITEMS_MOV")), S("2"));
}
