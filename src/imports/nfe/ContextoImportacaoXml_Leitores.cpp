// The group readers of an NF-e: each takes its group element and turns its
// children into values of one group record of the note aggregate, handing
// sub-groups to their readers and writers and recording what it does not
// expect. Readers of one shape are rows of one table (GrupoXml) read by one
// routine (LeGrupo); the seventeen ICMS variants are rows of another
// (VarianteIcmsXml). The rule every reader keeps: children in document
// order, tests in a fixed order, the first match decides, node names
// compared upper-cased and whole, prefix included; a reader fills only its
// own record and the writers run right after the group they write.

#include "imports/nfe/ContextoImportacaoXml.h"

#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"

#include <pugixml.hpp>

#include <vector>

namespace {

using Leitor = void (ContextoImportacaoXml::*)(const pugi::xml_node&);
using Escritor = void (ContextoImportacaoXml::*)();
using Registro = TXmlBaseTxt2& (*)(TNfeTxt2&);

// The lambda captures nothing, so it converts to the plain function pointer Registro. The tables
// therefore name a record without holding the address of one; the record is found in the aggregate
// handed over at read time.
#define REG(membro) [](TNfeTxt2& n) -> TXmlBaseTxt2& { return n.membro; }

// Walks the rows in table order and gives the first whose tag is the name, or nullptr. It serves
// each kind of row that has a member called tag. The pointer leads into the list itself, so the
// list must outlive it, as the constant tables here do.
template <typename T>
const T* Acha(const std::vector<T>& lista, const char* nome) {
    for (const T& t : lista)
        if (MesmoNomeXml(nome, t.tag)) return &t;
    return nullptr;
}

QString S(const char* t) { return QString::fromUtf8(t); }

}  // namespace

// The pointer returned belongs to the document, not to the caller, and lives no longer than the
// document. <a>12</a> gives "12", while <a/> and <a>1<b/></a> both give nullptr.
const char* TextoDoElementoXml(const pugi::xml_node& no) {
    // As EhElementoTexto, keeping the one child it finds; a group is told
    // by its first child alone (the first child of no node is of no type).
    const pugi::xml_node filho = no.first_child();
    const pugi::xml_node_type tipo = filho.type();
    if (tipo != pugi::node_pcdata && tipo != pugi::node_cdata) return nullptr;
    // A text with anything after it is mixed content, not a text element. The type test is needed
    // because a document node can have children too.
    if (filho.next_sibling() || no.type() != pugi::node_element) return nullptr;
    return filho.value();
}

// The variant LeGrupo and LeVarianteIcms call for each child, with one test fewer than
// TextoDoElementoXml. It is right only for a node reached as a child. An empty element gives
// nullptr, so both callers treat it like a child that is no text.
const char* TextoDoFilhoXml(const pugi::xml_node& filho) {
    // Only elements (and documents, which are nobody's children) have
    // children: a child with a child is an element.
    const pugi::xml_node neto = filho.first_child();
    const pugi::xml_node_type tipo = neto.type();
    if (tipo != pugi::node_pcdata && tipo != pugi::node_cdata) return nullptr;
    if (neto.next_sibling()) return nullptr;
    return neto.value();
}

// what() joins the parts into one line: "PegaDetNfe: TABELA --> mensagem", or "PegaDetNfe:
// mensagem" when no table is known. The parts are also kept apart, because the result of the
// import reports reader, table and message separately.
ErroLeituraXml::ErroLeituraXml(const QString& leitor, const QString& tabela, const QString& mensagem)
    : std::runtime_error((leitor + QStringLiteral(": ") + (tabela.isEmpty() ? QString() : tabela + QStringLiteral(" --> ")) +
                          mensagem)
                             .toStdString()),
      Leitor(leitor),
      Tabela(tabela),
      Mensagem(mensagem) {}

// The readers are nested, and each level that catches passes the exception through here. The
// innermost level to do so gives the error its reader: a failure caught in PegaInfAdFiscoNfe keeps
// that name on its way out through PegaInfAdicNfe and PegaInfNfe.
ErroLeituraXml ErroLeituraXml::De(const QString& leitor, const std::exception& e) {
    // This test has to come first. Were an error that already names its reader wrapped again, the
    // outer reader would replace the inner one and the table would be lost.
    if (const auto* l = dynamic_cast<const ErroLeituraXml*>(&e)) return *l;
    // A failed write knows its table, which is carried over; the failures handled below leave the
    // table empty.
    if (const auto* g = dynamic_cast<const ErroGravacaoXml*>(&e)) return ErroLeituraXml(leitor, g->Tabela, g->Mensagem);
    return ErroLeituraXml(leitor, QString(), MensagemDaFalhaXml(e));
}

// ==================================================================== tables

// What a text element that no test by name took becomes.
enum class TextoXml {
    // Needs a group with a record: LeGrupo uses the record here without testing it.
    Guarda,      // stored on the reader's record under its name (and prefix)
    Descarta,    // read and not stored
    // Needs a record as well, since the note is kept on it.
    Anota,       // noted in the record's unmatched lines, no row
    Inesperado,  // an unexpected node like any other
};

// A child known by name that holds a text.
struct CampoXml {
    const char* tag;
    // The column (nullptr: the tag) and how many leading characters are kept
    // (0: all).
    const char* coluna;
    // kIde keeps 10 characters of dhEmi: of a date and time written YYYY-MM-DDThh:mm:ss, the part
    // before the T goes to the column dEmi.
    int largura;
    // When the child is no text element: nullptr records it under the
    // reader's label, "" stores an empty value, any other text is the label.
    const char* seNaoTexto;
    // The record (nullptr: the reader's).
    Registro registro;
};

