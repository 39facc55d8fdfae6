// dBase III and IV tables (.dbf) with their memo files (.dbt).
//
// The .dbf: a 32-byte header (version, last update YYMMDD, record count,
// header length, record length), one 32-byte descriptor per field (name in
// 11 bytes, kind letter, length at 16, decimals at 17), the byte 0Dh, then
// the records, each a deletion mark (' ' or '*') and the fields as text, and
// the byte 1Ah. Memo fields hold the number of their first 512-byte block
// in the .dbt: dBase III ends a memo with 1Ah; dBase IV starts it with
// FF FF 08 00 and its length.

#include "desktop/Definitions.h"
#include "desktop/Table.h"
#include "text/Cp1252.h"
#include "text/ValueText.h"

#include <QDate>
#include <QFile>

#include <cstdint>

namespace desktop {

namespace {

// Lowest byte first, with no bounds check: the caller must know that at + 3 lies inside b. Each
// byte passes through uint8_t because a plain char may be signed, and F0h would then fill the
// higher bytes with ones.
uint32_t u32(const QByteArray& b, qsizetype at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t u16(const QByteArray& b, qsizetype at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
// Overwrites four bytes in place, so b must already be long enough: 513 is stored as 01 02 00 00.
void put32(QByteArray& b, qsizetype at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}
void put16(QByteArray& b, qsizetype at, uint16_t v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

// The block size of the memo files written here, and the one assumed on reading when the file
// gives no usable size.
constexpr int kBloco = 512;

struct Descritor {
    QString nome;
    char tipo;
    int tamanho;
    int decimais;
};

// Gives the dBase level, or 0 for a version byte that descritores then refuses.
int nivelDaVersao(uint8_t v) {
    switch (v) {
        case 0x03:
        case 0x83: return 3;
        case 0x04:
        case 0x8B:
        case 0x8E: return 4;
        default: return 0;
    }
}

int kindDoTipo(char t) {
    switch (t) {
        case 'C': return kString;
        case 'L': return kBoolean;
        case 'N':
        case 'F': return kFloat;
        case 'D': return kDate;
        case 'B': return kBlob;
        case 'M': return kMemo;
        case 'G': return kGraphic;
        case 'O': return kDBaseOle;
        default: return -1;
    }
}

// The descriptors, or why the header cannot be read.
QString descritores(const QByteArray& a, std::vector<Descritor>* out) {
    // The smallest header is 32 bytes and the terminator, so the fixed offsets read below are in
    // range after this test.
    if (a.size() < 33) return QStringLiteral("arquivo curto demais para uma tabela dBase");
    if (nivelDaVersao(uint8_t(a[0])) == 0)
        return QStringLiteral("versão %1h de dBase desconhecida").arg(uint8_t(a[0]), 2, 16, QLatin1Char('0'));
    const uint32_t registros = u32(a, 4);
    const int cabecalho = u16(a, 8), registro = u16(a, 10);
    // The loop tests its offsets against cabecalho alone, which is enough only because cabecalho
    // is held within the file here.
    if (cabecalho < 33 || cabecalho > a.size()) return QStringLiteral("tamanho do cabeçalho dBase inválido");
    if (registro < 1) return QStringLiteral("tamanho do registro dBase inválido");
    // Starts at 1 for the deletion mark: a table with fields C 10 and N 5 must declare records of
    // 16 bytes.
    int soma = 1;
    qsizetype at = 32;
    for (;; at += 32) {
        // The order matters: first that the byte exists, then whether it is the terminator, then
        // that a full descriptor fits before its bytes are read.
        if (at >= cabecalho) return QStringLiteral("cabeçalho dBase sem o terminador 0Dh");
        if (uint8_t(a[at]) == 0x0D) break;
        if (at + 32 > cabecalho) return QStringLiteral("descritor de campo dBase cortado");
        const QByteArray nomeBytes = a.mid(at, 11);
        // The name ends at the first zero byte, and whatever follows it in the 11 bytes is
        // ignored.
        const qsizetype fim = nomeBytes.indexOf('\0');
        const QString nome = text::Cp1252::decode(fim < 0 ? nomeBytes : nomeBytes.left(fim)).trimmed();
        const char tipo = a[at + 11];
        const int tamanho = uint8_t(a[at + 16]), decimais = uint8_t(a[at + 17]);
        if (nome.isEmpty()) return QStringLiteral("campo dBase sem nome");
        if (kindDoTipo(tipo) < 0)
            return QStringLiteral("campo %1 de tipo dBase desconhecido (%2)").arg(nome).arg(uint8_t(tipo));
        // The lines below replace this general rule for the kinds that have a narrower one. For
        // numbers, decimais must be below tamanho, so N 5 with 5 decimals is refused.
        bool ok = tamanho >= 1;
        if (tipo == 'L') ok = tamanho == 1;
        if (tipo == 'D') ok = tamanho == 8;
        if (tipo == 'N' || tipo == 'F') ok = tamanho >= 1 && tamanho <= 20 && decimais < tamanho;
        if (tipo == 'M' || tipo == 'B' || tipo == 'G' || tipo == 'O') ok = tamanho == 10;
        if (!ok) return QStringLiteral("campo %1 com tamanho %2 inválido").arg(nome).arg(tamanho);
        soma += tamanho;
        if (out) out->push_back(Descritor{nome, tipo, tamanho, decimais});
    }
    if (at == 32) return QStringLiteral("tabela dBase sem campos");
    // LeDBaseBytes cuts the fields one after the other by their lengths, which stays inside the
    // record only because the sum matches.
    if (soma != registro) return QStringLiteral("tamanho do registro dBase não confere com os campos");
    // Computed in 64 bits, since a 32-bit count times a 16-bit length can exceed 32 bits. Only the
    // records must fit: a missing final 1Ah is accepted.
    if (uint64_t(cabecalho) + uint64_t(registros) * uint64_t(registro) > uint64_t(a.size()))
        return QStringLiteral("arquivo dBase menor que os seus %1 registros").arg(registros);
    return {};
}

// Returns the bytes of the memo that starts at a block, without header or end mark. The form is
// told by the first bytes of the block, not by nivel, which only decides whether the block size is
// read from the file.
QByteArray memo(const QByteArray& dbt, int nivel, uint32_t bloco) {
    int tamanhoBloco = kBloco;
    // The size sits in bytes 20 and 21, hence at least 22 bytes. A value under 64 is ignored and
    // 512 stays.
    if (nivel == 4 && dbt.size() >= 22) {
        const int t = u16(dbt, 20);
        if (t >= 64) tamanhoBloco = t;
    }
    const uint64_t inicio = uint64_t(bloco) * uint64_t(tamanhoBloco);
    // Block 0 is the file's own header. With 512-byte blocks, block 3 starts at byte 1536. An
    // empty dbt makes any block number raise here.
    if (bloco == 0 || inicio >= uint64_t(dbt.size()))
        throw Erro(QStringLiteral("memo no bloco %1 fora do arquivo .dbt").arg(bloco));
    const qsizetype at = qsizetype(inicio);
    if (at + 8 <= dbt.size() && uint8_t(dbt[at]) == 0xFF && uint8_t(dbt[at + 1]) == 0xFF && dbt[at + 2] == 8 &&
        dbt[at + 3] == 0) {
        const uint32_t tamanho = u32(dbt, at + 4);
        // The stored length counts its own 8 header bytes: 13 means 5 bytes of data, 8 an empty
        // memo, and less than 8 would give a negative length below.
        if (tamanho < 8 || uint64_t(at) + tamanho > uint64_t(dbt.size()))
            throw Erro(QStringLiteral("memo no bloco %1 com tamanho inválido").arg(bloco));
        return dbt.mid(at + 8, qsizetype(tamanho) - 8);
    }
    // Without an end mark the memo runs to the end of the file.
    const qsizetype fim = dbt.indexOf('\x1A', at);
    return dbt.mid(at, fim < 0 ? -1 : fim - at);
}

// Not an exact inverse of kindDoTipo: the integer, currency and BCD kinds all become N, which is
// read back as kFloat, and kFmtMemo comes back as kMemo.
char tipoDoKind(const DefCampo& c) {
    switch (c.DataType) {
        case kString: return 'C';
        case kBoolean: return 'L';
        case kSmallint:
        case kInteger:
        case kWord:
        case kAutoInc:
        case kLargeint:
        case kFloat:
        case kCurrency:
        case kBCD: return 'N';
        case kDate: return 'D';
        case kMemo:
        case kFmtMemo: return 'M';
        case kBlob: return 'B';
        case kGraphic: return 'G';
        case kDBaseOle: return 'O';
        default:
            throw Erro(QStringLiteral("campo %1: o tipo %2 não existe em dBase").arg(c.Name).arg(c.DataType));
    }
}

}  // namespace

QString ChecaDBase(const QByteArray& arquivo) { return descritores(arquivo, nullptr); }

Conteudo LeDBaseBytes(const QByteArray& a, const QByteArray& dbt) {
    std::vector<Descritor> ds;
    // This check is what keeps the unchecked reads below within the bytes: it has verified the
    // header, the field widths and the room for all records.
    const QString erro = descritores(a, &ds);
    if (!erro.isEmpty()) throw Erro(erro);
    Conteudo c;
    c.nivelDBase = nivelDaVersao(uint8_t(a[0]));
    for (const Descritor& d : ds) {
        DefCampo f;
        f.Name = d.nome;
        f.DataType = kindDoTipo(d.tipo);
        // Size and Precision carry the width and decimals of a number, the same pair GravaDBase
        // takes, so an N field of 8 with 2 decimals keeps its shape when written again.
        f.Size = (d.tipo == 'C' || d.tipo == 'N' || d.tipo == 'F') ? d.tamanho : 0;
        f.Precision = (d.tipo == 'N' || d.tipo == 'F') ? d.decimais : 0;
        c.campos.push_back(f);
    }
    const uint32_t registros = u32(a, 4);
    const int cabecalho = u16(a, 8), registro = u16(a, 10);
    for (uint32_t r = 0; r < registros; ++r) {
        const qsizetype at = cabecalho + qsizetype(r) * registro;
        // Records marked as deleted are left out, so linhas can hold fewer rows than the header
        // counts.
        if (a[at] == '*') continue;
        std::vector<fb::Value> linha;
        qsizetype p = at + 1;
        for (const Descritor& d : ds) {
            const QByteArray bruto = a.mid(p, d.tamanho);
            p += d.tamanho;
            const QByteArray t = bruto.trimmed();
            fb::Value v;
            switch (d.tipo) {
                case 'C': {
                    // Works on the raw bytes, not on t, so that leading spaces survive. Trailing
                    // spaces and zeros go, and a field with nothing else is null: an empty text
                    // and a null cannot be told apart.
                    QByteArray s = bruto;
                    while (!s.isEmpty() && (s.back() == ' ' || s.back() == '\0')) s.chop(1);
                    if (!s.isEmpty()) v = fb::Value(text::Cp1252::decode(s));
                    break;
                }
                case 'N':
                case 'F': {
                    // The digits as the file writes them, exactly, at the
                    // field's decimals; a form no exact number holds (an
                    // exponent, more digits than 64 bits) is read as a
                    // floating-point number.
                    int64_t escalado = 0;
                    // The scale is the negated number of decimals: 12.50 in a field with 2
                    // decimals is 1250 at scale -2.
                    if (text::ParseDecimal(QString::fromLatin1(t), -d.decimais, escalado)) {
                        v = fb::Value(fb::Decimal{escalado, -d.decimais});
                        break;
                    }
                    bool ok = false;
                    const double x = t.toDouble(&ok);
                    // Text that is no number at all leaves the value null.
                    if (ok) v = fb::Value(x);
                    break;
                }
                case 'L':
                    // Other marks, such as the ? that GravaDBase writes for null, leave v null.
                    if (t == "T" || t == "t" || t == "Y" || t == "y") v = fb::Value(true);
                    if (t == "F" || t == "f" || t == "N" || t == "n") v = fb::Value(false);
                    break;
                case 'D': {
                    const QDate x = QDate::fromString(QString::fromLatin1(t), QStringLiteral("yyyyMMdd"));
                    // Blank or impossible dates become null instead of raising.
                    if (x.isValid()) v = fb::Value(x);
                    break;
                }
                default: {
                    bool ok = false;
                    const uint32_t bloco = t.toUInt(&ok);
                    // Blanks and block 0 mean no memo and give null, without looking at dbt.
                    if (ok && bloco > 0) {
                        const QByteArray m = memo(dbt, c.nivelDBase, bloco);
                        if (d.tipo == 'M')
                            v = m.isEmpty() ? fb::Value() : fb::Value(text::Cp1252::decode(m));
                        else
                            v = fb::Value(m);
                    }
                    break;
                }
            }
            linha.push_back(v);
        }
        c.linhas.push_back(std::move(linha));
    }
    return c;
}

Conteudo LeDBase(const QString& caminho) {
    QFile f(caminho);
    // leitura [QFile]: a dBase table, binary
    if (!f.open(QIODevice::ReadOnly)) throw Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não pode ser lido"));
    const QByteArray a = f.readAll();
    // Checked here as well as in LeDBaseBytes so that the message can name the file, and before
    // the memo file is opened.
    const QString erro = ChecaDBase(a);
    if (!erro.isEmpty()) throw Erro(caminho + QStringLiteral(": ") + erro);
    // Stays empty when the memo file cannot be opened. That is no error by itself: the reading
    // raises only if a record that is not deleted points to a memo.
    QByteArray dbt;
    QFile m(ArquivoCompanheiro(caminho, QStringLiteral("dbt")));
    // leitura [QFile]: the dBase memo file, binary
    if (m.open(QIODevice::ReadOnly)) dbt = m.readAll();
    return LeDBaseBytes(a, dbt);
}

// Works in three steps: lays out the fields, builds the table and its memos in memory, then writes
// the files. A kind, name or value that does not fit raises before either file is touched.
void GravaDBase(const QString& caminho, const std::vector<DefCampo>& campos,
                const std::vector<std::vector<fb::Value>>& linhas, int nivel) {
    if (nivel != 3 && nivel != 4) throw Erro(QStringLiteral("nível de dBase %1 desconhecido").arg(nivel));
    struct Saida {
        char tipo;
        int tamanho, decimais;
    };
    std::vector<Saida> saida;
    bool temMemo = false;
    int registro = 1;
    for (const DefCampo& c : campos) {
        Saida s{tipoDoKind(c), 0, 0};
        switch (s.tipo) {
            case 'C': s.tamanho = c.Size; break;
            case 'L': s.tamanho = 1; break;
            case 'D': s.tamanho = 8; break;
            case 'N': {
                const bool inteiro = c.DataType != kFloat && c.DataType != kCurrency && c.DataType != kBCD;
                // Without a given size, integers get 11 characters, enough for -2147483648, and
                // the other numbers 20, the widest that descritores accepts.
                s.tamanho = c.Size > 0 ? c.Size : (inteiro ? 11 : 20);
                s.decimais = inteiro ? 0 : (c.DataType == kBCD && c.Precision == 0 ? c.Size : c.Precision);
                // A BCD field with Precision 0 carries its decimals in Size: Size 4 gives a field
                // 20 wide with 4 decimals, not one 4 wide.
                if (c.DataType == kBCD && c.Precision == 0) s.tamanho = 20;
                if (c.DataType == kCurrency && c.Size == 0) s.decimais = 2;
                break;
            }
            default:
                s.tamanho = 10;
                temMemo = true;
        }
        // The limit is on encoded bytes: 10 of them leave the eleventh byte of the descriptor as
        // the closing zero.
        const QByteArray nome = text::Cp1252::encode(c.Name);
        if (nome.isEmpty() || nome.size() > 10)
            throw Erro(QStringLiteral("nome de campo dBase inválido: '") + c.Name + QStringLiteral("' (até 10 caracteres)"));
        // Keeps the number limits that descritores checks, so that the file can be read back.
        if (s.tamanho < 1 || s.tamanho > 254 || (s.tipo == 'N' && (s.tamanho > 20 || s.decimais >= s.tamanho)))
            throw Erro(QStringLiteral("campo %1 com tamanho %2 inválido").arg(c.Name).arg(s.tamanho));
        registro += s.tamanho;
        saida.push_back(s);
    }
    if (campos.empty() || campos.size() > 255) throw Erro(QStringLiteral("número de campos dBase inválido"));
    // Two fields give 32 + 64 + 1 = 97 bytes, the last being the terminator.
    const int cabecalho = 32 + 32 * int(campos.size()) + 1;
    if (registro > 65535) throw Erro(QStringLiteral("registro dBase longo demais"));

    QByteArray a(cabecalho, '\0');
    // The version byte tells both the level and whether a memo file goes with the table, so it
    // needs temMemo from the loop above.
    a[0] = char(nivel == 3 ? (temMemo ? 0x83 : 0x03) : (temMemo ? 0x8B : 0x04));
    const QDate hoje = QDate::currentDate();
    a[1] = char(hoje.year() - 1900);
    a[2] = char(hoje.month());
    a[3] = char(hoje.day());
    put32(a, 4, uint32_t(linhas.size()));
    put16(a, 8, uint16_t(cabecalho));
    put16(a, 10, uint16_t(registro));
    for (size_t i = 0; i < campos.size(); ++i) {
        const qsizetype at = 32 + 32 * qsizetype(i);
        const QByteArray nome = text::Cp1252::encode(campos[i].Name);
        for (qsizetype k = 0; k < nome.size(); ++k) a[at + k] = nome[k];
        a[at + 11] = saida[i].tipo;
        a[at + 16] = char(saida[i].tamanho);
        a[at + 17] = char(saida[i].decimais);
    }
    a[cabecalho - 1] = 0x0D;

    // The first block is kept for the header, so the first memo gets block 1 and 0 never stands
    // for a real memo.
    QByteArray dbt(kBloco, '\0');
    if (nivel == 4) put16(dbt, 20, kBloco);
    // Appends one memo and returns the number of its first block. The number is right only while
    // dbt is a whole number of blocks long, which the padding at the end restores. At level 4, a
    // memo of 600 bytes takes 608 with its header and fills two blocks: stored at block 1, it
    // leaves block 3 for the next.
    auto gravaMemo = [&](const QByteArray& dados) -> uint32_t {
        const uint32_t bloco = uint32_t(dbt.size() / kBloco);
        if (nivel == 4) {
            QByteArray cab(8, '\0');
            cab[0] = char(0xFF);
            cab[1] = char(0xFF);
            cab[2] = 8;
            put32(cab, 4, uint32_t(dados.size() + 8));
            dbt += cab + dados;
        } else {
            // The reader stops at the first 1Ah, so a memo holding one would come back cut.
            if (dados.contains('\x1A')) throw Erro(QStringLiteral("memo com o byte 1Ah não cabe em dBase III"));
            dbt += dados + "\x1A\x1A";
        }
        if (dbt.size() % kBloco) dbt += QByteArray(kBloco - dbt.size() % kBloco, '\0');
        return bloco;
    };

    for (const auto& linha : linhas) {
        QByteArray r(1, ' ');
        for (size_t i = 0; i < campos.size(); ++i) {
            // A row with fewer values than fields raises std::out_of_range here; extra values are
            // ignored.
            const fb::Value& v = linha.at(i);
            const Saida& s = saida[i];
            QByteArray campo;
            switch (s.tipo) {
                case 'C':
                    campo = CodificaTextoCampo(campos[i].Name, v.toString());
                    // Measured after encoding, because the width of the field is in bytes.
                    if (campo.size() > s.tamanho)
                        throw Erro(QStringLiteral("texto longo demais para o campo ") + campos[i].Name);
                    campo = campo.leftJustified(s.tamanho, ' ');
                    break;
                case 'L': campo = v.isNull() ? QByteArray("?") : QByteArray(v.toBool() ? "T" : "F"); break;
                case 'D':
                    campo = v.isNull() ? QByteArray(8, ' ') : v.toDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
                    // An invalid date, or a year that does not take four digits, is written as
                    // blanks, which read back as null.
                    if (campo.size() != 8) campo = QByteArray(8, ' ');
                    break;
                case 'N':
                    if (!v.isNull()) {
                        // An exact number keeps every digit; one in floating
                        // point is written at the field's decimals.
                        const bool exato = std::holds_alternative<fb::Decimal>(v.storage()) ||
                                           std::holds_alternative<int64_t>(v.storage());
                        if (exato) {
                            // Brought to the field's decimals first, so that 12.5 with 2 decimals
                            // is written as 12.50.
                            const fb::Decimal d = v.toDecimal(-s.decimais);
                            campo = text::DecimalToPlain(d.value, d.scale).toLatin1();
                        } else {
                            campo = QByteArray::number(v.toDouble(), 'f', s.decimais);
                        }
                        // Raises instead of cutting digits; a longer text would also push every
                        // later field of the record out of place.
                        if (campo.size() > s.tamanho)
                            throw Erro(QStringLiteral("valor %1 não cabe no campo %2").arg(v.toString(), campos[i].Name));
                    }
                    campo = campo.rightJustified(s.tamanho, ' ');
                    break;
                default: {
                    const QByteArray dados =
                        campos[i].DataType == kMemo || campos[i].DataType == kFmtMemo
                            ? CodificaTextoCampo(campos[i].Name, v.toString())
                            : v.toBytes();
                    // Empty data takes no block and leaves the field blank. Otherwise the block
                    // number is written as right-aligned digits, which LeDBaseBytes trims and
                    // parses.
                    campo = dados.isEmpty() ? QByteArray(10, ' ') : QByteArray::number(gravaMemo(dados)).rightJustified(10, ' ');
                }
            }
            r += campo;
        }
        a += r;
    }
    a += '\x1A';
    // The header's first four bytes hold the number of the next free block, known only once all
    // memos are in.
    put32(dbt, 0, uint32_t(dbt.size() / kBloco));
    // The memo file is written only if some field needs one, and before the table that points into
    // it.
    if (temMemo) GravaInteiro(ArquivoCompanheiro(caminho, QStringLiteral("DBT")), dbt);
    GravaInteiro(caminho, a);
}

}  // namespace desktop
