/*
 * Supplies the shared maintenance window with the NCM tool's connection, transaction and queries,
 * all taken from the data module dmdb. The overrides only answer for the base class, so dmdb must
 * exist before they are used; BancoDisponivel is the one that tolerates its absence. The
 * constructor adapts captions and hides what this tool does not offer.
 */
#include "tools/ncm/Ajustadbemp.h"

#include "common/Rotinasgerais.h"
#include "fb/Catalog.h"
#include "fb/Query.h"
#include "queries/builder/TFrMontaSql.h"
#include "tools/ncm/Dmoddb.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QLabel>
#include <QPushButton>

namespace zelmonte {

TFrAjustaDbEmp* FrAjustaDbEmp = nullptr;

TFrAjustaDbEmp::TFrAjustaDbEmp(QWidget* parent) : TFrAjustaDb(false, parent) {
    setObjectName(QStringLiteral("FrAjustaDbEmp"));
    setWindowTitle(QStringLiteral("Gerencia Banco de Dados da Empresa"));
    LabelTitulo->setText(QStringLiteral("Gerencia Banco de Dados da Empresa"));
    LabelTitulo->setAlignment(Qt::AlignCenter);
    BitBtnAjustar->setText(QStringLiteral("Ajusta&r"));
    BitBtnCancelar->setText(QStringLiteral("&Cancelar"));
    PageControl2->setActivePage(TabTabelas);
    // This tool's window offers neither the query builder nor the drop of
    // a table together with its generator and procedure.
    ButtonMontaSql->hide();
    BitBtn15->hide();
}

TFrAjustaDbEmp::~TFrAjustaDbEmp() {
    // Cleared only while it still points here, so destroying a second window leaves the pointer to
    // the first intact.
    if (FrAjustaDbEmp == this) FrAjustaDbEmp = nullptr;
}

void TFrAjustaDbEmp::ButtonMontaSqlClick() {
    ExecutaMontaSql(dmdb->PastaBancoDeDados(), dmdb->NomeArquivoBancoDeDados(), dmdb->Servidor(), dmdb->Usuario(),
                    dmdb->Senha(), Rotinasgerais::TextoVersao());
}

fb::Database& TFrAjustaDbEmp::Db() { return dmdb->db; }
fb::Transaction& TFrAjustaDbEmp::Tr() { return dmdb->tr; }

bool TFrAjustaDbEmp::BancoDisponivel() {
    if (dmdb && dmdb->db.Connected()) return true;
    ui::dialogs().Message(QStringLiteral("banco de dados NCM.GDB não está aberto"));
    return false;
}

void TFrAjustaDbEmp::ListaTabelasDb(QStringList& lista) { lista = fb::catalog::TableNames(dmdb->db); }

void TFrAjustaDbEmp::ConfirmaTransacao() { dmdb->CommitRetaining(); }

// Throws Erro for a name missing from the catalogue, before the query is touched. The check
// matters because a table name cannot be a query parameter and has to be joined into the SQL text.
qint64 TFrAjustaDbEmp::MaxCodigo(const QString& tabela) {
    // The name comes from the catalogue's list, never as typed.
    if (!fb::catalog::TableExists(dmdb->db, tabela))
        throw Rotinasgerais::Erro(QStringLiteral("tabela ") + tabela + QStringLiteral(" não existe"));
    fb::Query& q = qr();
    q.Close();
    q.setSql(QStringLiteral("SELECT MAX(CODIGO) FROM ") + tabela);
    q.Open();
    const qint64 n = q.Eof() ? 0 : q.Fields(0).AsInt64();
    q.Close();
    return n;
}

}  // namespace zelmonte
