/*
 * Takes a picked field, table or query into the register row it belongs to, and moves the
 * associations to a given code. Both pickers ask first, return on an empty answer, and put the row
 * in edit or insert before setting the column. The row is not posted here.
 */
#include "tools/structure/projects/AcoesProjeto.h"

#include "ui/Dialogs.h"

namespace pranchelo {

void AcoesProjeto::EscolheCampoAssociacao(bool chaveEstrangeira) {
    const int banco = c_.tbbdados.IsEmpty() ? 0 : c_.tbbdados.FieldByName(QStringLiteral("Codigo")).AsInteger();
    const int campo = campos_.Execute(banco);
    if (campo == 0) return;
    desktop::Table& a = c_.tbassoc;
    // A row already in edit or insert is kept as it is, so values typed but not yet posted
    // survive.
    if (!a.Editing()) {
        if (a.IsEmpty())
            a.Insert();
        else
            a.Edit();
    }
    a.FieldByName(chaveEstrangeira ? QStringLiteral("CodigoCampo1") : QStringLiteral("CodigoCampo2")).setAsInteger(campo);
}

void AcoesProjeto::EscolheOrigemRelatorio() {
    desktop::Table& r = c_.tbrel;
    const int origem = r.IsEmpty() ? 0 : r.FieldByName(QStringLiteral("OrigemDados")).AsInteger();
    QString nome;
    // An origin other than 0 or 1 opens no picker: the name stays empty and the row is untouched.
    if (origem == 0)
        nome = origens_.Execute(c_.tbcons, QStringLiteral("NomeConsulta"));
    else if (origem == 1)
        nome = origens_.Execute(c_.tbtabs, QStringLiteral("NomeTabela"));
    if (nome.isEmpty()) return;
    if (!r.Editing()) {
        if (r.IsEmpty())
            r.Insert();
        else
            r.Edit();
    }
    r.FieldByName(QStringLiteral("NomeOrigem")).setAsString(nome);
}

bool AcoesProjeto::MostraAssociacao(int codigo) {
    if (c_.tbassoc.Locate(QStringLiteral("Codigo"), codigo)) return true;
    ui::ShowMessage(QString::fromUtf8("Associação código ") + QString::number(codigo));
    return false;
}

}  // namespace pranchelo
