#pragma once

// The document set of the NF-e document component: a text, a stream or a
// file becomes one note per NFe element the NF-e document step finds, each
// with its own protocol, read into its own object model. A note keeps its
// situation and its warnings: the key's check digit, infNFe's Id against the
// protocol's chNFe, the key's model digits against mod, a key that is not
// 44 digits, and the reader's values that did not convert. A note the reader
// refuses (no Id, no versao) is not added; the others of the text are read,
// and the load's outcome names the refusal. A text that declares a document
// type (<!DOCTYPE ...>, whatever entities it declares) is refused whole, as
// no entity of it is ever resolved. The outcome also says what a
// text without a note holds. As the original set did, a note's texts also
// have the entities of SubstituiEntidadesDoConjunto replaced once more after
// the parser's own decoding.

#include "imports/nfe/DocumentoNfeXml.h"
#include "tools/danfe/nfe/lmqNFe.h"
#include "tools/danfe/nfe/lmqNFeR.h"

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace lumarquete {

class TLmqNFe;

// The errors of the document component and the renderers.
class ELmqNFeException : public std::runtime_error {
public:
    explicit ELmqNFeException(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
};

// What the document component asks of a DANFE renderer. The component
// watches the renderer it names: when that one is destroyed, the component
// names none.
class TLmqDANFeRenderizador : public QObject {
public:
    ~TLmqDANFeRenderizador() override = default;
    // Prints the note, or with none the component's set as the renderer
    // does.
    virtual void ImprimirDANFE(const TNFe* NFe = nullptr) = 0;
    virtual TpcnTipoImpressao TipoDANFE() const = 0;
    // The renderer's side of the binding: the component it names. Setting
    // the value it holds already does nothing.
    virtual TLmqNFe* LmqNFe() const = 0;
    virtual void SetLmqNFe(TLmqNFe* componente) = 0;
};

// Free routine: whether the text, in lower case, holds "<signature".
bool XmlEstaAssinado(const QString& texto);

class NotaFiscal {
public:
    // Starting values from the component's settings (and the bound
    // renderer's print kind); the reader overwrites what the XML holds.
    explicit NotaFiscal(TLmqNFe& componente);
    NotaFiscal(const NotaFiscal&) = delete;
    NotaFiscal& operator=(const NotaFiscal&) = delete;

    TNFe NFe;
    TNFeR NFeR;
    // The note's text: its envelope (nfeProc) or its NFe, in UTF-8 with the
    // declaration in front.
    QString XMLOriginal;
    // XMLOriginal when it holds a signature, else empty.
    QString XMLAssinado;
    // The file the note came from; empty for a stream or a text.
    QString NomeArq;
    // From the document step: AUTORIZADA, CANCELADA, DENEGADA, NAO
    // AUTORIZADA or SEM PROTOCOLO.
    QString Situacao;
    QStringList Avisos;
    // infNFe's Id as written, from the load.
    QString Id;

    // Reads a text of its own (its first NFe and protocol); raises as the
    // reader does.
    bool LerXml(const QString& texto);
    void SetXMLOriginal(const QString& texto);

private:
    friend class TNotasFiscais;
    void ValoresIniciais();
    // Folded: the model and the texts given up, the text kept as its UTF-8
    // bytes compressed, to be read again when the note is asked for.
    bool Dobrada() const { return dobrada_; }
    void Dobra();
    void Desdobra();

    TLmqNFe& componente_;
    bool dobravel_ = false;  // its text holds its protocol: read again, it gives the same model
    bool dobrada_ = false;
    bool assinada_ = false;
    QByteArray texto_;
};

// What one load found.
struct TResultadoCargaNFe {
    // The text did not parse: the parser's message and offset.
    bool xmlInvalido = false;
    // The text declares a document type (a DTD, its entities): refused
    // whole, none of its notes read.
    bool dtd = false;
    QString mensagem;
    qint64 posicao = -1;
    // The document element and what a text without a note holds.
    QString raiz;
    DocumentoNfeXml::Tipo tipo = DocumentoNfeXml::Tipo::Outro;
    std::vector<EventoNfeXml> eventos;
    // Notes added, and the notes refused: their place among the text's notes
    // (from 0), their Id and the reader's message.
    int notasLidas = 0;
    struct Recusa {
        int posicao;
        QString id, mensagem;
    };
    std::vector<Recusa> recusadas;
};

class TNotasFiscais {
public:
    explicit TNotasFiscais(TLmqNFe& componente) : componente_(componente) {}

    int Count() const { return int(notas_.size()); }
    NotaFiscal& Add();
    // An index outside the set raises std::out_of_range. A set loaded
    // keeps each note folded, its text alone, and reads its model again
    // when Items asks for it; the note stays read until Dobra folds it.
    NotaFiscal& Items(int i);
    // The note as it stands, its model and texts not read again when it is
    // folded: what the load found of it (Id, Situacao, Avisos, NomeArq), and
    // the address of its model.
    NotaFiscal& Dados(int i);
    // Whether note i is folded, and folds it (a note whose text does not
    // hold its protocol stays read).
    bool Dobrada(int i) { return Dados(i).Dobrada(); }
    void Dobra(int i) { Dados(i).Dobra(); }
    void Clear() { notas_.clear(); }

    // Each adds the notes it finds (notes already there stay) and is true
    // when the set is not empty afterwards. A file is read by the XML
    // layer's rules (byte-order mark, declaration, else UTF-8), and so are
    // a stream's bytes (a stored TEXTO_XML); a text is Unicode already. A
    // file that cannot be read raises std::runtime_error and changes
    // nothing.
    bool LoadFromFile(const QString& caminho);
    bool LoadFromStream(QIODevice& stream);
    bool LoadFromString(const QString& texto);
    // The outcome of the last load.
    const TResultadoCargaNFe& Resultado() const { return resultado_; }

    // Raises ELmqNFeException "Componente DANFE não associado." when the
    // component has no renderer.
    void VerificarDANFE() const;
    // The bound renderer prints the set.
    void Imprimir();

private:
    // `lidos`: the bytes the document was parsed from, when it was parsed
    // from them as they are.
    // `primeira`: the place among the text's notes of the document's first.
    bool Carrega(const pugi::xml_document& doc, const QString& nomeArq, const QByteArray* lidos = nullptr,
                 int primeira = 0);
    // A file of many notes in their envelopes read one envelope at a time;
    // false (nothing added) for a file that is read whole.
    bool CarregaLote(const QByteArray& bytes, const QString& caminho);

    TLmqNFe& componente_;
    std::vector<std::unique_ptr<NotaFiscal>> notas_;
    TResultadoCargaNFe resultado_;
};

}  // namespace lumarquete
