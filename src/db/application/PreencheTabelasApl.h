#pragma once

// Helpers of the reference fill of the application database (the members
// live in Tdmdbapl_Preenche.cpp): the report catalogue as the fill reads it,
// and the reading of the seed files.

#include <QString>
#include <QStringList>
#include "text/LeitorLinhas.h"

#include <functional>
#include <vector>

namespace PreencheTabelasApl {

// ---- report catalogue ------------------------------------------------------

// One entry of the report catalogue: its code (decimal digits), its number
// and its title ("(" + code + ") " + group title + " - " + report title).
struct EntradaRelatorio {
    QString codigo;
    int numero = 0;
    QString titulo;
};

// The catalogue in catalogue order. The report catalogue installs itself
// here when it is built; until then the catalogue is empty (and no user gets
// planned-report rows). Returns the source it replaces.
using FonteCatalogo = std::function<std::vector<EntradaRelatorio>()>;
FonteCatalogo DefineCatalogoRelatorios(FonteCatalogo fonte);
std::vector<EntradaRelatorio> CatalogoRelatorios();
// The codes of every entry, in catalogue order.
QStringList ListaCodigosRelatorios();
// The first entry with exactly that code; false when there is none.
bool PegaRelatorioPorCodigo(const QString& codigo, EntradaRelatorio& entrada);

// ---- seed files --------------------------------------------------------------

// A number field of a seed file as an SQL numeric literal: "NULL" when the
// field is blank; otherwise an optional sign, digits and one decimal
// separator, a comma or a point ("40,00" and "40.00" are both 40; with a
// decimal comma, points before it separate thousands: "1.234,5" is 1234.5).
// Anything else raises Rotinasgerais::Erro naming the field.
QString NumeroArquivoFirebird(const QString& campo);
// The same number with a decimal comma (the form the NCM INSERT builders
// read); a blank field is returned as it is.
QString NumeroArquivoVirgula(const QString& campo);

// The lines of a text file in code page 1252, without their line ends (CR LF,
// LF, CR or LF CR, in any mix); a line end at the end of the file opens no
// further line. leitura is what the reading found (a last line without its
// end, lines holding a NUL): its Aviso() is what the summary says of it.
// False when the file cannot be read.
bool LeLinhasArquivo(const QString& caminho, QStringList& linhas, text::RelatorioLeitura& leitura);

}  // namespace PreencheTabelasApl
