// The NCM association tab of the workbench (TabSheet19).

#include "audit/TFrAuditoriasAssociaNcm.h"

#include "common/Rotinasgerais.h"
#include "audit/PaginasBancada.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using bancada::Botao;
using Rotinasgerais::Erro;

// One name serves the INSERT, the DELETE that empties the table and the key lookup in
// PegaGenProcedure, so all three stay on the same table.
const QString kTabela = QStringLiteral("AUD046_IT_ANTECIPAR");

// Stacks the title over a new grid and adds the pair to l as one column. The cast is unchecked, so
// l has to be a QBoxLayout or one of its subclasses. Inside the column only the grid stretches,
// and columns added to the same row share its width equally.
ui::DBGrid* GradeComTitulo(QWidget* pai, QLayout* l, const char* nome, QLabel* titulo) {
    auto* coluna = new QVBoxLayout;
    coluna->addWidget(titulo);
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    coluna->addWidget(g, 1);
    static_cast<QBoxLayout*>(l)->addLayout(coluna, 1);
    return g;
}

// A column's value as an SQL literal of a copy: null stays NULL.
QString Inteiro(const fb::Field& f) { return f.IsNull() ? QStringLiteral("NULL") : QString::number(f.AsInt64()); }
QString Data(const fb::Field& f) {
    return f.IsNull() ? QStringLiteral("NULL") : Rotinasgerais::TrataDataFirebird(f.AsString());
}

}  // namespace

// Finds the existing page control by its object name, so the window must have created
// PageControlTab19 before this object is built. Page 0 holds the three grids side by side and page
// 1 the detail of one associated NCM.
TFrAuditorias::AssociaNcm::AssociaNcm(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    Paginas = janela->findChild<ui::PageControl*>(QStringLiteral("PageControlTab19"));
    QWidget* p0 = bancada::Pagina(Paginas, QStringLiteral("TabSheet19_1"), 0);
    QWidget* p1 = bancada::Pagina(Paginas, QStringLiteral("TabSheet19_2"), 1);
    TFrAuditorias* w = janela_;

    // The cast relies on bancada::Pagina giving the page a vertical layout; the same holds for
    // page 1 below.
    auto* l0 = static_cast<QVBoxLayout*>(p0->layout());
    l0->addWidget(new QLabel(
        QStringLiteral("Associa ncm dos ítens de entradas com os NCMs da tabela de NCMs da antecipação"), p0));
    auto* grades = new QHBoxLayout;
    DBGrid71 = GradeComTitulo(p0, grades, "DBGrid71", new QLabel(QStringLiteral("NCM das entradas AGRUPADO"), p0));
    // Kept in a member, unlike the other two titles, because a double click on DBGrid71 later
    // replaces its text with the NCMs found.
    Label194 = new QLabel(QStringLiteral("Cadastro de NCM da antecipação"), p0);
    Label194->setObjectName(QStringLiteral("Label194"));
    DBGrid74 = GradeComTitulo(p0, grades, "DBGrid74", Label194);
    DBGrid104 = GradeComTitulo(p0, grades, "DBGrid104",
                               new QLabel(QStringLiteral("Grupos de NCM das entradas cujo NCM é antecipado"), p0));
    l0->addLayout(grades, 1);
    auto* botoes = new QHBoxLayout;
    QPushButton* b208 = Botao(p0, botoes, "Button208", QStringLiteral("busca todos"));
    QPushButton* ret0 = Botao(p0, botoes, "BitBtn68", QStringLiteral("&Retornar"));
    botoes->addStretch(1);
    l0->addLayout(botoes);

    auto* l1 = static_cast<QVBoxLayout*>(p1->layout());
    l1->addWidget(new QLabel(QStringLiteral("Detalhes do ncm da entrada"), p1));
    DBGrid105 = new ui::DBGrid(p1);
    DBGrid105->setObjectName(QStringLiteral("DBGrid105"));
    l1->addWidget(DBGrid105, 1);
    QPushButton* ret1 = Botao(p1, l1, "BitBtn71", QStringLiteral("&Retornar"));

    // A click on a column title reopens the query with that column's field name as the order;
    // DBGrid74 works the same way.
    connect(DBGrid71, &ui::DBGrid::titleClicked, w, [this, w](int c) {
        w->Protege([this, c] { AbreNcmEntradasAgrupado(DBGrid71->Column(c).FieldName()); });
    });
    connect(DBGrid74, &ui::DBGrid::titleClicked, w, [this, w](int c) {
        w->Protege([this, c] { MostraNcmsAntecipar(DBGrid74->Column(c).FieldName()); });
    });
    w->AoDuploClique(DBGrid71, [this] { DBGrid71DblClick(); });
    connect(DBGrid104, &QAbstractItemView::doubleClicked, w,
            [this, w] { w->Protege([this] { MostraDetalheNcmAssociado(QString()); }); });
    w->AoClicar(b208, [this] { Button208Click(); });
    // Leaving a page gives every grid of it back.
    w->AoClicar(ret0, [this, w] {
        // Each grid goes back to the data module that opened its query: DBGrid74 to dmarquivosapl,
        // the other two to dmarquivos.
        dmarquivos->LiberaGrade(DBGrid71);
        dmarquivosapl->LiberaGrade(DBGrid74);
        dmarquivos->LiberaGrade(DBGrid104);
        w->MostraPaginaPrincipal();
    });
    // Only the detail grid is released here, since the three grids of page 0 are about to be shown
    // again.
    w->AoClicar(ret1, [this] {
        dmarquivos->LiberaGrade(DBGrid105);
        Paginas->setActivePageIndex(0);
    });
    w->DefineRetornar(ret0);
    w->DefineRetornar(ret1);
}

