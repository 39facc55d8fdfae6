// The query and export pages of the NF-e import window, offscreen, on a
// store of seven notes written by hand (see XmlQueriesFixture.h) with their
// batches, files, items and instalments.

#include "XmlQueriesFixture.h"

#include "common/QueryPool.h"
#include "fb/Query.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "imports/nfe/TFrIniDllXmlNfe2Consultas.h"
#include "imports/nfe/TFrXmlSelEmp2.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace xmlteste;

namespace {

// Batches 1 and 2 hold the seven notes; batch 3 lost its notes. Files of
// notes 1 to 3, the third without key. Items: two of note 1, one of note 2.
// Instalments: note 1 (ALFA to BETA) due 10/02 and 10/03/2012, note 2 (BETA
// to ALFA) due 15/02/2012, written as the reader writes a date into text
// (month first).
void GravaExtras(Tdmxmlfb2& x) {
    // Item CODIGO runs across the whole store while NITEM starts again in each note, so item 3
    // belongs to note 2. The viewer test relies on these two numbers being different. Instalment
    // 9/9 of note 2 has an empty due date, and no date range in the instalments test lists it.
    const QStringList sql{
        "INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO, DATA, HORA) VALUES (1, 'LOTE 1', '2012-03-01', '10:00:00')",
        "INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO, DATA, HORA) VALUES (2, 'LOTE 2', '2012-03-02', '11:30:00')",
        "INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO, DATA, HORA) VALUES (3, 'LOTE VAZIO', '2012-03-03', '09:15:00')",
        "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, PATHARQ, NOMEARQ, INFNFE_ID) VALUES "
        "(1, 1, '/notas;fiscais/', 'nota \"açúcar\".xml', 'NFe00000000000000000000000000000000000000000001')",
        "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, PATHARQ, NOMEARQ, INFNFE_ID) VALUES "
        "(2, 1, '/notas/', 'b.xml', 'NFe00000000000000000000000000000000000000000002')",
        "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, PATHARQ, NOMEARQ) VALUES (3, 2, '/notas/', 'c.xml')",
        "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, IDDET, NITEM, XPROD) VALUES (1, 1, 12345000199, 1, 1, 'PARAFUSO')",
        "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, IDDET, NITEM, XPROD) VALUES (2, 1, 12345000199, 2, 2, 'PORCA')",
        "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, IDDET, NITEM, XPROD) VALUES (3, 2, 22333444000155, 1, 1, 'PARAFUSO')",
        "INSERT INTO X321_DUPLICATAS (CODIGONFE, NDUP, DVENC, VDUP) VALUES (1, '1/2', '02/10/2012', 50.00)",
        "INSERT INTO X321_DUPLICATAS (CODIGONFE, NDUP, DVENC, VDUP) VALUES (1, '2/2', '03/10/2012', 50.00)",
        "INSERT INTO X321_DUPLICATAS (CODIGONFE, NDUP, DVENC, VDUP) VALUES (2, '1/1', '02/15/2012', 40.00)",
        "INSERT INTO X321_DUPLICATAS (CODIGONFE, NDUP, DVENC, VDUP) VALUES (2, '9/9', '', 1.00)",
    };
    // The statements run one by one in list order. SetUp calls this after the store is open and
    // the notes are written, and the counts expected by the tests rest on both sets of rows.
    for (const QString& s : sql) x.EnviaComandoTexto(s);
}

// One text per grid row, with the named fields joined by "|" in the order asked, for example
// "1|PARAFUSO". A null field leaves an empty place, so the undated month reads "||1".
QStringList Linhas(ui::DBGrid* g, std::initializer_list<const char*> campos) { return LinhasDaGrade(g, campos); }

// Raw content with no decoding, so a comparison also covers encoding and line ends.
QByteArray Bytes(const QString& caminho) {
    QFile f(caminho);
    // A file that cannot be opened gives this marker instead of an empty array, which keeps an
    // export that was never written apart from one written empty.
    if (!f.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<sem arquivo>");
    return f.readAll();
}

// Decodes the content as code page 1252, so accented names can be compared with ordinary QString
// values. The same marker stands for a file that cannot be opened.
QString Arquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<sem arquivo>");
    return text::Cp1252::decode(f.readAll());
}

// Each test gets its own store, window, viewer and picker. The two dialogs never run a modal loop:
// their MostraModal is replaced by a function that acts at once and returns a dialog result. Tests
// check three things around each action: the page shown, the rows in the grid and the number of
// free pairs in the pool.
class XmlQueryPages : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure here leaves SetUp at once. GoogleTest then skips the test body but still runs
        // TearDown, where resetting an empty consultas does nothing.
        ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
        GravaNotas(*a.xml);
        GravaExtras(*a.xml);
        // The window's control is a child of janela, so Qt deletes it with janela; the raw
        // pointers kept in the fixture own nothing.
        paginas = new ui::PageControl(&janela);
        principal = new QWidget;
        principal->setObjectName(QStringLiteral("TabSheet1"));
        paginas->addPage(principal, QStringLiteral("principal"));
        // The function passed in is how the query pages get back to the main page. It shows the
        // page created just above, which is why that page must exist first.
        consultas = std::make_unique<TFrIniDllXmlNfe2Consultas>(paginas, [this] { paginas->setActivePage(principal); },
                                                                a.xml.get());
        viewer = std::make_unique<TFrExibeNfeFbTxt2>(a.xml.get());
        // Stands in for showing the viewer: it notes which note would have been displayed and
        // reports Rejected. Tests read the codes from vistas in the order of opening.
        viewer->MostraModal = [this] {
            vistas << viewer->CodigoNfe;
            return int(QDialog::Rejected);
        };
        // The same viewer is handed out on each call, so the function set on it above stays in
        // force for the whole test. The picker below works the same way.
        consultas->Visualizador = [this]() -> TFrExibeNfeFbTxt2& { return *viewer; };
        seletor = std::make_unique<TFrXmlSelEmp2>(a.xml.get());
        consultas->Seletor = [this]() -> TFrXmlSelEmp2& { return *seletor; };
        // Taken last, once the window and both dialogs are built. Later checks such as "livres -
        // 1" therefore count just the pairs held since this point.
        livres = Livres();
    }
    // Members are destroyed in reverse order of declaration, which would remove the picker and the
    // viewer before the pages whose functions refer to them. Resetting consultas here makes it go
    // first, while the store, the dialogs and the page control still exist.
    void TearDown() override { consultas.reset(); }

    // Pairs in the pool that nobody holds. An open query lowers the number by one, and a query
    // that was not given back leaves it low after the page is closed.
    int Livres() { return a.xml->pool().Quantidade() - a.xml->pool().Ocupados(); }
    // The chain of pages shown, from the window's control down.
    QString Ativa() {
        QStringList r;
        QWidget* p = paginas->ActivePage();
        while (p) {
            r << p->objectName();
            // Looks only at direct children, so each step goes down exactly one level. A page that
            // holds no page control ends the walk. Three levels give for example
            // "TabSheet6/TabSheet6_2/TabSheet6_2_1".
            auto* pc = p->findChild<ui::PageControl*>(QString(), Qt::FindDirectChildrenOnly);
            p = pc ? pc->ActivePage() : nullptr;
        }
        return r.join(QLatin1Char('/'));
    }
    // Presses a button by its name. An ASSERT in a helper leaves the helper and not the test, so
    // after a failure here the calling test goes on and may report further errors.
    void Clica(const char* botao) {
        QPushButton* b = consultas->Botao(QLatin1String(botao));
        ASSERT_NE(b, nullptr) << botao;
        // Qt ignores click() on a disabled button, so without this check a disabled button would
        // only show up later as a wrong page or grid.
        ASSERT_TRUE(b->isEnabled()) << botao;
        b->click();
    }
    // Makes the row with this value the current one, which is the row that a following double
    // click or button acts on. The grid must already have its query, since the search runs on its
    // data set.
    void Posiciona(const char* grade, const char* campo, const QVariant& valor) {
        ASSERT_TRUE(consultas->Grade(QLatin1String(grade))->DataSet()->Locate(QLatin1String(campo), valor)) << grade;
    }
    // The picker's choice of a party and a month, double clicks included.
    void Escolhe(const QString& cnpjCpf, int ano, int mes) {
        // Only installs the answer; nothing is chosen until a button opens the picker. The values
        // are captured by copy because the function runs after Escolhe has returned.
        seletor->MostraModal = [this, cnpjCpf, ano, mes] {
            // A party or month that is not in the lists gives Rejected, so a wrong choice in a
            // test acts as a cancelled picker. The months are searched after the double click on
            // the party, which fills their grid.
            if (!seletor->DBGrid2->DataSet()->Locate(QStringLiteral("CNPJ_CPF"), cnpjCpf)) return int(QDialog::Rejected);
            seletor->DBGrid2DblClick();
            if (!seletor->DBGrid3->DataSet()->Locate(QStringLiteral("ANO;MES"), QVariantList{ano, mes}))
                return int(QDialog::Rejected);
            // The result returned is the one the picker set in its own handler, so its real
            // acceptance path is tested.
            seletor->DBGrid3DblClick();
            return seletor->result();
        };
    }

    // Declared first and so destroyed last: the pages, the viewer and the picker all hold a
    // pointer to its xml member.
    Armazem a;
    QWidget janela;
    ui::PageControl* paginas = nullptr;
    QWidget* principal = nullptr;
    std::unique_ptr<TFrIniDllXmlNfe2Consultas> consultas;
    std::unique_ptr<TFrExibeNfeFbTxt2> viewer;
    std::unique_ptr<TFrXmlSelEmp2> seletor;
    QStringList vistas;
    int livres = 0;
};

