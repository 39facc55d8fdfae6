#pragma once

// The Firebird texts of a desktop table (Paradox or dBase): its CREATE
// TABLE, primary key, secondary indexes, one INSERT per record and the
// generators, procedures and triggers that fill its auto-increment field.
// The command text that the user reads and saves uses one naming scheme
// (GEN_<field>, PROC_GEN_<field>); the migration another (<table>_GEN,
// NOVOSEQ_<table>, <table>_INC<n>). Builders that read a table need it open:
// on a closed table they say "nenhuma tabela aberta" and write nothing.

#include "desktop/Definitions.h"
#include "fb/Value.h"

#include <QString>
#include <QStringList>

namespace desktop {
class Table;
}
namespace ui {
class FileDialog;
}

namespace pranchelo {

// The options of the Interbase page.
struct OpcoesTextoInterbase {
    bool aspasNomeTabela = true;     // "Aspas Nome Tabela": INSERTs quote the table name
    bool comandosCriaTabela = true;  // "Comandos Cria Tabela": creation, key and index blocks
    bool retiraAspasDados = true;    // "Retira aspas simples dados": apostrophes become blanks
};

// x between double quotes; a double quote inside x is doubled, so no name
// read from a file can end the identifier early.
QString Aspas(const QString& x);
// The Firebird column of a field: type word, and " ( size )" for a text.
QString TipoColunaFirebird(const desktop::DefCampo& campo);
// What a field's value becomes in that column: a dBase number whole or at
// its own decimals, an exact one digit for digit and one read as floating
// point rounded to the decimals the field holds (raising fb::Error when the
// column cannot hold it); money exact at four decimals; a logical "T" or
// "F"; anything else as it is. NULL stays NULL.
fb::Value ValorColunaFirebird(const desktop::DefCampo& campo, const fb::Value& valor);
// The table's file name without folder and extension (t), in upper case (T).
QString NomeTabelaArquivo(const QString& caminho);
QString NomeTabelaFirebird(const QString& caminho);
// An index's field list in upper case, ";" become "," (K).
QString CamposIndiceSql(const QString& campos);

// True when the name is one of the fields of the index the table's key
// comes from (Table::KeyIndexNo), compared whole and exactly.
bool CampoChavePrimaria(const QString& nomeCampo, const desktop::Table& tabela);

// Clears the list, then the creation text (the definitions read again from
// the file).
void TextoCriaTabela(desktop::Table& tabela, QStringList& lista);
// Clears the list, then the primary-key text (none for a table without a
// key).
void TextoChavePrimaria(desktop::Table& tabela, QStringList& lista);
// Appends the secondary-index text (the definitions last read).
void TextoIndicesSecundarios(desktop::Table& tabela, QStringList& lista);
// Appends one INSERT per record, then an empty line; the table is left on
// its last record.
void TextoInsercoes(desktop::Table& tabela, QStringList& lista, const OpcoesTextoInterbase& opcoes);
// The INSERT of the current record; raises desktop::Erro("nenhuma tabela
// aberta") on a closed table. Numbers with a decimal point, dates
// 'yyyy-mm-dd', times 'hh:mm:ss', date-times 'yyyy-mm-dd hh:mm:ss'; a number,
// date, time or binary field without value is NULL.
QString TextoInsercaoRegistro(desktop::Table& tabela, const OpcoesTextoInterbase& opcoes);
// The literal of one value of a field of the given kind.
QString LiteralSql(int tipo, const fb::Value& valor, bool retiraAspas);
// Appends the generator and procedure of every auto-increment field.
void TextoGeneratorsAutoInc(desktop::Table& tabela, QStringList& lista);

// The migration's objects.
QString NomeGeneratorTabela(const QString& t);
QString TextoGenId(const QString& t);
QString TextoCriaGenerator(const QString& t);
void TextoProcedureNovoSeq(const QString& t, QStringList& lista);
// Appends the before-insert trigger of every auto-increment field.
void TextoTriggersAutoInc(desktop::Table& tabela, QStringList& lista);

// "Cria Comandos": the whole command text of the table, as memo lines.
QStringList CriaComandosInterbase(desktop::Table& tabela, const OpcoesTextoInterbase& opcoes);
// "Gravar Texto": "texto vazio" for an empty memo; otherwise runs the save
// dialog as the caller prepared it (for texts) and writes the lines to the
// chosen file with CR LF. True when a file was written.
bool GravaTextoComandos(const QStringList& linhas, ui::FileDialog& dialogo);

}  // namespace pranchelo
