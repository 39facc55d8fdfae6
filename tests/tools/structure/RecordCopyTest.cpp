// The record copy of the desktop-table tool and of the table copy window:
// "&Copia" replaces the destination's records, "&Adiciona" adds to them,
// and a refused record, a cancel or a destination with its format's own
// index files leaves the destination's files as they were.

#include "PdxDbaseApoio.h"

#include "tools/structure/pdxdbase/CopiaRegistros.h"
#include "tools/structure/pdxdbase/TFrImporta.h"
#include "tools/structure/pdxdbase/TFrPdxDbase.h"
#include "tools/structure/shell/TFrTextos.h"
#include "ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QDir>
#include <QLabel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace pranchelo;
using namespace pranchelotest;

namespace {

// Runs record copies between table files in a temporary folder, then compares the files, the
// window's labels and the recorded dialog messages. Copia drives the tool's own window, where a
// paired origin field is used up; Importa drives the table copy window, where it can be paired
// again. In both, the tables are opened and fields paired before a copy or add button is pressed,
// and the destination is read back from disk with LinhasTabela. Failure tests take a snapshot of
// the folder with Arquivos before the run and expect the same one after it.
fb::Value I(int64_t v) { return fb::Value(v); }
fb::Value S(const char* v) { return fb::Value(QString::fromUtf8(v)); }

// The destination: keyed on CODIGO, 100 records 101 to 200.
std::vector<std::vector<fb::Value>> Cem() {
    std::vector<std::vector<fb::Value>> l;
    // Keys start at 101 so that codes 1 to 5 can be added without a clash, while 150 is surely
    // taken. The name repeats the key, as in 101 and d101.
    for (int i = 101; i <= 200; ++i) l.push_back({I(i), fb::Value(QStringLiteral("d%1").arg(i))});
    return l;
}

// Starts with only the destination on disk; nothing is open in the tool until Prepara or the test
// itself opens it.
struct Copia : FerramentaPdx {
    Copia() {
        // NOME holds 10 characters here and 20 in the origin, so a text can be valid there and
        // still be refused by the destination.
        CriaTabela(Destino(), {{"CODIGO", desktop::kInteger, 0, true, 0}, {"NOME", desktop::kString, 10, false, 0}},
                   {{"", "CODIGO", desktop::ixPrimary | desktop::ixUnique, "", ""}}, Cem());
    }
    QString Destino() const { return Arquivo("DESTINO.DB"); }
    // An origin without a key, so that it may repeat a code.
    QString Origem(const std::vector<std::vector<fb::Value>>& linhas) {
        const QString o = Arquivo("ORIGEM.DB");
        CriaTabela(o, {{"COD", desktop::kInteger, 0, false, 0}, {"NOME", desktop::kString, 20, false, 0}}, {}, linhas);
        return o;
    }
    // The destination open in the tool, the origin opened by "Abre &Origem"
    // and both fields paired.
    void Prepara(const QString& origem) {
        // The destination comes first, then the origin, then the pairs. An ASSERT that fails here
        // leaves only this function, not the calling test, but the test is still marked as failed.
        j->AbreArquivoTabela(Destino());
        ASSERT_TRUE(j->Table1.Active()) << dialogos.messages().join(" / ");
        // The answer is queued before the click, because the file dialog takes it while the click
        // is being handled.
        dialogos.answerOpenFiles({origem});
        j->BtAbreOrigemClick();
        ASSERT_TRUE(j->TbOrigem.Active());
        // COD and CODIGO differ in name, so the copy has to follow the chosen pairs and cannot go
        // by equal names.
        Escolhe(j->LbOrigem, "COD");
        Escolhe(j->LbDestino, "CODIGO");
        j->BbJoinClick();
        Escolhe(j->LbOrigem, "NOME");
        Escolhe(j->LbDestino, "NOME");
        j->BbJoinClick();
    }
};

// Out of key order on purpose: the sorted result must come from the destination's key and not from
// the order of reading.
const std::vector<std::vector<fb::Value>> kCinco{{I(5), S("e")}, {I(1), S("a")}, {I(3), S("c")}, {I(2), S("b")}, {I(4), S("d")}};

// Adds first and copies second in one session, so the second run also shows that pairs and tables
// outlast the first.
TEST(RecordCopy, CopyReplacesAndAddKeepsTheDestinationsRecords) {
    Copia t;
    t.Prepara(t.Origem(kCinco));
    EXPECT_TRUE(Itens(t.j->LbOrigem).isEmpty()) << "a paired origin field leaves its list";
    EXPECT_EQ(Itens(t.j->LbCampoOrigem), (QStringList{"COD", "NOME"}));
    EXPECT_EQ(Itens(t.j->LbCampoDestino), (QStringList{"CODIGO", "NOME"}));
    EXPECT_EQ(t.j->LabelOrigem->text(), "  de: " + t.Arquivo("ORIGEM.DB"));
    EXPECT_EQ(t.j->LabelDestino->text(), "Para: " + t.Destino());

    t.j->BtAdicionaClick();
    EXPECT_EQ(t.j->LabelOperacao->text(), "5 registros Adiciados");
    const QStringList adicionados = LinhasTabela(t.Destino());
    // 100 records that were there plus 5 added. Fatal, since the next check relies on the rows.
    ASSERT_EQ(adicionados.size(), 105);
    EXPECT_EQ(adicionados.mid(0, 6), (QStringList{"1|a", "2|b", "3|c", "4|d", "5|e", "101|d101"})) << "in key order";
    EXPECT_TRUE(t.j->Table1.Active()) << "the destination is open again";
    EXPECT_EQ(t.j->Table1.RecordCount(), 105);
    EXPECT_EQ(t.j->EdRegistros->text(), "105");

    // The destination already holds codes 1 to 5 from the add. The copy raises no duplicate key
    // because it replaces all 105 records, which leaves 5.
    t.j->BtCopiaClick();
    EXPECT_EQ(t.j->LabelOperacao->text(), "5 registros Copiados");
    EXPECT_EQ(LinhasTabela(t.Destino()), (QStringList{"1|a", "2|b", "3|c", "4|d", "5|e"}));
    EXPECT_EQ(t.j->Table1.RecordCount(), 5);
    // The bar ends at the number of origin records.
    EXPECT_EQ(t.j->ProgressBarCopia->value(), 5);
    EXPECT_TRUE(t.dialogos.messages().isEmpty()) << t.dialogos.messages().join(" / ");
    EXPECT_FALSE(QDir(t.pasta.path()).entryList(QDir::Files).join(' ').contains("~")) << "no file left aside";
}

// Adding keeps the destination's last key given: a record whose key field
// is left to the table gets the next one, also after the rows that held the
// highest keys were deleted.
TEST(RecordCopy, AddingGivesNoAutoIncrementKeyTwice) {
    Copia t;
    const QString destino = t.Arquivo("AUTO.DB");
    // The three rows give no key, so the table hands out 1, 2 and 3 itself.
    CriaTabela(destino, {{"CODIGO", desktop::kAutoInc, 0, false, 0}, {"NOME", desktop::kString, 10, false, 0}},
               {{"", "CODIGO", desktop::ixPrimary | desktop::ixUnique, "", ""}},
               {{fb::Value(), S("a")}, {fb::Value(), S("b")}, {fb::Value(), S("c")}});
    {
        // This table object ends with its block, before the tool opens the same file.
        desktop::Table d;
        d.setTableName(destino);
        d.Open();
        d.Last();
        d.Delete();  // key 3 was given
    }
    t.j->AbreArquivoTabela(destino);
    t.dialogos.answerOpenFiles({t.Origem({{I(1), S("novo")}})});
    // Prepara is not used here, as it would pair the key as well. CODIGO stays unpaired and is
    // therefore filled by the table.
    t.j->BtAbreOrigemClick();
    FerramentaPdx::Escolhe(t.j->LbOrigem, "NOME");
    FerramentaPdx::Escolhe(t.j->LbDestino, "NOME");
    t.j->BbJoinClick();
    t.j->BtAdicionaClick();
    // The rows left are 1 and 2, so counting on from the highest key would give 3 again. The new
    // record gets 4 because the last key given is kept with the destination.
    EXPECT_EQ(LinhasTabela(destino), (QStringList{"1|a", "2|b", "4|novo"}));
}

// Each way a run fails: the destination's files stay byte for byte, nothing
// is left aside, and the message names the record.
TEST(RecordCopy, RefusedRecordOrCancelLeavesTheDestinationAsItWas) {
    // Describes one failing run. The origin rows are in reading order, and the message counts them
    // from 1.
    struct Caso {
        const char* nome;
        std::vector<std::vector<fb::Value>> origem;
        bool adiciona;
        int cancelaEm;     // record at which the run is cancelled, 0 for none
        QString mensagem;  // a piece of the message
    };
    // In the first case the third row repeats key 2, hence record 3. In the add case 150 already
    // lies in the destination's 101 to 200. "comprido demais" has 15 characters, which the
    // origin's 20 hold and the destination's 10 do not.
    const Caso casos[] = {
        {"copy: two records of one key", {{I(1), S("a")}, {I(2), S("b")}, {I(2), S("x")}, {I(3), S("c")}}, false, 0,
         "registro 3 da origem recusado: chave duplicada"},
        {"add: a key the destination holds", {{I(1), S("a")}, {I(150), S("x")}}, true, 0,
         "registro 2 da origem recusado: chave duplicada"},
        {"copy: a text longer than its field", {{I(1), S("a")}, {I(2), S("comprido demais")}}, false, 0,
         "registro 2 da origem recusado"},
        {"copy: cancelled", kCinco, false, 3, "cópia cancelada antes do registro 3"},
        {"add: cancelled", kCinco, true, 2, "cópia cancelada antes do registro 2"},
    };
    for (const Caso& c : casos) {
        // A new fixture for each case, so every one starts from the same 100 records.
        Copia t;
        t.Prepara(t.Origem(c.origem));
        // Taken after Prepara, so whatever opening the tables does to the folder is already in the
        // snapshot.
        const auto antes = Arquivos(t.pasta.path());
        // The window hands over the run just before it starts, the one moment to hook into its
        // records. With cancelaEm at 3 the flag is set as record 3 begins, and the message says
        // the run stopped before record 3. The value 0 matches no record, as they count from 1.
        t.j->AoIniciarCopia = [&](CopiaRegistros& run) {
            run.AoIniciarRegistro = [&run, &c](int r) {
                if (r == c.cancelaEm) run.Interrompe = true;
            };
        };
        if (c.adiciona) t.j->BtAdicionaClick();
        else t.j->BtCopiaClick();
        // Compares the whole folder, so a changed destination shows and so does a working file
        // left behind.
        EXPECT_EQ(Arquivos(t.pasta.path()), antes) << c.nome;
        ASSERT_EQ(t.dialogos.messages().size(), 1) << c.nome;
        EXPECT_TRUE(t.dialogos.messages()[0].contains(c.mensagem)) << c.nome << ": " << t.dialogos.messages()[0];
        EXPECT_TRUE(t.dialogos.messages()[0].contains(t.Destino() + " ficou como estava")) << c.nome;
        // 100 records through the window's own table: the destination is open again after the
        // failure.
        EXPECT_EQ(t.j->Table1.RecordCount(), 100) << c.nome;
        EXPECT_TRUE(t.j->BtCopia->isEnabled()) << c.nome << ": the window is given back";
        EXPECT_FALSE(t.j->BtCancelaCopia->isVisible()) << c.nome;
    }
}

// While a run goes the window offers its "Cancela" alone, and that button
// stops the run.
TEST(RecordCopy, CancelButtonIsOfferedDuringTheRunAndStopsIt) {
    Copia t;
    t.Prepara(t.Origem(kCinco));
    const auto antes = Arquivos(t.pasta.path());
    bool oferecido = false;
    // Looks at the window between the moment it is locked and the first record, which is not
    // possible from outside while the click handler is running.
    t.j->AoIniciarCopia = [&](CopiaRegistros&) {
        // isHidden is asked instead of isVisible, because Qt reports a child as not visible for as
        // long as its window is not shown.
        oferecido = !t.j->BtCancelaCopia->isHidden() && t.j->BtCancelaCopia->isEnabled() && !t.j->BtCopia->isEnabled() &&
                    !t.j->DBGrid1->isEnabled() && !t.j->BtSair->isEnabled();
        // click() calls the handler at once, so the cancel is known before the first record; hence
        // "registro 1" in the message below.
        t.j->BtCancelaCopia->click();
    };
    t.j->BtCopiaClick();
    EXPECT_TRUE(oferecido);
    EXPECT_EQ(Arquivos(t.pasta.path()), antes);
    ASSERT_EQ(t.dialogos.messages().size(), 1);
    EXPECT_TRUE(t.dialogos.messages()[0].startsWith("cópia cancelada antes do registro 1")) << t.dialogos.messages()[0];
    EXPECT_TRUE(t.j->BtCancelaCopia->isHidden());
    EXPECT_TRUE(t.j->DBGrid1->isEnabled());
}

// Three runs that end before any record is written, each in its own block with its own folder.
TEST(RecordCopy, EmptyOriginOrNativeIndexFilesWriteNothing) {
    {
        Copia t;
        t.Prepara(t.Origem({}));
        // A marker: if the run went as far as reporting a count, this text would be replaced.
        t.j->LabelOperacao->setText("antes");
        const auto antes = Arquivos(t.pasta.path());
        t.j->BtCopiaClick();
        // Even "copy", which replaces everything, leaves the 100 records alone when the origin is
        // empty, and it says nothing about it.
        EXPECT_EQ(Arquivos(t.pasta.path()), antes);
        EXPECT_EQ(t.j->LabelOperacao->text(), "antes");
        EXPECT_TRUE(t.dialogos.messages().isEmpty());
    }
    {
        Copia t;
        // Written before Prepara, so it is part of the snapshot. The tables still open beside it;
        // it is the copy that is refused, with a message that names the file.
        Grava(t.Arquivo("DESTINO.X02"), QByteArray(64, '\0'));
        t.Prepara(t.Origem(kCinco));
        const auto antes = Arquivos(t.pasta.path());
        t.j->BtCopiaClick();
        EXPECT_EQ(Arquivos(t.pasta.path()), antes);
        ASSERT_EQ(t.dialogos.messages().size(), 1);
        EXPECT_TRUE(t.dialogos.messages()[0].contains("DESTINO.X02")) << t.dialogos.messages()[0];
    }
    {
        // No origin open: the layer's closed-table error, nothing copied.
        Copia t;
        // Only the destination is opened, so the run meets an origin that is closed.
        t.j->AbreArquivoTabela(t.Destino());
        const auto antes = Arquivos(t.pasta.path());
        t.j->BtCopiaClick();
        EXPECT_EQ(Arquivos(t.pasta.path()), antes);
        ASSERT_EQ(t.dialogos.messages().size(), 1);
        EXPECT_TRUE(t.dialogos.messages()[0].contains("fechada")) << t.dialogos.messages()[0];
    }
}

// ------------------------------------------------------- the table copy window

struct Importa : FerramentaPdx {
    // Neither table has a key, so rows stay in the order written. The origin's third row has no
    // value in A, and the destination starts with one row, by which replacing and adding can be
    // told apart.
    Importa() {
        CriaTabela(Arquivo("O.DB"), {{"A", desktop::kString, 5, false, 0}, {"B", desktop::kInteger, 0, false, 0}}, {},
                   {{S("um"), I(1)}, {S("dois"), I(2)}, {fb::Value(), I(3)}});
        CriaTabela(Arquivo("D.DB"),
                   {{"X", desktop::kString, 5, false, 0}, {"Y", desktop::kString, 5, false, 0}, {"Z", desktop::kInteger, 0, false, 0}},
                   {}, {{S("velho"), S("v"), I(9)}});
        w = FrImporta;
    }
    // Runs the window with what the user does in place of the modal showing.
    void Executa(const QString& origem, const QString& destino, std::function<void()> usuario) {
        // Execute shows the window through this hook, so the user's steps run while the tables are
        // open and the call returns after them. The hook stays in place until the next one is set.
        w->MostraModal = [usuario] {
            usuario();
            return 0;
        };
        // The two names are those of the table components and end up in the generated code text.
        w->Execute(origem, "TbOrig", destino, "TbDest");
    }
    void Pareia(const QString& o, const QString& d) {
        Escolhe(w->LbOrigem, o);
        Escolhe(w->LbDestino, d);
        w->BbJoinClick();
    }
    TFrImporta* w = nullptr;
};

// Copies, views and adds in turn on the same two files; each step builds on what the one before
// left on disk.
TEST(TableCopyWindow, OneOriginFieldFeedsTwoDestinationFields) {
    Importa t;
    t.Executa(t.Arquivo("O.DB"), t.Arquivo("D.DB"), [&] {
        EXPECT_EQ(t.w->LabelOrigem->text(), "  de: " + t.Arquivo("O.DB"));
        EXPECT_EQ(t.w->LabelDestino->text(), "Para: " + t.Arquivo("D.DB"));
        t.Pareia("A", "X");
        t.Pareia("A", "Y");
        t.Pareia("B", "Z");
        EXPECT_EQ(Itens(t.w->LbOrigem), (QStringList{"A", "B"})) << "origin fields stay";
        // A destination field can be filled from one origin field only, so each pairing takes it
        // from the list, while A stays and can feed both X and Y.
        EXPECT_TRUE(Itens(t.w->LbDestino).isEmpty());
        t.w->BtCopiaClick();
        EXPECT_EQ(t.w->LabelOperacao->text(), "3 registros Copiados");
    });
    // The old row is gone, and the origin's null in A reads back as empty text in both X and Y.
    EXPECT_EQ(LinhasTabela(t.Arquivo("D.DB")), (QStringList{"um|um|1", "dois|dois|2", "||3"}));
    EXPECT_FALSE(t.w->TabelaOrigem) << "the tables are freed on return";

    // "Ver Tabelas" shows both, each page labelled with its own table, in
    // a window whose title says what it shows.
    QStringList visto;
    // The viewing window is modal too and needs its own hook before the button is pressed, as its
    // contents are read while it is showing.
    FrVerTabelas->MostraModal = [&] {
        visto << FrVerTabelas->windowTitle() << FrVerTabelas->LabelDestino->text() << FrVerTabelas->LabelOrigem->text()
              << QString::number(FrVerTabelas->DBGridDestino->model()->rowCount());
        return 1;
    };
    t.Executa(t.Arquivo("O.DB"), t.Arquivo("D.DB"), [&] { t.w->BitBtn2Click(); });
    EXPECT_EQ(visto, (QStringList{"Registros das Tabelas de Origem e Destino", ":" + t.Arquivo("D.DB"),
                                  ":" + t.Arquivo("O.DB"), "3"}));

    t.Executa(t.Arquivo("O.DB"), t.Arquivo("D.DB"), [&] {
        t.Pareia("B", "Z");
        t.w->BtAdicionaClick();
        EXPECT_EQ(t.w->LabelOperacao->text(), "3 registros Adiciados");
    });
    // Three rows from the first copy and three added. Only Z was paired this time, and a pairing
    // that leaves X and Y out is accepted.
    EXPECT_EQ(LinhasTabela(t.Arquivo("D.DB")).size(), 6);
}

// A pair is two entries on the same row of two lists, so removing it must take both out and give
// the destination field back.
TEST(TableCopyWindow, UnpairingGivesTheDestinationFieldBackAtTheEnd) {
    Importa t;
    t.Executa(t.Arquivo("O.DB"), t.Arquivo("D.DB"), [&] {
        t.Pareia("A", "X");
        // Nothing is selected yet, so the button only asks for a selection.
        t.w->BbExcluiSelecionadoClick();
        EXPECT_EQ(t.dialogos.messages().last(), "Antes, selecione um campo ao lado direito ou esquerdo");
        // The selection is made in the destination list here and in the origin list further down;
        // either one is enough to name the pair.
        t.w->LbCampoDestino->setCurrentRow(0);
        t.dialogos.answerNo();
        t.w->BbExcluiSelecionadoClick();
        EXPECT_EQ(t.dialogos.questions().last(), "excluir passagem de A para X?");
        EXPECT_EQ(t.w->LbCampoOrigem->count(), 1) << "No changes nothing";
        t.w->LbCampoOrigem->setCurrentRow(0);
        t.dialogos.answerYes();
        t.w->BbExcluiSelecionadoClick();
        // The fields began as X, Y, Z. X comes back behind the others, not at its former place,
        // and the origin list never changed.
        EXPECT_EQ(Itens(t.w->LbDestino), (QStringList{"Y", "Z", "X"}));
        EXPECT_EQ(Itens(t.w->LbOrigem), (QStringList{"A", "B"}));
        EXPECT_EQ(t.w->LbCampoOrigem->count(), 0);
        EXPECT_EQ(t.w->LbCampoDestino->count(), 0);
        // With no pairs left the copy stops at a message, and the old row read back below shows
        // that nothing was replaced.
        t.w->BtCopiaClick();
        EXPECT_EQ(t.dialogos.messages().last(), "antes, selecione os campos de origem e destino");
    });
    EXPECT_EQ(LinhasTabela(t.Arquivo("D.DB")), (QStringList{"velho|v|9"}));
}

TEST(TableCopyWindow, CopyLoopTextHasItsFrameAndTakesNewNames) {
    Importa t;
    // The ten lines produced when no field is paired, the first and last of them empty. Every pair
    // adds one assignment between Append and Post.
    const QStringList moldura{"",         "    if( TbOrig->FindFirst() )", "    {", "        do", "        {",
                              "            TbDest->Append();", "            TbDest->Post();",
                              "        } while( TbOrig->FindNext() );", "    }", ""};
    // Empty paths still show the window, without tables or fields. Copying is refused then, but
    // the text can be made, since it needs only the component names.
    t.Executa(QString(), QString(), [&] {
        EXPECT_TRUE(Itens(t.w->LbOrigem).isEmpty());
        t.w->BtCopiaClick();
        EXPECT_EQ(t.dialogos.messages().last(), "Tabela origem e/ou tabela destino não estão abertas");
        t.w->BitBtn3Click();
        EXPECT_EQ(t.w->PageControl1->currentWidget(), t.w->TsTexto);
        EXPECT_EQ(t.w->Memo1->toPlainText().split('\n'), moldura);
    });
    t.Executa(t.Arquivo("O.DB"), t.Arquivo("D.DB"), [&] {
        t.Pareia("A", "Y");
        t.w->EdNovoOrigem->setText("Velha");
        // One name given and one empty is refused, as both must be there before the text is made.
        t.w->EdNovoDestino->clear();
        t.w->Button1Click();
        EXPECT_EQ(t.dialogos.messages().last(), "defina os novos nomes dos componentes de origem e destino");
        t.w->EdNovoDestino->setText("Nova");
        t.w->Button1Click();
        const QStringList linhas = t.w->Memo1->toPlainText().split('\n');
        // The frame's ten lines and one for the pair A to Y. It lands at index 6, after Append at
        // 5, and pushes Post to 7.
        ASSERT_EQ(linhas.size(), 11);
        EXPECT_EQ(linhas[1], "    if( Velha->FindFirst() )");
        EXPECT_EQ(linhas[5], "            Nova->Append();");
        // The destination's name and field stand on the left and the origin's on the right, both
        // under their new names.
        EXPECT_EQ(linhas[6], "            Nova->FieldByName( \"Y\" )->AsString =         Velha->FieldByName( \"A\" )->AsString;");
    });
}

TEST(TableCopyWindow, OpensFromTheCopyTextWindowWithItsFilesAndNames) {
    Importa t;
    // The other window passes on its four edits, so they are filled before its button is pressed.
    FrCopiaTextoTabs->EdOrigem->setText(t.Arquivo("O.DB"));
    FrCopiaTextoTabs->EdNomeOrigem->setText("Tb1");
    FrCopiaTextoTabs->EdDestino->setText(t.Arquivo("D.DB"));
    FrCopiaTextoTabs->EdNomeDestino->setText("Tb2");
    EXPECT_TRUE(FrCopiaTextoTabs->BitBtn1->isEnabled());
    QStringList visto;
    // Set directly instead of through Executa, because here the click itself must lead to Execute.
    t.w->MostraModal = [&] {
        visto << Itens(t.w->LbOrigem) << Itens(t.w->LbDestino) << t.w->NomeComponenteOrigem << t.w->NomeComponenteDestino;
        return 0;
    };
    FrCopiaTextoTabs->BitBtn1->click();
    // One flat list: the origin's fields A and B, the destination's X, Y and Z, then the two
    // component names.
    EXPECT_EQ(visto, (QStringList{"A", "B", "X", "Y", "Z", "Tb1", "Tb2"}));
    // A file that cannot be opened: the window does not show.
    visto.clear();
    // The hook is still set and visto was emptied, so an empty list afterwards proves that the
    // window was never shown. The message names the file that failed.
    FrCopiaTextoTabs->EdOrigem->setText(t.Arquivo("NADA.DB"));
    FrCopiaTextoTabs->BitBtn1->click();
    EXPECT_TRUE(visto.isEmpty());
    ASSERT_FALSE(t.dialogos.messages().isEmpty());
    EXPECT_TRUE(t.dialogos.messages().last().contains("NADA.DB")) << t.dialogos.messages().last();
}

}  // namespace
