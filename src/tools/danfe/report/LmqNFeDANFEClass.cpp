/*
 * Builds the texts an NF-e DANFE prints with its items and in its additional-information area,
 * together with small rules for tax percentages, discounts and the discount column. The text
 * functions read the note, consult the options held as public members and give "" when the note
 * lacks the data concerned, so their results are joined without further tests. ManterinfAdProd
 * assembles the texts of one item and ManterInformacoesDadosAdicionais those of the whole note.
 * The latter changes ";" into line breaks only after joining everything, so the parts it calls can
 * end their lines with a plain ";".
 */
#include "tools/danfe/report/LmqNFeDANFEClass.h"

#include "platform/text/BrFormat.h"
#include "tools/danfe/nfe/lmqValidador.h"

#include <QDateTime>

#include <cmath>

namespace lumarquete {

namespace {

const QString kFimDeLinha = QStringLiteral("\r\n");

// Days since 30 December 1899, the fraction the time of day.
QDateTime DataHoraDe(TDateTime valor) {
    // For 45000.75 this gives dias = 45000 and a fraction of 0.75, that is 64,800,000 ms, and so
    // 15 March 2023 at 18:00.
    const double dias = std::floor(valor);
    const qint64 ms = std::llround((valor - dias) * 86400000.0);
    return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(dias)), QTime(0, 0)).addMSecs(ms);
}

QString Data(TDateTime valor) { return text::DateToStr(DataHoraDe(valor).date()); }

double Valor(const Moeda& m) { return m.toDouble(); }

// The sign of the scaled integer is the sign of the amount whatever its scale, so no conversion to
// double is needed.
bool Positivo(const Moeda& m) { return m.value > 0; }

template <typename E>
bool Tem(const std::set<E>& conjunto, E membro) {
    return conjunto.count(membro) > 0;
}

}  // namespace

QString AdicionarLadoALado(const QString& texto, const QString& cabecalho, const QString& corpo) {
    if (texto.isEmpty()) return cabecalho + corpo;
    // The search covers the whole text, bodies included, so a heading must not occur inside
    // another heading or inside a body. Adding "(a)" and then "(b)" under "NFe Ref.:" gives "NFe
    // Ref.:(a), (b)"; "(c)" under "CTe Ref.:" then appends ", CTe Ref.:(c)".
    if (texto.contains(cabecalho)) return texto + QStringLiteral(", ") + corpo;
    return texto + QStringLiteral(", ") + cabecalho + corpo;
}

void TLmqNFeDANFEClass::SetTributosPercentual(TpcnPercentualTributos valor) {
    tributosPercentual_ = valor;
    if (valor != TpcnPercentualTributos::ptPersonalizado) tributosPercentualPersonalizado_ = 0;
}

// The two setters depend on their order: ptPersonalizado has to be chosen before the percentage is
// given, because under any other base the value passed here is replaced by 0.
void TLmqNFeDANFEClass::SetTributosPercentualPersonalizado(double valor) {
    tributosPercentualPersonalizado_ = tributosPercentual_ == TpcnPercentualTributos::ptPersonalizado ? valor : 0;
}

QString TLmqNFeDANFEClass::ManterinfAdProd(const TNFe& aNFE, int inItem) const {
    // The qualified call reaches the base's text; without the qualifier the function would call
    // itself. The approximate taxes are joined outside the option test below, since they depend on
    // ExibeTotalTributosItem alone. The detail functions are virtual, so a derived class can
    // replace one text and keep this order.
    QString r = TLmqDFeDANFeReport::ManterinfAdProd(aNFE, inItem) + ManterValAprox(aNFE, inItem);
    if (ImprimeDetalhamentoEspecifico)
        r += ManterVeiculos(aNFE, inItem) + ManterMedicamentos(aNFE, inItem) + ManterRastro(aNFE, inItem) +
             ManterArma(aNFE, inItem) + ManterCombustivel(aNFE, inItem);
    return r;
}

