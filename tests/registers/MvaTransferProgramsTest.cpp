// Two programs reading one MVA transfer file into one application database
// at once: real processes (this test program started again, running only
// the other program's body below) on the tests' Firebird server, each
// through the module's own Obtem TXT.

#include "ModelosBanco.h"
#include "OutrosProgramas.h"
#include "common/IniAplicacao.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "registers/Dmodarquivoscomum.h"
#include "text/Cp1252.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using testsupport::OutrosProgramas;
using testsupport::ValorDoArquivo;

QString S(const char* t) { return QString::fromUtf8(t); }
const char* kCorpo = "MvaOutroPrograma.DISABLED_ObtemTxt";

// One vigency with its tree (cp1252, CR LF).
QByteArray Arquivo() {
    QByteArray b;
    for (const char* l : {"0001|1|1|01/01/2031||TABELA DE DOIS PROGRAMAS", "0002|3|1|BEBIDAS|1", "0003|4|3|AGUAS|1.1",
                          "0004|5|4|AGUA MINERAL|1.1.1|2201", "0005|6|5|Com Alíquota de 4%|1.1.1|40,5",
                          "0005|7|5|Com Alíquota de 7%|1.1.1|40", "0006|8|5|2201||", "0007|9|5|0300100|AGUA|1"})
        b += text::Cp1252::encode(S(l)) + "\r\n";
    return b;
}

const QString kVigencias = S("SELECT COUNT(*) FROM AA0140MVA_VIGENCIA WHERE DESCRICAO = 'TABELA DE DOIS PROGRAMAS'");
const QString kSubitens = S("SELECT COUNT(*) FROM AA0144MVA_SUBITENS S JOIN AA0143MVA_ITENS I ON I.CODIGO = S.CODITEM "
                            "JOIN AA0142MVA_SUBGR G ON G.CODIGO = I.CODSUBGRUPO JOIN AA0141MVA_GR R ON R.CODIGO = "
                            "G.CODGRUPO JOIN AA0140MVA_VIGENCIA V ON V.CODIGO = R.CODVIGENCIA WHERE V.DESCRICAO = "
                            "'TABELA DE DOIS PROGRAMAS'");

}  // namespace

// Not a test of its own: the other program. It reads the file named in its
// environment into the application's MVA tables through Obtem TXT,
// stopping after the rows given are written; a vigency already there is
// not copied again.
TEST(MvaOutroPrograma, DISABLED_ObtemTxt) {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = testsupport::OutroSenha();
    ASSERT_FALSE(p.databaseName.isEmpty());
    fb::Database apl(p);
    apl.Open();
    apl.DefaultTransaction().StartTransaction();
    Tdmarquivosapl dmApl;
    dmApl.AtribuiDb(&apl, &apl.DefaultTransaction());
    dmarquivosapl = &dmApl;
    testsupport::TempFolder pasta;
    ini::IniFile ini(pasta.file(S("Brevanton2.cfg")));
    IniAplicacao = &ini;
    TdmarquivosComum comum;
    dmarquivosComum = &comum;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    dialogos.answerOpenFile(testsupport::OutroArquivo()).answerNo();
    const int pausa = testsupport::OutroPausa();
    comum.AoGravarLinha = [pausa](int feitas) {
        if (pausa > 0 && feitas == pausa) testsupport::OutroPara();
    };
    QString resultado, falha;
    try {
        resultado = comum.ImportaCadMvaApl(1) ? S("sim") : S("não");
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    dmarquivosComum = nullptr;
    dmarquivosapl = nullptr;
    IniAplicacao = nullptr;
    dmApl.AtribuiDb(nullptr, nullptr);
    apl.DefaultTransaction().Commit();
    apl.Close();
    testsupport::OutroRelata({S("GRAVADO ") + resultado, S("FALHA ") + falha.replace(u'\n', u' '),
                              S("PERGUNTAS ") + QString::number(dialogos.questions().size())});
}

// While one program reads a transfer file, a second program's reading of it
// is refused naming the running one; two programs started together on it
// make one vigency of it, the later one asking about the vigency the other
// made.
TEST(MvaTransferPrograms, TwoProgramsOnOneDatabaseMakeOneVigencyOfAFile) {
    OutrosProgramas d{S(kCorpo)};
    PRECISA_DO_SERVIDOR(d);
    const QString arquivo = d.Arquivo(S("ExportaCadMvaApl.TXT"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Arquivo());
    }
    ASSERT_TRUE(CopiaAplicacaoModelo(d.Pasta(), S("APL.GDB")));
    const QString local = d.Arquivo(S("APL.GDB"));
    const QString banco = d.NoServidor(local);

    QProcess& a = d.Inicia(S("primeiro"), banco, arquivo, 2);
    ASSERT_TRUE(d.Parado(S("primeiro")));
    QProcess& b = d.Inicia(S("segundo"), banco, arquivo);
    ASSERT_TRUE(b.waitForFinished(120000)) << b.readAll().toStdString();
    const QString recusa = d.Valor(S("segundo"), S("FALHA"));
    EXPECT_TRUE(recusa.startsWith(S("o arquivo ") + arquivo +
                                  S(" não foi importado, nada foi gravado: outra importação está em andamento neste "
                                    "banco de dados (arquivo ExportaCadMvaApl.TXT, iniciada em ")))
        << recusa.toStdString();
    d.Continua(S("primeiro"));
    ASSERT_TRUE(a.waitForFinished(120000)) << a.readAll().toStdString();
    EXPECT_EQ(d.Valor(S("primeiro"), S("GRAVADO")), S("sim")) << d.Valor(S("primeiro"), S("FALHA")).toStdString();
    EXPECT_EQ(ValorDoArquivo(local, kVigencias), S("1"));
    EXPECT_EQ(ValorDoArquivo(local, kSubitens), S("2"));

    ASSERT_TRUE(CopiaAplicacaoModelo(d.Pasta(), S("APL2.GDB")));
    const QString outro = d.Arquivo(S("APL2.GDB"));
    const QString banco2 = d.NoServidor(outro);
    QProcess& c = d.Inicia(S("terceiro"), banco2, arquivo);
    QProcess& e = d.Inicia(S("quarto"), banco2, arquivo);
    ASSERT_TRUE(c.waitForFinished(120000)) << c.readAll().toStdString();
    ASSERT_TRUE(e.waitForFinished(120000)) << e.readAll().toStdString();
    int gravados = 0;
    for (const char* programa : {"terceiro", "quarto"}) {
        if (d.Valor(S(programa), S("GRAVADO")) == S("sim")) {
            ++gravados;
            continue;
        }
        // Refused while the other ran, or asked about its vigency and told No.
        EXPECT_TRUE(d.Valor(S(programa), S("FALHA")).contains(S("outra importação está em andamento")) ||
                    d.Valor(S(programa), S("PERGUNTAS")) == S("1"))
            << d.Valor(S(programa), S("FALHA")).toStdString();
    }
    EXPECT_EQ(gravados, 1);
    EXPECT_EQ(ValorDoArquivo(outro, kVigencias), S("1"));
    EXPECT_EQ(ValorDoArquivo(outro, kSubitens), S("2"));
}
