// Entry notes by route and origin, the rows of the entry-note procedure and
// the monthly purchase and sales totals, through the audit query module on a
// new audit database filled by each test. The home state is "QZ".

#include "AuditoriaTeste.h"

#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"

#include <QFile>

namespace {

// Emitters: 1 SP/SANTA BARBARA D'OESTE, 2 QZ/CAPITAL (home state), 3 RJ, 4
// without UF. Notes (code, emitter, establishment, emitted, confirmed):
//   1  1   10  28/12/2023  03/01/2024
//   2  2   10  01/02/2024  02/02/2024
//   3  3   20  01/03/2024  05/03/2024
//   4  4   10  02/03/2024  04/03/2024
//   5  99  10  01/04/2024  02/04/2024   (no emitter row)
// Hours towards QZ: SP 60 on itinerary 1 (90 on itinerary 2), QZ 24; RJ none.
class Origens : public Auditoria {
protected:
    // The base set-up runs first because it prepares the database that the inserts below go to.
    void SetUp() override {
        Auditoria::SetUp();
        // Leaves the three rows inserted below as the only hours. A row from RJ to QZ left here
        // would fill the blank hours expected for note 3.
        Sql("DELETE FROM AA_011DISTA_UF");
        // Inside the SQL text the doubled apostrophe stands for one, so the stored name is SANTA
        // BARBARA D'OESTE. Emitter 4 has a real NULL in both UF and municipality, not an empty
        // text.
        const char* emitentes[] = {"1, 1, 'FORN SP', 'SP', 'SANTA BARBARA D''OESTE'", "2, 2, 'FORN QZ', 'QZ', 'CAPITAL'",
                                   "3, 3, 'FORN RJ', 'RJ', 'NITEROI'", "4, 4, 'SEM UF', NULL, NULL"};
        for (const char* e : emitentes)
            Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF, END_MUNICIPIO) "
                               "VALUES (%1)")
                    .arg(QLatin1String(e)));
        // Note 1 is emitted in 2023 and confirmed in 2024, which shows the date a year filter goes
        // by. Note 5 points to emitter 99, which has no row, so it is listed only while the query
        // keeps notes without an emitter.
        const char* notas[] = {"1, 1, 10, '2023-12-28', '2024-01-03'", "2, 2, 10, '2024-02-01', '2024-02-02'",
                               "3, 3, 20, '2024-03-01', '2024-03-05'", "4, 4, 10, '2024-03-02', '2024-03-04'",
                               "5, 99, 10, '2024-04-01', '2024-04-02'"};
        for (const char* n : notas)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, CODIGOESTAB, DATAEMISSAO, "
                               "DATAENT_CONFIRM) VALUES (%1)")
                    .arg(QLatin1String(n)));
        Sql("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) VALUES ('SP', 'QZ', 1, 60)");
        Sql("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) VALUES ('SP', 'QZ', 2, 90)");
        Sql("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) VALUES ('QZ', 'QZ', 1, 24)");
        // Establishment 10 is the current one for the calls that narrow by it, so note 3, of
        // establishment 20, drops out of those.
        servico.Estab.CODIGO = QStringLiteral("10");
        // The whole record is copied because one test also clears the start date; TearDown puts it
        // back.
        exercicioAnterior = servico.Exerc;
        // The monthly totals take their year from this text: 01/01/2024 gives 2024.
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2024");
    }
    void TearDown() override {
        servico.Exerc = exercicioAnterior;
        Auditoria::TearDown();
    }
    TInfExerc exercicioAnterior;
};

// A route's notes are found by the UF and municipality of the emitter. The apostrophe is passed
// here as plain text, not doubled, and must still match the stored name.
TEST_F(Origens, NotesOfARoutesOrigin) {
    EXPECT_EQ(Le(dm.Aud_CsNotasDoPercurso("SP", "SANTA BARBARA D'OESTE", "QZ", "CAPITAL", QString()),
                 {"CODIGONOTA", "END_UF", "NOME"}),
              QStringList{"1|SP|FORN SP"});
    // The destination does not narrow the list.
    EXPECT_EQ(Le(dm.Aud_CsNotasDoPercurso("QZ", "CAPITAL", "SP", "SANTOS", QString()), {"CODIGONOTA"}), QStringList{"2"});
    // SANTA BARBARA is only the start of the stored name and finds nothing, so the municipality is
    // compared whole.
    EXPECT_TRUE(Le(dm.Aud_CsNotasDoPercurso("SP", "SANTA BARBARA", "QZ", "CAPITAL", QString()), {"CODIGONOTA"}).isEmpty());
    // An empty origin does not stand for a missing one: note 4, whose emitter has NULL in both
    // columns, is not returned.
    EXPECT_TRUE(Le(dm.Aud_CsNotasDoPercurso("", "", "QZ", "CAPITAL", QString()), {"CODIGONOTA"}).isEmpty());
}

