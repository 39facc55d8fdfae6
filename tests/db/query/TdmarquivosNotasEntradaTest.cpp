// Entry notes through the audit query module, on a new audit database filled
// by each test: estimated and confirmed entry dates with their correction,
// lookups by key, identifier and identity with the duplicate list, and the
// deletion of a note with its installments and payments.

#include "AuditoriaTeste.h"

#include "records/GeralbrevantonInserts.h"

namespace {

// Gives the tests below a dependency row in a known state, short readers for single values, and a
// way to make a chosen statement fail. The derived fixtures add their rows in SetUp on top of this
// one. The tests then call the module dm and compare three things: what the database holds, what
// was collected in relatos and dialogos, and how many queries dm.pool() still counts as occupied.
class NotasEntrada : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // The table is emptied first so that the row built by MontaInsertDependencia1 is the one
        // the tests read.
        Sql("DELETE FROM AA_014_DEPEND");
        QStringList sql;
        Geralbrevanton::MontaInsertDependencia1(sql, QStringLiteral("AA_014_DEPEND"));
        Sql(sql.join(QLatin1Char('\n')));
        // State 0 is the starting point, so a 1 read later by Dependencia1 can come only from the
        // routine under test.
        Sql("UPDATE AA_014_DEPEND SET ESTADO = 0");
    }
    // Reads the first column of the first row without looking at Eof, so the query must be one
    // that returns a row.
    int Conta(const QString& sql) {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        return q.Fields(0).AsInteger();
    }
    // Tells a missing row from a NULL value: no row gives the marker text, while a NULL comes back
    // as an empty text. Familia relies on this, because LIST over an empty table still returns one
    // row, holding NULL.
    QString Valor(const QString& sql) {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        return q.Eof() ? QStringLiteral("<nenhuma linha>") : q.Fields(0).AsString();
    }
    int Dependencia1() { return Conta("SELECT ESTADO FROM AA_014_DEPEND WHERE CODIGO = 1"); }
    // A trigger that fails the statement on the rows the condition names.
    void Falha(const QString& tabela, const QString& momento, const QString& condicao) {
        // Exception and trigger have fixed names, so a test can call Falha once; a second call
        // would try to create them again in the same database.
        Sql("CREATE EXCEPTION E_TESTE 'falha colocada pelo teste'");
        // The condition goes into the trigger body as written, so it may use NEW or OLD as the
        // event allows. For "BEFORE UPDATE" and "NEW.CODIGO = 3", updates of other notes pass and
        // the one of note 3 raises E_TESTE. The three texts go in with one arg call, which does
        // not search inserted text for further place markers.
        Sql(QStringLiteral("CREATE TRIGGER T_TESTE FOR %1 ACTIVE %2 POSITION 0 AS BEGIN IF (%3) THEN EXCEPTION E_TESTE; END")
                .arg(tabela, momento, condicao));
    }
};

// ============================================================ entry dates

// Routes of 23, 30, 47 and 48 hours (codes 23, 30, 47, 48).
class DatasEntrada : public NotasEntrada {
protected:
    // The base SetUp must run first, since it prepares the database these rows are inserted into.
    void SetUp() override {
        NotasEntrada::SetUp();
        // The single arg call fills both places marked %1, so a route's code is also its travel
        // time in hours. A test that passes 47 as rota therefore picks the 47-hour route.
        for (int horas : {23, 30, 47, 48})
            Sql(QStringLiteral("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, "
                               "COD_ITINERARIO, TEMPO_PERCURSO) VALUES (%1, 'SP', 'SANTOS', 'PE', 'RECIFE', 1, %1)")
                    .arg(horas));
    }
    // A note of the establishment estab with its route (0: none).
    void Nota(int codigo, int estab, const char* emissao, int rota, const char* confirmada) {
        // The two dates enter the statement as they stand, so the caller passes either a quoted
        // SQL literal such as "'2024-03-10'" or the bare word NULL. Route 0 is written as NULL,
        // which leaves the note without a travel time and so without an estimate.
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, CODDISTA, DATAENT_CONFIRM) "
                           "VALUES (%1, %2, %3, %4, %5)")
                .arg(codigo)
                .arg(estab)
                .arg(QLatin1String(emissao), rota ? QString::number(rota) : QStringLiteral("NULL"),
                     QLatin1String(confirmada)));
    }
};

