// Tab 4 of the audit register window: the UF register keyed by its SIGLA
// (the rate read by the strict amount check), the hours between UFs keyed by
// origin, destination and itinerary (a registered destination only), both
// writing the row their operation started on, and the list of every UF with
// its hours.

#include "CadastrosAuditoriaTeste.h"

#include "TestSupport.h"
#include "report/Preview.h"
#include "reports/TFrRelatorios3.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using registros::CadastroPagina;

// Presses the window's buttons by name, scripts the dialog answers and reads both tables back as
// text rows joined by "|". Each test starts from the same two UFs and one hours row, so an
// expected list is the whole content of a table. The usual round is to place the list on a row,
// press an operation button, fill the panel, queue the answer and save. The hours page takes its
// origin from the row the UF list stands on, so that list has to be placed before the page is
// opened. The picker and print tests also replace a static hook and a global pointer, and put them
// back before they end.
class RegistroUfs : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        // Both tables are emptied because the tests compare their full content, and a row left by
        // the base fixture would upset the expected lists.
        Sql("DELETE FROM AA_011DISTA_UF");
        Sql("DELETE FROM AA_009CAD_UF");
        Sql("INSERT INTO AA_009CAD_UF (SIGLA, NOME, CAPITAL, ALIQUOTA_INTER) VALUES ('RJ', 'RIO DE JANEIRO', 'RIO', 12)");
        Sql("INSERT INTO AA_009CAD_UF (SIGLA, NOME, CAPITAL, ALIQUOTA_INTER) VALUES ('SP', 'SAO PAULO', 'SAO PAULO', 7)");
        // The only hours row starts from SP. RJ is a destination but never an origin, which the
        // consultation test relies on.
        Sql("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) VALUES ('SP', 'RJ', 1, 6)");
        // The page is opened after the inserts, so the list it loads already holds RJ and SP.
        janela->AbreCadastroUf(QString());
    }
    CadastroPagina* U() { return janela->PaginaUfs; }
    CadastroPagina* D() { return janela->PaginaDistanciasUf; }
    // isVisibleTo asks whether the panel would show if its page did, so the answer holds even when
    // the page itself is not on screen.
    static bool Aberto(CadastroPagina* p) { return p->Painel->isVisibleTo(p); }
    // A failed ASSERT returns from this helper only. The calling test goes on, with the value that
    // was not found in its output.
    static void Vai(ui::DBGrid* g, const char* campo, const char* valor) {
        ASSERT_TRUE(g->DataSet()->Locate(QLatin1String(campo), QString::fromLatin1(valor))) << valor;
    }
    // Rate kept as hundredths, so the check does not depend on how a double prints.
    QStringList Ufs() {
        // 4.5 reads as 450 and 12 as 1200. A null rate stays null through the product and the
        // cast, and reads as an empty text.
        return Linhas("SELECT SIGLA, NOME, CAPITAL, CAST(ALIQUOTA_INTER * 100 AS INTEGER) FROM AA_009CAD_UF ORDER BY SIGLA");
    }
    QStringList Distancias() {
        // The numbers are column positions: origin, then destination, then itinerary. These three
        // tell the rows apart, so the order of the result is fixed.
        return Linhas("SELECT SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS FROM AA_011DISTA_UF "
                      "ORDER BY 1, 2, 3");
    }
    // The abbreviation has a box of its own, EditChave; the other boxes are reached by column
    // name.
    void PreencheUf(const char* sigla, const char* nome, const char* capital, const char* aliquota) {
        U()->EditChave->setText(QString::fromUtf8(sigla));
        Digita(U(), "NOME", nome);
        Digita(U(), "CAPITAL", capital);
        Digita(U(), "ALIQUOTA_INTER", aliquota);
    }
    // The origin is left out because an inclusion takes it from the UF list and keeps its box
    // read-only.
    void PreencheDistancia(const char* destino, const char* itinerario, const char* horas) {
        Digita(D(), "SIGLA_DESTINO", destino);
        Digita(D(), "COD_ITINERARIO", itinerario);
        Digita(D(), "QTE_HORAS", horas);
    }
};

