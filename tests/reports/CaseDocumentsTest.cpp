// Documents of the fiscal-action cases, reached through the facades of the
// second report window and read back from the PDF the recording preview
// writes: the receipt list of issued documents, the intimation letter and the
// start-of-audit term.

#include "TestSupport.h"

#include "app/Rotinasgerais.h"
#include "app/Triagemrelatorios2.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "records/TInfOrgao.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <string>

// Lists compared as text, one element a line, so a failure shows them.
static std::string J(const QStringList& l) { return l.join('\n').toStdString(); }

namespace {

class CaseDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        orgaoAntes = OrgaoAtual;
        usuarioAntes = UsuarioAtual;
        OrgaoAtual.QUZ = QStringLiteral("DIRETORIA DE FISCALIZAÇÃO");
        OrgaoAtual.MURZA = QStringLiteral("INSPETORIA DE ANTECIPAÇÃO");
        OrgaoAtual.TITULAR_FUNCAO = QStringLiteral("INSPETOR FISCAL");
        OrgaoAtual.CIDADE = QStringLiteral("CIDADE");
        OrgaoAtual.UF = QStringLiteral("QZ");
        UsuarioAtual.CODIGO = QStringLiteral("0042");
        UsuarioAtual.NOME = QStringLiteral("ANA AUDITORA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITORA FISCAL");
    }
    void TearDown() override {
        delete FrRelatorios2;
        FrRelatorios2 = nullptr;
        OrgaoAtual = orgaoAntes;
        UsuarioAtual = usuarioAntes;
    }
    QList<QStringList> UltimoPdf() const { return testsupport::PdfPages(previews.pdfs().last()); }

    // An assessment of the taxpayer ALFA COMERCIO LTDA.
    static TInfCadAiNfTe Auto(int tipo, const QString& numero, const QString& data) {
        TInfCadAiNfTe a;
        a.TIPO = tipo;
        a.NUMERO = numero;
        a.DATA_LAVRATURA = data;
        TInfCadContrib& c = a.AcaoFiscal.Contrib;
        c.NOME = QStringLiteral("ALFA COMERCIO LTDA");
        c.CNPJ = QStringLiteral("11222333000181");
        c.INSCRICAO = 271234567;
        c.END_LOGRAD_TIPO = QStringLiteral("RUA");
        c.END_LOGRAD_NOME = QStringLiteral("DAS FLORES");
        c.END_NUMERO = QStringLiteral("10");
        c.END_BAIRRO = QStringLiteral("CENTRO");
        c.END_MUNICIPIO = QStringLiteral("ARACAJU");
        c.END_UF = QStringLiteral("SE");
        return a;
    }

    testsupport::ProgramFolder programa;
    report::RecordingPreviews previews{programa.path()};
    report::PreviewsScope scope{previews};
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopoDialogos{dialogos};
    TInfOrgao orgaoAntes;
    TInfUsuario usuarioAntes;
};

const QStringList kAdministracao = {"GOVERNO DO ESTADO", "SECRETARIA DE ESTADO DA FAZENDA",
                                    "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA", "DIRETORIA DE FISCALIZAÇÃO",
                                    "INSPETORIA DE ANTECIPAÇÃO"};

// ------------------------------------------------------------ receipt list

