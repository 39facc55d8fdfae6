// The emitters and recipients of the audit register window (tab 7): the
// register's panel, the transport of the parties of the imported NF-e
// notes, the tax situation of an emitter by validity period, and the
// window of "Altera" on screens of the sizes users have.

#include "CadastrosAuditoriaTeste.h"

#include "common/TamanhoJanelas.h"
#include "db/audit/Criatriggers.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>

namespace {

using registros::CadastroPagina;

// Most tests here drive the window as a user would: Linha picks a row of the list, Clica presses a
// button by its object name, Digita fills a box of the panel, and the result is read from the
// dialogs and from the database. Questions are answered in advance through dialogos, since they
// come up while the button's click is still running. SetUp leaves two emitters that differ in one
// point: 10 has sent a note and 20 has not.
class RegistroEmitentes : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        // The tests compare whole tables, so rows that come with the audit database are removed
        // first.
        for (const char* t : {"AUD_ENT000_NOTAS", "AUD_04_EMIT_DESTIN", "AUD_05_EMIT_DEST_TIPO"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_MUNICIPIO, END_UF) "
            "VALUES (10, 290001, 11111111000191, 'ALFA', 'PALMAS', 'TO')");
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_MUNICIPIO, END_UF) "
            "VALUES (20, 290002, 22222222000191, 'BETA', 'GURUPI', 'TO')");
        // Emitter 10 sends an entry note.
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAEMISSAO) VALUES (1, 10, '2020-03-10')");
        // Keys the window draws start after the fixture's own 10 and 20; the inclusion test
        // expects 101 for the first.
        Sql("ALTER SEQUENCE GEN_AUD_04_EMIT_DESTIN RESTART WITH 100");
        // A new emitter or a changed place marks dependency 2 pending.
        Sql("DELETE FROM AA_014_DEPEND WHERE CODIGO = 2");
        // ESTADO starts at 1, so that the 0 expected after an inclusion shows a real change.
        Sql("INSERT INTO AA_014_DEPEND (CODIGO, TITULO, DESCRICAO, SOLUCAO, ESTADO) VALUES (2, 'EMIT', 'D', 'S', 1)");
        // The trigger's text is prepared by this call and read by the next line, which joins its
        // lines into a single statement.
        TextoTriggerNotaEnt();
        Sql(TriggerNotaEnt().Comando.join(QLatin1Char('\n')));
        // Opened last, because the list shows the rows as they were when it was read.
        janela->AbreEmitDestin(QString());
    }
    CadastroPagina* P() { return janela->PaginaEmitDestin; }
    // Visibility is asked relative to the page because these tests mostly never show the window:
    // isVisible would then be false for an open panel too.
    static bool Aberto(CadastroPagina* p) { return p->Painel->isVisibleTo(p); }
    QStringList Emitentes() {
        return Linhas("SELECT CODIGO, INSCRICAO, CNPJ, NOME FROM AUD_04_EMIT_DESTIN ORDER BY CODIGO");
    }
    // With no such row, value(0) gives an empty text instead of failing on the index.
    QString Dependencia() { return Linhas("SELECT ESTADO FROM AA_014_DEPEND WHERE CODIGO = 2").value(0); }
};

// The check of the boxes comes before the confirmation, so a bad number is refused without the
// user being asked anything. Punctuation is accepted in a CNPJ but not in an Inscrição, as "1.234"
// in the table shows.
TEST_F(RegistroEmitentes, InscricaoAndCnpjAreWholeNumbersCheckedBeforeTheQuestion) {
    const struct {
        const char* inscricao;
        const char* cnpj;
        const char* campo;  // the box the refusal names
    } recusados[] = {
        {"12a", "1", "Inscrição"},
        {"1.234", "1", "Inscrição"},
        {"1", "12.345.678/0001-9A", "CNPJ"},
        {"1", "CNPJ 12345678000195", "CNPJ"},
    };
    for (const auto& c : recusados) {
        SCOPED_TRACE(std::string(c.inscricao) + " / " + c.cnpj);
        dialogos.clear();
        // Button4 starts an inclusion with an open panel; BitBtn29 below tries to save it and
        // BitBtn30 gives it up.
        Clica("Button4");
        Digita(P(), "INSCRICAO", c.inscricao);
        Digita(P(), "CNPJ", c.cnpj);
        Digita(P(), "NOME", "GAMA");
        Clica("BitBtn29");
        ASSERT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrAuditorias::aaa: VALOR INVÁLIDO no campo ") +
                                          QString::fromUtf8(c.campo)))
            << Erros()[0].toStdString();
        // No question means that the refusal came first; the panel stays open so that the typed
        // values can be corrected.
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_TRUE(Aberto(P()));
        // Giving up closes the operation, so the next pair of values starts from a new inclusion.
        Clica("BitBtn30");
    }
    // Four refusals must leave no trace: the two emitters of SetUp and a dependency that is not
    // pending.
    EXPECT_EQ(Emitentes().size(), 2);
    EXPECT_EQ(Dependencia(), QStringLiteral("1"));

    // A CNPJ typed with its points, slash and dash keeps its digits; the new
    // emitter takes a generator key and marks dependency 2 pending.
    dialogos.clear();
    Clica("Button4");
    EXPECT_EQ(janela->OperacaoEmitDest(), 1);
    EXPECT_EQ(janela->findChild<QLabel*>("Label54")->text(), QStringLiteral("INCLUSÃO"));
    Digita(P(), "INSCRICAO", "290003");
    Digita(P(), "CNPJ", "12.345.678/0001-95");
    Digita(P(), "NOME", "GAMA");
    dialogos.answerYes();
    Clica("BitBtn29");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.questions(), QStringList{QStringLiteral("você está propondo uma INCLUSÃO. Confirma esta operação?")});
    // The third row in key order is the new one: 12.345.678/0001-95 is stored as the number
    // 12345678000195.
    EXPECT_EQ(Emitentes().value(2), QStringLiteral("101|290003|12345678000195|GAMA"));
    EXPECT_EQ(Dependencia(), QStringLiteral("0"));
    EXPECT_FALSE(Aberto(P()));
    // The list was rebuilt with the new row.
    EXPECT_EQ(Grade(janela->DBGrid27, {"CODIGO"}), (QStringList{"10", "20", "101"}));
}

