// Two copies of the tool on one control file: real processes (this test
// program started again, running only the other copy's body below) on the
// tests' Firebird server. While one copy imports a folder, the other's
// import waits for it and is refused naming it; two started together store
// each note once and fail on none.

#include "GravacaoAberta.h"
#include "MiradutoFixture.h"
#include "OutrosProgramas.h"
#include "tools/xmlcontrol/Geralmiraduto.h"

#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/ImportacaoXmlMiraduto.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace miradutoteste;
using testsupport::OutrosProgramas;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }
const char* kCorpo = "MiradutoOutraCopia.DISABLED_ImportaAPasta";

QByteArray Nota(int n) {
    const QByteArray chave = "2913041111111100011155001" + QByteArray::number(n).rightJustified(19, '0');
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc versao=\"4.00\">\n<NFe><infNFe Id=\"NFe" + chave +
           "\" versao=\"4.00\"><ide><dhEmi>2013-04-25</dhEmi></ide><emit><CNPJ>11111111000111</CNPJ></emit><dest>"
           "<CNPJ>99999999000199</CNPJ></dest></infNFe></NFe>\n<protNFe/>\n</nfeProc>";
}

// A copy of the program's new control file, with its whole schema, in the
// folder the server reaches. The program stays for the whole test: the
// started copies run in its folder.
QString ControleNovo(Programa& p, const OutrosProgramas& d, const QString& nome) {
    p.db->AbreBancoDeDados();
    p.db->FechaBancoDeDados();
    const QString destino = d.Arquivo(nome);
    EXPECT_TRUE(QFile::copy(p.Banco(), destino));
    return destino;
}

// A folder of n notes (numbered from primeira) the server's account may
// rename in.
QString Pasta(const OutrosProgramas& d, const QString& nome, int n, int primeira = 1) {
    const QString pasta = d.Arquivo(nome);
    QDir().mkpath(pasta);
    for (int i = primeira; i < primeira + n; ++i) Grava(pasta + QStringLiteral("/n%1.xml").arg(i), Nota(i));
    return pasta;
}

// A run's description as the store keeps it and another run names it: the
// 250 characters of its column, a longer one cut with "…" in the last.
QString ComoGuardada(const QString& descricao) {
    return descricao.size() <= 250 ? descricao : descricao.left(249) + QChar(0x2026);
}

}  // namespace

// Not a test of its own: the other copy. It imports the folder named in its
// environment into the control file, as the control window's run does,
// stopping before the file given.
TEST(MiradutoOutraCopia, DISABLED_ImportaAPasta) {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = testsupport::OutroSenha();
    ASSERT_FALSE(p.databaseName.isEmpty());
    miraduto::ImportacaoXmlMiraduto run(p, {testsupport::OutroArquivo()}, true);
    const int pausa = testsupport::OutroPausa();
    run.AoIniciarArquivo = [pausa](int ordinal) {
        if (ordinal == pausa) testsupport::OutroPara();
    };
    run.Executa();
    testsupport::OutroRelata({S("LIDOS ") + QString::number(run.Lidos), S("PROCESSADOS ") + QString::number(run.Processados),
                              S("RECUSADA ") + (run.Recusada ? S("sim") : S("não")),
                              S("JA ") + QString::number(run.JaImportados.size()),
                              S("FALHAS ") + run.Falhas.join(S(" | "))});
}

TEST(MiradutoImportHold, ASecondCopyWaitsIsRefusedNamingTheFirstAndTwoTogetherStoreEachNoteOnce) {
    OutrosProgramas d{S(kCorpo)};
    PRECISA_DO_SERVIDOR(d);
    Programa p;
    const QString local = ControleNovo(p, d, S("MIRADUTO.FDB"));
    const QString banco = d.NoServidor(local);
    const QString pasta = Pasta(d, S("notas"), 6);

    QProcess& a = d.Inicia(S("primeiro"), banco, pasta, 3);
    if (!d.Parado(S("primeiro"), 30)) {
        a.kill();
        a.waitForFinished(10000);
        FAIL() << "the first copy never reached its pause: " << a.readAll().toStdString()
               << d.Saida(S("primeiro")).join(S("\n")).toStdString();
    }
    QProcess& b = d.Inicia(S("segundo"), banco, pasta);
    ASSERT_TRUE(b.waitForFinished(120000)) << b.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("segundo"), S("RECUSADA")), S("sim"));
    EXPECT_EQ(d.Valor(S("segundo"), S("LIDOS")), S("0")) << "refused before reading a file";
    const QString recusa = d.Valor(S("segundo"), S("FALHAS"));
    EXPECT_TRUE(recusa.startsWith(S("outra importação está em andamento neste banco de dados (") +
                                  ComoGuardada(S("importação da pasta ") + pasta) + S(", iniciada em ")))
        << recusa.toStdString();
    d.Continua(S("primeiro"));
    ASSERT_TRUE(a.waitForFinished(120000)) << a.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("primeiro"), S("PROCESSADOS")), S("6")) << d.Valor(S("primeiro"), S("FALHAS")).toStdString();
    EXPECT_EQ(d.Valor(S("primeiro"), S("FALHAS")), QString());
    EXPECT_EQ(testsupport::ValorDoArquivo(local, S("SELECT COUNT(*) FROM A3_TEXTOXML")), S("6"));
    EXPECT_EQ(QDir(pasta).entryList({S("imp_*.xml")}, QDir::Files).size(), 6);

    // Started together on a fresh file and folder: one stores everything,
    // the other is refused or finds every note imported; nobody fails.
    const QString local2 = ControleNovo(p, d, S("MIRADUTO2.FDB"));
    const QString banco2 = d.NoServidor(local2);
    const QString pasta2 = Pasta(d, S("notas2"), 40);
    QProcess& c = d.Inicia(S("terceiro"), banco2, pasta2);
    QProcess& e = d.Inicia(S("quarto"), banco2, pasta2);
    ASSERT_TRUE(c.waitForFinished(120000)) << c.readAll().toStdString();
    ASSERT_TRUE(e.waitForFinished(120000)) << e.readAll().toStdString();
    int processados = 0;
    for (const char* copia : {"terceiro", "quarto"}) {
        processados += d.Valor(S(copia), S("PROCESSADOS")).toInt();
        const QString falhas = d.Valor(S(copia), S("FALHAS"));
        if (d.Valor(S(copia), S("RECUSADA")) == S("sim"))
            EXPECT_TRUE(falhas.startsWith(S("outra importação está em andamento"))) << copia << falhas.toStdString();
        else
            EXPECT_EQ(falhas, QString()) << copia;
    }
    EXPECT_EQ(processados, 40);
    EXPECT_EQ(testsupport::ValorDoArquivo(local2, S("SELECT COUNT(*) FROM A3_TEXTOXML")), S("40"));
}