// One row per menu button. The loop opens the menu, presses the button, checks page, rows, widths
// and pool, then presses the return button and checks that all of it is undone. DBGrid16 appears
// twice, with 3 rows and then with none, which also shows that a grid can be bound again to
// another query.
TEST_F(XmlQueryPages, EveryMenuQueryBindsItsGridCapsItShowsItsPageAndItsReturnGivesThePairBack) {
    struct Caso {
        const char* botao;
        const char* pagina;
        const char* grade;
        int limite;  // 0: none
        int linhas;  // -1: the grid shows no query
        const char* retorno;
        const char* volta;
    } casos[] = {
        {"Button29", "TabSheet6/TabSheet6_7", "DBGrid10", 200, 7, "BitBtn14", "TabSheet6/TabSheet6_1"},
        {"Button30", "TabSheet6/TabSheet6_8", "DBGrid16", 200, 3, "BitBtn15", "TabSheet6/TabSheet6_1"},
        {"Button9", "TabSheet6/TabSheet6_8", "DBGrid16", 250, 0, "BitBtn15", "TabSheet6/TabSheet6_1"},
        {"Button41", "TabSheet6/TabSheet6_9", "DBGrid20", 0, -1, "BitBtn29", "TabSheet6/TabSheet6_1"},
        // Only note 3's file has no key.
        {"Button44", "TabSheet6/TabSheet6_10", "DBGrid21", 0, 1, "BitBtn30", "TabSheet6/TabSheet6_1"},
        {"Button55", "TabSheet6/TabSheet6_12", "DBGrid25", 200, 7, "BitBtn34", "TabSheet6/TabSheet6_1"},
        {"Button60", "TabSheet6/TabSheet6_13", "DBGrid26", 200, 0, "BitBtn35", "TabSheet6/TabSheet6_1"},
        {"Button66", "TabSheet6/TabSheet6_14", "DBGrid27", 250, 3, "BitBtn36", "TabSheet6/TabSheet6_1"},
        // PARAFUSO and PORCA.
        {"Button67", "TabSheet6/TabSheet6_15/TabSheet6_15_1", "DBGrid28", 500, 2, "BitBtn37", "TabSheet6/TabSheet6_1"},
        {"Button74", "TabSheet6/TabSheet6_16/TabSheet6_16_1", "DBGrid31", 350, 0, "BitBtn40", "TabSheet6/TabSheet6_1"},
        // 2011-12, 2012-01, 2012-02 and the undated note 7.
        {"Button76", "TabSheet6/TabSheet6_17/TabSheet6_17_1", "DBGrid33", 200, 4, "BitBtn42", "TabSheet6/TabSheet6_1"},
        {"Button81", "TabSheet6/TabSheet6_2/TabSheet6_2_8", "DBGrid35", 250, 7, "BitBtn44", "TabSheet6/TabSheet6_1"},
        {"Button11", "TabSheet6/TabSheet6_2/TabSheet6_2_1", "DBGrid1", 300, 3, "BitBtn6", "TabSheet6/TabSheet6_1"},
        // ALFA, BETA, the consumer and the producer.
        {"Button13", "TabSheet6/TabSheet6_3/TabSheet6_3_1", "DBGrid11", 200, 4, "BitBtn21", "TabSheet6/TabSheet6_1"},
        {"Button20", "TabSheet6/TabSheet6_4", "DBGrid13", 200, 7, "BitBtn24", "TabSheet6/TabSheet6_1"},
        {"Button35", "TabSheet9/TabSheet9_2", "DBGrid17", 250, 7, "BitBtn18", "TabSheet9/TabSheet9_1"},
        {"Button36", "TabSheet9/TabSheet9_3", "DBGrid18", 250, 3, "BitBtn19", "TabSheet9/TabSheet9_1"},
        {"Button39", "TabSheet9/TabSheet9_4", "DBGrid19", 250, 7, "BitBtn28", "TabSheet9/TabSheet9_1"},
    };
    for (const Caso& c : casos) {
        // The page prefix decides the menu: pages under TabSheet9 are reached from the one opened
        // by Button34Click, the others from the one opened by Button10Click.
        if (QLatin1String(c.pagina).startsWith(QLatin1String("TabSheet9")))
            consultas->Button34Click();
        else
            consultas->Button10Click();
        Clica(c.botao);
        // Checked first, with the collected text, because a message shown by the handler explains
        // the failures that would follow.
        EXPECT_TRUE(a.dialogos.messages().isEmpty()) << c.botao << ": " << a.dialogos.messages().join('\n');
        EXPECT_EQ(Ativa(), QLatin1String(c.pagina)) << c.botao;
        ui::DBGrid* g = consultas->Grade(QLatin1String(c.grade));
        if (c.linhas < 0) {
            EXPECT_EQ(g->dataSource(), nullptr) << c.botao;
        } else {
            // Must stop the test when the grid is unbound, as the next line reads through its data
            // set.
            ASSERT_NE(g->dataSource(), nullptr) << c.botao;
            EXPECT_EQ(g->DataSet()->RecordCount(), c.linhas) << c.botao;
            int maior = 0;
            for (int i = 0; i < g->ColumnCount(); ++i) {
                // A negative width means that the column has none of its own, so the width the
                // grid would use by default is measured instead. The cap has to hold for both
                // kinds.
                const int largura = g->Column(i).Width() < 0 ? g->DefaultColumnWidth(i) : g->Column(i).Width();
                maior = std::max(maior, largura);
            }
            if (c.limite > 0) EXPECT_LE(maior, c.limite) << c.botao;
            // An open query page holds exactly one pair. The check is skipped for the row without
            // a query.
            EXPECT_EQ(Livres(), livres - 1) << c.botao;
        }
        Clica(c.retorno);
        // Returning must unbind the grid and free the pair. If the pair stayed taken, the count
        // would be wrong for the following rows too, as they all compare with the same livres.
        EXPECT_EQ(g->dataSource(), nullptr) << c.botao;
        EXPECT_EQ(Livres(), livres) << c.botao;
        EXPECT_EQ(Ativa(), QLatin1String(c.volta)) << c.botao;
    }
    // The menu's own "&Retornar" and the export page's go to the main page.
    consultas->Button10Click();
    Clica("BitBtn16");
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));
    consultas->Button34Click();
    Clica("BitBtn17");
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));
}

