// Value records loaded from real rows of a Firebird database in a temporary
// folder: NUMERIC(16,2), DATE, TIME, NULL and cp1252 accented texts.

#include "TestSupport.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "records/Classe_tinfempestab_2.h"
#include "records/TInfAcordos.h"
#include "records/TInfAutoridade.h"
#include "records/TInfCadContrib.h"
#include "records/TInfCadastros.h"
#include "records/TInfEstab.h"
#include "records/TInfMva.h"
#include "records/TInfNotas.h"
#include "records/TInfProduto.h"
#include "records/TInfUsuario.h"
#include "records/TInfVistorias.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Ç, Ã, Á and Ú are outside ASCII but inside cp1252, so a wrong conversion on the way into or out
// of the database would break the equality checks on this text.
const QString kAcentos = QString::fromUtf8("VENDA COM SUBSTITUIÇÃO TRIBUTÁRIA - AÇÚCAR");

// GoogleTest builds a new fixture object for each test, so each one works in its own folder and
// database file and can create its tables without meeting those of another test.
class ValoresDoBanco : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("valores.fdb"));
        p.password = QStringLiteral("masterkey");
        db = std::make_unique<fb::Database>(p);
        db->Create();
    }
    // The query was built on *db, so it is destroyed first and the connection closed after it;
    // closing with a live query would leave it bound to a closed database.
    void TearDown() override {
        q.reset();
        db->Close();
    }
    // Firebird makes a new table usable by later statements once its DDL is committed, so the
    // commit follows each statement; an INSERT passed to the next exec can then see the table. The
    // retaining form keeps the transaction context open for the next call.
    void exec(const QString& sql) {
        db->ExecuteImmediate(sql);
        db->DefaultTransaction().CommitRetaining();
    }
    // Opens a query on the first row of the statement.
    fb::Query& abre(const QString& sql) {
        // This destroys the query of the previous call, so a reference returned earlier dangles
        // from here on. Tests that read several records from one result keep the reference and do
        // not call abre in between.
        q = std::make_unique<fb::Query>(*db);
        q->setSql(sql);
        q->Open();
        return *q;
    }

    // Members are destroyed in reverse order, so the folder, declared first, goes last, after the
    // query and the database object that uses the file in it.
    testsupport::TempFolder pasta;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<fb::Query> q;
};

// The 45 columns match the 45 lines the entry note dumps, and the last of them, CHAVE_NFE, is also
// the last line. A column added here without a matching change in the record does not change the
// dump.
const char* const kEntradaDdl =
    "CREATE TABLE AUD_ENT000_NOTAS (CODIGO BIGINT, CODIGOESTAB BIGINT, CODIGONFE BIGINT, TPNF CHAR(1),"
    " CODDISTA INTEGER, CODPEDIDO INTEGER, CODIGOLOTE INTEGER, DESCONTO NUMERIC(16,2), DATAEMISSAO DATE,"
    " DATAENTRADA DATE, DATAENT_PREVISTA DATE, DATAENT_CONFIRM DATE, REMETENTE BIGINT, MODELO INTEGER,"
    " SERIE VARCHAR(10), NUMERO BIGINT, CFOP VARCHAR(6), NATOP VARCHAR(100), TOTBCICMS NUMERIC(16,2),"
    " TOTICMS NUMERIC(16,2), TOTBCICMSST NUMERIC(16,2), TOTICMSST NUMERIC(16,2), TOTPRODUTOS NUMERIC(16,2),"
    " VLRFRETENOTA NUMERIC(16,2), VLRSEGNOTA NUMERIC(16,2), VLRDESPACESNOTA NUMERIC(16,2), TOTIPI NUMERIC(16,2),"
    " VLRTOTNOTA NUMERIC(16,2), CIFFOB INTEGER, OPERADOR INTEGER, REVISOR INTEGER, CONTROLE INTEGER,"
    " DATA_INCLUSAO DATE, HORA_INCLUSAO TIME, LOGIN_INCLUSAO VARCHAR(20), DATA_ALTERACAO DATE,"
    " HORA_ALTERACAO TIME, LOGIN_ALTERACAO VARCHAR(20), SINTEGRA VARCHAR(1), IMPXML_CODIMPORTA INTEGER,"
    " IMPXML_CODIGONFE BIGINT, EFD VARCHAR(1), TIPO_EMITENTE VARCHAR(1), CAIXA VARCHAR(1), CHAVE_NFE VARCHAR(80))";

