#pragma once

// Record 50 (one note: the other party, date, state, model, series and
// number, CFOP, amounts, rate and situation) in its three layouts: 1 and 2
// share the old field layout with a sub-series and a three-digit CFOP,
// layout 3 has a four-digit CFOP and the issuer type instead.
//
// A record-50 object keeps its values twice and never copies one store into
// the other: the base's fields (the split of a line, the record line of
// layout 3, layout 3's row in TIPO50) and the typed members below (the
// exchanges with dataset rows, grid columns, the text forms of layouts 1
// and 2 and output files).

#include "imports/sintegra/TBaseSintegraReg.h"

#include <QString>

#include <cstdint>
#include <vector>

class QIODevice;
class QTableWidget;

namespace fb {
class Table;
}

class TSintegraReg50 : public TBaseSintegraReg {
public:
    TSintegraReg50();

    // From the declarations of the base: DefineCampos, PreencheDoDataSet.

    // The members into the columns of the dataset's current row (not
    // posted); lido becomes false.
    virtual void GravaNoDataSet(fb::Table& dataset);
    // The members from the columns of the dataset's current row; lido
    // becomes true and is returned.
    virtual bool LeDoDataSet(const fb::Query& dataset);
    // The members into a column of the grid, one row each (rows 0 to 18);
    // lido becomes false.
    virtual void GravaNaGrade(QTableWidget& grade, int coluna);
    // The members from a column of the grid; lido becomes true and is
    // returned. A cell that does not hold its number raises the converter's
    // error; the rows before it stay read.
    virtual bool LeDaGrade(const QTableWidget& grade, int coluna);
    virtual void Limpa();
    // The 126 characters of the record line, without a line end.
    virtual QString MontaRegistro() = 0;
    // The members and the fields from a row with the columns of TIPO50.
    virtual void LeDoDataSetAntigo(const fb::Query& dataset) = 0;
    // The record line and CR LF in the Windows code page, in one write;
    // the write's result (negative when it failed).
    virtual qint64 GravaNoArquivo(QIODevice& arquivo) = 0;
    // Splits the line into the fields; the empty text.
    QString Desmonta(const QString& linha);

    bool lido = false;
    QString codigoDoDataSet;  // the TIPO50 key that layout 3's LeDoDataSet read
    QString tipoRegistro;
    QString cnpj;
    QString inscricao;
    QString dataEmissao;
    QString uf;
    QString modelo;
    QString serie;
    QString subserie;
    int32_t numero = 0;
    QString cfop;
    QString tipoEmitente;
    double vlrTotal = 0;
    double bc = 0;
    double vlrIcms = 0;
    double isentas = 0;
    double outras = 0;
    double aliqIcms = 0;
    double vlrIpi = 0;
    QString situacaoNota;

    // The members by name, for the tables of the layouts.
    enum class Membro {
        codigoDoDataSet,
        tipoRegistro,
        cnpj,
        inscricao,
        dataEmissao,
        uf,
        modelo,
        serie,
        subserie,
        numero,
        cfop,
        tipoEmitente,
        vlrTotal,
        bc,
        vlrIcms,
        isentas,
        outras,
        aliqIcms,
        situacaoNota,
        vlrIpi,
    };
    // A member and the dataset column (or grid row) it goes to or comes from.
    struct Coluna {
        Membro membro;
        const char* nome;
    };
    struct Linha {
        Membro membro;
        int linha;
    };

protected:
    // The layout's field declarations, with the length check of record 50.
    void DeclaraCampos50(const RegistroSintDef& def);
    // Empties the members that every layout's Limpa empties.
    void LimpaMembros();
    void GravaColunas(fb::Table& dataset, const std::vector<Coluna>& colunas);
    void LeColunas(const fb::Query& dataset, const std::vector<Coluna>& colunas);
    void GravaLinhas(QTableWidget& grade, int coluna, const std::vector<Linha>& linhas);
    void LeLinhas(const QTableWidget& grade, int coluna, const std::vector<Linha>& linhas);
    // Fields 0 to 16 from the columns, in order: texts as they come,
    // numbers (the integer and floating columns) as decimal text.
    void PreencheCampos(const fb::Query& dataset, const std::vector<Coluna>& colunas);
    // The text forms of the record line built from the members.
    QString TextoForma1();
    QString TextoForma2ou3(bool forma3);
    qint64 GravaLinha(QIODevice& arquivo);

private:
    // The member itself: exactly one of the three is set.
    struct Ref {
        QString* texto = nullptr;
        int32_t* inteiro = nullptr;
        double* real = nullptr;
    };
    Ref ref(Membro m);
};

