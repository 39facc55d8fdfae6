// The printed papers of a fiscal action's cases: the picked documents of the
// first page, the action check of the notices page, the taxpayer's copies,
// the case header text and the annex dividers, read back from the PDF files
// of the report layer's recording double.

#include "AcoesFiscaisJanela.h"

#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "reports/Triagemrelatorios.h"
#include "reports/Triagemrelatorios2.h"
#include "records/TInfAnexos.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "reports/TFrRelatorios2.h"
#include "registers/CadastroPagina.h"
#include "db/application/TListRelatorios.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTimer>

namespace {

// Joining with a line break gives one std::string, so a failed EXPECT_EQ prints both sides as
// readable lines.
std::string J(const QStringList& l) { return l.join('\n').toStdString(); }

// The tests share one course: open a page or set up a pick, queue the dialog answers, click, then
// compare the recorded PDF files in gravados and the messages and questions kept in dialogs. The
// office and the user are global objects, so the fixture keeps copies and puts them back.
class PapeisAcao : public AcoesFiscaisJanela {
protected:
    // The base SetUp has to run first, because programa, whose folder receives the PDF files, is
    // used on the next line and Sql needs the database to be open.
    void SetUp() override {
        AcoesFiscaisJanela::SetUp();
        gravados = std::make_unique<report::RecordingPreviews>(programa->path());
        // The scope holds the recorder by reference, so the recorder is created first and has to
        // outlive it.
        escopo = std::make_unique<report::PreviewsScope>(*gravados);
        // The copies are taken before the assignments below; later they would hold the test's own
        // values and TearDown would restore nothing.
        orgaoAntes = OrgaoAtual;
        usuarioAntes = UsuarioAtual;
        OrgaoAtual.CIDADE = QStringLiteral("CIDADE");
        UsuarioAtual.NOME = QStringLiteral("ANA SILVA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITOR FISCAL");
        // The header signs with the user's code, not the registration.
        UsuarioAtual.CODIGO = QStringLiteral("123");
        UsuarioAtual.CADASTRO = QStringLiteral("31337");
        // Four documents of action 10 (ALFA), one of action 20 (BETA).
        Aviso(1, 10, "2021-03-05", 2, "123/2021");
        // The fourth argument is the kind, from which the printed title follows: 2 is expected as
        // AUTO DE INFRAÇÃO, 1 as NOTIFICAÇÃO FISCAL and 3 as TERMO DE ENCERRAMENTO. This row
        // therefore prints as "NOTIFICAÇÃO FISCAL 55/2021".
        Aviso(2, 10, "2021-03-06", 1, "55/2021");
        Aviso(3, 10, "2021-03-07", 3, "9/2021");
        Aviso(4, 10, "2021-03-08", 1, "60/2021");
        // A document of another action lets one pick span several taxpayers.
        Aviso(6, 20, "2022-01-10", 1, "7/2022");
        // EMPRESA A, whose CNPJ is stored without its leading zero, with its
        // establishment and two exercises in the audit registers; action 30
        // names it, action 40 names a taxpayer without establishment.
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
            "VALUES (3, 1234567000189, 0, 0, 'EMPRESA A', 240000035)");
        // The slash in the name is deliberate: it cannot stay in a file name, and the header test
        // expects "A_B COMERCIO" in its place.
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
            "VALUES (4, 55666777000100, 0, 0, 'A/B COMERCIO', 240000043)");
        // CODCONTRIB holds the taxpayer's CNPJ, not the CODIGO of the row above: 1234567000189
        // leads to EMPRESA A, whose CODIGO is 3.
        Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (30, 1234567000189, 'A')");
        Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (40, 55666777000100, 'B')");
        // Action 50 shares its CNPJ with ALFA but gets no Aviso row, which makes it the case of an
        // action without documents.
        Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (50, 12345678000190, 'C')");
        // Number and date repeat those of document 1, so a text built from the wrong record shows
        // up by the taxpayer's name and not by the number.
        Aviso(5, 30, "2021-03-05", 2, "123/2021");
        Aviso(7, 40, "2021-03-05", 2, "8/2021");
        // The audit registers form a chain: AUD_01 is keyed by the CNPJ as a number, AUD_02 points
        // to it through CODEMPRESA, and AUD_03 points to establishment 101 through CODESTAB. A
        // broken link would leave the years and the address out.
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (1234567000189, 'EMPRESA A', "
            "'A', 240000035)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
            "END_NUMERO, END_BAIRRO, END_MUNICIPIO, END_UF) VALUES (101, 1234567000189, 'EMPRESA A', 240000035, "
            "1234567000189, 'RUA', 'DAS FLORES', '10', 'CENTRO', 'PALMAS', 'TO')");
        // The two exercises are what the dividers page is expected to offer as "2019" and "2020".
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (1001, 101, 'EXERCICIO 2019', '2019-01-01', '2019-12-31')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (1002, 101, 'EXERCICIO 2020', '2020-01-01', '2020-12-31')");
    }
    // The order matters: the windows go while the recorder is still installed, then the scope
    // ends, then the globals return, and the base closes last what its own SetUp opened.
    void TearDown() override {
        w.reset();
        // Deleting a null pointer does nothing, so tests that did not open this window need no
        // check. The global is then set to null because later code tests it before use and must
        // not find the address of a deleted window.
        delete FrRelatorios2;
        FrRelatorios2 = nullptr;
        LiberaJanelaRelatorios();
        escopo.reset();
        OrgaoAtual = orgaoAntes;
        UsuarioAtual = usuarioAntes;
        AcoesFiscaisJanela::TearDown();
    }
    // The code is given by the caller so that tests can name a document by it. The date is written
    // as year-month-day, and both texts go between quotes as they are, so they must hold neither
    // an apostrophe nor a percent marker that a later arg would replace.
    void Aviso(int codigo, int acao, const char* data, int tipo, const char* numero) {
        Sql(QStringLiteral("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
                           "VALUES (%1, %2, '%3', %4, '%5')")
                .arg(codigo)
                .arg(acao)
                .arg(QLatin1String(data))
                .arg(tipo)
                .arg(QLatin1String(numero)));
    }
    // The notices page of an action, on the row of that document.
    void AbreAutos(int acao, int documento = 0) {
        AbreCadastro();
        VaiPara(w->DBGrid1, "CODIGO", QString::number(acao));
        w->DBGrid1DblClick();
        // The double click has to come first: it settles which action is open, and the notices
        // page then lists the documents of that action in DBGrid10.
        w->Button29Click();
        // Zero leaves the current row alone. Action 50 needs this, since its list has no row to go
        // to.
        if (documento) VaiPara(w->DBGrid10, "CODIGO", QString::number(documento));
    }
    // The first page's text of every document printed since antes.
    QStringList Textos(int antes) const {
        QStringList r;
        // One entry is added per document, even if it has no page: value(0) then gives an empty
        // list and the entry is an empty string. The size of the result thus equals the number of
        // documents printed since antes.
        for (int i = antes; i < gravados->count(); ++i)
            r << testsupport::PdfPages(gravados->pdfs().at(i)).value(0).join(QLatin1Char('|'));
        return r;
    }
    QStringList NomesPropostos() const {
        QStringList r;
        // A cancelled save dialog counts too, since it was shown with its proposed name. The names
        // collected go back to the last dialogs.clear().
        for (const auto& d : dialogs.shown())
            if (d.kind == ui::ScriptedDialogs::Kind::SaveFile) r << d.defaultName;
        return r;
    }
    static void Escolhe(QButtonGroup* g, const QString& item) {
        for (QAbstractButton* b : g->buttons())
            if (b->text() == item) {
                // Checking a button of an exclusive group unchecks the previous one. Unlike a
                // click, setChecked emits toggled but not clicked.
                b->setChecked(true);
                return;
            }
        // FAIL returns from this helper and not from the test, and it compiles here because the
        // helper returns void. The test goes on with the old choice after the failure is recorded.
        FAIL() << "item " << item.toStdString() << " ausente";
    }
    QStringList Anos() const {
        QStringList r;
        for (QAbstractButton* b : w->EscolhaAno->buttons()) r << b->text();
        return r;
    }

    // Members are destroyed in reverse order, so with this order the scope would end before its
    // recorder even if TearDown had not reset it.
    std::unique_ptr<report::RecordingPreviews> gravados;
    std::unique_ptr<report::PreviewsScope> escopo;
    TInfOrgao orgaoAntes;
    TInfUsuario usuarioAntes;
};

