#pragma once

#include <QStringList>

// The built-in CFOP register of every audit database (AUD_14_CAD_CFOP):
// 67 group headings (every code that is a multiple of 50, TIPO 'GR', the
// title in capitals with accents, EXPLICACAO left NULL) and 552 detail codes
// (TIPO of two letters: E below 5000, S from 5000 up, then S or N; a short
// description in plain letters without accents; EXPLICACAO written, empty
// on every code but 1101).
namespace Preenchecadcfop {

// Empties the list, then appends one complete INSERT per row (no closing
// semicolon): the headings in ascending code, then the details in ascending
// code. Nothing is run here. A failure is raised as
// "ERRO ROTINA PreencheCadCfopTexto\n " + its message.
void PreencheCadCfopTexto(QStringList& lista);

}  // namespace Preenchecadcfop