QString TLmqNFeDANFEClass::ManterValAprox(const TNFe& aNFE, int inItem) const {
    if (!ItemValido(aNFE, inItem) || !ExibeTotalTributosItem) return QString();
    const TDetCollectionItem& d = aNFE.Det.Items(inItem);
    const Moeda& trib = d.Imposto.vTotTrib;
    // A zero tax leaves the whole entry out, caption included.
    if (trib.value == 0) return QString();
    QString r = SeparadorDetalhamentos() + QStringLiteral("Val Aprox Tributos: ") + FormatarMoeda(trib);
    // The product value is the base unless ptValorNF is chosen, so ptPersonalizado uses it here
    // too; the custom percentage itself is applied in ManterVTribPerc. A tax of 18 on products of
    // 100 prints 18 percent.
    double base = Valor(d.Prod.vProd);
    if (tributosPercentual_ == TpcnPercentualTributos::ptValorNF) {
        // Exact to the ten-thousandth, as the currency fields are.
        const int64_t soma = d.Prod.vProd.rescaled(-4).value + d.Prod.vFrete.rescaled(-4).value +
                             d.Prod.vOutro.rescaled(-4).value + d.Prod.vSeg.rescaled(-4).value +
                             d.Imposto.IPI.vIPI.rescaled(-4).value + d.Imposto.ICMS.vICMSST.rescaled(-4).value;
        // The sum is a count of ten-thousandths: products of 100.00 and freight of 10.50 give
        // 1,000,000 + 105,000 = 1,105,000, which is 110.50. Adding integers keeps binary rounding
        // out until this one conversion.
        base = Moeda{soma, -4}.toDouble();
    }
    // With a base of 0 the tax amount still prints, without a percentage, and the division is
    // avoided.
    if (base != 0) r += QStringLiteral(" (") + FormatarNumero(Valor(trib) * 100 / base) + QStringLiteral("%)");
    return r;
}

