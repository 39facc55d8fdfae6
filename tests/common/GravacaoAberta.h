#pragma once

// A write kept open with a retaining commit on one of an import's tables,
// on a connection of this program or in another program, after a run
// killed while holding the store left its mark: what every import that
// takes the hold must end under (see ReservaImportacao), and what the
// import's writing attachment shows of it.

#include "OutrosProgramas.h"
#include "common/ReservaImportacao.h"
#include "common/Rotinasfirebird.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace testsupport {

// The mark a run of the store killed while holding it leaves behind.
inline void MarcaImportacaoMorta(const fb::ConnectParams& p, const QString& armazem) {
    {
        ReservaImportacao r(p, armazem);
        if (!r.Reserva(QStringLiteral("arquivo PRIMEIRO.TXT"))) return;
    }
    fb::Database db(p);
    db.Open();
    db.ExecuteImmediate(QStringLiteral("INSERT INTO LOTES_EM_CURSO (ARMAZEM, DESCRICAO, INICIO) VALUES ('") + armazem +
                        QStringLiteral("', 'arquivo MORTO.TXT', CURRENT_TIMESTAMP)"));
    db.DefaultTransaction().Commit();
    db.Close();
}

// The other program's body: runs the statement given as its file on the
// database, confirms it with a retaining commit and keeps the transaction
// until let go.
inline void GravaSemTerminarComoOutroPrograma() {
    fb::ConnectParams p;
    p.databaseName = OutroBanco();
    p.password = QStringLiteral("masterkey");
    if (p.databaseName.isEmpty()) return;
    fb::Database db(p);
    db.Open();
    db.ExecuteImmediate(OutroArquivo());
    db.DefaultTransaction().CommitRetaining();
    OutroPara();
    db.DefaultTransaction().Commit();
}

// The other program's body of a write left unconfirmed: runs the statement
// given as its file and keeps it, not committed, until let go; then undoes
// it when told to (a file "desfaz" among its signals), commits it otherwise.
inline void GravaSemConfirmarComoOutroPrograma() {
    fb::ConnectParams p;
    p.databaseName = OutroBanco();
    p.password = QStringLiteral("masterkey");
    if (p.databaseName.isEmpty()) return;
    fb::Database db(p);
    db.Open();
    db.ExecuteImmediate(OutroArquivo());
    OutroPara();
    if (QFile::exists(QDir(qEnvironmentVariable("BREVANTON_OUTRO_SINAIS")).filePath(QStringLiteral("desfaz"))))
        db.DefaultTransaction().Rollback();
    else
        db.DefaultTransaction().Commit();
    db.Close();
}

// How a wait names a write kept open by a connection of this test program.
inline QString DetentorDestePrograma() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral(", processo ") +
           QString::number(QCoreApplication::applicationPid()) + QStringLiteral(", usuário SYSDBA, nesta máquina");
}

// The same for a write on the database banco: on one whose file's path
// passes the 255 bytes the engine's monitoring tables hold, the wait says it
// cannot name the holder.
inline QString DetentorDestePrograma(const QString& banco) {
    const QString real = QFileInfo(banco).canonicalFilePath();
    if ((real.isEmpty() ? banco : real).toUtf8().size() > 255)
        return QStringLiteral("não identificado: ") + Rotinasfirebird::TextoSemMonitoramento();
    return DetentorDestePrograma();
}

