/*
 * Turns an extract file into numbered, decoded lines and each line into fields, and writes fields
 * back as one line of comma text. The reader takes raw bytes from its line source, puts back a
 * single line end, counts the line and only then decodes it, so its number, byte-0 list and first
 * UTF-8 line describe what has been read so far. The splitting, joining and code test keep no
 * state, so they can be called in any order on any text.
 */
#include "imports/zuf/LinhasZuf.h"

#include "text/Cp1252.h"

#include <QIODevice>

// The texts of a line in UTF-8 keep every character: the bytes as they are.
LeitorLinhasZuf::LeitorLinhasZuf(QIODevice& arquivo) : linhas_(arquivo, text::EntregaUtf8::ComoEstao) {}

LeitorLinhasZuf::LeitorLinhasZuf(const QString& caminho) : linhas_(caminho, text::EntregaUtf8::ComoEstao) {}

// The number goes up only after a successful read, so at the end of the file it stays that of the
// last line.
bool LeitorLinhasZuf::Proxima(QString& linha) {
    linha.clear();
    QByteArray bytes;
    if (!linhas_.Proxima(bytes)) return false;
    if (linhas_.FimDeLinha()) bytes.append('\n');
    ++numero_;
    // Looked for in the bytes before decoding; a line holding several zeros is listed once.
    if (bytes.contains('\0')) nulos_ << numero_;
    // The reading knows a line written in UTF-8, and the mark opening the file.
    primeiraUtf8_ = linhas_.Relatorio().PrimeiraLinhaUtf8();
    // Chosen line by line, so one file may mix both encodings.
    linha = linhas_.LinhaUtf8() ? QString::fromUtf8(bytes) : text::Cp1252::decode(bytes);
    return true;
}

namespace {

// Code 0 is left out because it ends the text instead of separating fields; a no-break space (160)
// is ordinary text.
inline bool branco(QChar c) {
    const char16_t u = c.unicode();
    return u >= 1 && u <= 32;
}

}  // namespace

QStringList SeparaCamposZuf(QStringView linha) {
    // The cut at character 0 comes first, so a line end behind it goes with the rest.
    const qsizetype zero = linha.indexOf(QChar(0));
    if (zero >= 0) linha = linha.first(zero);
    // The line end closes the text: a comma or an open quote before it is
    // read as at the end of the file's last line.
    if (linha.endsWith(QLatin1Char('\n'))) linha.chop(1);
    const qsizetype n = linha.size();
    QStringList campos;
    qsizetype i = 0;
    while (i < n && branco(linha[i])) ++i;
    // Each round adds one field and moves on: an empty unquoted field can only stand at a comma,
    // which is consumed below. So ,a gives an empty field and then a.
    while (i < n) {
        if (linha[i] == QLatin1Char('"')) {
            QString valor;
            ++i;
            while (i < n) {
                const qsizetype aspa = linha.indexOf(QLatin1Char('"'), i);
                if (aspa < 0) {
                    valor += linha.mid(i);
                    i = n;
                    break;
                }
                valor += linha.mid(i, aspa - i);
                // A doubled quote adds one quote and the scan goes on behind both: "x""y" gives
                // x"y. After a lone closing quote no separator is needed, so "a"b gives two
                // fields, a and b.
                if (aspa + 1 < n && linha[aspa + 1] == QLatin1Char('"')) {
                    valor += QLatin1Char('"');
                    i = aspa + 2;
                } else {
                    i = aspa + 1;
                    break;
                }
            }
            campos << valor;
        } else {
            // A quote inside such a field is plain text: a"b stays one field.
            const qsizetype inicio = i;
            while (i < n && !branco(linha[i]) && linha[i] != QLatin1Char(',')) ++i;
            campos << linha.mid(inicio, i - inicio).toString();
        }
        while (i < n && branco(linha[i])) ++i;
        if (i < n && linha[i] == QLatin1Char(',')) {
            ++i;
            while (i < n && branco(linha[i])) ++i;
        }
    }
    return campos;
}

QString JuntaCamposZuf(const QStringList& campos) {
    // Without this case the result would be empty, the same as for a list of no fields.
    if (campos.size() == 1 && campos.front().isEmpty()) return QStringLiteral("\"\"");
    QString r;
    for (qsizetype k = 0; k < campos.size(); ++k) {
        if (k) r += QLatin1Char(',');
        const QString& v = campos[k];
        bool aspas = false;
        for (QChar c : v)
            if (c.unicode() <= 32 || c == QLatin1Char('"') || c == QLatin1Char(',')) {
                aspas = true;
                break;
            }
        if (!aspas) {
            r += v;
            continue;
        }
        r += QLatin1Char('"');
        for (QChar c : v) {
            if (c == QLatin1Char('"')) r += QLatin1Char('"');
            r += c;
        }
        r += QLatin1Char('"');
    }
    return r;
}

// The digits are checked before the number is taken, so toInt sees neither signs nor blanks. 2052
// is table 05, data line; 21249 is table 124, end line; 2001 fails as table 0, and 20991 because a
// three-digit table starts at 100.
bool CodigoZufAceito(QStringView codigo) {
    if (codigo == QLatin1String("1000")) return true;
    const qsizetype n = codigo.size();
    if (n != 4 && n != 5) return false;
    for (QChar c : codigo)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    if (codigo.front() != QLatin1Char('2')) return false;
    const QChar tipo = codigo.back();
    if (tipo != QLatin1Char('1') && tipo != QLatin1Char('2') && tipo != QLatin1Char('9')) return false;
    const int tabela = codigo.mid(1, n - 2).toInt();
    // Two digits for the tables 1 to 99, three for 100 to 124.
    return n == 4 ? tabela >= 1 : (tabela >= 100 && tabela <= 124);
}
