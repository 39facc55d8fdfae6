/*
 * Checks the routines that write INSERT statements as lists of text lines, one group fed by
 * pipe-separated NCM lines and the other producing five fixed dependency rows. The first tests
 * compare those lines exactly, including blanks and separators. The fixture then creates a
 * Firebird database in a temporary folder, and its tests create the tables, run the builders'
 * output through a query and read the rows back. A change in a builder's wording therefore shows
 * up in the text tests, while the database tests show whether the statement still runs and stores
 * the right values.
 */
#include "TestSupport.h"
#include "records/Geralbrevanton.h"
#include "records/GeralbrevantonInserts.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Geralbrevanton;

namespace {

// Empty parts are kept, which is the default of split, so 00001||II gives three fields and the
// later ones hold their positions.
QStringList Split(const QString& linha) { return linha.split(QLatin1Char('|')); }

// The list starts with a line of its own, so an exact comparison also shows that the builder
// clears the list before writing.
QStringList Build(void (*builder)(const QStringList&, QStringList&), const QString& linha) {
    QStringList sql{QStringLiteral("left over from before")};
    builder(Split(linha), sql);
    return sql;
}

// These builders take the list first and a table name in place of the fields. The leftover line
// serves the same purpose as in Build.
QStringList Dep(void (*builder)(QStringList&, const QString&)) {
    QStringList sql{QStringLiteral("left over from before")};
    builder(sql, QStringLiteral("AA_014_DEPEND"));
    return sql;
}

}  // namespace

TEST(NcmInsertBuilders, SectionStatementKeepsItsTextsAsTheyCome) {
    // The first field, 00001, is the line type and does not reach the statement; CODIGO comes from
    // the second. The blanks around the description must survive here, unlike at the lower levels.
    const QStringList sql = Build(MontaInsertNcmSecao, QStringLiteral("00001|1|I| Animais vivos |1|5"));
    const QStringList esperado{
        "INSERT INTO AA0120NCM_SECOES", "(", "CODIGO,", "ABREVIADO,", "DESCRICAO,", "CAPITULO_INI,", "CAPITULO_FIM",
        ")", "values (", "1,", "'I',", "' Animais vivos ',", "1,", "5", ");"};
    EXPECT_EQ(sql, esperado);
}

TEST(NcmInsertBuilders, LowerLevelsTrimCodeAndDescriptionAndNameTheirParent) {
    // What varies between the levels below the section: the builder, the table and the column
    // holding the code of the level above. All else in the statement is common, so one loop covers
    // them.
    struct Caso {
        void (*builder)(const QStringList&, QStringList&);
        const char* tabela;
        const char* pai;
    };
    const Caso casos[] = {
        {MontaInsertNcmCapitulo, "AA0121NCM_CAPITULOS", "COD_SECAO"},
        {MontaInsertNcmPosicao, "AA0122NCM_POSICOES", "COD_CAPITULO"},
        {MontaInsertNcmSubposicao5, "AA0123NCM_SUBPOSIC_5", "COD_POSICAO"},
        {MontaInsertNcmSubposicao6, "AA0123NCM_SUBPOSIC_6", "COD_SUBPOSIC_5"},
        {MontaInsertNcmItem, "AA0124NCM_ITENS", "COD_SUBPOSIC_6"},
        {MontaInsertNcmSubitem, "AA0125NCM_SUBITENS", "COD_ITEM"},
    };
    for (const Caso& c : casos) {
        // The blanks and the tab around the code and the description are trimmed, the apostrophe
        // in D'ÁGUA is doubled for SQL, and a sixth field has no effect.
        const QStringList sql = Build(c.builder, QStringLiteral("00002|12|3| 0101 |\tCavalos D'ÁGUA  |ignored"));
        const QStringList esperado{QStringLiteral("INSERT INTO ") + c.tabela,
                                   "(",
                                   "CODIGO,",
                                   QString::fromLatin1(c.pai) + ",",
                                   "COD_NCM,",
                                   "DESCRICAO",
                                   ")",
                                   "values (",
                                   "12,",
                                   "3,",
                                   "'0101',",
                                   QString::fromUtf8("'Cavalos D''ÁGUA'"),
                                   ");"};
        EXPECT_EQ(sql, esperado) << c.tabela;
    }
}

