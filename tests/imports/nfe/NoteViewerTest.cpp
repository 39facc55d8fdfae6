// The imported-note viewer on a store filled by hand: which note a showing
// picks, what the item page shows of one item, the table browser, the
// failures, and that every showing gives back what it took of the store's
// pool.

#include "XmlStoreFixture.h"

#include "common/QueryPool.h"
#include "fb/Query.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

using namespace xmlteste;

namespace {

// The digits after "NFe" agree with the rows written below. K1 carries CNPJ 00012345000199, model
// 55, series 001 and number 000000101, the emitter and NNF of note 10. K2 carries 22333444000155
// and 000000202, those of note 11. Change a key and its rows together, or the notes stop being
// coherent.
const QString K1 = QStringLiteral("NFe29120100012345000199550010000001011000001011");
const QString K2 = QStringLiteral("NFe29120122333444000155550010000002021000002029");

// Note 10 (key K1, batch 1): two items whose keys (5, 6) differ from their
// numbers (1, 2); the second has no NITEM. Note 11 (key K2, batch 2) holds
// rows with the same item number 2, which must never show for note 10.
// Note 12 is the same key K1 imported again in batch 2 (emitter renamed);
// note 13 has no Id.
void GravaNotasViewer(Tdmxmlfb2& x) {
    // The order matters at the top: the unique index has to be gone before notes 10 and 12 both
    // store K1. The keys are spliced between quotes as they are, which works because they hold
    // only letters and digits. Many expected values in the tests are counted from these rows, so
    // an added row can change several of them.
    const QStringList sql{
        // A key stored twice: a store of before the key was unique.
        "DROP INDEX UX_X000_ARQXML_INFNFE_ID",
        "INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO) VALUES (1, 'LOTE UM')",
        "INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO) VALUES (2, 'LOTE DOIS')",
        "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NNF, TPNF, MOD, SERIE, NATOP, DEMI) VALUES "
        "(10, 1, '" + K1 + "', '101', '1', '55', '1', 'VENDA', '2012-01-10')",
        "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NNF, TPNF) VALUES (11, 2, '" + K2 + "', '202', '1')",
        "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NNF, TPNF) VALUES (12, 2, '" + K1 + "', '101', '1')",
        "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NNF, TPNF) VALUES (13, 2, NULL, '303', '0')",
        "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME) VALUES (10, '00012345000199', 'ALFA LTDA')",
        "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME) VALUES (11, '22333444000155', 'BETA SA')",
        "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME) VALUES (12, '00012345000199', 'ALFA COPIA')",
        "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME) VALUES (13, '55666777000188', 'GAMA SEM ID')",
        "INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME) VALUES (10, '22333444000155', 'BETA SA')",
        "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, PATHARQ, NOMEARQ, INFNFE_ID) VALUES (10, 1, '/x/', 'um.xml', '" + K1 + "')",
        "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, PATHARQ, NOMEARQ, INFNFE_ID) VALUES (12, 2, '/x/', 'um-de-novo.xml', '" + K1 + "')",
        "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, PATHARQ, NOMEARQ) VALUES (13, 2, '/x/', 'sem-id.xml')",
        // Items: key, note, number, NITEM.
        "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, IDDET, NITEM, XPROD) VALUES (5, 10, 12345000199, 1, 1, 'PARAFUSO')",
        "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, IDDET, NITEM, XPROD) VALUES (6, 10, 12345000199, 2, NULL, 'ARRUELA')",
        "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, IDDET, NITEM, XPROD) VALUES (2, 11, 22333444000155, 2, 2, 'PORCA')",
        // ICMS groups by note and item number (their CST is a number); the
        // row of note 10 with
        // number 6 (the second item's key) belongs to no item.
        "INSERT INTO X151_ICMS00 (CODIGONFE, IDDET, CST) VALUES (10, 1, '00')",
        "INSERT INTO X155_ICMS40 (CODIGONFE, IDDET, CST) VALUES (10, 2, '40')",
        "INSERT INTO X151_ICMS00 (CODIGONFE, IDDET, CST) VALUES (11, 2, '01')",
        "INSERT INTO X151_ICMS00 (CODIGONFE, IDDET, CST) VALUES (10, 6, '02')",
        // The joined ICMS row and the IPI by the item's key.
        "INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (10, 5, 1, '00')",
        "INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (10, 6, 2, '40')",
        "INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (11, 2, 2, '01')",
        "INSERT INTO X180_IPI (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (10, 5, 1, '50')",
        "INSERT INTO X180_IPI (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (10, 6, 2, '53')",
        "INSERT INTO X180_IPI (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (11, 2, 2, '99')",
        // Two declarations of the second item, the first with two
        // additions; a declaration of note 11 with the same item number.
        "INSERT INTO X112_PROD_DI (CODIGO, CODIGONFE, CODIGOPROD, NDI) VALUES (1, 10, 2, 'DI-A')",
        "INSERT INTO X112_PROD_DI (CODIGO, CODIGONFE, CODIGOPROD, NDI) VALUES (2, 10, 2, 'DI-B')",
        "INSERT INTO X112_PROD_DI (CODIGO, CODIGONFE, CODIGOPROD, NDI) VALUES (3, 11, 2, 'DI-OUTRA')",
        "INSERT INTO X113_PROD_DI_ADI (CODIGONFE, CODIGODI, NADICAO) VALUES (10, 1, '1')",
        "INSERT INTO X113_PROD_DI_ADI (CODIGONFE, CODIGODI, NADICAO) VALUES (10, 1, '2')",
        "INSERT INTO X113_PROD_DI_ADI (CODIGONFE, CODIGODI, NADICAO) VALUES (10, 2, '9')",
        "INSERT INTO X113_PROD_DI_ADI (CODIGONFE, CODIGODI, NADICAO) VALUES (11, 3, '7')",
        // Additional information by note and item number.
        "INSERT INTO X119_INFADPROD (CODIGONFE, CODIGOPROD, INFADPROD) VALUES (10, 2, 'TEXTO DA ARRUELA')",
        "INSERT INTO X119_INFADPROD (CODIGONFE, CODIGOPROD, INFADPROD) VALUES (11, 2, 'TEXTO DE OUTRA NOTA')",
        "INSERT INTO X301_ICMSTOT (CODIGONFE, VNF) VALUES (10, 150.00)",
        "INSERT INTO X321_DUPLICATAS (CODIGONFE, NDUP, VDUP) VALUES (10, '1/2', 75.00)",
        "INSERT INTO X321_DUPLICATAS (CODIGONFE, NDUP, VDUP) VALUES (10, '2/2', 75.00)",
    };
    for (const QString& s : sql) x.EnviaComandoTexto(s);
}

// The rows of a grid; "<sem consulta>" when it shows no query.
QStringList Linhas(ui::DBGrid* g, std::initializer_list<const char*> campos) {
    // A grid without a query and a query without rows are different results, and the tests tell
    // them apart: the first gives the marker, the second an empty list. Item 5 shows both, with {}
    // for its declarations and the marker for their additions.
    if (!g->dataSource()) return {QStringLiteral("<sem consulta>")};
    return LinhasDaGrade(g, campos);
}

// The text of whatever the call raises; "(no failure)" when it raises
// nothing.
QString TextoDaFalhaQualquer(const std::function<void()>& chamada) {
    // Only failures derived from std::exception become text; anything else passes through to the
    // test. The success marker lets a caller compare one string whether or not the call raised.
    try {
        chamada();
    } catch (const std::exception& e) {
        return consulta::TextoDoErro(e);
    }
    return QStringLiteral("(no failure)");
}

// Every test gets its own store, the same hand-made notes and one viewer. The viewer's modal step
// is replaced through MostraModal, so the checks run inside that callback, while the showing still
// holds its queries. Once the showing call returns, the queries are released and only the pool
// count and the emptied widgets are left to check. The callbacks return an int, so they use
// EXPECT: an ASSERT, which returns nothing, would not compile there.
class NoteViewer : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test meets a store that did
        // not open.
        ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
        GravaNotasViewer(*a.xml);
        // The baseline is read after the store is open and filled but before the viewer exists, so
        // a pair kept by the viewer's constructor would also show up as a difference.
        livres = Livres();
        viewer = std::make_unique<TFrExibeNfeFbTxt2>(a.xml.get());
    }
    // Free pairs are the pool's size less those on loan. The tests compare this number rather than
    // the loans, so "livres - 4" reads as four pairs borrowed since SetUp.
    int Livres() { return a.xml->pool().Quantidade() - a.xml->pool().Ocupados(); }
    // Names and values are parallel lists: the label at position i names the value at position i,
    // and the first match wins. The marker separates a missing label from a field that is there
    // but empty, such as EMIT_CPF of note 10.
    QString Valor(const char* campo) {
        for (size_t i = 0; i < viewer->NomesCab.size(); ++i)
            if (viewer->NomesCab[i]->text() == QLatin1String(campo)) return viewer->ValoresCab[i]->text();
        return QStringLiteral("<sem rótulo>");
    }
    // Double-clicks the product of that key on "PRODUTOS".
    void AbreItem(const char* codigo) {
        // Locate puts the grid's dataset on the wanted row, and the double-click handler then acts
        // on that current row. The argument is the item's key (5 or 6), not its number (1 or 2). A
        // failed ASSERT leaves only this helper; the calling callback goes on.
        ASSERT_TRUE(viewer->DBGrid11->DataSet()->Locate(QStringLiteral("CODIGO"), QString::fromLatin1(codigo).toInt()))
            << codigo;
        viewer->DBGrid11DblClick();
    }
    // Grids are found by the name of the routine that fills them. The prefix matters:
    // "Nota_X112_PROD_DI" lists the declarations of the whole note, "Abre_X112_PROD_DI" those of
    // the item opened.
    ui::DBGrid* G(const char* rotina) { return viewer->Grade(QLatin1String(rotina)); }
    // The window is given a fixed size and its pending events are processed before the grab, so
    // that layout and painting have settled. The viewer stays visible afterwards. A picture that
    // cannot be written fails the test.
    void Retrata(const QString& nome) {
        viewer->resize(1280, 800);
        viewer->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(viewer->grab().save(QDir(testsupport::pagesForReview()).filePath(nome + QStringLiteral(".png")))) << nome;
    }

    // Members are destroyed in reverse order, so the viewer goes before the store it was given as
    // a plain pointer. Keep the viewer declared after it.
    Armazem a;
    int livres = 0;
    std::unique_ptr<TFrExibeNfeFbTxt2> viewer;
};

