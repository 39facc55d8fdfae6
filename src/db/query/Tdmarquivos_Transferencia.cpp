// Queries of the audit query module that the note editors and the transfer
// of imported NF-e notes work with: the imported notes of the establishment
// that no audit note carries yet (entries and outputs), the items of an
// imported note, the audit entry notes with their supplier and route, the
// items of an entry note and the audit output notes.
//
// An imported note counts as transferred exactly when an audit note carries
// its CODIGONFE. The direction of a note is seen from the establishment: an
// emitter CNPJ that is empty or null belongs to another party (a CPF
// emitter), so such a note is never lost by both lists. Only authorised notes
// (protocol status 100 or 150, not cancelled) are offered for transfer; the
// others of the same selection are listed apart with their situation.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "db/xmlstore/VarDbImpXML2.h"

#include <algorithm>

using consulta::Colunas;
using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// The establishment's CNPJ as the notes hold it: 14 characters, left-filled
// with "0", as an SQL text literal.
QString CnpjLiteral(const QString& cnpj) {
    return Rotinasgerais::TrataStringFirebird(Rotinasgerais::CompletaEsquerda(cnpj, 14, QLatin1Char('0')));
}

// The emitter's CNPJ trimmed; a null one counts as the empty text, which is
// never the establishment's.
const QString kEmitente = QStringLiteral("COALESCE( TRIM( A.EMIT_CNPJ ), '' )");

// Only an authorised note is a document of the audit; a cancelled, denied or
// not authorised note, or one without protocol, is not.
const QString kAutorizada = QStringLiteral(" AND A.SITUACAO = 'AUTORIZADA'");
const QString kNaoAutorizada = QStringLiteral(" AND A.SITUACAO <> 'AUTORIZADA'");

// The imported entry notes of the establishment no audit entry note carries:
// TPNF "1" of another issuer or TPNF "0" issued by the establishment.
void EntradasNaoTransferidas(QStringList& l, const QString& cnpj, const QString& ano) {
    const QString estab = CnpjLiteral(cnpj);
    l << QStringLiteral("FROM ") + QLatin1String(TabXml::VIEW_TABNOTAS) + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B");
    l << QStringLiteral("    ON ( B.CODIGONFE = A.CODIGONFE )");
    QString onde = QStringLiteral("WHERE B.CODIGONFE IS NULL");
    if (!ano.trimmed().isEmpty()) onde += QStringLiteral(" AND EXTRACT( YEAR FROM A.DEMI ) = ") + InteiroSql(ano);
    onde += QStringLiteral(" AND ( ( A.TPNF = '1' AND ") + kEmitente + QStringLiteral(" <> ") + estab +
            QStringLiteral(" ) OR ( A.TPNF = '0' AND ") + kEmitente + QStringLiteral(" = ") + estab + QStringLiteral(" ) )");
    l << onde;
}

// The imported output notes of the establishment no audit output note
// carries: TPNF "1" issued by the establishment, or TPNF "0" of another
// issuer addressed to it.
void SaidasNaoTransferidas(QStringList& l, const QString& cnpj, const QString& ano) {
    const QString estab = CnpjLiteral(cnpj);
    l << QStringLiteral("FROM ") + QLatin1String(TabXml::VIEW_TABNOTAS) + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_SAI000_NOTAS + QStringLiteral(" B");
    l << QStringLiteral("    ON ( B.IMPXML_CODIGONFE = A.CODIGONFE )");
    QString onde;
    if (!ano.trimmed().isEmpty()) onde = QStringLiteral("WHERE EXTRACT( YEAR FROM A.DEMI ) = ") + InteiroSql(ano);
    onde += onde.isEmpty() ? QStringLiteral("WHERE") : QStringLiteral(" AND");
    // An entry the establishment issued itself is no output: a note of
    // another issuer counts only when it is addressed to the establishment.
    onde += QStringLiteral(" ( ( A.TPNF = '1' AND ") + kEmitente + QStringLiteral(" = ") + estab +
            QStringLiteral(" ) OR ( A.TPNF = '0' AND ") + kEmitente + QStringLiteral(" <> ") + estab +
            QStringLiteral(" AND TRIM( A.DEST_CNPJ ) = ") + estab + QStringLiteral(" ) )");
    onde += QStringLiteral(" AND  B.IMPXML_CODIGONFE IS NULL");
    l << onde;
}