QString TLmqNFeDANFEClass::ManterVeiculos(const TNFe& aNFE, int inItem) const {
    if (!ItemValido(aNFE, inItem)) return QString();
    const TveicProd& v = aNFE.Det.Items(inItem).Prod.veicProd;
    // The chassis number tells whether the item carries vehicle data; without it no other vehicle
    // field is looked at.
    if (v.chassi.isEmpty()) return QString();
    const QString sep = SeparadorDetalhamentos();
    using enum TDetVeiculo;
    // Every line is composed first and filtered afterwards, and the order of this table is the
    // printed order. A new member of TDetVeiculo needs a row here, or choosing it in DetVeiculos
    // has no effect.
    const std::pair<TDetVeiculo, QString> linhas[] = {
        {dv_tpOp, QStringLiteral("TIPO DA OPERAÇÃO: ") + VeiculosTipoOperStr(v.tpOP)},
        {dv_chassi, QStringLiteral("CHASSI: ") + v.chassi},
        {dv_cCor, QStringLiteral("CÓDIGO DA COR: ") + v.cCor},
        {dv_xCor, QStringLiteral("NOME DA COR: ") + v.xCor},
        {dv_pot, QStringLiteral("POTÊNCIA DO MOTOR: ") + v.pot},
        {dv_cilin, QStringLiteral("CILINDRADAS: ") + v.Cilin},
        {dv_pesoL, QStringLiteral("PESO LÍQUIDO: ") + v.pesoL},
        {dv_pesoB, QStringLiteral("PESO BRUTO: ") + v.pesoB},
        {dv_nSerie, QStringLiteral("NÚMERO DE SÉRIE: ") + v.nSerie},
        {dv_tpComb, QStringLiteral("COMBUSTÍVEL: ") + VeiculosCombustivelStr(v.tpComb)},
        {dv_nMotor, QStringLiteral("NÚMERO DO MOTOR: ") + v.nMotor},
        {dv_CMT, QStringLiteral("CAP. MÁX. TRAÇÃO: ") + v.CMT},
        {dv_dist, QStringLiteral("DISTÂNCIA ENTRE EIXOS: ") + v.dist},
        {dv_anoMod, QStringLiteral("ANO DO MODELO: ") + QString::number(v.anoMod)},
        {dv_anoFab, QStringLiteral("ANO DE FABRICAÇÃO: ") + QString::number(v.anoFab)},
        {dv_tpPint, QStringLiteral("TIPO DE PINTURA: ") + v.tpPint},
        {dv_tpVeic, QStringLiteral("TIPO DE VEÍCULO: ") + VeiculosTipoStr(v.tpVeic)},
        {dv_espVeic, QStringLiteral("ESPÉCIE DO VEÍCULO: ") + VeiculosEspecieStr(v.espVeic)},
        {dv_VIN, QStringLiteral("VIN (CHASSI): ") + VeiculosVinStr(v.VIN)},
        {dv_condVeic, QStringLiteral("CONDIÇÃO DO VEÍCULO: ") + VeiculosCondicaoStr(v.condVeic)},
        {dv_cMod, QStringLiteral("CÓDIGO MARCA MODELO: ") + v.cMod},
        {dv_cCorDENATRAN, QStringLiteral("CÓDIGO COR DENATRAN: ") + VeiculosCorDENATRANStr(v.cCorDENATRAN)},
        {dv_lota, QStringLiteral("CAPACIDADE MÁXIMA DE LOTAÇÃO: ") + QString::number(v.lota)},
        {dv_tpRest, QStringLiteral("RESTRIÇÃO: ") + VeiculosRestricaoStr(v.tpRest)},
    };
    // The opening separator sets the details off from the text before them, and each chosen line
    // then closes with its own. It is written before the filter, so an empty DetVeiculos leaves
    // this separator alone.
    QString r = sep;
    for (const auto& [membro, linha] : linhas)
        if (Tem(DetVeiculos, membro)) r += linha + sep;
    return r;
}

QString TLmqNFeDANFEClass::ManterMedicamentos(const TNFe& aNFE, int inItem) const {
    if (!ItemValido(aNFE, inItem)) return QString();
    const TmedCollection& meds = aNFE.Det.Items(inItem).Prod.med;
    if (meds.Count() == 0) return QString();
    const QString sep = SeparadorDetalhamentos();
    using enum TDetMedicamento;
    QString r = sep;
    for (int i = 0; i < meds.Count(); ++i) {
        const TmedCollectionItem& m = meds.Items(i);
        // Before version 4 the batch data are read from the medicine entry itself. From version 4
        // on this function prints the ANVISA code instead, whatever DetMedicamentos holds, and
        // batches come from the item's rastro entries through ManterRastro.
        if (aNFE.infNFe.Versao() < 4) {
            if (Tem(DetMedicamentos, dm_nLote)) r += QStringLiteral("LOTE: ") + m.nLote + sep;
            if (Tem(DetMedicamentos, dm_qLote))
                r += QStringLiteral("QTD: ") + FormatarMoeda(m.qLote, MascaraCasasDecimais(3)) + sep;
            if (Tem(DetMedicamentos, dm_dFab)) r += QStringLiteral("FAB: ") + Data(m.dFab) + sep;
            if (Tem(DetMedicamentos, dm_dVal)) r += QStringLiteral("VAL: ") + Data(m.dVal) + sep;
        } else {
            r += QStringLiteral("C.P. ANVISA ") + m.cProdANVISA + sep;
        }
        // The maximum price stands outside the version test, so it applies to both layouts. It
        // needs its member in the set and an amount above zero.
        if (Tem(DetMedicamentos, dm_vPMC) && Positivo(m.vPMC))
            r += QStringLiteral("PMC: R$") + FormatarMoeda(m.vPMC) + sep;
    }
    return r;
}

