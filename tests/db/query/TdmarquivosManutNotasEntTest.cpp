// Checks and maintenance of the entry notes on a real audit database that
// also holds the NF-e store: duplicated notes, the deletion of every entry
// note with its subordinate tables as one unit, and the senders from other
// states against their substitute registration.

#include "AuditoriaTeste.h"

#include "common/RotinasConsulta.h"

#include <QFile>

namespace {

// Runs the entry-note routines of dm on a real database and compares what they leave or list with
// expected text. The table array drives the deletion tests: UmaLinha puts one row in each table,
// Estado reads rows and generators back, and EstadoCom builds the list Estado should give, in the
// same order. Answers must be queued in dialogos before a routine that asks questions is called.
// The other tests insert their own few notes and read results through Le.
const char* const kTabelasEntrada[] = {
    "AUD_ENT000_NOTAS",     "AUD_ENT001_ITENS",     "AUD_ENT002_ITENS_2",   "AUD_ENT003_PGTOS",
    "AUD_ENT004_PARCEL",    "AUD_ENT005_PARCEL_PG", "AUD_ENT006_PARCEL_AC", "AUD_ENT007_PARCEL_DS",
    "AUD_ENT008_PARCEL_FP", "AUD_ENT010_FATDADOS",  "AUD_ENT011_FATDOCTOS", "AUD_ENT012_FATDP",
    "AUD_ENT013_FATDP_PG",  "AUD_ENT014_FATDP_AC",  "AUD_ENT015_FATDP_DS",  "AUD_ENT016_FATDP_FP"};

class ManutNotasEnt : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        // The same tests on an audit file that also holds the NF-e store.
        PassaAuditoriaComXml();
    }
    QString Valor(const QString& sql) {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.SQL() << sql;
        q.Open();
        return q.Fields(0).AsString();
    }
    // One row in the table, every required column filled with 1 (dates with
    // a day), and its generator at 5.
    void UmaLinha(const QString& tabela) {
        fb::Query q(aud, &aud.DefaultTransaction());
        // A column can be NOT NULL by itself or through its domain, so both flags are looked at;
        // with only one, a required column could be missed and the INSERT below refused. TRIM
        // removes the blanks that pad names in the system tables.
        q.SQL() << QStringLiteral("SELECT TRIM( RF.RDB$FIELD_NAME ), F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS RF "
                                  "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                  "WHERE RF.RDB$RELATION_NAME = '%1' AND COALESCE( RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0 ) = 1")
                       .arg(tabela);
        QStringList colunas, valores;
        for (q.Open(); !q.Eof(); q.Next()) {
            colunas << q.Fields(0).AsString();
            // Type 12 is Firebird's DATE, which cannot be made from '1'. Elsewhere a quoted 1
            // serves text and numeric columns alike, as Firebird converts the literal.
            valores << (q.Fields(1).AsInteger() == 12 ? QStringLiteral("'2024-01-01'") : QStringLiteral("'1'"));
        }
        q.Close();
        // Needs at least one required column: with none, both lists would be empty and the
        // statement invalid.
        Sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(','))));
        // AUD_ENT002_ITENS_2 is handled as having no generator. Estado and EstadoCom make the same
        // exception, and the three must agree.
        if (tabela != QLatin1String("AUD_ENT002_ITENS_2")) Sql(QStringLiteral("SET GENERATOR GEN_%1 TO 5").arg(tabela));
    }
    // Rows of each table and, where it has one, its generator.
    QStringList Estado() {
        QStringList r;
        for (const char* t : kTabelasEntrada) {
            const QString tabela = QLatin1String(t);
            QString linha = tabela + QLatin1Char(' ') + Valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
            // GEN_ID with a step of 0 reads the generator without moving it, so taking the state
            // does not change it.
            if (tabela != QLatin1String("AUD_ENT002_ITENS_2"))
                linha += QLatin1Char(' ') + Valor(QStringLiteral("SELECT GEN_ID( GEN_%1, 0 ) FROM RDB$DATABASE").arg(tabela));
            r << linha;
        }
        return r;
    }
    // With "1" and "5" the first line is "AUD_ENT000_NOTAS 1 5", while the table without generator
    // gives "AUD_ENT002_ITENS_2 1".
    static QStringList EstadoCom(const char* linhas, const char* gerador) {
        QStringList r;
        for (const char* t : kTabelasEntrada) {
            QString linha = QLatin1String(t) + QLatin1Char(' ') + QLatin1String(linhas);
            if (QLatin1String(t) != QLatin1String("AUD_ENT002_ITENS_2")) linha += QLatin1Char(' ') + QLatin1String(gerador);
            r << linha;
        }
        return r;
    }
};

