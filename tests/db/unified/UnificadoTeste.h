#pragma once

// The fixture of the unified module's tests: a program folder of the test's
// own whose DADOS2 holds a new copy of the model unified database, the
// module opened on it, and recorders in place of the message window, the
// dialogs and the ending of the program.

#include "../query/ConsultasTeste.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "db/unified/Tdmdbunif.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>

#include <memory>
#include <vector>

struct RelatoUnif {
    QString mensagem;
    QStringList linhas;
};

class Unificado : public ::testing::Test {
public:
    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        dadosAnterior = DadosNaPastaAplicacao;
        DadosNaPastaAplicacao = true;
        anterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString&) { relatos.push_back({m, l}); });
        dm.EncerraAplicacao = [this] { ++encerramentos; };
        if (!ComModelo()) return;
        ASSERT_TRUE(QDir().mkpath(Dados2()));
        ASSERT_TRUE(CopiaUnificadoModelo(Dados2(), QStringLiteral("QORV_UNIFIC.GDB")));
        ASSERT_TRUE(dm.AbreBancoDeDados());
    }
    void TearDown() override {
        TFrMensBrevanton2::DefineRelator(anterior);
        DadosNaPastaAplicacao = dadosAnterior;
        escopo.reset();
    }
    // False for a test that opens the database itself.
    virtual bool ComModelo() const { return true; }

    QString Dados2() const { return QDir(programa.path()).filePath(QStringLiteral("DADOS2")); }
    QString Arquivo() const { return QDir(Dados2()).filePath(QStringLiteral("QORV_UNIFIC.GDB")); }

    void Sql(const QString& s) { dm.EnviaComando(s); }
    void Sql(const char* s) { Sql(QString::fromUtf8(s)); }
    QString Valor(const QString& sql) {
        fb::Query q(dm.db, &dm.tr);
        q.setSql(sql);
        q.Open();
        return q.Eof() ? QStringLiteral("<sem linha>") : q.Fields(0).AsString();
    }
    // Each row as its columns' texts joined by '|', NULL written as NULL.
    QStringList Coluna(const QString& sql) {
        fb::Query q(dm.db, &dm.tr);
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i)
                l << (q.Fields(i).IsNull() ? QStringLiteral("NULL") : q.Fields(i).AsString());
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
    // Reads the rows, then gives the pair back.
    QStringList Le(ui::DataSource* ds, const QStringList& campos) {
        const QStringList r = consultateste::Linhas(ds, campos);
        dm.FechaQueryGenerico(ds);
        return r;
    }

    testsupport::ProgramFolder programa;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    Tdmdbunif dm;
    std::vector<RelatoUnif> relatos;
    TFrMensBrevanton2::Relator anterior;
    int encerramentos = 0;
    bool dadosAnterior = true;
};
