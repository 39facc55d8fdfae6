// The small reports of the third report window, read back from the PDF the
// recording preview writes: the grouped entry items for MVA and the UFs from
// a real database, the CD/DVD label and cover at their boxes, both started
// from the main window's CD/DVD page as a user does.

#include "TestSupport.h"

#include "app/TFrInicial.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "reports/TFrRelatorios3.h"
#include "ui/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Prints the small reports from queries on a real Firebird database and compares the text and
// positions read back from the resulting PDF. SetUp builds a new database with the tables ITENS
// and UFS for each test, fills the global service and user records that the headers print, and
// points FrRelatorios3 at the window held here. A test opens a query or fills a parameter record,
// calls a print method, and then looks at the last recorded preview. TearDown undoes the global
// changes before the members are destroyed.
class SmallReports : public ::testing::Test {
protected:
    void SetUp() override {
        servicoAntes = servico;
        usuarioAntes = UsuarioAtual;
        servico.Empresa.nome = QStringLiteral("Mercado São João Ltda");
        servico.Empresa.fantasia = QStringLiteral("Mercadão");
        servico.Estab.CNPJ = QStringLiteral("12345678000190");
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("271234567");
        servico.PeriodoAnos = QStringLiteral("2019, 2020");
        UsuarioAtual.NOME = QStringLiteral("Ana Auditora");
        fb::ConnectParams p;
        p.databaseName = programa.file(QStringLiteral("itens.fdb"));
        p.password = QStringLiteral("masterkey");
        db.setParams(p);
        db.Create();
        Sql("CREATE TABLE ITENS (NCM VARCHAR(10), CFOP INTEGER, CST VARCHAR(3), COD_MVA INTEGER)");
        // Three items of one group, one item without an MVA code.
        for (int i = 0; i < 3; ++i) Sql("INSERT INTO ITENS VALUES ('22030000', 2102, '060', 15)");
        // The missing code is a real NULL, so this item forms a group of its own with a count of
        // 1.
        Sql("INSERT INTO ITENS VALUES ('22021000', 2403, '010', NULL)");
        Sql("CREATE TABLE UFS (SIGLA CHAR(2), NOME VARCHAR(40), ALIQUOTA_INTER NUMERIC(5,2), CAPITAL VARCHAR(40))");
        Sql("INSERT INTO UFS VALUES ('SP', 'São Paulo', 12.00, 'São Paulo')");
        Sql("INSERT INTO UFS VALUES ('BA', 'Bahia', 7.00, 'Salvador')");
        // No capital and a rate with one significant decimal: the two edge cases of the UF report.
        Sql("INSERT INTO UFS VALUES ('EX', 'Exterior', 4.50, NULL)");
        FrRelatorios3 = &janela;
    }
    void TearDown() override {
        // The window is a member and dies with the test object, so the global pointer must be
        // cleared before that.
        FrRelatorios3 = nullptr;
        servico = servicoAntes;
        UsuarioAtual = usuarioAntes;
        db.Close();
    }
    void Sql(const QString& s) {
        db.ExecuteImmediate(s);
        // Commits after each statement because Firebird does not let rows be inserted into a table
        // whose creation is still uncommitted.
        db.DefaultTransaction().CommitRetaining();
    }
    // Needs at least one preview, since it reads the last one. Each inner list holds the text
    // lines of one page.
    QList<QStringList> UltimoPdf() const { return testsupport::PdfPages(previews.pdfs().last()); }

    // The order of these members matters: previews takes its path from programa, and scope refers
    // to previews. Destruction runs the other way round, so the database object goes before the
    // folder that holds its file.
    testsupport::ProgramFolder programa;
    report::RecordingPreviews previews{programa.path()};
    report::PreviewsScope scope{previews};
    fb::Database db;
    TFrRelatorios3 janela;
    TInfServico servicoAntes;
    TInfUsuario usuarioAntes;
};

// Texts printed at the same height come back from the PDF as one line, joined by blanks, which is
// why several labels and values share a string here.
const QStringList kCabecalhoMva = {"EMPRESA NOME: Mercado São João Ltda EMPRESA FANTASIA: Mercadão",
                                   "ESTABELECIMENTO CNPJ: 12345678000190 ESTABELECIMENTO INSCRIÇÃO: 271234567",
                                   "PERÍODOS ANOS: 2019, 2020 PÁGINA 1",
                                   "DADOS AGRUPADOS DOS ÍTENS DE ENTRADAS PARA OBTER MVA",
                                   "NCM CFOP CST COD. MVA QUANT."};