QString TLmqNFeDANFEClass::ManterArma(const TNFe& aNFE, int inItem) const {
    if (!ItemValido(aNFE, inItem)) return QString();
    const TarmaCollection& armas = aNFE.Det.Items(inItem).Prod.arma;
    if (armas.Count() == 0) return QString();
    const QString sep = SeparadorDetalhamentos();
    using enum TDetArmamento;
    QString r = sep;
    // The weapons follow one another with no mark of their own between them: two weapons with the
    // four default members give eight entries in a row.
    for (int i = 0; i < armas.Count(); ++i) {
        const TarmaCollectionItem& a = armas.Items(i);
        if (Tem(DetArmamentos, da_tpArma)) r += QStringLiteral("TIPO DE ARMA: ") + ArmaTipoStr(a.tpArma) + sep;
        if (Tem(DetArmamentos, da_nSerie)) r += QStringLiteral("No. SÉRIE ARMA: ") + a.nSerie + sep;
        if (Tem(DetArmamentos, da_nCano)) r += QStringLiteral("No. SÉRIE CANO: ") + a.nCano + sep;
        if (Tem(DetArmamentos, da_descr)) r += QStringLiteral("DESCRIÇÃO ARMA: ") + a.descr + sep;
    }
    return r;
}

QString TLmqNFeDANFEClass::ManterCombustivel(const TNFe& aNFE, int inItem) const {
    if (!ItemValido(aNFE, inItem)) return QString();
    const TComb& c = aNFE.Det.Items(inItem).Prod.comb;
    // A product code of 0 or less means the item is not a fuel, and the CIDE and nozzle data are
    // then ignored as well.
    if (c.cProdANP <= 0) return QString();
    const QString sep = SeparadorDetalhamentos();
    const QString quatro = MascaraCasasDecimais(4);
    const QString tres = MascaraCasasDecimais(3);
    using enum TDetCombustivel;
    QString r = sep;
    if (Tem(DetCombustiveis, dc_cProdANP)) r += QStringLiteral("CÓD. PRODUTO ANP: ") + QString::number(c.cProdANP) + sep;
    if (Tem(DetCombustiveis, dc_CODIF) && !c.CODIF.isEmpty()) r += QStringLiteral("AUTORIZAÇÃO/CODIF: ") + c.CODIF + sep;
    if (Tem(DetCombustiveis, dc_qTemp) && Positivo(c.qTemp))
        r += QStringLiteral("QTD. FATURADA TEMP. AMBIENTE: ") + FormatarMoeda(c.qTemp, quatro) + sep;
    if (Tem(DetCombustiveis, dc_UFCons)) r += QStringLiteral("UF DE CONSUMO: ") + c.UFcons + sep;
    // The CIDE lines hang together on a positive base quantity; with none, rate and value are left
    // out even when their members are chosen.
    if (Positivo(c.CIDE.qBCProd)) {
        if (Tem(DetCombustiveis, dc_qBCProd))
            r += QStringLiteral("BASE DE CÁLCULO CIDE: ") + FormatarMoeda(c.CIDE.qBCProd, quatro) + sep;
        if (Tem(DetCombustiveis, dc_vAliqProd))
            r += QStringLiteral("ALÍQUOTA CIDE: ") + FormatarMoeda(c.CIDE.vAliqProd, quatro) + sep;
        if (Tem(DetCombustiveis, dc_vCIDE)) r += QStringLiteral("VALOR CIDE: ") + FormatarMoeda(c.CIDE.vCIDE) + sep;
    }
    const Tencerrante& e = c.encerrante;
    // The pump readings have no member in DetCombustiveis: a nozzle number above 0 is enough to
    // print them. Only the pump number may be missing, and its line is then skipped; tank and both
    // readings print in any case, the readings with three decimals.
    if (e.nBico > 0) {
        r += QStringLiteral("ENCERRANTE") + sep;
        r += QStringLiteral("BICO: ") + QString::number(e.nBico) + sep;
        if (e.nBomba > 0) r += QStringLiteral("BOMBA: ") + QString::number(e.nBomba) + sep;
        r += QStringLiteral("TANQUE: ") + QString::number(e.nTanque) + sep;
        r += QStringLiteral("NO INÍCIO: ") + FormatarMoeda(e.vEncIni, tres) + sep;
        r += QStringLiteral("NO FINAL: ") + FormatarMoeda(e.vEncFin, tres) + sep;
    }
    return r;
}

