#include "db/application/Triagemdmdbapl.h"

#include "db/application/Tdmdbapl.h"

const records::Colunas<TInfInfFisIntrod>& TInfInfFisIntrod::Colunas() {
    static const records::Colunas<TInfInfFisIntrod> c{
        {"CODIGO", &TInfInfFisIntrod::CODIGO},
        {"DESCRICAO", &TInfInfFisIntrod::DESCRICAO},
        {"TEXTO", &TInfInfFisIntrod::TEXTO},
        {"CONTROLE", &TInfInfFisIntrod::CONTROLE},
    };
    return c;
}

const records::Colunas<TInfInfFisFecham>& TInfInfFisFecham::Colunas() {
    static const records::Colunas<TInfInfFisFecham> c{
        {"CODIGO", &TInfInfFisFecham::CODIGO},
        {"DESCRICAO", &TInfInfFisFecham::DESCRICAO},
        {"TEXTO", &TInfInfFisFecham::TEXTO},
        {"CONTROLE", &TInfInfFisFecham::CONTROLE},
    };
    return c;
}

const records::Colunas<TInfInfFisTitulos>& TInfInfFisTitulos::Colunas() {
    static const records::Colunas<TInfInfFisTitulos> c{
        {"CODIGO", &TInfInfFisTitulos::CODIGO},   {"DESCRICAO", &TInfInfFisTitulos::DESCRICAO},
        {"TITULO1", &TInfInfFisTitulos::TITULO1}, {"TITULO2", &TInfInfFisTitulos::TITULO2},
        {"TITULO3", &TInfInfFisTitulos::TITULO3}, {"TITULO4", &TInfInfFisTitulos::TITULO4},
        {"CONTROLE", &TInfInfFisTitulos::CONTROLE},
    };
    return c;
}

fb::StoredProc& ProcDbApl() { return Dmdbapl().proc; }
void AbreBancoDeDadosApl() { Dmdbapl().AbreBancoDeDados(); }
void FechaBancoDeDadosApl() { Dmdbapl().FechaBancoDeDados(); }
QString CaminhoBancoDeDadosApl() { return Dmdbapl().CaminhoBancoDeDados(); }
QString NomeArquivoBancoDeDadosApl() { return Dmdbapl().NomeArquivoBancoDeDados(); }
QString PastaBancoDeDadosApl() { return Dmdbapl().PastaBancoDeDados(); }
QString ServidorDbApl() { return Dmdbapl().Servidor(); }
QString UsuarioDbApl() { return Dmdbapl().Usuario(); }
QString SenhaDbApl() { return Dmdbapl().Senha(); }
void EnviaComandoDbApl(const QString& sql) { Dmdbapl().EnviaComando(sql); }
void ListaTabelasDbApl(QStringList& lista) { Dmdbapl().ListaTabelas(lista); }