// Notes 1 and 2 form a pair although their CODIGOESTAB differs. Notes 3 and 4 have a null SERIE
// and still group together. Note 5 differs from the first pair in its series, so it stays out.
TEST_F(ManutNotasEnt, DuplicatedNotesShareSenderModelSeriesAndNumber) {
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, MODELO, SERIE, NUMERO) VALUES (1, 1, 10, 55, '1', 5)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, MODELO, SERIE, NUMERO) VALUES (2, 2, 10, 55, '1', 5)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, MODELO, NUMERO) VALUES (3, 1, 10, 55, 6)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, MODELO, NUMERO) VALUES (4, 1, 10, 55, 6)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, MODELO, SERIE, NUMERO) VALUES (5, 1, 10, 55, '2', 5)");
    QStringList duplicadas = Le(dm.NotasEntDuplicadas(), {"REMETENTE", "MODELO", "SERIE", "NUMERO", "QTE"});
    duplicadas.sort();
    EXPECT_EQ(duplicadas, (QStringList{"10|55|1|5|2", "10|55||6|2"}));
}

TEST_F(ManutNotasEnt, DeletingEntryNotesAsksTwiceAndEmptiesAllSixteenTables) {
    for (const char* t : kTabelasEntrada) UmaLinha(QLatin1String(t));
    const QStringList cheio = EstadoCom("1", "5");
    ASSERT_EQ(Estado(), cheio);

    // No to either question changes nothing and says nothing more.
    dialogos.answerNo();
    // A No to the first question ends the call, so one queued answer is enough; the next call
    // needs two to reach the second question.
    dm.ApagaNotasEntradas();
    dialogos.answerYes().answerNo();
    dm.ApagaNotasEntradas();
    EXPECT_EQ(Estado(), cheio);
    // Both warnings appear in each call, even in the one refused at its first question.
    EXPECT_EQ(dialogos.messages(), (QStringList{"CUIDADO!!!", "MUITO cuidado!!!", "CUIDADO!!!", "MUITO cuidado!!!"}));
    EXPECT_EQ(dialogos.questions().value(0),
              QStringLiteral("Esta rotina eliminará todas as Notas de Entradas e Ítens de Mercadorias Correspondentes. É isso Mesmo?"));
    EXPECT_EQ(dialogos.questions().value(2), QStringLiteral("Apagar as notas de entradas?"));

    // Cleared so that index 2 below counts from this call: two warnings, then the closing message.
    dialogos.clear();
    dialogos.answerYes().answerYes();
    dm.ApagaNotasEntradas();
    EXPECT_EQ(Estado(), EstadoCom("0", "0"));
    EXPECT_EQ(dialogos.messages().value(2),
              QStringLiteral("operação realizada. Apagadas as notas de entradas e suas tabelas subordinadas"));
    // Comes after the state check because it draws a key: from a generator at 0 the next one is 1.
    EXPECT_EQ(dm.PegaGenProcedure(QStringLiteral("AUD_ENT000_NOTAS")), 1);
}

TEST_F(ManutNotasEnt, DeletionFailingOnTheFifthTableLeavesAllSixteenUntouched) {
    for (const char* t : kTabelasEntrada) UmaLinha(QLatin1String(t));
    Sql("CREATE EXCEPTION E_TESTE 'parcela presa'");
    // The trigger fires per deleted row, so it depends on the row UmaLinha put there; on an empty
    // table nothing would fail.
    Sql("CREATE TRIGGER T_TESTE FOR AUD_ENT004_PARCEL BEFORE DELETE AS BEGIN EXCEPTION E_TESTE; END");
    dialogos.answerYes().answerYes();
    const QString erro = Erro([&] { dm.ApagaNotasEntradas(); });
    EXPECT_TRUE(erro.contains(QStringLiteral("parcela presa"))) << erro;
    EXPECT_EQ(Estado(), EstadoCom("1", "5"));
    EXPECT_EQ(dialogos.messages().size(), 2);
}

