// Two programs importing one service-order file into one application
// database at once: real processes (this test program started again,
// running only the other program's body below) on the tests' Firebird
// server; and a run whose orders another run stored after the window asked.

#include "OsFixture.h"
#include "GravacaoAberta.h"
#include "OutrosProgramas.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QFile>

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
        EXPECT_EQ(coleta.Vistas(), QStringList{S("0")}) << coleta.Vistas().join(u' ').toStdString();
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
