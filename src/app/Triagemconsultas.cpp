/*
 * Forwards calls to the audit query window that FrConsultasJanela() returns and hands any chosen
 * record back. LigaSeletoresConsultas fills static hooks of TFrCadastros, so it must run before
 * that window's CFOP and UF pickers are used.
 */
#include "app/Triagemconsultas.h"

#include "audit/TFrConsultas.h"
#include "registers/TFrCadastros.h"

void ExecutaConsultas() { FrConsultasJanela().Execute(0); }
TInfCfop SelecionaCfopConsulta() { return FrConsultasJanela().SelecionaCfop(); }
TInfCadUf SelecionaUfConsulta() { return FrConsultasJanela().SelecionaUf(); }
TInfMva SelecionaMvaDataEntrada(const QString& dataEntrada) {
    return FrConsultasJanela().SelecionaMvaDataEntrada(dataEntrada);
}
void ConsultaNotasEntrada() { FrConsultasJanela().ConsultaNotasEntrada(); }

void LigaSeletoresConsultas() {
    TFrCadastros::EscolheCfopConsulta = [] { return SelecionaCfopConsulta(); };
    TFrCadastros::SelecionaUfConsulta = [] { return SelecionaUfConsulta(); };
}
