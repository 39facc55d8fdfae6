#pragma once

// The texts the DANFE-like report prints, worked out from the note: the
// page header's labels and memos by their designer names, the item rows'
// columns, the transport and volume boxes, and how the items and the
// duplicates spread over the pages and the slots.

#include <QHash>
#include <QString>
#include <QStringList>

namespace quindaral {

class TNfeMem;
class TXmlNfeDet;

namespace reldanfe {

// Item rows on every page; items from the 25th go on further pages.
inline constexpr int LinhasPorFolha = 24;
// Duplicate slots of the "FATURA / DUPLICATAS" box.
inline constexpr int SlotsDuplicata = 8;

// Pages needed for the note's items: one at least.
int Folhas(int qtdeItens);

// The page header's labels, by designer name ("QRLabel4", "QRLabelDp011",
// "QRMemo1" with its lines joined by '\n'), and "InfComplementares": one
// line per duplicate after the eighth, in the slots' form.
QHash<QString, QString> TextosCabecalho(TNfeMem& nota);

// "nProt - dd/mm/yyyy hh:mm:ss" from the protocol's number and stamp.
QString TextoProtocolo(const QString& nProt, const QString& dhRecbto);

// One duplicate's three lines as its slot prints them.
QStringList TextosDuplicata(const QString& nDup, const QString& dVenc, const QString& vDup);

// The 14 columns of an item row, left to right.
inline constexpr int ColunasItem = 14;
QString TextoColunaItem(const TXmlNfeDet& item, int coluna);

// A transport or volume box's value by its label's designer name
// ("QRLabel98" ... "QRLabel163"); empty for a name of no such box.
QString TextoTransporte(const TNfeMem& nota, const QString& rotulo);
// The designer names of the transport and volume boxes' labels.
QStringList RotulosTransporte();

}  // namespace reldanfe
}  // namespace quindaral