// A sub-group: its reader (nullptr: passed over), the writer that runs after
// it, and a step that runs before it.
struct SubGrupoXml {
    const char* tag;
    // When the writer and the step before are nullptr too, the sub-group is skipped without a row
    // or a note, as NFref, med or lacres are. Taking such a tag out of its table would turn it
    // into an unexpected node.
    Leitor leitor;
    // Runs once for each occurrence, right after its reader: three dup elements in one cobr mean
    // three calls of GravaCobrDupNfe, each before the next dup is read.
    Escritor grava;
    Escritor antes;
};

// The tables below fill this by position, so a field added or moved here changes the meaning of
// their rows. LeGrupo looks a child up in the sub-groups first, then in the fields, and only then
// applies the rule for other texts.
struct ContextoImportacaoXml::GrupoXml {
    const char* tag;
    // The reader's name as errors report it; PegaInfAdicNfe and the obsCont and obsFisco readers
    // take it from here.
    const char* leitor;
    // nullptr is allowed only where nothing in the group reaches a record: imposto and total,
    // whose texts are unexpected, and ISSQNtot, whose texts are dropped. Such a group can have no
    // field that relies on the group's record.
    Registro registro;
    // Keeps apart equal names that land on one record. IPITrib and IPINT both fill IPI, so the CST
    // of IPINT becomes IPINT_CST and does not meet the CST of IPITrib. It is applied to texts no
    // table row took, not to the known fields.
    const char* prefixo;
    const char* rotulo;
    TextoXml texto;
    // The text test before the tests by name.
    bool textoPrimeiro;
    std::vector<SubGrupoXml> subgrupos;
    std::vector<CampoXml> campos;
};

// One row for each ICMS variant. A variant's values go both to its own record and to the merged
// ICMS record, hence the two labels.
struct ContextoImportacaoXml::VarianteIcmsXml {
    const char* tag;
    Registro registro;
    Escritor grava;
    // Labels of a child that is no text element: for the merged ICMS record
    // and for the variant's own.
    const char* rotuloIcms;
    const char* rotuloVariante;
    // Recorded as X370_NAO_PREVISTOS rows, or only noted in both records.
    bool registra;
};

using C = ContextoImportacaoXml;
using G = ContextoImportacaoXml::GrupoXml;
using T = TextoXml;

