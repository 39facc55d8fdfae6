// The MVA tree of the second application register window, driven through
// its handlers on a temporary application database: vigencies, groups,
// subgroups, items and subitems, the moves of a row to another parent and
// the MVA picker.

#include "RegisterFixture.h"

#include "db/application/Criaviewsbrevanton.h"
#include "queries/TFrConsultaApl.h"

#include "fb/Query.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadastrosApl2.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <memory>

using registros::CadastroPagina;

namespace {

// Reads the literal as UTF-8, so the accented texts expected in the tests match the dialogs' and
// exceptions' texts character by character. A null pointer gives a null QString, as
// QString::fromUtf8 does.
QString U(const char* s) { return QString::fromUtf8(s); }

// Gives each test a window of its own over a small known tree: vigency 2, group 5, subgroups 9 and
// 11, item 14, subitem 20, plus the empty vigency 3. Tests call the window's handlers directly,
// then check the grids and labels on one side and the tables through SQL on the other. The derived
// fixtures Acordos, Valores and CodigosItem run this SetUp first and add their own rows, so a code
// changed here changes expected values in those tests too.
class MvaTree : public RegisterTest {
protected:
    // The base SetUp runs before the window is made and before any row goes in. The rows are
    // inserted parents first, from vigency down to subitem, with codes below 100 so that they
    // cannot meet the keys the window takes later.
    void SetUp() override {
        RegisterTest::SetUp();
        w = std::make_unique<TFrCadastrosApl2>();
        // Takes the place of the modal loop, so SelecionaMva can run without a user: the script in
        // roteiro plays the user's part and its outcome is returned. The result goes back to 2
        // before the script runs, otherwise a 1 left by an earlier choice would make a cancelled
        // run look like a choice.
        w->MostraModal = [this] {
            resultado = 2;
            if (roteiro) roteiro();
            return resultado;
        };
        // Vigency 2 with group 5, its subgroups 9 (item 14 with subitem 20)
        // and 11; vigency 3 without dates nor groups.
        Sql("INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
            "VALUES (2, 1, '2020-01-01', '2020-12-31', 'TABELA 2020')");
        // The dates are left out on purpose of the column list, so they are null: the tests need a
        // vigency whose header has no dates to show and whose group list is empty.
        Sql("INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DESCRICAO) VALUES (3, 2, 'SEM DATAS')");
        Sql("INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (5, 2, 'AUTOPECAS', 'XIV')");
        Sql("INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (9, 5, 'FREIOS', '14.1')");
        Sql("INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (11, 5, 'MOTORES', '14.2')");
        Sql("INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1) "
            "VALUES (14, 9, 'PASTILHAS', '14.1.3', '6813')");
        Sql("INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) "
            "VALUES (20, 14, 'COM 12%', '14.1.3', 71.78)");
        // With the generators at 100, the first row the window adds to a table gets code 101, the
        // next 102, and so on. The tests rely on this when they look up new rows by code, and when
        // they check that a refused command took no key.
        for (const char* t : {"AA0140MVA_VIGENCIA", "AA0141MVA_GR", "AA0142MVA_SUBGR", "AA0143MVA_ITENS",
                              "AA0144MVA_SUBITENS", "AA0147MVA_IT_PROTOC"})
            Sql(QString("SET GENERATOR GEN_") + t + " TO 100");
    }
    // The window goes first, while the database its lists read from still exists; the base
    // TearDown comes after it. Turning the order round would leave open queries on a database
    // being taken down.
    void TearDown() override {
        w.reset();
        RegisterTest::TearDown();
    }
    // Walks the grid's own query, so the codes come in the order the user would see. A grid
    // without a data source gives "<sem lista>", which keeps a list that was handed back apart
    // from one that is open and empty. The walk moves the cursor, so it is put back by record
    // number; on an empty list there is no number above 0 and nothing is moved.
    QStringList Codigos(ui::DBGrid* g) {
        QStringList r;
        fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
        if (!q) return {"<sem lista>"};
        const int aqui = q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName("CODIGO").AsString();
        if (aqui > 0) q->setRecNo(aqui);
        return r;
    }
    // Makes the row current, as a click on it would, since the handlers act on the current row.
    // The assertion leaves just this helper when the code is missing: the failure is recorded, but
    // the calling test runs on with the cursor wherever Locate left it.
    void Escolhe(ui::DBGrid* g, int codigo) {
        ASSERT_TRUE(g->DataSet()->Locate("CODIGO", QVariant(codigo))) << codigo;
    }
    // Down to the item list of subgroup 9 of group 5 of vigency 2.
    void AteItens() {
        // Starting from the vigency list makes the walk work from any page and reads every list on
        // the way afresh. A double-click opens the children of the current row, so each row must
        // be located before the click that goes down from it.
        w->MostraVigenciasMva(QString());
        Escolhe(w->DBGrid44, 2);
        w->DBGrid44DblClick();
        Escolhe(w->DBGrid21, 5);
        w->DBGrid21DblClick();
        Escolhe(w->DBGrid22, 9);
        w->DBGrid22DblClick();
    }
    // Compares pages by object name, so a failed check prints the page that was open rather than
    // an address.
    QString Folha() const { return w->PageControlTab5->ActivePage()->objectName(); }
    // Writes the bytes as given, with no line end translated, because several tests depend on
    // exact CR LF, LF or missing ends. The folder is made when absent and an older file of that
    // name is overwritten. The file is closed when the function returns, so the window reads it
    // complete.
    QString Escreve(const QString& nome, const QByteArray& conteudo) {
        const QString caminho = programa->file(nome);
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    std::unique_ptr<TFrCadastrosApl2> w;
    // The user's actions inside the modal window, run by the MostraModal replacement. While it is
    // empty, a modal call returns 2 at once.
    std::function<void()> roteiro;
    // What the modal call returns: 2 for a window left without a choice, 1 set by a script that
    // chose a row.
    int resultado = 2;
};

// Goes down twice, first into vigency 3, which has neither dates nor groups, and then along 2, 5,
// 9 and 14, checking that each page shows the path above it. It then climbs back with the return
// buttons and checks that the list of the page left behind is released.
TEST_F(MvaTree, WalkingDownWritesThePathIntoTheHeadersOfTheLowerPages) {
    w->MostraVigenciasMva(QString());
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet5);
    EXPECT_EQ(Folha(), "TabSheet5_1");
    EXPECT_EQ(Codigos(w->DBGrid44), (QStringList{"2", "3"}));

    // A title click sorts by its column and keeps the highlighted row (an
    // empty date comes first).
    Sql("INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DESCRICAO) VALUES (4, 3, '2019-01-01', 'VELHA')");
    // The row went in by SQL behind the open list, so the page is opened again to read it.
    w->MostraVigenciasMva(QString());
    EXPECT_EQ(Codigos(w->DBGrid44), (QStringList{"2", "3", "4"}));
    // Row 2 is made current so the click has something to keep. Sorting by start date gives the
    // null date of 3, then 2019 for 4, then 2020 for 2, which moves row 2 from first place to
    // last.
    Escolhe(w->DBGrid44, 2);
    // The column is looked up by field name, so the test does not depend on the column order of
    // the grid. If the field is absent, the index stays -1 and the assertion after the loop stops
    // the test before the click.
    int coluna = -1;
    for (int c = 0; c < w->DBGrid44->ColumnCount(); ++c)
        if (w->DBGrid44->Column(c).FieldName() == "DATA_INICIO") coluna = c;
    ASSERT_GE(coluna, 0);
    w->DBGrid44TitleClick(coluna);
    EXPECT_EQ(Codigos(w->DBGrid44), (QStringList{"3", "4", "2"}));
    // Codigos has just walked the list, but it put the cursor back by record number, so this still
    // reads the row that was current after the sort.
    EXPECT_EQ(std::as_const(*w->DBGrid44->DataSet()).FieldByName("CODIGO").AsString(), "2");
    // Vigency 4 served the sort alone; it goes, and the list is read again, so the rest of the
    // test works on the fixture's two vigencies.
    Sql("DELETE FROM AA0140MVA_VIGENCIA WHERE CODIGO = 4");
    w->MostraVigenciasMva(QString());

    // Vigency 3 has both dates empty.
    Escolhe(w->DBGrid44, 3);
    w->DBGrid44DblClick();
    // Null dates turn into empty texts, which leaves the fixed words and their spaces: two spaces
    // after "de" and three after "a". The text must match to the space.
    EXPECT_EQ(w->LinhaVigencia[0]->text(), " vigencia de  a   /  SEM DATAS");
    EXPECT_EQ(Codigos(w->DBGrid21), QStringList{});
    // A double-click with no current row must throw instead of opening a subgroup page for no
    // group. TextoDaExcecao hands back the text of what was thrown.
    EXPECT_EQ(TextoDaExcecao([&] { w->DBGrid21DblClick(); }), "nenhum registro selecionado");
    w->BitBtn15Click();
    EXPECT_EQ(Folha(), "TabSheet5_1");
    EXPECT_EQ(w->DBGrid21->dataSource(), nullptr);

    AteItens();
    EXPECT_EQ(Folha(), "TabSheet5_4");
    // The same vigency line stands on several pages, each with its own label, so the loops check
    // that going down filled them all and not just the page now open.
    for (QLabel* l : w->LinhaVigencia) EXPECT_EQ(l->text(), " vigencia de 01/01/2020 a 31/12/2020  /  TABELA 2020");
    for (QLabel* l : w->LinhaGrupo) EXPECT_EQ(l->text(), "AUTOPECAS");
    for (QLabel* l : w->LinhaSubGrupo) EXPECT_EQ(l->text(), "FREIOS");
    EXPECT_EQ(w->LinhaAnexoSubGr->text(), "XIV");
    // The annex references add up level by level: the group's "XIV" on the subgroup page, "XIV  -
    // 14.1" here, and the item's "14.1.3" joined to them on the subitem page.
    EXPECT_EQ(w->LinhaAnexoItens->text(), "XIV  -  14.1");
    EXPECT_EQ(Codigos(w->DBGrid23), QStringList{"14"});

    Escolhe(w->DBGrid23, 14);
    w->DBGrid23DblClick();
    EXPECT_EQ(Folha(), "TabSheet5_5");
    EXPECT_EQ(w->Label407->text(), "XIV  -  14.1  -  14.1.3");
    EXPECT_EQ(w->Label35->text(), "PASTILHAS");
    EXPECT_EQ(Codigos(w->DBGrid24), QStringList{"20"});

    // "Exibe MVA_2" shows the subitem's MVA with its path, "Exibe MVA" the
    // item's.
    dialogs.clear();
    w->Button62Click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    for (const char* t : {"COM 12%", "PASTILHAS", "FREIOS", "AUTOPECAS", "TABELA 2020"})
        EXPECT_TRUE(dialogs.messages()[0].contains(U(t))) << t << ": " << dialogs.messages()[0].toStdString();
    dialogs.clear();
    // The item's own text must stop at the item: the check below that "COM 12%" is missing tells
    // this command from the one before it, which also names the subitem.
    w->Button61Click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains("PASTILHAS")) << dialogs.messages()[0].toStdString();
    EXPECT_FALSE(dialogs.messages()[0].contains("COM 12%"));

    // Retornar goes up a level at a time, giving each list back.
    w->BitBtn18Click();
    EXPECT_EQ(Folha(), "TabSheet5_4");
    EXPECT_EQ(w->DBGrid24->dataSource(), nullptr);
    w->BitBtn17Click();
    EXPECT_EQ(Folha(), "TabSheet5_3");
    w->BitBtn16Click();
    EXPECT_EQ(Folha(), "TabSheet5_2");

}