// Layout 1 (structure code 1): the old field layout, field 0 "codtipo10".
class TSintegraReg50_1 : public TSintegraReg50 {
public:
    TSintegraReg50_1();

    void DefineCampos() override;
    void PreencheDoDataSet(const fb::Query& dataset) override;
    void GravaNoDataSet(fb::Table& dataset) override;
    bool LeDoDataSet(const fb::Query& dataset) override;
    void GravaNaGrade(QTableWidget& grade, int coluna) override;
    bool LeDaGrade(const QTableWidget& grade, int coluna) override;
    void Limpa() override;
    QString MontaRegistro() override;
    void LeDoDataSetAntigo(const fb::Query& dataset) override;
    qint64 GravaNoArquivo(QIODevice& arquivo) override;

    // Not stored: raises "ERRO ROTINA TSintegraReg50_1::PassaParaTabela:
    // ROTINA AINTA NÃO CONCLUÍDA" and leaves the list alone.
    void PassaParaTabela(const QString& codTipo10, QStringList& lista);
};

// Layout 2 (structure code 2): the fields of layout 1, field 0 "tiporeg";
// its record text follows the year of the note.
class TSintegraReg50_2 : public TSintegraReg50 {
public:
    TSintegraReg50_2();

    void DefineCampos() override;
    void PreencheDoDataSet(const fb::Query& dataset) override;
    void GravaNoDataSet(fb::Table& dataset) override;
    bool LeDoDataSet(const fb::Query& dataset) override;
    void GravaNaGrade(QTableWidget& grade, int coluna) override;
    bool LeDaGrade(const QTableWidget& grade, int coluna) override;
    void Limpa() override;
    QString MontaRegistro() override;
    void LeDoDataSetAntigo(const fb::Query& dataset) override;
    qint64 GravaNoArquivo(QIODevice& arquivo) override;

    // Not stored: raises "ERRO ROTINA TSintegraReg50_2::PassaParaTabela:
    // ROTINA AINTA NÃO CONCLUÍDA" and leaves the list alone.
    void PassaParaTabela(const QString& codTipo10, QStringList& lista);
};

// Layout 3 (structure code 3, from 2004): stored in TIPO50.
class TSintegraReg50_3 : public TSintegraReg50 {
public:
    TSintegraReg50_3();

    void DefineCampos() override;
    void PreencheDoDataSet(const fb::Query& dataset) override;
    void GravaNoDataSet(fb::Table& dataset) override;
    bool LeDoDataSet(const fb::Query& dataset) override;
    void GravaNaGrade(QTableWidget& grade, int coluna) override;
    bool LeDaGrade(const QTableWidget& grade, int coluna) override;
    void Limpa() override;
    QString MontaRegistro() override;
    void LeDoDataSetAntigo(const fb::Query& dataset) override;
    qint64 GravaNoArquivo(QIODevice& arquivo) override;

    // The INSERT text of the fields into TIPO50 (the list emptied first),
    // keyed by the member codigo; SUBSERIE is not named. A failure is
    // raised again as "erro comando na tabela TIPO50" with the text so far.
    void PassaParaTabela(int codTipo10, QStringList& lista);
    // The same row as one value per column of ColunasParaTabela.
    std::vector<fb::Value> ValoresParaTabela(int codTipo10) const;
};
