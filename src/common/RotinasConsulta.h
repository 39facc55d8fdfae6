#pragma once

// Routines that the query operations of both query modules build their SQL
// and read their results with. Each keeps one rule for every operation:
// - an order text from a window is a list of column names, never free SQL;
// - a list of keys enters an IN condition only as validated whole numbers,
//   in groups the database accepts;
// - a text column is compared with a number only through NumeroTextoSeguro,
//   so one empty or lettered row cannot fail the whole statement;
// - the year of a date text that is no date is reported and stands as -1.

#include "common/ModuloConsulta.h"
#include "fb/Value.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace consulta {

// The folder of the program's working folders (created when missing).
QString PastaDe(Pasta pasta);

// The columns with a table alias in front of each: ("A", {"CODIGO",
// "NOME"}) gives A.CODIGO and A.NOME.
QStringList Colunas(const char* alias, std::initializer_list<const char*> colunas);
// The same from one text of names separated by blanks ("CODIGO NOME"); an
// empty alias leaves the names plain.
QStringList Colunas(const char* alias, const char* nomes);

// "SELECT", then one output item per line, each but the last followed by a
// comma: the column list of a query operation as the Parts list it.
void Selecao(QStringList& linhas, const QStringList& itens);

// "SELECT <colunas> FROM <tabela>" and "WHERE <coluna> = <codigo>": the rows
// that name one key, the code validated as a whole number (InteiroSql).
void SelecaoOnde(QStringList& linhas, const QString& colunas, const QString& tabela, const QString& coluna,
                 const QString& codigo);

// The ORDER BY line of an order text chosen by a window: the text must be a
// comma-separated list of column names, each plain or qualified by a table
// alias (A.NOME) and optionally followed by ASC or DESC; anything else
// raises ErroConsulta. A plain name that is a column of the result (colunas,
// named as the result names them, so also a repeated column's later name
// such as CAMPO11) is written as that column's position; the others stay as
// written.
QString ClausulaOrdem(const QString& ordem, const QStringList& colunas);
// The same list without the leading "ORDER BY ".
QString ListaOrdem(const QString& ordem, const QStringList& colunas);

// "(coluna IN (v1, ..., v1500) OR coluna IN (...))" over the values (at most
// Rotinasfirebird::MaximoChavesPorBloco in one IN list), each
// validated as a whole number (InteiroSql); a condition that holds for no
// row, "(1 = 0)", when the list is empty.
QString CondicaoIn(const QString& coluna, const QStringList& valores);
// "IN ( ?, ..., ? )" with n parameters (n at least 1), for a statement
// prepared once and run over many lists of n values.
QString ListaDeParametros(int n);

// The number a text expression holds, for comparing a text column with a
// number column: the value when the text, without surrounding blanks, is
// digits only (up to 18 of them, leading zeros included), otherwise NULL,
// which matches nothing.
QString NumeroTextoSeguro(const QString& expressao);

// CondicaoIn for a text column that holds numbers (NumeroTextoSeguro's rule:
// digits alone, leading zeros and surrounding blanks ignored, anything else
// matches nothing). A text written as the number is written (no leading
// zero) is matched as text; only the other rows take the numeric form, so a
// long list costs about what a plain IN list costs.
QString CondicaoInTextoNumerico(const QString& coluna, const QStringList& valores);

// A number the Parts call a whole number (a registration, a CNPJ, an order
// number, a batch code) as an SQL integer literal: digits only, up to 18 of
// them, blanks around them ignored, leading zeros dropped. Anything else, the
// empty text included, raises ErroConsulta naming the value.
QString DigitosSql(const QString& valor);

// The year of a date text. A text that is no date shows the date routine's
// message ("erro função Year( <text> )" and the conversion error) in a
// message box and gives -1.
int AnoDaDataAvisa(const QString& data);

// The values of a statement's parameters, collected while its text is
// built: each routine records a value under a name and returns ":NAME" for
// the text; Vinculo() gives them to the finished query (the frame's
// ModuloConsulta::Vincula). A name used twice keeps its last value.
class Parametros {
public:
    // The whole number written in texto (InteiroSql's rule: ErroConsulta
    // naming the value otherwise).
    QString Inteiro(const QString& nome, const QString& texto);
    QString Inteiro(const QString& nome, qint64 valor);
    QString Texto(const QString& nome, const QString& valor);
    QString Data(const QString& nome, const QDate& data);
    QString Decimal(const QString& nome, fb::Decimal valor);
    // NULL, for a parameter whose type the statement gives.
    QString Nulo(const QString& nome);
    // Gives every recorded value to the query's parameter of that name.
    void Vincula(fb::Query& q) const;
    ModuloConsulta::Vincula Vinculo() const {
        return [this](fb::Query& q) { Vincula(q); };
    }

private:
    QString Guarda(const QString& nome, fb::Value valor);
    std::vector<std::pair<QString, fb::Value>> valores_;
};

// The name of a table or view of the database, as a caller gave it, for
// building SQL with; a name that is not one raises ErroConsulta
// ("tabela inexistente: " and the name).
QString TabelaDoBanco(fb::Database& db, const QString& tabela);

// A value an operation cannot go without: raises ErroConsulta "<oQue> não
// informado" when it is empty (blanks alone count as empty), before any SQL.
const QString& Exigido(const QString& valor, const char* oQue);
// A day typed dd/mm/yyyy: "data não informada" when empty, "data inválida:
// <text>" when it is no date.
QDate DiaInformado(const QString& dia);

// The failure prefix of an audit query operation: "ERRO Tdmarquivos::<operation>" and a line break.
QString ErroDe(const char* operacao);
// The form of an audit listing that shows "ERRO Tdmarquivos::<operation> \n "
// with the SQL lines and raises "erro rotina Tdmarquivos::<operation>: \n".
Operacao OperacaoErroRotina(const char* operacao);

// A key or code an operation cannot do without: an empty or blank value is
// refused with "<oque> vazio", anything else goes through InteiroSql.
QString CodigoSql(const QString& valor, const QString& oque);

// A revenue-code list of the anticipation (Geralbrevanton::ReceitasAntecParcial
// or ReceitasAntecTotal: codes separated by commas) as the codes of an IN
// list: each code digits only (DigitosSql), blanks around it ignored. A list without
// any code raises ErroConsulta "parametros códigos de receitas relativos à
// antecipação parcial está vazio. ..." (total for the total list), before any
// SQL is sent.
QStringList CodigosReceitas(const QString& lista, bool parcial);

// What a line of a "|"-separated file cannot hold: a "|" is written "/", a
// line break (CR LF, CR or LF) one blank; both counted.
struct Substituicoes {
    int barras = 0;
    int quebras = 0;
    QString Limpo(const QString& texto);
};

}  // namespace consulta
