// The control window's work-performance comparison, reached from its button
// of the first page: the counts per CNPJ, year and month worked out by hand,
// the two boxes, the detail figures of a double click and the exports.

#include "MiradutoFixture.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "text/Cp1252.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/DBMemo.h"
#include "tools/xmlcontrol/PaginaDesempenhoMiraduto.h"
#include "tools/xmlcontrol/PaginaDivergenciasMiraduto.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

// C is the CNPJ the control window is opened for; the other three appear only as the opposite side
// of its files. Sorted as text they run C, X, Y, Z, which is the row order expected once both
// boxes are clear.
const QString C = QStringLiteral("11222333000181");
const QString X = QStringLiteral("22333444000172");
const QString Y = QStringLiteral("33444555000163");
const QString Z = QStringLiteral("44555666000154");

// Builds a 44-digit key from a fixed 25-digit prefix and n padded to 19 digits, so K(3) ends in
// ...0003 and keys sort by n. The prefix is the same for each key: its digits follow neither the
// issuer nor the month of the row that uses it, so the counts must come from the CNPJ, year and
// month columns. It also contains a 2 and a 9, which the filter cases rely on.
QString K(int n) { return QStringLiteral("2919031122233300028155002") + QStringLiteral("%1").arg(n, 19, 10, QLatin1Char('0')); }

