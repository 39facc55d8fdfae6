// The service-order window's consultations and the deletion of a batch,
// offscreen, on copies of the model application and audit databases filled
// by each test, in both modes of the window.

#include "OsFixture.h"
#include "common/TFrMensBrevanton2.h"
#include "reports/Triagemrelatorios.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "reports/TFrRelatorios2.h"
#include "db/application/Tdmdbapl.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "imports/os/TFrImportaOs.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace osteste;

namespace {

// Each row of a grid's query as the named columns' texts joined by '|'.
QStringList Linhas(ui::DBGrid* g, const QStringList& campos) {
    // A null or closed query gives the same empty list as a query without rows, so an empty result
    // alone does not tell the two apart.
    QStringList r;
    fb::Query* q = g->DataSet();
    if (!q || !q->Active()) return r;
    q->First();
    while (!q->Eof()) {
        QStringList l;
        for (const QString& c : campos) l << q->FieldByName(c).AsString();
        r << l.join(QLatin1Char('|'));
        q->Next();
    }
    // The query is left on its first row, whatever row it was on before. A test that needs a
    // certain current row has to call VaiPara after this, not before.
    q->First();
    return r;
}

// A picture of the window for review.
void Fotografa(QWidget* w, const QString& nome) {
    // The fixed size is set before the grab, so a picture does not depend on the size the window
    // happened to have.
    w->resize(1100, 700);
    const QString arquivo = QDir(testsupport::pagesForReview()).filePath(nome + QStringLiteral(".png"));
    EXPECT_TRUE(w->grab().save(arquivo)) << arquivo.toStdString();
}

// Gives -1 for a field the grid does not show. Tests use that both to prove a column is absent and
// as the column passed on to titleClicked, so a misspelt field name shows up only in the checks
// that follow.
int ColunaDe(ui::DBGrid* g, const QString& campo) {
    for (int i = 0; i < g->ColumnCount(); ++i)
        if (g->Column(i).FieldName() == campo) return i;
    return -1;
}

// Moves the grid's query to the row whose column holds the value.
bool VaiPara(ui::DBGrid* g, const QString& campo, const QString& valor) {
    // On a match the loop stops with the cursor on that row, which is how the tests choose the row
    // a button acts on. With no match the query stays past its last row. The comparison is on the
    // field's text, so numbers are passed as strings.
    fb::Query* q = g->DataSet();
    if (!q) return false;
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(campo).AsString() == valor) return true;
    return false;
}

// Base fixture: builds the four data modules on private copies of both databases, puts them in the
// program's global pointers, then creates the window. TearDown undoes this in the opposite order
// and puts the former globals back, so tests in one process do not see each other's modules.
class ConsultasOs : public ::testing::Test {
protected:
    void SetUp() override {
        // From here on dialogs are answered from the script in dialogos and recorded there. The
        // scope comes first so that the whole set-up and the window's life fall inside it.
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        // The handler captures this fixture, so it must not outlive it. The previous one is kept
        // here and reinstated in TearDown.
        relatorAnterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString&) { relatos << m + QStringLiteral(" | ") + l.join('\n'); });
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        ASSERT_TRUE(CopiaAuditoriaModelo(pasta.path(), QStringLiteral("AUD.GDB")));
        bancoApl = pasta.file(QStringLiteral("APL.GDB"));
        bancoAud = pasta.file(QStringLiteral("AUD.GDB"));
        // For each global the old pointer is saved before it is replaced. The saved pointers are
        // not owned, only put back.
        aplAnterior = dmdbapl;
        apl = std::make_unique<Tdmdbapl>();
        dmdbapl = apl.get();
        apl->db.setParams(Parametros(bancoApl));
        apl->db.Open();
        empAnterior = dmdbemp;
        emp = std::make_unique<Tdmdbemp>();
        dmdbemp = emp.get();
        emp->db.setParams(Parametros(bancoAud));
        emp->db.Open();
        arqAplAnterior = dmarquivosapl;
        arqApl = std::make_unique<Tdmarquivosapl>();
        // The application query module works on the application module just opened, and the audit
        // one below receives pointers to the audit module's database and transaction. Both
        // therefore have to be destroyed before apl and emp.
        arqApl->AtribuiModuloApl(apl.get());
        dmarquivosapl = arqApl.get();
        arqAnterior = dmarquivos;
        arq = std::make_unique<Tdmarquivos>();
        arq->AtribuiDb(&emp->db, &emp->tr);
        dmarquivos = arq.get();
        // The window is created last, once all four globals point at open modules of this test.
        w = std::make_unique<TFrImportaOs>();
    }
    void TearDown() override {
        // The window goes first because it works through the modules. Then each query module goes
        // before the database module it points into.
        w.reset();
        dmarquivos = arqAnterior;
        arq.reset();
        dmarquivosapl = arqAplAnterior;
        arqApl.reset();
        if (emp->db.Connected()) emp->db.Close();
        emp.reset();
        dmdbemp = empAnterior;
        if (apl->db.Connected()) apl->db.Close();
        apl.reset();
        dmdbapl = aplAnterior;
        TFrMensBrevanton2::DefineRelator(relatorAnterior);
        escopo.reset();
    }
    // Mode 1 stands for the application database and any other value for the audit one. Tests
    // write Banco(modo == 1 ? 2 : 1) to reach the database the window should not be reading.
    QString Banco(int modo) const { return modo == 1 ? bancoApl : bancoAud; }
    // Two batches, 5 ("B") and 7 ("A") and, in the other database, batch 9.
    void Lotes(int modo) {
        // Descriptions run against the codes: by CODIGO the list is 5, 7 and by DESCRICAO it is A,
        // B, that is 7, 5. A change of order is therefore visible in the result.
        const QString b = Banco(modo);
        Executa(b, QStringLiteral("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO, DATA, HORA) VALUES (5, 'B', '2021-03-05', '10:00:00')"));
        Executa(b, QStringLiteral("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO, DATA, HORA) VALUES (7, 'A', '2021-03-06', '11:30:00')"));
        // Batch 9 is a decoy: it turns up as an extra row if the window reads the wrong database
        // for its mode.
        Executa(Banco(modo == 1 ? 2 : 1), QStringLiteral("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO) VALUES (9, 'OUTRO')"));
    }

    // Members are destroyed in reverse order, so both folders outlive everything declared below
    // them, including the modules that keep database files open in pasta.
    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    QStringList relatos;
    TFrMensBrevanton2::Relator relatorAnterior;
    QString bancoApl, bancoAud;
    std::unique_ptr<Tdmdbapl> apl;
    Tdmdbapl* aplAnterior = nullptr;
    std::unique_ptr<Tdmdbemp> emp;
    Tdmdbemp* empAnterior = nullptr;
    std::unique_ptr<Tdmarquivosapl> arqApl;
    Tdmarquivosapl* arqAplAnterior = nullptr;
    std::unique_ptr<Tdmarquivos> arq;
    Tdmarquivos* arqAnterior = nullptr;
    std::unique_ptr<TFrImportaOs> w;
};

