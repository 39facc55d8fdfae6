/*
 * Carries revenue codes from a listing into the register in two passes. The first walks origem and
 * splits its rows into new codes and report lines about refused ones, writing nothing to the
 * register; the second inserts the new codes through the ibsql query borrowed from dm, in one
 * transaction. A refused row does not stop the transfer, but a database error in the second pass
 * undoes the inserts and reaches the caller as an exception, without the lines gathered so far.
 */
#include "registers/TransfereReceitas.h"

#include "records/Geralbrevanton.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "records/TInfCadastros.h"

#include <QHash>
#include <QRegularExpression>

namespace registros {

namespace {

// A text of the ZUF data that the register's integer code takes.
bool CodigoReceitaValido(const QString& codigo) {
    // Nine digits at most keeps the largest code, 999999999, inside a 32-bit integer; a sign, a
    // decimal point or a letter fails as well.
    static const QRegularExpression forma(QStringLiteral("^[0-9]{1,9}$"));
    return forma.match(codigo.trimmed()).hasMatch();
}

// The width of AUD090_CADRECEITAS_QZ.DESCRICAO.
constexpr int kDescricaoReceita = 250;

}  // namespace

QStringList TransfereReceitasZuf(Tdmarquivos& dm, fb::Query& origem) {
    QStringList relato;
    // Every row checked first: the codes to insert, each once, with the
    // description of its first row.
    struct Nova {
        QString codigo, descricao;
    };
    QList<Nova> novas;
    // A code refused for its description is not entered here, so if "12" comes first with a blank
    // description and later with a good one, the later row is still inserted.
    QHash<QString, QString> vistas;  // code -> description registered or about to be
    for (origem.First(); !origem.Eof(); origem.Next()) {
        const QString codigo = std::as_const(origem).FieldByName(QStringLiteral("CODRECEITA")).AsString().trimmed();
        const QString descricao = std::as_const(origem).FieldByName(QStringLiteral("DESC_RECEITA")).AsString();
        if (codigo.isEmpty()) {
            relato << QStringLiteral("receita sem código (") + descricao + QStringLiteral(") não transportada");
            continue;
        }
        if (!CodigoReceitaValido(codigo)) {
            relato << QStringLiteral("receita de código inválido (") + codigo + QStringLiteral(") não transportada");
            continue;
        }
        if (const auto it = vistas.constFind(codigo); it != vistas.cend()) {
            relato << QStringLiteral("receita ") + codigo + QStringLiteral(" - ") + it.value() +
                          QStringLiteral(" JÁ existe na tabela destino");
            continue;
        }
        // Looked up only for a code not met before; what is found goes into vistas, so a repeated
        // code is answered from there. This comes before the description checks, so a registered
        // code is reported as existing even when its row has no description.
        const TCadRecEstadQzEmp registrada = dm.ObtemDadosRecEstQz(codigo);
        if (registrada.Encontrado()) {
            vistas.insert(codigo, registrada.DESCRICAO);
            relato << QStringLiteral("receita ") + QString::number(registrada.CODIGO) + QStringLiteral(" - ") +
                          registrada.DESCRICAO + QStringLiteral(" JÁ existe na tabela destino");
            continue;
        }
        if (descricao.trimmed().isEmpty()) {
            relato << QStringLiteral("receita ") + codigo + QStringLiteral(" sem descrição, não transportada");
            continue;
        }
        if (descricao.size() > kDescricaoReceita) {
            relato << QStringLiteral("receita ") + codigo + QStringLiteral(": descrição com mais de ") +
                          QString::number(kDescricaoReceita) + QStringLiteral(" caracteres, não transportada");
            continue;
        }
        vistas.insert(codigo, descricao);
        novas << Nova{codigo, descricao};
    }

    // The inserts: all or none. CONTROLE stays empty.
    fb::Query& ibsql = dm.ibsql();
    fb::Transaction& tr = ibsql.transaction();
    tr.EnsureStarted();
    // Ends the work already pending, outside the try, so that the rollback below can undo nothing
    // but these inserts. The retaining forms leave the transaction open afterwards.
    tr.CommitRetaining();
    try {
        for (const Nova& n : std::as_const(novas)) {
            ibsql.Close();
            ibsql.setSql(QStringLiteral("INSERT INTO ") + Geralbrevanton::AUD090_CADRECEITAS_QZ +
                         QStringLiteral(" ( CODIGO, DESCRICAO ) VALUES ( :CODIGO, :DESCRICAO )"));
            ibsql.ParamByName(QStringLiteral("CODIGO")).setAsInteger(n.codigo.toLongLong());
            ibsql.ParamByName(QStringLiteral("DESCRICAO")).setAsString(n.descricao);
            ibsql.ExecSQL();
        }
        ibsql.Close();
        // Inside the try, so a commit that fails is rolled back like a failed insert.
        tr.CommitRetaining();
    } catch (...) {
        ibsql.Close();
        if (tr.InTransaction()) tr.RollbackRetaining();
        throw;
    }
    return relato;
}

}  // namespace registros
