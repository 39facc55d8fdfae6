#include "tools/gather/EsperaLinhas.h"

#include "common/TFrAguarde.h"
#include "ui/CloseRequest.h"

namespace sorvanela {

EsperaLinhas::EsperaLinhas(TFrAguarde* janela, const QString& passo, int linhas, int aPartirDe, int aCada)
    : janela_(linhas >= aPartirDe ? janela : nullptr), aCada_(aCada > 0 ? aCada : 1) {
    if (!janela_) return;
    janela_->MostraProgresso(passo, linhas);
    continua_ = ContinuaNaJanelaAguarde(janela_);
}

EsperaLinhas::~EsperaLinhas() {
    if (janela_) janela_->hide();
}

void EsperaLinhas::Esconde() {
    if (janela_) janela_->hide();
    janela_ = nullptr;
}

bool EsperaLinhas::devida() const {
    return !ouvida_ || TFrAguarde::Relogio() - ouvidaEm_ >= TFrAguarde::kIntervaloPintura;
}

void EsperaLinhas::ouve() {
    parou_ = !continua_();
    ouvida_ = true;
    ouvidaEm_ = TFrAguarde::Relogio();
}

bool EsperaLinhas::Continua() {
    if (parou_) return false;
    if (janela_ && feitas_ % aCada_ == 0 && devida()) {
        janela_->Posiciona(feitas_);
        ouve();
    }
    ++feitas_;
    parou_ = parou_ || ui::CloseRequested();
    return !parou_;
}

bool EsperaLinhas::ContinuaNaLinha() {
    if (parou_) return false;
    if (janela_ && devida()) ouve();
    parou_ = parou_ || ui::CloseRequested();
    return !parou_;
}

}  // namespace sorvanela
