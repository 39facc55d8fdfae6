// The workbench's PHP pages, offscreen with scripted dialogs on a database
// made by the test: the edit-page definition and its page-data file, the
// edit page against a page written by hand, the listing page and the C++
// statements of a query, and the PHP creator's project file.

#include "PrancheloFixture.h"

#include "common/Rotinasgerais.h"
#include "queries/builder/TPaginaPhp.h"
#include "text/Cp1252.h"
#include "tools/structure/metadata/Tdmarquivos.h"
#include "tools/structure/metadata/Tdmdb.h"
#include "tools/structure/workbench/PaginaEdicaoPhp.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "tools/structure/workbench/TFrSelInterbase.h"
#include "ui/CaixaEditavel.h"
#include "ui/PageControl.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>

#include <optional>

#include <gtest/gtest.h>

using namespace pranchelo;

namespace {

// Resolves a name under the workbench_php fixture folder, where the pages written by hand that the
// generated ones must equal are kept.
QString Fixture(const QString& nome) {
    return testsupport::fixturePath(QStringLiteral("workbench_php/") + nome);
}

// Texts come back in row order, so comparing the result with a list checks order and repetition as
// well as content.
QStringList Itens(const QListWidget* l) {
    QStringList v;
    for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
    return v;
}

// Decodes the file as Windows-1252 and drops the final CRLF before splitting, so "a\r\nb\r\n"
// gives two entries and not a third, empty one. Tests that count lines or index from the end rely
// on that. A wrong ending is recorded as a failure, but the function goes on and still returns
// lines.
QStringList LinhasDoArquivo(const QString& caminho) {
    QString t = text::Cp1252::decode(pranchelotest::Le(caminho));
    EXPECT_TRUE(t.endsWith(QStringLiteral("\r\n"))) << caminho;
    t.chop(2);
    return t.split(QStringLiteral("\r\n"));
}

// php -l over a file; the empty text when it passes, php's words otherwise.
QString PhpRecusa(const QString& arquivo, const QStringList& opcoes = {}) {
    // The options go before -l, so a caller can pass settings such as short_open_tag that change
    // how the file is parsed.
    QProcess p;
    p.start(QStringLiteral("php"), opcoes + QStringList{QStringLiteral("-l"), arquivo});
    // waitForFinished is also false when php could not be started, so a failed start returns this
    // non-empty text instead of passing as an accepted file.
    if (!p.waitForFinished(30000)) return QStringLiteral("php did not finish");
    // The exit status is tested first because the exit code means nothing after a crash.
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
}
// php-cli checks the pages; scripts/install-deps.sh installs it.
bool TemPhp() {
    // A machine without php makes the test fail instead of skipping it quietly. ADD_FAILURE does
    // not stop the test, so the caller must use the result to leave out the steps that run php.
    const bool tem = !QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty();
    if (!tem) ADD_FAILURE() << "php-cli is missing (scripts/install-deps.sh installs it)";
    return tem;
}

// Builds the ten tables that the tests count on: CLIENTES and T1 to T9. CLIENTES mixes NOT NULL
// and nullable columns and three types, which the project file test checks column by column.
void CriaBase(const QString& caminho) {
    pranchelotest::CriaBanco(caminho);
    auto db = pranchelotest::Conecta(caminho);
    QStringList sql{
        QStringLiteral("CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40) NOT NULL, "
                       "VALOR NUMERIC(16,2))"),
    };
    // Both %1 marks take the same number, so T7 gets TEXTO CHAR(7). The width tells which table a
    // field description was read from.
    for (int i = 1; i <= 9; ++i)
        sql << QStringLiteral("CREATE TABLE T%1 (ID INTEGER, TEXTO CHAR(%1))").arg(i);
    for (const QString& s : sql) {
        db->ExecuteImmediate(s.toStdString().c_str());
        // A commit after each statement makes the table visible to the connections opened later by
        // the forms.
        db->DefaultTransaction().Commit();
    }
}

// The workbench over the test's database; dentro runs while it is shown.
struct Bancada : pranchelotest::Ambiente {
    // The database file has to exist before the forms can open it. The global pointers to the data
    // modules are set before the two forms are built, so code reached from the form constructors
    // finds them in place.
    Bancada() {
        base = pasta.file("BASE.GDB");
        CriaBase(base);
        dmdb = &conexao;
        dmarquivos = &consultas;
        sel = std::make_unique<TFrSelInterbase>();
        w = std::make_unique<TFrInterbase>();
        FrSelInterbase = sel.get();
        FrInterbase = w.get();
    }
    // Takes things down in the reverse order: the forms go first, while the globals still point to
    // live modules, then the queries are disconnected, and the module pointers are cleared last.
    // The modules themselves are members and outlive this body.
    ~Bancada() {
        w.reset();
        sel.reset();
        FrInterbase = nullptr;
        FrSelInterbase = nullptr;
        consultas.Desliga();
        dmarquivos = nullptr;
        dmdb = nullptr;
    }
    // Runs a test body inside the workbench without a real modal loop. The selection form's
    // MostraModal is replaced by a script that fills in the database path and clicks open; the
    // workbench's is replaced by a call to dentro. If the database does not open, the assertion
    // leaves this function and dentro is not run.
    void Abre(const std::function<void()>& dentro) {
        sel->MostraModal = [&] {
            sel->Edit3->setText(base);
            sel->ComboBox2->setEditText(QString());
            sel->BbAbreClick();
            return sel->result();
        };
        ASSERT_TRUE(sel->Execute());
        // dentro is captured by reference, which holds because it is run by the Execute below,
        // before Abre returns.
        w->MostraModal = [&] {
            dentro();
            return int(QDialog::Accepted);
        };
        w->Execute(QString());
    }
    // Needs exactly one list entry with this text, so a table created during a test must be added
    // to ListBox1 by hand first. A failed ASSERT leaves this helper and not the calling test. An
    // exception from the double click passes through, which the tests of unreadable tables use.
    void EditaTabela(const QString& nome) {
        const auto achados = w->ListBox1->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << nome;
        w->ListBox1->setCurrentItem(achados.front());
        w->ListBox1DblClick();
    }
    // Replaces the selection instead of adding to it. Each text must be in the list: front() on an
    // empty result is undefined behaviour.
    void Seleciona(QListWidget* l, const QStringList& itens) {
        l->clearSelection();
        for (const QString& t : itens) l->findItems(t, Qt::MatchExactly).front()->setSelected(true);
    }
    // The grid takes ownership of the new item and deletes the one it replaces. Data rows are
    // counted from 1 in these tests: row 3 of StringGrid5 is read back as Mestres[2], and row 7 of
    // StringGrid6 as Retornos[6].
    void Celula(QTableWidget* g, int linha, int coluna, const QString& texto) {
        g->setItem(linha, coluna, new QTableWidgetItem(texto));
    }
    // The edit page's definition of the page written by hand.
    void DefinicaoClientes() {
        // Must come first: editing a table refills ListBox16, from which the next steps select,
        // and empties the lists chosen for the previous table.
        EditaTabela(QStringLiteral("CLIENTES"));
        Seleciona(w->ListBox16, {"CODIGO", "NOME", "VALOR"});
        // BitBtn30, BitBtn31 and BitBtn41 copy the current selection of ListBox16 to the edited,
        // shown and value fields in turn, so each click depends on the Seleciona just above it.
        w->BitBtn30Click();
        Seleciona(w->ListBox16, {"CODIGO", "NOME"});
        w->BitBtn31Click();
        Seleciona(w->ListBox16, {"VALOR"});
        w->BitBtn41Click();
        const QStringList mestre1{"FORNECEDORES", "CODIGO", "CODFORN", "fornecedores"};
        const QStringList mestre3{"PRODUTOS", "CODIGO", "CODPROD", "produtos"};
        const QStringList sub1{"ITENS", "CODIGO", "CODCLI", "itens de clientes"};
        // The masters go to rows 1 and 3, leaving row 2 blank, so the page and the saved file are
        // also tested with a gap in the grid.
        for (int c = 0; c < 4; ++c) {
            Celula(w->StringGrid5, 1, c, mestre1[c]);
            Celula(w->StringGrid5, 3, c, mestre3[c]);
            Celula(w->StringGrid4, 1, c, sub1[c]);
        }
        Celula(w->StringGrid6, 1, 0, "1");
        Celula(w->StringGrid6, 1, 1, "emp_cad_a.php");
        Celula(w->StringGrid6, 2, 0, "2");
        Celula(w->StringGrid6, 2, 1, "emp_cad_b.php");
        // These two links are appended to the nine the list starts with, taking indexes 9 and 10.
        for (const auto& [pagina, desc] : {std::pair{"emp_x.php", "x"}, std::pair{"emp_y.php", "y y"}}) {
            w->Edit23->setText(pagina);
            w->Edit24->setText(desc);
            w->BitBtn39Click();
        }
        // One tick falls on an initial link and one on the last link added, so a mix-up between
        // position in the list and position among the ticked items would show.
        w->CheckListBox3->item(1)->setCheckState(Qt::Checked);
        w->CheckListBox3->item(10)->setCheckState(Qt::Checked);
        // Starts from page 3 so that the edit page test can see the generating button move to page
        // 4.
        w->PageControl12->setActivePageIndex(3);
    }
    // Members are destroyed from the last to the first, so this order matters: the forms go before
    // the modules, consultas before the conexao it points to, and the folder with the database
    // file after the connection.
    testsupport::TempFolder pasta;
    QString base;
    Tdmdb conexao;
    Tdmarquivos consultas{&conexao};
    std::unique_ptr<TFrSelInterbase> sel;
    std::unique_ptr<TFrInterbase> w;
};

// An empty box gives a list with one empty string, not an empty list.
QStringList LinhasMemo(const QPlainTextEdit* m) { return m->toPlainText().split('\n'); }

}  // namespace

