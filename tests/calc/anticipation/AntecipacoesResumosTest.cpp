// The anticipation window's yearly summaries on the hand-worked months of the
// summary fixtures: totals of the query page, the sheet the summary list
// walks with the compensations ticked, each check box recomputing, the
// initial balance that stays, the drill-down of a sheet cell and the CSV
// exports against golden files.

#include "GravacaoQueFalha.h"
#include "AntecipacoesTeste.h"
#include "EscolhaAssinatura.h"
#include "ResAntecParcialTeste.h"
#include "ResAntecTotalTeste.h"

#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "reports/TFrRelatorios2.h"
#include "report/Preview.h"

#include "ui/DBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

namespace {

// Reads raw bytes without text conversion, so a golden comparison also covers encoding, separators
// and line endings. A file that can't be opened yields the marker "<sem arquivo>" instead of an
// empty array, so a failed comparison shows that nothing was written rather than an empty export.
QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

}  // namespace

// ================================================================ partial

class ResumoParcialJanela : public ComJanelaAntec<ResumoParcial> {
protected:
    // The base set-up has to run first, because it binds the query modules and builds the window.
    // The CNPJ set here comes back in the file names the export tests expect. OrgaoAtual is shared
    // by the whole test program, so its value is copied before it is overwritten.
    void SetUp() override {
        ComJanelaAntec<ResumoParcial>::SetUp();
        servico.Estab.CNPJ = QStringLiteral("11222333000181");
        orgaoAnterior = OrgaoAtual;
        OrgaoAtual.QUZ_ABREV = QStringLiteral("DRF-SUL");
        OrgaoAtual.MURZA = QStringLiteral("AGÊNCIA CENTRO");
    }
    // Puts the shared OrgaoAtual back before the base class destroys the window and unbinds the
    // modules, so the next test starts from the value this one found.
    void TearDown() override {
        OrgaoAtual = orgaoAnterior;
        ComJanelaAntec<ResumoParcial>::TearDown();
    }
    // Column 15 of the partial sheet is the month's final value, read as displayed text, so
    // "84,51" is compared with its comma. A month without a row gives "<sem linha>", which no
    // expected amount equals.
    QString Final(const char* mes) { return Celula(janela->StringGrid1, QStringLiteral("2024"), QLatin1String(mes), 15); }
    TInfOrgao orgaoAnterior;
};

TEST_F(ResumoParcialJanela, OpensOnTheSheetWithTheQueryTotalsOfTheYearInTheChosenForm) {
    // Form "0" (the designed choice "Débito menos Crédito"), year 2024:
    //   after reduction 100 + 45 + 18 + 100.01 + 0 + 26 = 289.01
    //   principal 30 + 14 + 26.50 = 70.50; registers paid 30 (Jan) + 30 (Mar)
    //   final 70 + 22 - 10.50 + 95.01 + 0 + 26 = 202.51
    bool vista = false;
    // acao runs in place of the modal loop, while the window counts as showing, so this is the
    // moment to ask which page is in view. The flag starts false, so the check further down also
    // fails if the window was never shown.
    acao = [&] { vista = EmVista(janela->TabSheet1_2_3_2); };
    janela->ExibeResumoAntParcial(QStringLiteral("2024"));
    EXPECT_TRUE(vista);
    // The caption and the heading name the program and the audit in hand.
    EXPECT_EQ(janela->windowTitle(), Rotinasgerais::NomeExecutavel() + QStringLiteral(" - ") + Rotinasgerais::TextoVersao());
    EXPECT_EQ(janela->Label3->text(), servico.TextoServico());
    // These labels come from the query, not from the sheet. The final total keeps March's -10.50
    // and reads 202.51; had March been raised to zero, as the sheet does by default, it would read
    // 213.01.
    const std::vector<std::pair<QLabel*, const char*>> casos = {
        {janela->Label8, "289,01"}, {janela->Label9, "60,00"},  {janela->Label10, "1,00"}, {janela->Label11, "0,50"},
        {janela->Label12, "2,00"},  {janela->Label13, "70,50"}, {janela->Label17, "202,51"}};
    for (const auto& c : casos) EXPECT_EQ(c.first->text(), QLatin1String(c.second)) << c.first->objectName().toStdString();
    EXPECT_EQ(janela->Label6->text(), QStringLiteral("2024"));
    EXPECT_EQ(janela->Label32->text(), QStringLiteral("codigos de receitas considerados: 2175"));

    // Form "1" (rate difference): June is 22.00 instead of 26.00.
    janela->Radios2[0]->click();
    // The click alone must refresh the query totals and the sheet. June drops by 4.00, so both
    // totals drop by the same 4.00: 289.01 becomes 285.01 and 202.51 becomes 198.51.
    EXPECT_EQ(janela->Label8->text(), QStringLiteral("285,01"));
    EXPECT_EQ(janela->Label17->text(), QStringLiteral("198,51"));
    EXPECT_EQ(Final("06"), QStringLiteral("22,00"));
}