// There are 43 columns here. IMPXML_CODIGONFE comes before IMPXML_CODIMPORTA, the reverse of the
// entry table, and the output test checks those two lines by their index.
const char* const kSaidaDdl =
    "CREATE TABLE AUD_SAI000_NOTAS (CODIGO INTEGER, CODIGOESTAB BIGINT, CODPEDIDO INTEGER, TPNF CHAR(1),"
    " CODIGOLOTE INTEGER, DESCONTO NUMERIC(16,2), DATAEMISSAO DATE, DATASAIDA DATE, DESTINATARIO BIGINT,"
    " CODDOCTOFISCAL INTEGER, NUMEROINI INTEGER, NUMEROFIM INTEGER, CFOP VARCHAR(6), NATOP VARCHAR(100),"
    " TOTBCICMS NUMERIC(16,2), TOTICMS NUMERIC(16,2), TOTISENTAS NUMERIC(16,2), TOTOUTRAS NUMERIC(16,2),"
    " TOTBCICMSST NUMERIC(16,2), TOTICMSST NUMERIC(16,2), TOTPRODUTOS NUMERIC(16,2), VLRFRETENOTA NUMERIC(16,2),"
    " VLRSEGNOTA NUMERIC(16,2), VLRDESPACESNOTA NUMERIC(16,2), TOTIPI NUMERIC(16,2), VLRTOTNOTA NUMERIC(16,2),"
    " CIFFOB INTEGER, OPERADOR INTEGER, REVISOR INTEGER, CONTROLE INTEGER, DATA_INCLUSAO DATE, HORA_INCLUSAO TIME,"
    " LOGIN_INCLUSAO VARCHAR(20), DATA_ALTERACAO DATE, HORA_ALTERACAO TIME, LOGIN_ALTERACAO VARCHAR(20),"
    " SINTEGRA VARCHAR(1), EFD VARCHAR(1), TIPO_EMITENTE VARCHAR(1), IMPXML_CODIGONFE BIGINT,"
    " IMPXML_CODIMPORTA INTEGER, CAIXA VARCHAR(1), CHAVE_NFE VARCHAR(200))";

}  // namespace

TEST_F(ValoresDoBanco, EntryNoteLoadsEveryColumnAndDumpsFortyFiveLinesWithoutItsSender) {
    exec(kEntradaDdl);
    // The key 9000000001 is larger than a 32-bit integer can hold, and CODDISTA and TOTICMS are
    // negative so that sign handling is covered too. Columns not named in the list, such as
    // DATAENTRADA, stay NULL.
    exec(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, CODIGONFE, TPNF, CODDISTA, DESCONTO,"
                        " DATAEMISSAO, REMETENTE, MODELO, NUMERO, CFOP, NATOP, TOTICMS, VLRTOTNOTA, HORA_INCLUSAO,"
                        " CHAVE_NFE) VALUES (9000000001, 3, 77, '1', -4, 10.75, '2021-03-05', 41, 55, 123456,"
                        " '1403', '") +
         kAcentos + QStringLiteral("', -3.70, 1999.99, '10:20:30', '26210312345678000199550010001234561000012345')"));

    fb::Query& ds = abre(QStringLiteral("SELECT * FROM AUD_ENT000_NOTAS"));
    TInfCadNotaEnt nota;
    // Set before the load so that both an overwrite and a clearing of the nested record would show
    // afterwards.
    nota.Remetente.NOME = QStringLiteral("FORNECEDOR");
    // This loader takes a pointer to the query, while the output note below takes a reference.
    ASSERT_TRUE(nota.CarregaDados(&ds));
    EXPECT_TRUE(nota.Ok());
    EXPECT_EQ(nota.CODIGO, "9000000001");  // 64-bit key kept whole as text
    EXPECT_EQ(nota.CODDISTA, -4);
    EXPECT_DOUBLE_EQ(nota.DESCONTO, 10.75);
    EXPECT_DOUBLE_EQ(nota.VLRTOTNOTA, 1999.99);
    // Dates are held as day-first text: the stored 2021-03-05 becomes 05/03/2021, and a NULL date
    // becomes an empty text.
    EXPECT_EQ(nota.DATAEMISSAO, "05/03/2021");
    EXPECT_EQ(nota.DATAENTRADA, "");
    EXPECT_EQ(nota.NATOP, kAcentos);
    EXPECT_EQ(nota.Remetente.NOME, "FORNECEDOR");  // the loader leaves the sender alone

    QStringList linhas;
    ASSERT_TRUE(nota.Descreve(linhas));
    ASSERT_EQ(linhas.size(), 45);
    EXPECT_EQ(linhas.first(), "CODIGO: 9000000001");
    // The dump cuts amounts towards zero instead of rounding: 10.75 gives 10, 1999.99 gives 1999
    // and not 2000, and -3.70 gives -3, where rounding down would give -4.
    EXPECT_TRUE(linhas.contains("DESCONTO: 10"));
    EXPECT_TRUE(linhas.contains("VLRTOTNOTA: 1999"));
    EXPECT_TRUE(linhas.contains("TOTICMS: -3"));
    EXPECT_TRUE(linhas.contains("CODDISTA: -4"));
    EXPECT_TRUE(linhas.contains("HORA_INCLUSAO: 10:20:30"));
    EXPECT_TRUE(linhas.contains("NATOP: " + kAcentos));
    // The import codes are NULL in this row and come out empty after the label; in the output note
    // the same two columns come out as 0.
    EXPECT_TRUE(linhas.contains("IMPXML_CODIMPORTA: "));
    EXPECT_TRUE(linhas.contains("IMPXML_CODIGONFE: "));
    EXPECT_EQ(linhas.last(), "CHAVE_NFE: 26210312345678000199550010001234561000012345");
    EXPECT_FALSE(linhas.join('\n').contains("FORNECEDOR"));
}

