#pragma once

// What the tests of the desktop-table tool share: every window of the
// program on a folder of the test's own, and table files made through the
// desktop-table layer.

#include "PrancheloFixture.h"

#include "desktop/Table.h"
#include "fb/Value.h"
#include "tools/structure/shell/JanelasPranchelo.h"

#include <QListWidget>
#include <QMap>
#include <QStringList>

#include <vector>

namespace pranchelo {
class TFrPdxDbase;
}

namespace pranchelotest {

// A table file with these fields and indexes and rows (values in field
// order; an empty fb::Value is NULL).
void CriaTabela(const QString& caminho, const std::vector<desktop::DefCampo>& campos,
                const std::vector<desktop::DefIndice>& indices, const std::vector<std::vector<fb::Value>>& linhas);
// The rows of a table file as stored (a keyed table in key order), each
// field's text joined by '|'.
QStringList LinhasTabela(const QString& caminho);
// Every file of a folder with its bytes.
QMap<QString, QByteArray> Arquivos(const QString& pasta);
QStringList Itens(const QListWidget* l);

struct FerramentaPdx : Ambiente {
    FerramentaPdx();
    QString Arquivo(const QString& nome) const { return pasta.file(nome); }
    // Makes the item of that text the current one of the list.
    static void Escolhe(QListWidget* l, const QString& texto);

    pranchelo::JanelasPranchelo janelas;
    testsupport::TempFolder pasta;
    pranchelo::TFrPdxDbase* j = nullptr;
};

}  // namespace pranchelotest