TEST_F(ResumoParcialJanela, EachCheckBoxRecomputesTheSheet) {
    janela->ExibeResumoAntParcial(QStringLiteral("2024"));
    // Every box ticked: March's -10.50 is shown as 0 and carried into April
    // (95.01 - 10.50 = 84.51).
    EXPECT_EQ(Final("03"), QStringLiteral("0,00"));
    EXPECT_EQ(Final("04"), QStringLiteral("84,51"));
    // Column 12 holds the negative balance brought in from the month before. It therefore stands
    // in April's row, while March, where the -10.50 arose, shows zero in the final column.
    EXPECT_EQ(Celula(janela->StringGrid1, "2024", "04", 12), QStringLiteral("-10,50"));

    struct Caso {
        QCheckBox* caixa;
        const char* mes;
        const char* antes;
        const char* depois;
    };
    // The cases build on each other: the window is never reset, so each click works on the state
    // left by the earlier ones. CheckBox1 alone leaves March at 0,00, and only CheckBox4 after it
    // uncovers -10,50. February's 36,00 exists only because CheckBox5 has already taken the
    // payments out. Reordering the rows means working out the amounts again.
    const std::vector<Caso> casos = {
        // No carry: April keeps its own 95.01.
        {janela->CheckBox11, "04", "84,51", "95,01"},
        // Negatives no longer zeroed (both boxes): March shows -10.50.
        {janela->CheckBox1, "03", "0,00", "0,00"},
        {janela->CheckBox4, "03", "0,00", "-10,50"},
        // Payments no longer compensated: January 100 instead of 70.
        {janela->CheckBox5, "01", "70,00", "100,00"},
        // Payments already off: February 45 - 6 - 3 = 36, then without DE
        // and AI/NF the 45 after the reduction.
        {janela->CheckBox6, "02", "36,00", "45,00"},
    };
    for (const Caso& c : casos) {
        // Checking the value before the click proves that the earlier clicks left this cell as the
        // table assumes, so the change seen afterwards belongs to this box.
        EXPECT_EQ(Final(c.mes), QLatin1String(c.antes)) << c.caixa->objectName().toStdString();
        c.caixa->click();
        EXPECT_EQ(Final(c.mes), QLatin1String(c.depois)) << c.caixa->objectName().toStdString();
    }
    // A freshly opened window gives 1 here, as the test of the print data shows. The five clicks
    // above have brought it to 0, and CheckBox13 then takes it to -1.
    EXPECT_EQ(janela->ListaParc.TituloCompensa, 0);
    janela->CheckBox13->click();
    EXPECT_EQ(janela->ListaParc.TituloCompensa, -1);
}

TEST_F(ResumoParcialJanela, TheInitialBalanceSurvivesEveryRecalculation) {
    janela->ExibeResumoAntParcial(QStringLiteral("2024"));
    janela->Edit6->setText(QStringLiteral("-5"));
    janela->Button24->click();
    // January: 70 - 5 = 65.
    EXPECT_EQ(Final("01"), QStringLiteral("65,00"));
    // CheckBox1 and Button2 each trigger a new calculation without the balance being typed again.
    // If the rebuild dropped it, January would fall back to 70,00.
    janela->CheckBox1->click();
    EXPECT_EQ(Final("01"), QStringLiteral("65,00"));
    janela->Button2->click();
    EXPECT_EQ(Final("01"), QStringLiteral("65,00"));

    // A text that is no amount stops with its message and changes nothing.
    janela->Edit6->setText(QStringLiteral("abc"));
    // Clearing the recorded dialogs makes the last message the one caused by this click. The
    // expected 65,00 also shows that the balance of -5 accepted earlier still applies after the
    // refusal; losing it would give 70,00.
    dialogos.clear();
    janela->Button24->click();
    EXPECT_EQ(Final("01"), QStringLiteral("65,00"));
    ASSERT_FALSE(dialogos.messages().isEmpty());
    EXPECT_TRUE(dialogos.messages().last().contains(QStringLiteral("VALOR INVÁLIDO")));
}

