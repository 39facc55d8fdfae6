#pragma once

// Other programs on one database: this test executable started again,
// running only one disabled test (the other program's body), on a database
// file reached through the tests' Firebird server as two installations
// reach it. The body reads its inputs from the environment, may stop at a
// point until told to go on (through files in a folder of signals), and
// writes what it saw as "KEY value" lines.

#include "TestSupport.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDevice>
#include <QProcess>
#include <QThread>

#include <cmath>
#include <memory>
#include <vector>

namespace testsupport {

// The environment of a started program.
inline QString OutroBanco() { return qEnvironmentVariable("BREVANTON_OUTRO_BANCO"); }
inline QString OutroSenha() { return qEnvironmentVariable("BREVANTON_OUTRO_SENHA"); }
inline QString OutroArquivo() { return qEnvironmentVariable("BREVANTON_OUTRO_ARQUIVO"); }
inline QString OutroNome() { return qEnvironmentVariable("BREVANTON_OUTRO_NOME"); }
inline int OutroPausa() { return qEnvironmentVariableIntValue("BREVANTON_OUTRO_PAUSA"); }

// The first column of the first row a statement gives on a database, read
// on a connection of its own after the programs ended (empty when no row
// comes).
inline QString ValorDoArquivo(const fb::ConnectParams& p, const QString& sql) {
    fb::Database db(p);
    db.Open();
    fb::Query q(db);
    q.setSql(sql);
    q.Open();
    const QString v = q.Eof() ? QString() : q.Fields(0).AsString();
    q.Close();
    db.DefaultTransaction().Commit();
    db.Close();
    return v;
}

// The same on a database file of the tests' own password.
inline QString ValorDoArquivo(const QString& banco, const QString& sql) {
    fb::ConnectParams p;
    p.databaseName = banco;
    p.password = QStringLiteral("masterkey");
    return ValorDoArquivo(p, sql);
}

// The distinct keys an index holds, from its statistics taken now (which
// walk the index's nodes, whether or not their rows still exist): what a
// program killed in the middle of its writing may leave behind. -1 when
// there is no such index.
inline long long NosDoIndice(const fb::ConnectParams& p, const QString& indice) {
    fb::Database db(p);
    db.Open();
    db.ExecuteImmediate(QStringLiteral("SET STATISTICS INDEX \"") + indice + QStringLiteral("\""));
    db.DefaultTransaction().Commit();
    fb::Query q(db);
    q.setSql(QStringLiteral("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = :N"));
    q.ParamByName(QStringLiteral("N")).value = fb::Value(indice);
    q.Open();
    const double seletividade = q.Eof() ? -1 : q.Fields(0).AsFloat();
    q.Close();
    db.DefaultTransaction().Commit();
    db.Close();
    if (seletividade < 0) return -1;
    return seletividade > 0 ? std::llround(1.0 / seletividade) : 0;
}

// Every index of a table, the engine's names of its keys' and references'
// among them.
inline QStringList IndicesDaTabela(const fb::ConnectParams& p, const QString& tabela) {
    QStringList r;
    fb::Database db(p);
    db.Open();
    fb::Query q(db);
    q.setSql(QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$RELATION_NAME = :T ORDER BY 1"));
    q.ParamByName(QStringLiteral("T")).value = fb::Value(tabela);
    q.Open();
    for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString().trimmed();
    q.Close();
    db.DefaultTransaction().Commit();
    db.Close();
    return r;
}

// A program with its windows open on the tables of a database: a query
// kept prepared over each table (as a grid keeps its own), or over the
// tables named only.
class ConsultasAbertas {
public:
    explicit ConsultasAbertas(fb::Database& db, QStringList tabelas = {}) {
        if (tabelas.isEmpty()) {
            fb::Query q(db);
            q.setSql(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                                    "AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
            q.Open();
            for (; !q.Eof(); q.Next()) tabelas << q.Fields(0).AsString();
            q.Close();
        }
        for (const QString& t : tabelas) {
            consultas_.push_back(std::make_unique<fb::Query>(db));
            consultas_.back()->setSql(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" WHERE 1 = 0"));
            consultas_.back()->Prepare();
        }
    }

private:
    std::vector<std::unique_ptr<fb::Query>> consultas_;
};

// In the started program: tells that it stopped and waits to be let go.
inline void OutroPara() {
    const QDir sinais(qEnvironmentVariable("BREVANTON_OUTRO_SINAIS"));
    QFile parado(sinais.filePath(QStringLiteral("parado")));
    if (parado.open(QIODevice::WriteOnly)) parado.close();
    while (!QFile::exists(sinais.filePath(QStringLiteral("continua")))) QThread::msleep(20);
}

// In the started program: its report, one "KEY value" line each.
inline void OutroRelata(const QStringList& linhas) {
    QFile f(qEnvironmentVariable("BREVANTON_OUTRO_SAIDA"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(linhas.join(QLatin1Char('\n')).toUtf8());
}

class OutrosProgramas {
public:
    // teste: the disabled test that is the other program's body
    // ("Suite.DISABLED_Name").
    explicit OutrosProgramas(QString teste) : teste_(std::move(teste)) {
        servidor_ = serverAddress();
        QFile::setPermissions(pasta_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther);
    }
    ~OutrosProgramas() {
        for (auto& p : programas_)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
    }
    bool TemServidor() const { return !servidor_.isEmpty(); }
    // A folder the server's account may read and write.
    QString Pasta() const { return pasta_.path(); }
    QString Arquivo(const QString& nome) const { return pasta_.file(nome); }
    // The database file, copied into the folder, as the server reaches it.
    QString NoServidor(const QString& arquivo) const {
        QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                           QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
        return servidor_ + QLatin1Char(':') + arquivo;
    }

    // Starts a program named nome on the database and file; with pausa it
    // stops where its body calls OutroPara for that point.
    QProcess& Inicia(const QString& nome, const QString& banco, const QString& arquivo, int pausa = 0) {
        const QString sinais = pasta_.file(nome);
        QDir().mkpath(sinais);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BREVANTON_OUTRO_BANCO"), banco);
        env.insert(QStringLiteral("BREVANTON_OUTRO_SENHA"), serverPassword());
        env.insert(QStringLiteral("BREVANTON_OUTRO_ARQUIVO"), arquivo);
        env.insert(QStringLiteral("BREVANTON_OUTRO_NOME"), nome);
        env.insert(QStringLiteral("BREVANTON_OUTRO_PAUSA"), QString::number(pausa));
        env.insert(QStringLiteral("BREVANTON_OUTRO_SINAIS"), sinais);
        env.insert(QStringLiteral("BREVANTON_OUTRO_SAIDA"), sinais + QStringLiteral("/saida.txt"));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        // In a folder that exists whatever this program's current one has
        // become (a test before may have left it in a folder since removed).
        p->setWorkingDirectory(pasta_.path());
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + teste_});
        programas_.push_back(std::move(p));
        return *programas_.back();
    }
    // Waits for the program named to stop at its point.
    bool Parado(const QString& nome, int segundos = 60) const {
        QElapsedTimer relogio;
        relogio.start();
        while (!QFile::exists(pasta_.file(nome + QStringLiteral("/parado")))) {
            if (relogio.elapsed() > segundos * 1000) return false;
            QThread::msleep(20);
        }
        return true;
    }
    void Continua(const QString& nome) const {
        QFile f(pasta_.file(nome + QStringLiteral("/continua")));
        if (f.open(QIODevice::WriteOnly)) f.close();
    }
    QStringList Saida(const QString& nome) const {
        QFile f(pasta_.file(nome + QStringLiteral("/saida.txt")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    }
    // The value of "KEY value" in the report of the program named.
    QString Valor(const QString& nome, const QString& chave) const {
        for (const QString& l : Saida(nome))
            if (l.startsWith(chave + QLatin1Char(' '))) return l.mid(chave.size() + 1);
        return {};
    }

private:
    QString teste_;
    QString servidor_;
    TempFolder pasta_;
    std::vector<std::unique_ptr<QProcess>> programas_;
};

}  // namespace testsupport

#define PRECISA_DO_SERVIDOR(d)                                                                 \
    if (!(d).TemServidor()) {                                                                  \
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "CI needs the private Firebird server"; \
        GTEST_SKIP() << "no Firebird server configured (BREVANTON_TEST_FB_SERVER)";           \
    }
