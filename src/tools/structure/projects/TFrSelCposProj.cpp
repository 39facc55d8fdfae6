/*
 * Builds a four-page dialog over a chain of master-detail tables, from project down to field, and
 * copies the fields marked on the last page into a dataset supplied by the caller. The constructor
 * only wires grids, sources and tables together; nothing is opened there. Execute makes sure the
 * register exists, opens the tables, runs the window through MostraModal and then reads the
 * selection. The marks are bookmarks into tbcpos, so they have to be used while the tables are
 * still open.
 */
#include "tools/structure/projects/TFrSelCposProj.h"

#include "tools/structure/projects/TabelasProjetos.h"
#include "ui/PageControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pranchelo {

namespace {
// Codigo and CodigoTabela are left out on purpose: the first is the auto-increment key of the new
// row, the second must name the receiving table. Each name here must exist in both datasets.
const char* const kCopiadas[] = {"LegendaCampo", "NomeCampo", "Tipo",      "Tamanho",  "Requerido", "ChavePrimaria",
                                 "Exibivel",     "Editavel",  "Finalidade", "Objetivo", "Obs"};
}

TFrSelCposProj::TFrSelCposProj(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrSelCposProj"));
    setWindowTitle(QStringLiteral("Selecionar Campos de Uma Tabela de Um Projeto"));
    auto* v = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    v->addWidget(PageControl1, 1);
    // The grid is given as the address of a member pointer because no grid exists yet; the loop
    // creates it and stores it there.
    const struct {
        const char* legenda;
        ui::DataSource* fonte;
        desktop::Table* tabela;
        ui::DBGrid** grade;
    } paginas[] = {
        {"     projetos     ", &dsproj, &tbproj, &DBGrid1},
        {"  Bancos de Dados  ", &dsbdados, &tbbdados, &DBGrid2},
        {" Tabelas  ", &dstabs, &tbtabs, &DBGrid3},
        {"        Campos        ", &dscpos, &tbcpos, &DBGrid4},
    };
    for (const auto& p : paginas) {
        auto* pagina = new QWidget;
        auto* l = new QVBoxLayout(pagina);
        p.fonte->setDataSet(p.tabela);
        *p.grade = new ui::DBGrid(pagina);
        (*p.grade)->setDataSource(p.fonte);
        auto* rotulo = new QLabel(QString::fromUtf8(p.legenda).trimmed(), pagina);
        rotulo->setBuddy(*p.grade);
        l->addWidget(rotulo);
        l->addWidget(*p.grade, 1);
        PageControl1->addPage(pagina, QString::fromUtf8(p.legenda));
    }
    DBGrid4->setMultiSelect(true);
    auto* botoes = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("Confirma&r"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Cancelar"), this);
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    v->addLayout(botoes);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    const std::pair<desktop::Table*, const char*> tabelas[] = {
        {&tbproj, "projetos.DB"}, {&tbbdados, "proj_BancoDeDados.DB"}, {&tbtabs, "tabelas.DB"}, {&tbcpos, "campos.DB"}};
    for (const auto& [t, arquivo] : tabelas) {
        t->setDatabaseName(kAliasPranchelo);
        t->setTableName(QLatin1String(arquivo));
    }
    // Detail, master, index of the detail. The index covers the column matched against the
    // master's Codigo: with project 4 current, tbbdados shows the rows whose CodigoProjeto is 4,
    // and tbtabs and tbcpos narrow in turn.
    const std::tuple<desktop::Table*, desktop::Table*, const char*> detalhes[] = {
        {&tbbdados, &tbproj, "xCodigoProjeto"}, {&tbtabs, &tbbdados, "xBancoDados"}, {&tbcpos, &tbtabs, "xCodigoTabela"}};
    for (const auto& [d, m, indice] : detalhes) {
        d->setIndexName(QLatin1String(indice));
        d->setMasterFields(QStringLiteral("Codigo"));
        d->setMasterSource(m);
    }
    // Kept in a replaceable function so that Execute can run without a real window; a replacement
    // must return a QDialog result code.
    MostraModal = [this] {
        showMaximized();
        return exec();
    };
}

void TFrSelCposProj::Execute(desktop::Table& destino, int tabelaDestino) {
    GaranteRegistroProjetos();
    // Declared before the first Open, so a table that fails to open still gets the others closed,
    // details before masters.
    struct Fecha {
        TFrSelCposProj* j;
        ~Fecha() {
            for (desktop::Table* t : {&j->tbcpos, &j->tbtabs, &j->tbbdados, &j->tbproj}) t->Close();
        }
    } fecha{this};
    for (desktop::Table* t : {&tbproj, &tbbdados, &tbtabs, &tbcpos}) t->Open();
    PageControl1->setActivePageIndex(0);
    DBGrid4->ClearSelectedRows();
    if (MostraModal() != QDialog::Accepted) return;
    // A row still being edited is stored first, before its code is read and before Append moves
    // away from it.
    if (destino.Editing()) destino.Post();
    // Read once before the loop, since Append changes the current row. On a row whose CodigoTabela
    // is 12 every copy gets 12; with RecNo 0 the parameter is used.
    const int tabela = destino.RecNo() > 0 ? destino.FieldByName(QStringLiteral("CodigoTabela")).AsInteger() : tabelaDestino;
    QList<int> marcadas;
    for (const auto b : DBGrid4->SelectedRows()) marcadas << int(b);
    std::sort(marcadas.begin(), marcadas.end());  // the grid's order is the key order
    for (const int marca : marcadas) {
        tbcpos.GotoBookmark(marca);
        destino.Append();
        destino.FieldByName(QStringLiteral("CodigoTabela")).setAsInteger(tabela);
        // Values pass untyped, so one loop serves text, integer and boolean columns.
        for (const char* c : kCopiadas)
            destino.FieldByName(QLatin1String(c)).setValue(tbcpos.FieldByName(QLatin1String(c)).value());
        destino.Post();
    }
}

}  // namespace pranchelo
