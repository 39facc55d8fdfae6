// The application taxpayer register, driven through its handlers: the panel
// keyed by the state inscription, the carry-over of imported taxpayers into
// the register and into the inspections' taxpayers, and the take-over of an
// audited establishment.

#include "ApplicationRegisters.h"

#include "records/TInfServico.h"

#include <QLineEdit>
#include <QPushButton>

using registros::CadastroPagina;

namespace {

// The fixture seeds rows by direct SQL, works the window `w` through its handlers, and compares
// what the tables, the grids and the scripted `dialogs` hold afterwards. Handlers ask their
// questions during the click itself, so a test queues its answers before calling them.
class TaxpayerRegister : public ApplicationRegisters {
protected:
    CadastroPagina* p() { return w->PaginaCadContrib; }
    // Writes the row without passing through the panel, so none of its checks run and the
    // generator does not move: the caller picks CODIGO. Inscription and CNPJ go in unquoted and
    // must be plain digits; only the name is quoted, with its apostrophes doubled. The last `arg`
    // fills its three places in one pass, so a percent mark inside a name is not expanded again.
    void Registra(int codigo, const char* inscricao, const char* cnpj, const char* nome) {
        Sql(QStringLiteral("INSERT INTO AA000_CADCONTRIB (CODIGO, ANTCOD_EMP, ANTCOD_ESTAB, INSCRICAO, CNPJ, NOME) "
                           "VALUES (%1, 0, 0, %2, %3, '%4')")
                .arg(codigo)
                .arg(QLatin1String(inscricao), QLatin1String(cnpj), QString::fromUtf8(nome).replace("'", "''")));
    }
    // Puts a taxpayer in the imported list, with a fixed order number and address so that tests
    // can expect DAS FLORES after a copy. Without an e-mail the column holds an empty text, not a
    // NULL, which the VIST_CONTRIB test relies on.
    void Importado(int inscricao, const char* cnpj, const char* nome, const char* email = "") {
        Sql(QStringLiteral("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, CNPJ, NOME, END_LOGRAD_TIPO, "
                           "END_LOGRAD_NOME, END_UF, EMAIL, CODIGOIMP) VALUES (%1, 77, '%2', '%3', 'RUA', 'DAS FLORES', "
                           "'PB', '%4', 1)")
                .arg(inscricao)
                .arg(QLatin1String(cnpj), QString::fromUtf8(nome).replace("'", "''"), QLatin1String(email)));
    }
    // Fills the panel's boxes by column.
    void Digita(std::initializer_list<std::pair<const char*, const char*>> campos) {
        for (const auto& [coluna, texto] : campos) {
            QLineEdit* e = p()->Edit(QLatin1String(coluna));
            // Stops a misspelt column name before the null box is used. The assertion returns from
            // this helper only; the calling test goes on, already marked as failed.
            ASSERT_TRUE(e) << coluna;
            e->setText(QString::fromUtf8(texto));
        }
    }
    // Reads the columns one query at a time with the same condition and joins them with bars, so
    // `where` has to pick out a single row. For example "CODIGO INSCRICAO" gives "42|1600500". An
    // empty column still keeps its place, as the closing bar after SOUSA shows.
    QString Linha(const char* where, const char* colunas) {
        QStringList r;
        for (const QString& c : QString::fromLatin1(colunas).split(' '))
            r << Valor(QStringLiteral("SELECT * FROM AA000_CADCONTRIB WHERE ") + QLatin1String(where), c);
        return r.join('|');
    }
};

// ========================================================= the panel

TEST_F(TaxpayerRegister, AnInclusionStoresTheTypedInscriptionOrTheGeneratorsValueAndNoAuditedCompany) {
    // Fixes the keys that follow: the first inclusion gets 41 and the second 42.
    Sql("SET GENERATOR GEN_AA000_CADCONTRIB TO 40");
    w->PreparaTelaCadContrib(QString());
    EXPECT_EQ(w->PageControl1->ActivePage()->objectName(), "TabSheet2");

    w->Button46Click();
    EXPECT_EQ(p()->RotuloOperacao->text(), "INCLUSÃO");
    w->EditFaxDdd->setText("83");
    // EditChave is left empty on purpose, which makes the save use the generator's value as the
    // inscription. The apostrophe in the name has to reach the table unchanged.
    Digita({{"CNPJ", "11222333000181"}, {"NOME", "D'ÁVILA & CIA"}, {"END_MUNICIPIO", "SOUSA"}, {"END_UF", "PB"}});
    dialogs.answerYes();
    w->BitBtn25Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma INCLUSÃO. Confirma esta operação?"});
    // One value of the generator: the key and, the box being empty, the
    // inscription.
    EXPECT_EQ(Linha("CNPJ = 11222333000181", "CODIGO INSCRICAO ANTCOD_EMP ANTCOD_ESTAB NOME END_MUNICIPIO FONES"),
              "41|41|0|0|D'ÁVILA & CIA|SOUSA|");
    EXPECT_FALSE(p()->Painel->isVisibleTo(p()));
    EXPECT_EQ(Lista(w->DBGrid6, "INSCRICAO"), QStringList{"41"});

    // A typed inscription is kept; the key still comes from the generator;
    // the fax boxes start empty.
    w->Button46Click();
    EXPECT_EQ(w->EditFaxDdd->text(), "");
    // EditChave holds the state inscription, not the table's key: 1600500 ends up in INSCRICAO
    // while CODIGO becomes 42.
    p()->EditChave->setText("1600500");
    Digita({{"CNPJ", "99888777000166"}, {"NOME", "BETA"}});
    dialogs.answerYes();
    w->BitBtn25Click();
    EXPECT_EQ(Linha("CNPJ = 99888777000166", "CODIGO INSCRICAO"), "42|1600500");
}

TEST_F(TaxpayerRegister, AnInclusionWhoseCnpjOrInscriptionIsHeldIsRefusedWithThePanelOpen) {
    Registra(1, "1001", "11222333000181", "ALFA");
    struct Caso {
        const char* nome;
        const char* inscricao;
        const char* cnpj;
        const char* mensagem;
    } const casos[] = {
        {"cnpj registrado", "2002", "11222333000181", "contribuinte Já Cadastrado"},
        {"inscrição registrada", "1001", "55444333000122",
         "inscrição estadual 1001 já cadastrada em outro contribuinte"},
    };
    w->PreparaTelaCadContrib(QString());
    // Each case collides on one value only: the first has a held CNPJ with the free inscription
    // 2002, the second the held inscription 1001 with a free CNPJ. Each message therefore comes
    // from its own check.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        w->Button46Click();
        p()->EditChave->setText(c.inscricao);
        Digita({{"CNPJ", c.cnpj}, {"NOME", "OUTRO"}});
        dialogs.answerYes();
        w->BitBtn25Click();
        EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(p()->Painel->isVisibleTo(p()));
        EXPECT_EQ(Conta("AA000_CADCONTRIB"), 1);
    }

