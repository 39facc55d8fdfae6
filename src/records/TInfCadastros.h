#pragma once

// Records of small registers (states, motives, payment and receipt forms),
// a date period and the count lines of a SPED file's closing block.

#include "common/RecordBase.h"

#include <QList>

// A state of the UF register (AA_009CAD_UF); its loader is PegaDados.
class TInfCadUf : public records::Registro<TInfCadUf, records::OpOk> {
public:
    QString SIGLA;
    QString NOME;
    QString CAPITAL;
    double ALIQUOTA_INTER = 0;  // interstate ICMS rate

    bool PegaDados(const fb::Query& q) { return carregaColunas(q); }

    static const records::Colunas<TInfCadUf>& Colunas();
};

// One state revenue code of the audit database (AUD090_CADRECEITAS_QZ).
// Encontrado is the loaded flag; LeDoDataSet is the loader under the name
// the revenue-code pickers use.
class TCadRecEstadQzEmp : public records::Registro<TCadRecEstadQzEmp, records::Comum> {
public:
    int CODIGO = 0;
    QString DESCRICAO;
    int CONTROLE = 0;

    bool Encontrado() const { return ok; }
    bool LeDoDataSet(const fb::Query& q) { return carregaColunas(q); }

    static const records::Colunas<TCadRecEstadQzEmp>& Colunas();
};

// A cancellation motive (VIST_MOTIVOS_CANC).
class TInfMotCancel : public records::Registro<TInfMotCancel, records::OpOk> {
public:
    int CODIGO = 0;
    QString DESCRICAO;
    QString TEXTO_LEGAL;
    QString TEXTO_PARECER;

    bool PegaDados(const fb::Query& q) { return carregaColunas(q); }

    static const records::Colunas<TInfMotCancel>& Colunas();
};

// A rejection motive (VIST_MOTIVOS_INDEF).
class TInfMotIndefer : public records::Registro<TInfMotIndefer, records::OpOk> {
public:
    int CODIGO = 0;
    QString DESCRICAO;
    QString TEXTO_LEGAL;
    QString TEXTO_PARECER;

    bool PegaDados(const fb::Query& q) { return carregaColunas(q); }

    static const records::Colunas<TInfMotIndefer>& Colunas();
};

// A payment form (AUD040_FORMASPGTOS).
class TInfFormaPgto : public records::Registro<TInfFormaPgto> {
public:
    QString CODIGO;
    QString DESCRICAO;
    QString CONTACREDORA;
    QString CAIXA;
    int CONTROLE = 0;

    static const records::Colunas<TInfFormaPgto>& Colunas();
};

// A receipt form (AUD041_FORMASRCTOS).
class TInfFormaRcto : public records::Registro<TInfFormaRcto> {
public:
    QString CODIGO;
    QString DESCRICAO;
    QString CONTADEVEDORA;
    QString CAIXA;
    int CONTROLE = 0;

    static const records::Colunas<TInfFormaRcto>& Colunas();
};

// A period between two dates dd/mm/yyyy, set by its caller.
class TDataPeriodo : public records::Registro<TDataPeriodo, 0> {
public:
    QString DataInicio;
    QString DataFinal;

    // True when the date lies within the period, both ends included, the
    // texts compared as calendar dates. False when any of the three texts is
    // empty or not a date.
    bool Contem(const QString& data) const;
};

// One count line of the closing block of a SPED file.
class TSpedEcfIcmsR9900 : public records::Registro<TSpedEcfIcmsR9900, 0> {
public:
    QString registro;    // register code, such as "0000"
    int quantidade = 0;  // how many lines of it the file holds
};

// The count lines in the order they were added.
class TListaSpedEcfIcmsR9900 {
public:
    bool ok = false;  // an entry was added since the list was last cleared

    void Limpa();
    void Adiciona(const QString& registro, int quantidade);
    int Count() const { return int(itens_.size()); }
    const TSpedEcfIcmsR9900& Items(int i) const { return itens_.at(i); }

private:
    QList<TSpedEcfIcmsR9900> itens_;
};
