// The anticipation reports over the lists of the anticipation procedures:
// the print buttons of the second query window's per-note pages, each
// printing the list its page shows, and the item-by-item reports of a year
// over the item lists of the audit. The column names of the lists and of
// the reports must agree. Figures are those of the fixture's notes, worked
// out by hand.

#include "Consultas2Teste.h"

#include "TestSupport.h"
#include "reports/Triagemrelatantparcial.h"
#include "reports/TFrRelatorios.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "reports/TFrRelatorios2.h"
#include "db/application/TListRelatorios.h"

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

namespace {

class Consultas2Impressao : public Consultas2 {
protected:
    void SetUp() override {
        Consultas2::SetUp();
        aplAnterior = dmarquivosapl;
        dmarquivosapl = &dmApl;
        usuarioAntes = UsuarioAtual;
        UsuarioAtual.CODIGO = QStringLiteral("1");
        UsuarioAtual.NOME = QStringLiteral("ZULMIRA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITORA");
        previas = std::make_unique<report::RecordingPreviews>(programa.path());
        escopoPrevias = std::make_unique<report::PreviewsScope>(*previas);
        MontaCatalogoRelatorios();
        ASSERT_TRUE(QDir(programa.path()).mkpath(QStringLiteral("Imagens")));
        QImage figura(120, 40, QImage::Format_RGB32);
        figura.fill(Qt::blue);
        ASSERT_TRUE(figura.save(programa.file(QStringLiteral("Imagens/zulmira.png"))));
        for (int numero : {33, 42, 43})
            Sql(apl, QStringLiteral("INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, "
                                    "PATH_ASSINA, POS_ESQ_ASSINA, POS_TOPO_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, "
                                    "STRETCH_ASSINA) VALUES (%1, 1, 'R', 1, '%1', 'C:\\ASSINA\\zulmira.png', 300, 0, "
                                    "120, 40, 1)")
                             .arg(numero));
        Sql(apl, QStringLiteral("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA, "
                                "LARGURA_ASSINA, ALTURA_ASSINA, POS_TOPO_ASSINA, POS_ESQ_ASSINA, STRETCH_ASSINA) "
                                "VALUES (1, 1, 32, '%1', 120, 40, 0, 300, 1)")
                     .arg(programa.file(QStringLiteral("Imagens/zulmira.png"))));
    }
    void TearDown() override {
        delete FrRelatorios;
        FrRelatorios = nullptr;
        delete FrRelatorios2;
        FrRelatorios2 = nullptr;
        ListaRelatorios.Limpa();
        escopoPrevias.reset();
        UsuarioAtual = usuarioAntes;
        dmarquivosapl = aplAnterior;
        Consultas2::TearDown();
    }
    QStringList Pagina1() const { return testsupport::PdfPages(previas->pdfs().last()).value(0); }

    std::unique_ptr<report::RecordingPreviews> previas;
    std::unique_ptr<report::PreviewsScope> escopoPrevias;
    Tdmarquivosapl* aplAnterior = nullptr;
    TInfUsuario usuarioAntes;
};

// The lines of a page that start with one of the given beginnings, in the
// order the beginnings are given; a beginning no line has gives "<none>".
QStringList Comecando(const QStringList& pagina, const QStringList& inicios) {
    QStringList r;
    for (const QString& i : inicios) {
        const QStringList achadas = pagina.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(i)));
        r << (achadas.isEmpty() ? QStringLiteral("<none> ") + i : achadas.first());
    }
    return r;
}

