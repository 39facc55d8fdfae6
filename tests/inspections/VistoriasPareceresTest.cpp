// The opinions page of the inspection window: a new opinion with its
// defaults, change and deletion with the annex guard, the editor's text
// tools and pickers, the refusals of the sheet and body, the conversion of
// the old opinion of the process record, and the printed opinion read back
// from its PDF.

#include "VistoriaJanela.h"

#include "records/TInfOrgao.h"
#include "report/Preview.h"
#include "ui/CaixaEditavel.h"

#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextEdit>

#include <functional>

namespace {

using T = TFrCadastrosApl;

// Fixture for the opinions page. It fills the registers that the editor's defaults and pickers
// draw on and enters process 00123, whose leading zeros would be lost if its number were ever
// treated as an integer.
class VistoriasPareceres : public VistoriaJanela {
protected:
    void SetUp() override {
        VistoriaJanela::SetUp();
        // The registers go in before the process, which refers to their rows.
        Registros();
        // Authorities and titles: the first row the database returns is the
        // default.
        Sql("INSERT INTO VIST_AUTORIDADES (CODIGO, NOME, CARGO) VALUES (3, 'CHEFE', 'DELEGADO REGIONAL')");
        Sql("INSERT INTO VIST_AUTORIDADES (CODIGO, NOME, CARGO) VALUES (4, 'OUTRO', 'INSPETOR')");
        Sql("INSERT INTO AA020_TITULO_PARECERES (CODIGO, DESCRICAO) VALUES (2, 'PARECER OPINATIVO')");
        Sql("INSERT INTO VIST_PARECER_TIPO (CODIGO, DESCRICAO) VALUES (1, 'DEFERIMENTO')");
        Processo("00123");
    }
    // The opinions page of a process, from its details.
    void AbrePareceres(const QString& numero = "00123") {
        // Follows the user's path: the list, the details by a double click, then the opinions
        // page, which must open on its list tab. It starts by loading the list, so a test can call
        // it again for another process.
        w->MostraProcessos(QString());
        VaiPara(numero);
        w->DBGrid1DblClick();
        w->Button20Click();
        ASSERT_EQ(Pagina(), "TabSheet4");
        ASSERT_EQ(w->PageControl4->ActivePage(), w->TabSheet4_1);
    }
    // Reads the stored row through a query of its own, so a check sees what was written and not
    // what the window shows. The columns are joined by bars and an empty one leaves nothing
    // between them, as in "00123|" for a number without a sheet. No such row gives "<nenhum>".
    QString Parecer(int codigo, const QString& colunas) {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql("SELECT * FROM VIST_PROC_PARECERES WHERE CODIGO = " + QString::number(codigo));
        q.Open();
        if (q.Eof()) return "<nenhum>";
        QStringList c;
        for (const QString& n : colunas.split(' ')) c << q.FieldByName(n).AsString();
        return c.join('|');
    }
    // Makes the opinion the grid's current row, the one that the change, delete and print buttons
    // work on.
    void Seleciona(int codigo) { ASSERT_TRUE(w->DBGrid4->DataSet()->Locate("CODIGO", codigo)); }
};

TEST_F(VistoriasPareceres, ANewOpinionTakesTheDefaultsAndIsChangedAndDeletedOnceItsAnnexesAreGone) {
    AbrePareceres();
    // The new opinion takes the next generator value as its key, so the key is worked out before
    // the editor is opened and used to find the row afterwards.
    const int chave = Generator("VIST_PROC_PARECERES") + 1;
    w->BitBtn18Click();
    EXPECT_EQ(w->LabelOpParecer->text(), "INCLUSÃO");
    EXPECT_EQ(w->DateTimePicker1->date(), QDate::currentDate());
    EXPECT_EQ(w->EditAutorCod->text(), "3");
    EXPECT_EQ(w->EditAutorCargo->text(), "DELEGADO REGIONAL");
    EXPECT_EQ(w->EditTituloCod->text(), "2");
    EXPECT_EQ(w->EditTituloDesc->text(), "PARECER OPINATIVO");
    EXPECT_EQ(w->EditTipoCod->text(), "");
    // Replaces today's date, which the editor proposes, by a fixed one, so that the stored value
    // can be compared.
    w->DateTimePicker1->setDate(QDate(2021, 3, 5));
    w->EditFolha->setText("12");
    // The apostrophe must reach the table unharmed; put unescaped between quotes in an SQL
    // command, it would end the text early.
    w->RichEdit1->setPlainText("Defiro o pedido d'água.");
    dialogs.answerYes();
    w->BitBtn8Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma INCLUSÃO. Confirma esta operação?"});
    // The two empty places are real expectations: no type was chosen, and CONTROLE stays empty for
    // an opinion typed in the editor.
    EXPECT_EQ(Parecer(chave, "NUMERO_TALPO PARECER_DATA PARECER_FOLHA PARECER_CODAUTORID PARECER_CODTITULO "
                             "PARECER_TIPO PARECER_TEXTO CONTROLE"),
              "00123|05/03/2021|12|3|2||Defiro o pedido d'água.|");
    EXPECT_EQ(w->PageControl4->ActivePage(), w->TabSheet4_1);

    // A change writes the number back as text: its leading zeros stay.
    Seleciona(chave);
    w->BitBtn19Click();
    EXPECT_EQ(w->LabelOpParecer->text(), "ALTERACÃO");
    EXPECT_EQ(w->EditFolha->text(), "12");
    EXPECT_EQ(w->RichEdit1->toPlainText(), "Defiro o pedido d'água.");
    // An emptied sheet is allowed and must clear the stored 12, not leave it standing.
    w->EditFolha->clear();
    dialogs.answerYes();
    w->BitBtn8Click();
    EXPECT_EQ(Parecer(chave, "NUMERO_TALPO PARECER_FOLHA"), "00123|");

    // Annexed, it cannot go.
    Sql(QStringLiteral("INSERT INTO VIST_PARECER_ANEXOS3 (CODIGO, CODIGO_ANEXO, CODPARECER) VALUES (1, 1, %1)").arg(chave));
    dialogs.clear();
    Seleciona(chave);
    // Deletion goes through the editor too. BitBtn8 is the one confirming button for all three
    // operations, and LabelOpParecer shows which of them it will carry out.
    w->BitBtn20Click();
    EXPECT_EQ(w->LabelOpParecer->text(), "EXCLUSÃO");
    dialogs.answerYes();
    w->BitBtn8Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"NÃO PODE EXCLUIR. Tem anexos a este parecer. Exclua-os primeiro"});
    EXPECT_NE(Parecer(chave, "CODIGO"), "<nenhum>");
    // With the annex gone the same steps succeed. The opinion is selected and the deletion opened
    // again, as the refused attempt is not simply confirmed a second time.
    Sql("DELETE FROM VIST_PARECER_ANEXOS3");
    Seleciona(chave);
    w->BitBtn20Click();
    dialogs.answerYes();
    w->BitBtn8Click();
    EXPECT_EQ(Parecer(chave, "CODIGO"), "<nenhum>");
    EXPECT_EQ(w->DBGrid4->DataSet()->RecordCount(), 0);
    // An empty list has nothing to change.
    dialogs.clear();
    w->BitBtn19Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
}

