/*
 * Turns text into what Windows-1252 can hold and keeps a record of the characters replaced on the
 * way, which the two report methods later format into lines for the import's summary.
 */
#include "common/TrocaCaracteres.h"

#include "text/Cp1252.h"

namespace Rotinasgerais {

QString TrocasCaracteres::Troca(const QString& texto, const QString& onde, const QString& campo) {
    const QString fora = text::Cp1252::unencodable(texto);
    if (fora.isEmpty()) return texto;
    trocas_.append({onde, campo, fora});
    return text::Cp1252::decode(text::Cp1252::encode(texto));
}

QStringList TrocasCaracteres::Avisos() const {
    QStringList r;
    r.reserve(trocas_.size());
    for (const Troca_& t : trocas_) {
        // Counted in code points, not QChars: a character outside the basic plane takes two QChars
        // in a QString and still needs the singular wording.
        const bool um = t.caracteres.toUcs4().size() == 1;
        r << t.onde + QStringLiteral(", campo ") + t.campo + QStringLiteral(": ") +
                 text::Cp1252::unencodableQuoted(t.caracteres) +
                 (um ? QStringLiteral(" gravado como \"?\"") : QStringLiteral(" gravados como \"?\""));
    }
    return r;
}

QStringList TrocasCaracteres::AvisosDoArquivo(const QString& arquivo) const {
    if (trocas_.isEmpty()) return {};
    QStringList r{arquivo + QStringLiteral(": caracteres que o banco de dados não guarda, gravados como \"?\":")};
    for (const QString& l : Avisos()) r << QStringLiteral("  ") + l;
    return r;
}

}  // namespace Rotinasgerais
