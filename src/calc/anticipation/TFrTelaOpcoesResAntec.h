#pragma once

// The options window of the anticipation summaries ("OPÇÕES RELATÓRIO RESUMO
// ANTECIPAÇÃO"): three pages behind hidden tabs - total, partial and the page
// that returns an empty total summary list - each with its own eight check
// boxes, all ticked at start and keeping the state the auditor leaves them
// in. Each entry shows one page modally and reads only that page's boxes;
// cancelling gives an empty, unconfirmed result.

#include "records/TBaseOpcRelAnt.h"
#include "db/query/TListaResAntTotal.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
namespace ui {
class PageControl;
}

class TFrTelaOpcoesResAntec : public QDialog {
    Q_OBJECT
public:
    explicit TFrTelaOpcoesResAntec(QWidget* parent = nullptr);

    TBaseOpcRelAnt OpcoesAntecTotal();
    TBaseOpcRelAnt OpcoesAntecParcial();
    TListaResAntTotal OpcoesAntecLista();

    // One page: its title, its eight boxes (index 0 is box 1) and buttons.
    struct Pagina {
        QWidget* aba = nullptr;
        QLabel* titulo = nullptr;
        std::array<QCheckBox*, 8> caixas{};
        QPushButton* confirma = nullptr;
        QPushButton* cancela = nullptr;
    };

    ui::PageControl* PageControl1 = nullptr;
    Pagina TabSheet1;  // total
    Pagina TabSheet2;  // partial
    Pagina TabSheet3;  // returns a list

private:
    Pagina MontaPagina(const char* nome, const char* titulo, const char* prefixo, const char* const (&legendas)[8]);
    // Shows the page modally; true when it was closed with "&Confirma".
    bool Mostra(const Pagina& p);
    static TBaseOpcRelAnt LeOpcoes(const Pagina& p);
};

// The program's instance, created at start-up.
extern TFrTelaOpcoesResAntec* FrTelaOpcoesResAntec;
