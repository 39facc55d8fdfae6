// Distances, distance codes and confirmed entry dates of entry notes, and the
// per-item completion that follows a transfer, on a new audit database with
// the dependency triggers installed. The establishment is in PE / RECIFE;
// every expected date is worked out by hand from the emission date and the
// whole days of the route's hours.

#include "AuditoriaTeste.h"

#include "records/GeralbrevantonInserts.h"
#include "db/audit/RegistroObjetosAud.h"

#include <QHash>

namespace {

class Distancias : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        for (const ObjetoVersionadoAud& o : TriggersVersionadosAud()) {
            o.monta();
            Sql(o.trigger->TextoComando());
        }
        Sql("DELETE FROM AA_014_DEPEND");
        using MontaInsert = void (*)(QStringList&, const QString&);
        for (MontaInsert monta : {&Geralbrevanton::MontaInsertDependencia1, &Geralbrevanton::MontaInsertDependencia2}) {
            QStringList sql;
            monta(sql, QStringLiteral("AA_014_DEPEND"));
            Sql(sql.join(QLatin1Char('\n')));
        }
        ufAnterior = servico.Estab.UF;
        municAnterior = servico.Estab.MUNICIPIO;
        servico.Estab.UF = QStringLiteral("pe");
        servico.Estab.MUNICIPIO = QStringLiteral("Recife");
    }
    void TearDown() override {
        servico.Estab.UF = ufAnterior;
        servico.Estab.MUNICIPIO = municAnterior;
        Auditoria::TearDown();
    }

    // Routes towards PE of 23, 24, 36, 47, 48 and 60 hours; SP also has a
    // longer route to RJ and a longer second itinerary to PE, and RJ has a
    // route to SP only.
    void Rotas() {
        const char* rotas[] = {"'PE', 'PE', 1, 23", "'PB', 'PE', 1, 24", "'AL', 'PE', 1, 36", "'BA', 'PE', 1, 47",
                               "'SE', 'PE', 1, 48", "'SP', 'PE', 1, 60", "'SP', 'RJ', 1, 99", "'SP', 'PE', 2, 90",
                               "'RJ', 'SP', 1, 30"};
        for (const char* r : rotas)
            Sql(QStringLiteral("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) "
                               "VALUES (%1)")
                    .arg(QLatin1String(r)));
    }
    void Remetente(int codigo, const char* uf, const char* municipio) {
        Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, END_UF, END_MUNICIPIO) VALUES (%1, %1, %2, %3)")
                .arg(codigo)
                .arg(QLatin1String(uf), QLatin1String(municipio)));
    }
    void Nota(int codigo, int remetente, const char* emissao, const char* confirmada) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
                           "VALUES (%1, 1, %2, %3, %4)")
                .arg(codigo)
                .arg(remetente)
                .arg(QLatin1String(emissao), QLatin1String(confirmada)));
    }
    // The audit of the date table: senders of every kind and one note or two
    // from each.
    void Notas() {
        Rotas();
        // A place already in the distance table, stored in another case.
        Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
            "VALUES (100, 'BA', 'Salvador', 'PE', 'RECIFE', 1, 47)");
        Remetente(1, "'PE'", "'OLINDA'");
        Remetente(2, "'PB'", "'JOAO PESSOA'");
        Remetente(3, "'AL'", "'Maceio'");
        Remetente(4, "'BA'", "'SALVADOR'");
        Remetente(5, "'SE'", "'ARACAJU'");
        Remetente(6, "'SP'", "'SAO PAULO'");
        Remetente(7, "'pb'", "'Joao Pessoa'");  // the place of sender 2 in other letters
        Remetente(8, "'PE'", "NULL");           // no municipality
        Remetente(9, "'RJ'", "'NITEROI'");      // no route to PE
        Nota(1, 1, "'2020-03-10'", "NULL");  // 23 h: the same day
        Nota(2, 2, "'2020-03-10'", "NULL");  // 24 h: the next day
        Nota(3, 3, "'2020-02-28'", "NULL");  // 36 h: 29/02 of a leap year
        Nota(4, 4, "'2019-12-31'", "NULL");  // 47 h: one day, into the next year
        Nota(5, 5, "'2021-02-28'", "NULL");  // 48 h: two days, no 29/02 in 2021
        Nota(6, 6, "'2020-12-30'", "NULL");  // 60 h: two days
        Nota(7, 2, "'2020-03-10'", "'2020-01-05'");  // keeps its confirmed date
        Nota(8, 7, "'2020-03-15'", "NULL");   // the place of note 2
        Nota(9, 999, "'2020-03-10'", "NULL");  // sender not in the register
        Nota(10, 8, "'2020-03-10'", "NULL");
        Nota(11, 9, "'2020-03-10'", "NULL");
    }

    QStringList Consulta(const QString& sql) {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(sql);
        QStringList r;
        for (q.Open(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i) campos << q.Fields(i).AsString();
            r << campos.join(QLatin1Char('|'));
        }
        return r;
    }
    QStringList NotasGravadas() { return Consulta("SELECT CODIGO, CODDISTA, DATAENT_CONFIRM FROM AUD_ENT000_NOTAS ORDER BY CODIGO"); }
    QStringList DistanciasGravadas() { return Consulta("SELECT * FROM AUD_120_DISTA ORDER BY CODIGO"); }
    QStringList Flags() { return Consulta("SELECT CODIGO, ESTADO FROM AA_014_DEPEND ORDER BY CODIGO"); }
    void FlagsZerados() { Sql("UPDATE AA_014_DEPEND SET ESTADO = 0"); }

    void Falha(const QString& tabela, const QString& condicao) {
        Sql(QStringLiteral("CREATE OR ALTER TRIGGER T_TESTE FOR %1 ACTIVE BEFORE INSERT OR UPDATE POSITION 0 AS "
                           "BEGIN IF (%2) THEN EXCEPTION E_TESTE; END")
                .arg(tabela, condicao));
    }

    QString ufAnterior, municAnterior;
};

