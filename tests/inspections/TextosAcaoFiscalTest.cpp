// The generated case texts of the fiscal-actions window: the AR letter as a
// function of the document, the office and the user, checked against a
// hand-written file and a table of wordings; then the letter page's buttons
// on a temporary application database, the print read back from the report
// layer's recording double.

#include "AcoesFiscaisJanela.h"

#include "TestSupport.h"
#include "reports/Triagemrelatorios.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "db/application/TListRelatorios.h"
#include "reports/TFrRelatorios2.h"
#include "ui/CaixaEditavel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <functional>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The unnamed namespace keeps this J local to its source file, so another test source can define a
// function of the same name.
std::string J(const QStringList& l) { return l.join('\n').toStdString(); }

// The office and the user every letter is signed with.
class OficioAr : public ::testing::Test {
protected:
    // The text functions take neither office nor user as an argument; they read both from the
    // globals. The tests therefore need fixed values here, and copies of the old ones for
    // TearDown.
    void SetUp() override {
        orgaoAntes = OrgaoAtual;
        usuarioAntes = UsuarioAtual;
        OrgaoAtual.TITULAR_FUNCAO = QStringLiteral("INSPETOR FISCAL");
        OrgaoAtual.CIDADE = QStringLiteral("CIDADE");
        // The state code appears in the letter's date line, expected as "CIDADE-QZ, 05 de marco de
        // 2021".
        OrgaoAtual.UF = QStringLiteral("QZ");
        UsuarioAtual.NOME = QStringLiteral("ANA SILVA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITOR FISCAL");
        UsuarioAtual.CODIGO = QStringLiteral("123");
        // The letter signs with the user's code, not the registration.
        UsuarioAtual.CADASTRO = QStringLiteral("31337");
    }
    void TearDown() override {
        OrgaoAtual = orgaoAntes;
        UsuarioAtual = usuarioAntes;
    }
    // Notice 123/2021 of 05/03/2021 of EMPRESA A, whose CNPJ is stored
    // without its leading zero.
    static TInfCadAiNfTe Aviso(int tipo) {
        // The record is built in memory, so these tests need no database.
        TInfCadAiNfTe a;
        a.TIPO = tipo;
        a.NUMERO = QStringLiteral("123/2021");
        // The record holds the date as day/month/year, unlike the database rows, which are
        // inserted as year-month-day.
        a.DATA_LAVRATURA = QStringLiteral("05/03/2021");
        // This must be a reference: the assignments below fill the taxpayer inside a, while a copy
        // would be lost on return.
        TInfCadContrib& c = a.AcaoFiscal.Contrib;
        c.NOME = QStringLiteral("EMPRESA A");
        c.INSCRICAO = 240000035;
        // With thirteen digits the CNPJ lacks its leading zero; the letter is expected to pad it
        // to fourteen, as 01234567000189.
        c.CNPJ = QStringLiteral("1234567000189");
        c.END_LOGRAD_TIPO = QStringLiteral("RUA");
        c.END_LOGRAD_NOME = QStringLiteral("DAS FLORES");
        c.END_NUMERO = QStringLiteral("10");
        c.END_BAIRRO = QStringLiteral("CENTRO");
        c.END_MUNICIPIO = QStringLiteral("PALMAS");
        c.END_UF = QStringLiteral("TO");
        return a;
    }
    TInfOrgao orgaoAntes;
    TInfUsuario usuarioAntes;
};