// Hours count as whole days, the rest being dropped: 23 gives 0 days, 30 and 47 give 1, 48 gives
// 2. Notes 5 and 6 cross a month end, 30 January plus 1 day being 31 January and 31 January plus 2
// days being 2 February of a leap year. The sorted list must follow the dates and not their texts:
// 31/01 comes before 02/02 and 10/03, and the notes without an estimate come first.
TEST_F(DatasEntrada, TheEstimatedDateAddsTheWholeDaysOfTheRouteHours) {
    struct Caso {
        int codigo;
        const char* emissao;
        int rota;
        const char* estimada;
    } casos[] = {
        {1, "'2024-03-10'", 23, "10/03/2024"}, {2, "'2024-03-10'", 30, "11/03/2024"},
        {3, "'2024-03-10'", 47, "11/03/2024"}, {4, "'2024-03-10'", 48, "12/03/2024"},
        {5, "'2024-01-30'", 30, "31/01/2024"}, {6, "'2024-01-31'", 48, "02/02/2024"},
        {7, "'2024-03-10'", 0, ""},            {8, "NULL", 48, ""},
    };
    for (const Caso& c : casos) Nota(c.codigo, 1, c.emissao, c.rota, "NULL");
    QStringList esperado;
    for (const Caso& c : casos) esperado << QString::number(c.codigo) + '|' + QLatin1String(c.estimada);
    // Le joins the columns of a row with a bar, so note 2 reads "2|11/03/2024" and note 7, which
    // has no estimate, reads "7|".
    EXPECT_EQ(Le(dm.DtaConfirmDivergDtaEstim(false, QString()), {"CODIGO", "DATAENT_ESTIM"}), esperado);
    // Sorted by the computed date when the window asks for it.
    EXPECT_EQ(Le(dm.DtaConfirmDivergDtaEstim(false, "DATAENT_ESTIM, CODIGO"), {"CODIGO"}),
              (QStringList{"7", "8", "5", "6", "1", "2", "3", "4"}));
}

// With true the list keeps the notes that do not agree, and a missing date counts as not agreeing.
// A plain SQL inequality would lose notes 3, 4 and 5, because comparing with NULL is neither true
// nor false. Notes without a route must stay in the list with empty route columns.
TEST_F(DatasEntrada, OnlyNotesWithBothDatesEqualAgree) {
    Nota(1, 1, "'2024-03-10'", 30, "'2024-03-11'");  // agrees
    Nota(2, 1, "'2024-03-10'", 30, "'2024-03-10'");  // differs
    Nota(3, 2, "'2024-03-10'", 30, "NULL");          // no confirmed date
    Nota(4, 1, "'2024-03-10'", 0, "'2024-03-10'");   // no route
    Nota(5, 1, "'2024-03-10'", 0, "NULL");           // neither
    EXPECT_EQ(Le(dm.DtaConfirmDivergDtaEstim(true, QString()), {"CODIGO"}), (QStringList{"2", "3", "4", "5"}));
    EXPECT_EQ(Le(dm.DtaConfirmDivergDtaEstim(false, QString()), {"CODIGO"}),
              (QStringList{"1", "2", "3", "4", "5"}));
    // The route's columns come beside the note's.
    EXPECT_EQ(Le(dm.DtaConfirmDivergDtaEstim(true, "CODIGO DESC"), {"CODIGO", "ORIG_MUNIC", "TEMPO_PERCURSO"}),
              (QStringList{"5||", "4||", "3|SANTOS|30", "2|SANTOS|30"}));
}

