// The cash book of the workbench on a prepared audit database: its menu page
// and launchers, the edit cycle of the receipts and payments registers
// (which row a save touches, what a bad box stops), their CSV files from
// export to import, and the cash movement of the exercise.

#include "BancadaTeste.h"
#include "ui/CaixaEditavel.h"
#include "CancelaAoLadoDeGravacao.h"
#include "CancelaNaJanelaAguarde.h"
#include "GravacaoAberta.h"

#include "common/Rotinasgerais.h"
#include "audit/TFrAuditoriasCaixa.h"
#include "reports/RelatoriosComum.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"
#include "ui/QueryModel.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using bancadateste::Bancada;

// Drives the window by the object names of its widgets and checks the outcome in the file, so a
// test covers the whole way from click to committed row.
class Caixa : public Bancada {
protected:
    void Clica(const QString& nome) {
        auto* b = w->findChild<QPushButton*>(nome);
        ASSERT_TRUE(b) << nome.toStdString();
        // Clicking a disabled button does nothing in Qt, and a test that expects no change would
        // then pass without having run anything.
        ASSERT_TRUE(b->isEnabled()) << nome.toStdString();
        b->click();
    }
    // The search goes through the whole window, hidden pages and panels included, so a box can be
    // read or filled whether or not its page is in front.
    QLineEdit* Edit(const QString& nome) { return w->findChild<QLineEdit*>(nome); }
    ui::DBGrid* Grade(const QString& nome) { return w->findChild<ui::DBGrid*>(nome); }
    QString PaginaCaixa() const {
        return w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18"))->ActivePage()->objectName();
    }
    // Rows count from 0 in the grid's order. Moving the current cell is what selects a record for
    // the alter and exclude buttons.
    void VaiParaLinha(ui::DBGrid* g, int linha) { g->setCurrentIndex(g->model()->index(linha, 0)); }
    // The rows of a register as the file holds them, by date and code:
    // "dd/mm/yyyy|history|amount".
    QStringList Linhas(const QString& tabela) {
        // A connection of its own can't see what the window's transaction has not committed, so a
        // row listed here was really saved. Ordering by code after date keeps rows of one day in a
        // fixed order.
        fb::ConnectParams p;
        p.databaseName = ArquivoAuditoria();
        p.password = QStringLiteral("masterkey");
        fb::Database db(p);
        db.Open();
        QStringList r;
        {
            fb::Query q(db, &db.DefaultTransaction());
            q.setSql(QStringLiteral("SELECT DATA, HIST, VALOR FROM ") + tabela + QStringLiteral(" ORDER BY DATA, CODIGO"));
            q.Open();
            // A row of 3 April 2010 with 1234.5 comes out as "03/04/2010|history|1.234,50", with
            // the dot for thousands and always the comma for cents in the expected texts.
            for (; !q.Eof(); q.Next())
                r << q.Fields(0).AsDate().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('|') + q.Fields(1).AsString() +
                         QLatin1Char('|') + relatorios::FormataValorExato(q.Fields(2).AsDecimal());
        }
        db.Close();
        return r;
    }
    // Three receipts typed earlier (codes far above the generator's).
    void TresRecebimentos() {
        // In date order these are grid rows 0, 1 and 2, so row 1 is code 902. Their total is
        // 1350.50. The register's page must be opened after this call to show them.
        Sql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (901, '2010-01-05', 'VENDA A', 100.00)"));
        Sql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (902, '2010-02-10', 'VENDA B', 250.50)"));
        Sql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (903, '2010-03-15', 'VENDA C', 1000.00)"));
    }
    void Digita(const char* data, const char* hist, const char* valor, bool recebimento = true) {
        // The boxes are listed as date, history and amount. The panel has to be open already, as
        // this fills the boxes and presses nothing.
        const QStringList n = recebimento ? QStringList{"Edit97", "Edit98", "Edit99"} : QStringList{"Edit101", "Edit102", "Edit103"};
        Edit(n[0])->setText(QString::fromUtf8(data));
        Edit(n[1])->setText(QString::fromUtf8(hist));
        Edit(n[2])->setText(QString::fromUtf8(valor));
    }
    QString Pasta() const { return Rotinasgerais::PastaTmp(); }
    void EscreveArquivo(const QString& caminho, const QByteArray& conteudo) {
        // Truncating lets the cases of one test reuse a path without the tail of a longer file
        // staying behind. The file is closed on return, before the import reads it.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    }
    // First of the two questions an import asks; a No to it ends the import before a file is
    // chosen.
    const QString kAvisoFormato = QStringLiteral(
        "o arquivo a ser importado deve estar no formato txt, delimitado por \";\", sem delimitador de texto e com a "
        "primeira linha contendo os titulos das colunas. Tem certeza que o arquivo está assim?");
};

// ---------------------------------------------------------------- menu page

TEST_F(Caixa, CaixaOpensTheMenuPageWithTheInitialBalanceAndEveryLauncherRuns) {
    // Mantissa and exponent: 150050 with -2 is 1500.50, which the box must show as "1.500,50". It
    // is stored before the page opens because the box is checked without any further refresh.
    Geralbrevanton::GravaSaldoInicialCaixa(fb::Decimal{150050, -2});
    for (const char* handler : {"CAIXA1Click", "Button170Click"}) {
        SCOPED_TRACE(handler);
        // Going back to the main page on each pass makes the second handler prove that it changes
        // the page itself, rather than finding it already there.
        w->MostraPaginaPrincipal();
        ASSERT_TRUE(w->ExecutaHandler(QString::fromLatin1(handler)));
        EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet18"));
        EXPECT_EQ(PaginaCaixa(), QStringLiteral("TabSheet18_1"));
    }
    EXPECT_TRUE(w->AcaoMenu(QStringLiteral("CAIXA1Click"))->isEnabled());
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("Button170"))->isEnabled());
    EXPECT_EQ(Edit(QStringLiteral("Edit142"))->text(), QStringLiteral("1.500,50"));
    EXPECT_TRUE(Edit(QStringLiteral("Edit142"))->isReadOnly());
    // The three new queries of the entry notes' payments run.
    for (const char* n : {"Button230", "Button231", "Button232"})
        EXPECT_TRUE(w->findChild<QPushButton*>(QString::fromLatin1(n))->isEnabled()) << n;
    // The pages sit at the indexes the buttons use.
    auto* paginas = w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18"));
    QStringList ordem;
    for (int i = 0; i < paginas->PageCount(); ++i) ordem << paginas->Pages(i)->objectName();
    // Buttons reach these pages by number, so a page inserted or moved in the form would send them
    // to the wrong one even though every name still exists.
    EXPECT_EQ(ordem, QStringList({"TabSheet18_1", "TabSheet18_2", "TabSheet18_3", "TabSheet18_4", "TabSheet18_5",
                                  "TabSheet18_6"}));
    // Leaves the cash book: the page checked next belongs to the outer page control, not to the
    // one inside TabSheet18.
    Clica(QStringLiteral("BitBtn78"));
    EXPECT_EQ(PaginaAtual(), QStringLiteral("TabSheet6"));
}

