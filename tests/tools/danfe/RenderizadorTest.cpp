// The renderers' side: their shared settings, their half of the binding with
// the NF-e document component, the base print operations, and the settings
// the main window stores for the component and both renderers.
#include "tools/danfe/report/LmqDFeReport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace lumarquete;

QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const ELmqNFeException& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<no error>");
}

// A renderer that records whether the cancelled mark was on while it
// printed, and may fail.
class RenderizadorTeste : public TLmqDFeDANFeReport {
public:
    void ImprimirDANFE(const TNFe* NFe) override {
        canceladaAoImprimir = Cancelada();
        ultima = NFe;
        ++impressoes;
        if (falha) throw ELmqNFeException(QStringLiteral("sem impressora"));
    }
    bool falha = false;
    bool canceladaAoImprimir = false;
    const TNFe* ultima = reinterpret_cast<const TNFe*>(1);
    int impressoes = 0;
};

TEST(Renderizador, StartingSettings) {
    TLmqDFeDANFeReport r;
    EXPECT_DOUBLE_EQ(r.MargemInferior(), 8.0);
    EXPECT_DOUBLE_EQ(r.MargemSuperior(), 8.0);
    EXPECT_DOUBLE_EQ(r.MargemEsquerda(), 6.0);
    EXPECT_DOUBLE_EQ(r.MargemDireita(), 5.1);
    EXPECT_EQ(r.CasasDecimais().Formato, TDetFormato::tdetInteger);
    EXPECT_EQ(r.CasasDecimais().qCom(), 2);
    EXPECT_EQ(r.CasasDecimais().vUnCom(), 2);
    EXPECT_EQ(r.CasasDecimais().MaskqCom, QStringLiteral(",0.00"));
    EXPECT_EQ(r.CasasDecimais().MaskvUnCom, QStringLiteral(",0.00"));
    const TExpandeLogoMarcaConfig& l = r.ExpandeLogoMarcaConfig();
    EXPECT_EQ(l.Altura + l.Esquerda + l.Topo + l.Largura, 0);
    EXPECT_FALSE(l.Dimensionar);
    EXPECT_TRUE(l.Esticar);
    EXPECT_FALSE(r.ExpandeLogoMarca);
    EXPECT_FALSE(r.Sistema.trimmed().isEmpty());
    EXPECT_EQ(r.TipoDANFE(), TpcnTipoImpressao::tiRetrato);
    EXPECT_EQ(r.LmqNFe(), nullptr);
    EXPECT_FALSE(r.Cancelada());
}

TEST(Renderizador, DecimalPlacesKeptInRange) {
    struct Caso {
        int dado, qCom, vUnCom;
    } casos[] = {{7, 4, 7}, {-1, 0, 0}, {12, 4, 10}, {3, 3, 3}, {4, 4, 4}, {10, 4, 10}, {0, 0, 0}};
    for (const Caso& c : casos) {
        TCasasDecimais d;
        d.SetqCom(c.dado);
        d.SetvUnCom(c.dado);
        EXPECT_EQ(d.qCom(), c.qCom) << c.dado;
        EXPECT_EQ(d.vUnCom(), c.vUnCom) << c.dado;
    }
}

TEST(Renderizador, BindingFromEitherSide) {
    TLmqNFe lmq;
    RenderizadorTeste retrato, cupom;
    cupom.SetLmqNFe(&lmq);
    EXPECT_EQ(lmq.DANFE(), &cupom);
    EXPECT_EQ(cupom.LmqNFe(), &lmq);
    // The portrait renderer bound while the receipt renderer is: the receipt
    // renderer names no component.
    lmq.SetDANFE(&retrato);
    EXPECT_EQ(retrato.LmqNFe(), &lmq);
    EXPECT_EQ(cupom.LmqNFe(), nullptr);
    // Binding the receipt renderer again restores the first state.
    lmq.SetDANFE(&cupom);
    EXPECT_EQ(cupom.LmqNFe(), &lmq);
    EXPECT_EQ(retrato.LmqNFe(), nullptr);
    // A renderer moved to another component: the first names none.
    TLmqNFe outro;
    cupom.SetLmqNFe(&outro);
    EXPECT_EQ(lmq.DANFE(), nullptr);
    EXPECT_EQ(outro.DANFE(), &cupom);
    cupom.SetLmqNFe(nullptr);
    EXPECT_EQ(outro.DANFE(), nullptr);
}

TEST(Renderizador, EitherSideDestroyedLeavesTheOtherNamingNone) {
    RenderizadorTeste r;
    {
        TLmqNFe lmq;
        lmq.SetDANFE(&r);
        ASSERT_EQ(r.LmqNFe(), &lmq);
    }
    EXPECT_EQ(r.LmqNFe(), nullptr);

    TLmqNFe lmq;
    {
        auto passageiro = std::make_unique<RenderizadorTeste>();
        passageiro->SetLmqNFe(&lmq);
        ASSERT_EQ(lmq.DANFE(), passageiro.get());
    }
    EXPECT_EQ(lmq.DANFE(), nullptr);
    EXPECT_EQ(Mensagem([&] { lmq.NotasFiscais().Imprimir(); }), QStringLiteral("Componente DANFE não associado."));
}