// ------------------------------------------------------- picked documents

TEST_F(PapeisAcao, PickedDocumentsArePrintedInPickOrderAndACodeWithoutDocumentIsSkippedAndNamed) {
    // The pick is arranged before the click because the button opens the picker and uses its
    // result within the same call.
    EscolheDocumentos({1, 2, 3});
    w->Button71Click();
    const QStringList tres = Textos(0);
    ASSERT_EQ(tres.size(), 3) << J(tres);
    EXPECT_TRUE(tres.at(0).contains("AUTO DE INFRAÇÃO 123/2021")) << tres.at(0).toStdString();
    EXPECT_TRUE(tres.at(1).contains("NOTIFICAÇÃO FISCAL 55/2021")) << tres.at(1).toStdString();
    EXPECT_TRUE(tres.at(2).contains("TERMO DE ENCERRAMENTO 9/2021")) << tres.at(2).toStdString();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << J(dialogs.messages());

    // Document 2 is deleted between the pick and its loading.
    dialogs.clear();
    // After the first print the count is 3, so Textos(3) returns just the documents of the second
    // run.
    const int antes = gravados->count();
    EscolheDocumentos({1, 2, 3}, [this] { Sql("DELETE FROM AA0364_ACOESFIS_AI_NF WHERE CODIGO = 2"); });
    w->Button71Click();
    const QStringList dois = Textos(antes);
    ASSERT_EQ(dois.size(), 2) << J(dois);
    EXPECT_TRUE(dois.at(0).contains("123/2021"));
    EXPECT_TRUE(dois.at(1).contains("9/2021"));
    // The skipped code is named once, after the pick has been worked through: documents 1 and 3
    // are still printed.
    EXPECT_EQ(dialogs.messages(), QStringList{"sem documento cadastrado, não produzidos: 2"});

    // A cancelled pick: nothing, no message.
    dialogs.clear();
    EscolheDocumentos({});
    w->Button70Click();
    // The count stays at 3 + 2 = 5, the sum of the two earlier runs.
    EXPECT_EQ(gravados->count(), antes + 2);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The expected title and page come from calling the facade itself, so a change of wording does not
// break this test. What it catches is a button wired to another document.
TEST_F(PapeisAcao, EachFirstPageButtonPrintsItsOwnDocumentOfThePickedRecord) {
    // Each button gives the document its facade gives for the same record.
    const TInfCadAiNfTe aiNfTe = dm->ObtemDadosAiNfTe("3");
    ASSERT_TRUE(aiNfTe.Ok());
    const struct {
        const char* botao;
        void (TFrAcoesFiscais::*clique)();
        void (*facade)(TInfCadAiNfTe);
        bool pergunta;  // the letter asks for its wording
    } casos[] = {{"Button70", &TFrAcoesFiscais::Button70Click, &ImprimeAiNfTe, false},
                 {"Button71", &TFrAcoesFiscais::Button71Click, &ImprimeCapaMidia, false},
                 {"Button72", &TFrAcoesFiscais::Button72Click, &ImprimeTermoJuntadaMidia, false},
                 {"Button73", &TFrAcoesFiscais::Button73Click, &ImprimeCartaIntimacao, true},
                 {"Button74", &TFrAcoesFiscais::Button74Click, &ImprimeCapaMidia2, false}};
    QStringList titulos;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        // The letter's question comes up twice per case, once for the direct call and once for the
        // click, so an answer is queued before each.
        if (c.pergunta) dialogs.answerYes();
        c.facade(aiNfTe);
        // Title and page are copied now, because the click below records a further document and
        // last() then means that one.
        const QString esperado = gravados->last().title;
        const QStringList paginaEsperada = testsupport::PdfPages(gravados->pdfs().last()).value(0);
        EscolheDocumentos({3});
        if (c.pergunta) dialogs.answerYes();
        (w.get()->*c.clique)();
        EXPECT_EQ(gravados->last().title, esperado);
        EXPECT_EQ(J(testsupport::PdfPages(gravados->pdfs().last()).value(0)), J(paginaEsperada));
        titulos << esperado;
    }
    // Five different documents.
    titulos.removeDuplicates();
    // Were two titles equal, buttons exchanged between those two documents could pass the title
    // comparison above.
    EXPECT_EQ(titulos.size(), 5) << J(titulos);
    const QStringList legendas = {"Capa de Processo", "Capa de Mídia", "Termo de Juntada de Mídia",
                                  "Ciencia por Intimação PAF", "Etiqueta de CD/DVD",
                                  "Exporta Texto Cabeçalho Processo"};
    // The list has six captions for the five table rows above: the header export writes a text
    // file, so it has no PDF to compare.
    for (int i = 0; i < legendas.size(); ++i) {
        EXPECT_EQ(w->BotoesDocumentos.at(i)->text(), legendas.at(i));
        EXPECT_TRUE(w->BotoesDocumentos.at(i)->isEnabled());
    }
}

