#pragma once

// The copy of one origin audit database into the unified database: its
// registration row in AB0001_BD_ORIGENS, then its emitters and recipients,
// product register, entry notes and entry items, each row traced by
// COD_BD_ORIGEM (the registration row's CODIGO) and COD_PK_ORIGEM (its key in
// the origin). The origin is read through the second audit-database
// connection, which must have it open.
//
// The rule it keeps: one origin is one unit of work. Its registration row
// and every row of its four tables are committed together at the end, or,
// when anything fails, nothing of it stays, so that a later transfer tries it
// again. Values are copied as the origin holds them, bound as parameters:
// numbers exactly, NULL as NULL; a text that is empty or blank arrives as
// NULL.

#include "records/Classe_tinfempestab_2.h"

#include <QString>
#include <QStringList>

#include <functional>

class Tdmdbemp_2;
class Tdmdbunif;
namespace ui {
class DataSource;
}
class TTransfereDbOrigem {
public:
    TTransfereDbOrigem(Tdmdbunif& unif, Tdmdbemp_2& origem);

    // The establishment of a CNPJ in the application database (not loaded
    // when none is registered); without it every origin counts as one of an
    // unregistered establishment.
    std::function<TInfEstab_2(const QString& cnpj)> ObtemEstab;
    // Rows of the table being copied: (done, total); called with (0, total)
    // before the first row.
    std::function<void(int feitas, int total)> Progresso;
    // A line for the transfer log beside the origin's own line.
    std::function<void(const QString& linha)> Registra;

    // Copies the open origin whose file is `caminho`, as one unit. Returns
    // the CODIGO of its registration row. A key of the origin that does not
    // fit COD_PK_ORIGEM is reported before anything is written. On failure
    // everything written for this origin is undone and the error raised.
    int Copia(const QString& caminho);

    // The steps of Copia, each on the unified module's transaction and
    // committing nothing.
    // Checks that every key of the four origin tables fits an INTEGER.
    void VerificaChavesOrigem();
    // Writes the registration row and returns its CODIGO as text, which
    // becomes CodigoOrigem.
    QString GravaDbOrigem(const QString& caminho);
    void CopiaEmitDestin();
    void CopiaCadProd();
    void CopiaNotasEntradas();
    void CopiaItensEntradas();

    // The registration row's CODIGO of the origin being copied.
    QString CodigoOrigem;

    // The fixed values of an origin whose establishment is not registered.
    static constexpr qint64 EstabNaoCadastrado = 111222333;
    static QString NomeNaoCadastrado() { return QStringLiteral("aaaaaaaa"); }
    static QString DescricaoNaoCadastrado() { return QStringLiteral("bbbbbbbbbbbbbbbbbbbbbb"); }

private:
    // Copies every row of the origin query into the unified table, the
    // columns named alike on both sides.
    void CopiaTabela(ui::DataSource* origem, const QString& tabelaOrigem, const QString& tabelaUnif,
                     const QStringList& colunas);

    Tdmdbunif& unif_;
    Tdmdbemp_2& origem_;
};
