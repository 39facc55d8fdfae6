/*
 * Checks how BbAcresTabela brings existing tables into the register's current database, from
 * Paradox and dBase files, an Access file and a Firebird database, and how Button1 copies chosen
 * fields between projects. The kind dialog, the file dialog and the project window are all
 * answered by functions or queued answers, set before the click. Most cases compare retrato, a
 * text picture of the imported rows, and the messages shown, so a failure shows at once which
 * field, key or index differs. Index data comes either from the side file the program writes or
 * from native index files that a test puts in its place.
 */
#include "IndicesNativosTeste.h"
#include "PrancheloFixture.h"

#include "desktop/Aliases.h"
#include "ini/IniFile.h"
#include "tools/structure/projects/TFrProjetosSistemas.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/access/TFrDlgMsaccess.h"
#include "tools/structure/shell/JanelasPranchelo.h"
#include "tools/structure/shell/TFrDlgTipoDb.h"
#include "tools/structure/shell/TFrInicial.h"
#include "tools/structure/workbench/TFrSelInterbase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace pranchelo;

namespace {

// The register's current database receives tables from files made by the
// test; the kind dialog answers with the kind the case gives.
class Importa : public ::testing::Test {
protected:
    // FrDlgTipoDb is a global through which the import reaches the kind dialog; here it points to
    // the fixture's own tipos, whose answer escolheTipo sets.
    void SetUp() override {
        IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
        w = std::make_unique<TFrProjetosSistemas>();
        w->MostraModal = [this] {
            dentro();
            return int(QDialog::Rejected);
        };
        FrDlgTipoDb = &tipos;
    }
    // The global is cleared because tipos dies with the fixture and the pointer would dangle in
    // the next test. IniArquivos goes after the window, as it was there before it.
    void TearDown() override {
        FrDlgTipoDb = nullptr;
        w.reset();
        delete IniArquivos;
        IniArquivos = nullptr;
        desktop::Aliases::Remove(kAliasPranchelo);
    }
    // Runs f as the window's modal step; f may use the caller's locals because it has finished
    // when Execute returns.
    void executa(std::function<void()> f) {
        dentro = std::move(f);
        w->Execute();
    }
    // A negative kind stands for a cancelled dialog. The kind is captured by value because the
    // dialog opens after this call has ended, and it stays in force until the next call.
    void escolheTipo(int tipo) {
        tipos.MostraModal = [this, tipo] {
            if (tipo < 0) return int(QDialog::Rejected);
            tipos.setItemIndex(tipo);
            return int(QDialog::Accepted);
        };
    }
    // Posts a project and then a database, which becomes the current one and receives the tables.
    // The order matters, as the database belongs to the project current at that moment.
    void banco() {
        for (desktop::Table* t : {&w->c->tbproj, &w->c->tbbdados}) {
            t->Append();
            t->FieldByName(t == &w->c->tbproj ? "Nome" : "Nome").setAsString("X");
            t->Post();
        }
    }
    // A table file with the fields and indexes given.
    QString arquivo(const char* nome, std::vector<desktop::DefCampo> campos, std::vector<desktop::DefIndice> indices) {
        // The definitions have to be in place before CreateTable, which writes them out. The local
        // table is gone on return, so the import finds a file that nobody here holds open.
        desktop::Table t;
        t.setTableName(pasta.file(nome));
        t.FieldDefinitions() = std::move(campos);
        t.IndexDefinitions() = std::move(indices);
        t.CreateTable();
        return pasta.file(nome);
    }
    // Each table of the current database: its name, fields with the key
    // flag marked "*", and index rows as name=fields.
    QStringList retrato() {
        // The field and index loops see only the rows of the table the outer loop stands on,
        // through the link between the tables. Afterwards all three tables have been moved, so a
        // test that needs a certain row must go back to it.
        QStringList out;
        desktop::Table& t = w->c->tbtabs;
        for (bool ok = t.FindFirst(); ok; ok = t.FindNext()) {
            QStringList campos, indices;
            // A key field CODIGO of type 3 and size 0 gives "CODIGO*:3/0"; a plain text field of
            // 30 gives "NOME:1/30".
            for (bool f = w->c->tbcpos.FindFirst(); f; f = w->c->tbcpos.FindNext())
                campos << w->c->tbcpos.FieldByName("NomeCampo").AsString() +
                              (w->c->tbcpos.FieldByName("ChavePrimaria").AsBoolean() ? "*" : "") + ":" +
                              w->c->tbcpos.FieldByName("Tipo").AsString() + "/" + w->c->tbcpos.FieldByName("Tamanho").AsString();
            for (bool x = w->c->tbindsec.FindFirst(); x; x = w->c->tbindsec.FindNext())
                indices << w->c->tbindsec.FieldByName("NomeIndice").AsString() + "=" +
                               w->c->tbindsec.FieldByName("Campos").AsString() + "[" +
                               w->c->tbindsec.FieldByName("Opcoes").AsString() + "]";
            out << t.FieldByName("NomeTabela").AsString() + "(" + campos.join(',') + "|" + indices.join(',') + ")";
        }
        return out;
    }

