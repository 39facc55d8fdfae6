// Tab 10 of the audit register window: the monthly anticipation limits, the
// apportionment categories and the monthly sales with their text import,
// for a service whose establishment has registration 123456789.

#include "CadastrosAuditoriaTeste.h"

#include "records/TInfServico.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>

namespace {

using registros::CadastroPagina;

// Common ground for the three fixtures below. A derived SetUp calls this one first, then inserts
// its own rows, sets its sequence and opens its page last, so that the page loads the rows just
// inserted.
class RegistrosMensais : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        // The tests compare whole lists and row counts, so a row left by an earlier test would
        // shift both the codes and the totals they expect.
        for (const char* t : {"AUD016_LIM_MENS_ANT", "AUD031_APUICMS_CAT", "AUD030_APUICMS", "AUD015_VENDASMENSAIS"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Saved before it is overwritten, so that TearDown can put it back. The sales import
        // compares the first line of its file with the value set here.
        inscricaoAntes = servico.Estab.INSCRICAOESTADUAL;
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123456789");
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the registration first, the base fixture after it.
        servico.Estab.INSCRICAOESTADUAL = inscricaoAntes;
        CadastrosAuditoria::TearDown();
    }
    // isVisibleTo asks whether the panel would show if the page did, so the answer holds even when
    // the window itself is not on the screen.
    static bool Aberto(CadastroPagina* p) { return p->Painel->isVisibleTo(p); }
    QString inscricaoAntes;
};

// ------------------------------------------------------------- limits

class LimitesMensais : public RegistrosMensais {
protected:
    void SetUp() override {
        RegistrosMensais::SetUp();
        Sql("INSERT INTO AUD016_LIM_MENS_ANT (CODIGO, ANO, MES, VLR_LIMITE) VALUES (1, 2020, 4, 200)");
        // Leaves the sequence standing on the code of the row inserted above; the first limit
        // saved through the register then gets 2.
        Sql("ALTER SEQUENCE GEN_AUD016_LIM_MENS_ANT RESTART WITH 1");
        janela->AbreLimitesMensais(QString());
    }
    CadastroPagina* P() { return janela->PaginaLimitesMensais; }
    QStringList Limites() { return Linhas("SELECT CODIGO, ANO, MES, VLR_LIMITE FROM AUD016_LIM_MENS_ANT ORDER BY CODIGO"); }
    // The values go in as text, as a user types them, so a month 13 or a misplaced separator
    // reaches the register's own checks.
    void Preenche(const char* ano, const char* mes, const char* valor) {
        Digita(P(), "ANO", ano);
        Digita(P(), "MES", mes);
        Digita(P(), "VLR_LIMITE", valor);
    }
};

TEST_F(LimitesMensais, OneLimitPerYearAndMonthOfTwelveWithAStrictAmount) {
    Clica("Button136");
    Preenche("2020", "3", "1.500,25");
    // The answer is queued before the click because the confirmation is asked while the click is
    // still being handled.
    dialogos.answerYes();
    Clica("BitBtn122");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // In the typed 1.500,25 the dot groups thousands and the comma starts the decimals, so 1500,25
    // is stored. The code 2 comes from the sequence.
    EXPECT_EQ(Limites(), (QStringList{"1|2020|4|200", "2|2020|3|1500,25"}));

    // Each row breaks one rule. 03/2020 was saved just above as code 2; 13 and 0 are the nearest
    // months outside 1 to 12; 1500.25 has its dot where a decimal comma belongs, and is refused
    // rather than read as another amount.
    const struct {
        const char* ano;
        const char* mes;
        const char* valor;
        const char* recusa;  // after the register's prefix
    } recusados[] = {
        {"2020", "3", "10,00", "já existe limite mensal para 03/2020 (código 2)"},
        {"2020", "13", "10,00", "MES inválido (13)"},
        {"2020", "0", "10,00", "MES inválido (0)"},
        {"2021", "3", "1500.25", "VALOR INVÁLIDO no campo VALOR LIMITE MENSAL"},
    };
    for (const auto& c : recusados) {
        SCOPED_TRACE(std::string(c.ano) + "/" + c.mes + " " + c.valor);
        // Without this the error of the previous case would still be listed, and the count of
        // exactly one below would fail from the second case on.
        dialogos.clear();
        Clica("Button136");
        Preenche(c.ano, c.mes, c.valor);
        Clica("BitBtn122");
        ASSERT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn122Click: ") +
                                          QString::fromUtf8(c.recusa)))
            << Erros()[0].toStdString();
        // No answer was queued for this click: the checks run before the confirmation, so a
        // refused entry asks nothing.
        EXPECT_TRUE(dialogos.questions().isEmpty());
        // The panel stays open after a refusal, with the entry still there to correct. BitBtn123
        // then abandons it, so that the next case can begin a new one.
        EXPECT_TRUE(Aberto(P()));
        Clica("BitBtn123");
    }
    EXPECT_EQ(Limites().size(), 2);

    // An alteration may keep its own year and month, and writes the row it
    // started on although the list moved; moving onto another row's month
    // is refused.
    dialogos.clear();
    Linha(janela->DBGrid67, 2);
    Clica("Button138");
    Digita(P(), "VLR_LIMITE", "1.600,00");
    // The selection moves between opening the alteration and saving it. A key read from the grid
    // at save time would be 1, while the entry being altered is 2.
    Linha(janela->DBGrid67, 1);
    dialogos.answerYes();
    Clica("BitBtn122");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Limites(), (QStringList{"1|2020|4|200", "2|2020|3|1600"}));
    dialogos.clear();
    Linha(janela->DBGrid67, 1);
    Clica("Button138");
    // Row 1 holds 04/2020; month 3 would turn it into 03/2020, which belongs to code 2. The
    // refusal names that owner, not the row being altered.
    Digita(P(), "MES", "3");
    Clica("BitBtn122");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].endsWith(QStringLiteral("já existe limite mensal para 03/2020 (código 2)")));
    EXPECT_EQ(Limites(), (QStringList{"1|2020|4|200", "2|2020|3|1600"}));
}

