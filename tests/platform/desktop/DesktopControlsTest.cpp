#include "TestSupport.h"
#include "desktop/Table.h"
#include "ui/DBControls.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QTest>

#include <functional>

namespace {

// A small table behind one data source: a key, a name, a number, a flag,
// a kind code and a text of several lines.
class Controles : public ::testing::Test {
protected:
    void SetUp() override {
        t.setTableName(pasta.file("CTRL.DB"));
        t.FieldDefinitions() = {{"Codigo", desktop::kAutoInc, 0, false, 0}, {"Nome", desktop::kString, 20, false, 0},
                                {"Tamanho", desktop::kInteger, 0, false, 0}, {"Ativo", desktop::kBoolean, 0, false, 0},
                                {"Tipo", desktop::kInteger, 0, false, 0},    {"Texto", desktop::kMemo, 0, false, 0}};
        t.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""}};
        t.CreateTable();
        t.Open();
        fonte.setDataSet(&t);
        for (ui::DBEdit* e : {&nome, &tamanho}) e->setDataSource(&fonte);
        nome.setDataField("Nome");
        tamanho.setDataField("Tamanho");
        texto.setDataSource(&fonte);
        texto.setDataField("Texto");
        ativo.setDataSource(&fonte);
        ativo.setDataField("Ativo");
        tipo.addItems({"zero", "um", "dois"});
        tipo.OnGetText = [](const QString& s) { return QStringList{"zero", "um", "dois"}.value(s.toInt()); };
        tipo.OnSetText = [](const QString& n) {
            return n.isEmpty() ? QString() : QString::number(std::max(0, int(QStringList{"zero", "um", "dois"}.indexOf(n))));
        };
        tipo.setDataSource(&fonte);
        tipo.setDataField("Tipo");
        nav.setDataSource(&fonte);
    }
    void linha(const char* n, int tam, bool at, int tp) {
        t.Append();
        t.FieldByName("Nome").setAsString(n);
        t.FieldByName("Tamanho").setAsInteger(tam);
        t.FieldByName("Ativo").setAsBoolean(at);
        t.FieldByName("Tipo").setAsInteger(tp);
        t.Post();
    }
    // What the user types into an edit.
    static void digita(ui::DBEdit& e, const QString& s) {
        e.setText(s);
        emit e.textEdited(s);
    }
    QString mostrado() {
        return nome.text() + "|" + tamanho.text() + "|" + (ativo.isChecked() ? "x" : "-") + "|" + tipo.currentText() + "|" +
               texto.toPlainText();
    }
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    desktop::Table t;
    ui::DataSource fonte;
    ui::DBEdit nome, tamanho;
    ui::DBMemo texto;
    ui::DBCheckBox ativo{"Ativo"};
    ui::DBComboBox tipo;
    ui::DBNavigator nav;
};

TEST_F(Controles, ControlsShowTheCurrentRowAndFollowTheTable) {
    EXPECT_EQ(mostrado(), "||-||") << "an empty table";
    linha("ana", 3, true, 2);
    linha("bia", 5, false, 0);
    t.First();
    EXPECT_EQ(mostrado(), "ana|3|x|dois|");
    nav.BtnClick(ui::DBNavigator::Next);
    EXPECT_EQ(mostrado(), "bia|5|-|zero|");
    t.Close();
    EXPECT_EQ(mostrado(), "||-||") << "a closed table shows nothing";
}

// An edit takes its field's width, or a smaller one the window gave it; a
// value longer than the edit takes is shown whole, read-only, and leaving the
// edit writes nothing back.
TEST_F(Controles, AnEditTakesItsFieldsWidthAndShowsALongerValueWholeWithoutWritingIt) {
    EXPECT_EQ(nome.maxLength(), 20);
    ui::DBEdit curto;
    curto.setMaxLength(3);
    curto.setDataSource(&fonte);
    curto.setDataField("Nome");
    linha("ana", 3, true, 2);
    linha("mariana", 5, false, 0);
    t.First();
    EXPECT_EQ(curto.maxLength(), 3);
    EXPECT_EQ(curto.text(), "ana");
    EXPECT_FALSE(curto.isReadOnly());
    t.Next();
    EXPECT_EQ(curto.text(), "mariana");
    EXPECT_TRUE(curto.isReadOnly());
    EXPECT_FALSE(curto.toolTip().isEmpty());
    emit curto.editingFinished();
    EXPECT_FALSE(t.Editing());
    EXPECT_EQ(t.FieldByName("Nome").AsString(), "mariana");
    t.First();
    EXPECT_EQ(curto.text(), "ana");
    EXPECT_FALSE(curto.isReadOnly());
    EXPECT_EQ(curto.maxLength(), 3);
}

