// The cash display of the workbench on a prepared audit database: the
// monthly sheet and its previous balance, the levels reached by double
// clicks and given back by their return buttons, the two printouts read back
// with pdftotext and the spreadsheet file of the sheet.

#include "GravacaoQueFalha.h"
#include "BancadaTeste.h"
#include "ParadaPeloBanco.h"

#include "audit/TFrAuditoriasExibeCaixa.h"
#include "common/TFrAguarde.h"
#include "common/QueryPool.h"
#include "report/Preview.h"
#include "reports/RelatorioNotasDeixadas.h"
#include "ui/DBGrid.h"
#include "ui/QueryModel.h"

#include <QButtonGroup>
#include <QFile>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <functional>

namespace {

using bancadateste::Bancada;

class ExibeCaixa : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        if (HasFatalFailure()) return;
        escopoPreviews = std::make_unique<report::PreviewsScope>(previews);
    }
    void TearDown() override {
        escopoPreviews.reset();
        Bancada::TearDown();
    }
    // Receipts and payments typed in the cash registers: date and amount.
    void Recebimento(const char* data, const char* valor) {
        Sql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (%1, '%2', 'RECEBIDO', %3)")
                .arg(++codigo)
                .arg(QLatin1String(data), QLatin1String(valor)));
    }
    void Pagamento(const char* data, const char* valor) {
        Sql(QStringLiteral("INSERT INTO AUD010_CXPAGTO (CODIGO, DATA, HIST, VALOR) VALUES (%1, '%2', 'PAGO', %3)")
                .arg(++codigo)
                .arg(QLatin1String(data), QLatin1String(valor)));
    }
    TFrAuditorias::ExibeCaixa* Exibe() { return w->CaixaExibe; }
    void Clica(const QString& nome) {
        auto* b = w->findChild<QPushButton*>(nome);
        ASSERT_TRUE(b) << nome.toStdString();
        ASSERT_TRUE(b->isEnabled()) << nome.toStdString();
        b->click();
    }
    // Makes the row whose column holds the value current and double-clicks it.
    void DuploClique(ui::DBGrid* g, const QString& coluna, const QString& valor) {
        fb::Query* q = g->DataSet();
        ASSERT_TRUE(q);
        int linha = -1, i = 0;
        for (q->First(); !q->Eof(); q->Next(), ++i)
            if (q->FieldByName(coluna).AsString() == valor) linha = i;
        ASSERT_GE(linha, 0) << coluna.toStdString() << " " << valor.toStdString();
        q->First();
        for (int k = 0; k < linha; ++k) q->Next();
        const QModelIndex idx = g->model()->index(linha, 0);
        g->setCurrentIndex(idx);
        emit g->doubleClicked(idx);
    }
    void AbreAno(const char* ano) {
        w->MostraCaixa();
        Clica(QStringLiteral("Button138"));
        DuploClique(Exibe()->DBGrid78, QStringLiteral("ANO"), QString::fromLatin1(ano));
    }
    // The sheet's rows as "SdoAnt Disponivel SdoLiquidoMes SdoAno".
    QStringList Planilha() {
        QStringList r;
        QTableWidget* g = Exibe()->StringGrid4;
        for (int i = 1; i < g->rowCount(); ++i)
            r << QStringList{g->item(i, 2)->text(), g->item(i, 4)->text(), g->item(i, 6)->text(), g->item(i, 7)->text()}
                     .join(QLatin1Char(' '));
        return r;
    }
    QStringList LinhasCom(std::initializer_list<const char*> textos) const {
        QStringList r;
        for (const QStringList& pagina : testsupport::PdfPages(previews.pdfs().last()))
            for (const QString& l : pagina)
                for (const char* t : textos)
                    if (l.contains(QString::fromUtf8(t))) {
                        r << l.simplified();
                        break;
                    }
        return r;
    }
    // The text of every page of the last printout.
    QString TextoPdf() const {
        QStringList r;
        for (const QStringList& pagina : testsupport::PdfPages(previews.pdfs().last())) r << pagina;
        return r.join(QLatin1Char('\n'));
    }
    QString PaginaExibe() const {
        return w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18_4"))->ActivePage()->objectName();
    }

    int codigo = 900;
    testsupport::TempFolder saida;
    report::RecordingPreviews previews{saida.path()};
    std::unique_ptr<report::PreviewsScope> escopoPreviews;
};

TEST_F(ExibeCaixa, TheSheetCarriesTheBalanceAndAMonthEndingNegativeStartsTheNextFromZero) {
    // 2009 leaves 1.000,00 to 2010.
    Recebimento("2009-06-01", "1000.00");
    Recebimento("2010-01-10", "100.00");
    Pagamento("2010-01-20", "1500.00");
    Recebimento("2010-02-10", "200.00");
    AbreAno("2010");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(PaginaExibe(), QStringLiteral("TabSheet18_4_2"));
    EXPECT_EQ(Exibe()->Edit138->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(Planilha(), (QStringList{"1.000,00 1.100,00 -1.400,00 -400,00", "0,00 200,00 200,00 200,00"}));
    QTableWidget* g = Exibe()->StringGrid4;
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("ano"));
    EXPECT_EQ(g->item(1, 0)->text() + QLatin1Char('/') + g->item(1, 1)->text(), QStringLiteral("2010/1"));
    // After the walk the monthly grid is back on its first month.
    EXPECT_EQ(Exibe()->DBGrid79->DataSet()->FieldByName(QStringLiteral("MES")).AsString(), QStringLiteral("1"));
}

