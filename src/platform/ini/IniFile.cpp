#include "ini/IniFile.h"

#include "text/BrFormat.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/ValueText.h"
#include "text/EscritorArquivo.h"

#include <QFile>

#include <vector>

namespace ini {
namespace {

QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t')) ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t')) --e;
    return s.mid(b, e - b);
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// One line of the file. Untouched lines are written back from `raw`, so
// nothing the program did not change is re-encoded.
struct Line {
    enum Kind { Other, Section, Key };
    QByteArray raw;  // without the line end
    Kind kind = Other;
    QString name;   // section or key name, trimmed
    QString value;  // key value, trimmed and unquoted

    // utf8: the line was written in UTF-8. A line holding a NUL is no
    // section or key: the reading names it, and the default is used.
    static Line parse(const QByteArray& raw, bool utf8 = false) {
        Line line;
        line.raw = raw;
        if (raw.contains('\0')) return line;
        const QString t = trimBlanks(utf8 ? QString::fromUtf8(raw) : text::Cp1252::decode(raw));
        if (t.startsWith(u';')) return line;
        if (t.startsWith(u'[')) {
            const qsizetype close = t.indexOf(u']');
            line.kind = Section;
            line.name = trimBlanks(close < 0 ? t.mid(1) : t.mid(1, close - 1));
            return line;
        }
        const qsizetype eq = t.indexOf(u'=');
        if (eq <= 0) return line;
        line.name = trimBlanks(t.left(eq));
        if (line.name.isEmpty()) return line;
        line.kind = Key;
        QString v = trimBlanks(t.mid(eq + 1));
        if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        line.value = v;
        return line;
    }

    // A line the program writes, in the file's own code.
    static Line key(const QString& name, const QString& value, bool utf8) {
        return written(name + u'=' + value, utf8);
    }
    static Line written(const QString& t, bool utf8) {
        return utf8 ? parse(t.toUtf8(), true) : parse(text::Cp1252::encode(t));
    }

    bool isBlank() const { return trimBlanks(text::Cp1252::decode(raw)).isEmpty(); }
};

// The lines of the file as read, the lines' bytes as they are, with what
// the reading found: the byte-order mark that opened it (written back) and
// whether it was written in UTF-8 (a mark or lines in UTF-8), so that a line
// the program writes goes in the same code.
struct Lines : std::vector<Line> {
    text::RelatorioLeitura leitura;
    bool utf8() const { return leitura.MarcaUtf8() || leitura.LinhasUtf8() > 0; }
};

Lines load(const QString& fileName) {
    Lines lines;
    text::LeitorLinhas leitor(fileName, text::EntregaUtf8::ComoEstao);
    if (!leitor.Aberto()) return lines;
    QByteArray raw;
    while (leitor.Proxima(raw)) lines.push_back(Line::parse(raw, leitor.LinhaUtf8()));
    lines.leitura = leitor.Relatorio();
    return lines;
}

void save(const QString& fileName, const Lines& lines) {
    QByteArray data;
    if (lines.leitura.MarcaUtf8()) data += "\xEF\xBB\xBF";
    for (const Line& line : lines) {
        data += line.raw;
        data += "\r\n";
    }
    // Written aside and put in place whole: a full disk leaves the earlier
    // file as it was.
    QString erro;
    if (!text::GravaArquivo(fileName, data, &erro)) throw IniFileError(erro.toStdString());
}

// Index of the first header of the section, or -1.
long findSection(const Lines& lines, const QString& section) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == Line::Section && sameName(lines[i].name, section)) return long(i);
    return -1;
}

// One past the last line of the section whose header is at `header`.
long sectionEnd(const Lines& lines, long header) {
    long i = header + 1;
    while (i < long(lines.size()) && lines[size_t(i)].kind != Line::Section) ++i;
    return i;
}

// Index of the first line of the key in the section, or -1.
long findKey(const Lines& lines, long header, const QString& key) {
    if (header < 0) return -1;
    const long end = sectionEnd(lines, header);
    for (long i = header + 1; i < end; ++i)
        if (lines[size_t(i)].kind == Line::Key && sameName(lines[size_t(i)].name, key)) return i;
    return -1;
}

// The first line of every key of the section, in file order.
std::vector<long> keysOf(const Lines& lines, long header) {
    std::vector<long> keys;
    if (header < 0) return keys;
    const long end = sectionEnd(lines, header);
    for (long i = header + 1; i < end; ++i)
        if (lines[size_t(i)].kind == Line::Key && findKey(lines, header, lines[size_t(i)].name) == i)
            keys.push_back(i);
    return keys;
}

}  // namespace

