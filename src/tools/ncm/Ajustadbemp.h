#pragma once

// The NCM tool's database maintenance window: the shared maintenance frame
// on the data module's connection and transaction to NCM.GDB, behind the
// maintenance access code of Zelmonte.cfg. Its "Atualizar" page offers no
// steps: NCM.GDB holds none of the tables a company database's adjustments
// work on.

#include "common/TFrAjustaDb.h"

namespace zelmonte {

class TFrAjustaDbEmp : public TFrAjustaDb {
    Q_OBJECT
public:
    explicit TFrAjustaDbEmp(QWidget* parent = nullptr);
    ~TFrAjustaDbEmp() override;

    // "MONTA SQL": the query builder on NCM.GDB.
    void ButtonMontaSqlClick() override;

protected:
    fb::Database& Db() override;
    fb::Transaction& Tr() override;
    bool BancoDisponivel() override;
    void ListaTabelasDb(QStringList& lista) override;
    void ConfirmaTransacao() override;
    qint64 MaxCodigo(const QString& tabela) override;
};

// The program's one instance (created at start-up).
extern TFrAjustaDbEmp* FrAjustaDbEmp;

}  // namespace zelmonte
