#pragma once

#include <QString>
#include <QStringList>

namespace fb {
class Query;
}

namespace Rotinasgerais {

// ExportaHtml with a heading of several lines, each written as text, one
// under the other in the centred heading.
void ExportaHtml(const QString& arquivo, fb::Query& dataset, const QString& titulo, const QStringList& cabecalho);

}  // namespace Rotinasgerais
