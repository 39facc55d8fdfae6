// A Paradox table and a dBase table as another program leaves them, with
// the formats' own index files beside them and no side file of this
// program: their indexes and key through the structure text, the Firebird
// command text, the migration and the project made from them, or, where a
// file cannot be read, its name in each of those outputs.

#include "IndicesNativosTeste.h"
#include "PdxApoio.h"
#include "PdxDbaseApoio.h"
#include "PrancheloFixture.h"

#include "desktop/Aliases.h"
#include "desktop/Table.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "tools/structure/pdxdbase/ExportaPdx.h"
#include "tools/structure/pdxdbase/MigracaoInterbase.h"
#include "tools/structure/pdxdbase/ProjetoDasTabelas.h"
#include "tools/structure/pdxdbase/TFrPdxDbase.h"
#include "tools/structure/pdxdbase/TextosInterbase.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

using namespace pranchelo;
using desktop::DefCampo;

namespace {

namespace ni = indicesnativos;

// CLIENTES.DB (key Codigo;Item, Nome its third field) with CLIENTES.X03 and
// .Y03 over Nome; PRODUTOS.DBF (COD C 5, DESCR C 20) with PRODUTOS.MDX and
// the tags COD (unique) and DESCRCOD (DESCR+COD). Unreadable: the .X03 and
// the .MDX damaged.
struct ArquivosNativos {
    // The full paths of the two tables; the index files are found beside them by base name, so
    // only the table paths need passing on.
    QString clientes, produtos;
};
// Writes both tables and their index files into pasta and returns the table paths. With legiveis
// false only the contents of CLIENTES.X03 and PRODUTOS.MDX change: the files still exist under the
// same names, so a test meets an index file that is there but cannot be read, not one that is
// absent. CLIENTES.Y03 is written well formed in both cases.
ArquivosNativos EscreveNativas(const QString& pasta, bool legiveis) {
    const QDir dir(pasta);
    ArquivosNativos a{pdxtest::Clientes(pasta), dir.filePath("PRODUTOS.DBF")};
    // The single record matters to the key: COD holds a value in every record, so its unique tag
    // qualifies as the key of PRODUTOS.
    pdxtest::CriaTabela(a.produtos, {DefCampo{"COD", desktop::kString, 5}, DefCampo{"DESCR", desktop::kString, 20}}, {},
                        {pdxtest::Linha{fb::Value(QStringLiteral("A1")), fb::Value(QStringLiteral("Parafuso"))}});
    // This must follow the creation of the tables and come before any reading. A side file left
    // here could supply the indexes itself, and the tests would no longer show that they come from
    // the native files.
    for (const QString& t : {a.clientes, a.produtos}) QFile::remove(desktop::ArquivoIndices(t));
    pranchelotest::Grava(dir.filePath("CLIENTES.X03"),
                         legiveis ? ni::IndiceParadox({"Nome"}, {"Codigo", "Item"}) : QByteArray(200, '\x05'));
    pranchelotest::Grava(dir.filePath("CLIENTES.Y03"), ni::IndiceDoIndiceParadox());
    pranchelotest::Grava(dir.filePath("PRODUTOS.MDX"),
                         legiveis ? ni::Mdx("PRODUTOS", {{"COD", "COD", false, true}, {"DESCRCOD", "DESCR+COD"}})
                                  : QByteArray(1024, '\0'));
    return a;
}

// One environment and one folder of tables per instance. The body of the constructor runs after
// amb and pasta are built, so pasta.path() is usable there. Members are destroyed in reverse
// order, so the folder goes before the environment.
struct Nativas {
    explicit Nativas(bool legiveis) {
        const ArquivosNativos a = EscreveNativas(pasta.path(), legiveis);
        clientes = a.clientes;
        produtos = a.produtos;
    }
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    QString clientes, produtos;
};

const QString kNotaClientes = "índices secundários não lidos (CLIENTES.X03): só o índice primário é listado";
const QString kNotaProdutos = "índices não lidos (PRODUTOS.MDX): nenhum índice é listado";

using pdxtest::Valores;

// Collects the lines under each "Índices da Tabela:" heading, for all the tables in the text, into
// one flat list. The heading turns collecting on and is not kept itself; an empty line or one
// starting with // turns it off until the next heading. Lines are trimmed, so indentation is not
// compared.
QStringList Indices(const QStringList& texto) {
    QStringList out;
    bool dentro = false;
    for (const QString& l : texto) {
        if (l == "Índices da Tabela:") dentro = true;
        else if (l.startsWith("//") || l.isEmpty()) dentro = false;
        else if (dentro) out << l.trimmed();
    }
    return out;
}

}  // namespace