TEST(NcmInsertBuilders, EmptyFieldsBecomeNull) {
    // Three blanks trim down to nothing and become an unquoted NULL. Items 0 to 7 run up to the
    // opening of the values, so 8 is CODIGO, 9 the parent and 10 the NCM code.
    const QStringList cap = Build(MontaInsertNcmCapitulo, QStringLiteral("00002|7|1|   |Texto"));
    EXPECT_EQ(cap.at(10), "NULL,");
    // The section names one more column, so its values start at item 9. An empty code, a blank
    // number and an empty last field each give NULL, the last one without a comma.
    const QStringList sec = Build(MontaInsertNcmSecao, QStringLiteral("00001||II|Vegetais| |"));
    EXPECT_EQ(sec.mid(9, 5), QStringList({"NULL,", "'II',", "'Vegetais',", "NULL,", "NULL"}));
}

TEST(NcmInsertBuilders, ShortLineRaisesIndexError) {
    QStringList sql;
    // The section needs six fields and this line has five, so its last number is missing. The
    // lower levels need five, so the item line with four fails and the one ending in x passes.
    EXPECT_THROW(MontaInsertNcmSecao(Split(QStringLiteral("00001|1|I|Animais|1")), sql), std::out_of_range);
    EXPECT_THROW(MontaInsertNcmItem(Split(QStringLiteral("00006|1|2|0101")), sql), std::out_of_range);
    EXPECT_NO_THROW(MontaInsertNcmItem(Split(QStringLiteral("00006|1|2|0101|x")), sql));
}

TEST(DependencyInsertBuilders, RowOneGoldenText) {
    // The blank at the end of the title, inside the quotes, and the one between the closing quote
    // and the comma are both part of the expected text. Unlike the NCM statements, this one closes
    // without a semicolon.
    const QStringList esperado{
        "INSERT INTO AA_014_DEPEND",
        "(",
        "CODIGO,",
        "TITULO,",
        "DESCRICAO,",
        "SOLUCAO,",
        "ESTADO",
        ") VALUES (",
        "1,",
        "'DISTA.ORIGEM_UF e DISTA.ORIGEM_MUNIC dependem dos campos EMIT.UF e EMIT.MUNICIPIO ' ,",
        QString::fromUtf8("'Construção a tabela DISTA a partir do agrupamento de EMITENTES.UF + EMITENTES.MUNICIPIO',"),
        QString::fromUtf8("'1) entrar no menu [CADASTROS]/[MUNICIPIOS]/[CADASTRO DE DISTÂNCIAS];\n"
                          "2) CLICAR NO BOTÃO <OBTEM ORIGEM 2>;\n"
                          "3) CLICAR NO BOTÃO <TRANSPORTE 2>',"),
        "0",
        ")"};
    EXPECT_EQ(Dep(MontaInsertDependencia1), esperado);
}

