// The options window of the anticipation summaries driven offscreen: each
// entry shows its own page, confirming reads that page's boxes into the
// options (or the list) and cancelling gives an empty, unconfirmed result;
// the boxes keep their state between openings and the pages never share it.

#include "calc/anticipation/TFrTelaOpcoesResAntec.h"

#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The options' eight flags in the order of the boxes of the total and partial pages.
std::vector<int> Flags(const TBaseOpcRelAnt& o) {
    return {o.CompensaPagtos,        o.CompensaAiNfDe,        o.CompensaSdoNegativo, o.CompensaOutrasReduc,
            o.ZeraSaldosNegativos,   o.ZeraArecolherNegativo, o.SuprimeTituloCompensa, o.compensacao};
}

// While the window is shown: checks that page is the one on screen, sets the
// boxes (1 ticked) and presses the button.
void Responde(TFrTelaOpcoesResAntec& w, TFrTelaOpcoesResAntec::Pagina& p, std::vector<int> caixas, bool confirma,
              QString* paginaVista) {
    QTimer::singleShot(0, &w, [&w, &p, caixas, confirma, paginaVista] {
        *paginaVista = w.PageControl1->ActivePage()->objectName();
        for (size_t i = 0; i < caixas.size(); ++i) p.caixas[i]->setChecked(caixas[i] == 1);
        (confirma ? p.confirma : p.cancela)->click();
    });
}

}  // namespace

TEST(TelaOpcoesResAntec, ConfirmingReadsOnlyTheShownPageAndCancellingGivesEmptyOptions) {
    TFrTelaOpcoesResAntec w;
    EXPECT_FALSE(w.PageControl1->TabsVisible());
    struct Pagina {
        TFrTelaOpcoesResAntec::Pagina* p;
        const char* nome, *titulo, *caixa4;
    };
    for (const Pagina& pg : {Pagina{&w.TabSheet1, "TabSheet1", "OPÇÕES ANTECIPAÇÃO  TOTAL", "Abate Saldo Outros Abatimentos"},
                             Pagina{&w.TabSheet2, "TabSheet2", "OPÇÕES ANTECIPAÇÃO PARCIAL", "Abate Outros Abatimentos"},
                             Pagina{&w.TabSheet3, "TabSheet3", "OPÇÕES ANTECIPAÇÃO - retorna lista",
                                    "Compensa Saldo Negativo Anterior"}}) {
        SCOPED_TRACE(pg.nome);
        EXPECT_EQ(pg.p->aba->objectName(), pg.nome);
        EXPECT_EQ(pg.p->titulo->text(), QString::fromUtf8(pg.titulo));
        EXPECT_EQ(pg.p->caixas[3]->text(), QString::fromUtf8(pg.caixa4));
        for (QCheckBox* c : pg.p->caixas) EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_EQ(pg.p->confirma->text(), "&Confirma");
        EXPECT_EQ(pg.p->cancela->text(), "&Cancela");
    }
    EXPECT_EQ(w.TabSheet1.caixas[0]->objectName(), "CheckBoxT1");
    EXPECT_EQ(w.TabSheet2.caixas[7]->objectName(), "CheckBoxP8");
    EXPECT_EQ(w.TabSheet3.caixas[2]->text(), "Abate Outros Abatimentos");

    QString vista;
    // Total page: each box to its own flag.
    Responde(w, w.TabSheet1, {1, 0, 1, 0, 0, 1, 0, 1}, true, &vista);
    TBaseOpcRelAnt total = w.OpcoesAntecTotal();
    EXPECT_EQ(vista, "TabSheet1");
    EXPECT_TRUE(total.Confirmado);
    EXPECT_EQ(Flags(total), (std::vector<int>{1, 0, 1, 0, 0, 1, 0, 1}));
    EXPECT_TRUE(total.Inscricao.isEmpty() && total.CodEstab.isEmpty() && total.Ano.isEmpty());
    EXPECT_EQ(total.MantemNegativos, 0);

    // The partial page still has every box ticked.
    Responde(w, w.TabSheet2, {}, true, &vista);
    TBaseOpcRelAnt parcial = w.OpcoesAntecParcial();
    EXPECT_EQ(vista, "TabSheet2");
    EXPECT_EQ(Flags(parcial), (std::vector<int>(8, 1)));

    // Cancelled: nothing of the boxes, not confirmed; the boxes keep their state.
    Responde(w, w.TabSheet1, {}, false, &vista);
    TBaseOpcRelAnt cancelado = w.OpcoesAntecTotal();
    EXPECT_FALSE(cancelado.Confirmado);
    EXPECT_EQ(Flags(cancelado), (std::vector<int>(8, 0)));
    EXPECT_FALSE(w.TabSheet1.caixas[1]->isChecked());
    EXPECT_TRUE(w.TabSheet1.caixas[2]->isChecked());
}

TEST(TelaOpcoesResAntec, ListPageGivesAnEmptyListWithItsSwitches) {
    TFrTelaOpcoesResAntec w;
    struct C {
        std::vector<int> caixas;
        int pagtos, aiNfDe, outros, carrega, zeraSaldos, zeraFinal, suprime, titulo;
    };
    // Box 3 is the other abatements and box 4 the carry on this page; box 8
    // gives the report's title mode.
    for (const C& c : {C{{1, 0, 1, 0, 0, 0, 0, 0}, 1, 0, 1, 0, 0, 0, 0, 0},
                       C{{0, 1, 0, 1, 1, 0, 1, 1}, 0, 1, 0, 1, 1, 0, 1, 1},
                       C{{0, 0, 0, 0, 0, 1, 0, 0}, 0, 0, 0, 0, 0, 1, 0, 0}}) {
        QString vista;
        Responde(w, w.TabSheet3, c.caixas, true, &vista);
        const TListaResAntTotal l = w.OpcoesAntecLista();
        EXPECT_EQ(vista, "TabSheet3");
        EXPECT_TRUE(l.Ok);
        EXPECT_EQ(l.Quantidade(), 0);
        EXPECT_EQ((std::vector<int>{l.CompensaPagtos, l.CompensaAiNfDe, l.CompensaOutrasReduc, l.CompensaSdoNegativo,
                                    l.ZeraSaldosNegativos, l.ZeraArecolherNegativo, int(l.SuprimeTituloCompensa),
                                    l.TituloCompensa}),
                  (std::vector<int>{c.pagtos, c.aiNfDe, c.outros, c.carrega, c.zeraSaldos, c.zeraFinal, c.suprime,
                                    c.titulo}));
    }
    QString vista;
    Responde(w, w.TabSheet3, {1, 1, 1, 1, 1, 1, 1, 1}, false, &vista);
    const TListaResAntTotal cancelada = w.OpcoesAntecLista();
    EXPECT_FALSE(cancelada.Ok);
    EXPECT_EQ(cancelada.CompensaPagtos + cancelada.TituloCompensa, 0);
    // The other pages kept every box ticked.
    for (QCheckBox* c : w.TabSheet1.caixas) EXPECT_TRUE(c->isChecked());
}