TEST_F(RegistroUfs, AddAlterAndDeleteWriteTheRowTheOperationStartedOn) {
    // Inclusion: every box, the rate as the user types it.
    Clica("Button13");
    EXPECT_EQ(U()->RotuloOperacao->text(), QStringLiteral("INCLUSÃO"));
    PreencheUf("BA", "BAHIA", "SALVADOR", "4,5");
    // The answer is queued before the click, since the question is put and answered while the
    // click is still running.
    dialogos.answerYes();
    Clica("BitBtn41");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.questions().value(0), QStringLiteral("você está propondo uma INCLUSÃO. Confirma esta operação?"));
    EXPECT_FALSE(Aberto(U()));
    EXPECT_EQ(Ufs(), (QStringList{"BA|BAHIA|SALVADOR|450", "RJ|RIO DE JANEIRO|RIO|1200", "SP|SAO PAULO|SAO PAULO|700"}));

    // Alteration started on RJ, saved with the list moved to SP: RJ changes,
    // its abbreviation too; the distance row keeps the old abbreviation.
    Vai(janela->DBGrid20, "SIGLA", "RJ");
    Clica("Button14");
    EXPECT_EQ(U()->RotuloOperacao->text(), QStringLiteral("ALTERACÃO"));
    EXPECT_EQ(U()->Edit(QStringLiteral("CAPITAL"))->text(), QStringLiteral("RIO"));
    U()->EditChave->setText(QStringLiteral("RX"));
    Digita(U(), "CAPITAL", "RIO DE JANEIRO");
    // Were the key read from the list at save time, SP would become RX here and RJ would stay as
    // it was.
    Vai(janela->DBGrid20, "SIGLA", "SP");
    dialogos.answerYes();
    Clica("BitBtn41");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Ufs(), (QStringList{"BA|BAHIA|SALVADOR|450", "RX|RIO DE JANEIRO|RIO DE JANEIRO|1200",
                                  "SP|SAO PAULO|SAO PAULO|700"}));

    // Deletion started on SP, saved with the list on BA: SP goes, its hours stay.
    Vai(janela->DBGrid20, "SIGLA", "SP");
    Clica("Button15");
    EXPECT_EQ(U()->RotuloOperacao->text(), QStringLiteral("EXCLUSÃO"));
    Vai(janela->DBGrid20, "SIGLA", "BA");
    dialogos.answerYes();
    Clica("BitBtn41");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Ufs(), (QStringList{"BA|BAHIA|SALVADOR|450", "RX|RIO DE JANEIRO|RIO DE JANEIRO|1200"}));
    // The hours row now names two abbreviations that are no longer registered, RJ having become RX
    // and SP being deleted. Neither operation reaches into the hours table.
    EXPECT_EQ(Distancias(), QStringList{"SP|RJ|1|6"});

    // A No closes the panel and writes nothing.
    Vai(janela->DBGrid20, "SIGLA", "BA");
    Clica("Button15");
    dialogos.answerNo();
    Clica("BitBtn41");
    EXPECT_FALSE(Aberto(U()));
    // BA is the row the refused deletion started on, so a count of one here would mean that the No
    // was ignored.
    EXPECT_EQ(Ufs().size(), 2);
}