// ------------------------------------------------------------ definition

// The field list follows the table edited: a table with a quoted mixed-case
// name lists its own fields, not the previous table's; a table whose
// structure cannot be read leaves the list as the last good table left it.
TEST(PhpDefinition, TheFieldListFollowsEveryTableEditedQuotedNamesIncluded) {
    Bancada b;
    b.Abre([&] {
        // The quotes keep the mixed case of Pedidos, Numero and Cliente, while the unquoted TOTAL
        // is a plain upper-case name. Reading the fields with a folded table name would not find
        // this table.
        b.w->db.ExecuteImmediate("CREATE TABLE \"Pedidos\" (\"Numero\" INTEGER, \"Cliente\" INTEGER, TOTAL NUMERIC(16,2))");
        b.w->db.DefaultTransaction().Commit();
        // The table was created after the workbench opened, so its name is put in the list by hand
        // for EditaTabela to find.
        b.w->ListBox1->addItem("Pedidos");
        // Pedidos comes up after CLIENTES and again after T2. Neighbouring cases have different
        // fields, so a list left over from the previous table cannot pass.
        const struct {
            const char* tabela;
            QStringList campos;
        } casos[] = {
            {"CLIENTES", {"CODIGO", "NOME", "VALOR"}},
            {"Pedidos", {"Numero", "Cliente", "TOTAL"}},
            {"T2", {"ID", "TEXTO"}},
            {"Pedidos", {"Numero", "Cliente", "TOTAL"}},
        };
        for (const auto& c : casos) {
            b.EditaTabela(c.tabela);
            EXPECT_EQ(Itens(b.w->ListBox16), c.campos) << c.tabela;
        }
        // "edita >>>" then copies fields the table has.
        b.Seleciona(b.w->ListBox16, {"Cliente"});
        b.w->BitBtn31Click();
        EXPECT_EQ(Itens(b.w->ListBox15), QStringList{"Cliente"});

        // A name that is in the list but not in the database: the double click gets as far as
        // reading the structure and throws there. Pedidos is the last table that opened, so its
        // definition must remain.
        b.w->ListBox1->addItem("SUMIDA");
        EXPECT_ANY_THROW(b.EditaTabela("SUMIDA"));
        // A table that does not open leaves the whole definition to the
        // table that did: its fields, its lists and its titles.
        EXPECT_EQ(Itens(b.w->ListBox16), (QStringList{"Numero", "Cliente", "TOTAL"}));
        EXPECT_EQ(Itens(b.w->ListBox15), QStringList{"Cliente"});
        EXPECT_EQ(b.w->Edit16->text(), "Pedidos");
        EXPECT_EQ(b.w->Edit17->text(), "Edita tabela Pedidos");
    });
}

