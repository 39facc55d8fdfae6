/*
 * Keeps the values of a chosen taxpayer and period, and the identification and address of a party
 * to a note as texts. TInfEmitDest2 is filled from a dataset's row, cleared and swapped through
 * three separate lists of its fields, so a field added to it has to go into each of them.
 */
#include "imports/nfe/RegistrosArmazemXml.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "ui/Dialogs.h"

#include <utility>

TSelContribPer2 SelContribPerXml;
TInfXmlDllServico InfXmlDllServico;

// ============================================================ TSelContribPer2

void TSelContribPer2::Limpa() {
    Escolhido = false;
    CnpjCpf.clear();
    DataInicial.clear();
    DataFinal.clear();
    Numero = 0;
}

void TSelContribPer2::Mostra() const {
    ui::ShowMessage(CnpjCpf + QLatin1Char('\n') + DataInicial + QLatin1Char('\n') + DataFinal);
}

// The first date is put together from the texts as given, "02" and "2024" giving 01/02/2024; the
// last is worked out from their numbers, where a text that is not a number counts as 0.
void TSelContribPer2::DefinePeriodo(const QString& mes, const QString& ano) {
    DataInicial = QStringLiteral("01/") + mes + QLatin1Char('/') + ano;
    DataFinal = Rotinasgerais::TextoUltimoDiaMes(mes.trimmed().toInt(), ano.trimmed().toInt());
}

// ========================================================== TInfXmlDllServico

QString TInfXmlDllServico::TextoTitulo() const { return Rotinasgerais::TextoVersao(); }

// ============================================================== TInfEmitDest2

void TInfEmitDest2::Limpa() {
    Ok = false;
    for (QString* t : {&CodigoNfe, &Cnpj, &Cpf, &XNome, &XFant, &XLgr, &Nro, &XCpl, &XBairro, &CMun, &XMun, &Uf, &Cep,
                       &CPais, &XPais, &Fone, &Ie, &Iest, &Im, &Cnae, &Crt, &Email, &IdEstrangeiro})
        t->clear();
}

// Reads the row the dataset stands on and does not move it. Every field in the lists is
// overwritten, so nothing of an earlier row remains, and the result is true whenever it returns.
bool TInfEmitDest2::PreencheDoDataSet(const fb::Query& dataset) {
    Ok = true;
    const std::pair<const char*, QString*> campos[] = {
        {"CODIGONFE", &CodigoNfe}, {"CNPJ", &Cnpj},   {"CPF", &Cpf},     {"XNOME", &XNome}, {"XFANT", &XFant},
        {"XLGR", &XLgr},           {"NRO", &Nro},     {"XCPL", &XCpl},   {"XBAIRRO", &XBairro}, {"CMUN", &CMun},
        {"XMUN", &XMun},           {"UF", &Uf},       {"CEP", &Cep},     {"CPAIS", &CPais}, {"XPAIS", &XPais},
        {"FONE", &Fone},           {"IE", &Ie},       {"IEST", &Iest},   {"IM", &Im},       {"CNAE", &Cnae},
        {"CRT", &Crt},             {"EMAIL", &Email},
    };
    for (const auto& [coluna, campo] : campos) *campo = dataset.FieldByName(QLatin1String(coluna)).AsString();
    // This column is looked up by position first because a dataset may come without it; the field
    // is then left empty.
    const int estrangeiro = dataset.FieldIndex(QStringLiteral("IDESTRANGEIRO"));
    IdEstrangeiro = estrangeiro < 0 ? QString() : dataset.Fields(estrangeiro).AsString();
    return Ok;
}

// The CNPJ wins when both are filled; with neither, the result is empty.
QString TInfEmitDest2::CnpjOuCpf() const { return Cnpj.isEmpty() ? Cpf : Cnpj; }

// Never empty: an Ie without digits gives "0".
QString TInfEmitDest2::InscEstadualSoDigitos() const {
    const QString d = Rotinasgerais::SoDigitos(Ie);
    return d.isEmpty() ? QStringLiteral("0") : d;
}

// Exchanges the contents in place without copying a text. The pairs hold addresses, so copying
// them in the loop still swaps the fields themselves.
void TInfEmitDest2::swap(TInfEmitDest2& o) noexcept {
    std::swap(Ok, o.Ok);
    for (auto [a, b] : {std::pair{&CodigoNfe, &o.CodigoNfe}, {&Cnpj, &o.Cnpj}, {&Cpf, &o.Cpf}, {&XNome, &o.XNome},
                        {&XFant, &o.XFant}, {&XLgr, &o.XLgr}, {&Nro, &o.Nro}, {&XCpl, &o.XCpl}, {&XBairro, &o.XBairro},
                        {&CMun, &o.CMun}, {&XMun, &o.XMun}, {&Uf, &o.Uf}, {&Cep, &o.Cep}, {&CPais, &o.CPais},
                        {&XPais, &o.XPais}, {&Fone, &o.Fone}, {&Ie, &o.Ie}, {&Iest, &o.Iest}, {&Im, &o.Im},
                        {&Cnae, &o.Cnae}, {&Crt, &o.Crt}, {&Email, &o.Email}, {&IdEstrangeiro, &o.IdEstrangeiro}})
        a->swap(*b);
}
