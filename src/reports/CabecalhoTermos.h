#pragma once

// The heading of the intimations and terms the program prints: the
// lines and the emblem the office that uses the system sets under [TERMOS]
// (CABECALHO1 .. CABECALHO5, EMBLEMA, an image file), neutral until set.

#include <QImage>
#include <QStringList>

namespace relatorios {

struct CabecalhoTermos {
    QStringList linhas;  // the five lines; an unset line has its default
    QImage emblema;      // null when none is set or the file cannot be read
};

CabecalhoTermos LeCabecalhoTermos();

}  // namespace relatorios
