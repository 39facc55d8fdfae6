#pragma once

// The company file ("exportaemp_<codigo>.txt"): one audited company with its
// establishments and their exercises, written by the audit selection window
// and read by it and by the XML tool's selection window. Windows-1252 text,
// CR LF after every line, a line per record: the prefix of its kind ("01->"
// company, "02->" establishment, "03->" exercise) and the record's columns
// in table order separated by ";", without quoting, every separator written
// (NULL as an empty field). Codes are digits, dates dd/mm/yyyy; a code is
// also read with points, slashes, hyphens or blanks between its digits, a
// date with a day or month of one digit.

#include "text/LeitorRegistros.h"

#include <QByteArray>
#include <QList>

namespace arquivoempresa {

// The kinds, in the order of Tipos().
enum Tipo { Empresa = 0, Estabelecimento = 1, Exercicio = 2 };

// The fields of each kind.
enum CampoEmpresa { EmpCodigo, EmpNome, EmpFantasia, EmpInscricao };
enum CampoEstab { EstCodigo, EstCodEmpresa, EstNome, EstInscricao, EstCnpj, EstPrimeiroEndereco };
enum CampoExercicio { ExeCodigo, ExeCodEstab, ExeDescricao, ExeDataInicio, ExeDataFinal };

// Each kind with its layout, each text against its column.
const QList<text::TipoRegistro>& Tipos();

// A good file for the list of delimited imports: a company and its
// establishment open it (with their line ends), and an exercise line of
// theirs follows, without its end.
QByteArray CabecalhoDeExemplo();
QByteArray ExercicioDeExemplo();

}  // namespace arquivoempresa