TEST_F(Origens, NotesWithTheHoursFromTheirEmittersUf) {
    // The year goes by the confirmation: 2024 keeps note 1, emitted in December 2023, and 2023
    // gives nothing. "S" limits the list to the current establishment and so drops note 3. With
    // outras only emitters of a known UF other than QZ remain: 1 (SP) and 3 (RJ), but neither 4,
    // without UF, nor 5, without emitter. All three together leave note 1.
    struct Caso {
        const char* estab;
        const char* ano;
        bool outras;
        QStringList codigos;
    } casos[] = {
        {"", "", false, {"1", "2", "3", "4", "5"}}, {"", "2024", false, {"1", "2", "3", "4", "5"}},
        {"", "2023", false, {}},                    {"S", "", false, {"1", "2", "4", "5"}},
        {"", "", true, {"1", "3"}},                 {"S", "2024", true, {"1"}},
    };
    for (const Caso& c : casos) {
        ui::DataSource* ds = dm.Aud_EntDeOutrasUfs(QLatin1String(c.estab), QLatin1String(c.ano), c.outras, QString());
        // The lists are compared in order as well as content, and the streamed arguments tell
        // which case failed.
        EXPECT_EQ(Le(ds, {"CODIGO"}), c.codigos) << c.estab << c.ano << c.outras;
    }
    // Month and year of the emission; hours of itinerary 1 only.
    EXPECT_EQ(Le(dm.Aud_EntDeOutrasUfs(QString(), QString(), false, "CODIGO"),
                 {"CODIGO", "MES", "ANO", "COD_ITINERARIO", "QTE_HORAS", "END_UF"}),
              (QStringList{"1|12|2023|1|60|SP", "2|2|2024|1|24|QZ", "3|3|2024|||RJ", "4|3|2024|||", "5|4|2024|||"}));

    // The text is kept once the query opened; a failing call leaves it.
    QFile arquivo(consulta::PastaDe(consulta::Pasta::TextosSql) + "/Aud_EntDeOutrasUfs.txt");
    // Stops the test if the file is missing, since the comparison further down means nothing
    // without the first reading.
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray antes = arquivo.readAll();
    arquivo.close();
    // The last call that opened was the one ordered by CODIGO, so its ORDER BY must be in the kept
    // text.
    EXPECT_TRUE(antes.contains("ORDER BY"));
    // A year that is more than a number makes the call throw under its own prefix and adds one
    // entry to relatos.
    const QString erro = Erro([&] { dm.Aud_EntDeOutrasUfs(QString(), "2024 OR 1=1", false, QString()); });
    EXPECT_TRUE(erro.startsWith("ERRO Tdmarquivos::Aud_EntDeOutrasUfs\n")) << erro;
    EXPECT_EQ(relatos.size(), 1u);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), antes);
    // The failed call must also give its query back to the pool.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Both tables get the same rows, so one expected list serves purchases and sales. March is