// Item 15 has an NCM row, 16 a CEST row, 17 a protocol link, and item 14 a subitem and a protocol
// link. That lets the test tell children that hold a row back from protocol links, which are
// deleted together with their item.
TEST_F(MvaTree, NewRowsTakeTheCurrentParentAndParentsWithChildrenStay) {
    const QString recusa = U("registro não pode ser excluido por motivo 1");
    Sql("INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 15, '6813')");
    Sql("INSERT INTO AA0146MVA_IT_CEST (CODIGO, CODITEM, CEST) VALUES (1, 16, '0100100')");
    Sql("INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (15, 9, 'COM NCM')");
    Sql("INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (16, 9, 'COM CEST')");
    Sql("INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (17, 9, 'COM PROTOCOLO')");
    Sql("INSERT INTO AA0147MVA_IT_PROTOC (CODIGO, CODITEM, CODACORDO) VALUES (1, 17, 40)");
    Sql("INSERT INTO AA0147MVA_IT_PROTOC (CODIGO, CODITEM, CODACORDO) VALUES (2, 14, 41)");

    // A new group gets the current vigency, with no question.
    w->MostraVigenciasMva(QString());
    Escolhe(w->DBGrid44, 2);
    w->DBGrid44DblClick();
    w->Button45Click();
    // The panel of a new group opens with the code of the vigency being shown, so the user need
    // not type the parent.
    EXPECT_EQ(w->PaginaMvaGr->Edit("CODVIGENCIA")->text(), "2");
    // The apostrophe shows that a quote in the typed text is stored as it is and does not break
    // the statement.
    w->PaginaMvaGr->Edit("DESCRICAO")->setText("D'AGUA");
    w->BitBtn19Click();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    // Code 101 is the first key after the generator's 100. A failed save would leave no row here,
    // and Valor would not give the expected text.
    EXPECT_EQ(Valor("SELECT CODVIGENCIA || '|' || DESCRICAO X FROM AA0141MVA_GR WHERE CODIGO = 101", "X"), "2|D'AGUA");
    EXPECT_EQ(Codigos(w->DBGrid21), (QStringList{"5", "101"}));

    // Each level with a child stays, at the button and at the save.
    struct Caso {
        const char* nome;
        ui::DBGrid* grade;
        int codigo;
        // Each level has its own delete button, so the case carries the click as a function; the
        // rest of the check is the same for them all.
        std::function<void()> exclui;
    };
    w->MostraVigenciasMva(QString());
    Escolhe(w->DBGrid44, 2);
    dialogs.clear();
    w->Button80Click();
    EXPECT_EQ(dialogs.messages(), QStringList{recusa});
    // The refusal comes at the button, so the panel must not have opened. isVisibleTo asks whether
    // the panel would show if its page did, which works here although this test never shows the
    // window; isVisible would be false in either case.
    EXPECT_FALSE(w->PaginaMvaVigencia->Painel->isVisibleTo(w->PaginaMvaVigencia));
    AteItens();
    // The cases need the group, subgroup and item lists open together, so the array is built after
    // the walk down to the items.
    const Caso casos[] = {
        {"group with a subgroup", w->DBGrid21, 5, [&] { w->Button47Click(); }},
        {"subgroup with an item", w->DBGrid22, 9, [&] { w->Button50Click(); }},
        {"item with a subitem", w->DBGrid23, 14, [&] { w->Button53Click(); }},
        {"item with an NCM", w->DBGrid23, 15, [&] { w->Button53Click(); }},
        {"item with a CEST", w->DBGrid23, 16, [&] { w->Button53Click(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The higher grids keep their lists while the item page is open, so a group or subgroup
        // can be made current and deleted from here without going back up.
        Escolhe(c.grade, c.codigo);
        dialogs.clear();
        c.exclui();
        EXPECT_EQ(dialogs.messages(), QStringList{recusa});
    }
    // A child added after Exclui opened the panel is seen by the save.
    Escolhe(w->DBGrid23, 17);
    // Item 17 has a protocol link and nothing else, which does not hold it back, so the panel
    // opens. The assertion matters: with the panel closed, the save below would prove nothing.
    w->Button53Click();
    ASSERT_TRUE(w->PaginaMvaItem->Painel->isVisibleTo(w->PaginaMvaItem));
    Sql("INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (21, 17, 'TARDE', 1)");
    dialogs.clear();
    // The save looks for children again instead of relying on the check made when the panel
    // opened, so a subitem stored in between still keeps the item.
    w->BitBtn23Click();
    EXPECT_EQ(dialogs.messages(), QStringList{recusa});
    EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA0143MVA_ITENS WHERE CODIGO = 17", "N"), "1");
    // With the late subitem gone, the same item can now be deleted, which shows that the refusal
    // came from the subitem and not from the protocol link.
    Sql("DELETE FROM AA0144MVA_SUBITENS WHERE CODIGO = 21");

    // An item with only a protocol link goes, and its link with it; the
    // other item's link stays.
    Escolhe(w->DBGrid23, 17);
    w->Button53Click();
    w->BitBtn23Click();
    EXPECT_EQ(Coluna("SELECT CODIGO FROM AA0143MVA_ITENS ORDER BY CODIGO", "CODIGO"), (QStringList{"14", "15", "16"}));
    // Of the two links, the one of item 17 went with its item; the remaining one belongs to item
    // 14. A deletion not limited to the item would empty this table.
    EXPECT_EQ(Coluna("SELECT CODITEM FROM AA0147MVA_IT_PROTOC", "CODITEM"), QStringList{"14"});
    EXPECT_EQ(Codigos(w->DBGrid23), (QStringList{"14", "15", "16"}));
}

// The parent code of a panel is tried as a code without a row, as text, as an empty field, as a
// change given up and as a valid move. The last part covers a parent that vanishes while the panel
// is open.
TEST_F(MvaTree, AParentCodeMustNameAnExistingRow) {
    w->MostraVigenciasMva(QString());
    Escolhe(w->DBGrid44, 2);
    w->DBGrid44DblClick();
    Escolhe(w->DBGrid21, 5);
    CadastroPagina* gr = w->PaginaMvaGr;

    struct Caso {
        const char* digitado;
        const char* falha;  // nullptr: written
    };
    const Caso casos[] = {
        {"99", "o código 99 do campo Código Vigencia não existe na tabela AA0140MVA_VIGENCIA"},
        {"x", "VALOR INVÁLIDO no campo Código Vigencia"},
        {"", "informe no campo Código Vigencia"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        // The panel is opened anew for each case and closed by the cancel button at the end, so
        // one case's wrong text cannot reach the next.
        w->Button46Click();
        gr->Edit("CODVIGENCIA")->setText(c.digitado);
        const QString falha = TextoDaExcecao([&] { w->BitBtn19Click(); });
        // The handler puts its own routine name before the cause, so the test checks the start and
        // the cause apart from each other.
        EXPECT_TRUE(falha.startsWith("ERRO ROTINA FrCadastrosApl2::BitBtn19: ")) << falha.toStdString();
        EXPECT_TRUE(falha.contains(U(c.falha))) << falha.toStdString();
        // After a refusal the panel stays open with what was typed, so the user can correct the
        // code instead of starting again.
        EXPECT_TRUE(gr->Painel->isVisibleTo(gr));
        EXPECT_EQ(Valor("SELECT CODVIGENCIA FROM AA0141MVA_GR WHERE CODIGO = 5", "CODVIGENCIA"), "2");
        w->BitBtn20Click();
    }
    // Desiste leaves the group where it was; vigency 3 moves it out of the list.
    w->Button46Click();
    gr->Edit("CODVIGENCIA")->setText("3");
    w->BitBtn20Click();
    EXPECT_EQ(Valor("SELECT CODVIGENCIA FROM AA0141MVA_GR WHERE CODIGO = 5", "CODVIGENCIA"), "2");
    w->Button46Click();
    gr->Edit("CODVIGENCIA")->setText("3");
    w->BitBtn19Click();
    EXPECT_EQ(Valor("SELECT CODVIGENCIA FROM AA0141MVA_GR WHERE CODIGO = 5", "CODVIGENCIA"), "3");
    // The list is still that of vigency 2, and group 5 was its sole group, so after the move it
    // must be empty.
    EXPECT_EQ(Codigos(w->DBGrid21), QStringList{});

    // An item's subgroup, preset from the list, must exist as well.
    Sql("UPDATE AA0141MVA_GR SET CODVIGENCIA = 2");
    // The group was put back by SQL, behind the open lists, so the walk down reads each level
    // again before the item panel is used.
    AteItens();
    w->Button51Click();
    EXPECT_EQ(w->PaginaMvaItem->Edit("CODSUBGRUPO")->text(), "9");
    // The subgroup comes from the list and its field is locked, so a wrong code cannot be typed.
    // It can still become wrong when the row is deleted meanwhile.
    EXPECT_FALSE(w->PaginaMvaItem->Edit("CODSUBGRUPO")->isEnabled());
    // Removes the parent after its code is already in the panel. The save must therefore look in
    // the table at that moment; the preset code alone proves nothing.
    Sql("DELETE FROM AA0142MVA_SUBGR WHERE CODIGO = 9");
    w->PaginaMvaItem->Edit("DESCRICAO")->setText("ORFAO");
    const QString falha = TextoDaExcecao([&] { w->BitBtn23Click(); });
    EXPECT_TRUE(falha.contains(U("o código 9 do campo Código subgrupo não existe na tabela AA0142MVA_SUBGR")))
        << falha.toStdString();
    // Item 14 is the one row left, so the orphan was not stored.
    EXPECT_EQ(Conta("AA0143MVA_ITENS"), 1);
}

// Moves a selection too large for one block of codes and checks it as one operation: a refusal, a
// failure midway and a No must each leave the 2,001 items of subgroup 9 in place, and a Yes must
// move the 2,000 selected ones together.
TEST_F(MvaTree, SelectedItemsMoveToAnotherSubgroupAllOrNone) {
    // 2,000 items of subgroup 9 besides item 14.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 3000) DO BEGIN "
        "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (:I, 9, 'LOTE'); I = I + 1; END END");
    AteItens();
    ui::DBGrid* g = w->DBGrid23;
    // Selecting works on the current row, so the helper walks the whole list and marks the rows
    // from code 1000 up, which leaves item 14 out. Marks of an earlier try are cleared first. It
    // has to be called again whenever the list has been read anew.
    const auto marcaLote = [&] {
        g->ClearSelectedRows();
        fb::Query* q = g->DataSet();
        for (q->First(); !q->Eof(); q->Next())
            if (std::as_const(*q).FieldByName("CODIGO").AsInteger() >= 1000) g->setCurrentRowSelected(true);
    };
    // Counts what is still in the old subgroup: 2,001 is the 2,000 inserted rows plus item 14, and
    // 1 means that item 14 alone stayed.
    const QString noNove = "SELECT COUNT(*) N FROM AA0143MVA_ITENS WHERE CODSUBGRUPO = 9";

    // Nothing typed, nothing selected, a subgroup that does not exist.
    dialogs.clear();
    w->Button224Click();
    w->Edit198->setText("11");
    g->ClearSelectedRows();
    // The code box is checked before the selection: the first click, with the box empty, asked for
    // the code, and this one, with a code but no marked row, asks for rows. The two messages are
    // compared in that order.
    w->Button224Click();
    EXPECT_EQ(dialogs.messages(), (QStringList{"indique o novo codigo de subgrupo",
                                               U("selecione uma ou mais linha abaixo para nele aplicar a alteração")}));
    marcaLote();
    w->Edit198->setText("999");
    EXPECT_EQ(TextoDaExcecao([&] { w->Button224Click(); }),
              U("o código 999 do campo Cod. Novo Subgrupo não existe na tabela AA0142MVA_SUBGR"));
    EXPECT_EQ(Valor(noNove, "N"), "2001");

    // A failure in the last block undoes the blocks before it.
    Sql("CREATE EXCEPTION E_TESTE_LOTE 'recusado pelo teste'");
    // The inserted codes run from 1000 to 2999, so the trigger refuses just the highest one. The
    // earlier blocks have then already been updated, and the count that follows is 2,001 again
    // only if they were rolled back.
    Sql("CREATE TRIGGER T_TESTE_LOTE FOR AA0143MVA_ITENS BEFORE UPDATE AS BEGIN "
        "IF (NEW.CODIGO = 2999) THEN EXCEPTION E_TESTE_LOTE; END");
    w->Edit198->setText("11");
    marcaLote();
    dialogs.clear();
    dialogs.answerYes();
    EXPECT_TRUE(TextoDaExcecao([&] { w->Button224Click(); }).contains("recusado pelo teste"));
    EXPECT_EQ(Valor(noNove, "N"), "2001");
    // The trigger has to go before the later tries, which must be free to move row 2999.
    Sql("DROP TRIGGER T_TESTE_LOTE");

    // Answered No: nothing moves, the list is read again and "concluído" said.
    marcaLote();
    dialogs.clear();
    dialogs.answerNo();
    w->Button224Click();
    EXPECT_EQ(dialogs.messages(), QStringList{U("concluído")});
    // One question covers the whole move, however many blocks it is split into; the text shows the
    // statement, and the test compares its start because the list of codes is long.
    ASSERT_EQ(dialogs.questions().size(), 1);
    EXPECT_TRUE(dialogs.questions()[0].startsWith("UPDATE AA0143MVA_ITENS\nSET CODSUBGRUPO = 11\nWHERE CODIGO IN ( 1000, 1001,"));
    EXPECT_EQ(Valor(noNove, "N"), "2001");

    // Yes: the 2,000 move in one run; item 14 stays.
    marcaLote();
    dialogs.answerYes();
    w->Button224Click();
    EXPECT_EQ(Valor(noNove, "N"), "1");
    EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA0143MVA_ITENS WHERE CODSUBGRUPO = 11", "N"), "2000");
    EXPECT_EQ(Codigos(g), QStringList{"14"});
}

// Amounts are typed in the Brazilian way, with a decimal comma and dots between thousands. So
// "40,5" is 40.5 and "1.234,5" is 1234.5, while "40.5" is refused rather than read as 405 or 40.5,
// and an empty margin is refused too.
TEST_F(MvaTree, TheMarginTakesTheStrictAmountCheck) {
    AteItens();
    Escolhe(w->DBGrid23, 14);
    w->DBGrid23DblClick();
    CadastroPagina* sub = w->PaginaMvaSubItem;
    struct Caso {
        const char* digitado;
        const char* gravado;  // nullptr: refused
    };
    const Caso casos[] = {{"40,5", "40.5"}, {"1.234,5", "1234.5"}, {"40.5", nullptr}, {"", nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        // Leaves subitem 20 as the sole row, so that the later query, which leaves out code 20,
        // can find nothing but the row of this case.
        Sql("DELETE FROM AA0144MVA_SUBITENS WHERE CODIGO <> 20");
        w->Button54Click();
        EXPECT_EQ(sub->Edit("CODITEM")->text(), "14");
        sub->Edit("DESCRICAO")->setText("O'BRIEN");
        sub->Edit("MVA")->setText(c.digitado);
        const QString falha = TextoDaExcecao([&] { w->BitBtn25Click(); });
        const QString gravado =
            Valor("SELECT CAST(MVA AS NUMERIC(9,2)) || '|' || DESCRICAO X FROM AA0144MVA_SUBITENS WHERE CODIGO <> 20",
                  "X");
        if (c.gravado) {
            // TextoDaExcecao gives this text when nothing was thrown, so the comparison is the
            // check that the save went through.
            EXPECT_EQ(falha, "<nada lançado>");
            // The database casts the margin to two decimals, so the expected number is formatted
            // alike: "40.5" becomes "40.50|O'BRIEN". The apostrophe again checks that quotes
            // survive.
            EXPECT_EQ(gravado, QString::number(QString(c.gravado).toDouble(), 'f', 2) + "|O'BRIEN");
        } else {
            EXPECT_TRUE(falha.startsWith("ERRO ROTINA FrCadastrosApl2::BitBtn25: ")) << falha.toStdString();
            EXPECT_EQ(gravado, "");
            // The refused save leaves the panel open, so it is cancelled before the next case
            // opens it for a new row.
            w->BitBtn26Click();
        }
    }
}

// SelecionaMva runs the register as a picker: it opens the window modally and gives back the
// chosen subitem with its item, subgroup, group and vigency. The first run chooses subitem 20, the
// second leaves without a choice.
TEST_F(MvaTree, ThePickerReturnsTheFiveLevelsOfTheChosenSubitem) {
    w->Edit194->setText("4");
    // Runs inside SelecionaMva, once the window is on its first page. The text put into the box
    // beforehand must be gone by then, which shows that the picker starts from a cleared page.
    roteiro = [&] {
        EXPECT_TRUE(w->Edit194->text().isEmpty());
        EXPECT_EQ(Folha(), "TabSheet5_1");
        AteItens();
        Escolhe(w->DBGrid23, 14);
        w->DBGrid23DblClick();
        Escolhe(w->DBGrid24, 20);
        w->DBGrid24DblClick();
        // The replaced modal call returns this field, so the script has to report the choice
        // itself after the double-click.
        resultado = 1;
    };
    const TInfMva mva = w->SelecionaMva();
    EXPECT_TRUE(mva.Ok());
    EXPECT_EQ(mva.CodMva, "20");
    EXPECT_EQ(mva.Vigencia.CODIGO, 2);
    EXPECT_EQ(mva.Vigencia.DESCRICAO, "TABELA 2020");
    EXPECT_EQ(mva.Grupo.CODIGO, "5");
    EXPECT_EQ(mva.Grupo.CODVIGENCIA, "2");
    EXPECT_EQ(mva.SubGrupo.CODIGO, "9");
    EXPECT_EQ(mva.SubGrupo.DESCRICAO, "FREIOS");
    EXPECT_EQ(mva.Item2.CODIGO, "14");
    EXPECT_EQ(mva.Item2.CODSUBGRUPO, "9");
    EXPECT_EQ(mva.Item.NCM_ANEXO1, "6813");
    EXPECT_EQ(mva.SubItem.CODIGO, 20);
    EXPECT_EQ(mva.SubItem.CODITEM, 14);
    EXPECT_DOUBLE_EQ(mva.SubItem.MVA, 71.78);
    // Once the picker is done, the window holds no open list, though the script left it on the
    // subitem page.
    EXPECT_EQ(w->DBGrid24->dataSource(), nullptr);

    // An empty subitem list chooses nothing; Esc gives the cleared record.
    Sql("DELETE FROM AA0144MVA_SUBITENS");
    // The second run follows a successful one, so it also shows that the earlier choice does not
    // linger: a double-click on the empty list chooses nothing, and the record stays not Ok.
    roteiro = [&] {
        AteItens();
        Escolhe(w->DBGrid23, 14);
        w->DBGrid23DblClick();
        w->DBGrid24DblClick();
        EXPECT_FALSE(w->MvaSelecionado.Ok());
        // Esc arrives as character 27. The result stays at 2, and the record given back has empty
        // codes.
        w->FormKeyPress(QChar(27));
    };
    const TInfMva nada = w->SelecionaMva();
    EXPECT_FALSE(nada.Ok());
    EXPECT_TRUE(nada.CodMva.isEmpty());
    EXPECT_TRUE(nada.Item2.CODIGO.isEmpty());
}

// The import takes the description and the annex reference from the file, and ignores its code and
// subgroup: the rows get new keys and go into the subgroup now open. The second half feeds it
// files that are cut, quoted, short or broken by a NUL.
TEST_F(MvaTree, ItemsAreImportedFromTheExportedCsvIntoTheCurrentSubgroup) {
    const QString arquivo = Escreve("ExportaEXCEL/EXPORTA_ITENS_MVA.CSV",
                                    "CODIGO;CODSUBGRUPO;DESCRICAO;ITEM_ANEXO1;NCM_ANEXO1\r\n"
                                    "7;3;DISCOS;14.1.4;8708\r\n"
                                    "8;3;O'RING;14.1.5;4016\r\n"
                                    "9;3;TAMBOR;\r\n");
    AteItens();
    Escolhe(w->DBGrid22, 9);
    dialogs.clear();
    // The answers are queued before the click, in the order the command asks for them: the file
    // first, then the question.
    dialogs.answerOpenFile(arquivo).answerYes();
    w->Button209Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"importa dados de " + arquivo + "?"});
    EXPECT_EQ(dialogs.messages(), QStringList{U("Operação concluída. Importado 3 registros")});
    // The file names subgroup 3 and codes 7 to 9, but the rows land in subgroup 9 with codes 101
    // to 103. The fifth column is not stored, so NCM_ANEXO1 stays null, and so does the empty
    // reference of TAMBOR. COALESCE is needed because joining a null with || would make the whole
    // text null.
    EXPECT_EQ(Coluna("SELECT CODSUBGRUPO || '|' || DESCRICAO || '|' || COALESCE(ITEM_ANEXO1, 'NULL') || '|' || "
                     "COALESCE(NCM_ANEXO1, 'NULL') X FROM AA0143MVA_ITENS WHERE CODIGO > 100 ORDER BY CODIGO",
                     "X"),
              (QStringList{"9|DISCOS|14.1.4|NULL", "9|O'RING|14.1.5|NULL", "9|TAMBOR|NULL|NULL"}));
    EXPECT_EQ(Codigos(w->DBGrid23), (QStringList{"14", "101", "102", "103"}));

    // "Adicionar item SUB-GRUPO" copies the subgroup with the mark "xx".
    w->Button152Click();
    // Code 104 follows the three imported rows, and the item takes its description and annex
    // reference from subgroup 9.
    EXPECT_EQ(Valor("SELECT CODSUBGRUPO || '|' || DESCRICAO || '|' || ITEM_ANEXO1 || '|' || NCM_ANEXO1 X "
                    "FROM AA0143MVA_ITENS WHERE CODIGO = 104",
                    "X"),
              "9|FREIOS|14.1|xx");

    // "Atribui" gives the typed annex reference to the current subgroup.
    w->BitBtn17Click();
    // Subgroup 11 is made current on purpose: the reference has to go to the row under the cursor,
    // not to subgroup 9, through which the item list was opened.
    Escolhe(w->DBGrid22, 11);
    w->Edit104->setText("14.9");
    w->Button156Click();
    EXPECT_EQ(Valor("SELECT ITEM_ANEXO1 FROM AA0142MVA_SUBGR WHERE CODIGO = 11", "ITEM_ANEXO1"), "14.9");
    // The box keeps its text after the write, so the same reference can be given to another
    // subgroup.
    EXPECT_EQ(w->Edit104->text(), "14.9");

    // A last line without its end closed by a text is stored and named, one
    // short of its last field left out and named; a NUL, in a row or in the
    // header, refuses the file before the question.
    const struct {
        const char* nome;
        // A QByteArray, because it can carry a NUL, where a plain C string would end. The position
        // in the refusal counts bytes from 1: in "1;3;DIS" seven bytes come before the NUL, so it
        // is at 8, and in the header "CODI" puts it at 5.
        QByteArray conteudo;
        QStringList mensagens;
        // The exact text thrown, in which %1 is replaced by the path of the file, or the text for
        // nothing thrown when the file is read.
        const char* erro;
    } arquivos[] = {
        {"the last line without its end", "CODIGO;CODSUBGRUPO;DESCRICAO\r\n1;3;DISCO;14.1",
         {U("Operação concluída. Importado 1 registros\n"
            "linha 2: última linha sem fim de linha: o arquivo pode estar cortado")},
         "<nada lançado>"},
        {"the last line short of its last field", "CODIGO;CODSUBGRUPO;DESCRICAO\r\n1;3;CORTADO",
         {U("Operação concluída. Importado 0 registros\n"
            "linha 2: 3 campo(s) de 4: a linha pode estar incompleta\n"
            "linha 2: última linha sem fim de linha: o arquivo pode estar cortado; a linha ficou de fora, as "
            "anteriores foram lidas")},
         "<nada lançado>"},
        {"a NUL", QByteArray("CODIGO;CODSUBGRUPO;DESCRICAO\r\n1;3;DIS#CO\r\n").replace('#', '\0'), {},
         "arquivo %1 recusado, nada foi gravado:\nlinha 2: byte NUL na posição 8"},
        // A ";" between quotes is the description's; a line without its
        // description refuses the file.
        {"a separator quoted", "CODIGO;CODSUBGRUPO;DESCRICAO\r\n1;3;\"DISCO; TAMBOR\";14.1\r\n",
         {U("Operação concluída. Importado 1 registros")}, "<nada lançado>"},
        {"a line short of its description", "CODIGO;CODSUBGRUPO;DESCRICAO\r\n1;3;DISCO\r\n2;3\r\n", {},
         "arquivo %1 recusado, nada foi gravado:\nlinha 3: 2 campo(s), o leiaute pede de 3 a 4"},
        // The header is never stored, but a NUL in it is still a broken file.
        {"a NUL in the header", QByteArray("CODI#GO;CODSUBGRUPO;DESCRICAO\r\n1;3;DISCO\r\n").replace('#', '\0'), {},
         "arquivo %1 recusado, nada foi gravado:\nlinha 1: byte NUL na posição 5"},
    };
    for (const auto& a : arquivos) {
        SCOPED_TRACE(a.nome);
        const QString outro = Escreve("ExportaEXCEL/outro.CSV", a.conteudo);
        // Files refused at the NUL or field check throw before the question is reached, so their
        // queued Yes is left over. Clearing at the start of each case keeps it from answering the
        // next one.
        dialogs.clear();
        dialogs.answerOpenFile(outro).answerYes();
        EXPECT_EQ(TextoDaExcecao([&] { w->Button209Click(); }), U(a.erro).replace("%1", outro));
        EXPECT_EQ(dialogs.messages(), a.mensagens);
    }
    // Of the six files just two add a row: the first, with its line end missing, and the one with
    // the quoted separator, whose ";" stays inside the description. The line of three fields
    // without an end is left out, because its fourth field may have been lost.
    EXPECT_EQ(Coluna("SELECT DESCRICAO X FROM AA0143MVA_ITENS WHERE CODIGO > 104 ORDER BY CODIGO", "X"),
              (QStringList{"DISCO", "DISCO; TAMBOR"}));
}

// Group 6, subgroup 12 and item 18 hang under vigency 3, outside the open path. The selection page
// must offer them as well, since its purpose is to move a row to a parent elsewhere in the tree.
TEST_F(MvaTree, TheSelectionPageWritesTheChosenParentIntoThePanelField) {
    Sql("INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (6, 3, 'OUTRA VIGENCIA')");
    Sql("INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (12, 6, 'DE OUTRO GRUPO')");
    Sql("INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (18, 12, 'DE OUTRO SUBGRUPO')");
    AteItens();
    Escolhe(w->DBGrid23, 14);
    w->DBGrid23DblClick();
    Escolhe(w->DBGrid24, 20);

    struct Caso {
        const char* nome;
        // The page whose panel is being altered; the chosen code goes into its field named by
        // campo.
        CadastroPagina* pagina;
        std::function<void()> altera;  // "< Altera" of the panel
        const char* titulo;
        QStringList linhas;  // every row of the parent table
        int escolhido;
        const char* campo;
        // The sheet the selection page must return to, both by its return button and after a
        // choice.
        QWidget* volta;
    };
    const Caso casos[] = {
        {"subitem's item", w->PaginaMvaSubItem, [&] { w->Button206Click(); },
         "seleciona ITEM para alterar codigo do ítem de SubItem", {"14", "18"}, 18, "CODITEM", w->TabSheet5_5},
        {"item's subgroup", w->PaginaMvaItem, [&] { w->Button205Click(); },
         "seleciona SUBGRUPO para alterar codigo do subgrupo de Item", {"9", "11", "12"}, 12, "CODSUBGRUPO",
         w->TabSheet5_4},
        {"subgroup's group", w->PaginaMvaSubGr, [&] { w->Button204Click(); },
         "seleciona GRUPO para atribuir a grupo de SubGrupo", {"5", "6"}, 6, "CODGRUPO", w->TabSheet5_3},
        {"group's vigency", w->PaginaMvaGr, [&] { w->Button211Click(); },
         "seleciona VIGÊNCIA para atribuir a vigência de Grupo", {"2", "3"}, 3, "CODVIGENCIA", w->TabSheet5_2},
    };
    // The cases stand in the order of the window's modes, 1 for the subitem's item up to 4 for the
    // group's vigency, so the counter gives the value expected in VoltaSelecionaMudaGrupo. A case
    // added or moved has to respect this.
    int modo = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++modo;
        // Operation 2 is the alteration, as the check of Op at the end of the case confirms. It
        // opens the panel with the current row's data, which the choice of a parent must not
        // disturb.
        c.pagina->Operacao(2);
        const QString descricao = c.pagina->Edit("DESCRICAO")->text();
        const QString antes = c.pagina->Edit(c.campo)->text();
        dialogs.clear();
        c.altera();
        EXPECT_EQ(Folha(), "TabSheet5_14");
        EXPECT_EQ(w->LabelSelecionaMudaGrupo->text(), U(c.titulo));
        EXPECT_EQ(w->VoltaSelecionaMudaGrupo, modo);
        QStringList linhas = Codigos(w->DBGrid14);
        // The row order of the list is not under test, so the codes are sorted here, as numbers:
        // sorted as text, "11" and "12" would come before "9".
        std::sort(linhas.begin(), linhas.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        EXPECT_EQ(linhas, c.linhas);
        // Retornar leaves the field; a double-click writes the code.
        w->BitBtn42Click();
        EXPECT_EQ(w->PageControlTab5->ActivePage(), c.volta);
        EXPECT_EQ(c.pagina->Edit(c.campo)->text(), antes);
        c.altera();
        Escolhe(w->DBGrid14, c.escolhido);
        w->DBGrid14DblClick();
        EXPECT_TRUE(dialogs.messages().isEmpty());
        EXPECT_EQ(w->CodigoSelecionadoMudaGrupo, c.escolhido);
        EXPECT_EQ(w->DBGrid14->dataSource(), nullptr);
        EXPECT_EQ(w->PageControlTab5->ActivePage(), c.volta);
        // The choice only fills the field. The description stays, the panel stays open in its
        // alteration, and nothing is stored until the save.
        EXPECT_EQ(c.pagina->Edit(c.campo)->text(), QString::number(c.escolhido));
        EXPECT_EQ(c.pagina->Edit("DESCRICAO")->text(), descricao);
        EXPECT_EQ(c.pagina->Op, 2);
        EXPECT_TRUE(c.pagina->Painel->isVisibleTo(c.pagina));
    }
    // Desiste on the group panel leaves the group where it was; Salva on the
    // subgroup panel moves subgroup 9 to group 6.
    w->BitBtn20Click();
    EXPECT_EQ(Valor("SELECT CODVIGENCIA FROM AA0141MVA_GR WHERE CODIGO = 5", "CODVIGENCIA"), "2");
    w->BitBtn21Click();
    // The save writes the parent picked earlier: subgroup 9 now belongs to group 6 and so leaves
    // the list of group 5, where subgroup 11 remains.
    EXPECT_EQ(Valor("SELECT CODGRUPO FROM AA0142MVA_SUBGR WHERE CODIGO = 9", "CODGRUPO"), "6");
    EXPECT_EQ(Codigos(w->DBGrid22), QStringList{"11"});
}

// Subgroup 13 is never marked and has to stay in group 5 throughout; group 6 is the destination.
// The steps go from refusals to a No, a Yes and a plain return.
TEST_F(MvaTree, TheBulkPageMovesTheSelectedSubgroupsToAnExistingGroup) {
    Sql("INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (6, 2, 'DESTINO')");
    Sql("INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (13, 5, 'FICA')");
    w->MostraVigenciasMva(QString());
    Escolhe(w->DBGrid44, 2);
    w->DBGrid44DblClick();
    Escolhe(w->DBGrid21, 5);
    w->DBGrid21DblClick();
    w->Button153Click();
    EXPECT_EQ(Folha(), "TabSheet5_21");
    ui::DBGrid* g = w->DBGridMudaGrupo;
    EXPECT_EQ(Codigos(g), (QStringList{"9", "11", "13"}));
    // Clears old marks, then finds each code and marks its row, since marking works on the current
    // row.
    const auto marca = [&](std::initializer_list<int> codigos) {
        g->ClearSelectedRows();
        for (int c : codigos) {
            Escolhe(g, c);
            g->setCurrentRowSelected(true);
        }
    };
    // Gives each subgroup with its group, such as "9:5", so a single comparison shows which rows
    // moved and which stayed.
    const QString grupos = "SELECT CODIGO || ':' || CODGRUPO X FROM AA0142MVA_SUBGR ORDER BY CODIGO";
    const QStringList antes{"9:5", "11:5", "13:5"};

    dialogs.clear();
    // With neither mark nor code, this page asks for rows first; once two rows are marked, it asks
    // for the group code. The item page checks in the opposite order.
    w->Button155Click();
    marca({9, 11});
    w->Button155Click();
    EXPECT_EQ(dialogs.messages(),
              (QStringList{U("selecione uma ou mais linha abaixo para nele aplicar a alteração"),
                           "informe acima um codigo de grupo para substituir o grupo atual"}));
    for (const char* digitado : {"999", "x"}) {
        SCOPED_TRACE(digitado);
        w->EditNovoGrupo->setText(digitado);
        marca({9, 11});
        // A code without a row and a text that is no number must both be stopped by an exception.
        // Which text they give is left open here; what counts is that no subgroup moved.
        EXPECT_NE(TextoDaExcecao([&] { w->Button155Click(); }), "<nada lançado>");
        EXPECT_EQ(Coluna(grupos, "X"), antes);
    }
    w->EditNovoGrupo->setText("6");
    marca({9, 11});
    dialogs.clear();
    dialogs.answerNo();
    w->Button155Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"UPDATE AA0142MVA_SUBGR\nSET CODGRUPO = 6\nWHERE CODIGO IN ( 9, 11 )?"});
    // The closing word appears and the page goes back to the subgroups after a No as well, so the
    // message alone does not tell that rows were moved. The table is checked for that.
    EXPECT_EQ(dialogs.messages(), QStringList{U("concluído")});
    EXPECT_EQ(Folha(), "TabSheet5_3");
    EXPECT_EQ(Coluna(grupos, "X"), antes);

    w->Button153Click();
    // The page was left and opened again, so the rows have to be marked anew before the second
    // try; the group code is still in its box.
    marca({9, 11});
    dialogs.answerYes();
    w->Button155Click();
    EXPECT_EQ(Coluna(grupos, "X"), (QStringList{"9:6", "11:6", "13:5"}));
    EXPECT_EQ(Codigos(w->DBGrid22), QStringList{"13"});

    w->Button153Click();
    w->BitBtn64Click();
    EXPECT_EQ(Folha(), "TabSheet5_3");
    EXPECT_EQ(g->dataSource(), nullptr);
}

