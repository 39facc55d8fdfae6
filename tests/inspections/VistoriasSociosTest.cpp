// The partners page of the inspection window: entries added, changed,
// viewed and deleted through the editor with its two questions, the
// refusals before any write, the CSV of the list against a file written by
// hand and one partner sheet per partner.

#include "VistoriaJanela.h"

#include "common/Rotinasgerais.h"
#include "report/Preview.h"

#include <QDir>
#include <QFile>

namespace {

// Drives the partners page through its own buttons and checks the outcome from three sides: the
// rows in VX001_PROC_SOC, the rows the grid holds, and the messages and questions caught by the
// dialogs object. SetUp creates processes 555 and 777 and registers ANA and BETO, but links
// neither to a process, so each test adds its links by SQL or through the editor. Answers must be
// queued before the click that asks for them. Links added by SQL go in before AbreSocios, or are
// followed by a reload of the grid.
class VistoriasSocios : public VistoriaJanela {
protected:
    void SetUp() override {
        VistoriaJanela::SetUp();
        Registros();
        Processo("555");
        Processo("777");
        Sql("INSERT INTO AA0110_CAD_SOCIOS (CPF_CNPJ, NOME, TIPO) VALUES (12345678901, 'ANA', 'F')");
        Sql("INSERT INTO AA0110_CAD_SOCIOS (CPF_CNPJ, NOME, TIPO) VALUES (55566677788, 'BETO', 'F')");
    }
    // The partners page of process 555, from its details.
    void AbreSocios() {
        w->MostraProcessos(QString());
        VaiPara("555");
        w->DBGrid1DblClick();
        w->Button21Click();
        ASSERT_EQ(Pagina(), "TabSheet6");
    }
    // Reads the table and not the grid, so links of both processes would come back, in key order.
    // COALESCE is needed because joining a NULL with || makes the whole text NULL; with it, a
    // partner without observations reads "555|999|".
    QStringList Socios() {
        return Coluna("SELECT TRIM(NUMERO_TALPO) || '|' || CPF_CNPJ || '|' || COALESCE(OBSERVACOES, '') L "
                      "FROM VX001_PROC_SOC ORDER BY CODIGO",
                      "L");
    }
    // Walks the query behind the grid, so the values come in the order of the list on screen.
    // Without a query, or with a closed one, the result is empty. The walk leaves the cursor past
    // the last row, so a row must be located again before pressing a button that acts on the
    // selected one.
    QStringList ListaSocios(const char* coluna) {
        QStringList r;
        fb::Query* q = w->DBGrid6->DataSet();
        if (q && q->Active())
            for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString();
        return r;
    }
};

TEST_F(VistoriasSocios, APartnerTypedWithPointsAndDashIsStoredByItsDigitsAfterTwoQuestions) {
    AbreSocios();
    // Read before the editor runs, because the statement shown in the second question already
    // carries the new key: the generator's value plus one.
    const int chave = Generator("VX001_PROC_SOC") + 1;
    w->BitBtn33Click();
    EXPECT_EQ(w->BitBtn37->text(), "ADICIONA");
    EXPECT_EQ(w->LabelOpSocio->text(), "ADICIONA DADOS");
    EXPECT_EQ(w->EditSocioNumero->text(), "555");
    w->EditSocioCpfCnpj->setText("123.456.789-01");
    w->EditSocioObs->setText("sócio gerente");
    // The answers are used in order: the first confirms the operation, the second the statement
    // itself.
    dialogs.answerYes().answerYes();
    w->BitBtn37Click();
    ASSERT_EQ(dialogs.questions().size(), 2);
    EXPECT_EQ(dialogs.questions().at(0).toStdString(), "você está propondo uma ADICIONA DADOS. Confirma esta operação?");
    // The typed 123.456.789-01 must already be reduced to 12345678901 here, unquoted, while the
    // empty control number becomes NULL.
    EXPECT_EQ(dialogs.questions().at(1).toStdString(),
              QStringLiteral("INSERT INTO VX001_PROC_SOC\n( CODIGO, NUMERO_TALPO, CPF_CNPJ, OBSERVACOES, CONTROLE )\n"
                             "VALUES (\n%1,\n'555',\n12345678901,\n'sócio gerente',\nNULL\n)?")
                  .arg(chave)
                  .toStdString());
    EXPECT_EQ(Socios(), QStringList{"555|12345678901|sócio gerente"});
    // isVisibleTo asks whether the box would show if its page did, so the check does not depend on
    // the window being on screen.
    EXPECT_FALSE(w->GroupBoxSocio->isVisibleTo(w->TabSheet6));
    // Found in the register: the list shows the registered name.
    EXPECT_EQ(ListaSocios("NOME"), QStringList{"ANA"});

    // No to the statement writes nothing and still reloads.
    dialogs.clear();
    w->BitBtn33Click();
    w->EditSocioCpfCnpj->setText("555.666.777-88");
    dialogs.answerYes().answerNo();
    w->BitBtn37Click();
    // Both questions were still asked, so it was the No to the second one that stopped the write.
    EXPECT_EQ(dialogs.questions().size(), 2);
    EXPECT_EQ(Socios().size(), 1);
    EXPECT_EQ(ListaSocios("NOME"), QStringList{"ANA"});
}

// Each refusal names the box, asks nothing and keeps the editor open.
TEST_F(VistoriasSocios, ACpfCnpjOutOfShapeOrTwiceOnTheProcessAndLongObservationsAreRefused) {
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (1, '555', 12345678901)");
    // The same partner on another process does not count.
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (2, '777', 55566677788)");
    // The two rows above took keys 1 and 2 by hand. Moving the generator past them keeps the
    // editor's inserts from colliding, and lets the last check pick out those inserts with CODIGO
    // > 2.
    Sql("SET GENERATOR GEN_VX001_PROC_SOC TO 2");
    AbreSocios();
    const QString digitos = "Não passou na consistência\nCPF/CNPJ DO SÓCIO deve ter de 1 a 14 dígitos. Não pode.";
    // The first three break the digit rule: none at all, a letter, and 15 digits. The fourth has
    // the right shape but equals the number stored under key 1 once its points and dash are
    // dropped. The last has a valid number, so that only the observations, one character over the
    // limit, can be refused.
    struct Caso {
        QString cpf;
        QString obs;
        QString recusa;
    } const casos[] = {
        {"", "", digitos},
        {"123a", "", digitos},
        {"123456789012345", "", digitos},
        {"123.456.789-01", "", "Não passou na consistência\nCPF/CNPJ DO SÓCIO 123.456.789-01 já consta do processo 555. Não pode."},
        {"1", QString(1001, 'x'), "Não passou na consistência\nOBSERVAÇÕES tem 1001 caracteres, mais que 1000. Não pode."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cpf.toStdString());
        dialogs.clear();
        w->BitBtn33Click();
        w->EditSocioCpfCnpj->setText(c.cpf);
        w->EditSocioObs->setText(c.obs);
        w->BitBtn37Click();
        EXPECT_EQ(dialogs.messages(), QStringList{c.recusa});
        EXPECT_TRUE(dialogs.questions().isEmpty());
        EXPECT_TRUE(w->GroupBoxSocio->isVisibleTo(w->TabSheet6));
        // The box keeps the text as typed, points included, so the user can correct it.
        EXPECT_EQ(w->EditSocioCpfCnpj->text(), c.cpf);
    }
    EXPECT_EQ(Conta("VX001_PROC_SOC"), 2);
    // Fourteen digits and a thousand characters are accepted; so is the
    // partner of the other process.
    dialogs.clear();
    // 555.666.777-88 is linked only to process 777, so it is no duplicate on 555. The second
    // number gives 55566677788000, exactly 14 digits, and the observations sit exactly on the
    // limit of 1000.
    for (const char* cpf : {"555.666.777-88", "55.566.677/7880-00"}) {
        w->BitBtn33Click();
        w->EditSocioCpfCnpj->setText(cpf);
        w->EditSocioObs->setText(QString(1000, 'y'));
        dialogs.answerYes().answerYes();
        w->BitBtn37Click();
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
    EXPECT_EQ(Coluna("SELECT CPF_CNPJ FROM VX001_PROC_SOC WHERE CODIGO > 2 ORDER BY CODIGO", "CPF_CNPJ"),
              (QStringList{"55566677788", "55566677788000"}));
}

TEST_F(VistoriasSocios, ViewIsReadOnlyAChangeKeepsItsOwnNumberAndADeletionIsNeverRefused) {
    AbreSocios();
    // With no partner linked yet there is no current row, so both change and view stop at a
    // message without opening the editor.
    w->BitBtn34Click();
    w->BitBtn36Click();
    EXPECT_EQ(dialogs.messages(), (QStringList{"tabela vazia ou nenhum registro selecionado",
                                               "tabela vazia ou nenhum registro selecionado"}));
    EXPECT_FALSE(w->GroupBoxSocio->isVisibleTo(w->TabSheet6));
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ, OBSERVACOES, CONTROLE) "
        "VALUES (4, '555', 12345678901, 'gerente', 9)");
    // Not in the register: no name.
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (5, '555', 999)");
    // The rows were inserted behind the window's back; the grid needs this reload to hold them.
    w->MostraSociosProcesso(QString());
    ASSERT_TRUE(w->DBGrid6->DataSet()->Locate("CODIGO", 4));
    w->BitBtn36Click();
    EXPECT_EQ(w->LabelOpSocio->text(), "CONSULTA DADOS");
    EXPECT_EQ(w->LabelNomeSocio->text(), "ANA");
    EXPECT_EQ(w->EditSocioControle->text(), "9");
    // Viewing uses the same boxes as adding and changing, so they have to be locked here and
    // unlocked again by the next change.
    for (QLineEdit* e : {w->EditSocioNumero, w->EditSocioCpfCnpj, w->EditSocioObs}) EXPECT_TRUE(e->isReadOnly());
    EXPECT_FALSE(w->BitBtn37->isVisibleTo(w->GroupBoxSocio));

