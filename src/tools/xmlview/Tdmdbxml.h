#pragma once

// The viewer's reader: loads one NF-e XML file, gives its text, tells
// whether it is a normal authorised NF-e (an nfeProc document element with
// NFe and protNFe, in either order) and walks it from nfeProc down through
// NFe and infNFe into the note, each group element to its reader.
//
// Names are compared upper-cased and whole, prefix included: nfe:NFe
// matches nothing. An error met during the walk asks one question (the
// level, the file and the message, and whether to open the file); the walk
// stops there and the note keeps what was read.

#include "tools/xmlview/TNfeMem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <functional>
#include <vector>

namespace quindaral {

class Tdmdbxml;

// A sub-group of a group: its tag and its reader.
struct SubGrupoXml {
    const char* tag;
    std::function<void(Tdmdbxml&, const pugi::xml_node&)> leitor;
};

// What a group does with a text child that no sub-group takes.
enum class TextoFilho {
    // AdicionaDado (prefix + name as written, text) into the record.
    Registro,
    // A line of the note labelled prefix + name.
    Nota,
    // A line of the note under the reader's label, as any other child.
    Despacha,
    // Passed over without a trace.
    Ignora,
};

// A group read the common way: sub-groups by tag to their readers (a tag
// passed over is a sub-group that does nothing), text children as `texto`
// says, anything else noted under the reader's label.
struct GrupoXml {
    const char* leitor;
    std::function<TXmlBaseTxt2&(Tdmdbxml&)> registro;
    const char* rotulo;
    std::vector<SubGrupoXml> subgrupos;
    const char* prefixo = "";
    TextoFilho texto = TextoFilho::Registro;
};

// A child of infNFe by tag: its reader, or none for a group passed over.
struct LeitorInfNfe {
    const char* tag;
    std::function<void(Tdmdbxml&, const pugi::xml_node&)> leitor;
};

class Tdmdbxml {
public:
    // nota: the note the reads fill (NfeMem in the program).
    explicit Tdmdbxml(TNfeMem& nota = NfeMem);

    // Loads and parses the file; a missing or malformed file raises, and
    // the document stays closed.
    void AbreXml(const QString& arquivo);
    bool XmlAberto() const { return aberto_; }
    QString NomeArquivo() const { return arquivo_; }
    // The file's text, decoded as its declaration (or byte-order mark)
    // says, one entry per line; "documento xml não está aberto" otherwise.
    void XmlParaLinhas(QStringList& linhas);

    // The document's first node at the top (declaration, comment or
    // element), or none when closed.
    pugi::xml_node PegaPrimeiroNode() const;
    // The node's attributes in the order written; "documento xml não está
    // aberto" and none when the document is closed.
    std::vector<pugi::xml_attribute> PegaAtributos(const pugi::xml_node& no);
    // The attributes of the infNFe PegaInfNfe read last, then of the protNFe
    // PegaProtNfe read last.
    std::vector<pugi::xml_attribute> ListaAtributos;
    // The declaration's version and encoding by name; empty when the text
    // has no declaration or it lacks one of them.
    TInfDocXml PegaInfDocXml();
    // The document element when it is nfeProc, whatever precedes it.
    pugi::xml_node PegaNodeNfeProc() const;
    // nfeProc's xmlns and versao by name, empty when absent.
    TInfNfeProc PegaInfNfeProc();

    // Empties the note and reads the document into it; true.
    bool CarregaNfeMem();
    bool EhNfeNormal() const;

    void PegaNfeProc();
    void PegaNfe(const pugi::xml_node& nfe);
    void PegaInfNfe(const pugi::xml_node& infNFe);
    // A line for a node no reader expected: "label : text" for a text
    // element, "label / not IsTextElement : name" for any other node.
    void GuardaTextoNode(const QString& rotulo, const pugi::xml_node& no);
    // The common pattern of a group reader.
    void LeGrupo(const GrupoXml& grupo, const pugi::xml_node& no);

    // Identification, parties and protocol.
    void PegaIdeNfe(const pugi::xml_node& no);
    void PegaEmitNfe(const pugi::xml_node& no);
    void PegaEndEmit(const pugi::xml_node& no);
    void PegaDestNfe(const pugi::xml_node& no);
    void PegaEndDest(const pugi::xml_node& no);
    // versao to the note, infProt to its record; an error here asks its own
    // question and the walk goes on with nfeProc's next child.
    void PegaProtNfe(const pugi::xml_node& no);
    void PegaProtInfProt(const pugi::xml_node& no);

