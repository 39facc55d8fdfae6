#include "app/TFrInicialCorrigeErrosApl.h"

#include "common/TFrInicialControles.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivosapl.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

TFrCorrigeErrosApl* FrCorrigeErrosApl = nullptr;

namespace {

Tdmarquivosapl& Consultas() {
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não criado"));
    return *dmarquivosapl;
}

}  // namespace

TFrCorrigeErrosApl::TFrCorrigeErrosApl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrCorrigeErrosApl"));
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet1, QStringLiteral("Início"));
    auto* l1 = new QVBoxLayout(TabSheet1);
    l1->addWidget(inicial::Titulo(TabSheet1, QStringLiteral("CORRIGE ERROS NO BANCO DE DADOS DA APLICAÇÃO")));
    Button1 = inicial::Botao(TabSheet1, QStringLiteral("Button1"), QStringLiteral("Contribuintes sem número de inscrição"));
    l1->addWidget(Button1, 0, Qt::AlignLeft);
    l1->addStretch(1);
    BitBtn2 = inicial::Botao(TabSheet1, QStringLiteral("BitBtn2"), QStringLiteral("&Retornar"));
    l1->addWidget(BitBtn2, 0, Qt::AlignLeft);

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet2, QStringLiteral("Contribuintes"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    QLabel* cab = inicial::Titulo(TabSheet2, QStringLiteral("Contribuintes sem número de inscrição"));
    l2->addWidget(cab);
    DBGrid1 = new ui::DBGrid(TabSheet2);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    cab->setBuddy(DBGrid1);
    l2->addWidget(DBGrid1, 1);
    auto* b = new QHBoxLayout;
    Button2 = inicial::Botao(TabSheet2, QStringLiteral("Button2"), QStringLiteral("Corrige"));
    BitBtn1 = inicial::Botao(TabSheet2, QStringLiteral("BitBtn1"), QStringLiteral("&Retornar"));
    b->addWidget(Button2);
    b->addWidget(BitBtn1);
    b->addStretch(1);
    l2->addLayout(b);

    Rotinasgerais::EscondeAbas(PageControl1);
    MostraModal = [this] { return exec(); };

    auto protege = [this](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ui::dialogs().Message(QString::fromUtf8(e.what()), QApplication::applicationName(), ui::Dialogs::Icon::Error);
        }
    };
    connect(Button1, &QPushButton::clicked, this, [this, protege] { protege([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this, protege] { protege([this] { Button2Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this, protege] { protege([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TFrCorrigeErrosApl::Execute() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    PageControl1->setActivePage(TabSheet1);
    setWindowState(windowState() | Qt::WindowMaximized);
    MostraModal();
}

void TFrCorrigeErrosApl::Button1Click() {
    Tdmarquivosapl& m = Consultas();
    m.LiberaGrade(DBGrid1);
    DBGrid1->setDataSource(m.AaContribSemNumeroInscricao(QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 300);
    PageControl1->setActivePage(TabSheet2);
}

void TFrCorrigeErrosApl::Button2Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("CORRIGE CONTRIBUINTES SEM NUMERO DE INSCRIÇÃO"))) return;
    Tdmarquivosapl& m = Consultas();
    ui::DataSource* ds = DBGrid1->dataSource();
    fb::Query* q = ds ? ds->DataSet() : nullptr;
    if (q && q->Active()) {
        // The grid's own query, walked where the user sees it (the rows it
        // shows are the ones corrected).
        q->First();
        while (!q->Eof()) {
            const int numero = Rotinasfirebird::ProximoCodigo(m.proc(), Geralbrevanton::AA000_CADCONTRIB);
            QStringList l;
            l << QStringLiteral("UPDATE ") + Geralbrevanton::AA000_CADCONTRIB;
            l << QStringLiteral("SET INSCRICAO = ") + QString::number(numero);
            l << QStringLiteral("WHERE CNPJ = ") +
                     Rotinasgerais::TrataStringFirebird(q->FieldByName(QStringLiteral("CNPJ")).AsString());
            m.EnviaComandoDb(l);
            q->Next();
        }
        q->First();
    }
    Button1Click();
}

void TFrCorrigeErrosApl::BitBtn1Click() {
    Consultas().LiberaGrade(DBGrid1);
    PageControl1->setActivePage(TabSheet1);
}

void TFrCorrigeErrosApl::BitBtn2Click() { done(QDialog::Rejected); }

void TFrCorrigeErrosApl::FormKeyPress(QChar key) {
    if (key == QChar(27)) done(QDialog::Rejected);
}

void TFrCorrigeErrosApl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(event);
}
