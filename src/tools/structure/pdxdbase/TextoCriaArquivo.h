#pragma once

// The CriaArquivo text of a desktop table: C++ source for the user's own
// programs that recreates the table with its fields and indexes through a
// table component called TbCria, and the three blocks of a maintenance form
// (one edit box Ed<field> per field, a table TbManutencao) that empty the
// boxes, send them to the fields and load them from the fields. Written
// from the definitions read before the table opens; never run here.

#include "desktop/Definitions.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pranchelo {

// Appends the text's lines to linhas. A field kind that StringTipoCampo does
// not name raises its error, the lines written before it staying in linhas.
// notaIndices, when the table's index files were not all read, follows the
// indexes as a comment.
void MontaTextoCriaArquivo(const QString& nomeBanco, const QString& nomeTabela,
                           const std::vector<desktop::DefCampo>& campos, const std::vector<desktop::DefIndice>& indices,
                           QStringList& linhas, const QString& notaIndices = QString());

}  // namespace pranchelo
