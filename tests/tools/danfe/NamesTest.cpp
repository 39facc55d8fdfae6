// The folder and file names the printer derives from a company's CNPJ and a
// fiscal year, the small text routines, and the message window. This
// program links the printer's library and the test support only, so a reach
// of the printer into the main program's core fails to link here.
#include "common/Geralbrevanton_4.h"
#include "tools/danfe/app/DModDbApl.h"
#include "tools/danfe/app/GeralLumarquete.h"
#include "tools/danfe/app/MensLumarquete.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>

#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

using namespace lumarquete;

namespace {
QString emPasta(const QString& pasta, const QString& resto) {
    return QDir::toNativeSeparators(QDir::cleanPath(pasta) + QLatin1Char('/') + resto);
}
}  // namespace

TEST(NomesLumarquete, FolderAndFileOfAnAuditFollowTheCnpjAndTheYear) {
    testsupport::ProgramFolder programa;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    struct Caso {
        const char* cnpj;
        const char* pasta;    // under DADOS2
        const char* arquivo;
    } casos[] = {
        // 14 digits: the root is the first eight, padded to nine.
        {"12345678000195", "CNPJ2_012345678", "AUD12345678000195_2020.GDB"},
        // The same company's CNPJ from a number column, its leading zero
        // dropped: one zero back in the file, the folder the same as with it.
        {"1234567000195", "CNPJ2_001234567", "AUD01234567000195_2020.GDB"},
        {"01234567000195", "CNPJ2_001234567", "AUD01234567000195_2020.GDB"},
        // Six characters or fewer: no root, nine zeros.
        {"123456", "CNPJ2_000000000", "AUD00000000123456_2020.GDB"},
        {"", "CNPJ2_000000000", "AUD00000000000000_2020.GDB"},
    };
    const QString dados = emPasta(programa.path(), QStringLiteral("DADOS2"));
    EXPECT_EQ(DiretorioAplicacao(), QDir::toNativeSeparators(QDir::cleanPath(programa.path())) + QDir::separator());
    EXPECT_EQ(DiretorioDeDadosApl(), dados);
    EXPECT_EQ(NomeDbAplicacao(), emPasta(programa.path(), QStringLiteral("DADOS2/BREVANTON2.GDB")));
    for (const Caso& c : casos) {
        const QString cnpj = QString::fromLatin1(c.cnpj);
        EXPECT_EQ(NomeDirDbEmp(cnpj), emPasta(dados, QString::fromLatin1(c.pasta))) << c.cnpj;
        EXPECT_EQ(NomeArqDbEmp(cnpj, QStringLiteral("01/01/2020")), QString::fromLatin1(c.arquivo)) << c.cnpj;
        // The main program's own rule gives the same names.
        EXPECT_EQ(PastaEmpresaCnpj(cnpj, false), NomeDirDbEmp(cnpj)) << c.cnpj;
        EXPECT_EQ(NomeArquivoAud(cnpj, QStringLiteral("2020")), NomeArqDbEmp(cnpj, QStringLiteral("15/06/2020"))) << c.cnpj;
    }
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

TEST(NomesLumarquete, ExistingFoldersAndFilesAreFoundWhateverTheirLetterCase) {
    testsupport::ProgramFolder programa;
    ASSERT_TRUE(QDir(programa.path()).mkpath(QStringLiteral("dados2/cnpj2_012345678")));
    QFile gdb(programa.file(QStringLiteral("dados2/brevanton2.gdb")));
    ASSERT_TRUE(gdb.open(QIODevice::WriteOnly));
    gdb.close();
    EXPECT_EQ(DiretorioDeDadosApl(), emPasta(programa.path(), QStringLiteral("dados2")));
    EXPECT_EQ(NomeDbAplicacao(), emPasta(programa.path(), QStringLiteral("dados2/brevanton2.gdb")));
    EXPECT_EQ(NomeDirDbEmp(QStringLiteral("12345678000195")), emPasta(programa.path(), QStringLiteral("dados2/cnpj2_012345678")));
}

TEST(NomesLumarquete, YearOfADateTextAndItsFailure) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    EXPECT_EQ(Year(QStringLiteral("31/12/2019")), 2019);
    EXPECT_EQ(Year(QStringLiteral("01/01/2020")), 2020);
    EXPECT_TRUE(dialogos.messages().isEmpty());
    struct Caso {
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"", "erro função Year(  ): "},
        {"31/02/2020", "erro função Year( 31/02/2020 ): "},  // no such day
        {"2020-01-01", "erro função Year( 2020-01-01 ): "},
    };
    for (const Caso& c : casos) {
        dialogos.clear();
        EXPECT_EQ(Year(QString::fromUtf8(c.texto)), -1) << c.texto;
        EXPECT_EQ(dialogos.messages(), QStringList{QString::fromUtf8(c.mensagem)}) << c.texto;
    }
    // The file name then carries -1 as its year.
    dialogos.clear();
    EXPECT_EQ(NomeArqDbEmp(QStringLiteral("12345678000195"), QString()), QStringLiteral("AUD12345678000195_-1.GDB"));
    EXPECT_EQ(dialogos.messages().size(), 1);
}

