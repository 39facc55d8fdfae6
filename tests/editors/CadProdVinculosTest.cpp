// Links of products to the suppliers' codes in the product register window:
// the link panel, the attribution of imported items, the products built from
// the imported items and the MVA codes of the links.

#include "CadProdTeste.h"

namespace {

// The imported-note store, with two emitters: CNPJ 00000000000111 (note 1:
// items A, B, C and L) and one known only by its CPF 12345678901 (note 2:
// item Z). Link 1 ties (111, L) to product 13.
class Vinculos : public CadProd {
protected:
    // The imported notes go into the same database file as the products, where the base SetUp
    // pointed the store. The emitter's document is kept in two forms: as text with its leading
    // zeros in X010_EMIT and as a number in X111_PROD, so 00000000000111 and 111 are the same
    // emitter.
    void SetUp() override {
        CadProd::SetUp();
        const struct {
            int nota;
            const char* cnpj;
            const char* cpf;
            const char* numero;
        } notas[] = {{1, "'00000000000111'", "''", "111"}, {2, "''", "'12345678901'", "12345678901"}};
        for (const auto& n : notas) {
            Sql(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, DEMI) VALUES (%1, 1, '2023-03-10')")
                    .arg(n.nota));
            // The note's number also fills the name, which gives EMITENTE 1 and EMITENTE 2. The
            // document an emitter lacks is an empty text and not NULL.
            Sql(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, CPF, XNOME) VALUES (%1, %2, %3, 'EMITENTE %1')")
                    .arg(n.nota)
                    .arg(QLatin1String(n.cnpj), QLatin1String(n.cpf)));
        }
        // Item (note, code, description, unit, NCM).
        const char* itens[] = {"1, 'A', 'CAFE D''OURO 500G', 'PCT', '09012100'", "1, 'B', 'ACUCAR', '', ''",
                               "1, 'C', 'SAL', 'KG', '25010019'", "1, 'L', 'OLEO', 'UN', '15079011'",
                               "1, 'A', 'CAFE D''OURO 500 G', 'PCT', '09012100'", "2, 'Z', 'ARTESANATO', 'UN', ''"};
        int codigo = 0;
        // Code A comes twice for note 1, with descriptions that differ by one space, so the tests
        // can see that the pair of emitter and code counts and not the description.
        for (const char* i : itens) {
            const QString campos = QLatin1String(i);
            // The first character of the text is the note, and the note decides the emitter: a 1
            // gives 111, anything else the CPF.
            const QString emitente = campos.startsWith(QLatin1Char('1')) ? QStringLiteral("111")
                                                                          : QStringLiteral("12345678901");
            Sql(QStringLiteral("INSERT INTO X111_PROD (CODIGO, EMIT_CNPJ_CPF, CODIGONFE, CPROD, XPROD, UCOM, NCM) "
                               "VALUES (%1, %2, %3)")
                    .arg(++codigo)
                    .arg(emitente, campos));
        }
        Sql(QStringLiteral("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (1, 13, 111, 'L')"));
    }
    // Sorted by the supplier's code and then by product, so the expected lists follow that order
    // and not the order in which the links were made.
    QStringList Links() {
        return Linhas(QStringLiteral("SELECT CODPROD, CNPJ, CNPJ_CODPROD FROM AUD_12_VINC_PROD ORDER BY CNPJ_CODPROD, CODPROD"));
    }
    // A trigger that refuses a link of the supplier code.
    void RecusaVinculo(const char* codigo) {
        // The exception is created and committed first, because the trigger's body refers to it by
        // name.
        Sql(QStringLiteral("CREATE EXCEPTION E_RECUSA 'vinculo recusado'"));
        // The refusal comes from the database itself at the insert, which makes one chosen link
        // fail after others have gone through. Link 1 is already stored and is not affected.
        Sql(QStringLiteral("CREATE TRIGGER T_RECUSA FOR AUD_12_VINC_PROD BEFORE INSERT AS BEGIN "
                           "IF (NEW.CNPJ_CODPROD = '%1') THEN EXCEPTION E_RECUSA; END")
                .arg(QLatin1String(codigo)));
    }
    // The link page works for the product on the current row of the product list, so the row is
    // chosen before ButtonVinculos is clicked.
    void ListaNoProduto(const char* codigo) {
        janela->MostraProdutos(QString());
        Posiciona(janela->DBGrid1, "CODIGO", QLatin1String(codigo));
    }
};

