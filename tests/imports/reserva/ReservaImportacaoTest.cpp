// The hold an import takes on its store, on a real database file: one
// holder per store, stores apart from each other, letting go by hand or by
// going away, a database that cannot be reached, and nothing left behind;
// and the cleanup after a run that died holding it.

#include "GravacaoAberta.h"
#include "OutrosProgramas.h"
#include "TestSupport.h"
#include "common/ReservaImportacao.h"
#include "common/Rotinasfirebird.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Who cleans a table read through its indexes, as the cleanup says it.
const QString kProxima = S("será limpo na próxima importação feita sem outro programa conectado a este banco");
// What the cleanup says of a table it leaves unread.
const QString kNaoLida = S("não lida agora; o que a importação interrompida deixou nela ") + kProxima;

// What the cleanup says of another program attached: this test program
// started again, by its name and process.
QString OutroConectado(const QProcess& programa) {
    return S("outro programa conectado a este banco (") +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName() + S(", processo ") +
           QString::number(programa.processId()) + S("), que, fechado, deixa a limpeza refazer os índices");
}

// A database file in a folder deep enough for its path to pass 300
// characters, wherever the temporary folder is: the engine's monitoring
// tables refuse every query on it.
QString ArquivoFundo(const testsupport::TempFolder& pasta, const char* nome) {
    QString caminho = pasta.path();
    for (const char c : {'p', 'q', 'r'}) caminho += QLatin1Char('/') + QString(100, QLatin1Char(c));
    if (!QDir().mkpath(caminho)) return {};
    return caminho + QLatin1Char('/') + S(nome);
}

class Reserva : public ::testing::Test {
protected:
    void SetUp() override {
        params.databaseName = pasta.file(S("HOLD.FDB"));
        params.password = S("masterkey");
        fb::Database db(params);
        db.Create();
        db.Close();
    }
    std::unique_ptr<ReservaImportacao> Nova(const char* armazem) {
        auto r = std::make_unique<ReservaImportacao>(params, S(armazem));
        r->SegundosEspera = 1;
        return r;
    }
    QString LinhasDaTabela(const char* tabela = "LOTES_ATIVOS") { return LinhasDaTabela(params, tabela); }
    static QString LinhasDaTabela(const fb::ConnectParams& params, const char* tabela) {
        fb::Database db(params);
        db.Open();
        fb::Query q(db);
        q.setSql(S("SELECT COUNT(*) FROM ") + S(tabela));
        q.Open();
        const QString n = q.Fields(0).AsString();
        q.Close();
        db.DefaultTransaction().Commit();
        db.Close();
        return n;
    }
    testsupport::TempFolder pasta;
    fb::ConnectParams params;
};

}  // namespace

TEST_F(Reserva, OneHolderPerStoreAndStoresApart) {
    auto sintegra = Nova("SINTEGRA");
    ASSERT_TRUE(sintegra->Reserva(S("arquivo JULHO.TXT"))) << sintegra->Motivo.toStdString();

    struct Caso {
        const char* armazem;
        bool toma;
    };
    // The same store (any case of its name) is refused; another store is not.
    for (const Caso& c : {Caso{"SINTEGRA", false}, Caso{"sintegra", false}, Caso{"ECF", true}, Caso{"ZUF", true}}) {
        auto outra = Nova(c.armazem);
        EXPECT_EQ(outra->Reserva(S("arquivo do outro")), c.toma) << c.armazem;
        if (c.toma) continue;
        EXPECT_FALSE(outra->Reservada());
        EXPECT_TRUE(outra->Motivo.startsWith(
            S("outra importação está em andamento neste banco de dados (arquivo JULHO.TXT, iniciada em ")))
            << outra->Motivo.toStdString();
        EXPECT_TRUE(outra->Motivo.endsWith(S("; tente de novo quando ela terminar"))) << outra->Motivo.toStdString();
    }
    EXPECT_TRUE(sintegra->Reservada());
    // The holder's mark of its run stays through the refusals.
    EXPECT_EQ(LinhasDaTabela("LOTES_EM_CURSO"), S("1"));
}

TEST_F(Reserva, LettingGoByHandOrByGoingAwayFreesTheStoreAndLeavesNoRow) {
    auto primeira = Nova("OS");
    ASSERT_TRUE(primeira->Reserva(S("arquivo A.OS")));
    // Taken again by its holder: still one hold, still refusing others.
    ASSERT_TRUE(primeira->Reserva(S("arquivo B.OS")));
    auto segunda = Nova("OS");
    EXPECT_FALSE(segunda->Reserva(S("arquivo C.OS")));
    EXPECT_TRUE(segunda->Motivo.contains(S("(arquivo B.OS, iniciada em "))) << segunda->Motivo.toStdString();

    primeira->Solta();
    EXPECT_FALSE(primeira->Reservada());
    ASSERT_TRUE(segunda->Reserva(S("arquivo C.OS"))) << segunda->Motivo.toStdString();
    // A holder that let go, by hand or by going away, was no interrupted run.
    EXPECT_EQ(segunda->Interrompida, QString());
    segunda.reset();
    auto terceira = Nova("OS");
    EXPECT_TRUE(terceira->Reserva(S("arquivo D.OS"))) << terceira->Motivo.toStdString();
    EXPECT_EQ(terceira->Interrompida, QString());
    terceira.reset();
    EXPECT_EQ(LinhasDaTabela(), S("0"));
    EXPECT_EQ(LinhasDaTabela("LOTES_EM_CURSO"), S("0"));
}

// A run's row of the runs holding or waiting is committed before it is
// locked, and in between the holder's sweep of rows of runs gone may take it
// out: committed before the lock reaches the row, or while the lock waits
// for it (the engine's "cannot update erased record"). Either way the run
// waits for the hold as any other: refused naming the holder that keeps it,
// or holding it, named to the next run, when the holder let go meanwhile.
TEST_F(Reserva, ARowTakenOutByTheHoldersSweepBeforeItIsLockedStillWaitsForTheHold) {
    struct Caso {
        const char* nome;
        bool enquantoEspera;
        bool soltaAntes;
    };
    for (const Caso& c : {Caso{"committed before the lock", false, false},
                          Caso{"committed before the lock, holder gone", false, true},
                          Caso{"committed while the lock waits", true, false},
                          Caso{"committed while the lock waits, holder gone", true, true}}) {
        SCOPED_TRACE(c.nome);
        auto dono = Nova("SINTEGRA");
        ASSERT_TRUE(dono->Reserva(S("arquivo A.TXT"))) << dono->Motivo.toStdString();
        auto segunda = Nova("SINTEGRA");
        // Its lock, waiting, ends when the sweep commits.
        if (c.enquantoEspera && c.soltaAntes) segunda->SegundosEspera = 60;

        fb::Database varredura(params);
        varredura.Open();
        fb::Transaction t(varredura);
        std::atomic<bool> fim{false};
        std::future<void> confirma;
        int vezes = 0;
        segunda->AoApresentar = [&] {
            if (vezes++ > 0) return;
            t.StartTransaction();
            fb::Query q(varredura, &t);
            q.setSql(S("DELETE FROM LOTES_DETENTORES WHERE DESCRICAO = 'arquivo B.TXT'"));
            q.ExecSQL();
            EXPECT_EQ(q.RowsAffected(), 1);
            q.Close();
            if (c.soltaAntes) dono->Solta();
            if (!c.enquantoEspera) {
                t.Commit();
                return;
            }
            // Committed once the run's lock of its row is under way: it waits
            // for this delete.
            confirma = std::async(std::launch::async, [&] {
                const QString trancando =
                    S("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND MON$ATTACHMENT_ID <> "
                      "CURRENT_CONNECTION AND MON$SQL_TEXT CONTAINING 'SET TIPO = TIPO'");
                while (!fim.load() && testsupport::ValorDoArquivo(params, trancando) == S("0")) QThread::msleep(5);
                t.Commit();
            });
        };
        const bool tomou = segunda->Reserva(S("arquivo B.TXT"));
        fim = true;
        if (confirma.valid()) confirma.get();
        if (t.InTransaction()) t.Rollback();
        varredura.Close();
        // Put back once (a lock that gave up waiting on a busy machine is a
        // refusal as well).
        if (!c.enquantoEspera) EXPECT_EQ(vezes, 2);
        if (c.soltaAntes) {
            ASSERT_TRUE(tomou) << segunda->Motivo.toStdString();
            auto terceira = Nova("SINTEGRA");
            EXPECT_FALSE(terceira->Reserva(S("arquivo C.TXT")));
            EXPECT_TRUE(terceira->Motivo.startsWith(
                S("outra importação está em andamento neste banco de dados (arquivo B.TXT, iniciada em ")))
                << terceira->Motivo.toStdString();
        } else {
            EXPECT_FALSE(tomou);
            EXPECT_TRUE(segunda->Motivo.startsWith(
                S("outra importação está em andamento neste banco de dados (arquivo A.TXT, iniciada em ")))
                << segunda->Motivo.toStdString();
            EXPECT_TRUE(segunda->Motivo.endsWith(S("; tente de novo quando ela terminar")))
                << segunda->Motivo.toStdString();
            EXPECT_TRUE(dono->Reservada());
        }
        segunda.reset();
        dono.reset();
        EXPECT_EQ(LinhasDaTabela(), S("0"));
        EXPECT_EQ(LinhasDaTabela("LOTES_DETENTORES"), S("0"));
    }
}

// A file's name the store cannot hold takes the hold all the same: the
// description, shown only to another run, keeps each such character as
// "?" (one for an emoji), and the run it refuses names the file so.
TEST_F(Reserva, AFileNameTheStoreCannotHoldTakesTheHoldAndIsNamedWithQuestionMarks) {
    struct Caso {
        const char* descricao;
        const char* nomeada;
    };
    for (const Caso& c : {Caso{"arquivo JULHO Ω.TXT", "arquivo JULHO ?.TXT"},
                          Caso{"arquivo notas ≥ 10 — ação.TXT", "arquivo notas ? 10 — ação.TXT"},
                          Caso{"arquivo 😀 ECF.TXT", "arquivo ? ECF.TXT"}}) {
        SCOPED_TRACE(c.descricao);
        auto primeira = Nova("SINTEGRA");
        ASSERT_TRUE(primeira->Reserva(S(c.descricao))) << primeira->Motivo.toStdString();
        EXPECT_TRUE(primeira->Reservada());
        auto segunda = Nova("SINTEGRA");
        EXPECT_FALSE(segunda->Reserva(S("arquivo OUTRO.TXT")));
        const QString esperado = S("outra importação está em andamento neste banco de dados (") + S(c.nomeada) +
                                 S(", iniciada em ");
        EXPECT_TRUE(segunda->Motivo.startsWith(esperado)) << segunda->Motivo.toStdString();
        primeira->Solta();
    }
    EXPECT_EQ(LinhasDaTabela(), S("0"));
    EXPECT_EQ(LinhasDaTabela("LOTES_EM_CURSO"), S("0"));
}

// A description longer than the store's column (a folder deep in the
// disk) is named in the refusal as far as the column holds it, its last
// place a "…" that says it goes on; one that fits is named whole.
TEST_F(Reserva, ADescriptionLongerThanTheStoreHoldsIsNamedCutWithAMark) {
    const QString pasta = S("importação da pasta /") + QString(300, QLatin1Char('p'));
    struct Caso {
        QString descricao;
        QString nomeada;
    };
    const Caso casos[] = {
        {pasta, pasta.left(249) + QChar(0x2026)},
        {pasta.left(250), pasta.left(250)},
        {pasta.left(251), pasta.left(249) + QChar(0x2026)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao.size());
        auto primeira = Nova("XML");
        ASSERT_TRUE(primeira->Reserva(c.descricao)) << primeira->Motivo.toStdString();
        auto segunda = Nova("XML");
        EXPECT_FALSE(segunda->Reserva(S("arquivo OUTRO.TXT")));
        EXPECT_TRUE(segunda->Motivo.startsWith(S("outra importação está em andamento neste banco de dados (") + c.nomeada +
                                               S(", iniciada em ")))
            << segunda->Motivo.toStdString();
        primeira->Solta();
    }
}