TEST(DependencyInsertBuilders, TitleSeparatorAndSolutionLineEndsDifferByRow) {
    using B = void (*)(QStringList&, const QString&);
    const B builders[] = {MontaInsertDependencia1, MontaInsertDependencia2, MontaInsertDependencia3,
                          MontaInsertDependencia4, MontaInsertDependencia5};
    // Rows 1 and 2 have a blank before the comma after the title, while rows 3 to 5 have a blank
    // after the semicolon of the first two steps. The index starts at 0, so i < 2 means rows 1 and
    // 2.
    for (int i = 0; i < 5; ++i) {
        const QStringList sql = Dep(builders[i]);
        // Stops the test on a wrong size, because the accesses below reach item 12.
        ASSERT_EQ(sql.size(), 14) << i + 1;
        EXPECT_EQ(sql.at(8), QString::number(i + 1) + ",");
        EXPECT_EQ(sql.at(9).endsWith("' ,"), i < 2) << i + 1;
        // The solution is a single list item with line feeds inside it, which is why it is split
        // here into its three steps.
        const QStringList passos = sql.at(11).split('\n');
        ASSERT_EQ(passos.size(), 3) << i + 1;
        EXPECT_EQ(passos.at(0).endsWith("; "), i >= 2) << i + 1;
        EXPECT_EQ(passos.at(1).endsWith("; "), i >= 2) << i + 1;
        // For rows 1 and 2 the check above would also pass with no semicolon at all; this one
        // requires it in either form.
        EXPECT_TRUE(passos.at(1).endsWith(";") || passos.at(1).endsWith("; ")) << i + 1;
        EXPECT_EQ(sql.at(12), "0");
    }
    // The two blanks after 2) and 3) belong to this row's text.
    EXPECT_EQ(Dep(MontaInsertDependencia2).at(11),
              QString::fromUtf8("'1) entrar no menu [FERRAMENTAS]/[CORRIGE INCONSISTÊNCIAS];\n"
                                "2)  clique no botão <NOTAS DE ENTRADAS SEM Código DE DISTÂNCIA>;\n"
                                "3)  clique no botão <CORRIGE>',"));
    // This description carries a line feed of its own, after a blank and inside the quotes.
    EXPECT_EQ(Dep(MontaInsertDependencia3).at(10),
              QString::fromUtf8("'Vinculação necessária para calcular a tributação interna do ítem na \n"
                                "ITENS_DE_ENTRADA->NOTAS_ENTRADAS.DATAENTRADA_ESTIM, com base em "
                                "AUD_11_CADPRODTRIB.REDBC,ALIQ,COD_MVA',"));
    EXPECT_EQ(Dep(MontaInsertDependencia4).at(10),
              QString::fromUtf8("'Necessário ter o campo AUD_ENT000_NOTAS.DATAENT_CONFIRM devidamente preenchido',"));
    EXPECT_EQ(Dep(MontaInsertDependencia5).at(10),
              QString::fromUtf8("'Necessário ter o campo AUD_ENT001_ITENS.ALIQCRED_ADMITIDA devidamente preenchido',"));
    EXPECT_EQ(Dep(MontaInsertDependencia5).at(11),
              QString::fromUtf8("'1) entrar no menu [FERRAMENTAS]/[CORRIGE INCONSISTÊNCIAS]; \n"
                                "2) clique no botão <Itens de entrada sem crédito admitido>; \n"
                                "3) clique no botão <CORRIGE>',"));
}

// The statements run as they are against tables of the layout the
// databases give them.
class InsertsOnFirebird : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so each one starts with an empty database
    // file in its own folder and may create its tables without checking for old ones.
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file(QStringLiteral("t.fdb"));
        p.password = QStringLiteral("masterkey");
        db = std::make_unique<fb::Database>(p);
        db->Create();
    }
    void TearDown() override {
        // TearDown also runs when SetUp has failed, and db may then still be null.
        if (db) db->Close();
    }
    // Passes the builder's lines to the query unchanged. CommitRetaining makes the work permanent
    // but keeps the transaction context, so the next statement can carry on with it.
    void Exec(const QStringList& sql) {
        fb::Query q(*db);
        q.SQL() = sql;
        q.ExecSQL();
        db->DefaultTransaction().CommitRetaining();
    }
    // The query comes back open on its first row. The tests hold it in a local variable, so it is
    // gone before TearDown closes the database it was made from.
    std::unique_ptr<fb::Query> Select(const QString& sql) {
        auto q = std::make_unique<fb::Query>(*db);
        q->setSql(sql);
        q->Open();
        return q;
    }
    // Declared before db so that it is destroyed after it, and the folder outlives the object that
    // has a file open in it.
    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
};

