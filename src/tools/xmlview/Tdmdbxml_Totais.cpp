// The readers of totals, transport and billing: rows of the group table.

#include "tools/xmlview/Tdmdbxml.h"

#include "xml/LeituraXml.h"

namespace quindaral {

namespace {

using N = const pugi::xml_node&;
using D = Tdmdbxml&;

// The group has no record of its own; each kind of total goes to a separate reader.
const GrupoXml kTotal{"PegaTotalNfe",
                      nullptr,
                      "PegaTotalNfe",
                      {{"ICMSTOT", [](D d, N n) { d.PegaTotalIcmsNfe(n); }},
                       {"ISSQNTOT", [](D d, N n) { d.PegaTotalIssqnNfe(n); }},
                       {"RETTRIB", [](D d, N n) { d.PegaTotalRetTribNfe(n); }}},
                      "",
                      TextoFilho::Despacha};
const GrupoXml kTotalIcms{"PegaTotalIcmsNfe", [](D d) -> TXmlBaseTxt2& { return d.Nota().TotIcms; }, "PegaTotalIcmsNfe", {}};
// The ISSQN totals are lines of the note only, "ISSQNtot_<tag> : <text>".
const GrupoXml kTotalIssqn{"PegaTotalIssqnNfe", nullptr, "PegaTotalIssqnNfe", {}, "ISSQNtot_", TextoFilho::Nota};

// modFrete, vagao and balsa: a text goes to the transport record, anything
// else is noted under its own label.
SubGrupoXml TextoDoTransporte(const char* tag, const char* rotulo) {
    // The lambda keeps only the pointer to rotulo and lives as long as the row that holds it, so
    // callers must pass string literals or other text that lasts equally long.
    return {tag, [rotulo](D d, N n) {
                // The name is stored as written in the file and without a prefix:
                // <modFrete>0</modFrete> becomes modFrete = "0".
                if (xml::EhElementoTexto(n))
                    d.Nota().Transp.AdicionaDado(QString::fromUtf8(n.name()), xml::TextoDoElemento(n));
                else
                    d.GuardaTextoNode(QLatin1String(rotulo), n);
            }};
}

// What is read below this row ends in two records: the volumes in TranspVol, everything else that
// is stored in Transp.
const GrupoXml kTransp{"PegaTranspNfe",
                       nullptr,
                       "PegaTranspNfe",
                       {TextoDoTransporte("MODFRETE", "PegaTranspNfe::MODFRETE"),
                        {"TRANSPORTA", [](D d, N n) { d.PegaTranspTransportaNfe(n); }},
                        {"RETTRANSP", [](D d, N n) { d.PegaTranspRetNfe(n); }},
                        {"VEICTRANSP", [](D d, N n) { d.PegaTranspVeicNfe(n); }},
                        {"REBOQUE", [](D d, N n) { d.PegaTranspReboqueNfe(n); }},
                        TextoDoTransporte("VAGAO", "PegaTranspNfe::vagao"),
                        TextoDoTransporte("BALSA", "PegaTranspNfe::balsa"),
                        {"VOL", [](D d, N n) { d.PegaTranspVolNfe(n); }}},
                       "",
                       TextoFilho::Despacha};
// Carrier, retention, vehicle and trailer share this record. The first two write without a prefix,
// so a group added here needs one if its tags can repeat theirs.
TXmlBaseTxt2& Transp(D d) { return d.Nota().Transp; }
const GrupoXml kTransporta{"PegaTranspTransportaNfe", Transp, "PegaTranspTransportaNfe", {}};
const GrupoXml kTranspRet{"PegaTranspRetNfe", Transp, "PegaTranspRetNfe", {}};
// With a carrier UF of "SP" and a vehicle UF of "PR", the record holds UF = "SP" and VEIC_UF =
// "PR".
const GrupoXml kTranspVeic{"PegaTranspVeicNfe", Transp, "PegaTranspVeicNfe", {}, "VEIC_"};
// A trailer's children are kept apart from the carrier's: its UF must not
// take the place of the carrier's state.
const GrupoXml kTranspReboque{"PegaTranspReboqueNfe", Transp, "PegaTranspReboqueNfe", {}, "REBOQUE_"};
// One record serves the whole note: unlike FAT and DUP below, no new element is made for each vol,
// so several vol groups write into the same place. The LACRES handler is empty and stores nothing.
const GrupoXml kTranspVol{"PegaTranspVolNfe",
                          [](D d) -> TXmlBaseTxt2& { return d.Nota().TranspVol; },
                          "PegaTranspVolNfe",
                          {{"LACRES", [](D, N) {}}}};

const GrupoXml kCobr{"PegaCobrNfe",
                     nullptr,
                     "PegaCobrNfe",
                     {{"FAT",
                       [](D d, N n) {
                           // The element is made before the reader is called, because kCobrFat
                           // dereferences FatAtual to find its record. PegaCobrFatNfe does not
                           // create one itself, so any other caller must set FatAtual first.
                           d.FatAtual = d.Nota().Faturas.NovoElemento();
                           d.PegaCobrFatNfe(n);
                       }},
                      {"DUP",
                       [](D d, N n) {
                           // Same order as for FAT. Three dup groups give three elements, and a
                           // dup without children still adds an empty one.
                           d.DupAtual = d.Nota().Duplicatas.NovoElemento();
                           d.PegaCobrDupNfe(n);
                       }}},
                     "",
                     TextoFilho::Despacha};
// The pointer is followed when the group is read, not when this constant is built, so one row
// serves each new element in turn.
const GrupoXml kCobrFat{"PegaCobrFatNfe", [](D d) -> TXmlBaseTxt2& { return *d.FatAtual; }, "PegaCobrFatNfe", {}};
const GrupoXml kCobrDup{"PegaCobrDupNfe", [](D d) -> TXmlBaseTxt2& { return *d.DupAtual; }, "PegaCobrDupNfe", {}};

}  // namespace

void Tdmdbxml::PegaTotalNfe(const pugi::xml_node& no) { LeGrupo(kTotal, no); }
void Tdmdbxml::PegaTotalIcmsNfe(const pugi::xml_node& no) { LeGrupo(kTotalIcms, no); }
void Tdmdbxml::PegaTotalIssqnNfe(const pugi::xml_node& no) { LeGrupo(kTotalIssqn, no); }
// retTrib leaves no trace.
void Tdmdbxml::PegaTotalRetTribNfe(const pugi::xml_node&) {}
// Nested groups come back through these members: this one reads kTransp, whose VOL handler calls
// PegaTranspVolNfe, which reads kTranspVol. A new group thus needs a row, a member and a handler
// in its parent's row.
void Tdmdbxml::PegaTranspNfe(const pugi::xml_node& no) { LeGrupo(kTransp, no); }
void Tdmdbxml::PegaTranspTransportaNfe(const pugi::xml_node& no) { LeGrupo(kTransporta, no); }
void Tdmdbxml::PegaTranspRetNfe(const pugi::xml_node& no) { LeGrupo(kTranspRet, no); }
void Tdmdbxml::PegaTranspVeicNfe(const pugi::xml_node& no) { LeGrupo(kTranspVeic, no); }
void Tdmdbxml::PegaTranspReboqueNfe(const pugi::xml_node& no) { LeGrupo(kTranspReboque, no); }
void Tdmdbxml::PegaTranspVolNfe(const pugi::xml_node& no) { LeGrupo(kTranspVol, no); }
void Tdmdbxml::PegaCobrNfe(const pugi::xml_node& no) { LeGrupo(kCobr, no); }
void Tdmdbxml::PegaCobrFatNfe(const pugi::xml_node& no) { LeGrupo(kCobrFat, no); }
void Tdmdbxml::PegaCobrDupNfe(const pugi::xml_node& no) { LeGrupo(kCobrDup, no); }

}  // namespace quindaral
