#pragma once

// The test view of the new partial-anticipation monthly summary on the
// anticipation tab: five labels with what the summary procedure is asked
// for (revenue code, state registration, establishment, year, calculation
// form) and a grid of its months. The year is the current exercise's.

#include "audit/TFrAuditorias.h"

#include <QObject>

class QLabel;
class QPushButton;
namespace ui {
class DBGrid;
}  // namespace ui

class TFrAuditorias::TesteResAntParcial : public QObject {
public:
    explicit TesteResAntParcial(TFrAuditorias* janela);

    // compensa: amounts collected in excess before are compensated.
    void MostraTesteNovoResAntParcial(bool compensa);
    // "&Retornar": the grid's query back to the pool, the home page.
    void BitBtnRetornaClick();

    QWidget* Pagina = nullptr;
    QLabel *LabelReceita = nullptr, *LabelInscricao = nullptr, *LabelEstab = nullptr, *LabelAno = nullptr,
           *LabelForma = nullptr;
    ui::DBGrid* Grade = nullptr;
    QPushButton* Retornar = nullptr;

private:
    TFrAuditorias* janela_;
};