// A party abroad shows its country and idEstrangeiro in the list and in the
// panel, and an alteration writes them as typed.
TEST_F(RegistroEmitentes, AForeignPartyShowsAndKeepsItsCountryAndIdEstrangeiro) {
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_MUNICIPIO, END_UF, END_PAIS, ID_ESTRANGEIRO) "
        "VALUES (30, 0, 'ACME COFFEE INC', 'EXTERIOR', 'EX', 'ESTADOS UNIDOS', 'US-1')");
    // The row was inserted after SetUp read the list, so the list is opened again to hold it.
    janela->AbreEmitDestin(QString());
    EXPECT_EQ(Grade(janela->DBGrid27, {"CODIGO", "END_UF", "END_PAIS", "ID_ESTRANGEIRO"}),
              (QStringList{"10|TO||", "20|TO||", "30|EX|ESTADOS UNIDOS|US-1"}));
    // The row has to be current before the button is pressed, since the operation takes its row
    // from the list.
    Linha(janela->DBGrid27, 30);
    Clica("Button5");
    auto* pais = janela->findChild<QLineEdit*>("EditEmitPais");
    auto* id = janela->findChild<QLineEdit*>("EditEmitIdEstrangeiro");
    ASSERT_TRUE(pais && id);
    EXPECT_EQ(pais->text(), QStringLiteral("ESTADOS UNIDOS"));
    EXPECT_EQ(id->text(), QStringLiteral("US-1"));
    // Only the idEstrangeiro is changed, yet both columns are checked afterwards: the country must
    // come back from its box unharmed.
    Digita(P(), "ID_ESTRANGEIRO", "US-2");
    dialogos.answerYes();
    Clica("BitBtn29");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linhas("SELECT END_PAIS, ID_ESTRANGEIRO FROM AUD_04_EMIT_DESTIN WHERE CODIGO = 30"),
              QStringList{"ESTADOS UNIDOS|US-2"});
}

// The neighbourhood reads "Bairro:" beside its box: "Altera" shows the
// row's, and the one typed is written.
TEST_F(RegistroEmitentes, TheNeighbourhoodBoxIsCaptionedBairroAndKeepsWhatIsTyped) {
    Sql("UPDATE AUD_04_EMIT_DESTIN SET END_BAIRRO = 'CENTRO' WHERE CODIGO = 20");
    janela->AbreEmitDestin(QString());
    QLineEdit* bairro = P()->Edit(QStringLiteral("END_BAIRRO"));
    ASSERT_NE(bairro, nullptr);
    QStringList legendas;
    // A label's buddy is the box it captions, so this finds the caption by its link and not by its
    // place on the panel. The list must come out with one entry, which excludes a missing or a
    // second caption.
    for (QLabel* l : P()->Painel->findChildren<QLabel*>())
        if (l->buddy() == bairro) legendas << l->text();
    EXPECT_EQ(legendas, QStringList{QStringLiteral("Bairro:")});
    Linha(janela->DBGrid27, 20);
    Clica("Button5");
    EXPECT_EQ(bairro->text(), QStringLiteral("CENTRO"));
    Digita(P(), "END_BAIRRO", "VILA NOVA");
    dialogos.answerYes();
    Clica("BitBtn29");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linhas("SELECT END_BAIRRO FROM AUD_04_EMIT_DESTIN WHERE CODIGO = 20"), QStringList{"VILA NOVA"});
}

