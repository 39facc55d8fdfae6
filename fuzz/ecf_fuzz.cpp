// Any bytes as an ECF memory dump: every line, decoded as the import decodes
// it, is cut through every one of the 21 record classes (whatever its own
// type), and the current user's display is built from each E02 object.
// Conversions may refuse a field; nothing may crash, leak or do anything
// undefined.
#include "imports/ecf/RegistrosEcf.h"

#include "ui/ScriptedDialogs.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <exception>

namespace {

template <class R>
void Corta(R& r, const QString& linha) {
    r.Limpa();
    try {
        r.PegaDadosTxt(linha);
    } catch (const std::exception&) {
        // A field that does not convert is refused; the members stay usable.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    ecf::RegistrosTdm r;
    for (const QByteArray& bytes : QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n')) {
        // A line in UTF-8 may hold characters of two UTF-16 units.
        const QString linha = ecf::LinhaLida(bytes);
        try {
            r.Corta(linha);
        } catch (const std::exception&) {
        }
        Corta(r.e01, linha), Corta(r.e02, linha), Corta(r.e03, linha), Corta(r.e04, linha), Corta(r.e05, linha);
        Corta(r.e06, linha), Corta(r.e07, linha), Corta(r.e08, linha), Corta(r.e09, linha), Corta(r.e10, linha);
        Corta(r.e11, linha), Corta(r.e12, linha), Corta(r.e13, linha), Corta(r.e14, linha), Corta(r.e15, linha);
        Corta(r.e16, linha), Corta(r.e17, linha), Corta(r.e18, linha), Corta(r.e19, linha), Corta(r.e20, linha);
        Corta(r.e21, linha);
        r.e02.MostraDados();
        const TRegE02 copia(r.e02);
        (void)copia;
        dialogos.clear();
    }
    return 0;
}
