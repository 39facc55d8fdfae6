#pragma once

// Lookups of the project register: whether a field is the foreign key of an
// association (of any project), and a field's name with its table's.

#include "desktop/Table.h"

#include <QString>

#include <memory>
#include <vector>

namespace pranchelo {

// A row of the field-with-table list: every field of campos.DB with the
// NomeTabela of its table (empty when the table row is gone).
struct CampoComTabela {
    int Codigo = 0;
    QString NomeCampo;
    QString NomeTabela;
};
// campos.DB left-joined to tabelas.DB by CodigoTabela, in field key order.
std::vector<CampoComTabela> CamposComTabela();

class TDMBuscas {
public:
    TDMBuscas();
    ~TDMBuscas();

    // Opens the associations table on first use and keeps it open, reading
    // it again when the file changed; true when an association of any
    // project has this CodigoCampo1.
    bool CampoEhChaveEstrangeira(int codigo);
    // Finds the field; when found keeps its code and names and answers true,
    // otherwise false with the previous names kept.
    bool LocalizaCampo(int codigo);
    QString NomeCampo() const { return nomeCampo_; }
    QString NomeTabela() const { return nomeTabela_; }
    int CodigoCampo() const { return codigo_; }

private:
    std::unique_ptr<desktop::Table> associacoes_;
    int codigo_ = 0;
    QString nomeCampo_, nomeTabela_;
};

// The one module of the program.
TDMBuscas& DMBuscas();

}  // namespace pranchelo
