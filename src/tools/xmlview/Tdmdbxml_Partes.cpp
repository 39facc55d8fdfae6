// The readers of identification, parties and protocol: rows of the group
// table, read by the common pattern.

#include "tools/xmlview/Tdmdbxml.h"

#include "common/Rotinasgerais.h"
#include "xml/LeituraXml.h"

#include <exception>

namespace quindaral {

namespace {

using N = const pugi::xml_node&;

QString Texto(N n) { return xml::TextoDoElemento(n); }

const GrupoXml kIde{
    "PegaIdeNfe",
    [](Tdmdbxml& d) -> TXmlBaseTxt2& { return d.Nota().Ide; },
    "PegaIdeNfe",
    {// Referenced documents leave no trace.
     {"NFREF", [](Tdmdbxml&, N) {}},
     // nNF is kept as read as well, then stored as any text.
     {"NNF",
      [](Tdmdbxml& d, N n) {
          d.Nota().Ide.NumeroNota = Texto(n);
          if (xml::EhElementoTexto(n))
              d.Nota().Ide.AdicionaDado(QString::fromUtf8(n.name()), Texto(n));
          else
              d.GuardaTextoNode(QStringLiteral("PegaIdeNfe"), n);
      }},
     // The date part of dhEmi reaches the date field dEmi.
     {"DHEMI", [](Tdmdbxml& d, N n) {
          if (!xml::EhElementoTexto(n)) return d.GuardaTextoNode(QStringLiteral("PegaIdeNfe"), n);
          d.Nota().Ide.DataEmissao = Texto(n).left(10);
          d.Nota().Ide.AdicionaDado(QStringLiteral("DEMI"), d.Nota().Ide.DataEmissao);
      }}}};

const GrupoXml kEndEmit{"PegaEndEmit", [](Tdmdbxml& d) -> TXmlBaseTxt2& { return d.Nota().Emit; }, "PegaAvulsaNfe", {}};
const GrupoXml kEmit{"PegaEmitNfe",
                     [](Tdmdbxml& d) -> TXmlBaseTxt2& { return d.Nota().Emit; },
                     "PegaEmitNfe",
                     {{"ENDEREMIT", [](Tdmdbxml& d, N n) { d.PegaEndEmit(n); }}}};
const GrupoXml kEndDest{"PegaEndDest", [](Tdmdbxml& d) -> TXmlBaseTxt2& { return d.Nota().Dest; }, "PegaEndDest", {}};
// A child of dest that is no text element is noted, as emit's are.
const GrupoXml kDest{"PegaDestNfe",
                     [](Tdmdbxml& d) -> TXmlBaseTxt2& { return d.Nota().Dest; },
                     "PegaDestNfe",
                     {{"ENDERDEST", [](Tdmdbxml& d, N n) { d.PegaEndDest(n); }}}};
const GrupoXml kInfProt{"PegaProtInfProt", [](Tdmdbxml& d) -> TXmlBaseTxt2& { return d.Nota().InfProt; }, "PegaProtInfProt", {}};

}  // namespace

void Tdmdbxml::PegaIdeNfe(const pugi::xml_node& no) { LeGrupo(kIde, no); }
void Tdmdbxml::PegaEmitNfe(const pugi::xml_node& no) { LeGrupo(kEmit, no); }
void Tdmdbxml::PegaEndEmit(const pugi::xml_node& no) { LeGrupo(kEndEmit, no); }
void Tdmdbxml::PegaDestNfe(const pugi::xml_node& no) { LeGrupo(kDest, no); }
void Tdmdbxml::PegaEndDest(const pugi::xml_node& no) { LeGrupo(kEndDest, no); }

void Tdmdbxml::PegaProtInfProt(const pugi::xml_node& no) {
    if (const pugi::xml_attribute a = no.first_attribute())
        nota_.InfProt.AdicionaDadoTexto(QString::fromUtf8(a.name()), QString::fromUtf8(a.value()));
    LeGrupo(kInfProt, no);
}

void Tdmdbxml::PegaProtNfe(const pugi::xml_node& no) {
    try {
        // The first attribute, whatever its name; a protNFe without
        // attributes leaves the version empty.
        ListaAtributos = PegaAtributos(no);
        nota_.VersaoProt = ListaAtributos.empty() ? QString() : QString::fromUtf8(ListaAtributos.front().value());
        for (pugi::xml_node c = no.first_child(); c; c = c.next_sibling()) {
            if (xml::MesmoNomeXml(c.name(), "INFPROT"))
                PegaProtInfProt(c);
            else
                GuardaTextoNode(QStringLiteral("PegaProtNfe"), c);
        }
    } catch (const std::exception& e) {
        const QString pergunta = QStringLiteral("Tdmdbxml::PegaProtNfe: ERRO NO ARQUIVO XML:\n") +
                                 QString::fromUtf8(e.what()) + QStringLiteral("\n\n") + arquivo_ +
                                 QStringLiteral("\nquer ver o arquivo");
        if (Rotinasgerais::Pergunta(pergunta)) Rotinasgerais::AbreArquivo(arquivo_);
    }
}

}  // namespace quindaral
