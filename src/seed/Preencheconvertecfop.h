#pragma once

#include <QStringList>

// The built-in pairs of the CFOP conversion table of every audit database
// (AUD_15_CONVERTE_CFOP): the CFOP an issuer writes on an exit (first digit
// 5, 6 or 7) and the CFOP under which the audited taxpayer books the same
// operation as an entry (first digit 1, 2 or 3). The pairs are data: the
// destination does not follow from the origin and they are used exactly as
// listed (the auditor edits them in the register).
namespace Preencheconvertecfop {

// Empties the list, then appends one complete INSERT per pair (no closing
// semicolon), in ascending origin and, for the one origin with several
// destinations, ascending destination. Nothing is run here. A failure is
// raised as "ERRO ROTINA PreencheConverteCfopTexto\n " + its message.
void PreencheConverteCfopTexto(QStringList& lista);

}  // namespace Preencheconvertecfop
