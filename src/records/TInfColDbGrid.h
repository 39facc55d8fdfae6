#pragma once

#include <QString>

class QTableWidget;
namespace ui {
class GridColumn;
}

// One column of a saved grid layout (a row of AA006_CFG_GRID_DT).
class TInfColDbGrid {
public:
    bool ok = false;
    int CODIGO = 0;
    int COD_GRID = 0;
    int QRY_POSICAO = -1;
    QString QRY_NOME_CPO;
    int USU_POSICAO = -1;
    QString USU_TITULO;
    int USU_LARGURA = 0;
    int USU_ALINHAMENTO = 0;  // 0 left, 1 right, 2 centre
    int USU_COR = 0;          // Windows colour value (0x00BBGGRR)
    QString USU_FORMATACAO;
    int USU_VISIVEL = -1;  // 1 visible, 0 hidden, -1 not set
    int CONTROLE = 0;

    TInfColDbGrid() { Limpa(); }
    TInfColDbGrid(const TInfColDbGrid&) = default;
    TInfColDbGrid& operator=(const TInfColDbGrid&) = default;
    TInfColDbGrid& Copia(const TInfColDbGrid& o) { return *this = o; }

    void Limpa();
    // Field name, title, width, alignment, colour, display format and
    // visibility of a grid column; always true.
    bool CarregaDaColuna(const ui::GridColumn& coluna);
    // Names and values, one field per row.
    void MostraNaGrade(QTableWidget* grade) const;
    // The twelve fields into columns 0 to 11 of a row (the grid grows to hold it).
    void GravaNaLinhaGrade(QTableWidget* grade, int linha) const;

    // Names of the twelve fields, in order.
    static const char* const NomesCampos[12];
    // Windows colour value of the grid's own background (clWindow).
    static constexpr int CorPadraoGrade = int(0xFF000005);
};
