// The monthly partial-anticipation summary, its yearly totals and the DAE
// lists it counts, on the database of ResAntecParcialTeste.h (its table of
// months is worked out by hand there).

#include "ResAntecParcialTeste.h"

#include "db/query/ColunasResumoAntParc.h"

#include <QFile>

#include <map>

namespace {

// One month of the summary in cents (TOT_PERC_REDU in hundredths of a point).
struct MesResumo {
    int ano;
    // Two digits, as the summary returns MES, because rows are compared as text.
    const char* mes;
    // Filled by position in the tables below. The order must stay that of kColunasValor and of the
    // list in Texto; a change in one of the three without the others compares figures of different
    // columns.
    qint64 devida, limite, devida2, perc, devida3, princ, recolher, de, ai, outros, recolher2, juros, acresc, multa,
        total;
};

const QStringList kColunasValor = {"ANT_DEVIDA",  "LIMITE_MENSAL", "ANT_DEVIDA_2", "TOT_PERC_REDU", "ANT_DEVIDA_3",
                                   "VALOR_PRINC", "A_RECOLHER",    "VLR_DEN_EXP",  "VLR_AI_NF",     "VLR_RED_OUTROS",
                                   "A_RECOLHER_2", "JUROS",        "ACRESC",       "MULTA",         "VALOR_TOTAL"};

// Builds an expected row in the same form as Meses builds a read one, with whole cents, so no
// decimal sign or rounding of the display enters the comparison.
QString Texto(const MesResumo& m) {
    QStringList l = {QString::number(m.ano), m.mes};
    for (qint64 v : {m.devida, m.limite, m.devida2, m.perc, m.devida3, m.princ, m.recolher, m.de, m.ai, m.outros,
                     m.recolher2, m.juros, m.acresc, m.multa, m.total})
        l << QString::number(v);
    return l.join('|');
}

}  // namespace

