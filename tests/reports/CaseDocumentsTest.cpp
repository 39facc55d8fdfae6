// Documents of the fiscal-action cases, reached through the facades of the
// second report window and read back from the PDF the recording preview
// writes: the receipt list of issued documents, the intimation letter and the
// start-of-audit term.

#include "TestSupport.h"

#include "common/Rotinasgerais.h"
#include "reports/Triagemrelatorios.h"
#include "reports/Triagemrelatorios2.h"
#include "db/application/TListRelatorios.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "records/TInfOrgao.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "ui/ScriptedDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Lists compared as text, one element a line, so a failure shows them.
static std::string J(const QStringList& l) { return l.join('\n').toStdString(); }

namespace {

// Base fixture for the print tests. It swaps the global office and user for known values, catches
// the previews in a recorder and the dialogs in a script, and so lets a test call a print facade
// and read the resulting PDF back as lines of text. A test leaves no state behind as long as
// TearDown covers each global it touches.
class CaseDocuments : public ::testing::Test {
protected:
    // The two globals are copied whole before any field is changed, so a derived fixture may set
    // further fields of OrgaoAtual after calling this and still have them undone by TearDown.
    // Fields not assigned here keep the value they had before the test.
    void SetUp() override {
        orgaoAntes = OrgaoAtual;
        usuarioAntes = UsuarioAtual;
        // QUZ and MURZA become the fourth and fifth lines of the administration heading, which is
        // why the same two texts appear again in kAdministracao. Changing one means changing the
        // other.
        OrgaoAtual.QUZ = QStringLiteral("DIRETORIA DE FISCALIZAÇÃO");
        OrgaoAtual.MURZA = QStringLiteral("INSPETORIA DE ANTECIPAÇÃO");
        OrgaoAtual.TITULAR_FUNCAO = QStringLiteral("INSPETOR FISCAL");
        OrgaoAtual.CIDADE = QStringLiteral("CIDADE");
        OrgaoAtual.UF = QStringLiteral("QZ");
        // The register's key and the registration the pages print differ.
        UsuarioAtual.CODIGO = QStringLiteral("0042");
        // Pages are expected to show 31337 and never 0042, so a report that printed CODIGO in
        // place of CADASTRO would fail the heading and signature checks.
        UsuarioAtual.CADASTRO = QStringLiteral("31337");
        UsuarioAtual.NOME = QStringLiteral("ANA AUDITORA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITORA FISCAL");
    }
    // The second window keeps state between calls, such as an edited joining text, so it is
    // deleted here and the next test starts with a new one. The pointer is set to null because the
    // tests and the facades share it, and a stale value would point to a destroyed window.
    void TearDown() override {
        delete FrRelatorios2;
        FrRelatorios2 = nullptr;
        LiberaJanelaRelatorios();
        OrgaoAtual = orgaoAntes;
        UsuarioAtual = usuarioAntes;
    }
    // Returns one list of text lines per page of the newest recorded PDF. At least one preview
    // must exist, since last() may not be called on an empty list. Pieces of text that stand at
    // the same height come back as one line, left to right, which explains the joined captions in
    // the expected values.
    QList<QStringList> UltimoPdf() const { return testsupport::PdfPages(previews.pdfs().last()); }

    // An assessment of the taxpayer ALFA COMERCIO LTDA.
    static TInfCadAiNfTe Auto(int tipo, const QString& numero, const QString& data) {
        TInfCadAiNfTe a;
        // The expected texts below show how the kind is printed: 1 gives NOTIFICAÇÃO FISCAL, 2
        // AUTO DE INFRAÇÃO, 3 TERMO DE ENCERRAMENTO, and 0 gives TIPO NÃO PREVISTO.
        a.TIPO = tipo;
        a.NUMERO = numero;
        a.DATA_LAVRATURA = data;
        // A reference into the object being built, so the assignments below fill the taxpayer of
        // the returned value. A plain copy here would be lost and every page would show an empty
        // taxpayer.
        TInfCadContrib& c = a.AcaoFiscal.Contrib;
        c.NOME = QStringLiteral("ALFA COMERCIO LTDA");
        c.CNPJ = QStringLiteral("11222333000181");
        // A number in this record, while the establishment and the start-of-audit term hold the
        // registration as text. An unset one therefore prints as 0 and not as a blank, as the
        // process cover test shows.
        c.INSCRICAO = 271234567;
        c.END_LOGRAD_TIPO = QStringLiteral("RUA");
        c.END_LOGRAD_NOME = QStringLiteral("DAS FLORES");
        c.END_NUMERO = QStringLiteral("10");
        c.END_BAIRRO = QStringLiteral("CENTRO");
        c.END_MUNICIPIO = QStringLiteral("ARACAJU");
        c.END_UF = QStringLiteral("SE");
        return a;
    }

