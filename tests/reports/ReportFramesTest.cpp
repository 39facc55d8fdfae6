// What the report windows share: the administration header and its switch,
// the windows created on demand by the facades and freed again, the retired
// report entry, and the taxpayer record's texts for letters and reports.

#include "TestSupport.h"

#include "reports/Triagemrelatanttotal.h"
#include "reports/Triagemrelatorios.h"
#include "reports/Triagemrelatorios2.h"
#include "records/TInfCadContrib.h"
#include "records/TInfOrgao.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "db/application/TListRelatorios.h"
#include "report/Preview.h"
#include "reports/RelatoriosComum.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace report;

TEST(ReportHeader, TitleLinesAndEmblemFollowTheSwitchAtEveryGeneration) {
    testsupport::ProgramFolder programa;
    ASSERT_TRUE(QDir(programa.path()).mkpath("Imagens"));
    QImage brasao(40, 40, QImage::Format_RGB32);
    brasao.fill(Qt::darkGreen);
    ASSERT_TRUE(brasao.save(programa.file("Imagens/brasao.png")));
    const TInfOrgao orgaoAntes = OrgaoAtual;
    OrgaoAtual.QUZ_ABREV = QStringLiteral("DIRETORIA DE FISCALIZAÇÃO");
    OrgaoAtual.MURZA = QStringLiteral("INSPETORIA DE ANTECIPAÇÃO");

    Layout l;
    l.pageHeader.height = 5;
    relatorios::CabecalhoPadrao(l.pageHeader, 0, 190);
    // Counts the images on the first page; the comparison adds 1 for an image and 0 for other
    // items. It needs the page to exist, which it does here even though the data has no rows.
    auto imagens = [](const Document& d) {
        int n = 0;
        for (const Item& it : d.pages[0].items) n += it.kind == Item::Kind::Image;
        return n;
    };
    // The last two lines are the values put into QUZ_ABREV and MURZA above; the first three are
    // not set by this test.
    const QStringList titulos = {"GOVERNO DO ESTADO", "SECRETARIA DE ESTADO DA FAZENDA",
                                 "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA", "DIRETORIA DE FISCALIZAÇÃO",
                                 "INSPETORIA DE ANTECIPAÇÃO"};
    struct Caso {
        bool semTitulos;
        QStringList textos;
        int imagens;
    };
    // The same layout again after a run without titles shows them again.
    const Caso casos[] = {{false, titulos, 1}, {true, {}, 0}, {false, titulos, 1}};
    for (const Caso& c : casos) {
        // The header was added to the layout once, before the loop. The switch therefore has to be
        // read while the document is generated: a header that read it when it was added would
        // print the same in all three runs.
        SemTitulosRelatorios = c.semTitulos;
        auto nada = NoRows();
        const Document d = Generate(l, *nada);
        EXPECT_EQ(d.texts(), c.textos) << c.semTitulos;
        EXPECT_EQ(imagens(d), c.imagens) << c.semTitulos;
    }
    SemTitulosRelatorios = false;
    OrgaoAtual = orgaoAntes;
}

TEST(ReportHeader, TaxpayerBlockAndAuditorLineComeFromTheCurrentServiceAndUser) {
    const TInfServico antes = servico;
    const TInfUsuario usuarioAntes = UsuarioAtual;
    servico.Empresa.nome = QStringLiteral("MERCADO SÃO JOÃO LTDA");
    servico.Estab.INSCRICAOESTADUAL = QStringLiteral("271234567");
    // Stored as 14 bare digits and expected in print as 12.345.678/0001-90, so the block does the
    // formatting.
    servico.Estab.CNPJ = QStringLiteral("12345678000190");
    // The blank at the end must vanish before the comma: the address prints as "RUA A, 10, ARACAJU
    // - SE".
    servico.Estab.LOGRADOURO = QStringLiteral("RUA A ");
    servico.Estab.NUMERO = QStringLiteral("10");
    servico.Estab.MUNICIPIO = QStringLiteral("ARACAJU");
    servico.Estab.UF = QStringLiteral("SE");
    UsuarioAtual.NOME = QStringLiteral("ANA");
    UsuarioAtual.FUNCAO = QStringLiteral("AUDITORA");
    // CODIGO and CADASTRO hold different values so that printing the wrong one would show in the
    // auditor's line.
    UsuarioAtual.CODIGO = QStringLiteral("7");
    UsuarioAtual.CADASTRO = QStringLiteral("4455");  // printed as the auditor's registration
    for (bool comEndereco : {true, false}) {
        // A new layout for each case, because the address choice is an argument of the call that
        // adds the block.
        Layout l;
        relatorios::BlocoContribuinte(l.pageHeader, 0, comEndereco);
        l.pageFooter.height = 5;
        l.pageFooter.add(Handler([](const PrintContext&) { return relatorios::LinhaAuditor(); }, {0, 0, 100, 5}));
        auto nada = NoRows();
        QStringList esperado = {"NOME:", "MERCADO SÃO JOÃO LTDA", "INSC.EST.:", "271234567", "CNPJ:", "12.345.678/0001-90"};
        if (comEndereco) esperado << "END.:" << "RUA A, 10, ARACAJU - SE";
        esperado << "ANA,  AUDITORA, cadastro 4455";
        EXPECT_EQ(Generate(l, *nada).texts(), esperado) << comEndereco;
    }
    servico = antes;
    UsuarioAtual = usuarioAntes;
}

