#pragma once

// Free functions through which other units reach the application database
// module without including it, and the records of the fiscal-information
// texts that travel through them.

#include "common/RecordBase.h"

#include <QString>
#include <QStringList>

namespace fb {
class StoredProc;
}

// An introduction text of a fiscal-information report (AA0427_INFFIS_INTROD).
class TInfInfFisIntrod : public records::Registro<TInfInfFisIntrod> {
public:
    int CODIGO = 0;
    QString DESCRICAO;
    QString TEXTO;
    int CONTROLE = 0;
    static const records::Colunas<TInfInfFisIntrod>& Colunas();
};

// A closing text of a fiscal-information report (AA0428_INFFIS_FECHAM).
class TInfInfFisFecham : public records::Registro<TInfInfFisFecham> {
public:
    int CODIGO = 0;
    QString DESCRICAO;
    QString TEXTO;
    int CONTROLE = 0;
    static const records::Colunas<TInfInfFisFecham>& Colunas();
};

// A title set of a fiscal-information report (AA0426_INFFIS_TITULOS).
class TInfInfFisTitulos : public records::Registro<TInfInfFisTitulos> {
public:
    int CODIGO = 0;
    QString DESCRICAO;
    QString TITULO1;
    QString TITULO2;
    QString TITULO3;
    QString TITULO4;
    int CONTROLE = 0;
    static const records::Colunas<TInfInfFisTitulos>& Colunas();
};

// Each forwards to the same operation of the program's application database
// module (dmdbapl) and hands its result back; failures pass on unchanged.
fb::StoredProc& ProcDbApl();
void AbreBancoDeDadosApl();
void FechaBancoDeDadosApl();
QString CaminhoBancoDeDadosApl();
QString NomeArquivoBancoDeDadosApl();
QString PastaBancoDeDadosApl();
QString ServidorDbApl();
QString UsuarioDbApl();
QString SenhaDbApl();
void EnviaComandoDbApl(const QString& sql);
void ListaTabelasDbApl(QStringList& lista);
