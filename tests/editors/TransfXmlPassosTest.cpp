// A run driven through the page's button: the question, the steps that
// follow a run (distances, distance codes, confirmed entry dates, the
// dependency flags) and the completion of every entry item of the audit,
// with the dates worked out by hand from the routes (BA to PE 47 hours: one
// day; SP to PE 60 hours: two days). The audit already holds note 900, whose
// sender is not registered, with two items: one with an admitted credit the
// auditor set, one without.

#include "TransfXmlTeste.h"

#include "editors/TFrEditaNotaEntTransf.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

using namespace transfxml;

namespace {

const char* const kFornBa = "11222333000181";
const char* const kFornSp = "44555666000199";

Item Arroz(const char* cprod) {
    return {cprod, "ARROZ 5KG", "10063021", "6102", "1.0000", "10.00", "10.00", "10.00", "12.00", "1.20"};
}

class Passos : public Transferencia {
protected:
    void SetUp() override {
        Transferencia::SetUp();
        if (HasFatalFailure()) return;
        Dependencias();
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
            "VALUES (900, 1, 999, '2024-01-10', '2024-01-15')");
        Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, DATAEMI, CREDICMS_VLR, "
            "VLRCRED_ADMITIDO) VALUES (900, 900, 0, 999, '2024-01-10', 9.99, 3.33)");
        Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, DATAEMI, CREDICMS_VLR) "
            "VALUES (901, 900, 0, 999, '2024-01-10', 5.00)");
        Sql("UPDATE AA_014_DEPEND SET ESTADO = 0");
        pagina = std::make_unique<TPagTransfXmlNotaEnt>(&dm, dmxmlfb2);
        pagina->MostraPagina = [this] { eventos << QStringLiteral("pagina"); };
        pagina->MostraPrimeiraPagina = [this] { eventos << QStringLiteral("primeira"); };
        pagina->CarregaListaNotas = [this](const QString& ordem) { eventos << QStringLiteral("lista[") + ordem + "]"; };
    }
    void TearDown() override {
        pagina.reset();
        Transferencia::TearDown();
    }
    QStringList Duas() {
        return Importa({{1, "1", kFornBa, nullptr, "FORNECEDOR BAHIA", "BA", "SALVADOR", kEstab, "2024-03-05", {Arroz("P1")}},
                        {2, "1", kFornSp, nullptr, "FORNECEDOR SP", "SP", "SAO PAULO", kEstab, "2024-03-05", {Arroz("P2")}}});
    }
    QStringList Flags() { return Linhas("SELECT CODIGO, ESTADO FROM AA_014_DEPEND ORDER BY CODIGO"); }
    // Item key, confirmed entry date, admitted credit and base date of anticipation.
    QStringList Completos() {
        return Linhas("SELECT CODIGO, DATAENT_CONFIRM, VLRCRED_ADMITIDO, DATABASE_ANTEC FROM AUD_ENT001_ITENS ORDER BY CODIGO");
    }
    QString Ativa() const { return pagina->PageControl1->ActivePage()->objectName(); }

    std::unique_ptr<TPagTransfXmlNotaEnt> pagina;
    QStringList eventos;
};

}  // namespace

TEST_F(Passos, ARunEndsWithDistancesEntryDatesFlagsCompletedItemsAndItsSummary) {
    // The items already in the audit have their taxation row: every
    // dependency's data are whole at the end of the run.
    Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG) VALUES (77, 0, '2009-01-01')");
    Sql("UPDATE AUD_ENT001_ITENS SET COD_PROD_TRIB = 77 WHERE CODIGO IN (900, 901)");
    Sql("UPDATE AA_014_DEPEND SET ESTADO = 0");
    Duas();
    pagina->ListaXmlNaoTransferidos(QString());
    dialogos.answerYes();
    pagina->Button2Click();
    EXPECT_EQ(dialogos.questions(), QStringList{"transporta arquivos xml´s para notas e ítens do módulo auditoria?"});

    EXPECT_EQ(Linhas("SELECT * FROM AUD_120_DISTA ORDER BY CODIGO"),
              (QStringList{"1|BA|SALVADOR|PE|RECIFE|1|47", "2|SP|SAO PAULO|PE|RECIFE|1|60"}));
    EXPECT_EQ(Linhas("SELECT CODIGO, CODDISTA, DATAENT_CONFIRM FROM AUD_ENT000_NOTAS ORDER BY CODIGO"),
              (QStringList{"1|1|06/03/2024", "2|2|07/03/2024", "900||15/01/2024"}));
    EXPECT_EQ(Flags(), (QStringList{"1|1", "2|1", "3|1"}));
    // Every item of the audit completed; the credit the auditor set stays.
    EXPECT_EQ(Completos(), (QStringList{"1|06/03/2024|1,2|05/03/2024", "2|07/03/2024|1,2|05/03/2024",
                                        "900|15/01/2024|3,33|10/01/2024", "901|15/01/2024|5|10/01/2024"}));

    // The run ends on its summary, the editor's list reloaded, the transfer
    // list given back.
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheetResumo"));
    EXPECT_TRUE(pagina->MemoResumo->toPlainText().contains("notas transferidas: 2\nítens transferidos: 2"))
        << pagina->MemoResumo->toPlainText().toStdString();
    EXPECT_EQ(eventos, (QStringList{"pagina", "lista[]", "pagina"}));
    EXPECT_FALSE(pagina->DBGrid2->dataSource());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(pagina->ProgressBar1->isHidden());
    EXPECT_EQ(pagina->LabelStatus->text(), QStringLiteral("finalmente, concluído."));
    EXPECT_EQ(pagina->LabelOrdinal->text(), QStringLiteral("2"));
    EXPECT_TRUE(relatos.empty());

    pagina->BitBtn11Click();
    EXPECT_EQ(eventos.last(), QStringLiteral("primeira"));
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheetLista"));
}

