// Two programs importing one ECF memory dump into one store at once: real
// processes (this test program started again, running only the other
// program's body below) on the tests' Firebird server; and the module's own
// import refused while another import holds the store.

#include "OutrosProgramas.h"
#include "common/ReservaImportacao.h"
#include "common/TVarDb.h"
#include "fb/Query.h"
#include "imports/ecf/ImportacaoEcf.h"
#include "imports/ecf/Tdmecf.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QFileInfo>

namespace {

using testsupport::OutrosProgramas;
using testsupport::ValorDoArquivo;

QString S(const char* t) { return QString::fromUtf8(t); }
const QString kCnpj = QStringLiteral("18219329000103");
const char* kCorpo = "EcfOutroPrograma.DISABLED_ImportaUmArquivo";
const char* kCorpoModulo = "EcfOutroPrograma.DISABLED_ImportaPeloModulo";


// An empty ECF store made by the module in the folder, then closed.
fb::ConnectParams Armazem(const QString& pasta, const QString& arquivo) {
    VarDbImpEcf.Limpa();
    VarDbImpEcf.diretorio = pasta;
    VarDbImpEcf.arquivo = arquivo;
    VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
    VarDbImpEcf.cnpj = kCnpj;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    Tdmecf dm;
    EXPECT_TRUE(dm.AbreBancoDeDados());
    const fb::ConnectParams p = dm.ParametrosConexao();
    dm.FechaBancoDeDados();
    return p;
}

// Two programs started at once on a new store with the same dump: one
// imports it, the other is refused, by the hold or because it finds the
// dump stored (as jaImportado reads its reason), and the store holds one
// import with as many items as the first store took.
void DoisNumArmazemNovo(OutrosProgramas& d, const QString& dump, const QString& itens,
                        const std::function<bool(const QString&)>& jaImportado) {
    const fb::ConnectParams outro = Armazem(d.Pasta(), S("ECF2.FDB"));
    const QString banco2 = d.NoServidor(outro.databaseName);
    QProcess& c = d.Inicia(S("terceiro"), banco2, dump);
    QProcess& e = d.Inicia(S("quarto"), banco2, dump);
    ASSERT_TRUE(c.waitForFinished(120000)) << c.readAll().toStdString();
    ASSERT_TRUE(e.waitForFinished(120000)) << e.readAll().toStdString();
    int importados = 0;
    for (const char* programa : {"terceiro", "quarto"}) {
        if (d.Valor(S(programa), S("SITUACAO")) == S("arquivo importado")) {
            ++importados;
            continue;
        }
        const QString porque = d.Valor(S(programa), S("FALHA")) + d.Valor(S(programa), S("MOTIVO"));
        EXPECT_TRUE(porque.contains(S("outra importação está em andamento")) || jaImportado(porque))
            << porque.toStdString();
    }
    EXPECT_EQ(importados, 1);
    EXPECT_EQ(ValorDoArquivo(outro, S("SELECT COUNT(*) FROM A100_CADIMPORTA")), S("1"));
    EXPECT_EQ(ValorDoArquivo(outro, S("SELECT COUNT(*) FROM A115_REGE15")), itens);
}

}  // namespace

// Not a test of its own: the other program. It imports the dump named in
// its environment through the window's separate run, stopping at the line
// given.
TEST(EcfOutroPrograma, DISABLED_ImportaUmArquivo) {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = testsupport::OutroSenha();
    ASSERT_FALSE(p.databaseName.isEmpty());
    ImportacaoEcf run(p, {testsupport::OutroArquivo()}, kCnpj);
    const int pausa = testsupport::OutroPausa();
    run.AoLerLinha = [pausa](int, int linha) {
        if (linha == pausa) testsupport::OutroPara();
    };
    run.Executa();
    const ecf::ResultadoEcf r = run.Resultados.value(0);
    testsupport::OutroRelata({S("FALHA ") + run.Falha, S("ARQUIVOS ") + QString::number(run.Resultados.size()),
                              S("SITUACAO ") + (run.Resultados.isEmpty() ? QString() : r.TextoSituacao()),
                              S("MOTIVO ") + r.motivo});
}

