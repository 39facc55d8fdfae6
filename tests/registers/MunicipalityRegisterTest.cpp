#include "ApplicationRegisters.h"
