// The lists of the SINTEGRA store on a store written through the import from
// small files: companies and months, each record list by its file's key,
// the notes and 60M rows of the exercise's dates, the 60A totals beside the
// 60M, the clearing as one unit, and the message window of a failing list.

#include "SintegraImportFixture.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensOutros.h"
#include "common/QueryPool.h"
#include "fb/Query.h"
#include "imports/sintegra/TIbTabGeraSinte.h"
#include "imports/sintegra/Tdmdbsint.h"
#include "ui/DataSource.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A run of n blanks, used to pad a fixed-width record to its full 126 columns. "88" + B(124) is a
// whole record; the 60A below is 47 columns of data and B(79).
QString B(int n) { return QString(n, u' '); }

// CNPJ 70220389000166, 07/11/2011 to 08/11/2011 (not the first of the month).
const QString L10 = QStringLiteral(
    "1070220389000166019466846     CELESTE DISTRIBUIDORA DE ALIMENTOS SAO JOSE                      PE81362110582011110720111108331");
const QString L11 = QStringLiteral(
    "11AV.CONGRESSO E.INTERNACIONAL      01179                      SAO JOSE       55819220HERIBERTO ANDRADE L COUTINHO008136211058");
const QString L90 = QStringLiteral(
    "9070220389000166019466846     5000000001                                                                                     5");
// Note 037489 of 08/11/2011, CFOP 5102, 26,50.
const QString L50 = QStringLiteral(
    "50000344190394340             20111108PE011  0374895102P000000000265000000000000000000000000000000000000000000000000000000000N");
// Three parts that must add up to 126 columns: 57 up to the counters, two amounts of 16 digits
// each, and 37 blanks. The date starts at column 3 and the serial at column 11, padded to 20,
// counting from 0 as the replace calls below do; a 60A has both in the same places.
const QString L60M = QStringLiteral("60M20111108BE0911101000112     0012D000100000200000050000") + QStringLiteral("0000000000010000") +
                     QStringLiteral("0000000000050000") + B(37);
// 1,62 on 08/11/2011 of ECF BE0911101000112.
const QString L60A = QStringLiteral("60A20111108BE0911101000112     1700000000000162") + B(79);

// The record 10 of another period of the same company.
QString Periodo(const QString& inicio, const QString& fim) { return QString(L10).replace(107, 16, inicio + fim); }
// A note of that date, number, CFOP and total (13 digits, in cents).
QString Nota(const QString& data, const QString& numero, const QString& cfop, const QString& total,
             QChar situacao = u'N') {
    // The date sits at column 30, the number at 45, the CFOP at 51 and the total at 56. Each
    // argument must have the exact width it replaces (8, 6, 4 and 13): QString::replace accepts
    // another length without complaint and would shift every column after it. A total of
    // "0000000100000" is 100000 cents, listed as 1000.
    QString l = L50;
    l.replace(30, 8, data).replace(45, 6, numero).replace(51, 4, cfop).replace(56, 13, total);
    // The situation is the record's last column, so it is set by size and not by a fixed offset: N
    // for a normal note, S for a cancelled one.
    l[l.size() - 1] = situacao;
    return l;
}

// The module opened on the store of the fixture; the schema builder is let
// go at the end.
struct Modulo {
    // The store must be pointed at before the module is created and opened. The tests run their
    // imports first and build this afterwards, so the module opens on a store that already holds
    // its rows.
    explicit Modulo(LojaSintegra& loja) {
        loja.ApontaModulo();
        dm = std::make_unique<Tdmdbsint>();
        dm->AbreBancoDados();
    }
    // The builder is reached through a function and not owned here, so it can outlive this object.
    // The module goes first, then the builder's database and transaction pointers are set to null,
    // so that the next Modulo of the same process does not start with pointers left from this one.
    ~Modulo() {
        dm.reset();
        IbTabGeraSinte().AtribuiDb(nullptr);
        IbTabGeraSinte().AtribuiTr(nullptr);
    }
    // The named columns of every row of the list, joined by "|", and the
    // pair given back.
    QStringList Linhas(ui::DataSource* ds, const QStringList& colunas) {
        // Reads from the row the list stands on, without rewinding, so the list must come freshly
        // opened. A NULL becomes "<null>" while a blank text becomes an empty piece, which lets an
        // expected row tell the two apart: "P2|||4" has two blank columns, not two NULLs.
        QStringList r;
        fb::Query* q = ds->DataSet();
        for (; !q->Eof(); q->Next()) {
            QStringList v;
            for (const QString& c : colunas) {
                const fb::Field f = q->FieldByName(c);
                v << (f.IsNull() ? QStringLiteral("<null>") : f.AsString().trimmed());
            }
            r << v.join(u'|');
        }
        // From here on the data source belongs to the pool again. A caller that also wants the
        // field names has to read them before calling this, and must not touch ds afterwards.
        dm->FechaQueryGenerico(ds);
        return r;
    }
    std::unique_ptr<Tdmdbsint> dm;
};

}  // namespace

