// Record 50 on a real database file: layout 3's rows in TIPO50 through the
// INSERT text and through the prepared statement, both read back and
// compared with values worked out by hand; the INSERT text and its failure;
// the layouts that refuse to store; and the members and fields exchanged
// with query rows and an editable table.
#include <gtest/gtest.h>

#include <QFile>

#include "CorpusSupport.h"
#include "TestSupport.h"
#include "fb/BoundCommand.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "fb/Table.h"
#include "imports/sintegra/TSintegraReg50.h"
#include "ui/ScriptedDialogs.h"

#include <functional>
#include <memory>

namespace {

// Runs the callable and returns the text of the std::exception it throws, so that a test can
// compare a whole message. When nothing is thrown it returns a marker that equals no real message,
// so a missing failure shows up as a mismatch. Exceptions of other types pass through to the test
// runner.
template <typename F>
QString Falha(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // The messages carry accented letters ("NÃO CONCLUÍDA") as UTF-8, and reading them as
        // Latin-1 would split each such letter in two and break the comparisons.
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nothing raised>");
}

// Returns the record 50 lines of a corpus file in file order. A file that cannot be opened gives
// an empty list, so callers have to check the number of lines before relying on them.
QStringList Notas(const QString& arquivo) {
    QFile f(testsupport::corpusPath(QStringLiteral("sintegra/") + arquivo));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList r;
    // Latin-1 turns each byte into exactly one character, so the fixed column positions of the
    // record hold even when a line has accented letters. The loop takes copies because the next
    // step shortens the line.
    for (QString l : QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'))) {
        // Splitting at the line feed leaves the carriage return of a CR LF ending on the line. It
        // would make a 126-character record 127 long and unequal to Nota03.
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        if (l.startsWith(QLatin1String("50"))) r << l;
    }
    return r;
}

// Line 3 of 03_sintegra.txt.
const QString Nota03 = QStringLiteral("50"
                                      "00034419039434"
                                      "0             "
                                      "20111108"
                                      "PE"
                                      "01"
                                      "1  "
                                      "037489"
                                      "5102"
                                      "P"
                                      "0000000002650"
                                      "0000000000000"
                                      "0000000000000"
                                      "0000000000000"
                                      "0000000000000"
                                      "0000"
                                      "N");

// A note written by hand: total 123,45, base 100, ICMS 17, exempt 2,
// others 1,45, rate 17.
const QString NotaManual = QStringLiteral("50"
                                          "00034419039434"
                                          "123456789     "
                                          "20040115"
                                          "PE"
                                          "55"
                                          "1  "
                                          "037489"
                                          "5102"
                                          "T"
                                          "0000000012345"
                                          "0000000010000"
                                          "0000000001700"
                                          "0000000000200"
                                          "0000000000145"
                                          "1700"
                                          "N");

// A note in the old layout (sub-series "B", three-digit CFOP), as the
// values of the TIPO50 row below give it.
const QString NotaAntiga = QStringLiteral("50"
                                          "00034419039434"
                                          "ISENTO        "
                                          "20020510"
                                          "PE"
                                          "01"
                                          "A  "
                                          "B "
                                          "037489"
                                          "512"
                                          "0000000002650"
                                          "0000000002000"
                                          "0000000000340"
                                          "0000000000125"
                                          "0000000000525"
                                          "1700"
                                          "N");

// The column order matters: Linha lists the columns in this order, and the tests that insert with
// VALUES alone give their twenty values by position. SUBSERIE is the one column that layout 3's
// INSERT leaves out, so it stays NULL in those rows.
const char* const CriaTipo50 =
    "CREATE TABLE TIPO50 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODTIPO10 INTEGER, TIPO VARCHAR(2), CNPJ VARCHAR(20), "
    "INSCESTADUAL VARCHAR(20), DATA DATE, UF VARCHAR(2), MODELO VARCHAR(2), SERIE VARCHAR(3), SUBSERIE VARCHAR(3), "
    "NUMERO INTEGER, CFOP VARCHAR(4), TIPOEMITENTE VARCHAR(1), VALORTOTAL NUMERIC(16,2), BCICMS NUMERIC(16,2), "
    "VALORICMS NUMERIC(16,2), ISENTA_NTRIBU NUMERIC(16,2), OUTRAS NUMERIC(16,2), ALIQICMS DOUBLE PRECISION, "
    "SITUACAONOTA VARCHAR(1))";

// Gives each test a new database file with an empty, committed TIPO50. The helpers share the
// database's default transaction for writing and open a query of their own for each reading.
class Sintegra50Store : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file(QStringLiteral("sintegra50.fdb"));
        db = std::make_unique<fb::Database>(p);
        db->Create();
        exec(QLatin1String(CriaTipo50));
    }
    // Runs one statement and commits it at once. Firebird makes a new table usable only after the
    // commit, so a CREATE TABLE followed by an INSERT depends on this. The retaining commit keeps
    // the transaction open for the next statement.
    void exec(const QString& sql) {
        db->ExecuteImmediate(sql);
        db->DefaultTransaction().CommitRetaining();
    }
    // "COLUMN=value" of every column but CODIGO, <null> for NULL; empty when
    // the row is missing.
    QStringList Linha(const QString& tabela, int codigo) {
        fb::Query q(*db);
        q.setSql(QStringLiteral("SELECT * FROM %1 WHERE CODIGO = %2").arg(tabela).arg(codigo));
        q.Open();
        QStringList r;
        // A missing row ends here with an empty list, so the caller's comparison fails plainly and
        // no field is read from an empty result.
        if (q.Eof()) return r;
        // Starting at 1 skips CODIGO only because both TIPO50 and the NOTA50 tables declare it
        // first. A test table with another first column would lose that one instead.
        for (int i = 1; i < q.FieldCount(); ++i)
            r << q.Fields(i).FieldName() + "=" + (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
        return r;
    }
    // The rows of a SELECT, each as its values joined by '|'.
    QStringList Linhas(const QString& sql) {
        fb::Query q(*db);
        q.setSql(sql);
        q.Open();
        QStringList r;
        // The rows come in the order the SELECT gives them, so a caller that expects more than one
        // row needs an ORDER BY.
        for (; !q.Eof(); q.Next()) {
            QStringList v;
            for (int i = 0; i < q.FieldCount(); ++i)
                v << (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
            r << v.join(QLatin1Char('|'));
        }
        return r;
    }
    // COUNT(*) without grouping yields one row even for an empty table, so the first field can be
    // read without testing for the end.
    int Contagem(const QString& tabela) {
        fb::Query q(*db);
        q.setSql("SELECT COUNT(*) FROM " + tabela);
        q.Open();
        return q.Fields(0).AsInteger();
    }
    // Stores the note through its INSERT text under one key and through the
    // prepared statement under the other.
    void GravaAmbos(TSintegraReg50_3& r, int codTipo10, int codigoTexto, int codigoVinculado) {
        QStringList lista;
        // Both forms take the key from this member, so it has to be set before each of them is
        // built. Two different keys are needed because CODIGO is the primary key.
        r.codigo = QString::number(codigoTexto);
        r.PassaParaTabela(codTipo10, lista);
        // The list holds the statement in pieces, and only joined together do they make one INSERT
        // that can run.
        exec(lista.join(QLatin1Char('\n')));
        r.codigo = QString::number(codigoVinculado);
        // The command text has one placeholder for each of its nineteen columns, and the values
        // bind by position. ValoresParaTabela therefore has to give them in the column order of
        // ComandoParaTabela.
        fb::BoundCommand cmd(*db, db->DefaultTransaction(), r.ComandoParaTabela());
        cmd.Execute(r.ValoresParaTabela(codTipo10));
        // The bound command does not go through exec, so its row is committed here.
        db->DefaultTransaction().CommitRetaining();
    }

    // Members are destroyed in reverse order of declaration, so the database object goes before
    // the folder that holds its file. Swapping the two would remove the folder first.
    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
};

}  // namespace

