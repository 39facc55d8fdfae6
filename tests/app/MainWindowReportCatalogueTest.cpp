// The report catalogue that ENTRAR builds, and the report output folders.

#include "TestSupport.h"
#include "db/application/PreencheTabelasApl.h"
#include "db/application/TListRelatorios.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>

// Text of the source (UTF-8) as a QString.
static QString U(const char* s) { return QString::fromUtf8(s); }
// Failures print texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

TEST(ReportCatalogue, IsEmptyUntilBuiltAndHoldsTwentyReportsHoweverOftenItIsBuilt) {
    ListaRelatorios.Limpa();
    EXPECT_FALSE(ListaRelatorios.Ok);
    EXPECT_EQ(ListaRelatorios.TituloRelatorio(31), "");
    MontaCatalogoRelatorios();
    MontaCatalogoRelatorios();
    EXPECT_TRUE(ListaRelatorios.Ok);
    ASSERT_EQ(ListaRelatorios.Count(), 20);
    EXPECT_THROW(ListaRelatorios.Item(20), std::out_of_range);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ListaRelatorios.Item(i).Sequencia, QString::number(i + 1));

    struct Caso {
        int numero;
        const char* titulo;
    };
    const Caso casos[] = {
        {20, "(20) ANTECIPAÇÃO AMBAS - Divisoria Antecipação Ambas"},
        {32, "(32) ANTECIPAÇÃO TOTAL - Calculos por Ítens"},
        {41, "(41) ANTECIPAÇÃO PARCIAL - Resumo Mensal"},
        {47, "(47) ANTECIPAÇÃO PARCIAL - Valores Outros Abatimentos"},
        {48, ""},
        {0, ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ListaRelatorios.TituloRelatorio(c.numero), QString::fromUtf8(c.titulo)) << c.numero;
        EXPECT_EQ(ListaRelatorios.TituloRelatorioUltimo(c.numero), QString::fromUtf8(c.titulo)) << c.numero;
    }
    EXPECT_EQ(ListaRelatorios.PegaPorCodigo("031"), nullptr);
    ASSERT_NE(ListaRelatorios.PegaPorCodigo("31"), nullptr);
    EXPECT_EQ(ListaRelatorios.PegaPorCodigo("31")->NomeArquivoPdf(), "31_AntTot_ResumoMensal.pdf");
    EXPECT_EQ(ListaRelatorios.PegaPorCodigo("43")->NomeArquivo, "TotPorNota");
    EXPECT_EQ(ListaRelatorios.PegaPorCodigo("41")->NomeArquivoPdfAno("2019"), "41_2019_AntParc_ResumoMensal.pdf");
    QStringList codigos;
    ListaRelatorios.ListaCodigos(codigos);
    EXPECT_EQ(codigos.first(), "20");
    EXPECT_EQ(codigos.last(), "47");
}

TEST(ReportCatalogue, IsWhatThePlannedReportFillOfTheApplicationDatabaseReads) {
    MontaCatalogoRelatorios();
    const QStringList codigos = PreencheTabelasApl::ListaCodigosRelatorios();
    ASSERT_EQ(codigos.size(), 20);
    PreencheTabelasApl::EntradaRelatorio e;
    ASSERT_TRUE(PreencheTabelasApl::PegaRelatorioPorCodigo("36", e));
    EXPECT_EQ(e.numero, 36);
    EXPECT_EQ(e.titulo, U("(36) ANTECIPAÇÃO TOTAL - Autos e Notificações Já Lavrados"));
    EXPECT_FALSE(PreencheTabelasApl::PegaRelatorioPorCodigo("99", e));
}

