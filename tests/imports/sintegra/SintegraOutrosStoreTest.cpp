// Rows of records 51 to 90 in the TIPO tables of a real database file:
// each case stored once through the INSERT text and once through the
// prepared statement with typed values, both read back and compared with
// the values worked out by hand; the INSERT texts' punctuation; the
// failures of both forms; and stored rows read back into records.
#include <gtest/gtest.h>

#include <QFile>

#include "CorpusSupport.h"
#include "TestSupport.h"
#include "fb/BoundCommand.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "imports/sintegra/TSintegraRegOutros.h"
#include "ui/ScriptedDialogs.h"

#include <functional>
#include <memory>

namespace {

// Runs f and returns the text of the std::exception it throws, so a test can compare whole
// messages with EXPECT_EQ. An exception of another kind is not caught here and reaches the test
// framework.
template <typename F>
QString Falha(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // The messages hold accented words such as "inválida", so their bytes are read as UTF-8;
        // reading them as Latin-1 would break the comparisons with the expected literals.
        return QString::fromUtf8(e.what());
    }
    // A marker rather than an empty string: when nothing is thrown, the failed comparison shows
    // that plainly instead of looking like an empty message.
    return QStringLiteral("<nothing raised>");
}

// Line n (from 1) of a corpus file.
QString LinhaDoCorpus(const QString& arquivo, int n) {
    // Latin-1 turns each byte into one character, so the fixed column positions of the line
    // survive. A file that does not open, or an n past the last line, gives an empty string;
    // ConfereCasos catches that with its length check.
    QFile f(testsupport::corpusPath(QStringLiteral("sintegra/") + arquivo));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString l = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n')).value(n - 1);
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return l;
}

const QString Brancos(int n) { return QString(n, QLatin1Char(' ')); }

// Hand-made lines for what the corpus lacks.
const QString Linha51 = "51" "00034419039434" "ISENTO        " "20040229" "PE" "1  " "000123" "5102" "0000000015000"
                        "0000000000000" "0000000123450" "0000000000001" + Brancos(20) + "N";
// The widths 2, 14, 14, 8, 2, 2, 3, 6, 4, 1, three times 13, 1 and 30 add up to 126. The amounts
// carry two implied decimals: 0000000010000 is 100, 0000000001800 is 18 and 0000000000050 is 0.5.
const QString Linha53 = "53" "00034419039434" "0123456789    " "20111108" "PE" "55" "1  " "000456" "5403" "T"
                        "0000000010000" "0000000001800" "0000000000050" "N" + QStringLiteral("RESERVADO").leftJustified(30);
// The quantity has three implied decimals and the amounts two, so 0000000001500 is 1.5 and
// 0000000000012345 is 123.45. The four blanks after the amounts are the situation, columns 68 to
// 71 counted from 0, which the read-back test replaces with 1700.
const QString Linha60R = "60R" "112011" "00000000000001" "0000000001500" "0000000000012345" "0000000000010000" "    " +
                         Brancos(54);
// The last 45 columns hold a text on purpose: the row is expected to come back with BRANCOS NULL,
// which shows that this part of the line is not stored. It starts at column 81 counted from 0,
// where the read-back test cuts the line.
const QString Linha74 = "74" "20111231" "PROD01        " "0000000002500" "0000000012345" " " "11222333000181"
                        "0123456789    " "PE" + QStringLiteral("NAO GRAVADO").leftJustified(45);
// The figures after the unit are expected back as situation 40, IPI rate 5, ICMS rate 12.5,
// reduction 41.67 and base 10. The description carries an apostrophe, the character that would end
// a quoted SQL text early.
const QString Linha75 = "75" "20040101" "20041231" "PROD02        " "12345678" +
                        QStringLiteral("COPO D'AGUA").leftJustified(53) + "UN    " "040" "05" "125000" "4167" "000000001000";

