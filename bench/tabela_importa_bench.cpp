// A generated Paradox table of 20,000 records and ten fields (texts,
// integers, a NUMERIC, a date, a memo) copied into a new database: (a) by
// the workbench's import, as "&Importar" runs it once the file is chosen
// (the origin opened, the CREATE TABLE confirmed, the records copied on the
// copy's own connection and thread); (b) the limit, in the same run: the
// same records read through the desktop-table layer and inserted through
// one prepared, parameter-bound INSERT in one transaction into the same
// table. The two in interleaved pairs; the import should keep at least half
// the limit's pace (its time within twice the limit's).
#include "desktop/Definitions.h"
#include "desktop/Table.h"
#include "fb/BoundCommand.h"
#include "tools/structure/workbench/ImportaTabela.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Pares.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kRegistros = 20000;

struct Origem {
    Origem() {
        arquivo = pasta.filePath(QStringLiteral("CLIENTES.DB"));
        campos = {{"Codigo", desktop::kInteger, 0}, {"Nome", desktop::kString, 40},
                  {"Endereco", desktop::kString, 60}, {"Cidade", desktop::kString, 30},
                  {"Uf", desktop::kString, 2},        {"Quantidade", desktop::kInteger, 0},
                  {"Parcelas", desktop::kSmallint, 0}, {"Valor", desktop::kBCD, 2},
                  {"Nascimento", desktop::kDate, 0},  {"Obs", desktop::kMemo, 10}};
        std::vector<std::vector<fb::Value>> linhas;
        linhas.reserve(kRegistros);
        for (int i = 1; i <= kRegistros; ++i)
            linhas.push_back({fb::Value(int64_t(i)), fb::Value(QStringLiteral("CLIENTE %1 D'ÁVILA").arg(i)),
                              fb::Value(QStringLiteral("RUA %1, NÚMERO %2").arg(i % 700).arg(i % 90)),
                              fb::Value(QStringLiteral("CIDADE %1").arg(i % 300)), fb::Value(QStringLiteral("AC")),
                              fb::Value(int64_t(i * 3)), fb::Value(int64_t(i % 12)),
                              fb::Value(fb::Decimal{int64_t(i) * 137, -2}),
                              fb::Value(QDate(1950, 1, 1).addDays(i % 20000)),
                              fb::Value(QStringLiteral("observação %1, com vírgula e 'aspas'").arg(i))});
        desktop::GravaParadox(arquivo, campos, 1, linhas);
    }
    // A new empty database for each run.
    QString NovoBanco() {
        const QString nome = pasta.filePath(QStringLiteral("DESTINO%1.GDB").arg(++bancos));
        fb::ConnectParams p;
        p.databaseName = nome;
        fb::Database db(p);
        db.Create();
        db.Close();
        return nome;
    }
    QTemporaryDir pasta;
    QString arquivo;
    std::vector<desktop::DefCampo> campos;
    int bancos = 0;
};

Origem& origem() {
    static Origem o;
    return o;
}

struct Janela {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    pranchelo::TFrInterbase w;
};

Janela& J() {
    return bench::Unico<Janela>();
}

// The limit's copy into the new database db, its table made beforehand.
void CopiaPeloLimite(fb::Database& db) {
    Origem& o = origem();
    desktop::Table t;
    t.setTableName(o.arquivo);
    t.Open();
    fb::Transaction& tr = db.DefaultTransaction();
    tr.StartTransaction();
    QStringList colunas, marcas;
    for (const desktop::DefCampo& c : o.campos) {
        colunas << pranchelo::NomeCampoImportado(c.Name);
        marcas << QStringLiteral("?");
    }
    fb::BoundCommand insere(db, tr, QStringLiteral("INSERT INTO CLIENTES ( ") + colunas.join(u',') +
                                        QStringLiteral(" ) VALUES ( ") + marcas.join(u',') + QStringLiteral(" )"));
    std::vector<fb::Value> valores(o.campos.size());
    int64_t registros = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        for (int i = 0; i < int(o.campos.size()); ++i) valores[size_t(i)] = desktop::Field(&t, i).value();
        insere.Execute(valores);
        ++registros;
    }
    tr.Commit();
    t.Close();
    if (registros != kRegistros) throw std::runtime_error("the limit copied " + std::to_string(registros) + " records");
}

const bool kPares = [] {
    auto banco = std::make_shared<std::unique_ptr<fb::Database>>();
    return bench::RegistraPares({
        .meta = "Importacao/Limite",
        .produto = {"Importacao",
                    [] {
                        Janela& j = J();
                        j.w.Edit1->clear();
                        j.w.Edit2->setText(origem().NovoBanco());
                        j.w.AbreBancoDeDados(j.w.Edit2->text());
                        j.dialogos.clear();
                        j.dialogos.answerYes().answerYes();
                    },
                    [] { J().w.ImportaTabelaParadox(origem().arquivo); },
                    [] {
                        Janela& j = J();
                        j.w.FechaBancoDeDados();
                        if (!j.dialogos.messages().contains(QStringLiteral("Ok. Tabela Importada")))
                            throw std::runtime_error(j.dialogos.messages().join(u'\n').left(2000).toStdString());
                    }},
        .piso = {"Limite",
                 [banco] {
                     Origem& o = origem();
                     fb::ConnectParams p;
                     p.databaseName = o.NovoBanco();
                     *banco = std::make_unique<fb::Database>(p);
                     (*banco)->Open();
                     (*banco)->ExecuteImmediate(
                         pranchelo::TextoCriaTabelaDaOrigem(QStringLiteral("CLIENTES"), o.campos, {}, -1).join(u' '));
                     (*banco)->DefaultTransaction().Commit();
                 },
                 [banco] { CopiaPeloLimite(**banco); },
                 [banco] {
                     (*banco)->Close();
                     banco->reset();
                 }},
        .objetivo = 2,
        .pares = 5,
        .relogio = bench::Relogio::Parede,
    });
}();

}  // namespace
