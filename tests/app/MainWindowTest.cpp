#include "GravacaoQueFalha.h"
#include "TestSupport.h"
#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "app/TFrInicial.h"
#include "audit/TFrAuditoriasIndicacao.h"
#include "common/Geralbrevanton_4.h"
#include "text/Cp1252.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Text of the source (UTF-8) as a QString.
static QString U(const char* s) { return QString::fromUtf8(s); }
// Failures print texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

void Fotografa(QWidget* w, const QString& nome) {
    const QString pasta = QDir::temp().filePath(QStringLiteral("brevanton_telas"));
    QDir().mkpath(pasta);
    ASSERT_TRUE(w->grab().save(pasta + QLatin1Char('/') + nome + QStringLiteral(".png")));
}

QByteArray LeArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void EscreveArquivo(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

}  // namespace

TEST(MainWindow, FirstStartWithoutSettingsShowsTheStartPageMaximisedWithHiddenTabs) {
    testsupport::ProgramFolder folder;
    ui::ScriptedDialogs d;
    ui::DialogsScope scope(d);
    ASSERT_FALSE(QFileInfo::exists(NomeArquivoIniAplicacao()));
    TFrInicial w;
    EXPECT_EQ(w.objectName(), "FrInicial");
    EXPECT_EQ(w.windowTitle(), "Brevanton2");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.windowTitle(), Rotinasgerais::TextoVersao());
    ASSERT_NE(w.StatusBar1(), nullptr);
    EXPECT_TRUE(w.StatusBar1()->isVisible());
    EXPECT_EQ(w.TextoPainelStatus(0), "");
    EXPECT_EQ(w.TextoPainelStatus(1), Rotinasgerais::DiretorioAplicacao());
    EXPECT_EQ(w.findChild<QMenuBar*>(), nullptr);

    EXPECT_EQ(w.PaginaAtual(), "TabSheet8_1");
    EXPECT_FALSE(w.PageControl1->TabsVisible());
    EXPECT_FALSE(w.PageControlTab8->TabsVisible());
    EXPECT_EQ(w.Label31->text(), "2.0009");  // the version alone, no word in front
    EXPECT_EQ(w.Button21->text(), "ENTRAR");
    EXPECT_EQ(w.ButtonConfigurar->text(), "Configurar");
    EXPECT_EQ(w.ButtonSair->text(), "Sai&r");
    EXPECT_EQ(w.Button41->text(), "salvar NOTAS");
    EXPECT_TRUE(w.Memo2->toPlainText().isEmpty());
    // Settings take their defaults; showing the window writes nothing.
    EXPECT_EQ(VersaoDb, "2");
    EXPECT_TRUE(DadosNaPastaAplicacao);
    EXPECT_FALSE(PermiteAtribuirTodos);
    EXPECT_EQ(DriveBancoDados, LetraDriveDe(Rotinasgerais::DiretorioAplicacao()) + ":");
    EXPECT_EQ(w.Servidores(), QStringList({"LOCALHOST"}));
    EXPECT_FALSE(QFileInfo::exists(NomeArquivoIniAplicacao()));
    EXPECT_TRUE(d.shown().isEmpty());
    Fotografa(&w, "1_inicio");
}

// The windows the programs build on their first use are never main windows:
// with the main window not yet shown (or hidden), closing one of them, the
// only window on the screen, does not end the program.
TEST(WindowOnDemand, ClosingTheOnlyWindowShownDoesNotEndTheProgram) {
    static QDialog* janela = nullptr;
    QSignalSpy ultima(qApp, &QGuiApplication::lastWindowClosed);
    QDialog& d = JanelaSobDemanda(janela);
    d.show();
    // Closed from the event loop, which would end at once if the program
    // ended with it; it ends only by the second timer.
    QTimer::singleShot(0, &d, [&d] { d.close(); });
    QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 7);
    EXPECT_EQ(ultima.count(), 0);
    delete janela;
    EXPECT_EQ(janela, nullptr);
}

