#pragma once

// A store for a benchmark: an empty database file in a temporary folder that
// is also the program folder, opened (created, adapted, views made) by a store
// module of its own.
#include "fb/Database.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "imports/nfe/VarDbImpXML2.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

struct ArmazemBench {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    std::unique_ptr<Tdmxmlfb2> xml;
    ArmazemBench() {
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toLocal8Bit());
        {
            fb::Database db;
            fb::ConnectParams p;
            p.databaseName = dir.filePath("AUD.GDB");
            db.setParams(p);
            db.Create();
            db.Close();
        }
        VarDbImpXML2.Diretorio = dir.path();
        VarDbImpXML2.NomeArquivo = "AUD.GDB";
        VarDbImpXML2.Usuario = "SYSDBA";
        xml = std::make_unique<Tdmxmlfb2>();
        xml->AbreBancoDeDados();
    }
};