TEST_F(Controles, WhatTheUserEntersGoesIntoTheRowAndPostsWithTheNavigator) {
    // Typing into an empty table starts a new row.
    digita(nome, QString::fromUtf8("ação"));
    EXPECT_EQ(t.State(), desktop::DataSetState::Insert);
    digita(tamanho, "12");
    ativo.click();
    tipo.Choose("um");
    texto.setPlainText("linha 1\nlinha 2");
    EXPECT_TRUE(nav.button(ui::DBNavigator::Post)->isEnabled());
    nav.BtnClick(ui::DBNavigator::Post);
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("Nome").AsString(), QString::fromUtf8("ação"));
    EXPECT_EQ(t.FieldByName("Tamanho").AsInteger(), 12);
    EXPECT_TRUE(t.FieldByName("Ativo").AsBoolean());
    EXPECT_EQ(t.FieldByName("Tipo").AsInteger(), 1);
    EXPECT_EQ(t.FieldByName("Texto").AsString(), "linha 1\r\nlinha 2") << "lines end in CR LF";
    EXPECT_EQ(mostrado(), QString::fromUtf8("ação|12|x|um|linha 1\nlinha 2"));

    // An edit of the row, then Cancel gives its values back.
    digita(nome, "outro");
    EXPECT_EQ(t.State(), desktop::DataSetState::Edit);
    nav.BtnClick(ui::DBNavigator::Cancel);
    EXPECT_EQ(nome.text(), QString::fromUtf8("ação"));
    // A name the edit handler gives nothing for leaves the field.
    tipo.OnSetText = [](const QString&) { return QString(); };
    tipo.Choose("dois");
    EXPECT_FALSE(t.Editing());
    EXPECT_EQ(tipo.currentText(), "um");
}

TEST_F(Controles, AValueTheFieldRefusesIsShownWhenTheEditIsLeft) {
    linha("ana", 3, true, 0);
    digita(tamanho, "1x");
    EXPECT_EQ(t.FieldByName("Tamanho").AsInteger(), 3) << "the field keeps its value";
    EXPECT_TRUE(dialogos.messages().isEmpty()) << "nothing said while typing";
    emit tamanho.editingFinished();
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].title, "ERRO");
    EXPECT_EQ(tamanho.text(), "1x") << "kept for correction";
    nav.BtnClick(ui::DBNavigator::Cancel);
    EXPECT_EQ(tamanho.text(), "3") << "the edit cancelled, the field shows again";
}

TEST_F(Controles, NavigatorButtonsFollowTheStateAndBeforeActionCanStopThem) {
    using N = ui::DBNavigator;
    const auto ligados = [this] {
        QString s;
        for (int b = 0; b < N::ButtonCount; ++b) s += nav.button(N::Button(b))->isEnabled() ? '1' : '0';
        return s;
    };
    // First Prior Next Last Insert Delete Edit Post Cancel
    EXPECT_EQ(ligados(), "000010000") << "empty";
    linha("ana", 1, false, 0);
    linha("bia", 2, false, 0);
    t.First();
    EXPECT_EQ(ligados(), "001111100") << "on the first of two";
    nav.BtnClick(N::Last);
    EXPECT_EQ(ligados(), "110011100") << "on the last";
    nav.BtnClick(N::Edit);
    EXPECT_EQ(ligados(), "110011011") << "editing";
    nav.BtnClick(N::Cancel);

    QList<N::Button> pedidos;
    nav.BeforeAction = [&](N::Button b) {
        pedidos << b;
        return b != N::Delete;
    };
    nav.BtnClick(N::Delete);
    EXPECT_EQ(t.RecordCount(), 2) << "stopped before it";
    EXPECT_TRUE(dialogos.questions().isEmpty());
    nav.BeforeAction = nullptr;
    dialogos.answerNo().answerYes();
    nav.BtnClick(N::Delete);
    EXPECT_EQ(t.RecordCount(), 2) << "No keeps the row";
    nav.BtnClick(N::Delete);
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(dialogos.questions(), (QStringList{"Exclui o registro?", "Exclui o registro?"}));
    EXPECT_EQ(pedidos, QList<N::Button>{N::Delete});
    EXPECT_EQ(t.FieldByName("Nome").AsString(), "ana");
}