// Each line is taken apart once and stored twice, and both rows must match the same expected list.
// An error common to both forms is therefore caught as well as a difference between them.
TEST_F(Sintegra50Store, Layout3RowsHoldTheValuesOfTheLineInBothForms) {
    // The cases below overwrite parts of these lines at fixed offsets, so a literal of the wrong
    // width would shift every later field. The assertion stops the test before that can mislead.
    ASSERT_EQ(Nota03.size(), 126);
    ASSERT_EQ(NotaManual.size(), 126);
    // Values as the fields print them: a decimal comma, no trailing zeros, and day first in dates.
    // The amount 0000000012345 has two implied decimals and prints 123,45, while 0000000010000
    // prints 100.
    const QStringList manual{"CODTIPO10=7",     "TIPO=50",         "CNPJ=34419039434", "INSCESTADUAL=123456789",
                             "DATA=15/01/2004", "UF=PE",           "MODELO=55",        "SERIE=1",
                             "SUBSERIE=<null>", "NUMERO=37489",    "CFOP=5102",        "TIPOEMITENTE=T",
                             "VALORTOTAL=123,45", "BCICMS=100",    "VALORICMS=17",     "ISENTA_NTRIBU=2",
                             "OUTRAS=1,45",     "ALIQICMS=17",     "SITUACAONOTA=N"};
    // Returns a copy of the list with one entry exchanged, leaving the original for the next case.
    // The entry to replace must be given exactly as it stands in the list, since its index is used
    // directly.
    const auto troca = [](QStringList l, const QString& de, const QString& para) {
        l[l.indexOf(de)] = para;
        return l;
    };
    // The offsets count from 0: CNPJ at 2 (14 wide), registration at 16 (14), series at 42 (3),
    // number at 45 (6), issuer at 55 (1). Each replacement is as long as what it replaces, or the
    // fields behind it would move. replace() works in place, hence the copy of NotaManual.
    const struct {
        const char* porque;
        QString linha;
        QStringList esperada;
    } casos[] = {
        {"line 3 of 03_sintegra.txt", Nota03,
         {"CODTIPO10=7", "TIPO=50", "CNPJ=34419039434", "INSCESTADUAL=0", "DATA=08/11/2011", "UF=PE", "MODELO=1",
          "SERIE=1", "SUBSERIE=<null>", "NUMERO=37489", "CFOP=5102", "TIPOEMITENTE=P", "VALORTOTAL=26,5", "BCICMS=0",
          "VALORICMS=0", "ISENTA_NTRIBU=0", "OUTRAS=0", "ALIQICMS=0", "SITUACAONOTA=N"}},
        {"a note written by hand: amounts with their decimals, a rate of 1700", NotaManual, manual},
        {"an exempt registration", QString(NotaManual).replace(16, 14, "ISENTO        "),
         troca(manual, "INSCESTADUAL=123456789", "INSCESTADUAL=ISENTO")},
        {"blank series and issuer are NULL", QString(NotaManual).replace(42, 3, "   ").replace(55, 1, " "),
         troca(troca(manual, "SERIE=1", "SERIE=<null>"), "TIPOEMITENTE=T", "TIPOEMITENTE=<null>")},
        {"zeros in front of CNPJ and number fall away",
         QString(NotaManual).replace(2, 14, "00000000000012").replace(45, 6, "000007"),
         troca(troca(manual, "CNPJ=34419039434", "CNPJ=12"), "NUMERO=37489", "NUMERO=7")},
    };
    int codigo = 0;
    for (const auto& c : casos) {
        TSintegraReg50_3 r;
        r.Limpa();
        // Desmonta returns a text, which has to be empty for a line it reads in full.
        EXPECT_EQ(r.Desmonta(c.linha), "");
        GravaAmbos(r, 7, codigo + 1, codigo + 2);
        EXPECT_EQ(Linha("TIPO50", codigo + 1), c.esperada) << c.porque << " (INSERT text)";
        EXPECT_EQ(Linha("TIPO50", codigo + 2), c.esperada) << c.porque << " (typed values)";
        // Each case uses two keys: 1 and 2 for the first, 9 and 10 for the fifth.
        codigo += 2;
    }
}