// Two files of one company and one year: the list of companies folds them into a single row, while
// the list of months, which is given the CNPJ, keeps one row per file with the key that the record
// lists take.
TEST(SintegraQueriesFiles, CompaniesAndYearsMonthsPerFileAndTheKeyOfAFileStartingOnTheFirst) {
    LojaSintegra loja;
    const QString dez = Periodo(QStringLiteral("20111201"), QStringLiteral("20111231"));
    ASSERT_EQ(loja.Importa({L10, L11, L90}).situacao, SituacaoSintegra::Importado);
    ASSERT_EQ(loja.Importa({dez, L11, L90}).situacao, SituacaoSintegra::Importado);
    // The keys come from generators, so they are read back by the period's first day instead of
    // being assumed to be 1 and 2.
    const QString novembro = loja.Valor(QStringLiteral("SELECT CODIGO FROM TIPO10 WHERE DATAINICIAL = '2011-11-07'"));
    const QString dezembro = loja.Valor(QStringLiteral("SELECT CODIGO FROM TIPO10 WHERE DATAINICIAL = '2011-12-01'"));
    Modulo m(loja);
    EXPECT_EQ(m.Linhas(m.dm->AbreEmpresasExercicios(QString()), {"CNPJ", "ANO", "INSCRICAO", "UF"}),
              QStringList{QStringLiteral("70220389000166|2011|019466846|PE")});
    EXPECT_EQ(m.Linhas(m.dm->AbreEmpresasExercicios(QStringLiteral("70220389000166"), QString()),
                       {"ANO", "MES", "CODIGO", "DATAINICIAL", "DATAFINAL"}),
              (QStringList{QStringLiteral("2011|11|%1|07/11/2011|08/11/2011").arg(novembro),
                           QStringLiteral("2011|12|%1|01/12/2011|31/12/2011").arg(dezembro)}));
    // Only the file that starts on the first of its month has a key by day.
    EXPECT_EQ(m.dm->PegaCodigoTipo10(QStringLiteral("70220389000166"), QStringLiteral("01/12/2011")), dezembro);
    // November's file starts on the 7th, so asking for 01/11/2011 matches no record 10. The answer
    // is an empty string, not an exception and not the nearest file.
    EXPECT_EQ(m.dm->PegaCodigoTipo10(QStringLiteral("70220389000166"), QStringLiteral("01/11/2011")), QString());
    // An apostrophe in a CNPJ is a value, not SQL.
    EXPECT_EQ(m.Linhas(m.dm->AbreEmpresasExercicios(QStringLiteral("7022' OR ''='"), QString()), {"CNPJ"}), QStringList());
    EXPECT_EQ(m.dm->PegaCodigoTipo10(QStringLiteral("7022' OR ''='"), QStringLiteral("01/12/2011")), QString());
    // Every pair went back.
    for (int i = 0; i < Tdmdbsint::NumeroPares; ++i) EXPECT_NE(m.dm->PegaQueryGenericoVazio(), nullptr);
}

// The second file holds a note of its own, number 2. If a list ignored the key, that note would
// turn up beside 37489 in the list of records 50, and December's rows in the lists of records 10,
// 11 and 90.
TEST(SintegraQueriesFiles, EachRecordListHoldsTheRowsOfItsFileAndAnEmptyKeyListsNothing) {
    LojaSintegra loja;
    ASSERT_EQ(loja.Importa({L10, L11, L50, L60M, L60A, L90}).situacao, SituacaoSintegra::Importado);
    ASSERT_EQ(loja.Importa({Periodo(QStringLiteral("20111201"), QStringLiteral("20111231")), L11,
                            Nota(QStringLiteral("20111202"), QStringLiteral("000002"), QStringLiteral("5102"),
                                 QStringLiteral("0000000001000")),
                            L90})
                  .situacao,
              SituacaoSintegra::Importado);
    const QString chave = loja.Valor(QStringLiteral("SELECT CODIGO FROM TIPO10 WHERE DATAINICIAL = '2011-11-07'"));
    Modulo m(loja);
    using Abre = ui::DataSource* (Tdmdbsint::*)(const QString&, const QString&);
    // The eight lists share one signature, key and order text, so a pointer to member lets one
    // loop drive them all. The one column named is enough to show whose rows came back.
    struct Caso {
        const char* nome;
        Abre abre;
        QString coluna;
        QStringList esperado;
    };
    // Values are expected as the store gives them back: the number 037489 is numeric there and
    // loses its leading zero, and 162 cents read 1,62. The file has no record 54 or 70, so those
    // two lists are empty even with a valid key.
    const Caso casos[] = {
        {"10", &Tdmdbsint::AbreCsTipo10, "DATAINICIAL", {"07/11/2011"}},
        {"11", &Tdmdbsint::AbreCsTipo11, "CODTIPO10", {chave}},
        {"50", &Tdmdbsint::AbreCsTipo50, "NUMERO", {"37489"}},
        {"60M", &Tdmdbsint::AbreCsTipo60M, "SERIEFABRICACAO", {"BE0911101000112"}},
        {"60A", &Tdmdbsint::AbreCsTipo60A, "VALORACUMULADOTOTPARCI", {"1,62"}},
        {"90", &Tdmdbsint::AbreCsTipo90, "CODTIPO10", {chave}},
        {"54", &Tdmdbsint::AbreCsTipo54, "CODIGO", {}},
        {"70", &Tdmdbsint::AbreCsTipo70, "CODIGO", {}},
    };
    for (const Caso& c : casos) {
        // The raw pointer is needed because std::unique_ptr has no ->* operator. Linhas gives each
        // pair back, so the sixteen lists opened by this loop never pile up in the pool.
        EXPECT_EQ(m.Linhas((m.dm.get()->*c.abre)(chave, QString()), {c.coluna}), c.esperado) << c.nome;
        EXPECT_EQ(m.Linhas((m.dm.get()->*c.abre)(QString(), QString()), {c.coluna}), QStringList()) << c.nome;
    }
    // A key that is no number is refused before the query runs.
    try {
        // Pasted into the statement, this text would be a condition true for every row and list
        // the notes of both files. The failure has to carry the name of the method that was
        // called, since that prefix is how the message tells which list refused.
        m.dm->AbreCsTipo50(QStringLiteral("1 OR 1=1"), QString());
        ADD_FAILURE() << "a key that is no number was accepted";
    } catch (const consulta::ErroConsulta& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("erro rotina Tdmdbsint::AbreCsTipo50:\n"))) << e.message();
    }
}