// ---------------------------------------------------------------- edit cycle

TEST_F(Caixa, InclusionsOfBothRegistersStoreTheTypedRowAndTheTotalFollows) {
    // Names of the widgets and the table of one register, so both go through the very same steps.
    // The flag picks the boxes that Digita fills and the panel checked at the end.
    struct Caso {
        const char* abre;
        const char* tabela;
        const char* total;
        const char* adiciona;
        const char* salva;
        bool recebimento;
    };
    const Caso casos[] = {
        {"Button136", "AUD011_CXRECTO", "LabelTotalRectos", "Button31", "BitBtn74", true},
        {"Button137", "AUD010_CXPAGTO", "LabelTotalPagtos", "Button133", "BitBtn76", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        // Returns to the menu page, where the buttons that open each register are, before the
        // second register is tried.
        w->MostraCaixa();
        Clica(QString::fromLatin1(c.abre));
        EXPECT_EQ(w->findChild<QLabel*>(QString::fromLatin1(c.total))->text(), QStringLiteral("total 0,00"));
        Clica(QString::fromLatin1(c.adiciona));
        // The apostrophe would end an SQL text if it were not doubled, and "1.234,5" has a
        // thousands dot and a single decimal: it must be stored as 1234.50.
        Digita("03/04/2010", "D'AVILA & CIA", "1.234,5", c.recebimento);
        // The confirmation opens inside the click, which doesn't return until it is answered, so
        // the answer is queued beforehand.
        dialogos.answerYes();
        Clica(QString::fromLatin1(c.salva));
        EXPECT_EQ(dialogos.questions().last(), QStringLiteral("você está propondo uma INCLUSÃO. Confirma esta operação?"));
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(Linhas(QString::fromLatin1(c.tabela)), QStringList({"03/04/2010|D'AVILA & CIA|1.234,50"}));
        EXPECT_EQ(w->findChild<QLabel*>(QString::fromLatin1(c.total))->text(), QStringLiteral("total 1.234,50"));
        auto* painel = w->findChild<QGroupBox*>(c.recebimento ? QStringLiteral("GroupBox49") : QStringLiteral("GroupBox50"));
        // Asks whether the panel would show if the window did, which gives a meaningful answer
        // even when the window itself is not on screen.
        EXPECT_FALSE(painel->isVisibleTo(w.get()));
    }
}

TEST_F(Caixa, AnAlterationChangesTheRowLoadedIntoThePanelEvenAfterAnotherRowIsClicked) {
    TresRecebimentos();
    w->MostraCaixaRecebimentos(QString());
    ui::DBGrid* g = Grade(QStringLiteral("DBGrid76"));
    // Row 1 is code 902, the record the alter button loads into the panel.
    VaiParaLinha(g, 1);
    Clica(QStringLiteral("Button131"));
    EXPECT_EQ(Edit(QStringLiteral("Edit96"))->text(), QStringLiteral("902"));
    EXPECT_EQ(Edit(QStringLiteral("Edit97"))->text(), QStringLiteral("10/02/2010"));
    EXPECT_EQ(Edit(QStringLiteral("Edit99"))->text(), QStringLiteral("250,50"));
    // The grid now stands on 903 while the panel still holds 902. A save that took its key from
    // the grid would overwrite VENDA C.
    VaiParaLinha(g, 2);
    Digita("11/02/2010", "VENDA B CORRIGIDA", "260,00");
    dialogos.answerYes();
    Clica(QStringLiteral("BitBtn74"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("AUD011_CXRECTO")),
              QStringList({"05/01/2010|VENDA A|100,00", "11/02/2010|VENDA B CORRIGIDA|260,00", "15/03/2010|VENDA C|1.000,00"}));
    // 100.00 + 260.00 + 1000.00: the total is worked out again after the alteration, from 1350.50
    // to 1360.00.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LabelTotalRectos"))->text(), QStringLiteral("total 1.360,00"));
}

// A stored history wider than its box (its column widened on the database)
// goes back whole when the row is altered in another box; one the box shows
// only in part is refused with the row as it was.
TEST_F(Caixa, AStoredHistoryWiderThanItsBoxIsWrittenBackWholeOrRefused) {
    TresRecebimentos();
    // The column normally takes 200 characters, so neither length tried below could be stored
    // without widening it.
    Sql(QStringLiteral("ALTER TABLE AUD011_CXRECTO ALTER HIST TYPE VARCHAR(3000)"));
    for (int tamanho : {250, 2500}) {
        SCOPED_TRACE(tamanho);
        // The 2000 merely tells the two cases apart: 250 characters must be written back whole,
        // 2500 must be refused.
        const bool grava = tamanho < 2000;
        // The closing Q differs from the rest, so a text that lost its end can't pass for the full
        // one in the comparison.
        const QString longo = QString(tamanho - 1, QLatin1Char('h')) + QLatin1Char('Q');
        // The amount goes back to 1 on each pass. Otherwise the 260,00 saved by the first would
        // hide whether the second, which must be refused, had written anything.
        Sql(QStringLiteral("UPDATE AUD011_CXRECTO SET HIST = '%1', VALOR = 1 WHERE CODIGO = 902").arg(longo));
        dialogos.clear();
        w->MostraCaixaRecebimentos(QString());
        VaiParaLinha(Grade(QStringLiteral("DBGrid76")), 1);
        Clica(QStringLiteral("Button131"));
        // The history can't be edited while it is wider than its box; the amount is the box
        // changed here.
        EXPECT_TRUE(Edit(QStringLiteral("Edit98"))->isReadOnly());
        Edit(QStringLiteral("Edit99"))->setText(QStringLiteral("260,00"));
        dialogos.answerYes();
        Clica(QStringLiteral("BitBtn74"));
        if (grava) {
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        } else {
            ASSERT_EQ(Erros().size(), 1);
            // Compared by its end because the message opens with the name of the routine that
            // failed.
            EXPECT_TRUE(Erros()[0].endsWith("campo Histórico: " + ui::RecusaTextoCortado("gravado"))) << Erros()[0].toStdString();
        }
        // Code 902 has the middle date, so it is at index 1. value() gives an empty text when
        // there are fewer rows, so the comparison fails instead of stopping the program.
        EXPECT_EQ(Linhas(QStringLiteral("AUD011_CXRECTO")).value(1),
                  "10/02/2010|" + longo + (grava ? "|260,00" : "|1,00"));
    }
}

TEST_F(Caixa, AnExclusionAsksAndANoKeepsTheRow) {
    TresRecebimentos();
    w->MostraCaixaRecebimentos(QString());
    ui::DBGrid* g = Grade(QStringLiteral("DBGrid76"));
    VaiParaLinha(g, 0);
    Clica(QStringLiteral("Button132"));
    // A No closes the panel just as a finished operation would, but all three rows must still be
    // there.
    dialogos.answerNo();
    Clica(QStringLiteral("BitBtn74"));
    EXPECT_EQ(dialogos.questions().last(), QStringLiteral("você está propondo uma EXCLUSÃO. Confirma esta operação?"));
    EXPECT_FALSE(w->findChild<QGroupBox*>(QStringLiteral("GroupBox49"))->isVisibleTo(w.get()));
    EXPECT_EQ(Linhas(QStringLiteral("AUD011_CXRECTO")).size(), 3);

    VaiParaLinha(g, 2);
    Clica(QStringLiteral("Button132"));
    // Same trap as in the alteration: the panel was opened on 903 and the grid then moves to 901.
    // The row that goes must be 903, the one the user was shown.
    VaiParaLinha(g, 0);
    dialogos.answerYes();
    Clica(QStringLiteral("BitBtn74"));
    EXPECT_EQ(Linhas(QStringLiteral("AUD011_CXRECTO")),
              QStringList({"05/01/2010|VENDA A|100,00", "10/02/2010|VENDA B|250,50"}));
}

TEST_F(Caixa, AlterAndExcludeOnAnEmptyRegisterOnlyTellThatNoRowIsSelected) {
    w->MostraCaixaPagamentos(QString());
    for (const char* b : {"Button134", "Button135"}) {
        // Drops what the first button showed, so each button has to give its own message exactly
        // once.
        dialogos.clear();
        Clica(QString::fromLatin1(b));
        EXPECT_EQ(Mensagens(), QStringList({"tabela vazia ou nenhum registro selecionado"})) << b;
        EXPECT_FALSE(w->findChild<QGroupBox*>(QStringLiteral("GroupBox50"))->isVisibleTo(w.get())) << b;
    }
}

TEST_F(Caixa, ABadBoxIsNamedAndNothingIsWrittenWhileThePanelStaysOpen) {
    // One panel as typed and the whole error expected for it. Each case spoils a single box and
    // leaves the other two good, so the box named is the one at fault.
    struct Caso {
        const char* data;
        const char* hist;
        const char* valor;
        const char* erro;
    };
    // An empty date is reported as '//', the separators without digits. A history of blanks counts
    // as empty. "12.50" is refused rather than read as 12,50 or 1250, since the comma is the
    // decimal sign, and an empty amount is an error rather than zero.
    const Caso casos[] = {
        {"", "VENDA", "10,00", "ERRO ROTINA TFrAuditorias::aaa: DATA INVÁLIDA no campo Data: '//'"},
        {"31/02/2010", "VENDA", "10,00", "ERRO ROTINA TFrAuditorias::aaa: DATA INVÁLIDA no campo Data: '31/02/2010'"},
        {"01/02/2010", "   ", "10,00", "ERRO ROTINA TFrAuditorias::aaa: campo Histórico vazio"},
        {"01/02/2010", "VENDA", "abc", "ERRO ROTINA TFrAuditorias::aaa: VALOR INVÁLIDO no campo Valor: 'abc'"},
        {"01/02/2010", "VENDA", "12.50", "ERRO ROTINA TFrAuditorias::aaa: VALOR INVÁLIDO no campo Valor: '12.50'"},
        {"01/02/2010", "VENDA", "", "ERRO ROTINA TFrAuditorias::aaa: VALOR INVÁLIDO no campo Valor: ''"},
    };
    w->MostraCaixaPagamentos(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro);
        dialogos.clear();
        Clica(QStringLiteral("Button133"));
        // The last argument picks the payments' boxes, which belong to the panel Button133 has
        // just opened.
        Digita(c.data, c.hist, c.valor, false);
        dialogos.answerYes();
        Clica(QStringLiteral("BitBtn76"));
        EXPECT_EQ(Erros(), QStringList({QString::fromUtf8(c.erro)}));
        EXPECT_TRUE(w->findChild<QGroupBox*>(QStringLiteral("GroupBox50"))->isVisibleTo(w.get()));
        // The typed text stays, so the user can correct one box without typing the others again.
        EXPECT_EQ(Edit(QStringLiteral("Edit102"))->text(), QString::fromUtf8(c.hist));
        EXPECT_TRUE(Linhas(QStringLiteral("AUD010_CXPAGTO")).isEmpty());
    }
}

