#include "reports/TFrRelatorios2.h"

#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "reports/RelatoriosComum.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFrRelatorios2* FrRelatorios2 = nullptr;

TFrRelatorios2::TFrRelatorios2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrRelatorios2"));
    auto* v = new QVBoxLayout(this);
    auto* b = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&Retornar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    b->addWidget(BitBtn1);
    b->addStretch(1);
    v->addStretch(1);
    v->addLayout(b);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    Painel0 = new QLabel(StatusBar1);
    Painel1 = new QLabel(StatusBar1);
    StatusBar1->addWidget(Painel0);
    StatusBar1->addWidget(Painel1, 1);
    v->addWidget(StatusBar1);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrRelatorios2::BitBtn1Click);
}

void TFrRelatorios2::ZeraTotais() {
    for (double* t : {TotaisA, TotaisB, TotaisC, TotaisD}) std::fill(t, t + 15, 0.0);
    NumeroOrdem = 1;
}

void TFrRelatorios2::PosicionaAssinatura(int numero, report::Element& imagem) {
    relatorios::PosicionaAssinatura(numero, imagem);
}

void TFrRelatorios2::FormShow() {
    setWindowTitle(servico.TextoServico());
    Painel0->setText(dmarquivos ? dmarquivos->NomeServidor() : QString());
    Painel1->setText(dmarquivos ? dmarquivos->NomeBancoDeDados() : QString());
}

void TFrRelatorios2::BitBtn1Click() { close(); }

void TFrRelatorios2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}