// --------------------------------------------------------- categories

class Categorias : public RegistrosMensais {
protected:
    // One category has an apportionment entry and the other has none, which gives the deletion
    // test both outcomes. The sequence stands at 2, so a new category gets 3.
    void SetUp() override {
        RegistrosMensais::SetUp();
        Sql("INSERT INTO AUD031_APUICMS_CAT (CODIGO, DESCRICAO, DC) VALUES (1, 'ESTORNO', 'C')");
        Sql("INSERT INTO AUD031_APUICMS_CAT (CODIGO, DESCRICAO, DC) VALUES (2, 'SEM USO', 'D')");
        Sql("ALTER SEQUENCE GEN_AUD031_APUICMS_CAT RESTART WITH 2");
        // An apportionment entry under category 1.
        Sql("INSERT INTO AUD030_APUICMS (CODIGO, CODESTAB, CODIGOCATEG, DATA, VALOR) VALUES (1, 1, 1, '2020-03-01', 10)");
        janela->AbreCatApuIcms(QString());
    }
    CadastroPagina* P() { return janela->PaginaCatApuIcms; }
    QStringList Lista() { return Linhas("SELECT CODIGO, DESCRICAO, DC FROM AUD031_APUICMS_CAT ORDER BY CODIGO"); }
};

TEST_F(Categorias, ACategoryIsSavedOnlyWithItsKind) {
    // Without a letter: refused before the question.
    Clica("Button133");
    // A new category starts with no kind chosen, whatever the combo shows, so the user has to pick
    // one.
    EXPECT_TRUE(janela->Edit133->text().isEmpty());
    Digita(P(), "DESCRICAO", "REDUCAO");
    Clica("BitBtn116");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn116Click: escolha"))) << Erros()[0].toStdString();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_TRUE(Aberto(P()));
    // "X - Redução do saldo devedor" gives X.
    janela->ComboBox3->setCurrentIndex(2);
    // Setting the index from code does not emit the signal Qt sends for a user's choice, so the
    // handler is called by hand. It is what brings the letter into Edit133.
    janela->ComboBox3Click();
    EXPECT_EQ(janela->Edit133->text(), QStringLiteral("X"));
    dialogos.answerYes();
    Clica("BitBtn116");
    // The list was not cleared after the refusal above, so one error means that this second save
    // added none.
    EXPECT_EQ(Erros().size(), 1) << Erros().join(" | ").toStdString();
    // value(2) is the third row, counted from zero. If the row is missing it gives an empty
    // string, and the comparison fails instead of reading past the end.
    EXPECT_EQ(Lista().value(2), QStringLiteral("3|REDUCAO|X"));

    // Altering a credit without touching the combo (which shows another
    // item) keeps C.
    dialogos.clear();
    janela->ComboBox3->setCurrentIndex(0);
    Linha(janela->DBGrid65, 1);
    Clica("Button134");
    // The letter comes from the row, not from the combo, whose index was changed without calling
    // its handler.
    EXPECT_EQ(janela->Edit133->text(), QStringLiteral("C"));
    // The code is shown, never typed.
    EXPECT_EQ(P()->EditChave->text(), QStringLiteral("1"));
    EXPECT_TRUE(P()->EditChave->isReadOnly());
    Digita(P(), "DESCRICAO", "ESTORNO DE DEBITO");
    dialogos.answerYes();
    Clica("BitBtn116");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Lista().value(0), QStringLiteral("1|ESTORNO DE DEBITO|C"));
}