TEST_F(Controles, ADatasetFailureShowsInTheErrorBox) {
    linha("ana", 1, false, 0);
    digita(nome, "nova");
    {
        desktop::Table outra;
        outra.setTableName(t.TableName());
        outra.Open();
        outra.Delete();
    }
    nav.BtnClick(ui::DBNavigator::Post);
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].title, "ERRO");
    EXPECT_TRUE(dialogos.shown()[0].text.contains(QString::fromUtf8("excluído por outra janela")))
        << dialogos.shown()[0].text.toStdString();
    EXPECT_TRUE(t.IsEmpty());
}

// Keys as the keyboard gives them: a letter beyond ASCII comes as a key
// event carrying its text.
void Teclas(QWidget* w, const QString& texto) {
    for (const QChar ch : texto) {
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// A text with a character the table's code page cannot hold, typed key by
// key or set whole, into an edit or a memo, over a Paradox or a dBase
// table: the row keeps what it held all along (never the text cut short at
// the refused character), leaving the control tells why and keeps the text,
// the row does not post until it is mended or cancelled, and the file holds
// no part of the refused text.
TEST(ControlesRecusa, ARefusedCharacterNeverLeavesTheTextCutShortInTheRow) {
    const struct {
        const char* arquivo;
        bool memo;
        bool inteiro;  // set whole rather than typed
    } casos[] = {
        {"CTRL.DB", false, false}, {"CTRL.DB", false, true}, {"CTRL.DB", true, false}, {"CTRL.DB", true, true},
        {"CTRL.DBF", false, false}, {"CTRL.DBF", false, true}, {"CTRL.DBF", true, false}, {"CTRL.DBF", true, true},
    };
    const QString recusado = QString::fromUtf8("preço Ω fim");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.arquivo) + (c.memo ? " memo" : " edit") + (c.inteiro ? ", whole" : ", typed"));
        testsupport::TempFolder pasta;
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo{dialogos};
        desktop::Table t;
        t.setTableName(pasta.file(c.arquivo));
        t.FieldDefinitions() = {{"Nome", desktop::kString, 20, false, 0}, {"Texto", desktop::kMemo, 0, false, 0}};
        t.CreateTable();
        t.Open();
        t.Append();
        t.FieldByName("Nome").setAsString("Estoque");
        t.FieldByName("Texto").setAsString("Estoque");
        t.Post();
        ui::DataSource fonte(&t);
        QWidget janela;
        auto* nome = new ui::DBEdit(&janela);
        auto* texto = new ui::DBMemo(&janela);
        nome->setDataSource(&fonte);
        nome->setDataField("Nome");
        texto->setDataSource(&fonte);
        texto->setDataField("Texto");
        janela.show();
        const char* campo = c.memo ? "Texto" : "Nome";

        if (c.memo) {
            texto->selectAll();
            if (c.inteiro)
                texto->setPlainText(recusado);
            else
                Teclas(texto, recusado);
            EXPECT_EQ(texto->toPlainText(), recusado) << "the control keeps what was typed";
        } else {
            nome->selectAll();
            if (c.inteiro) {
                nome->setText(recusado);
                emit nome->textEdited(recusado);
            } else {
                Teclas(nome, recusado);
            }
            EXPECT_EQ(nome->text(), recusado) << "the control keeps what was typed";
        }
        EXPECT_EQ(t.FieldByName(campo).AsString(), "Estoque") << "while typing";
        EXPECT_TRUE(dialogos.messages().isEmpty());

        if (c.memo) {
            QFocusEvent saida(QEvent::FocusOut);
            QCoreApplication::sendEvent(texto, &saida);
        } else {
            emit nome->editingFinished();
        }
        EXPECT_EQ(dialogos.messages(),
                  QStringList{QString::fromUtf8("o campo %1 não guarda o caractere \"Ω\" (seria gravado como \"?\")")
                                  .arg(campo)});
        EXPECT_EQ(c.memo ? texto->toPlainText() : nome->text(), recusado) << "the control keeps it for correction";
        EXPECT_THROW(t.Post(), desktop::Erro) << "the row does not post without it";
        t.Cancel();
        EXPECT_EQ(c.memo ? texto->toPlainText() : nome->text(), "Estoque") << "cancelled, the control shows the row";
        t.Close();

        desktop::Table lida;
        lida.setTableName(t.TableName());
        lida.Open();
        EXPECT_EQ(lida.FieldByName(campo).AsString(), "Estoque");
        lida.Close();
        for (const QString& n : QDir(pasta.path()).entryList(QDir::Files)) {
            QFile f(pasta.file(n));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_FALSE(f.readAll().contains("pre\xe7o")) << n.toStdString();
        }
    }
}

