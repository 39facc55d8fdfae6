/*
 * Each function forwards to one entry operation of one of two register windows and returns its
 * result; the CFOP picker cuts the chosen record down to its Ok() flag. No state is kept here.
 */
#include "registers/Triagemcadastrosapl.h"

#include "common/JanelaSobDemanda.h"

#include "registers/TFrCadastrosApl.h"
#include "registers/TFrCadastrosApl2.h"

bool SelecionaCfopApl() { return FrCadastrosApl2Janela().SelecionaCfop().Ok(); }

int SelecionaAtividadeEmpresa(const QString& codEmpresa) {
    return FrCadastrosApl2Janela().SelecionaAtividadeEmpresa(codEmpresa);
}

TInfCadSocio SelecionaSocio() { return JanelaSobDemanda(FrCadastrosApl).SelecionaSocio(); }

int MostraDocumentosExigiveisApl() { return JanelaSobDemanda(FrCadastrosApl).MostraDocumentosExigiveis(); }

TInfUsuarioAssinatura SelecionaAssinaturaApl() { return JanelaSobDemanda(FrCadastrosApl).SelecionaAssinatura(); }