    // Member order matters from here on: previews is built from programa's path, and each scope
    // refers to the object declared just before it. Destruction runs in reverse, so each scope
    // ends while its recorder still exists and the folder goes after them.
    testsupport::ProgramFolder programa;
    report::RecordingPreviews previews{programa.path()};
    report::PreviewsScope scope{previews};
    // Holds the answers to give and the questions and messages shown, which pile up until clear()
    // is called. A test that compares them exactly has to clear them or count in what earlier
    // calls left.
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopoDialogos{dialogos};
    // Copies of the globals as they were before the test, written by SetUp and put back by
    // TearDown.
    TInfOrgao orgaoAntes;
    TInfUsuario usuarioAntes;
};

// The five heading lines shared by the start-of-audit term and the joining term. The receipt list
// and the service order lists print the same names with user data on the right of some lines, so
// those tests spell the lines out.
const QStringList kAdministracao = {"GOVERNO DO ESTADO", "SECRETARIA DE ESTADO DA FAZENDA",
                                    "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA", "DIRETORIA DE FISCALIZAÇÃO",
                                    "INSPETORIA DE ANTECIPAÇÃO"};

// ------------------------------------------------------------ receipt list

class ReceiptList : public CaseDocuments {
protected:
    // The base runs first, then a new database file is created in the test's own folder, so no
    // rows carry over from one test to the next. The parameters must be set before Create, which
    // takes the file name from them.
    void SetUp() override {
        CaseDocuments::SetUp();
        fb::ConnectParams p;
        p.databaseName = programa.file(QStringLiteral("lavrados.fdb"));
        p.password = QStringLiteral("masterkey");
        db.setParams(p);
        db.Create();
        // The dates and the principal accept NULL, which the first test uses to check a service
        // order without dates. Values are inserted by position, so a column added or moved here
        // means changing each INSERT with it.
        Sql("CREATE TABLE LAVRADOS (CODIGO INTEGER, DATA_LAVRATURA DATE, TIPO_LAVRATURA VARCHAR(2), "
            "NUMERO VARCHAR(10), NOME VARCHAR(40), CNPJ VARCHAR(14), INSCRICAO VARCHAR(9), "
            "END_MUNICIPIO VARCHAR(20), END_UF CHAR(2), OS_NUMERO VARCHAR(8), OS_DATA DATE, OS_INI DATE, "
            "OS_FIM DATE, TOT_PRINCIPAL NUMERIC(15,2))");
    }
    // The database is closed before the base part of the fixture is torn down, so its file is no
    // longer open when the program folder goes.
    void TearDown() override {
        db.Close();
        CaseDocuments::TearDown();
    }
    // Each statement is committed at once. Firebird does not let a transaction use a table it has
    // just created until that is committed, so without this the first INSERT after the CREATE
    // TABLE would fail. The retaining form keeps the transaction open for the next statement.
    void Sql(const QString& s) {
        db.ExecuteImmediate(s);
        db.DefaultTransaction().CommitRetaining();
    }
    fb::Database db;
};

TEST_F(ReceiptList, NumbersTheRowsPrintsTheServiceOrderYearsAndTotalsThePrincipal) {
    Sql("INSERT INTO LAVRADOS VALUES (10, '2022-03-10', 'AI', '123/2022', 'ALFA LTDA', '11222333000181', "
        "'271111111', 'ARACAJU', 'SE', 'OS-1', '2021-12-01', '2019-01-01', '2020-12-31', 1000.00)");
    Sql("INSERT INTO LAVRADOS VALUES (11, '2022-04-11', 'NF', '7/2022', 'BETA ME', '22333444000172', "
        "'272222222', 'ESTANCIA', 'SE', 'OS-2', '2022-07-05', '2021-07-01', '2022-06-30', 250.50)");
    // No principal and a service order without dates.
    Sql("INSERT INTO LAVRADOS VALUES (12, '2022-05-12', 'TE', '9/2022', 'GAMA SA', '33444555000163', "
        "'273333333', 'LAGARTO', 'SE', 'OS-3', NULL, NULL, NULL, NULL)");
    fb::Query q(db);
    // The order is fixed because the second printed column is a running row number: code 10 must
    // be row 1, 11 row 2 and 12 row 3.
    q.setSql("SELECT * FROM LAVRADOS ORDER BY CODIGO");
    q.Open();
    ImprimeRelatAiNfLavrados(&q);
    // This has to stop the test, because the checks that follow take the last PDF and need one to
    // exist.
    ASSERT_EQ(previews.count(), 1);
    EXPECT_TRUE(dialogos.shown().isEmpty()) << "nothing modal while the list is generated";
    const QString pdf = previews.pdfs().last();
    EXPECT_EQ(testsupport::PdfPageCount(pdf), 1);
    // A4 on its side: 297 x 210 mm is 842 x 595 points.
    EXPECT_EQ(testsupport::PdfPageSize(pdf), "842 x 595 pts");
    const QStringList pagina = UltimoPdf().value(0);
    // After the code and row number, dates print as day/month/year and the service order period is
    // cut to its years, so 2019-01-01 and 2020-12-31 give "2019 a 2020". The row without dates or
    // principal ends at OS-3, and its NULL adds nothing to the total: 1.000,00 + 250,50 =
    // 1.250,50.
    const QStringList esperado = {
        "10 1 10/03/2022 AI 123/2022 ALFA LTDA 11222333000181 271111111 ARACAJU SE OS-1 01/12/2021 2019 a 2020 1.000,00",
        "11 2 11/04/2022 NF 7/2022 BETA ME 22333444000172 272222222 ESTANCIA SE OS-2 05/07/2022 2021 a 2022 250,50",
        "12 3 12/05/2022 TE 9/2022 GAMA SA 33444555000163 273333333 LAGARTO SE OS-3",
        "Página 1 Recebí os autos, notificações fiscais e termos de encerramentos constantes da relação acima. 1.250,50",
        "Data: Nome: assinatura"};
    // Guards the subtraction in the next check, where a page shorter than the expected tail would
    // give a negative start.
    ASSERT_GE(pagina.size(), esperado.size());
    // Just the end of the page is compared line by line. The heading above it holds the current
    // date and is checked in the next test.
    EXPECT_EQ(J(pagina.mid(pagina.size() - esperado.size())), J(esperado)) << J(pagina);
    EXPECT_TRUE(pagina.contains("RELATÓRIO DE AUTOS / NOTIFICAÇÕES / TERMOS ENCERRAMENTOS LAVRADOS"));
    EXPECT_TRUE(pagina.contains("LAVRATURA CONTRIBUINTE ORDEM DE SERVIÇO")) << J(pagina);
    // The number in a diagnostic is the row's position in the list, 3, and not its code, 12. A
    // missing date is reported and leaves the year blank; it does not stop the list.
    EXPECT_EQ(J(previews.last().diagnostics),
              J(QStringList{"linha 3: OS_INI sem data válida (''), ano impresso vazio",
                           "linha 3: OS_FIM sem data válida (''), ano impresso vazio"}));
    EXPECT_FALSE(testsupport::RenderFirstPage(pdf, "recibo_autos_lavrados").isEmpty());
}

TEST_F(ReceiptList, HeaderNamesTheUserAndTheOfficeAndPagesCarryTheRunningTotal) {
    // 40 rows of 10,00: a landscape page holds 34 (190 mm of body less the
    // 35 mm header, the 4 mm column header and the 13 mm footer, at 4 mm a
    // row), so page 1 closes with 340,00 and page 2 with the grand total.
    for (int i = 1; i <= 40; ++i)
        Sql(QStringLiteral("INSERT INTO LAVRADOS VALUES (%1, '2022-03-10', 'AI', '%1/2022', 'ALFA', '1', '2', "
                           "'ARACAJU', 'SE', 'OS', '2021-12-01', '2019-01-01', '2020-12-31', 10.00)")
                .arg(i));
    fb::Query q(db);
    q.setSql("SELECT * FROM LAVRADOS ORDER BY CODIGO");
    q.Open();
    ImprimeRelatAiNfLavrados(&q);
    const auto paginas = UltimoPdf();
    // With 138 mm left for rows, 138 / 4 = 34.5, so 34 whole rows fit and the other 6 go to the
    // second page. This must be an assertion because both pages are indexed below.
    ASSERT_EQ(paginas.size(), 2);
    for (int p = 0; p < 2; ++p) {
        const QStringList& pg = paginas[p];
        // The heading is repeated on each page. The user's registration, name, role and the issue
        // date stand on the right, level with the first four office lines, and so are read back as
        // part of them.
        EXPECT_EQ(pg.mid(0, 5).join('|'), QStringList({"GOVERNO DO ESTADO 31337", "SECRETARIA DE ESTADO DA FAZENDA ANA AUDITORA",
                                                       "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA AUDITORA FISCAL",
                                                       "DIRETORIA DE FISCALIZAÇÃO emitido em " + Rotinasgerais::DataAtualTexto(),
                                                       "INSPETORIA DE ANTECIPAÇÃO"})
                                               .join('|'));
    }
    // The last line of a page is the one for date, name and signature, so the total is in the line
    // before it. It is a running sum, not a page sum: page 2 shows 400,00 although its own 6 rows
    // come to 60,00.
    EXPECT_EQ(paginas[0].value(paginas[0].size() - 2),
              "Página 1 Recebí os autos, notificações fiscais e termos de encerramentos constantes da relação acima. 340,00");
    EXPECT_TRUE(paginas[0].contains("34 34 10/03/2022 AI 34/2022 ALFA 1 2 ARACAJU SE OS 01/12/2021 2019 a 2020 10,00"));
    EXPECT_EQ(paginas[1].value(paginas[1].size() - 2),
              "Página 2 Recebí os autos, notificações fiscais e termos de encerramentos constantes da relação acima. 400,00");
    EXPECT_TRUE(paginas[1].contains("40 40 10/03/2022 AI 40/2022 ALFA 1 2 ARACAJU SE OS 01/12/2021 2019 a 2020 10,00"));
}

TEST_F(ReceiptList, ADatasetWithoutTheEndOfTheServiceOrderStopsBeforeThePreview) {
    Sql("INSERT INTO LAVRADOS VALUES (10, '2022-03-10', 'AI', '123/2022', 'ALFA LTDA', '11222333000181', "
        "'271111111', 'ARACAJU', 'SE', 'OS-1', '2021-12-01', '2019-01-01', '2020-12-31', 1000.00)");
    fb::Query q(db);
    // Three columns are left, OS_INI among them but not OS_FIM. The error must reach the caller as
    // an exception, and the count below shows that no half-made list was previewed.
    q.setSql("SELECT CODIGO, OS_INI, TOT_PRINCIPAL FROM LAVRADOS");
    q.Open();
    EXPECT_THROW(ImprimeRelatAiNfLavrados(&q), std::exception);
    EXPECT_EQ(previews.count(), 0);
}

// --------------------------------------------------------- intimation letter

TEST_F(CaseDocuments, IntimationLetterAsksForTheModelAndNamesTheDocumentKind) {
    // The paragraph is put together from an opening that depends on the model, this middle part
    // with the taxpayer, a word for the kind and a fixed ending. Blanks are single here because
    // the text read back from the PDF shows the double blank of the opening as one.
    const QString resto =
        "ALFA COMERCIO LTDA, CNPJ 11222333000181, estabelecida à RUA DAS FLORES, 10, CENTRO, ARACAJU, SE, venho "
        "solicitar que se digne obter a ciencia do ";
    const QString fim = ", no presente processo, por intimação desta inspetoria, via Aviso de Recebimento dos "
                        "Correios ou outra forma que parecer adequado a V.Sa.";
    const QString modelo1 = "Tendo em vista não ter encontrado, em reiteradas tentativas, o responsável pela empresa ";
    const QString modelo2 = "Tendo em vista o confinamento social para combate do coronavirus, considerando os riscos "
                            "da intimação pessoal, em relação ao contribuinte ";
    struct Caso {
        bool modelo1;
        int tipo;
        QString referencia;
        QString corpo;
    };
    // Model and kind are varied apart: the two kind 2 rows differ only in the opening, and the
    // three rows with model 1 only in the heading and the kind word.
    const Caso casos[] = {
        {true, 2, "REF.: Intimação - AUTO DE INFRAÇÃO 123/2021", modelo1 + resto + "autuado" + fim},
        {false, 2, "REF.: Intimação - AUTO DE INFRAÇÃO 123/2021", modelo2 + resto + "autuado" + fim},
        {true, 1, "REF.: Intimação - NOTIFICAÇÃO FISCAL 123/2021", modelo1 + resto + "noficado" + fim},
        // A closing term has no kind word: "do" is followed by a blank and the comma.
        {true, 3, "REF.: Intimação - TERMO DE ENCERRAMENTO 123/2021", modelo1 + resto + fim},
    };
    for (const Caso& c : casos) {
        // Questions pile up over the loop, so without this the second round would find "modelo 1?"
        // twice and fail.
        dialogos.clear();
        // The answer has to be in place before the facade is called, since the question is asked
        // during that call. True picks the text about repeated attempts, false the one about
        // social distancing.
        dialogos.answerQuestion(c.modelo1);
        ImprimeCartaIntimacao(Auto(c.tipo, "123/2021", "05/03/2021"));
        EXPECT_EQ(J(dialogos.questions()), "modelo 1?");
        const QString pdf = previews.pdfs().last();
        EXPECT_EQ(testsupport::PdfPageCount(pdf), 1);
        EXPECT_EQ(testsupport::PdfPageSize(pdf), "595 x 842 pts");
        const QStringList linhas = UltimoPdf().value(0);
        // Two heading lines and six closing lines are fixed, so 8 is the least a page can have.
        // Below that n - 8 would be negative, and mid() would then take everything to the end
        // instead of nothing.
        ASSERT_GE(linhas.size(), 8) << linhas.join('\n').toStdString();
        EXPECT_EQ(linhas[0], "ILMO. SR. INSPETOR FISCAL");
        EXPECT_EQ(linhas[1], c.referencia);
        const int n = int(linhas.size());
        // The paragraph wraps over several lines; joined again it is whole.
        EXPECT_EQ(linhas.mid(2, n - 8).join(' ').toStdString(), c.corpo.toStdString()) << c.tipo;
        // The date comes from the assessment, 05/03/2021, with the month written out, and the
        // place joins the office's CIDADE and UF with a hyphen. The signature is that of the
        // global user.
        EXPECT_EQ(J(linhas.mid(n - 6)), J(QStringList{"Nestes Termos", "Pede Deferimento", "CIDADE-QZ, 05 de marco de 2021",
                                                  "_____________________________________________________",
                                                  "ANA AUDITORA", "AUDITORA FISCAL, cadastro 31337"}));
    }
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), "carta_intimacao").isEmpty());
}