const QStringList kDistanciasEscritas = {
    "1|AL|MACEIO|PE|RECIFE|1|36",      "2|PB|JOAO PESSOA|PE|RECIFE|1|24", "3|PE|OLINDA|PE|RECIFE|1|23",
    "4|SE|ARACAJU|PE|RECIFE|1|48",     "5|SP|SAO PAULO|PE|RECIFE|1|60",   "100|BA|Salvador|PE|RECIFE|1|47",
};
const QStringList kNotasCompletas = {
    "1|3|10/03/2020", "2|2|11/03/2020", "3|1|29/02/2020", "4|100|01/01/2020", "5|4|02/03/2021", "6|5|01/01/2021",
    "7|2|05/01/2020", "8|2|16/03/2020", "9||",            "10||",             "11||",
};

TEST_F(Distancias, TheThreeStepsGiveEveryKnownPlaceARowACodeAndEveryNoteItsEntryDate) {
    Notas();
    FlagsZerados();

    // Places in key order; the route towards the establishment's UF of
    // itinerary 1 gives the hours (SP: 60, not 99 or 90).
    EXPECT_EQ(dm.MontaDistancias(),
              (QStringList{"PE / (sem município) - sem município", "RJ / NITEROI - sem rota de RJ para PE"}));
    EXPECT_EQ(DistanciasGravadas(), kDistanciasEscritas) << "MontaDistancias";
    EXPECT_EQ(Flags(), (QStringList{"1|1", "2|0"})) << "MontaDistancias marks dependency 1 only";
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages()[0].endsWith("\nPE / (sem município) - sem município\n"
                                                 "RJ / NITEROI - sem rota de RJ para PE"))
        << dialogos.messages()[0];

    EXPECT_EQ(dm.AtribuiCodDistNotasEnt(), (QStringList{"(sem UF) / (sem município)", "PE / (sem município)",
                                                        "RJ / NITEROI"}));
    EXPECT_EQ(Flags(), (QStringList{"1|1", "2|1"})) << "AtribuiCodDistNotasEnt";

    EXPECT_EQ(dm.AtribuiDataEntConfirm(), 7);
    EXPECT_EQ(NotasGravadas(), kNotasCompletas);
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // A second run finds nothing to write.
    FlagsZerados();
    dm.MontaDistancias();
    dm.AtribuiCodDistNotasEnt();
    EXPECT_EQ(dm.AtribuiDataEntConfirm(), 0);
    EXPECT_EQ(DistanciasGravadas(), kDistanciasEscritas) << "second run";
    EXPECT_EQ(NotasGravadas(), kNotasCompletas) << "second run";
    EXPECT_EQ(Flags(), (QStringList{"1|1", "2|1"})) << "second run";
}