// A program with its database, data module and form, loaded with a small set of rows whose counts
// can be worked out by hand. Each test builds its own, so changes made by one test do not reach
// the next.
struct Desempenho {
    Desempenho() {
        miradutoteste::AbreControle(p, m, C);
        w = std::make_unique<miraduto::TFrMiraduto>();
        // Stored files F1 C->X 05/03, F2 C->Y 10/03, F3 C->C 15/03, F4 Z->C
        // 20/03, F5 Z->C 02/04; entries keys of C in March k3, k4 (the keys
        // of F3 and F4), k8, k9; March's typed total 5; entries spreadsheet
        // of C two rows in March, one in April; exits spreadsheet three in
        // March.
        QStringList c;
        // The four strings are substituted in a single arg() call, which fills both uses of %1 and
        // leaves %5 for the month. The CNPJs go in without quotes. The month is passed separately
        // from the date, so the two must be kept in agreement by hand.
        const auto nota = [&](int n, const QString& e, const QString& d, const QString& data, int mes) {
            c << QStringLiteral("INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, MES_EMISSAO, "
                                "CHAVE2) VALUES ('%1', %2, %3, '%4', 2019, %5, 'NFe%1')")
                     .arg(K(n), e, d, data)
                     .arg(mes);
        };
        nota(1, C, X, "2019-03-05", 3);
        nota(2, C, Y, "2019-03-10", 3);
        // Issuer and recipient are both C, so this one file counts once as issued and once as
        // received: March reaches 3 + 2 = 5 although only four files are stored for it.
        nota(3, C, C, "2019-03-15", 3);
        nota(4, Z, C, "2019-03-20", 3);
        nota(5, Z, C, "2019-04-02", 4);
        // Keys 3 and 4 have stored files, 8 and 9 do not, and files 1, 2 and 5 get no key. Both
        // directions of the divergence lists therefore have something to show.
        for (int k : {3, 4, 8, 9})
            c << QStringLiteral("INSERT INTO A1_CHAVESXML_1 (CHAVE, CNPJ, ANO, MES) VALUES ('%1', %2, 2019, 3)").arg(K(k), C);
        // Only March gets a typed total. April has no row at all, which the comparison shows as an
        // empty figure and not as 0.
        c << QStringLiteral("INSERT INTO A4_TOT_CHAVES_SEFAZ (CNPJ, ANO, MES, QUANTIDADE) VALUES (%1, 2019, 3, 5)").arg(C);
        // The spreadsheets' keys: K(3) and, among the exits, K(1) have
        // stored files.
        for (auto [n, data] : {std::pair<int, const char*>{3, "2019-03-01"}, {21, "2019-03-02"}, {23, "2019-04-03"}})
            c << QStringLiteral("INSERT INTO A131_PLAN_SEFAZ_ENT (CHAVE, CNPJ, NUMERO_NF, CNPJ_EMIT, NOME_EMIT, UF_EMIT, "
                                "DATA_EMISSAO, VALOR, SITUACAO, TIPO_OPERACAO, ANO, MES) VALUES ('%1', %2, 1, 2, 'x', 'BA', "
                                "'%3', 1, 'A', 'V', 2019, %4)")
                     .arg(K(n), C, QLatin1String(data))
                     .arg(QString::fromLatin1(data).mid(5, 2).toInt());
        int dia = 0;
        for (int n : {31, 32, 1})
            c << QStringLiteral("INSERT INTO A135_PLAN_SEFAZ_SAI (CHAVE, CNPJ, NUMERO_NF, CNPJ_DEST, NOME_DEST, DATA_EMISSAO, "
                                "VALOR, SITUACAO, TIPO_OPERACAO, ANO, MES) VALUES ('%1', %2, 1, 2, 'x', '2019-03-1%3', 1, "
                                "'A', 'V', 2019, 3)")
                     .arg(K(n), C)
                     .arg(++dia);
        for (const QString& s : c) p.db->EnviaComandoDb(s);
        // Drops what the setup may have recorded, so that shown().first() and the error checks see
        // only the test's own dialogs.
        p.dialogos.clear();
    }
    // The form goes first, while the data module and the program still exist. The globals are then
    // reset because they outlive the fixture: one test sets the service's start date to 2030,
    // which must not carry over.
    ~Desempenho() {
        w.reset();
        miraduto::dmarquivos = nullptr;
        miraduto::ServicoAtual.Limpa();
    }
    // Returns the comparison grid as one text line per row, fields trimmed and joined by single
    // spaces. An empty field leaves two neighbouring spaces, so "0  1  " reads B = 0, C empty, A-B
    // = 1, A-C and B-C empty. A closed data set gives an empty list, and the cursor is put back on
    // the first row because the double click acts on the current one.
    QStringList Grade() {
        QStringList r;
        fb::Query* q = w->Desempenho->DBGrid5->DataSet();
        if (!q || !q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList l;
            for (int i = 0; i < q->FieldCount(); ++i) l << std::as_const(*q).Fields(i).AsString().trimmed();
            r << l.join(QLatin1Char(' '));
        }
        q->First();
        return r;
    }
    // Declaration order matters: members are destroyed in reverse, so the data module goes before
    // the program it was opened with.
    Programa p;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    std::unique_ptr<miraduto::TFrMiraduto> w;
};

}  // namespace

