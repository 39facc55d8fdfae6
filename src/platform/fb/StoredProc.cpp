/*
 * Prepare checks the procedure in the catalogue, sorts its parameters into inputs and outputs, and
 * gives the inner query an EXECUTE PROCEDURE statement with one named mark per input. Calls that
 * need the lists or the statement go through Prepare first, and setting a name makes the next of
 * them build both again.
 */
#include "fb/StoredProc.h"

#include "fb/Catalog.h"

namespace fb {

StoredProc::StoredProc(Database& db, Transaction* tr) : db_(db), q_(db, tr) {}

void StoredProc::setStoredProcName(const QString& name) {
    name_ = name.trimmed().toUpper();
    prepared_ = false;
    q_.Close();
}

void StoredProc::Prepare() {
    if (prepared_) return;
    if (!catalog::ProcedureExists(db_, name_)) throw Error(QStringLiteral("Procedimento não encontrado: ") + name_);
    Query p(db_);
    p.setSql(QStringLiteral("SELECT RDB$PARAMETER_NAME, RDB$PARAMETER_TYPE FROM RDB$PROCEDURE_PARAMETERS "
                            "WHERE RDB$PROCEDURE_NAME = ? ORDER BY RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER"));
    p.Params(0).setAsString(name_);
    p.setUniDirectional(true);
    p.Open();
    inputs_.clear();
    outputs_.clear();
    for (; !p.Eof(); p.Next())
        (p.Fields(1).AsInteger() == 0 ? inputs_ : outputs_) << p.Fields(0).AsString().trimmed();
    // The name was checked against the catalogue; inputs are bound by name.
    QString sql = QStringLiteral("EXECUTE PROCEDURE ") + name_;
    // Inputs A and B of procedure P give "EXECUTE PROCEDURE P (:A, :B)"; without inputs the
    // parentheses are left out.
    if (!inputs_.isEmpty()) {
        QStringList marks;
        for (const QString& in : inputs_) marks << QLatin1Char(':') + in;
        sql += QStringLiteral(" (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    q_.setSql(sql);
    // Set last, so a failure above makes the next call start over.
    prepared_ = true;
}

Param& StoredProc::ParamByName(const QString& name) {
    Prepare();
    return q_.ParamByName(name);
}

QStringList StoredProc::InputNames() {
    Prepare();
    return inputs_;
}

QStringList StoredProc::OutputNames() {
    Prepare();
    return outputs_;
}

void StoredProc::ExecProc() {
    Prepare();
    q_.ExecSQL();
}

}  // namespace fb