// Goes from the batch list to the notes and on to the items, then back out. The grid pointer notas
// is used through the whole test, since the same grid is bound again for each batch.
TEST_F(XmlQueryPages, NotesOfABatchReorderedKeepRowAndColumnAndItsItemsPage) {
    consultas->Button11Click();
    Posiciona("DBGrid1", "CODIGO", 2);
    consultas->DBGrid1DblClick();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_2/TabSheet6_2_2"));
    EXPECT_EQ(QStringList({consultas->EditCodigo->text(), consultas->EditData->text(), consultas->EditHora->text(),
                           consultas->EditDescricao->text()}),
              (QStringList{"2", "02/03/2012", "11:30:00", "LOTE 2"}));
    ui::DBGrid* notas = consultas->Grade(QStringLiteral("DBGrid2"));
    EXPECT_EQ(Linhas(notas, {"CODIGONFE"}), (QStringList{"3", "5", "6", "7"}));

    // Second row (note 5), fourth column; ordered by emission date the
    // undated note 7 comes first: 7, 6, 3, 5; the second row is note 6.
    notas->DataSet()->setRecNo(2);
    notas->setSelectedIndex(3);
    // The title click takes a column index, so the position of DEMI is looked up by field name and
    // not written as a number. It stays -1 if the field is missing, which the ASSERT below
    // catches.
    int colunaDemi = -1;
    for (int i = 0; i < notas->ColumnCount(); ++i)
        if (notas->Column(i).FieldName() == QStringLiteral("DEMI")) colunaDemi = i;
    ASSERT_GE(colunaDemi, 0);
    consultas->DBGrid2TitleClick(colunaDemi);
    EXPECT_EQ(Linhas(notas, {"CODIGONFE"}), (QStringList{"7", "6", "3", "5"}));
    // Reordering keeps the position, not the note: row 2 was note 5 and is now note 6. The note
    // shown further down is therefore "6".
    EXPECT_EQ(notas->DataSet()->RecNo(), 2);
    EXPECT_EQ(notas->DataSet()->FieldByName(QStringLiteral("CODIGONFE")).AsString(), QStringLiteral("6"));
    EXPECT_EQ(notas->SelectedIndex(), 3);
    // One pair for the batch list and one for the notes. Running the notes query again in the new
    // order must not take a third.
    EXPECT_EQ(Livres(), livres - 2);

    // A note is shown only after Yes.
    a.dialogos.answerNo();
    consultas->DBGrid2DblClick();
    EXPECT_TRUE(vistas.isEmpty());
    a.dialogos.answerYes();
    consultas->DBGrid2DblClick();
    EXPECT_EQ(vistas, QStringList{"6"});
    EXPECT_EQ(a.dialogos.questions(), (QStringList{"exibir esta nota?", "exibir esta nota?"}));

    // Items of note 1 (batch 1), with its ICMS totals.
    consultas->Button11Click();
    Posiciona("DBGrid1", "CODIGO", 1);
    consultas->DBGrid1DblClick();
    Posiciona("DBGrid2", "CODIGONFE", 1);
    consultas->BitBtn8Click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_2/TabSheet6_2_3"));
    EXPECT_EQ(Linhas(consultas->Grade(QStringLiteral("DBGrid5")), {"CODIGO", "XPROD"}), (QStringList{"1|PARAFUSO", "2|PORCA"}));
    EXPECT_EQ(Linhas(consultas->Grade(QStringLiteral("DBGrid4")), {"VNF"}), QStringList{"100"});
    // The items page has no query of its own for the note: this grid shares the data source of the
    // notes grid, so both stand on the same current note.
    EXPECT_EQ(consultas->Grade(QStringLiteral("DBGrid3"))->dataSource(), notas->dataSource());
    // The pages are closed from the innermost outwards: items, then notes, then batches. Only
    // after the last one are all pairs free again.
    consultas->Botao(QStringLiteral("BitBtn9"))->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_2/TabSheet6_2_2"));
    consultas->Botao(QStringLiteral("BitBtn7"))->click();
    consultas->Botao(QStringLiteral("BitBtn6"))->click();
    EXPECT_EQ(Livres(), livres);

    // A batch whose notes were deleted: its data, an empty grid.
    consultas->Button11Click();
    Posiciona("DBGrid1", "CODIGO", 3);
    consultas->DBGrid1DblClick();
    EXPECT_EQ(consultas->EditDescricao->text(), QStringLiteral("LOTE VAZIO"));
    // Batch 3 has no notes, so the rows left from batch 1 must be gone while the batch fields are
    // still filled.
    EXPECT_EQ(Linhas(notas, {"CODIGONFE"}), QStringList());
    // An empty batch code ends in a failure with this text instead of an empty list.
    EXPECT_EQ(TextoDaFalha([&] { consultas->MostraNotasDaImportacao(QString(), QString()); }),
              QString::fromUtf8("codigo da imporação não informado"));
}