TEST_F(Categorias, ACategoryThatEntriesUseIsKept) {
    // Category 1 is the CODIGOCATEG of the entry inserted in SetUp and must stay; nothing points
    // to category 2, so it goes.
    const struct {
        int codigo;
        bool fica;
    } casos[] = {{1, true}, {2, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        dialogos.clear();
        Linha(janela->DBGrid65, c.codigo);
        Clica("Button135");
        dialogos.answerYes();
        Clica("BitBtn116");
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        // A category in use is turned down with a message, not an error, which is why the error
        // list is empty in both cases.
        EXPECT_EQ(Mensagens(), c.fica ? QStringList{QStringLiteral("registro não pode ser excluido por motivo 1")}
                                      : QStringList{});
        // The rows are joined and searched for the code and its bar. After the second case the
        // text is "1|ESTORNO|C", which no longer contains "2|".
        EXPECT_EQ(Lista().join(' ').contains(QStringLiteral("%1|").arg(c.codigo)), c.fica);
    }
}

TEST_F(Categorias, ThePickerReturnsTheDoubleClickedCategory) {
    // Takes the place of the modal loop: the function runs while the picker is open, acts as the
    // user would, and hands back the window's result as the loop's own return value.
    janela->MostraModal = [&] {
        Linha(janela->DBGrid65, 1);
        DuploClique(janela->DBGrid65);
        return janela->result();
    };
    const TInfCatApuIcms c = janela->SelecionaCatApuIcms();
    EXPECT_TRUE(c.Ok());
    EXPECT_EQ(c.CODIGO + '|' + c.DESCRICAO + '|' + c.DC, QStringLiteral("1|ESTORNO|C"));
    // BitBtn115 leaves the picker without a choice. The caller then gets a record that is not Ok
    // and has an empty code, not the category the grid stood on.
    janela->MostraModal = [&] {
        Clica("BitBtn115");
        return janela->result();
    };
    const TInfCatApuIcms nenhuma = janela->SelecionaCatApuIcms();
    EXPECT_FALSE(nenhuma.Ok());
    EXPECT_TRUE(nenhuma.CODIGO.isEmpty());
    // The picker lets go of the grid's data when it ends, also when nothing was chosen.
    EXPECT_EQ(janela->DBGrid65->dataSource(), nullptr);
}

// ------------------------------------------------------------ sales

class VendasMensais : public RegistrosMensais {
protected:
    // CAIXA is N and CONTROLE is 7 because a new sale gets S and an empty CONTROLE. An alteration
    // that put the defaults back would therefore show.
    void SetUp() override {
        RegistrosMensais::SetUp();
        Sql("INSERT INTO AUD015_VENDASMENSAIS (CODIGO, DATA, VALOR, CAIXA, CONTROLE) VALUES (1, '2020-02-10', 50, 'N', 7)");
        Sql("ALTER SEQUENCE GEN_AUD015_VENDASMENSAIS RESTART WITH 1");
        janela->AbreVendasMensais(QString());
    }
    CadastroPagina* P() { return janela->PaginaVendasMensais; }
    QStringList Vendas() { return Linhas("SELECT CODIGO, DATA, VALOR, CAIXA, CONTROLE FROM AUD015_VENDASMENSAIS ORDER BY CODIGO"); }
    // Writes the file and runs "Importa TXT" through its four questions.
    void Importa(const QByteArray& conteudo) {
        const QString arquivo = pasta.file(QStringLiteral("vendas.txt"));
        QFile f(arquivo);
        // ASSERT_TRUE leaves just this helper, and needs it to return void. Without the Text flag
        // the bytes reach the disk as given, so the line ends under test are not translated.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        f.close();
        dialogos.clear();
        // The order follows the dialogs: two confirmations, the choice of the file, then the
        // confirmation that names it.
        dialogos.answerYes().answerYes().answerOpenFile(arquivo).answerYes();
        Clica("Button203");
    }
    const QByteArray bom = " 123456789 ;x\r\n15/03/2020;1.234,56;N\r\n\r\n18/03/2020;10,5;S;extra\r\n";
};

TEST_F(VendasMensais, TheRegisterTakesSByDefaultAndKeepsControle) {
    Clica("Button101");
    EXPECT_EQ(P()->Edit(QStringLiteral("CAIXA"))->text(), QStringLiteral("S"));
    // The form is right but February has no day 31, so the calendar is checked as well as the
    // pattern.
    Digita(P(), "DATA", "31/02/2020");
    Digita(P(), "VALOR", "10,00");
    Clica("BitBtn95");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn95Click: DATA INVÁLIDA")))
        << Erros()[0].toStdString();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    Digita(P(), "DATA", "28/02/2020");
    dialogos.answerYes();
    Clica("BitBtn95");
    EXPECT_EQ(Erros().size(), 1) << Erros().join(" | ").toStdString();
    // The refused attempt left no gap in the codes: the sale saved is 2, straight after the
    // inserted 1. CONTROLE stays empty in a new sale.
    EXPECT_EQ(Vendas().value(1), QStringLiteral("2|28/02/2020|10|S|"));

    // An alteration writes CONTROLE back as the row had it.
    dialogos.clear();
    Linha(janela->DBGrid58, 1);
    Clica("Button102");
    EXPECT_EQ(P()->Edit(QStringLiteral("CONTROLE"))->text(), QStringLiteral("7"));
    Digita(P(), "VALOR", "55,00");
    dialogos.answerYes();
    Clica("BitBtn95");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Vendas().value(0), QStringLiteral("1|10/02/2020|55|N|7"));
}

