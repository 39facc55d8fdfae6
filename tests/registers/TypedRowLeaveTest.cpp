// Every register page of the program's register windows, a row typed in its
// edit panel: every way out of it ("&Retorna", Esc, the close of its window,
// the main window's close) asks first whether to save it, then whether to
// leave without it, and each answer does what it says. A close asked for
// from outside asks nothing.

#include "JanelasAntecTeste.h"
#include "SaidasComDigitacao.h"

#include "app/TFrInicial.h"
#include "calc/anticipation/TFrCadastros3.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadNcm.h"
#include "registers/TFrCadastros.h"
#include "registers/TFrCadastros2.h"
#include "registers/TFrCadastrosApl.h"
#include "registers/TFrCadastrosApl2.h"
#include "ui/CloseRequest.h"

#include <QLineEdit>

#include <functional>
#include <memory>

namespace {

using registros::CadastroPagina;
using saidasdigitadas::kSalva;
using saidasdigitadas::Saida;

// The program's windows that host register pages.
struct Janela {
    const char* nome;
    std::function<std::unique_ptr<registros::JanelaCadastros>()> cria;
};
const Janela kJanelas[] = {
    {"TFrCadastros", [] { return std::make_unique<TFrCadastros>(); }},
    {"TFrCadastros2", [] { return std::make_unique<TFrCadastros2>(); }},
    {"TFrCadastros3", [] { return std::make_unique<TFrCadastros3>(); }},
    {"TFrCadastrosApl", [] { return std::make_unique<TFrCadastrosApl>(); }},
    {"TFrCadastrosApl2", [] { return std::make_unique<TFrCadastrosApl2>(); }},
    {"TFrCadNcm", [] { return std::make_unique<TFrCadNcm>(); }},
};

class PaginasDigitadas : public JanelaAntec {
protected:
    void SetUp() override {
        JanelaAntec::SetUp();
        principal = std::make_unique<TFrInicial>();
    }
    void TearDown() override {
        principal.reset();
        JanelaAntec::TearDown();
    }
    void Abre(QWidget& janela, CadastroPagina& p) { saidasdigitadas::Abre(janela, principal.get(), p); }
    void Sai(Saida s, QWidget& janela, CadastroPagina& p) { saidasdigitadas::Sai(s, janela, principal.get(), p); }

    std::unique_ptr<TFrInicial> principal;
};

TEST_F(PaginasDigitadas, EveryWayOutOfEveryRegisterPageAsksAndEachAnswerDoesWhatItSays) {
    saidasdigitadas::Contagem contagem;
    for (const Janela& j : kJanelas) {
        SCOPED_TRACE(j.nome);
        std::unique_ptr<registros::JanelaCadastros> janela = j.cria();
        const int antes = contagem.paginas;
        saidasdigitadas::VerificaPaginas(*janela, principal.get(), dialogos, contagem);
        EXPECT_GT(contagem.paginas, antes) << "a window without register pages";
    }
    EXPECT_GT(contagem.confirmacoes, 0);
}

// The payment forms of the older audit window: a "Sim" confirmed writes the
// row typed and lets the way out go on, whichever it is.
TEST_F(PaginasDigitadas, ASaveConfirmedWritesTheTypedFormAndLetsEveryWayOutGoOn) {
    const QString inclusao = QStringLiteral("você está propondo uma INCLUSÃO. Confirma esta operação?");
    TFrCadastros2 janela;
    CadastroPagina* p = janela.PaginaFormasPgto;
    p->PreparaTela(QString());
    for (Saida s : {Saida::Retorna, Saida::Esc, Saida::FechaJanela, Saida::FechaPrincipal}) {
        SCOPED_TRACE(NomeSaida(s));
        Sql("DELETE FROM AUD040_FORMASPGTOS");
        Abre(janela, *p);
        for (int i = 0; i < p->Edits.size(); ++i) p->DefineTextoCampo(i, QString());
        p->Edit(QStringLiteral("DESCRICAO"))->setText(QStringLiteral("CHEQUE"));
        p->Edit(QStringLiteral("CAIXA"))->setText(QStringLiteral("N"));
        dialogos.clear();
        dialogos.answerYes().answerYes();
        Sai(s, janela, *p);
        EXPECT_EQ(dialogos.questions(), QStringList({kSalva, inclusao}));
        EXPECT_EQ(Linhas("SELECT DESCRICAO, CAIXA FROM AUD040_FORMASPGTOS"), QStringList{"CHEQUE|N"});
        EXPECT_FALSE(p->TemDigitacao());
        EXPECT_FALSE(p->Painel->isVisibleTo(p));
        // Esc over an open box is its "&Desiste": the window stays.
        EXPECT_EQ(janela.isVisible(), s == Saida::Esc || s == Saida::FechaPrincipal);
        EXPECT_EQ(principal->isVisible(), s != Saida::FechaPrincipal);
    }
}

// "&Retornar" of a page that gives its grid back asks the window's other
// pages first: one that keeps its typing keeps the window and the grid.
TEST_F(PaginasDigitadas, ARetornarThatGivesTheGridBackAsksTheWindowsOtherPagesFirst) {
    TFrCadastros2 janela;
    janela.show();
    CadastroPagina* vigencias = janela.PaginaVigencias;
    vigencias->PreparaTela(QString());
    vigencias->Operacao(1);
    vigencias->Edit(QStringLiteral("DESCRICAO"))->setText(QStringLiteral("DIGITADA"));
    janela.PaginaFormasPgto->PreparaTela(QString());
    dialogos.clear();
    dialogos.answerNo().answerNo();
    janela.PaginaFormasPgto->BotaoRetorna->click();
    EXPECT_EQ(dialogos.questions(), QStringList({kSalva, saidasdigitadas::kSemSalvar}));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_NE(janela.DBGrid60->dataSource(), nullptr);
    EXPECT_TRUE(vigencias->TemDigitacao());
}

// A close asked for from outside waits for nobody: the typed row is dropped
// unsaved, the close log names its page, and the window closes.
TEST_F(PaginasDigitadas, AClosingProgramAsksNothingAndDropsTheTypingNamingThePage) {
    QStringList log;
    const ui::CloseLogSink anterior = ui::SetCloseLogSink([&log](const QString& l) { log << l; });
    TFrCadastros2 janela;
    CadastroPagina* p = janela.PaginaFormasPgto;
    p->PreparaTela(QString());
    Sql("DELETE FROM AUD040_FORMASPGTOS");
    Abre(janela, *p);
    p->Edit(QStringLiteral("DESCRICAO"))->setText(QStringLiteral("CHEQUE"));
    dialogos.clear();
    // The main window first, as the close from outside ends with it: the
    // register window still on show is let go unasked; then its own close.
    ui::RequestClose();
    principal->close();
    const bool digitacaoAposPrincipal = p->TemDigitacao();
    janela.close();
    ui::ClearCloseRequest();
    ui::SetCloseLogSink(anterior);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(principal->isVisible());
    EXPECT_TRUE(dialogos.shown().isEmpty());
    EXPECT_FALSE(digitacaoAposPrincipal);
    EXPECT_TRUE(Linhas("SELECT DESCRICAO FROM AUD040_FORMASPGTOS").isEmpty());
    EXPECT_EQ(log, QStringList{QStringLiteral(
                       "fechando: os dados digitados em \"CADASTRO DE FORMA DE PAGAMENTOS\" não foram salvos")});
}

}  // namespace
