// The route register of the audit register window (AUD_120_DISTA): travel
// time and itinerary are whole numbers checked before the question on both
// add and alter, an alteration writes the route it started on, and a route
// that entry notes use is never opened for a deletion.

#include "CadastrosAuditoriaTeste.h"

#include "db/audit/Criatriggers.h"
#include "records/TInfServico.h"

#include <QLabel>

namespace {

using registros::CadastroPagina;

class RegistroPercursos : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        Sql("DELETE FROM AUD_ENT000_NOTAS");
        Sql("DELETE FROM AUD_120_DISTA");
        Sql("INSERT INTO AUD_120_DISTA VALUES (1, 'SP', 'SAO PAULO', 'QZ', 'CAPITAL', 1, 47)");
        Sql("INSERT INTO AUD_120_DISTA VALUES (2, 'RJ', 'NITEROI', 'QZ', 'CAPITAL', 1, 20)");
        // New keys come after the routes written here.
        Sql("ALTER SEQUENCE GEN_AUD_120_DISTA RESTART WITH 2");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODDISTA, DATAEMISSAO) VALUES (10, 1, '2020-03-10')");
        janela->AbreDistancias(QString());
    }
    CadastroPagina* P() { return janela->PaginaDistancias; }
    static bool Aberto(CadastroPagina* p) { return p->Painel->isVisibleTo(p); }
    QStringList Percursos() {
        return Linhas("SELECT CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO "
                      "FROM AUD_120_DISTA ORDER BY CODIGO");
    }
    void Preenche(const char* itinerario, const char* horas) {
        Digita(P(), "ORIG_UF", "MG");
        Digita(P(), "ORIG_MUNIC", "UBERABA");
        Digita(P(), "DEST_UF", "QZ");
        Digita(P(), "DEST_MUNIC", "CAPITAL");
        Digita(P(), "COD_ITINERARIO", itinerario);
        Digita(P(), "TEMPO_PERCURSO", horas);
    }
};

TEST_F(RegistroPercursos, TravelTimeAndItineraryAreWholeNumbersOnAddAndAlter) {
    const QStringList antes = Percursos();
    struct Caso {
        int op;  // 1 add, 2 alter
        const char* itinerario;
        const char* horas;
    };
    const Caso recusados[] = {{1, "1", "12,5"}, {1, "1,5", "12"}, {1, "1", "12h"}, {2, "1", "12,5"}, {2, "1", "1.2"}};
    for (const Caso& c : recusados) {
        SCOPED_TRACE(std::string(c.itinerario) + " " + c.horas + " op " + std::to_string(c.op));
        dialogos.clear();
        Clica(c.op == 1 ? "Button85" : "Button86");
        Preenche(c.itinerario, c.horas);
        Clica("BitBtn74");
        ASSERT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn74Click: "))) << Erros()[0].toStdString();
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_TRUE(Aberto(P()));
        EXPECT_EQ(Percursos(), antes);
        Clica("BitBtn75");
    }

    // Whole numbers come in: an inclusion with a new key, an alteration of
    // the route it started on although the list moved.
    dialogos.clear();
    Clica("Button85");
    Preenche("1", "12");
    dialogos.answerYes();
    Clica("BitBtn74");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    const QStringList depois = Percursos();
    ASSERT_EQ(depois.size(), 3);
    EXPECT_EQ(depois[2], QStringLiteral("3|MG|UBERABA|QZ|CAPITAL|1|12"));

    Linha(janela->DBGrid45, 2);
    Clica("Button86");
    Digita(P(), "TEMPO_PERCURSO", "30");
    Linha(janela->DBGrid45, 1);
    dialogos.answerYes();
    Clica("BitBtn74");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Percursos().mid(0, 2), (QStringList{"1|SP|SAO PAULO|QZ|CAPITAL|1|47", "2|RJ|NITEROI|QZ|CAPITAL|1|30"}));
}