namespace {

// Identification and parties.
const G kIde{"ide", "PegaIdeNfe", REG(Ide), "", "PegaIdeNfe", T::Guarda, false,
             {{"NFref", nullptr, nullptr, nullptr}},
             {{"dhEmi", "dEmi", 10, nullptr, nullptr}}};
// The address reader fills the same Emit record and has no writer of its own. Emitter and address
// are written together when PegaInfNfe runs GravaEmitNfe after the whole group; dest follows the
// same pattern.
const G kEmit{"emit", "PegaEmitNfe", REG(Emit), "", "PegaEmitNfe", T::Guarda, false,
              {{"enderEmit", &C::PegaEndEmit, nullptr, nullptr}}, {}};
const G kEndEmit{"enderEmit", "PegaEndEmit", REG(Emit), "", "PegaEndEmit", T::Guarda, false, {}, {}};
const G kAvulsa{"avulsa", "PegaAvulsaNfe", REG(Avulsa), "", "PegaAvulsaNfe", T::Guarda, false, {}, {}};
const G kDest{"dest", "PegaDestNfe", REG(Dest), "", "PegaDestNfe", T::Guarda, false,
              {{"enderDest", &C::PegaEndDest, nullptr, nullptr}}, {}};
const G kEndDest{"enderDest", "PegaEndDest", REG(Dest), "", "PegaEndDest", T::Guarda, false, {}, {}};
const G kRetirada{"retirada", "PegaRetiradaNfe", REG(Retirada), "", "PegaRetiradaNfe", T::Guarda, false, {}, {}};
const G kEntrega{"entrega", "PegaEntregaNfe", REG(Entrega), "", "PegaEntregaNfe", T::Guarda, false, {}, {}};

// Items, products and taxes.
const G kDet{"det", "PegaDetNfe", REG(Prod), "", "PegaDetNfe", T::Inesperado, false,
             {{"prod", &C::PegaDetProdNfe, &C::GravaDetProdNfe, nullptr},
              {"imposto", &C::PegaDetImpostoNfe, nullptr, nullptr},
              {"infAdProd", &C::PegaDet_INFADPROD, &C::GravaDet_INFADPROD, nullptr}},
             // Some tools write the item number as an element.
             {{"nItem", nullptr, 0, nullptr, nullptr}}};
// With the text test first, a text child goes straight to the record and the tables are searched
// only for the rest. The rows for cEAN and cEANTrib thus act only when the child holds no text:
// <cEAN/> stores an empty value, where another empty child would be reported as unexpected.
const G kProd{"prod", "PegaDetProdNfe", REG(Prod), "", "PegaDetProdNfe", T::Guarda, true,
              {{"DI", &C::PegaDetProdNfeDI, &C::GravaDetProdNfeDI, &C::ProximoDiXml},
               {"veicProd", nullptr, nullptr, nullptr},
               {"med", nullptr, nullptr, nullptr},
               {"arma", nullptr, nullptr, nullptr},
               {"comb", nullptr, nullptr, nullptr}},
              {{"cEAN", nullptr, 0, "", nullptr}, {"cEANTrib", nullptr, 0, "", nullptr}}};
// adi names no writer because PegaDetProdNfeDIAdi calls it itself. For one DI the order is
// ProximoDiXml, then reader and writer of each adi, then GravaDetProdNfeDI; whatever an adi needs
// from its DI must be set by the first step.
const G kDi{"DI", "PegaDetProdNfeDI", REG(DetDi), "", "PegaDetProdNfeDI", T::Guarda, false,
            {{"adi", &C::PegaDetProdNfeDIAdi, nullptr, nullptr}}, {}};
const G kAdi{"adi", "PegaDetProdNfeDIAdi", REG(DetDiAdi), "", "PegaDetProdNfeDIAdi", T::Guarda, false, {}, {}};
// ICMS has no writer here since PegaDetImpostoNfeIcms runs its own. PIS, COFINS and II are known
// but passed over, so they leave no unexpected-node rows.
const G kImposto{"imposto", "PegaDetImpostoNfe", nullptr, "", "PegaDetImpostoNfe", T::Inesperado, false,
                 {{"ICMS", &C::PegaDetImpostoNfeIcms, nullptr, nullptr},
                  {"IPI", &C::PegaDetImpostoIpiNfe, nullptr, nullptr},
                  {"PIS", nullptr, nullptr, nullptr},
                  {"COFINS", nullptr, nullptr, nullptr},
                  {"II", nullptr, nullptr, nullptr}},
                 {}};
// The texts of IPI and those of its two sub-groups share one record, and the writers run at the
// end of each sub-group. A text of IPI that stands before IPITrib is therefore already on the
// record when GravaDetImpostoIpiTribNfe runs.
const G kIpi{"IPI", "PegaDetImpostoIpiNfe", REG(IPI), "", "PegaDetImpostoIpiNfe", T::Guarda, false,
             {{"IPITrib", &C::PegaDetImpostoIpiTribNfe, &C::GravaDetImpostoIpiTribNfe, nullptr},
              {"IPINT", &C::PegaDetImpostoIpiNtNfe, &C::GravaDetImpostoIpiNtNfe, nullptr}},
             {}};
const G kIpiTrib{"IPITrib", "PegaDetImpostoIpiTribNfe", REG(IPI), "", "PegaDetImpostoIpiTribNfe", T::Guarda, false, {}, {}};
const G kIpiNt{"IPINT", "PegaDetImpostoIpiNtNfe", REG(IPI), "IPINT_", "PegaDetImpostoIpiNtNfe", T::Guarda, false, {}, {}};

// Totals, transport, billing and additional information.
const G kTotal{"total", "PegaTotalNfe", nullptr, "", "PegaTotalNfe", T::Inesperado, false,
               {{"ICMSTot", &C::PegaTotalIcmsNfe, &C::GravaTotalIcmsNfe, nullptr},
                {"ISSQNtot", &C::PegaTotalIssqnNfe, nullptr, nullptr},
                {"retTrib", nullptr, nullptr, nullptr}},
               {}};
const G kIcmsTot{"ICMSTot", "PegaTotalIcmsNfe", REG(TotIcms), "", "PegaTotalIcmsNfe", T::Guarda, false, {}, {}};
// The texts of this group are read and dropped, but a child that is no text is still recorded as
// unexpected.
const G kIssqnTot{"ISSQNtot", "PegaTotalIssqnNfe", nullptr, "", "PegaTotalIssqnNfe", T::Descarta, false, {}, {}};
// transporta and veicTransp fill the Transp record, which PegaInfNfe has written once after the
// whole group. retTransp, reboque and vol have records and writers of their own, and those run
// earlier, while the group is still being read.
const G kTransp{"transp", "PegaTranspNfe", REG(Transp), "", "PegaTranspNfe", T::Inesperado, false,
                {{"transporta", &C::PegaTranspTransportaNfe, nullptr, nullptr},
                 {"retTransp", &C::PegaTranspRetNfe, &C::GravaTranspRetNfe, nullptr},
                 {"veicTransp", &C::PegaTranspVeicNfe, nullptr, nullptr},
                 {"reboque", &C::PegaTranspReboqueNfe, &C::GravaTranspReboqueNfe, nullptr},
                 {"vol", &C::PegaTranspVolNfe, &C::GravaTranspVolNfe, nullptr}},
                {{"modFrete", nullptr, 0, "PegaTranspNfe::MODFRETE", nullptr},
                 {"vagao", nullptr, 0, "PegaTranspNfe::vagao", nullptr},
                 {"balsa", nullptr, 0, "PegaTranspNfe::balsa", nullptr}}};
const G kTransporta{"transporta", "PegaTranspTransportaNfe", REG(Transp), "", "PegaTranspTransportaNfe", T::Guarda, false,
                    {}, {}};
// Carrier and vehicle both have a UF on the same record; the prefix makes the vehicle's VEIC_UF.
const G kVeicTransp{"veicTransp", "PegaTranspVeicNfe", REG(Transp), "VEIC_", "PegaTranspVeicNfe", T::Guarda, false, {}, {}};
const G kRetTransp{"retTransp", "PegaTranspRetNfe", REG(TranspRet), "", "PegaTranspRetNfe", T::Guarda, false, {}, {}};
const G kReboque{"reboque", "PegaTranspReboqueNfe", REG(TranspReb), "", "PegaTranspReboqueNfe", T::Guarda, false, {}, {}};
const G kVol{"vol", "PegaTranspVolNfe", REG(TranspVol), "", "PegaTranspVolNfe", T::Guarda, false,
             {{"lacres", nullptr, nullptr, nullptr}}, {}};
// An unexpected text directly inside cobr is noted on the NotaOutros record, while an unexpected
// child that is no text goes to GravaNaoPrevisto.
const G kCobr{"cobr", "PegaCobrNfe", REG(NotaOutros), "", "PegaCobrNfe", T::Anota, false,
              {{"fat", &C::PegaCobrFatNfe, &C::GravaCobrFatNfe, nullptr},
               {"dup", &C::PegaCobrDupNfe, &C::GravaCobrDupNfe, nullptr}},
              {}};
const G kFat{"fat", "PegaCobrFatNfe", REG(CobFat), "", "PegaCobrFatNfe", T::Guarda, false, {}, {}};
const G kDup{"dup", "PegaCobrDupNfe", REG(CobDup), "", "PegaCobrDupNfe", T::Guarda, false, {}, {}};
// infCpl is a text of the group itself and waits on the InfCpl record until PegaInfNfe calls
// GravaInfCplNfe. The three sub-groups are written as they are met.
const G kInfAdic{"infAdic", "PegaInfAdicNfe", REG(InfCpl), "", "PegaInfAdicNfe", T::Inesperado, false,
                 {{"infAdFisco", &C::PegaInfAdFiscoNfe, &C::GravaInfAdFiscoNfe, nullptr},
                  {"obsCont", &C::PegaInfAdicObsCont, &C::GravaInfAdicObsCont, nullptr},
                  {"obsFisco", &C::PegaInfAdicObsFisco, &C::GravaInfAdicObsFisco, nullptr}},
                 {{"infCpl", nullptr, 0, "PegaInfAdicNfe INFCPL", nullptr}}};
const G kObsCont{"obsCont", "PegaInfAdicObsCont", REG(ObsCont), "", "PegaInfAdicObsCont / obsCont", T::Guarda, false, {}, {}};
const G kObsFisco{"obsFisco", "PegaInfAdicObsFisco", REG(ObsFisco), "", "PegaInfAdicObsFisco / obsFisco", T::Guarda,
                  false, {}, {}};

// The ICMS variants, in the order their tags are tested.
const std::vector<C::VarianteIcmsXml>& Variantes() {
    // Built on the first call and kept for the life of the program, so references and pointers to
    // its rows stay valid. Names are compared whole, so ICMSST cannot take ICMSSN101. Only ICMS00,
    // ICMS10 and ICMS20 record unexpected children as rows; the others just note them.
    static const std::vector<C::VarianteIcmsXml> v{
        {"ICMS00", REG(ICMS00), &C::GravaDetImpostoICMS00, "PegaDetImpostoICMS00:XmlICMS2",
         "PegaDetImpostoICMS00:XmlTxtICMS00", true},
        {"ICMS10", REG(ICMS10), &C::GravaDetImpostoICMS10, "PegaDetImpostoICMS10:XmlICMS2",
         "PegaDetImpostoICMS10:XmlTxtICMS10", true},
        {"ICMS20", REG(ICMS20), &C::GravaDetImpostoICMS20, "PegaDetImpostoICMS20:XmlICMS2",
         "PegaDetImpostoICMS20:XmlTxtICMS20", true},
        {"ICMS30", REG(ICMS30), &C::GravaDetImpostoICMS30, "PegaDetImpostoICMS30:XmlICMS2",
         "PegaDetImpostoICMS30:XmlTxtICMS30", false},
        {"ICMS40", REG(ICMS40), &C::GravaDetImpostoICMS40, "PegaDetImpostoICMS40:XmlICMS2",
         "PegaDetImpostoICMS40:XmlTxtICMS40", false},
        {"ICMS51", REG(ICMS51), &C::GravaDetImpostoICMS51, "PegaDetImpostoICMS51:XmlICMS2",
         "PegaDetImpostoICMS51:XmlTxtICMS51", false},
        {"ICMS60", REG(ICMS60), &C::GravaDetImpostoICMS60, "PegaDetImpostoICMS60:XmlICMS2",
         "PegaDetImpostoICMS60:XmlTxtICMS60", false},
        {"ICMS70", REG(ICMS70), &C::GravaDetImpostoICMS70, "PegaDetImpostoICMS70:XmlICMS2",
         "PegaDetImpostoICMS70:XmlTxtICMS70", false},
        {"ICMS90", REG(ICMS90), &C::GravaDetImpostoICMS90, "PegaDetImpostoICMS90:XmlICMS2",
         "PegaDetImpostoICMS90:XmlTxtICMS90", false},
        {"ICMSPart", REG(ICMSPART), &C::GravaDetImpostoICMSPART,
         "PegaDetImpostoICMSPART:XmlICMS2", "PegaDetImpostoICMSPART:XmlTxtICMSPART", false},
        {"ICMSST", REG(ICMSST), &C::GravaDetImpostoICMSST, "PegaDetImpostoICMSST:XmlICMS2",
         "PegaDetImpostoICMSST:XmlTxtICMSST", false},
        {"ICMSSN101", REG(ICMSSN101), &C::GravaDetImpostoICMSSN101,
         "PegaDetImpostoICMSSN101:XmlICMS2", "PegaDetImpostoICMSSN101:XmlTxtICMSSN101", false},
        {"ICMSSN102", REG(ICMSSN102), &C::GravaDetImpostoICMSSN102,
         "PegaDetImpostoICMSSN102:XmlICMS2", "PegaDetImpostoICMSSN102:XmlTxtICMSSN102", false},
        {"ICMSSN201", REG(ICMSSN201), &C::GravaDetImpostoICMSSN201,
         "PegaDetImpostoICMSSN201:XmlICMS2", "PegaDetImpostoICMSSN201:XmlTxtICMSSN201", false},
        {"ICMSSN202", REG(ICMSSN202), &C::GravaDetImpostoICMSSN202,
         "PegaDetImpostoICMSSN202:XmlICMS2", "PegaDetImpostoICMSSN202:XmlTxtICMSSN202", false},
        {"ICMSSN500", REG(ICMSSN500), &C::GravaDetImpostoICMSSN500,
         "PegaDetImpostoICMSSN500:XmlICMS2", "PegaDetImpostoICMSSN500:XmlTxtICMSSN500", false},
        {"ICMSSN900", REG(ICMSSN900), &C::GravaDetImpostoICMSSN900,
         "PegaDetImpostoICMSSN900:XmlICMS2", "PegaDetImpostoICMSSN900:XmlTxtICMSSN900", false},
    };
    return v;
}

// The tag must be one of the table's, because the search result is dereferenced untested. Each
// caller below passes a literal that has its row above.
const C::VarianteIcmsXml& Variante(const char* tag) { return *Acha(Variantes(), tag); }

// The groups of infNFe: what the note does before and after each reader.
enum class PassoNota { Grupo, Ide, Emit, Det };
// A row of what PegaInfNfe does with one child of infNFe: read it, add the note code to the record
// if one is named, take the extra step of passo, then write.
struct GrupoNotaXml {
    const char* tag;
    const char* leitor;
    Leitor ler;
    // The record that takes the note code before its writer (nullptr: the
    // group's writers set their own keys).
    Registro registro;
    Escritor grava;
    PassoNota passo;
};

const std::vector<GrupoNotaXml>& GruposDaNota() {
    // det and total have no writer here because their sub-groups write as they are read. transp
    // and infAdic name a writer but no record, so the note code is not added for them in
    // PegaInfNfe.
    static const std::vector<GrupoNotaXml> g{
        {"ide", "PegaIdeNfe", &C::PegaIdeNfe, REG(Ide), &C::GravaIdeNfe, PassoNota::Ide},
        {"emit", "PegaEmitNfe", &C::PegaEmitNfe, REG(Emit), &C::GravaEmitNfe, PassoNota::Emit},
        {"avulsa", "PegaAvulsaNfe", &C::PegaAvulsaNfe, REG(Avulsa), &C::GravaAvulsaNfe, PassoNota::Grupo},
        {"dest", "PegaDestNfe", &C::PegaDestNfe, REG(Dest), &C::GravaDestNfe, PassoNota::Grupo},
        {"retirada", "PegaRetiradaNfe", &C::PegaRetiradaNfe, REG(Retirada), &C::GravaRetiradaNfe, PassoNota::Grupo},
        {"entrega", "PegaEntregaNfe", &C::PegaEntregaNfe, REG(Entrega), &C::GravaEntregaNfe, PassoNota::Grupo},
        {"det", "PegaDetNfe", &C::PegaDetNfe, nullptr, nullptr, PassoNota::Det},
        {"total", "PegaTotalNfe", &C::PegaTotalNfe, nullptr, nullptr, PassoNota::Grupo},
        {"transp", "PegaTranspNfe", &C::PegaTranspNfe, nullptr, &C::GravaTranspNfe, PassoNota::Grupo},
        {"cobr", "PegaCobrNfe", &C::PegaCobrNfe, nullptr, nullptr, PassoNota::Grupo},
        {"infAdic", "PegaInfAdicNfe", &C::PegaInfAdicNfe, nullptr, &C::GravaInfCplNfe, PassoNota::Grupo},
    };
    return g;
}

QString N(qint64 n) { return QString::number(n); }

}  // namespace