TEST_F(VistoriasPareceres, TheSheetAndTheBodyAreRefusedBeforeTheQuestionAndTheEditorKeepsThem) {
    AbrePareceres();
    const QString folha = "Folha: deve ficar vazia ou ter um número inteiro de 1 a 32767. Não pode.";
    // One case for each sheet text. An empty recusa means it is written and gravado is the stored
    // text; a refused case has a null gravado, which is not read. The values sit on both sides of
    // the limits: 32767 is accepted, 0 and 32768 are not, and neither are a letter or a decimal
    // comma.
    struct Caso {
        const char* folha;
        QString recusa;  // empty: written
        const char* gravado;
    } const casos[] = {
        {"", "", ""}, {"7", "", "7"}, {"32767", "", "32767"}, {"7a", folha, nullptr},
        {"12,5", folha, nullptr}, {"0", folha, nullptr}, {"32768", folha, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.folha);
        dialogs.clear();
        const int antes = Conta("VIST_PROC_PARECERES");
        w->BitBtn18Click();
        w->EditFolha->setText(c.folha);
        // A Yes is queued only for the accepted cases: a refused sheet must be stopped before the
        // question is asked.
        if (c.recusa.isEmpty()) dialogs.answerYes();
        w->BitBtn8Click();
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
            // The highest CODIGO is the row just saved. COALESCE turns a sheet stored as null into
            // empty text, so the first case compares like the others.
            EXPECT_EQ(Valor("SELECT COALESCE(CAST(PARECER_FOLHA AS VARCHAR(10)), '') F FROM VIST_PROC_PARECERES "
                            "ORDER BY CODIGO DESCENDING ROWS 1",
                            "F"),
                      c.gravado);
        } else {
            EXPECT_EQ(dialogs.messages(), QStringList{c.recusa});
            EXPECT_TRUE(dialogs.questions().isEmpty());
            EXPECT_EQ(Conta("VIST_PROC_PARECERES"), antes);
            // The editor stays open with the refused text in its box, so that the user can correct
            // it there.
            EXPECT_EQ(w->PageControl4->ActivePage(), w->TabSheet4_2);
            EXPECT_EQ(w->EditFolha->text(), c.folha);
        }
    }
    dialogs.clear();
    w->BitBtn18Click();
    // One character over the limit is refused and the body stays whole in the editor. Exactly 5000
    // are then saved from that same editor, without opening a new opinion.
    w->RichEdit1->setPlainText(QString(5001, 'x'));
    w->BitBtn8Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"PARECER com 5001 caracteres, mais que 5000. Não pode."});
    EXPECT_EQ(w->RichEdit1->toPlainText().size(), 5001);
    w->RichEdit1->setPlainText(QString(5000, 'x'));
    dialogs.answerYes();
    w->BitBtn8Click();
    // The cases above were saved without a body, so the longest stored text is the one just
    // written.
    EXPECT_EQ(Valor("SELECT MAX(CHAR_LENGTH(PARECER_TEXTO)) N FROM VIST_PROC_PARECERES", "N"), "5000");
}

