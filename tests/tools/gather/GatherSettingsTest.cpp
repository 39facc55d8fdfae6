// The settings file: where it lies, its five accessors, and which start
// folder each operation reads and which key it writes once it succeeded.

#include "GatherFixture.h"
#include "ini/IniFile.h"
#include "tools/gather/Geralsorvanela.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace gathertest;
using Kind = ui::ScriptedDialogs::Kind;

// Nothing is clicked here: the test reads the state that building a Janela leaves behind, so it
// fixes the defaults that the other tests start from.
TEST(GatherSettings, TheFileIsTheProgramPathWithCfgAndTheWindowOpensMaximisedOnTheDestinations) {
    Janela j;
    // The test program's file has no extension: ".cfg" follows its whole name.
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Guards the expectation below, which appends ".cfg" to the whole name. With a dot in the
    // name, appending and replacing the extension would differ: "x.bin" gives "x.bin.cfg" one way
    // and "x.cfg" the other.
    ASSERT_FALSE(programa.contains('.'));
    EXPECT_EQ(sorvanela::ArquivoIni->FileName(), Em(j.programa.path(), programa + ".cfg"));
    EXPECT_FALSE(QFileInfo::exists(sorvanela::ArquivoIni->FileName())) << "nothing is written at start";

    sorvanela::TFrInicial& w = *j.w;
    EXPECT_EQ(w.windowTitle(), "Copiar Arquivos de Diversos Locais para um so diretório");
    // The window state is a set of flags, so one bit is tested and others may be set beside it.
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet2);
    // isHidden() is true for a child only when it was hidden itself. isVisible() would also be
    // false for every child of a window not yet shown, and would prove nothing.
    EXPECT_TRUE(w.LbProgress->isHidden());
    EXPECT_TRUE(w.ProgressBar1->isHidden());
    EXPECT_EQ(w.Label3->text(), "..");
    EXPECT_EQ(w.ListasAlteradas, 1);
    for (QPushButton* b : {w.BtCopiar, w.BtMover, w.BtVoltar, w.BtExcluirDestino, w.Button3, w.BitBtn1, w.BitBtn2, w.BtAbrir})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

// One signature serves both directions: with false the text is the default for a read, with true
// it is the value to store. The table pairs each accessor with the section and key it must use.
TEST(GatherSettings, EachAccessorKeepsItsOwnKeyAndAWriteReturnsNothing) {
    Janela j;
    using Acessor = QString (*)(const QString&, bool);
    struct Caso {
        Acessor f;
        const char* secao;
        const char* chave;
        const char* valor;
    } casos[] = {
        {sorvanela::IniAbrirArquivo, "DIRETORIOS", "ABRIR_ARQUIVO", "/listas/abertas"},
        {sorvanela::IniSalvaArquivo, "DIRETORIOS", "SALVA_ARQUIVO", "/listas/salvas"},
        {sorvanela::IniAdicionaArquivoOrigem, "DIRETORIOS", "ADICIONA_ARQUIVO_ORIGEM", "/origem/antiga"},
        {sorvanela::IniNovoAdicionaArquivoOrigem, "NOVO_DIRETORIOS", "ADICIONA_ARQUIVO_ORIGEM", "/origem/nova"},
        {sorvanela::IniNovoAdicionaArquivoDestino, "NOVO_DIRETORIOS", "ADICIONA_ARQUIVO_DESTINO", "/destino/"},
    };
    // Runs before any write, so each accessor has to hand back the default it was given.
    for (const Caso& c : casos) EXPECT_EQ(c.f("padrão", false), "padrão") << c.chave;
    // All five values are written before any is read back. Two accessors sharing a key would
    // overwrite each other, and the loop below would find the later value under both.
    for (const Caso& c : casos) EXPECT_EQ(c.f(c.valor, true), "") << c.chave;
    // A reader separate from ArquivoIni, made after the writes, so the values are looked up by
    // file name and not through the object that stored them.
    const ini::IniFile arquivo(sorvanela::ArquivoIni->FileName());
    for (const Caso& c : casos) {
        // The same key name in two sections holds two values.
        EXPECT_EQ(arquivo.ReadString(c.secao, c.chave, ""), c.valor) << c.secao << " " << c.chave;
        EXPECT_EQ(c.f("qualquer", false), c.valor) << c.chave;
    }
}

// Makes a new IniFile at each call, so it sees what the last operation wrote. The default is a
// text that is no folder, which tells a missing key from a stored one.
QString Chave(const char* secao, const char* chave) {
    return ini::IniFile(sorvanela::ArquivoIni->FileName()).ReadString(secao, chave, "<ausente>");
}

