// The application settings window on real databases and a settings file of
// the test's own: the start date (only a real date is stored), the two
// anticipation colours (stored on OK, taken at once, restored at the next
// start), the listing of the application parameters, and the main window's
// launcher.

#include "JanelasAntecTeste.h"
#include "SaidasComDigitacao.h"

#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/Rotinasgerais.h"
#include "app/TFrInicial.h"
#include "calc/anticipation/TFrConfigApl.h"
#include "ini/IniFile.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

using namespace Geralbrevanton;

const int kAmarelo = 65535, kLima = 65280;

class ConfigApl : public JanelaAntec {
protected:
    void SetUp() override {
        JanelaAntec::SetUp();
        anteriores = {CorTelaAntTotal, CorTelaAntParcial};
        dataAnterior = DataInicioAPEmissao;
        iniAnterior = IniAplicacao;
        ini = std::make_unique<ini::IniFile>(NomeArquivoIniAplicacao());
        IniAplicacao = ini.get();
        CorTelaAntTotal = kAmarelo;
        CorTelaAntParcial = kLima;
        ParametrosEmp.Limpa();
        janela = std::make_unique<TFrConfigApl>();
    }
    void TearDown() override {
        janela.reset();
        IniAplicacao = iniAnterior;
        ini.reset();
        ParametrosEmp.Limpa();
        CorTelaAntTotal = anteriores.first;
        CorTelaAntParcial = anteriores.second;
        DataInicioAPEmissao = dataAnterior;
        JanelaAntec::TearDown();
    }
    // Opens the window; `naJanela` plays the user, then "&OK" is pressed.
    int ConfirmaCom(const std::function<void()>& naJanela) {
        janela->MostraModal = [this, naJanela] {
            naJanela();
            janela->BitBtn1Click();
            return janela->result();
        };
        return janela->Executa();
    }
    QStringList DataGuardada() {
        return Linhas(apl, "SELECT VALOR FROM PARAMETROS WHERE GRUPO = 1 AND NOME = 'DataIniAPDataEmissao'");
    }
    // COR_TELA_ANT_TOTAL and COR_TELA_ANT_PARCIAL as a new reading of the
    // settings file finds them ("-" when absent).
    QStringList CoresNoArquivo() {
        ini::IniFile f(NomeArquivoIniAplicacao());
        return {f.ReadString("CONFIG_APL", "COR_TELA_ANT_TOTAL", "-"), f.ReadString("CONFIG_APL", "COR_TELA_ANT_PARCIAL", "-")};
    }
    std::pair<int, int> anteriores;
    QString dataAnterior;
    ini::IniFile* iniAnterior = nullptr;
    std::unique_ptr<ini::IniFile> ini;
    std::unique_ptr<TFrConfigApl> janela;
};