// Looks at the window's text and not at the PDF, because leading blanks, double blanks and empty
// lines do not survive reading the page back.
TEST_F(CaseDocuments, IntimationLetterKeepsTheFourBlanksOfItsOpening) {
    dialogos.answerYes();
    ImprimeCartaIntimacao(Auto(2, "1/2021", "05/03/2021"));
    // The facade is expected to have created the window and left it in the global pointer, which
    // is used right below.
    ASSERT_NE(FrRelatorios2, nullptr);
    EXPECT_TRUE(FrRelatorios2->TextoCarta.value(0).startsWith(
        "    Tendo em vista não ter encontrado, em reiteradas tentativas,  o responsável pela empresa ALFA"));
    // The whole paragraph is one element, wrapped only when printed, so the closing starts at
    // index 1. The text ends with two empty lines; the signature rule, name and role seen in the
    // PDF are not part of it.
    EXPECT_EQ(J(FrRelatorios2->TextoCarta.mid(1)), J(QStringList{"", "", "Nestes Termos", "Pede Deferimento", "", "",
                                                             "CIDADE-QZ, 05 de marco de 2021", "", ""}));
}

// ----------------------------------------------------- start-of-audit term

TEST_F(CaseDocuments, StartOfAuditTermPrintsTheStandardOrTheOwnTextBetweenItsBoxes) {
    TParTermoIniFiscaliz termo;
    termo.DataTermo = "05/03/2021";
    termo.NumeroOs = "77/2021";
    // A name other than the global user's, so the page shows that the signature comes from the
    // parameter. The value printed under "Cadastro" is likewise CodigoUsuario, 0077, and not
    // 31337.
    termo.NomeUsuario = "BRUNO FISCAL";
    termo.FuncaoUsuario = "AUDITOR FISCAL";
    termo.CodigoUsuario = "0077";
    termo.NomeContrib = "ALFA COMERCIO LTDA";
    termo.EnderecoContrib = "RUA DAS FLORES, 10, CENTRO";
    termo.InscricaoContrib = "271234567";
    termo.CnpjContrib = "11222333000181";
    struct Caso {
        bool ok;
        QString proprio;
        QStringList corpo;
    };
    // Three cases: confirmed with no own text prints the standard sentence, confirmed with an own
    // text prints that in its place, and not confirmed leaves the body empty. The page is still
    // produced in the last case, with both boxes filled.
    const Caso casos[] = {
        {true, "", {"AOS 05 de marco de 2021, atendendo à Ordem de Serviço número 77/2021 iniciamos a fiscalização do "
                    "contribuinte acima, coletando exclusivamente as informações eletrônicas da mesma junto aos "
                    "Sistemas Sefaz."}},
        // An own text prints unchanged, line breaks included.
        {true, "Primeira linha do termo.\nSegunda linha.", {"Primeira linha do termo.", "Segunda linha."}},
        {false, "", {}},
    };
    for (const Caso& c : casos) {
        termo.ok = c.ok;
        termo.TextoLivre = c.proprio;
        ImprimeTermoInicio(termo);
        // Each round adds a document, so the newest one belongs to the current case.
        const QString pdf = previews.pdfs().last();
        EXPECT_EQ(testsupport::PdfPageCount(pdf), 1);
        const QStringList linhas = UltimoPdf().value(0);
        const QStringList cabeca = kAdministracao + QStringList{"TERMO DE INÍCIO DE FISCALIZAÇÃO", "DADOS DO CONTRIBUINTE",
                                                                "NOME", "ALFA COMERCIO LTDA", "ENDEREÇO",
                                                                "RUA DAS FLORES, 10, CENTRO", "CNPJ INSCRIÇÃO ESTADUAL",
                                                                "11222333000181 271234567"};
        const QStringList pe = {"PREPOSTO FISCAL", "Nome:", "BRUNO FISCAL", "Cargo Cadastro",
                                "AUDITOR FISCAL 0077", "Assinatura"};
        // The head has 5 + 8 = 13 lines and the foot 6, so a page needs at least 19. This keeps
        // the length of the middle part worked out below from going negative.
        ASSERT_GE(linhas.size(), cabeca.size() + pe.size()) << linhas.join('\n').toStdString();
        EXPECT_EQ(J(linhas.mid(0, cabeca.size())), J(cabeca));
        EXPECT_EQ(J(linhas.mid(linhas.size() - pe.size())), J(pe));
        // The body is whatever lies between the two fixed boxes, so a stray line anywhere on the
        // page ends up here and fails the comparison.
        const QStringList corpo = linhas.mid(cabeca.size(), linhas.size() - cabeca.size() - pe.size());
        // A single expected element is a wrapped paragraph, so the printed lines are joined before
        // comparing. The own text has two elements and is compared line by line, because joining
        // would hide a lost line break.
        EXPECT_EQ(J(c.corpo.size() == 1 ? QStringList{corpo.join(' ')} : corpo), J(c.corpo)) << c.proprio.toStdString();
    }
    // The first document is the one with the standard text.
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs()[0], "termo_inicio").isEmpty());
}

}  // namespace

