#pragma once

// One item of the note: its product line, its IPI record, an ICMS record no
// reader fills, one record per ICMS situation and the general ICMS record
// that gathers whatever situation the item has.

#include "tools/xmlview/TXmlRegistros.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quindaral {

// A record class per row of definitions.
template <const DefRegistro& (*D)()>
class TXmlRegistroDe : public TXmlRegistroDef {
public:
    TXmlRegistroDe() : TXmlRegistroDef(D()) {}
};

const DefRegistro& DefProd();
const DefRegistro& DefDetICMS();
const DefRegistro& DefDetIPI();
const DefRegistro& DefICMS2();

// The product line: 23 fields, stored by the strict name rule and read
// back by the lenient one.
class TXmlProdNovo {
public:
    void AdicionaDado(const QString& nome, const QString& valor) { campos_.AdicionaDado(nome, valor); }
    TTipoCpoXml_x* PegaCampo(const QString& nome) { return campos_.PegaCampo(nome); }
    QString PegaValor(const QString& nome) const { return campos_.PegaValor(nome); }
    int QtdeCampos() const { return campos_.QtdeCampos(); }
    void ClearVlrCpos();
    void ExibeCampos(QStringList& linhas) const { campos_.ExibeCampos(linhas); }
    TXmlBaseTxt2& Registro() { return campos_; }
    const TXmlBaseTxt2& Registro() const { return campos_; }

private:
    TXmlRegistroDef campos_{DefProd()};
};

using TXmlNfeDetICMS = TXmlRegistroDe<DefDetICMS>;
using TXmlNfeDetIPI = TXmlRegistroDe<DefDetIPI>;
using TXmlICMS2 = TXmlRegistroDe<DefICMS2>;

// What a situation element's child that is no text element leaves.
enum class FilhoSituacao {
    DuasNotas,  // a note under each label
    UmaNota,    // a note under the situation's label
    UmaLinhaEmCada,  // an unforeseen line in each record
};

// The ICMS situations in the order they are tested.
struct SituacaoIcms {
    const char* tag;
    const char* leitor;
    DefRegistro def;
    FilhoSituacao filho;
    const char* rotuloGeral;
    const char* rotuloSituacao;
};
const std::vector<SituacaoIcms>& SituacoesIcms();

// Each situation's row, and its record class.
const DefRegistro& DefICMS00();
const DefRegistro& DefICMS10();
const DefRegistro& DefICMS20();
const DefRegistro& DefICMS30();
const DefRegistro& DefICMS40();
const DefRegistro& DefICMS51();
const DefRegistro& DefICMS60();
const DefRegistro& DefICMS70();
const DefRegistro& DefICMS90();
const DefRegistro& DefICMSPART();
const DefRegistro& DefICMSST();
const DefRegistro& DefICMSSN101();
const DefRegistro& DefICMSSN102();
const DefRegistro& DefICMSSN201();
const DefRegistro& DefICMSSN202();
const DefRegistro& DefICMSSN500();
const DefRegistro& DefICMSSN900();
using TXmlNfeDetICMS00 = TXmlRegistroDe<DefICMS00>;
using TXmlNfeDetICMS10 = TXmlRegistroDe<DefICMS10>;
using TXmlNfeDetICMS20 = TXmlRegistroDe<DefICMS20>;
using TXmlNfeDetICMS30 = TXmlRegistroDe<DefICMS30>;
using TXmlNfeDetICMS40 = TXmlRegistroDe<DefICMS40>;
using TXmlNfeDetICMS51 = TXmlRegistroDe<DefICMS51>;
using TXmlNfeDetICMS60 = TXmlRegistroDe<DefICMS60>;
using TXmlNfeDetICMS70 = TXmlRegistroDe<DefICMS70>;
using TXmlNfeDetICMS90 = TXmlRegistroDe<DefICMS90>;
using TXmlNfeDetICMSPART = TXmlRegistroDe<DefICMSPART>;
using TXmlNfeDetICMSST = TXmlRegistroDe<DefICMSST>;
using TXmlNfeDetICMSSN101 = TXmlRegistroDe<DefICMSSN101>;
using TXmlNfeDetICMSSN102 = TXmlRegistroDe<DefICMSSN102>;
using TXmlNfeDetICMSSN201 = TXmlRegistroDe<DefICMSSN201>;
using TXmlNfeDetICMSSN202 = TXmlRegistroDe<DefICMSSN202>;
using TXmlNfeDetICMSSN500 = TXmlRegistroDe<DefICMSSN500>;
using TXmlNfeDetICMSSN900 = TXmlRegistroDe<DefICMSSN900>;

class TXmlNfeDet {
public:
    TXmlNfeDet();
    TXmlNfeDet(const TXmlNfeDet&) = delete;
    TXmlNfeDet& operator=(const TXmlNfeDet&) = delete;

    void AdicionaDado(const QString& nome, const QString& valor) { Prod.AdicionaDado(nome, valor); }
    // The product's fields; raises "ERRO ROTINA TXmlNfeDet::ExibeDados:
    // Objeto não está ok" while the item is not ready.
    void ExibeDados(QStringList& linhas) const;
    void Limpa();
    // The product, the IPI and the general ICMS values become "0".
    void ClearVlrCpos();

    bool Pronto = false;
    TXmlProdNovo Prod;
    TXmlNfeDetICMS Icms;
    TXmlNfeDetIPI Ipi;
    // One per row of SituacoesIcms(), in its order.
    std::vector<std::unique_ptr<TXmlRegistroDef>> Situacoes;
    TXmlICMS2 IcmsGeral;

    // The record of a situation by its tag ("ICMS00" ... "ICMSSN900").
    TXmlRegistroDef& Situacao(const char* tag);
};

}  // namespace quindaral
