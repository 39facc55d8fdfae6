// The test view of the new partial-anticipation summary, reached from its
// menu entry: what it asks, the five values it shows and passes to the
// summary procedure (the exercise's year), and its query given back.

#include "BancadaTeste.h"

#include "audit/TFrAuditoriasTesteResParcial.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"

#include <QLabel>

namespace {

using bancadateste::Bancada;

class TesteResParcial : public Bancada {};

TEST_F(TesteResParcial, TheMenuEntryShowsTheExercisesSummaryWithTheAnswerToItsQuestion) {
    struct C {
        const char* receitas;
        bool compensa;
        const char* receitaMostrada;
    };
    // The second case leaves the list empty and still expects 2175 on the label, so an empty list
    // has to be replaced by that default, not shown blank.
    const C casos[] = {{"2175,2176", true, "2175,2176"}, {"", false, "2175"}};
    for (const C& c : casos) {
        SCOPED_TRACE(c.receitas);
        Geralbrevanton::ReceitasAntecParcial = QString::fromLatin1(c.receitas);
        // The answer is queued before the handler runs, because the question comes up during the
        // click.
        dialogos.answerQuestion(c.compensa);
        ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("TesteNovoResumoAntParcial1Click")));
        ASSERT_FALSE(dialogos.shown().empty());
        EXPECT_EQ(dialogos.shown().back().text, QStringLiteral("compensa valores recolhidos a maior anteriormente?"));
        auto* v = w->TesteResParcial;
        EXPECT_EQ(PaginaAtual(), "TabSheet13");
        EXPECT_EQ(w->PageControlTab13->ActivePage(), v->Pagina);
        const QStringList rotulos = {v->LabelReceita->text(), v->LabelInscricao->text(), v->LabelEstab->text(),
                                     v->LabelAno->text(), v->LabelForma->text()};
        // Exercise 2010 of establishment 101.
        EXPECT_EQ(rotulos, (QStringList{QString::fromLatin1(c.receitaMostrada), "290000001", "101", "2010", "1"}));
        ASSERT_TRUE(v->Grade->dataSource());
        const QString sql = std::as_const(*v->Grade->dataSource()->DataSet()).SQL().join(' ');
        // The answer becomes the last argument but one: yes gives ", 290000001, 101, 2010, 1, 1)"
        // and no gives ", 290000001, 101, 2010, 0, 1)". The other values are the ones the labels
        // show.
        EXPECT_TRUE(sql.contains(QStringLiteral(", 290000001, 101, 2010, %1, 1)").arg(c.compensa ? 1 : 0))) << sql.toStdString();
        EXPECT_TRUE(v->Grade->dataSource()->DataSet()->Active());
        // The second pass opens the view again without returning first, and the count must still
        // be 1: a reopening may not hold a second place in the pool.
        EXPECT_EQ(dm.pool().Ocupados(), 1);
    }
    // Only the return gives the query back, so the pool count drops to 0 here and not earlier.
    w->TesteResParcial->BitBtnRetornaClick();
    EXPECT_EQ(PaginaAtual(), "TabSheet6");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

}  // namespace
