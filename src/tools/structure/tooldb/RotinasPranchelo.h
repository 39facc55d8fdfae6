#pragma once

// The workbench's small routines and shared texts: the kind-name tables,
// the doubling of backslashes for generated literals, the remembered
// database folder of Arquivos.cfg, the primary-index test of a desktop
// table, the class-description file of a record class, and the texts the
// code generators share.

#include "fb/Query.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pranchelo {

QString NomeTipoBancoDados(int indice);
int CodigoTipoBancoDados(const QString& nome);
QString NomeTipoObjetoProjeto(int indice);
int CodigoTipoObjetoProjeto(const QString& nome);
QString NomeTipoAssociacao(int indice);
int CodigoTipoAssociacao(const QString& nome);

// Every backslash doubled.
QString DuplicaBarras(const QString& texto);
// The text before the path's last backslash (or separator); empty when it
// has none.
QString PastaDoCaminho(const QString& caminho);
// [PATH] DB of Arquivos.cfg: the folder of the chosen file is stored; the
// stored folder is read, "C:\" (the user's home folder on this system) when
// none was stored.
void GravaIniPathDb(const QString& caminho);
QString LeIniPathDb();

// An index definition as a desktop table reports it: its fields separated
// by ";".
struct DefinicaoIndice {
    QString Fields;
};
// Whether the field name occurs in the field list of the table's first
// index definition (a plain substring test); false without definitions.
bool CampoEhChavePrimaria(const QString& campo, const std::vector<DefinicaoIndice>& indices);

// Whether arquivo may be written after a save chooser gave escolhido: the
// user's chooser has asked about the name it gave; a file written under
// another name (the .h of a chosen .cpp, a name that took its extension
// afterwards) or chosen through a chooser that does not ask is asked about
// here when it exists: "Arquivo <arquivo> Existe. Deseja substituí-lo".
bool PodeGravarArquivo(const QString& escolhido, const QString& arquivo);

// Writes the class-description file of TInf_<table> from the rows of the
// field query (NOME_TABELA, NOME_CAMPO, TIPO_VARIAVEL, TIPO_AS), cp1252
// with CR LF, and says "exportado para <file>".
void TextoClasseTInf(fb::Query& dataset, const QString& arquivo);

// The texts the code generators share.
extern const QString LinhaSeparadora;  // "//" and 76 dashes
extern const QString Recuo;            // four blanks
extern QString PrefixoClasse;
extern QString TipoRetorno;
extern QString NomeEditaDados;
extern QString DeclaracaoEditaDados;
extern QString CabecalhoEditaDados;
extern QString NomeConfereDados;
extern QString DeclaracaoConfereDados;
extern QString CabecalhoConfereDados;
// Also named NomeNaoExcluir and NomeTemRegSubord by the record-editing
// generator: one text each.
extern QString NomeFuncaoNaoExcluir;
extern QString NomeFuncaoTemRegSubord;
// The names the record-editing generator gives the same texts.
inline QString& PrefixoClasseForm = PrefixoClasse;
inline QString& DeclEditaDados = DeclaracaoEditaDados;
inline QString& CabecEditaDados = CabecalhoEditaDados;
inline QString& DeclConfereDados = DeclaracaoConfereDados;
inline QString& CabecConfereDados = CabecalhoConfereDados;
inline QString& NomeNaoExcluir = NomeFuncaoNaoExcluir;
inline QString& NomeTemRegSubord = NomeFuncaoTemRegSubord;
inline const QString& LinhaTracejada = LinhaSeparadora;

}  // namespace pranchelo