TEST_F(VistoriasPareceres, TheTextToolsAppendLinesAndAFontChangeStoresPlainText) {
    // The sources of the text tools: a standard opinion, a reason for refusal and, below, two
    // partners linked to the process.
    Sql("INSERT INTO VIST_PARECERES_PADRAO (CODIGO, DESCRICAO, TEXTO) VALUES (8, 'PADRAO', 'Texto padrão.')");
    Sql("INSERT INTO VIST_MOTIVOS_INDEF (CODIGO, DESCRICAO, TEXTO_PARECER) VALUES (4, 'FALTA', 'Falta contrato.')");
    // Entered BETO first: the lines go by name.
    Sql("INSERT INTO AA0110_CAD_SOCIOS (CPF_CNPJ, NOME, TIPO) VALUES (55566677788, 'BETO', 'F')");
    Sql("INSERT INTO AA0110_CAD_SOCIOS (CPF_CNPJ, NOME, TIPO) VALUES (11122233344, 'ANA', 'F')");
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (1, '00123', 55566677788)");
    Sql("INSERT INTO VX001_PROC_SOC (CODIGO, NUMERO_TALPO, CPF_CNPJ) VALUES (2, '00123', 11122233344)");
    AbrePareceres();
    w->BitBtn18Click();
    w->RichEdit1->setPlainText("rascunho");
    // The choice is set up before the button is pressed, since the picker runs inside the click:
    // it names the register page, the key field and the row to take.
    EscolheNoCadastro(&T::PaginaPareceresPadrao, "CODIGO", "8");
    // The standard opinion replaces the draft, so "rascunho" is gone; the tools after it append
    // their lines instead.
    w->Button13Click();
    EXPECT_EQ(w->RichEdit1->toPlainText(), "Texto padrão.");
    // The situation of the process (5, opinion text "AGUARDA") as the details show it.
    w->Button30Click();
    EscolheNoCadastro(&T::PaginaMotivosIndef, "CODIGO", "4");
    w->Button34Click();
    w->Button41Click();
    // Five lines in the order of the presses: the standard text, the situation's opinion text, the
    // reason's text and one line for each partner, ANA before BETO.
    EXPECT_EQ(w->RichEdit1->toPlainText().toStdString(),
              "Texto padrão.\nAGUARDA\nFalta contrato.\nANA, CPF/CNPJ 11122233344\nBETO, CPF/CNPJ 55566677788");
    // Saved as a standard under the situation's description, without asking.
    w->Button14Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"ok, salvo como padrão"});
    EXPECT_TRUE(dialogs.questions().isEmpty());
    // Leaving out code 8 keeps the given standard apart from the one just saved. value(0) gives
    // empty text if nothing was saved, so the check fails instead of reading outside the list.
    EXPECT_EQ(Coluna("SELECT DESCRICAO || '|' || TEXTO L FROM VIST_PARECERES_PADRAO WHERE CODIGO <> 8", "L")
                  .value(0)
                  .toStdString(),
              "EM ANALISE|Texto padrão.\nAGUARDA\nFalta contrato.\nANA, CPF/CNPJ 11122233344\nBETO, CPF/CNPJ 55566677788");
    // A cancelled picker changes nothing.
    EscolheNoCadastro(&T::PaginaMotivosIndef, "CODIGO", QString());
    // The body still has its five lines, thus four line breaks, so the cancelled picker did not
    // even add an empty one.
    w->Button34Click();
    EXPECT_EQ(w->RichEdit1->toPlainText().count('\n'), 4);

    // A font for the whole body: the screen changes, the stored text not.
    w->RichEdit1->selectAll();
    // Stands in for the font dialog: it changes the font it is given and returns true to have it
    // applied.
    w->EscolheFonte = [](QFont& f) {
        f.setItalic(true);
        f.setPointSize(20);
        return true;
    };
    w->BitBtn30Click();
    EXPECT_TRUE(w->RichEdit1->toHtml().contains("italic"));
    dialogs.answerYes();
    w->BitBtn8Click();
    // No condition is needed, because this is the only opinion in the table.
    EXPECT_EQ(Valor("SELECT PARECER_TEXTO FROM VIST_PROC_PARECERES", "PARECER_TEXTO").toStdString(),
              "Texto padrão.\nAGUARDA\nFalta contrato.\nANA, CPF/CNPJ 11122233344\nBETO, CPF/CNPJ 55566677788");
}

