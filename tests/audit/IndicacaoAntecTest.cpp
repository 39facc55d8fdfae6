// The anticipation indication page of the workbench on a hand-made audit
// database: entry items of March and April 2010 and March 2011, bought from
// SP, BA, a state missing from the UF register and the home state QZ, with
// and without a taxation row and MVA codes. What the grid lists per month,
// year, type and filter; the bulk changes (which rows and columns each one
// writes, what it refuses, what it leaves); the calculation memory; the
// exports. Expected values worked out by hand.

#include "BancadaTeste.h"
#include "db/audit/TFrAlertaDepend.h"

#include <QPlainTextEdit>

#include "queries/TFrConsultaApl.h"
#include "db/query/TFrDlgMesAnoFis2.h"
#include "app/TFrInicial.h"
#include "audit/TFrAuditoriasIndicacao.h"
#include "audit/TFrAuditoriasProdTrib.h"
#include "reports/RelatorioNotasDeixadas.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrExibeCalcula.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "editors/TFrCadProd.h"
#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/PageControl.h"
#include "ui/DBGrid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QFile>
#include <QTextStream>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>
#include <set>

namespace {

using bancadateste::Bancada;
using Indicacao = TFrAuditorias::IndicacaoAntec;

// Accented literals are UTF-8 in the source and are decoded as such here. QLatin1String, used for
// the plain ASCII texts, would turn each accented letter into two wrong characters and no
// comparison with a caption or message would hold.
QString U(const char* s) { return QString::fromUtf8(s); }

// Every test starts from the workbench that Bancada builds plus the same seven items. An item
// reaches its state through its note and the note's sender, and its MVA code either through its
// own COD_MVA or through its taxation row. The expected values of the tests are worked out from
// these rows, so a change to one item, note or sender here changes what many of them must expect.
class IndicacaoBancada : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the statements below would run on a workbench that was not built.
        if (HasFatalFailure()) return;
        // The setting is a global of the program, so it is saved here and put back in TearDown.
        // Tests start with it off and turn it on only where an operation may reach every shown
        // row.
        permiteAnterior = PermiteAtribuirTodos;
        PermiteAtribuirTodos = false;
        // Deleting first lets the two inserts work whether or not the register already holds these
        // states. XX is deleted and not inserted again, which leaves sender 13 in a state without
        // an interstate rate.
        Sql(U("DELETE FROM AA_009CAD_UF WHERE SIGLA IN ('SP', 'BA', 'XX')"));
        Sql(U("INSERT INTO AA_009CAD_UF (SIGLA, NOME, ALIQUOTA_INTER) VALUES ('SP', 'SAO PAULO', 7)"));
        Sql(U("INSERT INTO AA_009CAD_UF (SIGLA, NOME, ALIQUOTA_INTER) VALUES ('BA', 'BAHIA', 7)"));
        // The sender's code also serves as its registration, its CNPJ and the number in its name,
        // because each "%1" in the statement takes the same value. Sender 12 stands for the home
        // state.
        const std::pair<int, const char*> remetentes[] = {{10, "SP"}, {11, "BA"}, {12, "QZ"}, {13, "XX"}};
        for (const auto& [codigo, uf] : remetentes)
            Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (%1, %1, "
                               "'REMETENTE %1', %1, '%2')")
                    .arg(codigo)
                    .arg(QLatin1String(uf)));
        // Each text is the first three values of a note: code, sender and confirmed entry date.
        // That date decides the month and year of its items: note 100 puts items 1, 2 and 6 in
        // March 2010, note 101 puts item 3 in April, and note 103 puts item 5 in March 2011.
        const char* notas[] = {"100, 10, '2010-03-10'", "101, 11, '2010-04-05'", "102, 12, '2010-03-12'",
                               "103, 10, '2011-03-15'", "104, 13, '2010-03-20'"};
        for (const char* n : notas)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAENT_CONFIRM, CODIGOESTAB, NUMERO) "
                               "VALUES (%1, 101, 1)")
                    .arg(QLatin1String(n)));
        Sql(U("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (1, 'ARROZ', 'KG')"));
        Sql(U("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (2, 'FEIJAO', 'KG')"));
        // The MVA tables form a chain in which each row names the code of its parent: validity 1,
        // group 10, subgroup 20, item 1, sub-item 501. They are inserted from the top down. The
        // code 501 written on items and taxation rows is the sub-item's, and it brings a
        // percentage of 40.
        Sql(U("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
              "VALUES (1, 1, '2009-01-01', '2012-12-31', 'TABELA')"));
        Sql(U("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (10, 1, 'GRAOS', '1')"));
        Sql(U("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (20, 10, 'CEREAIS', '1.A')"));
        Sql(U("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (1, 20, 'ARROZ', '1.1')"));
        Sql(U("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (501, 1, 'A', 40)"));
        // Taxation row 1 carries the MVA code 501 and row 2 carries none. Item 1 therefore counts
        // as total through its taxation row, while an item on row 2 counts as total only with a
        // code of its own, as items 5 and 7 have.
        Sql(U("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, COD_MVA, ALIQUOTA, DATA_INI_VIG) VALUES (1, 1, 501, 17, '2009-01-01')"));
        Sql(U("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG) VALUES (2, 2, '2009-01-01')"));
        // item, note, product, taxation row, then the columns of the case.
        Item(1, 100, 1, 1, "CREDICMS_BC, CREDICMS_VLR, VALORPRODUTO, ICMS", "1000, 70, 1000, 70");
        // Item 2 has no credit base at all, so a percentage can give it a rate but no amount. Its
        // rate of 4 and its mark 'S' show whether an operation overwrites or clears what is
        // already there.
        Item(2, 100, 2, 2, "VALORPRODUTO, ICMS, ALIQUOTAICMS, DEFINIDO_ANTEC", "500, 35, 4, 'S'");
        // A base of zero, not null, makes the presumed credit fall back on the product value. The
        // credit of 10 differs from the ICMS of 60, so a run that overwrote existing credits would
        // show.
        Item(3, 101, 2, 2, "CREDICMS_BC, VALORPRODUTO, ICMS, ANT_CREDICMS_ITEM", "0, 500, 60, 10");
        // Item 4 entered in March 2010 like items 1, 2, 6 and 7 but comes from QZ, the home state.
        // No listing may show it and no bulk change may write it.
        Item(4, 102, 2, 2, "VALORPRODUTO, ICMS", "100, 17");
        // Item 5 is like item 7 in having its own code 501, but it belongs to 2011. It shows
        // whether a write over the shown rows of 2010 stays within its year.
        Item(5, 103, 2, 2, "VALORPRODUTO, ICMS, COD_MVA", "100, 7, 501");
        Item(6, 100, 2, 2, "VALORPRODUTO, ICMS, NAO_ANTECIPAR", "100, 7, 'S'");
        // The sender of item 7 is in XX, which has no row in the state register. It is listed like
        // the others but cannot receive a presumed credit.
        Item(7, 104, 2, 2, "CREDICMS_BC, VALORPRODUTO, ICMS, COD_MVA", "0, 200, 14, 501");
        // The dependencies stand in order unless a case says otherwise.
        Sql(U("UPDATE AA_014_DEPEND SET ESTADO = 1"));
        // Button 0 is the type that lists everything, so a test that sets no type of its own
        // starts from an unrestricted grid.
        I()->Tipos->button(0)->setChecked(true);
    }
    // The setting is put back before the base class takes the workbench down, so the next test of
    // the same process does not inherit it.
    void TearDown() override {
        PermiteAtribuirTodos = permiteAnterior;
        Bancada::TearDown();
    }
    // Inserts one item. The column names and the values are pasted into the statement as SQL text,
    // so both lists must have the same length and order, and texts need their own quotes, as in
    // 'S'. The column list must hold no percent sign, because the later arg() calls would take it
    // for a place marker.
    void Item(int codigo, int nota, int produto, int trib, const char* colunas, const char* valores) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, "
                           "%1) VALUES (%2, %3, %4, %5, 1, %6)")
                .arg(QLatin1String(colunas))
                .arg(codigo)
                .arg(nota)
                .arg(produto)
                .arg(trib)
                .arg(QLatin1String(valores)));
    }
    Indicacao* I() { return w->Indicacao; }
    // Every month of every year confirmed on the month and year choice.
    static void TodosOsMeses(TFrDlgMesAnoFis2& d) {
        // The entries for all months and all years are the last ones of their lists, so they are
        // reached by count and not by a fixed index. The button then confirms the dialog as a user
        // would.
        d.ComboBoxMes->setCurrentIndex(d.ComboBoxMes->count() - 1);
        d.ComboBoxAno->setCurrentIndex(d.ComboBoxAno->count() - 1);
        d.BitBtn2->click();
    }
    // The grid over a month and year ("" for all).
    void Grade(const char* ano, const char* mes, int tipo = 0) {
        // The period is kept in the window and the type in the button group, and the listing is
        // built from both, so they are set before the load. Calling the load directly passes over
        // the dependency check and the month and year dialog, which other tests cover.
        w->AnoIndicaAntec = QLatin1String(ano);
        w->MesIndicaAntec = QLatin1String(mes);
        I()->Tipos->button(tipo)->setChecked(true);
        I()->MostraIndicacaoAntecItens();
    }
    ui::DBGrid* G(Indicacao::Grade g) { return I()->DBGrid(g); }
    // Collects the item codes of a grid as a set, so the order of the rows and any repeated code
    // are lost; tests of order read the rows themselves. A grid without a query gives an empty
    // set, the same as a query without rows. The cursor is left past the last row, so a caller
    // that needs a current row must place it again.
    std::set<int> Listados(Indicacao::Grade g = Indicacao::Grade::Principal) {
        std::set<int> r;
        fb::Query* q = G(g)->DataSet();
        if (!q) return r;
        for (q->First(); !q->Eof(); q->Next()) r.insert(q->FieldByName(QStringLiteral("CODIGO")).AsInteger());
        return r;
    }
    // Marks rows by moving the cursor over them, as the selection works on the current row. It
    // only adds marks and clears none. A code that the grid does not list is passed over in
    // silence, so the period, type and filter must already show the items wanted. It returns
    // nothing because ASSERT_TRUE needs a void function.
    void Seleciona(const std::set<int>& itens, Indicacao::Grade g = Indicacao::Grade::Principal) {
        fb::Query* q = G(g)->DataSet();
        ASSERT_TRUE(q);
        for (q->First(); !q->Eof(); q->Next())
            if (itens.count(q->FieldByName(QStringLiteral("CODIGO")).AsInteger())) G(g)->setCurrentRowSelected(true);
        // The walk ends past the last row. Operations and tests that use the current row need the
        // cursor back on one.
        q->First();
    }
    // One column of the items, read through a connection of its own.
    std::map<int, QString> Coluna(const char* coluna) {
        std::map<int, QString> r;
        // The items of SetUp are read by their fixed codes, not by what the grid shows, so a write
        // that reached an item outside the grid is seen too. A null comes back as "<nulo>". As the
        // connection is another one, a value appears here only once the write was committed.
        for (int i = 1; i <= 7; ++i)
            r[i] = ValorNoArquivo(QStringLiteral("SELECT %1 FROM AUD_ENT001_ITENS WHERE CODIGO = %2")
                                      .arg(QLatin1String(coluna))
                                      .arg(i));
        return r;
    }
    // Keeps only the questions among the dialogs shown, in the order they were asked. Tests use it
    // to check both the wording and that a refused operation asked nothing.
    QStringList Perguntas() const {
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Question) r << s.text;
        return r;
    }
    bool permiteAnterior = false;
};

// ------------------------------------------------------------------ the grid

