#include "ui/CloseRequest.h"
#include "text/TextoNaJanela.h"
#include "ui/Dialogs.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <ctime>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSet>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

using ui::ScriptedDialogs;
using Kind = ui::ScriptedDialogs::Kind;

TEST(ScriptedDialogs, AnswersEachDialogFromTheScriptInOrder) {
    ScriptedDialogs d;
    d.answerYes()
        .answerNo()
        .answerInput(QStringLiteral("2016"))
        .cancelInput()
        .answerOpenFile(QStringLiteral("/dados/nota.xml"))
        .answerOpenFiles({QStringLiteral("/dados/a.xml"), QStringLiteral("/dados/b.xml")})
        .answerSaveFile(QStringLiteral("/saida/lista.txt"))
        .answerFolder(QStringLiteral("/dados/xml"));

    EXPECT_TRUE(d.Question(QStringLiteral("excluir a nota?")));
    EXPECT_FALSE(d.Question(QStringLiteral("excluir os itens?")));

    QString year = QStringLiteral("2015");
    EXPECT_TRUE(d.InputText(QStringLiteral("ANO"), QStringLiteral("informe o ano"), year));
    EXPECT_EQ(year, QStringLiteral("2016"));
    QString kept = QStringLiteral("2015");
    EXPECT_FALSE(d.InputText(QStringLiteral("ANO"), QStringLiteral("informe o ano"), kept));
    EXPECT_EQ(kept, QStringLiteral("2015")) << "a cancelled prompt leaves the value alone";

    EXPECT_EQ(d.OpenFile(QStringLiteral("Abrir"), QStringLiteral("/dados"), QStringLiteral("XML (*.xml)")),
              QStringLiteral("/dados/nota.xml"));
    EXPECT_EQ(d.OpenFiles(QStringLiteral("Abrir"), QStringLiteral("/dados"), QString()),
              QStringList({QStringLiteral("/dados/a.xml"), QStringLiteral("/dados/b.xml")}));
    EXPECT_EQ(d.SaveFile(QStringLiteral("Salvar"), QStringLiteral("/saida"), QStringLiteral("lista.txt"),
                         QStringLiteral("Texto (*.txt)")),
              QStringLiteral("/saida/lista.txt"));
    EXPECT_EQ(d.ChooseFolder(QStringLiteral("Pasta"), QStringLiteral("/dados")), QStringLiteral("/dados/xml"));
    EXPECT_EQ(d.pendingAnswers(), 0);

    // Each dialog is recorded with what it showed and what it was answered.
    ASSERT_EQ(d.shown().size(), 8);
    EXPECT_EQ(d.questions(), QStringList({QStringLiteral("excluir a nota?"), QStringLiteral("excluir os itens?")}));
    EXPECT_EQ(d.shown()[0].answer, QStringLiteral("Sim"));
    EXPECT_EQ(d.shown()[1].answer, QStringLiteral("Não"));
    EXPECT_EQ(d.shown()[2].defaultName, QStringLiteral("2015")) << "the prompt's initial text";
    EXPECT_EQ(d.shown()[3].answer, QString()) << "a cancelled prompt";
    const ScriptedDialogs::Shown& save = d.shown()[6];
    EXPECT_EQ(save.kind, Kind::SaveFile);
    EXPECT_EQ(save.folder, QStringLiteral("/saida"));
    EXPECT_EQ(save.defaultName, QStringLiteral("lista.txt"));
    EXPECT_EQ(save.filter, QStringLiteral("Texto (*.txt)"));
}

TEST(ScriptedDialogs, APasswordPromptIsAMaskedInputOfItsOwnKind) {
    ScriptedDialogs d;
    d.answerPassword(QStringLiteral("s3gredo")).cancelPassword().answerInput(QStringLiteral("texto"));

    QString senha = QStringLiteral("antiga");
    EXPECT_TRUE(d.InputPassword(QStringLiteral("SERVIDOR"), QStringLiteral("Senha:"), senha));
    EXPECT_EQ(senha, QStringLiteral("s3gredo"));
    QString mantida = QStringLiteral("antiga");
    EXPECT_FALSE(d.InputPassword(QStringLiteral("SERVIDOR"), QStringLiteral("Senha:"), mantida));
    EXPECT_EQ(mantida, QStringLiteral("antiga")) << "a cancelled prompt leaves the value alone";
    // A text prompt's answer does not serve a password prompt, nor the other way.
    QString v;
    EXPECT_THROW(d.InputPassword(QStringLiteral("SERVIDOR"), QStringLiteral("Senha:"), v), ui::UnscriptedDialog);
    d.clear();
    d.answerPassword(QStringLiteral("x"));
    EXPECT_THROW(d.InputText(QStringLiteral("USUARIO"), QStringLiteral("Usuário:"), v), ui::UnscriptedDialog);

    ScriptedDialogs e;
    e.answerPassword(QStringLiteral("s3gredo"));
    QString inicial = QStringLiteral("nao-mostrar");
    e.InputPassword(QStringLiteral("SERVIDOR"), QStringLiteral("Senha:"), inicial);
    ASSERT_EQ(e.shown().size(), 1);
    EXPECT_EQ(e.shown()[0].kind, Kind::Password);
    EXPECT_EQ(e.shown()[0].title, QStringLiteral("SERVIDOR"));
    EXPECT_EQ(e.shown()[0].text, QStringLiteral("Senha:"));
    EXPECT_EQ(e.shown()[0].defaultName, QString()) << "no initial text is shown in a masked edit";
}

