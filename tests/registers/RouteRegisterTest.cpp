// The route register of the audit register window (AUD_120_DISTA): travel
// time and itinerary are whole numbers checked before the question on both
// add and alter, an alteration writes the route it started on, and a route
// that entry notes use is never opened for a deletion.

#include "CadastrosAuditoriaTeste.h"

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

}  // namespace