TEST_F(Reserva, ADatabaseThatCannotBeReachedIsSaidAndHoldsNothing) {
    fb::ConnectParams ausente = params;
    ausente.databaseName = pasta.file(S("NENHUM.FDB"));
    ReservaImportacao r(ausente, S("ECF"));
    EXPECT_FALSE(r.Reserva(S("arquivo X")));
    EXPECT_FALSE(r.Reservada());
    EXPECT_TRUE(r.Motivo.startsWith(S("a importação não pôde reservar o banco de dados: "))) << r.Motivo.toStdString();
    EXPECT_TRUE(r.Motivo.contains(S("NENHUM.FDB"))) << r.Motivo.toStdString();
}

namespace {

// Two tables an import writes: the first with a primary key, plain indexes
// and a unique one, the second with a primary key of its own (no reference
// points to it, as to none of the keys of the stores' own tables), an index
// and a reference to the first. Each holds a few rows of an import that
// ended.
constexpr int kGuardadas = 3;
constexpr int kDaMorta = 5000;

void CriaTabelasDaImportacao(const fb::ConnectParams& p) {
    fb::Database db(p);
    db.Open();
    const QStringList ddl{
        S("CREATE TABLE SOBRA_A (ID INTEGER NOT NULL PRIMARY KEY, NUMERO INTEGER, CODIGOIMP INTEGER)"),
        S("CREATE INDEX IX_SOBRA_A_NUMERO ON SOBRA_A (NUMERO)"),
        S("CREATE INDEX IX_SOBRA_A_NUM_IMP ON SOBRA_A (NUMERO, CODIGOIMP)"),
        S("CREATE UNIQUE INDEX UX_SOBRA_A_NUMERO ON SOBRA_A (NUMERO)"),
        S("CREATE TABLE SOBRA_B (ID INTEGER NOT NULL PRIMARY KEY, ID_A INTEGER REFERENCES SOBRA_A (ID), NUMERO "
          "INTEGER)"),
        S("CREATE INDEX IX_SOBRA_B_NUMERO ON SOBRA_B (NUMERO)"),
    };
    for (const QString& c : ddl) {
        db.ExecuteImmediate(c);
        db.DefaultTransaction().Commit();
    }
    db.ExecuteImmediate(S("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                          "INSERT INTO SOBRA_A VALUES (:I, :I, 1); INSERT INTO SOBRA_B VALUES (:I, :I, :I); "
                          "I = I + 1; END END")
                            .arg(kGuardadas));
    db.DefaultTransaction().Commit();
    db.Close();
}

// The indexes made by name; the engine names the keys' and the
// reference's.
const char* const kIndicesA[] = {"IX_SOBRA_A_NUMERO", "IX_SOBRA_A_NUM_IMP", "UX_SOBRA_A_NUMERO"};
const char* const kIndicesB[] = {"IX_SOBRA_B_NUMERO"};

// The index of the reference and that of the key it points to, by the
// engine's names: the two the cleanup never rebuilds. A kill in the rebuild
// of either leaves it active with no pages, and the engine then takes in
// what the reference forbids (a row referring to nothing, or the deletion of
// a row referred to) or stops on a consistency check.
QStringList IndicesDaReferencia(const fb::ConnectParams& p) {
    const QString r = testsupport::ValorDoArquivo(
        p, S("SELECT TRIM(RDB$INDEX_NAME) || ',' || TRIM(RDB$FOREIGN_KEY) FROM RDB$INDICES "
             "WHERE RDB$FOREIGN_KEY IS NOT NULL"));
    return r.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Every index of a table but those two: what the cleanup rebuilds.
QStringList Refeitos(const fb::ConnectParams& p, const char* tabela) {
    const QStringList referencia = IndicesDaReferencia(p);
    QStringList r;
    for (const QString& i : testsupport::IndicesDaTabela(p, S(tabela)))
        if (!referencia.contains(i)) r << i;
    return r;
}

// The indexes of the database made inactive.
QString Inativos(const fb::ConnectParams& p) {
    fb::Database db(p);
    db.Open();
    fb::Query q(db);
    q.setSql(S("SELECT LIST(TRIM(RDB$INDEX_NAME)) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1"));
    q.Open();
    const QString r = q.Fields(0).AsString();
    q.Close();
    db.DefaultTransaction().Commit();
    db.Close();
    return r;
}

}  // namespace

// Not a test of its own: an import in another program, holding the store
// and writing its rows, killed by the test below before it ends.
TEST(ReservaOutroPrograma, DISABLED_MorreNoMeioDaImportacao) {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = S("masterkey");
    ASSERT_FALSE(p.databaseName.isEmpty());
    ReservaImportacao reserva(p, S("OS"));
    ASSERT_TRUE(reserva.Reserva(S("arquivo MORTO.OS"))) << reserva.Motivo.toStdString();
    // As many rows as the test asks for, kDaMorta when it names none.
    const int mortas = testsupport::OutroArquivo().isEmpty() ? kDaMorta : testsupport::OutroArquivo().toInt();
    fb::Database db(p);
    db.Open();
    db.ExecuteImmediate(S("EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I < %2) DO BEGIN "
                          "INSERT INTO SOBRA_A VALUES (:I, :I, 2); INSERT INTO SOBRA_B VALUES (:I, :I, :I); "
                          "I = I + 1; END END")
                            .arg(kGuardadas + 1)
                            .arg(kGuardadas + 1 + mortas));
    testsupport::OutroPara();
}

// A run that dies holding the store leaves index nodes of rows that are no
// more: the next holder cleans each table it is given before its work, and
// afterwards each index of those tables is active and, but for the
// reference's and that of the key it points to, holds the ended import's
// rows alone (a primary key no reference points to included). A stop asked for
// before a table leaves that table as the dead run left it and is no
// finished cleanup; nor is one asked for once the last table was cleaned,
// though every table is clean then. What is left is done by the next.
TEST_F(Reserva, TheCleanupAfterADeadRunLeavesNoNodeOfItsRowsAndStopsWhereAsked) {
    struct Caso {
        const char* nome;
        // The stop is asked at the first question once this table's cleanup
        // is paid ("": at the first question; none: never).
        const char* paraAposTabela;
        bool limpaA, limpaB, terminada;
        bool comAusente = false;  // a table missing from the database listed first
    };
    for (const Caso& c : {Caso{"never stopped", nullptr, true, true, true},
                          Caso{"a table missing from the database first", nullptr, true, true, true, true},
                          Caso{"stopped once the last table was cleaned", "SOBRA_B", true, true, false},
                          Caso{"stopped before the second table", "SOBRA_A", true, false, false},
                          Caso{"stopped before the first table", "", false, false, false}}) {
        SCOPED_TRACE(c.nome);
        testsupport::TempFolder local;
        fb::ConnectParams p = params;
        p.databaseName = local.file(S("ORDENS.FDB"));
        {
            fb::Database db(p);
            db.Create();
            db.Close();
        }
        CriaTabelasDaImportacao(p);
        QStringList indicesA;
        for (const char* i : kIndicesA) indicesA << S(i);
        for (const QString& i : testsupport::IndicesDaTabela(p, S("SOBRA_A")))
            if (!indicesA.contains(i)) indicesA << i;  // the primary key's
        QStringList indicesB;
        for (const char* i : kIndicesB) indicesB << S(i);
        for (const QString& i : testsupport::IndicesDaTabela(p, S("SOBRA_B")))
            if (!indicesB.contains(i)) indicesB << i;  // the key's and the reference's
        ASSERT_EQ(indicesA.size(), 4) << indicesA.join(' ').toStdString();
        ASSERT_EQ(indicesB.size(), 3) << indicesB.join(' ').toStdString();
        const QStringList referencia = IndicesDaReferencia(p);
        ASSERT_EQ(referencia.size(), 2) << referencia.join(' ').toStdString();

        testsupport::OutrosProgramas outros{S("ReservaOutroPrograma.DISABLED_MorreNoMeioDaImportacao")};
        QProcess& morto = outros.Inicia(S("morto"), p.databaseName, QString());
        ASSERT_TRUE(outros.Parado(S("morto"))) << morto.readAll().toStdString();
        morto.kill();
        ASSERT_TRUE(morto.waitForFinished(30000));
        // What the dead run left in every index, before anyone reads its rows.
        for (const QString& i : indicesA + indicesB)
            ASSERT_GT(testsupport::NosDoIndice(p, i), kGuardadas) << i.toStdString();

        ReservaImportacao r(p, S("OS"));
        r.SegundosEspera = 1;
        ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
        EXPECT_TRUE(r.Interrompida.startsWith(S("arquivo MORTO.OS, iniciada em "))) << r.Interrompida.toStdString();
        const auto continua = [&] {
            return !c.paraAposTabela || (*c.paraAposTabela && r.Devidas().contains(S(c.paraAposTabela)));
        };
        QStringList avisos;
        QStringList tabelas{S("SOBRA_A"), S("SOBRA_B")};
        if (c.comAusente) tabelas.prepend(S("NAO_EXISTE"));
        EXPECT_EQ(r.LimpaInterrompida(tabelas, [&](const QString& t) { avisos << t; }, continua), c.terminada);
        EXPECT_EQ(avisos, (QStringList{r.TextoLimpeza(), QString()}));
        EXPECT_EQ(r.Devidas().isEmpty(), c.limpaA && c.limpaB) << r.Devidas().join(' ').toStdString();
        r.Solta();

        // Each index holds the ended import's rows alone once its table is
        // cleaned, but the reference's and its key's: never rebuilt, they
        // keep the nodes of rows the dead run's pages never held.
        const auto confere = [&](const QStringList& indices, bool limpa) {
            for (const QString& i : indices) {
                if (limpa && !referencia.contains(i))
                    EXPECT_EQ(testsupport::NosDoIndice(p, i), kGuardadas) << i.toStdString();
                else
                    EXPECT_GT(testsupport::NosDoIndice(p, i), kGuardadas) << i.toStdString();
            }
        };
        EXPECT_EQ(Inativos(p), QString());
        confere(indicesA, c.limpaA);
        confere(indicesB, c.limpaB);
        // A cleanup stopped is owed to the next run, which, alone, does it.
        {
            ReservaImportacao seguinte(p, S("OS"));
            ASSERT_TRUE(seguinte.Reserva(S("arquivo SEGUINTE.OS")));
            EXPECT_EQ(seguinte.Interrompida.startsWith(S("arquivo MORTO.OS, iniciada em ")), !c.terminada)
                << seguinte.Interrompida.toStdString();
            EXPECT_TRUE(seguinte.LimpaInterrompida(tabelas));
            EXPECT_EQ(seguinte.Devidas(), QStringList());
        }
        confere(indicesA, true);
        confere(indicesB, true);
        // The ended import's rows are there through the rebuilt indexes.
        EXPECT_EQ(testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM SOBRA_A WHERE NUMERO = 2 AND CODIGOIMP = 1")),
                  S("1"));
        EXPECT_EQ(testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM SOBRA_A A JOIN SOBRA_B B ON B.ID_A = A.ID")),
                  QString::number(kGuardadas));
    }
}

// The run after a cleaned-up one, and the first on a store, have nothing
// to clean and say nothing.
TEST_F(Reserva, NoCleanupWhenTheLastRunLetGo) {
    auto r = Nova("OS");
    ASSERT_TRUE(r->Reserva(S("arquivo A.OS")));
    QStringList avisos;
    EXPECT_TRUE(
        r->LimpaInterrompida({S("LOTES_EM_CURSO")}, [&](const QString& t) { avisos << t; }, [] { return false; }));
    EXPECT_EQ(avisos, QStringList());
}

namespace {

// A database of the two tables after an import killed while holding the
// store: its mark and its rows are there.
void ImportacaoMorta(const fb::ConnectParams& p, int mortas = kDaMorta) {
    {
        fb::Database db(p);
        db.Create();
        db.Close();
    }
    CriaTabelasDaImportacao(p);
    testsupport::OutrosProgramas outros{S("ReservaOutroPrograma.DISABLED_MorreNoMeioDaImportacao")};
    QProcess& morto =
        outros.Inicia(S("morto"), p.databaseName, mortas == kDaMorta ? QString() : QString::number(mortas));
    ASSERT_TRUE(outros.Parado(S("morto"))) << morto.readAll().toStdString();
    morto.kill();
    ASSERT_TRUE(morto.waitForFinished(30000));
}

void Executa(const fb::ConnectParams& p, const QStringList& comandos) {
    fb::Database db(p);
    db.Open();
    for (const QString& c : comandos) {
        db.ExecuteImmediate(c);
        db.DefaultTransaction().Commit();
    }
    db.Close();
}

// An order stored under a number the table holds: refused by its key.
bool RecusaRepetida(const fb::ConnectParams& p) {
    try {
        Executa(p, {S("INSERT INTO SOBRA_A VALUES (900001, 2, 9)")});
    } catch (const fb::Error&) {
        return true;
    }
    return false;
}

// The cleanup a run left owed, done by the next import alone: every index
// of the tables but the reference's and its key's (the plain ones, the
// unique one and the second's primary key) holds as many nodes as the
// table rows, and nothing is owed after it.
void SeguinteSozinhaLimpa(const fb::ConnectParams& p, int linhasA, int linhasB) {
    {
        ReservaImportacao seguinte(p, S("OS"));
        seguinte.SegundosEspera = 1;
        ASSERT_TRUE(seguinte.Reserva(S("arquivo SEGUINTE.OS"))) << seguinte.Motivo.toStdString();
        EXPECT_TRUE(seguinte.Interrompida.startsWith(S("arquivo MORTO.OS, iniciada em ")))
            << "the cleanup was not kept owed: " << seguinte.Interrompida.toStdString();
        EXPECT_TRUE(seguinte.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}));
        EXPECT_EQ(seguinte.Avisos, QStringList());
        EXPECT_EQ(seguinte.Devidas(), QStringList());
        EXPECT_FALSE(seguinte.ParaGravar(p).noGarbageCollect);
    }
    const QStringList refeitosA = Refeitos(p, "SOBRA_A"), refeitosB = Refeitos(p, "SOBRA_B");
    EXPECT_EQ(refeitosA.size(), 3) << refeitosA.join(' ').toStdString();
    EXPECT_EQ(refeitosB.size(), 2) << refeitosB.join(' ').toStdString();
    for (const QString& i : refeitosA) EXPECT_EQ(testsupport::NosDoIndice(p, i), linhasA) << i.toStdString();
    for (const QString& i : refeitosB) EXPECT_EQ(testsupport::NosDoIndice(p, i), linhasB) << i.toStdString();
    ReservaImportacao depois(p, S("OS"));
    ASSERT_TRUE(depois.Reserva(S("arquivo DEPOIS.OS")));
    EXPECT_EQ(depois.Interrompida, QString());
}

}  // namespace

