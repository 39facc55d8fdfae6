// The process editor of the inspection window, driven through its handlers:
// a new process through the number entry and the pickers, the checks that
// refuse a write before anything is sent, a change, the deletion guard, and
// the standard processes saved and copied.

#include "VistoriaJanela.h"

namespace {

using T = TFrCadastrosApl;

// Drives the process editor through its click handlers and compares the stored row, the recorded
// messages and the page left open. A new process starts in Novo, which passes the number entry;
// the boxes are then filled by scripted pickers or directly by Preenche, and BitBtn5Click checks,
// asks and writes. Changes and deletions start from the current row of the list, so a test seeds
// its rows and lists them first. Dialog answers are set before the confirming click, and recorded
// messages and questions pile up until dialogs.clear().
class VistoriasEditor : public VistoriaJanela {
protected:
    // Fills the editor's boxes as the pickers would.
    void Preenche(const QString& servidor, const QString& categoria, const QString& tipo, const QString& formato,
                  const QString& os, const QString& contribuinte, const QString& situacao) {
        // Text goes straight into the boxes, so values that no picker would offer, such as "12a",
        // can be tried. The number and the order number are left out, since Novo supplies them.
        const std::pair<const char*, QString> caixas[] = {
            {"SERVIDOR", servidor}, {"CATEGORIA", categoria}, {"TIPO", tipo}, {"FORMATO", formato},
            {"OS", os},             {"CONTRIBUINTE", contribuinte}, {"SITUACAO", situacao},
        };
        for (const auto& [parte, valor] : caixas) w->Caixa(parte)->setText(valor);
    }
    // Each call draws an order number. The editor opens only if the number is accepted; an empty
    // or already registered one stays on the entry page with a message.
    void Novo(const QString& numero) {
        w->Button51Click();
        w->EditNumero->setText(numero);
        w->BitBtn3Click();
    }
};

TEST_F(VistoriasEditor, ANewProcessIsPickedBoxByBoxAndStoredByTheDigitsOfItsNumber) {
    Registros();
    w->MostraProcessos(QString());
    const int antes = Gerador("N_ORDEM_VIST_PROC");

    // "&NOVO" draws an order number at once; giving up does not return it.
    w->Button51Click();
    EXPECT_EQ(Pagina(), "TabSheet2");
    EXPECT_EQ(w->PageControl2->ActivePage(), w->TabSheet2_1);
    // With the generator at 0, the box shows 1 here. After giving up, the next new process shows
    // 2, so a number once drawn leaves a gap rather than being reused.
    EXPECT_EQ(Caixa("N_ORDEM"), QString::number(antes + 1));
    w->BitBtn4Click();
    EXPECT_EQ(Pagina(), "TabSheet1");
    Novo("12.345-6");
    EXPECT_EQ(Caixa("N_ORDEM"), QString::number(antes + 2));
    EXPECT_EQ(w->GroupBoxEditor->title(), "INCLUSÃO");
    EXPECT_EQ(w->PageControl2->ActivePage(), w->TabSheet2_2);
    // The box keeps the punctuation as typed; only the stored key is reduced to digits, here
    // 123456.
    EXPECT_EQ(Caixa("NUMERO"), "12.345-6");
    for (const char* p : {"SERVIDOR", "OS", "CONTRIBUINTE", "SITUACAO"}) EXPECT_EQ(Caixa(p), "") << p;

    struct Escolha {
        const char* parte;
        registros::CadastroPagina* T::*pagina;
        const char* coluna;
        const char* valor;
        // The texts expected in the labels beside the box, in the order of the window.
        QStringList linhas;
    };
    // Category 2, type 1 and format 2 differ between neighbours, so two swapped columns would show
    // in the stored row. Order 88 was seeded with dates only, which is why its first line and its
    // "prazo: " are blank.
    const Escolha escolhas[] = {
        {"SERVIDOR", &T::PaginaServidores, "CADASTRO", "456", {"ANA LIMA", "AGENTE"}},
        {"CATEGORIA", &T::PaginaProcCateg, "CODIGO", "2", {"VIST_PROC_CATEG DOIS"}},
        {"TIPO", &T::PaginaProcTipos, "CODIGO", "1", {"VIST_PROC_TIPOS UM"}},
        {"FORMATO", &T::PaginaProcFormatos, "CODIGO", "2", {"VIST_PROC_FORMATOS DOIS"}},
        {"OS", &T::PaginaOsApl, "CODIGO", "88", {"", "data: 10/02/2025", "prazo: ", "período: de 01/01/2024 a 30/06/2024"}},
        {"SITUACAO", &T::PaginaMotivosCanc, "CODIGO", "6", {"DEFERIDO", "ART. 6", "DEFERE"}},
    };
    for (const Escolha& e : escolhas) {
        // A picker closed without a choice leaves the part as it was.
        EscolheNoCadastro(e.pagina, e.coluna, QString());
        // The box is still empty at this point, so a picker that wrote something on cancelling
        // would be noticed.
        w->Seleciona(e.parte);
        EXPECT_EQ(Caixa(e.parte), "") << e.parte;
        EscolheNoCadastro(e.pagina, e.coluna, e.valor);
        w->Seleciona(e.parte);
        EXPECT_EQ(Caixa(e.parte), e.valor) << e.parte;
        EXPECT_EQ(Linhas(e.parte), e.linhas) << e.parte;
    }
    // The taxpayer from the whole register once "Pega na OS?" is unticked.
    w->CheckBox2->setChecked(false);
    EscolheNoCadastro(&T::PaginaCadContrib, "INSCRICAO", "2002");
    w->Seleciona("CONTRIBUINTE");
    EXPECT_EQ(Caixa("CONTRIBUINTE"), "2002");
    EXPECT_EQ(Linhas("CONTRIBUINTE"), (QStringList{"BETA SA", "44555666000199", "2002", "GURUPI"}));

    dialogs.answerYes();
    w->BitBtn5Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma INCLUSÃO. Confirma esta operação?"});
    // The key is the digits of "12.345-6". The row ends in "|" because CONTROLE stays NULL and
    // reads as empty text.
    EXPECT_EQ(Linha("123456"), QStringLiteral("456|2|1|2|88|2002|6|%1|").arg(antes + 2));
    EXPECT_EQ(Pagina(), "TabSheet1");
    // isVisible would be false for any widget of a window that is not shown. isVisibleTo asks
    // whether the group would appear if its page did.
    EXPECT_FALSE(w->GroupBoxEditor->isVisibleTo(w->TabSheet2_2));
    EXPECT_EQ(Lista(), QStringList{"123456"});
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
}

TEST_F(VistoriasEditor, TheTaxpayerOfTheServiceOrderNeedsAnOrderFirst) {
    Registros();
    // Order 77 does have a taxpayer, so the refusal below comes from the empty order box and not
    // from a lack of linked rows.
    Sql("INSERT INTO VIST_OS_CONTRIB (CODIGO_OS, CODIGO_CONTRIB) VALUES (77, 1001)");
    w->MostraProcessos(QString());
    Novo("5");
    ASSERT_TRUE(w->CheckBox2->isChecked());
    // No picker script is set, because the refusal has to come before any picker opens.
    w->Seleciona("CONTRIBUINTE");
    EXPECT_EQ(dialogs.messages(), QStringList{"OS NÃO DEFINIDA AINDA"});
    EXPECT_EQ(Caixa("CONTRIBUINTE"), "");
}

// Each refusal names the box, asks nothing, writes nothing and leaves the
// editor open with what was typed.
TEST_F(VistoriasEditor, ABoxTheDatabaseWouldRefuseOrAlterIsRefusedBeforeTheQuestion) {
    Registros();
    w->MostraProcessos(QString());
    // The number is judged by its digits: the first case has 21, one too many, and "../-" has
    // none. An empty box, "12a" and "3,5" fail as whole numbers in other boxes.
    struct Caso {
        const char* numero;
        const char* servidor;
        const char* os;
        const char* nOrdem;
        const char* recusa;
    } const casos[] = {
        {"123456789012345678901", "123", "77", "1", "NÚMERO TALPO deve ter de 1 a 20 dígitos. Não pode."},
        {"../-", "123", "77", "1", "NÚMERO TALPO deve ter de 1 a 20 dígitos. Não pode."},
        {"42", "", "77", "1", "SERVIDOR está vazio. Não pode."},
        {"42", "123", "12a", "1", "ORDEM DE SERVIÇO não é um número inteiro. Não pode."},
        {"42", "123", "77", "3,5", "NUMERO DE ORDEM não é um número inteiro. Não pode."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recusa);
        dialogs.clear();
        // The number entry lets these numbers through, so they are refused only at the confirming
        // click. Each round starts anew from the editor the last refusal left open.
        Novo(c.numero);
        // Everything but the box under test is valid, so the message can only be about that one.
        Preenche(c.servidor, "1", "1", "1", c.os, "1001", "5");
        w->Caixa("N_ORDEM")->setText(c.nOrdem);
        w->BitBtn5Click();
        EXPECT_EQ(dialogs.messages(), QStringList{c.recusa});
        EXPECT_TRUE(dialogs.questions().isEmpty());
        EXPECT_EQ(Conta("VIST_PROC_CAD2"), 0);
        EXPECT_EQ(Pagina(), "TabSheet2");
        EXPECT_TRUE(w->GroupBoxEditor->isVisibleTo(w->TabSheet2_2));
        EXPECT_EQ(Caixa("NUMERO"), c.numero);
        EXPECT_EQ(Caixa("OS"), c.os);
    }
    // Twenty digits are the most the column holds.
    dialogs.clear();
    Novo("12345678901234567890");
    Preenche("123", "1", "1", "1", "77", "1001", "5");
    dialogs.answerYes();
    w->BitBtn5Click();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
    // Looks the row up by all twenty digits, so a number cut short on the way would not be found.
    EXPECT_NE(Linha("12345678901234567890"), "<nenhuma>");
}

TEST_F(VistoriasEditor, ARegisteredNumberIsRefusedByItsDigitsAndJaCadastradoAnswersOnlyInAnInclusion) {
    Registros();
    Processo("123456");
    w->MostraProcessos(QString());

    // Typed with punctuation but stored as 123456: the comparison is made on the digits, while the
    // message repeats what was typed.
    Novo("12.345-6");
    EXPECT_EQ(dialogs.messages(), QStringList{"processo 12.345-6 já cadastrado"});
    EXPECT_EQ(w->PageControl2->ActivePage(), w->TabSheet2_1);
    dialogs.clear();
    w->EditNumero->clear();
    w->BitBtn3Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"número do processo vazio "});

    dialogs.clear();
    Novo("999");
    ASSERT_EQ(w->PageControl2->ActivePage(), w->TabSheet2_2);
    // "0123.456" has the digits 0123456 and still matches the stored 123456, so leading zeros do
    // not make another number. The first case shows that the check also answers for a free number.
    const std::pair<const char*, const char*> casos[] = {
        {"999", "processo 999 NÃO FOI cadastrado ainda"},
        {"0123.456", "processo 0123.456 já cadastrado"},
        {"", "digite o número do processo "},
    };
    for (const auto& [numero, resposta] : casos) {
        dialogs.clear();
        w->Caixa("NUMERO")->setText(numero);
        w->Button10Click();
        EXPECT_EQ(dialogs.messages(), QStringList{resposta}) << numero;
    }
    w->BitBtn6Click();
    EXPECT_EQ(Pagina(), "TabSheet1");
    dialogs.clear();
    // Opens the current row for a change, where the number is not open to choice and the check has
    // nothing to tell.
    w->Button2Click();
    w->Button10Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"nesta operação não há necessidade de verificar"});
}

