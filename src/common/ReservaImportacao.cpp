#include "common/ReservaImportacao.h"

#include "common/Rotinasfirebird.h"

#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"

#include <QDateTime>

#include <exception>

namespace {

// "attempt to store duplicate value (visible to active transactions) in
// unique index": the engine's word when the holder let go by committing.
constexpr long kIndiceUnico = 335544349;

bool Ocupada(const fb::Error& e) {
    const long g = e.gdsCode();
    return g == fb::gds::lock_conflict || g == fb::gds::deadlock || g == fb::gds::unique_key_violation ||
           g == kIndiceUnico;
}

QString Variavel(const QString& armazem) { return QStringLiteral("LOTE_ATIVO_") + armazem.left(60); }

// A batch as the messages name it: its description and when it began.
QString Lote(const QString& descricao, const QDateTime& inicio) {
    if (!inicio.isValid()) return descricao;
    return descricao + (descricao.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("iniciada em ") +
           inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" às ") +
           inicio.toString(QStringLiteral("hh:mm:ss"));
}

}  // namespace

ReservaImportacao::ReservaImportacao(const fb::ConnectParams& destino, const QString& armazem)
    : destino_(destino), armazem_(armazem.toUpper()) {}

ReservaImportacao::~ReservaImportacao() { Solta(); }

void ReservaImportacao::Solta() {
    // The mark of the run goes first, while the store is still held; a run
    // that dies never gets here and leaves it.
    if (marcada_ && tr_ && db_ && db_->Connected()) {
        try {
            Rotinasfirebird::EmTransacaoPropria(*db_, [this](fb::Transaction& t) {
                fb::Query q(*db_, &t);
                q.setSql(QStringLiteral("DELETE FROM ") + QLatin1String(TabelaEmCurso) +
                         QStringLiteral(" WHERE ARMAZEM = :ARMAZEM"));
                q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
                q.ExecSQL();
                q.Close();
            });
        } catch (...) {
        }
    }
    marcada_ = false;
    // Undone, never committed: closing an attachment commits what runs.
    if (tr_) {
        try {
            if (tr_->InTransaction() && db_ && db_->Connected()) tr_->Rollback();
        } catch (...) {
        }
        tr_.reset();
    }
    if (db_) {
        try {
            if (db_->Connected()) db_->Close();
        } catch (...) {
        }
        db_.reset();
    }
}

void ReservaImportacao::CriaTabela(const char* tabela, const QString& colunas) {
    if (fb::catalog::TableExists(*db_, QLatin1String(tabela))) return;
    fb::Transaction t(*db_);
    try {
        t.StartTransaction();
        db_->ExecuteImmediate(QStringLiteral("CREATE TABLE ") + QLatin1String(tabela) + QStringLiteral(" (") + colunas +
                                  QStringLiteral(", CONSTRAINT PK_") + QLatin1String(tabela) +
                                  QStringLiteral(" PRIMARY KEY (ARMAZEM))"),
                              &t);
        t.Commit();
    } catch (const fb::Error&) {
        // Another program may have made it at the same moment.
        try {
            if (t.InTransaction()) t.Rollback();
        } catch (...) {
        }
        if (!fb::catalog::TableExists(*db_, QLatin1String(tabela))) throw;
    }
}

void ReservaImportacao::MarcaEmCurso(const QString& descricao) {
    CriaTabela(TabelaEmCurso,
               QStringLiteral("ARMAZEM VARCHAR(60) NOT NULL, DESCRICAO VARCHAR(250), INICIO TIMESTAMP"));
    Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& t) {
        {
            fb::Query q(*db_, &t);
            q.setSql(QStringLiteral("SELECT DESCRICAO, INICIO FROM ") + QLatin1String(TabelaEmCurso) +
                     QStringLiteral(" WHERE ARMAZEM = :ARMAZEM"));
            q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
            q.Open();
            if (!q.IsEmpty()) Interrompida = Lote(q.Fields(0).AsString().trimmed(), q.Fields(1).AsDateTime());
            q.Close();
        }
        fb::Query q(*db_, &t);
        q.setSql(QStringLiteral("UPDATE OR INSERT INTO ") + QLatin1String(TabelaEmCurso) +
                 QStringLiteral(" (ARMAZEM, DESCRICAO, INICIO) VALUES (:ARMAZEM, :DESCRICAO, CURRENT_TIMESTAMP) "
                                "MATCHING (ARMAZEM)"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
        q.ParamByName(QStringLiteral("DESCRICAO")).value = fb::Value(descricao.left(250));
        q.ExecSQL();
        q.Close();
    });
    marcada_ = true;
}

QString ReservaImportacao::TextoLimpeza() const {
    return QStringLiteral("limpando o que a importação interrompida deixou (") + Interrompida +
           QStringLiteral(") e refazendo os índices das suas tabelas antes de começar esta ...");
}

void ReservaImportacao::AlteraIndice(const QString& indice, bool ativo) {
    QString nome = indice;
    nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& t) {
        db_->ExecuteImmediate(QStringLiteral("ALTER INDEX \"") + nome +
                                  (ativo ? QStringLiteral("\" ACTIVE") : QStringLiteral("\" INACTIVE")),
                              &t);
    });
}