// inserted before January, which shows that the result is ordered by month; the rows of
// establishment 20 and of 2023 must be left out.
TEST_F(Origens, MonthlyTotalsOfTheCurrentEstablishmentAndYear) {
    for (const char* tabela : {"AUD_151_COMPRAS_MES", "AUD_150_VENDAS_MES"}) {
        const char* linhas[] = {"10, 2024, 3, 30, 3", "10, 2024, 1, 10, 1", "20, 2024, 2, 20, 2", "10, 2023, 5, 50, 5"};
        for (const char* l : linhas)
            Sql(QStringLiteral("INSERT INTO %1 (CODESTAB, ANO, MES, VLR_COM_SUBST, VLR_SEM_SUBST) VALUES (%2)")
                    .arg(QLatin1String(tabela), QLatin1String(l)));
    }
    const QStringList campos = {"CODESTAB", "ANO", "MES", "VLR_COM_SUBST", "VLR_SEM_SUBST"};
    const QStringList esperado = {"10|2024|1|10|1", "10|2024|3|30|3"};
    EXPECT_EQ(Le(dm.Aud_CsTotaisMensaisCompras(), campos), esperado);
    EXPECT_EQ(Le(dm.Aud_CsTotaisMensaisVendas(), campos), esperado);

    // Without a start date there is no year to take, so each of the three operations below fails
    // in StringAno and puts its own prefix before that message.
    servico.Exerc.DATAINICIO.clear();
    for (const char* prefixo : {"ERRO Tdmarquivos::Aud_CsTotaisMensaisCompras\n",
                                "ERRO Tdmarquivos::Aud_CsTotaisMensaisVendas\n",
                                "ERRO Tdmarquivos::AudNotasFiscaisEntradas\n"}) {
        // The expected prefix also selects the call: Compras, Vendas, or the entry-note procedure
        // when it contains neither word.
        const QString erro = Erro([&] {
            if (QLatin1String(prefixo).contains(QLatin1String("Compras"))) dm.Aud_CsTotaisMensaisCompras();
            else if (QLatin1String(prefixo).contains(QLatin1String("Vendas"))) dm.Aud_CsTotaisMensaisVendas();
            else dm.AudNotasFiscaisEntradas(QString(), TInfFiltro());
        });
        EXPECT_TRUE(erro.startsWith(QLatin1String(prefixo) + "erro rotina TInfExerc::StringAno")) << erro;
    }
    // Unlike the year refused by Aud_EntDeOutrasUfs, a missing exercise year is thrown to the
    // caller without an entry in relatos.
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Origens, TheEntryNoteProcedureListsEveryNote) {
    // The builder must run before TextoComando is read, and the resulting command before the first
    // call that selects from the procedure.
    MontaAudNotasEntradas();
    Sql(CmdSqlAudNotasEntradas.TextoComando());
    // An empty filter drops nothing, not even note 4, without UF, or note 5, without emitter.
    EXPECT_EQ(Le(dm.AudNotasFiscaisEntradas("V_CODIGO", TInfFiltro()), {"V_CODIGO"}),
              (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Le(dm.AudNotasFiscaisEntradas(QString(), TInfFiltro()), {"V_CODIGO"}).first(), QStringLiteral("1"));
}

// The procedure places a DAE by its competence year and month as numbers;
// the DAEs it cannot place for want of a month are named to the auditor.
TEST_F(Origens, TheNewPartialSummaryNamesTheDaesWhoseCompetenceHasNoMonth) {
    // Fills the command that the next line runs to create the procedure, as the summary call needs
    // it in the database.
    PreencheDadosResAntecParcial();
    Sql(CmdSqlResumoAntParc.TextoComando());
    // March written "3" and "03": one row of 42.50; "xx" and "00" are no month;
    // 2023's mistyped month and another code are not this summary's.
    // Code, DAE number, inscrição, competence, revenue, principal.
    const char* daes[] = {"1, 1, 123, '2024/3', 2175, 30",   "2, 2, 123, '2024-03', 2175, 12.5",
                          "3, 3, 123, '2024/xx', 2175, 9",   "4, 4, 123, '2024/00', 2175, 8",
                          "5, 5, 123, '2023/xx', 2175, 7",   "6, 6, 123, '2024/x', 1145, 6"};
    for (const char* d : daes)
        Sql(QStringLiteral("INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, COMPETENCIA, CODRECEITA, VALOR_PRINC) "
                           "VALUES (%1)")
                .arg(QLatin1String(d)));
    // Forgets earlier dialogs, so the count below is of this call's alone.
    dialogos.clear();
    // DAEs 1 and 2 both fall in month 3 although their competences use different separators: 30 +
    // 12.5 = 42.5, read back with a decimal comma.
    EXPECT_EQ(Le(dm.AudTesteNovoResAntParcial("2175", "123", "10", "2024", false, "1", QString()),
                 {"ANO", "MES", "PRINC_RECOLHIDO", "TOTAL_RECOLHIDO"}),
              QStringList{"2024|3|42,5|42,5"});
    // Asserted because the next check indexes the first dialog. A single dialog names both DAEs,
    // one to a line.
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].text, QStringLiteral("DAEs deixados de fora do resumo: a competência não tem mês de 1 a 12\n"
                                                       "DAE 3: competência '2024/xx'\nDAE 4: competência '2024/00'"));
    // A year whose DAEs all have a month says nothing.
    dialogos.clear();
    // DAEs 5 and 6 stay and have no valid month either, but they belong to another year and
    // another code, so the silence shows that they are not looked at.
    Sql("DELETE FROM AUD000_DAE WHERE CODIGO IN (3, 4)");
    // The rows are not read here, so the query is closed explicitly before the pool is counted.
    dm.FechaQueryGenerico(dm.AudTesteNovoResAntParcial("2175", "123", "10", "2024", false, "1", QString()));
    EXPECT_TRUE(dialogos.shown().isEmpty());
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// This test does not create the procedure, so the call fails in the database and the report keeps
// the statement that was tried.
TEST_F(Origens, AMissingSummaryProcedureIsReportedUnderItsPrefix) {
    const QString erro = Erro([&] { dm.AudTesteNovoResAntParcial("1145", "123", "10", "2024", true, "1", QString()); });
    EXPECT_TRUE(erro.startsWith("ERRO Tdmarquivos::AudTesteNovoResAntParcial\n ")) << erro;
    ASSERT_EQ(relatos.size(), 1u);
    // Shows how the arguments enter the statement: the revenue code as quoted text, the others as
    // bare numbers, with true written as 1.
    EXPECT_TRUE(relatos[0].linhas.join('\n').contains("RES_ANTEC_PARCIAL('1145', 123, 10, 2024, 1, 1)"))
        << relatos[0].linhas.join('\n');
    // An inscrição that is not a number, 12x, ends under the same prefix.
    EXPECT_TRUE(Erro([&] { dm.AudTesteNovoResAntParcial("1", "12x", "10", "2024", false, "1", QString()); })
                    .startsWith("ERRO Tdmarquivos::AudTesteNovoResAntParcial\n "));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