// The three queries are opened before the tab is switched, so an exception in one of them leaves
// the user on the current tab. The page index is set because the detail page may have been the
// last one shown.
void TFrAuditorias::AssociaNcm::Mostra() {
    AbreNcmEntradasAgrupado(QString());
    MostraNcmsAntecipar(QString());
    MostraNcmsAssociados(QString());
    janela_->PageControl1->setActivePage(janela_->TabSheet19);
    Paginas->setActivePageIndex(0);
}

// The grid is released before the new query is attached, as in the other methods that fill a grid
// here.
void TFrAuditorias::AssociaNcm::AbreNcmEntradasAgrupado(const QString& ordem) {
    dmarquivos->LiberaGrade(DBGrid71);
    DBGrid71->setDataSource(dmarquivos->AudItensEntAgrupNCM(true, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid71, 200);
}

void TFrAuditorias::AssociaNcm::MostraNcmsAntecipar(const QString& ordem) {
    dmarquivosapl->LiberaGrade(DBGrid74);
    DBGrid74->setDataSource(dmarquivosapl->AudAbreNCMAntecipar(ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid74, 200);
}

// Runs again after associations are written, so that the third grid shows the new rows.
void TFrAuditorias::AssociaNcm::MostraNcmsAssociados(const QString& ordem) {
    dmarquivos->LiberaGrade(DBGrid104);
    DBGrid104->setDataSource(dmarquivos->AudNcmAssociadoItens(ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid104, 200);
}

// Writes one association for each row of DBGrid74 whose NCM is a prefix of ncmEntrada, and returns
// the NCMs found and the number of rows without one. It must run inside dmarquivos->Unidade, as
// both callers do, because it writes through ComandoNaUnidade. Text that is not a number throws; a
// grid without an open query gives an empty result.
TFrAuditorias::AssociaNcm::Resultado TFrAuditorias::AssociaNcm::Associa(const QString& ncmEntrada) {
    Resultado r;
    bool ok = false;
    const qlonglong ncm = ncmEntrada.trimmed().toLongLong(&ok);
    if (!ok) throw Erro(QStringLiteral("NCM da entrada não numérico: '") + ncmEntrada + QLatin1Char('\''));
    fb::Query* t = DBGrid74->DataSet();
    if (!t || !t->Active()) return r;
    Tdmarquivos& dm = *dmarquivos;
    // The anticipation grid keeps its current row.
    const int atual = t->RecNo();
    for (t->First(); !t->Eof(); t->Next()) {
        const QString n = t->FieldByName(QStringLiteral("NCM_ANTECIPAR")).AsString();
        // A row without NCM would match every entry NCM; it cannot be stored.
        if (n.isEmpty()) {
            ++r.semNcm;
            continue;
        }
        // A plain comparison of texts: a dotted NCM never matches.
        if (!ncmEntrada.startsWith(n)) continue;
        // The scan goes on after a match, so one entry can get several associations: 84713012
        // matches both 8471 and 84713012 and gets two rows.
        r.achados << n;
        // Reads the row the scan stands on, so the values have to be taken before Next().
        const auto f = [t](const char* c) { return t->FieldByName(QLatin1String(c)); };
        QStringList l;
        // Besides the code of the matched row, the X_ columns take a copy of its values as they
        // are at this moment. The entry NCM is written as a number, so 01012100 goes in as
        // 1012100.
        l << QStringLiteral("INSERT INTO ") + kTabela << QStringLiteral("(") << QStringLiteral("CODIGO,")
          << QStringLiteral("NCM_ITEM_ENT,") << QStringLiteral("COD_TAB_NCM_ANTECIPA,") << QStringLiteral("X_NCM_ANTECIPAR,")
          << QStringLiteral("X_ITEM_ANEXO1, ") << QStringLiteral("X_EXCETO, ") << QStringLiteral("X_INICIO_VIGENCIA, ")
          << QStringLiteral("X_FIM_VIGENCIA, ") << QStringLiteral("X_CONTROLE") << QStringLiteral(") VALUES (")
          << QString::number(dm.PegaGenProcedure(kTabela)) + QStringLiteral(", ") << QString::number(ncm) + QStringLiteral(", ")
          << Inteiro(f("CODIGO")) + QStringLiteral(", ") << Rotinasgerais::TrataStringFirebird(n) + QStringLiteral(", ")
          << Rotinasgerais::TrataStringFirebird(f("ITEM_ANEXO1").AsString()) + QStringLiteral(", ")
          << Rotinasgerais::TrataStringFirebird(f("EXCETO").AsString()) + QStringLiteral(", ")
          << Data(f("INICIO_VIGENCIA")) + QStringLiteral(", ") << Data(f("FIM_VIGENCIA")) + QStringLiteral(", ")
          << Inteiro(f("CONTROLE")) << QStringLiteral(")");
        dm.ComandoNaUnidade(l);
    }
    // The scan moved the grid's own query to its end, so the row that was current is selected
    // again, if there was one.
    if (atual > 0) t->setRecNo(atual);
    return r;
}

// Associates the current row of DBGrid71 in a unit of its own and returns the matches as text,
// such as "8471, 84713012". The result is empty both when no NCM is selected and when nothing
// matches.
QString TFrAuditorias::AssociaNcm::AssociaNcmEntrada() {
    const QString ncm = bancada::TextoAtual(DBGrid71, QStringLiteral("NCM"));
    if (ncm.isEmpty()) return QString();
    Resultado r;
    dmarquivos->Unidade([&] { r = Associa(ncm); });
    return r.achados.join(QStringLiteral(", "));
}

void TFrAuditorias::AssociaNcm::DBGrid71DblClick() {
    // Cleared first, so that a search without a match does not leave the NCMs of the previous one
    // on screen.
    Label194->clear();
    const QString achados = AssociaNcmEntrada();
    if (achados.isEmpty()) {
        ui::ShowMessage(QStringLiteral("não achou"));
        return;
    }
    Label194->setText(text::TextoParaJanela(achados));
    ui::ShowMessage(QStringLiteral("achou ") + achados);
    MostraNcmsAssociados(QString());
}

void TFrAuditorias::AssociaNcm::Button208Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("as associações gravadas serão apagadas e refeitas para todos os NCMs "
                                                "das entradas. Confirma esta operação")))
        return;
    // Checked before the unit starts, so that without an open list of entries nothing is deleted.
    fb::Query* e = DBGrid71->DataSet();
    if (!e || !e->Active()) throw Erro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    int associacoes = 0, semNcm = 0, naoNumericos = 0;
    // The old associations go only when every new one is written.
    dmarquivos->Unidade([&] {
        dmarquivos->ComandoNaUnidade({QStringLiteral("DELETE FROM ") + kTabela});
        const int atual = e->RecNo();
        for (e->First(); !e->Eof(); e->Next()) {
            const QString ncm = e->FieldByName(QStringLiteral("NCM")).AsString();
            bool ok = false;
            ncm.trimmed().toLongLong(&ok);
            // Associa throws on such text, which would abandon the whole rebuild; the row is
            // counted and skipped instead. An empty NCM falls here too.
            if (!ok) {
                ++naoNumericos;
                continue;
            }
            const Resultado r = Associa(ncm);
            associacoes += int(r.achados.size());
            // Assigned and not added up: every call scans the same rows of DBGrid74, so 3 rows
            // without NCM are reported as 3 however many entries are processed.
            semNcm = r.semNcm;
        }
        if (atual > 0) e->setRecNo(atual);
    });
    MostraNcmsAssociados(QString());
    QString texto = QStringLiteral("associações gravadas: ") + QString::number(associacoes);
    if (semNcm > 0)
        texto += QStringLiteral("\nlinhas da tabela de NCMs da antecipação sem NCM ignoradas: ") + QString::number(semNcm);
    if (naoNumericos > 0)
        texto += QStringLiteral("\nNCMs das entradas não numéricos ignorados: ") + QString::number(naoNumericos);
    ui::ShowMessage(texto);
}

// Opens the entry items behind the NCM selected in DBGrid104 and turns to page 1. Without a
// selected NCM it returns before touching the detail grid or the page.
void TFrAuditorias::AssociaNcm::MostraDetalheNcmAssociado(const QString& ordem) {
    const QString ncm = bancada::TextoAtual(DBGrid104, QStringLiteral("NCM_ITEM_ENT"));
    if (ncm.isEmpty()) return;
    dmarquivos->LiberaGrade(DBGrid105);
    DBGrid105->setDataSource(dmarquivos->AudNcmAgrupDetItensEnt(true, QString(), ordem, ncm));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid105, 150);
    Paginas->setActivePageIndex(1);
}