TEST(PdxNativeIndexes, TheStructureTextListsTheNativeIndexesOrNamesTheFileNotRead) {
    {
        // The inner block ends this instance before the damaged one below is built, so two
        // environments never exist at once.
        Nativas n(true);
        // The entries follow the order of the tables passed, with the primary index first. The tag
        // expression DESCR+COD comes out as the field list DESCR;COD, and the unique tag COD is
        // listed as a secondary index like the other.
        EXPECT_EQ(Indices(TextoEstrutura({n.clientes, n.produtos})),
                  (QStringList{"Primário{ campos: Codigo;Item }",
                               "Secundário{ Nome, campos: Nome, Arquivo Índice: CLIENTES.X03 }",
                               "Secundário{ COD, campos: COD, Arquivo Índice: PRODUTOS.MDX }",
                               "Secundário{ DESCRCOD, campos: DESCR;COD, Arquivo Índice: PRODUTOS.MDX }"}));
    }
    Nativas n(false);
    EXPECT_EQ(Indices(TextoEstrutura({n.clientes, n.produtos})),
              (QStringList{"Primário{ campos: Codigo;Item }", kNotaClientes, kNotaProdutos}));
}

// Only PRODUTOS is used, since its key has to be worked out from the tags of the .MDX.
TEST(PdxNativeIndexes, TheCommandTextKeepsTheKeyAndIndexesOrNamesTheFileNotRead) {
    for (const bool legiveis : {true, false}) {
        SCOPED_TRACE(legiveis ? "readable" : "damaged");
        Nativas n(legiveis);
        desktop::Table t;
        t.setTableName(n.produtos);
        t.Open();
        const QString texto = CriaComandosInterbase(t, OpcoesTextoInterbase{}).join('\n');
        // COD C 5 becomes VARCHAR ( 5 ) and, being the key, NOT NULL. The tag DESCRCOD gives the
        // index name PRODUTOS_DESCRCOD, the table's name and the tag's joined by an underscore,
        // over DESCR,COD.
        const QStringList tem = legiveis ? QStringList{"\"COD\" VARCHAR ( 5 ) NOT NULL",
                                                       "ALTER TABLE \"PRODUTOS\" ADD PRIMARY KEY ( COD )",
                                                       "CREATE INDEX \"PRODUTOS_DESCRCOD\" ON \"PRODUTOS\" ( DESCR,COD );"}
                                         : QStringList{"/* " + kNotaProdutos + " */"};
        for (const QString& s : tem) EXPECT_TRUE(texto.contains(s)) << s.toStdString() << "\n" << texto.toStdString();
        // Without a readable .MDX nothing tells which field is the key, so the text must not
        // declare one.
        if (!legiveis) EXPECT_FALSE(texto.contains("PRIMARY KEY")) << texto.toStdString();
    }
}

