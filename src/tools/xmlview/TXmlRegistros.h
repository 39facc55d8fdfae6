#pragma once

// The group records, each declared by one row of definitions: its class
// name, its fields (name, type code, size) in order, the title and end
// title of its headed dump, and whether its Limpa sets zeros instead of
// emptying.

#include "tools/xmlview/TXmlBaseTxt2.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quindaral {

struct CampoDef {
    const char* nome;
    int tipo;
    int tamanho;
};

struct DefRegistro {
    const char* classe;
    std::vector<CampoDef> campos;
    // No title lines when empty.
    const char* titulo;
    const char* fim;
    bool limpaComZeros;
};

class TXmlRegistroDef : public TXmlBaseTxt2 {
public:
    explicit TXmlRegistroDef(const DefRegistro& def) : def_(def) { TXmlRegistroDef::DefineCampos(); }
    void DefineCampos() override;
    void Limpa() override;
    // Title, the fields' dump, end title; a failure comes out as
    // "ERRO ROTINA <class>::ExibeDados: " and its message.
    void ExibeDados(QStringList& linhas) const;

private:
    const DefRegistro& def_;
};

// Each row is built on first use, so that records built while the program
// starts (the note) never meet a row not built yet.
const DefRegistro& DefIde();
const DefRegistro& DefEmit();
const DefRegistro& DefDest();
const DefRegistro& DefInfProt();
const DefRegistro& DefTotIcms();
const DefRegistro& DefTransp();
const DefRegistro& DefTranspVol();
const DefRegistro& DefCobFat();
const DefRegistro& DefCobDup();

class TXmlTxtIde_x : public TXmlRegistroDef {
public:
    TXmlTxtIde_x() : TXmlRegistroDef(DefIde()) {}
    // nNF as read, and the date part of dhEmi; Limpa leaves both alone.
    QString NumeroNota;
    QString DataEmissao;
};

// An emitter or a recipient, with its address.
class TXmlTxtParte : public TXmlRegistroDef {
public:
    using TXmlRegistroDef::TXmlRegistroDef;
    // The street, then ", " and each of number, complement, district, city
    // and state that is not empty, then ", CEP " and the postcode; values
    // trimmed.
    QString TextoEnderecoCompleto();
};

class TXmlTxtEmit_x : public TXmlTxtParte {
public:
    TXmlTxtEmit_x() : TXmlTxtParte(DefEmit()) {}
};

class TXmlTxtDest_x : public TXmlTxtParte {
public:
    TXmlTxtDest_x() : TXmlTxtParte(DefDest()) {}
    // The street with number and complement.
    QString TextoEndereco();
};

class TXmlInfProt_x : public TXmlRegistroDef {
public:
    TXmlInfProt_x() : TXmlRegistroDef(DefInfProt()) {}
};

class TXmlTotIcms_x : public TXmlRegistroDef {
public:
    TXmlTotIcms_x() : TXmlRegistroDef(DefTotIcms()) {}
};

// Freight mode, carrier, vehicle, wagon and ferry.
class TXmlTransp_x : public TXmlRegistroDef {
public:
    TXmlTransp_x() : TXmlRegistroDef(DefTransp()) {}
};

// One record for every vol group: a later one overwrites what it carries.
class TXmlTranspVol2 : public TXmlRegistroDef {
public:
    TXmlTranspVol2() : TXmlRegistroDef(DefTranspVol()) {}
};

// An invoice (fat) and a duplicate (dup) of the billing group; the
// duplicate's dump has no title lines, its list frames it.
class TXmlTxtCobFat2 : public TXmlRegistroDef {
public:
    TXmlTxtCobFat2() : TXmlRegistroDef(DefCobFat()) {}
};

class TXmlTxtCobDup2 : public TXmlRegistroDef {
public:
    TXmlTxtCobDup2() : TXmlRegistroDef(DefCobDup()) {}
};

}  // namespace quindaral
