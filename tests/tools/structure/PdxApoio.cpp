/*
 * Makes desktop table files for the tests and turns texts and queries into lists of strings that a
 * test can compare. Clientes hands a fixed layout and two records to CriaTabela, which creates the
 * file, fills it and closes it, so the caller gets a path with no table left open behind it.
 * Comandos and Valores share no state with them: one cuts a text into statements, the other
 * flattens a result set.
 */
#include "PdxApoio.h"

#include "desktop/Table.h"
#include "fb/Query.h"

#include <QDate>
#include <QDir>

namespace pdxtest {

void CriaTabela(const QString& caminho, const std::vector<desktop::DefCampo>& campos,
                const std::vector<desktop::DefIndice>& indices, const std::vector<Linha>& linhas) {
    desktop::Table t;
    t.setTableName(caminho);
    t.FieldDefinitions() = campos;
    t.IndexDefinitions() = indices;
    t.CreateTable();
    if (linhas.empty()) return;
    t.Open();
    for (const Linha& l : linhas) {
        t.Append();
        // A row shorter than the field list leaves its last fields unset, and values beyond the
        // last field are ignored.
        for (size_t i = 0; i < l.size() && i < campos.size(); ++i)
            if (!l[i].isNull()) t.FieldByName(campos[i].Name).setValue(l[i]);
        t.Post();
    }
    t.Close();
}

QString Clientes(const QString& pasta) {
    using desktop::DefCampo;
    const QString caminho = QDir(pasta).filePath(QStringLiteral("CLIENTES.DB"));
    CriaTabela(caminho,
               {DefCampo{"Codigo", desktop::kAutoInc}, DefCampo{"Item", desktop::kSmallint},
                DefCampo{"Nome", desktop::kString, 40}, DefCampo{"Valor", desktop::kCurrency},
                DefCampo{"Nasc", desktop::kDate}, DefCampo{"Ativo", desktop::kBoolean}},
               {desktop::DefIndice{QString(), "Codigo;Item", desktop::ixPrimary | desktop::ixUnique},
                desktop::DefIndice{"xNome", "Nome", 0}},
               {Linha{fb::Value(), fb::Value(int64_t(1)), fb::Value(QStringLiteral("CAIXA D'AGUA")), fb::Value(12.5),
                      fb::Value(QDate(2005, 3, 15)), fb::Value(true)},
                Linha{fb::Value(), fb::Value(int64_t(2)), fb::Value(QStringLiteral("Pedra")), fb::Value(), fb::Value(),
                      fb::Value(false)}});
    return caminho;
}

QStringList Comandos(const QStringList& linhas) {
    QStringList out, atual;
    // Does nothing when no line is pending, so several empty lines in a row give no empty
    // statements.
    const auto fecha = [&] {
        if (!atual.isEmpty()) out << atual.join('\n');
        atual.clear();
    };
    for (const QString& l : linhas) {
        if (l.startsWith("/*")) continue;
        if (l.trimmed().isEmpty()) {
            fecha();
            continue;
        }
        atual << l;
        // The first line of the pending statement decides: after CREATE PROCEDURE a body line such
        // as "  suspend;" does not end it, and the text runs on to the next empty line.
        if (l.endsWith(';') && !atual.first().startsWith("CREATE PROCEDURE")) fecha();
    }
    // The last statement may have neither an empty line nor a ";" after it.
    fecha();
    return out;
}

QStringList Valores(fb::Database& db, const QString& sql) {
    fb::Query q(db);
    q.SQL() << sql;
    q.Open();
    QStringList out;
    for (; !q.Eof(); q.Next()) {
        QStringList linha;
        for (int i = 0; i < q.FieldCount(); ++i) linha << (q.Fields(i).IsNull() ? "<null>" : q.Fields(i).AsString().trimmed());
        out << linha.join('|');
    }
    return out;
}

}  // namespace pdxtest
