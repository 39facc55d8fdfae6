// Reports that read the application database through the application query
// module: the page of an establishment without DTE and the statements of
// assessments and denunciations with the acting user's default signature.

#include "../registers/RegisterFixture.h"

#include "reports/Triagemrelatorios2.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "db/application/TListRelatorios.h"

#include <QDir>
#include <QImage>

namespace {

// One company and one establishment, tied by CODEMPRESA 10. Their names differ on purpose for the
// check: the page shows the company's BETA LTDA, so printing the establishment's BETA MATRIZ by
// mistake would fail. The row has no street number or district, which is why the expected address
// goes straight from the street to the municipality.
class DtePage : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) VALUES (10, 'BETA LTDA', 'BETA', 111)");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
            "END_MUNICIPIO, END_UF) VALUES (100, 10, 'BETA MATRIZ', 111, 11222333000181, 'RUA', 'DAS FLORES', "
            "'MACEIO', 'AL')");
    }
    void TearDown() override {
        // The report window is a global that a call may leave behind. Deleting a null pointer does
        // nothing, so this also holds when no window exists; the reset keeps the next test from
        // finding a dangling pointer. It goes before the base teardown, while the database is
        // still there.
        delete FrRelatorios2;
        FrRelatorios2 = nullptr;
        RegisterTest::TearDown();
    }
};

TEST_F(DtePage, NamesTheEstablishmentOfTheCnpjOrSaysItWasNotFound) {
    report::RecordingPreviews previews(programa->path());
    report::PreviewsScope escopo(previews);
    ImprimeDteNaoCadastrado("11222333000181");
    ASSERT_EQ(previews.count(), 1);
    const QString pdf = previews.pdfs().last();
    // 612 x 792 points is 8.5 x 11 inches upright; the statements further down expect the same
    // sheet turned sideways.
    EXPECT_EQ(testsupport::PdfPageSize(pdf), "612 x 792 pts");
    EXPECT_EQ(testsupport::PdfPages(pdf).value(0).join('\n').toStdString(),
              "DTE NÃO\nCADASTRADO\nNOME: BETA LTDA\nCNPJ: 11222333000181\nENDEREÇO: RUA, DAS FLORES, MACEIO - AL");
    EXPECT_FALSE(testsupport::RenderFirstPage(pdf, "dte_nao_cadastrado").isEmpty());

    // No establishment has this CNPJ: a message, and no page of empty lines.
    ImprimeDteNaoCadastrado("99888777000166");
    // The count is still 1 from the first call, so the unknown CNPJ opened no preview at all; the
    // text goes to the scripted dialogs instead.
    EXPECT_EQ(previews.count(), 1);
    EXPECT_EQ(dialogs.messages().join('\n').toStdString(), "ESTABELECIMENTO NÃO ENCONTRADO PARA O CNPJ 99888777000166");
}