    // The dialog is a member, so it lives through every call of executa that a test makes.
    pranchelotest::Ambiente ambiente;
    testsupport::TempFolder pasta;
    TFrDlgTipoDb tipos;
    std::unique_ptr<TFrProjetosSistemas> w;
    std::function<void()> dentro;
};

// The first index is turned into key flags and does not come back as an index row; the others
// become rows. Without an index, as in SOLTA.DB, no field is marked.
TEST_F(Importa, ParadoxAndDbaseFilesComeInWithTheirFirstIndexAsTheKey) {
    const QString clientes = arquivo("CLI.DB", {{"CODIGO", desktop::kInteger, 0, true, 0}, {"NOME", desktop::kString, 30, false, 0}},
                                     {{"", "CODIGO", desktop::ixPrimary | desktop::ixUnique, "", ""},
                                      {"xNome", "NOME", desktop::ixCaseInsensitive, "", ""}});
    // The first index covers two fields joined by a semicolon, so both NOTA and ITEM have to get
    // the key mark.
    const QString itens = arquivo("ITENS.DBF", {{"NOTA", desktop::kString, 6, false, 0}, {"ITEM", desktop::kString, 3, false, 0},
                                                {"DESCR", desktop::kString, 20, false, 0}},
                                  {{"xNotaItem", "NOTA;ITEM", 0, "", ""}, {"xDescr", "DESCR", desktop::ixDescending, "", ""}});
    const QString solta = arquivo("SOLTA.DB", {{"A", desktop::kString, 5, false, 0}}, {});
    executa([&] {
        banco();
        escolheTipo(1);
        ambiente.dialogos.answerOpenFiles({clientes, itens, solta});
        w->BbAcresTabela->click();
        // An option is written with its comma before it, so a single option gives "[,
        // ixCaseInsensitive]" and no option gives "[]".
        EXPECT_EQ(retrato(), (QStringList{"CLI.DB(CODIGO*:3/0,NOME:1/30|xNome=NOME[, ixCaseInsensitive])",
                                          "ITENS.DBF(NOTA*:1/6,ITEM*:1/3,DESCR:1/20|xDescr=DESCR[, ixDescending])",
                                          "SOLTA.DB(A:1/5|)"}));
        EXPECT_TRUE(ambiente.dialogos.messages().isEmpty());
        // The same file again: a second row of the same name.
        escolheTipo(0);
        ambiente.dialogos.answerOpenFiles({solta});
        w->BbAcresTabela->click();
        // Three rows from the first import and one from this one: nothing is merged or replaced by
        // name.
        EXPECT_EQ(retrato().size(), 4);
        EXPECT_EQ(retrato().last(), "SOLTA.DB(A:1/5|)");
    });
}

// A dBase table's key is a unique tag whose fields are never blank: the
// first tag, not unique and over a field blank in a record, comes in as an
// index row like the others.
TEST_F(Importa, ADbaseKeyIsAUniqueTagWithNoBlankAndEveryOtherTagIsAnIndexRow) {
    namespace ni = indicesnativos;
    // Made without indexes, so that the tags written below are the only ones the import can find.
    const QString pessoas = arquivo("PESSOAS.DBF", {{"COD", desktop::kFloat, 6, false, 0}, {"NOME", desktop::kString, 20, false, 0}},
                                    {});
    {
        desktop::Table t;
        t.setTableName(pessoas);
        t.Open();
        // The second record gets no NOME. This one blank rules out both tags over NOME as key,
        // including the unique NOMEU.
        for (const auto& [cod, nome] : {std::pair{1, "Ana"}, std::pair{2, ""}}) {
            t.Append();
            t.FieldByName("COD").setAsInteger(cod);
            if (*nome) t.FieldByName("NOME").setAsString(nome);
            t.Post();
        }
        t.Close();
    }
    // Creating the table also wrote the program's own index file. It has to go, or the test would
    // not show that the native file is read.
    ASSERT_TRUE(QFile::remove(desktop::ArquivoIndices(pessoas)));
    QFile f(pasta.file("PESSOAS.MDX"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The third value of a tag makes it descending and the fourth makes it unique, as the rows
    // that come in show. COD is placed second so that taking the first tag would give a wrong key.
    f.write(ni::Mdx("PESSOAS", {{"NOME", "NOME"}, {"COD", "COD", false, true}, {"NOMEU", "NOME", false, true}}));
    // Closing flushes the buffered bytes; the import opens the file on its own.
    f.close();
    executa([&] {
        banco();
        escolheTipo(1);
        ambiente.dialogos.answerOpenFiles({pessoas});
        w->BbAcresTabela->click();
        // COD is unique and filled in both records, so it becomes the key and loses its row. NOME
        // and NOMEU stay as rows, the latter with its unique option.
        EXPECT_EQ(retrato(), (QStringList{"PESSOAS.DBF(COD*:6/6,NOME:1/20|NOME=NOME[],NOMEU=NOME[,ixUnique])"}));
    });
}

// Files as another program leaves them: the formats' own index files and no
// side file of this program.
TEST_F(Importa, NativeIndexFilesGiveTheirIndexesAndKeyOrAreNamed) {
    namespace ni = indicesnativos;
    const QString cli = arquivo("CLI.DB", {{"CODIGO", desktop::kInteger, 0, true, 0}, {"NOME", desktop::kString, 30, false, 0}},
                                {{"", "CODIGO", desktop::ixPrimary | desktop::ixUnique, "", ""}});
    const QString itens = arquivo("ITENS.DBF", {{"NOTA", desktop::kString, 6, false, 0}, {"ITEM", desktop::kString, 3, false, 0},
                                                {"DESCR", desktop::kString, 20, false, 0}},
                                  {});
    // Without this the indexes could still come from the side files that arquivo caused to be
    // written.
    for (const QString& t : {cli, itens}) ASSERT_TRUE(QFile::remove(desktop::ArquivoIndices(t)));
    // The file is closed, and so written out, when the lambda ends. ASSERT_TRUE leaves only the
    // lambda here, and requires that it return nothing.
    const auto grava = [&](const char* nome, const QByteArray& bytes) {
        QFile f(pasta.file(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // The index over NOME has no name of its own in the result: its row takes the field's name,
    // "NOME=NOME[]".
    grava("CLI.X02", ni::IndiceParadox({"NOME"}, {"CODIGO"}));
    // The expression NOTA+ITEM has to be split into its two fields for both to be marked as key.
    // The table has no records, so no blank stands against it.
    grava("ITENS.MDX", ni::Mdx("ITENS", {{"NOTAITEM", "NOTA+ITEM", false, true}, {"DESCR", "DESCR", true, false}}));
    executa([&] {
        banco();
        escolheTipo(1);
        ambiente.dialogos.answerOpenFiles({cli, itens});
        w->BbAcresTabela->click();
        EXPECT_EQ(retrato(), (QStringList{"CLI.DB(CODIGO*:3/0,NOME:1/30|NOME=NOME[])",
                                          "ITENS.DBF(NOTA*:1/6,ITEM*:1/3,DESCR:1/20|DESCR=DESCR[, ixDescending])"}));
        EXPECT_TRUE(ambiente.dialogos.messages().isEmpty()) << ambiente.dialogos.messages().join(" / ").toStdString();

        // Damaged: the tables come in with what was read, and the message
        // names the files that were not.
        grava("CLI.X02", QByteArray(100, '\x09'));
        grava("ITENS.MDX", QByteArray(700, '\0'));
        escolheTipo(1);
        ambiente.dialogos.answerOpenFiles({cli, itens});
        w->BbAcresTabela->click();
        // mid(2) skips the rows of the first import. CLI.DB keeps its key mark, which did not
        // depend on CLI.X02, while ITENS.DBF loses both marks because they came from the MDX
        // alone.
        EXPECT_EQ(retrato().mid(2), (QStringList{"CLI.DB(CODIGO*:3/0,NOME:1/30|)", "ITENS.DBF(NOTA:1/6,ITEM:1/3,DESCR:1/20|)"}));
        // Both tables are reported in a single message, one line for each, after the whole import.
        EXPECT_EQ(ambiente.dialogos.messages(),
                  QStringList{"tabela CLI.DB: índices secundários não lidos (CLI.X02): só o índice primário é listado\n"
                              "tabela ITENS.DBF: índices não lidos (ITENS.MDX): nenhum índice é listado"});
    });
}

// The bad file stands between two good ones to show both sides: what was added before it is kept,
// and the run ends there instead of going on to DEPOIS.DB.
TEST_F(Importa, AFileThatCannotBeReadLeavesNoRowAndIsNamed) {
    const QString boa = arquivo("BOA.DB", {{"A", desktop::kString, 5, false, 0}}, {});
    const QString ruim = pasta.file("RUIM.DB");
    pranchelotest::Grava(ruim, QByteArray("isto não é uma tabela"));
    const QString depois = arquivo("DEPOIS.DB", {{"B", desktop::kString, 5, false, 0}}, {});
    executa([&] {
        banco();
        escolheTipo(1);
        ambiente.dialogos.answerOpenFiles({boa, ruim, depois});
        w->BbAcresTabela->click();
        EXPECT_EQ(retrato(), QStringList{"BOA.DB(A:1/5|)"}) << "the tables before it stay, those after it are not read";
        ASSERT_EQ(ambiente.dialogos.messages().size(), 1);
        EXPECT_TRUE(ambiente.dialogos.messages()[0].startsWith(QString::fromUtf8("tabela RUIM.DB não acrescentada: ")))
            << ambiente.dialogos.messages()[0].toStdString();
    });
}

// A source whose names hold a character the register's tables cannot hold
// (an Access table's field, say): that table is refused, named with the
// register's field and the character, and leaves no row; the one before
// it stays.
TEST_F(Importa, ANameTheRegisterCannotHoldRefusesItsTableAndIsNamed) {
    executa([&] {
        banco();
        // Both tables are handed over in memory, which allows a field name that the file formats
        // used above might not carry.
        const std::vector<EstruturaImportada> fontes = {
            {"BOA", {{"A", desktop::kString, 5, false, 0}}, {}, -1, {}},
            {"PRECOS", {{"CODIGO", desktop::kInteger, 0, false, 0}, {QString::fromUtf8("preço Ω"), desktop::kString, 5, false, 0}}, {}, -1, {}},
        };
        // Acrescenta takes the number of tables and a function that fills in table i on request.
        // False tells the caller that not all of them were added.
        EXPECT_FALSE(w->importa->Acrescenta(int(fontes.size()), [&](int i, EstruturaImportada& e) { e = fontes[size_t(i)]; }));
        EXPECT_EQ(retrato(), QStringList{"BOA(A:1/5|)"});
        // The ç in the same name is accepted; only Ω is named. The field at fault is LegendaCampo,
        // since the source's name is also stored there.
        EXPECT_EQ(ambiente.dialogos.messages(),
                  QStringList{QString::fromUtf8("tabela PRECOS não acrescentada: o campo LegendaCampo não guarda o "
                                                "caractere \"Ω\" (seria gravado como \"?\")")});
    });
}

// Covers the ways in which an import ends without rows, then the one state it repairs itself: a
// database row that is still being edited.
TEST_F(Importa, TheKindChosenDecidesTheSource) {
    executa([&] {
        banco();
        struct Caso {
            int tipo;
            QStringList mensagens;
        };
        // A cancelled kind dialog is silent, while a kind without an import says so; neither may
        // leave a row.
        const Caso casos[] = {
            {-1, {}},
            {4, {QString::fromUtf8("Tipo ainda não implementado")}},
            {8, {QString::fromUtf8("Tipo ainda não implementado")}},
        };
        for (const Caso& k : casos) {
            // Names the kind in a failure message, as the checks are the same for each case.
            SCOPED_TRACE(k.tipo);
            ambiente.dialogos.clear();
            escolheTipo(k.tipo);
            w->BbAcresTabela->click();
            EXPECT_EQ(ambiente.dialogos.messages(), k.mensagens);
            EXPECT_TRUE(w->c->tbtabs.IsEmpty());
        }
        // A cancelled file dialog writes nothing.
        ambiente.dialogos.clear();
        escolheTipo(0);
        // The empty list plays the cancelled file dialog. That it is used up shows that the dialog
        // did open for kind 0.
        ambiente.dialogos.answerOpenFiles({});
        w->BbAcresTabela->click();
        EXPECT_TRUE(w->c->tbtabs.IsEmpty());
        EXPECT_EQ(ambiente.dialogos.pendingAnswers(), 0);
    });
    // Without a current database the import refuses before its dialog.
    executa([&] {
        // The new project becomes current and has no databases, so there is none to receive
        // tables, although the earlier project still has one.
        w->c->tbproj.Append();
        w->c->tbproj.Post();
        ambiente.dialogos.clear();
        escolheTipo(1);
        w->BbAcresTabela->click();
        EXPECT_EQ(ambiente.dialogos.messages(), QStringList{"Antes, escolha o banco de dados que recebe as tabelas"});
        // Nothing was queued for a file dialog, because the refusal has to come before one is
        // opened.
        EXPECT_EQ(ambiente.dialogos.pendingAnswers(), 0);
        // A database still being typed in is posted first and receives it.
        w->c->tbbdados.Append();
        // Left without Post on purpose. The import has to post it first, since the tables need its
        // Codigo as their parent.
        w->c->tbbdados.FieldByName("Nome").setAsString("novo");
        ambiente.dialogos.clear();
        // Kind 1 from above is still in force, so only the file needs an answer.
        ambiente.dialogos.answerOpenFiles({arquivo("UM.DB", {{"A", desktop::kString, 5, false, 0}}, {})});
        w->BbAcresTabela->click();
        EXPECT_FALSE(w->c->tbbdados.Editing());
        EXPECT_EQ(retrato(), QStringList{"UM.DB(A:1/5|)"});
        // The link was never set by the test; it comes from the database that the import has just
        // posted.
        EXPECT_EQ(w->c->tbtabs.FieldByName("CodigoBancoDeDados").AsInteger(), w->c->tbbdados.FieldByName("Codigo").AsInteger());
    });
}

}  // namespace

namespace {

// fruit.mdb through the Access tool of the program's windows.
TEST(ImportaAccess, TheChosenAccessTableComesInWithItsFields) {
    // Has an environment of its own, as it does not use the fixture. JanelasPranchelo supplies the
    // global windows and IniArquivos used below.
    pranchelotest::Ambiente a;
    JanelasPranchelo janelas;
    // Keeps Qt from ending the application when the start window closes, which would disturb the
    // tests after this one.
    FrInicial->setAttribute(Qt::WA_QuitOnClose, false);
    const QString banco = a.programa.file("fruit.mdb");
    QFile::copy(testsupport::fixturePath("access/fruit.mdb"), banco);
    // QFile::copy takes over the permissions of the source, so a read-only fixture would give a
    // read-only copy.
    QFile(banco).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // Names the copy as the configured Access file before any window opens; the dialog below is
    // opened on it through BbAbrirConfPadrao.
    IniArquivos->WriteString("BANCODADOS", "MSACCESS", banco);
    FrDlgTipoDb->MostraModal = [] {
        FrDlgTipoDb->setItemIndex(3);
        return int(QDialog::Accepted);
    };
    FrDlgMsaccess->MostraModal = [&] {
        // The Yes is queued before the click that uses it.
        a.dialogos.answerYes();
        FrDlgMsaccess->BbAbrirConfPadrao->click();
        // Starts from an empty selection, so that Fruit is the only table confirmed.
        FrDlgMsaccess->ListBox1->clearSelection();
        FrDlgMsaccess->ListBox1->findItems("Fruit", Qt::MatchExactly).value(0)->setSelected(true);
        FrDlgMsaccess->BbConfirmar->click();
        // Hands on the result that the confirm button set, so a refused confirmation would reach
        // the import as such.
        return FrDlgMsaccess->result();
    };
    QStringList campos;
    Janela(FrProjetosSistemas)->MostraModal = [&] {
        TFrProjetosSistemas& j = *FrProjetosSistemas;
        // Empty project and database rows are enough: the import needs a current database, not a
        // name.
        for (desktop::Table* t : {&j.c->tbproj, &j.c->tbbdados}) {
            t->Append();
            t->Post();
        }
        j.BbAcresTabela->click();
        EXPECT_EQ(j.c->tbtabs.FieldByName("NomeTabela").AsString(), "Fruit");
        for (bool ok = j.c->tbcpos.FindFirst(); ok; ok = j.c->tbcpos.FindNext())
            campos << j.c->tbcpos.FieldByName("Tipo").AsString() + "/" + j.c->tbcpos.FieldByName("Tamanho").AsString();
        return int(QDialog::Rejected);
    };
    // Opens the project window from the start window, which runs the functions set above one
    // inside the other: project window, kind dialog, Access dialog.
    FrInicial->Botao("BitBtn5")->click();
    // A text of 50 characters, then ten integers.
    EXPECT_EQ(campos, (QStringList{"1/50", "3/0", "3/0", "3/0", "3/0", "3/0", "3/0", "3/0", "3/0", "3/0", "3/0"}));
    EXPECT_EQ(a.dialogos.messages().value(0), QString::fromUtf8("Operação concluia"));
    desktop::Aliases::Remove(kAliasPranchelo);
}

}  // namespace

namespace {

// A Firebird database of the test chosen through the table dialog.
TEST_F(Importa, FirebirdTablesComeInThroughTheTableDialog) {
    const QString arquivo = pasta.file("ESTUDO.FDB");
    pranchelotest::CriaBanco(arquivo);
    {
        auto db = pranchelotest::Conecta(arquivo);
        db->ExecuteImmediate("CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), CIDADE CHAR(10))");
        db->ExecuteImmediate("CREATE INDEX XNOME ON CLIENTES (NOME)");
        db->ExecuteImmediate("CREATE DESCENDING INDEX XCIDADE ON CLIENTES (CIDADE, NOME)");
        db->ExecuteImmediate("CREATE TABLE SOLTA (A SMALLINT)");
        // The import works through a connection of its own and sees the new tables only once they
        // are committed.
        db->DefaultTransaction().CommitRetaining();
    }
    // The dialog is local to the test, so the global that points to it is cleared at the end,
    // before it is destroyed.
    TFrDlgInterbase dlg;
    FrDlgInterbase = &dlg;
    dlg.MostraModal = [&] {
        dlg.Edit1->setText(arquivo);
        // Fills the table list from the file named above; the loop that selects every entry needs
        // it done first.
        dlg.BitBtn1Click();
        for (int k = 0; k < dlg.ListBox1->count(); ++k) dlg.ListBox1->item(k)->setSelected(true);
        dlg.BitBtn4Click();
        return dlg.result();
    };
    executa([&] {
        banco();
        escolheTipo(2);
        w->BbAcresTabela->click();
        // Indexes come by name, XCIDADE before XNOME, not in the order they were created. The
        // primary key gives only the mark on CODIGO, and CHAR and VARCHAR both become type 1.
        EXPECT_EQ(retrato(), (QStringList{"CLIENTES(CODIGO*:3/0,NOME:1/40,CIDADE:1/10|XCIDADE=CIDADE;NOME[, ixDescending],XNOME=NOME[])",
                                          "SOLTA(A:2/0|)"}));
        // retrato left the tables past their last rows; these calls go back to CLIENTES and its
        // field CODIGO.
        w->c->tbtabs.First();
        w->c->tbcpos.First();
        EXPECT_TRUE(w->c->tbcpos.FieldByName("Requerido").AsBoolean()) << "NOT NULL";
        EXPECT_TRUE(ambiente.dialogos.messages().isEmpty());
    });
    FrDlgInterbase = nullptr;
}

}  // namespace

namespace {

// "mescla tab": fields of another project's table, selected out of order.
TEST_F(Importa, PickedFieldsAreAddedInTheGridsOrderAfterTheTargetsFields) {
    executa([&] {
        TFrProjetosSistemas& j = *w;
        // Adds a row with one value and returns its key; the row stays current, so the next rows
        // are placed under it.
        const auto novo = [](desktop::Table& t, const char* coluna, const char* valor) {
            t.Append();
            t.FieldByName(coluna).setAsString(valor);
            t.Post();
            return t.FieldByName("Codigo").AsInteger();
        };
        novo(j.c->tbproj, "Nome", "Origem");
        novo(j.c->tbbdados, "Nome", "B1");
        novo(j.c->tbtabs, "NomeTabela", "FONTE");
        QList<int> fonte;
        // The keys of the source fields are kept to prove later that the copies got keys of their
        // own.
        for (const char* n : {"F1", "F2", "F3", "F4"}) fonte << novo(j.c->tbcpos, "NomeCampo", n);
        // F4 is current after the loop, so F3 has to be found first. It alone gets a size, which
        // shows whether the copy carries more than the name.
        j.c->tbcpos.Locate("NomeCampo", "F3");
        j.c->tbcpos.Edit();
        j.c->tbcpos.FieldByName("Tamanho").setAsInteger(12);
        j.c->tbcpos.Post();
        // From here the register stands on Destino, B2 and ALVO, the target of the fields picked
        // below.
        novo(j.c->tbproj, "Nome", "Destino");
        novo(j.c->tbbdados, "Nome", "B2");
        const int alvo = novo(j.c->tbtabs, "NomeTabela", "ALVO");

        // A table without fields still receives them: its code comes from
        // the current table.
        j.FrSelCposProj->MostraModal = [&] {
            TFrSelCposProj& p = *j.FrSelCposProj;
            EXPECT_TRUE(p.DBGrid4->MultiSelect());
            // The picking window has tables of its own, so moving to Origem here does not move the
            // register away from ALVO. The grid then shows the four fields of FONTE.
            p.tbproj.Locate("Nome", "Origem");
            const QAbstractItemModel* m = p.DBGrid4->model();
            EXPECT_EQ(m->rowCount(), 4);
            // F4 then F2; F1 only the current row, not selected.
            p.DBGrid4->selectionModel()->select(m->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            p.DBGrid4->selectionModel()->select(m->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            // Puts the current row on F1 without selecting it; a copy that also took the current
            // row would bring in F1.
            p.tbcpos.First();
            return int(QDialog::Accepted);
        };
        j.Button1->click();
        // The target must still be current, or the fields listed below would be those of another
        // table.
        ASSERT_EQ(j.c->tbtabs.FieldByName("Codigo").AsInteger(), alvo);
        QStringList nomes;
        for (bool ok = j.c->tbcpos.FindFirst(); ok; ok = j.c->tbcpos.FindNext()) nomes << j.c->tbcpos.FieldByName("NomeCampo").AsString();
        EXPECT_EQ(nomes, (QStringList{"F2", "F4"}));
        // Then F3 after them, with its size; new keys, the source untouched.
        j.FrSelCposProj->MostraModal = [&] {
            TFrSelCposProj& p = *j.FrSelCposProj;
            p.tbproj.Locate("Nome", "Origem");
            // Row 2 of the grid is F3, which stands before F4 in the source.
            p.DBGrid4->selectionModel()->select(p.DBGrid4->model()->index(2, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
            return int(QDialog::Accepted);
        };
        j.Button1->click();
        nomes.clear();
        for (bool ok = j.c->tbcpos.FindFirst(); ok; ok = j.c->tbcpos.FindNext()) {
            nomes << j.c->tbcpos.FieldByName("NomeCampo").AsString() + "/" + j.c->tbcpos.FieldByName("Tamanho").AsString();
            EXPECT_FALSE(fonte.contains(j.c->tbcpos.FieldByName("Codigo").AsInteger()));
            EXPECT_EQ(j.c->tbcpos.FieldByName("CodigoTabela").AsInteger(), alvo);
        }
        // The grid's order holds only within one call: F3 goes after the F4 added earlier. F2 and
        // F4 show no size because the source had none.
        EXPECT_EQ(nomes, (QStringList{"F2/", "F4/", "F3/12"}));
        EXPECT_FALSE(j.FrSelCposProj->tbcpos.Active()) << "its tables open for one call";
        // Cancelled: nothing.
        j.FrSelCposProj->MostraModal = [] { return int(QDialog::Rejected); };
        j.Button1->click();
        // The two fields of the first call and the one of the second, with nothing added by the
        // cancelled one.
        EXPECT_EQ(j.c->tbcpos.RecordCount(), 3);
    });
}

}  // namespace