// Item 14 has a link to agreement 40 and one to agreement 77, which does not exist, and a third
// link belongs to item 99. The page must list the two links of item 14, let the broken one be
// opened and deleted, and refuse to make a new one like it.
TEST_F(MvaTree, AnItemsProtocolsNameExistingAgreements) {
    Sql("INSERT INTO AA0148MVA_ACORDOS (CODIGO, PROTOC_NUM, PROTOC_VIG_INI) VALUES (40, 'PROTOCOLO ICMS 41/08', "
        "'2008-04-04')");
    Sql("INSERT INTO AA0148MVA_ACORDOS (CODIGO, PROTOC_NUM, PROTOC_VIG_INI) VALUES (41, 'PROTOCOLO ICMS 97/10', "
        "'2010-07-09')");
    Sql("INSERT INTO AA0147MVA_IT_PROTOC (CODIGO, CODITEM, CODACORDO) VALUES (1, 14, 40)");
    Sql("INSERT INTO AA0147MVA_IT_PROTOC (CODIGO, CODITEM, CODACORDO) VALUES (2, 14, 77)");
    Sql("INSERT INTO AA0147MVA_IT_PROTOC (CODIGO, CODITEM, CODACORDO) VALUES (3, 99, 40)");
    AteItens();
    Escolhe(w->DBGrid23, 14);
    w->Button65Click();
    EXPECT_EQ(Folha(), "TabSheet5_16");
    EXPECT_EQ(w->VoltaProtocItem, 1);
    EXPECT_EQ(Codigos(w->DBGrid16), (QStringList{"1", "2"}));
    CadastroPagina* p = w->PaginaItemProtoc;

    // A new row takes the item; an agreement that does not exist is refused.
    w->Button71Click();
    EXPECT_EQ(p->Edit("CODITEM")->text(), "14");
    // The item comes from the list the page was opened from, and its field is locked so that the
    // link cannot be given to another item here.
    EXPECT_FALSE(p->Edit("CODITEM")->isEnabled());
    p->Edit("CODACORDO")->setText("99");
    const QString falha = TextoDaExcecao([&] { w->BitBtn48Click(); });
    EXPECT_EQ(falha, U("ERRO ROTINA FrCadastrosApl2::BitBtn48: o código 99 do campo CÓDIGO ACORDO INTERESTADUAL: não "
                       "existe na tabela AA0148MVA_ACORDOS"));
    EXPECT_TRUE(p->Painel->isVisibleTo(p));
    // The refused save left the panel open, so correcting the one field and saving again is
    // enough. Unlike the vigency NCM register, this page saves without asking.
    p->Edit("CODACORDO")->setText("41");
    dialogs.clear();
    w->BitBtn48Click();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Valor("SELECT CODITEM || '|' || CODACORDO X FROM AA0147MVA_IT_PROTOC WHERE CODIGO = 101", "X"), "14|41");
    EXPECT_EQ(Codigos(w->DBGrid16), (QStringList{"1", "2", "101"}));

    // The agreement's text beside its code; a row naming a deleted agreement
    // opens and goes.
    Escolhe(w->DBGrid16, 1);
    w->Button74Click();
    // The label joins the agreement's code, number and dates. The agreement has no signing date,
    // and the empty text in its place leaves two spaces before the start date.
    EXPECT_EQ(w->LabelAcordoProtoc->text(), "40 PROTOCOLO ICMS 41/08  04/04/2008");
    w->BitBtn49Click();
    Escolhe(w->DBGrid16, 2);
    w->Button73Click();
    EXPECT_EQ(w->LabelAcordoProtoc->text(), U("Acordo não localizado"));
    // The deletion works although the agreement named by the row is gone; the existence check of a
    // new link must not apply here, or a broken link could not be removed. The link of item 99
    // stays.
    w->BitBtn48Click();
    EXPECT_EQ(Coluna("SELECT CODIGO FROM AA0147MVA_IT_PROTOC ORDER BY CODIGO", "CODIGO"),
              (QStringList{"1", "3", "101"}));

    w->BitBtn44Click();
    EXPECT_EQ(Folha(), "TabSheet5_4");
    EXPECT_EQ(w->DBGrid16->dataSource(), nullptr);
}

// ------------------------------------------------- interstate agreements

class Acordos : public MvaTree {
protected:
    // Adds the data of the agreement register to the tree: four UFs, agreements 40 and 41 with one
    // signatory each, and a link from item 14 to agreement 41, which therefore may not be deleted.
    void SetUp() override {
        MvaTree::SetUp();
        // Whatever UFs the table starts with are removed, so the expected lists hold exactly the
        // four inserted below.
        Sql("DELETE FROM AA019_CAD_UFSAPL");
        for (const char* uf : {"SP", "MG", "RJ", "BA"})
            Sql(QString("INSERT INTO AA019_CAD_UFSAPL (SIGLA, NOME) VALUES ('") + uf + "', 'UF " + uf + "')");
        Sql("INSERT INTO AA0148MVA_ACORDOS (CODIGO, PROTOC_NUM, PROTOC_VIG_INI) VALUES (40, 'PROTOCOLO ICMS 41/08', "
            "'2008-04-04')");
        Sql("INSERT INTO AA0148MVA_ACORDOS (CODIGO, PROTOC_NUM, PROTOC_DATA, PROTOC_VIG_INI, PROTOC_VIG_FIM) VALUES "
            "(41, 'PROTOCOLO ICMS 97/10', '2010-07-01', '2010-07-09', '2015-12-31')");
        // Agreement 40 signed by SP, 41 by BA and named by a protocol row of
        // item 14.
        Sql("INSERT INTO AA0149MVA_ACORDOS_SIG (CODIGO, CODACORDO, SIGNAT) VALUES (1, 40, 'SP')");
        Sql("INSERT INTO AA0149MVA_ACORDOS_SIG (CODIGO, CODACORDO, SIGNAT) VALUES (2, 41, 'BA')");
        Sql("INSERT INTO AA0147MVA_IT_PROTOC (CODIGO, CODITEM, CODACORDO) VALUES (1, 14, 41)");
        // The hand-made rows use codes up to 41, so the next agreement and the next signatory both
        // get 101.
        for (const char* t : {"AA0148MVA_ACORDOS", "AA0149MVA_ACORDOS_SIG"})
            Sql(QString("SET GENERATOR GEN_") + t + " TO 100");
    }
    QString Pagina17() const { return w->PageControlTab5_17->ActivePage()->objectName(); }
    // Ordered by code, which is the order in which the signatories were added, so the tests can
    // see that new ones go to the end.
    QStringList Signatarios(int acordo) {
        return Coluna("SELECT SIGNAT FROM AA0149MVA_ACORDOS_SIG WHERE CODACORDO = " + QString::number(acordo) +
                          " ORDER BY CODIGO",
                      "SIGNAT");
    }
    // Reads one field of each row in the grid's order. Unlike Codigos it does not put the cursor
    // back, so the list is left at its end and a test has to locate its row before the next
    // command.
    QStringList Lidos(ui::DBGrid* g, const char* campo) {
        QStringList r;
        fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
        if (!q) return {"<sem lista>"};
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName(campo).AsString();
        return r;
    }
};

