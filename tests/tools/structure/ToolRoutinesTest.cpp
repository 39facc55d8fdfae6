// The kind-name tables, the doubling of backslashes, the remembered database
// folder, the primary-index test of a desktop table, the shared generator
// texts and the field-information record read from a real catalogue.

#include "PrancheloFixture.h"

#include "fb/Error.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "tools/structure/metadata/TInfCampoTabela.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace pranchelo;

namespace {

TEST(ToolRoutines, KindNamesBothWays) {
    const struct {
        int indice;
        const char* banco;
        const char* objeto;
        const char* associacao;
    } nomes[] = {{0, "paradox", "consulta", "um para um"},
                 {1, "dbase", "tabela", "um para diversos"},
                 {2, "interbase", "", "diversos para um"},
                 {3, "msaccess", "", "diversos para diversos"},
                 {5, "postgree", "", ""},
                 {6, "", "", ""},
                 {-1, "", "", ""}};
    for (const auto& n : nomes) {
        EXPECT_EQ(NomeTipoBancoDados(n.indice), n.banco) << n.indice;
        EXPECT_EQ(NomeTipoObjetoProjeto(n.indice), n.objeto) << n.indice;
        EXPECT_EQ(NomeTipoAssociacao(n.indice), n.associacao) << n.indice;
    }
    const struct {
        const char* nome;
        int codigo;
    } codigos[] = {{"mysql", 4}, {"MySQL", 0}, {"", 0}, {"paradox", 0}, {"postgree", 5}, {" dbase", 0}};
    for (const auto& c : codigos) EXPECT_EQ(CodigoTipoBancoDados(c.nome), c.codigo) << c.nome;
    EXPECT_EQ(CodigoTipoAssociacao("diversos para um"), 2);
    EXPECT_EQ(CodigoTipoObjetoProjeto("tabela"), 1);
}

TEST(ToolRoutines, BackslashesAreDoubledAndTheFolderIsRemembered) {
    const struct {
        const char* texto;
        const char* dobrado;
    } casos[] = {{"C:\\dados\\", "C:\\\\dados\\\\"}, {"\\\\", "\\\\\\\\"}, {"sem barras", "sem barras"}, {"", ""}};
    for (const auto& c : casos) EXPECT_EQ(DuplicaBarras(c.texto), c.dobrado) << c.texto;

    pranchelotest::Ambiente a;
    // No entry: the program folder.
    EXPECT_EQ(LeIniPathDb(), a.programa.path());
    // A drive root kept by the Windows program stands for the home folder.
    ini::IniFile(CaminhoArquivosCfg()).WriteString("PATH", "DB", "C:\\");
    EXPECT_EQ(LeIniPathDb(), QDir::toNativeSeparators(QDir::homePath()));
    // A file at a drive's root leaves the bare drive, which means its root.
    GravaIniPathDb("C:\\clientes.gdb");
    EXPECT_EQ(LeIniPathDb(), QDir::toNativeSeparators(QDir::homePath()));
    GravaIniPathDb("C:\\bases\\clientes.gdb");
    EXPECT_EQ(ini::IniFile(CaminhoArquivosCfg()).ReadString("PATH", "DB", "?"), "C:\\bases");
    GravaIniPathDb("/srv/bases/clientes.gdb");
    EXPECT_EQ(LeIniPathDb(), "/srv/bases");
    // A name without a folder stores an empty value, read back as it is.
    GravaIniPathDb("clientes.gdb");
    EXPECT_EQ(ini::IniFile(CaminhoArquivosCfg()).ReadString("PATH", "DB", "?"), "");
    EXPECT_EQ(LeIniPathDb(), "");
}

TEST(ToolRoutines, AFieldOfTheFirstIndexOfADesktopTable) {
    const std::vector<DefinicaoIndice> indices = {{"CODIGO"}, {"NOME;CIDADE"}};
    EXPECT_TRUE(CampoEhChavePrimaria("COD", indices));
    EXPECT_TRUE(CampoEhChavePrimaria("CODIGO", indices));
    EXPECT_FALSE(CampoEhChavePrimaria("NOME", indices));
    EXPECT_FALSE(CampoEhChavePrimaria("codigo", indices));
    EXPECT_FALSE(CampoEhChavePrimaria("CODIGO", {}));
}

TEST(ToolRoutines, TheGeneratorsSharedTexts) {
    EXPECT_EQ(LinhaSeparadora.size(), 78);
    EXPECT_TRUE(LinhaSeparadora.startsWith("//---"));
    EXPECT_EQ(LinhaSeparadora.count('-'), 76);
    EXPECT_EQ(Recuo, "    ");
    EXPECT_TRUE(NomeFuncaoNaoExcluir.isEmpty());
}

// The workbench's field-information query of a table, as it writes it.
QStringList ConsultaInformacao(const QString& tabela, bool comConjunto = true) {
    QStringList l = {"SELECT", "A.RDB$RELATION_NAME,", "A.RDB$FIELD_NAME,", "C.RDB$TYPE_NAME,", "B.RDB$FIELD_LENGTH,",
                     "B.RDB$FIELD_PRECISION,", "B.RDB$FIELD_SCALE,", "A.RDB$FIELD_SOURCE,", "C.RDB$TYPE,",
                     "A.RDB$FIELD_POSITION,", "A.RDB$UPDATE_FLAG,", "A.RDB$FIELD_ID,", "A.RDB$SYSTEM_FLAG,",
                     "A.RDB$NULL_FLAG,", "B.RDB$FIELD_TYPE,", "B.RDB$FIELD_SUB_TYPE,", "B.RDB$CHARACTER_LENGTH,"};
    if (comConjunto) l << "B.RDB$CHARACTER_SET_ID,";
    l << "C.RDB$SYSTEM_FLAG,"
      << "D.RDB$FIELD_NAME,"
      << "D.RDB$TYPE,"
      << "D.RDB$TYPE_NAME,"
      << "D.RDB$SYSTEM_FLAG"
      << "FROM RDB$RELATION_FIELDS A"
      << "LEFT OUTER JOIN RDB$FIELDS B"
      << "ON( B.RDB$FIELD_NAME = A.RDB$FIELD_SOURCE )"
      << "LEFT OUTER JOIN RDB$TYPES C"
      << "ON( C.RDB$TYPE = B.RDB$FIELD_TYPE AND C.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' )"
      << "LEFT OUTER JOIN RDB$TYPES D"
      << "ON( D.RDB$TYPE = B.RDB$FIELD_SUB_TYPE AND D.RDB$FIELD_NAME = 'RDB$FIELD_SUB_TYPE' )"
      << "WHERE A.RDB$RELATION_NAME = '" + tabela + "'"
      << "ORDER BY A.RDB$FIELD_POSITION";
    return l;
}

TEST(ToolRoutines, TheFieldInformationRecordReadsEachOccurrenceOfARepeatedColumn) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    pranchelotest::CriaBanco(pasta.file("I.GDB"));
    auto db = pranchelotest::Conecta(pasta.file("I.GDB"));
    db->ExecuteImmediate("CREATE TABLE NOTAS (TEXTO BLOB SUB_TYPE 1, EMISSAO DATE)");
    db->DefaultTransaction().Commit();

