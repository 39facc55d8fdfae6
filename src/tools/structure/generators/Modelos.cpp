#include "tools/structure/generators/Modelos.h"

#include "tools/structure/generators/TPassaPar.h"

#include <stdexcept>

namespace pranchelo {

QString Preenche(const char* modelo, Valores valores) {
    static const QChar abre(0x2039), fecha(0x203A);
    const QString m = QString::fromUtf8(modelo);
    if (m == QString::fromUtf8("‹SEP›")) return SeparadorFontes;
    QString out;
    qsizetype i = 0;
    for (;;) {
        const qsizetype a = m.indexOf(abre, i);
        const qsizetype b = a < 0 ? -1 : m.indexOf(fecha, a);
        if (b < 0) {
            out += m.mid(i);
            return out;
        }
        out += m.mid(i, a - i);
        const QString nome = m.mid(a + 1, b - a - 1);
        const Valor* v = nullptr;
        for (const Valor& x : valores)
            if (nome == QLatin1String(x.nome)) v = &x;
        if (!v) throw std::logic_error("template value missing: " + nome.toStdString());
        out += v->texto;
        i = b + 1;
    }
}

}  // namespace pranchelo