// Goes through the navigation alone, with no data and no mode set: the button leads to the
// consultation page at its first sub-page, and the return button leads back to the first page.
TEST_F(ConsultasOs, TheConsultationsButtonOpensTheFirstSubPageAndReturnGoesBack) {
    ASSERT_TRUE(w->Button45->isEnabled());
    w->Button45->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_1);
    EXPECT_FALSE(w->PageControl3->TabsVisible());
    EXPECT_EQ(w->BitBtn2->text(), QStringLiteral("Consulta  / exclui importações"));
    w->BitBtn4->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet1);
}

// Runs each test once per mode. WithParamInterface is used instead of TestWithParam because
// ConsultasOs already derives from ::testing::Test, and TestWithParam would bring in a second,
// ambiguous Test base.
class ConsultasOsModo : public ConsultasOs, public ::testing::WithParamInterface<int> {};

TEST_P(ConsultasOsModo, TheTableListHoldsTheModesOsTablesAndATableIsShownInTheClickedOrder) {
    const int modo = GetParam();
    w->DefineModo(modo);
    // Insertion order is 300, 100, 200, order by NUMERO is 100, 200, 300 and order by CAMPO1 is
    // 200, 300, 100. As the three differ, the check after the title click can only pass when the
    // rows are sorted by CAMPO1.
    Executa(Banco(modo), QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CAMPO1, CODIGOIMP) VALUES (300, 2, 5)"));
    Executa(Banco(modo), QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CAMPO1, CODIGOIMP) VALUES (100, 3, 5)"));
    Executa(Banco(modo), QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CAMPO1, CODIGOIMP) VALUES (200, 1, 5)"));
    // Order 999 lies in the other database and would appear as a fourth number if the table were
    // read from there.
    Executa(Banco(modo == 1 ? 2 : 1), QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (999, 1)"));
    w->Button45->click();
    w->BitBtn6->click();
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_2);
    QStringList nomes;
    for (int i = 0; i < w->ListBox2->count(); ++i) nomes << w->ListBox2->item(i)->text();
    for (const char* t : {"OS_CADIMPORTA", "OS_ORDEM_DE_SERVICO_1", "OS_CONTRIB_OS", "OS_INTIMA_CAD", "OS_INTIMA_ITENS"})
        EXPECT_TRUE(nomes.contains(QLatin1String(t))) << t;
    // The list must hold nothing but names starting with OS, so other tables of the database are
    // kept out of it.
    for (const QString& n : nomes) EXPECT_TRUE(n.startsWith(QStringLiteral("OS"))) << n.toStdString();

    // nomes was filled in the list's own order, so an index in it is also the row in ListBox2.
    w->ListBox2->setCurrentRow(int(nomes.indexOf(QStringLiteral("OS_ORDEM_DE_SERVICO_1"))));
    // The signal is emitted directly, without a mouse event, so nothing selects the item on the
    // way; the current row has to be set beforehand.
    emit w->ListBox2->itemDoubleClicked(w->ListBox2->currentItem());
    // The default order is the table's; the rows are the mode's database's.
    QStringList numeros = Linhas(w->DBGrid1, {QStringLiteral("NUMERO")});
    // Sorted here because the table is opened without a promised order; only the set of rows
    // matters at this point.
    numeros.sort();
    EXPECT_EQ(numeros, QStringList({"100", "200", "300"}));
    const int campo1 = ColunaDe(w->DBGrid1, QStringLiteral("CAMPO1"));
    // Fatal, since a missing column would send -1 to the title click below.
    ASSERT_GE(campo1, 0);
    emit w->DBGrid1->titleClicked(campo1);
    EXPECT_EQ(Linhas(w->DBGrid1, {QStringLiteral("NUMERO"), QStringLiteral("CAMPO1")}),
              QStringList({"200|1", "300|2", "100|3"}));
    w->BitBtn5->click();
    // Leaving the sub-page must detach the grid from its query, not merely hide it. The other
    // return buttons are checked the same way.
    EXPECT_EQ(w->DBGrid1->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_1);
}