TEST_F(ExibeCaixa, AYearsPreviousBalanceIsTheSameWhateverYearWasOpenedBefore) {
    Recebimento("2009-06-01", "1000.00");
    Recebimento("2010-01-10", "100.00");
    Pagamento("2010-01-20", "1500.00");
    Recebimento("2010-02-10", "200.00");
    Recebimento("2011-03-01", "10.00");
    for (int modelo = 0; modelo < 3; ++modelo) {
        SCOPED_TRACE(modelo);
        w->MostraCaixa();
        Clica(QStringLiteral("Button138"));
        Exibe()->Modelos->button(modelo)->click();
        // 2010 first, then 2011, then 2010 again; 2009 has no year before it.
        const struct {
            const char* ano;
            const char* saldo;
        } ordem[] = {{"2010", "1.000,00"}, {"2011", "200,00"}, {"2010", "1.000,00"}, {"2009", "0,00"}};
        for (const auto& o : ordem) {
            DuploClique(Exibe()->DBGrid78, QStringLiteral("ANO"), QString::fromLatin1(o.ano));
            EXPECT_EQ(Exibe()->Edit138->text(), QString::fromLatin1(o.saldo)) << o.ano;
            Clica(QStringLiteral("BitBtn80"));
        }
    }
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(ExibeCaixa, EachLevelIsReachedFromTheOneAboveAndGivesItsGridBackOnReturn) {
    Recebimento("2010-01-10", "100.00");
    Pagamento("2010-01-10", "30.00");
    Recebimento("2010-01-11", "5.00");
    AbreAno("2010");
    DuploClique(Exibe()->DBGrid79, QStringLiteral("MES"), QStringLiteral("1"));
    EXPECT_EQ(PaginaExibe(), QStringLiteral("TabSheet18_4_3"));
    // Daily totals of January: two days.
    fb::Query* dias = Exibe()->DBGrid82->DataSet();
    QStringList totais;
    for (dias->First(); !dias->Eof(); dias->Next())
        totais << dias->FieldByName(QStringLiteral("DATA")).AsString() + QLatin1Char('=') +
                      dias->FieldByName(QStringLiteral("SALDO")).AsString();
    EXPECT_EQ(totais, (QStringList{"10/01/2010=70", "11/01/2010=5"}));
    DuploClique(Exibe()->DBGrid82, QStringLiteral("DATA"), QStringLiteral("10/01/2010"));
    EXPECT_EQ(PaginaExibe(), QStringLiteral("TabSheet18_4_4"));
    EXPECT_EQ(Exibe()->DBGrid83->DataSet()->RecordCount(), 2);
    // Each return gives its own grid's query back and shows the level above.
    Clica(QStringLiteral("BitBtn84"));
    EXPECT_EQ(PaginaExibe(), QStringLiteral("TabSheet18_4_3"));
    EXPECT_FALSE(Exibe()->DBGrid83->dataSource());
    Clica(QStringLiteral("BitBtn83"));
    EXPECT_EQ(PaginaExibe(), QStringLiteral("TabSheet18_4_2"));
    EXPECT_FALSE(Exibe()->DBGrid82->dataSource());
    Clica(QStringLiteral("Button147"));
    EXPECT_EQ(PaginaExibe(), QStringLiteral("TabSheet18_4_7"));
    EXPECT_EQ(Exibe()->DBGrid80->DataSet()->RecordCount(), 3);
    Clica(QStringLiteral("BitBtn81"));
    EXPECT_FALSE(Exibe()->DBGrid80->dataSource());
    Clica(QStringLiteral("Button157"));
    EXPECT_EQ(PaginaExibe(), QStringLiteral("TabSheet18_4_8"));
    Clica(QStringLiteral("BitBtn82"));
    EXPECT_EQ(PaginaExibe(), QStringLiteral("TabSheet18_4_2"));
    Clica(QStringLiteral("BitBtn80"));
    EXPECT_EQ(PaginaExibe(), QStringLiteral("TabSheet18_4_1"));
    EXPECT_FALSE(Exibe()->DBGrid79->dataSource());
    Clica(QStringLiteral("BitBtn79"));
    EXPECT_FALSE(Exibe()->DBGrid78->dataSource());
    EXPECT_EQ(w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18"))->ActivePage()->objectName(),
              QStringLiteral("TabSheet18_1"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(ExibeCaixa, TheSummaryPrintoutCarriesTheBalanceAndTotalsTheOmittedReceipts) {
    Recebimento("2009-06-01", "500.00");
    Recebimento("2010-01-10", "100.00");
    Pagamento("2010-01-20", "800.00");
    Recebimento("2010-02-10", "300.00");
    Pagamento("2010-02-20", "100.00");
    AbreAno("2010");
    Clica(QStringLiteral("Button139"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    ASSERT_EQ(previews.count(), 1);
    // ANO MES, SALDO ANTERIOR, RECEBIMENTO, PAGAMENTO, SALDO LÍQ. MES, SALDO NO MES.
    const QStringList linhas = LinhasCom({"2010 1 ", "2010 2 ", "RECEITAS OMITIDAS"});
    EXPECT_EQ(linhas, (QStringList{"2010 1 500,00 100,00 800,00 -700,00 -200,00", "2010 2 0,00 300,00 100,00 200,00 200,00",
                                   "Total das RECEITAS OMITIDAS com base nos saldos credores mensais do CAIXA: 200,00"}));
    const QString pagina = testsupport::PdfPages(previews.pdfs().last()).value(0).join('\n');
    EXPECT_TRUE(pagina.contains(QStringLiteral("AUDITORIA FISCAL - RESUMO APURAÇÃO SALDO DO CAIXA (M1)")));
    // The preview and its proposed PDF carry the report's name.
    EXPECT_EQ(previews.last().title, QStringLiteral("Resumo da apuração do saldo do caixa"));
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), QStringLiteral("caixa_resumo_mensal")).isEmpty());
    // Printing again gives the same figures.
    Clica(QStringLiteral("Button139"));
    ASSERT_EQ(previews.count(), 2);
    EXPECT_EQ(LinhasCom({"2010 1 ", "2010 2 ", "RECEITAS OMITIDAS"}), linhas);
}

TEST_F(ExibeCaixa, ASummaryThatNeverGoesIntoCreditPrintsNoOmissionTotal) {
    Recebimento("2010-01-10", "100.00");
    Pagamento("2010-02-20", "100.00");
    AbreAno("2010");
    Clica(QStringLiteral("Button139"));
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(LinhasCom({"2010 1 ", "2010 2 "}),
              (QStringList{"2010 1 0,00 100,00 0,00 100,00 100,00", "2010 2 100,00 0,00 100,00 -100,00 0,00"}));
    EXPECT_TRUE(LinhasCom({"RECEITAS OMITIDAS"}).isEmpty());
}

TEST_F(ExibeCaixa, TheMovementPrintoutClosesEachMonthWithItsCarriedBalanceOrOmission) {
    // A previous balance does not enter the movement, which starts from 0.
    Recebimento("2009-06-01", "900.00");
    Recebimento("2010-01-05", "100.00");
    Pagamento("2010-01-20", "100.00");
    Recebimento("2010-02-03", "50.00");
    Pagamento("2010-03-04", "30.00");
    AbreAno("2010");
    Clica(QStringLiteral("Button147"));
    Clica(QStringLiteral("Button142"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(LinhasCom({"RECEBIDO", "PAGO", "TOTAIS DO MES", "Saldo transportado", "Omissão de saídas"}),
              (QStringList{"05/01/2010 RECEBIDO 100,00 100,00 4 902", "20/01/2010 PAGO 100,00 0,00 5 903",
                           "TOTAIS DO MES 100,00 100,00",
                           "Omissão de saídas detectado por SALDO CREDOR DE CAIXA neste mes: 0,00",
                           "03/02/2010 RECEBIDO 50,00 50,00 4 904", "TOTAIS DO MES 50,00 0,00",
                           "Saldo transportado para o mes seguinte: 50,00", "04/03/2010 PAGO 30,00 20,00 5 905",
                           "TOTAIS DO MES 0,00 30,00", "Saldo transportado para o mes seguinte: 20,00"}));
    EXPECT_TRUE(testsupport::PdfPages(previews.pdfs().last())
                    .value(0)
                    .join('\n')
                    .contains(QStringLiteral("AUDITORIA FISCAL - MOVIMENTO DE CAIXA APURADO (M1)")));
    EXPECT_EQ(previews.last().title, QStringLiteral("Movimento de caixa apurado"));
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), QStringLiteral("caixa_movimento")).isEmpty());
}

TEST_F(ExibeCaixa, EveryLevelOfModelsOneAndTwoNamesTheEntryNotesItLeavesOutAndThoseItCountsFromOutside) {
    // A sender of a state typed wrong: no route, no entry date. A note of
    // December 2009 entered in January 2010.
    Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, NOME, END_UF, END_MUNICIPIO, INSCRICAO) "
                       "VALUES (1, 'REMETENTE', 'XP', 'CAMPINAS', 0)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, DATAEMISSAO, VLRTOTNOTA) "
                       "VALUES (1, 1, 77, '2010-03-05', 70)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM, VLRTOTNOTA) "
                       "VALUES (2, 1, 78, '2009-12-28', '2010-01-03', 40)"));
    Recebimento("2010-01-10", "100.00");
    const QString deFora = QStringLiteral(
        "1 nota(s) de entrada de fora do período contada(s) (valor da nota 40,00): 1 emitida antes do início do período");
    for (int modelo : {0, 1}) {
        SCOPED_TRACE(modelo);
        w->MostraCaixa();
        Clica(QStringLiteral("Button138"));
        Exibe()->Modelos->button(modelo)->click();
        DuploClique(Exibe()->DBGrid78, QStringLiteral("ANO"), QStringLiteral("2010"));
        relatorios::PainelNotasDeixadas* mensal = Exibe()->NotasForaMensal;
        ASSERT_TRUE(mensal->isVisibleTo(w.get()));
        const QString texto = mensal->Texto()->text();
        EXPECT_TRUE(texto.startsWith(QStringLiteral(
            "1 nota(s) de entrada fora deste caixa (valor da nota 70,00): 1 sem rota do estado XP para ")))
            << texto.toStdString();
        // Model 2 dates the December note by its route, which it lacks.
        EXPECT_EQ(texto.endsWith(QStringLiteral(". ") + deFora), modelo == 0) << texto.toStdString();
        EXPECT_TRUE(mensal->Lista()->isEnabled());
        EXPECT_EQ(mensal->Lista()->toolTip().contains(QStringLiteral(" e das de fora do período que contou")), modelo == 0);
        // The summary printout carries the list after its own pages.
        Clica(QStringLiteral("Button139"));
        const QString pdf = TextoPdf();
        EXPECT_TRUE(pdf.contains(QStringLiteral("NOTAS DE ENTRADA FORA DESTE CAIXA")));
        EXPECT_TRUE(pdf.contains(QStringLiteral("sem rota do estado XP")));
        EXPECT_EQ(pdf.contains(QStringLiteral("NOTAS DE FORA DO PERÍODO CONTADAS")), modelo == 0);
        // Each part with its amount: the parts stand apart only with a note from outside.
        const QStringList totais = LinhasCom({"Total "});
        EXPECT_EQ(totais, (modelo == 0 ? QStringList{"Total 70,00", "Total 40,00"} : QStringList{})) << pdf.toStdString();
        // January: nothing of it left out; model 1 counts December's note.
        DuploClique(Exibe()->DBGrid79, QStringLiteral("MES"), QStringLiteral("1"));
        EXPECT_EQ(Exibe()->NotasForaDiario->Texto()->text(),
                  QStringLiteral("Nenhuma nota de entrada ficou fora deste caixa.") +
                      (modelo == 0 ? QStringLiteral(" ") + deFora : QString()));
        EXPECT_EQ(Exibe()->NotasForaDiario->Lista()->isEnabled(), modelo == 0);
        if (modelo == 0) {
            // The day model 1 pays December's note.
            DuploClique(Exibe()->DBGrid82, QStringLiteral("DATA"), QStringLiteral("03/01/2010"));
            EXPECT_EQ(Exibe()->NotasForaDia->Texto()->text(),
                      QStringLiteral("Nenhuma nota de entrada ficou fora deste caixa. ") + deFora);
            Clica(QStringLiteral("BitBtn84"));
        }
        Clica(QStringLiteral("BitBtn83"));
        Clica(QStringLiteral("Button147"));
        EXPECT_EQ(Exibe()->NotasForaMovAno->Texto()->text(), texto);
        Clica(QStringLiteral("Button142"));
        EXPECT_TRUE(TextoPdf().contains(QStringLiteral("NOTAS DE ENTRADA FORA DESTE CAIXA")));
        Clica(QStringLiteral("BitBtn81"));
        Clica(QStringLiteral("Button157"));
        EXPECT_EQ(Exibe()->NotasForaMovMes->Texto()->text(), Exibe()->NotasForaDiario->Texto()->text());
        Clica(QStringLiteral("BitBtn82"));
        Clica(QStringLiteral("BitBtn80"));
    }
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(ExibeCaixa, EveryLevelOfModelThreeNamesTheCashPaymentsItCannotDate) {
    // A sender of a state with no route: its note of March has no confirmed
    // entry date. Paid in cash (form 2) 200.00, and by a form kept out of the
    // cash book (form 1); a payment whose note is gone; a note of March whose
    // sender is not stored, paid in cash 12.00; a note entered on the 10th of
    // March, paid in cash and dated by the book.
    Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, NOME, END_UF, END_MUNICIPIO, INSCRICAO) "
                       "VALUES (1, 'REMETENTE', 'XP', 'CAMPINAS', 0)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, DATAEMISSAO, VLRTOTNOTA) "
                       "VALUES (1, 1, 77, '2010-03-05', 230)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM, VLRTOTNOTA) "
                       "VALUES (2, 1, 78, '2010-03-08', '2010-03-10', 50)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, DATAEMISSAO, VLRTOTNOTA) "
                       "VALUES (3, 44, 79, '2010-03-06', 12)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (5, 1, 2, 200.00)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (6, 1, 1, 30.00)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (7, 99, 2, 15.00)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (8, 2, 2, 50.00)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (9, 3, 2, 12.00)"));
    Recebimento("2010-01-10", "100.00");
    w->MostraCaixa();
    Clica(QStringLiteral("Button138"));
    Exibe()->Modelos->button(2)->click();
    DuploClique(Exibe()->DBGrid78, QStringLiteral("ANO"), QStringLiteral("2010"));

    // The year: the three undated cash payments, each with its note, value and reason.
    relatorios::PainelNotasDeixadas* mensal = Exibe()->NotasForaMensal;
    ASSERT_TRUE(mensal->isVisibleTo(w.get()));
    const QString texto = mensal->Texto()->text();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("3 pagamento(s) de nota de entrada fora deste caixa (valor do pagamento "
                                                "227,00): 1 pagamento sem nota de entrada; 1 sem rota do estado XP para ")))
        << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("; 1 sem remetente (sem data de entrada)"))) << texto.toStdString();
    EXPECT_TRUE(mensal->Lista()->isEnabled());
    EXPECT_EQ(mensal->Lista()->toolTip(),
              QStringLiteral("lista dos pagamentos de notas de entrada que este cálculo deixou de fora, com o motivo"));
    // Payment, note, number, value in cents and reason.
    QStringList linhas;
    for (const NotaDeixada& n : mensal->Notas().notas)
        linhas << QStringList{n.pagamento, n.codigoNota, n.numero, QString::number(n.valor.rescaled(-2).value), n.motivo}
                      .join('|');
    ASSERT_EQ(linhas.size(), 3) << linhas.join(" / ").toStdString();
    EXPECT_EQ(linhas[0], QStringLiteral("7|99||1500|pagamento sem nota de entrada"));
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("5|1|77|20000|sem rota do estado XP para "))) << linhas[1].toStdString();
    EXPECT_EQ(linhas[2], QStringLiteral("9|3|79|1200|sem remetente (sem data de entrada)"));
    // The summary printout carries the list of payments after its own pages.
    Clica(QStringLiteral("Button139"));
    const QString pdf = TextoPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("PAGAMENTOS DE NOTAS DE ENTRADA FORA DESTE CAIXA"))) << pdf.toStdString();
    EXPECT_TRUE(LinhasCom({"Pagamento"}).contains(QStringLiteral("Nota Pagamento"))) << pdf.toStdString();
    EXPECT_EQ(LinhasCom({" 200,00 "}), QStringList{"1 5 77 REMETENTE XP 05/03/2010 0 0 200,00 sem rota do estado XP para o"})
        << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("valor do pagamento 227,00"))) << pdf.toStdString();

    // A month and a day: the note's payment in the month it was emitted in,
    // the payment without a note in every one.
    DuploClique(Exibe()->DBGrid79, QStringLiteral("MES"), QStringLiteral("1"));
    EXPECT_EQ(Exibe()->NotasForaDiario->Texto()->text(),
              QStringLiteral("1 pagamento(s) de nota de entrada fora deste caixa (valor do pagamento 15,00): "
                             "1 pagamento sem nota de entrada"));
    Clica(QStringLiteral("BitBtn83"));
    DuploClique(Exibe()->DBGrid79, QStringLiteral("MES"), QStringLiteral("3"));
    EXPECT_TRUE(Exibe()->NotasForaDiario->isVisibleTo(w.get()));
    EXPECT_TRUE(Exibe()->NotasForaDiario->Texto()->text().startsWith(
        QStringLiteral("3 pagamento(s) de nota de entrada fora deste caixa (valor do pagamento 227,00)")))
        << Exibe()->NotasForaDiario->Texto()->text().toStdString();
    DuploClique(Exibe()->DBGrid82, QStringLiteral("DATA"), QStringLiteral("10/03/2010"));
    EXPECT_TRUE(Exibe()->NotasForaDia->isVisibleTo(w.get()));
    EXPECT_EQ(Exibe()->NotasForaDia->Notas().Quantidade(), 1);
    Clica(QStringLiteral("BitBtn84"));
    Clica(QStringLiteral("BitBtn83"));
    // The movements of the year and of a month say the same.
    Clica(QStringLiteral("Button147"));
    EXPECT_EQ(Exibe()->NotasForaMovAno->Texto()->text(), texto);
    Clica(QStringLiteral("BitBtn81"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(ExibeCaixa, ModelThreeNamesTheCashFormsOfPaidInstallmentsItCannotDateAndCountsTheDatedOnes) {
    // A note of March with two installments: the first paid on the 20th of
    // March, 60.00 in cash; the second's payment stored without a date (as
    // older files hold it), 15.00 in cash. Two forms whose payment is not
    // stored: 25.00 in cash, 40.00 by a form kept out of the cash book.
    Sql(QStringLiteral("ALTER TABLE AUD_ENT005_PARCEL_PG ALTER DATAPAGTO DROP NOT NULL"));
    Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, NOME, END_UF, END_MUNICIPIO, INSCRICAO) "
                       "VALUES (1, 'REMETENTE', 'SP', 'CAMPINAS', 0)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM, VLRTOTNOTA) "
                       "VALUES (1, 1, 77, '2010-03-05', '2010-03-07', 75)"));
    for (const char* parcela : {"(70, 1, 1, 60, '2010-03-20')", "(71, 1, 1, 15, '2010-04-20')"})
        Sql(QStringLiteral("INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) VALUES ") +
            QLatin1String(parcela));
    Sql(QStringLiteral("INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) "
                       "VALUES (801, 70, 1, 60, '2010-03-20')"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) "
                       "VALUES (802, 71, 1, 15, NULL)"));
    for (const char* forma : {"(1, 801, 2, 60)", "(2, 900, 2, 25)", "(3, 901, 1, 40)", "(4, 802, 2, 15)"})
        Sql(QStringLiteral("INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES ") +
            QLatin1String(forma));
    Recebimento("2010-01-10", "100.00");
    w->MostraCaixa();
    Clica(QStringLiteral("Button138"));
    Exibe()->Modelos->button(2)->click();
    DuploClique(Exibe()->DBGrid78, QStringLiteral("ANO"), QStringLiteral("2010"));

    // The dated form counts in March; the undated ones in no month.
    QStringList meses;
    fb::Query* q = Exibe()->DBGrid79->DataSet();
    for (q->First(); !q->Eof(); q->Next())
        meses << q->FieldByName(QStringLiteral("MES")).AsString() + QLatin1Char('=') +
                     q->FieldByName(QStringLiteral("TOT_RECEB")).AsString() + QLatin1Char('/') +
                     q->FieldByName(QStringLiteral("TOT_PAGAM")).AsString();
    EXPECT_EQ(meses, (QStringList{"1=100/0", "3=0/60"}));

    // Form, note, number, value in cents and reason of each line of a level.
    auto linhas = [](relatorios::PainelNotasDeixadas* p) {
        QStringList r;
        for (const NotaDeixada& n : p->Notas().notas)
            r << QStringList{n.pagamento, n.codigoNota, n.numero, QString::number(n.valor.rescaled(-2).value), n.motivo}
                     .join('|');
        return r;
    };
    const QString semRegistro = QStringLiteral("2|||2500|parcela paga sem registro do pagamento");
    const QString semData = QStringLiteral("4|1|77|1500|parcela paga sem data de pagamento");
    const QString textoAno = QStringLiteral(
        "2 pagamento(s) de nota de entrada fora deste caixa (valor do pagamento 40,00): "
        "1 parcela paga sem registro do pagamento; 1 parcela paga sem data de pagamento");
    EXPECT_EQ(linhas(Exibe()->NotasForaMensal), (QStringList{semRegistro, semData}));
    EXPECT_EQ(Exibe()->NotasForaMensal->Texto()->text(), textoAno);

    // A month: the form without a payment in every one, the undated
    // payment's in the month its note was emitted in.
    const struct {
        const char* mes;
        QStringList esperadas;
    } casos[] = {{"1", {semRegistro}}, {"3", {semRegistro, semData}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mes);
        DuploClique(Exibe()->DBGrid79, QStringLiteral("MES"), QString::fromLatin1(c.mes));
        EXPECT_EQ(linhas(Exibe()->NotasForaDiario), c.esperadas);
        Clica(QStringLiteral("BitBtn83"));
    }
    // The movement of the year lists the dated form and names the others.
    Clica(QStringLiteral("Button147"));
    QStringList movimento;
    fb::Query* m = Exibe()->DBGrid80->DataSet();
    for (m->First(); !m->Eof(); m->Next())
        movimento << m->FieldByName(QStringLiteral("ORIG_LANC")).AsString() + QLatin1Char('/') +
                         m->FieldByName(QStringLiteral("ORIG_REG")).AsString() + QLatin1Char('=') +
                         m->FieldByName(QStringLiteral("PAGAMENTO")).AsString();
    EXPECT_EQ(movimento, (QStringList{"4/901=", "7/1=60"}));
    EXPECT_EQ(Exibe()->NotasForaMovAno->Texto()->text(), textoAno);
    Clica(QStringLiteral("BitBtn81"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// Model 1: two notes of January from a sender without a route, neither
// entered; one is entered on the 10th from another window between two
// readings.
TEST_F(ExibeCaixa, EachLevelNamesTheNotesOfItsOwnPeriodAsItsFigureCountsThemNow) {
    Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, NOME, END_UF, END_MUNICIPIO, INSCRICAO) "
                       "VALUES (1, 'REMETENTE', 'XP', 'CAMPINAS', 0)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, DATAEMISSAO, VLRTOTNOTA) "
                       "VALUES (1, 1, 77, '2010-01-10', 70)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, DATAEMISSAO, VLRTOTNOTA) "
                       "VALUES (2, 1, 78, '2010-01-11', 30)"));
    Recebimento("2010-01-10", "100.00");
    Recebimento("2010-01-11", "5.00");
    // The payments a grid's rows carry, and the head of a panel's text.
    auto pagamentos = [](ui::DBGrid* g) {
        QStringList r;
        fb::Query* q = g->DataSet();
        for (q->First(); !q->Eof(); q->Next())
            if (!q->FieldByName(QStringLiteral("PAGAMENTO")).IsNull())
                r << q->FieldByName(QStringLiteral("PAGAMENTO")).AsString();
        q->First();
        return r;
    };
    auto fora = [](relatorios::PainelNotasDeixadas* p) { return p->Texto()->text().section(QLatin1Char(':'), 0, 0); };
    const QString nenhuma = QStringLiteral("Nenhuma nota de entrada ficou fora deste caixa.");
    AbreAno("2010");
    EXPECT_EQ(fora(Exibe()->NotasForaMensal), QStringLiteral("2 nota(s) de entrada fora deste caixa (valor da nota 100,00)"));
    DuploClique(Exibe()->DBGrid79, QStringLiteral("MES"), QStringLiteral("1"));
    EXPECT_EQ(fora(Exibe()->NotasForaDiario), QStringLiteral("2 nota(s) de entrada fora deste caixa (valor da nota 100,00)"));
    // Two days of one month, each with the note emitted on it.
    const struct {
        const char* dia;
        const char* fora;
    } dias[] = {{"10/01/2010", "1 nota(s) de entrada fora deste caixa (valor da nota 70,00)"},
                {"11/01/2010", "1 nota(s) de entrada fora deste caixa (valor da nota 30,00)"}};
    for (const auto& d : dias) {
        DuploClique(Exibe()->DBGrid82, QStringLiteral("DATA"), QString::fromLatin1(d.dia));
        EXPECT_EQ(fora(Exibe()->NotasForaDia), QString::fromUtf8(d.fora)) << d.dia;
        EXPECT_EQ(pagamentos(Exibe()->DBGrid83), QStringList{}) << d.dia;
        Clica(QStringLiteral("BitBtn84"));
    }

    // Note 77 entered on the 10th meanwhile: every level read after it counts
    // the note in its figure and no longer names it.
    Sql(QStringLiteral("UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = '2010-01-10' WHERE CODIGO = 1"));
    DuploClique(Exibe()->DBGrid82, QStringLiteral("DATA"), QStringLiteral("10/01/2010"));
    EXPECT_EQ(pagamentos(Exibe()->DBGrid83), QStringList{QStringLiteral("70")});
    EXPECT_EQ(Exibe()->NotasForaDia->Texto()->text(), nenhuma);
    Clica(QStringLiteral("BitBtn84"));
    Clica(QStringLiteral("BitBtn83"));
    Clica(QStringLiteral("Button157"));
    EXPECT_EQ(pagamentos(Exibe()->DBGrid81), QStringList{QStringLiteral("70")});
    EXPECT_EQ(fora(Exibe()->NotasForaMovMes), QStringLiteral("1 nota(s) de entrada fora deste caixa (valor da nota 30,00)"));
    Clica(QStringLiteral("BitBtn82"));
    Clica(QStringLiteral("Button147"));
    EXPECT_EQ(pagamentos(Exibe()->DBGrid80), QStringList{QStringLiteral("70")});
    EXPECT_EQ(fora(Exibe()->NotasForaMovAno), QStringLiteral("1 nota(s) de entrada fora deste caixa (valor da nota 30,00)"));
    Clica(QStringLiteral("BitBtn81"));
    DuploClique(Exibe()->DBGrid79, QStringLiteral("MES"), QStringLiteral("1"));
    EXPECT_EQ(fora(Exibe()->NotasForaDiario), QStringLiteral("1 nota(s) de entrada fora deste caixa (valor da nota 30,00)"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// A level is read under the waiting window with its "Cancela": a cancel
// asked once the figure and its notes are read, before they are shown,
// shows nothing of the level and says so, every query given back; asked
// again, the level shows whole. The yearly totals and the days of a month.
TEST_F(ExibeCaixa, ALevelIsReadUnderTheWaitingWindowAndItsCancelShowsNothing) {
    TFrAguarde aguarde;
    TFrAguarde* anterior = FrAguarde;
    FrAguarde = &aguarde;
    const auto volta = qScopeGuard([anterior] { FrAguarde = anterior; });
    Recebimento("2010-01-10", "100.00");
    auto* caixa = w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18"));
    const struct {
        const char* nivel;
        std::function<void()> abre;
        ui::DBGrid* grade;
        const char *paginaAntes, *paginaDepois;
    } casos[] = {
        {"anos", [this] { Clica(QStringLiteral("Button138")); }, Exibe()->DBGrid78, "TabSheet18_1", "TabSheet18_4"},
        {"dias", [this] { DuploClique(Exibe()->DBGrid79, QStringLiteral("MES"), QStringLiteral("1")); },
         Exibe()->DBGrid82, "TabSheet18_4", "TabSheet18_4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nivel);
        if (c.grade == Exibe()->DBGrid78) {
            w->MostraCaixa();
        } else {
            AbreAno("2010");
        }
        const QString pagina = caixa->ActivePage()->objectName() + QLatin1Char('/') + PaginaExibe();
        ASSERT_TRUE(pagina.startsWith(QLatin1String(c.paginaAntes))) << pagina.toStdString();
        QString passo;
        bool cancelaOferecida = false;
        // Asked from the reading's own thread: the window's thread answers
        // it while the reading has not ended.
        Exibe()->AoLer = [&] {
            QMetaObject::invokeMethod(
                &aguarde,
                [&] {
                    passo = aguarde.Memo1->toPlainText();
                    cancelaOferecida = aguarde.isVisible() && aguarde.ButtonCancela->isVisible();
                    aguarde.ButtonCancela->click();
                },
                Qt::BlockingQueuedConnection);
        };
        const int ocupados = dmarquivos->pool().Ocupados();
        const int mensagens = Mensagens().size();
        c.abre();
        EXPECT_EQ(passo, QStringLiteral("lendo o caixa ..."));
        EXPECT_TRUE(cancelaOferecida);
        EXPECT_EQ(Mensagens().mid(mensagens),
                  QStringList{QStringLiteral("leitura do caixa interrompida: nenhum resultado exibido")});
        EXPECT_EQ(caixa->ActivePage()->objectName() + QLatin1Char('/') + PaginaExibe(), pagina);
        EXPECT_EQ(c.grade->dataSource(), nullptr);
        EXPECT_EQ(dmarquivos->pool().Ocupados(), ocupados) << "the cancelled level's query is given back";
        EXPECT_FALSE(aguarde.isVisible());

        Exibe()->AoLer = nullptr;
        c.abre();
        EXPECT_EQ(caixa->ActivePage()->objectName(), QLatin1String(c.paginaDepois));
        ASSERT_TRUE(c.grade->dataSource());
        EXPECT_EQ(c.grade->DataSet()->RecordCount(), 1);
        EXPECT_FALSE(aguarde.isVisible());
        EXPECT_EQ(Mensagens().size(), mensagens + 1);
    }
    EXPECT_EQ(Exibe()->NotasForaDiario->Texto()->text(), QStringLiteral("Nenhuma nota de entrada ficou fora deste caixa."));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// A statement of a level stopped by the engine's cancel before any
// "Cancela" was seen: the reading fails with the engine's "operation was
// cancelled", reported and raised as the module's own error with its SQL.
// The level is taken as stopped, as by its "Cancela": it says so, shows
// nothing, gives its queries back, and neither the error window nor the
// module's error comes up.
TEST_F(ExibeCaixa, ALevelWhoseStatementTheEngineCancelledIsSaidAsStoppedNotAsAnError) {
    TFrAguarde aguarde;
    TFrAguarde* anterior = FrAguarde;
    FrAguarde = &aguarde;
    const auto volta = qScopeGuard([anterior] { FrAguarde = anterior; });
    Recebimento("2010-01-10", "100.00");
    w->MostraCaixa();
    bool parada = false;
    Exibe()->AoLer = [&] {
        testsupport::LeituraParadaPeloBanco(*dmarquivos, QStringLiteral("ERRO Tdmarquivos::AudCsCaixaProcTotAnoM1\n "),
                                            parada);
    };
    const auto semLeitura = qScopeGuard([this] { Exibe()->AoLer = nullptr; });
    const int ocupados = dmarquivos->pool().Ocupados();
    const int mensagens = Mensagens().size();
    const int relatados = relatos.size();
    Clica(QStringLiteral("Button138"));
    ASSERT_TRUE(parada) << "the reading was not stopped by the engine's cancel";
    EXPECT_EQ(Mensagens().mid(mensagens), QStringList{QStringLiteral("leitura do caixa interrompida: nenhum resultado exibido")});
    EXPECT_EQ(relatos.mid(relatados), QStringList{});
    EXPECT_EQ(Erros(), QStringList{});
    EXPECT_EQ(Exibe()->DBGrid78->dataSource(), nullptr);
    EXPECT_EQ(dmarquivos->pool().Ocupados(), ocupados) << "the stopped level's query is given back";
    EXPECT_FALSE(aguarde.isVisible());
}

TEST_F(ExibeCaixa, TheSheetsSpreadsheetFileIsNamedAfterTheYearAndHoldsTheHeaderRow) {
    Recebimento("2010-01-10", "100.00");
    AbreAno("2010");
    const QString caminho = saida.file(QStringLiteral("planilha.csv"));
    dialogos.answerSaveFile(caminho).answerNo();
    Clica(QStringLiteral("Button228"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_TRUE(dialogos.shown().first().defaultName.endsWith(QStringLiteral("CaixaResumo_") + servico.Estab.CNPJ +
                                                              QStringLiteral("_2010.csv")))
        << dialogos.shown().first().defaultName.toStdString();
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("ano;mes;SdoAnt;Rectos;Disponivel;Pagtos;SdoLiquidoMes;SdoAno")));
    EXPECT_TRUE(texto.contains(QStringLiteral("2010;1;0,00;100,00;100,00;0,00;100,00;100,00"))) << texto.toStdString();
}

// The sheet's HTML export and its spreadsheet file on a full disk (the file
// a link to /dev/full) and into a folder that refuses: the failure named
// with the file, nothing offered to open, the earlier file whole.
TEST_F(ExibeCaixa, AnExportThatFailsIsSaidAndTheEarlierFileStays) {
    Recebimento("2010-01-10", "100.00");
    AbreAno("2010");
    for (const char* botao : {"Button226", "Button228"}) {
        for (const bool cheio : {true, false}) {
            SCOPED_TRACE(std::string(botao) + (cheio ? ": disco cheio" : ": pasta que recusa"));
            dialogos.clear();
            const QString caminho = saida.file(QStringLiteral("exportado.txt"));
            QFile::remove(caminho);
            if (cheio)
                ASSERT_TRUE(gravacaoquefalha::LigaAoDiscoCheio(caminho));
            else
                ASSERT_TRUE(gravacaoquefalha::Poe(caminho, "anterior\r\n"));
            dialogos.answerSaveFile(caminho).answerNo();
            {
                std::unique_ptr<gravacaoquefalha::PastaQueRecusa> recusa;
                if (!cheio) recusa = std::make_unique<gravacaoquefalha::PastaQueRecusa>(saida.path());
                Clica(QString::fromLatin1(botao));
            }
            const QStringList ditos = dialogos.messages();
            ASSERT_EQ(ditos.size(), 1) << ditos.join(" | ").toStdString();
            EXPECT_TRUE(ditos.first().contains(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + ": "))
                << ditos.first().toStdString();
            if (cheio) EXPECT_TRUE(ditos.first().contains(QStringLiteral("o disco está cheio")));
            EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();
            if (cheio)
                EXPECT_TRUE(gravacaoquefalha::AindaLigadoAoDiscoCheio(caminho));
            else
                EXPECT_EQ(gravacaoquefalha::Conteudo(caminho), QByteArray("anterior\r\n"));
        }
    }
}

}  // namespace