// The TIPO tables these records write, with their columns in the store's
// order; TIPO75 with its two rates wide enough for their decimals.
const char* const kTabelas[] = {
    "CREATE TABLE TIPO51 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODTIPO10 INTEGER, TIPO VARCHAR(12), CNPJ VARCHAR(20), "
    "INSCESTADUAL VARCHAR(15), DATA DATE, UF VARCHAR(2), MODELO VARCHAR(2), SERIE VARCHAR(3), SUBSERIE VARCHAR(3), "
    "NUMERO INTEGER, CFOP VARCHAR(4), VALORTOTAL NUMERIC(16,2), VALORIPI NUMERIC(16,2), ISENTAS_NTRIB VARCHAR(13), "
    "OUTRAS VARCHAR(13), BRANCOS VARCHAR(30), SITUACAONOTA VARCHAR(1))",
    "CREATE TABLE TIPO53 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODTIPO10 INTEGER, TIPO VARCHAR(2), CNPJ VARCHAR(20), "
    "INSCESTADUAL VARCHAR(20), DATA DATE, UF VARCHAR(2), MODELO VARCHAR(2), SERIE VARCHAR(3), NUMERO INTEGER, "
    "CFOP VARCHAR(4), TIPOEMITENTE VARCHAR(1), BC_ICMS_SUBST NUMERIC(16,2), ICMS_RETIDO NUMERIC(16,2), "
    "DESP_ACESS NUMERIC(16,2), SITUACAO_NOTA VARCHAR(1), BRANCOS VARCHAR(30))",
    "CREATE TABLE TIPO54 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODIGONOTA INTEGER, TIPOEMITENTE VARCHAR(1), "
    "CODTIPO10 INTEGER, TIPO VARCHAR(2), CNPJ VARCHAR(20), MODELO VARCHAR(2), SERIE VARCHAR(3), SUBSERIE VARCHAR(3), "
    "NUMERO INTEGER, CFOP VARCHAR(4), CST VARCHAR(3), NUMITEM VARCHAR(3), CODPRODSERV VARCHAR(14), "
    "QUANTIDADE DOUBLE PRECISION, VALORPRODUTO NUMERIC(16,2), VALORDESCDESPACESS NUMERIC(16,2), BCICMS NUMERIC(16,2), "
    "BCICMSSUBST NUMERIC(16,2), VALORIPI NUMERIC(16,2), ALIQUOTAICMS DOUBLE PRECISION)",
    "CREATE TABLE TIPO60M (CODIGO INTEGER NOT NULL PRIMARY KEY, CODTIPO10 INTEGER, TIPO VARCHAR(2), SUBTIPO VARCHAR(1), "
    "DATAEMISSAO DATE, SERIEFABRICACAO VARCHAR(20), ORDEMSEQUENCIAL VARCHAR(3), MODELODOCFISCAL VARCHAR(2), "
    "NUMCONTINICIAL VARCHAR(6), NUMCONTFINAL VARCHAR(6), NUMCONTZ VARCHAR(6), CONTREINICIO VARCHAR(3), "
    "VALORVENDABRUTA NUMERIC(16,2), VALORTOTALEQUIP NUMERIC(16,2), BRANCOS VARCHAR(37))",
    "CREATE TABLE TIPO60A (CODIGO INTEGER NOT NULL PRIMARY KEY, CODTIPO10 INTEGER, CODREDZ INTEGER, TIPO VARCHAR(2), "
    "SUBTIPO VARCHAR(1), DATAEMISSAO DATE, SERIEFABRICACAO VARCHAR(20), SITTRIB_ALIQUOTA VARCHAR(4), "
    "VALORACUMULADOTOTPARCI NUMERIC(16,2), BRANCOS VARCHAR(79))",
    "CREATE TABLE TIPO60R (CODIGO INTEGER NOT NULL PRIMARY KEY, CODTIPO10 INTEGER, TIPO VARCHAR(2), SUBTIPO VARCHAR(1), "
    "MESANOEMISSAO VARCHAR(6), CODPRODSERV VARCHAR(14), QUANTIDADE DOUBLE PRECISION, VALORPRODUTO NUMERIC(16,2), "
    "BASECALCICMS NUMERIC(16,2), SITTRIB_ALIQUOTA CHAR(4), BRANCOS VARCHAR(54))",
    "CREATE TABLE TIPO74 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODTIPO10 INTEGER, TIPO VARCHAR(2), DATA DATE, "
    "CODIGOPRODUTO VARCHAR(14), QUANTIDADE DOUBLE PRECISION, VALOR NUMERIC(16,2), CODIGOPOSSE VARCHAR(1), "
    "CNPJ VARCHAR(20), INSCRICAO VARCHAR(20), UF VARCHAR(2), BRANCOS VARCHAR(45))",
    "CREATE TABLE TIPO75 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODTIPO10 INTEGER, TIPO VARCHAR(2), DATAINI DATE, "
    "DATAFIM DATE, CODPRODSERV VARCHAR(14), CODNCM VARCHAR(8), DESCRICAO VARCHAR(53), UNIDADE VARCHAR(6), "
    "SITTRIBUTARIA VARCHAR(3), ALIQUOTAIPI VARCHAR(4), ALIQUOTAICMS NUMERIC(8,4), REDBCICMS NUMERIC(6,2), "
    "BCICMSSUBST NUMERIC(16,2))",
    "CREATE TABLE TIPO90 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODTIPO10 INTEGER, TIPO VARCHAR(2), CNPJ VARCHAR(20), "
    "INSCESTADUAL VARCHAR(20), TIPOTOTALIZADO VARCHAR(2), TOTALREGISTROS INTEGER, BRANCOS VARCHAR(85), "
    "TOTREG90 INTEGER)",
};

// One record of any of the nine kinds, with the key it links to (the note
// for 54, the 60M row for 60A; ignored by the others).
struct Registro {
    // Owns the record. The two closures below hold a plain pointer to the same object, so they can
    // be called only while r still holds it. Moving a Registro is fine, because the object stays
    // at its address on the heap.
    std::unique_ptr<TSintegraRegLiteral> r;
    // Builds the INSERT text into the list it is given, one entry per column line, with the key
    // captured beforehand. The caller must have set codigo on the record first.
    std::function<void(QStringList&)> texto;
    // Gives the typed values for the prepared statement. They are read from the record when this
    // is called, so a codigo changed in between is the one used.
    std::function<std::vector<fb::Value>()> valores;
};

// For the kinds that link only to the header row. The pointer p is taken before r is moved into
// the result; a closure using r itself would find it empty.
template <typename T>
Registro Simples(int codTipo10) {
    auto r = std::make_unique<T>();
    T* p = r.get();
    return {std::move(r), [p, codTipo10](QStringList& l) { p->PassaParaTabela(codTipo10, l); },
            [p, codTipo10] { return p->ValoresParaTabela(codTipo10); }};
}

// For the kinds whose INSERT also takes a second key. The key is captured by value, because the
// closures live on after the argument that brought it may be gone.
template <typename T>
Registro Vinculado(int codTipo10, const QString& chave) {
    auto r = std::make_unique<T>();
    T* p = r.get();
    return {std::move(r), [p, codTipo10, chave](QStringList& l) { p->PassaParaTabela(codTipo10, chave, l); },
            [p, codTipo10, chave] { return p->ValoresParaTabela(codTipo10, chave); }};
}

