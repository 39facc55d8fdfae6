#pragma once

// A counterpart abroad: the party of an export or import note, which has
// neither CNPJ nor CPF (a buyer or seller outside the country, named on the
// note by its idEstrangeiro or by nothing) and which the note places abroad,
// by the UF "EX" or by a country other than Brazil. A party without CNPJ and
// CPF that the note places in the country is not taken abroad, even with an
// empty idEstrangeiro. Both transfers register it in
// AUD_04_EMIT_DESTIN as a foreign party: its name, municipality ("EXTERIOR"
// when the note gives none), country and idEstrangeiro where the note gives
// one, UF "EX", no CNPJ and registration 0, under a key above every CNPJ and
// CPF (from 10^14 + 1 on, one more than the highest such key). A later note
// of the same party finds that row again by its idEstrangeiro, or, without
// one, by its name and country among the rows without one, so a buyer of
// many exports is one row.

#include "fb/Value.h"

#include <QString>

#include <memory>

class TInfEmitDest2;
namespace fb {
class BoundCommand;
class Database;
class Transaction;
}

// Keys from here up are foreign parties: a CNPJ has 14 digits.
inline constexpr qint64 kChaveMinimaExterior = 100000000000000LL;

// The country code of Brazil in the NF-e's country list.
inline constexpr qint64 kCodigoPaisBrasil = 1058;

// Whether the party's country, as the note gives it, is not Brazil: its
// code when the note gives one (any code but 1058), otherwise its name (any
// name but "BRASIL"/"BRAZIL"); false when the note names no country.
bool PaisEstrangeiro(const TInfEmitDest2& parte);
// Whether the party read for a note has neither CNPJ nor CPF and the note
// places it abroad: UF "EX" or a foreign country.
bool ParteDoExterior(const TInfEmitDest2& parte);
// The country the register keeps for it: xPais, or cPais when the note names
// no country.
QString PaisDaParte(const TInfEmitDest2& parte);

// The register's foreign parties on one connection, through statements
// prepared when first needed.
class CadastroExterior {
public:
    CadastroExterior(fb::Database& db, fb::Transaction& tr);
    ~CadastroExterior();
    CadastroExterior(const CadastroExterior&) = delete;
    CadastroExterior& operator=(const CadastroExterior&) = delete;

    // The key of the party, registered first when no foreign row has its
    // name and country (cadastrou then true).
    qint64 Chave(const TInfEmitDest2& parte, bool& cadastrou);

private:
    fb::Database& db_;
    fb::Transaction& tr_;
    std::unique_ptr<fb::BoundCommand> porId_, procura_, maior_, insere_;
};
