#pragma once

// Miraduto's one reader of XML files: it holds the document the last open
// left and answers questions about it (the names of its first top-level
// nodes for any XML file; for a processed NF-e its layout version, access
// key, emitter and recipient and the date of issue). It writes to no
// database; besides its answers it only asks the user, opens a file for
// viewing and renames a file that failed to open.
//
// Failures are raised with the reader's texts, each layer putting its own
// before the inner one. One document at a time: a caller opens a file and
// reads its facts before anything opens another.

#include "imports/nfe/DocumentoNfeXml.h"

#include <pugixml.hpp>

#include <QString>
#include <QStringList>

#include <memory>

namespace miraduto {

class Tdmmiraduto {
public:
    Tdmmiraduto();
    ~Tdmmiraduto();

    // Any XML file: true when read and parsed; every other outcome raises
    // (the user is asked whether to rename the file to ".errxml" and to view
    // it).
    bool AbreArquivosXmlQualquer(const QString& arquivo);
    bool AbreTextoXmlQualquer(const QString& texto);
    // The names of the document's first and second top-level nodes (the
    // first again when it has one); comments are passed over.
    QString TipoArquivosXmlQualquer();
    QString PegaNode1XmlQualquer();
    QString PegaNode0XmlNfe();
    // The name of the document element when it is nfeProc (in any case), as
    // spelled; empty for any other document.
    QString PegaNode1XmlNfe();

    // An NF-e: true for a registrable note (an nfeProc holding its NFe and
    // protNFe, in either order, whatever precedes it), false for any other
    // document; a file that cannot be read or parsed raises (outside a run
    // the user is asked whether to view it and to rename it to ".erroxml").
    bool AbreArquivosXmlNfe(const QString& arquivo);
    bool AbreTextoXmlNfe(const QString& texto);
    bool EhNfeNormal() const;
    bool EhNfeProc() const;
    void LeVersaoXmlNfe();
    QString BuscaVersoesXml(const QString& arquivo);
    // The NFe element of an accepted NF-e; a null node otherwise.
    pugi::xml_node PegaNodeNfe() const;
    QString PegaChaveAcesso();
    // The key: the Id without a leading "NFe" (any case).
    QString PegaChave();
    QString PegaCnpjEmitente();
    QString PegaCnpjDestinatario();
    QString PegaDataEmissao();
    QString PegaAnoEmissao();
    QString PegaMesEmissao();

    bool Ativo() const { return ativo_; }
    // While true nothing is asked, viewed or renamed (an import run logs what
    // fails and goes on).
    bool Silencioso = false;
    // Why the last NF-e opened was not registrable, in words a user reads
    // ("sem protNFe", "evento procEventoNFe", "NFe fora de nfeProc",
    // "elemento raiz <enviNFe>, não é NF-e"; for a text that does not parse,
    // set as it raises: "arquivo vazio", "não é XML: ...", "XML incompleto:
    // ..." for a document cut short, or "XML mal formado: " and the parser's
    // reason); empty after a registrable one and after a file that could not
    // be read.
    QString Motivo;

    QString ArquivoXml;
    QString VersaoXml;

private:
    // The file's bytes as lines joined by CR LF.
    QByteArray LeArquivo(const QString& arquivo);
    bool CarregaBytes(const QByteArray& bytes);
    bool CarregaTexto(const QString& texto);
    void Desativa();
    std::vector<pugi::xml_node> Topo() const;
    QString CnpjDoGrupo(int grupo, const char* operacao);
    bool AbreNfeCarregado();

    // The note of the loaded document, found by name.
    const NotaNfeXml* Nota() const;
    bool Pergunta(const QString& texto) const;

    std::unique_ptr<pugi::xml_document> xmldoc;
    const DocumentoNfeXml& Documento() const;
    mutable DocumentoNfeXml documento_;
    mutable bool documentoLido_ = true;
    bool ativo_ = false;
};

extern Tdmmiraduto* dmmiraduto;

}  // namespace miraduto