TEST_F(OficioAr, TheFirstWordingForANoticeOfInfractionIsTheHandWrittenLetter) {
    QFile f(QStringLiteral(TEXTOS_DIR "/oficio_ar_modelo1.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString esperado = QString::fromUtf8(f.readAll());
    esperado.chop(1);  // the file's final line break
    // J puts line breaks between the lines but none after the last, which is why the file's final
    // break had to go before comparing.
    EXPECT_EQ(J(TFrAcoesFiscais::LinhasOficioAr(Aviso(2), 0)), esperado.toStdString());
}

// A paragraph is an opening chosen by the wording, 0 to 3, plus a common tail in which the kind of
// document settles one word. The table crosses the two choices and checks the reference line and
// the paragraph whole.
TEST_F(OficioAr, EachWordingOpensTheParagraphAndTheKindNamesTheParty) {
    // The marker takes the word for the party: "autuado" for kind 2, "notificado" for kind 1 and
    // nothing for the others.
    const QString resto = QStringLiteral(
        "EMPRESA A, CNPJ 01234567000189, estabelecida à RUA DAS FLORES, 10, CENTRO, PALMAS, TO, venho solicitar "
        "que se digne obter a ciencia do %1, no presente processo, por intimação desta inspetoria, via Aviso de "
        "Recebimento dos Correios ou outra forma que parecer adequado a V.Sa.");
    // This part serves wording 2, where it follows a comma and starts in lower case. Wording 1
    // opens the paragraph with the same words and a capital, so it is written out in the table.
    const QString covid = QStringLiteral(
        "tendo em vista o confinamento social para combate à disseminação do coronavirus, considerando os riscos da "
        "intimação pessoal, em relação ao contribuinte ");
    // Kind 7 has no name of its own: it falls to "TIPO NÃO PREVISTO" and gets no party word. Where
    // wording 3 has no party word, the blanks on both sides of it remain, which explains the two
    // blanks after "ciência do" in the expected text.
    struct Caso {
        int tipo, modelo;
        QString ref, paragrafo;
    } casos[] = {
        {2, 1, "AUTO DE INFRAÇÃO 123/2021", "    Tendo em vista o confinamento social para combate à disseminação do "
                                           "coronavirus, considerando os riscos da intimação pessoal, em relação ao "
                                           "contribuinte " + resto.arg("autuado")},
        {1, 0, "NOTIFICAÇÃO FISCAL 123/2021",
         "    Tendo em vista não ter encontrado, em reiteradas tentativas,  o responsável pela empresa " +
             resto.arg("notificado")},
        {3, 2, "TERMO DE ENCERRAMENTO 123/2021",
         "    Considerando que o contribuinte não tem DTE cadastrado, " + covid + resto.arg("")},
        {1, 3, "NOTIFICAÇÃO FISCAL 123/2021",
         "    Tendo em vista as dificuldades em obter a ciência do notificado " + resto.arg("notificado")},
        {3, 3, "TERMO DE ENCERRAMENTO 123/2021",
         "    Tendo em vista as dificuldades em obter a ciência do  " + resto.arg("")},
        {7, 3, "TIPO NÃO PREVISTO 123/2021", "    Tendo em vista as dificuldades em obter a ciência do  " + resto.arg("")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << c.tipo << " modelo " << c.modelo);
        const QStringList l = TFrAcoesFiscais::LinhasOficioAr(Aviso(c.tipo), c.modelo);
        // The size is asserted before indexing, since at(11) and at(14) need a list that long. The
        // 26 lines hold for all kinds and wordings in the table.
        ASSERT_EQ(l.size(), 26);
        EXPECT_EQ(l.at(11).toStdString(), ("REF.: Intimação - " + c.ref).toStdString());
        EXPECT_EQ(l.at(14).toStdString(), c.paragrafo.toStdString());
    }
    // A closing term leaves no word between "do" and the comma.
    EXPECT_TRUE(TFrAcoesFiscais::LinhasOficioAr(Aviso(3), 2).at(14).contains(
        ", venho solicitar que se digne obter a ciencia do , no presente processo"));
}

QString Arquivo(const char* nome) {
    QFile f(QStringLiteral(TEXTOS_DIR "/") + QLatin1String(nome));
    // An ASSERT cannot be used in a function that returns a value. If the file does not open, the
    // failure is recorded, readAll gives nothing, chop on an empty string does no harm, and the
    // caller's comparison fails as well.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    QString t = QString::fromUtf8(f.readAll());
    t.chop(1);  // the file's final line break
    return t;
}

TEST_F(OficioAr, TheIndexOfBothKindsWithModelTwoIsTheHandWrittenIndex) {
    // The index takes its lines from the report catalogue, so the catalogue has to be filled
    // before the call.
    PreencheListaRelatorios();
    // The two flags are partial and then total anticipation; the last argument is the model.
    const QStringList l = TFrAcoesFiscais::LinhasIndiceProcesso(Aviso(2), "RUA DAS FLORES, 10, CENTRO", "2019, 2020",
                                                                true, true, 2);
    EXPECT_EQ(J(l), Arquivo("indice_processo_ambas_modelo2.txt").toStdString());
}

TEST_F(OficioAr, TheIndexNumbersOnlyTheTickedSections) {
    PreencheListaRelatorios();
    // The numbered headings (three or six blanks, then a digit) and the
    // first and last catalogue line of each section.
    const auto resumo = [](const QStringList& l) {
        // The index is boiled down to its skeleton, so the expected values stay short and do not
        // repeat the whole catalogue.
        QStringList r;
        for (int i = 0; i < l.size(); ++i) {
            const QString& s = l.at(i);
            const bool indice = s.startsWith("        ") && s.at(8).isDigit();
            // The character after the blanks has to be a digit. A catalogue line, with eight
            // blanks, has a blank at positions 3 and 6 and so cannot pass for a heading.
            const bool titulo = (s.startsWith("   ") && s.size() > 3 && s.at(3).isDigit()) ||
                                (s.startsWith("      ") && s.size() > 6 && s.at(6).isDigit());
            // A catalogue line opens a run when the line before it lacks the eight blanks, and
            // closes one when the line after it does. The run from 1.(31) to 1.(39) thus leaves
            // just those two entries.
            const bool primeiro = indice && !(i > 0 && l.at(i - 1).startsWith("        "));
            const bool ultimo = indice && !(i + 1 < l.size() && l.at(i + 1).startsWith("        "));
            // The three tests share one condition, so a section with a single catalogue line would
            // be added once, not twice.
            if (titulo || primeiro || ultimo) r << s.trimmed();
        }
        return r.join(" | ").toStdString();
    };
    // p1 is the partial section, which comes first wherever it is ticked and so keeps the number
    // 1.
    const std::string p1 = "1. CONJUNTO DE ANEXOS para CADA EXERCÍCIO FISCALIZADO | "
                           "1.(41) ANTECIPAÇÃO PARCIAL - Resumo Mensal | "
                           "1.(47) ANTECIPAÇÃO PARCIAL - Valores Outros Abatimentos";
    const std::string t1 = "1. CONJUNTO DE ANEXOS para CADA EXERCÍCIO FISCALIZADO | "
                           "1.(31) ANTECIPAÇÃO TOTAL - Resumo Mensal | "
                           "1.(39) ANTECIPAÇÃO TOTAL - Valores Outros Abatimentos";
    // The same total section as t1, numbered 2 because the partial one stands before it.
    const std::string t2 = "2. CONJUNTO DE ANEXOS para CADA EXERCÍCIO FISCALIZADO | "
                           "2.(31) ANTECIPAÇÃO TOTAL - Resumo Mensal | "
                           "2.(39) ANTECIPAÇÃO TOTAL - Valores Outros Abatimentos";
    // Model 2 adds the section on the whole period just when total anticipation is ticked, and it
    // takes the next free number: 3 after both sections, 2 after total alone. Partial alone gives
    // the same skeleton with either model.
    struct Combinacao {
        bool parcial, total;
        int modelo;
        std::string esperado;
    } combinacoes[] = {
        {true, true, 1, p1 + " | " + t2},
        {true, true, 2, p1 + " | " + t2 + " | 3. RELATÓRIOS DE ANTECIPAÇÃO TOTAL PARA TODO O PERÍODO FISCALIZADO | "
                                          "3.1 - Relatório de MVA's Adotadas nos Cálculos"},
        {false, true, 2, t1 + " | 2. RELATÓRIOS DE ANTECIPAÇÃO TOTAL PARA TODO O PERÍODO FISCALIZADO | "
                              "2.1 - Relatório de MVA's Adotadas nos Cálculos"},
        {false, true, 1, t1},
        {true, false, 1, p1},
        {true, false, 2, p1},
        {false, false, 2, ""},
    };
    for (const Combinacao& c : combinacoes) {
        SCOPED_TRACE(testing::Message() << c.parcial << c.total << c.modelo);
        const QStringList l = TFrAcoesFiscais::LinhasIndiceProcesso(Aviso(2), "", "", c.parcial, c.total, c.modelo);
        EXPECT_EQ(resumo(l), c.esperado);
        // contains on a string list compares whole lines, so "ANTECIPAÇÃO PARCIAL - Resumo Mensal"
        // does not count and the heading of the section has to stand on its own line.
        EXPECT_EQ(l.contains(QStringLiteral("ANTECIPAÇÃO PARCIAL")), c.parcial);
        EXPECT_EQ(l.contains(QStringLiteral("ANTECIPAÇÃO TRIBUTÁRIA TOTAL")), c.total);
        // The title and the signature line are present in each combination, even with no section
        // ticked.
        EXPECT_TRUE(l.contains(QStringLiteral("ÍNDICE DE RELATÓRIOS ANEXOS A ESTE PROCESSO")));
        EXPECT_EQ(l.last(), "AUDITOR FISCAL, cadastro 123");
    }
}

// A stored value in a box of the panels: longer than the box edits, shown
// whole and read-only; a value that fits finds the box as it was, editable
// or read-only of its own.
TEST(CaixasAcaoFiscal, AValueLongerThanItsBoxIsShownWholeAndTheBoxComesBackAsItWas) {
    // propria is the read-only state the box had before the long value; it has to come back,
    // whichever it was.
    for (const bool propria : {false, true}) {
        SCOPED_TRACE(propria);
        QLineEdit caixa;
        // QLineEdit cuts text set from code to its maximum length, so without widening the box
        // "ESAB" would show as "ES".
        caixa.setMaxLength(2);
        caixa.setReadOnly(propria);
        TFrAcoesFiscais::PoeTexto(&caixa, QStringLiteral("ESAB"));
        EXPECT_EQ(caixa.text(), QStringLiteral("ESAB"));
        // While the long value is shown the box is read-only, so that an edit cannot start from a
        // text longer than the field takes.
        EXPECT_TRUE(caixa.isReadOnly());
        TFrAcoesFiscais::PoeTexto(&caixa, QStringLiteral("SS"));
        EXPECT_EQ(caixa.text(), QStringLiteral("SS"));
        // With propria false the box is editable again, with propria true it stays read-only: the
        // first call must have remembered the state and not simply switched it.
        EXPECT_EQ(caixa.isReadOnly(), propria);
        EXPECT_EQ(caixa.maxLength(), 2);
    }
}

// The letter page of the window.
class OficioArJanela : public AcoesFiscaisJanela {
protected:
    // The base SetUp comes first, since programa and Sql are used right after it.
    void SetUp() override {
        AcoesFiscaisJanela::SetUp();
        gravados = std::make_unique<report::RecordingPreviews>(programa->path());
        escopo = std::make_unique<report::PreviewsScope>(*gravados);
        orgaoAntes = OrgaoAtual;
        usuarioAntes = UsuarioAtual;
        // The office supplies the letter's first line, "ILMO. SR. INSPETOR FISCAL", as well as the
        // place in its date line.
        OrgaoAtual.TITULAR_FUNCAO = QStringLiteral("INSPETOR FISCAL");
        OrgaoAtual.CIDADE = QStringLiteral("CIDADE");
        OrgaoAtual.UF = QStringLiteral("QZ");
        UsuarioAtual.NOME = QStringLiteral("ANA SILVA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITOR FISCAL");
        UsuarioAtual.CODIGO = QStringLiteral("123");
        // The two documents of action 10 differ in kind, number and date, so moving between the
        // rows changes both the reference and the date of the letter.
        Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
            "VALUES (1, 10, '2021-03-05', 2, '123/2021')");
        Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
            "VALUES (3, 10, '2021-03-07', 3, '9/2021')");
        // Action 50 has no case document.
        Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (50, 12345678000190, 'C')");
    }
    // The window and the report window go before the recorder's scope ends, the globals are
    // restored after that, and the base cleans up last.
    void TearDown() override {
        w.reset();
        delete FrRelatorios2;
        // The pointer is global and outlives the test, so it is set to null once its window is
        // deleted.
        FrRelatorios2 = nullptr;
        LiberaJanelaRelatorios();
        escopo.reset();
        OrgaoAtual = orgaoAntes;
        UsuarioAtual = usuarioAntes;
        AcoesFiscaisJanela::TearDown();
    }
    // The letter page of an action's document, as "Oficio Intima por AR"
    // opens it.
    void AbrePagina(int acao, int documento = 0) {
        AbreCadastro();
        VaiPara(w->DBGrid1, "CODIGO", QString::number(acao));
        w->DBGrid1DblClick();
        w->Button29Click();
        if (documento) VaiPara(w->DBGrid10, "CODIGO", QString::number(documento));
        // This click comes last because the button loads the document of the row that is current
        // at that moment.
        w->Button79Click();
    }
    // The group's button ids equal the wording numbers 0 to 3 of LinhasOficioAr. button() returns
    // null for an unknown id, so other values must not be passed.
    void Escolhe(int modelo) { w->RadioGroup5->button(modelo)->setChecked(true); }
    std::unique_ptr<report::RecordingPreviews> gravados;
    std::unique_ptr<report::PreviewsScope> escopo;
    TInfOrgao orgaoAntes;
    TInfUsuario usuarioAntes;
};