TEST_F(ResumoParcialJanela, ASheetColumnOpensTheStatementNamedByItsHeading) {
    janela->ExibeResumoAntParcial(QStringLiteral("2024"));
    struct Caso {
        const char* titulo;
        const char* pergunta;
        const char* entrada;
    };
    const std::vector<Caso> casos = {
        {"ANT_DEVIDA", "Mostrar calculos de 02/2024?", "MostraCalcAntParcMes"},
        {"LIMITE_MENSAL", "Mostrar limite mensal de 02/2024?", "MostraRetidosAntParcMes"},
        {"VALOR_PRINC", "Mostrar Daes pagos de 02/2024?", "MostraDaesAntParcMes"},
        {"VLR_DEN_EXP", "Mostrar Denuncias Expontâneas de 02/2024?", "MostraDenunExpAntParcial"},
        {"VLR_AI_NF", "Mostrar Autos ou Notificações de 02/2024?", "MostraAutosNotifAntParcial"},
    };
    QTableWidget* g = janela->StringGrid1;
    // The headings are in row 0 of the table itself, so a month's row is at least 1, and -1 means
    // it was not found. The assertion ends the test before a signal is sent with a useless row.
    const int linha = Linha(g, "2024", "02");
    ASSERT_GT(linha, 0);
    for (const Caso& c : casos) {
        abertos.clear();
        dialogos.clear();
        // The answer has to be queued before the signal, because the question is asked while the
        // double click is being handled. Both recorders are emptied on each turn, so the
        // comparisons below demand exactly one question and exactly one opening.
        dialogos.answerYes();
        const int coluna = Coluna(g, QLatin1String(c.titulo));
        ASSERT_GE(coluna, 0) << c.titulo;
        // The signal is emitted directly, so the test needs no mouse position and no painted
        // window. The column is looked up by its heading, which keeps the cases valid if columns
        // move.
        emit g->cellDoubleClicked(linha, coluna);
        EXPECT_EQ(dialogos.questions(), QStringList{QString::fromUtf8(c.pergunta)}) << c.titulo;
        // The fixture replaces AbreDemonstrativo with a recorder, so no statement window opens.
        // The month must arrive as two-digit text, "02", just as the sheet shows it.
        EXPECT_EQ(abertos, (std::vector<Aberto>{{QLatin1String(c.entrada), "2024", "02"}})) << c.titulo;
    }
    // Columns 12 to 14 (SdoAntNeg, Arecolher 4, other abatements) and any
    // other column open nothing, after the question and the column list.
    for (int coluna : {4, 12, 13, 14}) {
        abertos.clear();
        dialogos.clear();
        // Yes is the answer here too, so the empty list of openings is due to the column and not
        // to a refusal.
        dialogos.answerYes();
        emit g->cellDoubleClicked(linha, coluna);
        EXPECT_EQ(dialogos.questions(), QStringList{QStringLiteral("Mostrar coluna não gera consulta de 02/2024?")});
        EXPECT_TRUE(abertos.empty()) << coluna;
        ASSERT_EQ(dialogos.messages().size(), 1);
        EXPECT_TRUE(dialogos.messages().first().startsWith(QStringLiteral("clique em uma das seguintes colunas:")));
    }
    // The year's subtotal line is no month: nothing is asked.
    dialogos.clear();
    // VALOR_PRINC is a column that does open a statement for a real month, so the silence can only
    // come from the row, whose month is the subtotal mark "90".
    emit g->cellDoubleClicked(Linha(g, "2024", "90"), Coluna(g, "VALOR_PRINC"));
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(ResumoParcialJanela, ExportsBothPartialFormsAsTheGoldenFiles) {
    janela->ExibeResumoAntParcial(QStringLiteral("2024"));
    QTemporaryDir saida;
    struct Caso {
        QPushButton* botao;
        const char* proposto;
        const char* golden;
    };
    const std::vector<Caso> casos = {
        {janela->BitBtn10, "ResAntParc_11222333000181.csv", "anticipation/ResAntParc_forma1.csv"},
        {janela->BitBtn14, "ResAntParc_11222333000181_2024.csv", "anticipation/ResAntParc_forma2.csv"},
    };
    for (const Caso& c : casos) {
        dialogos.clear();
        const QString arquivo = saida.filePath(QLatin1String(c.proposto));
        // The answers follow the order of the dialogs: first the path for the save dialog, then No
        // to the offer to open the file. That is why the proposed name is read from the first
        // dialog shown and the offer from the last question.
        dialogos.answerSaveFile(arquivo).answerNo();
        c.botao->click();
        ASSERT_FALSE(dialogos.shown().isEmpty());
        // The first form proposes a name with the CNPJ alone, the second adds the year of the
        // page, so the two exports do not suggest the same file.
        EXPECT_EQ(dialogos.shown().first().defaultName, QLatin1String(c.proposto));
        EXPECT_EQ(Conteudo(arquivo), Conteudo(testsupport::fixturePath(QLatin1String(c.golden)))) << c.golden;
        EXPECT_EQ(dialogos.questions().last(), QStringLiteral("Exportado para [") + arquivo + QStringLiteral("]. Quer vè-lo?"));
    }
}

TEST_F(ResumoParcialJanela, AnExportThatCannotBeWrittenOrHasNoMonthSaysSo) {
    janela->ExibeResumoAntParcial(QStringLiteral("2024"));
    QTemporaryDir saida;
    // A file in a folder that does not exist: it cannot be created.
    dialogos.answerSaveFile(saida.filePath(QStringLiteral("nao_existe/ResAntParc.csv")));
    janela->BitBtn14->click();
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_EQ(dialogos.messages().first(), QStringLiteral("Não foi possível gravar o arquivo ") +
                                               saida.filePath(QStringLiteral("nao_existe/ResAntParc.csv")) +
                                               QStringLiteral(": o arquivo ou a pasta dele não existe"));
    // The offer to open the file belongs to a successful export only; after a failed one the
    // message must stand alone.
    EXPECT_TRUE(dialogos.questions().isEmpty());
    // On a full disk and in a folder that refuses: said, nothing offered
    // to open, the earlier file whole.
    const QString arquivo = saida.filePath(QStringLiteral("ResAntParc.csv"));
    // The callback performs one export and returns messages and questions together, so an offer to
    // open the file would show up in the result as well. It clears the dialogs first, so that what
    // it returns comes from its own run.
    gravacaoquefalha::FalhaDitaEArquivoInteiro(arquivo, [&] {
        dialogos.clear();
        dialogos.answerSaveFile(arquivo);
        janela->BitBtn14->click();
        return dialogos.messages() + dialogos.questions();
    });

    // A year without any month: a clear message, no dialog.
    janela->ExibeResumoAntParcial(QStringLiteral("2019"));
    EXPECT_EQ(janela->Label17->text(), QStringLiteral("0,00"));
    dialogos.clear();
    janela->BitBtn14->click();
    // The single recorded dialog is the message itself, so the test also shows that no file name
    // was asked for before the empty summary was noticed.
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().startsWith(QStringLiteral("o resumo não tem meses para exportar")));
}

