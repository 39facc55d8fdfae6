// The list file: its lines and code pages, the round trip through "&Salvar"
// and "&Abrir", the marks "&Abrir" sets from the copies at the
// destinations, a save that fails leaving the earlier file whole, and the
// check of a long list that a "Cancela" or a close stops, the lists then as
// they were.

#include "GatherFixture.h"
#include "common/EncerraPorSinal.h"
#include "common/TFrAguarde.h"
#include "text/Cp1252.h"
#include "tools/gather/ArquivoLista.h"
#include "tools/gather/Geralsorvanela.h"
#include "ui/CloseRequest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

namespace {

using namespace gathertest;

// Calls the window's button handlers directly, with the answer to their chooser queued first. The
// window, its dialogs and its data folder are new for each test.
class GatherListFile : public ::testing::Test {
protected:
    sorvanela::TFrInicial& w() { return *j.w; }
    QString D(const QString& nome) const { return Em(j.dados.path(), nome); }
    void Abre(const QString& arquivo) {
        j.dialogos.answerOpenFiles({arquivo});
        w().BtAbrirClick();
    }
    void Salva(const QString& arquivo) {
        j.dialogos.answerSaveFile(arquivo);
        w().BtSalvarClick();
    }
    // Fills the lists the way a user does: origins through the chooser, destinations typed in
    // Edit1 and added by the button. The origins need not exist, whereas the destination folders
    // are created here. Since the destinations pass through Edit1, a test that needs a certain
    // text there sets it after this call.
    void Preenche(const QStringList& origens, const QStringList& destinos) {
        if (!origens.isEmpty()) {
            j.dialogos.answerOpenFiles(origens);
            w().BtAdicionarClick();
        }
        // Leaves only what the destinations and the test's own steps show afterwards, so that a
        // later check for no messages is not disturbed by the origins' chooser.
        j.dialogos.clear();
        for (const QString& d : destinos) {
            QDir().mkpath(d);
            w().Edit1->setText(d);
            w().BitBtn6Click();
        }
    }
    Janela j;
};

// The first two lines are the folders of the edits, whatever they hold. After them the first three
// characters of a line are cut off and only "002" makes a destination: "XYZ/a.txt" is the origin
// "/a.txt". Lines of fewer than three characters still count, as origins with an empty path, which
// is why the second case has three empty origins. LF CR is one line end, otherwise "/sep/" would
// be taken for a third line.
TEST(GatherListLines, EntryLinesAreReadWholeAfterTheTwoFolderLines) {
    struct Caso {
        const char* porque;
        QByteArray bytes;
        const char* edit1;
        const char* edit2;
        QStringList origens, destinos;
    } casos[] = {
        {"the five-line example", "/trabalho/\r\n\r\n001/dados/a.txt\r\n001/dados/b.txt\r\n002/copia/\r\n", "/trabalho/", "",
         {"/dados/a.txt", "/dados/b.txt"}, {"/copia/"}},
        {"002 alone, 001 alone, an empty and a short line", "a\r\nb\r\n002\r\n001\r\n\r\nxy\r\n", "a", "b", {"", "", ""}, {""}},
        {"any three characters lead an origin", "\r\n\r\nXYZ/a.txt\r\n", "", "", {"/a.txt"}, {}},
        {"line feeds alone, no final one", "um\ndois\n002/d/", "um", "dois", {}, {"/d/"}},
        {"carriage returns alone", "um\rdois\r001/o\r002/d/\r", "um", "dois", {"/o"}, {"/d/"}},
        {"LF CR line ends", "/trabalho/\n\r/sep/\n\r001/o\n\r002/d/\n\r", "/trabalho/", "/sep/", {"/o"}, {"/d/"}},
        {"a single line, in the code page", "s\xF3\r\n", "s\xF3", "", {}, {}},
        {"nothing", "", "", "", {}, {}},
    };
    for (const Caso& c : casos) {
        const sorvanela::ConteudoLista l = sorvanela::LeBytesLista(c.bytes);
        EXPECT_EQ(l.Edit1, QString::fromLatin1(c.edit1)) << c.porque;
        EXPECT_EQ(l.Edit2, QString::fromLatin1(c.edit2)) << c.porque;
        EXPECT_EQ(l.Origens, c.origens) << c.porque;
        EXPECT_EQ(l.Destinos, c.destinos) << c.porque;
    }
    // A line longer than a thousand characters stays one entry.
    const QString longa = "/" + QString(1500, 'a');
    EXPECT_EQ(sorvanela::LeBytesLista("\r\n\r\n001" + longa.toLatin1() + "\r\n").Origens, QStringList{longa});
}

// The paths are real ones under the temporary folder, because opening a list looks for each origin
// and for its copies on the disk.
TEST_F(GatherListFile, TheFiveLineExampleFillsTheEditsAndTheLists) {
    const QString lista = D("exemplo.txt");
    Cria(D("Dados/a.txt"));
    Cria(D("Dados/b.txt"));
    Cria(lista, (D("Trabalho") + "/\r\n\r\n001" + D("Dados/a.txt") + "\r\n001" + D("Dados/b.txt") + "\r\n002" + D("Copia") +
                 "/\r\n").toUtf8());
    Abre(lista);
    EXPECT_EQ(w().Edit1->text(), D("Trabalho") + "/");
    EXPECT_EQ(w().Edit2->text(), "");
    EXPECT_EQ(Itens(w().CheckListBox1), (QStringList{D("Dados/a.txt"), D("Dados/b.txt")}));
    EXPECT_EQ(Itens(w().CheckListBox2), QStringList{D("Copia") + "/"});
    EXPECT_EQ(w().Label3->text(), lista);
    // The destination folder is missing, so neither file is there yet.
    EXPECT_EQ(Marcas(w().CheckListBox1), "vv");
    EXPECT_EQ(Marcas(w().CheckListBox2), "v");
    // One opening counts as one change, however many lines it brought in.
    EXPECT_EQ(w().ListasAlteradas, 1);
    EXPECT_TRUE(j.dialogos.messages().isEmpty());
}

// "&Abrir" on lists of every kind: a NUL in a folder refuses the list, the
// lists on the window left as they were; a last line without its end is
// taken as read and named, and so is a list written in UTF-8 without the
// mark; a file of line ends opens empty lists.
TEST_F(GatherListFile, AListWithANulIsRefusedAndACutLastLineIsNamed) {
    Cria(D("o/a.txt"));
    Preenche({D("o/a.txt")}, {D("antes") + "/"});
    w().Edit1->setText("/antes/");
    struct Caso {
        const char* porque;
        QByteArray bytes;
        QString dito;        // the one message, empty when none
        QString edit2;       // the separation folder after it
        QStringList destinos;
    };
    // The "#" holds the place of the NUL, which a QByteArray built from a plain literal would take
    // for the end of the text. The position counts from one: in "/dado#s" the NUL is the sixth
    // character. The order of the cases matters, as the refused list comes first and must find the
    // destination put there by Preenche; each later case replaces what the one before it left.
    const Caso casos[] = {
        {"a NUL in the separation folder", QByteArray("/trabalho/\r\n/dado#s/separacao\r\n").replace('#', '\0'),
         "linha 2: byte NUL na posição 6", "", {D("antes") + "/"}},
        {"the last destination cut", "/trabalho/\r\n/sep/\r\n002/dados/destino/audi",
         "linha 3: última linha sem fim de linha: o arquivo pode estar cortado", "/sep/", {"/dados/destino/audi"}},
        {"line ends only", QByteArray(3000, '\r'), QString(), "", {}},
        // a list written in UTF-8 by another program: read in its
        // characters and said; with the mark it is the program's own
        {"UTF-8 without the mark", QStringLiteral("/trabalho/\r\n/sep/\r\n002/JOSÉ DA CONCEIÇÃO/\r\n").toUtf8(),
         "linha 3: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas como UTF-8", "/sep/",
         {QStringLiteral("/JOSÉ DA CONCEIÇÃO/")}},
        {"UTF-8 without the mark, cut", QStringLiteral("/trabalho/\r\n/sep/\r\n002/JOSÉ DA CONCEIÇÃO/").toUtf8(),
         "linha 3: última linha sem fim de linha: o arquivo pode estar cortado\nlinha 3: o arquivo está codificado em "
         "UTF-8, não em Windows-1252: linhas em UTF-8 lidas como UTF-8",
         "/sep/", {QStringLiteral("/JOSÉ DA CONCEIÇÃO/")}},
        {"UTF-8 with the mark", "\xEF\xBB\xBF" + QStringLiteral("/trabalho/\r\n/sep/\r\n002/JOSÉ DA CONCEIÇÃO/\r\n").toUtf8(),
         QString(), "/sep/", {QStringLiteral("/JOSÉ DA CONCEIÇÃO/")}},
        {"the code page", text::Cp1252::encode(QStringLiteral("/trabalho/\r\n/sep/\r\n002/JOSÉ DA CONCEIÇÃO/\r\n")),
         QString(), "/sep/", {QStringLiteral("/JOSÉ DA CONCEIÇÃO/")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        const QString lista = D("lista_caso.txt");
        Cria(lista, c.bytes);
        j.dialogos.clear();
        Abre(lista);
        if (c.dito.isEmpty()) {
            EXPECT_TRUE(j.dialogos.messages().isEmpty()) << j.dialogos.messages().join(" / ").toStdString();
        } else {
            ASSERT_EQ(j.dialogos.messages().size(), 1);
            // The message names the file first and ends with the complaint on lines of its own. A
            // list that is both cut and in unmarked UTF-8 still gives a single message, with two
            // complaints in it.
            EXPECT_TRUE(j.dialogos.messages()[0].startsWith("arquivo " + lista)) << j.dialogos.messages()[0].toStdString();
            EXPECT_TRUE(j.dialogos.messages()[0].endsWith("\n" + c.dito)) << j.dialogos.messages()[0].toStdString();
        }
        EXPECT_EQ(w().Edit2->text(), c.edit2);
        EXPECT_EQ(Itens(w().CheckListBox2), c.destinos);
    }
    // The reading alone: the refusal leaves the contents empty.
    const sorvanela::ConteudoLista l = sorvanela::LeBytesLista(QByteArray("a\r\nb\r\n001/o#\r\n").replace('#', '\0'));
    // The position counts the three leading characters too: "001/o" takes five, so the NUL is the
    // sixth. The two folder lines before it were sound, yet Edit1 comes back empty: a refusal
    // gives no partial contents.
    EXPECT_EQ(l.Recusa, "linha 3: byte NUL na posição 6");
    EXPECT_TRUE(l.Edit1.isEmpty() && l.Origens.isEmpty());
    EXPECT_TRUE(sorvanela::LeBytesLista("a\r\nb\r\n").Aviso.isEmpty());
}

// The file holds paths only, no marks, so the marks seen after opening are worked out again from
// the disk. Origins are written in sorted order, a.txt before b.txt although b.txt was chosen
// first, and destinations in the order they were added, d2 before d1.
TEST_F(GatherListFile, ASavedListOpensAgainWithItsEntriesAndMarksAndItsMissingOriginsDisabled) {
    Cria(D("o/b.txt"));
    Cria(D("o/a.txt"));
    Preenche({D("o/b.txt"), D("o/falta.txt"), D("o/a.txt")}, {D("d2") + "/", D("d1") + "/"});
    Cria(D("d2/a.txt"));  // a copy as recent as its origin at one destination only
    w().Edit1->setText("/trabalho/");
    w().Edit2->setText("/separados/");
    const QString lista = D("job.txt");
    Salva(lista);
    const QByteArray esperado = "/trabalho/\r\n/separados/\r\n001" + D("o/a.txt").toUtf8() + "\r\n001" +
                                D("o/b.txt").toUtf8() + "\r\n001" + D("o/falta.txt").toUtf8() + "\r\n002" +
                                D("d2/").toUtf8() + "\r\n002" + D("d1/").toUtf8() + "\r\n";
    EXPECT_EQ(Le(lista), esperado);

    w().BtNovoClick();
    // The second edit and the destinations are emptied here as well, so that everything checked
    // below can only have come from the file.
    w().Edit2->clear();
    w().CheckListBox2->clear();
    Abre(lista);
    EXPECT_EQ(w().Edit1->text(), "/trabalho/");
    EXPECT_EQ(w().Edit2->text(), "/separados/");
    EXPECT_EQ(Itens(w().CheckListBox1), (QStringList{D("o/a.txt"), D("o/b.txt"), D("o/falta.txt")}));
    EXPECT_EQ(Itens(w().CheckListBox2), (QStringList{D("d2/"), D("d1/")}));
    EXPECT_EQ(Marcas(w().CheckListBox2), "vv");
    // a.txt is missing at d1, b.txt at both; the missing origin keeps its mark.
    EXPECT_EQ(Marcas(w().CheckListBox1), "vv-");
    EXPECT_EQ(Itens(w().ListBox3), QStringList{D("o/falta.txt")});
    EXPECT_FALSE(w().OrigemDesativada(0));
    EXPECT_FALSE(w().OrigemDesativada(1));
    // A missing origin is kept in its place in the list and also entered in ListBox3; it is
    // disabled, not removed.
    EXPECT_TRUE(w().OrigemDesativada(2));
    // The marks' operations still reach the disabled line.
    w().BitBtn3Click();
    EXPECT_EQ(Marcas(w().CheckListBox1), "vvv");
    EXPECT_TRUE(j.dialogos.messages().isEmpty()) << j.dialogos.messages().join(" / ").toStdString();
}

TEST_F(GatherListFile, SavingNeedsOriginsAndAFileThatCannotBeOpenedIsReported) {
    Preenche({}, {D("d") + "/"});
    w().BtSalvarClick();  // no chooser is shown: none is scripted
    EXPECT_EQ(j.dialogos.messages(), QStringList{"A lista de arquivos abaixo está vazia. Não há o que salvar"});

    const QString filtro = w().OpenDialog1.Filter;
    w().Edit1->setText("/antes/");
    Abre(D("nao-existe.txt"));
    // The earlier message about the empty list is still recorded, so only the last one is
    // compared.
    EXPECT_EQ(j.dialogos.messages().last(), "erro na abertura do arquivo " + D("nao-existe.txt"));
    EXPECT_EQ(w().Edit1->text(), "/antes/");
    EXPECT_EQ(Itens(w().CheckListBox2), QStringList{D("d") + "/"});
    EXPECT_EQ(w().Label3->text(), "..");
    // The first argument comes back when no folder has been remembered. Getting it here shows that
    // a failed opening stores none.
    EXPECT_EQ(sorvanela::IniAbrirArquivo("<ausente>", false), "<ausente>");
    // The chooser got the list filter for this use and its own one back.
    EXPECT_EQ(UltimoFiltro(j.dialogos), "arquivos texto (*.txt) (*.txt);;Todos os arquivos(*.*) (*.*)");
    EXPECT_EQ(w().OpenDialog1.Filter, filtro);

    // A name typed without extension gets ".txt".
    j.dialogos.answerOpenFiles({D("a.txt")});
    w().BtAdicionarClick();
    Salva(D("semextensao"));
    EXPECT_TRUE(QFile::exists(D("semextensao.txt")));
    EXPECT_FALSE(QFile::exists(D("semextensao")));
}

// The encoding is chosen for the whole file: one path with an omega is enough to write every line
// in UTF-8 after the mark, even the "ção" that the code page could hold. The same name is used for
// the first edit, an origin and a destination, so all three kinds of line make the round trip.
TEST_F(GatherListFile, PathsTheCodePageHoldsAreWrittenInItAndOthersInUtf8BothReadBackUnchanged) {
    struct Caso {
        const char* porque;
        QString nome;
        bool utf8;
    } casos[] = {
        {"a c cedilla", QString::fromUtf8("ação.txt"), false},
        {"an omega", QString::fromUtf8("Ωmega-ação.txt"), true},
    };
    for (const Caso& c : casos) {
        w().Button4Click();
        w().CheckListBox2->clear();
        Preenche({D(c.nome)}, {D(c.nome) + "-pasta/"});
        // Set after Preenche, which has put the destination in this same edit.
        w().Edit1->setText(D(c.nome));
        const QString lista = D(QString(c.porque) + ".txt");
        Salva(lista);
        const QByteArray bytes = Le(lista);
        EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), c.utf8) << c.porque;
        if (!c.utf8) EXPECT_TRUE(bytes.contains("a\xE7\xE3o.txt")) << c.porque;
        w().Button4Click();
        w().CheckListBox2->clear();
        w().Edit1->clear();
        Abre(lista);
        EXPECT_EQ(w().Edit1->text(), D(c.nome)) << c.porque;
        EXPECT_EQ(Itens(w().CheckListBox1), QStringList{D(c.nome)}) << c.porque;
        EXPECT_EQ(Itens(w().CheckListBox2), QStringList{D(c.nome) + "-pasta/"}) << c.porque;
    }
}

// Writes beyond a few bytes fail, as on a full disk, while the object lives.
class LimiteDeArquivo {
public:
    // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error instead, and that is what the save has to report. Only
    // the soft limit is lowered, since an ordinary process could not raise the hard one again.
    explicit LimiteDeArquivo(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &antes_);
        anterior_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit novo = antes_;
        novo.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &novo), 0);
    }
    // The limit goes back before the signal's handler. In the other order, a write between the two
    // calls could still end the program. The limit holds for every file the process writes, so the
    // object should live no longer than the save under test.
    ~LimiteDeArquivo() {
        ::setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, anterior_);
    }

