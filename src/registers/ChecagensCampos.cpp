#include "registers/ChecagensCampos.h"

#include "common/Rotinasgerais.h"
#include "registers/CadastroPagina.h"
#include "text/BrFormat.h"
#include "ui/Dialogs.h"

#include <QDate>
#include <QLineEdit>
#include <QRegularExpression>

namespace deducoes {

namespace {

bool SoDigitos(const QString& t) {
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

bool Recusa(const QString& texto) {
    ui::dialogs().Message(texto);
    return false;
}

}  // namespace

bool Preenchido(QLineEdit* edit, const QString& campo) {
    if (!Rotinasgerais::Trim(edit->text()).isEmpty()) return true;
    return Recusa(QStringLiteral("o campo ") + campo + QStringLiteral(" deve ser preenchido"));
}

static bool Algarismos(QLineEdit* edit, const QString& campo) {
    edit->setText(Rotinasgerais::Trim(edit->text()));
    if (SoDigitos(edit->text())) return true;
    return Recusa(QStringLiteral("digite somente valores numéricos no campo ") + campo);
}

bool MesValido(QLineEdit* edit, const QString& campo) {
    if (!Preenchido(edit, campo) || !Algarismos(edit, campo)) return false;
    if (edit->text().size() > 2) return Recusa(QStringLiteral("MÊS INVÁLIDO. Digite valores entre 1 e 12"));
    return Rotinasgerais::MesValidoEdit(edit);
}

bool AnoValido(QLineEdit* edit, const QString& campo) {
    if (!Preenchido(edit, campo) || !Algarismos(edit, campo)) return false;
    // More digits than a year holds would overflow the conversion.
    if (edit->text().size() > 4)
        return Recusa(QStringLiteral("ANO INVÁLIDO no campo ") + campo + QStringLiteral(": '") + edit->text() +
                      QStringLiteral("'"));
    return Rotinasgerais::AnoValidoEdit(edit);
}

bool DataValida(QLineEdit* edit, const QString& campo) {
    if (!Preenchido(edit, campo)) return false;
    const QString t = Rotinasgerais::Trim(edit->text());
    QDate d;
    static const QRegularExpression forma(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    if (forma.match(t).hasMatch() && text::TryStrToDate(t, d) && d.isValid()) return true;
    return Recusa(QStringLiteral("DATA INVÁLIDA no campo ") + campo + QStringLiteral(": '") + t +
                  QStringLiteral("' (digite dd/mm/aaaa)"));
}

bool ValorValido(QLineEdit* edit, const QString& campo) {
    if (!Preenchido(edit, campo)) return false;
    try {
        Rotinasgerais::ValidaValorDigitado(campo, edit->text());
    } catch (const std::exception& e) {
        return Recusa(registros::TextoFalha(e));
    }
    return true;
}

bool InteiroOpcional(QLineEdit* edit, const QString& campo) {
    if (Rotinasgerais::Trim(edit->text()).isEmpty()) return true;
    if (!Algarismos(edit, campo)) return false;
    if (edit->text().size() > 9) return Recusa(QStringLiteral("número grande demais no campo ") + campo);
    return true;
}

bool MesAnoValido(QLineEdit* mesAno, const QString& campo, QLineEdit* mes, QLineEdit* ano) {
    if (!Preenchido(mesAno, campo)) return false;
    const QString t = Rotinasgerais::Trim(mesAno->text());
    static const QRegularExpression forma(QStringLiteral("^(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch m = forma.match(t);
    if (!m.hasMatch())
        return Recusa(QStringLiteral("MÊS/ANO INVÁLIDO no campo ") + campo + QStringLiteral(": '") + t +
                      QStringLiteral("' (digite mm/aaaa)"));
    mes->setText(m.captured(1));
    ano->setText(m.captured(2));
    return Rotinasgerais::MesValidoEdit(mes) && Rotinasgerais::AnoValidoEdit(ano);
}

}  // namespace deducoes