TEST(PhpDefinition, TheListButtonsAndTheLinkEditorsWorkOnTheCurrentTable) {
    Bancada b;
    b.Abre([&] {
        // Pressed before a table is edited, the button reports it and leaves the field list empty.
        b.w->BitBtn29Click();
        EXPECT_EQ(b.dialogos.messages(), QStringList{"tabela não foi aberta"});
        EXPECT_TRUE(Itens(b.w->ListBox16).isEmpty());

        // A leftover entry, to prove that opening a table empties the list of edited fields.
        b.w->ListBox14->addItem("VELHO");
        b.EditaTabela("CLIENTES");
        EXPECT_EQ(Itens(b.w->ListBox16), (QStringList{"CODIGO", "NOME", "VALOR"}));
        EXPECT_TRUE(b.w->ListBox16->selectedItems().isEmpty());
        EXPECT_TRUE(Itens(b.w->ListBox14).isEmpty());
        EXPECT_EQ(b.w->Edit16->text(), "CLIENTES");
        EXPECT_EQ(b.w->Edit17->text(), "Edita tabela CLIENTES");

        // The target takes the selection in field-list order.
        b.Seleciona(b.w->ListBox16, {"VALOR", "CODIGO"});
        b.w->BitBtn31Click();
        EXPECT_EQ(Itens(b.w->ListBox15), (QStringList{"CODIGO", "VALOR"}));
        // X is gone by the time BitBtn30Click returns, and VALOR and CODIGO, selected before
        // Button16Click, are not copied in either.
        b.w->ListBox14->addItem("X");
        b.w->Button16Click();
        b.w->BitBtn30Click();
        EXPECT_TRUE(Itens(b.w->ListBox14).isEmpty());

        // The count before the click is also the index of the row to be added. With both boxes
        // empty the item is still added, as the bare separator " | " and without a tick.
        const int antes = b.w->CheckListBox3->count();
        b.w->BitBtn39Click();
        ASSERT_EQ(b.w->CheckListBox3->count(), antes + 1);
        EXPECT_EQ(b.w->CheckListBox3->item(antes)->text(), " | ");
        EXPECT_EQ(b.w->CheckListBox3->item(antes)->checkState(), Qt::Unchecked);

        b.w->CheckListBox3->setCurrentRow(0);
        b.w->CheckListBox3DblClick();
        EXPECT_EQ(b.w->Edit23->text(), "emp_cta_planocontas.php");
        EXPECT_EQ(b.w->Edit24->text(), "plano de contas");

        b.dialogos.clear();
        // Answers are used in order: the first key press is refused and the count stays at antes +
        // 1, the second is accepted. The row removed was row 0, so the next link moves up into its
        // place.
        b.dialogos.answerNo().answerYes();
        b.w->CheckListBox3KeyDown(46);
        EXPECT_EQ(b.w->CheckListBox3->count(), antes + 1);
        b.w->CheckListBox3KeyDown(46);
        EXPECT_EQ(b.dialogos.questions().last(), "deleta emp_cta_planocontas.php | plano de contas?");
        EXPECT_EQ(b.w->CheckListBox3->item(0)->text(), "emp_cad_acrespagtos.php | acrescimos nos pagamentos");
    });
}

TEST(PhpDefinition, EveryFieldOfThePhpPagesHasItsLabel) {
    // The pages are looked up by object name without opening a database, since labels and fields
    // exist once the form is built.
    Bancada b;
    QWidget* paginas[] = {b.w->findChild<QWidget*>("TabEditaTabelasPhp"), b.w->findChild<QWidget*>("TabExportaPhp"),
                          b.w->findChild<QWidget*>("TabExportaCpp")};
    for (QWidget* p : paginas) {
        ASSERT_NE(p, nullptr);
        QList<QWidget*> rotulados;
        // A label belongs to a field through its buddy, which also gives the field its keyboard
        // shortcut and accessible name. The position of the label on the page does not count here.
        for (QLabel* l : p->findChildren<QLabel*>())
            if (l->buddy()) rotulados << l->buddy();
        // Line edits, lists and tables are checked; a field of another kind added to these pages
        // would need its own line here.
        QList<QWidget*> campos;
        for (auto* w : p->findChildren<QLineEdit*>()) campos << w;
        for (auto* w : p->findChildren<QListWidget*>()) campos << w;
        for (auto* w : p->findChildren<QTableWidget*>()) campos << w;
        for (QWidget* c : campos) EXPECT_TRUE(rotulados.contains(c)) << c->objectName().toStdString();
    }
}

TEST(PhpDefinition, LinkItemsSplitAtTheirFirstBar) {
    // In "a | b | c" the first bar is at index 2: the page is "a", and the description "b | c"
    // keeps the second bar. The item " | " is what the add button makes from two empty boxes, and
    // it must split back into two empty texts.
    const struct {
        const char* item;
        const char* pagina;
        const char* descricao;
    } casos[] = {
        {"emp_csnovogen.php?tab=2 | consulta proximo generator", "emp_csnovogen.php?tab=2", "consulta proximo generator"},
        {"a | b | c", "a", "b | c"},
        {"semBarra", "", "emBarra"},
        {" | ", "", ""},
    };
    for (const auto& c : casos) {
        QString p, d;
        SeparaLinkPhp(QString::fromUtf8(c.item), p, d);
        EXPECT_EQ(p, QString::fromUtf8(c.pagina)) << c.item;
        EXPECT_EQ(d, QString::fromUtf8(c.descricao)) << c.item;
    }
}

TEST(PhpDefinition, SaveThenReadRestoresEveryListTickAndCell) {
    Bancada b;
    b.Abre([&] {
        b.DefinicaoClientes();
        // Row 7, column 2 is the last cell of the return grid, so a loop that ends one row or one
        // column early loses it.
        b.Celula(b.w->StringGrid6, 7, 2, "ultima");
        // A name typed without its extension gets ".txt".
        const QString arq = b.pasta.file("def.txt");
        b.dialogos.answerSaveFile(b.pasta.file("def"));
        b.w->Button17Click();
        // Taken before the form is changed, to compare what is read back with what was on the form
        // when it was saved.
        const DefinicaoPaginaPhp salva = b.w->DefinicaoPhp();

        // Everything changed, then read back.
        b.EditaTabela("T1");
        // Along with the lists reset by editing T1, the grid, the links and a text box are
        // changed, so values found later must have come from the file and not from the form.
        b.w->StringGrid5->clearContents();
        b.w->CheckListBox3->clear();
        b.w->Edit18->setText("outro.php");
        // Reading takes two answers: the file, then the confirmation that names the table on the
        // file's first line.
        b.dialogos.answerOpenFile(arq).answerYes();
        b.w->Button18Click();
        EXPECT_EQ(b.dialogos.questions().last(), "le dados anteriormente salvos para edição da tabela CLIENTES?");
        const DefinicaoPaginaPhp lida = b.w->DefinicaoPhp();
        EXPECT_EQ(lida.Titulo, "CLIENTES");
        EXPECT_EQ(lida.Cabecalho, "Edita tabela CLIENTES");
        EXPECT_EQ(lida.LinkVoltar, "index.php");
        EXPECT_EQ(lida.Edita, (QStringList{"CODIGO", "NOME", "VALOR"}));
        EXPECT_EQ(lida.Exibe, (QStringList{"CODIGO", "NOME"}));
        // The available fields are those of CLIENTES although T1 is the table open, so the file
        // restores this list too.
        EXPECT_EQ(lida.Campos, (QStringList{"CODIGO", "NOME", "VALOR"}));
        EXPECT_EQ(lida.Valores, QStringList{"VALOR"});
        ASSERT_EQ(lida.Links.size(), 11);
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(lida.Links[i].Texto, salva.Links[i].Texto);
            // Items 1 and 10 are the ones ticked in DefinicaoClientes; the comparison also
            // requires the other nine to be unticked.
            EXPECT_EQ(lida.Links[i].Marcado, i == 1 || i == 10) << i;
        }
        EXPECT_EQ(lida.Subordinadas, salva.Subordinadas);
        EXPECT_EQ(lida.Mestres, salva.Mestres);
        EXPECT_EQ(lida.Retornos, salva.Retornos);
        EXPECT_EQ(lida.Retornos[6][2], "ultima");
        EXPECT_EQ(lida.Mestres[2][0], "PRODUTOS");
        EXPECT_EQ(b.w->TabelaAtual, "T1");  // line 1 is only shown

        // Answered No: not even the title changes.
        b.w->Edit16->setText("mantido");
        b.dialogos.answerOpenFile(arq).answerNo();
        b.w->Button18Click();
        EXPECT_EQ(b.w->Edit16->text(), "mantido");
        EXPECT_EQ(Itens(b.w->ListBox14), (QStringList{"CODIGO", "NOME", "VALOR"}));
    });
}

