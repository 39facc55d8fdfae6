// The entry notes that the stock views, the assessment's credits, the
// indication grid and the cash book leave out, and those of another year
// they count, on a new audit database whose routes are the shipped ones of
// the home state and whose entry dates come from the program's own dating
// steps. Each computation's figure plus the notes it leaves out less those
// it counts from outside must give the items of the year's notes, read apart.
//
// The year is 2023; the establishment stands in the home state. Notes
// (sender, emission, the entry date the dating gives), items (product,
// units, value, admitted credit):
//   1 SP 10/03/2023 -> 12/03 (60 h): 1, 10 un, 100,00, 7,00      counted
//   2 AC 15/05/2023 -> none (no route from AC): 1, 5 un, 50,00, 3,50 and
//       2, 2 un, 20,00, 1,40                                       left out
//   3 SP 30/12/2023 -> 01/01/2024: 2, 3 un, 30,00, 2,10           left out
//   4 XP (a state typed wrong) 01/06/2023 -> none: 1, 1 un, 12,34, 0,86
//                                                                  left out
//   5 home state 20/07/2023 -> 21/07 (24 h): 2, 4 un, 40,00, 2,80  counted,
//       but no part of the indication grid (home state)
//   6 SP 10/02/2022 -> 12/02/2022: 1, 7 un, 70,00, 4,90           another
//       year: neither counted nor left out
//   7 SP 30/12/2022 -> 01/01/2023: 1, 6 un, 60,00, 4,20           another
//       year, counted from outside
// The year's notes (1 to 5) hold 25 un, 252,34 and 17,66 of credit; those
// from other states (1 to 4) 212,34.

#include "AuditoriaTeste.h"

#include "common/IniAplicacao.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/query/NotasDeixadas.h"
#include "reports/RelatorioNotasDeixadas.h"
#include "seed/SementesTabelasApl.h"

namespace {

class NotasDeixadasTest : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        anterior = servico.Estab;
        exercAnterior = servico.Exerc;
        sede = SiglaEstadoSede();
        servico.Estab.CODIGO = QStringLiteral("1");
        servico.Estab.UF = sede;
        servico.Estab.MUNICIPIO = QStringLiteral("PORTO VALDERIM");
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2023");
        servico.Exerc.DATAFIM = QStringLiteral("31/12/2023");
        // The shipped routes into the home state.
        for (const SementesTabelasApl::DistanciaUf& d : SementesTabelasApl::Distancias(sede))
            Sql(QStringLiteral("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) "
                               "VALUES ('%1', '%2', 1, %3)")
                    .arg(d.siglaOrigem, sede)
                    .arg(d.qteHoras));
        const QString remetentes[] = {QStringLiteral("1, 'SP', 'SAO PAULO'"), QStringLiteral("2, 'AC', 'RIO BRANCO'"),
                                      QStringLiteral("3, 'XP', 'CAMPINAS'"), QStringLiteral("4, '%1', 'ARAMARE'").arg(sede)};
        for (const QString& r : remetentes)
            Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, END_UF, END_MUNICIPIO, INSCRICAO) VALUES (%1, 0)")
                    .arg(r));
        Sql("UPDATE AUD_04_EMIT_DESTIN SET NOME = 'REMETENTE ' || CODIGO, CNPJ = '1000' || CODIGO, INSCRICAO = CODIGO");
        const char* notas[] = {"1, 1, '2023-03-10'", "2, 2, '2023-05-15'", "3, 1, '2023-12-30'",
                               "4, 3, '2023-06-01'", "5, 4, '2023-07-20'", "6, 1, '2022-02-10'",
                               "7, 1, '2022-12-30'"};
        for (const char* n : notas)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAEMISSAO, CODIGOESTAB) "
                               "VALUES (%1, 1)")
                    .arg(QLatin1String(n)));
        Sql("UPDATE AUD_ENT000_NOTAS SET NUMERO = 500 + CODIGO, CHAVE_NFE = '2923' || CODIGO");
        const char* itens[] = {"1, 1, 1, 10, 100, 7",   "2, 2, 1, 5, 50, 3.50", "3, 2, 2, 2, 20, 1.40",
                               "4, 3, 2, 3, 30, 2.10",  "5, 4, 1, 1, 12.34, 0.86", "6, 5, 2, 4, 40, 2.80",
                               "7, 6, 1, 7, 70, 4.90",  "8, 7, 1, 6, 60, 4.20"};
        for (const char* i : itens)
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, "
                               "VLRCRED_ADMITIDO, CFOP, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (%1, '2102', 0, 0)")
                    .arg(QLatin1String(i)));
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (1, 'CAFE', 'KG')");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (2, 'ACUCAR', 'KG')");
        // The program's own dating: distances, their codes, the dates.
        dm.MontaDistancias(nullptr);
        dm.AtribuiCodDistNotasEnt(nullptr);
        dm.AtribuiDataEntConfirm(nullptr);
        aud.DefaultTransaction().CommitRetaining();
    }
    void TearDown() override {
        servico.Estab = anterior;
        servico.Exerc = exercAnterior;
        Auditoria::TearDown();
    }

    // The exact sum of a column over the rows (those whose column tipo, when
    // given, holds that text), in cents.
    qint64 Soma(ui::DataSource* ds, const QString& coluna, const QString& tipo = QString(),
                const QString& valorTipo = QString(), int escala = -2) {
        qint64 s = 0;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            if (!tipo.isEmpty() && q.FieldByName(tipo).AsString().trimmed() != valorTipo) continue;
            const fb::Field f = q.FieldByName(coluna);
            if (!f.IsNull()) s += f.AsDecimal().rescaled(escala).value;
        }
        dm.FechaQueryGenerico(ds);
        return s;
    }
    // The year's items read apart: the sum of a column over the items of the
    // notes emitted in 2023 (only those from other states when asked).
    qint64 TotalDoAno(const char* coluna, bool outrosEstados = false, int escala = -2) {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.SQL() << QStringLiteral("SELECT SUM(I.%1) S FROM AUD_ENT001_ITENS I JOIN AUD_ENT000_NOTAS N ON N.CODIGO = "
                                  "I.CODIGONOTA JOIN AUD_04_EMIT_DESTIN E ON E.CODIGO = N.REMETENTE "
                                  "WHERE EXTRACT(YEAR FROM N.DATAEMISSAO) = 2023")
                           .arg(QLatin1String(coluna));
        if (outrosEstados) q.SQL() << QStringLiteral("AND E.END_UF <> '%1'").arg(sede);
        q.Open();
        return q.FieldByName(QStringLiteral("S")).AsDecimal().rescaled(escala).value;
    }
    // Each note as "code|reason|value".
    static QStringList Notas(const std::vector<NotaDeixada>& notas) {
        QStringList r;
        for (const NotaDeixada& n : notas)
            r << n.codigoNota + QLatin1Char('|') + n.motivo + QLatin1Char('|') + QString::number(n.valor.rescaled(-2).value);
        return r;
    }
    static QStringList Notas(const NotasDeixadas& d) { return Notas(d.notas); }
    // The notes of another year counted, likewise.
    static QStringList DeFora(const NotasDeixadas& d) { return Notas(d.deFora); }

    TInfEstab anterior;
    TInfExerc exercAnterior;
    QString sede;
};