// The row an operation works on is fixed when the operation starts. The test moves the list
// between opening and saving, which would hit the wrong emitter if the save read the current row
// again.
TEST_F(RegistroEmitentes, AlterAndDeleteWriteTheRowTheOperationStartedOn) {
    Linha(janela->DBGrid27, 20);
    Clica("Button5");
    EXPECT_EQ(janela->OperacaoEmitDest(), 2);
    EXPECT_EQ(janela->findChild<QLineEdit*>("Edit32")->text(), QStringLiteral("20"));
    EXPECT_EQ(janela->findChild<QLineEdit*>("Edit35")->text(), QStringLiteral("BETA"));
    Digita(P(), "NOME", "BETA NOVA");
    // The list now stands on ALFA while BETA is being altered; the save must still write row 20
    // and leave row 10 as it was.
    Linha(janela->DBGrid27, 10);
    dialogos.answerYes();
    Clica("BitBtn29");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Emitentes(), (QStringList{"10|290001|11111111000191|ALFA", "20|290002|22222222000191|BETA NOVA"}));

    // The sender of a note opens for a deletion but stays: motive 1 at the save.
    dialogos.clear();
    // Emitter 10 sent note 1. The panel opens all the same, because the refusal is made at the
    // save, after the question is answered.
    Linha(janela->DBGrid27, 10);
    Clica("Button6");
    EXPECT_TRUE(Aberto(P()));
    dialogos.answerYes();
    Clica("BitBtn29");
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("registro não pode ser excluido por motivo 1")});
    EXPECT_EQ(Emitentes().size(), 2);

    // An emitter without notes goes, although the list moved to the sender.
    dialogos.clear();
    // Emitter 20 has no notes, so the same steps succeed; the list is moved to 10 before the save
    // to show that 10 is not the one deleted.
    Linha(janela->DBGrid27, 20);
    Clica("Button6");
    EXPECT_EQ(janela->findChild<QLabel*>("Label54")->text(), QStringLiteral("EXCLUSÃO"));
    Linha(janela->DBGrid27, 10);
    dialogos.answerYes();
    Clica("BitBtn29");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Emitentes(), QStringList{"10|290001|11111111000191|ALFA"});

    // With no row, "Altera" and "Exclui" open nothing.
    Sql("DELETE FROM AUD_04_EMIT_DESTIN");
    // Reading the emptied table leaves the list without a current row, the case both buttons have
    // to answer with a message.
    janela->AbreEmitDestin(QString());
    for (const char* b : {"Button5", "Button6"}) {
        dialogos.clear();
        Clica(b);
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("nenhum registro selecionado")}) << b;
        EXPECT_FALSE(Aberto(P()));
    }
}

TEST_F(RegistroEmitentes, ATitleClickOrdersTheListAndTheUnusedImportsAreDisabled) {
    // The column is looked up by its field name, so the test does not depend on where it stands in
    // the grid; -1 left over means it is not there.
    int coluna = -1;
    for (int i = 0; i < janela->DBGrid27->ColumnCount(); ++i)
        if (janela->DBGrid27->Column(i).FieldName() == QLatin1String("END_MUNICIPIO")) coluna = i;
    ASSERT_GE(coluna, 0);
    // The signal is emitted directly, which has the effect of a click on the title without the
    // window being shown.
    emit janela->DBGrid27->titleClicked(coluna);
    // The list was in key order before, 10 then 20, so the reversed keys show that the order now
    // follows the municipality.
    EXPECT_EQ(Grade(janela->DBGrid27, {"CODIGO"}), (QStringList{"20", "10"}));  // GURUPI, PALMAS
    EXPECT_FALSE(janela->BitBtn32->isEnabled());
    EXPECT_FALSE(janela->BitBtn33->isEnabled());
}

// ------------------------------------------ transport from the NF-e notes