TEST(ReportPreviewNames, ACataloguedReportProposesItsPdfNameInTheCompanysFolder) {
    testsupport::ProgramFolder programa;
    RecordingPreviews previews(programa.path());
    PreviewsScope escopo(previews);
    PreencheListaRelatorios();
    const TInfServico antes = servico;
    // The order of the steps shows in the result. Trimmed, the name has 22 characters; cut to 20
    // it ends in "Ltd", and then the two letters ã go, giving "Mercado So Joo Ltd". Dropping the
    // letters first would leave exactly 20 characters and keep "Ltda.".
    servico.Empresa.nome = QStringLiteral("  Mercado São João Ltda.");
    Layout l;
    l.name = QStringLiteral("catalogado");
    l.title.height = 5;
    l.title.add(Text(QStringLiteral("x"), {0, 0, 10, 5}));
    for (int numero : {31, 48, 0}) {
        auto nada = NoRows();
        relatorios::Visualiza(l, *nada, numero);
    }
    // A fatal check, because the lines below index the recorded documents.
    ASSERT_EQ(previews.count(), 3);
    EXPECT_EQ(previews.documents()[0].suggestedFileName, "31_AntTot_ResumoMensal.pdf");
    // Trimmed, cut to 20 characters, letters with accents dropped.
    EXPECT_EQ(previews.documents()[0].suggestedFolder,
              QDir::toNativeSeparators(programa.path() + "/Relat_PDFs/Mercado So Joo Ltd"));
    for (int i : {1, 2}) {  // not in the catalogue, not catalogued
        EXPECT_TRUE(previews.documents()[size_t(i)].suggestedFileName.isEmpty()) << i;
        EXPECT_TRUE(previews.documents()[size_t(i)].suggestedFolder.isEmpty()) << i;
    }
    servico = antes;
    ListaRelatorios.Limpa();
}

TEST(ReportFacades, WindowsAreCreatedOnDemandKeptOrFreed) {
    testsupport::ProgramFolder programa;
    TFrRelatorios2& primeira = JanelaRelatorios2();
    EXPECT_EQ(&JanelaRelatorios2(), &primeira);  // later reports reuse it
    EXPECT_EQ(FrRelatorios2, &primeira);

    // Freed after the report, and after a failing one only when freed always.
    RelatorioLiberado(false, [](TFrRelatorios&) {});
    EXPECT_EQ(FrRelatorios, nullptr);
    // With false, the exception passes through and the window stays, so the next call starts with
    // it still there. With true, the window goes even though the same exception reaches the
    // caller.
    EXPECT_THROW(RelatorioLiberado(false, [](TFrRelatorios&) { throw std::runtime_error("falhou"); }),
                 std::runtime_error);
    EXPECT_NE(FrRelatorios, nullptr);
    EXPECT_THROW(RelatorioLiberado(true, [](TFrRelatorios&) { throw std::runtime_error("falhou"); }),
                 std::runtime_error);
    EXPECT_EQ(FrRelatorios, nullptr);
    // Nothing here assigns null, so destroying the window has to clear the global pointer itself.
    // The reference primeira must not be used after this line.
    delete FrRelatorios2;
    EXPECT_EQ(FrRelatorios2, nullptr);
}

TEST(ReportFacades, TheRetiredListOnlyShowsItsNotice) {
    testsupport::ProgramFolder programa;
    ui::ScriptedDialogs d;
    ui::DialogsScope escopo(d);
    RecordingPreviews previews(programa.path());
    PreviewsScope escopoPrevia(previews);
    ImprimeRelatAntecObsoleto(nullptr);
    EXPECT_EQ(d.messages(), QStringList{"use a nova rotina de impressão de relatórios das antecipações"});
    // Passing null is enough for this entry: one message is shown and no preview is opened.
    EXPECT_EQ(previews.count(), 0);
    LiberaJanelaRelatorios();
}

TEST(TaxpayerTexts, TrimmedAddressAndDataLines) {
    TInfCadContrib c;
    c.END_LOGRAD_TIPO = QStringLiteral(" RUA ");
    c.END_LOGRAD_NOME = QStringLiteral("DAS FLORES ");
    struct Caso {
        const char* nome;
        QString numero, complemento, bairro, municipio, uf;
        QString esperado;
    };
    // The state hangs on the municipality with " - " instead of a comma. Without a municipality
    // the state is left out, and without a state the dash goes too. Empty fields add neither text
    // nor comma.
    const Caso casos[] = {
        {"everything", " 10", "SALA 2 ", " CENTRO", " ARACAJU ", " SE ", "RUA DAS FLORES, 10, SALA 2, CENTRO, ARACAJU - SE"},
        {"no municipality: no state", "10", "", "CENTRO", "", "SE", "RUA DAS FLORES, 10, CENTRO"},
        {"municipality without state", "", "", "", "ARACAJU", "", "RUA DAS FLORES, ARACAJU"},
        // A field of blanks is not empty: its trimmed (empty) text still follows a comma.
        {"blank number", "  ", "", "", "", "", "RUA DAS FLORES, "},
    };
    for (const Caso& k : casos) {
        c.END_NUMERO = k.numero;
        c.END_COMPLEM = k.complemento;
        c.END_BAIRRO = k.bairro;
        c.END_MUNICIPIO = k.municipio;
        c.END_UF = k.uf;
        EXPECT_EQ(c.TextoEnderecoAparado(), k.esperado) << k.nome;
    }
    // Starts with an old line so that the empty list below proves that ListaDados clears it even
    // when it returns false.
    QStringList linhas{"antiga"};
    EXPECT_FALSE(c.ListaDados(linhas));  // never loaded
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_TRUE(c.TextoDados().isEmpty());
}

}  // namespace