// On a store whose file's path passes 300 characters the engine shows no
// connection: the programs attached are those the system sees holding the
// file. A run killed holding the store is met and named by the next; with
// no other program there its cleanup rebuilds the indexes and leaves
// nothing owed; with another program attached, whatever it keeps, the
// tables are left unread and owed, naming it, and the import writes passing
// the dead rows over. A third run is refused naming the live holder, never
// the dead one; and nothing of the runs stays behind.
TEST_F(Reserva, OnAStoreInADeepFolderAKilledRunIsMetAndTheLiveHolderNamed) {
    for (const bool outroPrograma : {false, true}) {
        SCOPED_TRACE(outroPrograma ? "another program attached" : "no other program");
        testsupport::TempFolder local;
        fb::ConnectParams p = params;
        p.databaseName = ArquivoFundo(local, "FUNDO.FDB");
        ASSERT_GT(p.databaseName.size(), 300);
        ImportacaoMorta(p);
        if (HasFatalFailure()) return;
        testsupport::OutrosProgramas outros{S("ReservaOutroPrograma.DISABLED_FicaConectado")};
        QProcess* conectado = nullptr;
        if (outroPrograma) {
            conectado = &outros.Inicia(S("conectado"), p.databaseName, S("-"));
            ASSERT_TRUE(outros.Parado(S("conectado"))) << conectado->readAll().toStdString();
        }
        {
            ReservaImportacao r(p, S("OS"));
            r.SegundosEspera = 1;
            ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
            EXPECT_TRUE(r.Interrompida.startsWith(S("arquivo MORTO.OS, iniciada em "))) << r.Interrompida.toStdString();
            QStringList avisos;
            EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}, [&](const QString& t) { avisos << t; }));
            const QString porque = outroPrograma ? S(": ") + OutroConectado(*conectado) + S("; ") + kNaoLida : QString();
            const QStringList lidas =
                outroPrograma ? QStringList{S("SOBRA_A") + porque, S("SOBRA_B") + porque} : QStringList{};
            EXPECT_EQ(r.Avisos, lidas) << r.Avisos.join(S(" / ")).toStdString();
            EXPECT_EQ(avisos, (QStringList{r.TextoLimpeza()} + lidas + QStringList{QString()}));
            EXPECT_EQ(r.Devidas(), (outroPrograma ? QStringList{S("SOBRA_A"), S("SOBRA_B")} : QStringList{}));
            EXPECT_EQ(r.ParaGravar(p).noGarbageCollect, outroPrograma);
            EXPECT_EQ(Inativos(p), QString());
            Executa(r.ParaGravar(p), {S("INSERT INTO SOBRA_A VALUES (900001, 900001, 3)")});

            ReservaImportacao outra(p, S("OS"));
            outra.SegundosEspera = 1;
            EXPECT_FALSE(outra.Reserva(S("arquivo OUTRO.OS")));
            EXPECT_TRUE(outra.Motivo.startsWith(
                S("outra importação está em andamento neste banco de dados (arquivo ORDENS.OS, iniciada em ")))
                << outra.Motivo.toStdString();
        }
        if (outroPrograma) {
            outros.Continua(S("conectado"));
            EXPECT_TRUE(conectado->waitForFinished(30000));
        }
        // A rebuilt index holds the table's rows alone; one left as it was
        // holds the dead run's nodes too.
        for (const char* t : {"SOBRA_A", "SOBRA_B"}) {
            const int linhas = testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM ") + S(t)).toInt();
            const int nos = testsupport::NosDoIndice(p, S("IX_") + S(t) + S("_NUMERO"));
            if (outroPrograma) EXPECT_GT(nos, linhas) << t << " was rebuilt";
            else EXPECT_EQ(nos, linhas) << t << " was not rebuilt";
        }
        EXPECT_EQ(LinhasDaTabela(p, "LOTES_ATIVOS"), S("0"));
        EXPECT_EQ(LinhasDaTabela(p, "LOTES_DETENTORES"), S("0"));
        EXPECT_EQ(testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM SOBRA_A WHERE CODIGOIMP = 3")), S("1"));
    }
}

// Not a test of its own: another program that wrote a row and keeps its
// transaction open with a retaining commit until the test lets it go.
TEST(ReservaOutroPrograma, DISABLED_GravaSemTerminar) { testsupport::GravaSemTerminarComoOutroPrograma(); }

// A transaction that wrote one of the tables and is kept open with a
// retaining commit, in this program or in another, never ends: the cleanup
// after a dead run still ends, reading that table through its indexes and
// saying so (and the table referring to it, whose rebuild would take it
// too), and leaves every index active and the cleanup owed, which the next
// import alone does.
TEST_F(Reserva, TheCleanupEndsWhileAnotherTransactionKeepsAWriteOpen) {
    for (const bool outroPrograma : {false, true}) {
        SCOPED_TRACE(outroPrograma ? "writer in another program" : "writer on a connection of this program");
        testsupport::TempFolder local;
        fb::ConnectParams p = params;
        p.databaseName = local.file(S("ORDENS.FDB"));
        ImportacaoMorta(p);
        if (HasFatalFailure()) return;

        testsupport::GravacaoAberta gravacao(p, outroPrograma, S("ReservaOutroPrograma.DISABLED_GravaSemTerminar"));
        ASSERT_TRUE(gravacao.Abre(S("INSERT INTO SOBRA_A VALUES (800000, 800000, 3)")));

        ReservaImportacao r(p, S("OS"));
        r.SegundosEspera = 1;
        ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
        ASSERT_FALSE(r.Interrompida.isEmpty());
        QStringList avisos;
        auto limpeza = std::async(std::launch::async, [&] {
            return r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}, [&](const QString& t) { avisos << t; });
        });
        const bool terminou = limpeza.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        EXPECT_TRUE(terminou) << "the cleanup waits on the open writer";
        if (!terminou) gravacao.Libera();
        EXPECT_TRUE(limpeza.get());
        // The second refers to the first, whose rebuild would take it too.
        const QString lida = S(": outra gravação aberta nesta tabela ou nas que ela referencia; ") + kNaoLida;
        const QStringList lidas{S("SOBRA_A") + lida, S("SOBRA_B") + lida};
        EXPECT_EQ(r.Avisos, lidas);
        EXPECT_EQ(avisos, (QStringList{r.TextoLimpeza()} + lidas + QStringList{QString()}));
        r.Solta();
        gravacao.Termina();

        EXPECT_EQ(r.Devidas(), (QStringList{S("SOBRA_A"), S("SOBRA_B")}));
        EXPECT_EQ(Inativos(p), QString());
        // The open write's row is in the first now.
        SeguinteSozinhaLimpa(p, kGuardadas + 1, kGuardadas);
    }
}

// A cleanup killed between making an index inactive and active again
// leaves it inactive (a unique index too, by an older program): the next
// hold of the store makes every index of its tables active before the
// import writes, whether or not it meets the mark of a run that never let
// go, and an order with a number stored is refused again.
TEST_F(Reserva, EveryHoldMakesTheInactiveIndexesOfItsTablesActiveAgain) {
    for (const bool comMarca : {true, false}) {
        SCOPED_TRACE(comMarca ? "killed run's mark left" : "no mark left");
        testsupport::TempFolder local;
        fb::ConnectParams p = params;
        p.databaseName = local.file(S("ORDENS.FDB"));
        ImportacaoMorta(p);
        if (HasFatalFailure()) return;
        if (!comMarca) Executa(p, {S("DELETE FROM LOTES_EM_CURSO")});
        Executa(p, {S("ALTER INDEX IX_SOBRA_A_NUMERO INACTIVE"), S("ALTER INDEX UX_SOBRA_A_NUMERO INACTIVE"),
                    S("ALTER INDEX IX_SOBRA_B_NUMERO INACTIVE")});
        QStringList inativos = Inativos(p).split(QLatin1Char(','));
        inativos.sort();
        ASSERT_EQ(inativos, (QStringList{S("IX_SOBRA_A_NUMERO"), S("IX_SOBRA_B_NUMERO"), S("UX_SOBRA_A_NUMERO")}));
        ASSERT_FALSE(RecusaRepetida(p));
        Executa(p, {S("DELETE FROM SOBRA_A WHERE ID = 900001")});

        ReservaImportacao r(p, S("OS"));
        r.SegundosEspera = 1;
        ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
        EXPECT_EQ(r.Interrompida.isEmpty(), !comMarca);
        QStringList avisos;
        EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}, [&](const QString& t) { avisos << t; }));
        EXPECT_EQ(avisos.size(), 2) << avisos.join('|').toStdString();
        EXPECT_EQ(avisos.value(1), QString());
        r.Solta();

        EXPECT_EQ(Inativos(p), QString());
        EXPECT_TRUE(RecusaRepetida(p));
        EXPECT_EQ(testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM SOBRA_A WHERE NUMERO = 2")), S("1"));
    }
}

