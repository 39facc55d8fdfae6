#pragma once

// The editing rules of the project register: deletions refused while a row
// has what depends on it, table and field moves, copying and pasting fields
// and tables, and the upper-case conversions. They act on the linked
// register tables and their current rows; the held records and the two
// states live as long as the object (the register window's).

#include "tools/structure/projects/ConjuntosProjeto.h"
#include "tools/structure/projects/TInfcampo.h"

#include <QString>

namespace pranchelo {

class RegrasProjeto {
public:
    explicit RegrasProjeto(ConjuntosProjeto& c) : c_(c) {}

    enum class Linha { Projeto, BancoDeDados, Tabela, Campo };
    // The message of the first check the current row fails; empty when it
    // may be deleted.
    QString MotivoRecusa(Linha linha);
    // Deletes the current row, or shows why not and leaves it.
    bool Exclui(Linha linha);

    bool CampoTemAssociacao();
    // A substring test on the upper-cased Campos of the table's indexes.
    bool CampoEmIndice();
    bool TabelaTemAssociacoes();
    bool TabelaTemCampos();
    bool TabelaTemIndices();
    bool TabelaTemConsultas();
    void ExcluiTabelaSelecionada();

    // Exchanges the current row with its neighbour (nothing at the end of
    // the list); the moved row stays current. A table takes its fields and
    // its index rows along; after a field move every association that named
    // either field is pointed again, so that it names the same field.
    void MoveTabela(bool paraCima);
    void MoveCampo(bool paraCima);

    // A click on a cell of the fields list.
    void CliqueGradeCampos() { ContextoGrade = 10; }
    void CopiaCampo();
    void ColaCampo();
    void CopiaTabela();
    void ColaTabela();

    void ConverteCamposMaiusculas();
    void ConverteNomesMaiusculas();

    // After a database row is saved: every table of the current database
    // takes the extension of its kind (".DB" paradox, ".DBF" dbase, none
    // for the others; a kind outside the list changes nothing), replacing
    // the text after the name's last point, appended to a name without one.
    void AjustaExtensaoTabelas();

    TInfcampo InfCampoCopiado;
    TInftabelas InfTabelaCopiada;
    int ContextoGrade = 0;
    int OperacaoCopiada = 0;

private:
    // Rows of t whose column holds a take b, and b's take a.
    void trocaValores(desktop::Table& t, const QStringList& colunas, int a, int b);
    ConjuntosProjeto& c_;
};

}  // namespace pranchelo
