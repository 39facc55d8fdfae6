// The ECF data module's connection on real database files: the record's
// readiness, the first opening and an opening on the file already open,
// the move to another audit's file, and the pool of 45 query pairs.

#include "TestSupport.h"
#include "common/Rotinasfirebird.h"
#include "fb/Catalog.h"
#include "fb/Query.h"
#include "imports/ecf/TIbTabImpTdm.h"
#include "imports/ecf/Tdmecf.h"
#include "common/TVarDb.h"
#include "ui/DataSource.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

template <typename F>
QString Falha(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nothing raised>");
}

void Aponta(const QString& pasta, const QString& arquivo) {
    VarDbImpEcf.Limpa();
    VarDbImpEcf.diretorio = pasta;
    VarDbImpEcf.arquivo = arquivo;
    VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
}

int TabelasDoArmazem(fb::Database& db) {
    int n = 0;
    for (const QString& t : IbTabImpTdm().TabEsperadas) n += fb::catalog::TableExists(db, t) ? 1 : 0;
    return n;
}

}  // namespace

TEST(EcfDataModule, OpensOnTheNamedFileOnceAndMovesToAnotherAuditsFile) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    Tdmecf dm;

    // Not ready: no user. Nothing is opened or created.
    Aponta(pasta.path(), QStringLiteral("UM.FDB"));
    VarDbImpEcf.usuario.clear();
    EXPECT_EQ(Falha([&] { dm.AbreBancoDeDados(); }),
              QStringLiteral("ERRO ROTINA (2) Tdmecf::AbreBancoDeDados\n\n"
                             "ERRO ROTINA Tdmecf::AbreBancoDeDados\n\nVariáveis do objeto VarDbImpEcf estão vazias"));
    EXPECT_FALSE(dm.BancoConectado());
    EXPECT_FALSE(QFileInfo::exists(pasta.file(QStringLiteral("UM.FDB"))));

    // Ready with an empty server and password: the store file is made with
    // its 22 tables; a second call on the same file opens nothing.
    Aponta(pasta.path(), QStringLiteral("UM.FDB"));
    EXPECT_TRUE(dm.AbreBancoDeDados());
    ASSERT_TRUE(dm.BancoConectado());
    EXPECT_EQ(TabelasDoArmazem(dm.db), 22);
    EXPECT_FALSE(dm.AbreBancoDeDados());
    EXPECT_TRUE(dm.BancoConectado());

    // Pointed at another file while open: closed there, opened here.
    Aponta(pasta.path(), QStringLiteral("DOIS.FDB"));
    EXPECT_TRUE(dm.AbreBancoDeDados());
    EXPECT_TRUE(dm.db.params().databaseName.endsWith(QStringLiteral("DOIS.FDB"))) << dm.db.params().databaseName.toStdString();
    EXPECT_EQ(TabelasDoArmazem(dm.db), 22);

    // A record no longer ready leaves the store closed.
    VarDbImpEcf.arquivo.clear();
    EXPECT_NE(Falha([&] { dm.AbreBancoDeDados(); }), QStringLiteral("<nothing raised>"));
    EXPECT_FALSE(dm.BancoConectado());

    dm.FechaBancoDeDados();
    EXPECT_FALSE(dm.BancoConectado());
}

TEST(EcfDataModule, ThePoolLendsFortyFivePairsAndTheFortySixthBorrowerGetsNone) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    Tdmecf dm;
    Aponta(pasta.path(), QStringLiteral("POOL.FDB"));
    ASSERT_TRUE(dm.AbreBancoDeDados());
    std::vector<ui::DataSource*> pares;
    for (int i = 0; i < 45; ++i) {
        ui::DataSource* ds = dm.PegaQueryGenericoVazio();
        ASSERT_NE(ds, nullptr) << i;
        ds->DataSet()->setSql(QStringLiteral("SELECT CODIGO FROM A112_REGE12"));
        ds->DataSet()->Open();
        pares.push_back(ds);
    }
    EXPECT_EQ(dm.PegaQueryGenericoVazio(), nullptr);
    dm.FechaQueryGenerico(pares[20]);
    EXPECT_EQ(dm.PegaQueryGenericoVazio(), pares[20]);
    for (ui::DataSource* ds : pares) dm.FechaQueryGenerico(ds);
}

namespace {

// An E02 line with the taxpayer's number and name at their places; the
// other fields blank.
QByteArray LinhaE02(const char* cnpj, const char* nome) {
    return (QByteArray("E02").leftJustified(44, ' ') + QByteArray(cnpj).leftJustified(14, ' ') +
            QByteArray("0621400540037").leftJustified(14, ' ') + QByteArray(nome).leftJustified(40, ' '));
}

QString Dump(const testsupport::TempFolder& pasta, const char* nome, const QList<QByteArray>& linhas) {
    const QString caminho = pasta.file(QString::fromLatin1(nome));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return {};
    for (const QByteArray& l : linhas) f.write(l + "\r\n");
    return caminho;
}

}  // namespace

