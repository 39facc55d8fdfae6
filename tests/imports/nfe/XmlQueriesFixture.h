#pragma once

// A store holding a few notes written by hand, for the store's queries.
//
// Company ALFA (CNPJ 00012345000199), partner BETA (22333444000155), a
// consumer and a producer known by CPF:
//   note  type emitter    recipient  emitted     total  ALFA sees it as
//   1     1    ALFA       BETA       10/01/2012  100.00 exit
//   2     1    BETA       ALFA       15/01/2012   40.00 entry
//   3     1    ALFA       CPF cons.  03/02/2012   25.50 exit
//   4     1    CPF prod.  ALFA       20/02/2012   60.00 entry
//   5     0    ALFA       BETA       25/02/2012   10.00 entry (its own entry note)
//   6     0    BETA       ALFA       30/12/2011    7.00 exit (BETA's entry note)
//   7     1    BETA       ALFA       (none)        5.00 entry
// Notes 1, 2 and 4 came in batch 1, notes 3, 5, 6 and 7 in batch 2.

#include "XmlStoreFixture.h"

#include "ui/DataSource.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace xmlteste {

inline const QString ALFA = QStringLiteral("00012345000199");
inline const QString BETA = QStringLiteral("22333444000155");
inline const QString CONSUMIDOR = QStringLiteral("12345678909");
inline const QString PRODUTOR = QStringLiteral("98765432100");

// Writes the seven notes (identification, parties, totals) into an open store.
void GravaNotas(Tdmxmlfb2& x);

// The rows of a data source, each as the named columns' texts joined by
// '|'; the pair is given back.
QStringList Colunas(Tdmxmlfb2& x, ui::DataSource* ds, std::initializer_list<const char*> colunas);

// The text of the consulta::ErroConsulta the call raises; "(no failure)"
// when it raises nothing.
QString TextoDaFalha(const std::function<void()>& chamada);

}  // namespace xmlteste