// A pair of CNPJ and supplier code may belong to one link. The CNPJ is compared as a number, so
// 0222 is stored as 222 and the third case meets the link written by the first. It is refused
// although both are for product 10. The order of the cases therefore matters.
TEST_F(Vinculos, ThePanelStoresCodesAsTypedAndRefusesAPairLinkedElsewhere) {
    ListaNoProduto("10");
    janela->ButtonVinculos->click();
    ASSERT_EQ(Ativa(), QStringLiteral("TabVinculos"));
    EXPECT_EQ(janela->VincDescricao->text(), QStringLiteral("ARROZ TIPO 1"));
    const struct {
        const char* cnpj;
        const char* codigo;
        const char* recusa;  // empty: written
    } casos[] = {
        {"0222", "007-AB", ""},                                         // leading zeros: the number drops them
        {"111", "L", "111 / L já foi vinculado ao produto código 13"},  // the pair belongs to product 13
        {"222", "007-AB", "222 / 007-AB já foi vinculado ao produto código 10"},
        {"222", "007-AC", ""},
        {"", "X", "CNPJ do Fornecedor não informado"},
    };
    for (const auto& c : casos) {
        dialogos.clear();
        relatos.clear();
        janela->ButtonVincAdiciona->click();
        EXPECT_EQ(janela->VincEditProduto->text(), QStringLiteral("10"));
        janela->VincEditCnpj->setText(QLatin1String(c.cnpj));
        janela->VincEditCodFornec->setText(QLatin1String(c.codigo));
        // The question comes before the checks, and even the case with an empty CNPJ is asked to
        // confirm, so each case needs its answer.
        dialogos.answerYes();
        janela->BitBtn1Vinc->click();
        EXPECT_EQ(dialogos.questions().value(0), QStringLiteral("INCLUSÃO NO VÍNCULO. Confirma esta operação?"));
        const QString recusa = QString::fromUtf8(c.recusa);
        if (recusa.isEmpty()) {
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
            EXPECT_TRUE(janela->PanelVinculo->isHidden());
        } else {
            ASSERT_EQ(Erros().size(), 1) << c.codigo;
            EXPECT_EQ(Erros()[0], QStringLiteral("ERRO ROTINA TFrCadProd::BitBtn1Click\n") + recusa);
            EXPECT_FALSE(janela->PanelVinculo->isHidden());
            // A refused save leaves the panel open, and it is closed here so that the next case
            // starts again from ButtonVincAdiciona.
            janela->BitBtn2Vinc->click();
        }
    }
    EXPECT_EQ(Links(), (QStringList{"10|222|007-AB", "10|222|007-AC", "13|111|L"}));
    // The page's grid holds the links of product 10; the one of product 13 is in the table but not
    // here.
    EXPECT_EQ(Grade(janela->DBGridVinculos, {"CNPJ_FORNEC", "CODPROD_FORNEC"}),
              (QStringList{"222|007-AB", "222|007-AC"}));

    // Altering a link into a pair of another link is refused; keeping its own
    // pair is not.
    dialogos.clear();
    Posiciona(janela->DBGridVinculos, "CODPROD_FORNEC", QStringLiteral("007-AC"));
    janela->ButtonVincAltera->click();
    janela->VincEditCodFornec->setText(QStringLiteral("007-AB"));
    dialogos.answerYes();
    janela->BitBtn1Vinc->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].endsWith(QStringLiteral("222 / 007-AB já foi vinculado ao produto código 10")));
    dialogos.clear();
    // The refusal left the panel open on the same link, so the second attempt goes on without
    // ButtonVincAltera. The supplier code returns to the link's own and the CNPJ becomes 333, a
    // pair no other link has.
    janela->VincEditCodFornec->setText(QStringLiteral("007-AC"));
    janela->VincEditCnpj->setText(QStringLiteral("333"));
    dialogos.answerYes();
    janela->BitBtn1Vinc->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    EXPECT_EQ(Links(), (QStringList{"10|222|007-AB", "10|333|007-AC", "13|111|L"}));

    // A deletion asks twice; No to the second writes nothing.
    dialogos.clear();
    Posiciona(janela->DBGridVinculos, "CODPROD_FORNEC", QStringLiteral("007-AC"));
    janela->ButtonVincExclui->click();
    dialogos.answerYes().answerNo();
    janela->BitBtn1Vinc->click();
    EXPECT_EQ(dialogos.questions().size(), 2);
    EXPECT_EQ(Links().size(), 3);
    // After the No the deletion is started again from the grid, with the row chosen anew.
    Posiciona(janela->DBGridVinculos, "CODPROD_FORNEC", QStringLiteral("007-AC"));
    janela->ButtonVincExclui->click();
    dialogos.answerYes().answerYes();
    janela->BitBtn1Vinc->click();
    EXPECT_TRUE(dialogos.messages().contains(QStringLiteral("vinculo excluído")));
    EXPECT_EQ(Links(), (QStringList{"10|222|007-AB", "13|111|L"}));
}

