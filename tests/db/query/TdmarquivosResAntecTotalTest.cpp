// The monthly total-anticipation summary on a real audit database: the
// month tables worked out by hand in ResAntecTotalTeste.h, both ways of
// treating a negative month, the yearly totals, the list of the documents the
// summary counts, and the agreement of every figure with the lists a month
// drills down to.

#include "ResAntecTotalTeste.h"

#include "records/TBaseOpcRelAnt.h"
#include "calc/anticipation/TCadAtRetFonte.h"
#include "db/query/ResumoAntecComum.h"
#include "common/RotinasConsulta.h"

#include <QDir>
#include <QFile>

#include <map>
#include <set>

namespace {

const QStringList kColunas = {"ANO",       "MES",         "C_ANT_RECOLHER", "ICMS_RETIDO",  "VALOR_PRINC",
                              "VALOR_A_RECOLHER", "A_RECOLHER", "VLR_DEN_EXP", "VLR_AI_NF", "A_RECOLHER_2",
                              "VLR_RED_OUTROS", "A_RECOLHER_3"};

// Establishment 1, negatives floored (first table) and kept (second): the
// months of 2024; December 2023 has only a DAE outside the period years.
const QStringList kMesesPiso = {
    "2024|01|255|15,1|100,25|139,65|139,65|30|10|99,65|40|59,65",
    "2024|02|510|60,4|200|249,6|249,6|20|0|229,6|0|229,6",
    "2024|03|102|0|102|0|0|0|0|0|0|0",
    "2024|04|255|0|60|195|195|0|0|195|0|195",
    "2024|05|0|30|0|-30|0|5|0|-5|0|-5",
    "2024|06|0|0|0|0|0|0|25|-25|0|-25",
};
const QStringList kMesesMantidos = {
    "2024|01|255|15,1|100,25|139,65|139,65|30|10|99,65|40|59,65",
    "2024|02|510|60,4|200|249,6|249,6|20|0|229,6|0|229,6",
    "2024|03|102|0|102|0|0|0|0|0|0|0",
    "2024|04|255|0|60|195|195|0|0|195|0|195",
    "2024|05|0|30|0|-30|-30|5|0|-35|0|-35",
    "2024|06|0|0|0|0|0|0|25|-25|0|-25",
};

}  // namespace

