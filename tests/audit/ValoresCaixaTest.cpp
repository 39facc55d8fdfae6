// The amounts of the cash windows as the user reads them: every grid of the
// cash display and of the cash registers, the previous balance, the monthly
// sheet and the grid's HTML page show a total as an amount with its
// thousands and its cents ("219.800.000,00"), never in the field's own text.

#include "BancadaTeste.h"

#include "audit/TFrAuditoriasExibeCaixa.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"
#include "ui/QueryModel.h"

#include <QButtonGroup>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using bancadateste::Bancada;

// Drives the cash windows as a user would and compares the text on screen. Entries go in through
// Lanca, Clica and DuploClique move from window to window, Linha finds a row by its stored value,
// and Mostrado reads the cell as displayed. The order matters: rows must be inserted before the
// window that sums them is opened.
class ValoresCaixa : public Bancada {
protected:
    // The value is pasted unquoted as an SQL number, so it takes a decimal point ("1234.5"), never
    // the displayed "1.234,50"; the date goes between quotes.
    void Lanca(const char* tabela, const char* data, const QString& valor) {
        Sql(QStringLiteral("INSERT INTO %1 (CODIGO, DATA, HIST, VALOR) VALUES (%2, '%3', 'LANCADO', %4)")
                .arg(QLatin1String(tabela))
                .arg(++codigo)
                .arg(QLatin1String(data), valor));
    }
    TFrAuditorias::ExibeCaixa* Exibe() { return w->CaixaExibe; }
    // A missing button fails the test, but ASSERT_TRUE returns only from this helper, so the
    // caller's next lines still run.
    void Clica(const QString& nome) {
        auto* b = w->findChild<QPushButton*>(nome);
        ASSERT_TRUE(b) << nome.toStdString();
        b->click();
    }
    // The row of the grid whose column holds the value: made current, its
    // position given back (-1: none).
    static int Linha(ui::DBGrid* g, const QString& coluna, const QString& valor) {
        // Compares the field's own text, not the displayed one: a year is looked up as "2011",
        // while an amount would have to be given unformatted.
        fb::Query* q = g->DataSet();
        if (!q) return -1;
        int i = 0;
        // Returning from inside the loop leaves the dataset on the row found; without a match it
        // is left at the end.
        for (q->First(); !q->Eof(); q->Next(), ++i)
            if (q->FieldByName(coluna).AsString() == valor) return i;
        return -1;
    }
    // What the grid shows in the field's column on that row.
    static QString Mostrado(ui::DBGrid* g, int linha, const QString& campo) {
        // Asks the model for the display text, the step where thousands and cents are added,
        // instead of reading the field, which would miss a formatting error.
        ui::QueryModel* m = g->queryModel();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->columnFieldName(c).compare(campo, Qt::CaseInsensitive) == 0)
                return m->data(m->index(linha, c), Qt::DisplayRole).toString();
        // A missing column gives a marker rather than an empty string, which the checks for blank
        // cells would accept.
        return QStringLiteral("<sem coluna ") + campo + QLatin1Char('>');
    }
    // Emits the signal directly, with no mouse event. The row is made current first, so a handler
    // finds it whether it uses the index or the current row.
    void DuploClique(ui::DBGrid* g, int linha) {
        const QModelIndex idx = g->model()->index(linha, 0);
        g->setCurrentIndex(idx);
        emit g->doubleClicked(idx);
    }

    // Incremented before use, so the first key is 901. Deleting the rows between cases does not
    // reset it, and no key repeats within a test.
    int codigo = 900;
    testsupport::TempFolder saida;
};

struct Caso {
    const char* sql;     // as the statement writes it
    const char* texto;   // as the window shows it
};

// A cent, a single decimal, the total of the complaint, above a billion.
const Caso kCasos[] = {
    {"0.01", "0,01"},
    {"1234.5", "1.234,50"},
    {"219800000.00", "219.800.000,00"},
    {"1234567890.12", "1.234.567.890,12"},
};

