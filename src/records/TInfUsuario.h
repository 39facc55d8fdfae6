#pragma once

// Users of the application, civil servants of the inspection registers and
// CFOP codes.

#include "common/RecordBase.h"

#include <QImage>

class QTableWidget;
namespace ini {
class IniFile;
}

// One user (a row of AA002_CADUSUARIOS) with the settings of the scanned
// signature and the signature picture. Its validity test is
// AssinaturaPronta; it has no Ok.
class TInfUsuario : public records::Registro<TInfUsuario, 0> {
public:
    QString CODIGO;
    QString NOME;
    QString FUNCAO;
    QImage FotoAssina;  // the stored bitmap; copied with the record
    QString PATH_ASSINA;
    int LARGURA_ASSINA = 0;
    int ALTURA_ASSINA = 0;
    int POS_TOPO_ASSINA = 0;
    int POS_ESQ_ASSINA = 0;
    int STRETCH_ASSINA = 0;
    QString CADASTRO = QStringLiteral("0");

    // Flag false, texts empty, numbers 0, CADASTRO "0"; the picture is kept.
    void Limpa();
    // The columns, then the picture from the blob FOTO_ASSINA (a NULL blob
    // gives an empty picture; data that is no image raises
    // std::runtime_error).
    bool CarregaDados(const fb::Query& q);
    // CODIGO, NOME and FUNCAO all filled.
    bool AssinaturaPronta() const;
    // Names and values, ten rows of two columns.
    void MostraNaGrade(QTableWidget* grade) const;
    // [USUARIO] CODIGO, NOME, FUNCAO and [CADASTRO] CADASTRO.
    void SalvaIni(ini::IniFile& arquivo) const;
    void RestauraIni(const ini::IniFile& arquivo);

    static const records::Colunas<TInfUsuario>& Colunas();
};

// The acting user.
extern TInfUsuario UsuarioAtual;

// "PREPOSTO FISCAL: " name " - FUNÇÃO: " function " - CADASTRO: " number of
// the acting user.
QString TextoPrepostoFiscal();

// A civil servant (older form: lower-case columns, the registration number
// held as the decimal text of an integer column and cleared to "0").
class TInfServidor : public records::Registro<TInfServidor> {
public:
    QString cadastro = QStringLiteral("0");
    QString nome;
    QString cargo;

    // A servant of the imported service orders: the column funcao gives the
    // post, 501 "Auditor Fiscal", any other number "Z.O.Z.".
    bool CarregaDadosFuncao(const fb::Query& q);

    static const records::Colunas<TInfServidor>& Colunas();
};

// One CFOP code of a CFOP register.
class TInfCfop : public records::Registro<TInfCfop, records::OpOk> {
public:
    QString CODIGO;
    QString TIPO;
    QString DESCRICAO;
    QString EXPLICACAO;
    QString CONTROLE;

    bool PreencheDoDataSet(const fb::Query& q) { return carregaColunas(q); }
    // Appends CODIGO, TIPO, DESCRICAO and EXPLICACAO lines without clearing
    // the list, loaded or not.
    void Descreve(QStringList& linhas) const;

    static const records::Colunas<TInfCfop>& Colunas();
};
