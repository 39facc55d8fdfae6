// The index files Paradox and dBase write beside their tables, read for
// their definitions only: a Paradox secondary index (.Xnn, .XGn) is itself
// a keyed table whose header names its fields; a dBase production index
// (.MDX) lists its tags with their key expressions.

#include "desktop/Definitions.h"
#include "text/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace desktop {

namespace {

uint16_t u16(const QByteArray& b, qsizetype at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
uint32_t u32(const QByteArray& b, qsizetype at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

QByteArray LeArquivo(const QString& caminho) {
    QFile f(caminho);
    // leitura [QFile]: a Paradox index file, binary
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The field names of a Paradox secondary index's header: the same layout
// as a table's (counts at 21h and 23h, the field descriptions from 58h, or
// 78h from version 5 on, then the name pointers, the table name and the
// names, each ended by a NUL).
std::optional<QStringList> CamposIndiceParadox(const QByteArray& a) {
    if (a.size() < 0x58) return std::nullopt;
    const int tipo = uint8_t(a[0x04]);
    if (tipo != 3 && tipo != 5 && tipo != 6 && tipo != 8) return std::nullopt;
    const int cabecalho = u16(a, 0x02), campos = u16(a, 0x21), versao = uint8_t(a[0x39]);
    if (versao < 3 || versao > 12 || campos < 1 || campos > 255 || cabecalho > a.size()) return std::nullopt;
    const int inicioCampos = versao >= 5 ? 0x78 : 0x58;
    qsizetype at = inicioCampos + 2 * campos + 4 + 4 * campos + (versao >= 12 ? 261 : 79);
    QStringList nomes;
    for (int i = 0; i < campos; ++i) {
        if (at >= cabecalho) return std::nullopt;
        const qsizetype fim = a.indexOf('\0', at);
        if (fim < 0 || fim >= cabecalho || fim == at) return std::nullopt;
        nomes << text::Cp1252::decode(a.mid(at, fim - at));
        at = fim + 1;
    }
    return nomes;
}

std::optional<DefIndice> IndiceParadox(const QString& arquivo, const std::vector<DefCampo>& campos, int chaves) {
    const QByteArray a = LeArquivo(arquivo);
    std::optional<QStringList> nomes = CamposIndiceParadox(a);
    if (!nomes) return std::nullopt;
    // After the indexed fields the file keeps the table's key and a hint
    // field: what is left before them is the index.
    if (!nomes->isEmpty() && nomes->last().compare(QLatin1String("Hint"), Qt::CaseInsensitive) == 0) nomes->removeLast();
    if (chaves > 0 && nomes->size() > chaves) {
        bool chave = true;
        for (int i = 0; i < chaves; ++i)
            chave = chave && nomes->at(nomes->size() - chaves + i).compare(campos[size_t(i)].Name, Qt::CaseInsensitive) == 0;
        if (chave) nomes->resize(nomes->size() - chaves);
    }
    QStringList campo;
    for (const QString& n : *nomes) {
        const auto it = std::find_if(campos.begin(), campos.end(),
                                     [&](const DefCampo& c) { return c.Name.compare(n, Qt::CaseInsensitive) == 0; });
        if (it == campos.end()) return std::nullopt;
        campo << it->Name;
    }
    if (campo.isEmpty()) return std::nullopt;
    const int tipo = uint8_t(a[0x04]);
    DefIndice d;
    // A single-field index is known by its field; a composite one (.XGn) by
    // its file.
    const QString ext = QFileInfo(arquivo).suffix().toUpper();
    d.Name = ext.startsWith(QLatin1String("XG")) ? ext : campo.first();
    d.Fields = campo.join(QLatin1Char(';'));
    d.Options = tipo == 3 || tipo == 6 ? ixNonMaintained : 0;
    d.Source = arquivo;
    return d;
}

// The tags of a dBase production index: the version at 0, their count at 28, a table of
// 32-byte entries from byte 544 (the tag header's page of 512 bytes, then
// the name in 11 bytes), and in each tag header the key format at 8 (08h
// descending, 40h unique) and the key expression from byte 24.
std::optional<std::vector<DefIndice>> IndicesMdx(const QString& arquivo, const std::vector<DefCampo>& campos) {
    const QByteArray a = LeArquivo(arquivo);
    if (a.size() < 544) return std::nullopt;
    const int tags = u16(a, 28), entrada = uint8_t(a[26]) ? uint8_t(a[26]) : 32;
    // Version 2 (dBase IV) or 3; a file without tags has nothing to give.
    if ((a[0] != 2 && a[0] != 3) || tags < 1 || tags > 48 || entrada < 32 || 544 + qsizetype(tags) * entrada > a.size()) return std::nullopt;
    static const QRegularExpression nome(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    std::vector<DefIndice> out;
    for (int i = 0; i < tags; ++i) {
        const qsizetype e = 544 + qsizetype(i) * entrada;
        QByteArray tag = a.mid(e + 4, 11);
        if (const qsizetype z = tag.indexOf('\0'); z >= 0) tag.truncate(z);
        const qsizetype cabecalho = qsizetype(u32(a, e)) * 512;
        if (tag.trimmed().isEmpty() || cabecalho <= 0 || cabecalho + 24 >= a.size()) return std::nullopt;
        QByteArray expressao = a.mid(cabecalho + 24, 220);
        if (const qsizetype z = expressao.indexOf('\0'); z >= 0) expressao.truncate(z);
        const QString texto = text::Cp1252::decode(expressao).trimmed();
        if (texto.isEmpty()) return std::nullopt;
        const int formato = uint8_t(a[cabecalho + 8]);
        DefIndice d;
        d.Name = text::Cp1252::decode(tag.trimmed());
        if (formato & 0x08) d.Options |= ixDescending;
        if ((formato & 0x40) || a[cabecalho + 23] != 0) d.Options |= ixUnique;
        // A key of fields joined by "+" names them; any other expression is
        // kept whole, with the fields it reads.
        QStringList nomes;
        bool soCampos = true;
        for (const QString& parte : texto.split(QLatin1Char('+'))) {
            const QString p = parte.trimmed();
            const auto it = std::find_if(campos.begin(), campos.end(),
                                         [&](const DefCampo& c) { return c.Name.compare(p, Qt::CaseInsensitive) == 0; });
            if (it == campos.end()) {
                soCampos = false;
                break;
            }
            nomes << it->Name;
        }
        if (!soCampos) {
            nomes.clear();
            for (auto m = nome.globalMatch(texto); m.hasNext();) {
                const QString p = m.next().captured();
                for (const DefCampo& c : campos)
                    if (c.Name.compare(p, Qt::CaseInsensitive) == 0 && !nomes.contains(c.Name)) nomes << c.Name;
            }
            d.Options |= ixExpression;
            d.Expression = texto;
        }
        d.Fields = nomes.join(QLatin1Char(';'));
        d.Source = arquivo;
        out.push_back(d);
    }
    return out;
}

}  // namespace

IndicesNativos LeIndicesNativos(const QString& tabela, TipoTabela tipo, const std::vector<DefCampo>& campos, int chaves) {
    IndicesNativos r;
    const QDir pasta = QFileInfo(tabela).absoluteDir();
    for (const QString& n : ArquivosIndicesNativos(tabela, tipo)) {
        const QString arquivo = pasta.filePath(n);
        const QString ext = QFileInfo(n).suffix().toUpper();
        if (tipo == TipoTabela::Paradox) {
            // A .Ynn or .YGn is the index of its .Xnn or .XGn, which holds
            // the definition.
            if (ext.startsWith(QLatin1Char('Y'))) {
                const QString par = QLatin1Char('X') + ext.mid(1);
                bool temX = false;
                for (const QString& m : ArquivosIndicesNativos(tabela, tipo))
                    temX = temX || QFileInfo(m).suffix().compare(par, Qt::CaseInsensitive) == 0;
                if (temX) continue;
                r.naoLidos << n;
                continue;
            }
            if (auto d = IndiceParadox(arquivo, campos, chaves))
                r.indices.push_back(*d);
            else
                r.naoLidos << n;
        } else if (ext == QLatin1String("MDX")) {
            if (auto d = IndicesMdx(arquivo, campos))
                r.indices.insert(r.indices.end(), d->begin(), d->end());
            else
                r.naoLidos << n;
        } else {
            r.naoLidos << n;
        }
    }
    return r;
}

}  // namespace desktop
