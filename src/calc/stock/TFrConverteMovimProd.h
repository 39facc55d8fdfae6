#pragma once

// The wholesale-to-retail conversion window: shows the wholesale product of
// a movement, refuses it when its rate is no whole number of retail units
// above 1, lets the auditor pick or create the matching retail product and
// returns the confirmed pair. It writes nothing but a created retail
// product; what the pair changes is up to the caller.

#include "calc/stock/TInfConvUnitAtacVarej.h"
#include "records/TInfProduto.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;
class QStatusBar;

class TFrConverteMovimProd : public QDialog {
    Q_OBJECT
public:
    explicit TFrConverteMovimProd(QWidget* parent = nullptr);

    // The pair confirmed for the product of that code; the two texts are
    // only shown. An empty record when the product is missing, is no
    // wholesale product, or the window is cancelled.
    TInfConvUnitAtacVarej Execute(const QString& codigo, const QString& texto2, const QString& texto3);
    // How Execute shows the window: exec() unless a test puts another
    // showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    void BitBtn1Click();  // &Confirma
    void BitBtn2Click();  // Cancel
    void BitBtn3Click();  // Seleciona Produto Varejo Correspondente
    void BitBtn4Click();  // Edita Produto
    void BitBtn5Click();  // Cria Produto Varejo

    bool VerificaUnidadeAtacado();
    void LimpaTela();
    void ExibeTelaProdAtacado();
    void ExibeTelaProdVarejo();

    TInfCadProd CadProdAtacado;
    TInfCadProd CadProdVarejo;

    QLabel* LabelServico = nullptr;
    QList<QLabel*> LabelsAtacado, LabelsVarejo, LabelsMovimento, LabelsMovimento2;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    static void Exibe(const QList<QLabel*>& rotulos, const TInfCadProd& p);
    QStringList lista_;
};

extern TFrConverteMovimProd* FrConverteMovimProd;
TFrConverteMovimProd& FrConverteMovimProdJanela();