// Batch 2 is current when the file list opens, yet the files of batch 1 are listed too: the list
// does not depend on the selected batch.
TEST_F(XmlQueryPages, FileNamesAllBatchesReorderedAndTheExportWizardSteps) {
    consultas->Button11Click();
    Posiciona("DBGrid1", "CODIGO", 2);
    Clica("Button51");
    ui::DBGrid* g = consultas->Grade(QStringLiteral("DBGrid24"));
    EXPECT_EQ(Linhas(g, {"NOMEARQ"}), (QStringList{QString::fromUtf8("nota \"açúcar\".xml"), "b.xml", "c.xml"}));
    int coluna = -1;
    for (int i = 0; i < g->ColumnCount(); ++i)
        if (g->Column(i).FieldName() == QStringLiteral("NOMEARQ")) coluna = i;
    consultas->DBGrid24TitleClick(coluna);
    // The first order follows the note codes 1, 2, 3. After the title click it follows the names,
    // so the file of note 1 moves from first to last.
    EXPECT_EQ(Linhas(g, {"NOMEARQ"}), (QStringList{"b.xml", "c.xml", QString::fromUtf8("nota \"açúcar\".xml")}));
    Clica("BitBtn33");
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_2/TabSheet6_2_1"));

    Clica("Button14");
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_2/TabSheet6_2_5/TabSheet6_2_5_1"));
    Clica("Button15");
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_2/TabSheet6_2_5/TabSheet6_2_5_2"));
    // The second step opens with this button disabled. Clica would fail on it, hence the direct
    // look at its state.
    EXPECT_FALSE(consultas->Botao(QStringLiteral("Button18"))->isEnabled());
    Clica("Button19");
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_2/TabSheet6_2_5/TabSheet6_2_5_1"));
    Clica("BitBtn23");
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_2/TabSheet6_2_1"));
}