TEST_F(ResumoTotal, MonthsOfTheEstablishmentFollowOneRuleWithTheFloorOnlyWhenNegativesAreNotKept) {
    EXPECT_EQ(Le(dm.AntecTotalResumo("123", "1", "", false), kColunas), kMesesPiso);
    EXPECT_EQ(Le(dm.AntecTotalResumo("123", "1", "", true), kColunas), kMesesMantidos);
    // Interest, surcharge and fine beside the principal; screen lines count in the total paid.
    EXPECT_EQ(Le(dm.AntecTotalResumo("123", "1", "2024", false), {"MES", "JUROS", "ACRES_MORATORIOS", "MULTA", "VALOR_TOTAL_RECOLHIDO"}),
              (QStringList{"01|5,5|2|1|108,75", "02|0|0|0|200", "03|0|0|0|102", "04|0|0|0|60", "05|0|0|0|0",
                           "06|0|0|0|0"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ResumoTotal, TwoEstablishmentsInOneDatabaseNeverMix) {
    Estabelecimento2();
    EXPECT_EQ(Le(dm.AntecTotalResumo("456", "2", "", false), kColunas),
              (QStringList{"2024|01|255|25,1|33|196,9|196,9|8|0|188,9|6|182,9",
                           "2024|02|0|0|0|0|0|4|0|-4|0|-4",
                           "2024|03|0|0|9|-9|0|0|0|0|0|0",
                           "2024|04|0|0|22|-22|0|0|0|0|0|0",
                           "2024|05|0|30|0|-30|0|0|0|0|0|0"}));
}

// The retention register has no establishment: its rows (15.10 in January
// and 30.00 in May, kind A1) are the company's and are deducted once, from
// the establishment the current service names; any other establishment is
// told where they went.
TEST_F(ResumoTotal, TheCompanysRetentionsAreDeductedOnceFromTheServicesEstablishment) {
    struct Caso {
        const char* servicoEstab;
        QStringList estab1, estab2;  // ANO|MES|ICMS_RETIDO
        const char* nota1;
        const char* nota2;
    };
    const Caso casos[] = {
        // Establishment 2 keeps only its item's own 10.00, and has no May.
        {"1",
         {"2024|01|15,1", "2024|02|60,4", "2024|03|0", "2024|04|0", "2024|05|30", "2024|06|0"},
         {"2024|01|10", "2024|02|0", "2024|03|0", "2024|04|0"},
         "",
         "retenções da empresa abatidas no estabelecimento 1"},
        {"2",
         {"2024|01|0", "2024|02|60,4", "2024|03|0", "2024|04|0", "2024|05|0", "2024|06|0"},
         {"2024|01|25,1", "2024|02|0", "2024|03|0", "2024|04|0", "2024|05|30"},
         "retenções da empresa abatidas no estabelecimento 2",
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.servicoEstab);
        servico.Estab.CODIGO = QLatin1String(c.servicoEstab);
        EXPECT_EQ(Le(dm.AntecTotalResumo("123", "1", "", true), {"ANO", "MES", "ICMS_RETIDO"}), c.estab1);
        EXPECT_EQ(Le(dm.AntecTotalResumo("456", "2", "", true), {"ANO", "MES", "ICMS_RETIDO"}), c.estab2);
        EXPECT_EQ(dm.NotaRetencoesEmpresa("1"), QString::fromUtf8(c.nota1));
        EXPECT_EQ(dm.NotaRetencoesEmpresa("2"), QString::fromUtf8(c.nota2));
    }
    // Without a deducting row there is nothing to say.
    Sql("DELETE FROM AUD130_CAD_AT_RET WHERE TIPO_RET = 'A1'");
    EXPECT_EQ(dm.NotaRetencoesEmpresa("2"), QString());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ResumoTotal, YearChoiceAndTheVariantsAgreeMonthByMonth) {
    struct C {
        const char* ano;
        int linhas;
    };
    // "0" is every year, as is an empty year; 2023 has no month inside the period years.
    for (const C& c : {C{"", 6}, C{"0", 6}, C{"2024", 6}, C{"2023", 0}}) {
        SCOPED_TRACE(c.ano);
        EXPECT_EQ(Le(dm.AntecTotalResumo("123", "1", c.ano, false), {"ANO"}).size(), c.linhas);
    }
    // The second variant: the same months under its own names, plus the
    // DAE of 2023 (documents of every year), cut back to the period years by
    // the report's operation.
    for (bool mantem : {false, true}) {
        SCOPED_TRACE(mantem);
        QStringList lista;
        dm.CmdSqlResumoAntTotal(lista, "1", "", mantem);
        ui::DataSource* ds = dm.PegaQueryGenericoVazio();
        ds->DataSet()->SQL() = lista;
        ds->DataSet()->Open();
        QStringList esperado = mantem ? kMesesMantidos : kMesesPiso;
        esperado.prepend(mantem ? "2023|12|0|0|40|-40|-40|0|0|-40|0|-40" : "2023|12|0|0|40|-40|0|0|0|0|0|0");
        QStringList nomes = kColunas;
        nomes.replace(2, "ANTOT_CALCULADA");
        nomes.replace(6, "A_RECOLHER_COMP");
        QStringList lidas = Le(ds, nomes);
        lidas.sort();
        EXPECT_EQ(lidas, esperado);

        TOpcRelAntTotal opcoes;
        opcoes.CodEstab = "1";
        opcoes.MantemNegativos = mantem ? 1 : 0;
        EXPECT_EQ(Le(dm.AntecTotalResumo_2(opcoes), nomes), mantem ? kMesesMantidos : kMesesPiso);

        // A year is the sum of its months, for the period's years only, as
        // the partial totals beside them: the DAE of 2023 makes no row.
        EXPECT_EQ(Le(dm.ResumoAnualAntecTotal("1", "", mantem), {"ANO", "A_RECOLHER_ANO"}),
                  mantem ? QStringList{"2024|424,25"} : QStringList{"2024|454,25"});
    }
    EXPECT_EQ(Le(dm.ResumoAnualAntecTotal("1", "2024", false), {"ANO", "A_RECOLHER_ANO"}), QStringList{"2024|454,25"});
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ResumoTotal, DocumentListMarksAndCountsOnlyWhatTheSummaryCounts) {
    struct C {
        const char* ano, *mes;
        QStringList linhas;  // TIPO_ORIG|CODIGO|CODRECEITA|MES_COMPET|CONTADO
    };
    const C casos[] = {
        // Every period year: the register DAEs of 2024 only, establishment 1 only.
        {"", "",
         {"1|1|1145|01|1", "1|2|1145|01|0", "1|3|2183|2|1", "1|7|1145|03|0", "3|1|1187|03|1", "2|1||04|1",
          "4|1||4|1"}},
        {"0", "", {"1|1|1145|01|1", "1|2|1145|01|0", "1|3|2183|2|1", "1|7|1145|03|0", "3|1|1187|03|1", "2|1||04|1", "4|1||4|1"}},
        // "2" and "02" are the same month; a competence "2024/2" is February.
        {"2024", "2", {"1|3|2183|2|1"}},
        {"2024", "02", {"1|3|2183|2|1"}},
        {"2024", "4", {"2|1||04|1", "4|1||4|1"}},
        // Listed, but outside the period years the summary does not count it.
        {"2023", "", {"1|6|1145|12|0"}},
        {"2024", "5", {}},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + "/" + c.mes);
        QStringList l = Le(dm.DaesAntecTotalMes(c.ano, c.mes, ""), {"TIPO_ORIG", "CODIGO", "CODRECEITA", "MES_COMPET", "CONTADO"});
        QStringList e = c.linhas;
        l.sort();
        e.sort();
        EXPECT_EQ(l, e);
    }
    ui::DataSource* ds = dm.DaesAntecTotalMes("2024", "1", "VALOR_PRINC DESC");
    EXPECT_EQ(Le(ds, {"ORIGEM", "INSCRICAO", "RECEITA", "VALOR_PRINC", "JUROS", "TOTAL"}),
              (QStringList{"MENU CADASTROS/DAE|123||100,25|5,5|0", "MENU CADASTROS/DAE|123||50|0|0"}));
    EXPECT_TRUE(QFile::exists(QDir(consulta::PastaDe(consulta::Pasta::TextosSql)).filePath("DaesAntecTOTALMes.txt")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ResumoTotal, EveryFigureOfAMonthIsTheSumOfItsDrillDowns) {
    for (int estab : {1, 2}) {
        if (estab == 2) Estabelecimento2();
        const QString insc = servico.Estab.INSCRICAOESTADUAL;
        ui::DataSource* ds = dm.AntecTotalResumo(insc, servico.Estab.CODIGO, "2024", true);
        const QStringList meses = Le(ds, {"MES", "C_ANT_RECOLHER", "VALOR_PRINC", "VLR_DEN_EXP", "VLR_AI_NF"});
        ASSERT_FALSE(meses.isEmpty());
        for (const QString& linha : meses) {
            const QStringList v = linha.split('|');
            const QString mes = v[0];
            SCOPED_TRACE(QString("estab %1 mes %2").arg(estab).arg(mes).toStdString());
            EXPECT_EQ(Soma(dm.AuditCsAntecipTribTotal("2024", mes, ""), "C_ANT_RECOLHER"), Centavos(v[1]));
            EXPECT_EQ(Soma(dm.DaesAntecTotalMes("2024", mes, ""), "VALOR_PRINC", "CONTADO"), Centavos(v[2]));
            EXPECT_EQ(Soma(dm.CsATot_DenunExpAnoMes("2024", QString::number(mes.toInt()), ""), "VLR_DEBITO"), Centavos(v[3]));
            EXPECT_EQ(Soma(dm.CsATot_AutosNotifAnoMes("2024", QString::number(mes.toInt()), ""), "VLR_DEBITO"),
                      Centavos(v[4]));
        }
    }
}

TEST_F(ResumoTotal, MissingSettingsAreNamedBeforeAnySqlAndSharedCodesWarned) {
    // A code in both lists counts in both summaries: the user is told.
    Geralbrevanton::ReceitasAntecParcial = "2175, 1145";
    Le(dm.AntecTotalResumo("123", "1", "", false), {"ANO"});
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().contains("1145")) << dialogos.messages().first();
    Geralbrevanton::ReceitasAntecParcial = "2175";
    dialogos.clear();
    Le(dm.AntecTotalResumo("123", "1", "", false), {"ANO"});
    EXPECT_TRUE(dialogos.messages().isEmpty());

    struct C {
        const char* receitas, *anos;
        const char* trecho;
    };
    const C casos[] = {
        {" , ", "2024", "nenhum código de receita definido para antecipações total"},
        {"1145", "", "nenhum ano de exercício definido para o estabelecimento"},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.trecho);
        Geralbrevanton::ReceitasAntecTotal = c.receitas;
        servico.PeriodoAnos = c.anos;
        const QString sqlFile = QDir(consulta::PastaDe(consulta::Pasta::TextosSql)).filePath("AntTotalResumoSQL.txt");
        QFile::remove(sqlFile);
        relatos.clear();
        const QString erro = Erro([&] { dm.AntecTotalResumo("123", "1", "", false); });
        EXPECT_TRUE(erro.startsWith("ERRO Tdmarquivos::AntecTotalResumo \nERRO ROTINA Tdmarquivos::AntecTotalResumo:")) << erro;
        EXPECT_TRUE(erro.contains(c.trecho)) << erro;
        ASSERT_EQ(relatos.size(), 1u);
        EXPECT_TRUE(relatos[0].linhas.isEmpty());  // nothing of the statement was written
        EXPECT_TRUE(Erro([&] { dm.AntecTotalResumo_2(TOpcRelAntTotal()); }).contains(c.trecho));
        EXPECT_TRUE(Erro([&] { dm.DaesAntecTotalMes("", "", ""); }).contains(c.trecho));
    }
    Geralbrevanton::ReceitasAntecTotal = "";
    const QString erro = Erro([&] { dm.ResumoAnualAntecTotal("1", "", true); });
    EXPECT_TRUE(erro.startsWith("ERRO Tdmarquivos::ResumoAnualAntecTotal\nERRO ROTINA Tdmarquivos::CmdSqlResumoAntTotal:\n "
                                "nenhum código de receita definido para antecipações total\n Vá na tela de auditoria"))
        << erro;
    QStringList lista{"velha"};
    EXPECT_TRUE(Erro([&] { dm.CmdSqlResumoAntTotal(lista, "1", "", false); }).startsWith("ERRO ROTINA Tdmarquivos::CmdSqlResumoAntTotal:"));
    EXPECT_TRUE(lista.isEmpty());
    // Values that are not digits never reach the statement.
    Geralbrevanton::ReceitasAntecTotal = "1145";
    EXPECT_NE(Erro([&] { dm.AntecTotalResumo("123", "1 OR 1=1", "", false); }), "<nada lançado>");
    EXPECT_NE(Erro([&] { dm.DaesAntecTotalMes("2024", "1;", ""); }), "<nada lançado>");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ResumoTotal, RetentionRecordReadsTheRowItIsOnAndNullsAsEmpty) {
    Sql("INSERT INTO AUD130_CAD_AT_RET (CODIGO, DESCRICAO, ANO, MES, VALOR, TIPO_RET, CONTROLE) "
        "VALUES (9, 'RETIDO SP', 2024, 12, 1234.56, 'Q1', 7)");
    ui::DataSource* ds = dm.CadAtRetNaFonte("CODIGO DESC");
    TCadAtRetFonte r;
    EXPECT_TRUE(r.CarregaDoDataSet(*ds->DataSet()));
    EXPECT_EQ(r.Codigo, 9);
    EXPECT_EQ(r.Descricao, "RETIDO SP");
    EXPECT_EQ((std::pair{r.Ano, r.Mes}), (std::pair{2024, 12}));
    EXPECT_EQ(r.Valor.rescaled(-2).value, 123456);
    EXPECT_EQ(r.TipoRet, "Q1");
    EXPECT_EQ(r.Controle, 7);
    ds->DataSet()->Next();  // row 5: no control number
    EXPECT_TRUE(r.CarregaDoDataSet(*ds->DataSet()));
    EXPECT_EQ(r.Codigo, 5);
    EXPECT_EQ(r.Controle, 0);
    EXPECT_EQ(r.Valor.rescaled(-2).value, 3000);
    const TCadAtRetFonte copia = r;
    r.Limpa();
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Codigo, 0);
    EXPECT_TRUE(r.TipoRet.isEmpty());
    EXPECT_EQ(copia.TipoRet, "A1");
    dm.FechaQueryGenerico(ds);

    // A dataset without the columns leaves the record as it was.
    ui::DataSource* outro = dm.CadATOutrosAbat("", "");
    TCadAtRetFonte s = copia;
    EXPECT_ANY_THROW(s.CarregaDoDataSet(*outro->DataSet()));
    EXPECT_EQ(s.Codigo, 5);
    dm.FechaQueryGenerico(outro);
}