// A receipt in 2010 and a payment of the same amount in 2011: each level of
// 2010 shows the amount received, 2011's yearly balance the amount negative.
TEST_F(ValoresCaixa, EveryCashLevelShowsItsTotalsAsAmountsWithEveryCent) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.texto);
        // The cases share one database: a row left by the previous amount would be added to this
        // one's totals.
        Sql(QStringLiteral("DELETE FROM AUD011_CXRECTO"));
        Sql(QStringLiteral("DELETE FROM AUD010_CXPAGTO"));
        const QString valor = QString::fromLatin1(c.sql), texto = QString::fromLatin1(c.texto);
        const QString negativo = QLatin1Char('-') + texto;
        Lanca("AUD011_CXRECTO", "2010-01-10", valor);
        Lanca("AUD010_CXPAGTO", "2011-01-10", valor);
        // Under both models the yearly balance of 2011 counts that year alone: 0,00 received less
        // 1.234,50 paid gives -1.234,50. With 2010's receipt carried over it would be 0,00.
        for (int modelo : {0, 2}) {
            SCOPED_TRACE(modelo);
            w->MostraCaixa();
            Clica(QStringLiteral("Button138"));
            Exibe()->Modelos->button(modelo)->click();
            ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();

            ui::DBGrid* anual = Exibe()->DBGrid78;
            const int ano2011 = Linha(anual, QStringLiteral("ANO"), QStringLiteral("2011"));
            ASSERT_GE(ano2011, 0);
            EXPECT_EQ(Mostrado(anual, ano2011, QStringLiteral("TOT_PAGAM")), texto);
            EXPECT_EQ(Mostrado(anual, ano2011, QStringLiteral("SALDO")), negativo);
            EXPECT_EQ(Mostrado(anual, ano2011, QStringLiteral("TOT_RECEB")), QStringLiteral("0,00"));
            // The yearly grid's HTML page.
            const QString html = saida.file(QStringLiteral("anual.html"));
            // Both answers are queued before the click, in the order they are used: the file name,
            // then a No.
            dialogos.answerSaveFile(html).answerNo();
            Clica(QStringLiteral("Button145"));
            QFile f(html);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // The angle brackets tie the match to the whole cell text; without them "-1.234,50"
            // would also be found inside "-1.234,5000".
            EXPECT_TRUE(text::Cp1252::decode(f.readAll()).contains(QStringLiteral(">") + negativo + QStringLiteral("<")));
            f.close();
            // The next pass uses the same path, and must not read this pass's page.
            QFile::remove(html);

            const int ano2010 = Linha(anual, QStringLiteral("ANO"), QStringLiteral("2010"));
            ASSERT_GE(ano2010, 0);
            EXPECT_EQ(Mostrado(anual, ano2010, QStringLiteral("TOT_RECEB")), texto);
            DuploClique(anual, ano2010);
            ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();

            // January holds the only entry of 2010, so the month is row 0; with nothing paid, its
            // balance equals the receipt.
            ui::DBGrid* mensal = Exibe()->DBGrid79;
            EXPECT_EQ(Mostrado(mensal, 0, QStringLiteral("TOT_RECEB")), texto);
            EXPECT_EQ(Mostrado(mensal, 0, QStringLiteral("SALDO")), texto);
            QTableWidget* planilha = Exibe()->StringGrid4;
            ASSERT_EQ(planilha->rowCount(), 2);
            EXPECT_EQ(planilha->item(1, 3)->text(), texto);  // Rectos
            EXPECT_EQ(planilha->item(1, 7)->text(), texto);  // SdoAno

            Clica(QStringLiteral("Button147"));
            EXPECT_EQ(Mostrado(Exibe()->DBGrid80, 0, QStringLiteral("RECEBIMENTO")), texto);
            Clica(QStringLiteral("BitBtn81"));
            Clica(QStringLiteral("Button157"));
            EXPECT_EQ(Mostrado(Exibe()->DBGrid81, 0, QStringLiteral("RECEBIMENTO")), texto);
            EXPECT_EQ(Mostrado(Exibe()->DBGrid81, 0, QStringLiteral("SALDO")), texto);
            Clica(QStringLiteral("BitBtn82"));

            // Goes down two levels: the month opens its days, and the day opens its entries.
            DuploClique(mensal, 0);
            ui::DBGrid* diario = Exibe()->DBGrid82;
            EXPECT_EQ(Mostrado(diario, 0, QStringLiteral("TOT_RECEB")), texto);
            // A day's total without payments reads "0,00", unlike the single entry further down,
            // whose payment is blank.
            EXPECT_EQ(Mostrado(diario, 0, QStringLiteral("TOT_PAGAM")), QStringLiteral("0,00"));
            DuploClique(diario, 0);
            EXPECT_EQ(Mostrado(Exibe()->DBGrid83, 0, QStringLiteral("RECEBIMENTO")), texto);
            // An empty payment stays empty.
            EXPECT_EQ(Mostrado(Exibe()->DBGrid83, 0, QStringLiteral("PAGAMENTO")), QString());
            ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        }
        // Model 1 brings 2010's receipt into 2011.
        w->MostraCaixa();
        Clica(QStringLiteral("Button138"));
        Exibe()->Modelos->button(0)->click();
        DuploClique(Exibe()->DBGrid78, Linha(Exibe()->DBGrid78, QStringLiteral("ANO"), QStringLiteral("2011")));
        // This is the previous balance, positive because 2010 had only the receipt; the payment of
        // 2011 does not enter it.
        EXPECT_EQ(Exibe()->Edit138->text(), texto);
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    }
}