// ------------------------------------------------- dividers and single sheets

namespace divisorias {

// Annex lines of the partial kind, exactly as printed, codes 41 to 47. They are compared as part
// of a whole page, so the order counts and the spelling must stay as the program prints it.
const QStringList kAnexosParcial = {"ANEXOS DESTA DIVISÃO:",
                                    "(41) ANTECIPAÇÃO PARCIAL - Resumo Mensal",
                                    "(42) ANTECIPAÇÃO PARCIAL - Calculos por Ítem",
                                    "(43) ANTECIPAÇÃO PARCIAL - Totais Por Nota",
                                    "(44) ANTECIPAÇÃO PARCIAL - Daes Pagos e Acatados",
                                    "(45) ANTECIPAÇÃO PARCIAL - Autos e Notificações Já Lavrados",
                                    "(46) ANTECIPAÇÃO PARCIAL - Denuncias Expontânes Já Apresentadas",
                                    "(47) ANTECIPAÇÃO PARCIAL - Valores Outros Abatimentos"};
// Annex lines of the total kind, codes 31 to 39, used by both the case divider and the bundle
// divider.
const QStringList kAnexosTotal = {"ANEXOS DESTA DIVISÃO:",
                                  "(31) ANTECIPAÇÃO TOTAL - Resumo Mensal",
                                  "(32) ANTECIPAÇÃO TOTAL - Calculos por Ítens",
                                  "(33) ANTECIPAÇÃO TOTAL - Totais Por Nota",
                                  "(34) ANTECIPAÇÃO TOTAL - Daes Pagos e Acatados",
                                  "(35) ANTECIPAÇÃO TOTAL - Retidos ou Pagos Na Origem",
                                  "(36) ANTECIPAÇÃO TOTAL - Autos e Notificações Já Lavrados",
                                  "(37) ANTECIPAÇÃO TOTAL - Denuncias Expontânes Já Apresentadas",
                                  "(38) ANTECIPAÇÃO TOTAL - MVAs Aplicadas nos Cálculos",
                                  "(39) ANTECIPAÇÃO TOTAL - Valores Outros Abatimentos"};
// The combined kind has one annex of its own and then names the two other dividers instead of
// repeating their annexes.
const QStringList kAnexosAmbas = {
    "ANEXOS DESTA DIVISÃO:",
    "(21) ANTECIPAÇÃO AMBAS - Relatório Notas Oriundas de outras UFs e seus componentes",
    "2 - DIVISÓRIA Antecipação Total e Seus Componentes", "3 - DIVISÓRIA Antecipação Parcial e Seus Componentes"};

}  // namespace divisorias