class ReceiptList : public CaseDocuments {
protected:
    void SetUp() override {
        CaseDocuments::SetUp();
        fb::ConnectParams p;
        p.databaseName = programa.file(QStringLiteral("lavrados.fdb"));
        p.password = QStringLiteral("masterkey");
        db.setParams(p);
        db.Create();
        Sql("CREATE TABLE LAVRADOS (CODIGO INTEGER, DATA_LAVRATURA DATE, TIPO_LAVRATURA VARCHAR(2), "
            "NUMERO VARCHAR(10), NOME VARCHAR(40), CNPJ VARCHAR(14), INSCRICAO VARCHAR(9), "
            "END_MUNICIPIO VARCHAR(20), END_UF CHAR(2), OS_NUMERO VARCHAR(8), OS_DATA DATE, OS_INI DATE, "
            "OS_FIM DATE, TOT_PRINCIPAL NUMERIC(15,2))");
    }
    void TearDown() override {
        db.Close();
        CaseDocuments::TearDown();
    }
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
    q.setSql("SELECT * FROM LAVRADOS ORDER BY CODIGO");
    q.Open();
    ImprimeRelatAiNfLavrados(&q);
    ASSERT_EQ(previews.count(), 1);
    EXPECT_TRUE(dialogos.shown().isEmpty()) << "nothing modal while the list is generated";
    const QString pdf = previews.pdfs().last();
    EXPECT_EQ(testsupport::PdfPageCount(pdf), 1);
    EXPECT_EQ(testsupport::PdfPageSize(pdf), "842 x 595 pts");
    const QStringList pagina = UltimoPdf().value(0);
    const QStringList esperado = {
        "10 1 10/03/2022 AI 123/2022 ALFA LTDA 11222333000181 271111111 ARACAJU SE OS-1 01/12/2021 2019 a 2020 1.000,00",
        "11 2 11/04/2022 NF 7/2022 BETA ME 22333444000172 272222222 ESTANCIA SE OS-2 05/07/2022 2021 a 2022 250,50",
        "12 3 12/05/2022 TE 9/2022 GAMA SA 33444555000163 273333333 LAGARTO SE OS-3",
        "Página 1 Recebí os autos, notificações fiscais e termos de encerramentos constantes da relação acima. 1.250,50",
        "Data: Nome: assinatura"};
    ASSERT_GE(pagina.size(), esperado.size());
    EXPECT_EQ(J(pagina.mid(pagina.size() - esperado.size())), J(esperado)) << J(pagina);
    EXPECT_TRUE(pagina.contains("RELATÓRIO DE AUTOS / NOTIFICAÇÕES / TERMOS ENCERRAMENTOS LAVRADOS"));
    EXPECT_TRUE(pagina.contains("LAVRATURA CONTRIBUINTE ORDEM DE SERVIÇO")) << J(pagina);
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
    ASSERT_EQ(paginas.size(), 2);
    for (int p = 0; p < 2; ++p) {
        const QStringList& pg = paginas[p];
        EXPECT_EQ(pg.mid(0, 5).join('|'), QStringList({"GOVERNO DO ESTADO 0042", "SECRETARIA DE ESTADO DA FAZENDA ANA AUDITORA",
                                                       "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA AUDITORA FISCAL",
                                                       "DIRETORIA DE FISCALIZAÇÃO emitido em " + Rotinasgerais::DataAtualTexto(),
                                                       "INSPETORIA DE ANTECIPAÇÃO"})
                                               .join('|'));
    }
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
    q.setSql("SELECT CODIGO, OS_INI, TOT_PRINCIPAL FROM LAVRADOS");
    q.Open();
    EXPECT_THROW(ImprimeRelatAiNfLavrados(&q), std::exception);
    EXPECT_EQ(previews.count(), 0);
}

// --------------------------------------------------------- intimation letter

