#pragma once

// A store for a benchmark: an empty database file in a temporary folder that
// is also the program folder, made as the audit schema builder makes audit
// files (page size, character set and collation) and with forced writes on,
// as the program keeps them; opened (tables, adaptation, views) by a store
// module of its own. Forced writes, page size and the store attachment's
// page cache of its attachments can be chosen to measure the engine's options.
#include "db/audit/TIbTabFiscal.h"
#include "fb/Database.h"
#include "fb/PageBuffers.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

struct OpcoesArmazemBench {
    bool gravacaoForcada = true;
    // 0: the audit schema builder's page size.
    int tamanhoPagina = 0;
    // Pages of the page cache of the file's attachments (0: the engine's
    // default); -1: as the file was made.
    int paginasCache = -1;
};

struct ArmazemBench {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    std::unique_ptr<Tdmxmlfb2> xml;
    explicit ArmazemBench(const OpcoesArmazemBench& o = {}) {
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toLocal8Bit());
        {
            fb::ConnectParams p;
            p.databaseName = dir.filePath("AUD.GDB");
            p.pageSize = o.tamanhoPagina > 0 ? o.tamanhoPagina : TIbTabFiscal::TamanhoPagina;
            p.defaultCharset = QStringLiteral("WIN1252");
            p.defaultCollation = QStringLiteral("WIN_PTBR");
            p.forcedWrites = o.gravacaoForcada ? 1 : 0;
            fb::Database db(p);
            db.Create();
            db.Close();
            if (o.paginasCache >= 0) fb::SetPageBuffers(p, o.paginasCache);
        }
        VarDbImpXML2.Diretorio = dir.path();
        VarDbImpXML2.NomeArquivo = "AUD.GDB";
        VarDbImpXML2.Usuario = "SYSDBA";
        xml = std::make_unique<Tdmxmlfb2>();
        xml->AbreBancoDeDados();
    }
};
