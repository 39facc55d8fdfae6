// The ICMS apportionment queries and the previous balance on a real audit
// database with AUD_ITENS_ENTRADAS and AUD_APU_ICMS installed. One fixture:
// establishment 10 is the audited one, worked out by hand below; the rows
// of establishment 20 must change none of its figures.
//
// Establishment 10, exercise from 01/2022, initial credit 500,00:
//   11/2021  admitted credits 40                      -> carries 40
//   01/2022  540 brought (40 + 500); credits 300, exit ICMS 700 -> 140;
//            reduction 100 ignored (not a debt)        -> carries 140
//   02/2022  credits 700, exit ICMS 200 -> 640; assessment credit 50,
//            debit 20 -> 670; reduction 30 ignored    -> carries 670
//   03/2022  exit ICMS 750 -> -80; reduction 200 brings it to 0 (no more)
//   04/2022  0 brought; credits 10                     -> carries 10

#include "AuditoriaTeste.h"

#include "db/audit/RegistroObjetosAud.h"
#include "db/query/NotasDeixadas.h"

namespace {

class ApuracaoIcms : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        inicioAnterior = servico.Exerc.DATAINICIO;
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2022");
        servico.Estab.CODIGO = QStringLiteral("10");
        MontaAudItensEntradas();
        Sql(CmdSqlAudItensEntradas.TextoComando());
        TextoProcedAudApuIcms();
        Sql(CmdSqlAudApuIcms.TextoComando());
        Dados();
    }
    void TearDown() override {
        servico.Exerc.DATAINICIO = inicioAnterior;
        Auditoria::TearDown();
    }
    void Dados() {
        Sql("INSERT INTO AA003_CONFIG (NOME, VALOR, CONTROLE) VALUES ('SALDO CREDOR INICIAL ICMS', '500.00', 1)");
        Sql("INSERT INTO AA003_CONFIG (NOME, VALOR, CONTROLE) VALUES ('SALDO INICIAL DO CAIXA', '0', 1)");
        Sql("INSERT INTO AA003_CONFIG (NOME, VALOR, CONTROLE) VALUES ('OUTRA', '1', 2)");
        // A category in lower case counts as its letter; "Z" counts nowhere.
        for (const char* c : {"2, 'Outros Débitos', 'D'", "6, 'Outros Créditos', 'c'", "12, 'Dedução', 'X'",
                              "99, 'Sem sentido', 'Z'"})
            Sql(QStringLiteral("INSERT INTO AUD031_APUICMS_CAT (CODIGO, DESCRICAO, DC) VALUES (%1)").arg(QString::fromUtf8(c)));

        // Entry notes: code, establishment, confirmed entry date.
        for (const char* n : {"1, 10, '2021-11-20'", "2, 10, '2022-01-15'", "3, 10, '2022-02-10'",
                              "4, 10, NULL",  // no confirmed date: in no month
                              "5, 20, '2022-01-20'", "6, 10, '2022-04-05'", "7, 20, NULL"})
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAENT_CONFIRM) VALUES (%1)").arg(QLatin1String(n)));
        // Entry items: code, note, product and sender (0), CFOP, value, credit base, noted credit, admitted credit.
        for (const char* i : {"1, 1, 0, 0, '1102', 400, 400, 42, 40", "2, 2, 0, 0, '1102', 1000, 1000, 200, 200",
                              "3, 2, 0, 0, '2102', 500, 500, 120, 100", "4, 2, 0, 0, NULL, 10, 0, 0, 0",
                              "5, 2, 0, 0, '5102', 20, 0, 0, 0",  // an exit CFOP: out of the entry month totals
                              "6, 3, 0, 0, '1403', 3500, 3500, 700, 700", "7, 4, 0, 0, '1102', 9990, 0, 999, 999",
                              "8, 5, 0, 0, '1102', 25000, 0, 5000, 5000", "9, 6, 0, 0, '1102', 50, 0, 10, 10"})
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CFOP, "
                               "VALORPRODUTO, CREDICMS_BC, CREDICMS_VLR, VLRCRED_ADMITIDO) VALUES (%1)")
                    .arg(QLatin1String(i)));

        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (7, 1, 'CLIENTE UM')");
        // Exit notes: code, establishment, emission, recipient, number.
        for (const char* n : {"1, 10, '2022-01-10', 7, 101", "2, 10, '2022-02-05', NULL, 102", "3, 10, '2022-03-08', NULL, 103",
                              "4, 20, '2022-01-12', NULL, 104"})
            Sql(QStringLiteral("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DESTINATARIO, NUMEROINI) "
                               "VALUES (%1)")
                    .arg(QLatin1String(n)));
        // Exit items: code, note, product (0), CFOP, value, ICMS base, ICMS, exempt, other, ICMS ST.
        for (const char* i : {"1, 1, 0, '5102', 2800, 2800, 500, 0, 0, 0", "2, 1, 0, '6102', 1000, 1000, 200, 0, 0, 0",
                              "3, 1, 0, '4101', 5, 0, 0, 0, 5, 0",  // begins with 4: in neither month total
                              "4, 2, 0, '5405', 1000, 1000, 200, 0, 0, 50", "5, 3, 0, '5102', 4000, 4000, 750, 0, 0, 0",
                              "6, 4, 0, '5102', 50000, 50000, 9000, 0, 0, 0",
                              "7, 999, 0, '5102', 100, 100, 33, 0, 0, 0"})  // no note: no establishment, no date
            Sql(QStringLiteral("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CFOP, VALORPRODUTO, "
                               "BCICMS, ICMS, ISENTAS, OUTRAS, ICMSST) VALUES (%1)")
                    .arg(QLatin1String(i)));

        // Assessment entries: code, establishment, category, date, value.
        for (const char* a : {"1, 10, 12, '2022-01-31', 100", "2, 10, 6, '2022-02-01', 50", "3, 10, 2, '2022-02-10', 20",
                              "4, 10, 12, '2022-02-20', 30", "5, 10, 99, '2022-02-25', 55",
                              "6, 10, 123, '2022-02-28', 66",  // a category that does not exist
                              "7, 10, 12, '2022-03-31', 200", "8, 20, 2, '2022-01-31', 777"})
            Sql(QStringLiteral("INSERT INTO AUD030_APUICMS (CODIGO, CODESTAB, CODIGOCATEG, DATA, VALOR) VALUES (%1)").arg(QLatin1String(a)));
    }
    void SaldoInicial(const QString& valor) {
        Sql(QStringLiteral("UPDATE AA003_CONFIG SET VALOR = %1 WHERE NOME = 'SALDO CREDOR INICIAL ICMS'")
                .arg(valor.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + valor + QLatin1Char('\'')));
    }

    QString inicioAnterior;
};

