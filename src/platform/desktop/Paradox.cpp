// Paradox tables (.db, with blobs in .mb and the primary index in .px)
// through pxlib. The header is
// checked here before pxlib reads anything: pxlib trusts it.
//
// Header (little-endian): record length at 00h, header length at 02h, file
// kind at 04h (0 keyed, 2 not keyed), block size in KB at 05h, records at
// 06h, blocks in use at 0Ch, first and last block at 0Eh and 10h, fields at
// 21h, key fields at 23h, encryption at 25h, version at 39h; the field
// kinds and lengths follow the fixed part (58h, or 78h from version 5 on).
// An unencrypted table holds 0 or FF00FF00h at 25h and 0 at 5Ch.
// A data block opens with its next and previous block and the offset of its
// last record.

#include "desktop/Definitions.h"
#include "desktop/Table.h"
#include "text/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace desktop {

namespace {

uint32_t u32(const QByteArray& b, qsizetype at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t u16(const QByteArray& b, qsizetype at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

constexpr long kDiaZero = 1721425;  // day number of 1 January of year 1, less one
constexpr double kMsDia = 86400000.0;
constexpr qsizetype kBlocoMb = 4096;
constexpr qsizetype kAutoIncCabecalho = 0x49;

bool blob(int tipo) {
    return tipo == pxfMemoBLOb || tipo == pxfBLOb || tipo == pxfFmtMemoBLOb || tipo == pxfOLE || tipo == pxfGraphic;
}

// The length a field of this kind must have, or 0 when it varies (then
// within [minimo, maximo]).
bool tamanhoValido(int tipo, int len) {
    switch (tipo) {
        case pxfAlpha:
        case pxfBytes: return len >= 1 && len <= 255;
        case pxfDate:
        case pxfLong:
        case pxfTime:
        case pxfAutoInc: return len == 4;
        case pxfShort: return len == 2;
        case pxfCurrency:
        case pxfNumber:
        case pxfTimestamp: return len == 8;
        case pxfLogical: return len == 1;
        case pxfBCD: return len <= 32;  // the header keeps its decimals; it takes 17 bytes
        default: return blob(tipo) && len >= 11 && len <= 250;
    }
}

int kindDoTipo(int tipo) {
    switch (tipo) {
        case pxfAlpha: return kString;
        case pxfShort: return kSmallint;
        case pxfLong: return kInteger;
        case pxfLogical: return kBoolean;
        case pxfNumber: return kFloat;
        case pxfCurrency: return kCurrency;
        case pxfBCD: return kBCD;
        case pxfDate: return kDate;
        case pxfTime: return kTime;
        case pxfTimestamp: return kDateTime;
        case pxfBytes: return kBytes;
        case pxfAutoInc: return kAutoInc;
        case pxfBLOb: return kBlob;
        case pxfMemoBLOb: return kMemo;
        case pxfGraphic: return kGraphic;
        case pxfFmtMemoBLOb: return kFmtMemo;
        case pxfOLE: return kParadoxOle;
        default: return -1;
    }
}

struct Tipo {
    char tipo;
    int len;
    int decimais;
};

Tipo tipoDoKind(const DefCampo& c) {
    const int n = std::clamp(c.Size, 1, 240);
    switch (c.DataType) {
        case kString:
            if (c.Size < 1 || c.Size > 255) throw Erro(QStringLiteral("campo %1: tamanho %2 inválido").arg(c.Name).arg(c.Size));
            return {pxfAlpha, c.Size, 0};
        case kSmallint: return {pxfShort, 2, 0};
        case kInteger:
        case kWord: return {pxfLong, 4, 0};
        case kBoolean: return {pxfLogical, 1, 0};
        case kFloat: return {pxfNumber, 8, 0};
        case kCurrency: return {pxfCurrency, 8, 0};
        case kBCD: return {pxfBCD, 17, std::clamp(c.Size, 0, 32)};
        case kDate: return {pxfDate, 4, 0};
        case kTime: return {pxfTime, 4, 0};
        case kDateTime: return {pxfTimestamp, 8, 0};
        case kBytes:
            if (c.Size < 1 || c.Size > 255) throw Erro(QStringLiteral("campo %1: tamanho %2 inválido").arg(c.Name).arg(c.Size));
            return {pxfBytes, c.Size, 0};
        case kAutoInc: return {pxfAutoInc, 4, 0};
        case kBlob: return {pxfBLOb, n + 10, 0};
        case kMemo: return {pxfMemoBLOb, n + 10, 0};
        case kGraphic: return {pxfGraphic, n + 10, 0};
        case kFmtMemo: return {pxfFmtMemoBLOb, n + 10, 0};
        case kParadoxOle: return {pxfOLE, n + 10, 0};
        default: throw Erro(QStringLiteral("campo %1: o tipo %2 não existe em Paradox").arg(c.Name).arg(c.DataType));
    }
}

struct Documento {
    pxdoc_t* doc = nullptr;
    bool aberto = false;
    QString erro;
    ~Documento() {
        if (doc) {
            if (aberto) PX_close(doc);
            PX_delete(doc);
        }
    }
};

void tratador(pxdoc_t*, int tipo, const char* msg, void* dados) {
    if (tipo == PX_Warning) return;
    auto* d = static_cast<Documento*>(dados);
    if (d->erro.isEmpty()) d->erro = QString::fromLocal8Bit(msg);
}

std::unique_ptr<Documento> novo() {
    auto d = std::make_unique<Documento>();
    d->doc = PX_new3(tratador, nullptr, nullptr, nullptr, d.get());
    if (!d->doc) throw Erro(QStringLiteral("pxlib não pôde ser iniciada"));
    return d;
}

void falha(const Documento& d, const QString& oque) {
    throw Erro(oque + (d.erro.isEmpty() ? QString() : QStringLiteral(": ") + d.erro));
}

// A blob field in its record: the leading bytes of the data, then the
// place in the .mb (offset of a 4 KB block, with the entry's index in its
// low byte, FFh for a block of its own), the length and a modification
// number. Data no longer than the leading part is in the record. A block of
// its own (kind 2) holds the data after 9 bytes; a shared block (kind 3)
// lists 5-byte entries from byte 12, each with the data's offset in 16-byte
// units. A null QByteArray: no value.
QByteArray LeBlob(const QByteArray& campo, const QByteArray& mb, const QString& caminho) {
    const qsizetype n = campo.size() - 10;
    const uint32_t lugar = u32(campo, n), tamanho = u32(campo, n + 4);
    if (tamanho == 0) return {};
    if (tamanho <= uint32_t(n)) return campo.left(qsizetype(tamanho));
    const qsizetype base = qsizetype(lugar & 0xFFFFFF00u);
    const int indice = int(lugar & 0xFF);
    auto fora = [&] { return Erro(caminho + QStringLiteral(": blob fora do arquivo .mb")); };
    if (base + 12 > mb.size()) throw fora();
    qsizetype inicio;
    if (indice == 0xFF) {
        if (uint8_t(mb[base]) != 2) throw fora();
        inicio = base + 9;
    } else {
        const qsizetype entrada = base + 12 + qsizetype(indice) * 5;
        if (uint8_t(mb[base]) != 3 || entrada + 5 > mb.size()) throw fora();
        inicio = base + qsizetype(uint8_t(mb[entrada])) * 16;
    }
    if (uint64_t(inicio) + tamanho > uint64_t(mb.size())) throw fora();
    return mb.mid(inicio, qsizetype(tamanho));
}

// A blob into its field: whole in the record when it fits the record's
// part, otherwise in a block of its own appended to the .mb (kind 2, its
// 4 KB chunks, length and modification number, then the data), the record
// keeping its leading bytes and the block's place.
void GravaBlob(char* campo, int len, const QByteArray& dados, QByteArray& mb) {
    const int n = len - 10;
    auto put32 = [](char* p, uint32_t v) {
        for (int k = 0; k < 4; ++k) p[k] = char((v >> (8 * k)) & 0xFF);
    };
    if (dados.isEmpty()) return;
    std::memcpy(campo, dados.constData(), size_t(std::min<qsizetype>(n, dados.size())));
    uint32_t lugar = 0;
    if (dados.size() > n) {
        const qsizetype inicio = mb.size();
        const qsizetype blocos = (9 + dados.size() + kBlocoMb - 1) / kBlocoMb;
        if (inicio + blocos * kBlocoMb > qsizetype(0x7FFFFF00)) throw Erro(QStringLiteral("arquivo .mb grande demais"));
        QByteArray bloco(blocos * kBlocoMb, '\0');
        bloco[0] = 2;
        bloco[1] = char(blocos & 0xFF);
        bloco[2] = char((blocos >> 8) & 0xFF);
        put32(bloco.data() + 3, uint32_t(dados.size()));
        bloco[7] = 1;
        std::memcpy(bloco.data() + 9, dados.constData(), size_t(dados.size()));
        mb += bloco;
        lugar = uint32_t(inicio) | 0xFF;
    }
    put32(campo + n, lugar);
    put32(campo + n + 4, uint32_t(dados.size()));
    campo[n + 8] = 1;
    campo[n + 9] = 0;
}

}  // namespace

QString ChecaParadox(const QByteArray& a) {
    if (a.size() < 0x58) return QStringLiteral("arquivo curto demais para uma tabela Paradox");
    const int registro = u16(a, 0x00), cabecalho = u16(a, 0x02);
    const int tipoArquivo = uint8_t(a[0x04]), blocoKb = uint8_t(a[0x05]);
    const uint32_t registros = u32(a, 0x06);
    const int blocos = u16(a, 0x0C), primeiro = u16(a, 0x0E);
    const int campos = u16(a, 0x21), chaves = u16(a, 0x23);
    const int versao = uint8_t(a[0x39]);
    if (tipoArquivo != pxfFileTypIndexDB && tipoArquivo != pxfFileTypNonIndexDB)
        return QStringLiteral("o arquivo não é uma tabela Paradox (.db)");
    if (versao < 3 || versao > 12) return QStringLiteral("versão %1 de Paradox desconhecida").arg(versao);
    if (blocoKb != 1 && blocoKb != 2 && blocoKb != 3 && blocoKb != 4 && blocoKb != 8 && blocoKb != 16 && blocoKb != 32)
        return QStringLiteral("tamanho de bloco Paradox inválido");
    // Not encrypted: 0 or FF00FF00h at 25h, and 0 at 5Ch from version 5 on.
    const int inicioCampos = versao >= 5 ? 0x78 : 0x58;
    if ((u32(a, 0x25) != 0 && u32(a, 0x25) != 0xFF00FF00u) || (versao >= 5 && a.size() >= 0x60 && u32(a, 0x5C) != 0))
        return QStringLiteral("tabela Paradox cifrada");
    if (campos < 1 || campos > 255) return QStringLiteral("número de campos Paradox inválido");
    if (chaves > campos) return QStringLiteral("chave primária com mais campos que a tabela");
    if (cabecalho > a.size() || cabecalho < inicioCampos + 2 * campos + 4 + 4 * campos)
        return QStringLiteral("tamanho do cabeçalho Paradox inválido");
    int soma = 0;
    for (int i = 0; i < campos; ++i) {
        const int tipo = uint8_t(a[inicioCampos + 2 * i]), len = uint8_t(a[inicioCampos + 2 * i + 1]);
        if (kindDoTipo(tipo) < 0 || !tamanhoValido(tipo, len))
            return QStringLiteral("campo %1 de tipo ou tamanho Paradox inválido").arg(i + 1);
        soma += tipo == pxfBCD ? 17 : len;
    }
    if (soma != registro || registro < 1) return QStringLiteral("tamanho do registro Paradox não confere com os campos");
    // The field names: after the pointers and the table name, each ended by
    // a NUL, all within the header.
    const int nomeTabela = versao >= 12 ? 261 : 79;
    qsizetype at = inicioCampos + 2 * campos + 4 + 4 * campos + nomeTabela;
    for (int i = 0; i < campos; ++i) {
        if (at >= cabecalho) return QStringLiteral("nomes dos campos Paradox fora do cabeçalho");
        const qsizetype fim = a.indexOf('\0', at);
        if (fim < 0 || fim >= cabecalho || fim == at) return QStringLiteral("nome de campo Paradox inválido");
        at = fim + 1;
    }
    const qsizetype bloco = qsizetype(blocoKb) * 1024;
    if (qsizetype(cabecalho) + qsizetype(blocos) * bloco > a.size())
        return QStringLiteral("arquivo Paradox menor que os seus blocos");
    // Every block in use, and the chain from the first one.
    for (int b = 0; b < blocos; ++b) {
        const qsizetype p = cabecalho + qsizetype(b) * bloco;
        const int16_t fim = int16_t(u16(a, p + 4));
        if (fim < -registro || fim + registro > bloco - 6 || (fim >= 0 && fim % registro != 0))
            return QStringLiteral("bloco %1 da tabela Paradox inválido").arg(b + 1);
        if (u16(a, p) > blocos || u16(a, p + 2) > blocos)
            return QStringLiteral("bloco %1 da tabela Paradox aponta para fora").arg(b + 1);
    }
    uint64_t contados = 0;
    QSet<int> vistos;
    for (int b = primeiro; b != 0; b = u16(a, cabecalho + qsizetype(b - 1) * bloco)) {
        if (b > blocos || vistos.contains(b)) return QStringLiteral("cadeia de blocos Paradox inválida");
        vistos.insert(b);
        const int16_t fim = int16_t(u16(a, cabecalho + qsizetype(b - 1) * bloco + 4));
        if (fim >= 0) contados += uint64_t(fim / registro + 1);
    }
    if (contados != registros) return QStringLiteral("número de registros Paradox não confere com os blocos");
    return {};
}

Conteudo LeParadox(const QString& caminho) {
    uint32_t ultimaChave = 0;
    {
        QFile f(caminho);
        // leitura [QFile]: a Paradox table, binary
        if (!f.open(QIODevice::ReadOnly)) throw Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não pode ser lido"));
        const QByteArray bytes = f.readAll();
        const QString erro = ChecaParadox(bytes);
        if (!erro.isEmpty()) throw Erro(caminho + QStringLiteral(": ") + erro);
        ultimaChave = u32(bytes, kAutoIncCabecalho);
    }
    auto d = novo();
    if (PX_open_file(d->doc, QFile::encodeName(caminho).constData()) < 0) falha(*d, caminho + QStringLiteral(" não pode ser aberto"));
    d->aberto = true;
    Conteudo c;
    const int n = PX_get_num_fields(d->doc);
    pxfield_t* fs = PX_get_fields(d->doc);
    bool temBlob = false;
    for (int i = 0; i < n; ++i) {
        DefCampo f;
        f.Name = text::Cp1252::decode(QByteArray(fs[i].px_fname));
        f.DataType = kindDoTipo(fs[i].px_ftype);
        if (fs[i].px_ftype == pxfAlpha || fs[i].px_ftype == pxfBytes) f.Size = fs[i].px_flen;
        if (fs[i].px_ftype == pxfBCD) f.Size = fs[i].px_fdc;
        if (blob(fs[i].px_ftype)) {
            f.Size = fs[i].px_flen - 10;
            temBlob = true;
        }
        c.campos.push_back(f);
    }
    c.chaves = d->doc->px_head->px_primarykeyfields;
    c.autoinc = int64_t(ultimaChave & 0x7FFFFFFF);
    // Blobs are read here from the record and the .mb (pxlib's own reading
    // of .mb files is not to be trusted).
    QByteArray mb;
    if (temBlob) {
        QFile f(ArquivoCompanheiro(caminho, QStringLiteral("MB")));
        // leitura [QFile]: the Paradox memo file, binary
        if (f.open(QIODevice::ReadOnly)) mb = f.readAll();
    }
    const int registros = PX_get_num_records(d->doc);
    const int tamanho = PX_get_recordsize(d->doc);
    QByteArray bruto(tamanho, '\0');
    for (int r = 0; r < registros; ++r) {
        if (!PX_get_record(d->doc, r, bruto.data()))
            falha(*d, caminho + QStringLiteral(": registro %1 não pode ser lido").arg(r + 1));
        std::vector<fb::Value> linha;
        int at = 0;
        for (int i = 0; i < n; ++i) {
            const int len = fs[i].px_ftype == pxfBCD ? 17 : fs[i].px_flen;
            char* dado = bruto.data() + at;
            at += len;
            fb::Value x;
            switch (fs[i].px_ftype) {
                case pxfShort: {
                    short v = 0;
                    if (PX_get_data_short(d->doc, dado, len, &v) > 0) x = fb::Value(int64_t(v));
                    break;
                }
                case pxfLong:
                case pxfAutoInc: {
                    // Four zero bytes are an empty field. The library's own
                    // test looks at the bytes of a long, eight here, so an
                    // empty field before a filled one would read as
                    // -2147483648.
                    if (std::all_of(dado, dado + len, [](char b) { return b == 0; })) break;
                    long v = 0;
                    if (PX_get_data_long(d->doc, dado, len, &v) > 0) x = fb::Value(int64_t(v));
                    break;
                }
                case pxfLogical: {
                    char v = 0;
                    if (PX_get_data_byte(d->doc, dado, len, &v) > 0) x = fb::Value(v != 0);
                    break;
                }
                case pxfNumber:
                case pxfCurrency: {
                    double v = 0;
                    if (PX_get_data_double(d->doc, dado, len, &v) > 0) x = fb::Value(v);
                    break;
                }
                case pxfDate: {
                    long v = 0;
                    if (PX_get_data_long(d->doc, dado, len, &v) > 0 && v > 0 && v < 3652059) {
                        int ano, mes, dia;
                        PX_SdnToGregorian(v + kDiaZero, &ano, &mes, &dia);
                        x = fb::Value(QDate(ano, mes, dia));
                    }
                    break;
                }
                case pxfTime: {
                    long v = 0;
                    if (PX_get_data_long(d->doc, dado, len, &v) > 0 && v >= 0)
                        x = fb::Value(QTime::fromMSecsSinceStartOfDay(int(v % 86400000)));
                    break;
                }
                case pxfTimestamp: {
                    double v = 0;
                    if (PX_get_data_double(d->doc, dado, len, &v) > 0 && v > 0 && v < 3652059.0 * kMsDia) {
                        const double dias = std::floor(v / kMsDia);
                        int ano, mes, dia;
                        PX_SdnToGregorian(long(dias) + kDiaZero, &ano, &mes, &dia);
                        const int ms = int(std::llround(v - dias * kMsDia)) % 86400000;
                        x = fb::Value(QDateTime(QDate(ano, mes, dia), QTime::fromMSecsSinceStartOfDay(ms)));
                    }
                    break;
                }
                case pxfBCD: {
                    char* v = nullptr;
                    if (PX_get_data_bcd(d->doc, reinterpret_cast<unsigned char*>(dado), fs[i].px_fdc, &v) > 0 && v) {
                        const QString t = QString::fromLatin1(v).trimmed();
                        d->doc->free(d->doc, v);
                        const qsizetype ponto = t.indexOf(QLatin1Char('.'));
                        const int escala = ponto < 0 ? 0 : int(t.size() - ponto - 1);
                        bool ok = false;
                        const qlonglong numero = QString(t).remove(QLatin1Char('.')).toLongLong(&ok);
                        if (ok && escala <= 32)
                            x = fb::Value(fb::Decimal{numero, -escala}.rescaled(-std::max(0, c.campos[size_t(i)].Size)));
                    }
                    break;
                }
                case pxfAlpha: {
                    QByteArray b(dado, len);
                    const qsizetype nul = b.indexOf('\0');
                    if (nul >= 0) b.truncate(nul);
                    if (!b.isEmpty()) x = fb::Value(text::Cp1252::decode(b));
                    break;
                }
                case pxfBytes: {
                    const QByteArray b(dado, len);
                    if (b.count('\0') != b.size()) x = fb::Value(b);
                    break;
                }
                default: {
                    const QByteArray b = LeBlob(QByteArray(dado, len), mb, caminho);
                    if (b.isNull()) break;
                    if (fs[i].px_ftype == pxfMemoBLOb || fs[i].px_ftype == pxfFmtMemoBLOb)
                        x = b.isEmpty() ? fb::Value() : fb::Value(text::Cp1252::decode(b));
                    else
                        x = fb::Value(b);
                    break;
                }
            }
            linha.push_back(x);
        }
        c.linhas.push_back(std::move(linha));
    }
    return c;
}

void GravaParadox(const QString& caminho, const std::vector<DefCampo>& campos, int chaves,
                  const std::vector<std::vector<fb::Value>>& linhas, int64_t autoinc) {
    if (campos.empty() || campos.size() > 255) throw Erro(QStringLiteral("número de campos Paradox inválido"));
    std::vector<Tipo> tipos;
    std::vector<QByteArray> nomes;
    bool temBlob = false;
    for (const DefCampo& c : campos) {
        tipos.push_back(tipoDoKind(c));
        temBlob = temBlob || blob(tipos.back().tipo);
        nomes.push_back(text::Cp1252::encode(c.Name));
        if (nomes.back().isEmpty() || nomes.back().size() > 25)
            throw Erro(QStringLiteral("nome de campo Paradox inválido: '") + c.Name + QStringLiteral("'"));
    }
    // Written aside, then put in place with its blob file.
    const QFileInfo fi(caminho);
    const QString temp = fi.absoluteDir().filePath(QStringLiteral("~novo_") + fi.fileName());
    const QString mbFinal = ArquivoCompanheiro(caminho, QStringLiteral("MB"));
    const QString mbTemp = fi.absoluteDir().filePath(QStringLiteral("~novo_") + QFileInfo(mbFinal).fileName());
    const QString pxFinal = ArquivoCompanheiro(caminho, QStringLiteral("PX"));
    const QString pxTemp = fi.absoluteDir().filePath(QStringLiteral("~novo_") + QFileInfo(pxFinal).fileName());
    // escrita [QFile::remove, QFile::rename]: the temporary table files of a rewrite, removed or put in place whole
    QFile::remove(temp);
    QFile::remove(mbTemp);
    QFile::remove(pxTemp);
    {
        auto d = novo();
        auto* fs = static_cast<pxfield_t*>(d->doc->malloc(d->doc, sizeof(pxfield_t) * campos.size(), "campos"));
        for (size_t i = 0; i < campos.size(); ++i) {
            fs[i].px_fname = PX_strdup(d->doc, nomes[i].constData());
            fs[i].px_ftype = tipos[i].tipo;
            fs[i].px_flen = tipos[i].len;
            fs[i].px_fdc = tipos[i].decimais;
        }
        if (PX_create_file(d->doc, fs, int(campos.size()), QFile::encodeName(temp).constData(),
                           chaves > 0 ? pxfFileTypIndexDB : pxfFileTypNonIndexDB) < 0)
            falha(*d, caminho + QStringLiteral(" não pode ser criado"));
        d->aberto = true;
        const QByteArray nomeTabela = text::Cp1252::encode(fi.completeBaseName());
        PX_set_parameter(d->doc, "tablename", nomeTabela.constData());
        if (chaves > 0) PX_set_value(d->doc, "numprimkeys", float(chaves));
        // Records are put whole, each field in its stored form; blobs longer
        // than their part in the record go to the .mb, written here.
        QByteArray mb(kBlocoMb, '\0');
        mb[1] = 1;  // header block: kind 0, one 4 KB chunk
        const int tamanho = PX_get_recordsize(d->doc);
        for (size_t r = 0; r < linhas.size(); ++r) {
            const auto& linha = linhas[r];
            QByteArray rec(tamanho, '\0');
            int at = 0;
            for (size_t i = 0; i < campos.size(); ++i) {
                const fb::Value& v = linha.at(i);
                const int len = tipos[i].len;
                char* dado = rec.data() + at;
                at += len;
                if (v.isNull()) continue;  // a field of zero bytes is empty
                switch (tipos[i].tipo) {
                    case pxfShort: PX_put_data_short(d->doc, dado, len, short(v.toInt64())); break;
                    case pxfLong:
                    case pxfAutoInc:
                        PX_put_data_long(d->doc, dado, len, int(v.toInt64()));
                        if (tipos[i].tipo == pxfAutoInc) autoinc = std::max<int64_t>(autoinc, v.toInt64());
                        break;
                    case pxfLogical: PX_put_data_byte(d->doc, dado, len, v.toBool() ? 1 : 0); break;
                    case pxfNumber:
                    case pxfCurrency: PX_put_data_double(d->doc, dado, len, v.toDouble()); break;
                    case pxfDate: {
                        const QDate x = v.toDate();
                        PX_put_data_long(d->doc, dado, len, int(PX_GregorianToSdn(x.year(), x.month(), x.day()) - kDiaZero));
                        break;
                    }
                    case pxfTime: PX_put_data_long(d->doc, dado, len, v.toTime().msecsSinceStartOfDay()); break;
                    case pxfTimestamp: {
                        const QDateTime x = v.toDateTime();
                        const QDate dia = x.date();
                        PX_put_data_double(d->doc, dado, len,
                                           double(PX_GregorianToSdn(dia.year(), dia.month(), dia.day()) - kDiaZero) * kMsDia +
                                               double(x.time().msecsSinceStartOfDay()));
                        break;
                    }
                    case pxfBCD: {
                        const fb::Decimal dec = v.toDecimal(-tipos[i].decimais);
                        QString t = QString::number(std::llabs(dec.value)).rightJustified(tipos[i].decimais + 1, QLatin1Char('0'));
                        if (tipos[i].decimais > 0) t.insert(t.size() - tipos[i].decimais, QLatin1Char('.'));
                        if (dec.value < 0) t.prepend(QLatin1Char('-'));
                        if (t.size() > 20) throw Erro(QStringLiteral("valor longo demais para o campo ") + campos[i].Name);
                        QByteArray b = t.toLatin1();
                        PX_put_data_bcd(d->doc, dado, tipos[i].decimais, b.data());
                        break;
                    }
                    case pxfAlpha: {
                        const QByteArray b = CodificaTextoCampo(campos[i].Name, v.toString());
                        if (b.size() > len) throw Erro(QStringLiteral("texto longo demais para o campo ") + campos[i].Name);
                        std::memcpy(dado, b.constData(), size_t(b.size()));
                        break;
                    }
                    case pxfBytes: {
                        const QByteArray b = v.toBytes();
                        if (b.size() > len) throw Erro(QStringLiteral("valor longo demais para o campo ") + campos[i].Name);
                        std::memcpy(dado, b.constData(), size_t(b.size()));
                        break;
                    }
                    default: {
                        const QByteArray b = tipos[i].tipo == pxfMemoBLOb || tipos[i].tipo == pxfFmtMemoBLOb
                                                 ? CodificaTextoCampo(campos[i].Name, v.toString())
                                                 : v.toBytes();
                        GravaBlob(dado, len, b, mb);
                        break;
                    }
                }
            }
            if (PX_put_recordn(d->doc, rec.data(), int(r)) < 0) falha(*d, caminho + QStringLiteral(": registro não gravado"));
        }
        if (temBlob) GravaInteiro(mbTemp, mb);
        // The primary index (.px): the key fields, then the block, the count
        // of records and a third word, as Paradox keeps it.
        if (chaves > 0) {
            auto x = novo();
            const int n = chaves + 3;
            auto* gs = static_cast<pxfield_t*>(x->doc->malloc(x->doc, sizeof(pxfield_t) * size_t(n), "indice"));
            for (int i = 0; i < n; ++i) {
                const bool chave = i < chaves;
                static const char* const extras[] = {"Bloco", "Registros", "Reservado"};
                gs[i].px_fname = PX_strdup(x->doc, chave ? nomes[size_t(i)].constData() : extras[i - chaves]);
                gs[i].px_ftype = !chave ? char(pxfShort) : tipos[size_t(i)].tipo == pxfAutoInc ? char(pxfLong) : tipos[size_t(i)].tipo;
                gs[i].px_flen = chave ? tipos[size_t(i)].len : 2;
                gs[i].px_fdc = chave ? tipos[size_t(i)].decimais : 0;
            }
            if (PX_create_file(x->doc, gs, n, QFile::encodeName(pxTemp).constData(), pxfFileTypPrimIndex) < 0)
                falha(*x, pxFinal + QStringLiteral(" não pode ser criado"));
            x->aberto = true;
            if (PX_write_primary_index(d->doc, x->doc) < 0) falha(*d, pxFinal + QStringLiteral(" não pode ser gravado"));
        }
        if (!d->erro.isEmpty()) falha(*d, caminho + QStringLiteral(" não gravado"));
    }
    // The last key given, at 49h of the header (pxlib leaves it as it was
    // when the file was made).
    {
        QFile f(temp);
        QByteArray chave(4, '\0');
        for (int k = 0; k < 4; ++k) chave[k] = char((uint64_t(std::max<int64_t>(0, autoinc)) >> (8 * k)) & 0xFF);
        // leitura [QFile]: the Paradox header patched in place, binary
        if (!f.open(QIODevice::ReadWrite) || !f.seek(kAutoIncCabecalho) || f.write(chave) != 4) {
            f.close();
            QFile::remove(temp);
            throw Erro(caminho + QStringLiteral(" não pôde ser gravado"));
        }
    }
    const QString conferencia = ChecaParadox([&] {
        QFile f(temp);
        // leitura [QFile]: the Paradox table written, read back to compare, binary
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    if (!conferencia.isEmpty()) {
        QFile::remove(temp);
        QFile::remove(mbTemp);
        QFile::remove(pxTemp);
        throw Erro(caminho + QStringLiteral(" não pôde ser gravado: ") + conferencia);
    }
    // The old files go only once the new ones are whole.
    if (temBlob) {
        QFile::remove(mbFinal);
        if (!QFile::rename(mbTemp, mbFinal)) throw Erro(mbFinal + QStringLiteral(" não pôde ser posto no lugar"));
    } else {
        QFile::remove(mbFinal);
    }
    QFile::remove(pxFinal);
    if (chaves > 0 && !QFile::rename(pxTemp, pxFinal)) throw Erro(pxFinal + QStringLiteral(" não pôde ser posto no lugar"));
    QFile::remove(caminho);
    if (!QFile::rename(temp, caminho)) throw Erro(caminho + QStringLiteral(" não pôde ser posto no lugar"));
}

}  // namespace desktop