TEST(NomesLumarquete, PadlNeverCutsAndTheModelIsTakenFromTheKey) {
    struct CasoPadl {
        const char* texto;
        int largura;
        const char* esperado;
    } padl[] = {
        {"12345", 3, "12345"}, {"12345", 5, "12345"}, {"12345", 7, "0012345"}, {"", 2, "00"}, {"7", 0, "7"},
    };
    for (const CasoPadl& c : padl)
        EXPECT_EQ(Padl(QString::fromLatin1(c.texto), c.largura, QLatin1Char('0')), QString::fromLatin1(c.esperado))
            << c.texto << " " << c.largura;

    // Key digits 21-22 are the model: "NFe" puts them at 24-25 of the Id.
    const QString chave65 = QStringLiteral("35200112345678000195") + QStringLiteral("65") + QStringLiteral("0010000000011000000010");
    ASSERT_EQ(chave65.size(), 44);
    struct CasoModelo {
        QString id;
        const char* modelo;
    } modelos[] = {
        {QStringLiteral("NFe") + chave65, "65"},
        {QStringLiteral("NFe35200112345678000195550010000000011000000010"), "55"},
        {QStringLiteral("NFe12"), ""},
        {QStringLiteral("NFe35200112345678000195") + QStringLiteral("5"), "5"},  // one character there
        {QString(), ""},
    };
    for (const CasoModelo& c : modelos) EXPECT_EQ(ObterModeloDaNota(c.id), QString::fromLatin1(c.modelo)) << c.id.toStdString();
}

TEST(NomesLumarquete, TheCurrentServiceKeepsTheChosenTextsUntilEmptied) {
    TInfServico::InicializaTInfServico(QStringLiteral("1234567000195"), QStringLiteral("01/01/2020"));
    TInfServico::NomeEmpresa = QStringLiteral("ALFA");
    EXPECT_EQ(TInfServico::cnpj, QStringLiteral("1234567000195"));
    EXPECT_EQ(TInfServico::dataini, QStringLiteral("01/01/2020"));
    TInfServico::Limpa();
    for (const QString* v : {&TInfServico::cnpj, &TInfServico::dataini, &TInfServico::NomeEmpresa, &TInfServico::NomeEstab,
                             &TInfServico::PeriodoDataIni, &TInfServico::PeriodoDataFim})
        EXPECT_TRUE(v->isEmpty());
}

