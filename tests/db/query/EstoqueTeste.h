#pragma once

// The stock fixture of the survey tests, all in 2022, on a new audit
// database. Every row is there for a reason given beside it.
//
// Products (register): 1 CAFE (sub-subgroup 10), 2 ACUCAR (10), 3 SAL (20),
// 4 OLEO (30, stock flag 'n'); code 99 has movement but no register entry.
// Sub-subgroups: 10 BEBIDAS (flag null), 20 TEMPEROS ('s'), 30 OLEOS ('N').
// Establishment 1 everywhere; the ECF 1 belongs to establishment 1.
//
//   product 1: inventory 01/01 4 un 40,00; inventory 30/06 1 un 11,20;
//     entry 10/03 6 un 72,00; exit emitted and left 20/05 5 un (90,00);
//     entry 15/08 10 un 130,00 (IPI 5, freight 3, discount 1);
//     exit 01/09 9 un (180,00, item discount -2,00);
//     inventory 31/12 5 un 60,00 (IPI 1,00).
//   product 2: entry confirmed on 01/07 3 un 10,00; exit emitted 30/06 that
//     left 01/07 2 un (20,00); exit emitted 15/07 without exit date 1 un
//     (15,00); inventory 31/12 3 un 30,00.
//   product 3: entry 02/07 1 un 2,00; coupon 10/07 4 un 8,00; a cancelled
//     coupon of 100 un and a cancelled item of 50 un; two items of the same
//     coupon whose codes are not numbers ("X9", "ABC"); inventory 31/12
//     2 un 4,00 (IPI null).
//   product 4: inventory 01/01 1 un 5,00; entry 07/07 1 un 5,00.
//   code 99: entry 03/07 2 un 8,00; inventory 31/12 2 un 8,00.

#include "AuditoriaTeste.h"

class Estoque : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO, ESTOQUE) VALUES (10, 1, 'BEBIDAS', NULL)");
        Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO, ESTOQUE) VALUES (20, 1, 'TEMPEROS', 's')");
        Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO, ESTOQUE) VALUES (30, 1, 'OLEOS', 'N')");
        const char* produtos[] = {"1, 'CAFE', 'KG', NULL, 10", "2, 'ACUCAR', 'KG', 'S', 10", "3, 'SAL', 'UN', 's', 20",
                                  "4, 'OLEO', 'LT', 'n', 30"};
        for (const char* p : produtos)
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, ESTOQUE, COD_SUBGRUPO) "
                               "VALUES (%1)")
                    .arg(QLatin1String(p)));
        // Inventories and their lines (code, inventory, product, quantity, value, IPI).
        Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (1, 1, '2022-01-01')");
        Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (2, 1, '2022-06-30')");
        Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (3, 1, '2022-12-31')");
        const char* linhas[] = {"1, 1, 1, 4, 40, NULL",  "2, 1, 4, 1, 5, NULL",    "3, 2, 1, 1, 11.20, NULL",
                                "4, 3, 1, 5, 60, 1",     "5, 3, 2, 3, 30, NULL",   "6, 3, 3, 2, 4, NULL",
                                "7, 3, 99, 2, 8, NULL"};
        for (const char* l : linhas)
            Sql(QStringLiteral("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODPRODSERV, QUANTIDADE, VALOR, IPI, "
                               "CODESTAB) VALUES (%1, 1)")
                    .arg(QLatin1String(l)));
        // Entry notes (code, confirmed) and items (code, note, product, quantity, value, IPI, freight, discount).
        const char* notasEnt[] = {"1, '2022-03-10'", "2, '2022-08-15'", "3, '2022-07-01'",
                                  "4, '2022-07-02'", "5, '2022-07-07'", "6, '2022-07-03'"};
        for (const char* n : notasEnt)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAENT_CONFIRM, CODIGOESTAB) VALUES (%1, 1)")
                    .arg(QLatin1String(n)));
        const char* itensEnt[] = {"1, 1, 1, 6, 72, NULL, NULL, NULL", "2, 2, 1, 10, 130, 5, 3, 1",
                                  "3, 3, 2, 3, 10, NULL, NULL, NULL", "4, 4, 3, 1, 2, NULL, NULL, NULL",
                                  "5, 5, 4, 1, 5, NULL, NULL, NULL",  "6, 6, 99, 2, 8, NULL, NULL, NULL"};
        for (const char* i : itensEnt)
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, "
                               "IPI, VFRETE, VDESC_ITEM, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (%1, 0, 0)")
                    .arg(QLatin1String(i)));
        // Exit notes (code, emitted, left) and items (code, note, product, quantity, value, item discount).
        const char* notasSai[] = {"1, '2022-05-20', '2022-05-20'", "2, '2022-09-01', '2022-09-01'",
                                  "3, '2022-06-30', '2022-07-01'", "4, '2022-07-15', NULL"};
        for (const char* n : notasSai)
            Sql(QStringLiteral("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, DATASAIDA, CODIGOESTAB) "
                               "VALUES (%1, 1)")
                    .arg(QLatin1String(n)));
        const char* itensSai[] = {"1, 1, 1, 5, 90, NULL", "2, 2, 1, 9, 180, -2", "3, 3, 2, 2, 20, NULL",
                                  "4, 4, 2, 1, 15, NULL"};
        for (const char* i : itensSai)
            Sql(QStringLiteral("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORPRODUTO, "
                               "ACRESDESCITEM, COD_PROD_TRIB) VALUES (%1, 0)")
                    .arg(QLatin1String(i)));
        // Coupons (code, date, cancelled) and their items (code, coupon, product code, quantity, net value, cancelled).
        Sql("INSERT INTO AUD050_ECF_CAD (CODIGO, CODESTAB) VALUES (1, 1)");
        const char* cupons[] = {"1, '2022-07-10', NULL", "2, '2022-07-10', 'S'"};
        for (const char* c : cupons)
            Sql(QStringLiteral("INSERT INTO AUD051_ECF_CUPONS (CODIGO, DATAINIEMISSAO, INDICACANCELA, CODECF, "
                               "TDM_CODCUPOM) VALUES (%1, 1, 0)")
                    .arg(QLatin1String(c)));
        const char* itensCupom[] = {"1, 1, '3', 4, 8, 'N'", "2, 2, '3', 100, 200, NULL", "3, 1, '3', 50, 100, 'S'",
                                    "4, 1, 'X9', 1, 1, NULL", "5, 1, 'ABC', 1, 1, NULL"};
        for (const char* i : itensCupom)
            Sql(QStringLiteral("INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, CODPRODSERV, QUANTIDADE, VLRTOTLIQ, "
                               "INDCANCELA) VALUES (%1)")
                    .arg(QLatin1String(i)));
    }
};
