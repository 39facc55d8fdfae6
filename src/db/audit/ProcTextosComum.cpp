/*
 * Builds the pieces of SQL procedure text that the procedure writers share, as lists of lines
 * appended to a list the caller owns. The order of calls gives the order of the text: the return
 * columns, then the selected expressions, the FROM with its joins, and the INTO. The expressions
 * and their target names are gathered together, so that the INTO written later follows the same
 * order as the SELECT. The finished lines can be written to a file in the temporary folder.
 */
#include "db/audit/ProcTextosComum.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "text/Cp1252.h"
#include "text/EscritorArquivo.h"

#include <QDir>
#include <QFile>

namespace proctextos {

// The parentheses are written whatever the list holds, so it needs at least one column. Only the
// last column goes without a comma: of three, the first two take one.
void AdicionaRetornos(QStringList& texto, const std::vector<Coluna>& colunas) {
    texto << QStringLiteral("RETURNS") << QStringLiteral("(");
    for (size_t i = 0; i < colunas.size(); ++i) {
        QString l = QStringLiteral("    ") + QString::fromLatin1(colunas[i].nome) + QLatin1Char(' ') +
                    QString::fromLatin1(colunas[i].tipo);
        if (i + 1 < colunas.size()) l += QLatin1Char(',');
        texto << l;
    }
    texto << QStringLiteral(")");
}

// Each target goes into the list at the position of its expression, since SQL pairs SELECT and
// INTO by position alone. The list is appended to, not cleared, so it must start empty for each
// SELECT.
void AdicionaSelecao(QStringList& texto, QStringList& into, const std::vector<Selecao>& selecao) {
    for (size_t i = 0; i < selecao.size(); ++i) {
        QString l = QStringLiteral("        ") + selecao[i].expressao;
        if (i + 1 < selecao.size()) l += QLatin1Char(',');
        texto << l;
        into << selecao[i].alvo;
    }
}

void AdicionaInto(QStringList& texto, const QStringList& into) {
    texto << QStringLiteral("    INTO");
    for (int i = 0; i < into.size(); ++i) {
        // The colon and the comma are added here, so the names must come bare.
        QString l = QStringLiteral("        :") + into[i];
        if (i + 1 < into.size()) l += QLatin1Char(',');
        texto << l;
    }
}

// Every line, the last included, ends in CR LF. A failed write throws Rotinasgerais::Erro with the
// writer's message.
void SalvaTexto(const QStringList& linhas, const QString& arquivo) {
    const QString caminho = Rotinasgerais::PastaTmp() + QDir::separator() + arquivo;
    QString tudo;
    for (const QString& l : linhas) tudo += l + QStringLiteral("\r\n");
    if (QString erro; !text::GravaArquivo(caminho, text::Cp1252::encode(tudo), &erro)) throw Rotinasgerais::Erro(erro);
}

QString LiteralSql(const QString& texto) {
    QString t = texto;
    // A quote inside the text is doubled so that it does not end the literal: D'AGUA becomes
    // 'D''AGUA'.
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// marcaFonte is pasted as an SQL expression inside the inner SELECT, so it may name A1, B1, C1 and
// D1. What the caller writes around this text sees only A, B and H. The left joins keep an item
// whose note, sender, route or product is not found, with nulls in their columns.
void AdicionaFonteItensAntec(QStringList& t, const QString& marcaFonte) {
    using namespace Geralbrevanton;
    const auto S = [](const char* l) { return QString::fromUtf8(l); };
    t << S("    FROM") << S("    (") << S("      SELECT");
    // Columns without COALESCE reach the outer query as null when unfilled. DATAENT_ESTIM adds the
    // route's hours as days: 48 hours make 2, so an emission on the 10th gives the 12th; without a
    // route it is null.
    t << S("        A1.CODIGONOTA, A1.CODIGO, A1.CODPRODSERV, A1.COD_PROD_TRIB,")
      << S("        A1.QUANTIDADE, A1.VALORUNITPROD,")
      << S("        COALESCE( A1.VALORUNITPAUTA, 0 ) AS VALORUNITPAUTA,")
      << S("        COALESCE( A1.VALORPRODUTO, 0 ) AS VALORPRODUTO,")
      << S("        COALESCE( A1.VFRETE, 0 ) AS VFRETE,")
      << S("        COALESCE( A1.VSEG, 0 ) AS VSEG,")
      << S("        COALESCE( A1.VDESC_ITEM, 0 ) AS VDESC_ITEM,")
      << S("        COALESCE( A1.VACRES_ITEM, 0 ) AS VACRES_ITEM,")
      << S("        COALESCE( A1.VOUTRO, 0 ) AS VOUTRO,")
      << S("        COALESCE( A1.IPI, 0 ) AS IPI,")
      << S("        COALESCE( UPPER( A1.NAO_ANTECIPAR ), 'N' ) AS NAO_ANTECIPAR,")
      << S("        ") + marcaFonte + S(" AS ST_PAGO_NA_FONTE,")
      << S("        COALESCE( UPPER( A1.DEFINIDO_ANTEC ), 'N' ) AS DEFINIDO_ANTEC,")
      << S("        COALESCE( A1.SITUACAO_ST_FONTE, '' ) AS SITUACAO_ST_FONTE,")
      << S("        COALESCE( A1.ANT_PRED_VLRDEV, 0 ) AS ANT_PRED_VLRDEV,")
      << S("        COALESCE( A1.COD_MVA, 0 ) AS CODMVA_ITEM,")
      << S("        COALESCE( A1.MVA, 0 ) AS MVA,")
      << S("        A1.ALIQCRED_ADMITIDA, A1.VLRCRED_ADMITIDO, A1.ALIQCRED_PRESUM, A1.VLRCRED_PRESUM,")
      << S("        COALESCE( A1.CREDICMS_BC, 0 ) AS CREDICMS_BC,")
      << S("        COALESCE( A1.CREDICMS_PERC, 0 ) AS CREDICMS_PERC,")
      << S("        COALESCE( A1.CREDICMS_VLR, 0 ) AS CREDICMS_VLR,")
      << S("        COALESCE( A1.CREDICMS_TIPO, 0 ) AS CREDICMS_TIPO,")
      << S("        COALESCE( A1.ICMSST_REM_BC, 0 ) AS ICMSST_REM_BC,")
      << S("        COALESCE( A1.ICMSST_REM_VLR, 0 ) AS ICMSST_REM_VLR,")
      << S("        A1.VRET_ADMITIDA,")
      << S("        COALESCE( A1.ANT_REDBC_ITEM, 0 ) AS ANT_REDBC_ITEM,")
      << S("        COALESCE( A1.ANT_ALIQ_ITEM, 0 ) AS ANT_ALIQ_ITEM,")
      << S("        COALESCE( A1.ALIQUOTAICMS, 0 ) AS ALIQUOTAICMS,")
      << S("        COALESCE( A1.ICMS, 0 ) AS ICMS,")
      << S("        A1.COD_NO_FORNEC, A1.CST, A1.CFOP, A1.NCM,")
      << S("        B1.CODIGOESTAB, B1.DATAEMISSAO, B1.DATAENTRADA, B1.DATAENT_CONFIRM,")
      << S("        B1.MODELO, B1.SERIE, B1.NUMERO, B1.CHAVE_NFE,")
      << S("        CAST( B1.DATAEMISSAO + (D1.TEMPO_PERCURSO / 24 ) AS DATE ) AS DATAENT_ESTIM,")
      << S("        COALESCE( A1.DATABASE_ANTEC, B1.DATAEMISSAO ) AS DATABASE_ANTEC,")
      << S("        C1.END_UF, C1.NOME, C1.CNPJ, C1.INSCRICAO,")
      << S("        D1.COD_ITINERARIO, D1.TEMPO_PERCURSO")
      << S("      FROM ") + AUD_ENT001_ITENS + S(" A1")
      << S("      LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + S(" B1 ON B1.CODIGO = A1.CODIGONOTA")
      << S("      LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + S(" C1 ON C1.CODIGO = B1.REMETENTE")
      << S("      LEFT OUTER JOIN ") + AUD_120_DISTA + S(" D1 ON D1.CODIGO = B1.CODDISTA")
      << S("    ) A")
      << S("    LEFT OUTER JOIN ") + AUD_11_CADPROD + S(" B ON B.CODIGO = A.CODPRODSERV")
      << S("    LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + S(" H ON H.CODIGO = A.COD_PROD_TRIB");
}

ColunasClasseAntec ColunasClasseFonteAntec() {
    ColunasClasseAntec c = ColunasClasseAntec::Tabelas(QStringLiteral("A"), QStringLiteral("H"), QStringLiteral("A"));
    // The inner SELECT gives out the item's COD_MVA under the name CODMVA_ITEM, so the column name
    // must be replaced to match it.
    c.codMvaItem = QStringLiteral("A.CODMVA_ITEM");
    return c;
}

}  // namespace proctextos
