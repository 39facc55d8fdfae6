#pragma once

// The lines of a ZUF extract file: each physical line read whole and
// numbered, split into its field list by the comma-text rules, joined back
// for the run's listing, and the test of the record codes the import
// accepts. Everything here is text in, text out; nothing touches a database.

#include "text/LeitorLinhas.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

class QIODevice;

// Reads an extract file line by line. A line is the whole physical line,
// however long, decoded from Windows-1252 (from UTF-8 when the reading finds
// it so written); its line end (CR LF, LF or CR, in
// any mix) comes back as one "\n" at its end, and the last line of a file without a line end
// comes back without it. Lines are numbered from 1, every physical line
// counted (empty ones included).
class LeitorLinhasZuf {
public:
    explicit LeitorLinhasZuf(QIODevice& arquivo);
    // Opens the file at caminho itself (text::LeitorLinhas); Aberto() says
    // whether it opened.
    explicit LeitorLinhasZuf(const QString& caminho);
    bool Aberto() const { return linhas_.Aberto(); }
    // The next line into linha; false (linha empty) at the end of the file.
    bool Proxima(QString& linha);
    // The number of the line last read; 0 before the first.
    int NumeroLinha() const { return numero_; }
    // The lines read so far that hold a byte 0 (whose text ends there when
    // split into fields), and the first line read as UTF-8: a line whose
    // bytes above 127 are valid UTF-8 is decoded as UTF-8, and a file opening
    // with a byte-order mark is so from its first line (0: none).
    const QList<int>& LinhasComNulo() const { return nulos_; }
    int PrimeiraLinhaUtf8() const { return primeiraUtf8_; }

private:
    text::LeitorLinhas linhas_;
    int numero_ = 0;
    QList<int> nulos_;
    int primeiraUtf8_ = 0;
};

// The field list of one line: field 0 is the record code, field k the k-th
// data field. A blank is any character of code 1 to 32; a character 0 ends
// the text, and so does a final line end. Blanks at the start are skipped; a
// field that opens with a double quote runs to the next double quote that is
// not doubled (a doubled one stands for one), or to the end of the text when
// none closes it; any other field runs up to the next blank or comma. After
// a field the blanks are skipped, then one comma and the blanks after it. So
// two commas give an empty field between them, a blank separates fields, and
// a comma at the end of the text adds no field. A line of blanks gives no
// field at all.
QStringList SeparaCamposZuf(QStringView linha);

// The fields joined with commas, for the run's listing: a value holding a
// blank, a control character, a comma or a double quote goes between double
// quotes, its double quotes doubled; an empty value among others is written
// as nothing, and a list of one empty value as two double quotes.
QString JuntaCamposZuf(const QStringList& campos);

// Whether a record code is one of the 373 the import accepts, compared as
// the whole text: "1000" (the file header) and, for each source table 1 to
// 124, "2" + the table number (two digits up to 99, three from 100) + 1 for
// the begin line, 2 for a data line or 9 for the end line.
bool CodigoZufAceito(QStringView codigo);
