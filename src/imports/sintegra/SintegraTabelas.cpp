/*
 * Holds the database layout of the SINTEGRA import as constant data: table definitions, domain
 * statements, one view and the types of two TIPO75 columns. The table list is made in two steps, a
 * hand-written set of working tables and then a twin of each with the same columns under a derived
 * name, and the list of names is read off the result. A table added or altered once therefore
 * reaches its twin and the names without further edits. The domain texts, the view and the TIPO75
 * column types are not derived from the tables and have to be kept in step by hand. Nothing here
 * runs a statement.
 */
#include "imports/sintegra/SintegraTabelas.h"

#include <QByteArray>

#include <deque>

namespace sintegraschema {

namespace {

using schema::C;
using schema::ColumnDef;
using schema::NN;
using schema::TableDef;

// Gives every table the same key, CODIGO, so each column list passed in must contain a column of
// that name; the lists below all open with it. The columns arrive by value and are moved on, which
// spares a second copy of each list. The names passed from Trabalho are string literals, so their
// pointers stay valid for the whole run.
TableDef Chaveada(const char* nome, std::vector<ColumnDef> colunas) { return TableDef{nome, std::move(colunas), {"CODIGO"}, true}; }

// The working tables, in creation order.
const std::vector<TableDef>& Trabalho() {
    // Every table but TIPO10 has CODTIPO10, the key of the record-10 row of the file a line came
    // from, so the rows of one file can be picked out in any table. Two tables carry a second
    // link: CODIGONOTA in TIPO54 ties an item to its note, and CODREDZ in TIPO60A ties a total to
    // its day. All these links are plain INTEGER columns that accept null. TIPO10 stands first,
    // ahead of the tables that refer to it.
    static const std::vector<TableDef> t = {
        Chaveada("TIPO10", {
            NN("CODIGO", "INTEGER"), C("TIPO", "VARCHAR(2)"), C("CNPJ", "VARCHAR(20)"),
            C("INSCESTADUAL", "VARCHAR(20)"), C("NOME", "VARCHAR(35)"), C("MUNICIPIO", "VARCHAR(30)"),
            C("UF", "VARCHAR(2)"), C("FAX", "VARCHAR(10)"), C("DATAINICIAL", "DATE"), C("DATAFINAL", "DATE"),
            C("CODESTRUTURA", "VARCHAR(1)"), C("CODNATUREZA", "VARCHAR(1)"), C("CODFINALIDADE", "VARCHAR(1)")}),
        Chaveada("TIPO11", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"),
            C("LOGRADOURO", "VARCHAR(34)"), C("NUMERO", "VARCHAR(5)"), C("COMPLEMENTO", "VARCHAR(22)"),
            C("BAIRRO", "VARCHAR(15)"), C("CEP", "VARCHAR(8)"), C("CONTATO", "VARCHAR(28)"),
            C("FONECONTATO", "VARCHAR(12)")}),
        Chaveada("TIPO50", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"), C("CNPJ", "VARCHAR(20)"),
            C("INSCESTADUAL", "VARCHAR(20)"), C("DATA", "DATE"), C("UF", "VARCHAR(2)"), C("MODELO", "VARCHAR(2)"),
            C("SERIE", "VARCHAR(3)"), C("SUBSERIE", "VARCHAR(3)"), C("NUMERO", "INTEGER"), C("CFOP", "VARCHAR(4)"),
            C("TIPOEMITENTE", "VARCHAR(1)"), C("VALORTOTAL", "NUMERIC(16,2)"), C("BCICMS", "NUMERIC(16,2)"),
            C("VALORICMS", "NUMERIC(16,2)"), C("ISENTA_NTRIBU", "NUMERIC(16,2)"), C("OUTRAS", "NUMERIC(16,2)"),
            C("ALIQICMS", "DOUBLE PRECISION"), C("SITUACAONOTA", "VARCHAR(1)")}),
        Chaveada("TIPO51", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(12)"), C("CNPJ", "VARCHAR(20)"),
            C("INSCESTADUAL", "VARCHAR(15)"), C("DATA", "DATE"), C("UF", "VARCHAR(2)"), C("MODELO", "VARCHAR(2)"),
            C("SERIE", "VARCHAR(3)"), C("SUBSERIE", "VARCHAR(3)"), C("NUMERO", "INTEGER"), C("CFOP", "VARCHAR(4)"),
            C("VALORTOTAL", "NUMERIC(16,2)"), C("VALORIPI", "NUMERIC(16,2)"), C("ISENTAS_NTRIB", "VARCHAR(13)"),
            C("OUTRAS", "VARCHAR(13)"), C("BRANCOS", "VARCHAR(30)"), C("SITUACAONOTA", "VARCHAR(1)")}),
        Chaveada("TIPO53", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"), C("CNPJ", "VARCHAR(20)"),
            C("INSCESTADUAL", "VARCHAR(20)"), C("DATA", "DATE"), C("UF", "VARCHAR(2)"), C("MODELO", "VARCHAR(2)"),
            C("SERIE", "VARCHAR(3)"), C("NUMERO", "INTEGER"), C("CFOP", "VARCHAR(4)"),
            C("TIPOEMITENTE", "VARCHAR(1)"), C("BC_ICMS_SUBST", "NUMERIC(16,2)"), C("ICMS_RETIDO", "NUMERIC(16,2)"),
            C("DESP_ACESS", "NUMERIC(16,2)"), C("SITUACAO_NOTA", "VARCHAR(1)"), C("BRANCOS", "VARCHAR(30)")}),
        Chaveada("TIPO54", {
            NN("CODIGO", "INTEGER"), C("CODIGONOTA", "INTEGER"), C("TIPOEMITENTE", "VARCHAR(1)"),
            C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"), C("CNPJ", "VARCHAR(20)"), C("MODELO", "VARCHAR(2)"),
            C("SERIE", "VARCHAR(3)"), C("SUBSERIE", "VARCHAR(3)"), C("NUMERO", "INTEGER"), C("CFOP", "VARCHAR(4)"),
            C("CST", "VARCHAR(3)"), C("NUMITEM", "VARCHAR(3)"), C("CODPRODSERV", "VARCHAR(14)"),
            C("QUANTIDADE", "DOUBLE PRECISION"), C("VALORPRODUTO", "NUMERIC(16,2)"),
            C("VALORDESCDESPACESS", "NUMERIC(16,2)"), C("BCICMS", "NUMERIC(16,2)"),
            C("BCICMSSUBST", "NUMERIC(16,2)"), C("VALORIPI", "NUMERIC(16,2)"), C("ALIQUOTAICMS", "DOUBLE PRECISION")}),
        Chaveada("TIPO55", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"), C("CNPJ", "VARCHAR(20)"),
            C("INSCESTADUAL", "VARCHAR(20)"), C("DATAGNER", "DATE"), C("UFSUBST", "VARCHAR(2)"),
            C("UFFAVOR", "VARCHAR(2)"), C("BANCOGNER", "VARCHAR(3)"), C("AGENCIAGNER", "VARCHAR(4)"),
            C("NUMEROGNER", "VARCHAR(20)"), C("VALORGNER", "NUMERIC(16,2)"), C("DATAVENCIMENTO", "DATE"),
            C("MESANOREFERENCIA", "VARCHAR(6)"), C("NUMCONVPROTMERCA", "VARCHAR(30)")}),
        Chaveada("TIPO56", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"),
            C("CNPJ_CPF", "VARCHAR(20)"), C("MODELO", "VARCHAR(2)"), C("SERIE", "VARCHAR(3)"),
            C("NUMERO", "INTEGER"), C("CFOP", "VARCHAR(4)"), C("CST", "VARCHAR(3)"), C("NUMITEM", "VARCHAR(3)"),
            C("CODPRODSERV", "VARCHAR(14)"), C("TIPOOPERACAO", "VARCHAR(1)"), C("CNPJCONCES", "VARCHAR(20)"),
            C("ALIQUOTAIPI", "INTEGER"), C("CHASSI", "VARCHAR(17)"), C("BRANCOS", "VARCHAR(39)")}),
        Chaveada("TIPO60A", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("CODREDZ", "INTEGER"), C("TIPO", "VARCHAR(2)"),
            C("SUBTIPO", "VARCHAR(1)"), C("DATAEMISSAO", "DATE"), C("SERIEFABRICACAO", "VARCHAR(20)"),
            C("SITTRIB_ALIQUOTA", "VARCHAR(4)"), C("VALORACUMULADOTOTPARCI", "NUMERIC(16,2)"),
            C("BRANCOS", "VARCHAR(79)")}),
        Chaveada("TIPO60M", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"), C("SUBTIPO", "VARCHAR(1)"),
            C("DATAEMISSAO", "DATE"), C("SERIEFABRICACAO", "VARCHAR(20)"), C("ORDEMSEQUENCIAL", "VARCHAR(3)"),
            C("MODELODOCFISCAL", "VARCHAR(2)"), C("NUMCONTINICIAL", "VARCHAR(6)"), C("NUMCONTFINAL", "VARCHAR(6)"),
            C("NUMCONTZ", "VARCHAR(6)"), C("CONTREINICIO", "VARCHAR(3)"), C("VALORVENDABRUTA", "NUMERIC(16,2)"),
            C("VALORTOTALEQUIP", "NUMERIC(16,2)"), C("BRANCOS", "VARCHAR(37)")}),
        Chaveada("TIPO60R", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"), C("SUBTIPO", "VARCHAR(1)"),
            C("MESANOEMISSAO", "VARCHAR(6)"), C("CODPRODSERV", "VARCHAR(14)"), C("QUANTIDADE", "DOUBLE PRECISION"),
            C("VALORPRODUTO", "NUMERIC(16,2)"), C("BASECALCICMS", "NUMERIC(16,2)"), C("SITTRIB_ALIQUOTA", "CHAR(4)"),
            C("BRANCOS", "VARCHAR(54)")}),
        Chaveada("TIPO61M", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"), C("BRANCOS", "VARCHAR(14)"),
            C("DATAEMISSAO", "DATE"), C("MODELO", "VARCHAR(2)"), C("SERIE", "VARCHAR(3)"),
            C("SUBSERIE", "VARCHAR(2)"), C("INIORDEM", "INTEGER"), C("FINALORDEM", "INTEGER"),
            C("VALORTOTAL", "NUMERIC(16,2)"), C("BASECALCICMS", "NUMERIC(16,2)"), C("VALORICMS", "NUMERIC(16,2)"),
            C("ISENTAS_NAOTRIBUT", "NUMERIC(16,2)"), C("OUTRAS", "NUMERIC(16,2)"), C("ALIQUOTA", "VARCHAR(4)"),
            C("BRANCO", "VARCHAR(1)")}),
        Chaveada("TIPO61R", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"), C("BRANCOS", "VARCHAR(14)"),
            C("DATAEMISSAO", "DATE"), C("MODELO", "VARCHAR(2)"), C("SERIE", "VARCHAR(3)"),
            C("SUBSERIE", "VARCHAR(2)"), C("INIORDEM", "INTEGER"), C("FINALORDEM", "INTEGER"),
            C("VALORTOTAL", "NUMERIC(16,2)"), C("BASECALCICMS", "NUMERIC(16,2)"), C("VALORICMS", "NUMERIC(16,2)"),
            C("ISENTAS_NAOTRIBUT", "NUMERIC(16,2)"), C("OUTRAS", "NUMERIC(16,2)"), C("ALIQUOTA", "INTEGER"),
            C("BRANCO", "VARCHAR(1)")}),
        Chaveada("TIPO70", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"), C("CNPJ", "VARCHAR(20)"),
            C("INSCESTADUAL", "VARCHAR(20)"), C("DATA", "DATE"), C("UF", "VARCHAR(2)"), C("MODELO", "VARCHAR(2)"),
            C("SERIE", "VARCHAR(1)"), C("SUBSERIE", "VARCHAR(2)"), C("NUMERO", "INTEGER"), C("CFOP", "VARCHAR(4)"),
            C("VALORTOTAL", "NUMERIC(16,2)"), C("CALCULOICMS", "NUMERIC(16,2)"), C("VALORICMS", "NUMERIC(16,2)"),
            C("ISENTAS_NAOTRIB", "NUMERIC(16,2)"), C("OUTRAS", "NUMERIC(16,2)"), C("CIF_FOB", "VARCHAR(1)"),
            C("SITUACAO", "VARCHAR(1)")}),
        Chaveada("TIPO71", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"),
            C("CNPJTOMADOR", "VARCHAR(20)"), C("INSCESTADUALTOMADOR", "VARCHAR(20)"), C("DATAEMISSAO", "DATE"),
            C("UF", "VARCHAR(2)"), C("MODELO", "VARCHAR(2)"), C("SERIE", "VARCHAR(1)"), C("SUBSERIE", "VARCHAR(2)"),
            C("NUMERO", "INTEGER"), C("UF_REMDEST", "VARCHAR(2)"), C("CNPJ_REMDEST", "VARCHAR(20)"),
            C("INSCESTADUALREMDEST", "VARCHAR(20)"), C("DATAEMISSAONOTAFISCAL", "DATE"),
            C("MODELONOTAFISCAL", "VARCHAR(2)"), C("SERIENOTA", "VARCHAR(3)"), C("NUMERONOTAFISCAL", "VARCHAR(6)"),
            C("VALORTOTALNOTAFISCAL", "NUMERIC(16,2)"), C("BRANCOS", "VARCHAR(12)")}),
        Chaveada("TIPO74", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"), C("DATA", "DATE"),
            C("CODIGOPRODUTO", "VARCHAR(14)"), C("QUANTIDADE", "DOUBLE PRECISION"), C("VALOR", "NUMERIC(16,2)"),
            C("CODIGOPOSSE", "VARCHAR(1)"), C("CNPJ", "VARCHAR(20)"), C("INSCRICAO", "VARCHAR(20)"),
            C("UF", "VARCHAR(2)"), C("BRANCOS", "VARCHAR(45)")}),
        Chaveada("TIPO75", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"), C("DATAINI", "DATE"),
            C("DATAFIM", "DATE"), C("CODPRODSERV", "VARCHAR(14)"), C("CODNCM", "VARCHAR(8)"),
            C("DESCRICAO", "VARCHAR(53)"), C("UNIDADE", "VARCHAR(6)"), C("SITTRIBUTARIA", "VARCHAR(3)"),
            C("ALIQUOTAIPI", "VARCHAR(4)"), C("ALIQUOTAICMS", "NUMERIC(8,4)"), C("REDBCICMS", "NUMERIC(6,2)"),
            C("BCICMSSUBST", "NUMERIC(16,2)")}),
        Chaveada("TIPO76", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"),
            C("CNPJ_CPF", "VARCHAR(20)"), C("INSCESTADUAL", "VARCHAR(20)"), C("MODELO", "VARCHAR(2)"),
            C("SERIE", "VARCHAR(2)"), C("SUBSERIE", "VARCHAR(2)"), C("NUMERO", "INTEGER"), C("CFOP", "VARCHAR(4)"),
            C("TIPORECEITA", "VARCHAR(1)"), C("DATAEMISSAORECEB", "DATE"), C("UF", "VARCHAR(2)"),
            C("VALORTOTAL", "NUMERIC(16,2)"), C("BASECALCICMS", "NUMERIC(16,2)"), C("VALORICMS", "NUMERIC(16,2)"),
            C("ISENTA_NAOTRIBUT", "NUMERIC(16,2)"), C("OUTRAS", "NUMERIC(16,2)"), C("ALIQUOTA", "INTEGER"),
            C("SITUACAO", "VARCHAR(1)")}),
        Chaveada("TIPO77", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"),
            C("CNPJ_CPF_TOMADOR", "VARCHAR(20)"), C("MODELO", "VARCHAR(2)"), C("SERIE", "VARCHAR(2)"),
            C("SUBSERIE", "VARCHAR(2)"), C("NUMERO", "INTEGER"), C("CFOP", "VARCHAR(4)"),
            C("TIPORECEITA", "VARCHAR(1)"), C("NUMITEM", "VARCHAR(3)"), C("CODSERV", "VARCHAR(11)"),
            C("QUANTIDADE", "DOUBLE PRECISION"), C("VALORSERV", "NUMERIC(16,2)"),
            C("VALORDESC_DESPACESS", "NUMERIC(16,2)"), C("BASECALCICMS", "NUMERIC(16,2)"),
            C("ALIQUOTAICMS", "INTEGER"), C("CNPJ_OPERDEST", "VARCHAR(20)"), C("CODIGOTERMINAL", "VARCHAR(10)")}),
        Chaveada("TIPO90", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPO", "VARCHAR(2)"), C("CNPJ", "VARCHAR(20)"),
            C("INSCESTADUAL", "VARCHAR(20)"), C("TIPOTOTALIZADO", "VARCHAR(2)"), C("TOTALREGISTROS", "INTEGER"),
            C("BRANCOS", "VARCHAR(85)"), C("TOTREG90", "INTEGER")}),
        Chaveada("TIPONAOPREV", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("CODTIPO", "VARCHAR(2)"),
            C("TEXTOREG", "VARCHAR(2000)")}),
        Chaveada("TIPOSREG", {
            NN("CODIGO", "INTEGER"), C("CODTIPO10", "INTEGER"), C("TIPOREG", "VARCHAR(20)")}),
    };
    // Columns of like name do not always share a type, so code that fills or reads them has to
    // look at the table concerned. ALIQUOTA is VARCHAR(4) in TIPO61M but INTEGER in TIPO61R, and
    // SERIE takes three characters in TIPO50, two in TIPO76 and one in TIPO70. A text longer than
    // its VARCHAR is refused by the database, not shortened.
    return t;
}