TEST_F(ResumoParcialJanela, EscGoesFromTheSheetToTheQueryPageAndThenCloses) {
    std::vector<bool> passos;
    // The keys are sent while the window counts as open, and sendEvent handles each one before it
    // returns, so the state can be read right after it. The first Esc must bring the query page
    // into view with its grid still attached to the data; the second must detach the grid.
    acao = [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(janela.get(), &esc);
        passos.push_back(EmVista(janela->TabSheet1_2_3_1));
        passos.push_back(janela->DBGrid3->dataSource() != nullptr);
        QApplication::sendEvent(janela.get(), &esc);
        passos.push_back(janela->DBGrid3->dataSource() != nullptr);
    };
    EXPECT_EQ(janela->ExibeResumoAntParcial(QStringLiteral("2024")), int(QDialog::Rejected));
    EXPECT_EQ(passos, (std::vector<bool>{true, true, false}));
}

// ================================================================== total

class ResumoTotalJanela : public ComJanelaAntec<ResumoTotal> {
protected:
    void SetUp() override {
        ComJanelaAntec<ResumoTotal>::SetUp();
        servico.Estab.CNPJ = QStringLiteral("11222333000181");
        orgaoAnterior = OrgaoAtual;
        OrgaoAtual.QUZ_ABREV = QStringLiteral("DRF-SUL");
        OrgaoAtual.MURZA = QStringLiteral("AGÊNCIA CENTRO");
    }
    void TearDown() override {
        OrgaoAtual = orgaoAnterior;
        ComJanelaAntec<ResumoTotal>::TearDown();
    }
    // Unlike the partial sheet's helper, this one takes the column, because the tests of the total
    // sheet follow a month through several intermediate balances. The result is displayed text, or
    // "<sem linha>" when the month has no row.
    QString Cel(const char* mes, int coluna) {
        return Celula(janela->StringGrid2, QStringLiteral("2024"), QLatin1String(mes), coluna);
    }
    TInfOrgao orgaoAnterior;
};