private:
    rlimit antes_{};
    void (*anterior_)(int) = nullptr;
};

TEST_F(GatherListFile, ASaveThatCannotBeCompletedIsReportedAndTheEarlierFileStaysByteForByte) {
    const QString pasta = j.dados.file("listas");
    QDir().mkpath(pasta);
    const QString lista = Em(pasta, "job.txt");
    const QByteArray antes = "/antigo/\r\n\r\n001/antigo.txt\r\n";
    Cria(lista, antes);
    // The first origin's name is 47 characters long, so the new list passes the 40-byte limit used
    // below whatever the temporary folder is called. The earlier file, with its 28 bytes, stays
    // under it.
    Preenche({D("a-long-enough-origin-name-to-pass-the-limit.txt"), D("b.txt")}, {});
    const QString falha = "Não foi possível gravar o arquivo " + lista;

    // A folder made read-only (which stops every user but the administrator).
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permissions do not bind the administrator, so a trial file tells whether the folder really
    // refuses writes. If it can be created, this half of the test is passed over and the trial
    // file is removed, because the listing below expects job.txt alone.
    const bool protegida = !QFile(Em(pasta, "sonda")).open(QIODevice::WriteOnly);
    QFile::remove(Em(pasta, "sonda"));
    if (protegida) {
        j.dialogos.clear();
        Salva(lista);
        EXPECT_EQ(j.dialogos.messages(), QStringList{falha + ": sem permissão de acesso ao arquivo"});
        EXPECT_EQ(Le(lista), antes);
    }
    // Writing is allowed again so that the next save fails for lack of room and not for lack of
    // permission.
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A disk that fills up during the write.
    {
        LimiteDeArquivo limite(40);
        j.dialogos.clear();
        Salva(lista);
    }
    EXPECT_EQ(j.dialogos.messages(), QStringList{falha + ": o arquivo é grande demais para o disco"});
    EXPECT_EQ(Le(lista), antes);
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden), QStringList{"job.txt"}) << "no piece left beside it";
    // A failed save remembers no folder; after the successful one below, the folder of the list is
    // returned.
    EXPECT_EQ(sorvanela::IniSalvaArquivo("<ausente>", false), "<ausente>");

    // The same save with room enough replaces the file.
    j.dialogos.clear();
    Salva(lista);
    EXPECT_TRUE(j.dialogos.messages().isEmpty());
    // No destination was added, so both edits are empty and the file starts with two bare line
    // ends.
    EXPECT_TRUE(Le(lista).startsWith("\r\n\r\n001"));
    EXPECT_EQ(sorvanela::IniSalvaArquivo("<ausente>", false), QDir::toNativeSeparators(pasta));
}