TEST_F(VendasMensais, AFileIsCheckedWholeAndWrittenInOneTransaction) {
    Importa(bom);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The file choice is not counted among the questions, hence three and not four. The assertion
    // stops the test before positions 1 and 2 are read from a shorter list.
    ASSERT_EQ(dialogos.questions().size(), 3);
    EXPECT_EQ(dialogos.questions()[1],
              QStringLiteral("o arquivo a ser importado deve um arquivo texto não formatado,\n"
                             "com a primeira linha contendo a inscrição estadual à qual corresponde os \n"
                             "dados, e as demais linhas contendo data, valor da venda e Caixa(\"S\" ou \"N\"),\n"
                             "separados por ponto-e-virgula.\n\n"
                             "Você garante que o arquivo a ser importado está no referido formato?"));
    EXPECT_TRUE(dialogos.questions()[2].startsWith(QStringLiteral("importa vendas mensais do arquivo ")));
    EXPECT_EQ(Mensagens(), QStringList{"operação concluída: 2 venda(s) importada(s)"});
    EXPECT_EQ(Vendas(), (QStringList{"1|10/02/2020|50|N|7", "2|15/03/2020|1234,56|N|", "3|18/03/2020|10,5|S|"}));
    // The grid shows the imported rows without being opened again.
    EXPECT_EQ(Grade(janela->DBGrid58, {"CODIGO"}), (QStringList{"1", "2", "3"}));

    // One bad line added to the file: named with its number, nothing written.
    const struct {
        // '#' stands for a NUL, which would end a C string early, and '@' for five million X. In
        // "18/03/2020;10,5;S#" 17 characters come before the NUL, so it is at position 18, counted
        // from one. A closing ';' makes a third field that is empty; without it there are two
        // fields.
        const char* linha;
        const char* motivo;
    } ruins[] = {
        {"16/03/2020;1234.56;S", "linha 5: campo 2 (VALOR): '1234.56' não é um número de até 2 casas decimais"},
        {"17/03/2020;100,00;", "linha 5: campo 3 (CAIXA): vazio"},
        {"17/03/2020;100,00", "linha 5: 2 campo(s), o leiaute pede 3"},
        {"31/02/2020;10;S", "linha 5: campo 1 (DATA): '31/02/2020' não é uma data dd/mm/aaaa"},
        {"18/03/2020;10,5;X", "linha 5: campo 3 (CAIXA): 'X' não é um de: S, N"},
        // A cut value is refused, not stored as its part.
        {"18/03/2020;1.234,567;S", "linha 5: campo 2 (VALOR): '1.234,567' não é um número de até 2 casas decimais"},
        // A NUL never goes into a value; a field of megabytes is quoted cut.
        {"18/03/2020;10,5;S#", "linha 5: byte NUL na posição 18"},
        {"@;10;S", "linha 5: campo 1 (DATA): 'XXXXXXXXXX"},
        {"18/03/2020;@;S", "linha 5: campo 2 (VALOR): 'XXXXXXXXXX"},
        {"18/03/2020;10;@", "linha 5: campo 3 (CAIXA): 'XXXXXXXXXX"},
    };
    for (const auto& r : ruins) {
        SCOPED_TRACE(r.linha);
        Importa(bom + QByteArray(r.linha).replace('#', '\0').replace("@", QByteArray(5000000, 'X')) + "\r\n");
        ASSERT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("arquivo [") + pasta.file(QStringLiteral("vendas.txt")) +
                                          QStringLiteral("] recusado, nenhuma venda foi importada:\nlinha 5: ")))
            << Erros()[0].left(300).toStdString();
        EXPECT_TRUE(Erros()[0].contains(QString::fromUtf8(r.motivo))) << Erros()[0].left(300).toStdString();
        EXPECT_LT(Erros()[0].size(), 1000) << "a field quoted whole";
        EXPECT_TRUE(Mensagens().isEmpty());
        // The three rows are the inserted one and the two of the first import. Storing the good
        // lines of the refused file would make five.
        EXPECT_EQ(Vendas().size(), 3);
    }
}

