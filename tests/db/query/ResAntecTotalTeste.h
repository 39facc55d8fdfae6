#pragma once

// A small audit database for the monthly total-anticipation summary: two
// establishments, one year of the service's period (2024) and a December of
// 2023 outside it, with every origin the summary reads. The figures of each
// month, worked out by hand, are written beside the rows that make them.
//
// Establishment 1 (inscrição 123). Calculated = value x 1.5 (MVA 50 %) x 17 %:
//   Jan  item 1 (1000, emitted 10/01)                      calc 255.00
//        register A1 15.10; DAE 1145 accepted 100.25 (+5.50 +2.00 +1.00)
//        DE statement 1145 30.00; AI screen line 10.00; other abatement 40.00
//        -> 255 - 15.10 - 100.25 = 139.65; -30 -10 = 99.65; -40 = 59.65
//   Feb  item 2 (2000, emitted 28/01, base date 03/02)      calc 510.00
//        its admitted retention 60.40 (placed by the base date, not in Jan)
//        DAE "2024/2" 2183 accepted 200.00; DE screen line 20.00
//        -> 510 - 60.40 - 200 = 249.60; -20 = 229.60
//   Mar  item 3 (400, emitted 05/03)                        calc 102.00
//        GNRE 1187 102.00 -> exactly covered: 0
//   Apr  item 6 (1000, emitted 10/04, ST 10 without admitted value) calc 255.00
//        screen DAE 55.00 + screen GNRE 5.00 -> 195.00
//   May  register A1 30.00 only, DE screen line 5.00
//        -> -30.00 (0 when floored); -5.00 (-35.00 kept)
//   Jun  AI statement 2183 25.00 only -> 0; -25.00
//   Dec 2023: DAE 1145 accepted 40.00, outside the period years.
// Rows that must count nowhere for establishment 1: a DAE not accepted, a
// DAE under the partial code, establishment 2's DAE, GNRE, screen lines, DE,
// AI and abatements, screen lines of the partial kind, register rows of kinds
// "A ", D1 and Q1, an item paid at source with ST.
//
// Establishment 2 (inscrição 456):
//   Jan  item 20 (1000) calc 255.00; its retention 10.00 + register A1 15.10;
//        DAE 1145 33.00; DE statement 8.00; other abatement 6.00
//        -> 255 - 25.10 - 33 = 196.90; -8 = 188.90; -6 = 182.90
//   Feb  DE screen line 4.00 -> 0; -4.00
//   Mar  GNRE 9.00 -> -9.00 (0)
//   Apr  screen DAE 22.00 -> -22.00 (0)
//   May  register A1 30.00 (the company's register, deducted here while the service
//        names establishment 2) -> -30.00 (0)

#include "AuditoriaTeste.h"

#include "records/Geralbrevanton.h"
#include "db/audit/RegistroObjetosAud.h"

#include <QRegularExpression>