// March for C by hand: A = 3 issued + 2 received = 5, B = 4 entry keys, C = 5 typed, hence A-B =
// 1, A-C = 0 and B-C = -1. The spreadsheet counts 2 and 3 stand beside these and do not enter A.
TEST(MiradutoDesempenho, CountsPerMonthAsWorkedOutByHand) {
    Desempenho d;
    d.w->BitBtn10->click();
    ASSERT_TRUE(Erros(d.p.dialogos).isEmpty()) << Erros(d.p.dialogos).join('\n');
    ASSERT_EQ(d.w->PageControl1->ActivePageIndex(), 3);
    fb::Query* q = d.w->Desempenho->DBGrid5->DataSet();
    QStringList nomes;
    for (int i = 0; i < q->FieldCount(); ++i) nomes << std::as_const(*q).Fields(i).FieldName();
    EXPECT_EQ(nomes, (QStringList{"CNPJ", "ANO_EMISSAO", "MES_EMISSAO", "QTE_PLAN_ENT", "QTE_PLAN_SAI", "QTE_EMIT", "QTE_DEST",
                                  "QTE_TOTAL_A", "QTE_CHAVES_REG_B", "QTE_CHAVES_SEFAZ_C", "DIF_A_B", "DIF_A_C", "DIF_B_C"}));
    //                           ENT SAI EMIT DEST A  B  C  A-B A-C B-C
    EXPECT_EQ(d.Grade(), (QStringList{C + " 2019 3 2 3 3 2 5 4 5 1 0 -1", C + " 2019 4 1 0 0 1 1 0  1  "}));

    // Both boxes clear: the other CNPJs' months too, by CNPJ, year, month.
    d.w->Desempenho->CheckBox3->click();
    d.w->Desempenho->CheckBox4->click();
    EXPECT_EQ(d.Grade(), (QStringList{C + " 2019 3 2 3 3 2 5 4 5 1 0 -1", C + " 2019 4 1 0 0 1 1 0  1  ",
                                      X + " 2019 3 0 0 0 1 1 0  1  ", Y + " 2019 3 0 0 0 1 1 0  1  ",
                                      Z + " 2019 3 0 0 1 0 1 0  1  ", Z + " 2019 4 0 0 1 0 1 0  1  "}));
    EXPECT_TRUE(Le(Rotinasgerais::PastaTmp() + "/aaaaaaaa.txt").contains("UNION ALL")) << "the statement is kept";
    // The comparison has been reopened by each box click, yet just one pooled query is in use:
    // reopening must not take a further one each time.
    EXPECT_EQ(d.m->pool().Ocupados(), 1);

    // The double click shows the month's figures; an empty grid does nothing.
    d.w->Desempenho->CheckBox3->click();
    d.w->Desempenho->CheckBox4->click();
    emit d.w->Desempenho->DBGrid5->doubleClicked(QModelIndex());
    ASSERT_EQ(d.w->Desempenho->PageControlTab4->ActivePageIndex(), 1);
    QStringList valores;
    for (QLabel* l : d.w->Desempenho->Valores) valores << l->text();
    // In order: CNPJ, year/month, issued, received, A, B, C, A-B and A-C. The spreadsheet counts
    // and B-C are not among these labels.
    EXPECT_EQ(valores, (QStringList{C, "2019/3", "3", "2", "5", "4", "5", "1", "0"}));
    // Escape goes back one level at a time: here from the detail to the grid, and at the end of
    // the test from the grid to the first page.
    QTest::keyClick(d.w.get(), Qt::Key_Escape);
    EXPECT_EQ(d.w->Desempenho->PageControlTab4->ActivePageIndex(), 0);
    // The new start date lies after all the rows. Changing it does not refresh the grid by itself;
    // the two clicks leave the box as it was but run the comparison again, which then finds
    // nothing.
    miraduto::ServicoAtual.Exerc.DATAINICIO = QStringLiteral("01/01/2030");
    d.w->Desempenho->CheckBox4->click();
    d.w->Desempenho->CheckBox4->click();
    EXPECT_TRUE(d.Grade().isEmpty());
    emit d.w->Desempenho->DBGrid5->doubleClicked(QModelIndex());
    EXPECT_EQ(d.w->Desempenho->PageControlTab4->ActivePageIndex(), 0);
    EXPECT_TRUE(Erros(d.p.dialogos).isEmpty()) << Erros(d.p.dialogos).join('\n');
    QTest::keyClick(d.w.get(), Qt::Key_Escape);
    EXPECT_EQ(d.w->PageControl1->ActivePageIndex(), 0);
}