// The record for a line's type, linked to `chave` where it takes one.
Registro RegistroDo(const QString& tipo, const QString& chave = QString()) {
    // The 7 is the CODTIPO10 that the expected rows and value lines repeat. The key is dropped for
    // the kinds that take none, and a type outside this list ends up as record 90, so a new kind
    // needs its own line here.
    if (tipo == "51") return Simples<TSintegraReg51>(7);
    if (tipo == "53") return Simples<TSintegraReg53>(7);
    if (tipo == "54") return Vinculado<TSintegraReg54>(7, chave);
    if (tipo == "60M") return Simples<TSintegraReg60M>(7);
    if (tipo == "60A") return Vinculado<TSintegraReg60A>(7, chave);
    if (tipo == "60R") return Simples<TSintegraReg60R>(7);
    if (tipo == "74") return Simples<TSintegraReg74>(7);
    if (tipo == "75") return Simples<TSintegraReg75>(7);
    return Simples<TSintegraReg90>(7);
}

// One line and the row it must produce. The same expected row serves for both ways of storing, so
// a difference between the two forms shows up as one failing comparison.
struct CasoLinha {
    const char* porque;
    QString tipo;   // 51 ... 90, 60M / 60A / 60R
    QString chave;  // note or 60M key
    QString linha;
    // Written as Linha() returns them: "NAME=value" with the column name in capitals, a decimal
    // comma, dates as day/month/year and <null> for NULL. A column the INSERT leaves out must be
    // listed too, since the row is read with SELECT *.
    QStringList esperada;  // every column after CODIGO, in table order
};

// Gives each test a new database holding the nine empty tables, so keys and row counts do not
// carry over from one test to another.
class SintegraOutrosStore : public ::testing::Test {
protected:
    // The tables go through exec(), which commits after each one; Firebird lets rows be written to
    // a new table only once its creation is committed.
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file(QStringLiteral("sintegra.fdb"));
        db = std::make_unique<fb::Database>(p);
        db->Create();
        for (const char* sql : kTabelas) exec(QString::fromLatin1(sql));
    }
    // Runs one statement and commits it while keeping the transaction usable. If the statement
    // throws, the commit is not reached and the transaction stays open, so a test that expects the
    // failure has to roll back itself.
    void exec(const QString& sql) {
        db->ExecuteImmediate(sql);
        db->DefaultTransaction().CommitRetaining();
    }
    // "COLUMN=value" of every column but CODIGO, <null> for NULL; empty when
    // the row is missing.
    QStringList Linha(const QString& tabela, int codigo) {
        // Name and key are put straight into the SQL, which suits the fixed table names and
        // integer keys used here. A missing row gives an empty list, which matches no expected row
        // and so fails the comparison.
        fb::Query q(*db);
        q.setSql(QStringLiteral("SELECT * FROM %1 WHERE CODIGO = %2").arg(tabela).arg(codigo));
        q.Open();
        QStringList r;
        if (q.Eof()) return r;
        // Starts at 1 because CODIGO is the first column of all the tables, and it is the one
        // value that must differ between the two stored rows.
        for (int i = 1; i < q.FieldCount(); ++i)
            r << q.Fields(i).FieldName() + "=" + (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
        return r;
    }
    int Contagem(const QString& tabela) {
        fb::Query q(*db);
        q.setSql("SELECT COUNT(*) FROM " + tabela);
        q.Open();
        return q.Fields(0).AsInteger();
    }
    // Stores the split record under two keys: through its INSERT text and
    // through the prepared statement.
    void GravaAmbos(Registro& reg, int codigoTexto, int codigoVinculado) {
        QStringList lista;
        reg.r->codigo = QString::number(codigoTexto);
        reg.texto(lista);
        exec(lista.join(QLatin1Char('\n')));
        reg.r->codigo = QString::number(codigoVinculado);
        // The statement text comes from the record as well, with one question mark per column, so
        // the values given to Execute must be in the same number and order as its columns.
        fb::BoundCommand cmd(*db, db->DefaultTransaction(), reg.r->ComandoParaTabela());
        cmd.Execute(reg.valores());
        // BoundCommand does not pass through exec(), so its row is committed here.
        db->DefaultTransaction().CommitRetaining();
    }

    // Each line stored in both forms, both rows compared with the hand-made one.
    void ConfereCasos(const std::vector<CasoLinha>& casos) {
        // Keys advance by two per case: the first case stores rows 1 and 2, the second 3 and 4.
        // Several cases can so share a table, such as the two for record 54, without a duplicate
        // key.
        int codigo = 0;
        for (const CasoLinha& c : casos) {
            // Fatal, so the remaining cases are skipped too: a line of the wrong length would be
            // split at the wrong columns and give a long list of misleading differences. This also
            // stops on a corpus line that could not be read.
            ASSERT_EQ(c.linha.size(), 126) << c.porque;
            Registro reg = RegistroDo(c.tipo, c.chave);
            reg.r->Limpa();
            reg.r->desmontaTexto(c.linha);
            GravaAmbos(reg, codigo + 1, codigo + 2);
            const QString tabela = reg.r->TabelaInsert();
            EXPECT_EQ(Linha(tabela, codigo + 1), c.esperada) << c.porque << " (INSERT text)";
            EXPECT_EQ(Linha(tabela, codigo + 2), c.esperada) << c.porque << " (typed values)";
            codigo += 2;
        }
    }

    // Declared before db, so destroyed after it: the connection is gone before the folder that
    // holds its file.
    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
};

}  // namespace