TEST_F(PapeisAcao, TheCoverDataPageShowsTheFieldDumpFirstAndIsFilledFromTheRow) {
    AbreAutos(10, 3);
    bool mostrada = false;
    QStringList antesDaJanela;
    // Button68Click does not return while the window is open. The zero timer fires inside that
    // window's event loop, looks at it and closes it; without done(0) the test would hang.
    QTimer::singleShot(0, [&] {
        mostrada = FrRelatorios2 && FrRelatorios2->isVisible();
        // The messages are copied while the window is open. Finding one there proves that the
        // field dump was shown before the window and not after it closed.
        antesDaJanela = dialogs.messages();
        if (FrRelatorios2) FrRelatorios2->done(0);
    });
    w->Button68Click();
    ASSERT_TRUE(mostrada);
    ASSERT_EQ(antesDaJanela.size(), 1);
    EXPECT_TRUE(antesDaJanela.at(0).contains("9/2021")) << antesDaJanela.at(0).toStdString();
    // done(0) hides the window without deleting it, so its fields can still be read here.
    EXPECT_EQ(FrRelatorios2->EditProcesso->text(), "9/2021");
    EXPECT_EQ(FrRelatorios2->EditInteressado->text(), "ALFA COMERCIO LTDA");
    EXPECT_EQ(gravados->count(), 0);
}