TEST_F(ResumoTotalJanela, OpensOnTheSheetWithTheQueryTotalsOfTheYear) {
    bool vista = false;
    acao = [&] { vista = EmVista(janela->TabSheet2_2_2_2); };
    janela->ExibeResumoAntTotal(QStringLiteral("2024"));
    EXPECT_TRUE(vista);
    // Calculated 255 + 510 + 102 + 255; retained 15.10 + 60.40 + 30;
    // principal 100.25 + 200 + 102 + 55 + 5.
    const std::vector<std::pair<QLabel*, const char*>> casos = {
        {janela->Label20, "1.122,00"}, {janela->Label21, "105,50"}, {janela->Label22, "462,25"},
        {janela->Label24, "55,00"},    {janela->Label25, "35,00"}};
    for (const auto& c : casos) EXPECT_EQ(c.first->text(), QLatin1String(c.second)) << c.first->objectName().toStdString();
    EXPECT_EQ(janela->Label29->text(), QStringLiteral("2024"));
    EXPECT_EQ(janela->Label33->text(), QStringLiteral("codigos de receitas considerados: 1145,2183,1187"));
    // January in the sheet: 255 - 15.10 = 239.90; - 100.25 = 139.65;
    // - 10 - 30 = 99.65; - 40 = 59.65.
    const std::vector<std::pair<int, const char*>> janeiro = {
        {2, "255,00"}, {3, "15,10"}, {4, "239,90"}, {6, "139,65"}, {9, "99,65"}, {11, "59,65"}};
    // The columns checked are January's successive steps, so a failure names the first step that
    // went wrong instead of only a wrong final value.
    for (const auto& c : janeiro) EXPECT_EQ(Cel("01", c.first), QLatin1String(c.second)) << c.first;
}

TEST_F(ResumoTotalJanela, CompensatingThePreviousBalanceRunsTheQueryAgainSoGridAndSheetAgree) {
    // The two totals differ only in May. With negatives kept, May gives -30 - 5 = -35; with the
    // floor, the -30 becomes 0 before the 5 comes off, leaving -5. June's -25 is the same both
    // times, so the total rises by exactly 30.00.
    janela->ExibeResumoAntTotal(QStringLiteral("2024"));
    // Negatives kept: 99.65 + 229.60 + 0 + 195 + (-30 - 5) + (0 - 25) = 464.25.
    EXPECT_EQ(janela->Label27->text(), QStringLiteral("464,25"));
    janela->CheckBox12->click();
    // Floored before DE and AI/NF: May 0 - 5 = -5, so 494.25.
    EXPECT_EQ(janela->Label27->text(), QStringLiteral("494,25"));
    // The same click must also switch the flag on the list behind the sheet; otherwise the query
    // total and the sheet would follow different rules.
    EXPECT_EQ(janela->ListaTotal.CompensaSdoNegativo, 0);
}

TEST_F(ResumoTotalJanela, ASheetColumnOpensTheStatementNamedByItsHeading) {
    janela->ExibeResumoAntTotal(QStringLiteral("2024"));
    struct Caso {
        const char* titulo;
        const char* nome;
        const char* entrada;
    };
    const std::vector<Caso> casos = {
        {"CALCULADA", "calculos", "MostraCalcAntTotalMes"},
        {"RETIDA FONTE", "retido", "MostraRetidosAntTotalMes"},
        {"VALOR_PRINC", "Daes pagos", "MostraDaesAntTotalMes"},
        {"VLR_AI_NF", "Autos ou Notificações", "MostraAutosNotifAntTotal"},
        {"VLR_DEN_EXP", "Denuncias Expontâneas", "MostraDenunExpAntTotal"},
    };
    QTableWidget* g = janela->StringGrid2;
    const int linha = Linha(g, "2024", "01");
    ASSERT_GT(linha, 0);
    for (const Caso& c : casos) {
        abertos.clear();
        dialogos.clear();
        dialogos.answerYes();
        emit g->cellDoubleClicked(linha, Coluna(g, QLatin1String(c.titulo)));
        EXPECT_EQ(dialogos.questions(),
                  QStringList{QStringLiteral("Mostrar ") + QString::fromUtf8(c.nome) + QStringLiteral(" de 01/2024?")});
        EXPECT_EQ(abertos, (std::vector<Aberto>{{QLatin1String(c.entrada), "2024", "01"}})) << c.titulo;
    }
    // Answered No: nothing opens.
    abertos.clear();
    dialogos.clear();
    // CALCULADA opened a statement when the answer was Yes, so here the answer alone decides that
    // nothing opens.
    dialogos.answerNo();
    emit g->cellDoubleClicked(linha, Coluna(g, "CALCULADA"));
    EXPECT_TRUE(abertos.empty());
}

TEST_F(ResumoTotalJanela, ExportsTheTotalSummaryAsTheGoldenFile) {
    janela->ExibeResumoAntTotal(QStringLiteral("2024"));
    QTemporaryDir saida;
    const QString arquivo = saida.filePath(QStringLiteral("ResAntTot_11222333000181_2024.csv"));
    dialogos.answerSaveFile(arquivo).answerNo();
    janela->BitBtn20->click();
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown().first().defaultName, QStringLiteral("ResAntTot_11222333000181_2024.csv"));
    EXPECT_EQ(Conteudo(arquivo), Conteudo(testsupport::fixturePath(QStringLiteral("anticipation/ResAntTot_2024.csv"))));
}