TEST_F(OficioArJanela, GenerateWritesTheLetterOfTheCurrentRowAndPrintPrintsTheEditedMemo) {
    AbrePagina(10, 1);
    ASSERT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_13);
    ASSERT_TRUE(w->BotaoGeraTextoAr->isEnabled());
    Escolhe(0);
    w->BotaoGeraTextoAr->click();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << J(dialogs.messages());
    // The memo returns its lines separated by line breaks, so splitting it gives back the
    // generated list for checking by position.
    const QStringList l = w->Memo12->toPlainText().split('\n');
    ASSERT_EQ(l.size(), 26);
    EXPECT_EQ(l.at(0), "ILMO. SR. INSPETOR FISCAL");
    EXPECT_EQ(l.at(11), "REF.: Intimação - AUTO DE INFRAÇÃO 123/2021");
    EXPECT_EQ(l.at(14).toStdString(),
              "    Tendo em vista não ter encontrado, em reiteradas tentativas,  o responsável pela empresa ALFA "
              "COMERCIO LTDA, CNPJ 12345678000190, estabelecida à RUA DO SOL, 10, CENTRO, MACEIO, AL, venho "
              "solicitar que se digne obter a ciencia do autuado, no presente processo, por intimação desta "
              "inspetoria, via Aviso de Recebimento dos Correios ou outra forma que parecer adequado a V.Sa.");
    // The date is that of the document, 2021-03-05, and not the day of the run, which keeps the
    // test repeatable. The month is written "marco", without the cedilla.
    EXPECT_EQ(l.at(19), "CIDADE-QZ, 05 de marco de 2021");
    EXPECT_EQ(l.at(25), "AUDITOR FISCAL, cadastro 123");

    // Another row and another wording replace the text whole.
    VaiPara(w->DBGrid10, "CODIGO", "3");
    Escolhe(3);
    w->BotaoGeraTextoAr->click();
    const QStringList t = w->Memo12->toPlainText().split('\n');
    // Still 26 lines: text added after the old letter would have given more.
    ASSERT_EQ(t.size(), 26);
    EXPECT_EQ(t.at(11), "REF.: Intimação - TERMO DE ENCERRAMENTO 9/2021");
    // Document 3 is a closing term, so wording 3 has no party word and leaves two blanks before
    // the name.
    EXPECT_TRUE(t.at(14).startsWith("    Tendo em vista as dificuldades em obter a ciência do  ALFA COMERCIO LTDA"))
        << t.at(14).toStdString();
    EXPECT_EQ(t.at(19), "CIDADE-QZ, 07 de marco de 2021");

    // The auditor edits the letter; the print holds the edit.
    w->Memo12->setPlainText("ILMO. SR. INSPETOR FISCAL\n\nTEXTO CORRIGIDO PELO AUDITOR\nANA SILVA");
    w->BotaoImprimeAr->click();
    ASSERT_EQ(gravados->count(), 1);
    // The lines of all pages are gathered, so the comparison would also show extra text on a
    // second page. The blank line of the memo does not appear in the text read back.
    QStringList impresso;
    for (const QStringList& p : testsupport::PdfPages(gravados->pdfs().last())) impresso << p;
    EXPECT_EQ(J(impresso), "ILMO. SR. INSPETOR FISCAL\nTEXTO CORRIGIDO PELO AUDITOR\nANA SILVA");
}