// A stored link wider than the panel's boxes (a CNPJ or a product code of
// more digits than the box takes, a supplier code in a widened column) is
// never written back cut: an altered link keeps it whole, and one the box
// shows only in part is refused with the row as it was.
TEST_F(Vinculos, AStoredValueWiderThanItsBoxIsWrittenBackWholeOrRefused) {
    // The column is widened first, or the code of 2500 characters below could not be stored.
    Sql(QStringLiteral("ALTER TABLE AUD_12_VINC_PROD ALTER CNPJ_CODPROD TYPE VARCHAR(3000)"));
    const QString longo = QString(2500, QLatin1Char('k'));
    Sql(QStringLiteral("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) "
                       "VALUES (2, 10, 12345678901234567, 'X')"));
    Sql(QStringLiteral("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (3, 10, 222, '%1')")
            .arg(longo));
    ListaNoProduto("10");
    janela->ButtonVinculos->click();

    dialogos.clear();
    Posiciona(janela->DBGridVinculos, "CODPROD_FORNEC", QStringLiteral("X"));
    janela->ButtonVincAltera->click();
    EXPECT_EQ(janela->VincEditCnpj->text(), QStringLiteral("12345678901234567"));
    // The number has 17 digits and the box shows them all, but it is read-only, so the alteration
    // can touch the supplier code alone.
    EXPECT_TRUE(janela->VincEditCnpj->isReadOnly());
    janela->VincEditCodFornec->setText(QStringLiteral("Y"));
    dialogos.answerYes();
    janela->BitBtn1Vinc->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    // The code went from X to Y and the 17 digits came back unchanged, although the save wrote the
    // link from a panel whose box does not take that many.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODPROD, CNPJ, CNPJ_CODPROD FROM AUD_12_VINC_PROD WHERE CODIGO = 2")),
              QStringList{"10|12345678901234567|Y"});

    dialogos.clear();
    // Found by its CNPJ, because the supplier code of this link is the long text.
    Posiciona(janela->DBGridVinculos, "CNPJ_FORNEC", QStringLiteral("222"));
    janela->ButtonVincAltera->click();
    // The change is made in the CNPJ, a box that shows its value whole, and the save is still
    // refused: the supplier code of the same link is shown in part, and writing the row could cut
    // it.
    janela->VincEditCnpj->setText(QStringLiteral("333"));
    dialogos.answerYes();
    janela->BitBtn1Vinc->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].endsWith(QStringLiteral("somente para leitura: nada foi gravado"))) << Erros()[0].toStdString();
    // Both halves matter: the CNPJ is still 222 and not 333, and the code still has its 2500
    // characters.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODPROD, CNPJ, CNPJ_CODPROD FROM AUD_12_VINC_PROD WHERE CODIGO = 3")),
              QStringList{"10|222|" + longo});
}

