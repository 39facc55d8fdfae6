/*
 * Composes the SQL text of a view that brings five NCM tables into one row shape.
 * LinhasViewReuneNcm builds the lines from a small table of levels, and TextoViewReuneNcm replaces
 * the caller's list with them and then saves that list as a text file.
 */
#include "db/application/Criaviewsbrevanton.h"

#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"

QStringList LinhasViewReuneNcm() {
    struct Nivel {
        const char* numero;
        const char* nome;
        const char* pai;
        const char* tabela;
    };
    // Each entry yields one SELECT. The first gives '1' as COD_TABELA, 'CAPITULO' as NOME_TABELA
    // and COD_SECAO under the common name COD_FK, read from AA0121NCM_CAPITULOS.
    static const Nivel niveis[] = {
        {"1", "CAPITULO", "COD_SECAO", "AA0121NCM_CAPITULOS"},
        {"2", "POSICAO", "COD_CAPITULO", "AA0122NCM_POSICOES"},
        {"3", "SUB_POSICAO", "COD_POSICAO", "AA0123NCM_SUBPOSICOES"},
        {"4", "ITEM", "COD_SUBPOSIC_6", "AA0124NCM_ITENS"},
        {"5", "SUB_ITEM", "COD_ITEM", "AA0125NCM_SUBITENS"},
    };
    QStringList lista;
    lista << QStringLiteral("CREATE VIEW REUNE_NCM") << QStringLiteral("AS") << QStringLiteral("SELECT")
          << QStringLiteral("COD_TABELA,") << QStringLiteral("NOME_TABELA,") << QStringLiteral("CODIGO_NA_TAB,")
          << QStringLiteral("COD_FK,") << QStringLiteral("COD_NCM,") << QStringLiteral("DESCRICAO")
          << QStringLiteral("FROM") << QString() << QStringLiteral("(") << QString();
    bool primeiro = true;
    for (const Nivel& n : niveis) {
        // The separator goes in front of each SELECT but the first, so five levels give four UNION
        // ALL and none is left hanging before the closing bracket.
        if (!primeiro) lista << QString() << QStringLiteral("UNION ALL") << QString();
        primeiro = false;
        lista << QStringLiteral("SELECT") << QStringLiteral("'%1' COD_TABELA,").arg(QLatin1String(n.numero))
              << QStringLiteral("'%1' NOME_TABELA,").arg(QLatin1String(n.nome)) << QStringLiteral("CODIGO CODIGO_NA_TAB,")
              << QLatin1String(n.pai) + QStringLiteral(" COD_FK,") << QStringLiteral("COD_NCM,")
              << QStringLiteral("DESCRICAO") << QStringLiteral("FROM ") + QLatin1String(n.tabela);
    }
    lista << QString() << QStringLiteral(");");
    return lista;
}

void TextoViewReuneNcm(QStringList& lista) {
    lista = LinhasViewReuneNcm();
    consulta::SalvaTextoSql(lista, Rotinasgerais::PastaExportaTxt(), QStringLiteral("REUNE_NCM.txt"));
}
