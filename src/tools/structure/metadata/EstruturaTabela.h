#pragma once

// What the workbench reads of a database's metadata into memory and writes
// from it: the user domains with their CREATE DOMAIN texts, every
// foreign-key row of the database, and the whole structure of one table
// (fields, primary key, foreign keys, secondary indexes) with its C++
// creation lines, its SQL text, its description and its grid. Lists own
// their records and store copies; accessors return the stored record.

#include "fb/Database.h"
#include "fb/Query.h"
#include "tools/structure/metadata/RegistrosMetadados.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTableWidget;
class QTextStream;

namespace pranchelo {

class TListaCampos {
public:
    QStringList Lista;
    QString ref;
};
// Lives for the whole run; nothing reads it.
extern TListaCampos ListaCamposChavePrimaria;

struct TStutDomains {
    QString nome;
    QString tipo;  // as RDB$TYPES names it: VARYING, LONG, INT64...
    int tam = 0;
    int decimais = 0;
    int precisao = 0;
    int tamcaracter = 0;
    // The type code and sub-type, from which the type text is written.
    int codigo = 0;
    int subtipo = 0;
};

class TDomains {
public:
    TDomains();
    ~TDomains();
    // Replaces the list with the database's user domains (names not
    // beginning RDB$, and none of the engine's own); the query stays open.
    void CarregaDomains(fb::Database& db);
    int Quantidade() const { return int(Lista.size()); }
    QString NomeDomain(int i) const;
    TStutDomains& PegaDomain(int i);
    // The domain's type as a CREATE DOMAIN text takes it: the column type
    // text of its code (NUMERIC( p, s ), VARCHAR( n ) in characters,
    // SMALLINT, DOUBLE PRECISION...).
    static QString TextoTipoDomain(const TStutDomains& d);
    // "CREATE DOMAIN <name> AS <type>;"
    QString TextoCreateDomain(int i);

    std::unique_ptr<fb::Query> qr;
    std::vector<TStutDomains> Lista;
    TStutDomains* Atual = nullptr;
};

struct TCmdChaveEstrag {
    QString tabela1, indice1, campo1, tabela2, indice2, campo2;
};

class TCamposChaveEstrang {
public:
    TCamposChaveEstrang();
    ~TCamposChaveEstrang();
    // Replaces the list with every foreign-key row of the database (a key
    // over n fields gives n x n rows), then shows them.
    void CarregaChavesEstrangeiras(fb::Database& db);
    // One numbered line a record in one message box.
    void MostraChavesEstrangeiras() const;
    QString TextoChavesEstrangeiras() const;

    std::unique_ptr<fb::Query> qr;
    std::vector<TCmdChaveEstrag> Lista;
    TCmdChaveEstrag* Atual = nullptr;
};

class TEstrubTabIb {
public:
    TEstrubTabIb() { Limpa(); }
    // Empties the lists and the key; the table name stays.
    void Limpa();
    // Adds the table's structure, read through qr's database and
    // transaction, to what the structure holds.
    void ObtemEstruturaTabelaIb(fb::Query& qr, const QString& tabela);
    void AbreCamposTabelaIb(fb::Query& qr, const QString& tabela, const QString& ordem);

    void AdicionaCampo(const TInfCampoIb& c) { Campos.push_back(c); }
    void AdicionaChaveEstrang(const TInfChaveEstrang& c) { ChavesEstrang.push_back(c); }
    void AdicionaIndice(const TInfIndiceSec& i) { Indices.push_back(i); }
    int QuantCampos() const { return int(Campos.size()); }
    int QuantChavesEstrang() const { return int(ChavesEstrang.size()); }
    int QuantIndices() const { return int(Indices.size()); }
    // The stored record; "indice de elemento (<i>) fora do limite <count>"
    // outside the list.
    TInfCampoIb& Campo(int i);
    TInfChaveEstrang& ChaveEstrang(int i);
    TInfIndiceSec& Indice(int i);

    void DescreveCampos(QStringList& linhas) const;
    void TextoCppCriaTabela(QStringList& linhas, int nivel) const;
    void TextoCppCamposTabela(QStringList& linhas, int nivel) const;
    void TextoSqlCriaTabela(QStringList& linhas, int nivel) const;
    void TextoCppChavesEstrang(QStringList& linhas, int nivel) const;
    void TextoCppIndices(QStringList& linhas, int nivel) const;
    void GravaCamposCppArquivo(QTextStream& arquivo) const;
    void PreencheGradeEstrutura(QTableWidget* grade) const;

    std::vector<TInfCampoIb> Campos;
    std::vector<TInfChaveEstrang> ChavesEstrang;
    std::vector<TInfIndiceSec> Indices;
    QString ChavePrimaria;
    QString NomeTab;
};

}  // namespace pranchelo