TEST_F(VistoriasEditor, AChangeRewritesEveryColumnButTheNumberAndNoWritesNothing) {
    Registros();
    // The order number 4 gives the change a value to clear later. Process 556 is the neighbour
    // that must stay untouched.
    Processo("555", 123, 77, 1001, "4");
    Processo("556");
    w->MostraProcessos(QString());

    // An empty list has no row to change or delete.
    w->RadioConcluidos->setChecked(true);
    w->RadioGroup1Click();
    w->Button2Click();
    w->Button53Click();
    EXPECT_EQ(dialogs.messages(), (QStringList{"nenhum registro selecionado AAA", "nenhum registro selecionado"}));
    w->RadioNaoConcluidos->setChecked(true);
    w->RadioGroup1Click();

    VaiPara("555");
    w->Button2Click();
    EXPECT_EQ(w->GroupBoxEditor->title(), "ALTERACÃO");
    EXPECT_EQ(Caixa("NUMERO"), "555");
    EXPECT_EQ(Caixa("N_ORDEM"), "4");
    EXPECT_EQ(Linhas("SERVIDOR"), (QStringList{"JOSE DA SILVA", "AUDITOR"}));
    // Processo writes type 2 but category and format 1, so the description DOIS shows that the
    // label follows the right column.
    EXPECT_EQ(Linhas("TIPO"), QStringList{"VIST_PROC_TIPOS DOIS"});
    EXPECT_EQ(Linhas("OS"), (QStringList{"", "data: 01/03/2024", "prazo: ", "período: de 01/01/2023 a 31/12/2023"}));
    EXPECT_EQ(Linhas("CONTRIBUINTE"), (QStringList{"ALFA COMERCIO LTDA", "11222333000181", "1001", "PALMAS"}));
    EXPECT_EQ(Linhas("SITUACAO"), (QStringList{"EM ANALISE", "ART. 5", "AGUARDA"}));

    // No: nothing is written, the editor closes.
    w->Caixa("SERVIDOR")->setText("456");
    dialogs.answerNo();
    w->BitBtn5Click();
    EXPECT_EQ(Linha("555"), "123|1|2|1|77|1001|5|4|");
    EXPECT_EQ(Pagina(), "TabSheet1");
    EXPECT_FALSE(w->GroupBoxEditor->isVisibleTo(w->TabSheet2_2));

    VaiPara("555");
    w->Button2Click();
    // Every value differs from the stored one, so a column left out of the update would keep its
    // old content and be seen.
    Preenche("456", "2", "1", "2", "88", "2002", "6");
    w->Caixa("N_ORDEM")->clear();
    dialogs.answerYes();
    w->BitBtn5Click();
    // Both questions appear because dialogs was not cleared after the answer no.
    EXPECT_EQ(dialogs.questions().join(" | ").toStdString(),
              "você está propondo uma ALTERACÃO. Confirma esta operação? | "
              "você está propondo uma ALTERACÃO. Confirma esta operação?");
    // The cleared order number is stored as NULL and reads as the empty field after the 6; the
    // last empty one is CONTROLE.
    EXPECT_EQ(Linha("555"), "456|2|1|2|88|2002|6||");
    EXPECT_EQ(Linha("556"), "123|1|2|1|77|1001|5||");
}