QString TLmqNFeDANFEClass::ManterRastro(const TNFe& aNFE, int inItem) const {
    // The empty set is tested at the start, so that switching all batch fields off gives "" and
    // not a lone separator.
    if (!ItemValido(aNFE, inItem) || DetRastros.empty()) return QString();
    const TRastroCollection& lotes = aNFE.Det.Items(inItem).Prod.rastro;
    if (lotes.Count() == 0) return QString();
    const QString sep = SeparadorDetalhamentos();
    using enum TDetRastro;
    QString r = sep;
    for (int i = 0; i < lotes.Count(); ++i) {
        const TRastroCollectionItem& l = lotes.Items(i);
        if (Tem(DetRastros, dr_nLote)) r += QStringLiteral("LOTE: ") + l.nLote + sep;
        if (Tem(DetRastros, dr_qLote)) r += QStringLiteral("QTD: ") + FormatarMoeda(l.qLote) + sep;
        if (Tem(DetRastros, dr_dFab)) r += QStringLiteral("FAB: ") + Data(l.dFab) + sep;
        if (Tem(DetRastros, dr_dVal)) r += QStringLiteral("VAL: ") + Data(l.dVal) + sep;
        // The aggregation code is the one batch field that is skipped when blank; the others print
        // their caption regardless.
        if (Tem(DetRastros, dr_cAgreg) && !l.cAgreg.isEmpty()) r += QStringLiteral("C.AGREGAÇÃO: ") + l.cAgreg + sep;
    }
    return r;
}

double TLmqNFeDANFEClass::ManterVDesc(double dvDesc, double dVUnCom, double dQCom) const {
    // The meaning of the result changes with the option: money here, a percentage below. A caller
    // that subtracts it from a value must first make sure the option is off.
    if (!ImprimeDescPorPercentual) return dvDesc;
    // A discount of 5 on 20 units at 10 each is 5 * 100 / 200 = 2.5 percent. Requiring all three
    // values above 0 also keeps the divisor from being 0.
    if (dvDesc > 0 && dVUnCom > 0 && dQCom > 0) return dvDesc * 100 / (dVUnCom * dQCom);
    return 0;
}

double TLmqNFeDANFEClass::ManterVTribPerc(double dVTotTrib, double dVProd, double dVNF) const {
    // Taxes of 30 on products of 200 give 15 percent, and on a note of 240 they give 12.5. A base
    // of 0 or less gives 0. The custom percentage ignores all three arguments and returns what its
    // setter kept.
    switch (tributosPercentual_) {
    case TpcnPercentualTributos::ptValorProdutos:
        return dVProd > 0 ? dVTotTrib * 100 / dVProd : 0;
    case TpcnPercentualTributos::ptValorNF:
        return dVNF > 0 ? dVTotTrib * 100 / dVNF : 0;
    case TpcnPercentualTributos::ptPersonalizado:
        break;
    }
    return tributosPercentualPersonalizado_;
}

bool TLmqNFeDANFEClass::ManterColunaDesconto(double valor) const {
    // Only idaiComValor looks at the amount. The portrait renderer passes the note's total
    // discount, so the column is shown or hidden once for the whole item table and not line by
    // line.
    switch (ImprimeDescAcrescItem) {
    case TpcnImprimeDescAcrescItem::idaiSempre:
        return true;
    case TpcnImprimeDescAcrescItem::idaiNunca:
        return false;
    case TpcnImprimeDescAcrescItem::idaiComValor:
        break;
    }
    return valor > 0;
}