TEST(QtDialogsPrompts, ThePasswordPromptMasksWhatIsTypedAndTheTextPromptDoesNot) {
    struct Caso {
        const char* nome;
        bool senha;
        QLineEdit::EchoMode eco;
        QString textoInicial;
    };
    const Caso casos[] = {{"password", true, QLineEdit::Password, QString()},
                          {"text", false, QLineEdit::Normal, QStringLiteral("inicial")}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QLineEdit::EchoMode visto = QLineEdit::NoEcho;
        QString textoVisto = QStringLiteral("<nenhum>");
        bool achou = false;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            auto* edit = dlg->findChild<QLineEdit*>();
            if (!edit) return;
            achou = true;
            visto = edit->echoMode();
            textoVisto = edit->text();
            edit->setText(QStringLiteral("digitado"));
            dlg->accept();
        });
        // Never waits for a user: a dialog still open after a while is cancelled.
        QTimer::singleShot(3000, [] {
            if (auto* w = QApplication::activeModalWidget()) qobject_cast<QDialog*>(w)->reject();
        });
        ui::QtDialogs d;
        QString valor = QStringLiteral("inicial");
        const bool ok = c.senha ? d.InputPassword(QStringLiteral("T"), QStringLiteral("Senha:"), valor)
                                : d.InputText(QStringLiteral("T"), QStringLiteral("Texto:"), valor);
        ASSERT_TRUE(achou);
        EXPECT_TRUE(ok);
        EXPECT_EQ(visto, c.eco);
        EXPECT_EQ(textoVisto, c.textoInicial);
        EXPECT_EQ(valor, QStringLiteral("digitado"));
    }
}

// The open chooser shows the proposed file in its name edit, so confirming
// it opens that file; the scripted chooser records the name it was given.
TEST(OpenChooserProposedName, TheChooserShowsTheProposedFileAndConfirmingOpensIt) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString proposto = pasta.filePath(QStringLiteral("EDITA_DADOS_X.txt"));
    QFile arquivo(proposto);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();

    QString mostrado;
    bool viu = false;
    QElapsedTimer relogio;
    relogio.start();
    QTimer vigia;
    vigia.setInterval(30);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        if (relogio.elapsed() > 5000) {
            dlg->reject();
            return;
        }
        auto* nome = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nome || viu) return;
        viu = true;
        mostrado = nome->text();
        QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
    });
    vigia.start();
    const QString escolhido =
        ui::QtDialogs().OpenFile(QStringLiteral("Recupera"), pasta.path(), QStringLiteral("Textos (*.txt)"), proposto);
    vigia.stop();
    ASSERT_TRUE(viu);
    EXPECT_EQ(mostrado, QStringLiteral("EDITA_DADOS_X.txt"));
    EXPECT_EQ(QDir::cleanPath(escolhido), QDir::cleanPath(proposto));

    ScriptedDialogs s;
    s.answerOpenFile(proposto).answerOpenFile(QString());
    EXPECT_EQ(s.OpenFile(QStringLiteral("Recupera"), pasta.path(), QString(), proposto), proposto);
    EXPECT_EQ(s.OpenFile(QStringLiteral("Abrir"), pasta.path(), QString()), QString());
    EXPECT_EQ(s.shown()[0].defaultName, proposto);
    EXPECT_EQ(s.shown()[1].defaultName, QString());
}

// The user types a name without an extension over a folder that holds the
// file with the default one: the replace question names that file, and the
// chosen path carries the extension. The scripted chooser adds it the same way.
TEST(SaveChooserDefaultSuffix, TheReplaceQuestionAndTheChosenPathNameTheFileWritten) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile existente(pasta.filePath(QStringLiteral("doc.html")));
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.write("antigo");
    existente.close();

    QString pergunta;
    bool digitou = false;
    QElapsedTimer relogio;
    relogio.start();
    QTimer vigia;
    vigia.setInterval(30);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        // Never waits for a user: whatever is still open after a while is closed.
        if (relogio.elapsed() > 5000) {
            if (auto* dlg = qobject_cast<QDialog*>(w)) dlg->reject();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            pergunta = box->text();
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::YesRole || box->standardButton(b) == QMessageBox::Yes) b->click();
        } else if (auto* dlg = qobject_cast<QFileDialog*>(w); dlg && !digitou) {
            auto* nome = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!nome) return;
            digitou = true;
            nome->setText(QStringLiteral("doc"));
            // Queued: the replace question runs inside accept, and this
            // timer must be free to answer it.
            QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
        }
    });
    vigia.start();
    ui::QtDialogs d;
    const QString escolhido = d.SaveFile(QStringLiteral("Salvar"), pasta.path(), QString(),
                                         QStringLiteral("Páginas (*.html)"), QStringLiteral("html"));
    vigia.stop();
    ASSERT_TRUE(digitou);
    EXPECT_EQ(QDir::cleanPath(escolhido), QDir::cleanPath(pasta.filePath(QStringLiteral("doc.html"))));
    EXPECT_TRUE(pergunta.contains(QStringLiteral("doc.html"))) << qPrintable(pergunta);

    ScriptedDialogs s;
    s.answerSaveFile(QStringLiteral("/saida/doc"))
        .answerSaveFile(QStringLiteral("/saida/doc.txt"))
        .answerSaveFile(QStringLiteral("/saida/doc"));
    EXPECT_EQ(s.SaveFile(QStringLiteral("T"), QString(), QString(), QString(), QStringLiteral("html")),
              QStringLiteral("/saida/doc.html"));
    EXPECT_EQ(s.SaveFile(QStringLiteral("T"), QString(), QString(), QString(), QStringLiteral("html")),
              QStringLiteral("/saida/doc.txt"));
    EXPECT_EQ(s.SaveFile(QStringLiteral("T"), QString(), QString(), QString()), QStringLiteral("/saida/doc"));
    EXPECT_EQ(s.shown()[0].answer, QStringLiteral("/saida/doc.html"));
    EXPECT_EQ(s.shown()[0].defaultSuffix, QStringLiteral("html"));
}