TEST(ReportCatalogue, NamesFilesPerCategoryAndYear) {
    MontaCatalogoRelatorios();
    QStringList l;
    const QString texto = ListaRelatorios.NomesArqRelatAnt(1, l, "2019");
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l.first(), "30_2019_AntTot_DivAntTot.pdf");
    EXPECT_EQ(l.last(), "39_2019_AntTot_AtValOutrosAbatim.pdf");
    EXPECT_TRUE(texto.endsWith("39_2019_AntTot_AtValOutrosAbatim.pdf\r\n"));
    QStringList vazio;
    ListaRelatorios.NomesArqRelatAnt(1, vazio, "");
    EXPECT_EQ(vazio.first(), "30__AntTot_DivAntTot.pdf");
    QStringList fora;
    try {
        ListaRelatorios.NomesArqRelatAnt(3, fora, "2019");
        ADD_FAILURE() << "no error for category 3";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "ERRO ROTINA TListRelatorios::NomesArqRelatAnt( int , TStringList*, AnsiString  ): Parematro [Categ] "
                  "fora da faixa esperada (3)");
    }

    QStringList anos = {"SELECIONE O ANO", "2018", "2019"};
    QStringList nomes;
    NomesArqRelatAntAnos(nomes, anos);
    EXPECT_EQ(anos, QStringList({"2018", "2019"}));
    ASSERT_EQ(nomes.size(), 42);
    EXPECT_EQ(nomes[0], "20_2018_AntComum_DivAntAmbas.pdf");
    EXPECT_EQ(nomes[20], "");
    EXPECT_EQ(nomes[21], "20_2019_AntComum_DivAntAmbas.pdf");
    QStringList semAnos;
    EXPECT_EQ(NomesArqRelatAntAnos(nomes, semAnos), "");
}

TEST(ReportCatalogue, ListsTheAnnexLinesOfTheDividerPages) {
    MontaCatalogoRelatorios();
    QStringList total;
    ListaAnexosAntTotal(total, 0, 0);
    ASSERT_EQ(total.size(), 9);
    EXPECT_EQ(total.first(), U(" (31) ANTECIPAÇÃO TOTAL - Resumo Mensal"));
    EXPECT_EQ(total.last(), U(" (39) ANTECIPAÇÃO TOTAL - Valores Outros Abatimentos"));

    QStringList parcial;
    ListaAnexosAntParcial(parcial, 1, 3);
    ASSERT_EQ(parcial.size(), 7);
    EXPECT_EQ(parcial.first(), U("    3.(41) ANTECIPAÇÃO PARCIAL - Resumo Mensal"));

    QStringList ambas = {"linha anterior"};
    const QString texto = ListaAnexosAntAmbas(ambas, 0, 0);
    EXPECT_EQ(ambas, QStringList({"linha anterior",
                                  U(" (21) ANTECIPAÇÃO AMBAS - Relatório Notas Oriundas de outras UFs e seus componentes"),
                                  U(" 2 - DIVISÓRIA Antecipação Total e Seus Componentes"),
                                  U(" 3 - DIVISÓRIA Antecipação Parcial e Seus Componentes")}));
    EXPECT_TRUE(texto.startsWith("linha anterior\r\n (21)"));
}

TEST(ReportFolders, AreBuiltUnderTheProgramFolderWithPlaceholdersThatNeverReplaceAReport) {
    testsupport::ProgramFolder folder;
    ui::ScriptedDialogs d;
    ui::DialogsScope scope(d);
    MontaCatalogoRelatorios();
    EXPECT_EQ(SegmentoNomeContribuinte(QStringLiteral("  Mercado São João Ltda.")), "Mercado So Joo Ltd");
    const QString raiz = QDir::toNativeSeparators(QDir(folder.path()).absolutePath());
    const QString antecip = PastaAntecip(QStringLiteral("  Mercado São João Ltda."));
    EXPECT_EQ(QDir::cleanPath(antecip),
              QDir::cleanPath(raiz + "/Relat_PDFs/Mercado So Joo Ltd/TodosOsAnos/Antecip"));
    EXPECT_TRUE(QFileInfo(antecip).isDir());
    EXPECT_EQ(QDir::cleanPath(PastaPafResultados("Loja", "123")),
              QDir::cleanPath(raiz + "/DADOS_PN/Loja/resultados/PAF_123"));

    const QString existente = QDir(antecip).filePath("31_AntTot_ResumoMensal.pdf");
    {
        QFile f(existente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF relatorio de verdade");
    }
    PreparaPastaAntecip(QStringLiteral("  Mercado São João Ltda."));
    EXPECT_EQ(QDir(antecip).entryList(QDir::Files).size(), 20);
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF relatorio de verdade"));
    EXPECT_TRUE(d.shown().isEmpty());
}