// =================================================================== routine

void ContextoImportacaoXml::LeGrupo(const GrupoXml& g, const pugi::xml_node& no) {
    // Looked up anew on each call, in the note's aggregate. It stays nullptr for a group without a
    // record, and the table's rule for texts must then be one that does not touch it.
    TXmlBaseTxt2* reg = g.registro ? &g.registro(nfe_) : nullptr;
    // The text of a text element as the document holds it; the column of one
    // is its name after the group's prefix.
    for (pugi::xml_node f = no.first_child(); f; f = f.next_sibling()) {
        const char* nome = f.name();
        const char* texto = TextoDoFilhoXml(f);
        const bool ehTexto = texto != nullptr;
        // Taken before the searches, so in such a group a text child is stored even if a sub-group
        // or field has its name.
        if (g.textoPrimeiro && ehTexto) {
            reg->AdicionaDadoXml(g.prefixo, nome, texto);
            continue;
        }
        if (const SubGrupoXml* s = Acha(g.subgrupos, nome)) {
            // The order matters: the step before prepares for the new sub-group, the reader fills
            // the record, and the writer takes what the reader left there.
            if (s->antes) (this->*s->antes)();
            if (s->leitor) (this->*s->leitor)(f);
            if (s->grava) (this->*s->grava)();
            continue;
        }
        if (const CampoXml* c = Acha(g.campos, nome)) {
            // A field without a record of its own falls back on the group's, which must then
            // exist.
            TXmlBaseTxt2& r = c->registro ? c->registro(nfe_) : *reg;
            if (ehTexto) {
                // Known fields get no prefix. A dhEmi in ide is stored as dEmi, cut to 10
                // characters; nItem in det has no column and width 0, so it keeps its name and its
                // full text.
                r.AdicionaDadoXml("", c->coluna ? c->coluna : nome, texto, c->largura);
            } else if (!c->seNaoTexto) {
                GravaNaoPrevisto(Rotulo(g.rotulo), f);
            } else if (!*c->seNaoTexto) {
                // The empty label asks for an empty value in place of an unexpected-node row; this
                // also holds for a child that has elements inside.
                r.AdicionaDado(S(c->coluna ? c->coluna : nome), QString());
            } else {
                GravaNaoPrevisto(Rotulo(c->seNaoTexto), f);
            }
            continue;
        }
        // From here on the child is in neither table. One without a plain text is reported
        // whatever rule the group has for texts, even where texts are dropped.
        if (!ehTexto) {
            GravaNaoPrevisto(Rotulo(g.rotulo), f);
            continue;
        }
        switch (g.texto) {
            case TextoXml::Guarda: reg->AdicionaDadoXml(g.prefixo, nome, texto); break;
            case TextoXml::Descarta: break;
            case TextoXml::Anota: reg->AnotaNaoPrevisto(S(nome), TextoDoElemento(f)); break;
            case TextoXml::Inesperado: GravaNaoPrevisto(Rotulo(g.rotulo), f); break;
        }
    }
}