// Exports the same grid as CSV and as HTML. The scripted answers are queued before each click, in
// the order the dialogs appear: the file name, then the replace question if the file exists, then
// whether to view the result.
TEST(MiradutoDesempenho, ExportsWriteTheColumnsAndTheDatedHeading) {
    Desempenho d;
    // Fixes the clock, so the date and time in the HTML heading can be compared literally.
    d.w->Desempenho->Agora = [] { return QDateTime(QDate(2019, 4, 15), QTime(10, 20, 30)); };
    d.w->BitBtn10->click();
    const QString csv = QDir::toNativeSeparators(Rotinasgerais::PastaExportaExcel() + "/Miraduto_Desempenho.csv");
    d.p.dialogos.answerSaveFile(csv);
    d.p.dialogos.answerNo();
    d.w->Desempenho->Button17->click();
    ASSERT_TRUE(Erros(d.p.dialogos).isEmpty()) << Erros(d.p.dialogos).join('\n');
    // A reference into the recorded dialogs, to be read before the next clear().
    const ui::ScriptedDialogs::Shown& salvar = d.p.dialogos.shown().first();
    EXPECT_EQ(salvar.folder, Rotinasgerais::PastaExportaExcel());
    EXPECT_EQ(salvar.defaultName, QStringLiteral("Miraduto_Desempenho.csv"));
    EXPECT_EQ(d.p.dialogos.questions(), QStringList{"exportado para " + csv + ". Quer vê-lo?"});
    const QStringList linhas = QString::fromLatin1(Le(csv)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The heading plus C's March and April, as both boxes are still set.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QStringLiteral("CNPJ;ANO_EMISSAO;MES_EMISSAO;QTE_PLAN_ENT;QTE_PLAN_SAI;QTE_EMIT;QTE_DEST;QTE_TOTAL_A;"
                                        "QTE_CHAVES_REG_B;QTE_CHAVES_SEFAZ_C;DIF_A_B;DIF_A_C;DIF_B_C"));
    // Values are quoted, numbers included, while the column names in the first line are not.
    EXPECT_EQ(linhas[1], "\"" + C + "\";\"2019\";\"3\";\"2\";\"3\";\"3\";\"2\";\"5\";\"4\";\"5\";\"1\";\"0\";\"-1\"");

    // The same file chosen again: asked before it is replaced; No keeps its
    // bytes and exports nothing, Yes writes it from the start.
    const QByteArray exportado = Le(csv);
    Grava(csv, "anterior");
    const QString substitui = "arquivo [" + csv + "] já existe. Sobreescreve sobre ele?";
    d.p.dialogos.clear();
    d.p.dialogos.answerSaveFile(csv);
    d.p.dialogos.answerNo();
    d.w->Desempenho->Button17->click();
    EXPECT_EQ(d.p.dialogos.questions(), QStringList{substitui});
    EXPECT_EQ(Le(csv), QByteArray("anterior"));
    d.p.dialogos.clear();
    d.p.dialogos.answerSaveFile(csv);
    d.p.dialogos.answerYes();
    d.p.dialogos.answerNo();
    d.w->Desempenho->Button17->click();
    EXPECT_EQ(d.p.dialogos.questions(), (QStringList{substitui, "exportado para " + csv + ". Quer vê-lo?"}));
    EXPECT_EQ(Le(csv), exportado);

    d.p.dialogos.clear();
    const QString html = QDir::toNativeSeparators(Rotinasgerais::PastaExportaHtml() + "/Miraduto_Desempenho.html");
    d.p.dialogos.answerSaveFile(html);
    d.p.dialogos.answerNo();
    d.w->Desempenho->Button19->click();
    ASSERT_TRUE(Erros(d.p.dialogos).isEmpty()) << Erros(d.p.dialogos).join('\n');
    EXPECT_EQ(d.p.dialogos.shown().first().folder, Rotinasgerais::PastaExportaHtml());
    EXPECT_EQ(d.p.dialogos.shown().first().defaultName, QStringLiteral("Miraduto_Desempenho.html"));
    // The page is written in code page 1252, so it is decoded before the accented heading is
    // compared.
    const QString pagina = text::Cp1252::decode(Le(html));
    EXPECT_TRUE(pagina.contains("<title>MIRADUTO</title>")) << pagina;
    EXPECT_TRUE(pagina.contains(QString::fromUtf8(
        "<h4 align=\"center\">MIRADUTO - EXPORTA DESEMPENHO TRABALHO <BR>exportada em 15/04/2019 às 10:20:30 hs</h4>")))
        << pagina;
    EXPECT_EQ(d.p.dialogos.questions(), QStringList{"exportado para " + html + ". Quer vê-lo?"});

    // A cancelled dialog writes nothing.
    d.p.dialogos.clear();
    // The previous export left this file behind; without removing it the check below could not
    // tell whether the cancelled one wrote anything.
    QFile::remove(html);
    d.p.dialogos.answerSaveFile(QString());
    d.w->Desempenho->Button19->click();
    EXPECT_FALSE(QFileInfo::exists(html));
}