class TransporteEmitentes : public RegistroEmitentes {
protected:
    // The base SetUp called is that of CadastrosAuditoria, so the emitters 10 and 20 and the note
    // of RegistroEmitentes are not created: the transport starts from an empty register.
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        // The audit database with the NF-e store.
        dm.AtribuiDb(nullptr, nullptr);
        // The transaction is ended and the connection closed before the file is removed, so that
        // nothing holds the old database when the copy with the NF-e tables takes its name.
        aud.DefaultTransaction().Commit();
        aud.Close();
        ASSERT_TRUE(QFile::remove(pasta.file(QStringLiteral("AUD.GDB"))));
        ASSERT_TRUE(CopiaAuditoriaXmlModelo(pasta.path(), QStringLiteral("AUD.GDB")));
        Abre(aud, QStringLiteral("AUD.GDB"));
        dm.AtribuiDb(&aud, &aud.DefaultTransaction());
        Sql("DELETE FROM AUD_04_EMIT_DESTIN");
        // Three notes of one emitter: to a recipient by CNPJ (twice) and to
        // one known by its CPF only.
        const char* notas[][4] = {{"1", "'02222222000122'", "NULL", "'BETA'"},
                                  {"2", "NULL", "'12345678909'", "'CLIENTE CPF'"},
                                  {"3", "'02222222000122'", "NULL", "'BETA'"}};
        // The recipient's values are ready SQL text, with their own quotes or the word NULL, so
        // the INSERT below puts no quotes around them.
        for (const auto& n : notas) {
            Sql(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO) VALUES (%1, 1)").arg(QLatin1String(n[0])));
            Sql(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, IE, XNOME, XFANT, XLGR, XMUN, UF, CEP) VALUES "
                               "(%1, '11111111000191', 'ISENTO', 'ALFA', 'FANT ALFA', 'RUA A', 'PALMAS', 'TO', "
                               "'77000000')")
                    .arg(QLatin1String(n[0])));
            // The four values go into one arg call, which fills the markers in a single pass. The
            // IE with its points and dash is expected in the register as 291234567.
            Sql(QStringLiteral("INSERT INTO X014_DEST (CODIGONFE, CNPJ, CPF, IE, XNOME, XMUN, UF) VALUES "
                               "(%1, %2, %3, '29.123.456-7', %4, 'GURUPI', 'TO')")
                    .arg(QLatin1String(n[0]), QLatin1String(n[1]), QLatin1String(n[2]), QLatin1String(n[3])));
        }
        janela->AbreEmitDestin(QString());
    }
    QStringList Transportados() {
        return Linhas("SELECT CODIGO, INSCRICAO, CNPJ, NOME, FANTASIA, END_LOGRAD_TIPO, END_LOGRAD_NOME, END_CEP, "
                      "END_MUNICIPIO, END_UF FROM AUD_04_EMIT_DESTIN ORDER BY CODIGO");
    }
};

// The list shows parties, not notes: three notes give three entries, as the emitter stands in all
// of them and one recipient in two.
TEST_F(TransporteEmitentes, PartiesWithACnpjComeInKeyedByItAndTheOthersAreNamed) {
    Clica("BitBtn31");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet7_2"));
    QStringList lista = Grade(janela->DBGrid28, {"CNPJ_XML", "NOME"});
    // Sorting frees the check from the order of the list. The entry without a CNPJ ends last
    // because '|' sorts after the digits.
    lista.sort();
    EXPECT_EQ(lista, (QStringList{"02222222000122|BETA", "11111111000191|ALFA", "|CLIENTE CPF"}));

    dialogos.answerYes();
    Clica("BitBtn35");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.questions(),
              QStringList{QStringLiteral("transporta emitentes e destinatários dos XML´s para o módulo auditoria?")});
    // The CNPJ is the key, without its leading zero; "ISENTO" is 0.
    EXPECT_EQ(Transportados(), (QStringList{"2222222000122|291234567|2222222000122|BETA|||||GURUPI|TO",
                                            "11111111000191|0|11111111000191|ALFA|FANT ALFA||RUA A|77000000|PALMAS|TO"}));
    // A party left out does not stop the others; it is named with its reason in the closing
    // message.
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("operação concluida\nnão transportados:\nCLIENTE CPF - sem CNPJ")});
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet7_1"));
    // The grid is detached once the transport is done, so it no longer points to the list it was
    // showing.
    EXPECT_EQ(janela->DBGrid28->dataSource(), nullptr);
    EXPECT_EQ(Grade(janela->DBGrid27, {"CODIGO"}), (QStringList{"2222222000122", "11111111000191"}));

    // Listed again, only the party without CNPJ is left.
    Clica("BitBtn31");
    // One row with an empty CNPJ is left: the transported parties are recognised as registered,
    // and the one without a CNPJ comes up again.
    EXPECT_EQ(Grade(janela->DBGrid28, {"CNPJ_XML"}), QStringList{""});
}

