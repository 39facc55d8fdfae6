/*
 * Open copies a whole table into memory, and the cursor, the field lookups and the grid text then
 * work on that copy without going back to the database. First, Next and setRecNo move through
 * moveTo, which sets the row and the end flag and emits currentChanged. cur_ counts rows from 0,
 * with -1 for none, while RecNo and setRecNo count from 1.
 */
#include "access/TabelaAccess.h"

namespace msaccess {

void Tabela::Open() {
    Close();
    if (!banco_ || !banco_->Aberto()) throw Erro(QStringLiteral("banco de dados Access fechado"));
    conteudo_ = banco_->LeTabela(nome_);
    defs_.clear();
    for (const desktop::DefCampo& c : conteudo_.campos) {
        fb::FieldDef d = desktop::DefinicaoGrade(c);
        // Decimals are a negative scale here: a Precision of 4 becomes scale -4.
        if (c.DataType == desktop::kBCD) d.scale = -c.Precision;
        defs_.push_back(d);
    }
    aberta_ = true;
    emit opened();
    // Comes after opened(), so listeners know the columns before a row becomes current.
    moveTo(conteudo_.linhas.empty() ? -1 : 0);
}

void Tabela::Close() {
    if (!aberta_) return;
    aberta_ = false;
    conteudo_ = {};
    defs_.clear();
    cur_ = -1;
    eof_ = true;
    emit closed();
}

void Tabela::RefreshDefinitions() {
    if (!banco_ || !banco_->Aberto()) throw Erro(QStringLiteral("banco de dados Access fechado"));
    if (aberta_) return;  // an open table holds them already
    ConteudoTabela c = banco_->LeTabela(nome_, false);
    // defs_ is left alone, so FieldCount stays 0 until Open.
    conteudo_.campos = std::move(c.campos);
    conteudo_.indices = std::move(c.indices);
}

QStringList Tabela::FieldNames() const {
    QStringList r;
    for (const desktop::DefCampo& c : conteudo_.campos) r << c.Name;
    return r;
}

void Tabela::moveTo(int row) {
    cur_ = row;
    eof_ = row < 0;
    emit currentChanged(RecNo());
}

void Tabela::First() { moveTo(conteudo_.linhas.empty() ? -1 : 0); }

void Tabela::Next() {
    if (cur_ < 0 || cur_ + 1 >= RecordCount()) {
        // cur_ stays on the last row, so FieldValue still reads it after the end.
        eof_ = true;
        return;
    }
    moveTo(cur_ + 1);
}

void Tabela::setRecNo(int recNo) {
    // A number out of range leaves the cursor where it was.
    if (recNo >= 1 && recNo <= RecordCount()) moveTo(recNo - 1);
}

int Tabela::FieldIndex(const QString& name) const {
    for (size_t i = 0; i < conteudo_.campos.size(); ++i)
        if (conteudo_.campos[i].Name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

fb::Value Tabela::FieldValue(const QString& nome) const {
    if (!aberta_) throw Erro(QStringLiteral("tabela %1 fechada").arg(nome_));
    const int i = FieldIndex(nome);
    if (i < 0) throw Erro(QStringLiteral("%1: campo %2 não encontrado").arg(nome_, nome));
    if (cur_ < 0) throw Erro(QStringLiteral("tabela %1 sem registro corrente").arg(nome_));
    return conteudo_.linhas[size_t(cur_)][size_t(i)];
}

QString Tabela::TextAt(int visibleRow, int column) const {
    if (visibleRow < 0 || visibleRow >= RecordCount() || column < 0 || column >= FieldCount()) return {};
    const fb::Value& v = conteudo_.linhas[size_t(visibleRow)][size_t(column)];
    if (std::holds_alternative<QByteArray>(v.storage()))
        return QStringLiteral("(%1 bytes)").arg(std::get<QByteArray>(v.storage()).size());
    return v.toString();
}

}  // namespace msaccess