namespace {

// Reads one column of a grid from the first row to the last and returns the cursor to the first. A
// closed data set and an open one without rows both give an empty list, so an expected empty
// result needs the error check beside it.
QStringList Coluna(ui::DBGrid* g, const char* coluna) {
    QStringList r;
    fb::Query* q = g->DataSet();
    if (!q || !q->Active()) return r;
    for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString().trimmed();
    q->First();
    return r;
}

// Used where the order of a list is not part of the expectation. Where a comparison leaves it out,
// the row order is being tested too.
QStringList Ordenada(QStringList l) {
    l.sort();
    return l;
}

}  // namespace

// The drill-down on March: 3 issued, 2 received and 4 keys, the same figures as in the comparison
// row, followed by the lists of what one side has and the other lacks.
TEST(MiradutoDivergencias, TheMonthsDrillDownListsEachSideAndWhereTheyDisagree) {
    Desempenho d;
    // Each file's text names its key.
    d.p.db->EnviaComandoDb(QStringLiteral("UPDATE A3_TEXTOXML SET TEXTO = 'texto ' || CHAVE"));
    d.w->BitBtn10->click();
    emit d.w->Desempenho->DBGrid5->doubleClicked(QModelIndex());  // March, the first row
    ASSERT_TRUE(Erros(d.p.dialogos).isEmpty()) << Erros(d.p.dialogos).join('\n');
    miraduto::DetalheDesempenho& t = *d.w->Desempenho->Detalhe;
    EXPECT_EQ(t.PageControlTab4_2->ActivePageIndex(), 0) << "on EMITIDAS";
    EXPECT_EQ(Ordenada(Coluna(t.Emitidas.grade, "CHAVE")), (QStringList{K(1), K(2), K(3)}));
    EXPECT_EQ(t.Emitidas.quantidade->text(), QStringLiteral("3"));
    EXPECT_EQ(Ordenada(Coluna(t.Destinatario.grade, "CHAVE")), (QStringList{K(3), K(4)}));
    EXPECT_EQ(t.Destinatario.quantidade->text(), QStringLiteral("2"));
    EXPECT_EQ(Ordenada(Coluna(t.Chaves.grade, "CHAVE")), (QStringList{K(3), K(4), K(8), K(9)}));
    EXPECT_EQ(t.Chaves.quantidade->text(), QStringLiteral("4"));
    // Keys 3, 4, 8 and 9 less those with a stored file, 3 and 4.
    EXPECT_EQ(Coluna(t.ChavesSemXml.grade, "CHAVE_SEFAZ"), (QStringList{K(8), K(9)})) << "by key, the whole year";
    EXPECT_EQ(t.ChavesSemXml.quantidade->text(), QStringLiteral("2"));
    // Files 1 to 5 less those with a key, 3 and 4. File 5 is from April, so its presence proves
    // that the list is not limited to the month clicked.
    EXPECT_EQ(Ordenada(Coluna(t.XmlsSemChaves.grade, "CHAVE_XML")), (QStringList{K(1), K(2), K(5)})) << "the whole year";
    EXPECT_EQ(t.XmlsSemChaves.quantidade->text(), QStringLiteral("3"));
    // K(3) is left out because its file is stored, and K(23) because it belongs to April.
    EXPECT_EQ(Coluna(t.PlanEnt.grade, "CHAVE_NA_PLANILHA"), QStringList{K(21)});
    EXPECT_EQ(t.PlanEnt.total->text(), QStringLiteral("total de registros: 1"));
    EXPECT_EQ(Coluna(t.PlanSai.grade, "CHAVE_NA_PLANILHA"), (QStringList{K(31), K(32)}));
    EXPECT_EQ(t.PlanSai.total->text(), QStringLiteral("total de registros: 2"));
    // The memo follows the emitted files' grid.
    fb::Query* e = t.Emitidas.grade->DataSet();
    // Moving the cursor alone must refresh the memo; each row's text was made from its own key, so
    // a memo left on the previous row would show.
    for (e->First(); !e->Eof(); e->Next())
        EXPECT_EQ(t.Emitidas.memo->toPlainText(), "texto " + std::as_const(*e).FieldByName("CHAVE").AsString().trimmed());
    e->First();

    // "Todos": every spreadsheet row, the stored key beside it where there is one.
    t.CheckBox18->click();
    // K(23) is still missing: the box brings in rows that have a file, not those of other months.
    EXPECT_EQ(Coluna(t.PlanEnt.grade, "CHAVE_NA_PLANILHA"), (QStringList{K(3), K(21)}));
    EXPECT_EQ(Coluna(t.PlanEnt.grade, "CHAVE_NO_ARQUIVO"), (QStringList{K(3), ""}));
    t.CheckBox19->click();
    EXPECT_EQ(Coluna(t.PlanSai.grade, "CHAVE_NO_ARQXML"), (QStringList{"", "", K(1)}));
    // "Somente do mês" on a month with the keys of March only.
    t.CheckBox17->click();
    EXPECT_EQ(Coluna(t.ChavesSemXml.grade, "CHAVE_SEFAZ"), (QStringList{K(8), K(9)}));

    // Fragments: one digit, and one holding an apostrophe.
    struct Caso {
        QLineEdit* caixa;
        ui::DBGrid* grade;
        const char* coluna;
        QString fragmento;
        // Listed in ascending order, since the result is sorted before it is compared.
        QStringList chaves;
    } casos[] = {
        {t.Emitidas.filtro, t.Emitidas.grade, "CHAVE", "2", {K(1), K(2), K(3)}},
        {t.Emitidas.filtro, t.Emitidas.grade, "CHAVE", "0003", {K(3)}},
        {t.Destinatario.filtro, t.Destinatario.grade, "CHAVE", "'", {}},
        {t.Chaves.filtro, t.Chaves.grade, "CHAVE", "9", {K(3), K(4), K(8), K(9)}},
        {t.Chaves.filtro, t.Chaves.grade, "CHAVE", "00008", {K(8)}},
        {t.XmlsSemChaves.filtro, t.XmlsSemChaves.grade, "CHAVE_XML", "0005", {K(5)}},
        {t.ChavesSemXml.filtro, t.ChavesSemXml.grade, "CHAVE_SEFAZ", "' OR ''='", {}},
    };
    // Return applies the fragment. "2" and "9" match each key through the common prefix, while
    // "0003" reaches only K(3). Placed unescaped between quotes, a lone apostrophe would break the
    // statement and "' OR ''='" would match all rows; an empty list without an error shows that
    // both are searched for as plain text.
    for (const Caso& c : casos) {
        c.caixa->setText(c.fragmento);
        QTest::keyClick(c.caixa, Qt::Key_Return);
        EXPECT_TRUE(Erros(d.p.dialogos).isEmpty()) << c.fragmento << Erros(d.p.dialogos).join('\n');
        EXPECT_EQ(Ordenada(Coluna(c.grade, c.coluna)), c.chaves) << c.fragmento;
    }

    // The drill-down made the twelve typed-total rows: April shows C 0.
    d.w->Desempenho->BitBtn13->click();
    // Two clicks run the comparison again with the same selection. April's C is now 0 instead of
    // empty, so A-C = 1 - 0 = 1 and B-C = 0 - 0 = 0, while March keeps its typed 5.
    d.w->Desempenho->CheckBox4->click();
    d.w->Desempenho->CheckBox4->click();
    EXPECT_EQ(d.Grade(), (QStringList{C + " 2019 3 2 3 3 2 5 4 5 1 0 -1", C + " 2019 4 1 0 0 1 1 0 0 1 1 0"}));

    // The files without a key exported under their own name and heading.
    d.w->Desempenho->Agora = [] { return QDateTime(QDate(2019, 4, 15), QTime(10, 20, 30)); };
    emit d.w->Desempenho->DBGrid5->doubleClicked(QModelIndex());
    d.p.dialogos.clear();
    const QString html = QDir::toNativeSeparators(Rotinasgerais::PastaExportaHtml() + "/ArqXmlSemChavesSefaz.html");
    d.p.dialogos.answerSaveFile(html);
    d.p.dialogos.answerNo();
    t.Button20->click();
    EXPECT_EQ(d.p.dialogos.shown().first().defaultName, QStringLiteral("ArqXmlSemChavesSefaz.html"));
    EXPECT_TRUE(text::Cp1252::decode(Le(html)).contains(QString::fromUtf8(
        "MIRADUTO - ARQUIVOS XML SEM CHAVES SEFAZ<BR>exportada em 15/04/2019 às 10:20:30 hs")));

    // Both spreadsheet lists propose one name: the exits list does not
    // replace the entries' page unasked.
    const QString plan = QDir::toNativeSeparators(Rotinasgerais::PastaExportaHtml() + "/PlanSefazSemArqXml.html");
    // Starts without the file, so the first export is not asked about replacing it.
    QFile::remove(plan);
    const QString substitui = "arquivo [" + plan + "] já existe. Sobreescreve sobre ele?";
    const QString entradas = QStringLiteral("MIRADUTO - ENTRADAS - CHAVES PLANILHA SEFAZ SEM ARQUIVOS XMLs<BR>");
    const QString saidas = QStringLiteral("MIRADUTO - SAIDAS - CHAVES PLANILHA SEFAZ SEM ARQUIVOS XMLs<BR>");
    struct Exportacao {
        QPushButton* botao;
        bool sim;  // the answer to the replace question, when asked
        QStringList perguntas;
        QString cabecalho;
    };
    // The steps depend on their order. The first creates the entries page, the second is refused
    // and must leave that page as it was, and the third replaces it with the exits page. In the
    // first row the boolean is not used, as no replace question comes up.
    const Exportacao exportacoes[] = {
        {t.Button29, false, {"exportado para " + plan + ". Quer vê-lo?"}, entradas},
        {t.Button30, false, {substitui}, entradas},
        {t.Button30, true, {substitui, "exportado para " + plan + ". Quer vê-lo?"}, saidas},
    };
    for (const Exportacao& c : exportacoes) {
        d.p.dialogos.clear();
        d.p.dialogos.answerSaveFile(plan);
        // Queues just the answers this step will use. A refused replacement has a single question,
        // which is both first and last in the list, so no answer about viewing is added.
        if (c.perguntas.first() == substitui) d.p.dialogos.answerQuestion(c.sim);
        if (c.perguntas.last() != substitui) d.p.dialogos.answerNo();
        c.botao->click();
        EXPECT_TRUE(Erros(d.p.dialogos).isEmpty()) << Erros(d.p.dialogos).join('\n');
        EXPECT_EQ(d.p.dialogos.shown().first().defaultName, QStringLiteral("PlanSefazSemArqXml.html"));
        EXPECT_EQ(d.p.dialogos.questions(), c.perguntas) << c.cabecalho;
        const QString pagina = text::Cp1252::decode(Le(plan));
        EXPECT_TRUE(pagina.contains(c.cabecalho)) << pagina;
    }
}