TEST_F(RegistroPercursos, ATitleClickOrdersTheRouteTableByItsColumn) {
    // The older table first: a title click brings the route table back.
    Sql("DELETE FROM AA_018DISTA_MUN_ALFA");
    janela->AbreDistMunicAlfa(QString());
    EXPECT_TRUE(consultateste::Linhas(janela->DBGrid45->dataSource(), {"ORIG_UF"}).isEmpty());
    janela->AbreDistancias(QString());
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid45->dataSource(), {"CODIGO"}), (QStringList{"2", "1"}));
    int coluna = -1;
    for (int i = 0; i < janela->DBGrid45->ColumnCount(); ++i)
        if (janela->DBGrid45->Column(i).FieldName() == QLatin1String("CODIGO")) coluna = i;
    ASSERT_GE(coluna, 0);
    emit janela->DBGrid45->titleClicked(coluna);
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid45->dataSource(), {"CODIGO", "TEMPO_PERCURSO"}),
              (QStringList{"1|47", "2|20"}));
    // From the older table, a click on its first title shows the route table
    // ordered by that column.
    janela->AbreDistMunicAlfa(QString());
    ASSERT_EQ(janela->DBGrid45->Column(0).FieldName(), QStringLiteral("ORIG_UF"));
    emit janela->DBGrid45->titleClicked(0);
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid45->dataSource(), {"CODIGO", "ORIG_UF"}), (QStringList{"2|RJ", "1|SP"}));
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_2_1"));
}

TEST_F(RegistroPercursos, ARouteUsedByANoteIsNotOpenedForADeletion) {
    Linha(janela->DBGrid45, 1);
    Clica("Button87");
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("ESTE REGISTRO NÃO PODE SER EXCLUÍDO POIS TEM NOTA DE ENTRADA VINCULADO A ELE")});
    EXPECT_FALSE(Aberto(P()));

    // A route no note uses goes; a note linked after the panel opened keeps it.
    dialogos.clear();
    Linha(janela->DBGrid45, 2);
    Clica("Button87");
    EXPECT_TRUE(Aberto(P()));
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODDISTA, DATAEMISSAO) VALUES (11, 2, '2020-03-10')");
    dialogos.answerYes();
    Clica("BitBtn74");
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("registro não pode ser excluido por motivo 1")});
    EXPECT_EQ(Percursos().size(), 2);
    Sql("DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO = 11");
    dialogos.clear();
    Linha(janela->DBGrid45, 2);
    Clica("Button87");
    dialogos.answerYes();
    Clica("BitBtn74");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Percursos(), QStringList{"1|SP|SAO PAULO|QZ|CAPITAL|1|47"});
}

// Origins of the entry notes and their routes, on a hand table: SP has
// three rows of hours (48 and 60 towards QZ, 12 towards RJ), BA none.
class OrigensPercursos : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        for (const char* t : {"AUD_ENT000_NOTAS", "AUD_120_DISTA", "AA_011DISTA_UF", "AUD_04_EMIT_DESTIN"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Sql("ALTER SEQUENCE GEN_AUD_120_DISTA RESTART WITH 0");
        Sql("INSERT INTO AA_011DISTA_UF VALUES ('SP', 'QZ', 1, 48)");
        Sql("INSERT INTO AA_011DISTA_UF VALUES ('SP', 'RJ', 1, 12)");
        Sql("INSERT INTO AA_011DISTA_UF VALUES ('SP', 'QZ', 2, 60)");
        Sql("INSERT INTO AA_011DISTA_UF VALUES ('RJ', 'QZ', 1, 10)");
        Emitente(1, "SP", "'SAO PAULO'");
        Emitente(2, "MG", "NULL");
        Emitente(3, "BA", "'SALVADOR'");
        Emitente(4, "RJ", "'NITEROI'");
        Sql("DELETE FROM AA_014_DEPEND WHERE CODIGO = 1");
        Sql("INSERT INTO AA_014_DEPEND (CODIGO, TITULO, DESCRICAO, SOLUCAO, ESTADO) VALUES (1, 'ROTAS', 'D', 'S', 1)");
        // A change of the routes marks dependency 1 pending.
        TextoTriggerDista();
        Sql(TriggerDista().Comando.join(QLatin1Char('\n')));
        estabAntes = servico.Estab;
        servico.Estab.UF = QStringLiteral("QZ");
        servico.Estab.MUNICIPIO = QStringLiteral("CAPITAL");
    }
    void TearDown() override {
        servico.Estab = estabAntes;
        CadastrosAuditoria::TearDown();
    }
    void Emitente(int codigo, const char* uf, const char* municipio) {
        Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, END_UF, END_MUNICIPIO) VALUES (%1, %1, '%2', %3)")
                .arg(codigo)
                .arg(QLatin1String(uf), QLatin1String(municipio)));
    }
    void Notas(int primeiro, int quantas, int remetente) {
        for (int i = 0; i < quantas; ++i)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAEMISSAO) VALUES (%1, %2, '2020-03-10')")
                    .arg(primeiro + i)
                    .arg(remetente));
    }
    QStringList Percursos() {
        return Linhas("SELECT CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, TEMPO_PERCURSO "
                      "FROM AUD_120_DISTA ORDER BY CODIGO");
    }
    QString Dependencia() { return Linhas("SELECT ESTADO FROM AA_014_DEPEND WHERE CODIGO = 1").value(0); }
    TInfEstab estabAntes;
};

