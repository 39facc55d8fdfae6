#pragma once

// The rates of the Annex I bands of the Simples Nacional, the one definition
// that the seed of the application database's rate register and the built-in
// tables of the calculator both read, so the two cannot drift apart.

#include <array>

namespace snaliquotas {

// The width of every revenue band of Annex I, in cents: 120,000.00 in the
// period up to 31/12/2011, 180,000.00 from 01/01/2012.
inline constexpr long long kLarguraFaixaPeriodo1 = 12000000;
inline constexpr long long kLarguraFaixaPeriodo2 = 18000000;

// The names of the seven rates of a band, as the rate register writes them.
inline constexpr std::array<const char*, 7> kNomesAliquotas = {
    "ALIQ_SN", "ALIQ_IRPJ", "ALIQ_CSLL", "ALIQ_COFINS", "ALIQ_PISPASEP", "ALIQ_CPP", "ALIQ_ICMS"};

// The seven rates of each band position 1 to 20, in ten-thousandths (400 is
// 0.0400, 4 %), in the order of kNomesAliquotas; the first is the total rate
// and the sum of the six others.
inline constexpr int kAliquotas[20][7] = {
    {400, 0, 0, 0, 0, 275, 125},       {547, 0, 0, 86, 0, 275, 186},      {684, 27, 31, 95, 23, 275, 233},
    {754, 35, 35, 104, 25, 299, 256},  {760, 35, 35, 105, 25, 302, 258},  {828, 38, 38, 115, 27, 328, 282},
    {836, 39, 39, 116, 28, 330, 284},  {845, 39, 39, 117, 28, 335, 287},  {903, 42, 42, 125, 30, 357, 307},
    {912, 43, 43, 126, 30, 360, 310},  {995, 46, 46, 138, 33, 394, 338},  {1004, 46, 46, 139, 33, 399, 341},
    {1013, 47, 47, 140, 33, 401, 345}, {1023, 47, 47, 142, 34, 405, 348}, {1032, 48, 48, 143, 34, 408, 351},
    {1123, 52, 52, 156, 37, 444, 382}, {1132, 52, 52, 157, 37, 449, 385}, {1142, 53, 53, 158, 38, 452, 388},
    {1151, 53, 53, 160, 38, 456, 391}, {1161, 54, 54, 160, 38, 460, 395},
};

}  // namespace snaliquotas