// The values are chosen so that the row's own code differs from the expected note where the grid
// lists items. Item 3 must open note 2 and item 2 must open note 1, so a handler passing the item
// code would fail.
TEST_F(XmlQueryPages, DoubleClicksAndButtonsOpenTheViewerOnTheirRow) {
    struct Caso {
        const char* menu;
        const char* grade;
        const char* campo;
        QVariant valor;
        // The action is a function because the cases differ: three double clicks, one of them
        // answering a question first, and one button press.
        std::function<void()> abre;
        const char* codigo;
        const char* retorno;
    } casos[] = {
        {"Button29", "DBGrid10", "NNF", "103", [&] { consultas->DBGrid10DblClick(); }, "3", "BitBtn14"},
        {"Button66", "DBGrid27", "CODIGO", 3, [&] { consultas->DBGrid27DblClick(); }, "2", "BitBtn36"},
        {"Button30", "DBGrid16", "CODIGO", 2, [&] { Clica("Button54"); }, "1", "BitBtn15"},
        {"Button20", "DBGrid13", "SEQNOTA", 5, [&] { a.dialogos.answerYes(); consultas->DBGrid13DblClick(); }, "5",
         "BitBtn24"},
    };
    for (const Caso& c : casos) {
        // Emptied for each case, so the comparison also proves that the viewer opened exactly
        // once.
        vistas.clear();
        consultas->Button10Click();
        Clica(c.menu);
        Posiciona(c.grade, c.campo, c.valor);
        c.abre();
        EXPECT_EQ(vistas, QStringList{c.codigo}) << c.menu;
        // Only the list's own pair is in use; opening the viewer left nothing taken.
        EXPECT_EQ(Livres(), livres - 1) << c.menu;
        Clica(c.retorno);
    }
    // One description's items, then the note of one of them.
    vistas.clear();
    consultas->Button10Click();
    Clica("Button67");
    Posiciona("DBGrid28", "XPROD", QStringLiteral("PARAFUSO"));
    // PARAFUSO occurs in note 1 as item 1 and in note 2 as item 3, so the second page lists both.
    // PORCA, item 2, stays out.
    consultas->DBGrid28DblClick();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_15/TabSheet6_15_2"));
    EXPECT_EQ(Linhas(consultas->Grade(QStringLiteral("DBGrid29")), {"CODIGO"}), (QStringList{"1", "3"}));
    Posiciona("DBGrid29", "CODIGO", 3);
    consultas->DBGrid29DblClick();
    EXPECT_EQ(vistas, QStringList{"2"});
    Clica("BitBtn38");
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_15/TabSheet6_15_1"));
    Clica("BitBtn37");
    EXPECT_EQ(Livres(), livres);
}

// The picker is used up to the list of months and then left without a choice, so both of its grids
// have been filled when it closes.
TEST_F(XmlQueryPages, PickerCancelLeavesTheChoiceUnselectedAndGivesItsPairsBack) {
    seletor->MostraModal = [&] {
        seletor->DBGrid2->DataSet()->Locate(QStringLiteral("CNPJ_CPF"), ALFA);
        seletor->DBGrid2DblClick();
        EXPECT_EQ(seletor->LabelNome->text(), QStringLiteral("ALFA LTDA"));
        // The months of notes 6; 1, 2; 3, 4, 5; and the undated note 7.
        QStringList meses = Linhas(seletor->DBGrid3, {"ANO", "MES", "QUANT"});
        // Sorted so that the check does not depend on the order of the grid. The undated row comes
        // last because "|" sorts after the digits.
        meses.sort();
        EXPECT_EQ(meses, (QStringList{"2011|12|1", "2012|1|2", "2012|2|3", "||1"}));
        seletor->BitBtn2Click();
        seletor->BitBtn1Click();
        return seletor->result();
    };
    // This choice is shared state outside the fixture. Setting it to chosen beforehand makes the
    // next check meaningful: the cancelled picker has to clear it, not merely leave it alone.
    SelContribPerXml.Escolhido = true;
    consultas->Button25Click();
    EXPECT_FALSE(SelContribPerXml.Selecionado());
    // After a cancelled choice both picker grids are released, unlike after an accepted one, where
    // two pairs stay taken until the picker is used again.
    EXPECT_EQ(Livres(), livres);
    // With nothing chosen, "Agrupadas" does nothing.
    consultas->CheckBox1->click();
    EXPECT_EQ(consultas->Grade(QStringLiteral("DBGrid15"))->dataSource(), nullptr);
    EXPECT_TRUE(a.dialogos.messages().isEmpty()) << a.dialogos.messages().join('\n');
}

