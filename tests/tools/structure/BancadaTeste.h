#pragma once

// The workbench opened as the program opens it (the choice dialog
// confirmed, then Execute) on a database of the test's own, embedded or on
// the private server; what the test does runs while the window is up.

#include "PrancheloFixture.h"

#include "fb/Query.h"
#include "ini/IniFile.h"
#include "tools/structure/metadata/Tdmarquivos.h"
#include "tools/structure/metadata/Tdmdb.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "tools/structure/workbench/TFrSelInterbase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace pranchelotest {

inline QStringList ItensLista(const QListWidget* l) {
    QStringList v;
    for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
    return v;
}

inline void Executa(fb::Database& db, std::initializer_list<const char*> comandos) {
    for (const char* sql : comandos) {
        db.ExecuteImmediate(QString::fromUtf8(sql));
        db.DefaultTransaction().Commit();
    }
}

struct Bancada : Ambiente {
    // servidor: the private server's address, or empty for the embedded
    // engine.
    explicit Bancada(const QString& servidor = {}) : servidor(servidor) {
        banco = pasta.file("BANCO.GDB");
        CriaBanco(banco);
        pranchelo::dmdb = &conexao;
        pranchelo::dmarquivos = &consultas;
        sel = std::make_unique<pranchelo::TFrSelInterbase>();
        w = std::make_unique<pranchelo::TFrInterbase>();
        pranchelo::FrSelInterbase = sel.get();
        pranchelo::FrInterbase = w.get();
        if (!servidor.isEmpty()) {
            ini::IniFile(pranchelo::CaminhoArquivosCfg())
                .WriteString("PARAMETROS", "SENHA_DB", testsupport::serverPassword());
            sel->EdSenha->setText(testsupport::serverPassword());
        }
    }
    ~Bancada() {
        w.reset();
        sel.reset();
        pranchelo::FrInterbase = nullptr;
        pranchelo::FrSelInterbase = nullptr;
        consultas.Desliga();
        pranchelo::dmarquivos = nullptr;
        pranchelo::dmdb = nullptr;
    }
    // A connection of the test's own to the database.
    std::unique_ptr<fb::Database> Outra() const {
        if (servidor.isEmpty()) return Conecta(banco);
        fb::ConnectParams p;
        p.databaseName = servidor + QLatin1Char(':') + banco;
        p.password = testsupport::serverPassword();
        auto db = std::make_unique<fb::Database>(p);
        db->Open();
        return db;
    }
    void Abre(const std::function<void()>& dentro) {
        sel->MostraModal = [&] {
            sel->Edit3->setText(banco);
            sel->ComboBox2->setEditText(servidor);
            sel->BbAbreClick();
            return sel->result();
        };
        ASSERT_TRUE(sel->Execute());
        w->MostraModal = [&] {
            dentro();
            return int(QDialog::Accepted);
        };
        w->Execute(QString());
    }

    QString servidor;
    testsupport::TempFolder pasta;
    QString banco;
    pranchelo::Tdmdb conexao;
    pranchelo::Tdmarquivos consultas{&conexao};
    std::unique_ptr<pranchelo::TFrSelInterbase> sel;
    std::unique_ptr<pranchelo::TFrInterbase> w;
};

// The rows of a statement of the test's own, each row's columns as texts
// ("<null>" for NULL) joined by "|".
inline QStringList Linhas(fb::Database& db, const QString& sql) {
    fb::Query q(db);
    q.setSql(sql);
    q.Open();
    QStringList v;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList colunas;
        for (int i = 0; i < q.FieldCount(); ++i)
            colunas << (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString().trimmed());
        v << colunas.join(QLatin1Char('|'));
    }
    q.Close();
    return v;
}

}  // namespace pranchelotest
