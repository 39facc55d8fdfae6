#pragma once

// The PHP edit page of one table of the intranet: its definition (what the
// workbench's "Edita Tabelas Site Php" pages hold), the page-data file that
// keeps a definition, the page written from it, the query-listing page of
// "Exporta tudo PHP" and the link-list items. Plain texts in and out; the
// window only moves them between its controls and these routines.

#include "text/LeitorRegistros.h"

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
// A page-data file read by the record reading: its four opening lines (the
// table, the title, the heading and the back link) and its records, each
// line of the kind its code opens it with (TiposDefinicaoPhp); the lines
// refused, each named, and what the reading found beside them.
struct ArquivoDefinicaoPhp {
    QStringList Cabecalho;
    QList<text::Registro> Registros;
    QStringList Recusas;
    QString Aviso;
};

// The kinds of line of the page-data file written with separador: a link
// (its text and SIM or NAO), a value of each of the four lists, a row of
// each grid; each kind's fields after its code of three digits.
QList<text::TipoRegistro> TiposDefinicaoPhp(QChar separador);
ArquivoDefinicaoPhp SeparaDefinicaoPhp(const QByteArray& conteudo, QChar separador);
// Reads the file. False, with erro naming the file and the system's reason,
// when it cannot be read.
bool LeArquivoDefinicaoPhp(const QString& arquivo, QChar separador, ArquivoDefinicaoPhp& lido, QString* erro = nullptr);
// The refusal of a file holding refused lines, each named.
QString RecusaDefinicaoPhp(const QString& arquivo, const ArquivoDefinicaoPhp& lido);
// Puts a file read into d: title, heading and back link, the four lists and
// the links replaced, grid rows set in file order (rows after the last one
// read keep their cells). False, d untouched, for a file of fewer than four
// lines.
bool PoeDefinicaoPhp(const ArquivoDefinicaoPhp& lido, DefinicaoPaginaPhp& d);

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
