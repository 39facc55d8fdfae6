// Pranchelo's migration of a Paradox table into Firebird with its records:
// a generated table of 20,000 records and ten fields, into a new database,
// beside a yardstick measured in the same run.
//
// The migration: the table opened through the desktop-table layer, its
// Firebird table, index, generator, procedure and trigger created in one
// transaction, then its records through one INSERT prepared once, in one
// transaction.
//
// The yardstick: the table's structure made by the same statements in one
// transaction (the table, its index, generator, procedure and trigger are
// the job's own work, so they are in its clock too; their text is made
// before it), then the same records read through the desktop-table layer and
// bound onto one INSERT prepared once, in one transaction.
//
// The two run in interleaved pairs, each into a new database. Goal: the
// migration's time within twice the yardstick's (half its speed), on the
// median of the pairs.

#include "desktop/Table.h"
#include "fb/BoundCommand.h"
#include "fb/Database.h"
#include "tools/structure/pdxdbase/MigracaoInterbase.h"
#include "tools/structure/pdxdbase/TextosInterbase.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Pares.h"
#include "fb/Query.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kRegistros = 20000;

QString Gera(const QString& pasta) {
    using desktop::DefCampo;
    const std::vector<DefCampo> campos = {
        DefCampo{QStringLiteral("Codigo"), desktop::kAutoInc},   DefCampo{QStringLiteral("Nome"), desktop::kString, 40},
        DefCampo{QStringLiteral("Cidade"), desktop::kString, 30}, DefCampo{QStringLiteral("Valor"), desktop::kCurrency},
        DefCampo{QStringLiteral("Qtd"), desktop::kInteger},       DefCampo{QStringLiteral("Peso"), desktop::kFloat},
        DefCampo{QStringLiteral("Data"), desktop::kDate},         DefCampo{QStringLiteral("Hora"), desktop::kTime},
        DefCampo{QStringLiteral("Ativo"), desktop::kBoolean},     DefCampo{QStringLiteral("Obs"), desktop::kString, 60},
    };
    std::vector<std::vector<fb::Value>> linhas;
    linhas.reserve(kRegistros);
    for (int i = 1; i <= kRegistros; ++i)
        linhas.push_back({fb::Value(int64_t(i)), fb::Value(QStringLiteral("CLIENTE NUMERO %1").arg(i)),
                          fb::Value(QStringLiteral("SALVADOR")), fb::Value(i * 1.25), fb::Value(int64_t(i % 1000)),
                          fb::Value(i / 7.0), fb::Value(QDate(2020, 1, 1).addDays(i % 3000)),
                          fb::Value(QTime(0, 0).addSecs(i % 86400)), fb::Value(i % 2 == 0),
                          fb::Value(QStringLiteral("observação %1").arg(i))});
    const QString caminho = pasta + QStringLiteral("/CLIENTES.DB");
    desktop::GravaParadox(caminho, campos, 1, linhas, kRegistros);
    return caminho;
}

fb::Database* NovoBanco(const QString& arquivo) {
    auto* db = new fb::Database;
    pranchelo::CriaBancoInterbase(*db, arquivo, QStringLiteral("x"));
    pranchelo::ConectaBancoInterbase(*db, arquivo, QStringLiteral("x"));
    return db;
}

int Registros(fb::Database& db) {
    fb::Query q(db);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM \"CLIENTES\""));
    q.Open();
    return q.Fields(0).AsInteger();
}

// What both sides share: the generated table, and the database each side
// writes into, new before each run.
struct Migracao {
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope{dialogs};
    QTemporaryDir pasta;
    QString tabela = Gera(pasta.path());
    int vez = 0;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<pranchelo::MigracaoInterbase> migracao;
    QStringList estrutura;

    void NovoBancoDeDados(const QString& lado) {
        if (db) db->Close();
        db.reset(NovoBanco(pasta.path() + QLatin1Char('/') + lado + QString::number(vez++) + QStringLiteral(".fdb")));
    }
    void Fecha() {
        db->Close();
        db.reset();
        QDir d(pasta.path());
        for (const QString& f : d.entryList({QStringLiteral("*.fdb")})) d.remove(f);
    }
};

Migracao& M() {
    return bench::Unico<Migracao>();
}

// The yardstick: the table's structure made by the same statements, given
// before the clock starts (their text is the product's own), then the
// records read and inserted, nothing else.
void Limite(fb::Database& db, const QString& tabela, const QStringList& estrutura) {
    {
        fb::Transaction ddl(db);
        ddl.StartTransaction();
        for (const QString& c : estrutura) db.ExecuteImmediate(c, &ddl);
        ddl.Commit();
    }
    desktop::Table origem;
    origem.setTableName(tabela);
    origem.Open();
    const auto& campos = origem.FieldDefinitions();
    QStringList colunas, marcas;
    for (const auto& c : campos) {
        colunas << pranchelo::Aspas(c.Name.toUpper());
        marcas << QStringLiteral("?");
    }
    fb::Transaction tr(db);
    tr.StartTransaction();
    fb::BoundCommand insere(db, tr,
                            QStringLiteral("INSERT INTO \"CLIENTES\" (") + colunas.join(',') + QStringLiteral(") VALUES (") +
                                marcas.join(',') + QLatin1Char(')'));
    std::vector<fb::Value> v(campos.size());
    for (origem.First(); !origem.Eof(); origem.Next()) {
        for (size_t i = 0; i < campos.size(); ++i) {
            fb::Value x = desktop::Field(&origem, int(i)).value();
            if (campos[i].DataType == desktop::kBoolean && !x.isNull())
                x = fb::Value(x.toBool() ? QStringLiteral("T") : QStringLiteral("F"));
            else if (campos[i].DataType == desktop::kCurrency && !x.isNull())
                x = fb::Value(fb::Decimal{int64_t(std::llround(x.toDouble() * 10000.0)), -4});
            v[i] = x;
        }
        insere.Execute(v);
    }
    tr.Commit();
}

// Each side into a new database of its own (made outside the clock).
const bool kPares = bench::RegistraPares({
    .meta = "BM_MigracaoParadoxComRegistros",
    .produto = {"Migracao",
                [] { M().NovoBancoDeDados(QStringLiteral("migra")); },
                [] {
                    Migracao& m = M();
                    m.migracao = std::make_unique<pranchelo::MigracaoInterbase>(*m.db, QStringList{m.tabela}, true);
                    m.migracao->Executa();
                },
                [] {
                    Migracao& m = M();
                    const auto& r = m.migracao->Resumo();
                    if (r.tabelas.empty() || r.tabelas[0].registros != kRegistros || Registros(*m.db) != kRegistros)
                        throw std::runtime_error("the migration did not copy every record");
                    m.migracao.reset();
                    m.Fecha();
                }},
    .piso = {"Limite",
             [] {
                 Migracao& m = M();
                 m.NovoBancoDeDados(QStringLiteral("limite"));
                 desktop::Table t;
                 t.setTableName(m.tabela);
                 t.Open();
                 m.estrutura = pranchelo::ComandosMigracaoTabela(t);
             },
             [] { Limite(*M().db, M().tabela, M().estrutura); },
             [] {
                 if (Registros(*M().db) != kRegistros) throw std::runtime_error("the yardstick did not copy every record");
                 M().Fecha();
             }},
    .objetivo = 2,
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