TEST(EcfDataModule, TheTaxpayerCheckComparesBothNumbersAsNumbersAndRefusesAnEmptyOne) {
    testsupport::TempFolder pasta;
    const QByteArray e01 = "E01BE050775600700016162 ECF-IF";
    const QString corpus = testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm"));
    const QString zeroInicial = Dump(pasta, "zero.tdm", {e01, LinhaE02("01234567000189", "ZERO INICIAL LTDA")});
    const QString semE02 = Dump(pasta, "sem.tdm", {e01, "E12 reducao"});
    const QString zeros = Dump(pasta, "zeros.tdm", {LinhaE02("00000000000000", "ZERADA")});
    const QString texto = Dump(pasta, "fita.txt", {"MARIA LTDA", "CUPOM FISCAL", "E02 no meio"});
    const QString vazio = Dump(pasta, "vazio.tdm", {});
    struct Caso {
        const char* nome;
        QString arquivo;
        const char* auditado;
        bool aceito;
        bool memoria;  // a memory dump, refused (if at all) as another taxpayer's
    };
    const Caso casos[] = {
        {"the dump's own taxpayer", corpus, "18219329000103", true, true},
        {"the audited number punctuated", corpus, "18.219.329/0001-03", true, true},
        {"another taxpayer", corpus, "18219329000104", false, true},
        {"a number beginning with 0", zeroInicial, "01234567000189", true, true},
        {"the audited number without its leading 0", zeroInicial, "1234567000189", true, true},
        {"an empty audited number", corpus, "", false, true},
        {"no E02 in the file", semE02, "18219329000103", false, false},
        {"no E02 and an empty audited number", semE02, "", false, false},
        {"a printed tape mirror", texto, "18219329000103", false, false},
        {"an empty file", vazio, "18219329000103", false, false},
        {"zeros on both sides", zeros, "00000000000000", false, true},
    };
    Tdmecf dm;
    for (const Caso& c : casos) {
        VarDbImpEcf.Limpa();
        VarDbImpEcf.cnpj = QString::fromLatin1(c.auditado);
        dm.Log.clear();
        EXPECT_EQ(dm.ArquivoDoContribuinte(c.arquivo), c.aceito) << c.nome;
        // A refusal says why in the log: another taxpayer's dump with both
        // numbers, a file of another kind as such.
        const QStringList recusa = dm.Log.filter(QStringLiteral("não pertence a este contribuinte"));
        const QStringList outroTipo = dm.Log.filter(QStringLiteral("não é arquivo de memória fiscal de ECF: ") + c.arquivo);
        EXPECT_EQ(recusa.size(), c.aceito || !c.memoria ? 0 : 1) << c.nome;
        EXPECT_EQ(outroTipo.size(), c.memoria ? 0 : 1) << c.nome;
        if (!c.aceito && c.memoria)
            EXPECT_TRUE(recusa.value(0).contains(QStringLiteral("CNPJ da empresa auditada: ") + QString::fromLatin1(c.auditado)))
                << c.nome;
    }

    // The dump's E02 as read; a file that cannot be read is named.
    const TRegE02 r = dm.ContribDoArquivoTdm(corpus);
    EXPECT_EQ(r.CnpjUsuario, QStringLiteral("18219329000103"));
    EXPECT_EQ(r.InscEstad.trimmed(), QStringLiteral("0621400540037"));
    EXPECT_EQ(r.Nome.trimmed(), QStringLiteral("EMPRESA DE TESTE DE DESENV LTDA"));
    EXPECT_EQ(dm.ContribDoArquivoTdm(semE02).CnpjUsuario, QString());
    const QString falta = pasta.file(QStringLiteral("falta.tdm"));
    EXPECT_EQ(Falha([&] { dm.ContribDoArquivoTdm(falta); }),
              QStringLiteral("ERRO ROTINA Tdmecf::ContribDoArquivoTdm:\n\narquivo \n[") + falta +
                  QStringLiteral("]\n\n\no arquivo não pode ser aberto"));
}

