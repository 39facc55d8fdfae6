/*
 * Holds the field layouts of the note's group records and the operations they share: adding the
 * fields, clearing, dumping and composing an address. Each Def function here keeps one row of data
 * in a function-local static, and TXmlRegistroDef refers to its row for as long as the record
 * lives. Construction adds the row's fields in order; later Limpa and ExibeDados consult the same
 * row to choose how to clear and whether to print titles. The address helpers read a filled record
 * back by field name, so they depend on the names in the party list.
 */
#include "tools/xmlview/TXmlRegistros.h"

#include "common/Rotinasgerais.h"
#include "tools/xmlview/Geralquindaral.h"

#include <exception>

namespace quindaral {

namespace {
// Emitter and recipient both take this list, and each row copies it when first built, so a field
// added here reaches both records. The address code looks up XLGR, NRO, XCPL, XBAIRRO, XMUN, UF
// and CEP by these names; renaming one means changing the lookup too.
const std::vector<CampoDef>& CamposParte() {
    static const std::vector<CampoDef> campos{
    {"CODIGONFE", CpoDecimal, 0}, {"CNPJ", CpoTexto, 20},  {"CPF", CpoTexto, 20},     {"XNOME", CpoTexto, 160},
    {"XFANT", CpoTexto, 160},     {"XLGR", CpoTexto, 200}, {"NRO", CpoTexto, 60},     {"XCPL", CpoTexto, 200},
    {"XBAIRRO", CpoTexto, 200},   {"CMUN", CpoTexto, 10}, {"XMUN", CpoTexto, 200},   {"UF", CpoTexto, 2},
    {"CEP", CpoTexto, 15},        {"CPAIS", CpoTexto, 60}, {"XPAIS", CpoTexto, 60},   {"FONE", CpoTexto, 60},
    {"IE", CpoTexto, 60},         {"IEST", CpoTexto, 60},  {"IM", CpoTexto, 60},      {"CNAE", CpoTexto, 10},
    {"CRT", CpoTexto, 1},         {"EMAIL", CpoTexto, 200}};
    return campos;
}
}  // namespace

const DefRegistro& DefIde() {
    // Static because records store a reference to the row, not a copy: an automatic object would
    // be gone by the time Limpa or ExibeDados read it. Text fields carry a size, while integer,
    // decimal and date fields carry 0.
    static const DefRegistro d{"TXmlTxtIde_x",
                          {{"CODIGONFE", CpoInteiro, 0}, {"CodImportacao", CpoInteiro, 0}, {"ID", CpoTexto, 100},
                           {"cUF", CpoTexto, 2},         {"cNF", CpoTexto, 20},            {"natOp", CpoTexto, 60},
                           {"indPag", CpoTexto, 1},      {"mod", CpoTexto, 20},            {"serie", CpoTexto, 20},
                           {"nNF", CpoTexto, 20},        {"dEmi", CpoData, 0},             {"dSaiEnt", CpoData, 0},
                           {"hSaiEnt", CpoTexto, 10},    {"tpNF", CpoTexto, 10},           {"cMunFG", CpoTexto, 10},
                           {"tpImp", CpoTexto, 10},      {"tpEmis", CpoTexto, 10},         {"cDV", CpoTexto, 10},
                           {"tpAmb", CpoTexto, 10},      {"finNFe", CpoTexto, 10},         {"procEmi", CpoTexto, 10},
                           {"verProc", CpoTexto, 10}},
                          "DADOS IDE",
                          "FIM DE DADOS IDE",
                          false};
    return d;
}
const DefRegistro& DefEmit() {
    static const DefRegistro d{"TXmlTxtEmit_x", CamposParte(), "DADOS EMITENTE", "FIM DE DADOS EMITENTE", false};
    return d;
}
const DefRegistro& DefDest() {
    static const DefRegistro d{"TXmlTxtDest_x", CamposParte(), "DADOS DESTINATÁRIO", "FIM DE DADOS DESTINATÁRIO", false};
    return d;
}
const DefRegistro& DefInfProt() {
    // Every field is text of size 100, dhRecbto and cStat included, so nothing in this record is
    // typed as a date or a number.
    static const DefRegistro d{"TXmlInfProt_x",
                              {{"Id", CpoTexto, 100},
                               {"tpAmb", CpoTexto, 100},
                               {"verAplic", CpoTexto, 100},
                               {"chNFe", CpoTexto, 100},
                               {"dhRecbto", CpoTexto, 100},
                               {"nProt", CpoTexto, 100},
                               {"digVal", CpoTexto, 100},
                               {"cStat", CpoTexto, 100},
                               {"xMotivo", CpoTexto, 100}},
                              "DADOS INF_PROT",
                              "FIM DE DADOS INF_PROT",
                              false};
    return d;
}
const DefRegistro& DefTotIcms() {
    // The final false makes Limpa empty these amounts, whereas the invoice and duplicate rows,
    // which also hold amounts, choose zeros.
    static const DefRegistro d{"TXmlTotIcms_x",
                              {{"CODIGONFE", CpoInteiro, 0},
                               {"VBC", CpoDecimal, 0},
                               {"VICMS", CpoDecimal, 0},
                               {"VBCST", CpoDecimal, 0},
                               {"VST", CpoDecimal, 0},
                               {"VPROD", CpoDecimal, 0},
                               {"VFRETE", CpoDecimal, 0},
                               {"VSEG", CpoDecimal, 0},
                               {"VDESC", CpoDecimal, 0},
                               {"VII", CpoDecimal, 0},
                               {"VIPI", CpoDecimal, 0},
                               {"VPIS", CpoDecimal, 0},
                               {"VCOFINS", CpoDecimal, 0},
                               {"VOUTRO", CpoDecimal, 0},
                               {"VNF", CpoDecimal, 0},
                               {"VTOTTRIB", CpoDecimal, 0}},
                              "DADOS TOTAL ICMS",
                              "FIM DE DADOS TOTAL ICMS",
                              false};
    return d;
}
const DefRegistro& DefTransp() {
    // One flat record serves carrier and vehicle. The VEIC_ prefix keeps their fields apart: UF
    // belongs to the carrier and VEIC_UF to the vehicle, and without it the two would compete for
    // one name.
    static const DefRegistro d{"TXmlTransp_x",
                             {{"CODIGONFE", CpoInteiro, 0},
                              {"MODFRETE", CpoTexto, 2},
                              {"CNPJ", CpoTexto, 25},
                              {"CPF", CpoTexto, 25},
                              {"XNOME", CpoTexto, 60},
                              {"IE", CpoTexto, 25},
                              {"XENDER", CpoTexto, 60},
                              {"XMUN", CpoTexto, 60},
                              {"UF", CpoTexto, 2},
                              {"VEIC_PLACA", CpoTexto, 15},
                              {"VEIC_UF", CpoTexto, 2},
                              {"VEIC_RNTC", CpoTexto, 20},
                              {"VAGAO", CpoTexto, 20},
                              {"BALSA", CpoTexto, 20}},
                             "DADOS TRANSP",
                             "FIM DE DADOS TRANSP",
                             false};
    return d;
}
const DefRegistro& DefTranspVol() {
    // The quantity and both weights are declared as text, so code that needs to add them up must
    // convert them first.
    static const DefRegistro d{"TXmlTranspVol2",
                                {{"CODIGONFE", CpoInteiro, 0},
                                 {"qVol", CpoTexto, 20},
                                 {"esp", CpoTexto, 100},
                                 {"marca", CpoTexto, 100},
                                 {"nVol", CpoTexto, 100},
                                 {"pesoL", CpoTexto, 20},
                                 {"pesoB", CpoTexto, 20}},
                                "DADOS TRANSP VOL",
                                "FIM DE DADOS TRANSP VOL",
                                false};
    return d;
}
const DefRegistro& DefCobFat() {
    // The final true sends Limpa through ClearVlrCpos. The flag is set for the whole record, not
    // field by field.
    static const DefRegistro d{"TXmlTxtCobFat2",
                             {{"CODIGONFE", CpoInteiro, 0},
                              {"nFat", CpoTexto, 60},
                              {"vOrig", CpoDecimal, 0},
                              {"vDesc", CpoDecimal, 0},
                              {"vLiq", CpoDecimal, 0}},
                             "DADOS COB_FAT",
                             "FIM DE DADOS COB_FAT",
                             true};
    return d;
}
const DefRegistro& DefCobDup() {
    static const DefRegistro d{"TXmlTxtCobDup2",
                             {{"CODIGONFE", CpoInteiro, 0}, {"nDup", CpoTexto, 60}, {"dVenc", CpoData, 0}, {"vDup", CpoDecimal, 0}},
                             "",
                             "",
                             true};
    return d;
}

// The constructor body calls this once def_ is bound, which the loop needs. At that moment the
// virtual call to Limpa resolves to the version of TXmlRegistroDef, even when a subclass such as
// TXmlTxtIde_x is being built.
void TXmlRegistroDef::DefineCampos() {
    // Clearing runs before the fields exist, so it changes nothing here.
    Limpa();
    for (const CampoDef& c : def_.campos) AdicionaCampo(QString::fromUtf8(c.nome), c.tipo, c.tamanho);
}

void TXmlRegistroDef::Limpa() {
    // The base version is called with its class name because a plain Limpa() would dispatch back
    // to this method and recurse without end.
    if (def_.limpaComZeros)
        ClearVlrCpos();
    else
        TXmlBaseTxt2::Limpa();
}

void TXmlRegistroDef::ExibeDados(QStringList& linhas) const {
    try {
        // The first character is read without a null test, so a row without titles must give an
        // empty string, never a null pointer. This one test also governs the end title; fim is not
        // examined on its own.
        const bool comTitulo = *def_.titulo != '\0';
        // Titles may hold accented letters, as in the recipient's row, hence the UTF-8 conversion.
        if (comTitulo) linhas.append(TituloCentralizado(QString::fromUtf8(def_.titulo), 60));
        ExibeCampos(linhas);
        if (comTitulo) linhas.append(TituloCentralizado(QString::fromUtf8(def_.fim), 60));
    } catch (const std::exception& e) {
        // Lines appended before the failure stay in linhas, so a caller that catches this may hold
        // a title without its end line. A failure "x" in the invoice record arrives as "ERRO
        // ROTINA TXmlTxtCobFat2::ExibeDados: x".
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA ") + QLatin1String(def_.classe) +
                                  QStringLiteral("::ExibeDados: ") + QString::fromUtf8(e.what()));
    }
}

