/*
 * Copies the parameters field by field; the copy constructor and Limpa both go through the
 * assignment, so a field missing from it would be neither copied nor cleared.
 */
#include "records/TParRelIntima.h"

TParRelIntima& TParRelIntima::operator=(const TParRelIntima& o) {
    if (this == &o) return *this;
    Pronto = o.Pronto;
    Nome = o.Nome;
    Fantasia = o.Fantasia;
    Cnpj = o.Cnpj;
    Inscricao = o.Inscricao;
    Endereco = o.Endereco;
    Municipio = o.Municipio;
    Uf = o.Uf;
    PrazoQuant = o.PrazoQuant;
    PrazoUnidade = o.PrazoUnidade;
    Periodo = o.Periodo;
    Preposto1Nome = o.Preposto1Nome;
    Preposto1Matricula = o.Preposto1Matricula;
    Preposto2Nome = o.Preposto2Nome;
    Preposto2Matricula = o.Preposto2Matricula;
    return *this;
}

void TParRelIntima::Limpa() { *this = TParRelIntima(); }