TEST(ScriptedDialogs, AColourChooserGivesTheScriptedColourOrLeavesTheColourWhenCancelled) {
    ScriptedDialogs d;
    d.answerColor(QColor(255, 0, 0)).cancelColor();
    QColor cor(255, 255, 0);
    EXPECT_TRUE(d.ChooseColor(QStringLiteral("Cor TOTAL"), cor));
    EXPECT_EQ(cor, QColor(255, 0, 0));
    QColor mantida(0, 255, 0);
    EXPECT_FALSE(d.ChooseColor(QStringLiteral("Cor PARCIAL"), mantida));
    EXPECT_EQ(mantida, QColor(0, 255, 0)) << "a cancelled chooser leaves the colour alone";
    ASSERT_EQ(d.shown().size(), 2);
    EXPECT_EQ(d.shown()[0].kind, Kind::Color);
    EXPECT_EQ(d.shown()[0].title, QStringLiteral("Cor TOTAL"));
    EXPECT_EQ(d.shown()[0].defaultName, QStringLiteral("#ffff00")) << "the chooser opens on the colour given";
    EXPECT_EQ(d.shown()[0].answer, QStringLiteral("#ff0000"));
    EXPECT_EQ(d.shown()[1].answer, QString());
    // A colour answer serves no other dialog, and a chooser needs its answer.
    d.answerColor(QColor(0, 0, 255));
    EXPECT_THROW(d.Question(QStringLiteral("?")), ui::UnscriptedDialog);
    d.clear();
    EXPECT_THROW(d.ChooseColor(QStringLiteral("Cor"), cor), ui::UnscriptedDialog);
}

