#pragma once

// The XML layer that every reader of NF-e files goes through: a file's bytes
// (or a text already decoded) into a pugixml document, safely, and the rules
// by which the readers name and read nodes.
//
// Loading: a byte-order mark and UTF-16 are left to pugixml; a text declared
// windows-1252 or ISO-8859-1 is decoded with the Windows code page, and so is
// one that claims UTF-8 while its bytes are not (with a warning). A DOCTYPE
// is passed over: no entity it declares is ever resolved, so nothing outside
// the text is read and an entity reference stays in the text as written.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <vector>

namespace xml {

// The bytes the parser takes and the encoding to tell it. `aviso` names a
// text whose bytes are not the UTF-8 it claims (read as Windows-1252);
// otherwise it comes back empty.
QByteArray BytesParaParser(const QByteArray& bytes, pugi::xml_encoding& codificacao, QString& aviso);

// What loading made of a text.
struct ResultadoXml {
    bool ok = false;
    // The parser's message and the offset of the fault in the bytes parsed.
    QString mensagem;
    qint64 posicao = -1;
    // From BytesParaParser.
    QString avisoCodificacao;
    explicit operator bool() const { return ok; }
};

// Which nodes the document keeps besides elements, texts and the
// declaration: the readers of notes need none; a viewer wants comments and
// processing instructions too.
enum class NosXml { SoDados, ComComentarios };

ResultadoXml CarregaXml(pugi::xml_document& doc, const QByteArray& bytes, NosXml nos = NosXml::SoDados);
// A text already decoded to Unicode; its declaration's encoding is not
// looked at.
ResultadoXml CarregaTextoXml(pugi::xml_document& doc, const QString& texto, NosXml nos = NosXml::SoDados);

// Node names and tags compared upper-cased and whole, prefix included
// (ASCII letters: every tag the readers know is ASCII). Inline: the readers
// compare every child's name with their tags.
inline bool MesmoNomeXml(const char* nome, const char* tag) {
    for (;; ++nome, ++tag) {
        char a = *nome, b = *tag;
        if (a >= 'a' && a <= 'z') a = char(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z') b = char(b - 'a' + 'A');
        if (a != b) return false;
        if (a == 0) return true;
    }
}
// true for an element whose whole content is one text node (plain or
// CDATA); an empty element and one with element children are not.
bool EhElementoTexto(const pugi::xml_node& node);
// The text of a text element (empty for any other node).
QString TextoDoElemento(const pugi::xml_node& node);
// A node's name as the document spells it, prefix included; "#text",
// "#cdata-section" and "#comment" for those nodes.
QString NomeDoNo(const pugi::xml_node& node);
// The node's attributes as "name=value" lines, in attribute order.
QStringList PegaAtributos(const pugi::xml_node& no);
// A pseudo-attribute of the document's XML declaration by name ("version",
// "encoding", "standalone"), as written; empty when the text has no
// declaration or the declaration lacks it.
QString AtributoDaDeclaracao(const pugi::xml_document& doc, const char* nome);
// Every element at the top of the document, in order (a text may hold more
// than one; document_element() gives only the first).
std::vector<pugi::xml_node> ElementosDoTopo(const pugi::xml_document& doc);

}  // namespace xml
