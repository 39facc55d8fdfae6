#pragma once

// The NF-e document step every program that reads NF-e files shares: what a
// parsed document holds. Its document element and kind; every NFe with its
// own protocol (the protNFe beside it in its nfeProc or procNFe, in either
// order; for an NFe inside enviNFe, any other enclosing element or at the top
// of the text, the protNFe elsewhere in the document whose chNFe is its
// key); each note's Id and key, versao and protocol facts; and the events
// (procEventoNFe, retEvento, procCancNFe as type 110111, a bare evento) with
// type, key, sequence and status. Names are compared upper-cased and whole,
// prefix included, as the readers compare them; where an element so matched
// is named otherwise and holds an element of the exact name (NFe, nfeProc,
// protNFe), it is a wrapper and the one inside is taken.

#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <vector>

// An event the document holds.
struct EventoNfeXml {
    pugi::xml_node no;
    QString raiz;       // the event element's name
    QString tipo;       // tpEvento; 110111 for procCancNFe
    QString chave;      // its chNFe, else the key of the note it stands beside
    QString sequencia;  // nSeqEvento; 1 for procCancNFe
    QString quando;     // dhEvento, else the answer's registration time
    // The authority's answer (retEvento, retCancNFe), when present.
    QString cStat, xMotivo, nProt;
    // A cancellation the authority accepted (110111 with 101, 135, 136, 151
    // or 155).
    bool CancelaNota() const;
};

// One note of the document.
struct NotaNfeXml {
    pugi::xml_node nfe, infNFe, protNFe;
    // The nfeProc or procNFe that holds the note; none for a note outside
    // one.
    pugi::xml_node envelope;
    QString id;      // infNFe's Id as written
    QString chave;   // the Id without a leading "NFe" (any case)
    QString versao;  // infNFe's versao, by name
    // The protocol's facts: its cStat when it is a code (a text that is not
    // one is left out, with a warning), its chNFe and its Id (an attribute,
    // or an element in some exports).
    QString cStat, chaveProtocolo, idProtocolo;
    // Cancelled by an accepted cancellation inside the same document.
    bool cancelada = false;
    // AUTORIZADA, CANCELADA, DENEGADA, NAO AUTORIZADA or SEM PROTOCOLO.
    QString situacao;
    QStringList avisos;
};

struct DocumentoNfeXml {
    enum class Tipo { Notas, Evento, Outro };
    Tipo tipo = Tipo::Outro;
    // The first element of the text and every element at its top.
    pugi::xml_node raiz;
    QString nomeRaiz;
    std::vector<pugi::xml_node> topo;
    std::vector<NotaNfeXml> notas;
    std::vector<EventoNfeXml> eventos;
};

DocumentoNfeXml LeDocumentoNfeXml(const pugi::xml_document& doc);

// The facts of a protocol's infProt: its Id (the attribute, else an Id
// element as some exports write it), its cStat when it is a code (another
// text is left out with a warning) and its chNFe.
struct ProtocoloNfeXml {
    QString id, cStat, chave;
    QStringList avisos;
};
ProtocoloNfeXml LeProtocoloNfeXml(const pugi::xml_node& infProt);

// The 44 digits of a key text: the note's Id without its NFe prefix.
QString ChaveDoIdNfe(const QString& id);
// The situation of a note from its protocol's status.
QString SituacaoNfe(const QString& cstat, bool cancelada);
// The check digit (modulus 11) of the first 43 digits of an access key;
// -1 when the text is not 43 or 44 digits.
int DigitoChaveNfe(const QString& chave);
// Whether the text is from minimo to maximo ASCII digits and nothing else
// but one line feed at its very end, as the pattern ^\d{minimo,maximo}$
// finds them.
bool AlgarismosNfe(QStringView texto, qsizetype minimo, qsizetype maximo);
