// The wait of an import's writing transaction for what another connection
// wrote and has not ended, on a real database file: a row another
// connection changed names its holder by the refusal's transaction, and a
// cancel ends the wait within two seconds, and the run's stop flag stops
// the waiting statement on the spot; a key already stored is refused after
// one more try, never waited for.

#include "GravacaoAberta.h"
#include "OutrosProgramas.h"
#include "TestSupport.h"
#include "common/EsperaGravacao.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <atomic>
#include <future>

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The import's write of the row the holder keeps, in tr (started here),
// until the wait is called off: the message it was called off with.
QString GravaAteSerInterrompida(fb::Database& db, fb::Transaction& tr) {
    tr.StartTransaction();
    try {
        db.ExecuteImmediate(S("UPDATE LINHAS SET T = 'import' WHERE N = 1"), &tr);
        ADD_FAILURE() << "ran beside the holder";
    } catch (const EsperaInterrompida& e) {
        return e.message();
    }
    return {};
}

class Espera : public ::testing::Test {
protected:
    void SetUp() override {
        params.databaseName = pasta.file(S("ESPERA.FDB"));
        params.password = S("masterkey");
        Cria(params);
    }
    static void Cria(const fb::ConnectParams& params) {
        fb::Database db(params);
        db.Create();
        db.ExecuteImmediate(S("CREATE TABLE LINHAS (N INTEGER NOT NULL, T VARCHAR(10), CONSTRAINT UQ_LINHAS UNIQUE (N))"));
        db.DefaultTransaction().Commit();
        // Each try of an insert counted in the attachment's session, which
        // the engine's undo of the try leaves alone.
        db.ExecuteImmediate(S("CREATE TRIGGER LINHAS_BI FOR LINHAS BEFORE INSERT AS DECLARE VARIABLE X INTEGER; BEGIN "
                              "X = RDB$SET_CONTEXT('USER_SESSION', 'TENTATIVAS', COALESCE(CAST(RDB$GET_CONTEXT("
                              "'USER_SESSION', 'TENTATIVAS') AS INTEGER), 0) + 1); END"));
        db.DefaultTransaction().Commit();
        db.ExecuteImmediate(S("INSERT INTO LINHAS (N, T) VALUES (1, 'um')"));
        db.DefaultTransaction().Commit();
        db.Close();
    }
    // Each statement run and committed on an attachment of its own, closed
    // before the test's own attachments open.
    void Prepara(const QStringList& comandos) {
        fb::Database db(params);
        db.Open();
        for (const QString& c : comandos) {
            db.ExecuteImmediate(c);
            db.DefaultTransaction().Commit();
        }
        db.Close();
    }
    testsupport::TempFolder pasta;
    fb::ConnectParams params;
};

TEST_F(Espera, ARowAnotherConnectionChangedIsWaitedForNamingItsHolderUntilTheCancel) {
    fb::Database outro(params);
    outro.Open();
    outro.ExecuteImmediate(S("UPDATE LINHAS SET T = 'outro' WHERE N = 1"));

    fb::Database db(params);
    db.Open();
    fb::Transaction tr(db);
    EsperaGravacao espera;
    QStringList avisos;
    QElapsedTimer relogio;
    relogio.start();
    // The cancel comes from another thread a while after the wait was said.
    std::atomic<qint64> cancelada{-1};
    std::future<void> cancela;
    espera.Aviso = [&](const QString& t) {
        avisos << t;
        if (!cancela.valid())
            cancela = std::async(std::launch::async, [&] {
                QThread::msleep(300);
                cancelada = relogio.elapsed();
            });
    };
    espera.Continua = [&] { return cancelada.load() < 0; };
    espera.Pergunta = [](const QString&) {
        ADD_FAILURE() << "asked before its time";
        return false;
    };
    espera.Aplica(tr);
    tr.StartTransaction();
    EXPECT_THROW(db.ExecuteImmediate(S("UPDATE LINHAS SET T = 'import' WHERE N = 1"), &tr), EsperaInterrompida);
    const qint64 fim = relogio.elapsed();
    if (cancela.valid()) cancela.get();
    EXPECT_TRUE(espera.Cancelada());
    ASSERT_GE(cancelada.load(), 0);
    EXPECT_LT(fim - cancelada.load(), 2000);
    const QString holder = testsupport::DetentorDestePrograma();
    // The wait is said at each try until the cancel is heard (under load
    // the cancel may come after the first try), then taken back.
    ASSERT_GE(avisos.size(), 2) << avisos.join('\n').toStdString();
    for (qsizetype i = 0; i + 1 < avisos.size(); ++i)
        EXPECT_EQ(avisos.at(i), S("aguardando: outro programa gravou no banco de dados e ainda não terminou: ") + holder);
    EXPECT_EQ(avisos.back(), QString());
    EXPECT_EQ(espera.Detentor(), holder);
    tr.Rollback();
    // The holder's write is as it was, and once it ends the row is free.
    outro.DefaultTransaction().Commit();
    db.ExecuteImmediate(S("UPDATE LINHAS SET T = 'import' WHERE N = 1"));
    db.DefaultTransaction().Commit();
    outro.Close();
    db.Close();
}

