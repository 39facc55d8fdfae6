#include "common/ReservaImportacao.h"

#include "common/Rotinasfirebird.h"

#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>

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
QString VariavelTipo(const QString& armazem) { return QStringLiteral("LOTE_TIPO_") + armazem.left(60); }

// The kind of a run as a refused one names it, and its gender's ending.
struct NomeTipo {
    const char* nome;
    const char* iniciada;
};
NomeTipo Nome(int tipo) {
    switch (tipo) {
        case int(ReservaImportacao::Tipo::Preenchimento):
            return {"um preenchimento de lote", "iniciado em "};
        case int(ReservaImportacao::Tipo::Calculo):
            return {"um cálculo de lote", "iniciado em "};
        default:
            return {"outra importação", "iniciada em "};
    }
}

// A batch as the messages name it: its description and when it began.
QString Lote(const QString& descricao, const QDateTime& inicio, const char* iniciada = "iniciada em ") {
    if (!inicio.isValid()) return descricao;
    return descricao + (descricao.isEmpty() ? QString() : QStringLiteral(", ")) + QString::fromUtf8(iniciada) +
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

void ReservaImportacao::MarcaEmCurso() {
    CriaTabela(TabelaEmCurso,
               QStringLiteral("ARMAZEM VARCHAR(60) NOT NULL, DESCRICAO VARCHAR(250), INICIO TIMESTAMP"));
    Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& t) {
        fb::Query q(*db_, &t);
        q.setSql(QStringLiteral("SELECT DESCRICAO, INICIO FROM ") + QLatin1String(TabelaEmCurso) +
                 QStringLiteral(" WHERE ARMAZEM = :ARMAZEM"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
        q.Open();
        if (!q.IsEmpty()) Interrompida = Lote(q.Fields(0).AsString().trimmed(), q.Fields(1).AsDateTime());
        q.Close();
    });
    // A dead run's mark stays until its cleanup is done.
    if (Interrompida.isEmpty()) EscreveMarca();
}

void ReservaImportacao::EscreveMarca() {
    Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& t) {
        fb::Query q(*db_, &t);
        q.setSql(QStringLiteral("UPDATE OR INSERT INTO ") + QLatin1String(TabelaEmCurso) +
                 QStringLiteral(" (ARMAZEM, DESCRICAO, INICIO) VALUES (:ARMAZEM, :DESCRICAO, CURRENT_TIMESTAMP) "
                                "MATCHING (ARMAZEM)"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
        q.ParamByName(QStringLiteral("DESCRICAO")).value = fb::Value(descricao_.left(250));
        q.ExecSQL();
        q.Close();
    });
    marcada_ = true;
}

QString ReservaImportacao::TextoLimpeza() const {
    return QStringLiteral("limpando o que a importação interrompida deixou (") + Interrompida +
           QStringLiteral(") e refazendo os índices das suas tabelas antes de começar esta ...");
}

QString ReservaImportacao::TextoLimpezaCancelada() {
    return QStringLiteral("limpeza do que a importação interrompida deixou cancelada: nada foi gravado; ela será feita "
                          "na próxima importação");
}

namespace {

QString Aspas(const QString& nome) {
    QString n = nome;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// The tables a table's foreign keys refer to and those whose foreign keys
// refer to it: rebuilding an index of either side takes the other too.
QStringList Parceiras(fb::Database& db, const QString& tabela) {
    QStringList r;
    Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& t) {
        fb::Query q(db, &t);
        q.setSql(QStringLiteral(
            "SELECT TRIM(P.RDB$RELATION_NAME) FROM RDB$RELATION_CONSTRAINTS C "
            "JOIN RDB$REF_CONSTRAINTS F ON F.RDB$CONSTRAINT_NAME = C.RDB$CONSTRAINT_NAME "
            "JOIN RDB$RELATION_CONSTRAINTS P ON P.RDB$CONSTRAINT_NAME = F.RDB$CONST_NAME_UQ "
            "WHERE C.RDB$RELATION_NAME = :T "
            "UNION SELECT TRIM(C.RDB$RELATION_NAME) FROM RDB$RELATION_CONSTRAINTS P "
            "JOIN RDB$REF_CONSTRAINTS F ON F.RDB$CONST_NAME_UQ = P.RDB$CONSTRAINT_NAME "
            "JOIN RDB$RELATION_CONSTRAINTS C ON C.RDB$CONSTRAINT_NAME = F.RDB$CONSTRAINT_NAME "
            "WHERE P.RDB$RELATION_NAME = :T"));
        q.ParamByName(QStringLiteral("T")).value = fb::Value(tabela.toUpper());
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString n = q.Fields(0).AsString().trimmed();
            if (n.compare(tabela, Qt::CaseInsensitive) != 0 && !r.contains(n)) r << n;
        }
        q.Close();
    });
    return r;
}