class Statements : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        // The globals are copied before the first assignment below, since TearDown writes these
        // copies back. Moving an assignment above them would leak this test's user or taxpayer
        // into later tests.
        usuarioAntes = UsuarioAtual;
        servicoAntes = servico;
        UsuarioAtual.CODIGO = "1";
        UsuarioAtual.CADASTRO = "4455";  // printed as the auditor's registration
        // The blank at the end is deliberate: it tells apart the report that prints the name as
        // stored (36, "ZULMIRA , AUDITORA") from the three that trim it ("ZULMIRA, AUDITORA").
        UsuarioAtual.NOME = "ZULMIRA ";
        UsuarioAtual.FUNCAO = "AUDITORA";
        servico.Empresa.nome = "MERCADO SÃO JOÃO LTDA";
        servico.Estab.CNPJ = "12345678000190";
        servico.Estab.INSCRICAOESTADUAL = "271234567";
        MontaCatalogoRelatorios();
        // The user's default signature for the four statements; the picture
        // lives in the program's Imagens folder.
        for (int numero : {36, 37, 45, 46})
            Sql(QStringLiteral("INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, "
                               "PATH_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, STRETCH_ASSINA) "
                               "VALUES (%1, 1, 'R', 1, '%1', 'C:\\ASSINA\\zulmira.png', 120, 40, 1)")
                    .arg(numero));
        ASSERT_TRUE(QDir(programa->path()).mkpath("Imagens"));
        QImage figura(60, 20, QImage::Format_RGB32);
        figura.fill(Qt::blue);
        ASSERT_TRUE(figura.save(programa->file("Imagens/zulmira.png")));
        // One table serves both kinds of statement. Each kind has its own code, number and date
        // columns, filled with different values (11 against 21, AI 123/2019 against DN 9/2019, 10
        // May against 11 June), so a report that reads the other kind's column prints a visibly
        // wrong line.
        Sql("CREATE TABLE DEBITOS (CODIGO INTEGER, CODIGO_AI_NF INTEGER, CODIGO_DN_EXP INTEGER, PER_APU_ANO INTEGER, "
            "PER_APU_MES INTEGER, VLR_DEBITO NUMERIC(15,2), COD_RECEITA INTEGER, DESCRICAO_RECEITA VARCHAR(30), "
            "NUMERO_AI_NF VARCHAR(12), NUMERO_DN_EXP VARCHAR(12), DATA_LAVRATURA DATE, DATA DATE)");
        Sql("INSERT INTO DEBITOS VALUES (1, 11, 21, 2019, 3, 1234567.50, 1147, 'ANTECIPACAO TRIBUTARIA', "
            "'AI 123/2019', 'DN 9/2019', '2019-05-10', '2019-06-11')");
    }
    void TearDown() override {
        delete FrRelatorios2;
        FrRelatorios2 = nullptr;
        UsuarioAtual = usuarioAntes;
        servico = servicoAntes;
        RegisterTest::TearDown();
    }
    TInfUsuario usuarioAntes;
    TInfServico servicoAntes;
};