// Covers a new agreement with good and bad dates, the sort by a column, an alteration that empties
// a date, and the return to the page the register was opened from.
TEST_F(Acordos, TheRegisterWritesWithoutAQuestionAndReadsItsDatesStrictly) {
    w->MostraVigenciasMva(QString());
    w->Button88Click();
    EXPECT_EQ(Folha(), "TabSheet5_17");
    EXPECT_EQ(Pagina17(), "TabSheet5_17_1");
    EXPECT_EQ(w->VoltaAcordo, 1);
    EXPECT_EQ(Codigos(w->DBGrid17), (QStringList{"40", "41"}));
    CadastroPagina* p = w->PaginaAcordos;

    w->Button75Click();
    p->Edit("PROTOC_NUM")->setText("CONVENIO ICMS 142/18");
    p->Edit("PROTOC_DATA")->setText("14/12/2018");
    p->Edit("PROTOC_VIG_FIM")->setText("");
    // A date that is no day of the calendar, or not in day/month/year, is
    // named and nothing is written.
    for (const char* inicio : {"31/02/2019", "2019-01-01", "1/13/2019"}) {
        // The three texts are a day February does not have, a date written year first, and one
        // with 13 as its month. The message names the field and quotes the text, and the panel
        // stays open for the next try.
        p->Edit("PROTOC_VIG_INI")->setText(inicio);
        EXPECT_EQ(TextoDaExcecao([&] { w->BitBtn45Click(); }),
                  U("ERRO ROTINA FrCadastrosApl2::BitBtn45: DATA INVÁLIDA no campo DATA INICIO VIGÊNCIA: '") + inicio +
                      "'")
            << inicio;
    }
    EXPECT_EQ(Conta("AA0148MVA_ACORDOS"), 2);
    p->Edit("PROTOC_VIG_INI")->setText("01/01/2019");
    dialogs.clear();
    w->BitBtn45Click();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    // A date joined to text comes out as year-month-day, which shows that 14/12/2018 was read as
    // 14 December. The end date left empty is stored as null.
    EXPECT_EQ(Valor("SELECT PROTOC_NUM || '|' || PROTOC_DATA || '|' || PROTOC_VIG_INI || '|' || "
                    "COALESCE(PROTOC_VIG_FIM, 'NULL') X FROM AA0148MVA_ACORDOS WHERE CODIGO = 101",
                    "X"),
              "CONVENIO ICMS 142/18|2018-12-14|2019-01-01|NULL");
    EXPECT_EQ(Codigos(w->DBGrid17), (QStringList{"40", "41", "101"}));

    // A title click orders by its column; a save goes back to the codes.
    int coluna = -1;
    for (int c = 0; c < w->DBGrid17->ColumnCount(); ++c)
        if (w->DBGrid17->Column(c).FieldName() == "PROTOC_VIG_INI") coluna = c;
    ASSERT_GE(coluna, 0);
    // Until now start dates and codes gave the same order for 40 and 41. Moving agreement 40 to
    // 2012 separates them: by date the list is 41 (2010), 40 (2012), 101 (2019).
    Sql("UPDATE AA0148MVA_ACORDOS SET PROTOC_VIG_INI = '2012-01-01' WHERE CODIGO = 40");
    w->DBGrid17TitleClick(coluna);
    EXPECT_EQ(Codigos(w->DBGrid17), (QStringList{"41", "40", "101"}));
    Escolhe(w->DBGrid17, 41);
    w->Button76Click();
    EXPECT_EQ(p->Edit("PROTOC_VIG_FIM")->text(), "31/12/2015");
    // Emptying a date that had a value must write null, not keep the old 2015 date.
    p->Edit("PROTOC_VIG_FIM")->setText("");
    w->BitBtn45Click();
    EXPECT_EQ(Valor("SELECT COALESCE(PROTOC_VIG_FIM, 'NULL') X FROM AA0148MVA_ACORDOS WHERE CODIGO = 41", "X"), "NULL");
    EXPECT_EQ(Codigos(w->DBGrid17), (QStringList{"40", "41", "101"}));

    // Retornar by the mode: the vigencies, the protocols, an error otherwise.
    w->BitBtn47Click();
    EXPECT_EQ(Folha(), "TabSheet5_1");
    EXPECT_EQ(w->DBGrid17->dataSource(), nullptr);
    // Opens the register with a mode that no return page belongs to. The return button must then
    // fail with the variable's name and value rather than stay silent or go to a wrong page.
    w->MostraAcordosInter(7, QString());
    EXPECT_EQ(TextoDaExcecao([&] { w->BitBtn47Click(); }),
              U("ERRO void __fastcall TFrCadastrosApl2::BitBtn47Click( void ): valor da variável VoltaAcordo não "
                "previsto (7)"));
}

// Agreement 41 is named by a protocol link and stays; agreement 40 is free and goes, taking its
// signatories along. The signatories of 41 must not be touched by that.
TEST_F(Acordos, AnAgreementGoesWithItsSignatoriesUnlessAProtocolNamesIt) {
    w->MostraAcordosInter(1, QString());
    // Named by a protocol row: refused before the panel opens, and by the
    // save should the panel be open.
    Escolhe(w->DBGrid17, 41);
    dialogs.clear();
    w->Button77Click();
    EXPECT_EQ(dialogs.messages(), QStringList{U("registro não pode ser excluido por motivo 1")});
    EXPECT_FALSE(w->PaginaAcordos->Painel->isVisibleTo(w->PaginaAcordos));

    Escolhe(w->DBGrid17, 40);
    // No protocol link names agreement 40, so here the panel opens and the save deletes without a
    // question.
    w->Button77Click();
    dialogs.clear();
    w->BitBtn45Click();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Coluna("SELECT CODIGO FROM AA0148MVA_ACORDOS ORDER BY CODIGO", "CODIGO"), QStringList{"41"});
    EXPECT_EQ(Signatarios(40), QStringList{});
    EXPECT_EQ(Signatarios(41), QStringList{"BA"});
    EXPECT_EQ(Codigos(w->DBGrid17), QStringList{"41"});
}

// Signatories are added, altered and deleted one at a time by typing a UF. The rules are that the
// UF must be in the register and that it may sign an agreement once.
TEST_F(Acordos, SignatoriesAreRegisteredUfsThatSignOnce) {
    w->MostraAcordosInter(1, QString());
    Escolhe(w->DBGrid17, 41);
    w->DBGrid17DblClick();
    EXPECT_EQ(Pagina17(), "TabSheet5_17_2");
    EXPECT_EQ(w->CodigoAcordoSignat, "41");
    QStringList dados;
    for (QLabel* l : w->DadosAcordoSignat) dados << l->text();
    // The labels show code, number, signing date, start and end of agreement 41, with the dates in
    // day/month/year.
    EXPECT_EQ(dados, (QStringList{"41", "PROTOCOLO ICMS 97/10", "01/07/2010", "09/07/2010", "31/12/2015"}));
    EXPECT_EQ(Lidos(w->DBGrid18, "SIGNAT"), QStringList{"BA"});
    EXPECT_EQ(w->EditSignat->maxLength(), 2);

    // A code that is no UF of the register, or one that already signs.
    struct Caso {
        const char* digitado;
        const char* recusa;
    } recusados[] = {
        {"XX", "a UF 'XX' não está no cadastro de UFs AA019_CAD_UFSAPL"},
        {"", "a UF '' não está no cadastro de UFs AA019_CAD_UFSAPL"},
        {"sp", "a UF 'sp' não está no cadastro de UFs AA019_CAD_UFSAPL"},
        {"BA", "a UF BA já é signatária do acordo 41"},
    };
    for (const Caso& c : recusados) {
        // "sp" is refused although SP is registered, so the comparison minds upper and lower case.
        // The empty text goes through the same look-up and gets the same message. "BA" passes the
        // look-up and fails on the second rule.
        w->EditSignat->setText(c.digitado);
        EXPECT_EQ(TextoDaExcecao([&] { w->Button85Click(); }), U(c.recusa)) << c.digitado;
    }
    EXPECT_EQ(Signatarios(41), QStringList{"BA"});
    w->EditSignat->setText("SP");
    w->Button85Click();
    EXPECT_EQ(Signatarios(41), (QStringList{"BA", "SP"}));
    EXPECT_EQ(Lidos(w->DBGrid18, "SIGNAT"), (QStringList{"BA", "SP"}));
    // After an addition the box is empty for the next UF.
    EXPECT_TRUE(w->EditSignat->text().isEmpty());

    // Altera and Exclui act on the current signatory row.
    Escolhe(w->DBGrid18, 101);
    w->EditSignat->setText("XX");
    EXPECT_EQ(TextoDaExcecao([&] { w->Button86Click(); }), U("a UF 'XX' não está no cadastro de UFs AA019_CAD_UFSAPL"));
    // The alteration replaces the UF in the current row, 101, so the order by code stays and SP
    // becomes RJ.
    w->EditSignat->setText("RJ");
    w->Button86Click();
    EXPECT_EQ(Signatarios(41), (QStringList{"BA", "RJ"}));
    Escolhe(w->DBGrid18, 2);
    w->Button87Click();
    EXPECT_EQ(Signatarios(41), QStringList{"RJ"});
    // The work on agreement 41 must leave the other agreement's signatory alone.
    EXPECT_EQ(Signatarios(40), QStringList{"SP"});

    w->BitBtn50Click();
    EXPECT_EQ(Pagina17(), "TabSheet5_17_1");
    EXPECT_EQ(w->DBGrid18->dataSource(), nullptr);
}

// Several UFs are picked from the register at once. Those that already sign are passed over
// without an error, unlike the typed UF, which is refused when it signs already.
TEST_F(Acordos, PickedUfsThatDoNotSignYetBecomeSignatories) {
    w->MostraAcordosInter(1, QString());
    Escolhe(w->DBGrid17, 40);
    w->DBGrid17DblClick();
    w->Button90Click();
    EXPECT_EQ(Pagina17(), "TabSheet5_17_3");
    // The UFs went in as SP, MG, RJ, BA, so this order shows that the page sorts them.
    EXPECT_EQ(Lidos(w->DBGrid19, "SIGLA"), (QStringList{"BA", "MG", "RJ", "SP"}));
    QStringList dados;
    for (QLabel* l : w->DadosAcordoUfs) dados << l->text();
    EXPECT_EQ(dados, (QStringList{"40", "PROTOCOLO ICMS 41/08", "", "04/04/2008", ""}));

    // None picked.
    dialogs.clear();
    w->DBGrid19->ClearSelectedRows();
    w->Button91Click();
    // The command first shows the list of what was picked, here empty, and then asks for a
    // selection.
    EXPECT_EQ(dialogs.messages(), (QStringList{"", "SELECIONE uma ou mais linha abaixo"}));
    EXPECT_EQ(Signatarios(40), QStringList{"SP"});

    // BA, RJ and SP, SP already signing: two rows.
    fb::Query* q = w->DBGrid19->DataSet();
    // Marks every row except MG, one after another as the cursor passes.
    for (q->First(); !q->Eof(); q->Next())
        if (std::as_const(*q).FieldByName("SIGLA").AsString() != "MG") w->DBGrid19->setCurrentRowSelected(true);
    dialogs.clear();
    w->Button91Click();
    // The first message names all three picked UFs, SP included, though SP will not be stored a
    // second time.
    EXPECT_EQ(dialogs.messages(), (QStringList{"BA, RJ, SP", U("concluído")}));
    // SP keeps its old row, and BA and RJ follow with new keys in the order they were picked.
    EXPECT_EQ(Signatarios(40), (QStringList{"SP", "BA", "RJ"}));
    EXPECT_EQ(Pagina17(), "TabSheet5_17_2");
    EXPECT_EQ(Lidos(w->DBGrid18, "SIGNAT"), (QStringList{"SP", "BA", "RJ"}));
    EXPECT_EQ(w->DBGrid19->dataSource(), nullptr);
    EXPECT_EQ(Signatarios(41), QStringList{"BA"});
}

// The agreement register serves as a picker for the protocol panel. The test follows the agreement
// field and the label beside it through a pick, a return without a pick, and the consultation, and
// checks at the end what the save stores.
TEST_F(Acordos, TheProtocolsAgreementIsPickedInTheRegister) {
    AteItens();
    Escolhe(w->DBGrid23, 14);
    w->Button65Click();
    CadastroPagina* p = w->PaginaItemProtoc;
    w->Button71Click();
    EXPECT_EQ(p->Edit("CODITEM")->text(), "14");

    // "<<--- Atribui" and "Seleciona Acordo Abaixo": the field and its text,
    // nothing written until Salva.
    w->Button84Click();
    EXPECT_EQ(Folha(), "TabSheet5_17");
    // Mode 2 sends the pick and the return button back to the protocol page; mode 1, from the
    // vigency page, would go there instead.
    EXPECT_EQ(w->VoltaAcordo, 2);
    EXPECT_EQ(w->LabelAcordoProtoc->text(), "acordo nao localizado");
    Escolhe(w->DBGrid17, 41);
    w->Button89Click();
    EXPECT_EQ(Folha(), "TabSheet5_16");
    EXPECT_EQ(p->Edit("CODACORDO")->text(), "41");
    EXPECT_EQ(w->LabelAcordoProtoc->text(), "41 PROTOCOLO ICMS 97/10 01/07/2010 09/07/2010 31/12/2015");
    // The count is still the fixture's one link: the pick filled the field, and the panel with the
    // new row is waiting for its save.
    EXPECT_EQ(Conta("AA0147MVA_IT_PROTOC"), 1);
    EXPECT_TRUE(p->Painel->isVisibleTo(p));
    EXPECT_EQ(w->DBGrid17->dataSource(), nullptr);

    // Leaving "<<--- Atribui" by Retornar changes nothing but the text.
    w->Button84Click();
    w->BitBtn47Click();
    EXPECT_EQ(Folha(), "TabSheet5_16");
    EXPECT_EQ(p->Edit("CODACORDO")->text(), "41");
    // The label is reset as soon as the register opens and is not restored by the return, although
    // the field beside it still holds 41.
    EXPECT_EQ(w->LabelAcordoProtoc->text(), "acordo nao localizado");

    // "Consulta Acordos" says so first; its Retornar carries the agreement
    // picked last.
    dialogs.clear();
    w->Button83Click();
    EXPECT_EQ(dialogs.messages(), QStringList{U("rotina em elaboração")});
    EXPECT_EQ(Folha(), "TabSheet5_17");
    Escolhe(w->DBGrid17, 40);
    w->Button89Click();
    EXPECT_EQ(p->Edit("CODACORDO")->text(), "40");
    // The field is changed by hand to show where the value comes from: the consultation is then
    // opened and left without a pick, and the field goes back to 40, the agreement picked last.
    p->Edit("CODACORDO")->setText("41");
    w->Button83Click();
    w->BitBtn47Click();
    EXPECT_EQ(p->Edit("CODACORDO")->text(), "40");
    EXPECT_EQ(w->LabelAcordoProtoc->text(), "40 PROTOCOLO ICMS 41/08  04/04/2008");

    w->BitBtn48Click();
    // The save stores what the field holds at that moment, 40, not the 41 typed before the return.
    EXPECT_EQ(Valor("SELECT CODITEM || '|' || CODACORDO X FROM AA0147MVA_IT_PROTOC WHERE CODIGO = 101", "X"), "14|40");
}

// ------------------------------------------- MVA values of an item and reuse sets

class Valores : public MvaTree {
protected:
    // With the generator at 6 the first stored set gets code 7, the number the tests look for.
    void SetUp() override {
        MvaTree::SetUp();
        Sql("SET GENERATOR GEN_AA0150MVA_SUBIT_REUSO TO 6");
    }
    // The values page of item 14, reached from its subitems.
    void AteValores() {
        AteItens();
        Escolhe(w->DBGrid23, 14);
        w->DBGrid23DblClick();
        w->Button216Click();
    }
    // Fills the boxes in the order 4 %, 7 %, 12 % and internal rate, which is not the order of the
    // box numbers: the internal one is Edit89. A list shorter than four leaves the remaining boxes
    // empty.
    void Taxas(const QStringList& v) {
        QLineEdit* const e[4] = {w->Edit194, w->Edit195, w->Edit196, w->Edit89};
        for (int i = 0; i < 4; ++i) e[i]->setText(v.value(i));
    }
    QStringList Taxas() const { return {w->Edit194->text(), w->Edit195->text(), w->Edit196->text(), w->Edit89->text()}; }
    // The four values of every set, "|"-joined, by CODIGO.
    QStringList Conjuntos() {
        // Reads the table with a query of its own rather than a list of the window, so the result
        // shows what is stored. Null is written out as "NULL" to keep it apart from an empty text,
        // and amounts come with a decimal comma, as in "7|14|40,5|38,2|33,1|54,3".
        QStringList r;
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql("SELECT * FROM AA0150MVA_SUBIT_REUSO ORDER BY CODIGO");
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (const char* c : {"CODIGO", "COD_ITEM", "COM_4_PERC", "COM_7_PERC", "COM_12_PERC", "COM_ALIQ_INTERNA"})
                l << (q.FieldByName(c).IsNull() ? QString("NULL") : q.FieldByName(c).AsString());
            r << l.join('|');
        }
        return r;
    }
    QStringList Mvas(int item) {
        return Coluna("SELECT MVA FROM AA0144MVA_SUBITENS WHERE CODITEM = " + QString::number(item) + " ORDER BY CODIGO",
                      "MVA");
    }
    // Subitems 21 to 23 beside subitem 20 of item 14, MVA 1 to 4.
    void QuatroSubitens() {
        // The first arg replaces both uses of %1, in the code and in the description, and the
        // second gives c - 19: subitem 21 becomes 'S21' with MVA 2, and 23 gets 4. Subitem 20
        // takes MVA 1, so value and position agree.
        Sql("UPDATE AA0144MVA_SUBITENS SET MVA = 1 WHERE CODIGO = 20");
        for (int c = 21; c <= 23; ++c)
            Sql(QString("INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (%1, 14, 'S%1', %2)")
                    .arg(c)
                    .arg(c - 19));
    }
};