// Here receipt and payment fall in the same year, a day apart. Each register lists one row, its
// own, while the year's movement lists both, told apart by ORIG_LANC.
TEST_F(ValoresCaixa, TheCashRegistersAndTheYearsMovementShowTheirAmountsWithEveryCent) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.texto);
        Sql(QStringLiteral("DELETE FROM AUD011_CXRECTO"));
        Sql(QStringLiteral("DELETE FROM AUD010_CXPAGTO"));
        const QString texto = QString::fromLatin1(c.texto);
        Lanca("AUD011_CXRECTO", "2010-01-10", QString::fromLatin1(c.sql));
        Lanca("AUD010_CXPAGTO", "2010-01-11", QString::fromLatin1(c.sql));
        w->MostraCaixa();
        Clica(QStringLiteral("Button136"));
        EXPECT_EQ(Mostrado(w->findChild<ui::DBGrid*>(QStringLiteral("DBGrid76")), 0, QStringLiteral("VALOR")), texto);
        w->MostraCaixa();
        Clica(QStringLiteral("Button137"));
        EXPECT_EQ(Mostrado(w->findChild<ui::DBGrid*>(QStringLiteral("DBGrid77")), 0, QStringLiteral("VALOR")), texto);
        w->MostraCaixa();
        Clica(QStringLiteral("Button128"));
        auto* movimento = w->findChild<ui::DBGrid*>(QStringLiteral("DBGrid66"));
        // Origin 4 is the receipt's row and 5 the payment's; looking them up keeps the checks
        // independent of the grid's order.
        const int recebido = Linha(movimento, QStringLiteral("ORIG_LANC"), QStringLiteral("4"));
        const int pago = Linha(movimento, QStringLiteral("ORIG_LANC"), QStringLiteral("5"));
        ASSERT_GE(recebido, 0);
        ASSERT_GE(pago, 0);
        EXPECT_EQ(Mostrado(movimento, recebido, QStringLiteral("RECEBIMENTO")), texto);
        EXPECT_EQ(Mostrado(movimento, pago, QStringLiteral("PAGAMENTO")), texto);
        // The column of the opposite kind stays blank, not "0,00".
        EXPECT_EQ(Mostrado(movimento, pago, QStringLiteral("RECEBIMENTO")), QString());
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    }
}

}  // namespace
