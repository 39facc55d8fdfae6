#pragma once

// What a window lays out of a text or of a list of lines: every message
// box, message window, error list and statement list of the programs shows
// its texts through here, so that a text of megabytes (a file chosen by
// mistake, a statement built from one, a refusal listing a million lines)
// never holds the program while it is laid out.
//
// A line of more than kLarguraDaLinhaNaJanela characters is cut as a
// quotation is cut (its first characters, "…" and its length); a text of
// more than kLinhasNaJanela lines, or of more than about kCaracteresNaJanela
// characters, keeps its first lines and its last ones (up to
// kLinhasDoFimNaJanela lines, about kCaracteresDoFimNaJanela characters, out
// of those bounds), and "… (mais N linhas)" between them says how many were
// left out: the totals a log writes last stay in view. The cut comes before
// anything else: between the lines kept nothing is split, copied or
// measured, only its line breaks are counted.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace text {

inline constexpr int kLarguraDaLinhaNaJanela = 2000;
inline constexpr int kLinhasNaJanela = 5000;
inline constexpr int kCaracteresNaJanela = 100000;
// Of the bounds above, what the last lines of a text shown in part keep.
inline constexpr int kLinhasDoFimNaJanela = 500;
inline constexpr int kCaracteresDoFimNaJanela = 20000;

// The text as a window lays it out: the same text when it is within the
// bounds, else its kept lines, one a line, and the count of the rest.
QString TextoParaJanela(const QString& texto);

// The lines of a list as a window lays them out, one a row: each cut as a
// line of a text is cut, within the same bounds; omitidas counts the lines
// left out after the first ones (0: the list is whole, all in linhas), fim
// holds the last ones, the first of them the list's line primeiraDoFim
// (from 0).
struct LinhasNaJanela {
    QStringList linhas;
    qsizetype omitidas = 0;
    QStringList fim;
    qsizetype primeiraDoFim = 0;
};
LinhasNaJanela LinhasParaJanela(const QStringList& linhas);

// The same, of lines read one at a time (a file too large to be held): each
// line given is kept, cut, while it is among the first or the last ones, and
// only counted otherwise.
class JuntaLinhasParaJanela {
public:
    void Poe(QStringView linha);
    void Poe(const QString& linha);
    LinhasNaJanela Resultado() const;
    // The lines as one text a window lays out (TextoParaJanela of a list).
    QString Texto() const;
    // Whether a line kept was quoted for its width.
    bool Cortou() const { return cortou_; }

private:
    void PoeNoFim(const QString& mantida);

    QStringList cabeca_;
    qsizetype caracteresCabeca_ = 0;
    bool cheia_ = false;
    QStringList fim_;  // in order; dropped from its front past its bounds
    qsizetype caracteresFim_ = 0;
    qsizetype omitidas_ = 0;
    qsizetype total_ = 0;
    bool cortou_ = false;
};

// The lines of a list as one text a window lays out, one a line: the lines
// kept (LinhasParaJanela) and, when some were left out, the line that says
// how many between the first ones and the last. The list is never joined
// whole.
QString TextoParaJanela(const QStringList& linhas);

// A statement quoted in an error text: whole up to the width of a window's
// line, else its start, "…" and its length.
QString CitaComando(QStringView comando);

// What a window says of the lines it left out: "… (mais 1 linha)",
// "… (mais N linhas)".
QString TextoDasLinhasOmitidas(qsizetype omitidas);

}  // namespace text