// Gives each text to two records: the merged ICMS one, which gathers the values of whichever
// variant the item has, and the variant's own. The caller runs the writers.
void ContextoImportacaoXml::LeVarianteIcms(const VarianteIcmsXml& v, const pugi::xml_node& no) {
    TXmlBaseTxt2& icms = nfe_.ICMS;
    TXmlBaseTxt2& variante = v.registro(nfe_);
    for (pugi::xml_node f = no.first_child(); f; f = f.next_sibling()) {
        if (const char* valor = TextoDoFilhoXml(f)) {
            const char* nome = f.name();
            icms.AdicionaDadoXml("", nome, valor);
            variante.AdicionaDadoXml("", nome, valor);
        } else if (v.registra) {
            // One unexpected child is recorded twice, once under each label, in step with the two
            // records.
            GravaNaoPrevisto(Rotulo(v.rotuloIcms), f);
            GravaNaoPrevisto(Rotulo(v.rotuloVariante), f);
        } else {
            // Here only the child's name is kept, in both records, and GravaNaoPrevisto is not
            // called.
            icms.AnotaNaoPrevisto(S(v.rotuloIcms), NomeDoNo(f));
            variante.AnotaNaoPrevisto(S(v.rotuloVariante), NomeDoNo(f));
        }
    }
}