    // A change shows the confirm button again; its own number is no duplicate.
    ASSERT_TRUE(w->DBGrid6->DataSet()->Locate("CODIGO", 4));
    w->BitBtn34Click();
    EXPECT_TRUE(w->BitBtn37->isVisibleTo(w->GroupBoxSocio));
    EXPECT_FALSE(w->EditSocioObs->isReadOnly());
    w->EditSocioObs->setText("administrador");
    dialogs.clear();
    dialogs.answerYes().answerYes();
    w->BitBtn37Click();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
    EXPECT_EQ(Socios(), (QStringList{"555|12345678901|administrador", "555|999|"}));
    // An addition writes NULL in CONTROLE, but a change must leave the stored value alone.
    EXPECT_EQ(Valor("SELECT CONTROLE FROM VX001_PROC_SOC WHERE CODIGO = 4", "CONTROLE"), "9");

    ASSERT_TRUE(w->DBGrid6->DataSet()->Locate("CODIGO", 5));
    w->BitBtn35Click();
    // 999 has no entry in the register, so the label must be blank and not keep ANA from the row
    // shown before.
    EXPECT_EQ(w->LabelNomeSocio->text(), "");
    dialogs.answerYes().answerYes();
    w->BitBtn37Click();
    EXPECT_EQ(Socios(), QStringList{"555|12345678901|administrador"});
    // The dialogs were not cleared after the change, so its two questions are still in the list;
    // only the last one belongs to the deletion.
    EXPECT_EQ(dialogs.questions().last().toStdString(), "DELETE FROM  VX001_PROC_SOC\nWHERE CODIGO = 5?");

