// The reports of the third report window that the audit bundle carries: the
// registers of other deductions, generated through the recording preview
// from small tables of a real application database and read back from the
// PDF.

#include "AuditReportsFixture.h"

#include "reports/TFrRelatorios3.h"

namespace {

class OtherDeductions : public AuditReportsTest {
protected:
    void SetUp() override {
        AuditReportsTest::SetUp();
        Sql("CREATE TABLE ABATIMENTOS (CODIGO INTEGER, CODESTAB INTEGER, DATA DATE, DESCRICAO VARCHAR(80), "
            "VALOR NUMERIC(15,2), CONTROLE INTEGER, ANO INTEGER)");
    }
    TFrRelatorios3 janela;
};

TEST_F(OtherDeductions, BothRegistersWithTheirTitleCompanyBlockAndSigners) {
    Sql("INSERT INTO ABATIMENTOS VALUES (1, 100, '2019-03-05', 'RESTITUICAO DE ICMS', 1234.5, 0, 2019)");
    Sql("INSERT INTO ABATIMENTOS VALUES (2, 100, '2019-04-10', 'CREDITO DE DEVOLUCAO', 100.25, 0, 2019)");
    // A deduction without an amount prints it empty and adds nothing.
    Sql("INSERT INTO ABATIMENTOS VALUES (3, 100, '2019-05-02', 'SEM VALOR', NULL, 0, 2019)");
    SemTitulosRelatorios = true;  // this window always prints its header lines
    auto q = Abre("SELECT * FROM ABATIMENTOS ORDER BY CODIGO");
    struct Caso {
        void (TFrRelatorios3::*imprime)(fb::Query*, const QString&);
        QString titulo, colunas, ano;
        QString arquivo;
    };
    const Caso casos[] = {
        {&TFrRelatorios3::ImprimeOutrosAbatAntTotal, "(39) ANTECIPAÇÃO TOTAL - Valores Outros Abatimentos 2019",
         "CODIGO DATA DESCRIÇÃO VALOR ANO", " 2019", "39_AntTot_AtValOutrosAbatim.pdf"},
        {&TFrRelatorios3::ImprimeOutrosAbatAntParcial, "(47) ANTECIPAÇÃO PARCIAL - Valores Outros Abatimentos 2019",
         "CODIGO DATA DESCRIÇÃO VALOR", "", "47_AntParc_ApValOutrosAbatim.pdf"},
    };
    for (const Caso& c : casos) {
        (janela.*c.imprime)(q.get(), "2019");
        ASSERT_EQ(Pdf().size(), 1);
        const QStringList esperado = {
            "GOVERNO DO ESTADO SECRETARIA DE ESTADO DA FAZENDA EMPRESA NOME: MERCADO SÃO JOÃO LTDA",
            "DELEGACIA DA CAPITAL ESTABELECIMENTO CNPJ: 12345678000190 ESTABELECIMENTO INSCRIÇÃO: 271234567",
            "GERÊNCIA DE FISCALIZAÇÃO ENDEREÇO: RUA DAS FLORES, 10, MACEIO - AL",
            c.titulo,
            c.colunas,
            "1 05/03/2019 RESTITUICAO DE ICMS 1.234,50" + c.ano,
            "2 10/04/2019 CREDITO DE DEVOLUCAO 100,25" + c.ano,
            "3 02/05/2019 SEM VALOR" + c.ano,
            "TOTAIS: 1.334,75",
            "ZULMIRA",
            "AUDITORA - CADASTRO 98765",
        };
        EXPECT_EQ(Pdf().value(0), esperado) << c.titulo.toStdString();
        EXPECT_EQ(Emblemas(0), 1);
        EXPECT_EQ(previews.last().suggestedFileName, c.arquivo);
    }
    Revisa("outros_abat_ant_total");
}

TEST_F(OtherDeductions, TheFooterTotalRunsOnFromPageToPage) {
    // Fifty deductions of 10,00: more than one page.
    for (int i = 1; i <= 50; ++i)
        Sql(QStringLiteral("INSERT INTO ABATIMENTOS VALUES (%1, 100, '2019-01-01', 'ABATIMENTO %1', 10.00, 0, 2019)")
                .arg(i));
    auto q = Abre("SELECT * FROM ABATIMENTOS ORDER BY CODIGO");
    janela.ImprimeOutrosAbatAntParcial(q.get(), "2019");
    const QList<QStringList> paginas = Pdf();
    ASSERT_EQ(paginas.size(), 2);
    int naPrimeira = 0;
    for (const QString& l : paginas[0]) naPrimeira += l.contains(" ABATIMENTO ");
    ASSERT_GT(naPrimeira, 0);
    ASSERT_LT(naPrimeira, 50);
    // The first footer: the first page's rows at 10,00 each; the second: all 50.
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("TOTAIS: %1,00").arg(naPrimeira * 10))) << naPrimeira;
    EXPECT_TRUE(paginas[1].contains(QString("TOTAIS: 500,00")));
    // The preview's document is what prints; a second run gives the same pages.
    janela.ImprimeOutrosAbatAntParcial(q.get(), "2019");
    EXPECT_EQ(Pdf(), paginas);
}

TEST_F(OtherDeductions, NoRowsNoYearAndTheWorkbenchQueryWithoutAYearColumn) {
    auto vazia = Abre("SELECT * FROM ABATIMENTOS");
    janela.ImprimeOutrosAbatAntTotal(vazia.get(), "");
    ASSERT_EQ(Pdf().size(), 1);
    const QStringList pagina = Pdf().value(0);
    // An empty year prints a blank at the right: the title stands alone.
    EXPECT_EQ(pagina.value(3), QString("(39) ANTECIPAÇÃO TOTAL - Valores Outros Abatimentos"));
    EXPECT_EQ(pagina.mid(4), (QStringList{"CODIGO DATA DESCRIÇÃO VALOR ANO", "TOTAIS: 0,00", "ZULMIRA",
                                          "AUDITORA - CADASTRO 98765"}));

    Sql("INSERT INTO ABATIMENTOS VALUES (7, 100, '2019-03-05', 'RESTITUICAO', 50.00, 0, 2019)");
    auto semAno = Abre("SELECT CODIGO, CODESTAB, DATA, DESCRICAO, VALOR, CONTROLE FROM ABATIMENTOS");
    janela.ImprimeOutrosAbatAntTotal(semAno.get(), "2019");
    EXPECT_TRUE(Pdf().value(0).contains("7 05/03/2019 RESTITUICAO 50,00"));
    EXPECT_EQ(previews.last().diagnostics, QStringList{"coluna ausente: ANO (ANO) imprime vazia"});
}

}  // namespace
