#pragma once

#include "text/LeitorLinhas.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace ini {

// A write that could not reach the file ("Não foi possível gravar o arquivo
// <file>: reason"), or a value the file's code page cannot hold.
class IniFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A settings file in the Windows profile format:
//
//   [SECTION]
//   Key=Value
//
// Section and key names compare without regard to case; the first of two
// equal names wins. Names and values are read trimmed of blanks, and a value
// enclosed in a matching pair of double or single quotes loses them. Lines
// starting with ';' are comments. A missing file reads as empty.
//
// Nothing is cached: every read reads the file again, so a change made by
// another program is seen at once. Every write goes to the file at once,
// through a temporary file renamed over the old one, keeping the order and
// every untouched line byte for byte; a key written with the value it
// already holds leaves the file unwritten. A new key goes at the end of its
// section, a new section at the end of the file; a rewritten key keeps the
// case it had in the file. The file is read as every text is (text::
// LeitorLinhas): any line end, the byte-order mark, each line in UTF-8 or
// cp1252 as it was written; a line holding a NUL is no key. It is written
// with CRLF line ends, a line the program writes in cp1252, or in UTF-8 when
// the file was so written (its mark, kept, or lines in UTF-8).
class IniFile {
public:
    explicit IniFile(const QString& fileName);

    QString FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // The default when the key is missing or its value is not a whole number.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // A whole number: 0 is false, any other is true; otherwise the default.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // A number with a decimal comma; otherwise the default.
    double ReadFloat(const QString& section, const QString& key, double defaultValue) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);  // "1" or "0"
    void WriteFloat(const QString& section, const QString& key, double value);  // general form, "1,5"

    // Key names of a section, in file order.
    QStringList ReadSection(const QString& section) const;
    // Section names, in file order.
    QStringList ReadSections() const;
    // Replaces the list's contents with "key=value" of every key of the section.
    void ReadSectionValues(const QString& section, QStringList& values) const;

    // Removes the section with all its lines (comments included).
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

    // True when the section has at least one key (an empty section does not count).
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

    // What reading the file finds now (its lines holding a NUL, a last line
    // without its end), for the program to say; a missing file finds nothing.
    text::RelatorioLeitura Leitura() const;

private:
    QString fileName_;
};

}  // namespace ini