// One viewer serves the three entries in turn, so something left over from one showing would
// disturb the next. Each entry must end on note 10 with identical contents.
TEST_F(NoteViewer, ByKeyByCodeAndThroughTheBatchEntryTheSameNoteAndHeader) {
    struct Caso {
        const char* nome;
        std::function<void()> mostra;
    } casos[] = {
        {"by key", [&] { viewer->Execute(K1); }},
        {"by code", [&] { viewer->ExecutePeloCodigo(QStringLiteral("10")); }},
        // The batch and the key given are not read.
        {"through the batch", [&] { viewer->ExecuteImportacaoNota(QStringLiteral("2"), QStringLiteral("10"), K2); }},
    };
    for (const Caso& c : casos) {
        // Counts the runs of the callback. Without it, a showing that never reached the modal step
        // would pass, since none of the checks inside would have run.
        int chamadas = 0;
        viewer->MostraModal = [&] {
            ++chamadas;
            EXPECT_EQ(viewer->CodigoNfe, QStringLiteral("10")) << c.nome;
            // The batch comes from the note's own row: the third case passes "2" and still has to
            // end with "1".
            EXPECT_EQ(viewer->CodigoImportacao, QStringLiteral("1")) << c.nome;
            EXPECT_EQ(viewer->Chave, K1) << c.nome;
            EXPECT_EQ(Linhas(viewer->DBGridCab, {"NNF", "EMIT_XNOME", "DEST_XNOME"}), QStringList{"101|ALFA LTDA|BETA SA"}) << c.nome;
            EXPECT_EQ(Valor("NNF"), QStringLiteral("101")) << c.nome;
            EXPECT_EQ(Valor("NATOP"), QStringLiteral("VENDA")) << c.nome;
            EXPECT_EQ(Valor("EMIT_CNPJ"), QStringLiteral("00012345000199")) << c.nome;
            EXPECT_EQ(Valor("DEST_XNOME"), QStringLiteral("BETA SA")) << c.nome;
            // The label exists and its value is empty, because the note's emitter has a CNPJ and
            // no CPF.
            EXPECT_EQ(Valor("EMIT_CPF"), QString()) << c.nome;
            // Both copies of the key are listed; the rest is note 10's.
            EXPECT_EQ(Linhas(viewer->DBGridIde, {"CODIGONFE"}), (QStringList{"10", "12"})) << c.nome;
            EXPECT_EQ(Linhas(viewer->DBGridImportacao, {"DESCRICAO"}), QStringList{"LOTE UM"}) << c.nome;
            EXPECT_EQ(Linhas(viewer->DBGridXml, {"NOMEARQ"}), QStringList{"um.xml"}) << c.nome;
            EXPECT_EQ(Linhas(viewer->DBGrid11, {"CODIGO", "XPROD"}), (QStringList{"5|PARAFUSO", "6|ARRUELA"})) << c.nome;
            EXPECT_EQ(Linhas(G("Abre_X321_DUPLICATAS"), {"NDUP"}), (QStringList{"1/2", "2/2"})) << c.nome;
            EXPECT_EQ(Linhas(G("Abre_X010_EMIT"), {"XNOME"}), QStringList{"ALFA LTDA"}) << c.nome;
            // The grids of the whole note are filled with no item opened. The declarations leave
            // out DI-OUTRA of note 11, and the additions join those of both declarations, 1 and 2
            // of DI-A and 9 of DI-B, without the 7 of note 11.
            EXPECT_EQ(Linhas(G("Nota_X112_PROD_DI"), {"NDI"}), (QStringList{"DI-A", "DI-B"})) << c.nome;
            EXPECT_EQ(Linhas(G("Nota_X113_PROD_DI_ADI"), {"NADICAO"}), (QStringList{"1", "2", "9"})) << c.nome;
            EXPECT_EQ(viewer->PageControl1->ActivePage(), viewer->TabSheet1) << c.nome;
            EXPECT_EQ(viewer->PaginasNota->tabText(viewer->PaginasNota->ActivePageIndex()), QStringLiteral("DADOS DA NFE"));
            // Only the store's own routines borrow from the pool.
            EXPECT_EQ(Livres(), livres - 4) << c.nome;
            return int(QDialog::Rejected);
        };
        c.mostra();
        EXPECT_EQ(chamadas, 1) << c.nome;
        // The four pairs are back as soon as the showing returns, and the grids no longer point at
        // a data source that another borrower may now be using.
        EXPECT_EQ(Livres(), livres) << c.nome;
        EXPECT_EQ(viewer->DBGrid11->dataSource(), nullptr) << c.nome;
        EXPECT_EQ(viewer->DBGridCab->dataSource(), nullptr) << c.nome;
    }
}