TEST_F(SintegraOutrosStore, CorpusRowsHoldTheValuesOfTheirLinesInBothForms) {
    BREVANTON_REQUIRE_CORPUS("sintegra");
    // In the closing record only the first pair, 50 with 8, has columns of its own. The text in
    // BRANCOS is five more pairs of a two-digit type and an eight-digit count: 53 with 3, 54 with
    // 35, 61 with 12, 75 with 31, and 99 with the total 92, which is also the line's number in the
    // file.
    const std::vector<CasoLinha> casos = {
        {"03 line 4: an item of the note keyed 12; a CST keeps its zeros, the item number loses them", "54", "12",
         LinhaDoCorpus("03_sintegra.txt", 4),
         {"CODIGONOTA=12", "TIPOEMITENTE=<null>", "CODTIPO10=7", "TIPO=54", "CNPJ=34419039434", "MODELO=55", "SERIE=1",
          "SUBSERIE=<null>", "NUMERO=37489", "CFOP=5102", "CST=040", "NUMITEM=1", "CODPRODSERV=00000000000001",
          "QUANTIDADE=1", "VALORPRODUTO=26,5", "VALORDESCDESPACESS=0", "BCICMS=0", "BCICMSSUBST=0", "VALORIPI=0",
          "ALIQUOTAICMS=0"}},
        {"03 line 4 again with no note key: CODIGONOTA NULL", "54", "", LinhaDoCorpus("03_sintegra.txt", 4),
         {"CODIGONOTA=<null>", "TIPOEMITENTE=<null>", "CODTIPO10=7", "TIPO=54", "CNPJ=34419039434", "MODELO=55",
          "SERIE=1", "SUBSERIE=<null>", "NUMERO=37489", "CFOP=5102", "CST=040", "NUMITEM=1",
          "CODPRODSERV=00000000000001", "QUANTIDADE=1", "VALORPRODUTO=26,5", "VALORDESCDESPACESS=0", "BCICMS=0",
          "BCICMSSUBST=0", "VALORIPI=0", "ALIQUOTAICMS=0"}},
        {"03 line 6: a 60A before any 60M of the file", "60A", "", LinhaDoCorpus("03_sintegra.txt", 6),
         {"CODTIPO10=7", "CODREDZ=<null>", "TIPO=60", "SUBTIPO=A", "DATAEMISSAO=07/11/2011",
          "SERIEFABRICACAO=BE0911101000112", "SITTRIB_ALIQUOTA=1700", "VALORACUMULADOTOTPARCI=1,62", "BRANCOS=<null>"}},
        {"03 line 6 after the 60M row keyed 3", "60A", "3", LinhaDoCorpus("03_sintegra.txt", 6),
         {"CODTIPO10=7", "CODREDZ=3", "TIPO=60", "SUBTIPO=A", "DATAEMISSAO=07/11/2011",
          "SERIEFABRICACAO=BE0911101000112", "SITTRIB_ALIQUOTA=1700", "VALORACUMULADOTOTPARCI=1,62", "BRANCOS=<null>"}},
        {"03 line 7: a product code, rates of zeros", "75", "", LinhaDoCorpus("03_sintegra.txt", 7),
         {"CODTIPO10=7", "TIPO=75", "DATAINI=07/11/2011", "DATAFIM=08/11/2011", "CODPRODSERV=00000000000001",
          "CODNCM=11111111", "DESCRICAO=PRODUTO 1", "UNIDADE=UN", "SITTRIBUTARIA=0", "ALIQUOTAIPI=0", "ALIQUOTAICMS=0",
          "REDBCICMS=0", "BCICMSSUBST=0"}},
        {"04 line 3: counters without their zeros, the model as written", "60M", "",
         LinhaDoCorpus("04_sintegra.txt", 3),
         {"CODTIPO10=7", "TIPO=60", "SUBTIPO=M", "DATAEMISSAO=28/09/2010", "SERIEFABRICACAO=999999999",
          "ORDEMSEQUENCIAL=1", "MODELODOCFISCAL=2D", "NUMCONTINICIAL=107", "NUMCONTFINAL=120", "NUMCONTZ=9",
          "CONTREINICIO=16", "VALORVENDABRUTA=500", "VALORTOTALEQUIP=905", "BRANCOS=<null>"}},
        {"04 line 8: a day of the year 3610 is stored as it stands", "60M", "", LinhaDoCorpus("04_sintegra.txt", 8),
         {"CODTIPO10=7", "TIPO=60", "SUBTIPO=M", "DATAEMISSAO=27/10/3610", "SERIEFABRICACAO=EPMM0400000000000001",
          "ORDEMSEQUENCIAL=1", "MODELODOCFISCAL=2D", "NUMCONTINICIAL=67", "NUMCONTFINAL=73", "NUMCONTZ=5",
          "CONTREINICIO=1", "VALORVENDABRUTA=0", "VALORTOTALEQUIP=474,3", "BRANCOS=<null>"}},
        {"06's closing record: the further pairs as one text", "90", "",
         LinhaDoCorpus("06_SINTEGRA_EXEMPLO_SINTETICO.TXT", 92),
         {"CODTIPO10=7", "TIPO=90", "CNPJ=11222333000181", "INSCESTADUAL=0010815140010", "TIPOTOTALIZADO=50",
          "TOTALREGISTROS=8", "BRANCOS=53000000035400000035610000001275000000319900000092", "TOTREG90=1"}},
        {"06 line 11: a real record 53, its series keeps its zeros", "53", "",
         LinhaDoCorpus("06_SINTEGRA_EXEMPLO_SINTETICO.TXT", 11),
         {"CODTIPO10=7", "TIPO=53", "CNPJ=11222333000181", "INSCESTADUAL=ISENTO", "DATA=02/07/2026", "UF=MG",
          "MODELO=55", "SERIE=001", "NUMERO=108363", "CFOP=1403", "TIPOEMITENTE=T", "BC_ICMS_SUBST=0", "ICMS_RETIDO=0",
          "DESP_ACESS=0", "SITUACAO_NOTA=N", "BRANCOS=<null>"}},
        {"06 line 61: a product without description or unit", "75", "",
         LinhaDoCorpus("06_SINTEGRA_EXEMPLO_SINTETICO.TXT", 61),
         {"CODTIPO10=7", "TIPO=75", "DATAINI=01/07/2026", "DATAFIM=31/07/2026", "CODPRODSERV=00000000000225",
          "CODNCM=68", "DESCRICAO=<null>", "UNIDADE=<null>", "SITTRIBUTARIA=0", "ALIQUOTAIPI=0", "ALIQUOTAICMS=0",
          "REDBCICMS=0", "BCICMSSUBST=0"}},
    };
    ConfereCasos(casos);
}