// Not a test of its own: the other program. It imports the dump named in
// its environment through the module's own import, stopping at the line
// given.
TEST(EcfOutroPrograma, DISABLED_ImportaPeloModulo) {
    const QString banco = testsupport::OutroBanco();
    const int dois = int(banco.indexOf(S(":/")));
    ASSERT_GT(dois, 0) << banco.toStdString();
    const QFileInfo arquivo(banco.mid(dois + 1));
    VarDbImpEcf.Limpa();
    VarDbImpEcf.servidor = banco.left(dois);
    VarDbImpEcf.diretorio = arquivo.absolutePath();
    VarDbImpEcf.arquivo = arquivo.fileName();
    VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
    VarDbImpEcf.senha = testsupport::OutroSenha();
    VarDbImpEcf.cnpj = kCnpj;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    Tdmecf dm;
    const int pausa = testsupport::OutroPausa();
    dm.AoLerLinha = [pausa](int linha) {
        if (linha == pausa) testsupport::OutroPara();
    };
    QString falha;
    try {
        dm.AbreTdmEcfTxt(testsupport::OutroArquivo());
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    dm.FechaBancoDeDados();
    testsupport::OutroRelata({S("FALHA ") + falha.replace(u'\n', u' '), S("SITUACAO ") + dm.UltimoResultado.TextoSituacao(),
                              S("MOTIVO ") + dm.UltimoResultado.motivo});
}

// While one program imports a dump, a second program's import of it is
// refused naming the running one and reads nothing; two programs started
// together on the dump store it once, whichever comes first.
TEST(EcfPrograms, TwoProgramsOnOneStoreStoreADumpOnce) {
    OutrosProgramas d{S(kCorpo)};
    PRECISA_DO_SERVIDOR(d);
    const QString dump = d.Arquivo(S("01_arquivo.tdm"));
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(S("ecf/01_arquivo.tdm")), dump));
    const fb::ConnectParams local = Armazem(d.Pasta(), S("ECF.FDB"));
    const QString banco = d.NoServidor(local.databaseName);

    QProcess& a = d.Inicia(S("primeiro"), banco, dump, 300);
    ASSERT_TRUE(d.Parado(S("primeiro")));
    QProcess& b = d.Inicia(S("segundo"), banco, dump);
    ASSERT_TRUE(b.waitForFinished(120000)) << b.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("segundo"), S("ARQUIVOS")), S("0"));
    const QString recusa = d.Valor(S("segundo"), S("FALHA"));
    EXPECT_TRUE(recusa.startsWith(
        S("outra importação está em andamento neste banco de dados (arquivo 01_arquivo.tdm, iniciada em ")))
        << recusa.toStdString();
    d.Continua(S("primeiro"));
    ASSERT_TRUE(a.waitForFinished(120000)) << a.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("primeiro"), S("SITUACAO")), S("arquivo importado")) << d.Valor(S("primeiro"), S("MOTIVO")).toStdString();
    EXPECT_EQ(ValorDoArquivo(local, S("SELECT COUNT(*) FROM A100_CADIMPORTA")), S("1"));
    const QString itens = ValorDoArquivo(local, S("SELECT COUNT(*) FROM A115_REGE15"));

    DoisNumArmazemNovo(d, dump, itens, [](const QString& porque) { return porque.startsWith(S("arquivo já importado")); });
}

// The module's import of one dump, while another program's import holds
// the store, is refused naming it and stores nothing.
TEST(EcfPrograms, TheModulesImportIsRefusedWhileAnotherHoldsTheStore) {
    testsupport::TempFolder pasta;
    const QString dump = pasta.file(S("01_arquivo.tdm"));
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(S("ecf/01_arquivo.tdm")), dump));
    const fb::ConnectParams p = Armazem(pasta.path(), S("ECF.FDB"));
    ReservaImportacao outra(p, S("ECF"));
    ASSERT_TRUE(outra.Reserva(S("arquivo de outro programa"))) << outra.Motivo.toStdString();

    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    Tdmecf dm;
    ASSERT_TRUE(dm.AbreBancoDeDados());
    EXPECT_FALSE(dm.AbreTdmEcfTxt(dump));
    EXPECT_EQ(dm.UltimoResultado.situacao, ecf::SituacaoEcf::Recusado);
    EXPECT_TRUE(dm.UltimoResultado.motivo.startsWith(
        S("outra importação está em andamento neste banco de dados (arquivo de outro programa, iniciada em ")))
        << dm.UltimoResultado.motivo.toStdString();
    dm.FechaBancoDeDados();
    EXPECT_EQ(ValorDoArquivo(p, S("SELECT COUNT(*) FROM A100_CADIMPORTA")), S("0"));

    // Once the other lets go, the same import goes through.
    outra.Solta();
    ASSERT_TRUE(dm.AbreBancoDeDados());
    EXPECT_TRUE(dm.AbreTdmEcfTxt(dump)) << dm.UltimoResultado.motivo.toStdString();
    dm.FechaBancoDeDados();
    EXPECT_EQ(ValorDoArquivo(p, S("SELECT COUNT(*) FROM A100_CADIMPORTA")), S("1"));
}

// The same through the module's own import, each program opening the store
// on the server as the module does.
TEST(EcfPrograms, TwoProgramsThroughTheModuleStoreADumpOnce) {
    OutrosProgramas d{S(kCorpoModulo)};
    PRECISA_DO_SERVIDOR(d);
    const QString dump = d.Arquivo(S("01_arquivo.tdm"));
    ASSERT_TRUE(QFile::copy(testsupport::corpusPath(S("ecf/01_arquivo.tdm")), dump));
    const fb::ConnectParams local = Armazem(d.Pasta(), S("ECF.FDB"));
    const QString banco = d.NoServidor(local.databaseName);

    QProcess& a = d.Inicia(S("primeiro"), banco, dump, 300);
    ASSERT_TRUE(d.Parado(S("primeiro")));
    QProcess& b = d.Inicia(S("segundo"), banco, dump);
    ASSERT_TRUE(b.waitForFinished(120000)) << b.readAll().toStdString();
    const QString recusa = d.Valor(S("segundo"), S("MOTIVO"));
    EXPECT_TRUE(recusa.startsWith(
        S("outra importação está em andamento neste banco de dados (arquivo 01_arquivo.tdm, iniciada em ")))
        << recusa.toStdString() << " " << d.Valor(S("segundo"), S("FALHA")).toStdString();
    d.Continua(S("primeiro"));
    ASSERT_TRUE(a.waitForFinished(120000)) << a.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("primeiro"), S("SITUACAO")), S("arquivo importado"))
        << d.Valor(S("primeiro"), S("MOTIVO")).toStdString() << d.Valor(S("primeiro"), S("FALHA")).toStdString();
    EXPECT_EQ(ValorDoArquivo(local, S("SELECT COUNT(*) FROM A100_CADIMPORTA")), S("1"));
    const QString itens = ValorDoArquivo(local, S("SELECT COUNT(*) FROM A115_REGE15"));
    EXPECT_NE(itens, S("0"));

    DoisNumArmazemNovo(d, dump, itens, [](const QString& porque) { return porque.contains(S("arquivo já importado")); });
}