TEST_F(IndicacaoBancada, TheGridListsTheOtherStateItemsOfTheMonthYearTypeAndFilter) {
    struct Caso {
        const char* ano;
        const char* mes;
        int tipo;
        const char* ufFiltro;
        std::set<int> itens;
    };
    // Traced on the items: March 2010 holds notes 100, 102 and 104, that is items 1, 2, 4, 6 and
    // 7, and the home state's item 4 drops out, which leaves {1, 2, 6, 7}. Of these, total keeps
    // item 1 by its taxation row and item 7 by its own code. Partial keeps item 2 alone, since
    // item 6 has no code either but is marked.
    const Caso casos[] = {
        {"", "", 0, "", {1, 2, 3, 5, 6, 7}},   // every month and year; never the home state's item 4
        {"2010", "", 0, "", {1, 2, 3, 6, 7}},
        {"2010", "3", 0, "", {1, 2, 6, 7}},
        {"2010", "4", 0, "", {3}},
        {"2011", "3", 0, "", {5}},
        {"2010", "5", 0, "", {}},
        {"2010", "3", 1, "", {1, 7}},          // total: a code of the taxation row or of the item
        {"2010", "3", 2, "", {2}},             // partial: neither, and not marked
        {"2010", "", 3, "", {6}},              // marked not to anticipate
        {"2010", "3", 6, "", {1, 2, 7}},       // the marked ones left out
        {"2010", "3", 0, "SP", {1, 2, 6}},     // the grid's filter on the sender's state
        {"", "", 0, "BA", {3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + "/" + c.mes + " tipo " + std::to_string(c.tipo) + " " + c.ufFiltro);
        // The filter lives in the window and outlasts one turn of the loop. Without this reset the
        // SP filter of one case would still hold in the BA case and empty its grid.
        w->FiltroIndicaAntec.Reinicia();
        if (*c.ufFiltro) w->FiltroIndicaAntec.FiltroUnico(U("A.END_UF"), U("="), QLatin1String(c.ufFiltro));
        Grade(c.ano, c.mes, c.tipo);
        EXPECT_EQ(Listados(), c.itens);
        EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet13);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// The launcher of the home page, the month and year answered as the user
// answers them: Cancelar or Esc leave the window where it was, with nothing
// loaded; "TODOS OS MESES" and "TODOS OS ANOS" confirmed open every month and
// year, a month and a year confirmed open that month.
TEST_F(IndicacaoBancada, TheLauncherOpensThePageOnlyForAConfirmedMonthAndYear) {
    // The program reaches the dialog through a global pointer, so the test puts its own dialog
    // there and can press its buttons. The former pointer must be put back before the function
    // ends, as the local dialog ceases to exist with it.
    TFrDlgMesAnoFis2 dlg;
    TFrDlgMesAnoFis2* anterior = FrDlgMesAnoFis2;
    FrDlgMesAnoFis2 = &dlg;
    auto* lancador = w->findChild<QPushButton*>(U("Button67"));
    ASSERT_TRUE(lancador);
    EXPECT_EQ(lancador->text(), U("INDICAÇÃO DE ANTECIPAÇÕES Por Ítem"));
    // A negative year stands for the last entry of the year list, whose position depends on how
    // many years it holds. Months go by their index: 3 gives "3" and 13 gives all months.
    const auto confirma = [&dlg](int mes, int ano) {
        dlg.ComboBoxMes->setCurrentIndex(mes);
        dlg.ComboBoxAno->setCurrentIndex(ano < 0 ? dlg.ComboBoxAno->count() - 1 : ano);
        dlg.BitBtn2->click();
    };
    struct Caso {
        const char* nome;
        std::function<void()> resposta;
        bool abre;
        const char* ano;
        const char* mes;
        std::set<int> itens;
    };
    // The first two answers must change nothing, so their period and items are not compared. The
    // last two confirm: all months with all years yields empty texts for both, while month index 3
    // with year index 1 yields "3" and "2010".
    const Caso casos[] = {
        {"Cancelar", [&] { dlg.BitBtn1->click(); }, false, "", "", {}},
        {"Esc", [&] { QTest::keyClick(&dlg, Qt::Key_Escape); }, false, "", "", {}},
        {"todos", [&] { confirma(13, -1); }, true, "", "", {1, 2, 3, 5, 6, 7}},
        {"marco de 2010", [&] { confirma(3, 1); }, true, "2010", "3", {1, 2, 6, 7}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dm.LiberaGrade(w->DBGrid34);
        // What a cancel must leave as it found it.
        w->PageControl1->setActivePage(w->TabSheet6);
        // 2099 and 12 match none of the expected answers. A cancel that cleared or overwrote the
        // period would show, and so would a confirmation that left the old one standing.
        w->AnoIndicaAntec = U("2099");
        w->MesIndicaAntec = U("12");
        bool respondeu = false;
        // The click below does not return until the dialog closes, so its answer has to be queued
        // first. The timer fires inside the dialog's own event loop and also notes that the dialog
        // was on screen when it was answered.
        QTimer::singleShot(0, [&] {
            respondeu = dlg.isVisible();
            c.resposta();
        });
        lancador->click();
        // Had the launcher returned without opening the dialog, the checks of the cancelled cases
        // would pass for the wrong reason.
        ASSERT_TRUE(respondeu);
        EXPECT_FALSE(dlg.isVisible());
        if (!c.abre) {
            EXPECT_EQ(PaginaAtual(), U("TabSheet6"));
            EXPECT_EQ(w->DBGrid34->dataSource(), nullptr);
            EXPECT_EQ(w->AnoIndicaAntec, U("2099"));
            EXPECT_EQ(w->MesIndicaAntec, U("12"));
            continue;
        }
        EXPECT_EQ(PaginaAtual(), U("TabSheet13"));
        EXPECT_EQ(w->AnoIndicaAntec, QLatin1String(c.ano));
        EXPECT_EQ(w->MesIndicaAntec, QLatin1String(c.mes));
        EXPECT_EQ(Listados(), c.itens);
    }
    // The last case left a loaded grid behind. Once its query is released, the pool must have none
    // in use, which shows that the cancelled and the confirmed openings leaked nothing.
    dm.LiberaGrade(w->DBGrid34);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    FrDlgMesAnoFis2 = anterior;
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
}

// Opens the grid through its real entry point, which looks at the dependency marks before it asks
// for a month and year. The stale mark must end the opening at the alert: no other window, no data
// source and no query taken from the pool.
TEST_F(IndicacaoBancada, AStaleDependencyStopsTheOpeningWithItsAlert) {

    // Dependency 2 out of order, 1 in order: only its alert, nothing loaded.
    dm.LiberaGrade(w->DBGrid34);
    Sql(U("UPDATE AA_014_DEPEND SET ESTADO = 0 WHERE CODIGO = 2"));
    // The opening may stop in a modal window, which would hang the test. While this is on such
    // windows are closed, and abertas holds the names of those that were opened.
    FechaJanelasModais(true);
    I()->IndicaAntecipacoesPorItem();
    FechaJanelasModais(false);
    EXPECT_EQ(abertas, QStringList({U("FrAlertaDepend")}));
    // The inconsistency finder its solution names is there: the stored
    // solution stands.
    ASSERT_TRUE(FrAlertaDepend);
    const QString solucao = FrAlertaDepend->Memo3->toPlainText();
    EXPECT_TRUE(solucao.startsWith(U("1) entrar no menu [FERRAMENTAS]/[CORRIGE INCONSISTÊNCIAS];")))
        << solucao.toStdString();
    // The stored solution text could be replaced by a note that the tool it names is not available
    // yet. The check makes sure that this wording is absent, beside the first step being the
    // expected one.
    EXPECT_FALSE(solucao.contains(U("ainda não está disponível"))) << solucao.toStdString();
    EXPECT_EQ(w->DBGrid34->dataSource(), nullptr);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The data of the three dependencies made whole by writes that the audit
// triggers answer by marking them stale (distance rows inserted, senders'
// places and the notes' codes written, a taxation row changed): the grid
// reads what is there, opens without an alert and marks them in order.
TEST_F(IndicacaoBancada, StaleMarksOverWholeDataLetTheGridOpenAndAreSetInOrder) {
    const std::pair<int, const char*> remetentes[] = {{10, "SP"}, {11, "BA"}, {12, "QZ"}, {13, "XX"}};
    for (const auto& [codigo, uf] : remetentes) {
        // Each sender gets a town of its own, 'CIDADE 10' for sender 10, and the distance row
        // inserted next uses the same town and state as its origin. With that, every sender of the
        // notes has a route.
        Sql(QStringLiteral("UPDATE AUD_04_EMIT_DESTIN SET END_MUNICIPIO = 'CIDADE %1' WHERE CODIGO = %1").arg(codigo));
        Sql(QStringLiteral("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, "
                           "TEMPO_PERCURSO) VALUES (%1, '%2', 'CIDADE %1', 'TO', 'PALMAS', 1, 10)")
                .arg(codigo)
                .arg(QLatin1String(uf)));
    }
    // The distance rows were inserted with the senders' codes as their own codes, so copying
    // REMETENTE gives every note the code of the route that starts at its sender.
    Sql(U("UPDATE AUD_ENT000_NOTAS SET CODDISTA = REMETENTE"));
    // Row 1 already holds 17, so this write changes no figure. It is here only for the trigger it
    // fires, which marks a dependency stale over data that stays whole.
    Sql(U("UPDATE AUD_11_CADPRODTRIB SET ALIQUOTA = 17 WHERE CODIGO = 1"));
    // The marks of dependencies 1, 2 and 3.
    const auto marcas = [this] {
        // Joins the three states into one text, so "000" means all stale and "111" all in order,
        // and a failure shows at once which of them differs.
        QString r;
        for (int n = 1; n <= 3; ++n)
            r += ValorNoArquivo(QStringLiteral("SELECT ESTADO FROM AA_014_DEPEND WHERE CODIGO = %1").arg(n));
        return r;
    };
    EXPECT_EQ(marcas(), U("000"));

    TFrDlgMesAnoFis2 dlg;
    TFrDlgMesAnoFis2* anterior = FrDlgMesAnoFis2;
    FrDlgMesAnoFis2 = &dlg;
    QTimer::singleShot(0, [&] { TodosOsMeses(dlg); });
    FechaJanelasModais(true);
    I()->IndicaAntecipacoesPorItem();
    FechaJanelasModais(false);
    FrDlgMesAnoFis2 = anterior;
    EXPECT_FALSE(abertas.contains(U("FrAlertaDepend"))) << abertas.join(" | ").toStdString();
    EXPECT_EQ(Listados(), (std::set<int>{1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(marcas(), U("111"));

    // A note without its distance code still stops the grid at dependency 1.
    dm.LiberaGrade(w->DBGrid34);
    abertas.clear();
    // Only one note loses its distance code, and it is one of April 2010. A single incomplete row
    // must be enough to keep the mark stale and bring the alert back, even though the same opening
    // went through a moment ago.
    Sql(U("UPDATE AUD_ENT000_NOTAS SET CODDISTA = NULL WHERE CODIGO = 101"));
    Sql(U("UPDATE AA_014_DEPEND SET ESTADO = 0 WHERE CODIGO = 1"));
    FechaJanelasModais(true);
    I()->IndicaAntecipacoesPorItem();
    FechaJanelasModais(false);
    EXPECT_EQ(abertas, QStringList({U("FrAlertaDepend")}));
    EXPECT_EQ(w->DBGrid34->dataSource(), nullptr);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// Three buttons lead to the same register from different places of the page, so both grids are
// loaded before they are pressed. Each press must open that window and no other.
TEST_F(IndicacaoBancada, TheProductButtonsOpenTheProductRegister) {
    Grade("2010", "3");
    I()->MostraNovaIndicacaoAntec(QString());
    for (const char* b : {"Button59", "Button97", "Button123"}) {
        SCOPED_TRACE(b);
        abertas.clear();
        auto* botao = w->findChild<QPushButton*>(QLatin1String(b));
        ASSERT_TRUE(botao && botao->isEnabled());
        FechaJanelasModais(true);
        botao->click();
        FechaJanelasModais(false);
        EXPECT_EQ(abertas, QStringList({U("FrCadProd")}));
    }
    // A window made on demand stays behind in its global pointer. It is deleted and the pointer
    // cleared so that a later test builds a new one and does not meet a window made over this
    // test's database.
    delete FrCadProd;
    FrCadProd = nullptr;
}

// Looks only at whether the entries can be used, without pressing any. A button whose window is
// brought into service has to move from the disabled list to the enabled one here.
TEST_F(IndicacaoBancada, TheEntriesOfThePageAreLiveAndWindowsStillToComeAreDisabled) {
    EXPECT_TRUE(w->AcaoMenu(U("NovaIndicacaoparaAntecipacaoTributaria1Click"))->isEnabled());
    EXPECT_TRUE(w->AcaoMenu(U("DefineOperacoesdeAntecipacao1Click"))->isEnabled());
    // Windows of other parts still to come: joining products.
    for (const char* b : {"Button87", "ButtonPega"}) {
        auto* botao = w->findChild<QPushButton*>(QLatin1String(b));
        ASSERT_TRUE(botao) << b;
        EXPECT_FALSE(botao->isEnabled()) << b;
    }
    for (const char* b : {"Button68", "Button159", "Button292", "BitBtnRetIndicacao", "Button60", "Button69", "Button70", "Button71", "Button126", "Button219", "Button96", "Button86",
                          "Button259", "Button261", "Button112", "Button113", "Button264", "Button265",
                          "Button271", "Button272", "Button10", "Button197", "Button199"}) {
        auto* botao = w->findChild<QPushButton*>(QLatin1String(b));
        ASSERT_TRUE(botao) << b;
        EXPECT_TRUE(botao->isEnabled()) << b;
    }
}

// "Prods. c/Reduç.BC" opens the second query window on its list of entry
// items whose note reduces the calculation base.
TEST_F(IndicacaoBancada, TheBaseReductionButtonOpensTheListOfItemsWithAReduction) {
    Sql(U("UPDATE AUD_ENT001_ITENS SET PREDBC = 10 WHERE CODIGO IN (1, 5)"));
    // A stored reduction of zero must not count as a reduction, nor must the nulls of the other
    // items. Only items 1 and 5 are expected, and item 5 is of 2011 while the grid stands on March
    // 2010, so the list does not follow the grid's period.
    Sql(U("UPDATE AUD_ENT001_ITENS SET PREDBC = 0 WHERE CODIGO = 2"));
    Grade("2010", "3");
    I()->MostraNovaIndicacaoAntec(QString());
    TFrConsultas2& janela = JanelaConsultas2();
    QWidget* pagina = nullptr;
    QStringList codigos;
    int abriu = 0;
    // Takes the place of the modal run. The page and the rows have to be read in here, as the
    // list's query is released once the window closes and there would be nothing to read after the
    // click.
    janela.MostraModal = [&] {
        ++abriu;
        pagina = janela.PageControl1->ActivePage();
        if (fb::Query* q = janela.DBGrid57->DataSet())
            for (q->First(); !q->Eof(); q->Next()) codigos << q->FieldByName(U("CODIGO")).AsString();
        return int(QDialog::Rejected);
    };
    auto* botao = w->findChild<QPushButton*>(U("Button292"));
    ASSERT_TRUE(botao);
    EXPECT_EQ(botao->text(), U("Prods. c/Reduç.BC"));
    ASSERT_TRUE(botao->isEnabled());
    botao->click();
    EXPECT_EQ(abriu, 1);
    EXPECT_EQ(pagina, janela.TabSheet(28));
    EXPECT_EQ(codigos, QStringList({U("1"), U("5")}));
    // The list's query is given back when the window closes.
    EXPECT_EQ(janela.DBGrid57->dataSource(), nullptr);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    delete FrConsultas2;
    FrConsultas2 = nullptr;
}

// The indication page opened from the home page's launcher leads back home
// by its "&Retornar" and by Esc, and gives the grid's query back either way.
TEST_F(IndicacaoBancada, TheIndicationPageLeadsBackHomeByItsReturnAndByEsc) {
    TFrDlgMesAnoFis2 dlg;
    TFrDlgMesAnoFis2* anterior = FrDlgMesAnoFis2;
    FrDlgMesAnoFis2 = &dlg;
    auto* lancador = w->findChild<QPushButton*>(U("Button67"));
    ASSERT_TRUE(lancador);
    auto* retorna = w->findChild<QPushButton*>(U("BitBtnRetIndicacao"));
    ASSERT_TRUE(retorna);
    EXPECT_EQ(retorna->text(), U("&Retornar"));
    // Counts presses of the workbench's own closing button. Esc must lead back to the home page
    // without reaching it, and so must the return button.
    int fechou = 0;
    QObject::connect(w->BitBtn7, &QPushButton::clicked, [&] { ++fechou; });
    const std::pair<const char*, std::function<void()>> caminhos[] = {
        {"Retornar", [&] { retorna->click(); }},
        {"Esc", [&] { QTest::keyClick(w.get(), Qt::Key_Escape); }},
    };
    for (const auto& [nome, volta] : caminhos) {
        SCOPED_TRACE(nome);
        w->PageControl1->setActivePage(w->TabSheet6);
        // Queued before the launcher is clicked, because the click blocks in the month and year
        // dialog until something answers it.
        QTimer::singleShot(0, [&] { TodosOsMeses(dlg); });
        lancador->click();
        ASSERT_EQ(PaginaAtual(), U("TabSheet13"));
        EXPECT_EQ(w->PageControlTab13->ActivePage(), w->TabSheet13_1);
        // isVisibleTo asks whether the button would be seen with the window shown, so the check
        // holds whether or not the test window is really on the screen.
        EXPECT_TRUE(retorna->isVisibleTo(w.get()));
        // The grid must be loaded at this point, or finding it without a data source after the
        // return would prove nothing.
        ASSERT_NE(w->DBGrid34->dataSource(), nullptr);
        volta();
        EXPECT_EQ(PaginaAtual(), U("TabSheet6"));
        EXPECT_EQ(w->DBGrid34->dataSource(), nullptr);
        EXPECT_EQ(dm.pool().Ocupados(), 0);
    }
    // Neither way closed the workbench.
    EXPECT_EQ(fechou, 0);
    FrDlgMesAnoFis2 = anterior;
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(IndicacaoBancada, TheLayoutButtonsOpenTheLayoutDialogOnTheIndicationGridInTheirModes) {
    Grade("2010", "3");
    I()->MostraNovaIndicacaoAntec(QString());
    TFrCadastrosApl& c = JanelaSobDemanda(FrCadastrosApl);
    QStringList paginas;
    int resultado = 2;
    // Checks at each opening that the dialog was pointed at the indication grid before it was
    // shown, and records which page it opened on. The result is both set and returned, so a caller
    // that reads either one gets the same answer.
    c.MostraModal = [&] {
        EXPECT_EQ(c.GradeAreasTrabalho, w->DBGrid34);
        paginas << c.findChild<ui::PageControl*>(U("PageControlTab9_4"))->ActivePage()->objectName();
        c.setResult(resultado);
        return resultado;
    };
    w->ColunasNormais = true;
    // Taken after the window was made and before any press. The count at the end must equal it
    // after four openings, so a list that the dialog kept would show as a higher number.
    const int antes = dmarquivosapl->pool().Ocupados();
    for (const char* b : {"Button10", "Button197", "Button199"}) w->findChild<QPushButton*>(QLatin1String(b))->click();
    EXPECT_EQ(paginas, (QStringList{U("TabSheet9_4_3"), U("TabSheet9_4_1"), U("TabSheet9_4_5")}));
    // Left without applying, the grid keeps its normal columns; applied, its
    // next reload takes the layout.
    EXPECT_TRUE(w->ColunasNormais);
    resultado = 1;
    w->findChild<QPushButton*>(U("Button197"))->click();
    EXPECT_FALSE(w->ColunasNormais);
    // The dialog gave back every list it took.
    EXPECT_EQ(dmarquivosapl->pool().Ocupados(), antes);
    delete FrCadastrosApl;
    FrCadastrosApl = nullptr;
}

TEST_F(IndicacaoBancada, NcmLookupsOfTheRowDescribeItsLevelsOrRunNothingOnAnEmptyGrid) {
    // Chapters and positions keyed by their codes, the lower levels by
    // generator numbers, as the structure preparation builds them.
    for (const char* s : {
             "INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) "
             "VALUES (2, 'II', 'VEGETAIS', 6, 14)",
             "INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) VALUES (9, 2, '09', 'CAFE, CHA')",
             "INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) VALUES (901, 9, '0901', 'CAFE')",
             "INSERT INTO AA0123NCM_SUBPOSIC_5 (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) VALUES (1, 901, '09012', 'TORRADO')",
             "INSERT INTO AA0123NCM_SUBPOSIC_6 (CODIGO, COD_SUBPOSIC_5, COD_NCM, DESCRICAO) "
             "VALUES (1, 1, '090121', 'NAO DESCAFEINADO')",
             "INSERT INTO AA0123NCM_SUBPOSICOES (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) "
             "VALUES (1, 901, '090121', 'NAO DESCAFEINADO')",
             "INSERT INTO AA0124NCM_ITENS (CODIGO, COD_SUBPOSIC_6, COD_NCM, DESCRICAO) VALUES (2, 1, '0901210', 'EM GRAO')",
             "INSERT INTO AA0125NCM_SUBITENS (CODIGO, COD_ITEM, COD_NCM, DESCRICAO) "
             "VALUES (3, 2, '09012100', 'TORRADO EM GRAO')",
         })
        SqlApl(s);
    // Three items for three outcomes: item 1 has a code described at every level, item 2 a code
    // whose position 0901 exists but whose lower levels do not, and item 7 the bare key 3, which
    // is the sub-item's CODIGO and not an NCM.
    Sql(U("UPDATE AUD_ENT001_ITENS SET NCM = '09012100' WHERE CODIGO = 1"));
    Sql(U("UPDATE AUD_ENT001_ITENS SET NCM = '09019999' WHERE CODIGO = 2"));
    Sql(U("UPDATE AUD_ENT001_ITENS SET NCM = '3' WHERE CODIGO = 7"));
    Grade("2010", "3");
    // Clears the recorded dialogs, places the grid on the item and presses the button, so the text
    // returned belongs to this row and press alone. EXPECT is used for the row because a function
    // that returns a value cannot hold an ASSERT.
    auto clica = [&](const char* botao, int item) {
        dialogos.clear();
        fb::Query* q = G(Indicacao::Grade::Principal)->DataSet();
        EXPECT_TRUE(q->Locate(QStringLiteral("CODIGO"), QString::number(item))) << item;
        w->findChild<QPushButton*>(QLatin1String(botao))->click();
        return dialogos.messages().join(QLatin1Char('\n'));
    };
    // "T.Unica": the flat code's levels, each by its code.
    const QString unica = clica("Button264", 1);
    for (const char* n : {"CodCapitulo: 09 - CAFE, CHA", "CodPosicao: 0901 - CAFE", "CodSubPosicao: 090121 - NAO DESCAFEINADO",
                          "CodItem: 0901210 - EM GRAO", "CodSubItem: 09012100 - TORRADO EM GRAO"})
        EXPECT_TRUE(unica.contains(U(n))) << n << "\n" << unica.toStdString();
    // The code 09019999 is cut at each level's length: 0901 is found, while 090199, 0901999 and
    // 09019999 are not. Each level is described or reported by itself, so one that fails does not
    // hide the ones above it.
    const QString outra = clica("Button264", 2);
    for (const char* n : {"CodPosicao: 0901 - CAFE", "CodSubPosicao: 090199 - Sub Posicao não localizado",
                          "CodItem: 0901999 - Item não localizado", "CodSubItem: 09019999 - Sub Item não localizado"})
        EXPECT_TRUE(outra.contains(U(n))) << n << "\n" << outra.toStdString();
    // "T.Estrut.": the row's NCM is a sub-item key of the structured tables,
    // walked up by the parent keys.
    const QString estrutura = clica("Button265", 7);
    for (const char* n : {"-> NCM Consultado: 3", "-> SEÇÃO: 2 - VEGETAIS", "-> Capitulo: 09 - CAFE, CHA - [9]",
                          "-> Posicao: 0901 - CAFE - [901]", "-> SubPosic_5: 09012 - TORRADO - [1]",
                          "-> SubPosic_6: 090121 - NAO DESCAFEINADO - {1]", "-> Item: 0901210 - EM GRAO - [2]",
                          "-> SubItem: 09012100 - TORRADO EM GRAO - [3]"})
        EXPECT_TRUE(estrutura.contains(U(n))) << n << "\n" << estrutura.toStdString();
    // A grid without rows: nothing is looked up or shown.
    Grade("2010", "5");
    // Makes sure the grid is really empty, as no note entered in May 2010. Otherwise the silence
    // of the two buttons would say nothing about this case.
    ASSERT_TRUE(Listados().empty());
    for (const char* b : {"Button264", "Button265"}) {
        dialogos.clear();
        w->findChild<QPushButton*>(QLatin1String(b))->click();
        EXPECT_TRUE(dialogos.messages().isEmpty()) << b;
    }
    // "NCM Consulta": the application's NCM list for a choice, whatever the
    // grid holds; the chosen sub-item's levels are shown, a cancelled
    // choice shows nothing.
    TFrConsultaApl consulta;
    TFrConsultaApl* anterior = FrConsultaApl;
    FrConsultaApl = &consulta;
    QStringList titulos;
    for (bool escolhe : {true, false}) {
        // Both turns stand on the same sub-item, and only the first double-clicks it. The
        // cancelled turn therefore differs from the chosen one by the choice alone, and must show
        // nothing although a row was current.
        consulta.MostraModal = [&] {
            titulos << consulta.Titulo(consulta.PageControl1->ActivePageIndex() + 1)->text();
            fb::Query* q = consulta.Grade(25)->dataSource()->DataSet();
            EXPECT_TRUE(q->Locate(QStringLiteral("COD_NCM_SUBITEM"), QStringLiteral("09012100")));
            if (escolhe) consulta.DuploClique(25);
            return consulta.result();
        };
        dialogos.clear();
        w->findChild<QPushButton*>(QStringLiteral("Button272"))->click();
        const QString texto = dialogos.messages().join(QLatin1Char('\n'));
        if (escolhe) {
            for (const char* n : {"-> NCM Consultado: 09012100", "-> Posicao: 0901 - CAFE - [901]",
                                  "-> SubItem: 09012100 - TORRADO EM GRAO - [3]"})
                EXPECT_TRUE(texto.contains(U(n))) << n << "\n" << texto.toStdString();
        } else {
            EXPECT_TRUE(texto.isEmpty()) << texto.toStdString();
        }
    }
    // The list window is local to this test, so the global pointer goes back to what it held
    // before that window ends.
    FrConsultaApl = anterior;
    EXPECT_EQ(titulos, QStringList(2, U("CONSULTA NCM´s CADASTRADOS TODOS")));
}

TEST_F(IndicacaoBancada, TheRowLookupsOpenTheirWindowsAndTheTaxationPageReturnsHere) {
    Grade("2010", "3");
    // Presses a button while modal windows are being closed, and returns the names of those it
    // opened. An empty list means that the button worked within the page or only showed a message.
    auto clica = [&](const char* nome) {
        abertas.clear();
        FechaJanelasModais(true);
        w->findChild<QPushButton*>(QLatin1String(nome))->click();
        FechaJanelasModais(false);
        return abertas;
    };
    EXPECT_EQ(clica("Button259"), QStringList({U("FrExibeCalcula")}));
    EXPECT_EQ(clica("Button261"), QStringList({U("FrConsultas2")}));
    delete FrExibeCalcula;
    FrExibeCalcula = nullptr;
    delete FrConsultas2;
    FrConsultas2 = nullptr;
    // "Cons. Prod/Vigencia": the taxation rows the items use (1 and 2), and
    // its "&Retornar" back on the indication page.
    EXPECT_TRUE(clica("Button86").isEmpty());
    EXPECT_EQ(w->PageControlTab13->ActivePage()->objectName(), U("TabSheet13_16"));
    fb::Query* trib = w->TributacaoVigente->DBGrid68->DataSet();
    ASSERT_TRUE(trib);
    std::set<int> codigos;
    // The grid shows four items on two taxation rows: item 1 on row 1, and items 2, 6 and 7 on row
    // 2. The set must hold just these two codes.
    for (trib->First(); !trib->Eof(); trib->Next()) codigos.insert(trib->FieldByName(U("CODIGO")).AsInteger());
    EXPECT_EQ(codigos, (std::set<int>{1, 2}));
    w->findChild<QPushButton*>(U("BitBtn65"))->click();
    EXPECT_EQ(w->PageControlTab13->ActivePage(), w->TabSheet13_1);
    // The note viewers go by the entry note's access key: none here.
    const int antes = Mensagens().size();
    EXPECT_TRUE(clica("Button112").isEmpty());
    EXPECT_TRUE(clica("Button113").isEmpty());
    EXPECT_EQ(Mensagens().mid(antes), QStringList({U("esta não é uma NFe importada"), U("esta não é uma NFe importada")}));
    // With a key, the stored XML file is looked up by it: the store has no
    // file for this one.
    Sql(U("UPDATE AUD_ENT000_NOTAS SET CHAVE_NFE = 'NFe35100311222333000181550010000001011000000010' WHERE CODIGO = 100"));
    // The key was written straight to the database, so the grid is loaded again for its rows to
    // carry it. Items 1, 2 and 6 belong to note 100 and item 7 to note 104, so the current row
    // matters: the expected message needs a row of note 100.
    Grade("2010", "3");
    w->DBGrid34->DataSet()->First();
    const int depois = Mensagens().size();
    EXPECT_TRUE(clica("Button113").isEmpty());
    EXPECT_EQ(Mensagens().mid(depois), QStringList({U("nome arquivo vazio")}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The viewer may have opened the store of XML files, which is shared by the whole process. It
    // is closed here if it is open.
    if (Dmxmlfb2().BancoConectado()) Dmxmlfb2().FechaBancoDeDados();
}

// ------------------------------------------------------------ bulk changes

struct Mudanca {
    const char* nome;        // the case
    const char* botao;
    const char* texto;       // typed into the operation's edit (nullptr: none)
    bool todos;              // the setting that lets an operation reach every row
    std::set<int> selecao;
    // The answers to the questions in the order they come. A case must list as many as the
    // operation asks, since one left over fails the test.
    std::vector<bool> respostas;
    const char* coluna;
    // Lists the items outside the grid too, so a case fails both when a row is missed and when one
    // too many is written.
    std::map<int, const char*> esperado;  // every item 1 to 7 afterwards
    const char* mensagem;    // the one message shown, or nullptr
    // When set, the typed value must be turned down before anything else happens, with one error
    // box and no question. A case that only shows a plain message, such as one with no row
    // selected, leaves this false.
    bool recusado = false;   // an error box and nothing asked
};

// GoogleTest uses this to print a case. Without it a failure would show the raw bytes of the
// structure and not the name of the case.
void PrintTo(const Mudanca& m, std::ostream* os) { *os << m.nome; }

class Mudancas : public IndicacaoBancada, public ::testing::WithParamInterface<Mudanca> {};

// Runs one bulk change from button to database. The operation's own record tells which grid it
// works on and which edit it reads, so the same steps serve the main tab and the newer one. The
// comparison is made on the stored column and not on the grid.
TEST_P(Mudancas, WriteTheExpectedColumnsOfTheExpectedRows) {
    const Mudanca& c = GetParam();
    Grade("2010", "3");
    PermiteAtribuirTodos = c.todos;
    const Indicacao::Operacao* op = I()->ProcuraOperacao(QLatin1String(c.botao));
    ASSERT_TRUE(op);
    const Indicacao::Grade g = op->grade;
    // The newer tab takes its period from the main grid loaded just before, and it has a query of
    // its own. That is why two queries are expected in use at the end for its operations and one
    // for the others.
    if (g == Indicacao::Grade::Nova) I()->MostraNovaIndicacaoAntec(QString());
    if (c.texto) op->edit->setText(QString::fromUtf8(c.texto));
    Seleciona(c.selecao, g);
    for (bool r : c.respostas) dialogos.answerQuestion(r);
    w->findChild<QPushButton*>(QLatin1String(c.botao))->click();
    // An answer still waiting means that a question the case counts on was not asked, for instance
    // a second confirmation before writing every row.
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    std::map<int, QString> esperado;
    for (const auto& [k, v] : c.esperado) esperado[k] = QString::fromUtf8(v);
    EXPECT_EQ(Coluna(c.coluna), esperado);
    if (c.recusado) {
        EXPECT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Perguntas().isEmpty());
    } else {
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    }
    EXPECT_EQ(Mensagens(), c.mensagem ? QStringList({QString::fromUtf8(c.mensagem)}) : QStringList());
    // The grids' own queries only.
    EXPECT_EQ(dm.pool().Ocupados(), g == Indicacao::Grade::Nova ? 2 : 1);
}

// The text by which ValorNoArquivo shows a null. It is not the same as an empty text, so a column
// that was cleared can be told from one that was emptied.
const char* const N = "<nulo>";

// Cases are best read in pairs. With 12 %, item 1 gets 120 on its base of 1.000,00 while item 2,
// without a base, gets the rate but no amount. Removing the MVA code from all shown rows clears
// item 7 and leaves item 5, which is of 2011. Button37 clears DEFINIDO_ANTEC of the rows it marks,
// while Button124 of the newer tab keeps the 'S' of item 2. A reduction of 100 is taken and one of
// 100,01 is refused.
INSTANTIATE_TEST_SUITE_P(
    Indicacao, Mudancas,
    ::testing::Values(
        Mudanca{"PercentualNaBase", "Button60", "12", false, {1, 2}, {true}, "VLRCRED_ADMITIDO",
                {{1, "120"}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr},
        Mudanca{"PercentualTaxa", "Button60", "12", false, {1, 2}, {true}, "ALIQCRED_ADMITIDA",
                {{1, "12"}, {2, "12"}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr},
        Mudanca{"PercentualRespostaNao", "Button60", "12", false, {1}, {false}, "ALIQCRED_ADMITIDA",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr},
        Mudanca{"PercentualSemSelecao", "Button60", "12", true, {}, {}, "ALIQCRED_ADMITIDA",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}},
                "Para atribuir percentual de CRÉDITO ADMITIDO, selecione a(s) linha(s) abaixo"},
        Mudanca{"ValorAdmitido", "Button196", "33,50", false, {2, 7}, {true}, "VLRCRED_ADMITIDO",
                {{1, N}, {2, "33,5"}, {3, N}, {4, N}, {5, N}, {6, N}, {7, "33,5"}}, nullptr},
        Mudanca{"ReducaoAcimaDeCem", "Button69", "100,01", false, {1}, {}, "ANT_REDBC_ITEM",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr, true},
        Mudanca{"ReducaoTexto", "Button69", "abc", false, {1}, {}, "ANT_REDBC_ITEM",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr, true},
        Mudanca{"ReducaoCem", "Button69", "100", false, {1}, {true}, "ANT_REDBC_ITEM",
                {{1, "100"}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr},
        Mudanca{"BeneficioAcimaDeCem", "Button202", "101", false, {1}, {}, "ANT_PRED_VLRDEV",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr, true},
        Mudanca{"BeneficioSelecionadas", "Button202", "20", false, {6, 7}, {true}, "ANT_PRED_VLRDEV",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, "20"}, {7, "20"}}, nullptr},
        Mudanca{"AliquotaNegativa", "Button70", "-1", true, {}, {}, "ALIQUOTAICMS",
                {{1, N}, {2, "4"}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr, true},
        Mudanca{"AliquotaTodosSemPermissao", "Button70", "17", false, {}, {}, "ALIQUOTAICMS",
                {{1, N}, {2, "4"}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}},
                "Antes, elecione as linhas sobre as quais a operação deve ser realizada"},
        // Only the shown rows of March 2010 lacking a rate; item 2 keeps its 4,
        // item 3 of April and item 5 of 2011 are not touched.
        Mudanca{"AliquotaTodosComPermissao", "Button70", "17", true, {}, {true, true}, "ALIQUOTAICMS",
                {{1, "17"}, {2, "4"}, {3, N}, {4, N}, {5, N}, {6, "17"}, {7, "17"}}, nullptr},
        Mudanca{"AliquotaTodosSegundoNao", "Button70", "17", true, {}, {true, false}, "ALIQUOTAICMS",
                {{1, N}, {2, "4"}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr},
        Mudanca{"AliquotaSelecionadas", "Button70", "12", false, {1, 6}, {true}, "ANT_ALIQ_ITEM",
                {{1, "12"}, {2, N}, {3, N}, {4, N}, {5, N}, {6, "12"}, {7, N}}, nullptr},
        Mudanca{"RetiraMvaSemPermissao", "Button201", nullptr, false, {}, {}, "COD_MVA",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, "501"}, {6, N}, {7, "501"}},
                "parametro de configuração não permite atribuir a todos"},
        Mudanca{"RetiraMvaTodosMostrados", "Button201", nullptr, true, {}, {true, true}, "COD_MVA",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, "501"}, {6, N}, {7, N}}, nullptr},
        Mudanca{"MvaDiretoNegativo", "Button262", "-5", false, {1}, {}, "MVA",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr, true},
        Mudanca{"MvaDireto", "Button262", "25,35", false, {2}, {true}, "MVA",
                {{1, N}, {2, "25,35"}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr},
        Mudanca{"MarcaLimpaDefinido", "Button37", nullptr, false, {2}, {true}, "DEFINIDO_ANTEC",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr},
        Mudanca{"MarcaSemSelecao", "Button37", nullptr, true, {}, {}, "NAO_ANTECIPAR",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, "S"}, {7, N}}, nullptr},
        Mudanca{"Desmarca", "Button13", nullptr, false, {6}, {true}, "NAO_ANTECIPAR",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr},
        Mudanca{"AntecipParcial", "Button233", nullptr, false, {1, 7}, {true}, "DEFINIDO_ANTEC",
                {{1, "S"}, {2, "S"}, {3, N}, {4, N}, {5, N}, {6, N}, {7, "S"}}, nullptr},
        // The newer tab follows the main tab's month and year: its rate without
        // selection needs the setting and two Yes, then its own SQL text.
        Mudanca{"NovaAliquotaSemPermissao", "Button96", "17", false, {}, {}, "ANT_ALIQ_ITEM",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}},
                "parametro de configuração não permite atribuir a todos"},
        Mudanca{"NovaAliquotaTodos", "Button96", "17", true, {}, {true, true, true}, "ANT_ALIQ_ITEM",
                {{1, "17"}, {2, "17"}, {3, N}, {4, N}, {5, N}, {6, "17"}, {7, "17"}}, nullptr},
        Mudanca{"NovaAliquotaComandoNao", "Button96", "17", false, {2}, {true, false}, "ANT_ALIQ_ITEM",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr},
        Mudanca{"NovaReducaoAcimaDeCem", "Button118", "250", true, {2}, {}, "ANT_REDBC_ITEM",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr, true},
        Mudanca{"NovaCreditoAdmitido", "Button119", "10", false, {7}, {true}, "VLRCRED_ADMITIDO",
                {{1, N}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}, {7, "10"}}, nullptr},
        Mudanca{"NovaMarcaMantemDefinido", "Button124", nullptr, false, {2}, {true}, "DEFINIDO_ANTEC",
                {{1, N}, {2, "S"}, {3, N}, {4, N}, {5, N}, {6, N}, {7, N}}, nullptr}),
    [](const ::testing::TestParamInfo<Mudanca>& i) { return std::string(i.param.nome); });

TEST_F(IndicacaoBancada, PresumedCreditTakesTheStateRateOnTheBaseOrTheValue) {
    // The question lists the selected items in the order of the grid, so a fixed order by code is
    // needed for its text to read (1, 3, 7).
    w->OrdemIndicaAntec = U("CODIGO");
    Grade("", "");
    Seleciona({1, 3, 7});
    dialogos.answerYes();
    I()->AtribuiCreditoPresumido();
    // 1: SP 7 % of its base 1.000,00; 3: BA, base 0, 7 % of its value 500,00;
    // 7: a state missing from the register, left as it was.
    EXPECT_EQ(Coluna("ALIQCRED_PRESUM"),
              (std::map<int, QString>{{1, "7"}, {2, N}, {3, "7"}, {4, N}, {5, N}, {6, N}, {7, N}}));
    EXPECT_EQ(Coluna("VLRCRED_PRESUM"),
              (std::map<int, QString>{{1, "70"}, {2, N}, {3, "35"}, {4, N}, {5, N}, {6, N}, {7, N}}));
    // Item 7 is named in the question although nothing is written to it afterwards: the question
    // repeats the selection, and the state without a rate is found only when the rows are worked
    // on.
    EXPECT_EQ(Perguntas(), QStringList({U("Define crédito presumido para (1, 3, 7)?")}));

    // Only the unknown state selected: nothing written.
    dm.LiberaGrade(w->DBGrid34);
    Grade("", "");
    Seleciona({7});
    dialogos.answerYes();
    // The return value counts the rows written. With only the unregistered state selected it must
    // be 0, and the amount must stay null and not become zero.
    EXPECT_EQ(I()->AtribuiCreditoPresumido(), 0);
    EXPECT_EQ(ValorNoArquivo(U("SELECT VLRCRED_PRESUM FROM AUD_ENT001_ITENS WHERE CODIGO = 7")), U("<nulo>"));

    // The withdrawal is confirmed with item 1 selected. The 35 of item 3, written earlier and now
    // unselected, must remain.
    Seleciona({1});
    dialogos.answerYes();
    I()->DesatribuiCreditoPresumido();
    EXPECT_EQ(ValorNoArquivo(U("SELECT VLRCRED_PRESUM FROM AUD_ENT001_ITENS WHERE CODIGO = 1")), U("<nulo>"));
    EXPECT_EQ(ValorNoArquivo(U("SELECT VLRCRED_PRESUM FROM AUD_ENT001_ITENS WHERE CODIGO = 3")), U("35"));
}

TEST_F(IndicacaoBancada, IcmsCreditRunsOverTheShownRowsWithoutCreditAndZeroingOverTheSelection) {
    // March and April 2010: items 1, 2, 3, 6, 7 shown; item 3 already has 10.
    Grade("2010", "");
    dialogos.answerYes();
    // Copies each item's ICMS into its credit where there is none: 70, 35, 7 and 14. Item 3 keeps
    // its 10 although its ICMS is 60, and items 4 and 5 are not in the grid. Item 6 is marked not
    // to anticipate but is shown, so it is filled too.
    I()->CreditoIcms();
    EXPECT_EQ(Coluna("ANT_CREDICMS_ITEM"),
              (std::map<int, QString>{{1, "70"}, {2, "35"}, {3, "10"}, {4, N}, {5, N}, {6, "7"}, {7, "14"}}));
    Seleciona({2, 3});
    dialogos.answerYes();
    // Despite its name the operation leaves a null and not a zero. That makes the row one without
    // credit again, which the copying above would fill.
    I()->ZeraCreditoIcms();
    EXPECT_EQ(Coluna("ANT_CREDICMS_ITEM"),
              (std::map<int, QString>{{1, "70"}, {2, N}, {3, N}, {4, N}, {5, N}, {6, "7"}, {7, "14"}}));
    // Without selection: every shown row of March 2010, nothing else.
    Sql(U("UPDATE AUD_ENT001_ITENS SET ANT_CREDICMS_ITEM = 1 WHERE CODIGO IN (3, 5)"));
    Grade("2010", "3");
    dialogos.answerYes();
    I()->ZeraCreditoIcms();
    // Items 3 and 5 were given a credit of 1 to act as witnesses. One is of April 2010 and the
    // other of March 2011, so both must keep it when only March 2010 is shown.
    EXPECT_EQ(Coluna("ANT_CREDICMS_ITEM"),
              (std::map<int, QString>{{1, N}, {2, N}, {3, "1"}, {4, N}, {5, "1"}, {6, N}, {7, N}}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(IndicacaoBancada, TypedMvaCodeMustNameASubItemAndReachesAllRowsOnlyWithTheSetting) {
    Grade("2010", "3");
    struct Caso {
        const char* codigo;
        bool todos;
        std::vector<bool> respostas;
        std::map<int, const char*> esperado;
        int erros;
    };
    // The cases run in this order on the same rows, and only the last one writes. A code that
    // names no sub-item, or is no number, is refused with an error and no question. With the
    // setting off, 501 uses up one Yes and then stops without an error. With it on, three are
    // needed. Item 7 is not checked because it held 501 from the start.
    const Caso casos[] = {
        {"999", true, {}, {{1, N}, {2, N}, {6, N}, {3, N}}, 1},     // no such sub-item
        {"abc", true, {}, {{1, N}, {2, N}, {6, N}, {3, N}}, 1},
        {"501", false, {true}, {{1, N}, {2, N}, {6, N}, {3, N}}, 0},  // setting off: message only
        {"501", true, {true, true, true}, {{1, "501"}, {2, "501"}, {6, "501"}, {3, N}}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        PermiteAtribuirTodos = c.todos;
        I()->Edit154->setText(QLatin1String(c.codigo));
        for (bool r : c.respostas) dialogos.answerQuestion(r);
        // Errors add up over the loop, so each case is judged by how many it added.
        const int antes = Erros().size();
        w->findChild<QPushButton*>(U("Button260"))->click();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        EXPECT_EQ(Erros().size() - antes, c.erros) << Erros().join(" | ").toStdString();
        for (const auto& [item, valor] : c.esperado)
            EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COD_MVA FROM AUD_ENT001_ITENS WHERE CODIGO = %1").arg(item)),
                      QString::fromUtf8(valor))
                << item;
    }
}

TEST_F(IndicacaoBancada, TheMvaChosenInTheRegisterGoesToTheRowsOfTheTabItWasChosenOn) {
    Grade("2010", "");
    I()->MostraNovaIndicacaoAntec(QString());
    // Stands for what the user picks in the MVA register. The function below returns it by value
    // at each call, so assigning to it between two presses changes the next choice, and an empty
    // one means that nothing was chosen.
    TInfMva escolhido;
    I()->EscolheMva = [&] { return escolhido; };
    // Nothing chosen: nothing written, nothing asked.
    Seleciona({2});
    w->findChild<QPushButton*>(U("Button72"))->click();
    EXPECT_TRUE(Perguntas().isEmpty());
    escolhido = dm.Aud_PegaDadosMva_2(U("501"));
    ASSERT_TRUE(escolhido.Ok());
    // The newer tab's button writes the rows selected in its own grid, not
    // the main grid's item 2.
    Seleciona({3}, Indicacao::Grade::Nova);
    dialogos.answerYes();
    // Item 2 is marked in the main grid and item 3 in the newer one at the same time. This button
    // must write 501 to item 3 only. The mark on item 2 is still there afterwards, and the press
    // of Button72 uses it without a new selection.
    w->findChild<QPushButton*>(U("Button121"))->click();
    EXPECT_EQ(Coluna("COD_MVA"), (std::map<int, QString>{{1, N}, {2, N}, {3, "501"}, {4, N}, {5, "501"}, {6, N}, {7, "501"}}));
    dialogos.answerYes();
    w->findChild<QPushButton*>(U("Button72"))->click();
    EXPECT_EQ(Coluna("COD_MVA")[2], U("501"));
    // " ATRIBUI COD_MVA DIRETO" with nothing chosen: "REMOVE MVA", then the
    // code of the selected rows is cleared.
    escolhido = TInfMva();
    Seleciona({3, 7}, Indicacao::Grade::Nova);
    // Two answers are needed: the first to the question whether to remove the code, the second to
    // the usual confirmation of the rows.
    dialogos.answerYes().answerYes();
    w->findChild<QPushButton*>(U("Button120"))->click();
    // Items 3 and 7 lose their code and item 2 keeps the one it got from the main tab. Item 5,
    // which is not in the grid of 2010, still has its own.
    EXPECT_EQ(Coluna("COD_MVA"), (std::map<int, QString>{{1, N}, {2, "501"}, {3, N}, {4, N}, {5, "501"}, {6, N}, {7, N}}));
    EXPECT_EQ(Perguntas().at(Perguntas().size() - 2), U("REMOVE MVA?"));
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(IndicacaoBancada, TwoThousandSelectedRowsAreWrittenTogether) {
    // One block inserts the items with codes 1000 to 2999 on note 100, so all of them fall in
    // March 2010. Their number is above the 1,500 values that Firebird has long set as the limit
    // of an IN list, so a write naming every row in a single list could fail here.
    emp->db.ExecuteImmediate(U("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 3000) DO BEGIN "
          "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, CREDICMS_BC) "
          "VALUES (:I, 100, 2, 2, 1, 200); I = I + 1; END END"));
    Grade("2010", "3");
    std::set<int> todos;
    for (int i = 1000; i < 3000; ++i) todos.insert(i);
    Seleciona(todos);
    // Without all 2,000 rows marked, the counts below would not test a write over so large a
    // selection.
    ASSERT_EQ(w->DBGrid34->SelectedRows().size(), 2000);
    I()->Edit91->setText(U("12"));
    dialogos.answerYes();
    w->findChild<QPushButton*>(U("Button60"))->click();
    // 12 % of 200,00 on each of them, none elsewhere.
    EXPECT_EQ(ValorNoArquivo(U("SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE VLRCRED_ADMITIDO = 24 AND CODIGO >= 1000")),
              U("2000"));
    EXPECT_EQ(ValorNoArquivo(U("SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE VLRCRED_ADMITIDO IS NOT NULL AND CODIGO < 1000")),
              U("0"));
    // The grid shows the same: 24 on the 2,000 rows, nothing on the others.
    fb::Query* q = w->DBGrid34->DataSet();
    // Counts the rows by group and shown value together. The expected map has two entries only, so
    // a new row with another value or an old one with any value would add a third. The four old
    // rows are items 1, 2, 6 and 7; item 1 has a base but was not selected.
    std::map<QString, int> vistos;
    for (q->First(); !q->Eof(); q->Next())
        ++vistos[(q->FieldByName(U("CODIGO")).AsInteger() >= 1000 ? U("novo ") : U("antigo ")) +
                 q->FieldByName(U("VLRCRED_ADMITIDO")).AsString()];
    EXPECT_EQ(vistos, (std::map<QString, int>{{U("novo 24"), 2000}, {U("antigo "), 4}}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// ------------------------------------------------- the grid after a write

// What the grid shows after a write over selected rows is what the database
// now holds for the grid's month, type, filter and order: the rows written
// show their new values in place, and a row the write takes out of the
// type or the filter goes, a row whose order changes moves.
struct Reexibe {
    const char* nome;
    const char* botao;
    const char* texto;
    int tipo;
    const char* filtroNulo;  // the grid's filter "<column> IS NULL", or nullptr
    const char* ordem;
    std::set<int> selecao;
    const char* campo;                      // a grid column
    std::vector<std::pair<int, const char*>> linhas;  // the grid, in order: item and its column
    // True when the write leaves the set of rows and their order as they were, so the new values
    // can be placed in the rows already loaded. False when the type, the filter or the order
    // depends on the column written, and the statement has to run once more.
    bool emLugar;  // shown without running the grid's statement again
};

void PrintTo(const Reexibe& r, std::ostream* os) { *os << r.nome; }

class Reexibicoes : public IndicacaoBancada, public ::testing::WithParamInterface<Reexibe> {};

TEST_P(Reexibicoes, TheGridShowsWhatTheDatabaseNowHolds) {
    const Reexibe& c = GetParam();
    // Reductions 5, 10, 20 and 30 on the items of March 2010.
    for (auto [item, r] : {std::pair{1, 5}, std::pair{2, 10}, std::pair{6, 20}, std::pair{7, 30}})
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET ANT_REDBC_ITEM = %1 WHERE CODIGO = %2").arg(r).arg(item));
    w->FiltroIndicaAntec.Reinicia();
    if (c.filtroNulo) w->FiltroIndicaAntec.FiltroUnico(QLatin1String(c.filtroNulo), U("IS NULL"), U("0"));
    w->OrdemIndicaAntec = QLatin1String(c.ordem);
    // Loaded after the filter and the order are set, since both go into the statement of the grid.
    Grade("2010", "3", c.tipo);
    const Indicacao::Operacao* op = I()->ProcuraOperacao(QLatin1String(c.botao));
    ASSERT_TRUE(op);
    if (c.texto) op->edit->setText(QString::fromUtf8(c.texto));
    Seleciona(c.selecao);
    int aberturas = 0;
    // Connected after the grid was loaded, so its first opening is not counted. What is counted is
    // only whether the operation ran the statement again.
    QObject::connect(w->DBGrid34->DataSet(), &fb::Query::opened, [&] { ++aberturas; });
    dialogos.answerYes();
    w->findChild<QPushButton*>(QLatin1String(c.botao))->click();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(aberturas, c.emLugar ? 0 : 1);
    fb::Query* q = w->DBGrid34->DataSet();
    ASSERT_TRUE(q);
    std::vector<std::pair<int, QString>> vistas, esperadas;
    const int campo = q->FieldIndex(QLatin1String(c.campo));
    const int codigo = q->FieldIndex(U("CODIGO"));
    // Reads the rows by index without moving the cursor, and keeps them in a vector because their
    // order is part of what is checked.
    for (int r = 0; r < q->RecordCount(); ++r)
        vistas.emplace_back(q->FieldAt(r, codigo).AsInteger(), q->FieldAt(r, campo).AsString());
    for (const auto& [item, v] : c.linhas) esperadas.emplace_back(item, QString::fromUtf8(v));
    EXPECT_EQ(vistas, esperadas);
    // The grid's model says the same, and the marks are gone.
    ui::QueryModel* m = w->DBGrid34->queryModel();
    int colunaGrade = -1;
    // The grid has its own column order, which need not be that of the query, so the column is
    // looked up by its field name.
    for (int i = 0; i < m->ColumnCount(); ++i)
        if (m->columnFieldName(i) == QLatin1String(c.campo)) colunaGrade = i;
    ASSERT_GE(colunaGrade, 0);
    // Stops at the shorter of the two lists. If the number of rows is wrong, the comparison above
    // has already failed and this loop does not read past the end.
    for (int r = 0; r < int(esperadas.size()) && r < m->rowCount(); ++r)
        EXPECT_EQ(m->data(m->index(r, colunaGrade)).toString(), esperadas[size_t(r)].second) << r;
    EXPECT_TRUE(w->DBGrid34->SelectedRows().isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 1);
}

// The in-place cases write a column on which neither the order nor the type or filter depends. The
// others show each way a row can be displaced: marking item 1 under type 6 removes it, unmarking
// item 6 under type 3 empties the grid, raising its reduction from 5 to 40 sends item 1 below 10,
// 20 and 30, and giving it a direct MVA takes it out of the IS NULL filter. The grid shows "N"
// where the table holds a null mark.
INSTANTIATE_TEST_SUITE_P(
    Indicacao, Reexibicoes,
    ::testing::Values(
        // 12 % of the base 1.000,00 on item 1; item 2 has no base.
        Reexibe{"PercentualNasLinhas", "Button60", "12", 0, nullptr, "CODIGO", {1, 2}, "VLRCRED_ADMITIDO",
                {{1, "120"}, {2, ""}, {6, ""}, {7, ""}}, true},
        Reexibe{"PercentualTaxa", "Button60", "12", 0, nullptr, "CODIGO", {2, 7}, "ALIQCRED_ADMITIDA",
                {{1, ""}, {2, "12"}, {6, ""}, {7, "12"}}, true},
        Reexibe{"MvaDireto", "Button262", "25,35", 0, nullptr, "CODIGO", {6}, "MVA",
                {{1, ""}, {2, ""}, {6, "25,35"}, {7, ""}}, true},
        Reexibe{"MarcaNaoAntecipar", "Button37", nullptr, 0, nullptr, "CODIGO", {1}, "NAO_ANTECIPAR",
                {{1, "S"}, {2, "N"}, {6, "S"}, {7, "N"}}, true},
        // "Deixa os NÃO ANTECIPAR de fora": the marked item leaves.
        Reexibe{"MarcadoSaiDoTipo", "Button37", nullptr, 6, nullptr, "CODIGO", {1}, "NAO_ANTECIPAR",
                {{2, "N"}, {7, "N"}}, false},
        // "Somente os não antecipar": the unmarked item leaves.
        Reexibe{"DesmarcadoSaiDoTipo", "Button13", nullptr, 3, nullptr, "CODIGO", {6}, "NAO_ANTECIPAR", {}, false},
        // Ordered by the reduction: item 1 goes from 5 to 40, first to last.
        Reexibe{"ReducaoMudaAOrdem", "Button69", "40", 0, nullptr, "ANT_REDBC_ITEM", {1}, "ANT_REDBC_ITEM",
                {{2, "10"}, {6, "20"}, {7, "30"}, {1, "40"}}, false},
        Reexibe{"ReducaoNaOrdemDeCodigo", "Button69", "40", 0, nullptr, "CODIGO", {1}, "ANT_REDBC_ITEM",
                {{1, "40"}, {2, "10"}, {6, "20"}, {7, "30"}}, true},
        // Filtered on items without a direct MVA: item 1 leaves with one.
        Reexibe{"MvaSaiDoFiltro", "Button262", "25,35", 0, "A.MVA", "CODIGO", {1}, "MVA", {{2, ""}, {6, ""}, {7, ""}}, false}));

TEST_F(IndicacaoBancada, AnMvaCodeOnSelectedRowsShowsWithItsPercentageAndKeepsTheCurrentRow) {
    w->OrdemIndicaAntec = U("CODIGO");
    Grade("2010", "3");
    TInfMva escolhido = dm.Aud_PegaDadosMva_2(U("501"));
    ASSERT_TRUE(escolhido.Ok());
    I()->EscolheMva = [&] { return escolhido; };
    Seleciona({2, 6});
    fb::Query* q = w->DBGrid34->DataSet();
    int aberturas = 0;
    QObject::connect(q, &fb::Query::opened, [&] { ++aberturas; });
    dialogos.answerYes();
    w->findChild<QPushButton*>(U("Button72"))->click();
    // The grid must still hold the very query it had, since the counter is connected to that one
    // and would not see another being opened.
    ASSERT_EQ(w->DBGrid34->DataSet(), q);
    EXPECT_EQ(aberturas, 0);
    std::vector<QString> codigos, percentuais;
    for (int r = 0; r < q->RecordCount(); ++r) {
        codigos.push_back(q->FieldAt(r, q->FieldIndex(U("CODMVA_ITEM"))).AsString());
        percentuais.push_back(q->FieldAt(r, q->FieldIndex(U("PERC_MVA_ITEM"))).AsString());
    }
    // Items 1, 2, 6, 7: item 7 had 501 already.
    EXPECT_EQ(codigos, (std::vector<QString>{U("0"), U("501"), U("501"), U("501")}));
    EXPECT_EQ(percentuais, (std::vector<QString>{U(""), U("40"), U("40"), U("40")}));
    // The cursor stays on the last row written, as after a refill.
    EXPECT_EQ(q->FieldByName(U("CODIGO")).AsInteger(), 6);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// ------------------------------------------------------------ one item

TEST_F(IndicacaoBancada, TheItemEditLoadsEachBoxFromTheColumnItWritesAndSavesBothTogether) {
    // Every column gets a different figure, so a box filled from the wrong one is noticed: 10 and
    // 17 on the product, and 70, 33, 12 and 5 on the item.
    Sql(U("UPDATE AUD_11_CADPROD SET RED_BC = 10, ALIQUOTA = 17 WHERE CODIGO = 1"));
    Sql(U("UPDATE AUD_ENT001_ITENS SET ANT_CREDICMS_ITEM = 70, ANT_REDBC_ITEM = 33, ANT_ALIQ_ITEM = 12, "
          "VLRCRED_ADMITIDO = 5 WHERE CODIGO = 1"));
    Grade("2010", "3");
    ASSERT_TRUE(w->DBGrid34->DataSet()->Locate(U("CODIGO"), 1));
    w->findChild<QPushButton*>(U("Button79"))->click();
    EXPECT_EQ(w->PageControlTab13->ActivePage(), I()->PaginaAlteraItem);
    // The product's own reduction and rate, the item's own credit; the
    // item's anticipation values (33, 12) and admitted credit (5) are no box's.
    EXPECT_EQ(I()->EditRedBcProduto->text(), U("10"));
    EXPECT_EQ(I()->EditAliquotaProduto->text(), U("17"));
    EXPECT_EQ(I()->EditCreditoItem->text(), U("70"));
    // The box stands for the item's own COD_MVA, which is null. The code 501 of its taxation row
    // must not appear here, or an unchanged save would copy it into the item.
    EXPECT_EQ(I()->EditCodMvaItem->text(), QString());
    auto produto = [this](const char* c) {
        return ValorNoArquivo(QStringLiteral("SELECT %1 FROM AUD_11_CADPROD WHERE CODIGO = 1").arg(QLatin1String(c)));
    };
    // An unchanged save writes back what was there.
    w->findChild<QPushButton*>(U("BitBtn41"))->click();
    EXPECT_EQ(produto("RED_BC"), U("10"));
    EXPECT_EQ(produto("ALIQUOTA"), U("17"));
    EXPECT_EQ(Coluna("ANT_CREDICMS_ITEM")[1], U("70"));
    EXPECT_EQ(Coluna("ANT_REDBC_ITEM")[1], U("33"));
    EXPECT_EQ(Mensagens(), QStringList({U("alteração concluída: ítem 1 produto 1")}));
    EXPECT_EQ(w->PageControlTab13->ActivePage(), w->TabSheet13_1);

    struct Caso {
        const char* reducao;
        const char* aliquota;
        const char* credito;
        const char* mva;
        bool grava;
    };
    // Each refused case has one bad value among good ones, and none of the four may write
    // anything: "abc" as credit must also keep back the product's 20 and 18. The accepted case
    // comes last, so the ones before it can be compared with the first values. Its empty rate
    // becomes a null.
    const Caso casos[] = {
        {"101", "18", "50", "", false},    // a reduction above 100
        {"20", "-1", "50", "", false},     // a negative rate
        {"20", "18", "abc", "", false},
        {"20", "18", "50", "999", false},  // no such MVA sub-item
        {"20", "", "50", "501", true},     // an empty rate clears it
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.reducao) + " " + c.aliquota + " " + c.credito + " " + c.mva);
        w->findChild<QPushButton*>(U("Button79"))->click();
        I()->EditRedBcProduto->setText(QLatin1String(c.reducao));
        I()->EditAliquotaProduto->setText(QLatin1String(c.aliquota));
        I()->EditCreditoItem->setText(QLatin1String(c.credito));
        I()->EditCodMvaItem->setText(QLatin1String(c.mva));
        const int erros = Erros().size();
        w->findChild<QPushButton*>(U("BitBtn41"))->click();
        EXPECT_EQ(Erros().size() - erros, c.grava ? 0 : 1);
        EXPECT_EQ(produto("RED_BC"), c.grava ? U("20") : U("10"));
        EXPECT_EQ(produto("ALIQUOTA"), c.grava ? U("<nulo>") : U("17"));
        EXPECT_EQ(Coluna("ANT_CREDICMS_ITEM")[1], c.grava ? U("50") : U("70"));
        EXPECT_EQ(Coluna("COD_MVA")[1], c.grava ? U("501") : U("<nulo>"));
    }
}

TEST_F(IndicacaoBancada, TheTaxationTestShowsTheRowsInForceAtTheEntryDate) {
    // Product 2: a row ended before March 2010 and the one in force.
    Sql(U("UPDATE AUD_11_CADPRODTRIB SET DATA_FIM_VIG = '2010-12-31' WHERE CODIGO = 2"));
    // Product 2 now has three rows one after the other: row 3 for 2008, row 2 from 2009 to the end
    // of 2010, and row 4 from 2011 on without an end date.
    Sql(U("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG) VALUES (3, 2, '2008-01-01', "
          "'2008-12-31')"));
    Sql(U("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG) VALUES (4, 2, '2011-01-01')"));
    struct Caso {
        int item;
        const char* data;
        std::set<int> linhas;
    };
    // Item 2 entered on 10/03/2010 and falls under row 2. Item 5 entered on 15/03/2011 and falls
    // under row 4, although its own COD_PROD_TRIB says 2: the rows are found by product and date,
    // not by the code stored on the item.
    const Caso casos[] = {{1, "10/03/2010", {1}}, {2, "10/03/2010", {2}}, {5, "15/03/2011", {4}}};
    Grade("", "");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(w->DBGrid34->DataSet()->Locate(U("CODIGO"), c.item));
        w->findChild<QPushButton*>(U("Button95"))->click();
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(I()->LabelDataTrib->text(), U(c.data));
        EXPECT_EQ(w->PageControlTab13->ActivePage(), I()->PaginaTestaTrib);
        std::set<int> r;
        fb::Query* q = I()->DBGridTestaTrib->DataSet();
        for (q->First(); !q->Eof(); q->Next()) r.insert(q->Fields(0).AsInteger());
        EXPECT_EQ(r, c.linhas);
    }
    // Leaving the page must give its query back, which shows as a grid without a data source.
    w->findChild<QPushButton*>(U("BitBtn64"))->click();
    EXPECT_EQ(I()->DBGridTestaTrib->dataSource(), nullptr);
}

TEST_F(IndicacaoBancada, LocatingARowTakesOnlyTheExactText) {
    Sql(U("UPDATE AUD_ENT001_ITENS SET NCM = '100' WHERE CODIGO = 1"));
    Sql(U("UPDATE AUD_ENT001_ITENS SET NCM = '10 ' WHERE CODIGO = 2"));
    Sql(U("UPDATE AUD_ENT001_ITENS SET NCM = '10' WHERE CODIGO = 7"));
    // By key, so the "10 " of item 2 comes before the "10" of item 7.
    w->OrdemIndicaAntec = U("CODIGO");
    Grade("2010", "3");
    w->ComboBox3->setCurrentText(U("NCM"));
    fb::Query* q = w->DBGrid34->DataSet();
    struct Caso {
        const char* valor;
        int item;  // 0: not found
    };
    // SQL compares texts without regard to trailing blanks, so "10 " and "10" would be equal
    // there, and a search that stopped at the first such row would give item 2. "1" only begins
    // the stored codes, and FEIJAO exists in the description but not in the NCM column chosen.
    const Caso casos[] = {{"10", 7}, {"100", 1}, {"1", 0}, {"FEIJAO", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        I()->Edit106->setText(QLatin1String(c.valor));
        const int antes = Mensagens().size();
        EXPECT_EQ(I()->LocalizaLinha(), c.item != 0);
        if (c.item) EXPECT_EQ(q->FieldByName(U("CODIGO")).AsInteger(), c.item);
        EXPECT_EQ(Mensagens().mid(antes), c.item ? QStringList() : QStringList({U("registro não localizado")}));
    }
}

// ------------------------------------------------------------ by type

TEST_F(IndicacaoBancada, TheListingByTypeNamesThePressedTypeAndListsItsItems) {
    struct Caso {
        int botao;
        const char* titulo;
        std::set<int> itens;
    };
    // No grid was loaded before, and the listing covers every period: item 5 of 2011 appears among
    // the total ones beside items 1 and 7. The home state's item 4 stays out here as well.
    const Caso casos[] = {
        {0, "ANTEC. TODOS", {1, 2, 3, 5, 6, 7}},
        {1, "ANTEC. SOMENTE TOTAL", {1, 5, 7}},
        {3, "ANTEC. SOMENTE NÃO ANTECIPAR", {6}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        I()->FiltroTipo->button(c.botao)->setChecked(true);
        w->findChild<QPushButton*>(U("Button200"))->click();
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(I()->Label265->text(), U(c.titulo));
        EXPECT_EQ(w->PageControlTab13->ActivePage(), I()->TabSheet13_13);
        std::set<int> r;
        fb::Query* q = I()->DBGrid101->DataSet();
        for (q->First(); !q->Eof(); q->Next()) r.insert(q->FieldByName(U("CODIGO")).AsInteger());
        EXPECT_EQ(r, c.itens);
    }
    w->findChild<QPushButton*>(U("BitBtn88"))->click();
    EXPECT_EQ(I()->DBGrid101->dataSource(), nullptr);
    EXPECT_EQ(w->PageControlTab13->ActivePage(), w->TabSheet13_1);
}

TEST_F(IndicacaoBancada, ATypeButtonReloadsInTheDefaultOrderAndKeepsTheRememberedOne) {
    // By value: item 6 (100,00) first.
    w->OrdemIndicaAntec = U("VALORPRODUTO");
    Grade("2010", "3");
    w->DBGrid34->DataSet()->First();
    // The values of March 2010 are 1.000,00, 500,00, 100,00 and 200,00 for items 1, 2, 6 and 7, so
    // an ascending order by value starts at item 6. This shows that the remembered order was in
    // force before the button is pressed.
    EXPECT_EQ(w->DBGrid34->DataSet()->FieldByName(U("CODIGO")).AsInteger(), 6);
    ASSERT_TRUE(I()->FiltroTipo->button(2)->isEnabled());
    // A real click and not setChecked, because the reload hangs on the press of the button.
    I()->FiltroTipo->button(2)->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // By description: ARROZ (item 1) first, then the FEIJAO items.
    fb::Query* q = w->DBGrid34->DataSet();
    q->First();
    EXPECT_EQ(q->FieldByName(U("DESCRICAO")).AsString(), U("ARROZ"));
    // The same four rows remain although another button of this group was pressed. The type of the
    // grid comes from the group Tipos, which Grade left on 0.
    EXPECT_EQ(Listados(), (std::set<int>{1, 2, 6, 7}));
    EXPECT_EQ(w->OrdemIndicaAntec, U("VALORPRODUTO"));
}

// ------------------------------------------------------------ memory

TEST_F(IndicacaoBancada, TheKindOfAnItemDecidesItsMemory) {
    Sql(U("UPDATE AUD_ENT001_ITENS SET ST_PAGO_NA_FONTE = 'S' WHERE CODIGO = 2"));
    Sql(U("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (8, 100, 2, 2, 1)"));
    Grade("", "");
    struct Caso {
        int item;
        int tipo;
        const char* mensagem;
    };
    // The order of the tests matters to the result: items 6 and 2 are decided by their marks
    // before their MVA code is looked at, and each says so in a message. The rest differ only by
    // the code, 10 when the item or its taxation row has one and 11 when neither has, and they are
    // silent.
    const Caso casos[] = {
        {6, 1, "este produto está marcado para NÃO ANTECIPAR"},
        {2, 2, "este produto está antecipado EXCLUSIVAMENTE NA FONTE"},
        {7, 10, nullptr},  // its own MVA code
        {1, 10, nullptr},  // the code of its taxation row
        {8, 11, nullptr},  // neither
    };
    fb::Query* q = w->DBGrid34->DataSet();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(q->Locate(U("CODIGO"), c.item));
        const int antes = Mensagens().size();
        // The kind is worked out from the current row of the query passed in, so the cursor has to
        // stand on the item first.
        EXPECT_EQ(I()->TipoCalculoAntecItem(*q), c.tipo);
        const QStringList novas = Mensagens().mid(antes);
        EXPECT_EQ(novas, c.mensagem ? QStringList({U(c.mensagem)}) : QStringList());
    }
    // Kinds 1 and 2 show no memory.
    ASSERT_TRUE(q->Locate(U("CODIGO"), 6));
    I()->MemoriaCalculoAntec(U("1"));
    EXPECT_EQ(Mensagens().last(), U("Memoria de cálculo não pode ser exibida"));
    EXPECT_EQ(w->PageControlTab13->ActivePage(), w->TabSheet13_1);
}

TEST_F(IndicacaoBancada, TheMemoryOfATotalItemShowsItsOneRowFieldByField) {
    Grade("2010", "3");
    fb::Query* q = w->DBGrid34->DataSet();
    ASSERT_TRUE(q->Locate(U("CODIGO"), 1));
    I()->MemoriaCalculoAntec(U("1"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(I()->Label266->text(), U("MEMÓRIA DE CÁLCULO ANTECIPAÇÃO TOTAL"));
    EXPECT_EQ(w->PageControlTab13->ActivePage(), I()->TabSheet13_14);
    fb::Query* m = I()->DBGrid102->DataSet();
    ASSERT_TRUE(m);
    ASSERT_EQ(m->RecordCount(), 1);
    QTableWidget* t = I()->StringGrid3;
    // The memory is one record turned on its side: a heading line, then one line for each field
    // with its name on the left and its content on the right.
    ASSERT_EQ(t->rowCount(), 1 + m->FieldCount());
    EXPECT_EQ(t->item(0, 0)->text(), U("CAMPO"));
    EXPECT_EQ(t->item(0, 1)->text(), U("CONTEÚDO"));
    std::map<QString, QString> campos;
    for (int r = 1; r < t->rowCount(); ++r) campos[t->item(r, 0)->text()] = t->item(r, 1)->text();
    EXPECT_EQ(campos[U("V_CODIGO")], U("1"));
    EXPECT_EQ(campos[U("V_CODPRODSERV")], U("1"));
    EXPECT_EQ(t->item(t->rowCount() - 1, 0)->text(), m->Fields(m->FieldCount() - 1).FieldName());
}

TEST_F(IndicacaoBancada, AnItemWithoutConfirmedEntryDateHasNoMemory) {
    // The note has a sender and a number but no DATAENT_CONFIRM, and its item has the code 501.
    // The item would otherwise have a memory as a total one, so the missing date alone is what
    // stops it.
    Sql(U("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, CODIGOESTAB, NUMERO) VALUES (105, 10, 101, 1)"));
    Sql(U("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, COD_MVA) "
          "VALUES (9, 105, 2, 2, 1, 501)"));
    // The grid of every year is needed here, since an item without an entry date belongs to no
    // month or year and is listed only without a period.
    Grade("", "");
    fb::Query* q = w->DBGrid34->DataSet();
    ASSERT_TRUE(q->Locate(U("CODIGO"), 9));
    I()->MemoriaCalculoAntec(U("1"));
    EXPECT_EQ(Mensagens(),
              QStringList({U("o ítem 9 não tem data de entrada confirmada: memória de cálculo não pode ser exibida")}));
    EXPECT_EQ(I()->DBGrid102->dataSource(), nullptr);
    EXPECT_EQ(w->PageControlTab13->ActivePage(), w->TabSheet13_1);
}

// ------------------------------------------------------------ exports

class Exportacoes : public IndicacaoBancada {
protected:
    QString Le(const QString& arquivo) {
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        // Latin-1 turns each byte into one character and back without loss, so comparing two texts
        // read this way compares the files byte by byte. The accented letters searched for in the
        // page have the same codes in both character sets.
        return QString::fromLatin1(f.readAll());  // the exports write windows-1252
    }
    // The items from 3 on of 2010, by key: BA of April, the marked SP one and
    // the XX one of March.
    void TresLinhas() {
        w->FiltroIndicaAntec.Reinicia();
        // From code 3 on, 2010 leaves items 3, 6 and 7: item 4 is of the home state and item 5 of
        // 2011. The three come from different notes or carry different marks, which gives the
        // exported files varied lines with a fixed order.
        w->FiltroIndicaAntec.FiltroUnico(U("A.CODIGO"), U(">="), U("3"));
        w->OrdemIndicaAntec = U("CODIGO");
        Grade("2010", "");
        ASSERT_EQ(Listados(), (std::set<int>{3, 6, 7}));
    }
};

TEST_F(Exportacoes, TheGridExportsAsTxtAndHtmlWithEveryShownRow) {
    TresLinhas();
    const QString txt = pasta.file(U("ItensDefinaAntecipa.txt"));
    const QString html = pasta.file(U("ItensDefinaAntecipa.html"));
    // Each export shows two dialogs, one for the file name and one question after the file is
    // written, which is answered No. Both answers must be queued before the press.
    dialogos.answerSaveFile(txt).answerNo();
    w->findChild<QPushButton*>(U("Button215"))->click();
    dialogos.answerSaveFile(html).answerNo();
    w->findChild<QPushButton*>(U("Button216"))->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    const auto& salvos = dialogos.shown();
    ASSERT_GE(salvos.size(), 2);
    EXPECT_EQ(salvos[0].defaultName, U("ItensDefinaAntecipa.txt"));
    EXPECT_EQ(salvos[0].filter, U("arquivos TXT|*.txt|todos os arquivos|*.*"));
    EXPECT_EQ(Le(txt), Le(testsupport::fixturePath(U("audit/indicacao/ItensDefinaAntecipa.txt"))));
    // The export's moment stands apart from the rest of the page.
    QString pagina = Le(html);
    const QString antes = U("Itens para antecipação de 11222333000181 exportada em ");
    const int i = pagina.indexOf(antes);
    ASSERT_GE(i, 0);
    const int fim = pagina.indexOf(U(" hs"), i);
    ASSERT_GT(fim, i);
    // The date and time between the fixed words change at each run. They are replaced by the same
    // marks as in the stored page, after which the rest must match to the letter.
    pagina.replace(i + antes.size(), fim - i - antes.size(), U("<DATA> às <HORA>"));
    EXPECT_EQ(pagina, Le(testsupport::fixturePath(U("audit/indicacao/ItensDefinaAntecipa.html"))));
}

TEST_F(Exportacoes, TheMemoryExportsItsOneRow) {
    Grade("2010", "3");
    ASSERT_TRUE(w->DBGrid34->DataSet()->Locate(U("CODIGO"), 1));
    I()->MemoriaCalculoAntec(U("1"));
    const QString txt = pasta.file(U("MemoriaDeCalculoAntecip.txt"));
    dialogos.answerSaveFile(txt).answerNo();
    w->findChild<QPushButton*>(U("Button221"))->click();
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // 1.000,00 with the MVA of 40 % gives 1.400,00; 17 % of it is 238,00, less
    // the credit of 70,00: 168,00 due.
    EXPECT_EQ(Le(txt), Le(testsupport::fixturePath(U("audit/indicacao/MemoriaDeCalculoAntecip.txt"))));
}

// Two notes from other states that the grid of 2010 cannot list: one from
// SP, whose route the table lacks here (no confirmed entry date), emitted
// in March, 3 un for 300,00; one from BA emitted on 30/12 that entered on
// 03/01/2011, 1 un for 50,00. The grid stays as it was and says so above;
// the grid of 2011, which lists the note from BA, names it as counted from
// another period.
TEST_F(IndicacaoBancada, TheGridNamesTheNotesFromOtherStatesItLeavesOutOfItsYear) {
    // Without a route from SP the reason for the undated note can be named. Only note 105 depends
    // on it in the texts below, as the other notes of SP have a confirmed entry date.
    Sql(U("DELETE FROM AA_011DISTA_UF WHERE SIGLA_ORIGEM = 'SP'"));
    Sql(U("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAEMISSAO, CODIGOESTAB, NUMERO) "
          "VALUES (105, 10, '2010-03-25', 101, 805)"));
    // Emitted in one year and entered in the next, this note is counted by its entry date. The
    // grid of 2010 has to report it as left out, and that of 2011 as brought in from an earlier
    // period.
    Sql(U("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM, CODIGOESTAB, NUMERO) "
          "VALUES (106, 11, '2010-12-30', '2011-01-03', 101, 806)"));
    Item(8, 105, 2, 2, "VALORPRODUTO, QUANTIDADE", "300, 3");
    Item(9, 106, 2, 2, "VALORPRODUTO, QUANTIDADE", "50, 1");
    // The home state comes from the establishment loaded by the workbench, so the text does not
    // depend on which one it is.
    const QString rota = U("sem rota do estado SP para o estado ") + servico.Estab.Uf();
    // The sums follow from the two notes: 300,00 and 50,00 make 350,00, and 3 and 1 make 4 units,
    // for the whole of 2010. A single month takes only the note emitted in it, so March reports
    // 105 and December reports 106 above an empty grid. In 2011 item 9 is listed, and the note is
    // then told as one from outside the period.
    const struct {
        const char* ano;
        const char* mes;
        std::set<int> itens;
        QString texto;
    } casos[] = {
        {"2010", "", {1, 2, 3, 6, 7},
         U("2 nota(s) de entrada fora desta grade (valor 350,00; 4 unidades): 1 ") + rota +
             U("; 1 entrada após o fim do período")},
        {"2010", "3", {1, 2, 6, 7}, U("1 nota(s) de entrada fora desta grade (valor 300,00; 3 unidades): 1 ") + rota},
        {"2010", "12", {}, U("1 nota(s) de entrada fora desta grade (valor 50,00; 1 unidades): 1 entrada após o fim do período")},
        {"2011", "", {5, 9},
         U("Nenhuma nota de entrada ficou fora desta grade. 1 nota(s) de entrada de fora do período contada(s) "
           "(valor 50,00; 1 unidades): 1 emitida antes do início do período")},
        // Every year: an undated item is listed, nothing is left out.
        {"", "", {1, 2, 3, 5, 6, 7, 8, 9}, U("Nenhuma nota de entrada ficou fora desta grade.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + "/" + c.mes);
        Grade(c.ano, c.mes);
        EXPECT_EQ(Listados(), c.itens);
        EXPECT_TRUE(I()->NotasForaIndicacao->isVisibleTo(w.get()));
        EXPECT_EQ(I()->NotasForaIndicacao->Texto()->text(), c.texto);
    }
    // The second grid of the same year says the same.
    Grade("2010", "");
    // The newer tab opened over the grid of 2010 must report the same notes in its own notice, and
    // its button for the list must be usable, since there are notes to show.
    I()->MostraNovaIndicacaoAntec(QString());
    EXPECT_EQ(I()->NotasForaNovaIndicacao->Texto()->text(), I()->NotasForaIndicacao->Texto()->text());
    EXPECT_TRUE(I()->NotasForaNovaIndicacao->Lista()->isEnabled());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

}  // namespace