// A body shown in part (a line wider than the editor holds) is stored
// neither as the opinion nor as a standard: refused, nothing written.
TEST_F(VistoriasPareceres, ABodyShownInPartIsStoredNeitherAsTheOpinionNorAsAStandard) {
    AbrePareceres();
    // The single line of 70000 characters is what the editor cannot hold; the short line before it
    // does fit.
    const QString longo = "Defiro.\n" + QString(70000, 'x');
    struct Caso {
        const char* nome;
        // The save under test, kept as a function so that both buttons go through the same checks.
        // tabela is the table that must not grow.
        std::function<void()> grava;
        const char* tabela;
        QString recusa;
    } const casos[] = {
        {"the opinion", [&] { w->BitBtn8Click(); }, "VIST_PROC_PARECERES", "PARECER: " + ui::RecusaTextoCortado("gravado")},
        {"a standard", [&] { w->Button14Click(); }, "VIST_PARECERES_PADRAO", ui::RecusaTextoCortado("gravado")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        w->BitBtn18Click();
        ui::PoeTextoEditavel(w->RichEdit1, longo);
        // Makes sure the box really holds only part of the text; with a whole text the refusals
        // below would prove nothing.
        ASSERT_FALSE(ui::TextoInteiro(w->RichEdit1));
        // Counted for the table of this case only, straight before the save, so the comparison
        // covers that one press.
        const int antes = Conta(c.tabela);
        c.grava();
        EXPECT_EQ(dialogs.messages(), QStringList{c.recusa});
        EXPECT_TRUE(dialogs.questions().isEmpty());
        EXPECT_EQ(Conta(c.tabela), antes);
    }
}

TEST_F(VistoriasPareceres, CancelledAuthorityTypeAndTitlePickersKeepTheirBoxes) {
    AbrePareceres();
    w->BitBtn18Click();
    // Real choices come first, so that the boxes hold something a cancelled picker could wrongly
    // clear; the title keeps its default 2.
    EscolheNoCadastro(&T::PaginaTiposParecer, "CODIGO", "1");
    w->Button15Click();
    EXPECT_EQ(w->EditTipoCod->text(), "1");
    EXPECT_EQ(w->EditTipoDesc->text(), "DEFERIMENTO");
    EscolheNoCadastro(&T::PaginaAutoridades, "CODIGO", "4");
    w->Button17Click();
    EXPECT_EQ(w->EditAutorCargo->text(), "INSPETOR");
    // Pairs a register page with the button that opens it, both as member pointers, so one loop
    // can cancel all three pickers.
    struct Caso {
        registros::CadastroPagina* T::*pagina;
        void (TFrVistorias2::*picker)();
    } const casos[] = {
        {&T::PaginaAutoridades, &TFrVistorias2::Button17Click},
        {&T::PaginaTiposParecer, &TFrVistorias2::Button15Click},
        {&T::PaginaTitulosPareceres, &TFrVistorias2::Button27Click},
    };
    for (const Caso& c : casos) {
        EscolheNoCadastro(c.pagina, "CODIGO", QString());
        (w.get()->*c.picker)();
    }
    EXPECT_EQ(w->EditAutorCod->text(), "4");
    EXPECT_EQ(w->EditAutorCargo->text(), "INSPETOR");
    EXPECT_EQ(w->EditTipoCod->text(), "1");
    EXPECT_EQ(w->EditTipoDesc->text(), "DEFERIMENTO");
    EXPECT_EQ(w->EditTituloCod->text(), "2");
}

TEST_F(VistoriasPareceres, TheOldOpinionIsConvertedOnceAndAProcessWithoutOneIsRefused) {
    // Puts an old opinion into the process record itself, which is where the conversion reads it
    // from. The title is not among these fields.
    Sql("UPDATE VIST_PROC_CAD2 SET PARECER_DATA = '2019-02-01', PARECER_TIPO = 1, PARECER_FOLHA = 9, "
        "PARECER_CODAUTORID = 3, PARECER_TEXTO = 'antigo' WHERE NUMERO_TALPO = '00123'");
    // A second process, without any of the old fields, for the refusal at the end.
    Processo("456");
    AbrePareceres();
    const int chave = Generator("VIST_PROC_PARECERES") + 1;
    // Two answers are needed: the first accepts the import, the second accepts the INSERT command,
    // which is itself shown as a question.
    dialogs.answerYes().answerYes();
    w->Button22Click();
    ASSERT_EQ(dialogs.questions().size(), 2);
    EXPECT_EQ(dialogs.questions().at(0), "Importa os dados que antes ficavam no cadastro do processo?");
    EXPECT_TRUE(dialogs.questions().at(1).startsWith("INSERT INTO VIST_PROC_PARECERES"));
    // The values arrive unchanged under a new key. CONTROLE comes out as 1, unlike in an opinion
    // typed in the editor, and the title stays empty, hence the bar at the end.
    EXPECT_EQ(Parecer(chave, "NUMERO_TALPO PARECER_DATA PARECER_TIPO PARECER_FOLHA PARECER_CODAUTORID PARECER_TEXTO "
                             "CONTROLE PARECER_CODTITULO"),
              "00123|01/02/2019|1|9|3|antigo|1|");
    EXPECT_EQ(w->DBGrid4->DataSet()->RecordCount(), 1);

    dialogs.clear();
    // One Yes is enough here: the refusal comes after the first question, before any command is
    // shown.
    dialogs.answerYes();
    w->Button22Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"o parecer antigo do processo 00123 já foi importado. Não pode."});
    EXPECT_EQ(Conta("VIST_PROC_PARECERES"), 1);

    // Back through the details to the list, from where AbrePareceres can open the other process.
    w->BitBtn17Click();
    EXPECT_EQ(Pagina(), "TabSheet5");
    w->BitBtn7Click();
    AbrePareceres("456");
    dialogs.clear();
    dialogs.answerYes();
    w->Button22Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"o processo 456 não tem parecer antigo. Nada a importar."});
    EXPECT_EQ(Conta("VIST_PROC_PARECERES"), 1);
}