// From the links of product 10 the user goes to the emitters, takes one emitter's items and gives
// the marked ones to the product. A pair that is already linked does not stop the others, unlike
// in the link panel, where it is an error: it is left with its product and listed in the message
// window.
TEST_F(Vinculos, AnAttributionWritesTheFreePairsAndListsTheLinkedOnes) {
    ListaNoProduto("10");
    janela->ButtonVinculos->click();
    janela->ButtonPegaNfes->click();
    ASSERT_EQ(Ativa(), QStringLiteral("TabNfes"));
    EXPECT_EQ(Grade(janela->DBGridEmitentes, {"CNPJ_CPF"}).size(), 2);
    Posiciona(janela->DBGridEmitentes, "CNPJ_CPF", QStringLiteral("00000000000111"));
    dialogos.answerYes();
    // The handler is called directly in place of a double click, and it works on the row the grid
    // stands on.
    janela->DBGridEmitentesDblClick();
    EXPECT_EQ(dialogos.questions(), QStringList{"pega ítens da empresa 00000000000111?"});
    EXPECT_EQ(janela->PageControlNfes->ActivePage(), janela->TabItensEmitente);
    // One row per supplier code.
    EXPECT_EQ(Grade(janela->DBGridItensEmitente, {"CPROD"}), (QStringList{"A", "B", "C", "L"}));
    // L is marked on purpose, since link 1 already ties it to product 13.
    Marca(janela->DBGridItensEmitente, "CPROD", {"A", "C", "L"});
    dialogos.clear();
    dialogos.answerYes();
    janela->ButtonAtribui->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    EXPECT_EQ(Links(), (QStringList{"10|111|A", "10|111|C", "13|111|L"}));
    // The recorder of the fixture stands in for the message window. One report is expected, and
    // the assertion guards the access to its first element.
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem,
              QStringLiteral("1 vínculos já cadastrados:\n\n111 / L já foi vinculado ao produto código 13"));
    EXPECT_EQ(dialogos.messages(), QStringList{"operação concluída"});
    EXPECT_EQ(Ativa(), QStringLiteral("TabVinculos"));
    EXPECT_EQ(Grade(janela->DBGridVinculos, {"CODPROD_FORNEC"}), (QStringList{"A", "C"}));
}

// A, B and C are attributed as one unit. C is refused by the trigger, and A and B must go with it,
// so that link 1 is all that is left.
TEST_F(Vinculos, AnAttributionThatFailsHalfWayLeavesNoLink) {
    RecusaVinculo("C");
    ListaNoProduto("10");
    janela->ButtonVinculos->click();
    janela->ButtonPegaNfes->click();
    Posiciona(janela->DBGridEmitentes, "CNPJ_CPF", QStringLiteral("00000000000111"));
    dialogos.answerYes();
    janela->DBGridEmitentesDblClick();
    Marca(janela->DBGridItensEmitente, "CPROD", {"A", "B", "C"});
    dialogos.answerYes();
    janela->ButtonAtribui->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("vinculo recusado"))) << Erros()[0];
    EXPECT_EQ(Links(), QStringList{"13|111|L"});
}