TEST_F(XmlQueryPages, PurchasesAgainstSalesOfTwoMonthsGroupedOrNot) {
    // ALFA in 2012: January exit 100.00 (note 1) and entry 40.00 (note 2);
    // February exit 25.50 (note 3) and entries 60.00 (note 4) and 10.00
    // (note 5, its own entry note). Note 6 is of 2011, note 7 has no date.
    Escolhe(ALFA, 2012, 2);
    consultas->Button25Click();
    ASSERT_TRUE(SelContribPerXml.Selecionado());
    // Day, month, year as text; the month of the first date has no leading zero. The last day is
    // 29 because 2012 is a leap year.
    EXPECT_EQ(SelContribPerXml.DataInicial, QStringLiteral("01/2/2012"));
    EXPECT_EQ(SelContribPerXml.DataFinal, QStringLiteral("29/02/2012"));
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_6/TabSheet6_6_1"));
    ui::DBGrid* ambos = consultas->Grade(QStringLiteral("DBGrid15"));
    ui::DBGrid* saidas = consultas->Grade(QStringLiteral("DBGridSaidas"));
    ui::DBGrid* entradas = consultas->Grade(QStringLiteral("DBGridEntradas"));
    // February was chosen, but January of the same year is listed as well, and December 2011 is
    // not. Entries of February are 60 + 10 = 70.
    EXPECT_EQ(Linhas(ambos, {"ANO", "MES", "TOTAL_ENTRADAS", "TOTAL_SAIDAS"}),
              (QStringList{"2012|1|40|100", "2012|2|70|25,5"}));
    EXPECT_EQ(Linhas(saidas, {"CODIGONFE"}), (QStringList{"1", "3"}));
    EXPECT_EQ(Linhas(entradas, {"CODIGONFE"}), (QStringList{"2", "4", "5"}));
    // Kept as pairs of field and text because the same five totals are checked again after
    // grouping.
    struct Edit {
        QLineEdit* edit;
        const char* valor;
    };
    // Exits are 100 + 25.50 = 125.50 and entries 40 + 60 + 10 = 110, which leaves 15.50. The exit
    // and entry totals appear in two places on the page.
    const Edit edits[] = {{consultas->EditSaidasAmbos, "125,50"},  {consultas->EditEntradasAmbos, "110,00"},
                          {consultas->EditSaldoAmbos, "15,50"},    {consultas->EditTotalSaidas, "125,50"},
                          {consultas->EditTotalEntradas, "110,00"}};
    for (const Edit& e : edits) EXPECT_EQ(e.edit->text(), QLatin1String(e.valor)) << e.edit->objectName().toStdString();
    // Reads the whole balance table as text, one string per row. A cell without an item counts as
    // empty, and the titles are ordinary cells in row 0.
    auto saldos = [&] {
        QStringList r;
        for (int l = 0; l < consultas->StringGrid1->rowCount(); ++l) {
            QStringList c;
            for (int k = 0; k < consultas->StringGrid1->columnCount(); ++k)
                c << (consultas->StringGrid1->item(l, k) ? consultas->StringGrid1->item(l, k)->text() : QString());
            r << c.join(QLatin1Char('|'));
        }
        return r;
    };
    // The month balance is exits less entries: 100 - 40 = 60 and 25.50 - 70 = -44.50. The year
    // balance adds them up: 60, then 60 - 44.50 = 15.50.
    const QStringList esperados{"CNPJ|ANO|MES|ENTRADAS|SAIDAS|SALDO MES|SALDO ANO",
                                ALFA + QStringLiteral("|2012|1|40,00|100,00|60,00|60,00"),
                                ALFA + QStringLiteral("|2012|2|70,00|25,50|-44,50|15,50")};
    EXPECT_EQ(saldos(), esperados);

    // Grouped: the sales by month beside the exits, the purchases beside
    // the entries, with the same totals.
    consultas->CheckBox1->click();
    EXPECT_EQ(Linhas(saidas, {"MES", "TOTAL"}), (QStringList{"1|100", "2|25,5"}));
    EXPECT_EQ(Linhas(entradas, {"MES", "TOTAL"}), (QStringList{"1|40", "2|70"}));
    for (const Edit& e : edits) EXPECT_EQ(e.edit->text(), QLatin1String(e.valor)) << e.edit->objectName().toStdString();
    EXPECT_EQ(saldos(), esperados);
    consultas->CheckBox1->click();
    EXPECT_EQ(Linhas(saidas, {"CODIGONFE"}), (QStringList{"1", "3"}));
    // The three grids, and the picker's two until it is used again.
    EXPECT_EQ(Livres(), livres - 5);
    Clica("BitBtn13");
    EXPECT_EQ(Livres(), livres - 2);
}

TEST_F(XmlQueryPages, InstalmentsOfAPartyAsEmitterOrRecipientDueInARange) {
    Escolhe(ALFA, 2012, 2);
    consultas->Button22Click();
    // The party and the two dates are shown to the user before the page opens, in the same text
    // form as the picker keeps them.
    EXPECT_EQ(a.dialogos.messages(), QStringList{ALFA + QStringLiteral("\n01/2/2012\n29/02/2012")});
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_5/TabSheet6_5_1"));
    EXPECT_EQ(consultas->EditCnpjDup->text(), ALFA);
    EXPECT_EQ(consultas->DateDe->date(), QDate(2012, 2, 1));
    EXPECT_EQ(consultas->DateA->date(), QDate(2012, 2, 29));
    // The picked values only fill the fields at first; each case then overwrites party, role and
    // dates. Swapping the role for the same party must switch between notes 1 and 2, as ALFA
    // emitted the first and received the second.
    struct Caso {
        const char* documento;
        bool emitente;
        QDate de, ate;
        QStringList linhas;
    } casos[] = {
        {"00012345000199", true, {2012, 2, 1}, {2012, 2, 29}, {"1|1/2|10/02/2012|50"}},
        {"00012345000199", false, {2012, 2, 1}, {2012, 2, 29}, {"2|1/1|15/02/2012|40"}},
        // Both ends included.
        {"00012345000199", true, {2012, 2, 10}, {2012, 3, 10}, {"1|1/2|10/02/2012|50", "1|2/2|10/03/2012|50"}},
        {"00012345000199", true, {2012, 2, 11}, {2012, 3, 9}, {}},
        {"22333444000155", true, {2012, 1, 1}, {2012, 12, 31}, {"2|1/1|15/02/2012|40"}},
        {"22333444000155", false, {2012, 1, 1}, {2012, 12, 31}, {"1|1/2|10/02/2012|50", "1|2/2|10/03/2012|50"}},
    };
    for (const Caso& c : casos) {
        consultas->EditCnpjDup->setText(QLatin1String(c.documento));
        (c.emitente ? consultas->RadioEmitente : consultas->RadioDestinatario)->setChecked(true);
        // The range 11/02 to 09/03 lies just inside the due dates 10/02 and 10/03 and gives no
        // row, while 10/02 to 10/03 gives both. Dates stored month first must therefore be
        // compared as dates and shown day first.
        consultas->DateDe->setDate(c.de);
        consultas->DateA->setDate(c.ate);
        Clica("Button21");
        EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_5/TabSheet6_5_2")) << c.documento;
        EXPECT_EQ(Linhas(consultas->Grade(QStringLiteral("DBGrid14")), {"CODIGONFE", "NDUP", "DVENC", "VDUP"}), c.linhas)
            << c.documento << " " << c.emitente << " " << c.de.toString().toStdString();
        Clica("BitBtn27");
        // The picker keeps its two grids until it is used again.
        EXPECT_EQ(Livres(), livres - 2) << c.documento;
    }
}