TEST_F(Consultas2Impressao, EachPrintButtonOfTheNotePagesPrintsItsListThroughItsReport) {
    NotasAntecipacao();
    // Sender 10 has the CNPJ 10000: printed padded to 14 digits.
    const QString remetente = QStringLiteral(" 5200 SP REMETENTE 10 00.000.000/0100-00");
    struct Caso {
        const char* caso;
        bool total;  // the total-anticipation page, else the partial one
        std::function<void(TFrConsultas2&)> acao;
        QStringList inicios;   // beginnings of the lines to look at
        QStringList esperado;  // those lines, whole or as far as they are fixed
    };
    const Caso casos[] = {
        // Note 200: items 1 and 2 (1.000 and 200; bases 1.100 and 300;
        // debits 187 and 36; credit 70; due 117 and 36; to collect 117
        // and 18, nothing retained). Note 201: item 3 (100; base 120;
        // debit, due and to collect 20,40). Both of March 2024.
        {"report 33 from the list of notes", true,
         [](TFrConsultas2& j) { j.BitBtn13->click(); },
         {"2024 (33)", "200 ", "201 ", "TOTAIS MÊS", "TOTAIS RELATÓRIO"},
         {"2024 (33) ANTECIPAÇÃO TOTAL - Totais Por Nota 2024",
          "200 10/03/2024 1.200,00 1.400,00 223,00 70,00 153,00 0,00 0,00 135,00" + remetente,
          "201 18/03/2024 100,00 120,00 20,40 0,00 20,40 0,00 0,00 20,40 ",
          "TOTAIS MÊS 1.300,00 1.520,00 243,40 70,00 173,40 0,00 0,00 155,40",
          "TOTAIS RELATÓRIO 1.300,00 1.520,00 243,40 70,00 173,40 0,00 0,00 155,40"}},
        {"report 32 from the items of note 200", true,
         [](TFrConsultas2& j) {
             Posiciona(j.DBGrid7, "CODIGO_NOTA", QStringLiteral("200"));
             DuploClique(j.DBGrid7);
             j.BitBtn15->click();
         },
         {"nUMERO DA NOTA:", "TOTAIS DO RELATÓRIO"},
         {"nUMERO DA NOTA: 5200 DATA DA NOTA: 12/03/2024 TOTAL DA NOTA: 0,00 FORNECEDOR: REMETENTE 10 CNPJ: 10000 UF "
          "ORIGEM: SP CÓDIGO DA NOTA: 200",
          "TOTAIS DO RELATÓRIO 1.200,00 1.200,00 1.400,00 223,00 70,00 153,00 135,00"}},
        // Debit against credit (form 0). Note 200: item 6 (5.000 at 17 %:
        // 850) and item 9 (100 at 12 %: 12, half of it to collect).
        {"report 43 from the list of notes", false,
         [](TFrConsultas2& j) { j.BitBtn8->click(); },
         {"2024 (43)", "TOTAIS DO MÊS", "200 ", "TOTAIS DO ANO", "TOTAIS DO RELATÓRIO"},
         {"2024 (43) ANTECIPAÇÃO PARCIAL - Totais Por Nota 2024", "TOTAIS DO MÊS 03/2024",
          "200 10/03/2024 0 5100 5.100,00 862,00 0,00 862,00 856,00" + remetente,
          "TOTAIS DO ANO 2024 5.100,00 862,00 0,00 862,00 856,00",
          "TOTAIS DO RELATÓRIO 5.100,00 862,00 0,00 862,00 856,00"}},
        {"report 42 from the items of note 200", false,
         [](TFrConsultas2& j) {
             Posiciona(j.DBGrid4, "CODIGO_NOTA", QStringLiteral("200"));
             DuploClique(j.DBGrid4);
             j.BitBtn6->click();
         },
         {"NUMERO DA NOTA:", "200 6 ", "200 9 "},
         {"NUMERO DA NOTA: 5200 DATA DA NOTA: 10/03/2024 REMETENTE: REMETENTE 10 CNPJ DO REMET.: 10000 TOTAL DA "
          "NOTA: 0,00",
          // Item 6 carries no credit rate; item 9 a credit rate of 7 and its
          // difference of 5. Quantities 5 and 2, no pauta base.
          "200 6 5 5000 5000 0 5000 N 5.000,00 17 0 850 0 850", "200 9 2 100 100 0 100 N 100,00 12 7 5 12 0 12"}},
    };
    for (const Caso& c : casos) {
        const int antes = previas->count();
        janela->Radios3[1]->setChecked(true);
        janela->Radios4[0]->setChecked(true);
        Mostrando([&] { c.acao(*janela); });
        if (c.total)
            janela->MostraAntTotalPorNota(QStringLiteral("2024"));
        else
            janela->MostraAntParcPorNota(QStringLiteral("2024"));
        ASSERT_EQ(previas->count(), antes + 1) << c.caso << "\n" << Mensagens(true).join('\n').toStdString();
        const QStringList achadas = Comecando(Pagina1(), c.inicios);
        for (int i = 0; i < c.esperado.size(); ++i)
            EXPECT_TRUE(achadas.value(i).startsWith(c.esperado[i]))
                << c.caso << "\n  expected: " << c.esperado[i].toStdString() << "\n  printed:  "
                << achadas.value(i).toStdString();
    }
    EXPECT_TRUE(Mensagens(true).isEmpty()) << Mensagens(true).join('\n').toStdString();
}

