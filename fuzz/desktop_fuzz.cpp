// Any bytes as a Paradox or a dBase table (with its blob or memo file):
// the header checks, then the reader, then every cell of every row in its
// text form. The first byte picks the format (bit 0) and whether the bytes
// carry a companion file (bit 1: two more bytes give the table's length,
// the rest is the .mb or .dbt). Nothing may crash, leak or do anything
// undefined; a refusal is an answer.
#include "desktop/Table.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

void grava(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static QTemporaryDir pasta;
    if (size < 1 || !pasta.isValid()) return 0;
    const bool dbase = data[0] & 1;
    QByteArray tabela(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QByteArray companheiro;
    if ((data[0] & 2) && size >= 3) {
        const qsizetype n = qsizetype(data[1] | data[2] << 8);
        const QByteArray resto(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
        tabela = resto.left(n);
        companheiro = resto.mid(n);
    }
    const QString arquivo = pasta.filePath(dbase ? QStringLiteral("T.DBF") : QStringLiteral("T.DB"));
    const QString outro = pasta.filePath(dbase ? QStringLiteral("T.DBT") : QStringLiteral("T.MB"));
    grava(arquivo, tabela);
    if (companheiro.isEmpty())
        QFile::remove(outro);
    else
        grava(outro, companheiro);
    desktop::Table t;
    t.setTableName(arquivo);
    try {
        t.Open();
        std::size_t total = 0;
        for (int r = 0; r < t.RecordCount(); ++r)
            for (int c = 0; c < t.FieldCount(); ++c) total += std::size_t(t.TextAt(r, c).size());
        (void)total;
        t.Close();
    } catch (const desktop::Erro&) {
    } catch (const std::exception&) {
    }
    return 0;
}
