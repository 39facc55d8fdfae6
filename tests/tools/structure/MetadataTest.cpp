// The metadata library on databases made by the tests: the type text and
// client kind of each kind of column, domains recreated from their texts,
// the structure of tables with keys and indexes and the texts written from
// it, the catalogue queries, the secondary-index list and the key routines.

#include "PrancheloFixture.h"

#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "tools/structure/metadata/EstruturaTabela.h"
#include "tools/structure/metadata/IndicesSecundarios.h"
#include "tools/structure/metadata/MontaSqlMetadados.h"
#include "tools/structure/metadata/RotinasChaves.h"
#include "tools/structure/metadata/TiposCampo.h"

#include <gtest/gtest.h>

#include <QTableWidget>

using namespace pranchelo;

namespace {

// A fresh database file of the test's own, and statements run on it.
struct Banco : pranchelotest::Ambiente {
    explicit Banco(const char* nome = "T.GDB") : caminho(pasta.file(nome)) {
        pranchelotest::CriaBanco(caminho);
        db = pranchelotest::Conecta(caminho);
    }
    // Every statement is committed before the next one runs, because Firebird makes new objects
    // fully usable at commit. The foreign key of ITENS, for example, needs GRUPOS to be in place
    // already.
    void Executa(std::initializer_list<const char*> comandos) {
        for (const char* sql : comandos) {
            db->ExecuteImmediate(sql);
            db->DefaultTransaction().Commit();
        }
    }
    // The order of these three members matters. The folder has to exist before caminho is built
    // from it, and as members are destroyed in reverse, the connection closes before the folder
    // that holds its file goes away.
    testsupport::TempFolder pasta;
    QString caminho;
    std::unique_ptr<fb::Database> db;
};

// Groups keyed by CODIGO; items keyed by NUMERO then EMPRESA, referring to a
// group, with a two-field index; lots referring to an item by both fields.
struct Estrutura : Banco {
    // The tables are made in the order of their references: groups, items, lots. ITENS declares
    // EMPRESA before NUMERO but keys them the other way round, so a reader that followed column
    // order instead of key order would be caught.
    Estrutura() {
        Executa({"CREATE TABLE GRUPOS (CODIGO INTEGER NOT NULL, NOME VARCHAR(30), PRIMARY KEY (CODIGO))",
                 "CREATE TABLE ITENS (EMPRESA INTEGER NOT NULL, NUMERO INTEGER NOT NULL, COD_GR INTEGER, "
                 "DESCRICAO VARCHAR(40), PRIMARY KEY (NUMERO, EMPRESA), "
                 "CONSTRAINT FK_ITENS_GR FOREIGN KEY (COD_GR) REFERENCES GRUPOS (CODIGO))",
                 "CREATE INDEX IX_ITENS_DESC ON ITENS (DESCRICAO, COD_GR)",
                 "CREATE TABLE LOTES (ID INTEGER NOT NULL, EMPRESA INTEGER, NUMERO INTEGER, "
                 "CONSTRAINT UQ_LOTES UNIQUE (ID), "
                 "CONSTRAINT FK_LOTES_ITENS FOREIGN KEY (NUMERO, EMPRESA) REFERENCES ITENS (NUMERO, EMPRESA))",
                 "CREATE INDEX IX_LOTES ON LOTES (NUMERO, ID, EMPRESA)"});
    }
    // The name the engine gave the groups' primary-key index.
    QString IndiceDosGrupos() {
        // The key of GRUPOS was declared without a name, so its index name is the engine's choice
        // and is read from the catalogue instead of being written into the test. TRIM removes the
        // blank padding of the catalogue's fixed-length names.
        fb::Query q(*db);
        q.setSql("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = 'GRUPOS' "
                 "AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'");
        q.Open();
        return q.Fields(0).AsString();
    }
    // Loading appends to what the structure already holds, hence Limpa first. The query serves the
    // load alone; the structure that comes back no longer needs it.
    TEstrubTabIb Le(const QString& tabela) {
        fb::Query qr(*db);
        TEstrubTabIb e;
        e.Limpa();
        e.ObtemEstruturaTabelaIb(qr, tabela);
        return e;
    }
};

// Runs the call and gives back the text of the error it raised, so that a test can compare
// messages directly. When nothing is raised the result is "no error", which then appears in the
// failed comparison. Exceptions of other types pass through to the test framework.
template <class F>
QString Erro(F f) {
    try {
        f();
    } catch (const ErroRotinas& e) {
        return e.message();
    } catch (const fb::Error& e) {
        return e.message();
    }
    return "no error";
}

TEST(Metadata, EachKindOfColumnHasItsTypeTextAndClientKind) {
    Banco b;
    b.Executa({"CREATE TABLE TIPOS (I INTEGER NOT NULL, D DATE, T TIME, TS TIMESTAMP, DP DOUBLE PRECISION, "
               "F FLOAT, N16 NUMERIC(16,2), N84 NUMERIC(8,4), N42 NUMERIC(4,2), V VARCHAR(20), C CHAR(3), "
               "B BIGINT, S SMALLINT, BT BLOB SUB_TYPE 1, BB BLOB SUB_TYPE 0)"});
    const struct {
        const char* coluna;
        const char* tipo;
        int cliente;
        // The meaning of this number depends on the type: the length for character columns (20 for
        // VARCHAR(20)), the scale for numeric ones (2 for NUMERIC(16,2)), and 0 for the rest.
        int tamanho;
    } esperado[] = {
        {"I", "INTEGER NOT NULL", ftInteger, 0},
        {"D", "DATE", ftDate, 0},
        {"T", "TIME", ftTime, 0},
        {"TS", "TIMESTAMP", ftDateTime, 0},
        {"DP", "DOUBLE PRECISION", ftFloat, 0},
        {"F", "FLOAT", ftFloat, 0},
        {"N16", "NUMERIC( 16, 2 )", ftBCD, 2},
        // Kept in a 32-bit integer (8) and a 16-bit one (7): still numeric.
        {"N84", "NUMERIC( 8, 4 )", ftBCD, 4},
        {"N42", "NUMERIC( 4, 2 )", ftBCD, 2},
        {"V", "VARCHAR( 20 )", ftString, 20},
        {"C", "CHAR( 3 )", ftString, 3},
        {"B", "BIGINT", ftLargeint, 0},
        {"S", "SMALLINT", ftSmallint, 0},
        {"BT", "BLOB SUB_TYPE 1 SEGMENT SIZE 60", ftMemo, 0},
        {"BB", "BLOB SUB_TYPE 0 SEGMENT SIZE 80", ftBlob, 0},
    };
    const TEstrubTabIb e = [&] {
        fb::Query qr(*b.db);
        TEstrubTabIb s;
        s.ObtemEstruturaTabelaIb(qr, "TIPOS");
        return s;
    }();
    // The loop below uses one index for the expected table, the structure, the catalogue columns
    // and the dataset, so the counts must agree before it starts. It also relies on columns coming
    // back in the order they were created.
    ASSERT_EQ(e.QuantCampos(), int(std::size(esperado)));
    // The client kind is worked out along two paths, from the catalogue's column description and
    // from the field definitions of an open query. Both must give the same kind and size for every
    // column.
    const std::vector<fb::ColumnInfo> colunas = fb::catalog::Columns(*b.db, "TIPOS");
    fb::Query q(*b.db);
    q.setSql("SELECT * FROM TIPOS");
    q.Open();
    for (size_t i = 0; i < std::size(esperado); ++i) {
        const auto& x = esperado[i];
        EXPECT_EQ(e.Campos[i].NomeCampo.trimmed(), x.coluna);
        EXPECT_EQ(e.Campos[i].TextoTipoSql(), x.tipo) << x.coluna;
        const TipoCliente daColuna = TipoClienteDaColuna(colunas[i]);
        EXPECT_EQ(daColuna.tipo, x.cliente) << x.coluna;
        EXPECT_EQ(daColuna.tamanho, x.tamanho) << x.coluna;
        const TipoCliente doCampo = TipoClienteDoCampo(q.FieldDefs(int(i)));
        EXPECT_EQ(doCampo.tipo, x.cliente) << x.coluna << " (dataset)";
        EXPECT_EQ(doCampo.tamanho, x.tamanho) << x.coluna << " (dataset)";
    }
}

// The catalogue's description of one domain.
QString Descricao(fb::Database& db, const QString& nome) {
    fb::Query q(db);
    // COALESCE turns an absent value into 0, so a null and a zero compare as equal. An INTEGER
    // domain gives "8,0,0,0,4,0": type 8, no subtype, precision or scale, four bytes long and no
    // character length.
    q.setSql("SELECT RDB$FIELD_TYPE, COALESCE(RDB$FIELD_SUB_TYPE, 0), COALESCE(RDB$FIELD_PRECISION, 0), "
             "COALESCE(RDB$FIELD_SCALE, 0), RDB$FIELD_LENGTH, COALESCE(RDB$CHARACTER_LENGTH, 0) "
             "FROM RDB$FIELDS WHERE RDB$FIELD_NAME = :N");
    q.ParamByName("N").setAsString(nome);
    q.Open();
    // A domain that was not created shows up as "missing" in the comparison instead of as a row of
    // empty values.
    if (q.Eof()) return "missing";
    QStringList v;
    for (int i = 0; i < 6; ++i) v << q.Fields(i).AsString();
    return v.join(',');
}

TEST(Metadata, EveryKindOfDomainIsRecreatedFromItsText) {
    Banco origem("ORIGEM.GDB");
    {
        TDomains vazio;
        // RDB$FIELDS also describes the columns of the engine's own tables, so it is not empty
        // even in a new database. A count of 0 shows that the load leaves those entries out.
        vazio.CarregaDomains(*origem.db);
        EXPECT_EQ(vazio.Quantidade(), 0);
        EXPECT_EQ(Erro([&] { vazio.NomeDomain(0); }), "erro em TDomains::NomeDomain: indice ultrapassa o limite");
        // The message names PegaDomain and not TextoCreateDomain, since the text routine fetches
        // its domain through PegaDomain and the range check there is the one that fails.
        EXPECT_EQ(Erro([&] { vazio.TextoCreateDomain(0); }), "erro em TDomains::PegaDomain: indice ultrapassa o limite");
    }
    const struct {
        const char* nome;
        const char* tipo;
        const char* texto;  // the type text, worked out by hand
    } domains[] = {
        {"D_VARCHAR", "VARCHAR(60)", "VARCHAR( 60 )"},
        {"D_CHAR", "CHAR(10)", "CHAR( 10 )"},
        {"D_VALOR", "NUMERIC(16,2)", "NUMERIC( 16, 2 )"},
        {"D_ALIQ", "NUMERIC(8,4)", "NUMERIC( 8, 4 )"},
        {"D_PEQ", "NUMERIC(4,2)", "NUMERIC( 4, 2 )"},
        {"D_DEC", "DECIMAL(10,3)", "DECIMAL( 10, 3 )"},
        {"D_INT", "INTEGER", "INTEGER"},
        {"D_SMALL", "SMALLINT", "SMALLINT"},
        {"D_BIG", "BIGINT", "BIGINT"},
        {"D_DOUBLE", "DOUBLE PRECISION", "DOUBLE PRECISION"},
        {"D_FLOAT", "FLOAT", "FLOAT"},
        {"D_DATA", "DATE", "DATE"},
        {"D_HORA", "TIME", "TIME"},
        {"D_MOMENTO", "TIMESTAMP", "TIMESTAMP"},
        {"D_MEMO", "BLOB SUB_TYPE 1", "BLOB SUB_TYPE 1 SEGMENT SIZE 60"},
    };
    for (const auto& d : domains) {
        origem.db->ExecuteImmediate(QString("CREATE DOMAIN %1 AS %2").arg(d.nome, d.tipo));
        origem.db->DefaultTransaction().Commit();
    }
    TDomains lista;
    lista.CarregaDomains(*origem.db);
    // The loop below takes its names from the loaded list, so a domain missing from that list
    // would never be looked at. This count closes that gap.
    ASSERT_EQ(lista.Quantidade(), int(std::size(domains)));

    Banco destino("DESTINO.GDB");
    for (int i = 0; i < lista.Quantidade(); ++i) {
        const QString nome = lista.NomeDomain(i);
        // The expected entry is found by name, so the test does not depend on the order in which
        // the domains are loaded.
        const auto* d = std::find_if(std::begin(domains), std::end(domains), [&](const auto& x) { return nome == x.nome; });
        ASSERT_NE(d, std::end(domains)) << nome;
        const QString texto = lista.TextoCreateDomain(i);
        EXPECT_EQ(texto, QString("CREATE DOMAIN %1 AS %2;").arg(d->nome, d->texto));
        // The addresses are compared, not the contents: Atual has to point at the element in the
        // list itself, not at a copy of it.
        EXPECT_EQ(lista.Atual, &lista.PegaDomain(i));
        // The closing semicolon belongs to script syntax and is not part of a statement sent to
        // the engine, so it is cut off before the text is run.
        destino.db->ExecuteImmediate(texto.chopped(1));
        destino.db->DefaultTransaction().Commit();
        // This is the real proof of the text: the domain made from it in the second database must
        // have the same type, subtype, precision, scale and lengths as the one it was read from.
        EXPECT_EQ(Descricao(*destino.db, nome), Descricao(*origem.db, nome)) << texto;
    }
}

TEST(Metadata, ATablesStructureIsReadWithItsKeysAndIndexesInPositionOrder) {
    Estrutura b;
    TEstrubTabIb e = b.Le("ITENS");
    EXPECT_EQ(e.NomeTab, "ITENS");
    ASSERT_EQ(e.QuantCampos(), 4);
    // The fields stand in key order. Column order would give EMPRESA, NUMERO.
    EXPECT_EQ(e.ChavePrimaria, "NUMERO, EMPRESA");
    ASSERT_EQ(e.QuantChavesEstrang(), 1);
    const TInfChaveEstrang& k = e.ChaveEstrang(0);
    EXPECT_EQ(k.NomeTab, "ITENS");
    EXPECT_EQ(k.NomeIndice, "FK_ITENS_GR");
    // The primary key's index is the table's first, the foreign key's the
    // second.
    EXPECT_EQ(k.IdIndice, "2");
    // NomeIndFk is the index on the referred side, here the one behind the primary key of GRUPOS,
    // while NomeIndice is the key's own index on ITENS.
    EXPECT_EQ(k.NomeIndFk, b.IndiceDosGrupos());
    EXPECT_EQ(k.CampoChave, "COD_GR");
    EXPECT_EQ(k.TabExtrang, "GRUPOS");
    EXPECT_EQ(k.CampoExtrang, "CODIGO");
    // ITENS has three indexes, but those behind the primary and the foreign key are not counted
    // here, which leaves IX_ITENS_DESC.
    ASSERT_EQ(e.QuantIndices(), 1);
    EXPECT_EQ(e.Indice(0).NomeIndice, "IX_ITENS_DESC");
    EXPECT_EQ(e.Indice(0).Campos, "DESCRICAO, COD_GR");

    TEstrubTabIb lotes = b.Le("LOTES");
    // A key over two fields is one entry with both names joined in position order, so the text
    // written from it is a single ALTER TABLE statement.
    ASSERT_EQ(lotes.QuantChavesEstrang(), 1);
    EXPECT_EQ(lotes.ChaveEstrang(0).CampoChave, "NUMERO, EMPRESA");
    EXPECT_EQ(lotes.ChaveEstrang(0).CampoExtrang, "NUMERO, EMPRESA");
    EXPECT_EQ(lotes.ChaveEstrang(0).TextoSqlCriaChaveEstrang(),
              "ALTER TABLE LOTES ADD CONSTRAINT  FK_LOTES_ITENS FOREIGN KEY ( NUMERO, EMPRESA )  REFERENCES ITENS ( "
              "NUMERO, EMPRESA );");
    // The unique constraint's index is no secondary index.
    ASSERT_EQ(lotes.QuantIndices(), 1);
    EXPECT_EQ(lotes.Indice(0).Campos, "NUMERO, ID, EMPRESA");

    // Range errors name the position and the count of that list.
    EXPECT_EQ(Erro([&] { e.Campo(4); }), "indice de elemento (4) fora do limite 4");
    EXPECT_EQ(Erro([&] { e.ChaveEstrang(5); }), "indice de elemento (5) fora do limite 1");
    // The lower end is checked as well as the upper one. With one index in the list, 0 is the sole
    // valid position.
    EXPECT_EQ(Erro([&] { e.Indice(-1); }), "indice de elemento (-1) fora do limite 1");

    // A name in lower case finds the fields only; a second load appends.
    TEstrubTabIb minusculo = b.Le("itens");
    // The field query puts the table name in upper case before it searches, so "itens" still finds
    // the four columns. The key and index lookups find nothing under the lower-case name.
    EXPECT_EQ(minusculo.QuantCampos(), 4);
    EXPECT_TRUE(minusculo.ChavePrimaria.isEmpty());
    EXPECT_EQ(minusculo.QuantChavesEstrang() + minusculo.QuantIndices(), 0);
    fb::Query qr(*b.db);
    // A second load without Limpa doubles everything: 4 fields become 8 and the key text repeats
    // itself. A structure that is used again therefore has to be emptied first.
    e.ObtemEstruturaTabelaIb(qr, "ITENS");
    EXPECT_EQ(e.QuantCampos(), 8);
    EXPECT_EQ(e.ChavePrimaria, "NUMERO, EMPRESA, NUMERO, EMPRESA");
}

TEST(Metadata, TheStructuresTextsAndGrid) {
    Estrutura b;
    const TEstrubTabIb itens = b.Le("ITENS");
    // The entry already in the list must survive, which shows that the three text routines add to
    // the list and do not clear it.
    QStringList cpp = {"antes"};
    // The second argument sets the indentation: level 2 gives 8 blanks and level 1 gives 4, while
    // level 0 still leaves one blank, as the table without a key shows further down.
    itens.TextoCppCriaTabela(cpp, 2);
    itens.TextoCppChavesEstrang(cpp, 2);
    itens.TextoCppIndices(cpp, 2);
    const QString i8(8, ' ');
    // The first line carries its line break inside the same entry, so the list has no separate
    // empty entry there. The last column has no comma after it. The table and primary-key lines
    // use the variable nometab, whereas the foreign-key and index lines spell out ITENS. The key
    // has two fields, so no generator lines follow.
    EXPECT_EQ(cpp, (QStringList{
                       "antes",
                       "\n" + i8 + "sq->SQL->Add( \"CREATE TABLE \"+nometab );",
                       i8 + "sq->SQL->Add( \"(\" );",
                       i8 + "sq->SQL->Add( \"EMPRESA INTEGER NOT NULL, \" );",
                       i8 + "sq->SQL->Add( \"NUMERO INTEGER NOT NULL, \" );",
                       i8 + "sq->SQL->Add( \"COD_GR INTEGER, \" );",
                       i8 + "sq->SQL->Add( \"DESCRICAO VARCHAR( 40 )\" );",
                       i8 + "sq->SQL->Add( \");\" );",
                       i8 + "sq->ExecQuery();",
                       "",
                       i8 + "sq->SQL->Clear();",
                       i8 + "sq->SQL->Add( \"ALTER TABLE \"+nometab+\" ADD PRIMARY KEY ( NUMERO, EMPRESA )\" );",
                       i8 + "sq->ExecQuery();",
                       "",
                       i8 + "sq->SQL->Add( \"ALTER TABLE ITENS ADD CONSTRAINT  FK_ITENS_GR FOREIGN KEY ( COD_GR )  "
                            "REFERENCES GRUPOS ( CODIGO );\" );",
                       i8 + "sq->SQL->Add( \"CREATE INDEX IX_ITENS_DESC ON ITENS ( DESCRICAO, COD_GR )\" );",
                   }));

    // A key of CODIGO alone brings the generator lines, whatever the level.
    const TEstrubTabIb grupos = b.Le("GRUPOS");
    QStringList g;
    grupos.TextoCppCriaTabela(g, 1);
    // The next check starts six entries before the end, so a shorter list has to stop the test
    // here.
    ASSERT_GE(g.size(), 6);
    EXPECT_EQ(g.mid(g.size() - 6), (QStringList{"    sq->ExecQuery();", "", "        CriaGenerator_Procedure2( sq, nometab );",
                                                "        tr->Commit();", "        tr->StartTransaction();", ""}));

    QStringList sql;
    // The level does not move the SQL text: with 5 here and with 0 below, fields are indented by 4
    // blanks. Names are padded to 30 characters, so CODIGO gets 24 more blanks and NOME gets 26,
    // and the types line up.
    grupos.TextoSqlCriaTabela(sql, 5);
    EXPECT_EQ(sql, (QStringList{"\nCREATE TABLE GRUPOS", "(", "    CODIGO" + QString(24, ' ') + " INTEGER NOT NULL, ",
                                "    NOME" + QString(26, ' ') + " VARCHAR( 30 )", ")", "",
                                "ALTER TABLE GRUPOS ADD PRIMARY KEY ( CODIGO )", ""}));

    // Without a key: no key block in either text.
    b.Executa({"CREATE TABLE AVULSA (X SMALLINT)"});
    const TEstrubTabIb avulsa = b.Le("AVULSA");
    QStringList semChave;
    avulsa.TextoCppCriaTabela(semChave, 0);
    avulsa.TextoSqlCriaTabela(semChave, 0);
    EXPECT_EQ(semChave, (QStringList{"\n sq->SQL->Add( \"CREATE TABLE \"+nometab );", " sq->SQL->Add( \"(\" );",
                                     " sq->SQL->Add( \"X SMALLINT\" );", " sq->SQL->Add( \");\" );", " sq->ExecQuery();", "",
                                     "\nCREATE TABLE AVULSA", "(", "    X" + QString(29, ' ') + " SMALLINT", ")", ""}));

    QTableWidget grade;
    grupos.PreencheGradeEstrutura(&grade);
    // Row 0 holds the titles and each field takes one row after it, so the two fields of GRUPOS
    // make three rows.
    ASSERT_EQ(grade.rowCount(), 3);
    ASSERT_EQ(grade.columnCount(), 14);
    QStringList titulos, codigo;
    for (int c = 0; c < 14; ++c) {
        titulos << grade.item(0, c)->text();
        // The cells are trimmed because the comparison is about the values, not about any padding
        // around them.
        codigo << grade.item(1, c)->text().trimmed();
    }
    EXPECT_EQ(titulos, (QStringList{"POSICAO", "TIPO", "SUB TIPO", "NOME DO CAMPO", "NOME DO TIPO", "APELIDO", "TAMANHO",
                                    "PRECISAO", "numeric", "caracter", "date", "time", "tem_tam", "has_subtype"}));
    // Reading along the titles, CODIGO is at position 0 with type 8, which the catalogue calls
    // LONG and the SQL text calls INTEGER. It is 4 bytes long with precision 0, and of the flags
    // that follow just "numeric" is set.
    EXPECT_EQ(codigo, (QStringList{"0", "8", "0", "CODIGO", "LONG", "INTEGER", "4", "0", "1", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(grade.item(2, 4)->text().trimmed(), "VARYING");
    EXPECT_EQ(grade.item(2, 9)->text(), "1");
    EXPECT_EQ(grade.columnWidth(3), 170);

    QStringList descricao;
    grupos.DescreveCampos(descricao);
    ASSERT_EQ(descricao.size(), 2);
    EXPECT_TRUE(descricao[0].startsWith("posicao = 0 / tipo = 8  /  subtipo = 0  /  nome campo = CODIGO"));
    EXPECT_TRUE(descricao[0].contains(" / 4 / 0 / NÃO PODE NULO / NUMERIC = 1 / caracter = 0")) << descricao[0];
    // The NOME line is the mirror image of the CODIGO one: null is allowed, the character flag
    // replaces the numeric one, and tem_tam is 1 because a VARCHAR carries a length.
    EXPECT_TRUE(descricao[1].endsWith(" / PERMITIDO NULO / NUMERIC = 0 / caracter = 1 / date = 0 / time = 0 / "
                                      "tem_tam = 1 / tem_subtipo = 0"))
        << descricao[1];
}

TEST(Metadata, TheCatalogueQueriesAreOneLiteralPerNameAndRun) {
    Estrutura b;
    // The list starts out with another statement in it. Since the first entry afterwards is
    // "SELECT ", the routine must empty the list before it writes.
    QStringList sql = {"SELECT 1 FROM RDB$DATABASE"};
    // The name is put in upper case and its apostrophe doubled, so it stays inside one literal.
    // With the last argument empty, the rows are ordered by field position.
    MontaSqlCamposTabela(sql, "it'ens", "");
    ASSERT_EQ(sql.size(), 25);
    EXPECT_EQ(sql[0], "SELECT ");
    EXPECT_EQ(sql[23], "WHERE A.RDB$RELATION_NAME = 'IT''ENS'");
    EXPECT_EQ(sql[24], "ORDER BY A.RDB$FIELD_POSITION");
    // The routine also returns the list, which is why its last line can be read straight from the
    // call.
    EXPECT_EQ(MontaSqlCamposTabela(sql, "ITENS", "A.RDB$FIELD_NAME").last(), "ORDER BY A.RDB$FIELD_NAME");

    EXPECT_EQ(MontaSqlChavesEstrangTabela(sql, "IT'ENS"),
              (QStringList{"select", "RDB$INDEX_NAME,", "RDB$RELATION_NAME,", "RDB$INDEX_ID,", "RDB$FOREIGN_KEY",
                           "FROM RDB$INDICES", "WHERE RDB$RELATION_NAME = 'IT''ENS'", "AND RDB$FOREIGN_KEY IS NOT NULL",
                           "ORDER BY RDB$INDEX_ID"}));
    EXPECT_EQ(MontaSqlCamposIndice(sql, "IX'1"),
              (QStringList{"select", "RDB$INDEX_NAME,", "RDB$FIELD_NAME,", "RDB$FIELD_POSITION",
                           "FROM RDB$INDEX_SEGMENTS A", "WHERE RDB$INDEX_NAME = 'IX''1'", "order by RDB$FIELD_POSITION"}));
    EXPECT_EQ(MontaSqlIndice(sql, "IX_ITENS_DESC"),
              (QStringList{"select *", "FROM RDB$INDICES", "WHERE RDB$INDEX_NAME = 'IX_ITENS_DESC'"}));
    MontaSqlSegmentosIndice(sql, "ITENS");
    ASSERT_EQ(sql.size(), 19);
    EXPECT_EQ(sql[1], "B.RDB$RELATION_NAME,");
    EXPECT_EQ(sql[16], "WHERE B.RDB$RELATION_NAME = 'ITENS'");
    EXPECT_EQ(sql[17], "and C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'");
    MontaSqlIndicesTabela(sql, "ITENS");
    ASSERT_EQ(sql.size(), 19);
    EXPECT_EQ(sql.mid(1, 4), (QStringList{"B.RDB$INDEX_NAME NOME_INDICE,", "B.RDB$RELATION_NAME,",
                                          "A.RDB$FIELD_NAME CAMPO_INDICE,", "A.RDB$FIELD_POSITION,"}));
    // This query joins the constraints as well, but keeps the indexes that have none. That is what
    // separates a secondary index from those behind primary, unique and foreign keys.
    EXPECT_EQ(sql[17], "AND C.RDB$CONSTRAINT_TYPE IS NULL");

    // Each runs; a name holding an apostrophe finds nothing and breaks
    // nothing; the groups have no secondary index.
    const auto linhas = [&](const QStringList& texto) {
        fb::Query q(*b.db);
        q.SQL() = texto;
        q.Open();
        return q.RecordCount();
    };
    // The name becomes 'X'' OR ''A''=''A', a single literal that matches no table. Had the
    // apostrophes ended the literal, the condition would have held for other rows and the count
    // would not be 0.
    EXPECT_EQ(linhas(MontaSqlCamposTabela(sql, "x' OR 'a'='a", "")), 0);
    EXPECT_EQ(linhas(MontaSqlIndicesTabela(sql, "GRUPOS")), 0);
    // This query gives one row per field of an index, so the single index IX_ITENS_DESC counts as
    // 2.
    EXPECT_EQ(linhas(MontaSqlIndicesTabela(sql, "ITENS")), 2);
    EXPECT_EQ(linhas(MontaSqlSegmentosIndice(sql, "ITENS")), 2);
    // Here the rows are per key and not per field: the two-field key of LOTES counts once.
    EXPECT_EQ(linhas(MontaSqlChavesEstrangTabela(sql, "LOTES")), 1);
    EXPECT_EQ(linhas(MontaSqlIndice(sql, "IX_LOTES")), 1);
}

TEST(Metadata, ForeignKeyRowsAndSecondaryIndexesAreShownInOneBox) {
    Estrutura b;
    TCamposChaveEstrang chaves;
    // Loading also shows the result in a message box. Each field of a key is paired with each
    // field of the key it refers to, so FK_LOTES_ITENS gives 2 x 2 = 4 rows and FK_ITENS_GR adds
    // 1.
    chaves.CarregaChavesEstrangeiras(*b.db);
    // One row for the one-field key, four for the two-field one.
    EXPECT_EQ(chaves.Lista.size(), 5u);
    ASSERT_EQ(b.dialogos.messages().size(), 1);
    EXPECT_EQ(b.dialogos.messages()[0].count('\n'), 4);
    EXPECT_TRUE(b.dialogos.messages()[0].contains("| ITENS | FK_ITENS_GR | COD_GR | GRUPOS | ")) << b.dialogos.messages()[0];

    TIndicesSecundarios indices;
    // The second load replaces the first: the list stays at two entries and the last box does not
    // repeat them. This differs from ObtemEstruturaTabelaIb, which appends.
    for (int vez = 0; vez < 2; ++vez) indices.CarregaIndicesSecundarios(*b.db);
    ASSERT_EQ(indices.Lista.size(), 2u);
    EXPECT_EQ(b.dialogos.messages().last(),
              "1| ITENS | IX_ITENS_DESC | DESCRICAO, COD_GR | \n2| LOTES | IX_LOTES | NUMERO, ID, EMPRESA | \n");
    // The search compares names exactly, case included, and gives a null pointer when nothing
    // matches, so callers have to test the result before using it.
    EXPECT_NE(indices.LocalizaIndice("IX_LOTES"), nullptr);
    EXPECT_EQ(indices.LocalizaIndice("ix_lotes"), nullptr);

    Banco vazio("VAZIO.GDB");
    TIndicesSecundarios nenhum;
    nenhum.CarregaIndicesSecundarios(*vazio.db);
    EXPECT_TRUE(nenhum.Lista.empty());
    // A box appears even when there are no indexes, with an empty text.
    EXPECT_EQ(vazio.dialogos.messages(), QStringList{""});
}

TEST(Metadata, PrimaryKeyFieldsComeInKeyOrder) {
    Banco b;
    b.Executa({"CREATE TABLE T_BA (A INTEGER NOT NULL, B INTEGER NOT NULL, PRIMARY KEY (B, A))",
               "CREATE TABLE T_UM (A INTEGER NOT NULL PRIMARY KEY)", "CREATE TABLE T_SEM (A INTEGER)"});
    fb::Query q(*b.db);
    // T_BA declares A before B but keys B first, so "B,A" proves key order. These names are joined
    // by a bare comma, unlike the ", " in ChavePrimaria. The lower-case t_ba counts as a table
    // without a key, because the name is searched for as given.
    const struct {
        const char* tabela;
        bool tem;
        const char* campos;
    } casos[] = {{"T_BA", true, "B,A"}, {"T_UM", true, "A"}, {"T_SEM", false, ""}, {"t_ba", false, ""}};
    for (const auto& c : casos) {
        EXPECT_EQ(TemChavePrimaria(q, c.tabela), c.tem) << c.tabela;
        EXPECT_EQ(CamposChavePrimaria(q, c.tabela), c.campos) << c.tabela;
    }
}

TEST(Metadata, AForeignKeyIsAddedOnlyOnYes) {
    Estrutura b;
    fb::Query sq(*b.db);
    b.dialogos.answerNo();
    // With the constraint name left empty, one is made from the table's name, FK_ITENS_1. The user
    // is shown the whole statement with a question mark after it.
    AdicionaChaveExtrangeira(sq, "ITENS", "EMPRESA", "", "GRUPOS", "CODIGO");
    EXPECT_EQ(b.dialogos.questions(),
              QStringList{"alter table ITENS\nadd constraint FK_ITENS_1\nFOREIGN KEY( EMPRESA)\nREFERENCES GRUPOS(CODIGO)?"});
    // The answer is read from the catalogue with a new query each time, so it reflects what the
    // database holds and not what the routine reported.
    const auto restricoes = [&] {
        fb::Query q(*b.db);
        q.setSql("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = 'FK_ITENS_1'");
        q.Open();
        return q.Fields(0).AsInteger();
    };
    EXPECT_EQ(restricoes(), 0);

    b.dialogos.answerYes();
    AdicionaChaveExtrangeira(sq, "ITENS", "EMPRESA", "", "GRUPOS", "CODIGO");
    // The commit completes what was run in the default transaction before the catalogue is read
    // again.
    b.db->DefaultTransaction().Commit();
    EXPECT_EQ(restricoes(), 1);

    // A refused key comes back in the routine's text.
    b.dialogos.answerYes();
    // ITENS has no column NADA, so the engine refuses the statement even though the user agreed to
    // it.
    const QString erro = Erro([&] { AdicionaChaveExtrangeira(sq, "ITENS", "NADA", "FK_X", "GRUPOS", "CODIGO"); });
    EXPECT_TRUE(erro.startsWith("erro modulo RotinasFirebird --> AdicionaChaveExtrangeira:\n")) << erro;
}

TEST(Metadata, ATableIsDroppedWithItsKeyObjectsAllOrNone) {
    Estrutura b;
    // The result has three fixed places, for the procedure, the generator and the table, each a
    // letter or a dash. "PGT" means that all three exist and "---" that none does.
    const auto existem = [&](const QString& tabela) {
        QString s;
        s += fb::catalog::ProcedureExists(*b.db, "PROC_GEN_" + tabela) ? 'P' : '-';
        s += fb::catalog::GeneratorExists(*b.db, "GEN_" + tabela) ? 'G' : '-';
        s += fb::catalog::TableExists(*b.db, tabela) ? 'T' : '-';
        return s;
    };
    for (const char* t : {"AVULSA", "GRUPOS"}) {
        // GRUPOS already comes with the structure, so just AVULSA has to be created.
        if (QString(t) == "AVULSA") b.Executa({"CREATE TABLE AVULSA (CODIGO INTEGER)"});
        // The generator is committed before the procedure is created, because the procedure's body
        // refers to it.
        b.db->ExecuteImmediate(QString("CREATE GENERATOR GEN_%1").arg(t));
        b.db->DefaultTransaction().Commit();
        // The marker %1 stands twice in the text, and a single arg call fills both places.
        b.db->ExecuteImmediate(
            QString("CREATE PROCEDURE PROC_GEN_%1 RETURNS (RT INTEGER) AS BEGIN RT = GEN_ID(GEN_%1, 1); END").arg(t));
        b.db->DefaultTransaction().Commit();
        // Without this check, a "---" after the drop could mean that the objects had never been
        // made.
        ASSERT_EQ(existem(t), "PGT") << t;
    }
    fb::Query sq(*b.db);
    ExcluirTabelaPadrao2(sq, "AVULSA");
    b.db->DefaultTransaction().Commit();
    EXPECT_EQ(existem("AVULSA"), "---");

    // The groups are referred to by the items: the table cannot go, and
    // neither do its procedure and generator.
    const QString erro = Erro([&] { ExcluirTabelaPadrao2(sq, "GRUPOS"); });
    EXPECT_TRUE(erro.startsWith("erro na rotina RotinasFirebird: ExcluirTabelaPadrao2: ")) << erro;
    // The error text includes the statement that failed, which tells the reader that it was the
    // table and not its procedure or generator that could not be dropped.
    EXPECT_TRUE(erro.contains("DROP TABLE GRUPOS")) << erro;
    // Committing after the failure is part of the proof: if the drops of the procedure and the
    // generator were still pending in the transaction, this commit would carry them out and the
    // next check would fail.
    b.db->DefaultTransaction().Commit();
    EXPECT_EQ(existem("GRUPOS"), "PGT");

    // Nothing of that name: nothing to do.
    EXPECT_NO_THROW(ExcluirTabelaPadrao2(sq, "NADA"));
}

}  // namespace