TEST_F(CaseDocuments, AnticipationDividerListsTheAnnexesOfItsKindOnThePageItsCodeAsks) {
    // Called ahead of the facade in both tests that expect annex lines on the page.
    MontaCatalogoRelatorios();
    struct Caso {
        int tipo;
        int orientacao;
        QStringList anexos;
        const char* tamanho;
    };
    // Kind 2 and any other kind but 1 and 3 list the partial annexes; code 2
    // is landscape, 1 and 0 portrait, and each page follows its own code.
    const Caso casos[] = {{2, 2, divisorias::kAnexosParcial, "842 x 595 pts"},
                          {1, 1, divisorias::kAnexosTotal, "595 x 842 pts"},
                          {3, 2, divisorias::kAnexosAmbas, "842 x 595 pts"},
                          {7, 0, divisorias::kAnexosParcial, "595 x 842 pts"}};
    for (const Caso& c : casos) {
        TInfAnexoProcAntec anexo;
        // The title stays "ANTECIPAÇÃO PARCIAL" for each kind, which shows that the annex list
        // follows TipoAntecipacao and not the title.
        anexo.Titulo1 = "ANTECIPAÇÃO PARCIAL";
        anexo.Titulo2 = "EXERCÍCIO 2021";
        anexo.Orientacao = c.orientacao;
        anexo.TipoAntecipacao = c.tipo;
        anexo.AiNfTe = Auto(2, "123/2021", "05/03/2021");
        ImprimeDivisoriaAnexoAntec(anexo, 4);
        const QString pdf = previews.pdfs().last();
        EXPECT_EQ(testsupport::PdfPageCount(pdf), 1) << c.tipo;
        EXPECT_EQ(testsupport::PdfPageSize(pdf), c.tamanho) << c.tipo;
        // The two titles stand at the top and again at the bottom of the page, with the process
        // data and the annexes between them. The whole page is compared, so nothing else may be
        // printed.
        const QStringList esperado =
            QStringList{"ANTECIPAÇÃO PARCIAL", "EXERCÍCIO 2021", "DADOS DO PROCESSO", "AUTO DE INFRAÇÃO 123/2021 de 05/03/2021",
                        "NOME: ALFA COMERCIO LTDA", "CNPJ: 11222333000181 / INSCRIÇÃO ESTADUAL: 271234567"} +
            c.anexos + QStringList{"ANTECIPAÇÃO PARCIAL", "EXERCÍCIO 2021"};
        EXPECT_EQ(J(UltimoPdf().value(0)), J(esperado)) << c.tipo;
        EXPECT_TRUE(previews.last().diagnostics.isEmpty()) << J(previews.last().diagnostics);
        // One picture is enough, and the name is the same for each case, so it is drawn just for
        // the first.
        if (c.tipo == 2) EXPECT_FALSE(testsupport::RenderFirstPage(pdf, "divisoria_anexo_antec").isEmpty());
    }
}

// Same layout as the case divider, but the data comes from an establishment and there is no
// assessment. The line with kind, number and date is therefore absent, and NOME follows directly
// after DADOS DO PROCESSO.
TEST_F(CaseDocuments, BundleDividerNamesTheEstablishmentAndHasNoProcessLine) {
    MontaCatalogoRelatorios();
    TInfDivAnexoRels d;
    d.Titulo = "ANTECIPAÇÃO TOTAL";
    d.Exercicio = "EXERCÍCIO 2020";
    d.Orientacao = 1;
    d.TipoDivis = 1;
    d.Estab.Empresa.nome = "MERCADO SÃO JOÃO LTDA";
    d.Estab.CNPJ = "12345678000190";
    d.Estab.INSCRICAOESTADUAL = "271234567";
    ImprimeDivisoriaAnexo(d);
    EXPECT_EQ(J(UltimoPdf().value(0)),
              J(QStringList{"ANTECIPAÇÃO TOTAL", "EXERCÍCIO 2020", "DADOS DO PROCESSO", "NOME: MERCADO SÃO JOÃO LTDA",
                            "CNPJ: 12345678000190 / INSCRIÇÃO ESTADUAL: 271234567"} +
                divisorias::kAnexosTotal + QStringList{"ANTECIPAÇÃO TOTAL", "EXERCÍCIO 2020"}));
}

TEST_F(CaseDocuments, CaseFileDividerPrintsTheProcessTheTaxpayerAndTheDividerTexts) {
    TInfCadDivisoriaAnexos d;
    d.TITULO = "ANEXO II";
    d.DESCRICAO = "DEMONSTRATIVOS DO CÁLCULO";
    // Landscape first, then portrait, through the same facade: the second call must set its page
    // anew and not keep that of the first. The text is expected to be the same on both.
    for (int tipoPagina : {2, 1}) {
        d.TIPO_PAGINA = tipoPagina;
        ImprimeDivisoriaAnexosProcesso(Auto(1, "55/2021", "05/03/2021"), d);
        const QString pdf = previews.pdfs().last();
        EXPECT_EQ(testsupport::PdfPageSize(pdf), tipoPagina == 2 ? "842 x 595 pts" : "595 x 842 pts");
        EXPECT_EQ(J(UltimoPdf().value(0)),
                  J({"NOTIFICAÇÃO FISCAL 55/2021", "NOME: ALFA COMERCIO LTDA", "CNPJ: 11222333000181",
                     "INSCRIÇÃO: 271234567", "DIVISÓRIA DE ANEXOS DO PROCESSO", "ANEXO II", "DEMONSTRATIVOS DO CÁLCULO"}));
    }
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), "divisoria_anexos_processo").isEmpty());
}

TEST_F(CaseDocuments, TaxpayersCopyAndSingleCopyListTheDocumentsAndTheLastTaxpayer) {
    ImprimeViaContribuinte(Auto(2, "123/2021", "05/03/2021"));
    // Letter paper, 8.5 x 11 inches at 72 points an inch, unlike the A4 pages of the dividers.
    EXPECT_EQ(testsupport::PdfPageSize(previews.pdfs().last()), "612 x 792 pts");
    EXPECT_EQ(J(UltimoPdf().value(0)),
              J({"VIA DO CONTRIBUINTE", "AUTO DE INFRAÇÃO 123/2021, Lavrado em 05/03/2021", "ALFA COMERCIO LTDA",
                 "Inscrição Estadual 271234567", "CNPJ 11222333000181"}));

    // The third document gets another taxpayer so that the page can show which one is used. The
    // sheet lists all three documents but names BETA ME alone, since a line with ALFA would break
    // the comparison of the whole page.
    TInfCadAiNfTe terceiro = Auto(3, "9/2021", "07/03/2021");
    terceiro.AcaoFiscal.Contrib.NOME = "BETA ME";
    terceiro.AcaoFiscal.Contrib.CNPJ = "22333444000172";
    terceiro.AcaoFiscal.Contrib.INSCRICAO = 272222222;
    ImprimeCopiaUnicaAutos({Auto(2, "123/2021", "05/03/2021"), Auto(1, "55/2021", "06/03/2021"), terceiro});
    EXPECT_EQ(J(UltimoPdf().value(0)),
              J({"VIA DO CONTRIBUINTE", "COPIA ÚNICA PARA", "PROCESSOS", "AUTO DE INFRAÇÃO 123/2021, Lavrado em 05/03/2021",
                 "NOTIFICAÇÃO FISCAL 55/2021, Lavrado em 06/03/2021", "TERMO DE ENCERRAMENTO 9/2021, Lavrado em 07/03/2021",
                 "BETA ME", "Inscrição Estadual 272222222", "CNPJ 22333444000172"}));
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), "copia_unica").isEmpty());

    // An empty list is refused: a message and no page with an empty taxpayer.
    const int antes = previews.count();
    ImprimeCopiaUnicaAutos({});
    EXPECT_EQ(previews.count(), antes);
    // The dialogs were not cleared in this test, so a single message also shows that the two
    // earlier prints raised none.
    EXPECT_EQ(J(dialogos.messages()), "NENHUM AUTO, NOTIFICAÇÃO OU TERMO NA LISTA: NADA A IMPRIMIR NA CÓPIA ÚNICA");
}

