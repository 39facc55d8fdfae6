#pragma once

// The NF-e reader's state for one import batch and for the file being read:
// the values that tie the rows of one note together (note code, item number,
// product and DI codes, the note's Id, the emitter and date the item rows
// copy) and the facts about the file. The writers of the group records set
// the row keys from it and hand each row to the context's row sink; a file's
// warnings (texts cut, unreadable dates, replaced characters, tax rows
// without product) gather in its log.
//
// One batch at a time may write a store: a second batch on a store whose
// batch is still running is refused.

#include "imports/nfe/DocumentoNfeXml.h"
#include "xml/LeituraXml.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>

class SinkLinhasXml;
class TNfeTxt2;
class TXmlBaseTxt2;

// A failure while a group of a note was read: the reader that met it, the
// table of the row that could not be stored (empty when none) and the
// message. It ends the note.
class ErroLeituraXml : public std::runtime_error {
public:
    ErroLeituraXml(const QString& leitor, const QString& tabela, const QString& mensagem);
    // The failure e met inside the reader; a failure that already names its
    // reader keeps it.
    static ErroLeituraXml De(const QString& leitor, const std::exception& e);
    QString Leitor;
    QString Tabela;
    QString Mensagem;
};

// A batch refused or a failure of the reader state.
class ErroImportacaoXml : public std::runtime_error {
public:
    explicit ErroImportacaoXml(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), Mensagem(mensagem) {}
    QString Mensagem;
};

// true when the text holds a '>' anywhere.
bool ContemMarcaXml(const QString& texto);
// yyyy-mm-dd (anything after the tenth character ignored) to dd/mm/yyyy;
// a shorter text gives shorter pieces.
QString ConverteDataXml(const QString& texto);
// The name rules of the XML layer, shared by every reader of NF-e.
using xml::EhElementoTexto;
using xml::MesmoNomeXml;
using xml::NomeDoNo;
using xml::TextoDoElemento;
// The text of a text element as the parsed document holds it (UTF-8);
// nullptr for every node that EhElementoTexto refuses.
const char* TextoDoElementoXml(const pugi::xml_node& no);
// The same for a node that is another node's child (as the readers walk
// them), with one look fewer.
const char* TextoDoFilhoXml(const pugi::xml_node& filho);
// What an unexpected node holds: the text of a text element or of a text
// node; the markup of an element with children or attributes (a group
// outside the known ones keeps all its values); empty for an empty element.
QString ConteudoDoNoXml(const pugi::xml_node& node);

// What the import made of one file.
struct ResultadoImportacaoXml {
    enum class Tipo {
        Nota,             // a note stored, with its situation
        Duplicada,        // a note whose key was already stored: skipped
        Evento,           // an event of a note stored
        EventoDuplicado,  // an event already stored: skipped
        NaoImportado,     // a document of another kind, or a note without protocol
        XmlInvalido,      // the file could not be parsed
        Erro,             // the note failed and was undone
        Ausente,          // the file was not there
    };
    Tipo tipo = Tipo::Ausente;
    // Nota: AUTORIZADA, CANCELADA, DENEGADA, NAO AUTORIZADA or SEM PROTOCOLO.
    QString situacao;
    // The note's or the event's access key (44 digits), when known.
    QString chave;
    // NaoImportado: the document element and why; Duplicada and
    // EventoDuplicado: where it was stored before.
    QString raiz;
    QString motivo;
    // XmlInvalido: the parser's message and the offset in the file; Erro:
    // the failure, with the reader and table it names.
    QString mensagem;
    qint64 posicao = -1;
    QString leitor;
    QString tabela;
    // Characters replaced, texts cut, numbers rounded, key check digit, Id
    // against the protocol's key.
    QStringList avisos;
};
// Why a batch could not be registered: a store that is read-only said in
// plain words, any other failure in the database's own.
QString MotivoDaRecusaXml(const std::exception& e);
// "NOTA", "DUPLICADA", "EVENTO", "EVENTO_DUPLICADO", "NAO_IMPORTADO",
// "XML_INVALIDO", "ERRO", "AUSENTE".
QString NomeResultadoXml(ResultadoImportacaoXml::Tipo tipo);
// DigitoChaveNfe, the situation and the key of a note: the NF-e document
// step's.

class ContextoImportacaoXml {
public:
    // The context writes through sink into the records of nfe.
    ContextoImportacaoXml(SinkLinhasXml& sink, TNfeTxt2& nfe);
    ~ContextoImportacaoXml();
    ContextoImportacaoXml(const ContextoImportacaoXml&) = delete;
    ContextoImportacaoXml& operator=(const ContextoImportacaoXml&) = delete;

    SinkLinhasXml& Sink() { return sink_; }
    TNfeTxt2& Nfe() { return nfe_; }

