// The start window offscreen: where the chooser opens, what the settings
// file keeps after a choice or a cancel, the file read into the note, Esc,
// and the program started as a user starts it.

#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "ini/IniFile.h"
#include "tools/xmlview/Geralquindaral.h"
#include "tools/xmlview/TFrExibeXml.h"
#include "tools/xmlview/TFrIniQuindaral.h"
#include "tools/xmlview/Tdmdbxml.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using namespace quindaral;
using Kind = ui::ScriptedDialogs::Kind;

// Drives the start window through Button1Click with scripted file choosers and looks at what each
// click leaves behind. A chosen path has its folder written to the settings file, is read by
// leitor into nota and is then shown by exibe, whose modal run is replaced by a recorder. The
// window reaches its helpers through global pointers, so the fixture sets them before making the
// window and clears them after destroying it. The last test runs the built program as a separate
// process instead.
class Inicio : public ::testing::Test {
protected:
    Inicio() {
        dmarquivos = &arquivos;
        dmdbxml = &leitor;
        // Takes the place of the modal loop, which would wait for a user: it notes the file the
        // display window was given and returns at once.
        exibe.MostraModal = [this] {
            exibidos << exibe.ArquivoXml;
            return int(QDialog::Rejected);
        };
        FrExibeXml = &exibe;
        janela = std::make_unique<TFrIniQuindaral>();
    }
    ~Inicio() override {
        // The window goes first, while the pointers still lead to living objects. Left to the
        // member destructors, it would outlive the clearing below.
        janela.reset();
        FrExibeXml = nullptr;
        dmdbxml = nullptr;
        dmarquivos = nullptr;
    }
    // Opens the settings file anew by its name instead of asking the window. The default text
    // tells a key that was never written from one that is empty.
    QString Ini() const { return ini::IniFile(ArquivoIni->FileName()).ReadString("DIRETORIOS", "ABRE_XML", "<ausente>"); }
    // Walks back from the newest dialog, so other kinds shown after the chooser do not hide it.
    // The index is signed: with no dialogs it starts at -1 and the loop is skipped.
    QString PastaDoUltimoSeletor() const {
        for (qsizetype i = dialogos.shown().size() - 1; i >= 0; --i)
            if (dialogos.shown().at(i).kind == Kind::OpenFile) return dialogos.shown().at(i).folder;
        return "<nenhum>";
    }
    // Declared first, so the program's folder exists before the window is made and outlasts it.
    testsupport::ProgramFolder programa;
    testsupport::TempFolder dados;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    Tdmarquivos arquivos;
    TNfeMem nota;
    Tdmdbxml leitor{nota};
    TFrExibeXml exibe;
    QStringList exibidos;
    std::unique_ptr<TFrIniQuindaral> janela;
};

TEST_F(Inicio, TheWindowShowsItsTitleAndButtonsAndBindsTheSettingsFileBesideTheProgram) {
    // Making the window is enough to bind the file: it has not been shown yet.
    EXPECT_EQ(ArquivoIni->FileName(), Rotinasgerais::CaminhoExecutavelSemExtensao() + ".cfg");
    EXPECT_TRUE(ArquivoIni->FileName().startsWith(QDir::toNativeSeparators(programa.path())));
    EXPECT_EQ(janela->Label1->text(), "Quindaral");
    EXPECT_EQ(janela->Label2->text(), "Quindaral");
    EXPECT_EQ(janela->Label2->pos() - janela->Label1->pos(), QPoint(8, 8));
    EXPECT_EQ(janela->Button1->text(), "Relatório DANFE Quindar");
    EXPECT_EQ(janela->Button2->text(), "Relatório DANFE Osmerio");
    EXPECT_TRUE(janela->Button1->isEnabled());
    EXPECT_TRUE(janela->Button2->isEnabled());

    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    EXPECT_EQ(janela->windowTitle(), Rotinasgerais::TextoVersao());
    // An ordinary key leaves the window open, which shows that the closing below is due to Esc and
    // not to just any key.
    QTest::keyClick(janela.get(), Qt::Key_A);
    EXPECT_TRUE(janela->isVisible());
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_FALSE(QFileInfo::exists(ArquivoIni->FileName())) << "nothing is written at start";
}