// The sort has to be stable. "b" comes before "B" in the file and stays before it, while "C" comes
// before "c" and stays so; a sort that gave equal names a fixed order of case would fail on one of
// the pairs. The origin already on the window is gone, as opening replaces the list.
TEST_F(GatherListFile, OpenedOriginsAreSortedLetterCaseIgnoredEachAfterItsEqualsInTheFilesOrder) {
    Preenche({D("antes.txt")}, {});
    QByteArray linhas = "\r\n\r\n";
    for (const char* nome : {"b", "B", "a", "C", "c", "A"}) linhas += "001" + D(nome).toUtf8() + "\r\n";
    Cria(D("lista.txt"), linhas);
    Abre(D("lista.txt"));
    EXPECT_EQ(Itens(w().CheckListBox1), (QStringList{D("a"), D("A"), D("b"), D("B"), D("C"), D("c")}));
}

// A list of this many origins is checked under the waiting window.
constexpr int kOrigensLongas = 6000;

TEST_F(GatherListFile, ACancelOrACloseAskedForWhileALongListIsCheckedLeavesTheListsAsTheyWere) {
    // The window as an earlier list left it.
    Cria(D("o/a.txt"));
    const QString curta = D("curta.txt");
    Cria(curta, ("/trabalho/\r\n/sep/\r\n001" + D("o/a.txt") + "\r\n001" + D("o/falta.txt") + "\r\n002" + D("d") +
                 "/\r\n").toUtf8());
    QDir().mkpath(D("d"));
    Abre(curta);
    // A grayed mark and a current line are things no list file holds. Finding both again after the
    // stopped opening shows that the lists were not just read anew.
    w().CheckListBox1->item(1)->setCheckState(Qt::PartiallyChecked);
    w().CheckListBox1->setCurrentRow(1);
    const QStringList origens = Itens(w().CheckListBox1);
    const QStringList destinos = Itens(w().CheckListBox2);
    const QString marcas = Marcas(w().CheckListBox1);
    ASSERT_EQ(Itens(w().ListBox3), QStringList{D("o/falta.txt")});
    ASSERT_TRUE(w().OrigemDesativada(1));

    QByteArray linhas = "/longa/\r\n/sep-longa/\r\n";
    // None of these files exists, so when the check runs to its end all 6000 are also entered as
    // missing in ListBox3.
    for (int i = 0; i < kOrigensLongas; ++i) linhas += "001" + D("longa/f" + QString::number(i)).toUtf8() + "\r\n";
    linhas += "002" + D("outro").toUtf8() + "/\r\n";
    const QString longa = D("longa.txt");
    Cria(longa, linhas);

    enum class Acao { Nenhuma, Cancela, Sigterm };
    // The run left alone comes last because it does replace the lists. Before it, both stopped
    // runs must find the window exactly as the short list left it.
    for (const Acao acao : {Acao::Cancela, Acao::Sigterm, Acao::Nenhuma}) {
        const char* porque = acao == Acao::Cancela ? "Cancela" : acao == Acao::Sigterm ? "SIGTERM" : "nothing";
        j.dialogos.clear();
        // Set to zero so that a stopped opening can be seen to count no change.
        w().ListasAlteradas = 0;
        QStringList log;
        // The sink captures the log of this round, so the earlier one is put back before the round
        // ends.
        const ui::CloseLogSink anterior = ui::SetCloseLogSink([&log](const QString& l) { log << l; });
        bool oferecida = false, principalFechada = false;
        // Between two steps of the check the window is heard: "Cancela" is
        // pressed, or the close asked for, as soon as it is offered.
        QTimer vigia;
        // With an interval of zero the timer fires each time events are handled. Abre does not
        // return until the check is over, so this runs only if the check itself lets events
        // through.
        vigia.setInterval(0);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* aguarde = w().findChild<TFrAguarde*>();
            // The window may exist before it is shown, and its button may appear later still;
            // nothing is pressed until a user could press it.
            if (!aguarde || !aguarde->isVisible() || !aguarde->ButtonCancela->isVisible()) return;
            // Stopped before acting, so that the cancel or the signal is given only once.
            vigia.stop();
            oferecida = true;
            if (acao == Acao::Cancela) aguarde->ButtonCancela->click();
            // The closing of the main window is replaced by a flag, so the test's window lives on
            // to be examined.
            if (acao == Acao::Sigterm) EncerraPorSinal(SIGTERM, [&] { principalFechada = true; });
        });
        vigia.start();
        Abre(longa);
        vigia.stop();
        // Read before it is cleared. The request is shared by the whole program, and left standing
        // it would make the next round start as if the program were closing.
        const bool fechando = ui::CloseRequested();
        ui::ClearCloseRequest();
        ui::SetCloseLogSink(anterior);

        EXPECT_TRUE(oferecida) << porque;
        auto* aguarde = w().findChild<TFrAguarde*>();
        ASSERT_TRUE(aguarde) << porque;
        // The waiting window is kept and hidden at the end of each round, so the next one finds it
        // again; hence the timer asks for visibility and not only for existence.
        EXPECT_FALSE(aguarde->isVisible()) << porque;
        if (acao == Acao::Nenhuma) {
            EXPECT_TRUE(j.dialogos.messages().isEmpty()) << porque;
            EXPECT_EQ(w().CheckListBox1->count(), kOrigensLongas);
            EXPECT_EQ(w().ListBox3->count(), kOrigensLongas);
            EXPECT_EQ(w().Edit1->text(), "/longa/");
            EXPECT_EQ(w().Label3->text(), longa);
            EXPECT_EQ(w().ListasAlteradas, 1);
            continue;
        }
        const QString aviso =
            "arquivo " + longa + " não foi aberto, as listas ficam como estão: a conferência das origens foi cancelada";
        if (acao == Acao::Cancela) {
            EXPECT_EQ(j.dialogos.messages(), QStringList{aviso});
        } else {
            // Nothing shown: the message goes to the close log.
            EXPECT_TRUE(fechando);
            EXPECT_TRUE(principalFechada);
            EXPECT_TRUE(j.dialogos.messages().isEmpty());
            // The refusal is logged exactly once, in the words the message box would have shown.
            EXPECT_EQ(log.filter(aviso).size(), 1) << log.join("\n").toStdString();
        }
        EXPECT_EQ(Itens(w().CheckListBox1), origens) << porque;
        EXPECT_EQ(Marcas(w().CheckListBox1), marcas) << porque;
        EXPECT_FALSE(w().OrigemDesativada(0)) << porque;
        EXPECT_TRUE(w().OrigemDesativada(1)) << porque;
        EXPECT_EQ(w().CheckListBox1->currentRow(), 1) << porque;
        EXPECT_EQ(Itens(w().CheckListBox2), destinos) << porque;
        EXPECT_EQ(Marcas(w().CheckListBox2), "v") << porque;
        EXPECT_EQ(Itens(w().ListBox3), QStringList{D("o/falta.txt")}) << porque;
        EXPECT_EQ(w().Edit1->text(), "/trabalho/") << porque;
        EXPECT_EQ(w().Edit2->text(), "/sep/") << porque;
        EXPECT_EQ(w().Label3->text(), curta) << porque;
        EXPECT_EQ(w().ListasAlteradas, 0) << porque;
    }
}