// The tables (upper case) holding at least one inactive index of their own.
QSet<QString> TabelasComIndiceInativo(fb::Database& db) {
    QSet<QString> r;
    Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& t) {
        fb::Query q(db, &t);
        q.setSql(QStringLiteral("SELECT DISTINCT I.RDB$RELATION_NAME FROM RDB$INDICES I "
                                "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = I.RDB$RELATION_NAME "
                                "WHERE COALESCE(I.RDB$SYSTEM_FLAG,0) = 0 AND COALESCE(I.RDB$INDEX_INACTIVE,0) <> 0 "
                                "AND R.RDB$VIEW_BLR IS NULL"));
        q.setUniDirectional(true);
        q.Open();
        for (; !q.Eof(); q.Next()) r.insert(q.Fields(0).AsString().trimmed());
        q.Close();
    });
    return r;
}

// Whether another program has an attachment open on the database, asked
// without waiting (the engine's own, which run no statement, left out; every
// attachment of this program names its process, one that names none is
// another program's).
bool OutrasConexoes(fb::Transaction& t) {
    fb::Query q(t.database(), &t);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                            "AND MON$SYSTEM_FLAG = 0 AND COALESCE(MON$REMOTE_PID, 0) <> ") +
             QString::number(qint64(QCoreApplication::applicationPid())));
    q.Open();
    const bool r = q.Fields(0).AsInteger() > 0;
    q.Close();
    return r;
}

}  // namespace