TEST_F(SintegraOutrosStore, HandMadeRowsHoldTheValuesOfTheirLinesInBothForms) {
    // The decimal sign tells the column kinds apart. Record 51's 0000000123450 goes into a VARCHAR
    // column and keeps the point of the SQL text, 1234.5, while an amount in a NUMERIC column,
    // such as record 53's 0000000000050, is read back through AsString as 0,5.
    const std::vector<CasoLinha> casos = {
        {"record 51: 150 and thirteen zeros, a leap day, blank Brancos; amounts in the text columns with a point", "51",
         "", Linha51,
         {"CODTIPO10=7", "TIPO=51", "CNPJ=34419039434", "INSCESTADUAL=ISENTO", "DATA=29/02/2004", "UF=PE",
          "MODELO=<null>", "SERIE=1", "SUBSERIE=<null>", "NUMERO=123", "CFOP=5102", "VALORTOTAL=150", "VALORIPI=0",
          "ISENTAS_NTRIB=1234.5", "OUTRAS=0.01", "BRANCOS=<null>", "SITUACAONOTA=N"}},
        {"record 53: every column", "53", "", Linha53,
         {"CODTIPO10=7", "TIPO=53", "CNPJ=34419039434", "INSCESTADUAL=0123456789", "DATA=08/11/2011", "UF=PE",
          "MODELO=55", "SERIE=1", "NUMERO=456", "CFOP=5403", "TIPOEMITENTE=T", "BC_ICMS_SUBST=100", "ICMS_RETIDO=18",
          "DESP_ACESS=0,5", "SITUACAO_NOTA=N", "BRANCOS=RESERVADO"}},
        {"record 60R: a quantity ending in 1500 is 1.5, a blank situation NULL", "60R", "", Linha60R,
         {"CODTIPO10=7", "TIPO=60", "SUBTIPO=R", "MESANOEMISSAO=112011", "CODPRODSERV=00000000000001", "QUANTIDADE=1,5",
          "VALORPRODUTO=123,45", "BASECALCICMS=100", "SITTRIB_ALIQUOTA=<null>", "BRANCOS=<null>"}},
        {"record 74: 2.5 and 123.45, a blank holder NULL, Brancos never stored", "74", "", Linha74,
         {"CODTIPO10=7", "TIPO=74", "DATA=31/12/2011", "CODIGOPRODUTO=PROD01", "QUANTIDADE=2,5", "VALOR=123,45",
          "CODIGOPOSSE=<null>", "CNPJ=11222333000181", "INSCRICAO=0123456789", "UF=PE", "BRANCOS=<null>"}},
        {"record 75: 12.5 and 41.67 kept whole, the apostrophe a blank, situation 040 is '40'", "75", "", Linha75,
         {"CODTIPO10=7", "TIPO=75", "DATAINI=01/01/2004", "DATAFIM=31/12/2004", "CODPRODSERV=PROD02",
          "CODNCM=12345678", "DESCRICAO=COPO D AGUA", "UNIDADE=UN", "SITTRIBUTARIA=40", "ALIQUOTAIPI=5",
          "ALIQUOTAICMS=12,5", "REDBCICMS=41,67", "BCICMSSUBST=10"}},
    };
    ConfereCasos(casos);
}