void ReservaImportacao::LimpaTabela(const QString& tabela) {
    // A dead run's rows, read with the table's indexes active, are taken out
    // of each index node by node, which is the slow part, and leave nodes
    // behind all the same. So the indexes go inactive for the read, and are
    // rebuilt after it: ACTIVE on an index rebuilds it whole, which is also
    // what clears the nodes of the indexes that back a key or a reference
    // (the engine keeps those active through the read).
    std::vector<fb::IndexInfo> indices;
    for (fb::IndexInfo& i : fb::catalog::Indices(*db_, tabela))
        if (i.active) indices.push_back(std::move(i));
    for (const fb::IndexInfo& i : indices) {
        if (i.constraint) continue;
        try {
            AlteraIndice(i.name, false);
        } catch (const fb::Error&) {
            // Refused: the index stays active through the read and is
            // rebuilt after it like the others.
        }
    }
    std::exception_ptr falha;
    try {
        // Only reads: committed.
        Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& t) {
            fb::Query q(*db_, &t);
            q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
            q.Open();
            q.Close();
        });
    } catch (...) {
        falha = std::current_exception();
    }
    // Every index of the table active again, whatever the read did.
    for (const fb::IndexInfo& i : indices) {
        try {
            AlteraIndice(i.name, true);
        } catch (...) {
            if (!falha) falha = std::current_exception();
        }
    }
    if (falha) std::rethrow_exception(falha);
}

bool ReservaImportacao::LeSobras(const QStringList& tabelas, const std::function<bool()>& continua) {
    if (!db_ || !db_->Connected()) return false;
    for (const QString& tabela : tabelas) {
        if (continua && !continua()) return false;
        if (!fb::catalog::TableExists(*db_, tabela)) continue;
        LimpaTabela(tabela);
    }
    return true;
}

bool ReservaImportacao::LimpaInterrompida(const QStringList& tabelas, const std::function<void(const QString&)>& aviso,
                                          const std::function<bool()>& continua) {
    if (Interrompida.isEmpty()) return true;
    if (aviso) aviso(TextoLimpeza());
    bool lidas = false;
    try {
        lidas = LeSobras(tabelas, continua);
    } catch (...) {
        if (aviso) aviso(QString());
        throw;
    }
    if (aviso) aviso(QString());
    return lidas;
}

bool ReservaImportacao::Reserva(const QString& descricao) {
    Solta();
    Motivo.clear();
    Interrompida.clear();
    try {
        db_ = std::make_unique<fb::Database>(destino_);
        db_->Open();
        CriaTabela(Tabela, QStringLiteral("ARMAZEM VARCHAR(60) NOT NULL, DESCRICAO VARCHAR(250)"));
        tr_ = std::make_unique<fb::Transaction>(*db_);
        tr_->LockTimeout = SegundosEspera > 0 ? SegundosEspera : 1;
        tr_->StartTransaction();
        fb::Query nome(*db_, tr_.get());
        nome.setSql(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', :NOME, :VALOR) FROM RDB$DATABASE"));
        nome.ParamByName(QStringLiteral("NOME")).value = fb::Value(Variavel(armazem_));
        nome.ParamByName(QStringLiteral("VALOR")).value = fb::Value(descricao.left(250));
        nome.Open();
        nome.Close();
        fb::Query q(*db_, tr_.get());
        q.setSql(QStringLiteral("INSERT INTO ") + QLatin1String(Tabela) +
                 QStringLiteral(" (ARMAZEM, DESCRICAO) VALUES (:ARMAZEM, :DESCRICAO)"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
        q.ParamByName(QStringLiteral("DESCRICAO")).value = fb::Value(descricao.left(250));
        q.ExecSQL();
        q.Close();
        MarcaEmCurso(descricao);
        return true;
    } catch (const fb::Error& e) {
        const bool ocupada = Ocupada(e);
        QString outro;
        if (ocupada) {
            try {
                outro = OutroLote();
            } catch (...) {
            }
        }
        Solta();
        if (ocupada)
            Motivo = QStringLiteral("outra importação está em andamento neste banco de dados") +
                     (outro.isEmpty() ? QString() : QStringLiteral(" (") + outro + QLatin1Char(')')) +
                     QStringLiteral("; tente de novo quando ela terminar");
        else
            Motivo = QStringLiteral("a importação não pôde reservar o banco de dados: ") + QString::fromUtf8(e.what());
        return false;
    } catch (const std::exception& e) {
        Solta();
        Motivo = QStringLiteral("a importação não pôde reservar o banco de dados: ") + QString::fromUtf8(e.what());
        return false;
    }
}

QString ReservaImportacao::OutroLote() {
    if (!db_ || !db_->Connected()) return {};
    fb::Transaction t(*db_);
    t.StartTransaction();
    fb::Query q(*db_, &t);
    q.setSql(QStringLiteral("SELECT V.MON$VARIABLE_VALUE, A.MON$TIMESTAMP FROM MON$CONTEXT_VARIABLES V "
                            "JOIN MON$ATTACHMENTS A ON A.MON$ATTACHMENT_ID = V.MON$ATTACHMENT_ID "
                            "WHERE V.MON$VARIABLE_NAME = :NOME AND V.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                            "ORDER BY A.MON$TIMESTAMP"));
    q.ParamByName(QStringLiteral("NOME")).value = fb::Value(Variavel(armazem_));
    q.Open();
    QString r;
    if (!q.IsEmpty()) r = Lote(q.Fields(0).AsString().trimmed(), q.Fields(1).AsDateTime());
    q.Close();
    t.Commit();
    return r;
}
