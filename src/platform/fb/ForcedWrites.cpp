/*
 * Asks the attachment for one information item and reduces the answer to a bool. A missing
 * connection, a failed call and an answer of the wrong shape each raise an Error that names the
 * database.
 */
#include "fb/ForcedWrites.h"

#include "fb/Api.h"

namespace fb {

using namespace Firebird;

bool ForcedWrites(Database& db) {
    const QString& name = db.params().databaseName;
    if (!db.Connected()) throw Error(QStringLiteral("Banco de dados não conectado: ") + name);
    const unsigned char item = isc_info_forced_writes;
    unsigned char buf[32] = {};
    detail::Status st;
    try {
        db.attachment()->getInfo(&st, 1, &item, sizeof buf, buf);
    } catch (const FbException& e) {
        detail::rethrow(e, {}, QStringLiteral("Banco de dados: ") + name);
    }
    // One cluster: the item, its length in two bytes and the value, the low
    // byte first.
    const int tamanho = buf[1] | (buf[2] << 8);
    // The value starts after 3 header bytes, so in a 32-byte buffer its length may be 1 to 29.
    if (buf[0] != isc_info_forced_writes || tamanho < 1 || 3 + tamanho > int(sizeof buf))
        throw Error(QStringLiteral("Resposta inesperada do banco de dados sobre a gravação forçada: ") + name);
    for (int i = 0; i < tamanho; ++i)
        if (buf[3 + i] != 0) return true;
    return false;
}

}  // namespace fb