TEST_F(OficioArJanela, MissingWordingCaseOrTextIsRefusedAndTheMemoKept) {
    AbrePagina(10, 1);
    // No wording is chosen on the freshly opened page, and the text set here shows whether a
    // refusal leaves the memo alone.
    w->Memo12->setPlainText("texto anterior");
    w->BotaoGeraTextoAr->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"selecione uma das opções de texto, ao lado"});
    EXPECT_EQ(w->Memo12->toPlainText(), "texto anterior");

    w->Memo12->clear();
    dialogs.clear();
    w->BotaoImprimeAr->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"falta gerar o texto"});
    // An empty memo is refused before anything reaches the report layer.
    EXPECT_EQ(gravados->count(), 0);

    // The wording survives leaving for an action without case documents.
    Escolhe(1);
    w->PageControlTab5->setActivePage(w->TabSheet5_1);
    AbreCadastro();
    VaiPara(w->DBGrid1, "CODIGO", "50");
    w->DBGrid1DblClick();
    w->Button29Click();
    w->Memo12->setPlainText("texto anterior");
    dialogs.clear();
    w->BotaoGeraTextoAr->click();
    // The wording was chosen earlier, so the refusal now comes from the missing documents: first
    // the message of the common check, then that of the letter. The memo still keeps its text.
    EXPECT_EQ(dialogs.messages(), (QStringList{"ação fiscal não tem nenhum procedimento cadastrado (AI, NF ou TE)",
                                               "não tem PAF cadastrado para esta ação fiscal"}));
    EXPECT_EQ(w->Memo12->toPlainText(), "texto anterior");
}

