/*
 * Formats numbers and lines as text for the records and shows text in a message box.
 */
#include "common/RecordBase.h"

#include "ui/Dialogs.h"

#include <cmath>

namespace records {

QString Str(qint64 n) { return QString::number(n); }

QString TextoParteInteira(double v) {
    if (!std::isfinite(v)) return QStringLiteral("0");
    const double t = std::trunc(v);
    // Near the qint64 limit the cast could overflow, so the double is formatted directly.
    if (t >= 9.2e18 || t <= -9.2e18) return QString::number(t, 'f', 0);
    return QString::number(static_cast<qint64>(t));
}

QString TextoDasLinhas(const QStringList& linhas) {
    QString t;
    for (const QString& l : linhas) t += l + QStringLiteral("\r\n");
    return t;
}

void MostraTexto(const QString& texto) { ui::ShowMessage(texto); }

}  // namespace records
