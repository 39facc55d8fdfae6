// Date routines and the checks of a month or year typed into an edit box.

#include <gtest/gtest.h>

#include <QDate>
#include <QLineEdit>

#include "common/Rotinasgerais.h"
#include "text/BrFormat.h"
#include "ui/ScriptedDialogs.h"

using namespace Rotinasgerais;

// Day and month give 0 for text they can't read, such as "x5" or the cut "15/0", and don't throw.
// A caller has to take 0 as no date. A time after the date changes nothing.
TEST(DateRoutines, PartsOfADateText) {
    EXPECT_EQ(DiaDaData("15/03/2005"), 15);
    EXPECT_EQ(MesDaData("15/03/2005"), 3);
    EXPECT_EQ(DiaDaData("15/03/2005 10:00"), 15);
    EXPECT_EQ(MesDaData("15/03/2005 10:00"), 3);
    EXPECT_EQ(DiaDaData("x5/03/2005"), 0);
    EXPECT_EQ(MesDaData("15/0"), 0);
    EXPECT_EQ(DiaDaData(""), 0);
    EXPECT_EQ(AnoDaData("15/03/2005"), 2005);
    EXPECT_EQ(AnoDaData("15/03/2005 10:30:00"), 2005);
}

// The year is stricter than the day and month: "31/02/2010" has a legible 2010, yet it throws
// because the date as a whole does not exist.
TEST(DateRoutines, AYearOfATextThatIsNoDateIsAnErrorNotMinusOne) {
    for (const char* t : {"31/02/2010", "", "abc", "15/13/2010"}) {
        try {
            // Reached past this call only when nothing was thrown; the failure is not fatal, so
            // the remaining texts are still tried.
            const int ano = AnoDaData(t);
            ADD_FAILURE() << t << " gave " << ano;
        } catch (const Erro& e) {
            // The message quotes the text it was given, so "abc" yields "erro função Year( abc )";
            // what follows that is left open.
            EXPECT_TRUE(e.message().startsWith(QString("erro função Year( ") + t + " )")) << e.message().toStdString();
        }
    }
    EXPECT_THROW(TextoDataPorExtenso("00/00/0000"), Erro);
    EXPECT_THROW(TextoUltimoDiaMesData("abc"), Erro);
}

TEST(DateRoutines, MonthLengthsAndLeapYears) {
    struct Caso {
        int mes, ano, dias;
    };
    // 1900 divides by 100 but not by 400, so February has 28 days; 2000 divides by 400 and has 29.
    // Months 0 and 13 give 31 instead of an error.
    const Caso casos[] = {{2, 2000, 29},  {2, 1900, 28},  {2, 2024, 29}, {2, 2023, 28}, {4, 2023, 30},
                          {11, 2023, 30}, {12, 2023, 31}, {1, 2023, 31}, {0, 2023, 31}, {13, 2023, 31}};
    for (const Caso& c : casos) EXPECT_EQ(DiasNoMesAno(c.mes, c.ano), c.dias) << c.mes << "/" << c.ano;
    EXPECT_TRUE(AnoBissexto(2000));
    EXPECT_FALSE(AnoBissexto(1900));
    EXPECT_TRUE(AnoBissexto(2024));
    EXPECT_EQ(DiasNoMes(1), 31);
    EXPECT_EQ(DiasNoMes(6), 30);
    // February has no length without its year.
    EXPECT_THROW(DiasNoMes(2), Erro);
}

TEST(DateRoutines, TextsOfPeriods) {
    EXPECT_EQ(TextoPrimeiroDiaMes(3, 2008), "01/03/2008");
    EXPECT_EQ(TextoUltimoDiaMes(2, 2008), "29/02/2008");
    EXPECT_EQ(TextoUltimoDiaMes(2, 2009), "28/02/2009");
    EXPECT_EQ(TextoUltimoDiaMesData("10/04/2010"), "30/04/2010");
    EXPECT_EQ(TextoDiaAnterior("01/03/2008"), "29/02/2008");
    EXPECT_EQ(TextoDiaAnterior("01/01/2010"), "31/12/2009");
    // Pins that a bad day throws, without fixing which exception type.
    EXPECT_THROW(TextoDiaAnterior("xx/01/2010"), std::exception);
    EXPECT_EQ(TextoDataPorExtenso("01/12/2009"), "01 de dezembro de 2009");
    EXPECT_EQ(TextoDataPorExtenso("05/03/2010"), "05 de marco de 2010");
    // A month number outside 1 to 12 gives an empty name, not an error.
    EXPECT_EQ(NomeMes(0), "");
    EXPECT_EQ(NomeMes(13), "");
}