// The two import columns are left out of the INSERT and so are NULL; held as numbers they can only
// show 0, which makes a missing code look the same as a stored zero in this dump.
TEST_F(ValoresDoBanco, OutputNoteHoldsKeysAsNumbersSoNullImportColumnsDumpAsZero) {
    exec(kSaidaDdl);
    exec("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DESTINATARIO, DESCONTO, DATASAIDA)"
         " VALUES (12, 4, 99, 0.99, '2020-12-31')");
    fb::Query& ds = abre(QStringLiteral("SELECT * FROM AUD_SAI000_NOTAS"));
    TInfCadNotaSai nota;
    ASSERT_TRUE(nota.CarregaDados(ds));
    QStringList linhas;
    ASSERT_TRUE(nota.Descreve(linhas));
    ASSERT_EQ(linhas.size(), 43);
    EXPECT_EQ(linhas.mid(0, 2), QStringList({"CODIGO: 12", "CODIGOESTAB: 4"}));
    // 0.99 is cut to 0, so an amount below one whole unit disappears from the dump although the
    // field itself is loaded.
    EXPECT_TRUE(linhas.contains("DESCONTO: 0"));
    EXPECT_TRUE(linhas.contains("DATASAIDA: 31/12/2020"));
    // Lines follow the column order of the table: IMPXML_CODIGONFE is the 40th column, hence index
    // 39, and IMPXML_CODIMPORTA the 41st, index 40.
    EXPECT_EQ(linhas.at(39), "IMPXML_CODIGONFE: 0");
    EXPECT_EQ(linhas.at(40), "IMPXML_CODIMPORTA: 0");
}

TEST_F(ValoresDoBanco, RowOfNullsLoadsEmptyTextsAndZerosAndStillDumpsEveryLine) {
    exec("CREATE TABLE OS1 (NUMERO INTEGER, DATA DATE, PERIODO_INI DATE, PERIODO_FIM DATE, CAMPO1 INTEGER,"
         " CAMPO2 INTEGER, CODIGOIMP INTEGER)");
    // Naming one column and giving it NULL leaves all seven columns of the row NULL.
    exec("INSERT INTO OS1 (NUMERO) VALUES (NULL)");
    TInfOrdServ1 os;
    // The record starts with leftovers, so the checks prove that NULL overwrites a field with 0 or
    // an empty text and does not just skip it. Reusing one record for several rows depends on
    // this.
    os.NUMERO = 5;
    os.DATA = "x";
    ASSERT_TRUE(os.CarregaDados(abre("SELECT * FROM OS1")));
    EXPECT_EQ(os.NUMERO, 0);
    EXPECT_EQ(os.DATA, "");
    // Each line ends in CR LF, the last one included, so the text splits into seven lines plus an
    // empty piece.
    EXPECT_EQ(os.TextoDados(), "NUMERO: 0\r\nDATA: \r\nPERIODO_INI: \r\nPERIODO_FIM: \r\nCAMPO1: 0\r\nCAMPO2: 0\r\n"
                               "CODIGOIMP: 0\r\n");
}

TEST_F(ValoresDoBanco, MissingColumnRaisesTheFieldNotFoundError) {
    // Compared with OS1, this table has no CAMPO2 and no CODIGOIMP. The load must stop with
    // fb::Error and not go on with default values.
    exec("CREATE TABLE OS2 (NUMERO INTEGER, CAMPO1 INTEGER, DATA DATE, PERIODO_INI DATE, PERIODO_FIM DATE)");
    exec("INSERT INTO OS2 VALUES (1, 2, '2020-01-01', NULL, NULL)");
    TInfOrdServ2 os;
    EXPECT_THROW(os.CarregaDados(abre("SELECT * FROM OS2")), fb::Error);

    // A record whose flag is set after the last column stays not loaded.
    exec("CREATE TABLE VIST_PARECER_TIPO (CODIGO INTEGER, DESCRICAO VARCHAR(40))");
    exec("INSERT INTO VIST_PARECER_TIPO VALUES (1, 'DEFERIMENTO')");
    TInfTipoParecer tipo;
    EXPECT_THROW(tipo.CarregaDados(abre("SELECT * FROM VIST_PARECER_TIPO")), fb::Error);
    EXPECT_FALSE(tipo.ok);
    TInfAutoridade autoridade;
    // The alias gives the row a NOME column, so the error comes from some other column that the
    // record reads.
    EXPECT_THROW(autoridade.CarregaDados(abre("SELECT CODIGO, DESCRICAO AS NOME FROM VIST_PARECER_TIPO")), fb::Error);
    EXPECT_FALSE(autoridade.Ok());
}