// A write not committed, as another program keeps it while its user types:
// open from Abre until Confirma or Desfaz (destruction undoes it), on a
// connection of this program (one of its own) or in another program.
class GravacaoPorConfirmar {
public:
    // corpo: the disabled test of this program that calls
    // GravaSemConfirmarComoOutroPrograma.
    GravacaoPorConfirmar(const fb::ConnectParams& arquivo, bool outroPrograma, const QString& corpo)
        : outros_(corpo), params_(arquivo), outroPrograma_(outroPrograma) {}
    ~GravacaoPorConfirmar() { Termina(false); }
    bool Abre(const QString& sql) {
        if (outroPrograma_) {
            programa_ = &outros_.Inicia(QStringLiteral("gravador"), params_.databaseName, sql);
            processo_ = programa_->processId();
            parado_ = outros_.Parado(QStringLiteral("gravador"));
        } else {
            escritor_ = std::make_unique<fb::Database>(params_);
            escritor_->Open();
            escritor_->ExecuteImmediate(sql);
            processo_ = QCoreApplication::applicationPid();
            parado_ = true;
        }
        return parado_;
    }
    // The process that keeps the write.
    qint64 Processo() const { return processo_; }
    // Ends the write, committed or undone, from any thread, leaving the rest
    // to Termina: the other program is told to and not waited for.
    void Libera(bool confirma) {
        if (outroPrograma_) {
            if (!parado_) return;
            if (!confirma) {
                QFile f(outros_.Arquivo(QStringLiteral("gravador/desfaz")));
                if (f.open(QIODevice::WriteOnly)) f.close();
            }
            outros_.Continua(QStringLiteral("gravador"));
        } else if (escritor_ && escritor_->DefaultTransaction().InTransaction()) {
            if (confirma)
                escritor_->DefaultTransaction().Commit();
            else
                escritor_->DefaultTransaction().Rollback();
        }
        parado_ = false;
    }
    // Ends the write (see Libera) and waits until the other program has ended.
    void Termina(bool confirma) {
        Libera(confirma);
        if (outroPrograma_) {
            if (programa_) programa_->waitForFinished(60000);
            programa_ = nullptr;
        } else if (escritor_ && escritor_->Connected()) {
            escritor_->Close();
        }
    }

private:
    OutrosProgramas outros_;
    fb::ConnectParams params_;
    std::unique_ptr<fb::Database> escritor_;
    QProcess* programa_ = nullptr;
    qint64 processo_ = 0;
    bool outroPrograma_;
    std::atomic<bool> parado_{false};
};

// The write, open from Abre until Termina (or destruction). The other
// program opens the database file as this one does (Params), each with an
// engine of its own sharing the file.
class GravacaoAberta {
public:
    // corpo: the disabled test of this program that calls
    // GravaSemTerminarComoOutroPrograma.
    GravacaoAberta(const fb::ConnectParams& arquivo, bool outroPrograma, const QString& corpo)
        : outros_(corpo), params_(arquivo), outroPrograma_(outroPrograma) {}
    ~GravacaoAberta() { Termina(); }
    // How the test's own connections reach the database.
    const fb::ConnectParams& Params() const { return params_; }
    // Runs sql and confirms it with a retaining commit; true once the write
    // is open. It must change a row (an insert and its delete will do): a
    // statement that changes none leaves the table free to reserve.
    bool Abre(const QString& sql) {
        if (outroPrograma_) {
            programa_ = &outros_.Inicia(QStringLiteral("gravador"), params_.databaseName, sql);
            parado_ = outros_.Parado(QStringLiteral("gravador"));
        } else {
            escritor_ = std::make_unique<fb::Database>(params_);
            escritor_->Open();
            escritor_->ExecuteImmediate(sql);
            escritor_->DefaultTransaction().CommitRetaining();
            parado_ = true;
        }
        return parado_;
    }
    // Ends the write from any thread, leaving the rest to Termina: a run
    // waiting on it goes on.
    void Libera() {
        if (outroPrograma_) {
            if (parado_) outros_.Continua(QStringLiteral("gravador"));
        } else if (escritor_ && escritor_->DefaultTransaction().InTransaction()) {
            escritor_->DefaultTransaction().Commit();
        }
    }
    void Termina() {
        if (outroPrograma_) {
            if (parado_) outros_.Continua(QStringLiteral("gravador"));
            if (programa_) programa_->waitForFinished(60000);
            programa_ = nullptr;
        } else if (escritor_ && escritor_->Connected()) {
            if (escritor_->DefaultTransaction().InTransaction()) escritor_->DefaultTransaction().Commit();
            escritor_->Close();
        }
        parado_ = false;
    }

private:
    OutrosProgramas outros_;
    fb::ConnectParams params_;
    std::unique_ptr<fb::Database> escritor_;
    QProcess* programa_ = nullptr;
    bool outroPrograma_;
    bool parado_ = false;
};

// The two writers every family's test is run under.
struct Escritor {
    bool outroPrograma;
    const char* nome;
};
inline constexpr Escritor kEscritores[] = {{false, "writer on a connection of this program"},
                                           {true, "writer in another program"}};