TEST_F(RegistroUfs, TheRateIsReadAsATypedAmountBeforeTheQuestion) {
    struct Caso {
        const char* digitado;
        const char* gravado;  // hundredths; empty: refused
    };
    // The comma is the decimal mark and the dot groups thousands: 1.234,56 is 1234.56, kept as
    // 123456 hundredths. A dot used as the decimal mark and a trailing percent sign are both
    // refused, while an empty box is accepted and stored as null.
    const Caso casos[] = {{"4,5", "450"}, {"1.234,56", "123456"}, {"12", "1200"}, {"4.5", ""}, {"4,5%", ""}, {"", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        // BA is removed so that each case is a fresh inclusion; a row found afterwards can only
        // come from this case.
        Sql("DELETE FROM AA_009CAD_UF WHERE SIGLA = 'BA'");
        dialogos.clear();
        Clica("Button13");
        PreencheUf("BA", "BAHIA", "SALVADOR", c.digitado);
        dialogos.answerYes();
        Clica("BitBtn41");
        const QStringList linha = Linhas("SELECT CAST(ALIQUOTA_INTER * 100 AS INTEGER) FROM AA_009CAD_UF WHERE SIGLA = 'BA'");
        // The first character tells whether a text is empty. A case with something to store must
        // be saved, one typed but with nothing to store must be refused, and one empty on both
        // sides is saved with a null rate. That last one gives a list of one empty text, not an
        // empty list, so the row itself must exist.
        if (*c.gravado) {
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
            EXPECT_EQ(linha, QStringList{QString::fromLatin1(c.gravado)});
        } else if (*c.digitado) {
            // Refused naming the box, before any question; the panel stays open.
            EXPECT_TRUE(linha.isEmpty());
            // The assert is fatal because the next lines read element 0.
            ASSERT_EQ(Erros().size(), 1);
            EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn41Click: "))) << Erros()[0].toStdString();
            EXPECT_TRUE(Erros()[0].contains(QStringLiteral("ALÍQUOTA CRÉDITO"))) << Erros()[0].toStdString();
            EXPECT_TRUE(dialogos.questions().isEmpty());
            EXPECT_TRUE(Aberto(U()));
            // A refused case leaves its panel open, so it is left here before the next case
            // presses Button13.
            Clica("BitBtn42");
        } else {
            // A blank rate is no rate.
            EXPECT_EQ(linha, QStringList{QString()});
        }
    }
}

// The steps build on one another: the itinerary 2 saved in one is the duplicate refused in the
// next, and it stays in the later lists.
TEST_F(RegistroUfs, HoursNeedARegisteredDestinationAndAFreeItinerary) {
    Vai(janela->DBGrid20, "SIGLA", "SP");
    // Opens the hours of the UF the list stands on, which is why the list is placed on SP first.
    Clica("Button16");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet4_2"));
    EXPECT_EQ(consultateste::Linhas(janela->DBGrid25->dataSource(), {"SIGLA_DESTINO", "QTE_HORAS"}),
              QStringList{"RJ|6"});

    // The origin is the UF of the list and cannot be typed.
    Clica("Button17");
    EXPECT_EQ(D()->EditChave->text(), QStringLiteral("SP"));
    EXPECT_TRUE(D()->EditChave->isReadOnly());
    PreencheDistancia("QZ", "1", "48");
    dialogos.answerYes();
    Clica("BitBtn44");
    EXPECT_EQ(Erros(), QStringList{QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn44Click:\nsigla destino não cadastrada "
                                                  "entre as UF's")});
    EXPECT_EQ(Distancias(), QStringList{"SP|RJ|1|6"});
    EXPECT_TRUE(Aberto(D()));

    // A second itinerary to the same destination comes in; a used one is refused.
    dialogos.clear();
    // The refused inclusion is still open, so the boxes are corrected and saved without pressing
    // Button17 again.
    PreencheDistancia("RJ", "2", "9");
    dialogos.answerYes();
    Clica("BitBtn44");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    Clica("Button17");
    PreencheDistancia("RJ", "2", "30");
    dialogos.answerYes();
    Clica("BitBtn44");
    ASSERT_EQ(Erros().size(), 1);
    // Only the routine's prefix is compared; the text after the line break is left free.
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn44Click:\n")));
    // Itinerary 2 still has 9 hours, so the refused 30 neither replaced the row nor added another.
    EXPECT_EQ(Distancias(), (QStringList{"SP|RJ|1|6", "SP|RJ|2|9"}));
    Clica("BitBtn45");

    // A whole number of hours only, checked before the question.
    dialogos.clear();
    Clica("Button17");
    PreencheDistancia("RJ", "3", "12,5");
    // No answer is queued, because the refusal has to come before any question is put.
    Clica("BitBtn44");
    EXPECT_EQ(Erros().size(), 1);
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(Distancias().size(), 2);
    Clica("BitBtn45");

    // An origin that is not registered is taken as it stands.
    dialogos.clear();
    // The UF is deleted directly in the table, without reopening the list, and the next inclusion
    // still proposes SP. Unlike the destination, the origin is not looked up among the registered
    // UFs.
    Sql("DELETE FROM AA_009CAD_UF WHERE SIGLA = 'SP'");
    Clica("Button17");
    EXPECT_EQ(D()->EditChave->text(), QStringLiteral("SP"));
    PreencheDistancia("RJ", "3", "5");
    dialogos.answerYes();
    Clica("BitBtn44");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Distancias(), (QStringList{"SP|RJ|1|6", "SP|RJ|2|9", "SP|RJ|3|5"}));
}