TEST_F(ManutNotasEnt, SendersFromOtherStatesWithTheirSubstituteRegistration) {
    // 10 with a home-state ST registration, 11 in lower case without, 12 of
    // the home state, 13 whose CNPJ has two imported IEST (one empty).
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF, IE_ST_QZ) VALUES (10, 1, 111, 'DEZ', 'SP', '123')");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF) VALUES (11, 2, 222, 'ONZE', 'rj')");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF) VALUES (12, 3, 333, 'DOZE', 'QZ')");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF) VALUES (13, 4, 444, 'TREZE', 'PE')");
    // Two NF-e with the same IEST must not multiply sender 10: two notes joined to two rows make
    // four, yet QTE stays 2.
    Sql("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, IEST) VALUES (1, '111', 'A1')");
    Sql("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, IEST) VALUES (2, '111', 'A1')");
    // Matches CNPJ 444 in spite of the leading zeros.
    Sql("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, IEST) VALUES (3, '00000000000444', 'B2')");
    Sql("INSERT INTO X010_EMIT (CODIGONFE, CNPJ) VALUES (4, '444')");
    // A CNPJ that is no number must not make the query fail.
    Sql("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, IEST) VALUES (5, 'SEM CNPJ', 'C3')");
    // Each text is a CODIGO and a REMETENTE. Sender 99 of note 6 has no row in AUD_04_EMIT_DESTIN,
    // so the note appears in no list.
    for (const char* n : {"1, 10", "2, 10", "3, 11", "4, 12", "5, 13", "6, 99"})
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE) VALUES (%1)").arg(QLatin1String(n)));

    struct Caso {
        int filtro;
        QStringList esperado;  // REMETENTE|QTE|END_UF|IE_ST_QZ|IEST, by CNPJ and IEST
    };
    // Filters 0 and 5 give everything, 1 wants an IE_ST_QZ, 2 an IEST, 3 no IE_ST_QZ and 4
    // neither. They act on lines, not senders: under 4, sender 13 keeps its line without IEST and
    // loses the B2 one.
    const Caso casos[] = {
        {0, {"10|2|SP|123|A1", "11|1|rj||", "13|1|PE||", "13|1|PE||B2"}},
        {5, {"10|2|SP|123|A1", "11|1|rj||", "13|1|PE||", "13|1|PE||B2"}},
        {1, {"10|2|SP|123|A1"}},
        {2, {"10|2|SP|123|A1", "13|1|PE||B2"}},
        {3, {"11|1|rj||", "13|1|PE||", "13|1|PE||B2"}},
        {4, {"11|1|rj||", "13|1|PE||"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Le(dm.CsRemetOutrasUfs(c.filtro, QStringLiteral("CNPJ, IEST")), {"REMETENTE", "QTE", "END_UF", "IE_ST_QZ", "IEST"}),
                  c.esperado)
            << c.filtro;
    EXPECT_TRUE(QFile::exists(consulta::PastaDe(consulta::Pasta::ExportaTxt) + QStringLiteral("/abcdefg.txt")));

    // A note once per imported NF-e of its sender's CNPJ, once without any.
    EXPECT_EQ(Le(dm.CsRemetOutrasUfs_Det(QStringLiteral("13"), QStringLiteral("IEST")), {"CODIGO", "NOME", "IEST"}),
              (QStringList{"5|TREZE|", "5|TREZE|B2"}));
    // Sender 11 has no imported NF-e: its note must still come, with an empty IEST. The order may
    // be empty too.
    EXPECT_EQ(Le(dm.CsRemetOutrasUfs_Det(QStringLiteral("11"), QString()), {"CODIGO", "NOME", "IEST"}),
              QStringList{"3|ONZE|"});
    EXPECT_TRUE(QFile::exists(consulta::PastaDe(consulta::Pasta::ExportaTxt) + QStringLiteral("/abcdefg_DET.txt")));
    EXPECT_TRUE(relatos.empty());
    // The lists read above must have given their queries back to the pool.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