TEST(PhpDefinition, AnEmptyDefinitionKeepsItsGridRowsInTheFile) {
    DefinicaoPaginaPhp d;
    // A new definition starts with nine links, each of which would add a line of its own; without
    // them the file is down to its opening lines and its grids.
    d.Links.clear();
    const QStringList l = LinhasDefinicaoPhp(d, "#");
    // Four opening lines, 17 rows of subordinates, 17 of masters and 7 of returns make 45 lines.
    // Blank rows are written too, which keeps a row's position when the file is read back.
    ASSERT_EQ(l.size(), 4 + 17 + 17 + 7);
    EXPECT_EQ(l.mid(0, 4), (QStringList{"", "index.php", "index.php", "index.php"}));
    // An empty row is its code with one separator before each cell: four for the 150 and 160 rows,
    // three for the 170 rows.
    for (int i = 4; i < 21; ++i) EXPECT_EQ(l[i], "150####");
    for (int i = 21; i < 38; ++i) EXPECT_EQ(l[i], "160####");
    for (int i = 38; i < 45; ++i) EXPECT_EQ(l[i], "170###");
}

TEST(PhpDefinition, TheFileIsReadByItsKindsOfLineAndEachBadLineIsNamed) {
    DefinicaoPaginaPhp d;
    // Values set beforehand show what reading does to old rows. One 160 line replaces Mestres[0]
    // and leaves Mestres[1] alone; one 170 line replaces the whole of Retornos[0], including the
    // cells that are empty in the file.
    d.Mestres[1] = QStringList{"a", "b", "c", "d"};
    d.Retornos[0] = QStringList{"x", "y", "z"};
    // Covers each shape of line: links with a tick word, grid rows with separators, and field
    // lines where the name follows the code directly. The semicolon is plain data, as the
    // separator is passed in, and the byte C3 is Ã in Windows-1252. A bare 120 is a field with an
    // empty name, not a line to skip.
    const QByteArray bom = "TAB\r\nt\r\nc\r\nv\r\n101#p | d#sim\r\n101#q | e#NAO\r\n150#A#B#C#\r\n"
                           "160#M#;#S\xC3O#\r\n170#1##\r\n110CAMPO\r\n120\r\n";
    const ArquivoDefinicaoPhp lido = SeparaDefinicaoPhp(bom, QLatin1Char('#'));
    EXPECT_TRUE(lido.Recusas.isEmpty()) << lido.Recusas.join('\n').toStdString();
    EXPECT_EQ(lido.Cabecalho, (QStringList{"TAB", "t", "c", "v"}));
    ASSERT_TRUE(PoeDefinicaoPhp(lido, d));
    EXPECT_EQ(d.Titulo, "t");
    EXPECT_EQ(d.Cabecalho, "c");
    EXPECT_EQ(d.LinkVoltar, "v");
    // The links read replace the nine initial ones instead of being added to them.
    ASSERT_EQ(d.Links.size(), 2);
    EXPECT_EQ(d.Links[0].Texto, "p | d");
    EXPECT_TRUE(d.Links[0].Marcado);  // the word taken whatever its case
    EXPECT_FALSE(d.Links[1].Marcado);
    EXPECT_EQ(d.Subordinadas[0], (QStringList{"A", "B", "C", ""}));
    EXPECT_EQ(d.Mestres[0], (QStringList{"M", ";", "SÃO", ""}));
    EXPECT_EQ(d.Mestres[1], (QStringList{"a", "b", "c", "d"}));  // after the last row read
    EXPECT_EQ(d.Retornos[0], (QStringList{"1", "", ""}));
    EXPECT_EQ(d.Edita, QStringList{"CAMPO"});
    EXPECT_EQ(d.Exibe, QStringList{""});

    // Each bad line is refused naming its line (and field), the others read.
    const QByteArray abertura = "TAB\r\nt\r\nc\r\nv\r\n";
    struct Caso {
        const char* nome;
        QByteArray linha;
        QString recusa;
    };
    // In rows with separators the code counts as field 1, so the table cell of a 150 row is field
    // 2 and the tick of a 101 row is field 3. In a 110 line the name is joined to the code and is
    // itself field 1. The row with a NUL is built with an explicit length because a plain C string
    // would end at that byte.
    const Caso casos[] = {
        {"a tick that is no word of its list", "101#r | f#talvez", "linha 5: campo 3 (MARCADO): "},
        {"a row short of a separator", "160#M", "linha 5: 2 campo(s)"},
        {"a code of no kind", "999 ignorada", "linha 5: tipo de registro não previsto"},
        {"a cell longer than a value is kept", "150#" + QByteArray(1000, 'A') + "###", "linha 5: campo 2 (TABELA): "},
        {"a value longer than a value is kept", "110" + QByteArray(1000, 'A'), "linha 5: campo 1 (CAMPO A EDITAR): "},
        {"a value holding the separator", "130CAMPO#2", "linha 5: 2 campos, o leiaute pede 1"},
        {"a NUL in a row", QByteArray("150#A\0B###", 11), "linha 5: byte NUL"},
        {"a NUL in an opening line", "150####", "linha 2: byte NUL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray texto = abertura + c.linha + "\r\n150#X###\r\n";
        if (QByteArray(c.nome).contains("opening")) texto.replace(5, 1, QByteArray(1, '\0'));
        const ArquivoDefinicaoPhp r = SeparaDefinicaoPhp(texto, QLatin1Char('#'));
        // Exactly one refusal, so neither the good row after the bad line nor a follow-on error of
        // the same line is reported.
        ASSERT_EQ(r.Recusas.size(), 1) << r.Recusas.join('\n').toStdString();
        EXPECT_TRUE(r.Recusas[0].startsWith(c.recusa)) << r.Recusas[0].left(300).toStdString();
    }

    DefinicaoPaginaPhp curta;
    curta.Titulo = "fica";
    // Three lines are fewer than the four opening ones, so nothing is applied: the title and the
    // nine initial links stay as they were.
    EXPECT_FALSE(PoeDefinicaoPhp(SeparaDefinicaoPhp("A\r\nB\r\nC\r\n", QLatin1Char('#')), curta));
    EXPECT_EQ(curta.Titulo, "fica");
    EXPECT_EQ(curta.Links.size(), 9);
}

TEST(PhpDefinition, AValueHoldingTheSeparatorIsRefusedAndNothingIsWritten) {
    Bancada b;
    b.Abre([&] {
        b.EditaTabela("CLIENTES");
        // Written unquoted, this cell would be read back as two, giving the row one field too
        // many.
        b.Celula(b.w->StringGrid4, 2, 3, "itens #2");
        const QString arq = b.pasta.file("def.txt");
        // The check comes before the file name is asked for, so no answer is scripted here.
        b.w->Button17Click();  // no file chooser is shown
        EXPECT_EQ(b.dialogos.messages(),
                  QStringList{"o valor [itens #2] contém o separador #: retire-o antes de salvar"});
        EXPECT_FALSE(QFile::exists(arq));

        // A file too short, or holding a refused line, changes nothing: the
        // refused line is named.
        for (const char* texto : {"A\r\nB\r\nC\r\n", "A\r\nB\r\nC\r\nD\r\n150#X###\r\n160#M\r\n"}) {
            SCOPED_TRACE(texto);
            pranchelotest::Grava(arq, texto);
            b.dialogos.clear();
            b.w->Edit16->setText("mantido");
            // No answer to the confirmation is scripted: both files are rejected before that
            // question, as the empty question list checks.
            b.dialogos.answerOpenFile(arq);
            b.w->Button18Click();
            EXPECT_TRUE(b.dialogos.questions().isEmpty());
            ASSERT_EQ(b.dialogos.messages().size(), 1);
            if (QByteArray(texto).contains("160"))
                EXPECT_TRUE(b.dialogos.messages()[0].contains("linha 6: 2 campo(s)")) << b.dialogos.messages()[0].toStdString();
            EXPECT_EQ(b.w->Edit16->text(), "mantido");
        }
        // A last line without its end is read, and named after.
        pranchelotest::Grava(arq, "A\r\nB\r\nC\r\nD\r\n150#X#Y#Z#W");
        b.dialogos.clear();
        // All four cells are used although the line end is absent; the user confirms the read and
        // also gets a message that the file may be cut.
        b.dialogos.answerOpenFile(arq).answerYes();
        b.w->Button18Click();
        EXPECT_EQ(b.w->DefinicaoPhp().Subordinadas[0], (QStringList{"X", "Y", "Z", "W"}));
        EXPECT_EQ(b.dialogos.messages(), QStringList{"linha 5: última linha sem fim de linha: o arquivo pode estar cortado"});
        // A file that cannot be read is said with the system's reason.
        b.dialogos.clear();
        b.dialogos.answerOpenFile(b.pasta.file("nao_existe.txt"));
        // The exception is caught by hand because its text is checked: it must name the file and
        // go on with a reason, whose wording depends on the system and is not compared.
        try {
            b.w->Button18Click();
            ADD_FAILURE() << "a file that cannot be read was taken";
        } catch (const Rotinasgerais::Erro& e) {
            EXPECT_TRUE(e.message().startsWith("o arquivo " + b.pasta.file("nao_existe.txt") + " não pode ser lido: "))
                << e.message().toStdString();
        }
    });
}

// -------------------------------------------------------------- edit page

TEST(PhpEditPage, TheClientesPageEqualsThePageWrittenByHandAndPhpAcceptsIt) {
    Bancada b;
    b.Abre([&] {
        b.DefinicaoClientes();
        b.w->BitBtn34Click();
        b.w->BitBtn34Click();  // twice: one page
        EXPECT_EQ(b.w->PageControl12->ActivePageIndex(), 4);
        // A name typed without its extension gets ".php".
        const QString arq = b.pasta.file("pagina.php");
        b.dialogos.answerSaveFile(b.pasta.file("pagina"));
        b.w->BitBtn35Click();
        ASSERT_FALSE(b.dialogos.shown().isEmpty());
        // The suggested name is a prefix followed by the table name in lower case.
        EXPECT_EQ(b.dialogos.shown().last().defaultName, "emp_EdTb_clientes.php");
        const QByteArray feito = pranchelotest::Le(arq);
        const QByteArray esperado = pranchelotest::Le(Fixture("edit_clientes.php"));
        // Compares the raw bytes, so encoding and line ends count as well. A boolean check keeps
        // two whole pages out of the failure output; the block below shows the first line that
        // differs.
        EXPECT_TRUE(feito == esperado) << "the page differs from edit_clientes.php";
        if (feito != esperado) {
            // Latin-1 maps every byte to one character, so two different bytes cannot look equal
            // in this comparison.
            const QStringList f = QString::fromLatin1(feito).split("\r\n"), e = QString::fromLatin1(esperado).split("\r\n");
            // When one page is just the start of the other, no differing line is found here, but
            // the check above has already failed.
            for (int i = 0; i < qMin(f.size(), e.size()); ++i)
                if (f[i] != e[i]) {
                    ADD_FAILURE() << "first difference at line " << i + 1 << ": " << f[i] << " | " << e[i];
                    break;
                }
        }
        if (TemPhp()) EXPECT_EQ(PhpRecusa(arq), QString());

        // No statement text carries a request value.
        const QString pagina = text::Cp1252::decode(feito);
        // The capture runs to the next double quote and may cross line breaks, so statements laid
        // out over several lines are taken whole.
        const QRegularExpression sql(QStringLiteral("\\$sql = \"([^\"]*)\""));
        int n = 0;
        for (auto it = sql.globalMatch(pagina); it.hasNext(); ++n) {
            const QString texto = it.next().captured(1);
            // These are matched as prefixes: "$p" also catches a variable such as $pNOME. The
            // values have to reach the database as parameters, with ? in the statement.
            for (const char* proibido : {"$p", "$cod", "$codbusca"})
                EXPECT_FALSE(texto.contains(QLatin1String(proibido))) << texto;
        }
        // Without a minimum count the loop would pass on a page where the expression matched
        // nothing.
        EXPECT_GE(n, 7);
    });
}

TEST(PhpEditPage, KindHeadingAndEmptyListsShapeThePage) {
    DefinicaoPaginaPhp d;
    d.Tabela = d.TabelaAberta = "CLIENTES";
    d.Edita = d.Exibe = QStringList{"CODIGO"};
    // The bank type chooses the opening include lines: with 5 the page starts a session and takes
    // two include files, with 2 its fifth line is the IncGeralFin include.
    d.TipoBanco = 5;
    QStringList p = PaginaEdicaoPhp(d);
    EXPECT_EQ(p.mid(0, 5), (QStringList{"<?php", "session_start();", "include( \"aaabbccdd.inc\" );",
                                        "include( \"$DIRINC_GERAL/aaalogados.inc\" );", "?>"}));
    EXPECT_TRUE(p.contains("<h4 align='center'>index.php</h4>"));
    // An empty heading must leave out the h4 element altogether, so the PHP block follows BODY
    // directly.
    d.Cabecalho.clear();
    d.TipoBanco = 2;
    p = PaginaEdicaoPhp(d);
    EXPECT_EQ(p[4], "include (\"$DIRINC_GERAL/IncGeralFin.inc\" );");
    EXPECT_FALSE(p.join('\n').contains("<h4"));
    EXPECT_EQ(p[12], "<BODY>");
    EXPECT_EQ(p[13], "<?php");
    // One edit field: SET and WHERE on the one line.
    EXPECT_TRUE(p.contains("             SET CODIGO = ?  WHERE CODIGO = ?\";"));
    // Link targets count every item, ticked or not, with at least two digits.
    d.Links.clear();
    // Only the first and the last of the 101 links are ticked. Item 100 keeps its own index in
    // cs100, though it is the second link printed, and the unticked item 1 gives no cs01.
    for (int i = 0; i < 101; ++i) d.Links << LinkPaginaPhp{QStringLiteral("p%1.php | d%1").arg(i), i == 0 || i == 100};
    p = PaginaEdicaoPhp(d);
    EXPECT_TRUE(p.contains("echo \"<br><a href='p0.php' target='cs00'>d0</a>\\n\";"));
    EXPECT_TRUE(p.contains("echo \"<br><a href='p100.php' target='cs100'>d100</a>\\n\";"));
    EXPECT_FALSE(p.join('\n').contains("target='cs01'"));
    // A blank return parameter: one link line, no switch.
    d.Parametro = "   ";
    p = PaginaEdicaoPhp(d);
    EXPECT_EQ(p[14], "$linkvoltar = \"<a href='index.php'>voltar</a>\";");
    EXPECT_EQ(p[15], "echo \"<p>linkvoltar: $linkvoltar\";");

    Bancada b;
    b.Abre([&] {
        b.EditaTabela("CLIENTES");
        // Old text in the page box, to show that a refused generation does not clear it.
        b.w->Memo15->setPlainText("anterior");
        b.w->BitBtn34Click();
        b.Seleciona(b.w->ListBox16, {"NOME"});
        b.w->BitBtn30Click();
        // The edited list now holds NOME, so this second click gets past the first check and stops
        // at the empty list of shown fields.
        b.w->BitBtn34Click();
        EXPECT_EQ(b.dialogos.messages(),
                  (QStringList{"a lista de campos a editar está vazia: indique os campos da página",
                               "a lista de campos a exibir está vazia: indique os campos da página"}));
        EXPECT_EQ(b.w->Memo15->toPlainText(), "anterior");
    });
}

TEST(PhpEditPage, TheFormShowsARecordValueWholeAndEscaped) {
    if (!TemPhp()) return;
    DefinicaoPaginaPhp d;
    d.Tabela = d.TabelaAberta = "CLIENTES";
    d.Edita = d.Exibe = QStringList{"CODIGO", "NOME"};
    d.Parametro.clear();
    d.TipoBanco = 5;
    QStringList p = PaginaEdicaoPhp(d);
    // The intranet's include files and its InterBase functions, faked: the
    // record query answers one row.
    testsupport::TempFolder pasta;
    // $DIRINC_GERAL is the current folder, so the page's second include finds the fake file
    // written next. $cod and $op are set here because a command-line run has no request to supply
    // them. The row returned follows the order of the edited fields: CODIGO, then NOME.
    pranchelotest::Grava(pasta.file("aaabbccdd.inc"), "<?php $DIRINC_GERAL = '.'; $conexao = 1; $cod = '7'; $op = 'v';\n"
                                                      "function ibase_query() { return 1; }\n"
                                                      "function ibase_fetch_row($r) { return array(7, \"O'Brien <b>\"); }\n");
    pranchelotest::Grava(pasta.file("aaalogados.inc"), "<?php\n");
    QStringList q;
    for (const QString& l : p) q << l;
    Rotinasgerais::GravaLinhasTexto(pasta.file("pagina.php"), q);
    QProcess php;
    // The page includes its files by relative name, so php has to run in the folder that holds
    // them.
    php.setWorkingDirectory(pasta.path());
    // PHP's own messages go to the error stream, which keeps them out of the HTML being checked.
    php.start("php", {"-d", "display_errors=stderr", "pagina.php"});
    ASSERT_TRUE(php.waitForFinished(30000));
    const QString saida = QString::fromUtf8(php.readAllStandardOutput());
    // The value sits in a single-quoted attribute, so an unescaped apostrophe would end it after
    // "O" and the form would lose the rest of the name.
    EXPECT_TRUE(saida.contains("name='pNOME' value='O&#039;Brien &lt;b&gt;'")) << saida;
    EXPECT_TRUE(saida.contains("name='cod' value='7'")) << saida;
}

// ------------------------------------------------------ query-text pages

TEST(PhpQueryPages, TheListingPageWrapsTheQueryAndEscapesIt) {
    Bancada b;
    b.Abre([&] {
        const QString origem = b.pasta.file("q.sql");
        pranchelotest::Grava(origem, "SELECT CODIGO, NOME\r\nFROM CLIENTES\r\n");
        // Memo13 is the query box of the C++ statements page; reading a query for the listing must
        // leave it alone.
        b.w->Memo13->setPlainText("intocado");
        b.dialogos.answerOpenFile(origem);
        b.w->BitBtn36Click();
        EXPECT_EQ(b.w->Label44->text(), origem);
        EXPECT_EQ(b.w->Memo13->toPlainText(), "intocado");
        b.w->BitBtn37Click();
        // A second click must replace the page instead of adding to it, or the comparison with the
        // fixture fails.
        b.w->BitBtn37Click();
        const QString arq = b.pasta.file("lista.php");
        b.dialogos.answerSaveFile(b.pasta.file("lista"));
        b.w->BitBtn38Click();
        EXPECT_EQ(b.dialogos.shown().last().defaultName, "emp_cs_.php");
        // The comparison by lines gives a readable difference; the one by bytes that follows is
        // the strict check.
        EXPECT_EQ(LinhasDoArquivo(arq), LinhasDoArquivo(Fixture("listagem_clientes.php")));
        EXPECT_TRUE(pranchelotest::Le(arq) == pranchelotest::Le(Fixture("listagem_clientes.php")));
        // With short tags on, php parses code opened with a plain <? too; with them off it would
        // let that code through as text, unchecked.
        if (TemPhp()) EXPECT_EQ(PhpRecusa(arq, {"-d", "short_open_tag=1"}), QString());

        // A non-numeric indent stops before anything changes.
        b.w->Edit19->setText("x");
        b.w->Memo17->setPlainText("fica");
        EXPECT_ANY_THROW(b.w->BitBtn37Click());
        EXPECT_EQ(b.w->Memo17->toPlainText(), "fica");
    });

    // Index 40 is the line that opens the SQL string; an empty query still gives a complete, empty
    // string there.
    EXPECT_EQ(PaginaListagemPhp({})[40], "$sql = \"\";");
    // Double quotes, dollar signs and backslashes each get a backslash: US$ 5 becomes US\$ 5 and
    // a\b becomes a\\b. The string opens on the first query line and goes on over the next one, so
    // line breaks of the query stay inside it.
    const QStringList p = PaginaListagemPhp({"SELECT \"Clientes\".NOME, 'US$ 5' AS V, 'a\\b'", "FROM \"Clientes\""});
    EXPECT_EQ(p[40], "$sql = \"SELECT \\\"Clientes\\\".NOME, 'US\\$ 5' AS V, 'a\\\\b'");
    EXPECT_EQ(p[41], "FROM \\\"Clientes\\\"");
    if (!TemPhp()) return;
    // What PHP makes of the string is the query itself.
    testsupport::TempFolder pasta;
    QStringList prova{"<?php", "$sql = \"" + PaginaPhp::EscapaPhp("SELECT \"Clientes\".NOME, 'US$ 5' AS V, 'a\\b'")};
    // The closing quote is on a line of its own, so the CRLF after the last query line belongs to
    // the string. That is why the expected output ends with one.
    prova << PaginaPhp::EscapaPhp("FROM \"Clientes\"") << "\";" << "echo $sql;";
    Rotinasgerais::GravaLinhasTexto(pasta.file("s.php"), prova);
    Rotinasgerais::GravaLinhasTexto(pasta.file("l.php"), p);
    EXPECT_EQ(PhpRecusa(pasta.file("l.php"), {"-d", "short_open_tag=1"}), QString());
    QProcess php;
    php.start("php", {pasta.file("s.php")});
    ASSERT_TRUE(php.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(php.readAllStandardOutput()),
              "SELECT \"Clientes\".NOME, 'US$ 5' AS V, 'a\\b'\r\nFROM \"Clientes\"\r\n");
}

// A query read with a line wider than the box holds is shown in part: the
// listing page and the statements are made from the whole file, as read;
// once the box is changed nothing is made from it, and a page shown in part
// and never given whole is not saved.
TEST(PhpQueryPages, AFileShownInPartIsMadeWholeAndNothingIsMadeOrSavedFromAChangedOne) {
    Bancada b;
    b.Abre([&] {
        const QString recusa = ui::RecusaTextoCortado("gravado nem executado");
        // Returns the message of an Erro, or an empty text when the call succeeds, so one
        // comparison covers both outcomes. Exceptions of other types pass through and fail the
        // test.
        const auto erro = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const Rotinasgerais::Erro& e) {
                return e.message();
            }
            return QString();
        };
        const QString origem = b.pasta.file("q.sql");
        pranchelotest::Grava(origem, "SELECT '" + QByteArray(70000, 'q') + "'\r\nFROM CLIENTES\r\n");
        // Both query pages go through the same steps, with member pointers naming the button that
        // reads and the one that generates. lido is the box with the query, feito the one with the
        // result.
        const struct {
            const char* nome;
            void (TFrInterbase::*le)();
            void (TFrInterbase::*faz)();
            QPlainTextEdit *lido, *feito;
            QLineEdit* recuo;
        } casos[] = {
            {"listagem", &TFrInterbase::BitBtn36Click, &TFrInterbase::BitBtn37Click, b.w->Memo16, b.w->Memo17, b.w->Edit19},
            {"comandos", &TFrInterbase::BitBtn24Click, &TFrInterbase::BitBtn26Click, b.w->Memo13, b.w->Memo12, b.w->Edit11},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            // Generating throws when the indent is not a number, so a valid one is set to leave
            // the cut text as the only possible reason for a refusal.
            c.recuo->setText("4");
            b.dialogos.answerOpenFile(origem);
            (b.w.get()->*c.le)();
            // A precondition of the case: if the box held the whole text, the rest would prove
            // nothing.
            ASSERT_FALSE(ui::TextoInteiro(c.lido));
            c.feito->setPlainText("fica");
            EXPECT_EQ(erro([&] { (b.w.get()->*c.faz)(); }), QString());
            // Made of every line read: the long one and the one after it.
            const std::optional<QStringList> feito = ui::LinhasDaCaixa(c.feito);
            // The result has a line just as long, so its box may show it in part as well.
            // LinhasDaCaixa is asked for the full lines instead of reading the visible text.
            ASSERT_TRUE(feito.has_value());
            const QString tudo = feito->join('\n');
            EXPECT_TRUE(tudo.contains(QString(70000, 'q'))) << tudo.left(200).toStdString();
            EXPECT_TRUE(tudo.contains("FROM CLIENTES")) << tudo.left(200).toStdString();

            // After this change the box no longer matches the file read, and what it shows is not
            // the whole query. Generating must be refused, with the previous result left in place.
            c.lido->appendPlainText("WHERE 1 = 1");
            c.feito->setPlainText("fica");
            EXPECT_EQ(erro([&] { (b.w.get()->*c.faz)(); }), recusa);
            EXPECT_EQ(c.feito->toPlainText(), "fica");
        }

        const struct {
            const char* nome;
            QPlainTextEdit* pagina;
            void (TFrInterbase::*salva)();
        } paginas[] = {
            {"edicao", b.w->Memo15, &TFrInterbase::BitBtn35Click},
            {"listagem", b.w->Memo17, &TFrInterbase::BitBtn38Click},
        };
        for (const auto& c : paginas) {
            SCOPED_TRACE(c.nome);
            // Puts a page wider than the box holds straight into it, without going through the
            // generating button.
            ui::PoeTextoEditavel(c.pagina, "<?php echo '" + QString(70000, 'p') + "'; ?>");
            ASSERT_FALSE(ui::TextoInteiro(c.pagina));
            const QString arquivo = b.pasta.file(QString(c.nome) + ".php");
            b.dialogos.clear();
            b.dialogos.answerSaveFile(arquivo);
            EXPECT_EQ(erro([&] { (b.w.get()->*c.salva)(); }), recusa);
            // The file name was scripted, so a save that went ahead would have left this file
            // behind.
            EXPECT_FALSE(QFileInfo::exists(arquivo));
        }
    });
}

