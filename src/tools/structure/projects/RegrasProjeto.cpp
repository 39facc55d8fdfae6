/*
 * Guards and edits the linked register tables through their current rows, so what a method does
 * depends on where the tables stand when it is called. Deletions first ask small yes-or-no checks,
 * which walk a dependent table and put its position back, and the first check that fails gives the
 * message shown. Moves exchange the contents of two neighbouring rows while the keys stay, and
 * then renumber the rows that refer to those keys. Copying fills held records that a later paste
 * writes as new rows under whatever table or database is current by then.
 */
#include "tools/structure/projects/RegrasProjeto.h"

#include "ui/Dialogs.h"

#include <functional>

namespace pranchelo {

namespace {

// The key of the current row; callers that may meet an empty table test IsEmpty first.
int chave(desktop::Table& t) { return t.FieldByName(QStringLiteral("Codigo")).AsInteger(); }

// Stores a pending edit, and does nothing when the table is not being edited, so it can be called
// before any walk or read of the rows.
void posta(desktop::Table& t) {
    if (t.Editing()) t.Post();
}

// Goes through the visible rows, the position kept, answering whether one
// of them passes.
bool algumaLinha(desktop::Table& t, const std::function<bool(desktop::Table&)>& teste) {
    // An empty table has no row to bookmark, so the answer comes before the position is taken.
    if (t.IsEmpty()) return false;
    posta(t);
    const auto marca = t.GetBookmark();
    bool achou = false;
    for (bool ok = t.FindFirst(); ok && !achou; ok = t.FindNext()) achou = teste(t);
    t.GotoBookmark(marca);
    return achou;
}

}  // namespace

// The current field may stand on either side of an association, so both code columns are compared.
// The code is read before the walk and captured by value.
bool RegrasProjeto::CampoTemAssociacao() {
    if (c_.tbcpos.IsEmpty()) return false;
    const int campo = chave(c_.tbcpos);
    return algumaLinha(c_.tbassoc, [campo](desktop::Table& a) {
        return a.FieldByName(QStringLiteral("CodigoCampo1")).AsInteger() == campo ||
               a.FieldByName(QStringLiteral("CodigoCampo2")).AsInteger() == campo;
    });
}

// Both sides are upper-cased, so the case in which the index text was typed does not matter. The
// test is for containment: a field COD also counts as present in an index whose Campos is
// "CODIGO", and its deletion is then refused.
bool RegrasProjeto::CampoEmIndice() {
    if (c_.tbcpos.IsEmpty()) return false;
    const QString nome = c_.tbcpos.FieldByName(QStringLiteral("NomeCampo")).AsString().toUpper();
    return algumaLinha(c_.tbindsec, [&nome](desktop::Table& x) {
        return x.FieldByName(QStringLiteral("Campos")).AsString().toUpper().contains(nome);
    });
}

bool RegrasProjeto::TabelaTemAssociacoes() {
    bool achou = false;
    // The walk makes each field of the table current in turn, and CampoTemAssociacao reads that
    // current field; this is why the row passed to the test goes unnamed. The inner walk is over
    // tbassoc, so the two positions do not disturb each other.
    algumaLinha(c_.tbcpos, [&](desktop::Table&) { return achou = CampoTemAssociacao(); });
    return achou;
}

bool RegrasProjeto::TabelaTemCampos() { return c_.tbcpos.RecordCount() > 0; }
bool RegrasProjeto::TabelaTemIndices() { return c_.tbindsec.RecordCount() > 0; }

// Looks for the table's name exactly as registered, letter case included, anywhere in the SQL text
// of a query.
bool RegrasProjeto::TabelaTemConsultas() {
    if (c_.tbtabs.IsEmpty()) return false;
    const QString nome = c_.tbtabs.FieldByName(QStringLiteral("NomeTabela")).AsString();
    return algumaLinha(c_.tbcons, [&nome](desktop::Table& q) {
        return q.FieldByName(QStringLiteral("SQL")).AsString().contains(nome, Qt::CaseSensitive);
    });
}

QString RegrasProjeto::MotivoRecusa(Linha linha) {
    struct Checagem {
        Linha linha;
        std::function<bool()> falha;
        const char* mensagem;
    };
    // The order is the order in which messages are given: a project with both databases and
    // queries is told of the databases first. Checks for other kinds of row are passed over
    // without being run, because the kind is compared before falha is called.
    const Checagem checagens[] = {
        {Linha::Projeto, [this] { return c_.tbbdados.RecordCount() > 0; }, "Antes, exclua os bancos de dados deste projeto"},
        {Linha::Projeto, [this] { return c_.tbassoc.RecordCount() > 0; }, "Antes, exclua as associações deste projeto"},
        {Linha::Projeto, [this] { return c_.tbcons.RecordCount() > 0; }, "Antes, exclua as consultas deste projeto"},
        {Linha::Projeto, [this] { return c_.tbrel.RecordCount() > 0; }, "Antes, exclua os relatórios deste projeto"},
        {Linha::Projeto, [this] { return c_.tbprinc.RecordCount() > 0; }, "Antes, exclua os princípios deste projeto"},
        {Linha::Projeto, [this] { return c_.tbcarac.RecordCount() > 0; }, "Antes, exclua as características deste projeto"},
        {Linha::BancoDeDados, [this] { return c_.tbtabs.RecordCount() > 0; }, "Antes, exclua as tabelas deste banco de dados"},
        {Linha::Tabela, [this] { return c_.tbcpos.RecordCount() > 0; }, "Antes, exclua os campos desta tabela"},
        {Linha::Campo, [this] { return CampoTemAssociacao(); }, "Antes, Exclua as ASSOCIAÇÕES com este campo"},
        {Linha::Campo, [this] { return CampoEmIndice(); }, "Antes, Exclua os ÍNDICES SECUNDÁRIOS com este campo"},
    };
    for (const Checagem& c : checagens)
        if (c.linha == linha && c.falha()) return QString::fromUtf8(c.mensagem);
    return {};
}

bool RegrasProjeto::Exclui(Linha linha) {
    // Indexed by the value of Linha, so the tables must stand in the same order as the
    // enumerators: Projeto is 0 and Campo is 3.
    desktop::Table* tabelas[] = {&c_.tbproj, &c_.tbbdados, &c_.tbtabs, &c_.tbcpos};
    desktop::Table& t = *tabelas[int(linha)];
    if (t.IsEmpty()) return false;
    const QString motivo = MotivoRecusa(linha);
    if (!motivo.isEmpty()) {
        ui::ShowMessage(motivo);
        return false;
    }
    t.Delete();
    return true;
}

// Makes wider checks than Exclui does for a table, which looks at the fields alone. Associations
// are asked about before fields because they are found through the fields: a table without fields
// can show none.
void RegrasProjeto::ExcluiTabelaSelecionada() {
    if (c_.tbtabs.IsEmpty()) return;
    const std::pair<std::function<bool()>, const char*> checagens[] = {
        {[this] { return TabelaTemAssociacoes(); }, "antes, apague as associações envolvendo esta tabela"},
        {[this] { return TabelaTemCampos(); }, "antes, apague campos desta tabela"},
        {[this] { return TabelaTemIndices(); }, "antes, apague os indices secundários desta tabela"},
        {[this] { return TabelaTemConsultas(); }, "antes, apague as consultas envolvendo esta tabela"},
    };
    for (const auto& [falha, mensagem] : checagens)
        if (falha()) {
            ui::ShowMessage(QString::fromUtf8(mensagem));
            return;
        }
    Exclui(Linha::Tabela);
}

void RegrasProjeto::trocaValores(desktop::Table& t, const QStringList& colunas, int a, int b) {
    if (a == b) return;
    posta(t);
    // Seen whole while it changes: rows that leave a detail must not vanish.
    desktop::Table* mestre = t.MasterSource();
    t.setMasterSource(nullptr);
    for (const QString& coluna : colunas) {
        // The rows are gathered first and changed afterwards. Writing during the walk could move a
        // row within an index on this column and have it met twice, and a value just turned from a
        // into b would be taken for an original b.
        std::vector<std::pair<desktop::Table::Bookmark, int>> mudar;
        for (bool ok = t.FindFirst(); ok; ok = t.FindNext()) {
            if (t.FieldByName(coluna).IsNull()) continue;
            const int v = t.FieldByName(coluna).AsInteger();
            if (v == a || v == b) mudar.emplace_back(t.GetBookmark(), v == a ? b : a);
        }
        for (const auto& [marca, novo] : mudar) {
            t.GotoBookmark(marca);
            t.Edit();
            t.FieldByName(coluna).setAsInteger(novo);
            t.Post();
        }
    }
    t.setMasterSource(mestre);
}

// Exchanges contents, not keys. With table 3 current and table 4 below it, moving down puts the
// contents of 3 in row 4 and those of 4 in row 3; fields and index rows that said 3 then say 4,
// and the reverse.
void RegrasProjeto::MoveTabela(bool paraCima) {
    desktop::Table& t = c_.tbtabs;
    posta(t);
    posta(c_.tbcpos);
    if (t.IsEmpty() || (paraCima ? t.RecNo() <= 1 : t.RecNo() >= t.RecordCount())) return;
    TInftabelas a;
    a.ObtemDaTabela(t);
    paraCima ? t.Prior() : t.Next();
    TInftabelas b;
    b.ObtemDaTabela(t);
    t.Edit();
    a.PassaParaTabela(t);
    t.Post();
    // This relies on PassaParaTabela leaving Codigo as it was, so that a.Codigo still finds the
    // row the move started from.
    t.Locate(QStringLiteral("Codigo"), a.Codigo);
    t.Edit();
    b.PassaParaTabela(t);
    t.Post();
    // Fields and index rows go with their table's contents.
    trocaValores(c_.tbcpos, {QStringLiteral("CodigoTabela")}, a.Codigo, b.Codigo);
    trocaValores(c_.tbindsec, {QStringLiteral("CodigoTabela")}, a.Codigo, b.Codigo);
    // The moved contents now sit under the neighbour's key, so that is the row to make current.
    t.Locate(QStringLiteral("Codigo"), b.Codigo);
}

// Works as MoveTabela does, but what refers to a field is the association, through two columns;
// trocaValores handles them one after the other, so an association between the two moved fields
// has both its ends exchanged.
void RegrasProjeto::MoveCampo(bool paraCima) {
    desktop::Table& f = c_.tbcpos;
    posta(f);
    if (f.IsEmpty() || (paraCima ? f.RecNo() <= 1 : f.RecNo() >= f.RecordCount())) return;
    TInfcampo a;
    a.ObtemDaTabela(f);
    paraCima ? f.Prior() : f.Next();
    TInfcampo b;
    b.ObtemDaTabela(f);
    f.Edit();
    a.PassaParaTabela(f);
    f.Post();
    f.Locate(QStringLiteral("Codigo"), a.Codigo);
    f.Edit();
    b.PassaParaTabela(f);
    f.Post();
    // The two keys now hold each other's field: every association follows.
    trocaValores(c_.tbassoc, {QStringLiteral("CodigoCampo1"), QStringLiteral("CodigoCampo2")}, a.Codigo, b.Codigo);
    f.Locate(QStringLiteral("Codigo"), b.Codigo);
}

// Copies only when the last context set was the fields list, which CliqueGradeCampos marks with
// 10. A refused copy also resets OperacaoCopiada, so a later paste is refused instead of repeating
// an older field.
void RegrasProjeto::CopiaCampo() {
    if (ContextoGrade == 10 && !c_.tbcpos.IsEmpty()) {
        InfCampoCopiado.Clear();
        InfCampoCopiado.ObtemDaTabela(c_.tbcpos);
        OperacaoCopiada = 10;
        return;
    }
    OperacaoCopiada = 0;
    ui::ShowMessage(QStringLiteral("operação não prevista"));
}

void RegrasProjeto::ColaCampo() {
    if (OperacaoCopiada != 10) {
        ui::ShowMessage(QStringLiteral("nenhuma operação anterior de copiar ou recortar"));
        return;
    }
    const int tabela = c_.tbtabs.IsEmpty() ? 0 : chave(c_.tbtabs);
    c_.tbcpos.Append();
    InfCampoCopiado.PassaParaTabela(c_.tbcpos);
    // Set after the held record is written, so the table current at the time of pasting has the
    // last word over the one the field was copied from.
    c_.tbcpos.FieldByName(QStringLiteral("CodigoTabela")).setAsInteger(tabela);
    c_.tbcpos.Post();
}

void RegrasProjeto::CopiaTabela() {
    InfTabelaCopiada.Clear();
    if (c_.tbtabs.IsEmpty()) return;
    posta(c_.tbtabs);
    InfTabelaCopiada.ObtemDaTabela(c_.tbtabs);
    InfTabelaCopiada.ObtemCamposDaTabela(c_.tbcpos);
}

void RegrasProjeto::ColaTabela() {
    InfTabelaCopiada.CodigoBancoDeDados = c_.tbbdados.IsEmpty() ? 0 : chave(c_.tbbdados);
    c_.tbtabs.Append();
    InfTabelaCopiada.PassaParaTabela(c_.tbtabs);
    c_.tbtabs.Post();
    // The new table's key is read once its row is posted, and the held fields are given that key
    // before they are written; otherwise they would not belong to the pasted table.
    const int nova = chave(c_.tbtabs);
    InfTabelaCopiada.Campos.AtribuiCodigoTabela(nova);
    InfTabelaCopiada.Campos.PassaParaTabela(c_.tbcpos);
    posta(c_.tbcpos);
}

// Every column but the key goes through text and back in capitals, for the fields in view; then
// the current table's own name follows.
void RegrasProjeto::ConverteCamposMaiusculas() {
    desktop::Table& f = c_.tbcpos;
    posta(f);
    for (bool ok = f.FindFirst(); ok; ok = f.FindNext()) {
        f.Edit();
        for (const QString& coluna : f.FieldNames())
            if (coluna.compare(QStringLiteral("Codigo"), Qt::CaseInsensitive) != 0)
                f.FieldByName(coluna).setAsString(f.FieldByName(coluna).AsString().toUpper());
        f.Post();
    }
    if (c_.tbtabs.IsEmpty()) return;
    c_.tbtabs.Edit();
    c_.tbtabs.FieldByName(QStringLiteral("NomeTabela")).setAsString(c_.tbtabs.FieldByName(QStringLiteral("NomeTabela")).AsString().toUpper());
    c_.tbtabs.Post();
}

void RegrasProjeto::ConverteNomesMaiusculas() {
    desktop::Table& t = c_.tbtabs;
    posta(t);
    for (bool ok = t.FindFirst(); ok; ok = t.FindNext()) {
        t.Edit();
        t.FieldByName(QStringLiteral("NomeTabela")).setAsString(t.FieldByName(QStringLiteral("NomeTabela")).AsString().toUpper());
        // Posted before the fields are walked, so the table row is no longer in edit while its
        // detail rows are changed.
        t.Post();
        for (bool f = c_.tbcpos.FindFirst(); f; f = c_.tbcpos.FindNext()) {
            c_.tbcpos.Edit();
            c_.tbcpos.FieldByName(QStringLiteral("NomeCampo"))
                .setAsString(c_.tbcpos.FieldByName(QStringLiteral("NomeCampo")).AsString().toUpper());
            c_.tbcpos.Post();
        }
    }
}

void RegrasProjeto::AjustaExtensaoTabelas() {
    if (c_.tbbdados.IsEmpty() || c_.tbbdados.FieldByName(QStringLiteral("Tipo")).IsNull()) return;
    const int tipo = c_.tbbdados.FieldByName(QStringLiteral("Tipo")).AsInteger();
    if (tipo < 0 || tipo > 5) return;
    const QString extensao = tipo == 0 ? QStringLiteral(".DB") : tipo == 1 ? QStringLiteral(".DBF") : QString();
    desktop::Table& t = c_.tbtabs;
    posta(t);
    for (bool ok = t.FindFirst(); ok; ok = t.FindNext()) {
        QString nome = t.FieldByName(QStringLiteral("NomeTabela")).AsString();
        const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
        // With Tipo 1, "vendas.antigas.db" loses only ".db" and becomes "vendas.antigas.DBF"; with
        // Tipo 3 it ends as "vendas.antigas".
        if (ponto >= 0) nome.truncate(ponto);
        t.Edit();
        t.FieldByName(QStringLiteral("NomeTabela")).setAsString(nome + extensao);
        t.Post();
    }
}

}  // namespace pranchelo
