#pragma once

// The record classes of the NF-e groups and the note aggregate that holds one
// record of each: the one in-memory holder of the note being read. The same
// records serve every file and every item: Limpa empties the note's records
// before each file, LimpaItem the item's records before each det.

#include "imports/nfe/TXmlBaseTxt2.h"

#include <array>

// Each class only names its definition (DefinicoesRegistrosXml).
#define REGISTRO_XML(Classe)                                                        \
    class Classe : public TXmlBaseTxt2 {                                            \
    public:                                                                         \
        Classe() : TXmlBaseTxt2(&DefinicaoRegistroXml(#Classe)) {}                  \
    };

// The groups the reader stores.
REGISTRO_XML(TXmlTxtIde2)
REGISTRO_XML(TXmlTxtEmit2)
REGISTRO_XML(TXmlTxtDest2)
REGISTRO_XML(TXmlTxtCobFat2)
REGISTRO_XML(TXmlTxtCobDup2)
REGISTRO_XML(TXmlTxtAvulsa)
REGISTRO_XML(TXmlTxtRetirada)
REGISTRO_XML(TXmlTxtEntrega)
REGISTRO_XML(TXmlTxtTotIcms)
REGISTRO_XML(TXmlTxtTransp2)
REGISTRO_XML(TXmlTranspVol2)
REGISTRO_XML(TXmlTranspReb2)
REGISTRO_XML(TXmlTranspRet2)
REGISTRO_XML(TXmlInfAdFisco2)
REGISTRO_XML(TXmlInfCpl2)
REGISTRO_XML(TXmlObsCont2)
REGISTRO_XML(TXmlObsFisco2)
REGISTRO_XML(TXmlTxtProd2)
REGISTRO_XML(TXmlTxtDetDi)
REGISTRO_XML(TXmlTxtDetDiAdi)
REGISTRO_XML(TXmlTxtInfAdProd)
REGISTRO_XML(TXmlICMS2)
REGISTRO_XML(TXmlTxtICMS00)
REGISTRO_XML(TXmlTxtICMS10)
REGISTRO_XML(TXmlTxtICMS20)
REGISTRO_XML(TXmlTxtICMS30)
REGISTRO_XML(TXmlTxtICMS40)
REGISTRO_XML(TXmlTxtICMS51)
REGISTRO_XML(TXmlTxtICMS60)
REGISTRO_XML(TXmlTxtICMS70)
REGISTRO_XML(TXmlTxtICMS90)
REGISTRO_XML(TXmlTxtICMSPART)
REGISTRO_XML(TXmlTxtICMSST)
REGISTRO_XML(TXmlTxtICMSSN101)
REGISTRO_XML(TXmlTxtICMSSN102)
REGISTRO_XML(TXmlTxtICMSSN201)
REGISTRO_XML(TXmlTxtICMSSN202)
REGISTRO_XML(TXmlTxtICMSSN500)
REGISTRO_XML(TXmlTxtICMSSN900)
REGISTRO_XML(TXmlTxtIPI)
// Flattened layouts and further groups: declared, never filled nor written.
REGISTRO_XML(TXmlTxtNota)
REGISTRO_XML(TXmlTxtNotaOutros)
REGISTRO_XML(TXmlTxtTranspLac)
REGISTRO_XML(TXmlTxtNaoProcess)
REGISTRO_XML(TXmlTxtProcRef)
REGISTRO_XML(TXmlTxtNfRef)
REGISTRO_XML(TXmlTxtNotaCana)
REGISTRO_XML(TXmlTxtCanaForDia)
REGISTRO_XML(TXmlTxtCanaDeduc)
REGISTRO_XML(TXmlTxtErrXml)
REGISTRO_XML(TXmlTxtProdVeic)
REGISTRO_XML(TXmlTxtProdComb)
REGISTRO_XML(TXmlTxtProdMed)
REGISTRO_XML(TXmlTxtDetArma)

#undef REGISTRO_XML

class TNfeTxt2 {
public:
    // Builds the 54 records, gives the 26 that the aggregate names their
    // tables and empties them all.
    TNfeTxt2();
    TNfeTxt2(const TNfeTxt2&) = delete;
    TNfeTxt2& operator=(const TNfeTxt2&) = delete;

    // Empties the note's records (1 to 17), then the item's.
    void Limpa();
    // Empties the item's records (18 to 40).
    void LimpaItem();

    // Record n, from 1 to 54, in the aggregate's order.
    TXmlBaseTxt2& Registro(int n);
    static constexpr int NumeroRegistros = 54;

    TXmlTxtIde2 Ide;
    TXmlTxtEmit2 Emit;
    TXmlTxtDest2 Dest;
    TXmlTxtCobFat2 CobFat;
    TXmlTxtCobDup2 CobDup;
    TXmlTxtAvulsa Avulsa;
    TXmlTxtRetirada Retirada;
    TXmlTxtEntrega Entrega;
    TXmlTxtTotIcms TotIcms;
    TXmlTxtTransp2 Transp;
    TXmlTranspVol2 TranspVol;
    TXmlTranspReb2 TranspReb;
    TXmlTranspRet2 TranspRet;
    TXmlInfAdFisco2 InfAdFisco;
    TXmlInfCpl2 InfCpl;
    TXmlObsCont2 ObsCont;
    TXmlObsFisco2 ObsFisco;
    TXmlTxtProd2 Prod;
    TXmlTxtDetDi DetDi;
    TXmlTxtDetDiAdi DetDiAdi;
    TXmlTxtInfAdProd InfAdProd;
    TXmlICMS2 ICMS;
    TXmlTxtICMS00 ICMS00;
    TXmlTxtICMS10 ICMS10;
    TXmlTxtICMS20 ICMS20;
    TXmlTxtICMS30 ICMS30;
    TXmlTxtICMS40 ICMS40;
    TXmlTxtICMS51 ICMS51;
    TXmlTxtICMS60 ICMS60;
    TXmlTxtICMS70 ICMS70;
    TXmlTxtICMS90 ICMS90;
    TXmlTxtICMSPART ICMSPART;
    TXmlTxtICMSST ICMSST;
    TXmlTxtICMSSN101 ICMSSN101;
    TXmlTxtICMSSN102 ICMSSN102;
    TXmlTxtICMSSN201 ICMSSN201;
    TXmlTxtICMSSN202 ICMSSN202;
    TXmlTxtICMSSN500 ICMSSN500;
    TXmlTxtICMSSN900 ICMSSN900;
    TXmlTxtIPI IPI;
    TXmlTxtNota Nota;
    TXmlTxtNotaOutros NotaOutros;
    TXmlTxtTranspLac TranspLac;
    TXmlTxtNaoProcess NaoProcess;
    TXmlTxtProcRef ProcRef;
    TXmlTxtNfRef NfRef;
    TXmlTxtNotaCana NotaCana;
    TXmlTxtCanaForDia CanaForDia;
    TXmlTxtCanaDeduc CanaDeduc;
    TXmlTxtErrXml ErrXml;
    TXmlTxtProdVeic ProdVeic;
    TXmlTxtProdComb ProdComb;
    TXmlTxtProdMed ProdMed;
    TXmlTxtDetArma DetArma;

private:
    std::array<TXmlBaseTxt2*, NumeroRegistros> registros_;
};

// The program's one note aggregate.
extern TNfeTxt2 NfeTxt2;
