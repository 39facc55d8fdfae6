#pragma once

#include <initializer_list>
#include <vector>

namespace schema {

// One column as the CREATE TABLE text gives it. `type` is the type text with
// whatever follows it in the column line apart from NOT NULL: a domain name
// ("CAMPOVALOR"), "VARCHAR(200) COLLATE WIN_PTBR",
// "VARCHAR(1000) CHARACTER SET ISO8859_1 COLLATE PT_BR", "INTEGER DEFAULT 0".
// The creator puts NOT NULL where the engine expects it (before COLLATE).
struct ColumnDef {
    const char* name;
    const char* type;
    bool notNull = false;
};

// One table: its columns in order, its primary key (empty for none) and
// whether it has the key generator GEN_<name> with its procedure
// PROC_GEN_<name>, and whether that procedure hands its keys out as BIGINT
// (codes that pass 2^31, a CNPJ for one) rather than INTEGER, and the value
// the generator is created at (the keys it hands out come after it).
struct TableDef {
    const char* name;
    std::vector<ColumnDef> columns;
    std::vector<const char*> primaryKey;
    bool generator = false;
    bool chave64 = false;
    int generatorStart = 0;
};

// Shorthands that keep the definition tables readable.
inline ColumnDef NN(const char* name, const char* type) { return ColumnDef{name, type, true}; }
inline ColumnDef C(const char* name, const char* type) { return ColumnDef{name, type, false}; }

}  // namespace schema