void ReservaImportacao::LimpaTabela(const QString& tabela, bool ler,
                                    const std::function<void(const QString&)>& aviso) {
    // A dead run's rows, read with the table's indexes active, are taken out
    // of each index node by node, which is the slow part, and leave nodes
    // behind all the same. So the plain indexes go inactive for the read,
    // and every index is rebuilt after it: ACTIVE on an index rebuilds it
    // whole, which is also what clears the nodes of the unique ones and of
    // those that back a key or a reference (kept active through the read).
    std::vector<QString> aInativar, inativos, outros;
    QStringList unicosInativos;
    for (const fb::IndexInfo& i : fb::catalog::Indices(*db_, tabela)) {
        if (!i.active) {
            inativos.push_back(i.name);
            if (i.unique) unicosInativos << i.name;
        }
        else if (ler && !i.unique && !i.constraint)
            aInativar.push_back(i.name);
        else if (ler)
            outros.push_back(i.name);
    }
    if (!ler && inativos.empty()) return;
    const auto diz = [&](const QString& texto) {
        Avisos << texto;
        if (aviso) aviso(texto);
    };
    // The rebuild waits for every transaction that has written the table to
    // end, and one kept with a retaining commit never does: the table is
    // reserved first, without waiting, and kept so until every index of it
    // is active again; no other writer comes in between. The tables its
    // references join are reserved with it.
    fb::Transaction t(*db_);
    t.ProtectedRead = QStringList{tabela} + Parceiras(*db_, tabela);
    try {
        t.StartTransaction();
    } catch (const fb::Error& e) {
        if (!Ocupada(e)) throw;
        // An import never writes a table whose unique key is not enforced.
        if (!unicosInativos.isEmpty())
            throw fb::Error(QStringLiteral("Importação recusada: ") +
                            (unicosInativos.size() == 1 ? QStringLiteral("o índice único ")
                                                        : QStringLiteral("os índices únicos ")) +
                            unicosInativos.join(QStringLiteral(", ")) + QStringLiteral(" da tabela ") + tabela +
                            (unicosInativos.size() == 1 ? QStringLiteral(" está inativo e não pode ser reativado")
                                                        : QStringLiteral(" estão inativos e não podem ser reativados")) +
                            QStringLiteral(" agora, porque outro programa mantém uma gravação aberta nesta tabela ou "
                                           "nas que ela referencia. Feche-o e importe de novo. Nada foi gravado."));
        QString texto = tabela + QStringLiteral(": outra gravação aberta nesta tabela ou nas que ela referencia; ");
        if (ler) {
            Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& l) {
                fb::Query q(*db_, &l);
                q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
                q.Open();
                q.Close();
            });
            texto += QStringLiteral("lida pelos seus índices, sem refazê-los");
        }
        if (!inativos.empty()) {
            QStringList nomes;
            for (const QString& i : inativos) nomes << i;
            texto += (ler ? QStringLiteral("; ") : QString()) + QStringLiteral("índices inativos mantidos até a próxima "
                                                                               "importação: ") +
                     nomes.join(QStringLiteral(", "));
        }
        diz(texto);
        return;
    }
    // An index made inactive or rebuilt fails a look-up through it running
    // in another program ("index unexpectedly deleted"): while another
    // program is connected to the database the table is read through its
    // indexes as they are, and said so. This program's own connections run
    // nothing on the import's tables while it holds them.
    if (ler && (!aInativar.empty() || !outros.empty()) && OutrasConexoes(t)) {
        aInativar.clear();
        outros.clear();
        diz(tabela + QStringLiteral(": outro programa conectado a este banco; lida pelos seus índices, sem refazê-los"));
    }
    std::exception_ptr falha;
    try {
        for (const QString& i : aInativar)
            db_->ExecuteImmediate(QStringLiteral("ALTER INDEX ") + Aspas(i) + QStringLiteral(" INACTIVE"), &t);
        if (!aInativar.empty()) t.CommitRetaining();
        if (ler) {
            try {
                fb::Query q(*db_, &t);
                q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
                q.Open();
                q.Close();
            } catch (...) {
                falha = std::current_exception();
            }
        }
        // Every index of the table active again, whatever the read did.
        for (const std::vector<QString>* lista : {&aInativar, &inativos, &outros})
            for (const QString& i : *lista)
                db_->ExecuteImmediate(QStringLiteral("ALTER INDEX ") + Aspas(i) + QStringLiteral(" ACTIVE"), &t);
        t.Commit();
    } catch (...) {
        try {
            if (t.InTransaction()) t.Rollback();
        } catch (...) {
        }
        if (!falha) falha = std::current_exception();
    }
    if (falha) std::rethrow_exception(falha);
}

bool ReservaImportacao::LeSobras(const QStringList& tabelas, const std::function<bool()>& continua) {
    return Limpa(tabelas, continua, {});
}

bool ReservaImportacao::Limpa(const QStringList& tabelas, const std::function<bool()>& continua,
                              const std::function<void(const QString&)>& aviso) {
    if (!db_ || !db_->Connected()) return false;
    for (const QString& tabela : tabelas) {
        if (continua && !continua()) return false;
        if (!fb::catalog::TableExists(*db_, tabela)) continue;
        LimpaTabela(tabela, true, aviso);
    }
    // Asked once more after the last table: a "Cancela" pressed while it was
    // cleaned (a single table, a cleanup on another thread, a window kept
    // from its events meanwhile) still stops the import before it writes.
    if (continua && !continua()) return false;
    // Done: the dead run's mark gives way to this holder's.
    if (!marcada_ && tr_) EscreveMarca();
    return true;
}

