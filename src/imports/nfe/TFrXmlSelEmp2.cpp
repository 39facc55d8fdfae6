/*
 * Lets the user pick a party and then a month on two pages of one modal dialog, and turns the pair
 * into a date range. A double click on a party loads its months and turns the page; a double click
 * on a month accepts the dialog. Execute then reads the choice from the rows on which the two
 * grids' datasets stand, so both must stay open past the accept. They are given back on a cancel,
 * at the next Execute or in the destructor.
 */
#include "imports/nfe/TFrXmlSelEmp2.h"

#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "common/QueryPool.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrXmlSelEmp2* FrXmlSelEmp2 = nullptr;

TFrXmlSelEmp2& XmlSelEmp2() { return JanelaSobDemanda(FrXmlSelEmp2); }

using inicial::Botao;

TFrXmlSelEmp2::TFrXmlSelEmp2(Tdmxmlfb2* modulo, QWidget* parent) : QDialog(parent), modulo_(modulo) {
    setObjectName(QStringLiteral("FrXmlSelEmp2"));
    setWindowTitle(QString::fromUtf8("SELECIONA PERÍODO DO CONTRIBUINTE"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(inicial::Titulo(this, QString::fromUtf8("SELECIONA PERÍODO DO CONTRIBUINTE")));
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet1, QStringLiteral("Empresas"));
    auto* l1 = new QVBoxLayout(TabSheet1);
    l1->addWidget(new QLabel(QStringLiteral("Duplo clique na grade abaixo para selecionar a empresa"), TabSheet1));
    auto* legenda = new QLabel(QString::fromUtf8("Lista de emitentes/destinatários das NFs-e importadas"), TabSheet1);
    DBGrid2 = new ui::DBGrid(TabSheet1);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    legenda->setBuddy(DBGrid2);
    l1->addWidget(legenda);
    l1->addWidget(DBGrid2, 1);
    BitBtn1 = Botao(TabSheet1, QStringLiteral("BitBtn1"), QStringLiteral("&Retornar"));
    l1->addWidget(BitBtn1, 0, Qt::AlignLeft);

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet2, QStringLiteral("Períodos"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    auto* dica = new QLabel(QStringLiteral("Duplo clique na grade abaixo para selecionar o contribuinte"), TabSheet2);
    l2->addWidget(dica);
    LabelCnpjCpf = inicial::Rotulo(TabSheet2, QStringLiteral("LabelCnpjCpf"));
    LabelNome = inicial::Rotulo(TabSheet2, QStringLiteral("LabelNome"));
    l2->addWidget(LabelCnpjCpf);
    l2->addWidget(LabelNome);
    DBGrid3 = new ui::DBGrid(TabSheet2);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    dica->setBuddy(DBGrid3);
    l2->addWidget(DBGrid3, 1);
    BitBtn2 = Botao(TabSheet2, QStringLiteral("BitBtn2"), QStringLiteral("&Retornar"));
    l2->addWidget(BitBtn2, 0, Qt::AlignLeft);
    // With the tabs hidden, the month page is reached through DBGrid2DblClick, which fills it
    // first.
    Rotinasgerais::EscondeAbas(PageControl1);

    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid2DblClick(); }); });
    connect(DBGrid3, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid3DblClick(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // A replacement must return QDialog::Accepted for a choice to be read, and must leave both
    // grids on a row.
    MostraModal = [this] { return exec(); };
}

TFrXmlSelEmp2::~TFrXmlSelEmp2() {
    // The destructor body runs before Qt deletes the child widgets, so both grid pointers are
    // still valid here.
    consulta::QueryPool::LiberaGrade(DBGrid2);
    consulta::QueryPool::LiberaGrade(DBGrid3);
    // Only the shared instance clears the global pointer; destroying a separately built picker
    // leaves it alone.
    if (FrXmlSelEmp2 == this) FrXmlSelEmp2 = nullptr;
}

// The module given at construction wins; without one the shared module is looked up at each call,
// not stored.
Tdmxmlfb2& TFrXmlSelEmp2::Modulo() const { return modulo_ ? *modulo_ : Dmxmlfb2(); }

TSelContribPer2 TFrXmlSelEmp2::Execute() {
    // An accepted run ends on the month page with both grids filled, so the page is reset and both
    // datasets are given back before the parties are queried again.
    PageControl1->setActivePage(TabSheet1);
    consulta::QueryPool::LiberaGrade(DBGrid3);
    consulta::QueryPool::LiberaGrade(DBGrid2);
    DBGrid2->setDataSource(Modulo().CsCnpjCpfEmitDest());
    TSelContribPer2 escolha;
    if (MostraModal() != QDialog::Accepted) {
        // A cancelled picker keeps no pair of the pool.
        consulta::QueryPool::LiberaGrade(DBGrid3);
        consulta::QueryPool::LiberaGrade(DBGrid2);
        return escolha;
    }
    fb::Query* empresa = DBGrid2->DataSet();
    fb::Query* periodo = DBGrid3->DataSet();
    // Without a row in both datasets the result goes back with Escolhido not set, as after a
    // cancel.
    if (!empresa || !periodo || empresa->Eof() || periodo->Eof()) return escolha;
    const QString mes = periodo->FieldByName(QStringLiteral("MES")).AsString();
    const QString ano = periodo->FieldByName(QStringLiteral("ANO")).AsString();
    // A month row without year or month (notes without date) names no
    // period.
    bool mesOk = false, anoOk = false;
    // toInt fails on empty text, so a row with neither value raises the error with "/" as its
    // period. The exception leaves Execute while the grids still hold their datasets.
    mes.toInt(&mesOk);
    ano.toInt(&anoOk);
    if (!mesOk || !anoOk)
        throw consulta::ErroConsulta(QStringLiteral("período sem mês ou ano: \"") + mes + QStringLiteral("/") + ano +
                                     QStringLiteral("\""));
    escolha.CnpjCpf = empresa->FieldByName(QStringLiteral("CNPJ_CPF")).AsString();
    // The month text goes in as the query gave it: "02" and "2024" make "01/02/2024", while the
    // closing date is worked out from the numbers 2 and 2024.
    escolha.DataInicial = QStringLiteral("01/") + mes + QStringLiteral("/") + ano;
    escolha.DataFinal = Rotinasgerais::TextoUltimoDiaMes(mes.toInt(), ano.toInt());
    escolha.Escolhido = true;
    return escolha;
}

// Needs an open dataset in DBGrid2 standing on a party, which DBGrid2DblClick checks beforehand.
// The previous party's months are given back before the new query is put in the grid.
void TFrXmlSelEmp2::MostraPeriodos() {
    consulta::QueryPool::LiberaGrade(DBGrid3);
    DBGrid3->setDataSource(
        Modulo().CsPeriodosXmlCnpj_Cpf(DBGrid2->DataSet()->FieldByName(QStringLiteral("CNPJ_CPF")).AsString(), QString()));
}

void TFrXmlSelEmp2::DBGrid2DblClick() {
    if (!DBGrid2->dataSource() || DBGrid2->DataSet()->Eof()) return;
    // Loaded before the labels and the page change: if the query throws, the party page stays in
    // front with the labels untouched.
    MostraPeriodos();
    LabelCnpjCpf->setText(
        text::TextoParaJanela(DBGrid2->DataSet()->FieldByName(QStringLiteral("CNPJ_CPF")).AsString()));
    LabelNome->setText(text::TextoParaJanela(DBGrid2->DataSet()->FieldByName(QStringLiteral("NOME")).AsString()));
    PageControl1->setActivePage(TabSheet2);
}

void TFrXmlSelEmp2::DBGrid3DblClick() {
    // An empty month list cannot accept the dialog.
    if (!DBGrid3->dataSource() || DBGrid3->DataSet()->Eof()) return;
    done(QDialog::Accepted);
}

void TFrXmlSelEmp2::BitBtn1Click() {
    // Execute releases this grid again after the rejection, so LiberaGrade has to accept a grid
    // that was already released.
    consulta::QueryPool::LiberaGrade(DBGrid2);
    done(QDialog::Rejected);
}

void TFrXmlSelEmp2::BitBtn2Click() {
    // Only the months are given back; the party grid keeps its rows, so another party can be
    // picked without a new query.
    consulta::QueryPool::LiberaGrade(DBGrid3);
    PageControl1->setActivePage(TabSheet1);
}