// Writes one subitem per rate from the four boxes, as a whole or not at all. The test goes through
// boxes that are no amounts, a failure of the database at the third row, and then a complete run.
TEST_F(Valores, SqlAdicionaWritesTheFourStandardSubitemsOnlyWhenEveryBoxIsAnAmount) {
    AteValores();
    EXPECT_EQ(Folha(), "TabSheet5_7");
    EXPECT_EQ(w->VoltaEditaMva, 2);
    QStringList item;
    for (QLabel* l : w->DadosItemEditaMva) item << l->text();
    EXPECT_EQ(item, (QStringList{"TABELA 2020", "01/01/2020", "31/12/2020", "14", "14.1.3", "PASTILHAS", "6813"}));

    struct Caso {
        QStringList taxas;
        const char* recusa;
    } recusados[] = {
        {{"40,5", "38,2", "", "54,3"}, "VALOR INVÁLIDO no campo Com Alíquota de 12%: ''"},
        {{"40,5", "38.2", "33,1", "54,3"}, "VALOR INVÁLIDO no campo Com Alíquota de 7%: '38.2'"},
        {{"40,5", "38,2", "33,1", "5x"}, "VALOR INVÁLIDO no campo Com Alíquota Interna: '5x'"},
    };
    for (const Caso& c : recusados) {
        // Each case has a single bad box, empty, with a decimal point or with a letter, and the
        // message must name that box and quote its text.
        Taxas(c.taxas);
        EXPECT_EQ(TextoDaExcecao([&] { w->Button218Click(); }), U(c.recusa)) << c.recusa;
    }
    EXPECT_EQ(Mvas(14), QStringList{"71,78"});
    // The boxes are checked before any key is taken, so the generator has not moved.
    EXPECT_EQ(Generator("AA0144MVA_SUBITENS"), 100);

    // The third subitem refused by the database: the first two go too.
    Sql("CREATE TRIGGER RECUSA_103 FOR AA0144MVA_SUBITENS BEFORE INSERT AS BEGIN "
        "IF (NEW.CODIGO = 103) THEN NEW.MVA = NULL; END");
    // Keys 101 and 102 are stored before the trigger empties the MVA of 103 and the table refuses
    // that row. The list of margins must then show the old subitem alone.
    Taxas({"40,5", "38,2", "33,1", "54,3"});
    EXPECT_NE(TextoDaExcecao([&] { w->Button218Click(); }), "<nada lançado>");
    EXPECT_EQ(Mvas(14), QStringList{"71,78"});
    Sql("DROP TRIGGER RECUSA_103");
    // A rollback does not give generator values back, so the failed run has spent its keys. The
    // generator is reset to make the next rows 101 to 104.
    Sql("SET GENERATOR GEN_AA0144MVA_SUBITENS TO 100");

    Taxas({"40,5", "38,2", "33,1", "54,3"});
    dialogs.clear();
    w->Button218Click();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    // The descriptions are fixed by the rate, and the annex reference is copied from the item.
    EXPECT_EQ(Coluna("SELECT CODIGO || '|' || CODITEM || '|' || DESCRICAO || '|' || ITEM_ANEXO1 X FROM "
                     "AA0144MVA_SUBITENS WHERE CODIGO > 100 ORDER BY CODIGO",
                     "X"),
              (QStringList{U("101|14|Com Alíquota de 4%|14.1.3"), U("102|14|Com Alíquota de 7%|14.1.3"),
                           U("103|14|Com Alíquota de 12%|14.1.3"), U("104|14|Com Alíquota Interna|14.1.3")}));
    EXPECT_EQ(Mvas(14), (QStringList{"71,78", "40,5", "38,2", "33,1", "54,3"}));
    EXPECT_EQ(Folha(), "TabSheet5_5");
    // After the write the window returns to the subitem page, with the new rows already in its
    // list.
    EXPECT_EQ(Codigos(w->DBGrid24), (QStringList{"20", "101", "102", "103", "104"}));
}

// The four values go to four subitems in a row, from the current one down, with a question for
// each. The values follow position, not description, so the starting row decides which subitem
// gets which rate.
TEST_F(Valores, SqlAlteraAsksForFourSubitemsFromTheCurrentOne) {
    QuatroSubitens();
    AteValores();
    Taxas({"45", "40", "35", "60"});
    Escolhe(w->DBGrid24, 20);
    dialogs.clear();
    // One answer per statement; the questions compared below show which value goes to which code.
    dialogs.answerYes().answerYes().answerYes().answerYes();
    w->Button144Click();
    EXPECT_EQ(dialogs.questions(), (QStringList{"UPDATE AA0144MVA_SUBITENS SET MVA = 45 WHERE CODIGO = 20?",
                                                "UPDATE AA0144MVA_SUBITENS SET MVA = 40 WHERE CODIGO = 21?",
                                                "UPDATE AA0144MVA_SUBITENS SET MVA = 35 WHERE CODIGO = 22?",
                                                "UPDATE AA0144MVA_SUBITENS SET MVA = 60 WHERE CODIGO = 23?"}));
    EXPECT_EQ(Mvas(14), (QStringList{"45", "40", "35", "60"}));
    EXPECT_EQ(Folha(), "TabSheet5_5");

    // A No skips only its row.
    Taxas({"50,5", "41", "36", "61"});
    Escolhe(w->DBGrid24, 20);
    dialogs.clear();
    // The second answer is No: subitem 21 keeps its 40, while the two after it are still asked for
    // and written. The box value "50,5" is stored as 50.5.
    dialogs.answerYes().answerNo().answerYes().answerYes();
    w->Button144Click();
    EXPECT_EQ(Mvas(14), (QStringList{"50,5", "40", "36", "61"}));

    // From the second subitem only three remain: nothing is asked.
    Escolhe(w->DBGrid24, 21);
    dialogs.clear();
    // Subitems 21, 22 and 23 make three rows for four values, so the command stops with a message
    // before the first question instead of writing a part.
    w->Button144Click();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(dialogs.messages(),
              QStringList{U("do sub-ítem atual ao fim da lista há 3 sub-ítens; são necessários 4, um por alíquota: nada "
                            "foi alterado")});
    // An empty box is refused before any question.
    w->Edit89->clear();
    Escolhe(w->DBGrid24, 20);
    dialogs.clear();
    EXPECT_EQ(TextoDaExcecao([&] { w->Button144Click(); }), U("VALOR INVÁLIDO no campo Com Alíquota Interna: ''"));
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Mvas(14), (QStringList{"50,5", "40", "36", "61"}));
}

// Covers the way back from the table: the margins of the item's subitems are put into the boxes.
// The second half empties the boxes again, after a question.
TEST_F(Valores, TheSubitemsFillTheBoxesAndApagaValoresAsksFirst) {
    // One subitem: the other boxes stay empty; the item lines follow the
    // current item even though the page was not opened for it.
    AteItens();
    Escolhe(w->DBGrid23, 14);
    w->DBGrid23DblClick();
    // The nines are there to be overwritten: the item has one subitem, so the first box must take
    // its margin and the other three must be emptied, not left at 9.
    Taxas({"9", "9", "9", "9"});
    w->Button222Click();
    EXPECT_EQ(Folha(), "TabSheet5_7");
    EXPECT_EQ(Taxas(), (QStringList{"71,78", "", "", ""}));
    EXPECT_EQ(w->DadosItemEditaMva[3]->text(), "14");
    EXPECT_EQ(w->VoltaEditaMva, 0);
    EXPECT_TRUE(Conjuntos().isEmpty());

    // Four subitems, in the list's order, whatever the current row.
    QuatroSubitens();
    Sql("UPDATE AA0144MVA_SUBITENS SET MVA = 7.25 WHERE CODIGO = 22");
    // The subitems were added by SQL, so the list is read again before the boxes are filled from
    // it.
    w->MostraSubItensMva(QString());
    Escolhe(w->DBGrid24, 22);
    w->Button222Click();
    EXPECT_EQ(Taxas(), (QStringList{"1", "2", "7,25", "4"}));
    // Filling the boxes goes through the list from its start but leaves the cursor on the row
    // where it was.
    EXPECT_EQ(std::as_const(*w->DBGrid24->DataSet()).FieldByName("CODIGO").AsString(), "22");

    dialogs.clear();
    dialogs.answerNo();
    w->Button143Click();
    // The question quotes the four values, one to a line, so the user sees what would be lost. A
    // No leaves them in the boxes.
    EXPECT_EQ(dialogs.questions(), QStringList{U("APAGA os conteúdos abaixo?\n1\n2\n7,25\n4?")});
    EXPECT_EQ(Taxas(), (QStringList{"1", "2", "7,25", "4"}));
    dialogs.answerYes();
    w->Button143Click();
    EXPECT_EQ(Taxas(), (QStringList{"", "", "", ""}));
}

// A set is the four values kept for reuse. The test stores sets, finds one by the text of its 4 %
// value and copies it back into the boxes.
TEST_F(Valores, SetsAreStoredAsTypedAndLocatedByTheirShownFourPercentValue) {
    AteValores();
    Taxas({"40,5", "38,2", "33,1", "54,3"});
    dialogs.clear();
    w->Button219Click();
    // The same set may be stored twice: the second click gives it a new key, 8, and there is no
    // complaint about the repetition.
    w->Button219Click();
    EXPECT_EQ(dialogs.messages(), (QStringList{"gravado", "gravado"}));
    EXPECT_TRUE(dialogs.questions().isEmpty());
    // Only the 4 % box is required.
    Taxas({"12", "", "", ""});
    w->Button219Click();
    Taxas({"", "1", "1", "1"});
    EXPECT_EQ(TextoDaExcecao([&] { w->Button219Click(); }), U("VALOR INVÁLIDO no campo Com Alíquota de 4%: ''"));
    // Empty boxes are stored as null, not as zero, and the set refused for lack of its 4 % value
    // left no row behind.
    EXPECT_EQ(Conjuntos(), (QStringList{"7|14|40,5|38,2|33,1|54,3", "8|14|40,5|38,2|33,1|54,3", "9|14|12|NULL|NULL|NULL"}));
    EXPECT_EQ(w->VoltaEditaMva, 1);
    // The list is sorted by the 4 % value.
    EXPECT_EQ(Codigos(w->DBGrid30), (QStringList{"9", "7", "8"}));

    // LOCALIZA compares the shown text exactly.
    w->Edit105->clear();
    dialogs.clear();
    w->Button158Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"indique o conteudo a localizar"});
    Taxas({"1", "2", "3", "4"});
    // "40" must not find the sets shown as "40,5": the comparison is with the whole text, not with
    // its beginning.
    w->Edit105->setText("40");
    dialogs.clear();
    dialogs.answerNo();
    w->Button158Click();
    EXPECT_EQ(dialogs.questions(), QStringList{U("Não localizado. Cadastra?")});
    EXPECT_EQ(Taxas(), (QStringList{"1", "2", "3", "4"}));
    dialogs.answerYes();
    w->Button158Click();
    // Accepting to register a value that was not found puts it in the 4 % box and empties the
    // other three; the set itself is not stored by this.
    EXPECT_EQ(Taxas(), (QStringList{"40", "", "", ""}));

    w->Edit105->setText("40,5");
    dialogs.clear();
    dialogs.answerYes();
    w->Button158Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"40,5\n38,2\n33,1\n54,3\n\nREUSA ESTES DADOS?"});
    EXPECT_EQ(Taxas(), (QStringList{"40,5", "38,2", "33,1", "54,3"}));
    // Two sets have this value; the first one in the list, code 7, is offered and becomes the
    // current row.
    EXPECT_EQ(std::as_const(*w->DBGrid30->DataSet()).FieldByName("CODIGO").AsString(), "7");

    // The double-click asks the same; No keeps the boxes.
    Escolhe(w->DBGrid30, 9);
    dialogs.clear();
    dialogs.answerNo();
    w->DBGrid30DblClick();
    // The three null values appear as empty lines, so the question has 12, three blank lines, and
    // the blank one that stands before the words.
    EXPECT_EQ(dialogs.questions(), QStringList{"12\n\n\n\n\nREUSA ESTES DADOS?"});
    EXPECT_EQ(Taxas(), (QStringList{"40,5", "38,2", "33,1", "54,3"}));

    w->BitBtn39Click();
    EXPECT_EQ(Folha(), "TabSheet5_4");
}

// The four values typed and the values page left by its "&Retornar", Esc or
// the window's close box: asked whether to keep them as a set first, then
// whether to leave without them; each answer does what it says. Values
// filled from the item's subitems leave unasked.
TEST_F(Valores, FourValuesTypedAreAskedForByEveryWayOutAndEachAnswerDoesWhatItSays) {
    // The three ways out: the page's return button, the Esc key and the closing of the window.
    enum class Saida { Retorna, Esc, FechaJanela };
    // Salva answers Yes to the first question. Descarta answers No and then Yes, leaving without
    // the values. Fica answers No twice, so the page stays as it is.
    enum class Resposta { Salva, Descarta, Fica };
    struct Caso {
        const char* nome;
        Saida saida;
        Resposta resposta;
        const char* quatro;  // typed in the 4 % box
        bool sai;            // the page is left
        bool guardado;       // a set is stored
    };
    const Caso casos[] = {
        {"Retornar, Sim", Saida::Retorna, Resposta::Salva, "40,5", true, true},
        {"Retornar, Não then Sim", Saida::Retorna, Resposta::Descarta, "40,5", true, false},
        {"Retornar, Não then Não", Saida::Retorna, Resposta::Fica, "40,5", false, false},
        {"Esc, Sim", Saida::Esc, Resposta::Salva, "40,5", true, true},
        {"Esc, Não then Sim", Saida::Esc, Resposta::Descarta, "40,5", true, false},
        {"Esc, Não then Não", Saida::Esc, Resposta::Fica, "40,5", false, false},
        {"close box, Sim", Saida::FechaJanela, Resposta::Salva, "40,5", true, true},
        {"close box, Não then Sim", Saida::FechaJanela, Resposta::Descarta, "40,5", true, false},
        {"close box, Não then Não", Saida::FechaJanela, Resposta::Fica, "40,5", false, false},
        // A value that is no amount: the set is refused, the typing stays.
        {"close box, Sim with a value that is no amount", Saida::FechaJanela, Resposta::Salva, "4x", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The sets of the former case are removed, so the list compared at the end can hold
        // nothing but what this case stored.
        Sql("DELETE FROM AA0150MVA_SUBIT_REUSO");
        // The window is really shown here, unlike in most of these tests, because the case is
        // judged by isVisible after the close.
        w->show();
        AteValores();
        ASSERT_EQ(Folha(), "TabSheet5_7");
        w->LimpaEditaMvas();
        // The boxes are filled with key events, as a user would. QLineEdit::setText would not do:
        // it gives no textEdited signal and clears the modified mark, so it does not count as
        // typing.
        QTest::keyClicks(w->Edit194, QString::fromUtf8(c.quatro));
        QTest::keyClicks(w->Edit195, "38,2");
        dialogs.clear();
        if (c.resposta == Resposta::Salva) dialogs.answerYes();
        else dialogs.answerNo().answerQuestion(c.resposta == Resposta::Descarta);
        // Each way out goes through a real event, a mouse click, a key press or close(), so the
        // wiring between event and handler is tested together with the handler.
        switch (c.saida) {
        case Saida::Retorna: QTest::mouseClick(w->BitBtn39, Qt::LeftButton); break;
        case Saida::Esc: QTest::keyClick(w.get(), Qt::Key_Escape); break;
        case Saida::FechaJanela: w->close(); break;
        }
        // No answer may be left over. This shows that the second question was put after a No and
        // was not put after a Yes.
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        ASSERT_FALSE(dialogs.questions().isEmpty());
        EXPECT_EQ(dialogs.questions().first(), "os dados digitados não foram salvos. Salva antes de retornar?");
        // The return button leaves the page but keeps the window, while Esc and the close box
        // close the window itself, so "left" is judged differently.
        const bool saiu = c.saida == Saida::Retorna ? Folha() != "TabSheet5_7" : !w->isVisible();
        EXPECT_EQ(saiu, c.sai);
        if (!c.sai) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(Folha(), "TabSheet5_7");
            // When the page is not left, both typed values must still be in their boxes, even the
            // "4x" that could not be stored.
            EXPECT_EQ(Taxas(), (QStringList{QString::fromUtf8(c.quatro), "38,2", "", ""}));
        }
        EXPECT_EQ(Conjuntos(), c.guardado ? QStringList{"7|14|40,5|38,2|NULL|NULL"} : QStringList{});
        // The stored set took key 7; setting the generator back makes the next stored set 7 again,
        // as the comparison above expects in each case.
        Sql("SET GENERATOR GEN_AA0150MVA_SUBIT_REUSO TO 6");
        // Left at last without them.
        dialogs.clear();
        // Cases that stayed on the page still hold typed values, so they are closed with No and
        // then Yes. Where the window is closed already, the answers stay unused and are cleared by
        // the next round.
        dialogs.answerNo().answerYes();
        w->close();
        EXPECT_FALSE(w->isVisible());
    }
    // Filled from the subitems and left as filled: nothing is asked.
    w->show();
    // Values that came from the item's own subitems are no typing to be lost, so the close must
    // not ask, even though the boxes are not empty.
    AteItens();
    Escolhe(w->DBGrid23, 14);
    w->DBGrid23DblClick();
    w->Button222Click();
    ASSERT_EQ(Folha(), "TabSheet5_7");
    ASSERT_EQ(Taxas(), (QStringList{"71,78", "", "", ""}));
    dialogs.clear();
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(dialogs.questions().isEmpty()) << dialogs.questions().join(" | ").toStdString();
}

// Values typed and then written by one of the page's commands, or replaced
// by a stored set: the window's close asks nothing. An alteration with a
// subitem answered No leaves that value unwritten: the close asks for it.
TEST_F(Valores, ValuesWrittenOrTakenFromAStoredSetLeaveUnasked) {
    struct Caso {
        const char* nome;
        std::function<void()> opera;  // after the values are typed
        bool pergunta;                // the close asks
    };
    // Each case first does something that should settle the typed values. Three of the commands
    // need answers of their own, which the case queues itself before it acts.
    const Caso casos[] = {
        {"SQL Adiciona", [this] { w->Button218->click(); }, false},
        {"SQL Altera, all four confirmed",
         [this] {
             Escolhe(w->DBGrid24, 20);
             dialogs.answerYes().answerYes().answerYes().answerYes();
             w->Button144->click();
         },
         false},
        {"SQL Altera, one answered No",
         [this] {
             Escolhe(w->DBGrid24, 20);
             dialogs.answerYes().answerNo().answerYes().answerYes();
             w->Button144->click();
         },
         true},
        {"a stored set reused from the list",
         [this] {
             Escolhe(w->DBGrid30, 7);
             dialogs.answerYes();
             w->DBGrid30DblClick();
         },
         false},
        {"a stored set copied from the reuse table",
         [this] {
             w->Button221Click();
             Escolhe(w->DBGrid84, 7);
             w->DBGrid84DblClick();
         },
         false},
    };
    // Item 14 needs four subitems for the alteration, which refuses to start with fewer, and set 7
    // is the one the last two cases reuse.
    QuatroSubitens();
    Sql("INSERT INTO AA0150MVA_SUBIT_REUSO VALUES (7, 14, 40.5, 38.2, 33.1, 54.3)");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        w->show();
        AteValores();
        ASSERT_EQ(Folha(), "TabSheet5_7");
        w->LimpaEditaMvas();
        // The same "5" in each box is a valid amount, so both SQL commands accept it. Having all
        // four typed means that one value left unwritten is enough to bring the question back.
        for (QLineEdit* e : {w->Edit194, w->Edit195, w->Edit196, w->Edit89}) QTest::keyClicks(e, "5");
        dialogs.clear();
        c.opera();
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        // Drops the questions asked by the command itself, so that any question found after the
        // close was put by the close.
        dialogs.clear();
        // Asked: left without them.
        dialogs.answerNo().answerYes();
        w->close();
        EXPECT_FALSE(w->isVisible());
        // A command that wrote or replaced the values leaves nothing to ask about. The alteration
        // with one No left a typed value out of the table, and that one value must make the close
        // ask.
        EXPECT_EQ(!dialogs.questions().isEmpty(), c.pergunta) << dialogs.questions().join(" | ").toStdString();
    }
}