TEST_F(SintegraOutrosStore, EachInsertTextIsPunctuatedAsItsRecordWritesIt) {
    BREVANTON_REQUIRE_CORPUS("sintegra");
    // The whole statement of record 51.
    TSintegraReg51 r51;
    r51.desmontaTexto(Linha51);
    r51.codigo = "5";
    // The old entry must be gone afterwards, which proves that PassaParaTabela empties the list
    // first. The loop below relies on this when it passes the same list again and again.
    QStringList lista{"left over"};
    r51.PassaParaTabela(7, lista);
    // Pins the exact text: one entry per column line, then all values in a single last entry with
    // CR LF between them. The date is turned to month/day/year, 02/29/2004, the order Firebird
    // reads in a literal with slashes. MODELO and SUBSERIE are not among the columns, which is why
    // they come back NULL.
    EXPECT_EQ(lista, (QStringList{"INSERT INTO TIPO51", " ( ", "codigo,", "codtipo10,", "tipo,", "cnpj,",
                                  "InscEstadual,", "Data,", "UF,", "Serie,", "Numero,", "cfop,", "ValorTotal,",
                                  "ValorIpi,", "Isentas_ntrib,", "outras,", "Brancos,", "SituacaoNota", " ) ",
                                  " values ( \r\n5, \r\n7, \r\n'51', \r\n'34419039434', \r\n'ISENTO', \r\n'02/29/2004', "
                                  "\r\n'PE', \r\n'1', \r\n'123', \r\n'5102', \r\n150, \r\n0, \r\n1234.5, \r\n0.01, "
                                  "\r\nNULL, \r\n'N'\r\n);\r\n"}));
    // The opening " values ( " line, sixteen values and the closing ");" make 18, one for each CR
    // LF in the text above.
    EXPECT_EQ(r51.valores.size(), 18);
    EXPECT_EQ(r51.ComandoParaTabela(),
              "INSERT INTO TIPO51 (codigo, codtipo10, tipo, cnpj, InscEstadual, Data, UF, Serie, Numero, cfop, "
              "ValorTotal, ValorIpi, Isentas_ntrib, outras, Brancos, SituacaoNota) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
              "?, ?, ?, ?, ?, ?)");

    // The others: the first column lines, the last one, and how the value
    // lines begin and end.
    const struct {
        QString tipo;
        QString linha;
        QString chave;
        // Column order and value order have to agree, and they differ between kinds: record 60A
        // puts CODREDZ before CODTIPO10, so its values begin 5, 3, 7, while record 54 puts
        // CODTIPO10 before CODIGONOTA and begins 5, 7, 12.
        QStringList primeiras;  // head and the first column lines
        // Compared exactly, trailing blank and letter case included, because these details vary
        // from record to record.
        QString ultimaColuna;
        QString inicioValores;
        QString fimValores;
    } casos[] = {
        {"53", Linha53, "", {"INSERT INTO TIPO53", " ( ", "CODIGO,", "CODTIPO10,", "TIPO,"}, "BRANCOS",
         " values ( \r\n5, \r\n7, \r\n'53', ", "'N', \r\n'RESERVADO'\r\n);\r\n"},
        {"54", LinhaDoCorpus("03_sintegra.txt", 4), "12",
         {"INSERT INTO TIPO54", " ( ", "CODIGO, ", "CODTIPO10, ", "CODIGONOTA, ", "TIPO, "}, "ALIQUOTAICMS ",
         " values ( \r\n5, \r\n7, \r\n12, \r\n'54', ", "0, \r\n0\r\n);\r\n"},
        {"54", LinhaDoCorpus("03_sintegra.txt", 4), "", {"INSERT INTO TIPO54", " ( ", "CODIGO, "}, "ALIQUOTAICMS ",
         " values ( \r\n5, \r\n7, \r\nNULL, \r\n'54', ", "0, \r\n0\r\n);\r\n"},
        {"60M", LinhaDoCorpus("04_sintegra.txt", 3), "", {"INSERT INTO TIPO60M", " ( ", "CODIGO, ", "CODTIPO10, "},
         "ValorTotalEquip ", " values ( \r\n5, \r\n7, \r\n'60', \r\n'M', \r\n'09/28/2010', ",
         "'16', \r\n500, \r\n905\r\n);\r\n"},
        {"60A", LinhaDoCorpus("03_sintegra.txt", 6), "3",
         {"INSERT INTO TIPO60A", " ( ", "CODIGO, ", "CODREDZ, ", "CODTIPO10, "}, "ValorAcumuladoTotParci ",
         " values ( \r\n5, \r\n3, \r\n7, \r\n'60', ", "'1700', \r\n1.62\r\n);\r\n"},
        {"60R", Linha60R, "", {"INSERT INTO TIPO60R", " ( ", "CODIGO,", "CODTIPO10, "}, "SitTrib_Aliquota",
         " values ( \r\n5, \r\n7, \r\n'60', \r\n'R', ", "1.5, \r\n123.45, \r\n100, \r\nNULL \r\n);\r\n"},
        {"74", Linha74, "", {"INSERT INTO TIPO74", " ( ", "CODIGO, ", "CODTIPO10, ", "tipo, "}, "UF ",
         " values ( \r\n5, \r\n7, \r\n'74', \r\n'12/31/2011', ", "'0123456789', \r\n'PE'\r\n);\r\n"},
        {"75", Linha75, "", {"INSERT INTO TIPO75", " ( ", "CODIGO, ", "CODTIPO10, ", "TIPO, "}, "BCICMSSUBST ",
         " values ( \r\n5, \r\n7, \r\n'75', \r\n'01/01/2004', \r\n'12/31/2004', ",
         "'COPO D AGUA', \r\n'UN', \r\n'40', \r\n5, \r\n12.5, \r\n41.67, \r\n10\r\n);\r\n"},
        {"90", LinhaDoCorpus("06_SINTEGRA_EXEMPLO_SINTETICO.TXT", 92), "",
         {"INSERT INTO TIPO90", " ( ", "CODIGO, ", "CODTIPO10, ", "TIPO, "}, "TotReg90 ",
         " values ( \r\n5, \r\n7, \r\n'90', \r\n'11222333000181', ",
         "'53000000035400000035610000001275000000319900000092', \r\n1 \r\n);\r\n"},
    };
    for (const auto& c : casos) {
        Registro reg = RegistroDo(c.tipo, c.chave);
        reg.r->desmontaTexto(c.linha);
        reg.r->codigo = "5";
        reg.texto(lista);
        // Guards the at() calls below, which must not be given an index outside the list; a fatal
        // check ends the test with the type's name instead.
        ASSERT_GE(lista.size(), 5) << c.tipo.toStdString();
        EXPECT_EQ(lista.mid(0, c.primeiras.size()), c.primeiras) << c.tipo.toStdString();
        // The list ends with the last column line, the " ) " entry and the single entry of values,
        // so the last column is the third from the end.
        EXPECT_EQ(lista.at(lista.size() - 3), c.ultimaColuna) << c.tipo.toStdString();
        EXPECT_EQ(lista.at(lista.size() - 2), " ) ") << c.tipo.toStdString();
        EXPECT_TRUE(lista.last().startsWith(c.inicioValores)) << lista.last().toStdString();
        EXPECT_TRUE(lista.last().endsWith(c.fimValores)) << lista.last().toStdString();
        // The statement runs as it stands (each in a table of its own but
        // for the second record 54, which takes the place of the first).
        exec("DELETE FROM " + reg.r->TabelaInsert());
        exec(lista.join(QLatin1Char('\n')));
        EXPECT_EQ(Contagem(reg.r->TabelaInsert()), 1) << c.tipo.toStdString();
    }
}