// The columns of the lists of notes left out for their situation.
QStringList ColunasNaoAutorizadas() {
    return Colunas("A", {"SITUACAO", "CODIGONFE", "CODIMPORTACAO", "ID", "MOD", "SERIE", "NNF", "DEMI", "TPNF", "EMIT_CNPJ",
                         "EMIT_CPF", "EMIT_XNOME", "DEST_CNPJ", "DEST_CPF", "DEST_XNOME", "TOT_VNF"});
}

QString Vista(const char* nome) { return QLatin1String(nome); }

// The columns of the output-note queries.
void NotasSaida(QStringList& l) {
    QStringList c = Colunas("A", {"CODIGO", "CODIGOESTAB", "DESTINATARIO"});
    c << Colunas("B", {"END_UF", "NOME", "CNPJ", "INSCRICAO"});
    c << Colunas("A", {"DATAEMISSAO", "DATASAIDA", "CODDOCTOFISCAL", "NUMEROINI", "NUMEROFIM", "CFOP", "NATOP",
                                  "VLRTOTNOTA", "CAIXA", "TOTBCICMS", "TOTICMS", "TOTISENTAS", "TOTOUTRAS", "TOTBCICMSST",
                                  "TOTICMSST", "TOTPRODUTOS", "VLRFRETENOTA", "VLRSEGNOTA", "VLRDESPACESNOTA", "TOTIPI",
                                  "SINTEGRA", "EFD", "TIPO_EMITENTE", "CIFFOB", "CODPEDIDO", "CODIGOLOTE", "DESCONTO",
                                  "CHAVE_NFE"});
    c << QStringLiteral("EXTRACT( YEAR FROM A.DATAEMISSAO ) ANO") << QStringLiteral("EXTRACT( MONTH FROM A.DATAEMISSAO ) MES")
      << QStringLiteral("A.CONTROLE");
    Selecao(l, c);
    l << QStringLiteral("FROM ") + AUD_SAI000_NOTAS + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B");
    l << QStringLiteral("    ON ( B.CODIGO = A.DESTINATARIO )");
}

}  // namespace

QString Tdmarquivos::DataEntradaNotaXml(const QString& emissao, const QString&) { return emissao; }

ui::DataSource* Tdmarquivos::AuditCsXmlEntNaoTranf2(const QString& cnpj, const QString& ano, const QString& ordem) {
    const QString prefixo = QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsXmlEntNaoTranf2\n ");
    return Consulta(OperacaoM(prefixo), [&](QStringList& l) {
        if (cnpj.trimmed().isEmpty())
            throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsXmlEntNaoTranf2:\n parametro cnpj está vazio"));
        QStringList c = Colunas("B", {"CHAVE_NFE", "CODIGO", "CODIGOESTAB"});
        c << Colunas("A", {"CODIMPORTACAO", "CODIGONFE"});
        c << QStringLiteral("A.EMIT_CNPJ AS CNPJ_DO_EMIT") << QStringLiteral("A.DEST_CNPJ AS CNPJ_DO_DEST");
        c << Colunas("A",
                {"TPNF", "NATOP", "TOT_VBC", "TOT_VICMS", "TOT_VBCST", "TOT_VST", "TOT_VPROD", "TOT_VFRETE", "TOT_VSEG",
                 "TOT_VDESC", "TOT_VNF", "TOT_VTOTTRIB", "TOT_VIPI", "ID", "MOD", "SERIE", "NNF", "DEMI", "EMIT_CNPJ",
                 "EMIT_XNOME", "EMIT_IE", "EMIT_XFANT", "ENDEREMIT_XLGR", "ENDEREMIT_NRO", "ENDEREMIT_XCPL",
                 "ENDEREMIT_XBAIRRO", "ENDEREMIT_CEP", "ENDEREMIT_XMUN", "ENDEREMIT_UF", "DEST_CNPJ", "DEST_XNOME",
                 "DEST_IE", "DEST_XFANT", "ENDERDEST_XLGR", "ENDERDEST_NRO", "ENDERDEST_XCPL", "ENDERDEST_XBAIRRO",
                 "ENDERDEST_CEP", "ENDERDEST_XMUN", "ENDERDEST_UF"});
        Selecao(l, c);
        EntradasNaoTransferidas(l, cnpj, ano);
        l.last() += kAutorizada;
    }, ordem, QStringLiteral("ORDER BY A.CODIGONFE"));
}

