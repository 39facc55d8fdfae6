/*
 * Builds the SQL text of the store's three views from lists of column name and select expression
 * pairs. Each view has one static record, which keeps its version and name for the whole run,
 * while its TextoView routine gathers the columns and joins and hands them to Monta, which
 * replaces the record's text and saves a copy. The records start without text, so a TextoView
 * routine has to run before Comandos is used. Nothing here talks to the database.
 */
#include "imports/nfe/TInfCmdSqlProcView2.h"

#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/xmlstore/VarDbImpXML2.h"

#include <utility>
#include <vector>

TInfCmdSqlProcView2::TInfCmdSqlProcView2(const QString& versao, const QString& nome) {
    // Clears the name and version too, so it has to come before they are assigned.
    Limpa();
    Nome = nome;
    Versao = versao;
    ParametroVersao = QStringLiteral("VERSAO_") + nome;
    CriaListas();
}

void TInfCmdSqlProcView2::Limpa() {
    Versao.clear();
    Nome.clear();
    ParametroVersao.clear();
    Comandos.clear();
    Colunas.clear();
}

// Empties the text lists only; the record keeps its name and version, which Limpa would erase.
void TInfCmdSqlProcView2::CriaListas() {
    Comandos.clear();
    Colunas.clear();
}

TInfCmdSqlProcView2& ViewNotasXml() {
    // Raise the version whenever the view's text changes: a store replaces its view only when that
    // is missing or older than the record, so an unchanged number would leave the former text in
    // place. The same holds for the two records below.
    static TInfCmdSqlProcView2 v(QStringLiteral("0017"), QLatin1String(TabXml::VIEW_TABNOTAS));
    return v;
}

TInfCmdSqlProcView2& ViewIcmsProdsXml() {
    static TInfCmdSqlProcView2 v(QStringLiteral("0003"), QLatin1String(TabXml::VIEW_ICMSPRODS));
    return v;
}

TInfCmdSqlProcView2& ViewProdsXml() {
    static TInfCmdSqlProcView2 v(QStringLiteral("0010"), QLatin1String(TabXml::VIEW_TABPRODS));
    return v;
}

namespace {

// One column of a view: its name and its select expression.
using Coluna = std::pair<QString, QString>;

// Columns taken as they are from the table of alias `letra`, under the name
// prefixo + column.
void Mesmas(std::vector<Coluna>& v, const QString& letra, const QString& prefixo, const QStringList& nomes) {
    // With letra B and prefixo EMIT_, the column CNPJ becomes the pair EMIT_CNPJ and B.CNPJ.
    for (const QString& n : nomes) v.emplace_back(prefixo + n, letra + QLatin1Char('.') + n);
}

// Fills the record: the CREATE line, the column names between brackets, AS,
// SELECT, one select line per column and the FROM and join lines; then saves
// the text in the tmp folder under `arquivo`.
void Monta(TInfCmdSqlProcView2& v, const std::vector<Coluna>& colunas, const QStringList& de, const QString& arquivo) {
    // The record outlives each build, so without this a second build would append to the first.
    v.Comandos.clear();
    v.Colunas.clear();
    v.Comandos << QStringLiteral("CREATE OR ALTER VIEW ") + v.Nome << QStringLiteral("AS") << QStringLiteral("SELECT");
    v.Colunas << QStringLiteral("(");
    for (size_t i = 0; i < colunas.size(); ++i) {
        // Names and expressions are matched by position in the view, so both lists are written
        // from the same entry and leave out the comma on the same last one.
        const bool ultima = i + 1 == colunas.size();
        const QString virgula = ultima ? QString() : QStringLiteral(",");
        v.Comandos << colunas[i].second + virgula;
        v.Colunas << colunas[i].first + virgula;
    }
    v.Colunas << QStringLiteral(")");
    v.Comandos << de;
    // Puts the bracketed names between the CREATE line, which stays at 0, and AS. With two columns
    // there are four entries, which take positions 1 to 4 and push AS from 1 to 5 and SELECT to 6.
    for (int i = 0; i < v.Colunas.size(); ++i) v.Comandos.insert(1 + i, v.Colunas[i]);
    consulta::SalvaTextoSql(v.Comandos, Rotinasgerais::PastaTmp(), arquivo);
}

QString T(const char* nome) { return QLatin1String(nome); }

// The access key of an Id: the Id without a leading "NFe" (any case); an Id
// without it is the key as it stands.
QString ChaveDoId(const QString& id) {
    // Returns an SQL expression, not a key; id is itself an expression such as A.ID. SQL counts
    // characters from 1, so FROM 4 skips the three letters: NFe123 gives 123, and 123 stays 123. A
    // null Id fails the comparison, reaches ELSE and stays null.
    return QStringLiteral("CASE WHEN UPPER( SUBSTRING( ") + id + QStringLiteral(" FROM 1 FOR 3 ) ) = 'NFE' THEN SUBSTRING( ") +
           id + QStringLiteral(" FROM 4 ) ELSE ") + id + QStringLiteral(" END");
}

}  // namespace