QString TLmqNFeDANFEClass::ManterProtocolo(const TNFe& aNFE) const {
    const TpcnTipoEmissao t = aNFE.Ide.tpEmis;
    // Two conditions meet here: an emission type that prints on security forms, and a status of
    // exactly 100. Other types show their protocol elsewhere on the DANFE and get nothing from
    // this function.
    if ((t != TpcnTipoEmissao::teContingencia && t != TpcnTipoEmissao::teFSDA) || aNFE.procNFe.cStat != 100)
        return QString();
    return QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO: ") + aNFE.procNFe.nProt + QLatin1Char(' ') +
           text::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), DataHoraDe(aNFE.procNFe.dhRecbto)) +
           QLatin1Char(';');
}

QString TLmqNFeDANFEClass::ManterSuframa(const TNFe& aNFE) const {
    if (aNFE.Dest.ISUF.isEmpty()) return QString();
    return QStringLiteral("INSCRIÇÃO SUFRAMA: ") + aNFE.Dest.ISUF + QLatin1Char(';');
}

QString TLmqNFeDANFEClass::ManterPagamentos(const TNFe& aNFE) const {
    // Payments go into this text or into the renderer's own box, never both: the box asks for
    // eipQuadro, this function for eipAdicionais.
    if (ExibeCampoDePagamento != TpcnInformacoesDePagamento::eipAdicionais || aNFE.pag.Count() == 0) return QString();
    QString r;
    for (int i = 0; i < aNFE.pag.Count(); ++i) {
        const TpagCollectionItem& p = aNFE.pag.Items(i);
        r = AdicionarLadoALado(r, QStringLiteral("Pagamento(s): ("),
                               FormaPagamentoToDescricao(p.tPag, p.xPag) + QStringLiteral(" R$") + FormatarMoeda(p.vPag));
    }
    // The heading given to AdicionarLadoALado opens a parenthesis that is closed only here, after
    // the last payment. Two payments read "Pagamento(s): (A R$x, B R$y)".
    return r + QLatin1Char(')') + SeparadorDetalhamentos();
}