// A letter or an index shown in part (a line wider than the box holds) is
// never printed nor written as shown: refused before anything else.
TEST_F(OficioArJanela, ALetterOrAnIndexShownInPartIsNeitherPrintedNorWritten) {
    AbrePagina(10, 1);
    // The second line has 70000 characters, more than the box shows; the short first line is
    // ordinary text.
    const QString longo = "AUTO DE INFRAÇÃO\n" + QString(70000, 'x');
    // Each row pairs a box with the action that uses its text. The refusal differs just in the
    // verb, "impresso" for the print and "gravado" for the file.
    struct Caso {
        const char* nome;
        QPlainTextEdit* caixa;
        std::function<void()> aciona;
        QString recusa;
    } const casos[] = {
        {"the letter printed", w->Memo12, [&] { w->Button101Click(); }, ui::RecusaTextoCortado("impresso")},
        {"the index written", w->Memo9, [&] { w->Button83Click(); }, ui::RecusaTextoCortado("gravado")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        ui::PoeTextoEditavel(c.caixa, longo);
        // The case means something only if the box really shows the text in part, so this is
        // checked before the action.
        ASSERT_FALSE(ui::TextoInteiro(c.caixa));
        c.aciona();
        EXPECT_EQ(dialogs.messages(), QStringList{c.recusa});
        // The list of dialogs includes file choices and questions, so a size of one means that the
        // refusal was the sole thing shown.
        EXPECT_EQ(dialogs.shown().size(), 1) << "no file chosen, no question";
        EXPECT_EQ(gravados->count(), 0);
    }
}

// The index holding characters the code page lacks: the box names the
// first, with its line, before anything is written; the earlier file stays
// byte for byte and nothing is offered to be seen.
TEST_F(OficioArJanela, AnIndexWithCharactersTheCodePageLacksIsSaidBeforeAnythingIsWritten) {
    AbreCadastro();
    VaiPara(w->DBGrid1, "CODIGO", "10");
    w->DBGrid1DblClick();
    w->Button29Click();
    VaiPara(w->DBGrid10, "CODIGO", "1");
    w->findChild<QPushButton*>("Button84")->click();
    ASSERT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_10);
    const QString arquivo = QDir(programa->path()).filePath("indice.txt");
    // The two escapes are Ç and Ã in Windows-1252. A hex escape runs on through hex digits, and
    // the letter O that follows ends it.
    const QByteArray antes = "AUTO DE INFRA\xC7\xC3O anterior\r\n";
    {
        // The block closes the file before the click, so the bytes are on disk when the window
        // comes to write.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(antes), antes.size());
    }
    w->Memo9->setPlainText(QStringLiteral("ÍNDICE DO PROCESSO\nŁódź ✓ →\nfim"));
    dialogs.clear();
    // The path is that of the existing file, so a write begun before the check would destroy its
    // content.
    dialogs.answerSaveFile(arquivo);
    w->findChild<QPushButton*>("Button83")->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Não foi possível gravar o arquivo " + QDir::toNativeSeparators(arquivo) +
                          ": linha 2: o caractere \"Ł\" não cabe na página de código do Windows (Windows-1252) em que "
                          "o arquivo é gravado"});
    EXPECT_TRUE(dialogs.questions().isEmpty()) << J(dialogs.questions());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    // The pattern with hidden files included would also find a temporary file left beside the old
    // one.
    EXPECT_EQ(QDir(programa->path()).entryList({"indice*"}, QDir::Files | QDir::Hidden), QStringList{"indice.txt"});
}

