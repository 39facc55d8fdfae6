#pragma once
#include "base/Outra.h"