TEST(ProgramFolder, IsTheExecutablesFolderUnlessTheEnvironmentNamesAnother) {
    {
        testsupport::ProgramFolder folder;
        EXPECT_EQ(Rotinasgerais::DiretorioAplicacao(), QDir::toNativeSeparators(QDir(folder.path()).absolutePath()));
    }
    // Without the variable (the test programs set one for themselves).
    const QByteArray antes = qgetenv("BREVANTON_PASTA_APLICACAO");
    qunsetenv("BREVANTON_PASTA_APLICACAO");
    EXPECT_EQ(Rotinasgerais::DiretorioAplicacao(),
              QDir::toNativeSeparators(QDir::cleanPath(QCoreApplication::applicationDirPath())));
    qputenv("BREVANTON_PASTA_APLICACAO", antes);
}

TEST(MainWindow, OwnsTheSettingsFileAndTheCfopListWhileItLives) {
    testsupport::ProgramFolder folder;
    {
        TFrInicial w;
        ASSERT_NE(IniAplicacao, nullptr);
        ASSERT_NE(Geralbrevanton::ListaConverteCfop, nullptr);
        EXPECT_EQ(QDir::cleanPath(IniAplicacao->FileName()),
                  QDir::cleanPath(folder.path() + "/" + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                                  ".cfg"));
        Geralbrevanton::GravaIniExercIniZufEmp("2019");
        ini::IniFile again(NomeArquivoIniAplicacao());
        EXPECT_EQ(again.ReadString("IMPORTA_EMP_ZUF", "EXERC_INI", ""), "2019");
    }
    EXPECT_EQ(IniAplicacao, nullptr);
    EXPECT_EQ(Geralbrevanton::ListaConverteCfop, nullptr);
}

