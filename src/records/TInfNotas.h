#pragma once

// Headers of the entry and output notes of the audit database.

#include "records/Geralbrevanton_0.h"
#include "common/RecordBase.h"

// One row of AUD_ENT000_NOTAS with the note's sender. Keys and both IMPXML_
// columns are held as text. The loader leaves Remetente alone (the query
// routine that reads the note fills it from AUD_04_EMIT_DESTIN); the dump
// has one line per column (45) and leaves the sender out.
class TInfCadNotaEnt : public records::Registro<TInfCadNotaEnt, records::ComDump> {
public:
    QString CODIGO;
    QString CODIGOESTAB;
    QString CODIGONFE;
    QString TPNF;
    int CODDISTA = 0;
    int CODPEDIDO = 0;
    int CODIGOLOTE = 0;
    double DESCONTO = 0;
    QString DATAEMISSAO;
    QString DATAENTRADA;
    QString DATAENT_PREVISTA;
    QString DATAENT_CONFIRM;
    QString REMETENTE;
    int MODELO = 0;
    QString SERIE;
    int NUMERO = 0;
    QString CFOP;
    QString NATOP;
    double TOTBCICMS = 0;
    double TOTICMS = 0;
    double TOTBCICMSST = 0;
    double TOTICMSST = 0;
    double TOTPRODUTOS = 0;
    double VLRFRETENOTA = 0;
    double VLRSEGNOTA = 0;
    double VLRDESPACESNOTA = 0;
    double TOTIPI = 0;
    double VLRTOTNOTA = 0;
    int CIFFOB = 0;
    int OPERADOR = 0;
    int REVISOR = 0;
    int CONTROLE = 0;
    QString DATA_INCLUSAO;
    QString HORA_INCLUSAO;
    QString LOGIN_INCLUSAO;
    QString DATA_ALTERACAO;
    QString HORA_ALTERACAO;
    QString LOGIN_ALTERACAO;
    QString SINTEGRA;
    QString IMPXML_CODIMPORTA;
    QString IMPXML_CODIGONFE;
    QString EFD;
    QString TIPO_EMITENTE;
    QString CAIXA;
    QString CHAVE_NFE;
    TInfAudEmitDest Remetente;

    static const records::Colunas<TInfCadNotaEnt>& Colunas();
};

// One row of AUD_SAI000_NOTAS. Keys and both IMPXML_ columns are held as whole
// numbers; 43 dump lines.
class TInfCadNotaSai : public records::Registro<TInfCadNotaSai, records::ComDump> {
public:
    int CODIGO = 0;
    int CODIGOESTAB = 0;
    int CODPEDIDO = 0;
    QString TPNF;
    int CODIGOLOTE = 0;
    double DESCONTO = 0;
    QString DATAEMISSAO;
    QString DATASAIDA;
    int DESTINATARIO = 0;
    int CODDOCTOFISCAL = 0;
    int NUMEROINI = 0;
    int NUMEROFIM = 0;
    QString CFOP;
    QString NATOP;
    double TOTBCICMS = 0;
    double TOTICMS = 0;
    double TOTISENTAS = 0;
    double TOTOUTRAS = 0;
    double TOTBCICMSST = 0;
    double TOTICMSST = 0;
    double TOTPRODUTOS = 0;
    double VLRFRETENOTA = 0;
    double VLRSEGNOTA = 0;
    double VLRDESPACESNOTA = 0;
    double TOTIPI = 0;
    double VLRTOTNOTA = 0;
    int CIFFOB = 0;
    int OPERADOR = 0;
    int REVISOR = 0;
    int CONTROLE = 0;
    QString DATA_INCLUSAO;
    QString HORA_INCLUSAO;
    QString LOGIN_INCLUSAO;
    QString DATA_ALTERACAO;
    QString HORA_ALTERACAO;
    QString LOGIN_ALTERACAO;
    QString SINTEGRA;
    QString EFD;
    QString TIPO_EMITENTE;
    int IMPXML_CODIGONFE = 0;
    int IMPXML_CODIMPORTA = 0;
    QString CAIXA;
    QString CHAVE_NFE;

    static const records::Colunas<TInfCadNotaSai>& Colunas();
};