TEST_F(Distancias, AnAuditWithoutNotesOnlyMarksTheDependencies) {
    Rotas();
    FlagsZerados();
    EXPECT_TRUE(dm.MontaDistancias().isEmpty());
    EXPECT_TRUE(dm.AtribuiCodDistNotasEnt().isEmpty());
    EXPECT_EQ(dm.AtribuiDataEntConfirm(), 0);
    EXPECT_TRUE(DistanciasGravadas().isEmpty());
    EXPECT_EQ(Flags(), (QStringList{"1|1", "2|1"}));
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

TEST_F(Distancias, AFailureInAStepLeavesNotesDistancesAndFlagsAsTheyWere) {
    Notas();
    Sql("CREATE EXCEPTION E_TESTE 'falha colocada pelo teste'");
    struct Caso {
        const char* etapa;
        const char* tabela;
        const char* condicao;  // true on a row the step writes after others
        std::function<void()> roda;
        const char* ultimoComando;  // a line of the command that failed
    } casos[] = {
        {"MontaDistancias", "AUD_120_DISTA", "NEW.ORIG_UF = 'SE'", [&] { dm.MontaDistancias(); }, "'ARACAJU',"},
        {"AtribuiCodDistNotasEnt", "AUD_ENT000_NOTAS", "NEW.CODIGO = 5 AND NEW.CODDISTA IS NOT NULL",
         [&] { dm.AtribuiCodDistNotasEnt(); }, "  AND UPPER( E.END_UF ) = UPPER( 'SE' )"},
        {"AtribuiDataEntConfirm", "AUD_ENT000_NOTAS", "NEW.CODIGO = 6", [&] { dm.AtribuiDataEntConfirm(); },
         "WHERE A.DATAENT_CONFIRM IS NULL AND A.DATAEMISSAO IS NOT NULL"},
    };
    for (const Caso& c : casos) {
        FlagsZerados();
        const QStringList notas = NotasGravadas();
        const QStringList distancias = DistanciasGravadas();
        relatos.clear();
        Falha(c.tabela, c.condicao);
        const QString erro = Erro(c.roda);
        EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina Tdmarquivos::") + c.etapa + ": ")) << erro;
        EXPECT_TRUE(erro.contains("falha colocada pelo teste")) << erro;
        ASSERT_EQ(relatos.size(), 1u) << c.etapa;
        EXPECT_TRUE(relatos[0].mensagem.startsWith(QStringLiteral("ERRO ROTINA Tdmarquivos::") + c.etapa + ": "))
            << c.etapa;
        EXPECT_TRUE(relatos[0].linhas.contains(QLatin1String(c.ultimoComando))) << c.etapa;
        EXPECT_EQ(NotasGravadas(), notas) << c.etapa;
        EXPECT_EQ(DistanciasGravadas(), distancias) << c.etapa;
        EXPECT_EQ(Flags(), (QStringList{"1|0", "2|0"})) << c.etapa;

        // Without the failure the step goes through, for the next one.
        Sql("DROP TRIGGER T_TESTE");
        c.roda();
    }
    // The keys drawn by the failed run are spent; the dates are the same.
    EXPECT_EQ(Consulta("SELECT CODIGO, DATAENT_CONFIRM FROM AUD_ENT000_NOTAS ORDER BY CODIGO"),
              (QStringList{"1|10/03/2020", "2|11/03/2020", "3|29/02/2020", "4|01/01/2020", "5|02/03/2021",
                           "6|01/01/2021", "7|05/01/2020", "8|16/03/2020", "9|", "10|", "11|"}));
}

TEST_F(Distancias, TheStepsJoinTheCallersUnitOfWork) {
    Rotas();
    FlagsZerados();
    fb::Transaction tr(aud);
    tr.StartTransaction();
    {
        fb::Query c(aud, &tr);
        c.setSql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, END_UF, END_MUNICIPIO) VALUES (1, 1, 'AL', 'ARAPIRACA')");
        c.ExecSQL();
        c.setSql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAEMISSAO) VALUES (1, 1, '2020-02-28')");
        c.ExecSQL();
    }
    // The steps see the caller's rows not yet committed ...
    EXPECT_TRUE(dm.MontaDistancias(&tr).isEmpty());
    EXPECT_TRUE(dm.AtribuiCodDistNotasEnt(&tr).isEmpty());
    EXPECT_EQ(dm.AtribuiDataEntConfirm(&tr), 1);
    {
        fb::Query q(aud, &tr);
        q.setSql("SELECT A.CODDISTA, A.DATAENT_CONFIRM, D.ORIG_MUNIC, D.TEMPO_PERCURSO FROM AUD_ENT000_NOTAS A "
                 "JOIN AUD_120_DISTA D ON D.CODIGO = A.CODDISTA");
        q.Open();
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("29/02/2020"));
        EXPECT_EQ(q.Fields(2).AsString(), QStringLiteral("ARAPIRACA"));
        EXPECT_EQ(q.Fields(3).AsString(), QStringLiteral("36"));
    }
    // ... and nothing of them is committed by them.
    EXPECT_TRUE(DistanciasGravadas().isEmpty());
    EXPECT_EQ(Flags(), (QStringList{"1|0", "2|0"}));
    tr.Rollback();
    EXPECT_TRUE(DistanciasGravadas().isEmpty());
    EXPECT_TRUE(NotasGravadas().isEmpty());
    EXPECT_EQ(Flags(), (QStringList{"1|0", "2|0"}));
}