// The settings page shows what the file holds in its own terms and writes the
// four keys back only on "&Salva".
TEST(MainWindowSettings, ShowsCancelsAndSavesTheFourKeys) {
    struct Caso {
        const char* versao;
        const char* dirDados;
        const char* permite;
        const char* combo;
        bool dados;
        const char* versaoSalva;
        const char* dirDadosSalvo;
    };
    const Caso casos[] = {
        {"3", "1", "0", "2", true, "2", "1"},
        {"1", "5", "1", "1", true, "1", "1"},
        {"7", "0", "0", "2", false, "2", "0"},
        {"x", "abc", "0", "2", true, "2", "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao);
        testsupport::ProgramFolder folder;
        ui::ScriptedDialogs d;
        ui::DialogsScope scope(d);
        {
            ini::IniFile cfg(NomeArquivoIniAplicacao());
            cfg.WriteString("parametros", "versao_db", c.versao);  // other letter case
            cfg.WriteString("PARAMETROS", "DirDadosApp", c.dirDados);
            cfg.WriteString("PARAMETROS", "PERM_ATRIB_TODOS", c.permite);
            cfg.WriteString("PARAMETROS", "DRIVE", "d:");
        }
        TFrInicial w;
        w.show();
        EXPECT_EQ(VersaoDb, c.versao);
        w.ButtonConfigurar->click();
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_6");
        EXPECT_EQ(w.ComboBox3->currentText(), c.combo);
        EXPECT_EQ(w.CheckBox2->isChecked(), c.dados);
        EXPECT_EQ(w.CheckBox3->isChecked(), QString(c.permite) == "1");
        EXPECT_EQ(w.Edit2->text(), "D:");
        EXPECT_TRUE(w.Edit2->isReadOnly());
        EXPECT_EQ(w.CheckBox2->text(), U("Banco de Dados no Diretorio Dados da Aplicação"));
        EXPECT_EQ(w.CheckBox3->text(), U("Permitir atribuir alíquotas, mva e redução de BC a todos os produtos"));
        // No password of any kind is offered on this page.
        for (QLineEdit* e : w.TabSheet8_6->findChildren<QLineEdit*>()) EXPECT_EQ(e->echoMode(), QLineEdit::Normal);
        if (QString(c.versao) == "3") Fotografa(&w, "6_configuracoes");

        w.BitBtn9->click();  // &Desiste
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_1");
        EXPECT_EQ(VersaoDb, c.versao);
        EXPECT_EQ(ini::IniFile(NomeArquivoIniAplicacao()).ReadString("PARAMETROS", "VERSAO_DB", ""), c.versao);

        w.ButtonConfigurar->click();
        w.BitBtn8->click();  // &Salva
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_1");
        ini::IniFile cfg(NomeArquivoIniAplicacao());
        EXPECT_EQ(cfg.ReadString("PARAMETROS", "VERSAO_DB", ""), c.versaoSalva);
        EXPECT_EQ(cfg.ReadString("PARAMETROS", "DirDadosApp", ""), c.dirDadosSalvo);
        EXPECT_EQ(cfg.ReadString("PARAMETROS", "PERM_ATRIB_TODOS", ""), c.permite);
        EXPECT_EQ(cfg.ReadString("PARAMETROS", "DRIVE", ""), "D:");
        EXPECT_EQ(VersaoDb, c.versaoSalva);
        EXPECT_TRUE(d.shown().isEmpty());
    }
    InicializaPastas();
}

TEST(MainWindowSettings, ClearingTheDataFolderFlagMovesTheDatabaseUnderTheDefaultDrive) {
    testsupport::ProgramFolder folder;
    TFrInicial w;
    w.show();
    w.ButtonConfigurar->click();
    w.CheckBox2->setChecked(false);
    w.BitBtn8->click();
    EXPECT_FALSE(DadosNaPastaAplicacao);
    EXPECT_TRUE(RaizDados().endsWith("BREVANTON-3")) << RaizDados().toStdString();
    DadosNaPastaAplicacao = true;
    EXPECT_TRUE(RaizDados().startsWith(QDir::toNativeSeparators(QDir(folder.path()).absolutePath())));
}

TEST(MainWindowNotes, AreSavedToTheNotesFileAndReadAtTheNextStart) {
    testsupport::ProgramFolder folder;
    ui::ScriptedDialogs d;
    ui::DialogsScope scope(d);
    const QString arquivo = folder.file("afazer.txt");
    {
        TFrInicial w;
        w.show();
        EXPECT_EQ(QDir::cleanPath(w.NomeArquivoNotas()), QDir::cleanPath(arquivo));
        w.Memo2->setPlainText(QStringLiteral("revisar ação fiscal\nconferir €"));
        w.Button41->click();
        EXPECT_EQ(d.messages(), QStringList({"ok, notas salvas em " + w.NomeArquivoNotas()}));
        EXPECT_EQ(LeArquivo(arquivo), text::Cp1252::encode(QStringLiteral("revisar ação fiscal\r\nconferir €\r\n")));
    }
    {
        TFrInicial w;
        w.show();
        EXPECT_EQ(w.Memo2->toPlainText(), QStringLiteral("revisar ação fiscal\nconferir €"));
        // Text the file cannot hold is named and the file stays as it was.
        d.clear();
        w.Memo2->setPlainText(QString::fromUtf8("Ω de ohm ✓ feito Ω"));
        w.Button41->click();
        ASSERT_EQ(d.messages().size(), 1);
        EXPECT_EQ(d.messages().first(),
                  U("O arquivo de notas ") + w.NomeArquivoNotas() +
                      U(" não guarda este caractere (seria gravado como \"?\"):\nlinha 1: o caractere \"Ω\" não cabe na "
                        "página de código do Windows (Windows-1252) em que o arquivo é gravado\nTroque-o antes de salvar; "
                        "nada foi gravado."));
        EXPECT_EQ(LeArquivo(arquivo), text::Cp1252::encode(QStringLiteral("revisar ação fiscal\r\nconferir €\r\n")));
    }
}

// A notes file as another editor saved it is shown with every character and
// written back the way it was: the lines not typed byte for byte, in their
// encoding and their line ends, the last line with or without its end. A
// character the file's encoding cannot hold is named before a byte is
// written.
TEST(MainWindowNotes, AreWrittenBackInTheFileOwnEncodingAndLineEnds) {
    struct Caso {
        const char* nome;
        QByteArray arquivo;
        QString mostrado;
        // The line typed at the end, and the bytes it is saved as.
        QString digitada;
        QByteArray gravada;
    };
    const Caso casos[] = {
        {"UTF-8 in LF", "ir \xE2\x86\x92 volta\nfeito \xE2\x9C\x93\n\xC5\x81\xC3\xB3\x64\xC5\xBA\n",
         U("ir → volta\nfeito ✓\nŁódź"), U("nova ✓"), "nova \xE2\x9C\x93\n"},
        {"UTF-8 behind its mark in CR LF", "\xEF\xBB\xBF" "a\xC3\xA7\xC3\xA3o\r\n", U("ação"), U("Ω"), "\xCE\xA9\r\n"},
        {"Windows-1252 in CR LF", "a\xE7\xE3o\r\n\x80 10\r\n", U("ação\n€ 10"), U("é"), "\xE9\r\n"},
        {"last line without its end", "um\ndois \xE2\x9C\x93", U("um\ndois ✓"), U("três"), "tr\xC3\xAAs"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::ProgramFolder folder;
        ui::ScriptedDialogs d;
        ui::DialogsScope scope(d);
        const QString arquivo = folder.file("afazer.txt");
        EscreveArquivo(arquivo, c.arquivo);
        TFrInicial w;
        w.show();
        EXPECT_EQ(w.Memo2->toPlainText(), c.mostrado);
        EXPECT_TRUE(d.messages().isEmpty()) << d.messages().join('|').toStdString();
        w.Memo2->appendPlainText(c.digitada);
        w.Button41->click();
        EXPECT_EQ(d.messages(), QStringList({"ok, notas salvas em " + w.NomeArquivoNotas()}));
        // What the file held, its last end added when it had none, then
        // the line typed.
        QByteArray antes = c.arquivo;
        if (QByteArray(c.nome).startsWith("last")) antes += "\n";
        EXPECT_EQ(LeArquivo(arquivo), antes + c.gravada);
    }
    // Typing "Łódź" into a file in the code page: named, nothing written.
    testsupport::ProgramFolder folder;
    ui::ScriptedDialogs d;
    ui::DialogsScope scope(d);
    const QString arquivo = folder.file("afazer.txt");
    EscreveArquivo(arquivo, "a\xE7\xE3o\r\n");
    TFrInicial w;
    w.show();
    w.Memo2->appendPlainText(U("Łódź"));
    w.Button41->click();
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_TRUE(d.messages().first().contains(U("linha 2: o caractere \"Ł\" não cabe na página de código do Windows")))
        << d.messages().first().toStdString();
    EXPECT_EQ(LeArquivo(arquivo), "a\xE7\xE3o\r\n");
}

// Notes typed and not saved are asked for at every way out of the program
// (Esc, "Sair", the title bar's close), from the start page or from another
// page in front, and each answer does what it says: "Sim" saves them and the
// program ends (a save refused keeps it open, the notes as typed); "Não"
// then "Sim" ends it with the file as it was; "Não" then "Não" keeps it open
// on the start page with the notes as typed. Notes saved, or as read, end it
// unasked.
TEST(MainWindowNotes, TypedAndNotSavedAreAskedForAtEveryWayOutAndEachAnswerDoesWhatItSays) {
    const QString kSalva = U("os dados digitados não foram salvos. Salva antes de retornar?");
    const QString kSemSalvar = U("retorna sem salvar os dados digitados?");
    enum class Saida { Esc, Sair, BarraDeTitulo };
    enum class Resposta { Salva, SalvaRecusada, Descarta, Fica };
    const auto sai = [](TFrInicial& w, Saida s) {
        switch (s) {
        case Saida::Esc: QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Escape); break;
        case Saida::Sair: QTest::mouseClick(w.ButtonSair, Qt::LeftButton); break;
        case Saida::BarraDeTitulo: w.windowHandle()->close(); break;
        }
        QApplication::processEvents();
    };
    for (const Saida s : {Saida::Esc, Saida::Sair, Saida::BarraDeTitulo})
    for (const bool outraPagina : {false, true})
    for (const Resposta r : {Resposta::Salva, Resposta::SalvaRecusada, Resposta::Descarta, Resposta::Fica}) {
        // "Sair" is on the start page only.
        if (s == Saida::Sair && outraPagina) continue;
        SCOPED_TRACE("way out " + std::to_string(int(s)) + (outraPagina ? ", another page in front" : "") +
                     ", answer " + std::to_string(int(r)));
        testsupport::ProgramFolder folder;
        ui::ScriptedDialogs d;
        ui::DialogsScope scope(d);
        const QString arquivo = folder.file("afazer.txt");
        EscreveArquivo(arquivo, "nota antiga\r\n");
        TFrInicial w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        w.Memo2->setFocus();
        QTest::keyClick(w.Memo2, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w.Memo2, Qt::Key_Return);
        const QString linha = r == Resposta::SalvaRecusada ? U("nota Ω") : U("nota nova");
        QTest::keyClicks(w.Memo2, linha.left(5));
        for (const QChar c : linha.mid(5)) {
            // A key whose character the test's key table has no name for.
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w.Memo2, &tecla);
        }
        const QString digitado = w.Memo2->toPlainText();
        ASSERT_EQ(digitado, U("nota antiga\n") + linha);
        if (outraPagina) {
            QTest::mouseClick(w.ButtonConfigurar, Qt::LeftButton);
            ASSERT_EQ(w.PaginaAtual(), "TabSheet8_6");
        }
        switch (r) {
        case Resposta::Salva:
        case Resposta::SalvaRecusada: d.answerYes(); break;
        case Resposta::Descarta: d.answerNo().answerYes(); break;
        case Resposta::Fica: d.answerNo().answerNo(); break;
        }
        sai(w, s);
        EXPECT_EQ(d.pendingAnswers(), 0);
        const bool fecha = r == Resposta::Salva || r == Resposta::Descarta;
        EXPECT_EQ(w.isVisible(), !fecha);
        if (r == Resposta::Salva || r == Resposta::SalvaRecusada)
            EXPECT_EQ(d.questions(), QStringList{kSalva});
        else
            EXPECT_EQ(d.questions(), QStringList({kSalva, kSemSalvar}));
        EXPECT_EQ(LeArquivo(arquivo), QByteArray(r == Resposta::Salva ? "nota antiga\r\nnota nova\r\n" : "nota antiga\r\n"));
        if (!fecha) {
            // Kept where it was typed, the start page in front.
            EXPECT_EQ(w.Memo2->toPlainText(), digitado);
            EXPECT_EQ(w.PaginaAtual(), "TabSheet8_1");
            // Saved by "salvar NOTAS" (the refused character taken out),
            // the program ends unasked.
            if (r == Resposta::SalvaRecusada) QTest::keyClick(w.Memo2, Qt::Key_Backspace);
            QTest::mouseClick(w.Button41, Qt::LeftButton);
            EXPECT_EQ(LeArquivo(arquivo), QByteArray(r == Resposta::Fica ? "nota antiga\r\nnota nova\r\n"
                                                                         : "nota antiga\r\nnota \r\n"));
            d.clear();
            sai(w, s);
            EXPECT_FALSE(w.isVisible());
            EXPECT_TRUE(d.questions().isEmpty()) << d.questions().join(" | ").toStdString();
        }
    }
}