void ContextoImportacaoXml::PegaAtributos(const pugi::xml_node& no, QStringList& lista) const {
    lista = xml::PegaAtributos(no);
}

// ====================================================================== note

void ContextoImportacaoXml::GuardaDataEmissao() { DataEmissaoAtualXml = nfe_.Ide.PegaValor(QStringLiteral("DEMI")); }

// Keeps the emitter's values outside the record, where item rows can copy them. It must run after
// Emit is filled: PegaInfNfe calls it after the group, AntecipaValoresDaNota before emptying the
// record.
void ContextoImportacaoXml::GuardaEmitente() {
    const TXmlBaseTxt2& e = nfe_.Emit;
    UfEmitenteAtualXml = e.PegaValor(QStringLiteral("UF"));
    MunicipioEmitenteAtualXml = e.PegaValor(QStringLiteral("XMUN"));
    CnpjCpfEmitenteAtualXml = e.PegaValor(QStringLiteral("CNPJ"));
    // An emitter that is a person has a CPF in place of a CNPJ; the CNPJ wins if both are present.
    if (CnpjCpfEmitenteAtualXml.isEmpty()) CnpjCpfEmitenteAtualXml = e.PegaValor(QStringLiteral("CPF"));
}

void ContextoImportacaoXml::AntecipaValoresDaNota(const pugi::xml_node& infNFe) {
    // The item rows copy the emission date and the emitter. When an item
    // stands before ide or emit, those two are read ahead into their records
    // (no rows, no unexpected-node rows), their values kept and the records
    // emptied again; they are read in their own turn later.
    bool item = false, ideDepois = false, emitDepois = false;
    // Only the first ide and the first emit count. With the order ide, det, emit, only emitDepois
    // becomes true; with det, ide, emit both do.
    pugi::xml_node noIde, noEmit;
    for (pugi::xml_node f = infNFe.first_child(); f; f = f.next_sibling()) {
        const char* nome = f.name();
        if (MesmoNomeXml(nome, "det")) {
            item = true;
        } else if (!noIde && MesmoNomeXml(nome, "ide")) {
            noIde = f;
            ideDepois = item;
        } else if (!noEmit && MesmoNomeXml(nome, "emit")) {
            noEmit = f;
            emitDepois = item;
        }
    }
    // In a note that has ide and emit ahead of its items nothing is read twice.
    if (!ideDepois && !emitDepois) return;
    // Tells the code called by the readers that this is the reading ahead. It must be lowered on
    // each way out, hence the catch that resets it and rethrows; left raised, the real reading
    // would still count as one.
    antecipando_ = true;
    try {
        auto antecipa = [this](TXmlBaseTxt2& r, void (ContextoImportacaoXml::*ler)(const pugi::xml_node&),
                               const pugi::xml_node& no, void (ContextoImportacaoXml::*guarda)()) {
            // The same group is read again in its turn. Putting the count back keeps a replaced
            // character from being counted twice.
            const int trocados = r.CaracteresTrocados;
            (this->*ler)(no);
            (this->*guarda)();
            r.Limpa();
            r.CaracteresTrocados = trocados;
        };
        if (ideDepois) antecipa(nfe_.Ide, &C::PegaIdeNfe, noIde, &C::GuardaDataEmissao);
        if (emitDepois) antecipa(nfe_.Emit, &C::PegaEmitNfe, noEmit, &C::GuardaEmitente);
    } catch (...) {
        antecipando_ = false;
        throw;
    }
    antecipando_ = false;
}