TEST(MensagemLumarquete, TwentyLinesAreNumberedAndTheWindowShowsOnce) {
    TFrMensLumarquete janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Lumarquete - mensagem"));
    QStringList linhas;
    for (int i = 1; i <= 20; ++i) linhas << QStringLiteral("linha %1").arg(i);
    int mostras = 0;
    QStringList numeros, textos;
    // Each time the window is up, what it shows is read and it is closed by Esc.
    std::function<void()> observa = [&] {
        if (!janela.isVisible()) {
            QTimer::singleShot(5, &janela, observa);
            return;
        }
        ++mostras;
        for (int r = 0; r < janela.StringGrid1->rowCount(); ++r) {
            numeros << (janela.StringGrid1->item(r, 0) ? janela.StringGrid1->item(r, 0)->text() : QString());
            textos << (janela.StringGrid1->item(r, 1) ? janela.StringGrid1->item(r, 1)->text() : QString());
        }
        janela.FormKeyPress(QChar(27));
    };
    QTimer::singleShot(0, &janela, observa);
    janela.Execute(QStringLiteral("erro rotina Tdmdbapl.AudCadEmpresas x"), linhas);
    EXPECT_EQ(mostras, 1);
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    ASSERT_EQ(numeros.size(), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(numeros[i], QString::number(i + 1));
        EXPECT_EQ(textos[i], QStringLiteral("linha %1").arg(i + 1));
    }
    EXPECT_EQ(janela.Memo1->toPlainText(), QStringLiteral("erro rotina Tdmdbapl.AudCadEmpresas x"));
    EXPECT_EQ(janela.PageControl1->ActivePage(), janela.TabSheet2);

    // An empty list: the text over one empty row; a second call shows the window once more.
    mostras = 0;
    numeros.clear();
    textos.clear();
    QTimer::singleShot(0, &janela, observa);
    janela.Execute(QStringLiteral("outra"), QStringList());
    EXPECT_EQ(mostras, 1);
    EXPECT_EQ(numeros, QStringList{QString()});
    EXPECT_EQ(janela.Memo1->toPlainText(), QStringLiteral("outra"));
}

TEST(ConexaoLumarquete, TheMainProgramsSettingsNameTheServerAndThePasswordAndAreOnlyRead) {
    testsupport::ProgramFolder programa;
    const QString arquivo = NomeDbAplicacao();
    struct Caso {
        const char* quem;
        const char* cfg;  // nullptr: no settings file
        QString nome;
        const char* senha;
    } casos[] = {
        {"no settings file", nullptr, arquivo, ""},
        {"password only", "[PARAMETROS]\r\nSENHA_DB=segredo\r\n", arquivo, "segredo"},
        {"the local machine by name", "[SERVIDOR]\r\nIXHOST=LocalHost\r\n[PARAMETROS]\r\nSENHA_DB=x\r\n", arquivo, "x"},
        {"the loopback address", "[SERVIDOR]\r\nIXHOST=127.0.0.1\r\n", arquivo, ""},
        {"a server", "[servidor]\r\nixhost=srv-fiscal\r\n[PARAMETROS]\r\nsenha_db=s3nh@\r\n", "srv-fiscal:" + arquivo,
         "s3nh@"},
    };
    const QString cfg = programa.file("Brevanton2.cfg");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quem);
        QFile::remove(cfg);
        QByteArray conteudo;
        if (c.cfg) {
            conteudo = QByteArray(c.cfg);
            QFile f(cfg);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        }
        const fb::ConnectParams p = Tdmdbapl::Parametros(arquivo);
        EXPECT_EQ(p.databaseName, c.nome);
        EXPECT_EQ(p.password, QString::fromLatin1(c.senha));
        EXPECT_EQ(Tdmdbapl::Senha(), QString::fromLatin1(c.senha));
        EXPECT_EQ(p.user, QStringLiteral("SYSDBA"));
        EXPECT_EQ(p.connectionCharset, QStringLiteral("WIN1252"));
        // Read only: the file stays as it was, and none is made.
        QFile f(cfg);
        if (c.cfg) {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), conteudo);
        } else {
            EXPECT_FALSE(f.exists());
        }
    }
}