    // Boxes that do not read as whole numbers stop the save before the question.
    for (const auto& [inscricao, cnpj] : {std::pair{"12x", "55444333000122"}, std::pair{"", "55.444"}}) {
        // The panel is still open from the last refusal, so no new inclusion is started. In the
        // first pair the inscription "12x" is at fault; in the second it is empty, which is
        // allowed, so the error has to come from the CNPJ "55.444".
        dialogs.clear();
        p()->EditChave->setText(inscricao);
        Digita({{"CNPJ", cnpj}});
        const QString erro = TextoDaExcecao([&] { w->BitBtn25Click(); });
        EXPECT_TRUE(erro.startsWith("ERRO ROTINA TFrAuditorias::aaa: VALOR INVÁLIDO no campo ")) << erro.toStdString();
        EXPECT_TRUE(dialogs.questions().isEmpty());
    }
    EXPECT_EQ(Conta("AA000_CADCONTRIB"), 1);
}

TEST_F(TaxpayerRegister, AlterationAndDeletionActOnTheRowOfTheInscriptionThePanelWasFilledFrom) {
    Registra(1, "1001", "11222333000181", "ALFA");
    Registra(2, "1002", "99888777000166", "BETA");
    // Written out instead of using Registra, which always sets an inscription: GAMA's stays NULL.
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, ANTCOD_EMP, ANTCOD_ESTAB, CNPJ, NOME) VALUES (3, 0, 0, 5, 'GAMA')");
    w->PreparaTelaCadContrib(QString());

    VaiPara(w->DBGrid6, "NOME", "ALFA");
    w->Button47Click();
    EXPECT_EQ(p()->RotuloOperacao->text(), "ALTERACÃO");
    EXPECT_EQ(p()->EditChave->text(), "1001");
    // The grid moves away while the panel is open: the panel's row is written.
    VaiPara(w->DBGrid6, "NOME", "BETA");
    // The inscription itself is being changed, so the update has to look for 1001, which the panel
    // was filled with, and not for the 1005 now in the box.
    p()->EditChave->setText("1005");
    Digita({{"NOME", "ALFA NOVA"}});
    dialogs.answerYes();
    w->BitBtn25Click();
    EXPECT_EQ(Linha("CODIGO = 1", "INSCRICAO NOME"), "1005|ALFA NOVA");
    EXPECT_EQ(Linha("CODIGO = 2", "INSCRICAO NOME"), "1002|BETA");

    // An alteration to an inscription another row holds is refused.
    VaiPara(w->DBGrid6, "NOME", "BETA");
    w->Button47Click();
    // 1005 has belonged to the first row since the alteration above, so BETA may not take it.
    p()->EditChave->setText("1005");
    dialogs.clear();
    dialogs.answerYes();
    w->BitBtn25Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"inscrição estadual 1005 já cadastrada em outro contribuinte"});
    EXPECT_EQ(Linha("CODIGO = 2", "INSCRICAO"), "1002");

    // A row without inscription cannot be found by this register.
    VaiPara(w->DBGrid6, "NOME", "GAMA");
    dialogs.clear();
    w->Button48Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"contribuinte sem inscrição estadual: não pode ser alterado nem excluído neste cadastro"});
    // Op still has the value of BETA's alteration: the refused deletion returned before starting a
    // new operation on the panel.
    EXPECT_EQ(p()->Op, 2);

    VaiPara(w->DBGrid6, "NOME", "BETA");
    w->Button48Click();
    EXPECT_EQ(p()->RotuloOperacao->text(), "EXCLUSÃO");
    dialogs.clear();
    dialogs.answerYes();
    w->BitBtn25Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma EXCLUSÃO. Confirma esta operação?"});
    EXPECT_EQ(Coluna("SELECT NOME FROM AA000_CADCONTRIB ORDER BY CODIGO", "NOME"), (QStringList{"ALFA NOVA", "GAMA"}));

    // A No hides the panel and writes nothing.
    VaiPara(w->DBGrid6, "NOME", "ALFA NOVA");
    w->Button48Click();
    dialogs.answerNo();
    w->BitBtn25Click();
    EXPECT_FALSE(p()->Painel->isVisibleTo(p()));
    EXPECT_EQ(Conta("AA000_CADCONTRIB"), 2);
}

