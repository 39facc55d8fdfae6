#pragma once

// The statements the inspection process window writes, built line by line
// from the editor's boxes. Values enter only through the literal routines.

#include "inspections/Vistoria2Verifica.h"

#include <QStringList>

namespace vistoria2 {

// INSERT of a new open process: the number by its digits alone, the other
// boxes as numeric literals (an empty box gives NULL).
QStringList LinhasInclusao(const Caixas& c);
// UPDATE of the process registered under numeroLinha: every column the
// editor holds; the number is the trimmed box, which the editor never lets
// change.
QStringList LinhasAlteracao(const Caixas& c, const QString& numeroLinha);
// INSERT of a standard process under the drawn key.
QStringList LinhasPadrao(int codigo, const Caixas& c);
QString ComandoExclusao(const QString& numeroLinha);
// Marks the process concluded (CONTROLE = 1) or open again (NULL).
QString ComandoConcluido(const QString& numeroLinha, bool concluido);
QStringList LinhasNumeroOrdem(const QString& numeroLinha, int nOrdem);

}  // namespace vistoria2
