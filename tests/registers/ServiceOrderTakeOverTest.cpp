// What the audit register window takes over from the imported service
// orders: a batch's municipalities in place of the municipality register
// (tab 9_1) and taxpayers into the inspection taxpayers (tab 2_6).

#include "CadastrosAuditoriaTeste.h"

namespace {

using registros::CadastroPagina;

// Fixture for the municipality page. The batch rows go in with their names in reverse order, so a
// copy that kept insertion order would number SOUSA 1 and fail the name-order checks below.
class MunicipiosDaOs : public CadastrosAuditoria {
protected:
    // The base SetUp runs first because the window and the statements below rely on what it
    // prepares. The page is opened last, so its grid already reads the rows inserted here.
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        for (const char* t : {"AA_010CAD_MUNIC", "OS_MUNICIPIOS", "OS_CADIMPORTA"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // The register as it stands: two municipalities of another source.
        Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (7, 'ANTIGO', 1700, 70, 'TO')");
        Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (8, 'VELHO', 1800, 80, 'TO')");
        // Batch 4 brings three municipalities, batch 5 one.
        Sql("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO) VALUES (4, 'LOTE QUATRO')");
        Sql("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO) VALUES (5, 'LOTE CINCO')");
        Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('PB', 300, 'SOUSA', 4)");
        // The doubled quote is SQL escaping, so the stored name is OLHO D'AGUA. It is in the batch
        // to show what the import does with an apostrophe.
        Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('PB', 250, 'OLHO D''AGUA', 4)");
        Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('PB', 100, 'CAJAZEIRAS', 4)");
        Sql("INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) VALUES ('RN', 900, 'NATAL', 5)");
        janela->AbreMunicipios(QString());
    }
    // The whole register in key order, one string per row with the columns joined by "|". A NULL
    // column reads as empty, so a row without COD_IBGE shows two bars in a row.
    QStringList Registro() {
        return Linhas("SELECT CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF FROM AA_010CAD_MUNIC ORDER BY CODIGO");
    }
    // Down to batch 4's municipalities.
    void Lote4() {
        Clica("Button11");
        // Locate makes batch 4 the current row, and the double-click then acts on that row. A
        // failed ASSERT ends only this helper: the failure is recorded and the calling test goes
        // on.
        ASSERT_TRUE(janela->DBGrid30->DataSet()->Locate(QStringLiteral("CODIGOIMP"), 4));
        DuploClique(janela->DBGrid30);
    }
    // The two rows SetUp inserts, in the format Registro returns. Change the inserts and this list
    // together, since the tests on refusal and rollback compare against it.
    const QStringList antigos{"7|ANTIGO|1700|70|TO", "8|VELHO|1800|80|TO"};
};

TEST_F(MunicipiosDaOs, TheBatchReplacesTheRegisterNumberedByName) {
    Clica("Button11");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_1_2"));
    EXPECT_EQ(Grade(janela->DBGrid30, {"CODIGOIMP", "DESCRICAO"}), (QStringList{"4|LOTE QUATRO", "5|LOTE CINCO"}));
    ASSERT_TRUE(janela->DBGrid30->DataSet()->Locate(QStringLiteral("CODIGOIMP"), 4));
    DuploClique(janela->DBGrid30);
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_1_3"));
    // The preview still shows the apostrophe. It is the import that writes a space in its place,
    // as the register check further down expects.
    EXPECT_EQ(Grade(janela->DBGrid31, {"NOME"}), (QStringList{"CAJAZEIRAS", "OLHO D'AGUA", "SOUSA"}));

    // Answers are queued before the click that asks for them. Two are needed here because the
    // register already holds rows, which brings up the second question about replacing them.
    dialogos.answerYes().answerYes();
    Clica("Button12");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.questions(),
              (QStringList{"importa municipios da os?",
                           "tem municipios já cadastrados no módulo AUDITORIA. É para substituí-los?"}));
    // Numbering starts again at 1 although the old rows held 7 and 8. The service-order code goes
    // to COD_SEFAZ (100 for CAJAZEIRAS), and COD_IBGE stays empty because the batch has no such
    // value.
    EXPECT_EQ(Registro(), (QStringList{"1|CAJAZEIRAS||100|PB", "2|OLHO D AGUA||250|PB", "3|SOUSA||300|PB"}));
    EXPECT_EQ(Mensagens(), QStringList{"operação concluída"});
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_1_1"));
    // After a completed import both batch grids are detached from their data, so neither keeps
    // showing the batch.
    EXPECT_EQ(janela->DBGrid30->dataSource(), nullptr);
    EXPECT_EQ(janela->DBGrid31->dataSource(), nullptr);
    EXPECT_EQ(Grade(janela->DBGrid29, {"CODIGO"}), (QStringList{"1", "2", "3"}));
    // The next key follows the last municipality written.
    EXPECT_EQ(dm.PegaGenProcedure(QStringLiteral("AA_010CAD_MUNIC")), 4);
}

TEST_F(MunicipiosDaOs, DeclinedOrFailedTheOldRegisterStays) {
    // Either question answered No writes nothing and leaves the page.
    for (bool segunda : {false, true}) {
        SCOPED_TRACE(segunda);
        dialogos.clear();
        Lote4();
        // With segunda false the first question gets No and one question is counted. With segunda
        // true the first gets Yes and the second No, so two are counted.
        if (segunda) dialogos.answerYes();
        dialogos.answerNo();
        Clica("Button12");
        EXPECT_EQ(dialogos.questions().size(), segunda ? 2 : 1);
        EXPECT_EQ(Registro(), antigos);
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_1_3"));
        // Steps back page by page to the register, which leaves the window where the next pass of
        // the loop expects to start.
        Clica("BitBtn40");
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_1_2"));
        Clica("BitBtn39");
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_1_1"));
    }

    // The third insert fails: the deletion and the first two are undone.
    Sql("CREATE EXCEPTION E_TESTE 'recusado pelo teste'");
    // The trigger relies on the replacement being numbered from 1: the third new row is the one
    // with CODIGO 3. By then the old rows 7 and 8 are deleted and two new ones are in.
    Sql("CREATE TRIGGER T_TESTE FOR AA_010CAD_MUNIC BEFORE INSERT AS BEGIN "
        "IF (NEW.CODIGO = 3) THEN EXCEPTION E_TESTE; END");
    dialogos.clear();
    Lote4();
    dialogos.answerYes().answerYes();
    Clica("Button12");
    // An ASSERT, because the next line reads Erros()[0] and must not index an empty list.
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::Button12Click: "))) << Erros()[0].toStdString();
    EXPECT_EQ(Registro(), antigos);
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet9_1_3"));
}

// With nothing to replace, the second question is not asked, and the keys continue from the
// generator instead of starting again at 1. From 40 the next key drawn is 41.
TEST_F(MunicipiosDaOs, AnEmptyRegisterIsFilledAfterOneQuestion) {
    Sql("DELETE FROM AA_010CAD_MUNIC");
    Sql("ALTER SEQUENCE GEN_AA_010CAD_MUNIC RESTART WITH 40");
    // SetUp opened the page while two rows were still there, so it is opened again on the emptied
    // table.
    janela->AbreMunicipios(QString());
    Clica("Button11");
    ASSERT_TRUE(janela->DBGrid30->DataSet()->Locate(QStringLiteral("CODIGOIMP"), 5));
    DuploClique(janela->DBGrid30);
    dialogos.answerYes();
    Clica("Button12");
    EXPECT_EQ(dialogos.questions(), QStringList{"importa municipios da os?"});
    EXPECT_EQ(Registro(), QStringList{"41|NATAL||900|RN"});
}

TEST_F(MunicipiosDaOs, ATitleClickOrdersTheRegister) {
    // This row makes the two orders differ. By name it falls between ANTIGO and VELHO (7, 9, 8);
    // by COD_SEFAZ its 10 comes before 70 and 80 (9, 7, 8).
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) VALUES (9, 'ARAPOEMA', 1900, 10, 'TO')");
    janela->AbreMunicipios(QString());
    EXPECT_EQ(Grade(janela->DBGrid29, {"CODIGO"}), (QStringList{"7", "9", "8"}));  // by name
    // The column is found by field name, so the test does not depend on the grid's layout. If it
    // is missing, coluna stays -1 and the ASSERT stops the test before the signal is sent.
    int coluna = -1;
    for (int i = 0; i < janela->DBGrid29->ColumnCount(); ++i)
        if (janela->DBGrid29->Column(i).FieldName() == QLatin1String("COD_SEFAZ")) coluna = i;
    ASSERT_GE(coluna, 0);
    emit janela->DBGrid29->titleClicked(coluna);
    EXPECT_EQ(Grade(janela->DBGrid29, {"CODIGO"}), (QStringList{"9", "7", "8"}));
}