TEST_F(SmallReports, GroupedItemsForMvaPrintTheCallersRowsAndKeepItsRow) {
    fb::Query q(db);
    // The count has no alias here, whereas the next test names it QUANT; both have to land in the
    // QUANT. column.
    q.setSql("SELECT NCM, CFOP, CST, COD_MVA, COUNT(*) FROM ITENS GROUP BY NCM, CFOP, CST, COD_MVA ORDER BY NCM");
    q.Open();
    // Moves to the second of the two groups before printing. The report must still print both
    // rows, so it has to go back to the first one, and afterwards leave the query on record 2
    // where the caller had it.
    q.Next();
    janela.ImprimeAgrupNcmEnt(&q);
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(testsupport::PdfPageCount(previews.pdfs().last()), 1);
    QStringList esperado = kCabecalhoMva;
    esperado << "22021000 2403 010 1"  // no MVA code: that column stays empty
             << "22030000 2102 060 15 3"
             << "Ana Auditora";
    EXPECT_EQ(UltimoPdf().value(0), esperado);
    EXPECT_TRUE(previews.last().diagnostics.isEmpty());
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), "itens_agrupados_mva").isEmpty());
}

// The detailed grouping counts in QUANT: its count prints in the same column.
TEST_F(SmallReports, GroupedItemsOfTheDetailedGroupingPrintTheirCount) {
    fb::Query q(db);
    // PASSOU is a column the report has no place for; it must neither print nor raise a
    // diagnostic.
    q.setSql("SELECT NCM, CFOP, CST, COD_MVA, 0 AS PASSOU, COUNT(*) AS QUANT FROM ITENS "
             "GROUP BY NCM, CFOP, CST, COD_MVA ORDER BY NCM");
    q.Open();
    janela.ImprimeAgrupNcmEnt(&q);
    QStringList esperado = kCabecalhoMva;
    esperado << "22021000 2403 010 1"
             << "22030000 2102 060 15 3"
             << "Ana Auditora";
    EXPECT_EQ(UltimoPdf().value(0), esperado);
    EXPECT_TRUE(previews.last().diagnostics.isEmpty()) << previews.last().diagnostics.join(" | ").toStdString();
}

TEST_F(SmallReports, GroupedItemsWithoutTheMvaColumnOrWithoutRows) {
    fb::Query q(db);
    q.setSql("SELECT NCM, CFOP, CST, COUNT(*) FROM ITENS GROUP BY NCM, CFOP, CST ORDER BY NCM");
    q.Open();
    janela.ImprimeAgrupNcmEnt(&q);
    QStringList esperado = kCabecalhoMva;
    esperado << "22021000 2403 010 1"
             << "22030000 2102 060 3"
             << "Ana Auditora";
    EXPECT_EQ(UltimoPdf().value(0), esperado);
    // A missing column prints like a NULL value but leaves a diagnostic; the NULL in the first
    // test leaves none.
    EXPECT_EQ(previews.last().diagnostics, QStringList{"coluna ausente: COD_MVA (COD_MVA) imprime vazia"});

    q.Close();
    q.setSql("SELECT NCM, CFOP, CST, COD_MVA, COUNT(*) FROM ITENS WHERE NCM = 'NENHUM' GROUP BY NCM, CFOP, CST, COD_MVA");
    q.Open();
    janela.ImprimeAgrupNcmEnt(&q);
    // Compares the whole list of pages: without rows there is still exactly one page, with the
    // headings and the auditor's name.
    EXPECT_EQ(UltimoPdf(), (QList<QStringList>{kCabecalhoMva + QStringList{"Ana Auditora"}}));
}

TEST_F(SmallReports, UfsWithCapitalsAndInterstateRatesPrintTheDatasetsText) {
    fb::Query q(db);
    q.setSql("SELECT SIGLA, NOME, ALIQUOTA_INTER, CAPITAL FROM UFS ORDER BY SIGLA");
    q.Open();
    janela.ImprimeUfsAliquotas(&q);
    // Rates lose their trailing zeros and take a decimal comma: 12.00 prints as 12 and 4.50 as
    // 4,5. The NULL capital leaves its column empty.
    EXPECT_EQ(UltimoPdf(), (QList<QStringList>{{"UNIDADES DA FEDERAÇÃO - CAPITAIS - ALÍQUOTAS INTERESTADUAIS",
                                                "SIGLA U.F. ALIQ. INTER. CAPITAL", "BA Bahia 7 Salvador",
                                                "EX Exterior 4,5", "SP São Paulo 12 São Paulo"}}));
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), "ufs_aliquotas").isEmpty());
}

// Boxes in mm from the printable area's corner (left, top, width); the
// printable area starts 10 mm from the paper's corner.
struct Caixa {
    double esquerda, topo, largura;
};

