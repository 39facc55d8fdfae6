// The maintenance access code: the prompt, and the guard that compares what
// it returns with the setting.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "TestSupport.h"
#include "common/IniAplicacao.h"
#include "common/TFrPergunta.h"
#include "ui/ScriptedDialogs.h"

namespace {

// One dialog serves every case and the Esc check, so text left over from an earlier prompt would
// show up in the next one's empty-field checks.
TEST(MaintenancePrompt, ReturnsTheCodeFieldOnOkAndNothingElse) {
    TFrDlgSenha w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Senha"));
    EXPECT_EQ(w.Edit1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.Edit2->echoMode(), QLineEdit::Normal);

    struct Caso {
        const char* nome;
        const char* codigo;
        const char* caps;
        bool ok;
        QString esperado;
    };
    // The second row types "abc" into Edit2 alone and expects an empty result, while the fourth
    // types a code into Edit1 and drops it by clicking BitBtn2.
    const std::vector<Caso> casos = {
        {"OK with the code field empty", "", "", true, ""},
        {"the caps field is never returned", "", "abc", true, ""},
        {"typed in upper case, returned so", "SEGREDO", "abc", true, "SEGREDO"},
        {"cancelled after typing", "Segredo", "", false, ""},
        {"typed as it is, blanks kept", " Segredo ", "", true, " Segredo "},
    };
    for (const Caso& c : casos) {
        // Queued before PedeSenha is called, because that call returns only once the prompt is
        // answered; the timer fires inside its event loop. The captured references stay valid,
        // since c and w outlive the call.
        QTimer::singleShot(0, &w, [&] {
            // Every prompt starts with both fields empty.
            EXPECT_TRUE(w.Edit1->text().isEmpty()) << c.nome;
            EXPECT_TRUE(w.Edit2->text().isEmpty()) << c.nome;
            QTest::keyClicks(w.Edit2, QString::fromLatin1(c.caps));
            QTest::keyClicks(w.Edit1, QString::fromLatin1(c.codigo));
            (c.ok ? w.BitBtn1 : w.BitBtn2)->click();
        });
        EXPECT_EQ(w.PedeSenha(), c.esperado) << c.nome;
    }
    // Esc cancels.
    QTimer::singleShot(0, &w, [&] {
        QTest::keyClicks(w.Edit1, "Segredo");
        QTest::keyClick(w.Edit1, Qt::Key_Escape);
    });
    // Qt compares a null and an empty QString as equal, so this accepts either.
    EXPECT_EQ(w.PedeSenha(), QString());
}

// Points the global IniAplicacao at a settings file in a temporary folder for each test, starting
// without the key.
class MaintenanceGuard : public ::testing::Test {
protected:
    void SetUp() override {
        anterior = IniAplicacao;
        ini = std::make_unique<ini::IniFile>(pasta.file(QStringLiteral("Brevanton2.cfg")));
        IniAplicacao = ini.get();
    }
    // Runs before the fixture's members are destroyed, so the global never points at a freed ini.
    void TearDown() override { IniAplicacao = anterior; }
    // Declared before ini so that it is destroyed after it: the folder outlasts the object using a
    // file in it.
    testsupport::TempFolder pasta;
    std::unique_ptr<ini::IniFile> ini;
    ini::IniFile* anterior = nullptr;
    ui::ScriptedDialogs dialogos;
};

TEST_F(MaintenanceGuard, OpensOnlyForTheWholeCodeInItsCase) {
    ini->WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_MANUTENCAO"), QStringLiteral("Manut#1"));
    ui::DialogsScope escopo(dialogos);
    // Answers are taken in order, one per guard call below, so the two sequences must stay
    // aligned.
    dialogos.answerPassword("Manut#1").answerPassword("manut#1").answerPassword("Manut#").cancelPassword()
        .answerPassword("");
    TFrDlgSenha prompt;
    EXPECT_TRUE(AcessoManutencaoLiberado(&prompt));
    EXPECT_FALSE(AcessoManutencaoLiberado(&prompt)) << "another letter case";
    EXPECT_FALSE(AcessoManutencaoLiberado(&prompt)) << "a part of it";
    EXPECT_FALSE(AcessoManutencaoLiberado(&prompt)) << "cancelled";
    EXPECT_FALSE(AcessoManutencaoLiberado(&prompt)) << "empty";
    // Five prompts, no message: a refusal is silent and the code is never
    // shown.
    ASSERT_EQ(dialogos.shown().size(), 5);
    for (const auto& s : dialogos.shown()) {
        EXPECT_EQ(s.kind, ui::ScriptedDialogs::Kind::Password);
        EXPECT_FALSE(s.text.contains(QStringLiteral("Manut#1")));
    }
}

TEST_F(MaintenanceGuard, WithoutTheSettingNothingIsAskedAndTheKeyIsNamed) {
    ui::DialogsScope escopo(dialogos);
    TFrDlgSenha prompt;
    // Neither a missing key nor no settings file at all opens anything,
    // whatever a prompt would have returned.
    EXPECT_FALSE(AcessoManutencaoLiberado(&prompt));
    // Only the global is cleared; ini still owns its object, and TearDown puts the earlier pointer
    // back.
    IniAplicacao = nullptr;
    EXPECT_FALSE(AcessoManutencaoLiberado(&prompt));
    // One message per refusal; the fatal check also keeps the loop from passing on an empty list.
    ASSERT_EQ(dialogos.shown().size(), 2);
    for (const auto& s : dialogos.shown()) {
        EXPECT_EQ(s.kind, ui::ScriptedDialogs::Kind::Message);
        EXPECT_TRUE(s.text.contains(QStringLiteral("[PARAMETROS] SENHA_MANUTENCAO"))) << s.text.toStdString();
    }
}

}  // namespace