TEST(PhpQueryPages, TheStatementsOfAQueryTakeTheChosenFormAndIndent) {
    Bancada b;
    b.Abre([&] {
        const QString origem = b.pasta.file("q.sql");
        pranchelotest::Grava(origem, "SELECT *\r\nFROM T1\r\n");
        b.w->Memo16->setPlainText("intocado");
        b.dialogos.answerOpenFile(origem);
        b.w->BitBtn24Click();
        EXPECT_EQ(b.w->Label32->text(), origem);
        EXPECT_EQ(b.w->Memo16->toPlainText(), "intocado");
        // The checked radio button selects the full form, with the query variable, Close, Clear
        // and Open around the Add lines; the other gives just the Add lines. The indent is the
        // number of spaces, except that 0 still gives one.
        const struct {
            const char* recuo;
            bool qqq;
            QStringList esperado;
        } casos[] = {
            {"2", true,
             {"  TIBQuery *qqq = qr;", "  qqq->Close();", "  qqq->SQL->Clear();", "  qqq->SQL->Add( \"SELECT *\" );",
              "  qqq->SQL->Add( \"FROM T1\" );", "  qqq->Open();"}},
            {"8", false, {"        st->Add( \"SELECT *\" );", "        st->Add( \"FROM T1\" );"}},
            {"0", false, {" st->Add( \"SELECT *\" );", " st->Add( \"FROM T1\" );"}},
        };
        for (const auto& c : casos) {
            b.w->Edit11->setText(c.recuo);
            (c.qqq ? b.w->RadioButton19 : b.w->RadioButton20)->setChecked(true);
            b.w->BitBtn26Click();
            EXPECT_EQ(LinhasMemo(b.w->Memo12), c.esperado) << c.recuo;
        }
        // The conversion fails before the box is touched, so it still holds the result of the last
        // case.
        b.w->Edit11->setText("oito");
        EXPECT_ANY_THROW(b.w->BitBtn26Click());
        EXPECT_EQ(LinhasMemo(b.w->Memo12), casos[2].esperado);
        b.w->BitBtn25Click();
        // Sizes are compared because Qt returns a selection with paragraph separators in place of
        // newlines, so the texts themselves would not be equal. Equal lengths show that everything
        // is selected.
        EXPECT_EQ(b.w->Memo12->textCursor().selectedText().size(), b.w->Memo12->toPlainText().size());
    });
}