TEST(GatherSettings, AFirstRunStartsInTheProgramFolderAndWritesEachKeyOnlyAfterItsOperationSucceeded) {
    Janela j;
    sorvanela::TFrInicial& w = *j.w;
    const QString programa = QDir::toNativeSeparators(j.programa.path());
    const QString dados = QDir::toNativeSeparators(j.dados.path());
    Cria(j.dados.file("a.txt"));
    Cria(j.dados.file("prog.exe"));

    // "A&dicionar": cancelled first, then two files chosen.
    j.dialogos.answerOpenFiles({});
    w.BtAdicionarClick();
    EXPECT_EQ(Chave("NOVO_DIRETORIOS", "ADICIONA_ARQUIVO_ORIGEM"), "<ausente>");
    j.dialogos.answerOpenFiles({Em(dados, "a.txt"), Em(dados, "prog.exe")});
    w.BtAdicionarClick();
    // Stored without a separator at its end, unlike the folder of "Adicionar Pasta" below; the two
    // forms are compared exactly.
    EXPECT_EQ(Chave("NOVO_DIRETORIOS", "ADICIONA_ARQUIVO_ORIGEM"), dados);

    // "Adicionar Pasta".
    j.dialogos.answerOpenFiles({Em(dados, "a.txt")});
    w.Button1Click();
    EXPECT_EQ(Chave("DIRETORIOS", "DIR_ADCPASTA"), dados + QDir::separator());

    // "&Salvar", then "&Abrir" of the file saved.
    const QString lista = Em(dados, "job.txt");
    j.dialogos.answerSaveFile(lista);
    w.BtSalvarClick();
    EXPECT_EQ(Chave("DIRETORIOS", "SALVA_ARQUIVO"), dados);
    j.dialogos.answerOpenFiles({lista});
    w.BtAbrirClick();
    EXPECT_EQ(Chave("DIRETORIOS", "ABRIR_ARQUIVO"), dados);

    const QList<ui::ScriptedDialogs::Shown>& mostrados = j.dialogos.shown();
    // Two choosers for "A&dicionar", one for the folder, one save and one open. All five must
    // start in the program folder: the cancelled one left no key, and a folder stored by one
    // operation must not become the start of another.
    ASSERT_EQ(mostrados.size(), 5);
    for (const auto& m : mostrados) {
        ASSERT_TRUE(m.kind == Kind::OpenFiles || m.kind == Kind::SaveFile);
        EXPECT_EQ(m.folder, programa) << m.answer.toStdString();
    }

    // The "<---" beside the origin edit: the picker opens in the program
    // folder; a cancel writes nothing, a file picked writes the picker's folder.
    j.RespondeCancela();
    w.Button9Click();
    EXPECT_EQ(j.pastaAoAbrir, programa);
    // The same key name already holds a folder in NOVO_DIRETORIOS by now, so this also shows that
    // the picker's key is kept apart in DIRETORIOS.
    EXPECT_EQ(Chave("DIRETORIOS", "ADICIONA_ARQUIVO_ORIGEM"), "<ausente>");
    j.Responde([&](sorvanela::TFrDlgDiretorioAqui& p) {
        p.MostraPasta(j.dados.path());
        // A name not in the list would give -1, which leaves no current row to double-click.
        p.FileListBox1->setCurrentRow(Itens(p.FileListBox1).indexOf("prog.exe"));
        p.FileListBox1DblClick();
    });
    w.Button9Click();
    EXPECT_EQ(w.Edit3->text(), Em(dados, "prog.exe"));
    EXPECT_EQ(Chave("DIRETORIOS", "ADICIONA_ARQUIVO_ORIGEM"), dados);

    // "Adicionar Diretorio" has no start folder: the picker stays where it was.
    j.picker->MostraPasta(j.dados.path());
    j.RespondeCancela();
    w.Button8Click();
    EXPECT_EQ(j.pastaAoAbrir, dados);
    EXPECT_EQ(Chave("NOVO_DIRETORIOS", "ADICIONA_ARQUIVO_DESTINO"), "<ausente>");
    j.RespondeOk(j.dados.path());
    w.Button8Click();
    EXPECT_EQ(Chave("NOVO_DIRETORIOS", "ADICIONA_ARQUIVO_DESTINO"), dados + QDir::separator());
    EXPECT_TRUE(j.dialogos.messages().isEmpty()) << j.dialogos.messages().join(" / ").toStdString();
}

}  // namespace

namespace {

// The window must exist before the path is blocked, since the path is taken from ArquivoIni, and
// the path must be blocked before the click that writes the key.
TEST(GatherSettings, ASettingsWriteTheSystemRefusesStopsItsOperationInTheErrorBoxAndTheWindowGoesOn) {
    gathertest::Janela j;
    // A folder where the settings file should be: no user can write it.
    QDir().mkpath(sorvanela::ArquivoIni->FileName());
    const QString a = gathertest::Em(j.dados.path(), "a.txt");
    j.dialogos.answerOpenFiles({a});
    // Clicks the button itself instead of calling its handler, so the refused write travels the
    // route of a user's click.
    j.w->BtAdicionar->click();
    // The file chooser first, then the error box.
    ASSERT_EQ(j.dialogos.shown().size(), 2);
    const ui::ScriptedDialogs::Shown& erro = j.dialogos.shown().last();
    EXPECT_EQ(erro.kind, ui::ScriptedDialogs::Kind::Message);
    EXPECT_EQ(erro.title, "Erro");
    EXPECT_TRUE(erro.text.contains(sorvanela::ArquivoIni->FileName())) << erro.text.toStdString();
    EXPECT_EQ(j.w->CheckListBox1->count(), 0) << "the files are added only after the key was written";
    // The next operation runs as usual.
    gathertest::Cria(a);
    // The settings path is still a folder here: adding the origin typed in Edit3 must work all the
    // same.
    j.w->Edit3->setText(a);
    j.w->BitBtn12->click();
    EXPECT_EQ(gathertest::Itens(j.w->CheckListBox1), QStringList{a});
}

}  // namespace