TEST_F(VendasMensais, TheFirstLineMustHoldTheEstablishmentsRegistration) {
    Importa("123.456.789\r\n15/03/2020;1,00;S\r\n");
    // The registration is compared as text: the same digits with dots do not match, although the
    // spaces around it in bom were accepted.
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral(
                               "inscrição estadual constante do arquivo (123.456.789) DIFERE da inscrição atual (123456789)")});
    EXPECT_EQ(Vendas().size(), 1);
    // The registration alone: nothing to store, and the words say so.
    Importa("123456789\r\n");
    EXPECT_EQ(Mensagens(), QStringList{"operação concluída: nenhuma venda importada"});
    EXPECT_EQ(Vendas().size(), 1);
    // An empty file, or a last line without its end, stored as read and named.
    Importa("");
    EXPECT_EQ(Mensagens(), QStringList{"arquivo [" + pasta.file(QStringLiteral("vendas.txt")) +
                                       "] vazio: nenhuma venda foi importada"});
    Importa("123456789\r\n15/03/2020;1,00;S");
    // The last line has its three fields, so it is stored, and the missing line end is reported
    // next to the count.
    EXPECT_EQ(Mensagens(), QStringList{"operação concluída: 1 venda(s) importada(s)\n"
                                       "linha 2: última linha sem fim de linha: o arquivo pode estar cortado"});
    EXPECT_EQ(Vendas().size(), 2);
    // A last line cut inside its amount, its flag lost: left out and named,
    // the line before it stored.
    Importa("123456789\r\n15/03/2020;1,00;S\r\n16/03/2020;1.234,5");
    // The same lack of a field refuses the whole file when the line has its end, as "linha 5: 2
    // campo(s)" shows above. Here the unfinished last line is dropped and the rest is kept.
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(Mensagens(), QStringList{"operação concluída: 1 venda(s) importada(s)\n"
                                       "linha 3: 2 campo(s), o leiaute pede 3\n"
                                       "linha 3: última linha sem fim de linha: o arquivo pode estar cortado; a linha "
                                       "ficou de fora, as anteriores foram lidas"});
    EXPECT_EQ(Vendas().size(), 3);
    // A registration of megabytes is quoted cut.
    Importa(QByteArray(5000000, '9') + "\r\n15/03/2020;1,00;S\r\n");
    ASSERT_EQ(Mensagens().size(), 1);
    // The quotation begins with the file's own digits, so the user can still recognise what was
    // read although most of it is left out.
    EXPECT_TRUE(Mensagens()[0].contains("(99999")) << Mensagens()[0].left(200).toStdString();
    EXPECT_LT(Mensagens()[0].size(), 1000);
    EXPECT_EQ(Vendas().size(), 3);
    // A No to the first question ends it silently.
    dialogos.clear();
    dialogos.answerNo();
    Clica("Button203");
    // One dialog in all: after the No come neither the format question, nor the file choice, nor a
    // message.
    EXPECT_EQ(dialogos.shown().size(), 1);
}

}  // namespace
