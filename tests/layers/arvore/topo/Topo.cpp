#include "topo/Topo.h"