// ------------------------------------------- service-order taxpayers

// The inspection register holds INSCRICAO 111; the imported taxpayers are
// 111 (copied already), 222 twice and 333.
class ContribuintesDaOs : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        for (const char* t : {"VIST_CONTRIB", "OS_CONTRIB_INSCRITO_2"}) Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Sql("INSERT INTO VIST_CONTRIB (CODIGO, INSCRICAO, CNPJ, NOME) VALUES (1, 111, '111', 'ANTIGO')");
        // ANTIGO already holds key 1. Restarting the sequence at 1 makes 2 the next key, which the
        // tests expect for the first copied taxpayer.
        Sql("ALTER SEQUENCE GEN_VIST_CONTRIB RESTART WITH 1");
        const char* linhas[] = {
            "111, 1, '111', 'ANTIGO DA OS', 'RUA', 'TO', NULL",
            "222, 2, '22200011', 'BETA', 'AV', 'PB', 'BETA FANTASIA'",
            "222, 3, '22200011', 'BETA SEGUNDA', 'AV', 'PB', NULL",
            "333, 4, '33300011', 'GAMA', NULL, 'RN', NULL",
        };
        for (const char* l : linhas)
            Sql(QStringLiteral("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, CNPJ, NOME, END_LOGRAD_TIPO, "
                               "END_UF, NOME_FANTASIA) VALUES (%1)")
                    .arg(QLatin1String(l)));
        janela->AbreContribVistoria(QString());
        // Opens the list of imported taxpayers, so the tests begin on TabSheet2_6_2 with DBGrid7
        // filled.
        Clica("Button1");
    }
    QStringList Registro() {
        return Linhas("SELECT CODIGO, INSCRICAO, CNPJ, NOME, END_LOGRAD_TIPO, END_MUNICIPIO, END_UF, NOME_FANTASIA "
                      "FROM VIST_CONTRIB ORDER BY CODIGO");
    }
};