// Two outcomes are told apart here: a party that cannot be keyed is skipped and reported while the
// rest goes in, but an error from the database undoes the whole transport.
TEST_F(TransporteEmitentes, ACnpjAlreadyAKeyIsLeftOutAndAFailureWritesNone) {
    // A party registered by another number holds the emitter's CNPJ as its key.
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME) VALUES (11111111000191, 1, 999, 'OUTRO')");
    Clica("BitBtn31");
    dialogos.answerYes();
    Clica("BitBtn35");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The row that held the key keeps its name, which shows that the transport did not overwrite
    // it.
    EXPECT_EQ(Linhas("SELECT CODIGO, NOME FROM AUD_04_EMIT_DESTIN ORDER BY CODIGO"),
              (QStringList{"2222222000122|BETA", "11111111000191|OUTRO"}));
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("operação concluida\nnão transportados:\nCLIENTE CPF - sem CNPJ\n"
                                                      "ALFA - CNPJ 11111111000191 já é código de outro registro")});

    // A row refused by the database: nothing is written and the list stays
    // on show.
    Sql("DELETE FROM AUD_04_EMIT_DESTIN");
    Sql("CREATE EXCEPTION E_TESTE 'recusado pelo teste'");
    // The second insert of the transport fails, whichever party comes first.
    Sql("CREATE TRIGGER T_TESTE FOR AUD_04_EMIT_DESTIN BEFORE INSERT AS BEGIN "
        "IF ((SELECT COUNT(*) FROM AUD_04_EMIT_DESTIN) >= 1) THEN EXCEPTION E_TESTE; END");
    dialogos.clear();
    // The register was emptied behind the window's back, so it is read again before the parties
    // are listed.
    janela->AbreEmitDestin(QString());
    Clica("BitBtn31");
    dialogos.answerYes();
    Clica("BitBtn35");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn35Click: "))) << Erros()[0].toStdString();
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("recusado pelo teste")));
    // The insert that went through has been undone with the one that failed.
    EXPECT_TRUE(Linhas("SELECT CODIGO FROM AUD_04_EMIT_DESTIN").isEmpty());
    // The page and its three parties stay, so the user can try again without listing them anew.
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet7_2"));
    EXPECT_EQ(Grade(janela->DBGrid28, {"CNPJ_XML"}).size(), 3);
}

// ------------------------------------------------------- tax situation

// Emitter 10 has the periods 01/01/2019-31/12/2019 (row 1) and 01/01/2020
// onwards (row 2); emitter 20 one period of its own.
class SituacaoTributaria : public RegistroEmitentes {
protected:
    // Row 3 belongs to emitter 20 and is open; it is there to show that periods of another emitter
    // never block those of emitter 10.
    void SetUp() override {
        RegistroEmitentes::SetUp();
        Sql("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, REGIME_TRIBUT, "
            "SIT_CADASTRAL) VALUES (1, 10, '2019-01-01', '2019-12-31', 1, 1, 1)");
        Sql("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, REGIME_TRIBUT, "
            "SIT_CADASTRAL) VALUES (2, 10, '2020-01-01', NULL, 2, 2, 2)");
        Sql("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, REGIME_TRIBUT, "
            "SIT_CADASTRAL) VALUES (3, 20, '2018-01-01', NULL, 9, 9, 9)");
        // The next key drawn is 4, as the test of the new period expects.
        Sql("ALTER SEQUENCE GEN_AUD_05_EMIT_DEST_TIPO RESTART WITH 3");
        // The page opened by BitBtn124 works on the emitter current in the list, so row 10 is
        // picked first.
        Linha(janela->DBGrid27, 10);
        Clica("BitBtn124");
    }
    CadastroPagina* S() { return janela->PaginaSitTribEmitDest; }
    // Limited to emitter 10, so the expected lists need not repeat the row of emitter 20.
    QStringList Periodos() {
        return Linhas("SELECT CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, REGIME_TRIBUT, SIT_CADASTRAL, "
                      "INSCRICAO_ST FROM AUD_05_EMIT_DEST_TIPO WHERE COD_EMIT_DEST = 10 ORDER BY CODIGO");
    }
    void Datas(const char* inicio, const char* fim) {
        Digita(S(), "DATA_INI_VIG", inicio);
        Digita(S(), "DATA_FIM_VIG", fim);
    }
    // Any code will do for these boxes; they are filled so that a refusal can only come from the
    // dates.
    void Codigos() {
        for (const char* c : {"PORTE", "REGIME_TRIBUT", "SIT_CADASTRAL"}) Digita(S(), c, "3");
    }
};

TEST_F(SituacaoTributaria, ThePageShowsTheCurrentEmittersPeriodsUnderItsHeader) {
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet7_3"));
    // The header repeats the emitter's data, so that the user sees whose periods are listed after
    // leaving the register's page.
    EXPECT_EQ(janela->LabelSitTribCodigo->text(), QStringLiteral("10"));
    EXPECT_EQ(janela->LabelSitTribCnpj->text(), QStringLiteral("11111111000191"));
    EXPECT_EQ(janela->LabelSitTribNome->text(), QStringLiteral("ALFA"));
    EXPECT_EQ(janela->LabelSitTribLocal->text(), QStringLiteral("PALMAS - TO"));
    EXPECT_EQ(Grade(janela->DBGridSitTribEmitDest, {"CODIGO", "DATA_INI_VIG", "DATA_FIM_VIG"}),
              (QStringList{"1|01/01/2019|31/12/2019", "2|01/01/2020|"}));
    // "&Retornar" gives the list back and shows the register.
    Clica("BitBtn79");
    // Going back also detaches the grid of periods, which the next check confirms.
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet7_1"));
    EXPECT_EQ(janela->DBGridSitTribEmitDest->dataSource(), nullptr);

    // Without an emitter nothing is listed.
    Sql("DELETE FROM AUD_04_EMIT_DESTIN");
    janela->AbreEmitDestin(QString());
    dialogos.clear();
    // With the register empty there is no emitter to show periods for: the page does not change
    // and no list is opened.
    Clica("BitBtn124");
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("tabela vazia ou nenhum registro selecionado")});
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet7_1"));
    EXPECT_EQ(janela->DBGridSitTribEmitDest->dataSource(), nullptr);
}

