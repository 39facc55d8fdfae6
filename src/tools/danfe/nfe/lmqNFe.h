#pragma once

// The NF-e object model: one note in memory, one class per group of the
// national NF-e layout and one member per tag, under the tag's own name.
// Rules every class keeps:
// - it validates, computes and converts nothing: totals stay as given even
//   when the items disagree;
// - sub-objects are members, created with their parent and never absent; an
//   absent group reads as an object with start values;
// - repeated groups are owning lists (TLmqObjectList); writing a list member
//   copies the given list and leaves it with its caller;
// - `Assign`, the copy constructor and the copy assignment copy every field,
//   sub-objects and lists included: a copy shares nothing with its source.
// Field types: text QString; integer int (32-bit); currency Moeda, an exact
// count of ten-thousandths (fb::Decimal at scale -4); real double;
// date-time TDateTime (days since 30 December 1899, the fraction being the
// time of day, 0 = not given); enumerations the one-byte types of the code
// conversions, starting at the first member unless a constructor says other.

#include "platform/fb/Value.h"
#include "tools/danfe/nfe/lmqConversao.h"
#include "tools/danfe/nfe/lmqConversaoNFe.h"
#include "tools/danfe/nfe/LmqObjectList.h"

#include <QString>

#include <cstdint>

namespace lumarquete {

using Moeda = fb::Decimal;
using TDateTime = double;

// Reads a decimal text with a point as separator ("-12.5", "0.00015", "3")
// as currency, from its digits alone: the fifth decimal and the rest round
// half to even ("1.23456" is 1.2346, "0.00005" is 0, "0.00015" is 0.0002).
// A text that is not such a number, or whose value lies beyond the currency
// range (about ±922 337 203 685 477.58), is refused: false, `valor` untouched.
bool TextoDecimalParaMoeda(const QString& texto, Moeda& valor);

// Gives every class of the model its `Assign`, the same as copying by value.
template <typename T>
struct TLmqObjeto {
    void Assign(const T& s) { static_cast<T&>(*this) = s; }
};

// ---------------------------------------------------------------------------
// Document, identification and parties

class TInfNFe : public TLmqObjeto<TInfNFe> {
public:
    TInfNFe() = default;
    // A copy stores the source's Versao() (2.0 for a source without one).
    TInfNFe(const TInfNFe& s) : ID(s.ID), versao_(s.Versao()) {}
    TInfNFe& operator=(const TInfNFe& s) {
        ID = s.ID;
        versao_ = s.Versao();
        return *this;
    }

