/*
 * Forwards plain function calls to the window that FrConsultasJanela() returns. The openers taken
 * from records/Aberturas.h are defined during static initialization, while the two TFrCadastros
 * hooks are set only when LigaSeletoresConsultas is called. Each lambda asks for the window when
 * it runs, not when it is registered.
 */
#include "audit/Triagemconsultas.h"

#include "audit/TFrConsultas.h"
#include "registers/TFrCadastros.h"

void ExecutaConsultas() { FrConsultasJanela().Execute(0); }
TInfCfop SelecionaCfopConsulta() { return FrConsultasJanela().SelecionaCfop(); }
TInfCadUf SelecionaUfConsulta() { return FrConsultasJanela().SelecionaUf(); }
QString ConsultaDaesAntTotal(const QString& ano) { return FrConsultasJanela().ConsultaDaesAntTotal(ano); }
QString ConsultaDaesAntParcial(const QString& ano) { return FrConsultasJanela().ConsultaDaesAntParcial(ano); }
void ConsultaMvasAplicadasAntTotal(const QString& ano) { FrConsultasJanela().ConsultaMvasAplicadasAntTotal(ano); }
void ConsultaEntradasOutrasUfs(const QString& ano) { FrConsultasJanela().ConsultaEntradasOutrasUfs(ano); }
void ConsultaNotasEntrada() { FrConsultasJanela().ConsultaNotasEntrada(); }

// The window's openers that lower folders call (records/Aberturas.h), put in
// place when this library loads.
namespace {
// The constant exists for its initializer: running the lambda is what registers the openers, and
// the value itself is not read here.
const bool kAberturasConsultas = [] {
    AberturaSelecionaMvaDataEntrada().Define(
        [](const QString& dataEntrada) { return FrConsultasJanela().SelecionaMvaDataEntrada(dataEntrada); });
    AberturaSelecionaItensAntTotRegTrib().Define([] { return FrConsultasJanela().SelecionaItensAntTotRegTrib(); });
    AberturaSelecionaProdutoConsultas().Define([] { return FrConsultasJanela().SelecionaProduto(); });
    AberturaConsultaVinculosProdutos().Define([] { return FrConsultasJanela().ConsultaVinculosProdutos(); });
    AberturaConsultaVinculosNaoAtribuidos().Define([] { return FrConsultasJanela().ConsultaVinculosNaoAtribuidos(); });
    AberturaConsultaGruposProdutos().Define([] { return FrConsultasJanela().ConsultaGruposProdutos(); });
    // The query pointer is handed on as received; nothing here opens, closes or frees it.
    AberturaImprimeTotaisMensaisNotas().Define([](fb::Query* dados) { FrConsultasJanela().ImprimeTotaisMensaisNotas(dados); });
    AberturaImprimeCaixa().Define([](fb::Query* dados) { FrConsultasJanela().ImprimeCaixa(dados); });
    return true;
}();
}  // namespace

void LigaSeletoresConsultas() {
    TFrCadastros::EscolheCfopConsulta = [] { return SelecionaCfopConsulta(); };
    // Inside the lambda the name means the free function above, not the TFrCadastros member being
    // assigned, so the hook does not call itself.
    TFrCadastros::SelecionaUfConsulta = [] { return SelecionaUfConsulta(); };
}