TEST(PdxNativeIndexes, TheMigrationCreatesTheNativeIndexesOrNamesTheFileNotRead) {
    for (const bool legiveis : {true, false}) {
        SCOPED_TRACE(legiveis ? "readable" : "damaged");
        Nativas n(legiveis);
        const QString banco = n.pasta.file("novo.fdb");
        fb::Database db;
        CriaBancoInterbase(db, banco, "x");
        ConectaBancoInterbase(db, banco, "x");
        // The last argument is false, so no records are carried over: PRODUTOS has one record, yet
        // its line below reports 0.
        const ResumoMigracao r = CriaTabelasInterbase(db, {n.clientes, n.produtos}, false);
        // An index file that cannot be read is a note and not a failure, so the migration must
        // count as complete in both passes. The queries below need the created tables, hence the
        // assertion that stops the test.
        ASSERT_TRUE(r.Completa()) << r.Linhas().join(" / ").toStdString();
        // Index names come out in upper case, Nome giving CLIENTES_NOME. The key tag COD still
        // gets an index of its own, while the Paradox key Codigo;Item adds no name to this list.
        const QStringList indices = legiveis ? QStringList{"CLIENTES_NOME", "PRODUTOS_COD", "PRODUTOS_DESCRCOD"} : QStringList();
        EXPECT_EQ(Valores(db, "select trim(rdb$index_name) from rdb$indices where rdb$system_flag = 0 order by 1"), indices);
        // Firebird stores 1 in rdb$null_flag for a NOT NULL column and null otherwise, which
        // Valores shows as <null>. The flag therefore tells whether COD was taken as the key.
        EXPECT_EQ(Valores(db, "select f.rdb$null_flag from rdb$relation_fields f where f.rdb$relation_name = 'PRODUTOS' "
                              "and f.rdb$field_name = 'COD'"),
                  QStringList{legiveis ? "1" : "<null>"})
            << "the first tag's fields are the key";
        const QStringList linhas = legiveis ? QStringList{"CLIENTES: criada, 0 registro(s)", "PRODUTOS: criada, 0 registro(s)"}
                                            : QStringList{"CLIENTES: criada, 0 registro(s); " + kNotaClientes,
                                                          "PRODUTOS: criada, 0 registro(s); " + kNotaProdutos};
        EXPECT_EQ(r.Linhas(), linhas);
        // The last report recorded by the environment must carry the same lines as the returned
        // summary.
        EXPECT_EQ(n.amb.relatos.back().linhas, r.Linhas());
        db.Close();
    }
}

TEST(PdxNativeIndexes, TheProjectTakesTheNativeIndexesOrNamesTheFileNotRead) {
    for (const bool legiveis : {true, false}) {
        SCOPED_TRACE(legiveis ? "readable" : "damaged");
        Nativas n(legiveis);
        // IniArquivos is a global that this test owns for one pass. It is set before the project
        // calls and deleted and cleared at the end; the checks in between are EXPECT, not ASSERT,
        // so a failed one does not skip that cleanup.
        IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
        GaranteRegistroProjetos();
        const ExportacaoProjeto r =
            ExportaProjeto("P", BancoDoProjeto{"estoque", "1", "", "", ""}, {n.clientes, n.produtos});
        // Both tables are exported even when their index files are damaged; the loss shows only in
        // the warnings.
        EXPECT_EQ(r.exportadas, (QStringList{n.clientes, n.produtos}));
        const QStringList avisos =
            legiveis ? QStringList() : QStringList{n.clientes + ": " + kNotaClientes, n.produtos + ": " + kNotaProdutos};
        EXPECT_EQ(r.avisos, avisos);
        desktop::Table x;
        x.setDatabaseName(kAliasPranchelo);
        x.setTableName("indicesSecundarios.DB");
        x.Open();
        QStringList linhas;
        for (x.First(); !x.Eof(); x.Next())
            linhas << x.FieldByName("CodigoTabela").AsString() + "|" + x.FieldByName("NomeIndice").AsString() + "|" +
                          x.FieldByName("Campos").AsString();
        x.Close();
        // The table codes follow the order of the export, 1 for CLIENTES and 2 for PRODUTOS. The
        // primary index of CLIENTES has no row here, so the damaged pass expects none at all.
        const QStringList esperadas =
            legiveis ? QStringList{"1|Nome|Nome", "2|COD|COD", "2|DESCRCOD|DESCR;COD"} : QStringList();
        EXPECT_EQ(linhas, esperadas);
        delete IniArquivos;
        IniArquivos = nullptr;
        // Removed after the table is closed, so that the next pass does not start with an alias
        // left from this one.
        desktop::Aliases::Remove(kAliasPranchelo);
    }
}

