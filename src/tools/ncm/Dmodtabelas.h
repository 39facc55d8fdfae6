#pragma once

// The NCM tool's second data module, on the connection and transaction of
// Tdmdb: the registers of products and states, the batches with their notes
// and anticipation items linked master to detail, the fills of a batch's
// partial items, the notes' credits, the anticipation queries of a batch
// (computed by the database, exactly), and the NCM list with its filter.
//
// Figures: the debit of an item is its value raised by the margin, less
// the reduction, at its rate, computed exactly by the server in whole
// numbers and rounded once, to cents, half away from zero; the base beside
// it is the same product before the rate, to six decimals. Both hold for
// every item whose value and debit stay under 9.2 billion; an item beyond
// is refused with the server's overflow error, never given a wrong figure.
// A missing margin or reduction counts as 0, a missing rate leaves the
// debit NULL (counted as nothing in the sums).

#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "fb/Table.h"
#include "ui/DataSource.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <functional>
#include <optional>

namespace zelmonte {

class Tdmdb;

class Tdmtabelas {
public:
    explicit Tdmtabelas(Tdmdb& modulo);
    ~Tdmtabelas();
    Tdmtabelas(const Tdmtabelas&) = delete;
    Tdmtabelas& operator=(const Tdmtabelas&) = delete;

    // The seven tables of the batches, opened (and closed, pending edits
    // posted) in this order: products, states, batches, notes, the products
    // of the look-ups, partial items, total items.
    void AbreTabelasLotes();
    void FechaTabelasLotes();

    // The NCM list: CODIGO (the eight-digit code of the unified table) and
    // DESCRICAO, ordered by the order text (a list of its columns) or by
    // CODIGO. The kept filter applies to the list reopened.
    ui::DataSource* AbreQrNcm(const QString& ordem = QString());
    // Keeps the field, the mode ("0": the field begins with the text; any
    // other: the text stands anywhere in it) and the text (upper case), and
    // filters the list by them; an empty text shows every row.
    void FiltraQrNcm(const QString& campo, const QString& modo, const QString& texto);
    bool QrNcmFilterRecord(const fb::Query& dataset, int linha) const;

    // The credit rate of a state; none when the register has no row for it.
    std::optional<fb::Decimal> ObtemAliquotaIcmsUf(const QString& uf);

    // Gives every note of the batch whose value is more than its partial and
    // total items together a partial item for the difference, in one
    // statement that reads what is covered as it writes. Runs under the
    // tool's hold: while another copy fills or calculates, this one waits a
    // moment and is refused naming it, writing nothing. Returns the items
    // made.
    int AtualizaValorAntParcial(qint64 lote);
    // Sets the typed rate on the partial items of the batch that have none,
    // in one unit; an empty text changes nothing, a text that is no amount
    // raises naming the field and changes nothing. Returns the items set.
    int PreencheAliqAntParcial(qint64 lote, const QString& aliquota);
    // Gives the notes of the batch that have no credit their value times
    // their state's rate, to cents, under the same hold as the fill;
    // returns the numbers of the notes left without a credit because their
    // state has no rate; calculadas, when given, the notes given a credit.
    QStringList CalculaCreditosLote(qint64 lote, int* calculadas = nullptr);

    // The anticipation queries of a batch, each on the one query qr; the
    // data source dsqr is returned.
    ui::DataSource* CsResumoAntecLote(qint64 lote);
    ui::DataSource* CsTotaisPorNotaLote(qint64 lote);
    ui::DataSource* CsAntParciaisLote(qint64 lote);
    ui::DataSource* CsAntTotaisLote(qint64 lote);
    // The same sums per recipient and kind of item.
    ui::DataSource* CsTotaisPorDestinatarioLote(qint64 lote);

    // The statements, for the benchmarks and the window's exports.
    static QStringList LinhasResumoAntecLote(qint64 lote);
    static QStringList LinhasTotaisPorNotaLote(qint64 lote);
    static QStringList LinhasAntParciaisLote(qint64 lote);
    static QStringList LinhasAntTotaisLote(qint64 lote);
    static QStringList LinhasTotaisPorDestinatarioLote(qint64 lote);

    Tdmdb& dmdb;
    fb::Table TbProdAntTot, TbUfs, TbLotes, TbNotas, TbAntParc, TbAntTotais, TbLookupProds;
    fb::Table TbCadNcm, TbCapitulos, TbSecoes;
    ui::DataSource DsTbProdAntTot, DsTbUfs, DsTbLotes, DsTbNotas, DsTbAntParc, DsTbAntTotais, DsTbLookupProds;
    ui::DataSource DsTbCadNcm, DsTbCapitulos, DsTbSecoes;
    fb::Query QrNcm;
    ui::DataSource DsQrNcm;
    fb::Query qr;
    ui::DataSource dsqr;

    // Runs inside each fill and calculation, after its statement and before
    // its commit, the hold still taken; a failure raised here undoes it.
    std::function<void()> AntesDeConfirmar;

    QString FiltroCampo;
    QString FiltroModo;
    QString FiltroTexto;

private:
    ui::DataSource* AbreQr(const QStringList& linhas);
    int ComandoUnico(const QString& sql, const std::function<void(fb::Query&)>& vincula);
};

// The program's second data module (created at start-up, after dmdb).
extern Tdmtabelas* dmtabelas;

}  // namespace zelmonte