// An inactive unique key that cannot be made active again, because a
// transaction that wrote its table (in this program or in another) is kept
// open, is never written under: the import is refused before it writes,
// naming the table, the index and why, the key left as it is and the store
// let go.
TEST_F(Reserva, AnInactiveUniqueKeyThatCannotBeMadeActiveRefusesTheImport) {
    for (const bool outroPrograma : {false, true})
        for (const bool comMarca : {true, false}) {
            SCOPED_TRACE(outroPrograma ? "writer in another program" : "writer on a connection of this program");
            SCOPED_TRACE(comMarca ? "killed run's mark left" : "no mark left");
            testsupport::TempFolder local;
            fb::ConnectParams p = params;
            p.databaseName = local.file(S("ORDENS.FDB"));
            ImportacaoMorta(p);
            if (HasFatalFailure()) return;
            if (!comMarca) Executa(p, {S("DELETE FROM LOTES_EM_CURSO")});
            Executa(p, {S("ALTER INDEX UX_SOBRA_A_NUMERO INACTIVE")});

            testsupport::GravacaoAberta gravacao(p, outroPrograma, S("ReservaOutroPrograma.DISABLED_GravaSemTerminar"));
            ASSERT_TRUE(gravacao.Abre(S("INSERT INTO SOBRA_A VALUES (800000, 800000, 3)")));

            ReservaImportacao r(p, S("OS"));
            r.SegundosEspera = 1;
            ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
            QStringList avisos;
            auto limpeza = std::async(std::launch::async, [&]() -> QString {
                try {
                    r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}, [&](const QString& t) { avisos << t; });
                } catch (const fb::Error& e) {
                    return e.message();
                }
                return QString();
            });
            const bool terminou = limpeza.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
            EXPECT_TRUE(terminou) << "the cleanup waits on the open writer";
            if (!terminou) gravacao.Libera();
            const QString recusa = limpeza.get();
            EXPECT_TRUE(recusa.contains(S("índice único UX_SOBRA_A_NUMERO da tabela SOBRA_A está inativo")) &&
                        recusa.contains(S("outro programa mantém uma gravação aberta")) &&
                        recusa.contains(S("Feche-o e importe de novo")))
                << "the import goes on with its unique key off: " << recusa.toStdString();
            EXPECT_EQ(avisos.value(avisos.size() - 1, S("none")), QString());
            // Let go: another run takes the store at once.
            EXPECT_FALSE(r.Reservada());
            {
                ReservaImportacao outra(p, S("OS"));
                outra.SegundosEspera = 1;
                EXPECT_TRUE(outra.Reserva(S("arquivo OUTRA.OS"))) << outra.Motivo.toStdString();
                // A dead run's cleanup stays owed.
                EXPECT_EQ(outra.Interrompida.isEmpty(), !comMarca);
            }
            gravacao.Termina();
            // The key left as it was, for a hold that can make it active.
            EXPECT_EQ(Inativos(p), S("UX_SOBRA_A_NUMERO"));
        }
}

// Not a test of its own: another program connected to the database, with
// its windows open on every table (a query kept prepared over each), until
// the test lets it go. The test may name the tables of its windows instead
// (a list), or "-": a program attached with none open.
TEST(ReservaOutroPrograma, DISABLED_FicaConectado) {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = S("masterkey");
    fb::Database db(p);
    db.Open();
    {
        const QString janelas = testsupport::OutroArquivo();
        std::unique_ptr<testsupport::ConsultasAbertas> abertas;
        if (janelas != S("-"))
            abertas = std::make_unique<testsupport::ConsultasAbertas>(
                db, janelas.isEmpty() ? QStringList{} : janelas.split(QLatin1Char(',')));
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        testsupport::OutroPara();
    }
    db.Close();
}

// The programs attached to a file, told by the system's locks where the
// engine shows none: this program's own connections are left out, another
// program is named by its name and process, and nothing is told of a file
// on a server or of one this program holds no lock of.
TEST_F(Reserva, TheProgramsAttachedToAFileAreToldByTheLocksTheSystemLists) {
    fb::ConnectParams p = params;
    p.databaseName = ArquivoFundo(pasta, "LOCKS.FDB");
    {
        fb::Database db(p);
        db.Create();
        db.Close();
    }
    fb::ConnectParams remoto = p;
    remoto.databaseName = S("localhost:") + p.databaseName;
    fb::Database noServidor(remoto);
    EXPECT_FALSE(Rotinasfirebird::OutrosProgramasNoArquivo(noServidor).has_value());
    fb::Database fechado(p);
    EXPECT_FALSE(Rotinasfirebird::OutrosProgramasNoArquivo(fechado).has_value()) << "no lock of this program";

    fb::Database db(p), outra(p);
    db.Open();
    outra.Open();
    EXPECT_EQ(Rotinasfirebird::OutrosProgramasNoArquivo(db), std::optional<QStringList>(QStringList{}));
    testsupport::OutrosProgramas outros{S("ReservaOutroPrograma.DISABLED_FicaConectado")};
    QProcess& conectado = outros.Inicia(S("conectado"), p.databaseName, S("-"));
    ASSERT_TRUE(outros.Parado(S("conectado"))) << conectado.readAll().toStdString();
    EXPECT_EQ(Rotinasfirebird::OutrosProgramasNoArquivo(db),
              std::optional<QStringList>(QStringList{QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                                                     S(", processo ") + QString::number(conectado.processId())}));
    outros.Continua(S("conectado"));
    EXPECT_TRUE(conectado.waitForFinished(30000));
    EXPECT_EQ(Rotinasfirebird::OutrosProgramasNoArquivo(db), std::optional<QStringList>(QStringList{}));
}

// What holds a cleanup back is a statement another program keeps that may
// run through the table's indexes: one whose text names the table, the
// table its reference joins, or a view over them; or, when a stored
// procedure reads the table, whose requests show no text, any program
// attached. A program attached with no window on those tables is not in
// the way: the tables are read and every plain index rebuilt, nothing owed.
TEST_F(Reserva, OnlyAProgramKeepingAStatementOverTheTablesHoldsTheCleanupBack) {
    struct Caso {
        const char* nome;
        const char* janelas;  // of the other program
        const char* ddl;      // run before it comes
        bool limpa;
    };
    const Caso casos[] = {
        {"attached with no window open", "-", nullptr, true},
        {"a window on another table only", "RDB$DATABASE", nullptr, true},
        {"a trigger of the table reads it, no window open", "-",
         "CREATE TRIGGER SOBRA_A_CONTA FOR SOBRA_A BEFORE UPDATE AS DECLARE N INTEGER; BEGIN "
         "SELECT COUNT(*) FROM SOBRA_A INTO :N; END",
         true},
        {"a view over the table, no window open", "-", "CREATE VIEW SOBRA_A_VISTA AS SELECT ID FROM SOBRA_A", true},
        {"a window on the table", "SOBRA_A", nullptr, false},
        {"a window on the table that references it", "SOBRA_B", nullptr, false},
        {"a window on a view over the table", "SOBRA_A_VISTA", "CREATE VIEW SOBRA_A_VISTA AS SELECT ID FROM SOBRA_A",
         false},
        {"a procedure reads the table, no window open", "-",
         "CREATE PROCEDURE SOBRA_A_CONTA RETURNS (N INTEGER) AS BEGIN SELECT COUNT(*) FROM SOBRA_A INTO :N; "
         "SUSPEND; END",
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::TempFolder local;
        fb::ConnectParams p = params;
        p.databaseName = local.file(S("ORDENS.FDB"));
        ImportacaoMorta(p);
        if (HasFatalFailure()) return;
        if (c.ddl) Executa(p, {S(c.ddl)});

        testsupport::OutrosProgramas outros{S("ReservaOutroPrograma.DISABLED_FicaConectado")};
        QProcess& conectado = outros.Inicia(S("conectado"), p.databaseName, S(c.janelas));
        ASSERT_TRUE(outros.Parado(S("conectado"))) << conectado.readAll().toStdString();
        ReservaImportacao r(p, S("OS"));
        r.SegundosEspera = 1;
        ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
        ASSERT_FALSE(r.Interrompida.isEmpty());
        EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}));
        const QString lida = S(": ") + OutroConectado(conectado) + S("; ") + kNaoLida;
        EXPECT_EQ(r.Avisos, (c.limpa ? QStringList{} : QStringList{S("SOBRA_A") + lida, S("SOBRA_B") + lida}))
            << r.Avisos.join(S(" / ")).toStdString();
        EXPECT_EQ(r.Devidas(), (c.limpa ? QStringList{} : QStringList{S("SOBRA_A"), S("SOBRA_B")}));
        r.Solta();
        outros.Continua(S("conectado"));
        EXPECT_TRUE(conectado.waitForFinished(30000));
        for (const char* i : {"IX_SOBRA_A_NUMERO", "IX_SOBRA_B_NUMERO"}) {
            if (c.limpa)
                EXPECT_EQ(testsupport::NosDoIndice(p, S(i)), kGuardadas) << i << " was not rebuilt";
            else
                EXPECT_GT(testsupport::NosDoIndice(p, S(i)), kGuardadas) << i << " was rebuilt";
        }
        EXPECT_EQ(Inativos(p), QString());
        EXPECT_EQ(testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM SOBRA_A")), QString::number(kGuardadas));
    }
}

// While another program is connected to the database, an index made
// inactive would fail a look-up it runs through it ("index unexpectedly
// deleted"): the cleanup after a dead run reads every table through its
// indexes as they are, rebuilding none (the dead run's nodes are still there
// after it), says so, and ends with the cleanup owed, which the next import
// alone does. Another connection of this program itself does not stop the
// rebuild.
TEST_F(Reserva, NoIndexIsMadeInactiveWhileAnotherProgramIsConnected) {
    for (const bool outroPrograma : {false, true}) {
        SCOPED_TRACE(outroPrograma ? "another program connected" : "another connection of this program");
        testsupport::TempFolder local;
        fb::ConnectParams p = params;
        p.databaseName = local.file(S("ORDENS.FDB"));
        ImportacaoMorta(p);
        if (HasFatalFailure()) return;

        testsupport::OutrosProgramas outros{S("ReservaOutroPrograma.DISABLED_FicaConectado")};
        fb::Database outra(p);
        QProcess* conectado = nullptr;
        if (outroPrograma) {
            conectado = &outros.Inicia(S("conectado"), p.databaseName, QString());
            ASSERT_TRUE(outros.Parado(S("conectado"))) << conectado->readAll().toStdString();
        } else {
            outra.Open();
        }
        ReservaImportacao r(p, S("OS"));
        r.SegundosEspera = 1;
        ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
        ASSERT_FALSE(r.Interrompida.isEmpty());
        QStringList avisos;
        EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}, [&](const QString& t) { avisos << t; }));
        const QString lida = outroPrograma ? S(": ") + OutroConectado(*conectado) + S("; ") + kNaoLida : QString();
        const QStringList lidas =
            outroPrograma ? QStringList{S("SOBRA_A") + lida, S("SOBRA_B") + lida} : QStringList{};
        EXPECT_EQ(r.Avisos, lidas) << r.Avisos.join(S(" / ")).toStdString();
        EXPECT_EQ(avisos, (QStringList{r.TextoLimpeza()} + lidas + QStringList{QString()}));
        r.Solta();
        if (outroPrograma) {
            outros.Continua(S("conectado"));
            EXPECT_TRUE(conectado->waitForFinished(30000));
        } else {
            outra.Close();
        }

        for (const char* i : {"IX_SOBRA_A_NUMERO", "IX_SOBRA_B_NUMERO"}) {
            if (outroPrograma)
                EXPECT_GT(testsupport::NosDoIndice(p, S(i)), kGuardadas) << i << " was rebuilt";
            else
                EXPECT_EQ(testsupport::NosDoIndice(p, S(i)), kGuardadas) << i << " was not rebuilt";
        }
        EXPECT_EQ(Inativos(p), QString());
        EXPECT_EQ(testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM SOBRA_A")), QString::number(kGuardadas));
        if (outroPrograma) {
            SeguinteSozinhaLimpa(p, kGuardadas, kGuardadas);
        } else {
            ReservaImportacao seguinte(p, S("OS"));
            ASSERT_TRUE(seguinte.Reserva(S("arquivo SEGUINTE.OS")));
            EXPECT_EQ(seguinte.Interrompida, QString());
        }
    }
}

