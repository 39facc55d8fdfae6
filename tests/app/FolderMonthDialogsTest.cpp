/*
 * Drives two dialog windows, a folder chooser and a month and year chooser, with no user present.
 * Most runs queue a zero-delay timer before calling Execute, and its callback sets the fields and
 * presses the window's own buttons while Execute is processing events. The folder tests work on a
 * temporary folder on disk, and the month tests supply the years through a callback. Message texts
 * are recorded by a scripted dialogs object and compared afterwards.
 */
#include "TestSupport.h"
#include "common/TFrDlgDiretorio.h"
#include "db/query/TFrDlgMesAnoFis2.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

QStringList Itens(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

TEST(FolderDialog, OpensOnTheGivenFolderOrOnTheOneShownLastAndAnswersIt) {
    testsupport::TempFolder pasta;
    QDir(pasta.path()).mkdir("SINTEGRA");
    QFile f(pasta.file("a.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TFrDlgDirSintegra w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Brevanton2 - pastas dos arquivos SINTEGRA"));
    // Must be queued before Execute, because the callback can run only while that call processes
    // events.
    QTimer::singleShot(0, &w, [&] { w.BitBtn1->click(); });
    EXPECT_TRUE(w.Execute(pasta.path()));
    EXPECT_EQ(w.Diretorio(), QDir(pasta.path()).absolutePath());
    EXPECT_TRUE(Itens(w.DirectoryListBox1).contains("SINTEGRA"));
    EXPECT_EQ(Itens(w.FileListBox1), QStringList{"a.txt"});

    // An empty path and a missing one both fall back to the folder of the accepted run, and
    // cancelling leaves Diretorio unchanged.
    for (const QString& dada : {QString(), pasta.file("nao-existe")}) {
        QTimer::singleShot(0, &w, [&] { w.BitBtn2->click(); });
        EXPECT_FALSE(w.Execute(dada));
        EXPECT_EQ(w.Diretorio(), QDir(pasta.path()).absolutePath());
    }
    TFrDlgDiretorioImpEcf e;
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Brevanton2 - pasta dos arquivos ECF"));
}

TEST(FolderDialog, CreatesANamedFolderInsideTheFolderShownAndRefusesEmptyOrExistingNames) {
    ui::ScriptedDialogs script;
    ui::DialogsScope scope(script);
    testsupport::TempFolder pasta;
    TFrDlgDiretorio w;
    w.MostraPasta(pasta.path());
    // No name has been typed yet, so this call produces the first of the two messages checked
    // below.
    w.BtCriaPastaClick();
    w.EdNovaPasta->setText("NOVA");
    w.BtCriaPasta->click();
    EXPECT_TRUE(QDir(pasta.file("NOVA")).exists());
    EXPECT_TRUE(Itens(w.DirectoryListBox1).contains("NOVA"));
    EXPECT_EQ(w.PastaMostrada(), QDir(pasta.path()).absolutePath());  // stays where it was
    w.BtCriaPasta->click();
    EXPECT_EQ(script.messages(), (QStringList{"Digite o nome da pasta", "Pasta [NOVA] não pode ser criada"}));
}

class MonthYear : public ::testing::Test {
protected:
    void SetUp() override {
        // Reads anos at call time, so a test can change the years after SetUp and the next showing
        // uses them.
        w.PreenchePeriodoAnos = [this](QStringList& l) { l << anos; };
    }
    // Shows the window, picks month and year positions and confirms.
    bool Confirma(int& mes, int& ano, int posMes, int posAno) {
        QTimer::singleShot(0, &w, [=, this] {
            // A negative position leaves the month as Execute set it from mes.
            if (posMes >= 0) w.ComboBoxMes->setCurrentIndex(posMes);
            w.ComboBoxAno->setCurrentIndex(posAno);
            w.BitBtn2->click();
            if (w.isVisible()) w.BitBtn1->click();  // refused: cancel
        });
        return w.Execute(mes, ano);
    }
    ui::ScriptedDialogs script;
    // Declared after script, which it refers to, and before w, so that destruction runs the other
    // way round and script goes last.
    ui::DialogsScope scope{script};
    QStringList anos{"2019", "2020", "2021"};
    TFrDlgMesAnoFis2 w;
};

TEST_F(MonthYear, GivesTheChosenMonthAndYearOrEveryMonthAndYearAsThirteenAndZero) {
    EXPECT_EQ(w.windowTitle(), "Selecione o mes e ano");
    int mes = 3, ano = -1;
    QStringList lista;
    QTimer::singleShot(0, &w, [&] {
        lista.clear();
        for (int i = 0; i < w.ComboBoxAno->count(); ++i) lista << w.ComboBoxAno->itemText(i);
        EXPECT_EQ(w.ComboBoxMes->currentText(), "março");
        // The prompt takes position 0, so the three years sit at 1 to 3 and position 2 is 2020.
        w.ComboBoxAno->setCurrentIndex(2);
        w.BitBtn2->click();
    });
    EXPECT_TRUE(w.Execute(mes, ano));
    EXPECT_EQ(lista, (QStringList{"SELECIONE O ANO", "2019", "2020", "2021", "TODOS OS ANOS"}));
    EXPECT_EQ(mes, 3);
    EXPECT_EQ(ano, 2020);

    EXPECT_TRUE(Confirma(mes, ano, 13, 4));
    EXPECT_EQ(mes, 13);
    EXPECT_EQ(ano, 0);

    // Month 0 keeps the last choice.
    mes = 0;
    EXPECT_TRUE(Confirma(mes, ano, -1, 1));
    EXPECT_EQ(mes, 13);
    EXPECT_EQ(ano, 2019);
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(MonthYear, RefusesTheYearPromptFirstThenTheMonthPromptAndCancelKeepsTheValues) {
    int mes = 0, ano = 0;
    w.ComboBoxMes->setCurrentIndex(0);
    EXPECT_FALSE(Confirma(mes, ano, 0, 0));
    // The first call had both prompts selected and gave just the year message; with 2020 chosen,
    // the month message follows.
    EXPECT_FALSE(Confirma(mes, ano, 0, 2));
    EXPECT_EQ(script.messages(),
              (QStringList{"escolha uma opção válida no campo ano", "escolha uma opção válida no CAMPO MES"}));
    EXPECT_EQ(mes, 0);
    EXPECT_EQ(ano, 0);

    anos.clear();  // an establishment without periods: only every year can be confirmed
    mes = 5;
    // With no years the list holds the prompt and the entry for every year, so position 1 gives 0.
    EXPECT_TRUE(Confirma(mes, ano, -1, 1));
    EXPECT_EQ(ano, 0);
}

TEST_F(MonthYear, TheYearOnlyListConfirmsAnyOfItsYears) {
    // A month left at its prompt would make Execute refuse, but ExecutaAnos confirms regardless.
    w.ComboBoxMes->setCurrentIndex(0);
    // This list has no prompt and does not come from anos: position 0 is 2017 and position 5 is
    // 2022.
    for (int pos : {0, 5}) {
        QTimer::singleShot(0, &w, [&, pos] {
            EXPECT_EQ(w.ComboBoxAno->count(), 6);
            w.ComboBoxAno->setCurrentIndex(pos);
            w.BitBtn2->click();
            if (w.isVisible()) w.BitBtn1->click();
        });
        EXPECT_TRUE(w.ExecutaAnos());
        EXPECT_EQ(w.AnoEscolhido(), 2017 + pos);
    }
}

TEST_F(MonthYear, AFailingYearFillEndsTheShowingBeforeTheWindowOpens) {
    w.PreenchePeriodoAnos = [](QStringList&) { throw std::runtime_error("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"); };
    int mes = 1, ano = 0;
    // No timer is needed, since the exception leaves Execute before the window is shown.
    EXPECT_THROW(w.Execute(mes, ano), std::runtime_error);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
