#include "audit/Triagemconsultas.h"

#include "audit/TFrConsultas.h"
#include "registers/TFrCadastros.h"

void ExecutaConsultas() { FrConsultasJanela().Execute(0); }
TInfCfop SelecionaCfopConsulta() { return FrConsultasJanela().SelecionaCfop(); }
TInfCadUf SelecionaUfConsulta() { return FrConsultasJanela().SelecionaUf(); }
TInfMva SelecionaMvaDataEntrada(const QString& dataEntrada) {
    return FrConsultasJanela().SelecionaMvaDataEntrada(dataEntrada);
}
QString ConsultaDaesAntTotal(const QString& ano) { return FrConsultasJanela().ConsultaDaesAntTotal(ano); }
QString ConsultaDaesAntParcial(const QString& ano) { return FrConsultasJanela().ConsultaDaesAntParcial(ano); }
void ConsultaMvasAplicadasAntTotal(const QString& ano) { FrConsultasJanela().ConsultaMvasAplicadasAntTotal(ano); }
void ConsultaEntradasOutrasUfs(const QString& ano) { FrConsultasJanela().ConsultaEntradasOutrasUfs(ano); }
void ConsultaNotasEntrada() { FrConsultasJanela().ConsultaNotasEntrada(); }
int SelecionaItensAntTotRegTrib() { return FrConsultasJanela().SelecionaItensAntTotRegTrib(); }

void LigaSeletoresConsultas() {
    TFrCadastros::EscolheCfopConsulta = [] { return SelecionaCfopConsulta(); };
    TFrCadastros::SelecionaUfConsulta = [] { return SelecionaUfConsulta(); };
}
