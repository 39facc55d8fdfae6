// "Cria TabelasApp" and "Exporta Cria Classe" of the project register, over
// a register made in the test's program folder and table files the test
// makes, with the save dialog and the questions answered by the script.

#include "PrancheloFixture.h"

#include "desktop/Aliases.h"
#include "desktop/Definitions.h"
#include "ini/IniFile.h"
#include "tools/structure/projects/FontesProjeto.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"
#include "ui/FileDialog.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace pranchelo;

namespace {

const QString kFiltroHtml = QStringLiteral("arquivos html (*.html *.htm *.php);;todos os arquivos (*.*)");

// Fixture for the two commands. Declaration order matters below: curta is built from
// tabelas.path(), so tabelas has to stand before it, and ambiente comes first so that it is
// destroyed last.
class FontesDoProjeto : public ::testing::Test {
protected:
    // The sets are filled from the top down: the rows give no parent code, so a database belongs
    // to the project current when it is posted, and a table to the current database.
    void SetUp() override {
        IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
        c = std::make_unique<ConjuntosProjeto>();
        salvar.Filter = kFiltroHtml;
        novo(c->tbproj, {{"Nome", s("Vendas")}});
        // Table files are made through tabelas while the register reaches the same folder through
        // curta.Raiz(); the two must lead to one place, or the generator would report the tables
        // as not existing.
        novo(c->tbbdados, {{"Nome", s("Principal")},
                           {"NomeAlias", s("VENDAS")},
                           {"Diretorio", s("dados")},
                           {"DiretorioRaiz", fb::Value(curta.Raiz())}});
        QDir().mkdir(tabelas.file("dados"));
    }
    void TearDown() override {
        // The sets go before the ini object they were made under, and the alias is removed last so
        // that it does not pass on to the next test.
        c.reset();
        delete IniArquivos;
        IniArquivos = nullptr;
        desktop::Aliases::Remove(kAliasPranchelo);
    }
    // Post leaves the new row current, which is what lets the next detail row find its parent.
    static void novo(desktop::Table& t, const std::vector<std::pair<const char*, fb::Value>>& valores) {
        t.Append();
        for (const auto& [nome, valor] : valores) t.FieldByName(nome).setValue(valor);
        t.Post();
    }
    static fb::Value s(const char* t) { return fb::Value(QString::fromUtf8(t)); }
    // A register table with its fields (name and kind code) and, when
    // comArquivo, its Paradox file in the database's folder.
    void tabela(const char* nome, const std::vector<std::pair<const char*, int>>& campos, bool comArquivo = true) {
        // The table row is posted before its fields, so that they are attached to it. Without a
        // file the table exists in the register alone.
        novo(c->tbtabs, {{"NomeTabela", s(nome)}});
        for (const auto& [campo, tipo] : campos) novo(c->tbcpos, {{"NomeCampo", s(campo)}, {"Tipo", fb::Value(int64_t(tipo))}});
        if (!comArquivo) return;
        desktop::Table t;
        t.setTableName(tabelas.file(QStringLiteral("dados/") + QLatin1String(nome)));
        // Kind 1 gets a length of 20 and the other kinds 0: {NOME, 1} becomes NOME with size 20,
        // {CODIGO, 3} CODIGO with size 0. The register row is given no size, so the 20 checked in
        // the generated AdcCampo line is this one.
        for (const auto& [campo, tipo] : campos) t.FieldDefinitions().push_back({campo, tipo, tipo == 1 ? 20 : 0});
        t.CreateTable();
    }
    QString saida(const char* nome) const { return saidas.file(QLatin1String(nome)); }

