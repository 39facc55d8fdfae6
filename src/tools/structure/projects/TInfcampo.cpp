/*
 * Moves field and table rows between a dataset and memory, so that they can be written back under
 * another parent. Loading reads the key Codigo, but writing leaves it out, because a copy is a new
 * row with a key of its own. To copy a table's fields, ObtemCamposDaTabela fills the list,
 * AtribuiCodigoTabela points it at the receiving table, and PassaParaTabela appends the rows; the
 * caller posts the last one.
 */
#include "tools/structure/projects/TInfcampo.h"

namespace pranchelo {

void TInfcampo::Clear() {
    Codigo = CodigoTabela = Tamanho = 0;
    LegendaCampo.clear();
    NomeCampo.clear();
    Tipo.clear();
    Finalidade.clear();
    Objetivo.clear();
    Obs.clear();
    Requerido = ChavePrimaria = Exibivel = Editavel = false;
    ok = false;
}

void TInfcampo::ObtemDaTabela(desktop::Table& tb) {
    Codigo = tb.FieldByName(QStringLiteral("Codigo")).AsInteger();
    CodigoTabela = tb.FieldByName(QStringLiteral("CodigoTabela")).AsInteger();
    LegendaCampo = tb.FieldByName(QStringLiteral("LegendaCampo")).AsString();
    NomeCampo = tb.FieldByName(QStringLiteral("NomeCampo")).AsString();
    // The column is an integer, but it is held as text so that a null type can be told from type
    // 0.
    Tipo = tb.FieldByName(QStringLiteral("Tipo")).AsString();
    Tamanho = tb.FieldByName(QStringLiteral("Tamanho")).AsInteger();
    Requerido = tb.FieldByName(QStringLiteral("Requerido")).AsBoolean();
    ChavePrimaria = tb.FieldByName(QStringLiteral("ChavePrimaria")).AsBoolean();
    Exibivel = tb.FieldByName(QStringLiteral("Exibivel")).AsBoolean();
    Editavel = tb.FieldByName(QStringLiteral("Editavel")).AsBoolean();
    Finalidade = tb.FieldByName(QStringLiteral("Finalidade")).AsString();
    Objetivo = tb.FieldByName(QStringLiteral("Objetivo")).AsString();
    Obs = tb.FieldByName(QStringLiteral("Obs")).AsString();
    // Set last: an exception above leaves the members partly loaded.
    ok = true;
}

void TInfcampo::PassaParaTabela(desktop::Table& tb) const {
    tb.FieldByName(QStringLiteral("CodigoTabela")).setAsInteger(CodigoTabela);
    tb.FieldByName(QStringLiteral("LegendaCampo")).setAsString(LegendaCampo);
    tb.FieldByName(QStringLiteral("NomeCampo")).setAsString(NomeCampo);
    tb.FieldByName(QStringLiteral("Tipo")).setAsString(Tipo);
    tb.FieldByName(QStringLiteral("Tamanho")).setAsInteger(Tamanho);
    tb.FieldByName(QStringLiteral("Requerido")).setAsBoolean(Requerido);
    tb.FieldByName(QStringLiteral("ChavePrimaria")).setAsBoolean(ChavePrimaria);
    tb.FieldByName(QStringLiteral("Exibivel")).setAsBoolean(Exibivel);
    tb.FieldByName(QStringLiteral("Editavel")).setAsBoolean(Editavel);
    tb.FieldByName(QStringLiteral("Finalidade")).setAsString(Finalidade);
    tb.FieldByName(QStringLiteral("Objetivo")).setAsString(Objetivo);
    tb.FieldByName(QStringLiteral("Obs")).setAsString(Obs);
}

TInfcampo* TEstruCampos::Campo(int i) const {
    // The sign is tested before the cast, since -1 as size_t would be a huge index. With three
    // fields, 0 to 2 are valid. The list keeps ownership, so the pointer dies with Clear.
    return i >= 0 && i < Quantidade() ? campos_[size_t(i)].get() : nullptr;
}

// With three records, the second and third Append store the first two rows and the third stays
// pending. An empty list appends nothing, so there is then no new row to post.
void TEstruCampos::PassaParaTabela(desktop::Table& tb) const {
    for (const auto& c : campos_) {
        tb.Append();  // stores the row appended before it
        c->PassaParaTabela(tb);
    }
}

void TEstruCampos::AtribuiCodigoTabela(int codigo) {
    for (const auto& c : campos_) c->AtribuiCodigoTabela(codigo);
}

void TInftabelas::Clear() {
    Campos.Clear();
    Codigo = CodigoBancoDeDados = 0;
    NomeTabela.clear();
    Finalidade.clear();
    Objetivo.clear();
    ok = false;
}

void TInftabelas::ObtemDaTabela(desktop::Table& tb) {
    Codigo = tb.FieldByName(QStringLiteral("Codigo")).AsInteger();
    CodigoBancoDeDados = tb.FieldByName(QStringLiteral("CodigoBancoDeDados")).AsInteger();
    NomeTabela = tb.FieldByName(QStringLiteral("NomeTabela")).AsString();
    Finalidade = tb.FieldByName(QStringLiteral("Finalidade")).AsString();
    Objetivo = tb.FieldByName(QStringLiteral("Objetivo")).AsString();
    ok = true;
}

// Neither Codigo nor the records in Campos are written; the fields need the new row's key first,
// given through AtribuiCodigoTabela.
void TInftabelas::PassaParaTabela(desktop::Table& tb) const {
    tb.FieldByName(QStringLiteral("CodigoBancoDeDados")).setAsInteger(CodigoBancoDeDados);
    tb.FieldByName(QStringLiteral("NomeTabela")).setAsString(NomeTabela);
    tb.FieldByName(QStringLiteral("Finalidade")).setAsString(Finalidade);
    tb.FieldByName(QStringLiteral("Objetivo")).setAsString(Objetivo);
}

void TInftabelas::ObtemCamposDaTabela(desktop::Table& tb) {
    // Cleared before the empty test, so a table without fields gives an empty list and not the
    // previous one.
    Campos.Clear();
    if (tb.IsEmpty()) return;
    tb.First();
    for (;;) {
        auto c = std::make_unique<TInfcampo>();
        c->ObtemDaTabela(tb);
        Campos.Acrescenta(std::move(c));
        // Tested before Next so the cursor does not run past the end: with three rows, loading the
        // third makes 3 >= 3 and stops there.
        if (tb.RecNo() >= tb.RecordCount()) break;
        tb.Next();
    }
}

}  // namespace pranchelo
