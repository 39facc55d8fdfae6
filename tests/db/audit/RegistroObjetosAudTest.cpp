// The register of versioned audit objects: every text it builds installs on a
// new audit database, and each procedure then answers a select.

#include "ProcAudBase.h"

#include "db/audit/RegistroObjetosAud.h"
#include "fb/Error.h"
#include "records/TInfServico.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSet>

namespace {

// Installs in the order the register gives, so a text that needs an object not yet on the database
// is refused here. Failures are collected with EXPECT and ADD_FAILURE, so one bad text does not
// hide the state of the others.
TEST(RegistroObjetosAud, EveryBuiltTextInstallsInRegisterOrderAndEachProcedureSelects) {
    // Set before the first builder runs. The record is shared by the whole program, and its dates
    // are text in day/month/year form.
    servico.Exerc.DATAINICIO = QStringLiteral("01/03/2024");
    const std::vector<ObjetoVersionadoAud> objetos = ObjetosVersionados();
    QSet<QString> nomes;
    QStringList semTexto;
    for (const ObjetoVersionadoAud& o : objetos) {
        SCOPED_TRACE(o.Nome().toStdString());
        EXPECT_FALSE(nomes.contains(o.Nome())) << "registered twice";
        nomes.insert(o.Nome());
        // The parameter name is derived, never free: AUD_APU_ICMS must give VERSAO_AUD_APU_ICMS,
        // the name its version is recorded under.
        EXPECT_EQ(o.NomeParam(), "VERSAO_" + o.Nome());
        EXPECT_FALSE(o.verificacao.isEmpty());
        // An object without a builder is noted and skipped, so the final check names all such
        // objects in one failure.
        if (!o.monta) {
            semTexto << o.Nome();
            continue;
        }
        // The builder fills the command that Comando() and TextoComando() return, so both are read
        // only after it has run.
        o.monta();
        // Also guards the first() below, which needs a list with at least one line.
        ASSERT_FALSE(o.Comando().isEmpty());
        // CREATE OR ALTER lets one text serve a database that lacks the object and one that holds
        // an older form of it.
        EXPECT_TRUE(o.Comando().first().startsWith(o.tipo == TipoObjetoAud::Trigger ? "CREATE OR ALTER TRIGGER "
                                                                                    : "CREATE OR ALTER PROCEDURE "));
        try {
            procaud::Exec(o.TextoComando());
        } catch (const fb::Error& e) {
            ADD_FAILURE() << e.message().toStdString() << "\n" << o.TextoComando().toStdString();
            continue;
        }
        // A trigger cannot be selected from, so its check ends with the installation.
        if (o.tipo == TipoObjetoAud::Procedure) {
            // Run once over the empty tables: the statement compiles and
            // returns no row.
            const QString chamada = o.Nome() == "AUD_APU_ICMS" ? "SELECT * FROM AUD_APU_ICMS(0)"
                                    : o.Nome() == "DAES_ANTEC" ? "SELECT * FROM DAES_ANTEC"
                                    : o.Nome() == "CAL_ANTEC_PARCIAL"   ? "SELECT * FROM CAL_ANTEC_PARCIAL(1, 1, 1)"
                                    : o.Nome() == "CAL_ANTEC_PARCIAL_2" ? "SELECT * FROM CAL_ANTEC_PARCIAL_2(1, 1, 1, NULL)"
                                    : o.Nome() == "RES_ANTEC_PARCIAL" ? "SELECT * FROM RES_ANTEC_PARCIAL('2175', 1, 1, 1, 0, 1)"
                                    : o.Nome() == "AUD_VIEW_TOTCAIXA_M3"
                                        ? "SELECT * FROM AUD_VIEW_TOTCAIXA_M3('X', '01/01/2001', 1110)"
                                        : "SELECT * FROM " + o.Nome() + "(1, 1)";
            try {
                // The call must match the procedure's parameters in number and type. A newly
                // registered procedure that does not take two numbers needs a branch of its own
                // above, or it fails here.
                procaud::Linhas(chamada);
            } catch (const fb::Error& e) {
                ADD_FAILURE() << chamada.toStdString() << ": " << e.message().toStdString();
            }
        }
    }
    // Every registered object has its text in the program.
    EXPECT_TRUE(semTexto.isEmpty()) << semTexto.join(", ").toStdString();
    // The loop above cannot notice an entry that dropped out of the register, so the expected
    // names are listed apart from it.
    for (const char* n : {"TR_AUD_120_DISTA", "TR_AUD_04_EMIT_DESTIN", "TR_AUD_11_CADPRODTRIB", "DAES_ANTEC",
                          "AUD_NOTAS_ENTRADAS", "AUD_ITENS_ENTRADAS", "AUD_ITENS_ENTANTEC", "CAL_ANTEC_TOTAL",
                          "AUD_CAIXA_M1", "AUD_CAIXA_M2", "AUD_CAIXA_M3", "AUD_VIEW_TOTCAIXA_M3", "AUD_APU_ICMS",
                          "AUD_ITENS_PARA_ANTEC", "CAL_ANTEC_PARCIAL", "CAL_ANTEC_PARCIAL_2", "RES_ANTEC_PARCIAL"})
        EXPECT_TRUE(nomes.contains(n)) << n;
    // Never built, never installed.
    EXPECT_FALSE(nomes.contains("CAL_RESERVA"));
    EXPECT_FALSE(nomes.contains("RES_ANTEC_TOTAL"));
    // The three cash models share one file, which holds the last one built.
    for (const char* f : {"AUD_CAIXA.txt", "PROC_AUD_NOTAS_ENT.txt", "AUD_ITENS_ENTRADAS.txt", "AUD_ITENS_ENTANTEC.txt",
                          "AUD_APU_ICMS.txt", "TextoCriaProcItensParaAnt.txt", "ProcDaeAntParcial.txt",
                          "ProcedAntTotCalcPorItem.txt", "TextoCriaProcAntParc.txt", "TextoCriaProcAntParc_2.txt",
                          "CriaProcedResAntecParcial.txt"})
        EXPECT_TRUE(QFileInfo::exists(procaud::PastaPrograma() + "/tmp/" + f)) << f;
}

TEST(RegistroObjetosAud, MendedTextsCarryVersionsAboveTheOldOnesAndNamesFollowTheRule) {
    // Databases that hold the old text of a mended procedure must receive the new one.
    const struct {
        // Points at the program's own record, so raising a version there is seen here without
        // touching this table.
        TInfCmdSqlProced* p;
        int anterior;
    } mendados[] = {{&CmdSqlAntecTotal, 72}, {&CmdSqlAudItensEntradas, 20}, {&CmdSqlAudItensEntAntec, 8},
                    {&CmdSqlAudCaixaM1, 14}, {&CmdSqlAudCaixaM2, 15},       {&CmdSqlAudCaixaM3, 16},
                    {&CmdSqlAudApuIcms, 16}, {&CmdSqlItensParaAntec, 3},    {&CmdSqlDaesAntec, 3}};
    // Compared as numbers: the text "09" becomes 9 and passes against 8. A version that is not a
    // number becomes 0 and fails.
    for (const auto& m : mendados) EXPECT_GT(m.p->Versao.toInt(), m.anterior) << m.p->Nome.toStdString();
    EXPECT_EQ(CmdSqlAudItensEntAntec.Versao, "09") << "kept with two digits, as its records are compared as text";
    EXPECT_EQ(CmdSqlAudNotasEntradas.Versao, "17");

    // The constructor takes the version first and then the table. The trigger's name is the
    // table's with TR_ before it, and the parameter's name is built on the trigger's name, not on
    // the table's.
    TInfCmdSqlTrigger t(QStringLiteral("3"), QStringLiteral("AUD_120_DISTA"));
    EXPECT_EQ(t.NomeTrigger, "TR_AUD_120_DISTA");
    EXPECT_EQ(t.NomeParam, "VERSAO_TR_AUD_120_DISTA");
    EXPECT_EQ(t.Tabela, "AUD_120_DISTA");
    // A procedure's name is used as given, with no prefix but VERSAO_ in its parameter.
    TInfCmdSqlProced p(QStringLiteral("08"), QStringLiteral("AUD_ITENS_ENTANTEC"));
    EXPECT_EQ(p.NomeParam, "VERSAO_AUD_ITENS_ENTANTEC");
    p.Comando << "A" << "B";
    // Each line gets a line end, the last one included.
    EXPECT_EQ(p.TextoComando(), "A\nB\n");
}

}  // namespace
