#pragma once

// The windows of upper folders that lower folders open. Each opener is
// declared here, below all of its callers, and put in place by the window's
// own file when its library loads (the `Abertura...()` accessors' Define);
// one called while nothing is in place raises naming the window.

#include "common/Abertura.h"
#include "records/TInfMva.h"
#include "records/TInfProduto.h"
#include "records/TInfServico.h"

#include <QString>

namespace fb {
class Query;
}

// ------------------------------------------------ the audit query window

// The MVA picker of the entry date; a cleared record when nothing was chosen.
Abertura<TInfMva(const QString&)>& AberturaSelecionaMvaDataEntrada();
inline TInfMva SelecionaMvaDataEntrada(const QString& dataEntrada) {
    return AberturaSelecionaMvaDataEntrada()(dataEntrada);
}
// The presumed-credit page of the total-anticipation items; the current
// row's CODIGO when the window closed with OK, otherwise 0.
Abertura<int()>& AberturaSelecionaItensAntTotRegTrib();
inline int SelecionaItensAntTotRegTrib() { return AberturaSelecionaItensAntTotRegTrib()(); }
// The company product picker; a cleared record when nothing was chosen.
Abertura<TInfCadProd()>& AberturaSelecionaProdutoConsultas();
inline TInfCadProd SelecionaProdutoConsultas() { return AberturaSelecionaProdutoConsultas()(); }
// The product-link and product-group pages.
Abertura<int()>& AberturaConsultaVinculosProdutos();
Abertura<int()>& AberturaConsultaVinculosNaoAtribuidos();
Abertura<int()>& AberturaConsultaGruposProdutos();
// The printouts of the monthly note totals and of the cash book, of the
// rows the query holds.
Abertura<void(fb::Query*)>& AberturaImprimeTotaisMensaisNotas();
Abertura<void(fb::Query*)>& AberturaImprimeCaixa();

// ------------------------------------------------ the second query window

Abertura<int()>& AberturaSelecionaItemMvaTodos();
Abertura<int()>& AberturaMostraDaesPorReceita();
Abertura<int()>& AberturaMostraProdutosSemGrupos();

// --------------------------------------------- the company's anticipation settings

// "Configurações Da Empresa", shown modal.
Abertura<int()>& AberturaConfigEmp();

// ------------------------------------------------ the audit selection

// The audit chosen in the selection window; an invalid service when none.
Abertura<TInfServico()>& AberturaSelecionaServico();

// ------------------------------------------ the product's unit conversion

// Runs the conversion window on the product and item; true when the user
// confirmed a conversion.
Abertura<bool(const QString& produto, const QString& texto2, const QString& item)>& AberturaConverteMovimProd();

// ------------------------------------------------ the entry-note window

// Opens the entry-note window on the note of that NF-e access key; true when
// it closes with OK. Without an entry-note window in the program it raises
// "janela de notas de entrada indisponível nesta versão".
bool AbreDetermNotaEnt(const QString& chave);
// Whether an entry-note window has plugged its opener in.
bool AbreDetermNotaEntDisponivel();
using AbridorNotaEnt = std::function<bool(const QString& chave)>;
// Puts the opener in place (an empty one takes it out); returns the previous.
AbridorNotaEnt DefineAbreDetermNotaEnt(AbridorNotaEnt abridor);
