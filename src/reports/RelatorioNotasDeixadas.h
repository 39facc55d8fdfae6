#pragma once

// How a computation says which entry notes it left out: one line for its
// window (how many, their amount, the reasons with their counts), the list
// as printed pages (each note's code, number, key, sender, state, dates,
// items, quantity, amount and reason, then the totals), those pages after a
// report's own, and a panel of a window with the line and a button that
// opens the list.

#include "db/query/NotasDeixadas.h"
#include "report/Document.h"
#include "report/Layout.h"
#include "report/Rows.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace relatorios {

// "Nenhuma nota de <especie> ficou fora <calculo>." or "<n> nota(s) de
// <especie> fora <calculo> (<rotulo> <amount>; <quantity> unidades): <count>
// <reason>; ..." (the units only where they count); then, when the figure
// counts notes of other periods, "<n> nota(s) de <especie> de fora do
// <período> contada(s) (...): <count> <reason>; ...".
QString ResumoNotasDeixadas(const NotasDeixadas& d);

// The list on the paper given, its title naming the computation; the notes
// of other periods counted, when there are any, in a part of their own after
// those left out, each part with its amount.
report::Layout LayoutNotasDeixadas(const NotasDeixadas& d, const report::PageSetup& papel);
std::unique_ptr<report::RowSource> LinhasNotasDeixadas(const NotasDeixadas& d);
// The list's pages put after the document's own, on its paper; nothing
// when no note was left out nor counted from outside.
void AnexaNotasDeixadas(report::Document& doc, const NotasDeixadas& d);
// The report over the rows with the list after it, in the preview.
void VisualizaComNotasDeixadas(const report::Layout& l, report::RowSource& linhas, const NotasDeixadas& d);
// The list alone (A4, landscape), in the preview.
void VisualizaNotasDeixadas(const NotasDeixadas& d);

// The line and the button "Notas fora" of a window's page; the button
// shows the list and is enabled while there is one to show. Child names:
// nome + "Texto" and nome + "Lista".
class PainelNotasDeixadas : public QWidget {
public:
    PainelNotasDeixadas(QWidget* pai, const QString& nome);
    void Mostra(NotasDeixadas d);
    void Limpa();
    const NotasDeixadas& Notas() const { return notas_; }
    QLabel* Texto() const { return texto_; }
    QPushButton* Lista() const { return lista_; }

private:
    NotasDeixadas notas_;
    QLabel* texto_;
    QPushButton* lista_;
};

}  // namespace relatorios