// Divergent is not enough to be written: a note without an estimate has nothing to copy, and its
// confirmed date must survive. Of the five notes, 1, 4 and 5 are written, 2 already agrees and 3
// has no route.
TEST_F(DatasEntrada, TheCorrectionWritesOnlyDivergentNotesWithAnEstimateAndThenMarksTheDependency) {
    Nota(1, 1, "'2024-03-10'", 30, "NULL");
    Nota(2, 1, "'2024-03-10'", 48, "'2024-03-12'");  // agrees
    Nota(3, 1, "'2024-03-10'", 0, "'2024-03-05'");   // no route: keeps its date
    Nota(4, 1, "'2024-03-10'", 23, "'2024-01-01'");
    Nota(5, 7, "'2024-03-10'", 47, "NULL");          // another establishment
    // The result counts the notes written, not the notes listed. Note 3 is divergent too, so
    // counting the list would give 4.
    EXPECT_EQ(dm.Corrige_DtaConfirm_DtaEstim(), 3);
    // Note 4 gets its own emission date, since 23 hours add no day. Note 5 shows that the run is
    // not limited to one establishment.
    EXPECT_EQ(Le(dm.AudNotasEntDatasEntrada(QString(), "CODIGO"), {"CODIGO", "DATAENT_CONFIRM"}),
              (QStringList{"1|11/03/2024", "2|12/03/2024", "3|05/03/2024", "4|10/03/2024", "5|11/03/2024"}));
    EXPECT_EQ(Dependencia1(), 1);
    EXPECT_EQ(dialogos.messages(),
              QStringList{"ok, Data_de_entrada_confirmada atualizada com base na data_de_entrada_estimada"});
    // Nothing here closes the sources given to Le, so zero means that both the routine and the
    // reading helper gave their queries back.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());

    // Every row the window passes, agreeing or not: nothing is left to write.
    Sql("UPDATE AA_014_DEPEND SET ESTADO = 0");
    // The unfiltered list also brings the notes that agree, so the routine has to compare the
    // dates of each row itself instead of trusting that the list was filtered.
    ui::DataSource* ds = dm.DtaConfirmDivergDtaEstim(false, QString());
    // Zero writes out of five rows: four notes agree since the first run and note 3 still has no
    // estimate. The dependency was put back to 0, so the 1 read below shows that it is marked even
    // when no note is written.
    EXPECT_EQ(dm.Corrige_DtaConfirm_DtaEstim2(*ds->DataSet()), 0);
    dm.FechaQueryGenerico(ds);
    EXPECT_EQ(Dependencia1(), 1);
    EXPECT_EQ(Valor("SELECT DATAENT_CONFIRM FROM AUD_ENT000_NOTAS WHERE CODIGO = 3"), QStringLiteral("05/03/2024"));
}