TEST(PdxNativeIndexes, TheWindowsIndexPageAndRecreationTextShowTheNativeIndexesOrTheFileNotRead) {
    for (const bool legiveis : {true, false}) {
        SCOPED_TRACE(legiveis ? "readable" : "damaged");
        pranchelotest::FerramentaPdx t;
        const ArquivosNativos a = EscreveNativas(t.pasta.path(), legiveis);
        // The answer has to be queued before the click, because the button's handler asks for the
        // file while click() is still running.
        t.dialogos.answerOpenFiles({a.clientes});
        t.j->BtAbreArquivo->click();
        ASSERT_TRUE(t.j->Table1.Active()) << t.dialogos.messages().join(" / ").toStdString();
        const QStringList pagina = pranchelotest::Itens(t.j->LBoxIndices);
        const QStringList texto = pranchelotest::Itens(t.j->ListBox1);
        if (legiveis) {
            // The page shows an index as name, colon and fields, and gives the .X03 file as its
            // origin.
            EXPECT_TRUE(pagina.contains("Nome: Nome") && pagina.contains("Origem: " + t.Arquivo("CLIENTES.X03")))
                << pagina.join(" / ").toStdString();
            EXPECT_TRUE(texto.contains("    TbCria->AddIndex( \"Nome\", \"Nome\", aa );")) << texto.join("\n").toStdString();
            EXPECT_TRUE(texto.filter("não lidos").isEmpty());
        } else {
            // The note is the last item of the page, after whatever could still be listed.
            EXPECT_EQ(pagina.last(), kNotaClientes);
            // The recreation text is C++ source, so the note goes in as an indented comment line.
            EXPECT_TRUE(texto.contains("    // " + kNotaClientes)) << texto.join("\n").toStdString();
        }
    }
}