    QString ID;
    // The stored version when above 0; 2.0 otherwise.
    double Versao() const { return versao_ > 0 ? versao_ : 2.0; }
    void SetVersao(double v) { versao_ = v; }
    // versao="2.00" without a stored version, else the stored value with
    // the mask #0.00 and a point: versao="4.00", versao="3.10".
    QString VersaoStr() const;

private:
    double versao_ = 0;
};

struct TRefNF : TLmqObjeto<TRefNF> {
    int cUF = 0;
    QString AAMM, CNPJ;
    int modelo = 0, serie = 0, nNF = 0;
};

struct TRefNFP : TLmqObjeto<TRefNFP> {
    int cUF = 0;
    QString AAMM, CNPJCPF, IE;
    QString modelo;  // text, unlike TRefNF.modelo
    int serie = 0, nNF = 0;
};

struct TRefECF : TLmqObjeto<TRefECF> {
    TpcnECFModRef modelo = TpcnECFModRef::ECFModRefVazio;
    QString nECF, nCOO;
};

struct TNFrefCollectionItem : TLmqObjeto<TNFrefCollectionItem> {
    QString refNFe, refCTe;
    TRefNF RefNF;
    TRefECF RefECF;
    TRefNFP RefNFP;
};
using TNFrefCollection = TLmqObjectList<TNFrefCollectionItem>;

struct TIde : TLmqObjeto<TIde> {
    int cUF = 0, cNF = 0;
    QString natOp;
    TpcnIndicadorPagamento indPag = TpcnIndicadorPagamento::ipVista;
    int modelo = 0, serie = 0, nNF = 0;
    TDateTime dEmi = 0, dSaiEnt = 0, hSaiEnt = 0;
    TpcnTipoNFe tpNF = TpcnTipoNFe::tnEntrada;
    TpcnDestinoOperacao idDest = TpcnDestinoOperacao::doInterna;
    int cMunFG = 0;
    TNFrefCollection NFref;
    TpcnTipoImpressao tpImp = TpcnTipoImpressao::tiSemGeracao;
    TpcnTipoEmissao tpEmis = TpcnTipoEmissao::teNormal;
    int cDV = 0;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    TpcnFinalidadeNFe finNFe = TpcnFinalidadeNFe::fnNormal;
    TpcnConsumidorFinal indFinal = TpcnConsumidorFinal::cfNao;
    TpcnPresencaComprador indPres = TpcnPresencaComprador::pcNao;
    TindIntermed indIntermed = TindIntermed::iiSemOperacao;
    TpcnProcessoEmissao procEmi = TpcnProcessoEmissao::peAplicativoContribuinte;
    QString verProc;
    TDateTime dhCont = 0;
    QString xJust;
};

// The issuer's and the recipient's addresses. Made alone, an address starts
// empty: the country defaults come from the document's constructor.
struct TEndereco {
    QString xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun, UF;
    int CEP = 0, cPais = 0;
    QString xPais, fone;
};
struct TenderEmit : TEndereco, TLmqObjeto<TenderEmit> {};
struct TenderDest : TEndereco, TLmqObjeto<TenderDest> {};

struct TEmit : TLmqObjeto<TEmit> {
    QString CNPJCPF, xNome, xFant;
    TenderEmit EnderEmit;
    QString IE, IEST, IM, CNAE;
    TpcnCRT CRT = TpcnCRT::crtRegimeNormal;
};

struct TAvulsa : TLmqObjeto<TAvulsa> {
    QString CNPJ, xOrgao, matr, xAgente, fone, UF, nDAR;
    TDateTime dEmi = 0;
    Moeda vDAR{0, -4};
    QString repEmi;
    TDateTime dPag = 0;
};

struct TDest : TLmqObjeto<TDest> {
    QString CNPJCPF, idEstrangeiro, xNome;
    TenderDest EnderDest;
    TpcnindIEDest indIEDest = TpcnindIEDest::inContribuinte;
    QString IE, ISUF, IM, Email;
};

// The pick-up and delivery places.
struct TLocal {
    QString CNPJCPF, xNome, xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun, UF;
    int CEP = 0, cPais = 0;
    QString xPais, fone, Email, IE;
};
struct TRetirada : TLocal, TLmqObjeto<TRetirada> {};
struct TEntrega : TLocal, TLmqObjeto<TEntrega> {};

struct TautXMLCollectionItem : TLmqObjeto<TautXMLCollectionItem> {
    QString CNPJCPF;
};
using TautXMLCollection = TLmqObjectList<TautXMLCollectionItem>;

struct TinfIntermed : TLmqObjeto<TinfIntermed> {
    QString CNPJ, idCadIntTran;
};

struct TinfRespTec : TLmqObjeto<TinfRespTec> {
    QString CNPJ, xContato, email, fone;
    int idCSRT = 0;
    QString hashCSRT;
};

struct TinfNFeSupl : TLmqObjeto<TinfNFeSupl> {
    QString qrCode, urlChave;
};

struct TProcNFe : TLmqObjeto<TProcNFe> {
    QString PathNFe, PathRetConsReciNFe, PathRetConsSitNFe;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString verAplic, chNFe;
    TDateTime dhRecbto = 0;
    QString nProt, digVal;
    int cStat = 0;
    QString xMotivo, Versao;
    int cMsg = 0;
    QString xMsg, XML_NFe, XML_prot;
};

struct TSignature : TLmqObjeto<TSignature> {
    QString URI, DigestValue, SignatureValue, X509Certificate;
};

// ---------------------------------------------------------------------------
// Item taxes

struct TICMS : TLmqObjeto<TICMS> {
    TpcnOrigemMercadoria orig = TpcnOrigemMercadoria::oeNacional;
    TpcnCSTIcms CST = TpcnCSTIcms::cst00;
    TpcnCSOSNIcms CSOSN = TpcnCSOSNIcms::csosnVazio;
    TpcnDeterminacaoBaseIcms modBC = TpcnDeterminacaoBaseIcms::dbiMargemValorAgregado;
    Moeda pRedBC{0, -4}, vBC{0, -4}, pICMS{0, -4}, vICMS{0, -4};
    TpcnDeterminacaoBaseIcmsST modBCST = TpcnDeterminacaoBaseIcmsST::dbisPrecoTabelado;
    Moeda pMVAST{0, -4}, pRedBCST{0, -4}, vBCST{0, -4}, pICMSST{0, -4}, vICMSST{0, -4};
    QString UFST;
    Moeda pBCOp{0, -4};
    Moeda vBCSTRet{0, -4}, vICMSSTRet{0, -4};
    TpcnMotivoDesoneracaoICMS motDesICMS = TpcnMotivoDesoneracaoICMS::mdiTaxi;
    Moeda pCredSN{0, -4}, vCredICMSSN{0, -4};
    Moeda vBCSTDest{0, -4}, vICMSSTDest{0, -4};
    Moeda vICMSDeson{0, -4};
    Moeda vICMSOp{0, -4}, pDif{0, -4}, vICMSDif{0, -4};
    Moeda vBCFCP{0, -4}, pFCP{0, -4}, vFCP{0, -4};
    Moeda vBCFCPST{0, -4}, pFCPST{0, -4}, vFCPST{0, -4};
    Moeda vBCFCPSTRet{0, -4}, pFCPSTRet{0, -4}, vFCPSTRet{0, -4};
    Moeda pST{0, -4};
    Moeda pRedBCEfet{0, -4}, vBCEfet{0, -4}, pICMSEfet{0, -4}, vICMSEfet{0, -4};
    Moeda vICMSSubstituto{0, -4};
    Moeda vICMSSTDeson{0, -4};
    TpcnMotivoDesoneracaoICMS motDesICMSST = TpcnMotivoDesoneracaoICMS::mdiTaxi;
    Moeda vFCPDif{0, -4}, vFCPEfet{0, -4}, pFCPDif{0, -4};
};

struct TIPI : TLmqObjeto<TIPI> {
    QString clEnq, CNPJProd, cSelo;
    int qSelo = 0;
    QString cEnq;
    TpcnCstIpi CST = TpcnCstIpi::ipi00;
    Moeda vBC{0, -4}, qUnid{0, -4}, vUnid{0, -4}, pIPI{0, -4}, vIPI{0, -4};
};

struct TII : TLmqObjeto<TII> {
    Moeda vBc{0, -4}, vDespAdu{0, -4}, vII{0, -4}, vIOF{0, -4};
};

struct TPIS : TLmqObjeto<TPIS> {
    TpcnCstPis CST = TpcnCstPis::pis01;
    Moeda vBC{0, -4}, pPIS{0, -4}, vPIS{0, -4}, qBCProd{0, -4}, vAliqProd{0, -4};
};

struct TPISST : TLmqObjeto<TPISST> {
    Moeda vBc{0, -4}, pPis{0, -4}, qBCProd{0, -4}, vAliqProd{0, -4}, vPIS{0, -4};
    TIndSomaPISST indSomaPISST = TIndSomaPISST::ispNenhum;
};

struct TCOFINS : TLmqObjeto<TCOFINS> {
    TpcnCstCofins CST = TpcnCstCofins::cof01;
    Moeda vBC{0, -4}, pCOFINS{0, -4}, vCOFINS{0, -4}, vBCProd{0, -4}, vAliqProd{0, -4}, qBCProd{0, -4};
};

struct TCOFINSST : TLmqObjeto<TCOFINSST> {
    Moeda vBC{0, -4}, pCOFINS{0, -4}, qBCProd{0, -4}, vAliqProd{0, -4}, vCOFINS{0, -4};
    TIndSomaCOFINSST indSomaCOFINSST = TIndSomaCOFINSST::iscNenhum;
};

struct TISSQN : TLmqObjeto<TISSQN> {
    Moeda vBC{0, -4}, vAliq{0, -4}, vISSQN{0, -4};
    int cMunFG = 0;
    QString cListServ;
    TpcnISSQNcSitTrib cSitTrib = TpcnISSQNcSitTrib::ISSQNcSitTribVazio;
    Moeda vDeducao{0, -4}, vOutro{0, -4}, vDescIncond{0, -4}, vDescCond{0, -4};
    TpcnindISSRet indISSRet = TpcnindISSRet::iirSim;
    Moeda vISSRet{0, -4};
    TpcnindISS indISS = TpcnindISS::iiExigivel;
    QString cServico;
    int cMun = 0, cPais = 0;
    QString nProcesso;
    TpcnindIncentivo indIncentivo = TpcnindIncentivo::iiSim;
};

struct TICMSUFDest : TLmqObjeto<TICMSUFDest> {
    Moeda vBCUFDest{0, -4}, vBCFCPUFDest{0, -4}, pFCPUFDest{0, -4}, pICMSUFDest{0, -4}, pICMSInter{0, -4},
        pICMSInterPart{0, -4}, vFCPUFDest{0, -4}, vICMSUFDest{0, -4}, vICMSUFRemet{0, -4};
};

struct TImposto : TLmqObjeto<TImposto> {
    Moeda vTotTrib{0, -4};
    TICMS ICMS;
    TIPI IPI;
    TII II;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
    TICMSUFDest ICMSUFDest;
};

// ---------------------------------------------------------------------------
// Items and products

struct TAdiCollectionItem : TLmqObjeto<TAdiCollectionItem> {
    int nAdicao = 0, nSeqAdi = 0;
    QString cFabricante;
    Moeda vDescDI{0, -4};
    QString nDraw;
};
using TAdiCollection = TLmqObjectList<TAdiCollectionItem>;

struct TDICollectionItem : TLmqObjeto<TDICollectionItem> {
    QString nDi;
    TDateTime dDi = 0;
    QString xLocDesemb, UFDesemb;
    TDateTime dDesemb = 0;
    TpcnTipoViaTransp tpViaTransp = TpcnTipoViaTransp::tvMaritima;
    Moeda vAFRMM{0, -4};
    TpcnTipoIntermedio tpIntermedio = TpcnTipoIntermedio::tiContaPropria;
    QString CNPJ, UFTerceiro, cExportador;
    TAdiCollection adi;
};
using TDICollection = TLmqObjectList<TDICollectionItem>;

struct TdetExportCollectionItem : TLmqObjeto<TdetExportCollectionItem> {
    QString nDraw, nRE, chNFe;
    Moeda qExport{0, -4};
};
using TdetExportCollection = TLmqObjectList<TdetExportCollectionItem>;

struct TRastroCollectionItem : TLmqObjeto<TRastroCollectionItem> {
    QString nLote;
    Moeda qLote{0, -4};
    TDateTime dFab = 0, dVal = 0;
    QString cAgreg;
};
using TRastroCollection = TLmqObjectList<TRastroCollectionItem>;

struct TmedCollectionItem : TLmqObjeto<TmedCollectionItem> {
    QString cProdANVISA, xMotivoIsencao, nLote;
    Moeda qLote{0, -4};
    TDateTime dFab = 0, dVal = 0;
    Moeda vPMC{0, -4};
};
using TmedCollection = TLmqObjectList<TmedCollectionItem>;

struct TarmaCollectionItem : TLmqObjeto<TarmaCollectionItem> {
    TpcnTipoArma tpArma = TpcnTipoArma::taUsoPermitido;
    QString nSerie, nCano, descr;
};
using TarmaCollection = TLmqObjectList<TarmaCollectionItem>;

struct TNVECollectionItem : TLmqObjeto<TNVECollectionItem> {
    QString NVE;
};
using TNVECollection = TLmqObjectList<TNVECollectionItem>;

struct TveicProd : TLmqObjeto<TveicProd> {
    TpcnTipoOperacao tpOP = TpcnTipoOperacao::toVendaConcessionaria;
    QString chassi, cCor, xCor, pot, Cilin, pesoL, pesoB, nSerie, tpComb, nMotor, CMT, dist;
    int anoMod = 0, anoFab = 0;
    QString tpPint;
    int tpVeic = 0, espVeic = 0;
    QString VIN;
    TpcnCondicaoVeiculo condVeic = TpcnCondicaoVeiculo::cvAcabado;
    QString cMod, cCorDENATRAN;
    int lota = 0, tpRest = 0;

