#pragma once

// The text of a PHP list page over the query under construction: the page
// runs the same query from the web application, lists its rows page by
// page, and may carry an optional filter, a search form, detail and edit
// links and totals. Model and options in, lines out; nothing is run.
//
// What the page takes from the request is escaped where it goes: the search
// text reaches the SQL only as a string literal with its apostrophes
// doubled, and only for a column that is one of the page's search columns;
// request values written back into HTML are escaped for HTML, and
// URL-encoded inside a link's query string. Texts taken from the query into
// double-quoted PHP strings get a backslash before each backslash, double
// quote and dollar sign. Texts the page's author typed (title, heading,
// addresses, parameter names and values) go in as typed.

#include "queries/builder/TInfConsulta.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

struct TOpcoesPaginaPhp {
    QString Titulo;        // Edit13
    QString Cabecalho;     // Edit14
    QString LinkVoltar;    // Edit15
    QString LinkDetalhes;  // Edit25
    QString LinkEdicao;    // Edit26
    bool IncluiSecao = true;
    bool SomaValores = false;
    bool FormatoFormulario = false;
    bool Paginacao = true;
    bool PlanoContas = false;
    bool FiltroOpcional = false;
    bool Pesquisa = true;
    bool LigaDetalhes = false;
    bool LigaEdicao = false;
    // Entry indices of the pickers: 0 is "seleciona campo", entry i names
    // column i - 1; -1 when nothing is chosen.
    int PosicaoOperacoes = 0;  // ComboBox17
    int CampoDetalhes = 0;     // ComboBox15
    int CampoEdicao = 0;       // ComboBox14
    // Name and value of the extra link parameters, in grid order.
    QVector<QPair<QString, QString>> ParametrosDetalhes, ParametrosEdicao;
    QStringList CamposPesquisa;  // ListBox18
};

namespace PaginaPhp {

// The first check that fails, in the page's order, or empty.
QString Recusa(const TOpcoesPaginaPhp& o);
// A text from the query inside a double-quoted PHP string.
QString EscapaPhp(const QString& texto);
// "SELECT " and one line per select column, ", " after all but the last.
QString TextoColunas(const TInfConsulta& consulta);
// The page. Gives the tables their letters; a query without tables raises
// the model's error, one without select columns "a consulta não tem campos
// selecionados", before anything is written.
QStringList Gera(TInfConsulta& consulta, const TOpcoesPaginaPhp& o);

}  // namespace PaginaPhp