// A dBase table's key is a tag its .MDX marks unique whose fields hold a
// value in every record; any other tag is a plain index. PESSOAS: the first
// tag NOME is not unique and NOME is blank in one of three records, the tag
// COD after it is unique. SEMCHAVE: its one tag is unique but over the
// blank field. The migration, the command text, the project made from the
// tables and the register's import all take the same key.
TEST(PdxNativeIndexes, ADbaseKeyIsAUniqueTagWithNoBlankAndTheOtherTagsArePlainIndexes) {
    namespace ni = indicesnativos;
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString pessoas = pasta.file("PESSOAS.DBF"), semChave = pasta.file("SEMCHAVE.DBF");
    for (const QString& t : {pessoas, semChave}) {
        // The second record has no NOME, which is what rules that field out as a key in both
        // tables. COD is filled in all three.
        pdxtest::CriaTabela(t, {DefCampo{"COD", desktop::kFloat, 6}, DefCampo{"NOME", desktop::kString, 20}}, {},
                            {pdxtest::Linha{fb::Value(fb::Decimal{1, 0}), fb::Value(QStringLiteral("Ana"))},
                             pdxtest::Linha{fb::Value(fb::Decimal{2, 0}), fb::Value()},
                             pdxtest::Linha{fb::Value(fb::Decimal{3, 0}), fb::Value(QStringLiteral("Caio"))}});
        QFile::remove(desktop::ArquivoIndices(t));
    }
    // The fourth value in a tag's braces marks it unique. In PESSOAS the key must come from the
    // second tag, so taking the first one blindly would fail here.
    pranchelotest::Grava(pasta.file("PESSOAS.MDX"), ni::Mdx("PESSOAS", {{"NOME", "NOME"}, {"COD", "COD", false, true}}));
    // Unique alone is not enough: NOME is blank in record 2, so SEMCHAVE ends with no key, and no
    // tag covers COD.
    pranchelotest::Grava(pasta.file("SEMCHAVE.MDX"), ni::Mdx("SEMCHAVE", {{"NOME", "NOME", false, true}}));

    // The migration takes every record; only the key's field is NOT NULL.
    const QString banco = pasta.file("novo.fdb");
    fb::Database db;
    CriaBancoInterbase(db, banco, "x");
    ConectaBancoInterbase(db, banco, "x");
    // Here the last argument is true and the records are carried over. Had NOME been made NOT
    // NULL, Firebird would refuse record 2 and the counts would not reach 3.
    const ResumoMigracao r = CriaTabelasInterbase(db, {pessoas, semChave}, true);
    EXPECT_EQ(r.Linhas(), (QStringList{"PESSOAS: criada, 3 registro(s)", "SEMCHAVE: criada, 3 registro(s)"}));
    EXPECT_EQ(Valores(db, "select trim(f.rdb$relation_name) || '.' || trim(f.rdb$field_name), f.rdb$null_flag "
                          "from rdb$relation_fields f join rdb$relations r on r.rdb$relation_name = f.rdb$relation_name "
                          "where r.rdb$system_flag = 0 order by 1"),
              (QStringList{"PESSOAS.COD|1", "PESSOAS.NOME|<null>", "SEMCHAVE.COD|<null>", "SEMCHAVE.NOME|<null>"}));
    // Being the key or not does not change which indexes are created: each of the three tags gives
    // one.
    EXPECT_EQ(Valores(db, "select trim(rdb$index_name) from rdb$indices where rdb$system_flag = 0 order by 1"),
              (QStringList{"PESSOAS_COD", "PESSOAS_NOME", "SEMCHAVE_NOME"}));
    // count(NOME) skips nulls, so 3|2 shows that the blank arrived as NULL and not as an empty
    // string.
    EXPECT_EQ(Valores(db, "select count(*), count(NOME) from PESSOAS"), QStringList{"3|2"});
    db.Close();

    // The command text: the key from the unique tag, none without one.
    const auto comandos = [](const QString& arquivo) {
        // Each call opens its own table object, so nothing read for PESSOAS carries over to
        // SEMCHAVE.
        desktop::Table t;
        t.setTableName(arquivo);
        t.Open();
        return CriaComandosInterbase(t, OpcoesTextoInterbase{}).join('\n');
    };
    const QString textoPessoas = comandos(pessoas), textoSemChave = comandos(semChave);
    EXPECT_TRUE(textoPessoas.contains("\"COD\" INTEGER NOT NULL")) << textoPessoas.toStdString();
    EXPECT_FALSE(textoPessoas.contains("\"NOME\" VARCHAR ( 20 ) NOT NULL")) << textoPessoas.toStdString();
    EXPECT_TRUE(textoPessoas.contains("ALTER TABLE \"PESSOAS\" ADD PRIMARY KEY ( COD )")) << textoPessoas.toStdString();
    EXPECT_TRUE(textoPessoas.contains("CREATE INDEX \"PESSOAS_NOME\" ON \"PESSOAS\" ( NOME );")) << textoPessoas.toStdString();
    // No field of SEMCHAVE may be NOT NULL, so the whole text is searched and not just one
    // column's line.
    EXPECT_FALSE(textoSemChave.contains("NOT NULL")) << textoSemChave.toStdString();
    EXPECT_FALSE(textoSemChave.contains("PRIMARY KEY")) << textoSemChave.toStdString();

    // The project made from the tables flags the key's field alone.
    IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
    GaranteRegistroProjetos();
    const ExportacaoProjeto e = ExportaProjeto("P", BancoDoProjeto{"pessoas", "1", "", "", ""}, {pessoas, semChave});
    EXPECT_EQ(e.exportadas, (QStringList{pessoas, semChave}));
    desktop::Table campos;
    campos.setDatabaseName(kAliasPranchelo);
    campos.setTableName("campos.DB");
    campos.Open();
    QStringList linhas;
    for (campos.First(); !campos.Eof(); campos.Next())
        linhas << campos.FieldByName("CodigoTabela").AsString() + "|" + campos.FieldByName("NomeCampo").AsString() + "|" +
                      campos.FieldByName("ChavePrimaria").AsString();
    campos.Close();
    // ChavePrimaria reads True for the key field and empty for the others. Table 2, SEMCHAVE, has
    // no field flagged, in line with the null flags found in the migrated database.
    EXPECT_EQ(linhas, (QStringList{"1|COD|True", "1|NOME|", "2|COD|", "2|NOME|"}));
    delete IniArquivos;
    IniArquivos = nullptr;
    desktop::Aliases::Remove(kAliasPranchelo);
}
