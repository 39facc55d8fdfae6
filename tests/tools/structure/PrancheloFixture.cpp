/*
 * Reads and writes test files, creates and opens database files, records what the program reports
 * through TFrMensBrevanton2, and brings a nested control's pages to the front. File failures are
 * not raised: Le returns an empty array and Grava writes nothing.
 */
#include "PrancheloFixture.h"

#include "ui/PageControl.h"

#include "common/TFrMensBrevanton2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pranchelotest {

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void Grava(const QString& caminho, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

std::unique_ptr<fb::Database> Conecta(const QString& caminho) {
    fb::ConnectParams p;
    p.databaseName = caminho;
    auto db = std::make_unique<fb::Database>(p);
    db->Open();
    return db;
}

void CriaBanco(const QString& caminho) {
    fb::ConnectParams p;
    p.databaseName = caminho;
    fb::Database db(p);
    db.Create();
    db.Close();
}

Ambiente::Ambiente() {
    TFrMensBrevanton2::DefineRelator([this](const QString& m, const QStringList& l, const QString&) {
        relatos.push_back({m, l});
    });
}

// The recorder captures this, so an empty one replaces it before relatos is destroyed.
Ambiente::~Ambiente() { TFrMensBrevanton2::DefineRelator({}); }

QString Ambiente::CaminhoFerramenta() const {
    return QDir::toNativeSeparators(programa.path() + QStringLiteral("/DADOS_PRANCHELO/DB_PRANCHELO.GDB"));
}

void MostraPaginasAte(QWidget* controle) {
    for (QWidget* w = controle; w; w = w->parentWidget()) {
        QWidget* pilha = w->parentWidget();
        // A page's parent is the tab widget's inner stack, so its page control is the grandparent;
        // indexOf leaves out other widgets found at that depth.
        if (auto* pc = qobject_cast<ui::PageControl*>(pilha ? pilha->parentWidget() : nullptr); pc && pc->indexOf(w) >= 0)
            pc->setActivePage(w);
    }
}

}  // namespace pranchelotest