// Times are compared in steps of two seconds, each rounded down: an origin at 10:00:01 reads
// 10:00:00 and equals a copy at 10:00:00. One destination without a copy, or with an older one, is
// enough for a mark, whichever place it has in the list. Newer copies never cause one, and with no
// destinations there is nothing to bring up to date.
TEST_F(GatherListFile, OpeningMarksAnOriginWhenAnyDestinationLacksItOrHoldsAnOlderCopy) {
    const QDateTime dez(QDate(2024, 3, 15), QTime(10, 0, 0));
    // Copies at the destinations: absent, or written at that time.
    struct Copia {
        bool existe;
        QDateTime hora;
    };
    const Copia falta{false, {}};
    const Copia igual{true, dez};
    const Copia antiga{true, dez.addSecs(-2)};
    const Copia mesmoPasso{true, dez.addSecs(-1)};  // 09:59:59 reads 09:59:58; origin at 10:00:01 reads 10:00:00
    const Copia nova{true, dez.addDays(1)};
    struct Caso {
        const char* porque;
        QDateTime origem;
        QList<Copia> copias;  // one per destination, in list order
        char marca;
    } casos[] = {
        {"missing at the first, equal at the last", dez, {falta, igual}, 'v'},
        {"equal at both", dez, {igual, igual}, '-'},
        {"newer than the copy at the last only", dez, {igual, antiga}, 'v'},
        {"newer than the copy at the first only", dez, {antiga, igual}, 'v'},
        {"no destinations", dez, {}, '-'},
        {"newer copies everywhere", dez, {nova, nova}, '-'},
        {"one second apart falls in one step", dez.addSecs(1), {igual}, '-'},
        {"two seconds apart do not", dez, {antiga}, 'v'},
        {"a copy one second older in the step before", dez.addSecs(1), {mesmoPasso}, 'v'},
    };
    int n = 0;
    for (const Caso& c : casos) {
        // Each case has folders of its own, so a copy made for one cannot serve as the copy of
        // another.
        const QString caso = "caso" + QString::number(n++);
        const QString origem = D(caso + "/origem/f.txt");
        Cria(origem, "x", c.origem);
        QByteArray linhas = "\r\n\r\n001" + origem.toUtf8() + "\r\n";
        for (int i = 0; i < c.copias.size(); ++i) {
            const QString destino = D(caso + "/d" + QString::number(i)) + "/";
            QDir().mkpath(destino);
            if (c.copias[i].existe) Cria(destino + "f.txt", "x", c.copias[i].hora);
            linhas += "002" + destino.toUtf8() + "\r\n";
        }
        const QString lista = D(caso + ".txt");
        Cria(lista, linhas);
        Abre(lista);
        EXPECT_EQ(Marcas(w().CheckListBox1), QString(QLatin1Char(c.marca))) << c.porque;
        // Destinations are ticked on opening whatever state their copies are in. Without
        // destinations the expected text is empty, as no "v" is repeated.
        EXPECT_EQ(Marcas(w().CheckListBox2), QString(c.copias.size(), QLatin1Char('v'))) << c.porque;
    }
}

}  // namespace