// A copy killed in the middle of a folder import (here on the local file,
// shared by the engine between the two processes) leaves the mark of its
// hold behind; the next import, through either window's folder import,
// stores every note once and says in its closing message that the earlier
// run was interrupted, naming it; the import after that one says nothing of
// it.
TEST(MiradutoImportHold, AnImportAfterACopyKilledInTheMiddleSaysTheEarlierRunWasInterrupted) {
    OutrosProgramas d{S(kCorpo)};
    Programa p;
    p.db->AbreBancoDeDados();
    miraduto::Tdmarquivos m(*p.db);
    miraduto::dmarquivos = &m;
    miraduto::Tdmmiraduto leitor;
    miraduto::dmmiraduto = &leitor;
    miraduto::ServicoAtual.Limpa();
    // The control window opens on a selected establishment and year.
    miraduto::ServicoAtual.Estab.CNPJ = S("11111111000111");
    miraduto::ServicoAtual.Exerc.DATAINICIO = S("01/01/2013");
    miraduto::TFrMiraduto controle;
    QString pasta;
    p.w->EscolhePasta = controle.EscolhePasta = [&pasta](const QString&, QString& escolhida) {
        escolhida = pasta;
        return true;
    };
    struct Caso {
        const char* janela;
        std::function<void()> importa;
    };
    const Caso casos[] = {
        {"main window",
         [&] {
             p.w->Button11->click();
             p.w->BitBtn5->click();
             p.w->BitBtn4->click();
             p.dialogos.answerYes();
             p.w->Button13->click();
         }},
        {"control window",
         [&] {
             controle.Button11->click();
             p.dialogos.answerYes();
             controle.Button2->click();
         }},
    };
    int notas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.janela);
        pasta = QDir::toNativeSeparators(Pasta(d, S(c.janela), 4, notas + 1));
        notas += 4;
        // Killed while its first two notes wait for their commit.
        const QString nome = S(c.janela).replace(QLatin1Char(' '), QLatin1Char('_'));
        QProcess& morto = d.Inicia(nome, p.Banco(), pasta, 3);
        const bool parou = d.Parado(nome, 60);
        morto.kill();
        morto.waitForFinished(10000);
        ASSERT_TRUE(parou) << "the copy never reached its pause: " << morto.readAll().toStdString();

        const auto fecho = [&] {
            return p.janelaMensagens.isEmpty() ? p.dialogos.messages().value(p.dialogos.messages().size() - 1)
                                               : p.UltimaJanelaMensagens();
        };
        p.janelaMensagens.clear();
        p.dialogos.clear();
        c.importa();
        const QString texto = fecho();
        EXPECT_TRUE(texto.startsWith(S("operação concluída. \narquivos lidos: 4\narquivos processados: 4\n"))) << texto;
        // The folder named as far as the store holds it (a deep one, under
        // a long temporary folder, cut with "…").
        EXPECT_TRUE(texto.contains(S("\na importação anterior (") + ComoGuardada(S("importação da pasta ") + pasta) +
                                   S(", iniciada em ")))
            << texto;
        EXPECT_TRUE(texto.contains(S(") foi interrompida: os arquivos que ela gravou contam nesta como já importados")))
            << texto;
        EXPECT_EQ(Linhas(p.Banco(), S("SELECT COUNT(*) FROM A3_TEXTOXML")), QStringList{QString::number(notas)});

        // Once a run has let go, the next one has nothing to say of it.
        p.janelaMensagens.clear();
        p.dialogos.clear();
        c.importa();
        const QString seguinte = fecho();
        EXPECT_TRUE(seguinte.contains(S("arquivos já importados: 4"))) << seguinte;
        EXPECT_FALSE(seguinte.contains(S("importação anterior"))) << seguinte;
    }
    miraduto::dmmiraduto = nullptr;
    miraduto::dmarquivos = nullptr;
    miraduto::ServicoAtual.Limpa();
}