TEST(Renderizador, BasePrintingAndTheCancelledMark) {
    TLmqNFe lmq;
    TLmqDFeDANFeReport base;
    lmq.SetDANFE(&base);
    EXPECT_EQ(Mensagem([&] { lmq.NotasFiscais().Imprimir(); }),
              QStringLiteral("ImprimirDANFE não implementado em: TLmqDFeDANFeReport"));
    EXPECT_EQ(Mensagem([&] { base.ImprimirDANFECancelado(); }),
              QStringLiteral("ImprimirDANFE não implementado em: TLmqDFeDANFeReport"));
    EXPECT_FALSE(base.Cancelada());

    RenderizadorTeste r;
    r.SetLmqNFe(&lmq);
    lmq.NotasFiscais().Imprimir();
    EXPECT_EQ(r.ultima, nullptr);
    EXPECT_FALSE(r.canceladaAoImprimir);
    r.ImprimirDANFECancelado();
    EXPECT_TRUE(r.canceladaAoImprimir);
    EXPECT_FALSE(r.Cancelada());
    r.falha = true;
    r.canceladaAoImprimir = false;
    EXPECT_EQ(Mensagem([&] { r.ImprimirDANFECancelado(); }), QStringLiteral("sem impressora"));
    EXPECT_TRUE(r.canceladaAoImprimir);
    EXPECT_FALSE(r.Cancelada());
    EXPECT_EQ(r.impressoes, 3);
}

TEST(Renderizador, TheWindowsSettings) {
    TLmqNFe lmq;
    RenderizadorTeste retrato, cupom;
    // Settings changed beforehand all come back to the window's.
    lmq.Configuracoes().UF = QStringLiteral("RJ");
    lmq.Configuracoes().Ambiente = TpcnTipoAmbiente::taProducao;
    lmq.Configuracoes().ModeloDF = TpcnModeloDF::moNFCe;
    lmq.Configuracoes().CSC = QStringLiteral("segredo");
    lmq.SetDANFE(&retrato);
    for (RenderizadorTeste* r : {&retrato, &cupom}) {
        r->Sistema.clear();
        r->SetMargemInferior(1);
        r->SetMargemSuperior(2);
        r->SetMargemEsquerda(3);
        r->SetMargemDireita(4);
        r->CasasDecimais().Formato = TDetFormato::tdetMascara;
        r->CasasDecimais().SetqCom(4);
        r->CasasDecimais().SetvUnCom(10);
        r->CasasDecimais().MaskqCom = QStringLiteral("0");
        r->CasasDecimais().MaskvUnCom = QStringLiteral("0");
        r->ExpandeLogoMarcaConfig() = TExpandeLogoMarcaConfig{1, 2, 3, 4, true, false};
    }
    ConfiguraLmqNFeDaJanela(lmq, retrato, cupom);

    const TLmqNFe::TConfiguracoes& c = lmq.Configuracoes();
    EXPECT_EQ(c.FormatoAlerta, QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."));
    EXPECT_EQ(c.UF, QStringLiteral("SP"));
    EXPECT_EQ(c.Ambiente, TpcnTipoAmbiente::taHomologacao);
    EXPECT_EQ(c.ModeloDF, TpcnModeloDF::moNFe);
    EXPECT_EQ(c.VersaoDF, TpcnVersaoDF::ve400);
    EXPECT_EQ(c.FormaEmissao, TpcnTipoEmissao::teNormal);
    EXPECT_EQ(c.VersaoQRCode, TpcnVersaoQrCode::veqr200);
    EXPECT_TRUE(c.CSC.isEmpty());
    EXPECT_TRUE(c.IdCSC.isEmpty());
    EXPECT_EQ(c.AguardarConsultaRet, 0);
    EXPECT_EQ(c.QuebradeLinha, QStringLiteral("|"));
    EXPECT_EQ(c.IdCSRT, 0);
    // The receipt renderer is the one bound.
    EXPECT_EQ(lmq.DANFE(), &cupom);
    EXPECT_EQ(cupom.LmqNFe(), &lmq);
    EXPECT_EQ(retrato.LmqNFe(), nullptr);
    for (const RenderizadorTeste* r : {&retrato, &cupom}) {
        EXPECT_FALSE(r->Sistema.isEmpty());
        EXPECT_DOUBLE_EQ(r->MargemInferior(), 8.0);
        EXPECT_DOUBLE_EQ(r->MargemSuperior(), 8.0);
        EXPECT_DOUBLE_EQ(r->MargemEsquerda(), 6.0);
        EXPECT_DOUBLE_EQ(r->MargemDireita(), 5.1);
        EXPECT_EQ(r->CasasDecimais().Formato, TDetFormato::tdetInteger);
        EXPECT_EQ(r->CasasDecimais().qCom(), 2);
        EXPECT_EQ(r->CasasDecimais().vUnCom(), 2);
        EXPECT_EQ(r->CasasDecimais().MaskqCom, QStringLiteral(",0.00"));
        EXPECT_EQ(r->CasasDecimais().MaskvUnCom, QStringLiteral(",0.00"));
        const TExpandeLogoMarcaConfig& l = r->ExpandeLogoMarcaConfig();
        EXPECT_EQ(l.Altura, 0);
        EXPECT_EQ(l.Esquerda, 0);
        EXPECT_EQ(l.Topo, 0);
        EXPECT_EQ(l.Largura, 0);
        EXPECT_FALSE(l.Dimensionar);
        EXPECT_TRUE(l.Esticar);
    }
    const QFont f = FonteLinhaItemDaJanela();
    EXPECT_EQ(f.family(), QStringLiteral("Lucida Console"));
    EXPECT_EQ(f.pixelSize(), 9);
    EXPECT_FALSE(f.bold());
    EXPECT_FALSE(f.italic());
    EXPECT_FALSE(f.underline());
}

}  // namespace
