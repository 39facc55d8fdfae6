// Two programs importing one DAE file into one audit database at once: real
// processes (this test program started again, running only the other
// program's body below) on the tests' Firebird server, each through the
// register window's own import.

#include "ModelosBanco.h"
#include "OutrosProgramas.h"
#include "common/TFrMensBrevanton2.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "registers/TFrCadastros.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using testsupport::OutrosProgramas;
using testsupport::ValorDoArquivo;

QString S(const char* t) { return QString::fromUtf8(t); }
const char* kCorpo = "DaeOutroPrograma.DISABLED_ImportaUmArquivo";
const QString kDaes = S("SELECT COUNT(*) FROM AUD000_DAE WHERE INSCRICAO = 240000011");

}  // namespace

// Not a test of its own: the other program. It imports the site file named
// in its environment through the window's import, stopping after the rows
// given are sent; lines equal to DAEs already stored are skipped.
TEST(DaeOutroPrograma, DISABLED_ImportaUmArquivo) {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = testsupport::OutroSenha();
    ASSERT_FALSE(p.databaseName.isEmpty());
    testsupport::ProgramFolder programa;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    dialogos.answerYes();
    fb::Database aud(p);
    aud.Open();
    aud.DefaultTransaction().StartTransaction();
    Tdmarquivos dm;
    dm.AtribuiDb(&aud, &aud.DefaultTransaction());
    dmarquivos = &dm;
    servico.Estab.CODIGO = S("1");
    servico.Estab.INSCRICAOESTADUAL = S("240000011");
    QString gravados, falha;
    {
        TFrCadastros janela;
        const int pausa = testsupport::OutroPausa();
        janela.AoGravarLinhaDae = [pausa](int feitas) {
            if (pausa > 0 && feitas == pausa) testsupport::OutroPara();
        };
        try {
            gravados = QString::number(janela.ImportaArquivoDaes(testsupport::OutroArquivo(), true));
        } catch (const std::exception& e) {
            falha = QString::fromUtf8(e.what());
        }
    }
    dmarquivos = nullptr;
    dm.AtribuiDb(nullptr, nullptr);
    aud.DefaultTransaction().Commit();
    aud.Close();
    testsupport::OutroRelata({S("GRAVADOS ") + gravados, S("FALHA ") + falha.replace(u'\n', u' ')});
}

// While one program imports a DAE file, a second program's import of it is
// refused naming the running one; two programs started together on it
// store its DAEs once, the later one skipping the lines the other stored.
TEST(DaePrograms, TwoProgramsOnOneDatabaseStoreADaeFileOnce) {
    OutrosProgramas d{S(kCorpo)};
    PRECISA_DO_SERVIDOR(d);
    const QString arquivo = d.Arquivo(S("site.csv"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("01/02/2015;2175;2015/01;1.234,56\r\n10/03/2015;2175;2015/02;10,00\r\n"
                "10/04/2015;2175;2015/03;20,00\r\n");
    }
    ASSERT_TRUE(CopiaAuditoriaModelo(d.Pasta(), S("AUD.GDB")));
    const QString local = d.Arquivo(S("AUD.GDB"));
    const QString banco = d.NoServidor(local);

    QProcess& a = d.Inicia(S("primeiro"), banco, arquivo, 1);
    ASSERT_TRUE(d.Parado(S("primeiro")));
    QProcess& b = d.Inicia(S("segundo"), banco, arquivo);
    ASSERT_TRUE(b.waitForFinished(120000)) << b.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("segundo"), S("GRAVADOS")), QString());
    const QString recusa = d.Valor(S("segundo"), S("FALHA"));
    EXPECT_TRUE(recusa.contains(S("] não importado, nenhum DAE foi gravado: outra importação está em andamento neste "
                                  "banco de dados (arquivo site.csv, iniciada em ")))
        << recusa.toStdString();
    d.Continua(S("primeiro"));
    ASSERT_TRUE(a.waitForFinished(120000)) << a.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("primeiro"), S("GRAVADOS")), S("3")) << d.Valor(S("primeiro"), S("FALHA")).toStdString();
    EXPECT_EQ(ValorDoArquivo(local, kDaes), S("3"));

    ASSERT_TRUE(CopiaAuditoriaModelo(d.Pasta(), S("AUD2.GDB")));
    const QString outro = d.Arquivo(S("AUD2.GDB"));
    const QString banco2 = d.NoServidor(outro);
    QProcess& c = d.Inicia(S("terceiro"), banco2, arquivo);
    QProcess& e = d.Inicia(S("quarto"), banco2, arquivo);
    ASSERT_TRUE(c.waitForFinished(120000)) << c.readAll().toStdString();
    ASSERT_TRUE(e.waitForFinished(120000)) << e.readAll().toStdString();
    int gravaram = 0;
    for (const char* programa : {"terceiro", "quarto"}) {
        const QString gravados = d.Valor(S(programa), S("GRAVADOS"));
        if (gravados == S("3")) {
            ++gravaram;
            continue;
        }
        // Refused while the other ran, or found its lines stored and skipped them.
        EXPECT_TRUE(gravados == S("0") || d.Valor(S(programa), S("FALHA")).contains(S("outra importação está em andamento")))
            << gravados.toStdString() << " " << d.Valor(S(programa), S("FALHA")).toStdString();
    }
    EXPECT_EQ(gravaram, 1);
    EXPECT_EQ(ValorDoArquivo(outro, kDaes), S("3"));
}
