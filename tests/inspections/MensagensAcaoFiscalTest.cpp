// The DTE message of a notice: the notification letter as a function of the
// notice, the office, the user and the settings, checked against a
// hand-written file and a table of kinds; the message file's name and the
// safe file-name part. Then, on a temporary application database and program
// folder with the dialogs scripted, the message page and its save, the
// process index's save and "DTE Não Cadastrado".

#include "AcoesFiscaisJanela.h"

#include "TestSupport.h"
#include "common/IniAplicacao.h"
#include "common/Rotinasgerais.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "reports/TFrRelatorios2.h"
#include "db/application/TListRelatorios.h"
#include "ui/CaixaEditavel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Joins the lines into one std::string, which Google Test prints as readable text when a
// comparison fails.
std::string J(const QStringList& l) { return l.join('\n').toStdString(); }

// Reads the expected text without text mode, so line breaks stay exactly as they are in the file.
// A file that can't be opened fails the test but still returns an empty text. The chop takes off
// one character, so the file must end in a single LF; with CRLF a CR would stay behind and the
// comparison would fail.
QString Arquivo(const char* nome) {
    QFile f(QStringLiteral(TEXTOS_DIR "/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    QString t = QString::fromUtf8(f.readAll());
    t.chop(1);  // the file's final line break
    return t;
}

// Notice 123/2021 of 05/03/2021 of EMPRESA A. B. LTDA, whose CNPJ is stored
// without its leading zero.
TInfCadAiNfTe Aviso(int tipo) {
    TInfCadAiNfTe a;
    a.TIPO = tipo;
    a.NUMERO = QStringLiteral("123/2021");
    a.DATA_LAVRATURA = QStringLiteral("05/03/2021");
    // A reference, so the values below are written into the notice that is returned and not into a
    // copy of its taxpayer.
    TInfCadContrib& c = a.AcaoFiscal.Contrib;
    c.NOME = QStringLiteral("EMPRESA A. B. LTDA");
    c.INSCRICAO = 240000035;
    c.CNPJ = QStringLiteral("1234567000189");
    return a;
}

// The office, the user and the settings every letter is written with; the
// window is only the owner of the routines.
class MensagemDte : public ::testing::Test {
protected:
    // The three globals are saved before anything can stop the set-up. If the ASSERT on the folder
    // fails, Google Test skips the test body but still runs TearDown, which then restores the
    // right values.
    void SetUp() override {
        orgaoAntes = OrgaoAtual;
        usuarioAntes = UsuarioAtual;
        iniAntes = IniAplicacao;
        OrgaoAtual.MURZA = QStringLiteral("INSPETORIA REGIONAL DE CIDADE");
        OrgaoAtual.TITULAR_FUNCAO = QStringLiteral("INSPETOR FISCAL");
        UsuarioAtual.NOME = QStringLiteral("ANA SILVA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITOR FISCAL");
        UsuarioAtual.CODIGO = QStringLiteral("123");
        ASSERT_TRUE(pasta.isValid());
        ini = std::make_unique<ini::IniFile>(pasta.filePath(QStringLiteral("Brevanton2.cfg")));
        ini->WriteString("TERMOS", "CABECALHO1", "ESTADO DE QZ");
        ini->WriteString("TERMOS", "CABECALHO2", "SECRETARIA DA FAZENDA DE QZ");
        ini->WriteString("PARAMETROS", "ENDERECO_REPARTICAO", "AV. CENTRAL, 100, CENTRO, CIDADE-QZ, 77000-000");
        // The global only borrows the settings object; the fixture keeps owning it, so TearDown
        // has to point the global elsewhere before the fixture is destroyed.
        IniAplicacao = ini.get();
        w = std::make_unique<TFrAcoesFiscais>();
    }
    void TearDown() override {
        // The window goes first, while the settings, office and user it was made with are still in
        // place.
        w.reset();
        IniAplicacao = iniAntes;
        OrgaoAtual = orgaoAntes;
        UsuarioAtual = usuarioAntes;
    }
    // The list goes in with a line already in it. The tests expect 28 lines with the heading at
    // index 0, so they also show that the routine replaces what the list held instead of adding to
    // it.
    QStringList Carta(int tipo) const {
        QStringList l{QStringLiteral("linha anterior")};
        w->TextoNotificaLavratura(l, Aviso(tipo));
        return l;
    }
    TInfOrgao orgaoAntes;
    TInfUsuario usuarioAntes;
    ini::IniFile* iniAntes = nullptr;
    // Members are destroyed in reverse order: the window, then the settings object, then this
    // folder. The folder is therefore removed only after the object working on a file in it is
    // gone.
    QTemporaryDir pasta;
    std::unique_ptr<ini::IniFile> ini;
    std::unique_ptr<TFrAcoesFiscais> w;
};

TEST_F(MensagemDte, TheLetterOfANotificationIsTheHandWrittenLetter) {
    // The only comparison of the whole letter. The other tests look at the lines that change with
    // the kind, the settings or the user, so a change in the fixed wording shows up here.
    EXPECT_EQ(J(Carta(1)), Arquivo("mensagem_dte_notificacao.txt").toStdString());
}

TEST_F(MensagemDte, TheKindChoosesTheArticleAndTheReferenceInBothPlaces) {
    // %1 stands in the text twice, and one call of arg() replaces both, so the reference must be
    // the same in both places. The 19 counts lines from one; the list index is 18.
    const QString corpo19 = QStringLiteral(
        "    Fica V.Sa. intimado, nos termos do presente, para pagamento do referido crédito tributário, ou "
        "apresentação de defesa no prazo regulamentar, prazo este constante %1, e, para que exerça seu direito de "
        "defesa em devido processo legal, segue anexo à presente, além %1 e correspondente Demonstrativo de Débito, "
        "os relatórios e documentos que demonstram o fato gerador e as bases e formas de cálculos adotados para a "
        "referida constituição de crédito tributário.");
    // Only kind 1 takes the feminine article and a reference of its own. Kind 3 is named as a
    // closing term but still refers to "do referido auto de infração", and so does 9, which stands
    // for a kind the routine doesn't know.
    struct Caso {
        int tipo;
        QString identificacao, lavratura, referencia;
    } casos[] = {
        {2, "AUTO DE INFRAÇÃO 123/2021, lavrado em 05/03/2021", "do AUTO DE INFRAÇÃO", "do referido auto de infração"},
        {3, "TERMO DE ENCERRAMENTO 123/2021, lavrado em 05/03/2021", "do TERMO DE ENCERRAMENTO",
         "do referido auto de infração"},
        {9, "TIPO NÃO PREVISTO 123/2021, lavrado em 05/03/2021", "do TIPO NÃO PREVISTO",
         "do referido auto de infração"},
        {1, "NOTIFICAÇÃO FISCAL 123/2021, lavrado em 05/03/2021", "da NOTIFICAÇÃO FISCAL",
         "da referida notificação fiscal"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << c.tipo);
        const QStringList l = Carta(c.tipo);
        // Fatal, because the indexes below would run past the end of a shorter list.
        ASSERT_EQ(l.size(), 28);
        EXPECT_EQ(l.at(4).toStdString(), ("PAF: " + c.identificacao).toStdString());
        // Only the start of this line is compared. For kind 2 it reads "da lavratura do AUTO DE
        // INFRAÇÃO 123/2021, lavrado em 05/03/2021, contra V.Sa.".
        EXPECT_TRUE(l.at(16).startsWith("    Vimos Notificá-lo da lavratura " + c.lavratura + " 123/2021, lavrado em "
                                        "05/03/2021, contra V.Sa."))
            << l.at(16).toStdString();
        EXPECT_EQ(l.at(18).toStdString(), corpo19.arg(c.referencia).toStdString());
    }
}

TEST_F(MensagemDte, UnsetSettingsGiveNeutralTextsAndTheOfficeAndUserAreTheCurrentOnes) {
    // The window already exists at this point, so the letter must look at the globals when it is
    // written and not keep what they held when the window was built.
    IniAplicacao = nullptr;
    OrgaoAtual.MURZA = QStringLiteral("AGENCIA FAZENDARIA X");
    UsuarioAtual.NOME = QStringLiteral("BRUNO COSTA");
    UsuarioAtual.FUNCAO = QStringLiteral("FISCAL DE TRIBUTOS");
    const QStringList l = Carta(2);
    ASSERT_EQ(l.size(), 28);
    EXPECT_EQ(l.at(0), "GOVERNO DO ESTADO");
    EXPECT_EQ(l.at(1), "SECRETARIA DA FAZENDA");
    EXPECT_EQ(l.at(2), "AGENCIA FAZENDARIA X");
    // The address has no substitute text: without settings it is empty, and the sentence ends in
    // "sito à .".
    EXPECT_TRUE(l.at(20).endsWith("estamos à disposição de V.Sa. na AGENCIA FAZENDARIA X, sito à ."))
        << l.at(20).toStdString();
    EXPECT_EQ(l.at(26), "BRUNO COSTA");
    EXPECT_EQ(l.at(27), "FISCAL DE TRIBUTOS");

    // The names are the terms' heading lines: a change there reaches the letter.
    ini->WriteString("TERMOS", "CABECALHO1", "ESTADO DO QZ");
    // The same window gets its settings back. The first heading is the one just written, the
    // second still the one from SetUp.
    IniAplicacao = ini.get();
    EXPECT_EQ(Carta(2).at(0), "ESTADO DO QZ");
    EXPECT_EQ(Carta(2).at(1), "SECRETARIA DA FAZENDA DE QZ");
}

TEST_F(MensagemDte, TheMessageFileNameHoldsNoPointOfTheNameAndNoFolderSeparator) {
    // The slash of the number becomes "_", while the points of the name are dropped, not replaced:
    // "A. B." gives "A B".
    EXPECT_EQ(w->NomeArqMensagemPaf(Aviso(2)), "MensPAF_123_2021-EMPRESA A B LTDA.TXT");
    // In the third case each forbidden character gives its own "_", so neighbours are not merged:
    // the quote and "<" after Y give "__", as do ">" and "|" after Z, and the final point
    // disappears. Empty number and name still leave the prefix, the hyphen and the extension.
    struct Caso {
        const char *numero, *nome, *arquivo;
    } casos[] = {
        {"45", "LOJA SÃO JOÃO", "MensPAF_45-LOJA SÃO JOÃO.TXT"},
        {"7\\2021", "A/B: C*D", "MensPAF_7_2021-A_B_ C_D.TXT"},
        {"1?2", "X\"Y\"<Z>|W.", "MensPAF_1_2-X_Y__Z__W.TXT"},
        {"", "", "MensPAF_-.TXT"},
    };
    for (const Caso& c : casos) {
        TInfCadAiNfTe a = Aviso(2);
        a.NUMERO = QString::fromUtf8(c.numero);
        a.AcaoFiscal.Contrib.NOME = QString::fromUtf8(c.nome);
        EXPECT_EQ(w->NomeArqMensagemPaf(a), QString::fromUtf8(c.arquivo)) << c.numero << " " << c.nome;
    }
    // Called alone, this function replaces the nine characters but keeps the point in "k.l".
    // Dropping points is therefore a separate step of the message file's name, applied to the
    // taxpayer's name.
    EXPECT_EQ(TFrAcoesFiscais::ParteNomeArquivo("a/b\\c:d*e?f\"g<h>i|j k.l"), "a_b_c_d_e_f_g_h_i_j k.l");
}

// ------------------------------------------------------------ the window

QByteArray Bytes(const QString& arquivo) {
    // Raw bytes, so the tests see the encoding and the line ends as written. A file that can't be
    // opened gives an empty array, the same as an empty file.
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A folder that doesn't exist also gives an empty list, so an empty result says that no file was
// written, not that the folder is missing.
QStringList Arquivos(const QString& pasta) {
    return QDir(pasta).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// Action 10 of ALFA COMERCIO LTDA with its infraction notice 1, 123/2021 of
// 05/03/2021; the files the program opens are recorded, not opened.
class MensagemDteJanela : public AcoesFiscaisJanela {
protected:
    void SetUp() override {
        AcoesFiscaisJanela::SetUp();
        orgaoAntes = OrgaoAtual;
        usuarioAntes = UsuarioAtual;
        OrgaoAtual.MURZA = QStringLiteral("INSPETORIA REGIONAL DE CIDADE");
        OrgaoAtual.CIDADE = QStringLiteral("CIDADE");
        UsuarioAtual.NOME = QStringLiteral("ANA SILVA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITOR FISCAL");
        UsuarioAtual.CODIGO = QStringLiteral("123");
        // The replacement captures this fixture, so the previous opener must be put back before
        // the fixture is destroyed; otherwise a later call would write to a list that no longer
        // exists.
        anterior = Rotinasgerais::DefineAbridorArquivo([this](const QString& c) { abertos << c; });
        Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
            "VALUES (1, 10, '2021-03-05', 2, '123/2021')");
    }
    void TearDown() override {
        Rotinasgerais::DefineAbridorArquivo(anterior);
        w.reset();
        // The report form is a global that outlives the window. Setting it to null after the
        // delete keeps the next test from finding a dangling pointer; deleting null is harmless
        // when no form was made.
        delete FrRelatorios2;
        FrRelatorios2 = nullptr;
        OrgaoAtual = orgaoAntes;
        UsuarioAtual = usuarioAntes;
        AcoesFiscaisJanela::TearDown();
    }
    // The notices page of an action.
    void AbreAvisos(int acao) {
        AbreCadastro();
        // The row is chosen before the double click, which opens the action the grid stands on.
        VaiPara(w->DBGrid1, "CODIGO", QString::number(acao));
        w->DBGrid1DblClick();
        w->Button29Click();
    }
    QPushButton* Botao(const char* nome) const {
        auto* b = w->findChild<QPushButton*>(QLatin1String(nome));
        // EXPECT and not ASSERT, because the fatal macros can't be used in a function that returns
        // a value. The caller still receives null for an unknown name, so clicking without a check
        // would crash.
        EXPECT_TRUE(b) << nome;
        return b;
    }
    // Walks through the recorded dialogs and keeps the last one that asked for a file to save, or
    // null if there was none. The result points at a recorded entry, so it is used before
    // dialogs.clear() or another click.
    const ui::ScriptedDialogs::Shown* UltimoSalvar() const {
        const ui::ScriptedDialogs::Shown* r = nullptr;
        for (const auto& d : dialogs.shown())
            if (d.kind == ui::ScriptedDialogs::Kind::SaveFile) r = &d;
        return r;
    }
    QString PastaDte() const {
        // The folder drops the slash of the number (123/2021 gives 1232021), whereas the file name
        // turns it into "_" (123_2021).
        return QDir(programa->path()).filePath("DTE_PARA_ENVIAR/PARA_DTE_ALFA COMERCIO LTDA/PAF_1232021");
    }
    TInfOrgao orgaoAntes;
    TInfUsuario usuarioAntes;
    Rotinasgerais::AbridorArquivo anterior;
    QStringList abertos;
};

TEST_F(MensagemDteJanela, TheNoticeButtonFillsThePageAndSaveWritesTheEditedMemoInTheNoticesDteFolder) {
    AbreAvisos(10);
    QPushButton* b92 = Botao("Button92");
    ASSERT_TRUE(b92 && b92->isEnabled());
    b92->click();
    ASSERT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_12);
    EXPECT_EQ(w->LabelAiNfMensagem->text().toStdString(), "AUTO DE INFRAÇÃO 123/2021, lavrado em 05/03/2021");
    EXPECT_EQ(w->Edit65->text(), "MensPAF_123_2021-ALFA COMERCIO LTDA.TXT");
    // The page must show the same 28 lines that the routine produces.
    const QStringList l = w->Memo10->toPlainText().split('\n');
    ASSERT_EQ(l.size(), 28);
    EXPECT_EQ(l.at(2), "INSPETORIA REGIONAL DE CIDADE");
    EXPECT_EQ(l.at(4).toStdString(), "PAF: AUTO DE INFRAÇÃO 123/2021, lavrado em 05/03/2021");
    EXPECT_EQ(l.at(6), "CONTRIBUINTE: ALFA COMERCIO LTDA");
    EXPECT_EQ(l.at(7).toStdString(), "INCRIÇÃO ESTADUAL: 240000019");
    EXPECT_EQ(l.at(8), "CNPJ: 12345678000190");
    EXPECT_EQ(l.at(27), "AUDITOR FISCAL");

    // The auditor edits the text and the name, then saves and opens it.
    w->Memo10->setPlainText("PAF: AUTO DE INFRAÇÃO 123/2021\nTexto revisto pelo auditor\n\nAtenciosamente,");
    // The typed slash shows that the name is cleaned again when saving: "MensPAF_123/2021.TXT" is
    // offered as "Mens_DTE_MensPAF_123_2021.TXT", with the point of the extension kept.
    w->Edit65->setText("MensPAF_123/2021.TXT");
    const QString arquivo = QDir(PastaDte()).filePath("mensagem.txt");
    // The answers are prepared before the click, since the handler asks for the file and then the
    // question without returning to the test.
    dialogs.answerSaveFile(arquivo).answerYes();
    Botao("Button93")->click();
    const auto* d = UltimoSalvar();
    ASSERT_TRUE(d);
    EXPECT_EQ(QDir::cleanPath(d->folder), QDir::cleanPath(PastaDte()));
    EXPECT_TRUE(QFileInfo(PastaDte()).isDir());
    EXPECT_EQ(d->defaultName, "Mens_DTE_MensPAF_123_2021.TXT");
    // One byte for each accented letter (C7 is Ç, C3 is Ã), CRLF after each line including the
    // last, and the blank line kept. The O can follow the escape directly because it is no
    // hexadecimal digit; a letter from A to F would be read as part of it.
    EXPECT_EQ(Bytes(arquivo), QByteArray("PAF: AUTO DE INFRA\xC7\xC3O 123/2021\r\nTexto revisto pelo auditor\r\n\r\n"
                                         "Atenciosamente,\r\n"));
    EXPECT_EQ(dialogs.questions(), QStringList{"Texto salvo em " + arquivo + ".\nQuer vê-lo?"});
    EXPECT_EQ(abertos, QStringList{arquivo});
    EXPECT_TRUE(dialogs.messages().isEmpty()) << J(dialogs.messages());

    Botao("BitBtn49")->click();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_1);
}

// A message shown in part (a line wider than the box holds) is never
// written as shown: refused before the file is asked for.
TEST_F(MensagemDteJanela, AMessageShownInPartIsNotWritten) {
    AbreAvisos(10);
    Botao("Button92")->click();
    ui::PoeTextoEditavel(w->Memo10, "PAF: AUTO DE INFRAÇÃO 123/2021\n" + QString(70000, QLatin1Char('x')));
    // Confirms that the box really holds the text only in part; without this the refusal below
    // would prove nothing.
    ASSERT_FALSE(ui::TextoInteiro(w->Memo10));
    dialogs.clear();
    Botao("Button93")->click();
    EXPECT_EQ(dialogs.messages(), QStringList{ui::RecusaTextoCortado(QStringLiteral("gravado"))});
    EXPECT_EQ(UltimoSalvar(), nullptr);
    // The refusal comes before the folder is made, not just before the file is asked for.
    EXPECT_FALSE(QFileInfo::exists(PastaDte()));
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(MensagemDteJanela, ACancelledSaveWritesNothingAndAnUnloadedNoticeIsRefused) {
    AbreAvisos(10);
    Botao("Button92")->click();
    // An empty file name is the scripted form of cancelling the dialog.
    dialogs.answerSaveFile(QString());
    Botao("Button93")->click();
    ASSERT_TRUE(UltimoSalvar());
    EXPECT_TRUE(Arquivos(PastaDte()).isEmpty()) << J(Arquivos(PastaDte()));
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_TRUE(abertos.isEmpty());

    // The notice is gone from the register while its row is still listed.
    Sql("DELETE FROM AA0364_ACOESFIS_AI_NF WHERE CODIGO = 1");
    // Also forgets the cancelled save dialog above, so that finding none below speaks for the
    // second click alone.
    dialogs.clear();
    Botao("Button93")->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"ERRO FrAcoesFiscais::Button93Click(TObject *): objeto TInfCadAiNfTe processo não está OK"});
    EXPECT_FALSE(UltimoSalvar());
    EXPECT_TRUE(Arquivos(PastaDte()).isEmpty());
}