TEST_F(CaseDocuments, FreeTextOfThreePagesComesOutWholeAndInOrder) {
    QStringList linhas;
    // The number is padded to three digits, "Linha 001" to "Linha 130", so each line is unique and
    // a gap or swap at a page break can be seen in the failure text.
    for (int i = 1; i <= 130; ++i) linhas << QStringLiteral("Linha %1 do texto livre.").arg(i, 3, 10, QChar('0'));
    ImprimeTextoLivre(linhas);
    const QString pdf = previews.pdfs().last();
    // Letter paper, 12 pt lines of about 5 mm: 259 mm of text hold some 50
    // lines, so 130 lines take three pages.
    EXPECT_EQ(testsupport::PdfPageCount(pdf), 3);
    EXPECT_EQ(testsupport::PdfPageSize(pdf), "612 x 792 pts");
    QStringList todas;
    // The pages are put end to end and must equal the input, so no line may be lost or printed
    // twice at a break, and the pages may carry no heading or footer text.
    for (const QStringList& p : UltimoPdf()) todas << p;
    EXPECT_EQ(J(todas), J(linhas));
}

// ------------------------------------------------- lists from a dataset

class DatasetLists : public ReceiptList {
protected:
    void SetUp() override {
        ReceiptList::SetUp();
        // Saved after the base SetUp and before the first change, and put back first in TearDown,
        // so the globals are restored in the reverse order.
        servicoAntes = servico;
        servico.Empresa.nome = "MERCADO SÃO JOÃO LTDA";
        servico.Estab.CNPJ = "12345678000190";
        servico.Estab.INSCRICAOESTADUAL = "271234567";
        servico.Estab.LOGRADOURO = "RUA A";
        servico.Estab.NUMERO = "10";
        servico.Estab.MUNICIPIO = "ARACAJU";
        servico.Estab.UF = "SE";
        // Needs no copy of its own, since the base fixture restores OrgaoAtual as a whole. The
        // card sales list prints this short name where the other lists print QUZ.
        OrgaoAtual.QUZ_ABREV = "DIR. FISCALIZAÇÃO";
    }
    void TearDown() override {
        servico = servicoAntes;
        ReceiptList::TearDown();
    }
    TInfServico servicoAntes;
};

TEST_F(DatasetLists, CardSalesCloseEachYearWithItsOwnTotalsAndLeaveThePercentagesOut) {
    Sql("CREATE TABLE BAT (ANO INTEGER, MES INTEGER, VLR_SEM_SUBST NUMERIC(15,2), VLR_COM_SUBST NUMERIC(15,2), "
        "TOTAL_VLR NUMERIC(15,2), TOTAL_TEF NUMERIC(15,2), DIFERENCA NUMERIC(15,2), PERC_SEM_SUBST NUMERIC(9,2), "
        "PERC_COM_SUBST NUMERIC(9,2), DIF_SEM_SUBST NUMERIC(15,2), DIF_COM_SUBST NUMERIC(15,2))");
    // The totals of 2019 come from this row and the next: 600 + 300 = 900, 400 + 700 = 1.100, and
    // for the difference 500 - 200 = 300. A NULL split difference prints blank and adds nothing,
    // so those totals stay at 300 and 200.
    Sql("INSERT INTO BAT VALUES (2019, 1, 600, 400, 1000, 1500, 500, 60, 40, 300, 200)");
    // Card sales under the declared total: no split differences.
    Sql("INSERT INTO BAT VALUES (2019, 2, 300, 700, 1000, 800, -200, 30, 70, NULL, NULL)");
    // A second year, so that the sums must start again: its totals equal this single row and
    // include nothing of 2019.
    Sql("INSERT INTO BAT VALUES (2020, 1, 1000, 0, 1000, 1100, 100, 100, 0, 100, 0)");
    fb::Query q(db);
    q.setSql("SELECT * FROM BAT ORDER BY ANO, MES");
    q.Open();
    ImprimeBatTefSn(&q);
    const QString pdf = previews.pdfs().last();
    EXPECT_EQ(testsupport::PdfPageSize(pdf), "842 x 595 pts");
    const QStringList linhas = UltimoPdf().value(0);
    // A total line has seven figures under nine value columns, because the two percentages are not
    // summed. The first 12 lines are the heading and the last is the signature; the empty list
    // below relies on those positions.
    const QStringList esperado = {
        "GOVERNO DO ESTADO",
        "SECRETARIA DE ESTADO DA FAZENDA",
        "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA",
        "DIR. FISCALIZAÇÃO",
        "INSPETORIA DE ANTECIPAÇÃO",
        "NOME: MERCADO SÃO JOÃO LTDA",
        "INSC.EST.: 271234567 CNPJ: 12.345.678/0001-90",
        "END.: RUA A, 10, ARACAJU - SE",
        "Página 1",
        "Relatório de Batimento TEF x Simples Nacional no Ano",
        "PERCENTUAIS (%) VALORES DIFERENÇAS",
        "ANO MÊS VLR_SEM_SUBST VLR_COM_SUBST TOTAL_VLR TOTAL_TEF DIFERENÇA SEM_SUBST COM_SUBST SEM_SUBST COM_SUBST",
        "2019 1 600,00 400,00 1.000,00 1.500,00 500,00 60,00 40,00 300,00 200,00",
        "2019 2 300,00 700,00 1.000,00 800,00 -200,00 30,00 70,00",
        "TOTAIS 900,00 1.100,00 2.000,00 2.300,00 300,00 300,00 200,00",
        "2020 1 1.000,00 0,00 1.000,00 1.100,00 100,00 100,00 0,00 100,00 0,00",
        "TOTAIS 1.000,00 0,00 1.000,00 1.100,00 100,00 100,00 0,00",
        "ANA AUDITORA, AUDITORA FISCAL, cadastro 31337"};
    EXPECT_EQ(J(linhas), J(esperado));
    EXPECT_TRUE(previews.last().diagnostics.isEmpty()) << J(previews.last().diagnostics);
    EXPECT_FALSE(testsupport::RenderFirstPage(pdf, "batimento_tef_simples").isEmpty());

    // The query is closed before its statement is replaced and then opened again, now with no
    // rows.
    q.Close();
    q.setSql("SELECT * FROM BAT WHERE ANO = 1900");
    q.Open();
    ImprimeBatTefSn(&q);
    const QStringList vazio = UltimoPdf().value(0);
    EXPECT_EQ(J(vazio), J(esperado.mid(0, 12) + esperado.mid(17)));
}