    // "02 - GASOLINA" for tpComb "02" or "2" (codes 1 to 18); any other
    // tpComb comes back as it stands.
    QString CombDescricao() const;
};

struct TCIDE : TLmqObjeto<TCIDE> {
    Moeda qBCProd{0, -4}, vAliqProd{0, -4}, vCIDE{0, -4};
};
struct TICMSComb : TLmqObjeto<TICMSComb> {
    Moeda vBCICMS{0, -4}, vICMS{0, -4}, vBCICMSST{0, -4}, vICMSST{0, -4};
};
struct TICMSInter : TLmqObjeto<TICMSInter> {
    Moeda vBCICMSSTDest{0, -4}, vICMSSTDest{0, -4};
};
struct TICMSCons : TLmqObjeto<TICMSCons> {
    Moeda vBCICMSSTCons{0, -4}, vICMSSTCons{0, -4};
    QString UFcons;
};
struct Tencerrante : TLmqObjeto<Tencerrante> {
    int nBico = 0, nBomba = 0, nTanque = 0;
    Moeda vEncIni{0, -4}, vEncFin{0, -4};
};

struct TComb : TLmqObjeto<TComb> {
    int cProdANP = 0;
    Moeda pMixGN{0, -4};
    QString descANP;
    Moeda pGLP{0, -4}, pGNn{0, -4}, pGNi{0, -4}, vPart{0, -4};
    QString CODIF;
    Moeda qTemp{0, -4};
    QString UFcons;
    TCIDE CIDE;
    TICMSComb ICMS;
    TICMSInter ICMSInter;
    TICMSCons ICMSCons;
    Tencerrante encerrante;
};

struct TProd : TLmqObjeto<TProd> {
    QString cProd;
    int nItem = 0;
    QString cEAN, xProd, NCM, EXTIPI, CFOP, uCom;
    Moeda qCom{0, -4};
    double vUnCom = 0;
    Moeda vProd{0, -4};
    QString cEANTrib, uTrib;
    Moeda qTrib{0, -4};
    double vUnTrib = 0;
    Moeda vFrete{0, -4}, vSeg{0, -4}, vDesc{0, -4}, vOutro{0, -4};
    TpcnIndicadorTotal IndTot = TpcnIndicadorTotal::itSomaTotalNFe;
    TDICollection DI;
    QString xPed, nItemPed;
    TdetExportCollection detExport;
    TRastroCollection rastro;
    TveicProd veicProd;
    TmedCollection med;
    TarmaCollection arma;
    TComb comb;
    QString nRECOPI, nFCI;
    TNVECollection NVE;
    QString CEST;
    TpcnIndEscala indEscala = TpcnIndEscala::ieNenhum;
    QString CNPJFab, cBenef, cBarra, cBarraTrib;
};

struct TDetCollectionItem : TLmqObjeto<TDetCollectionItem> {
    TProd Prod;
    TImposto Imposto;
    Moeda pDevol{0, -4}, vIPIDevol{0, -4};
    QString infAdProd;
};
using TDetCollection = TLmqObjectList<TDetCollectionItem>;

// ---------------------------------------------------------------------------
// Totals, transport, billing, payments and the closing groups

struct TICMSTot : TLmqObjeto<TICMSTot> {
    Moeda vBC{0, -4}, vICMS{0, -4}, vICMSDeson{0, -4}, vFCPUFDest{0, -4}, vICMSUFDest{0, -4},
        vICMSUFRemet{0, -4}, vFCP{0, -4}, vBCST{0, -4}, vST{0, -4}, vFCPST{0, -4}, vFCPSTRet{0, -4},
        vProd{0, -4}, vFrete{0, -4}, vSeg{0, -4}, vDesc{0, -4}, vII{0, -4}, vIPI{0, -4}, vIPIDevol{0, -4},
        vPIS{0, -4}, vCOFINS{0, -4}, vOutro{0, -4}, vNF{0, -4}, vTotTrib{0, -4};
};

struct TISSQNtot : TLmqObjeto<TISSQNtot> {
    Moeda vServ{0, -4}, vBC{0, -4}, vISS{0, -4}, vPIS{0, -4}, vCOFINS{0, -4};
    TDateTime dCompet = 0;
    Moeda vDeducao{0, -4}, vOutro{0, -4}, vDescIncond{0, -4}, vDescCond{0, -4}, vISSRet{0, -4};
    TpcnRegTribISSQN cRegTrib = TpcnRegTribISSQN::RTISSMicroempresaMunicipal;
};

struct TretTrib : TLmqObjeto<TretTrib> {
    Moeda vRetPIS{0, -4}, vRetCOFINS{0, -4}, vRetCSLL{0, -4}, vBCIRRF{0, -4}, vIRRF{0, -4},
        vBCRetPrev{0, -4}, vRetPrev{0, -4};
};

struct TTotal : TLmqObjeto<TTotal> {
    TICMSTot ICMSTot;
    TISSQNtot ISSQNtot;
    TretTrib retTrib;
};

struct TTransporta : TLmqObjeto<TTransporta> {
    QString CNPJCPF, xNome, IE, xEnder, xMun, UF;
};

struct TretTransp : TLmqObjeto<TretTransp> {
    Moeda vServ{0, -4}, vBCRet{0, -4}, pICMSRet{0, -4}, vICMSRet{0, -4};
    QString CFOP;
    int cMunFG = 0;
};

struct TveicTransp : TLmqObjeto<TveicTransp> {
    QString placa, UF, RNTC;
};

struct TreboqueCollectionItem : TLmqObjeto<TreboqueCollectionItem> {
    QString placa, UF, RNTC;
};
using TreboqueCollection = TLmqObjectList<TreboqueCollectionItem>;

struct TLacresCollectionItem : TLmqObjeto<TLacresCollectionItem> {
    QString nLacre;
};
using TLacresCollection = TLmqObjectList<TLacresCollectionItem>;

struct TVolCollectionItem : TLmqObjeto<TVolCollectionItem> {
    int qVol = 0;
    QString esp, marca, nVol;
    Moeda pesoL{0, -4}, pesoB{0, -4};
    TLacresCollection Lacres;
};
using TVolCollection = TLmqObjectList<TVolCollectionItem>;

struct TTransp : TLmqObjeto<TTransp> {
    TpcnModalidadeFrete modFrete = TpcnModalidadeFrete::mfContaEmitente;
    TTransporta Transporta;
    TretTransp retTransp;
    TveicTransp veicTransp;
    TVolCollection Vol;
    TreboqueCollection Reboque;
    QString vagao, balsa;
};

struct TFat : TLmqObjeto<TFat> {
    QString nFat;
    Moeda vOrig{0, -4}, vDesc{0, -4}, vLiq{0, -4};
};

struct TDupCollectionItem : TLmqObjeto<TDupCollectionItem> {
    QString nDup;
    TDateTime dVenc = 0;
    Moeda vDup{0, -4};
};
using TDupCollection = TLmqObjectList<TDupCollectionItem>;

struct TCobr : TLmqObjeto<TCobr> {
    TFat Fat;
    TDupCollection Dup;
};

struct TpagCollectionItem : TLmqObjeto<TpagCollectionItem> {
    TpcnFormaPagamento tPag = TpcnFormaPagamento::fpDinheiro;
    QString xPag;
    Moeda vPag{0, -4};
    TtpIntegra tpIntegra = TtpIntegra::tiNaoInformado;
    QString CNPJ;
    // 255, no member of the type: no brand given.
    TpcnBandeiraCartao tBand = BandeiraCartaoNaoInformada;
    QString cAut;
    TpcnIndicadorPagamento indPag = TpcnIndicadorPagamento::ipNenhum;
};

// The payments: the one list with a field of its own, the change given.
class TpagCollection : public TLmqObjectList<TpagCollectionItem> {
public:
    TpagCollection() = default;
    TpagCollection(const TpagCollection& s) : TLmqObjectList(s), vTroco(s.vTroco) {}
    TpagCollection& operator=(const TpagCollection& s) {
        Assign(s);
        return *this;
    }
    // vTroco first, then the items.
    void Assign(const TpagCollection& s) {
        vTroco = s.vTroco;
        TLmqObjectList::Assign(s);
    }