// A user who may alter the tables but not see the other programs'
// attachments (nor read the first table) has the tables left unread: the
// indexes stay active, nothing is refused, and the cleanup, not done, stays
// owed: the dead run's mark is there for the next hold.
TEST_F(Reserva, AUserWhoCannotSeeTheOtherProgramsLeavesTheTablesUnreadAndTheCleanupOwed) {
    testsupport::TempFolder local;
    fb::ConnectParams p = params;
    p.databaseName = local.file(S("ORDENS.FDB"));
    ImportacaoMorta(p);
    if (HasFatalFailure()) return;
    Executa(p, {S("GRANT ALTER ANY TABLE TO LEITOR"), S("GRANT ALL ON LOTES_ATIVOS TO LEITOR"),
                S("GRANT ALL ON LOTES_EM_CURSO TO LEITOR")});
    fb::ConnectParams leitor = p;
    leitor.user = S("LEITOR");

    ReservaImportacao r(leitor, S("OS"));
    r.SegundosEspera = 1;
    ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
    ASSERT_TRUE(r.Interrompida.startsWith(S("arquivo MORTO.OS, iniciada em "))) << r.Interrompida.toStdString();
    QStringList avisos;
    try {
        EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A")}, [&](const QString& t) { avisos << t; }));
    } catch (const fb::Error& e) {
        ADD_FAILURE() << "refused: " << e.message().toStdString();
    }
    EXPECT_EQ(avisos, (QStringList{r.TextoLimpeza(),
                                   S("SOBRA_A: o usuário LEITOR não vê as conexões dos outros programas a este banco; ") +
                                       kNaoLida,
                                   QString()}));
    r.Solta();
    EXPECT_EQ(Inativos(p), QString());

    ReservaImportacao seguinte(p, S("OS"));
    ASSERT_TRUE(seguinte.Reserva(S("arquivo SEGUINTE.OS")));
    EXPECT_TRUE(seguinte.Interrompida.startsWith(S("arquivo MORTO.OS, iniciada em ")))
        << seguinte.Interrompida.toStdString();
}

// A batch fill or credit calculation holding the store is named as what
// it is to the run it refuses, in its own gender to the end.
TEST_F(Reserva, TheRefusalNamesTheKindOfRunItMet) {
    struct Caso {
        ReservaImportacao::Tipo tipo;
        const char* descricao;
        const char* inicio;
        const char* fim;
    };
    fb::ConnectParams fundo = params;
    fundo.databaseName = ArquivoFundo(pasta, "FUNDO.FDB");
    ASSERT_GT(fundo.databaseName.size(), 300);
    {
        fb::Database db(fundo);
        db.Create();
        db.Close();
    }
    // On a store in a folder of any depth.
    for (const fb::ConnectParams& p : {params, fundo}) {
        SCOPED_TRACE(p.databaseName.toStdString());
        for (const Caso& c :
             {Caso{ReservaImportacao::Tipo::Preenchimento, "valor parcial do lote 2",
                   "um preenchimento de lote está em andamento neste banco de dados (valor parcial do lote 2, iniciado em ",
                   "; tente de novo quando ele terminar"},
              Caso{ReservaImportacao::Tipo::Calculo, "créditos do lote 2",
                   "um cálculo de lote está em andamento neste banco de dados (créditos do lote 2, iniciado em ",
                   "; tente de novo quando ele terminar"},
              Caso{ReservaImportacao::Tipo::Importacao, "arquivo NCM.TXT",
                   "outra importação está em andamento neste banco de dados (arquivo NCM.TXT, iniciada em ",
                   "; tente de novo quando ela terminar"}}) {
            ReservaImportacao primeira(p, S("NCM"));
            primeira.SegundosEspera = 1;
            ASSERT_TRUE(primeira.Reserva(S(c.descricao), c.tipo)) << primeira.Motivo.toStdString();
            // The row of a run that died without letting go, older: never named.
            Executa(p, {S("UPDATE OR INSERT INTO LOTES_DETENTORES (ARMAZEM, CONEXAO, DESCRICAO, TIPO, INICIO) VALUES "
                          "('NCM', 999999, 'arquivo MORTO.TXT', 0, '2001-01-01') MATCHING (ARMAZEM, CONEXAO)")});
            ReservaImportacao segunda(p, S("NCM"));
            segunda.SegundosEspera = 1;
            EXPECT_FALSE(segunda.Reserva(S("arquivo OUTRO.TXT")));
            EXPECT_TRUE(segunda.Motivo.startsWith(S(c.inicio))) << segunda.Motivo.toStdString();
            EXPECT_TRUE(segunda.Motivo.endsWith(S(c.fim))) << segunda.Motivo.toStdString();
        }
    }
}

namespace {

// Orders enough for the rebuild of a key's index to take a while.
constexpr int kVivas = 100000;

// The two tables with kVivas live rows each, and the mark of a run killed
// while holding the store (no rows of its own: the cleanup reads all the
// same).
void LojaComMarcaMorta(const fb::ConnectParams& p) {
    {
        fb::Database db(p);
        db.Create();
        db.Close();
    }
    CriaTabelasDaImportacao(p);
    Executa(p, {S("EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I <= %2) DO BEGIN "
                  "INSERT INTO SOBRA_A VALUES (:I, :I, 1); INSERT INTO SOBRA_B VALUES (:I, :I, :I); "
                  "I = I + 1; END END")
                    .arg(kGuardadas + 1)
                    .arg(kVivas)});
    testsupport::MarcaImportacaoMorta(p, S("OS"));
}

// What each key of the two tables refuses: a second row of a number, of an
// id of either table, a row of the second referring to no row of the first,
// and a row of the first referred to taken away or given another id. Empty
// when every one is refused, else the ones let in (each undone again).
std::string ChavesNaoImpostas(const fb::ConnectParams& p) {
    struct Caso {
        const char* chave;
        const char* insere;
        const char* desfaz;
    };
    QStringList r;
    for (const Caso& c :
         {Caso{"unique number", "INSERT INTO SOBRA_A VALUES (900001, 2, 9)", "DELETE FROM SOBRA_A WHERE ID = 900001"},
          Caso{"primary key", "INSERT INTO SOBRA_A VALUES (2, 900002, 9)", "DELETE FROM SOBRA_A WHERE NUMERO = 900002"},
          Caso{"second table's primary key", "INSERT INTO SOBRA_B VALUES (2, 2, 900005)",
               "DELETE FROM SOBRA_B WHERE NUMERO = 900005"},
          Caso{"reference", "INSERT INTO SOBRA_B VALUES (900003, 900003, 1)", "DELETE FROM SOBRA_B WHERE ID = 900003"},
          Caso{"row referred to deleted", "DELETE FROM SOBRA_A WHERE ID = 2", "INSERT INTO SOBRA_A VALUES (2, 2, 1)"},
          Caso{"key referred to changed", "UPDATE SOBRA_A SET ID = 900004 WHERE ID = 3",
               "UPDATE SOBRA_A SET ID = 3 WHERE ID = 900004"}}) {
        try {
            Executa(p, {S(c.insere)});
        } catch (const fb::Error&) {
            continue;
        }
        r << S(c.chave);
        Executa(p, {S(c.desfaz)});
    }
    return r.join(S(", ")).toStdString();
}

}  // namespace

// Not a test of its own: the next import in another program, which takes
// the store, says so and cleans the tables named in its file (the two when
// none), killed by the test below somewhere in that cleanup.
TEST(ReservaOutroPrograma, DISABLED_LimpaEMorre) {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = S("masterkey");
    ASSERT_FALSE(p.databaseName.isEmpty());
    ReservaImportacao reserva(p, S("OS"));
    ASSERT_TRUE(reserva.Reserva(S("arquivo SEGUINTE.OS"))) << reserva.Motivo.toStdString();
    const QStringList tabelas = testsupport::OutroArquivo().isEmpty()
                                    ? QStringList{S("SOBRA_A"), S("SOBRA_B")}
                                    : testsupport::OutroArquivo().split(QLatin1Char(','));
    bool dito = false;
    reserva.LimpaInterrompida(tabelas, [&](const QString&) {
        if (dito) return;
        dito = true;
        QFile f(qEnvironmentVariable("BREVANTON_OUTRO_SINAIS") + S("/parado"));
        if (f.open(QIODevice::WriteOnly)) f.close();
    });
}

// A program killed anywhere in its cleanup, the commit that ends it
// included, leaves every unique key, primary key and reference of the
// tables enforced: a second number, a second id in either table, a row
// referring to nothing and the loss of a row referred to are refused at
// once, and again after the next import has cleaned, which leaves every
// index it rebuilds whole.
TEST_F(Reserva, AKillAnywhereInTheCleanupLeavesEveryKeyEnforced) {
    testsupport::TempFolder local;
    fb::ConnectParams modelo = params;
    modelo.databaseName = local.file(S("MODELO.FDB"));
    LojaComMarcaMorta(modelo);
    ASSERT_EQ(ChavesNaoImpostas(modelo), "");

    // The killed program cleans both tables, or the second alone, where the
    // rebuild of its primary key takes a larger share of the cleanup: killed
    // more often there.
    struct Caso {
        const char* tabelas;  // the killed program's list; empty: both
        std::vector<int> porCentos;
    };
    for (const Caso& c : {Caso{"", {20, 40, 60, 75, 90, 97}},
                          Caso{"SOBRA_B", {30, 50, 60, 65, 70, 75, 80, 85, 90, 95, 98}}}) {
        SCOPED_TRACE(*c.tabelas ? c.tabelas : "both tables");
        const auto inicia = [&](testsupport::OutrosProgramas& outros, const QString& banco) -> QProcess& {
            QProcess& limpa = outros.Inicia(S("limpa"), banco, S(c.tabelas));
            EXPECT_TRUE(outros.Parado(S("limpa"))) << limpa.readAll().toStdString();
            return limpa;
        };
        // How long the whole cleanup takes in another program, from its word.
        qint64 duracao = 0;
        {
            const QString banco = local.file(S("INTEIRA%1.FDB").arg(S(c.tabelas)));
            ASSERT_TRUE(QFile::copy(modelo.databaseName, banco));
            testsupport::OutrosProgramas outros{S("ReservaOutroPrograma.DISABLED_LimpaEMorre")};
            QElapsedTimer relogio;
            QProcess& limpa = inicia(outros, banco);
            relogio.start();
            ASSERT_TRUE(limpa.waitForFinished(120000));
            duracao = relogio.elapsed();
            ASSERT_EQ(limpa.exitCode(), 0) << limpa.readAll().toStdString();
        }
        // Killed at moments through it: the reads, the rebuilds, the last commit.
        for (const int porCento : c.porCentos) {
            SCOPED_TRACE(porCento);
            fb::ConnectParams p = params;
            p.databaseName = local.file(QStringLiteral("MORTA%1%2.FDB").arg(porCento).arg(S(c.tabelas)));
            ASSERT_TRUE(QFile::copy(modelo.databaseName, p.databaseName));
            {
                testsupport::OutrosProgramas outros{S("ReservaOutroPrograma.DISABLED_LimpaEMorre")};
                QProcess& limpa = inicia(outros, p.databaseName);
                QThread::msleep(duracao * porCento / 100);
                limpa.kill();
                ASSERT_TRUE(limpa.waitForFinished(30000));
            }
            EXPECT_EQ(ChavesNaoImpostas(p), "");
            {
                ReservaImportacao r(p, S("OS"));
                r.SegundosEspera = 1;
                ASSERT_TRUE(r.Reserva(S("arquivo OUTRA.OS"))) << r.Motivo.toStdString();
                EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}));
            }
            EXPECT_EQ(Inativos(p), QString());
            EXPECT_EQ(ChavesNaoImpostas(p), "");
            EXPECT_EQ(testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM SOBRA_A")), QString::number(kVivas));
            for (const QString& i : Refeitos(p, "SOBRA_A") + Refeitos(p, "SOBRA_B"))
                EXPECT_EQ(testsupport::NosDoIndice(p, i), kVivas) << i.toStdString();
            EXPECT_EQ(testsupport::ValorDoArquivo(
                          p, S("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME STARTING WITH 'RESERVA_GUARDA_'")),
                      S("0"));
        }
    }
}