// The twin of a working table: TIPO10 -> TIPOTMP_10, TIPONAOPREV ->
// TIPOTMP_NAOPREV, TIPOSREG -> TIPOTMP_SREG.
const char* NomeGemeo(const char* nome) {
    // The result is a bare pointer, so the bytes behind it must outlive the call; this static
    // container owns them until the program ends. Each call adds an entry, even for a name seen
    // before, which is harmless because the one caller runs inside the initialisation of a static.
    // That also keeps two threads from appending at the same time, as there is no lock here.
    static std::deque<QByteArray> nomes;
    QByteArray n(nome);
    // mid(4) drops the leading TIPO and keeps the rest, letters included: TIPO60A leaves 60A and
    // becomes TIPOTMP_60A. A working table whose name did not begin with TIPO would lose its first
    // four characters all the same, and two names alike from the fifth character on would get the
    // same twin.
    n = "TIPOTMP_" + (n == "TIPOSREG" ? QByteArray("SREG") : n.mid(4));
    nomes.push_back(n);
    // A deque never moves its elements when it grows at the end, so pointers returned earlier stay
    // good as later names are added. constData() gives the stored buffer itself and makes no copy.
    return nomes.back().constData();
}

}  // namespace

// The working tables come first and their twins follow in the same order, so the twin of entry i
// stands at i plus half the size. With 22 working tables the list has 44 entries: TIPO10 is at 0,
// TIPOTMP_10 at 22 and TIPOTMP_SREG at 43. The list is built on the first call, and later calls
// return a reference to the same one.
const std::vector<TableDef>& Tabelas() {
    static const std::vector<TableDef> t = [] {
        std::vector<TableDef> r = Trabalho();
        r.reserve(Trabalho().size() * 2);
        // The loop walks Trabalho() and not r, because r grows in the body: iterating over it
        // would make twins of twins and never reach a fixed end.
        for (const TableDef& w : Trabalho()) {
            TableDef g = w;
            // Only the name differs from the working table. Columns, their order and the key are
            // those of the copy, so a row of one fits the other field for field.
            g.name = NomeGemeo(w.name);
            r.push_back(std::move(g));
        }
        return r;
    }();
    return t;
}

