/*
 * Shows the NCM consultation in a modal window with a single grid. ConsultaNcmEstruturado opens
 * the query through dmdb, runs the modal loop and releases the grid afterwards. A click on a
 * column title goes through DBGrid1TitleClick to ReordenaConsulta, which opens the query again in
 * that column's order and restores the position. Each opening releases the query the grid held
 * before.
 */
#include "tools/ncm/Consultas.h"

#include "common/CadastroPagina.h"
#include "common/QueryPool.h"
#include "common/Rotinasgerais.h"
#include "tools/ncm/Dmoddb.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace zelmonte {

TFrConsultas* FrConsultas = nullptr;

TFrConsultas::TFrConsultas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrConsultas"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* l = new QVBoxLayout(TabSheet1);
    auto* topo = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&Retornar"), TabSheet1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Without this, Enter pressed in the dialog could trigger the button and close the window.
    BitBtn1->setAutoDefault(false);
    topo->addWidget(BitBtn1);
    topo->addStretch();
    l->addLayout(topo);
    DBGrid1 = new ui::DBGrid(TabSheet1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    l->addWidget(DBGrid1, 1);
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));
    Rotinasgerais::EscondeAbas(PageControl1);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QDialog::reject);
    connect(DBGrid1, &ui::DBGrid::titleClicked, this,
            [this](int coluna) { registros::ExecutaTratando([this, coluna] { DBGrid1TitleClick(coluna); }); });
    // ConsultaNcmEstruturado calls this member instead of exec(), so another function can take the
    // place of the modal loop.
    MostraModal = [this] { return exec(); };
}

TFrConsultas::~TFrConsultas() {
    consulta::QueryPool::LiberaGrade(DBGrid1);
    // The global is cleared only when it points at this window; destroying another instance leaves
    // it alone.
    if (FrConsultas == this) FrConsultas = nullptr;
}

void TFrConsultas::ConsultaNcmEstruturado() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    // Maximised, and as large as the screen's free area before that, so that
    // the twelve columns have their room where the maximising is not honoured.
    if (const QScreen* tela = screen()) resize(tela->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);
    AbreNcmEstruturado(QString());
    try {
        MostraModal();
    } catch (...) {
        // An exception would skip the release after the block, so the grid is released here too
        // before it goes on to the caller.
        dmdb->LiberaGrade(DBGrid1);
        throw;
    }
    dmdb->LiberaGrade(DBGrid1);
}

void TFrConsultas::AbreNcmEstruturado(const QString& ordem) {
    dmdb->LiberaGrade(DBGrid1);
    DBGrid1->setDataSource(dmdb->CsNCMEstruturado(ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 300);
    PageControl1->setActivePage(TabSheet1);
}

void TFrConsultas::ReordenaConsulta(const QString& coluna) {
    const fb::Query* antes = DBGrid1->DataSet();
    // Zero stands for no row to return to: no query, a closed one or an empty one.
    const int linha = antes && antes->Active() && !antes->IsEmpty() ? antes->RecNo() : 0;
    const int selecionada = DBGrid1->SelectedIndex();
    // This releases the query that antes points to, so antes must not be used from here on; row
    // and column were copied beforehand for that reason.
    AbreNcmEstruturado(coluna);
    // The same row number and column on the query the grid shows now.
    fb::Query* q = DBGrid1->DataSet();
    // The row is capped at the new count: row 12 of a result that now has 8 rows lands on row 8.
    if (linha > 0 && q && q->Active() && !q->IsEmpty()) q->setRecNo(std::min(linha, q->RecordCount()));
    DBGrid1->setSelectedIndex(selecionada);
}

void TFrConsultas::DBGrid1TitleClick(int coluna) {
    if (coluna < 0 || coluna >= DBGrid1->ColumnCount()) return;
    ReordenaConsulta(DBGrid1->Column(coluna).FieldName());
}

}  // namespace zelmonte