namespace {

// The rows of SOBRA_A counted on an attachment of the parameters given, and
// whether the engine lets that attachment clean the row versions of ended
// transactions it meets (a dead run's rows), from its own entry in the
// monitoring tables.
std::pair<QString, QString> ContaEColeta(const fb::ConnectParams& p) {
    fb::Database db(p);
    db.Open();
    const auto valor = [&](const QString& sql) {
        fb::Query q(db);
        q.setSql(sql);
        q.Open();
        const QString v = q.Fields(0).AsString();
        q.Close();
        return v;
    };
    const QString vivas = valor(S("SELECT COUNT(*) FROM SOBRA_A"));
    const QString coleta = valor(S("SELECT MON$GARBAGE_COLLECTION FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = "
                                   "CURRENT_CONNECTION"));
    db.DefaultTransaction().Commit();
    db.Close();
    return {vivas, coleta};
}

}  // namespace

// A user granted the tables but not their alteration, who is not shown the
// other programs' attachments either, still imports after a dead run, hold
// after hold: the tables read through their indexes, an inactive index left
// so, each said with why, the cleanup kept owed; the owner's next import
// alone does it.
TEST_F(Reserva, AUserWhoMayNotAlterTheTablesStillImportsAndTheCleanupStaysOwed) {
    testsupport::TempFolder local;
    fb::ConnectParams p = params;
    p.databaseName = local.file(S("ORDENS.FDB"));
    ImportacaoMorta(p);
    if (HasFatalFailure()) return;
    Executa(p, {S("ALTER INDEX IX_SOBRA_A_NUMERO INACTIVE"), S("ALTER INDEX IX_SOBRA_A_NUM_IMP INACTIVE"),
                S("ALTER INDEX IX_SOBRA_B_NUMERO INACTIVE"), S("GRANT ALL ON SOBRA_A TO AUDITOR"),
                S("GRANT ALL ON SOBRA_B TO AUDITOR"), S("GRANT ALL ON LOTES_ATIVOS TO AUDITOR"),
                S("GRANT ALL ON LOTES_EM_CURSO TO AUDITOR")});
    fb::ConnectParams auditor = p;
    auditor.user = S("AUDITOR");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        ReservaImportacao r(auditor, S("OS"));
        r.SegundosEspera = 1;
        ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
        ASSERT_TRUE(r.Interrompida.startsWith(S("arquivo MORTO.OS, iniciada em "))) << r.Interrompida.toStdString();
        try {
            EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}));
        } catch (const fb::Error& e) {
            ADD_FAILURE() << "refused: " << e.message().toStdString();
        }
        const QString naoVe =
            S(": o usuário AUDITOR não vê as conexões dos outros programas a este banco; ") + kNaoLida;
        // Each index kept inactive is named.
        const QString mantido = S(": o usuário AUDITOR não pode alterar esta tabela; índice inativo mantido: ");
        EXPECT_EQ(r.Avisos, (QStringList{S("SOBRA_A") + naoVe, S("SOBRA_A") + mantido + S("IX_SOBRA_A_NUMERO"),
                                         S("SOBRA_A") + mantido + S("IX_SOBRA_A_NUM_IMP"), S("SOBRA_B") + naoVe,
                                         S("SOBRA_B") + mantido + S("IX_SOBRA_B_NUMERO")}));
        EXPECT_EQ(r.Devidas(), (QStringList{S("SOBRA_A"), S("SOBRA_B")}));
        // That user's import writes on an attachment that passes the dead
        // rows over.
        const fb::ConnectParams g = r.ParaGravar(auditor);
        EXPECT_TRUE(g.noGarbageCollect);
        EXPECT_EQ(ContaEColeta(g), std::make_pair(QString::number(kGuardadas), S("0")));
    }
    EXPECT_EQ(Inativos(p), S("IX_SOBRA_A_NUMERO,IX_SOBRA_A_NUM_IMP,IX_SOBRA_B_NUMERO"));
    SeguinteSozinhaLimpa(p, kGuardadas, kGuardadas);
    EXPECT_EQ(Inativos(p), QString());
}

// An inactive unique key a user may not make active again is never written
// under: that user's import is refused before it writes, naming the index
// and why, the key left as it is and the store let go.
TEST_F(Reserva, AnInactiveUniqueKeyTheUserMayNotAlterRefusesTheImport) {
    testsupport::TempFolder local;
    fb::ConnectParams p = params;
    p.databaseName = local.file(S("ORDENS.FDB"));
    ImportacaoMorta(p);
    if (HasFatalFailure()) return;
    Executa(p, {S("ALTER INDEX UX_SOBRA_A_NUMERO INACTIVE"), S("GRANT ALL ON SOBRA_A TO AUDITOR"),
                S("GRANT ALL ON SOBRA_B TO AUDITOR")});
    fb::ConnectParams auditor = p;
    auditor.user = S("AUDITOR");
    ReservaImportacao r(auditor, S("OS"));
    r.SegundosEspera = 1;
    ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
    QString recusa;
    try {
        r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")});
    } catch (const fb::Error& e) {
        recusa = e.message();
    }
    EXPECT_EQ(recusa, S("Importação recusada: o índice único UX_SOBRA_A_NUMERO da tabela SOBRA_A está inativo e não "
                        "pode ser reativado agora, porque o usuário AUDITOR não pode alterar esta tabela. Importe com "
                        "o usuário dono do banco de dados. Nada foi gravado."));
    EXPECT_FALSE(r.Reservada());
    EXPECT_EQ(Inativos(p), S("UX_SOBRA_A_NUMERO"));
}

// Not a test of its own: a second run of the store, in another program,
// waiting for the hold the test keeps.
TEST(ReservaOutroPrograma, DISABLED_EsperaAReserva) {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = S("masterkey");
    ASSERT_FALSE(p.databaseName.isEmpty());
    ReservaImportacao reserva(p, S("OS"));
    reserva.SegundosEspera = 60;
    reserva.Reserva(S("arquivo COPIA.OS"));
}

// A second run started beside the first waits for its hold and runs nothing
// on the tables: it is not another program in the cleanup's count, which
// rebuilds the plain indexes and leaves nothing owed.
TEST_F(Reserva, ASecondRunWaitingForTheHoldDoesNotSendTheCleanupTheSlowWay) {
    testsupport::TempFolder local;
    fb::ConnectParams p = params;
    p.databaseName = local.file(S("ORDENS.FDB"));
    ImportacaoMorta(p);
    if (HasFatalFailure()) return;

    ReservaImportacao r(p, S("OS"));
    r.SegundosEspera = 1;
    ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
    testsupport::OutrosProgramas outros{S("ReservaOutroPrograma.DISABLED_EsperaAReserva")};
    QProcess& copia = outros.Inicia(S("copia"), p.databaseName, QString());
    const QString esperando = S("SELECT COUNT(*) FROM MON$CONTEXT_VARIABLES WHERE MON$VARIABLE_NAME = 'LOTE_ATIVO_OS'");
    QElapsedTimer relogio;
    relogio.start();
    while (testsupport::ValorDoArquivo(p, esperando) != S("2") && relogio.elapsed() < 30000) QThread::msleep(50);
    ASSERT_EQ(testsupport::ValorDoArquivo(p, esperando), S("2")) << copia.readAll().toStdString();

    EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}));
    EXPECT_EQ(r.Avisos, QStringList());
    EXPECT_EQ(r.Devidas(), QStringList());
    for (const QString& i : Refeitos(p, "SOBRA_A") + Refeitos(p, "SOBRA_B"))
        EXPECT_EQ(testsupport::NosDoIndice(p, i), kGuardadas) << i.toStdString();
    r.Solta();
    EXPECT_TRUE(copia.waitForFinished(60000));
}

// The twin a unique index was being rebuilt under, left by a kill, is the
// mark of a rebuild that may not have ended: the next hold, with no dead
// run's mark, rebuilds that index again (the dead run's nodes go from it)
// and drops the twin; the number stays refused throughout.
TEST_F(Reserva, AGuardLeftByAKilledRebuildIsTakenUpByTheNextHold) {
    testsupport::TempFolder local;
    fb::ConnectParams p = params;
    p.databaseName = local.file(S("ORDENS.FDB"));
    ImportacaoMorta(p);
    if (HasFatalFailure()) return;
    Executa(p, {S("DELETE FROM LOTES_EM_CURSO"), S("CREATE UNIQUE INDEX RESERVA_GUARDA_0 ON SOBRA_A (NUMERO)")});
    ASSERT_GT(testsupport::NosDoIndice(p, S("UX_SOBRA_A_NUMERO")), kGuardadas);
    {
        ReservaImportacao r(p, S("OS"));
        r.SegundosEspera = 1;
        ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
        EXPECT_EQ(r.Interrompida, QString());
        EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}));
    }
    EXPECT_EQ(testsupport::NosDoIndice(p, S("UX_SOBRA_A_NUMERO")), kGuardadas);
    EXPECT_FALSE(testsupport::IndicesDaTabela(p, S("SOBRA_A")).contains(S("RESERVA_GUARDA_0")));
    EXPECT_TRUE(RecusaRepetida(p));
}

namespace {

// What keeps the cleanup from altering SOBRA_A's indexes: another program
// connected and idle, or a write of another process kept open on the table.
struct Vizinho {
    Vizinho(const fb::ConnectParams& p, bool outroPrograma)
        : gravacao(p, false, S("ReservaOutroPrograma.DISABLED_GravaSemTerminar")) {
        if (outroPrograma) {
            conectado = &outros.Inicia(S("conectado"), p.databaseName, QString());
            pronto = outros.Parado(S("conectado"));
            EXPECT_TRUE(pronto) << conectado->readAll().toStdString();
        } else {
            pronto = gravacao.Abre(S("INSERT INTO SOBRA_A VALUES (900000, 900000, 3)"));
            EXPECT_TRUE(pronto);
        }
    }
    // The write ended, the other program let go and gone.
    void Termina() {
        gravacao.Termina();
        if (conectado) {
            outros.Continua(S("conectado"));
            EXPECT_TRUE(conectado->waitForFinished(30000));
        }
    }

