/*
 * Serves a set of rows loaded in one go as a dataset: Abre takes over columns and rows, and a
 * zero-based cursor moves over them. Moves among open rows go through moveTo, which clamps the
 * position and announces it, while the callers look after the end flag. Outside, the position is a
 * record number, the cursor plus one, with 0 for no row.
 */
#include "desktop/Resultado.h"

#include "desktop/Table.h"

namespace desktop {

void Resultado::Abre(std::vector<fb::FieldDef> colunas, std::vector<std::vector<fb::Value>> linhas) {
    colunas_ = std::move(colunas);
    linhas_ = std::move(linhas);
    ativo_ = true;
    cur_ = linhas_.empty() ? -1 : 0;
    eof_ = linhas_.empty();
    emit opened();
    emit currentChanged(RecNo());
}

void Resultado::Close() {
    if (!ativo_) return;
    ativo_ = false;
    linhas_.clear();
    cur_ = -1;
    eof_ = true;
    emit closed();
}

void Resultado::moveTo(int i) {
    if (linhas_.empty()) return;
    cur_ = std::clamp(i, 0, int(linhas_.size()) - 1);
    emit currentChanged(RecNo());
}

void Resultado::First() {
    moveTo(0);
    eof_ = linhas_.empty();
}

// On the last row the cursor stays and only the end flag rises: with 3 rows, the third Next after
// First leaves cur_ at 2 and makes Eof true.
void Resultado::Next() {
    if (cur_ + 1 >= int(linhas_.size())) {
        eof_ = true;
        return;
    }
    moveTo(cur_ + 1);
}

void Resultado::Last() {
    moveTo(int(linhas_.size()) - 1);
    eof_ = true;
}

void Resultado::setRecNo(int recNo) {
    if (recNo >= 1 && recNo <= int(linhas_.size()) && recNo != RecNo()) moveTo(recNo - 1);
}

int Resultado::FieldIndex(const QString& name) const {
    for (int i = 0; i < int(colunas_.size()); ++i)
        if (colunas_[size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

fb::Value Resultado::Valor(const QString& coluna) const {
    const int i = FieldIndex(coluna);
    if (i < 0) throw Erro(QStringLiteral("coluna '") + coluna + QStringLiteral("' não encontrada"));
    return cur_ < 0 ? fb::Value() : linhas_[size_t(cur_)][size_t(i)];
}

QString Resultado::TextAt(int visibleRow, int column) const {
    return linhas_.at(size_t(visibleRow)).at(size_t(column)).toString();
}

// Both sides are compared as text and the first match wins. Without a match the cursor and the end
// flag stay as they were.
bool Resultado::Locate(const QString& coluna, const QVariant& valor) {
    const int c = FieldIndex(coluna);
    if (c < 0) throw Erro(QStringLiteral("coluna '") + coluna + QStringLiteral("' não encontrada"));
    for (int r = 0; r < int(linhas_.size()); ++r)
        if (linhas_[size_t(r)][size_t(c)].toString() == valor.toString()) {
            moveTo(r);
            eof_ = false;
            return true;
        }
    return false;
}

QStringList Resultado::FieldNames() const {
    QStringList out;
    for (const auto& c : colunas_) out << c.name;
    return out;
}

}  // namespace desktop