TEST_F(SintegraOutrosStore, FailuresNameTheTableAndTheTextSoFarAndStoreNothing) {
    // A date of eight zeros splits into a day that does not exist.
    TSintegraReg51 r51;
    // Replaces columns 30 to 37 counted from 0, the eight of the date, and leaves the rest of the
    // line as it was.
    r51.desmontaTexto(Linha51.left(30) + "00000000" + Linha51.mid(38));
    // Splitting only cuts the digits into day, month and year without checking them. The bad date
    // is therefore found later, when the row is built.
    EXPECT_EQ(r51.Campo(3).Valor(), "00/00/0000");
    r51.codigo = "1";
    QStringList lista;
    // The message stops at "Data," because the column line is added before its value is converted,
    // so the last column named is the one that failed.
    EXPECT_EQ(Falha([&] { r51.PassaParaTabela(7, lista); }),
              "erro comando na tabela TIPO51\n\nINSERT INTO TIPO51\n ( \ncodigo,\ncodtipo10,\ntipo,\ncnpj,\n"
              "InscEstadual,\nData,\n\n\n'00/00/0000' is not a valid date and time");
    // The typed form names the column directly instead of quoting text. Only this prefix is
    // compared; the wording after it is left open.
    EXPECT_TRUE(Falha([&] { r51.ValoresParaTabela(7); }).startsWith("erro comando na tabela TIPO51, coluna Data: "));

    // 60R names the value lines it had built.
    TSintegraReg60R r60;
    r60.desmontaTexto(Linha60R);
    r60.codigo = "5";
    // Field 6, counted from 0, is BaseCalcIcms. The value is set by hand after the split because a
    // line of digits cannot produce a number with two commas. The fields before it stay good, so
    // the message below shows values up to 123.45.
    r60.AtribuiValorCampo(6, "1,2,3");
    EXPECT_EQ(Falha([&] { r60.PassaParaTabela(7, lista); }),
              "erro comando na tabela TIPO60R\n\n values ( \n5, \n7, \n'60', \n'R', \n'112011', \n'00000000000001', \n"
              "1.5, \n123.45, \n\n\nTrataNumeroFirebird: o valor '1,2,3' tem mais de uma vírgula decimal");
    EXPECT_EQ(Falha([&] { r60.ValoresParaTabela(7); }),
              "erro comando na tabela TIPO60R, coluna BaseCalcIcms: TrataNumeroFirebird: o valor '1,2,3' tem mais de "
              "uma vírgula decimal");

    // A key that is no number never reaches the text.
    TSintegraReg54 r54;
    // Zeros fill the line to its 126 columns. Their content does not matter here, since the key is
    // the third column and fails before TIPO is reached.
    r54.desmontaTexto(QString("54").leftJustified(126, QLatin1Char('0')));
    r54.codigo = "6";
    EXPECT_EQ(Falha([&] { r54.PassaParaTabela(7, "1) OR (1=1", lista); }),
              "erro comando na tabela TIPO54\n\nINSERT INTO TIPO54\n ( \nCODIGO, \nCODTIPO10, \nCODIGONOTA, \n\n\n"
              "chave inválida na coluna CODIGONOTA: '1) OR (1=1'");
    EXPECT_THROW(r54.ValoresParaTabela(7, "1) OR (1=1"), std::exception);

    // No row key: the typed form refuses; the text's value line is only
    // ", ", which the database refuses.
    TSintegraReg74 r74;
    // The codigo is deliberately left unset.
    r74.desmontaTexto(Linha74);
    EXPECT_EQ(Falha([&] { r74.ValoresParaTabela(7); }),
              "erro comando na tabela TIPO74, coluna CODIGO: chave vazia na coluna CODIGO");
    r74.PassaParaTabela(7, lista);
    EXPECT_TRUE(lista.last().startsWith(" values ( \r\n, \r\n7, \r\n")) << lista.last().toStdString();
    EXPECT_THROW(exec(lista.join(QLatin1Char('\n'))), fb::Error);
    // exec() threw before its commit, so the open transaction is ended here, before the counts
    // below confirm that none of the failed attempts left a row.
    db->DefaultTransaction().Rollback();
    for (const char* t : {"TIPO51", "TIPO54", "TIPO60R", "TIPO74"}) EXPECT_EQ(Contagem(t), 0) << t;
}