namespace {

// The names c, A and b are chosen so that the file's order, the alphabetical order and an order
// with capitals kept apart can be told from one another in part: only the first two are accepted
// here. The setting belongs to the window and not to the file, so it outlasts the opening, and the
// same list then comes out as A, b, c.
TEST_F(GatherListFile, OpenedDestinationsFollowTheOrderTheWindowKeepsThem) {
    QByteArray linhas = "\r\n\r\n";
    for (const char* nome : {"c", "A", "b"}) {
        QDir().mkpath(D(nome));
        linhas += "002" + D(nome).toUtf8() + "/\r\n";
    }
    Cria(D("lista.txt"), linhas);
    // As the file lists them; then, once "Classifica A-Z" is on, in the
    // alphabetical order, letter case ignored.
    Abre(D("lista.txt"));
    EXPECT_EQ(Itens(w().CheckListBox2), (QStringList{D("c") + "/", D("A") + "/", D("b") + "/"}));
    w().BitBtn7Click();
    ASSERT_TRUE(w().DestinosOrdenados());
    Abre(D("lista.txt"));
    EXPECT_EQ(Itens(w().CheckListBox2), (QStringList{D("A") + "/", D("b") + "/", D("c") + "/"}));
    EXPECT_EQ(Marcas(w().CheckListBox2), "vvv");
}

TEST_F(GatherListFile, AMissingOriginStaysDisabledAndTheUsersLineStaysWhenOriginsAreAdded) {
    Cria(D("o/b.txt"));
    Cria(D("lista.txt"), ("\r\n\r\n001" + D("o/b.txt") + "\r\n001" + D("o/falta.txt") + "\r\n").toUtf8());
    Abre(D("lista.txt"));
    ASSERT_TRUE(w().OrigemDesativada(1));
    // The missing origin is made the current line, so that the lines inserted before it must carry
    // the selection from row 1 to row 2.
    w().CheckListBox1->setCurrentRow(1);
    const QColor cinza = w().CheckListBox1->item(1)->foreground().color();
    // By a chosen file and by a folder's files, each time before the
    // missing one and after it.
    Cria(D("o/a.txt"));
    Cria(D("o/g.txt"));
    j.dialogos.answerOpenFiles({D("o/a.txt"), D("o/g.txt")});
    w().BtAdicionarClick();
    Cria(D("p/0.txt"));
    Cria(D("p/z.txt"));
    // One file is chosen, but Button1 adds everything in its folder, so z.txt comes in as well.
    j.dialogos.answerOpenFiles({D("p/0.txt")});
    w().Button1Click();
    const QStringList esperados{D("o/a.txt"), D("o/b.txt"), D("o/falta.txt"), D("o/g.txt"), D("p/0.txt"), D("p/z.txt")};
    ASSERT_EQ(Itens(w().CheckListBox1), esperados);
    // Being disabled belongs to the line and not to its row number: falta.txt moves from 1 to 2
    // when a.txt is sorted in above it, and neither its old row nor a new line may inherit the
    // state.
    for (int i = 0; i < esperados.size(); ++i) EXPECT_EQ(w().OrigemDesativada(i), i == 2) << i;
    const QListWidgetItem* falta = w().CheckListBox1->item(2);
    EXPECT_FALSE(falta->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(falta->foreground().color(), cinza);
    EXPECT_EQ(w().CheckListBox1->currentRow(), 2);
    // Only the two files brought in last, from the folder p, end up ticked.
    EXPECT_EQ(Marcas(w().CheckListBox1), "----vv");
}

}  // namespace
