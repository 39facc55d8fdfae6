#pragma once

// Records of the inspection registers: opinion types, standard opinions,
// process categories and types, service orders, opinion titles and standard
// processes.

#include "common/RecordBase.h"

// An opinion type (VIST_PARECER_TIPO). Its loader sets the flag after the
// last column and returns nothing; it has no Ok.
class TInfTipoParecer : public records::Registro<TInfTipoParecer, 0> {
public:
    int CODIGO = 0;
    QString descricao;
    QString defere;

    void CarregaDados(const fb::Query& q);

    static const records::Colunas<TInfTipoParecer>& Colunas();
};

// A standard opinion (VIST_PARECERES_PADRAO).
class TInfParecerPadrao : public records::Registro<TInfParecerPadrao> {
public:
    int CODIGO = 0;
    QString TEXTO;
    QString DEFERE;
    int TIPO_PARECER = 0;

    static const records::Colunas<TInfParecerPadrao>& Colunas();
};

// A process category (VIST_PROC_CATEG); the code is the decimal text of the
// integer column, cleared to "0".
class TInfVistProcCateg : public records::Registro<TInfVistProcCateg> {
public:
    QString codigo = QStringLiteral("0");
    QString descricao;

    static const records::Colunas<TInfVistProcCateg>& Colunas();
};

// A process type (VIST_PROC_TIPOS), as the category.
class TInfProcTipo : public records::Registro<TInfProcTipo> {
public:
    QString codigo = QStringLiteral("0");
    QString descricao;

    static const records::Colunas<TInfProcTipo>& Colunas();
};

// A service order of an inspection. Column names are looked up without
// regard to case, so codigo and CODIGO both receive the column CODIGO;
// prazo is never loaded.
class TInfVistOs : public records::Registro<TInfVistOs> {
public:
    QString codigo = QStringLiteral("0");
    QString CODIGO;
    QString data;
    QString prazo;
    QString periodo_ini;
    QString periodo_fim;

    static const records::Colunas<TInfVistOs>& Colunas();
};

// A service order of the application register AA101_OSAPL. CODIGO and prazo
// are never filled; Copia and Limpa leave CODIGO as it was.
class TInfOsApl : public records::Registro<TInfOsApl, records::OpOk> {
public:
    QString codigo = QStringLiteral("0");
    QString CODIGO;
    QString data;
    QString prazo;
    QString PERIODO_INI;
    QString PERIODO_FIM;
    int CAMPO1 = 0;
    int CAMPO2 = 0;
    int CODIGOIMP = 0;

    TInfOsApl() = default;
    TInfOsApl(const TInfOsApl& o) { Copia(o); }
    TInfOsApl& operator=(const TInfOsApl& o) { return Copia(o); }

    TInfOsApl& Copia(const TInfOsApl& o);
    void Limpa();
    // The flag is set after the last column; returns true.
    bool CarregaDados(const fb::Query& q);

    static const records::Colunas<TInfOsApl>& Colunas();
};

// An opinion title (AA020_TITULO_PARECERES); its loader is PegaDados.
class TInfTitPareceres : public records::Registro<TInfTitPareceres, records::OpOk> {
public:
    int CODIGO = 0;
    QString DESCRICAO;
    QString OBSERVACOES;
    int CONTROLE = 0;

    bool PegaDados(const fb::Query& q) { return carregaColunas(q); }

    static const records::Colunas<TInfTitPareceres>& Colunas();
};

// A standard inspection process (VIST_PROC_CADPADRAO): codes only.
class TInfVistCadPadrao : public records::Registro<TInfVistCadPadrao> {
public:
    int CODIGO = 0;
    int SERVIDOR = 0;
    int CATEGORIA = 0;
    int TIPO = 0;
    int FORMATO = 0;
    int OS = 0;
    int COD_SITUACAO = 0;
    int CONTROLE = 0;

    static const records::Colunas<TInfVistCadPadrao>& Colunas();
};