ui::DataSource* Tdmarquivos::AuditCsXmlEntNaoAutorizadas(const QString& cnpj, const QString& ano, const QString& ordem) {
    const QString prefixo = QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsXmlEntNaoAutorizadas\n ");
    return Consulta(OperacaoM(prefixo), [&](QStringList& l) {
        if (cnpj.trimmed().isEmpty())
            throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsXmlEntNaoAutorizadas:\n parametro cnpj está vazio"));
        Selecao(l, ColunasNaoAutorizadas());
        EntradasNaoTransferidas(l, cnpj, ano);
        // Of another issuer's notes, only those addressed to the establishment.
        l.last() += kNaoAutorizada + QStringLiteral(" AND ( A.TPNF = '0' OR COALESCE( TRIM( A.DEST_CNPJ ), '' ) = ") +
                    CnpjLiteral(cnpj) + QStringLiteral(" )");
    }, ordem, QStringLiteral("ORDER BY A.CODIGONFE"));
}

ui::DataSource* Tdmarquivos::AuditCsXmlSaiNaoTranf(const QString& cnpj, const QString& ano, const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsXmlSaiNaoTranf:\n "),
                              QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsXmlSaiNaoTranf\n ")),
                    [&](QStringList& l) {
        if (cnpj.trimmed().isEmpty())
            throw ErroConsulta(
                QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsXmlSaiNaoTranf:\n parametro cnpj não pode ser vazio"));
        QStringList c = Colunas("A", {"CODIGONFE", "CODIMPORTACAO"});
        c << Colunas("B", {"IMPXML_CODIGONFE", "IMPXML_CODIMPORTA"}) << QStringLiteral("A.ID")
          << QStringLiteral("B.CHAVE_NFE");
        c << Colunas("A", {"CUF", "CNF", "NATOP", "INDPAG", "MOD", "SERIE", "NNF", "DEMI"});
        c << Colunas("B", {"CODIGO", "CODIGOESTAB"});
        c << Colunas("A",
                {"DSAIENT",     "HSAIENT",     "CMUNFG",     "TPIMP",      "TPEMIS",       "CDV",           "TPAMB",
                 "FINNFE",      "PROCEMI",     "VERPROC",    "DHCONT",     "XJUST",        "MODFRETE",      "EMIT_CODIGONFE",
                 "TPNF",        "EMIT_CNPJ",   "EMIT_CPF",   "EMIT_XNOME", "EMIT_XFANT",   "EMIT_IE",       "EMIT_IEST",
                 "EMIT_IM",     "EMIT_CNAE",   "EMIT_CRT",   "EMIT_EMAIL", "DEST_CODIGONFE", "DEST_CNPJ",   "DEST_CPF",
                 "DEST_XNOME",  "DEST_XFANT",  "DEST_IE",    "DEST_IEST",  "DEST_IM",      "DEST_CNAE",     "DEST_CRT",
                 "DEST_EMAIL",  "TOT_CODIGONFE", "TOT_VBC",  "TOT_VICMS",  "TOT_VBCST",    "TOT_VST",       "TOT_VPROD",
                 "TOT_VFRETE",  "TOT_VSEG",    "TOT_VDESC",  "TOT_VII",    "TOT_VIPI",     "TOT_VPIS",      "TOT_VCOFINS",
                 "TOT_VOUTRO",  "TOT_VNF",     "TOT_VTOTTRIB", "VERSAO_VIEW"});
        Selecao(l, c);
        SaidasNaoTransferidas(l, cnpj, ano);
        l.last() += kAutorizada;
    }, ordem, QStringLiteral("ORDER BY A.CODIGONFE"));
}