TEST_F(OrigensPercursos, TransportaWritesTheRoutablePlacesAndNamesTheOthers) {
    Notas(1, 3, 1);   // SP / SAO PAULO
    Notas(4, 1, 2);   // MG without municipality
    Notas(5, 1, 3);   // BA / SALVADOR, no hours
    Notas(6, 1, 99);  // a sender not registered: the empty place
    janela->AbreDistancias(QString());
    Clica("Button93");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_2_2"));
    QStringList origens = consultateste::Linhas(janela->DBGrid46->dataSource(), {"END_UF", "END_MUNICIPIO", "QTE_NOTAS", "QTE_HORAS"});
    origens.sort();
    EXPECT_EQ(origens, (QStringList{"BA|SALVADOR|1|", "MG||1|", "SP|SAO PAULO|3|60", "||1|"}));

    Clica("Button92");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Percursos(), QStringList{"1|SP|SAO PAULO|QZ|CAPITAL|1|60"});
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].contains(QStringLiteral("MG / (sem município)"))) << Mensagens()[0].toStdString();
    EXPECT_TRUE(Mensagens()[0].contains(QStringLiteral("BA / SALVADOR"))) << Mensagens()[0].toStdString();
    EXPECT_FALSE(Mensagens()[0].contains(QStringLiteral("SAO PAULO")));
    // Places are left without a route: the entry dates stay pending.
    EXPECT_EQ(Dependencia(), QStringLiteral("0"));
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_2_1"));
    EXPECT_EQ(janela->DBGrid46->dataSource(), nullptr);
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid45->dataSource(), {"ORIG_MUNIC"}), QStringList{"SAO PAULO"});

    // A second run lists only what is still missing.
    Clica("Button93");
    origens = consultateste::Linhas(janela->DBGrid46->dataSource(), {"END_UF"});
    origens.sort();
    EXPECT_EQ(origens, (QStringList{"", "BA", "MG"}));
}

TEST_F(OrigensPercursos, AFullTransferSatisfiesTheRoutesAndAFailureWritesNone) {
    Notas(1, 2, 1);  // SP / SAO PAULO
    Notas(3, 1, 4);  // RJ / NITEROI
    // An insert refused for NITEROI, which comes after SAO PAULO.
    Sql("CREATE EXCEPTION RECUSA_TESTE 'recusado pelo teste'");
    Sql("CREATE TRIGGER RECUSA_NITEROI FOR AUD_120_DISTA BEFORE INSERT AS BEGIN "
        "IF (NEW.ORIG_MUNIC = 'NITEROI') THEN EXCEPTION RECUSA_TESTE; END");
    janela->AbreOrigensDistancias2(QStringLiteral("END_UF DESC"));
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid46->dataSource(), {"END_UF"}), (QStringList{"SP", "RJ"}));
    Clica("Button92");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("recusado pelo teste"))) << Erros()[0].toStdString();
    EXPECT_TRUE(Percursos().isEmpty());
    EXPECT_EQ(Dependencia(), QStringLiteral("1"));
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_2_2"));

    // Without the refusal both places get their route and nothing is pending.
    dialogos.clear();
    Sql("DROP TRIGGER RECUSA_NITEROI");
    Sql("UPDATE AA_014_DEPEND SET ESTADO = 0 WHERE CODIGO = 1");
    Clica("Button92");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    const QStringList percursos = Percursos();
    ASSERT_EQ(percursos.size(), 2);
    EXPECT_TRUE(percursos[0].endsWith(QStringLiteral("|SP|SAO PAULO|QZ|CAPITAL|1|60"))) << percursos[0].toStdString();
    EXPECT_TRUE(percursos[1].endsWith(QStringLiteral("|RJ|NITEROI|QZ|CAPITAL|1|10"))) << percursos[1].toStdString();
    EXPECT_EQ(Dependencia(), QStringLiteral("1"));
}