// Refused edits made anywhere in the text, key by key as the keyboard
// gives them, into an edit and a memo over a stored row: whatever the keys
// did (typing at the start or in the middle, Backspace, Delete, a paste),
// the row keeps what it held before the edit began, never a text changed
// on the way; the control keeps what was typed for correction; leaving it
// names the field by its caption; a post is refused with the same words
// and writes nothing; Cancel shows the row again.
TEST(ControlesRecusa, ARefusedEditAnywhereInTheTextLeavesTheRowAsItWasBeforeTheEdit) {
    using Teclado = std::function<void(QWidget*)>;
    const auto teclas = [](Qt::Key k, int vezes) {
        return [k, vezes](QWidget* w) {
            for (int i = 0; i < vezes; ++i) QTest::keyClick(w, k);
        };
    };
    const auto cola = [](const char* texto) {
        return [texto](QWidget* w) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(texto));
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        };
    };
    const auto digita = [](const char* texto) { return [texto](QWidget* w) { Teclas(w, QString::fromUtf8(texto)); }; };
    const struct {
        const char* caso;
        const char* linha;  // what the row holds
        std::vector<Teclado> teclado;
        const char* digitado;  // what the control shows after the keys
    } casos[] = {
        {"typed at the start", "Estoque", {teclas(Qt::Key_Home, 1), digita("preço Ω fim ")}, "preço Ω fim Estoque"},
        {"Backspaces, then the refused character", "preço antigo",
         {teclas(Qt::Key_End, 1), teclas(Qt::Key_Backspace, 6), digita("Ω")}, "preço Ω"},
        {"typed in the middle", "Estoque", {teclas(Qt::Key_Home, 1), teclas(Qt::Key_Right, 3), digita("xΩ")},
         "EstxΩoque"},
        {"Delete, then the refused character", "Estoque",
         {teclas(Qt::Key_Home, 1), teclas(Qt::Key_Delete, 3), digita("Ω")}, "Ωoque"},
        {"a paste over the whole text", "Estoque",
         {[](QWidget* w) { QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier); }, cola("novo Ω nome")}, "novo Ω nome"},
        {"a paste in the middle after typing", "Estoque",
         {teclas(Qt::Key_End, 1), digita(" novo"), teclas(Qt::Key_Left, 4), cola("Ω")}, "Estoque Ωnovo"},
    };
    for (const char* arquivo : {"CTRL.DB", "CTRL.DBF"}) {
        for (const bool memo : {false, true}) {
            for (const auto& c : casos) {
                SCOPED_TRACE(std::string(arquivo) + (memo ? " memo, " : " edit, ") + c.caso);
                testsupport::TempFolder pasta;
                ui::ScriptedDialogs dialogos;
                ui::DialogsScope escopo{dialogos};
                desktop::Table t;
                t.setTableName(pasta.file(arquivo));
                t.FieldDefinitions() = {{"Nome", desktop::kString, 30, false, 0}, {"Texto", desktop::kMemo, 0, false, 0}};
                t.CreateTable();
                t.Open();
                t.Append();
                t.FieldByName("Nome").setAsString(QString::fromUtf8(c.linha));
                t.FieldByName("Texto").setAsString(QString::fromUtf8(c.linha));
                t.Post();
                const auto antes = [&] {
                    QMap<QString, QByteArray> a;
                    for (const QString& n : QDir(pasta.path()).entryList(QDir::Files)) {
                        QFile f(pasta.file(n));
                        if (f.open(QIODevice::ReadOnly)) a[n] = f.readAll();
                    }
                    return a;
                };
                const auto arquivos = antes();
                ui::DataSource fonte(&t);
                QWidget janela;
                auto* layout = new QFormLayout(&janela);
                auto* nome = new ui::DBEdit;
                auto* texto = new ui::DBMemo;
                layout->addRow(new QLabel("Nome do &produto:"), nome);
                layout->addRow(new QLabel(QString::fromUtf8("Descrição")), texto);
                static_cast<QLabel*>(layout->labelForField(nome))->setBuddy(nome);
                static_cast<QLabel*>(layout->labelForField(texto))->setBuddy(texto);
                nome->setDataSource(&fonte);
                nome->setDataField("Nome");
                texto->setDataSource(&fonte);
                texto->setDataField("Texto");
                ui::DBNavigator nav;
                nav.setDataSource(&fonte);
                janela.show();
                QWidget* controle = memo ? static_cast<QWidget*>(texto) : nome;
                const char* campo = memo ? "Texto" : "Nome";
                const auto mostrado = [&] { return memo ? texto->toPlainText() : nome->text(); };
                controle->setFocus();
                for (const Teclado& k : c.teclado) k(controle);
                ASSERT_EQ(mostrado(), QString::fromUtf8(c.digitado)) << "the keys did what the case says";
                EXPECT_EQ(t.FieldByName(campo).AsString(), QString::fromUtf8(c.linha)) << "while typing";
                EXPECT_TRUE(dialogos.messages().isEmpty());

                if (memo) {
                    QFocusEvent saida(QEvent::FocusOut);
                    QCoreApplication::sendEvent(texto, &saida);
                } else {
                    emit nome->editingFinished();
                }
                const QString recusa = QString::fromUtf8("o campo %1 não guarda o caractere \"Ω\" (seria gravado como \"?\")")
                                           .arg(memo ? QString::fromUtf8("Descrição") : QString("Nome do produto"));
                EXPECT_EQ(dialogos.messages(), QStringList{recusa}) << "named by the caption beside it";
                EXPECT_EQ(mostrado(), QString::fromUtf8(c.digitado)) << "kept for correction";
                EXPECT_EQ(t.FieldByName(campo).AsString(), QString::fromUtf8(c.linha));

                nav.BtnClick(ui::DBNavigator::Post);
                EXPECT_EQ(dialogos.messages(), (QStringList{recusa, recusa})) << "the post is refused with the same words";
                EXPECT_TRUE(t.Editing());
                EXPECT_EQ(antes(), arquivos) << "no file written";
                nav.BtnClick(ui::DBNavigator::Cancel);
                EXPECT_EQ(mostrado(), QString::fromUtf8(c.linha)) << "Cancel shows the row again";
                t.Close();
                desktop::Table lida;
                lida.setTableName(t.TableName());
                lida.Open();
                EXPECT_EQ(lida.FieldByName(campo).AsString(), QString::fromUtf8(c.linha));
            }
        }
    }
}