TEST(ScriptedDialogs, RecordsMessagesWithTitleAndIconWithoutNeedingAnswers) {
    ScriptedDialogs d;
    d.answerYes();
    d.Message(QStringLiteral("operação bem sucedida"));
    d.Message(QStringLiteral("arquivo não encontrado"), QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
    EXPECT_TRUE(d.Question(QStringLiteral("continua?"))) << "messages do not consume answers";
    d.Message(QStringLiteral("fim"));

    EXPECT_EQ(d.messages(), QStringList({QStringLiteral("operação bem sucedida"), QStringLiteral("arquivo não encontrado"),
                                         QStringLiteral("fim")}));
    ASSERT_EQ(d.shown().size(), 4);
    EXPECT_EQ(d.shown()[0].title, QStringLiteral("INFORME"));
    EXPECT_EQ(d.shown()[0].icon, ui::Dialogs::Icon::Information);
    EXPECT_EQ(d.shown()[1].title, QStringLiteral("ATENCAO"));
    EXPECT_EQ(d.shown()[1].icon, ui::Dialogs::Icon::Warning);
    EXPECT_EQ(d.shown()[2].kind, Kind::Question);
    EXPECT_EQ(d.shown()[2].title, QStringLiteral("INFORME"));

    d.clear();
    EXPECT_TRUE(d.shown().isEmpty());
}

TEST(ScriptedDialogs, FailsLoudlyWhenADialogHasNoScriptedAnswer) {
    struct Case {
        const char* name;
        std::function<void(ScriptedDialogs&)> show;
    };
    const std::vector<Case> cases = {
        {"question", [](ScriptedDialogs& d) { d.Question(QStringLiteral("apagar tudo?")); }},
        {"prompt",
         [](ScriptedDialogs& d) {
             QString v;
             d.InputText(QStringLiteral("ANO"), QStringLiteral("ano"), v);
         }},
        {"open", [](ScriptedDialogs& d) { d.OpenFile(QStringLiteral("Abrir"), {}, {}); }},
        {"open many", [](ScriptedDialogs& d) { d.OpenFiles(QStringLiteral("Abrir"), {}, {}); }},
        {"save", [](ScriptedDialogs& d) { d.SaveFile(QStringLiteral("Salvar"), {}, {}, {}); }},
        {"folder", [](ScriptedDialogs& d) { d.ChooseFolder(QStringLiteral("Pasta"), {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs d;
        EXPECT_THROW(c.show(d), ui::UnscriptedDialog);
        EXPECT_EQ(d.shown().size(), 1) << "the unanswered dialog is still recorded";
    }

    ScriptedDialogs d;
    try {
        d.Question(QStringLiteral("apagar tudo?"));
        FAIL() << "no exception";
    } catch (const ui::UnscriptedDialog& e) {
        EXPECT_NE(QString::fromStdString(e.what()).indexOf(QStringLiteral("apagar tudo?")), -1)
            << "the error names the dialog";
    }
}

TEST(ScriptedDialogs, RefusesAnAnswerMeantForAnotherKindOfDialog) {
    ScriptedDialogs d;
    d.answerSaveFile(QStringLiteral("/saida/a.txt"));
    EXPECT_THROW(d.Question(QStringLiteral("sobrescrever?")), ui::UnscriptedDialog);
    EXPECT_EQ(d.pendingAnswers(), 1) << "the mismatched answer stays for its own dialog";
    EXPECT_THROW(d.OpenFile(QStringLiteral("Abrir"), {}, {}), ui::UnscriptedDialog);
    EXPECT_EQ(d.SaveFile(QStringLiteral("Salvar"), {}, {}, {}), QStringLiteral("/saida/a.txt"));
}

TEST(DialogService, RoutesEveryCallToTheCurrentServiceAndRestoresThePreviousOne) {
    ui::Dialogs* real = &ui::dialogs();
    ScriptedDialogs outer;
    ScriptedDialogs inner;
    {
        ui::DialogsScope useOuter(outer);
        EXPECT_EQ(&ui::dialogs(), &outer);
        {
            ui::DialogsScope useInner(inner);
            inner.answerNo();
            EXPECT_FALSE(ui::dialogs().Question(QStringLiteral("grava?")));
        }
        EXPECT_EQ(&ui::dialogs(), &outer);
        const QString previousName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("Brevanton2"));
        ui::ShowMessage(QStringLiteral("rotina em elaboração"));
        QCoreApplication::setApplicationName(previousName);
    }
    EXPECT_EQ(&ui::dialogs(), real);

    EXPECT_EQ(inner.questions(), QStringList({QStringLiteral("grava?")}));
    ASSERT_EQ(outer.shown().size(), 1);
    EXPECT_EQ(outer.shown()[0].text, QStringLiteral("rotina em elaboração"));
    EXPECT_EQ(outer.shown()[0].title, QStringLiteral("Brevanton2")) << "the plain box carries the program's name";
    EXPECT_EQ(outer.shown()[0].icon, ui::Dialogs::Icon::None);
}

// Once the program is asked to close, the service in force (here a
// scripted one with answers that would say Yes) is passed over: nothing is
// shown, every question is No, every prompt and chooser is cancelled with
// the value left alone, and the close log has one line for each.
TEST(DialogService, AfterACloseRequestNothingIsShownEveryQuestionIsNoAndTheLogSaysSo) {
    ScriptedDialogs d;
    d.answerYes().answerInput(QStringLiteral("digitado")).answerFolder(QStringLiteral("/dados"));
    ui::DialogsScope scope(d);
    QStringList log;
    const ui::CloseLogSink previous = ui::SetCloseLogSink([&log](const QString& l) { log << l; });
    ui::RequestClose();

    ui::dialogs().Message(QStringLiteral("TOTAL DA NOTA (R$10,00)\ndiverge"));
    const bool yes = ui::dialogs().Question(QStringLiteral("salva as alterações?"));
    QString value = QStringLiteral("antes");
    const bool typed = ui::dialogs().InputText(QStringLiteral("ANO"), QStringLiteral("informe o ano"), value);
    const QString folder = ui::dialogs().ChooseFolder(QStringLiteral("PASTA DOS XML"), QStringLiteral("/"));
    const QString file = ui::dialogs().SaveFile(QStringLiteral("SALVAR"), QStringLiteral("/"), QStringLiteral("a.txt"), QString());

    ui::ClearCloseRequest();
    ui::SetCloseLogSink(previous);
    EXPECT_FALSE(yes);
    EXPECT_FALSE(typed);
    EXPECT_EQ(value, QStringLiteral("antes"));
    EXPECT_TRUE(folder.isEmpty());
    EXPECT_TRUE(file.isEmpty());
    EXPECT_TRUE(d.shown().isEmpty());
    EXPECT_EQ(d.pendingAnswers(), 3);
    EXPECT_EQ(log, (QStringList{
                       QString::fromUtf8("fechando: mensagem não mostrada: TOTAL DA NOTA (R$10,00) / diverge"),
                       QString::fromUtf8("fechando: pergunta não feita, tomada como \"Não\": salva as alterações?"),
                       QString::fromUtf8("fechando: pedido de texto cancelado: ANO - informe o ano"),
                       QString::fromUtf8("fechando: escolha de pasta cancelada: PASTA DOS XML"),
                       QString::fromUtf8("fechando: escolha de arquivo para salvar cancelada: SALVAR"),
                   }));
    // The close request forgotten, the scripted service answers again.
    EXPECT_TRUE(ui::dialogs().Question(QStringLiteral("de novo?")));
}

// The box of a text of any length fits the screen it opens on, its OK
// within reach; a long text shows its first lines and its count on top and
// the whole of it in a scrolling view.
TEST(QtDialogsMessage, ABoxOfAnyLengthFitsTheScreenAndALongTextScrollsUnderItsFirstLines) {
    QStringList recusadas;
    for (int i = 1; i <= 179; ++i)
        recusadas << QStringLiteral("linha %1 recusada: CODIGO \"%2\" não é um código NCM").arg(i).arg(i * 7);
    struct Caso {
        const char* nome;
        QString texto;
        bool rola;         // shown in a scrolling view
        QString noTopo;    // what the top of a long box says ("" for a short box)
    };
    const Caso casos[] = {
        {"short", QStringLiteral("179 registros lidos\n0 gravados"), false, QString()},
        {"many lines", recusadas.join('\n'), true, QStringLiteral("179 linhas")},
        {"one very long line", QString(30000, QLatin1Char('x')), true, QStringLiteral("1 linha")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool visto = false;
        QRect caixa, telaUtil, botao;
        QString topo, inteiro;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            visto = true;
            caixa = dlg->frameGeometry();
            telaUtil = dlg->screen()->availableGeometry();
            for (auto* b : dlg->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("OK")) botao = QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            if (auto* v = dlg->findChild<QPlainTextEdit*>()) inteiro = v->toPlainText();
            for (auto* l : dlg->findChildren<QLabel*>()) topo += l->text();
            dlg->accept();
        });
        QTimer::singleShot(3000, [] {
            if (auto* w = QApplication::activeModalWidget()) qobject_cast<QDialog*>(w)->reject();
        });
        ui::QtDialogs().Message(c.texto, QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
        ASSERT_TRUE(visto);
        EXPECT_LE(caixa.height(), telaUtil.height()) << "box " << caixa.height() << " px, screen " << telaUtil.height();
        EXPECT_LE(caixa.width(), telaUtil.width());
        EXPECT_TRUE(telaUtil.contains(botao)) << "the OK button lies on the screen";
        if (c.rola) {
            EXPECT_TRUE(inteiro == ui::TextoParaCaixa(c.texto)) << "the scrolling view holds the text as a box lays it out";
            EXPECT_TRUE(topo.contains(c.noTopo)) << "the count of lines shows on top";
            EXPECT_TRUE(topo.contains(c.texto.left(40))) << "the first line shows on top";
            EXPECT_FALSE(topo.contains(recusadas.last())) << "the top holds the first lines only";
        } else {
            EXPECT_TRUE(inteiro.isEmpty());
            EXPECT_TRUE(topo.contains(c.texto));
        }
    }
}

// What a box lays out of a text: a line of megabytes cut to its first
// characters with its length said, a text of many lines to its first lines
// and its last with the count of the rest between them, and a text within
// both bounds left whole.
TEST(TextoParaCaixa, LinhaEnormeCortadaMuitasLinhasContadasOResto) {
    const QString enorme(5000000, QLatin1Char('x'));
    const QString cortada = QString(ui::kLarguraDaLinhaNaCaixa, QLatin1Char('x')) + QStringLiteral("… (5000000 caracteres)");
    QStringList muitas;
    for (int i = 1; i <= ui::kLinhasNaCaixa + 7; ++i) muitas << QStringLiteral("linha %1").arg(i);
    // Past the bound, the first lines and the last ones of their own bounds.
    const int cabeca = ui::kLinhasNaCaixa - text::kLinhasDoFimNaJanela;
    const QString primeiras = muitas.mid(0, cabeca).join('\n');
    const auto ultimas = [&](int total) {
        return muitas.mid(total - text::kLinhasDoFimNaJanela, text::kLinhasDoFimNaJanela).join('\n');
    };
    QStringList largas;
    for (int i = 0; i < 200; ++i) largas << QString(1000, QLatin1Char('w'));
    const int largasNoComeco = (ui::kCaracteresNaCaixa - text::kCaracteresDoFimNaJanela) / 1001 + 1;
    const int largasNoFim = text::kCaracteresDoFimNaJanela / 1001 + 1;
    struct Caso {
        const char* nome;
        QString texto;
        QString esperado;
    };
    const Caso casos[] = {
        {"short", QStringLiteral("3 registros gravados"), QStringLiteral("3 registros gravados")},
        {"a line exactly at the bound", QString(ui::kLarguraDaLinhaNaCaixa, QLatin1Char('y')),
         QString(ui::kLarguraDaLinhaNaCaixa, QLatin1Char('y'))},
        {"one huge line", enorme, cortada},
        {"a huge line between two", QStringLiteral("antes\n") + enorme + QStringLiteral("\ndepois"),
         QStringLiteral("antes\n") + cortada + QStringLiteral("\ndepois")},
        {"more lines than the bound", muitas.join('\n'),
         primeiras + QStringLiteral("\n… (mais 7 linhas)\n") + ultimas(ui::kLinhasNaCaixa + 7)},
        {"one line more than the bound", muitas.mid(0, ui::kLinhasNaCaixa + 1).join('\n'),
         primeiras + QStringLiteral("\n… (mais 1 linha)\n") + ultimas(ui::kLinhasNaCaixa + 1)},
        {"more characters than the bound", largas.join('\n'),
         largas.mid(0, largasNoComeco).join('\n') +
             QStringLiteral("\n… (mais %1 linhas)\n").arg(200 - largasNoComeco - largasNoFim) +
             largas.mid(200 - largasNoFim).join('\n')},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_TRUE(ui::TextoParaCaixa(c.texto) == c.esperado) << ui::TextoParaCaixa(c.texto).left(200).toStdString();
    }
}

// A message and a question quoting a text of megabytes (a file chosen by
// mistake) come up at once, what they show bounded and its length said, and
// answer as pressed: one line of five million characters, an enumeration of
// a million items, and 300 lines of 20,000 characters.
TEST(QtDialogsMessage, UmTextoDeMegabytesApareceLogoLimitadoComSeuTamanho) {
    const QString linha = QStringLiteral("linha 2 recusada: ") + QString(5000000, QLatin1Char('x'));
    QStringList itens;
    for (int i = 0; i < 1000000; ++i) itens << QString::number(i);
    const QString enumeracao = itens.join(QStringLiteral(", "));
    QStringList largas;
    for (int i = 0; i < 300; ++i) largas << QString(20000, QLatin1Char('a' + i % 26));
    QStringList recusas;
    for (int i = 1; i <= 1000000; ++i) recusas << QStringLiteral("linha %1 recusada").arg(i);
    struct Caso {
        const char* nome;
        QString texto;
        QString inicio;  // what the view starts with
        QString fim;     // what it ends with
    };
    const Caso casos[] = {
        {"one line of 5,000,000", linha, QStringLiteral("linha 2 recusada: xxx"), QStringLiteral("… (5000018 caracteres)")},
        // The first and the last lines kept, the rest counted between them.
        {"an enumeration of a million", enumeracao, QStringLiteral("0,\n1,\n2,"), QStringLiteral(",\n999998,\n999999")},
        {"300 wide lines", largas.join('\n'), QStringLiteral("aaaa"),
         QString(ui::kLarguraDaLinhaNaCaixa, QLatin1Char('a' + 299 % 26)) + QStringLiteral("… (20000 caracteres)")},
        // Only the lines kept are measured.
        {"a refusal of a million lines", recusas.join('\n'), QStringLiteral("linha 1 recusada\nlinha 2 recusada\n"),
         QStringLiteral("\nlinha 999999 recusada\nlinha 1000000 recusada")},
    };
    for (const Caso& c : casos) {
        for (const bool pergunta : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (pergunta ? ", question" : ", message"));
            QString visto;
            qint64 ms = -1;
            // The work of bringing the box up, in the processor time the
            // program spent on it: what a user would wait for on a quiet
            // machine, whatever else the machine runs meanwhile.
            const auto processador = [] {
                timespec t{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
                return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
            };
            qint64 inicio = 0;
            QTimer::singleShot(0, [&] {
                auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dlg) return;
                ms = processador() - inicio;
                if (auto* v = dlg->findChild<QPlainTextEdit*>()) visto = v->toPlainText();
                dlg->accept();
            });
            QTimer::singleShot(60000, [] {
                if (auto* w = QApplication::activeModalWidget()) qobject_cast<QDialog*>(w)->reject();
            });
            inicio = processador();
            if (pergunta)
                EXPECT_TRUE(ui::QtDialogs().Question(c.texto, QStringLiteral("ATENCAO")));
            else
                ui::QtDialogs().Message(c.texto, QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
            ASSERT_GE(ms, 0) << "the box came up";
            EXPECT_LT(ms, 1000) << "the box came up after " << ms << " ms";
            EXPECT_TRUE(visto.startsWith(c.inicio)) << visto.left(60).toStdString();
            EXPECT_TRUE(visto.endsWith(c.fim)) << visto.right(60).toStdString();
            EXPECT_EQ(visto.contains(QStringLiteral("\n… (mais ")), c.texto != linha) << "the lines left out said";
            EXPECT_LE(visto.size(), ui::kCaracteresNaCaixa + 2 * ui::kLarguraDaLinhaNaCaixa + 80);
            EXPECT_LE(visto.count(QLatin1Char('\n')), ui::kLinhasNaCaixa);
        }
    }
}

// A question of any length fits the screen with both its buttons within
// reach, and answers as the button pressed: a long one shows its first
// lines and its count on top and the whole text in a scrolling view.
TEST(QtDialogsQuestion, AQuestionOfAnyLengthFitsTheScreenWithBothButtonsAndAnswersAsPressed) {
    QStringList registros;
    for (int i = 1; i <= 179; ++i) registros << QStringLiteral("registro %1 do caixa %2").arg(i).arg(i * 11);
    QStringList chaves;
    for (int i = 1; i <= 3000; ++i) chaves << QString::number(100000 + i);
    const QString muitasLinhas = QStringLiteral("Reverte Caixa dos registros (\n") + registros.join('\n') + QStringLiteral(")?");
    const QString umaLinha = QStringLiteral("Reverte Caixa dos registros (") + chaves.join(QStringLiteral(", ")) + QStringLiteral(")?");
    // The same keys on the line after a short one.
    const QString aposUmaCurta =
        QStringLiteral("Reverte Caixa dos registros:\n(") + chaves.join(QStringLiteral(", ")) + QStringLiteral(")?");
    struct Caso {
        const char* nome;
        QString texto;
        bool rola;
        QString noTopo;
        QString botao;  // pressed; empty: Esc
        bool resposta;
    };
    const Caso casos[] = {
        {"short, Sim", QStringLiteral("exclui o registro 12?"), false, QString(), QStringLiteral("&Sim"), true},
        {"short, Não", QStringLiteral("exclui o registro 12?"), false, QString(), QStringLiteral("&Não"), false},
        {"many lines, Sim", muitasLinhas, true, QStringLiteral("180 linhas"), QStringLiteral("&Sim"), true},
        {"many lines, Não", muitasLinhas, true, QStringLiteral("180 linhas"), QStringLiteral("&Não"), false},
        {"many lines, Esc", muitasLinhas, true, QStringLiteral("180 linhas"), QString(), false},
        // An enumeration too wide for the box: a key a line.
        {"one line of 3,000 keys, Sim", umaLinha, true, QStringLiteral("3000 linhas"), QStringLiteral("&Sim"), true},
        {"3,000 keys after a short line, Sim", aposUmaCurta, true, QStringLiteral("3001 linhas"), QStringLiteral("&Sim"),
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool visto = false;
        QRect caixa, telaUtil;
        QStringList botoesFora, botoes;
        QString topo, inteiro;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            visto = true;
            caixa = dlg->frameGeometry();
            telaUtil = dlg->screen()->availableGeometry();
            QPushButton* alvo = nullptr;
            for (auto* b : dlg->findChildren<QPushButton*>()) {
                if (!b->isVisible()) continue;
                botoes << b->text();
                if (!telaUtil.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) botoesFora << b->text();
                if (b->text() == c.botao) alvo = b;
            }
            if (auto* v = dlg->findChild<QPlainTextEdit*>()) inteiro = v->toPlainText();
            for (auto* l : dlg->findChildren<QLabel*>()) topo += l->text();
            if (alvo) alvo->click();
            else QTest::keyClick(dlg, Qt::Key_Escape);
        });
        QTimer::singleShot(3000, [] {
            if (auto* w = QApplication::activeModalWidget()) qobject_cast<QDialog*>(w)->reject();
        });
        const bool resposta = ui::QtDialogs().Question(c.texto, QStringLiteral("CONFIRMA"));
        ASSERT_TRUE(visto);
        EXPECT_EQ(resposta, c.resposta);
        EXPECT_LE(caixa.height(), telaUtil.height()) << "box " << caixa.height() << " px, screen " << telaUtil.height();
        EXPECT_LE(caixa.width(), telaUtil.width());
        EXPECT_EQ(botoes, (QStringList{"&Sim", "&Não"}));
        EXPECT_TRUE(botoesFora.isEmpty()) << botoesFora.join(' ').toStdString() << " off the screen";
        if (c.rola) {
            // The keys of the enumeration each on a line of its own, the text else as it is.
            EXPECT_TRUE(QString(inteiro).replace('\n', ' ') == QString(c.texto).replace('\n', ' '))
                << "the scrolling view holds the whole text";
            if (c.texto == umaLinha)
                EXPECT_EQ(inteiro.split('\n').mid(1, 2), (QStringList{"100002,", "100003,"}));
            if (c.texto == aposUmaCurta)
                EXPECT_EQ(inteiro.split('\n').mid(2, 2), (QStringList{"100002,", "100003,"}));
            EXPECT_TRUE(topo.contains(c.noTopo)) << "the count of lines shows on top: " << topo.toStdString();
            EXPECT_TRUE(topo.contains(c.texto.left(29))) << "the first line shows on top";
        } else {
            EXPECT_TRUE(inteiro.isEmpty());
            EXPECT_TRUE(topo.contains(c.texto));
        }
    }
}

namespace {

// The English words of Qt's own file chooser, as it shows them when nothing
// of it is translated.
bool TemPalavraInglesa(const QString& texto, QString& palavra) {
    static const QSet<QString> inglesas = {
        "open", "save", "all", "files", "file", "back", "forward", "parent", "directory", "create", "new",
        "folder", "list", "detail", "view", "look", "name", "type", "size", "date", "modified", "cancel",
        "choose", "rename", "delete", "show", "hidden", "recent", "places", "sidebar", "computer", "go",
        "change", "mode", "yes", "no", "already", "exists", "replace", "find", "bookmarks", "of"};
    QString limpo = texto;
    limpo.remove(QLatin1Char('&'));
    for (const QString& p : limpo.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
        if (inglesas.contains(p.toLower())) {
            palavra = p;
            return true;
        }
    return false;
}

// Every text a user may read or hear in a window: its title, its labels'
// and buttons' captions, tips and accessible names, its lists' items and
// headings and its menu entries.
QStringList TextosDaJanela(QWidget* janela) {
    QStringList textos{janela->windowTitle()};
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        textos << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (auto* l = qobject_cast<QLabel*>(w)) textos << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) textos << b->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) textos << c->itemText(i);
        if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model())
            for (int i = 0; i < h->count(); ++i) textos << h->model()->headerData(i, h->orientation()).toString();
    }
    for (QAction* a : janela->findChildren<QAction*>()) textos << a->text() << a->toolTip();
    if (auto* box = qobject_cast<QMessageBox*>(janela)) textos << box->text();
    textos.removeAll(QString());
    return textos;
}

// The texts without the names of the folders the chooser was opened on and
// starts beside: those are the machine's (a temporary folder named "new",
// a user "open"), not words of the chooser.
QStringList SemNomesDasPastas(QStringList textos, const QStringList& caminhos) {
    QStringList nomes;
    for (const QString& c : caminhos) nomes << QDir::cleanPath(c).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The longer names first, so that a name inside another goes with it.
    std::sort(nomes.begin(), nomes.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // A name goes only where it stands whole, not inside a word of the
    // chooser's own texts (a folder named "a" leaves "Salvar" alone).
    for (QString& t : textos)
        for (const QString& n : nomes)
            t.replace(QRegularExpression(QStringLiteral("(?<![\\w.-])") + QRegularExpression::escape(n) +
                                         QStringLiteral("(?![\\w.-])"),
                                         QRegularExpression::UseUnicodePropertiesOption),
                      QStringLiteral(" "));
    return textos;
}

// Runs chooser through the real service, on a folder that holds one file;
// while it is open, and again in the question it asks when answered, every
// text is read and the windows closed.
std::vector<QStringList> TextosDoSeletor(const std::function<void(const QString&)>& abre) {
    QTemporaryDir pasta;
    QFile existente(pasta.filePath(QStringLiteral("doc.txt")));
    EXPECT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.close();
    std::vector<QStringList> vistos;
    QList<QPointer<QDialog>> lidas;
    QElapsedTimer relogio;
    relogio.start();
    QTimer vigia;
    vigia.setInterval(30);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        auto* d = qobject_cast<QDialog*>(w);
        if (!d) return;
        if (relogio.elapsed() > 5000) {
            d->reject();
            return;
        }
        if (lidas.contains(d)) {
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
            return;
        }
        lidas << d;
        vistos.push_back(SemNomesDasPastas(TextosDaJanela(d), {pasta.path(), QDir::homePath()}));
        if (auto* seletor = qobject_cast<QFileDialog*>(d); seletor && seletor->acceptMode() == QFileDialog::AcceptSave) {
            // A name that exists: the chooser asks before replacing it.
            seletor->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("doc.txt"));
            QMetaObject::invokeMethod(seletor, "accept", Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        }
    });
    vigia.start();
    abre(pasta.path());
    vigia.stop();
    return vistos;
}

}  // namespace