TEST_F(RegistroUfs, AnAlterationOfHoursWritesTheRowItStartedOn) {
    // Added before Button16 loads the hours, so the list opens with two rows to RJ that differ
    // only in itinerary and hours.
    Sql("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) VALUES ('SP', 'RJ', 2, 9)");
    Vai(janela->DBGrid20, "SIGLA", "SP");
    Clica("Button16");
    // The field names are separated by semicolons and the values follow in the same order. The
    // destination alone would match both rows.
    ASSERT_TRUE(janela->DBGrid25->DataSet()->Locate(QStringLiteral("SIGLA_DESTINO;COD_ITINERARIO"),
                                                    QVariantList{QStringLiteral("RJ"), 2}));
    Clica("Button18");
    EXPECT_EQ(D()->RotuloOperacao->text(), QStringLiteral("ALTERACÃO"));
    EXPECT_EQ(janela->LabelUfOrigem->text(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(janela->LabelUfDestino->text(), QStringLiteral("RIO DE JANEIRO"));
    Digita(D(), "QTE_HORAS", "11");
    // The list moved to itinerary 1 before the save.
    ASSERT_TRUE(janela->DBGrid25->DataSet()->Locate(QStringLiteral("SIGLA_DESTINO;COD_ITINERARIO"),
                                                    QVariantList{QStringLiteral("RJ"), 1}));
    dialogos.answerYes();
    Clica("BitBtn44");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Itinerary 2 goes from 9 to 11 although the list stood on itinerary 1, whose 6 hours are
    // untouched.
    EXPECT_EQ(Distancias(), (QStringList{"SP|RJ|1|6", "SP|RJ|2|11"}));

    // Deletion: the origin can be typed, the row it started on goes.
    ASSERT_TRUE(janela->DBGrid25->DataSet()->Locate(QStringLiteral("SIGLA_DESTINO;COD_ITINERARIO"),
                                                    QVariantList{QStringLiteral("RJ"), 1}));
    Clica("Button19");
    EXPECT_FALSE(D()->EditChave->isReadOnly());
    dialogos.answerYes();
    Clica("BitBtn44");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Distancias(), QStringList{"SP|RJ|2|11"});

    // "&Retorna" gives the list back and shows the UFs.
    const int livres = Livres();
    // The count is taken just before the click and compared with the one after it, so the test
    // does not depend on the starting number.
    Clica("BitBtn43");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet4_1"));
    EXPECT_EQ(Livres(), livres + 1);
}

TEST_F(RegistroUfs, TheConsultationListsAUfWithoutHoursOnce) {
    Sql("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS) VALUES ('SP', 'RJ', 2, 9)");
    Clica("Button20");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet4_3"));
    QStringList linhas = consultateste::Linhas(janela->DBGrid26->dataSource(), {"SIGLA", "COD_ITINERARIO", "QTE_HORAS"});
    // Sorted here, so the test fixes which rows are listed but not their order.
    linhas.sort();
    // RJ has no hours as an origin and comes once with both fields empty; SP comes once for each
    // of its two itineraries.
    EXPECT_EQ(linhas, (QStringList{"RJ||", "SP|1|6", "SP|2|9"}));
    Clica("BitBtn46");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet4_1"));
}

TEST_F(RegistroUfs, ThePickersFillTheBoxAndTheNameOnlyWhenAUfIsChosen) {
    Vai(janela->DBGrid20, "SIGLA", "SP");
    Clica("Button16");
    Clica("Button17");
    // With no picker defined, the inclusion opens with the origin's button disabled. Defining one
    // changes the buttons at the next Button17, which is why it is pressed again below.
    EXPECT_FALSE(janela->Button193->isEnabled());
    bool escolhe = true;
    // The hook is static and the lambda holds the local escolhe by reference, so it must be
    // cleared before the test returns. Otherwise a later call would read a variable that is gone.
    TFrCadastros::SelecionaUfConsulta = [&] {
        TInfCadUf r;
        // When nothing is chosen the record goes back as constructed, and the page takes that as
        // no choice.
        if (escolhe) r.PegaDados(*janela->DBGrid20->DataSet());
        return r;
    };
    Clica("Button17");
    EXPECT_TRUE(janela->Button194->isEnabled());
    Vai(janela->DBGrid20, "SIGLA", "RJ");
    Clica("Button194");
    EXPECT_EQ(D()->Edit(QStringLiteral("SIGLA_DESTINO"))->text(), QStringLiteral("RJ"));
    EXPECT_EQ(janela->LabelUfDestino->text(), QStringLiteral("RIO DE JANEIRO"));
    // The origin is filled by its picker although it cannot be typed.
    Clica("Button193");
    // The list still stands on RJ, so this picker replaces the SP that the inclusion had proposed.
    EXPECT_EQ(D()->EditChave->text(), QStringLiteral("RJ"));
    EXPECT_EQ(janela->LabelUfOrigem->text(), QStringLiteral("RIO DE JANEIRO"));
    // Nothing chosen: nothing changes.
    escolhe = false;
    Vai(janela->DBGrid20, "SIGLA", "SP");
    Clica("Button194");
    EXPECT_EQ(D()->Edit(QStringLiteral("SIGLA_DESTINO"))->text(), QStringLiteral("RJ"));
    EXPECT_EQ(janela->LabelUfDestino->text(), QStringLiteral("RIO DE JANEIRO"));
    TFrCadastros::SelecionaUfConsulta = {};
}

TEST_F(RegistroUfs, ThePrintHoldsTheTitleAndOneLinePerUfInTheListsOrder) {
    Sql("INSERT INTO AA_009CAD_UF (SIGLA, NOME, CAPITAL, ALIQUOTA_INTER) VALUES ('BA', 'BAHIA', 'SALVADOR', 4.5)");
    // Opened again to load BA and to set an order unlike the table's: by name downwards it is SAO
    // PAULO, RIO DE JANEIRO, BAHIA.
    janela->AbreCadastroUf(QStringLiteral("NOME DESC"));
    testsupport::TempFolder saida;
    report::RecordingPreviews previews{saida.path()};
    // Destruction runs backwards, so the scope ends before the recorder it points to, and the
    // recorder before its folder.
    report::PreviewsScope escopo(previews);
    TFrRelatorios3 relatorios;
    TFrRelatorios3* antes = FrRelatorios3;
    // The button prints through this global. It is put back straight after the click because
    // relatorios lives only as long as this test.
    FrRelatorios3 = &relatorios;
    Clica("BitBtn171");
    FrRelatorios3 = antes;
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    ASSERT_EQ(previews.pdfs().size(), 1);
    const QStringList linhas = testsupport::PdfPages(previews.pdfs()[0]).value(0);
    // The first five lines are the title, the column headings and the three UFs. Rates print
    // without padding: 12 stays 12 and 4.5 becomes 4,5.
    EXPECT_EQ(linhas.mid(0, 5), (QStringList{"UNIDADES DA FEDERAÇÃO - CAPITAIS - ALÍQUOTAS INTERESTADUAIS",
                                             "SIGLA U.F. ALIQ. INTER. CAPITAL", "SP SAO PAULO 7 SAO PAULO",
                                             "RJ RIO DE JANEIRO 12 RIO", "BA BAHIA 4,5 SALVADOR"}))
        << linhas.join(" / ").toStdString();
}

}  // namespace