// The steps build on one another: row 2 is closed, four bad periods are tried against rows 1 and
// 2, row 4 is added, and then rows 2 and 4 are altered. A step moved elsewhere would meet other
// periods than its expected text names.
TEST_F(SituacaoTributaria, PeriodsNeverShareADayAndAtMostOneStaysOpen) {
    // An open period: no new one.
    Clica("Button140");
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("tem vigencia aberta. Não pode cadastrar nova vigência")});
    EXPECT_FALSE(S()->Painel->isVisibleTo(S()));

    // Closing the open period lets a new one follow.
    dialogos.clear();
    // Row 2 is the open one; giving it the end 31/12/2020 is what makes room for a later period.
    Linha(janela->DBGridSitTribEmitDest, 2);
    Clica("Button141");
    EXPECT_EQ(janela->OpSitTribEmitDest(), 2);
    EXPECT_EQ(S()->Edit("DATA_INI_VIG")->text(), QStringLiteral("01/01/2020"));
    Digita(S(), "DATA_FIM_VIG", "31/12/2020");
    dialogos.answerYes();
    Clica("BitBtn126");
    EXPECT_TRUE(Erros().isEmpty() && Mensagens().isEmpty()) << (Erros() + Mensagens()).join(" | ").toStdString();
    EXPECT_EQ(Periodos().value(1), QStringLiteral("2|10|01/01/2020|31/12/2020|2|2|2|"));

    // Refused before the question: (operation, row, start, end, the refusal's beginning).
    const struct {
        // op 1 is a new period and op 2 an alteration; linha is used only by the alteration, so it
        // is 0 for a new one.
        int op;
        int linha;
        const char* inicio;
        const char* fim;
        const char* recusa;
    } recusados[] = {
        {1, 0, "31/12/2020", "", "a vigência de 31/12/2020 a aberta tem dias em comum com a vigência 2"},
        {1, 0, "01/06/2019", "30/06/2019", "a vigência de 01/06/2019 a 30/06/2019 tem dias em comum com a vigência 1"},
        {2, 1, "01/01/2019", "15/01/2020", "a vigência de 01/01/2019 a 15/01/2020 tem dias em comum com a vigência 2"},
        {2, 1, "01/01/2019", "31/12/2018", "a data final da vigência (31/12/2018) é anterior à data inicial (01/01/2019)"},
    };
    // Every refused case is compared with this copy, so even a change that a later case would hide
    // is noticed.
    const QStringList antes = Periodos();
    for (const auto& c : recusados) {
        SCOPED_TRACE(std::string(c.inicio) + " - " + c.fim);
        dialogos.clear();
        if (c.op == 1) {
            Clica("Button140");
        } else {
            Linha(janela->DBGridSitTribEmitDest, c.linha);
            Clica("Button141");
        }
        ASSERT_TRUE(S()->Painel->isVisibleTo(S()));
        Datas(c.inicio, c.fim);
        Codigos();
        Clica("BitBtn126");
        ASSERT_EQ(Mensagens().size(), 1);
        // The four cases: 31/12/2020 is the last day of row 2, so a start on it collides, both
        // ends counting as part of a period; June 2019 lies inside row 1; row 1 stretched to
        // 15/01/2020 runs into row 2, with no collision with itself; and an end before the start
        // is refused for its order.
        EXPECT_TRUE(Mensagens()[0].startsWith(QString::fromUtf8(c.recusa))) << Mensagens()[0].toStdString();
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_TRUE(S()->Painel->isVisibleTo(S()));
        EXPECT_EQ(Periodos(), antes);
        // Gives up the operation, so the panel is closed before the next case opens it.
        Clica("BitBtn125");
    }

    // The day after the last period: accepted, with a new key.
    dialogos.clear();
    Clica("Button140");
    EXPECT_EQ(S()->Edit("COD_EMIT_DEST")->text(), QStringLiteral("10"));
    // Row 2 ends on 31/12/2020, so this is the first free day. The empty end makes the new period
    // the open one.
    Datas("01/01/2021", "");
    Codigos();
    Digita(S(), "INSCRICAO_ST", "ST-9");
    dialogos.answerYes();
    Clica("BitBtn126");
    EXPECT_TRUE(Erros().isEmpty() && Mensagens().isEmpty()) << (Erros() + Mensagens()).join(" | ").toStdString();
    EXPECT_EQ(Periodos().value(2), QStringLiteral("4|10|01/01/2021||3|3|3|ST-9"));

    // Clearing the end of row 2 would leave two open periods.
    dialogos.clear();
    Linha(janela->DBGridSitTribEmitDest, 2);
    Clica("Button141");
    // Without its end, row 2 would run from 01/01/2020 onwards beside row 4, which is open too;
    // the message names row 4 as the one in the way.
    Digita(S(), "DATA_FIM_VIG", "");
    // The list moves to the other row before the save. The row under alteration is still row 2, so
    // row 4 is reported as another period and not taken for the one being changed.
    Linha(janela->DBGridSitTribEmitDest, 4);
    Clica("BitBtn126");
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].startsWith(QStringLiteral("a vigência 4 (desde 01/01/2021) está aberta")))
        << Mensagens()[0].toStdString();
    Clica("BitBtn125");

    // A one-day period; the alteration writes the row it started on although
    // the list moved.
    dialogos.clear();
    Linha(janela->DBGridSitTribEmitDest, 4);
    Clica("Button141");
    // Start and end on the same day are accepted: a period may last one day, as the comparison
    // refuses only an end earlier than the start.
    Digita(S(), "DATA_FIM_VIG", "01/01/2021");
    Linha(janela->DBGridSitTribEmitDest, 1);
    dialogos.answerYes();
    Clica("BitBtn126");
    EXPECT_TRUE(Erros().isEmpty() && Mensagens().isEmpty()) << (Erros() + Mensagens()).join(" | ").toStdString();
    EXPECT_EQ(Periodos(), (QStringList{"1|10|01/01/2019|31/12/2019|1|1|1|", "2|10|01/01/2020|31/12/2020|2|2|2|",
                                       "4|10|01/01/2021|01/01/2021|3|3|3|ST-9"}));
    // The other emitter's open period never counted.
    EXPECT_EQ(Linhas("SELECT DATA_FIM_VIG FROM AUD_05_EMIT_DEST_TIPO WHERE CODIGO = 3"), QStringList{""});
}

