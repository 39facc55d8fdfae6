#include "common/TVarDb.h"

#include "common/Rotinasgerais.h"
#include "common/Geralbrevanton_4.h"

#include <QCoreApplication>

namespace {
QString& senhaAdministrador() {
    static QString s;
    return s;
}
bool cincoPreenchidos(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e) {
    return !a.isEmpty() && !b.isEmpty() && !c.isEmpty() && !d.isEmpty() && !e.isEmpty();
}
}  // namespace

TVarDbEmp VarDbEmp;
TVarDbImpEcf VarDbImpEcf;
TVarDbImpEfd VarDbImpEfd;
TVarDbMontaSql VarDbMontaSql;

QString SenhaAdministradorDb() { return senhaAdministrador(); }
void DefineSenhaAdministradorDb(const QString& senha) { senhaAdministrador() = senha; }

void TVarDbEmp::Limpa() {
    ok = false;
    // Before the application object exists (the global record, built when the
    // program loads) there is no program folder to name yet; the main window
    // clears the record again once it has set the folder rules.
    diretorio = QCoreApplication::instance() ? PastaDados2(false) : QString();
    arquivo.clear();
    servidor = QStringLiteral("LOCALHOST");
    usuario = QStringLiteral("SYSDBA");
    senha = SenhaAdministradorDb();
}

QString TVarDbEmp::PathCompleto() const { return MontaCaminho(diretorio, arquivo); }

void TVarDbImpEcf::Limpa() {
    ok = false;
    for (QString* s : {&diretorio, &arquivo, &servidor, &usuario, &senha, &cnpj, &ano, &titulo}) s->clear();
}

bool TVarDbImpEcf::Pronta() {
    // The stores' rule: an empty server is the local engine and an empty
    // password is accepted (the embedded engine ignores it; a server judges
    // the one the store takes from the settings when the open is tried).
    ok = !diretorio.isEmpty() && !arquivo.isEmpty() && !usuario.isEmpty();
    return ok;
}

QString TVarDbImpEcf::PathCompleto() const { return MontaCaminho(diretorio, arquivo); }

void TVarDbImpEfd::Limpa() {
    ok = false;
    for (QString* s : {&diretorio, &arquivo, &servidor, &usuario, &senha}) s->clear();
}

bool TVarDbImpEfd::Pronta() {
    ok = !diretorio.isEmpty() && !arquivo.isEmpty() && !usuario.isEmpty();
    return ok;
}

void TVarDbMontaSql::Limpa() {
    ok = false;
    for (QString* s : {&diretorio, &arquivo, &servidor, &usuario, &senha, &titulo}) s->clear();
}

bool TVarDbMontaSql::Pronta() {
    // The server may be empty (this machine) and so may the password (the
    // embedded engine does not ask for one; a server refuses a wrong one).
    ok = !diretorio.isEmpty() && !arquivo.isEmpty() && !usuario.isEmpty();
    return ok;
}

QString TVarDbMontaSql::PathCompleto() const { return MontaCaminho(diretorio, arquivo); }

QString TVarDbMontaSql::Titulo() {
    if (titulo.isEmpty()) titulo = Rotinasgerais::TextoVersao();
    return titulo;
}