// Two conditions decide each row: the date within the limits and the first digit of the CFOP. The
// notes of 31/12/2010 and 01/01/2012 stand one day outside either limit with CFOPs that would
// otherwise qualify (2102 and 7102), so only the date can keep them out. The file's own period, 7
// to 8 November, plays no part: the notes of January are listed.
TEST(SintegraQueriesNotes, EntriesOutputsAnd60MOfTheExercisesDatesOnly) {
    LojaSintegra loja;
    ASSERT_EQ(loja.Importa({L10, L11,
                            Nota("20110105", "000001", "1102", "0000000100000"),  // entry of the exercise
                            Nota("20101231", "000002", "2102", "0000000050000"),  // entry of 2010: left out
                            Nota("20110110", "000003", "5102", "0000000050000"),  // output
                            Nota("20110111", "000004", "6102", "0000000040000", u'S'),  // cancelled output
                            Nota("20110112", "000005", "4102", "0000000010000"),  // neither
                            Nota("20120101", "000006", "7102", "0000000010000"),  // output of 2012: left out
                            L60M, QString(L60M).replace(3, 8, QStringLiteral("20101230")), L90})
                  .situacao,
              SituacaoSintegra::Importado);
    Modulo m(loja);
    const QString ini = QStringLiteral("01/01/2011"), fim = QStringLiteral("31/12/2011");
    // Another registration changes nothing: the store holds the audit's files only.
    for (const QString& ie : {QStringLiteral("019466846"), QStringLiteral("1'2")}) {
        // Of the six notes only 000001 is both of 2011 and of a CFOP starting with 1. The second
        // registration has an apostrophe in it, which would break the statement if it were pasted
        // in as text.
        EXPECT_EQ(m.Linhas(m.dm->CsNotasEntradas(ie, ini, fim, QString()), {"NUMERO", "CFOP", "VALORTOTAL"}),
                  QStringList{QStringLiteral("1|1102|1000")});
        // A cancelled output stays in this list, marked S; the cash estimate further down leaves
        // such notes out. With no order text the rows come by date, so note 3 of 10/01 precedes
        // note 4 of 11/01.
        EXPECT_EQ(m.Linhas(m.dm->CsNotasSaidas(ie, ini, fim, QString()), {"NUMERO", "SITUACAONOTA"}),
                  (QStringList{QStringLiteral("3|N"), QStringLiteral("4|S")}));
        EXPECT_EQ(m.Linhas(m.dm->CsTipo60MTodos(ie, ini, fim, QString()), {"DATAEMISSAO"}),
                  QStringList{QStringLiteral("08/11/2011")});
    }
    // The twenty columns, in order.
    ui::DataSource* ds = m.dm->CsNotasSaidas(QString(), ini, fim, QString());
    // Column names and their order are both compared, so a column added, renamed or moved in the
    // statement fails here even if its values are right.
    EXPECT_EQ(ds->DataSet()->FieldNames(),
              (QStringList{"CODIGO", "CODTIPO10", "TIPO", "CNPJ", "INSCESTADUAL", "DATA", "UF", "MODELO", "SERIE",
                           "SUBSERIE", "NUMERO", "CFOP", "TIPOEMITENTE", "VALORTOTAL", "BCICMS", "VALORICMS",
                           "ISENTA_NTRIBU", "OUTRAS", "ALIQICMS", "SITUACAONOTA"}));
    // Only the field names were read and Linhas was not called, so the pair has to be given back
    // by hand.
    m.dm->FechaQueryGenerico(ds);
    // An order text of the window's columns replaces the date order.
    EXPECT_EQ(m.Linhas(m.dm->CsNotasSaidas(QString(), ini, fim, QStringLiteral("NUMERO DESC")), {"NUMERO"}),
              (QStringList{QStringLiteral("4"), QStringLiteral("3")}));
    // A date that is no date fails in the operation's name.
    try {
        // Neither 32 nor 13 can be a day or a month in any order, so no reading of the text makes
        // it a date.
        m.dm->CsNotasEntradas(QString(), QStringLiteral("32/13/2011"), fim, QString());
        ADD_FAILURE() << "no failure";
    } catch (const consulta::ErroConsulta& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("erro rotina Tdmdbsint::CsNotasEntradas:\n"))) << e.message();
    }
}