TEST_F(ContribuintesDaOs, EachInscricaoIsCopiedOnce) {
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet2_6_2"));
    EXPECT_EQ(Grade(janela->DBGrid7, {"NOME"}), (QStringList{"ANTIGO DA OS", "BETA", "BETA SEGUNDA", "GAMA"}));
    EXPECT_TRUE(janela->DBGrid7->MultiSelect());

    // Nothing selected.
    Clica("Button7");
    EXPECT_EQ(Mensagens(), QStringList{"nenhuma linha selecionada"});
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet2_6_2"));

    dialogos.clear();
    // Three rows are marked but one is written. 111 is registered already, and the second 222
    // repeats an INSCRICAO copied a moment earlier in the same run, so the duplicate test must
    // also see rows just inserted.
    Marca(janela->DBGrid7, "NOME", {"ANTIGO DA OS", "BETA", "BETA SEGUNDA"});
    dialogos.answerYes();
    Clica("Button7");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.questions(), QStringList{"transporta contribuintes para contribuintes_vistoria ?"});
    EXPECT_EQ(Registro(), (QStringList{"1|111|111|ANTIGO||||", "2|222|22200011|BETA|AV||PB|BETA FANTASIA"}));
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet2_6_1"));
    EXPECT_EQ(janela->DBGrid7->dataSource(), nullptr);
    EXPECT_EQ(Grade(janela->DBGrid6, {"INSCRICAO"}), (QStringList{"111", "222"}));
}

