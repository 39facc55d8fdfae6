#pragma once

#include <QString>

namespace Rotinasgerais {

// The program folder: the executable's own folder, unless the environment
// variable BREVANTON_PASTA_APLICACAO names another one. Settings file, data
// folders and working folders live under it. Never ends with a separator.
QString DiretorioAplicacao();

}  // namespace Rotinasgerais
