#pragma once

// The fixture of the audit query module's tests: both databases of a test,
// new copies of the models built by the schema builders, with both query
// modules bound to them, a program folder of the test's own and recorders in
// place of the message window and the dialogs.

#include "ConsultasTeste.h"
#include "ModelosBanco.h"
#include "records/Geralbrevanton.h"
#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <ostream>
#include <vector>


const QString kEsgotado = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");

struct Relato {
    QString mensagem;
    QStringList linhas;
};

class Auditoria : public ::testing::Test {
protected:
    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        ASSERT_TRUE(CopiaAuditoriaModelo(pasta.path(), QStringLiteral("AUD.GDB")));
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        Abre(aud, QStringLiteral("AUD.GDB"));
        Abre(apl, QStringLiteral("APL.GDB"));
        dm.AtribuiDb(&aud, &aud.DefaultTransaction());
        dmApl.AtribuiDb(&apl, &apl.DefaultTransaction());
        dm.AtribuiModuloApl(&dmApl);
        anterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString&) { relatos.push_back({m, l}); });
        estabAnterior = servico.Estab.CODIGO;
    }
    void TearDown() override {
        servico.Estab.CODIGO = estabAnterior;
        TFrMensBrevanton2::DefineRelator(anterior);
        dm.AtribuiDb(nullptr, nullptr);
        dmApl.AtribuiDb(nullptr, nullptr);
        for (fb::Database* db : {&aud, &apl}) {
            if (!db->Connected()) continue;
            if (db->DefaultTransaction().InTransaction()) db->DefaultTransaction().Commit();
            db->Close();
        }
        escopo.reset();
    }
    void Abre(fb::Database& db, const QString& arquivo) {
        fb::ConnectParams p;
        p.databaseName = pasta.file(arquivo);
        p.password = QStringLiteral("masterkey");
        db.setParams(p);
        db.Open();
        db.DefaultTransaction().StartTransaction();
    }
    void Sql(fb::Database& db, const QString& s) {
        db.ExecuteImmediate(s);
        db.DefaultTransaction().CommitRetaining();
    }
    void Sql(const QString& s) { Sql(aud, s); }
    // The audit file replaced by one that also holds the NF-e XML store,
    // with the query module bound to it again.
    void PassaAuditoriaComXml() {
        dm.AtribuiDb(nullptr, nullptr);
        aud.DefaultTransaction().Commit();
        aud.Close();
        ASSERT_TRUE(QFile::remove(pasta.file(QStringLiteral("AUD.GDB"))));
        ASSERT_TRUE(CopiaAuditoriaXmlModelo(pasta.path(), QStringLiteral("AUD.GDB")));
        Abre(aud, QStringLiteral("AUD.GDB"));
        dm.AtribuiDb(&aud, &aud.DefaultTransaction());
    }
    // Five UFs in the register (a new audit database gets its UFs when the
    // audit module prepares it, not from the schema builder).
    void Ufs() {
        const char* ufs[][2] = {{"SP", "SAO PAULO"}, {"AC", "ACRE"}, {"TO", "TOCANTINS"}, {"PE", "PERNAMBUCO"},
                                {"RJ", "RIO DE JANEIRO"}};
        for (const auto& u : ufs)
            Sql(QStringLiteral("INSERT INTO AA_009CAD_UF (SIGLA, NOME) VALUES ('%1', '%2')")
                    .arg(QLatin1String(u[0]), QLatin1String(u[1])));
    }

    static QStringList Coluna(ui::DataSource* ds, const QString& campo) {
        QStringList r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(campo).AsString();
        return r;
    }
    // Each row as its columns' texts joined by '|'.
    static QStringList Linhas(ui::DataSource* ds, const QStringList& campos) { return consultateste::Linhas(ds, campos); }
    static QStringList Sql(ui::DataSource* ds) { return std::as_const(*ds->DataSet()).SQL(); }
    // Reads the rows, then gives the pair back.
    QStringList Le(ui::DataSource* ds, const QStringList& campos) {
        const QStringList r = Linhas(ds, campos);
        dm.FechaQueryGenerico(ds);
        return r;
    }
    template <class F>
    QString Erro(F f) {
        return consultateste::Erro(f);
    }
    // Takes every free pair of a pool.
    static std::vector<fb::Query*> Ocupa(consulta::QueryPool& pool) {
        return consultateste::Ocupa(pool);
    }

    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    fb::Database aud, apl;
    Tdmarquivos dm;
    Tdmarquivosapl dmApl;
    std::vector<Relato> relatos;
    TFrMensBrevanton2::Relator anterior;
    QString estabAnterior;
};

// The anticipation revenue-code lists at their start values ("2175" and
// "1145,2183,1187") while it lives; the program's lists come back after.
class ReceitasAntecPadrao {
public:
    ReceitasAntecPadrao() : parcial_(Geralbrevanton::ReceitasAntecParcial), total_(Geralbrevanton::ReceitasAntecTotal) {
        Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175");
        Geralbrevanton::ReceitasAntecTotal = QStringLiteral("1145,2183,1187");
    }
    ~ReceitasAntecPadrao() {
        Geralbrevanton::ReceitasAntecParcial = parcial_;
        Geralbrevanton::ReceitasAntecTotal = total_;
    }
    ReceitasAntecPadrao(const ReceitasAntecPadrao&) = delete;
    ReceitasAntecPadrao& operator=(const ReceitasAntecPadrao&) = delete;

private:
    QString parcial_, total_;
};
