/*
 * Runs the commands built by vistoria2 against the test database and reads the rows back. The
 * builders return only the command text; dm.EnviaComandoDb executes it, and Processo then shows
 * the row as one line, so a test can compare every column it reads at once. Most tests keep a
 * second process beside the one they change, to show that the condition picks out a single row.
 */
#include "AplicacaoTeste.h"

#include "inspections/Vistoria2Comandos.h"

namespace {

using vistoria2::Caixas;

// Novo gives the boxes as a user would fill them, and Processos gives rows already stored. A test
// of a change or a deletion needs Processos first.
class Vistoria2Comandos : public Aplicacao {
protected:
    // The two rows differ in every column filled here, and only 111 has an order number. A value
    // landing in the wrong row would therefore show.
    void Processos() {
        Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
            "COD_SITUACAO, N_ORDEM) VALUES ('111', 1, 1, 1, 1, 1, 1, 1, 9)");
        Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
            "COD_SITUACAO) VALUES ('222', 2, 2, 2, 2, 2, 2, 2)");
    }
    // The process's columns joined by '|', or "<sem linha>".
    QString Processo(const char* numero) {
        // Reads in the default transaction of the same connection that the tests use through the
        // fixture.
        fb::Query q(apl, &apl.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT TRIM(NUMERO_TALPO), SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
                                "COD_SITUACAO, N_ORDEM, CONTROLE FROM VIST_PROC_CAD2 WHERE NUMERO_TALPO = '") +
                 QLatin1String(numero) + QLatin1Char('\''));
        q.Open();
        if (q.Eof()) return QStringLiteral("<sem linha>");
        QStringList r;
        // The ten columns follow the order of the SELECT, and a NULL comes out as an empty piece:
        // "222|2|2|2|2|2|2|2||" has neither order number nor CONTROLE.
        for (int i = 0; i < 10; ++i) r << q.Fields(i).AsString();
        return r.join(QLatin1Char('|'));
    }
    // The number carries its separators, so "12.345-6" has to reach the table as 123456. The order
    // number is left empty for each test to decide.
    static Caixas Novo() {
        Caixas c;
        c.numero = QStringLiteral("12.345-6");
        c.servidor = QStringLiteral("123");
        c.categoria = QStringLiteral("4");
        c.tipo = QStringLiteral("5");
        c.formato = QStringLiteral("6");
        c.os = QStringLiteral("300");
        c.contribuinte = QStringLiteral("555");
        c.situacao = QStringLiteral("2");
        return c;
    }
};

TEST_F(Vistoria2Comandos, InclusionStoresTheDigitsOfTheNumberAndLeavesTheProcessOpen) {
    Caixas c = Novo();
    // The blanks around 17 must not reach the column, which reads back as 17.
    c.nOrdem = QStringLiteral(" 17 ");
    dm.EnviaComandoDb(vistoria2::LinhasInclusao(c));
    EXPECT_EQ(Processo("123456"), QStringLiteral("123456|123|4|5|6|300|555|2|17|"));
    // Without an order number the column stays empty.
    c.numero = QStringLiteral("9/8");
    c.nOrdem.clear();
    dm.EnviaComandoDb(vistoria2::LinhasInclusao(c));
    EXPECT_EQ(Processo("98"), QStringLiteral("98|123|4|5|6|300|555|2||"));
}

TEST_F(Vistoria2Comandos, ChangeRewritesEveryColumnButTheNumberOfThatRowOnly) {
    Processos();
    Caixas c = Novo();
    c.numero = QStringLiteral("111");
    c.nOrdem.clear();
    // The key of the row is passed apart from the boxes. Row 111 starts with order number 9, and
    // the cleared box has to empty that column instead of leaving the 9.
    dm.EnviaComandoDb(vistoria2::LinhasAlteracao(c, QStringLiteral("111")));
    EXPECT_EQ(Processo("111"), QStringLiteral("111|123|4|5|6|300|555|2||"));
    EXPECT_EQ(Processo("222"), QStringLiteral("222|2|2|2|2|2|2|2||"));
}

TEST_F(Vistoria2Comandos, DeletionConclusionAndOrderNumberTouchTheNamedRowOnly) {
    Processos();
    // A number that would widen an unquoted condition matches nothing.
    dm.EnviaComandoDb(vistoria2::ComandoExclusao(QStringLiteral("111' OR '1' = '1")));
    EXPECT_EQ(Processo("111"), QStringLiteral("111|1|1|1|1|1|1|1|9|"));
    EXPECT_EQ(Processo("222"), QStringLiteral("222|2|2|2|2|2|2|2||"));

    // Concluding writes 1 in CONTROLE and undoing it empties the column again; the other columns
    // keep their values.
    dm.EnviaComandoDb(vistoria2::ComandoConcluido(QStringLiteral("222"), true));
    EXPECT_EQ(Processo("222"), QStringLiteral("222|2|2|2|2|2|2|2||1"));
    dm.EnviaComandoDb(vistoria2::ComandoConcluido(QStringLiteral("222"), false));
    EXPECT_EQ(Processo("222"), QStringLiteral("222|2|2|2|2|2|2|2||"));

    // Only N_ORDEM changes, from empty to 10, while 111 keeps its own 9.
    dm.EnviaComandoDb(vistoria2::LinhasNumeroOrdem(QStringLiteral("222"), 10));
    EXPECT_EQ(Processo("222"), QStringLiteral("222|2|2|2|2|2|2|2|10|"));
    EXPECT_EQ(Processo("111"), QStringLiteral("111|1|1|1|1|1|1|1|9|"));

    dm.EnviaComandoDb(vistoria2::ComandoExclusao(QStringLiteral("111")));
    EXPECT_EQ(Processo("111"), QStringLiteral("<sem linha>"));
    EXPECT_EQ(Processo("222"), QStringLiteral("222|2|2|2|2|2|2|2|10|"));
}

TEST_F(Vistoria2Comandos, StandardKeepsTheSixCodesUnderTheDrawnKey) {
    dm.EnviaComandoDb(vistoria2::LinhasPadrao(7, Novo()));
    // In SQL a NULL in any part makes the whole || chain NULL, so this one comparison also proves
    // that all seven columns were filled.
    EXPECT_EQ(Valor("SELECT CODIGO || '|' || SERVIDOR || '|' || CATEGORIA || '|' || TIPO || '|' || FORMATO || '|' || "
                    "OS || '|' || COD_SITUACAO FROM VIST_PROC_CADPADRAO WHERE CONTROLE IS NULL"),
              QStringLiteral("7|123|4|5|6|300|2"));
    // An empty situation becomes NULL, which the database refuses.
    Caixas semSituacao = Novo();
    semSituacao.situacao.clear();
    EXPECT_ANY_THROW(dm.EnviaComandoDb(vistoria2::LinhasPadrao(8, semSituacao)));
    // The count is still the one row of key 7: the refused command left nothing behind.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VIST_PROC_CADPADRAO"), QStringLiteral("1"));
}

}  // namespace
