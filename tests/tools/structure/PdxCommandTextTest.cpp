// The Firebird command text of a desktop table ("Cria Comandos", "Gravar
// Texto"): its blocks against lines written by hand, the record literals, and
// the saved text run statement by statement on an empty database.

#include "PdxApoio.h"
#include "PrancheloFixture.h"

#include "common/Rotinasgerais.h"
#include "desktop/Table.h"
#include "fb/Query.h"
#include "tools/structure/pdxdbase/TextosInterbase.h"
#include "ui/FileDialog.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QRegularExpression>

using namespace pranchelo;
using desktop::DefCampo;
using desktop::DefIndice;
using pdxtest::Linha;

namespace {

// The CLIENTES.DB sample open for reading, one per test. Members are built in the order they are
// declared: caminho needs pasta to exist, and tabela comes last so that it is destroyed before the
// folder its file lies in.
struct Clientes {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    QString caminho = pdxtest::Clientes(pasta.path());
    desktop::Table tabela;
    Clientes() {
        tabela.setTableName(caminho);
        tabela.Open();
    }
};

// Reads a saved text back as lines, decoding it as Latin-1. One final line end is dropped before
// the split, so "a\r\nb\r\n" gives two entries and not a third, empty one; further empty lines at
// the end are kept.
QStringList Linhas(const QString& arquivo) {
    QString t = QString::fromLatin1(pranchelotest::Le(arquivo));
    EXPECT_FALSE(t.contains(QRegularExpression("[^\r]\n"))) << "every line ends in CR LF";
    t.replace("\r\n", "\n");
    if (t.endsWith('\n')) t.chop(1);
    return t.split('\n');
}

TEST(PdxCommandText, TheBlocksOfATableWithACompositeKeyAnIndexAndAnAutoIncrement) {
    Clientes c;
    const QString P = c.caminho;
    const QStringList memo = CriaComandosInterbase(c.tabela, OpcoesTextoInterbase{});
    // One list entry per line of text, in block order: creation, primary key, secondary indexes,
    // records, auto-increment. Table and field names come out in upper case, and an auto-increment
    // field becomes a plain INTEGER whose generator and procedure are made in the last block.
    const QStringList esperado = {
        // creation
        "/* banco de dados */", "/* metadados da tabela " + P + "*/", "", "CREATE TABLE \"CLIENTES\"", " ( ",
        "\"CODIGO\" INTEGER NOT NULL , ", "\"ITEM\" SMALLINT NOT NULL , ", "\"NOME\" VARCHAR ( 40 ), ",
        "\"VALOR\" NUMERIC(18,4), ", "\"NASC\" DATE, ", "\"ATIVO\" CHAR(1)", ")", "",
        // primary key
        "/* banco de dados */", "/* cria chave primária da tabela " + P + "*/", "", "",
        "ALTER TABLE \"CLIENTES\" ADD PRIMARY KEY ( CODIGO,ITEM )", "", "",
        // secondary indexes: two empty lines for the primary index
        "/* indices secundarios */", "", "", "CREATE INDEX \"CLIENTES_XNOME\" ON \"CLIENTES\" ( NOME );", "",
        "/* fim de indices secundarios */", "",
        // records ("Retira aspas simples dados" checked)
        "INSERT INTO \"CLIENTES\" VALUES ( '1', ", "'1', ", "'CAIXA D AGUA', ", "'12.5', ", "'2005-03-15', ",
        "'T' );", "INSERT INTO \"CLIENTES\" VALUES ( '2', ", "'2', ", "'Pedra', ", "NULL, ", "NULL, ", "'F' );", "", "",
        // auto-increment
        "", "CREATE GENERATOR \"GEN_CODIGO\"", "", "SET GENERATOR \"GEN_CODIGO\" TO 0", "",
        "CREATE PROCEDURE PROC_GEN_CODIGO", "RETURNS (", "    RT INTEGER)", "AS", "begin",
        "  rt = gen_id( \"GEN_CODIGO\", 1 );", "  suspend;", "end", "", ""};
    // The whole list is compared, empty lines included, because they carry meaning: ALTER TABLE
    // and CREATE GENERATOR have no ";" and pdxtest::Comandos ends them at the empty line that
    // follows.
    EXPECT_EQ(memo, esperado);
}

TEST(PdxCommandText, TheOptionsChangeTheRecordTextsAndDropTheStructureBlocks) {
    Clientes c;
    OpcoesTextoInterbase o;
    o.aspasNomeTabela = false;
    o.retiraAspasDados = false;
    o.comandosCriaTabela = false;
    const QStringList memo = CriaComandosInterbase(c.tabela, o);
    ASSERT_GE(memo.size(), 6);
    // With the structure blocks off the list starts at the first record, one entry for each of its
    // six fields. The apostrophe is now doubled instead of replaced by a space, and the table name
    // stands without quotes.
    EXPECT_EQ(memo.mid(0, 6), (QStringList{"INSERT INTO CLIENTES VALUES ( '1', ", "'1', ", "'CAIXA D''AGUA', ",
                                           "'12.5', ", "'2005-03-15', ", "'T' );"}));
    EXPECT_FALSE(memo.join('\n').contains("CREATE TABLE"));
    // comandosCriaTabela does not govern the auto-increment block, which is still written.
    EXPECT_TRUE(memo.join('\n').contains("CREATE GENERATOR"));
}

TEST(PdxCommandText, ATableWithoutIndexesOrAutoIncrementOrRecords) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    // NUM is part of NUMERO's name: only a whole name counts as a key, and
    // here there is no key at all.
    const QString caminho = pasta.file("solta.db");
    // No index list and no rows, so every block below meets its empty case.
    pdxtest::CriaTabela(caminho, {DefCampo{"Num", desktop::kInteger}, DefCampo{"Texto", desktop::kMemo, 10}}, {});
    desktop::Table t;
    t.setTableName(caminho);
    t.Open();
    QStringList l;
    TextoCriaTabela(t, l);
    // The first three entries are the two comment lines and an empty one; the statement starts at
    // index 3.
    EXPECT_EQ(l.mid(3), (QStringList{"CREATE TABLE \"SOLTA\"", " ( ", "\"NUM\" INTEGER, ", "\"TEXTO\" BLOB SUB_TYPE 1",
                                     ")", ""}))
        << "no NOT NULL, and a memo's in-record size is not a column size";
    // The list is not cleared before this call, yet the next comparison expects the key block
    // alone: the function has to replace what TextoCriaTabela left in the list. Before the other
    // blocks the test clears it itself.
    TextoChavePrimaria(t, l);
    EXPECT_EQ(l, (QStringList{"/* banco de dados */", "/* cria chave primária da tabela " + caminho + "*/", ""}));
    l.clear();
    TextoIndicesSecundarios(t, l);
    EXPECT_EQ(l, (QStringList{"/* indices secundarios */", "/* fim de indices secundarios */"}));
    l.clear();
    TextoInsercoes(t, l, {});
    // No records still leaves one empty line.
    EXPECT_EQ(l, QStringList{""});
    l.clear();
    TextoGeneratorsAutoInc(t, l);
    EXPECT_TRUE(l.isEmpty());
}