    w->BitBtn32Click();
    EXPECT_EQ(Pagina(), "TabSheet5");
    // Leaving the page must also detach the grid from its query.
    EXPECT_EQ(w->DBGrid6->dataSource(), nullptr);
}

TEST_F(VistoriasSocios, TheCsvOfTwoPartnersAndOneSheetForEach) {
    // Entered BETO first: the list goes by name.
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (2, '555', 55566677788)");
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ, OBSERVACOES) VALUES (1, '555', 12345678901, "
        "'gerente')");
    // ANA is linked to the other process as well; this row must reach neither the CSV nor the
    // sheets.
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (3, '777', 12345678901)");
    AbreSocios();
    const QString arquivo = QDir(programa->path()).filePath("socios.csv");
    dialogs.answerSaveFile(arquivo).answerNo();
    w->Button40Click();
    EXPECT_EQ(dialogs.shown().front().folder, Rotinasgerais::PastaTmp());
    EXPECT_EQ(QFileInfo(dialogs.shown().front().defaultName).fileName(), "SociosProcTalpo.csv");
    // Both files are opened without text translation, so the comparison covers encoding and line
    // ends too.
    QFile f(arquivo), g(testsupport::fixturePath("exports/vistorias_socios_processo.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), g.readAll().toStdString());

    report::RecordingPreviews gravados(programa->path());
    // The scope has to be alive when the button is pressed for the previews to land in gravados.
    // Declared after it, the scope is also destroyed first.
    report::PreviewsScope escopo(gravados);
    w->Button42Click();
    ASSERT_EQ(gravados.count(), 2);
    const std::pair<const char*, const char*> esperados[] = {{"12345678901", "ANA"}, {"55566677788", "BETO"}};
    for (int i = 0; i < 2; ++i) {
        // value(0) gives an empty page when the PDF has none, so the checks below fail with a
        // message instead of reading out of range.
        const QString texto = testsupport::PdfPages(gravados.pdfs().at(i)).value(0).join('\n');
        EXPECT_TRUE(texto.contains(QStringLiteral("PROCESSO: 555 CPF: ") + esperados[i].first)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("NOME DO SÓCIO: ") + esperados[i].second)) << texto.toStdString();
    }
    EXPECT_EQ(testsupport::PdfPageCount(gravados.pdfs().at(0)), 1);
}

}  // namespace
