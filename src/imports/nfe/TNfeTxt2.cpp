/*
 * Builds the note aggregate and reaches its records by number through registros_. The order of
 * that list decides what Limpa and LimpaItem empty, so a record moved or inserted there also
 * shifts their ranges.
 */
#include "imports/nfe/TNfeTxt2.h"

#include <stdexcept>

TNfeTxt2 NfeTxt2;

TNfeTxt2::TNfeTxt2()
    : registros_{&Ide,        &Emit,       &Dest,       &CobFat,     &CobDup,     &Avulsa,     &Retirada,   &Entrega,
                 &TotIcms,    &Transp,     &TranspVol,  &TranspReb,  &TranspRet,  &InfAdFisco, &InfCpl,     &ObsCont,
                 &ObsFisco,   &Prod,       &DetDi,      &DetDiAdi,   &InfAdProd,  &ICMS,       &ICMS00,     &ICMS10,
                 &ICMS20,     &ICMS30,     &ICMS40,     &ICMS51,     &ICMS60,     &ICMS70,     &ICMS90,     &ICMSPART,
                 &ICMSST,     &ICMSSN101,  &ICMSSN102,  &ICMSSN201,  &ICMSSN202,  &ICMSSN500,  &ICMSSN900,  &IPI,
                 &Nota,       &NotaOutros, &TranspLac,  &NaoProcess, &ProcRef,    &NfRef,      &NotaCana,   &CanaForDia,
                 &CanaDeduc,  &ErrXml,     &ProdVeic,   &ProdComb,   &ProdMed,    &DetArma} {
    for (TXmlBaseTxt2* r : registros_) {
        // Records whose definition names the table by class already received it in DefineCampos,
        // during their own construction.
        const DefRegistroXml* d = r->Definicao();
        if (d && d->nomeia == DefRegistroXml::Nomeia::Agregado && d->tabela)
            r->AtribuiNomeTabela(QLatin1String(d->tabela));
    }
    Limpa();
}

void TNfeTxt2::Limpa() {
    // Numbers start at 1 and positions at 0: record 1 is Ide and 17 is ObsFisco.
    for (int n = 1; n <= 17; ++n) registros_[size_t(n - 1)]->Limpa();
    LimpaItem();
}

void TNfeTxt2::LimpaItem() {
    // From Prod, 18, to IPI, 40; records 41 to 54 are left untouched.
    for (int n = 18; n <= 40; ++n) registros_[size_t(n - 1)]->Limpa();
}

TXmlBaseTxt2& TNfeTxt2::Registro(int n) {
    if (n < 1 || n > NumeroRegistros) throw std::out_of_range("registro do agregado fora da faixa");
    return *registros_[size_t(n - 1)];
}