// Stores eight lines in both forms and compares the columns in three groups: those that differ
// from line to line, those that are the same in all sixteen rows, and a sample of the dates. The
// DISTINCT query can return a single row only if the two forms agree as well as the lines.
TEST_F(Sintegra50Store, TheNotesOfTheSyntheticFileStoreInBothForms) {
    BREVANTON_REQUIRE_CORPUS("sintegra");
    // Ties the literal to the file: its only record 50 line has to equal Nota03, so a change to
    // either one shows here.
    EXPECT_EQ(Notas(QStringLiteral("03_sintegra.txt")), QStringList{Nota03}) << "the line the first cases store";
    const QStringList notas = Notas(QStringLiteral("06_SINTEGRA_EXEMPLO_SINTETICO.TXT"));
    // Also catches a file that could not be opened, for which Notas returns an empty list and the
    // loop would store nothing.
    ASSERT_EQ(notas.size(), 8);
    int codigo = 0;
    for (const QString& linha : notas) {
        TSintegraReg50_3 r;
        r.Limpa();
        r.Desmonta(linha);
        // The INSERT text gets keys 1 to 8 and the prepared statement 101 to 108. The queries
        // below tell the two forms apart by comparing CODIGO with 100, so more than 99 lines would
        // mix them.
        GravaAmbos(r, 3, codigo + 1, codigo + 101);
        ++codigo;
    }
    // UF, series, number, CFOP, issuer and situation as the lines spell
    // them; the series is text and keeps its zeros.
    const QStringList esperadas{
        "MG|001|108363|1403|T|N",  "MG|001|108363|1102|T|N", "MG|002|73408|1102|T|N", "MG|002|73408|1403|T|N",
        "<null>|001|195|0|P|4",    "MG|001|578033|1353|T|N", "MG|001|578030|1353|T|N", "MG|001|578031|1353|T|N",
    };
    // Ends in an open condition that each query completes with its own comparison. In the fifth
    // expected row a blank UF becomes NULL and the CFOP comes out as 0.
    const QString colunas = "UF, SERIE, NUMERO, CFOP, TIPOEMITENTE, SITUACAONOTA FROM TIPO50 WHERE CODIGO ";
    EXPECT_EQ(Linhas("SELECT " + colunas + "< 100 ORDER BY CODIGO"), esperadas);
    EXPECT_EQ(Linhas("SELECT " + colunas + "> 100 ORDER BY CODIGO"), esperadas);
    // What all eight share.
    EXPECT_EQ(Linhas("SELECT DISTINCT CODTIPO10, TIPO, CNPJ, INSCESTADUAL, MODELO, SUBSERIE, VALORTOTAL, BCICMS, "
                     "VALORICMS, ISENTA_NTRIBU, OUTRAS, ALIQICMS FROM TIPO50"),
              QStringList{"3|50|11222333000181|ISENTO|55|<null>|0|0|0|0|0|0"});
    // These keys belong to rows stored through the INSERT text. That text writes the month first,
    // so 02/07/2026 read back as 2 July also shows that day and month were not exchanged.
    EXPECT_EQ(Linhas("SELECT DATA FROM TIPO50 WHERE CODIGO IN (1, 3, 5, 6) ORDER BY CODIGO"),
              (QStringList{"02/07/2026", "08/07/2026", "13/07/2026", "20/07/2026"}));
}

