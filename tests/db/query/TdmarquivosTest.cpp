// The audit query module on real databases: the operation frame (pool,
// failure forms, saved SQL texts, commands), the routines shared by both
// query modules (order texts, repeated output names, IN lists, numbers held
// in text columns, years of date texts), the exercise years read through the
// application module, and the register queries of the audit database.

#include "AuditoriaTeste.h"
#include "db/query/TFrDlgMesAnoFis2.h"
#include "common/RotinasConsulta.h"
#include "fb/ColumnNames.h"
#include "records/TInfServico.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

namespace {

// ================================================================ the frame

TEST_F(Auditoria, PoolHandsOutTheLowestFreePairAndRefusesWhenAllAreBusy) {
    // Ocupa returns one query for each pair it took, so 45 is the pool's capacity. It is an ASSERT
    // because the refusals below mean nothing while a pair is still free.
    std::vector<fb::Query*> todos = Ocupa(dm.pool());
    ASSERT_EQ(todos.size(), 45u);
    // Exhaustion has two forms: this call answers with nullptr, which its caller has to test,
    // while the query operations raise kEsgotado.
    EXPECT_EQ(dm.PegaQueryGenericoVazio(), nullptr);
    EXPECT_EQ(Erro([&] { dm.Aa_CsUfs(QString()); }), kEsgotado);
    EXPECT_EQ(Erro([&] { dm.Aa_ExisteSiglaOrigemUfs("SP"); }), kEsgotado);
    EXPECT_TRUE(relatos.empty()) << "the exhausted pool never reaches the message window";

    // Pairs 1 and 3 busy, 2 free: the next operation gets pair 2.
    dm.FechaQueryGenerico(dm.pool().qr(7));
    // Pair 7 was given back before pair 2, so a pool that went by order of release would hand out
    // 7 first. Going by the lowest index gives 2 and then 7.
    dm.FechaQueryGenerico(dm.pool().qr(2));
    // Asking for a free pair does not reserve it. Pair 2 stays free until an operation takes it,
    // which is why Aa_CsUfs just below gets the same pair.
    EXPECT_EQ(dm.PegaQueryGenericoVazio(), dm.pool().ds(2));
    ui::DataSource* ds = dm.Aa_CsUfs(QString());
    EXPECT_EQ(ds, dm.pool().ds(2));
    EXPECT_EQ(dm.Aa_CsCadMunicipios(QString()), dm.pool().ds(7));
    // Both released pairs are in use again here, so the refusal returns without any other change
    // to the pool.
    EXPECT_EQ(Erro([&] { dm.Aa_CsUfs(QString()); }), kEsgotado);
    // A question answered while every pair is busy is refused the same way.
    EXPECT_EQ(Erro([&] { dm.Vist_JaTemContrib("1"); }), kEsgotado);
}

TEST_F(Auditoria, ReleaseClosesAndSwitchesTheFilterOffWhateverTheWindowSet) {
    Ufs();
    ui::DataSource* ds = dm.Aa_CsUfs(QString());
    fb::Query* q = ds->DataSet();
    // The predicate receives a row number and reads that row through valueAt, without relying on
    // the current record. Column 0 is the state's code, so one of the five rows passes.
    q->setFilter([](const fb::Query& d, int linha) { return d.valueAt(linha, 0).toString() == QStringLiteral("SP"); });
    q->setFiltered(true);
    ASSERT_EQ(q->RecordCount(), 1);
    dm.FechaQueryGenerico(ds);
    EXPECT_FALSE(q->Active());
    EXPECT_FALSE(q->Filtered());
    // Filtering switched on again by the next user finds no predicate left.
    ds = dm.Aa_CsUfs(QString());
    // The old pointer q can still be used: with no other pair busy, the lowest free pair is the
    // one just released, so ds leads to the same query object.
    q->setFiltered(true);
    EXPECT_EQ(q->RecordCount(), 5);
    dm.FechaQueryGenerico(ds);
    // Giving back nothing does nothing.
    dm.FechaQueryGenerico(static_cast<ui::DataSource*>(nullptr));
    // FechaQueryGenerico is called with a data source as well as with a query, so a bare nullptr
    // would not tell the compiler which overload is meant. The casts cover both.
    dm.FechaQueryGenerico(static_cast<fb::Query*>(nullptr));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Where the SQL text goes, and whether it stays when the open fails.
TEST_F(Auditoria, SqlTextIsSavedBeforeOrAfterTheOpenAsTheOperationSays) {
    // The four rows cross the moment of saving with the outcome of the open. The file is missing
    // only for depois_falha.txt: a text saved after the open is never reached when the open fails,
    // while one saved before it stays on disk.
    struct Caso {
        const char* nome;
        consulta::Pasta pasta;
        const char* subpasta;
        bool antes;
        bool sqlValido;
        bool arquivoFica;
    } casos[] = {
        {"antes_valido.txt", consulta::Pasta::TextosSql, "TextosSql", true, true, true},
        {"antes_falha.txt", consulta::Pasta::Tmp, "tmp", true, false, true},
        {"depois_valido.txt", consulta::Pasta::ExportaTxt, "ExportaTxt", false, true, true},
        {"depois_falha.txt", consulta::Pasta::TextosSql, "TextosSql", false, false, false},
    };
    for (const Caso& c : casos) {
        consulta::Operacao op = consulta::OperacaoR(QStringLiteral("P\n"));
        op.salva = {QString::fromLatin1(c.nome), c.pasta, c.antes};
        const QString tabela = c.sqlValido ? QStringLiteral("AA_009CAD_UF") : QStringLiteral("TABELA_QUE_NAO_HA");
        // When the open fails, Consulta raises before FechaQueryGenerico has anything to release.
        // The frame must then give the pair back itself, and the Ocupados check at the end of the
        // loop holds it to that.
        const QString erro = Erro([&] {
            dm.FechaQueryGenerico(dm.Consulta(op, [&](QStringList& l) {
                l << QStringLiteral("SELECT SIGLA") << QStringLiteral("FROM ") + tabela;
            }));
        });
        // One comparison covers both outcomes: a failed open must carry the operation's prefix,
        // and a successful one must yield no text that starts with it.
        EXPECT_EQ(erro.startsWith(QStringLiteral("P\n")), !c.sqlValido) << c.nome << ": " << erro;
        const QString arquivo = QDir(programa.path()).filePath(QString::fromLatin1(c.subpasta) + '/' + c.nome);
        ASSERT_EQ(QFile::exists(arquivo), c.arquivoFica) << c.nome;
        if (c.arquivoFica) {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // The file is opened without text translation, so the bytes are compared as written.
            // Every SQL line ends in CR LF, the last one included.
            EXPECT_EQ(f.readAll(), "SELECT SIGLA\r\nFROM " + tabela.toLatin1() + "\r\n") << c.nome;
        }
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }

    // An operation that keeps its text once the query opened.
    ui::DataSource* ds = dm.Zuf_RecEstadTransfAud(QString());
    QFile f(QDir(programa.path()).filePath(QStringLiteral("TextosSql/Zuf_RecEstadTransfAud.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The CR LF after the last line would leave an empty piece at the end of the split. Skipping
    // empty parts makes the list comparable with the query's own lines.
    EXPECT_EQ(QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts), Sql(ds));
    dm.FechaQueryGenerico(ds);
}

TEST_F(Auditoria, AFailureWhileSavingAfterTheOpenGivesThePairBack) {
    // A file where the folder should be: the folder cannot be made.
    QFile bloqueio(programa.file(QStringLiteral("TextosSql")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    // The text is saved only once the query is open, so the pair is already busy when the folder
    // cannot be made. The failure path has to release a working query, not just an unopened one.
    const QString erro = Erro([&] { dm.Zuf_RecEstadTransfAud(QString()); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO Tdmarquivos::Zuf_RecEstadTransfAud\n"))) << erro;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty()) << "raise-only operation";
}

TEST_F(Auditoria, FailureFormsOfTheFrame) {
    // Raise only, prefix and message.
    QString erro = Erro([&] { dm.Os_CsMuncipios(QString(), "x"); });
    EXPECT_EQ(erro, QStringLiteral("ERRO Tdmarquivos::Os_CsMuncipios\n'x' não é um número inteiro válido"));
    EXPECT_TRUE(relatos.empty());

    // Shown with the SQL lines, then raised with the same text.
    erro = Erro([&] { dm.AudCadAiNfDemDeb("1 OR 1=1", QString()); });
    // The key arrives as text and must convert to an integer, so an added condition ends in the
    // conversion message, with the refused text quoted, and does not widen the query.
    EXPECT_EQ(erro, QStringLiteral("ERRO ROTINA Tdmarquivos::AudCadAiNfDemDeb: '1 OR 1=1' não é um número inteiro válido"));
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, erro);

    // Unprotected: the failure passes on with its own text.
    erro = Erro([&] { dm.Os_CsOrdensServico2("abc", QString()); });
    EXPECT_EQ(erro, QStringLiteral("'abc' não é um número inteiro válido"));
    erro = Erro([&] { dm.Os_AbreOrdensServico1("NUMERO;"); });
    EXPECT_EQ(erro, QStringLiteral("ordenação não aceita: NUMERO;"));
    // The count runs over the whole test. It is still 1 because neither of the two unprotected
    // calls reported anything to the window.
    EXPECT_EQ(relatos.size(), 1u);

    // The service-order form: the text with the whole SQL shown, the message
    // alone raised.
    erro = Erro([&] { dm.ContribDaOs(QString(), "lote", QString()); });
    EXPECT_EQ(erro, QStringLiteral("'lote' não é um número inteiro válido"));
    ASSERT_EQ(relatos.size(), 2u);
    EXPECT_EQ(relatos[1].mensagem, QStringLiteral("erro modulo Tdmarquivos::ContribDaOs\n\n") + erro);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Auditoria, ACommandListIsRunAsOneStatementAndAFailingOneIsShownLineByLine) {
    // The three pieces are one INSERT broken in the middle of VALUES, so they only work when
    // joined into a single statement. Sent one by one, the first would already fail.
    dm.Comando(dm.lista2, {QStringLiteral("INSERT INTO AA021_AGENTE_ARREC_QZ (CODIGO, DESCRICAO)"),
                           QStringLiteral("VALUES (7,"), QStringLiteral("'BANCO DO POVO')")});
    // The list passed in is left holding the lines of the command after the run.
    EXPECT_EQ(dm.lista2.size(), 3);
    ui::DataSource* ds = dm.Aa_CadAgentesArrecQz(QString());
    EXPECT_EQ(Le(ds, {"CODIGO", "DESCRICAO"}), QStringList{"7|BANCO DO POVO"});

    const QStringList falha = {QStringLiteral("UPDATE AA021_AGENTE_ARREC_QZ"), QStringLiteral("SET NADA = 1"),
                               QStringLiteral("WHERE CODIGO = 7")};
    const QString erro = Erro([&] { dm.Comando(dm.lista1, falha); });
    // The prefix names EnviaComandoDb although the caller used Comando, so whoever matches on this
    // text must look for the inner routine's name.
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO ROTINA Tdmarquivos::EnviaComandoDb: \n"))) << erro;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].linhas, falha);
}

TEST_F(Auditoria, AWholeTableIsOrderedOnlyByAColumnList) {
    Ufs();
    ui::DataSource* ds = dm.AbreTabela("AA_009CAD_UF", QString());
    // An empty order adds no line at all, which leaves the statement as a single line.
    EXPECT_EQ(Sql(ds), QStringList{"SELECT * FROM AA_009CAD_UF"});
    dm.FechaQueryGenerico(ds);
    ds = dm.AbreTabela("AA_009CAD_UF", "SIGLA desc");
    // The direction is rewritten in capitals but the column keeps its name. There is no list of
    // output columns behind SELECT *, in contrast to the orders by position of ContribDaOs.
    EXPECT_EQ(Sql(ds).last(), QStringLiteral("order by SIGLA DESC"));
    EXPECT_EQ(Coluna(ds, "SIGLA").first(), QStringLiteral("TO"));
    dm.FechaQueryGenerico(ds);
    // Anything else is refused with its own text and no pair stays busy.
    EXPECT_EQ(Erro([&] { dm.AbreTabela("AA_009CAD_UF", "1; DELETE FROM AA_009CAD_UF"); }),
              QStringLiteral("ordenação não aceita: 1; DELETE FROM AA_009CAD_UF"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Auditoria, FileChoosersKeepWhatTheyWereGiven) {
    dm.SaveDialog1.FileName = QStringLiteral("/pasta/antiga/saida.txt");
    dm.SaveDialog1.Filter = QStringLiteral("Texto (*.txt)");
    dialogos.answerSaveFile(QStringLiteral("/outra/saida2.txt"));
    // Execute splits the stored FileName into the starting folder and the proposed name, then
    // replaces it with the full path chosen.
    ASSERT_TRUE(dm.SaveDialog1.Execute());
    EXPECT_EQ(dm.SaveDialog1.FileName, QStringLiteral("/outra/saida2.txt"));
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].folder, QStringLiteral("/pasta/antiga"));
    EXPECT_EQ(dialogos.shown()[0].defaultName, QStringLiteral("saida.txt"));

    dm.OpenDialog1.FileName = QStringLiteral("/x/y.csv");
    dialogos.answerOpenFile(QString());  // cancelled
    // After a cancel FileName still holds the earlier path, so only the return value tells a
    // caller that nothing was chosen.
    EXPECT_FALSE(dm.OpenDialog1.Execute());
    EXPECT_EQ(dm.OpenDialog1.FileName, QStringLiteral("/x/y.csv"));
}

// ======================================================= shared routines

TEST(OrdemConsulta, OrderTextsAreColumnListsAndOutputColumnsGoByPosition) {
    // Positions count from 1 in this list: NOME is 2, CAMPO12 is 5 and NOME1 is 6. The names are
    // those of the result after repeated ones were numbered.
    const QStringList colunas = {"CODIGO", "NOME", "CAMPO1", "CAMPO11", "CAMPO12", "NOME1"};
    struct Caso {
        const char* ordem;
        const char* esperado;  // nullptr: refused
    } casos[] = {
        {"NOME", "ORDER BY 2"},
        {"nome desc", "ORDER BY 2 DESC"},
        {"A.NOME, CODIGO", "ORDER BY A.NOME, 1"},
        {"  B.CAMPO1 ASC ,CAMPO12", "ORDER BY B.CAMPO1 ASC, 5"},
        {"NOME1", "ORDER BY 6"},              // a repeated output name
        {"DATA_INICIO", "ORDER BY DATA_INICIO"},  // no output column: as written
        {"1; drop", nullptr},
        {"NOME; DELETE FROM X", nullptr},
        {"(SELECT 1)", nullptr},
        {"NOME ASCX", nullptr},
        {"NOME,", nullptr},
        {"A.B.C", nullptr},
        {"NOME COLLATE PT", nullptr},
        {"2", nullptr},
    };
    // A bare name found among the output columns, in either case, becomes its position. A name
    // with a table prefix stays as written, so "A.NOME, CODIGO" gives A.NOME and 1. A number given
    // by the caller is refused, although the clause itself is built with numbers.
    for (const Caso& c : casos) {
        QString obtido;
        try {
            obtido = consulta::ClausulaOrdem(QString::fromLatin1(c.ordem), colunas);
        } catch (const consulta::ErroConsulta& e) {
            // The marker keeps a refusal from being mistaken for a clause that was produced, and
            // lets the last check compare the quoted text exactly as it was given.
            obtido = QStringLiteral("<recusada> ") + e.message();
        }
        if (c.esperado)
            EXPECT_EQ(obtido, QString::fromLatin1(c.esperado)) << c.ordem;
        else
            EXPECT_EQ(obtido, QStringLiteral("<recusada> ordenação não aceita: ") + c.ordem);
    }
}

// A candidate number is checked against every name in the statement, not just those already
// passed. In A, A, A1 the second A finds A1 held by the third column and takes A2. Names are
// compared without regard to case, yet each keeps its spelling, so X, x becomes X, x1.
TEST(NomesDeColunas, ALaterOccurrenceTakesTheSmallestFreeNumber) {
    struct Caso {
        QStringList nomes;
        QStringList esperado;
    } casos[] = {
        {{"A", "B"}, {"A", "B"}},
        {{"A", "A", "A"}, {"A", "A1", "A2"}},
        // The column that already carries CAMPO11 keeps it.
        {{"CAMPO1", "CAMPO11", "CAMPO1"}, {"CAMPO1", "CAMPO11", "CAMPO12"}},
        // A name given later in the statement is taken too.
        {{"A", "A", "A1"}, {"A", "A2", "A1"}},
        {{"X", "x"}, {"X", "x1"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(fb::uniqueColumnNames(c.nomes), c.esperado) << c.nomes.join(',').toStdString();
}

TEST_F(Auditoria, RepeatedOutputNamesStayInTheResultAndTheFirstAnswersByName) {
    fb::Query q(aud, &aud.DefaultTransaction());
    // RDB$DATABASE is Firebird's system table with a single row, so the constants come back
    // exactly once. The third column cannot become CAMPO11, which the second already carries, so
    // it takes CAMPO12 and the fourth CAMPO13.
    q.SQL() << "SELECT 1 AS CAMPO1, 2 AS CAMPO11, 3 AS CAMPO1, 4 AS CAMPO1 FROM RDB$DATABASE";
    q.Open();
    EXPECT_EQ(q.FieldNames(), (QStringList{"CAMPO1", "CAMPO11", "CAMPO12", "CAMPO13"}));
    EXPECT_EQ(q.FieldByName("CAMPO1").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("CAMPO12").AsInteger(), 3);

    // A title click on the repeated column orders by it.
    Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (1, 10, 5)");
    Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (2, 20, 4)");
    Sql("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NOME, CODIGOIMP) VALUES (10, 'X', 9)");
    Sql("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NOME, CODIGOIMP) VALUES (20, 'Y', 8)");
    // CODIGOIMP1 exists only in the result, made by the numbering of repeated names. The database
    // knows no such column, so the order can only be sent as a position.
    ui::DataSource* ds = dm.ContribDaOs(QString(), QString(), "CODIGOIMP1 DESC");
    // The batch of the order row is the 38th column; the register's batch the 2nd.
    EXPECT_EQ(Sql(ds).last(), QStringLiteral("ORDER BY 38 DESC"));
    // The batches 9 and 8 of the register fall in the same row order as 5 and 4 of the service
    // order. It is the position 38 checked above that tells which of the two columns is sorted.
    EXPECT_EQ(Linhas(ds, {"CODIGOIMP", "CODIGOIMP1", "INSCRICAO1", "CAMPO11"}), (QStringList{"9|5|10|", "8|4|20|"}));
    dm.FechaQueryGenerico(ds);
    ds = dm.ContribDaOs(QString(), QString(), "CODIGOIMP");
    EXPECT_EQ(Sql(ds).last(), QStringLiteral("ORDER BY 2"));
    // Ascending by the register's batch, 8 comes before 9, so service order 2 precedes service
    // order 1.
    EXPECT_EQ(Coluna(ds, "OS"), (QStringList{"2", "1"}));
    dm.FechaQueryGenerico(ds);
}

TEST_F(Auditoria, LongKeyListsGoInGroupsOfAtMost1500) {
    // The block writes codes 100001 to 103005, four more than the keys asked for below. A
    // condition that let every row through would count 3005 and not 3001.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 3005) DO BEGIN "
        "INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, UF) VALUES (:I + 100000, 'M', 'PE'); I = I + 1; END END");
    QStringList chaves;
    // 3001 keys make groups of 1500, 1500 and 1, so the last group has a single member. Firebird's
    // classic limit is 1500 values in one IN list.
    for (int i = 1; i <= 3001; ++i) chaves << QString::number(100000 + i);
    const QString condicao = consulta::CondicaoIn(QStringLiteral("CODIGO"), chaves);
    EXPECT_EQ(condicao.count(QStringLiteral(" IN (")), 3);
    // The second closing parenthesis ends an outer pair around all the groups. Without it, an AND
    // added by the caller would bind to one group alone, because AND comes before OR.
    EXPECT_TRUE(condicao.endsWith(QStringLiteral(" OR CODIGO IN (103001))")));
    auto conta = [&](const QString& c) {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.SQL() << "SELECT COUNT(*) FROM AA_010CAD_MUNIC WHERE " + c;
        q.Open();
        return q.Fields(0).AsInteger();
    };
    EXPECT_EQ(conta(condicao), 3001);
    // No keys must select no rows. An empty IN () is not valid SQL, so the routine has to give a
    // condition that is false for every row.
    EXPECT_EQ(conta(consulta::CondicaoIn(QStringLiteral("CODIGO"), {})), 0);
    // The bad key is the second one, which shows that the check does not stop at the first.
    EXPECT_THROW(consulta::CondicaoIn(QStringLiteral("CODIGO"), {"1", "2) OR (1=1"}), consulta::ErroConsulta);
}

TEST_F(Auditoria, TextColumnsMeetNumbersOnlyWhenTheyHoldDigits) {
    Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (123, 'CENTO E VINTE E TRES')");
    // Rows 3, 4 and 5 hold 123; the others hold no number.
    const char* textos[] = {"", "abc", "00123", " 123", "123", "12 3", "-123"};
    for (int i = 0; i < 7; ++i)
        Sql(QStringLiteral("INSERT INTO AUD061_AI_NF_DEMONS (CODIGO, CODIGO_AI_NF, PER_APU_ANO, PER_APU_MES, "
                           "VLR_DEBITO, COD_RECEITA) VALUES (%1, 1, 2020, 1, 1, '%2')")
                .arg(i + 1)
                .arg(QLatin1String(textos[i])));
    // The plain comparison fails the whole statement on the first bad row.
    fb::Query simples(aud, &aud.DefaultTransaction());
    simples.SQL() << "SELECT A.CODIGO FROM AUD061_AI_NF_DEMONS A JOIN AUD090_CADRECEITAS_QZ B ON B.CODIGO = A.COD_RECEITA";
    // Comparing a number with a text column makes Firebird convert the text, and a value such as
    // 'abc' raises a conversion error instead of simply not matching.
    EXPECT_THROW(simples.Open(), fb::Error);

    fb::Query q(aud, &aud.DefaultTransaction());
    // The join is the same as before, with only the text column wrapped, so the difference in
    // outcome comes from NumeroTextoSeguro alone.
    q.SQL() << "SELECT A.CODIGO FROM AUD061_AI_NF_DEMONS A JOIN AUD090_CADRECEITAS_QZ B ON B.CODIGO = " +
                   consulta::NumeroTextoSeguro("A.COD_RECEITA") + " ORDER BY A.CODIGO";
    q.Open();
    QStringList achados;
    for (q.First(); !q.Eof(); q.Next()) achados << q.Fields(0).AsString();
    // '00123' and ' 123' match because the comparison is between numbers, so leading zeros and a
    // leading blank do not count. The empty text, 'abc', '12 3' and '-123' find no partner and no
    // longer stop the statement.
    EXPECT_EQ(achados, (QStringList{"3", "4", "5"}));
}

// ==================================================== exercise years

// Establishment 100: exercises starting in 2020 and 2019 (written in that
// order); 200: none; 300: two starting in 2021 and one in 2022; 400: one
// without a start date and one in 2023.
class AnosDoEstab : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // The texts carry their own SQL quotes so that NULL can go in unquoted for exercise 6.
        // Firebird reads dates with slashes month first: '07/01/2021' is the 1st of July, and the
        // end date '12/31/2023' is shown later as 31/12/2023.
        const char* exercicios[][4] = {
            {"1", "100", "'01/01/2020'", "'EX 2020'"}, {"2", "100", "'01/01/2019'", "'EX 2019'"},
            {"3", "300", "'01/01/2021'", "'A'"},       {"4", "300", "'07/01/2021'", "'B'"},
            {"5", "300", "'01/01/2022'", "'C'"},       {"6", "400", "NULL", "'SEM INICIO'"},
            {"7", "400", "'01/01/2023'", "'D'"},
        };
        // These rows go to the application database, apl, and not to the audit database that the
        // other tests fill.
        for (const auto& e : exercicios)
            Sql(apl, QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL, DESCRICAO) "
                                    "VALUES (%1, %2, %3, '12/31/2023', %4)")
                         .arg(e[0], e[1], e[2], e[3]));
    }
};

TEST_F(AnosDoEstab, YearsOfTheExercisesOfTheCurrentEstablishment) {
    struct Caso {
        const char* estab;
        QStringList lista;
        QString texto;
        int avisos;
    } casos[] = {
        {"100", {"SELECIONE O ANO", "2019", "2020"}, "2020, 2019", 0},
        {"200", {"SELECIONE O ANO"}, "", 0},
        {"300", {"SELECIONE O ANO", "2021", "2021", "2022"}, "2021, 2021, 2022", 0},
        // The exercise without a start stands as -1 after its message.
        {"400", {"SELECIONE O ANO", "-1", "2023"}, "-1, 2023", 1},
    };
    for (const Caso& c : casos) {
        servico.Estab.CODIGO = QString::fromLatin1(c.estab);
        // Messages pile up across the cases, so they are cleared to let avisos count those of one
        // establishment.
        dialogos.clear();
        // The list starts with an old entry to show that it is emptied first and not appended to.
        QStringList lista = {"antiga"};
        dm.PreenchePeriodoAnos(lista);
        // The prompt comes first and the years follow in ascending order, with repeats kept: two
        // exercises of 2021 give two entries. The -1 of a missing start sorts ahead of 2023.
        EXPECT_EQ(lista, c.lista) << c.estab;
        // The count is taken before StringPeriodoAnos goes through the same exercises, so it
        // covers PreenchePeriodoAnos alone.
        EXPECT_EQ(dialogos.messages().size(), c.avisos) << c.estab;
        if (c.avisos) EXPECT_TRUE(dialogos.messages()[0].startsWith(QStringLiteral("erro função Year(  )"))) << dialogos.messages()[0];
        // Without an order the rows come as the database gives them: compare
        // as sets.
        QStringList texto = dm.StringPeriodoAnos().split(QStringLiteral(", "), Qt::SkipEmptyParts);
        // Establishment 200 expects an empty text. Split without skipping empty parts, it would
        // give one empty entry in place of none.
        QStringList esperado = c.texto.split(QStringLiteral(", "), Qt::SkipEmptyParts);
        texto.sort();
        esperado.sort();
        EXPECT_EQ(texto, esperado) << c.estab;
    }
    // The years are read through the application module, so its pool has to be empty again as well
    // as the audit module's.
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    servico.Estab.CODIGO = QStringLiteral("100");
    QComboBox combo;
    combo.addItem(QStringLiteral("velho"));
    dm.PreencheComboAnos(&combo, true);
    QStringList itens;
    for (int i = 0; i < combo.count(); ++i) itens << combo.itemText(i);
    EXPECT_EQ(itens, (QStringList{"SELECIONE O ANO", "2019", "2020", "TODOS OS ANOS"}));
    EXPECT_EQ(combo.currentIndex(), 0);

    QStringList descricao;
    dm.PreenchePeriodoAnosDescricao(descricao);
    // Unlike the list of years, this one has no prompt entry: two exercises make two lines, with
    // 2019 first although it was written second.
    ASSERT_EQ(descricao.size(), 2);
    EXPECT_EQ(descricao[0],
              QStringLiteral("Ano: 2019 --> Descrição :EX 2019 --> Inicio: 01/01/2019 --> Final: 31/12/2023"));
}

TEST_F(AnosDoEstab, TheMonthDialogTakesItsYearsFromTheAuditModule) {
    servico.Estab.CODIGO = QStringLiteral("300");
    Tdmarquivos* antes = dmarquivos;
    // The dialog reaches the audit module through this global pointer, so it must point to the
    // fixture's module before the years are filled in. The previous value is put back once the
    // combo holds its entries.
    dmarquivos = &dm;
    TFrDlgMesAnoFis2 janela;
    janela.PreencheComboAnos();
    dmarquivos = antes;
    QStringList itens;
    for (int i = 0; i < janela.ComboBoxAno->count(); ++i) itens << janela.ComboBoxAno->itemText(i);
    EXPECT_EQ(itens, (QStringList{"SELECIONE O ANO", "2021", "2021", "2022", "TODOS OS ANOS"}));
}

TEST_F(AnosDoEstab, FailuresComeFromTheApplicationPool) {
    servico.Estab.CODIGO = QStringLiteral("100");
    std::vector<fb::Query*> ocupados = Ocupa(dmApl.pool());
    QStringList lista;
    EXPECT_EQ(Erro([&] { dm.PreenchePeriodoAnos(lista); }), kEsgotado);
    EXPECT_EQ(dm.pool().Ocupados(), 0) << "audit pairs are free and untouched";
    // The pairs must be free again before the next part, or StringPeriodoAnos would stop at the
    // exhausted pool and never reach the conversion of the empty code.
    for (fb::Query* q : ocupados) dmApl.FechaQueryGenerico(q);

    // No current establishment: shown under one prefix, raised under the other.
    servico.Estab.CODIGO.clear();
    const QString erro = Erro([&] { dm.StringPeriodoAnos(); });
    // The raised text and the one shown differ in more than capitals: this one has no space after
    // the colon, and the window's text has one.
    EXPECT_EQ(erro, QStringLiteral("erro rotina Tdmarquivos::StringPeriodoAnos:'' não é um número inteiro válido"));
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem,
              QStringLiteral("ERRO ROTINA Tdmarquivos::StringPeriodoAnos: '' não é um número inteiro válido"));
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
}

}  // namespace
