/*
 * Gives the first report window its object name, its running totals and its retired-report notice,
 * and passes signature placing and header texts on to the shared functions in relatorios.
 */
#include "reports/TFrRelatorios.h"

#include "reports/RelatoriosComum.h"
#include "ui/Dialogs.h"

TFrRelatorios* FrRelatorios = nullptr;

TFrRelatorios::TFrRelatorios(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("FrRelatorios")); }

void TFrRelatorios::ZeraTotais() {
    // Each pointer is the first of 15 elements, so this bound must follow the array sizes in the
    // class: 4 x 15 = 60 totals.
    for (double* t : {TotaisA, TotaisB, TotaisC, TotaisD}) std::fill(t, t + 15, 0.0);
}

void TFrRelatorios::PosicionaAssinatura(int numero, report::Element& imagem) {
    relatorios::PosicionaAssinatura(numero, imagem);
}

void TFrRelatorios::AvisaNovaRotina(int /*numero*/) {
    ui::dialogs().Message(QStringLiteral("use a nova rotina de impressão de relatórios das antecipações"));
}

QString TFrRelatorios::QRLabel254Print(const report::PrintContext&) { return relatorios::NomeEmpresaServico(); }
QString TFrRelatorios::QRLabel255Print(const report::PrintContext&) { return relatorios::InscricaoEstabServico(); }
QString TFrRelatorios::QRLabel256Print(const report::PrintContext&) { return relatorios::CnpjEstabServico(); }
QString TFrRelatorios::QRLabel343Print(const report::PrintContext&) { return relatorios::EnderecoEstabServico(); }
