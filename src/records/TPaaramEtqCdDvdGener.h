#pragma once

#include "common/RecordBase.h"

#include <QString>

// The text lines typed for the label and the cover of a CD or DVD, handed to
// the printout.
class TPaaramEtqCdDvdGener : public records::Registro<TPaaramEtqCdDvdGener, 0> {
public:
    QString OrgaoSetor;  // "ÓRGÃO OU SETOR:"
    QString Linha1;      // "LINHA 1:"
    QString Linha2;      // "LINHA 2:"
    QString Linha3;      // "LINHA 3:"
};
