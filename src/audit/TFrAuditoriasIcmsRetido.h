#pragma once

// "ICMS RETIDO PELO FORNECEDOR" (TabSheet13_12): the entry items from other
// states whose NF-e carry ICMS tax-substitution data, with four totals, and
// the auditor's decisions on them: the retention admitted, the ST paid at the
// source, the situation of the retention and the no-anticipation mark.

#include "audit/TFrAuditorias.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class DBGrid;
}  // namespace ui

class TFrAuditorias::IcmsRetido : public QObject {
public:
    explicit IcmsRetido(TFrAuditorias* janela);

    // "Icms Retido na NF de Origem Importada": the years of the audit in
    // ComboBox7, then the page.
    void Abre();
    // Loads the grid for the year of ComboBox7 and the state of CheckBox41,
    // sums the four totals and shows the page.
    void MostraIcmsRetidoFornecedor(const QString& ordem);
    // The same, staying on the current record and column.
    void AtualizaIcmsRetidoFornecedor(const QString& ordem);

    void Button161Click();  // "ATRIBUI"
    void Button162Click();  // "Admite os valores retidos pelos fornecedores"
    void DefineNaoAntecipar(bool marca);
    void DefineStPagoNaFonte(bool pago);
    void Button255Click();  // "Definir" of the retention situation
    void Button214Click();  // "Exporta TXT"
    void BitBtn85Click();   // "&Retornar"

    ui::DBGrid* DBGrid84 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QCheckBox* CheckBox41 = nullptr;
    QLineEdit* Edit104 = nullptr;
    // The four totals: ST, retained, for the destination, admitted.
    QGroupBox *GrupoSt = nullptr, *GrupoRet = nullptr, *GrupoDest = nullptr, *GrupoAdmitido = nullptr;
    QLabel *TotalSt = nullptr, *TotalRet = nullptr, *TotalDest = nullptr, *TotalAdmitido = nullptr;

    // The product sheet on a product code (the product register's by default).
    std::function<int(const QString&)> FichaProduto;

private:
    // The keys of the selected rows, or of every listed row.
    QStringList ChavesSelecionadas() const;
    QStringList ChavesListadas() const;
    // One statement over the keys in blocks, all in one unit of work.
    void Grava(const QString& atribuicoes, const QStringList& chaves);
    // The common course of the mark operations: a question over all rows
    // (select-first message after a No) or over the selected ones.
    void MarcaLinhas(const QString& perguntaTodos, const QString& selecioneMsg, const QString& perguntaSelecao,
                     const QString& atribuicoes);
    TFrAuditorias* janela_;
};