// Those who hold a table a refused statement waits for, named by the
// engine's monitoring tables; on a database whose file's path passes 300
// characters the engine shows none, and the wait says why its holder is
// not named.
TEST_F(Espera, TheHoldersAreNamedOrWhyNotSaidOnADatabaseInAFolderOfAnyDepth) {
    QString fundo = pasta.path();
    for (const char c : {'p', 'q', 'r'}) fundo += QLatin1Char('/') + QString(100, QLatin1Char(c));
    ASSERT_TRUE(QDir().mkpath(fundo));
    fb::ConnectParams longe = params;
    longe.databaseName = fundo + S("/ESPERA.FDB");
    Cria(longe);
    struct Caso {
        const fb::ConnectParams& p;
        QStringList nomes;
        QString texto;
    };
    for (const Caso& c : {Caso{params, {testsupport::DetentorDestePrograma()}, testsupport::DetentorDestePrograma()},
                          Caso{longe, {},
                               S("não identificado: o caminho do arquivo deste banco de dados passa de 255 caracteres, "
                                 "e o Firebird não mostra as conexões a um banco assim")}}) {
        SCOPED_TRACE(c.p.databaseName.toStdString());
        fb::Database outro(c.p);
        outro.Open();
        outro.ExecuteImmediate(S("UPDATE LINHAS SET T = 'outro' WHERE N = 1"));
        fb::Database db(c.p);
        db.Open();
        fb::Transaction tr(db);
        tr.StartTransaction();
        const fb::Error recusa(S("lock conflict on no wait transaction"), fb::gds::lock_conflict);
        fb::LockWait espera{recusa};
        espera.table = S("LINHAS");
        const EsperaGravacao::Detentores d = EsperaGravacao::Procura(tr, espera);
        EXPECT_EQ(d.nomes, c.nomes);
        EXPECT_EQ(d.Texto(), c.texto);
        tr.Rollback();
        db.Close();
        outro.DefaultTransaction().Rollback();
        outro.Close();
    }
}

// A key stored and committed is refused at the first try, as a duplicate
// naming the key, with no wait said and no question asked: alone on the
// table, and beside another connection's unrelated write kept open on it.
TEST_F(Espera, AKeyAlreadyStoredIsRefusedAtOnceNamingTheKey) {
    for (const bool outraGravacao : {false, true}) {
        SCOPED_TRACE(outraGravacao ? "beside an unrelated open write" : "alone");
        fb::Database outro(params);
        outro.Open();
        if (outraGravacao) outro.ExecuteImmediate(S("INSERT INTO LINHAS (N, T) VALUES (7, 'outro')"));
        fb::Database db(params);
        db.Open();
        fb::Transaction tr(db);
        EsperaGravacao espera;
        QStringList avisos;
        QStringList perguntas;
        espera.Aviso = [&](const QString& t) { avisos << t; };
        espera.Pergunta = [&](const QString& t) {
            perguntas << t;
            return false;
        };
        // Asked at once, as a wait would be.
        espera.SegundosAtePergunta = 0;
        espera.Aplica(tr);
        tr.StartTransaction();
        try {
            db.ExecuteImmediate(S("INSERT INTO LINHAS (N, T) VALUES (1, 'de novo')"), &tr);
            ADD_FAILURE() << "a stored key taken";
        } catch (const EsperaInterrompida& e) {
            ADD_FAILURE() << "taken for a wait: " << e.message().toStdString();
        } catch (const fb::Error& e) {
            EXPECT_EQ(e.gdsCode(), fb::gds::unique_key_violation) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(S("\"N\" = 1"))) << e.message().toStdString();
        }
        fb::Query q(db, &tr);
        q.setSql(S("SELECT RDB$GET_CONTEXT('USER_SESSION', 'TENTATIVAS') FROM RDB$DATABASE"));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), S("1"));
        q.Close();
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
        EXPECT_TRUE(perguntas.isEmpty()) << perguntas.join('\n').toStdString();
        EXPECT_FALSE(espera.Cancelada());
        tr.Rollback();
        db.Close();
        outro.DefaultTransaction().Rollback();
        outro.Close();
    }
}