// The correction is one unit: when the update of note 3 fails, notes 1 and 2 must also keep their
// old dates, the dependency stays 0 and no success message is shown. The error text carries the
// prefix of the outer routine, then that of the inner one, then the database message.
TEST_F(DatasEntrada, AFailureMidRunLeavesEveryDateAndTheDependencyAsTheyWere) {
    Nota(1, 1, "'2024-03-10'", 30, "NULL");
    Nota(2, 1, "'2024-03-10'", 48, "'2024-01-01'");
    Nota(3, 1, "'2024-03-10'", 23, "'2024-01-01'");
    Falha("AUD_ENT000_NOTAS", "BEFORE UPDATE", "NEW.CODIGO = 3");
    const QString erro = Erro([&] { dm.Corrige_DtaConfirm_DtaEstim(); });
    EXPECT_TRUE(erro.startsWith("erro rotina Tdmarquivos::Corrige_DtaConfirm_DtaEstim: \n"
                                "erro rotina Tdmarquivos::Corrige_DtaConfirm_DtaEstim2: \n"))
        << erro;
    EXPECT_TRUE(erro.contains("falha colocada pelo teste")) << erro;
    EXPECT_EQ(Le(dm.AudNotasEntDatasEntrada(QString(), "CODIGO"), {"DATAENT_CONFIRM"}),
              (QStringList{"", "01/01/2024", "01/01/2024"}));
    EXPECT_EQ(Dependencia1(), 0);
    EXPECT_TRUE(dialogos.messages().isEmpty());
    ASSERT_FALSE(relatos.empty());
    // The last report must begin with the statement that failed, so that the text of the update
    // can be found from the report.
    EXPECT_EQ(relatos.back().linhas.first(), QStringLiteral("UPDATE AUD_ENT000_NOTAS"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// No note was inserted, so the source is at its end from the start. The dependency says that the
// correction was run, not that it changed something.
TEST_F(DatasEntrada, AnEmptyListWritesNothingAndStillMarksTheDependency) {
    ui::DataSource* ds = dm.DtaConfirmDivergDtaEstim(true, QString());
    EXPECT_EQ(dm.Corrige_DtaConfirm_DtaEstim2(*ds->DataSet()), 0);
    dm.FechaQueryGenerico(ds);
    EXPECT_EQ(Dependencia1(), 1);
}

// Note 2 names sender 8, which has no row, and must be listed with empty sender columns instead of
// disappearing from the join.
TEST_F(DatasEntrada, NotesWithTheirDatesAndSender) {
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (9, 9, 'ATACADO', 'SP')");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAENT_CONFIRM, DATAENT_PREVISTA) "
        "VALUES (1, 9, '2024-03-12', '2024-03-11')");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAENT_CONFIRM) VALUES (2, 8, '2024-03-01')");
    const QStringList campos = {"CODIGO", "DATAENT_CONFIRM", "DATAENT_PREVISTA", "NOME", "END_UF"};
    // With no order given, note 2 comes first because its confirmed date is the earlier one,
    // although its code is higher.
    EXPECT_EQ(Le(dm.AudNotasEntDatasEntrada(QString(), QString()), campos),
              (QStringList{"2|01/03/2024|||", "1|12/03/2024|11/03/2024|ATACADO|SP"}));
    // The first argument is a complete WHERE clause in SQL, keyword included, and B is the alias
    // under which the sender's columns are reached. Renaming that alias in the query would break
    // callers that filter this way.
    EXPECT_EQ(Le(dm.AudNotasEntDatasEntrada("WHERE B.NOME = 'ATACADO'", QString()), {"CODIGO"}), QStringList{"1"});
    // An unknown column makes the query fail on opening. The failure must give one report and
    // still return the query to the pool.
    const QString erro = Erro([&] { dm.AudNotasEntDatasEntrada("WHERE NADA = 1", QString()); });
    EXPECT_TRUE(erro.startsWith("erro rotina Tdmarquivos::AudNotasEntDatasEntrada: ")) << erro;
    EXPECT_EQ(relatos.size(), 1u);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ================================================== lookups and duplicates

// Identities (sender, model, series, number, emission date):
//   notes 1, 2  (1, 55, '1', 100, 10/03)      duplicates
//   note 3      (1, 55, '1', 100, 11/03)      another date: alone
//   notes 4, 5  (2, 1, 'A''B', 7, 01/02)      a series with an apostrophe
//   notes 6, 7  (3, 1, empty, 8, 05/02)       no series (NULL and '')
//   note 8      (4, 1, 'X', 9, no date)
class Identidades : public NotasEntrada {
protected:
    void SetUp() override {
        NotasEntrada::SetUp();
        // Sender 1 alone has a row; the notes of senders 2, 3 and 4 point to nothing and must
        // still be found.
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (1, 1, 'ALFA', 111, 'SP')");
        const char* notas[] = {
            "1, 1, 55, '1', 100, '2024-03-10', 'NFe111'",   "2, 1, 55, '1', 100, '2024-03-10', NULL",
            "3, 1, 55, '1', 100, '2024-03-11', 'NFe''3'",   "4, 2, 1, 'A''B', 7, '2024-02-01', NULL",
            "5, 2, 1, 'A''B', 7, '2024-02-01', NULL",       "6, 3, 1, NULL, 8, '2024-02-05', NULL",
            "7, 3, 1, '', 8, '2024-02-05', NULL",         "8, 4, 1, 'X', 9, NULL, NULL",
        };
        // Each text is the list of values in the column order of the statement, already in SQL
        // form, with apostrophes doubled.
        for (const char* n : notas)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, MODELO, SERIE, NUMERO, DATAEMISSAO, "
                               "CHAVE_NFE) VALUES (%1)")
                    .arg(QLatin1String(n)));
    }
};

// With true the list keeps groups of two notes or more. Notes 6 and 7 are missing from it because
// grouping sees NULL and the empty text as two values, each with a count of 1; with false they
// appear as two rows that look the same.
TEST_F(Identidades, TheDuplicateListGroupsTheFiveValues) {
    const QStringList campos = {"REMETENTE", "SERIE", "DATAEMISSAO", "QTE"};
    // The database keeps an empty series apart from a NULL one.
    EXPECT_EQ(Le(dm.AudNotasEntDuplic(true, QString()), campos),
              (QStringList{"2|A'B|01/02/2024|2", "1|1|10/03/2024|2"}));
    EXPECT_EQ(Le(dm.AudNotasEntDuplic(false, "REMETENTE, SERIE, DATAEMISSAO"), campos),
              (QStringList{"1|1|10/03/2024|2", "1|1|11/03/2024|1", "2|A'B|01/02/2024|2", "3||05/02/2024|1",
                           "3||05/02/2024|1", "4|X||1"}));
}