TEST_F(VistoriasEditor, ADeletionIsRefusedWhileTheProcessHasOpinionsOrPartners) {
    Registros();
    // Each case adds one kind of child row, an opinion or a partner, and expects the reason number
    // that belongs to it.
    struct Caso {
        const char* filho;
        const char* mensagem;
    } const casos[] = {
        {"INSERT INTO VIST_PROC_PARECERES (CODIGO, NUMERO_TALPO) VALUES (1, '555')",
         "registro não pode ser excluido por motivo 1"},
        {"INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (1, '555', 11122233396)",
         "registro não pode ser excluido por motivo 2"},
    };
    Processo("555");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Sql(c.filho);
        dialogs.clear();
        w->MostraProcessos(QString());
        VaiPara("555");
        w->Button53Click();
        EXPECT_EQ(w->GroupBoxEditor->title(), "EXCLUSÃO");
        // Yes is given on purpose, so that only the guard can keep the process.
        dialogs.answerYes();
        w->BitBtn5Click();
        EXPECT_EQ(dialogs.messages(), QStringList{c.mensagem});
        EXPECT_NE(Linha("555"), "<nenhuma>");
        // Both tables are emptied, so the next case has only its own child row and the final
        // deletion has none.
        Sql("DELETE FROM VIST_PROC_PARECERES");
        Sql("DELETE FROM VX001_PROC_SOC");
    }
    // No keeps it; Yes without children deletes it.
    w->MostraProcessos(QString());
    // The single process left is the current row, so no search is needed.
    w->Button53Click();
    dialogs.answerNo();
    w->BitBtn5Click();
    EXPECT_NE(Linha("555"), "<nenhuma>");
    w->Button53Click();
    dialogs.clear();
    dialogs.answerYes();
    w->BitBtn5Click();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
    EXPECT_EQ(Linha("555"), "<nenhuma>");
    EXPECT_TRUE(Lista().isEmpty());
}