// Documents 1, 5 and 6 belong to actions 10, 30 and 20. Three different names prove that the
// taxpayer is taken from each picked document and not from the action that is current in the grid.
TEST_F(PapeisAcao, TheHeaderOfEachPickedDocumentProposesItsOwnTaxpayersFile) {
    EscolheDocumentos({1, 5, 6});
    // One answer is queued per document, and an empty path means the dialog was cancelled.
    dialogs.answerSaveFile(QString()).answerSaveFile(QString()).answerSaveFile(QString());
    w->Button75Click();
    EXPECT_EQ(NomesPropostos(), (QStringList{"CabecalhoProcessoALFA COMERCIO LTDA.txt", "CabecalhoProcessoEMPRESA A.txt",
                                             "CabecalhoProcessoBETA INDUSTRIA SA.txt"}));
    // Cancelled: nothing asked.
    EXPECT_TRUE(dialogs.questions().isEmpty());
}

// ---------------------------------------------------- the notices page

TEST_F(PapeisAcao, AnActionWithoutCaseDocumentsProducesNothing) {
    AbreAutos(50);
    const QString sem = "ação fiscal não tem nenhum procedimento cadastrado (AI, NF ou TE)";
    for (auto botao : {&TFrAcoesFiscais::Button77Click, &TFrAcoesFiscais::Button78Click,
                       &TFrAcoesFiscais::Button80Click, &TFrAcoesFiscais::Button76Click}) {
        // Clearing per button keeps one button's message from being counted for the next. The
        // header export is among them, and the empty name list shows that it stops before asking
        // for a file.
        dialogs.clear();
        (w.get()->*botao)();
        EXPECT_EQ(dialogs.messages(), QStringList{sem});
        EXPECT_TRUE(NomesPropostos().isEmpty());
    }
    EXPECT_EQ(gravados->count(), 0);

    dialogs.clear();
    w->Button79Click();
    // The letter page adds a second message after that of the common check, and the list page
    // stays in front.
    EXPECT_EQ(dialogs.messages(), (QStringList{sem, "não tem PAF cadastrado para esta ação fiscal"}));
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_1);
}