// A refused text, mended in the control: the mended text goes into the row
// and posts; another control of the row written meanwhile leaves the refused
// text where it is.
TEST_F(Controles, ARefusedTextMendedInTheControlIsTheOneThatPosts) {
    linha("ana", 3, true, 0);
    nome.setFocus();
    nome.end(false);
    Teclas(&nome, QString::fromUtf8(" Ω"));
    emit nome.editingFinished();
    ASSERT_EQ(dialogos.messages().size(), 1);
    digita(tamanho, "7");
    EXPECT_EQ(nome.text(), QString::fromUtf8("ana Ω")) << "another field written: the refused text stays";
    nome.end(false);
    QTest::keyClick(&nome, Qt::Key_Backspace);
    Teclas(&nome, "b");
    EXPECT_EQ(t.FieldByName("Nome").AsString(), "ana b");
    // Two controls refused: the one mended leaves the other's refusal held.
    texto.moveCursor(QTextCursor::End);
    Teclas(&texto, QString::fromUtf8("Ω"));
    QFocusEvent saida(QEvent::FocusOut);
    QCoreApplication::sendEvent(&texto, &saida);
    ASSERT_EQ(dialogos.messages().size(), 2);
    nome.end(false);
    Teclas(&nome, QString::fromUtf8("Ω"));
    emit nome.editingFinished();
    ASSERT_EQ(dialogos.messages().size(), 3);
    QTest::keyClick(&nome, Qt::Key_Backspace);
    EXPECT_EQ(t.FieldByName("Nome").AsString(), "ana b");
    nav.BtnClick(ui::DBNavigator::Post);
    EXPECT_TRUE(t.Editing()) << "the memo's refused text is still out of the row";
    ASSERT_EQ(dialogos.messages().size(), 4);
    EXPECT_EQ(dialogos.messages().back(), dialogos.messages().at(1)) << "refused with the memo's words";
    texto.moveCursor(QTextCursor::End);
    QTest::keyClick(&texto, Qt::Key_Backspace);
    nav.BtnClick(ui::DBNavigator::Post);
    EXPECT_FALSE(t.Editing());
    EXPECT_EQ(dialogos.messages().size(), 4) << dialogos.messages().join(" / ").toStdString();
    EXPECT_EQ(t.FieldByName("Nome").AsString(), "ana b");
    EXPECT_EQ(t.FieldByName("Tamanho").AsInteger(), 7);
}