TEST_F(VistoriasEditor, ASaveAsStandardNamesTheFirstEmptyBoxAndACopyLeavesNumberTaxpayerAndOrderNumber) {
    Registros();
    w->MostraProcessos(QString());
    Novo("42");
    // The taxpayer and the number are not among the cases, because a standard process does not
    // store them.
    struct Caso {
        const char* vazia;
        const char* mensagem;
    } const casos[] = {
        {"SERVIDOR", "servidor está vazio. Não pode."},   {"CATEGORIA", "CATEGORIA está vazio. Não pode."},
        {"TIPO", "TIPO está vazio. Não pode."},           {"FORMATO", "FORMATO está vazio. Não pode."},
        {"OS", "NÚMERO OS está vazio. Não pode."},        {"SITUACAO", "SITUAÇÃO está vazio. Não pode."},
    };
    for (const Caso& c : casos) {
        dialogs.clear();
        // Refilled on every round, since the round before emptied one box; the message then names
        // the only empty one.
        Preenche("456", "2", "1", "2", "88", "2002", "6");
        w->Caixa(c.vazia)->clear();
        w->Button11Click();
        EXPECT_EQ(dialogs.messages(), QStringList{c.mensagem}) << c.vazia;
    }
    // None of the refusals may have left a partly filled standard behind.
    EXPECT_EQ(Conta("VIST_PROC_CADPADRAO"), 0);
    // Read before saving, so the key of the new standard can be foretold as one past the
    // generator's value.
    const int chave = Generator("VIST_PROC_CADPADRAO") + 1;
    dialogs.clear();
    Preenche("456", "2", "1", "2", "88", "2002", "6");
    w->Button11Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"ok, processo salvo como padrão"});
    EXPECT_EQ(Coluna("SELECT CODIGO || '|' || SERVIDOR || '|' || CATEGORIA || '|' || TIPO || '|' || FORMATO || '|' || "
                     "OS || '|' || COD_SITUACAO L FROM VIST_PROC_CADPADRAO",
                     "L"),
              QStringList{QStringLiteral("%1|456|2|1|2|88|6").arg(chave)});

    // A standard whose servant and service order are no longer registered.
    Sql("INSERT INTO VIST_PROC_CADPADRAO (CODIGO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, COD_SITUACAO) "
        "VALUES (900, 999, 1, 2, 1, 999, 5)");
    // Known values for the number and the order number, which the copy must leave alone. The
    // taxpayer 2002 is still there from the boxes filled above.
    w->Caixa("NUMERO")->setText("42");
    w->Caixa("N_ORDEM")->setText("17");
    EscolheNaConsulta(5, "CODIGO", "900");
    w->Button63Click();
    // Servant 999 is not registered, so the box and its labels are emptied; keeping 456 would mix
    // the old process with the copied one. The service order 999 is treated the same way below.
    EXPECT_EQ(Caixa("SERVIDOR"), "");
    EXPECT_EQ(Linhas("SERVIDOR"), (QStringList{"", ""}));
    // Was 2 before the copy, and the type was 1, so these values show that the registered parts
    // did come from standard 900.
    EXPECT_EQ(Caixa("CATEGORIA"), "1");
    EXPECT_EQ(Linhas("CATEGORIA"), QStringList{"VIST_PROC_CATEG UM"});
    EXPECT_EQ(Caixa("TIPO"), "2");
    EXPECT_EQ(Caixa("OS"), "");
    EXPECT_EQ(Caixa("SITUACAO"), "5");
    EXPECT_EQ(Linhas("SITUACAO"), (QStringList{"EM ANALISE", "ART. 5", "AGUARDA"}));
    EXPECT_EQ(Caixa("NUMERO"), "42");
    EXPECT_EQ(Caixa("CONTRIBUINTE"), "2002");
    EXPECT_EQ(Caixa("N_ORDEM"), "17");
    // Closed without a choice, the editor stays as it was.
    EscolheNaConsulta(5, "CODIGO", QString());
    w->Button63Click();
    EXPECT_EQ(Caixa("CATEGORIA"), "1");
}

}  // namespace