TEST_F(OrigensPercursos, TheOlderTablesButtonsStayDisabledAndTheTableHasItsOwnPage) {
    Notas(1, 1, 1);
    Sql("INSERT INTO AUD_120_DISTA VALUES (7, 'RJ', 'NITEROI', 'QZ', 'CAPITAL', 1, 10)");
    janela->AbreDistancias(QString());
    EXPECT_FALSE(janela->Button83->isEnabled());
    Clica("Button93");
    EXPECT_FALSE(janela->Button84->isEnabled());
    Clica("Button273");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_2_4"));
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid92->dataSource(), {"CODIGO", "ORIG_MUNIC"}), QStringList{"7|NITEROI"});
    // Back to the origins, which stayed open, then to the register.
    Clica("BitBtn170");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_2_2"));
    EXPECT_EQ(janela->DBGrid92->dataSource(), nullptr);
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid46->dataSource(), {"END_MUNICIPIO"}), QStringList{"SAO PAULO"});
    Clica("BitBtn73");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_2_1"));
}

// The route code given to the notes of a route, and the confirmed entry
// dates the window brings up to date as it closes.
class NotasDoPercurso : public OrigensPercursos {
protected:
    void SetUp() override {
        OrigensPercursos::SetUp();
        Emitente(5, "MG", "'UBERABA'");
        Sql("INSERT INTO AUD_120_DISTA VALUES (1, 'SP', 'SAO PAULO', 'QZ', 'CAPITAL', 1, 60)");
        Sql("INSERT INTO AUD_120_DISTA VALUES (2, 'RJ', 'NITEROI', 'QZ', 'CAPITAL', 1, 48)");
        Sql("INSERT INTO AUD_120_DISTA VALUES (3, 'MG', 'UBERABA', 'QZ', 'CAPITAL', 1, 23)");
        Sql("INSERT INTO AUD_120_DISTA VALUES (4, 'BA', 'SALVADOR', 'QZ', 'CAPITAL', 1, 47)");
        Sql("UPDATE AA_014_DEPEND SET ESTADO = 1 WHERE CODIGO = 1");
    }
    // "Ver notas do trajeto" of a route, then "Atribui o código" answered Yes.
    void Atribui(int percurso) {
        Linha(janela->DBGrid45, percurso);
        Clica("Button91");
        dialogos.answerYes();
        Clica("Button94");
    }
    int ComCodigo(int percurso) {
        return Linhas(QStringLiteral("SELECT COUNT(*) FROM AUD_ENT000_NOTAS WHERE CODDISTA = %1").arg(percurso)).value(0).toInt();
    }
};

