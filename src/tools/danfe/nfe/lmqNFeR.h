#pragma once

// The NF-e reader: one note, its NFe element with the protNFe of its nfeProc,
// into the NF-e object model. The groups of the national layout are read in
// a fixed order from tables of (element, kind, field, layout), one table per
// group, walked by one routine; the few rules no table can say (defaults,
// situation codes told apart by their group, the item number) follow each
// walk. Layouts are told apart by infNFe's versao with the thresholds 3 and
// 4 (2.00 and the older 1.10 read alike).
//
// Where things are found: the note's groups are the children of infNFe
// (the NFC-e supplement and the signature are children of NFe), a group
// inside another anywhere in it, by its exact name; an element by name
// without regard to case, among its group's own children first, then
// deeper in document order. Items are the det children of infNFe, numbered
// by their nItem attribute or an nItem element.
//
// Conventions: an element absent from a present group stores its kind's
// empty value (or the code routine's member for ""); an absent group leaves
// its part of the model untouched, save the recipient (an NFC-e without dest
// stores inNaoContribuinte); every list is emptied before it is read and
// filled in document order, so reading a text twice gives the same lists.
// A value that does not convert keeps its empty value and becomes a warning;
// only a missing Id or versao of infNFe ends the reading.

#include "tools/danfe/nfe/lmqLeitor.h"
#include "tools/danfe/nfe/lmqNFe.h"

#include <pugixml.hpp>

#include <QString>

#include <utility>
#include <vector>

namespace lumarquete {

class PlanoXml;

class TNFeR {
public:
    // Create(NFe): the reader fills NFe, which stays its caller's.
    explicit TNFeR(TNFe& NFe) : NFe(NFe) {}

    TLeitor Leitor;
    TNFe& NFe;

    // Parses Leitor.Arquivo on the XML layer and reads its first NFe element
    // with the first protNFe. Raises std::runtime_error for a text that does
    // not parse or holds no NFe, and as LerXml(nfe, protNFe) does.
    bool LerXml();
    // Reads the NFe element and its protocol (null for a bare NFe). Raises
    // std::runtime_error "Não encontrei o atributo: Id" when infNFe's Id
    // holds no digit, "Não encontrei o atributo: versao" when its versao is
    // missing or no number; returns true otherwise.
    bool LerXml(const pugi::xml_node& nfe, const pugi::xml_node& protNFe);

    // The warnings of the last reading (Leitor.Avisos).
    const std::vector<TAvisoLeitura>& Avisos() const { return Leitor.Avisos; }

private:
    double Versao() const { return NFe.infNFe.Versao(); }
    // The groups of the note: children of infNFe (the supplement and the
    // signature are children of NFe).
    pugi::xml_node Topo(const char* nome) const;
    std::vector<pugi::xml_node> TodosDoTopo(const char* nome) const;
    pugi::xml_node infNFe_;
    // infNFe's children with their names, looked up by Topo.
    std::vector<std::pair<const char*, pugi::xml_node>> topo_;
    void LerIdentificacao(const pugi::xml_node& texto);
    void LerPartes(const pugi::xml_node& texto);
    void LerItens(const pugi::xml_node& texto);
    // An item's groups by their place in the item's walked elements (-1:
    // absent).
    void LerProduto(const PlanoXml& plano, int prod, TDetCollectionItem& item);
    void LerImpostos(const PlanoXml& plano, int imposto, int devol, TDetCollectionItem& item);
    void LerTotais(const pugi::xml_node& texto);
    void LerTransporte(const pugi::xml_node& texto);
    void LerCobrancaEPagamentos(const pugi::xml_node& texto);
    void LerFechamento(const pugi::xml_node& texto, const pugi::xml_node& protNFe);
};

}  // namespace lumarquete
