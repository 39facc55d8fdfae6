#pragma once

// One row of the workbench's field-information query of a table: a column
// as RDB$RELATION_FIELDS (A), RDB$FIELDS (B) and RDB$TYPES of its type (C)
// and sub-type (D) describe it, 22 texts each named after its alias and
// column.

#include "fb/Query.h"

#include <QString>
#include <QStringList>

#include <array>

namespace pranchelo {

class TInfCampoTabela {
public:
    static constexpr int NumeroCampos = 22;

    TInfCampoTabela() { Limpa(); }
    void Limpa();
    bool Valido() const { return ok_; }
    // Loads the current row (an empty result gives empty texts). A name
    // that occurs more than once in the row goes to its fields in order of
    // occurrence (RDB$SYSTEM_FLAG to A, C and D). A column missing from the
    // row raises, the fields before it kept.
    bool CarregaDados(const fb::Query& dataset);
    // "<field>: <text>" per field; false, with the list empty, when not
    // filled.
    bool Descreve(QStringList& lista) const;
    QString TextoDescricao() const;
    void MostraDados() const;

    // The field's name (A_RDB_RELATION_NAME ...) and its text.
    static QString NomeCampo(int i);
    const QString& Campo(int i) const { return campos_.at(size_t(i)); }

private:
    bool ok_ = false;
    std::array<QString, NumeroCampos> campos_;
};

}  // namespace pranchelo