TEST_F(Distancias, AnEstablishmentWithoutAddressStopsBeforeWritingAPlace) {
    Notas();
    servico.Estab.MUNICIPIO.clear();
    const QString erro = Erro([&] { dm.MontaDistancias(); });
    EXPECT_EQ(erro, "erro rotina Tdmarquivos::MontaDistancias: UF ou município do estabelecimento não informado");
    EXPECT_EQ(DistanciasGravadas(), QStringList{"100|BA|Salvador|PE|RECIFE|1|47"});
}

TEST_F(Distancias, GroupsOfNotesByPlaceAndTheNotesOfOnePlace) {
    Notas();
    dm.MontaDistancias();
    Sql("UPDATE AUD_ENT000_NOTAS SET CODDISTA = 2 WHERE CODIGO = 2");
    const QStringList campos = {"END_UF", "END_MUNICIPIO", "CODDISTA", "COD_EM_DISTA", "ORIG_UF", "ORIG_MUNIC"};
    auto ordenadas = [](QStringList l) {
        l.sort();
        return l;
    };
    // Without the flag: every group, also the coded one; Salvador and Maceio
    // meet their rows whatever the case.
    const QStringList todos = ordenadas(Le(dm.AudCsNotasEntAgrupSemCodDist(false), campos));
    EXPECT_TRUE(todos.contains("PB|JOAO PESSOA|2|2|PB|JOAO PESSOA")) << todos.join('\n').toStdString();
    EXPECT_TRUE(todos.contains("BA|SALVADOR||100|BA|Salvador")) << todos.join('\n').toStdString();
    EXPECT_TRUE(todos.contains("AL|Maceio||1|AL|MACEIO")) << todos.join('\n').toStdString();
    EXPECT_TRUE(todos.contains("|||||"));
    const QStringList semCodigo = ordenadas(Le(dm.AudCsNotasEntAgrupSemCodDist(true), campos));
    EXPECT_FALSE(semCodigo.contains("PB|JOAO PESSOA|2|2|PB|JOAO PESSOA"));
    EXPECT_EQ(todos.size(), semCodigo.size() + 1);

    const QStringList nota = {"CODIGO", "CODDISTA", "CODIGO_EM_DISTA", "END_UF", "ORIG_UF", "END_MUNICIPIO",
                              "ORIG_MUNIC"};
    EXPECT_EQ(Le(dm.AudNotasEntOrigemUfMunic("SP", "SAO PAULO", ""), nota), QStringList{"6||5|SP|SP|SAO PAULO|SAO PAULO"});
    // The columns' collation ignores case: sender 7 ('pb', 'Joao Pessoa') is
    // of the place too.
    EXPECT_EQ(Le(dm.AudNotasEntOrigemUfMunic("PB", "JOAO PESSOA", "CODIGO DESC"), {"CODIGO", "CODDISTA", "CODIGO_EM_DISTA"}),
              (QStringList{"8||2", "7||2", "2|2|2"}));
    // An apostrophe in the municipality is a character of the text.
    EXPECT_TRUE(Le(dm.AudNotasEntOrigemUfMunic("SP", "D'OESTE", ""), nota).isEmpty());
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ========================================================= item completion

class CompletaItens : public Distancias {
protected:
    void Itens() {
        Nota(1, 0, "'2020-03-10'", "'2020-03-11'");
        Nota(2, 0, "'2020-03-10'", "NULL");
        const char* itens[] = {
            // code, note, confirmed date, emission, base date, credit, admitted
            "1, 1, NULL, '2020-03-10', NULL, 18.00, NULL",  // everything empty
            "2, 1, '2020-01-01', '2020-03-10', '2020-03-05', 5.00, 2.50",  // everything set before
            "3, 2, '2020-02-02', NULL, NULL, NULL, NULL",  // note without date, item without credit
            "4, 99, '2020-03-03', '2020-03-01', NULL, 7.00, 0",  // no note; a zero admitted credit
            "5, 1, '2020-03-11', NULL, NULL, NULL, NULL",  // nothing to change: the note's date, no emission, no credit
        };
        for (const char* i : itens)
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, DATAENT_CONFIRM, DATAEMI, "
                               "DATABASE_ANTEC, CREDICMS_VLR, VLRCRED_ADMITIDO, COD_PROD_TRIB, EMIT_CNPJ_CPF) "
                               "VALUES (%1, 0, 0)")
                    .arg(QLatin1String(i)));
        for (const QString& l : Consulta("SELECT CODIGO, RDB$RECORD_VERSION FROM AUD_ENT001_ITENS"))
            insercao_.insert(l.section('|', 0, 0), l.section('|', 1));
    }
    // The codes of the items whose row is still the version the fixture
    // inserted (the transaction that wrote it).
    QStringList NaoEscritos() {
        QStringList r;
        for (const QString& l : Consulta("SELECT CODIGO, RDB$RECORD_VERSION FROM AUD_ENT001_ITENS ORDER BY CODIGO"))
            if (insercao_.value(l.section('|', 0, 0)) == l.section('|', 1)) r << l.section('|', 0, 0);
        return r;
    }
    QHash<QString, QString> insercao_;
    QStringList ItensGravados() {
        return Consulta("SELECT CODIGO, DATAENT_CONFIRM, DATABASE_ANTEC, VLRCRED_ADMITIDO FROM AUD_ENT001_ITENS "
                        "ORDER BY CODIGO");
    }
};

