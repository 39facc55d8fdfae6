// What the eight anticipation reports share: the switch "Sem títulos nos
// relatórios" empties the administration's lines and nothing else (the
// title, the taxpayer block and the figures stay), and a second generation
// of a report prints the same pages, its totals starting again from zero.
// One small row per report, with the column names of its dataset.

#include "AnticipationReportFixture.h"

#include "reports/Triagemrelatantparcial.h"
#include "reports/Triagemrelatanttotal.h"
#include "db/query/TListaResAntParc.h"
#include "db/query/TListaResAntTotal.h"

#include <functional>

namespace {

class HeadersAndReprint : public AnticipationReports {
protected:
    // An open query of the one row sql selects from RDB$DATABASE.
    std::unique_ptr<fb::Query> Linha(const QString& colunas) {
        auto q = std::make_unique<fb::Query>(aud, &aud.DefaultTransaction());
        q->setSql(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM RDB$DATABASE"));
        q->Open();
        return q;
    }
};

QString Dec(const char* v, const char* nome) {
    return QStringLiteral("CAST(%1 AS DECIMAL(16,2)) %2").arg(QLatin1String(v), QLatin1String(nome));
}

TEST_F(HeadersAndReprint, TitleLinesFollowTheSwitchAndASecondGenerationPrintsTheSamePages) {
    Remetente(7, QStringLiteral("11222333000181"), QStringLiteral("DISTRIBUIDORA ALFA"));
    Nota(11, 501, "2022-03-05", "2022-03-07", 7, "99.90");
    // One item of note 11 of March 2022: product and item total 12,50, to
    // collect 2,25; every other amount empty, which adds nothing.
    const QString base = QStringLiteral("11 V_CODIGONOTA, 2022 V_ANO, 3 V_MES, CAST(NULL AS VARCHAR(44)) V_CHAVE_NFE, ") +
                         Dec("12.50", "V_VALORPRODUTO") + ", " + Dec("0", "V_IPI") + ", " + Dec("12.50", "C_TOTAL_PROD") +
                         ", " + Dec("2.25", "C_ANT_RECOLHER");
    auto itensTotal = Linha(base);
    auto itensParcial = Linha(base + ", CAST('2022-03-05' AS DATE) C_DATABASE_ANTP, 1 C_TIPO_DATA_ANTP");
    auto notasTotal = Linha("11 CODIGO_NOTA, CAST('2022-03-05' AS DATE) DATABASE_ANTEC, 2022 ANO, 3 MES, " +
                            Dec("12.50", "TOTAL_PROD") + ", " + Dec("0", "BC_ADOTADA") + ", " + Dec("0", "DEBITO") + ", " +
                            Dec("0", "CREDITO") + ", " + Dec("2.25", "DEVIDA") + ", " + Dec("0", "RET_ADMITIDA") + ", " +
                            Dec("0", "OUTRAS_RED") + ", " + Dec("2.25", "SDO_RECOLHER") + ", " + Dec("2.25", "A_RECOLHER"));
    auto notasParcial = Linha("11 CODIGO_NOTA, CAST('2022-03-05' AS DATE) DATABASE_ANTP, 2022 ANO, 3 MES, " +
                              Dec("12.50", "TOTAL_PROD") + ", " + Dec("0", "DEBITO") + ", " + Dec("0", "CREDITO") + ", " +
                              Dec("2.25", "DEVIDA") + ", " + Dec("2.25", "A_RECOLHER"));
    auto itensNotaTotal = Linha("11 COD_NOTA, 1 COD_ITEM, '501' NUM_NOTA, " + Dec("12.50", "VLR_PROD") + ", " +
                                Dec("12.50", "TOT_PROD") + ", " + Dec("2.25", "RECOLHER"));
    auto itensNotaParcial = Linha("11 COD_NOTA, 1 COD_ITEM, " + Dec("12.50", "VLR_PROD") + ", " + Dec("0", "BC_PAUTA") +
                                  ", " + Dec("12.50", "BC_REDUZIDA"));

    // The statements: March 2022 of 12,50 due, nothing paid or charged.
    TListaResAntTotal resumoTotal;
    TItemResAntTotal mes;
    mes.Ok = true;
    mes.Ano = 2022;
    mes.Mes = 3;
    mes.AntCalculada = fb::Decimal{1250, -2};
    resumoTotal.Adiciona(mes);
    resumoTotal.CalculaSaldos();
    TListaResAntParc resumoParcial;
    TItemResAntParc mesParc;
    mesParc.Ok = true;
    mesParc.Ano = 2022;
    mesParc.Mes = 3;
    mesParc.AntDevida = fb::Decimal{1250, -2};
    resumoParcial.Adiciona(mesParc);
    resumoParcial.CalculaSaldos();
    resumoParcial.MontaListaComTotais();

    struct Caso {
        const char* relatorio;
        std::function<void()> imprime;
        QString titulo;  // within its line
        QString figura;  // a line of figures, whole, on one of its pages
    };
    const Caso casos[] = {
        {"31", [&] { ImprimeResumoMensalAntTotal(resumoTotal, "2022"); }, "(31) ANTECIPAÇÃO TOTAL - Resumo Mensal",
         "total do ano 12,50 0,00 12,50 0,00 12,50 0,00 0,00 12,50 0,00 12,50 12,50"},
        {"41", [&] { ImprimeResumoMensalAntParcial(resumoParcial, "2022"); }, "(41) ANTECIPAÇÃO PARCIAL - Resumo Mensal",
         "2022 03 12,50 0,00 12,50 0,00 12,50 0,00 12,50 0,00 0,00 12,50 0,00 12,50 0,00 12,50"},
        // First window, item by item over the notes: the page footer's
        // running totals (product, IPI, others, total, base, debit,
        // credit, due, to collect; partial: product, IPI, others, total,
        // debit, credit, to collect).
        {"32", [&] { ImprimeCalculosItensAntTotal(itensTotal.get(), "2022"); },
         "(32) ANTECIPAÇÃO TOTAL - Calculos por Ítens",
         "Transportes / Totais 12,50 0,00 0,00 12,50 0,00 0,00 0,00 0,00 2,25"},
        {"42", [&] { ImprimeCalculosItensAntParcial(itensParcial.get(), "2022"); },
         "(42) ANTECIPAÇÃO PARCIAL - Calculos por Ítem",
         "Totais ou subtotais do relatório 12,50 0,00 0,00 12,50 0,00 0,00 2,25"},
        {"33", [&] { ImprimeTotaisPorNotaAntTotal(notasTotal.get(), "2022"); }, "(33) ANTECIPAÇÃO TOTAL - Totais Por Nota",
         "TOTAIS RELATÓRIO 12,50 0,00 0,00 0,00 2,25 0,00 0,00 2,25"},
        {"43", [&] { ImprimeTotaisPorNotaAntParcial(notasParcial.get(), "2022"); },
         "(43) ANTECIPAÇÃO PARCIAL - Totais Por Nota", "TOTAIS DO RELATÓRIO 12,50 0,00 0,00 2,25 2,25"},
        // Second window, one note item by item.
        {"32 of one note", [&] { ImprimeCalculosItensAntTotalNovo(itensNotaTotal.get()); },
         "ANTECIPAÇÃO TOTAL - CÁLCULO DA NOTA FISCAL", "TOTAIS DO RELATÓRIO 12,50 12,50 0,00 0,00 0,00 0,00 2,25"},
        {"42 of one note", [&] { ImprimeCalculosItensAntParcialNovo(itensNotaParcial.get()); },
         "ANTECIPAÇÃO PARCIAL - CÁLCULO DA NOTA FISCAL",
         "NUMERO DA NOTA: 501 DATA DA NOTA: 05/03/2022 REMETENTE: DISTRIBUIDORA ALFA CNPJ DO REMET.: 11222333000181 "
         "TOTAL DA NOTA: 99,90"},
    };
    for (const Caso& c : casos) {
        for (bool semTitulos : {false, true}) {
            SemTitulosRelatorios = semTitulos;
            c.imprime();
            const QList<QStringList> primeira = Paginas();
            ASSERT_FALSE(primeira.isEmpty()) << c.relatorio;
            const QString texto = primeira[0].join('\n');
            for (const char* linha : {"GOVERNO DO ESTADO", "SECRETARIA DE ESTADO DA FAZENDA",
                                      "SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA", "DIRETORIA DE FISCALIZAÇÃO",
                                      "INSPETORIA DE ANTECIPAÇÃO"})
                EXPECT_EQ(texto.contains(QString::fromUtf8(linha)), !semTitulos) << c.relatorio << ": " << linha;
            EXPECT_TRUE(texto.contains(c.titulo)) << c.relatorio << " " << semTitulos;
            EXPECT_TRUE(texto.contains(QStringLiteral("NOME: MERCADO SÃO JOÃO LTDA"))) << c.relatorio << " " << semTitulos;
            bool achou = false;
            for (const QStringList& p : primeira) achou = achou || p.contains(c.figura);
            EXPECT_TRUE(achou) << c.relatorio << " " << semTitulos << "\n" << primeira.last().join('\n').toStdString();

            c.imprime();
            EXPECT_EQ(Paginas(), primeira) << c.relatorio << ": the second generation differs";
        }
    }
}

}  // namespace