TEST_F(ResumoTotalJanela, EachCheckBoxRecomputesTheSheet) {
    janela->ExibeResumoAntTotal(QStringLiteral("2024"));
    // Columns: 6 VLR DEVIDO 2, 9 VLR DEVIDO 3, 11 A RECOLHER 4, 12 SDO.NEG.ANTER,
    // 13 A RECOLHER 5.
    struct Caso {
        QCheckBox* caixa;
        const char* mes;
        int coluna;
        const char* antes;
        const char* depois;
    };
    // As in the partial sheet, the clicks add up. The last two cases watch the same January cell:
    // CheckBox7 gives back the payments, 99.65 + 100.25 = 199.90, and CheckBox8 then starts from
    // that and gives back 10 + 30, reaching 239.90. Swapping them would make both expected pairs
    // wrong.
    const std::vector<Caso> casos = {
        // May's -35.00 shown once negatives are no longer zeroed.
        {janela->CheckBox9, "05", 11, "0,00", "-35,00"},
        // June carries May's -35: 0 - 25 - 35 = -60 (final zeroing off).
        {janela->CheckBox10, "06", 13, "0,00", "-60,00"},
        // Payments off: January 239.90 - 10 - 30 = 199.90 after AI/NF and DE.
        {janela->CheckBox7, "01", 9, "99,65", "199,90"},
        // AI/NF and DE off as well: 239.90.
        {janela->CheckBox8, "01", 9, "199,90", "239,90"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Cel(c.mes, c.coluna), QLatin1String(c.antes)) << c.caixa->objectName().toStdString();
        c.caixa->click();
        EXPECT_EQ(Cel(c.mes, c.coluna), QLatin1String(c.depois)) << c.caixa->objectName().toStdString();
    }
    // The four clicks above leave this value at 1, whereas the partial list stands at 0 after its
    // own series. CheckBox2 moves it to -1, and CompensaOutrasReduc is still 1 at the end.
    EXPECT_EQ(janela->ListaTotal.TituloCompensa, 1);
    janela->CheckBox2->click();
    EXPECT_EQ(janela->ListaTotal.TituloCompensa, -1);
    EXPECT_EQ(janela->ListaTotal.CompensaOutrasReduc, 1);
}

// The acting user's default signature of the printed summaries (31 and 41),
// its picture in the program's Imagens folder, and the previews recorded.
class ImpressaoResumo {
public:
    // The member order matters: the recorder must exist before the scope that uses it and must
    // outlive it. The acting user gets code 1 because the signature rows inserted below belong to
    // user 1. The SQL runner comes in as a function, since this helper is no fixture and has no
    // database of its own.
    ImpressaoResumo(const QString& programa, const std::function<void(const QString&)>& sqlApl)
        : previas(programa), escopo(previas) {
        usuarioAntes = UsuarioAtual;
        UsuarioAtual.CODIGO = QStringLiteral("1");
        QDir(programa).mkpath(QStringLiteral("Imagens"));
        QImage figura(120, 40, QImage::Format_RGB32);
        figura.fill(Qt::blue);
        // The stored signature path points to another folder and shares only the file name
        // zulmira.png with this picture. The size of 120 by 40 matches the width and height in the
        // signature rows.
        figura.save(QDir(programa).filePath(QStringLiteral("Imagens/zulmira.png")));
        // arg replaces both places marked %1, so the report number serves as the row's code and as
        // its prefix: 31 gives code 31 and prefix '31'.
        for (int numero : {31, 41})
            sqlApl(QStringLiteral("INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, "
                                  "PATH_ASSINA, POS_ESQ_ASSINA, POS_TOPO_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, "
                                  "STRETCH_ASSINA) VALUES (%1, 1, 'R', 1, '%1', 'C:\\ASSINA\\zulmira.png', 300, 0, "
                                  "120, 40, 1)")
                       .arg(numero));
    }
    // Runs at the end of the test body, before the fixture's TearDown, so the report window goes
    // while the databases are still bound and the preview scope is still in force. Deleting a null
    // pointer does nothing, so a test that never created the window is fine; the reset keeps the
    // next test from using a deleted one.
    ~ImpressaoResumo() {
        delete FrRelatorios2;
        FrRelatorios2 = nullptr;
        UsuarioAtual = usuarioAntes;
    }
    // Needs at least one recorded preview, which the callers assert beforehand. Joining the text
    // pieces of all pages with spaces lets a test look for a whole row, such as "2024 01 180,00",
    // although its cells are separate pieces.
    QString Texto() const {
        QStringList r;
        for (const QStringList& p : testsupport::PdfPages(previas.pdfs().last())) r << p;
        return r.join(QLatin1Char(' '));
    }
    report::RecordingPreviews previas;
    report::PreviewsScope escopo;
    TInfUsuario usuarioAntes;
};