// Working tables and twins both, in the order of Tabelas(). The list is made anew on each call, so
// the caller may change its copy freely.
QStringList NomesTabelas() {
    QStringList n;
    for (const TableDef& t : Tabelas()) n << QString::fromLatin1(t.name);
    return n;
}

// These texts carry no closing semicolon, unlike those of DomainsVerifica. The columns in Trabalho
// spell out their NUMERIC types and name neither domain, so altering a domain here does not alter
// any table.
const std::vector<schema::DomainDef>& DomainsInicializa() {
    static const std::vector<schema::DomainDef> d = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2)"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC(8,4)"},
    };
    return d;
}

// The same two domains with the same precision and scale as in DomainsInicializa; only the spacing
// and the final semicolon differ. A change of precision has to be made in both lists, or the two
// would describe different types under one name.
const std::vector<schema::DomainDef>& DomainsVerifica() {
    static const std::vector<schema::DomainDef> d = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC( 16, 2 );"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC( 8, 4 );"},
    };
    return d;
}

// TIPO75 can hold a product code on several rows, and the view reduces them to one row per code.
// Each max() is taken on its own, so description and unit may come from different rows: ARROZ in
// UN and FEIJAO in KG under one code give FEIJAO in UN. Nulls are passed over unless a code has
// nothing else. The view reads the working table, not its twin, and TIPO75 must exist before the
// statement runs.
const char* const TextoViewCadProdutos =
    "CREATE OR ALTER VIEW CADPRODUTOS( CODPRODSERV, DESCRICAO, UNIDADE ) AS select codprodserv, max(descricao) "
    "descricao, MAX(unidade) unidade from tipo75 group by codprodserv;";

// Each entry states its type twice, as SQL text and as total digits with a negative scale, the
// form in which Firebird's system tables record it: NUMERIC(8,4) is 8 and -4. Both forms must
// agree with each other and with the column of that name in TIPO75 above, so a change of type
// touches all three.
const std::vector<ColunaAlargada>& ColunasAlargadas75() {
    static const std::vector<ColunaAlargada> c = {
        {"ALIQUOTAICMS", "NUMERIC(8,4)", 8, -4},
        {"REDBCICMS", "NUMERIC(6,2)", 6, -2},
    };
    return c;
}

}  // namespace sintegraschema