void ContextoImportacaoXml::PegaInfNfe(const pugi::xml_node& infNFe) {
    // An infNFe without children gives one unexpected-node record and no group is read.
    if (!infNFe.first_child()) {
        GravaNaoPrevisto(QStringLiteral("PegaInfNfe::sem itens"), infNFe);
        return;
    }
    // Has to come before the main loop, since an item met there already needs the date and the
    // emitter.
    AntecipaValoresDaNota(infNFe);
    // Counts prod elements, not items, to reserve their codes in one call before the first is
    // read: three det with one prod each reserve 3, and a det without prod adds none.
    int produtos = 0;
    for (pugi::xml_node det = infNFe.first_child(); det; det = det.next_sibling())
        if (MesmoNomeXml(det.name(), "det"))
            for (pugi::xml_node f = det.first_child(); f; f = f.next_sibling())
                if (MesmoNomeXml(f.name(), "prod")) ++produtos;
    ReservaCodigosProd(produtos);
    for (pugi::xml_node f = infNFe.first_child(); f; f = f.next_sibling()) {
        const GrupoNotaXml* g = Acha(GruposDaNota(), f.name());
        try {
            if (!g) {
                GravaNaoPrevisto(QStringLiteral("PegaInfNfe"), f);
                continue;
            }
            // The rows an item's reader writes are the item's.
            lendoItem_ = g->passo == PassoNota::Det;
            // Starts a new item and empties the item records before the reader runs. Without the
            // emptying, a tax group present in item 1 and absent from item 2 would leave its
            // values behind.
            if (lendoItem_) {
                ProximoItemXml();
                nfe_.LimpaItem();
            }
            (this->*g->ler)(f);
            // Added after the reader has filled the record and before the writer uses it.
            if (g->registro) g->registro(nfe_).AdicionaDado(QStringLiteral("CODIGONFE"), textoNota_(CodigoNfeAtualXml));
            if (g->passo == PassoNota::Ide) {
                // The import code and the note's Id do not come from the children of ide, so they
                // are put on the record here, ahead of GravaIdeNfe.
                nfe_.Ide.AdicionaDado(QStringLiteral("CODIMPORTACAO"), N(CodigoImportacaoXml));
                nfe_.Ide.AdicionaDado(QStringLiteral("ID"), IdInfNfeAtualXml);
                GuardaDataEmissao();
            } else if (g->passo == PassoNota::Emit) {
                GuardaEmitente();
            }
            if (g->grava) (this->*g->grava)();
            // An unknown child after an item leaves the loop body before the flag is set again, so
            // it must be down by then or the child would count as the item's.
            lendoItem_ = false;
        } catch (const std::exception& e) {
            throw ErroLeituraXml::De(S(g ? g->leitor : "PegaInfNfe"), e);
        }
    }
}

// ======================================================== identification

void ContextoImportacaoXml::PegaIdeNfe(const pugi::xml_node& no) { LeGrupo(kIde, no); }
// The single-line readers differ only in their table row. They are members of one signature so
// that the tables can point at them.
void ContextoImportacaoXml::PegaEmitNfe(const pugi::xml_node& no) { LeGrupo(kEmit, no); }
void ContextoImportacaoXml::PegaEndEmit(const pugi::xml_node& no) { LeGrupo(kEndEmit, no); }
void ContextoImportacaoXml::PegaAvulsaNfe(const pugi::xml_node& no) { LeGrupo(kAvulsa, no); }
void ContextoImportacaoXml::PegaDestNfe(const pugi::xml_node& no) { LeGrupo(kDest, no); }
void ContextoImportacaoXml::PegaEndDest(const pugi::xml_node& no) { LeGrupo(kEndDest, no); }
void ContextoImportacaoXml::PegaRetiradaNfe(const pugi::xml_node& no) { LeGrupo(kRetirada, no); }
void ContextoImportacaoXml::PegaEntregaNfe(const pugi::xml_node& no) { LeGrupo(kEntrega, no); }

// ================================================================= items

void ContextoImportacaoXml::PegaDetNfe(const pugi::xml_node& no) {
    // The item number: the first attribute named nItem, letter case ignored.
    QString nItem;
    for (pugi::xml_attribute a = no.first_attribute(); a; a = a.next_attribute()) {
        const char* nome = a.name();
        bool ascii = true;
        // Stops at the first byte outside ASCII. Plain names then take the byte comparison, and
        // only others pay for the conversion to QString.
        for (const char* p = nome; *p && ascii; ++p) ascii = uchar(*p) < 0x80;
        if (ascii ? MesmoNomeXml(nome, "nItem")
                  : S(nome).compare(QLatin1String("nItem"), Qt::CaseInsensitive) == 0) {
            nItem = S(a.value());
            break;
        }
    }
    // Done even without the attribute, with an empty text, and before the children, so an nItem
    // written as an element reaches the record after it.
    nfe_.Prod.AdicionaDado(QStringLiteral("nItem"), nItem);
    LeGrupo(kDet, no);
}

void ContextoImportacaoXml::PegaDetProdNfe(const pugi::xml_node& no) { LeGrupo(kProd, no); }
void ContextoImportacaoXml::PegaDetProdNfeDI(const pugi::xml_node& no) { LeGrupo(kDi, no); }

void ContextoImportacaoXml::PegaDetProdNfeDIAdi(const pugi::xml_node& no) {
    LeGrupo(kAdi, no);
    // An adi without children is not written, which a writer named in the table could not decide.
    if (no.first_child()) GravaDetProdNfeDIAdi();
}

void ContextoImportacaoXml::PegaDetImpostoNfe(const pugi::xml_node& no) { LeGrupo(kImposto, no); }

// Each variant is written as soon as it is read; the merged record is written once at the end. An
// ICMS with no known variant inside still reaches GravaDetImpostoNfeIcms.
void ContextoImportacaoXml::PegaDetImpostoNfeIcms(const pugi::xml_node& no) {
    static const QString rotulo = QStringLiteral("PegaDetImpostoNfeIcms");
    for (pugi::xml_node f = no.first_child(); f; f = f.next_sibling()) {
        if (const VarianteIcmsXml* v = Acha(Variantes(), f.name())) {
            LeVarianteIcms(*v, f);
            (this->*v->grava)();
        } else {
            GravaNaoPrevisto(rotulo, f);
        }
    }
    GravaDetImpostoNfeIcms();
}