TEST_F(InsertsOnFirebird, NcmTreeLinesLoadIntoTheirTables) {
    db->ExecuteImmediate(
        "CREATE TABLE AA0120NCM_SECOES (CODIGO INTEGER NOT NULL PRIMARY KEY, ABREVIADO VARCHAR(50) NOT NULL, "
        "DESCRICAO VARCHAR(8000) NOT NULL, CAPITULO_INI INTEGER NOT NULL, CAPITULO_FIM INTEGER NOT NULL)");
    const char* niveis[][2] = {{"AA0121NCM_CAPITULOS", "COD_SECAO"},     {"AA0122NCM_POSICOES", "COD_CAPITULO"},
                               {"AA0123NCM_SUBPOSIC_5", "COD_POSICAO"},  {"AA0123NCM_SUBPOSIC_6", "COD_SUBPOSIC_5"},
                               {"AA0124NCM_ITENS", "COD_SUBPOSIC_6"},    {"AA0125NCM_SUBITENS", "COD_ITEM"}};
    // The six lower tables share a layout and differ in name and parent column. COD_NCM is the one
    // column that accepts NULL, which the chapter without a code relies on.
    for (auto& n : niveis)
        db->ExecuteImmediate(QStringLiteral("CREATE TABLE %1 (CODIGO INTEGER NOT NULL PRIMARY KEY, %2 INTEGER NOT "
                                            "NULL, COD_NCM VARCHAR(16), DESCRICAO VARCHAR(8000) NOT NULL)")
                                 .arg(QLatin1String(n[0]), QLatin1String(n[1])));
    // Firebird does not let rows go into a new table until its creation is committed, so the
    // inserts below depend on this.
    db->DefaultTransaction().CommitRetaining();

    // The first seven lines form one branch, each lower one pointing to code 1 of the level above.
    // The eighth adds a second chapter whose NCM code is empty.
    const QString linhas[] = {
        QStringLiteral("00001|1|I|  Animais vivos e produtos do reino animal|1|5"),
        QStringLiteral("00002|1|1| 01 |Animais vivos  "),
        QStringLiteral("00003|1|1|0101|Cavalos, asininos e muares"),
        QStringLiteral("00004|1|1|01012|- Cavalos"),
        QStringLiteral("00005|1|1|010121|-- Reprodutores de raça pura"),
        QStringLiteral("00006|1|1|0101210|Reprodutores"),
        QStringLiteral("00007|1|1|01012100| Reprodutores de raça pura "),
        QStringLiteral("00002|2|1||Capítulo sem código"),
    };
    for (const QString& l : linhas) {
        const QStringList campos = l.split('|');
        QStringList sql;
        const QString tipo = campos.at(0);
        // The line type picks the builder, from 00001 for the section to 00007 for the subitem,
        // which falls to the last else.
        if (tipo == "00001") MontaInsertNcmSecao(campos, sql);
        else if (tipo == "00002") MontaInsertNcmCapitulo(campos, sql);
        else if (tipo == "00003") MontaInsertNcmPosicao(campos, sql);
        else if (tipo == "00004") MontaInsertNcmSubposicao5(campos, sql);
        else if (tipo == "00005") MontaInsertNcmSubposicao6(campos, sql);
        else if (tipo == "00006") MontaInsertNcmItem(campos, sql);
        else MontaInsertNcmSubitem(campos, sql);
        // Stops at the first line that fails and prints it, since the checks below need all the
        // rows.
        ASSERT_NO_THROW(Exec(sql)) << l.toStdString();
    }

    auto sec = Select("SELECT * FROM " + AA0120NCM_SECOES);
    // The two leading blanks of the section reach the table, while the chapter's code and
    // description below arrive trimmed.
    EXPECT_EQ(sec->FieldByName("DESCRICAO").AsString(), "  Animais vivos e produtos do reino animal");
    EXPECT_EQ(sec->FieldByName("CAPITULO_FIM").AsInteger(), 5);

    auto cap = Select("SELECT * FROM " + AA0121NCM_CAPITULOS + " ORDER BY CODIGO");
    EXPECT_EQ(cap->FieldByName("COD_NCM").AsString(), "01");
    EXPECT_EQ(cap->FieldByName("DESCRICAO").AsString(), "Animais vivos");
    // The second row is the chapter without a code, which must be stored as NULL and not as an
    // empty text.
    cap->Next();
    EXPECT_TRUE(cap->FieldByName("COD_NCM").IsNull());

    // The joins climb from the subitem to its chapter. One row comes back only if each parent
    // number matches a CODIGO one level up; the second chapter has no children and adds none.
    auto sub = Select(
        "SELECT S.COD_NCM, S.DESCRICAO, C.COD_NCM AS CAP FROM AA0125NCM_SUBITENS S "
        "JOIN AA0124NCM_ITENS I ON I.CODIGO = S.COD_ITEM "
        "JOIN AA0123NCM_SUBPOSIC_6 S6 ON S6.CODIGO = I.COD_SUBPOSIC_6 "
        "JOIN AA0123NCM_SUBPOSIC_5 S5 ON S5.CODIGO = S6.COD_SUBPOSIC_5 "
        "JOIN AA0122NCM_POSICOES P ON P.CODIGO = S5.COD_POSICAO "
        "JOIN AA0121NCM_CAPITULOS C ON C.CODIGO = P.COD_CAPITULO");
    ASSERT_EQ(sub->RecordCount(), 1);
    EXPECT_EQ(sub->FieldByName("COD_NCM").AsString(), "01012100");
    EXPECT_EQ(sub->FieldByName("DESCRICAO").AsString(), QString::fromUtf8("Reprodutores de raça pura"));
    EXPECT_EQ(sub->FieldByName("CAP").AsString(), "01");
}