TEST_F(DatasetLists, ServiceOrderListsNameTheUserAndCountTheRowsPrinted) {
    Sql("CREATE TABLE OS (DATA DATE, OS2_DATA DATE, NUMERO VARCHAR(10), PERIODO_INI INTEGER, PERIODO_FIM INTEGER, "
        "OS2_CAMPO1 VARCHAR(5), OS_CAMPO1 VARCHAR(5), OS_CAMPO2 VARCHAR(5), CODIGOIMP INTEGER, NOME VARCHAR(30), "
        "CNPJ VARCHAR(14), INSCRICAO VARCHAR(9), OS VARCHAR(10))");
    Sql("INSERT INTO OS VALUES ('2021-03-01', '2021-03-05', '500/2021', 2019, 2020, 'A', 'B', 'C', 7, "
        "'ALFA LTDA', '11222333000181', '271111111', '500/2021')");
    // The row with NULLs: the second date and the three short fields print as nothing, so the
    // values after them move up in the text read back.
    Sql("INSERT INTO OS VALUES ('2021-04-01', NULL, '501/2021', 2018, 2018, NULL, NULL, NULL, 7, "
        "'BETA ME', '22333444000172', '272222222', '501/2021')");
    fb::Query q(db);
    q.setSql("SELECT * FROM OS ORDER BY NUMERO");
    q.Open();
    const QString pasta = "Dir. da Aplicação: (" + programa.path() + ")";
    const QString emitido = "Emitido em " + Rotinasgerais::DataAtualTexto();
    struct Caso {
        // The facade under test is held as a function pointer, so both lists run through the same
        // checks.
        void (*imprime)(fb::Query*);
        const char* tamanho;
        QStringList linhas;
    };
    const Caso casos[] = {
        {ImprimeRelatOrdensServico, "612 x 792 pts",
         {"ORDENS DE SERVIÇOS (todas)", pasta, emitido + " EXERCÍCIOS Página 1",
          "DATA DATA OS 2 NÚMERO INICIAL FINAL CPO 1 CPO2 OS 2 CPO1 COD.IMPORT",
          "01/03/2021 05/03/2021 500/2021 2019 2020 A B C 7", "01/04/2021 501/2021 2018 2018 7",
          "Quantidade de registros: 2"}},
        {ImprimeRelatOsContribuintes, "842 x 595 pts",
         {"EMPRESAS DAS ORDENS DE SERVIÇOS (todas)", pasta, emitido + " Página 1",
          "NOME DO CONTRIBUINTE CNPJ INSCRIÇÃO NUMERO OS DATA DATA 2 EXERC. INI. EXERC. FIM IMP. OS",
          "ALFA LTDA 11222333000181 271111111 500/2021 01/03/2021 05/03/2021 2019 2020 7",
          "BETA ME 22333444000172 272222222 501/2021 01/04/2021 2018 2018 7", "Quantidade de registros: 2"}},
    };
    for (const Caso& c : casos) {
        // The same open query goes to both facades without being reopened. The second list still
        // has to show both rows, so a facade must start from the first row wherever the cursor was
        // left.
        c.imprime(&q);
        EXPECT_EQ(testsupport::PdfPageSize(previews.pdfs().last()), c.tamanho);
        const QStringList pagina = UltimoPdf().value(0);
        EXPECT_EQ(J(pagina.mid(0, 5)),
                  J({"GOVERNO DO ESTADO 31337", "SECRETARIA DE ESTADO DA FAZENDA ANA AUDITORA",
                     "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA AUDITORA FISCAL", "DIRETORIA DE FISCALIZAÇÃO",
                     "INSPETORIA DE ANTECIPAÇÃO"}));
        // The program's folder as far as its line holds it: a long one is
        // cut at the page's edge.
        QStringList linhas = pagina.mid(5);
        ASSERT_GT(linhas.size(), 1);
        // The printed folder must be a beginning of the real line and at least 80 characters long,
        // or complete if the line is shorter. With a line of 120 characters, a print of the first
        // 95 passes and one of the first 60 fails.
        EXPECT_TRUE(pasta.startsWith(linhas[1]) && linhas[1].size() >= std::min<qsizetype>(pasta.size(), 80))
            << linhas[1].toStdString();
        // Once checked, the possibly cut line is replaced by the full one, so the rest of the page
        // can be compared exactly whatever the length of the folder's path.
        linhas[1] = pasta;
        EXPECT_EQ(J(linhas), J(c.linhas));
    }
    q.Close();
    q.setSql("SELECT * FROM OS WHERE NUMERO = 'NENHUMA'");
    q.Open();
    ImprimeRelatOrdensServico(&q);
    // An empty result still prints a page, closed by a count of 0.
    EXPECT_EQ(UltimoPdf().value(0).last(), "Quantidade de registros: 0");
}

// ------------------------------------------------------------ process cover

TEST_F(CaseDocuments, ProcessCoverNamesTheTaxpayerAndTheSubjectOfItsKind) {
    struct Caso {
        int tipo;
        bool comContribuinte;
        QStringList contribuinte;
        QString assunto;
    };
    // Kind 0 shows that an unknown kind prints a fixed text in the subject and does not stop the
    // cover. In the last row the taxpayer has just one line, since an empty name leaves no text to
    // read back.
    const Caso casos[] = {
        {2, true, {"ALFA COMERCIO LTDA", "I.E.: 271234567 CNPJ: 11222333000181"}, "AUTO DE INFRAÇÃO 123/2021"},
        {0, true, {"ALFA COMERCIO LTDA", "I.E.: 271234567 CNPJ: 11222333000181"}, "TIPO NÃO PREVISTO 123/2021"},
        // A fiscal action without its taxpayer: empty name, I.E. 0, empty CNPJ.
        {3, false, {"I.E.: 0 CNPJ:"}, "TERMO DE ENCERRAMENTO 123/2021"},
    };
    for (const Caso& c : casos) {
        TInfCadAiNfTe a = Auto(c.tipo, "123/2021", "05/03/2021");
        // Resets the taxpayer to a newly built record while kind and number stay, so the subject
        // must not depend on the taxpayer.
        if (!c.comContribuinte) a.AcaoFiscal.Contrib = TInfCadContrib();
        ImprimeAiNfTe(a);
        const QString pdf = previews.pdfs().last();
        EXPECT_EQ(testsupport::PdfPageCount(pdf), 1);
        EXPECT_EQ(testsupport::PdfPageSize(pdf), "595 x 842 pts");
        const QStringList esperado =
            QStringList{"GOVERNO DO ESTADO", "ÓRGÃO / ENTIDADE DE ORIGEM", "SECRETARIA DE ESTADO DA FAZENDA", "UNIDADE",
                        "INSPETORIA DE ANTECIPAÇÃO", "AUTOR / INTERESSADO"} +
            c.contribuinte + QStringList{"ASSUNTO", c.assunto, "TRAMITAÇÃO", "Unidade Data Rubrica Unidade Data Rubrica"};
        EXPECT_EQ(J(UltimoPdf().value(0)), J(esperado)) << c.tipo;
    }
    // Draws the first case, the one with a known kind and a taxpayer.
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs()[0], "capa_processo").isEmpty());
}

