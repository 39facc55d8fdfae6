/*
 * Builds small projects in the register tables and checks the HTML page made from them, first as
 * text and then as a file written by the export. The fixture puts a settings object in the global
 * IniArquivos before a test body opens its ConjuntosProjeto. A test adds rows through those sets,
 * returns to the project row and passes the sets with a TDMBuscas to the page or the export.
 * Dialog answers are queued in ambiente before the call that consumes them.
 */
#include "PrancheloFixture.h"

#include "common/Rotinasgerais.h"
#include "desktop/Aliases.h"
#include "ini/IniFile.h"
#include "tools/structure/projects/ConjuntosProjeto.h"
#include "tools/structure/projects/PaginaProjeto.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace pranchelo;

namespace {

class PaginaDoProjeto : public ::testing::Test {
protected:
    void SetUp() override { IniArquivos = new ini::IniFile(CaminhoArquivosCfg()); }
    void TearDown() override {
        // IniArquivos and the alias are reached without the fixture object, so they would outlive
        // it; the null keeps later code from using the deleted settings.
        delete IniArquivos;
        IniArquivos = nullptr;
        desktop::Aliases::Remove(kAliasPranchelo);
    }
    static int novo(desktop::Table& t, const std::vector<std::pair<const char*, fb::Value>>& valores) {
        t.Append();
        for (const auto& [campo, valor] : valores) t.FieldByName(campo).setValue(valor);
        t.Post();
        // The key is given at Post, so Codigo can be read only after it.
        return t.FieldByName("Codigo").AsInteger();
    }
    static fb::Value s(const char* t) { return fb::Value(QString::fromUtf8(t)); }
    static fb::Value i(int v) { return fb::Value(int64_t(v)); }
    // As a member it is built before SetUp and destroyed after TearDown, so its folder is there
    // for the whole life of the settings object.
    pranchelotest::Ambiente ambiente;
};

// One principle, one characteristic, a database with a table of two fields
// (one a foreign key), a database without tables, an association, a query
// with "a < b" and a report: the page equals the one written out by hand.
TEST_F(PaginaDoProjeto, SmallProjectGivesThePageByteForByte) {
    ConjuntosProjeto c;
    novo(c.tbproj, {{"Nome", s("Estoque")}, {"DataConstituicao", fb::Value(QDate(2024, 2, 1))}});
    novo(c.tbprinc, {{"Descricao", s("Simples")}});
    novo(c.tbcarac, {{"Descricao", s("Rápido & leve")}});
    novo(c.tbbdados, {{"Nome", s("Principal")}, {"Tipo", i(0)}, {"Diretorio", s("dados")}, {"DiretorioRaiz", s("C:\\sis")},
                      {"NomeAlias", s("ESTQ")}, {"Objetivo", s("guardar")}});
    // Neither this row nor the fields below name their owner: they belong to the master row
    // current when they are posted. Moving these lines after the database "Vazio" would put the
    // table there instead.
    novo(c.tbtabs, {{"NomeTabela", s("ITENS.DB")}, {"Objetivo", s("itens")}});
    const int codigo = novo(c.tbcpos, {{"NomeCampo", s("CODIGO")}, {"Tipo", i(3)}, {"Tamanho", i(4)},
                                       {"Requerido", fb::Value(true)}, {"ChavePrimaria", fb::Value(true)},
                                       {"Exibivel", fb::Value(true)}, {"Editavel", fb::Value(true)}});
    const int grupo = novo(c.tbcpos, {{"NomeCampo", s("GRUPO")}, {"Tipo", i(1)}, {"Tamanho", i(10)},
                                      {"Requerido", fb::Value(false)}, {"ChavePrimaria", fb::Value(false)},
                                      {"Exibivel", fb::Value(true)}, {"Editavel", fb::Value(false)}});
    novo(c.tbbdados, {{"Nome", s("Vazio")}, {"Tipo", i(4)}});
    // CodigoCampo1 is the referring side, so GRUPO becomes the foreign key and CODIGO the field
    // referred to. The 2 counts from zero in the list of association kinds and means "diversos
    // para um".
    novo(c.tbassoc, {{"CodigoCampo1", i(grupo)}, {"CodigoCampo2", i(codigo)}, {"TipoAssociacao", i(2)},
                     {"Integridade", fb::Value(true)}});
    novo(c.tbcons, {{"NomeConsulta", s("Baratos")}, {"SQL", s("select * from ITENS\r\nwhere a < b")}});
    novo(c.tbrel, {{"NomeRelatorio", s("Lista")}, {"OrigemDados", i(1)}, {"NomeOrigem", s("ITENS.DB")}});
    c.tbproj.First();

    TDMBuscas buscas;
    PaginaProjeto pagina(c, buscas);
    const QString arquivo = ambiente.programa.file("projeto.html");
    Rotinasgerais::GravaTextoInteiro(arquivo, pagina.Texto());
    const QByteArray esperado = pranchelotest::Le(testsupport::fixturePath("structure/pagina_projeto.html"));
    // An empty expected page would compare equal to an empty output, so the test stops here first.
    ASSERT_FALSE(esperado.isEmpty());
    EXPECT_EQ(pranchelotest::Le(arquivo), esperado);
    // Building the page walks the databases, "Principal" and then "Vazio", and does not restore
    // the row. A caller that needs a certain database must locate it again.
    EXPECT_EQ(c.tbbdados.FieldByName("Nome").AsString(), "Vazio") << "left on the last row walked";
}

TEST_F(PaginaDoProjeto, ProjectWithoutDetailsGivesHeadNameDateAndFooter) {
    ConjuntosProjeto c;
    // DataConstituicao is not set, and the null date must come out as an empty bold element, just
    // like the empty name.
    novo(c.tbproj, {{"Nome", s("")}});
    c.tbproj.First();
    TDMBuscas buscas;
    PaginaProjeto pagina(c, buscas);
    EXPECT_EQ(pagina.Texto(),
              QString::fromUtf8("<html>\r\n<head>\r\n<title>projeto de sistema</title>\r\n</head><body><a name='inicio'></a>"
                                "<p>Nome do Projeto: <b></b>\r\n<p>Data de Concepção: <b></b>\r\n"
                                "<p align='center'>Todo sonho é inspiração DIVINA"
                                "<p align='center'><a href='#inicio'>Topo da Página</a></body>"));
    // Only the empty text gets the filler; a single blank is passed through unchanged.
    EXPECT_EQ(PaginaProjeto::TextoHtml(""), "&nbsp;");
    EXPECT_EQ(PaginaProjeto::TextoHtml(" "), " ");
    // No field row has this key, and the lookup answers with an empty name.
    EXPECT_EQ(pagina.NomeTabelaCampo(12345), "");
}

TEST_F(PaginaDoProjeto, ExportAsksForTheFileWritesItAndHandsItOnWhenAsked) {
    ConjuntosProjeto c;
    novo(c.tbproj, {{"Nome", s("Estoque")}});
    c.tbproj.First();
    TDMBuscas buscas;
    QStringList abertos;
    // The call returns the opener it replaces, kept here to be put back at the end.
    const auto anterior = Rotinasgerais::DefineAbridorArquivo([&](const QString& p) { abertos << p; });
    ExportaPaginaProjeto exporta;

    // An empty file name is how the dialog reports a cancel.
    ambiente.dialogos.answerSaveFile("");
    EXPECT_FALSE(exporta.Executa(c, buscas)) << "cancelled";
    EXPECT_TRUE(QDir(ambiente.programa.path()).entryList({"*.html"}).isEmpty()) << "nothing written";
    EXPECT_EQ(exporta.PastaInicial, Rotinasgerais::DiretorioAplicacao());

    const QString arquivo = ambiente.programa.file("doc");
    // The Yes answers the question whether to open the page. No file of that name exists yet, so
    // nothing is asked about replacing.
    ambiente.dialogos.answerSaveFile(arquivo).answerYes();
    EXPECT_TRUE(exporta.Executa(c, buscas));
    EXPECT_EQ(abertos, QStringList{arquivo + ".html"}) << "html by default";
    EXPECT_TRUE(pranchelotest::Le(arquivo + ".html").startsWith("<html>\r\n"));
    EXPECT_TRUE(pranchelotest::Le(arquivo + ".html").endsWith("</body>"));

    ambiente.dialogos.answerSaveFile(arquivo + ".htm").answerNo();
    EXPECT_TRUE(exporta.Executa(c, buscas));
    EXPECT_EQ(abertos.size(), 1) << "No opens nothing";

    // "doc" again: the page it writes, doc.html, is there and is asked
    // about; No leaves its bytes, Yes replaces them.
    pranchelotest::Grava(arquivo + ".html", "antigo");
    // This No goes to the replace question. Executa then returns false before it writes or offers
    // to open anything.
    ambiente.dialogos.answerSaveFile(arquivo).answerNo();
    EXPECT_FALSE(exporta.Executa(c, buscas));
    EXPECT_EQ(ambiente.dialogos.questions().last(), "Arquivo " + arquivo + ".html Existe. Deseja substituí-lo?");
    EXPECT_EQ(pranchelotest::Le(arquivo + ".html"), "antigo");
    EXPECT_FALSE(QFileInfo::exists(arquivo)) << "nothing under the name as typed";
    // The order of the answers matters: Yes replaces the file, No declines to open it.
    ambiente.dialogos.answerSaveFile(arquivo).answerYes().answerNo();
    EXPECT_TRUE(exporta.Executa(c, buscas));
    EXPECT_TRUE(pranchelotest::Le(arquivo + ".html").startsWith("<html>\r\n"));
    EXPECT_EQ(abertos.size(), 1);
    // A question that was not asked would leave its answer in the queue.
    EXPECT_EQ(ambiente.dialogos.pendingAnswers(), 0);
    // The opener set above holds a reference to the local abertos, so it must be gone before this
    // scope ends.
    Rotinasgerais::DefineAbridorArquivo(anterior);
}

}  // namespace