// Each chooser of the service, given no title and no filter, and the
// question of the save chooser over a file that exists: no text of them is
// in English, and the filter offered is every file's, in Portuguese.
TEST(QtDialogsChoosers, EveryChooserAndItsReplaceQuestionSpeakPortuguese) {
    ui::QtDialogs d;
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> abre;
        size_t janelas;
        const char* titulo;
    };
    const std::vector<Caso> casos = {
        {"open", [&](const QString& p) { d.OpenFile(QString(), p, QString()); }, 1, "Abrir"},
        {"open many", [&](const QString& p) { d.OpenFiles(QString(), p, QString()); }, 1, "Abrir"},
        {"save", [&](const QString& p) { d.SaveFile(QString(), p, QString(), QString()); }, 2, "Salvar como"},
        {"folder", [&](const QString& p) { d.ChooseFolder(QString(), p); }, 1, "Selecionar pasta"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::vector<QStringList> vistos = TextosDoSeletor(c.abre);
        ASSERT_EQ(vistos.size(), c.janelas);
        EXPECT_EQ(vistos[0].value(0).toStdString(), c.titulo);
        for (const QStringList& textos : vistos)
            for (const QString& t : textos) {
                QString palavra;
                EXPECT_FALSE(TemPalavraInglesa(t, palavra)) << "\"" << qPrintable(t) << "\" (" << qPrintable(palavra) << ")";
            }
    }
    const std::vector<QStringList> aberto = TextosDoSeletor([&](const QString& p) { d.OpenFile(QString(), p, QString()); });
    ASSERT_EQ(aberto.size(), 1u);
    EXPECT_TRUE(aberto[0].contains(QStringLiteral("Todos os arquivos (*)"))) << qPrintable(aberto[0].join(" | "));
    const std::vector<QStringList> salvo =
        TextosDoSeletor([&](const QString& p) { d.SaveFile(QString(), p, QString(), QString()); });
    ASSERT_EQ(salvo.size(), 2u);
    EXPECT_TRUE(salvo[1].join(QLatin1Char(' ')).contains(QStringLiteral("doc.txt já existe"))) << qPrintable(salvo[1].join(" | "));
}