    pranchelotest::Ambiente ambiente;
    testsupport::TempFolder tabelas, saidas;
    pranchelotest::RaizCurta curta{tabelas.path()};
    std::unique_ptr<ConjuntosProjeto> c;
    desktop::Table tbcria;
    ui::FileDialog salvar{ui::FileDialog::Mode::Save};
};

TEST_F(FontesDoProjeto, TablesWithoutFieldsArePassedOverAndNamedWhileTheWalkGoesOn) {
    tabela("A.DB", {{"CODIGO", 3}, {"NOME", 1}});
    // B.DB has neither fields nor a file, yet it must be named just for its fields: the test for
    // an empty field list has to come before the one for the file.
    tabela("B.DB", {}, false);
    tabela("C.DB", {{"DATA", 9}});
    // The name is typed without an extension; the command is expected to write fontes.cpp and
    // fontes.h from it.
    ambiente.dialogos.answerSaveFile(saida("fontes"));
    BtCriaTabelasAppClick(*c, tbcria, salvar);

    ASSERT_FALSE(ambiente.dialogos.shown().isEmpty());
    EXPECT_EQ(ambiente.dialogos.shown().front().filter, "Arquivos Cpp (*.cpp);;Todos os Arquivos (*.*)");
    EXPECT_EQ(salvar.Filter, kFiltroHtml) << "the dialog's own filter is put back";
    EXPECT_EQ(ambiente.dialogos.messages(),
              QStringList{QString::fromUtf8("operacao concluida\ntabelas sem campos, não geradas: B.DB")});

    const QString cpp = QString::fromLatin1(pranchelotest::Le(saida("fontes.cpp")));
    const QString h = QString::fromLatin1(pranchelotest::Le(saida("fontes.h")));
    EXPECT_TRUE(cpp.contains("TDefTabela* __fastcall InstanciaTabelaA( void )\r\n"));
    EXPECT_TRUE(cpp.contains("TDefTabela* __fastcall InstanciaTabelaC( void )\r\n"));
    EXPECT_FALSE(cpp.contains("InstanciaTabelaB"));
    EXPECT_TRUE(cpp.contains("    df->campos->AdcCampo( \"NOME\", ftString , 20, false );\r\n"));
    EXPECT_TRUE(cpp.contains("        Aliases->AddAlias( \"VENDAS\", \"dados\", " + curta.Raiz() + " );\r\n"))
        << "the alias of the database row, its root folder as stored";
    // Enum names drop the extension, A.DB giving A, and no comma follows the last one even though
    // a table in between was passed over.
    EXPECT_TRUE(h.contains("typedef enum {\r\n    A,\r\n    C\r\n} EnumTabela;\r\n"));
    EXPECT_EQ(c->tbtabs.FieldByName("NomeTabela").AsString(), "C.DB") << "left on the last table walked";
}

TEST_F(FontesDoProjeto, MissingFilesAndUnreadIndexesAreNamedAndTheOthersAreWritten) {
    tabela("A.DB", {{"CODIGO", 3}});
    tabela("SUMIU.DB", {{"X", 3}}, false);
    tabela("VELHA.DB", {{"Y", 3}});
    tabela("ANTIGA.DBF", {{"Z", 3}});
    // VELHA's and ANTIGA's indexes sit in native files the table layer does
    // not read; a dBase table has no primary index to fall back on.
    QFile::remove(desktop::ArquivoIndices(tabelas.file("dados/VELHA.DB")));
    // The table layer's own index file is removed and a native one put in its place. Its content
    // is no index; the file being there is enough to bring the notice.
    pranchelotest::Grava(tabelas.file("dados/VELHA.X01"), "indice");
    QFile::remove(desktop::ArquivoIndices(tabelas.file("dados/ANTIGA.DBF")));
    pranchelotest::Grava(tabelas.file("dados/ANTIGA.MDX"), "indice");
    // Called directly, so no save dialog takes part. It returns true although one table is left
    // out and two lose indexes.
    ASSERT_TRUE(CriaFontesTabelasApp(*c, tbcria, saida("fontes.cpp")));
    // SUMIU gets a box of its own ahead of the closing one; the index notices are gathered and
    // follow the closing message on lines of their own.
    EXPECT_EQ(ambiente.dialogos.messages(),
              (QStringList{QString::fromUtf8("Tabela %1 não existe").arg(QDir::toNativeSeparators(curta.Caminho("dados/SUMIU.DB"))),
                           QString::fromUtf8("operacao concluida\níndices secundários não lidos, só o índice primário gerado: "
                                             "VELHA.DB\níndices não lidos, gerados sem eles: ANTIGA.DBF")}));
    const QByteArray cpp = pranchelotest::Le(saida("fontes.cpp"));
    EXPECT_TRUE(cpp.contains("InstanciaTabelaA()"));
    EXPECT_TRUE(cpp.contains("InstanciaTabelaVELHA()"));
    EXPECT_FALSE(cpp.contains("SUMIU"));
}

TEST_F(FontesDoProjeto, AnUnreadableTableEndsInTheErrorBoxWithNothingWritten) {
    tabela("A.DB", {{"CODIGO", 3}});
    tabela("ESTRAGADA.DB", {{"X", 3}}, false);
    // The file exists, so it is not reported as absent, but 64 bytes of x are no table and reading
    // it fails. A.DB before it is good, so finding no output shows that nothing is written until
    // the walk has got through.
    pranchelotest::Grava(tabelas.file("dados/ESTRAGADA.DB"), QByteArray(64, 'x'));
    ambiente.dialogos.answerSaveFile(saida("fontes.cpp"));
    BtCriaTabelasAppClick(*c, tbcria, salvar);
    ASSERT_EQ(ambiente.dialogos.shown().size(), 2);
    EXPECT_EQ(ambiente.dialogos.shown()[1].icon, ui::Dialogs::Icon::Error);
    EXPECT_FALSE(ambiente.dialogos.messages().contains("operacao concluida"));
    EXPECT_FALSE(QFileInfo::exists(saida("fontes.cpp")));
    EXPECT_FALSE(QFileInfo::exists(saida("fontes.h")));
}

TEST_F(FontesDoProjeto, ADeclinedReplacementWritesNothingAndSaysSo) {
    tabela("A.DB", {{"CODIGO", 3}});
    pranchelotest::Grava(saida("fontes.cpp"), "meu");
    // Answers are used in the order queued: the file name first, then No to the replacement. Just
    // the .cpp exists, yet the refusal must hold back the .h as well.
    ambiente.dialogos.answerSaveFile(saida("fontes.cpp")).answerNo();
    BtCriaTabelasAppClick(*c, tbcria, salvar);
    EXPECT_EQ(ambiente.dialogos.messages(), QStringList{"nenhum arquivo foi gravado"});
    EXPECT_EQ(pranchelotest::Le(saida("fontes.cpp")), "meu");
    EXPECT_FALSE(QFileInfo::exists(saida("fontes.h")));
}

TEST_F(FontesDoProjeto, ADatabaseWithoutTablesStillGivesTheFrame) {
    ASSERT_TRUE(CriaFontesTabelasApp(*c, tbcria, saida("vazio.cpp")));
    EXPECT_EQ(ambiente.dialogos.messages(), QStringList{"operacao concluida"});
    EXPECT_TRUE(pranchelotest::Le(saida("vazio.h")).contains("typedef enum {\r\n} EnumTabela;\r\n"));
}

TEST_F(FontesDoProjeto, ClassFileHoldsSixOptionLinesAndOneMemberLinePerField) {
    // No table file is made, since this export works from the register rows alone. The kinds
    // exercise the mapping: 1 and 16 give AnsiString, 7 gives double and 23 Variant.
    tabela("Clientes.DB", {{"NOME", 1}, {"VALOR", 7}, {"", 16}, {"GRANDE", 23}}, false);
    ambiente.dialogos.answerSaveFile(saida("classe"));
    BtExportaCriaClasseClick(*c, salvar);
    EXPECT_EQ(pranchelotest::Le(saida("classe.html")),
              "NomeClasse=TInfClientes.DB\r\n"
              "CriaOperadorAtribuicao=0\r\n"
              "CriaOperadorBool=0\r\n"
              "CriaOperadorNot=0\r\n"
              "CriaPassaTStringGrid=0\r\n"
              "CriaPassaTDataSet=0\r\n"
              "$01,public,AnsiString,NOME,,0,0,0\r\n"
              "$01,public,double,VALOR,,0,0,0\r\n"
              "$01,public,AnsiString,,,0,0,0\r\n"
              "$01,public,Variant,GRANDE,,0,0,0\r\n")
        << "a name typed without extension takes html; an empty field name keeps its column";
    EXPECT_EQ(ambiente.dialogos.messages(), QStringList{"exportado para " + saida("classe.html")});
    EXPECT_EQ(ambiente.dialogos.shown().front().filter, kFiltroHtml) << "the dialog runs as it stands";
    EXPECT_TRUE(c->tbcpos.Eof()) << "the fields are walked to the end";
}

TEST_F(FontesDoProjeto, ClassFileOfATableWithoutFieldsAndAnExistingFile) {
    tabela("VAZIA.DB", {}, false);
    pranchelotest::Grava(saida("classe.txt"), "guardado");
    ambiente.dialogos.answerSaveFile(saida("classe.txt")).answerNo();
    BtExportaCriaClasseClick(*c, salvar);
    EXPECT_EQ(ambiente.dialogos.questions(),
              QStringList{QString::fromUtf8("Arquivo %1 Existe. Deseja substituí-lo?").arg(saida("classe.txt"))});
    EXPECT_EQ(pranchelotest::Le(saida("classe.txt")), "guardado");
    EXPECT_TRUE(ambiente.dialogos.messages().isEmpty());

    ambiente.dialogos.clear();
    ambiente.dialogos.answerSaveFile(saida("classe.txt")).answerYes();
    BtExportaCriaClasseClick(*c, salvar);
    EXPECT_EQ(pranchelotest::Le(saida("classe.txt")),
              "NomeClasse=TInfVAZIA.DB\r\nCriaOperadorAtribuicao=0\r\nCriaOperadorBool=0\r\nCriaOperadorNot=0\r\n"
              "CriaPassaTStringGrid=0\r\nCriaPassaTDataSet=0\r\n");

    ambiente.dialogos.clear();
    // With the earlier output gone, a file found after the cancelled run could only be a new one.
    QFile::remove(saida("classe.txt"));
    ambiente.dialogos.answerSaveFile(QString());  // the chooser cancelled
    BtExportaCriaClasseClick(*c, salvar);
    EXPECT_FALSE(QFileInfo::exists(saida("classe.txt")));
    EXPECT_TRUE(ambiente.dialogos.messages().isEmpty());
}

TEST_F(FontesDoProjeto, AClassFileThatCannotBeWrittenIsReportedNotExported) {
    tabela("A.DB", {{"NOME", 1}}, false);
    // A folder already bearing the target's name makes the replacement question come up, and after
    // the Yes it cannot be opened for writing.
    QDir().mkdir(saida("pasta.html"));
    ambiente.dialogos.answerSaveFile(saida("pasta.html")).answerYes();
    BtExportaCriaClasseClick(*c, salvar);
    ASSERT_EQ(ambiente.dialogos.messages().size(), 1);
    EXPECT_EQ(ambiente.dialogos.shown().back().icon, ui::Dialogs::Icon::Error);
    EXPECT_FALSE(ambiente.dialogos.messages().front().startsWith("exportado para"));
    EXPECT_TRUE(QFileInfo(saida("pasta.html")).isDir());
}

}  // namespace