TEST_F(NotasDoPercurso, TheAssignedRoutesMoveTheConfirmedDatesOnceTheWindowCloses) {
    struct Caso {
        int nota, remetente, percurso;
        const char* emissao;
        const char* confirmada;  // worked out: emission + whole days of the hours
    };
    const Caso casos[] = {
        {1, 1, 1, "2020-03-10", "2020-03-12"},  // 60 h: two days
        {2, 4, 2, "2021-01-31", "2021-02-02"},  // 48 h across the month's end
        {3, 5, 3, "2020-02-28", "2020-02-28"},  // 23 h: no whole day
        {4, 3, 4, "2020-02-28", "2020-02-29"},  // 47 h: one day, a leap year
    };
    for (const Caso& c : casos)
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
                           "VALUES (%1, %2, '%3', '%3')")
                .arg(c.nota)
                .arg(c.remetente)
                .arg(QLatin1String(c.emissao)));
    QString estadoAberto;
    janela->MostraModal = [&] {
        for (const Caso& c : casos) {
            Atribui(c.percurso);
            EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_2_3"));
            EXPECT_EQ(consultateste::Linhas(janela->DBGrid50->dataSource(), {"CODIGONOTA", "CODDISTA"}),
                      QStringList{QStringLiteral("%1|%2").arg(c.nota).arg(c.percurso)});
            Clica("BitBtn82");
        }
        estadoAberto = Dependencia();
        Clica("BitBtnRetDistancias");
        return janela->result();
    };
    janela->MostraDistancias();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The change of the notes' routes left the routes pending.
    EXPECT_EQ(estadoAberto, QStringLiteral("0"));
    EXPECT_EQ(janela->Label181->text(), QStringLiteral("BA - SALVADOR"));
    EXPECT_EQ(janela->Label184->text(), QStringLiteral("47"));
    for (const Caso& c : casos)
        EXPECT_EQ(Linhas(QStringLiteral("SELECT CAST(DATAENT_CONFIRM AS VARCHAR(10)) FROM AUD_ENT000_NOTAS WHERE CODIGO = %1")
                             .arg(c.nota)),
                  QStringList{QLatin1String(c.confirmada)})
            << c.nota;
}

TEST_F(NotasDoPercurso, TwoThousandNotesGetTheCodeTogetherOrNotAtAll) {
    // Notes 1 to 2000 of SAO PAULO, by emission date the last is note 2000.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 2000) DO BEGIN "
        "INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAEMISSAO) VALUES (:I, 1, DATE '2020-01-01' + :I / 100); "
        "I = I + 1; END END");
    Sql("CREATE EXCEPTION RECUSA_TESTE 'recusado pelo teste'");
    Sql("CREATE TRIGGER RECUSA_ULTIMA FOR AUD_ENT000_NOTAS BEFORE UPDATE AS BEGIN "
        "IF (NEW.CODIGO = 2000 AND NEW.CODDISTA IS NOT NULL) THEN EXCEPTION RECUSA_TESTE; END");
    janela->AbreDistancias(QString());
    Atribui(1);
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("recusado pelo teste"))) << Erros()[0].left(300).toStdString();
    EXPECT_EQ(ComCodigo(1), 0);
    EXPECT_EQ(Dependencia(), QStringLiteral("1"));

    dialogos.clear();
    Sql("DROP TRIGGER RECUSA_ULTIMA");
    dialogos.answerYes();
    Clica("Button94");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").left(300).toStdString();
    EXPECT_EQ(ComCodigo(1), 2000);
    EXPECT_EQ(Dependencia(), QStringLiteral("0"));
    // The question shows the statement over every listed note.
    ASSERT_EQ(dialogos.questions().size(), 1);
    EXPECT_TRUE(dialogos.questions()[0].startsWith(QStringLiteral("UPDATE AUD_ENT000_NOTAS\nSET CODDISTA = 1\nWHERE CODIGO IN ( ")));
    EXPECT_TRUE(dialogos.questions()[0].contains(QStringLiteral(",1999,2000 )"))) << dialogos.questions()[0].right(40).toStdString();
}

TEST_F(NotasDoPercurso, ARouteWithoutNotesAsksNothing) {
    janela->AbreDistancias(QString());
    Linha(janela->DBGrid45, 2);
    Clica("Button91");
    EXPECT_EQ(janela->Label186->text(), QStringLiteral("CÓDIGO: 2"));
    EXPECT_EQ(janela->Label182->text(), QStringLiteral("QZ - CAPITAL"));
    Clica("Button94");
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Dependencia(), QStringLiteral("1"));
}

}  // namespace