TEST_F(PapeisAcao, TheCurrentDocumentIsPrintedAndTheArLetterPageShowsItsCase) {
    AbreAutos(10, 3);
    w->Button77Click();
    w->Button80Click();
    const QStringList t = Textos(0);
    ASSERT_EQ(t.size(), 2);
    for (const QString& s : t) EXPECT_TRUE(s.contains("9/2021")) << s.toStdString();
    // 123/2021 is the first row of the action, so its absence shows that the current row is
    // printed and not the first.
    EXPECT_FALSE(t.join(' ').contains("123/2021"));

    // The old text is there to prove that opening the letter page empties the memo.
    w->Memo12->setPlainText("texto anterior");
    w->Button79Click();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_13);
    EXPECT_EQ(w->LabelsOficioAr.at(0)->text(), "3");
    EXPECT_EQ(w->LabelsOficioAr.at(3)->text(), "9/2021");
    EXPECT_EQ(w->LabelsOficioAr.at(4)->text(), "ALFA COMERCIO LTDA");
    EXPECT_TRUE(w->Memo12->toPlainText().isEmpty());
    EXPECT_TRUE(w->BotaoGeraTextoAr->isEnabled());
    EXPECT_TRUE(w->BotaoImprimeAr->isEnabled());
}

TEST_F(PapeisAcao, ACurrentRowWhoseDocumentIsGoneIsNamedAndNotPrinted) {
    AbreAutos(10, 3);
    // Another user deletes the document after the list was read.
    Sql("DELETE FROM AA0364_ACOESFIS_AI_NF WHERE CODIGO = 3");
    // The grid still shows row 3, but each of these loads the document again by its code and so
    // finds out that it is gone. ImprimeViaContribuinteProcesso is called directly, which avoids
    // the question Button86 asks.
    for (auto botao : {&TFrAcoesFiscais::Button77Click, &TFrAcoesFiscais::Button78Click,
                       &TFrAcoesFiscais::Button80Click, &TFrAcoesFiscais::Button76Click,
                       &TFrAcoesFiscais::ImprimeViaContribuinteProcesso, &TFrAcoesFiscais::Button68Click}) {
        dialogs.clear();
        (w.get()->*botao)();
        EXPECT_EQ(dialogs.messages(), QStringList{"sem documento cadastrado de código 3"});
        EXPECT_TRUE(NomesPropostos().isEmpty());
    }
    EXPECT_EQ(gravados->count(), 0);
    // The unified copy names it and prints the other three.
    dialogs.clear();
    w->ImprimeViaContribuinteUnificada();
    EXPECT_EQ(dialogs.messages(), QStringList{"sem documento cadastrado, não produzidos: 3"});
    // One PDF holds the copy for the whole action: documents 1, 2 and 4 in list order, with 9/2021
    // left out.
    ASSERT_EQ(gravados->count(), 1);
    EXPECT_EQ(J(testsupport::PdfPages(gravados->pdfs().last()).value(0)),
              J({"VIA DO CONTRIBUINTE", "COPIA ÚNICA PARA", "PROCESSOS",
                 "AUTO DE INFRAÇÃO 123/2021, Lavrado em 05/03/2021",
                 "NOTIFICAÇÃO FISCAL 55/2021, Lavrado em 06/03/2021",
                 "NOTIFICAÇÃO FISCAL 60/2021, Lavrado em 08/03/2021", "ALFA COMERCIO LTDA",
                 "Inscrição Estadual 240000019", "CNPJ 12345678000190"}));
}