// "IMPRIME" of the partial sheet prints report 41 of the sheet's months
// with the year of the page.
TEST_F(ResumoParcialJanela, ImprimePrintsTheSheetsMonthsAsReport41) {
    ImpressaoResumo impressao(programa.path(), [this](const QString& c) { Sql(apl, c); });
    janela->ExibeResumoAntParcial(QStringLiteral("2024"));
    // A click on a disabled button does nothing in Qt, so this assertion separates a locked button
    // from a print that failed.
    ASSERT_TRUE(janela->BitBtn13->isEnabled());
    janela->BitBtn13->click();
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join(" | ").toStdString();
    ASSERT_EQ(impressao.previas.count(), 1);
    const QString t = impressao.Texto();
    EXPECT_TRUE(t.contains(QStringLiteral("2024"))) << t.toStdString();
    // Each month, the year's subtotal and the grand total, as the sheet
    // holds them (January's calculated anticipation; June's value to collect).
    for (const QString& e : {QStringLiteral("ANTECIP. DEVIDA"), QStringLiteral("2024 01 180,00"),
                             QStringLiteral("2024 06 26,00"), QStringLiteral("2024 90 554,21"), QStringLiteral("9999 99")})
        EXPECT_TRUE(t.contains(e)) << e.toStdString() << "\n" << t.toStdString();
    // Read again after printing, to show that the report left the sheet's values as they were.
    EXPECT_EQ(Final("06"), QStringLiteral("26,00"));
}

TEST_F(ResumoParcialJanela, ThePrintedSummaryWouldTakeTheDisplayRowsYearTitleAndSignature) {
    janela->ExibeResumoAntParcial(QStringLiteral("2024"));
    EXPECT_TRUE(janela->BitBtn13->isEnabled());
    janela->Edit5->setText(QStringLiteral("3"));
    const auto d = janela->DadosImpressaoParcial();
    QStringList linhas;
    for (const TItemResAntParc& i : d.lista->ListaExibicao) linhas << QStringLiteral("%1/%2").arg(i.Ano).arg(i.Mes);
    // The print takes the display rows, so the year's subtotal (month 90) and the grand total
    // (9999/99) are part of the list. Year and month are numbers here, hence "2024/1" where the
    // sheet shows "01".
    EXPECT_EQ(linhas, (QStringList{"2024/1", "2024/2", "2024/3", "2024/4", "2024/5", "2024/6", "2024/90", "9999/99"}));
    EXPECT_EQ(d.ano, QStringLiteral("2024"));
    EXPECT_EQ(d.assinatura, 3);
    EXPECT_EQ(d.tituloCompensa, 1);
    janela->Edit5->setText(QStringLiteral("x"));
    // The signature number is converted while the print data is gathered, so a text that is no
    // number raises the error before there is any data to print.
    EXPECT_THROW(janela->DadosImpressaoParcial(), Rotinasgerais::Erro);
}

TEST_F(ResumoParcialJanela, ProcuraWritesTheReportOfTheChosenSignatureProfileIntoItsBox) {
    const escolhaassinatura::Guarda guarda;
    for (const QString& s : escolhaassinatura::PerfisSql()) Sql(apl, s);
    // Profile 7 of user 3 signs report 2, profile 8 report 6; 0 is a
    // cancelled pick, which leaves the box as it was.
    struct Caso {
        const char* botao;
        // A pointer to member lets the table name the box that should change; the loop applies it
        // to the window and derives the other box, which must stay the same.
        QLineEdit* TFrAntecipacoes::*caixa;
        int perfil;
        const char* texto;
    };
    const Caso casos[] = {{"Button39", &TFrAntecipacoes::Edit5, 8, "6"}, {"Button39", &TFrAntecipacoes::Edit5, 7, "2"},
                          {"Button39", &TFrAntecipacoes::Edit5, 0, "9"}, {"Button38", &TFrAntecipacoes::Edit4, 8, "6"},
                          {"Button38", &TFrAntecipacoes::Edit4, 0, "9"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.botao) + " " + std::to_string(c.perfil));
        // Both boxes restart at "9" on each turn. That is neither of the report numbers 2 and 6
        // that a pick can write, so an untouched box can be told from a filled one.
        janela->Edit4->setText(QStringLiteral("9"));
        janela->Edit5->setText(QStringLiteral("9"));
        int vezes = 0;
        // The pick is scripted before the click, because the choice happens while the click is
        // being handled. The counter shows that the choice was asked for exactly once, even when
        // it is cancelled.
        escolhaassinatura::Escolhe(c.perfil, vezes);
        QPushButton* b = janela->findChild<QPushButton*>(QLatin1String(c.botao));
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isEnabled());
        b->click();
        EXPECT_EQ(vezes, 1);
        EXPECT_EQ((janela.get()->*c.caixa)->text(), QLatin1String(c.texto));
        // The other summary's box is untouched.
        EXPECT_EQ((c.caixa == &TFrAntecipacoes::Edit4 ? janela->Edit5 : janela->Edit4)->text(), QStringLiteral("9"));
        // Checked after each turn, cancelled picks included, so that a choice leaves nothing of
        // the pool occupied.
        EXPECT_EQ(dmApl.pool().Ocupados(), 0);
    }
}