// Runs importa on a thread of its own and waits at most a minute for it:
// false when it has not ended by then (the write is then ended, which lets
// a run waiting on it go on, so that the test ends too).
template <class F>
bool TerminaSemEsperarAGravacao(F importa, GravacaoAberta& gravacao) {
    auto f = std::async(std::launch::async, std::move(importa));
    const bool terminou = f.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!terminou) gravacao.Termina();
    f.get();
    return terminou;
}

// The same for a run that stays on this thread (a window's button): a
// watchdog ends the write after a minute.
template <class F>
bool TerminaNestaLinhaSemEsperarAGravacao(F importa, GravacaoAberta& gravacao) {
    std::promise<void> fim;
    std::future<void> feito = fim.get_future();
    auto vigia = std::async(std::launch::async, [&gravacao, &feito] {
        if (feito.wait_for(std::chrono::seconds(60)) == std::future_status::ready) return true;
        gravacao.Libera();
        return false;
    });
    importa();
    fim.set_value();
    return vigia.get();
}

// Whether each attachment that inserts into a table cleans the row
// versions it passes while it reads (MON$GARBAGE_COLLECTION 1) or passes
// them over (0: made with fb::ConnectParams::noGarbageCollect). A trigger
// made on the table writes the flag down on the first row each attachment
// inserts there, in a transaction of its own, so that a run undone keeps
// it too; -1 where the engine shows no attachment (a database whose file's
// path passes the 255 bytes of its monitoring tables). Made once a
// database, on one table.
class ColetaDaGravacao {
public:
    ColetaDaGravacao(const fb::ConnectParams& p, const QString& tabela) : params_(p) {
        fb::Database db(p);
        db.Open();
        db.ExecuteImmediate(QStringLiteral("CREATE TABLE COLETA_DA_GRAVACAO (CONEXAO BIGINT, COLETA SMALLINT)"));
        db.DefaultTransaction().Commit();
        db.ExecuteImmediate(
            QStringLiteral("CREATE TRIGGER COLETA_DA_GRAVACAO_AI FOR ") + tabela +
            QStringLiteral(" AFTER INSERT POSITION 32000 AS DECLARE VARIABLE MARCA INTEGER; BEGIN "
                           "IF (RDB$GET_CONTEXT('USER_SESSION', 'COLETA_DA_GRAVACAO') IS NULL) THEN BEGIN "
                           "MARCA = RDB$SET_CONTEXT('USER_SESSION', 'COLETA_DA_GRAVACAO', '1'); "
                           "BEGIN IN AUTONOMOUS TRANSACTION DO INSERT INTO COLETA_DA_GRAVACAO (CONEXAO, COLETA) "
                           "SELECT MON$ATTACHMENT_ID, MON$GARBAGE_COLLECTION FROM MON$ATTACHMENTS "
                           "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION; "
                           "WHEN ANY DO IN AUTONOMOUS TRANSACTION DO INSERT INTO COLETA_DA_GRAVACAO "
                           "(CONEXAO, COLETA) VALUES (CURRENT_CONNECTION, -1); END END END"));
        db.DefaultTransaction().Commit();
        db.Close();
    }
    // What Vistas holds for an attachment whose flag is visto: visto, or -1
    // on a database whose file's path passes 255 bytes.
    QString Vista(const QString& visto) const {
        const QString real = QFileInfo(params_.databaseName).canonicalFilePath();
        return (real.isEmpty() ? params_.databaseName : real).toUtf8().size() > 255 ? QStringLiteral("-1") : visto;
    }
    // The flags written down so far, one an attachment, in the order the
    // attachments were made.
    QStringList Vistas() const {
        fb::Database db(params_);
        db.Open();
        fb::Query q(db);
        q.setSql(QStringLiteral("SELECT COLETA FROM COLETA_DA_GRAVACAO ORDER BY CONEXAO"));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString();
        q.Close();
        db.DefaultTransaction().Commit();
        db.Close();
        return r;
    }

private:
    fb::ConnectParams params_;
};

// Whether another connection can reserve the table for protected read:
// false while a transaction that wrote it (even one committed with retain)
// is still running.
inline bool LeituraProtegida(const fb::ConnectParams& p, const QString& tabela) {
    fb::Database outra(p);
    outra.Open();
    fb::Transaction t(outra);
    t.ProtectedRead = QStringList{tabela};
    try {
        t.StartTransaction();
    } catch (const fb::Error&) {
        return false;
    }
    t.Commit();
    return true;
}

}  // namespace testsupport
