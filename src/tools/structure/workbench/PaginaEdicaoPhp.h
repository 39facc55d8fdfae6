#pragma once

// The PHP edit page of one table of the intranet: its definition (what the
// workbench's "Edita Tabelas Site Php" pages hold), the page-data file that
// keeps a definition, the page written from it, the query-listing page of
// "Exporta tudo PHP" and the link-list items. Plain texts in and out; the
// window only moves them between its controls and these routines.

#include <QList>
#include <QString>
#include <QStringList>

namespace pranchelo {

struct LinkPaginaPhp {
    QString Texto;  // page + " | " + description
    bool Marcado = false;
};

struct DefinicaoPaginaPhp {
    QString Tabela;        // the current table
    QString TabelaAberta;  // the table open in the window's table component
    QString Titulo = QStringLiteral("index.php");
    QString Cabecalho = QStringLiteral("index.php");
    QString LinkVoltar = QStringLiteral("index.php");
    QString Parametro = QStringLiteral("orig");
    int TipoBanco = 0;  // 0..5; -1 none chosen
    QStringList Edita, Exibe, Campos, Valores;
    QList<LinkPaginaPhp> Links;
    // Data rows only (the title row is not part of the definition).
    QList<QStringList> Subordinadas;  // 17 rows of 4 cells
    QList<QStringList> Mestres;       // 17 rows of 4 cells
    QList<QStringList> Retornos;      // 7 rows of 3 cells

    DefinicaoPaginaPhp();
};

inline constexpr int kLinhasSubordinadas = 17;
inline constexpr int kLinhasMestres = 17;
inline constexpr int kLinhasRetornos = 7;

// The nine links a new definition offers, none ticked.
QStringList LinksPadraoPhp();

// A link item split at its first bar: the page (the text before the bar less
// the character in front of it) and the description (from two characters
// after the bar, at most 999).
void SeparaLinkPhp(const QString& item, QString& pagina, QString& descricao);

// The lines of the page-data file, in the order "Le" reads them.
QStringList LinhasDefinicaoPhp(const DefinicaoPaginaPhp& d, const QString& separador);
// The first value of the definition holding the separator (the file has no
// escape for it); empty when none does.
QString ValorComSeparador(const DefinicaoPaginaPhp& d, const QString& separador);
// Reads the lines of a page-data file into d: title, heading and back link,
// the four lists and the links replaced, grid rows set in file order (rows
// after the last one read keep their cells). False, d untouched, for a file
// of fewer than four lines.
bool LeLinhasDefinicaoPhp(const QStringList& linhas, const QString& separador, DefinicaoPaginaPhp& d);

// Why no page can be written from d (no statement can be formed); empty
// when one can.
QString ConfereDefinicaoPhp(const DefinicaoPaginaPhp& d);
// The edit page, line by line; five lines of the title block hold a bare
// line feed.
QStringList PaginaEdicaoPhp(const DefinicaoPaginaPhp& d);
// The name "Salva" proposes for the page of a table.
QString NomeArquivoPaginaPhp(const QString& tabela);

// The listing page wrapped around a query text.
QStringList PaginaListagemPhp(const QStringList& consulta);

}  // namespace pranchelo