TEST_F(InsertsOnFirebird, DependencyRowsStoreTheirTextsWithLineBreaks) {
    // The sizes take part in the test, because Firebird rejects a text longer than its column: a
    // title over 100 characters would make the insert fail.
    db->ExecuteImmediate(
        "CREATE TABLE AA_014_DEPEND (CODIGO INTEGER NOT NULL PRIMARY KEY, TITULO VARCHAR(100) NOT NULL, "
        "DESCRICAO VARCHAR(1000) NOT NULL, SOLUCAO VARCHAR(1000) NOT NULL, ESTADO INTEGER)");
    db->DefaultTransaction().CommitRetaining();
    using B = void (*)(QStringList&, const QString&);
    for (B b : {MontaInsertDependencia1, MontaInsertDependencia2, MontaInsertDependencia3, MontaInsertDependencia4,
                MontaInsertDependencia5}) {
        QStringList sql;
        b(sql, QStringLiteral("AA_014_DEPEND"));
        ASSERT_NO_THROW(Exec(sql)) << sql.join('\n').toStdString();
    }
    auto q = Select("SELECT * FROM AA_014_DEPEND ORDER BY CODIGO");
    ASSERT_EQ(q->RecordCount(), 5);
    // The rows are ordered by CODIGO, so counting up from 1 shows that the five codes are 1 to 5
    // without a gap or a repeat.
    for (int codigo = 1; !q->Eof(); q->Next(), ++codigo) {
        EXPECT_EQ(q->FieldByName("CODIGO").AsInteger(), codigo);
        EXPECT_EQ(q->FieldByName("ESTADO").AsInteger(), 0);
        // Requires a stored zero, as opposed to a column left NULL.
        EXPECT_FALSE(q->FieldByName("ESTADO").IsNull());
        EXPECT_EQ(q->FieldByName("SOLUCAO").AsString().count('\n'), 2);
    }
    // The loop has moved past the last row, so the query must go back before row 1 can be read.
    q->First();
    EXPECT_EQ(q->FieldByName("TITULO").AsString(),
              "DISTA.ORIGEM_UF e DISTA.ORIGEM_MUNIC dependem dos campos EMIT.UF e EMIT.MUNICIPIO ");
    q->Locate("CODIGO", 3);
    EXPECT_EQ(q->FieldByName("SOLUCAO").AsString(),
              QString::fromUtf8("1) entrar no menu [FERRAMENTAS]/[CORRIGE INCONSISTÊNCIAS]; \n"
                                "2) clique no botão <ÌTENS DE ENTRADAS SEM CÓDIGO DE TRIBUTAÇÃO DO PRODUTO>; \n"
                                "3) clique no botão <CORRIGE>"));
}