// ------------------------------------------------------------ project file

TEST(PhpProject, TheProjectFileNamesTheDatabaseAndEachSelectedTable) {
    Bancada b;
    b.Abre([&] {
        // CLIENTES and T1 to T9. The first save and its table count depend on this starting list.
        ASSERT_EQ(b.w->ListBox1->count(), 10);
        b.w->EdSenha->setText("segredo");
        // Selected out of list order on purpose: the blocks in the file must be numbered by
        // position in the list, not by order of selection.
        for (const char* t : {"T7", "CLIENTES", "T2"})
            b.w->ListBox1->findItems(t, Qt::MatchExactly).front()->setSelected(true);
        const QString arq = b.pasta.file("proj.txt");
        // The file name of the database, whichever separator its path uses.
        for (const char* caminho : {"/home/auditor/dados/BASE.GDB", "C:\\dados\\sub\\BASE.GDB",
                                    "servidor:/srv/dados/BASE.GDB", "servidor:BASE.GDB", "BASE.GDB"}) {
            b.w->Edit2->setText(caminho);
            b.dialogos.answerSaveFile(arq);
            b.w->Button14Click();
            // The file name is what follows the last slash, backslash or colon.
            // "servidor:BASE.GDB" has just the colon and a bare "BASE.GDB" none, and both give
            // db=BASE.GDB. The project name is the same without its extension.
            const QStringList cabeca = LinhasDoArquivo(arq);
            ASSERT_GE(cabeca.size(), 4) << caminho;
            EXPECT_EQ(cabeca[0], "Projeto=BASE") << caminho;
            EXPECT_EQ(cabeca[3], "db=BASE.GDB") << caminho;
        }
        b.w->Edit2->setText("/home/auditor/dados/BASE.GDB");
        b.dialogos.answerSaveFile(arq);
        b.w->Button14Click();
        const QStringList l = LinhasDoArquivo(arq);
        // These twelve lines are the header, written once and closed by the number of tables. The
        // Arquivo line holds the path chosen in the dialog.
        EXPECT_EQ(l.mid(0, 12),
                  (QStringList{"Projeto=BASE", "Arquivo=" + arq, "DirDbFirebird=", "db=BASE.GDB", "host=LOCALHOST",
                               "usuario=SYSDBA", "senha=segredo", "criadb=true", "tipodb=2", "usuarioadm=usuario",
                               "senhaadm=", "QuantTabelas=3"}));
        // CLIENTES comes first in the list, then T2, then T7.
        const QStringList bloco0{"###dados de tabela", "0000tabela=CLIENTES", "0000db=", "0000host=", "0000usuario=",
                                 "0000senha=", "0000legenda=CLIENTES", "0000nome=CLIENTES", "0000tipo=Firebird",
                                 "0000criadb=false", "0000tabela_hierarquizada=false", "0000id=", "0000idpai=", "",
                                 "0000campo=\"CODIGO\",\"CODIGO\",\"LONG\",\"4\",\"\",\"S\",\"N\",\"N\"",
                                 "0000campo=\"NOME\",\"NOME\",\"VARYING\",\"40\",\"\",\"S\",\"N\",\"N\"",
                                 "0000campo=\"VALOR\",\"VALOR\",\"INT64\",\"8\",\"\",\"N\",\"N\",\"N\""};
        // A block is 14 fixed lines, the last one empty, followed by one line per field. The sixth
        // value of a field is S for the NOT NULL columns and N for VALOR. NUMERIC(16,2) appears by
        // its storage, an 8-byte INT64.
        EXPECT_EQ(l.mid(12, bloco0.size()), bloco0);
        EXPECT_TRUE(l.contains("0001tabela=T2"));
        EXPECT_TRUE(l.contains("0002tabela=T7"));
        EXPECT_TRUE(l.contains("0002campo=\"TEXTO\",\"TEXTO\",\"TEXT\",\"7\",\"\",\"N\",\"N\",\"N\""));
        // The total is 61: 12 header lines, three blocks of 14, and 3, 2 and 2 field lines for
        // CLIENTES, T2 and T7. An extra or lost line in a block not compared in full shows up
        // here.
        EXPECT_EQ(l.size(), 12 + 3 * 14 + 3 + 2 + 2);

        // With nothing selected and no database path, the header is still written whole, with
        // empty names and a count of zero.
        b.w->ListBox1->clearSelection();
        b.w->Edit2->clear();
        b.dialogos.answerSaveFile(arq);
        b.w->Button14Click();
        const QStringList vazio = LinhasDoArquivo(arq);
        ASSERT_EQ(vazio.size(), 12);
        EXPECT_EQ(vazio[0], "Projeto=");
        EXPECT_EQ(vazio[3], "db=");
        EXPECT_EQ(vazio[11], "QuantTabelas=0");

        // A table that cannot be read: no file at all.
        b.w->ListBox1->addItem("SUMIDA");
        b.w->ListBox1->item(b.w->ListBox1->count() - 1)->setSelected(true);
        // A new name is needed because arq already exists from the earlier saves, which would hide
        // whether this one wrote something.
        const QString outro = b.pasta.file("falha.txt");
        b.dialogos.answerSaveFile(outro);
        EXPECT_ANY_THROW(b.w->Button14Click());
        EXPECT_FALSE(QFile::exists(outro));
    });
}