    Moeda vTroco{0, -4};
};

struct TobsContCollectionItem : TLmqObjeto<TobsContCollectionItem> {
    QString xCampo, xTexto;
};
using TobsContCollection = TLmqObjectList<TobsContCollectionItem>;

struct TobsFiscoCollectionItem : TLmqObjeto<TobsFiscoCollectionItem> {
    QString xCampo, xTexto;
};
using TobsFiscoCollection = TLmqObjectList<TobsFiscoCollectionItem>;

struct TprocRefCollectionItem : TLmqObjeto<TprocRefCollectionItem> {
    QString nProc;
    TpcnIndicadorProcesso indProc = TpcnIndicadorProcesso::ipSEFAZ;
};
using TprocRefCollection = TLmqObjectList<TprocRefCollectionItem>;

struct TInfAdic : TLmqObjeto<TInfAdic> {
    QString infAdFisco, infCpl;
    TobsContCollection obsCont;
    TobsFiscoCollection obsFisco;
    TprocRefCollection procRef;
};

struct TExporta : TLmqObjeto<TExporta> {
    QString UFembarq, xLocEmbarq, UFSaidaPais, xLocExporta, xLocDespacho;
};

struct TCompra : TLmqObjeto<TCompra> {
    QString xNEmp, xPed, xCont;
};

struct TForDiaCollectionItem : TLmqObjeto<TForDiaCollectionItem> {
    int dia = 0;
    Moeda qtde{0, -4};
};
using TForDiaCollection = TLmqObjectList<TForDiaCollectionItem>;

struct TDeducCollectionItem : TLmqObjeto<TDeducCollectionItem> {
    QString xDed;
    Moeda vDed{0, -4};
};
using TDeducCollection = TLmqObjectList<TDeducCollectionItem>;

struct TCana : TLmqObjeto<TCana> {
    QString safra, ref;
    TForDiaCollection fordia;
    double qTotMes = 0, qTotAnt = 0, qTotGer = 0;  // real, unlike the daily qtde
    TDeducCollection deduc;
    Moeda vFor{0, -4}, vTotDed{0, -4}, vLiqFor{0, -4};
};

// ---------------------------------------------------------------------------
// The note

struct TNFe : TLmqObjeto<TNFe> {
    // The whole tree, with the country defaults of the issuer's and the
    // recipient's addresses (cPais 1058, xPais "BRASIL").
    TNFe();

    // Fills the document from an NF-e XML text (the first NFe it holds, with
    // its protNFe) through the NF-e reader; raises as the reader does.
    void SetXMLString(const QString& Texto);

    TInfNFe infNFe;
    TIde Ide;
    TEmit Emit;
    TAvulsa Avulsa;
    TDest Dest;
    TRetirada Retirada;
    TEntrega Entrega;
    TDetCollection Det;
    TTotal Total;
    TTransp Transp;
    TCobr Cobr;
    TpagCollection pag;
    TinfIntermed infIntermed;
    TInfAdic InfAdic;
    TExporta exporta;
    TCompra compra;
    TCana cana;
    TSignature signature;
    TProcNFe procNFe;
    TautXMLCollection autXML;
    TinfNFeSupl infNFeSupl;
    TinfRespTec infRespTec;
};

}  // namespace lumarquete
