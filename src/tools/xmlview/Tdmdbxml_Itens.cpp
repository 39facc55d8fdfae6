// The readers of an item: rows of the group table, and the ICMS
// situations as rows of their own table.

#include "tools/xmlview/Tdmdbxml.h"

#include "xml/LeituraXml.h"

namespace quindaral {

namespace {

using N = const pugi::xml_node&;
using D = Tdmdbxml&;

// The row has no record accessor (nullptr) because its handlers choose the destination themselves,
// through DetAtual. PegaDetNfe must therefore have set DetAtual before this row is read. The
// INFADPROD handler is empty, so it stores nothing.
const GrupoXml kDet{"PegaDetNfe",
                    nullptr,
                    "PegaDetNfe",
                    {{"PROD", [](D d, N n) { d.PegaDetProdNfe(n); }},
                     {"IMPOSTO", [](D d, N n) { d.PegaDetImpostoNfe(n); }},
                     {"INFADPROD", [](D, N) {}},
                     // Some exports write the item number as an element of a
                     // det without attributes.
                     {"NITEM", [](D d, N n) {
                          // The test is for the absence of any attribute, not of one called nItem,
                          // because PegaDetNfe has already stored the first attribute whatever its
                          // name. A det without attributes holding <nItem>3</nItem> stores nItem =
                          // "3" here. With an attribute on the det, the same element is only
                          // noted, so the record does not get a second number from it.
                          if (!n.parent().first_attribute() && xml::EhElementoTexto(n))
                              d.DetAtual->AdicionaDado(QStringLiteral("nItem"), xml::TextoDoElemento(n));
                          else
                              d.GuardaTextoNode(QStringLiteral("PegaDetNfe"), n);
                      }}},
                    "",
                    TextoFilho::Despacha};
// The accessor is a function rather than a stored reference: the row is one constant for the whole
// run, while DetAtual changes with each det, so the record has to be looked up at reading time.
const GrupoXml kProd{"PegaDetProdNfe",
                     [](D d) -> TXmlBaseTxt2& { return d.DetAtual->Prod.Registro(); },
                     "PegaDetProdNfe:NoTextElement",
                     {{"DI", [](D d, N n) { d.PegaDetProdNfeDI(n); }}}};
const GrupoXml kDI{"PegaDetProdNfeDI", nullptr, "PegaDetProdNfeDI", {{"ADI", [](D, N) {}}}, "", TextoFilho::Ignora};
const GrupoXml kImposto{"PegaDetImpostoNfe",
                        nullptr,
                        "PegaDetImpostoNfe",
                        {{"ICMS", [](D d, N n) { d.PegaDetImpostoNfeIcms(n); }},
                         {"IPI", [](D d, N n) { d.PegaDetImpostoIpiNfe(n); }},
                         {"PIS", [](D d, N n) { d.PegaDetImpostoPisNfe(n); }},
                         {"COFINS", [](D d, N n) { d.PegaDetImpostoCofinsNfe(n); }},
                         {"II", [](D d, N n) { d.PegaDetImpostoIINfe(n); }}},
                        "",
                        TextoFilho::Despacha};
// All three IPI rows write into this one record of the current item.
TXmlBaseTxt2& Ipi(D d) { return d.DetAtual->Ipi; }
const GrupoXml kIpi{"PegaDetImpostoIpiNfe",
                    Ipi,
                    "PegaDetImpostoIpiNfe",
                    {{"IPITRIB", [](D d, N n) { d.PegaDetImpostoIpiTribNfe(n); }},
                     {"IPINT", [](D d, N n) { d.PegaDetImpostoIpiNtNfe(n); }}}};
// The prefix tells this group's children from those of IPINT, which land in the same record: a CST
// read here is kept as IPITrib_CST, one read through kIpiNt as IPINT_CST.
const GrupoXml kIpiTrib{"PegaDetImpostoIpiTribNfe", Ipi, "PegaDetImpostoIpiTribNfe", {}, "IPITrib_"};
const GrupoXml kIpiNt{"PegaDetImpostoIpiNtNfe", Ipi, "PegaDetImpostoIpiNtNfe", {}, "IPINT_"};

// Builds the ICMS row from SituacoesIcms(), so a situation added to that table is dispatched
// without a change here.
GrupoXml GrupoIcms() {
    GrupoXml g{"PegaDetImpostoNfeIcms", nullptr, "PegaDetImpostoNfeIcms", {}, "", TextoFilho::Despacha};
    for (size_t i = 0; i < SituacoesIcms().size(); ++i)
        g.subgrupos.push_back({SituacoesIcms()[i].tag, [i](D d, N n) { d.PegaDetImpostoSituacao(i, n); }});
    return g;
}

}  // namespace

// Starts a new item for each det. DetAtual has to be replaced before LeGrupo runs, since the
// handlers below it write through that pointer and would otherwise reach the previous item. A det
// without attributes stores nothing at this point and leaves the number to the NITEM handler.
void Tdmdbxml::PegaDetNfe(const pugi::xml_node& no) {
    DetAtual = nota_.Itens.NovoElemento();
    // The first attribute whatever its name: nItem in the published layout.
    if (const pugi::xml_attribute a = no.first_attribute())
        DetAtual->AdicionaDado(QString::fromUtf8(a.name()), QString::fromUtf8(a.value()));
    LeGrupo(kDet, no);
}

void Tdmdbxml::PegaDetProdNfe(const pugi::xml_node& no) { LeGrupo(kProd, no); }
void Tdmdbxml::PegaDetProdNfeDI(const pugi::xml_node& no) { LeGrupo(kDI, no); }
void Tdmdbxml::PegaDetImpostoNfe(const pugi::xml_node& no) { LeGrupo(kImposto, no); }
void Tdmdbxml::PegaDetImpostoNfeIcms(const pugi::xml_node& no) {
    // Computed once, at the first call, and reused for every later item.
    static const GrupoXml grupo = GrupoIcms();
    LeGrupo(grupo, no);
}
void Tdmdbxml::PegaDetImpostoIpiNfe(const pugi::xml_node& no) { LeGrupo(kIpi, no); }
void Tdmdbxml::PegaDetImpostoIpiTribNfe(const pugi::xml_node& no) { LeGrupo(kIpiTrib, no); }
void Tdmdbxml::PegaDetImpostoIpiNtNfe(const pugi::xml_node& no) { LeGrupo(kIpiNt, no); }

// Reads one ICMS situation into two records of the current item: the general one, shared by all
// situations, and the one belonging to this situation. linha selects both the description and the
// record, so SituacoesIcms() and DetAtual->Situacoes must keep the same order and length. For
// linha 0, a child <CST>00</CST> puts CST = "00" in both.
void Tdmdbxml::PegaDetImpostoSituacao(size_t linha, const pugi::xml_node& no) {
    const SituacaoIcms& s = SituacoesIcms().at(linha);
    TXmlBaseTxt2& geral = DetAtual->IcmsGeral;
    TXmlBaseTxt2& situacao = *DetAtual->Situacoes.at(linha);
    for (pugi::xml_node c = no.first_child(); c; c = c.next_sibling()) {
        if (xml::EhElementoTexto(c)) {
            const QString nome = QString::fromUtf8(c.name()), texto = xml::TextoDoElemento(c);
            geral.AdicionaDado(nome, texto);
            situacao.AdicionaDado(nome, texto);
            continue;
        }
        // Only children that are not text elements get here. The table row decides their trace: a
        // note under each of the two labels, a note under the situation's label alone, or one line
        // with the node's name in each record. There is no default, so a new FilhoSituacao value
        // without a case would drop the child silently.
        switch (s.filho) {
            case FilhoSituacao::DuasNotas:
                GuardaTextoNode(QLatin1String(s.rotuloGeral), c);
                GuardaTextoNode(QLatin1String(s.rotuloSituacao), c);
                break;
            case FilhoSituacao::UmaNota: GuardaTextoNode(QLatin1String(s.rotuloSituacao), c); break;
            case FilhoSituacao::UmaLinhaEmCada:
                geral.AdicionaNaoPrevisto(QLatin1String(s.rotuloGeral), xml::NomeDoNo(c));
                situacao.AdicionaNaoPrevisto(QLatin1String(s.rotuloSituacao), xml::NomeDoNo(c));
                break;
        }
    }
}

// The numbers in these members are positions in SituacoesIcms(), from 0 for ICMS00 to 16 for
// ICMSSN900, not tax codes: ICMS51 is row 5. Inserting or moving a row there means renumbering
// here. The dispatch built by GrupoIcms does not pass through these members and takes its index
// from the table itself.
void Tdmdbxml::PegaDetImpostoICMS00(const pugi::xml_node& no) { PegaDetImpostoSituacao(0, no); }
void Tdmdbxml::PegaDetImpostoICMS10(const pugi::xml_node& no) { PegaDetImpostoSituacao(1, no); }
void Tdmdbxml::PegaDetImpostoICMS20(const pugi::xml_node& no) { PegaDetImpostoSituacao(2, no); }
void Tdmdbxml::PegaDetImpostoICMS30(const pugi::xml_node& no) { PegaDetImpostoSituacao(3, no); }
void Tdmdbxml::PegaDetImpostoICMS40(const pugi::xml_node& no) { PegaDetImpostoSituacao(4, no); }
void Tdmdbxml::PegaDetImpostoICMS51(const pugi::xml_node& no) { PegaDetImpostoSituacao(5, no); }
void Tdmdbxml::PegaDetImpostoICMS60(const pugi::xml_node& no) { PegaDetImpostoSituacao(6, no); }
void Tdmdbxml::PegaDetImpostoICMS70(const pugi::xml_node& no) { PegaDetImpostoSituacao(7, no); }
void Tdmdbxml::PegaDetImpostoICMS90(const pugi::xml_node& no) { PegaDetImpostoSituacao(8, no); }
void Tdmdbxml::PegaDetImpostoICMSPART(const pugi::xml_node& no) { PegaDetImpostoSituacao(9, no); }
void Tdmdbxml::PegaDetImpostoICMSST(const pugi::xml_node& no) { PegaDetImpostoSituacao(10, no); }
void Tdmdbxml::PegaDetImpostoICMSSN101(const pugi::xml_node& no) { PegaDetImpostoSituacao(11, no); }
void Tdmdbxml::PegaDetImpostoICMSSN102(const pugi::xml_node& no) { PegaDetImpostoSituacao(12, no); }
void Tdmdbxml::PegaDetImpostoICMSSN201(const pugi::xml_node& no) { PegaDetImpostoSituacao(13, no); }
void Tdmdbxml::PegaDetImpostoICMSSN202(const pugi::xml_node& no) { PegaDetImpostoSituacao(14, no); }
void Tdmdbxml::PegaDetImpostoICMSSN500(const pugi::xml_node& no) { PegaDetImpostoSituacao(15, no); }
void Tdmdbxml::PegaDetImpostoICMSSN900(const pugi::xml_node& no) { PegaDetImpostoSituacao(16, no); }

}  // namespace quindaral