// The stored key is found however the refusal writes it: a text holding a
// quote, a key of two columns. Each is refused at once, beside another
// connection's unrelated write on the same table too.
TEST_F(Espera, AStoredKeyOfTextOrOfTwoColumnsIsRefusedAtOnce) {
    Prepara({S("CREATE TABLE NOMES (NOME VARCHAR(20) NOT NULL, CONSTRAINT UQ_NOMES UNIQUE (NOME))"),
             S("CREATE TABLE PARES (A INTEGER NOT NULL, B VARCHAR(5) NOT NULL, CONSTRAINT UQ_PARES UNIQUE (A, B))"),
             S("INSERT INTO NOMES (NOME) VALUES ('O''Brien')"), S("INSERT INTO PARES (A, B) VALUES (1, 'x')")});
    struct Caso {
        const char* nome;
        const char* outra;  // an unrelated row another connection keeps open
        const char* repete;
    };
    const Caso casos[] = {
        {"a text holding a quote", "INSERT INTO NOMES (NOME) VALUES ('Outro')",
         "INSERT INTO NOMES (NOME) VALUES ('O''Brien')"},
        {"a key of two columns", "INSERT INTO PARES (A, B) VALUES (1, 'y')", "INSERT INTO PARES (A, B) VALUES (1, 'x')"},
    };
    for (const Caso& c : casos)
        for (const bool outraGravacao : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (outraGravacao ? ", beside an unrelated open write" : ", alone"));
            fb::Database outro(params);
            outro.Open();
            if (outraGravacao) outro.ExecuteImmediate(S(c.outra));
            fb::Database db(params);
            db.Open();
            fb::Transaction tr(db);
            EsperaGravacao espera;
            QStringList avisos, perguntas;
            espera.Aviso = [&](const QString& t) { avisos << t; };
            espera.Pergunta = [&](const QString& t) {
                perguntas << t;
                return false;
            };
            espera.SegundosAtePergunta = 0;
            espera.Aplica(tr);
            tr.StartTransaction();
            try {
                db.ExecuteImmediate(S(c.repete), &tr);
                ADD_FAILURE() << "a stored key taken";
            } catch (const EsperaInterrompida& e) {
                ADD_FAILURE() << "taken for a wait: " << e.message().toStdString();
            } catch (const fb::Error& e) {
                EXPECT_EQ(e.gdsCode(), fb::gds::unique_key_violation) << e.message().toStdString();
            }
            EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
            EXPECT_TRUE(perguntas.isEmpty()) << perguntas.join('\n').toStdString();
            tr.Rollback();
            db.Close();
            outro.DefaultTransaction().Rollback();
            outro.Close();
        }
    // A key of two columns another connection holds open, whose first column
    // alone is stored: waited for, not taken for the stored one.
    fb::Database outro(params);
    outro.Open();
    outro.ExecuteImmediate(S("INSERT INTO PARES (A, B) VALUES (1, 'w')"));
    fb::Database db(params);
    db.Open();
    fb::Transaction tr(db);
    EsperaGravacao espera;
    QStringList avisos;
    espera.Aviso = [&](const QString& t) { avisos << t; };
    espera.Pergunta = [](const QString&) { return false; };
    espera.SegundosAtePergunta = 0;
    espera.Aplica(tr);
    tr.StartTransaction();
    EXPECT_THROW(db.ExecuteImmediate(S("INSERT INTO PARES (A, B) VALUES (1, 'w')"), &tr), EsperaInterrompida);
    EXPECT_FALSE(avisos.isEmpty());
    tr.Rollback();
    db.Close();
    outro.DefaultTransaction().Rollback();
    outro.Close();
}