// The order of the SITUACAO branches matters, because the first match wins: a note with protocol
// status 100 and a 110111 event of status 135 is CANCELADA, not AUTORIZADA. The null test stands
// before ELSE so that a note without a protocol status is not reported as NAO AUTORIZADA.
void TextoViewNotasXml() {
    TInfCmdSqlProcView2& v = ViewNotasXml();
    std::vector<Coluna> c;
    Mesmas(c, QStringLiteral("A"), {}, {"CODIGONFE", "CODIMPORTACAO", "ID"});
    c.emplace_back(QStringLiteral("CHAVE_XML"), ChaveDoId(QStringLiteral("A.ID")) + QStringLiteral(" CHAVE_XML"));
    Mesmas(c, QStringLiteral("A"), {}, {"CUF", "CNF", "NATOP", "INDPAG", "MOD", "SERIE", "NNF"});
    c.emplace_back(QStringLiteral("DEMI"), QStringLiteral("CAST( A.DEMI AS DATE ) DEMI"));
    c.emplace_back(QStringLiteral("DSAIENT"), QStringLiteral("CAST( A.DSAIENT AS DATE ) DSAIENT"));
    Mesmas(c, QStringLiteral("A"), {},
           {"HSAIENT", "TPNF", "CMUNFG", "TPIMP", "TPEMIS", "CDV", "TPAMB", "FINNFE", "PROCEMI", "VERPROC", "DHCONT", "XJUST",
            "MODFRETE"});
    // Shared by emitter and recipient, so a column added here must exist in both tables. UF comes
    // out as ENDEREMIT_UF and ENDERDEST_UF.
    const QStringList endereco{"XLGR", "NRO", "XCPL", "XBAIRRO", "CMUN", "XMUN", "UF", "CEP", "CPAIS", "XPAIS", "FONE"};
    const QStringList resto{"IE", "IEST", "IM", "CNAE", "CRT", "EMAIL"};
    Mesmas(c, QStringLiteral("B"), QStringLiteral("EMIT_"), {"CODIGONFE", "CNPJ", "CPF", "XNOME", "XFANT"});
    Mesmas(c, QStringLiteral("B"), QStringLiteral("ENDEREMIT_"), endereco);
    Mesmas(c, QStringLiteral("B"), QStringLiteral("EMIT_"), resto);
    Mesmas(c, QStringLiteral("C"), QStringLiteral("DEST_"), {"CODIGONFE", "CNPJ", "CPF", "XNOME", "XFANT"});
    Mesmas(c, QStringLiteral("C"), QStringLiteral("ENDERDEST_"), endereco);
    Mesmas(c, QStringLiteral("C"), QStringLiteral("DEST_"), resto);
    Mesmas(c, QStringLiteral("D"), QStringLiteral("TOT_"),
           {"CODIGONFE", "VBC", "VICMS", "VBCST", "VST", "VPROD", "VFRETE", "VSEG", "VDESC", "VII", "VIPI", "VPIS",
            "VCOFINS", "VOUTRO", "VNF", "VTOTTRIB"});
    // The apostrophes make the version a text literal, so 0017 keeps its leading zeros.
    c.emplace_back(QStringLiteral("VERSAO_VIEW"), QLatin1Char('\'') + v.Versao + QLatin1Char('\''));
    // The note's situation: cancelled by an accepted cancellation event of its
    // key; otherwise by the status of the authorisation protocol of its file.
    c.emplace_back(
        QStringLiteral("SITUACAO"),
        QStringLiteral("TRIM( CASE\n"
                       "    WHEN EXISTS ( SELECT 1 FROM ") +
            T(TabXml::X380_EVENTOS) + QStringLiteral(" V\n                  WHERE V.CHAVENFE = ") + ChaveDoId(QStringLiteral("A.ID")) +
            QStringLiteral("\n                    AND V.TPEVENTO = '110111'"
                           "\n                    AND V.CSTAT IN ( '101', '135', '136', '151', '155' ) ) THEN 'CANCELADA'\n"
                           "    WHEN E.CSTAT_PROT IN ( '110', '205', '301', '302', '303' ) THEN 'DENEGADA'\n"
                           "    WHEN E.CSTAT_PROT IN ( '100', '150' ) THEN 'AUTORIZADA'\n"
                           "    WHEN E.CSTAT_PROT IS NULL THEN 'SEM PROTOCOLO'\n"
                           "    ELSE 'NAO AUTORIZADA'\n"
                           "END ) SITUACAO"));
    // Outer joins keep a note that lacks an emitter, recipient, totals or file row, with nulls in
    // those columns. Without a file row E.CSTAT_PROT is null too, so the note shows as SEM
    // PROTOCOLO unless an event cancelled it. A second row with the same CODIGONFE in a joined
    // table would repeat the note.
    const QStringList de{
        QStringLiteral("FROM ") + T(TabXml::X001_IDE) + QStringLiteral(" A"),
        QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X010_EMIT) + QStringLiteral(" B"),
        QStringLiteral("    ON ( B.CODIGONFE = A.CODIGONFE )"),
        QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X014_DEST) + QStringLiteral(" C"),
        QStringLiteral("    ON ( C.CODIGONFE = A.CODIGONFE )"),
        QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X301_ICMSTOT) + QStringLiteral(" D"),
        QStringLiteral("    ON ( D.CODIGONFE = A.CODIGONFE )"),
        QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X000_ARQXML) + QStringLiteral(" E"),
        QStringLiteral("    ON ( E.CODIGONFE = A.CODIGONFE )"),
    };
    Monta(v, c, de, QStringLiteral("TextoViewNotasXml.txt"));
}