// These read one variant given by name and write nothing. PegaDetImpostoNfeIcms does not pass
// through them: it finds the row by the node's name and runs the writer itself.
void ContextoImportacaoXml::PegaDetImpostoICMS00(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMS00"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMS10(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMS10"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMS20(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMS20"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMS30(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMS30"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMS40(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMS40"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMS51(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMS51"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMS60(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMS60"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMS70(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMS70"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMS90(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMS90"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMSPART(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMSPart"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMSST(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMSST"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMSSN101(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMSSN101"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMSSN102(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMSSN102"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMSSN201(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMSSN201"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMSSN202(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMSSN202"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMSSN500(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMSSN500"), no); }
void ContextoImportacaoXml::PegaDetImpostoICMSSN900(const pugi::xml_node& no) { LeVarianteIcms(Variante("ICMSSN900"), no); }

void ContextoImportacaoXml::PegaDetImpostoIpiNfe(const pugi::xml_node& no) { LeGrupo(kIpi, no); }
void ContextoImportacaoXml::PegaDetImpostoIpiTribNfe(const pugi::xml_node& no) { LeGrupo(kIpiTrib, no); }
void ContextoImportacaoXml::PegaDetImpostoIpiNtNfe(const pugi::xml_node& no) { LeGrupo(kIpiNt, no); }

void ContextoImportacaoXml::PegaDet_INFADPROD(const pugi::xml_node& no) {
    TXmlBaseTxt2& r = nfe_.InfAdProd;
    const pugi::xml_node primeiro = no.first_child();
    // With at most one child the element itself is tried as a text: <infAdProd>abc</infAdProd>
    // stores abc under infAdProd. A single element inside is not opened; the whole infAdProd is
    // reported instead.
    if (!primeiro || !primeiro.next_sibling()) {
        if (EhElementoTexto(no)) r.AdicionaDado(S(no.name()), TextoDoElemento(no));
        else GravaNaoPrevisto(QStringLiteral("PegaDet_INFADPROD"), no);
        return;
    }
    // With several children, each text element is stored under its own name. Loose text between
    // them is no element and is reported under the second label.
    for (pugi::xml_node f = primeiro; f; f = f.next_sibling()) {
        if (EhElementoTexto(f)) r.AdicionaDado(S(f.name()), TextoDoElemento(f));
        else GravaNaoPrevisto(QStringLiteral("PegaDet_INFADPROD_2"), f);
    }
}

// =========================================================== note groups

void ContextoImportacaoXml::PegaTotalNfe(const pugi::xml_node& no) { LeGrupo(kTotal, no); }
void ContextoImportacaoXml::PegaTotalIcmsNfe(const pugi::xml_node& no) { LeGrupo(kIcmsTot, no); }
void ContextoImportacaoXml::PegaTotalIssqnNfe(const pugi::xml_node& no) { LeGrupo(kIssqnTot, no); }
void ContextoImportacaoXml::PegaTranspNfe(const pugi::xml_node& no) { LeGrupo(kTransp, no); }
void ContextoImportacaoXml::PegaTranspTransportaNfe(const pugi::xml_node& no) { LeGrupo(kTransporta, no); }
void ContextoImportacaoXml::PegaTranspVeicNfe(const pugi::xml_node& no) { LeGrupo(kVeicTransp, no); }
void ContextoImportacaoXml::PegaTranspRetNfe(const pugi::xml_node& no) { LeGrupo(kRetTransp, no); }
void ContextoImportacaoXml::PegaTranspReboqueNfe(const pugi::xml_node& no) { LeGrupo(kReboque, no); }
void ContextoImportacaoXml::PegaTranspVolNfe(const pugi::xml_node& no) { LeGrupo(kVol, no); }
void ContextoImportacaoXml::PegaCobrNfe(const pugi::xml_node& no) { LeGrupo(kCobr, no); }
void ContextoImportacaoXml::PegaCobrFatNfe(const pugi::xml_node& no) { LeGrupo(kFat, no); }
void ContextoImportacaoXml::PegaCobrDupNfe(const pugi::xml_node& no) { LeGrupo(kDup, no); }

void ContextoImportacaoXml::PegaInfAdicNfe(const pugi::xml_node& no) {
    try {
        LeGrupo(kInfAdic, no);
    } catch (const std::exception& e) {
        throw ErroLeituraXml::De(S(kInfAdic.leitor), e);
    }
}

void ContextoImportacaoXml::PegaInfAdFiscoNfe(const pugi::xml_node& no) {
    try {
        // The element is itself the text, so LeGrupo, which looks only at children, cannot read
        // it. The column name is fixed here, whatever letter case the document uses.
        if (EhElementoTexto(no)) nfe_.InfAdFisco.AdicionaDado(QStringLiteral("infAdFisco"), TextoDoElemento(no));
        else GravaNaoPrevisto(QStringLiteral("PegaInfAdicNfe INFADFISCO"), no);
    } catch (const std::exception& e) {
        throw ErroLeituraXml::De(QStringLiteral("PegaInfAdFiscoNfe"), e);
    }
}

// Puts the attribute and the child texts of one observation on the same record, so the writer that
// LeGrupo runs next finds them together.
void ContextoImportacaoXml::LeObservacao(const GrupoXml& g, const char* leitor, const pugi::xml_node& no) {
    try {
        // The first attribute (xCampo) goes to the column of its name.
        PegaAtributos(no, ListaAtributos);
        if (!ListaAtributos.isEmpty()) {
            // A reference into ListaAtributos, a list shared with other readers and refilled by
            // each PegaAtributos; it is used up before LeGrupo runs.
            const QString& l = ListaAtributos.first();
            // Splits at the first equals sign only, so a value may hold others: xCampo=Pedido=12
            // gives the column xCampo and the value Pedido=12.
            const qsizetype igual = l.indexOf(QLatin1Char('='));
            g.registro(nfe_).AdicionaDado(l.left(igual), l.mid(igual + 1));
        }
        LeGrupo(g, no);
    } catch (const std::exception& e) {
        throw ErroLeituraXml::De(S(leitor), e);
    }
}

void ContextoImportacaoXml::PegaInfAdicObsCont(const pugi::xml_node& no) { LeObservacao(kObsCont, kObsCont.leitor, no); }
void ContextoImportacaoXml::PegaInfAdicObsFisco(const pugi::xml_node& no) {
    LeObservacao(kObsFisco, kObsFisco.leitor, no);
}
