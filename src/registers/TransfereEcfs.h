#pragma once

// The transfers of the ECF memory-dump store into the audit's ECF registers:
// the store's equipment records (E01) become ECFs of the current
// establishment, and its coupons (E14) with their items (E15) become
// coupons and coupon items, every item's product entered into the company's
// product register when it is new there.
//
// Rules the runs keep:
// - an equipment record is written only when its CNPJUSUARIO, read as a
//   number, is the establishment's CNPJ (the service holds it without its
//   leading zeros) and its manufacturing number is not yet registered;
// - one coupon is one unit of work: its new products, their taxation rows,
//   the coupon and its items are written together or not at all; a coupon
//   that fails leaves no row, is named with its reason and stays listed; the
//   run goes on with the next coupon;
// - coupons are committed in groups (every 300 coupons or 5 seconds, and at
//   the end of the run, also an interrupted one), so a run cut short by the
//   system loses only whole coupons, which stay listed;
// - a coupon whose ECF is not registered is not written: the log names its
//   manufacturing number (the ECFs are transferred first) and it stays listed;
// - the store's quantities and values are whole numbers, divided exactly by
//   10 to the record's decimal places (3 for the quantity, 2 for the values
//   when the record gives none above 0): the coupon's totals, discount and
//   increase and the item's unit value are rounded to two decimals half away
//   from zero, the item's total to the values' decimal places, the quantity
//   not at all (its column keeps two decimals);
// - the run can be interrupted between coupons; what was written stays;
// - every INSERT and look-up is prepared once per run, its values bound.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class Tdmarquivos;
struct DestinoEcf;
namespace fb {
class BoundCommand;
class Query;
class Value;
}  // namespace fb

// What a run did.
struct ResumoTransfEcf {
    int escritos = 0;    // ECFs or coupons written
    int itens = 0;       // coupon items written
    int produtos = 0;    // products created (each with its taxation row)
    int ignorados = 0;   // rows or coupons skipped, each named in the log
    int processados = 0; // ECFs or coupons looked at
    bool interrompida = false;
    // One line per skipped row or coupon.
    QStringList log;
    // The store key (CODIGO of the E01 row, CODCUPOM of the coupon) and the
    // reason of every unit that failed.
    QList<QPair<QString, QString>> falhas;

    // The end summary's lines: the counts, then the log and the failures.
    QStringList Linhas(bool cupons) const;
};

class TransfereEcfs {
public:
    explicit TransfereEcfs(Tdmarquivos& consultas);
    ~TransfereEcfs();
    TransfereEcfs(const TransfereEcfs&) = delete;
    TransfereEcfs& operator=(const TransfereEcfs&) = delete;

    // The current establishment's code and CNPJ; the constructor takes them
    // from the current service.
    QString CodigoEstab;
    QString CnpjEstab;

    // Called after each ECF or coupon with its ordinal (from 1) and the
    // counts so far.
    std::function<void(int ordinal, const ResumoTransfEcf&)> Progresso;
    // Asked before each coupon: true stops the run there.
    std::function<bool()> Interrompe;
    // Coupons and seconds after which the coupons written are committed.
    int CuponsPorConfirmacao = 300;
    int SegundosPorConfirmacao = 5;

    // The store's E01 rows listed for transfer (the equipment list), from its
    // first row; the dataset is left on its first row.
    ResumoTransfEcf TransfereEquipamentos(fb::Query& lista);
    // The store's coupon items listed for transfer (the coupon list, one row
    // per item with its coupon's columns, the items of one coupon together).
    ResumoTransfEcf TransfereCupons(fb::Query& lista);

private:
    struct Linha;
    // The registered ECF of a manufacturing number, 0 when none.
    int EcfCadastrada(const QString& numFab);
    // The registered product of a description and unit, 0 when none.
    int ProdutoCadastrado(const QString& descricao, const QString& unidade);
    fb::BoundCommand& Comando(const QString& nome, const QString& sql);
    // One row into a table, its key drawn from the table's generator in
    // blocks (a key of a unit undone is not used again) and put in front of
    // the values; returns the key. The table's INSERT is prepared once.
    int Insere(const DestinoEcf& destino, std::vector<fb::Value>&& valores);
    // The next key of the table, from its generator, a block at a time.
    int64_t Chave(const QString& tabela);
    void TransfereCupom(const std::vector<const Linha*>& itens, ResumoTransfEcf& r);

    Tdmarquivos& dm_;
    std::map<QString, std::unique_ptr<fb::BoundCommand>> comandos_;
    struct BlocoChaves {
        int64_t proxima = 1;
        int64_t ultima = 0;
    };
    std::map<QString, BlocoChaves> chaves_;
    // The INSERT of each table, by its place among the tables written.
    std::unique_ptr<fb::BoundCommand> insercoes_[5];
    // What the run learnt from units already committed.
    QHash<QString, int> ecfs_;
    QHash<QString, int> produtos_;
    bool produtosLidos_ = false;
};