TEST_F(SituacaoTributaria, DeletingTheOpenPeriodAllowsANewOne) {
    Linha(janela->DBGridSitTribEmitDest, 2);
    Clica("Button142");
    EXPECT_EQ(janela->OpSitTribEmitDest(), 3);
    // The list leaves row 2 before the save, and still row 2 is the one deleted.
    Linha(janela->DBGridSitTribEmitDest, 1);
    dialogos.answerYes();
    Clica("BitBtn126");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Periodos(), QStringList{"1|10|01/01/2019|31/12/2019|1|1|1|"});
    dialogos.clear();
    // Only row 1 is left and it has an end, so the refusal that stood at the start of the previous
    // test no longer applies and the panel opens.
    Clica("Button140");
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_TRUE(S()->Painel->isVisibleTo(S()));
    // A blank start is no date.
    Datas("", "");
    Codigos();
    Clica("BitBtn126");
    ASSERT_EQ(Mensagens().size(), 1);
    // An empty end means an open period, but an empty start is refused, with the box named in the
    // message.
    EXPECT_TRUE(Mensagens()[0].startsWith(QStringLiteral("DATA INVÁLIDA no campo Data Inicial da Vigência"))) << Mensagens()[0].toStdString();
}

// The register window of "Altera" on a screen of the size the variable
// BREVANTON_TESTE_TELA names (WIDTHxHEIGHT): the window lies within the
// screen and the country, the idEstrangeiro, "Salva" and "Desiste" can be
// reached there (on the screen, or within a scroll area scrolled to them).
// Run by the test below, each time in a process of its own on a screen of
// that size.
TEST_F(RegistroEmitentes, AlteraOpensWithinTheScreenWithItsLastBoxesAndButtonsReachable) {
    // An unset variable splits into a list of one empty text, so the size is not 2 and the test is
    // skipped in an ordinary run.
    const QStringList tela = qEnvironmentVariable("BREVANTON_TESTE_TELA").split('x');
    if (tela.size() != 2) GTEST_SKIP() << "run on a screen of a set size by EmitterRegisterScreen";
    // The object that keeps windows within the screen lives as long as this test; the pointer
    // deletes it at the end so that it does not act on later tests.
    std::unique_ptr<QObject> filtro(GaranteTamanhoJanelas(*qApp));
    // A company of a long name: the heading that shows it never widens the window.
    const QString nomeAnterior = servico.Empresa.nome;
    // The name is much wider than the smaller screen's heading allows, so a heading that set the
    // window's minimum width would push it past the screen.
    servico.Empresa.nome = QStringLiteral("COMERCIO ATACADISTA E VAREJISTA DE GENEROS ALIMENTICIOS, BEBIDAS, "
                                          "MATERIAIS DE LIMPEZA E UTILIDADES DOMESTICAS DO NORTE LTDA");
    bool mostrou = false;
    janela->MostraModal = [&] {
        mostrou = true;
        janela->show();
        QApplication::processEvents();
        // The label's corner is translated into the window's coordinates, since its own position
        // is relative to its parent widget.
        const QRect cabecalho(janela->Label242->mapTo(janela.get(), QPoint(0, 0)), janela->Label242->size());
        EXPECT_TRUE(janela->rect().contains(cabecalho))
            << "heading " << cabecalho.width() << " wide at " << cabecalho.x() << ", window " << janela->width();
        Linha(janela->DBGrid27, 20);
        Clica("Button5");
        // The panel's boxes grow the page level by level, one pass of the
        // event loop each.
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        const QRect area = janela->screen()->availableGeometry();
        // Makes sure the child really got the screen asked for; on a larger one the checks below
        // would pass without proving anything.
        EXPECT_EQ(area.size(), QSize(tela[0].toInt(), tela[1].toInt())) << "the screen is not of the size asked for";
        EXPECT_TRUE(area.contains(janela->geometry()))
            << "window " << janela->width() << "x" << janela->height() << " at " << janela->x() << "," << janela->y()
            << ", screen " << area.width() << "x" << area.height();
        for (const char* nome : {"EditEmitPais", "EditEmitIdEstrangeiro", "BitBtn29", "BitBtn30"}) {
            auto* w = janela->findChild<QWidget*>(QLatin1String(nome));
            if (!w) {
                ADD_FAILURE() << nome << " not found";
                continue;
            }
            EXPECT_TRUE(w->isVisible()) << nome;
            // Starts as the whole screen and is cut down to the viewport of each scroll area
            // around the widget, so with nested areas a widget must lie within all of them.
            QRect visivel = area;
            for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
                if (auto* rolagem = qobject_cast<QScrollArea*>(p)) {
                    // Scrolling comes before measuring: the events are processed so that the new
                    // position is in effect when the viewport and, after the loop, the widget are
                    // located.
                    rolagem->ensureWidgetVisible(w);
                    QApplication::processEvents();
                    visivel &= QRect(rolagem->viewport()->mapToGlobal(QPoint(0, 0)), rolagem->viewport()->size());
                }
            // Taken after the scrolling, as the widget's place on the screen changes with it.
            const QRect onde(w->mapToGlobal(QPoint(0, 0)), w->size());
            EXPECT_TRUE(visivel.contains(onde)) << nome << " at " << onde.x() << "," << onde.y() << " " << onde.width()
                                                << "x" << onde.height() << ", seen " << visivel.x() << "," << visivel.y()
                                                << " " << visivel.width() << "x" << visivel.height();
        }
        janela->hide();
        return 0;
    };
    janela->SelecionaEmitDestin();
    servico.Empresa.nome = nomeAnterior;
    // The checks live inside the function given to MostraModal. If SelecionaEmitDestin never
    // called it, the test would pass without having checked anything.
    EXPECT_TRUE(mostrou);
}