    // ------------------------------------------------------------ state
    // Per import batch.
    qint64 CodigoNfeAtualXml = 0;
    qint64 CodigoImportacaoXml = 0;
    QString DataImportacaoXml;
    QString HoraImportacaoXml;
    // Per file.
    qint64 ItemAtualXml = 0;
    qint64 CodigoProdAtualXml = 0;
    qint64 CodigoDiAtualXml = 0;
    QString IdInfNfeAtualXml;
    QString VersaoInfNfeAtualXml;
    QString DeclVersionAtualXml;
    QString DeclEncodingAtualXml;
    QString VersaoNfeProcAtualXml;
    QString VersaoProtNfeAtualXml;
    QString IdInfProtAtualXml;
    QString DiretorioArquivoAtualXml;
    QString NomeArquivoAtualXml;
    QString PathCompletoAtualXml;
    QString DataEmissaoAtualXml;
    QString CnpjCpfEmitenteAtualXml;
    QString UfEmitenteAtualXml;
    QString MunicipioEmitenteAtualXml;
    // The file's log.
    QStringList Avisos;
    // The lines of the last unexpected-node statement refused.
    QStringList ListaNaoPrevistos;

    // Per-file values back to their start (IdInfProtAtualXml "0").
    void InicializaVarsArquivoXml();
    // The per-file values, then the per-import ones (note code and batch 0).
    void InicializaVarsImportaXml();
    // A new batch with its code, dated now. Refused while another batch runs
    // on the same store.
    void IniciaVarsImportacaoXml(qint64 codigoImportacao);
    // A new file: the per-file values reset, the next note code taken from
    // the store's note-code generator, the folder, name and full path kept.
    void AtribuiArquivoAtualXml(const QString& diretorio, const QString& nome);
    // The next item of the note (its product code not known yet).
    void ProximoItemXml();
    // The codes of the note's next quantos products drawn from the key
    // generator of X111_PROD at once; the product rows take them in turn
    // (and the key routine once they are spent).
    void ReservaCodigosProd(int quantos);
    // The next DI code of the item (key routine of X112_PROD_DI).
    void ProximoDiXml();
    // Folder and file name joined with the native separator.
    QString PathArquivoAtualXml() const;
    // Characters replaced by '?' in the records since the file began.
    int CaracteresTrocadosArquivo() const;
    // Where a text stored with '?' for the characters the store cannot hold
    // is, as its warning names it: "importação 3" while the batch row is
    // written, "evento 110111 da nota <key>" for an event's row, otherwise
    // "nota <key>" (its number when it has no key), with ", item 2" for the
    // rows of an item.
    QString LugarDasTrocas() const;
    // False for a warning of replaced characters the file's log holds
    // already; true (and kept) for a new one.
    bool TrocaNova(const QString& aviso);

    // ---------------------------------------------------------- writers
    void GravaIdeNfe();
    void GravaEmitNfe();
    void GravaDestNfe();
    void GravaAvulsaNfe();
    void GravaRetiradaNfe();
    void GravaEntregaNfe();
    void GravaDetProdNfe();
    void GravaDetProdNfeDI();
    void GravaDetProdNfeDIAdi();
    void GravaDetImpostoICMS00();
    void GravaDetImpostoICMS10();
    void GravaDetImpostoICMS20();
    void GravaDetImpostoICMS30();
    void GravaDetImpostoICMS40();
    void GravaDetImpostoICMS51();
    void GravaDetImpostoICMS60();
    void GravaDetImpostoICMS70();
    void GravaDetImpostoICMS90();
    void GravaDetImpostoICMSPART();
    void GravaDetImpostoICMSST();
    void GravaDetImpostoICMSSN101();
    void GravaDetImpostoICMSSN102();
    void GravaDetImpostoICMSSN201();
    void GravaDetImpostoICMSSN202();
    void GravaDetImpostoICMSSN500();
    void GravaDetImpostoICMSSN900();
    void GravaDetImpostoNfeIcms();
    void GravaDetImpostoIpiTribNfe();
    void GravaDetImpostoIpiNtNfe();
    void GravaDet_INFADPROD();
    void GravaTotalIcmsNfe();
    void GravaTranspNfe();
    void GravaTranspRetNfe();
    void GravaTranspReboqueNfe();
    void GravaTranspVolNfe();
    void GravaCobrFatNfe();
    void GravaCobrDupNfe();
    void GravaInfAdFiscoNfe();
    void GravaInfCplNfe();
    void GravaInfAdicObsCont();
    void GravaInfAdicObsFisco();