TEST_F(Consultas2Impressao, TheItemReportsOfTheYearReadEveryColumnTheyPrintFromTheProcedures) {
    NotasAntecipacao();
    struct Caso {
        const char* caso;
        std::function<ui::DataSource*()> abre;
        std::function<void(fb::Query*)> imprime;
        QStringList linhas;
    };
    const Caso casos[] = {
        // Note 200: product 1.000 + 200; with MVA 1.100 + 300; debit 187 +
        // 36; credit 70; due 117 + 36; to collect 117 + 18. Note 201: 100;
        // 120; 20,40 throughout.
        {"total", [&] { return dm.AuditCsAntecipTribTotal(QStringLiteral("2024"), QString(), QString()); },
         [](fb::Query* q) { ImprimeCalculosItensAntTotal(q, QStringLiteral("2024")); },
         {"TOTAIS DA NOTA 5200 (200) 1.200,00 0,00 0,00 1.200,00 1.400,00 223,00 70,00 153,00 135,00",
          "TOTAIS DA NOTA 5201 (201) 100,00 0,00 0,00 100,00 120,00 20,40 0,00 20,40 20,40",
          "TOTAIS DO MES 03/2024 1.300,00 0,00 0,00 1.300,00 1.520,00 243,40 70,00 173,40 155,40",
          "TOTAIS DO ANO 2024 1.300,00 0,00 0,00 1.300,00 1.520,00 243,40 70,00 173,40 155,40"}},
        {"partial", [&] { return dm.AuditCsAntecipTribParcial_2(QStringLiteral("2024"), QString(), QString()); },
         [](fb::Query* q) { ImprimeCalculosItensAntParcial(q, QStringLiteral("2024")); },
         // Debit against credit, by base date. Note 200: item 9 (quantity
         // 2, 100 at 12 %: 12, half of it to collect) and item 6 (quantity
         // 5, 5.000 at 17 %: 850).
         {"200 SP 10/03/2024 2 100,00 0,00 0,00 100,00 0 100,00 0,00 12,00 0,00 50% 6,00",
          "200 SP 10/03/2024 5 5.000,00 0,00 0,00 5.000,00 0 5.000,00 0,00 850,00 0,00 0% 850,00",
          "TOTAIS DA NOTA 5200 (200): 5.100,00 0,00 0,00 5.100,00 862,00 0,00 856,00",
          "TOTAIS DO MES 03/2024 5.100,00 0,00 0,00 5.100,00 862,00 0,00 856,00",
          "TOTAIS DO ANO 2024 5.100,00 0,00 0,00 5.100,00 862,00 0,00 856,00"}},
    };
    for (const Caso& c : casos) {
        ui::DataSource* ds = c.abre();
        ASSERT_NE(ds, nullptr) << c.caso;
        c.imprime(ds->DataSet());
        dm.FechaQueryGenerico(ds);
        ASSERT_GE(previas->count(), 1) << c.caso;
        EXPECT_TRUE(previas->last().diagnostics.filter(QStringLiteral("coluna ausente")).isEmpty())
            << c.caso << ": " << previas->last().diagnostics.join('\n').toStdString();
        const QStringList pagina = Pagina1();
        for (const QString& l : c.linhas)
            EXPECT_TRUE(pagina.contains(l)) << c.caso << ": " << l.toStdString() << "\n" << pagina.join('\n').toStdString();
    }
}

}  // namespace