TEST(PdxCommandText, OnlyAWholeKeyFieldNameGetsNotNull) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString caminho = pasta.file("notas.db");
    // NUM is the start of NUMERO, so a search for the field name inside the index's field text
    // would wrongly take NUM as part of the key.
    pdxtest::CriaTabela(caminho, {DefCampo{"NUMERO", desktop::kInteger}, DefCampo{"NUM", desktop::kInteger}},
                        {DefIndice{QString(), "NUMERO", desktop::ixPrimary | desktop::ixUnique}});
    desktop::Table t;
    t.setTableName(caminho);
    t.Open();
    EXPECT_TRUE(CampoChavePrimaria("NUMERO", t));
    EXPECT_FALSE(CampoChavePrimaria("NUM", t));
    EXPECT_FALSE(CampoChavePrimaria("numero", t)) << "names compare exactly";
    QStringList l;
    TextoCriaTabela(t, l);
    // Two comments, an empty line, CREATE TABLE and the opening parenthesis fill indexes 0 to 4,
    // so the columns start at 5. The last column carries no comma.
    EXPECT_EQ(l.mid(5, 2), (QStringList{"\"NUMERO\" INTEGER NOT NULL , ", "\"NUM\" INTEGER"}));
}

TEST(PdxCommandText, ADBaseTableTakesItsFirstTagAsTheKeyAndEveryTagAsAnIndex) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString caminho = pasta.file("PRODUTOS.DBF");
    // Neither tag is marked primary. XCOD comes first and so supplies the key, which is why COD
    // gets NOT NULL below, while DESCR, found only in the second tag, does not.
    pdxtest::CriaTabela(caminho, {DefCampo{"COD", desktop::kString, 5}, DefCampo{"DESCR", desktop::kString, 20}},
                        {DefIndice{"XCOD", "COD", 0}, DefIndice{"XDESCR", "DESCR;COD", 0}});
    desktop::Table t;
    t.setTableName(caminho);
    t.Open();
    QStringList l;
    TextoCriaTabela(t, l);
    EXPECT_EQ(l.mid(5, 2), (QStringList{"\"COD\" VARCHAR ( 5 ) NOT NULL , ", "\"DESCR\" VARCHAR ( 20 )"}));
    TextoChavePrimaria(t, l);
    EXPECT_EQ(l.value(4), "ALTER TABLE \"PRODUTOS\" ADD PRIMARY KEY ( COD )");
    l.clear();
    TextoIndicesSecundarios(t, l);
    // XCOD is listed here although it already served as the key, and the ";" between the fields of
    // XDESCR becomes a comma.
    EXPECT_EQ(l, (QStringList{"/* indices secundarios */", "CREATE INDEX \"PRODUTOS_XCOD\" ON \"PRODUTOS\" ( COD );", "",
                              "CREATE INDEX \"PRODUTOS_XDESCR\" ON \"PRODUTOS\" ( DESCR,COD );", "",
                              "/* fim de indices secundarios */"}));
}

