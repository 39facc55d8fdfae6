#pragma once

// Signature, emitter/recipient, service-order and application-settings
// records.

#include "common/RecordBase.h"

// Where and how large a user's scanned signature is printed on one report
// (a row of AA003_01USUARIOS_ASS).
class TInfUsuarioAssinatura : public records::Registro<TInfUsuarioAssinatura> {
public:
    int CODIGO = 0;
    int CODUSUARIO = 0;
    int CODRELATORIO = 0;
    QString PATH_ASSINA;
    int LARGURA_ASSINA = 0;
    int ALTURA_ASSINA = 0;
    int POS_TOPO_ASSINA = 0;
    int POS_ESQ_ASSINA = 0;
    int STRETCH_ASSINA = 0;
    int CONTROLE = 0;

    static const records::Colunas<TInfUsuarioAssinatura>& Colunas();
};

// A user's default signature for a report prefix (a row of AA004_01USUAR_ASSPAD).
class TInfAssinaPadrao : public records::Registro<TInfAssinaPadrao> {
public:
    int CODIGO = 0;
    int CODUSUARIO = 0;
    QString RELATORIO;
    int N_ORDEM = 0;
    QString PREFIXO;
    QString PATH_ASSINA;
    int LARGURA_ASSINA = 0;
    int ALTURA_ASSINA = 0;
    int POS_TOPO_ASSINA = 0;
    int POS_ESQ_ASSINA = 0;
    int STRETCH_ASSINA = 0;
    int CONTROLE = 0;

    static const records::Colunas<TInfAssinaPadrao>& Colunas();
};

// One row of the audit database's register of emitters and recipients
// (AUD_04_EMIT_DESTIN); every column held as text. It has no Ok.
class TInfAudEmitDest : public records::Registro<TInfAudEmitDest, records::OpCarrega> {
public:
    // The party's CNPJ; for a party known by its CPF (registered with the
    // CPF as its key and no CNPJ), the register key.
    QString CnpjOuChave() const { return CNPJ.trimmed().isEmpty() ? CODIGO.trimmed() : CNPJ.trimmed(); }

    QString CODIGO;
    QString INSCRICAO;
    QString CNPJ;
    QString NOME;
    QString FANTASIA;
    QString SITUACAO;
    QString PORTE;
    QString TIPO_SOCIETARIO;
    QString REGIME_TRIBUTARIO;
    QString ATIVIDADE_ECONOMICA;
    QString DATA_CADASTRO;
    QString END_LOGRAD_TIPO;
    QString END_LOGRAD_NOME;
    QString END_NUMERO;
    QString END_BAIRRO;
    QString END_COMPLEM;
    QString END_CEP;
    QString END_MUNICIPIO;
    QString END_UF;
    QString NUMERO_NIRE;
    QString CONTADOR_CRC_NUM;
    QString CONTADOR_CRC_UF;
    QString FONE_DDD;
    QString FONE_NUMERO;
    QString EMAIL;
    QString ATIVID_CATEGORIA;
    QString ATIVID_DESCRICAO;
    QString REG_TRIB_DESCRIC;
    QString REG_TRIB_XXX;
    QString REG_TRIB_DATA;

    static const records::Colunas<TInfAudEmitDest>& Colunas();
};

// Service order of the first kind (a row of OS_ORDEM_DE_SERVICO_1).
class TInfOrdServ1 : public records::Registro<TInfOrdServ1, records::ComDump> {
public:
    int NUMERO = 0;
    QString DATA;
    QString PERIODO_INI;
    QString PERIODO_FIM;
    int CAMPO1 = 0;
    int CAMPO2 = 0;
    int CODIGOIMP = 0;

    static const records::Colunas<TInfOrdServ1>& Colunas();
};

// Service order of the second kind (a row of OS_ORDEM_DE_SERVICO_2).
class TInfOrdServ2 : public records::Registro<TInfOrdServ2, records::ComDump> {
public:
    int NUMERO = 0;
    int CAMPO1 = 0;
    QString DATA;
    QString PERIODO_INI;
    QString PERIODO_FIM;
    int CODIGOIMP = 0;

    static const records::Colunas<TInfOrdServ2>& Colunas();
};

// The two screen colours of the application settings (platform colour
// values, red in the low byte). Cleared to yellow and lime.
class TConfigApl : public records::Registro<TConfigApl, 0> {
public:
    int CorTelaAntTotal = 0xFFFF;
    int CorTelaAntParcial = 0xFF00;
};
