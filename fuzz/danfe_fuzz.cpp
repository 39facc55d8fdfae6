// Any bytes as a text, a stream and a file of the DANFE printer's document
// set: parse, the NF-e document step and the reader into the object model,
// with each note's situation and warnings, then every text maker of the
// DANFE and receipt renderer bases on each note read. Nothing may crash,
// leak or do anything undefined.
#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/nfe/LmqNFeNotasFiscais.h"
#include "tools/danfe/report/LmqNFeDANFCEClass.h"
#include "tools/danfe/report/LmqNFeDANFEClass.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using namespace lumarquete;

// Every text of the renderer bases for one note, with every option that
// opens a text on; the item indexes include one outside the items.
std::size_t Textos(const TNFe& nfe) {
    TLmqNFeDANFEClass r;
    r.ExibeTotalTributosItem = true;
    r.ExibeCampoDePagamento = TpcnInformacoesDePagamento::eipAdicionais;
    r.DetVeiculos = {TDetVeiculo::dv_tpOp,      TDetVeiculo::dv_chassi, TDetVeiculo::dv_tpComb, TDetVeiculo::dv_tpVeic,
                     TDetVeiculo::dv_espVeic,   TDetVeiculo::dv_VIN,    TDetVeiculo::dv_condVeic,
                     TDetVeiculo::dv_cCorDENATRAN, TDetVeiculo::dv_tpRest, TDetVeiculo::dv_lota};
    std::size_t soma = 0;
    for (const TpcnPercentualTributos base : {TpcnPercentualTributos::ptValorProdutos, TpcnPercentualTributos::ptValorNF}) {
        r.SetTributosPercentual(base);
        r.QuebraLinhaEmDetalhamentos = base == TpcnPercentualTributos::ptValorNF;
        soma += std::size_t(r.ManterInformacoesDadosAdicionais(nfe).size());
        for (int i = -1; i <= nfe.Det.Count(); ++i) {
            soma += std::size_t(r.ManterXProd(nfe, i).size());
            if (i < 0 || i >= nfe.Det.Count()) continue;
            const TDetCollectionItem& d = nfe.Det.Items(i);
            soma += std::size_t(r.ManterCodigo(d.Prod.cEAN, d.Prod.cProd).size() + r.ManterUnidades(d.Prod.uCom, d.Prod.uTrib).size() +
                                r.ManterQuantidades(d.Prod.qCom.toDouble(), d.Prod.qTrib.toDouble()).size() +
                                r.ManterValoresUnitarios(d.Prod.vUnCom, d.Prod.vUnTrib).size() +
                                r.ManterVprod(d.Prod.vProd.toDouble(), d.Prod.vDesc.toDouble()).size() +
                                r.ManterCst(nfe.Emit.CRT, d.Imposto.ICMS.CSOSN, d.Imposto.ICMS.CST).size() +
                                r.ManterdvTotTrib(d.Imposto.vTotTrib.toDouble()).size());
            soma += std::size_t(r.ManterVDesc(d.Prod.vDesc.toDouble(), d.Prod.vUnCom, d.Prod.qCom.toDouble()) > 0);
        }
    }
    soma += std::size_t(r.ManterNomeImpresso(nfe.Emit.xNome, nfe.Emit.xFant).size() +
                        r.TrataDocumento(nfe.Dest.CNPJCPF).size());
    TLmqNFeDANFCEClass c;
    c.DescricaoPagamentos = {TDescricaoPagamento::icaTipo, TDescricaoPagamento::icaBandeira,
                             TDescricaoPagamento::icaAutorizacao};
    for (int i = 0; i < nfe.pag.Count(); ++i) soma += std::size_t(c.ManterDescricaoPagamentos(nfe.pag.Items(i)).size());
    return soma;
}

// Every note's model touched where the printer reads it most.
std::size_t Percorre(TNotasFiscais& set) {
    std::size_t soma = 0;
    for (int i = 0; i < set.Count(); ++i) {
        const NotaFiscal& n = set.Items(i);
        soma += std::size_t(n.NFe.Det.Count()) + std::size_t(n.Avisos.size()) + std::size_t(n.XMLOriginal.size());
        for (int d = 0; d < n.NFe.Det.Count(); ++d) soma += std::size_t(n.NFe.Det.Items(d).Prod.xProd.size());
        soma += Textos(n.NFe);
    }
    return soma;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TLmqNFe lmq;
    lmq.NotasFiscais().LoadFromString(QString::fromUtf8(bytes));
    std::size_t soma = Percorre(lmq.NotasFiscais());
    lmq.NotasFiscais().Clear();
    QBuffer b;
    b.setData(bytes);
    if (b.open(QIODevice::ReadOnly)) lmq.NotasFiscais().LoadFromStream(b);
    soma += Percorre(lmq.NotasFiscais());
    return soma == std::size_t(-1) ? 1 : 0;
}