// ---------------------------------------------------- process-cover tab

namespace midia {

// The whole disc cover for a closing term 9/2021 of 05/03/2021. Two tests use it, and the tab test
// also relies on it to show that the kept number prints and not the typed one.
const QStringList kCapa = {"CAPA DE MÍDIA (CD)", "NOME ALFA COMERCIO LTDA",
                           "ENDEREÇO RUA DAS FLORES, 10, CENTRO, ARACAJU - SE", "INSCRIÇÃO ESTADUAL: 271234567",
                           "CNPJ 11222333000181", "PROCESSO: TERMO DE ENCERRAMENTO 9/2021", "de 05 de marco de 2021"};

// Builds the whole joining term around the given body lines, so a test states only the text that
// varies. The place line has the city alone, without the state that the intimation letter adds.
QStringList Juntada(const QStringList& corpo) {
    return kAdministracao + QStringList{"TERMO DE JUNTADA DE MÍDIA", "PROCESSO: TERMO DE ENCERRAMENTO 9/2021",
                                        "CONTRIBUINTE: ALFA COMERCIO LTDA", "INSC.EST.: 271234567",
                                        "CNPJ: 11222333000181"} +
           corpo + QStringList{"CIDADE, 05 de marco de 2021", "ANA AUDITORA", "AUDITORA FISCAL, cadastro 31337"};
}

}  // namespace midia

TEST_F(CaseDocuments, MediaDocumentsPrintTheCaseAndTheDefaultJoiningText) {
    const TInfCadAiNfTe termo = Auto(3, "9/2021", "05/03/2021");
    ImprimeCapaMidia(termo);
    EXPECT_EQ(J(UltimoPdf().value(0)), J(midia::kCapa));
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), "capa_midia").isEmpty());

    // The disc label: kind and number and the taxpayer above the centre,
    // CNPJ and I.E. and the date written out below it.
    ImprimeCapaMidia2(termo);
    // The title tells the label from the cover, which is printed from the same document by a
    // facade with nearly the same name.
    EXPECT_EQ(previews.last().title, "Etiqueta de mídia");
    EXPECT_EQ(J(UltimoPdf().value(0)), J({"TERMO DE ENCERRAMENTO 9/2021", "ALFA COMERCIO LTDA",
                                         "CNPJ 11222333000181 I.E. 271234567", "05 de marco de 2021"}));
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), "etiqueta_midia").isEmpty());

    // Before the tab was ever shown the joining term has the default text.
    ImprimeTermoJuntadaMidia(termo);
    // The default text is too long for one line, so it is expected as two, broken after
    // "presente". A change of font or margin would move the break and fail here.
    EXPECT_EQ(J(UltimoPdf().value(0)),
              J(midia::Juntada({"Neste ato faço a juntada da mídia anexa (CD), contendo todas as peças do presente",
                                "processo."})));
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), "termo_juntada_midia").isEmpty());
}

TEST_F(CaseDocuments, ProcessCoverTabChecksItsFieldsAndPrintsTheKeptDocument) {
    TFrRelatorios2& janela = JanelaRelatorios2();
    QStringList titulos;
    // Queued before the tab is shown, because MostraDadosCapaProcesso returns only after the tab
    // is closed. The lambda runs inside that call, once events are processed, and so may use the
    // local variables by reference. The window is its context object, so it is dropped if the
    // window is gone.
    QTimer::singleShot(0, &janela, [&] {
        // A closing term selects no kind: the kind check passes.
        EXPECT_EQ(janela.ComboTipo->currentIndex(), -1);
        EXPECT_EQ(janela.EditInteressado->text(), "ALFA COMERCIO LTDA");
        EXPECT_EQ(janela.EditInscricao->text(), "271234567");
        EXPECT_EQ(janela.EditProcesso->text(), "9/2021");
        const QString tela = QDir(testsupport::pagesForReview()).filePath("aba_capa_processo.png");
        EXPECT_TRUE(janela.grab().save(tela));
        // First of six clicks on print buttons. With no kind selected and a number filled in, both
        // checks pass and a disc cover is printed.
        janela.BitBtnMidia->click();
        // Index 0 counts as no choice made, unlike -1, so the next click brings up the message
        // about the kind and prints nothing.
        janela.ComboTipo->setCurrentIndex(0);
        janela.BitBtnCapa->click();
        // A valid kind with an empty number: the kind check now passes and the number check stops
        // the print.
        janela.ComboTipo->setCurrentIndex(1);
        janela.EditProcesso->clear();
        janela.BitBtnMidia->click();
        // Another number typed on the tab: the kept document's number prints.
        janela.EditProcesso->setText("999/2021");
        janela.BitBtnMidia->click();
        // Two paragraphs with an empty line between them. The PDF read back shows just the two
        // text lines, so the expected body has no empty element.
        janela.MemoJuntada->setPlainText("Juntada da mídia com os arquivos.\n\nSegue o CD.");
        janela.BitBtnJuntada->click();
        // The tab now shows kind index 1 and number 999/2021, yet the cover is expected to name
        // TERMO DE ENCERRAMENTO 9/2021: the fields are checked, but the document given at the
        // start is what prints.
        janela.BitBtnCapa->click();
        for (const auto& d : previews.documents()) titulos << d.title;
        // Closes the tab. Without this click the call below would not return and the test would
        // hang.
        janela.BitBtn1->click();
    });
    MostraDadosCapaProcesso(Auto(3, "9/2021", "05/03/2021"));
    EXPECT_FALSE(janela.isVisible());
    // Two of the six clicks were refused, one message each and in this order, which leaves the
    // four documents listed next.
    EXPECT_EQ(J(dialogos.messages()), J({"Escolha o tipo de processo", "informe o NÚMERO DO PROCESSO"}));
    EXPECT_EQ(J(titulos), J({"Capa de mídia", "Capa de mídia", "Termo de juntada de mídia", "Capa de processo"}));
    const auto& pdfs = previews.pdfs();
    // Must stop the test if it fails, because documents 1 to 3 are read by index. Document 1 is
    // the cover printed after 999/2021 was typed.
    ASSERT_EQ(pdfs.size(), 4);
    EXPECT_EQ(J(testsupport::PdfPages(pdfs[1]).value(0)), J(midia::kCapa));
    const QStringList editado = {"Juntada da mídia com os arquivos.", "Segue o CD."};
    EXPECT_EQ(J(testsupport::PdfPages(pdfs[2]).value(0)), J(midia::Juntada(editado)));
    EXPECT_TRUE(testsupport::PdfPages(pdfs[3]).value(0).contains("TERMO DE ENCERRAMENTO 9/2021"));

    // The window outlives the tab: a later joining term keeps the edited text.
    ImprimeTermoJuntadaMidia(Auto(3, "9/2021", "05/03/2021"));
    // This is the state TearDown has to remove: if the window were kept, the test of the default
    // joining text would depend on the order in which the tests run.
    EXPECT_EQ(J(UltimoPdf().value(0)), J(midia::Juntada(editado)));
}