QString TLmqNFeDANFEClass::ManterDocreferenciados(const TNFe& aNFE) const {
    const TNFrefCollection& refs = aNFE.Ide.NFref;
    if (!ExibeDadosDocReferenciados || refs.Count() == 0) return QString();
    const auto entre = [](const QString& corpo) { return QLatin1Char('(') + corpo + QLatin1Char(')'); };
    QString r;
    for (int i = 0; i < refs.Count(); ++i) {
        const TNFrefCollectionItem& ref = refs.Items(i);
        if (!ref.refNFe.isEmpty()) {
            // In an access key the document model takes the 21st and 22nd digits, after the state,
            // year and month, and issuer's CNPJ (2 + 4 + 14 = 20). A key too short to hold them
            // gives 0 and falls under the "NFe Ref.:" heading.
            const int modelo = ref.refNFe.mid(20, 2).toInt();
            const QString cabecalho = modelo == 59   ? QStringLiteral("CFe-SAT Ref.:")
                                      : modelo == 65 ? QStringLiteral("NFCe Ref.:")
                                                     : QStringLiteral("NFe Ref.:");
            r = AdicionarLadoALado(r, cabecalho, entre(TLmqNFe::FormatarChaveAcesso(ref.refNFe)));
        }
        if (!ref.refCTe.isEmpty())
            r = AdicionarLadoALado(r, QStringLiteral("CTe Ref.:"), entre(TLmqNFe::FormatarChaveAcesso(ref.refCTe)));
        // The tests are independent and not alternatives, so one entry that fills several kinds of
        // reference prints each of them.
        if (ref.RefECF.modelo != TpcnECFModRef::ECFModRefVazio)
            r = AdicionarLadoALado(r, QStringLiteral("ECF Ref.:"),
                                   entre(QStringLiteral("modelo: ") + ECFModRefToStr(ref.RefECF.modelo) +
                                         QStringLiteral(" ECF: ") + ref.RefECF.nECF + QStringLiteral(" COO: ") +
                                         ref.RefECF.nCOO));
        if (!ref.RefNF.CNPJ.isEmpty())
            r = AdicionarLadoALado(r, QStringLiteral("NF Ref.:"),
                                   entre(QStringLiteral("série: ") + QString::number(ref.RefNF.serie) +
                                         QStringLiteral(" número: ") + QString::number(ref.RefNF.nNF) +
                                         QStringLiteral(" emit: ") + FormatarCNPJouCPF(ref.RefNF.CNPJ) +
                                         QStringLiteral(" modelo: ") + QString::number(ref.RefNF.modelo)));
        if (ref.RefNFP.nNF > 0)
            r = AdicionarLadoALado(r, QStringLiteral("NFP Ref.:"),
                                   entre(QStringLiteral("série: ") + QString::number(ref.RefNFP.serie) +
                                         QStringLiteral(" número: ") + QString::number(ref.RefNFP.nNF) +
                                         QStringLiteral(" modelo: ") + ref.RefNFP.modelo + QStringLiteral(" emit: ") +
                                         FormatarCNPJouCPF(ref.RefNFP.CNPJCPF) + QStringLiteral(" IE: ") +
                                         ref.RefNFP.IE + QStringLiteral(" UF: ") + CUFtoUF(ref.RefNFP.cUF)));
    }
    // Entries with no recognised field leave the text empty, and then no stray separator is added.
    if (!r.isEmpty()) r += SeparadorDetalhamentos();
    return r;
}

QString TLmqNFeDANFEClass::ManterContingencia(const TNFe& aNFE) const {
    using enum TpcnTipoEmissao;
    // The types in the first group share one notice. teDPEC has its own, with start and reason,
    // and teNormal has none.
    switch (aNFE.Ide.tpEmis) {
    case teContingencia:
    case teSCAN:
    case teFSDA:
    case teSVCAN:
    case teSVCRS:
    case teSVCSP:
    case teOffLine:
        return QStringLiteral("DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS;");
    case teDPEC: {
        const QString inicio =
            aNFE.Ide.dhCont == 0 ? QStringLiteral(" ") : text::DateTimeToStr(DataHoraDe(aNFE.Ide.dhCont));
        // A missing start or reason becomes a single blank, so both captions stay in place. The
        // semicolons of this text later become line breaks.
        const QString motivo = aNFE.Ide.xJust.isEmpty() ? QStringLiteral(" ") : aNFE.Ide.xJust;
        return QStringLiteral("DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO "
                              "BRASIL;DATA/HORA INÍCIO: ") +
               inicio + QStringLiteral(";MOTIVO CONTINGÊNCIA: ") + motivo + QLatin1Char(';');
    }
    case teNormal:
        break;
    }
    return QString();
}

QString TLmqNFeDANFEClass::ManterInformacoesDadosAdicionais(const TNFe& aNFE) const {
    QString r = ManterProtocolo(aNFE) + ManterSuframa(aNFE) + ManterPagamentos(aNFE) + ManterDocreferenciados(aNFE) +
                ManterInfAdFisco(aNFE) + ManterObsFisco(aNFE) + ManterProcreferenciado(aNFE) + ManterInfContr(aNFE) +
                ManterInfCompl(aNFE) + ManterContingencia(aNFE);
    // The replacement runs over the joined text, so a ";" that came with the note's own free text
    // breaks the line as well. It has to stay last: the functions above still rely on ";" as their
    // line mark.
    r.replace(QLatin1Char(';'), kFimDeLinha);
    return r;
}

}  // namespace lumarquete