class ResumoTotal : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        PreencheDadosAntecTotal();
        Sql(CmdSqlAntecTotal.TextoComando());
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (10, 1, 'FORN SP', 11222333000181, 'SP')");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (502, 1, 'RACOES', 50)");
        Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA, COD_MVA) VALUES (2, 1, 0, 17, 502)");
        // Notes: code, establishment, emission.
        Nota(1, 1, "2024-01-10");
        Nota(2, 1, "2024-01-28");
        Nota(3, 1, "2024-03-05");
        Nota(4, 1, "2024-04-10");
        Nota(20, 2, "2024-01-10");
        Item(1, 1, "VALORPRODUTO", "1000");
        Item(2, 2, "VALORPRODUTO, DATABASE_ANTEC, VICMSST, VRET_ADMITIDA", "2000, '2024-02-03', 80, 60.40");
        Item(3, 3, "VALORPRODUTO", "400");
        Item(4, 3, "VALORPRODUTO, ST_PAGO_NA_FONTE, VICMSST, VRET_ADMITIDA", "100, 's', 30, 30");
        Item(6, 4, "VALORPRODUTO, VICMSST", "1000, 10");
        Item(20, 20, "VALORPRODUTO, VICMSST, VRET_ADMITIDA", "1000, 10, 10");

        // Retention register: only kind A1 deducts.
        Sql("INSERT INTO AUD130_CAD_AT_RET (CODIGO, DESCRICAO, ANO, MES, VALOR, TIPO_RET) VALUES (1, 'R', 2024, 1, 15.10, 'A1')");
        Sql("INSERT INTO AUD130_CAD_AT_RET (CODIGO, DESCRICAO, ANO, MES, VALOR, TIPO_RET) VALUES (2, 'R', 2024, 1, 99, 'A')");
        Sql("INSERT INTO AUD130_CAD_AT_RET (CODIGO, DESCRICAO, ANO, MES, VALOR, TIPO_RET) VALUES (3, 'R', 2024, 2, 7, 'D1')");
        Sql("INSERT INTO AUD130_CAD_AT_RET (CODIGO, DESCRICAO, ANO, MES, VALOR, TIPO_RET) VALUES (4, 'R', 2024, 3, 8, 'Q1')");
        Sql("INSERT INTO AUD130_CAD_AT_RET (CODIGO, DESCRICAO, ANO, MES, VALOR, TIPO_RET) VALUES (5, 'R', 2024, 5, 30, 'A1')");

        // DAE register: code, inscrição, competence, revenue, accepted, principal, interest, surcharge, fine.
        Dae(1, 123, "2024/01", 1145, "1", "100.25", "5.50", "2", "1");
        Dae(2, 123, "2024/01", 1145, "NULL", "50", "0", "0", "0");
        Dae(3, 123, "2024/2", 2183, "1", "200", "NULL", "NULL", "NULL");
        Dae(4, 123, "2024/02", 2175, "1", "70", "0", "0", "0");
        Dae(5, 456, "2024/01", 1145, "1", "33", "0", "0", "0");
        Dae(6, 123, "2023/12", 1145, "1", "40", "0", "0", "0");
        Dae(7, 123, "2024/03", 1145, "0", "12", "0", "0", "0");
        // GNRE register: code, establishment, competence, revenue, principal.
        Sql("INSERT INTO AUD005_GNRE (CODIGO, COD_EM_GNRE, CODESTAB, TIPO_GNRE, COMPETENCIA, CODRECEITA, VALOR_PRINC, TOTAL) "
            "VALUES (1, 91, 1, 'G', '2024/03', 1187, 102, 102)");
        Sql("INSERT INTO AUD005_GNRE (CODIGO, COD_EM_GNRE, CODESTAB, COMPETENCIA, CODRECEITA, VALOR_PRINC, TOTAL) "
            "VALUES (2, 92, 2, '2024/03', 1187, 9, 9)");
        Sql("INSERT INTO AUD005_GNRE (CODIGO, COD_EM_GNRE, CODESTAB, COMPETENCIA, CODRECEITA, VALOR_PRINC, TOTAL) "
            "VALUES (3, 93, 1, '2024/03', 2175, 17, 17)");
        // Screen lines: table, code, establishment, year, month, value, kind.
        Tela("AUD101_ANTDAE", 1, 1, 2024, 4, "55", 2);
        Tela("AUD101_ANTDAE", 2, 1, 2024, 4, "11", 1);
        Tela("AUD101_ANTDAE", 3, 2, 2024, 4, "22", 2);
        Tela("AUD105_ANTGNRE", 1, 1, 2024, 4, "5", 2);

        // Denunciations: register (inscrição) with statements, screen (establishment) with lines.
        Sql("INSERT INTO AUD064_DN_EXP (CODIGO, INSCRICAO) VALUES (1, 123)");
        Sql("INSERT INTO AUD064_DN_EXP (CODIGO, INSCRICAO) VALUES (2, 456)");
        Demonstrativo("AUD065_DN_EXP_DEMONS", "CODIGO_DN_EXP", 1, 1, 2024, 1, "30", "1145");
        Demonstrativo("AUD065_DN_EXP_DEMONS", "CODIGO_DN_EXP", 2, 1, 2024, 1, "12", "2175");
        Demonstrativo("AUD065_DN_EXP_DEMONS", "CODIGO_DN_EXP", 3, 2, 2024, 1, "8", "1145");
        Documento("AUD125_DE", 1, 1);
        Documento("AUD125_DE", 2, 2);
        Linha("AUD127_DE_ANTTOT", "CODIGO_DE", 1, 1, 2024, 2, "20");
        Linha("AUD127_DE_ANTTOT", "CODIGO_DE", 2, 2, 2024, 2, "4");
        Linha("AUD127_DE_ANTTOT", "CODIGO_DE", 3, 1, 2024, 5, "5");
        // Assessments, the same two ways.
        Sql("INSERT INTO AUD060_AI_NF (CODIGO, INSCRICAO) VALUES (1, 123)");
        Demonstrativo("AUD061_AI_NF_DEMONS", "CODIGO_AI_NF", 1, 1, 2024, 6, "25", "2183");
        Documento("AUD120_AI_NF", 1, 1);
        Linha("AUD122_AI_NF_ANTTOT", "CODIGO_AI_NF", 1, 1, 2024, 1, "10");
        // Other abatements.
        Sql("INSERT INTO AUD114_AT_OUTROSABAT (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) VALUES (1, 1, '2024-01-20', 'X', 40)");
        Sql("INSERT INTO AUD114_AT_OUTROSABAT (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) VALUES (2, 2, '2024-01-20', 'X', 6)");

        anterior_ = servico;
        servico.Estab.CODIGO = QStringLiteral("1");
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123");
        servico.PeriodoAnos = QStringLiteral("2024");
        receitas_ = {Geralbrevanton::ReceitasAntecTotal, Geralbrevanton::ReceitasAntecParcial};
        Geralbrevanton::ReceitasAntecTotal = QStringLiteral("1145,2183,1187");
        Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175");
    }
    void TearDown() override {
        servico = anterior_;
        Geralbrevanton::ReceitasAntecTotal = receitas_.first;
        Geralbrevanton::ReceitasAntecParcial = receitas_.second;
        Auditoria::TearDown();
    }
    void Estabelecimento2() {
        servico.Estab.CODIGO = QStringLiteral("2");
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("456");
    }

    void Nota(int codigo, int estab, const char* emissao) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
                           "VALUES (%1, %2, 10, '%3', '%3')")
                .arg(codigo)
                .arg(estab)
                .arg(QLatin1String(emissao)));
    }
    void Item(int codigo, int nota, const char* colunas, const char* valores) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, EMIT_CNPJ_CPF, COD_PROD_TRIB, %1) "
                           "VALUES (%2, %3, 1, 2, %4)")
                .arg(QLatin1String(colunas))
                .arg(codigo)
                .arg(nota)
                .arg(QLatin1String(valores)));
    }
    void Dae(int codigo, int inscricao, const char* competencia, int receita, const char* acatado, const char* principal,
             const char* juros, const char* acresc, const char* multa) {
        Sql(QStringLiteral("INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, TIPO_DAE, COMPETENCIA, CODRECEITA, ACATADO, "
                           "VALOR_PRINC, JUROS, ACRESC, MULTA, TOTAL) VALUES (%1, %1, %2, '1', '%3', %4, %5, %6, %7, %8, %9, 0)")
                .arg(codigo)
                .arg(inscricao)
                .arg(QLatin1String(competencia))
                .arg(receita)
                .arg(QLatin1String(acatado), QLatin1String(principal), QLatin1String(juros), QLatin1String(acresc),
                     QLatin1String(multa)));
    }
    void Tela(const char* tabela, int codigo, int estab, int ano, int mes, const char* valor, int tipo) {
        Sql(QStringLiteral("INSERT INTO %1 (CODIGO, CODESTAB, DESCRICAO, ANO, MES, VALOR, TIPO_ANTECIP) "
                           "VALUES (%2, %3, 'LINHA', %4, %5, %6, %7)")
                .arg(QLatin1String(tabela))
                .arg(codigo)
                .arg(estab)
                .arg(ano)
                .arg(mes)
                .arg(QLatin1String(valor))
                .arg(tipo));
    }
    void Demonstrativo(const char* tabela, const char* ligacao, int codigo, int doc, int ano, int mes, const char* valor,
                       const char* receita) {
        Sql(QStringLiteral("INSERT INTO %1 (CODIGO, %2, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) "
                           "VALUES (%3, %4, %5, %6, %7, '%8')")
                .arg(QLatin1String(tabela), QLatin1String(ligacao))
                .arg(codigo)
                .arg(doc)
                .arg(ano)
                .arg(mes)
                .arg(QLatin1String(valor), QLatin1String(receita)));
    }
    void Documento(const char* tabela, int codigo, int estab) {
        Sql(QStringLiteral("INSERT INTO %1 (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (%2, %3, 'N', '2024-01-01', 'D')")
                .arg(QLatin1String(tabela))
                .arg(codigo)
                .arg(estab));
    }
    void Linha(const char* tabela, const char* ligacao, int codigo, int doc, int ano, int mes, const char* valor) {
        Sql(QStringLiteral("INSERT INTO %1 (CODIGO, %2, ANO, MES, VALOR) VALUES (%3, %4, %5, %6, %7)")
                .arg(QLatin1String(tabela), QLatin1String(ligacao))
                .arg(codigo)
                .arg(doc)
                .arg(ano)
                .arg(mes)
                .arg(QLatin1String(valor)));
    }

    // An amount text of a row ("139,65", "-30", "") in cents.
    static qint64 Centavos(const QString& texto) {
        if (texto.isEmpty()) return 0;
        QString t = texto;
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        return qRound64(t.toDouble() * 100);
    }
    // The sum, in cents, of a column over the rows, or over the rows whose
    // column filtro holds "1".
    qint64 Soma(ui::DataSource* ds, const QString& coluna, const QString& filtro = QString()) {
        qint64 s = 0;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next())
            if (filtro.isEmpty() || q.FieldByName(filtro).AsInteger() == 1) s += Centavos(q.FieldByName(coluna).AsString());
        dm.FechaQueryGenerico(ds);
        return s;
    }

    TInfServico anterior_;
    std::pair<QString, QString> receitas_;
};