// The same two divergence lists, opened directly from the first page without going through a month
// of the comparison.
TEST(MiradutoDivergencias, ConsultasDiversasListTheSelectionsKeysWithoutFileAndFilesWithoutKey) {
    Desempenho d;
    d.w->Button6->click();
    ASSERT_EQ(d.w->PageControl1->ActivePageIndex(), 8);
    miraduto::PaginaConsultasDiversas& c = *d.w->Consultas;
    EXPECT_EQ(Coluna(c.DBGrid12, "CHAVE_SEFAZ"), (QStringList{K(8), K(9)}));
    c.BitBtn21->click();
    EXPECT_EQ(d.w->PageControl1->ActivePageIndex(), 0);
    d.w->Button7->click();
    EXPECT_EQ(c.PageControlTab9->ActivePageIndex(), 1);
    EXPECT_EQ(Ordenada(Coluna(c.DBGrid13, "CHAVE_XML")), (QStringList{K(1), K(2), K(5)}));
    c.CheckBox14->click();
    c.CheckBox13->click();
    // Both clicks must leave the list unchanged: each stored file has C as issuer or recipient,
    // and only 3 and 4 have a key.
    EXPECT_EQ(Ordenada(Coluna(c.DBGrid13, "CHAVE_XML")), (QStringList{K(1), K(2), K(5)}));
    QTest::keyClick(d.w.get(), Qt::Key_Escape);
    EXPECT_EQ(d.w->PageControl1->ActivePageIndex(), 0);
    // Leaving the page gives back the queries of both lists, unlike the open comparison, which
    // keeps one.
    EXPECT_EQ(d.m->pool().Ocupados(), 0);
    EXPECT_TRUE(Erros(d.p.dialogos).isEmpty()) << Erros(d.p.dialogos).join('\n');
}