// =============================================== imported taxpayers

TEST_F(TaxpayerRegister, TransportaInsertsTheSelectedTaxpayersTheRegisterLacks) {
    // Shares only the inscription with the imported 2002, whose CNPJ is 99888777000166. That it is
    // passed over shows that the inscription decides whether the register already has a taxpayer.
    Registra(1, "2002", "2002", "JA REGISTRADO");
    Sql("SET GENERATOR GEN_AA000_CADCONTRIB TO 10");
    Importado(2001, "11222333000181", "D'ÁVILA");
    Importado(2002, "99888777000166", "JA REGISTRADO OS");
    Importado(2003, "55444333000122", "ZETA");
    Importado(2004, "12345678000100", "NAO MARCADO");
    w->PreparaTelaCadContrib(QString());
    w->Button1Click();
    EXPECT_EQ(w->PageControl1->findChild<ui::PageControl*>("PageControlTab2_6")->ActivePage(), w->TabSheet2_6_2);

    // Nothing marked: said so, nothing asked.
    w->Button7Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"nenhuma linha selecionada"});
    EXPECT_TRUE(dialogs.questions().isEmpty());

    // The marks include 2002, already registered, and leave out 2004, so the transport has to skip
    // the one and never touch the other.
    for (const char* i : {"2001", "2002", "2003"}) {
        VaiPara(w->DBGrid7, "INSCRICAO", i);
        w->DBGrid7->setCurrentRowSelected(true);
    }
    dialogs.answerYes();
    w->Button7Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"transporta contribuintes para contribuintes_vistoria ?"});
    // COALESCE is needed because joining a NULL makes the whole line NULL, and the row put in by
    // Registra has no street. The keys 11 and 12 are consecutive, so the skipped taxpayer used up
    // no generator value.
    EXPECT_EQ(Coluna("SELECT CODIGO || '|' || INSCRICAO || '|' || CNPJ || '|' || NOME || '|' || COALESCE(END_LOGRAD_NOME, '') L "
                     "FROM AA000_CADCONTRIB ORDER BY CODIGO",
                     "L"),
              (QStringList{"1|2002|2002|JA REGISTRADO|", "11|2001|11222333000181|D'ÁVILA|DAS FLORES",
                           "12|2003|55444333000122|ZETA|DAS FLORES"}));
    // The dialogs were not cleared since the first click, so this one message is the earlier one
    // and the transport added none.
    EXPECT_EQ(dialogs.messages(), QStringList{"nenhuma linha selecionada"});
    EXPECT_EQ(w->DBGrid7->dataSource(), nullptr);
    // The register is listed by inscription, not by key: in key order 1, 11, 12 the list would
    // begin with 2002.
    EXPECT_EQ(Lista(w->DBGrid6, "INSCRICAO"), (QStringList{"2001", "2002", "2003"}));

    // A click on a title orders the register by that column.
    int coluna = -1;
    for (int i = 0; i < w->DBGrid6->ColumnCount(); ++i)
        if (w->DBGrid6->Column(i).FieldName() == "CNPJ") coluna = i;
    ASSERT_GE(coluna, 0);
    w->DBGrid6TitleClick(coluna);
    // The order is numeric. Compared as texts, 11222333000181 would come before 2002.
    EXPECT_EQ(Lista(w->DBGrid6, "CNPJ"), (QStringList{"2002", "11222333000181", "55444333000122"}));
}

