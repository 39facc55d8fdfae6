#pragma once

// The two text layouts of DAEs the DAE register imports, read and checked
// without a database: the tax authority's site query (date; revenue code;
// competence yyyy/mm; amount) and the register's own columns (fifteen
// fields). Every line is checked before anything is written: a line with
// fewer fields than its layout, a date that is no real date, a number that
// is not whole or an amount that does not pass the strict amount check (a
// decimal comma; "1234.56" is refused) is named with its number. Blank lines
// are skipped; a field wholly between double quotes loses them. A field
// ends at every ";"; the text after the last ";" is a field only when it is
// not empty.

#include "fb/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace importadaes {

enum class Leiaute { Site, Completo };

// The columns of AUD000_DAE an imported line fills, in this order.
enum Coluna {
    CODDAE, INSCRICAO, TIPO_DAE, COD_AGENTE_ARREC, COMPETENCIA, REFERENCIA, DATA, CODRECEITA,
    VALOR_PRINC, JUROS, ACRESC, MULTA, TOTAL, OBS, NumeroColunas
};
const char* NomeColuna(int coluna);

struct LinhaDae {
    int numero = 0;  // line of the file, from 1
    fb::Value valores[NumeroColunas];
};

struct Leitura {
    QList<LinhaDae> linhas;
    QStringList recusas;  // "linha N: ..." for every bad line
    QStringList avisos;   // lines read with a remark (the all-fields layout's two totals)
    int vazias = 0;       // blank lines skipped
};

// The fields of one line, as the import splits them.
QStringList Campos(const QString& linha);

// Every line of the text. The site layout's rows belong to the registration
// given (digits); the all-fields layout brings its own. ultimaSemFim, when
// not 0, is the number of a last line that had no line end: it is read as
// the others when its last field is whole in its form (the site layout's
// amount with its two decimals, or a field closed by ";" or by its quotes)
// and refused, named as possibly cut, when it is not.
Leitura Le(const QStringList& linhasArquivo, Leiaute leiaute, const QString& inscricao, int ultimaSemFim = 0);

// The text that tells two DAEs apart for the duplicate check: registration,
// competence, date, revenue code and total (in cents); a NULL is empty.
QString Identidade(const fb::Value& inscricao, const fb::Value& competencia, const fb::Value& data,
                   const fb::Value& receita, const fb::Value& total);
inline QString Identidade(const LinhaDae& l) {
    return Identidade(l.valores[INSCRICAO], l.valores[COMPETENCIA], l.valores[DATA], l.valores[CODRECEITA], l.valores[TOTAL]);
}

}  // namespace importadaes
