// The desktop-table tool's project file and alias grid, the comma text of
// its rows, and the data-environment dialog over the grid.

#include "GravacaoQueFalha.h"
#include "PdxDbaseApoio.h"

#include "tools/structure/pdxdbase/ProjetoFerramenta.h"
#include "tools/structure/pdxdbase/TFrDlgNomeAlias.h"
#include "tools/structure/pdxdbase/TFrPdxDbase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace pranchelo;
using namespace pranchelotest;

namespace {

// Fills row r from column 0 on. Columns past the end of c keep what they held, so the callers here
// pass all four cells when they want the whole row replaced.
void Linha(QTableWidget* g, int r, const QStringList& c) {
    for (int k = 0; k < c.size(); ++k) DefineCelula(g, r, k, c[k]);
}

TEST(ToolProject, CommaTextQuotesWhatItMustAndReadsBackTheCells) {
    // Worked by hand: four cells give three commas and an empty cell writes nothing. A cell
    // holding a space, a tab, a comma or a quote goes between quotes with inner quotes doubled, so
    // di"z becomes "di""z".
    const struct {
        QStringList celulas;
        QString texto;
    } escrita[] = {
        {{"", "", "", ""}, ",,,"},
        {{"ALIAS", "/d/x", "1", ""}, "ALIAS,/d/x,1,"},
        {{"a b", "", "", ""}, "\"a b\",,,"},
        {{"di\"z", "v,w", "\t", ""}, "\"di\"\"z\",\"v,w\",\"\t\","},
    };
    for (const auto& c : escrita) {
        EXPECT_EQ(TextoVirgulas(c.celulas), c.texto);
        // The reader may give fewer values than cells were written, so the list is padded with
        // empty strings to four before the comparison; a fifth value would still fail it.
        QStringList lidos = ValoresVirgulas(c.texto);
        while (lidos.size() < 4) lidos << QString();
        EXPECT_EQ(lidos, c.celulas) << c.texto;
    }
    // Reading is looser than writing: a blank separates values just as a comma does, so a b gives
    // two, and blanks around a comma vanish. Two commas in a row still give an empty value. The
    // literals with a NUL need their explicit length, since fromLatin1 would otherwise stop at the
    // NUL.
    const struct {
        QString texto;
        QStringList valores;
    } leitura[] = {
        {"  a , b ,,d\r", {"a", "b", "", "d"}},
        {"a b", {"a", "b"}},
        {"\"x, \"\"y\"\"\",z", {"x, \"y\"", "z"}},
        {"\"\",x", {"", "x"}},
        {"", {}},
        // A NUL outside quotes is passed over as a control character; between
        // quotes it is part of the value.
        {QString::fromLatin1("a\0b", 3), {"a", "b"}},
        {QString::fromLatin1("\0", 1), {}},
        {QString::fromLatin1("a,\0,b", 5), {"a", "", "b"}},
        {QString::fromLatin1("\"a\0b\"", 5), {QString::fromLatin1("a\0b", 3)}},
    };
    for (const auto& c : leitura) EXPECT_EQ(ValoresVirgulas(c.texto), c.valores) << c.texto;
}

TEST(ToolProject, NewWindowsProjectHoldsNineEmptyAliasRowsAndNoTables) {
    FerramentaPdx t;
    // Called directly with a path, so no file dialog takes part.
    t.j->GravaProjeto(t.Arquivo("novo.pdb"));
    QByteArray esperado;
    // Each untouched row is the tag B001 plus the comma text of four empty cells. The header row,
    // checked below, is not written to the file.
    for (int i = 0; i < 9; ++i) esperado += "B001,,,\r\n";
    EXPECT_EQ(Le(t.Arquivo("novo.pdb")), esperado);
    EXPECT_EQ(CelulasLinha(t.j->StringGridAliases, 0),
              (QStringList{"Nome do Alias", "Diretorio (PATH)", "BASE PATH", "DIRETORIO RAIZ"}));
}

// "Salva projeto" on a full disk and in a folder that refuses: said, the
// earlier project file whole.
TEST(ToolProject, AProjectThatCannotBeSavedIsSaidAndTheEarlierFileStays) {
    FerramentaPdx t;
    QDir().mkpath(t.Arquivo("saida"));
    const QString arquivo = t.Arquivo("saida/projeto.pdb");
    // The callback makes one attempt to save through the window and returns what the user was
    // told, which the helper needs to judge whether the failure was said.
    gravacaoquefalha::FalhaDitaEArquivoInteiro(arquivo, [&] {
        t.dialogos.clear();
        // The dialogs are answered ahead: the target path, then yes to replacing the file that
        // already stands there.
        t.dialogos.answerSaveFile(arquivo).answerYes();
        t.j->BbSalvaProjetoClick();
        // Beside the question whether to replace the earlier file.
        QStringList ditos = t.dialogos.messages();
        // A failure may be told in a question as well as in a message, so the questions are
        // collected too. The one about replacing is left out because it would make the result look
        // like a report when nothing was reported.
        for (const QString& q : t.dialogos.questions())
            if (!q.contains("Existe. Deseja substituí-lo")) ditos << q;
        return ditos;
    });
}

TEST(ToolProject, SavedProjectReadsBackItsTablesAndEveryAliasRow) {
    FerramentaPdx t;
    const QString longo = "/" + QString(249, 'p');  // 250 characters
    const QString comBranco = "/dados/meus arquivos";
    // Chosen with the long path first, yet the saved text below has /b/T2.DB first: the order in
    // the file is that of the list, not that of the choice.
    t.dialogos.answerOpenFiles({longo, "/b/T2.DB"});
    t.j->BtAbreArquivoClick();  // the first file does not exist: it is listed but not opened
    ASSERT_EQ(t.j->LBoxArquivos->count(), 2);
    t.dialogos.clear();
    Linha(t.j->StringGridAliases, 1, {"BASE", comBranco, "0", "C:\\raiz"});
    // Row 2 stays empty between two filled rows, so the round trip also shows that a gap is kept
    // and row 3 does not move up.
    Linha(t.j->StringGridAliases, 3, {"OUTRO", longo, "1", ""});
    // The name is given without an extension; the file is then looked for as proj.pdb, so saving
    // has to add it.
    t.dialogos.answerSaveFile(t.Arquivo("proj"));
    t.j->BbSalvaProjetoClick();
    const QString texto = QString::fromLatin1(Le(t.Arquivo("proj.pdb")));
    // The folder with a blank is quoted, while the backslash and colon of C:\raiz need no quotes.
    EXPECT_TRUE(texto.startsWith("A001/b/T2.DB\r\nA001" + longo + "\r\nB001BASE,\"" + comBranco + "\",0,C:\\raiz\r\n"))
        << texto.left(200);

    // A second window starts with its own empty list and grid, so whatever it shows after the
    // reading came from the file and not from the first window.
    TFrPdxDbase outra;
    t.dialogos.answerOpenFiles({t.Arquivo("proj.pdb")});
    outra.BbLeProjetoClick();
    EXPECT_EQ(t.dialogos.messages().last(), "Ok, projeto lido");
    EXPECT_EQ(outra.PageControl1->currentWidget(), outra.TsTabelas);
    EXPECT_EQ(Itens(outra.LBoxArquivos), Itens(t.j->LBoxArquivos));
    // The header plus the nine alias rows, the empty ones included, since they are saved as lines
    // too.
    ASSERT_EQ(outra.StringGridAliases->rowCount(), 10);
    for (int r = 1; r < 10; ++r)
        EXPECT_EQ(CelulasLinha(outra.StringGridAliases, r), CelulasLinha(t.j->StringGridAliases, r)) << "row " << r;
    EXPECT_EQ(CelulasLinha(outra.StringGridAliases, 3)[1], longo) << "a long line is read whole";
}

TEST(ToolProject, ReadingFillsRowsFromTheFirstAndAddsRowsPastTheLast) {
    FerramentaPdx t;
    // Row 0 is the header, which leaves rows 1 and 2 for aliases; the file below has one alias
    // line and so reaches row 1 only.
    QTableWidget g(3, 4);
    Linha(&g, 2, {"FICA", "", "", ""});
    // A line of another tag is passed over.
    Grava(t.Arquivo("a.pdb"), "XXXX ignorada\r\nB001UM,/u,0,\r\nA001/t.db\r\n");
    // The list starts with an old entry to show that reading replaces its content instead of
    // adding to it.
    QStringList tabelas{"antiga"};
    ASSERT_TRUE(LeArquivoProjeto(t.Arquivo("a.pdb"), tabelas, &g));
    EXPECT_EQ(tabelas, QStringList{"/t.db"});
    EXPECT_EQ(CelulasLinha(&g, 1), (QStringList{"UM", "/u", "0", ""}));
    EXPECT_EQ(CelulasLinha(&g, 2), (QStringList{"FICA", "", "", ""})) << "a row no line reaches keeps its cells";

    // Three alias lines need rows 1 to 3, but the grid ends at row 2, so one row is added and the
    // count goes from 3 to 4.
    Grava(t.Arquivo("b.pdb"), "B001a,,,\r\nB001b,,,\r\nB001c,,,\r\n");
    ASSERT_TRUE(LeArquivoProjeto(t.Arquivo("b.pdb"), tabelas, &g));
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(CelulasLinha(&g, 3)[0], "c");

    tabelas = QStringList{"antiga"};
    // A file that does not exist still empties the table list, so a caller that wants to keep its
    // tables must not pass its only copy. The grid is left alone.
    EXPECT_FALSE(LeArquivoProjeto(t.Arquivo("falta.pdb"), tabelas, &g));
    EXPECT_TRUE(tabelas.isEmpty());
    EXPECT_EQ(g.rowCount(), 4);
}

// A file that is read in part or holds no project is refused, saying why:
// the tables given back empty, every row of the grid as it was, none moved
// up; the window says it in place of its "Ok" and keeps its list.
TEST(ToolProject, AFileWithANulOrWithoutAProjectLineIsRefusedLeavingTheGridAsItWas) {
    FerramentaPdx t;
    // The NULs are written as # and replaced afterwards, because a QByteArray built from a literal
    // ends at the first NUL. Positions count from 1 and include the four-character tag: in
    // B001DO#S the NUL is character 7.
    const struct {
        const char* nome;
        QByteArray conteudo;
        QString motivo;  // what the refusal ends with
    } casos[] = {
        {"NUL in an alias line", QByteArray("A001/t.db\r\nB001UM,/u,0,\r\nB001DO#S,/d,0,\r\nB001TRES,/t,1,\r\n").replace('#', '\0'),
         "linha 3: byte NUL na posição 7"},
        {"NUL in a table line", QByteArray("A001/n#u.db\r\nB001UM,/u,0,\r\n").replace('#', '\0'), "linha 1: byte NUL na posição 7"},
        {"NUL in a line of another tag", QByteArray("B001UM,/u,0,\r\nXX#X\r\n").replace('#', '\0'),
         "linha 2: byte NUL na posição 3"},
        {"empty", QByteArray(), "o arquivo está vazio"},
        {"no line of either tag", "XXXX um\r\n\r\nC001 dois\r\n", "nenhuma linha de tabela (A001) nem de alias (B001) no arquivo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // All three alias rows are filled and distinct, so a row overwritten, cleared or shifted
        // shows up. In the first case a good alias line comes before the bad one, which means the
        // file must be found good as a whole before the grid is touched.
        QTableWidget g(4, 4);
        Linha(&g, 1, {"ANTES1", "/a", "0", ""});
        Linha(&g, 2, {"ANTES2", "/b", "1", ""});
        Linha(&g, 3, {"ANTES3", "/c", "0", ""});
        QList<QStringList> antes;
        for (int r = 0; r < g.rowCount(); ++r) antes << CelulasLinha(&g, r);
        Grava(t.Arquivo("r.pdb"), c.conteudo);
        QStringList tabelas{"antiga"};
        QString relato;
        EXPECT_FALSE(LeArquivoProjeto(t.Arquivo("r.pdb"), tabelas, &g, &relato));
        EXPECT_EQ(relato, QStringLiteral("arquivo ") + t.Arquivo("r.pdb") +
                              QStringLiteral(" não lido, o projeto ficou como estava: ") + c.motivo);
        // The refusal empties the list but not the grid; the two outputs behave differently.
        EXPECT_TRUE(tabelas.isEmpty());
        ASSERT_EQ(g.rowCount(), 4);
        for (int r = 0; r < g.rowCount(); ++r) EXPECT_EQ(CelulasLinha(&g, r), antes[r]) << "row " << r;
    }
    // Starts with a stale text to show that a successful reading clears the report, so an empty
    // report can be taken as no complaint.
    QString relato = QStringLiteral("anterior");
    QTableWidget g(2, 4);
    QStringList tabelas;
    Grava(t.Arquivo("bom.pdb"), "A001/t.db\r\nB001UM,/u,0,\r\n");
    ASSERT_TRUE(LeArquivoProjeto(t.Arquivo("bom.pdb"), tabelas, &g, &relato));
    EXPECT_EQ(relato, QString());
    EXPECT_FALSE(LeArquivoProjeto(t.Arquivo("falta.pdb"), tabelas, &g, &relato));
    // Only the fixed beginning is compared; the reason that follows is left open for a missing
    // file.
    EXPECT_TRUE(relato.startsWith(QStringLiteral("arquivo ") + t.Arquivo("falta.pdb") +
                                  QStringLiteral(" não lido, o projeto ficou como estava: ")))
        << relato.toStdString();

    // Through the window: an empty file is no project read.
    t.dialogos.answerOpenFiles({"/b/T2.DB"});
    t.j->BtAbreArquivoClick();
    ASSERT_EQ(Itens(t.j->LBoxArquivos), QStringList{"/b/T2.DB"});
    Linha(t.j->StringGridAliases, 1, {"FICA", "/f", "0", ""});
    Grava(t.Arquivo("vazio.pdb"), QByteArray());
    t.dialogos.clear();
    t.dialogos.answerOpenFiles({t.Arquivo("vazio.pdb")});
    t.j->BbLeProjetoClick();
    EXPECT_EQ(t.dialogos.messages(), QStringList{QStringLiteral("arquivo ") + t.Arquivo("vazio.pdb") +
                                                 QStringLiteral(" não lido, o projeto ficou como estava: o arquivo está vazio")});
    // The reader hands back an empty list on refusal, so the window must check the result before
    // it replaces its own list; otherwise T2.DB would be gone here.
    EXPECT_EQ(Itens(t.j->LBoxArquivos), QStringList{"/b/T2.DB"});
    EXPECT_EQ(CelulasLinha(t.j->StringGridAliases, 1), (QStringList{"FICA", "/f", "0", ""}));
}

TEST(ToolProject, AliasRowsAreAddedReplacedLoadedAndRemoved) {
    FerramentaPdx t;
    auto* j = t.j;
    QTableWidget* g = j->StringGridAliases;
    Linha(g, 1, {"A", "/a", "0", ""});
    Linha(g, 2, {"B", "/b", "1", ""});
    // Placed after the empty row 3 on purpose: adding an alias treats the first empty row as the
    // end, so this row is lost.
    Linha(g, 4, {"PERDIDO", "/p", "1", ""});
    j->EdAliasNome->setText("NOVO");
    j->EdAliasPath->setText("/n");
    j->EdDirBase->setText("/raiz");
    // The base choice is stored as a number in the third cell: 0 for this button, 1 for
    // RbBaseAplicacao, as the rows checked below show.
    j->RbBaseRaiz->setChecked(true);
    j->BbAcresAliasClick();
    ASSERT_EQ(g->rowCount(), 4) << "cut at the empty row 3, then one row more";
    EXPECT_EQ(CelulasLinha(g, 3), (QStringList{"NOVO", "/n", "0", "/raiz"}));

    // The handlers work on the grid's current row, so it is set before each call that loads,
    // replaces or removes.
    g->setCurrentCell(2, 0);
    j->StringGridAliasesClick();
    EXPECT_EQ(j->EdAliasNome->text(), "B");
    EXPECT_TRUE(j->RbBaseAplicacao->isChecked());
    // The box still held /raiz from the row just added; loading row 2, whose fourth cell is empty,
    // has to clear it.
    EXPECT_EQ(j->EdDirBase->text(), "");
    j->EdAliasNome->setText("B2");
    // Only the name was retyped. The path and base come from the boxes filled by the click, and
    // the row is replaced in place without changing the count.
    j->BbSubstAliasClick();
    EXPECT_EQ(CelulasLinha(g, 2), (QStringList{"B2", "/b", "1", ""}));
    EXPECT_EQ(g->rowCount(), 4);

    // A base cell that is not a number: the error after the name and folder.
    Linha(g, 1, {"C", "/c", "x", "/rc"});
    g->setCurrentCell(1, 0);
    j->StringGridAliasesClick();
    EXPECT_EQ(j->EdAliasNome->text(), "C");
    // The number is converted before the root folder is loaded, so the error leaves the box with
    // its earlier empty text instead of /rc.
    EXPECT_EQ(j->EdDirBase->text(), "") << "the root box keeps its text";
    EXPECT_EQ(t.dialogos.messages().last(), "'x' não é um valor inteiro válido");

    // Row 1 is still current, and the rows below move up: B2 goes from row 2 to row 1. The three
    // removals take the count from 4 to 1.
    j->BbExcluiAliasClick();
    EXPECT_EQ(g->rowCount(), 3);
    EXPECT_EQ(CelulasLinha(g, 1)[0], "B2");
    g->setCurrentCell(1, 0);
    j->BbExcluiAliasClick();
    g->setCurrentCell(1, 0);
    j->BbExcluiAliasClick();
    EXPECT_EQ(g->rowCount(), 1) << "the header row alone";
}

// The data-environment dialog over grids of alias rows.
TEST(DataEnvironmentDialog, SettlesTheDefaultAliasOnOk) {
    FerramentaPdx t;
    TFrDlgNomeAlias* d = FrDlgNomeAlias;
    ASSERT_TRUE(d);
    struct Caso {
        const char* nome;
        QStringList nomes;  // first cells of rows 1 on
        QString digitado;
        int indice;
        bool semAliases;
    };
    // The index counts the named aliases from 0 and skips empty rows: UM, TRES and QUATRO make 0,
    // 1 and 2, so tres gives 1 although it sits in row 3, and case is ignored. A typed name not in
    // the list gives -1, an empty one 0.
    const Caso casos[] = {
        {"no alias rows", {"", "", ""}, "", 0, true},
        {"a typed alias not listed", {"ALFA"}, "Zeta", -1, false},
        {"names in rows 1, 3 and 4", {"UM", "", "TRES", "QUATRO"}, "tres", 1, false},
        {"an empty default with aliases", {"UM"}, "", 0, false},
    };
    for (const Caso& c : casos) {
        QTableWidget g(int(c.nomes.size()) + 1, 4);
        DefineCelula(&g, 0, 0, "Nome do Alias");
        for (int i = 0; i < c.nomes.size(); ++i) DefineCelula(&g, i + 1, 0, c.nomes[i]);
        // Stands in for the modal wait, so Execute runs through without a user. It refers to the
        // current case and grid, and so is set again before each Execute.
        d->MostraModal = [&] {
            d->EdAliasPadrao->setText(c.digitado);
            d->Edit2->setText("_2");
            d->BtOk->click();
            return d->result();
        };
        EXPECT_TRUE(d->Execute(&g)) << c.nome;
        EXPECT_EQ(d->IndiceAliasPadrao, c.indice) << c.nome;
        // The name is kept as typed: tres stays in lower case although the grid has TRES.
        EXPECT_EQ(d->NomeAliasPadrao, c.digitado) << c.nome;
        EXPECT_EQ(d->SemAliases(), c.semAliases) << c.nome;
        EXPECT_EQ(d->SufixoFuncoes(), "_2") << c.nome;
    }
    // Cancel keeps what the last OK set; the edits keep their texts.
    QTableWidget g(2, 4);
    DefineCelula(&g, 1, 0, "OUTRO");
    // The last OK left index 0 and an empty name. OUTRO would have index 0 as well, so it is the
    // name that proves Cancel changed nothing.
    d->MostraModal = [&] {
        d->ListBox1->setCurrentRow(0);
        d->ListBox1DblClick();
        d->BtCancela->click();
        return d->result();
    };
    EXPECT_FALSE(d->Execute(&g));
    EXPECT_EQ(d->EdAliasPadrao->text(), "OUTRO") << "a double-click copies the alias";
    EXPECT_EQ(d->IndiceAliasPadrao, 0);
    EXPECT_EQ(d->NomeAliasPadrao, "");
}

// The project (the tables listed, the aliases' grid) changed and not saved,
// left by "Sai&r", Esc and the close box: "Sim" writes the project file as
// shown and the window goes; "Não" then Sim drops the change, the list and
// the grid as they were, and the window goes; "Não" then Não keeps the
// window with the change. A project read, the alias boxes typed without
// "Acrescentar" and the export's destination typed leave unasked.
TEST(ToolProject, AProjectChangedAndNotSavedIsAskedForAtEveryWayOutAndEachAnswerDoesWhatItSays) {
    const QString salva = "os dados digitados não foram salvos. Salva antes de retornar?";
    const QString semSalvar = "retorna sem salvar os dados digitados?";
    FerramentaPdx t;
    auto* j = t.j;
    enum class Mudanca { Alias, Tabela };
    enum class Saida { Sair, Esc, Fecha };
    enum class Resposta { Salva, Descarta, Fica };
    // A snapshot of the whole grid, header included, one joined string per row, so that states can
    // be compared in one step.
    const auto grade = [j] {
        QStringList g;
        for (int r = 0; r < j->StringGridAliases->rowCount(); ++r) g << CelulasLinha(j->StringGridAliases, r).join('|');
        return g;
    };
    // Answers are queued in the order the questions come: save first, then leave without saving.
    // Clearing beforehand keeps the questions of the change itself out of the later comparison.
    const auto responde = [&t](Resposta r, const QString& arquivo) {
        t.dialogos.clear();
        switch (r) {
        case Resposta::Salva: t.dialogos.answerYes().answerSaveFile(arquivo); break;
        case Resposta::Descarta: t.dialogos.answerNo().answerYes(); break;
        case Resposta::Fica: t.dialogos.answerNo().answerNo(); break;
        }
    };
    int caso = 0;
    // All 18 combinations run on one window, and a saved change stays: M1 is saved, so it belongs
    // to the starting state to which dropping M2 returns.
    for (Mudanca m : {Mudanca::Alias, Mudanca::Tabela})
        for (Saida s : {Saida::Sair, Saida::Esc, Saida::Fecha})
            for (Resposta r : {Resposta::Salva, Resposta::Descarta, Resposta::Fica}) {
                SCOPED_TRACE("change " + std::to_string(int(m)) + ", way out " + std::to_string(int(s)) +
                             ", answer " + std::to_string(int(r)));
                if (!j->isVisible()) j->show();
                const QStringList listaAntes = Itens(j->LBoxArquivos), gradeAntes = grade();
                // A fresh mark per case makes the alias, table and file names new, so no question
                // about replacing a file comes up and the saved text can be searched for this
                // change alone.
                const QString marca = QString("M%1").arg(++caso);
                t.dialogos.clear();
                if (m == Mudanca::Alias) {
                    j->EdAliasNome->setText(marca);
                    j->EdAliasPath->setText("/p/" + marca);
                    j->BbAcresAlias->click();
                } else {
                    // A list not empty is kept ("Mantém os atuais?").
                    if (j->LBoxArquivos->count() > 0) t.dialogos.answerYes();
                    t.dialogos.answerOpenFiles({"/x/" + marca + ".DB"});
                    j->BtAbreArquivo->click();
                }
                const QStringList listaMudada = Itens(j->LBoxArquivos), gradeMudada = grade();
                // Makes sure the change took effect; without it the checks on keeping or dropping
                // it would prove nothing.
                ASSERT_NE(std::make_pair(listaMudada, gradeMudada), std::make_pair(listaAntes, gradeAntes));
                const QString arquivo = t.Arquivo(marca + ".pdb");
                responde(r, arquivo);
                switch (s) {
                case Saida::Sair: j->BtSair->click(); break;
                case Saida::Esc: QTest::keyClick(j, Qt::Key_Escape); break;
                case Saida::Fecha: j->close(); break;
                }
                EXPECT_EQ(t.dialogos.questions(),
                          r == Resposta::Salva ? QStringList{salva} : QStringList({salva, semSalvar}));
                // An answer left in the queue would mean that an expected dialog never opened,
                // such as the one for the file name after yes.
                EXPECT_EQ(t.dialogos.pendingAnswers(), 0);
                EXPECT_EQ(j->isVisible(), r == Resposta::Fica);
                EXPECT_EQ(QFileInfo::exists(arquivo), r == Resposta::Salva);
                if (r == Resposta::Salva) EXPECT_TRUE(QString::fromLatin1(Le(arquivo)).contains(marca));
                if (r == Resposta::Descarta) {
                    EXPECT_EQ(Itens(j->LBoxArquivos), listaAntes);
                    EXPECT_EQ(grade(), gradeAntes);
                } else {
                    EXPECT_EQ(Itens(j->LBoxArquivos), listaMudada);
                    EXPECT_EQ(grade(), gradeMudada);
                }
                if (r == Resposta::Fica) {
                    // Dropped after all: the next case starts from the project as it was.
                    responde(Resposta::Descarta, QString());
                    // Closing with no and then yes also checks that a change kept once can still
                    // be dropped later.
                    j->close();
                    EXPECT_FALSE(j->isVisible());
                    EXPECT_EQ(Itens(j->LBoxArquivos), listaAntes);
                }
            }

    // Read from a file, then the alias boxes and the export's destination
    // typed: nothing of the project changed.
    j->show();
    const QString lido = t.Arquivo("lido.pdb");
    // A project file holding a table the window does not list.
    ASSERT_TRUE(GravaArquivoProjeto(lido, Itens(j->LBoxArquivos) << "/y/LIDO.DB", j->StringGridAliases, nullptr));
    t.dialogos.clear();
    t.dialogos.answerOpenFiles({lido});
    j->BbLeProjetoClick();
    ASSERT_TRUE(Itens(j->LBoxArquivos).contains("/y/LIDO.DB"));
    j->EdAliasNome->setText("SOLTO");
    j->Edit2->setText("/destino");
    // Forgets the dialogs of the reading, so that the list checked at the end holds just what
    // closing asks.
    t.dialogos.clear();
    j->close();
    EXPECT_FALSE(j->isVisible());
    EXPECT_TRUE(t.dialogos.questions().isEmpty()) << t.dialogos.questions().join(" | ").toStdString();
}

}  // namespace
