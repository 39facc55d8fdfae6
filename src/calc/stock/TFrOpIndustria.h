#pragma once

// Industrial operations: the register of final products and of the raw
// materials, with their quantities, that make up each of them. Every edit
// panel acts on the row it was opened for, whatever row its grid stands on
// when "&Salva" is pressed; deleting a final product deletes its raw
// materials with it; each confirmed write is one unit of work.

#include "common/CadastroPagina.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrOpIndustria : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrOpIndustria(QWidget* parent = nullptr);

    // Shows the start page and runs the window modally.
    int Execute();
    // How Execute shows the window: exec() unless a test puts another
    // showing in its place.
    std::function<int()> MostraModal;

    void BitBtn1Click();  // Monta Conversão de Mat.Primas em Produto Final
    // Final products.
    void Button1Click();  // NOVO
    void Button2Click();  // ALTERA
    void Button3Click();  // EXCLUI
    void Button4Click();  // VER
    void BitBtn6Click();  // &Salva
    void BitBtn7Click();  // &Desiste
    void BitBtn8Click();  // <<<
    void BitBtn2Click();  // &Retornar
    void DBGrid1DblClick();
    // Raw materials.
    void Button5Click();  // NOVO
    void Button6Click();  // ALTERA
    void Button7Click();  // EXCLUI
    void Button8Click();  // VER
    void BitBtn4Click();  // &Salva
    void BitBtn5Click();  // &Desiste
    void BitBtn9Click();  // <<<
    void BitBtn3Click();  // &Retornar

    void MostraProdutosFinais();
    void MostraMateriasPrimas();
    void EditaDados_OpMontaPf(int op);
    void EditaDados_OpMatPriPFinal(int op);

    QLabel* LabelServico = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtnFecha = nullptr;
    // Final products.
    QPushButton *BitBtn2 = nullptr, *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    QGroupBox* GroupBoxPf = nullptr;
    QLabel* LabelOpPf = nullptr;
    QLineEdit *EditPfCodigo = nullptr, *EditPfDescricao = nullptr, *EditPfControle = nullptr;
    QPushButton *BitBtn8 = nullptr, *BitBtn6 = nullptr, *BitBtn7 = nullptr;
    // Raw materials.
    QPushButton *BitBtn3 = nullptr, *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr;
    QLabel *LabelPfCodigo = nullptr, *LabelPfDescricao = nullptr, *LabelPfOutros = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;
    QGroupBox* GroupBoxMp = nullptr;
    QLabel* LabelOpMp = nullptr;
    QLineEdit *EditMpCodigo = nullptr, *EditMpProdFinal = nullptr, *EditMpMatPrima = nullptr,
              *EditMpQuantidade = nullptr, *EditMpObs = nullptr, *EditMpControle = nullptr;
    QPushButton *BitBtn9 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr;

    int OperacaoPf = 0;
    int OperacaoMp = 0;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The key of the row each panel was opened for (empty for an addition).
    QString chavePf_;
    QString chaveMp_;
    // The final product whose raw materials page 3 lists.
    QString prodFinal_;
    QStringList listaSql_;
};

extern TFrOpIndustria* FrOpIndustria;
TFrOpIndustria& FrOpIndustriaJanela();