// The taxpayer of a dump read badly: only a whole E02 line names it.
TEST(EcfDataModule, TheTaxpayerIsNotTakenFromAnE02LineHoldingANulOrCutShort) {
    testsupport::TempFolder pasta;
    const QByteArray e01 = "E01BE050775600700016162 ECF-IF";
    const QByteArray e02 = LinhaE02("01234567000189", "ZERO INICIAL LTDA");
    QByteArray e02Nul = e02;
    e02Nul[50] = '\0';
    const struct {
        const char* nome;
        QByteArray bytes;
        const char* cnpj;     // the number read; nullptr when refused
        const char* recusa;   // the end of the refusal
    } casos[] = {
        {"NUL in the E02", e01 + "\r\n" + e02Nul + "\r\nE12\r\n", nullptr, "linha 2: byte NUL na posição 51"},
        {"E02 cut at the end", e01 + "\r\n" + e02.left(50), nullptr,
         "linha 2: última linha sem fim de linha: o arquivo pode estar cortado"},
        {"LF CR", e01 + "\n\r" + e02 + "\n\rE12\n\r", "01234567000189", nullptr},
        {"only CRs", QByteArray(3000, '\r'), "", nullptr},
        {"empty", QByteArray(), "", nullptr},
        {"5 MB line before the E02", QByteArray(5 * 1024 * 1024, 'E') + "\r\n" + e02 + "\r\n", "01234567000189", nullptr},
        {"PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20), "", nullptr},
    };
    Tdmecf dm;
    const QString arquivo = pasta.file(QStringLiteral("lido.tdm"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        if (c.cnpj) {
            EXPECT_EQ(dm.ContribDoArquivoTdm(arquivo).CnpjUsuario.trimmed(), QString::fromLatin1(c.cnpj));
            continue;
        }
        EXPECT_EQ(Falha([&] { dm.ContribDoArquivoTdm(arquivo); }),
                  QStringLiteral("ERRO ROTINA Tdmecf::ContribDoArquivoTdm:\n\narquivo \n[") + arquivo +
                      QStringLiteral("]\n\n\nregistro E02 recusado: ") + QString::fromUtf8(c.recusa));
    }
}

TEST(EcfDataModule, LeadingZerosAreDroppedAndNothingElse) {
    const char* const casos[][2] = {{"00123", "123"}, {"000", ""}, {"", ""}, {"1020", "1020"}, {" 012", " 012"}};
    for (const auto& c : casos)
        EXPECT_EQ(Tdmecf::RetiraZerosEsquerda(QString::fromLatin1(c[0])), QString::fromLatin1(c[1])) << c[0];
}

TEST(EcfDataModule, EmptyingRestartsTheKeysAndDroppingWaitsUntilEveryTableIsEmpty) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    Tdmecf dm;
    Aponta(pasta.path(), QStringLiteral("MANUT.FDB"));
    ASSERT_TRUE(dm.AbreBancoDeDados());
    for (int i = 0; i < 3; ++i) Rotinasfirebird::ProximoCodigo(dm.proc(), QStringLiteral("A112_REGE12"));
    dm.EnviaComandoDb(QStringLiteral("INSERT INTO A112_REGE12 (CODIGO, CODIGOIMP) VALUES (3, 1)"));
    EXPECT_FALSE(dm.TabelaVazia(QStringLiteral("A112_REGE12")));
    EXPECT_TRUE(dm.TabelaVazia(QStringLiteral("A121_REGE21")));

    // Rows in one table only, and not the last: refused, that table named,
    // nothing dropped, the store closed.
    dm.Log.clear();
    EXPECT_FALSE(dm.ApagaTodasTabelas());
    EXPECT_EQ(dm.Log, QStringList{QStringLiteral("Tabela A112_REGE12 não está vazia")});
    EXPECT_FALSE(dm.BancoConectado());
    EXPECT_TRUE(dm.AbreBancoDeDados()) << "opened again after the refusal closed it";
    EXPECT_EQ(TabelasDoArmazem(dm.db), 22);
    EXPECT_FALSE(dm.TabelaVazia(QStringLiteral("A112_REGE12")));

    // Emptied: no rows, and the next key of a table is 1 again.
    dm.ApagaDadosAtuais();
    for (const QString& t : Tdmecf::Tabelas()) EXPECT_TRUE(dm.TabelaVazia(t)) << t.toStdString();
    EXPECT_EQ(Rotinasfirebird::ProximoCodigo(dm.proc(), QStringLiteral("A112_REGE12")), 1);
    dm.ApagaDadosAtuais();

    // Empty: dropped with generators and key procedures, the store closed;
    // the next opening builds the 22 tables again.
    EXPECT_TRUE(dm.ApagaTodasTabelas());
    EXPECT_FALSE(dm.BancoConectado());
    {
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("MANUT.FDB"));
        fb::Database d(p);
        d.Open();
        EXPECT_EQ(TabelasDoArmazem(d), 0);
        EXPECT_EQ(fb::catalog::TableNames(d).filter(QStringLiteral("REGE")), QStringList());
        d.Close();
    }
    EXPECT_TRUE(dm.AbreBancoDeDados());
    EXPECT_EQ(TabelasDoArmazem(dm.db), 22);
    dm.FechaBancoDeDados();
}