TEST(PdxCommandText, RecordLiteralsInTheFormsFirebirdReadsWhateverItsSettings) {
    struct Caso {
        int tipo;
        fb::Value valor;
        bool retira;
        QString literal;
    };
    // A null gives '' for text and boolean kinds but NULL for numbers and dates. Decimals are
    // digits and a power of ten: {-1205, -2} is -12.05, and {7, -3} needs zeros put in to read
    // 0.007. The blob is given its length of 3 because it starts with a zero byte; its bytes 00,
    // 27 (the apostrophe) and ff come out as hexadecimal.
    const std::vector<Caso> casos = {
        {desktop::kString, fb::Value(QStringLiteral("CAIXA D'AGUA")), true, "'CAIXA D AGUA'"},
        {desktop::kString, fb::Value(QStringLiteral("CAIXA D'AGUA")), false, "'CAIXA D''AGUA'"},
        {desktop::kMemo, fb::Value(QStringLiteral("l1\nl2")), false, "'l1\nl2'"},
        {desktop::kString, fb::Value(), false, "''"},
        {desktop::kBoolean, fb::Value(true), false, "'T'"},
        {desktop::kBoolean, fb::Value(false), false, "'F'"},
        {desktop::kBoolean, fb::Value(), false, "''"},
        {desktop::kCurrency, fb::Value(12.5), false, "'12.5'"},
        {desktop::kFloat, fb::Value(-0.25), false, "'-0.25'"},
        {desktop::kBCD, fb::Value(fb::Decimal{-1205, -2}), false, "'-12.05'"},
        {desktop::kBCD, fb::Value(fb::Decimal{7, -3}), false, "'0.007'"},
        {desktop::kInteger, fb::Value(int64_t(-42)), false, "'-42'"},
        {desktop::kInteger, fb::Value(), false, "NULL"},
        {desktop::kDate, fb::Value(QDate(2005, 3, 15)), false, "'2005-03-15'"},
        {desktop::kDate, fb::Value(), false, "NULL"},
        {desktop::kTime, fb::Value(QTime(7, 5, 9)), false, "'07:05:09'"},
        {desktop::kDateTime, fb::Value(QDateTime(QDate(2005, 3, 15), QTime(23, 59, 1))), false,
         "'2005-03-15 23:59:01'"},
        {desktop::kBlob, fb::Value(QByteArray("\x00'\xff", 3)), false, "x'0027ff'"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LiteralSql(c.tipo, c.valor, c.retira), c.literal) << "kind " << c.tipo << " " << c.literal;
}

TEST(PdxCommandText, AClosedTableSaysSoForEachBlockAndLeavesOnlyEmptyLines) {
    pranchelotest::Ambiente amb;
    desktop::Table fechada;
    for (bool estrutura : {true, false}) {
        // Both passes share one amb. Without this the second pass would still see the four
        // messages of the first and fail its count of one.
        amb.dialogos.clear();
        OpcoesTextoInterbase o;
        o.comandosCriaTabela = estrutura;
        const QStringList memo = CriaComandosInterbase(fechada, o);
        EXPECT_EQ(amb.dialogos.messages(), QStringList(estrutura ? 4 : 1, "nenhuma tabela aberta"));
        for (const QString& l : memo) EXPECT_TRUE(l.isEmpty()) << l;
    }
    // Called directly, the function for a single record raises the error instead of showing a
    // message.
    EXPECT_THROW(TextoInsercaoRegistro(fechada, {}), desktop::Erro);
}

// Follows the text all the way: built from the table, saved through the dialog, read back by
// Linhas, cut by Comandos and run on a real database, so a block that looks right but that
// Firebird refuses fails here.
TEST(PdxCommandText, TheSavedTextRunsStatementByStatementOnAnEmptyDatabase) {
    Clientes c;
    const QStringList memo = CriaComandosInterbase(c.tabela, OpcoesTextoInterbase{});
    ui::FileDialog salvar(ui::FileDialog::Mode::Save);
    const QString arquivo = c.pasta.file("clientes.txt");
    // The answer has to be queued before the save, which asks for the file name while it runs.
    c.amb.dialogos.answerSaveFile(arquivo);
    ASSERT_TRUE(GravaTextoComandos(memo, salvar));

    const QString banco = c.pasta.file("vazio.fdb");
    pranchelotest::CriaBanco(banco);
    auto db = pranchelotest::Conecta(banco);
    const QStringList comandos = pdxtest::Comandos(Linhas(arquivo));
    // The eight are CREATE TABLE, ALTER TABLE, CREATE INDEX, two INSERTs, CREATE GENERATOR, SET
    // GENERATOR and CREATE PROCEDURE. Another count means the empty lines or the ";" moved and
    // statements were joined or split.
    ASSERT_EQ(comandos.size(), 8) << comandos.join("\n----\n").toStdString();
    for (const QString& s : comandos) {
        ASSERT_NO_THROW(db->ExecuteImmediate(s)) << s;
        // Firebird makes a new table usable by data statements after the commit, so the INSERTs
        // would fail if everything ran in one uncommitted transaction.
        db->DefaultTransaction().CommitRetaining();
    }
    fb::Query q(*db);
    q.SQL() << "select CODIGO, ITEM, NOME, VALOR, NASC, ATIVO from CLIENTES order by CODIGO";
    q.Open();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "CAIXA D AGUA");
    // 125 with a power of -1 is 12.5, the value given to the first record.
    EXPECT_EQ(q.FieldByName("VALOR").AsDecimal(), (fb::Decimal{125, -1}));
    EXPECT_EQ(q.FieldByName("NASC").AsDate(), QDate(2005, 3, 15));
    EXPECT_EQ(q.FieldByName("ATIVO").AsString(), "T");
    q.Next();
    EXPECT_TRUE(q.FieldByName("NASC").IsNull());
    EXPECT_EQ(q.FieldByName("ATIVO").AsString(), "F");
    q.Close();
    fb::Query p(*db);
    p.SQL() << "select RT from PROC_GEN_CODIGO";
    p.Open();
    // gen_id adds its step of 1 before it returns, so a generator set to 0 gives 1 on the first
    // call.
    EXPECT_EQ(p.FieldByName("RT").AsInteger(), 1) << "the generator starts at 0";
}

TEST(PdxCommandText, AnEmptyMemoIsNotSaved) {
    pranchelotest::Ambiente amb;
    ui::FileDialog salvar(ui::FileDialog::Mode::Save);
    // No file answer is queued: the refusal must come from the empty text itself.
    EXPECT_FALSE(GravaTextoComandos({}, salvar));
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"texto vazio"});
}

}  // namespace
