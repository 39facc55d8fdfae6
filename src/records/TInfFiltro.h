#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One condition typed under a grid column.
class TInfItemFiltro {
public:
    bool Ativo = true;
    QString NomeColuna;  // grid column the condition was typed for
    QString Campo;       // SQL column it tests, qualified or not (A.NCM)
    QString Operador;    // LIKE, IS NULL, IS NOT NULL, =, >=, <, <=, <>
    QString Valor;       // the typed value
    int Tipo = 0;        // 1 text, 2 number, 3 date; 0 not set
    int ModoBusca = 0;   // 1: a LIKE on a text matches the beginning of the field, else any part
    int LigaComE = 0;    // non-zero: joined to the previous condition with AND, else OR

    TInfItemFiltro() = default;
    TInfItemFiltro(const TInfItemFiltro&) = default;
    TInfItemFiltro& operator=(const TInfItemFiltro&) = default;

    void Limpa();
    bool Valido() const;
    // The SQL condition. Values become literals (apostrophes doubled, numbers
    // checked, dates through the date literal routine); Campo must be a
    // column name, qualified or not. Raises "ERRO ROTINA
    // TInfItemFiltro::TextoFiltro:..." otherwise.
    QString TextoFiltro() const;

    // Character set and collation of the text comparison of LIKE: those of
    // the program's databases.
    static const QString ConjuntoCaracteres;  // "WIN1252"
    static const QString Colacao;             // "WIN_PTBR"
};

// The conditions of one grid, and the map from its column names to SQL
// expressions.
class TInfFiltro {
public:
    bool Ativo = false;
    std::vector<TInfItemFiltro> Itens;
    QStringList Condicoes;  // free conditions written by the program
    QStringList Colunas;
    QStringList Expressoes;

    void Limpa();
    void Reinicia();
    void DefineColunas(const QStringList& colunas) { Colunas = colunas; }
    void DefineExpressoes(const QStringList& expressoes) { Expressoes = expressoes; }
    bool TemFiltro() const { return !Itens.empty() || !Condicoes.isEmpty(); }
    bool PossuiFiltro() const { return TemFiltro(); }
    QString ExpressaoDaColuna(const QString& coluna) const;
    void FiltroUnico(const QString& campo, const QString& operador, const QString& valor);
    int AdicionaFiltro(const TInfItemFiltro& item);
    int ProcuraFiltro(const TInfItemFiltro& item) const;
    void ExcluiFiltro(int posicao);
    void TrocaNomeCampo(const QString& novo, const QString& antigo);
    QString TextoFiltro() const;
    // Raises "ERRO ROTINA TInfFiltro::VerificaColunas:..." when the column of
    // an item (the part after the alias) is not among the query's columns
    // (compared without regard to case). Query routines call it with the
    // columns of what they select before they join TextoFiltro into SQL.
    void VerificaColunas(const QStringList& colunasDaConsulta) const;
};

// An "order by" text that came from a window: each comma-separated term must
// be a column of the query (qualified or not), optionally followed by ASC or
// DESC. Returns the text as given; raises "ERRO ROTINA OrdenacaoVerificada:..."
// otherwise. An empty text is returned as it is.
QString OrdenacaoVerificada(const QString& ordem, const QStringList& colunasDaConsulta);
