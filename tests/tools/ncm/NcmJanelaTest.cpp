// The NCM tool's main window offscreen, and the program started as a user
// starts it: the buttons in their groups, the first show that builds the
// database after the window is up, a failing build or open shown while the
// window stays, and Esc.

#include "NcmFixture.h"
#include "ScriptedProgram.h"
#include "TravaDeOutroPrograma.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "fb/Catalog.h"
#include "tools/ncm/Consultasdiversas.h"
#include "tools/ncm/Inicialzelmonte.h"
#include "ui/CloseRequest.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <vector>

#include <functional>

namespace {

using ncmteste::NcmFixture;
using zelmonte::TFrInicialZelmonte;

class NcmJanela : public NcmFixture {
protected:
    void SetUp() override { m = NovoModulo(); }
    QStringList Botoes(QWidget* onde) const {
        QStringList r;
        for (auto* b : onde->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            r << b->text() + (b->isEnabled() ? "" : " (desativado)");
        return r;
    }
    // The enabled state of the buttons whose windows use the database.
    static std::vector<bool> BotoesDoBanco(const TFrInicialZelmonte& j) {
        std::vector<bool> r;
        for (QPushButton* b : {j.BitBtn1, j.BitBtn2, j.BitBtn4, j.BitBtn3, j.BitBtn11, j.Button2, j.BitBtn5, j.BitBtn6,
                               j.BitBtn8, j.Button1})
            r.push_back(b->isEnabled());
        return r;
    }
    std::unique_ptr<zelmonte::Tdmdb> m;
};

const std::vector<bool> kTodos(10, true), kNenhum(10, false);

TEST_F(NcmJanela, TheButtonsStandInTheirGroupsAndOnlyTheBuiltOnesAreEnabled) {
    TFrInicialZelmonte janela;
    EXPECT_EQ(janela.LabelTitulo->text(), "CONSULTAS NCM / ANTECIPAÇÕES ICMS OSTRENA");
    EXPECT_EQ(janela.LabelSombra->pos() - janela.LabelTitulo->pos(), QPoint(1, 1));
    EXPECT_TRUE(janela.LabelTitulo->font().bold());
    EXPECT_EQ(janela.LabelTitulo->font().pixelSize(), 24);
    EXPECT_EQ(janela.Panel1->height(), 57);
    EXPECT_FALSE(janela.PageControl1->TabsVisible());
    EXPECT_EQ(janela.GroupBox1->title(), " NCM ");
    EXPECT_EQ(Botoes(janela.GroupBox1),
              (QStringList{"Consulta tabela", "Consulta codigo", "Edita Tabelas Ncm",
                           "Ajusta Banco de Dados", "Consulta NCM estruturado",
                           "Abre Tabela NCM Unificado"}));
    EXPECT_EQ(janela.GroupBox2->title(), " CALCULA ANTECIPAÇÃO ");
    EXPECT_EQ(Botoes(janela.GroupBox2),
              (QStringList{"Cadastro de Produtos Ant Total", "Cadastro de UF's",
                           "Calcula Antecipações", "outros (desativado)"}));
    EXPECT_EQ(Botoes(janela.TabSheet1),
              (QStringList{"Calcula Notificações (desativado)", "MONTA SQL", "Encerra&r a Aplicação"}));
    // Below the groups: the notifications left, MONTA SQL right, the end below.
    janela.resize(1024, 700);
    janela.show();
    QApplication::processEvents();
    EXPECT_LT(janela.BitBtn10->x(), janela.Button1->x());
    EXPECT_GT(janela.BitBtn10->y(), janela.GroupBox1->geometry().bottom());
    EXPECT_GT(janela.BitBtn9->y(), janela.Button1->y());
}

TEST_F(NcmJanela, TheFirstShowBuildsTheDatabaseAndEscEndsTheWindow) {
    TFrInicialZelmonte janela;
    janela.resize(1024, 700);
    janela.show();
    QApplication::processEvents();
    EXPECT_EQ(janela.windowTitle(), Rotinasgerais::TextoVersao());
    EXPECT_EQ(dialogos.messages(), QStringList{"banco de dados " + QDir::toNativeSeparators(ArquivoBanco()) + " criado"});
    EXPECT_TRUE(m->db.Connected());
    EXPECT_EQ(fb::catalog::TableNames(m->db).size(), 19);
    const QString foto = QDir(testsupport::pagesForReview()).filePath("zelmonte_janela_principal.png");
    EXPECT_TRUE(janela.grab().save(foto)) << foto.toStdString();

    // A second show of the same window opens nothing again.
    janela.hide();
    dialogos.clear();
    janela.show();
    QApplication::processEvents();
    EXPECT_TRUE(dialogos.messages().isEmpty());

    // Esc on any control of the window closes it.
    QTest::keyClick(janela.Button1, Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(NcmJanela, TheWindowIsUpBeforeTheBuildAndItsButtonsWaitForTheDatabase) {
    // "Consulta codigo" opens this lookup, which then only counts its shows.
    auto consulta = std::make_unique<zelmonte::TFrConsultasDiversas>();
    zelmonte::FrConsultasDiversas = consulta.get();
    int consultas = 0;
    consulta->MostraModal = [&consultas] {
        ++consultas;
        return 0;
    };
    TFrInicialZelmonte janela;
    janela.show();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(QFileInfo::exists(ArquivoBanco()));
    EXPECT_EQ(BotoesDoBanco(janela), kNenhum);
    EXPECT_TRUE(janela.BitBtn9->isEnabled());
    QTest::mouseClick(janela.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(consultas, 0);

    // What the waiting window says while the build runs.
    QStringList espera;
    QTimer olha;
    QObject::connect(&olha, &QTimer::timeout, [&espera] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<TFrAguarde*>(w); a && a->isVisible() && !espera.contains(a->Memo1->toPlainText()))
                espera << a->Memo1->toPlainText();
    });
    olha.start(0);
    QApplication::processEvents();
    olha.stop();
    const QString arquivo = QDir::toNativeSeparators(ArquivoBanco());
    EXPECT_EQ(espera, QStringList{"criando o banco de dados " + arquivo});
    EXPECT_EQ(dialogos.messages(), QStringList{"banco de dados " + arquivo + " criado"});
    EXPECT_TRUE(m->db.Connected());
    EXPECT_EQ(BotoesDoBanco(janela), kTodos);
    QTest::mouseClick(janela.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(consultas, 1);
    consulta.reset();
}

// A close asked for from outside between the window's show and its
// deferred open (a SIGTERM right after the first window of a first start):
// nothing is built nor opened, and nothing is told. Before, the build ran
// and its waiting window put off the end of the program.
TEST_F(NcmJanela, ACloseAskedForBeforeTheDeferredOpenBuildsNothing) {
    TFrInicialZelmonte janela;
    janela.show();
    ui::RequestClose();
    QApplication::processEvents();
    ui::ClearCloseRequest();
    EXPECT_FALSE(QFileInfo::exists(ArquivoBanco()));
    EXPECT_FALSE(m->db.Connected());
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join(" | ").toStdString();
}

TEST_F(NcmJanela, ABuildThatFailsIsToldInWordsAndTheButtonsStayOff) {
    // Where the build puts its temporary file stands a folder it cannot
    // remove.
    const QString temporario = ArquivoBanco() + ".criando";
    ASSERT_TRUE(QDir().mkpath(temporario + "/ocupado"));
    TFrInicialZelmonte janela;
    janela.show();
    QApplication::processEvents();
    ASSERT_EQ(dialogos.messages().size(), 1);
    const QString texto = dialogos.messages().first();
    EXPECT_TRUE(texto.startsWith("o banco de dados " + QDir::toNativeSeparators(ArquivoBanco()) + " não foi criado:\n"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(temporario)) << texto.toStdString();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(m->db.Connected());
    EXPECT_FALSE(QFileInfo::exists(ArquivoBanco()));
    EXPECT_EQ(BotoesDoBanco(janela), kNenhum);
}

TEST_F(NcmJanela, AnOpenThatFailsIsShownAndTheWindowStaysOpen) {
    QDir().mkpath(QDir(programa.path()).filePath("dados"));
    {
        QFile f(ArquivoBanco());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    TFrInicialZelmonte janela;
    janela.show();
    QApplication::processEvents();
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().contains(QDir::toNativeSeparators(ArquivoBanco())))
        << dialogos.messages().first().toStdString();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(m->db.Connected());
    EXPECT_EQ(QFileInfo(ArquivoBanco()).size(), 4096);
    EXPECT_EQ(BotoesDoBanco(janela), kNenhum);
}

TEST(NcmPrograma, StartsOnAnEmptyFolderBuildsItsDatabaseAndEndsWhenAsked) {
    testsupport::TempFolder programa;
    const QString marca = programa.file("mostrado");
    const QString roteiro = programa.file("roteiro.txt");
    {
        QFile f(roteiro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("espera FrInicialZelmonte/Button1\nmarca " + marca + "\n").toUtf8());
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("BREVANTON_PASTA_APLICACAO", programa.path());
    env.insert("BREVANTON_ROTEIRO", roteiro);
    p.setProcessEnvironment(env);
    p.start(testsupport::binPath("Zelmonte"), {});
    ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    for (int i = 0; i < 300 && !QFile::exists(marca) && p.state() == QProcess::Running; ++i) QThread::msleep(100);
    ASSERT_TRUE(QFile::exists(marca)) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(QDir(programa.path()).filePath("dados/NCM.GDB")));
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    const QString saida = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(saida.contains("banco de dados " + QDir::toNativeSeparators(programa.path() + "/dados/NCM.GDB") + " criado"))
        << saida.toStdString();
}

}  // namespace

namespace {

// The program started as a user starts it on a folder whose database cannot
// be opened or made: its first show tells why in the program's box, naming
// the file, and the program stays until it is ended.
TEST(NcmPrograma, AStartWhoseDatabaseFailsIsToldInTheProgramsBoxAndTheProgramStays) {
    const struct {
        const char* caso;
        std::function<void(const QString& pasta)> prepara;
        const char* dizendo;
    } casos[] = {
        {"a database file that is not one",
         [](const QString& pasta) {
             QDir().mkpath(pasta + "/dados");
             QFile f(pasta + "/dados/NCM.GDB");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(4096, 'x'));
         },
         "NCM.GDB"},
        {"a data folder that is a file",
         [](const QString& pasta) {
             QFile f(pasta + "/dados");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         " não é uma pasta, e sim um arquivo, e a trava "},
        // The box says why, so that the user knows what to remove.
        {"a folder where the creation lock belongs",
         [](const QString& pasta) { ASSERT_TRUE(QDir().mkpath(pasta + "/dados/NCM.GDB.trava")); },
         "NCM.GDB: no lugar do arquivo de trava "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        testsupport::TempFolder programa;
        c.prepara(programa.path());
        const QString marca = programa.file("mostrado");
        // The database is opened after the window is up, and the buttons
        // that need it stay off when it fails: the script waits for the one
        // that ends the program, then the box is waited for.
        testsupport::ScriptedProgram p("Zelmonte", programa.path(), "espera FrInicialZelmonte/BitBtn9\nmarca " + marca + "\n");
        ASSERT_TRUE(p.WaitForFile(marca, 30000)) << p.Output().toStdString();
        p.WaitForOutput("roteiro: caixa:", 30000);
        const QString saida = p.Output();
        EXPECT_TRUE(saida.contains(QString::fromUtf8(c.dizendo))) << saida.toStdString();
        EXPECT_TRUE(saida.contains("roteiro: caixa: Zelmonte\n")) << saida.toStdString();
        EXPECT_TRUE(p.Running()) << "the window stays after the failure";
        ASSERT_TRUE(p.Terminate(20000));
        EXPECT_EQ(p.ExitCode(), 0);
        // No database was made, not even half of one.
        EXPECT_TRUE(QDir(programa.path() + "/dados").entryList({"*.criando"}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

// A start killed as it took the creation lock leaves the lock file empty:
// the next start is not held up by it, builds the database and leaves no
// lock behind.
TEST(NcmPrograma, AnEmptyCreationLockLeftByAKilledStartGivesWayToTheBuild) {
    testsupport::TempFolder programa;
    {
        QDir().mkpath(programa.path() + "/dados");
        QFile f(programa.path() + "/dados/NCM.GDB.trava");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString marca = programa.file("mostrado");
    // The database buttons are enabled once the database is open.
    testsupport::ScriptedProgram p("Zelmonte", programa.path(), "espera FrInicialZelmonte/Button1\nmarca " + marca + "\n");
    ASSERT_TRUE(p.WaitForFile(marca, 60000)) << p.Output().toStdString();
    EXPECT_TRUE(QFileInfo(programa.path() + "/dados/NCM.GDB").isFile());
    ASSERT_TRUE(p.Terminate(20000));
    EXPECT_EQ(p.ExitCode(), 0) << p.Output().toStdString();
    EXPECT_EQ(QDir(programa.path() + "/dados").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"NCM.GDB"});
}

TEST(NcmOutroPrograma, DISABLED_SeguraATrava) { testsupport::SeguraTravaComoOutroPrograma(); }

// A first start beside another live program that holds the creation lock
// (it builds the same database and hangs, say): the waiting window offers
// "Cancela", and the program's box then names the holder while the window
// stays; a SIGTERM in the middle of the wait ends the program through its
// normal close, and so does the user's "Encerrar a Aplicação". Before, the
// start waited for as long as the holder lived, with no "Cancela", deaf to
// the signal, and a close of the window left the program hanging.
TEST(NcmPrograma, AStartBesideALockHeldByALiveProgramEndsOnCancelaOnSigtermAndOnTheUsersClose) {
    enum Fim { Sinal, Cancela, Encerrar };
    const struct {
        const char* caso;
        Fim fim;
        const char* roteiro;
    } casos[] = {
        {"SIGTERM", Sinal, "espera FrAguarde/Memo1\nmarca %1\n"},
        {"Cancela", Cancela, "clica FrAguarde/ButtonCancela\nmarca %1\n"},
        {"Encerrar a Aplicação", Encerrar, "espera FrAguarde/Memo1\nmarca %1\nclica FrInicialZelmonte/BitBtn9\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        testsupport::TempFolder programa;
        const QString arquivo = programa.path() + "/dados/NCM.GDB";
        ASSERT_TRUE(QDir().mkpath(programa.path() + "/dados"));
        testsupport::TravaDeOutroPrograma outro(arquivo + ".trava", "NcmOutroPrograma.DISABLED_SeguraATrava");
        ASSERT_TRUE(outro.Segura()) << outro.Saida().toStdString();
        const QString quem = outro.Quem(QDir::toNativeSeparators(arquivo));
        const QString marca = programa.file("esperando");
        testsupport::ScriptedProgram p("Zelmonte", programa.path(), QString::fromUtf8(c.roteiro).arg(marca));
        ASSERT_TRUE(p.WaitForFile(marca, 30000)) << p.Output().toStdString();
        if (c.fim == Cancela) {
            ASSERT_TRUE(p.WaitForOutput("roteiro: caixa: Zelmonte\n", 30000)) << p.Output().toStdString();
            const QString saida = p.Output();
            EXPECT_TRUE(saida.contains(quem + ", e a espera foi cancelada")) << saida.toStdString();
            EXPECT_TRUE(p.Running()) << "the window stays after the wait was given up";
        }
        // Bounds for a failure, not measures: the end takes about a second.
        if (c.fim == Encerrar) {
            ASSERT_TRUE(p.WaitForEnd(30000)) << "the program did not end: " << p.Output().toStdString();
        } else {
            ASSERT_TRUE(p.Terminate(30000)) << "the program did not end: " << p.Output().toStdString();
            EXPECT_TRUE(p.Output().contains("SIGTERM recebido")) << p.Output().toStdString();
        }
        EXPECT_EQ(p.ExitCode(), 0) << p.Output().toStdString();
        EXPECT_FALSE(QFileInfo::exists(arquivo));
        EXPECT_TRUE(outro.Segura()) << "the holder's lock was left to it";
    }
}

}  // namespace

