#pragma once

#include "records/TParamDb.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"


#include <memory>

// Opens, for a while, any other Firebird database described by a TParamDb.
class Tdmoutrodb {
public:
    Tdmoutrodb(const Tdmoutrodb&) = delete;
    Tdmoutrodb& operator=(const Tdmoutrodb&) = delete;
    Tdmoutrodb();
    ~Tdmoutrodb();

    // Closes the database it had and opens the one described; any failure
    // (a missing local file included) is raised as
    // "ERRO ROTINA Tdmdb::AbreBancoDeDados: \n" + the failure's text.
    bool AbreBancoDeDados(const TParamDb& param);

    QString PathCompletoBanco() const;
    QString NomeArquivoBanco() const { return param_.arquivo; }
    QString DiretorioBanco() const { return param_.diretorio; }
    QString ServidorBanco() const { return param_.servidor; }
    QString UsuarioBanco() const { return param_.usuario; }
    QString SenhaBanco() const { return param_.senha; }

    fb::Database db;
    fb::Transaction& tr;
    std::unique_ptr<fb::StoredProc> proc;
    std::unique_ptr<fb::Query> ibsql;
    std::unique_ptr<fb::Query> qr;

private:
    TParamDb param_;
};

extern Tdmoutrodb* dmoutrodb;
