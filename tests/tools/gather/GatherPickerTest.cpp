// The folder picker: its start folder, the file picked by a double click,
// the filters, the folder creation, and the folder edits it fills.

#include "GatherFixture.h"
#include "tools/gather/Geralsorvanela.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace gathertest;
using sorvanela::TFrDlgDiretorioAqui;

// Double-clicks the named entry of the file list.
void Escolhe(TFrDlgDiretorioAqui& p, const QString& nome) {
    // indexOf gives -1 for a name not listed, which the assertion catches before the row is used.
    // A fatal assertion leaves only this helper, so the calling test still goes on to its own
    // checks.
    const int linha = Itens(p.FileListBox1).indexOf(nome);
    ASSERT_GE(linha, 0) << nome.toStdString();
    // The handler is called directly, with no real click to select the entry, so the row has to be
    // made current first.
    p.FileListBox1->setCurrentRow(linha);
    p.FileListBox1DblClick();
}

TEST(GatherPicker, EscolheArquivoGivesTheFilePickedLastWhenClosedWithOkAndNothingWhenCancelled) {
    Janela j;
    Cria(j.dados.file("a.exe"));
    Cria(j.dados.file("b.dll"));
    TFrDlgDiretorioAqui& p = *j.picker;
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Sorvanela - escolha da pasta"));
    j.RespondeOk(QString());
    // Closing with OK is not enough: with no file picked the result is empty.
    EXPECT_EQ(p.EscolheArquivo(j.dados.path()), "") << "nothing picked yet";
    EXPECT_EQ(j.pastaAoAbrir, QDir::toNativeSeparators(j.dados.path()));
    j.Responde([](TFrDlgDiretorioAqui& p) { Escolhe(p, "b.dll"); });
    // An empty start folder leaves the picker where the call before had put it, so b.dll is still
    // found in the test's folder.
    EXPECT_EQ(p.EscolheArquivo(QString()), Em(j.dados.path(), "b.dll"));
    j.RespondeOk(QString());
    EXPECT_EQ(p.EscolheArquivo(QString()), Em(j.dados.path(), "b.dll")) << "the earlier pick";
    j.RespondeCancela();
    EXPECT_EQ(p.EscolheArquivo(QString()), "");
    // A cancel empties only the returned value. ArquivoEscolhido keeps the earlier pick, so it
    // can't tell a caller how the picker was closed.
    EXPECT_EQ(p.ArquivoEscolhido, Em(j.dados.path(), "b.dll"));
}

TEST(GatherPicker, TheFileListShowsExecutablesAndLibrariesUntilAFilterIsChosenAndAnyEntryCanBePicked) {
    Janela j;
    // D.EXE is there to show that the extension is matched whatever its case.
    for (const char* n : {"a.exe", "b.dll", "c.txt", "D.EXE"}) Cria(j.dados.file(n));
    QDir().mkpath(j.dados.file("sub"));
    TFrDlgDiretorioAqui& p = *j.picker;
    p.MostraPasta(j.dados.path());
    EXPECT_EQ(Itens(p.FileListBox1), (QStringList{"a.exe", "b.dll", "D.EXE"}));
    p.FilterComboBox1->setCurrentIndex(1);
    // Qt emits activated only when a user chooses an entry, not on setCurrentIndex, so the test
    // emits it itself.
    emit p.FilterComboBox1->activated(1);
    EXPECT_EQ(Itens(p.FileListBox1), (QStringList{"a.exe", "b.dll", "c.txt", "D.EXE", "sub"}));
    p.FilterComboBox1->setCurrentIndex(0);
    emit p.FilterComboBox1->activated(0);
    // Going back to the first filter does not bring back the starting list: b.dll was shown before
    // a filter was chosen and is now left out.
    EXPECT_EQ(Itens(p.FileListBox1), (QStringList{"a.exe", "D.EXE"}));
    // A subfolder is picked as a file is.
    p.FilterComboBox1->setCurrentIndex(1);
    emit p.FilterComboBox1->activated(1);
    j.Responde([](TFrDlgDiretorioAqui& p) { Escolhe(p, "sub"); });
    EXPECT_EQ(p.EscolheArquivo(QString()), Em(j.dados.path(), "sub"));

    QStringList unidades;
    for (int i = 0; i < p.DriveComboBox1->count(); ++i) unidades << p.DriveComboBox1->itemText(i);
    // Only the root is looked for, since the other entries depend on the machine.
    EXPECT_TRUE(unidades.contains("/")) << unidades.join(" ").toStdString();
}