// Every first digit of a CFOP once (a numeric field: a leading 0 is not
// kept): the notes no list takes are named, each other one is in the list of
// its digit, and the import's own notice names the same notes.
TEST(SintegraQueriesNotes, TheNotesWithoutCfopAreThoseOfEveryFirstDigitNoListTakes) {
    LojaSintegra loja;
    // Nine notes, all within the exercise, differing only in number and first digit: digit 4 gives
    // note 000014 with CFOP 4102. The number alone therefore tells which digit a list took or
    // left.
    QStringList linhas{L10, L11};
    // Note 1d of digit d, CFOP d102: 11 to 19 in that order.
    for (int d = 1; d <= 9; ++d)
        linhas << Nota(QStringLiteral("20111107"), QStringLiteral("0000%1").arg(10 + d), QString::number(d) + QStringLiteral("102"),
                       QStringLiteral("0000000001000"));
    linhas << L90;
    const ResultadoSintegra r = loja.Importa(linhas);
    ASSERT_EQ(r.situacao, SituacaoSintegra::Importado) << r.motivo.toStdString();
    Modulo m(loja);
    const QString ini = QStringLiteral("01/01/2011"), fim = QStringLiteral("31/12/2011");
    // 4, 8 and 9 begin no CFOP of an entry or an output.
    const QStringList sem{QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("19")};
    // Together with the two lists below this splits the nine notes with no overlap and no gap: 11
    // to 13 are entries, 15 to 17 outputs, and 14, 18 and 19 remain. A digit added to one list
    // must leave this one.
    EXPECT_EQ(m.dm->NotasSemCfop(ini, fim), sem);
    EXPECT_EQ(m.Linhas(m.dm->CsNotasEntradas(QString(), ini, fim, QStringLiteral("NUMERO")), {"NUMERO"}),
              (QStringList{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")}));
    EXPECT_EQ(m.Linhas(m.dm->CsNotasSaidas(QString(), ini, fim, QStringLiteral("NUMERO")), {"NUMERO"}),
              (QStringList{QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17")}));
    // The expected notice is built from the same three numbers in the same order, so the import
    // must find them as the list does, and not merely warn that some notes lack a CFOP.
    EXPECT_TRUE(r.avisos.join(u'\n').contains(AvisoNotasSemCfop(sem))) << r.avisos.join(u'\n').toStdString();
}

// Three 60A records of one ECF: two on 08/11 that differ only in the four columns at 31, and one
// on 07/11. The first two must fall into one row of 3,24; the third stays a row of its own
// although no 60M matches it.
TEST(SintegraQueriesEcf, The60ATotalsOfEachDayAndEcfStandBesideThatDays60M) {
    LojaSintegra loja;
    // Moving only the date leaves the serial equal, so the missing 60M of this row can come from
    // nothing but the day.
    const QString outroDia = QString(L60A).replace(3, 8, QStringLiteral("20111107"));
    ASSERT_EQ(loja.Importa({L10, L11, L60M, L60A, QString(L60A).replace(31, 4, QStringLiteral("F   ")), outroDia, L90})
                  .situacao,
              SituacaoSintegra::Importado);
    Modulo m(loja);
    ui::DataSource* ds = m.dm->CsTotais60AX60M();
    EXPECT_EQ(ds->DataSet()->FieldNames(), (QStringList{"DATAEMISSAO", "SERIEFABRICACAO", "VALORACUMULADOTOTPARCI",
                                                        "CODIGO", "VALORVENDABRUTA", "VALORTOTALEQUIP"}));
    QStringList r = m.Linhas(ds, {"DATAEMISSAO", "VALORACUMULADOTOTPARCI", "CODIGO"});
    // The rows are sorted as text because the list promises no order. The expected rows are
    // written in that same text order, in which the day comes before the month.
    r.sort();
    const QString codigo60M = loja.Valor(QStringLiteral("SELECT CODIGO FROM TIPO60M"));
    // 1,62 + 1,62 on the 60M's day; the day before has no 60M.
    EXPECT_EQ(r, (QStringList{QStringLiteral("07/11/2011|1,62|<null>"), QStringLiteral("08/11/2011|3,24|") + codigo60M}));
}

// Both totals fall on the day of the only 60M, so a match by date alone would hang that 60M on the
// second ECF as well. The row of BE0911101000999 must keep its 1,62 and show a NULL key.
TEST(SintegraQueries, TwoEcfsOnOneDayEachTotalMeetsOnlyThe60MOfItsOwnSerial) {
    LojaSintegra loja;
    // A second ECF on the 60M's day, with a total and no 60M of its own.
    const QString outraEcf = QString(L60A).replace(11, 20, QStringLiteral("BE0911101000999     "));
    ASSERT_EQ(loja.Importa({L10, L11, L60M, L60A, outraEcf, L90}).situacao, SituacaoSintegra::Importado);
    Modulo m(loja);
    QStringList r = m.Linhas(m.dm->CsTotais60AX60M(), {"DATAEMISSAO", "SERIEFABRICACAO", "VALORACUMULADOTOTPARCI", "CODIGO"});
    r.sort();
    const QString codigo60M = loja.Valor(QStringLiteral("SELECT CODIGO FROM TIPO60M"));
    EXPECT_EQ(r, (QStringList{QStringLiteral("08/11/2011|BE0911101000112|1,62|") + codigo60M,
                              QStringLiteral("08/11/2011|BE0911101000999|1,62|<null>")}));
    // The import's own link of each total follows the same rule.
    EXPECT_EQ(loja.Coluna(QStringLiteral("SELECT COALESCE(CAST(CODREDZ AS VARCHAR(10)), '<null>') FROM TIPO60A ORDER BY CODIGO")),
              (QStringList{codigo60M, QStringLiteral("<null>")}));
}

TEST(SintegraQueriesClearing, EveryTableIsEmptiedAndItsGeneratorSetTo0AsOneUnit) {
    LojaSintegra loja;
    // The import fills several tables and advances their generators, which gives the clearing
    // something to remove and, after the refusal, something to keep.
    ASSERT_EQ(loja.Importa({L10, L11, L50, L60M, L60A, QStringLiteral("88") + B(124), L90}).situacao,
              SituacaoSintegra::Importado);
    // This row is what makes the refusal happen: a Firebird BEFORE DELETE trigger fires once per
    // row, so deleting from an empty table would pass without raising the exception.
    loja.Sql(QStringLiteral("INSERT INTO TIPOSREG (CODIGO, CODTIPO10, TIPOREG) VALUES (1, 1, 'X')"));
    loja.Sql(QStringLiteral("CREATE EXCEPTION E_TESTE 'recusado pelo teste'"));
    // The trigger names the exception E_TESTE, so the exception has to be created first.
    loja.Sql(QStringLiteral("CREATE TRIGGER T_TESTE FOR TIPOSREG BEFORE DELETE AS BEGIN EXCEPTION E_TESTE; END"));
    const QStringList antes = loja.Contagens();
    const QString gen50 = loja.Valor(QStringLiteral("SELECT GEN_ID(GEN_TIPO50, 0) FROM RDB$DATABASE"));
    // A generator already at 0 would make the two later checks meaningless, the one that the
    // failed clearing left it alone and the one that the finished clearing set it to 0.
    ASSERT_NE(gen50, QStringLiteral("0"));
    {
        // The module lives in this block only, so it is gone before the fixture counts the rows
        // and drops the trigger.
        Modulo m(loja);
        try {
            m.dm->ApagaDadosTabelasSint();
            ADD_FAILURE() << "the refusal of the last table passed";
        } catch (const consulta::ErroConsulta& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("ERRO ROTINA Tdmdbsint::ApagaDadosTabelasSint\n\n")));
            // The server's own text must survive inside the message after the method's prefix;
            // otherwise the user would learn that the clearing failed but not why.
            EXPECT_NE(e.message().indexOf(QLatin1String("recusado pelo teste")), -1) << e.message();
        }
    }
    EXPECT_EQ(loja.Contagens(), antes);
    EXPECT_EQ(loja.Conta(QStringLiteral("TIPOSREG")), 1);
    // Row counts alone do not prove that nothing changed. Firebird does not take back a GEN_ID
    // when a transaction rolls back, so a generator reset made before the refusal could stay at 0
    // with the old rows still there, and new keys would then collide with them.
    EXPECT_EQ(loja.Valor(QStringLiteral("SELECT GEN_ID(GEN_TIPO50, 0) FROM RDB$DATABASE")), gen50);

    loja.Sql(QStringLiteral("DROP TRIGGER T_TESTE"));
    {
        Modulo m(loja);
        m.dm->ApagaDadosTabelasSint();
        m.dm->ApagaDadosTabelasSint();  // an empty store clears too
    }
    // The number of tables is pinned first, so that the loop cannot pass merely because a table
    // fell off the list.
    ASSERT_EQ(Tdmdbsint::TabelasRegistros().size(), 22);
    for (const QString& t : Tdmdbsint::TabelasRegistros()) {
        EXPECT_EQ(loja.Conta(t), 0) << t;
        // Depends on each table's generator being named GEN_ plus the table's name; a table added
        // to the list needs one with that name. A step of 0 reads the value without changing it.
        EXPECT_EQ(loja.Valor(QStringLiteral("SELECT GEN_ID(GEN_%1, 0) FROM RDB$DATABASE").arg(t)), QStringLiteral("0")) << t;
    }
}

// Each call asks to be ordered by a column that does not exist, so the statement itself fails
// while the key and the store are fine. The last case is a different failure: no pair is free, and
// the statement never runs.
TEST(SintegraQueriesFailure, TheCompanyAnd60AListsShowTheWindowBeforeRaisingTheOthersOnlyRaise) {
    LojaSintegra loja;
    Modulo m(loja);
    TFrExbeMensSintegra* w = FrExbeMensSintegra();
    struct Caso {
        const char* nome;
        std::function<void()> chama;
        QString prefixo;
        bool mostra;
    };
    const Caso casos[] = {
        {"companies", [&] { m.dm->AbreEmpresasExercicios(QStringLiteral("SEMCOLUNA")); },
         "ERRO ROTINA Tdmdbsint::AbreEmpresasExercicios\n\n", true},
        {"months", [&] { m.dm->AbreEmpresasExercicios(QStringLiteral("1"), QStringLiteral("SEMCOLUNA")); },
         "ERRO ROTINA Tdmdbsint::AbreEmpresasExercicios\n\n", true},
        {"60A", [&] { m.dm->AbreCsTipo60A(QStringLiteral("1"), QStringLiteral("SEMCOLUNA")); },
         "erro rotina Tdmdbsint::AbreCsTipo60A:\n", true},
        {"60M", [&] { m.dm->AbreCsTipo60M(QStringLiteral("1"), QStringLiteral("SEMCOLUNA")); },
         "erro rotina Tdmdbsint::AbreCsTipo60M:\n", false},
    };
    for (const Caso& c : casos) {
        bool mostrou = false;
        QString memo1, memo2;
        // The window is shared by all the cases and keeps its texts after closing, so it is
        // emptied first; a message left from the case before could otherwise pass for this one's.
        w->Memo1->clear();
        // Posted before the call, because a list that shows the window does not return until it is
        // closed. The timer then fires inside the window's own event loop, copies both texts and
        // closes it with Escape. If no window opens, nothing runs the timer until processEvents
        // below, and mostrou stays false.
        QTimer::singleShot(0, w, [&] {
            mostrou = w->isVisible();
            memo1 = w->Memo1->toPlainText();
            memo2 = w->Memo2->toPlainText();
            if (mostrou) QTest::keyClick(w->Memo2, Qt::Key_Escape);
        });
        try {
            c.chama();
            ADD_FAILURE() << c.nome << ": no failure";
        } catch (const consulta::ErroConsulta& e) {
            EXPECT_TRUE(e.message().startsWith(c.prefixo)) << c.nome << ": " << e.message();
            // Runs the timer for the cases without a window. It must happen within this iteration,
            // since the lambda holds references to mostrou, memo1 and memo2, which end with it.
            QCoreApplication::processEvents();
            EXPECT_EQ(mostrou, c.mostra) << c.nome;
            if (c.mostra) {
                EXPECT_EQ(memo1, e.message()) << c.nome;
                // The second memo holds the statement as it was run, with the order text as its
                // last line, so its ending shows that the refused column can be read there.
                EXPECT_TRUE(memo2.endsWith(QStringLiteral("\nORDER BY SEMCOLUNA"))) << c.nome << ": " << memo2;
                EXPECT_FALSE(w->isVisible());
            }
        }
        // The failing list gave its pair back.
        EXPECT_EQ(m.dm->pool().Ocupados(), 0) << c.nome;
    }
    // No free pair: the pool's own text, no window.
    std::vector<ui::DataSource*> pares;
    // Every pair is taken and its query opened, so the pool has none left for the next list. They
    // are kept in pares to be given back at the end.
    for (int i = 0; i < Tdmdbsint::NumeroPares; ++i) {
        ui::DataSource* ds = m.dm->PegaQueryGenericoVazio();
        ds->DataSet()->setSql(QStringLiteral("SELECT CODIGO FROM TIPO10"));
        ds->DataSet()->Open();
        pares.push_back(ds);
    }
    bool mostrou = false;
    QTimer::singleShot(0, w, [&] {
        mostrou = w->isVisible();
        if (mostrou) w->reject();
    });
    try {
        // Among the record lists above this is the one that showed the window when its statement
        // failed, so the silence here comes from the kind of failure and not from the method.
        m.dm->AbreCsTipo60A(QStringLiteral("1"), QString());
        ADD_FAILURE() << "a list ran without a free pair";
    } catch (const consulta::ErroConsulta& e) {
        EXPECT_EQ(e.message(), QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"));
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(mostrou);
    for (ui::DataSource* ds : pares) m.dm->FechaQueryGenerico(ds);
}

TEST(SintegraQueriesFailure, TheMessageWindowShowsTheTextAboveTheLinesBelowUnderTheVersionCaption) {
    TFrExbeMensSintegra w;
    // Prepara only fills the window, which lets the texts be checked without an event loop.
    w.Prepara(QStringLiteral("erro\nsegunda linha"), {QStringLiteral("select"), QStringLiteral("*")});
    EXPECT_EQ(w.Memo1->toPlainText(), QStringLiteral("erro\nsegunda linha"));
    EXPECT_EQ(w.Memo2->toPlainText(), QStringLiteral("select\n*"));
    EXPECT_TRUE(w.Memo1->isReadOnly());
    EXPECT_TRUE(w.Memo2->isReadOnly());
    // isVisibleTo asks whether the panel would show if the window did. Plain isVisible would be
    // false for any child of a window not yet shown and prove nothing.
    EXPECT_FALSE(w.Panel1->isVisibleTo(&w));
    // The next call clears what the last one left; an empty list, an empty memo.
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(w.Memo1, Qt::Key_Escape); });
    // Execute returns only once the window is closed, so the Escape was queued before it. The
    // empty list must also wipe the "select" and "*" that Prepara left in the second memo.
    w.Execute(QStringLiteral("outro"), {});
    EXPECT_EQ(w.Memo1->toPlainText(), QStringLiteral("outro"));
    EXPECT_EQ(w.Memo2->toPlainText(), QString());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), Rotinasgerais::TextoVersao());
}

namespace {

// Inventory of that day, code, quantity (3 decimals) and value (2 decimals).
QString Inventario(const char* data, const char* codigo, const char* qte, const char* valor) {
    // Quantity and value are 13 digits each, with 3 and 2 decimals: the same "0000000010000" is 10
    // as a quantity and 100,00 as a value. leftJustified pads the code to 14 but does not cut a
    // longer one, which would push the rest out of place.
    return QStringLiteral("74") + QLatin1String(data) + QString::fromLatin1(codigo).leftJustified(14) +
           QLatin1String(qte) + QLatin1String(valor) + QStringLiteral(" 11222333000181") +
           QStringLiteral("0123456789    PE") + B(45);
}
// A note item of that CFOP and code, quantity (11, 3 decimals) and value
// (12, 2 decimals).
QString Item(const char* cfop, const char* codigo, const char* qte, const char* valor) {
    QString l = QStringLiteral(
        "5400034419039434551  037489510204000100000000000001000000010000000000026500000000000000000000000000000000000000000000000000000");
    // The CFOP is at column 27, the code at 37, the quantity at 51 and the value at 62. Here
    // "00000005000" is 5 units and "000000006000" is 60,00. The note number and the item number
    // stay those of the base line for every item made here.
    l.replace(27, 4, QLatin1String(cfop)).replace(37, 14, QString::fromLatin1(codigo).leftJustified(14));
    l.replace(51, 11, QLatin1String(qte)).replace(62, 12, QLatin1String(valor));
    return l;
}
QString Ecf60A(const char* data, const char* valor) {
    // The amount takes the 12 digits from column 35, in cents: "000000020000" is 200,00. Serial
    // and the code before the amount stay as in L60A.
    return QString(L60A).replace(3, 8, QLatin1String(data)).replace(35, 12, QLatin1String(valor));
}

}  // namespace

// An item counts by the first digit of its CFOP, as a note does. P2 has a row because of its
// inventory alone, its 4102 item adding nothing; P3 has only such an item and must not appear at
// all.
TEST(SintegraQueriesStock, OpeningEntriesExitsAndClosingPerProductAndLineByLine) {
    LojaSintegra loja;
    // The month's sales of P1 on the ECF: 2,5 units (3 decimals) for 30,00. They join the 3 units
    // and 45,00 of the 5102 item, giving the 5,5 and 75 expected as exits.
    const QString l60R = QStringLiteral("60R" "112011" "P1            " "0000000002500" "0000000000003000"
                                        "0000000000003000" "    ") + B(54);
    // Gives P1 its description and unit. P2 has no such record, which is why its two text columns
    // come back blank while its figures are still listed.
    const QString l75 = QStringLiteral("75" "20110101" "20111231" "P1            " "12345678") +
                        QStringLiteral("PRODUTO 1").leftJustified(53) + QStringLiteral("UN    " "040" "05" "125000" "4167" "000000001000");
    ASSERT_EQ(loja.Importa({L10, L11,
                            Inventario("20101231", "P1", "0000000010000", "0000000010000"),  // opens 2011: 10, 100,00
                            Inventario("20111231", "P1", "0000000009000", "0000000009000"),  // closes it: 9, 90,00
                            Inventario("20110601", "P2", "0000000004000", "0000000002000"),  // day 1: opening
                            Item("1102", "P1", "00000005000", "000000006000"),               // entry 5, 60,00
                            Item("5102", "P1", "00000003000", "000000004500"),               // exit 3, 45,00
                            Item("4102", "P2", "00000001000", "000000001000"),               // neither
                            Item("4102", "P3", "00000001000", "000000001000"),               // neither: no row
                            l60R, l75, L90})
                  .situacao,
              SituacaoSintegra::Importado);
    Modulo m(loja);
    ui::DataSource* ds = m.dm->CsEstMovimProds(QString());
    EXPECT_EQ(ds->DataSet()->FieldNames(),
              (QStringList{"CODPRODSERV", "DESCRICAO", "UNIDADE", "QTE_INICIAL", "QTE_ENTRADAS", "QTE_SAIDAS", "QTE_FINAL",
                           "DIFERENCA_QTE", "VLR_INICIAL", "VLR_ENTRADAS", "VLR_SAIDAS", "VLR_FINAL", "DIFERENCA_VLR"}));
    QStringList r = m.Linhas(ds, ds->DataSet()->FieldNames());
    r.sort();
    // P1: 10 + 5 - (3 + 2,5) - 9 = 0,5; 100 + 60 - (45 + 30) - 90 = -5.
    // P2: 4 opening, nothing else; no description.
    EXPECT_EQ(r, (QStringList{QStringLiteral("P1|PRODUTO 1|UN|10|5|5,5|9|0,5|100|60|75|90|-5"),
                              QStringLiteral("P2|||4|0|0|0|4|20|0|0|0|20")}));

    // The same movements one by one, signed: opening and entries positive, exits and closing
    // negative. Their sums must equal the differences of the list above: 10 + 5 - 3 - 2,5 - 9 =
    // 0,5 and 100 + 60 - 45 - 30 - 90 = -5.
    r = m.Linhas(m.dm->CsEstMovimDetermProd(QStringLiteral("P1"), QString()), {"DIFERENCA_QTE", "DIFERENCA_VLR"});
    r.sort();
    EXPECT_EQ(r, (QStringList{QStringLiteral("-2,5|-30"), QStringLiteral("-3|-45"), QStringLiteral("-9|-90"),
                              QStringLiteral("10|100"), QStringLiteral("5|60")}));
    // A code with an apostrophe is a value.
    EXPECT_EQ(m.Linhas(m.dm->CsEstMovimDetermProd(QStringLiteral("P1' OR ''='"), QString()), {"CODPRODSERV"}),
              QStringList());
}

// January receives 500 from note 000002 and 200 + 100 from the ECF, pays 1000 for note 000001 and
// ends at -200. Counting the cancelled 6102 would add 400 to the receipts, and the 4102 another
// 700 to one side or the other.
TEST(SintegraQueriesCash, ReceiptsAndPaymentsPerMonthLeavingCancelledNotesOut) {
    LojaSintegra loja;
    ASSERT_EQ(loja.Importa({L10, L11, Nota("20110105", "000001", "1102", "0000000100000"),
                            Nota("20110110", "000002", "5102", "0000000050000"),
                            Nota("20110111", "000003", "6102", "0000000040000", u'S'),
                            Nota("20110112", "000004", "4102", "0000000070000"),  // neither
                            Ecf60A("20110115", "000000020000"), Ecf60A("20110116", "000000010000"),
                            Ecf60A("20110203", "000000005000"), L90})
                  .situacao,
              SituacaoSintegra::Importado);
    Modulo m(loja);
    ui::DataSource* ds = m.dm->EstimativaCaixa();
    EXPECT_EQ(ds->DataSet()->FieldNames(), (QStringList{"ANO", "MES", "RECTO_NF_SAIDAS", "RECTO_ECF", "TOTAL_RECTOS",
                                                        "PGTO_NF_ENTRADAS", "SALDO_LIQ_MENSAL"}));
    QStringList r = m.Linhas(ds, ds->DataSet()->FieldNames());
    r.sort();
    // February has a single 60A and no note, yet gets its row, with 0 and not NULL in the note
    // columns. A month must therefore come from either source, not only from the notes.
    EXPECT_EQ(r, (QStringList{QStringLiteral("2011|1|500|300|800|1000|-200"),
                              QStringLiteral("2011|2|0|50|50|0|50")}));
}

namespace {

// The store of one corpus file, imported against its own CNPJ and year.
std::unique_ptr<LojaSintegra> LojaDoCorpus(const char* arquivo) {
    const QString caminho = testsupport::corpusPath(QStringLiteral("sintegra/") + QLatin1String(arquivo));
    QFile f(caminho);
    // A null pointer stands for a file that cannot be opened and, below, for an import that did
    // not end as Importado. Callers must assert the pointer before they use it.
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    const ExameSintegra exame = ExaminaSintegra(f);
    // Both come from the file's first line, the record 10: the CNPJ after the two-digit type, and
    // the year from the start of the period at column 107, where Periodo writes it too.
    const QString cnpj = exame.primeira.mid(2, 14);
    const QString ano = exame.primeira.mid(107, 4);
    auto loja = std::make_unique<LojaSintegra>(cnpj, ano);
    if (loja->ImportaArquivo(caminho, cnpj, ano).situacao != SituacaoSintegra::Importado) return nullptr;
    return loja;
}

}  // namespace

TEST(SintegraQueriesCorpus, File03GivesOneExitOfProduct1AndNovembersCash) {
    auto loja = LojaDoCorpus("03_sintegra.txt");
    ASSERT_TRUE(loja);
    Modulo m(*loja);
    // One item of 1 unit, 26,50 out; no inventory.
    EXPECT_EQ(m.Linhas(m.dm->CsEstMovimProds(QString()), {"CODPRODSERV", "DESCRICAO", "UNIDADE", "QTE_SAIDAS", "VLR_SAIDAS",
                                                          "DIFERENCA_QTE", "DIFERENCA_VLR"}),
              QStringList{QStringLiteral("00000000000001|PRODUTO 1|UN|1|26,5|-1|-26,5")});
    // The output note 26,50 and the 60A 1,62 of November 2011.
    EXPECT_EQ(m.Linhas(m.dm->EstimativaCaixa(), {"ANO", "MES", "RECTO_NF_SAIDAS", "RECTO_ECF", "TOTAL_RECTOS",
                                                 "PGTO_NF_ENTRADAS", "SALDO_LIQ_MENSAL"}),
              QStringList{QStringLiteral("2011|11|26,5|1,62|28,12|0|28,12")});
    // The file starts on the 7th: its month row carries its key, the day
    // key finds nothing, and the record lists open by the row's key.
    const QStringList mes = m.Linhas(m.dm->AbreEmpresasExercicios(QStringLiteral("70220389000166"), QString()),
                                     {"MES", "CODIGO"});
    // An assertion, not an expectation, because mes[0] is read right after it and would be out of
    // range on an empty list.
    ASSERT_EQ(mes.size(), 1);
    EXPECT_EQ(m.dm->PegaCodigoTipo10(QStringLiteral("70220389000166"), QStringLiteral("01/11/2011")), QString());
    // section with only a start index returns everything after the first bar, so a row "11|key"
    // yields the key.
    EXPECT_EQ(m.Linhas(m.dm->AbreCsTipo50(mes[0].section(u'|', 1), QString()), {"CFOP"}), QStringList{QStringLiteral("5102")});
    // The note is the other party's: the exercise's outputs hold it all the same.
    EXPECT_EQ(m.Linhas(m.dm->CsNotasSaidas(QStringLiteral("019466846"), QStringLiteral("01/01/2011"),
                                           QStringLiteral("31/12/2011"), QString()),
                       {"CNPJ"}),
              QStringList{QStringLiteral("34419039434")});
}

// Two ECFs on one day make two rows, and neither is dropped for lack of a 60M. The first has a
// total of 0 and is listed as 0, so a zero sum is not mistaken for no sum.
TEST(SintegraQueriesCorpus, File04SumsEach60ADayAndEcfWithoutA60MOfThatDay) {
    auto loja = LojaDoCorpus("04_sintegra.txt");
    ASSERT_TRUE(loja);
    Modulo m(*loja);
    QStringList r = m.Linhas(m.dm->CsTotais60AX60M(), {"DATAEMISSAO", "SERIEFABRICACAO", "VALORACUMULADOTOTPARCI",
                                                       "CODIGO", "VALORVENDABRUTA", "VALORTOTALEQUIP"});
    r.sort();  // the list has no order of its own
    EXPECT_EQ(r, (QStringList{QStringLiteral("01/10/2010|00000000000000000001|0|<null>|<null>|<null>"),
                              QStringLiteral("01/10/2010|999999999|250|<null>|<null>|<null>")}));
}

TEST(SintegraQueriesCorpus, File05sLayout3NotesUnderStructure1ReachTheExitsOfJanuary) {
    // Its record 10 declares structure 1, its notes are in layout 3 with a
    // blank issuer: CFOPs 5351 to 5353 of 15/01/2026.
    auto loja = LojaDoCorpus("05_CFOP_DE_TRANSPORTE_com_erro.txt");
    ASSERT_TRUE(loja);
    Modulo m(*loja);
    EXPECT_EQ(m.Linhas(m.dm->CsNotasSaidas(QString(), QStringLiteral("01/01/2026"), QStringLiteral("31/01/2026"),
                                           QStringLiteral("NUMERO")),
                       {"NUMERO", "CFOP", "TIPOEMITENTE", "DATA"}),
              (QStringList{QStringLiteral("1|5351|<null>|15/01/2026"), QStringLiteral("2|5352|<null>|15/01/2026"),
                           QStringLiteral("3|5353|<null>|15/01/2026")}));
    // The same month read as entries must be empty: all three CFOPs begin with 5, and a blank
    // issuer must not turn an output into an entry.
    EXPECT_TRUE(m.Linhas(m.dm->CsNotasEntradas(QString(), QStringLiteral("01/01/2026"), QStringLiteral("31/01/2026"),
                                               QString()),
                         {"NUMERO"})
                    .isEmpty());
}

TEST(SintegraQueriesFailure, TheStockAndCashListsRaiseInTheirOwnFormsWithoutTheWindow) {
    LojaSintegra loja;
    // Columns the lists read are gone: each statement fails at its open.
    loja.Sql(QStringLiteral("ALTER TABLE TIPO60A DROP VALORACUMULADOTOTPARCI"));
    // The cash estimate and the 60A totals take no order text, so a wrong ORDER BY cannot make
    // them fail as in the earlier test. This column breaks the two stock lists, which add up the
    // quantities of the 60R; the one dropped above breaks the cash estimate and the 60A totals.
    loja.Sql(QStringLiteral("ALTER TABLE TIPO60R DROP QUANTIDADE"));
    Modulo m(loja);
    TFrExbeMensSintegra* w = FrExbeMensSintegra();
    struct Caso {
        const char* nome;
        std::function<void()> chama;
        QString prefixo;
        // The cash estimate puts two line breaks and its whole SQL text
        // after the message.
        bool comSql;
    };
    const Caso casos[] = {
        {"stock", [&] { m.dm->CsEstMovimProds(QString()); }, "erro rotina Tdmdbsint::CsEstMovimProds:\n", false},
        {"one product", [&] { m.dm->CsEstMovimDetermProd(QStringLiteral("P1"), QString()); },
         "erro rotina Tdmdbsint::CsEstMovimDetermProd:\n", false},
        {"cash", [&] { m.dm->EstimativaCaixa(); }, "erro rotina Tdmdbsint::EstimativaCaixa:", true},
        {"60A totals", [&] { m.dm->CsTotais60AX60M(); }, "erro rotina Tdmdbsint::CsTotais60AX60M:\n", false},
    };
    for (const Caso& c : casos) {
        bool mostrou = false;
        // No window is expected, so this should only run at processEvents below. If one did open,
        // reject closes it, and the test fails on mostrou instead of hanging.
        QTimer::singleShot(0, w, [&] {
            mostrou = w->isVisible();
            if (mostrou) w->reject();
        });
        try {
            c.chama();
            ADD_FAILURE() << c.nome << ": no failure";
        } catch (const consulta::ErroConsulta& e) {
            EXPECT_TRUE(e.message().startsWith(c.prefixo)) << c.nome << ": " << e.message();
            // The search includes the two line breaks, so it finds the statement only where it was
            // appended to the message. For the other three lists it must be absent, which is what
            // -1 stands for.
            const int sql = e.message().indexOf(QLatin1String("\n\nSELECT\nANO, MES,"));
            if (c.comSql) {
                EXPECT_NE(sql, -1) << e.message();
                EXPECT_TRUE(e.message().endsWith(QStringLiteral("GROUP BY ANO,MES\n)"))) << e.message();
            } else {
                EXPECT_EQ(sql, -1) << c.nome;
            }
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(mostrou) << c.nome;
        // A failed open must not keep its pair. Otherwise repeated errors would use up the pool
        // until lists with nothing wrong in them were refused too.
        EXPECT_EQ(m.dm->pool().Ocupados(), 0) << c.nome;
    }
}