TEST_F(ContribuintesDaOs, TheDoubleClickCopiesOneRowTestedAsTransportaDoes) {
    // An INSCRICAO already registered writes nothing.
    ASSERT_TRUE(janela->DBGrid7->DataSet()->Locate(QStringLiteral("NOME"), QStringLiteral("ANTIGO DA OS")));
    // The question comes before the duplicate test, so even a Yes ends here with a message and no
    // new row.
    dialogos.answerYes();
    DuploClique(janela->DBGrid7);
    EXPECT_EQ(dialogos.questions(), QStringList{"importa contribuinte ANTIGO DA OS / 111?"});
    EXPECT_EQ(Mensagens(), QStringList{"contribuinte já cadastrado: inscrição 111"});
    EXPECT_EQ(Registro().size(), 1);
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet2_6_1"));

    // Declined: the list is given back and the page stays.
    dialogos.clear();
    // The previous double-click gave the list back, so it has to be loaded again before a row can
    // be located.
    Clica("Button1");
    ASSERT_TRUE(janela->DBGrid7->DataSet()->Locate(QStringLiteral("NOME"), QStringLiteral("GAMA")));
    dialogos.answerNo();
    DuploClique(janela->DBGrid7);
    EXPECT_EQ(Registro().size(), 1);
    EXPECT_EQ(janela->DBGrid7->dataSource(), nullptr);
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet2_6_2"));

    // Accepted: the row comes in with a new key and no municipality.
    dialogos.clear();
    Clica("Button1");
    ASSERT_TRUE(janela->DBGrid7->DataSet()->Locate(QStringLiteral("NOME"), QStringLiteral("GAMA")));
    dialogos.answerYes();
    DuploClique(janela->DBGrid7);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Key 2 shows that neither the duplicate nor the declined attempt used up a key. value(1)
    // returns an empty string if the row is missing, so the check fails without an index error.
    EXPECT_EQ(Registro().value(1), QStringLiteral("2|333|33300011|GAMA|||RN|"));
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet2_6_1"));
}

TEST_F(ContribuintesDaOs, AFailureOnTheSecondRowCopiesNone) {
    Sql("CREATE EXCEPTION E_TESTE 'recusado pelo teste'");
    // BETA does not match the trigger and goes in first; GAMA, with INSCRICAO 333, is refused. The
    // single row left afterwards shows that BETA was undone with it.
    Sql("CREATE TRIGGER T_TESTE FOR VIST_CONTRIB BEFORE INSERT AS BEGIN "
        "IF (NEW.INSCRICAO = 333) THEN EXCEPTION E_TESTE; END");
    Marca(janela->DBGrid7, "NOME", {"BETA", "GAMA"});
    dialogos.answerYes();
    Clica("Button7");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::Button7Click: "))) << Erros()[0].toStdString();
    EXPECT_EQ(Registro().size(), 1);
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet2_6_2"));
    // A failed copy keeps the list attached with its four rows, unlike a completed one, so the
    // user can choose again or leave.
    EXPECT_EQ(Grade(janela->DBGrid7, {"NOME"}).size(), 4);
    // "&Desiste" gives the list back.
    Clica("BitBtn7");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet2_6_1"));
    EXPECT_EQ(janela->DBGrid7->dataSource(), nullptr);
}

}  // namespace
