// Pages 15, 17, 18 and 28 of the second query window: plain lists that other
// windows open to show or to pick one row (company MVA items, the NCM rows
// of the MVA tables, entry items marked not to be anticipated, entry items
// with a base reduction).

#include "calc/anticipation/TFrConsultas2.h"

#include "common/ProtegeJanela.h"
#include "common/TFrLocalizaColDBGrid.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "fb/Query.h"
#include "mva/JanelasMvaComum.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;

// Each page goes through one local builder that writes the new widgets into the members through
// reference parameters. The members are therefore valid only after their call, and the wiring at
// the end has to come after every page is built.
void TFrConsultas2::ConstroiListas() {
    const auto pagina = [this](QWidget* p, const QString& titulo, const char* retorna, QPushButton*& botao,
                               std::initializer_list<QWidget*> outros, const char* grade, ui::DBGrid*& g) {
        auto* l = new QVBoxLayout(p);
        l->addWidget(Titulo(p, titulo));
        botao = Botao(p, retorna, QStringLiteral("&Retorna"));
        auto* linha = Linha({botao});
        int i = 1;
        // Index 0 is the return button, so the extra buttons go in from 1 onwards: with Button21
        // and Button89 the row reads return, 21, 89. The loop also moves each one under the page
        // being built.
        for (QWidget* w : outros) {
            w->setParent(p);
            linha->insertWidget(i++, w);
        }
        l->addLayout(linha);
        g = Grade(p, grade);
        l->addWidget(g, 1);
    };
    pagina(TabSheet(15), QStringLiteral("CONSULTA ÍTENS MVAs TODOS"), "BitBtn72", BitBtn72, {}, "DBGrid34", DBGrid34);
    pagina(TabSheet(17), QStringLiteral("CONSULTA NCM DOS ITENS MVAs TODOS"), "BitBtn3", BitBtn3, {}, "DBGrid3",
           DBGrid3);
    PageControlTab18 = SubPaginas(TabSheet(18), "PageControlTab18");
    // The two buttons must exist before the builder is called, because the list passed to it
    // copies the pointers as they are at that moment.
    TabSheet18_1 = NovaPagina(PageControlTab18, "TabSheet18_1", QStringLiteral("NÃO ANTECIPA"));
    Button21 = Botao(TabSheet18_1, "Button21", QStringLiteral("Localiza Coluna"));
    Button89 = Botao(TabSheet18_1, "Button89", QStringLiteral("Exporta Planilha"));
    pagina(TabSheet18_1, QStringLiteral("ÍTENS DE ENTRADAS MARCADOS COM \"NÃO ANTECIPA\""), "BitBtn11", BitBtn11,
           {Button21, Button89}, "DBGrid6", DBGrid6);
    Button95 = Botao(TabSheet(28), "Button95", QStringLiteral("Exporta Planilha"));
    pagina(TabSheet(28), QStringLiteral("ITENS DAS NOTAS COM REDUÇÃO DA BASE DE CÁLCULO"), "BitBtn106", BitBtn106,
           {Button95}, "DBGrid57", DBGrid57);

    // The pickers: a double click on a row confirms it.
    for (ui::DBGrid* g : {DBGrid3, DBGrid6})
        connect(g, &QAbstractItemView::doubleClicked, this, [this, g] {
            // Accepting closes the run inside Seleciona, which then reads the code from this same
            // row; a double click with no current row leaves the window open.
            if (LinhaAtual(g)) accept();
        });
    AoClicar(this, Button21, [this] {
        if (FrLocalizaColDBGrid) FrLocalizaColDBGrid->LocalizaColuna(DBGrid6);
    });
}

// ================================================================= entries

int TFrConsultas2::Seleciona(ui::DBGrid* grade, const std::function<void()>& preenche) {
    // Zero is the answer for "nothing chosen": it stays when the window is cancelled, and toInt
    // also gives it when CODIGO is blank or not a number.
    int codigo = 0;
    try {
        if (Exibe(preenche) == QDialog::Accepted) codigo = Campo(grade, "CODIGO").toInt();
    } catch (...) {
        // The grid is released on the failure path too, and the exception goes on to the caller.
        Dm().LiberaGrade(grade);
        throw;
    }
    // This has to follow the reading of CODIGO above, which still needs the grid's current row.
    Dm().LiberaGrade(grade);
    return codigo;
}

int TFrConsultas2::SelecionaItemMvaTodos() {
    return Seleciona(DBGrid34, [this] { ExibeItensMvaTodos(QString()); });
}

int TFrConsultas2::SelecionaNcmItensMva(const QString& ncm) {
    // The filter is kept in a member because the fill operation receives only the order;
    // ReordenaNcmItensMva can then run the same search again without being given the NCM.
    NcmItensMva = ncm;
    return Seleciona(DBGrid3, [this] { ExibeNcmItensMva(QString()); });
}

int TFrConsultas2::SelecionaItemNaoAntecipa() {
    return Seleciona(DBGrid6, [this] {
        Carrega(DBGrid6, 300, [] { return Dm().CsItensEntradasNaoAntecipa(QString()); });
        Mostra(TabSheet(18), TabSheet18_1);
    });
}

// Nothing is picked on this page, so the result of Exibe is dropped and no code is read after it
// closes.
void TFrConsultas2::MostraItensComRedBc() { Exibe([this] { ExibeItensComRedBc(QString()); }, {DBGrid57}); }

// ========================================================= fill operations

void TFrConsultas2::ExibeItensMvaTodos(const QString& ordem) {
    Carrega(DBGrid34, 200, [&] { return Dm().CsMvaItensTodos(ordem); });
    Mostra(TabSheet(15));
}

void TFrConsultas2::ExibeNcmItensMva(const QString& ordem) {
    const QString ncm = NcmItensMva;
    Carrega(DBGrid3, 200, [&] { return Dm().LikeNcms_MvaItensTodos(ncm, ordem); });
    Mostra(TabSheet(17));
}

void TFrConsultas2::ReordenaNcmItensMva(const QString& ordem) {
    // Back on the same row (by its key) and the same column.
    const int coluna = DBGrid3->SelectedIndex();
    // Key and column are taken before the refill, which replaces the rows they come from.
    const QString codigo = Campo(DBGrid3, "CODIGO");
    ExibeNcmItensMva(ordem);
    fb::Query* q = LinhaAtual(DBGrid3);
    // The search is skipped when the new list has no current row or when there was none before.
    // For example, if the cursor was on CODIGO 57 in column 2, it looks for 57 wherever the new
    // order put it, then goes back to column 2.
    if (q && !codigo.isEmpty()) q->Locate(QStringLiteral("CODIGO"), codigo);
    DBGrid3->setSelectedIndex(coluna);
}

void TFrConsultas2::ExibeItensComRedBc(const QString& ordem) {
    Carrega(DBGrid57, 300, [&] { return Dm().AntItensNotasComRedBc(ordem); });
    Mostra(TabSheet(28));
}
