// The Simples Nacional calculator of the audit query window: a date, the
// month's revenue and the revenue of the last twelve months give the band of
// the built-in Annex I table in force at that date, and the band computes the
// month's six taxes and writes itself into the grid. The fields keep what
// the user typed between uses.

#include "audit/TFrConsultas.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "registers/Classes_tsimplesnacional.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

}  // namespace

void TFrConsultas::ConstroiSimplesNacional(QWidget* pagina) {
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    auto* grupo = new QGroupBox(S(" DADOS PARA CÁLCULO "), pagina);
    grupo->setObjectName(S("GroupBoxDadosSimples"));
    auto* lg = new QHBoxLayout(grupo);
    EditDataSimples = new QDateEdit(QDate(2016, 9, 29), grupo);
    EditDataSimples->setObjectName(S("DateTimePickerSimples"));
    EditDataSimples->setDisplayFormat(S("dd/MM/yyyy"));
    EditDataSimples->setCalendarPopup(true);
    EditFaturamentoMes = new QLineEdit(S("100000"), grupo);
    EditFaturamentoMes->setObjectName(S("EditFaturamentoMes"));
    EditFaturamento12Meses = new QLineEdit(S("950000"), grupo);
    EditFaturamento12Meses->setObjectName(S("EditFaturamento12Meses"));
    const std::pair<const char*, QWidget*> campos[] = {
        {"Data:", EditDataSimples},
        {"Faturamento Mes", EditFaturamentoMes},
        {"Faturamento Últimos 12 meses", EditFaturamento12Meses},
    };
    for (const auto& [rotulo, campo] : campos) {
        auto* r = new QLabel(S(rotulo), grupo);
        r->setBuddy(campo);
        lg->addWidget(r);
        lg->addWidget(campo);
    }
    BtCalculaSimples = inicial::Botao(grupo, S("BtCalculaSimples"), S("Calcula"));
    lg->addWidget(BtCalculaSimples);
    lg->addStretch(1);
    l->addWidget(grupo);
    auto* painel = inicial::Titulo(pagina, S("VALORES CALCULADOS"));
    painel->setObjectName(S("PanelValoresSimples"));
    l->addWidget(painel);
    GradeSimples = new QTableWidget(pagina);
    GradeSimples->setObjectName(S("StringGridSimples"));
    GradeSimples->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(GradeSimples, 1);
    // The way back, as the window's other pages have it.
    BtRetornaSimples = inicial::Botao(pagina, S("BtRetornaSimples"), S("&Retornar"));
    BtRetornaSimples->setAutoDefault(false);
    l->addWidget(BtRetornaSimples, 0, Qt::AlignLeft);
    connect(BtRetornaSimples, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtCalculaSimples, &QPushButton::clicked, this, [this] { janela::Protege([this] { CalculaSimplesClick(); }); });
}

int TFrConsultas::CalculaSimplesNacional() {
    PageControl1->setActivePage(TabSheet(SimplesNacional));
    return Mostra();
}

void TFrConsultas::CalculaSimplesClick() {
    // Both amounts are read before anything changes: a bad one names its
    // field and leaves the grid as it was.
    const fb::Decimal mes = Rotinasgerais::ValidaValorDigitado(S("Faturamento Mes"), EditFaturamentoMes->text());
    const fb::Decimal dozeMeses =
        Rotinasgerais::ValidaValorDigitado(S("Faturamento Últimos 12 meses"), EditFaturamento12Meses->text());
    const QString data = EditDataSimples->date().toString(S("dd/MM/yyyy"));
    TItemAnexo1* faixa = TabelasSimplesNac.ObtemFaixa(data, dozeMeses);
    if (!faixa) {
        ui::ShowMessage(S("elemento faixa não pode ser obtido"));
        return;
    }
    faixa->CalculaValores(mes);
    faixa->PreencheGrade(GradeSimples);
}
