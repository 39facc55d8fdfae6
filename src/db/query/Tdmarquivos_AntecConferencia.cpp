// Checks around the anticipation: the entry items by the kind of
// anticipation their data defines, the monthly limits, the emitters with a
// registration as tax substitute and their tax-situation periods, the yearly
// anticipation due against the principal paid, the DAEs of the taxpayer
// extract and the taxpayer's service orders.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/audit/ClasseAntecItem.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"

using consulta::DigitosSql;
using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// Literals with accents, such as "código", are UTF-8 bytes, so each text goes through fromUtf8; a
// Latin-1 conversion would garble them in the messages.
QString S(const char* t) { return QString::fromUtf8(t); }

// Takes the line end from the caller because the messages differ in it:
// ("AbreLimitesMensaisAntecip", "\n ") gives "ERRO Tdmarquivos::AbreLimitesMensaisAntecip", a line
// break and one space, while other callers pass the break alone.
QString Prefixo(const char* operacao, const char* fim) { return S("ERRO Tdmarquivos::") + S(operacao) + S(fim); }

// A revenue-code list of the settings for an IN list (CodigosReceitas); a
// list without any code is refused with the caller's text.
QString ListaReceitas(const QString& lista, bool parcial, const QString& seVazia) {
    // Stays true only while each piece is blank. An empty text splits into one empty piece and " ,
    // " into two blank ones, so both are refused; one filled piece is enough to pass. Without this
    // check the callers could write "IN( )", which is not valid SQL.
    bool vazia = true;
    for (const QString& c : lista.split(QLatin1Char(','))) vazia = vazia && c.trimmed().isEmpty();
    if (vazia) throw ErroConsulta(seVazia);
    return consulta::CodigosReceitas(lista, parcial).join(S(", "));
}

// The text is built on each call, before ListaReceitas knows whether it is needed. The kind comes
// in twice, in lower case for the sentence and in capitals for the name of the setting.
QString SemReceitas(const char* operacao, const char* tipo, const char* tipoMaiusculo) {
    return S("ERRO ROTINA Tdmarquivos::") + S(operacao) + S(":\n nenhum código de receita definido para antecipações ") +
           S(tipo) + S("\n Vá na tela de auditoria, clique em [CONFIGURAÇÕES] e defina as receitas de daes de antecipação ") +
           S(tipoMaiusculo);
}

// Due per year, from the per-item procedure placed by the date its summary
// uses, against the principal paid by DAE in the audited year.
void DevidoVersusPago(QStringList& l, const QString& chamada, const QString& dataBase, const QString& receitas) {
    // The audited year limits the paid half only. The due half keeps whatever years the
    // procedure's rows hold, so a year other than the audited one shows its due against 0 paid.
    const QString ano = DigitosSql(servico.Exerc.StringAno());
    // Each half of the union fills its own amount and puts 0 in the other, so the outer sum by ANO
    // merges them into one row per year without joining. With 1000 due and 400 paid in the same
    // year, the halves (1000, 0) and (0, 400) become APAGAR 1000, PAGO 400, DIFERENCA 600. A year
    // found in one half alone still appears. A new column has to be added to both halves in the
    // same position.
    l << S("SELECT ANO, SUM( ICMS_SUBST_APAGAR ) APAGAR, SUM( ICMS_SUBST_PAGO ) PAGO,")
      << S("  SUM( ICMS_SUBST_APAGAR ) -  SUM( ICMS_SUBST_PAGO ) DIFERENCA")
      << S("FROM (")
      << S("  SELECT EXTRACT( YEAR FROM ") + dataBase + S(" ) ANO, SUM( C_ICMS_APAGAR ) ICMS_SUBST_APAGAR, 0 ICMS_SUBST_PAGO")
      << S("  FROM ") + chamada
      << S("  GROUP BY EXTRACT( YEAR FROM ") + dataBase + S(" )")
      << S("  UNION ALL")
      << S("  SELECT EXTRACT( YEAR FROM DATA ) ANO, 0 ICMS_SUBST_APAGAR, SUM( VALOR_PRINC ) ICMS_SUBST_PAGO")
      << S("  FROM ") + AUD000_DAE
      << S("  WHERE CODRECEITA IN( ") + receitas + S(" )")
      << S("    AND INSCRICAO = ") + DigitosSql(servico.Estab.INSCRICAOESTADUAL)
      << S("  GROUP BY EXTRACT( YEAR FROM DATA )")
      << S("  HAVING EXTRACT( YEAR FROM DATA ) = ") + ano
      << S(") X")
      << S("GROUP BY ANO");
}

}  // namespace