namespace {

// The English words of Qt's own colour chooser, as it shows them when
// nothing of it is translated.
QStringList PalavrasInglesasDaCor(const QStringList& textos) {
    static const QSet<QString> inglesas = {"select", "color", "colors", "hue", "sat", "val", "red", "green",
                                           "blue", "alpha", "channel", "basic", "custom", "add", "to", "pick",
                                           "screen", "cursor", "at", "press", "cancel"};
    QStringList achadas;
    for (QString t : textos) {
        t.remove(QLatin1Char('&'));
        for (const QString& p : t.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
            if (inglesas.contains(p.toLower())) achadas << QStringLiteral("%1 (in \"%2\")").arg(p, t);
    }
    return achadas;
}

}  // namespace

// The colour chooser of the service, with no title and with one: every text
// of it is Portuguese, the hint shown while a colour is picked from the
// screen too, and Qt's own title is given in Portuguese when none is.
TEST(QtDialogsChoosers, TheColourChooserSpeaksPortuguese) {
    ui::QtDialogs d;
    const struct {
        const char* caso;
        const char* titulo;
        const char* visto;
    } casos[] = {{"no title", "", "Selecionar cor"}, {"a title", "Cor TOTAL", "Cor TOTAL"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QStringList textos, dica;
        bool visto = false;
        QTimer vigia;
        vigia.setInterval(30);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg || visto) return;
            visto = true;
            textos = TextosDaJanela(dlg);
            // Picking from the screen shows where the cursor is and how to stop.
            QHash<QLabel*, QString> antes;
            for (auto* l : dlg->findChildren<QLabel*>()) antes[l] = l->text();
            for (auto* b : dlg->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("&Capturar cor da tela")) b->click();
            for (auto* l : dlg->findChildren<QLabel*>())
                if (l->text() != antes.value(l)) dica << l->text();
            QTest::keyClick(dlg, Qt::Key_Escape);
            QMetaObject::invokeMethod(dlg, "reject", Qt::QueuedConnection);
        });
        QTimer::singleShot(5000, [] {
            if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->reject();
        });
        vigia.start();
        QColor cor(255, 255, 0);
        EXPECT_FALSE(d.ChooseColor(QString::fromUtf8(c.titulo), cor));
        vigia.stop();
        ASSERT_TRUE(visto);
        EXPECT_EQ(cor, QColor(255, 255, 0)) << "a cancelled chooser leaves the colour alone";
        EXPECT_EQ(textos.value(0).toStdString(), c.visto);
        for (const char* t : {"&Matiz:", "&Saturação:", "&Valor:", "Ve&rmelho:", "V&erde:", "A&zul:", "Cores &básicas",
                              "Cores &personalizadas", "&Adicionar às cores personalizadas", "&Capturar cor da tela",
                              "Cancelar"})
            EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " in: " << qPrintable(textos.join(" | "));
        EXPECT_TRUE(PalavrasInglesasDaCor(textos).isEmpty()) << qPrintable(PalavrasInglesasDaCor(textos).join('\n'));
        ASSERT_EQ(dica.size(), 1) << qPrintable(textos.join(" | "));
        EXPECT_TRUE(dica[0].endsWith(QStringLiteral("\nTecle Esc para cancelar"))) << qPrintable(dica[0]);
        EXPECT_TRUE(dica[0].startsWith(QStringLiteral("Cursor em "))) << qPrintable(dica[0]);
    }
}
