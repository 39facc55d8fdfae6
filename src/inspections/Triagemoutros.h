#pragma once

// Facades through which windows open other windows without including them.
//
// The entry-note window's opener is one of the openers of records/Aberturas.h.

#include "records/Aberturas.h"

// Opens the inspection-process window: creates it (FrVistorias2) when it
// does not exist, runs its Execute and destroys it afterwards, also when
// Execute raises (the failure then goes on to the caller). The application
// database, which the window closes, is attached again when it was open.
void AbreVistorias2();