// "IMPRIME" of the total sheet prints report 31 with the year of the page.
TEST_F(ResumoTotalJanela, ImprimePrintsTheSheetAsReport31) {
    ImpressaoResumo impressao(programa.path(), [this](const QString& c) { Sql(apl, c); });
    janela->ExibeResumoAntTotal(QStringLiteral("2024"));
    ASSERT_TRUE(janela->BitBtn19->isEnabled());
    janela->BitBtn19->click();
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join(" | ").toStdString();
    ASSERT_EQ(impressao.previas.count(), 1);
    const QString t = impressao.Texto();
    EXPECT_TRUE(t.contains(QStringLiteral("2024"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("VALOR DEVIDO"))) << t.toStdString();
}

TEST_F(ResumoTotalJanela, ThePrintedSummaryWouldTakeTheRowsWithTheGrandTotal) {
    janela->ExibeResumoAntTotal(QStringLiteral("2024"));
    EXPECT_TRUE(janela->BitBtn19->isEnabled());
    const auto d = janela->DadosImpressaoTotal();
    QStringList linhas;
    for (const TItemResAntTotal& i : d.lista->Itens) linhas << QStringLiteral("%1/%2").arg(i.Ano).arg(i.Mes);
    // The total list closes with a single grand total row marked 0/0 and has no subtotal per year,
    // unlike the partial list with its months 90 and 99. Code that goes through these rows must
    // not take the last one for a month.
    EXPECT_EQ(linhas, (QStringList{"2024/1", "2024/2", "2024/3", "2024/4", "2024/5", "2024/6", "0/0"}));
    EXPECT_EQ(d.ano, QStringLiteral("2024"));
    EXPECT_EQ(d.assinatura, 0);
}

TEST_F(ResumoTotalJanela, ThePrincipalAndDebitButtonsOpenTheQueryWindowsLists) {
    janela->ExibeResumoAntTotal(QStringLiteral("2024"));
    TFrConsultas2& consultas = JanelaConsultas2();
    std::vector<std::pair<int, QString>> vistos;
    // Replaces the modal showing and notes the detail type and active page at the moment of
    // opening, then returns at once so the click can finish. It refers to vistos, a local of this
    // test, so the window must not be shown again after the test ends.
    consultas.MostraModal = [&consultas, &vistos] {
        vistos.push_back({consultas.TipoDetVlrPrinc, consultas.PageControl1->ActivePage()->objectName()});
        return int(QDialog::Rejected);
    };
    struct Caso {
        QPushButton* botao;
        int tipo;
        const char* pagina;
    };
    const std::vector<Caso> casos = {
        {janela->Button25, 1, "TabSheet20"}, {janela->Button42, 1, "TabSheet20"}, {janela->Button41, 2, "TabSheet20"},
        {janela->Button43, -1, "TabSheet21"}, {janela->Button44, -1, "TabSheet21"}, {janela->Button28, -1, "TabSheet21"},
        {janela->Button29, -1, "TabSheet21"},
    };
    for (const Caso& c : casos) {
        vistos.clear();
        // Resetting the type before each click stops a value left by the previous case from
        // passing. It also gives the debit buttons their expected -1: they open TabSheet21 and
        // leave the type alone, while the principal buttons set 1 or 2.
        consultas.TipoDetVlrPrinc = -1;
        c.botao->click();
        ASSERT_EQ(vistos.size(), 1u) << c.botao->objectName().toStdString();
        EXPECT_EQ(vistos[0].first, c.tipo) << c.botao->objectName().toStdString();
        EXPECT_EQ(vistos[0].second, QLatin1String(c.pagina)) << c.botao->objectName().toStdString();
    }
    // From here on the reference consultas is no longer valid, and the showing hook goes away
    // together with the window.
    delete FrConsultas2;
}