// --------------------------------------------- items by kind of anticipation

ui::DataSource* Tdmarquivos::AudTestaRegsAntecip(int tipo, const QString& ordem) {
    // The builder captures tipo by reference, so it must run before this method returns.
    return Consulta(OperacaoM(Prefixo("AudTestaRegsAntecip", "\n ")), [&](QStringList& l) {
        // NCM and COD_MVA exist both on the item (A) and on the taxed product (D). The aliases
        // keep them apart: NCM_ITEM and CODMVA_ITEM are the item's, NCM and CODMVA_TRIBPROD the
        // product's.
        Selecao(l, {S("A.CODIGO"), S("A.CODIGONOTA"), S("B.DATAENT_CONFIRM"), S("A.COD_PROD_TRIB"), S("A.CODPRODSERV"),
                    S("E.DESCRICAO"), S("E.UNIDADE"), S("A.CFOP"), S("A.CFOP_ORIGEM"), S("A.CST"), S("A.NCM AS NCM_ITEM"),
                    S("A.NUMORDEMITEM"), S("A.VALORPRODUTO"), S("A.COD_MVA AS CODMVA_ITEM"),
                    S("D.COD_MVA AS CODMVA_TRIBPROD"), S("D.ALIQUOTA"), S("A.CREDICMS_PERC"), S("A.ALIQCRED_ADMITIDA"),
                    S("A.VLRCRED_ADMITIDO"), S("A.NAO_ANTECIPAR"), S("A.ST_PAGO_NA_FONTE"), S("A.VRET_ADMITIDA"),
                    S("A.DEFINIDO_ANTEC"), S("C.END_UF"), S("C.END_MUNICIPIO"), S("C.NOME"), S("B.CHAVE_NFE"),
                    S("D.DATA_INI_VIG"), S("D.DATA_FIM_VIG"), S("D.RED_BC"), S("D.COD_CATEGORIA"), S("D.NCM"),
                    S("D.COD_SUBGRUPO")});
        // The outer joins to D and E keep an item that has no registered product, with nulls in
        // those columns. The joins to B and C do not have that effect in the end, since the WHERE
        // compares their columns and a null never passes.
        l << S("FROM ") + AUD_ENT001_ITENS + S(" A")
          << S("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + S(" B ON B.CODIGO = A.CODIGONOTA")
          << S("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + S(" C ON C.CODIGO = B.REMETENTE")
          << S("LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + S(" D ON D.CODIGO = A.COD_PROD_TRIB")
          << S("LEFT OUTER JOIN ") + AUD_11_CADPROD + S(" E ON E.CODIGO = A.CODPRODSERV");
        // Totals and partials are the items the anticipation procedures take.
        const ColunasClasseAntec classe = ColunasClasseAntec::Tabelas(S("A"), S("D"), S("C"));
        // COALESCE counts a null mark as 'N'. Without it, NULL <> 'S' would be unknown and the
        // items never marked would drop out.
        const QString naoMarcado = S("UPPER( COALESCE( A.NAO_ANTECIPAR, 'N' ) ) <> 'S'");
        // Stays empty when no kind applies, and the WHERE then leaves out the extra AND.
        QString condicao;
        // The kinds are separate questions and may overlap: 6 is the part of 2 whose
        // DEFINIDO_ANTEC is not 'S', and 5 does not look at NAO_ANTECIPAR, so an item can show up
        // under both 3 and 5.
        switch (tipo) {
            case 1: condicao = CondicaoSqlSituacaoAntec(SituacaoAntecItem::Total, classe); break;
            case 2: condicao = CondicaoSqlSituacaoAntec(SituacaoAntecItem::Parcial, classe); break;
            case 3: condicao = S("UPPER( COALESCE( A.NAO_ANTECIPAR, 'N' ) ) = 'S'"); break;
            case 4: condicao = S("COALESCE( A.VRET_ADMITIDA, 0 ) > 0 AND ") + naoMarcado; break;
            case 5: condicao = S("UPPER( COALESCE( A.ST_PAGO_NA_FONTE, 'N' ) ) = 'S'"); break;
            case 6:
                condicao = CondicaoSqlSituacaoAntec(SituacaoAntecItem::Parcial, classe) +
                           S(" AND UPPER( COALESCE( A.DEFINIDO_ANTEC, 'N' ) ) <> 'S'");
                break;
            // Another number adds no condition and lists the items of all kinds.
            default: break;
        }
        // The current establishment's items only, as every other audit query.
        l << S("WHERE ( UPPER( C.END_UF ) <> ") + Rotinasgerais::TrataStringFirebird(SiglaEstadoSedeAud()) +
                 (condicao.isEmpty() ? QString() : S(" AND ") + condicao) + S(" )");
        // The parenthesis closed just before this AND holds the UF and kind conditions together,
        // so an OR inside the kind's text cannot let in items of another establishment.
        l << S("AND B.CODIGOESTAB = ") + DigitosSql(consulta::Exigido(servico.Estab.CODIGO, "estabelecimento"));
    }, ordem, S("ORDER BY A.CODPRODSERV"));
}

// Takes the whole table with all its columns; LimitesMensaisAntParcMes reads the same table with a
// fixed column list and optional filters.
ui::DataSource* Tdmarquivos::AbreLimitesMensaisAntecip(const QString& ordem) {
    return Consulta(OperacaoM(Prefixo("AbreLimitesMensaisAntecip", "\n ")), [](QStringList& l) {
        l << S("SELECT * FROM ") + AUD016_LIM_MENS_ANT;
    }, ordem, S("ORDER BY ANO,MES"));
}

// Year and month filter independently, and a blank one is left out. Year 2020 with month 3 gives
// "WHERE ANO = 2020 AND MES = 3", month 3 alone gives March of every year, and two blanks list the
// whole table.
ui::DataSource* Tdmarquivos::LimitesMensaisAntParcMes(const QString& ano, const QString& mes, const QString& ordem) {
    return Consulta(OperacaoM(Prefixo("LimitesMensaisAntParcMes", "\n ")), [&](QStringList& l) {
        Selecao(l, {S("CODIGO"), S("ANO"), S("MES"), S("VLR_LIMITE"), S("CONTROLE")});
        l << S("FROM ") + AUD016_LIM_MENS_ANT;
        // Collecting the conditions first lets join place the AND only between two of them, and
        // lets WHERE disappear when there is none.
        QStringList filtro;
        if (!ano.trimmed().isEmpty()) filtro << S("ANO = ") + InteiroSql(ano);
        if (!mes.trimmed().isEmpty()) filtro << S("MES = ") + InteiroSql(mes);
        if (!filtro.isEmpty()) l << S("WHERE ") + filtro.join(S(" AND "));
    }, ordem, S("ORDER BY ANO, MES, CODIGO"));
}

ui::DataSource* Tdmarquivos::AudEmitDestComIEST_Qz(const QString& ordem) {
    return Consulta(OperacaoM(Prefixo("AudEmitDestComIEST_Qz", "\n ")), [](QStringList& l) {
        // DISTINCT folds the repeated X010_EMIT rows of one emitter into one line. An emitter
        // whose notes carry different names or IEST values still gets one line for each
        // combination.
        l << S("SELECT DISTINCT A.CODIGO, A.CNPJ, A.NOME, A.IE_ST_QZ, B.CNPJ AS XML_CNPJ, B.XNOME AS XML_NOME, B.IEST")
          << S("FROM ") + AUD_04_EMIT_DESTIN + S(" A")
          // The store keeps the CNPJ as text: one that is not digits alone
          // meets no register row instead of failing the list.
          << S("LEFT OUTER JOIN X010_EMIT B ON ") + consulta::NumeroTextoSeguro(S("B.CNPJ")) + S(" = A.CNPJ")
          << S("WHERE B.IEST IS NOT NULL AND B.IEST <> ''");
    }, ordem, S("ORDER BY CODIGO"));
}

// With a blank emitter the filter is left out and the periods of all emitters are listed.
ui::DataSource* Tdmarquivos::AudCsSitTribEmitDest(const QString& emitente, const QString& ordem) {
    return Consulta(OperacaoM(Prefixo("AudCsSitTribEmitDest", "\n ")), [&](QStringList& l) {
        Selecao(l, {S("CODIGO"), S("COD_EMIT_DEST"), S("DATA_INI_VIG"), S("DATA_FIM_VIG"), S("PORTE"), S("REGIME_TRIBUT"),
                    S("SIT_CADASTRAL"), S("INSCRICAO_ST"), S("CONTROLE")});
        l << S("FROM ") + AUD_05_EMIT_DEST_TIPO;
        if (!emitente.trimmed().isEmpty()) l << S("WHERE COD_EMIT_DEST = ") + DigitosSql(emitente);
    }, ordem, S("ORDER BY CODIGO"));
}

// ---------------------------------------------- yearly due against paid

ui::DataSource* Tdmarquivos::Zuf_TotArredAntecTotal() {
    // The due amounts are placed by issue date (V_DATAEMISSAO), whereas the partial's version uses
    // C_DATABASE_ANTP.
    return Consulta(OperacaoM(Prefixo("Zuf_TotArredAntecTotal", "\n "), Prefixo("Zuf_TotArredAntecTotal", "\n")),
                    [](QStringList& l) {
                        // The codes are resolved before any SQL line is added, so an empty setting
                        // stops the query with its own message.
                        const QString receitas = ListaReceitas(
                            ReceitasAntecTotal, false, SemReceitas("Zuf_TotArredAntecTotal", "total", "TOTAL"));
                        // The total's procedure takes the establishment and the audited year, in
                        // that order: establishment 5 and year 2020 give "( 5, 2020 )" after its
                        // name.
                        DevidoVersusPago(l,
                                         CmdSqlAntecTotal.Nome + S("( ") + InteiroSql(servico.Estab.CODIGO) + S(", ") +
                                             DigitosSql(servico.Exerc.StringAno()) + S(" )"),
                                         S("V_DATAEMISSAO"), receitas);
                    });
}

ui::DataSource* Tdmarquivos::Zuf_TotArredAntecParcial() {
    return Consulta(OperacaoM(Prefixo("Zuf_TotArredAntecParcial", "\n "), Prefixo("Zuf_TotArredAntecParcial", "\n")),
                    [](QStringList& l) {
                        // The true flag is handed on to CodigosReceitas with the partial's list;
                        // the total's callers pass false.
                        const QString receitas = ListaReceitas(
                            ReceitasAntecParcial, true, SemReceitas("Zuf_TotArredAntecParcial", "parcial", "PARCIAL"));
                        // This procedure takes no year. Its last argument is the form of
                        // calculation, so the due compared here is that of form 1, the one
                        // AuditCsAntecipTribParcial_1 lists.
                        DevidoVersusPago(l,
                                         CmdSqlAntecParcial.Nome + S("( ") + InteiroSql(servico.Estab.CODIGO) +
                                             S(", 1, 1 )"),
                                         S("C_DATABASE_ANTP"), receitas);
                    });
}

// Lists the single DAEs from ZUF_DAE by DDATA1, while DevidoVersusPago sums the principal from
// AUD000_DAE by DATA. The two read different tables, so a change of filter in one does not reach
// the other.
ui::DataSource* Tdmarquivos::Zuf_DaesArredAntecTotal() {
    return Consulta(OperacaoR(Prefixo("Zuf_DaesArredAntecTotal", "\n")), [](QStringList& l) {
        Selecao(l, {S("INSCRICAO"), S("EXTRACT( YEAR FROM DDATA1 ) ANO"), S("DDATA1 AS DATA"), S("CODDAE"), S("CAMPO1"),
                    S("CODRECEITA"), S("DESC_RECEITA"), S("COMPETENCIA"), S("VALOR_PRINC"), S("VALOR2 AS JUROS"),
                    S("VALOR3 AS ACRESCIMOS"), S("VALOR4 AS MULTA"), S("VALOR_TOTAL"), S("AGENTE_ARREC")});
        l << S("FROM ") + ZUF_DAE;
        // The same list and flag as in Zuf_TotArredAntecTotal, so both select the same revenue
        // codes.
        const QString receitas =
            ListaReceitas(ReceitasAntecTotal, false, SemReceitas("Zuf_DaesArredAntecTotal", "total", "TOTAL"));
        // The order is written into the statement itself, as this method receives none from the
        // caller.
        l << S("WHERE CODRECEITA IN( ") + receitas + S(" )")
          << S("  AND INSCRICAO = ") + DigitosSql(servico.Estab.INSCRICAOESTADUAL)
          << S("  AND EXTRACT( YEAR FROM DDATA1 ) = ") + DigitosSql(servico.Exerc.StringAno())
          << S("ORDER BY INSCRICAO, DDATA1");
    });
}

// Lists the orders of the establishment's state registration without any limit by year.
ui::DataSource* Tdmarquivos::Os_OsContribAtual() {
    return Consulta(OperacaoR(Prefixo("Os_OsContribAtual", "\n")), [](QStringList& l) {
        Selecao(l, {S("A.OS"), S("A.INSCRICAO"), S("A.CAMPO1"), S("A.CAMPO2"), S("A.CAMPO3"), S("A.CODIGOIMP"),
                    S("B.INSCRICAO"), S("B.NUMERO_OS"), S("B.CNPJ"), S("B.NOME"), S("B.END_LOGRAD_TIPO"),
                    S("B.END_LOGRAD_NOME"), S("B.END_NUMERO"), S("B.END_BAIRRO"), S("B.END_CEP"), S("B.END_CODIGO"),
                    S("B.END_UF"), S("B.DDD"), S("B.FONES"), S("B.CAMPO1"), S("B.CAMPO2"), S("B.CAMPO3"), S("B.CAMPO4"),
                    S("B.NOME_FANTASIA"), S("B.CAMPO5"), S("B.CAMPO6"), S("B.EMAIL"), S("B.ATIVIDADE_DESCR"),
                    S("B.FAX_DDD"), S("B.FAX_NUMERO"), S("B.END_COMPLEM"), S("B.CAMPO7"), S("B.CODIGOIMP")});
        // The join needs both the registration and the order number: by registration alone, a
        // taxpayer with 3 orders and 3 detail rows would give 9 lines. An order without a detail
        // row stays, with nulls in the B columns.
        l << S("FROM ") + OS_CONTRIB_OS + S(" A")
          << S("LEFT OUTER JOIN ") + OS_CONTRIB_INSCRITO_2 + S(" B ON B.INSCRICAO = A.INSCRICAO AND B.NUMERO_OS = A.OS")
          << S("WHERE A.INSCRICAO = ") + DigitosSql(servico.Estab.INSCRICAOESTADUAL);
    });
}