// "Exporta Planilha" of the reuse list writes its rows through the shared
// spreadsheet export: the field names, then each row quoted, ";" between.
TEST_F(Valores, TheSpreadsheetExportWritesTheReuseListQuoted) {
    AteItens();
    Escolhe(w->DBGrid23, 14);
    w->DBGrid23DblClick();
    w->Button223Click();
    ASSERT_EQ(Folha(), "TabSheet5_8");
    const QString arquivo = programa->file("reuso.csv");

    // An empty list writes nothing and says so.
    dialogs.clear();
    dialogs.answerSaveFile(arquivo);
    w->Button146Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"nenhum registro encontrado na DataSet"});
    EXPECT_TRUE(dialogs.questions().isEmpty());

    Sql("INSERT INTO AA0150MVA_SUBIT_REUSO VALUES (7, 14, 40.5, 38.2, 33.1, 54.3)");
    // Set 9 names item 88, which does not exist. It must still be exported, with empty fields
    // where the item, subgroup and group would be.
    Sql("INSERT INTO AA0150MVA_SUBIT_REUSO VALUES (9, 88, 12, NULL, NULL, -1.25)");
    // The sets went in after the page was opened, so it is opened again to read them.
    w->Button223Click();
    dialogs.clear();
    // The first answer names the file, the second declines to look at it after the export.
    dialogs.answerSaveFile(arquivo).answerNo();
    w->Button146Click();
    ASSERT_GE(dialogs.shown().size(), 1);
    // The dialog proposes this name and the export folder of the program. The folders are compared
    // in canonical form, so a link or a relative part in the path makes no difference.
    EXPECT_EQ(dialogs.shown()[0].defaultName, "MVA_SUBITENS.csv");
    EXPECT_EQ(QDir(dialogs.shown()[0].folder).canonicalPath(), QDir(programa->file("ExportaEXCEL")).canonicalPath());
    EXPECT_EQ(dialogs.questions(), QStringList{U("exportado para ") + arquivo + U(". Quer vê-lo?")});
    QFile f(arquivo);
    // Names that repeat among the joined tables carry a number: CODIGO1 is the item's code,
    // CODIGO2 the subgroup's, CODIGO3 the group's. The header is unquoted and the values are
    // quoted, with a decimal comma; a null becomes a pair of quotes with nothing between.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Every field of the list: the set, then its item, subgroup and group
    // (empty for item 88, which is no MVA item).
    EXPECT_EQ(f.readAll(),
              QByteArray("CODIGO;COD_ITEM;COM_4_PERC;COM_7_PERC;COM_12_PERC;COM_ALIQ_INTERNA;CODIGO1;CODSUBGRUPO;"
                         "DESCRICAO;ITEM_ANEXO1;NCM_ANEXO1;CODIGO2;CODGRUPO;DESCRICAO1;ITEM_ANEXO11;CODIGO3;"
                         "CODVIGENCIA;DESCRICAO2;ITEM_ANEXO12\r\n"
                         "\"7\";\"14\";\"40,5\";\"38,2\";\"33,1\";\"54,3\";\"14\";\"9\";\"PASTILHAS\";\"14.1.3\";\"6813\";"
                         "\"9\";\"5\";\"FREIOS\";\"14.1\";\"5\";\"2\";\"AUTOPECAS\";\"XIV\"\r\n"
                         "\"9\";\"88\";\"12\";\"\";\"\";\"-1,25\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\"\r\n"));
}

// The export writes one INSERT per set, and the import reads that same form back. The test changes
// the table between the two, so that restoring it means both bringing back a set and removing one.
TEST_F(Valores, TheSqlExportReadsBackAsTheSameSetsAndTheNextSetFollowsThem) {
    Sql("INSERT INTO AA0150MVA_SUBIT_REUSO VALUES (7, 14, 40.5, 38.2, 33.1, 54.3)");
    Sql("INSERT INTO AA0150MVA_SUBIT_REUSO VALUES (9, 88, 12, NULL, NULL, -1.25)");
    AteItens();
    Escolhe(w->DBGrid23, 14);
    w->DBGrid23DblClick();
    w->Button223Click();
    EXPECT_EQ(Folha(), "TabSheet5_8");
    EXPECT_EQ(w->VoltaReusoConjMva, 2);

    const QString arquivo = programa->file("reuso.txt");
    dialogs.clear();
    dialogs.answerSaveFile(arquivo).answerNo();
    w->Button147Click();
    ASSERT_GE(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].defaultName, "exportaREUSO.TXT");
    EXPECT_EQ(QDir(dialogs.shown()[0].folder).canonicalPath(), QDir(programa->file("TextosSql")).canonicalPath());
    EXPECT_EQ(dialogs.questions(), QStringList{U("exportaçao concluída. Quer ver o arquivo?")});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Unlike the spreadsheet export, numbers have a decimal point here and nulls are the word
    // NULL, as SQL needs them. Each line ends with CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( 7, 14, 40.5, 38.2, 33.1, 54.3 );\r\n"
                                      "INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( 9, 88, 12, NULL, NULL, -1.25 );\r\n"));
    f.close();

    // Replaced by the file: the sets come back as they were.
    Sql("DELETE FROM AA0150MVA_SUBIT_REUSO WHERE CODIGO = 7");
    // Set 7 is missing and set 3 is new when the import runs. Since the file replaces the table, 7
    // must return and 3 must go.
    Sql("INSERT INTO AA0150MVA_SUBIT_REUSO VALUES (3, 14, 1, 1, 1, 1)");
    dialogs.clear();
    // The import asks twice after the file is chosen: whether to read it, and whether the present
    // sets may be replaced.
    dialogs.answerOpenFile(arquivo).answerYes().answerYes();
    w->Button148Click();
    EXPECT_EQ(dialogs.questions(),
              (QStringList{"importa dados de " + arquivo + "?",
                           U("todos os ítens atuais de REUSO de Sub-ítens de MVA serão substituídos. CONCORDA?")}));
    EXPECT_EQ(dialogs.messages(), QStringList{U("operação concluída")});
    EXPECT_EQ(Conjuntos(), (QStringList{"7|14|40,5|38,2|33,1|54,3", "9|88|12|NULL|NULL|-1,25"}));
    // The import brings its own codes, so the generator is moved to the highest of them, 9.
    // Without that, the next stored set could get a code already in use.
    EXPECT_EQ(Generator("AA0150MVA_SUBIT_REUSO"), 9);
    EXPECT_EQ(w->VoltaReusoConjMva, 3);
    EXPECT_EQ(Codigos(w->DBGrid84), (QStringList{"7", "9"}));

    // Either question answered No leaves the table.
    Sql("INSERT INTO AA0150MVA_SUBIT_REUSO VALUES (5, 14, 2, 2, 2, 2)");
    // The first round says No to reading the file, the second says Yes to that and No to the
    // replacement. Both times the three sets 7, 9 and 5 remain; a replacement would have left two.
    for (int nao = 0; nao < 2; ++nao) {
        dialogs.clear();
        dialogs.answerOpenFile(arquivo);
        if (nao == 1) dialogs.answerYes();
        dialogs.answerNo();
        w->Button148Click();
        EXPECT_EQ(Conjuntos().size(), 3) << nao;
    }

    w->Button131Click();
    w->BitBtn40Click();
    EXPECT_EQ(Folha(), "TabSheet5_1");
    AteValores();
    Taxas({"3", "", "", ""});
    w->Button219Click();
    // The new set gets 10, one after the highest imported code.
    EXPECT_EQ(Conjuntos().last(), "10|14|3|NULL|NULL|NULL");
}

TEST_F(Valores, AnImportFileWithAnyOtherLineIsRefusedWhole) {
    Sql("INSERT INTO AA0150MVA_SUBIT_REUSO VALUES (7, 14, 40.5, 38.2, 33.1, 54.3)");
    const QByteArray boa = "INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( 1, 14, 2, 3, 4, 5 );\r\n";
    // A line of megabytes is named by its start and its length.
    const QByteArray enorme = "INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( 2, 14, 2, 3, 4, " + QByteArray(5000000, 'x') + " );";
    struct Ruim {
        QByteArray linha;
        // For the line of megabytes the quote is its first 100 characters, 59 of the statement's
        // start and 41 times x. The length given is that of the whole line: 59 + 5,000,000 + 3 for
        // the closing part = 5,000,062.
        QString citada;  // what the refusal quotes of it; empty: the line whole
    };
    // The other lines are a different statement, two statements on one line, a null 4 % value, a
    // code with decimals, five values in place of six, another table, and a subquery where a
    // number belongs.
    const Ruim ruins[] = {
        {enorme, U("INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( 2, 14, 2, 3, 4, ") + QString(41, QLatin1Char('x')) +
                     U("… (5000062 caracteres)")},
        {"DELETE FROM AA0143MVA_ITENS"},
        {"INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( 2, 14, 2, 3, 4, 5 ); DELETE FROM AA0143MVA_ITENS"},
        {"INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( 2, 14, NULL, 3, 4, 5 );"},
        {"INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( 2.5, 14, 2, 3, 4, 5 );"},
        {"INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( 2, 14, 2, 3, 4 );"},
        {"INSERT INTO AA0143MVA_ITENS VALUES ( 2, 14, 2, 3, 4, 5 );"},
        {"INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( 2, 14, 2, 3, 4, (SELECT 1 FROM RDB$DATABASE) );"},
    };
    AteItens();
    w->MostraReusoConjMva(3, QString());
    for (const Ruim& r : ruins) {
        const std::string ruim = r.linha.left(100).toStdString();
        const QString arquivo = Escreve("ruim.txt", boa + r.linha + "\r\n");
        dialogs.clear();
        dialogs.answerOpenFile(arquivo).answerYes();
        const QString falha = TextoDaExcecao([&] { w->Button148Click(); });
        // The text is cut before it is compared, so that a message quoting the whole huge line
        // would not flood the test's output. The length check that follows works on the uncut
        // text.
        EXPECT_EQ(falha.left(2000),
                  "linha 2 do arquivo " + arquivo +
                      U(" não é uma inclusão de conjunto de REUSO como a exportação a escreve; nada foi importado:\n") +
                      (r.citada.isEmpty() ? QString::fromLatin1(r.linha) : r.citada));
        EXPECT_LT(falha.size(), 1000) << ruim;
        // The lines are checked after the first question and before the second, so the user is not
        // asked to replace the sets with a file that cannot be read.
        EXPECT_EQ(dialogs.questions(), QStringList{"importa dados de " + arquivo + "?"}) << ruim;
        EXPECT_EQ(Conjuntos(), QStringList{"7|14|40,5|38,2|33,1|54,3"}) << ruim;
    }
    // Item 14 is still there, so none of the DELETE lines was run.
    EXPECT_EQ(Conta("AA0143MVA_ITENS"), 1);

    // Lines of the right form whose sets the table refuses (the same code
    // twice): the table stays as it was.
    const QString repetido = Escreve("repetido.txt", boa + boa);
    dialogs.clear();
    // Both questions are answered Yes, as each line is right by itself. The old sets are replaced
    // within one transaction, so when the repeated code is refused, set 7 has to come back.
    dialogs.answerOpenFile(repetido).answerYes().answerYes();
    EXPECT_NE(TextoDaExcecao([&] { w->Button148Click(); }), "<nada lançado>");
    EXPECT_EQ(Conjuntos(), QStringList{"7|14|40,5|38,2|33,1|54,3"});

    // A missing file.
    dialogs.clear();
    dialogs.answerOpenFile(programa->file("nenhum.txt"));
    w->Button148Click();
    // A file that does not exist is reported by a message, before any question.
    EXPECT_EQ(dialogs.messages(), QStringList{"arquivo " + programa->file("nenhum.txt") + U(" não existe")});
}

// A last line without its end, whole in its form, is read as the others and
// named in the closing word, after LF or CR LF ends alike.
TEST_F(Valores, AnImportFileWithACutLastLineIsStoredAndNamed) {
    const char* const primeira = "INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( 1, 14, 2, 3, 4, 5 );";
    const char* const ultima = "INSERT INTO AA0150MVA_SUBIT_REUSO VALUES ( 2, 14, 6, NULL, NULL, 7 );";
    const char* const fins[] = {"\n", "\r\n"};
    AteItens();
    w->MostraReusoConjMva(3, QString());
    for (const char* fim : fins) {
        SCOPED_TRACE(fim[0] == '\r' ? "CR LF" : "LF");
        Sql("DELETE FROM AA0150MVA_SUBIT_REUSO");
        // The tested line end stands between the two lines and the second has none. The nulls in
        // the second line are allowed, as they are not in the 4 % place.
        const QString arquivo = Escreve("cortado.txt", QByteArray(primeira) + fim + ultima);
        dialogs.clear();
        dialogs.answerOpenFile(arquivo).answerYes().answerYes();
        w->Button148Click();
        EXPECT_EQ(dialogs.messages(),
                  QStringList{U("operação concluída\nlinha 2: última linha sem fim de linha: o arquivo pode estar cortado")});
        EXPECT_EQ(Conjuntos(), (QStringList{"1|14|2|3|4|5", "2|14|6|NULL|NULL|7"}));
    }
}

// The list of sets can be opened from the values page, the subitems and the vigencies. The place
// it was opened from decides where it returns to and whether a double-click copies a set.
TEST_F(Valores, TheReuseListsReturnAndCopyByTheirMode) {
    Sql("INSERT INTO AA0150MVA_SUBIT_REUSO VALUES (7, 14, 40.5, 38.2, 33.1, 54.3)");
    AteValores();
    // From the values page a double-click copies without a question.
    w->Button221Click();
    EXPECT_EQ(Folha(), "TabSheet5_8");
    Escolhe(w->DBGrid84, 7);
    dialogs.clear();
    w->DBGrid84DblClick();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Taxas(), (QStringList{"40,5", "38,2", "33,1", "54,3"}));
    EXPECT_EQ(Folha(), "TabSheet5_7");

    // Opened from the subitems or the vigencies it copies nothing.
    struct Caso {
        std::function<void()> abre;
        const char* volta;
    } casos[] = {
        {[&] { w->Button223Click(); }, "TabSheet5_5"},
        {[&] { w->Button131Click(); }, "TabSheet5_1"},
        {[&] { w->Button221Click(); }, "TabSheet5_7"},
    };
    // The last case skips the double-click because from the values page it would copy the set and
    // leave, as shown above; there the return button is what is tested.
    for (const Caso& c : casos) {
        // The boxes get known values first, so that a copy made by mistake would show, even while
        // the values page is not the one open.
        Taxas({"1", "2", "3", "4"});
        c.abre();
        EXPECT_EQ(Folha(), "TabSheet5_8");
        Escolhe(w->DBGrid84, 7);
        if (QString(c.volta) != "TabSheet5_7") {
            w->DBGrid84DblClick();
            EXPECT_EQ(Folha(), "TabSheet5_8") << c.volta;
            EXPECT_EQ(Taxas(), (QStringList{"1", "2", "3", "4"})) << c.volta;
        }
        w->BitBtn40Click();
        EXPECT_EQ(Folha(), c.volta);
        EXPECT_EQ(w->DBGrid84->dataSource(), nullptr);
    }

    // The reuse query of the current item.
    w->MostraSubItensMva(QString());
    w->Button92Click();
    EXPECT_EQ(Folha(), "TabSheet5_18");
    EXPECT_EQ(w->DadosItemReuso[0]->text(), "14");
    EXPECT_EQ(w->DadosItemReuso[1]->text(), "PASTILHAS");
    EXPECT_EQ(w->DadosItemReuso[2]->text(), "14.1.3");
    // Lists the sets stored for item 14, the current item of the page it was opened from.
    EXPECT_EQ(Codigos(w->DBGrid31), QStringList{"7"});
    w->BitBtn52Click();
    EXPECT_EQ(Folha(), "TabSheet5_5");
    EXPECT_EQ(w->DBGrid31->dataSource(), nullptr);

    // "Exporta txt" and "Importa txt" only say so.
    dialogs.clear();
    // Clicks the buttons themselves, so the test also covers that they are enabled and connected
    // to the message.
    w->Button149->click();
    w->Button150->click();
    EXPECT_EQ(dialogs.messages(), (QStringList{U("rotina em elaboração"), U("rotina em elaboração")}));
}

// ------------------------------------------------ NCM and CEST codes of an item

class CodigosItem : public MvaTree {
protected:
    // Each test of this fixture starts on the item list with item 14 current, the row the NCM and
    // CEST pages open for. Both tables begin empty, and their first keys are 101.
    void SetUp() override {
        MvaTree::SetUp();
        for (const char* t : {"AA0145MVA_IT_NCM", "AA0146MVA_IT_CEST"}) Sql(QString("SET GENERATOR GEN_") + t + " TO 100");
        AteItens();
        Escolhe(w->DBGrid23, 14);
    }
    QStringList Ncms() { return Coluna("SELECT CODIGO || '=' || NCM X FROM AA0145MVA_IT_NCM ORDER BY CODIGO", "X"); }
    // The code of the row under the cursor, read without moving it.
    QString Atual(ui::DBGrid* g) { return std::as_const(*g->DataSet()).FieldByName("CODIGO").AsString(); }
};