TEST_F(PapeisAcao, TheTaxpayersCopyIsUnifiedOverTheActionOrSingleForTheCurrentDocument) {
    // The start on the second row is deliberate: the unified copy must still list 123/2021, so its
    // walk has to begin at the first row.
    AbreAutos(10, 2);
    dialogs.answerYes();
    w->Button86Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"VIA UNIFICADA: Todos os Processos do mesmo contribuinte?"});
    ASSERT_EQ(gravados->count(), 1);
    const QStringList unica = testsupport::PdfPages(gravados->pdfs().last()).value(0);
    EXPECT_EQ(J(unica), J({"VIA DO CONTRIBUINTE", "COPIA ÚNICA PARA", "PROCESSOS",
                           "AUTO DE INFRAÇÃO 123/2021, Lavrado em 05/03/2021",
                           "NOTIFICAÇÃO FISCAL 55/2021, Lavrado em 06/03/2021",
                           "TERMO DE ENCERRAMENTO 9/2021, Lavrado em 07/03/2021",
                           "NOTIFICAÇÃO FISCAL 60/2021, Lavrado em 08/03/2021", "ALFA COMERCIO LTDA",
                           "Inscrição Estadual 240000019", "CNPJ 12345678000190"}));
    // The walk ends past the last row, which stays the current one.
    EXPECT_EQ(std::as_const(*w->DBGrid10->DataSet()).FieldByName("CODIGO").AsString(), "4");

    // The walk left the current row on document 4, so the page is opened again on document 2
    // before the single copy is asked for.
    AbreAutos(10, 2);
    dialogs.clear();
    dialogs.answerNo();
    w->Button86Click();
    ASSERT_EQ(gravados->count(), 2);
    // A single copy names just the current document and lacks the lines "COPIA ÚNICA PARA" and
    // "PROCESSOS".
    EXPECT_EQ(J(testsupport::PdfPages(gravados->pdfs().last()).value(0)),
              J({"VIA DO CONTRIBUINTE", "NOTIFICAÇÃO FISCAL 55/2021, Lavrado em 06/03/2021", "ALFA COMERCIO LTDA",
                 "Inscrição Estadual 240000019", "CNPJ 12345678000190"}));
}

// ------------------------------------------------------- the header text

TEST_F(PapeisAcao, TheHeaderTextIsSavedAsWrittenByHand) {
    AbreAutos(30, 5);
    const QString arquivo = programa->file("cabecalho.txt");
    // The path answers the save dialog and the no answers the offer to view the file, so no viewer
    // is started.
    dialogs.answerSaveFile(arquivo).answerNo();
    w->Button76Click();
    EXPECT_EQ(NomesPropostos(), QStringList{"CabecalhoProcessoEMPRESA A.txt"});
    EXPECT_EQ(dialogs.questions(), QStringList{"Dados exportados para " + arquivo + ". Quer Vê-lo?"});
    QFile feito(arquivo), modelo(testsupport::fixturePath(QStringLiteral("inspections/CabecalhoProcesso.txt")));
    ASSERT_TRUE(feito.open(QIODevice::ReadOnly));
    ASSERT_TRUE(modelo.open(QIODevice::ReadOnly));
    // Both files are opened without text mode, so the comparison covers encoding and line endings
    // byte for byte.
    EXPECT_EQ(feito.readAll(), modelo.readAll());
}

TEST_F(PapeisAcao, AHeaderWithoutEstablishmentEndsAfterItsCaptionsAndTheNameIsMadeSafe) {
    AbreAutos(40, 7);
    // Even with the save cancelled, the text stays in ListaSql, where its lines can be checked
    // without a file.
    dialogs.answerSaveFile(QString());
    w->Button76Click();
    EXPECT_EQ(NomesPropostos(), QStringList{"CabecalhoProcessoA_B COMERCIO.txt"});
    ASSERT_EQ(w->ListaSql.size(), 31);
    // Taxpayer 55666777000100 has no rows in the audit registers, so the captions for exercises
    // and address stand with nothing after them.
    EXPECT_EQ(w->ListaSql.at(5), "Exercicios fiscalizados: ");
    EXPECT_EQ(w->ListaSql.at(7), "ENDEREÇO: ");
    EXPECT_EQ(w->ListaSql.at(3), "CNPJ 55.666.777/0001-00");

    // One underscore replaces one forbidden character, with no merging: in X?"Y"<Z>| the pairs ?"
    // and "< and >| become two underscores each, giving X__Y__Z__. Blanks and accented letters
    // stay.
    const struct {
        const char* nome;
        const char* arquivo;
    } casos[] = {{"A\\B:C*D", "CabecalhoProcessoA_B_C_D.txt"},
                 {"X?\"Y\"<Z>|", "CabecalhoProcessoX__Y__Z__.txt"},
                 {"LOJA SÃO JOÃO", "CabecalhoProcessoLOJA SÃO JOÃO.txt"}};
    for (const auto& c : casos)
        EXPECT_EQ(TFrAcoesFiscais::NomeArquivoCabecalho(QString::fromUtf8(c.nome)), QString::fromUtf8(c.arquivo));
}