// The opinions fixture with the recording previews added and four office values fixed: the two
// office lines, and the city and state that print before the date.
class VistoriasParecerImpresso : public VistoriasPareceres {
protected:
    void SetUp() override {
        VistoriasPareceres::SetUp();
        gravados = std::make_unique<report::RecordingPreviews>(programa->path());
        escopo = std::make_unique<report::PreviewsScope>(*gravados);
        // Copied before the four fields are changed, so that TearDown gives back the office found
        // here.
        anterior = OrgaoAtual;
        OrgaoAtual.QUZ = "DIRETORIA REGIONAL NORTE";
        OrgaoAtual.MURZA = "AGENCIA DE PALMAS";
        OrgaoAtual.CIDADE = "CIDADE";
        OrgaoAtual.UF = "QZ";
    }
    void TearDown() override {
        OrgaoAtual = anterior;
        // Ends the scope while the recorder it was built on still exists.
        escopo.reset();
        VistoriasPareceres::TearDown();
    }
    // Prints one opinion and returns its text with pages parted by a marker. The list is reloaded
    // first, since tests insert rows by SQL while the page is open. Button3 opens the print tab
    // and Button4 prints. The check inside is an EXPECT because a fatal assertion cannot be used
    // in a function that returns a value.
    QString Imprime(int codigo) {
        w->MostraPareceres(QString());
        Seleciona(codigo);
        w->Button3Click();
        EXPECT_EQ(w->PageControl4->ActivePage(), w->TabSheet4_3);
        w->Button4Click();
        QStringList r;
        for (const QStringList& p : testsupport::PdfPages(gravados->pdfs().last())) r << p.join('\n');
        return r.join("\n<página>\n");
    }
    std::unique_ptr<report::RecordingPreviews> gravados;
    std::unique_ptr<report::PreviewsScope> escopo;
    TInfOrgao anterior;
};

