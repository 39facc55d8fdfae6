#pragma once

// The apportionment cases both note editors answer alike. Every case starts
// from two items: VALORPRODUTO 60,00 and 40,00 (T = 100,00), and a second
// ticked column holding 33,33 and 10,01. Expected values worked out by hand
// as value x (T +/- V) / T, in cents, halves away from zero.

namespace rateiocasos {

struct Caso {
    const char* nome;
    bool acrescimo;
    const char* valor;        // as typed
    const char* itens[2];     // "VALORPRODUTO|second column" of each item
    const char* recusa;       // the refusal after the amount, nullptr: written
};

inline const Caso kCasos[] = {
    // x 1,1: 36,663 -> 36,66 and 11,011 -> 11,01.
    {"addition of 10", true, "10", {"66|36,66", "44|11,01"}, nullptr},
    // x 0,9: 29,997 -> 30,00 and 9,009 -> 9,01.
    {"discount of 10", false, "10", {"54|30", "36|9,01"}, nullptr},
    // A negative addition lowers like a discount, x 0,75: 24,9975 -> 25,00
    // and 7,5075 -> 7,51.
    {"negative addition of 25", true, "-25", {"45|25", "30|7,51"}, nullptr},
    // Down to a zero total, and no further.
    {"negative addition of the whole total", true, "-100", {"0|0", "0|0"}, nullptr},
    {"discount of the whole total", false, "100,00", {"0|0", "0|0"}, nullptr},
    // A negative discount raises like an addition, x 1,5: 49,995 -> 50,00
    // and 15,015 -> 15,02.
    {"negative discount of 50", false, "-50", {"90|50", "60|15,02"}, nullptr},
    // One cent past zero, either way.
    {"negative addition past the total", true, "-100,01", {"60|33,33", "40|10,01"},
     "acréscimo de -100,01 deixaria abaixo de zero o total dos produtos da nota, 100,00"},
    {"discount past the total", false, "150", {"60|33,33", "40|10,01"},
     "desconto de 150,00 deixaria abaixo de zero o total dos produtos da nota, 100,00"},
};

}  // namespace rateiocasos