TEST(DateRoutines, MonthBeforeNeverGivesADayTheMonthLacks) {
    // The day is cut to the length of the month before: 31/03/2010 becomes 28/02/2010, but 29/02
    // in leap year 2008. January steps back into December of the previous year.
    const std::pair<const char*, const char*> casos[] = {
        {"01/01/2010", "01/12/2009"}, {"15/07/2010", "15/06/2010"}, {"31/03/2010", "28/02/2010"},
        {"31/03/2008", "29/02/2008"}, {"31/05/2010", "30/04/2010"}, {"31/01/2010", "31/12/2009"},
    };
    for (auto [de, para] : casos) EXPECT_EQ(TextoMesAnterior(de), para) << de;
}

TEST(DateRoutines, ComparesEmptyMasksAndToday) {
    EXPECT_EQ(ComparaDatas("10/01/2010", "09/01/2010"), 1);
    EXPECT_EQ(ComparaDatas("09/01/2010", "10/01/2010"), -1);
    EXPECT_EQ(ComparaDatas("09/01/2010", "09/01/2010"), 0);
    // The time counts too: the same day at 10:00:00 is later than the bare date.
    EXPECT_EQ(ComparaDatas("09/01/2010 10:00:00", "09/01/2010"), 1);
    EXPECT_THROW(ComparaDatas("09/01/2010", "abc"), text::ConvertError);
    EXPECT_TRUE(DataVazia("  /  /  "));
    EXPECT_TRUE(DataVazia("  /  /    "));
    EXPECT_FALSE(DataVazia("01/01/2010"));
    // A blank mask keeps its slashes, so a text with no characters at all does not count as an
    // empty date.
    EXPECT_FALSE(DataVazia(""));
    EXPECT_EQ(DataAtualTexto(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(HoraAtualTexto().size(), 8);
}

TEST(DateRoutines, EditChecksShowTheirMessageAndRefuse) {
    const QString anoAtual = QString::number(QDate::currentDate().year());
    struct Caso {
        const char* texto;
        int check;  // 0 month, 1 year
        bool ok;
        QString mensagem;
    };
    // "1a" and "-2012" get the digits message, not the range one, because the digit check comes
    // first and a minus sign is not a digit.
    const Caso casos[] = {
        {"13", 0, false, QString::fromUtf8("MÊS INVÁLIDO. Digite valores entre 1 e 12")},
        {"0", 0, false, QString::fromUtf8("MÊS INVÁLIDO. Digite valores entre 1 e 12")},
        {"1a", 0, false, QString::fromUtf8("digite somente valores numéricos")},
        {"07", 0, true, {}},
        {"1999", 1, false, "o ano deve ser entre 2010 e " + anoAtual},
        {"2009", 1, false, "o ano deve ser entre 2010 e " + anoAtual},
        {"-2012", 1, false, QString::fromUtf8("digite somente valores numéricos")},
        {"2010", 1, true, {}},
    };
    for (const Caso& c : casos) {
        ui::ScriptedDialogs d;
        ui::DialogsScope scope(d);
        QLineEdit edit;
        edit.setText(c.texto);
        const bool ok = c.check == 0 ? MesValidoEdit(&edit) : AnoValidoEdit(&edit);
        EXPECT_EQ(ok, c.ok) << c.texto;
        EXPECT_EQ(d.messages(), c.ok ? QStringList() : QStringList{c.mensagem}) << c.texto;
        // The check leaves the typed text alone, even when it refuses it.
        EXPECT_EQ(edit.text(), c.texto);
    }
    {
        ui::ScriptedDialogs d;
        ui::DialogsScope scope(d);
        QLineEdit edit;
        // The upper limit is the current year itself: next year is refused, this year passes.
        edit.setText(QString::number(QDate::currentDate().year() + 1));
        EXPECT_FALSE(AnoValidoEdit(&edit));
        edit.setText(anoAtual);
        EXPECT_TRUE(AnoValidoEdit(&edit));
        // An empty edit passes the digit check and fails the reading of the number.
        edit.clear();
        EXPECT_THROW(MesValidoEdit(&edit), text::ConvertError);
        // The one message is from the refused year; the exception for the empty edit adds none.
        EXPECT_EQ(d.messages().size(), 1);
    }
}