// The question names the seconds the statement has waited, by the clock,
// and "espera mais" starts that count again: the next question comes as
// many seconds later, not at the next try.
TEST_F(Espera, TheQuestionNamesTheSecondsWaitedAndWaitingMoreCountsThemAnew) {
    fb::Database outro(params);
    outro.Open();
    outro.ExecuteImmediate(S("UPDATE LINHAS SET T = 'outro' WHERE N = 1"));

    fb::Database db(params);
    db.Open();
    fb::Transaction tr(db);
    EsperaGravacao espera;
    espera.SegundosAtePergunta = 2;
    QStringList perguntas;
    // Wait more once, then stop.
    espera.Pergunta = [&](const QString& t) {
        perguntas << t;
        return perguntas.size() < 2;
    };
    espera.Aplica(tr);
    const QString mensagem = GravaAteSerInterrompida(db, tr);
    EXPECT_FALSE(espera.Cancelada());
    const QString texto =
        S("outro programa gravou no banco de dados e ainda não terminou: ") + testsupport::DetentorDestePrograma();
    // A try ends on the engine's own second: the question comes at the
    // first try ending 2 s or more after the wait began, so 2 or 3 s; counted
    // anew from "espera mais", the second one too (4 s or more otherwise).
    ASSERT_EQ(perguntas.size(), 2);
    for (const QString& p : perguntas) {
        const QRegularExpressionMatch m =
            QRegularExpression(QRegularExpression::escape(texto) +
                               S("\n\na gravação espera por ele há (\\d+) s; não: ela é interrompida sem gravar "
                                 "nada.\n\nespera mais"))
                .match(p);
        ASSERT_TRUE(m.hasMatch()) << p.toStdString();
        EXPECT_GE(m.captured(1).toInt(), 2) << p.toStdString();
        EXPECT_LE(m.captured(1).toInt(), 3) << p.toStdString();
    }
    EXPECT_EQ(mensagem, S("gravação interrompida: ") + texto);
    tr.Rollback();
    outro.DefaultTransaction().Rollback();
    outro.Close();
    db.Close();
}

// A statement that runs for a good while (a loop in the engine): a cancel
// left running after the wait would stop it.
void RodaUmTempo(fb::Database& db) {
    db.ExecuteImmediate(S("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 3000000) DO I = I + 1; END"));
    db.DefaultTransaction().Commit();
}

