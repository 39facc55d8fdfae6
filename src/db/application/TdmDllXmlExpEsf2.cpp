/*
 * Opens a database by name on a connection of its own, with the program's local password for this
 * machine and with credentials typed by the user for any other server. Closing commits pending
 * work before the queries and the connection go.
 */
#include "db/application/TdmDllXmlExpEsf2.h"

#include "common/Rotinasgerais.h"
#include "db/application/TIbTabFiscalApl.h"
#include "db/application/Tdmdbapl.h"
#include "ui/Dialogs.h"

TdmDllXmlExpEsf2* dmDllXmlExpEsf2 = nullptr;
TdmdbDllXml2* dmdbDllXml2 = nullptr;

namespace {
const QString kTitulo = QStringLiteral("banco de dados da escrita fiscal");
}

TdmDllXmlExpEsf2::TdmDllXmlExpEsf2() : tr(db), proc(db, &tr), ibsql(db, &tr), qr(db, &tr) {
    // The password is read at each opening, not here, so dmdbapl may be set after this object is
    // created; without it the password is empty.
    SenhaLocal = [] { return dmdbapl ? dmdbapl->Senha() : QString(); };
}

TdmDllXmlExpEsf2::~TdmDllXmlExpEsf2() {
    if (dmDllXmlExpEsf2 == this) dmDllXmlExpEsf2 = nullptr;
}

bool TdmDllXmlExpEsf2::NomeLocal(const QString& nome) {
    // For "srv/3050:C:\dados\x.fdb" the text before the first colon is "srv/3050", and the part
    // before the slash gives the host "srv".
    if (!fb::Database::IsRemoteName(nome)) return true;
    // "host:path" or "host/port:path"
    const QString host = nome.left(nome.indexOf(QLatin1Char(':'))).section(QLatin1Char('/'), 0, 0).trimmed();
    return TIbTabFiscalApl::IndicaLocalHost(host);
}

void TdmDllXmlExpEsf2::AbreBancoDeDados(const QString& nome) {
    // Parameters are replaced only on a closed connection, and a cancelled prompt therefore leaves
    // the previous database closed.
    FechaBancoDeDados();
    db.Close();
    fb::ConnectParams p = db.params();
    p.databaseName = nome;
    p.user = QStringLiteral("SYSDBA");
    if (NomeLocal(nome)) {
        p.password = SenhaLocal ? SenhaLocal() : QString();
    } else {
        // The local administrator password is not sent to another machine:
        // that server's own credentials are asked for.
        const QString servidor = nome.left(nome.indexOf(QLatin1Char(':')));
        QString usuario = QStringLiteral("SYSDBA");
        QString senha;
        if (!ui::dialogs().InputText(kTitulo, QStringLiteral("Usuário do servidor ") + servidor + QLatin1Char(':'),
                                     usuario) ||
            !ui::dialogs().InputPassword(kTitulo, QStringLiteral("Senha do usuário ") + usuario +
                                                      QStringLiteral(" no servidor ") + servidor + QLatin1Char(':'),
                                         senha))
            throw Rotinasgerais::Erro(QStringLiteral("abertura do banco de dados ") + nome + QStringLiteral(" cancelada"));
        p.user = usuario.trimmed();
        p.password = senha;
    }
    db.setParams(p);
    db.Open();
    tr.StartTransaction();
}

void TdmDllXmlExpEsf2::FechaBancoDeDados() {
    if (!db.Connected()) return;
    // Must precede db.Close, while the transaction can still be committed.
    CommitRetaining();
    ibsql.Close();
    qr.Close();
    db.Close();
}

void TdmDllXmlExpEsf2::CommitRetaining() {
    if (tr.InTransaction()) tr.CommitRetaining();
}

void TdmDllXmlExpEsf2::EnviaComando(const QString& sql) {
    // The one command query is reused, so the previous statement is closed and its text cleared
    // first.
    ibsql.Close();
    ibsql.SQL().clear();
    ibsql.SQL() << sql;
    ibsql.ExecSQL();
    CommitRetaining();
}

TdmdbDllXml2::TdmdbDllXml2() : tr(db), proc(db, &tr), ibsql(db, &tr), qr(db, &tr) {}