// Notes 10 and 12 share K1. The key alone leads to note 10, while a code leads to exactly that
// note, with its own emitter, batch and file. Going 10, 12, 10 on one viewer also shows that the
// copy seen last does not stick.
TEST_F(NoteViewer, AKeyImportedTwiceShowsTheCopyAskedForByCodeAndTheFirstByKey) {
    struct Caso {
        const char* nome;
        std::function<void()> mostra;
        const char* codigo;
        const char* emitente;
        const char* lote;
        const char* arquivo;
    } casos[] = {
        {"by key", [&] { viewer->Execute(K1); }, "10", "ALFA LTDA", "LOTE UM", "um.xml"},
        {"by code 12", [&] { viewer->ExecutePeloCodigo(QStringLiteral("12")); }, "12", "ALFA COPIA", "LOTE DOIS", "um-de-novo.xml"},
        {"by code 10", [&] { viewer->ExecutePeloCodigo(QStringLiteral("10")); }, "10", "ALFA LTDA", "LOTE UM", "um.xml"},
    };
    for (const Caso& c : casos) {
        viewer->MostraModal = [&] {
            EXPECT_EQ(viewer->CodigoNfe, QLatin1String(c.codigo)) << c.nome;
            EXPECT_EQ(Valor("EMIT_XNOME"), QLatin1String(c.emitente)) << c.nome;
            EXPECT_EQ(Linhas(viewer->DBGridImportacao, {"DESCRICAO"}), QStringList{c.lote}) << c.nome;
            EXPECT_EQ(Linhas(viewer->DBGridXml, {"NOMEARQ"}), QStringList{c.arquivo}) << c.nome;
            // The identification grid stands on the shown copy.
            EXPECT_EQ(viewer->DBGridIde->DataSet()->FieldByName(QStringLiteral("CODIGONFE")).AsString(), QLatin1String(c.codigo))
                << c.nome;
            return int(QDialog::Rejected);
        };
        c.mostra();
    }
}

