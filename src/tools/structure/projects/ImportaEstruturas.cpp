/*
 * Copies table structures from outside sources into the register, under the current database row.
 * Each source method supplies a reader that fills one EstruturaImportada; Acrescenta calls it for
 * one table at a time, passes the result to grava and takes the rows out again when something
 * fails. The three sets tbtabs, tbcpos and tbindsec are shared by the steps, and the rows are tied
 * together by the Codigo that the table row has after its Post. The database row must be current
 * before a source is opened, which temBanco checks.
 */
#include "tools/structure/projects/ImportaEstruturas.h"

#include "common/Rotinasgerais.h"
#include "desktop/Table.h"
#include "fb/Catalog.h"
#include "tools/structure/access/TFrDlgMsaccess.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/shell/TFrDlgTipoDb.h"
#include "tools/structure/workbench/TFrSelInterbase.h"
#include "ui/Dialogs.h"

#include <QFileInfo>

#include <algorithm>

namespace pranchelo {

namespace {

const QString kCodigo = QStringLiteral("Codigo");

// Deletes the table row of that key with its field and index rows.
void removeTabela(ConjuntosProjeto& c, int codigo) {
    // Half-filled rows are cancelled first, because moving the cursor or deleting must not meet an
    // open edit left by the failure.
    for (desktop::Table* t : {&c.tbtabs, &c.tbcpos, &c.tbindsec})
        if (t->Editing()) t->Cancel();
    // Code 0 means that no table row was posted; cancelling the open edits was then the whole
    // undo. Otherwise Locate makes the row current, and the loops below rely on the field and
    // index sets showing that table's rows.
    if (codigo == 0 || !c.tbtabs.Locate(kCodigo, codigo)) return;
    while (!c.tbcpos.IsEmpty()) c.tbcpos.Delete();
    while (!c.tbindsec.IsEmpty()) c.tbindsec.Delete();
    // The table row goes last, since its field and index rows are reached through it.
    c.tbtabs.Delete();
}

}  // namespace

bool ImportaEstruturas::temBanco() const {
    // A database row still being edited is posted first, so that the new tables hang on a saved
    // row.
    if (c_.tbbdados.Active() && c_.tbbdados.Editing()) c_.tbbdados.Post();
    if (c_.tbbdados.Active() && c_.tbbdados.RecNo() > 0) return true;
    ui::ShowMessage(QStringLiteral("Antes, escolha o banco de dados que recebe as tabelas"));
    return false;
}

void ImportaEstruturas::grava(const EstruturaImportada& e) {
    desktop::Table& t = c_.tbtabs;
    t.Append();
    t.FieldByName(QStringLiteral("NomeTabela")).setAsString(e.nome);
    t.Post();
    // The code is read after the Post and goes into CodigoTabela of the field and index rows, so
    // the table row has to be written before them.
    const int tabela = t.FieldByName(kCodigo).AsInteger();
    // Both -1 and a position past the end mean no key: a source without indexes leaves chave at 0,
    // and 0 < 0 is false.
    const bool temChave = e.chave >= 0 && size_t(e.chave) < e.indices.size();
    // "Pedido;Item" gives two names, and the fields of exactly those names, case included, are
    // marked ChavePrimaria below.
    const QStringList chave = temChave ? e.indices[size_t(e.chave)].Fields.split(QLatin1Char(';')) : QStringList();
    for (const desktop::DefCampo& d : e.campos) {
        desktop::Table& f = c_.tbcpos;
        f.Append();
        f.FieldByName(QStringLiteral("CodigoTabela")).setAsInteger(tabela);
        f.FieldByName(QStringLiteral("LegendaCampo")).setAsString(d.Name);
        f.FieldByName(QStringLiteral("NomeCampo")).setAsString(d.Name);
        f.FieldByName(QStringLiteral("Tipo")).setAsInteger(d.DataType);
        f.FieldByName(QStringLiteral("Tamanho")).setAsInteger(d.Size);
        f.FieldByName(QStringLiteral("Requerido")).setAsBoolean(d.Required);
        if (chave.contains(d.Name, Qt::CaseSensitive)) f.FieldByName(QStringLiteral("ChavePrimaria")).setAsBoolean(true);
        f.Post();
    }
    for (size_t i = 0; i < e.indices.size(); ++i) {
        // The key's index gets no row of its own, as the ChavePrimaria marks on the fields already
        // hold it.
        if (temChave && i == size_t(e.chave)) continue;
        const desktop::DefIndice& d = e.indices[i];
        desktop::Table& x = c_.tbindsec;
        x.Append();
        x.FieldByName(QStringLiteral("CodigoTabela")).setAsInteger(tabela);
        x.FieldByName(QStringLiteral("NomeIndice")).setAsString(d.Name);
        x.FieldByName(QStringLiteral("Campos")).setAsString(d.Fields);
        // The option bits are stored as text; CriaTabelasParadox looks for option names in this
        // column.
        x.FieldByName(QStringLiteral("Opcoes")).setAsString(Rotinasgerais::TextoOpcoesIndice(unsigned(d.Options)));
        x.FieldByName(QStringLiteral("Expressao")).setAsString(d.Expression);
        x.Post();
    }
}

bool ImportaEstruturas::Acrescenta(int quantas, const std::function<void(int, EstruturaImportada&)>& le) {
    for (desktop::Table* t : {&c_.tbtabs, &c_.tbcpos, &c_.tbindsec})
        if (t->Editing()) t->Post();
    QStringList notas;
    for (int i = 0; i < quantas; ++i) {
        EstruturaImportada e;
        int tabela = 0;
        try {
            // The reader runs before a row is written. When it throws, tabela is still 0 and
            // removeTabela finds no table to delete.
            le(i, e);
            // The count tells whether the failed table got its row: with 4 before and 5 after, the
            // last row is the one to remove; with 4 and 4 there is none.
            const int antes = c_.tbtabs.RecordCount();
            try {
                grava(e);
            } catch (...) {
                // The table row, when it was posted, is the last one.
                if (c_.tbtabs.RecordCount() > antes) {
                    c_.tbtabs.Last();
                    tabela = c_.tbtabs.FieldByName(kCodigo).AsInteger();
                }
                throw;
            }
        } catch (const std::exception& erro) {
            // A second failure during the undo is swallowed, so that the message still tells the
            // first error.
            try {
                removeTabela(c_, tabela);
            } catch (const std::exception&) {
            }
            // Without a name the position is shown, counted from 1: i = 2 gives "tabela 3".
            ui::ShowMessage(QStringLiteral("tabela ") + (e.nome.isEmpty() ? QString::number(i + 1) : e.nome) +
                            QString::fromUtf8(" não acrescentada: ") + QString::fromUtf8(erro.what()));
            return false;
        }
        // Notes on indexes are collected and shown together after the last table; a failed table
        // returns before that.
        if (!e.notaIndices.isEmpty()) notas << QStringLiteral("tabela ") + e.nome + QStringLiteral(": ") + e.notaIndices;
    }
    if (!notas.isEmpty()) ui::ShowMessage(notas.join(QLatin1Char('\n')));
    return true;
}

void ImportaEstruturas::AcrescentaTabelasParadoxDbase() {
    if (!temBanco()) return;
    if (PastaArquivos.isEmpty()) PastaArquivos = Rotinasgerais::DiretorioAplicacao();
    const QStringList arquivos = ui::dialogs().OpenFiles(
        QString(), PastaArquivos, QStringLiteral("Bancos de Dados DBase e Paradox (*.dbf *.db);;Todos os Arquivos (*.*)"));
    if (arquivos.isEmpty()) return;
    PastaArquivos = QFileInfo(arquivos.front()).absolutePath();
    Acrescenta(int(arquivos.size()), [&arquivos](int i, EstruturaImportada& e) {
        // The extension stays in the name, so "clientes.db" is registered as that.
        e.nome = QFileInfo(arquivos[i]).fileName();
        desktop::Table t;
        t.setTableName(arquivos[i]);
        t.ReadDefinitions();
        e.campos = t.FieldDefinitions();
        e.indices = t.IndexDefinitions();
        e.chave = t.KeyIndexNo();
        e.notaIndices = t.IndexNote();
    });
}

void ImportaEstruturas::AcrescentaTabelasInterbase(TFrDlgInterbase& dialogo) {
    if (!temBanco()) return;
    if (!dialogo.Execute(QString(), QString())) return;
    Acrescenta(int(dialogo.Tabelas().size()), [&dialogo](int i, EstruturaImportada& e) {
        // The listed name is set before the table is opened, so that a failure there can be
        // reported by name; the name given by the table itself then replaces it.
        e.nome = dialogo.Tabelas().value(i);
        fb::Table& t = dialogo.Tabela(i);
        e.nome = t.TableName();
        for (const fb::ColumnInfo& c : fb::catalog::Columns(dialogo.db, e.nome)) {
            const TipoCliente k = TipoClienteDaColuna(c);
            e.campos.push_back({c.name, k.tipo, k.tamanho, !c.nullable, 0});
        }
        // The primary key's index first, as the first index counts as the key.
        std::vector<fb::IndexInfo> indices = fb::catalog::Indices(dialogo.db, e.nome);
        // chave keeps its default 0 here, so order decides the key: IDX_A, PK_X, IDX_B becomes
        // PK_X, IDX_A, IDX_B, the others keeping their order.
        std::stable_partition(indices.begin(), indices.end(), [](const fb::IndexInfo& x) { return x.primary; });
        for (const fb::IndexInfo& x : indices) {
            int o = 0;
            if (x.primary) o |= desktop::ixPrimary;
            if (x.unique || x.primary) o |= desktop::ixUnique;
            if (x.descending) o |= desktop::ixDescending;
            e.indices.push_back({x.name, x.fields.join(QLatin1Char(';')), o, {}, {}});
        }
    });
}

void ImportaEstruturas::AcrescentaTabelasMsaccess(TFrDlgMsaccess& dialogo) {
    if (!temBanco()) return;
    if (!dialogo.Execute(QString())) return;
    if (Acrescenta(int(dialogo.Tabelas().size()), [&dialogo](int i, EstruturaImportada& e) {
            e.nome = dialogo.Tabelas().value(i);
            msaccess::Tabela* t = dialogo.Tabela(i);
            e.nome = dialogo.NomeTabela(i);
            // chave is left at 0 for this source as well, so the first index in the list is taken
            // as the key.
            e.campos = t->FieldDefinitions();
            e.indices = t->IndexDefinitions();
        }))
        ui::ShowMessage(QString::fromUtf8("Operação concluia"));
}

void ImportaEstruturas::AcrescentaTabela(TFrDlgTipoDb& tipos, TFrDlgInterbase* interbase, TFrDlgMsaccess* access) {
    const int tipo = tipos.Execute();
    if (tipo < 0) return;
    // Kinds 0 and 1 share the file import. A kind 2 or 3 whose dialog was passed as null falls
    // through to the last message.
    if (tipo == 0 || tipo == 1)
        AcrescentaTabelasParadoxDbase();
    else if (tipo == 2 && interbase)
        AcrescentaTabelasInterbase(*interbase);
    else if (tipo == 3 && access)
        AcrescentaTabelasMsaccess(*access);
    else
        ui::ShowMessage(QString::fromUtf8("Tipo ainda não implementado"));
}

}  // namespace pranchelo