// A pair becomes a product together with its link, and that link is what keeps the pair out of the
// next run. The emitter without CNPJ and CPF has nothing to link by, so its item is counted in the
// message and gets no product.
TEST_F(Vinculos, ProductsAreBuiltFromTheUnlinkedPairsOnceAndNeverWithoutTheirLink) {
    // Note 3: an emitter with neither CNPJ nor CPF (item Y).
    Sql(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, DEMI) VALUES (3, 1, '2023-03-11')"));
    Sql(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, CPF, XNOME) VALUES (3, '', '', 'SEM DOCUMENTO')"));
    Sql(QStringLiteral("INSERT INTO X111_PROD (CODIGO, EMIT_CNPJ_CPF, CODIGONFE, CPROD, XPROD, UCOM, NCM) "
                       "VALUES (7, 0, 3, 'Y', 'CESTA', 'UN', '')"));
    janela->MostraProdutos(QString());
    janela->Button5->click();
    ASSERT_EQ(Ativa(), QStringLiteral("TabXml"));
    // Ticked: the pairs without a link, A twice imported; the emitter known
    // by its CPF stands by it.
    QStringList pares = Grade(janela->DBGridXml, {"CNPJ", "CPROD", "QTE", "XPROD", "UCOM", "NCM"});
    // Sorted here because the order of the grid is not what is being tested. The bar sorts after
    // the digits, which puts the line without a document last.
    pares.sort();
    EXPECT_EQ(pares, (QStringList{"00000000000111|A|2|CAFE D'OURO 500G|PCT|09012100", "00000000000111|B|1|ACUCAR||",
                                  "00000000000111|C|1|SAL|KG|25010019", "12345678901|Z|1|ARTESANATO|UN|",
                                  "|Y|1|CESTA|UN|"}));
    janela->CheckBoxSomenteSemVinculo->click();
    // Unticking the box adds the linked pair L to the five above. A still counts once, though it
    // was imported twice.
    EXPECT_EQ(Grade(janela->DBGridXml, {"CPROD"}).size(), 6);
    janela->CheckBoxSomenteSemVinculo->click();

    dialogos.answerYes();
    janela->Button6->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    EXPECT_EQ(dialogos.messages(), QStringList{"ok, vinculado produtos dos fornecedores com o cadastro de produtos da "
                                               "fiscalização\n1 pares de emitentes sem CNPJ e sem CPF não foram "
                                               "cadastrados"});
    // Each new product with its link, the CPF emitter's by its CPF; an empty
    // unit and NCM as empty texts.
    QStringList novos = Linhas(QStringLiteral(
        "SELECT P.DESCRICAO, COALESCE(P.UNIDADE, '<nulo>'), COALESCE(P.NCM, '<nulo>'), V.CNPJ, V.CNPJ_CODPROD "
        "FROM AUD_11_CADPROD P JOIN AUD_12_VINC_PROD V ON V.CODPROD = P.CODIGO WHERE P.CODIGO > 1000"));
    novos.sort();
    // A NULL would show as <nulo>, so the bare gaps after ACUCAR are empty texts. Product A took
    // the description CAFE D'OURO 500G, one of the two imported, and its apostrophe came through
    // the insert intact.
    EXPECT_EQ(novos, (QStringList{"ACUCAR|||111|B", "ARTESANATO|UN||12345678901|Z", "CAFE D'OURO 500G|PCT|09012100|111|A",
                                  "SAL|KG|25010019|111|C"}));
    // The five products of the fixture and the four built from A, B, C and Z.
    EXPECT_EQ(Conta(QStringLiteral("AUD_11_CADPROD")), 9);
    EXPECT_EQ(Ativa(), QStringLiteral("TabLista"));

    // A second run finds only the pair without CNPJ and CPF, which it skips.
    dialogos.clear();
    janela->Button5->click();
    EXPECT_EQ(Grade(janela->DBGridXml, {"CPROD"}), QStringList{"Y"});
    dialogos.answerYes();
    janela->Button6->click();
    EXPECT_EQ(Conta(QStringLiteral("AUD_11_CADPROD")), 9);
    // Link 1 and the four made by the first run; the second run added neither a product nor a
    // link.
    EXPECT_EQ(Conta(QStringLiteral("AUD_12_VINC_PROD")), 5);
}