TEST_F(NotasDeixadasTest, TheDatingLeavesTheNotesWithoutARouteWithoutADate) {
    fb::Query q(aud, &aud.DefaultTransaction());
    q.SQL() << "SELECT CODIGO, DATAENT_CONFIRM FROM AUD_ENT000_NOTAS ORDER BY CODIGO";
    QStringList datas;
    for (q.Open(); !q.Eof(); q.Next()) datas << q.FieldByName("CODIGO").AsString() + "|" + q.FieldByName("DATAENT_CONFIRM").AsString();
    EXPECT_EQ(datas, (QStringList{"1|12/03/2023", "2|", "3|01/01/2024", "4|", "5|21/07/2023", "6|12/02/2022",
                                  "7|01/01/2023"}));
}

TEST_F(NotasDeixadasTest, EveryStockViewNamesTheNotesItLeavesOutAndTheyMakeUpTheYear) {
    const QString ini = QStringLiteral("01/01/2023"), fim = QStringLiteral("31/12/2023");
    const QString rota = QStringLiteral("sem rota do estado %1 para o estado sede (") + sede + QLatin1Char(')');
    const QStringList esperadas{QStringLiteral("2|") + rota.arg("AC") + QStringLiteral("|7000"),
                                QStringLiteral("4|") + rota.arg("XP") + QStringLiteral("|1234"),
                                QStringLiteral("3|entrada após o fim do período|3000")};
    const qint64 total = TotalDoAno("VALORPRODUTO");
    const qint64 unidades = TotalDoAno("QUANTIDADE", false, -6);
    ASSERT_EQ(total, 25234);
    const struct {
        const char* vista;
        VistaEstoque v;
        std::function<ui::DataSource*()> figura;
        QString coluna, tipo, valorTipo, qte;
    } casos[] = {
        {"survey by item", VistaEstoque::Itens,
         [&] { return dm.AudEstoqueTotaisItens(true, ini, fim, 0, 1, ""); }, "VLR_ENTRADAS", "", "", "QTE_ENTRADAS"},
        {"survey by category", VistaEstoque::Curtos,
         [&] { return dm.AudEstoqueTotaisCategorias(ini, fim, 0, ""); }, "VLR_ENTRADAS", "", "", "QTE_ENTRADAS"},
        {"survey by sub-subgroup", VistaEstoque::SubSubGrupos,
         [&] { return dm.AudEstqTotSubSubGrupos(ini, fim, 0, ""); }, "VLR_ENT", "", "", "QTE_ENT"},
        {"lines of every sub-subgroup", VistaEstoque::LinhasSubSub,
         [&] { return dm.AudEstqTotSubSubGrupos_Det_2(ini, fim, 0, ""); }, "VLR_ENT", "TIPOMOV", "ENTRADAS", "QTE_ENT"},
        {"movement of every product", VistaEstoque::Movimento,
         [&] { return dm.AudEstoqueMovProdPeriodo("", ini, fim, ""); }, "VLR_ENTRADAS", "TIPOMOV", "ENTRADAS",
         "QTE_ENTRADAS"},
    };
    for (const auto& c : casos) {
        const QString todos = c.v == VistaEstoque::LinhasSubSub ? QStringLiteral("#*+") : QString();
        const NotasDeixadas d = NotasForaEstoque(dm, c.v, ini, fim, 1, todos);
        EXPECT_EQ(Notas(d), esperadas) << c.vista;
        EXPECT_EQ(DeFora(d), QStringList{"7|emitida antes do início do período|6000"}) << c.vista;
        EXPECT_EQ(Soma(c.figura(), c.coluna, c.tipo, c.valorTipo) + d.valor.value - d.valorDeFora.value, total) << c.vista;
        EXPECT_EQ(Soma(c.figura(), c.qte, c.tipo, c.valorTipo, -6) + d.quantidade.value - d.quantidadeDeFora.value,
                  unidades)
            << c.vista;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(NotasDeixadasTest, AViewOfOneProductOrOfAShorterWindowNamesOnlyItsOwnNotes) {
    // Product 2 only: the AC note's second item and the note that entered
    // after the year.
    EXPECT_EQ(Notas(NotasForaEstoque(dm, VistaEstoque::Movimento, "01/01/2023", "31/12/2023", 1, "2")),
              (QStringList{"2|sem rota do estado AC para o estado sede (" + sede + ")|2000",
                           "3|entrada após o fim do período|3000"}));
    // The first half: the notes emitted in it that it does not count.
    EXPECT_EQ(Notas(NotasForaEstoque(dm, VistaEstoque::Curtos, "01/01/2023", "30/06/2023")),
              (QStringList{"2|sem rota do estado AC para o estado sede (" + sede + ")|7000",
                           "4|sem rota do estado XP para o estado sede (" + sede + ")|1234"}));
    // A survey by item from July with the opening of the exercise counts the
    // entries from January: the same notes as the whole year's.
    EXPECT_EQ(NotasForaEstoque(dm, VistaEstoque::Itens, "01/07/2023", "31/12/2023", 0).Quantidade(), 3);
    EXPECT_EQ(NotasForaEstoque(dm, VistaEstoque::Itens, "01/07/2023", "31/12/2023", 1).Quantidade(), 1);
}

TEST_F(NotasDeixadasTest, TheAssessmentNamesTheNotesNoMonthOfTheExerciseCredits) {
    qint64 creditos = 0;
    for (int mes = 1; mes <= 12; ++mes)
        creditos += Soma(dm.AudApuracaoIcmsEntradas("2023", QString::number(mes), "1", ""), "CREDITO_ADMITIDO");
    EXPECT_EQ(creditos, 1400);
    const NotasDeixadas d = NotasForaApuracaoIcms(dm, "1");
    EXPECT_EQ(Notas(d), (QStringList{"2|sem rota do estado AC para o estado sede (" + sede + ")|490",
                                     "4|sem rota do estado XP para o estado sede (" + sede + ")|86",
                                     "3|entrada após o fim do exercício|210"}));
    EXPECT_EQ(DeFora(d), QStringList{"7|emitida antes do início do exercício|420"});
    EXPECT_EQ(creditos + d.valor.value - d.valorDeFora.value, TotalDoAno("VLRCRED_ADMITIDO"));
    EXPECT_EQ(d.notas[0].numero, "502");
    EXPECT_EQ(d.notas[0].chave, "29232");
    EXPECT_EQ(d.notas[0].remetente, "REMETENTE 2");
    EXPECT_EQ(d.notas[0].uf, "AC");
    EXPECT_EQ(d.notas[0].itens, 2);
    // Another establishment has none of them.
    EXPECT_TRUE(NotasForaApuracaoIcms(dm, "2").Vazia());
}

TEST_F(NotasDeixadasTest, TheIndicationGridNamesTheNotesFromOtherStatesItLeavesOut) {
    const qint64 grade = Soma(dm.NovaGradeIndicaAntec(0, false, "2023", "", TInfFiltro(), ""), "VALORPRODUTO");
    EXPECT_EQ(grade, 16000);
    const NotasDeixadas d = NotasForaIndicaAntec(dm, 0, "2023", "", TInfFiltro());
    EXPECT_EQ(Notas(d), (QStringList{"2|sem rota do estado AC para o estado sede (" + sede + ")|7000",
                                     "4|sem rota do estado XP para o estado sede (" + sede + ")|1234",
                                     "3|entrada após o fim do período|3000"}));
    EXPECT_EQ(DeFora(d), QStringList{"7|emitida antes do início do período|6000"});
    EXPECT_EQ(grade + d.valor.value - d.valorDeFora.value, TotalDoAno("VALORPRODUTO", true));
    // Without a year the grid counts every dated and undated item.
    EXPECT_TRUE(NotasForaIndicaAntec(dm, 0, "", "", TInfFiltro()).SemNotas());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(NotasDeixadasTest, TheGridsListReadsWhateverTableItsFilterNames) {
    // The product (B), its taxation row (C, none here), the item's MVA row
    // (D), the taxation's (E, through C) and the note's route.
    const QString rota = QStringLiteral("|sem rota do estado %1 para o estado sede (") + sede + QLatin1Char(')');
    const QStringList todas{QStringLiteral("2") + rota.arg("AC") + QStringLiteral("|7000"),
                            QStringLiteral("4") + rota.arg("XP") + QStringLiteral("|1234"),
                            QStringLiteral("3|entrada após o fim do período|3000")};
    const struct {
        const char *campo, *operador, *valor;
        QStringList fora;
    } casos[] = {
        {"B.DESCRICAO", "=", "CAFE",
         {QStringLiteral("2") + rota.arg("AC") + QStringLiteral("|5000"), QStringLiteral("4") + rota.arg("XP") + QStringLiteral("|1234")}},
        {"C.NCM", "IS NULL", "0", todas},
        {"D.MVA", "IS NULL", "0", todas},
        {"E.MVA", "IS NULL", "0", todas},
        // The note's route, without a distance on the notes from AC and XP.
        {"A.QTE_HORAS", "IS NOT NULL", "0", {QStringLiteral("3|entrada após o fim do período|3000")}},
    };
    for (const auto& c : casos) {
        TInfFiltro filtro;
        filtro.FiltroUnico(QLatin1String(c.campo), QLatin1String(c.operador), QLatin1String(c.valor));
        try {
            const NotasDeixadas d = NotasForaIndicaAntec(dm, 0, "2023", "", filtro);
            EXPECT_EQ(Notas(d), c.fora) << c.campo;
            EXPECT_EQ(DeFora(d), QStringList{"7|emitida antes do início do período|6000"}) << c.campo;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.campo << ": " << e.what();
        }
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(NotasDeixadasTest, TheGridsListNamesItemsWithoutANoteAndEachNotesCountAndSums) {
    // Two items of a note that is not stored (9,00 and 1,00; 2 and 3 units).
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, CFOP, COD_PROD_TRIB, "
        "EMIT_CNPJ_CPF) VALUES (20, 99, 1, 2, 9, '2102', 0, 0)");
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, CFOP, COD_PROD_TRIB, "
        "EMIT_CNPJ_CPF) VALUES (21, 99, 2, 3, 1, '2102', 0, 0)");
    aud.DefaultTransaction().CommitRetaining();
    const QString rota = QStringLiteral("|sem rota do estado %1 para o estado sede (") + sede + QLatin1Char(')');
    const QStringList esperadas{QStringLiteral("99|ítens sem nota de entrada|1000"),
                                QStringLiteral("2") + rota.arg("AC") + QStringLiteral("|7000"),
                                QStringLiteral("4") + rota.arg("XP") + QStringLiteral("|1234"),
                                QStringLiteral("3|entrada após o fim do período|3000")};
    // Every type and the type of the items not marked (every item here).
    for (int tipo : {0, 6}) {
        const NotasDeixadas d = NotasForaIndicaAntec(dm, tipo, "2023", "", TInfFiltro());
        EXPECT_EQ(Notas(d), esperadas) << tipo;
        ASSERT_EQ(d.notas.size(), 4u) << tipo;
        EXPECT_EQ(d.notas[0].itens, 2) << tipo;
        EXPECT_EQ(d.notas[0].quantidade.rescaled(-6).value, 5000000) << tipo;
        EXPECT_EQ(d.notas[1].itens, 2) << tipo;
        EXPECT_EQ(d.notas[1].quantidade.rescaled(-6).value, 7000000) << tipo;
        EXPECT_EQ(d.quantidade.rescaled(-6).value, 16000000) << tipo;
        EXPECT_EQ(DeFora(d), QStringList{"7|emitida antes do início do período|6000"}) << tipo;
        EXPECT_EQ(d.deFora.at(0).itens, 1) << tipo;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The cash book over the same notes, each paid at its total (its items'
// value): note 4 is not marked for cash, so model 1 does not read it; note 2
// was given an entry date by hand (20/05/2023), which model 1 takes and
// model 2, dating by the route, does not; note 8, of 5,00, has no date at
// all and belongs to every period.
class CaixaNotasDeixadas : public NotasDeixadasTest {
protected:
    void SetUp() override {
        NotasDeixadasTest::SetUp();
        if (HasFatalFailure()) return;
        MontaAudCaixaM1();
        Sql(CmdSqlAudCaixaM1.TextoComando());
        MontaAudCaixaM2();
        Sql(CmdSqlAudCaixaM2.TextoComando());
        Sql("UPDATE AUD_ENT000_NOTAS N SET VLRTOTNOTA = (SELECT SUM(I.VALORPRODUTO) FROM AUD_ENT001_ITENS I "
            "WHERE I.CODIGONOTA = N.CODIGO)");
        Sql("UPDATE AUD_ENT000_NOTAS SET CAIXA = 'N' WHERE CODIGO = 4");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, CODIGOESTAB, VLRTOTNOTA) VALUES (8, 1, 508, 1, 5)");
        Sql("UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = '2023-05-20' WHERE CODIGO = 2");
        aud.DefaultTransaction().CommitRetaining();
    }
    // The entry notes' payments of the model's rows, in cents.
    qint64 Pagamentos(ui::DataSource* ds) { return Soma(ds, "PAGAMENTO", "ORIG_LANC", "2"); }
    // The totals of the notes emitted from ini to fim and of those without
    // a date (model 1: those marked for cash), read apart.
    qint64 NotasEmitidas(int modelo, const char* ini, const char* fim) {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.SQL() << QStringLiteral("SELECT SUM(VLRTOTNOTA) S FROM AUD_ENT000_NOTAS WHERE (DATAEMISSAO BETWEEN '%1' AND '%2' "
                                  "OR (DATAEMISSAO IS NULL AND DATAENT_CONFIRM IS NULL))")
                       .arg(QLatin1String(ini), QLatin1String(fim));
        if (modelo == 1) q.SQL() << "AND (CAIXA IS NULL OR CAIXA <> 'N')";
        q.Open();
        const fb::Field f = q.FieldByName(QStringLiteral("S"));
        return f.IsNull() ? 0 : f.AsDecimal().rescaled(-2).value;
    }
};

TEST_F(CaixaNotasDeixadas, EachModelNamesTheNotesItLeavesOutAndThoseOfOtherPeriodsItCounts) {
    const QString rota = QStringLiteral("sem rota do estado %1 para o estado sede (") + sede + QLatin1Char(')');
    // The undated note, as each model says it.
    const QString semData[] = {"", "8|sem data de emissão nem de entrada|500", "8|sem data de emissão|500"};
    const struct {
        int modelo;
        const char *ano, *mes, *ini, *fim;
        QStringList fora, deFora;
    } casos[] = {
        {1, "2023", "", "2023-01-01", "2023-12-31", {"3|entrada após o fim do período|3000"},
         {"7|emitida antes do início do período|6000"}},
        {2, "2023", "", "2023-01-01", "2023-12-31",
         {QStringLiteral("2|") + rota.arg("AC") + QStringLiteral("|7000"),
          QStringLiteral("4|") + rota.arg("XP") + QStringLiteral("|1234"), "3|entrada após o fim do período|3000"},
         {"7|emitida antes do início do período|6000"}},
        // January counts only the note of December.
        {2, "2023", "1", "2023-01-01", "2023-01-31", {}, {"7|emitida antes do início do período|6000"}},
        {1, "2023", "5", "2023-05-01", "2023-05-31", {}, {}},
        {2, "2023", "5", "2023-05-01", "2023-05-31", {QStringLiteral("2|") + rota.arg("AC") + QStringLiteral("|7000")}, {}},
        {1, "2023", "12", "2023-12-01", "2023-12-31", {"3|entrada após o fim do período|3000"}, {}},
        {2, "2024", "", "2024-01-01", "2024-12-31", {}, {"3|emitida antes do início do período|3000"}},
    };
    for (const auto& c : casos) {
        const std::string caso = std::to_string(c.modelo) + " " + c.ano + "/" + c.mes;
        const NotasDeixadas d = NotasForaCaixa(dm, c.modelo, QLatin1String(c.ano), QLatin1String(c.mes));
        EXPECT_EQ(Notas(d), QStringList{semData[c.modelo]} + c.fora) << caso;
        EXPECT_EQ(DeFora(d), c.deFora) << caso;
        const qint64 figura =
            Pagamentos(c.mes[0] ? (c.modelo == 1 ? dm.AudCsCaixaProcDetMesM1(c.ano, c.mes, "1", "0")
                                                 : dm.AudCsCaixaProcDetMesM2(c.ano, c.mes))
                                : (c.modelo == 1 ? dm.AudCsCaixaProcM1("1", c.ano, "0") : dm.AudCsCaixaProcM2("1", c.ano, "0")));
        EXPECT_EQ(figura + d.valor.value - d.valorDeFora.value, NotasEmitidas(c.modelo, c.ini, c.fim)) << caso;
    }
    // A day: model 2 pays note 1 two days after its emission.
    const NotasDeixadas dia = NotasForaCaixa(dm, 2, QString(), QString(), "12/03/2023");
    EXPECT_EQ(Notas(dia), QStringList{semData[2]});
    EXPECT_EQ(DeFora(dia), QStringList{"1|emitida antes do início do período|10000"});
    EXPECT_EQ(Notas(NotasForaCaixa(dm, 2, QString(), QString(), "10/03/2023")),
              (QStringList{semData[2], "1|entrada após o fim do período|10000"}));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(CaixaNotasDeixadas, ANoteLeftOutShowsTheDateItsModelGivesItAndItsItems) {
    const NotasDeixadas m2 = NotasForaCaixa(dm, 2, "2023");
    ASSERT_EQ(m2.Quantidade(), 4);
    // Note 2 has an entry date typed, but model 2 dates by the route it lacks.
    EXPECT_EQ(m2.notas[1].codigoNota, "2");
    EXPECT_FALSE(m2.notas[1].entrada.isValid());
    EXPECT_EQ(m2.notas[1].itens, 2);
    EXPECT_EQ(m2.notas[1].numero, "502");
    EXPECT_EQ(m2.notas[3].entrada, QDate(2024, 1, 1));
    EXPECT_EQ(m2.notas[0].itens, 0);
    EXPECT_EQ(m2.valor, (fb::Decimal{11734, -2}));
    EXPECT_EQ(m2.valorDeFora, (fb::Decimal{6000, -2}));
    const QString sedeTexto = QStringLiteral("o estado sede (") + sede + QLatin1Char(')');
    EXPECT_EQ(relatorios::ResumoNotasDeixadas(m2),
              QStringLiteral("4 nota(s) de entrada fora deste caixa (valor da nota 117,34): 1 sem data de emissão; "
                             "1 sem rota do estado AC para ") +
                  sedeTexto + QStringLiteral("; 1 sem rota do estado XP para ") + sedeTexto +
                  QStringLiteral("; 1 entrada após o fim do período. 1 nota(s) de entrada de fora do período contada(s) "
                                 "(valor da nota 60,00): 1 emitida antes do início do período"));
    // Without the undated note nothing is left out of January, and the note
    // counted from outside is said all the same.
    Sql("DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO = 8");
    EXPECT_EQ(relatorios::ResumoNotasDeixadas(NotasForaCaixa(dm, 2, "2023", "1")),
              QStringLiteral("Nenhuma nota de entrada ficou fora deste caixa. 1 nota(s) de entrada de fora do período "
                             "contada(s) (valor da nota 60,00): 1 emitida antes do início do período"));
}

TEST_F(CaixaNotasDeixadas, EachNoteComesWithTheItemsItHoldsWhateverThePeriodAndTheModel) {
    // Note 9, of 9,00, from AC (no route) in June, holds no item; items 20
    // and 21 belong to no note and are no note's items.
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, CODIGOESTAB, DATAEMISSAO, VLRTOTNOTA) "
        "VALUES (9, 2, 509, 1, '2023-06-10', 9)");
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, CFOP, COD_PROD_TRIB, "
        "EMIT_CNPJ_CPF) VALUES (20, 99, 1, 1, 1, '2102', 0, 0)");
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, CFOP, COD_PROD_TRIB, "
        "EMIT_CNPJ_CPF) VALUES (21, 99, 1, 1, 1, '2102', 0, 0)");
    aud.DefaultTransaction().CommitRetaining();
    // Each note as "code|items|date the model gives|value|reason".
    auto linhas = [](const std::vector<NotaDeixada>& notas) {
        QStringList r;
        for (const NotaDeixada& n : notas)
            r << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(n.codigoNota)
                     .arg(n.itens)
                     .arg(n.entrada.toString(QStringLiteral("dd/MM/yyyy")))
                     .arg(n.valor.rescaled(-2).value)
                     .arg(n.motivo);
        return r;
    };
    const QString rota = QStringLiteral("|sem rota do estado AC para o estado sede (") + sede + QLatin1Char(')');
    const QString m1SemData = "8|0||500|sem data de emissão nem de entrada", m2SemData = "8|0||500|sem data de emissão";
    const struct {
        int modelo;
        const char *ano, *mes, *dia;
        QStringList fora, deFora;
    } casos[] = {
        {1, "2023", "", "",
         {m1SemData, "9|0||900" + rota, "3|1|01/01/2024|3000|entrada após o fim do período"},
         {"7|1|01/01/2023|6000|emitida antes do início do período"}},
        {2, "2023", "6", "",
         {m2SemData, "4|1||1234|sem rota do estado XP para o estado sede (" + sede + ")", "9|0||900" + rota},
         {}},
        {1, "2023", "5", "", {m1SemData}, {}},
        {2, "2023", "5", "", {m2SemData, "2|2||7000" + rota}, {}},
        {1, "", "", "20/05/2023", {m1SemData}, {"2|2|20/05/2023|7000|emitida antes do início do período"}},
        {2, "", "", "10/03/2023", {m2SemData, "1|1|12/03/2023|10000|entrada após o fim do período"}, {}},
        {1, "2024", "1", "", {m1SemData}, {"3|1|01/01/2024|3000|emitida antes do início do período"}},
    };
    for (const auto& c : casos) {
        const std::string caso = std::to_string(c.modelo) + " " + c.ano + "/" + c.mes + " " + c.dia;
        const NotasDeixadas d =
            NotasForaCaixa(dm, c.modelo, QLatin1String(c.ano), QLatin1String(c.mes), QLatin1String(c.dia));
        EXPECT_EQ(linhas(d.notas), c.fora) << caso;
        EXPECT_EQ(linhas(d.deFora), c.deFora) << caso;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A level reads the items of its own period's notes only: 2022's note 6
// given 300 items more, March 2023's note 1 two more. The index over the
// items' note is the one a prepared audit database has (the audit module's
// tests hold it).
TEST_F(CaixaNotasDeixadas, ALevelReadsTheItemsOfItsOwnPeriodsNotesAndNoOthers) {
    Sql("CREATE INDEX IX_AUD_ENT001_ITENS_NOTA ON AUD_ENT001_ITENS (CODIGONOTA)");
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN WHILE (I < 400) DO BEGIN "
        "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, CFOP, COD_PROD_TRIB, "
        "EMIT_CNPJ_CPF) VALUES (:I, 6, 1, 1, 1, '2102', 0, 0); I = I + 1; END END");
    for (const char* i : {"400", "401"})
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, CFOP, "
                           "COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (%1, 1, 1, 1, 1, '2102', 0, 0)")
                .arg(QLatin1String(i)));
    // The item rows the query module's connection has read so far, as the
    // engine counts them, asked on a connection of its own.
    fb::Query eu(aud, &aud.DefaultTransaction());
    eu.setSql(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    eu.Open();
    const qint64 conexao = eu.Fields(0).AsInt64();
    eu.Close();
    auto itensLidos = [this, conexao] {
        fb::Database outra(aud.params());
        outra.Open();
        fb::Query q(outra, &outra.DefaultTransaction());
        q.setSql(QStringLiteral(
            "SELECT COALESCE( SUM( R.MON$RECORD_IDX_READS + R.MON$RECORD_SEQ_READS ), 0 ) FROM MON$TABLE_STATS T "
            "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID JOIN MON$ATTACHMENTS A "
            "ON A.MON$STAT_ID = T.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = %1 AND T.MON$TABLE_NAME = 'AUD_ENT001_ITENS'")
                     .arg(conexao));
        q.Open();
        const qint64 n = q.Fields(0).AsInt64();
        q.Close();
        outra.DefaultTransaction().Commit();
        outra.Close();
        return n;
    };
    // Model 2's 10 and 12 March: note 1 (3 items) left out of the 10th and
    // counted from outside on the 12th; the undated note 8 has none.
    for (const char* dia : {"10/03/2023", "12/03/2023"}) {
        const qint64 antes = itensLidos();
        const NotasDeixadas d = NotasForaCaixa(dm, 2, QString(), QString(), QLatin1String(dia));
        const qint64 lidos = itensLidos() - antes;
        const std::vector<NotaDeixada>& nota1 = d.notas.size() > 1 ? d.notas : d.deFora;
        ASSERT_FALSE(nota1.empty()) << dia;
        EXPECT_EQ(nota1.back().codigoNota, "1") << dia;
        EXPECT_EQ(nota1.back().itens, 3) << dia;
        EXPECT_LE(lidos, 3) << dia;
    }
    // A year reads its notes' items, not those of 2022's note.
    const qint64 antes = itensLidos();
    NotasForaCaixa(dm, 1, "2023");
    EXPECT_LT(itensLidos() - antes, 100);
}

TEST_F(CaixaNotasDeixadas, AYearOrMonthThatIsNoneAndModelThreeAreRefusedBeforeAnySql) {
    const struct {
        int modelo;
        const char *ano, *mes, *dia, *erro;
    } casos[] = {
        {1, "", "", "", "ano não informado"},
        {2, "2023", "13", "", "mês inválido: 13"},
        {2, "", "", "31/02/2023", "data inválida: 31/02/2023"},
        {3, "2023", "", "", "modelo de caixa sem notas de entrada próprias: 3"},
    };
    for (const auto& c : casos) {
        try {
            NotasForaCaixa(dm, c.modelo, QLatin1String(c.ano), QLatin1String(c.mes), QLatin1String(c.dia));
            ADD_FAILURE() << c.erro;
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.erro))) << e.what();
        }
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST(MotivoNotaDeixada, EachNoteGetsTheFirstCauseThatKeepsItOut) {
    using consulta::deixadas::Leitura;
    const auto periodo = std::make_optional(std::make_pair(QDate(2023, 1, 1), QDate(2023, 12, 31)));
    auto com = [](auto muda) {
        Leitura l;
        l.uf = QStringLiteral("SP");
        l.municipio = QStringLiteral("SAO PAULO");
        l.emissao = QDate(2023, 5, 1);
        muda(l);
        return l;
    };
    const struct {
        Leitura l;
        bool comPeriodo;
        const char* motivo;
    } casos[] = {
        {com([](Leitura& l) { l.temRota = false; l.uf = "AC"; }), true, "sem rota do estado AC para o estado sede (QZ)"},
        // A place abroad needs no route: what is missing comes next.
        {com([](Leitura& l) { l.temRota = false; l.uf = "EX"; l.temCodDista = false; }), true,
         "sem código de distância (sem data de entrada)"},
        {com([](Leitura& l) { l.emissao = QDate(); }), true, "sem data de emissão nem de entrada"},
        // An arrival reckoned from the emission lacks the emission alone.
        {com([](Leitura& l) { l.emissao = QDate(); l.chegadaEstimada = true; }), true, "sem data de emissão"},
        {com([](Leitura& l) { l.temCodDista = false; l.chegadaEstimada = true; }), true,
         "sem código de distância (sem data de entrada)"},
        {com([](Leitura& l) { l.temRemetente = false; l.temRota = false; }), true, "sem remetente (sem data de entrada)"},
        {com([](Leitura& l) { l.uf = " "; l.temRota = false; }), true, "remetente sem UF (sem data de entrada)"},
        {com([](Leitura& l) { l.municipio.clear(); }), true, "remetente sem município (sem data de entrada)"},
        {com([](Leitura& l) { l.temTempoPercurso = false; }), true, "distância sem tempo de percurso (sem data de entrada)"},
        {com([](Leitura&) {}), true, "sem data de entrada confirmada"},
        {com([](Leitura& l) { l.entrada = QDate(2024, 1, 1); }), true, "entrada após o fim do período"},
        {com([](Leitura& l) { l.entrada = QDate(2022, 12, 31); }), true, "entrada antes do início do período"},
        // Without a period the date keeps nothing out: the state does.
        {com([](Leitura& l) { l.uf.clear(); }), false, "remetente sem UF"},
        {com([](Leitura& l) { l.temRemetente = false; }), false, "sem remetente"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(consulta::deixadas::Motivo(c.l, c.comPeriodo ? periodo : std::nullopt, QStringLiteral("período"),
                                             QStringLiteral("o estado sede (QZ)")),
                  QString::fromUtf8(c.motivo))
            << c.motivo;
}

TEST(MotivoNotaDeixada, ANoteCountedFromOutsideIsSaidToBeEmittedBeforeOrAfterThePeriodOrNotAtAll) {
    const auto periodo = std::make_pair(QDate(2023, 1, 1), QDate(2023, 12, 31));
    const struct {
        QDate emissao;
        const char* motivo;
    } casos[] = {
        {QDate(2022, 12, 31), "emitida antes do início do exercício"},
        {QDate(2024, 1, 1), "emitida após o fim do exercício"},
        {QDate(), "sem data de emissão"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(consulta::deixadas::MotivoDeFora(c.emissao, periodo, QStringLiteral("exercício")), QString::fromUtf8(c.motivo))
            << c.motivo;
}

}  // namespace
