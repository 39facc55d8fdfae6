#pragma once

// The month-by-month cash summary of one year and cash model: one item per
// month (receipts and payments from the monthly totals) and the year that
// chains their balances. A month that ends negative (a credit balance of
// cash) keeps its sign in its own item but passes 0 to the next month, the
// rule of the balance brought forward of the cash queries.

#include <QString>

#include <memory>
#include <vector>

class QTableWidget;

class TInfItemCaixa {
public:
    bool Ok = false;
    int Ano = 0;
    int Mes = 0;
    double SdoAnt = 0;
    double Rectos = 0;
    double Disponivel = 0;
    double Pagtos = 0;
    double SdoLiquidoMes = 0;
    double SdoAno = 0;

    TInfItemCaixa() = default;
    TInfItemCaixa(const TInfItemCaixa&) = default;
    TInfItemCaixa& operator=(const TInfItemCaixa&) = default;
    void Limpa() { *this = TInfItemCaixa(); }
};

class TInfCaixaTotAno {
public:
    TInfCaixaTotAno() = default;
    TInfCaixaTotAno(const TInfCaixaTotAno&) = delete;
    TInfCaixaTotAno& operator=(const TInfCaixaTotAno&) = delete;

    // Clears the header and discards every item.
    void Limpa();
    // Appends a copy of the item.
    void Adiciona(const TInfItemCaixa& item);
    int QtdeItens() const { return int(itens_.size()); }
    // The item at a 0-based index, in insertion order.
    TInfItemCaixa& Item(int indice) { return *itens_.at(size_t(indice)); }
    const TInfItemCaixa& Item(int indice) const { return *itens_.at(size_t(indice)); }
    // Chains the balances of every item from the balance brought forward
    // (a negative one starts the first month from 0).
    void CalculaSaldos(double sdoAnterior);
    // Caption row and one row per item: year and month as integers, the six
    // amounts as FormataValor writes them.
    void PreencheGrade(QTableWidget* grade) const;

    // Header fields: cleared by Limpa, read by no operation.
    bool Ok = false;
    QString Texto;
    int Numero = 0;

private:
    std::vector<std::unique_ptr<TInfItemCaixa>> itens_;
};
