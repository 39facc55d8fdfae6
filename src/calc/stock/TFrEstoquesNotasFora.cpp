// The entry notes the stock survey's views leave out: a panel above each
// result grid says how many, their amount and why, and opens their list;
// every report printed from a grid prints that list after its own pages.
//
// The list of a view is read right after the view, over the same period,
// sources and register conditions, so it always belongs to the rows the
// grid shows.

#include "calc/stock/TFrEstoques.h"

#include "calc/stock/TFrEstoquesComum.h"
#include "reports/RelatorioNotasDeixadas.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"

#include <QVBoxLayout>

void TFrEstoques::MontaNotasFora() {
    // Each panel stands right above its grid.
    auto painel = [](ui::DBGrid* grade, const char* nome) {
        QWidget* pagina = grade->parentWidget();
        auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
        auto* p = new relatorios::PainelNotasDeixadas(pagina, QLatin1String(nome));
        l->insertWidget(l->indexOf(grade), p);
        return p;
    };
    NotasFora3_2_1 = painel(DBGrid4, "NotasFora3_2_1");
    NotasFora3_2_2 = painel(DBGrid5, "NotasFora3_2_2");
    NotasFora3_2_3 = painel(DBGrid18, "NotasFora3_2_3");
    NotasFora3_4_1 = painel(DBGrid6, "NotasFora3_4_1");
    NotasFora3_4_2 = painel(DBGrid15, "NotasFora3_4_2");
    NotasFora6 = painel(DBGrid20, "NotasFora6");
}

relatorios::PainelNotasDeixadas* TFrEstoques::NotasForaDaGrade(const ui::DBGrid* grade) const {
    if (grade == DBGrid4) return NotasFora3_2_1;
    if (grade == DBGrid5) return NotasFora3_2_2;
    if (grade == DBGrid18) return NotasFora3_2_3;
    if (grade == DBGrid6) return NotasFora3_4_1;
    if (grade == DBGrid15) return NotasFora3_4_2;
    if (grade == DBGrid20) return NotasFora6;
    return nullptr;
}

namespace {

// Whether the grid shows a result: a view that showed none (cancelled, or
// failed) has no notes to name.
bool MostraResultado(ui::DBGrid* grade) {
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    return q && q->Active();
}

}  // namespace

void TFrEstoques::MostraNotasFora(ui::DBGrid* grade, VistaEstoque vista, int tipoEstInicial, const QString& codigo) {
    relatorios::PainelNotasDeixadas* p = NotasForaDaGrade(grade);
    if (!p) return;
    p->Limpa();
    if (!MostraResultado(grade)) return;
    p->Mostra(NotasForaEstoque(estoques::Dm(), vista, DataInicialLevantamento(), DataFinalLevantamento(),
                               tipoEstInicial, codigo));
}

void TFrEstoques::MostraNotasFora(ui::DBGrid* grade, VistaEstoque vista, const QString& ini, const QString& fim) {
    relatorios::PainelNotasDeixadas* p = NotasForaDaGrade(grade);
    if (!p) return;
    p->Limpa();
    if (!MostraResultado(grade)) return;
    p->Mostra(NotasForaEstoque(estoques::Dm(), vista, ini, fim));
}

void TFrEstoques::Imprime(ui::DBGrid* grade, const report::Layout& l, report::RowSource& linhas) {
    const relatorios::PainelNotasDeixadas* p = NotasForaDaGrade(grade);
    relatorios::VisualizaComNotasDeixadas(l, linhas, p ? p->Notas() : NotasDeixadas());
}