    // ----------------------------------------------------------- driver
    // A new batch: its code from the key routine of X000_0_IMPXML, its row
    // (description, folder, date and time, connection) written and made
    // durable, and the store held for it. False when the batch could not
    // start (the log says why: another program's batch holds the store, the
    // store is read-only, ...): then every file is refused (ERRO) until a
    // batch starts.
    bool InicializaImportaXmlNfe(const QString& diretorio, const QString& descricao);
    // The file of PathCompletoAtualXml, read as one unit (the file itself is
    // never renamed, moved nor written).
    ResultadoImportacaoXml ImportaArquivoXml();
    // The same for a file's bytes: an authorised note (nfeProc) with its
    // groups, protocol and the events it holds; an event document; or a
    // document of another kind, which stores nothing. A note's rows are kept
    // only whole; a note whose key is stored already is skipped.
    ResultadoImportacaoXml ImportaDocumentoXml(const QByteArray& bytes);
    // The batch's log: one line for each file that was skipped or failed.
    QStringList LogImportacao;
    // The warnings of the batch row (a folder stored with '?'), from the
    // last InicializaImportaXmlNfe.
    QStringList AvisosDoLote;
    // Notes and seconds after which the batch's rows are made durable.
    int NotasPorConfirmacao = 300;
    int SegundosPorConfirmacao = 5;

    // The steps of a document, in the order the driver runs them.
    void PegaDeclaracaoXml(const pugi::xml_document& doc);
    bool EhNfeProc(const pugi::xml_node& raiz) const;
    bool EhProcCancNfe(const pugi::xml_node& raiz) const;
    void LeVersaoXmlNfe(const pugi::xml_node& nfeProc);
    void PegaIdInfNfe(const pugi::xml_node& nfeProc);
    void PegaNfeProc(const pugi::xml_node& nfeProc);
    void PegaNfe(const pugi::xml_node& nfe);
    void PegaProtNfe(const pugi::xml_node& protNFe);
    void PegaProtInfProt(const pugi::xml_node& infProt);
    // The file row of the note: file, declaration, versions, protocol, key
    // and batch.
    void GravaArqXml();
    // An event (procEventoNFe, evento, retEvento, procCancNFe) as an
    // X380_EVENTOS row, once: false when it was stored already. A key it
    // does not name is the enclosing note's.
    bool GravaEventoXml(const pugi::xml_node& evento, const QString& chaveNota);
    // The protocol of the note being read.
    QString CStatProtAtualXml;
    QString ChaveProtAtualXml;

    // ---------------------------------------------------------- readers
    // Each reader takes its group element, visits the children in document
    // order and makes its tests in a fixed order, the first match deciding:
    // a sub-group it knows (names compared upper-cased and whole, prefix
    // included) goes to the sub-group's reader and then its writer, or is
    // passed over; a text element is stored on the reader's record under its
    // name; anything else becomes an X370_NAO_PREVISTOS row under the
    // reader's label. Failures propagate; PegaInfNfe ends the note with an
    // ErroLeituraXml naming the group's reader.

    // The groups of infNFe in document order, each with its keys and
    // writers. The emission date and the emitter that the product rows copy
    // are taken from ide and emit wherever they stand among the children.
    void PegaInfNfe(const pugi::xml_node& infNFe);

    void PegaIdeNfe(const pugi::xml_node& no);
    void PegaEmitNfe(const pugi::xml_node& no);
    void PegaEndEmit(const pugi::xml_node& no);
    void PegaAvulsaNfe(const pugi::xml_node& no);
    void PegaDestNfe(const pugi::xml_node& no);
    void PegaEndDest(const pugi::xml_node& no);
    void PegaRetiradaNfe(const pugi::xml_node& no);
    void PegaEntregaNfe(const pugi::xml_node& no);

    void PegaDetNfe(const pugi::xml_node& no);
    void PegaDetProdNfe(const pugi::xml_node& no);
    void PegaDetProdNfeDI(const pugi::xml_node& no);
    void PegaDetProdNfeDIAdi(const pugi::xml_node& no);
    void PegaDetImpostoNfe(const pugi::xml_node& no);
    void PegaDetImpostoNfeIcms(const pugi::xml_node& no);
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
    void PegaDetImpostoIpiNfe(const pugi::xml_node& no);
    void PegaDetImpostoIpiTribNfe(const pugi::xml_node& no);
    void PegaDetImpostoIpiNtNfe(const pugi::xml_node& no);
    void PegaDet_INFADPROD(const pugi::xml_node& no);