// ---------------------------------------------------------------- CSV files

TEST_F(Caixa, AnExportedRegisterImportsIntoTheOtherWithSeparatorsQuotesAndApostrophesKept) {
    // The three rows hold what could break a line of the file: the separator inside a text, an
    // apostrophe with double quotes, and a negative amount.
    Sql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (901, '2010-01-05', 'ALUGUEL; JANEIRO', 100.00)"));
    Sql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (902, '2010-02-10', 'D''AVILA \"ME\"', 1250.50)"));
    Sql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (903, '2010-03-15', 'TROCO', -3.25)"));
    w->MostraCaixaRecebimentos(QString());
    const QString arquivo = QDir(Pasta()).filePath(QStringLiteral("recebimentos.csv"));
    // Answers are taken in the order queued: the path for the save box, then a No for the question
    // after it.
    dialogos.answerSaveFile(arquivo).answerNo();
    Clica(QStringLiteral("Button225"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    const auto salvar = dialogos.shown().first();
    // The suggested name carries the year of the current exercise, 2010.
    EXPECT_EQ(salvar.defaultName, QStringLiteral("ExportaCxRECtos_2010.csv"));

    // The field holding the separator is quoted, so the value stays in place.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // Stops here when the file is too short, as reading a missing line by at() would end the whole
    // program.
    ASSERT_GE(linhas.size(), 2);
    EXPECT_EQ(linhas.at(0), QStringLiteral("CODIGO;DATA;HIST;VALOR"));
    // Compared by its start, which leaves open how the amount's decimals are written; the import
    // below checks the value itself.
    EXPECT_TRUE(linhas.at(1).startsWith(QStringLiteral("901;05/01/2010;\"ALUGUEL; JANEIRO\";100"))) << linhas.at(1).toStdString();

    dialogos.clear();
    w->MostraCaixaPagamentos(QString());
    // The order of an import's boxes: Yes to the format, the file, then Yes to importing from it.
    dialogos.answerYes().answerOpenFile(arquivo).answerYes();
    Clica(QStringLiteral("Button217"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.questions(), QStringList({kAvisoFormato, QStringLiteral("importa dados de ") + arquivo + "?"}));
    EXPECT_EQ(Mensagens(), QStringList({"Operação concluída. 3 registros importados"}));
    const QStringList esperadas = {"05/01/2010|ALUGUEL; JANEIRO|100,00", "10/02/2010|D'AVILA \"ME\"|1.250,50",
                                   "15/03/2010|TROCO|-3,25"};
    EXPECT_EQ(Linhas(QStringLiteral("AUD010_CXPAGTO")), esperadas);
    // The register exported from must still hold its three rows unchanged, so both tables are
    // compared with one list.
    EXPECT_EQ(Linhas(QStringLiteral("AUD011_CXRECTO")), esperadas);
    // 100.00 + 1250.50 - 3.25 = 1347.25, which shows that the negative amount kept its sign.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LabelTotalPagtos"))->text(), QStringLiteral("total 1.347,25"));
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("Label218"))->isVisibleTo(w.get()));
    // New keys: none of the exported codes was kept.
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(*) FROM AUD010_CXPAGTO WHERE CODIGO >= 901")), QStringLiteral("0"));
}

// The cash book's totals by day, which each imported row's trigger adds to:
// the import leaves a row a day, each day's the sum of its rows.
TEST_F(Caixa, AnImportLeavesTheCashTotalsARowADay) {
    const QString arquivo = QDir(Pasta()).filePath(QStringLiteral("dia.csv"));
    // The fourth row goes back to 5 January after one of the 6th. Totals that merely joined
    // neighbouring rows would leave two rows for the 5th.
    EscreveArquivo(arquivo, "CODIGO;DATA;HIST;VALOR\r\n1;05/01/2010;A;10,00\r\n2;05/01/2010;B;2,50\r\n"
                            "3;06/01/2010;C;1,00\r\n4;05/01/2010;D;0,25\r\n");
    // Joins the days into one text so a single value can be compared. It is the database's own
    // text form, hence the year first and a dot for the decimals.
    const QString totais = QStringLiteral(
        "SELECT LIST(DATA || '=' || VALOR, ' ') FROM (SELECT DATA, VALOR FROM AUD_CAIXA_TOTDIA WHERE MODELO = 1 "
        "AND DATA >= '2010-01-01' ORDER BY DATA)");
    // Checked before the import, since the totals compared below rest on the preparation done when
    // the audit was opened.
    ASSERT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(*) FROM AUD_CAIXA_TOTDIA WHERE MODELO = 0")), QStringLiteral("1"))
        << "totals prepared by the opening";
    w->MostraCaixaRecebimentos(QString());
    dialogos.answerYes().answerOpenFile(arquivo).answerYes();
    Clica(QStringLiteral("Button218"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // 10.00 + 2.50 + 0.25 = 12.75 on the 5th, and 1.00 alone on the 6th.
    EXPECT_EQ(ValorNoArquivo(totais), QStringLiteral("2010-01-05=12.75 2010-01-06=1.00"));
}

TEST_F(Caixa, AFileWithOneBadLineImportsNothing) {
    // The line put in the middle of the file, and the reason that must follow the file's name in
    // the error.
    struct Caso {
        const char* linha;
        const char* motivo;
    };
    const Caso casos[] = {
        {"7;32/01/2010;VENDA;10,00", "linha 3: campo 2 (DATA): '32/01/2010' não é uma data dd/mm/aaaa"},
        {"7;01/01/2010;VENDA;abc", "linha 3: campo 4 (VALOR): 'abc' não é um número de até 2 casas decimais"},
        {"7;01/01/2010;VENDA;", "linha 3: campo 4 (VALOR): vazio"},
        {"7;01/01/2010;VENDA", "linha 3: 3 campo(s), o leiaute pede 4"},
        {"7;01/01/2010;;10,00", "linha 3: campo 3 (HIST): vazio"},
        {"7;01/01/2010;\"VENDA;10,00", "linha 3: campo 3 (HIST): aspas sem fechamento até o fim da linha"},
        {"7;01/01/2010;VENDA;142,555", "linha 3: campo 4 (VALOR): '142,555' não é um número de até 2 casas decimais"},
    };
    const QString arquivo = QDir(Pasta()).filePath(QStringLiteral("ruim.csv"));
    w->MostraCaixaRecebimentos(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        // Good rows stand before and after the bad one. Finding the register empty afterwards
        // proves that neither the row already read nor the one still to come was stored.
        EscreveArquivo(arquivo, QByteArray("CODIGO;DATA;HIST;VALOR\r\n1;02/01/2010;BOA;5,00\r\n") + c.linha +
                                    "\r\n1;03/01/2010;BOA TAMBEM;6,00\r\n");
        dialogos.clear();
        dialogos.answerYes().answerOpenFile(arquivo).answerYes();
        Clica(QStringLiteral("Button218"));
        EXPECT_EQ(Erros(), QStringList({QStringLiteral("ERRO ROTINA TFrAuditorias::Button218Click: nenhum registro importado de ") +
                                        arquivo + QStringLiteral(", ") + QString::fromUtf8(c.motivo)}));
        EXPECT_TRUE(Linhas(QStringLiteral("AUD011_CXRECTO")).isEmpty());
    }
}

TEST_F(Caixa, BlankLinesAreSkippedLinesEndedByCrOrLfAloneAreReadAndATitleOnlyFileImportsNoRow) {
    const QString arquivo = QDir(Pasta()).filePath(QStringLiteral("curto.csv"));
    // The last member is how many rows the file should add, not how many the register then holds.
    struct Caso {
        QByteArray conteudo;
        QString mensagem;
        int linhas;
    };
    // The second file has an empty line, one of blanks and a fifth field, which is ignored. The
    // third mixes both endings: CR after the title and the first row, LF after the other two.
    const Caso casos[] = {
        {"CODIGO;DATA;HIST;VALOR\r\n",
         QStringLiteral("arquivo ") + arquivo + QStringLiteral(" sem registros após a linha de títulos: nenhum registro importado"),
         0},
        {"CODIGO;DATA;HIST;VALOR\r\n\r\n1;02/01/2010;BOA;5,00;EXTRA\r\n   \r\n", "Operação concluída. 1 registros importados", 1},
        {"CODIGO;DATA;HIST;VALOR\r2;03/01/2010;CR;6,00\r3;04/01/2010;LF;7,00\n4;05/01/2010;FIM;8,00\n",
         "Operação concluída. 3 registros importados", 3},
    };
    w->MostraCaixaPagamentos(QString());
    // The register isn't emptied between files, so the expected size grows from 0 to 1 and then to
    // 4.
    int total = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        EscreveArquivo(arquivo, c.conteudo);
        dialogos.clear();
        dialogos.answerYes().answerOpenFile(arquivo).answerYes();
        Clica(QStringLiteral("Button217"));
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        // The count is put into a fixed sentence, so a single row is also announced as "1
        // registros".
        EXPECT_EQ(Mensagens(), QStringList({c.mensagem}));
        total += c.linhas;
        EXPECT_EQ(Linhas(QStringLiteral("AUD010_CXPAGTO")).size(), total);
    }
    EXPECT_EQ(Linhas(QStringLiteral("AUD010_CXPAGTO")),
              QStringList({"02/01/2010|BOA|5,00", "03/01/2010|CR|6,00", "04/01/2010|LF|7,00", "05/01/2010|FIM|8,00"}));
}

// Files cut short or not of text, through the import's button over a
// register already holding a row: a last line without its end is stored
// when its amount has its two decimals or a field after it shows it whole,
// and named; one cut in its amount or its date is left out and named, the
// line before it stored; a NUL, a line of megabytes and a PNG refuse the file naming
// the line, the long value quoted by its start; a file of CRs or of nothing
// says it had no row. The row stored before is kept in every case.
TEST_F(Caixa, ACutOrForeignFileIsRefusedNamingTheLineOrStoredWholeAndNamed) {
    const QString arquivo = QDir(Pasta()).filePath(QStringLiteral("caixa_caso.csv"));
    // Opening words of a refusal, with the file's name; each case below adds the line and the
    // reason.
    const QString recusa = QStringLiteral("ERRO ROTINA TFrAuditorias::Button217Click: nenhum registro importado de ") +
                           arquivo + QStringLiteral(", ");
    const QString cortado = QStringLiteral("última linha sem fim de linha: o arquivo pode estar cortado");
    const QString deFora = QStringLiteral("; a linha ficou de fora, as anteriores foram lidas");
    // Closing words when the good row went in and the last line was left out: it is reported as a
    // message, not as an error.
    const QString uma = QStringLiteral("Operação concluída. 1 registros importados\nlinha 3: ");
    const QByteArray titulo = "CODIGO;DATA;HIST;VALOR\r\n";
    const QByteArray boa = "1;02/01/2010;BOA;5,00\r\n";
    // Either erro or mensagem is filled, never both, and novas holds just what the file adds to
    // the row stored beforehand.
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        QString erro;      // the refusal, empty when the file is taken
        QString mensagem;  // the closing words, when taken
        QStringList novas;  // rows stored after the earlier one
    };
    const Caso casos[] = {
        {"last line cut inside the amount", titulo + boa + "2;03/01/2010;CORTADA;12", QString(),
         uma + QStringLiteral("campo 4 (VALOR): '12', último da linha, sem as 2 casas decimais: pode estar "
                              "incompleto\nlinha 3: ") + cortado + deFora,
         {"02/01/2010|BOA|5,00"}},
        {"last line cut inside the cents", titulo + boa + "2;03/01/2010;CORTADA;1.234,5", QString(),
         uma + QStringLiteral("campo 4 (VALOR): '1.234,5', último da linha, sem as 2 casas decimais: pode "
                              "estar incompleto\nlinha 3: ") + cortado + deFora,
         {"02/01/2010|BOA|5,00"}},
        {"last line cut inside the date", titulo + boa + "2;03/01/20", QString(),
         uma + QStringLiteral("2 campo(s), o leiaute pede 4\nlinha 3: ") + cortado + deFora, {"02/01/2010|BOA|5,00"}},
        {"last line cut inside a quoted history", titulo + boa + "2;03/01/2010;\"ALUGUEL\r\nDE JAN",
         recusa + QStringLiteral("linha 3: campo 3 (HIST): aspas sem fechamento até o fim da linha"), QString(), {}},
        {"whole last line without its end", titulo + boa + "2;03/01/2010;VENDA A VISTA;1234,56", QString(),
         QStringLiteral("Operação concluída. 2 registros importados\nlinha 3: ") + cortado,
         {"02/01/2010|BOA|5,00", "03/01/2010|VENDA A VISTA|1.234,56"}},
        {"last line cut after its amount", titulo + boa + "2;03/01/2010;INTEIRA;1.234,56;OBS",
         QString(), QStringLiteral("Operação concluída. 2 registros importados\nlinha 3: ") + cortado,
         {"02/01/2010|BOA|5,00", "03/01/2010|INTEIRA|1.234,56"}},
        {"NUL in a history", titulo + QByteArray("1;02/01/2010;BO#A;5,00\r\n").replace('#', '\0') + boa,
         recusa + QStringLiteral("linha 2: byte NUL na posição 16"), QString(), {}},
        {"3000 CRs", QByteArray(3000, '\r'), QString(),
         QStringLiteral("arquivo ") + arquivo + QStringLiteral(" vazio: nenhum registro importado"), {}},
        {"empty", QByteArray(), QString(), QStringLiteral("arquivo ") + arquivo + QStringLiteral(" vazio: nenhum registro importado"),
         {}},
        {"LF CR", "CODIGO;DATA;HIST;VALOR\n\r1;02/01/2010;BOA;5,00\n\r2;03/01/2010;OUTRA;6,00\n\r", QString(),
         QStringLiteral("Operação concluída. 2 registros importados"), {"02/01/2010|BOA|5,00", "03/01/2010|OUTRA|6,00"}},
        {"a history of 5 MB", titulo + "1;02/01/2010;" + QByteArray(5000000, 'A') + ";5,00\r\n",
         recusa + QStringLiteral("linha 2: campo 3 (HIST): texto de 5000000 caracteres, a coluna guarda até 200: '") +
             text::Cita(QString(5000000, QLatin1Char('A'))) + QLatin1Char('\''),
         QString(), {}},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n###\rIHDR##\x01#").replace('#', '\0'),
         recusa + QStringLiteral("linha 2: 1 campo(s), o leiaute pede 4\nlinha 3: byte NUL na posição 1\nlinha 4: byte NUL "
                                 "na posição 5\nlinha 4: ") + cortado,
         QString(), {}},
    };
    w->MostraCaixaPagamentos(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("DELETE FROM AUD010_CXPAGTO"));
        // Dated 2009, so it sorts ahead of the file's rows and must be first in the list whatever
        // the file does.
        Sql(QStringLiteral("INSERT INTO AUD010_CXPAGTO (CODIGO, DATA, HIST, VALOR) VALUES (901, '2009-12-31', 'ANTERIOR', 1.00)"));
        EscreveArquivo(arquivo, c.conteudo);
        dialogos.clear();
        dialogos.answerYes().answerOpenFile(arquivo).answerYes();
        Clica(QStringLiteral("Button217"));
        // Nothing left in the queue shows that both questions and the file box were reached, even
        // for the files that are refused.
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        EXPECT_EQ(Erros(), c.erro.isEmpty() ? QStringList() : QStringList{c.erro});
        EXPECT_EQ(Mensagens(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        // The earlier row followed by the new ones: a refusal leaves the first alone, and an
        // accepted file adds to it without replacing it.
        EXPECT_EQ(Linhas(QStringLiteral("AUD010_CXPAGTO")), QStringList{"31/12/2009|ANTERIOR|1,00"} + c.novas);
    }
}

// A history of exactly its column's 200 characters is stored whole, its last
// character (one of the code page's accented ones) kept; one character more
// refuses the file naming the line and the column, and nothing is stored.
TEST_F(Caixa, AHistoryOfItsColumnsWidthIsStoredWholeAndOneMoreRefusesTheFileNamingLineAndColumn) {
    const QString arquivo = QDir(Pasta()).filePath(QStringLiteral("largura.csv"));
    // 199 letters and one accented character make exactly 200. In the file's code page that
    // character is one byte, but it would be two in UTF-8, so a width counted in UTF-8 bytes would
    // wrongly refuse it.
    const QString cheio = QString(199, QLatin1Char('H')) + QChar(0xC9);  // 'É'
    const QString passa = cheio + QLatin1Char('X');
    struct Caso {
        const char* nome;
        QString hist;
        QString erro;  // empty: stored
    };
    // Same file twice but for one character, so the different outcome can come from the width
    // alone.
    const Caso casos[] = {
        {"200 characters", cheio, QString()},
        {"201 characters", passa,
         QStringLiteral("ERRO ROTINA TFrAuditorias::Button217Click: nenhum registro importado de ") + arquivo +
             QStringLiteral(", linha 3: campo 3 (HIST): texto de 201 caracteres, a coluna guarda até 200: '") + text::Cita(passa) +
             QLatin1Char('\'')},
    };
    w->MostraCaixaPagamentos(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(QStringLiteral("DELETE FROM AUD010_CXPAGTO"));
        // Encoded in the code page the import reads; the first row is good and serves to show
        // whether a refusal stores anything.
        EscreveArquivo(arquivo, "CODIGO;DATA;HIST;VALOR\r\n1;02/01/2010;BOA;5,00\r\n2;03/01/2010;" +
                                    text::Cp1252::encode(c.hist) + ";6,00\r\n");
        dialogos.clear();
        dialogos.answerYes().answerOpenFile(arquivo).answerYes();
        Clica(QStringLiteral("Button217"));
        EXPECT_EQ(Erros(), c.erro.isEmpty() ? QStringList() : QStringList{c.erro});
        EXPECT_EQ(Linhas(QStringLiteral("AUD010_CXPAGTO")),
                  c.erro.isEmpty() ? QStringList({"02/01/2010|BOA|5,00", QStringLiteral("03/01/2010|") + cheio + "|6,00"})
                                   : QStringList());
    }
}

TEST_F(Caixa, TheImportStopsBeforeAMissingFileOrWhenTheFormatIsNotConfirmed) {
    w->MostraCaixaRecebimentos(QString());
    const QString falta = QDir(Pasta()).filePath(QStringLiteral("nao_existe.csv"));
    // Two answers are enough: a missing file ends the import before it asks to confirm.
    dialogos.answerYes().answerOpenFile(falta);
    Clica(QStringLiteral("Button218"));
    EXPECT_EQ(Mensagens(), QStringList({QStringLiteral("arquivo ") + falta + QStringLiteral(" não existe")}));
    dialogos.clear();
    // With a No to the format there is no path queued, as the file box isn't reached, and the
    // import ends without a message.
    dialogos.answerNo();
    Clica(QStringLiteral("Button218"));
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_TRUE(Mensagens().isEmpty());
}

// Beside another connection's write not committed on the register (the
// key the import takes next stored), the import waits under the waiting
// window: its "Cancela" ends the run at the end of its try, the refusal names
// the holder, and no row of the file is stored.
TEST_F(Caixa, AnImportBesideAnOpenWriteStopsAtTheCancelNamingTheHolderAndStoresNothing) {
    const QString arquivo = QDir(Pasta()).filePath(QStringLiteral("pagamentos.csv"));
    EscreveArquivo(arquivo, "CODIGO;DATA;HIST;VALOR\r\n1;02/01/2010;ALUGUEL;5,00\r\n2;03/01/2010;LUZ;6,00\r\n");
    w->MostraCaixaPagamentos(QString());
    fb::ConnectParams p;
    p.databaseName = ArquivoAuditoria();
    p.password = QStringLiteral("masterkey");
    // GEN_ID with a step of 0 reads the generator without advancing it, so adding 1 gives the key
    // the import's first row will take. RDB$DATABASE is used because it has a single row.
    const QString proxima = ValorNoArquivo(QStringLiteral("SELECT GEN_ID(GEN_AUD010_CXPAGTO, 0) + 1 FROM RDB$DATABASE"));
    testsupport::GravacaoPorConfirmar holder(p, false, QString());
    // The insert takes that key and stays uncommitted. The import's first insert then meets the
    // same primary key and has to wait for this transaction to end.
    ASSERT_TRUE(holder.Abre(QStringLiteral("INSERT INTO AUD010_CXPAGTO (CODIGO, DATA, HIST, VALOR) VALUES (") + proxima +
                            QStringLiteral(", '2010-05-05', 'DE OUTRO', 1)")));
    // The import runs inside the lambda while the holder is still open; the helper presses the
    // cancel of the waiting window and returns what it saw.
    const testsupport::CancelaVisto visto = testsupport::CancelaAoLadoDe(holder, [&] {
        dialogos.answerYes().answerOpenFile(arquivo).answerYes();
        Clica(QStringLiteral("Button217"));
    });
    EXPECT_TRUE(testsupport::CanceladaAoFimDaTentativa(visto));
    // The error comes from the routine that runs the whole list of commands, and says that nothing
    // was written as well as which table was held.
    EXPECT_EQ(Erros(), QStringList({QStringLiteral("ERRO ROTINA Tdmdbemp::ExecutaLista, nada foi gravado: gravação "
                                                   "cancelada enquanto esperava: outro programa gravou em "
                                                   "AUD010_CXPAGTO e ainda não terminou: ") +
                                    testsupport::DetentorDestePrograma(ArquivoAuditoria())}));
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    // Neither the file's rows nor the holder's own appear, as none of them was committed.
    EXPECT_TRUE(Linhas(QStringLiteral("AUD010_CXPAGTO")).isEmpty());
}

// ---------------------------------------------------------------- movement

TEST_F(Caixa, TheMovementOfTheExerciseStartsWithTheInitialBalanceAndHoldsTheTypedRows) {
    // 50000 with exponent -2 is 500.00, the amount the movement's first row must carry as a
    // receipt.
    Geralbrevanton::GravaSaldoInicialCaixa(fb::Decimal{50000, -2});
    // One row in each register on consecutive days, so the order expected in the movement is
    // opening balance, receipt, payment.
    Sql(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (901, '2010-01-05', 'RECEBIDO', 100.00)"));
    Sql(QStringLiteral("INSERT INTO AUD010_CXPAGTO (CODIGO, DATA, HIST, VALOR) VALUES (902, '2010-01-06', 'PAGO', 40.00)"));
    w->MostraCaixa();
    Clica(QStringLiteral("Button128"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(PaginaCaixa(), QStringLiteral("TabSheet18_6"));
    // This is the query behind the grid itself, so the loop below reads what the user is shown and
    // moves the grid's own cursor.
    fb::Query* q = Grade(QStringLiteral("DBGrid66"))->DataSet();
    ASSERT_TRUE(q);
    QStringList linhas;
    // Goes to the first row explicitly, as filling the grid may have left the query elsewhere.
    for (q->First(); !q->Eof(); q->Next())
        linhas << q->FieldByName(QStringLiteral("HIST")).AsString() + QLatin1Char('|') +
                      q->FieldByName(QStringLiteral("RECEBIMENTO")).AsString() + QLatin1Char('|') +
                      q->FieldByName(QStringLiteral("PAGAMENTO")).AsString();
    // Three rows: the balance and the two typed. The check stops the test before at() could be
    // asked for a row that isn't there.
    ASSERT_EQ(linhas.size(), 3) << linhas.join(" / ").toStdString();
    EXPECT_TRUE(linhas.at(0).startsWith(QStringLiteral("SALDO INICIAL CAIXA|500"))) << linhas.at(0).toStdString();
    EXPECT_TRUE(linhas.at(1).startsWith(QStringLiteral("RECEBIDO|100"))) << linhas.at(1).toStdString();
    // The receipt column of a payment reads as an empty text, not as zero, which is why the two
    // bars touch.
    EXPECT_TRUE(linhas.at(2).startsWith(QStringLiteral("PAGO||40"))) << linhas.at(2).toStdString();
    Clica(QStringLiteral("BitBtn63"));
    EXPECT_EQ(PaginaCaixa(), QStringLiteral("TabSheet18_1"));
    // Going back also detaches the grid from its query, so a later visit has to run the movement
    // again to show anything.
    EXPECT_FALSE(Grade(QStringLiteral("DBGrid66"))->dataSource());
}

}  // namespace
