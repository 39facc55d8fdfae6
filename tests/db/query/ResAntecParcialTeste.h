#pragma once

// A small audit database for the monthly partial-anticipation summary, its
// yearly totals, its DAE lists and the summary list: the partial procedure
// installed, one note per month with one item from SP at 18 % (no credit, so
// an item of value V is due 0.18 V in both calculation forms unless it says
// otherwise), and the deductions of every origin, each commented with why it
// is there. Establishment 1 has inscrição 123; establishment 2 (inscrição
// 456) has rows of its own that establishment 1 must never see. The period
// years are 2023 and 2024; the partial revenue code is 2175.
//
// Establishment 1, worked out by hand (form "1"; month 06 is 26.00 in form
// "0"):
//  year/mon  due     limit  due2   redu%  due3    paid   left    DE  AI  other left2
//  2022/06   0       500    0      0      0       0      0       0   0   0     0    (limit only)
//  2023/12   9.00    0      9.00   0      9.00    0      9.00    0   0   0     9.00
//  2024/01   180.00  100    100    0      100     30     70      0   0   0     70
//  2024/02   90.00   200    90     50     45      14     31      6   3   0     22
//  2024/03   18.00   0      18     0      18      26.50  -8.50   0   0   2     -10.50
//  2024/04   222.21  150    150    33.33  100.01  0      100.01  4   1   0     95.01
//  2024/05   18.00   0      18     115    0       0      0       0   0   0     0
//  2024/06   22.00   0      22     0      22      0      22      0   0   0     22
// 2024/03 also pays interest 1, surcharge 0.50 and fine 2 (total paid 30).

#include "AuditoriaTeste.h"

#include "records/Geralbrevanton.h"
#include "records/TBaseOpcRelAnt.h"
#include "db/audit/RegistroObjetosAud.h"

#include <QStringList>