TEST_F(OficioArJanela, TheIndexPageShowsTheCaseAndGeneratesTheTickedSectionsForTheCurrentRow) {
    PreencheListaRelatorios();
    AbreCadastro();
    VaiPara(w->DBGrid1, "CODIGO", "10");
    w->DBGrid1DblClick();
    w->Button29Click();
    VaiPara(w->DBGrid10, "CODIGO", "1");
    auto* b84 = w->findChild<QPushButton*>("Button84");
    ASSERT_TRUE(b84 && b84->isEnabled());
    // The old text shows that opening the index page empties the memo.
    w->Memo9->setPlainText("anterior");
    b84->click();
    ASSERT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_10);
    QStringList rotulos;
    for (QLabel* l : w->LabelsIndice) rotulos << l->text();
    // The order is that of LabelsIndice: action code and description, then code, date, kind and
    // number of the document, then the taxpayer's name, registration and CNPJ.
    EXPECT_EQ(J(rotulos), J({"10", "FISCALIZACAO ALFA", "1", "05/03/2021", "2", "123/2021", "ALFA COMERCIO LTDA",
                             "240000019", "12345678000190"}));
    EXPECT_TRUE(w->Memo9->toPlainText().isEmpty());

    // Only total anticipation with model 2: sections 1 and 2, with 2.1.
    w->CheckBox1->setChecked(false);
    // With the partial section unticked, total anticipation becomes section 1 and the report that
    // model 2 adds becomes 2.1.
    w->RadioGroup3->button(2)->setChecked(true);
    w->findChild<QPushButton*>("Button82")->click();
    const QStringList l = w->Memo9->toPlainText().split('\n');
    EXPECT_EQ(l.value(0), "AUTO DE INFRAÇÃO 123/2021");
    EXPECT_EQ(l.value(2), "CONTRIBUINTE ALFA COMERCIO LTDA");
    EXPECT_EQ(l.value(4), "CNPJ 12.345.678/0001-90");
    EXPECT_FALSE(l.contains(QStringLiteral("ANTECIPAÇÃO PARCIAL")));
    // Whole lines are compared, so these checks fix the indentation too: three blanks for a
    // section, eight for a catalogue line and six for a numbered report.
    EXPECT_TRUE(l.contains(QStringLiteral("   1. CONJUNTO DE ANEXOS para CADA EXERCÍCIO FISCALIZADO")));
    EXPECT_TRUE(l.contains(QStringLiteral("        1.(39) ANTECIPAÇÃO TOTAL - Valores Outros Abatimentos")));
    EXPECT_TRUE(l.contains(QStringLiteral("      2.1 - Relatório de MVA's Adotadas nos Cálculos")));
    EXPECT_TRUE(l.contains(QStringLiteral("CIDADE, 05 de marco de 2021")));
    // Generating leaves the loaded document in AiNfTeAtual, here that of the current row.
    EXPECT_EQ(w->AiNfTeAtual.NUMERO, "123/2021");

    w->findChild<QPushButton*>("BitBtn47")->click();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_1);

    // An action without case documents: the check's message and no page.
    AbreCadastro();
    VaiPara(w->DBGrid1, "CODIGO", "50");
    w->DBGrid1DblClick();
    w->Button29Click();
    dialogs.clear();
    // The pointer found at the start is used again, which relies on AbreCadastro keeping the same
    // window.
    b84->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"ação fiscal não tem nenhum procedimento cadastrado (AI, NF ou TE)"});
    EXPECT_NE(w->PageControlTab5->ActivePage(), w->TabSheet5_10);
}

}  // namespace