TEST_F(ValoresDoBanco, ProductLoadsWithItsTaxationsAndDumpsThemWithOpenEnds) {
    exec("CREATE TABLE AUD_11_CADPROD (CODIGO BIGINT, DESCRICAO VARCHAR(100), UNIDADE VARCHAR(6),"
         " COD_CATEGORIA INTEGER, RED_BC NUMERIC(8,4), COD_MVA INTEGER, ALIQUOTA NUMERIC(8,4), NCM VARCHAR(10),"
         " COD_SUBGRUPO INTEGER, ESTOQUE VARCHAR(1), TX_CONV_UNID NUMERIC(16,6), CONTROLE INTEGER)");
    exec("CREATE TABLE AUD_11_CADPRODTRIB (CODIGO INTEGER, CODPRODSERV INTEGER, DATA_INI_VIG DATE,"
         " DATA_FIM_VIG DATE, RED_BC NUMERIC(8,4), ALIQUOTA NUMERIC(8,4), COD_MVA INTEGER, COD_CATEGORIA INTEGER,"
         " NCM VARCHAR(10), COD_SUBGRUPO INTEGER)");
    exec(QString::fromUtf8("INSERT INTO AUD_11_CADPROD VALUES (7, 'AÇÚCAR CRISTAL', 'KG', 2, 58.82, 15, 17.5,"
                           " '17019900', 3, 'S', 12.5, 1)"));
    // Tax row 1 has no end date, which stands for a period still open; row 2 is closed and has
    // NULL in COD_MVA and NCM.
    exec("INSERT INTO AUD_11_CADPRODTRIB VALUES (1, 7, '2020-01-01', NULL, 0, 17, 15, 2, '17019900', 3)");
    exec("INSERT INTO AUD_11_CADPRODTRIB VALUES (2, 7, '2019-01-01', '2019-12-31', 10, 12, NULL, 2, NULL, 3)");

    TInfCadProd prod;
    ASSERT_TRUE(prod.PreencheDoDataSet(abre("SELECT * FROM AUD_11_CADPROD")));
    EXPECT_TRUE(prod.Pronto());
    EXPECT_EQ(prod.DESCRICAO, QString::fromUtf8("AÇÚCAR CRISTAL"));
    EXPECT_DOUBLE_EQ(prod.RED_BC, 58.82);

    fb::Query& trib = abre("SELECT * FROM AUD_11_CADPRODTRIB ORDER BY CODIGO");
    // Puts the cursor on the second row, so a loader that simply continued from the current
    // position would not find both rows.
    trib.Last();
    EXPECT_EQ(prod.CarregaTributacoes(trib), 2);  // starts over from the first row
    EXPECT_EQ(prod.CarregaTributacoes(trib), 2);  // a second call replaces the list
    ASSERT_EQ(prod.Tributacoes.size(), 2);
    EXPECT_TRUE(prod.Tributacoes[0].Ok());
    EXPECT_EQ(prod.Tributacoes[1].DATA_FIM_VIG, "31/12/2019");
    // COD_MVA is NULL in the second row, and a NULL integer loads as 0.
    EXPECT_EQ(prod.Tributacoes[1].COD_MVA, 0);

    QStringList linhas;
    prod.Descreve(linhas);
    // Numbers are cut to their whole part here too: 58.82 gives 58, 17.5 gives 17 and 12.5 gives
    // 12. An empty end date is written as "aberto" with three spaces before it, while a real date
    // has two, so the spacing in these texts matters.
    const QStringList esperado{"DADOS DE OBJETO DA CLASSE TInfCadProd",
                               "",
                               "CODIGO = 7",
                               QString::fromUtf8("DESCRICAO = AÇÚCAR CRISTAL"),
                               "UNIDADE = KG",
                               "COD_CATEGORIA = 2",
                               "RED_BC = 58",
                               "COD_MVA = 15",
                               "ALIQUOTA = 17",
                               "NCM = 17019900",
                               "COD_SUBGRUPO = 3",
                               "ESTOQUE = S",
                               "TX_CONV_UNID = 12",
                               "CONTROLE = 1",
                               "",
                               QString::fromUtf8("tributações do produto"),
                               QString::fromUtf8("    CÓDIGO: 1  /  vigencia de 01/01/2020  a   aberto"),
                               QString::fromUtf8("    CÓDIGO: 2  /  vigencia de 01/01/2019  a  31/12/2019")};
    EXPECT_EQ(linhas, esperado);

    // Copies never take the list; an assigned record keeps its own.
    TInfCadProd copia(prod);
    EXPECT_TRUE(copia.Pronto());
    EXPECT_TRUE(copia.Tributacoes.isEmpty());
    // The list still holds the first dump when it is passed in, so only its last line is compared.
    // Without taxations the heading is the last thing written.
    copia.Descreve(linhas);
    EXPECT_EQ(linhas.last(), QString::fromUtf8("tributações do produto"));
    TInfCadProd outro;
    // This record gets a list of one entry with code 2. The list of prod starts with code 1, so
    // the check after the assignment can tell whose list was kept.
    outro.CarregaTributacoes(abre("SELECT * FROM AUD_11_CADPRODTRIB WHERE CODIGO = 2"));
    outro = prod;
    ASSERT_EQ(outro.Tributacoes.size(), 1);
    EXPECT_EQ(outro.Tributacoes[0].CODIGO, 2);
    // Clearing resets the flag that Pronto reports but leaves the list in place, so a cleared
    // product can still carry old taxations until the next load replaces them.
    outro.Limpa();
    EXPECT_FALSE(outro.Pronto());
    EXPECT_EQ(outro.Tributacoes.size(), 1);

    // A result without rows returns 0 and still empties the list, so the two entries of the
    // earlier load do not linger.
    EXPECT_EQ(prod.CarregaTributacoes(abre("SELECT * FROM AUD_11_CADPRODTRIB WHERE CODIGO < 0")), 0);
    EXPECT_TRUE(prod.Tributacoes.isEmpty());

    // A row that cannot be read stops the load; the rows before it stay.
    fb::Query& ruim = abre(
        "SELECT CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, ALIQUOTA,"
        " CAST(CASE WHEN CODIGO = 2 THEN 'x' ELSE '15' END AS VARCHAR(5)) AS COD_MVA, COD_CATEGORIA, NCM,"
        " COD_SUBGRUPO FROM AUD_11_CADPRODTRIB ORDER BY CODIGO");
    // The CASE yields the text '15' for row 1 and 'x' for row 2. The first converts to the integer
    // 15 and is appended; the second cannot be converted, so the exception leaves the list with
    // one entry. The two earlier entries were already gone.
    EXPECT_THROW(prod.CarregaTributacoes(ruim), fb::Error);
    ASSERT_EQ(prod.Tributacoes.size(), 1);
    EXPECT_EQ(prod.Tributacoes[0].COD_MVA, 15);
}

