#pragma once

// The tax office, the categories of the ICMS apportionment and the totals of
// the apportionment grids.

#include "common/RecordBase.h"

#include <QStringList>

class QTableWidget;
namespace ini {
class IniFile;
}

// One tax office (a row of AA001_CADORGAOS, the [ORGAO] section of the
// settings file, or a line of an office import file).
class TInfOrgao : public records::Registro<TInfOrgao, records::OpCarrega> {
public:
    QString CODIGO;
    QString QUZ;
    QString QUZ_ABREV;
    QString MURZA;
    QString MURZA_ABREV;
    QString RESUMIDO;
    QString TITULAR_NOME;
    QString TITULAR_FUNCAO;
    QString REPART_INTIMA;
    QString CIDADE;
    QString UF;

    // Usable: QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO and REPART_INTIMA
    // all filled. The stored flag is not consulted.
    bool Ok() const;
    // The comma-separated pieces of one import line: CODIGO "0", then QUZ,
    // QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, REPART_INTIMA from pieces 0-5.
    // Raises std::out_of_range at the first missing field.
    bool CarregaDaLista(const QStringList& pecas);
    // Names and values, eleven rows of two columns.
    void MostraNaGrade(QTableWidget* grade) const;
    void SalvaIni(ini::IniFile& arquivo) const;
    // Each key read with the current value as default; the stored flag is
    // then set.
    void RestauraIni(const ini::IniFile& arquivo);

    static const records::Colunas<TInfOrgao>& Colunas();
};

// The current office.
extern TInfOrgao OrgaoAtual;

// One category of the ICMS apportionment (AUD031_APUICMS_CAT).
class TInfCatApuIcms : public records::Registro<TInfCatApuIcms> {
public:
    QString CODIGO;
    QString DESCRICAO;
    QString DC;  // "D" debits, "C" credits, "X" deducted from the ICMS to pay
    int CONTROLE = 0;

    static const records::Colunas<TInfCatApuIcms>& Colunas();
};

// The column totals of the ICMS apportionment of entries or exits.
class TInfTotApuIcms {
public:
    double ValorContabil = 0;
    double BaseCalculo = 0;
    double Imposto = 0;
    double Isentas = 0;
    double Outras = 0;
    double Retido = 0;
    double Diferenca = 0;

    void Limpa() { *this = TInfTotApuIcms(); }
};
