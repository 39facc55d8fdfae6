#pragma once
#include "topo/Topo.h"