// A full disk (the notes file a link to /dev/full) and a folder that
// refuses: the failure named with the file and its reason, never "ok", and
// the earlier file whole.
TEST(MainWindowNotes, AFailedSaveIsSaidAndTheEarlierFileStays) {
    for (const bool discoCheio : {true, false}) {
        SCOPED_TRACE(discoCheio ? "disco cheio" : "pasta que recusa");
        testsupport::ProgramFolder folder;
        ui::ScriptedDialogs d;
        ui::DialogsScope scope(d);
        const QString arquivo = folder.file("afazer.txt");
        EscreveArquivo(arquivo, "nota antiga\r\n");
        TFrInicial w;
        w.show();
        // Linked once read: /dev/full reads as an endless run of NULs.
        if (discoCheio) ASSERT_TRUE(gravacaoquefalha::LigaAoDiscoCheio(arquivo));
        w.Memo2->setPlainText(U("nota nova"));
        {
            std::unique_ptr<gravacaoquefalha::PastaQueRecusa> recusa;
            if (!discoCheio) recusa = std::make_unique<gravacaoquefalha::PastaQueRecusa>(folder.path());
            w.Button41->click();
        }
        ASSERT_EQ(d.messages().size(), 1);
        const QString m = d.messages().first();
        EXPECT_TRUE(m.startsWith(U("Não foi possível gravar o arquivo ") + w.NomeArquivoNotas() + ": ")) << m.toStdString();
        if (discoCheio) EXPECT_TRUE(m.contains(U("o disco está cheio"))) << m.toStdString();
        EXPECT_TRUE(m.endsWith(U("As notas não foram salvas; o arquivo anterior ficou como estava."))) << m.toStdString();
        if (discoCheio)
            EXPECT_TRUE(gravacaoquefalha::AindaLigadoAoDiscoCheio(arquivo));
        else
            EXPECT_EQ(LeArquivo(arquivo), "nota antiga\r\n");
    }
}

