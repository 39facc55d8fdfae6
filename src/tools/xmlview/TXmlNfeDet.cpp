/*
 * Defines the field lists of an invoice item's records and the item object that holds them. The
 * product, IPI and general ICMS lists are separate definitions, while the lists of the specific
 * ICMS situations sit in one ordered table. That order is shared: the DefICMS functions pick rows
 * by number, and each item builds one record per row and later finds it by the row's index.
 * Clearing an item puts "0" in the product, general ICMS and IPI values, which the report's column
 * code treats as not filled.
 */
#include "tools/xmlview/TXmlNfeDet.h"

#include "common/Rotinasgerais.h"

#include <cstring>
#include <exception>

namespace quindaral {

// The list is built on the first call and lives until the program ends, so the reference may be
// kept. The report's item row asks for product fields by name (cProd, xProd, NCM, CFOP, uCom,
// qCom, vUnCom, vProd); renaming one here would not fail but leave its column empty. Quantities
// and prices are CpoDecimal, so their point becomes a comma, while codes such as NCM stay plain
// texts.
const DefRegistro& DefProd() {
    static const DefRegistro d{"TXmlProdNovo", {{"IDDET", CpoInteiro, 0}, {"cProd", CpoTexto, 60}, {"nItem", CpoInteiro, 60}, {"cEAN", CpoTexto, 60}, {"xProd", CpoTexto, 255}, {"NCM", CpoTexto, 60}, {"EXTIPI", CpoTexto, 60}, {"CFOP", CpoTexto, 60}, {"uCom", CpoTexto, 60}, {"qCom", CpoDecimal, 0}, {"vUnCom", CpoDecimal, 0}, {"vProd", CpoDecimal, 0}, {"cEANTrib", CpoTexto, 60}, {"uTrib", CpoTexto, 60}, {"qTrib", CpoDecimal, 0}, {"vUnTrib", CpoDecimal, 0}, {"vFrete", CpoDecimal, 0}, {"vSeg", CpoDecimal, 0}, {"vDesc", CpoDecimal, 0}, {"vOutro", CpoDecimal, 0}, {"indTot", CpoTexto, 60}, {"xPed", CpoTexto, 60}, {"nItemPed", CpoDecimal, 0}}, "", "", false};
    return d;
}
// Declares nothing; no reader fills it.
const DefRegistro& DefDetICMS() {
    // With no fields declared, PegaCampo on such a record raises "falta adicionar campos", whereas
    // PegaValor just answers an empty text.
    static const DefRegistro d{"TXmlNfeDetICMS", {}, "", "", false};
    return d;
}
// The prefixes IPINT_ and IPITrib_ keep the groups' fields apart from the plain ones. Names are
// compared ignoring case and the last match wins, so a second plain CST or vBC would hide the
// first. The report reads VIPI and pIPI first and turns to IPITrib_vIPI and IPITrib_pIPI when
// those are empty or begin with "0".
const DefRegistro& DefDetIPI() {
    static const DefRegistro d{"TXmlNfeDetIPI", {{"CODIGONFE", CpoInteiro, 0}, {"CODIGOITEM", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"clEnq", CpoTexto, 5}, {"CNPJProd", CpoTexto, 20}, {"cSelo", CpoTexto, 80}, {"qSelo", CpoTexto, 20}, {"cEnq", CpoTexto, 10}, {"CST", CpoTexto, 10}, {"vBC", CpoDecimal, 0}, {"pIPI", CpoDecimal, 0}, {"qUnid", CpoDecimal, 0}, {"vUnid", CpoDecimal, 0}, {"VIPI", CpoDecimal, 0}, {"IPINT_CST", CpoTexto, 0}, {"IPITrib_CST", CpoTexto, 10}, {"IPITrib_vBC", CpoDecimal, 0}, {"IPITrib_pIPI", CpoDecimal, 0}, {"IPITrib_vIPI", CpoDecimal, 0}}, "", "", false};
    return d;
}
// Holds the fields of all the situation lists below, plus CODIGOITEM, so one record can describe
// an item whatever its situation and the report need not know which one applies. A field added to
// a situation belongs here too: a value added under an undeclared name ends up among the
// unforeseen lines. CST and CSOSN are both declared, and the item row chooses between them.
const DefRegistro& DefICMS2() {
    static const DefRegistro d{"TXmlICMS2", {{"CODIGONFE", CpoInteiro, 0}, {"CODIGOITEM", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"CST", CpoTexto, 6}, {"MODBC", CpoTexto, 6}, {"ORIG", CpoTexto, 0}, {"PICMS", CpoDecimal, 0}, {"VBC", CpoDecimal, 0}, {"VICMS", CpoDecimal, 0}, {"MODBCST", CpoTexto, 6}, {"PICMSST", CpoDecimal, 0}, {"PMVAST", CpoDecimal, 0}, {"PREDBCST", CpoDecimal, 0}, {"VBCST", CpoDecimal, 0}, {"VICMSST", CpoDecimal, 0}, {"PREDBC", CpoDecimal, 0}, {"MOTDESICMS", CpoTexto, 6}, {"VBCSTRET", CpoDecimal, 0}, {"VICMSSTRET", CpoDecimal, 0}, {"PBCOP", CpoDecimal, 0}, {"UFST", CpoTexto, 6}, {"VBCSTDEST", CpoDecimal, 0}, {"VICMSSTDEST", CpoDecimal, 0}, {"CSOSN", CpoTexto, 6}, {"PCREDSN", CpoDecimal, 0}, {"VCREDICMSSN", CpoDecimal, 0}}, "", "", false};
    return d;
}

// The order of the rows is part of the contract. DefICMS00 to DefICMSSN900 address them by fixed
// number, and TXmlNfeDet pairs its records with them by index. A new situation goes at the end, or
// the numbers below must move with it.
const std::vector<SituacaoIcms>& SituacoesIcms() {
    // Each row has the group's tag, a routine name, the field list, a FilhoSituacao mode and two
    // closing texts. The UmaNota rows (ICMS20 and ICMS30) leave the first of those texts empty;
    // the other rows fill both. Field names are in mixed case in ICMS00 and in capitals elsewhere,
    // which makes no difference to the lookups. The tag is not always the CST: in the NF-e layout
    // ICMS40 also carries CST 41 and 50, so the exact code is in the record's CST field.
    static const std::vector<SituacaoIcms> situacoes{
        {"ICMS00", "PegaDetImpostoICMS00", {"TXmlNfeDetICMS00", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"orig", CpoTexto, 6}, {"CST", CpoTexto, 6}, {"modBC", CpoDecimal, 0}, {"vBC", CpoDecimal, 0}, {"pICMS", CpoDecimal, 0}, {"vICMS", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::DuasNotas, "PegaDetImpostoICMS00:XmlICMS2", "PegaDetImpostoICMS00:XmlNfeDetICMS00"},
        {"ICMS10", "PegaDetImpostoICMS10", {"TXmlNfeDetICMS10", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoTexto, 6}, {"CST", CpoTexto, 6}, {"MODBC", CpoTexto, 6}, {"VBC", CpoDecimal, 0}, {"PICMS", CpoDecimal, 0}, {"VICMS", CpoDecimal, 0}, {"MODBCST", CpoTexto, 6}, {"PMVAST", CpoDecimal, 0}, {"PREDBCST", CpoDecimal, 0}, {"VBCST", CpoDecimal, 0}, {"PICMSST", CpoDecimal, 0}, {"VICMSST", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::DuasNotas, "PegaDetImpostoICMS10:XmlICMS2", "PegaDetImpostoICMS10:XmlNfeDetICMS10"},
        {"ICMS20", "PegaDetImpostoICMS20", {"TXmlNfeDetICMS20", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoTexto, 5}, {"CST", CpoTexto, 5}, {"MODBC", CpoTexto, 5}, {"PREDBC", CpoDecimal, 0}, {"VBC", CpoDecimal, 0}, {"PICMS", CpoDecimal, 0}, {"VICMS", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::UmaNota, "", "PegaDetImpostoICMS20:XmlNfeDetICMS20"},
        {"ICMS30", "PegaDetImpostoICMS30", {"TXmlNfeDetICMS30", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoInteiro, 0}, {"CST", CpoTexto, 6}, {"PMVAST", CpoDecimal, 0}, {"MODBCST", CpoTexto, 6}, {"PREDBCST", CpoDecimal, 0}, {"VBCST", CpoDecimal, 0}, {"PICMSST", CpoDecimal, 0}, {"VICMSST", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::UmaNota, "", "PegaDetImpostoICMS30:XmlNfeDetICMS30"},
        {"ICMS40", "PegaDetImpostoICMS40", {"TXmlNfeDetICMS40", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoTexto, 5}, {"CST", CpoTexto, 5}, {"VICMS", CpoDecimal, 0}, {"MOTDESICMS", CpoTexto, 1}}, "", "", false}, FilhoSituacao::UmaLinhaEmCada, "PegaDetImpostoICMS40:XmlICMS2", "PegaDetImpostoICMS40:XmlNfeDetICMS40"},
        {"ICMS51", "PegaDetImpostoICMS51", {"TXmlNfeDetICMS51", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoTexto, 6}, {"CST", CpoTexto, 6}, {"MODBC", CpoTexto, 6}, {"PREDBC", CpoDecimal, 0}, {"VBC", CpoDecimal, 0}, {"PICMS", CpoDecimal, 0}, {"VICMS", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::UmaLinhaEmCada, "PegaDetImpostoICMS51", "PegaDetImpostoICMS51"},
        {"ICMS60", "PegaDetImpostoICMS60", {"TXmlNfeDetICMS60", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoTexto, 5}, {"CST", CpoTexto, 5}, {"VBCSTRET", CpoDecimal, 0}, {"VICMSSTRET", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::UmaLinhaEmCada, "PegaDetImpostoICMS60", "PegaDetImpostoICMS60"},
        {"ICMS70", "PegaDetImpostoICMS70", {"TXmlNfeDetICMS70", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoTexto, 5}, {"CST", CpoTexto, 5}, {"MODBC", CpoTexto, 5}, {"PREDBC", CpoDecimal, 0}, {"VBC", CpoDecimal, 0}, {"PICMS", CpoDecimal, 0}, {"VICMS", CpoDecimal, 0}, {"MODBCST", CpoTexto, 5}, {"PMVAST", CpoDecimal, 0}, {"PREDBCST", CpoDecimal, 0}, {"VBCST", CpoDecimal, 0}, {"PICMSST", CpoDecimal, 0}, {"VICMSST", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::UmaLinhaEmCada, "PegaDetImpostoICMS70", "PegaDetImpostoICMS70"},
        {"ICMS90", "PegaDetImpostoICMS90", {"TXmlNfeDetICMS90", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoTexto, 3}, {"CST", CpoTexto, 3}, {"MODBC", CpoTexto, 3}, {"VBC", CpoDecimal, 0}, {"PREDBC", CpoDecimal, 0}, {"PICMS", CpoDecimal, 0}, {"VICMS", CpoDecimal, 0}, {"MODBCST", CpoTexto, 3}, {"PMVAST", CpoDecimal, 0}, {"PREDBCST", CpoDecimal, 0}, {"VBCST", CpoDecimal, 0}, {"PICMSST", CpoDecimal, 0}, {"VICMSST", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::UmaLinhaEmCada, "PegaDetImpostoICMS90", "PegaDetImpostoICMS90"},
        {"ICMSPART", "PegaDetImpostoICMSPART", {"TXmlNfeDetICMSPART", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoTexto, 0}, {"CST", CpoTexto, 0}, {"MODBC", CpoTexto, 0}, {"VBC", CpoInteiro, 0}, {"PICMS", CpoDecimal, 0}, {"PREDBC", CpoDecimal, 0}, {"VICMS", CpoDecimal, 0}, {"MODBCST", CpoTexto, 0}, {"PMVAST", CpoDecimal, 0}, {"PREDBCST", CpoDecimal, 0}, {"VBCST", CpoDecimal, 0}, {"PICMSST", CpoDecimal, 0}, {"VICMSST", CpoDecimal, 0}, {"PBCOP", CpoDecimal, 0}, {"UFST", CpoTexto, 10}}, "", "", false}, FilhoSituacao::UmaLinhaEmCada, "PegaDetImpostoICMSPART", "PegaDetImpostoICMSPART"},
        {"ICMSST", "PegaDetImpostoICMSST", {"TXmlNfeDetICMSST", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoTexto, 0}, {"CST", CpoTexto, 0}, {"VBCSTRET", CpoDecimal, 0}, {"VICMSSTRET", CpoDecimal, 0}, {"VBCSTDEST", CpoDecimal, 0}, {"VICMSSTDEST", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::UmaLinhaEmCada, "PegaDetImpostoICMSST", "PegaDetImpostoICMSST"},
        {"ICMSSN101", "PegaDetImpostoICMSSN101", {"TXmlNfeDetICMSSN101", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoInteiro, 0}, {"CSOSN", CpoInteiro, 0}, {"PCREDSN", CpoDecimal, 0}, {"VCREDICMSSN", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::UmaLinhaEmCada, "PegaDetImpostoICMSSN101", "PegaDetImpostoICMSSN101"},
        {"ICMSSN102", "PegaDetImpostoICMSSN102", {"TXmlNfeDetICMSSN102", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoInteiro, 0}, {"CSOSN", CpoInteiro, 0}}, "", "", false}, FilhoSituacao::UmaLinhaEmCada, "PegaDetImpostoICMSSN102", "PegaDetImpostoICMSSN102"},
        {"ICMSSN201", "PegaDetImpostoICMSSN201", {"TXmlNfeDetICMSSN201", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoInteiro, 0}, {"CSOSN", CpoInteiro, 0}, {"MODBCST", CpoInteiro, 0}, {"PMVAST", CpoDecimal, 0}, {"PREDBCST", CpoDecimal, 0}, {"VBCST", CpoDecimal, 0}, {"PICMSST", CpoDecimal, 0}, {"VICMSST", CpoDecimal, 0}, {"PCREDSN", CpoDecimal, 0}, {"VCREDICMSSN", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::UmaLinhaEmCada, "PegaDetImpostoICMSSN201", "PegaDetImpostoICMSSN201"},
        {"ICMSSN202", "PegaDetImpostoICMSSN202", {"TXmlNfeDetICMSSN202", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoInteiro, 0}, {"CSOSN", CpoInteiro, 0}, {"MODBCST", CpoInteiro, 0}, {"PMVAST", CpoDecimal, 0}, {"PREDBCST", CpoDecimal, 0}, {"VBCST", CpoDecimal, 0}, {"PICMSST", CpoDecimal, 0}, {"VICMSST", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::UmaLinhaEmCada, "PegaDetImpostoICMSSN202", "PegaDetImpostoICMSSN202"},
        {"ICMSSN500", "PegaDetImpostoICMSSN500", {"TXmlNfeDetICMSSN500", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoInteiro, 0}, {"CSOSN", CpoInteiro, 0}, {"VBCSTRET", CpoDecimal, 0}, {"VICMSSTRET", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::UmaLinhaEmCada, "PegaDetImpostoICMSSN500", "PegaDetImpostoICMSSN500"},
        {"ICMSSN900", "PegaDetImpostoICMSSN900", {"TXmlNfeDetICMSSN900", {{"CODIGONFE", CpoInteiro, 0}, {"IDDET", CpoInteiro, 0}, {"ORIG", CpoInteiro, 0}, {"CSOSN", CpoInteiro, 0}, {"MODBC", CpoInteiro, 0}, {"VBC", CpoDecimal, 0}, {"PREDBC", CpoDecimal, 0}, {"PICMS", CpoDecimal, 0}, {"VICMS", CpoDecimal, 0}, {"MODBCST", CpoInteiro, 0}, {"PMVAST", CpoDecimal, 0}, {"PREDBCST", CpoDecimal, 0}, {"VBCST", CpoDecimal, 0}, {"PICMSST", CpoDecimal, 0}, {"VICMSST", CpoDecimal, 0}, {"PCREDSN", CpoDecimal, 0}, {"VCREDICMSSN", CpoDecimal, 0}}, "", "", false}, FilhoSituacao::UmaLinhaEmCada, "PegaDetImpostoICMSSN900", "PegaDetImpostoICMSSN900"},
    };
    return situacoes;
}

// The number is the row's position in the table, not part of the tag. The call to at() raises when
// the row does not exist, but a row that has merely moved would give another situation's fields
// without any error.
const DefRegistro& DefICMS00() { return SituacoesIcms().at(0).def; }
const DefRegistro& DefICMS10() { return SituacoesIcms().at(1).def; }
const DefRegistro& DefICMS20() { return SituacoesIcms().at(2).def; }
const DefRegistro& DefICMS30() { return SituacoesIcms().at(3).def; }
const DefRegistro& DefICMS40() { return SituacoesIcms().at(4).def; }
// From here the number no longer follows the tag's first digit: ICMS51 is row 5, but ICMS90 is row
// 8.
const DefRegistro& DefICMS51() { return SituacoesIcms().at(5).def; }
const DefRegistro& DefICMS60() { return SituacoesIcms().at(6).def; }
const DefRegistro& DefICMS70() { return SituacoesIcms().at(7).def; }
const DefRegistro& DefICMS90() { return SituacoesIcms().at(8).def; }
// Rows 9 and 10 are the two groups named by letters, between the numbered CST groups and the
// Simples Nacional ones.
const DefRegistro& DefICMSPART() { return SituacoesIcms().at(9).def; }
const DefRegistro& DefICMSST() { return SituacoesIcms().at(10).def; }
// The Simples Nacional groups begin at row 11; their lists have CSOSN in place of CST.
const DefRegistro& DefICMSSN101() { return SituacoesIcms().at(11).def; }
const DefRegistro& DefICMSSN102() { return SituacoesIcms().at(12).def; }
const DefRegistro& DefICMSSN201() { return SituacoesIcms().at(13).def; }
const DefRegistro& DefICMSSN202() { return SituacoesIcms().at(14).def; }
const DefRegistro& DefICMSSN500() { return SituacoesIcms().at(15).def; }
// Row 16 is the last of the 17.
const DefRegistro& DefICMSSN900() { return SituacoesIcms().at(16).def; }

// Puts the routine's name before the cause, so a failure while an item is being cleared can be
// traced to the product record. An exception not derived from std::exception passes through
// unchanged.
void TXmlProdNovo::ClearVlrCpos() {
    try {
        campos_.ClearVlrCpos();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TXmlProdNovo::ClearVlrCpos: \n") + QString::fromUtf8(e.what()));
    }
}

TXmlNfeDet::TXmlNfeDet() {
    // One record per table row, in table order; Situacao depends on both lists having the same
    // length and order. The definitions belong to the static table and so outlive every item.
    for (const SituacaoIcms& s : SituacoesIcms()) Situacoes.push_back(std::make_unique<TXmlRegistroDef>(s.def));
    // Gives the product, general ICMS and IPI values their starting "0"; a new item therefore
    // never shows them as empty.
    Limpa();
    Pronto = true;
}

// Lists the product record alone; the general ICMS and IPI records have their own listings in
// TXmlNfeDet_lista. The check comes first, so nothing is added to the lines when it raises.
void TXmlNfeDet::ExibeDados(QStringList& linhas) const {
    if (!Pronto) throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TXmlNfeDet::ExibeDados: Objeto não está ok"));
    Prod.ExibeCampos(linhas);
}

// Resets values to "0", unlike TXmlBaseTxt2::Limpa, which empties them.
void TXmlNfeDet::Limpa() {
    Pronto = true;
    ClearVlrCpos();
}

// Covers the three fixed records only; those in Situacoes keep what they hold. The declared fields
// stay in place, so the item can be filled again at once.
void TXmlNfeDet::ClearVlrCpos() {
    Pronto = true;
    Prod.ClearVlrCpos();
    IcmsGeral.ClearVlrCpos();
    // The "0" left here is what sends the report's IPI columns to the taxed group's fields, just
    // as a "0" in CSOSN sends the situation column to CST.
    Ipi.ClearVlrCpos();
}

// Finds the row by tag and returns the record at the same index: "ICMSSN101" is row 11, so
// Situacoes[11]. The comparison is exact, letter case included, unlike that of field names, and
// the tag must not be null. The record still belongs to the item, so the reference lasts only as
// long as the item does.
TXmlRegistroDef& TXmlNfeDet::Situacao(const char* tag) {
    const auto& s = SituacoesIcms();
    for (size_t i = 0; i < s.size(); ++i)
        if (std::strcmp(s[i].tag, tag) == 0) return *Situacoes[i];
    // An unknown tag raises instead of returning a substitute record, so callers need no null
    // check but must expect the error.
    throw Rotinasgerais::Erro(QStringLiteral("situação de ICMS desconhecida: ") + QLatin1String(tag));
}

}  // namespace quindaral
