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
    QString clientes, produtos;
};
ArquivosNativos EscreveNativas(const QString& pasta, bool legiveis) {
    const QDir dir(pasta);
    ArquivosNativos a{pdxtest::Clientes(pasta), dir.filePath("PRODUTOS.DBF")};
    pdxtest::CriaTabela(a.produtos, {DefCampo{"COD", desktop::kString, 5}, DefCampo{"DESCR", desktop::kString, 20}}, {},
                        {pdxtest::Linha{fb::Value(QStringLiteral("A1")), fb::Value(QStringLiteral("Parafuso"))}});
    for (const QString& t : {a.clientes, a.produtos}) QFile::remove(desktop::ArquivoIndices(t));
    pranchelotest::Grava(dir.filePath("CLIENTES.X03"),
                         legiveis ? ni::IndiceParadox({"Nome"}, {"Codigo", "Item"}) : QByteArray(200, '\x05'));
    pranchelotest::Grava(dir.filePath("CLIENTES.Y03"), ni::IndiceDoIndiceParadox());
    pranchelotest::Grava(dir.filePath("PRODUTOS.MDX"),
                         legiveis ? ni::Mdx("PRODUTOS", {{"COD", "COD", false, true}, {"DESCRCOD", "DESCR+COD"}})
                                  : QByteArray(1024, '\0'));
    return a;
}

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
        Nativas n(true);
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

TEST(PdxNativeIndexes, TheCommandTextKeepsTheKeyAndIndexesOrNamesTheFileNotRead) {
    for (const bool legiveis : {true, false}) {
        SCOPED_TRACE(legiveis ? "readable" : "damaged");
        Nativas n(legiveis);
        desktop::Table t;
        t.setTableName(n.produtos);
        t.Open();
        const QString texto = CriaComandosInterbase(t, OpcoesTextoInterbase{}).join('\n');
        const QStringList tem = legiveis ? QStringList{"\"COD\" VARCHAR ( 5 ) NOT NULL",
                                                       "ALTER TABLE \"PRODUTOS\" ADD PRIMARY KEY ( COD )",
                                                       "CREATE INDEX \"PRODUTOS_DESCRCOD\" ON \"PRODUTOS\" ( DESCR,COD );"}
                                         : QStringList{"/* " + kNotaProdutos + " */"};
        for (const QString& s : tem) EXPECT_TRUE(texto.contains(s)) << s.toStdString() << "\n" << texto.toStdString();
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
        const ResumoMigracao r = CriaTabelasInterbase(db, {n.clientes, n.produtos}, false);
        ASSERT_TRUE(r.Completa()) << r.Linhas().join(" / ").toStdString();
        const QStringList indices = legiveis ? QStringList{"CLIENTES_NOME", "PRODUTOS_COD", "PRODUTOS_DESCRCOD"} : QStringList();
        EXPECT_EQ(Valores(db, "select trim(rdb$index_name) from rdb$indices where rdb$system_flag = 0 order by 1"), indices);
        EXPECT_EQ(Valores(db, "select f.rdb$null_flag from rdb$relation_fields f where f.rdb$relation_name = 'PRODUTOS' "
                              "and f.rdb$field_name = 'COD'"),
                  QStringList{legiveis ? "1" : "<null>"})
            << "the first tag's fields are the key";
        const QStringList linhas = legiveis ? QStringList{"CLIENTES: criada, 0 registro(s)", "PRODUTOS: criada, 0 registro(s)"}
                                            : QStringList{"CLIENTES: criada, 0 registro(s); " + kNotaClientes,
                                                          "PRODUTOS: criada, 0 registro(s); " + kNotaProdutos};
        EXPECT_EQ(r.Linhas(), linhas);
        EXPECT_EQ(n.amb.relatos.back().linhas, r.Linhas());
        db.Close();
    }
}

TEST(PdxNativeIndexes, TheProjectTakesTheNativeIndexesOrNamesTheFileNotRead) {
    for (const bool legiveis : {true, false}) {
        SCOPED_TRACE(legiveis ? "readable" : "damaged");
        Nativas n(legiveis);
        IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
        GaranteRegistroProjetos();
        const ExportacaoProjeto r =
            ExportaProjeto("P", BancoDoProjeto{"estoque", "1", "", "", ""}, {n.clientes, n.produtos});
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
        const QStringList esperadas =
            legiveis ? QStringList{"1|Nome|Nome", "2|COD|COD", "2|DESCRCOD|DESCR;COD"} : QStringList();
        EXPECT_EQ(linhas, esperadas);
        delete IniArquivos;
        IniArquivos = nullptr;
        desktop::Aliases::Remove(kAliasPranchelo);
    }
}

TEST(PdxNativeIndexes, TheWindowsIndexPageAndRecreationTextShowTheNativeIndexesOrTheFileNotRead) {
    for (const bool legiveis : {true, false}) {
        SCOPED_TRACE(legiveis ? "readable" : "damaged");
        pranchelotest::FerramentaPdx t;
        const ArquivosNativos a = EscreveNativas(t.pasta.path(), legiveis);
        t.dialogos.answerOpenFiles({a.clientes});
        t.j->BtAbreArquivo->click();
        ASSERT_TRUE(t.j->Table1.Active()) << t.dialogos.messages().join(" / ").toStdString();
        const QStringList pagina = pranchelotest::Itens(t.j->LBoxIndices);
        const QStringList texto = pranchelotest::Itens(t.j->ListBox1);
        if (legiveis) {
            EXPECT_TRUE(pagina.contains("Nome: Nome") && pagina.contains("Origem: " + t.Arquivo("CLIENTES.X03")))
                << pagina.join(" / ").toStdString();
            EXPECT_TRUE(texto.contains("    TbCria->AddIndex( \"Nome\", \"Nome\", aa );")) << texto.join("\n").toStdString();
            EXPECT_TRUE(texto.filter("não lidos").isEmpty());
        } else {
            EXPECT_EQ(pagina.last(), kNotaClientes);
            EXPECT_TRUE(texto.contains("    // " + kNotaClientes)) << texto.join("\n").toStdString();
        }
    }
}
