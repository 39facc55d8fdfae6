#pragma once

// Small helpers shared by the .cpp files of the general routines.

#include <QDateTime>
#include <QString>
#include <exception>

#include "fb/Error.h"
#include "text/BrFormat.h"

namespace Rotinasgerais::interno {

// The text of a caught exception: the server's message for a database
// error, what() for the others.
inline QString TextoExcecao(const std::exception& e) {
    if (auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    return QString::fromUtf8(e.what());
}

struct DataHora {
    QDate data;
    QTime hora;
    friend bool operator<(const DataHora& a, const DataHora& b) {
        return a.data != b.data ? a.data < b.data : a.hora < b.hora;
    }
    friend bool operator==(const DataHora& a, const DataHora& b) { return a.data == b.data && a.hora == b.hora; }
};

// Text to date and time as the short date format reads it: a date
// (dd/mm/yyyy) and optionally a blank and a time of day. Raises
// text::ConvertError for anything else. (No QDateTime: the time zone look-up
// it makes would cost more than the rest.)
inline DataHora ConverteDataHora(const QString& valor) {
    const QString t = valor.trimmed();
    const qsizetype espaco = t.indexOf(QLatin1Char(' '));
    DataHora r{QDate(), QTime(0, 0)};
    bool ok = text::TryStrToDate(espaco < 0 ? t : t.left(espaco), r.data);
    if (ok && espaco >= 0) ok = text::TryStrToTime(t.mid(espaco + 1).trimmed(), r.hora);
    if (!ok) throw text::ConvertError(("'" + valor + "' is not a valid date and time").toStdString());
    return r;
}

}  // namespace Rotinasgerais::interno