// Adds to ResumoParcial the helpers that read a result to its end as text or cents. Meses and
// PorMes also give the query back, so a data source passed to them must not be used afterwards.
class ResumoParcialTeste : public ResumoParcial {
protected:
    // The summary's rows as "year|month|cents...".
    QStringList Meses(ui::DataSource* ds) {
        QStringList r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l = {q.FieldByName("ANO").AsString(), q.FieldByName("MES").AsString()};
            for (const QString& c : kColunasValor) l << QString::number(Centavos(q, c));
            r << l.join('|');
        }
        // Has to follow the last read, since q is a reference into ds. The checks that the pool
        // has no query in use depend on this call.
        dm.FechaQueryGenerico(ds);
        return r;
    }
    static QStringList Esperado(std::initializer_list<MesResumo> meses) {
        QStringList r;
        for (const MesResumo& m : meses) r << Texto(m);
        return r;
    }
    // A column of a query by "year/month" (or by year), in cents.
    std::map<QString, qint64> PorMes(ui::DataSource* ds, const QString& coluna, bool comMes = true) {
        std::map<QString, qint64> r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            // The month is padded to two digits so that 3 and 03 fall under one key, such as
            // 2024/03. Without comMes the key is the year alone and MES is not read.
            const QString chave = q.FieldByName("ANO").AsString() +
                                  (comMes ? "/" + q.FieldByName("MES").AsString().rightJustified(2, '0') : QString());
            // Rows that share a key are added up, so a duplicated month shows as a wrong figure
            // instead of being overwritten unseen.
            r[chave] += Centavos(q, coluna);
        }
        dm.FechaQueryGenerico(ds);
        return r;
    }
    // A file that is missing and one that is empty both give an empty text, which lets a test use
    // isEmpty for "nothing was saved".
    QString TextoSalvo(const QString& pasta, const QString& arquivo) {
        QFile f(programa.path() + "/" + pasta + "/" + arquivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

// The rule runs from left to right: due is cut to the limit, reduced by the percentage, then
// lessened by payments, DE, AI and other abatements. February: 90.00 is under 200.00, 50 % leaves
// 45.00, less 14.00 is 31.00, less 6.00 and 3.00 is 22.00. A limit of 0 means no cap. In April
// 33.33 % off 150.00 gives 100.005, rounded to 100.01. In May 115 % stops at zero, while March,
// overpaid, stays negative: 18.00 - 26.50 = -8.50.
TEST_F(ResumoParcialTeste, MonthlySummaryCapsReducesAndAbatesEachMonthByOneRule) {
    //                 due     limit  due2    redu%  due3    paid   left    DE   AI   other left2   int  sur  fine total
    const QStringList forma1 = Esperado({
        {2022, "06", 0, 50000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2023, "12", 900, 0, 900, 0, 900, 0, 900, 0, 0, 0, 900, 0, 0, 0, 0},
        {2024, "01", 18000, 10000, 10000, 0, 10000, 3000, 7000, 0, 0, 0, 7000, 0, 0, 0, 3000},
        {2024, "02", 9000, 20000, 9000, 5000, 4500, 1400, 3100, 600, 300, 0, 2200, 0, 0, 0, 0},
        {2024, "03", 1800, 0, 1800, 0, 1800, 2650, -850, 0, 0, 200, -1050, 100, 50, 200, 3000},
        {2024, "04", 22221, 15000, 15000, 3333, 10001, 0, 10001, 400, 100, 0, 9501, 0, 0, 0, 0},
        {2024, "05", 1800, 0, 1800, 11500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2024, "06", 2200, 0, 2200, 0, 2200, 0, 2200, 0, 0, 0, 2200, 0, 0, 0, 0},
    });
    EXPECT_EQ(Meses(dm.AntecParcResumo_3(Opcoes("", "1"))), forma1);

    // The other calculation form changes only the month whose item has a
    // credit: 36 - 10 = 26.00.
    QStringList forma0 = forma1;
    // June has no limit, reduction or payment, so the 4.00 of difference passes unchanged from the
    // due to the final balance. Only the last row needs replacing.
    forma0.last() = Texto({2024, "06", 2600, 0, 2600, 0, 2600, 0, 2600, 0, 0, 0, 2600, 0, 0, 0, 0});
    EXPECT_EQ(Meses(dm.AntecParcResumo_3(Opcoes("", "0"))), forma0);

    // A year keeps that year's months; "0" is every year.
    EXPECT_EQ(Meses(dm.AntecParcResumo_3(Opcoes("2024", "1"))), forma1.mid(2));
    // Rows are in month order, so position 1 is December 2023, the single month of that year; 2022
    // holds position 0.
    EXPECT_EQ(Meses(dm.AntecParcResumo_3(Opcoes("2023", "1"))), forma1.mid(1, 1));
    EXPECT_EQ(Meses(dm.AntecParcResumo_3(Opcoes("0", "1"))), forma1);

    // The column names and order that the list and the printed summary read.
    ui::DataSource* ds = dm.AntecParcResumo_3(Opcoes("2024", "1"));
    EXPECT_EQ(ds->DataSet()->FieldNames(), resumoantparc::Todas());
    // The query comes back open and on its first row, so January is read without a call to First.
    EXPECT_EQ(ds->DataSet()->FieldByName("MES").AsString(), "01");
    dm.FechaQueryGenerico(ds);
    EXPECT_TRUE(TextoSalvo("TextosSql", "AntecParcResumo_3.txt").contains("WHERE ANO = 2024"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The registration and the establishment code must both restrict the sources. January: 18.00 is
// under the limit, 50 % leaves 9.00, less 89.00 paid is -80.00, less 8.00 of AI is -88.00. June
// 2022 and April 2024 have nothing but a limit and still get a row.
TEST_F(ResumoParcialTeste, TwoEstablishmentsInOneDatabaseNeverMix) {
    // Establishment 2 sees its own item, DAE (inscrição 456), screen lines,
    // GNRE, reduction, statements and abatement, and the company's limits.
    //                 due    limit  due2  redu%  due3  paid   left    DE    AI    other left2
    const QStringList esperado = Esperado({
        {2022, "06", 0, 50000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2024, "01", 1800, 10000, 1800, 5000, 900, 8900, -8000, 0, 800, 0, -8800, 0, 0, 0, 7700},
        {2024, "02", 0, 20000, 0, 0, 0, 4000, -4000, 1300, 1700, 0, -7000, 0, 0, 0, 4000},
        {2024, "03", 0, 0, 0, 0, 0, 0, 0, 0, 0, 300, -300, 0, 0, 0, 0},
        {2024, "04", 0, 15000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    });
    EXPECT_EQ(Meses(dm.AntecParcResumo_3(Opcoes("", "1", 2))), esperado);

    // And establishment 1's yearly totals are untouched by establishment 2.
    EXPECT_EQ(PorMes(dm.ResumoAnualAntecParc("456", "2", "", "1", 1, "1"), "A_RECOLHER_ANO", false),
              (std::map<QString, qint64>{{"2024", -8800 - 7000 - 300}}));
}

TEST_F(ResumoParcialTeste, YearlyTotalsAreTheSumOfTheSummaryMonthsInTheNamedForm) {
    struct C {
        const char* ano;
        const char* forma;
        // Whole maps are compared, so a year that is not named here must be absent from the result
        // too. An empty year and "0" both ask for every year of the period.
        std::map<QString, qint64> anos;
    };
    // 2024: 70 + 22 - 10.50 + 95.01 + 0 + 22 (26 in form "0"); 2022 is
    // outside the period.
    const C casos[] = {
        {"", "0", {{"2023", 900}, {"2024", 20251}}},
        {"", "1", {{"2023", 900}, {"2024", 19851}}},
        {"2024", "0", {{"2024", 20251}}},
        {"0", "1", {{"2023", 900}, {"2024", 19851}}},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + " forma " + c.forma);
        // The false keys the map by year alone, as the yearly total has one figure per year.
        EXPECT_EQ(PorMes(dm.ResumoAnualAntecParc("123", "1", c.ano, "1", 1, c.forma), "A_RECOLHER_ANO", false), c.anos);
    }
    // The yearly total is summed from A_RECOLHER_3, the last step of the yearly formula, and not
    // from a column of the monthly summary. That the two agree is checked in the next test.
    EXPECT_TRUE(TextoSalvo("TextosSql", "ResumoAnualAntecParc.txt").contains("SUM( A_RECOLHER_3 ) A_RECOLHER_ANO"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Ties the routes to the same figures together: the summary, the yearly formula, the yearly total
// and the lists behind a month. A change to the rule or to a filter in one of them alone breaks an
// equality here, even where no worked figure covers it.
TEST_F(ResumoParcialTeste, EveryFigureAndDrillDownOfAMonthAgrees) {
    for (const char* forma : {"1", "0"}) {
        SCOPED_TRACE(forma);
        // Each call runs the summary again, because PorMes closes the query after reading one
        // column.
        const auto mensal = [&](const char* coluna) { return PorMes(dm.AntecParcResumo_3(Opcoes("", forma)), coluna); };
        const auto anual = [&](const char* coluna) {
            std::map<QString, qint64> r;
            // The yearly formula refuses an empty year, so the years of the period are asked one
            // at a time. The year is part of the key, so merging the maps overwrites nothing.
            for (const char* ano : {"2023", "2024"})
                for (const auto& [k, v] : PorMes(dm.AntecParcResumo_2("123", "1", ano, 0, forma), coluna)) r[k] = v;
            return r;
        };
        const std::map<QString, qint64> devida3 = mensal("ANT_DEVIDA_3");
        const std::map<QString, qint64> recolher2 = mensal("A_RECOLHER_2");
        // The yearly formula's months are the summary's months of the period.
        std::map<QString, qint64> periodo;
        // The summary shows June 2022 because it has a limit, but 2022 is no year of the period
        // and the yearly formula has no such month.
        for (const auto& [k, v] : recolher2)
            if (!k.startsWith("2022")) periodo[k] = v;
        // The same balance has two names: A_RECOLHER_2 in the summary is A_RECOLHER_3 in the
        // yearly formula, which counts one step more. Likewise ANT_DEVIDA_3 there is ANT_RECOLHER
        // here.
        EXPECT_EQ(anual("A_RECOLHER_3"), periodo);
        // The same step by step: after the limit, after the reduction, after
        // payments.
        const auto doPeriodo = [](const std::map<QString, qint64>& meses) {
            std::map<QString, qint64> r;
            for (const auto& par : meses)
                if (!par.first.startsWith("2022")) r.insert(par);
            return r;
        };
        EXPECT_EQ(anual("ANT_DEVIDA_2"), doPeriodo(mensal("ANT_DEVIDA_2")));
        EXPECT_EQ(anual("ANT_RECOLHER"), doPeriodo(devida3));
        EXPECT_EQ(anual("A_RECOLHER"), doPeriodo(mensal("A_RECOLHER")));
        // A year is the sum of its months.
        std::map<QString, qint64> somas;
        for (const auto& [k, v] : periodo) somas[k.left(4)] += v;
        EXPECT_EQ(PorMes(dm.ResumoAnualAntecParc("123", "1", "", "1", 1, forma), "A_RECOLHER_ANO", false), somas);

        // The month's items add up to its due; its counted payments to its
        // principal paid.
        const std::map<QString, qint64> devida = mensal("ANT_DEVIDA");
        const std::map<QString, qint64> pago = mensal("VALOR_PRINC");
        const std::map<QString, qint64> debitosDe = mensal("VLR_DEN_EXP");
        const std::map<QString, qint64> debitosAi = mensal("VLR_AI_NF");
        for (const auto& [chave, valor] : devida) {
            SCOPED_TRACE(chave);
            // A key such as 2024/01 has its slash at position 4, so left(4) is the year and mid(5)
            // the month.
            const QString ano = chave.left(4), mes = chave.mid(5);
            // Each calculation form has its own list of items: _1 belongs to form "1" and _2 to
            // form "0". Crossing them would miss by the 4.00 of credit in June 2024.
            ui::DataSource* itens = QString(forma) == "1" ? dm.AuditCsAntecipTribParcial_1(ano, mes, QString())
                                                          : dm.AuditCsAntecipTribParcial_2(ano, mes, QString());
            qint64 soma = 0;
            // The list is already open on its first row. A month without items leaves the sum at
            // 0, which must equal a due of 0, as in June 2022.
            for (fb::Query& q = *itens->DataSet(); !q.Eof(); q.Next()) soma += Centavos(q, "C_ANT_RECOLHER");
            dm.FechaQueryGenerico(itens);
            EXPECT_EQ(soma, valor);

            ui::DataSource* daes = dm.DaesAntecParcialMes(ano, mes, QString());
            qint64 contados = 0;
            // The list also shows payments that the summary leaves out. In January 2024 it holds
            // 30.00 and 999.00, and only the 30.00 is marked, which is the summary's 3000 cents.
            for (fb::Query& q = *daes->DataSet(); !q.Eof(); q.Next())
                if (q.FieldByName("CONTADO").AsInteger() == 1) contados += Centavos(q, "VALOR_PRINC");
            dm.FechaQueryGenerico(daes);
            EXPECT_EQ(contados, pago.at(chave));

            // The month's debit lists add up to its DE and AI/NF.
            for (const bool denuncia : {true, false}) {
                // One loop serves both kinds of debit. In February 2024 the first list must add up
                // to 6.00 and the second to 3.00.
                ui::DataSource* debitos = denuncia ? dm.CsAParc_DenunExpAnoMes(ano, mes, QString())
                                                   : dm.CsAParc_AutosNotifAnoMes(ano, mes, QString());
                qint64 debito = 0;
                for (fb::Query& q = *debitos->DataSet(); !q.Eof(); q.Next()) debito += Centavos(q, "VLR_DEBITO");
                dm.FechaQueryGenerico(debitos);
                EXPECT_EQ(debito, (denuncia ? debitosDe : debitosAi).at(chave)) << (denuncia ? "DE" : "AI/NF");
            }
        }
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ResumoParcialTeste, MonthlyRowsOfTheYearlyFormulaNameEachStep) {
    ui::DataSource* ds = dm.AntecParcResumo_2("123", "1", "2024", 1, "1");
    // The names are taken before Le reads the rows, since after that the query is back in the
    // pool.
    const QStringList colunas = ds->DataSet()->FieldNames();
    EXPECT_EQ(colunas, (QStringList{"ANO", "MES", "ANT_DEVIDA", "LIMITE_MENSAL", "ANT_DEVIDA_2", "PERCENT_REDUC",
                                    "ANT_RECOLHER", "VALOR_PRINC", "A_RECOLHER", "VLR_DEN_EXP", "VLR_AI_NF",
                                    "PERCENT_REDUC_2", "A_RECOLHER_2", "VLR_RED_OUTROS", "A_RECOLHER_3", "JUROS",
                                    "ACRES_MORATORIOS", "MULTA", "VALOR_TOTAL_RECOLHIDO"}));
    // February: 90 capped at 200 (no cap), halved to 45, less 14 paid, less
    // DE 6 and AI 3; April: the two limits, 33.33 % to the cent, DE 4, AI 1.
    QStringList linhas;
    for (const QString& l : Le(ds, {"MES", "ANT_DEVIDA_2", "PERCENT_REDUC", "ANT_RECOLHER", "A_RECOLHER",
                                    "A_RECOLHER_2", "A_RECOLHER_3", "VALOR_TOTAL_RECOLHIDO"}))
        if (l.startsWith("02|") || l.startsWith("04|")) linhas << l;
    EXPECT_EQ(linhas, (QStringList{"02|90|50|45|31|22|22|0", "04|150|33,33|100,01|100,01|95,01|95,01|0"}));
    // Unlike the summary, where an empty year means every year, this formula needs one.
    EXPECT_TRUE(Erro([&] { dm.AntecParcResumo_2("123", "1", "", 1, "1"); })
                    .startsWith("ERRO Tdmarquivos::AntecParcResumo_2\n "));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ResumoParcialTeste, MissingSettingsAndArgumentsAreRefusedBeforeAnySql) {
    struct C {
        const char* caso;
        QString receitas, periodo;
        // Carries registration, establishment, year and form; the revenue codes and the period are
        // settings outside it, which is why the struct holds them apart.
        TBaseOpcRelAnt opcoes;
        const char* contem;
    };
    // A list with only blanks and a comma counts as no code at all, and is refused even when a
    // year is given. The two SQL cases show that the registration and each revenue code must
    // convert to whole numbers before the statement is put together.
    const C casos[] = {
        {"sem receitas", "", "2023, 2024", Opcoes("", "1"), "nenhum código de receita definido para antecipações parcial"},
        {"receitas em branco", " , ", "2023, 2024", Opcoes("2024", "1"), "nenhum código de receita definido"},
        {"sem período", "2175", "", Opcoes("", "1"), "nenhum ano de exercício definido para o estabelecimento"},
        {"sem forma", "2175", "2023, 2024", Opcoes("", ""), "forma de cálculo da antecipação parcial não informado"},
        {"inscrição com SQL", "2175", "2023, 2024", [] {
             // Built by a lambda called on the spot, because only the registration differs from
             // the usual options.
             TBaseOpcRelAnt o = Opcoes("", "1");
             o.Inscricao = "123 OR 1=1";
             return o;
         }(), "não é um número inteiro válido"},
        {"receita com SQL", "2175) OR (1=1", "2023, 2024", Opcoes("", "1"), "não é um número inteiro válido"},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.caso);
        // Both settings are assigned in every case, so none inherits the broken value of the case
        // before it.
        Geralbrevanton::ReceitasAntecParcial = c.receitas;
        servico.AtribuiPeriodoAnos(c.periodo);
        // Must come right before the summary's call: the single report expected below has to be
        // its own. The yearly call runs after that check, so whatever it files is not counted.
        relatos.clear();
        const QString erro = Erro([&] { dm.AntecParcResumo_3(c.opcoes); });
        EXPECT_TRUE(erro.startsWith("ERRO Tdmarquivos::AntecParcResumo_3 \n")) << erro;
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.contem))) << erro;
        // Nothing reached the database: no statement line was written.
        ASSERT_EQ(relatos.size(), 1u);
        EXPECT_TRUE(relatos[0].linhas.isEmpty()) << relatos[0].linhas.join('\n');
        const QString anual = Erro([&] {
            dm.ResumoAnualAntecParc(c.opcoes.Inscricao, c.opcoes.CodEstab, c.opcoes.Ano, "1", 1, c.opcoes.FormaCalculo);
        });
        EXPECT_TRUE(anual.startsWith("ERRO Tdmarquivos::ResumoAnualAntecParc\n")) << anual;
        EXPECT_TRUE(anual.contains(QString::fromUtf8(c.contem))) << anual;
    }
    // No case got as far as saving a statement. The check must stay ahead of the successful call
    // below, which reaches the database.
    EXPECT_TRUE(TextoSalvo("TextosSql", "AntecParcResumo_3.txt").isEmpty());
    // A year asked for needs no period.
    Geralbrevanton::ReceitasAntecParcial = "2175";
    servico.AtribuiPeriodoAnos("");
    // The year 2024 stands on its own although the period is now empty, and gives its six months,
    // January to June.
    EXPECT_EQ(PorMes(dm.AntecParcResumo_3(Opcoes("2024", "1")), "A_RECOLHER_2").size(), 6u);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ResumoParcialTeste, ACodeInBothRevenueListsIsWarnedAbout) {
    struct C {
        const char* total;
        int avisos;
    };
    // The partial code is 2175. In the second list it has blanks around it and must still be
    // recognised as the same code.
    const C casos[] = {{"1145,2183,1187", 0}, {"1145, 2175 ,1187", 1}};
    for (const C& c : casos) {
        SCOPED_TRACE(c.total);
        Geralbrevanton::ReceitasAntecTotal = c.total;
        // The dialog keeps the messages of earlier cases, so only those after this count belong to
        // the present one.
        const int antes = dialogos.messages().size();
        dm.FechaQueryGenerico(dm.AntecParcResumo_3(Opcoes("2024", "1")));
        dm.FechaQueryGenerico(dm.ResumoAnualAntecParc("123", "1", "2024", "1", 1, "1"));
        const QStringList novas = dialogos.messages().mid(antes);
        // The summary and the yearly total each warn once: two messages for a shared code, none
        // otherwise.
        EXPECT_EQ(novas.size(), 2 * c.avisos);
        for (const QString& m : novas) EXPECT_TRUE(m.contains("2175")) << m;
    }
}

TEST_F(ResumoParcialTeste, PartialDaeListShowsTheEstablishmentsPaymentsAndMarksThoseCounted) {
    struct C {
        const char* ano, *mes;
        QStringList linhas;  // TIPO_ORIG|CODIGO|COMPETENCIA|VALOR_PRINC|CONTADO
    };
    // CODIGO is unique only together with TIPO_ORIG: 1|1, 2|1, 3|1 and 4|1 are four payments. The
    // marked rows give the summary's principal: February 10 + 4 = 14.00, March 1.50 + 25 = 26.50.
    // In the last case COMPETENCIA is sorted as text, which puts 2024/13 before 2024/3.
    const C casos[] = {
        {"2024", "1", {"1|1|2024/01|30|1", "1|2|2024/01|999|0"}},
        // Screen lines of the establishment, partial kind; a DAE with 0 in
        // its acceptance is listed, not counted.
        {"2024", "2", {"1|8|2024/02|8|0", "2|1|2024/02|10|1", "4|1|2024/02|4|1"}},
        // "2024/3" is March.
        {"2024", "3", {"3|1|2024/03|1,5|1", "1|5|2024/3|25|1"}},
        {"2024", "7", {}},
        // Every year of the period: not 2022, not 2021, not the mistyped one.
        {"", "", {"1|1|2024/01|30|1", "1|2|2024/01|999|0", "1|8|2024/02|8|0", "2|1|2024/02|10|1",
                  "4|1|2024/02|4|1", "3|1|2024/03|1,5|1", "1|10|2024/13|3|0", "1|5|2024/3|25|1"}},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + "/" + c.mes);
        // Rows are compared in sequence, so the order is spelled out down to CODIGO; competence
        // alone would leave ties.
        EXPECT_EQ(Le(dm.DaesAntecParcialMes(c.ano, c.mes, "COMPETENCIA, TIPO_ORIG, CODIGO"),
                     {"TIPO_ORIG", "CODIGO", "COMPETENCIA", "VALOR_PRINC", "CONTADO"}),
                  c.linhas);
    }
    ui::DataSource* ds = dm.DaesAntecParcialMes("2024", "2", QString());
    EXPECT_EQ(ds->DataSet()->FieldNames(),
              (QStringList{"ORIGEM", "TIPO_ORIG", "CODIGO", "CODDAE", "INSCRICAO", "TIPO_DAE", "ANO_COMPET",
                           "MES_COMPET", "COMPETENCIA", "CODRECEITA", "RECEITA", "DATA", "VALOR_PRINC", "JUROS",
                           "ACRESC", "MULTA", "TOTAL", "COD_AGENTE_ARREC", "AGENTE_ARREC", "REFERENCIA", "OBS",
                           "CONTADO"}));
    QStringList linhas = Le(ds, {"ORIGEM", "MES_COMPET", "CODRECEITA", "TOTAL"});
    linhas.sort();
    // MES_COMPET keeps the form it was stored in, so asking for month 2 returns both 02 and 2.
    // Matched by amount with the February case above, origin type 1 is the CADASTROS menu, 2 the
    // ANTECIPAÇÕES DAE and 4 the GNRE.
    EXPECT_EQ(linhas, (QStringList{"MENU ANTECIPAÇÕES/DAE|02|2175|10", "MENU ANTECIPAÇÕES/GNRE|2|2175|4",
                                   "MENU CADASTROS/DAE|02|2175|8"}));
    // The statement is kept even when it fails.
    Geralbrevanton::ReceitasAntecParcial = "";
    const QString erro = Erro([&] { dm.DaesAntecParcialMes("2024", "", QString()); });
    EXPECT_TRUE(erro.startsWith("ERRO Tdmarquivos::DaesAntecParcialMes \nERRO ROTINA Tdmarquivos::DaesAntecParcialMes:\n "
                                "nenhum código de receita definido para antecipações parcial")) << erro;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The acceptance filter splits the list: for 2024, filter 1 gives 1, 3, 5, 9, 10 and filter 2
// gives 2 and 8, together the seven codes of filter 0. Filter 5 matches nothing, not even DAE 9,
// which passes any year.
TEST_F(ResumoParcialTeste, DaeRegisterFiltersByYearAndAcceptance) {
    Sql("INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, CODRECEITA, VALOR_PRINC, ACATADO) VALUES (9, 9, 123, 9999, 1, 1)");
    struct C {
        const char* ano;
        int filtro;
        QStringList codigos;
    };
    // DAE 9 has no competence (every year) and a revenue code without register row.
    const C casos[] = {
        {"", 0, {"1", "2", "3", "5", "6", "7", "8", "9", "10"}},
        {"2024", 0, {"1", "2", "3", "5", "8", "9", "10"}},
        {"2024", 1, {"1", "3", "5", "9", "10"}},
        {"2024", 2, {"2", "8"}},
        {"2022", 5, {}},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + " " + std::to_string(c.filtro));
        EXPECT_EQ(Le(dm.Aud_CadDaes(c.ano, "CODIGO", c.filtro), {"CODIGO"}), c.codigos);
    }
    // Added only now, so the cases above also show that DAEs are listed without a register row for
    // their code. Afterwards DAE 3 still has no description, as its revenue code is another one.
    Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (2175, 'ANTECIPACAO PARCIAL')");
    EXPECT_EQ(Le(dm.Aud_CadDaes("2024", "CODIGO", 1), {"CODIGO", "ANO_COMPET", "DESCRICAO"}),
              (QStringList{"1|2024|ANTECIPACAO PARCIAL", "3|2024|", "5|2024|ANTECIPACAO PARCIAL", "9||",
                           "10|2024|ANTECIPACAO PARCIAL"}));
    // The registration is not an argument of Aud_CadDaes, yet the statement is restricted to 123.
    // This text is saved under tmp, not under TextosSql like those of the summaries.
    EXPECT_TRUE(TextoSalvo("tmp", "Aud_CadDaes.txt").contains("WHERE A.INSCRICAO = 123"));
    // A year that is not a plain number must end in an error and not reach the WHERE clause as
    // text.
    EXPECT_TRUE(Erro([&] { dm.Aud_CadDaes("2024 OR 1=1", "", 0); }).startsWith("ERRO Tdmarquivos::Aud_CadDaes \n"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}