TEST_F(XmlQueryPages, MonthlyTotalsAndTheNotesOfAMonthOrOfNoDate) {
    // No menu is opened first: neither isEnabled() nor click() depends on the page being visible.
    Clica("Button76");
    // VNF of all seven notes: 100 + 40 + 25.50 + 60 + 10 + 7 + 5.
    EXPECT_EQ(QStringList({consultas->Label56->text(), consultas->Label57->text(), consultas->Label58->text(),
                           consultas->Label59->text(), consultas->Label60->text()}),
              (QStringList{"0,00", "0,00", "0,00", "0,00", "247,50"}));
    // Two null values look for the row of notes without a date, which must open its own list like
    // any month. For February the total is 25.50 + 60 + 10 = 95.50.
    struct Caso {
        QVariant ano, mes;
        const char* quantidade;
        const char* total;
    } casos[] = {
        {2012, 2, "3", "95,50"},  // notes 3, 4 and 5
        {QVariant(), QVariant(), "1", "5,00"},  // note 7
    };
    for (const Caso& c : casos) {
        // Both fields must match together, since a month number alone could belong to several
        // years.
        ASSERT_TRUE(consultas->Grade(QStringLiteral("DBGrid33"))->DataSet()->Locate(QStringLiteral("ANO;MES"), QVariantList{c.ano, c.mes}));
        consultas->DBGrid33DblClick();
        EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_17/TabSheet6_17_2"));
        EXPECT_EQ(consultas->Label67->text(), QLatin1String(c.quantidade));
        EXPECT_EQ(consultas->Label66->text(), QLatin1String(c.total));
        Clica("BitBtn43");
        EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_17/TabSheet6_17_1"));
    }
}

TEST_F(XmlQueryPages, FindANoteByEmitterAndNumberDigitsOnly) {
    consultas->Button10Click();
    Clica("Button48");
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6/TabSheet6_11"));
    // Letters are refused with a message; digits and the editing keys pass.
    QTest::keyClicks(consultas->Edit11, QStringLiteral("0001a2345"));
    QTest::keyClick(consultas->Edit11, Qt::Key_Backspace);
    QTest::keyClicks(consultas->Edit11, QStringLiteral("5000199"));
    QTest::keyClick(consultas->Edit11, Qt::Key_Home);
    QTest::keyClick(consultas->Edit11, Qt::Key_Delete);
    QTest::keyClicks(consultas->Edit11, QStringLiteral("0"));
    EXPECT_EQ(consultas->Edit11->text(), ALFA);
    EXPECT_EQ(a.dialogos.messages(), QStringList{QString::fromUtf8("digite apenas números")});
    // Emptied so that the next comparison sees only the message of the search.
    a.dialogos.clear();

    QTest::keyClicks(consultas->Edit15, QStringLiteral("999"));
    Clica("Button49");
    EXPECT_EQ(a.dialogos.messages(), QStringList{QString::fromUtf8("nota numero 999 do cnpj ") + ALFA + QString::fromUtf8(" não encontrada")});
    // A search without result leaves the grid unbound, and a double click on it must then do
    // nothing.
    EXPECT_EQ(consultas->Grade(QStringLiteral("DBGrid22"))->dataSource(), nullptr);
    consultas->DBGrid22DblClick();
    EXPECT_TRUE(vistas.isEmpty());

    // Set directly, replacing the 999 typed before. The number 103 is the note's own number, while
    // 3 is the code the viewer receives.
    consultas->Edit15->setText(QStringLiteral("103"));
    Clica("Button49");
    EXPECT_EQ(Linhas(consultas->Grade(QStringLiteral("DBGrid22")), {"SEQNOTA", "NNF"}), QStringList{"3|103"});
    EXPECT_EQ(Linhas(consultas->Grade(QStringLiteral("DBGrid23")), {"SEQNOTA"}), QStringList{"3"});
    consultas->DBGrid22DblClick();
    EXPECT_EQ(vistas, QStringList{"3"});
    Clica("BitBtn31");
    // The search fills two grids, and the one return button has to release both.
    EXPECT_EQ(Livres(), livres);
}

