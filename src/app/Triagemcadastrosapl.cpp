/*
 * Both calls dereference FrCadastrosApl directly, so the window must already exist.
 */
#include "app/Triagemcadastrosapl.h"

#include "registers/TFrCadastrosApl.h"

TInfCadSocio SelecionaSocio() { return FrCadastrosApl->SelecionaSocio(); }

int MostraDocumentosExigiveisApl() { return FrCadastrosApl->MostraDocumentosExigiveis(); }