// Note 13 has a NULL Id, which reads as an empty key. Its file row has no INFNFE_ID either, so the
// only link between them is CODIGONFE.
TEST_F(NoteViewer, ANoteWithoutIdShowsAndItsFileIsFoundByItsCode) {
    viewer->MostraModal = [&] {
        EXPECT_EQ(viewer->Chave, QString());
        EXPECT_EQ(Valor("EMIT_XNOME"), QStringLiteral("GAMA SEM ID"));
        EXPECT_EQ(Linhas(viewer->DBGridIde, {"CODIGONFE", "NNF"}), QStringList{"13|303"});
        EXPECT_EQ(Linhas(viewer->DBGridImportacao, {"DESCRICAO"}), QStringList{"LOTE DOIS"});
        // The answer has to be set before the click, because the question is asked while the click
        // is being handled.
        a.dialogos.answerNo();
        viewer->Button13->click();
        return int(QDialog::Rejected);
    };
    viewer->ExecutePeloCodigo(QStringLiteral("13"));
    // The question joins PATHARQ and NOMEARQ, '/x/' and 'sem-id.xml'. The expected text goes
    // through toNativeSeparators so that it also matches where the separator is a backslash.
    EXPECT_EQ(a.dialogos.questions(),
              QStringList{QStringLiteral("exibir o arquivo ") + QDir::toNativeSeparators(QStringLiteral("/x/sem-id.xml?"))});
    EXPECT_EQ(Livres(), livres);
}