ui::DataSource* Tdmarquivos::AuditCsXmlSaiNaoAutorizadas(const QString& cnpj, const QString& ano, const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsXmlSaiNaoAutorizadas:\n "),
                              QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsXmlSaiNaoAutorizadas\n ")),
                    [&](QStringList& l) {
        if (cnpj.trimmed().isEmpty())
            throw ErroConsulta(
                QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsXmlSaiNaoAutorizadas:\n parametro cnpj não pode ser vazio"));
        Selecao(l, ColunasNaoAutorizadas());
        SaidasNaoTransferidas(l, cnpj, ano);
        l.last() += kNaoAutorizada;
    }, ordem, QStringLiteral("ORDER BY A.CODIGONFE"));
}

ui::DataSource* Tdmarquivos::AuditCsNotasEnt2(const QString& codigo, const QString& estab, const QString& ano,
                                              const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsNotasEnt2:"),
                              QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsNotasEnt2\n")),
                    [&](QStringList& l) {
        QStringList c;
        for (const char* n : {"NUMERO", "DATAEMISSAO", "DATAENT_CONFIRM"})
            c << QStringLiteral("V_%1 AS %1").arg(QLatin1String(n));
        c << QStringLiteral("V_FORNEC_NOME AS NOME") << QStringLiteral("V_FORNEC_CNPJ AS CNPJ")
          << QStringLiteral("V_FORNEC_INSCRICAO AS INSCRICAO") << QStringLiteral("V_END_UF AS UF");
        for (const char* n : {"MODELO", "SERIE", "NATOP", "VLRTOTNOTA", "CAIXA", "DESCONTO", "REMETENTE", "CFOP",
                              "TOTBCICMS", "TOTICMS", "TOTBCICMSST", "TOTICMSST", "TOTPRODUTOS", "VLRFRETENOTA",
                              "VLRSEGNOTA", "VLRDESPACESNOTA", "TOTIPI", "CODIGOESTAB", "CODPEDIDO", "CODIGOLOTE", "CIFFOB",
                              "CONTROLE", "SINTEGRA", "EFD", "TIPO_EMITENTE", "CHAVE_NFE", "CODIGO_REG_ORIG", "DATAENTRADA",
                              "TEMPO_PERCURSO"})
            c << QStringLiteral("V_%1 AS %1").arg(QLatin1String(n));
        c << QStringLiteral("EXTRACT( MONTH FROM V_DATAENT_CONFIRM ) AS MES")
          << QStringLiteral("EXTRACT( YEAR FROM V_DATAENT_CONFIRM ) AS ANO")
          << QStringLiteral("C_DATAENT_ESTIM AS DATAENT_ESTIM") << QStringLiteral("V_CODIGO AS CODIGO")
          << QStringLiteral("V_COD_ITINERARIO AS COD_ITINERARIO");
        Selecao(l, c);
        l << QStringLiteral("FROM AUD_NOTAS_ENTRADAS( 1, 1 )");
        QString onde;
        if (!estab.trimmed().isEmpty()) onde = QStringLiteral("WHERE V_CODIGOESTAB = ") + InteiroSql(estab);
        // The year is the one of the confirmed entry date.
        if (!ano.trimmed().isEmpty())
            onde += (onde.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) +
                    QStringLiteral("EXTRACT( YEAR FROM V_DATAENT_CONFIRM ) = ") + InteiroSql(ano);
        if (!codigo.trimmed().isEmpty())
            onde += (onde.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) + QStringLiteral(" V_CODIGO = ") +
                    InteiroSql(codigo);
        if (!onde.isEmpty()) l << onde;
    }, ordem, QStringLiteral("ORDER BY V_CODIGOESTAB, V_DATAENT_CONFIRM"));
}

