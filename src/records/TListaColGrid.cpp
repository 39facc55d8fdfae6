/*
 * Carries a grid's column layout both ways: LeColunasGrid turns the columns of a live grid into
 * records, AplicaNaGrade rebuilds a grid from them, and MostraNaGrade lists them in a plain table.
 * Records are held by value, so a reference from Item or a pointer from PorNomeCampo must not be
 * kept across a later Adiciona or Limpa.
 */
#include "records/TListaColGrid.h"

#include "ui/DBGrid.h"
#include "text/TextoNaJanela.h"

#include <QTableWidget>

#include <stdexcept>

void TListaColGrid::Limpa() {
    ok = false;
    itens_.clear();
}

TInfColDbGrid& TListaColGrid::Item(int posicao) {
    if (posicao < 0 || posicao >= Quantidade())
        throw std::out_of_range(
            QStringLiteral("indice de elemento (%1) fora do limite %2").arg(posicao).arg(Quantidade()).toStdString());
    return itens_[size_t(posicao)];
}

// The other overload changes nothing in the list, so casting const away here only reuses its range
// check.
const TInfColDbGrid& TListaColGrid::Item(int posicao) const { return const_cast<TListaColGrid*>(this)->Item(posicao); }

TInfColDbGrid* TListaColGrid::PorNomeCampo(const QString& nome) {
    for (TInfColDbGrid& c : itens_)
        if (c.QRY_NOME_CPO == nome) return &c;
    return nullptr;
}

bool TListaColGrid::LeColunasGrid(ui::DBGrid* grade) {
    Limpa();
    for (int i = 0; i < grade->ColumnCount(); ++i) {
        TInfColDbGrid r;
        r.CarregaDaColuna(grade->Column(i));
        // A column the grid has not laid out yet has the width it would get.
        if (r.USU_LARGURA < 0) r.USU_LARGURA = grade->DefaultColumnWidth(i);
        Adiciona(r);
    }
    ok = true;
    return true;
}

void TListaColGrid::MostraNaGrade(QTableWidget* grade) const {
    grade->clear();
    grade->setColumnCount(12);
    grade->setRowCount(1);
    for (int i = 0; i < 12; ++i) {
        grade->setColumnWidth(i, i % 2 == 0 ? 100 : 200);
        grade->setItem(0, i,
                       new QTableWidgetItem(text::TextoParaJanela(QString::fromLatin1(TInfColDbGrid::NomesCampos[i]))));
    }
    // Row 0 holds the field names, so record i goes to row i + 1.
    for (int i = 0; i < Quantidade(); ++i) itens_[size_t(i)].GravaNaLinhaGrade(grade, i + 1);
}

bool TListaColGrid::AplicaNaGrade(ui::DBGrid* grade) const {
    // Checked before ClearColumns, so that an empty list cannot strip the grid of its columns.
    if (itens_.empty()) return false;
    grade->ClearColumns();
    for (const TInfColDbGrid& r : itens_) {
        ui::GridColumn c = grade->AddColumn(r.QRY_NOME_CPO);
        c.setTitle(text::TextoParaJanela(r.USU_TITULO));
        c.setWidth(r.USU_LARGURA);
        // 1 aligns right, 2 centres, and any other number, 0 included, falls back to left.
        c.setAlignment(r.USU_ALINHAMENTO == 1 ? Qt::AlignRight : r.USU_ALINHAMENTO == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
        c.setVisible(r.USU_VISIVEL != 0);
    }
    return true;
}