// The rows are chosen so that a wrong link shows. For item 6 (number 2), using the key as the
// number would find the X151_ICMS00 row with CST 02, and leaving out the note would find the 01 of
// note 11. The right result there is no row at all.
TEST_F(NoteViewer, TheItemPageShowsExactlyTheRowsOfTheItemChosen) {
    struct Caso {
        const char* item;
        // One list per grid, in the order of the checks below. The CST of X151_ICMS00 is a number,
        // so the stored '00' is expected as "0", while X150_DET_ICMS keeps the text "00".
        QStringList itemRow, icms00, icms40, reunido, ipi, di, adi, infAd;
    } casos[] = {
        // The first item: number 1, key 5.
        {"5", {"5|1|PARAFUSO"}, {"0"}, {}, {"00"}, {"50"}, {}, {"<sem consulta>"}, {}},
        // The second: number 2, key 6, no NITEM; the additions are those of
        // its first declaration.
        {"6", {"6||ARRUELA"}, {}, {"40"}, {"40"}, {"53"}, {"DI-A", "DI-B"}, {"1", "2"}, {"TEXTO DA ARRUELA"}},
    };
    viewer->MostraModal = [&] {
        for (const Caso& c : casos) {
            AbreItem(c.item);
            EXPECT_EQ(viewer->PageControl1->ActivePage(), viewer->TabSheet2) << c.item;
            EXPECT_EQ(Linhas(viewer->DBGridItem, {"CODIGO", "NITEM", "XPROD"}), c.itemRow) << c.item;
            EXPECT_EQ(Linhas(G("Abre_X151_ICMS00"), {"CST"}), c.icms00) << c.item;
            EXPECT_EQ(Linhas(G("Abre_X155_ICMS40"), {"CST"}), c.icms40) << c.item;
            // From here two links are in play: X150_DET_ICMS and X180_IPI follow the item's key,
            // whereas the two ICMS groups above and X119_INFADPROD follow note and item number.
            EXPECT_EQ(Linhas(G("Abre_X150_DET_ICMS"), {"CST"}), c.reunido) << c.item;
            EXPECT_EQ(Linhas(G("Abre_X180_IPI"), {"CST"}), c.ipi) << c.item;
            EXPECT_EQ(Linhas(G("Abre_X112_PROD_DI"), {"NDI"}), c.di) << c.item;
            EXPECT_EQ(Linhas(G("Abre_X113_PROD_DI_ADI"), {"NADICAO"}), c.adi) << c.item;
            EXPECT_EQ(Linhas(G("Abre_X119_INFADPROD"), {"INFADPROD"}), c.infAd) << c.item;
            // Neither item has fuel rows: the X117_PROD_COMB grid has an open query with no rows,
            // and X118_PROD_COMB_CIDE is left without a query.
            EXPECT_EQ(Linhas(G("Abre_X117_PROD_COMB"), {"CODIGO"}), QStringList()) << c.item;
            EXPECT_EQ(Linhas(G("Abre_X118_PROD_COMB_CIDE"), {"CODIGO"}), QStringList{"<sem consulta>"}) << c.item;
            // The picture has to be taken before BitBtn1 is clicked, since returning empties the
            // item page.
            if (QLatin1String(c.item) == QLatin1String("6")) Retrata(QStringLiteral("visualizador_nfe_item"));
            // Returning releases the item page; the pool is back where the
            // note view left it.
            viewer->BitBtn1->click();
            EXPECT_EQ(viewer->PageControl1->ActivePage(), viewer->TabSheet1) << c.item;
            EXPECT_EQ(G("Abre_X151_ICMS00")->dataSource(), nullptr) << c.item;
            EXPECT_EQ(Livres(), livres - 4) << c.item;
        }
        Retrata(QStringLiteral("visualizador_nfe_nota"));
        // The inner page control is looked up by object name and used at once, so the name must
        // match the one the viewer gives it. Index 2 is its third page.
        viewer->PaginasNota->findChild<ui::PageControl*>(QStringLiteral("Pagina_DADOS DA NFE_Paginas"))->setActivePageIndex(2);
        Retrata(QStringLiteral("visualizador_nfe_cabecalho"));
        return int(QDialog::Rejected);
    };
    viewer->ExecutePeloCodigo(QStringLiteral("10"));
    EXPECT_EQ(Livres(), livres);
}