TEST_F(VistoriasParecerImpresso, TheOpinionPrintsItsTitleProcessAuthorityPlaceDateAndSigner) {
    Sql("INSERT INTO VIST_PROC_PARECERES (CODIGO, NUMERO_TALPO, PARECER_DATA, PARECER_TIPO, PARECER_FOLHA, "
        "PARECER_CODAUTORID, PARECER_CODTITULO, PARECER_TEXTO) VALUES (12, '00123', '2021-03-05', 1, 4, 3, 2, "
        "'Somos pelo deferimento.')");
    AbrePareceres();
    const QString texto = Imprime(12);
    // Most values come from the registers by way of the codes stored in the opinion: title 2, type
    // 1 and authority 3. The date 2021-03-05 prints in words after the city and state.
    for (const char* t : {"PARECER OPINATIVO", "(12)", "PROCESSO: 00123", "FOLHA: 4", "NOME / RAZÃO SOCIAL: ALFA COMERCIO LTDA",
                          "CNPJ: 11222333000181", "INSCRIÇÃO ESTADUAL: 1001", "ORDEM DE SERVIÇO: 77",
                          "TIPO DE PARECER DEFERIMENTO", "DELEGADO REGIONAL", "Somos pelo deferimento.",
                          "CIDADE - QZ, 05 de marco de 2021", "JOSE DA SILVA", "AUDITOR CADASTRO 123",
                          "DIRETORIA REGIONAL NORTE", "AGENCIA DE PALMAS"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // The reference to the annexes must depend on there being some: it is absent here and appears
    // in the second print, after one annex row is added.
    EXPECT_FALSE(texto.contains("vide TERMO DE JUNTADA"));
    Sql("INSERT INTO VIST_PARECER_ANEXOS3 (CODIGO, CODIGO_ANEXO, CODPARECER) VALUES (1, 1, 12)");
    EXPECT_TRUE(Imprime(12).contains("vide TERMO DE JUNTADA de anexos a este parecer"));
    // Leaving the print tab goes back to the list of opinions and takes the query off the tab's
    // grid.
    w->BitBtn21Click();
    EXPECT_EQ(w->PageControl4->ActivePage(), w->TabSheet4_1);
    EXPECT_EQ(w->DBGrid9->dataSource(), nullptr);
}

TEST_F(VistoriasParecerImpresso, ALongBodyComesOutWholeOverTwoPagesAndNoOpinionIsAnError) {
    // Twenty numbered paragraphs of two hundred characters, words of nine
    // letters: three lines each, sixty lines in all, more than the first
    // page holds under the heading and the process block.
    QStringList paragrafos;
    QString palavras;
    // Nineteen words of nine letters with a space make 190 characters and the last word of six
    // makes 196; with "P01 " in front a paragraph has 200. Only the nine-letter words are counted
    // at the end, 380 in all.
    for (int k = 0; k < 19; ++k) palavras += QString(9, 'a') + ' ';
    palavras += QString(6, 'a');
    // The number is padded to two digits, P01 to P20, so no paragraph's mark is part of another's.
    for (int i = 1; i <= 20; ++i) paragrafos << QStringLiteral("P%1 ").arg(i, 2, 10, QLatin1Char('0')) + palavras;
    const QString corpo = paragrafos.join('\n');
    // Twenty paragraphs of 200 characters and 19 line breaks give 4019, long enough for a second
    // page and still under the 5000 that the editor accepts.
    ASSERT_GE(corpo.size(), 4000);
    Sql("INSERT INTO VIST_PROC_PARECERES (CODIGO, NUMERO_TALPO, PARECER_DATA, PARECER_TEXTO) VALUES (7, '00123', "
        "'2021-03-05', '" + corpo + "')");
    AbrePareceres();
    const QString texto = Imprime(7);
    // Kept for a person to look at.
    QFile::remove(QDir(testsupport::pagesForReview()).filePath("vistoria_parecer_longo.pdf"));
    QFile::copy(gravados->pdfs().last(), QDir(testsupport::pagesForReview()).filePath("vistoria_parecer_longo.pdf"));
    // More than the first page holds: it goes on to the next ones (three
    // with the layer's stand-in for MS Serif), nothing cut.
    const int paginas = testsupport::PdfPageCount(gravados->pdfs().last());
    EXPECT_GE(paginas, 2);
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(texto.contains(QStringLiteral("P%1 ").arg(i, 2, 10, QLatin1Char('0')))) << i;
    // The signature follows the body, on the last page.
    EXPECT_TRUE(texto.section("<página>", paginas - 1).contains("AUDITOR CADASTRO 123"));
    // Being on the last page is not enough; the signature must also come after the last paragraph.
    EXPECT_LT(texto.indexOf("P20 "), texto.indexOf("AUDITOR CADASTRO 123"));
    // Every line of the body, each word whole.
    EXPECT_EQ(int(texto.count(QString(9, 'a'))), 20 * 19);

    Sql("DELETE FROM VIST_PROC_PARECERES");
    // The reload empties the list on the page, so Button3 finds no current opinion and throws;
    // TextoDaExcecao turns the exception into its text for the comparison.
    w->MostraPareceres(QString());
    EXPECT_EQ(TextoDaExcecao([&] { w->Button3Click(); }).toStdString(), "nenhum paracer disponível");
}

}  // namespace