// Pins the text piece by piece, since the failure message of the next test repeats the pieces
// built so far. A change in spacing, column order or quoting breaks both.
TEST_F(Sintegra50Store, TheInsertTextIsBuiltColumnByColumn) {
    TSintegraReg50_3 r;
    r.Desmonta(Nota03);
    r.codigo = QStringLiteral("5");
    // The entry put in beforehand must be gone afterwards: layout 3 empties the list it is given
    // before building.
    QStringList lista{"left over"};
    r.PassaParaTabela(7, lista);
    // The list has one entry for each column and a single last entry for all values. Text, date,
    // number and CFOP go in quotes; the two keys and the amounts do not. Amounts use a decimal
    // point whatever the display form, so 0000000002650 becomes 26.5, and 8 November 2011 is
    // written '11/08/2011'.
    EXPECT_EQ(lista, (QStringList{"INSERT INTO TIPO50", " ( ", "codigo,", "codtipo10,", "Tipo,", "CNPJ,", "InscEstadual,",
                                  "Data,", "UF,", "Modelo,", "Serie,", "Numero,", "CFOP,", "TipoEmitente,", "ValorTotal,",
                                  "BCIcms,", "ValorIcms,", "Isenta_NTribu,", "Outras,", "AliqIcms,", "SituacaoNota",
                                  " ) ",
                                  " values ( \n5, \n7, \n'50', \n'34419039434', \n'0', \n'11/08/2011', \n'PE', \n'1', "
                                  "\n'1', \n'37489', \n'5102', \n'P', \n26.5, \n0, \n0, \n0, \n0, \n0, \n'N'\n);"}));
    // Nineteen values go into the statement, and this member holds two entries more than that.
    EXPECT_EQ(r.valores.size(), 21);
    // The same nineteen columns in the same order as the text form, with SUBSERIE absent from
    // both.
    EXPECT_EQ(r.ComandoParaTabela(),
              "INSERT INTO TIPO50 (codigo, codtipo10, Tipo, CNPJ, InscEstadual, Data, UF, Modelo, Serie, Numero, CFOP, "
              "TipoEmitente, ValorTotal, BCIcms, ValorIcms, Isenta_NTribu, Outras, AliqIcms, SituacaoNota) VALUES (?, ?, "
              "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

    // 15 January 2004 goes in month first; blanks as NULL.
    r.Desmonta(QString(NotaManual).replace(42, 3, "   "));
    // The second call reuses the record and the list, and the list must again hold only the new
    // statement.
    r.PassaParaTabela(7, lista);
    const QString valores = lista.last();
    EXPECT_TRUE(valores.contains("\n'123456789', \n'01/15/2004', \n'PE', \n'55', \nNULL, \n'37489', "))
        << valores.toStdString();
    // The implied decimals of the line, worked out: 12345 gives 123.45, 10000 gives 100, 145 gives
    // 1.45, and the rate 1700 gives 17.
    EXPECT_TRUE(valores.endsWith("\n123.45, \n100, \n17, \n2, \n1.45, \n17, \n'N'\n);")) << valores.toStdString();
}

// Taking a line apart accepts a date of zeros; the refusal comes only when a statement is built,
// and each form reports it in its own way.
TEST_F(Sintegra50Store, AnUnreadableDateStopsTheInsertAtItsColumnAndStoresNothing) {
    TSintegraReg50_3 r;
    // The date takes the eight characters from offset 30.
    r.Desmonta(QString(Nota03).replace(30, 8, "00000000"));
    EXPECT_EQ(r.Campo(3).Valor(), "00/00/0000");
    r.codigo = QStringLiteral("1");
    QStringList lista;
    // The message is made of the table, the list as far as it was built, and the reason. The list
    // is joined by line breaks, which makes the last column named the one that failed.
    EXPECT_EQ(Falha([&] { r.PassaParaTabela(7, lista); }),
              "erro comando na tabela TIPO50\n\nINSERT INTO TIPO50\n ( \ncodigo,\ncodtipo10,\nTipo,\nCNPJ,\n"
              "InscEstadual,\nData,\n\n\n'00/00/0000' is not a valid date and time");
    // The column name goes into the list before its value is converted, so "Data," is there
    // although its value failed. After an exception the list holds an unfinished statement and
    // must not be run.
    EXPECT_EQ(lista, (QStringList{"INSERT INTO TIPO50", " ( ", "codigo,", "codtipo10,", "Tipo,", "CNPJ,", "InscEstadual,",
                                  "Data,"}));
    // The typed form has no partly built text to show, so its message names the column.
    EXPECT_TRUE(Falha([&] { r.ValoresParaTabela(7); })
                    .startsWith("erro comando na tabela TIPO50, coluna Data: '00/00/0000' is not a valid date and time"));
    // A key that is no number never reaches the text.
    r.Desmonta(Nota03);
    // The key is written into the text without quotes, so anything but a number would become part
    // of the SQL itself. The conversion has to fail before that.
    r.codigo = QStringLiteral("1; DELETE FROM TIPO50");
    EXPECT_TRUE(Falha([&] { r.PassaParaTabela(7, lista); }).startsWith("erro comando na tabela TIPO50\n\n"));
    // Three entries: the table line, the opening bracket and "codigo,". The eight entries of the
    // earlier failure were cleared first.
    EXPECT_EQ(lista.size(), 3);
    EXPECT_EQ(Contagem("TIPO50"), 0);
}

// These layouts take the parent key as text, where layout 3 takes a number. They raise an error
// that names their own class, whatever the record holds.
TEST_F(Sintegra50Store, LayoutsOneAndTwoRefuseToStoreAndLeaveTheList) {
    TSintegraReg50_1 r1;
    TSintegraReg50_2 r2;
    r1.Desmonta(NotaAntiga);
    r2.Desmonta(NotaAntiga);
    r1.codigo = r2.codigo = QStringLiteral("1");
    QStringList lista{"left over"};
    EXPECT_EQ(Falha([&] { r1.PassaParaTabela(QStringLiteral("7"), lista); }).toStdString(),
              "ERRO ROTINA TSintegraReg50_1::PassaParaTabela: ROTINA AINTA NÃO CONCLUÍDA");
    EXPECT_EQ(Falha([&] { r2.PassaParaTabela(QStringLiteral("7"), lista); }).toStdString(),
              "ERRO ROTINA TSintegraReg50_2::PassaParaTabela: ROTINA AINTA NÃO CONCLUÍDA");
    // The refusal comes before the list is touched, unlike in layout 3, which clears it first.
    EXPECT_EQ(lista, QStringList{"left over"});
}

// The table has both sets of columns, and those that are only read start with values of their own.
// A value that went to or came from the wrong column is then visible in one of the two
// comparisons.
TEST_F(Sintegra50Store, Layout3WritesAndReadsAnEditableTableByItsOwnColumns) {
    // The columns that layout 3 writes and those it reads, which differ for
    // the record type, registration, date and four amounts.
    exec("CREATE TABLE NOTA50 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODTIPO10 VARCHAR(10), TIPO VARCHAR(2), "
         "CNPJ VARCHAR(20), INSCRICAO VARCHAR(20), INSCESTADUAL VARCHAR(20), DATAEMISSAO DATE, DATA DATE, "
         "UF VARCHAR(2), MODELO VARCHAR(2), SERIE VARCHAR(3), SUBSERIE VARCHAR(3), NUMERO INTEGER, CFOP VARCHAR(4), "
         "TIPOEMITENTE VARCHAR(1), VLRTOTAL NUMERIC(16,2), VALORTOTAL NUMERIC(16,2), BC NUMERIC(16,2), "
         "BCICMS NUMERIC(16,2), VLRICMS NUMERIC(16,2), VALORICMS NUMERIC(16,2), ISENTAS NUMERIC(16,2), "
         "ISENTA_NTRIBU NUMERIC(16,2), OUTRAS NUMERIC(16,2), ALIQICMS DOUBLE PRECISION, SITUACAONOTA VARCHAR(1), "
         "VLRIPI NUMERIC(16,2))");
    // None of these columns is written by the record, so they must come through the edit
    // unchanged. SUBSERIE is neither written nor read: 'K' stays in the row and reaches no member.
    exec("INSERT INTO NOTA50 (CODIGO, CODTIPO10, INSCESTADUAL, DATA, SUBSERIE, VALORTOTAL, BCICMS, VALORICMS, "
         "ISENTA_NTRIBU) VALUES (4, '9', '777', '2004-02-01', 'K', 1, 2, 3, 4)");

    TSintegraReg50_3 r;
    r.tipoRegistro = QStringLiteral("50");
    r.cnpj = QStringLiteral("11222333000181");
    r.inscricao = QStringLiteral("ISENTO");
    r.dataEmissao = QStringLiteral("10/05/2004");
    r.uf = QStringLiteral("SP");
    r.modelo = QStringLiteral("1");
    r.serie = QStringLiteral("A");
    // Must not reach the table, where 'K' has to remain.
    r.subserie = QStringLiteral("B");
    r.numero = 1234;
    r.cfop = QStringLiteral("5102");
    r.tipoEmitente = QStringLiteral("P");
    r.vlrTotal = 1500.5;
    r.bc = 1000;
    r.vlrIcms = 180;
    r.isentas = 0;
    r.outras = 500.5;
    r.aliqIcms = 17.5;
    r.situacaoNota = QStringLiteral("N");
    r.vlrIpi = 99.99;
    // Set so that the check below can show that GravaNoDataSet clears it.
    r.lido = true;
    {
        fb::Table t(*db);
        t.setTableName(QStringLiteral("NOTA50"));
        t.Open();
        r.GravaNoDataSet(t);  // puts the row into edit state itself
        EXPECT_FALSE(r.lido);
        // The row is left in edit state: GravaNoDataSet only fills the fields, and nothing is
        // stored until the caller posts.
        EXPECT_EQ(t.State(), fb::DataSetState::Edit);
        t.Post();
    }
    EXPECT_EQ(Linha("NOTA50", 4),
              (QStringList{"CODTIPO10=9", "TIPO=50", "CNPJ=11222333000181", "INSCRICAO=ISENTO", "INSCESTADUAL=777",
                           "DATAEMISSAO=10/05/2004", "DATA=01/02/2004", "UF=SP", "MODELO=1", "SERIE=A", "SUBSERIE=K",
                           "NUMERO=1234", "CFOP=5102", "TIPOEMITENTE=P", "VLRTOTAL=1500,5", "VALORTOTAL=1", "BC=1000",
                           "BCICMS=2", "VLRICMS=180", "VALORICMS=3", "ISENTAS=0", "ISENTA_NTRIBU=4", "OUTRAS=500,5",
                           "ALIQICMS=17,5", "SITUACAONOTA=N", "VLRIPI=99,99"}));

    fb::Query q(*db);
    q.setSql(QStringLiteral("SELECT * FROM NOTA50"));
    q.Open();
    // The two members set beforehand are ones that layout 3 does not read, so they must still hold
    // "S" and 5 after the reading.
    TSintegraReg50_3 lido;
    lido.subserie = QStringLiteral("S");
    lido.vlrIpi = 5;
    EXPECT_TRUE(lido.LeDoDataSet(q));
    EXPECT_TRUE(lido.lido);
    const QStringList textos{lido.codigoDoDataSet, lido.tipoRegistro, lido.cnpj,   lido.inscricao, lido.dataEmissao,
                             lido.uf,              lido.modelo,       lido.serie,  lido.subserie,  lido.cfop,
                             lido.tipoEmitente,    lido.situacaoNota};
    // The record type reads "9" because it comes from CODTIPO10 and not from TIPO, which holds the
    // "50" written above. Registration 777 and the February date come from the seeded columns in
    // the same way.
    EXPECT_EQ(textos, (QStringList{"4", "9", "11222333000181", "777", "01/02/2004", "SP", "1", "A", "S", "5102", "P", "N"}));
    EXPECT_EQ(lido.numero, 1234);
    // The first four amounts are the seeded 1 to 4 rather than the 1500.5, 1000, 180 and 0 that
    // were written. Only others and the rate use one column in both directions.
    EXPECT_EQ((std::vector<double>{lido.vlrTotal, lido.bc, lido.vlrIcms, lido.isentas, lido.outras, lido.aliqIcms,
                                   lido.vlrIpi}),
              (std::vector<double>{1, 2, 3, 4, 500.5, 17.5, 5}));
}

// Writing and reading use different column names in these layouts, so a row goes out complete,
// stops halfway when read by its own names, and comes back whole once the query renames two
// columns.
TEST_F(Sintegra50Store, LayoutsOneAndTwoWriteARowTheyCannotReadBack) {
    exec("CREATE TABLE NOTA50 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODTIPO10 VARCHAR(2), CNPJ VARCHAR(20), "
         "INSCRICAO VARCHAR(20), DATAEMISSAO DATE, UF VARCHAR(2), MODELO VARCHAR(2), SERIE VARCHAR(3), "
         "SUBSERIE VARCHAR(3), NUMERO INTEGER, CFOP VARCHAR(4), TIPOEMITENTE VARCHAR(1), VLRTOTAL NUMERIC(16,2), "
         "BC NUMERIC(16,2), VLRICMS NUMERIC(16,2), ISENTAS NUMERIC(16,2), OUTRAS NUMERIC(16,2), "
         "ALIQICMS DOUBLE PRECISION, SITUACAONOTA VARCHAR(1), VLRIPI NUMERIC(16,2))");
    TSintegraReg50_2 r;
    r.tipoRegistro = QStringLiteral("50");
    r.cnpj = QStringLiteral("34419039434");
    r.inscricao = QStringLiteral("0");
    r.dataEmissao = QStringLiteral("10/05/2003");
    r.uf = QStringLiteral("PE");
    r.modelo = QStringLiteral("1");
    r.serie = QStringLiteral("U");
    r.subserie = QStringLiteral("2");
    r.numero = 37489;
    r.cfop = QStringLiteral("512");
    r.tipoEmitente = QStringLiteral("T");
    r.vlrTotal = 26.5;
    r.bc = 20;
    r.vlrIcms = 3.4;
    r.isentas = 1.25;
    r.outras = 5.25;
    r.aliqIcms = 17;
    r.situacaoNota = QStringLiteral("S");
    r.vlrIpi = 0.5;
    fb::Table t(*db);
    t.setTableName(QStringLiteral("NOTA50"));
    t.Open();
    // Layouts 1 and 2 leave the edit state to the caller.
    EXPECT_THROW(r.GravaNoDataSet(t), fb::Error);
    // The caller opens the new row and supplies its key before the record fills in the rest.
    t.Insert();
    t.FieldByName(QStringLiteral("CODIGO")).setAsInteger(1);
    r.GravaNoDataSet(t);
    t.Post();
    // Here the record type goes into CODTIPO10, a column that layout 3 leaves alone when it
    // writes.
    EXPECT_EQ(Linha("NOTA50", 1),
              (QStringList{"CODTIPO10=50", "CNPJ=34419039434", "INSCRICAO=0", "DATAEMISSAO=10/05/2003", "UF=PE",
                           "MODELO=1", "SERIE=U", "SUBSERIE=2", "NUMERO=37489", "CFOP=512", "TIPOEMITENTE=T",
                           "VLRTOTAL=26,5", "BC=20", "VLRICMS=3,4", "ISENTAS=1,25", "OUTRAS=5,25", "ALIQICMS=17",
                           "SITUACAONOTA=S", "VLRIPI=0,5"}));

    // The reading looks for "icms" where the writing wrote "vlrIcms": it
    // stops there, with the members before it read.
    fb::Query q(*db);
    q.setSql(QStringLiteral("SELECT * FROM NOTA50"));
    q.Open();
    TSintegraReg50_1 l1;
    TSintegraReg50_2 l2;
    // Both layouts run through the base class pointer on the same open row. The casts give the
    // list one common element type.
    for (TSintegraReg50* lido : {static_cast<TSintegraReg50*>(&l1), static_cast<TSintegraReg50*>(&l2)}) {
        // A value that the row does not hold (it has 3,4), so that finding 8 afterwards proves the
        // member was not reached.
        lido->vlrIcms = 8;
        EXPECT_THROW(lido->LeDoDataSet(q), fb::Error);
        // lido is set before the columns are read, so it is true even after a reading that failed
        // and does not show that all members were filled.
        EXPECT_TRUE(lido->lido);
        EXPECT_EQ(lido->subserie, "2");
        EXPECT_EQ(lido->numero, 37489);
        EXPECT_EQ(lido->tipoEmitente, "T");
        EXPECT_EQ(lido->bc, 20);
        EXPECT_EQ(lido->vlrIcms, 8);
        // Exempt comes after ICMS in the reading order, so it keeps its initial zero although the
        // row holds 1,25.
        EXPECT_EQ(lido->isentas, 0);
    }
    // With the columns it reads, the members come back.
    q.Close();
    // The two aliases give the reading the names it looks for, ICMS and ALIQ, over the columns
    // that the writing filled.
    q.setSql(QStringLiteral("SELECT CODTIPO10, CNPJ, INSCRICAO, DATAEMISSAO, UF, MODELO, SERIE, SUBSERIE, NUMERO, CFOP, "
                            "TIPOEMITENTE, VLRTOTAL, BC, VLRICMS AS ICMS, ISENTAS, OUTRAS, ALIQICMS AS ALIQ, "
                            "SITUACAONOTA, VLRIPI FROM NOTA50"));
    q.Open();
    EXPECT_TRUE(l2.LeDoDataSet(q));
    // Comparing the built lines checks all the members that go into a line at once. The line has
    // no place for IPI, so that amount is compared separately.
    EXPECT_EQ(l2.MontaRegistro(), r.MontaRegistro());
    EXPECT_EQ(l2.vlrIpi, 0.5);
    EXPECT_EQ(l2.vlrIcms, 3.4);
}

TEST_F(Sintegra50Store, TheOldReadingFillsMembersAndFieldsFromATipo50Row) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    // Without a column list the values follow the column order of CriaTipo50.
    exec("INSERT INTO TIPO50 VALUES (1, 7, '50', '34419039434', 'ISENTO', '2002-05-10', 'PE', '1', 'A', 'B', 37489, "
         "'512', 'P', 26.5, 20, 3.4, 1.25, 5.25, 17, 'N')");
    fb::Query q(*db);
    q.setSql(QStringLiteral("SELECT * FROM TIPO50"));
    q.Open();

    TSintegraReg50_1 r1;
    // This and the IPI amount are set beforehand to show that the old reading leaves both alone.
    r1.codigoDoDataSet = QStringLiteral("x");
    r1.vlrIpi = 8;
    r1.LeDoDataSetAntigo(q);
    QStringList campos;
    // The old layout has 17 fields. It has a sub-series and no issuer type, so index 9 is the CFOP
    // here, while in layout 3 index 9 is the issuer type.
    for (int i = 0; i < 17; ++i) campos << r1.Campo(i).Valor();
    EXPECT_EQ(campos, (QStringList{"50", "34419039434", "ISENTO", "10/05/2002", "PE", "1", "A", "B", "37489", "512",
                                   "26,5", "20", "3,4", "1,25", "5,25", "17", "N"}));
    const QStringList membros{r1.tipoRegistro, r1.cnpj, r1.inscricao, r1.dataEmissao, r1.uf, r1.modelo, r1.serie,
                              r1.subserie, r1.cfop, r1.tipoEmitente, r1.situacaoNota, r1.codigoDoDataSet};
    // The issuer type "P" reaches the member although the old layout has no field for it.
    EXPECT_EQ(membros, (QStringList{"50", "34419039434", "ISENTO", "10/05/2002", "PE", "1", "A", "B", "512", "P", "N", "x"}));
    EXPECT_EQ(r1.numero, 37489);
    EXPECT_EQ((std::vector<double>{r1.vlrTotal, r1.bc, r1.vlrIcms, r1.isentas, r1.outras, r1.aliqIcms, r1.vlrIpi}),
              (std::vector<double>{26.5, 20, 3.4, 1.25, 5.25, 17, 8}));
    EXPECT_FALSE(r1.lido);
    // Both stores of layout 1 now give the same old-layout line.
    const QString& antiga = NotaAntiga;
    // MontaRegistro builds from the members and montaTexto from the fields, so the two agree only
    // because this reading fills both.
    EXPECT_EQ(r1.MontaRegistro(), antiga);
    EXPECT_EQ(r1.montaTexto(), antiga);

    // Layout 3 takes the issuer type into its fields instead of the
    // sub-series.
    TSintegraReg50_3 r3;
    // Set to true to show that the old reading does not reset it, as the false above shows that it
    // does not set it.
    r3.lido = true;
    r3.LeDoDataSetAntigo(q);
    EXPECT_TRUE(r3.lido);
    EXPECT_EQ(r3.subserie, "");
    EXPECT_EQ(r3.tipoEmitente, "P");
    // The three-digit CFOP is filled to 0512. Sub-series plus CFOP took 2 + 3 characters in the
    // old layout, and CFOP plus issuer take 4 + 1 here, so the amounts start at offset 56 in both
    // and the tail can be reused.
    EXPECT_EQ(r3.MontaRegistro(), "5000034419039434ISENTO        20020510PE01A  0374890512P" + antiga.mid(56));
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

// The three layouts fill different parts: layout 3 fields and members, layout 1 only fields,
// layout 2 only members. Whoever calls it has to build the line from the part that was filled.
TEST_F(Sintegra50Store, PreencheDoDataSetFillsWhatEachLayoutFills) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    // Layout 3 on TIPO50 rows: the issuer type "P" for "1" and "P", "T" for
    // any other mark, none for none.
    const struct {
        const char* coluna;  // SQL literal of TIPOEMITENTE
        const char* campo;
    } casos[] = {{"'1'", "P"}, {"'P'", "P"}, {"'2'", "T"}, {"'T'", "T"}, {"NULL", ""}};
    int codigo = 0;
    for (const auto& c : casos) {
        ++codigo;
        // The issuer is inserted as an SQL literal with its own quotes, which lets the last case
        // pass NULL through the same text.
        exec(QStringLiteral("INSERT INTO TIPO50 VALUES (%1, 7, '50', '34419039434', '0', '2011-11-08', 'PE', '1', '1', "
                            "NULL, 37489, '5102', %2, 26.5, 0, 0, 0, 0, 0, 'N')")
                 .arg(codigo)
                 .arg(QLatin1String(c.coluna)));
        fb::Query q(*db);
        q.setSql(QStringLiteral("SELECT * FROM TIPO50 WHERE CODIGO = %1").arg(codigo));
        q.Open();
        TSintegraReg50_3 r;
        r.PreencheDoDataSet(q);
        EXPECT_EQ(r.Campo(9).Valor(), c.campo) << c.coluna;
        EXPECT_TRUE(r.lido);
        EXPECT_EQ(r.codigoDoDataSet, QString::number(codigo));
        EXPECT_EQ(r.tipoRegistro, "7") << "the record type member comes from CODTIPO10";
        EXPECT_EQ(r.Campo(0).Valor(), "50");
        // With no issuer the field is a blank. Replacing the character at 55 with an empty text
        // would shorten the line by one and shift the amounts, hence the choice of a space.
        EXPECT_EQ(r.MontaRegistro(), QString(Nota03).replace(55, 1, c.campo[0] ? QString(c.campo) : QStringLiteral(" ")));
    }

    // Layouts 1 and 2 on the columns of their own dataset reading.
    fb::Query q(*db);
    // RDB$DATABASE has exactly one row in Firebird, so the constants make a one-row result without
    // a table. The aliases are the names the dataset reading looks for, "icms" and "aliq" among
    // them.
    q.setSql(QStringLiteral(
        "SELECT '50' AS codtipo10, '34419039434' AS cnpj, 'ISENTO' AS inscricao, CAST('2002-05-10' AS DATE) AS dataEmissao, "
        "'PE' AS uf, '1' AS modelo, 'A' AS serie, 'B' AS subserie, 37489 AS numero, '512' AS cfop, 'P' AS tipoEmitente, "
        "CAST(26.5 AS DOUBLE PRECISION) AS vlrTotal, CAST(20 AS DOUBLE PRECISION) AS bc, CAST(3.4 AS DOUBLE PRECISION) AS icms, "
        "CAST(1.25 AS DOUBLE PRECISION) AS isentas, CAST(5.25 AS DOUBLE PRECISION) AS outras, "
        "CAST(17 AS DOUBLE PRECISION) AS aliq, 'N' AS situacaoNota, CAST(0.5 AS DOUBLE PRECISION) AS vlrIpi "
        "FROM RDB$DATABASE"));
    q.Open();
    // Layout 1: the fields only; the members and lido stay.
    TSintegraReg50_1 r1;
    r1.PreencheDoDataSet(q);
    QStringList campos;
    for (int i = 0; i < 17; ++i) campos << r1.Campo(i).Valor();
    EXPECT_EQ(campos, (QStringList{"50", "34419039434", "ISENTO", "10/05/2002", "PE", "1", "A", "B", "37489", "512",
                                   "26,5", "20", "3,4", "1,25", "5,25", "17", "N"}));
    EXPECT_FALSE(r1.lido);
    EXPECT_EQ(r1.cnpj, "");
    EXPECT_EQ(r1.numero, 0);
    // Layout 2: the members only.
    TSintegraReg50_2 r2;
    r2.PreencheDoDataSet(q);
    EXPECT_TRUE(r2.lido);
    EXPECT_EQ(r2.Campo(1).Valor(), "");
    // Layout 2's line comes from its members and layout 1's from its fields, and the same row must
    // give the same text by both ways.
    EXPECT_EQ(r2.MontaRegistro(), r1.montaTexto());
    EXPECT_EQ(r2.vlrIpi, 0.5);
    EXPECT_TRUE(dialogos.shown().isEmpty());
}
