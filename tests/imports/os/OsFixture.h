#pragma once

// Service-order imports on real databases: copies of the model application
// and audit databases in a temporary folder, rows read back on connections
// of the test's own, and the hand-made files of tests/fixtures/os.

#include "ModelosBanco.h"
#include "OutrosProgramas.h"
#include "TestSupport.h"
#include "db/schema/Adaptacao.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "imports/os/ImportacaoOs.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace osteste {

inline fb::ConnectParams Parametros(const QString& arquivo) {
    fb::ConnectParams p;
    p.databaseName = arquivo;
    p.password = QStringLiteral("masterkey");
    return p;
}

// Each row of the query as its columns' texts joined by '|'.
inline QStringList Linhas(const QString& arquivo, const QString& sql) {
    fb::Database db(Parametros(arquivo));
    db.Open();
    QStringList r;
    {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        while (!q.Eof()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i) c << q.Fields(i).AsString();
            r << c.join(QLatin1Char('|'));
            q.Next();
        }
        q.Close();
    }
    if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
    db.Close();
    return r;
}

inline QString Valor(const QString& arquivo, const QString& sql) {
    const QStringList l = Linhas(arquivo, sql);
    return l.isEmpty() ? QStringLiteral("<sem linha>") : l.first();
}

inline void Executa(const QString& arquivo, const QString& sql) {
    fb::Database db(Parametros(arquivo));
    db.Open();
    db.ExecuteImmediate(sql);
    db.DefaultTransaction().Commit();
    db.Close();
}

// The lines of a fixture file (its own line ends taken off), in bytes.
inline QList<QByteArray> LinhasFixture(const QString& nome) {
    QFile f(testsupport::fixturePath(QStringLiteral("os/") + nome));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> r = f.readAll().split('\n');
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    for (QByteArray& l : r)
        if (l.endsWith('\r')) l.chop(1);
    return r;
}

inline bool GravaArquivo(const QString& caminho, const QList<QByteArray>& linhas) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    for (const QByteArray& l : linhas) f.write(l + "\r\n");
    return true;
}

// Every OS table a writer fills, and the batch table.
inline const QStringList& TabelasOs() {
    static const QStringList t = [] {
        QStringList l{QStringLiteral("OS_CADIMPORTA")};
        for (const GravadorOs& g : GravadoresOs())
            if (!l.contains(QString::fromLatin1(g.tabela))) l << QString::fromLatin1(g.tabela);
        return l;
    }();
    return t;
}

// The tables that hold rows, as "TABLE=count".
inline QStringList TabelasComLinhas(const QString& arquivo) {
    QStringList r;
    for (const QString& t : TabelasOs()) {
        const QString n = Valor(arquivo, QStringLiteral("SELECT COUNT(*) FROM ") + t);
        if (n != QStringLiteral("0")) r << t + QLatin1Char('=') + n;
    }
    return r;
}

// The unique key the program adds to the orders table when it opens the
// database.
inline void CriaChavesDoPrograma(const QString& banco) {
    fb::Database db(Parametros(banco));
    db.Open();
    {
        fb::Query cmd(db, &db.DefaultTransaction());
        fb::Query qr(db, &db.DefaultTransaction());
        adaptacao::Alvo a{db, db.DefaultTransaction(), cmd, qr};
        const QStringList recusas = adaptacao::CriaChavesDasImportacoes(a);
        ASSERT_TRUE(recusas.isEmpty()) << recusas.join('\n').toStdString();
    }
    if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
    db.Close();
}

// Runs an import in the test's thread.
inline ResumoImportacaoOs Importa(const QString& banco, const QString& arquivo, ImportacaoOsTipo tipo,
                                  const QStringList& jaImportadas = {},
                                  const std::function<void(ImportacaoOs&)>& prepara = {}) {
    ImportacaoOs imp(Parametros(banco), arquivo, tipo, jaImportadas);
    if (prepara) prepara(imp);
    imp.Executa();
    return imp.Resumo;
}

// The body of another program (this test program started again): the main
// import of the file named in its environment, as the window runs it after
// its question found no order imported, stopping at the line given; it
// reports whether it stored the file, its failure and whether it found
// nothing to import.
inline void ImportaComoOutroPrograma() {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = testsupport::OutroSenha();
    if (p.databaseName.isEmpty()) return;
    ImportacaoOs run(p, testsupport::OutroArquivo(), ImportacaoOsTipo::Principal, {});
    const int pausa = testsupport::OutroPausa();
    run.AoLerLinha = [pausa](int linha) {
        if (linha == pausa) testsupport::OutroPara();
    };
    run.Executa();
    const ResumoImportacaoOs& r = run.Resumo;
    const auto S = [](const char* t) { return QString::fromUtf8(t); };
    testsupport::OutroRelata({S("GRAVADA ") + (r.Gravada() ? S("sim") : S("não")), S("FALHA ") + r.falha,
                              S("NADA ") + (r.nadaAImportar ? S("sim") : S("não"))});
}

}  // namespace osteste