bool Tdmarquivos::NaoHaNotasEntradas() {
    ui::DataSource* ds = AuditCsNotasEnt2(QString(), QString(), QString(), QString());
    fb::Query* q = ds->DataSet();
    q->First();
    const bool vazio = q->Eof();
    FechaQueryGenerico(ds);
    return vazio;
}

ui::DataSource* Tdmarquivos::AuditCsItensEnt(const QString& codigoNota, const QString& ordem) {
    return Consulta(OperacaoR(QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsItensEnt\n")), [&](QStringList& l) {
        // Without a note the statement would be invalid: refused before any SQL.
        if (codigoNota.trimmed().isEmpty())
            throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsItensEnt:\n Parametro codigo da nota não pode ser vazio"));
        const QString codigo = InteiroSql(codigoNota);
        QStringList c = Colunas("A", {"CODIGO", "CODIGONOTA", "COD_NO_FORNEC", "CODPRODSERV"});
        c << QStringLiteral("B.DESCRICAO") << Colunas("A", {"DESCRICAO_FORN", "UNID_FORN"})
          << QStringLiteral("B.UNIDADE");
        c << Colunas("A", {"QUANTIDADE", "VALORUNITPROD", "VALORPRODUTO", "VFRETE", "VSEG", "VDESC_ITEM",
                                      "VACRES_ITEM", "VOUTRO", "CREDICMS_PERC", "CREDICMS_VLR", "CREDICMS_BC", "CREDICMS_TIPO",
                                      "CREDICMS_CST", "ICMSST_REM_BC", "ICMSST_REM_VLR"});
        c << QStringLiteral("A.COD_MVA AS COD_MVA_ITEM")
          << Colunas("A", {"REDBCICMS", "BCICMS", "ALIQUOTAICMS", "ICMS"}) << QStringLiteral("B.COD_CATEGORIA");
        c << Colunas("A",
                {"TIPO", "CFOP", "CST", "NCM", "CLASSFISCAL", "NUMORDEMITEM", "VALORUNITPAUTA", "VALORRATEIONOTA",
                 "VALORRATEIOFRETE", "MVA", "REDBCIPI", "BCIPI", "ALIQUOTAIPI", "IPI", "EMBQUANT", "EMBESPECIE", "EMBMARCA",
                 "EMBNUMERO", "PESOBRUTO", "PESOLIQUIDO", "OPERADOR", "REVISOR", "CONTROLE", "DEPTO", "DATA_INCLUSAO",
                 "HORA_INCLUSAO", "LOGIN_INCLUSAO", "DATA_ALTERACAO", "HORA_ALTERACAO", "LOGIN_ALTERACAO"});
        c << QStringLiteral("B.CODIGO AS COD_EM_CADPROD") << QStringLiteral("B.COD_MVA AS COD_MVA_PROD")
          << Colunas("B", {"ALIQUOTA", "NCM", "COD_SUBGRUPO"});
        Selecao(l, c);
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B");
        l << QStringLiteral("    ON ( B.CODIGO = A.CODPRODSERV )");
        l << QStringLiteral("WHERE ( ") << QStringLiteral("    ( A.CODIGONOTA = ") + codigo + QStringLiteral(" )")
          << QStringLiteral(" ) ");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

namespace {

// The columns of VIEW_TABPRODS (every one when none is named) for the items
// of imported notes; condicao follows the note's key: "= " and a number, or
// a list of parameters.
void ItensXmlNfe(QStringList& l, const QString& condicao, const QStringList& colunas = {}) {
    l << QStringLiteral("SELECT ");
    if (colunas.isEmpty())
        l << QStringLiteral("*        ");
    else
        for (qsizetype i = 0; i < colunas.size(); ++i) {
            // A column is a plain name of the view, never an expression.
            const QString& c = colunas[i];
            const bool nome = !c.isEmpty() && std::all_of(c.cbegin(), c.cend(), [](QChar ch) {
                return (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ||
                       ch == QLatin1Char('_');
            });
            if (!nome) throw ErroConsulta(QStringLiteral("nome de coluna inválido: ") + c);
            l << QStringLiteral("A.") + c + (i + 1 < colunas.size() ? QStringLiteral(",") : QString());
        }
    l << QStringLiteral("FROM ") + Vista(TabXml::VIEW_TABPRODS) + QStringLiteral(" A") << QStringLiteral("WHERE ( ")
      << QStringLiteral("    (A.CODIGONFE ") + condicao + QStringLiteral(" )") << QStringLiteral(" ) ");
}

}  // namespace

ui::DataSource* Tdmarquivos::AuditCsTranspItensXmlNfe(const QString& codigoNfe, const QString& ordem) {
    const QString prefixo = QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsTranspItensXmlNfe\n");
    return Consulta(OperacaoM(prefixo), [&](QStringList& l) {
        if (codigoNfe.trimmed().isEmpty())
            throw ErroConsulta(
                QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsTranspItensXmlNfe:\n Parametro seqnota não pode ser vazio"));
        ItensXmlNfe(l, QStringLiteral("= ") + InteiroSql(codigoNfe));
    }, ordem);
}

namespace {

std::unique_ptr<fb::Query> PreparaItensXmlNfe(fb::Database* db, fb::Transaction* tr, const QString& condicao,
                                              const QStringList& colunas) {
    const QString prefixo = QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsTranspItensXmlNfe\n");
    if (!db || !tr) throw ErroConsulta(prefixo + QStringLiteral("banco de dados da auditoria não atribuído"));
    auto q = std::make_unique<fb::Query>(*db, tr);
    q->setUniDirectional(true);
    try {
        ItensXmlNfe(q->SQL(), condicao, colunas);
        q->Prepare();
    } catch (const std::exception& e) {
        throw ErroConsulta(prefixo + consulta::TextoDoErro(e));
    }
    return q;
}

}  // namespace

std::unique_ptr<fb::Query> Tdmarquivos::PreparaTranspItensXmlNfe(int notas, const QStringList& colunas) {
    return PreparaItensXmlNfe(db(), tr(), notas <= 1 ? QStringLiteral("= ?") : consulta::ListaDeParametros(notas), colunas);
}

std::unique_ptr<fb::Query> Tdmarquivos::PreparaTranspItensXmlNfeFaixa(const QStringList& colunas) {
    return PreparaItensXmlNfe(db(), tr(), QStringLiteral("BETWEEN ? AND ?"), colunas);
}

ui::DataSource* Tdmarquivos::AuditCsNotasSai(const QString& estab, const QString& ano, const QString& ordem) {
    return Consulta(OperacaoR(QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsNotasSai\n")), [&](QStringList& l) {
        NotasSaida(l);
        QString onde;
        if (!estab.trimmed().isEmpty()) onde = QStringLiteral("WHERE A.CODIGOESTAB = ") + InteiroSql(estab);
        // The year is the one of the emission.
        if (!ano.trimmed().isEmpty())
            onde += (onde.isEmpty() ? QStringLiteral("WHERE") : QStringLiteral(" AND")) +
                    QStringLiteral(" EXTRACT( YEAR FROM A.DATAEMISSAO ) = ") + InteiroSql(ano);
        if (!onde.isEmpty()) l << onde;
    }, ordem, QStringLiteral("ORDER BY A.CODIGOESTAB, A.DATAEMISSAO"));
}

ui::DataSource* Tdmarquivos::AuditCsNotaSaiPeloCodigo(const QString& codigo) {
    return Consulta(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::AudPgtoPrincParcelNotEnt: ")), [&](QStringList& l) {
        const QString n = InteiroSql(codigo);
        NotasSaida(l);
        l << QStringLiteral("WHERE A.CODIGO = ") + n;
    });
}
