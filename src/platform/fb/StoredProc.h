#pragma once

#include "fb/Query.h"

#include <memory>

namespace fb {

// Calls an executable stored procedure by name: its input parameters are
// read from the catalogue, given by name, and its outputs come back as the
// fields of one row.
class StoredProc {
public:
    explicit StoredProc(Database& db, Transaction* tr = nullptr);

    void setStoredProcName(const QString& name);
    const QString& StoredProcName() const { return name_; }

    // Reads the parameter list (done by ParamByName/ExecProc when needed).
    void Prepare();
    Param& ParamByName(const QString& name);
    QStringList InputNames();
    QStringList OutputNames();

    void ExecProc();
    Field FieldByName(const QString& name) const { return q_.FieldByName(name); }
    Query& query() { return q_; }

private:
    Database& db_;
    Query q_;
    QString name_;
    QStringList inputs_, outputs_;
    bool prepared_ = false;
};

}  // namespace fb
