#pragma once

// The table-creating class: the creating function of each listed table, the
// fixed methods of the class, its header, and the lines the save adds.

#include "fb/Database.h"

#include <QString>
#include <QStringList>

class QTextStream;

namespace pranchelo {

class TDomains;

struct OpcoesClasseCria {
    QString classe;        // "Nome para a classe"
    QString objeto;        // "Nome para a objeto"
    QString arquivoDb;     // the database file field, folder and all
    QString senha;         // the connection's password field
    bool servico = false;  // "Usar obj.servico"
    bool ajusta = false;   // "Ajusta Tabelas"
};

// Three separators, one CriaTabela<T> per listed table (none for a name
// holding RDB$), the definition of CriaChavesEstrangeiras with the foreign
// keys of every listed table, three separators. Each table's structure is
// read from db under its name in capitals.
void CriaFuncoesCriaTabela(fb::Database& db, const QStringList& tabelas, const QString& classe, QStringList& linhas);

// The source text from its first line down to CriaTabelas.
void TextoBlocosClasseCria(const QStringList& tabelas, const TDomains& domains, const OpcoesClasseCria& op,
                           QStringList& linhas);

// The header rows before the table declarations, and those from them on.
void TextoCabecalhoInicio(const QString& classe, QStringList& linhas);
void TextoCabecalhoFim(const QStringList& tabelas, const OpcoesClasseCria& op, QStringList& linhas);

// The whole class from the domains loaded from db: the column lines of
// every table written to the trace, then header and source. A failure from
// the creating functions on is raised as "erro na rotina: " + its text.
void TextoClasseCria(fb::Database& db, const TDomains& domains, const QStringList& tabelas, const OpcoesClasseCria& op,
                     QTextStream& trace, QStringList& fonte, QStringList& cabecalho);

// A header whose second line opens a guard has been saved once already.
bool ClasseCriaJaSalva(const QStringList& cabecalho);
// The include line before the source's third line; the guard around the
// header, named after the header file.
void PreparaTextosClasseCria(const QString& nomeCabecalho, QStringList& fonte, QStringList& cabecalho);

}  // namespace pranchelo