TEST_F(ConfigApl, OpensOnTheStoredDateAndTheColoursInUse) {
    dmApl.GravaParametros(1, "DataIniAPDataEmissao", "01/01/2016");
    CorTelaAntParcial = 255;
    janela->MostraModal = [] { return int(QDialog::Rejected); };
    EXPECT_EQ(janela->Executa(), QDialog::Rejected);
    EXPECT_EQ(janela->MaskEdit1->text(), "01/01/2016");
    EXPECT_EQ(CorDoPainel(janela->Panel1), kAmarelo);
    EXPECT_EQ(janela->Panel1->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(janela->Panel2->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(janela->windowTitle(), Rotinasgerais::TextoVersao());
    EXPECT_EQ(janela->StatusPainel1->text(), pasta.file("APL.GDB"));
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
    // The window says which calculation the date serves.
    EXPECT_TRUE(janela->Label2->text().contains("CAL_ANTEC_PARCIAL_2"));
    EXPECT_TRUE(janela->Label2->text().contains("20/02/2017"));
}

TEST_F(ConfigApl, OkStoresTheDateAndBothColours) {
    dmApl.GravaParametros(1, "DataIniAPDataEmissao", "01/01/2016");
    dialogos.answerColor(QColor(255, 0, 0)).answerColor(QColor(0, 0, 255));
    const int r = ConfirmaCom([this] {
        janela->Button1Click();
        janela->Button2Click();
        janela->MaskEdit1->setText("29/02/2016");
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(DataGuardada(), QStringList{"29/02/2016"});
    EXPECT_EQ(DataInicioAPEmissao, "29/02/2016");
    // Red is 255, blue 255 x 65536 in the settings' colour values.
    EXPECT_EQ(CoresNoArquivo(), (QStringList{"255", "16711680"}));
    EXPECT_EQ(ParametrosEmp.Valor("4", "COR_TELA_ANT_TOTAL"), "255");
    EXPECT_EQ(ParametrosEmp.Valor("4", "COR_TELA_ANT_PARCIAL"), "16711680");
    EXPECT_EQ(CorTelaAntTotal, 255);
    EXPECT_EQ(CorTelaAntParcial, 16711680);
    // The colour dialog opened on the panel's colour.
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown()[0].defaultName, QColor(255, 255, 0).name());
    EXPECT_EQ(dialogos.shown()[1].defaultName, QColor(0, 255, 0).name());
}

TEST_F(ConfigApl, ADateThatIsNotRealIsRefusedAndNothingIsStored) {
    dmApl.GravaParametros(1, "DataIniAPDataEmissao", "01/01/2016");
    for (const char* data : {"31/02/2016", "29/02/2017", "00/01/2016", "15/13/2016", "01/01/16", ""}) {
        SCOPED_TRACE(data);
        dialogos.clear();
        const int r = ConfirmaCom([this, data] { janela->MaskEdit1->setText(QString::fromUtf8(data)); });
        EXPECT_EQ(r, QDialog::Rejected);
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens()[0].startsWith("data inválida")) << Mensagens()[0];
        EXPECT_EQ(DataGuardada(), QStringList{"01/01/2016"});
        EXPECT_EQ(CoresNoArquivo(), (QStringList{"-", "-"}));
        EXPECT_TRUE(ParametrosEmp.Valor("4", "COR_TELA_ANT_TOTAL").isEmpty());
    }
}

namespace {
// The ways out of the window a user takes: Esc, its close box, Esc from
// the parameters' page brought up by its button, and "&Cancela".
enum class Saida { Esc, FechaJanela, DaPaginaDeParametros, Cancela };
void SaiPor(TFrConfigApl& janela, Saida saida) {
    switch (saida) {
    case Saida::Esc: QTest::keyClick(&janela, Qt::Key_Escape); break;
    case Saida::FechaJanela: janela.close(); break;
    case Saida::DaPaginaDeParametros:
        QTest::mouseClick(janela.Button3, Qt::LeftButton);
        QTest::keyClick(&janela, Qt::Key_Escape);
        break;
    case Saida::Cancela: QTest::mouseClick(janela.BitBtn2, Qt::LeftButton); break;
    }
}
}  // namespace

// A date typed and the window left by Esc, its close box or from the
// parameters' page: asked whether to store it first, then whether to leave
// without it; each answer does what it says. "&Cancela" drops it unasked.
TEST_F(ConfigApl, ADateTypedIsAskedForByEveryWayOutAndEachAnswerDoesWhatItSays) {
    enum class Resposta { Salva, Descarta, Fica };
    struct Caso {
        const char* nome;
        Saida saida;
        Resposta resposta;
        const char* data;  // typed
        bool fecha;        // the window is left
        const char* guardada;
    };
    const Caso casos[] = {
        {"Esc, Sim", Saida::Esc, Resposta::Salva, "10/05/2018", true, "10/05/2018"},
        {"Esc, Não then Sim", Saida::Esc, Resposta::Descarta, "10/05/2018", true, "01/01/2016"},
        {"Esc, Não then Não", Saida::Esc, Resposta::Fica, "10/05/2018", false, "01/01/2016"},
        {"close box, Sim", Saida::FechaJanela, Resposta::Salva, "11/06/2019", true, "11/06/2019"},
        {"close box, Não then Sim", Saida::FechaJanela, Resposta::Descarta, "11/06/2019", true, "01/01/2016"},
        {"close box, Não then Não", Saida::FechaJanela, Resposta::Fica, "11/06/2019", false, "01/01/2016"},
        {"Esc from the parameters, Sim", Saida::DaPaginaDeParametros, Resposta::Salva, "12/07/2020", true,
         "12/07/2020"},
        {"Esc from the parameters, Não then Não", Saida::DaPaginaDeParametros, Resposta::Fica, "12/07/2020", false,
         "01/01/2016"},
        // A date that is no date: Sim is refused, the typing stays.
        {"close box, Sim with a date that is not real", Saida::FechaJanela, Resposta::Salva, "31/02/2018", false,
         "01/01/2016"},
        {"Cancela", Saida::Cancela, Resposta::Salva, "10/05/2018", true, "01/01/2016"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dmApl.GravaParametros(1, "DataIniAPDataEmissao", "01/01/2016");
        DataInicioAPEmissao = "01/01/2016";
        dialogos.clear();
        bool visivel = false;
        QString naCaixa;
        janela->MostraModal = [&] {
            janela->show();
            janela->MaskEdit1->selectAll();
            QTest::keyClicks(janela->MaskEdit1, QString::fromUtf8(c.data).remove('/'));
            EXPECT_EQ(janela->MaskEdit1->text(), QString::fromUtf8(c.data));
            if (c.saida == Saida::Cancela) {
            } else if (c.resposta == Resposta::Salva) dialogos.answerYes();
            else dialogos.answerNo().answerQuestion(c.resposta == Resposta::Descarta);
            SaiPor(*janela, c.saida);
            visivel = janela->isVisible();
            EXPECT_EQ(dialogos.pendingAnswers(), 0);
            naCaixa = janela->MaskEdit1->text();
            // What stays is the page typed in, shown.
            if (visivel) EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
            // Left at last without it.
            dialogos.clear();
            janela->BitBtn2Click();
            EXPECT_FALSE(janela->isVisible());
            return janela->result();
        };
        janela->Executa();
        EXPECT_EQ(visivel, !c.fecha);
        if (c.saida == Saida::Cancela) EXPECT_TRUE(dialogos.questions().isEmpty());
        if (!c.fecha) EXPECT_EQ(naCaixa, QString::fromUtf8(c.data));
        EXPECT_EQ(DataGuardada(), QStringList{QString::fromUtf8(c.guardada)});
        EXPECT_EQ(DataInicioAPEmissao, QString::fromUtf8(c.guardada));
    }
    // Nothing typed: the window closes unasked.
    dialogos.clear();
    janela->MostraModal = [this] {
        janela->show();
        janela->close();
        return janela->result();
    };
    janela->Executa();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();
}

// Its OK saves the date typed: the walk of the panels finds it on the
// window's question.
TEST_F(ConfigApl, NoPanelKeepsTypingOffTheQuestion) {
    QStringList salvas;
    for (const saidasdigitadas::PainelComSalva& a : saidasdigitadas::PaineisComSalva(*janela))
        salvas << a.salva->objectName();
    EXPECT_TRUE(salvas.contains(QStringLiteral("BitBtn1"))) << salvas.join(' ').toStdString();
    EXPECT_EQ(saidasdigitadas::ForaDaPergunta(*janela), QStringList{});
}

// A colour picked with "<<< Define" and the window left by Esc, its close
// box or from the parameters' page: on the same question as a date typed;
// "Sim" stores it, "Não" then Sim leaves without storing it (the program
// keeps it until it ends, as "&Cancela" does), "Não" then Não keeps it on
// show. A colour dialog cancelled changes nothing and nothing is asked.
TEST_F(ConfigApl, AColourPickedIsAskedForByEveryWayOutAndEachAnswerDoesWhatItSays) {
    enum class Resposta { Salva, Descarta, Fica, Nenhuma };
    struct Caso {
        const char* nome;
        bool total;  // the total colour's "<<< Define", else the partial's
        Saida saida;
        Resposta resposta;
        bool fecha;
        QStringList noArquivo;
    };
    const QStringList nada{"-", "-"};
    const Caso casos[] = {
        {"total, Esc, Sim", true, Saida::Esc, Resposta::Salva, true, {"255", "65280"}},
        {"total, Esc, Não then Sim", true, Saida::Esc, Resposta::Descarta, true, nada},
        {"total, Esc, Não then Não", true, Saida::Esc, Resposta::Fica, false, nada},
        {"partial, close box, Sim", false, Saida::FechaJanela, Resposta::Salva, true, {"65535", "255"}},
        {"partial, close box, Não then Sim", false, Saida::FechaJanela, Resposta::Descarta, true, nada},
        {"partial, close box, Não then Não", false, Saida::FechaJanela, Resposta::Fica, false, nada},
        {"total, Esc from the parameters, Sim", true, Saida::DaPaginaDeParametros, Resposta::Salva, true,
         {"255", "65280"}},
        {"partial, Esc from the parameters, Não then Não", false, Saida::DaPaginaDeParametros, Resposta::Fica, false,
         nada},
        {"total, Cancela", true, Saida::Cancela, Resposta::Nenhuma, true, nada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ini.reset();
        QFile::remove(NomeArquivoIniAplicacao());
        ini = std::make_unique<ini::IniFile>(NomeArquivoIniAplicacao());
        IniAplicacao = ini.get();
        dmApl.GravaParametros(1, "DataIniAPDataEmissao", "01/01/2016");
        CorTelaAntTotal = kAmarelo;
        CorTelaAntParcial = kLima;
        dialogos.clear();
        bool visivel = false;
        int naTela = 0;
        QStringList perguntas;
        QFrame* painel = c.total ? janela->Panel1 : janela->Panel2;
        janela->MostraModal = [&] {
            janela->show();
            dialogos.answerColor(QColor(255, 0, 0));
            QTest::mouseClick(c.total ? janela->Button1 : janela->Button2, Qt::LeftButton);
            EXPECT_EQ(CorDoPainel(painel), 255);
            if (c.resposta == Resposta::Salva) dialogos.answerYes();
            else if (c.resposta != Resposta::Nenhuma) dialogos.answerNo().answerQuestion(c.resposta == Resposta::Descarta);
            SaiPor(*janela, c.saida);
            visivel = janela->isVisible();
            naTela = CorDoPainel(painel);
            perguntas = dialogos.questions();
            EXPECT_EQ(dialogos.pendingAnswers(), 0);
            if (visivel) EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
            dialogos.clear();
            janela->BitBtn2Click();
            EXPECT_FALSE(janela->isVisible());
            return janela->result();
        };
        janela->Executa();
        EXPECT_EQ(visivel, !c.fecha);
        if (c.resposta == Resposta::Nenhuma) EXPECT_TRUE(perguntas.isEmpty()) << perguntas.join(" | ").toStdString();
        else {
            ASSERT_FALSE(perguntas.isEmpty()) << "left without a question";
            EXPECT_EQ(perguntas.first(), saidasdigitadas::kSalva);
        }
        if (!c.fecha) EXPECT_EQ(naTela, 255);
        EXPECT_EQ(CoresNoArquivo(), c.noArquivo);
        // Taken by the program at once, whatever the answer.
        EXPECT_EQ(c.total ? CorTelaAntTotal : CorTelaAntParcial, 255);
    }
    // The colour dialog cancelled: nothing changed, nothing asked.
    CorTelaAntTotal = kAmarelo;
    dialogos.clear();
    janela->MostraModal = [this] {
        janela->show();
        dialogos.cancelColor();
        QTest::mouseClick(janela->Button1, Qt::LeftButton);
        janela->close();
        return janela->result();
    };
    janela->Executa();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();
    EXPECT_EQ(CorTelaAntTotal, kAmarelo);
}

TEST_F(ConfigApl, AChosenColourIsUsedAtOnceButStoredOnlyOnOk) {
    janela->MostraModal = [this] {
        dialogos.answerColor(QColor(0, 0, 255)).cancelColor();
        janela->Button1Click();
        janela->Button2Click();  // the dialog cancelled: no change
        janela->BitBtn2Click();
        return janela->result();
    };
    EXPECT_EQ(janela->Executa(), QDialog::Rejected);
    EXPECT_EQ(CorTelaAntTotal, 16711680);
    EXPECT_EQ(CorDoPainel(janela->Panel1), 16711680);
    EXPECT_EQ(CorTelaAntParcial, kLima);
    EXPECT_EQ(CorDoPainel(janela->Panel2), kLima);
    EXPECT_EQ(CoresNoArquivo(), (QStringList{"-", "-"}));
    EXPECT_TRUE(ParametrosEmp.Valor("4", "COR_TELA_ANT_TOTAL").isEmpty());
    EXPECT_TRUE(DataGuardada().isEmpty());
}

TEST_F(ConfigApl, TheStoredColoursComeBackAtTheNextStart) {
    dialogos.answerColor(QColor(255, 0, 0)).answerColor(QColor(0, 0, 255));
    ConfirmaCom([this] {
        janela->Button1Click();
        janela->Button2Click();
        janela->MaskEdit1->setText("01/01/2016");
    });
    // A new start: the program's colours begin as yellow and lime, then the
    // main window reads its settings file.
    IniAplicacao = nullptr;
    ini.reset();
    CorTelaAntTotal = kAmarelo;
    CorTelaAntParcial = kLima;
    {
        TFrInicial inicial;
        EXPECT_EQ(CorTelaAntTotal, 255);
        EXPECT_EQ(CorTelaAntParcial, 16711680);
        TFrConfigApl outra;
        EXPECT_EQ(CorDoPainel(outra.Panel1), 255);
        EXPECT_EQ(CorDoPainel(outra.Panel2), 16711680);
    }
    // A value that is no colour leaves the start colours.
    {
        ini::IniFile f(NomeArquivoIniAplicacao());
        f.WriteString("CONFIG_APL", "COR_TELA_ANT_TOTAL", "amarelo");
        f.WriteString("CONFIG_APL", "COR_TELA_ANT_PARCIAL", "-5");
    }
    CorTelaAntTotal = kAmarelo;
    CorTelaAntParcial = kLima;
    {
        TFrInicial inicial;
        EXPECT_EQ(CorTelaAntTotal, kAmarelo);
        EXPECT_EQ(CorTelaAntParcial, kLima);
    }
}

TEST_F(ConfigApl, ListsTheApplicationParametersAndReturns) {
    dmApl.GravaParametros(2, "B_TESTE", "2");
    dmApl.GravaParametros(1, "DataIniAPDataEmissao", "01/01/2016");
    const int antes = dmApl.pool().Ocupados();
    janela->Button3Click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet2);
    const QStringList linhas = Grade(janela->DBGrid1, {"GRUPO", "NOME", "VALOR"});
    EXPECT_LT(linhas.indexOf("1|DataIniAPDataEmissao|01/01/2016"), linhas.indexOf("2|B_TESTE|2"));
    EXPECT_NE(linhas.indexOf("1|DataIniAPDataEmissao|01/01/2016"), -1);
    EXPECT_EQ(dmApl.pool().Ocupados(), antes + 1);
    janela->BitBtn3Click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
    EXPECT_EQ(dmApl.pool().Ocupados(), antes);
}

TEST_F(ConfigApl, TheMainWindowsLauncherOpensTheWindow) {
    int aberta = 0;
    janela->MostraModal = [&aberta] {
        ++aberta;
        return int(QDialog::Rejected);
    };
    TFrConfigApl* anterior = FrConfigApl;
    FrConfigApl = janela.get();
    {
        TFrInicial inicial;
        EXPECT_TRUE(inicial.ButtonConfigApl->isEnabled());
        inicial.ButtonConfigApl->click();
    }
    FrConfigApl = anterior;
    EXPECT_EQ(aberta, 1);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
}

TEST_F(ConfigApl, ScreenshotForReview) {
    dmApl.GravaParametros(1, "DataIniAPDataEmissao", "01/01/2016");
    janela->MostraModal = [] { return int(QDialog::Rejected); };
    janela->Executa();
    janela->resize(760, 520);
    ASSERT_TRUE(janela->grab().save(testsupport::pagesForReview() + "/TFrConfigApl.png"));
}

}  // namespace