TEST_F(ValoresDoBanco, OlderFormCodesAreTheDecimalTextOfIntegerColumns) {
    // Firebird folds unquoted names to upper case, so these columns are really stored as CODIGO
    // and DESCRICAO.
    exec("CREATE TABLE FORMATOS (codigo INTEGER, descricao VARCHAR(40))");
    exec("INSERT INTO FORMATOS VALUES (NULL, 'SEM CODIGO')");
    exec("INSERT INTO FORMATOS VALUES (7, 'SETE')");
    // NULLS FIRST fixes the row order: the NULL code is read first and becomes "0", not an empty
    // text, then 7 becomes "7".
    fb::Query& ds = abre("SELECT * FROM FORMATOS ORDER BY codigo NULLS FIRST");
    TInfProcFormato formato;
    ASSERT_TRUE(formato.CarregaDados(ds));
    EXPECT_EQ(formato.codigo, "0");
    ds.Next();
    TInfVistProcCateg categ;
    categ.CarregaDados(ds);
    EXPECT_EQ(categ.codigo, "7");

    exec("CREATE TABLE VIST_SERVIDOR (cadastro INTEGER, nome VARCHAR(40), cargo VARCHAR(40), funcao INTEGER)");
    // The column is an INTEGER, so the leading zeros of 00123 are lost in storage and the code
    // comes back as "123".
    exec(QString::fromUtf8("INSERT INTO VIST_SERVIDOR VALUES (00123, 'JOSÉ', 'FISCAL', 501)"));
    exec("INSERT INTO VIST_SERVIDOR VALUES (9, 'ANA', NULL, 502)");
    // Descending order puts 123 before 9, so JOSÉ is read first and ANA after Next.
    fb::Query& serv = abre("SELECT * FROM VIST_SERVIDOR ORDER BY cadastro DESC");
    TInfServidor s;
    s.CarregaDados(serv);
    EXPECT_EQ(s.cadastro, "123");
    EXPECT_EQ(s.nome, QString::fromUtf8("JOSÉ"));
    EXPECT_EQ(s.cargo, "FISCAL");
    // This loader sets cargo from the funcao code and not from the cargo column: 501 gives
    // "Auditor Fiscal" in place of the stored FISCAL, and 502 gives a title although the cargo of
    // that row is NULL.
    s.CarregaDadosFuncao(serv);
    EXPECT_EQ(s.cargo, "Auditor Fiscal");
    serv.Next();
    s.CarregaDadosFuncao(serv);
    EXPECT_EQ(s.cargo, "Z.O.Z.");
}

TEST_F(ValoresDoBanco, ServiceOrderOfInspectionFillsBothCodeFieldsFromOneColumn) {
    exec("CREATE TABLE OSV (CODIGO INTEGER, DATA DATE, PERIODO_INI DATE, PERIODO_FIM DATE, CAMPO1 INTEGER,"
         " CAMPO2 INTEGER, CODIGOIMP INTEGER)");
    exec("INSERT INTO OSV VALUES (12, '2021-02-01', '2019-01-01', '2019-12-31', 5, 6, 8)");
    fb::Query& ds = abre("SELECT * FROM OSV");
    TInfVistOs vist;
    // The row has no prazo column; the value is set beforehand to show that loading leaves such a
    // field as it was.
    vist.prazo = "30 DIAS";
    ASSERT_TRUE(vist.CarregaDados(ds));
    EXPECT_EQ(vist.codigo, "12");
    EXPECT_EQ(vist.CODIGO, "12");
    EXPECT_EQ(vist.prazo, "30 DIAS");
    EXPECT_EQ(vist.periodo_fim, "31/12/2019");

    // The second record reads from the same query without reopening or moving it, which works
    // because loading does not advance the cursor.
    TInfOsApl apl;
    apl.CODIGO = "X";
    ASSERT_TRUE(apl.CarregaDados(ds));
    EXPECT_EQ(apl.CODIGO, "X");  // never filled by the loader
    // The copy takes the loaded fields and the flag but not CODIGO: the source holds "X" while the
    // copy has an empty text. CODIGO and codigo differ only in case, and here they behave as
    // separate fields.
    TInfOsApl copia(apl);
    EXPECT_EQ(copia.CODIGO, "");
    EXPECT_EQ(copia.prazo, "");
    EXPECT_TRUE(copia.Ok());
    EXPECT_EQ(copia.codigo, "12");
    EXPECT_EQ(copia.PERIODO_INI, "01/01/2019");
    EXPECT_EQ(copia.CODIGOIMP, 8);
    // Clearing sets the lower-case codigo to "0", not to an empty text, and again leaves CODIGO
    // untouched.
    apl.Limpa();
    EXPECT_EQ(apl.CODIGO, "X");
    EXPECT_EQ(apl.codigo, "0");
    EXPECT_FALSE(apl.Ok());
}