TEST_F(SintegraOutrosStore, StoredRowsReadBackIntoRecordsGiveTheLinesAgain) {
    BREVANTON_REQUIRE_CORPUS("sintegra");
    // Stands in for the real dialogs while the scope lives and records what would have been shown;
    // the check after the loop demands that reading good rows back shows no message.
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    // Lines whose amounts in text columns are whole (record 51's text
    // columns hold "1234.5" with a point, which the record cannot read back).
    const QString linha51 = Linha51.left(79) + "0000000000000" "0000000000000" + Linha51.mid(105);
    // Some lines are altered because storing changes them for good: record 74 gets blanks at its
    // end, as that part is not stored. For record 75 a corpus line is used, since the apostrophe
    // in Linha75 is stored as a blank and could not come back.
    const struct {
        QString tipo;
        QString linha;
        const char* colunas;
    } casos[] = {
        {"51", linha51,
         "tipo, cnpj, InscEstadual, Data, UF, Serie, Numero, cfop, ValorTotal, ValorIpi, Isentas_ntrib, outras, Brancos, "
         "SituacaoNota"},
        {"53", Linha53,
         "tipo, cnpj, InscEstadual, Data, UF, Modelo, Serie, Numero, cfop, TIPOEMITENTE, BC_ICMS_SUBST, ICMS_RETIDO, "
         "DESP_ACESS, SITUACAO_NOTA, Brancos"},
        {"54", LinhaDoCorpus("03_sintegra.txt", 4),
         "tipo, cnpj, modelo, serie, numero, cfop, cst, NumItem, CodProdServ, quantidade, ValorProduto, "
         "ValorDescDespAcess, BcIcms, BcIcmsSubst, ValorIpi, AliquotaIcms"},
        {"60M", LinhaDoCorpus("04_sintegra.txt", 8),
         "tipo, SubTipo, DataEmissao, SerieFabricacao, OrdemSequencial, NumContInicial, NumContFinal, NumContZ, "
         "ContReinicio, ValorVendaBruta, ValorTotalEquip, Brancos"},
        {"60A", LinhaDoCorpus("03_sintegra.txt", 6),
         "tipo, SubTipo, DataEmissao, SerieFabricacao, SitTrib_Aliquota, ValorAcumuladoTotParci, Brancos"},
        {"60R", Linha60R.left(68) + "1700" + Linha60R.mid(72),
         "tipo, SubTipo, MesAnoEmissao, CodProdServ, Quantidade, ValorProduto, BaseCalcIcms, SitTrib_Aliquota, Brancos"},
        {"74", Linha74.left(81) + Brancos(45),
         "tipo, data, CodigoProduto, Quantidade, Valor, CodigoPosse, Cnpj, Inscricao, UF, Brancos"},
        {"75", LinhaDoCorpus("03_sintegra.txt", 7),
         "tipo, DataIni, DataFim, CodProdServ, CodNCM, Descricao, Unidade, SitTributaria, AliquotaIpi, AliquotaIcms, "
         "RedBcIcms, BcIcmsSubst"},
        {"90", LinhaDoCorpus("06_SINTEGRA_EXEMPLO_SINTETICO.TXT", 92),
         "tipo, CNPJ, InscEstadual, TipoTotalizado, TotalRegistros, Brancos, TotReg90"},
    };
    for (const auto& c : casos) {
        // The key "1" matters only to records 54 and 60A. It is stored in the row but is no part
        // of the line, so the column lists leave it out, like CODIGO and CODTIPO10.
        Registro reg = RegistroDo(c.tipo, "1");
        reg.r->desmontaTexto(c.linha);
        reg.r->codigo = "1";
        QStringList lista;
        reg.texto(lista);
        exec(lista.join(QLatin1Char('\n')));
        fb::Query q(*db);
        // No WHERE is needed: each kind occurs once in the cases, so its table holds a single row.
        q.setSql(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(c.colunas), reg.r->TabelaInsert()));
        q.Open();
        // A new record, so what MontaRegistro puts together can come only from the row that was
        // read and not from the line split above.
        Registro lido = RegistroDo(c.tipo);
        lido.r->PreencheDoDataSet(q);
        // The whole line must match, which covers the padding as well: an amount stored as 0.5 has
        // to return as 0000000000050, and a blank field stored as NULL as blanks of the same
        // width.
        EXPECT_EQ(lido.r->MontaRegistro(), c.linha) << c.tipo.toStdString();
    }
    EXPECT_TRUE(dialogos.shown().isEmpty());

    // 60M's model is always 2D, whatever the row holds; record 74's
    // registration comes back as its digits.
    exec("UPDATE TIPO60M SET MODELODOCFISCAL = 'XX'");
    fb::Query q(*db);
    q.setSql("SELECT tipo, SubTipo, DataEmissao, SerieFabricacao, OrdemSequencial, NumContInicial, NumContFinal, "
             "NumContZ, ContReinicio, ValorVendaBruta, ValorTotalEquip, Brancos FROM TIPO60M");
    q.Open();
    // The query leaves MODELODOCFISCAL out, so the 2D found in field 5 below was put there by the
    // record and not taken from the selected columns.
    TSintegraReg60M r60;
    r60.PreencheDoDataSet(q);
    EXPECT_EQ(r60.Campo(5).Valor(), "2D");
    q.Close();
    // RDB$DATABASE is Firebird's system table with exactly one row, so this makes up a row without
    // storing it. It allows a punctuated CNPJ and registration, which the lines used above do not
    // contain.
    q.setSql("SELECT '74' AS tipo, CAST('2011-12-31' AS DATE) AS data, 'P' AS CodigoProduto, 1 AS Quantidade, "
             "2 AS Valor, '1' AS CodigoPosse, '11.222.333/0001-81' AS Cnpj, '01.234.567-8' AS Inscricao, 'PE' AS UF, "
             "'' AS Brancos FROM RDB$DATABASE");
    q.Open();
    TSintegraReg74 r74;
    r74.PreencheDoDataSet(q);
    // Dots and dash are dropped but the leading zero stays: 01.234.567-8 becomes 012345678. The
    // CNPJ in field 6 gets no such treatment and keeps its punctuation.
    EXPECT_EQ(r74.Campo(7).Valor(), "012345678");
    EXPECT_EQ(r74.Campo(6).Valor(), "11.222.333/0001-81");
    // A DATE column returns to the record as day/month/year text, the same form that splitting a
    // line gives.
    EXPECT_EQ(r74.Campo(1).Valor(), "31/12/2011");
}