    // Totals, transport and billing.
    void PegaTotalNfe(const pugi::xml_node& no);
    void PegaTotalIcmsNfe(const pugi::xml_node& no);
    void PegaTotalIssqnNfe(const pugi::xml_node& no);
    void PegaTotalRetTribNfe(const pugi::xml_node& no);
    void PegaTranspNfe(const pugi::xml_node& no);
    void PegaTranspTransportaNfe(const pugi::xml_node& no);
    void PegaTranspRetNfe(const pugi::xml_node& no);
    void PegaTranspVeicNfe(const pugi::xml_node& no);
    void PegaTranspReboqueNfe(const pugi::xml_node& no);
    void PegaTranspVolNfe(const pugi::xml_node& no);
    void PegaCobrNfe(const pugi::xml_node& no);
    void PegaCobrFatNfe(const pugi::xml_node& no);
    void PegaCobrDupNfe(const pugi::xml_node& no);
    // The invoice and the duplicate being read, owned by the note's lists.
    TXmlTxtCobFat2* FatAtual = nullptr;
    TXmlTxtCobDup2* DupAtual = nullptr;

    // Items: product, import declaration, taxes, IPI and ICMS.
    void PegaDetNfe(const pugi::xml_node& no);
    void PegaDetProdNfe(const pugi::xml_node& no);
    void PegaDetProdNfeDI(const pugi::xml_node& no);
    void PegaDetImpostoNfe(const pugi::xml_node& no);
    void PegaDetImpostoNfeIcms(const pugi::xml_node& no);
    void PegaDetImpostoIpiNfe(const pugi::xml_node& no);
    void PegaDetImpostoIpiTribNfe(const pugi::xml_node& no);
    void PegaDetImpostoIpiNtNfe(const pugi::xml_node& no);
    // PIS, COFINS, II and the signature leave no trace.
    void PegaDetImpostoPisNfe(const pugi::xml_node&) {}
    void PegaDetImpostoCofinsNfe(const pugi::xml_node&) {}
    void PegaDetImpostoIINfe(const pugi::xml_node&) {}
    void PegaSignatureNfe(const pugi::xml_node&) {}
    // Every text child of a situation element goes to the item's general
    // record, then to its record of that situation.
    void PegaDetImpostoICMS00(const pugi::xml_node& no);
    void PegaDetImpostoICMS10(const pugi::xml_node& no);
    void PegaDetImpostoICMS20(const pugi::xml_node& no);
    void PegaDetImpostoICMS30(const pugi::xml_node& no);
    void PegaDetImpostoICMS40(const pugi::xml_node& no);
    void PegaDetImpostoICMS51(const pugi::xml_node& no);
    void PegaDetImpostoICMS60(const pugi::xml_node& no);
    void PegaDetImpostoICMS70(const pugi::xml_node& no);
    void PegaDetImpostoICMS90(const pugi::xml_node& no);
    void PegaDetImpostoICMSPART(const pugi::xml_node& no);
    void PegaDetImpostoICMSST(const pugi::xml_node& no);
    void PegaDetImpostoICMSSN101(const pugi::xml_node& no);
    void PegaDetImpostoICMSSN102(const pugi::xml_node& no);
    void PegaDetImpostoICMSSN201(const pugi::xml_node& no);
    void PegaDetImpostoICMSSN202(const pugi::xml_node& no);
    void PegaDetImpostoICMSSN500(const pugi::xml_node& no);
    void PegaDetImpostoICMSSN900(const pugi::xml_node& no);
    // The situation of row `linha` of SituacoesIcms().
    void PegaDetImpostoSituacao(size_t linha, const pugi::xml_node& no);
    // The item being read, owned by the note's item list.
    TXmlNfeDet* DetAtual = nullptr;

    TNfeMem& Nota() { return nota_; }

    // The readers of infNFe's children, tested in this order; a row without
    // a reader passes its group over. A tag in no row is noted under
    // "PegaInfNfe".
    std::vector<LeitorInfNfe> LeitoresInfNfe;
    // The reader of protNFe under nfeProc; none passes it over.
    std::function<void(Tdmdbxml&, const pugi::xml_node&)> LeitorProtNfe;

private:
    bool AvisaFechado();
    // Asks the question of a walk level about the error met.
    void PerguntaErro(const char* nivel, const QString& mensagem);

    TNfeMem& nota_;
    pugi::xml_document doc_;
    QByteArray bytes_;
    QString arquivo_;
    bool aberto_ = false;
};

// The program's reader.
extern Tdmdbxml* dmdbxml;

}  // namespace quindaral