TEST_F(ValoresDoBanco, UserLoadsTheSignatureBitmapFromItsBlob) {
    exec("CREATE TABLE AA002_CADUSUARIOS (CODIGO INTEGER, NOME VARCHAR(60), FUNCAO VARCHAR(60),"
         " PATH_ASSINA VARCHAR(200), LARGURA_ASSINA INTEGER, ALTURA_ASSINA INTEGER, POS_TOPO_ASSINA INTEGER,"
         " POS_ESQ_ASSINA INTEGER, STRETCH_ASSINA INTEGER, CADASTRO VARCHAR(20), FOTO_ASSINA BLOB SUB_TYPE 0)");
    // The sides differ so that a swap of width and height would show, and the single solid colour
    // lets one pixel stand for the whole picture after the round trip.
    QImage assinatura(6, 3, QImage::Format_RGB32);
    assinatura.fill(Qt::blue);
    QByteArray bmp;
    QBuffer buf(&bmp);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(assinatura.save(&buf, "BMP"));
    // The picture is binary and cannot be written into the statement text that exec takes, so this
    // row goes in through a query with parameters. The INSERT names no columns, so its eleven
    // values must follow the order of the table.
    fb::Query ins(*db);
    ins.setSql("INSERT INTO AA002_CADUSUARIOS VALUES (3, :NOME, 'AUDITOR', 'c:\\a.bmp', 120, 40, 1, 2, 1, '456', :FOTO)");
    ins.ParamByName("NOME").setAsString(QString::fromUtf8("JOÃO"));
    ins.ParamByName("FOTO").setAsBlob(bmp);
    ins.ExecSQL();
    exec("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FOTO_ASSINA) VALUES (4, 'SEM FOTO', NULL)");
    // The blob holds plain text that no image reader can decode, which prepares the failing load
    // at the end of the test.
    exec("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FOTO_ASSINA) VALUES (5, 'LIXO', 'nao e imagem')");

    fb::Query& ds = abre("SELECT * FROM AA002_CADUSUARIOS ORDER BY CODIGO");
    TInfUsuario u;
    ASSERT_TRUE(u.CarregaDados(ds));
    EXPECT_EQ(u.NOME, QString::fromUtf8("JOÃO"));
    EXPECT_EQ(u.LARGURA_ASSINA, 120);
    EXPECT_EQ(u.STRETCH_ASSINA, 1);
    EXPECT_EQ(u.CADASTRO, "456");
    EXPECT_EQ(u.FotoAssina.size(), QSize(6, 3));
    EXPECT_TRUE(u.AssinaturaPronta());

    TInfUsuario copia(u);
    EXPECT_EQ(copia.FotoAssina.pixelColor(0, 0), QColor(Qt::blue));
    u.Limpa();
    EXPECT_FALSE(u.AssinaturaPronta());
    // A cleared CADASTRO is "0", whereas loading a NULL gives an empty text, as the next row
    // shows; code that tests for a missing registration has to expect both.
    EXPECT_EQ(u.CADASTRO, "0");
    EXPECT_FALSE(u.FotoAssina.isNull());  // clearing keeps the picture

    ds.Next();
    u.CarregaDados(ds);
    // The picture survived the clearing, so this shows that a NULL blob drops the previous one.
    // Otherwise user 4 would be shown with the signature of user 3.
    EXPECT_TRUE(u.FotoAssina.isNull());
    EXPECT_EQ(u.CADASTRO, "");
    ds.Next();
    // A blob that is present but undecodable raises an exception, unlike a NULL one, which loads
    // as no picture.
    EXPECT_THROW(u.CarregaDados(ds), std::runtime_error);
}

