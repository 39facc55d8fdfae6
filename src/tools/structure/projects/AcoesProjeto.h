#pragma once

// What the register window does with its pickers: the two fields of an
// association, the origin of a report, and the association a double click
// on the current field's associations names.

#include "tools/structure/desktop/Selecoes.h"
#include "tools/structure/projects/ConjuntosProjeto.h"

namespace pranchelo {

class AcoesProjeto {
public:
    AcoesProjeto(ConjuntosProjeto& c, TFrSelCampo& campos, TFrSelOrigem& origens)
        : c_(c), campos_(campos), origens_(origens) {}

    // "<----" of the foreign-key (true) or primary-key group: the field
    // picker over the current database; a chosen field's code goes into the
    // current association (a new one when the project has none), left in
    // edit.
    void EscolheCampoAssociacao(bool chaveEstrangeira);
    // "<----" of the reports page: the project's queries for origin 0 (or
    // none), the database's tables for 1; a chosen name goes into
    // NomeOrigem, left in edit.
    void EscolheOrigemRelatorio();
    // A double click on one of the current field's associations: made
    // current among the project's associations (true), or, when it belongs
    // to another project, "Associação código " and its code.
    bool MostraAssociacao(int codigo);

private:
    ConjuntosProjeto& c_;
    TFrSelCampo& campos_;
    TFrSelOrigem& origens_;
};

}  // namespace pranchelo