TEST_F(XmlQueryPages, ExportsWriteTheFilesExpected) {
    const QString pastaExcel = QDir(a.programa.path()).filePath(QStringLiteral("ExportaEXCEL"));
    const QString pastaHtml = QDir(a.programa.path()).filePath(QStringLiteral("ExportaHtml"));
    const QString pastaTxt = QDir(a.programa.path()).filePath(QStringLiteral("ExportaTxt"));

    // The file names as a spreadsheet: a folder with ";", a name with quotes
    // and accents.
    consultas->Button51Click();
    // Two answers are queued before the click: the path for the save dialog and a No for the
    // question that follows. Without them the handler would have no reply to work with.
    a.dialogos.answerSaveFile(QDir(pastaExcel).filePath(QStringLiteral("nomes.csv"))).answerNo();
    Clica("Button79");
    // Compared byte for byte with a stored file, so separators, quoting, accents and line ends all
    // count.
    EXPECT_EQ(Bytes(QDir(pastaExcel).filePath(QStringLiteral("nomes.csv"))),
              Bytes(testsupport::fixturePath(QStringLiteral("exports/xml_consultas/nomes.csv"))));
    // Read before clear() below empties the record of dialogs shown.
    const auto& csv = a.dialogos.shown().at(0);
    EXPECT_EQ(csv.folder, pastaExcel);
    // The proposed name carries the batch of the current file row.
    EXPECT_EQ(csv.defaultName, QStringLiteral("XML_NomesArquivosImportados_1.csv"));
    a.dialogos.clear();

    // The parties as an HTML page: a name with ";", a quote and an accent.
    a.xml->EnviaComandoTexto(QString::fromUtf8("UPDATE X010_EMIT SET XNOME = 'ALFA; \"JOÃO\" & CIA' WHERE CNPJ = '") + ALFA +
                             QStringLiteral("'"));
    consultas->Button13Click();
    a.dialogos.answerSaveFile(QDir(pastaHtml).filePath(QStringLiteral("partes.html"))).answerNo();
    Clica("Button28");
    const auto& html = a.dialogos.shown().at(0);
    EXPECT_EQ(html.folder, pastaHtml);
    EXPECT_TRUE(html.filter.startsWith(QStringLiteral("arquivos html (*.html *.php)"))) << html.filter.toStdString();
    EXPECT_EQ(Bytes(QDir(pastaHtml).filePath(QStringLiteral("partes.html"))),
              Bytes(testsupport::fixturePath(QStringLiteral("exports/xml_consultas/partes.html"))));
    a.dialogos.clear();

    // Every note as text: the proposed name carries the current row's batch.
    Clica("Button81");
    a.dialogos.answerSaveFile(QDir(pastaTxt).filePath(QStringLiteral("notas.txt"))).answerNo();
    Clica("Button82");
    EXPECT_EQ(a.dialogos.shown().at(0).defaultName, QStringLiteral("XML_TodosXmlsImportados_1.txt"));
    EXPECT_EQ(a.dialogos.shown().at(0).folder, pastaTxt);
    // Splitting at CR LF also checks the line ends: with another separator the number of parts
    // would not be 9.
    const QStringList linhas = Arquivo(QDir(pastaTxt).filePath(QStringLiteral("notas.txt"))).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(linhas.value(0).startsWith(QStringLiteral("\"CODIGONFE\";\"CODIMPORTACAO\";\"ID\";"))) << linhas.value(0).toStdString();
    EXPECT_EQ(linhas.size(), 9);  // header, seven notes, the empty end
    // The name contains the separator and quotes. The field is enclosed in quotes and the inner
    // ones are written as they are, not doubled.
    EXPECT_TRUE(linhas.value(1).contains(QString::fromUtf8("\"ALFA; \"JOÃO\" & CIA\""))) << linhas.value(1).toStdString();
}

TEST_F(XmlQueryPages, DataExportPageWritesTheNotesAsText) {
    const QString pastaTxt = QDir(a.programa.path()).filePath(QStringLiteral("ExportaTxt"));
    // An empty list of messages is an expectation too: Button38 writes its file without announcing
    // the path.
    struct Caso {
        const char* abre;
        const char* exporta;
        const char* nome;
        QStringList mensagens;
    } casos[] = {
        {"Button35", "Button37", "ExportaXmlNotas.txt", {QStringLiteral("exportado para ") + QDir(pastaTxt).filePath("n1.txt")}},
        {"Button36", "Button38", "ExportaProdsXml.txt", {}},
        {"Button39", "Button40", "ExportaXmlNotasOutrosDados.txt", {QStringLiteral("exportado para ") + QDir(pastaTxt).filePath("n3.txt")}},
    };
    // Numbers the output files n1, n2 and n3 in case order. The expected messages above name
    // n1.txt and n3.txt, so inserting or moving a case means changing those names.
    int n = 0;
    for (const Caso& c : casos) {
        // Each round starts with an empty record, so that the first dialog shown is the one of
        // this export and the messages are its own.
        a.dialogos.clear();
        const QString arquivo = QDir(pastaTxt).filePath(QStringLiteral("n%1.txt").arg(++n));
        consultas->Button34Click();
        Clica(c.abre);
        a.dialogos.answerSaveFile(arquivo).answerNo();
        Clica(c.exporta);
        EXPECT_EQ(a.dialogos.shown().at(0).defaultName, QLatin1String(c.nome)) << c.exporta;
        EXPECT_EQ(a.dialogos.shown().at(0).folder, pastaTxt) << c.exporta;
        // Only the presence of the file is checked here, not its content.
        EXPECT_TRUE(QFile::exists(arquivo)) << c.exporta;
        EXPECT_EQ(a.dialogos.messages(), c.mensagens) << c.exporta;
    }
}

TEST_F(XmlQueryPages, StoreNameAndTableNames) {
    consultas->Button27Click();
    consultas->Button58Click();
    const QStringList m = a.dialogos.messages();
    // Stops the test unless both messages came, because reading m.at(1) from a shorter list is not
    // allowed.
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m.at(0), a.Caminho());
    // Table names come one per line in a single message. Only the first two are compared, so
    // tables added after them do not disturb the test.
    EXPECT_TRUE(m.at(1).startsWith(QStringLiteral("X000_0_IMPXML\nX000_ARQXML\n"))) << m.at(1).toStdString();
}

}  // namespace
