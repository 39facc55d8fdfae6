#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace fb {
class Field;
class Query;
}

namespace Rotinasgerais {

// ExportaHtml with a heading of several lines, each written as text, one
// under the other in the centred heading.
void ExportaHtml(const QString& arquivo, fb::Query& dataset, const QString& titulo, const QStringList& cabecalho);

// The same, each field named in textos (any case) written as the text its
// routine gives (a stored document read in its own encoding) instead of the
// field's plain text; escaped as every cell, an empty text a blank cell.
using TextoDoCampo = std::function<QString(const fb::Field&)>;
void ExportaHtml(const QString& arquivo, fb::Query& dataset, const QString& titulo, const QStringList& cabecalho,
                 const QHash<QString, TextoDoCampo>& textos);

}  // namespace Rotinasgerais