// The NCM page is made for typing many codes in a row: Enter adds, the box empties and the cursor
// goes to the new row. The tick box turns off the last of these, and nothing on this page asks for
// confirmation.
TEST_F(CodigosItem, EnterAddsOneNcmAfterAnotherAndTheListFollowsTheLastWhileVaiAoFimIsTicked) {
    w->Button60Click();
    EXPECT_EQ(Folha(), "TabSheet5_12");
    EXPECT_EQ(w->VoltaNcmItem, 1);
    QStringList cabecalho;
    for (QLabel* l : w->CabecalhoNcmsItem) cabecalho << l->text();
    EXPECT_EQ(cabecalho, (QStringList{"2", "TABELA 2020", "01/01/2020", "31/12/2020", "AUTOPECAS", "FREIOS", "PASTILHAS",
                                      "14.1.3"}));
    EXPECT_TRUE(w->CheckBoxVaiAoFim->isChecked());

    dialogs.clear();
    // setText does not send returnPressed, so the signal is sent by hand, as Enter in the box
    // would. The codes are stored as typed, with or without dots.
    for (const char* ncm : {"6813", "6813.10.00", "68132000"}) {
        w->Edit199->setText(ncm);
        emit w->Edit199->returnPressed();
    }
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Ncms(), (QStringList{"101=6813", "102=6813.10.00", "103=68132000"}));
    EXPECT_EQ(Codigos(w->DBGridNcmsItem), (QStringList{"101", "102", "103"}));
    EXPECT_EQ(Atual(w->DBGridNcmsItem), "103");
    EXPECT_TRUE(w->Edit199->text().isEmpty());

    // Unticked, the cursor stays where it was.
    w->CheckBoxVaiAoFim->setChecked(false);
    Escolhe(w->DBGridNcmsItem, 101);
    w->Edit199->setText("6813.90");
    w->Button228Click();
    // Row 104 was added to the list, but with the box unticked the cursor must still be on 101.
    // The alteration that follows relies on this.
    EXPECT_EQ(Atual(w->DBGridNcmsItem), "101");

    // Altera and Apaga act on the current row at once.
    w->Edit199->setText("6813.11");
    w->Button229Click();
    Escolhe(w->DBGridNcmsItem, 102);
    w->Button230Click();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Ncms(), (QStringList{"101=6813.11", "103=68132000", "104=6813.90"}));

    // An empty field is refused before anything is written or a key taken.
    for (const char* vazio : {"", "   "}) {
        w->Edit199->setText(vazio);
        // A text of blanks counts as empty, both for adding and for altering.
        EXPECT_EQ(TextoDaExcecao([&] { w->Button228Click(); }), "digite o NCM");
        EXPECT_EQ(TextoDaExcecao([&] { w->Button229Click(); }), "digite o NCM");
    }
    EXPECT_EQ(Ncms().size(), 3);
    // Four codes have been added since 100, so 104 shows that the refused tries took no key.
    EXPECT_EQ(Generator("AA0145MVA_IT_NCM"), 104);

    w->BitBtn34Click();
    EXPECT_EQ(Folha(), "TabSheet5_4");
    EXPECT_EQ(w->DBGridNcmsItem->dataSource(), nullptr);
}

// The CEST page is close to the NCM page, but Enter does nothing on it. The test also covers the
// commands without a current row and a return mode the page does not know.
TEST_F(CodigosItem, TheCestPageAddsWithoutEnterAndRefusesWhatWouldReachTheDatabaseWithoutAValue) {
    w->Button64Click();
    EXPECT_EQ(Folha(), "TabSheet5_15");
    EXPECT_EQ(w->CabecalhoCestsItem[6]->text(), "PASTILHAS");
    EXPECT_EQ(Codigos(w->DBGridCestsItem), QStringList{});

    // Without a row, Altera and Apaga have nothing to act on.
    w->EditCestItem->setText("01.001.00");
    EXPECT_EQ(TextoDaExcecao([&] { w->Button67Click(); }), "tabela vazia ou nenhum registro selecionado");
    EXPECT_EQ(TextoDaExcecao([&] { w->Button68Click(); }), "tabela vazia ou nenhum registro selecionado");
    // Enter does not add here.
    emit w->EditCestItem->returnPressed();
    EXPECT_EQ(Conta("AA0146MVA_IT_CEST"), 0);

    w->Button66Click();
    // The remark and the control column are not filled by this page; COALESCE makes their nulls
    // visible as "NULL" and -1.
    EXPECT_EQ(Valor("SELECT CODIGO || '|' || CODITEM || '|' || CEST || '|' || COALESCE(OBS, 'NULL') || '|' || "
                    "COALESCE(CONTROLE, -1) X FROM AA0146MVA_IT_CEST",
                    "X"),
              "101|14|01.001.00|NULL|-1");
    EXPECT_TRUE(w->EditCestItem->text().isEmpty());
    // The addition emptied the box, so a second click finds no text and is refused instead of
    // storing an empty code.
    EXPECT_EQ(TextoDaExcecao([&] { w->Button66Click(); }), "digite o CEST");
    w->EditCestItem->setText("01.002.00");
    w->Button67Click();
    EXPECT_EQ(Valor("SELECT CEST FROM AA0146MVA_IT_CEST WHERE CODIGO = 101", "CEST"), "01.002.00");
    w->Button68Click();
    EXPECT_EQ(Conta("AA0146MVA_IT_CEST"), 0);

    // The field is set by hand to a value no opener in this test gives, to show that the return
    // button reports it. It is put back to 1 afterwards so that the page can be left.
    w->VoltaCestItem = 2;
    EXPECT_EQ(TextoDaExcecao([&] { w->BitBtn43Click(); }),
              U("ERRO ROTINA TFrCadastrosApl2::BitBtn43Click(TObject *): Variável \"VoltaCestItem\" com conteúdo não "
                "previsto (2)"));
    w->VoltaCestItem = 1;
    w->BitBtn43Click();
    EXPECT_EQ(Folha(), "TabSheet5_4");
    EXPECT_EQ(w->DBGridCestsItem->dataSource(), nullptr);
}

// ------------------------------------------------- NCM rows of a vigency's items