TEST_F(Inicio, AFirstRunOpensTheChooserInTheProgramsXmlFolderAndACancelWritesNothing) {
    const QString padrao = QDir::toNativeSeparators(programa.file("arquivos_xmls"));
    // The folder must be absent beforehand, or finding it after the click would not prove that the
    // click made it.
    ASSERT_FALSE(QFileInfo::exists(padrao));
    // An empty name stands for a cancelled chooser.
    dialogos.answerOpenFile(QString());
    janela->Button1Click();
    EXPECT_TRUE(QFileInfo(padrao).isDir());
    EXPECT_EQ(PastaDoUltimoSeletor(), padrao);
    EXPECT_EQ(dialogos.shown().last().filter, "arquivos xmls (*.xml);;todos os arquivos (*.*)");
    EXPECT_FALSE(QFileInfo::exists(ArquivoIni->FileName()));
    EXPECT_FALSE(leitor.XmlAberto());
    EXPECT_TRUE(exibidos.isEmpty());
}

TEST_F(Inicio, AChosenFileIsRememberedByItsFolderAndReadIntoTheNote) {
    const QString pasta = QDir::toNativeSeparators(dados.file("notas"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString nota1 = pasta + QDir::separator() + "a.xml";
    QFile f(nota1);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The xyz element is unknown inside infNFe, so its content, 1, ends up in the list of
    // unforeseen entries checked below.
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe7\" versao=\"4.00\">"
            "<xyz>1</xyz></infNFe></NFe><protNFe/></nfeProc>");
    f.close();
    // Planted before the read: the list must later hold the new entry alone, which shows that
    // loading empties what an earlier note left.
    nota.AdicionaNaoPrevisto("de antes", "x");
    dialogos.answerOpenFile(nota1);
    janela->Button1Click();
    EXPECT_EQ(Ini(), pasta);
    EXPECT_EQ(leitor.NomeArquivo(), nota1);
    EXPECT_EQ(nota.InfNfe.Atributo1, "NFe7");
    // The entry joins the name of the reading step and the element's content. The tag xyz itself
    // does not appear.
    EXPECT_EQ(nota.NaoPrevistos, QStringList{"PegaInfNfe : 1"});
    EXPECT_TRUE(leitor.EhNfeNormal());
    EXPECT_EQ(exibidos, QStringList{nota1}) << "the display window was shown with the file";

    // The next click starts there; a cancel keeps the key as it was.
    dialogos.answerOpenFile(QString());
    janela->Button1Click();
    EXPECT_EQ(PastaDoUltimoSeletor(), pasta);
    EXPECT_EQ(Ini(), pasta);

    // A remembered folder that is gone is made again before the chooser opens.
    ASSERT_TRUE(QDir(pasta).removeRecursively());
    dialogos.answerOpenFile(QString());
    janela->Button1Click();
    EXPECT_TRUE(QFileInfo(pasta).isDir());
    EXPECT_EQ(PastaDoUltimoSeletor(), pasta);
}

TEST_F(Inicio, AFileThatDoesNotLoadHasItsFolderWrittenAndTheErrorRaisedToTheCaller) {
    const QString faltando = QDir::toNativeSeparators(dados.file("sumiu.xml"));
    dialogos.answerOpenFile(faltando);
    EXPECT_THROW(janela->Button1Click(), std::exception);
    // The folder is written before the file is loaded, so it stays remembered although the load
    // throws. The display window is not reached.
    EXPECT_EQ(Ini(), QDir::toNativeSeparators(dados.path()));
    EXPECT_FALSE(leitor.XmlAberto());
    EXPECT_TRUE(exibidos.isEmpty());
}

TEST(XmlViewProgram, StartsRunsUntilEndedBySigtermAndExitsCleanlyWithoutTouchingItsSettingsFile) {
    testsupport::TempFolder programa;
    QProcess p;
    // Starts from the inherited environment so the child keeps its search paths, then adds the
    // offscreen platform and a temporary application folder, where the settings file is looked for
    // below.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("BREVANTON_PASTA_APLICACAO", programa.path());
    p.setProcessEnvironment(env);
    p.start(testsupport::binPath("Quindaral"), {});
    ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    // False is the wanted answer here: after a second and a half the program is still running.
    EXPECT_FALSE(p.waitForFinished(1500)) << "ended by itself: " << p.readAllStandardError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(programa.file("Quindaral.cfg")));
    // SIGTERM closes it as its main window's close does: a normal exit with
    // status 0, not the end by the signal.
    p.terminate();
    // The exit status and code mean something once the process has ended, so a timeout stops the
    // test here. QProcess's destructor then kills the child.
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

}  // namespace
