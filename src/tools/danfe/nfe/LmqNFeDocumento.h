#pragma once

// The NF-e document component: what the renderers ask of it besides the
// notes themselves. The NFC-e consultation address and QR-code content come
// from the services table (base addresses by model, state, environment,
// service and QR-code version), a resource file read when the component is
// made; the contingency key and the grouped access key are computed here.
//
// This program never holds the taxpayer's consumer token (CSC): a QR code the
// note carries is printed as it stands, and one built here (with a
// substitute token) is listed among the warnings as one the authority
// cannot verify. An address missing from the table gives the empty text and
// a warning, so that the receipt still prints without that line.

#include "fb/Value.h"
#include "tools/danfe/nfe/lmqConversao.h"
#include "tools/danfe/nfe/lmqConversaoNFe.h"
#include "tools/danfe/nfe/LmqNFeNotasFiscais.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace lumarquete {

// One entry of the services table; `versao` < 0 is an entry without version.
struct TServicoDFe {
    QString modelo, uf;
    TpcnTipoAmbiente ambiente = TpcnTipoAmbiente::taHomologacao;
    QString servico;
    double versao = -1;
    QString endereco;
};

// The base addresses of the state web services. A line of the file is
// "model;state;environment code;service;version;address", read through the
// record reading: the version may be empty, the address holds the rest of
// the line (";" too); blank lines and lines starting with "#" are skipped.
// A line that is not of the layout is left out and named in Avisos().
class TTabelaServicosDFe {
public:
    // Replaces the entries with the file's; false (and no entry) when the
    // file cannot be read.
    bool Carregar(const QString& arquivo);
    // What the last reading left out or found (a line refused, named with
    // its field; a last line without its end), the file named.
    const QStringList& Avisos() const { return avisos_; }
    void Adicionar(const TServicoDFe& s) { servicos_.push_back(s); }
    const std::vector<TServicoDFe>& Todos() const { return servicos_; }
    // The entry for that version, else for the highest listed version below
    // it, else the one without version; `achou` false when none.
    QString Endereco(bool& achou, const QString& modelo, const QString& uf, TpcnTipoAmbiente ambiente,
                     const QString& servico, double versao) const;
    // The file shipped beside the program.
    static QString ArquivoPadrao();

private:
    std::vector<TServicoDFe> servicos_;
    QStringList avisos_;
};

// The parts of a note that the contingency key reads. The NF-e object model
// fills it; money values keep their four decimals.
struct TDadosContingencia {
    QString ufDest;            // Dest.EnderDest.UF
    int cMunDest = 0;          // Dest.EnderDest.cMun
    int cMunEmit = 0;          // Emit.EnderEmit.cMun
    TpcnTipoNFe tpNF = TpcnTipoNFe::tnSaida;
    TpcnTipoEmissao tpEmis = TpcnTipoEmissao::teNormal;
    QString CNPJCPFDest;       // Dest.CNPJCPF
    fb::Decimal vNF, vICMS, vST;
    QDate dEmi;
};

class TLmqNFe {
public:
    struct TConfiguracoes {
        TpcnVersaoQrCode VersaoQRCode = TpcnVersaoQrCode::veqr200;
        QString CSC;
        QString IdCSC;
        // The starting values of a new note of the document set.
        TpcnModeloDF ModeloDF = TpcnModeloDF::moNFe;
        TpcnVersaoDF VersaoDF = TpcnVersaoDF::ve400;
        TpcnTipoEmissao FormaEmissao = TpcnTipoEmissao::teNormal;
        TpcnTipoAmbiente Ambiente = TpcnTipoAmbiente::taHomologacao;
        QString UF = QStringLiteral("SP");
        // Kept for the window's settings; printing uses none of them.
        QString FormatoAlerta;
        int AguardarConsultaRet = 0;
        QString QuebradeLinha;
        int IdCSRT = 0;
        // Where the documents' files go: sub-folders of a starting folder.
        struct TArquivos {
            // Folders dated by the note's issue date instead of today.
            bool EmissaoPathNFe = false;
            // A last folder named after the document's model.
            bool AdicionarLiteral = false;
            bool SepararPorCNPJ = false;
            bool SepararPorIE = false;
            bool SepararPorModelo = false;
            bool SepararPorAno = false;
            bool SepararPorMes = false;
            bool SepararPorDia = false;

            // The starting folder followed, each ending in '/', by the
            // asked sub-folders in this order: the CNPJ/CPF's digits, the
            // IE's digits, the model's description, the year (yyyy), the
            // month (MM), the day (dd), the literal. An empty part gives no
            // folder.
            QString GetPath(const QString& aPath, const QString& aLiteral, const QString& CNPJ, const QString& IE,
                            const QDateTime& Data, const QString& ModeloDescr) const;
        } Arquivos;
    };

    // Reads the services table shipped beside the program.
    TLmqNFe();
    // The bound renderer forgets this component.
    ~TLmqNFe();
    TLmqNFe(const TLmqNFe&) = delete;
    TLmqNFe& operator=(const TLmqNFe&) = delete;

    TConfiguracoes& Configuracoes() { return conf_; }
    // The document set.
    TNotasFiscais& NotasFiscais() { return notas_; }
    // The bound renderer, none when it was destroyed. Binding another
    // unbinds the one before from its side: the component names V, V names
    // the component, the previous renderer names no component.
    TLmqDANFeRenderizador* DANFE() const { return danfe_.data(); }
    void SetDANFE(TLmqDANFeRenderizador* V);
    const TConfiguracoes& Configuracoes() const { return conf_; }
    TTabelaServicosDFe& Servicos() { return servicos_; }

    // What the last prints could not do as the authority would: addresses
    // missing from the table and QR codes built without the taxpayer's token.
    const QStringList& Avisos() const { return avisos_; }
    void LimparAvisos() { avisos_.clear(); }

    static TpcnVersaoQrCode AjustarVersaoQRCode(TpcnVersaoQrCode AVersaoQRCode, TpcnVersaoDF AVersaoXML);
    QString GetURLConsultaNFCe(int CUF, TpcnTipoAmbiente TipoAmbiente, double Versao);
    QString GetURLQRCode(int CUF, TpcnTipoAmbiente TipoAmbiente, const QString& AChaveNFe, const QString& Destinatario,
                         const QDateTime& DataHoraEmissao, const fb::Decimal& ValorTotalNF,
                         const fb::Decimal& ValorTotalICMS, const QString& DigestValue, double Versao);
    // The word of the component's own model: "NFe" or "NFCe".
    QString GetNomeModeloDFe() const;
    // 35 digits and a check digit (one short with a one-digit municipality).
    static QString GerarChaveContingencia(const TDadosContingencia& FNFe);
    // The digits of the text in groups of four separated by single blanks.
    static QString FormatarChaveAcesso(const QString& AValue);

private:
    QString EnderecoServico(int CUF, TpcnTipoAmbiente TipoAmbiente, const QString& servico,
                            TpcnVersaoQrCode versaoQR);

    TConfiguracoes conf_;
    TTabelaServicosDFe servicos_;
    QStringList avisos_;
    TNotasFiscais notas_{*this};
    QPointer<TLmqDANFeRenderizador> danfe_;
};

}  // namespace lumarquete