// ------------------------------------------------------ the annex dividers

TEST_F(PapeisAcao, TheDividersPageOffersTheYearsAndAsksForOneBeforeLoadingAnything) {
    AbreAutos(30, 5);
    w->Button85Click();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_11);
    EXPECT_EQ(Anos(), (QStringList{"SELECIONE O ANO", "2019", "2020"}));
    // Id 0 is the prompt "SELECIONE O ANO", which counts as no year chosen.
    EXPECT_EQ(w->EscolhaAno->checkedId(), 0);
    EXPECT_EQ(w->Label300->text(), "PAF 123/2021");
    EXPECT_EQ(w->Label290->text(), "EMPRESA A");

    // The document is deleted: with no year chosen, nothing is loaded.
    Sql("DELETE FROM AA0364_ACOESFIS_AI_NF WHERE CODIGO = 5");
    for (auto botao : {&TFrAcoesFiscais::Button88Click, &TFrAcoesFiscais::Button98Click}) {
        dialogs.clear();
        (w.get()->*botao)();
        // With document 5 deleted, loading it first would have given the message about a missing
        // document. "escolha o ano" therefore proves that the year is checked before the load.
        EXPECT_EQ(dialogs.messages(), QStringList{"escolha o ano"});
    }
    EXPECT_EQ(gravados->count(), 0);

    // The page is rebuilt on entry: a taxpayer without exercises has only
    // the first item.
    w->BitBtn48Click();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_1);
    AbreAutos(10, 1);
    w->Button85Click();
    EXPECT_EQ(Anos(), QStringList{"SELECIONE O ANO"});
}

TEST_F(PapeisAcao, TheAnticipationDividersCarryTheChoices) {
    AbreAutos(30, 5);
    w->Button85Click();
    Escolhe(w->EscolhaTipo, "PARCIAL");
    Escolhe(w->EscolhaAno, "2020");
    Escolhe(w->EscolhaOrientacao, "Paisagem");
    w->CheckBox3->setChecked(true);
    // The record carries just a number, which is enough to see that it is passed through to the
    // result unchanged; the titles and codes come from the page's controls.
    TInfCadAiNfTe aiNfTe;
    aiNfTe.NUMERO = "123/2021";
    const TInfAnexoProcAntec a = w->AnexoAntecEscolhido(aiNfTe);
    EXPECT_EQ(a.Titulo1, "ANTECIPAÇÃO PARCIAL");
    EXPECT_EQ(a.Titulo2, "EXERCÍCIO 2020");
    // The choices turn into numbers: Retrato is 1 and Paisagem 2, PARCIAL is 2 and AMBAS 3. The
    // tick gives 1 and its absence 2, not 0.
    EXPECT_EQ(a.Orientacao, 2);
    EXPECT_EQ(a.TipoAntecipacao, 2);
    EXPECT_EQ(a.IncluiDemonstMva, 1);
    EXPECT_EQ(a.AiNfTe.NUMERO, "123/2021");

    Escolhe(w->EscolhaTipo, "AMBAS");
    Escolhe(w->EscolhaOrientacao, "Retrato");
    w->CheckBox3->setChecked(false);
    const TInfAnexoProcAntec b = w->AnexoAntecEscolhido(aiNfTe);
    EXPECT_EQ(b.Titulo1, "ANTECIPAÇÃO AMBAS");
    EXPECT_EQ(b.Orientacao, 1);
    EXPECT_EQ(b.TipoAntecipacao, 3);
    EXPECT_EQ(b.IncluiDemonstMva, 2);

    // Kind and orientation go back for the print, while the year 2020 is still checked from above.
    Escolhe(w->EscolhaTipo, "PARCIAL");
    Escolhe(w->EscolhaOrientacao, "Paisagem");
    w->Button88Click();
    ASSERT_EQ(gravados->count(), 1);
    // 842 x 595 points is A4 lying on its side, as "Paisagem" asks; upright it is 595 x 842.
    EXPECT_EQ(testsupport::PdfPageSize(gravados->pdfs().last()), "842 x 595 pts");
    EXPECT_EQ(J(testsupport::PdfPages(gravados->pdfs().last()).value(0)),
              J({"ANTECIPAÇÃO PARCIAL", "EXERCÍCIO 2020", "DADOS DO PROCESSO", "AUTO DE INFRAÇÃO 123/2021 de 05/03/2021",
                 "NOME: EMPRESA A", "CNPJ: 1234567000189 / INSCRIÇÃO ESTADUAL: 240000035", "ANEXOS DESTA DIVISÃO:",
                 "ANTECIPAÇÃO PARCIAL", "EXERCÍCIO 2020"}));

    // "Imprime 2" carries the establishment and no case line.
    w->Button98Click();
    ASSERT_EQ(gravados->count(), 2);
    const QStringList rels = testsupport::PdfPages(gravados->pdfs().last()).value(0);
    EXPECT_EQ(J(rels), J({"ANTECIPAÇÃO PARCIAL", "EXERCÍCIO 2020", "DADOS DO PROCESSO", "NOME: EMPRESA A",
                          "CNPJ: 1234567000189 / INSCRIÇÃO ESTADUAL: 240000035", "ANEXOS DESTA DIVISÃO:",
                          "ANTECIPAÇÃO PARCIAL", "EXERCÍCIO 2020"}));
    EXPECT_FALSE(rels.join(' ').contains("123/2021")) << J(rels);
}