TEST_F(Passos, NoToTheQuestionWritesNoNoteButStillCompletesTheItems) {
    Duas();
    pagina->ListaXmlNaoTransferidos(QString());
    dialogos.answerNo();
    pagina->Button2Click();
    EXPECT_EQ(Conta("AUD_ENT000_NOTAS"), 1);
    EXPECT_EQ(Completos(), (QStringList{"900|15/01/2024|3,33|10/01/2024", "901|15/01/2024|5|10/01/2024"}));
    EXPECT_EQ(Flags(), (QStringList{"1|0", "2|0", "3|0"})) << "the steps after a run did not run";
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheetLista"));
    EXPECT_EQ(pagina->LabelJaTransferidas->text(), QStringLiteral("0"));
}

TEST_F(Passos, AnEmptyListStillRunsTheStepsAndShowsNoCount) {
    pagina->ListaXmlNaoTransferidos(QString());
    dialogos.answerYes();
    pagina->Button2Click();
    // Items 900 and 901 have no taxation row: dependency 3 is not marked.
    EXPECT_EQ(Flags(), (QStringList{"1|1", "2|1", "3|0"}));
    EXPECT_TRUE(pagina->LabelInicio->text().startsWith(QStringLiteral("INICIOU: ")));
    EXPECT_TRUE(pagina->LabelFim->text().startsWith(QStringLiteral("FINALIZOU: ")));
    EXPECT_TRUE(pagina->LabelDuracao->text().startsWith(QStringLiteral("DURAÇÃO: 00:00:")));
    EXPECT_FALSE(pagina->MemoResumo->toPlainText().contains(QStringLiteral("XMLs")));
    EXPECT_TRUE(pagina->MemoResumo->toPlainText().contains(QStringLiteral("notas transferidas: 0")));
    EXPECT_TRUE(eventos.contains(QStringLiteral("lista[]")));
    EXPECT_TRUE(dialogos.messages().filter(QStringLiteral("XMLs")).isEmpty()) << "the counts are in the summary only";
}

// "Interromper" pressed while the second of five notes is written: the run
// stops before the third, keeps two whole notes, and the steps that follow a
// run still run. While it runs only "Interromper" answers.
TEST_F(Passos, InterruptingAfterTheSecondOfFiveNotesKeepsTwoAndRunsTheSteps) {
    std::vector<Nota> notas;
    for (int n = 1; n <= 5; ++n)
        notas.push_back({n, "1", kFornBa, nullptr, "FORNECEDOR BAHIA", "BA", "SALVADOR", kEstab, "2024-03-05", {Arroz("P1")}});
    const QStringList c = Importa(notas);
    pagina->ListaXmlNaoTransferidos(QString());
    bool travada = false;
    pagina->AposLinha = [&](int ordinal) {
        travada = !pagina->Button2->isEnabled() && !pagina->BitBtn2->isEnabled() && pagina->ButtonInterrompe->isEnabled();
        if (ordinal == 2) pagina->ButtonInterrompe->click();
        EXPECT_EQ(pagina->ProgressBar1->maximum(), 5) << "the listed rows";
        EXPECT_EQ(pagina->ProgressBar1->value(), ordinal);
    };
    dialogos.answerYes();
    pagina->Button2Click();
    EXPECT_TRUE(travada);
    EXPECT_EQ(Linhas("SELECT CODIGONFE FROM AUD_ENT000_NOTAS WHERE CODIGONFE IS NOT NULL ORDER BY CODIGO"), c.mid(0, 2));
    EXPECT_EQ(Conta("AUD_ENT001_ITENS"), 2 + 2);
    // Items 900 and 901 have no taxation row: dependency 3 is not marked.
    EXPECT_EQ(Flags(), (QStringList{"1|1", "2|1", "3|0"}));
    EXPECT_TRUE(pagina->MemoResumo->toPlainText().startsWith(
        QStringLiteral("transferência interrompida pelo usuário após 2 nota(s) da lista")));
    EXPECT_TRUE(pagina->Button2->isEnabled());
    EXPECT_FALSE(pagina->ButtonInterrompe->isEnabled());
}