class ResumoParcial : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        PreencheDadosAntecParcial();
        Sql(CmdSqlAntecParcial.TextoComando());
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (10, 1, 'FORN SP', 11222333000181, 'SP')");
        Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA) VALUES (1, 1, 0, 18)");

        // Items by month of emission (the base date after 2017).
        Nota(1, 1, "2023-12-10");
        Item(1, 1, "50");      // 9.00
        Nota(2, 1, "2024-01-10");
        Item(2, 2, "1000");    // 180.00
        Nota(3, 1, "2024-02-10");
        Item(3, 3, "500");     // 90.00
        Nota(4, 1, "2024-03-10");
        Item(4, 4, "100");     // 18.00
        Nota(5, 1, "2024-04-10");
        Item(5, 5, "1234.50"); // 222.21
        Nota(6, 1, "2024-05-10");
        Item(6, 6, "100");     // 18.00
        Nota(7, 1, "2024-06-10");
        // An admitted rate of 7 and a credit of 10: 200 x 11 % = 22.00 in
        // form 1, 36 - 10 = 26.00 in the other forms.
        Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, EMIT_CNPJ_CPF, COD_PROD_TRIB, VALORPRODUTO, "
            "ALIQCRED_ADMITIDA, CREDICMS_VLR) VALUES (7, 7, 1, 1, 200, 7, 10)");
        // Establishment 2: 100 in January 2024 (18.00).
        Nota(8, 2, "2024-01-12");
        Item(8, 8, "100");

        // Monthly limits (no establishment: both see them).
        Limite(1, 2022, 6, "500");   // a year outside the period
        Limite(2, 2024, 1, "100");   // below the due
        Limite(3, 2024, 2, "200");   // above the due
        Limite(4, 2024, 3, "0");     // 0: no cap
        Limite(5, 2024, 4, "100");   // two rows that add up to 150
        Limite(6, 2024, 4, "50");

        // Reductions.
        Reducao(1, 1, 2024, 2, "30");
        Reducao(2, 1, 2024, 2, "20");      // 50 in all
        Reducao(3, 1, 2024, 4, "33.33");   // 150 x 66.67 % = 100.005 -> 100.01
        Reducao(4, 1, 2024, 5, "70");
        Reducao(5, 1, 2024, 5, "45");      // 115 counts as 100
        Reducao(6, 2, 2024, 1, "50");      // establishment 2

        // DAE register: (code, inscrição, competence, revenue, principal, interest, surcharge, fine, accepted)
        Dae(1, 123, "2024/01", 2175, "30", "0", "0", "0", "1");
        Dae(2, 123, "2024/01", 2175, "999", "0", "0", "0", "NULL");  // not accepted
        Dae(3, 123, "2024/01", 1145, "50", "0", "0", "0", "1");      // total code
        Dae(4, 456, "2024/01", 2175, "77", "0", "0", "0", "1");      // establishment 2
        Dae(5, 123, "2024/3", 2175, "25", "1", "0", "2", "1");       // month written "3"
        Dae(6, 123, "2022/01", 2175, "11", "0", "0", "0", "1");      // outside the period
        Dae(7, 123, "xx", 2175, "5", "0", "0", "0", "1");            // no competence to place
        Dae(8, 123, "2024/02", 2175, "8", "0", "0", "0", "0");       // not accepted (0)
        Dae(10, 123, "2024/13", 2175, "3", "0", "0", "0", "1");      // no month 13: listed, never counted

        // GNRE register: (code, establishment, competence, revenue, principal, surcharge)
        Gnre(1, 1, "2024/03", 2175, "1.50", "0.50");
        Gnre(2, 2, "2024/02", 2175, "40", "0");     // establishment 2
        Gnre(3, 1, "2024/02", 1145, "60", "0");     // total code
        Gnre(4, 1, "2021/02", 2175, "70", "0");     // outside the period

        // DAE and GNRE lines of the anticipation screens: (table, code, establishment, year, month, value, kind)
        Tela("AUD101_ANTDAE", 1, 1, 2024, 2, "10", 1);
        Tela("AUD101_ANTDAE", 2, 1, 2024, 2, "5", 2);    // total kind
        Tela("AUD101_ANTDAE", 3, 2, 2024, 1, "12", 1);   // establishment 2
        Tela("AUD105_ANTGNRE", 1, 1, 2024, 2, "4", 1);

        // Registers' denunciations and assessments with their statements.
        Sql("INSERT INTO AUD064_DN_EXP (CODIGO, INSCRICAO, NUMERO_DN_EXP) VALUES (1, 123, 'DE1')");
        Sql("INSERT INTO AUD064_DN_EXP (CODIGO, INSCRICAO, NUMERO_DN_EXP) VALUES (2, 456, 'DE2')");
        Sql("INSERT INTO AUD060_AI_NF (CODIGO, INSCRICAO, NUMERO_AI_NF) VALUES (1, 123, 'AI1')");
        Sql("INSERT INTO AUD060_AI_NF (CODIGO, INSCRICAO, NUMERO_AI_NF) VALUES (2, 456, 'AI2')");
        Demonst("AUD065_DN_EXP_DEMONS", "CODIGO_DN_EXP", 1, 1, 2024, 2, "6", "2175");
        Demonst("AUD065_DN_EXP_DEMONS", "CODIGO_DN_EXP", 2, 1, 2024, 2, "9", "ABC");   // no code: never counts
        Demonst("AUD065_DN_EXP_DEMONS", "CODIGO_DN_EXP", 3, 2, 2024, 2, "13", "2175"); // establishment 2
        Demonst("AUD061_AI_NF_DEMONS", "CODIGO_AI_NF", 1, 1, 2024, 4, "1", "2175");
        Demonst("AUD061_AI_NF_DEMONS", "CODIGO_AI_NF", 2, 1, 2024, 4, "7", "1145");   // total code
        Demonst("AUD061_AI_NF_DEMONS", "CODIGO_AI_NF", 3, 2, 2024, 1, "8", "2175");   // establishment 2

        // The anticipation screens' assessments and denunciations.
        Sql("INSERT INTO AUD120_AI_NF (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'A1', '2024-03-01', 'AI')");
        Sql("INSERT INTO AUD120_AI_NF (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (2, 2, 'A2', '2024-03-01', 'AI')");
        Sql("INSERT INTO AUD125_DE (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'D1', '2024-03-01', 'DE')");
        Linha("AUD121_AI_NF_ANTPARC", "CODIGO_AI_NF", 1, 1, 2024, 2, "3");
        Linha("AUD121_AI_NF_ANTPARC", "CODIGO_AI_NF", 2, 2, 2024, 2, "17");   // establishment 2
        Linha("AUD126_DE_ANTPARC", "CODIGO_DE", 1, 1, 2024, 4, "4");
        Linha("AUD126_DE_ANTPARC", "CODIGO_DE", 2, 99, 2024, 4, "21");        // its denunciation is gone

        // Other abatements.
        Sql("INSERT INTO AUD110_AP_OUTROSABAT (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) VALUES (1, 1, '2024-03-15', 'X', 2)");
        Sql("INSERT INTO AUD110_AP_OUTROSABAT (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) VALUES (2, 2, '2024-03-15', 'X', 3)");
        Sql("INSERT INTO AUD110_AP_OUTROSABAT (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) VALUES (3, 1, '2020-03-15', 'X', 4)");

        servicoAnterior = servico;
        servico.Estab.CODIGO = QStringLiteral("1");
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123");
        servico.AtribuiPeriodoAnos(QStringLiteral("2023, 2024"));
        receitas = std::make_unique<ReceitasAntecPadrao>();
    }
    void TearDown() override {
        receitas.reset();
        servico = servicoAnterior;
        Auditoria::TearDown();
    }

    void Nota(int codigo, int estab, const char* emissao) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
                           "VALUES (%1, %2, 10, '%3', '%3')")
                .arg(codigo)
                .arg(estab)
                .arg(QLatin1String(emissao)));
    }
    void Item(int codigo, int nota, const char* valor) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, EMIT_CNPJ_CPF, COD_PROD_TRIB, VALORPRODUTO) "
                           "VALUES (%1, %2, 1, 1, %3)")
                .arg(codigo)
                .arg(nota)
                .arg(QLatin1String(valor)));
    }
    void Limite(int codigo, int ano, int mes, const char* valor) {
        Sql(QStringLiteral("INSERT INTO AUD016_LIM_MENS_ANT (CODIGO, ANO, MES, VLR_LIMITE) VALUES (%1, %2, %3, %4)")
                .arg(codigo)
                .arg(ano)
                .arg(mes)
                .arg(QLatin1String(valor)));
    }
    void Reducao(int codigo, int estab, int ano, int mes, const char* perc) {
        Sql(QStringLiteral("INSERT INTO AUD067_REDU_ANTPARC (CODIGO, CODESTAB, DESCRICAO, PER_APU_ANO, PER_APU_MES, "
                           "PERCENT_REDU) VALUES (%1, %2, 'R', %3, %4, %5)")
                .arg(codigo)
                .arg(estab)
                .arg(ano)
                .arg(mes)
                .arg(QLatin1String(perc)));
    }
    void Dae(int codigo, int inscricao, const char* competencia, int receita, const char* princ, const char* juros,
             const char* acresc, const char* multa, const char* acatado) {
        Sql(QStringLiteral("INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, COMPETENCIA, CODRECEITA, VALOR_PRINC, "
                           "JUROS, ACRESC, MULTA, TOTAL, ACATADO, DATA) VALUES (%1, %1, %2, '%3', %4, %5, %6, %7, %8, "
                           "%5 + %6 + %7 + %8, %9, '2024-05-20')")
                .arg(codigo)
                .arg(inscricao)
                .arg(QLatin1String(competencia))
                .arg(receita)
                .arg(QLatin1String(princ), QLatin1String(juros), QLatin1String(acresc), QLatin1String(multa),
                     QLatin1String(acatado)));
    }
    void Gnre(int codigo, int estab, const char* competencia, int receita, const char* princ, const char* acresc) {
        Sql(QStringLiteral("INSERT INTO AUD005_GNRE (CODIGO, COD_EM_GNRE, CODESTAB, COMPETENCIA, CODRECEITA, "
                           "VALOR_PRINC, JUROS, ACRESC, MULTA, TOTAL) VALUES (%1, %1, %2, '%3', %4, %5, 0, %6, 0, %5 + %6)")
                .arg(codigo)
                .arg(estab)
                .arg(QLatin1String(competencia))
                .arg(receita)
                .arg(QLatin1String(princ), QLatin1String(acresc)));
    }
    void Tela(const char* tabela, int codigo, int estab, int ano, int mes, const char* valor, int tipo) {
        Sql(QStringLiteral("INSERT INTO %1 (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) "
                           "VALUES (%2, %3, 'LINHA', %4, %5, %6, %7)")
                .arg(QLatin1String(tabela))
                .arg(codigo)
                .arg(estab)
                .arg(mes)
                .arg(ano)
                .arg(QLatin1String(valor))
                .arg(tipo));
    }
    void Demonst(const char* tabela, const char* chave, int codigo, int documento, int ano, int mes, const char* valor,
                 const char* receita) {
        Sql(QStringLiteral("INSERT INTO %1 (CODIGO, %2, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) "
                           "VALUES (%3, %4, %5, %6, %7, '%8')")
                .arg(QLatin1String(tabela), QLatin1String(chave))
                .arg(codigo)
                .arg(documento)
                .arg(ano)
                .arg(mes)
                .arg(QLatin1String(valor), QLatin1String(receita)));
    }
    void Linha(const char* tabela, const char* chave, int codigo, int documento, int ano, int mes, const char* valor) {
        Sql(QStringLiteral("INSERT INTO %1 (CODIGO, %2, ANO, MES, VALOR) VALUES (%3, %4, %5, %6, %7)")
                .arg(QLatin1String(tabela), QLatin1String(chave))
                .arg(codigo)
                .arg(documento)
                .arg(ano)
                .arg(mes)
                .arg(QLatin1String(valor)));
    }

    // The options of establishment 1 (or 2) for a year and a form.
    static TBaseOpcRelAnt Opcoes(const QString& ano, const QString& forma, int estab = 1) {
        TBaseOpcRelAnt o;
        o.Inscricao = estab == 1 ? QStringLiteral("123") : QStringLiteral("456");
        o.CodEstab = QString::number(estab);
        o.Ano = ano;
        o.FormaCalculo = forma;
        return o;
    }

    // An amount column of the current row in cents (rounded half away from
    // zero when it carries more places).
    static qint64 Centavos(const fb::Query& q, const QString& coluna) {
        return q.FieldByName(coluna).AsDecimal().rescaled(-2).value;
    }

    TInfServico servicoAnterior;
    std::unique_ptr<ReceitasAntecPadrao> receitas;
};
