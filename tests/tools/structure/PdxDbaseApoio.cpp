/*
 * Makes table files, reads them back from disk and prepares the tool's window for the tests of the
 * desktop-table tool. CriaTabela writes through desktop::Table and closes it, so the file is free
 * for the window to open. LinhasTabela and Arquivos look at the stored files instead of the
 * window's own table, which lets a test tell what was written from what is merely shown.
 */
#include "PdxDbaseApoio.h"

#include "tools/structure/pdxdbase/TFrPdxDbase.h"
#include "tools/structure/shell/TFrInicial.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace pranchelotest {

void CriaTabela(const QString& caminho, const std::vector<desktop::DefCampo>& campos,
                const std::vector<desktop::DefIndice>& indices, const std::vector<std::vector<fb::Value>>& linhas) {
    desktop::Table t;
    t.setTableName(caminho);
    t.FieldDefinitions() = campos;
    t.IndexDefinitions() = indices;
    t.CreateTable();
    t.Open();
    // Rows are posted while writing is held back, so WriteHeld has to come before Close to put
    // them in the file.
    t.setHoldWrites(true);
    for (const auto& l : linhas) {
        t.Append();
        // A row must not have more values than there are fields, since campos is indexed by the
        // value's position. Null values are assigned too.
        for (size_t i = 0; i < l.size(); ++i) t.FieldByName(campos[i].Name).setValue(l[i]);
        t.Post();
    }
    t.WriteHeld();
    t.Close();
}

QStringList LinhasTabela(const QString& caminho) {
    // Read from the file itself: the tool may hold the table alone.
    const desktop::Conteudo c = caminho.endsWith(".dbf", Qt::CaseInsensitive) ? desktop::LeDBase(caminho)
                                                                              : desktop::LeParadox(caminho);
    QStringList out;
    for (const auto& linha : c.linhas) {
        QStringList t;
        for (const fb::Value& v : linha) t << v.toString();
        out << t.join(QLatin1Char('|'));
    }
    return out;
}

// Keys are bare file names and subfolders are left out, so two snapshots of one folder compare
// with a plain ==.
QMap<QString, QByteArray> Arquivos(const QString& pasta) {
    QMap<QString, QByteArray> m;
    for (const QString& n : QDir(pasta).entryList(QDir::Files)) m[n] = Le(QDir(pasta).filePath(n));
    return m;
}

QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

FerramentaPdx::FerramentaPdx() {
    // Qt ends the application when the last window with this attribute closes; without the change,
    // closing windows in one test could stop the event loop.
    pranchelo::FrInicial->setAttribute(Qt::WA_QuitOnClose, false);
    j = pranchelo::Janela(pranchelo::FrPdxDbase);
}

void FerramentaPdx::Escolhe(QListWidget* l, const QString& texto) {
    const auto achados = l->findItems(texto, Qt::MatchExactly);
    // A failed ASSERT returns from this function, so first() is not called on an empty list.
    ASSERT_FALSE(achados.isEmpty()) << texto.toStdString();
    l->setCurrentItem(achados.first());
}

}  // namespace pranchelotest