TEST_F(CompletaItens, ItemsFollowTheirNoteAndFillOnlyEmptyCreditsAndBaseDates) {
    Itens();
    dm.AtribuiDataEntConfirmItens();
    dm.AtribuiVlrCredAdmitido();
    dm.AtribuiDataBaseAntec();
    // The confirmed date is the note's, also an empty one; an item without a
    // note keeps its own.
    const QStringList esperado = {"1|11/03/2020|10/03/2020|18", "2|11/03/2020|05/03/2020|2,5", "3|||",
                                  "4|03/03/2020|01/03/2020|0", "5|11/03/2020||"};
    EXPECT_EQ(ItensGravados(), esperado);
    // Item 5 changed in nothing (its note's date, NULL for NULL), and was
    // not written.
    EXPECT_EQ(NaoEscritos(), QStringList{"5"});
    // The other names run the same commands; nothing is left to change, and
    // no item is written again.
    const QStringList versoes = Consulta("SELECT CODIGO, RDB$RECORD_VERSION FROM AUD_ENT001_ITENS ORDER BY CODIGO");
    dm.PassaDataEntConfirmItens();
    dm.AtribuiCredAdmitidoItens();
    dm.AtribuiDataBaseAntec();
    EXPECT_EQ(ItensGravados(), esperado);
    EXPECT_EQ(Consulta("SELECT CODIGO, RDB$RECORD_VERSION FROM AUD_ENT001_ITENS ORDER BY CODIGO"), versoes);
    EXPECT_TRUE(relatos.empty());
}

