#include "common/ReservaImportacao.h"

#include "common/LimpezaImportacao.h"
#include "common/Rotinasfirebird.h"

#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "text/Cp1252.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>

#include <algorithm>
#include <exception>

namespace {

// An attachment closed and let go; one already lost is only let go.
void Fecha(std::unique_ptr<fb::Database>& db) {
    if (!db) return;
    try {
        if (db->Connected()) db->Close();
    } catch (...) {
    }
    db.reset();
}

// A batch's description as the store keeps it, shown only to another run:
// a character the code page lacks (a file name's "Ω") as "?", so that no
// name refuses the hold; at most the 250 characters of its columns, a
// longer one (a folder deep in the disk) cut with "…" in its last place, so
// the reader knows it goes on.
QString DescricaoGuardada(const QString& descricao) {
    constexpr qsizetype kColuna = 250;
    QByteArray bytes = text::Cp1252::encode(descricao);
    if (bytes.size() > kColuna) bytes = bytes.left(kColuna - 1) + '\x85';  // "…" in the code page
    return text::Cp1252::decode(bytes);
}

QString Variavel(const QString& armazem) { return QStringLiteral("LOTE_ATIVO_") + armazem.left(60); }
QString VariavelTipo(const QString& armazem) { return QStringLiteral("LOTE_TIPO_") + armazem.left(60); }

// The kind of a run as a refused one names it, and its gender's ending.
struct NomeTipo {
    const char* nome;
    const char* iniciada;
    const char* pronome;
};
NomeTipo Nome(int tipo) {
    switch (tipo) {
        case int(ReservaImportacao::Tipo::Preenchimento):
            return {"um preenchimento de lote", "iniciado em ", "ele"};
        case int(ReservaImportacao::Tipo::Calculo):
            return {"um cálculo de lote", "iniciado em ", "ele"};
        default:
            return {"outra importação", "iniciada em ", "ela"};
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
    : destino_(destino), armazem_(armazem.toUpper()), limpeza_(destino_, armazem_, Variavel(armazem_), Avisos) {}

ReservaImportacao::~ReservaImportacao() { Solta(); }

void ReservaImportacao::Solta() {
    // The mark of the run goes first, while the store is still held; a run
    // that dies never gets here and leaves it. A dead run's mark this holder
    // did not turn into debts of its tables stays.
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
    RetiraApresentacao();
    Fecha(db_);
}

void ReservaImportacao::MarcaEmCurso() {
    CriaTabelaDaReserva(*db_, TabelaEmCurso,
                        QStringLiteral("ARMAZEM VARCHAR(60) NOT NULL, DESCRICAO VARCHAR(250), INICIO TIMESTAMP"),
                        QStringLiteral("ARMAZEM"));
    // Made with the others by a user who may; one who may not makes no
    // debts of a dead run's tables (its mark stays, owing them all).
    try {
        LimpezaImportacao::CriaTabelaDevida(*db_);
    } catch (const fb::Error&) {
    }
    Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& t) {
        fb::Query q(*db_, &t);
        q.setSql(QStringLiteral("SELECT DESCRICAO, INICIO FROM ") + QLatin1String(TabelaEmCurso) +
                 QStringLiteral(" WHERE ARMAZEM = :ARMAZEM"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
        q.Open();
        if (!q.IsEmpty()) {
            mortaDescricao_ = q.Fields(0).AsString().trimmed();
            mortaInicio_ = q.Fields(1).AsDateTime();
            morta_ = true;
            Interrompida = Lote(mortaDescricao_, mortaInicio_);
        }
        q.Close();
        // What an earlier holder could not clean, table by table.
        const LimpezaImportacao::Devida devida = limpeza_.LeDevidas(*db_, t);
        if (Interrompida.isEmpty() && !limpeza_.Devidas().isEmpty()) Interrompida = Lote(devida.descricao, devida.inicio);
    });
    // A dead run's mark stays until its tables are written down as owed.
    if (!morta_) EscreveMarca();
}

void ReservaImportacao::EscreveMarca(fb::Transaction& t) {
    fb::Query q(*db_, &t);
    q.setSql(QStringLiteral("UPDATE OR INSERT INTO ") + QLatin1String(TabelaEmCurso) +
             QStringLiteral(" (ARMAZEM, DESCRICAO, INICIO) VALUES (:ARMAZEM, :DESCRICAO, CURRENT_TIMESTAMP) "
                            "MATCHING (ARMAZEM)"));
    q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
    q.ParamByName(QStringLiteral("DESCRICAO")).value = fb::Value(descricao_);
    q.ExecSQL();
    q.Close();
}

void ReservaImportacao::EscreveMarca() {
    Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& t) { EscreveMarca(t); });
    marcada_ = true;
}

QStringList ReservaImportacao::Devidas() const { return limpeza_.Devidas(); }

QString ReservaImportacao::TextoLimpeza() const {
    return QStringLiteral("limpando o que a importação interrompida deixou (") + Interrompida +
           QStringLiteral(") antes de começar esta ...");
}

QString ReservaImportacao::TextoLimpezaCancelada() {
    return QStringLiteral("limpeza do que a importação interrompida deixou cancelada: nada foi gravado; ela será feita "
                          "na próxima importação");
}

bool ReservaImportacao::LeSobras(const QStringList& tabelas, const std::function<bool()>& continua) {
    return Limpa(tabelas, continua, {});
}

bool ReservaImportacao::Limpa(const QStringList& tabelas, const std::function<bool()>& continua,
                              const std::function<void(const QString&)>& aviso) {
    if (!db_ || !db_->Connected()) return false;
    if (!(morta_ && tr_)) return limpeza_.Limpa(*db_, tabelas, continua, aviso, nullptr);
    // A cleanup that ends takes the dead run's mark over.
    LimpezaImportacao::Morta morta{mortaDescricao_, mortaInicio_, [this](fb::Transaction& t) { EscreveMarca(t); }};
    const bool feita = limpeza_.Limpa(*db_, tabelas, continua, aviso, &morta);
    if (morta.assumida) {
        morta_ = false;
        marcada_ = true;
    }
    return feita;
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
                    limpeza_.ReativaInativos(*db_, tabelas, mostra,
                                     QStringLiteral("reativando os índices inativos das tabelas desta importação ..."));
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
    limpeza_.Esquece();
    morta_ = false;
    mortaDescricao_.clear();
    mortaInicio_ = QDateTime();
    descricao_ = DescricaoGuardada(descricao);
    try {
        db_ = std::make_unique<fb::Database>(destino_);
        db_->Open();
        CriaTabelaDaReserva(*db_, Tabela, QStringLiteral("ARMAZEM VARCHAR(60) NOT NULL, DESCRICAO VARCHAR(250)"),
                            QStringLiteral("ARMAZEM"));
        tr_ = std::make_unique<fb::Transaction>(*db_);
        tr_->LockTimeout = SegundosEspera > 0 ? SegundosEspera : 1;
        tr_->StartTransaction();
        fb::Query nome(*db_, tr_.get());
        nome.setSql(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', :NOME, :VALOR) FROM RDB$DATABASE"));
        nome.ParamByName(QStringLiteral("NOME")).value = fb::Value(Variavel(armazem_));
        nome.ParamByName(QStringLiteral("VALOR")).value = fb::Value(descricao_);
        nome.Open();
        nome.Close();
        nome.ParamByName(QStringLiteral("NOME")).value = fb::Value(VariavelTipo(armazem_));
        nome.ParamByName(QStringLiteral("VALOR")).value = fb::Value(QString::number(int(tipo)));
        nome.Open();
        nome.Close();
        apresentada_ = Apresenta(*tr_, int(tipo));
        fb::Query q(*db_, tr_.get());
        q.setSql(QStringLiteral("INSERT INTO ") + QLatin1String(Tabela) +
                 QStringLiteral(" (ARMAZEM, DESCRICAO) VALUES (:ARMAZEM, :DESCRICAO)"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
        q.ParamByName(QStringLiteral("DESCRICAO")).value = fb::Value(descricao_);
        q.ExecSQL();
        q.Close();
        RetiraAusentes();
        MarcaEmCurso();
        return true;
    } catch (const fb::Error& e) {
        const bool ocupada = fb::HeldByAnother(e);
        OutroLoteInfo outro{QString::fromUtf8(Nome(0).nome), QString(), QString::fromUtf8(Nome(0).pronome)};
        if (ocupada) {
            try {
                outro = OutroLote();
            } catch (...) {
            }
        }
        Solta();
        if (ocupada)
            Motivo = outro.nome + QStringLiteral(" está em andamento neste banco de dados") +
                     (outro.lote.isEmpty() ? QString() : QStringLiteral(" (") + outro.lote + QLatin1Char(')')) +
                     QStringLiteral("; tente de novo quando ") + outro.pronome + QStringLiteral(" terminar");
        else
            Motivo = QStringLiteral("a importação não pôde reservar o banco de dados: ") + QString::fromUtf8(e.what());
        return false;
    } catch (const std::exception& e) {
        Solta();
        Motivo = QStringLiteral("a importação não pôde reservar o banco de dados: ") + QString::fromUtf8(e.what());
        return false;
    }
}

bool ReservaImportacao::Apresenta(fb::Transaction& t, int tipo) {
    try {
        CriaTabelaDaReserva(*db_, TabelaDetentores,
                            QStringLiteral("ARMAZEM VARCHAR(60) NOT NULL, CONEXAO BIGINT NOT NULL, DESCRICAO "
                                           "VARCHAR(250), TIPO INTEGER, INICIO TIMESTAMP"),
                            QStringLiteral("ARMAZEM, CONEXAO"));
    } catch (const fb::Error&) {
        return false;
    }
    // Committed, then locked for as long as the held transaction runs: the
    // sign, to another run, that this one is alive. In between the row is
    // locked by no one, and the holder's sweep of rows of runs gone may take
    // it out, committing while the lock waits for it or before: the row is
    // then put back and locked once more (that sweep has passed), and this
    // run goes on to wait for the hold as any other.
    for (int vez = 0; vez < 2; ++vez) {
        try {
            Rotinasfirebird::EmTransacaoPropria(*db_, [&](fb::Transaction& p) {
                fb::Query q(*db_, &p);
                q.setSql(QStringLiteral("UPDATE OR INSERT INTO ") + QLatin1String(TabelaDetentores) +
                         QStringLiteral(" (ARMAZEM, CONEXAO, DESCRICAO, TIPO, INICIO) VALUES (:ARMAZEM, "
                                        "CURRENT_CONNECTION, :DESCRICAO, :TIPO, CURRENT_TIMESTAMP) MATCHING (ARMAZEM, "
                                        "CONEXAO)"));
                q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
                q.ParamByName(QStringLiteral("DESCRICAO")).value = fb::Value(descricao_);
                q.ParamByName(QStringLiteral("TIPO")).value = fb::Value(fb::Value::Storage(int64_t(tipo)));
                q.ExecSQL();
                q.Close();
            });
        } catch (const fb::Error&) {
            return false;
        }
        if (AoApresentar) AoApresentar();
        try {
            fb::Query q(*db_, &t);
            q.setSql(QStringLiteral("UPDATE ") + QLatin1String(TabelaDetentores) +
                     QStringLiteral(" SET TIPO = TIPO WHERE ARMAZEM = :ARMAZEM AND CONEXAO = CURRENT_CONNECTION"));
            q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
            q.ExecSQL();
            const bool trancada = q.RowsAffected() > 0;
            q.Close();
            if (trancada) break;
        } catch (const fb::Error& e) {
            if (!fb::ErasedWhileWaiting(e)) throw;
        }
    }
    return true;
}

void ReservaImportacao::RetiraApresentacao() {
    if (!apresentada_) return;
    apresentada_ = false;
    if (!db_ || !db_->Connected()) return;
    try {
        Rotinasfirebird::EmTransacaoPropria(*db_, [this](fb::Transaction& t) {
            fb::Query q(*db_, &t);
            q.setSql(QStringLiteral("DELETE FROM ") + QLatin1String(TabelaDetentores) +
                     QStringLiteral(" WHERE ARMAZEM = :ARMAZEM AND CONEXAO = CURRENT_CONNECTION"));
            q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem_);
            q.ExecSQL();
            q.Close();
        });
    } catch (...) {
    }
}

namespace {

// The rows of a store's runs, each with whether its run is alive (another
// transaction holds it locked); a row a dead run left is locked by none.
struct Detentor {
    qint64 conexao = 0;
    QString descricao;
    int tipo = 0;
    QDateTime inicio;
};
std::vector<Detentor> Detentores(fb::Database& db, const QString& armazem) {
    std::vector<Detentor> r;
    if (!fb::catalog::TableExists(db, QLatin1String(ReservaImportacao::TabelaDetentores))) return r;
    Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& t) {
        fb::Query q(db, &t);
        q.setSql(QStringLiteral("SELECT CONEXAO, DESCRICAO, TIPO, INICIO FROM ") +
                 QLatin1String(ReservaImportacao::TabelaDetentores) +
                 QStringLiteral(" WHERE ARMAZEM = :ARMAZEM AND CONEXAO <> CURRENT_CONNECTION ORDER BY INICIO, CONEXAO"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem);
        q.Open();
        for (; !q.Eof(); q.Next())
            r.push_back({q.Fields(0).AsInt64(), q.Fields(1).AsString().trimmed(),
                         q.Fields(2).IsNull() ? 0 : q.Fields(2).AsInteger(), q.Fields(3).AsDateTime()});
        q.Close();
    });
    return r;
}

// Whether the run of the row is alive; with retira, a dead run's row is
// taken out.
bool Vivo(fb::Database& db, const QString& armazem, qint64 conexao, bool retira) {
    fb::Transaction t(db);
    t.LockTimeout = -1;
    t.StartTransaction();
    try {
        fb::Query q(db, &t);
        q.setSql((retira ? QStringLiteral("DELETE FROM ") + QLatin1String(ReservaImportacao::TabelaDetentores)
                         : QStringLiteral("UPDATE ") + QLatin1String(ReservaImportacao::TabelaDetentores) +
                               QStringLiteral(" SET TIPO = TIPO")) +
                 QStringLiteral(" WHERE ARMAZEM = :ARMAZEM AND CONEXAO = :CONEXAO"));
        q.ParamByName(QStringLiteral("ARMAZEM")).value = fb::Value(armazem);
        q.ParamByName(QStringLiteral("CONEXAO")).value = fb::Value(fb::Value::Storage(int64_t(conexao)));
        q.ExecSQL();
        q.Close();
    } catch (const fb::Error& e) {
        t.Rollback();
        if (fb::HeldByAnother(e)) return true;
        throw;
    }
    if (retira)
        t.Commit();
    else
        t.Rollback();
    return false;
}

}  // namespace

void ReservaImportacao::RetiraAusentes() {
    try {
        for (const Detentor& d : Detentores(*db_, armazem_)) Vivo(*db_, armazem_, d.conexao, true);
    } catch (const fb::Error&) {
        // Left for the next hold.
    }
}

ReservaImportacao::OutroLoteInfo ReservaImportacao::OutroLote() {
    OutroLoteInfo r{QString::fromUtf8(Nome(0).nome), QString(), QString::fromUtf8(Nome(0).pronome)};
    if (!db_ || !db_->Connected()) return r;
    for (const Detentor& d : Detentores(*db_, armazem_)) {
        if (!Vivo(*db_, armazem_, d.conexao, false)) continue;
        const NomeTipo n = Nome(d.tipo);
        return {QString::fromUtf8(n.nome), Lote(d.descricao, d.inicio, n.iniciada), QString::fromUtf8(n.pronome)};
    }
    return r;
}
