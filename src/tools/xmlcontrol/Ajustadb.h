#pragma once

// Miraduto's database maintenance window on the shared maintenance frame:
// behind the maintenance access code ([PARAMETROS] SENHA_MANUTENCAO of
// Miraduto.cfg) it looks into the control database and repairs it through
// the connection module's connection and transaction. The entry opens the
// control database again (Tdmdb::AbreBancoDeDados) and every way out closes
// it (Tdmdb::FechaBancoDeDados). The window object is made once and reused
// from one opening to the next.
//
// The "Atualizar" page carries the empty check list, "Ajustar", "Cancelar",
// "Zerar Plano de Contas" (shown disabled: the control database has no chart
// of accounts to empty) and "Esvazia Tabelas", which empties the four key
// and text tables in one transaction.

#include "common/TFrAjustaDb.h"

class QListWidget;
class QPushButton;

namespace miraduto {

class Tdmdb;

class TFrAjustaDb : public ::TFrAjustaDb {
    Q_OBJECT
public:
    explicit TFrAjustaDb(QWidget* parent = nullptr);
    ~TFrAjustaDb() override;

    // The connection module it works through (dmdb unless set).
    void AtribuiModulo(Tdmdb* modulo);

    // "Monta SQL": the query builder on the control database, titled with
    // the tool's title.
    void ButtonMontaSqlClick() override;
    // "Esvazia Tabelas": after two questions, the four tables below are
    // emptied in one transaction; a refused deletion leaves all four as
    // they were and is reported.
    void Button11Click();
    // The tables "Esvazia Tabelas" empties, in order.
    static const QStringList& TabelasEsvaziadas();

    QListWidget* CheckListBox1 = nullptr;  // the "Atualizar" page's check list (no entries)
    QPushButton* Button9 = nullptr;        // "Zerar Plano de Contas" (disabled)
    QPushButton* Button11 = nullptr;       // "Esvazia Tabelas"

protected:
    fb::Database& Db() override;
    fb::Transaction& Tr() override;
    bool BancoDisponivel() override;
    void ListaTabelasDb(QStringList& lista) override;
    void ConfirmaTransacao() override;
    qint64 MaxCodigo(const QString& tabela) override;
    // The register's tables, coded by CNPJ.
    bool ChaveLarga(const QString& tabela) const override;
    // Opens the control database again.
    void PreparaEntrada() override;
    // Closes the control database.
    void EncerraSaida() override;

private:
    Tdmdb* modulo() const;
    Tdmdb* modulo_ = nullptr;
};

extern TFrAjustaDb* FrAjustaDb;

}  // namespace miraduto