// Each product stands or falls with its own link. This differs from the attribution above, where
// one failure undoes the whole selection.
TEST_F(Vinculos, APairWhoseLinkFailsGetsNoProduct) {
    RecusaVinculo("B");
    janela->MostraProdutos(QString());
    janela->Button5->click();
    dialogos.answerYes();
    janela->Button6->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadProd::Button6Click\n"))) << Erros()[0];
    // Every product has its link: none for B, whatever came before it stays.
    EXPECT_TRUE(Linhas(QStringLiteral("SELECT P.CODIGO FROM AUD_11_CADPROD P WHERE NOT EXISTS "
                                      "(SELECT 1 FROM AUD_12_VINC_PROD V WHERE V.CODPROD = P.CODIGO) AND P.CODIGO > 1000"))
                    .isEmpty());
    // ACUCAR is the description of item B, so its product must not remain once its link was
    // refused.
    EXPECT_TRUE(Linhas(QStringLiteral("SELECT CODIGO FROM AUD_11_CADPROD WHERE DESCRICAO = 'ACUCAR'")).isEmpty());
}

// The three links differ in their code on purpose: 1 and 3 have none (NULL) and 2 has 0. The code
// typed must be that of a stored sub-item; 40 is one, and the box's initial 17 is not.
TEST_F(Vinculos, AnMvaCodeIsAttachedOnlyWhenItIsAnMvaSubItem) {
    Sql(QStringLiteral("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (40, 30, 'ARROZ', 35)"));
    Sql(QStringLiteral("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD, COD_MVA) VALUES (2, 10, 111, 'M', 0)"));
    Sql(QStringLiteral("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (3, 11, 111, 'N')"));
    janela->Button11->click();
    ASSERT_EQ(Ativa(), QStringLiteral("TabVincMva"));
    EXPECT_EQ(janela->EditMvaCodigo->text(), QStringLiteral("17"));
    // NULL is read as -1, which keeps a link without a code apart from one whose code is 0.
    const auto mvas = [this] {
        return Linhas(QStringLiteral("SELECT CODIGO, COALESCE(COD_MVA, -1) FROM AUD_12_VINC_PROD ORDER BY CODIGO"));
    };
    // 17 is no sub-item: refused, nothing written.
    janela->Button17->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_EQ(Erros()[0],
              QStringLiteral("ERRO ROTINA TFrCadProd::Button17Click\no código 17 não é de um subitem de MVA cadastrado"));
    EXPECT_EQ(mvas(), (QStringList{"1|-1", "2|0", "3|-1"}));
    // No selection: only the links without a code.
    dialogos.clear();
    janela->EditMvaCodigo->setText(QStringLiteral("40"));
    dialogos.answerYes();
    janela->Button17->click();
    EXPECT_EQ(dialogos.questions(), QStringList{"atribui a MVA código 40 a todos os produtos sem MVA?"});
    // With no row marked the code goes to links 1 and 3. Link 2 keeps its 0, because a stored 0
    // does not count as missing.
    EXPECT_EQ(mvas(), (QStringList{"1|40", "2|0", "3|40"}));
    // An empty code removes the code of the selected links.
    dialogos.clear();
    Marca(janela->DBGridVincMva, "CODIGO", {"3"});
    janela->EditMvaCodigo->clear();
    dialogos.answerYes();
    janela->Button17->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    // Removing writes NULL and not 0, so link 3 is again one without a code. Link 1 was not marked
    // and keeps its 40.
    EXPECT_EQ(mvas(), (QStringList{"1|40", "2|0", "3|-1"}));
}

}  // namespace