// A statement the database refuses (a column it reads renamed under the
// tool) is reported with the database's reason; the list it would fill
// holds no pooled query and opens again once the column is back.
TEST(MiradutoDivergencias, ARefusedStatementOfTheComparisonOrOfADivergenceListIsReportedWithItsReason) {
    struct Caso {
        const char* lista;
        // A pointer to member, because the table is built before any form exists and each case
        // creates its own; it is resolved against that form with .* at the click.
        QPushButton* miraduto::TFrMiraduto::*botao;
        const char* tabela;
        const char* coluna;
    };
    const Caso casos[] = {
        {"comparison", &miraduto::TFrMiraduto::BitBtn10, "A1_CHAVESXML_1", "MES"},
        {"keys without a stored file", &miraduto::TFrMiraduto::Button6, "A1_CHAVESXML_1", "MES"},
        {"stored files without a key", &miraduto::TFrMiraduto::Button7, "A3_TEXTOXML", "CNPJ_DEST"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        Desempenho d;
        const QString tabela = QLatin1String(c.tabela), coluna = QLatin1String(c.coluna);
        Executa(d.p.Banco(), {"ALTER TABLE " + tabela + " ALTER COLUMN " + coluna + " TO " + coluna + "_X"});
        // Taken before the click and compared afterwards, so the check does not depend on how many
        // queries the open window already holds.
        const int antes = d.m->pool().Ocupados();
        (d.w.get()->*c.botao)->click();
        // The reason may appear in the message window or in an error dialog, so both texts are
        // searched together.
        const QString relato = d.p.UltimaJanelaMensagens() + Erros(d.p.dialogos).join('\n');
        EXPECT_TRUE(relato.contains(QStringLiteral("Column unknown"))) << relato;
        EXPECT_TRUE(relato.contains(coluna)) << relato;
        EXPECT_EQ(d.m->pool().Ocupados(), antes) << "no query left taken";
        // The column gets its old name back within the same form, so the second click proves that
        // the refusal did not leave the list unusable.
        Executa(d.p.Banco(), {"ALTER TABLE " + tabela + " ALTER COLUMN " + coluna + "_X TO " + coluna});
        d.p.dialogos.clear();
        (d.w.get()->*c.botao)->click();
        EXPECT_TRUE(Erros(d.p.dialogos).isEmpty()) << Erros(d.p.dialogos).join('\n');
        EXPECT_GT(d.m->pool().Ocupados(), antes) << "the same list opens once the column is back";
    }
}