IniFile::IniFile(const QString& fileName) : fileName_(fileName) {}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    const Lines lines = load(fileName_);
    const long k = findKey(lines, findSection(lines, section), key);
    if (k >= 0) return lines[size_t(k)].value;
    // As the profile functions do, a default loses its trailing blanks.
    QString d = defaultValue;
    while (d.endsWith(u' ')) d.chop(1);
    return d;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    int v = 0;
    return text::TryStrToInt(ReadString(section, key, QString()), v) ? v : defaultValue;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::ReadFloat(const QString& section, const QString& key, double defaultValue) const {
    double v = 0;
    return text::TryStrToFloat(ReadString(section, key, QString()), v) ? v : defaultValue;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Lines lines = load(fileName_);
    // A file in the code page holds only its characters: one it cannot
    // hold is named, and the file is left as it was.
    if (!lines.utf8())
        for (const QString& t : {section, key, value})
            if (const QString c = text::PrimeiroForaDaCodificacao(t, text::Codificacao::Cp1252); !c.isEmpty())
                throw IniFileError(text::FalhaGravacao(fileName_, QStringLiteral("[") + section + QStringLiteral("] ") +
                                                                      key + QStringLiteral(": ") +
                                                                      text::CaractereForaDaCodificacao(
                                                                          0, c, text::Codificacao::Cp1252))
                                       .toStdString());
    const long header = findSection(lines, section);
    if (header < 0) {
        lines.push_back(Line::written(u'[' + section + u']', lines.utf8()));
        lines.push_back(Line::key(key, value, lines.utf8()));
    } else if (const long k = findKey(lines, header, key); k >= 0) {
        // A value the file already holds is not written again: a setting
        // that did not change costs no write (and no failure of one).
        if (lines[size_t(k)].value == value) return;
        lines[size_t(k)] = Line::key(lines[size_t(k)].name, value, lines.utf8());
    } else {
        // After the last non-blank line of the section, so that blank lines
        // before the next section stay where they are.
        long at = header + 1;
        const long end = sectionEnd(lines, header);
        for (long i = header + 1; i < end; ++i)
            if (!lines[size_t(i)].isBlank()) at = i + 1;
        lines.insert(lines.begin() + at, Line::key(key, value, lines.utf8()));
    }
    save(fileName_, lines);
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteFloat(const QString& section, const QString& key, double value) {
    WriteString(section, key, text::FloatToStr(value));
}

QStringList IniFile::ReadSection(const QString& section) const {
    const Lines lines = load(fileName_);
    QStringList keys;
    for (long k : keysOf(lines, findSection(lines, section))) keys << lines[size_t(k)].name;
    return keys;
}

QStringList IniFile::ReadSections() const {
    QStringList sections;
    for (const Line& line : load(fileName_))
        if (line.kind == Line::Section && !sections.contains(line.name, Qt::CaseInsensitive))
            sections << line.name;
    return sections;
}

void IniFile::ReadSectionValues(const QString& section, QStringList& values) const {
    values.clear();
    const Lines lines = load(fileName_);
    for (long k : keysOf(lines, findSection(lines, section)))
        values << lines[size_t(k)].name + u'=' + lines[size_t(k)].value;
}

void IniFile::EraseSection(const QString& section) {
    Lines lines = load(fileName_);
    bool changed = false;
    for (long header; (header = findSection(lines, section)) >= 0; changed = true)
        lines.erase(lines.begin() + header, lines.begin() + sectionEnd(lines, header));
    if (changed) save(fileName_, lines);
}

void IniFile::DeleteKey(const QString& section, const QString& key) {
    Lines lines = load(fileName_);
    const long header = findSection(lines, section);
    bool changed = false;
    for (long k; (k = findKey(lines, header, key)) >= 0; changed = true) lines.erase(lines.begin() + k);
    if (changed) save(fileName_, lines);
}

text::RelatorioLeitura IniFile::Leitura() const { return load(fileName_).leitura; }

bool IniFile::SectionExists(const QString& section) const { return !ReadSection(section).isEmpty(); }

bool IniFile::ValueExists(const QString& section, const QString& key) const {
    return ReadSection(section).contains(key, Qt::CaseInsensitive);
}

}  // namespace ini
