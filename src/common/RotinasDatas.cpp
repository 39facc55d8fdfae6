// Date routines of Rotinasgerais: parts of a date text, month lengths, texts
// of periods and the checks of a month or year typed into an edit box.

#include <QDateTime>
#include <QLineEdit>

#include "common/RotinasInterno.h"
#include "common/Rotinasgerais.h"
#include "text/BrFormat.h"
#include "ui/Dialogs.h"

namespace Rotinasgerais {

namespace {

// The number of two characters at a 0-based position, or 0 when either is
// missing or no digit.
int doisDigitos(const QString& t, int pos) {
    // at() needs a position inside the text, so the length is checked first; "5/03/2024" at 0
    // gives 0, since its second character is a slash.
    if (t.size() < pos + 2) return 0;
    const QChar a = t.at(pos), b = t.at(pos + 1);
    // isDigit() also accepts the digits of other scripts; the limit at '9' leaves the ten ASCII
    // ones, for which the subtraction of '0' holds.
    if (!a.isDigit() || a.unicode() > '9' || !b.isDigit() || b.unicode() > '9') return 0;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

QString textoData(int dia, int mes, int ano) {
    return IntComZeros(dia, 2) + QLatin1Char('/') + IntComZeros(mes, 2) + QLatin1Char('/') + IntComZeros(ano, 2);
}

}  // namespace

int DiaDaData(const QString& data) { return doisDigitos(data, 0); }

// Characters 3 and 4, so "25/12/2024" gives 12; the separators themselves are not looked at.
int MesDaData(const QString& data) { return doisDigitos(data, 3); }

// The year comes from converting the whole text, so one that does not convert raises Erro, where
// DiaDaData and MesDaData answer 0.
int AnoDaData(const QString& data) {
    try {
        return interno::ConverteDataHora(data).data.year();
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("erro função Year( ") + data + QStringLiteral(" )") + interno::TextoExcecao(e));
    }
}

QString NomeMes(int mes) {
    static const char* const nomes[12] = {"janeiro", "fevereiro", "marco",    "abril",   "maio",     "junho",
                                          "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    // Month 0, which MesDaData gives for an unreadable text, ends here as an empty name instead of
    // indexing before the table.
    if (mes < 1 || mes > 12) return {};
    return QString::fromLatin1(nomes[mes - 1]);
}

// 2024 and 2000 are leap years; 1900, divisible by 100 but not by 400, is not.
bool AnoBissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

int DiasNoMesAno(int mes, int ano) {
    switch (mes) {
        case 2:
            return AnoBissexto(ano) ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        // Also reached by a number outside 1 to 12, which gets 31 days: the month is not checked
        // here.
        default:
            return 31;
    }
}

int DiasNoMes(int mes) {
    if (mes == 2) throw Erro(QStringLiteral("DiasNoMes: fevereiro tem 28 ou 29 dias conforme o ano; use DiasNoMesAno"));
    // Any year would do, since February, the one month that depends on it, was refused above.
    return DiasNoMesAno(mes, 2001);
}

QString TextoPrimeiroDiaMes(int mes, int ano) { return textoData(1, mes, ano); }

QString TextoUltimoDiaMes(int mes, int ano) { return textoData(DiasNoMesAno(mes, ano), mes, ano); }

QString TextoUltimoDiaMesData(const QString& data) { return TextoUltimoDiaMes(MesDaData(data), AnoDaData(data)); }

QString TextoDiaAnterior(const QString& data) {
    const QDate d(AnoDaData(data), MesDaData(data), DiaDaData(data));
    // A day or month read as 0, or a day the month lacks, makes an invalid QDate, and addDays() on
    // it would give no date.
    if (!d.isValid()) throw text::ConvertError(("'" + data + "' não forma uma data válida").toStdString());
    return text::DateToStr(d.addDays(-1));
}

QString TextoMesAnterior(const QString& data) {
    const int d = DiaDaData(data);
    const int m = MesDaData(data);
    const int y = AnoDaData(data);
    // January steps back to December of the year before: 15/01/2024 becomes 15/12/2023.
    const int mesAnterior = m >= 2 ? m - 1 : 12;
    const int anoAnterior = m >= 2 ? y : y - 1;
    // A day the month before lacks (31/03 has no 31/02) becomes its last day.
    return textoData(std::min(d, DiasNoMesAno(mesAnterior, anoAnterior)), mesAnterior, anoAnterior);
}

QString TextoDataPorExtenso(const QString& data) {
    return IntComZeros(DiaDaData(data), 2) + QStringLiteral(" de ") + NomeMes(MesDaData(data)) +
           QStringLiteral(" de ") + Str(AnoDaData(data));
}

QString DataAtualTexto() { return text::DateToStr(QDate::currentDate()); }

QString HoraAtualTexto() { return text::TimeToStr(QTime::currentTime()); }

// A text without a time counts as midnight, so "01/02/2024" comes before "01/02/2024 08:00"; a
// text that does not convert raises ConvertError.
int ComparaDatas(const QString& a, const QString& b) {
    const interno::DataHora da = interno::ConverteDataHora(a), db = interno::ConverteDataHora(b);
    if (db < da) return 1;
    if (da < db) return -1;
    return 0;
}

// Matches an untouched date mask with two or four blanks for the year; a text of no characters at
// all is not one of them.
bool DataVazia(const QString& texto) {
    return texto == QStringLiteral("  /  /  ") || texto == QStringLiteral("  /  /    ");
}

// Signs and blanks are refused as well as letters; an edit without text passes, as the loop finds
// nothing to refuse.
bool SoDigitosEdit(QLineEdit* edit) {
    for (QChar c : edit->text()) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            ui::ShowMessage(QStringLiteral("digite somente valores numéricos"));
            return false;
        }
    }
    return true;
}

bool MesValidoEdit(QLineEdit* edit) {
    if (!SoDigitosEdit(edit)) return false;
    const int mes = text::StrToInt(edit->text());
    if (mes < 1 || mes > 12) {
        ui::ShowMessage(QStringLiteral("MÊS INVÁLIDO. Digite valores entre 1 e 12"));
        return false;
    }
    return true;
}

// Both limits are accepted. The digits are checked first, so the user gets one message, not two.
bool AnoValidoIntervaloEdit(QLineEdit* edit, int anoMinimo, int anoMaximo) {
    if (!SoDigitosEdit(edit)) return false;
    const int ano = text::StrToInt(edit->text());
    if (ano < anoMinimo || ano > anoMaximo) {
        ui::ShowMessage(QStringLiteral("o ano deve ser entre ") + Str(anoMinimo) + QStringLiteral(" e ") +
                        Str(anoMaximo));
        return false;
    }
    return true;
}

// The upper limit is the current year, worked out at each call.
bool AnoValidoEdit(QLineEdit* edit) {
    return AnoValidoIntervaloEdit(edit, PrimeiroAnoValido, AnoDaData(DataAtualTexto()));
}

}  // namespace Rotinasgerais
