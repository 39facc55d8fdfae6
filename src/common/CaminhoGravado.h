#pragma once

// A file's path as the store holds it. A character of a folder's or a
// file's name that the store's code page lacks was written as "?" (one "?"
// for each character, a character beyond the 16-bit plane included, as
// TrocasCaracteres writes it), so the stored path may name no file. It is
// found again by taking each "?" of the stored path as any one character:
// each folder met is listed once and its names matched, no file is opened,
// and the files that match are handed to the caller, which tells the right
// one by what it holds (an NF-e file by the note's key).

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// The name on disk stands where the stored name was written: every "?" of
// gravado is one character of disco (a surrogate pair is one), every other
// character is itself.
bool NomeCasaComGravado(const QString& disco, const QString& gravado);

class LocalizadorCaminhoGravado {
public:
    // The file that folder pasta and name nome stand for, with the native
    // separators; empty when there is none. A path holding no "?" is taken
    // as it stands, or by letter case as LocalizaCaminho takes it. Otherwise
    // the files whose path matches, in name order, are handed to confirma
    // until one is accepted.
    QString Localiza(const QString& pasta, const QString& nome, const std::function<bool(const QString&)>& confirma);

private:
    const QStringList& Entradas(const QString& pasta);
    // Each folder listed once for every path this localizer is asked.
    QHash<QString, QStringList> entradas_;
};