    testsupport::GravacaoAberta gravacao;
    testsupport::OutrosProgramas outros{S("ReservaOutroPrograma.DISABLED_FicaConectado")};
    QProcess* conectado = nullptr;
    bool pronto = false;
};

}  // namespace

// For each neighbour in turn (a write kept open, another program
// connected): a dead run and the neighbour beside it.
// The cleanup leaves both tables unread and owed, and says so; the import's
// attachment (ParaGravar) reads the table over the dead rows without taking
// them out of its indexes, where an attachment that cleans takes them out
// as it reads; the next import alone cleans the tables whole.
TEST_F(Reserva, BesideANeighbourTheDeadRowsAreLeftForTheImportToPassOver) {
    for (const bool outroPrograma : {false, true}) {
        SCOPED_TRACE(outroPrograma ? "another program connected" : "a write kept open");
        testsupport::TempFolder local;
        fb::ConnectParams p = params;
        p.databaseName = local.file(S("ORDENS.FDB"));
        ImportacaoMorta(p);
        if (HasFatalFailure()) return;
        Vizinho vizinho(p, outroPrograma);
        ASSERT_TRUE(vizinho.pronto);

        ReservaImportacao r(p, S("OS"));
        r.SegundosEspera = 1;
        ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
        EXPECT_FALSE(r.ParaGravar(p).noGarbageCollect) << "owed before the cleanup is not known yet";
        EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}));
        const QString dito = outroPrograma ? S("SOBRA_A: ") + OutroConectado(*vizinho.conectado) + S("; ") + kNaoLida
                                           : S("SOBRA_A: outra gravação aberta nesta tabela ou nas que ela "
                                               "referencia; ") + kNaoLida;
        EXPECT_TRUE(r.Avisos.contains(dito)) << r.Avisos.join(S(" / ")).toStdString();
        EXPECT_EQ(r.Devidas(), (QStringList{S("SOBRA_A"), S("SOBRA_B")}));
        // The dead rows' nodes are still there, and the import's attachment
        // passes them over.
        EXPECT_GT(testsupport::NosDoIndice(p, S("IX_SOBRA_A_NUMERO")), kGuardadas + kDaMorta / 2);
        const fb::ConnectParams g = r.ParaGravar(p);
        ASSERT_TRUE(g.noGarbageCollect);
        // The open write's row is there beside the stored ones.
        const QString vivas = QString::number(kGuardadas + (outroPrograma ? 0 : 1));
        EXPECT_EQ(ContaEColeta(g), std::make_pair(vivas, S("0")));
        fb::ConnectParams comum = g;
        comum.noGarbageCollect = false;
        EXPECT_EQ(ContaEColeta(comum), std::make_pair(vivas, S("1")));
        r.Solta();
        vizinho.Termina();

        EXPECT_EQ(Inativos(p), QString());
        SeguinteSozinhaLimpa(p, kGuardadas + (outroPrograma ? 0 : 1), kGuardadas);
    }
}

// A hold with nothing to clean keeps its one attachment; the cleanup of a
// dead run's rows runs on a second attachment of this program, gone when
// the cleanup ends.
TEST_F(Reserva, TheCleanupRunsOnAnAttachmentOfItsOwnGoneWhenItEnds) {
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const auto nossas = [&](const fb::ConnectParams& p) {
        return testsupport::ValorDoArquivo(
            p, S("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 AND MON$ATTACHMENT_ID <> "
                 "CURRENT_CONNECTION AND MON$REMOTE_PID = ") + pid);
    };
    {
        auto r = Nova("OS");
        ASSERT_TRUE(r->Reserva(S("arquivo PRIMEIRO.OS"))) << r->Motivo.toStdString();
        EXPECT_EQ(nossas(params), S("1"));
    }

    testsupport::TempFolder local;
    fb::ConnectParams p = params;
    p.databaseName = local.file(S("ORDENS.FDB"));
    ASSERT_NO_FATAL_FAILURE(ImportacaoMorta(p));

    ReservaImportacao r(p, S("OS"));
    r.SegundosEspera = 1;
    ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
    ASSERT_FALSE(r.Interrompida.isEmpty());
    EXPECT_EQ(nossas(p), S("1"));
    // Asked before each table: by the second, the first was read.
    QStringList conexoes;
    const auto continua = [&] {
        conexoes << nossas(p);
        return true;
    };
    EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}, {}, continua));
    EXPECT_EQ(r.Devidas(), QStringList());
    ASSERT_GE(conexoes.size(), 2);
    EXPECT_EQ(conexoes.first(), S("1"));
    EXPECT_TRUE(conexoes.contains(S("2"))) << conexoes.join(' ').toStdString();
    EXPECT_EQ(nossas(p), S("1"));
}

// A twin whose rebuild was committed but that another connection kept from
// its drop is dropped by the next hold that cleans its table.
TEST_F(Reserva, AFinishedTwinKeptFromItsDropGoesWithTheNextCleanupOfItsTable) {
    testsupport::TempFolder local;
    fb::ConnectParams p = params;
    p.databaseName = local.file(S("ORDENS.FDB"));
    ASSERT_NO_FATAL_FAILURE(ImportacaoMorta(p));
    Executa(p, {S("CREATE UNIQUE INDEX RESERVA_GUARDA_SOBRA_A ON SOBRA_A (NUMERO)"),
                S("COMMENT ON INDEX RESERVA_GUARDA_SOBRA_A IS 'refeito'")});
    const QString gemeos = S("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME STARTING WITH 'RESERVA_GUARDA_'");
    ASSERT_EQ(testsupport::ValorDoArquivo(p, gemeos), S("1"));
    ReservaImportacao r(p, S("OS"));
    r.SegundosEspera = 1;
    ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
    EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}));
    r.Solta();
    EXPECT_EQ(testsupport::ValorDoArquivo(p, gemeos), S("0"));
    EXPECT_EQ(Inativos(p), QString());
}

// A look-up a grid or a form keeps prepared and runs again and again, on an
// attachment the cleanup does not wait for (another connection of this
// program, which sends no cleanup the slow way), never fails through a whole
// cleanup of its table, whatever index the cleanup makes inactive, builds,
// rebuilds or drops meanwhile; the plain one by the number, the unique one
// by the number, and a read of the second table by its own index.
TEST_F(Reserva, AStatementKeptPreparedRunsWithoutAFailureThroughAWholeCleanup) {
    testsupport::TempFolder local;
    fb::ConnectParams p = params;
    p.databaseName = local.file(S("ORDENS.FDB"));
    LojaComMarcaMorta(p);
    fb::Database vizinha(p);
    vizinha.Open();
    struct Consulta {
        const char* sql;
        const char* esperado;
    };
    const std::vector<Consulta> consultas{
        {"SELECT COUNT(*) FROM SOBRA_A WHERE NUMERO = :N AND CODIGOIMP = 1", "1"},
        {"SELECT ID FROM SOBRA_A WHERE NUMERO = :N", nullptr},
        {"SELECT COUNT(*) FROM SOBRA_B WHERE NUMERO BETWEEN :N AND :N + 9", "10"}};
    std::vector<std::unique_ptr<fb::Query>> qs;
    for (const Consulta& c : consultas) {
        qs.push_back(std::make_unique<fb::Query>(vizinha));
        qs.back()->setSql(S(c.sql));
        qs.back()->Prepare();
    }
    // And a one-row look-up of a loop that writes (an import's own kind).
    fb::BoundCommand comando(vizinha, vizinha.DefaultTransaction(), S("SELECT ID FROM SOBRA_A WHERE NUMERO = ?"));
    std::atomic<bool> fim{false};
    auto vizinho = std::async(std::launch::async, [&] {
        QStringList falhas;
        int vezes = 0;
        while (!fim.load() || vezes < 3 * int(qs.size() + 1)) {
            const size_t k = size_t(vezes) % (qs.size() + 1);
            const int n = 1000 + (vezes * 37) % (kVivas - 2000);
            try {
                QString v;
                if (k == qs.size()) {
                    const std::vector<fb::Value> linha = comando.FirstRow({fb::Value(n)});
                    v = linha.empty() ? QString() : linha[0].toString();
                } else {
                    fb::Query& q = *qs[k];
                    q.ParamByName(S("N")).value = fb::Value(n);
                    q.Open();
                    v = q.Fields(0).AsString();
                    q.Close();
                }
                const bool porNumero = k == qs.size() || !consultas[k].esperado;
                const QString esperado = porNumero ? QString::number(n) : S(consultas[k].esperado);
                if (v != esperado) falhas << S("look-up %1: %2 instead of %3").arg(k).arg(v, esperado);
                vizinha.DefaultTransaction().CommitRetaining();
            } catch (const fb::Error& e) {
                falhas << S("%1 (%2)").arg(e.message()).arg(e.gdsCode());
                try {
                    vizinha.DefaultTransaction().Rollback();
                } catch (...) {
                }
            }
            ++vezes;
        }
        return std::make_pair(vezes, falhas);
    });
    {
        ReservaImportacao r(p, S("OS"));
        r.SegundosEspera = 1;
        ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
        EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}));
        // Nothing owed; a twin the look-up took up may stay for the next.
        for (const QString& a : r.Avisos) EXPECT_TRUE(a.contains(S(": índices refeitos; "))) << a.toStdString();
        EXPECT_EQ(r.Devidas(), QStringList());
    }
    fim = true;
    const auto [vezes, falhas] = vizinho.get();
    qs.clear();
    vizinha.Close();
    EXPECT_GT(vezes, 100);
    QStringList quais = falhas;
    quais.removeDuplicates();
    EXPECT_EQ(falhas.size(), 0) << vezes << " runs; " << quais.join(S(" | ")).toStdString();
    // Whole after it.
    EXPECT_EQ(testsupport::NosDoIndice(p, S("IX_SOBRA_A_NUMERO")), kVivas);
}

