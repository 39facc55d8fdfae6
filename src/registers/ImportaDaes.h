#pragma once

// The two text layouts of DAEs the DAE register imports, read and checked
// without a database: the tax authority's site query (date; revenue code;
// competence yyyy/mm; amount) and the register's own columns (fifteen
// fields, the last, the remark, left out when empty, with or without its
// ";"), which also reads the register's own text and spreadsheet exports
// by the columns of their heading. Each line is read through the record
// reading by its layout (a field wholly between double quotes loses them;
// a whole number, an amount of two places with a decimal comma, a date
// dd/mm/yyyy, each taken by its form), and every line is checked before
// anything is written: a line the
// reading refuses or whose competence is not yyyy/mm is named with its
// number and field. Blank lines are skipped.

#include "fb/Value.h"
#include "text/LeitorRegistros.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace importadaes {

// Exportado: the register's own text and spreadsheet exports (the grid's
// columns under a heading of their names, quoted or not), which the
// all-fields import reads when a file opens with that heading: the table's
// columns taken by name, the key, the acceptance and the descriptions not
// read (a new key, not accepted, as every file import).
enum class Leiaute { Site, Completo, Exportado };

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
    // The layout the lines were read by (an all-fields file that is the
    // register's export: Exportado).
    Leiaute leiaute = Leiaute::Completo;
    text::RelatorioLeitura relatorio;
};

// The grid's columns, in order, as the register's exports head them.
const QStringList& ColunasExportadas();
// The layout an all-fields file is read by: Exportado when its first line
// is the exports' heading (quotes, blanks and case aside).
Leiaute LeiauteDoArquivo(QStringView primeiraLinha);

// Every record of the text. The site layout's rows belong to the
// registration given (digits); the all-fields layout brings its own. A
// last line without its end is read as the others when the form of its
// last field shows it whole and refused, named as possibly cut, when not.
Leitura Le(const QByteArray& conteudo, Leiaute leiaute, const QString& inscricao);
Leitura Le(const text::RegistrosLidos& lido, Leiaute leiaute, const QString& inscricao);
// The same of a file; false, with erro set to the system's reason, when it
// cannot be read.
bool LeArquivo(const QString& arquivo, Leiaute leiaute, const QString& inscricao, Leitura& leitura,
               QString* erro = nullptr);

// The text that tells two DAEs apart for the duplicate check: registration,
// competence, date, revenue code and total (in cents); a NULL is empty.
QString Identidade(const fb::Value& inscricao, const fb::Value& competencia, const fb::Value& data,
                   const fb::Value& receita, const fb::Value& total);
inline QString Identidade(const LinhaDae& l) {
    return Identidade(l.valores[INSCRICAO], l.valores[COMPETENCIA], l.valores[DATA], l.valores[CODRECEITA], l.valores[TOTAL]);
}

}  // namespace importadaes
