/*
 * Finds a note's XML file on disk again from the stored folder and name, checking a candidate by
 * its content. Localiza hands the path search a test that parses the file offered and compares the
 * keys of its NFes with the note's; the free function does one such search with a locator of its
 * own.
 */
#include "imports/nfe/ArquivoNotaXml.h"

#include "common/Geralbrevanton_4.h"
#include "imports/nfe/DocumentoNfeXml.h"

#include <QFile>

#include <pugixml.hpp>

bool ArquivoEhDaNota(const QString& caminho, const QString& idNota) {
    const QString id = idNota.trimmed();
    const QString chave = ChaveDoIdNfe(id);
    // A non-empty id that yields no key can match nothing, so the file is not even opened.
    if (!id.isEmpty() && chave.isEmpty()) return false;
    QFile f(caminho);
    // leitura [QFile]: an XML note, parsed whole by pugixml
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default & ~pugi::parse_doctype)) return false;
    const DocumentoNfeXml d = LeDocumentoNfeXml(doc);
    for (const NotaNfeXml& n : d.notas)
        if (id.isEmpty() ? n.id.trimmed().isEmpty() : n.chave == chave) return true;
    return false;
}

ArquivoNotaXml LocalizadorArquivosNotaXml::Localiza(const QString& pasta, const QString& nome, const QString& idNota) {
    ArquivoNotaXml a;
    a.gravado = MontaCaminho(pasta, nome);
    a.encontrado = caminhos_.Localiza(pasta, nome, [&idNota](const QString& c) { return ArquivoEhDaNota(c, idNota); });
    return a;
}

ArquivoNotaXml LocalizaArquivoNotaXml(const QString& pasta, const QString& nome, const QString& idNota) {
    return LocalizadorArquivosNotaXml().Localiza(pasta, nome, idNota);
}
