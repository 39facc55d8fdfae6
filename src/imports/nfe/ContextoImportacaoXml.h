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

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace pugi {
class xml_node;
}
class SinkLinhasXml;
class TNfeTxt2;
class TXmlBaseTxt2;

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
    // The lines of the last unexpected-node statement.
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
    // The next DI code of the item (key routine of X112_PROD_DI).
    void ProximoDiXml();
    // Folder and file name joined with the native separator.
    QString PathArquivoAtualXml() const;
    // Characters replaced by '?' in the records since the file began.
    int CaracteresTrocadosArquivo() const;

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

    // One X370_NAO_PREVISTOS row for a node the reader labelled `onde` did
    // not expect: its name, its text when it is a text element (else NULL),
    // the note's key and the file. A failure raises ErroGravacaoXml.
    void GravaNaoPrevisto(const QString& onde, const pugi::xml_node& node);

    // End of a batch: the key generators of X111_PROD and X112_PROD_DI raised
    // to the stored maxima (never lowered), the per-import values reset and
    // the store free for another batch.
    void ZeraImportacaoAtual();

private:
    void GravaNota(TXmlBaseTxt2& r);
    void GravaItem(TXmlBaseTxt2& r, bool comProduto);
    void GravaRepetido(TXmlBaseTxt2& r);
    void Libera();

    SinkLinhasXml& sink_;
    TNfeTxt2& nfe_;
    QString reservado_;
    int trocadosNaoPrevistos_ = 0;
};
