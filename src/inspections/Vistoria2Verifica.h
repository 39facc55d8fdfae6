#pragma once

// The checks the inspection process editor runs before it writes: what the
// database would refuse or silently alter is refused here first, naming the
// box, so that the editor stays open with what was typed.

#include <QString>

namespace vistoria2 {

// The texts of the editor's boxes.
struct Caixas {
    QString numero;     // process number, as typed
    QString servidor;
    QString categoria;
    QString tipo;
    QString formato;
    QString os;         // service order, typed or picked
    QString contribuinte;
    QString situacao;
    QString nOrdem;     // order number, typed freely; may stay empty
};

// The process number as stored: its digits alone.
QString NumeroArmazenado(const QString& numero);

// The refusal of an inclusion or a change, or an empty text when the row
// may be written. The number must keep 1 to 20 digits once other characters
// are dropped; servant, category, type, format, service order, taxpayer and
// situation are required; service order and order number, when typed, are
// whole numbers.
QString RecusaGravacao(const Caixas& c);

// The refusal of "Salva como Padrão": the first empty box among servant,
// category, type, format, service order and situation. A box holding only
// blanks counts as filled, as the picked boxes never hold blanks.
QString RecusaPadrao(const Caixas& c);

}  // namespace vistoria2