TEST_F(TaxpayerRegister, TransportaThatFailsOnTheSecondTaxpayerLeavesTheRegisterAsItWas) {
    Importado(2001, "11222333000181", "ALFA");
    Importado(2002, "99888777000166", "BETA");
    Importado(2003, "55444333000122", "GAMA");
    // Makes the database reject only the insertion of 2002, so the failure comes in the middle of
    // the three marked taxpayers.
    FalhaAoInserir("AA000_CADCONTRIB", "NEW.INSCRICAO = 2002");
    w->PreparaTelaCadContrib(QString());
    w->Button1Click();
    for (const char* i : {"2001", "2002", "2003"}) {
        VaiPara(w->DBGrid7, "INSCRICAO", i);
        w->DBGrid7->setCurrentRowSelected(true);
    }
    dialogs.answerYes();
    const QString erro = TextoDaExcecao([&] { w->Button7Click(); });
    EXPECT_TRUE(erro.contains("E_FALHA_TESTE")) << erro.toStdString();
    // Zero rows, not one: the transport is all or nothing, and a taxpayer inserted before the
    // failure has to be undone with the rest.
    EXPECT_EQ(Conta("AA000_CADCONTRIB"), 0);
}

TEST_F(TaxpayerRegister, DoubleClickCopiesTheTaxpayerIntoVistContribUnlessItHoldsTheCnpj) {
    Importado(2001, "11222333000181", "D'ÁVILA");
    // Registered in the application register, not in the inspections' taxpayers.
    Registra(1, "2001", "11222333000181", "D'ÁVILA");
    Sql("SET GENERATOR GEN_VIST_CONTRIB TO 7");
    w->PreparaTelaCadContrib(QString());
    w->Button1Click();
    VaiPara(w->DBGrid7, "INSCRICAO", "2001");
    dialogs.answerYes();
    w->DBGrid7DblClick();
    EXPECT_EQ(dialogs.questions(), QStringList{"importa contribuinte D'ÁVILA / 11222333000181?"});
    // Every value as a text, an empty one as the empty text.
    EXPECT_EQ(Valor("SELECT CODIGO || '|' || INSCRICAO || '|' || CNPJ || '|' || NOME || '|' || END_LOGRAD_TIPO || '|' || "
                    "EMAIL || '|' || (CASE WHEN EMAIL IS NULL THEN 'nulo' ELSE 'texto' END) L FROM VIST_CONTRIB",
                    "L"),
              "8|2001|11222333000181|D'ÁVILA|RUA||texto");
    EXPECT_EQ(w->DBGrid7->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl1->findChild<ui::PageControl*>("PageControlTab2_6")->ActivePage()->objectName(),
              "TabSheet2_6_1");

    // The same taxpayer a second time: VIST_CONTRIB holds its CNPJ.
    w->Button1Click();
    // The import took the list away from the grid, so it had to be opened again before a row could
    // be found.
    VaiPara(w->DBGrid7, "INSCRICAO", "2001");
    dialogs.clear();
    dialogs.answerYes();
    w->DBGrid7DblClick();
    EXPECT_EQ(dialogs.messages(), QStringList{"contribuinte Já Cadastrado"});
    EXPECT_EQ(Conta("VIST_CONTRIB"), 1);
    // A refusal stays on the imported list, while a completed import goes back to the first tab.
    // That is why the No below can be tried without reopening the list.
    EXPECT_EQ(w->PageControl1->findChild<ui::PageControl*>("PageControlTab2_6")->ActivePage(), w->TabSheet2_6_2);

    // A No writes nothing and gives the list back.
    dialogs.clear();
    dialogs.answerNo();
    w->DBGrid7DblClick();
    EXPECT_EQ(Conta("VIST_CONTRIB"), 1);
    EXPECT_EQ(w->DBGrid7->dataSource(), nullptr);
}

