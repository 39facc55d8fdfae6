#pragma once

// The ECF page of the workbench (TabSheet10): the audit's register of the
// taxpayer's fiscal printers (AUD_ECF150_CAD) with its edit panel, the Z
// readings typed for one ECF (AUD_ECF151_LEITZ) and the taxpayer's ECFs in
// the ZUF data, carried into the register.

#include "audit/TFrAuditorias.h"

#include <QObject>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAuditorias::PaginasEcf : public QObject {
public:
    explicit PaginasEcf(TFrAuditorias* janela);

    // ---- register
    // The register on the first sub-page; the order text is passed on.
    void MostraCadastroEcfs(const QString& ordem);
    void BitBtn9Click();   // "&Retornar": the page in front when the register was chosen
    void Button21Click();  // "&Adiciona"
    void Button22Click();  // "Altera"
    void Button23Click();  // "Exclui"
    void BitBtn18Click();  // "&Salva"
    void BitBtn19Click();  // "&Desiste"
    // ---- ECFs of the ZUF data
    void Button11Click();  // "Importa ECF´s do ZUF"
    void BitBtn10Click();  // "&Retornar" of the ZUF page
    void Button16Click();  // "Transporta para Auditoria"
    // ---- Z readings
    void MostraLeiturasZ(const QString& texto);
    void DBGrid2DblClick() { MostraLeiturasZ(QString()); }
    void Button17Click();  // "&Adiciona"
    void Button19Click();  // "Altera"
    void Button20Click();  // "Exclui"
    void BitBtn20Click();  // "&Salva"
    void BitBtn21Click();  // "&Desiste"
    void BitBtn6Click();   // "&Retornar" of the readings

    ui::PageControl* PageControlTab10 = nullptr;
    QWidget *TabSheet10_1 = nullptr, *TabSheet10_2 = nullptr, *TabSheet10_3 = nullptr;
    ui::DBGrid *DBGrid2 = nullptr, *DBGrid10 = nullptr, *DBGrid3 = nullptr;
    QLabel *Label15 = nullptr, *Label24 = nullptr, *Label16 = nullptr, *RotuloOperacaoZ = nullptr;
    QPushButton *BitBtn9 = nullptr, *Button11 = nullptr, *Button21 = nullptr, *Button22 = nullptr, *Button23 = nullptr,
                *BitBtn18 = nullptr, *BitBtn19 = nullptr, *BitBtn10 = nullptr, *Button16 = nullptr;
    QGroupBox* GroupBox12 = nullptr;
    QLineEdit *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr, *Edit20 = nullptr,
              *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr,
              *Edit26 = nullptr;
    // Z-reading sub-page and its panel.
    QPushButton *Button17 = nullptr, *Button19 = nullptr, *Button20 = nullptr, *BitBtn20 = nullptr, *BitBtn21 = nullptr,
                *BitBtn6 = nullptr;
    QGroupBox* PainelLeituraZ = nullptr;
    QLineEdit *LzCodigo = nullptr, *LzCodigoEcf = nullptr, *LzData = nullptr, *LzCoo = nullptr, *LzReducao = nullptr,
              *LzCupons = nullptr, *LzCancelados = nullptr, *LzTotGeral = nullptr, *LzVendaBruta = nullptr,
              *LzVendaLiquida = nullptr;
    int OperacaoLeituraZ = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ConstroiCadastro();
    void ConstroiLeituras();
    void ConstroiZuf();
    void PreencheDaLinha();
    void AbreLeitura(int operacao, const QString& palavra);
    TFrAuditorias* janela_;
};