// A refusal names the field by the caption of the control that wrote it,
// shown as the label shows it; a write of the program's own, after the
// control's refused one, names it by its own name.
TEST(ControlesRecusa, OnlyTheControlsOwnWritesAreNamedByItsCaption) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    desktop::Table t;
    t.setTableName(pasta.file("CTRL.DB"));
    t.FieldDefinitions() = {{"Nome", desktop::kString, 30, false, 0}};
    t.CreateTable();
    t.Open();
    t.Append();
    t.FieldByName("Nome").setAsString("ana");
    t.Post();
    ui::DataSource fonte(&t);
    QWidget janela;
    auto* layout = new QFormLayout(&janela);
    auto* nome = new ui::DBEdit;
    auto* rotulo = new QLabel("Nome && &marca:");
    layout->addRow(rotulo, nome);
    rotulo->setBuddy(nome);
    nome->setDataSource(&fonte);
    nome->setDataField("Nome");
    janela.show();
    nome->setFocus();
    nome->end(false);
    Teclas(nome, QString::fromUtf8(" bΩ"));
    emit nome->editingFinished();
    const QString recusa = QString::fromUtf8("o campo %1 não guarda o caractere \"Ω\" (seria gravado como \"?\")");
    EXPECT_EQ(dialogos.messages(), QStringList{recusa.arg("Nome & marca")});
    ASSERT_EQ(t.FieldByName("Nome").AsString(), "ana") << "the row as before the edit";
    for (const char* texto : {"Ω", "b Ω"}) {
        try {
            t.FieldByName("Nome").setAsString(QString::fromUtf8(texto));
            ADD_FAILURE() << "not refused";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), recusa.arg("Nome"));
        }
    }
}

// A text typed and accepted, the control left and then come back to: a
// refused keystroke goes back to that text, not to what the row held
// before it.
TEST_F(Controles, ARefusalAfterTheControlWasLeftGoesBackToWhatWasTypedBefore) {
    linha("ana", 3, true, 0);
    nome.selectAll();
    Teclas(&nome, "Bia");
    emit nome.editingFinished();
    nome.end(false);
    Teclas(&nome, QString::fromUtf8(" Ω"));
    EXPECT_EQ(t.FieldByName("Nome").AsString(), "Bia");

    texto.setPlainText("um");
    QFocusEvent saida(QEvent::FocusOut);
    QCoreApplication::sendEvent(&texto, &saida);
    texto.moveCursor(QTextCursor::End);
    Teclas(&texto, QString::fromUtf8(" Ω"));
    EXPECT_EQ(t.FieldByName("Texto").AsString(), "um");
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

}  // namespace