bool ReservaImportacao::LimpaInterrompida(const QStringList& tabelas, const std::function<void(const QString&)>& aviso,
                                          const std::function<bool()>& continua) {
    if (!db_ || !db_->Connected()) return Interrompida.isEmpty();
    bool mostrada = false;
    const auto mostra = [&](const QString& texto) {
        if (!aviso || texto.isEmpty()) return;
        aviso(texto);
        mostrada = true;
    };
    bool feita = true;
    try {
        if (Interrompida.isEmpty()) {
            // One look at the catalogue finds the tables with an inactive
            // index; only those are taken up, in the order given.
            const QSet<QString> comInativo = TabelasComIndiceInativo(*db_);
            for (const QString& tabela : tabelas) {
                if (!comInativo.contains(tabela.trimmed().toUpper())) continue;
                if (!mostrada) mostra(QStringLiteral("reativando os índices inativos das tabelas desta importação ..."));
                LimpaTabela(tabela, false, mostra);
            }
        } else {
            mostra(TextoLimpeza());
            feita = Limpa(tabelas, continua, mostra);
        }
    } catch (...) {
        if (mostrada) aviso(QString());
        // Refused: nothing of this import is written, and the store is let
        // go for the next.
        Solta();
        throw;
    }
    if (mostrada) aviso(QString());
    return feita;
}

bool ReservaImportacao::Reserva(const QString& descricao, Tipo tipo) {
    Solta();
    Motivo.clear();
    Interrompida.clear();
    Avisos.clear();
    descricao_ = descricao;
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
        nome.ParamByName(QStringLiteral("NOME")).value = fb::Value(VariavelTipo(armazem_));
        nome.ParamByName(QStringLiteral("VALOR")).value = fb::Value(QString::number(int(tipo)));
        nome.Open();
        nome.Close();
        fb::Query q(*db_, tr_.get());
        q.setSql(QStringLiteral("INSERT INTO ") + QLatin1String(Tabela) +
                 QStringLiteral(" (ARMAZEM, DESCRICAO) VALUES (:ARMAZEM, :DESCRICAO)"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
        q.ParamByName(QStringLiteral("DESCRICAO")).value = fb::Value(descricao.left(250));
        q.ExecSQL();
        q.Close();
        MarcaEmCurso();
        return true;
    } catch (const fb::Error& e) {
        const bool ocupada = Ocupada(e);
        std::pair<QString, QString> outro{QString::fromUtf8(Nome(0).nome), QString()};
        if (ocupada) {
            try {
                outro = OutroLote();
            } catch (...) {
            }
        }
        Solta();
        if (ocupada)
            Motivo = outro.first + QStringLiteral(" está em andamento neste banco de dados") +
                     (outro.second.isEmpty() ? QString() : QStringLiteral(" (") + outro.second + QLatin1Char(')')) +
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

std::pair<QString, QString> ReservaImportacao::OutroLote() {
    std::pair<QString, QString> r{QString::fromUtf8(Nome(0).nome), QString()};
    if (!db_ || !db_->Connected()) return r;
    fb::Transaction t(*db_);
    t.StartTransaction();
    fb::Query q(*db_, &t);
    q.setSql(QStringLiteral("SELECT V.MON$VARIABLE_VALUE, A.MON$TIMESTAMP, "
                            "(SELECT FIRST 1 K.MON$VARIABLE_VALUE FROM MON$CONTEXT_VARIABLES K "
                            "WHERE K.MON$ATTACHMENT_ID = V.MON$ATTACHMENT_ID AND K.MON$VARIABLE_NAME = :TIPO) "
                            "FROM MON$CONTEXT_VARIABLES V "
                            "JOIN MON$ATTACHMENTS A ON A.MON$ATTACHMENT_ID = V.MON$ATTACHMENT_ID "
                            "WHERE V.MON$VARIABLE_NAME = :NOME AND V.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                            "ORDER BY A.MON$TIMESTAMP"));
    q.ParamByName(QStringLiteral("NOME")).value = fb::Value(Variavel(armazem_));
    q.ParamByName(QStringLiteral("TIPO")).value = fb::Value(VariavelTipo(armazem_));
    q.Open();
    if (!q.IsEmpty()) {
        const NomeTipo n = Nome(q.Fields(2).AsString().trimmed().toInt());
        r = {QString::fromUtf8(n.nome), Lote(q.Fields(0).AsString().trimmed(), q.Fields(1).AsDateTime(), n.iniciada)};
    }
    q.Close();
    t.Commit();
    return r;
}