TEST_F(PapeisAcao, ARegisteredDividerPrintsOnItsPageAndACancelledPickPrintsNothing) {
    // The INSERT names no columns, so the values follow the table's column order. The fourth value
    // goes with the page: 1 is expected upright and 2 in landscape.
    Sql("INSERT INTO AA_021DIV_ANEXOS VALUES (1, 'ANEXO I', 'NOTAS', 1, NULL)");
    Sql("INSERT INTO AA_021DIV_ANEXOS VALUES (6, 'ANEXO II', 'LIVROS FISCAIS', 2, NULL)");
    AbreAutos(30, 5);
    w->Button85Click();
    const QString rotulos = "NOME: EMPRESA A|CNPJ: 1234567000189|INSCRIÇÃO: 240000035|DIVISÓRIA DE ANEXOS DO PROCESSO";
    // The landscape divider is printed first, so a page setting kept from the previous print would
    // show in the upright one that follows.
    const struct {
        const char* codigo;
        const char* tamanho;
        QString texto;
    } casos[] = {{"6", "842 x 595 pts", "AUTO DE INFRAÇÃO 123/2021|" + rotulos + "|ANEXO II|LIVROS FISCAIS"},
                 {"1", "595 x 842 pts", "AUTO DE INFRAÇÃO 123/2021|" + rotulos + "|ANEXO I|NOTAS"}};
    int feitos = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EscolheNoCadastro(FrCadastrosApl->PaginaDivAnexos->Grade, "CODIGO", c.codigo);
        w->Button87Click();
        // The macro evaluates its arguments once, so feitos grows by one per case and
        // Textos(feitos - 1) below reads just the newest document.
        ASSERT_EQ(gravados->count(), ++feitos);
        EXPECT_EQ(testsupport::PdfPageSize(gravados->pdfs().last()), c.tamanho);
        EXPECT_EQ(Textos(feitos - 1).value(0).toStdString(), c.texto.toStdString());
    }
    // The picker closed unconfirmed: nothing printed, nothing said.
    dialogs.clear();
    // The replacement shows no window. It stores result 0 and returns 0, QDialog's value for
    // rejected, so the picker looks closed without a choice however its outcome is read.
    FrCadastrosApl->MostraModal = [] {
        FrCadastrosApl->setResult(0);
        return 0;
    };
    w->Button87Click();
    EXPECT_EQ(gravados->count(), feitos);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << J(dialogs.messages());
}

}  // namespace