TEST_F(CompletaItens, InTheCallersUnitTheCommandsGoWithIt) {
    Itens();
    fb::Transaction tr(aud);
    tr.StartTransaction();
    dm.AtribuiDataEntConfirmItens(&tr);
    dm.AtribuiCredAdmitidoItens(&tr);
    dm.AtribuiDataBaseAntec(&tr);
    tr.Rollback();
    EXPECT_EQ(ItensGravados(), (QStringList{"1|||", "2|01/01/2020|05/03/2020|2,5", "3|02/02/2020||",
                                            "4|03/03/2020||0", "5|11/03/2020||"}));

    // A failing command is shown with its lines and raised.
    Sql("CREATE EXCEPTION E_TESTE 'falha colocada pelo teste'");
    Falha("AUD_ENT001_ITENS", "NEW.CODIGO = 1");
    fb::Transaction tr2(aud);
    tr2.StartTransaction();
    const QString erro = Erro([&] { dm.AtribuiDataBaseAntec(&tr2); });
    tr2.Rollback();
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA Tdmarquivos::EnviaComandoDb: \n")) << erro;
    EXPECT_TRUE(erro.contains("falha colocada pelo teste")) << erro;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].linhas,
              (QStringList{"UPDATE AUD_ENT001_ITENS", "SET DATABASE_ANTEC = DATAEMI",
                           "WHERE DATABASE_ANTEC IS NULL AND DATAEMI IS NOT NULL"}));
}

// ====================================================== transfer checks

TEST_F(Distancias, AccessKeysAlreadyTransferred) {
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CHAVE_NFE) VALUES (1, '26200312345678000195550010000001231000001234')");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CHAVE_NFE) VALUES (2, 'CHAVE D''AGUA')");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO) VALUES (3)");
    struct Caso {
        const char* chave;
        bool transferida;
    } casos[] = {
        {"26200312345678000195550010000001231000001234", true},
        {"26200312345678000195550010000001231000001235", false},
        {"CHAVE D'AGUA", true},
        {"CHAVE D'", false},
        {"", false},  // the note without a key is not found by an empty one
    };
    for (const Caso& c : casos) EXPECT_EQ(dm.NotaEntJaTranspXml(QString::fromUtf8(c.chave)), c.transferida) << c.chave;
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    Sql("CREATE EXCEPTION E_TESTE 'falha colocada pelo teste'");
    Sql("ALTER TABLE AUD_ENT000_NOTAS DROP CHAVE_NFE");
    const QString erro = Erro([&] { dm.NotaEntJaTranspXml("X"); });
    EXPECT_TRUE(erro.startsWith("erro rotina dmarquivos::NotaEntJaTranspXml: ")) << erro;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, erro);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Distancias, RowCountsOfTablesAndViewsOnly) {
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO) VALUES (1)");
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO) VALUES (2)");
    Sql("CREATE VIEW V_NOTAS_TESTE AS SELECT CODIGO FROM AUD_ENT000_NOTAS");
    EXPECT_EQ(dm.ContaRegistros("AUD_120_DISTA"), 0);
    EXPECT_EQ(dm.ContaRegistros("V_NOTAS_TESTE"), 2);
    EXPECT_EQ(dm.ContaRegistros("aud_ent000_notas"), 2);
    for (const char* nome : {"NAO_EXISTE", "AUD_ENT000_NOTAS WHERE 1 = 0", "AUD_ENT000_NOTAS; DELETE FROM AUD_120_DISTA",
                             ""}) {
        EXPECT_EQ(Erro([&] { dm.ContaRegistros(QString::fromUtf8(nome)); }),
                  QStringLiteral("tabela inexistente: ") + QString::fromUtf8(nome));
    }
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM AUD_ENT000_NOTAS"), QStringList{"2"});
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace

// The route a note of each sender is written with is the row the steps give
// the note: the row already there (the lowest code, in any letter case), or
// the row the distances step would add, added once per place; none where the
// step would add none. The steps then add no row and give each note the
// code of its sender's route.
TEST_F(Distancias, TheRouteOfASenderIsTheRowTheStepsGiveItsNotes) {
    Notas();
    Sql("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO) "
        "VALUES (101, 'BA', 'SALVADOR', 'PE', 'RECIFE', 1, 50)");
    aud.DefaultTransaction().EnsureStarted();
    QHash<QString, QString> rotas;
    for (const char* remetente : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "999"}) {
        const auto r = dm.RotaDoRemetente(QLatin1String(remetente), aud.DefaultTransaction());
        rotas.insert(QLatin1String(remetente), r ? QStringLiteral("%1|%2").arg(r->codigo).arg(r->horas) : QString());
    }
    EXPECT_EQ(rotas.value("4"), QStringLiteral("100|47")) << "the lowest of the rows already there";
    EXPECT_EQ(rotas.value("7"), rotas.value("2")) << "one place in other letters";
    for (const char* nenhuma : {"8", "9", "999"}) EXPECT_EQ(rotas.value(QLatin1String(nenhuma)), QString()) << nenhuma;
    QStringList lugares;
    for (const QString& d : DistanciasGravadas()) lugares << d.section('|', 1);
    QStringList esperados;
    for (const QString& d : kDistanciasEscritas) esperados << d.section('|', 1);
    esperados << QStringLiteral("BA|SALVADOR|PE|RECIFE|1|50");
    lugares.sort();
    esperados.sort();
    EXPECT_EQ(lugares, esperados);
    for (auto it = rotas.cbegin(); it != rotas.cend(); ++it) {
        if (it->isEmpty()) continue;
        EXPECT_EQ(Consulta(QStringLiteral("SELECT TEMPO_PERCURSO FROM AUD_120_DISTA WHERE CODIGO = ") +
                           it->section('|', 0, 0)),
                  QStringList{it->section('|', 1)})
            << it.key().toStdString();
    }

    const QStringList antes = DistanciasGravadas();
    dm.MontaDistancias();
    dm.AtribuiCodDistNotasEnt();
    EXPECT_EQ(DistanciasGravadas(), antes);
    for (const QString& n : Consulta("SELECT REMETENTE, CODDISTA FROM AUD_ENT000_NOTAS ORDER BY CODIGO"))
        EXPECT_EQ(n.section('|', 1), rotas.value(n.section('|', 0, 0)).section('|', 0, 0)) << n.toStdString();
}

// Where the distances step adds no row, none is added for a sender either:
// the establishment without a UF or municipality (the step reports it); a
// sender abroad without a route gets a row of 0 hours as the step gives it.
TEST_F(Distancias, ARouteIsAddedOnlyWhereTheDistancesStepAddsIt) {
    Rotas();
    Remetente(1, "'EX'", "'EXTERIOR'");
    Remetente(2, "'BA'", "'SALVADOR'");
    struct Caso {
        const char* nome;
        const char* uf;
        const char* municipio;
        const char* remetente;
        QString rota;  // "hours", empty for none
    } casos[] = {
        {"no UF of the establishment", "", "Recife", "2", {}},
        {"no municipality of the establishment", "pe", "", "2", {}},
        {"abroad, no route", "pe", "Recife", "1", QStringLiteral("0")},
        {"a route", "pe", "Recife", "2", QStringLiteral("47")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AUD_120_DISTA");
        servico.Estab.UF = QLatin1String(c.uf);
        servico.Estab.MUNICIPIO = QLatin1String(c.municipio);
        aud.DefaultTransaction().EnsureStarted();
        const auto r = dm.RotaDoRemetente(QLatin1String(c.remetente), aud.DefaultTransaction());
        EXPECT_EQ(r ? QString::number(r->horas) : QString(), c.rota);
        EXPECT_EQ(Consulta("SELECT COUNT(*) FROM AUD_120_DISTA"), QStringList{c.rota.isEmpty() ? "0" : "1"});
    }
}