TEST_F(Statements, EachMemberPrintsItsOwnColumnsTitleAndSignature) {
    report::RecordingPreviews previews(programa->path());
    report::PreviewsScope escopo(previews);
    fb::Query q(db);
    q.setSql("SELECT * FROM DEBITOS");
    q.Open();
    struct Caso {
        // The four facades share this signature, which lets one loop run them all over the same
        // open query; each report has to find the row again after the previous one has read it.
        void (*imprime)(fb::Query*, const QString&);
        QString titulo, cabecalho, linha, auditor;
    };
    // The denunciations read their own dataset's revenue description; only
    // the first statement keeps the blank the user's name ends with.
    const Caso casos[] = {
        {ImprimeAutosNotifAntTotal, "2019 (36) ANTECIPAÇÃO TOTAL - Autos e Notificações Já Lavrados 2019",
         "CÓDIGO COD AI/NF ANO MES VLR. COBRADO CODIGO RECEITA DESCRIÇÃO DA RECEITA NUMERO AI / NF DATA DA LAVRATURA",
         "1 11 2019 3 1.234.567,50 1147 ANTECIPACAO TRIBUTARIA AI 123/2019 10/05/2019", "ZULMIRA , AUDITORA, cadastro 4455"},
        {ImprimeDenunciasEspAntTotal, "2019 (37) ANTECIPAÇÃO TOTAL - Denuncias Expontânes Já Apresentadas 2019",
         "CÓDIGO COD DENÚNCIA ANO MES VLR. COBRADO CODIGO RECEITA DESCRIÇÃO DA RECEITA NUMERO DENÚNCIA DATA DA DENÚNCIA",
         "1 21 2019 3 1.234.567,50 1147 ANTECIPACAO TRIBUTARIA DN 9/2019 11/06/2019", "ZULMIRA, AUDITORA, cadastro 4455"},
        {ImprimeAutosNotifAntParcial, "2019 (45) ANTECIPAÇÃO PARCIAL - Autos e Notificações Já Lavrados 2019",
         "CÓDIGO COD. AI/NF ANO MES VLR. COBRADO CODIGO RECEITA DESCRIÇÃO DA RECEITA NUMERO AI / NF DATA DA LAVRATURA",
         "1 11 2019 3 1.234.567,50 1147 ANTECIPACAO TRIBUTARIA AI 123/2019 10/05/2019", "ZULMIRA, AUDITORA, cadastro 4455"},
        {ImprimeDenunciasEspAntParcial, "2019 (46) ANTECIPAÇÃO PARCIAL - Denuncias Expontânes Já Apresentadas 2019",
         "CÓDIGO COD DEN ANO MES VLR. COBRADO CODIGO RECEITA DESCRIÇÃO RECEITA NUMERO DENÚNCIA DATA DA DENÚNCIA",
         "1 21 2019 3 1.234.567,50 1147 ANTECIPACAO TRIBUTARIA DN 9/2019 11/06/2019", "ZULMIRA, AUDITORA, cadastro 4455"},
    };
    for (const Caso& c : casos) {
        c.imprime(&q, "2019");
        const QString pdf = previews.pdfs().last();
        EXPECT_EQ(testsupport::PdfPageSize(pdf), "792 x 612 pts");
        const QStringList pagina = testsupport::PdfPages(pdf).value(0);
        // The two empty strings hold the place of header lines that have no text in this fixture.
        // They are removed before the comparison, because an empty line leaves nothing in the text
        // read from the PDF.
        const QStringList esperado = {"GOVERNO DO ESTADO", "SECRETARIA DE ESTADO DA FAZENDA",
                                      "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA", "", "",
                                      "NOME: MERCADO SÃO JOÃO LTDA", "INSC.EST.: 271234567 CNPJ: 12.345.678/0001-90",
                                      c.titulo, c.cabecalho, c.linha, "Página: 1", c.auditor};
        QStringList semVazias = esperado;
        semVazias.removeAll(QString());
        EXPECT_EQ(pagina.join('\n').toStdString(), semVazias.join('\n').toStdString());
        // Pictures of every kind are counted here, whatever their tag, so an extra picture would
        // fail the check just as a missing signature would.
        int figuras = 0;
        for (const report::Item& it : previews.last().pages[0].items) figuras += it.kind == report::Item::Kind::Image;
        EXPECT_EQ(figuras, 1) << "the signature picture";
    }
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs()[0], "autos_notif_ant_total").isEmpty());

    // No rows: the left year label says so, the right one keeps the year.
    fb::Query vazia(db);
    vazia.setSql("SELECT * FROM DEBITOS WHERE CODIGO = 0");
    vazia.Open();
    ImprimeAutosNotifAntTotal(&vazia, "2019");
    const QStringList pagina = testsupport::PdfPages(previews.pdfs().last()).value(0);
    // Index 5 is the title line: three office lines, the name and the registration line come
    // before it. The year is missing at the end of the left label only.
    EXPECT_EQ(pagina.value(5).toStdString(),
              "SEM INFORMAÇÃO NO ANO (36) ANTECIPAÇÃO TOTAL - Autos e Notificações Já Lavrados 2019");
}

TEST_F(Statements, AMissingSignatureStopsBeforeThePreview) {
    report::RecordingPreviews previews(programa->path());
    report::PreviewsScope escopo(previews);
    fb::Query q(db);
    q.setSql("SELECT * FROM DEBITOS");
    q.Open();
    // Only the row of report 45 goes. Report 36 keeps its row, so the later call gets past this
    // lookup and reaches the check of the picture file.
    Sql("DELETE FROM AA004_01USUAR_ASSPAD WHERE PREFIXO = '45'");
    EXPECT_EQ(TextoDaExcecao([&] { ImprimeAutosNotifAntParcial(&q, "2019"); }),
              "OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO");
    QFile::remove(programa->file("Imagens/zulmira.png"));
    const QString falta = TextoDaExcecao([&] { ImprimeAutosNotifAntTotal(&q, "2019"); });
    // Just the two ends of the message are compared, because the folder between them belongs to
    // the test's own program folder.
    EXPECT_TRUE(falta.startsWith("ARQUIVO DE ASSINATURA (") && falta.endsWith("zulmira.png) NÃO ENCONTRADO"))
        << falta.toStdString();
    // Both failures come before a preview is recorded, so the count stays at zero for the whole
    // test.
    EXPECT_EQ(previews.count(), 0);
}

}  // namespace