namespace {
// Without blanks and control characters at either end.
QString Aparado(TXmlBaseTxt2& r, const char* nome) {
    const QString v = r.PegaVlrCpo(QLatin1String(nome));
    // The two indexes close in on the text: for two blanks, "12" and a line feed, i stops at 2 and
    // f at 4, and mid(2, 2) gives "12". A value of blanks alone brings i up to f and yields an
    // empty string. Blanks inside the value stay.
    qsizetype i = 0, f = v.size();
    while (i < f && v.at(i).unicode() <= 0x20) ++i;
    while (f > i && v.at(f - 1).unicode() <= 0x20) --f;
    return v.mid(i, f - i);
}

// Parts are joined in the order of the list, and the separator is added together with its part, so
// an empty one leaves no stray comma. XLGR "Rua A", NRO "10", a blank XCPL and XMUN "Centro" give
// "Rua A, 10, Centro".
QString Endereco(TXmlBaseTxt2& r, std::initializer_list<const char*> partes) {
    QString texto = Aparado(r, "XLGR");
    for (const char* p : partes) {
        const QString v = Aparado(r, p);
        if (!v.isEmpty()) texto += QStringLiteral(", ") + v;
    }
    return texto;
}
}  // namespace

QString TXmlTxtParte::TextoEnderecoCompleto() {
    QString texto = Endereco(*this, {"NRO", "XCPL", "XBAIRRO", "XMUN", "UF"});
    // The postcode is kept out of the list because it needs its own label, which is dropped with
    // it when the value is blank.
    const QString cep = Aparado(*this, "CEP");
    if (!cep.isEmpty()) texto += QStringLiteral(", CEP ") + cep;
    return texto;
}

// Reads the fields afresh on each call, so it reflects whatever the record holds at that time.
QString TXmlTxtDest_x::TextoEndereco() { return Endereco(*this, {"NRO", "XCPL"}); }

}  // namespace quindaral
