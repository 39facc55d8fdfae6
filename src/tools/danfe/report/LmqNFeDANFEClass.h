#pragma once

// The base of the NF-e (model 55) DANFE renderers: the options only the
// NF-e DANFE has, the texts of an item's description (approximate taxes,
// vehicles, medicines, batches, weapons, fuels) and the text of the
// additional-information area.

#include "tools/danfe/report/LmqDFeReport.h"

#include <cstdint>
#include <set>

namespace lumarquete {

enum class TDetVeiculo : std::uint8_t {
    dv_tpOp, dv_chassi, dv_cCor, dv_xCor, dv_pot, dv_cilin, dv_pesoL, dv_pesoB, dv_nSerie, dv_tpComb, dv_nMotor,
    dv_CMT, dv_dist, dv_anoMod, dv_anoFab, dv_tpPint, dv_tpVeic, dv_espVeic, dv_VIN, dv_condVeic, dv_cMod,
    dv_cCorDENATRAN, dv_lota, dv_tpRest
};
enum class TDetMedicamento : std::uint8_t { dm_nLote, dm_qLote, dm_dFab, dm_dVal, dm_vPMC };
enum class TDetArmamento : std::uint8_t { da_tpArma, da_nSerie, da_nCano, da_descr };
enum class TDetCombustivel : std::uint8_t {
    dc_cProdANP, dc_CODIF, dc_qTemp, dc_UFCons, dc_CIDE, dc_qBCProd, dc_vAliqProd, dc_vCIDE
};
enum class TDetRastro : std::uint8_t { dr_nLote, dr_qLote, dr_dFab, dr_dVal, dr_cAgreg };

class TLmqNFeDANFEClass : public TLmqDFeDANFeReport {
public:
    TImprimirUnidQtdeValor ImprimeValor = TImprimirUnidQtdeValor::iuComercial;
    bool ImprimeDescPorPercentual = false;
    bool ImprimeDetalhamentoEspecifico = true;
    TpcnImprimeDescAcrescItem ImprimeDescAcrescItem = TpcnImprimeDescAcrescItem::idaiSempre;
    TPosRecibo PosCanhoto = TPosRecibo::prCabecalho;
    TPosReciboLayout PosCanhotoLayout = TPosReciboLayout::prlPadrao;
    bool ExibeResumoCanhoto = true;
    QString TextoResumoCanhoto;
    bool ExibeCampoFatura = true;
    bool ExibeDadosISSQN = false;
    bool ExibeDadosDocReferenciados = true;
    std::set<TDetVeiculo> DetVeiculos{TDetVeiculo::dv_chassi, TDetVeiculo::dv_xCor,  TDetVeiculo::dv_nSerie,
                                      TDetVeiculo::dv_tpComb, TDetVeiculo::dv_nMotor, TDetVeiculo::dv_anoMod,
                                      TDetVeiculo::dv_anoFab};
    std::set<TDetMedicamento> DetMedicamentos{TDetMedicamento::dm_nLote, TDetMedicamento::dm_qLote,
                                              TDetMedicamento::dm_dFab, TDetMedicamento::dm_dVal,
                                              TDetMedicamento::dm_vPMC};
    std::set<TDetArmamento> DetArmamentos{TDetArmamento::da_tpArma, TDetArmamento::da_nSerie,
                                          TDetArmamento::da_nCano, TDetArmamento::da_descr};
    std::set<TDetCombustivel> DetCombustiveis{
        TDetCombustivel::dc_cProdANP, TDetCombustivel::dc_CODIF,    TDetCombustivel::dc_qTemp,
        TDetCombustivel::dc_UFCons,   TDetCombustivel::dc_CIDE,     TDetCombustivel::dc_qBCProd,
        TDetCombustivel::dc_vAliqProd, TDetCombustivel::dc_vCIDE};
    std::set<TDetRastro> DetRastros{TDetRastro::dr_nLote, TDetRastro::dr_qLote, TDetRastro::dr_dFab,
                                    TDetRastro::dr_dVal, TDetRastro::dr_cAgreg};
    bool ExpandirDadosAdicionaisAuto = false;
    TpcnInformacoesDePagamento ExibeCampoDePagamento = TpcnInformacoesDePagamento::eipNunca;

    TpcnPercentualTributos TributosPercentual() const { return tributosPercentual_; }
    // Any base but ptPersonalizado also resets the fixed percentage to 0.
    void SetTributosPercentual(TpcnPercentualTributos valor);
    double TributosPercentualPersonalizado() const { return tributosPercentualPersonalizado_; }
    // Kept only under ptPersonalizado; 0 otherwise.
    void SetTributosPercentualPersonalizado(double valor);

    // The base text, the approximate taxes and, with
    // ImprimeDetalhamentoEspecifico, vehicles, medicines, batches, weapons
    // and fuels in that order.
    QString ManterinfAdProd(const TNFe& aNFE, int inItem) const override;

    // Each detail text opens with the detail separator and closes every
    // entry with it; an item index outside the items gives "".
    virtual QString ManterVeiculos(const TNFe& aNFE, int inItem) const;
    virtual QString ManterMedicamentos(const TNFe& aNFE, int inItem) const;
    virtual QString ManterArma(const TNFe& aNFE, int inItem) const;
    virtual QString ManterCombustivel(const TNFe& aNFE, int inItem) const;
    virtual QString ManterRastro(const TNFe& aNFE, int inItem) const;
    // The discount shown: the value, or with ImprimeDescPorPercentual its
    // percentage of unit value times quantity (0 when any is not above 0).
    virtual double ManterVDesc(double dvDesc, double dVUnCom, double dQCom) const;
    // The referenced documents, side by side under their headings.
    virtual QString ManterDocreferenciados(const TNFe& aNFE) const;
    // The contingency notice by the emission type.
    virtual QString ManterContingencia(const TNFe& aNFE) const;
    // The note's tax percentage on the chosen base.
    virtual double ManterVTribPerc(double dVTotTrib, double dVProd, double dVNF) const;
    // The item's approximate taxes and their percentage.
    virtual QString ManterValAprox(const TNFe& aNFE, int inItem) const;

    // Whether the discount column is shown for the value.
    bool ManterColunaDesconto(double valor) const;
    // The authorisation protocol of a contingency note authorised later.
    QString ManterProtocolo(const TNFe& aNFE) const;
    QString ManterSuframa(const TNFe& aNFE) const;
    // The payments, when they go into the additional information.
    QString ManterPagamentos(const TNFe& aNFE) const;
    // The whole additional information, each ";" a line break.
    QString ManterInformacoesDadosAdicionais(const TNFe& aNFE) const;

protected:
    QString NomeClasse() const override { return QStringLiteral("TLmqNFeDANFEClass"); }

private:
    TpcnPercentualTributos tributosPercentual_ = TpcnPercentualTributos::ptValorProdutos;
    double tributosPercentualPersonalizado_ = 0;
};

// Adds an entry to a text of entries side by side: heading and body when the
// text is empty, ", " and the body when the heading is in the text already,
// else ", ", the heading and the body.
QString AdicionarLadoALado(const QString& texto, const QString& cabecalho, const QString& corpo);

}  // namespace lumarquete
