#include "app/Triagemrelatorios2.h"

#include "app/JanelaSobDemanda.h"

TFrRelatorios2& JanelaRelatorios2() { return JanelaSobDemanda(FrRelatorios2); }