// Follows one batch down two levels, from the batch list to its orders and back, checking on the
// way which event rebuilds which grid.
TEST_P(ConsultasOsModo, BatchesAreTheModesInTheClickedOrderAndABatchListsItsOrdersOfTheChosenTable) {
    const int modo = GetParam();
    w->DefineModo(modo);
    Lotes(modo);
    const QString b = Banco(modo);
    // Order 102 goes in before 101, so the ascending list expected later has to come from sorting.
    // Order 701 belongs to batch 7 and tests the batch filter; 201 is in the second table and must
    // appear only once that table is chosen.
    Executa(b, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CAMPO1, CAMPO2, CODIGOIMP) VALUES (102, 1, 42, 5)"));
    Executa(b, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CAMPO1, CAMPO2, CODIGOIMP) VALUES (101, 1, 41, 5)"));
    Executa(b, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (701, 7)"));
    Executa(b, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, CAMPO1, CODIGOIMP) VALUES (201, 1, 5)"));

    w->BitBtn2->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_3);
    EXPECT_EQ(w->PageControl33->ActivePage(), w->TabSheet3_3_1);
    EXPECT_EQ(Linhas(w->DBGrid5, {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")}), QStringList({"5|B", "7|A"}));
    emit w->DBGrid5->titleClicked(ColunaDe(w->DBGrid5, QStringLiteral("DESCRICAO")));
    EXPECT_EQ(Linhas(w->DBGrid5, {QStringLiteral("CODIGO")}), QStringList({"7", "5"}));

    // Linhas left the cursor on the first row, now batch 7, so the test moves to batch 5 before
    // the double click.
    ASSERT_TRUE(VaiPara(w->DBGrid5, QStringLiteral("CODIGO"), QStringLiteral("5")));
    // The index is invalid on purpose of the call: the batch is taken from the query's current
    // row, not from the clicked cell, and 5 is still the one that opens.
    emit w->DBGrid5->doubleClicked(QModelIndex());
    EXPECT_EQ(w->PageControl33->ActivePage(), w->TabSheet3_3_2);
    EXPECT_EQ(w->LabelCodigoImp->text(), QStringLiteral("5"));
    EXPECT_EQ(w->LabelDescricaoImp->text(), QStringLiteral("B"));
    // "Tabela 1": the first order table, with its CAMPO2.
    EXPECT_EQ(Linhas(w->DBGrid6, {QStringLiteral("NUMERO"), QStringLiteral("CAMPO2"), QStringLiteral("DESCRICAO")}),
              QStringList({"101|41|B", "102|42|B"}));
    // Taken in one mode only, so that the second run does not write over the same file name.
    if (modo == 1) Fotografa(w.get(), QStringLiteral("os_subpagina_3_3_2"));
    // Choosing the other table does not rebuild the list; a title click does.
    w->RadioTabela2->setChecked(true);
    EXPECT_EQ(Linhas(w->DBGrid6, {QStringLiteral("NUMERO")}), QStringList({"101", "102"}));
    emit w->DBGrid6->titleClicked(ColunaDe(w->DBGrid6, QStringLiteral("NUMERO")));
    EXPECT_EQ(Linhas(w->DBGrid6, {QStringLiteral("NUMERO"), QStringLiteral("CODIGOIMP")}), QStringList({"201|5"}));
    // A negative position means the column is gone: with the second table chosen the grid no
    // longer has CAMPO2.
    EXPECT_LT(ColunaDe(w->DBGrid6, QStringLiteral("CAMPO2")), 0);
    w->BitBtn23->click();
    EXPECT_EQ(w->DBGrid6->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl33->ActivePage(), w->TabSheet3_3_1);
    w->BitBtn15->click();
    EXPECT_EQ(w->DBGrid5->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_1);
}

// A pair is a taxpayer with an order number, and QTE is the number of batches it was imported in
// here. Pair 111 and 101 is in batches 5 and 7 and counts 2; pair 222 and 101 is only in batch 5
// and counts 1.
TEST_P(ConsultasOsModo, PairsOfTaxpayerAndOrderAreCountedAcrossBatches) {
    const int modo = GetParam();
    w->DefineModo(modo);
    const QString b = Banco(modo);
    // The same order of taxpayer 111 in two batches; taxpayer 222 once.
    Executa(b, QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (101, 111, 5)"));
    Executa(b, QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (101, 111, 7)"));
    Executa(b, QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (101, 222, 5)"));
    // Names are stored for batch 5 only. BETA must still come out on a single row with a count of
    // 2, so the name lookup may neither split the pair nor change its count.
    Executa(b, QStringLiteral("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, NOME, CODIGOIMP) VALUES (111, 101, 'BETA', 5)"));
    Executa(b, QStringLiteral("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, NOME, CODIGOIMP) VALUES (222, 101, 'ALFA', 5)"));
    const QStringList campos = {QStringLiteral("INSCRICAO"), QStringLiteral("OS"), QStringLiteral("QTE"), QStringLiteral("NOME")};

    // The box starts checked, and in that state only pairs that occur more than once are listed,
    // which leaves 222 out.
    ASSERT_TRUE(w->CheckBox1->isChecked());
    w->BitBtn26->click();
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_6);
    EXPECT_EQ(Linhas(w->DBGrid8, campos), QStringList({"111|101|2|BETA"}));
    // Unlike the table radio buttons of the batch page, this box rebuilds the list at once. The
    // single pair now comes ahead of the repeated one, so the title click on INSCRICAO has an
    // order to reverse.
    w->CheckBox1->click();
    EXPECT_EQ(Linhas(w->DBGrid8, campos), QStringList({"222|101|1|ALFA", "111|101|2|BETA"}));
    emit w->DBGrid8->titleClicked(ColunaDe(w->DBGrid8, QStringLiteral("INSCRICAO")));
    EXPECT_EQ(Linhas(w->DBGrid8, campos), QStringList({"111|101|2|BETA", "222|101|1|ALFA"}));
    w->BitBtn27->click();
    EXPECT_EQ(w->DBGrid8->dataSource(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modos, ConsultasOsModo, ::testing::Values(1, 2));

// ------------------------------------------------------------------ deletion

class ExclusaoOs : public ConsultasOs, public ::testing::WithParamInterface<int> {
protected:
    // Two imports of the file with one line per writer: batches A and B,
    // each with rows in every table a writer fills.
    void DoisLotes() {
        // The same file is imported twice into the database of the mode, giving two batches that
        // differ in their code. A deletion that filtered by anything other than the batch code
        // would take rows of the second one too.
        const QString arquivo = testsupport::fixturePath(QStringLiteral("os/um_por_gravador.OS"));
        const ResumoImportacaoOs a = Importa(Banco(GetParam()), arquivo, ImportacaoOsTipo::Completa);
        const ResumoImportacaoOs b = Importa(Banco(GetParam()), arquivo, ImportacaoOsTipo::Completa);
        ASSERT_TRUE(a.Gravada() && b.Gravada());
        loteA = QString::number(a.codigoLote);
        loteB = QString::number(b.codigoLote);
        // Tables the complete import leaves empty: the deletion clears them too.
        for (const QString& lote : {loteA, loteB}) {
            Executa(Banco(GetParam()), QStringLiteral("INSERT INTO OS_UNIDADESERVICO (CODIGO, CODIGOIMP) VALUES ('42', %1)").arg(lote));
            Executa(Banco(GetParam()), QStringLiteral("INSERT INTO OS_INFRACAO_03_ITEM (COD_GRUPO, COD_SUBGRUPO, COD_ITEM, CODIGOIMP) VALUES (1, 2, 3, %1)").arg(lote));
        }
        // Counted after the extra rows are in, so that it is the complete state batch B must still
        // have at the end of a test.
        antesB = Contagem(loteB);
    }
    // The fixture's table list is extended with a table the deletion also clears; every count and
    // comparison below goes through this one list.
    static QStringList Tabelas() { return TabelasOs() + QStringList{QStringLiteral("OS_INFRACAO_03_ITEM")}; }
    // "TABLE=rows" of one batch in every table of the deletion.
    QStringList Contagem(const QString& lote) {
        QStringList r;
        for (const QString& t : Tabelas()) {
            // The batch table identifies a batch by its own CODIGO, while the other tables refer
            // to it by CODIGOIMP. An entry reads, for example, OS_UNIDADESERVICO=1 after DoisLotes
            // has added its one row for the batch.
            const QString col = t == QStringLiteral("OS_CADIMPORTA") ? QStringLiteral("CODIGO") : QStringLiteral("CODIGOIMP");
            r << t + QLatin1Char('=') +
                     Valor(Banco(GetParam()), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(t, col, lote));
        }
        return r;
    }
    static QStringList Zeros() {
        // Built from the same list in the same order as Contagem, so the two can be compared
        // directly as whole lists.
        QStringList r;
        for (const QString& t : Tabelas()) r << t + QStringLiteral("=0");
        return r;
    }
    void AbreLoteA() {
        // Needs DoisLotes first, since loteA is empty until then. The mode is set before the list
        // is opened, and the cursor ends on batch A because the delete button acts on the current
        // row.
        w->DefineModo(GetParam());
        w->BitBtn2->click();
        ASSERT_TRUE(VaiPara(w->DBGrid5, QStringLiteral("CODIGO"), loteA));
    }
    QString loteA, loteB;
    QStringList antesB;
};

TEST_P(ExclusaoOs, TheChosenBatchGoesFromEveryTableAndTheOtherStaysWhole) {
    DoisLotes();
    const QStringList antesA = Contagem(loteA);
    // Every table of the list holds rows of the batch before.
    for (const QString& c : antesA) EXPECT_FALSE(c.endsWith(QStringLiteral("=0"))) << c.toStdString();
    AbreLoteA();
    // Both answers are queued before the click, because the two questions are asked while the
    // click is being handled.
    dialogos.answerYes().answerYes();
    w->Button17->click();
    EXPECT_EQ(dialogos.questions(), QStringList({QStringLiteral("exclui a importação código ") + loteA + QLatin1Char('?'),
                                                 QStringLiteral("VOU PERGUNTAR NOVAMENTE:\n\nexclui a importação código ") +
                                                     loteA + QLatin1Char('?')}));
    EXPECT_EQ(Contagem(loteA), Zeros());
    EXPECT_EQ(Contagem(loteB), antesB);
    EXPECT_EQ(dialogos.messages(), QStringList({QStringLiteral("OS código ") + loteA + QStringLiteral(" excluida")}));
    // The batch list is shown again without the batch.
    EXPECT_EQ(Linhas(w->DBGrid5, {QStringLiteral("CODIGO")}), QStringList({loteB}));
    // One statement per table, 32 in all. Index 13 is the fourteenth statement, and the batch's
    // own row in OS_CADIMPORTA is the last to go.
    ASSERT_EQ(w->ListaExclusao.size(), 32);
    EXPECT_EQ(w->ListaExclusao.at(13), QStringLiteral("DELETE FROM OS_INFRACAO_03_ITEM WHERE CODIGOIMP = ") + loteA);
    EXPECT_EQ(w->ListaExclusao.last(), QStringLiteral("DELETE FROM OS_CADIMPORTA WHERE CODIGO = ") + loteA);
}

// The first pass refuses at the first question, so one is asked; the second pass accepts and then
// refuses, so two are asked. That makes the three questions expected at the end, with no message
// at all.
TEST_P(ExclusaoOs, NoAtEitherQuestionDeletesNothing) {
    DoisLotes();
    const QStringList antesA = Contagem(loteA);
    for (bool primeira : {false, true}) {
        // The list is opened again in each pass so that batch A is the current row both times.
        AbreLoteA();
        if (primeira)
            dialogos.answerYes().answerNo();
        else
            dialogos.answerNo();
        w->Button17->click();
        EXPECT_EQ(Contagem(loteA), antesA);
        EXPECT_EQ(Contagem(loteB), antesB);
    }
    EXPECT_EQ(dialogos.questions().size(), 3);
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

TEST_P(ExclusaoOs, AFailureInTheThirtyFirstStatementLeavesBothBatchesWhole) {
    DoisLotes();
    const QStringList antesA = Contagem(loteA);
    const QString b = Banco(GetParam());
    // The exception and the trigger are created in this test's copy of the database, so they
    // affect no other test.
    Executa(b, QStringLiteral("CREATE EXCEPTION E_TESTE_EXCLUSAO 'exclusao recusada'"));
    // The trigger refuses any delete from OS_ROTEIRO_CARGOS. The equal counts afterwards hold only
    // if whatever was deleted before the refusal is undone along with it.
    Executa(b, QStringLiteral("CREATE TRIGGER T_TESTE_EXCLUSAO FOR OS_ROTEIRO_CARGOS BEFORE DELETE AS BEGIN "
                              "EXCEPTION E_TESTE_EXCLUSAO; END"));
    AbreLoteA();
    dialogos.answerYes().answerYes();
    w->Button17->click();
    EXPECT_EQ(Contagem(loteA), antesA);
    EXPECT_EQ(Contagem(loteB), antesB);
    // Fatal, because the message is read by index right after.
    ASSERT_EQ(dialogos.messages().size(), 1);
    const QString m = dialogos.messages().at(0);
    // The message names the module that ran the command, Tdmarquivosapl in mode 1 and Tdmarquivos
    // in mode 2, then carries the database's own text and ends with the statement that failed.
    EXPECT_TRUE(m.startsWith(QStringLiteral("ERRO ROTINA ") +
                             (GetParam() == 1 ? QStringLiteral("Tdmarquivosapl") : QStringLiteral("Tdmarquivos")) +
                             QStringLiteral("::EnviaComandoDb( const AnsiString& : \n")))
        << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("exclusao recusada"))) << m.toStdString();
    EXPECT_TRUE(m.endsWith(QStringLiteral("DELETE FROM OS_ROTEIRO_CARGOS WHERE CODIGOIMP = ") + loteA)) << m.toStdString();
}

// Covers two ways of having no batch: an open list without rows, and a list already closed, whose
// grid has lost its query. Both give the same message, hence two in total, and neither reaches a
// question.
TEST_P(ExclusaoOs, WithNoBatchSelectedNothingIsAsked) {
    w->DefineModo(GetParam());
    w->BitBtn2->click();
    ASSERT_TRUE(Linhas(w->DBGrid5, {QStringLiteral("CODIGO")}).isEmpty());
    w->Button17->click();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(dialogos.messages(), QStringList({QStringLiteral("selecione a importação a excluir")}));
    // Nor with the batch list closed.
    w->BitBtn15->click();
    w->Button17->click();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(dialogos.messages().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Modos, ExclusaoOs, ::testing::Values(1, 2));

// ------------------------------------------------------ start-of-audit terms

TEST(EnderecoContribuinteOs, JoinsThePartsThatAreThere) {
    struct Caso {
        const char *tipo, *nome, *numero, *bairro, *uf, *esperado;
    };
    // Type, name and number are joined by blanks; that result, the district and the state are
    // joined by commas. An empty part takes its separator with it: RUA with no name or number,
    // CENTRO and TO gives RUA, CENTRO, TO, and all parts empty give an empty text.
    const Caso casos[] = {
        {"RUA", "DAS FLORES", "10", "CENTRO", "TO", "RUA DAS FLORES 10, CENTRO, TO"},
        {"RUA", "", "", "CENTRO", "TO", "RUA, CENTRO, TO"},
        {"", "DAS FLORES", "10", "CENTRO", "TO", "DAS FLORES 10, CENTRO, TO"},
        {"AV", "GOIAS", "S/N", "", "TO", "AV GOIAS S/N, TO"},
        {"AV", "GOIAS", "7", "SETOR SUL", "", "AV GOIAS 7, SETOR SUL"},
        {"", "", "", "", "", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EnderecoContribuinteOs(QString::fromUtf8(c.tipo), QString::fromUtf8(c.nome), QString::fromUtf8(c.numero),
                                         QString::fromUtf8(c.bairro), QString::fromUtf8(c.uf)),
                  QString::fromUtf8(c.esperado))
            << c.esperado;
}

// Adds to the base fixture a current user and department, three taxpayers to write terms for, and
// a recorder that keeps each previewed term as a PDF, so that tests can read the text that would
// be printed.
class TermosOs : public ConsultasOs {
protected:
    void SetUp() override {
        // The base goes first, as the rows below are written into the database copies it makes.
        ConsultasOs::SetUp();
        // User and department are program-wide values, copied here and given back in TearDown.
        usuarioAntes = UsuarioAtual;
        orgaoAntes = OrgaoAtual;
        UsuarioAtual.CODIGO = QStringLiteral("0042");
        UsuarioAtual.NOME = QStringLiteral("ANA AUDITORA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITORA FISCAL");
        OrgaoAtual.QUZ = QStringLiteral("DIRETORIA DE FISCALIZAÇÃO");
        // Three taxpayers of three orders of batch 5, named against their
        // order numbers; only ALFA has an address. The audit database holds
        // one more that the list never shows.
        const struct {
            int os, inscricao;
            const char* nome;
        } linhas[] = {{123, 290000001, "GAMA"}, {124, 290000002, "BETA"}, {125, 290000003, "ALFA"}};
        for (const auto& l : linhas) {
            Executa(bancoApl, QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (%1, 5)").arg(l.os));
            Executa(bancoApl, QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (%1, %2, 5)")
                                  .arg(l.os)
                                  .arg(l.inscricao));
            // The marker %2 occurs twice, so base and check digits both get the registration less
            // 290000000. For ALFA that is 290000003 - 290000000 = 3, with branch 1, which the
            // review page shows zero-padded as 00000003/0001-03.
            Executa(bancoApl, QStringLiteral("INSERT INTO OS_CONTRIB_INSCRITO_1 (INSCRICAO, CNPJ_BASE, CNPJ_FILIAL, CNPJ_DIG, "
                                             "NOME, CODIGOIMP) VALUES (%1, %2, 1, %2, '%3', 5)")
                                  .arg(l.inscricao)
                                  .arg(l.inscricao - 290000000)
                                  .arg(QLatin1String(l.nome)));
        }
        Executa(bancoApl, QStringLiteral("UPDATE OS_CONTRIB_INSCRITO_1 SET END_LOGRAD_TIPO = 'RUA', END_LOGRAD_NOME = "
                                         "'DAS FLORES', END_NUMERO = '10', END_BAIRRO = 'CENTRO', END_UF = 'TO' "
                                         "WHERE NOME = 'ALFA'"));
        Executa(bancoAud, QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (900, 1, 1)"));
        // The window in the workbench's mode: the list is the application's all the same.
        w->DefineModo(2);
    }
    void TearDown() override {
        // The report window is held by a global, so it is deleted and the pointer cleared here;
        // otherwise the next test would find a window of this one. The base TearDown comes last
        // because it removes the modules.
        delete FrRelatorios2;
        FrRelatorios2 = nullptr;
        LiberaJanelaRelatorios();
        UsuarioAtual = usuarioAntes;
        OrgaoAtual = orgaoAntes;
        ConsultasOs::TearDown();
    }
    // The text of every page of the term shown n-th, joined by blanks.
    QString Termo(int n) const {
        QStringList todas;
        // The recorded term n must exist, so the tests check previews.count() with a fatal
        // assertion before calling this.
        for (const QStringList& p : testsupport::PdfPages(previews.pdfs().at(n))) todas << p;
        return todas.join(QLatin1Char(' '));
    }
    static QString Padrao(const char* data, int os) {
        // The standard paragraph for a date already in words and an order number. The month is
        // expected without its cedilla, as in 05 de marco de 2021.
        return QStringLiteral("AOS %1, atendendo à Ordem de Serviço número %2 iniciamos a fiscalização do contribuinte "
                              "acima, coletando exclusivamente as informações eletrônicas da mesma junto aos Sistemas Sefaz.")
            .arg(QString::fromUtf8(data))
            .arg(os);
    }
    // Can use programa because base class members are constructed before those of the derived
    // class. The scope below refers to previews and, being declared after it, is destroyed first.
    report::RecordingPreviews previews{programa.path()};
    report::PreviewsScope escopoPreviews{previews};
    TInfUsuario usuarioAntes;
    TInfOrgao orgaoAntes;
};

TEST_F(TermosOs, TheReviewPageTakesTheCurrentRowAndPrintsTheStandardOrTheTypedText) {
    w->BitBtn28->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_5);
    EXPECT_EQ(Linhas(w->DBGrid7, {QStringLiteral("OS"), QStringLiteral("NOME")}),
              QStringList({"123|GAMA", "124|BETA", "125|ALFA"}));
    ASSERT_TRUE(VaiPara(w->DBGrid7, QStringLiteral("OS"), QStringLiteral("125")));
    // Text left in the box must be cleared when the review page opens, otherwise it would replace
    // the standard paragraph of the next term.
    w->Memo14->setPlainText(QStringLiteral("sobra de antes"));
    w->Button18->click();
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_7);
    EXPECT_EQ(w->Edit3->text(), QStringLiteral("125"));
    EXPECT_EQ(w->LabelNomeUsuario->text(), QStringLiteral("ANA AUDITORA"));
    EXPECT_EQ(w->LabelFuncaoUsuario->text(), QStringLiteral("AUDITORA FISCAL"));
    EXPECT_EQ(w->LabelCodigoUsuario->text(), QStringLiteral("0042"));
    EXPECT_EQ(w->LabelNomeContrib->text(), QStringLiteral("ALFA"));
    EXPECT_EQ(w->LabelEnderecoContrib->text(), QStringLiteral("RUA DAS FLORES 10, CENTRO, TO"));
    EXPECT_EQ(w->LabelInscricaoContrib->text(), QStringLiteral("290000003"));
    EXPECT_EQ(w->LabelCnpjContrib->text(), QStringLiteral("00000003/0001-03"));
    EXPECT_TRUE(w->Memo14->toPlainText().isEmpty());

    // Read day first: 05/03/2021 becomes 05 de marco de 2021 in the term.
    w->MaskEdit1->setText(QStringLiteral("05/03/2021"));
    Fotografa(w.get(), QStringLiteral("os_termo_revisao"));
    w->BitBtn16->click();
    ASSERT_EQ(previews.count(), 1);
    const QString termo = Termo(0);
    EXPECT_TRUE(termo.contains(Padrao("05 de marco de 2021", 125))) << termo.toStdString();
    for (const char* t : {"ALFA", "RUA DAS FLORES 10, CENTRO, TO", "00000003/0001-03", "290000003", "ANA AUDITORA"})
        EXPECT_TRUE(termo.contains(QString::fromUtf8(t))) << t;

    w->Memo14->setPlainText(QStringLiteral("Texto do termo escrito pelo auditor."));
    w->BitBtn16->click();
    ASSERT_EQ(previews.count(), 2);
    EXPECT_TRUE(Termo(1).contains(QStringLiteral("Texto do termo escrito pelo auditor.")));
    // AOS 05 is how the standard paragraph would begin for this date, so typed text replaces that
    // paragraph instead of being added to it.
    EXPECT_FALSE(Termo(1).contains(QStringLiteral("AOS 05")));
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

TEST_F(TermosOs, PrintingDirectlyGivesOneTermPerSelectedRowWithTheBoxsDateAndTheCurrentUser) {
    w->BitBtn28->click();
    // No selection: said, nothing shown.
    w->MaskEdit2->setText(QStringLiteral("10/03/2021"));
    // The date is already valid at this click, so the one message can only be about the missing
    // selection.
    w->Button20->click();
    EXPECT_EQ(dialogos.messages(), QStringList({QStringLiteral("selecione uma ou mais linhas abaixo")}));
    EXPECT_EQ(previews.count(), 0);

    for (int linha = 1; linha <= 3; ++linha) {
        // Record numbers start at 1. Each row is made current and then marked, and earlier marks
        // stay, which gives three selected rows.
        w->DBGrid7->DataSet()->setRecNo(linha);
        w->DBGrid7->setCurrentRowSelected(true);
    }
    ASSERT_EQ(w->DBGrid7->SelectedRows().size(), 3);
    w->Button20->click();
    ASSERT_EQ(previews.count(), 3);
    const char* nomes[] = {"GAMA", "BETA", "ALFA"};
    for (int i = 0; i < 3; ++i) {
        const QString termo = Termo(i);
        // Terms come in the order of the list: i = 0, 1, 2 gives orders 123, 124, 125, matching
        // GAMA, BETA, ALFA.
        EXPECT_TRUE(termo.contains(Padrao("10 de marco de 2021", 123 + i))) << termo.toStdString();
        EXPECT_TRUE(termo.contains(QString::fromLatin1(nomes[i]))) << i;
        EXPECT_TRUE(termo.contains(QStringLiteral("ANA AUDITORA"))) << i;
    }
    // Of the review page only its text is taken.
    w->Memo14->setPlainText(QStringLiteral("Texto comum aos termos."));
    w->Button20->click();
    // The recorder accumulates, so the second run's terms are numbers 3 to 5.
    ASSERT_EQ(previews.count(), 6);
    for (int i = 3; i < 6; ++i) {
        EXPECT_TRUE(Termo(i).contains(QStringLiteral("Texto comum aos termos."))) << i;
        EXPECT_FALSE(Termo(i).contains(QStringLiteral("AOS 10"))) << i;
    }
    EXPECT_EQ(dialogos.messages().size(), 1);
}

TEST_F(TermosOs, ABadOrEmptyDateIsNamedAndNoTermIsShown) {
    w->BitBtn28->click();
    // Opens the review page, which the first of the two buttons tested prints from.
    w->Button18->click();
    w->DBGrid7->DataSet()->setRecNo(1);
    // A row is selected so that the direct print gets past its selection check and reaches the
    // date.
    w->DBGrid7->setCurrentRowSelected(true);
    struct Caso {
        QLineEdit* data;
        QPushButton* botao;
    };
    QStringList esperadas;
    for (const Caso& c : {Caso{w->MaskEdit1, w->BitBtn16}, Caso{w->MaskEdit2, w->Button20}}) {
        // Well formed, but not a day of the calendar, so a check of the format alone would let it
        // through. The message quotes the box's text in brackets, which for the cleared box leaves
        // an empty pair.
        c.data->setText(QStringLiteral("31/02/2021"));
        c.botao->click();
        c.data->clear();
        c.botao->click();
        esperadas << QStringLiteral("data do termo inválida: [31/02/2021]") << QStringLiteral("data do termo inválida: []");
    }
    EXPECT_EQ(dialogos.messages(), esperadas);
    EXPECT_EQ(previews.count(), 0);
}

TEST_F(TermosOs, TheExportWritesTheListInTheClickedOrder) {
    w->BitBtn28->click();
    // The names run against the order numbers, so sorting by NOME turns the list into ALFA, BETA,
    // GAMA. An export that ignored the click would come out in the opposite order.
    emit w->DBGrid7->titleClicked(ColunaDe(w->DBGrid7, QStringLiteral("NOME")));
    const QString destino = pasta.file(QStringLiteral("EMPRESAS_DAS_OSs.CSV"));
    // The first answer gives the file to save to; the second declines the offer to view it, so
    // nothing is opened during the test.
    dialogos.answerSaveFile(destino).answerNo();
    w->Button21->click();
    EXPECT_EQ(dialogos.questions(), QStringList({QStringLiteral("exportado para ") + destino + QStringLiteral(". Quer vê-lo?")}));
    // Carriage returns and empty lines at the end are dropped, so the comparison does not depend
    // on line endings or a final newline; empty lines in between still count. EXPECT_TRUE is used
    // because a fatal assertion cannot stand in a function that returns a value.
    auto linhasDe = [](const QString& caminho) {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        QStringList r = QString::fromUtf8(f.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
        return r;
    };
    const QStringList feito = linhasDe(destino);
    const QStringList esperado = linhasDe(testsupport::fixturePath(QStringLiteral("os/EMPRESAS_DAS_OSs.CSV")));
    // Compared as one text each, so a failure shows the differing lines in context.
    EXPECT_EQ(feito.join('\n').toStdString(), esperado.join('\n').toStdString());
    w->BitBtn25->click();
    EXPECT_EQ(w->DBGrid7->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet3_1);
}

}  // namespace
