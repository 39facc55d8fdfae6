#pragma once

#include <QString>

// The built-in catalogue of the books, documents and files an intimation can
// ask for: 4 groups (AA_INTIMA_DOC01_GRUPO), 11 subgroups
// (AA_INTIMA_DOC02_SUBGR) and 41 items (AA_INTIMA_DOC03_ITEM), written depth
// first. Every key is drawn from its table's generator just before the row's
// INSERT, and each INSERT is run at once.
namespace Preenchecadaadocgrupo {

// Where the rows go: the next key of a table and the command that runs one
// statement (a failure raised by it passes on, wrapped).
class Destino {
public:
    virtual ~Destino() = default;
    virtual int ProximoCodigo(const QString& tabela) = 0;
    virtual void EnviaComandoDb(const QString& sql) = 0;
};

// The whole tree. Raises Rotinasgerais::Erro "ERRO ROTINA
// PreencheCadAaDocGrupo\n " + the message of the failure; the subgroup and
// item routines add their own prefixes the same way.
void PreencheCadAaDocGrupo(Destino& destino);
// One subgroup of the group with that code; returns the new code as text.
QString PreencheCadAaDocSubGrupo(Destino& destino, const QString& codGrupo, const QString& descricao);
// One item of the subgroup with that code.
void PreencheCadAaDocItem(Destino& destino, const QString& codSubGrupo, const QString& descricao);

// Numbers of the built-in tree.
constexpr int QtdGrupos = 4;
constexpr int QtdSubGrupos = 11;
constexpr int QtdItens = 41;

}  // namespace Preenchecadaadocgrupo