// The window of "Altera" on screens of 1024x768 and 1280x1024 (the offscreen
// platform's screen as a configuration file gives it).
TEST(EmitterRegisterScreen, AlteraFitsScreensOf1024x768And1280x1024) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The platform's screen is fixed when the application object is created, so each size needs a
    // process of its own.
    for (const QSize tela : {QSize(1024, 768), QSize(1280, 1024)}) {
        const QString nome = QStringLiteral("%1x%2").arg(tela.width()).arg(tela.height());
        SCOPED_TRACE(nome.toStdString());
        const QString config = pasta.filePath(nome + ".json");
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("{\"screens\": [{\"name\": \"tela\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                               "\"dpi\": 96, \"dpr\": 1}]}")
                    .arg(tela.width())
                    .arg(tela.height())
                    .toUtf8());
        // Closing writes the buffered text out, so the child finds the whole configuration when it
        // starts.
        f.close();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // This makes the child's platform read its screen from the file, while the next variable
        // tells the test which size to expect.
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        env.insert("BREVANTON_TESTE_TELA", nome);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        // Runs this same program with a filter that names one test; renaming that test without
        // changing the filter would leave nothing to run.
        p.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=RegistroEmitentes.AlteraOpensWithinTheScreenWithItsLastBoxesAndButtonsReachable"});
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString saida = QString::fromLocal8Bit(p.readAll());
        EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
        // An exit code of 0 is not enough, since Google Test also returns it when the filter
        // matches no test or when the test is skipped. This line and the next rule out both.
        EXPECT_TRUE(saida.contains("[  PASSED  ] 1 test.")) << saida.toStdString();
        EXPECT_FALSE(saida.contains("SKIPPED")) << saida.toStdString();
    }
}

}  // namespace