    void PegaTotalNfe(const pugi::xml_node& no);
    void PegaTotalIcmsNfe(const pugi::xml_node& no);
    void PegaTotalIssqnNfe(const pugi::xml_node& no);
    void PegaTranspNfe(const pugi::xml_node& no);
    void PegaTranspTransportaNfe(const pugi::xml_node& no);
    void PegaTranspVeicNfe(const pugi::xml_node& no);
    void PegaTranspRetNfe(const pugi::xml_node& no);
    void PegaTranspReboqueNfe(const pugi::xml_node& no);
    void PegaTranspVolNfe(const pugi::xml_node& no);
    void PegaCobrNfe(const pugi::xml_node& no);
    void PegaCobrFatNfe(const pugi::xml_node& no);
    void PegaCobrDupNfe(const pugi::xml_node& no);
    // The additional information: a failure of any of its groups ends the
    // note with the failing reader's name (no question, nothing opened).
    void PegaInfAdicNfe(const pugi::xml_node& no);
    void PegaInfAdFiscoNfe(const pugi::xml_node& no);
    void PegaInfAdicObsCont(const pugi::xml_node& no);
    void PegaInfAdicObsFisco(const pugi::xml_node& no);

    // The element's attributes as "name=value" lines, in attribute order.
    void PegaAtributos(const pugi::xml_node& no, QStringList& lista) const;
    // name=value of the attributes of the node being read.
    QStringList ListaAtributos;

    // One X370_NAO_PREVISTOS row for a node the reader labelled `onde` did
    // not expect: its name, what it holds (ConteudoDoNoXml; NULL when
    // nothing), the note's key and the file. A failure raises
    // ErroGravacaoXml.
    void GravaNaoPrevisto(const QString& onde, const pugi::xml_node& node);

    // End of a batch (after its last file or a cancellation): the key
    // generators of X111_PROD and X112_PROD_DI raised to the stored maxima
    // (never lowered), what was written made durable, the batch's end mark
    // written when it ran to its end (concluida), the per-import values
    // reset and the store free for another batch.
    void ZeraImportacaoAtual(bool concluida = true);

    struct GrupoXml;
    struct VarianteIcmsXml;

private:
    void LeGrupo(const GrupoXml& g, const pugi::xml_node& no);
    void LeVarianteIcms(const VarianteIcmsXml& v, const pugi::xml_node& no);
    void LeObservacao(const GrupoXml& g, const char* leitor, const pugi::xml_node& no);
    // Reads ide and emit ahead, without rows, when an item comes before them.
    void AntecipaValoresDaNota(const pugi::xml_node& infNFe);
    void GuardaDataEmissao();
    void GuardaEmitente();
    ResultadoImportacaoXml ImportaNfeProc(const pugi::xml_node& nfeProc);
    ResultadoImportacaoXml TrataEventoXml(const pugi::xml_node& raiz);
    void ConfirmaSeDevido();
    // The note or event undone: its outcome ERRO naming the reader, logged.
    ResultadoImportacaoXml Falha(ResultadoImportacaoXml r, const QString& leitor, const std::exception& e);
    bool loteIniciado_ = false;
    // What LugarDasTrocas names besides the note: the batch row being
    // written, the event being written, an item being read.
    bool registrandoLote_ = false;
    QString lugarEvento_;
    bool lendoItem_ = false;
    QSet<QString> trocasDoArquivo_;
    int notasSemConfirmar_ = 0;
    qint64 ultimaConfirmacao_ = 0;

    // The text of a label of the reader tables (a literal: the same address
    // is the same text), kept by its address.
    const QString& Rotulo(const char* rotulo);
    // The name of an element as the document spells it (NomeDoNo), kept by
    // its bytes: the unexpected elements come back note after note.
    const QString& NomeDoElemento(const char* nome);
    static constexpr size_t kVistos = 16;
    struct RotuloVisto {
        const char* rotulo = nullptr;
        QString texto;
    };
    RotuloVisto rotulos_[kVistos];
    struct NomeVisto {
        std::string bytes;
        QString texto;
    };
    NomeVisto nomes_[kVistos];

    void GravaNota(TXmlBaseTxt2& r);
    void GravaItem(TXmlBaseTxt2& r, bool comProduto);
    void GravaRepetido(TXmlBaseTxt2& r);
    void Libera();

    // The text of a number kept while the number stays: the note code, the
    // item and its product code go into every row of their note and item.
    class TextoNumero {
    public:
        const QString& operator()(qint64 n) {
            if (texto_.isNull() || n != n_) {
                n_ = n;
                texto_ = QString::number(n);
            }
            return texto_;
        }

    private:
        qint64 n_ = 0;
        QString texto_;
    };
    TextoNumero textoNota_, textoItem_, textoProd_;

    SinkLinhasXml& sink_;
    TNfeTxt2& nfe_;
    QString reservado_;
    int trocadosNaoPrevistos_ = 0;
    qint64 proximoCodigoProd_ = 0;
    qint64 ultimoCodigoProd_ = -1;
    // While ide and emit are read ahead: no unexpected-node rows.
    bool antecipando_ = false;
};