// "Interromper" clicked with the mouse while the page runs in a window
// shown modal, as the entry notes window shows it: the click comes through
// the window system, as a user's does, and the run stops after the note in
// hand; the notes after it are left.
TEST_F(Passos, AMouseClickOnInterromperStopsTheRunOfAModalWindow) {
    std::vector<Nota> notas;
    for (int n = 1; n <= 8; ++n)
        notas.push_back({n, "1", kFornBa, nullptr, "FORNECEDOR BAHIA", "BA", "SALVADOR", kEstab, "2024-03-05", {Arroz("P1")}});
    const QStringList c = Importa(notas);
    pagina->ListaXmlNaoTransferidos(QString());
    QDialog janela;
    auto* leiaute = new QVBoxLayout(&janela);
    leiaute->addWidget(pagina.get());
    // The page is the fixture's: given back before the window goes.
    const auto devolve = qScopeGuard([&] { pagina->setParent(nullptr); });
    janela.resize(janela.sizeHint());
    bool modal = false;
    int cliques = 0;
    pagina->AposLinha = [&](int ordinal) {
        if (ordinal != 2) return;
        modal = QApplication::activeModalWidget() == &janela && pagina->ButtonInterrompe->isEnabled();
        QMetaObject::invokeMethod(
            &janela,
            [&] {
                ++cliques;
                QPushButton* b = pagina->ButtonInterrompe;
                QTest::mouseClick(janela.windowHandle(), Qt::LeftButton, {}, b->mapTo(&janela, b->rect().center()));
            },
            Qt::QueuedConnection);
    };
    QTimer::singleShot(0, &janela, [&] {
        dialogos.answerYes();
        pagina->Button2Click();
        janela.done(QDialog::Rejected);
    });
    janela.exec();
    EXPECT_TRUE(modal) << "the page was not running in the modal window";
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(Linhas("SELECT CODIGONFE FROM AUD_ENT000_NOTAS WHERE CODIGONFE IS NOT NULL ORDER BY CODIGO"), c.mid(0, 2));
    EXPECT_TRUE(pagina->MemoResumo->toPlainText().startsWith(
        QStringLiteral("transferência interrompida pelo usuário após 2 nota(s) da lista")));
}

// A step after the notes that fails stops the run: its message and error,
// and no completion of the items; the notes written stay.
TEST_F(Passos, AFailingStepAfterTheNotesStopsTheRunBeforeTheItemsAreCompleted) {
    Duas();
    Sql("CREATE EXCEPTION E_TESTE 'falha colocada pelo teste'");
    // The distances step fails as it marks its dependency whole (the run's
    // notes write their distance rows themselves).
    Sql("CREATE TRIGGER T_TESTE FOR AA_014_DEPEND ACTIVE BEFORE UPDATE POSITION 0 AS BEGIN "
        "IF (NEW.CODIGO = 1 AND NEW.ESTADO = 1) THEN EXCEPTION E_TESTE; END");
    pagina->ListaXmlNaoTransferidos(QString());
    dialogos.answerYes();
    QString erro;
    try {
        pagina->Button2Click();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO ROTINA TFrEditaNotaEnt::Button2Click: \n"))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("falha colocada pelo teste"))) << erro.toStdString();
    ASSERT_FALSE(relatos.empty());
    EXPECT_EQ(relatos.back().mensagem, erro);
    EXPECT_EQ(Conta("AUD_ENT000_NOTAS"), 3);
    EXPECT_EQ(Completos().value(3), QStringLiteral("901|||")) << "no completion after a failed run";
    EXPECT_EQ(Flags().value(2), QStringLiteral("3|0"));
}
