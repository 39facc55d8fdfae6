/*
 * Keeps the months of a cash year, chains their balances and shows them in a table. The caller
 * adds the months in calendar order with receipts and payments filled in, then runs CalculaSaldos,
 * and only then PreencheGrade, which prints the stored balances without computing them.
 */
#include "records/TInfCaixaTotAno.h"

#include "common/Rotinasgerais.h"
#include "text/TextoNaJanela.h"

#include <QTableWidget>

void TInfCaixaTotAno::Limpa() {
    Ok = false;
    Texto.clear();
    Numero = 0;
    itens_.clear();
}

// Each item lives in its own allocation, so a reference obtained from Item stays valid while more
// items are added, until Limpa.
void TInfCaixaTotAno::Adiciona(const TInfItemCaixa& item) { itens_.push_back(std::make_unique<TInfItemCaixa>(item)); }

void TInfCaixaTotAno::CalculaSaldos(double sdoAnterior) {
    double transportado = sdoAnterior;
    for (auto& item : itens_) {
        // Applied on entry to each month, so the negative balance stays visible in the month that
        // produced it. With -50 brought forward, receipts 100 and payments 130, SdoAnt is 0,
        // Disponivel 100 and SdoAno -30; the next month starts from 0.
        if (transportado < 0) transportado = 0;
        item->SdoAnt = transportado;
        item->Disponivel = item->SdoAnt + item->Rectos;
        item->SdoLiquidoMes = item->Rectos - item->Pagtos;
        item->SdoAno = item->Disponivel - item->Pagtos;
        transportado = item->SdoAno;
    }
}

void TInfCaixaTotAno::PreencheGrade(QTableWidget* grade) const {
    grade->clear();
    grade->setColumnCount(8);
    grade->setRowCount(1);
    for (int c = 0; c < 8; ++c) grade->setColumnWidth(c, c < 2 ? 30 : 100);
    const char* titulos[] = {"ano", "mes", "SdoAnt", "Rectos", "Disponivel", "Pagtos", "SdoLiquidoMes", "SdoAno"};
    for (int c = 0; c < 8; ++c)
        grade->setItem(0, c, new QTableWidgetItem(text::TextoParaJanela(QLatin1String(titulos[c]))));
    // The rows must exist before the loop, since setItem needs a valid cell; row 0 holds the
    // captions, so item k goes to row k + 1.
    grade->setRowCount(1 + QtdeItens());
    for (int k = 0; k < QtdeItens(); ++k) {
        const TInfItemCaixa& i = *itens_[size_t(k)];
        const QString celulas[] = {Rotinasgerais::Str(i.Ano),
                                   Rotinasgerais::Str(i.Mes),
                                   Rotinasgerais::FormataValor(i.SdoAnt),
                                   Rotinasgerais::FormataValor(i.Rectos),
                                   Rotinasgerais::FormataValor(i.Disponivel),
                                   Rotinasgerais::FormataValor(i.Pagtos),
                                   Rotinasgerais::FormataValor(i.SdoLiquidoMes),
                                   Rotinasgerais::FormataValor(i.SdoAno)};
        for (int c = 0; c < 8; ++c) grade->setItem(k + 1, c, new QTableWidgetItem(text::TextoParaJanela(celulas[c])));
    }
}