TEST_F(ApuracaoIcms, CategoriesAndTheAssessmentEntriesOfTheCurrentEstablishment) {
    EXPECT_EQ(Le(dm.AudCsCategApuraIcms(""), {"CODIGO", "DC"}), (QStringList{"2|D", "6|c", "12|X", "99|Z"}));
    const QStringList campos = {"CODIGO", "CODESTAB", "DESCRICAO", "VALOR", "DEBITOS", "CREDITOS", "REDUCAO_SALDO", "DC"};
    EXPECT_EQ(Le(dm.AudCsLancApuraIcms("2022", "02", "20", ""), campos),
              (QStringList{"2|10|Outros Créditos|50|0|50|0|c", "3|10|Outros Débitos|20|20|0|0|D", "4|10|Dedução|30|0|0|30|X",
                           "5|10|Sem sentido|55|0|0|0|Z", "6|10||66|0|0|0|"}));
    // The establishment condition stays with year and month: 20's debit of January is not listed.
    EXPECT_EQ(Le(dm.AudCsLancApuraIcms("2022", "1", "", ""), {"CODIGO"}), (QStringList{"1"}));
    EXPECT_EQ(Le(dm.AudCsLancApuraIcms("", "", "", "VALOR DESC"), {"CODIGO"}),
              (QStringList{"7", "1", "6", "5", "2", "4", "3"}));
    servico.Estab.CODIGO.clear();
    EXPECT_EQ(Erro([&] { dm.AudCsLancApuraIcms("2022", "1", "", ""); }),
              QStringLiteral("erro rotina Tdmarquivos::AudCsLancApuraIcms: \nestabelecimento não informado"));
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, QStringLiteral("ERRO Tdmarquivos::AudCsLancApuraIcms \n estabelecimento não informado"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ApuracaoIcms, EntryTotalsByLevelDatedByTheConfirmedEntryDate) {
    const QStringList somas = {"TOTAL_CREDICMS_ADMITIDO", "TOTAL_CREDICMS_VLR"};
    EXPECT_EQ(Le(dm.AudApuracaoIcmsTodosEstab(""), QStringList{"V_CODIGOESTAB"} + somas),
              (QStringList{"10|2049|2071", "20|5000|5000"}));
    // The undated note forms a row without a year.
    EXPECT_EQ(Le(dm.AudApuracaoIcmsEstab("10", ""), QStringList{"V_CODIGOESTAB", "ANO"} + somas),
              (QStringList{"10||999|999", "10|2021|40|42", "10|2022|1010|1030"}));
    EXPECT_EQ(Le(dm.AudApuracaoIcmsEstab("", ""), {"V_CODIGOESTAB", "ANO"}),
              (QStringList{"10|", "10|2021", "10|2022", "20|2022"}));

    int semData = -1;
    EXPECT_EQ(Le(dm.AudApuracaoIcmsEstabAno("2022", "10", "", &semData), QStringList{"V_CODIGOESTAB", "ANO", "MES"} + somas),
              (QStringList{"10|2022|1|300|320", "10|2022|2|700|700", "10|2022|4|10|10"}));
    EXPECT_EQ(semData, 1);
    Le(dm.AudApuracaoIcmsEstabAno("2022", "", "", &semData), {"ANO"});
    EXPECT_EQ(semData, 2);
    // A month with or without its leading zero is the same month.
    const QStringList janeiro = {"10|2022|1||0|0", "10|2022|1|1102|200|200", "10|2022|1|2102|100|120",
                                 "10|2022|1|5102|0|0"};
    const QStringList porCfop = QStringList{"V_CODIGOESTAB", "ANO", "MES", "V_CFOP"} + somas;
    EXPECT_EQ(Le(dm.AudApuracaoIcmsEstabAnoMes("2022", "01", "10", "", &semData), porCfop), janeiro);
    EXPECT_EQ(semData, 1);
    EXPECT_EQ(Le(dm.AudApuracaoIcmsEstabAnoMes("2022", "1", "10", ""), porCfop), janeiro);

    const QStringList item = {"V_CODIGO", "V_CFOP", "V_VLRCRED_ADMITIDO", "V_DATAENT_CONFIRM", "V_CODIGOESTAB"};
    EXPECT_EQ(Le(dm.AudApuracaoIcmsRegs("1102", "2022", "1", "10", ""), item), (QStringList{"2|1102|200|15/01/2022|10"}));
    // No CFOP: every item of the month.
    EXPECT_EQ(Le(dm.AudApuracaoIcmsRegs("", "2022", "1", "10", "V_CODIGO", &semData), {"V_CODIGO"}),
              (QStringList{"2", "3", "4", "5"}));
    EXPECT_EQ(semData, 1);
    EXPECT_TRUE(relatos.empty());

    // A value that is not a number never reaches the statement.
    const QString erro = Erro([&] { dm.AudApuracaoIcmsRegs("11O2", "2022", "1", "10", ""); });
    EXPECT_EQ(erro, QStringLiteral("erro rotina Tdmarquivos::AudApuracaoIcmsRegs: \n'11O2' não é um número inteiro válido"));
    EXPECT_TRUE(Erro([&] { dm.AudApuracaoIcmsEstab("10 OR 1=1", ""); })
                    .startsWith("erro rotina Tdmarquivos::AudApuracaoIcmsEstab: \n'10 OR 1=1'"));
    EXPECT_EQ(relatos.size(), 2u);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ApuracaoIcms, ExitTotalsByLevelDatedByTheEmissionDate) {
    const QStringList somas = {"TOTAL_VC", "TOTAL_BCICMS", "TOTAL_ICMS", "TOTAL_ISENTAS", "TOTAL_OUTRAS"};
    // The item without a note counts only here, under no establishment.
    EXPECT_EQ(Le(dm.AudApuracaoIcmsSaiTodosEstab(""), QStringList{"CODIGOESTAB"} + somas),
              (QStringList{"|100|100|33|0|0", "10|8805|8800|1650|0|5", "20|50000|50000|9000|0|0"}));
    EXPECT_EQ(Le(dm.AudApuracaoIcmsSaiEstab("10", ""), {"CODIGOESTAB", "ANO", "TOTAL_ICMS"}), (QStringList{"10|2022|1650"}));
    EXPECT_EQ(Le(dm.AudApuracaoIcmsSaiEstabAno("2022", "10", ""), {"MES", "TOTAL_ICMS"}),
              (QStringList{"1|700", "2|200", "3|750"}));
    // Ordered by establishment, year and month only: compared sorted.
    QStringList mes = Le(dm.AudApuracaoIcmsSaiEstabAnoMes("2022", "1", "10", ""), {"CODIGOESTAB", "MES", "CFOP", "TOTAL_ICMS"});
    mes.sort();
    EXPECT_EQ(mes, (QStringList{"10|1|4101|0", "10|1|5102|500", "10|1|6102|200"}));

    const QStringList item = {"CODIGONOTA", "CFOP", "NUMEROINI", "NOME", "CFOP_NOTA", "CODIGOESTAB", "ICMS"};
    EXPECT_EQ(Le(dm.AudApuracaoIcmsSaiRegs("5102", "2022", "", "10", ""), item),
              (QStringList{"1|5102|101|CLIENTE UM||10|500", "3|5102|103|||10|750"}));
    EXPECT_EQ(Le(dm.AudApuracaoIcmsSaiRegs("", "2022", "1", "", "ICMS DESC"), {"CODIGONOTA", "ICMS"}),
              (QStringList{"4|9000", "1|500", "1|200", "1|0"}));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ApuracaoIcms, MonthTotalsByCfopForTheAssessment) {
    int semData = -1;
    const QStringList entradas = {"CODIGOESTAB", "ANO_CONFIRM", "MES_CONFIRM", "CFOP", "VC", "BC", "CREDITO_ADMITIDO",
                                  "CREDICMS_VLR"};
    // Entries without CFOP stay; the exit CFOP 5102 does not.
    EXPECT_EQ(Le(dm.AudApuracaoIcmsEntradas("2022", "1", "10", "CFOP DESC", &semData), entradas),
              (QStringList{"10|2022|1||10|0|0|0", "10|2022|1|1102|1000|1000|200|200", "10|2022|1|2102|500|500|100|120"}));
    EXPECT_EQ(semData, 1);
    EXPECT_EQ(Le(dm.AudApuracaoIcmsEntradas("2022", "", "10", ""), {"MES_CONFIRM", "CFOP", "CREDITO_ADMITIDO"}),
              (QStringList{"1||0", "1|1102|200", "1|2102|100", "2|1403|700", "4|1102|10"}));
    const QStringList saidas = {"CODIGOESTAB", "ANO", "MES", "CFOP", "VC", "BC", "ICMS", "ISENTAS", "OUTRAS", "ICMSST"};
    EXPECT_EQ(Le(dm.AudApuracaoIcmsSaidas("2022", "1", "10", ""), saidas),
              (QStringList{"10|2022|1|5102|2800|2800|500|0|0|0", "10|2022|1|6102|1000|1000|200|0|0|0"}));
    EXPECT_EQ(Le(dm.AudApuracaoIcmsSaidas("2022", "02", "10", ""), {"CFOP", "ICMSST"}), (QStringList{"5405|50"}));
    EXPECT_TRUE(relatos.empty());

    struct Caso {
        const char *ano, *estab, *mensagem;
    };
    const Caso faltas[] = {
        {"", "10", "ano não informado"},
        {"2022", "", "estabelecimento não informado"},
        {" ", " ", "estabelecimento não informado"},
    };
    for (const Caso& c : faltas) {
        SCOPED_TRACE(std::string(c.ano) + "/" + c.estab);
        for (bool entrada : {true, false}) {
            relatos.clear();
            const QString nome = entrada ? QStringLiteral("AudApuracaoIcmsEntradas") : QStringLiteral("AudApuracaoIcmsSaidas");
            const QString erro = Erro([&] {
                if (entrada) dm.AudApuracaoIcmsEntradas(QString::fromLatin1(c.ano), "1", QString::fromLatin1(c.estab), "");
                else dm.AudApuracaoIcmsSaidas(QString::fromLatin1(c.ano), "1", QString::fromLatin1(c.estab), "");
            });
            EXPECT_EQ(erro, QStringLiteral("erro rotina Tdmarquivos::") + nome + QStringLiteral(": \n") +
                                QString::fromUtf8(c.mensagem));
            ASSERT_EQ(relatos.size(), 1u);
            EXPECT_TRUE(relatos[0].linhas.isEmpty());
        }
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The output lines by CFOP of a month take CFOPs 5 to 9; the balance debits
// every output item of the month's notes. The notes of the items between
// them are named, each with those items' ICMS, so that lines and names add
// up to the procedure's debit of the month.
TEST_F(ApuracaoIcms, TheOutputNotesTheMonthLinesLeaveOutAreNamedWithTheIcmsTheBalanceDebits) {
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (8, 1, 'FORNECEDOR', 8, 'BA')");
    // March of establishment 10: note 3 (5102, 750) and these; note 9 is of
    // establishment 20.
    for (const char* n : {"5, 10, '2022-03-20', 8, 105", "6, 10, '2022-03-15', NULL, 106", "7, 10, '2022-03-25', 7, 107",
                          "9, 20, '2022-03-10', NULL, 109"})
        Sql(QStringLiteral("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DESTINATARIO, NUMEROINI) "
                           "VALUES (%1)")
                .arg(QLatin1String(n)));
    for (const char* i : {"20, 5, 0, '1102', 100, 100, 18, 0, 0, 0",  // a third party's note to the establishment
                          "21, 6, 0, '5102', 100, 100, 12, 0, 0, 0", "22, 6, 0, NULL, 50, 50, 7, 0, 0, 0",
                          "23, 7, 0, '2102', 20, 20, 2, 0, 0, 0", "24, 7, 0, '1403', 30, 30, 3, 0, 0, 0",
                          "25, 7, 0, '', 10, 10, 1, 0, 0, 0", "26, 9, 0, '1102', 500, 500, 90, 0, 0, 0"})
        Sql(QStringLiteral("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CFOP, VALORPRODUTO, "
                           "BCICMS, ICMS, ISENTAS, OUTRAS, ICMSST) VALUES (%1)")
                .arg(QLatin1String(i)));
    auto nomeadas = [](const NotasDeixadas& d) {
        QStringList r;
        for (const NotaDeixada& n : d.notas)
            r << n.codigoNota + QLatin1Char('|') + n.numero + QLatin1Char('|') + n.remetente + QLatin1Char('|') +
                     QString::number(n.itens) + QLatin1Char('|') + n.motivo + QLatin1Char('|') + fb::Value(n.valor).toString();
        return r;
    };
    const NotasDeixadas marco = NotasSaidaForaApuracaoIcms(dm, "10", "2022", "03");
    // In emission order; of note 6 only the item without CFOP.
    EXPECT_EQ(nomeadas(marco), (QStringList{"6|106||1|sem CFOP|7", "5|105|FORNECEDOR|1|CFOP 1102 não é de saída|18",
                                            "7|107|CLIENTE UM|3|CFOP 1403, 2102, vazio não é de saída|6"}));
    EXPECT_EQ(marco.valor.value, 3100);
    EXPECT_EQ(marco.especie, QStringLiteral("saída"));
    // Lines and names make the month's debit.
    qint64 linhas = 0;
    for (const QString& icms : Le(dm.AudApuracaoIcmsSaidas("2022", "3", "10", ""), {"ICMS"})) linhas += icms.toLongLong();
    EXPECT_EQ(linhas, 762);
    const QStringList procedimento = Le(dm.CsApuracaoSaldoIcmsAnterior2("", ""), {"ANOMES", "DEB_SAI"});
    EXPECT_TRUE(procedimento.contains(QStringLiteral("202203|793"))) << procedimento.join(' ').toStdString();
    EXPECT_EQ(linhas * 100 + marco.valor.value, 79300);

    // January: of note 1 the item of CFOP 4101, no ICMS; the other
    // establishment's March its own note; months without such items none.
    EXPECT_EQ(nomeadas(NotasSaidaForaApuracaoIcms(dm, "10", "2022", "1")),
              QStringList{"1|101|CLIENTE UM|1|CFOP 4101 não é de saída|0"});
    EXPECT_EQ(nomeadas(NotasSaidaForaApuracaoIcms(dm, "20", "2022", "3")),
              QStringList{"9|109||1|CFOP 1102 não é de saída|90"});
    EXPECT_TRUE(NotasSaidaForaApuracaoIcms(dm, "10", "2022", "2").Vazia());
    EXPECT_TRUE(NotasSaidaForaApuracaoIcms(dm, "10", "2021", "3").Vazia());
    // The year read at once gives each month what the month's own reading does.
    for (const char* estab : {"10", "20"}) {
        const std::map<int, NotasDeixadas> ano = NotasSaidaForaApuracaoIcmsAno(dm, estab, "2022");
        ASSERT_EQ(ano.size(), 12u);
        for (const auto& [mes, d] : ano) {
            const NotasDeixadas doMes = NotasSaidaForaApuracaoIcms(dm, estab, "2022", QString::number(mes));
            EXPECT_EQ(nomeadas(d), nomeadas(doMes)) << estab << " " << mes;
            EXPECT_EQ(d.valor, doMes.valor) << estab << " " << mes;
            EXPECT_EQ(d.calculo, doMes.calculo);
            EXPECT_EQ(d.rotuloValor, doMes.rotuloValor);
        }
    }
    EXPECT_EQ(nomeadas(NotasSaidaForaApuracaoIcmsAno(dm, "10", "2022").at(3)), nomeadas(marco));
    EXPECT_TRUE(relatos.empty());
    // Without a month there is no month to name the notes of.
    EXPECT_EQ(Erro([&] { NotasSaidaForaApuracaoIcms(dm, "10", "2022", ""); }),
              QStringLiteral("erro rotina Tdmarquivos::NotasSaidaForaApuracaoIcms: \nmês não informado"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ApuracaoIcms, TheBalanceBroughtIntoEachMonth) {
    struct Caso {
        const char *ano, *mes;
        double apurado, ultimo;
    };
    const Caso casos[] = {
        {"2021", "11", 0, 0},     // nothing before
        {"2021", "12", 40, 40},   // the start month is still ahead: no initial balance
        // The start month opens at the initial 500, which already holds
        // what November carried.
        {"2022", "1", 500, 40},
        {"2022", "02", 100, 100},
        {"2022", "3", 630, 630},
        {"2022", "4", 0, 0},      // -80 with a reduction of 200 carries 0
        {"2022", "5", 10, 10},
        {"2023", "12", 10, 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + "/" + c.ano);
        EXPECT_DOUBLE_EQ(dm.ApuraSaldoIcmsAnterior(c.ano, c.mes), c.apurado);
        EXPECT_DOUBLE_EQ(dm.UltimoSaldoIcmsAnterior(c.ano, c.mes), c.ultimo);
    }

    const QStringList resumo = {"ANO", "MES", "SDO_CRE_INI", "CRE_ENT", "DEB_SAI", "SDO1", "CRE_APU", "DEB_APU", "SDO2",
                                "RED_APU", "SDO3"};
    // Each month alone, nothing carried between rows.
    EXPECT_EQ(Le(dm.CsApuracaoSaldoIcmsAnterior("2022", "03"), resumo),
              (QStringList{"2021|11|0|40|0|40|0|0|40|0|40", "2022|1|500|300|700|100|0|0|100|100|200",
                           "2022|2|0|700|200|500|50|20|530|30|560"}));
    EXPECT_EQ(Le(dm.CsApuracaoSaldoIcmsAnterior2("2022", "3"), {"ANOMES", "SDO0", "SDO_INI", "CRE_ENT", "DEB_SAI", "SDO2",
                                                                "RED_APU", "SDO3"}),
              (QStringList{"202111|0|0|40|0|40|0|40", "202201|500|500|300|700|100|100|100",
                           "202202|100|0|700|200|630|30|630", "202203|630|0|0|750|-120|200|0",
                           "202204|0|0|10|0|10|0|10",
                           "||0|999|0||0|"}));  // the undated note, apart
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ApuracaoIcms, AnotherEstablishmentHasItsOwnBalance) {
    // Establishment 20: 01/2022 brings the initial 500; + 5000 - 9000 - 777 = -4277, carried as 0.
    servico.Estab.CODIGO = QStringLiteral("20");
    EXPECT_DOUBLE_EQ(dm.ApuraSaldoIcmsAnterior("2022", "1"), 500);
    EXPECT_DOUBLE_EQ(dm.ApuraSaldoIcmsAnterior("2022", "2"), 0);
    EXPECT_DOUBLE_EQ(dm.UltimoSaldoIcmsAnterior("2022", "2"), 0);
    EXPECT_EQ(Le(dm.CsApuracaoSaldoIcmsAnterior2("", ""), {"ANOMES", "SDO0", "SDO3"}),
              (QStringList{"202201|500|-4277"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The row holds the amount as the program stores it, with a decimal point.
// The walk, the last balance and AUD_APU_ICMS called with the establishment
// alone (as any query over the database calls it) all read it alike.
TEST_F(ApuracaoIcms, TheInitialBalanceIsReadInItsStoredFormByTheQueriesAndTheProcedureAlike) {
    struct Caso {
        const char* valor;   // nullptr: no row at all
        double janeiro;      // brought into 01/2022: the balance; without a row, November's 40
        double fevereiro;    // brought into 02/2022: January + 300 - 700, never below 0
        const char* sdoIni;  // SDO_INI of 01/2022 of AUD_APU_ICMS(10)
    };
    const Caso lidos[] = {
        {"500.00", 500, 100, "500"},
        {"1500.5", 1500.5, 1100.5, "1500,5"},
        {"1.500", 1.5, 0, "1,5"},      // three decimals: one and a half, not 1500
        {" 12.3 ", 12.3, 0, "12,3"},
        {"0.005", 0.01, 0, "0,01"},    // half a cent, away from zero
        {"", 0, 0, "0"},               // an empty value counts as 0
        {"-100", 0, 0, "-100"},        // a debt is brought as 0
        {nullptr, 40, 0, "0"},         // nothing configured: what November carried
    };
    const QString janeiroProc =
        QStringLiteral("SELECT SDO_INI, SDO0 FROM AUD_APU_ICMS(10) WHERE ANO = '2022' AND MES = '01'");
    const QStringList todas = {"ANO", "MES", "SDO0", "SDO_INI", "CRE_ENT", "DEB_SAI", "SDO1", "SDO2", "RED_APU", "SDO3"};
    for (const Caso& c : lidos) {
        SCOPED_TRACE(c.valor ? c.valor : "<sem linha>");
        if (c.valor) SaldoInicial(QString::fromUtf8(c.valor));
        else Sql("DELETE FROM AA003_CONFIG WHERE NOME = 'SALDO CREDOR INICIAL ICMS'");
        EXPECT_DOUBLE_EQ(dm.ApuraSaldoIcmsAnterior("2022", "1"), c.janeiro);
        EXPECT_DOUBLE_EQ(dm.UltimoSaldoIcmsAnterior("2022", "2"), c.fevereiro);
        const QStringList janeiro = Le(dm.AbreComandoSqlGenerico({janeiroProc}), {"SDO_INI"});
        EXPECT_EQ(janeiro, QStringList{QString::fromUtf8(c.sdoIni)});
        // With or without the balance passed, one answer.
        EXPECT_EQ(Le(dm.AbreComandoSqlGenerico({QStringLiteral("SELECT * FROM AUD_APU_ICMS(10)")}), todas),
                  Le(dm.CsApuracaoSaldoIcmsAnterior2("2022", "1"), todas));
        if (!c.valor) Sql("INSERT INTO AA003_CONFIG (NOME, VALOR, CONTROLE) VALUES ('SALDO CREDOR INICIAL ICMS', '0', 1)");
    }
    EXPECT_TRUE(relatos.empty());

    // The typed form (thousands point, decimal comma) and what is no amount:
    // a message naming the row, before any balance; the procedure stops too,
    // quoting the row's name.
    for (const char* valor : {"1.000,00", "500,00", "abc", "5.0.0", "1e3"}) {
        SCOPED_TRACE(valor);
        SaldoInicial(QString::fromLatin1(valor));
        relatos.clear();
        const QString motivo = QStringLiteral("VALOR GRAVADO INVÁLIDO em AA003_CONFIG 'SALDO CREDOR INICIAL ICMS': '") +
                               QLatin1String(valor) + QLatin1Char('\'');
        EXPECT_EQ(Erro([&] { dm.ApuraSaldoIcmsAnterior("2022", "2"); }),
                  QStringLiteral("ERRO Tdmarquivos::ApuraSaldoIcmsAnterior\n ERRO Tdmarquivos::CsApuracaoSaldoIcmsAnterior\n ") +
                      motivo);
        // The summary's window, then the walk's.
        ASSERT_EQ(relatos.size(), 2u);
        EXPECT_EQ(relatos[0].mensagem, QStringLiteral("ERRO Tdmarquivos::CsApuracaoSaldoIcmsAnterior \n ") + motivo);
        EXPECT_EQ(Erro([&] { dm.UltimoSaldoIcmsAnterior("2022", "2"); }),
                  QStringLiteral("ERRO Tdmarquivos::UltimoSaldoIcmsAnterior\n ") + motivo);
        EXPECT_EQ(Erro([&] { dm.CsApuracaoSaldoIcmsAnterior2("2022", "2"); }),
                  QStringLiteral("ERRO Tdmarquivos::CsApuracaoSaldoIcmsAnterior2\n ") + motivo);
        const QString doProcedimento = Erro([&] { dm.AbreComandoSqlGenerico({janeiroProc}); });
        EXPECT_TRUE(doProcedimento.contains(QStringLiteral("SALDO CREDOR INICIAL ICMS: ") + QLatin1String(valor)))
            << doProcedimento.toStdString();
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// What the auditor types in the company settings is the balance the first
// month starts from.
TEST_F(ApuracaoIcms, TheBalanceWrittenByTheSettingsIsTheOneTheFirstMonthStartsFrom) {
    dm.GravaSaldoCredorInicialIcms(fb::Decimal{123456, -2});
    EXPECT_EQ(Le(dm.CsConfiguracoes(1), {"NOME", "VALOR"}).first(), QStringLiteral("SALDO CREDOR INICIAL ICMS|1234.56"));
    ASSERT_TRUE(dm.SaldoCredorInicialIcms().has_value());
    EXPECT_EQ(dm.SaldoCredorInicialIcms()->value, 123456);
    // November's 40 is already in the balance typed for the start month.
    EXPECT_DOUBLE_EQ(dm.ApuraSaldoIcmsAnterior("2022", "1"), 1234.56);
    EXPECT_EQ(Le(dm.AbreComandoSqlGenerico({QStringLiteral("SELECT SDO0 FROM AUD_APU_ICMS(10) WHERE ANO = '2022' AND MES = '01'")}),
                 {"SDO0"}),
              QStringList{"1234,56"});
    // A database without the row gets it.
    Sql("DELETE FROM AA003_CONFIG WHERE NOME = 'SALDO CREDOR INICIAL ICMS'");
    EXPECT_FALSE(dm.SaldoCredorInicialIcms().has_value());
    dm.GravaSaldoCredorInicialIcms(fb::Decimal{-5, -2});
    EXPECT_EQ(Le(dm.CsConfiguracoes(1), {"NOME", "VALOR", "CONTROLE"}).first(),
              QStringLiteral("SALDO CREDOR INICIAL ICMS|-0.05|1"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ApuracaoIcms, ABalanceWithoutItsArgumentsStopsWithAMessage) {
    struct Caso {
        const char *ano, *mes, *motivo;
    };
    const Caso casos[] = {
        {"2022", "13", "mês inválido: 13/2022"},
        {"2022", "0", "mês inválido: 0/2022"},
        {"2022", "x", "'x' não é um número inteiro válido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        EXPECT_EQ(Erro([&] { dm.UltimoSaldoIcmsAnterior(c.ano, c.mes); }),
                  QStringLiteral("ERRO Tdmarquivos::UltimoSaldoIcmsAnterior\n ") + QString::fromUtf8(c.motivo));
        EXPECT_EQ(Erro([&] { dm.CsApuracaoSaldoIcmsAnterior(c.ano, c.mes); }),
                  QStringLiteral("ERRO Tdmarquivos::CsApuracaoSaldoIcmsAnterior\n ") + QString::fromUtf8(c.motivo));
    }
    servico.Estab.CODIGO.clear();
    EXPECT_EQ(Erro([&] { dm.UltimoSaldoIcmsAnterior("2022", "2"); }),
              QStringLiteral("ERRO Tdmarquivos::UltimoSaldoIcmsAnterior\n estabelecimento não informado"));
    servico.Estab.CODIGO = QStringLiteral("10");
    servico.Exerc.DATAINICIO.clear();
    EXPECT_TRUE(Erro([&] { dm.ApuraSaldoIcmsAnterior("2022", "2"); })
                    .startsWith("ERRO Tdmarquivos::ApuraSaldoIcmsAnterior\n ERRO Tdmarquivos::CsApuracaoSaldoIcmsAnterior\n "
                                "erro rotina TInfExerc::StringAno"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ApuracaoIcms, ConfigurationRowsOfAGroupOrAll) {
    EXPECT_EQ(Le(dm.CsConfiguracoes(1), {"NOME", "VALOR", "CONTROLE"}),
              (QStringList{"SALDO CREDOR INICIAL ICMS|500.00|1", "SALDO INICIAL DO CAIXA|0|1"}));
    EXPECT_EQ(Le(dm.CsConfiguracoes(-1), {"NOME"}),
              (QStringList{"OUTRA", "SALDO CREDOR INICIAL ICMS", "SALDO INICIAL DO CAIXA"}));
    EXPECT_TRUE(Le(dm.CsConfiguracoes(7), {"NOME"}).isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
