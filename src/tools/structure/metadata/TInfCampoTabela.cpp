/*
 * Copies one row of a field-information query into a fixed array of texts and prints them as name
 * and value lines. A static table ties each array position to a field name, a column and an
 * occurrence number, and both loading and describing walk it by the same index. Loading finds
 * columns by their origin and not by fixed positions, so the query may gain or move columns as
 * long as repeated ones keep their relative order.
 */
#include "tools/structure/metadata/TInfCampoTabela.h"

#include "fb/Error.h"
#include "ui/Dialogs.h"

namespace pranchelo {

namespace {

// Field name, the column it reads, and which occurrence of that column.
struct Coluna {
    const char* campo;
    const char* coluna;
    int ocorrencia;
};

// The order here is the order of campos_, so moving an entry changes what Campo(i) returns. The
// occurrence counts from 0: RDB$SYSTEM_FLAG appears with 0, 1 and 2 for the A, C and D fields.
const std::array<Coluna, TInfCampoTabela::NumeroCampos>& Colunas() {
    static const std::array<Coluna, TInfCampoTabela::NumeroCampos> c = {{
        {"A_RDB_RELATION_NAME", "RDB$RELATION_NAME", 0},
        {"A_RDB_FIELD_NAME", "RDB$FIELD_NAME", 0},
        {"C_RDB_TYPE_NAME", "RDB$TYPE_NAME", 0},
        {"B_RDB_FIELD_LENGTH", "RDB$FIELD_LENGTH", 0},
        {"B_RDB_FIELD_PRECISION", "RDB$FIELD_PRECISION", 0},
        {"B_RDB_FIELD_SCALE", "RDB$FIELD_SCALE", 0},
        {"A_RDB_FIELD_SOURCE", "RDB$FIELD_SOURCE", 0},
        {"C_RDB_TYPE", "RDB$TYPE", 0},
        {"A_RDB_FIELD_POSITION", "RDB$FIELD_POSITION", 0},
        {"A_RDB_UPDATE_FLAG", "RDB$UPDATE_FLAG", 0},
        {"A_RDB_FIELD_ID", "RDB$FIELD_ID", 0},
        {"A_RDB_SYSTEM_FLAG", "RDB$SYSTEM_FLAG", 0},
        {"A_RDB_NULL_FLAG", "RDB$NULL_FLAG", 0},
        {"B_RDB_FIELD_TYPE", "RDB$FIELD_TYPE", 0},
        {"B_RDB_FIELD_SUB_TYPE", "RDB$FIELD_SUB_TYPE", 0},
        {"B_RDB_CHARACTER_LENGTH", "RDB$CHARACTER_LENGTH", 0},
        {"B_RDB_CHARACTER_SET_ID", "RDB$CHARACTER_SET_ID", 0},
        {"C_RDB_SYSTEM_FLAG", "RDB$SYSTEM_FLAG", 1},
        {"D_RDB_FIELD_NAME", "RDB$FIELD_NAME", 1},
        {"D_RDB_TYPE", "RDB$TYPE", 1},
        {"D_RDB_TYPE_NAME", "RDB$TYPE_NAME", 1},
        {"D_RDB_SYSTEM_FLAG", "RDB$SYSTEM_FLAG", 2},
    }};
    return c;
}

// The position of the n-th column of that name in the row, by the column
// the statement read (whatever name the result gives a repeated one), or -1.
int Posicao(const fb::Query& q, const QString& coluna, int ocorrencia) {
    int vistas = 0;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const fb::FieldDef& d = q.FieldDefs(i);
        const QString nome = d.origin.isEmpty() ? d.name : d.origin;
        if (nome.compare(coluna, Qt::CaseInsensitive) != 0) continue;
        // The count rises on each match, whether or not it is the one wanted. For occurrence 1 the
        // first match compares 0 with 1 and goes on, the second compares 1 with 1 and returns its
        // position.
        if (vistas++ == ocorrencia) return i;
    }
    return -1;
}

}  // namespace

// An index outside 0 to 21 raises std::out_of_range; a negative one becomes a huge size_t and does
// the same.
QString TInfCampoTabela::NomeCampo(int i) { return QString::fromLatin1(Colunas().at(size_t(i)).campo); }

void TInfCampoTabela::Limpa() {
    ok_ = false;
    for (QString& c : campos_) c.clear();
}

bool TInfCampoTabela::CarregaDados(const fb::Query& dataset) {
    ok_ = true;
    for (size_t i = 0; i < Colunas().size(); ++i) {
        const Coluna& c = Colunas()[i];
        // The column is looked up before the row is tested, so a missing column raises even when
        // the result is empty.
        const int p = Posicao(dataset, QLatin1String(c.coluna), c.ocorrencia);
        if (p < 0) throw fb::Error(QStringLiteral("Campo não encontrado: ") + QLatin1String(c.coluna));
        campos_[i] = dataset.IsEmpty() ? QString() : dataset.Fields(p).AsString();
    }
    return ok_;
}

bool TInfCampoTabela::Descreve(QStringList& lista) const {
    lista.clear();
    if (!ok_) return false;
    for (int i = 0; i < NumeroCampos; ++i) lista << NomeCampo(i) + QStringLiteral(": ") + campos_[size_t(i)];
    return !lista.isEmpty();
}

QString TInfCampoTabela::TextoDescricao() const {
    // The result of Descreve is not needed: an unfilled record leaves the list empty, and the text
    // is then empty too.
    QStringList lista;
    Descreve(lista);
    QString texto;
    for (const QString& l : lista) texto += l + QStringLiteral("\r\n");
    return texto;
}

void TInfCampoTabela::MostraDados() const { ui::ShowMessage(TextoDescricao()); }

}  // namespace pranchelo