TEST_F(CaseDocuments, IntimationLetterAsksForTheModelAndNamesTheDocumentKind) {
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
    const Caso casos[] = {
        {true, 2, "REF.: Intimação - AUTO DE INFRAÇÃO 123/2021", modelo1 + resto + "autuado" + fim},
        {false, 2, "REF.: Intimação - AUTO DE INFRAÇÃO 123/2021", modelo2 + resto + "autuado" + fim},
        {true, 1, "REF.: Intimação - NOTIFICAÇÃO FISCAL 123/2021", modelo1 + resto + "noficado" + fim},
        // A closing term has no kind word: "do" is followed by a blank and the comma.
        {true, 3, "REF.: Intimação - TERMO DE ENCERRAMENTO 123/2021", modelo1 + resto + fim},
    };
    for (const Caso& c : casos) {
        dialogos.clear();
        dialogos.answerQuestion(c.modelo1);
        ImprimeCartaIntimacao(Auto(c.tipo, "123/2021", "05/03/2021"));
        EXPECT_EQ(J(dialogos.questions()), "modelo 1?");
        const QString pdf = previews.pdfs().last();
        EXPECT_EQ(testsupport::PdfPageCount(pdf), 1);
        EXPECT_EQ(testsupport::PdfPageSize(pdf), "595 x 842 pts");
        const QStringList linhas = UltimoPdf().value(0);
        ASSERT_GE(linhas.size(), 8) << linhas.join('\n').toStdString();
        EXPECT_EQ(linhas[0], "ILMO. SR. INSPETOR FISCAL");
        EXPECT_EQ(linhas[1], c.referencia);
        const int n = int(linhas.size());
        // The paragraph wraps over several lines; joined again it is whole.
        EXPECT_EQ(linhas.mid(2, n - 8).join(' ').toStdString(), c.corpo.toStdString()) << c.tipo;
        EXPECT_EQ(J(linhas.mid(n - 6)), J(QStringList{"Nestes Termos", "Pede Deferimento", "CIDADE-QZ, 05 de marco de 2021",
                                                  "_____________________________________________________",
                                                  "ANA AUDITORA", "AUDITORA FISCAL, cadastro 0042"}));
    }
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), "carta_intimacao").isEmpty());
}

TEST_F(CaseDocuments, IntimationLetterKeepsTheFourBlanksOfItsOpening) {
    dialogos.answerYes();
    ImprimeCartaIntimacao(Auto(2, "1/2021", "05/03/2021"));
    ASSERT_NE(FrRelatorios2, nullptr);
    EXPECT_TRUE(FrRelatorios2->TextoCarta.value(0).startsWith(
        "    Tendo em vista não ter encontrado, em reiteradas tentativas,  o responsável pela empresa ALFA"));
    EXPECT_EQ(J(FrRelatorios2->TextoCarta.mid(1)), J(QStringList{"", "", "Nestes Termos", "Pede Deferimento", "", "",
                                                             "CIDADE-QZ, 05 de marco de 2021", "", ""}));
}

// ----------------------------------------------------- start-of-audit term

TEST_F(CaseDocuments, StartOfAuditTermPrintsTheStandardOrTheOwnTextBetweenItsBoxes) {
    TParTermoIniFiscaliz termo;
    termo.DataTermo = "05/03/2021";
    termo.NumeroOs = "77/2021";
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
        const QString pdf = previews.pdfs().last();
        EXPECT_EQ(testsupport::PdfPageCount(pdf), 1);
        const QStringList linhas = UltimoPdf().value(0);
        const QStringList cabeca = kAdministracao + QStringList{"TERMO DE INÍCIO DE FISCALIZAÇÃO", "DADOS DO CONTRIBUINTE",
                                                                "NOME", "ALFA COMERCIO LTDA", "ENDEREÇO",
                                                                "RUA DAS FLORES, 10, CENTRO", "CNPJ INSCRIÇÃO ESTADUAL",
                                                                "11222333000181 271234567"};
        const QStringList pe = {"PREPOSTO FISCAL", "Nome:", "BRUNO FISCAL", "Cargo Cadastro",
                                "AUDITOR FISCAL 0077", "Assinatura"};
        ASSERT_GE(linhas.size(), cabeca.size() + pe.size()) << linhas.join('\n').toStdString();
        EXPECT_EQ(J(linhas.mid(0, cabeca.size())), J(cabeca));
        EXPECT_EQ(J(linhas.mid(linhas.size() - pe.size())), J(pe));
        const QStringList corpo = linhas.mid(cabeca.size(), linhas.size() - cabeca.size() - pe.size());
        EXPECT_EQ(J(c.corpo.size() == 1 ? QStringList{corpo.join(' ')} : corpo), J(c.corpo)) << c.proprio.toStdString();
    }
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs()[0], "termo_inicio").isEmpty());
}

}  // namespace