    TInfCampoTabela vazio;
    QStringList linhas = {"antes"};
    EXPECT_FALSE(vazio.Valido());
    EXPECT_FALSE(vazio.Descreve(linhas));
    EXPECT_TRUE(linhas.isEmpty());

    fb::Query q(*db);
    q.SQL() = ConsultaInformacao("NOTAS");
    q.Open();
    TInfCampoTabela texto;
    ASSERT_TRUE(texto.CarregaDados(q));
    ASSERT_TRUE(texto.Descreve(linhas));
    ASSERT_EQ(linhas.size(), 22);
    EXPECT_EQ(linhas.first().trimmed(), "A_RDB_RELATION_NAME: NOTAS");
    EXPECT_EQ(linhas[1].trimmed(), "A_RDB_FIELD_NAME: TEXTO");
    EXPECT_TRUE(linhas.last().startsWith("D_RDB_SYSTEM_FLAG: ")) << linhas.last();
    // A user column (flag 0) of a blob type (261) of sub-type 1, named by the
    // engine's own type rows (flag 1).
    EXPECT_EQ(texto.Campo(11), "0");
    EXPECT_EQ(texto.Campo(13), "261");
    EXPECT_EQ(texto.Campo(2).trimmed(), "BLOB");
    EXPECT_EQ(texto.Campo(17), "1");
    EXPECT_EQ(texto.Campo(18).trimmed(), "RDB$FIELD_SUB_TYPE");
    EXPECT_EQ(texto.Campo(20).trimmed(), "TEXT");
    EXPECT_EQ(texto.Campo(21), "1");
    EXPECT_TRUE(texto.TextoDescricao().endsWith("\r\n"));

    // A date has no sub-type: the four D fields are empty.
    q.Next();
    TInfCampoTabela data;
    data.CarregaDados(q);
    data.Descreve(linhas);
    ASSERT_EQ(linhas.size(), 22);
    for (int i = 18; i < 22; ++i) EXPECT_EQ(data.Campo(i), "") << TInfCampoTabela::NomeCampo(i).toStdString();
    EXPECT_EQ(linhas[18], "D_RDB_FIELD_NAME: ");
    q.Close();

    // An open result without rows: filled, with 22 empty texts.
    q.SQL() = ConsultaInformacao("NADA");
    q.Open();
    TInfCampoTabela semLinha;
    EXPECT_TRUE(semLinha.CarregaDados(q));
    semLinha.Descreve(linhas);
    EXPECT_EQ(linhas.size(), 22);
    EXPECT_EQ(linhas[0], "A_RDB_RELATION_NAME: ");
    q.Close();

    // Without RDB$CHARACTER_SET_ID the load stops after the 16 fields
    // before it.
    q.SQL() = ConsultaInformacao("NOTAS", false);
    q.Open();
    TInfCampoTabela parcial;
    EXPECT_THROW(parcial.CarregaDados(q), fb::Error);
    EXPECT_TRUE(parcial.Valido());
    EXPECT_EQ(parcial.Campo(13), "261");
    EXPECT_EQ(parcial.Campo(16), "");
    EXPECT_EQ(parcial.Campo(17), "");
}

}  // namespace