namespace {

// Used by both the ICMS view and the product view. CODIGONFE must stay first, because
// TextoViewProdsXml drops the first entry without looking at its name.
const QStringList& ColunasIcms() {
    static const QStringList c{"CODIGONFE", "CODIGOITEM", "IDDET",      "CST",       "MODBC",      "ORIG",    "PICMS",
                               "VBC",       "VICMS",      "MODBCST",    "PICMSST",   "PMVAST",     "PREDBCST", "VBCST",
                               "VICMSST",   "PREDBC",     "MOTDESICMS", "VBCSTRET",  "VICMSSTRET", "PBCOP",   "UFST",
                               "VBCSTDEST", "VICMSSTDEST", "CSOSN",     "PCREDSN",   "VCREDICMSSN"};
    return c;
}

}  // namespace

void TextoViewIcmsProdsXml() {
    std::vector<Coluna> c;
    // A single table needs no alias, so each column's name is also its expression.
    for (const QString& n : ColunasIcms()) c.emplace_back(n, n);
    Monta(ViewIcmsProdsXml(), c, {QStringLiteral("FROM ") + T(TabXml::X150_DET_ICMS)},
          QStringLiteral("TextoViewIcmsProdsXml.txt"));
}

void TextoViewProdsXml() {
    std::vector<Coluna> c;
    Mesmas(c, QStringLiteral("A"), {},
           {"CODIGO", "CODIGONFE", "EMIT_CNPJ_CPF", "EMIT_UF", "EMIT_MUNIC", "DATAEMI", "NITEM", "CPROD", "CEAN", "XPROD",
            "NCM", "EXTIPI", "CFOP", "UCOM", "QCOM", "VUNCOM", "VPROD", "CEANTRIB", "UTRIB", "QTRIB", "VUNTRIB", "VFRETE",
            "VSEG", "VDESC", "VOUTRO", "INDTOT", "XPED", "NITEMPED"});
    // A copy, so the removal leaves the shared list whole for the ICMS view. With CODIGONFE kept,
    // the view would declare that name twice.
    QStringList icms = ColunasIcms();
    icms.removeFirst();  // the note key comes from the product
    Mesmas(c, QStringLiteral("B"), {}, icms);
    // The IPI_ prefix keeps CODIGONFE, CODIGOITEM and IDDET apart from the columns of the same
    // name already taken from A and B.
    for (const char* n : {"CODIGONFE", "CODIGOITEM", "IDDET", "CLENQ", "CNPJPROD", "CSELO", "QSELO", "CENQ"})
        c.emplace_back(QStringLiteral("IPI_") + QLatin1String(n), QStringLiteral("S.") + QLatin1String(n));
    // These three are written out because their view names are not simply IPI_ plus the column
    // name.
    c.emplace_back(QStringLiteral("IPI_IPITRIB_CST"), QStringLiteral("S.CST"));
    c.emplace_back(QStringLiteral("IPI_IPITRIB_VIPI"), QStringLiteral("S.VIPI"));
    c.emplace_back(QStringLiteral("IPI_IPINT_CST"), QStringLiteral("S.IPINT_CST"));
    // Joined by item, not by note: matching on CODIGONFE would pair every item with every tax row
    // of its note, so three items with one ICMS row each would give nine rows. Items without an
    // ICMS or IPI row remain, with nulls.
    const QStringList de{
        QStringLiteral("FROM ") + T(TabXml::X111_PROD) + QStringLiteral(" A"),
        QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X150_DET_ICMS) + QStringLiteral(" B"),
        QStringLiteral("    ON ( B.CODIGOITEM = A.CODIGO ) "),
        QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X180_IPI) + QStringLiteral(" S"),
        QStringLiteral("    ON ( S.CODIGOITEM = A.CODIGO ) "),
    };
    Monta(ViewProdsXml(), c, de, QStringLiteral("TextoViewProdsXml.txt"));
}