// The rows of one item come in no set order within the item.
QStringList Ordenados(QStringList l) {
    std::sort(l.begin(), l.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return l;
}

// This register lists the NCM rows of every item of one vigency. Its panel asks before it writes,
// unlike the pages opened from a single item, and the row may be moved to another item.
TEST_F(MvaTree, TheNcmRowsOfAVigencysItemsAreEditedWithTheirQuestion) {
    // Item 15 in vigency 3; two NCM rows of item 14.
    Sql("INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (6, 3, 'BEBIDAS')");
    Sql("INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (12, 6, 'CERVEJAS')");
    Sql("INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (15, 12, 'LATA')");
    Sql("INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 14, '6813')");
    Sql("INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM, ITEM_ANEXO1) VALUES (2, 14, '6813.10.00', 'A1')");
    Sql("SET GENERATOR GEN_AA0145MVA_IT_NCM TO 100");
    w->MostraVigenciasMva(QString());
    Escolhe(w->DBGrid44, 2);
    w->Button96Click();
    EXPECT_EQ(Folha(), "TabSheet5_19");
    QStringList vigencia;
    for (QLabel* l : w->VigenciaItNcm) vigencia << l->text();
    EXPECT_EQ(vigencia, (QStringList{"2", "TABELA 2020", "01/01/2020", "31/12/2020"}));
    EXPECT_EQ(Ordenados(Codigos(w->DBGrid25)), (QStringList{"1", "2"}));
    CadastroPagina* p = w->PaginaMvaItNcm;
    // One row as a single text, or an empty text when the row does not exist; the tests use the
    // second to see that a key was spent without a row.
    const auto linha = [&](int c) {
        return Valor("SELECT CODITEM || '|' || NCM || '|' || COALESCE(ITEM_ANEXO1, 'NULL') X FROM AA0145MVA_IT_NCM "
                     "WHERE CODIGO = " + QString::number(c),
                     "X");
    };

    // An item code that is no MVA item is refused before the question.
    w->Button103Click();
    p->Edit("CODITEM")->setText("999");
    p->Edit("NCM")->setText("6813.20");
    dialogs.clear();
    EXPECT_EQ(TextoDaExcecao([&] { w->BitBtn54Click(); }),
              U("ERRO ROTINA FrCadastrosApl2::BitBtn54: o código 999 do campo CÓDIGO DO ÍTEM: não existe na tabela "
                "AA0143MVA_ITENS"));
    EXPECT_TRUE(dialogs.questions().isEmpty());
    // The refusal left the panel open with its other fields, so only the item code is corrected.
    // The question is reached this time, because the item exists.
    p->Edit("CODITEM")->setText("14");
    dialogs.answerYes();
    w->BitBtn54Click();
    EXPECT_EQ(dialogs.questions(), QStringList{U("você está propondo uma ADICIONA. Confirma esta operação?")});
    EXPECT_EQ(linha(101), "14|6813.20|NULL");

    // Altera shows the row's item with its group and subgroup; a row moved
    // to an item of another vigency leaves the list.
    Escolhe(w->DBGrid25, 2);
    w->Button104Click();
    EXPECT_EQ(p->Edit("ITEM_ANEXO1")->text(), "A1");
    // The fourth label joins the annex reference of the item with its annex NCM in brackets.
    EXPECT_EQ(w->ItemItNcm[3]->text(), "14.1.3  / (6813)");
    EXPECT_EQ(w->GrupoItNcm[1]->text(), "AUTOPECAS");
    EXPECT_EQ(w->SubGrupoItNcm[1]->text(), "FREIOS");
    // Item 15 hangs under vigency 3, so once the row is saved it no longer belongs to the list of
    // vigency 2, though it still exists.
    p->Edit("CODITEM")->setText("15");
    dialogs.answerYes();
    w->BitBtn54Click();
    EXPECT_EQ(linha(2), "15|6813.10.00|A1");
    EXPECT_EQ(Ordenados(Codigos(w->DBGrid25)), (QStringList{"1", "101"}));

    // Ver shows without saving; Exclui deletes after its question.
    Escolhe(w->DBGrid25, 1);
    w->Button106Click();
    // In view mode the save button is hidden and the cancel button is renamed, so the panel offers
    // nothing but the way back.
    EXPECT_FALSE(p->BotaoOk->isVisibleTo(p));
    EXPECT_EQ(p->BotaoDesiste->text(), "Volta");
    w->BitBtn55Click();
    w->Button105Click();
    dialogs.answerYes();
    w->BitBtn54Click();
    EXPECT_EQ(Codigos(w->DBGrid25), QStringList{"101"});

    // The quick Apaga names the NCM row's own code; No keeps it.
    dialogs.clear();
    dialogs.answerNo();
    w->Button99Click();
    EXPECT_EQ(dialogs.questions(), QStringList{U("EXCLUI o NCM 6813.20 ao ítem de MVA código 101 ?")});
    EXPECT_EQ(linha(101), "14|6813.20|NULL");
    // The quick Adiciona answered No spends its key.
    w->EditNcmRapido->setText("2203");
    dialogs.clear();
    // The first click takes key 102 and is answered No, so nothing is stored under it; the second
    // takes 103 and stores. The generator does not go back after a No.
    dialogs.answerNo().answerYes();
    w->Button97Click();
    w->Button97Click();
    EXPECT_EQ(dialogs.questions().value(0), U("Adiciona o NCM 2203 ao ítem de MVA 14 ?"));
    EXPECT_EQ(linha(103), "14|2203|NULL");
    EXPECT_EQ(linha(102), "");
    // The quick box keeps its text after an addition, unlike the box of the NCM page of an item.
    EXPECT_EQ(w->EditNcmRapido->text(), "2203");

    w->BitBtn53Click();
    EXPECT_EQ(Folha(), "TabSheet5_1");
    EXPECT_EQ(w->DBGrid25->dataSource(), nullptr);
}

// The item and NCM "<<<" of the vigency NCM register fill their fields from
// the application query window; the look-ups show what they find and write
// nothing; a title click sorts by its column from the first row.
TEST_F(MvaTree, TheVigencyNcmRegistersPickersFillItsFieldsAndItsLookUpsOnlyShow) {
    // Item 15 in vigency 3 must not be offered for vigency 2.
    for (const char* s : {
             "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (6, 3, 'BEBIDAS')",
             "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (12, 6, 'CERVEJAS')",
             "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (15, 12, 'LATA')",
             "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 14, '6813')",
             "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (2, 14, '2203')",
             "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (3, 14, '4011')",
             "INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) "
             "VALUES (2, 'II', 'PRODUTOS DO REINO VEGETAL', 6, 14)",
             "INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) VALUES (9, 2, '09', 'CAFE')",
             "INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) VALUES (901, 9, '0901', "
             "'CAFE CRU')",
             "INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) VALUES (902, 9, '0902', 'CHA')",
             "INSERT INTO AA0123NCM_SUBPOSIC_5 (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) VALUES (1, 901, '09012', "
             "'TORRADO')",
             "INSERT INTO AA0123NCM_SUBPOSIC_6 (CODIGO, COD_SUBPOSIC_5, COD_NCM, DESCRICAO) VALUES (1, 1, '090121', "
             "'NAO DESCAFEINADO')",
             "INSERT INTO AA0123NCM_SUBPOSICOES (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) VALUES (1, 901, '090121', "
             "'NAO DESCAFEINADO')",
             "INSERT INTO AA0124NCM_ITENS (CODIGO, COD_SUBPOSIC_6, COD_NCM, DESCRICAO) VALUES (2, 1, '0901210', "
             "'EM GRAO')",
             "INSERT INTO AA0125NCM_SUBITENS (CODIGO, COD_ITEM, COD_NCM, DESCRICAO) VALUES (3, 2, '09012100', "
             "'EM GRAO TORRADO')"})
        Sql(s);
    // The view as the application database module makes it on opening.
    Sql(LinhasViewReuneNcm().join('\n'));
    // A picture of all NCM rows before the pickers and look-ups run; the comparison at the end
    // shows that none of them wrote to the table.
    const QString antes = Valor("SELECT LIST(CODIGO || ':' || CODITEM || ':' || NCM, ',') X FROM AA0145MVA_IT_NCM", "X");

    // The window's script: the page it showed, its rows' codes in one column,
    // and a double click on the row whose column holds the value (an empty
    // value cancels).
    int pagina = 0;
    QStringList linhas;
    const char* coluna = "";
    QString escolha;
    const char* lista = "";
    // Replaces the modal call of the shared query window. It notes the page and its rows, then
    // either cancels with 2 or double-clicks the wanted row and returns the window's own result.
    // It refers to local variables of this test, so the window must not outlive the test.
    FrConsultaAplJanela().MostraModal = [&] {
        TFrConsultaApl& j = FrConsultaAplJanela();
        // The window counts its pages from 0, while Grade and DuploClique take numbers from 1.
        pagina = j.PageControl1->ActivePageIndex() + 1;
        linhas.clear();
        fb::Query* q = j.Grade(pagina)->DataSet();
        if (!q) return 2;
        for (q->First(); !q->Eof(); q->Next()) linhas << std::as_const(*q).FieldByName(lista).AsString();
        if (escolha.isEmpty()) return 2;
        // A second walk, because the first one, which collected the codes, left the cursor at the
        // end. When the wanted row is missing, the test fails here and the window counts as
        // cancelled.
        for (q->First(); !q->Eof(); q->Next())
            if (std::as_const(*q).FieldByName(coluna).AsString() == escolha) {
                j.DuploClique(pagina);
                return j.result();
            }
        ADD_FAILURE() << "linha " << escolha.toStdString() << " ausente";
        return 2;
    };
    // Sets what the next opening of the query window does: the field to list, the field to search
    // and the value to choose. It has to be called before each click whose outcome differs.
    const auto escolhe = [&](const char* l, const char* c, const QString& valor) {
        lista = l;
        coluna = c;
        escolha = valor;
    };

    w->MostraVigenciasMva(QString());
    Escolhe(w->DBGrid44, 2);
    w->Button96Click();
    CadastroPagina* p = w->PaginaMvaItNcm;
    w->Button103Click();
    // Text in a field that no picker should touch; it is checked again after both have been used.
    p->Edit("ITEM_ANEXO1")->setText("A9");

    // The item picker lists the items of the current vigency; Cancel keeps
    // the empty field, a choice fills it and the item box, the group and
    // subgroup boxes keep what they showed.
    escolhe("CODIGO_ITEM", "CODIGO_ITEM", QString());
    w->Button102Click();
    EXPECT_EQ(pagina, 24);
    // Item 15 belongs to vigency 3 and must not be offered, as the row would leave this register
    // at once.
    EXPECT_EQ(linhas, QStringList{"14"});
    EXPECT_EQ(p->Edit("CODITEM")->text(), "");
    EXPECT_EQ(w->ItemItNcm[0]->text(), "");
    escolhe("CODIGO_ITEM", "CODIGO_ITEM", "14");
    w->Button102Click();
    EXPECT_EQ(p->Edit("CODITEM")->text(), "14");
    QStringList item;
    for (QLabel* l : w->ItemItNcm) item << l->text();
    EXPECT_EQ(item, (QStringList{"14", "9", "PASTILHAS", "14.1.3  / (6813)"}));
    EXPECT_EQ(w->GrupoItNcm[1]->text(), "");
    EXPECT_EQ(w->SubGrupoItNcm[1]->text(), "");

    // The NCM picker offers every row of REUNE_NCM and fills the NCM alone.
    escolhe("COD_NCM", "COD_NCM", "0902");
    w->Button109Click();
    EXPECT_EQ(pagina, 26);
    // The chapter, the two positions and the longer codes are offered. The five-digit 09012 is not
    // among the rows, though it is in its own table.
    EXPECT_EQ(Ordenados(linhas), (QStringList{"09", "0901", "0902", "090121", "0901210", "09012100"}));
    EXPECT_EQ(p->Edit("NCM")->text(), "0902");
    EXPECT_EQ(p->Edit("CODITEM")->text(), "14");
    EXPECT_EQ(p->Edit("ITEM_ANEXO1")->text(), "A9");
    w->BitBtn55Click();

    // Consulta REUNE_NCM shows the chosen row's six fields; Consulta NCMs the
    // chosen code's levels; Cancel shows nothing.
    dialogs.clear();
    escolhe("COD_NCM", "COD_NCM", QString());
    w->Button110Click();
    EXPECT_EQ(pagina, 26);
    escolhe("COD_NCM_SUBITEM", "COD_NCM_SUBITEM", QString());
    w->Button108Click();
    EXPECT_EQ(pagina, 25);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    escolhe("COD_NCM", "COD_NCM", "0902");
    w->Button110Click();
    escolhe("COD_NCM_SUBITEM", "COD_NCM_SUBITEM", "09012100");
    w->Button108Click();
    EXPECT_EQ(dialogs.messages(),
              (QStringList{"COD_TABELA: 2\r\nNOME_TABELA: POSICAO\r\nCODIGO_NA_TAB: 902\r\nCOD_FK: 9\r\n"
                           "COD_NCM: 0902\r\nDESCRICAO: CHA\r\n",
                           U("-> NCM Consultado: 09012100\n-> SEÇÃO: 2 - PRODUTOS DO REINO VEGETAL\n"
                             "-> Capitulo: 09 - CAFE - [9]\n-> Posicao: 0901 - CAFE CRU - [901]\n"
                             "-> SubPosic_5: 09012 - TORRADO - [1]\n-> SubPosic_6: 090121 - NAO DESCAFEINADO - {1]\n"
                             "-> Item: 0901210 - EM GRAO - [2]\n-> SubItem: 09012100 - EM GRAO TORRADO - [3]")}));

    // A title click sorts by its column from the first row; Ver NCM da
    // linha abaixo shows the current row's NCM split by its levels.
    int ncm = -1;
    for (int c = 0; c < w->DBGrid25->ColumnCount(); ++c)
        if (w->DBGrid25->Column(c).FieldName() == "NCM") ncm = c;
    ASSERT_GE(ncm, 0);
    // Row 3 is made current so that the jump can be seen: sorted by NCM the rows are 2203, 4011
    // and 6813, codes 2, 3 and 1, and the cursor must end on code 2, not follow code 3.
    Escolhe(w->DBGrid25, 3);
    w->DBGrid25TitleClick(ncm);
    EXPECT_EQ(Codigos(w->DBGrid25), (QStringList{"2", "3", "1"}));
    EXPECT_EQ(std::as_const(*w->DBGrid25->DataSet()).FieldByName("CODIGO").AsString(), "2");
    dialogs.clear();
    w->Button107Click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    const QStringList dados = dialogs.messages()[0].split(QRegularExpression("\r?\n"));
    // The four digits of the current row's 2203 are split into chapter 22 and position 03.
    for (const char* l : {"strCapitulo: 22", "strPosicao: 03", "CodNcmRecebido: 2203", "CodNcmSemFormat: 2203"})
        EXPECT_TRUE(dados.contains(l)) << l;

    EXPECT_EQ(Valor("SELECT LIST(CODIGO || ':' || CODITEM || ':' || NCM, ',') X FROM AA0145MVA_IT_NCM", "X"), antes);
    // The replaced modal call holds references to this test's variables, so the shared window is
    // deleted and its pointer cleared. Otherwise a later use would run a script whose variables no
    // longer exist.
    delete FrConsultaApl;
    FrConsultaApl = nullptr;
}

// The vigency page's openers of the item and NCM pages are live; its
// "&Consulta CESTs" has no CEST list to open and stays disabled.
TEST_F(MvaTree, TheVigencyPageOpensItsItemAndNcmPagesButNotACestList) {
    w->MostraVigenciasMva(QString());
    const struct {
        const char* rotulo;
        bool ativo;
    } casos[] = {{"&Consulta ítens (9)", true},
                 {"&Consulta NCMs (10)", true},
                 {"Edita NCMs dos Ítens", true},
                 {"&Consulta CESTs", false}};
    // The buttons are found by their caption, with the "&" of the shortcut as part of it. Exactly
    // one must match, so a renamed or doubled button fails here.
    for (const auto& c : casos) {
        QList<QPushButton*> achados;
        for (QPushButton* b : w->PaginaMvaVigencia->findChildren<QPushButton*>())
            if (b->text() == U(c.rotulo)) achados << b;
        ASSERT_EQ(achados.size(), 1) << c.rotulo;
        EXPECT_EQ(achados[0]->isEnabled(), c.ativo) << c.rotulo;
        if (c.ativo) continue;
        Escolhe(w->DBGrid44, 2);
        // Clicking a disabled button does nothing in Qt, so the page must still be the vigency
        // list.
        achados[0]->click();
        EXPECT_EQ(Folha(), "TabSheet5_1") << c.rotulo;
    }
}

// Compares the digits of the sought code with the digits of each row, cut to the length of the
// row's own code. A short code in the table thus matches the longer codes that begin with it.
TEST_F(MvaTree, TheLocateByNcmNamesEveryRowWhoseDigitsBeginTheSoughtCode) {
    Sql("INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (6, 3, 'BEBIDAS')");
    Sql("INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (12, 6, 'CERVEJAS')");
    Sql("INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (15, 12, 'LATA')");
    struct Linha {
        int codigo, item;
        const char* ncm;
    } linhas[] = {{1, 14, "2203"}, {2, 14, "2203.00.00"}, {3, 14, "220300001"}, {4, 14, "NCM"}, {5, 15, "2203"}};
    for (const Linha& l : linhas)
        Sql(QString("INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (%1, %2, '%3')")
                .arg(l.codigo)
                .arg(l.item)
                .arg(l.ncm));
    w->MostraVigenciasMva(QString());
    Escolhe(w->DBGrid44, 2);
    w->Button14Click();
    EXPECT_EQ(Folha(), "TabSheet5_10");
    EXPECT_EQ(w->VigenciaNcms[1]->text(), "TABELA 2020");
    // Row 5 has the same NCM as row 1 but belongs to an item of vigency 3, so it is neither listed
    // nor searched.
    EXPECT_EQ(Codigos(w->DBGrid7), (QStringList{"1", "2", "3", "4"}));

    // For "2203.00.00" the digits are 22030000: row 1 compares with the first four, row 2 with all
    // eight, and row 3 has nine digits and cannot match. Row 4 has no digits at all, so it
    // compares empty with empty and is named for any sought text.
    struct Caso {
        const char* procurado;
        QStringList achados;
    } casos[] = {
        {"2203.00.00",
         {"achei (2203) igual a (2203) no registro codigo 1", "achei (22030000) igual a (22030000) no registro codigo 2",
          "achei () igual a () no registro codigo 4"}},
        {"", {"achei () igual a () no registro codigo 4"}},
        {"2204", {"achei () igual a () no registro codigo 4"}},
    };
    for (const Caso& c : casos) {
        Escolhe(w->DBGrid7, 3);
        w->EditLocalizaNcm->setText(c.procurado);
        dialogs.clear();
        w->Button126Click();
        EXPECT_EQ(dialogs.messages(), c.achados + QStringList{U("concluída a busca")}) << c.procurado;
        // The search started with row 3 current and must end on the first row, whether or not it
        // found anything.
        EXPECT_EQ(std::as_const(*w->DBGrid7->DataSet()).FieldByName("CODIGO").AsString(), "1") << c.procurado;
    }

    w->BitBtn11Click();
    EXPECT_EQ(Folha(), "TabSheet5_1");
    EXPECT_EQ(w->DBGrid7->dataSource(), nullptr);
}

TEST_F(MvaTree, TheItemsOfAVigencyAreFilteredByAColumnAndShowTheirSubitems) {
    // Vigency 2: groups AUTOPECAS (item 14), "Bebidas Quentes" (item 16) and
    // SUCOS (item 18); vigency 3: group BEBIDAS (item 15).
    for (const char* s : {
             "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (6, 3, 'BEBIDAS')",
             "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (12, 6, 'CERVEJAS')",
             "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (15, 12, 'LATA', '3.1')",
             "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (7, 2, 'Bebidas Quentes')",
             "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (13, 7, 'CAFES')",
             "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (16, 13, 'CAFE', '2.1')",
             "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (8, 2, 'SUCOS')",
             "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (17, 8, 'UVA')",
             "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (18, 17, 'UVA', '1.1')",
         })
        Sql(s);
    // Reads the item codes in the order shown. This list names the field CODIGO_ITEM, so the
    // Codigos helper does not fit. The walk leaves the cursor at the end, hence the Locate calls
    // before commands that use the current row.
    const auto itens = [&] {
        QStringList r;
        fb::Query* q = w->DBGrid4->DataSet();
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName("CODIGO_ITEM").AsString();
        return r;
    };
    w->MostraVigenciasMva(QString());
    Escolhe(w->DBGrid44, 2);
    w->Button82Click();
    EXPECT_EQ(Folha(), "TabSheet5_9");
    EXPECT_EQ(w->PageControlTab5_9->ActivePage(), w->TabSheet9_1);
    EXPECT_EQ(w->VigenciaItens[1]->text(), "TABELA 2020");
    // By the annex reference, as text: 1.1, 14.1.3, 2.1.
    EXPECT_EQ(itens(), (QStringList{"18", "14", "16"}));
    EXPECT_EQ(w->ComboColunaItens->itemText(0), "ITEM");

    w->ComboColunaItens->setCurrentText("GRUPO");
    // Typed in small letters, it finds "Bebidas Quentes", so the filter ignores case and looks for
    // a part of the text. The group BEBIDAS of vigency 3 stays out, since the filter works within
    // the vigency shown.
    w->EditConteudoItens->setText("bebidas");
    w->Button140Click();
    EXPECT_EQ(itens(), QStringList{"16"});
    // The box starts again; a title click drops the filter.
    EXPECT_TRUE(w->EditConteudoItens->text().isEmpty());
    int coluna = -1;
    for (int c = 0; c < w->DBGrid4->ColumnCount(); ++c)
        if (w->DBGrid4->Column(c).FieldName() == "CODIGO_ITEM") coluna = c;
    ASSERT_GE(coluna, 0);
    w->DBGrid4TitleClick(coluna);
    EXPECT_EQ(itens(), (QStringList{"14", "16", "18"}));

    // The annex reference and the vigency's dates filter too.
    struct Filtro {
        const char* coluna;
        const char* texto;
        QStringList itens;
    };
    // The filter treats references and dates as text as well: "14.1" finds the item with 14.1.3,
    // and "2020" finds the three items, since the vigency starts in that year. No end date holds
    // 2019, so the last list is empty.
    const Filtro filtros[] = {
        {"ITEM_ANEXO1", "14.1", {"14"}},
        {"DATA_INICIO", "2020", {"18", "14", "16"}},
        {"DATA_FIM", "2019", {}},
    };
    for (const Filtro& f : filtros) {
        SCOPED_TRACE(f.coluna);
        w->ComboColunaItens->setCurrentText(QLatin1String(f.coluna));
        // On a box that cannot be edited, setCurrentText changes nothing when the name is not in
        // the list. Without this check the filter would run on the column of the former case.
        ASSERT_EQ(w->ComboColunaItens->currentText(), QLatin1String(f.coluna));
        w->EditConteudoItens->setText(QLatin1String(f.texto));
        w->Button140Click();
        EXPECT_EQ(itens(), f.itens);
    }
    // "Sem filtro" lists them all again.
    w->Button141Click();
    EXPECT_EQ(itens(), (QStringList{"18", "14", "16"}));

    // "Ver Sub ítens" lists the subitems of the current item.
    ASSERT_TRUE(w->DBGrid4->DataSet()->Locate("CODIGO_ITEM", QVariant(14)));
    // The current item decides which subitems are listed, and the labels take group, subgroup,
    // description and annex reference from the same row.
    w->Button10Click();
    EXPECT_EQ(w->PageControlTab5_9->ActivePage(), w->TabSheet9_3);
    EXPECT_EQ(Codigos(w->DBGrid6), QStringList{"20"});
    QStringList item;
    for (QLabel* l : w->ItemSubItens) item << l->text();
    EXPECT_EQ(item, (QStringList{"AUTOPECAS", "FREIOS", "PASTILHAS", "14.1.3"}));
    w->BitBtn10Click();
    EXPECT_EQ(w->PageControlTab5_9->ActivePage(), w->TabSheet9_1);
    EXPECT_EQ(w->DBGrid6->dataSource(), nullptr);

    // Without items nothing is shown.
    w->ComboColunaItens->setCurrentText("ITEM");
    w->EditConteudoItens->setText("nada assim");
    w->Button140Click();
    EXPECT_EQ(itens(), QStringList{});
    // With no current item the command must leave the page where it is instead of opening an empty
    // subitem list.
    w->Button10Click();
    EXPECT_EQ(w->PageControlTab5_9->ActivePage(), w->TabSheet9_1);

    w->BitBtn8Click();
    EXPECT_EQ(Folha(), "TabSheet5_1");
    EXPECT_EQ(w->DBGrid4->dataSource(), nullptr);
}

// The same kind of NCM page as the one opened from a single item, but reached from the item list
// of a vigency, and here each command asks before it writes.
TEST_F(MvaTree, TheNcmSubPageOfAVigencysItemsAsksEachCommandFirst) {
    Sql("INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 14, '6813')");
    Sql("SET GENERATOR GEN_AA0145MVA_IT_NCM TO 100");
    const auto ncms = [&] { return Coluna("SELECT CODIGO || '=' || NCM X FROM AA0145MVA_IT_NCM ORDER BY CODIGO", "X"); };
    w->MostraVigenciasMva(QString());
    Escolhe(w->DBGrid44, 2);
    w->Button82Click();
    w->DBGrid4DblClick();
    EXPECT_EQ(w->PageControlTab5_9->ActivePage(), w->TabSheet9_2);
    EXPECT_EQ(w->CabecalhoNcmsItemVigencia[6]->text(), "PASTILHAS");
    EXPECT_EQ(Codigos(w->DBGrid5), QStringList{"1"});

    // Adiciona takes its key before the question: No spends it.
    w->EditNcmItemVigencia->setText("6813.20");
    dialogs.clear();
    dialogs.answerNo().answerYes();
    w->Button11Click();
    // The box was emptied although the answer was No, so the code is typed again for the second
    // try.
    w->EditNcmItemVigencia->setText("6813.20");
    w->Button11Click();
    EXPECT_EQ(dialogs.questions().value(0),
              "INSERT INTO AA0145MVA_IT_NCM\n(\nCODIGO,\nCODITEM,\nNCM\n)\nVALUES (\n101,\n14,\n'6813.20'\n)?");
    EXPECT_EQ(ncms(), (QStringList{"1=6813", "102=6813.20"}));
    EXPECT_EQ(TextoDaExcecao([&] { w->Button11Click(); }), "digite o NCM");

    // Altera and Apaga ask their own questions.
    Escolhe(w->DBGrid5, 1);
    w->EditNcmItemVigencia->setText("6813.10");
    dialogs.clear();
    dialogs.answerNo();
    w->Button12Click();
    EXPECT_EQ(dialogs.questions(), QStringList{U("já existe um nem atribuido ao registro atual. Deseja Substituí-lo?")});
    EXPECT_EQ(ncms().first(), "1=6813");
    // The alteration empties the box on a No as well, and the row is located again before the next
    // try, since the list may have been read anew.
    EXPECT_TRUE(w->EditNcmItemVigencia->text().isEmpty());
    Escolhe(w->DBGrid5, 1);
    w->EditNcmItemVigencia->setText("6813.10");
    dialogs.answerYes();
    w->Button12Click();
    EXPECT_EQ(ncms().first(), "1=6813.10");
    Escolhe(w->DBGrid5, 102);
    dialogs.clear();
    dialogs.answerYes();
    w->Button13Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"Apaga Registro?"});
    EXPECT_EQ(ncms(), QStringList{"1=6813.10"});

    w->BitBtn9Click();
    EXPECT_EQ(w->PageControlTab5_9->ActivePage(), w->TabSheet9_1);
    EXPECT_EQ(w->DBGrid5->dataSource(), nullptr);
}

// Lists the NCM rows of every vigency, including one whose item no longer exists, and shows the
// long texts of the current row in a box that can be opened and closed.
TEST_F(MvaTree, TheNcmRowsOfEveryVigencyShowTheLongTextsOfTheCurrentRow) {
    Sql("INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 14, '6813')");
    // Its item is gone: the row stays, the hierarchy empty.
    Sql("INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (2, 77, '2203')");
    w->MostraVigenciasMva(QString());
    w->Button15Click();
    EXPECT_EQ(Folha(), "TabSheet5_11");
    EXPECT_EQ(Ordenados(Codigos(w->DBGrid8)), (QStringList{"1", "2"}));
    // The box starts closed. isVisibleTo is used with the sheet as reference, because the window
    // itself is not shown in this test.
    EXPECT_FALSE(w->GroupBoxVerDados->isVisibleTo(w->TabSheet5_11));

    ASSERT_TRUE(w->DBGrid8->DataSet()->Locate("CODIGO", QVariant(1)));
    w->Button151Click();
    EXPECT_TRUE(w->GroupBoxVerDados->isVisibleTo(w->TabSheet5_11));
    EXPECT_EQ(w->MemoGrupoNcm->toPlainText(), "AUTOPECAS");
    EXPECT_EQ(w->MemoItemNcm->toPlainText(), "PASTILHAS");
    EXPECT_EQ(w->EditNcmTodos->text(), "6813");
    EXPECT_EQ(w->EditVigenciaTodos->text(), "TABELA 2020");
    // The texts follow the cursor.
    ASSERT_TRUE(w->DBGrid8->DataSet()->Locate("CODIGO", QVariant(2)));
    EXPECT_EQ(w->EditNcmTodos->text(), "2203");
    // Row 2 names item 77, which does not exist, so its NCM is shown and the group text is
    // emptied. The text of the row before it must not remain.
    EXPECT_EQ(w->MemoGrupoNcm->toPlainText(), "");
    w->Button160Click();
    EXPECT_FALSE(w->GroupBoxVerDados->isVisibleTo(w->TabSheet5_11));

    // Opening again hides the box; Retornar gives the list back.
    w->Button151Click();
    w->BitBtn12Click();
    EXPECT_EQ(Folha(), "TabSheet5_1");
    EXPECT_EQ(w->DBGrid8->dataSource(), nullptr);
    // The page was left with the box open; opening it again must start with the box closed.
    w->Button15Click();
    EXPECT_FALSE(w->GroupBoxVerDados->isVisibleTo(w->TabSheet5_11));
}

}  // namespace