// The run's stop flag, set from another thread while the statement is under
// way again after a wait (here a try the engine would never end by itself),
// stops it by the engine's cancel, not at the end of its try (the try that
// ended the wait says which); the holder named is the one the wait said,
// and once stopped nothing of this connection is cancelled any more though
// the flag stays set.
TEST_F(Espera, TheRunsStopFlagStopsTheWaitingStatementOnTheSpot) {
    // The import's second try runs on in the engine, before it reaches the
    // row, for far longer than any try (a minute or so) unless it is
    // cancelled; its start told by a sequence, which no undo takes back.
    Prepara({S("CREATE SEQUENCE TENTATIVAS_IMPORT"),
             S("CREATE TRIGGER LINHAS_BU FOR LINHAS BEFORE UPDATE AS DECLARE VARIABLE I INTEGER = 0; BEGIN IF (NEW.T "
               "= 'import' AND GEN_ID(TENTATIVAS_IMPORT, 1) >= 2) THEN WHILE (I < 1000000000) DO I = I + 1; END")});
    fb::Database outro(params);
    outro.Open();
    outro.ExecuteImmediate(S("UPDATE LINHAS SET T = 'outro' WHERE N = 1"));

    fb::Database db(params);
    db.Open();
    fb::Transaction tr(db);
    EsperaGravacao espera;
    std::atomic<bool> parada{false};
    std::atomic<bool> fim{false};
    QStringList avisos;
    // Set once the second try is under way in the engine.
    std::future<void> para = std::async(std::launch::async, [&] {
        const QString segunda = S("SELECT GEN_ID(TENTATIVAS_IMPORT, 0) FROM RDB$DATABASE");
        while (!fim.load() && testsupport::ValorDoArquivo(params, segunda).toInt() < 2) QThread::msleep(5);
        parada = true;
    });
    espera.Aviso = [&](const QString& t) { avisos << t; };
    // Only the flag stops this wait: the question between two tries always
    // lets it go on.
    espera.Continua = [] { return true; };
    espera.Pergunta = [](const QString&) {
        ADD_FAILURE() << "asked before its time";
        return false;
    };
    espera.Parada = &parada;
    espera.Aplica(tr);
    // Each refusal the statement met, as the wait was told it.
    struct Tentativa {
        int tries;
        bool cancelled;
    };
    QList<Tentativa> tentativas;
    const auto esperaDaTransacao = tr.OnLockWait;
    tr.OnLockWait = [&](const fb::LockWait& w) {
        tentativas.append({w.tries, w.cancelled});
        return esperaDaTransacao(w);
    };
    const QString mensagem = GravaAteSerInterrompida(db, tr);
    fim = true;
    para.get();
    // The first try ended by its time-out, which told the wait; the one
    // after it, under way when the flag came, by the cancel.
    ASSERT_EQ(tentativas.size(), 2);
    EXPECT_FALSE(tentativas.first().cancelled);
    EXPECT_EQ(tentativas.last().tries, 2);
    EXPECT_TRUE(tentativas.last().cancelled);
    EXPECT_TRUE(espera.Cancelada());
    const QString holder = testsupport::DetentorDestePrograma();
    EXPECT_EQ(mensagem, S("gravação cancelada enquanto esperava: outro programa gravou no banco de dados e ainda "
                          "não terminou: ") + holder);
    EXPECT_EQ(avisos, QStringList({S("aguardando: outro programa gravou no banco de dados e ainda não terminou: ") + holder,
                                   QString()}));
    tr.Rollback();
    EXPECT_NO_THROW(RodaUmTempo(db));
    outro.DefaultTransaction().Rollback();
    outro.Close();
    db.Close();
}

// The run's stop flag set between two tries, at any of the moments the wait
// goes through there, is heard before the next try, which is not run: the
// wait is called off as the run's cancel, naming the holder it found.
TEST_F(Espera, TheRunsStopFlagSetBetweenTwoTriesIsHeardBeforeTheNextOne) {
    enum class Momento { FimDaTentativa, Aviso, Continua, Pergunta };
    struct Caso {
        const char* nome;
        Momento momento;
        // The wait was said (and taken back) before the flag was heard.
        bool avisada;
    };
    for (const Caso& c : {Caso{"as the first try ends", Momento::FimDaTentativa, false},
                          Caso{"as the wait is said", Momento::Aviso, true},
                          Caso{"at the run's question", Momento::Continua, true},
                          Caso{"at the user's answer to wait more", Momento::Pergunta, true}}) {
        SCOPED_TRACE(c.nome);
        fb::Database outro(params);
        outro.Open();
        outro.ExecuteImmediate(S("UPDATE LINHAS SET T = 'outro' WHERE N = 1"));

        fb::Database db(params);
        db.Open();
        fb::Transaction tr(db);
        EsperaGravacao espera;
        std::atomic<bool> parada{false};
        QStringList avisos;
        espera.Aviso = [&](const QString& t) {
            avisos << t;
            if (c.momento == Momento::Aviso) parada = true;
        };
        espera.Continua = [&] {
            if (c.momento == Momento::Continua) parada = true;
            return true;
        };
        espera.SegundosAtePergunta = c.momento == Momento::Pergunta ? 0 : 20;
        espera.Pergunta = [&](const QString&) {
            if (c.momento == Momento::Pergunta) parada = true;
            return true;
        };
        espera.Parada = &parada;
        espera.Aplica(tr);
        int tentativas = 0;
        const auto esperaDaTransacao = tr.OnLockWait;
        tr.OnLockWait = [&](const fb::LockWait& w) {
            ++tentativas;
            if (c.momento == Momento::FimDaTentativa) parada = true;
            return esperaDaTransacao(w);
        };
        const QString mensagem = GravaAteSerInterrompida(db, tr);
        EXPECT_EQ(tentativas, 1);
        EXPECT_TRUE(espera.Cancelada());
        const QString texto =
            S("outro programa gravou no banco de dados e ainda não terminou: ") + testsupport::DetentorDestePrograma();
        EXPECT_EQ(mensagem, S("gravação cancelada enquanto esperava: ") + texto);
        EXPECT_EQ(avisos, c.avisada ? QStringList({S("aguardando: ") + texto, QString()}) : QStringList());
        tr.Rollback();
        EXPECT_NO_THROW(RodaUmTempo(db));
        outro.DefaultTransaction().Rollback();
        outro.Close();
        db.Close();
    }
}