// A notes file the pad cannot hold whole (a line of 5 MB, a NUL byte) is
// shown in part, read-only, naming the line, and is never written back: the
// file is the same byte for byte after "salvar NOTAS" and the close. One of
// wide lines the pad holds, unwrapped, edits and saves whole.
TEST(MainWindowNotes, AFileThePadCannotHoldWholeIsShownInPartAndNeverWrittenBack) {
    const QByteArray larga = QByteArray(3000, 'w');
    struct Caso {
        const char* nome;
        QByteArray arquivo;
        QString primeiraLinha;  // empty: the pad holds the file whole
    };
    const Caso casos[] = {
        {"a line of 5 MB", QByteArray(5 * 1024 * 1024, 'n') + "\r\n",
         U("linha 1 com 5242880 caracteres, mais do que a caixa edita (65536): mostrado em parte, somente para leitura")},
        {"a NUL byte", QByteArray("nota 1\r\nno\0ta 2\r\n", 18), U("linha 2: byte NUL na posição 3: mostrado somente para leitura")},
        {"a wide line", "nota 1\r\n" + larga + "\r\n", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::ProgramFolder folder;
        ui::ScriptedDialogs d;
        ui::DialogsScope scope(d);
        const QString arquivo = folder.file("afazer.txt");
        EscreveArquivo(arquivo, c.arquivo);
        {
            TFrInicial w;
            w.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
            const QString mostrado = w.Memo2->toPlainText();
            if (c.primeiraLinha.isEmpty()) {
                EXPECT_FALSE(w.Memo2->isReadOnly());
                EXPECT_EQ(mostrado, QString::fromLatin1(c.arquivo).replace("\r\n", "\n").chopped(1));
                w.Memo2->appendPlainText("nota 3");
                w.Button41->click();
                EXPECT_EQ(d.messages(), QStringList({"ok, notas salvas em " + w.NomeArquivoNotas()}));
                EXPECT_EQ(LeArquivo(arquivo), c.arquivo + "nota 3\r\n");
                continue;
            }
            EXPECT_TRUE(w.Memo2->isReadOnly());
            EXPECT_EQ(mostrado.section('\n', 0, 0), c.primeiraLinha);
            EXPECT_LT(mostrado.size(), 110000);
            w.Button41->click();
            ASSERT_EQ(d.messages().size(), 1);
            EXPECT_EQ(d.messages().first(), U("O arquivo de notas ") + w.NomeArquivoNotas() + " (" + c.primeiraLinha +
                                                U(") não é gravado daqui; nada foi gravado sobre ele."));
            w.close();
        }
        EXPECT_TRUE(LeArquivo(arquivo) == c.arquivo) << "the notes file changed";
    }
}

TEST(MainWindowServers, AreLoadedFromTheSettingsAndTheChosenOneIsRecordedOnce) {
    struct Caso {
        QStringList linhas;  // key=value of [SERVIDOR]
        QStringList servidores;
        QString escolhido;
        QString novaChave;  // "" when no key is added
    };
    const Caso casos[] = {
        {{}, {"LOCALHOST"}, "LOCALHOST", "HOST00"},
        {{"HOST00=srv1", "IXHOST=SRV1"}, {"srv1", "SRV1"}, "srv1", ""},
        {{"HOST00=a", "HOST01=", "IXHOST=b"}, {"a", "b"}, "b", ""},
        {{"HOST00=", "HOST01="}, {"LOCALHOST"}, "LOCALHOST", "HOST02"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas.join(",").toStdString());
        testsupport::ProgramFolder folder;
        {
            ini::IniFile cfg(NomeArquivoIniAplicacao());
            for (const QString& l : c.linhas) cfg.WriteString("SERVIDOR", l.section('=', 0, 0), l.section('=', 1));
        }
        TFrInicial w;
        w.show();
        EXPECT_EQ(w.Servidores(), c.servidores);
        EXPECT_EQ(w.ServidorSelecionado(), c.escolhido);
        const QStringList antes = ini::IniFile(NomeArquivoIniAplicacao()).ReadSection("SERVIDOR");
        w.GravaServidorIni();
        w.GravaServidorIni();  // a second ENTRAR adds nothing
        ini::IniFile cfg(NomeArquivoIniAplicacao());
        QStringList esperadas = antes;
        if (!c.novaChave.isEmpty()) esperadas.insert(esperadas.contains("IXHOST") ? esperadas.size() - 1 : esperadas.size(), c.novaChave);
        if (!esperadas.contains("IXHOST")) esperadas << "IXHOST";
        EXPECT_EQ(cfg.ReadSection("SERVIDOR"), esperadas);
        if (!c.novaChave.isEmpty()) EXPECT_EQ(cfg.ReadString("SERVIDOR", c.novaChave, ""), c.escolhido);
        EXPECT_EQ(cfg.ReadString("SERVIDOR", "IXHOST", ""), c.escolhido);
    }
}

TEST(MainWindowLaunchers, TheMaintenanceLaunchersRefuseWithoutTheirDatabase) {
    testsupport::ProgramFolder folder;
    ui::ScriptedDialogs d;
    ui::DialogsScope scope(d);
    TFrInicial w;
    // No database open in this run: each window says so before asking for
    // the access code.
    w.ButtonGerencia->click();
    w.ButtonGerenciaEmp->click();
    EXPECT_EQ(d.messages(), (QStringList{"o banco de dados da aplicação não está aberto",
                                         "nenhuma auditoria aberta: abra a auditoria antes de gerenciar o banco de "
                                         "dados da empresa"}));
}

TEST(MainWindowLaunchers, LaunchersOfBuiltWindowsAreEnabled) {
    testsupport::ProgramFolder folder;
    ui::ScriptedDialogs d;
    ui::DialogsScope scope(d);
    TFrInicial w;
    w.show();
    for (QPushButton* b : {w.Button26, w.Button40, w.ButtonAuditorias, w.ButtonOutrasTabelas, w.ButtonManifestacao,
                           w.ButtonDespacho, w.Button68, w.BitBtn11, w.Button67, w.Button18, w.Button69, w.Button70,
                           w.Button71, w.Button76, w.Button77, w.Button78, w.Button79, w.Button84, w.Button87, w.Button89,
                           w.Button91, w.ButtonGerencia, w.ButtonGerenciaEmp, w.ButtonConfigApl, w.Button27,
                           w.ButtonEntraAuditorias, w.ButtonOrdensServico, w.ButtonMontaSql, w.ButtonIntimacoes,
                           w.ButtonIntimacoes2, w.ButtonVistorias, w.ButtonAcoesFiscais})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    // The pickers of office and user are the registers'.
    EXPECT_TRUE(w.Button45->isEnabled());
    EXPECT_TRUE(w.Button46->isEnabled());
    w.DefineSeletores(nullptr, nullptr);
    EXPECT_FALSE(w.Button45->isEnabled());
    EXPECT_FALSE(w.Button46->isEnabled());
    EXPECT_FALSE(w.Button95->isEnabled());
    EXPECT_EQ(w.LancadoresOutrasTabelas.size(), 21);

    w.ButtonDespacho->click();
    w.Button67->click();
    w.ButtonManifestacao->click();
    ASSERT_EQ(d.messages().size(), 3);
    EXPECT_EQ(d.messages()[0], U("rotina em elaboração"));
    EXPECT_EQ(d.messages()[1], U("rotina em elaboração"));
    EXPECT_TRUE(d.messages()[2].startsWith(U("vide ações fiscais\n\n\n    - clique em [ver ações fiscais]\n")));
    EXPECT_TRUE(d.messages()[2].endsWith(U("manifestações sobre a contestação selecionada")));
}

// Every page shows the captions its users know it by.
TEST(MainWindowPages, ShowTheirCaptions) {
    testsupport::ProgramFolder folder;
    TFrInicial w;
    auto textos = [](QWidget* pagina) {
        QStringList t;
        for (QLabel* l : pagina->findChildren<QLabel*>()) t << l->text();
        for (QAbstractButton* b : pagina->findChildren<QAbstractButton*>()) t << b->text();
        for (QGroupBox* g : pagina->findChildren<QGroupBox*>()) t << g->title();
        return t;
    };
    const QList<QPair<QWidget*, QStringList>> casos = {
        {w.TabSheet8_1, {"ENTRAR", "Configurar", "Sai&r", "salvar NOTAS", U("Bloco de anotações para o programador")}},
        {w.TabSheet8_2, {U("ÓRGÃO OU REPARTIÇÃO DE TRABALHO"), U("DEFINIR Órgão"), "CONTINUAR", "&Retornar"}},
        {w.TabSheet8_3, {U("USUÁRIO DO SISTEMA"), U("DEFINIR USUÁRIO"), "CONTINUAR", "&Retornar"}},
        {w.TabSheet8_4,
         {U(" dados do usuário selecionado "), U(" dados da repartição selecionada "), "VISTORIAS",
          U("ORDENS DE SERVIÇOS / Termos Inicio Fiscal."), U("GERENCIA APLICAÇÃO"), "AUDITORIAS",
          U("INTIMAÇÕES, TERMOS e CAPAS PROC."), U("INTIMAÇÕES 2"), U("Outras tabelas gerais da aplicação"),
          U("AJUSTA BANCO DE DADOS APLICAÇÃO."), U("MANIFESTAÇÃO - CONTESTAÇÕES"), "Despacho em processos",
          U("AÇÕES FISCAIS"), U("Configurações da Aplicação"), U("Calculos Antecipações - Método Unificado"),
          "MONTA SQL", U("Etiqueta de CD/DVD - CAPA DE MÍDIA"), "&Retornar"}},
        {w.TabSheet8_5,
         {" DADOS DA EMPRESA SELECIONADA ", " DADOS DO ESTABELECIMENTO SELECIONADO", U(" DADOS DO EXERCÍCIO SELECIONADO"),
          U(" OUTRAS INFORMAÇÕES "), U("DEFINIR empresa / estabelecimento / exercício"), "DEFINIR via OS", "AUDITAR",
          U("Sem títulos nos relatórios"), "Passa Resumos", "&Retornar", U("INSCRIÇÃO ESTADUAL:"), "DATA FINAL:"}},
        {w.TabSheet8_6, {U("Drive padrão do Banco de Dados"), "Versao do Banco de Dados", "&Salva", "&Desiste"}},
        {w.TabSheet8_7,
         {U("OUTRAS TABELAS E CADASTROS DA APLICAÇÃO"), U("CAD. DE MUNICÍPIOS"), "ZUF",
          U("Cadastro de Usuários e Definições de Relatórios"), U("Códigos de DARF's"), "&Retornar"}},
        {w.TabSheet8_8,
         {" DADOS PARA ETIQUETA DE CD/DVD ", U("ÓRGÃO OU SETOR:"), "LINHA 1:", "LINHA 2:", "LINHA 3:", "IMPRIME ETIQUETA",
          "IMPRIMIR CAPA", "&Retornar"}},
    };
    for (const auto& c : casos) {
        const QStringList t = textos(c.first);
        for (const QString& esperado : c.second) EXPECT_TRUE(t.contains(esperado)) << c.first->objectName().toStdString() << ": " << esperado.toStdString();
    }
    // Every edit and list a user operates has its caption beside it.
    for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(e->parentWidget())) continue;
        bool temRotulo = false;
        for (QLabel* l : w.findChildren<QLabel*>()) temRotulo = temRotulo || l->buddy() == e;
        EXPECT_TRUE(temRotulo) << e->objectName().toStdString();
    }
}

// The window takes no cut key for itself: no shortcut or action of it
// answers Ctrl+X, which stays the edit boxes' own.
TEST(MainWindow, SetsNoShortcutOrActionOnTheCutKey) {
    testsupport::ProgramFolder folder;
    ui::ScriptedDialogs d;
    ui::DialogsScope scope(d);
    TFrInicial w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QKeySequence corta(QKeySequence::Cut);
    QStringList tomadas;
    for (const QShortcut* s : w.findChildren<QShortcut*>())
        if (s->key().matches(corta) == QKeySequence::ExactMatch) tomadas << QStringLiteral("atalho ") + s->objectName();
    QList<QAction*> acoes = w.actions();
    for (const QWidget* f : w.findChildren<QWidget*>()) acoes += f->actions();
    for (const QAction* a : acoes)
        for (const QKeySequence& k : a->shortcuts())
            if (k.matches(corta) == QKeySequence::ExactMatch) tomadas << a->text();
    EXPECT_TRUE(tomadas.isEmpty()) << tomadas.join(", ").toStdString();
}
