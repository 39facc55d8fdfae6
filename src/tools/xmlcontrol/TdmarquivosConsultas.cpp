// The query methods of the main window's consultation page.

#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"

namespace miraduto {

using consulta::InteiroSql;

namespace {
// Builds the statements behind the consultation page and runs them through the shared query frame.
// Three methods count the entries keys at successively finer levels: per CNPJ, then per year of
// one CNPJ, then per month of one CNPJ and year, so a row of one level supplies the arguments of
// the next. The period list joins periods to establishments and companies, and the name lookup
// reads a single value instead of lending a data source. No state is kept here between calls.
constexpr int kColunasClientes = 25;
}

ui::DataSource* Tdmarquivos::AgrupadoXmls() {
    return Consulta(Forma("AgrupadoXmls"), [](QStringList& l) {
        l << QStringLiteral("SELECT CNPJ, COUNT(*) QTE") << QStringLiteral("FROM ") + NomeTabChavesXml1
          << QStringLiteral("GROUP BY CNPJ");
    });
}

// The grouping runs over the whole table and HAVING then keeps the groups of the CNPJ. This works
// because CNPJ is itself a grouping column; a condition on an ungrouped column would have to go in
// a WHERE before GROUP BY.
ui::DataSource* Tdmarquivos::AgrupadoXmlsCnpj(const QString& cnpj) {
    return Consulta(Forma("AgrupadoXmlsCnpj"), [&](QStringList& l) {
        l << QStringLiteral("SELECT CNPJ, ANO, COUNT(*) QTE") << QStringLiteral("FROM ") + NomeTabChavesXml1
          << QStringLiteral("GROUP BY CNPJ,ANO") << QStringLiteral("HAVING CNPJ = ") + InteiroSql(cnpj);
    });
}

ui::DataSource* Tdmarquivos::AgrupadoXmlsCnpjAno(const QString& cnpj, const QString& ano) {
    return Consulta(Forma("AgrupadoXmlsCnpjAno"), [&](QStringList& l) {
        l << QStringLiteral("SELECT CNPJ, ANO, MES, COUNT(*) QTE") << QStringLiteral("FROM ") + NomeTabChavesXml1
          << QStringLiteral("GROUP BY CNPJ,ANO,MES")
          << QStringLiteral("HAVING CNPJ = ") + InteiroSql(cnpj) + QStringLiteral(" AND ANO = ") + InteiroSql(ano);
    });
}

ui::DataSource* Tdmarquivos::CsClientesCadastrados(int coluna) {
    // The position goes into ORDER BY as a bare number, so it must stay within the select list: 0
    // means the default order, 1 to 25 a column, and -1 or 26 is refused before a query is run.
    // Adding or removing a column below means changing kColunasClientes too.
    if (coluna < 0 || coluna > kColunasClientes)
        throw consulta::ErroConsulta(QStringLiteral("erro rotina dmarquivos2::CsClientesCadastrados:\ncoluna inexistente: ") +
                                     QString::number(coluna));
    // A column's position orders it whatever its name (two are named
    // INSCRICAO and two CONTROLE).
    const QString ordem = coluna > 0 ? QStringLiteral("ORDER BY ") + QString::number(coluna)
                                     : QStringLiteral("ORDER BY A.DATA_INICIO, C.NOME, A.CODESTAB");
    return Consulta(
        Forma("CsClientesCadastrados"),
        [&](QStringList& l) {
            // The order of these columns is part of the contract with coluna: 4 sorts by the
            // establishment's INSCRICAO and 24 by the company's. The outer joins start from the
            // period, so a period whose establishment or company is missing still gives a row,
            // with NULL in their columns.
            l << QStringLiteral("SELECT") << QStringLiteral("C.NOME NOME_EMPRESA,") << QStringLiteral("C.FANTASIA,")
              << QStringLiteral("B.NOME NOME_ESTAB,") << QStringLiteral("B.INSCRICAO,") << QStringLiteral("B.CNPJ,")
              << QStringLiteral("A.DESCRICAO EXERCICIO,") << QStringLiteral("A.DATA_INICIO,") << QStringLiteral("A.DATA_FINAL,")
              << QStringLiteral("A.CODIGO,") << QStringLiteral("A.CODESTAB,") << QStringLiteral("B.CODIGO CODIGO_EM_ESTAB,")
              << QStringLiteral("B.CODEMPRESA,") << QStringLiteral("B.END_LOGRAD_TIPO,") << QStringLiteral("B.END_LOGRAD_NOME,")
              << QStringLiteral("B.END_COMPLEM,") << QStringLiteral("B.END_NUMERO,") << QStringLiteral("B.END_BAIRRO,")
              << QStringLiteral("B.END_DISTRITO,") << QStringLiteral("B.END_MUNICIPIO,") << QStringLiteral("B.END_CEP,")
              << QStringLiteral("B.END_UF,") << QStringLiteral("B.CONTROLE,") << QStringLiteral("C.CODIGO CODIGO_EM_EMPRESA,")
              << QStringLiteral("C.INSCRICAO,") << QStringLiteral("C.CONTROLE")
              << QStringLiteral("FROM ") + NomeTabPeriodo + QStringLiteral(" A")
              << QStringLiteral("LEFT OUTER JOIN ") + NomeTabEstab + QStringLiteral(" B ON B.CODIGO = A.CODESTAB")
              << QStringLiteral("LEFT OUTER JOIN ") + NomeTabEmpresa + QStringLiteral(" C ON C.CODIGO = B.CODEMPRESA");
        },
        QString(), ordem);
}

QString Tdmarquivos::NomeEmpresaDoCnpj(const QString& cnpj) {
    QString nome;
    Leitura(
        Forma("NomeEmpresaDoCnpj"),
        [&](QStringList& l) {
            // FIRST 1 acts after ORDER BY, so the lowest CODIGO decides. If that establishment has
            // no matching company, the outer join still returns its row and the search does not
            // move on to the next establishment.
            l << QStringLiteral("SELECT FIRST 1 C.NOME FROM ") + NomeTabEstab + QStringLiteral(" B")
              << QStringLiteral("LEFT OUTER JOIN ") + NomeTabEmpresa + QStringLiteral(" C ON C.CODIGO = B.CODEMPRESA")
              << QStringLiteral("WHERE B.CNPJ = ") + InteiroSql(cnpj) << QStringLiteral("ORDER BY B.CODIGO");
        },
        [&](fb::Query& q) {
            // With no row nome keeps its initial empty text, which is how an unknown CNPJ is told
            // to the caller.
            if (!q.Eof()) nome = q.Fields(0).AsString().trimmed();
        });
    return nome;
}

}  // namespace miraduto