// ================================================ audited establishment

TEST_F(TaxpayerRegister, PegaDasAuditoriasRegistersTheChosenEstablishmentWithItsCodes) {
    Sql("SET GENERATOR GEN_AA000_CADCONTRIB TO 3");
    FrSelServico = new TFrSelServico;
    TInfServico escolha;
    escolha.Empresa.ok = true;
    escolha.Empresa.codigo = "20";
    escolha.Empresa.nome = "D'ÁVILA COMÉRCIO LTDA";
    escolha.Estab.ok = true;
    escolha.Estab.CODIGO = "201";
    escolha.Estab.CODEMPRESA = "20";
    // The punctuation of both numbers is dropped on the way to the register: 16.150.111-2 is
    // stored as 161501112.
    escolha.Estab.CNPJ = "11.222.333/0001-81";
    escolha.Estab.INSCRICAOESTADUAL = "16.150.111-2";
    // The comma shows that the street is not split: all of it goes to END_LOGRAD_NOME and
    // END_LOGRAD_TIPO stays empty.
    escolha.Estab.LOGRADOURO = "RUA, DAS FLORES";
    escolha.Estab.NUMERO = "12";
    escolha.Estab.BAIRRO = "CENTRO";
    escolha.Estab.MUNICIPIO = "SOUSA";
    escolha.Estab.UF = "PB";
    escolha.Exerc.ok = true;
    bool confirma = false;
    // Takes the place of showing the selection window. It fills in the choice even when it returns
    // Rejected, so the first click proves that the result decides and not the data left behind.
    // `confirma` is captured by reference, which lets the same function accept later.
    FrSelServico->MostraModal = [&] {
        FrSelServico->ServicoEscolhido = escolha;
        return int(confirma ? QDialog::Accepted : QDialog::Rejected);
    };
    w->PreparaTelaCadContrib(QString());

    // Closed without a choice: nothing.
    w->Button117Click();
    EXPECT_EQ(Conta("AA000_CADCONTRIB"), 0);

    confirma = true;
    w->Button117Click();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Linha("CODIGO = 4", "ANTCOD_EMP ANTCOD_ESTAB CNPJ INSCRICAO NOME END_LOGRAD_TIPO END_LOGRAD_NOME "
                                  "END_NUMERO END_BAIRRO END_MUNICIPIO END_UF"),
              "20|201|11222333000181|161501112|D'ÁVILA COMÉRCIO LTDA||RUA, DAS FLORES|12|CENTRO|SOUSA|PB");
    EXPECT_EQ(Lista(w->DBGrid6, "INSCRICAO"), QStringList{"161501112"});

    // The same establishment again: its CNPJ is registered.
    w->Button117Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"contribuinte Já Cadastrado"});
    EXPECT_EQ(Conta("AA000_CADCONTRIB"), 1);
}

TEST_F(TaxpayerRegister, CsEmpresasAuditoriasShowsTheCodesOfTheMarkedEstablishmentsAndWritesNothing) {
    Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME) VALUES (100, 1, 'MATRIZ')");
    Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME) VALUES (200, 1, 'FILIAL')");
    w->PreparaTelaCadContrib(QString());
    bool marca = true;
    // Works the consultation window while the click below has it open. `marca` is captured by
    // reference, so clearing it later makes the same function press the select button with no row
    // marked.
    Consulta([&marca](TFrConsultaApl& j) {
        if (marca)
            for (int codigo : {100, 200}) {
                ASSERT_TRUE(j.Grade(14)->DataSet()->Locate("CODIGO", codigo));
                j.Grade(14)->setCurrentRowSelected(true);
            }
        j.BotaoSeleciona(14)->click();
    });
    w->Button189Click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    QStringList codigos = dialogs.messages()[0].split(", ");
    // Sorted because the test does not depend on the order in which the marked rows are listed.
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"100", "200"}));
    // Nothing marked: nothing shown.
    marca = false;
    dialogs.clear();
    w->Button189Click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(Conta("AA000_CADCONTRIB"), 0);
}

}  // namespace