// A program that attaches while a table is being cleaned, after the first
// look at who else is there, is seen before the next index change is
// committed, at each of them: before the plain indexes go off, before a
// unique index's twin is built, before the rebuild under it. No index of
// the table is altered from then on, the table stays owed, every key is
// enforced, a twin already built is left for the next hold, and the next
// import alone cleans the tables whole.
TEST_F(Reserva, AProgramThatAttachesDuringACleanupIsSeenBeforeTheNextIndexChange) {
    struct Momento {
        const char* nome;
        // What the other program comes after, as the catalogue shows it.
        enum { Inicio, PlanosDeVolta, GemeoFeito } quando;
        const char* oQueFica;
        const char* gemeos;
    };
    const std::vector<Momento> momentos{
        {"before the plain indexes go off", Momento::Inicio,
         "não lida agora; o que a importação interrompida deixou nela será limpo na próxima importação", "0"},
        {"once the plain indexes are active again, before the twins", Momento::PlanosDeVolta,
         "índices únicos não refeitos; o que ficou neles será limpo na próxima importação", "0"},
        {"once the twin is built, before the rebuild", Momento::GemeoFeito,
         "índices únicos não refeitos: UX_SOBRA_A_NUMERO; o que ficou neles será limpo na próxima importação", "1"},
    };
    const QString gemeos =
        S("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME STARTING WITH 'RESERVA_GUARDA_'");
    for (const Momento& m : momentos) {
        SCOPED_TRACE(m.nome);
        testsupport::TempFolder local;
        fb::ConnectParams p = params;
        p.databaseName = local.file(S("ORDENS.FDB"));
        ImportacaoMorta(p);
        if (HasFatalFailure()) return;
        testsupport::OutrosProgramas outros{S("ReservaOutroPrograma.DISABLED_FicaConectado")};
        QProcess* conectado = nullptr;
        {
            ReservaImportacao r(p, S("OS"));
            r.SegundosEspera = 1;
            ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
            // Asked before the first table, then between the steps and
            // during them: the other program comes at the first question
            // that finds the catalogue at its moment, once the first look at
            // who else is there found nobody.
            int perguntas = 0;
            bool viuInativo = false;
            const auto continua = [&] {
                ++perguntas;
                if (conectado || perguntas < 2) return true;
                bool chegou = false;
                if (m.quando == Momento::Inicio) {
                    chegou = true;
                } else if (m.quando == Momento::PlanosDeVolta) {
                    const bool inativo = !Inativos(p).isEmpty();
                    chegou = viuInativo && !inativo;
                    viuInativo = viuInativo || inativo;
                } else {
                    chegou = testsupport::ValorDoArquivo(p, gemeos) != S("0");
                }
                if (chegou) {
                    conectado = &outros.Inicia(S("conectado"), p.databaseName, QString());
                    EXPECT_TRUE(outros.Parado(S("conectado"))) << conectado->readAll().toStdString();
                }
                return true;
            };
            EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}, {}, continua));
            ASSERT_NE(conectado, nullptr) << "asked " << perguntas << " times";
            EXPECT_EQ(r.Avisos.value(0), S("SOBRA_A: ") + OutroConectado(*conectado) + S("; ") + S(m.oQueFica) +
                                             S(" feita sem outro programa conectado a este banco"))
                << r.Avisos.join(S(" / ")).toStdString();
            EXPECT_EQ(r.Devidas(), (QStringList{S("SOBRA_A"), S("SOBRA_B")}));
        }
        EXPECT_EQ(ChavesNaoImpostas(p), "");
        EXPECT_EQ(Inativos(p), QString());
        // Untouched when the other program came first; read and built
        // again, before it came, otherwise.
        if (m.quando == Momento::Inicio)
            EXPECT_GT(testsupport::NosDoIndice(p, S("IX_SOBRA_A_NUMERO")), kGuardadas) << "rebuilt beside it";
        else
            EXPECT_EQ(testsupport::NosDoIndice(p, S("IX_SOBRA_A_NUMERO")), kGuardadas);
        EXPECT_EQ(testsupport::ValorDoArquivo(p, gemeos), S(m.gemeos));
        outros.Continua(S("conectado"));
        EXPECT_TRUE(conectado->waitForFinished(30000));
        SeguinteSozinhaLimpa(p, kGuardadas, kGuardadas);
    }
}

namespace {

// Orders enough for every step of a cleanup of the first table (each
// twin's build, the read, each rebuild) to last longer than a stop may.
constexpr int kGrandes = 10000000;

// The two tables, the first with linhas more live rows (written with its
// plain and unique indexes off, made active after), and the mark of a run
// killed while holding the store.
void LojaGrandeComMarcaMorta(const fb::ConnectParams& p, int linhas = kGrandes) {
    {
        fb::Database db(p);
        db.Create();
        db.Close();
    }
    CriaTabelasDaImportacao(p);
    QStringList desliga, liga;
    for (const char* i : kIndicesA) {
        desliga << S("ALTER INDEX %1 INACTIVE").arg(S(i));
        liga << S("ALTER INDEX %1 ACTIVE").arg(S(i));
    }
    Executa(p, desliga);
    // Past the ids and numbers ChavesNaoImpostas tries.
    Executa(p, {S("EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I <= %2) DO BEGIN "
                  "INSERT INTO SOBRA_A VALUES (:I, :I, 1); I = I + 1; END END")
                    .arg(1000001)
                    .arg(1000000 + linhas)});
    Executa(p, liga);
    testsupport::MarcaImportacaoMorta(p, S("OS"));
}

}  // namespace

// "Cancela" pressed at any moment of a cleanup (a twin's build, the plain
// indexes going off, the read, the plain ones coming back, a rebuild, a
// twin's drop) ends the cleanup inside the step it came in, the import not
// going on; every key is enforced right after, and the next import alone
// cleans the tables whole, leaving no twin.
TEST_F(Reserva, ACancelAtAnyMomentOfACleanupEndsItInsideItsStepWithEveryKeyEnforced) {
    testsupport::TempFolder local;
    fb::ConnectParams modelo = params;
    modelo.databaseName = local.file(S("MODELO.FDB"));
    LojaGrandeComMarcaMorta(modelo);
    ASSERT_EQ(ChavesNaoImpostas(modelo), "");
    const auto copia = [&](const QString& nome) {
        fb::ConnectParams p = params;
        p.databaseName = local.file(nome);
        EXPECT_TRUE(QFile::copy(modelo.databaseName, p.databaseName));
        return p;
    };
    // How long the whole cleanup takes.
    qint64 duracao = 0;
    {
        const fb::ConnectParams p = copia(S("INTEIRA.FDB"));
        ReservaImportacao r(p, S("OS"));
        ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
        QElapsedTimer relogio;
        relogio.start();
        EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}));
        duracao = relogio.elapsed();
        QFile::remove(p.databaseName);
    }
    // Seven steps at least, each longer than a stop may take.
    ASSERT_GT(duracao, 7 * 2000) << "the table is too small to tell";
    // The longest a stop may take: a step of the whole cleanup as this
    // machine ran it just now, so that a machine busy with other work
    // slows the stop and its bound alike.
    const qint64 prazo = duracao / 7;
    for (const int porCento : {4, 20, 40, 60, 80, 96}) {
        SCOPED_TRACE(porCento);
        const fb::ConnectParams p = copia(S("PARADA%1.FDB").arg(porCento));
        {
            ReservaImportacao r(p, S("OS"));
            ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
            std::atomic<bool> cancela{false};
            auto limpeza = std::async(std::launch::async, [&] {
                return r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}, {}, [&] { return !cancela.load(); });
            });
            QThread::msleep(duracao * porCento / 100);
            QElapsedTimer relogio;
            relogio.start();
            cancela = true;
            const bool terminou = limpeza.wait_for(std::chrono::milliseconds(prazo)) == std::future_status::ready;
            limpeza.get();
            RecordProperty(QStringLiteral("parada_%1").arg(porCento).toStdString(), int(relogio.elapsed()));
            EXPECT_TRUE(terminou) << "still running " << prazo << " ms after the stop; it ended " << relogio.elapsed()
                                  << " ms after it";
            // The indexes the stop left inactive are the ones it names.
            const QString mantidos = S(": limpeza cancelada; índices inativos mantidos até a próxima importação: ");
            QStringList ditos;
            for (const QString& a : r.Avisos)
                if (a.contains(mantidos)) ditos << a.mid(a.indexOf(mantidos) + mantidos.size()).split(S(", "));
            QStringList inativos = Inativos(p).split(QLatin1Char(','), Qt::SkipEmptyParts);
            ditos.sort();
            inativos.sort();
            EXPECT_EQ(ditos, inativos) << r.Avisos.join(S(" / ")).toStdString();
        }
        EXPECT_EQ(ChavesNaoImpostas(p), "");
        {
            ReservaImportacao r(p, S("OS"));
            ASSERT_TRUE(r.Reserva(S("arquivo OUTRA.OS"))) << r.Motivo.toStdString();
            EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}));
            EXPECT_EQ(r.Devidas(), QStringList());
        }
        EXPECT_EQ(Inativos(p), QString());
        EXPECT_EQ(ChavesNaoImpostas(p), "");
        for (const QString& i : Refeitos(p, "SOBRA_A"))
            EXPECT_EQ(testsupport::NosDoIndice(p, i), kGuardadas + kGrandes) << i.toStdString();
        EXPECT_EQ(testsupport::ValorDoArquivo(
                      p, S("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME STARTING WITH 'RESERVA_GUARDA_'")),
                  S("0"));
        QFile::remove(p.databaseName);
    }
}

// A user granted nothing of the hold's own tables takes the hold all the
// same, hold after hold: on a database whose first hold made them, and on one
// whose tables an older program made without granting them, once the owner
// has held it again.
TEST_F(Reserva, EveryUserWhoMayImportTakesTheHold) {
    for (const bool antigas : {false, true}) {
        SCOPED_TRACE(antigas ? "tables made without the grant" : "tables made by the first hold");
        testsupport::TempFolder local;
        fb::ConnectParams p = params;
        p.databaseName = local.file(S("ORDENS.FDB"));
        {
            fb::Database db(p);
            db.Create();
            db.Close();
        }
        {
            auto dono = std::make_unique<ReservaImportacao>(p, S("OS"));
            ASSERT_TRUE(dono->Reserva(S("arquivo DONO.OS"))) << dono->Motivo.toStdString();
        }
        if (antigas) {
            Executa(p, {S("REVOKE ALL ON LOTES_ATIVOS FROM PUBLIC"), S("REVOKE ALL ON LOTES_EM_CURSO FROM PUBLIC"),
                        S("REVOKE ALL ON LIMPEZAS_DEVIDAS FROM PUBLIC")});
            ReservaImportacao dono(p, S("OS"));
            ASSERT_TRUE(dono.Reserva(S("arquivo DONO.OS"))) << dono.Motivo.toStdString();
        }
        fb::ConnectParams auditor = p;
        auditor.user = S("AUDITOR");
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            ReservaImportacao r(auditor, S("OS"));
            r.SegundosEspera = 1;
            EXPECT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
            EXPECT_EQ(r.Interrompida, QString());
        }
        EXPECT_EQ(testsupport::ValorDoArquivo(p, S("SELECT COUNT(*) FROM LOTES_EM_CURSO")), S("0"));
    }
}

// A unique index a stop (or a kill) in its rebuild left active in the
// catalogue with no pages enforces nothing; the next cleanup finds it, even
// beside another program connected, and builds it again: the number is
// refused at once after it, and the index holds every row.
TEST_F(Reserva, AnIndexLeftActiveWithNoPagesIsFoundAndBuiltAgain) {
    constexpr int linhas = 1500000;
    testsupport::TempFolder local;
    fb::ConnectParams p = params;
    p.databaseName = local.file(S("ORDENS.FDB"));
    LojaGrandeComMarcaMorta(p, linhas);
    {
        // The rebuild stopped in its commit, once it has begun.
        fb::Database db(p);
        db.Open();
        fb::Transaction t(db);
        t.StartTransaction();
        db.ExecuteImmediate(S("ALTER INDEX UX_SOBRA_A_NUMERO ACTIVE"), &t);
        auto commit = std::async(std::launch::async, [&] {
            try {
                t.Commit();
            } catch (const fb::Error&) {
            }
        });
        QThread::msleep(400);
        while (commit.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) db.CancelRunning();
        for (int vez = 0; vez < 3 && t.InTransaction(); ++vez) {
            try {
                t.Rollback();
            } catch (const fb::Error&) {
            }
        }
        db.Close();
    }
    ASSERT_EQ(Inativos(p), QString());
    ASSERT_FALSE(RecusaRepetida(p)) << "the rebuild was not stopped while the index had no pages";
    Executa(p, {S("DELETE FROM SOBRA_A WHERE ID = 900001")});

    Vizinho vizinho(p, true);
    ASSERT_TRUE(vizinho.pronto);
    {
        ReservaImportacao r(p, S("OS"));
        r.SegundosEspera = 1;
        ASSERT_TRUE(r.Reserva(S("arquivo ORDENS.OS"))) << r.Motivo.toStdString();
        EXPECT_TRUE(r.LimpaInterrompida({S("SOBRA_A"), S("SOBRA_B")}));
    }
    EXPECT_TRUE(RecusaRepetida(p));
    vizinho.Termina();
    EXPECT_EQ(testsupport::NosDoIndice(p, S("UX_SOBRA_A_NUMERO")), kGuardadas + linhas);
    EXPECT_EQ(ChavesNaoImpostas(p), "");
}