// A statement run again after a wait that then fails for another reason
// ends the wait too: the wait window is told, and the run's stop flag,
// set afterwards, cancels nothing of the connection.
TEST_F(Espera, AStatementThatFailsAfterItsWaitEndsTheWait) {
    // The second try of an insert is refused by the table itself.
    Prepara({S("CREATE EXCEPTION SEGUNDA 'segunda tentativa'"),
             S("CREATE TRIGGER LINHAS_BI2 FOR LINHAS BEFORE INSERT POSITION 10 AS BEGIN IF (CAST(RDB$GET_CONTEXT("
               "'USER_SESSION', 'TENTATIVAS') AS INTEGER) >= 2) THEN EXCEPTION SEGUNDA; END")});
    fb::Database outro(params);
    outro.Open();
    outro.ExecuteImmediate(S("INSERT INTO LINHAS (N, T) VALUES (5, 'outro')"));

    fb::Database db(params);
    db.Open();
    fb::Transaction tr(db);
    EsperaGravacao espera;
    std::atomic<bool> parada{false};
    QStringList avisos;
    espera.Aviso = [&](const QString& t) { avisos << t; };
    espera.Continua = [&] { return !parada.load(); };
    espera.Parada = &parada;
    espera.Aplica(tr);
    tr.StartTransaction();
    try {
        db.ExecuteImmediate(S("INSERT INTO LINHAS (N, T) VALUES (5, 'import')"), &tr);
        ADD_FAILURE() << "a key of an open write taken";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.message().contains(S("segunda tentativa"))) << e.message().toStdString();
    }
    ASSERT_EQ(avisos.size(), 2) << avisos.join('\n').toStdString();
    EXPECT_TRUE(avisos.at(0).startsWith(S("aguardando: outro programa gravou em LINHAS"))) << avisos.at(0).toStdString();
    EXPECT_EQ(avisos.at(1), QString());
    tr.Rollback();
    parada = true;
    EXPECT_NO_THROW(RodaUmTempo(db));
    outro.DefaultTransaction().Rollback();
    outro.Close();
    db.Close();
}

// The engine's cancel of the statement while it waits, asked by anyone,
// calls the wait off as the run's cancel, not as one more try.
TEST_F(Espera, TheEnginesCancelOfAWaitingStatementCallsTheWaitOff) {
    fb::Database outro(params);
    outro.Open();
    outro.ExecuteImmediate(S("UPDATE LINHAS SET T = 'outro' WHERE N = 1"));

    fb::Database db(params);
    db.Open();
    fb::Transaction tr(db);
    EsperaGravacao espera;
    std::atomic<bool> fim{false};
    std::future<void> cancela;
    espera.Aviso = [&](const QString& t) {
        if (!t.isEmpty() && !cancela.valid())
            cancela = std::async(std::launch::async, [&] {
                while (!fim.load()) {
                    db.CancelRunning();
                    QThread::msleep(20);
                }
            });
    };
    // Taken for a wait, the cancel would go on to the question.
    espera.SegundosAtePergunta = 3;
    espera.Pergunta = [](const QString&) { return false; };
    espera.Aplica(tr);
    const QString mensagem = GravaAteSerInterrompida(db, tr);
    fim = true;
    if (cancela.valid()) cancela.get();
    EXPECT_TRUE(espera.Cancelada());
    EXPECT_EQ(mensagem, S("gravação cancelada enquanto esperava: outro programa gravou no banco de dados e ainda "
                          "não terminou: ") + testsupport::DetentorDestePrograma());
    tr.Rollback();
    outro.DefaultTransaction().Rollback();
    outro.Close();
    db.Close();
}

}  // namespace
