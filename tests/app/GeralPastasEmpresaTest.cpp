/*
 * Checks the routines that give the paths of a company's folders and create them on disk when
 * asked. The paths depend on global state, the CNPJ in servico and the flag DadosNaPastaAplicacao,
 * which the fixture sets before each test and puts back or clears afterwards. The folder tests
 * call the routines and then look at what really exists below the company's folder. The last test
 * takes the year in two export file names from the dates in the same servico.
 */
#include "TestSupport.h"
#include "records/Geralbrevanton.h"
#include "records/GeralbrevantonPastas.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Textosnomespastas;

namespace {

// Every folder below root, as paths relative to it with '/' separators.
QStringList FoldersUnder(const QString& root) {
    QStringList r;
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) r << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order, so sorting is what makes the result comparable with Arvore,
    // which is written in sorted order.
    r.sort();
    return r;
}

class CompanyFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is global and outlives the test, so its value is kept for TearDown.
        antes = DadosNaPastaAplicacao;
        DadosNaPastaAplicacao = true;
        servico.Limpa();
        servico.Estab.CNPJ = QStringLiteral("12345678000195");
    }
    void TearDown() override {
        servico.Limpa();
        DadosNaPastaAplicacao = antes;
    }
    // The folder name holds the first eight digits of the CNPJ with a zero in front:
    // 12345678000195 gives 012345678.
    QString Empresa() const { return prog.path() + QStringLiteral("/DADOS2/CNPJ2_012345678"); }

    testsupport::ProgramFolder prog;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope{dialogs};
    bool antes = true;
};

const QStringList Arvore{
    "PASTAS",
    "PASTAS/AI_NT_TE",
    "PASTAS/SEFAZ",
    "PASTAS/SEFAZ/DECLARACOES",
    "PASTAS/SEFAZ/TEF",
    "PASTAS/TDM_ECF",
    "PASTAS/TERMOS",
    "PASTAS/XMLs",
    "PASTAS/XMLs/XML_Entradas",
    "PASTAS/XMLs/XML_Entradas/XML_EntAutor",
    "PASTAS/XMLs/XML_Entradas/XML_EntCancel",
    "PASTAS/XMLs/XML_Saidas",
    "PASTAS/XMLs/XML_Saidas/XML_SaiAutor",
    "PASTAS/XMLs/XML_Saidas/XML_SaiCancel",
};

}  // namespace

TEST_F(CompanyFolders, OneCallCreatesTheFourteenFoldersAndASecondNone) {
    // The company's folder and a file in it exist beforehand, to show that the call adds to them
    // and leaves the file alone.
    ASSERT_TRUE(QDir().mkpath(Empresa()));
    QFile banco(Empresa() + "/AUD12345678000195_2015.GDB");
    ASSERT_TRUE(banco.open(QIODevice::WriteOnly));
    banco.close();

    CriaPastasEmpresa();
    EXPECT_EQ(FoldersUnder(Empresa()), Arvore);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    QFile guardado(Empresa() + "/PASTAS/TERMOS/termo.txt");
    ASSERT_TRUE(guardado.open(QIODevice::WriteOnly));
    guardado.close();
    CriaPastasEmpresa();
    EXPECT_EQ(FoldersUnder(Empresa()), Arvore);
    EXPECT_TRUE(QFileInfo::exists(Empresa() + "/PASTAS/TERMOS/termo.txt"));
    EXPECT_TRUE(QFileInfo::exists(Empresa() + "/AUD12345678000195_2015.GDB"));
}

TEST_F(CompanyFolders, EachRoutineGivesItsPathAndMakesTheFoldersAboveIt) {
    // Nothing exists yet, so asking for the deepest folder must create its parents, but not
    // neighbours such as XML_SaiCancel.
    const QString autor = PastaEmpXmlSaiAutor();
    EXPECT_EQ(autor, QDir::toNativeSeparators(Empresa() + "/PASTAS/XMLs/XML_Saidas/XML_SaiAutor"));
    EXPECT_EQ(FoldersUnder(Empresa()),
              QStringList({"PASTAS", "PASTAS/XMLs", "PASTAS/XMLs/XML_Saidas", "PASTAS/XMLs/XML_Saidas/XML_SaiAutor"}));
    EXPECT_EQ(PastaEmpTef(), QDir::toNativeSeparators(Empresa() + "/PASTAS/SEFAZ/TEF"));
    EXPECT_EQ(PastaEmpAiNtTe(), QDir::toNativeSeparators(Empresa() + "/PASTAS/AI_NT_TE"));
}

TEST_F(CompanyFolders, DeletedBranchIsRecreatedAndTheRestLeftAlone) {
    CriaPastasEmpresa();
    QFile guardado(Empresa() + "/PASTAS/XMLs/XML_Saidas/XML_SaiAutor/nota.xml");
    ASSERT_TRUE(guardado.open(QIODevice::WriteOnly));
    guardado.close();
    ASSERT_TRUE(QDir(Empresa() + "/PASTAS/XMLs/XML_Entradas").removeRecursively());
    // The removed folder takes its two subfolders with it, and 14 less 3 is 11.
    ASSERT_EQ(FoldersUnder(Empresa()).size(), 11);

    CriaPastasEmpresa();
    EXPECT_EQ(FoldersUnder(Empresa()), Arvore);
    EXPECT_TRUE(QFileInfo::exists(Empresa() + "/PASTAS/XMLs/XML_Saidas/XML_SaiAutor/nota.xml"));
}

TEST_F(CompanyFolders, EstablishmentsOfOneCompanyShareTheTree) {
    const QString primeiro = PastaEmpPastas();
    // The same first eight digits with other final digits and with punctuation. The path must not
    // change, so neither the punctuation nor the last six digits count.
    servico.Estab.CNPJ = QStringLiteral("12.345.678/0002-76");
    EXPECT_EQ(PastaEmpPastas(), primeiro);
    servico.Estab.CNPJ = QStringLiteral("98765432000110");
    EXPECT_NE(PastaEmpPastas(), primeiro);
    EXPECT_TRUE(QFileInfo(prog.path() + "/DADOS2/CNPJ2_098765432/PASTAS").isDir());
}

TEST_F(CompanyFolders, CashExportNamesCarryTheExerciseYear) {
    // SetUp has cleared servico, so there are no exercise dates to take a year from and the call
    // throws.
    EXPECT_THROW(Geralbrevanton::NomeArqCsvPagtosCaixa(), std::exception);
    servico.Exerc.DATAINICIO = QStringLiteral("01/01/2015");
    servico.Exerc.DATAFIM = QStringLiteral("31/12/2015");
    EXPECT_EQ(Geralbrevanton::NomeArqCsvPagtosCaixa(), "ExportaCxPagtos_2015.csv");
    EXPECT_EQ(Geralbrevanton::NomeArqCsvRecebimentosCaixa(), "ExportaCxRECtos_2015.csv");
}