// Not a test of its own: another program keeping a write open.
TEST(MiradutoOutraCopia, DISABLED_GravaSemTerminar) { testsupport::GravaSemTerminarComoOutroPrograma(); }

// After a copy killed under the hold, a write kept open with a retaining
// commit on the SEFAZ list (a key deleted from it), on a connection of this
// program or in another program, never holds the control window's folder
// import up: it ends, stores every note and names the earlier run. The
// notes go in on an attachment that passes the killed run's rows over
// instead of cleaning them.
TEST(MiradutoImportHold, TheFolderImportEndsAfterAKilledRunWhileAWriteIsKeptOpen) {
    OutrosProgramas d{S(kCorpo)};
    Programa p;
    p.db->AbreBancoDeDados();
    miraduto::Tdmarquivos m(*p.db);
    miraduto::dmarquivos = &m;
    miraduto::Tdmmiraduto leitor;
    miraduto::dmmiraduto = &leitor;
    miraduto::ServicoAtual.Limpa();
    miraduto::ServicoAtual.Estab.CNPJ = S("11111111000111");
    miraduto::ServicoAtual.Exerc.DATAINICIO = S("01/01/2013");
    miraduto::TFrMiraduto controle;
    QString pasta;
    controle.EscolhePasta = [&pasta](const QString&, QString& escolhida) {
        escolhida = pasta;
        return true;
    };
    fb::ConnectParams banco;
    banco.databaseName = p.Banco();
    banco.password = S("masterkey");
    const testsupport::ColetaDaGravacao coleta(banco, S("A3_TEXTOXML"));
    int notas = 0;
    int importacoes = 0;
    for (const testsupport::Escritor& escritor : testsupport::kEscritores) {
        SCOPED_TRACE(escritor.nome);
        pasta = QDir::toNativeSeparators(Pasta(d, S(escritor.outroPrograma ? "outro" : "este"), 3, notas + 1));
        notas += 3;
        ++importacoes;
        testsupport::MarcaImportacaoMorta(banco, miraduto::ReservaControle);
        testsupport::GravacaoAberta gravacao(banco, escritor.outroPrograma,
                                             S("MiradutoOutraCopia.DISABLED_GravaSemTerminar"));
        // A key of the SEFAZ list deleted and not yet committed for good.
        ASSERT_TRUE(gravacao.Abre(
            S("EXECUTE BLOCK AS BEGIN INSERT INTO A131_PLAN_SEFAZ_ENT (CHAVE, CNPJ, NUMERO_NF, CNPJ_EMIT, NOME_EMIT, "
              "UF_EMIT, DATA_EMISSAO, VALOR, SITUACAO, TIPO_OPERACAO, ANO, MES) VALUES ('1', 11111111000111, 1, "
              "22222222000122, 'E', 'BA', '2013-04-25', 1, 'AUTORIZADA', 'ENTRADA', 2013, 4); "
              "DELETE FROM A131_PLAN_SEFAZ_ENT WHERE CHAVE = '1'; END")));
        p.janelaMensagens.clear();
        p.dialogos.clear();
        EXPECT_TRUE(testsupport::TerminaNestaLinhaSemEsperarAGravacao(
            [&] {
                controle.Button11->click();
                p.dialogos.answerYes();
                controle.Button2->click();
            },
            gravacao))
            << "the import waits on the open write";
        gravacao.Termina();
        const QString texto = p.janelaMensagens.isEmpty()
                                  ? p.dialogos.messages().value(p.dialogos.messages().size() - 1)
                                  : p.UltimaJanelaMensagens();
        EXPECT_TRUE(texto.startsWith(S("operação concluída. \narquivos lidos: 3\narquivos processados: 3\n"))) << texto;
        EXPECT_TRUE(texto.contains(S("\na importação anterior (arquivo MORTO.TXT, iniciada em "))) << texto;
        EXPECT_EQ(Linhas(p.Banco(), S("SELECT COUNT(*) FROM A3_TEXTOXML")), QStringList{QString::number(notas)});
        // Each import wrote its notes on one attachment, one that passes dead rows over.
        EXPECT_EQ(coleta.Vistas(), QStringList(importacoes, coleta.Vista(S("0")))) << coleta.Vistas().join(u' ').toStdString();
        EXPECT_EQ(Linhas(p.Banco(), S("SELECT COUNT(*) FROM LOTES_EM_CURSO")), QStringList{S("0")});
        EXPECT_EQ(Linhas(p.Banco(), S("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1")),
                  QStringList{S("0")});
    }
    miraduto::dmmiraduto = nullptr;
    miraduto::dmarquivos = nullptr;
    miraduto::ServicoAtual.Limpa();
}