TEST(GatherPicker, CriaPastaListsANewFolderAndRefusesAnExistingOrEmptyName) {
    Janela j;
    TFrDlgDiretorioAqui& p = *j.picker;
    p.MostraPasta(j.dados.path());
    struct Caso {
        const char* nome;
        QString mensagem;
    } casos[] = {
        {"nova", ""},
        {"nova", "Pasta [nova] não pode ser criada"},
        {"", "Digite o nome da pasta"},
        {"falta/dentro", "Pasta [falta/dentro] não pode ser criada"},  // only the last part is made
    };
    // The cases share one folder and depend on their order: the first makes "nova", so the second
    // finds it there and is refused. An empty mensagem means that no message may appear.
    for (const Caso& c : casos) {
        j.dialogos.clear();
        p.EdNovaPasta->setText(c.nome);
        p.BtCriaPasta->click();
        EXPECT_EQ(j.dialogos.messages(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.nome;
    }
    EXPECT_TRUE(Itens(p.DirectoryListBox1).contains("nova"));
    EXPECT_EQ(p.Diretorio(), QDir::toNativeSeparators(j.dados.path())) << "the folder shown stays";
    // The text left is that of the last case, a refused one: the refusal does not clear the name
    // typed.
    EXPECT_EQ(p.EdNovaPasta->text(), "falta/dentro");
}

TEST(GatherPicker, AStartFolderOrAFolderEditNamingAFileIsRefusedWithoutShowingThePicker) {
    Janela j;
    const QString arquivo = Em(j.dados.path(), "lista.txt");
    Cria(arquivo);
    // The file exists, so what is refused is its kind and not a missing path.
    EXPECT_FALSE(j.picker->Execute(arquivo));
    j.w->Edit1->setText(arquivo);
    j.w->BtDirClick();
    EXPECT_EQ(j.w->Edit1->text(), arquivo);
    // The "<---" beside the origin edit starts in its stored folder.
    sorvanela::IniAdicionaArquivoOrigem(arquivo, true);
    j.w->Button9Click();
    // One message for each of the three ways in, in the order they were called: Execute,
    // BtDirClick and Button9Click.
    EXPECT_EQ(j.dialogos.messages(), (QStringList{arquivo + " não é uma pasta", arquivo + " não é uma pasta",
                                                  arquivo + " não é uma pasta"}));
}

TEST(GatherPicker, TheFolderEditsTakeThePickedFolderWithASeparatorAndStartAtTheirOwnFolder) {
    Janela j;
    QDir().mkpath(j.dados.file("um"));
    QDir().mkpath(j.dados.file("dois"));
    struct Caso {
        QLineEdit* edit;
        // A member pointer lets both edits go through the same steps, each with its own button.
        void (sorvanela::TFrInicial::*botao)();
    } casos[] = {{j.w->Edit1, &sorvanela::TFrInicial::BtDirClick}, {j.w->Edit2, &sorvanela::TFrInicial::Button2Click}};
    for (const Caso& c : casos) {
        // This puts the picker away from "um", so that opening there can only come from the edit's
        // text. It also undoes the first round, which ends in "dois".
        j.picker->MostraPasta(j.dados.path());
        c.edit->setText(Em(j.dados.path(), "um"));
        j.RespondeOk(j.dados.file("dois"));
        (j.w.get()->*c.botao)();
        EXPECT_EQ(j.pastaAoAbrir, Em(j.dados.path(), "um"));
        // The answer names "dois" without a separator at its end; the edit gets it with one added.
        EXPECT_EQ(c.edit->text(), Em(j.dados.path(), "dois") + QDir::separator());
        // Empty: the picker opens where the last use ended; a cancel keeps the edit.
        c.edit->clear();
        j.RespondeCancela();
        (j.w.get()->*c.botao)();
        EXPECT_EQ(j.pastaAoAbrir, Em(j.dados.path(), "dois"));
        EXPECT_EQ(c.edit->text(), "");
    }
    EXPECT_TRUE(j.dialogos.messages().isEmpty());
}

}  // namespace