// Esc is pressed with the item page still open, so the pairs of both pages have to come back
// without BitBtn1 being clicked. The callback shows the window itself because the replaced modal
// step does not, and visivelDepois starts as true so that a callback that never ran would fail the
// test.
TEST_F(NoteViewer, EscOnTheItemPageClosesTheWholeWindow) {
    bool visivelDepois = true;
    viewer->MostraModal = [&] {
        viewer->show();
        AbreItem("6");
        QTest::keyClick(viewer.get(), Qt::Key_Escape);
        visivelDepois = viewer->isVisible();
        return viewer->result();
    };
    viewer->Execute(K1);
    EXPECT_FALSE(visivelDepois);
    EXPECT_EQ(viewer->result(), int(QDialog::Rejected));
    EXPECT_EQ(Livres(), livres);
}

TEST_F(NoteViewer, AShowingNeverExhaustsThePoolAndGivesEverythingBack) {
    // Twenty showings in a row, each with the item page opened twice.
    for (int i = 0; i < 20; ++i) {
        viewer->MostraModal = [&] {
            AbreItem("5");
            viewer->BitBtn1Click();
            AbreItem("6");
            // The note view holds four pairs, so a limit of five leaves one for the item page,
            // however many grids it fills.
            EXPECT_LE(a.xml->pool().Ocupados(), 5);
            return int(QDialog::Rejected);
        };
        viewer->Execute(K1);
        ASSERT_EQ(Livres(), livres) << "showing " << i;
    }
    // A caller that holds all pairs but six can still show a note.
    QList<ui::DataSource*> presos;
    // Borrows until exactly six pairs are free; the check for 6 further down relies on the pool
    // starting with at least that many. RDB$DATABASE is Firebird's one-row system table, which
    // makes this a cheap query to keep open.
    while (Livres() > 6) {
        presos << a.xml->PegaQueryGenericoVazio();
        presos.last()->DataSet()->setSql(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        presos.last()->DataSet()->Open();
    }
    bool mostrou = false;
    // Six is the peak of this showing: four pairs for the note, one for the item page and one for
    // the table browser. A routine that borrowed one more would run out here.
    viewer->MostraModal = [&] {
        AbreItem("6");
        mostrou = Linhas(G("Abre_X155_ICMS40"), {"CST"}) == QStringList{"40"};
        // value(0) gives a null item when the table is not listed, and the double-click would then
        // find nothing selected.
        viewer->ListBox1->setCurrentItem(viewer->ListBox1->findItems(QStringLiteral("X010_EMIT"), Qt::MatchExactly).value(0));
        viewer->ListBox1DblClick();
        return int(QDialog::Rejected);
    };
    viewer->ExecutePeloCodigo(QStringLiteral("10"));
    EXPECT_TRUE(mostrou);
    // The showing has returned its own pairs and left those of the other borrower alone; the loop
    // after it gives these back.
    EXPECT_EQ(Livres(), 6);
    for (ui::DataSource* ds : presos) a.xml->FechaQueryGenerico(ds);
}

// Each case must raise before the modal step and leave no pair on loan. Only the start of the
// message is compared, which names the routine that failed. The two bad codes stop in different
// routines: 99 is a valid number without a note, the other text is no number at all.
TEST_F(NoteViewer, FailuresKeepTheWindowClosedAndGiveThePoolBack) {
    struct Caso {
        const char* nome;
        std::function<void()> mostra;
        QString inicio;
    } casos[] = {
        {"unknown key", [&] { viewer->Execute(QStringLiteral("NFe000")); },
         QStringLiteral("ERRO ROTINA TFrExibeNfeFbTxt2::Execute( AnsiString ):\n ")},
        {"unknown code", [&] { viewer->ExecutePeloCodigo(QStringLiteral("99")); }, QStringLiteral("ERRO EM Tdmxmlfb2::AbreCabNota")},
        {"code that is no number", [&] { viewer->ExecutePeloCodigo(QStringLiteral("1 OR 1=1")); },
         QStringLiteral("ERRO ROTINA TFrExibeNfeFbTxt2::Abre_X001_IDE\n")},
    };
    for (const Caso& c : casos) {
        bool mostrou = false;
        viewer->MostraModal = [&] {
            mostrou = true;
            return int(QDialog::Rejected);
        };
        const QString texto = TextoDaFalhaQualquer(c.mostra);
        EXPECT_TRUE(texto.startsWith(c.inicio)) << c.nome << ": " << texto;
        EXPECT_FALSE(mostrou) << c.nome;
        EXPECT_EQ(Livres(), livres) << c.nome;
    }
}

// The browser works inside a showing: the list filters a table by the shown note, the combo box
// opens it whole.
TEST_F(NoteViewer, AnyTableOfTheStoreForTheNoteOrWhole) {
    viewer->MostraModal = [&] {
        QStringList lista;
        for (int i = 0; i < viewer->ListBox1->count(); ++i) lista << viewer->ListBox1->item(i)->text();
        EXPECT_TRUE(lista.contains(QStringLiteral("X001_IDE")));
        EXPECT_TRUE(lista.contains(QStringLiteral("X000_0_IMPXML")));
        EXPECT_FALSE(lista.contains(QStringLiteral("PARAMETROS")));
        // The names offered have the form of X001_IDE: an X first and an underscore at index 4.
        for (const QString& t : lista) EXPECT_TRUE(t.startsWith(QLatin1Char('X')) && t.at(4) == QLatin1Char('_')) << t;
        EXPECT_EQ(viewer->ComboBox1->count(), viewer->ListBox1->count());

        // Nothing selected: a message, the grid untouched.
        viewer->ListBox1->clearSelection();
        viewer->ListBox1->setCurrentRow(-1);
        viewer->ListBox1DblClick();
        EXPECT_EQ(a.dialogos.messages(), QStringList{QStringLiteral("nenhum ítem selecionado")});
        EXPECT_EQ(viewer->DBGridTabela->dataSource(), nullptr);

        // A table of the note: its rows only.
        viewer->ListBox1->setCurrentRow(int(lista.indexOf(QStringLiteral("X010_EMIT"))));
        viewer->ListBox1DblClick();
        EXPECT_EQ(Linhas(viewer->DBGridTabela, {"XNOME"}), QStringList{"ALFA LTDA"});
        // "Abrir": the whole table, the previous query given back first.
        const int antes = Livres();
        viewer->ComboBox1->setCurrentText(QStringLiteral("X010_EMIT"));
        viewer->BitBtn5Click();
        EXPECT_EQ(Linhas(viewer->DBGridTabela, {"CODIGONFE"}), (QStringList{"10", "11", "12", "13"}));
        EXPECT_EQ(Livres(), antes);
        // A table without a note column: the database's error, grid empty.
        viewer->ListBox1->setCurrentRow(int(lista.indexOf(QStringLiteral("X000_0_IMPXML"))));
        // X000_0_IMPXML has no CODIGONFE, so filtering it by note raises an error. The query shown
        // before was already released and the failed one is not kept, hence one more free pair
        // than in antes.
        EXPECT_NE(TextoDaFalhaQualquer([&] { viewer->ListBox1DblClick(); }), QStringLiteral("(no failure)"));
        EXPECT_EQ(viewer->DBGridTabela->dataSource(), nullptr);
        EXPECT_EQ(Livres(), antes + 1);
        return int(QDialog::Rejected);
    };
    viewer->ExecutePeloCodigo(QStringLiteral("10"));
    // The table names belong to a showing: they are there inside the callback and gone once it has
    // closed.
    EXPECT_EQ(viewer->ComboBox1->count(), 0);
    EXPECT_EQ(Livres(), livres);
}

}  // namespace
