#pragma once

// The field extractor the NF-e reader drives: it finds groups and elements
// on the parsed note and converts an element's text by its field kind into a
// typed value. Names of elements match without regard to case (a prefixed
// name is another name); groups are found by their exact name.
//
// A text that does not convert never ends the reading: the value keeps its
// kind's empty value and the extractor notes a warning naming the element,
// the text and why. Only a kind the reader has no use for raises.

#include "tools/danfe/nfe/lmqConversao.h"
#include "tools/danfe/nfe/lmqNFe.h"

#include <pugixml.hpp>

#include <QString>

#include <vector>

namespace lumarquete {

// One value that did not convert, or one the reading passed over.
struct TAvisoLeitura {
    QString elemento, texto, motivo;
};

// A value read: its kind says which members hold it.
struct TValorLeitura {
    enum class Tipo : std::uint8_t { Texto, Inteiro, DataHora, Decimal };
    Tipo tipo = Tipo::Texto;
    QString texto;
    int inteiro = 0;
    // DataHora: days since 30 December 1899 with the time as fraction (0 is
    // no date); Decimal: the value as a double.
    double real = 0;
    // Decimal: the value exact to four places (the fifth rounded half to
    // even).
    Moeda moeda{0, -4};
};

// The first element of that exact name: `onde` itself or below it, in
// document order; a null node when there is none.
pugi::xml_node GrupoXml(const pugi::xml_node& onde, const char* nome);
// Every element of that exact name below `onde`, in document order; one
// inside another of the same name is part of the outer one.
std::vector<pugi::xml_node> GruposXml(const pugi::xml_node& onde, const char* nome);
// The element of a group by name without regard to case: the group's own
// children first, then deeper, in document order.
pugi::xml_node ElementoXml(const pugi::xml_node& grupo, const char* nome);

class TLeitor {
public:
    // The XML text that TNFeR::LerXml() parses when it is given no node.
    QString Arquivo;
    // The warnings of the reading, in the order met.
    std::vector<TAvisoLeitura> Avisos;
    // The document set's entity list applied to every element's text before
    // its conversion (SubstituiEntidadesDoConjunto).
    bool EntidadesDoConjunto = false;

    // The text of an element as it is converted: its text content, trimmed
    // of blanks and control characters; `cdata` tells whether it was written
    // as a CDATA section. An element with children, an empty or self-closing
    // one and an absent one give "".
    static QString ConteudoXml(const pugi::xml_node& elemento, bool* cdata = nullptr);

    // The one conversion of an element's text by its kind:
    // - tcStr: the text with the five entities and hexadecimal references
    //   decoded once more (a CDATA section's text stays as written);
    //   tcEsp: the text as it stands;
    // - tcInt: the number its decimal digits alone make ("1.5" is 15); none,
    //   or more than 32 bits hold, give 0;
    // - tcDat yyyy-mm-dd, tcHor hh:mm:ss, tcDatHor yyyy-mm-ddThh:mm:ss (any
    //   time-zone offset ignored; "dd/mm/yyyy hh:mm:ss" and the date glued
    //   to the time read too; missing seconds are 0), tcDatCFe yyyymmdd,
    //   tcHorCFe hhmmss, tcDatVcto dd/mm/yyyy, tcDatHorCFe yyyymmddhhmmss;
    // - the decimal kinds: the last "." or "," is the decimal point, earlier
    //   ones are dropped ("1.234,56" and "1,234.56" are 1234.56).
    // An empty text gives the kind's empty value. A text that does not
    // convert gives it too, with a warning. A kind beyond tcDatHorCFe raises
    // std::runtime_error "Tag <ELEMENTO> com conteúdo inválido. <text>".
    TValorLeitura Converte(TpcnTipoCampo Tipo, const char* elemento, const QString& conteudo, bool cdata = false);
    // An element's text converted (an absent element gives the empty value).
    TValorLeitura ConverteNo(TpcnTipoCampo Tipo, const char* nome, const pugi::xml_node& elemento);
    // The element of the group (ElementoXml) converted.
    TValorLeitura rCampo(TpcnTipoCampo Tipo, const pugi::xml_node& grupo, const char* TAG);
    // The group's CNPJ, or its CPF when the CNPJ is empty.
    QString rCampoCNPJCPF(const pugi::xml_node& grupo);
    // An attribute of the node (exact name) with the entities decoded once
    // more; "" when absent.
    static QString rAtributo(const pugi::xml_node& no, const char* Atributo);

    void Aviso(const QString& elemento, const QString& texto, const QString& motivo);

private:
    bool Decimal(const char* elemento, const QString& conteudo, TValorLeitura& v);
    bool Data(TpcnTipoCampo Tipo, const QString& t, double& dias, QString& motivo);
};

// The entities the document set replaces in a note's texts, in this order,
// each everywhere: &amp; &lt; &gt; &quot; &#39;, the accented letters of
// Portuguese (&aacute; to &Ccedil;), then &apos;.
QString SubstituiEntidadesDoConjunto(const QString& texto);

// Days since 30 December 1899 of a date and time; false for a calendar
// value out of range.
bool CodificaDataHora(int ano, int mes, int dia, int hora, int minuto, int segundo, double& dias);

}  // namespace lumarquete