TEST_F(ValoresDoBanco, MvaPickerRowFillsTheWholeCompanyPath) {
    // RDB$DATABASE is a Firebird system table with exactly one row, so constants selected from it
    // make a single row without creating a table.
    fb::Query& ds = abre(
        "SELECT 15 AS COD_EM_SUBITEM, CAST('CERVEJA' AS VARCHAR(40)) AS DESCRICAO_SUBITEM, 2 AS CODGRUPO,"
        " CAST('BEBIDAS' AS VARCHAR(40)) AS DESCRICAO_GRUPO, 4 AS COD_EM_SUBGR,"
        " CAST('ALCOOLICAS' AS VARCHAR(40)) AS DESCRICAO_SUBGRUPO, 7 AS COD_EM_ITEM,"
        " CAST('CERVEJAS E CHOPES' AS VARCHAR(40)) AS DESCRICAO_ITEM, CAST(40.5 AS NUMERIC(8,4)) AS MVA"
        " FROM RDB$DATABASE");
    TInfMva mva;
    // The query returns nothing about the validity period, so the caller sets it first and the
    // loader must keep both its code and its flag.
    mva.Vigencia.CODIGO = 3;
    mva.Vigencia.ok = true;
    ASSERT_TRUE(mva.CarregaDaConsulta(ds));
    // One column, COD_EM_SUBITEM, feeds CodMva, Item.CODIGO and SubItem.CODIGO. The parent code 7
    // comes from COD_EM_ITEM, and 4 and 2 come from the subgroup and group columns. The same code
    // is text in some records and an integer in others.
    EXPECT_EQ(mva.CodMva, "15");
    EXPECT_EQ(mva.Item.CODIGO, "15");
    EXPECT_EQ(mva.Item.CodPai, "7");
    EXPECT_EQ(mva.SubItem.CODIGO, 15);
    EXPECT_EQ(mva.SubItem.CODITEM, 7);
    EXPECT_EQ(mva.SubSubGrupo.CODSUBGRUPO, "4");
    EXPECT_EQ(mva.SubGrupo.CODGRUPO, "2");
    EXPECT_TRUE(mva.Grupo.Ok());
    // The group does not take its period code from Vigencia, although that record holds 3.
    EXPECT_EQ(mva.Grupo.CODVIGENCIA, "");
    EXPECT_EQ(mva.Vigencia.CODIGO, 3);
    EXPECT_TRUE(mva.Vigencia.Ok());
    EXPECT_FALSE(mva.Item2.Ok());
    EXPECT_EQ(mva.SemCodMva, -1);
    EXPECT_EQ(mva.NumeroItem(), 15);
    QStringList linhas;
    mva.SubItem.DescreveLinha(linhas);
    // The one-line form writes the rate with two decimals and a comma, 40,50, and leaves an empty
    // slot between two dashes; the long dump cuts the same rate to 40.
    EXPECT_EQ(linhas, QStringList({QString::fromUtf8("SUB ÍTEM: 15 - 7 - CERVEJA -  - 40,50")}));
    linhas.clear();
    mva.SubItem.Descreve(linhas);
    EXPECT_EQ(linhas.last(), "MVA: 40");
}

TEST_F(ValoresDoBanco, EstablishmentRecordsLoadTheSameRowAlike) {
    exec("CREATE TABLE AUD_02_ESTAB (CODIGO INTEGER, CODEMPRESA INTEGER, NOME VARCHAR(60), CNPJ VARCHAR(14),"
         " INSCRICAO VARCHAR(14), END_LOGRAD_TIPO VARCHAR(10), END_LOGRAD_NOME VARCHAR(60), END_NUMERO VARCHAR(10),"
         " END_COMPLEM VARCHAR(20), END_BAIRRO VARCHAR(30), END_DISTRITO VARCHAR(30), END_MUNICIPIO VARCHAR(30),"
         " END_CEP VARCHAR(8), END_UF CHAR(2))");
    // The street type is three blanks, the complement one blank and the district NULL, to show how
    // blank parts act in the joined address.
    exec(QString::fromUtf8("INSERT INTO AUD_02_ESTAB VALUES (5, 2, 'LOJA SÃO JOÃO', '12345678000199', '0123',"
                           " '   ', 'RUA A', '10', ' ', 'CENTRO', NULL, 'RECIFE', '50000000', 'PE')"));
    fb::Query& ds = abre("SELECT * FROM AUD_02_ESTAB");
    TInfEstab_2 e2;
    e2.Empresa.codigo = "2";
    ASSERT_TRUE(e2.CarregaDados(ds));
    TInfEstab e;
    e.CarregaDados(ds);
    // Type and name are joined with ", " even when the type is blank, so the street starts with
    // the separator.
    EXPECT_EQ(e2.LOGRADOURO, ", RUA A");
    EXPECT_EQ(e2.INSCRICAOESTADUAL, "0123");
    EXPECT_EQ(e2.nome, e2.NOME);
    EXPECT_EQ(e2.cnpj, "12345678000199");
    EXPECT_EQ(e2.Empresa.codigo, "2");
    EXPECT_EQ(e2.TextoEndereco(), e.TextoEndereco());
    // A blank complement keeps its place, which gives the ", ," in the middle. The taxpayer record
    // further down drops an empty part together with its separator.
    EXPECT_EQ(e2.TextoEndereco(), QString::fromUtf8(", RUA A, 10, , CENTRO, RECIFE - PE"));
    // The two arrays pair the fields by position, so both must list the same twelve in the same
    // order; the loop prints the index of a pair that differs.
    const QString* const a[] = {&e2.CODIGO, &e2.CODEMPRESA, &e2.NOME,      &e2.CNPJ,        &e2.INSCRICAOESTADUAL,
                                &e2.nome,   &e2.cnpj,       &e2.LOGRADOURO, &e2.COMPLEMENTO, &e2.DISTRITO,
                                &e2.CEP,    &e2.UF};
    const QString* const b[] = {&e.CODIGO, &e.CODEMPRESA, &e.NOME,      &e.CNPJ,        &e.INSCRICAOESTADUAL,
                                &e.nome,   &e.cnpj,       &e.LOGRADOURO, &e.COMPLEMENTO, &e.DISTRITO,
                                &e.CEP,    &e.UF};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(*a[i], *b[i]) << i;

    TInfEstab_2 copia;
    copia = e2;
    EXPECT_TRUE(copia.Ok());
    EXPECT_EQ(copia.nome, QString::fromUtf8("LOJA SÃO JOÃO"));
    EXPECT_EQ(copia.Empresa.codigo, "2");
}