// Goes from the list to the notes the way a user of the list would, with texts only. A NULL
// series, an empty series and a missing date all arrive as empty text, so the lookups must match
// both NULL and empty for the series, and NULL for the date. That is why both rows of sender 3
// open notes 6 and 7.
TEST_F(Identidades, EveryListedIdentityOpensItsNotes) {
    ui::DataSource* lista = dm.AudNotasEntDuplic(false, "REMETENTE, SERIE, DATAEMISSAO");
    fb::Query& q = *lista->DataSet();
    // The notes of each identity as the fixer passes its row's texts; the
    // two groups of sender 3 are both the empty series.
    const QStringList esperado[] = {{"1", "2"}, {"3"}, {"4", "5"}, {"6", "7"}, {"6", "7"}, {"8"}};
    int i = 0;
    // The list stays open and keeps its position while the lookups in the loop open and close
    // other queries.
    for (q.First(); !q.Eof(); q.Next(), ++i) {
        auto texto = [&q](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        const QString r = texto("REMETENTE"), m = texto("MODELO"), s = texto("SERIE"), n = texto("NUMERO"),
                      d = texto("DATAEMISSAO");
        ui::DataSource* notas = dm.AudCsNotasEnt(r, m, s, n, d);
        QStringList codigos = Le(notas, {"CODIGO"});
        // The lookup is given no order, so the codes are sorted before comparing. Sorting as text
        // is enough for codes of one digit.
        codigos.sort();
        // Stops the test before esperado is read past its sixth entry, should the list return more
        // rows than expected.
        ASSERT_LT(i, 6);
        EXPECT_EQ(codigos, esperado[i]) << r << "|" << s << "|" << d;
        // Among duplicates the routine may return either note, so the check accepts a code from
        // the group: 1 or 2 for the first identity.
        EXPECT_TRUE(esperado[i].contains(QString::number(dm.LocalizaNota_1(r, m, s, n, d)))) << i;
    }
    EXPECT_EQ(i, 6);
    dm.FechaQueryGenerico(lista);
    // Zero means that no note matches. Each of the two calls changes a single value of the
    // identity of notes 1 and 2, the date in the first and the series in the second.
    EXPECT_EQ(dm.LocalizaNota_1("1", "55", "1", "100", "12/03/2024"), 0);
    EXPECT_EQ(dm.LocalizaNota_1("1", "55", "2", "100", "10/03/2024"), 0);
    EXPECT_EQ(Le(dm.AudCsNotasEnt("1", "55", "1", "100", "11/03/2024"), {"CODIGO", "NOME", "CNPJ"}),
              QStringList{"3|ALFA|111"});
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A sender that is not a number must end in an error and not become part of the condition, where
// "1 OR 1=1" would match other notes. 31/02/2024 has the form of a date but no such day exists, so
// the form alone is not enough.
TEST_F(Identidades, ValuesThatAreNoNumberOrDateAreRefusedUnderThePrefix) {
    struct Caso {
        const char* remetente;
        const char* data;
    } casos[] = {{"1 OR 1=1", "10/03/2024"}, {"1", "31/02/2024"}};
    for (const Caso& c : casos) {
        // Cleared on each turn so that the count below belongs to this one call.
        relatos.clear();
        const QString erro = Erro([&] { dm.LocalizaNota_1(c.remetente, "55", "1", "100", c.data); });
        EXPECT_TRUE(erro.startsWith("erro rotina Tdmarquivos::LocalizaNota_1: ")) << erro;
        EXPECT_EQ(relatos.size(), 1u) << c.remetente;
        const QString erro2 = Erro([&] { dm.AudCsNotasEnt(c.remetente, "55", "1", "100", c.data); });
        EXPECT_TRUE(erro2.startsWith("erro rotina Tdmarquivos::AudCsNotasEnt: ")) << erro2;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A note without a key and an unknown note both give an empty text, so the caller cannot tell them
// apart. An empty code and a code that is not a number are errors, each with its own prefix.
TEST_F(Identidades, KeyAndIdentifierLookups) {
    EXPECT_EQ(dm.PegaChaveNotaPeloCodigo("1"), QStringLiteral("NFe111"));
    EXPECT_EQ(dm.PegaChaveNotaPeloCodigo("2"), QString());
    EXPECT_EQ(dm.PegaChaveNotaPeloCodigo("99"), QString());
    EXPECT_EQ(Erro([&] { dm.PegaChaveNotaPeloCodigo(QString()); }),
              QStringLiteral("ERRO ROTINA Tdmarquivos::PegaChaveNotaPeloCodigo: parametro codigo () vazio"));
    EXPECT_TRUE(Erro([&] { dm.PegaChaveNotaPeloCodigo("1x"); }).startsWith("ERRO Tdmarquivos::PegaChaveNotaPeloCodigo\n"));
    // A query kept by each call would pile up over a thousand calls and show in the count of the
    // pool.
    for (int i = 0; i < 1000; ++i) dm.PegaChaveNotaPeloCodigo("3");
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // The note's columns first; the sender's repeated CODIGO comes later.
    ui::DataSource* ds = dm.Aud_CsNotaChave("NFe'3");
    // The key holds an apostrophe, which must reach the comparison as data. Linhas reads the
    // source without closing it, so the close follows by hand.
    EXPECT_EQ(Linhas(ds, {"CODIGO", "NUMERO", "NOME", "CODIGO1"}), QStringList{"3|100|ALFA|1"});
    dm.FechaQueryGenerico(ds);
    EXPECT_TRUE(Le(dm.Aud_CsNotaChave("NFe999"), {"CODIGO"}).isEmpty());
    // The two refused codes above raised errors, yet neither may leave a report: these refusals
    // reach the caller only as exceptions.
    EXPECT_TRUE(relatos.empty());
}

// ================================================ installments and deletion

// Note 1: installments 10 (payments 100 and 101, each with a surcharge, a
// discount and a payment form) and 11 (no payment); two items, their ICMS
// groups and a payment of the note; invoice 1 covers notes 1 and 2 and a
// document names note 1 under an invoice that does not exist.
// Note 2: installment 20 with payment 200 and its surcharge, an item.
class Cascata : public NotasEntrada {
protected:
    void SetUp() override {
        NotasEntrada::SetUp();
        const char* sql[] = {
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO) VALUES (1)",
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO) VALUES (2)",
            "INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, NUMERO_DOC, VALOR, VENCIMENTO) "
            "VALUES (10, 1, 1, 'A', 50, '2024-04-10')",
            "INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, NUMERO_DOC, VALOR, VENCIMENTO) "
            "VALUES (11, 1, 1, 'B', 50, '2024-05-10')",
            "INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) "
            "VALUES (20, 2, 1, 80, '2024-04-10')",
            "INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) "
            "VALUES (100, 10, 1, 20, '2024-04-10')",
            "INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) "
            "VALUES (101, 10, 1, 30, '2024-04-11')",
            "INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) "
            "VALUES (200, 20, 1, 80, '2024-04-10')",
            "INSERT INTO AUD_ENT006_PARCEL_AC (CODIGO, CODIGOPGTO, CODIGOTIPOACRE, VALOR) VALUES (1, 100, 1, 1)",
            "INSERT INTO AUD_ENT006_PARCEL_AC (CODIGO, CODIGOPGTO, CODIGOTIPOACRE, VALOR) VALUES (2, 101, 1, 1)",
            "INSERT INTO AUD_ENT006_PARCEL_AC (CODIGO, CODIGOPGTO, CODIGOTIPOACRE, VALOR) VALUES (3, 200, 1, 1)",
            "INSERT INTO AUD_ENT007_PARCEL_DS (CODIGO, CODIGOPGTO, CODIGOTIPODESC, VALOR) VALUES (1, 100, 1, 1)",
            "INSERT INTO AUD_ENT007_PARCEL_DS (CODIGO, CODIGOPGTO, CODIGOTIPODESC, VALOR) VALUES (2, 101, 1, 1)",
            "INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES (1, 100, 1, 1)",
            "INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES (2, 101, 1, 1)",
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (1, 1, 1, 1)",
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (2, 1, 1, 1)",
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (3, 2, 1, 1)",
            "INSERT INTO AUD_ENT002_ITENS_2 (CODIGONOTA, CODIGOITEM) VALUES (1, 1)",
            "INSERT INTO AUD_ENT002_ITENS_2 (CODIGONOTA, CODIGOITEM) VALUES (1, 2)",
            "INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (1, 1, 1, 100)",
            "INSERT INTO AUD_ENT010_FATDADOS (CODIGO, NUMEROFAT) VALUES (1, 'FAT-1')",
            "INSERT INTO AUD_ENT011_FATDOCTOS (CODIGO, CODIGOFAT, CODIGO_DOCTO, ORIGEM_DOCTO, VALOR_DOCTO) "
            "VALUES (1, 1, 1, 0, 100)",
            "INSERT INTO AUD_ENT011_FATDOCTOS (CODIGO, CODIGOFAT, CODIGO_DOCTO, ORIGEM_DOCTO, VALOR_DOCTO) "
            "VALUES (2, 1, 2, 0, 80)",
            "INSERT INTO AUD_ENT011_FATDOCTOS (CODIGO, CODIGOFAT, CODIGO_DOCTO, ORIGEM_DOCTO, VALOR_DOCTO) "
            "VALUES (3, 9, 1, 1, 5)",
        };
        for (const char* s : sql) Sql(QLatin1String(s));
    }
    // The rows of every table of the family, in one line per table.
    QStringList Familia() {
        // The position in this array is the position in the expected lists, so a table added here
        // needs an entry in the same place in inteira and in the lists written out in the tests.
        // The inner queries sort the codes so that the joined text can be compared.
        const char* consultas[] = {
            "SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM AUD_ENT000_NOTAS ORDER BY 1)",
            "SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM AUD_ENT001_ITENS ORDER BY 1)",
            "SELECT LIST(CODIGOITEM, ',') FROM (SELECT CODIGOITEM FROM AUD_ENT002_ITENS_2 ORDER BY 1)",
            "SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM AUD_ENT003_PGTOS ORDER BY 1)",
            "SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM AUD_ENT004_PARCEL ORDER BY 1)",
            "SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM AUD_ENT005_PARCEL_PG ORDER BY 1)",
            "SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM AUD_ENT006_PARCEL_AC ORDER BY 1)",
            "SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM AUD_ENT007_PARCEL_DS ORDER BY 1)",
            "SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM AUD_ENT008_PARCEL_FP ORDER BY 1)",
            "SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM AUD_ENT010_FATDADOS ORDER BY 1)",
            "SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM AUD_ENT011_FATDOCTOS ORDER BY 1)",
        };
        QStringList r;
        for (const char* c : consultas) r << Valor(QLatin1String(c));
        return r;
    }
    // The state right after SetUp, in the order of Familia. Equality with it shows that a call
    // removed nothing from these tables.
    const QStringList inteira = {"1,2", "1,2,3", "1,2", "1", "10,11,20", "100,101,200", "1,2,3", "1,2", "1,2",
                                 "1", "1,2,3"};
};

// Document 3 points to invoice 9, which has no row, and is listed with an empty invoice number.
// Document 2 belongs to note 2 and stays out. A note without rows gives an empty list and no
// error.
TEST_F(Cascata, InstallmentsAndInvoiceDocumentsOfANote) {
    EXPECT_EQ(Le(dm.Aud_CsDuplsNota("1"), {"CODIGO", "NUMERO_DOC", "VALOR", "VENCIMENTO"}),
              (QStringList{"10|A|50|10/04/2024", "11|B|50|10/05/2024"}));
    EXPECT_EQ(Le(dm.Aud_CsFaturasNota("1"), {"CODIGO", "CODIGOFAT", "ORIGEM_DOCTO", "NUMEROFAT"}),
              (QStringList{"1|1|0|FAT-1", "3|9|1|"}));
    EXPECT_TRUE(Le(dm.Aud_CsDuplsNota("3"), {"CODIGO"}).isEmpty());
    EXPECT_TRUE(Le(dm.Aud_CsFaturasNota("3"), {"CODIGO"}).isEmpty());
    struct Caso {
        const char* nome;
        std::function<void()> chama;
    } casos[] = {{"Aud_CsDuplsNota", [&] { dm.Aud_CsDuplsNota("1 OR 1=1"); }},
                 {"Aud_CsFaturasNota", [&] { dm.Aud_CsFaturasNota("1 OR 1=1"); }}};
    for (const Caso& c : casos) {
        relatos.clear();
        const QString prefixo = QStringLiteral("ERRO Tdmarquivos::") + QLatin1String(c.nome) + '\n';
        const QString erro = Erro(c.chama);
        // The raised text and the reported text differ by one space after the line break: the
        // report has it, the exception does not. Both halves of the condition are needed, since
        // the shorter prefix alone would accept either form.
        EXPECT_TRUE(erro.startsWith(prefixo) && !erro.startsWith(prefixo + ' ')) << erro;
        ASSERT_EQ(relatos.size(), 1u);
        EXPECT_TRUE(relatos[0].mensagem.startsWith(prefixo + ' ')) << relatos[0].mensagem;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Expected from the data of SetUp: what remains is note 2 with item 3, installment 20, payment 200
// and surcharge 3. Invoice 1 and its three documents stay, including documents 1 and 3, which name
// the deleted note.
TEST_F(Cascata, DeletingANoteRemovesItsWholeFamilyButTheInvoices) {
    dm.ExcluiNotaFiscalEnt("1");
    EXPECT_EQ(Familia(), (QStringList{"2", "3", "", "", "20", "200", "3", "", "", "1", "1,2,3"}));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Deleting a note that does not exist ends without an error or a report. A code that is not a
// number is refused inside the installment routine, as the second prefix shows, before any row is
// gone.
TEST_F(Cascata, AnUnknownNoteChangesNothingAndABadCodeDeletesNothing) {
    dm.ExcluiNotaFiscalEnt("999");
    EXPECT_EQ(Familia(), inteira);
    EXPECT_TRUE(relatos.empty());
    const QString erro = Erro([&] { dm.ExcluiNotaFiscalEnt("1 OR 1=1"); });
    EXPECT_TRUE(erro.startsWith("erro rotina Tdmarquivos::ExcluiNotaFiscalEnt: "
                                "erro rotina Tdmarquivos::ExcluiParcelamentoNfEnt: "))
        << erro;
    EXPECT_EQ(Familia(), inteira);
}

TEST_F(Cascata, AFailureDeepInTheCascadeDeletesNothingAndIsShownOnce) {
    // The third deletion of the cascade: the payment form of payment 100.
    Falha("AUD_ENT008_PARCEL_FP", "BEFORE DELETE", "OLD.CODIGOPGTO = 100");
    const QString erro = Erro([&] { dm.ExcluiNotaFiscalEnt("1"); });
    // One prefix per level, from the outside in: the note, its installments, the payments of an
    // installment, one payment. Their order follows the chain of calls.
    const QString prefixos = "erro rotina Tdmarquivos::ExcluiNotaFiscalEnt: "
                             "erro rotina Tdmarquivos::ExcluiParcelamentoNfEnt: "
                             "erro rotina Tdmarquivos::ExcluiPgtosDaParcNfEnt: "
                             "erro rotina Tdmarquivos::ExcluiUmPgtoDaParcNfEnt: ";
    EXPECT_TRUE(erro.startsWith(prefixos)) << erro;
    EXPECT_TRUE(erro.contains("falha colocada pelo teste")) << erro;
    // The error passes through four routines but is reported once, with the prefixes of them all,
    // so an inner level must not report when another routine called it.
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, erro);
    EXPECT_EQ(Familia(), inteira);

    // The same routine called for one payment names only its own level.
    relatos.clear();
    // The trigger is still in place, so the direct call fails at the same row. Now this routine is
    // the outermost level: it makes the report itself and undoes its own deletions.
    const QString erroPgto = Erro([&] { dm.ExcluiUmPgtoDaParcNfEnt("100"); });
    EXPECT_TRUE(erroPgto.startsWith("erro rotina Tdmarquivos::ExcluiUmPgtoDaParcNfEnt: ") &&
                !erroPgto.contains("ExcluiPgtosDaParcNfEnt") && erroPgto.contains("falha colocada pelo teste"))
        << erroPgto;
    EXPECT_EQ(relatos.size(), 1u);
    EXPECT_EQ(Familia(), inteira);
}

// When a transaction is passed, the routines must work inside it and neither commit nor roll back,
// because the caller may join several calls into one unit.
TEST_F(Cascata, InTheCallersTransactionTheCallerDecides) {
    fb::Transaction tr(aud);
    tr.StartTransaction();
    dm.ExcluiNotaFiscalEnt("1", &tr);
    // Had the routine committed on its own, the rollback would restore nothing and the comparison
    // with inteira would fail.
    tr.Rollback();
    EXPECT_EQ(Familia(), inteira);

    tr.StartTransaction();
    // Takes installments 10 and 11 with payments 100 and 101 and what hangs on them, but leaves
    // the note, its items and its own payment.
    dm.ExcluiParcelamentoNfEnt("1", &tr);
    // Takes payment 200 and its surcharge 3 while installment 20 itself remains, which is why the
    // installment entry below is "20" and the payment entry is empty.
    dm.ExcluiPgtosDaParcNfEnt("20", &tr);
    tr.Commit();
    EXPECT_EQ(Familia(), (QStringList{"1,2", "1,2,3", "1,2", "1", "20", "", "", "", "", "1", "1,2,3"}));
}

}  // namespace
