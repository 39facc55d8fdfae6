#pragma once

// What the transfers of imported notes into the audit's entry and output
// tables share.

#include "fb/Value.h"

#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace fb {
class Query;
class Transaction;
}

// The rate of the taxation row a transfer gives a supplier product it meets
// for the first time: the audit parameter ALIQ_PADRAO_PROD_XML of group 3
// (a number such as "18" or "17,5", read exactly), or 18 when the parameter
// is absent, empty, negative or no number.
fb::Decimal AliqPadraoProdXml();

// The notes of a list of notes left out for their situation, counted by
// their SITUACAO; the dataset is left on its first row. None for a dataset
// that is not open.
QMap<QString, int> ContaSituacoes(fb::Query* naoAutorizadas);
// The summary's lines for them: "notas não autorizadas, não transferidas: "
// and the total, then one line per situation with its count.
QStringList LinhasNaoAutorizadas(const QMap<QString, int>& situacoes);

// The counterpart of an authorised NFC-e without a recipient's CNPJ or CPF:
// one register row for every such sale, created once, keyed by a number no
// CNPJ or CPF takes (eleven nines: a CPF of one repeated digit is no CPF).
inline constexpr qint64 kCodigoConsumidorFinal = 99999999999LL;
inline const char* const kNomeConsumidorFinal = "CONSUMIDOR FINAL";

// The UF of a party abroad, as the NF-e writes it and the register keeps it
// for a counterpart without CNPJ or CPF. Such a party has no road to the
// establishment: its notes' goods are entered on their emission date (a
// distance of no hours).
inline const char* const kUfExterior = "EX";

// The audit numbers a note's items with at most three digits
// (NUMORDEMITEM): the reason a note of more items, or with an item number
// above 999, is not transferred; empty when the note fits.
inline constexpr int kMaximoItensNota = 999;
QString MotivoItensDemais(qsizetype itens, qint64 maiorNumero);

// Whether an item's ICMS group says the item bears no ICMS: its CST (as the
// store keeps it, text or number) exempt (40), not taxed (41) or suspended
// (50). Layout 2.00 writes the relieved amount of such an item in the
// group's vICMS (3.10 on in vICMSDeson): that amount is no ICMS the item
// debits or credits.
bool CstSemIcms(const fb::Value& cst);

// The grouped commits of a transfer run: each note stays one unit through its
// own savepoint, and the notes written are committed together once a group
// holds `notas` notes or `segundos` seconds have passed since the last
// commit, and once more when the run ends, however it ends (a failure of that
// last commit never hides the one that ended the run).
class ConfirmacaoAgrupada {
public:
    ConfirmacaoAgrupada(std::function<fb::Transaction*()> transacao, int notas, int segundos);
    ~ConfirmacaoAgrupada();
    ConfirmacaoAgrupada(const ConfirmacaoAgrupada&) = delete;
    ConfirmacaoAgrupada& operator=(const ConfirmacaoAgrupada&) = delete;

    // One more note written since the last commit.
    void Conta() { ++pendentes_; }
    // Commits when the group is full or old enough.
    void ConfirmaSeDevido();
    void Confirma();

private:
    std::function<fb::Transaction*()> transacao_;
    int notas_;
    int segundos_;
    int pendentes_ = 0;
    QElapsedTimer relogio_;
};
