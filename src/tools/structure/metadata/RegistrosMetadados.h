#pragma once

// The records of what the workbench reads of one table: a field with its
// type and the flags of its type, a foreign key, a secondary index; each
// writes the texts the workbench shows or generates from it. Records hold
// values only: a copy is independent of its source.

#include "fb/Query.h"

#include <QString>

class QTableWidget;

namespace pranchelo {

class TInfChaveEstrang {
public:
    TInfChaveEstrang() { Limpa(); }
    void Limpa();
    // The eight lines of the record in one message box.
    void Descreve() const;
    QString TextoDescricao() const;
    // ALTER TABLE ... ADD CONSTRAINT ... FOREIGN KEY ( ... ) REFERENCES ...;
    QString TextoSqlCriaChaveEstrang() const;

    QString NomeTab;
    QString NomeIndice;
    QString IdIndice;
    QString NomeIndFk;
    QString CampoChave;
    QString TabExtrang;
    QString CampoExtrang;
};

class TInfIndiceSec {
public:
    TInfIndiceSec() { Limpa(); }
    void Limpa();
    // CREATE INDEX <name> ON <tabela> ( <fields> )
    QString TextoSqlCriaIndice(const QString& tabela) const;

    QString NomeIndice;
    QString Campos;
};

class TInfCampoIb {
public:
    TInfCampoIb() { Limpa(); }
    void Limpa();
    // Loads the current row of a field query (the eleven columns by name)
    // and the flags of its type; the type's own error for a code the type
    // table does not know, the record keeping what was read.
    bool CarregaDados(const fb::Query& dataset);
    // Row linha of the grid: columns 0 to 7 under the titles POSICAO, TIPO,
    // SUB TIPO, NOME DO CAMPO, NOME DO TIPO, APELIDO, TAMANHO, PRECISAO, and
    // the six type flags in columns 8 to 13.
    void PreencheLinhaGrade(QTableWidget* grade, int linha) const;
    // The start of a generated line that adds the field to CREATE TABLE; the
    // caller closes it.
    QString TextoCpp(int nivel) const;
    // The field's line of a CREATE TABLE text.
    QString TextoSql() const;
    // The field's DDL type, " NOT NULL" after it when declared so. An
    // unsupported type becomes its "não previsto" text; nothing is raised.
    QString TextoTipoSql() const;
    QString Descreve() const;

    bool Ok = false;
    int Tipo = 0;
    int SubTipo = 0;
    int Tamanho = 0;
    int Precisao = 0;
    int Escala = 0;
    int Posicao = 0;
    int TamanhoCaracter = 0;
    bool NaoNulo = false;
    bool numeric = false;
    bool caracter = false;
    bool date = false;
    bool time = false;
    bool tem_tam = false;
    bool has_subtype = false;
    QString NomeTipo;
    QString NomeSubTipo;
    QString NomeCampo;
    QString Apelido;
};

// The DDL type of a Firebird type code with its sub-type, precision, scale
// and length: the one rule of the field record and of the domain list.
QString TextoTipoFirebird(int tipo, int subTipo, int precisao, int escala, int tamanho, const QString& nomeTipo,
                          const QString& nomeSubTipo);

}  // namespace pranchelo
