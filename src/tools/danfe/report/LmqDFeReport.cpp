#include "tools/danfe/report/LmqDFeReport.h"

#include <algorithm>

namespace lumarquete {

const QString TLmqDFeReport::kSistemaPadrao = QStringLiteral("Lumarquete - Brevanton2");

void TCasasDecimais::SetqCom(int valor) { qCom_ = std::clamp(valor, 0, 4); }

void TCasasDecimais::SetvUnCom(int valor) { vUnCom_ = std::clamp(valor, 0, 10); }

TLmqDFeDANFeReport::~TLmqDFeDANFeReport() {
    // The component watches this renderer and names none once it is gone;
    // telling it here keeps both sides right while this object still is one.
    SetLmqNFe(nullptr);
}

void TLmqDFeDANFeReport::SetLmqNFe(TLmqNFe* componente) {
    if (componente == lmqNFe_) return;
    TLmqNFe* antigo = lmqNFe_;
    lmqNFe_ = componente;
    if (antigo && antigo->DANFE() == this) antigo->SetDANFE(nullptr);
    if (componente) componente->SetDANFE(this);
}

void TLmqDFeDANFeReport::ErroAbstract(const QString& operacao) const {
    throw ELmqNFeException(operacao + QStringLiteral(" não implementado em: ") + NomeClasse());
}

void TLmqDFeDANFeReport::ImprimirDANFE(const TNFe*) { ErroAbstract(QStringLiteral("ImprimirDANFE")); }

void TLmqDFeDANFeReport::ImprimirDANFECancelado(const TNFe* NFe) {
    struct Restaura {
        bool& b;
        ~Restaura() { b = false; }
    } restaura{cancelada_};
    cancelada_ = true;
    ImprimirDANFE(NFe);
}

void ConfiguraLmqNFeDaJanela(TLmqNFe& componente, TLmqDFeDANFeReport& retrato, TLmqDFeDANFeReport& cupom) {
    TLmqNFe::TConfiguracoes& c = componente.Configuracoes();
    c.FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    c.UF = QStringLiteral("SP");
    c.Ambiente = TpcnTipoAmbiente::taHomologacao;
    c.ModeloDF = TpcnModeloDF::moNFe;
    c.VersaoDF = TpcnVersaoDF::ve400;
    c.FormaEmissao = TpcnTipoEmissao::teNormal;
    c.VersaoQRCode = TpcnVersaoQrCode::veqr200;
    c.CSC.clear();
    c.IdCSC.clear();
    c.AguardarConsultaRet = 0;
    c.QuebradeLinha = QStringLiteral("|");
    c.IdCSRT = 0;
    for (TLmqDFeDANFeReport* r : {&retrato, &cupom}) {
        r->Sistema = TLmqDFeReport::kSistemaPadrao;
        r->SetMargemInferior(8.0);
        r->SetMargemSuperior(8.0);
        r->SetMargemEsquerda(6.0);
        r->SetMargemDireita(5.1);
        r->ExpandeLogoMarcaConfig() = TExpandeLogoMarcaConfig{0, 0, 0, 0, false, true};
        TCasasDecimais& d = r->CasasDecimais();
        d.Formato = TDetFormato::tdetInteger;
        d.SetqCom(2);
        d.SetvUnCom(2);
        d.MaskqCom = QStringLiteral(",0.00");
        d.MaskvUnCom = QStringLiteral(",0.00");
    }
    componente.SetDANFE(&cupom);
}

QFont FonteLinhaItemDaJanela() {
    QFont f(QStringLiteral("Lucida Console"));
    f.setPixelSize(9);
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

}  // namespace lumarquete
