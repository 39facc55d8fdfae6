#pragma once

// What a window lays out of a text or of a list of lines: every message
// box, message window, error list and statement list of the programs shows
// its texts through here, so that a text of megabytes (a file chosen by
// mistake, a statement built from one, a refusal listing a million lines)
// never holds the program while it is laid out.
//
// A line of more than kLarguraDaLinhaNaJanela characters is cut as a
// quotation is cut (its first characters, "…" and its length); only the
// first kLinhasNaJanela lines, up to about kCaracteresNaJanela characters in
// all, are kept, and "… (mais N linhas)" says how many were left out. The
// cut comes before anything else: past the lines kept nothing is split,
// copied or measured, only its line breaks are counted.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace text {

inline constexpr int kLarguraDaLinhaNaJanela = 2000;
inline constexpr int kLinhasNaJanela = 5000;
inline constexpr int kCaracteresNaJanela = 100000;

// The text as a window lays it out: the same text when it is within the
// bounds, else its kept lines, one a line, and the count of the rest.
QString TextoParaJanela(const QString& texto);

// The lines of a list as a window lays them out, one a row: each cut as a
// line of a text is cut, the first ones within the same bounds; omitidas
// counts the lines left out after them (0: the list is whole).
struct LinhasNaJanela {
    QStringList linhas;
    qsizetype omitidas = 0;
};
LinhasNaJanela LinhasParaJanela(const QStringList& linhas);

// The lines of a list as one text a window lays out, one a line: the lines
// kept (LinhasParaJanela) and, when some were left out, the line that says
// how many. The list is never joined whole.
QString TextoParaJanela(const QStringList& linhas);

// A statement quoted in an error text: whole up to the width of a window's
// line, else its start, "…" and its length.
QString CitaComando(QStringView comando);

// What a window says of the lines it left out: "… (mais 1 linha)",
// "… (mais N linhas)".
QString TextoDasLinhasOmitidas(qsizetype omitidas);

}  // namespace text
