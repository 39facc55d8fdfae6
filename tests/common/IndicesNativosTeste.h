#pragma once

// Index files laid out byte by byte as Paradox and dBase write them beside
// their tables, for the tests of what is read from them: a Paradox
// secondary index (.Xnn, .XGn) with the header of a keyed table naming its
// fields, its companion .Ynn, and a dBase IV production index (.MDX) with
// its tag table and tag headers.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace indicesnativos {

// A secondary index of a keyed table: the indexed fields, then the table's
// key fields, then the "Hint" field, as a header of version 5 (file kind 5,
// a maintained index; 3 for one that is not), with no records.
QByteArray IndiceParadox(const QStringList& camposIndice, const QStringList& chaveTabela, int tipoArquivo = 5);
// The index of a secondary index (kind 4): a header with no fields of note.
QByteArray IndiceDoIndiceParadox();

struct Tag {
    QString nome;
    QString expressao;
    bool descendente = false;
    bool unico = false;
};
// A production index of the table with these tags, 512-byte pages, each
// tag header in a page of its own after the tag table.
QByteArray Mdx(const QString& tabela, const std::vector<Tag>& tags);

}  // namespace indicesnativos