TEST_F(ValoresDoBanco, RegisterRecordsLoadRealsTextsAndNullKeys) {
    exec("CREATE TABLE AA_009CAD_UF (SIGLA CHAR(2), NOME VARCHAR(30), CAPITAL VARCHAR(30), ALIQUOTA_INTER NUMERIC(8,4))");
    exec(QString::fromUtf8("INSERT INTO AA_009CAD_UF VALUES ('PA', 'PARÁ', 'BELÉM', 12)"));
    TInfCadUf uf;
    ASSERT_TRUE(uf.PegaDados(abre("SELECT * FROM AA_009CAD_UF")));
    TInfCadUf copia = uf;
    EXPECT_DOUBLE_EQ(copia.ALIQUOTA_INTER, 12.0);
    EXPECT_EQ(copia.CAPITAL, QString::fromUtf8("BELÉM"));
    EXPECT_TRUE(copia.Ok());

    exec("CREATE TABLE AB0001_BD_ORIGENS (CODIGO INTEGER, CODIGOESTAB BIGINT, NOME VARCHAR(40), DESCRICAO VARCHAR(40),"
         " ARQUIVO VARCHAR(200), DATA DATE, HORA TIME, CONTROLE INTEGER)");
    exec("INSERT INTO AB0001_BD_ORIGENS VALUES (1, NULL, 'A', 'B', '/x/AUD1_2020.GDB', '2022-07-09', '08:05:00', 2)");
    TInfCadDbOrigem origem;
    // A filled value shows that the NULL key really replaces it. This key ends up as an empty
    // text, not as the "0" that the older form codes give.
    origem.CODIGOESTAB = "antes";
    ASSERT_TRUE(origem.CarregaDados(abre("SELECT * FROM AB0001_BD_ORIGENS")));
    EXPECT_EQ(origem.CODIGOESTAB, "");
    EXPECT_EQ(origem.DATA, "09/07/2022");
    EXPECT_EQ(origem.HORA, "08:05:00");

    exec("CREATE TABLE AA000_CADCONTRIB (INSCRICAO INTEGER, CNPJ VARCHAR(14), NOME VARCHAR(60),"
         " END_LOGRAD_TIPO VARCHAR(10), END_LOGRAD_NOME VARCHAR(60), END_NUMERO VARCHAR(10), END_COMPLEM VARCHAR(20),"
         " END_BAIRRO VARCHAR(30), END_MUNICIPIO VARCHAR(30), END_CEP VARCHAR(8), END_CODIGO VARCHAR(10),"
         " END_UF CHAR(2), DDD VARCHAR(3), FONES VARCHAR(30), NOME_FANTASIA VARCHAR(60), EMAIL VARCHAR(60))");
    exec(QString::fromUtf8("INSERT INTO AA000_CADCONTRIB VALUES (123456, '12345678000199', 'COMÉRCIO LTDA', 'AV',"
                           " 'BRASIL', '100', NULL, 'BOA VISTA', 'RECIFE', '50050000', NULL, 'PE', '81', '3333',"
                           " 'LOJA', 'a@b.c')"));
    TInfCadContrib contrib;
    ASSERT_TRUE(contrib.CarregaDados(abre("SELECT * FROM AA000_CADCONTRIB")));
    EXPECT_TRUE(contrib.Pronto());
    // END_COMPLEM is NULL and vanishes with its separator. The postal code is the one part that
    // gets a label in front.
    EXPECT_EQ(contrib.TextoEnderecoCompleto(),
              QString::fromUtf8("AV BRASIL, 100, BOA VISTA, RECIFE, PE, CEP 50050000"));
    QStringList linhas;
    ASSERT_TRUE(contrib.Descreve(linhas));
    ASSERT_EQ(linhas.size(), 16);
    // The space before the colon is not uniform: INSCRICAO has none, while CNPJ and NOME have one.
    // The comparison is exact, so the labels must stay as they are.
    EXPECT_EQ(linhas.mid(0, 3), QStringList({"INSCRICAO: 123456", "CNPJ : 12345678000199",
                                             QString::fromUtf8("NOME : COMÉRCIO LTDA")}));
    EXPECT_EQ(linhas.at(6), "END_COMPLEM: ");
    EXPECT_EQ(linhas.last(), "EMAIL : a@b.c");
}
