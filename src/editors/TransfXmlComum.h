#pragma once

// What the transfers of imported notes into the audit's entry and output
// tables share.

#include "fb/Value.h"

// The rate of the taxation row a transfer gives a supplier product it meets
// for the first time: the audit parameter ALIQ_PADRAO_PROD_XML of group 3
// (a number such as "18" or "17,5", read exactly), or 18 when the parameter
// is absent, empty, negative or no number.
fb::Decimal AliqPadraoProdXml();