TEST_F(SmallReports, CdDvdLabelAndCoverPutTheirLinesInTheirBoxes) {
    struct Caso {
        const char* nome;
        // A pointer to the print method lets the label and the cover, which take the same
        // parameter record, go through the same checks.
        void (TFrRelatorios3::*imprime)(TPaaramEtqCdDvdGener);
        Caixa caixas[4];
    };
    const Caso casos[] = {
        {"etiqueta", &TFrRelatorios3::ImprimeEtiquetaCdDvd,
         {{52.9, 38.1, 87.0}, {48.7, 44.4, 95.5}, {52.9, 84.7, 91.3}, {57.1, 93.1, 84.9}}},
        {"capa", &TFrRelatorios3::ImprimeCapaCdDvd,
         {{34.4, 55.0, 116.4}, {34.4, 63.5, 116.4}, {34.4, 72.0, 116.4}, {34.4, 80.4, 116.4}}},
    };
    for (const Caso& c : casos) {
        // The boxes are the same for both runs, so an empty second line must leave a gap: the
        // third line may not move up into its place.
        for (bool linha2Vazia : {false, true}) {
            TPaaramEtqCdDvdGener p;
            p.OrgaoSetor = QStringLiteral("SEFAZ GERAT");
            p.Linha1 = QStringLiteral("RESULTADO DA AUDITORIA");
            p.Linha2 = linha2Vazia ? QString() : QStringLiteral("ANA AUDITORA");
            p.Linha3 = QStringLiteral("AUDITORA FISCAL / CADASTRO 123");
            (janela.*c.imprime)(p);
            const QString pdf = previews.pdfs().last();
            EXPECT_EQ(testsupport::PdfPageCount(pdf), 1) << c.nome;
            const auto linhas = testsupport::PdfLineBoxes(pdf);
            const QString textos[4] = {p.OrgaoSetor, p.Linha1, p.Linha2, p.Linha3};
            QStringList vistos;
            for (const auto& l : linhas) vistos << l.text;
            EXPECT_EQ(vistos.size(), linha2Vazia ? 3 : 4) << c.nome << " " << vistos.join('|').toStdString();
            for (int i = 0; i < 4; ++i) {
                if (textos[i].isEmpty()) continue;
                // Looks the line up by its text, not by its index, because the PDF has only three
                // lines when Linha2 is empty.
                const auto* achada = [&]() -> const testsupport::PdfLine* {
                    for (const auto& l : linhas)
                        if (l.text == textos[i]) return &l;
                    return nullptr;
                }();
                ASSERT_NE(achada, nullptr) << c.nome << " " << textos[i].toStdString();
                const Caixa& cx = c.caixas[i];
                // Compares midpoints, so the check holds for any text width as long as the line is
                // centred in its box. For the label's first line the centre is 10 + 52.9 + 87.0 /
                // 2 = 106.4 mm from the paper's left edge, and its top is 10 + 38.1 = 48.1 mm.
                EXPECT_NEAR((achada->left + achada->right) / 2, 10 + cx.esquerda + cx.largura / 2, 0.5)
                    << c.nome << " " << textos[i].toStdString();
                EXPECT_NEAR(achada->top, 10 + cx.topo, 0.5) << c.nome << " " << textos[i].toStdString();
            }
        }
    }
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), "capa_cd_dvd").isEmpty());
}

TEST_F(SmallReports, MainWindowPrintsTheLabelAndTheCoverOfItsCdDvdPage) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    TFrInicial w;
    w.Edit3->setText(QStringLiteral("GERAT"));
    w.Edit4->setText(QStringLiteral("RESULTADO DA AUDITORIA"));
    w.Edit5->setText(QStringLiteral("ANA AUDITORA"));
    w.Edit6->setText(QStringLiteral("AUDITORA / CADASTRO 9"));
    // Checked first because click() does nothing on a disabled button, and the test would then
    // fail only at the preview count.
    ASSERT_TRUE(w.Button69->isEnabled());
    ASSERT_TRUE(w.Button70->isEnabled());
    w.Button69->click();
    w.Button70->click();
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('|').toStdString();
    ASSERT_EQ(previews.count(), 2);
    // The four edit fields must arrive unchanged and in this order, first on the label and then on
    // the cover.
    const QStringList linhas = {"GERAT", "RESULTADO DA AUDITORIA", "ANA AUDITORA", "AUDITORA / CADASTRO 9"};
    EXPECT_EQ(previews.documents()[0].title, "Etiqueta de CD/DVD");
    EXPECT_EQ(previews.documents()[0].texts(), linhas);
    EXPECT_EQ(previews.documents()[1].title, "Capa de CD/DVD");
    EXPECT_EQ(testsupport::PdfPages(previews.pdfs()[1]), QList<QStringList>{linhas});
}

}  // namespace
