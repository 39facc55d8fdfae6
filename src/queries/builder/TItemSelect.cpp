/*
 * Holds the columns of a SELECT list with their aliases and turns them into query lines.
 * TCamposSelect keeps its items in one vector, whose order decides the order of the text written.
 * Aliases go out through GravaApelidos and come back through AtribuiApelidos as text lines,
 * matched by column name instead of position.
 */
#include "queries/builder/TItemSelect.h"

void TItemSelect::Limpa() {
    Campo.clear();
    Apelido.clear();
}

QString TItemSelect::Texto() const {
    if (Apelido.isEmpty()) return Campo;
    return Campo + QLatin1Char(' ') + Apelido;
}

void TCamposSelect::Limpa() { itens.clear(); }

int TCamposSelect::Quantidade() const { return int(itens.size()); }

TItemSelect& TCamposSelect::Item(int i) {
    if (i < 0 || i >= Quantidade()) throw std::out_of_range("item select fora dos limites na classe");
    return itens[size_t(i)];
}

const TItemSelect& TCamposSelect::Item(int i) const {
    if (i < 0 || i >= Quantidade()) throw std::out_of_range("item select fora dos limites na classe");
    return itens[size_t(i)];
}

void TCamposSelect::AdicionaCopia(const TItemSelect& item) { itens.push_back(item); }

// The pointer leads into the vector, so AdicionaCopia or Limpa can leave it dangling; use it
// before the list changes.
TItemSelect* TCamposSelect::Localiza(const QString& campo) {
    for (TItemSelect& item : itens)
        if (item.Campo == campo) return &item;
    return nullptr;
}

namespace {
// The value of the first line named `nome` (compared without regard to case).
QString ValorDe(const QStringList& linhas, const QString& nome) {
    for (const QString& linha : linhas) {
        const int igual = linha.indexOf(QLatin1Char('='));
        if (igual >= 0 && linha.left(igual).compare(nome, Qt::CaseInsensitive) == 0) return linha.mid(igual + 1);
    }
    return {};
}
}  // namespace

void TCamposSelect::AtribuiApelidos(const QStringList& linhas) {
    for (const QString& linha : linhas) {
        const int igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0) continue;
        const QString campo = linha.left(igual);
        // Localiza matches case exactly, ValorDe does not: with item NOME and lines nome=a,
        // NOME=b, the first line finds no item, the second finds it and stores a.
        if (TItemSelect* item = Localiza(campo)) item->Apelido = ValorDe(linhas, campo);
    }
}

void TCamposSelect::GravaApelidos(QStringList& linhas) const {
    for (const TItemSelect& item : itens) linhas << item.Campo + QLatin1Char('=') + item.Apelido;
}

void TCamposSelect::TextoSelect(QStringList& linhas) const {
    if (itens.empty()) return;
    linhas << QStringLiteral("SELECT ");
    for (size_t i = 0; i < itens.size(); ++i)
        linhas << itens[i].Texto() + (i + 1 < itens.size() ? QStringLiteral(",") : QString());
}