TEST_F(MensagemDteJanela, AnActionWithoutNoticesGetsTheChecksMessageAndNoPage) {
    AbreAvisos(20);
    dialogs.clear();
    Botao("Button92")->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"ação fiscal não tem nenhum procedimento cadastrado (AI, NF ou TE)"});
    EXPECT_NE(w->PageControlTab5->ActivePage(), w->TabSheet5_12);
}

TEST_F(MensagemDteJanela, SaveTextWritesTheIndexMemoUnderTheNameOfTheLastGeneratedTaxpayer) {
    PreencheListaRelatorios();
    AbreAvisos(10);
    Botao("Button84")->click();
    ASSERT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_10);
    // Before any "Gera Texto" the name has no taxpayer.
    dialogs.answerSaveFile(QString());
    Botao("Button83")->click();
    ASSERT_TRUE(UltimoSalvar());
    EXPECT_EQ(UltimoSalvar()->defaultName, "CabecalhoProcesso.txt");
    EXPECT_EQ(QDir::cleanPath(UltimoSalvar()->folder), QDir::cleanPath(QDir(programa->path()).filePath("ExportaTxt")));
    EXPECT_TRUE(dialogs.questions().isEmpty());

    // The memo is overwritten after this generation. The file must then hold the edited text,
    // while the suggested name still takes the taxpayer from the generation.
    Botao("Button82")->click();
    w->Memo9->setPlainText("ÍNDICE REVISTO\n   1. anexo");
    const QString arquivo = programa->file("indice.txt");
    dialogs.clear();
    dialogs.answerSaveFile(arquivo).answerNo();
    Botao("Button83")->click();
    EXPECT_EQ(UltimoSalvar()->defaultName, "CabecalhoProcessoALFA COMERCIO LTDA.txt");
    EXPECT_EQ(Bytes(arquivo), QByteArray("\xCDNDICE REVISTO\r\n   1. anexo\r\n"));
    EXPECT_EQ(dialogs.questions(), QStringList{"Dados exportados para " + arquivo + ". Quer Vê-lo?"});
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(MensagemDteJanela, DteNotRegisteredPrintsTheEstablishmentOfTheRowsCnpj) {
    // Company and establishment have different names, so the printed "ALFA COMERCIO" shows that
    // the name comes from the company, while CNPJ and address come from the establishment.
    Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (10, 'ALFA COMERCIO', 'ALFA', 1)");
    Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
        "END_MUNICIPIO, END_UF) VALUES (100, 10, 'ALFA LOJA', 240000019, 12345678000190, 'RUA', 'DO SOL', "
        "'MACEIO', 'AL')");
    // Declared before the scope that refers to it, so it is destroyed after that scope has ended.
    report::RecordingPreviews gravados(programa->path());
    report::PreviewsScope escopo(gravados);
    AbreAvisos(10);
    QPushButton* b99 = Botao("Button99");
    ASSERT_TRUE(b99 && b99->isEnabled());
    b99->click();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << J(dialogs.messages());
    ASSERT_EQ(gravados.count(), 1);
    // value(0) gives an empty page when the PDF has none, so the test fails on the comparison
    // instead of crashing.
    EXPECT_EQ(J(testsupport::PdfPages(gravados.pdfs().last()).value(0)),
              "DTE NÃO\nCADASTRADO\nNOME: ALFA COMERCIO\nCNPJ: 12345678000190\nENDEREÇO: RUA, DO SOL, MACEIO - AL");
}

}  // namespace
